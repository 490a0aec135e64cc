// The EN 1993 block: recommended and German partial factors, the section as
// written, the record versions, the older forms of the section, comparison
// and copy.
#include "nad_fixture.h"

#include "lib/fieldread.h"
#include "nad/nadec3.h"

namespace {

using kxnad::Text_Stream;
using kxnad::Written;

NAD_EC3_Param Defaults()
{
    NAD_EC3_Param block;
    NAD_EC3_Defaults(&block);
    return block;
}

TEST(Ec3Record, RecommendedAndGermanPartialFactors)
{
    NAD_EC3_Param en = Defaults();
    NAD_EC3_Param de;
    NAD_EC3_Defaults_DE(&de);
    struct Case {
        const char* name;
        double      actual;
        double      expected;
    };
    const Case cases[] = {
        // EN 1993-1-1 6.1 Note 2B
        {"gamma_M0", en.ec3_1.gamma_m0, 1.0},
        {"gamma_M1", en.ec3_1.gamma_m1, 1.0},
        {"gamma_M2", en.ec3_1.gamma_m2, 1.25},
        // EN 1993-1-8 Table 2.1
        {"gamma_M3", en.ec3_8.gamma_m3, 1.25},
        {"gamma_M3,ser", en.ec3_8.gamma_m3_ser, 1.1},
        {"gamma_M4", en.ec3_8.gamma_m4, 1.0},
        {"gamma_M5", en.ec3_8.gamma_m5, 1.0},
        {"gamma_M6,ser", en.ec3_8.gamma_m6_ser, 1.0},
        {"gamma_M7", en.ec3_8.gamma_m7, 1.1},
        // DIN EN 1993-1-1/NA
        {"DE gamma_M0", de.ec3_1.gamma_m0, 1.0},
        {"DE gamma_M1", de.ec3_1.gamma_m1, 1.1},
        {"DE gamma_M2", de.ec3_1.gamma_m2, 1.25},
        {"DE accidental gamma_M2", de.ec3_1.gamma_m2_acc, 1.15},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(c.actual, c.expected) << c.name;
    EXPECT_EQ(en.number, 0);
    EXPECT_EQ(de.number, 1);
    EXPECT_EQ(de.ec3_1.apply_f, 1);
    EXPECT_EQ(en.ec3_1.version, 4);
    EXPECT_EQ(en.ec3_8.version, 4);
    EXPECT_EQ(NAD_EC3_Defaults(nullptr), nullptr);
    EXPECT_EQ(NAD_EC3_8_Defaults_DE(nullptr), nullptr);
}

TEST(Ec3Record, SectionAsWritten)
{
    NAD_EC3_Param block = Defaults();
    block.number = 7;   // the number is not written
    EXPECT_EQ(Written([&](FILE* f) { NAD_EC3_Write(f, &block); }),
              " EC3-1 Parameter\n"
              " 4 1.000000 1.000000 1.250000 1.000000 1.000000 1.250000 0 1.000000\n"
              " 0.400000 0.750000 0 1.000000 1 1.000000\n"
              " EC3-8 Parameter\n"
              " 4 1.250000 1.000000 1.000000 1.000000 1.100000 1.100000\n"
              " 3 1.200000\n"
              " 1.000000 1.150000 1.150000 1.350000\n"
              " 1.000000\n");
    EXPECT_EQ(Written([&](FILE* f) { NAD_EC3_Write(f, nullptr); }), "");
}

TEST(Ec3Record, RoundTripWritesTheCurrentVersion)
{
    NAD_EC3_Param block = Defaults();
    block.ec3_1 = {1, 1.05, 1.1, 1.3, 1.01, 1.02, 1.15, 1, 1.1, 0.2, 0.9, 1, 0.95, 0, 0.9};
    block.ec3_8.gamma_m3 = 1.3;
    block.ec3_8.shear_lag_note = 2;
    block.ec3_8.eta = 1.0;
    block.ec3_8.gamma_mf[3] = 1.4;
    block.ec3_8.gamma_m_ser = 1.1;
    auto f = Text_Stream(Written([&](FILE* out) { NAD_EC3_Write(out, &block); }));
    NAD_EC3_Param read;
    EXPECT_EQ(NAD_EC3_Read(f.get(), &read, 1), 0);
    EXPECT_EQ(read.ec3_1.version, 4);   // written as 4 although the record said 1
    EXPECT_EQ(read.ec3_8.version, 4);
    block.ec3_1.version = 4;
    EXPECT_EQ(NAD_EC3_Differs(&read, &block), 0);
    EXPECT_DOUBLE_EQ(read.ec3_1.kc, 0.9);
    EXPECT_EQ(read.ec3_1.kc_from_table, 0);
    EXPECT_DOUBLE_EQ(read.ec3_8.gamma_mf[3], 1.4);
}

TEST(Ec3Record, OlderVersionsKeepTheDefaultsOfLaterFields)
{
    NAD_EC3_1_Param r;
    auto v2 = Text_Stream(" 2 1.0 1.1 1.25 1.0 1.0 1.15 1\n");
    EXPECT_EQ(NAD_EC3_1_Read(v2.get(), &r), 0);
    EXPECT_EQ(r.version, 2);
    EXPECT_DOUBLE_EQ(r.gamma_m1, 1.1);
    EXPECT_EQ(r.apply_f, 1);
    EXPECT_DOUBLE_EQ(r.gamma_m_fi, 1.0);
    EXPECT_DOUBLE_EQ(r.lambda_lt0, 0.4);
    EXPECT_DOUBLE_EQ(r.beta, 0.75);
    EXPECT_DOUBLE_EQ(r.f, 1.0);
    EXPECT_DOUBLE_EQ(r.kc, 1.0);

    // A version-4 record whose second line ends after beta lacks four
    // fields of its version: refused, naming the first one missing on the
    // line where it is missing (the newest record is read by its lines).
    Field_Clear();
    auto short_line = Text_Stream(" 4 1 1 1.25 1 1 1.25 0 1\n 0.2 0.8\n");
    EXPECT_EQ(NAD_EC3_1_Read(short_line.get(), &r), 1);
    EXPECT_EQ(r.version, NAD_VERSION_FAILED);
    EXPECT_NE(std::string(Field_Refusal()).find("Zeile 2, Block EC3-1: die Zeile endet nach beta, es fehlt Wert 12"),
              std::string::npos) << Field_Refusal();
    Field_Clear();

    NAD_EC3_8_Param r8;
    auto v3 = Text_Stream(" 3 1.3 1.0 1.0 1.0 1.1 1.1\n 2 1.0\n 1.0 1.1 1.2 1.3\n");
    EXPECT_EQ(NAD_EC3_8_Read(v3.get(), &r8), 0);
    EXPECT_EQ(r8.version, 3);
    EXPECT_EQ(r8.shear_lag_note, 2);
    EXPECT_DOUBLE_EQ(r8.gamma_mf[2], 1.2);
    EXPECT_DOUBLE_EQ(r8.gamma_m_ser, 1.0);
}

TEST(Ec3Record, FailedReadsAreMarkedAndKeepWhatWasRead)
{
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"no version", " x\n"},
        {"truncated factors", " 4 1.0 1.1"},
        {"truncated accidental factors", " 1 1.0 1.1 1.25 1.0"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        NAD_EC3_1_Param r;
        auto f = Text_Stream(c.text);
        EXPECT_EQ(NAD_EC3_1_Read(f.get(), &r), 1) << c.name;
        EXPECT_EQ(r.version, NAD_VERSION_FAILED) << c.name;
        EXPECT_DOUBLE_EQ(r.gamma_m2, 1.25) << c.name;
    }
    NAD_EC3_1_Param r;
    auto partial = Text_Stream(" 4 1.05 1.1");
    NAD_EC3_1_Read(partial.get(), &r);
    EXPECT_DOUBLE_EQ(r.gamma_m0, 1.05);   // read before the failure
    EXPECT_DOUBLE_EQ(r.gamma_m1, 1.1);

    NAD_EC3_8_Param r8;
    auto f8 = Text_Stream(" 4 1.25 1.0 1.0\n");
    EXPECT_EQ(NAD_EC3_8_Read(f8.get(), &r8), 1);
    EXPECT_EQ(r8.version, NAD_VERSION_FAILED);
    EXPECT_EQ(NAD_EC3_1_Read(nullptr, &r), 1);
}

TEST(Ec3Record, OlderSectionForms)
{
    // " EC3 Parameter" with the number, then the records.
    NAD_EC3_Param block;
    auto old = Text_Stream("junk\n EC3 Parameter\n 1\n EC3-1 Parameter\n 1 1.0 1.1 1.25 1 1 1.15\n"
                           " EC3-8 Parameter\n 1 1.3 1.0 1.0 1.0 1.1 1.1\n");
    EXPECT_EQ(NAD_EC3_Read(old.get(), &block, 0), 0);
    EXPECT_EQ(block.number, 1);
    EXPECT_EQ(block.ec3_1.version, 1);
    EXPECT_DOUBLE_EQ(block.ec3_1.gamma_m1, 1.1);
    EXPECT_DOUBLE_EQ(block.ec3_8.gamma_m3, 1.3);
    EXPECT_EQ(block.ec3_8.version, 1);

    // The oldest form: " EC3-8 Parameter", the number, an EN 1993-1-1 record
    // and the six connection factors.
    auto oldest = Text_Stream(" EC3-8 Parameter\n 1\n 1 1.0 1.1 1.25 1 1 1.15\n 1.3 1.05 1.0 1.0 1.2 1.15\n");
    EXPECT_EQ(NAD_EC3_Read(oldest.get(), &block, 0), 0);
    EXPECT_EQ(block.number, 1);
    EXPECT_DOUBLE_EQ(block.ec3_1.gamma_m2_acc, 1.15);
    EXPECT_DOUBLE_EQ(block.ec3_8.gamma_m3, 1.3);
    EXPECT_DOUBLE_EQ(block.ec3_8.gamma_m4, 1.05);
    EXPECT_DOUBLE_EQ(block.ec3_8.gamma_m7, 1.2);
    EXPECT_DOUBLE_EQ(block.ec3_8.gamma_m3_ser, 1.15);
    EXPECT_DOUBLE_EQ(block.ec3_8.eta, 1.2);
    EXPECT_DOUBLE_EQ(block.ec3_8.gamma_mf[3], 1.35);
    EXPECT_EQ(block.ec3_8.version, 0);

    // The section of the next annex block is never read into this one.
    auto behind = Text_Stream("#NAD 3 «other»\n EC3-1 Parameter\n 4 2 2 2 2 2 2 0 2\n");
    EXPECT_EQ(NAD_EC3_Read(behind.get(), &block, 0), 2);
    EXPECT_EQ(block.number, 0);
    EXPECT_DOUBLE_EQ(block.ec3_1.gamma_m0, 1.0);
    EXPECT_EQ(block.ec3_1.version, 0);
    EXPECT_EQ(ftell(behind.get()), 0);

    // A section without " EC3-1 Parameter": defaults with version 0.
    auto none = Text_Stream("\n\n#EC5\n 17\n");
    EXPECT_EQ(NAD_EC3_Read(none.get(), &block, 1), 0);
    EXPECT_EQ(block.ec3_1.version, 0);
    EXPECT_EQ(block.ec3_8.version, 0);
    EXPECT_EQ(ftell(none.get()), 0);
    // Fields where the heading belongs are refused there, not passed over.
    Field_Clear();
    auto fields = Text_Stream("1 2 3\n EC3-1 Parameter\n");
    EXPECT_EQ(NAD_EC3_Read(fields.get(), &block, 1), 1);
    EXPECT_NE(std::string(Field_Refusal()).find("Zeile 1, Block EC3-1: \"1\" steht vor der Überschrift \"EC3-1 Parameter\""),
              std::string::npos) << Field_Refusal();
    Field_Clear();
    EXPECT_EQ(NAD_EC3_Read(nullptr, &block, 5), 5);

    // An older form whose annex number cannot be read was not read: its
    // records hold the defaults but equal no other block.
    const NAD_EC3_Param defaults = Defaults();
    for (const char* text : {" EC3 Parameter\n x\n", " EC3-8 Parameter\n x\n"}) {
        auto unreadable = Text_Stream(text);
        EXPECT_EQ(NAD_EC3_Read(unreadable.get(), &block, 0), 1) << text;
        EXPECT_EQ(block.ec3_1.version, NAD_VERSION_FAILED) << text;
        EXPECT_DOUBLE_EQ(block.ec3_1.gamma_m0, 1.0) << text;
        EXPECT_EQ(NAD_EC3_Differs(&defaults, &block), 1) << text;
    }
}

TEST(Ec3Record, ComparisonRules)
{
    NAD_EC3_Param a = Defaults(), b = Defaults();
    EXPECT_EQ(NAD_EC3_Differs(&a, &b), 0);
    b.ec3_1.beta += 0.00005;   // within the tolerance
    EXPECT_EQ(NAD_EC3_Differs(&a, &b), 0);
    b.ec3_1.beta += 0.0002;
    EXPECT_EQ(NAD_EC3_Differs(&a, &b), 1);
    b = Defaults();
    b.number = 1;
    EXPECT_EQ(NAD_EC3_Differs(&a, &b), 1);
    b = Defaults();
    b.ec3_8.shear_lag_note = 2;
    EXPECT_EQ(NAD_EC3_Differs(&a, &b), 1);

    // Records before version 2 (EN 1993-1-1) or of version 0 (EN 1993-1-8)
    // count as equal whatever they hold.
    NAD_EC3_1_Param one = a.ec3_1, other = a.ec3_1;
    one.version = other.version = 1;
    other.gamma_m1 = 1.5;
    EXPECT_EQ(NAD_EC3_1_Differs(&one, &other), 0);
    NAD_EC3_8_Param zero = a.ec3_8, other8 = a.ec3_8;
    zero.version = 0;
    other8.gamma_m3 = 2.0;
    EXPECT_EQ(NAD_EC3_8_Differs(&zero, &other8), 0);

    // A failed read never counts as equal, not even to itself.
    NAD_EC3_1_Param failed = a.ec3_1;
    failed.version = NAD_VERSION_FAILED;
    EXPECT_EQ(NAD_EC3_1_Differs(&failed, &a.ec3_1), 1);
    EXPECT_EQ(NAD_EC3_1_Differs(&failed, &failed), 1);
    NAD_EC3_8_Param failed8 = a.ec3_8;
    failed8.version = NAD_VERSION_FAILED;
    EXPECT_EQ(NAD_EC3_8_Differs(&a.ec3_8, &failed8), 1);
    EXPECT_EQ(NAD_EC3_8_Differs(nullptr, &failed8), 1);
    EXPECT_EQ(NAD_EC3_Differs(&a, nullptr), 1);
}

TEST(Ec3Record, CopyTakesValuesOnly)
{
    NAD_EC3_Param source, destination = Defaults();
    NAD_EC3_Defaults_DE(&source);
    source.ec3_1.version = 2;
    source.ec3_8.version = 3;
    source.ec3_8.eta = 1.0;
    destination.ec3_1.version = 1;
    NAD_EC3_Copy(&destination, &source);
    EXPECT_DOUBLE_EQ(destination.ec3_1.gamma_m1, 1.1);
    EXPECT_DOUBLE_EQ(destination.ec3_8.eta, 1.0);
    EXPECT_EQ(destination.number, 0);
    EXPECT_EQ(destination.ec3_1.version, 1);
    EXPECT_EQ(destination.ec3_8.version, 4);
    NAD_EC3_Copy(&destination, nullptr);
    NAD_EC3_Copy(nullptr, &source);
}

}  // namespace
