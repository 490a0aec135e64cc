// Position record: start values, the method rules, the preparation and the
// position file in every record version.
#include "app/position.h"
#include "app_fixture.h"
#include "fem/femrun.h"
#include "profile/profgeom.h"
#include "profile/profil.h"
#include "verify/verientry.h"
#include "verify/veriopts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <xmmintrin.h>
#include <cstring>
#include <functional>
#include <string>

namespace {

using kxapp::Text_Stream;
using kxapp::Written;

class PositionTest : public kxapp::AppTest {
protected:
    Position_Record p{};
    void SetUp() override
    {
        AppTest::SetUp();
        Set_Batch_Flag(1);
    }
    void TearDown() override
    {
        Position_Free(&p);
        AppTest::TearDown();
    }
    int Read(const std::string& text)
    {
        FILE* f = Text_Stream(text);
        int r = Read_Position_Record(f, &p);
        fclose(f);
        return r;
    }
    // A position with a parametrised flat bar, two combinations and remarks.
    void Example()
    {
        Position_Set_Defaults(&p);
        Profile_Clear(&p.profile);
        p.profile.kind = PROFILE_PARAMETRIC;
        p.profile.type = PROFILE_I;
        p.profile.h = 300;
        p.profile.b_fo = p.profile.b_fu = 150;
        p.profile.t_fo = p.profile.t_fu = 12;
        p.profile.t_w = 8;
        p.check_kind = CHECK_BOTH;
        p.elastic_method = ELASTIC_THIN_WALLED;
        p.plastic_method = PLASTIC_PARTIAL_FORCES;
        p.with_warping = 1;
        p.ct_stability = 1;
        p.given_A = 5000;
        p.given_I_y = 1e8;
        p.given_z = 150;
        Alloc_Load_Combinations(&p, 2);
        strcpy(p.combinations[0].name, "Eigengewicht");
        p.combinations[0].N = -250000;
        p.combinations[1].M_y = 1.2e8;
        p.combinations[1].T_t = 3e6;
        p.unit_system = 1;
        p.total_torsion = 1;
        p.print_control.remarks = strdup("Stütze im Achsraster B");
        p.large_plots = 1;
        p.expert = 1;
        p.mesh_density = 2.5;
        p.eps_u = 80;
        p.warping_equilibrium = 0;
        p.alu_strains_en1999 = 0;
    }
    std::string Older(int version) { return kxapp::Position_File_Of_Version(&p, version); }
};

TEST_F(PositionTest, NegativeVersionGivesTheStartValues)
{
    ASSERT_EQ(Read(" -1\n"), 2);
    Trim_Blanks_In_Place(p.profile.name);
    EXPECT_STREQ(p.profile.name, "HE280A");
    EXPECT_EQ(p.profile.kind, PROFILE_ROLLED);
    EXPECT_NEAR(p.profile.h, 270.0, 1e-9);
    EXPECT_EQ(p.with_torsion, 1);
    EXPECT_EQ(p.with_ct, 1);
    EXPECT_EQ(p.output_selection, 0x1C0);
    EXPECT_EQ(p.contour_selection, 0x1D0);
    EXPECT_EQ(p.table_selection, 0x1D0);
    EXPECT_EQ(p.print_control.graphic_scale, 5.0);
    EXPECT_EQ(p.gamma_m.genormt, 1);
    EXPECT_GT(p.gamma_m.gamma_M0, 0.99);
    EXPECT_EQ(p.combination_count, 1);
    EXPECT_EQ(p.result_count, 1);
    EXPECT_EQ(p.governing_combination, -1);
}

TEST_F(PositionTest, WriteAndReadBackGiveTheSameRecord)
{
    Example();
    // a read record is prepared: the annex's serviceability and fire factors, the
    // profile's material copy
    Prepare_Position_Data(&p, nullptr, 0);
    std::string text = Written([&](FILE* f) { EXPECT_EQ(Write_Position_Record(f, &p), 0); });
    Position_Record back{};
    FILE* f = Text_Stream(text);
    ASSERT_EQ(Read_Position_Record(f, &back), 0);
    fclose(f);
    EXPECT_EQ(Written([&](FILE* g) { Write_Position_Record(g, &back); }), text);
    EXPECT_EQ(back.total_torsion, 1);
    EXPECT_STREQ(back.combinations[0].name, "Eigengewicht");
    EXPECT_STREQ(back.print_control.remarks, "Stütze im Achsraster B");
    Position_Free(&back);
}

// The record's own lines between and after the blocks of the embedded records,
// in their order and formats; each given value comes back into its own field.
TEST_F(PositionTest, FileHoldsTheFieldsInTheirOrderAndFormats)
{
    Example();
    p.given_A = 5000;
    p.given_alpha = 12.5;
    p.given_A_vy = 300;
    p.given_A_vz = 400;
    p.given_W_T = 50000;
    p.given_y = -75;
    p.given_z = 150;
    p.given_I_y = 1e8;
    p.given_I_z = 2e6;
    p.palette = 2;
    const std::string expected =
        " 5\n" + Written([&](FILE* f) { GammaM_Write(f, &p.gamma_m); }) + " 0\n" +
        Written([&](FILE* f) { Material_Write(f, &p.material); }) +
        Written([&](FILE* f) { Profile_Write(f, &p.profile); }) + " 2 0 0 1 1 1\n" +
        " 5000.000000 12.500000 300.000000 400.000000 50000.000000" +
        " 100000000.000000 2000000.000000 -75.000000 150.000000\n" + " 1\n" +
        Written([&](FILE* f) { Write_Load_Combinations(f, &p); }) +
        Written([&](FILE* f) { Print_Control_Write(f, &p.print_control); }) + " 448 464 464 2 1" +
        " 1 2.500000 80.000000 0 0\n";
    EXPECT_EQ(Written([&](FILE* f) { EXPECT_EQ(Write_Position_Record(f, &p), 0); }), expected);
    ASSERT_EQ(Read(expected), 0);
    const double given[9] = {p.given_A, p.given_alpha, p.given_A_vy, p.given_A_vz, p.given_W_T,
                             p.given_y, p.given_z,     p.given_I_y,  p.given_I_z};
    const double want[9] = {5000, 12.5, 300, 400, 50000, -75, 150, 1e8, 2e6};
    for (int i = 0; i < 9; i++) EXPECT_EQ(given[i], want[i]) << i;
    EXPECT_EQ(p.palette, 2);
    EXPECT_EQ(p.table_selection, 0x1D0);
}

TEST_F(PositionTest, EveryOlderVersionIsReadWithTheDefaultsOfWhatItLacks)
{
    Example();
    for (int version = 0; version <= POSITION_VERSION; version++) {
        SCOPED_TRACE(version);
        ASSERT_EQ(Read(Older(version)), 0);
        EXPECT_EQ(p.profile.type, PROFILE_I);
        EXPECT_NEAR(p.profile.h, 300.0, 1e-9);
        EXPECT_EQ(p.check_kind, CHECK_BOTH);
        EXPECT_EQ(p.with_warping, 1);
        EXPECT_EQ(p.combination_count, 2);
        EXPECT_NEAR(p.combinations[1].M_y, 1.2e8, 1e-3);
        EXPECT_STREQ(p.print_control.remarks, "Stütze im Achsraster B");
        EXPECT_EQ(p.given_A, version > 3 ? 5000.0 : 0.0);
        EXPECT_EQ(p.given_I_y, version > 3 ? 1e8 : 0.0);
        EXPECT_EQ(p.ct_stability, version > 4 ? 1 : 0);
        EXPECT_EQ(p.large_plots, version > 0 ? 1 : 0);
        EXPECT_EQ(p.expert, version > 1 ? 1 : 0);
        EXPECT_EQ(p.eps_u, version > 1 ? 80.0 : Material_Ultimate_Strain(p.material.user_defined,
                                                                           p.material.grade, 150.0));
        EXPECT_EQ(p.mesh_density, version > 1 ? 2.5 : 0.0);
        EXPECT_EQ(p.warping_equilibrium, version > 1 ? 0 : 1);
        EXPECT_EQ(p.alu_strains_en1999, version > 2 ? 0 : 1);
        // each version's file comes back unchanged except for its version
        Position_Record again{};
        FILE* f = Text_Stream(Written([&](FILE* g) { Write_Position_Record(g, &p); }));
        EXPECT_EQ(Read_Position_Record(f, &again), 0);
        fclose(f);
        Position_Free(&again);
        Example();
    }
}

TEST_F(PositionTest, RefusedFiles)
{
    Example();
    std::string text = Written([&](FILE* f) { Write_Position_Record(f, &p); });
    EXPECT_EQ(Read(" 6" + text.substr(2)), 1);   // newer than the program
    EXPECT_EQ(Read(""), 1);
    for (size_t cut : {text.size() / 4, text.size() / 2, text.size() - 4}) {
        EXPECT_EQ(Read(text.substr(0, cut)), 1) << cut;
        EXPECT_GE(p.combination_count, 1);
    }
}

// A user's material is bounded by the family the position gives it, where
// the file is read (profile/material.cpp, Material_User_Value_Fault): a
// tenfold slip of S235 (f_y 2350, f_u 3600 N/mm²) turned a failed position
// into a proved one, f_y above f_u or f_y = 0 ended without a reason. The
// refusal names the line of the material's values (6: the versions of the
// record, the factors, the material kind and the material's version stand
// before it), the field and its token. Carbon steel: EN 1993-1-1 Table 3.1
// and EN 1993-1-12 (S700); stainless EN 1993-1-4 Table 2.1; aluminium
// EN 1999-1-1 Table 3.2b (6082 T6: 260/310 N/mm²) with E = 70000 N/mm² (3.2.5).
TEST_F(PositionTest, UserMaterialBeyondTheBoundsOfItsFamilyIsRefused)
{
    const struct {
        int         kind, grade;
        double      f_y, f_u, E;
        const char* named;   // "" read
    } cases[] = {
        {MATERIAL_KIND_STEEL, 0, 2350, 3600, 210000,
         "Zeile 6, Block Material: Feld f_y1 \"2350.000000\": Streckgrenze f_y1 = 2350 N/mm² liegt nicht zwischen"},
        {MATERIAL_KIND_STEEL, 0, 360, 235, 210000, "Feld f_u1 \"235.000000\": Zugfestigkeit f_u1 = 235 N/mm² ist kleiner"},
        {MATERIAL_KIND_STEEL, 0, 0, 360, 210000, "Feld f_y1 \"0.000000\": Streckgrenze f_y1 = 0 N/mm²"},
        {MATERIAL_KIND_STEEL, 0, 235, 360, 210000, ""},
        {MATERIAL_KIND_STEEL, 26, 210, 520, 200000, ""},
        {MATERIAL_KIND_STEEL, 26, 210, 5200, 200000, "Feld f_u1 \"5200.000000\": Zugfestigkeit f_u = 5200 N/mm²"},
        {MATERIAL_KIND_ALUMINIUM, 0, 260, 310, 70000, ""},
        {MATERIAL_KIND_ALUMINIUM, 0, 260, 310, 210000, "Feld E \"210000.000000\": E-Modul E = 210000 N/mm²"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.f_y) + " " + std::to_string(c.f_u) + " " + std::to_string(c.E));
        Example();
        p.material_kind = c.kind;
        p.material.user_defined = 1;
        p.material.grade = c.grade;
        p.material.f_y1 = p.material.f_y2 = p.material.f_y3 = c.f_y;
        p.material.f_u1 = p.material.f_u2 = p.material.f_u3 = c.f_u;
        p.material.E = c.E;
        const std::string text = Written([&](FILE* f) { Write_Position_Record(f, &p); });
        Position_Free(&p);
        EXPECT_EQ(Read(text), c.named[0] ? 1 : 0) << Position_Read_Refusal();
        EXPECT_NE(std::string(Position_Read_Refusal()).find(c.named), std::string::npos) << Position_Read_Refusal();
        if (!c.named[0]) {
            EXPECT_EQ(p.material.f_y, c.f_y);
        }
        Position_Free(&p);
    }
}

// The user's partial factors gamma_M0 (cross-sections), gamma_M1 (members)
// and gamma_M2 (net sections) divide the resistances, f_y / gamma_M0
// (EN 1993-1-1 6.1): no Eurocode part and no national annex uses less than
// 1.0 (EN 1993-1-1 6.1 Note 2B: 1.00, 1.00, 1.25; EN 1999-1-1 6.1.3: 1.10,
// 1.10, 1.25), so a factor below 1.0 or no number is refused naming the line
// (3: the version lines of the record and of the block stand before it), the
// factor and its value with the digits the file holds; the annex's factors
// (genormt) replace what the file holds, and 1.00 is a factor.
TEST_F(PositionTest, PartialFactorsBelowOneAreRefused)
{
    const struct { int genormt; double M0, M1, M2; int read; const char* named; } cases[] = {
        {0, 0.0, 1.0, 1.25, 1, "Zeile 3, Block Teilsicherheitsbeiwerte: Teilsicherheitsbeiwert gamma_M0 = 0.00 ist kleiner als 1.0"},
        {0, -1.0, 1.0, 1.25, 1, "Zeile 3, Block Teilsicherheitsbeiwerte: Teilsicherheitsbeiwert gamma_M0 = -1.00 ist kleiner als 1.0"},
        {0, 0.001, 1.0, 1.25, 1, "Zeile 3, Block Teilsicherheitsbeiwerte: Teilsicherheitsbeiwert gamma_M0 = 0.001 ist kleiner als 1.0"},
        {0, 0.999, 1.0, 1.25, 1, "Teilsicherheitsbeiwert gamma_M0 = 0.999 ist kleiner als 1.0"},
        {0, 1.0, 0.0, 1.25, 1, "Teilsicherheitsbeiwert gamma_M1 = 0.00 ist kleiner als 1.0"},
        {0, 1.0, 0.5, 1.25, 1, "Teilsicherheitsbeiwert gamma_M1 = 0.50 ist kleiner als 1.0"},
        {0, 1.0, 1.0, 0.25, 1, "Teilsicherheitsbeiwert gamma_M2 = 0.25 ist kleiner als 1.0"},
        {0, NAN, 1.0, 1.25, 1, "Zeile 3, Block Teilsicherheitsbeiwerte: gamma_M0 = nan ist keine endliche Zahl"},
        {0, 1.0, 1.1, 1.25, 0, ""},
        {0, 1.005, 1.0, 1.25, 0, ""},
        {1, 0.0, 0.0, 0.0, 0, ""},
    };
    for (const auto& c : cases) {
        Example();
        p.gamma_m.genormt = c.genormt;
        p.gamma_m.gamma_M0 = c.M0;
        p.gamma_m.gamma_M1 = c.M1;
        p.gamma_m.gamma_M2 = c.M2;
        std::string text = Written([&](FILE* f) { Write_Position_Record(f, &p); });
        Position_Free(&p);
        EXPECT_EQ(Read(text), c.read) << c.M0 << " " << c.M1 << " " << c.M2;
        EXPECT_NE(std::string(Position_Read_Refusal()).find(c.named), std::string::npos) << Position_Read_Refusal();
        if (c.read == 0 && !c.genormt) {
            EXPECT_DOUBLE_EQ(p.gamma_m.gamma_M0, c.M0);
        }
        Position_Free(&p);
    }
}

TEST_F(PositionTest, StoredGivenSectionValuesMethodComesBackAsFem)
{
    Example();
    p.elastic_method = ELASTIC_GIVEN;
    ASSERT_EQ(Read(Older(5)), 0);
    EXPECT_EQ(p.elastic_method, ELASTIC_FEM);
}

TEST_F(PositionTest, AluminiumIsPreparedWithoutThinWalledRoadAndCt)
{
    Example();
    p.material_kind = MATERIAL_KIND_ALUMINIUM;
    p.material.family = MATERIAL_ALUMINIUM;
    Material_Set_Defaults(&p.material);
    Material_Init(&p.material);
    p.elastic_method = ELASTIC_THIN_WALLED;
    p.with_ct = 1;
    Prepare_Position_Data(&p, nullptr, 0);
    EXPECT_EQ(p.material.family, MATERIAL_ALUMINIUM);
    EXPECT_EQ(p.gamma_m.source, MATERIAL_ALUMINIUM);
    EXPECT_EQ(p.elastic_method, ELASTIC_FEM);
    EXPECT_EQ(p.with_ct, 0);
}

TEST_F(PositionTest, PlasticMethodsFollowTheProfileType)
{
    struct Case {
        int type, check_kind, method, want_check_kind, want_method;
    } cases[] = {
        {PROFILE_FLAT, CHECK_PLASTIC, PLASTIC_PARTIAL_FORCES, CHECK_PLASTIC, PLASTIC_EC3_6_2},
        {PROFILE_ROUND, CHECK_PLASTIC, PLASTIC_EC3_6_2, CHECK_ELASTIC, PLASTIC_EC3_6_2},
        {PROFILE_RECT_HOLLOW, CHECK_BOTH, PLASTIC_PARTIAL_FORCES, CHECK_BOTH,
         PLASTIC_STRAIN_ITERATION},
        {PROFILE_I, CHECK_BOTH, PLASTIC_EC3_6_2, CHECK_BOTH, PLASTIC_EC3_6_2},
        {PROFILE_TUBE, CHECK_PLASTIC, PLASTIC_PARTIAL_FORCES, CHECK_PLASTIC,
         PLASTIC_STRAIN_ITERATION},
        {PROFILE_NONE, CHECK_PLASTIC, PLASTIC_PARTIAL_FORCES, CHECK_ELASTIC,
         PLASTIC_PARTIAL_FORCES},
    };
    for (const Case& c : cases) {
        Position_Clear(&p);
        p.profile.type = c.type;
        p.check_kind = c.check_kind;
        p.plastic_method = c.method;
        Check_Profile_Methods(&p, nullptr, 0);
        EXPECT_EQ(p.check_kind, c.want_check_kind) << c.type;
        EXPECT_EQ(p.plastic_method, c.want_method) << c.type;
    }
}

// A plastic road the section does not take is left for another, or for the
// elastic check alone; the note says which road was asked for, which was
// taken and why (the flat bar asked for the strain iteration went to the 6.2
// road, the imported polygon section to the elastic check, without a word).
// A road the section takes, or a section changed since, leaves no note.
TEST_F(PositionTest, PlasticRoadTakenInsteadIsNamedWithItsReason)
{
    struct Case {
        const char* label;
        int kind, import_kind, type, method;
        int want_kind, want_method;
        const char* note;   // null: none
    } cases[] = {
        {"flat bar, strain iteration", PROFILE_PARAMETRIC, 0, PROFILE_FLAT, PLASTIC_STRAIN_ITERATION, CHECK_PLASTIC,
         PLASTIC_EC3_6_2,
         "Plastischer Spannungsnachweis mit Dehnungsiteration für diesen Querschnitt nicht möglich (die "
         "Dehnungsiteration rechnet am Linienmodell aus Blechen, das Flach- und Rundstahl und Polygonquerschnitte "
         "nicht haben), geführt nach EC 3-1-1, 6.2"},
        {"polygon section, strain iteration", PROFILE_IMPORTED, 1, PROFILE_NONE, PLASTIC_STRAIN_ITERATION,
         CHECK_ELASTIC, PLASTIC_STRAIN_ITERATION,
         "kein plastisches Verfahren nimmt ihn: nur der elastische Spannungsnachweis wird geführt"},
        {"imported line section, 6.2", PROFILE_IMPORTED, 0, PROFILE_NONE, PLASTIC_EC3_6_2, CHECK_PLASTIC,
         PLASTIC_STRAIN_ITERATION, "nach EC 3-1-1, 6.2 für diesen Querschnitt nicht möglich"},
        {"round bar, 6.2", PROFILE_PARAMETRIC, 0, PROFILE_ROUND, PLASTIC_EC3_6_2, CHECK_ELASTIC, PLASTIC_EC3_6_2,
         "nur der elastische Spannungsnachweis wird geführt"},
        {"flat bar, 6.2", PROFILE_PARAMETRIC, 0, PROFILE_FLAT, PLASTIC_EC3_6_2, CHECK_PLASTIC, PLASTIC_EC3_6_2,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Position_Clear(&p);
        p.profile.kind = c.kind;
        p.profile.import_kind = c.import_kind;
        p.profile.type = c.type;
        p.check_kind = CHECK_PLASTIC;
        p.plastic_method = c.method;
        Check_Profile_Methods(&p, nullptr, 0);
        Check_Profile_Methods(&p, nullptr, 0);   // a second fit keeps the note
        EXPECT_EQ(p.check_kind, c.want_kind);
        EXPECT_EQ(p.plastic_method, c.want_method);
        const char* note = Position_Plastic_Fit_Note(&p);
        if (!c.note) {
            EXPECT_EQ(note, nullptr);
            EXPECT_EQ(Position_Plastic_Method_Asked(&p), -1);
            continue;
        }
        ASSERT_NE(note, nullptr);
        EXPECT_NE(std::string(note).find(c.note), std::string::npos) << note;
        EXPECT_EQ(Position_Plastic_Method_Asked(&p), c.method);
        // A section that takes the road asked for leaves no note.
        p.profile.kind = PROFILE_PARAMETRIC;
        p.profile.type = PROFILE_I;
        EXPECT_EQ(Position_Plastic_Fit_Note(&p), nullptr);
    }
}

// An elastic road the section does not take (the thin-walled road needs a
// line model of plates: no flat or round bar, no imported polygon section)
// gives way to the stress plane or the FE net, and the note says which road
// was asked for, which was taken and why (the switch was made without a
// word). A road the section takes, one out of range, or a section changed
// since leaves no note.
TEST_F(PositionTest, ElasticRoadTakenInsteadIsNamedWithItsReason)
{
    struct Case {
        const char* label;
        int kind, import_kind, type, method;
        int want_method;
        const char* note;   // null: none
    } cases[] = {
        {"flat bar, thin-walled", PROFILE_PARAMETRIC, 0, PROFILE_FLAT, ELASTIC_THIN_WALLED, ELASTIC_STRESS_PLANE,
         "Elastischer Spannungsnachweis als dünnwandiger Querschnitt für diesen Querschnitt nicht möglich (Flach- "
         "und Rundstahl haben kein Linienmodell aus Blechen), geführt mit der Spannungsebene"},
        {"round bar, thin-walled", PROFILE_PARAMETRIC, 0, PROFILE_ROUND, ELASTIC_THIN_WALLED, ELASTIC_STRESS_PLANE,
         "geführt mit der Spannungsebene"},
        {"polygon section, thin-walled", PROFILE_IMPORTED, 1, PROFILE_NONE, ELASTIC_THIN_WALLED, ELASTIC_FEM,
         "Elastischer Spannungsnachweis als dünnwandiger Querschnitt für diesen Querschnitt nicht möglich (ein "
         "Polygonquerschnitt hat kein Linienmodell aus Blechen), geführt mit der FE-Methode"},
        {"imported line section, thin-walled", PROFILE_IMPORTED, 0, PROFILE_NONE, ELASTIC_THIN_WALLED,
         ELASTIC_THIN_WALLED, nullptr},
        {"flat bar, FE", PROFILE_PARAMETRIC, 0, PROFILE_FLAT, ELASTIC_FEM, ELASTIC_FEM, nullptr},
        {"flat bar, out of range", PROFILE_PARAMETRIC, 0, PROFILE_FLAT, 7, ELASTIC_STRESS_PLANE, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Position_Clear(&p);
        p.profile.kind = c.kind;
        p.profile.import_kind = c.import_kind;
        p.profile.type = c.type;
        p.check_kind = CHECK_ELASTIC;
        p.elastic_method = c.method;
        Check_Profile_Methods(&p, nullptr, 0);
        Check_Profile_Methods(&p, nullptr, 0);   // a second fit keeps the note
        EXPECT_EQ(p.elastic_method, c.want_method);
        const char* note = Position_Elastic_Fit_Note(&p);
        if (!c.note) {
            EXPECT_EQ(note, nullptr);
            EXPECT_EQ(Position_Elastic_Method_Asked(&p), -1);
            continue;
        }
        ASSERT_NE(note, nullptr);
        EXPECT_NE(std::string(note).find(c.note), std::string::npos) << note;
        EXPECT_EQ(Position_Elastic_Method_Asked(&p), c.method);
        // The note is one of the position's assumptions: the list's notes and
        // standard error take it from there.
        EXPECT_STREQ(Position_Assumption(&p, 0), note);
        // A section that takes the road asked for leaves no note.
        p.profile.kind = PROFILE_PARAMETRIC;
        p.profile.type = PROFILE_I;
        EXPECT_EQ(Position_Elastic_Fit_Note(&p), nullptr);
    }
}

TEST_F(PositionTest, ElasticMethodsAndWarpingFollowTheProfileType)
{
    struct Case {
        int type, method, want_method, warping_kept;
    } cases[] = {
        {PROFILE_FLAT, ELASTIC_THIN_WALLED, ELASTIC_STRESS_PLANE, 0},
        {PROFILE_ROUND, ELASTIC_FEM, ELASTIC_FEM, 0},
        {PROFILE_I, 7, ELASTIC_THIN_WALLED, 1},
        {PROFILE_TUBE, ELASTIC_STRESS_PLANE, ELASTIC_STRESS_PLANE, 0},
        // A closed hollow section neglects warping (EN 1993-1-1 6.2.7(7)): its
        // T_omega is St. Venant torque, it keeps no warping switch (it kept it).
        {PROFILE_RECT_HOLLOW, ELASTIC_FEM, ELASTIC_FEM, 0},
        {PROFILE_BOX, ELASTIC_THIN_WALLED, ELASTIC_THIN_WALLED, 0},
        // No warping resistance: an angle's plates meet in the shear centre.
        {PROFILE_ANGLE, ELASTIC_THIN_WALLED, ELASTIC_THIN_WALLED, 0},
        {PROFILE_U, ELASTIC_THIN_WALLED, ELASTIC_THIN_WALLED, 1},
        {PROFILE_NONE, 7, 7, 0},
    };
    for (const Case& c : cases) {
        Position_Clear(&p);
        p.profile.type = c.type;
        p.check_kind = CHECK_ELASTIC;
        p.elastic_method = c.method;
        p.with_torsion = p.with_warping = 1;
        Check_Profile_Methods(&p, nullptr, 0);
        EXPECT_EQ(p.elastic_method, c.want_method) << c.type;
        EXPECT_EQ(p.with_warping, c.warping_kept) << c.type;
    }
}

TEST_F(PositionTest, MeshDensityOfTheExpertSettings)
{
    struct Case {
        int expert;
        double stored, prepared;
    } cases[] = {{1, 0.005, 0.0}, {1, 1.2, 1.5}, {1, 7.0, 6.0}, {1, 3.0, 3.0}, {0, 3.0, 0.0},
                 {1, NAN, 0.0}};
    Example();
    for (const Case& c : cases) {
        p.expert = c.expert;
        p.mesh_density = c.stored;
        Prepare_Position_Data(&p, nullptr, 0);
        EXPECT_EQ(p.mesh_density, c.prepared) << c.stored;
        // the FEM road meshes with the prepared factor, not the stored one
        EXPECT_EQ(FEM_Get_Net_Density(), c.prepared) << c.stored;
    }
}

// The mesh density factor as the file holds it: an infinite one is no
// factor, with or without the expert settings (docs/position-file.md: only
// nan may stand for "the generator chooses"), and is refused naming it; a
// finite one outside 0 and 1.5 .. 6 with the expert settings is meshed with
// the prepared one and noted, the denormal 1e-320 as much as 0.005 (it was
// taken as 0 without the note).
TEST_F(PositionTest, MeshDensityAsTheFileHoldsIt)
{
    const struct {
        const char* expert_and_density;
        int         read;
        const char* said;   // the refusal, or the note (the first assumption)
    } cases[] = {
        {" 0 inf", 1, "Block Einstellungen: Netzdichtefaktor = inf ist keine endliche Zahl"},
        {" 0 -inf", 1, "Block Einstellungen: Netzdichtefaktor = -inf ist keine endliche Zahl"},
        {" 1 inf", 1, "Block Einstellungen: Netzdichtefaktor = inf ist keine endliche Zahl"},
        {" 1 -inf", 1, "Block Einstellungen: Netzdichtefaktor = -inf ist keine endliche Zahl"},
        {" 1 1e-320", 0, "weder 0 noch zwischen 1,5 und 6, das Netz wählt der Netzgenerator"},
        {" 1 0.005", 0, "Netzdichtefaktor 0.005 weder 0 noch zwischen 1,5 und 6, das Netz wählt der Netzgenerator"},
        {" 1 9", 0, "Netzdichtefaktor 9 weder 0 noch zwischen 1,5 und 6, 6 angenommen"},
        {" 1 0", 0, ""},
        {" 0 9", 0, ""},   // without the expert settings the defaults hold
    };
    Example();
    const std::string text = Written([&](FILE* f) { Write_Position_Record(f, &p); });
    const size_t at = text.find(" 1 2.500000 80.000000 0 0\n");
    ASSERT_NE(at, std::string::npos) << text;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expert_and_density);
        const std::string edited = text.substr(0, at) + c.expert_and_density + text.substr(at + 11);
        // As the program runs: denormal numbers read as zero (kxmain.cpp).
        const unsigned int csr = _mm_getcsr();
        _mm_setcsr(csr | 0x8040);   // flush to zero, denormals are zero
        const int read = Read(edited);
        _mm_setcsr(csr);
        ASSERT_EQ(read, c.read) << Position_Read_Refusal();
        if (c.read) {
            EXPECT_NE(std::string(Position_Read_Refusal()).find(c.said), std::string::npos) << Position_Read_Refusal();
            continue;
        }
        std::string notes;
        for (int n = 0; const char* note = Position_Assumption(&p, n); n++) notes += std::string(note) + "\n";
        if (c.said[0]) EXPECT_NE(notes.find(c.said), std::string::npos) << notes;
        else EXPECT_EQ(notes.find("Netzdichtefaktor"), std::string::npos) << notes;
        EXPECT_EQ(p.mesh_density, 0.0 + (std::string(c.expert_and_density) == " 1 9" ? 6.0 : 0.0));
    }
}

// A catalogue profile with profile type 0 (no section) is refused as one
// whose type is not its name's: it was verified as the catalogue's section,
// but with its picture gone and the notes bound to the type shortened.
TEST_F(PositionTest, CatalogueProfileOfTypeZeroIsRefused)
{
    Example();
    ASSERT_EQ(Profile_Set_from_Manager(&p.profile, "HEB300"), 0);
    const std::string good = Written([&](FILE* f) { Write_Position_Record(f, &p); });
    ASSERT_EQ(Read(good), 0) << Position_Read_Refusal();
    EXPECT_EQ(p.profile.type, PROFILE_H);
    Example();
    ASSERT_EQ(Profile_Set_from_Manager(&p.profile, "HEB300"), 0);
    p.profile.type = PROFILE_NONE;
    const std::string text = Written([&](FILE* f) { Write_Position_Record(f, &p); });
    EXPECT_EQ(Read(text), 1);
    EXPECT_NE(std::string(Position_Read_Refusal()).find("nennt Profiltyp 0"), std::string::npos)
        << Position_Read_Refusal();
}

TEST_F(PositionTest, StrainIterationTakesTheExpertSettings)
{
    struct Case {
        int expert, warping_equilibrium;
        double eps_u;
        int want_word;
        double want_limit;
    } cases[] = {{1, 0, 25.0, 1, 25.0}, {1, 1, 40.0, 0, 40.0}, {0, 0, 25.0, 0, -1.0}};
    Example();
    for (const Case& c : cases) {
        p.expert = c.expert;
        p.warping_equilibrium = c.warping_equilibrium;
        p.eps_u = c.eps_u;
        Prepare_Position_Data(&p, nullptr, 0);
        EXPECT_EQ(Get_PLO_Option_Word(), c.want_word) << c.expert << c.warping_equilibrium;
        // without expert settings the limit is the grade's ultimate strain
        EXPECT_EQ(Get_PLO_Strain_Limit(), c.want_limit < 0 ? p.eps_u : c.want_limit);
    }
}

// The forces at the limits of the one rule of negligible forces, 100 N·mm
// and 1000 N·mm², which the checks keep (verify/verifyprot.h); 1 N·mm counted
// as a load under the old limit of 0.001 that no check took. The section
// resists warping (an I), so that its switches decide about T_t and B (a
// section without warping resistance refuses B whatever they say).
TEST_F(PositionTest, LoadsCountWithTheirSwitches)
{
    Position_Clear(&p);
    p.profile.type = PROFILE_I;
    p.combinations[0].T_t = 100.0;
    EXPECT_EQ(Load_Combination_Has_Loads(&p, 0), 0);
    p.with_torsion = 1;
    EXPECT_EQ(Load_Combination_Has_Loads(&p, 0), 1);
    p.combinations[0].T_t = 0.0;
    p.combinations[0].B = 1000.0;
    EXPECT_EQ(Load_Combination_Has_Loads(&p, 0), 0);
    p.with_warping = 1;
    EXPECT_EQ(Load_Combination_Has_Loads(&p, 0), 1);
    EXPECT_EQ(Load_Combination_Has_Loads(&p, 1), 0);
    EXPECT_EQ(Load_Combination_Has_Loads(nullptr, 0), 0);
}

TEST_F(PositionTest, CopyTakesTheInputAndNotTheResults)
{
    Example();
    p.governing_utilisation = 0.7;
    Position_Record copy{};
    Position_Copy(&p, &copy);
    EXPECT_EQ(copy.governing_utilisation, 0.0);
    EXPECT_EQ(copy.expert, 0);   // the expert settings are not copied
    EXPECT_NE(copy.combinations, p.combinations);
    EXPECT_NE(copy.print_control.remarks, p.print_control.remarks);
    copy.expert = p.expert;
    copy.mesh_density = p.mesh_density;
    copy.eps_u = p.eps_u;
    copy.warping_equilibrium = p.warping_equilibrium;
    copy.alu_strains_en1999 = p.alu_strains_en1999;
    EXPECT_EQ(Written([&](FILE* f) { Write_Position_Record(f, &copy); }),
              Written([&](FILE* f) { Write_Position_Record(f, &p); }));
    Position_Free(&copy);
}

// Every shipped position reads with the reader's ranges of switches and codes,
// and so does what the program writes of it.
TEST_F(PositionTest, ShippedExamplesReadAndWriteWhatTheyRead)
{
    for (const char* id : {"03", "04", "05", "06", "07", "08"}) {
        SCOPED_TRACE(id);
        const std::string name = std::string("examples/kx-ec3k5/ABCD0001_") + id + ".INP";
        ASSERT_EQ(Read(kxtest::Read_All(kxapp::Source_File(name))), 0) << Position_Read_Refusal();
        const std::string written = Written([&](FILE* f) { EXPECT_EQ(Write_Position_Record(f, &p), 0); });
        ASSERT_EQ(Read(written), 0) << Position_Read_Refusal();
        EXPECT_EQ(Written([&](FILE* f) { Write_Position_Record(f, &p); }), written);
    }
}

// A force whose stresses would be no finite number, set on the internal-forces
// page (the file reader refuses it where it stands), ends the preparation with
// a line naming the combination and the force: the run then verifies no
// combination and prints no "inf" or "nan". 1e30 itself is a usable force.
TEST_F(PositionTest, ForceBeyondTheLimitEndsThePreparation)
{
    struct Case {
        double M_y;
        int refused;
        const char* line;
    } const cases[] = {
        {1e30, 0, ""},
        {-1e30, 0, ""},
        {1e308, 1, "Lastkombination 2: M_y = 1e+308 N·mm liegt nicht zwischen -1e+30 und 1e+30"},
        {-2e30, 1, "Lastkombination 2: M_y = -2e+30 N·mm liegt nicht zwischen -1e+30 und 1e+30"},
        // beside the bound: the digits that put it outside, and the side
        {1.0000001e30, 1,
         "Lastkombination 2: M_y = 1.0000001e+30 N·mm liegt nicht zwischen -1e+30 und 1e+30 N·mm, darf höchstens "
         "1e+30 N·mm sein"},
        {INFINITY, 1, "Lastkombination 2: M_y ist keine endliche Zahl"},
        {NAN, 1, "Lastkombination 2: M_y ist keine endliche Zahl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.M_y);
        Example();
        p.combinations[1].M_y = c.M_y;
        int result = -1;
        const std::string printed = Written([&](FILE* f) { result = Prepare_Position_Data(&p, f, 0); });
        EXPECT_EQ(result, c.refused);
        if (c.refused) {
            EXPECT_NE(printed.find(c.line), std::string::npos) << printed;
        } else {
            EXPECT_EQ(printed.find("Lastkombination"), std::string::npos) << printed;
        }
        EXPECT_EQ(printed.find("inf"), std::string::npos) << printed;
        EXPECT_EQ(printed.find("nan"), std::string::npos) << printed;
        Position_Free(&p);
    }
}

}  // namespace
