// Tests of the section check data: code words kept exactly, the method word
// for the option and code words, the switches, the grade key and the buckling
// curves of EN 1993-1-1 Table 6.2.
#include "verify/sectiondata.h"

#include <gtest/gtest.h>

namespace {

// Pins how code words packed in a section record, together with a request, a name and a code pair,
// turn into the method word, and checks the switches, c/t halving, grade key and buckling curve
// index that go with them. Two helpers fill zeroed records: one writes the same code into both
// halves of a word, so a result does not depend on the half the pair selects. Expected values are
// mostly literals in case tables. The line model type, keep switch and aluminium factor are
// process-wide state, so those tests depend on the starting values and put defaults back.
Section_Check_Data Data(int method, int ct, int elastic, int flags, uint32_t plastic = 0)
{
    Section_Check_Data d = {};
    Set_Section_Data_Code_Word(&d, DATA_METHOD_CODE, method, method);
    Set_Section_Data_Code_Word(&d, DATA_CT_CODE, ct, ct);
    Set_Section_Data_Code_Word(&d, DATA_ELASTIC_CODE, elastic, elastic);
    Set_Section_Data_Code_Word(&d, DATA_FLAGS_CODE, flags, flags);
    Set_Section_Data_Int_Word(&d, DATA_PLASTIC_METHOD, plastic);
    return d;
}

Section_Request Request(int type, int name_options = 0)
{
    // Words not set here stay 0, so a test that needs another one, such as word 6, writes it
    // itself afterwards.
    Section_Request r = {};
    r.words[REQUEST_SECTION_TYPE] = type;
    r.words[REQUEST_NAME_OPTIONS] = name_options;
    return r;
}

TEST(SectionDataCodeWord, BothHalvesSurviveAboveTwoTo24)
{
    // Flags 0x3001 in both halves make 0x30013001 > 2^24: as a float
    // (c * 65536 + c) + 0.1 the low half (the DIN code) would be lost.
    Section_Check_Data d = {};
    Set_Section_Data_Code_Word(&d, DATA_FLAGS_CODE, 0x3001, 0x3001);
    EXPECT_EQ(Section_Data_Code_Word(&d, DATA_FLAGS_CODE), 0x30013001u);
    // Floats near 2^29 are 64 apart, so 0x30013001 rounds to 0x30013000 and the low half reads
    // 0x3000 instead of 0x3001.
    EXPECT_NE((uint32_t)(float)(0x3001 * 65536 + 0x3001 + 0.1) & 0xFFFF, 0x3001u);
    // Unequal halves pin the order: the first code goes to the upper 16 bits, the second to the
    // lower. 0xFFFF also sets the top bit, which must survive.
    Set_Section_Data_Code_Word(&d, DATA_METHOD_CODE, 0xFFFF, 0x1234);
    EXPECT_EQ(Section_Data_Code_Word(&d, DATA_METHOD_CODE), 0xFFFF1234u);
    // The record copies as a whole.
    const Section_Check_Data copy = d;
    EXPECT_EQ(Section_Data_Code_Word(&copy, DATA_FLAGS_CODE), 0x30013001u);
}

TEST(DeriveMethodWord, TableOfCodesAndPairs)
{
    const uint32_t en[2] = {1, 0};
    struct Case {
        const char* what;
        int method;
        uint32_t plastic;
        int type, name_options;
        const char* name;
        const uint32_t* pair;
        uint32_t expected;
    };
    // A plastic method counts only when its plastic word fits: method 3 with 0x1000003 gives
    // 0x301000, but without the 0x1000000 bit, or with 4 as the low digit, it falls back to
    // 0x1010, the same as method 2. Bit 0x1000 is absent only for the flat bar and the round bar.
    const Case cases[] = {
        {"elastic with c/t", 2, 0, 1, 0, "    ", en, 0x1010},
        {"TSV prepared", 3, 0x1000003, 1, 0, "    ", en, 0x301000},
        {"TSV not prepared", 3, 0x0000003, 1, 0, "    ", en, 0x1010},
        {"TSV prepared, kind 4", 3, 0x1000004, 1, 0, "    ", en, 0x1010},
        {"PLO prepared", 4, 0x1000000, 1, 0, "    ", en, 0x601000},
        {"PLO, flat bar by name", 4, 0x1000000, 0, 3, "    FL100X10", en, 0x600000},
        {"PLO, parametric round bar", 4, 0x1000000, 12, 0, "    ", en, 0x600000},
        {"line forces prepared", 5, 0x1000000, 1, 0, "    ", en, 0x1201000},
        // The DIN mask brings the El. 747 to 750 bits; 750 only for rolled I profiles.
        {"no pair: DIN mask", 4, 0, 1, 0, "    ", nullptr, 0x137C},
    };
    for (const Case& c : cases) {
        // The c/t, elastic and flags codes are the same for all rows, so differences come from the
        // method, plastic word, shape, name and pair.
        const Section_Check_Data d = Data(c.method, 1, 4, 4096, c.plastic);
        const Section_Request r = Request(c.type, c.name_options);
        EXPECT_EQ(Derive_Method_Word(c.pair, &r, c.name, &d, 1), c.expected) << c.what;
    }
}

TEST(DeriveMethodWord, HalvesFollowTheCodeFamily)
{
    Section_Check_Data d = {};
    Set_Section_Data_Code_Word(&d, DATA_METHOD_CODE, 2, 4);     // EN elastic, DIN strain iteration
    Set_Section_Data_Code_Word(&d, DATA_ELASTIC_CODE, 1, 2);
    // Needed for the DIN half: in the table above, method 4 with a plastic word of 0 yields 0x137C
    // instead.
    Set_Section_Data_Int_Word(&d, DATA_PLASTIC_METHOD, PLASTIC_METHOD_PREPARED);
    const Section_Request r = Request(1);
    // The pair's first word picks the half: 1 reads the upper codes (2 and 1), 0 the lower ones (4
    // and 2).
    const uint32_t en[2] = {1, 0}, din[2] = {0, 0};
    EXPECT_EQ(Derive_Method_Word(en, &r, "    ", &d, 1), (uint32_t)CHK_EL_NORMAL);
    EXPECT_EQ(Derive_Method_Word(din, &r, "    ", &d, 1), (uint32_t)CHK_PLO);
}

TEST(DeriveMethodWord, BucklingOnlyForENSteel)
{
    // Elastic and c/t codes are 0, so the expected words hold buckling bits alone, and 0 where
    // buckling does not apply.
    const Section_Check_Data d = Data(2, 0, 0, 0x700);
    const Section_Request r = Request(1);
    const uint32_t en[2] = {1, 0}, en_u[2] = {0x10001, 0}, alu[2] = {2, 0};
    EXPECT_EQ(Derive_Method_Word(en, &r, "    ", &d, 1),
              (uint32_t)(CHK_BUCKLING_IN_PLANE | CHK_BUCKLING_OUT_OF_PLANE | CHK_BUCKLING));
    // With 0x10001 the in-plane bit is gone for both values of the last argument; the out-of-plane
    // bit comes back only when that argument is 0.
    EXPECT_EQ(Derive_Method_Word(en_u, &r, "    ", &d, 1), (uint32_t)CHK_BUCKLING);
    EXPECT_EQ(Derive_Method_Word(en_u, &r, "    ", &d, 0),
              (uint32_t)(CHK_BUCKLING_OUT_OF_PLANE | CHK_BUCKLING));
    EXPECT_EQ(Derive_Method_Word(alu, &r, "    ", &d, 1), 0u);
    EXPECT_EQ(Derive_Method_Word(nullptr, &r, "    ", &d, 1), 0u);
}

TEST(DeriveMethodWord, InteractionOnlyForStandardShapesInThePlane)
{
    const Section_Check_Data d = Data(1, 0, 0, 0);
    Section_Request r = Request(1);
    r.words[REQUEST_WORD_6] = 3;
    const uint32_t en[2] = {1, 0};
    EXPECT_EQ(Derive_Method_Word(en, &r, "    ", &d, 0), (uint32_t)CHK_INTERACTION);
    // Same data and request: with the last argument 1 the interaction check gives way to the
    // elastic comparison stress.
    EXPECT_EQ(Derive_Method_Word(en, &r, "    ", &d, 1), (uint32_t)CHK_EL_COMPARISON);
}

TEST(LineModelType, AutomaticAndSet)
{
    struct Case {
        int setting, type, spatial, expected;
    };
    // Under 4096 the result depends on both type and the spatial flag: type 12 gives 7 or 4.
    // Setting 2 is returned unchanged whatever the type.
    const Case cases[] = {{4096, 12, 1, 7}, {4096, 5, 1, 1}, {4096, 12, 0, 4}, {2, 12, 1, 2}, {2, 5, 0, 2}};
    for (const Case& c : cases) {
        Set_Line_Model_Type(c.setting);
        EXPECT_EQ(Line_Model_Type_For(c.type, c.spatial), c.expected) << c.setting << " " << c.type;
    }
    // The setter returns the previous setting, here the 2 left by the last row, and this call
    // leaves the automatic choice for later tests.
    EXPECT_EQ(Set_Line_Model_Type(LINE_MODEL_TYPE_AUTOMATIC), 2);
}

TEST(KeepSwitch, KeptListsOnlyWhileOn)
{
    // Returns the old state, so the switch must be off on entry. Any later test that turns it on
    // has to turn it off again. The 7 is stored as 1.
    EXPECT_EQ(Set_Keep_Results(7), 0);
    EXPECT_EQ(Get_Keep_Results(), 1);
    EXPECT_NE(Get_Kept_Part_List(), nullptr);
    EXPECT_NE(Get_Kept_Line_List(), nullptr);
    EXPECT_EQ(Set_Keep_Results(0), 1);
    EXPECT_EQ(Get_Kept_Part_List(), nullptr);
    EXPECT_EQ(Set_Alu_Factor_C(0), 1.2);
    // The returned 1.2 shows that the preceding call with 0 did not change the factor.
    EXPECT_EQ(Set_Alu_Factor_C(1.5), 1.2);
    EXPECT_EQ(Get_Alu_Factor_C(), 1.5);
    Set_Alu_Factor_C(1.2);
}

TEST(HalveCTUtilisations, OnlyTheHollowSectionWhoseWallsMeet)
{
    struct Case {
        int type;
        double d1, d2, d7;
        int halved;
    };
    // Type 1 with d7 = d2/2 or d1/2 is halved; any other type keeps its c/t
    // utilisations even when one equality holds (the other precedence would
    // halve a failing box girder's c/t check away).
    const Case cases[] = {{1, 20, 10, 5, 1}, {1, 20, 10, 10, 1}, {1, 20, 10, 1, 0},
                          {9, 20, 10, 10, 0}, {9, 20, 10, 5, 0}, {3, 20, 10, 10, 0}};
    for (const Case& c : cases) {
        double internal = 1.6, outstand = 0.8, max = 1.6;
        EXPECT_EQ(Halve_CT_Utilisations(c.type, c.d1, c.d2, c.d7, &internal, &outstand, &max), c.halved)
            << c.type << " " << c.d7;
        // Exact comparison holds because halving a double changes only its exponent: 1.6 becomes
        // exactly 0.8.
        EXPECT_EQ(max, c.halved ? 0.8 : 1.6);
        EXPECT_EQ(internal, c.halved ? 0.8 : 1.6);
        EXPECT_EQ(outstand, c.halved ? 0.4 : 0.8);
    }
}

TEST(RequestGradeKey, ENTableWithoutRequest)
{
    Section_Request r = {};
    // A null request and mode 1 both add 0x10000 to the grade; mode 2 leaves it bare. The curve
    // cases below use keys with that bit.
    EXPECT_EQ(Request_Grade_Key(nullptr, 5), 0x10005);
    r.words[REQUEST_MODE] = 1;
    EXPECT_EQ(Request_Grade_Key(&r, 5), 0x10005);
    r.words[REQUEST_MODE] = 2;
    EXPECT_EQ(Request_Grade_Key(&r, 5), 5);
}

TEST(BucklingCurveIndex, Table62)
{
    struct Case {
        int axis, grade, type;
        double h_over_b, t;
        int name_options, expected;
    };
    const Case cases[] = {
        {0, 0x10005, 1, 2.0, 10, 1, 1},   {1, 0x10005, 1, 2.0, 10, 1, 2},    // IPE, S235: a, b
        {0, 0x1000C, 1, 2.0, 10, 1, 0},   {1, 0x1000D, 1, 2.0, 10, 1, 0},    // S460: a0
        {0, 0x10005, 1, 1.0, 20, 1, 2},   {1, 0x10005, 1, 1.0, 20, 1, 3},    // HEB: b, c
        {0, 0x10005, 1, 1.0, 120, 1, 4},  {0, 0x1000C, 1, 1.0, 120, 1, 3},  // t > 100: d (c)
        {0, 0x10005, 1, 2.0, 120, 1, -1}, {0, 0x10005, 1, 2.0, 50, 1, 2},
        {0, 0x10005, 5, 1.0, 10, 1, 2},   {0, 0x10005, 8, 1.0, 10, 1, -1},
        {0, 0x10005, 3, 1.0, 10, 1, 3},   {0, 0x10005, 13, 1.0, 10, 1, -1},
        {0, 0x10005, 1, 1.0, 10, 0, 2},   {1, 0x10005, 1, 1.0, 50, 0, 4},    // welded I
        {0, 0x10005, 7, 1.0, 10, 0, 3},   {0, 0x10005, 6, 1.0, 10, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Buckling_Curve_Index(c.axis, c.grade, c.type, c.h_over_b, c.t, c.name_options), c.expected)
            << c.axis << " " << c.type << " " << c.h_over_b << " " << c.t << " " << c.name_options;
}

}  // namespace
