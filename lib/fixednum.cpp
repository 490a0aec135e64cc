// fixednum.cpp - "%f" and "%d" without printf.
// A finite double is m·2^e with the integer m < 2^53. Below 2^63 the value
// times 10^6 is at most 2^83, so with e < 0 the quotient (m·10^6) >> -e and
// its remainder in 128-bit integers give the correctly rounded six-decimal
// value exactly; from 2^-74 down, m·10^6 < 2^73 is below half of 2^-e and
// the value rounds to 0.
#include "lib/fixednum.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

__extension__ typedef unsigned __int128 U128;

static const double FIXED_LIMIT = 9223372036854775808.0;   // 2^63
static const int    SHIFT_ZERO  = 74;                      // from here m·10^6 < 2^(shift-1)

// The digits of v in text, most significant first; the count.
static int _Digits(U128 v, char* text)
{
    char reverse[48];
    int n = 0;
    do {
        reverse[n++] = (char)('0' + (int)(v % 10));
        v /= 10;
    } while (v != 0);
    for (int i = 0; i < n; i++) text[i] = reverse[n - 1 - i];
    return n;
}

int Format_Fixed_6(double value, char* text)
{
    if (!std::isfinite(value) || std::fabs(value) >= FIXED_LIMIT)
        return snprintf(text, FIXED_6_SIZE, "%f", value);
    int length = 0;
    if (std::signbit(value)) text[length++] = '-';
    int exponent = 0;
    // |value| = fraction·2^exponent, fraction in [0.5, 1): m = fraction·2^53.
    const double fraction = std::frexp(std::fabs(value), &exponent);
    const uint64_t m = (uint64_t)std::ldexp(fraction, 53);
    const int shift = 53 - exponent;   // |value| = m / 2^shift
    U128 scaled = 0;                   // |value|·10^6, rounded
    if (m == 0 || shift >= SHIFT_ZERO) {
        scaled = 0;
    } else if (shift <= 0) {
        scaled = ((U128)m << -shift) * 1000000u;
    } else {
        const U128 product = (U128)m * 1000000u;
        scaled = product >> shift;
        const U128 remainder = product - (scaled << shift);
        const U128 half = (U128)1 << (shift - 1);
        if (remainder > half || (remainder == half && (scaled & 1) != 0)) scaled++;
    }
    const U128 whole = scaled / 1000000u;
    unsigned decimals = (unsigned)(scaled % 1000000u);
    length += _Digits(whole, text + length);
    text[length++] = '.';
    for (int i = 5; i >= 0; i--) {
        text[length + i] = (char)('0' + decimals % 10);
        decimals /= 10;
    }
    length += 6;
    text[length] = 0;
    return length;
}

int Format_Int(int value, char* text)
{
    int length = 0;
    long long v = value;
    if (v < 0) {
        text[length++] = '-';
        v = -v;
    }
    length += _Digits((U128)v, text + length);
    text[length] = 0;
    return length;
}
