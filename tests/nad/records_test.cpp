// The EN 1990, EN 1995, EN 1996 and EN 1999 blocks: recommended and German
// values, the sections as written, version levels and migrations of older
// sections, comparison and copy.
#include "nad_fixture.h"

#include "nad/nadec0.h"
#include "nad/nadec5.h"
#include "nad/nadec6.h"
#include "nad/nadec9.h"

#include <cstring>

namespace {

using kxnad::Text_Stream;
using kxnad::Written;

// ---------------------------------------------------------------------------
// EN 1999-1-1
// ---------------------------------------------------------------------------

TEST(Ec9Record, RecommendedValuesOfEn1999)
{
    NAD_EC9_Param r, de;
    NAD_EC9_Defaults(&r);
    NAD_EC9_Defaults_DE(&de);
    // EN 1999-1-1 6.1.3(1): gamma_M1 1.1, gamma_M2 1.25; 8.1.1(2); 6.2.1(5) C = 1.2.
    EXPECT_DOUBLE_EQ(r.gamma_m_section, 1.1);
    EXPECT_DOUBLE_EQ(r.gamma_m_member, 1.1);
    EXPECT_DOUBLE_EQ(r.gamma_m2, 1.25);
    EXPECT_DOUBLE_EQ(r.gamma_mp, 1.25);
    EXPECT_DOUBLE_EQ(r.gamma_mw, 1.25);
    EXPECT_DOUBLE_EQ(r.gamma_ms_ser, 1.1);
    EXPECT_DOUBLE_EQ(r.gamma_ms_ult, 1.25);
    EXPECT_DOUBLE_EQ(r.gamma_ma, 3.0);
    EXPECT_DOUBLE_EQ(r.gamma_mp_ser, 1.0);
    EXPECT_DOUBLE_EQ(r.c, 1.2);
    EXPECT_EQ(r.number, 0);
    EXPECT_EQ(r.version, 4);
    EXPECT_EQ(de.number, 1);
    de.number = 0;
    EXPECT_EQ(NAD_EC9_Equal(&r, &de), 1);
}

TEST(Ec9Record, SectionAsWrittenAndReadBack)
{
    NAD_EC9_Param r;
    NAD_EC9_Defaults(&r);
    std::string text = Written([&](FILE* f) { NAD_EC9_Write(f, &r); });
    EXPECT_EQ(text, " 4\n 0\n 1.100000 1.100000 1.250000 1.250000 1.250000 1.100000 1.250000 "
                    "3.000000 1.000000\n 1.200000\n");
    r.gamma_m_member = 1.2;
    r.c = 1.1;   // within 1.0 .. 1.2 (EN 1999-1-1 6.2.1(5))
    r.number = 3;
    auto f = Text_Stream(Written([&](FILE* out) { NAD_EC9_Write(out, &r); }));
    NAD_EC9_Param read;
    NAD_EC9_Read(f.get(), &read);
    EXPECT_EQ(NAD_EC9_Equal(&read, &r), 1);
    EXPECT_EQ(read.number, 3);
}

TEST(Ec9Record, OlderVersions)
{
    NAD_EC9_Param r;
    auto v1 = Text_Stream(" 1\n 0\n 1.15 1.3 1.2\n");
    NAD_EC9_Read(v1.get(), &r);
    EXPECT_EQ(r.version, 1);
    EXPECT_DOUBLE_EQ(r.gamma_m_section, 1.15);
    EXPECT_DOUBLE_EQ(r.gamma_m_member, 1.15);
    EXPECT_DOUBLE_EQ(r.gamma_m2, 1.3);
    EXPECT_DOUBLE_EQ(r.gamma_mp, 1.2);
    EXPECT_DOUBLE_EQ(r.gamma_mw, 1.25);
    EXPECT_DOUBLE_EQ(r.c, 1.2);

    auto v3 = Text_Stream(" 3\n 1\n 1.2 1.3 1.25 1.3 1.1 1.3 3.1 1.05\n 1.15\n");
    NAD_EC9_Read(v3.get(), &r);
    EXPECT_DOUBLE_EQ(r.gamma_m_section, 1.2);
    EXPECT_DOUBLE_EQ(r.gamma_m_member, 1.2);
    EXPECT_DOUBLE_EQ(r.gamma_mp_ser, 1.05);
    EXPECT_DOUBLE_EQ(r.c, 1.15);
    EXPECT_EQ(r.number, 1);

    auto v0 = Text_Stream(" 0\n 0\n 2 2 2\n");
    NAD_EC9_Read(v0.get(), &r);
    EXPECT_EQ(r.version, 0);
    EXPECT_DOUBLE_EQ(r.gamma_m_section, 1.1);

    auto truncated = Text_Stream(" 4\n 0\n 1.2 1.3");
    NAD_EC9_Read(truncated.get(), &r);
    EXPECT_DOUBLE_EQ(r.gamma_m_member, 1.3);
    EXPECT_DOUBLE_EQ(r.gamma_m2, 1.25);
}

TEST(Ec9Record, EqualityAndCopyLeaveTheVersionAlone)
{
    NAD_EC9_Param a, b;
    NAD_EC9_Defaults(&a);
    NAD_EC9_Defaults(&b);
    b.version = 1;
    EXPECT_EQ(NAD_EC9_Equal(&a, &b), 1);
    b.number = 1;
    EXPECT_EQ(NAD_EC9_Equal(&a, &b), 0);
    b.gamma_ma = 2.5;
    NAD_EC9_Copy(&a, &b);
    EXPECT_EQ(a.version, 4);
    EXPECT_EQ(a.number, 1);
    EXPECT_DOUBLE_EQ(a.gamma_ma, 2.5);
    EXPECT_EQ(NAD_EC9_Equal(&a, nullptr), 0);
}

// ---------------------------------------------------------------------------
// EN 1996-1-1
// ---------------------------------------------------------------------------

TEST(Ec6Record, DefaultsSectionAndEquality)
{
    NAD_EC6_Param r, alternative;
    NAD_EC6_Defaults(&r);
    NAD_EC6_Alternative_Defaults(&alternative);
    EXPECT_DOUBLE_EQ(r.gamma_m_persistent, 1.5);
    EXPECT_DOUBLE_EQ(r.gamma_m_service, 1.0);
    EXPECT_DOUBLE_EQ(alternative.gamma_m_accidental, 1.3);
    EXPECT_DOUBLE_EQ(alternative.gamma_m_earthquake, 1.2);
    EXPECT_EQ(alternative.number, 1);
    std::string text = Written([&](FILE* f) { NAD_EC6_Write(f, &alternative); });
    EXPECT_EQ(text, " 1\n 1\n 1.500000 1.300000 1.200000 1.000000\n");
    auto f = Text_Stream(text);
    NAD_EC6_Read(f.get(), &r);
    EXPECT_EQ(NAD_EC6_Equal(&r, &alternative), 1);
    EXPECT_EQ(NAD_EC6_Equal(&r, &r), 1);
    EXPECT_EQ(NAD_EC6_Equal(&r, nullptr), 0);
    NAD_EC6_Param copy;
    NAD_EC6_Defaults(&copy);
    NAD_EC6_Copy(&copy, &alternative);
    EXPECT_EQ(NAD_EC6_Equal(&copy, &alternative), 1);
}

TEST(Ec6Record, ShortSectionsNeverLeaveAFactorOfZero)
{
    struct Case {
        const char* name;
        const char* text;
        int         number;
        double      persistent;
        double      accidental;
    };
    const Case cases[] = {
        {"truncated after one factor", " 1\n 1\n 1.4", 1, 1.4, 1.5},
        {"version 0", " 0\n 2\n 1.1 1.1 1.1 1.1\n", 2, 1.5, 1.5},
        {"negative version", " -1\n 0\n", 0, 1.5, 1.5},
        {"no number", " 1\n", 0, 1.5, 1.5},
    };
    for (const Case& c : cases) {
        NAD_EC6_Param r;
        NAD_EC6_Alternative_Defaults(&r);
        auto f = Text_Stream(c.text);
        NAD_EC6_Read(f.get(), &r);
        EXPECT_EQ(r.number, c.number) << c.name;
        EXPECT_DOUBLE_EQ(r.gamma_m_persistent, c.persistent) << c.name;
        EXPECT_DOUBLE_EQ(r.gamma_m_accidental, c.accidental) << c.name;
        EXPECT_GT(r.gamma_m_earthquake, 0) << c.name;
        EXPECT_GT(r.gamma_m_service, 0) << c.name;
    }
}

// ---------------------------------------------------------------------------
// EN 1990
// ---------------------------------------------------------------------------

NAD_EC0_Param Ec0_Defaults()
{
    NAD_EC0_Param r;
    NAD_EC0_Defaults(&r);
    return r;
}

TEST(Ec0Record, DefaultsOfBuildingsAndBridges)
{
    NAD_EC0_Param r = Ec0_Defaults();
    EXPECT_DOUBLE_EQ(r.building_gamma[0][0][0], 1.35);   // gamma_G,sup
    EXPECT_DOUBLE_EQ(r.building_gamma[0][0][1], 1.0);
    EXPECT_DOUBLE_EQ(r.building_gamma[0][1][0], 1.5);    // gamma_Q
    EXPECT_DOUBLE_EQ(r.building_gamma[1][5][0], 1.0);    // accidental action
    EXPECT_DOUBLE_EQ(r.building_gamma[2][6][1], 1.0);    // earthquake
    EXPECT_DOUBLE_EQ(r.building_psi[0][0], 0.7);         // categories A, B
    EXPECT_DOUBLE_EQ(r.building_psi[7][3], 0.5);         // snow above 1000 m, psi_2,E
    EXPECT_DOUBLE_EQ(r.bridge_gamma[0][8][0], 1.45);     // rail load groups 11 to 31
    EXPECT_DOUBLE_EQ(r.bridge_gamma[3][3][1], 1.0);
    EXPECT_DOUBLE_EQ(r.bridge_gamma[3][4][1], 0.0);
    EXPECT_DOUBLE_EQ(r.bridge_gamma[1][13][0], 0.0);     // spare action
    EXPECT_DOUBLE_EQ(r.rail_psi[0][1], -0.1);
    EXPECT_DOUBLE_EQ(r.rail_psi[30][2], 1.0);
    EXPECT_DOUBLE_EQ(r.track_factor[2], 0.6);
    EXPECT_EQ(r.version, 0);
}

TEST(Ec0Record, RoundTripKeepsTwoDecimals)
{
    NAD_EC0_Param r = Ec0_Defaults();
    r.building_gamma[2][3][0] = 1.234;
    r.building_psi[11][3] = 0.456;
    r.bridge_gamma[3][14][1] = 0.5;
    r.rail_psi[20][0] = 0.777;
    r.track_factor[1] = 0.65;
    std::string text = Written([&](FILE* f) { NAD_EC0_Write(f, &r); });
    EXPECT_EQ(kxtest::Lines(text).size(), 28u + 12 + 1 + 60 + 14 + 7 + 31 + 1);
    EXPECT_EQ(text.substr(0, 12), " 1.35 1.00\n ");
    EXPECT_EQ(text.substr(text.size() - 5), " 0.46");   // psi_2,E, no line end
    NAD_EC0_Param read;
    memset(&read, 0, sizeof read);
    auto f = Text_Stream(text);
    NAD_EC0_Read(f.get(), &read, 1);
    EXPECT_EQ(read.version, 5);
    EXPECT_DOUBLE_EQ(read.building_gamma[2][3][0], 1.23);
    EXPECT_DOUBLE_EQ(read.building_psi[11][3], 0.46);
    EXPECT_DOUBLE_EQ(read.rail_psi[20][0], 0.78);
    EXPECT_DOUBLE_EQ(read.bridge_gamma[3][14][1], 0.5);
    EXPECT_EQ(NAD_EC0_Differs(&read, &r), 1);   // rounded by 0.004
    r.building_gamma[2][3][0] = 1.23;
    r.building_psi[11][3] = 0.46;
    r.rail_psi[20][0] = 0.78;
    EXPECT_EQ(NAD_EC0_Differs(&read, &r), 0);
}

// A section of version 3: bridges with 14 pairs per situation.
std::string Version_3_Section(const NAD_EC0_Param& r)
{
    std::string text;
    char item[64];
    for (int s = 0; s < 4; s++) {
        for (int a = 0; a < 7; a++) {
            snprintf(item, sizeof item, " %.2f %.2f\n", r.building_gamma[s][a][0],
                     r.building_gamma[s][a][1]);
            text += item;
        }
    }
    for (int row = 0; row < 12; row++) text += " 0.10 0.20 0.30\n";
    text += " 3\n";
    for (int s = 0; s < 4; s++) {
        for (int a = 0; a < 15; a++) {
            if (a == 7) continue;
            snprintf(item, sizeof item, " %.2f %.2f\n", 1.0 + s + a / 100.0, 0.5);
            text += item;
        }
    }
    for (int row = 0; row < 14 + 7 + 31 + 1; row++) text += " 0.11 0.22 0.33\n";
    return text;
}

TEST(Ec0Record, OlderSectionsAndOldBlocks)
{
    NAD_EC0_Param r = Ec0_Defaults();
    auto f = Text_Stream(Version_3_Section(r));
    NAD_EC0_Read(f.get(), &r, 1);
    EXPECT_EQ(r.version, 3);
    for (int s = 0; s < 4; s++) {
        EXPECT_DOUBLE_EQ(r.bridge_gamma[s][7][0], r.bridge_gamma[s][6][0]) << s;
        EXPECT_DOUBLE_EQ(r.bridge_gamma[s][7][0], 1.0 + s + 0.06) << s;
        EXPECT_DOUBLE_EQ(r.bridge_gamma[s][8][0], 1.0 + s + 0.08) << s;
    }
    EXPECT_DOUBLE_EQ(r.building_psi[0][2], 0.3);
    EXPECT_DOUBLE_EQ(r.building_psi[0][3], 0.3);   // psi_2,E keeps its default
    EXPECT_DOUBLE_EQ(r.track_factor[0], 0.11);

    // An old block whose load-factor line carries 0: the persistent factors,
    // then the psi rows; the other situations keep their values.
    r = Ec0_Defaults();
    std::string block = "#NAD 5 «x»\n Lastfaktoren\n";   // stands behind the next block
    auto behind = Text_Stream(block);
    NAD_EC0_Read(behind.get(), &r, 0);
    EXPECT_EQ(r.version, 0);   // nothing read
    std::string old = " EC5 Parameter\n Lastfaktoren 0\n";
    for (int a = 0; a < 7; a++) old += " 2.00 0.50\n";
    for (int row = 0; row < 12; row++) old += " 0.90 0.80 0.70\n";
    auto flagged = Text_Stream(old);
    NAD_EC0_Read(flagged.get(), &r, 0);
    EXPECT_DOUBLE_EQ(r.building_gamma[0][6][0], 2.0);
    EXPECT_DOUBLE_EQ(r.building_gamma[1][0][0], 1.0);   // accidental kept
    EXPECT_DOUBLE_EQ(r.building_psi[11][0], 0.9);
    EXPECT_EQ(r.version, 2);   // no version after the psi rows
    EXPECT_DOUBLE_EQ(r.bridge_gamma[0][0][0], 1.35);
}

TEST(Ec0Record, ComparisonAndCopy)
{
    NAD_EC0_Param a = Ec0_Defaults(), b = Ec0_Defaults();
    b.version = 5;
    b.foot_psi[6][2] += 0.0001;
    EXPECT_EQ(NAD_EC0_Differs(&a, &b), 0);
    b.foot_psi[6][2] += 0.001;
    EXPECT_EQ(NAD_EC0_Differs(&a, &b), 1);
    NAD_EC0_Copy(&a, &b);
    EXPECT_EQ(a.version, 0);
    EXPECT_DOUBLE_EQ(a.foot_psi[6][2], b.foot_psi[6][2]);
    EXPECT_EQ(NAD_EC0_Differs(&a, nullptr), 1);
}

// ---------------------------------------------------------------------------
// EN 1995
// ---------------------------------------------------------------------------

NAD_EC5_Param Ec5_Defaults()
{
    NAD_EC5_Param r;
    NAD_EC5_Defaults(&r);
    return r;
}

TEST(Ec5Record, SectionAsWrittenReadsBack)
{
    NAD_EC5_Param r = Ec5_Defaults();
    r.number = 1;
    r.gamma_m_solid = 1.234;
    r.kmod[4][2] = 0.913;
    r.deflection[1][1] = 120.4;
    r.kcr_switch = 0;
    r.na7 = 1;
    r.gamma_m_clt = 1.35;
    r.spare_b = 0;
    std::string text = Written([&](FILE* f) { NAD_EC5_Write(f, &r); });
    std::vector<std::string> lines = kxtest::Lines(text);
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[0], " 17");
    EXPECT_EQ(lines[3], " 1 0.670000 0.670000 1.000000");
    EXPECT_EQ(lines[12], " 0 1.23 1.30 1.00");
    EXPECT_EQ(lines[17], " 300 200 300 150 120 150 0 0.67 1.00 1 0 1.00");
    EXPECT_EQ(lines[21], " 1  ");
    EXPECT_EQ(lines[23], " 1.350000 ");
    NAD_EC5_Param read;
    auto f = Text_Stream(text);
    EXPECT_EQ(NAD_EC5_Read(f.get(), &read, 1), 0);
    EXPECT_EQ(read.version, 17);
    EXPECT_EQ(read.number, 1);
    EXPECT_DOUBLE_EQ(read.gamma_m_solid, 1.23);   // line 13 is the copy read
    EXPECT_DOUBLE_EQ(read.kmod[4][2], 0.91);
    EXPECT_DOUBLE_EQ(read.deflection[1][1], 120);
    EXPECT_EQ(read.kcr_switch, 0);
    EXPECT_EQ(read.na7, 1);
    EXPECT_EQ(read.spare_b, 0);
    EXPECT_DOUBLE_EQ(read.gamma_m_clt, 1.35);
}

// The section of version v as an older program wrote it: the written lines
// up to what that version had.
std::string Section_Of_Version(int v, int number)
{
    NAD_EC5_Param r = Ec5_Defaults();
    r.number = number;
    std::vector<std::string> lines =
        kxtest::Lines(Written([&](FILE* f) { NAD_EC5_Write(f, &r); }));
    std::string text = " " + std::to_string(v) + "\n";
    // Lines 2 to 18 hold everything up to version 10.
    for (int i = 1; i < 18; i++) text += lines[i] + "\n";
    for (int i = 18; i < 18 + (v - 10); i++) text += lines[i] + "\n";
    return text;
}

TEST(Ec5Record, MigrationOfOlderSections)
{
    struct Case {
        int    version;
        int    number;
        int    switches;
        double kshape_factor;
        double kshape_max;
    };
    const Case cases[] = {
        {10, 1, 1, 0.05, 1.3},
        {10, 0, 0, 0.15, 2.0},
        {14, 1, 0, 0.05, 1.3},   // the four switches as read (0)
        {16, 1, 0, 0.15, 2.0},   // k_shape as read
    };
    for (const Case& c : cases) {
        NAD_EC5_Param r;
        auto f = Text_Stream(Section_Of_Version(c.version, c.number));
        EXPECT_EQ(NAD_EC5_Read(f.get(), &r, 1), 0) << c.version;
        EXPECT_EQ(r.version, c.version);
        EXPECT_EQ(r.na20, c.switches) << c.version;
        EXPECT_EQ(r.na21, c.switches) << c.version;
        EXPECT_EQ(r.na816, c.switches) << c.version;
        EXPECT_EQ(r.na7, c.switches) << c.version;
        EXPECT_DOUBLE_EQ(r.kshape_factor, c.kshape_factor) << c.version;
        EXPECT_DOUBLE_EQ(r.kshape_max, c.kshape_max) << c.version;
    }
}

TEST(Ec5Record, ComparisonRulesAndFailedReads)
{
    NAD_EC5_Param a = Ec5_Defaults(), b = Ec5_Defaults();
    b.gamma_m_fire = 1.2;
    b.spare_b = 0;
    EXPECT_EQ(NAD_EC5_Differs(&a, &b), 0);   // neither is compared
    b.kdef[2] = 2.0 + 1e-9;                  // doubles compare exactly
    EXPECT_EQ(NAD_EC5_Differs(&a, &b), 1);
    a.version = b.version = 9;
    EXPECT_EQ(NAD_EC5_Differs(&a, &b), 0);   // records before version 10 count as equal

    // A reading that fails is marked and differs even from the same values.
    NAD_EC5_Param failed;
    auto truncated = Text_Stream(Section_Of_Version(10, 0).substr(0, 40));
    EXPECT_EQ(NAD_EC5_Read(truncated.get(), &failed, 1), 1);
    EXPECT_EQ(failed.version, NAD_VERSION_FAILED);
    NAD_EC5_Param defaults = Ec5_Defaults();
    EXPECT_EQ(NAD_EC5_Differs(&failed, &failed), 1);
    EXPECT_EQ(NAD_EC5_Differs(&defaults, &failed), 1);

    // So is a section whose version or number cannot be read: it holds the
    // defaults, but it was not read.
    for (const char* text : {" EC5 Parameter\n x\n", " EC5 Parameter\n 17\n"}) {
        auto unreadable = Text_Stream(text);
        EXPECT_EQ(NAD_EC5_Read(unreadable.get(), &failed, 0), 1) << text;
        EXPECT_EQ(failed.version, NAD_VERSION_FAILED) << text;
        EXPECT_EQ(NAD_EC5_Differs(&defaults, &failed), 1) << text;
    }

    // An old block without " EC5 Parameter" before the next block: defaults.
    auto behind = Text_Stream("#NAD\n EC5 Parameter\n 17 1\n");
    EXPECT_EQ(NAD_EC5_Read(behind.get(), &failed, 0), 0);
    EXPECT_EQ(failed.version, 17);
    EXPECT_EQ(failed.number, 0);
}

TEST(Ec5Record, CopyKeepsTheVersion)
{
    NAD_EC5_Param a = Ec5_Defaults(), b = Ec5_Defaults();
    b.version = 12;
    b.gamma_m_lvl = 1.4;
    b.spare_b = 5;
    NAD_EC5_Copy(&a, &b);
    EXPECT_EQ(a.version, 17);
    EXPECT_DOUBLE_EQ(a.gamma_m_lvl, 1.4);
    EXPECT_EQ(a.spare_b, 5);
    EXPECT_EQ(NAD_EC5_Placeholder(), 0);
}

}  // namespace
