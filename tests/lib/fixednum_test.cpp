// Format_Fixed against the C library's own "%.<d>f" for the decimals the
// text files use (6 of "%lf" in the node stress files, 2 and 4 of the contour
// plots) and the ends 0 and 9: a table of edge values (signed zeros, ties at
// the last decimal, carries into the integer part, the limits of the exact
// path, NaN and infinities, subnormals, DBL_MAX) and a few million random
// doubles over every binary exponent; Format_Int against "%d".
#include "lib/fixednum.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

const int DECIMALS[] = {6, 2, 4, 0, 1, 3, 9};

// The sanitizer build runs a tenth of the random samples (12.7 s there for the
// full count, a second in the release build, which runs them all): the seeds
// are fixed, so the tenth is the first tenth of the same sequence.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
const int SAMPLE_DIVISOR = 10;
#else
const int SAMPLE_DIVISOR = 1;
#endif

std::string Printf_F(double v, int decimals = 6)
{
    char text[FIXED_TEXT_SIZE];
    snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

std::string Fixed(double v, int decimals = 6)
{
    char text[FIXED_TEXT_SIZE];
    const int n = Format_Fixed(v, decimals, text);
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
    for (int d : DECIMALS)
        for (double v : values) EXPECT_EQ(Fixed(v, d), Printf_F(v, d)) << d << " " << std::hexfloat << v;
    // "%f" is six decimals.
    EXPECT_EQ(Fixed(0.0078125), "0.007812");
    EXPECT_EQ(Fixed(-0.0), "-0.000000");
}

// The exact ties: k/2^10 have ten binary places, so their decimal digits end
// within ten places; every d below that meets halves to round to even. The
// sanitizer build steps by 7 beyond |k| = 2048: 7 is prime to 1024, so the
// steps still meet every fraction k mod 1024 on each side.
TEST(FixedNumber, TiesRoundToTheEvenDigit)
{
    for (int d : DECIMALS)
        for (int k = -20000; k <= 20000; k += (SAMPLE_DIVISOR > 1 && std::abs(k) > 2048) ? 7 : 1) {
            const double v = k / 1024.0;
            EXPECT_EQ(Fixed(v, d), Printf_F(v, d)) << d << " " << v;
        }
}

TEST(FixedNumber, RandomDoublesOverTheExponentsAsPrintf)
{
    std::mt19937_64 random(20261214);
    int mismatches = 0;
    for (int i = 0; i < 3000000 / SAMPLE_DIVISOR && mismatches < 10; i++) {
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
            if (i % 5 == 2) v = std::nearbyint(v * 1e7) / 1e7;
            if (i % 5 == 4) v = std::nearbyint(v * 1e5) / 1e5 + (random() & 1 ? 5e-5 : -5e-3);
        }
        const int d = DECIMALS[(i / 3) % 3];   // 6, 2 and 4
        const std::string expected = Printf_F(v, d);
        const std::string got = Fixed(v, d);
        if (got != expected) {
            ADD_FAILURE() << d << " " << std::hexfloat << v << ": " << got << " instead of " << expected;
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

// The number a reader takes from the text, as Format_Fixed_Read hands it over
// without reading: bit for bit strtod's nearest double of the text (C11
// 7.22.1.3, correctly rounded), wherever it says it is exact, and exact for
// every text of at most 15 significant digits. Edge values (signed zeros,
// values that round to zero, the ties, texts with 16 and 17 digits around
// 2^53) and a random sweep over the magnitudes of node values.
TEST(FixedNumber, ReadBackIsTheNearestDoubleOfTheText)
{
    int exact_count = 0, checked = 0;
    const auto check = [&](double v, int d) {
        char text[FIXED_TEXT_SIZE];
        double read = 12345.0;
        int exact = -1;
        const int n = Format_Fixed_Read(v, d, text, &read, &exact);
        ASSERT_EQ(n, (int)strlen(text));
        ASSERT_EQ(std::string(text), Fixed(v, d));
        checked++;
        if (!exact) {
            EXPECT_EQ(read, 12345.0) << "an inexact read leaves the number alone";
            return;
        }
        exact_count++;
        const double expected = strtod(text, nullptr);
        uint64_t a = 0, b = 0;
        memcpy(&a, &read, sizeof a);
        memcpy(&b, &expected, sizeof b);
        EXPECT_EQ(a, b) << text << ": " << std::hexfloat << read << " instead of " << expected;
    };
    const double edges[] = {0.0,       -0.0,      1e-12,         -1e-12,        5e-10,
                            -5e-10,    1.5e-9,    0.1,           -0.1,          235.0 / 1.1,
                            -234.99271314123,     9007199.254740992,            9007199.254740993,
                            9007199.254740994,    -9007199.254740993,           90071992.54740993,
                            4503599.6273704965,   1e7,           99999999.999999999};
    for (int d : {9, 6})
        for (double v : edges) check(v, d);
    // Every text of up to 15 digits is exact.
    for (double v : {1.0, 123456.789012, -999999.999999999, 12345.678901234})
        for (int d : {9, 6}) {
            char text[FIXED_TEXT_SIZE];
            double read = 0;
            int exact = 0;
            Format_Fixed_Read(v, d, text, &read, &exact);
            EXPECT_EQ(exact, 1) << text;
        }
    std::mt19937_64 random(20261217);
    for (int i = 0; i < 400000 / SAMPLE_DIVISOR; i++) {
        const double mantissa = std::uniform_real_distribution<double>(0.5, 1.0)(random);
        const int exponent = (int)(random() % 70) - 40;
        const double v = std::ldexp(mantissa, exponent) * (random() & 1 ? -1.0 : 1.0);
        check(v, i % 2 ? 9 : 6);
    }
    EXPECT_GT(exact_count, checked * 9 / 10);
}
