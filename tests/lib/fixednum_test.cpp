// Format_Fixed_6 against the C library's own "%f": a table of edge values
// (signed zeros, ties at the sixth decimal, carries into the integer part,
// the limits of the exact path, NaN and infinities, subnormals, DBL_MAX) and
// a few million random doubles over every binary exponent that the text
// files can meet; Format_Int against "%d".
#include "lib/fixednum.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

std::string Printf_F(double v)
{
    char text[FIXED_6_SIZE];
    snprintf(text, sizeof text, "%f", v);
    return text;
}

std::string Fixed(double v)
{
    char text[FIXED_6_SIZE];
    const int n = Format_Fixed_6(v, text);
    EXPECT_EQ(n, (int)strlen(text)) << text;
    return text;
}

TEST(FixedNumber, EdgeValuesAsPrintfWritesThem)
{
    const double values[] = {
        0.0, -0.0, 1.0, -1.0, 0.5, 0.1, -0.1, 1e-6, -1e-6, 5e-7, -5e-7, 4.9999999e-7,
        5.0000001e-7, 1.0 / 128, -1.0 / 128, 3.0 / 128, 5.0 / 128, 0.0000005, 0.0000015,
        0.0000025, 0.9999995, 0.99999949999, 9.9999995, 99999.9999995, 999999.9999996,
        1e-7, -1e-7, 1e-300, -1e-300, 4.9406564584124654e-324, DBL_MIN, -DBL_MIN,
        123456.789012345, -2.42, 210000.0, 235.0 / 1.1, 1e15, 1e16 + 1, 4503599627370495.5,
        9007199254740993.0, 9223372036854774784.0, -9223372036854774784.0,
        9223372036854775808.0, 1e19, -1e19, 1e22, 1e300, DBL_MAX, -DBL_MAX,
        std::ldexp(1.0, -74), std::ldexp(1.0, -73), std::ldexp(3.0, -75), std::ldexp(1.0, -21),
        std::ldexp(1.0, -20), std::ldexp(1.0, 62), std::nextafter(1.0, 0.0),
        std::nextafter(0.0000005, 1.0), std::nextafter(0.0000005, 0.0), HUGE_VAL, -HUGE_VAL,
        NAN, -NAN};
    for (double v : values) EXPECT_EQ(Fixed(v), Printf_F(v)) << std::hexfloat << v;
}

// Every tie at the sixth decimal below 1: the odd multiples of 2^-7 that are
// multiples of 5·10^-7, i.e. k/128 whose seventh decimal is 5.
TEST(FixedNumber, TiesRoundToTheEvenDigit)
{
    for (int k = -4096; k <= 4096; k++) {
        const double v = k / 128.0;
        EXPECT_EQ(Fixed(v), Printf_F(v)) << v;
    }
}

TEST(FixedNumber, RandomDoublesOverTheExponentsAsPrintf)
{
    std::mt19937_64 random(20261214);
    int mismatches = 0;
    for (int i = 0; i < 3000000 && mismatches < 10; i++) {
        double v;
        if (i % 3 == 0) {
            // Any bit pattern: every exponent, subnormals, NaN and infinities.
            const uint64_t bits = random();
            memcpy(&v, &bits, sizeof v);
        } else {
            // Magnitudes of node values: 2^-40 to 2^70, both signs.
            const double mantissa = std::uniform_real_distribution<double>(0.5, 1.0)(random);
            const int exponent = (int)(random() % 111) - 40;
            v = std::ldexp(mantissa, exponent) * (random() & 1 ? -1.0 : 1.0);
            // Values close to six decimals, where the rounding decides.
            if (i % 3 == 2) v = std::nearbyint(v * 1e7) / 1e7;
        }
        const std::string expected = Printf_F(v);
        const std::string got = Fixed(v);
        if (got != expected) {
            ADD_FAILURE() << std::hexfloat << v << ": " << got << " instead of " << expected;
            mismatches++;
        }
    }
}

TEST(FixedNumber, IntegersAsPrintf)
{
    const int values[] = {0, 1, -1, 9, 10, -10, 12345, INT_MAX, INT_MIN};
    for (int v : values) {
        char text[16], expected[16];
        snprintf(expected, sizeof expected, "%d", v);
        EXPECT_EQ(Format_Int(v, text), (int)strlen(expected));
        EXPECT_STREQ(text, expected);
    }
}

}  // namespace
