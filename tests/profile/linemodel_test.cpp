// Tests of the line-model builder: sections given by their values (stress
// points at the extreme fibres, zero shear areas, placement), bars as closed
// forms, the cache of the section key (a repeated catalogue request, a change
// of the engine's mode), the parametric names and the c/t widths of the
// built-in shapes.
#include "profile/linemodel.h"

#include "catalogue_fixture.h"
#include "dwqb/dwqb_extents.h"
#include "dwqb/dwqb_model.h"
#include "dwqb/dwqb_tri.h"
#include "profile/linestress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using kxcatalogue::CatalogueTest;
using kxcatalogue::Row_Bytes;

Section_Request Request(int section_type, int name_options = 0)
{
    Section_Request r = {};
    r.words[REQUEST_SECTION_TYPE] = section_type;
    r.words[REQUEST_NAME_OPTIONS] = name_options;
    return r;
}

Section_Check_Data Data(std::initializer_list<float> values)
{
    Section_Check_Data d = {};
    int i = SECTION_DATA_DIMENSIONS;
    for (float v : values) d.words[i++] = v;
    return d;
}

class LineModelBuild : public ::testing::Test {
protected:
    void SetUp() override
    {
        Line_Model_Invalidate();
        Line_Model_Reset();
    }
};

TEST_F(LineModelBuild, ValuesOnlySectionStressesAtItsTwoFibres)
{
    // A = 100 cm², I = 10000 cm⁴, W = 1000 and 500 cm³, given in m units.
    const Section_Request request = Request(SECTION_VALUES_ONLY);
    const Section_Check_Data data = Data({0.01f, 1e-4f, 1e-3f, 5e-4f});
    ASSERT_EQ(Line_Model_Build(&request, "    ", &data, 3, nullptr, nullptr), 0);
    EXPECT_EQ(Line_Model.type, 3);
    EXPECT_EQ(Line_Model.values_only, 1);
    ASSERT_EQ(Line_Model.point_count, 2);
    EXPECT_EQ(Line_Model.line_count, 0);
    Line_Model_Stresses(50, 0, 30, 0, 2000, 0, 0, 0);
    EXPECT_NEAR(Line_Model_Stress.sigma[0], 0.5 + 2, 1e-6);
    EXPECT_NEAR(Line_Model_Stress.sigma[1], 0.5 - 4, 1e-6);
    // No shear area given: no shear stress, and no division by zero.
    EXPECT_EQ(Line_Model_Stress.tau[0], 0);
    EXPECT_EQ(Line_Model_Stress.tau[1], 0);
}

TEST_F(LineModelBuild, SameKeyAgainOnlyChangesTheType)
{
    const Section_Request request = Request(SECTION_VALUES_ONLY);
    const Section_Check_Data data = Data({0.01f, 1e-4f, 1e-3f, 5e-4f});
    ASSERT_EQ(Line_Model_Build(&request, "    ", &data, 3, nullptr, nullptr), 0);
    Line_Model.coef_N[0] = 42;   // a rebuild would clear it
    const double zero[3] = {0, 0, 0};
    ASSERT_EQ(Line_Model_Build_Placed(zero, &request, "    ", &data, 4, nullptr, nullptr), 0);
    EXPECT_EQ(Line_Model.type, 4);
    EXPECT_EQ(Line_Model.coef_N[0], 42);
    Line_Model_Invalidate();
    ASSERT_EQ(Line_Model_Build(&request, "    ", &data, 3, nullptr, nullptr), 0);
    EXPECT_NEAR(Line_Model.coef_N[0], 0.01, 1e-9);
}

TEST_F(LineModelBuild, SolidRoundBarGetsTheFourPointModelOfType5)
{
    const Section_Request request = Request(12);
    const Section_Check_Data data = Data({4.0f, 0.0f});   // d = 4 cm
    ASSERT_EQ(Line_Model_Build(&request, "    ", &data, 1, nullptr, nullptr), 0);
    EXPECT_EQ(Line_Model.type, FORCES_ROUND);
    ASSERT_EQ(Line_Model.point_count, 4);
    const double A = M_PI * 4;
    EXPECT_NEAR(DWQB_Section_Values.A, A, 1e-5);
    EXPECT_NEAR(DWQB_Section_Values.I_y, M_PI * 256 / 64, 1e-4);
    EXPECT_NEAR(DWQB_Section_Values.I_T, M_PI * 256 / 32, 1e-3);
    // Points at the corners of the enclosing square (+-2, +-2).
    EXPECT_NEAR(fabs(Line_Model.point_y[0]), 2, 1e-6);
    EXPECT_NEAR(fabs(Line_Model.point_z[3]), 2, 1e-6);
    // Vy = 3, Vz = -4 act as their resultant 5; tau = 1.5 V / A.
    Line_Model_Stresses(0, 3, -4, 0, 0, 0, 0, 0);
    EXPECT_NEAR(Line_Model_Stress.tau[0], 1.5 * 5 / A, 1e-6);
    // Bending: sigma = M / W with W = pi d^3 / 32.
    Line_Model_Stresses(0, 0, 0, 0, 100, 0, 0, 0);
    EXPECT_NEAR(Line_Model_Stress.max_abs_sigma, 100 / (M_PI * 64 / 32), 1e-4);
}

TEST_F(LineModelBuild, FlatBarStandsOnItsWidth)
{
    // Type 11 with width 10 cm, thickness 1 cm: I_y = t b³/12 about the strong axis.
    const Section_Request request = Request(11);
    const Section_Check_Data data = Data({10.0f, 1.0f});
    ASSERT_EQ(Line_Model_Build(&request, "    ", &data, 2, nullptr, nullptr), 0);
    EXPECT_EQ(Line_Model.type, FORCES_ROUND_PRINCIPAL);
    EXPECT_NEAR(DWQB_Section_Values.A, 10, 1e-5);
    EXPECT_NEAR(DWQB_Section_Values.I_y, 1000.0 / 12, 1e-3);
    EXPECT_NEAR(DWQB_Section_Values.I_z, 10.0 / 12, 1e-4);
}

TEST_F(LineModelBuild, PlacementShiftsThePoints)
{
    const Section_Request request = Request(11);
    const Section_Check_Data data = Data({10.0f, 1.0f});
    const double placement[3] = {5, -2, 0};
    ASSERT_EQ(Line_Model_Build_Placed(placement, &request, "    ", &data, 1, nullptr, nullptr), 0);
    EXPECT_NEAR(Line_Model.point_y[0], 5 + 0.5, 1e-6);
    EXPECT_NEAR(Line_Model.point_z[0], -2 + 5, 1e-6);
    EXPECT_NEAR(DWQB_Section_Values.y_max, 5.5, 1e-6);
    EXPECT_NEAR(DWQB_Section_Values.z_min, -7, 1e-6);
}

TEST_F(LineModelBuild, NothingToBuildAndARepeatedFailure)
{
    EXPECT_EQ(Line_Model_Build(nullptr, "    ", nullptr, 1, nullptr, nullptr), LINE_MODEL_NOTHING);
    // A parametric I of zero dimensions fails in the calculation; the same
    // request again answers 1 at once.
    const Section_Request request = Request(1);
    const Section_Check_Data data = Data({0, 0, 0, 0});
    const int code = Line_Model_Build(&request, "    ", &data, 2, nullptr, nullptr);
    EXPECT_GT(code, 0);
    EXPECT_EQ(Line_Model.type, 0);
    EXPECT_EQ(Line_Model_Build(&request, "    ", &data, 2, nullptr, nullptr), LINE_MODEL_NOTHING);
}

// A parametric type deducts at the roots the corner legs its request gives
// (the words from SECTION_DATA_LEGS: top, bottom), none when it gives none:
// EN 1993-1-1 Table 5.2 measures c between the weld toes, or between the
// plates' faces where no weld is given. The legs are part of the section key:
// the same dimensions with other legs are built anew.
TEST_F(LineModelBuild, ParametricWidthsDeductTheLegsOfTheRequest)
{
    // Welded I (type 1): h 30, b 15, t_w 0.71, t_f 1.07 cm.
    const double h = 30, b = 15, t_w = 0.71, t_f = 1.07;
    struct Case {
        float top, bottom;
    };
    for (const Case& c : {Case{0, 0}, Case{0.5f, 0.3f}, Case{0, 0.7f}}) {
        SCOPED_TRACE(c.top);
        const Section_Request request = Request(1);
        Section_Check_Data data = Data({(float)h, (float)b, (float)t_w, (float)t_f});
        data.words[SECTION_DATA_LEGS] = c.top;
        data.words[SECTION_DATA_LEGS + 1] = c.bottom;
        ASSERT_EQ(Line_Model_Build(&request, "    ", &data, 2, nullptr, nullptr), 0);
        ASSERT_EQ(Line_Model.line_count, 5);
        const double top = ((float)b / 2 - (float)t_w / 2 - c.top) / (float)t_f;
        const double bottom = ((float)b / 2 - (float)t_w / 2 - c.bottom) / (float)t_f;
        EXPECT_NEAR(Line_Model.ct_ratio[0], top, 1e-5);
        EXPECT_NEAR(Line_Model.ct_ratio[1], top, 1e-5);
        const double web = ((float)h - 2 * (float)t_f - c.top - c.bottom) / (float)t_w;
        EXPECT_NEAR(Line_Model.ct_ratio[2], web, 1e-5);
        EXPECT_NEAR(Line_Model.ct_ratio[3], bottom, 1e-5);
        EXPECT_NEAR(Line_Model.ct_ratio[4], bottom, 1e-5);
    }
    // The welded box of two webs with overhangs (type 8, d1 .. d8): width 40,
    // flanges 2, webs 5 in from the edges, 1 thick (d7 = 2 t_w), height 60.
    // Without legs each web is the clear height between the flanges,
    // (60 - 2 - 2)/1 = 56 (once 2 min(d2, d6, t_w) shorter, 54).
    const Section_Request request = Request(8);
    const Section_Check_Data data = Data({40, 2, 5, 0, 40, 2, 2, 60});
    ASSERT_EQ(Line_Model_Build(&request, "    ", &data, 2, nullptr, nullptr), 0);
    ASSERT_EQ(Line_Model.line_count, 10);
    EXPECT_NEAR(Line_Model.ct_ratio[2], 56, 1e-5);
    EXPECT_NEAR(Line_Model.ct_ratio[7], 56, 1e-5);
}

TEST(ParametricSectionDims, NamesAndValues)
{
    const float in[8] = {30, 10, 1, 1.5, 5, 6, 7, 8};
    struct Case {
        int type;
        const char* name;
        int count;
    };
    const Case cases[] = {{1, "I-Querschnitt  ", 4}, {14, "I-Querschnitt  ", 4}, {2, "T-Querschnitt  ", 4},
                          {3, "U-Querschnitt  ", 4}, {4, "M-Querschnitt  ", 4},  {5, "L-Querschnitt  ", 4},
                          {7, "R-Querschnitt  ", 4}, {6, "Z-Querschnitt  ", 4},  {8, "Q31", 8},
                          {9, "Q23", 8},             {10, "Q24", 8},             {13, "Q22", 6},
                          {11, "", 4},               {99, "", 4}};
    for (const Case& c : cases) {
        float out[8] = {};
        char name[16];
        EXPECT_EQ(Parametric_Section_Dims(c.type, out, in, name), c.count) << c.type;
        EXPECT_STREQ(name, c.name) << c.type;
    }
    float out[8] = {};
    char name[16];
    Parametric_Section_Dims(6, out, in, name);
    EXPECT_FLOAT_EQ(out[1], 2 * 10 - 1);   // the Z's width over both flanges
    EXPECT_FLOAT_EQ(out[3], 1.5);
}

}  // namespace

namespace {

// HE 280 A: h = 27, b = 28, t_w = 1.05, t_f = 1.8, r = 2.4 cm, and its catalogue
// section values (area, centroid from the reference corner, I_1, I_2, moduli).
class LineModelCatalogue : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        Write_Table(Row_Bytes("HE280A",
                              {{0, 27}, {1, 28}, {2, 1.05f}, {3, 1.8f}, {4, 97.26f}, {6, 13.5f},
                               {7, 14}, {13, 13670}, {14, 1013}, {15, 1013}, {18, 4763},
                               {19, 340.2f}, {20, 340.2f}, {25, 2.4f}},
                              "   D"));
        Line_Model_Invalidate();
        Line_Model_Reset();
        outline = DWQB_Model.outline_switch;
    }
    void TearDown() override
    {
        DWQB_Model.outline_switch = outline;
        CatalogueTest::TearDown();
    }
    int Build(const char* name, int type = 2)
    {
        const Section_Request request = Request(SECTION_CATALOGUE, 1);
        const Section_Check_Data data = {};
        const int code = Line_Model_Build(&request, name, &data, type, nullptr, nullptr);
        EXPECT_EQ(code, 0);
        return code;
    }
    int outline = 0;
};

TEST_F(LineModelCatalogue, RolledISectionHasTheWidthsOfTable52)
{
    Build("    HE280A");
    ASSERT_EQ(Line_Model.line_count, 5);
    // EN 1993-1-1 Table 5.2: web c = h - 2 t_f - 2 r, flange c = (b - t_w - 2 r) / 2.
    const double web = (27 - 2 * 1.8 - 2 * 2.4) / 1.05, flange = (28 - 1.05 - 2 * 2.4) / 2 / 1.8;
    const int plates[5] = {PLATE_OUTSTAND_FREE_START, PLATE_OUTSTAND_FREE_START, PLATE_INTERNAL,
                           PLATE_OUTSTAND_FREE_START, PLATE_OUTSTAND_FREE_START};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Line_Model.plate_type[i], plates[i]) << i;
        EXPECT_NEAR(Line_Model.ct_ratio[i], i == 2 ? web : flange, 1e-5) << i;
        EXPECT_EQ(Line_Model.plate_start_point[i], 33 * i);
        EXPECT_EQ(Line_Model.plate_end_point[i], 33 * i + 30);
    }
    // The catalogue's values are kept by the calculation.
    EXPECT_NEAR(DWQB_Section_Values.A, 97.26, 1e-4);
    EXPECT_NEAR(DWQB_Section_Values.I_1, 13670, 1e-2);
    EXPECT_NEAR(DWQB_Section_Values.y_s, 0, 1e-6);
    EXPECT_NEAR(DWQB_Section_Values.z_s, 0, 1e-6);
    // Centred on the middle of its extents.
    double y_min, z_min, y_max, z_max;
    DWQB_Section_Extents(&y_min, &z_min, &y_max, &z_max);
    EXPECT_NEAR(y_max, 14, 1e-4);
    EXPECT_NEAR(z_max, 13.5, 1e-4);
}

TEST_F(LineModelCatalogue, MinusPrefixTurnsTheSectionAQuarterTurn)
{
    Build("-   HE280A");
    EXPECT_EQ(Line_Model.type, 2);
    EXPECT_EQ(Line_Model.point_count, 5 * LINE_MODEL_LINE_POINTS);
    double y_min, z_min, y_max, z_max;
    DWQB_Section_Extents(&y_min, &z_min, &y_max, &z_max);
    EXPECT_NEAR(y_max - y_min, 27, 1e-4);
    EXPECT_NEAR(z_max - z_min, 28, 1e-4);
    EXPECT_NEAR(y_max + y_min, 0, 1e-4);
}

// The second request for the same profile neither searches the catalogue
// (its row is gone meanwhile) nor rebuilds (the tables keep a mark); only the
// transformation type changes.
TEST_F(LineModelCatalogue, RepeatedRequestReturnsTheKeptModel)
{
    ASSERT_EQ(Build("    HE280A"), 0);
    const double A = DWQB_Section_Values.A;
    Line_Model.coef_N[0] = 42;
    ASSERT_EQ(remove((data + "/PROFIL").c_str()), 0);
    Profile_Values_Clear_Cache();
    EXPECT_EQ(Build("    HE280A", 1), 0);
    EXPECT_EQ(Line_Model.type, 1);
    EXPECT_EQ(Line_Model.coef_N[0], 42);
    EXPECT_EQ(DWQB_Section_Values.A, A);
    // Forgotten, the same request must search again, and finds nothing.
    Line_Model_Invalidate();
    const Section_Request request = Request(SECTION_CATALOGUE, 1);
    const Section_Check_Data data = {};
    EXPECT_GT(Line_Model_Build(&request, "    HE280A", &data, 2, nullptr, nullptr), 0);
    EXPECT_EQ(Line_Model.type, 0);
}

// A model built in plain mode is not handed out once the outline switch is
// on: the same request then computes the section again, in outline mode, so
// that the outline triangulation finds the plates' outlines.
TEST_F(LineModelCatalogue, ModelOfPlainModeIsRebuiltInOutlineMode)
{
    DWQB_Model.outline_switch = 0;
    ASSERT_EQ(Build("    HE280A"), 0);
    EXPECT_EQ(DWQB_Model.outline_mode, 0);
    EXPECT_EQ(DWQB_Outline_Triangulation(0, 0, 0, 0, 0, 0, 0, 0, nullptr), nullptr);
    DWQB_Model.outline_switch = 1;
    ASSERT_EQ(Build("    HE280A"), 0);
    EXPECT_EQ(DWQB_Model.outline_mode, 1);
    EXPECT_EQ(Line_Model.point_count, 5 * LINE_MODEL_LINE_POINTS);
    DWQB_Triangulation* tri = DWQB_Outline_Triangulation(0, 0, 0, 0, 0, 0, 0, 0, nullptr);
    ASSERT_NE(tri, nullptr);
    EXPECT_GT(tri->node_count, 0);
    DWQB_Free_Triangulation(tri);
    // In the same mode the model is kept.
    Line_Model.coef_N[0] = 42;
    ASSERT_EQ(Build("    HE280A"), 0);
    EXPECT_EQ(Line_Model.coef_N[0], 42);
}

TEST_F(LineModelCatalogue, UnknownNameIsReportedInTheLog)
{
    FILE* log = tmpfile();
    const Section_Request request = Request(SECTION_CATALOGUE, 1);
    const Section_Check_Data data = {};
    EXPECT_GT(Line_Model_Build(&request, "    HE999X", &data, 2, nullptr, log), 0);
    EXPECT_EQ(kxtest::Contents(log), " Profil nicht bekannt.\n");
    fclose(log);
}

}  // namespace
