// The EN 1992 block: the section as written and read back, the version levels
// with their migrations, the check of the switches, comparison, copy, the
// defaults of the older German standard and the values of "Deutschland".
#include "nad_fixture.h"

#include "nad/nadec2.h"
#include "nad/nadfile.h"

#include <vector>

namespace {

using kxnad::Text_Stream;
using kxnad::Written;

NAD_EC2_Param Defaults()
{
    NAD_EC2_Param r;
    NAD_EC2_Defaults(&r);
    return r;
}

std::vector<std::string> Section_Lines(const NAD_EC2_Param& r)
{
    return kxtest::Lines(Written([&](FILE* f) { NAD_EC2_Write(f, &r); }));
}

// A section of version v: lines 1 to 7 (spare value C replaced by token), the
// version, and the given later lines of the current form.
std::string Section(const NAD_EC2_Param& r, int v, std::initializer_list<int> later,
                    const char* token = nullptr)
{
    std::vector<std::string> lines = Section_Lines(r);
    std::string text;
    for (int i = 0; i < 7; i++) {
        std::string line = lines[i];
        if (i == 3 && token) {
            // The fourth item of line 4 is spare value C.
            size_t at = 0;
            for (int item = 0; item < 3; item++) at = line.find(' ', at + 1);
            size_t end = line.find(' ', at + 1);
            line = line.substr(0, at + 1) + token + line.substr(end);
        }
        text += line + "\n";
    }
    text += " " + std::to_string(v) + "\n";
    for (int n : later) text += lines[n - 1] + "\n";
    return text;
}

TEST(Ec2Record, SectionAsWrittenReadsBack)
{
    NAD_EC2_Param r = Defaults();
    r.number = 2;
    r.k_fire = r.km_fire = 1.0;   // what the check gives an annex of a non-zero number
    r.gamma_c_b[3] = 1.3;
    r.k_stress[4] = 0.7;
    r.prestress[1] = 1.2;
    r.spare_b = 0.5;
    r.spare_c = 0.25;
    r.theta0_denominator = 150;
    r.form_nu1 = 1;
    std::vector<std::string> lines = Section_Lines(r);
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[7], " 18");
    EXPECT_EQ(lines[16], " 0 2");
    EXPECT_EQ(lines[26], " 0.600000  0.450000  0.800000  1.000000 0.700000");
    EXPECT_EQ(lines[28], " 1.050000 0.950000 1.200000 0.900000");
    auto f = Text_Stream(Written([&](FILE* out) { NAD_EC2_Write(out, &r); }));
    NAD_EC2_Param read;
    EXPECT_EQ(NAD_EC2_Read(f.get(), &read), 0);
    EXPECT_EQ(read.version, 18);
    EXPECT_EQ(read.number, 2);
    EXPECT_DOUBLE_EQ(read.spare_b, 0.5);
    EXPECT_DOUBLE_EQ(read.spare_c, 0.25);
    EXPECT_DOUBLE_EQ(read.prestress[1], 1.2);
    EXPECT_EQ(read.form_nu1, 1);
    r.version = 18;
    EXPECT_EQ(NAD_EC2_Differs(&read, &r), 0);
    EXPECT_STREQ(read.situation_name[0], "ständig/veränderlich");
    EXPECT_STREQ(read.exposure_name[1], "X0 ");
}

TEST(Ec2Record, Version6MigratesShearAndServiceability)
{
    NAD_EC2_Param r = Defaults();
    r.v_min_factor = 0.035;
    r.nu = 0.7;
    r.nu_t = 0.1;
    r.nu_l = 0.45;
    r.gamma_c_ser = 1.3;
    NAD_EC2_Param read;
    auto f = Text_Stream(Section(r, 6, {9, 10, 11, 12, 13, 14}));
    EXPECT_EQ(NAD_EC2_Read(f.get(), &read), 0);
    EXPECT_EQ(read.version, 6);
    EXPECT_NEAR(read.v_min_factor, 0.0525, 1e-12);
    EXPECT_DOUBLE_EQ(read.nu_t, 0.7);
    EXPECT_DOUBLE_EQ(read.nu_l_torsion, 0.45);
    EXPECT_DOUBLE_EQ(read.gamma_c_ser, 1.0);
}

TEST(Ec2Record, Version12SkipsItsExtraItems)
{
    NAD_EC2_Param r = Defaults();
    r.spare_b = 0.5;         // line 9, third item: skipped in version 12
    r.gamma_c_ser = 1.4;     // line 15, items 5 and 6: skipped
    r.gamma_s_ser = 1.4;
    r.as_min_lower_factor = 0.004;   // read after the skipped items
    r.gamma_c_a[3] = 1.3;            // line 16
    r.spare_a = 0.66;                // line 24
    NAD_EC2_Param read;
    auto f = Text_Stream(Section(r, 12, {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24},
                                 "word"));
    EXPECT_EQ(NAD_EC2_Read(f.get(), &read), 0);
    EXPECT_EQ(read.version, 12);
    EXPECT_DOUBLE_EQ(read.spare_b, 0);
    EXPECT_DOUBLE_EQ(read.spare_c, 0);
    EXPECT_DOUBLE_EQ(read.gamma_c_ser, 1.0);
    EXPECT_DOUBLE_EQ(read.as_min_lower_factor, 0.004);
    EXPECT_DOUBLE_EQ(read.gamma_c_a[3], 1.3);
    EXPECT_DOUBLE_EQ(read.spare_a, 0.66);

    // Any other version needs a number there.
    auto bad = Text_Stream(Section(r, 18, {9}, "word"));
    EXPECT_EQ(NAD_EC2_Read(bad.get(), &read), 1);
    EXPECT_EQ(read.version, 0);
}

// Spare value C is a real field like every other of the annex: decimal
// notation only, as every real field of a user file (docs/position-file.md,
// "How the file is read"; strtod would take "0x10" as 16 and "nan(1)" as nan),
// and finite (docs/data.md: a value that is no finite number is refused).
TEST(Ec2Record, SpareValueCTakesADecimalNumberOnly)
{
    struct Case {
        const char* token;
        int failed;
        double value;
    } const CASES[] = {
        {"0.25", 0, 0.25}, {"-1.5e-3", 0, -1.5e-3}, {"+2", 0, 2},    {".5", 0, 0.5},
        {"0x10", 1, 0},    {"0x1p4", 1, 0},         {"INF", 1, 0},   {"infinity", 1, 0},
        {"nan(1)", 1, 0},  {"nan", 1, 0},           {"1,5", 1, 0},
    };
    const NAD_EC2_Param r = Defaults();
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.token);
        NAD_EC2_Param read;
        auto f = Text_Stream(Section(r, 6, {9, 10, 11, 12, 13, 14}, c.token));
        EXPECT_EQ(NAD_EC2_Read(f.get(), &read), c.failed);
        if (!c.failed) {
            EXPECT_DOUBLE_EQ(read.spare_c, c.value);
        }
    }
}

TEST(Ec2Record, Version14And15TakeTheBridgeValuesOfTheirAnnex)
{
    NAD_EC2_Param r = Defaults();
    std::initializer_list<int> to_14 = {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24};
    r.number = 1;
    NAD_EC2_Param german;
    auto f = Text_Stream(Section(r, 14, to_14));
    EXPECT_EQ(NAD_EC2_Read(f.get(), &german), 0);
    EXPECT_EQ(german.number, 1);
    const double bridge[10] = {0.85, 1.0, 0.15, 0.0525, 0.12, 1.0, 1.75, 1.0, 0.75, 1.0};
    for (int i = 0; i < 10; i++) EXPECT_DOUBLE_EQ(german.bridge[i], bridge[i]) << i;
    EXPECT_DOUBLE_EQ(german.bridge_as_min[1], 0.003);
    EXPECT_EQ(german.form_bridge_nu1, 1);
    EXPECT_DOUBLE_EQ(german.gamma_c_b[3], 1.3);
    EXPECT_DOUBLE_EQ(german.prestress[0], 1.05);
    EXPECT_DOUBLE_EQ(german.k_fire, 1.0);   // the German annex forces k and k_m of fire

    r.number = 0;
    NAD_EC2_Param recommended;
    auto g = Text_Stream(Section(r, 14, to_14));
    EXPECT_EQ(NAD_EC2_Read(g.get(), &recommended), 0);
    EXPECT_DOUBLE_EQ(recommended.prestress[0], 1.0);
    EXPECT_DOUBLE_EQ(recommended.prestress[1], 1.0);
    EXPECT_DOUBLE_EQ(recommended.prestress[2], 1.0);
    EXPECT_DOUBLE_EQ(recommended.prestress[3], 0.9);
    EXPECT_DOUBLE_EQ(recommended.gamma_c_b[3], 1.2);
    EXPECT_DOUBLE_EQ(recommended.bridge[6], 2.5);
    EXPECT_DOUBLE_EQ(recommended.k_fire, 1.1);

    // Version 15 has the bridge values; the German stress limits still come in.
    r.number = 1;
    r.bridge[6] = 2.0;
    r.k_stress[0] = 0.5;
    NAD_EC2_Param v15;
    auto h = Text_Stream(Section(r, 15, {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                                        24, 25, 26}));
    EXPECT_EQ(NAD_EC2_Read(h.get(), &v15), 0);
    EXPECT_DOUBLE_EQ(v15.bridge[6], 2.0);
    EXPECT_DOUBLE_EQ(v15.k_stress[0], 0.6);
}

TEST(Ec2Record, AFailedReadEqualsNothing)
{
    NAD_EC2_Param r = Defaults();
    std::string text = Written([&](FILE* f) { NAD_EC2_Write(f, &r); });
    NAD_EC2_Param failed;
    auto f = Text_Stream(text.substr(0, text.size() / 2));
    EXPECT_EQ(NAD_EC2_Read(f.get(), &failed), 1);
    EXPECT_EQ(failed.version, 0);
    EXPECT_EQ(NAD_EC2_Differs(&failed, &r), 1);
    EXPECT_EQ(NAD_EC2_Differs(&failed, &failed), 1);
    EXPECT_EQ(NAD_EC2_Differs(&r, nullptr), 1);

    NAD_EC2_Param b = Defaults();
    b.spare_b = 9;   // spare values are not compared
    b.spare_c = 9;
    b.k_stress[2] += 0.00005;
    EXPECT_EQ(NAD_EC2_Differs(&r, &b), 0);
    b.concrete_class_fire = 2;
    EXPECT_EQ(NAD_EC2_Differs(&r, &b), 1);
    b = Defaults();
    b.prestress[3] = 1.0;
    EXPECT_EQ(NAD_EC2_Differs(&r, &b), 1);
}

TEST(Ec2Record, CheckOfTheSwitches)
{
    NAD_EC2_Param r = Defaults();
    EXPECT_EQ(NAD_EC2_Check_Modes(&r, 0), 0);
    r.form_as_min = 3;
    EXPECT_EQ(NAD_EC2_Check_Modes(&r, 0), 1);
    EXPECT_EQ(r.form_as_min, 3);
    r.steel_class_fire = 2;
    r.concrete_class_fire = 0;
    r.spare_switch = -1;
    r.thermal_switch = 7;   // not tested
    EXPECT_EQ(NAD_EC2_Check_Modes(&r, 1), 4);
    EXPECT_EQ(r.form_as_min, 2);
    EXPECT_EQ(r.steel_class_fire, 0);
    EXPECT_EQ(r.concrete_class_fire, 1);
    EXPECT_EQ(r.spare_switch, 1);
    EXPECT_EQ(r.thermal_switch, 7);
    EXPECT_EQ(NAD_EC2_Check_Modes(&r, 0), 0);
}

TEST(Ec2Record, DefaultsForTheCodes)
{
    NAD_EC2_Param r = Defaults(), en = Defaults();
    r.k_stress[0] = 0.3;
    r.prestress[0] = 1.5;
    NAD_EC2_Defaults_For(NORM_EN_1992_1_1, &r);
    EXPECT_EQ(NAD_EC2_Differs(&r, &en), 0);
    EXPECT_DOUBLE_EQ(r.k_stress[0], 0.6);

    r.k_stress[0] = 0.3;
    r.prestress[0] = 1.5;
    r.number = 4;
    NAD_EC2_Defaults_For(1, &r);   // DIN 1045-1
    EXPECT_EQ(r.number, 0);
    EXPECT_EQ(r.version, 1);
    EXPECT_DOUBLE_EQ(r.k_stress[0], 0.3);   // kept
    EXPECT_DOUBLE_EQ(r.prestress[0], 1.5);
    EXPECT_DOUBLE_EQ(r.c_min_dur[5], 2.5);
    EXPECT_DOUBLE_EQ(r.dc_dur_gamma[9], 1.0);
    EXPECT_DOUBLE_EQ(r.dc_dur_gamma[10], 0.5);
    EXPECT_DOUBLE_EQ(r.gamma_s_b[0], 1.5);
    EXPECT_DOUBLE_EQ(r.k4_crack, 1 / 3.6);
    EXPECT_EQ(r.form_k2, 1);
    EXPECT_DOUBLE_EQ(r.joint_c[0], 2.4);   // the old edition
    Set_Norm_Old_Edition(0);
    NAD_EC2_Defaults_For(1, &r);
    EXPECT_DOUBLE_EQ(r.joint_c[0], 0.5);
    EXPECT_DOUBLE_EQ(r.joint_nu[1], 0.5);
    Set_Norm_Old_Edition(1);
    EXPECT_EQ(NAD_EC2_Defaults_For(4, nullptr), nullptr);
}

TEST(Ec2Record, CopyLeavesVersionAndSpareValues)
{
    NAD_EC2_Param a = Defaults(), b = Defaults();
    b.version = 7;
    b.number = 1;
    b.spare_b = 3;
    b.spare_c = 4;
    b.alpha_cc = 0.85;
    NAD_EC2_Copy(&a, &b);
    EXPECT_EQ(a.version, 1);
    EXPECT_EQ(a.number, 1);
    EXPECT_DOUBLE_EQ(a.spare_b, 0);
    EXPECT_DOUBLE_EQ(a.spare_c, 0);
    EXPECT_DOUBLE_EQ(a.alpha_cc, 0.85);
}

class Ec2GermanValues : public kxnad::NadTest {};

TEST_F(Ec2GermanValues, ComeFromTheShippedAnnex)
{
    NAD_EC2_Param r = Defaults();
    NAD_EC2_German_Values(&r);
    EXPECT_EQ(r.number, 1);
    EXPECT_EQ(r.version, 1);
    // DIN EN 1992-1-1/NA: gamma_c 1.5 and 1.3, gamma_s 1.15 and 1.0, alpha_cc 0.85.
    EXPECT_DOUBLE_EQ(r.gamma_c_a[0], 1.5);
    EXPECT_DOUBLE_EQ(r.gamma_c_a[3], 1.3);
    EXPECT_DOUBLE_EQ(r.gamma_s_a[0], 1.15);
    EXPECT_DOUBLE_EQ(r.gamma_s_a[3], 1.0);
    EXPECT_DOUBLE_EQ(r.alpha_cc, 0.85);
    EXPECT_DOUBLE_EQ(r.c_rdc_factor, 0.15);
    EXPECT_DOUBLE_EQ(r.cot_theta_max, 3.0);
    EXPECT_EQ(Complaints(), "");
}

}  // namespace
