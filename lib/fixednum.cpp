// fixednum.cpp - "%.<d>f" and "%d" without printf.
// A finite double is m·2^e with the integer m < 2^53. Below 2^63 the value
// times 10^d (d <= 9) is below 2^93, so with e < 0 the quotient
// (m·10^d) >> -e and its remainder in 128-bit integers give the correctly
// rounded value of d decimals exactly; from 2^-84 down, m·10^d < 2^83 is below
// half of 2^-e and the value rounds to 0.
#include "lib/fixednum.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

__extension__ typedef unsigned __int128 U128;

static const double FIXED_LIMIT = 9223372036854775808.0;   // 2^63
static const int    SHIFT_ZERO  = 84;                      // from here m·10^d < 2^(shift-1)
static const int    MAX_DECIMALS = 9;
static const uint64_t POWERS[MAX_DECIMALS + 1] = {1,         10,         100,        1000,
                                                  10000,     100000,     1000000,    10000000,
                                                  100000000, 1000000000};

// "00" to "99": two digits of a number at a time.
static const char PAIRS[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The digits of v in text, most significant first; the count. Values below
// 2^64 take the machine's own division, two digits a step.
static int _Digits(U128 v, char* text)
{
    char reverse[48];
    int n = 0;
    while (v > (U128)UINT64_MAX) {
        reverse[n++] = (char)('0' + (int)(v % 10));
        v /= 10;
    }
    uint64_t w = (uint64_t)v;
    while (w >= 100) {
        const unsigned pair = (unsigned)(w % 100);
        w /= 100;
        reverse[n++] = PAIRS[2 * pair + 1];
        reverse[n++] = PAIRS[2 * pair];
    }
    if (w >= 10) {
        reverse[n++] = PAIRS[2 * w + 1];
        reverse[n++] = PAIRS[2 * w];
    } else {
        reverse[n++] = (char)('0' + (int)w);
    }
    for (int i = 0; i < n; i++) text[i] = reverse[n - 1 - i];
    return n;
}

// The d decimals of fraction (below 10^d, d <= 9), with their leading zeros.
static void _Decimals(uint32_t fraction, int d, char* text)
{
    int i = d;
    while (i >= 2) {
        const unsigned pair = fraction % 100;
        fraction /= 100;
        text[--i] = PAIRS[2 * pair + 1];
        text[--i] = PAIRS[2 * pair];
    }
    if (i == 1) text[0] = (char)('0' + fraction % 10);
}

// Format_Fixed; with read, also the nearest double of the text written when
// its digits without the point form an integer S up to 2^53 (*exact 1): S and
// 10^d are then doubles exactly, and their quotient, rounded once, is the
// nearest double of S/10^d, which strtod and from_chars give for the text.
static int _Format(double value, int decimals, char* text, double* read, int* exact)
{
    if (exact) *exact = 0;
    if (!std::isfinite(value) || std::fabs(value) >= FIXED_LIMIT || decimals < 0 ||
        decimals > MAX_DECIMALS)
        return snprintf(text, FIXED_TEXT_SIZE, "%.*f", decimals, value);
    const uint64_t power = POWERS[decimals];
    uint64_t bits = 0;
    memcpy(&bits, &value, sizeof bits);
    int length = 0;
    if (bits >> 63) text[length++] = '-';
    // |value| = m / 2^shift: the stored mantissa with its hidden bit, the
    // biased exponent less 1075 (a subnormal has exponent 1 and no hidden bit).
    const int biased = (int)((bits >> 52) & 0x7ff);
    const uint64_t m = (bits & 0xfffffffffffffull) | (biased ? 1ull << 52 : 0);
    const int shift = 1075 - (biased ? biased : 1);
    U128 scaled = 0;   // |value|·10^d, rounded
    if (m == 0 || shift >= SHIFT_ZERO) {
        scaled = 0;
    } else if (shift <= 0) {
        scaled = ((U128)m << -shift) * power;
    } else {
        const U128 product = (U128)m * power;
        scaled = product >> shift;
        const U128 remainder = product - (scaled << shift);
        const U128 half = (U128)1 << (shift - 1);
        if (remainder > half || (remainder == half && (scaled & 1) != 0)) scaled++;
    }
    if (read && scaled <= ((U128)1 << 53)) {
        const double quotient = (double)(uint64_t)scaled / (double)power;
        *read = (bits >> 63) ? -quotient : quotient;
        *exact = 1;
    }
    uint64_t fraction_digits = 0;
    if (scaled <= (U128)UINT64_MAX) {
        const uint64_t s = (uint64_t)scaled;
        length += _Digits(s / power, text + length);
        fraction_digits = s % power;
    } else {
        length += _Digits(scaled / power, text + length);
        fraction_digits = (uint64_t)(scaled % power);
    }
    if (decimals > 0) {
        text[length++] = '.';
        _Decimals((uint32_t)fraction_digits, decimals, text + length);
        length += decimals;
    }
    text[length] = 0;
    return length;
}

int Format_Fixed(double value, int decimals, char* text)
{
    return _Format(value, decimals, text, nullptr, nullptr);
}

int Format_Fixed_Read(double value, int decimals, char* text, double* read, int* exact)
{
    return _Format(value, decimals, text, read, exact);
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
