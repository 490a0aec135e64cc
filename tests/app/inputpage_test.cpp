// The cross-section page: the transfers of the method settings between the
// position record and the page, the refresh rules between the two checks,
// the rebuild of the section's FEM model, the sketch box, and the page
// driven by clicks on the headless screen.
#include "inputpage_fixture.h"

#include "lib/draw_helpers.h"
#include "platform/qub_font.h"

#include "app/loadcomb.h"
#include "app/position.h"
#include "app/profpage.h"
#include "app/services.h"
#include "app/verirun.h"
#include "nad/nadfile.h"
#include "nad/nadsel.h"
#include "nad/nadset.h"
#include "nad/nadsheet.h"
#include "profile/profgeom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using kxapp::InputPageTest;

// ---------------------------------------------------------------------------
// Given section values: the record keeps mm units whatever the transfers
// ---------------------------------------------------------------------------

// IPE 300 after EN 10365: A = 53.8 cm², I_y = 8356 cm⁴, I_z = 603.8 cm⁴,
// I_T = 20.12 cm⁴; A_vz = 25.7 cm²; A_vy = 2 b t_f = 2 · 150 · 10.7 mm²;
// W_T = I_T / t_max = 20.12e4 / 10.7 mm³ (thin-walled open section).
struct Given_Values {
    double A, A_vy, A_vz, W_T, I_y, I_z;   // mm², mm³, mm⁴
};
const Given_Values IPE300 = {5380.0, 3210.0, 2570.0, 20.12e4 / 10.7, 8356.0e4, 603.8e4};

void Store(Position_Record* p, const Given_Values& v)
{
    p->given_A = v.A, p->given_A_vy = v.A_vy, p->given_A_vz = v.A_vz;
    p->given_W_T = v.W_T, p->given_I_y = v.I_y, p->given_I_z = v.I_z;
}

void Expect_Stored(const Position_Record* p, const Given_Values& v)
{
    EXPECT_EQ(p->given_A, v.A);
    EXPECT_EQ(p->given_A_vy, v.A_vy);
    EXPECT_EQ(p->given_A_vz, v.A_vz);
    EXPECT_EQ(p->given_W_T, v.W_T);
    EXPECT_EQ(p->given_I_y, v.I_y);
    EXPECT_EQ(p->given_I_z, v.I_z);
}

// Transfers in order: P record to page, D page to record, R refresh.
void Run_Transfers(Position_Record* p, const char* steps)
{
    for (const char* c = steps; *c; c++) {
        if (*c == 'P') Position_to_Dialog_Units(p);
        if (*c == 'D') Dialog_to_Position_Units(p);
        if (*c == 'R') Refresh_Input_Page(p);
    }
}

TEST_F(InputPageTest, NoSequenceOfTransfersScalesAStoredSectionValue)
{
    // Unpaired transfers are where a value divided or multiplied in place
    // went wrong: twice to the record (x 100, x 10 000 for I), twice to the
    // page, a refresh (which multiplies) before a transfer to the record.
    const char* sequences[] = {"D", "P", "DD", "PP", "PD", "PDD", "PPD", "R", "RR", "PR", "PRD", "RD", "DRP", "PRRD"};
    for (const char* steps : sequences) {
        SCOPED_TRACE(steps);
        Reset_Input_Page_State();
        Position_Set_Defaults(position);
        Store(position, IPE300);
        const int kind = position->check_kind, output = position->output_selection;
        const int contour = position->contour_selection, table = position->table_selection;
        Run_Transfers(position, steps);
        Expect_Stored(position, IPE300);
        // Nor does any sequence lose the checks and the selection words.
        EXPECT_EQ(position->check_kind, kind);
        EXPECT_EQ(position->output_selection, output);
        EXPECT_EQ(position->contour_selection, contour);
        EXPECT_EQ(position->table_selection, table);
    }
}

TEST_F(InputPageTest, PageShowsGivenValuesInCmAndTypedValueReachesTheRecordInMm)
{
    Store(position, IPE300);
    Position_to_Dialog_Units(position);
    // 1 cm² = 100 mm², 1 cm³ = 1000 mm³, 1 cm⁴ = 10 000 mm⁴.
    const double page_cm[GIVEN_VALUE_COUNT] = {53.8, 32.1, 25.7, 20.12 / 1.07, 8356.0, 603.8};
    for (int i = 0; i < GIVEN_VALUE_COUNT; i++) EXPECT_DOUBLE_EQ(*Given_Section_Value_Field(i), page_cm[i]) << i;
    EXPECT_EQ(Given_Section_Value_Field(GIVEN_VALUE_COUNT), nullptr);
    EXPECT_EQ(Given_Section_Value_Field(-1), nullptr);

    // The user types the HE 200 A's A = 53.8 cm² ... I_y = 3692 cm⁴ (EN 10365).
    *Given_Section_Value_Field(0) = 53.83;
    *Given_Section_Value_Field(4) = 3692.0;
    Run_Transfers(position, "DRDPDR");
    Given_Values typed = IPE300;
    typed.A = 5383.0;
    typed.I_y = 3692.0e4;
    EXPECT_DOUBLE_EQ(position->given_A, typed.A);
    EXPECT_DOUBLE_EQ(position->given_I_y, typed.I_y);
    typed.A = position->given_A;
    typed.I_y = position->given_I_y;
    Run_Transfers(position, "DDPPR");
    Expect_Stored(position, typed);
}

// ---------------------------------------------------------------------------
// Transfers of the switches and the checks
// ---------------------------------------------------------------------------

TEST_F(InputPageTest, SelectionWordsAndCheckKindGoRoundUnchanged)
{
    struct Case {
        int check_kind, output, contour, table;
        int elastic_box, plastic_box;
    };
    const Case cases[] = {
        {CHECK_ELASTIC, 0x1F0, 0x000, 0x150, 1, 0},
        {CHECK_PLASTIC, 0x010, 0x100, 0x080, 0, 1},
        {CHECK_BOTH, 0x0C0, 0x1D0, 0x020, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.check_kind);
        position->check_kind = c.check_kind;
        position->output_selection = c.output;
        position->contour_selection = c.contour;
        position->table_selection = c.table;
        Position_to_Dialog_Units(position);
        const Input_Page_State* st = Input_Page_State_Now();
        EXPECT_EQ(st->elastic_box, c.elastic_box);
        EXPECT_EQ(st->plastic_box, c.plastic_box);
        // 0x20 is the switch no control shows; it goes round all the same.
        EXPECT_EQ(st->row_switch[1], (c.output & 0x20) != 0);
        position->check_kind = -1;
        position->output_selection = position->contour_selection = position->table_selection = 0;
        Dialog_to_Position_Units(position);
        EXPECT_EQ(position->check_kind, c.check_kind);
        EXPECT_EQ(position->output_selection, c.output);
        EXPECT_EQ(position->contour_selection, c.contour);
        EXPECT_EQ(position->table_selection, c.table);
    }
}

TEST_F(InputPageTest, RefreshKeepsOneCheckAndAluminiumHasNoPlasticCheck)
{
    struct Case {
        const char* what;
        int material_kind;
        int before_elastic, before_plastic;   // boxes at the refresh before
        int elastic, plastic;                 // the boxes as the user left them
        int expect_elastic, expect_plastic, expect_kind;
    };
    const Case cases[] = {
        {"elastic unticked, plastic off", MATERIAL_KIND_STEEL, 1, 0, 0, 0, 0, 1, CHECK_PLASTIC},
        {"plastic unticked, elastic off", MATERIAL_KIND_STEEL, 0, 1, 0, 0, 1, 0, CHECK_ELASTIC},
        {"both ticked", MATERIAL_KIND_STEEL, 1, 0, 1, 1, 1, 1, CHECK_BOTH},
        {"aluminium with the plastic check", MATERIAL_KIND_ALUMINIUM, 1, 1, 1, 1, 1, 0, CHECK_ELASTIC},
        {"aluminium with the plastic check alone", MATERIAL_KIND_ALUMINIUM, 0, 1, 0, 1, 1, 0, CHECK_ELASTIC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Input_Page_State();
        Position_Set_Defaults(position);
        Position_to_Dialog_Units(position);
        Input_Page_State* st = Input_Page_State_Now();
        st->elastic_box = c.before_elastic;
        st->plastic_box = c.before_plastic;
        Refresh_Input_Page(position);
        position->material_kind = c.material_kind;
        st->elastic_box = c.elastic;
        st->plastic_box = c.plastic;
        Refresh_Input_Page(position);
        EXPECT_EQ(st->elastic_box, c.expect_elastic);
        EXPECT_EQ(st->plastic_box, c.expect_plastic);
        EXPECT_EQ(position->check_kind, c.expect_kind);
    }
}

TEST_F(InputPageTest, AluminiumLeavesTheThinWalledMethodForTheFiniteElements)
{
    position->elastic_method = ELASTIC_THIN_WALLED;
    position->material_kind = MATERIAL_KIND_ALUMINIUM;
    Refresh_Input_Page(position);
    EXPECT_EQ(position->elastic_method, ELASTIC_FEM);
    EXPECT_EQ(position->with_ct, 0);
}

// ---------------------------------------------------------------------------
// The section's FEM model
// ---------------------------------------------------------------------------

// A position file may carry an alloy with a plastic check (written by the
// batch run, or edited by hand), which the page never offers. The run's
// preparation and the page's refresh take the same road for it: the elastic
// check on the FE net, for each plastic method and with or without the
// elastic check asked for, so that the window shows what -refresh verifies.
// HE 280 A takes every plastic method as steel.
TEST_F(InputPageTest, AluminiumWithAPlasticCheckFromAFileTakesTheWindowsRoad)
{
    for (int kind : {CHECK_PLASTIC, CHECK_BOTH}) {
        for (int method : {PLASTIC_PARTIAL_FORCES, PLASTIC_EC3_6_2, PLASTIC_STRAIN_ITERATION}) {
            SCOPED_TRACE(testing::Message() << "check kind " << kind << ", plastic method " << method);
            Position_Record run = {};
            for (Position_Record* p : {&run, position}) {
                Position_Set_Defaults(p);
                ASSERT_EQ(p->profile.type, PROFILE_H);
                p->material_kind = MATERIAL_KIND_ALUMINIUM;
                p->check_kind = kind;
                p->elastic_method = ELASTIC_THIN_WALLED;
                p->plastic_method = method;
            }
            Prepare_Position_Data(&run, nullptr, 0);   // the batch run's road (Run_Verification)
            Reset_Input_Page_State();
            Refresh_Input_Page(position);              // the window's road
            EXPECT_EQ(run.check_kind, CHECK_ELASTIC);
            EXPECT_EQ(run.elastic_method, ELASTIC_FEM);
            EXPECT_EQ(position->check_kind, run.check_kind);
            EXPECT_EQ(position->elastic_method, run.elastic_method);
            EXPECT_EQ(Input_Page_State_Now()->plastic_box, 0);
            Position_Free(&run);
        }
    }
}

TEST_F(InputPageTest, FemModelIsBuiltAgainOnlyForANewMethodOrAMovedMeshFactor)
{
    struct Step {
        int elastic_method;
        double mesh;
        int builds;   // builds so far
    };
    // The mesh factor counts as moved beyond 0.001; the thin-walled method
    // needs no model, and choosing the finite elements anew builds it.
    const Step steps[] = {
        {ELASTIC_FEM, 2.0, 1}, {ELASTIC_FEM, 2.0005, 1}, {ELASTIC_FEM, 2.0, 1},  {ELASTIC_FEM, 2.5, 2},
        {ELASTIC_FEM, 2.5, 2}, {ELASTIC_THIN_WALLED, 2.5, 2}, {ELASTIC_FEM, 2.5, 3},
    };
    position->expert = 1;   // the mesh factor is the expert's setting
    position->check_kind = CHECK_ELASTIC;
    Position_to_Dialog_Units(position);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.mesh);
        position->elastic_method = s.elastic_method;
        position->mesh_density = s.mesh;
        Refresh_Input_Page(position);
        EXPECT_EQ(Input_Page_State_Now()->fem_build_count, s.builds);
    }
}

// ---------------------------------------------------------------------------
// Sketch box
// ---------------------------------------------------------------------------

TEST_F(InputPageTest, SketchScaleFitsTheProfileIntoTheRoomOfTheRightHalf)
{
    // A room of 400 x 300 pixels less the margin of 15 on each side leaves
    // 370 x 270; the scale is the smaller of room / extent (closed form).
    struct Case {
        const char* what;
        int type;
        double h, t_w, b_fo, b_fu;
        double scale;            // pixels per mm
        int box_w, box_h;
    };
    const Case cases[] = {
        // the flat bar's box holds its axis cross on both sides of the
        // centroid: the y arrow a fifth of h, 0.2 * 100 * 2.7 = 54 pixels,
        // its head's tip 54 / 9 = 6 beyond, its label 8 past the tip:
        // 2 * (54 + 6 + 8) = 136
        {"flat bar 100 x 10", PROFILE_FLAT, 100, 10, 0, 0, 270.0 / 100, 136, 270},
        {"round bar d 54", PROFILE_ROUND, 54, 0, 0, 0, 270.0 / 54, 270, 270},
        {"angle 120 x 80", PROFILE_ANGLE, 120, 10, 80, 0, 270.0 / 120, 180, 270},
        {"I with unequal flanges", PROFILE_I, 300, 8, 150, 370, 270.0 / 300, 333, 270},
        {"no profile", PROFILE_NONE, 300, 8, 150, 150, 0, 100, 0},
        {"extents below 1 mm", PROFILE_I, 0.5, 0.2, 0.5, 0.5, 0, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profile_Record p{};
        p.kind = PROFILE_PARAMETRIC;
        p.type = c.type;
        p.h = c.h, p.t_w = c.t_w, p.b_fo = c.b_fo, p.b_fu = c.b_fu;
        Compute_Sketch_Scale(15, 400, 300, &p);
        const Input_Page_State* st = Input_Page_State_Now();
        EXPECT_NEAR(st->sketch_scale, c.scale, 1e-12);
        EXPECT_EQ(st->sketch_width, c.box_w);
        EXPECT_EQ(st->sketch_height, c.box_h);
    }
}

TEST_F(InputPageTest, ChannelSketchMakesRoomForTheShearCentreBehindTheWeb)
{
    Profile_Record p{};
    p.kind = PROFILE_PARAMETRIC;
    p.type = PROFILE_U;
    p.h = 200, p.b_fo = 75, p.t_fo = 11.5, p.t_w = 8.5;
    ASSERT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0);
    // The shear centre of a channel lies behind its web (y_M + y_s > 0, y to
    // the left): the sketch is as wide as flange and that distance.
    const double behind = p.y_M + p.y_s;
    ASSERT_GT(behind, 1.0);
    Compute_Sketch_Scale(15, 400, 300, &p);
    EXPECT_NEAR(Input_Page_State_Now()->sketch_scale, fmin(370.0 / (75 + behind), 270.0 / 200), 1e-12);
}

TEST_F(InputPageTest, ThinWalledImportedSectionIsDrawnAtNineTenthsOfTheScale)
{
    Import_Node nodes[3] = {{1, 0, 0, 0, 0}, {2, -100, 0, 0, 0}, {3, -100, 200, 0, 0}};
    Profile_Record p{};
    p.kind = PROFILE_IMPORTED;
    p.node_count = 3;
    p.nodes = nodes;
    for (int import_kind : {0, 1}) {
        p.import_kind = import_kind;
        Compute_Sketch_Scale(15, 400, 300, &p);
        // extents 100 x 200 mm: min(370 / 100, 270 / 200) = 1.35
        EXPECT_NEAR(Input_Page_State_Now()->sketch_scale, import_kind == 1 ? 1.35 : 0.9 * 1.35, 1e-12);
        EXPECT_EQ(Input_Page_State_Now()->sketch_height, 270);
    }
    p.nodes = nullptr;   // the nodes are the test's
}

// ---------------------------------------------------------------------------
// The page on the headless screen
// ---------------------------------------------------------------------------

TEST_F(InputPageTest, StressPlaneWithoutStrainIterationHidesTheOutputBlock)
{
    struct Case {
        int check_kind, elastic_method, plastic_method;
        bool shown;
    };
    const Case cases[] = {
        {CHECK_ELASTIC, ELASTIC_STRESS_PLANE, PLASTIC_STRAIN_ITERATION, false},
        {CHECK_BOTH, ELASTIC_STRESS_PLANE, PLASTIC_EC3_6_2, false},
        {CHECK_BOTH, ELASTIC_STRESS_PLANE, PLASTIC_STRAIN_ITERATION, true},
        {CHECK_ELASTIC, ELASTIC_THIN_WALLED, PLASTIC_EC3_6_2, true},
        {CHECK_ELASTIC, ELASTIC_FEM, PLASTIC_EC3_6_2, true},
        {CHECK_PLASTIC, ELASTIC_FEM, PLASTIC_PARTIAL_FORCES, false},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.check_kind * 100 + c.elastic_method * 10 + c.plastic_method);
        position->check_kind = c.check_kind;
        position->elastic_method = c.elastic_method;
        position->plastic_method = c.plastic_method;
        Position_to_Dialog_Units(position);
        Draw();
        EXPECT_EQ(Has_Text("Ausgabe der Ergebnisse als"), c.shown);
    }
}

TEST_F(InputPageTest, AluminiumDisablesThePlasticCheckAndTheThinWalledMethod)
{
    Open();
    const Input_Page_State* st = Input_Page_State_Now();
    for (int kind : {MATERIAL_KIND_STEEL, MATERIAL_KIND_ALUMINIUM}) {
        position->material_kind = kind;
        Refresh_Input_Page(position);
        Draw();
        const bool steel = kind == MATERIAL_KIND_STEEL;
        EXPECT_EQ(Enabled(Item_On(SVA_CHECK_BOX, &st->plastic_box)), steel);
        EXPECT_EQ(Enabled(Item(SVA_RADIO_BUTTON, "dünnwandiger Querschnitt")), steel);
        EXPECT_EQ(Enabled(Item_On(SVA_CHECK_BOX, &position->with_ct)), steel);
        EXPECT_TRUE(Enabled(Item(SVA_RADIO_BUTTON, "Finite-Elemente-Methode (FEM)")));
    }
}

TEST_F(InputPageTest, DrawingThePageKeepsAPaletteTheListDoesNotOffer)
{
    // The list offers the palettes 0 and 1; the position file may hold 2.
    position->check_kind = CHECK_ELASTIC;
    position->elastic_method = ELASTIC_THIN_WALLED;   // the output block is shown
    Position_to_Dialog_Units(position);
    Open();
    ASSERT_TRUE(Has_Text("Farbpalette f. d. Konturenplot"));
    for (int palette : {0, 1, 2}) {
        position->palette = palette;
        Draw();
        Draw();
        EXPECT_EQ(position->palette, palette);
    }
    Close();
    position->palette = 2;
    Act([&] {
        // the list of the two palettes: entries "1" and "2"
        const SVA_Item* list = nullptr;
        for (const SVA_Item* item = SVA_Area_Record(area)->first_item; item; item = item->next)
            if (item->type == SVA_CHOICE_LIST && item->extra == 2 && strcmp(item->entries[1].text, "2") == 0)
                list = item;
        return Choose(list, "2");
    });
    EXPECT_EQ(position->palette, 1);
}

TEST_F(InputPageTest, ExportAndImportButtonsRunAfterTheClickAsTheMainLoopRunsThem)
{
    // The buttons' texts stand right of their pictures; a click on the text
    // is a click on the button.
    const auto button = [&](const char* text) {
        const SVA_Item* label = Item(SVA_TEXT, text);
        EXPECT_NE(label, nullptr) << text;
        return label ? Click_At(label->x0 + 10, label->y0 - 3) : std::string();
    };
    Refresh_Input_Page(position);
    position->given_A = 5380.0;   // IPE 300, EN 10365: A = 53.8 cm²
    ASSERT_NE(Export_File_Path(), nullptr);
    const std::string exported = Export_File_Path();
    Act([&] { return button("Daten exportieren"); });
    const std::string text = kxtest::Read_All(exported, "<none>");
    ASSERT_NE(text, "<none>");
    EXPECT_NE(text.find("5380.0"), std::string::npos);

    // The import gives back the exported input over a changed one.
    position->given_A = 1.0;
    Position_to_Dialog_Units(position);
    Act([&] { return button("Daten importieren"); });
    EXPECT_EQ(position->given_A, 5380.0);
}

// The box of the page's profile sketch in the area's display list, or null.
const SVA_Item* Sketch_Box(const Scrollable_View_Area* a)
{
    const SVA_Item* box = nullptr;
    for (const SVA_Item* item = a->first_item; item; item = item->next)
        if (item->type == SVA_DRAW_FUNCTION && item->draw_function == Draw_Profile_Sketch) box = item;
    return box;
}

// The grey divider between the page's columns: the vertical line nearest
// left of the sketch's box along its rows (screen x), or -1.
int Divider_Left_Of(const Scrollable_View_Area* a, const SVA_Item* box)
{
    int divider = -1;
    for (const SVA_Item* item = a->first_item; item; item = item->next)
        if (item->type == SVA_LINE && item->x0 == item->x1 && item->x0 < box->x0 &&
            std::min(item->y0, item->y1) <= box->y0 && std::max(item->y0, item->y1) >= box->y1)
            divider = std::max(divider, a->view_x0 + item->x0);
    return divider;
}

// A parametric profile of the type and plates, checked.
void Put_Parametric(Profile_Record& p, int type, double h, double t_w, double b_fo, double t_fo, double b_fu,
                    double t_fu)
{
    p.kind = PROFILE_PARAMETRIC;
    p.type = type;
    p.h = h, p.t_w = t_w, p.b_fo = b_fo, p.t_fo = t_fo, p.b_fu = b_fu, p.t_fu = t_fu;
    ASSERT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0);
}

TEST_F(InputPageTest, SketchOfEveryKindOfTypeStandsInItsBox)
{
    // The picture is anchored by type (corner of a flat bar, heel of an
    // angle, back of a channel's web, middle of the top edge otherwise): with
    // the scale that fits the extent into the box, the filled section must
    // lie inside the box and reach across it in its fitting direction.
    struct Case {
        const char* what;
        int type;
        double h, t_w, b_fo, t_fo, b_fu, t_fu;
        bool centred;   // symmetric about its vertical axis
        int margin;     // pixels the picture keeps from its box on each side
    };
    const Case cases[] = {
        {"flat bar 100 x 10", PROFILE_FLAT, 100, 10, 0, 0, 0, 0, true, 0},
        {"round bar d 60", PROFILE_ROUND, 60, 0, 0, 0, 0, 0, true, 0},
        {"angle 120 x 80 x 10", PROFILE_ANGLE, 120, 10, 80, 10, 0, 0, false, 0},
        {"I 300 x 150", PROFILE_I, 300, 7, 150, 11, 150, 11, true, 0},
        {"channel 200 x 75", PROFILE_U, 200, 8.5, 75, 11.5, 0, 0, false, 0},
        {"tube 168.3 x 8", PROFILE_TUBE, 168.3, 8, 0, 0, 0, 0, true, 0},
        {"tee 100 x 100", PROFILE_T, 100, 11, 100, 11, 0, 0, true, 0},
        // these two fit themselves into a box of their shape
        {"box girder 300 x 200", PROFILE_BOX, 300, 10, 200, 15, 200, 15, true, 10},
        {"trapezoid 150 high", PROFILE_TRAPEZOID, 150, 8, 100, 10, 200, 0, true, 10},
    };
    const uint32_t fill = 0xD5D5FF;   // RGB 213, 213, 255
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profile_Clear(&position->profile);
        Put_Parametric(position->profile, c.type, c.h, c.t_w, c.b_fo, c.t_fo, c.b_fu, c.t_fu);
        Open();
        const Scrollable_View_Area* a = SVA_Area_Record(area);
        const SVA_Item* box = Sketch_Box(a);
        ASSERT_NE(box, nullptr);
        int x0 = NPIXEL_X, y0 = NPIXEL_Y, x1 = -1, y1 = -1;
        const uint32_t* pixels = QUBGfx_Pixels();
        for (int y = 0; y < NPIXEL_Y; y++)
            for (int x = NPIXEL_X / 2; x < NPIXEL_X - 20; x++)
                if ((pixels[(size_t)y * NPIXEL_X + x] & 0xFFFFFF) == fill) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        ASSERT_GE(x1, 0) << "no section drawn";
        const int bx0 = a->view_x0 + box->x0, by0 = a->view_y0 + box->y0;
        const int bx1 = a->view_x0 + box->x1, by1 = a->view_y0 + box->y1;
        EXPECT_GE(x0, bx0 - 1);
        EXPECT_LE(x1, bx1 + 1);
        EXPECT_GE(y0, by0 - 1);
        EXPECT_LE(y1, by1 + 1);
        // the fitting extent fills the box within the outline's pixels
        const int slack = 2 * c.margin + 3;
        EXPECT_TRUE(y1 - y0 >= by1 - by0 - slack || x1 - x0 >= bx1 - bx0 - slack);
        if (c.centred) {
            EXPECT_LE(std::abs((x0 + x1) - (bx0 + bx1)), 3);
        }
        Close();
    }
}

// What the page drew of its sketch, read from the headless screen: the green
// of the axes (arrows, their labels, S, M and its dot) as connected pieces.
struct Sketch_Drawing {
    struct Piece {
        int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1, count = 0;
    };
    std::vector<Piece> pieces;   // 8-connected pieces of the axes' green
};

Sketch_Drawing Axes_Pieces(const uint32_t* pixels, int width, int height, uint32_t green)
{
    Sketch_Drawing d;
    std::vector<char> seen((size_t)width * height, 0);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++) {
            const size_t at = (size_t)y * width + x;
            if (seen[at] || (pixels[at] & 0xFFFFFF) != green) continue;
            Sketch_Drawing::Piece piece;
            std::vector<std::pair<int, int>> stack = {{x, y}};
            seen[at] = 1;
            while (!stack.empty()) {
                const auto [px, py] = stack.back();
                stack.pop_back();
                piece.x0 = std::min(piece.x0, px), piece.x1 = std::max(piece.x1, px);
                piece.y0 = std::min(piece.y0, py), piece.y1 = std::max(piece.y1, py);
                piece.count++;
                for (int dy = -1; dy <= 1; dy++)
                    for (int dx = -1; dx <= 1; dx++) {
                        const int qx = px + dx, qy = py + dy;
                        if (qx < 0 || qy < 0 || qx >= width || qy >= height) continue;
                        const size_t q = (size_t)qy * width + qx;
                        if (seen[q] || (pixels[q] & 0xFFFFFF) != green) continue;
                        seen[q] = 1;
                        stack.push_back({qx, qy});
                    }
            }
            d.pieces.push_back(piece);
        }
    return d;
}

// Every arrow and letter of the sketch's axis cross stands inside the
// sketch's panel (the box the page gives its picture, right of the grey
// divider between the page's columns and below the method labels), and
// every letter (y, z, S, M) stands clear of the section's outline: no black
// pixel within a pixel of the letter's box (a letter may stand within a
// solid section, as S of a round bar).
// For every family of types, parametric and from the catalogue. Before, a
// trapezoid's M stood above the panel over the method labels, an angle's y
// arrow crossed the divider, a box's y sat on its left web and an I's S on
// the edge of its web.
TEST_F(InputPageTest, SketchAxesStandInTheirPanelTheirLettersClearOfTheSection)
{
    struct Case {
        const char* what;
        const char* catalogue;   // or null: the parametric dimensions
        int type;
        double h, t_w, b_fo, t_fo, b_fu, t_fu;
    };
    const Case cases[] = {
        {"flat bar 100 x 10", nullptr, PROFILE_FLAT, 100, 10, 0, 0, 0, 0},
        {"round bar d 60", nullptr, PROFILE_ROUND, 60, 0, 0, 0, 0, 0},
        {"angle 120 x 80 x 10", nullptr, PROFILE_ANGLE, 120, 10, 80, 10, 0, 0},
        {"angle 80 x 120 x 10", nullptr, PROFILE_ANGLE, 80, 10, 120, 10, 0, 0},
        {"angle 100 x 100 x 10", nullptr, PROFILE_ANGLE, 100, 10, 100, 10, 0, 0},
        {"L 120 x 80 x 10", "L120X80X10", 0, 0, 0, 0, 0, 0, 0},
        {"I 300 x 150", nullptr, PROFILE_I, 300, 7, 150, 11, 150, 11},
        {"I of unequal flanges", nullptr, PROFILE_I, 400, 10, 300, 20, 150, 12},
        {"IPE 300", "IPE300", 0, 0, 0, 0, 0, 0, 0},
        {"HE 300 B", "HE300B", 0, 0, 0, 0, 0, 0, 0},
        {"channel 200 x 75", nullptr, PROFILE_U, 200, 8.5, 75, 11.5, 0, 0},
        {"UPE 200", "UPE200", 0, 0, 0, 0, 0, 0, 0},
        {"tee 100 x 100", nullptr, PROFILE_T, 100, 11, 100, 11, 0, 0},
        {"Z 200 x 80", nullptr, PROFILE_Z, 200, 8, 80, 10, 0, 0},
        {"box girder 300 x 200", nullptr, PROFILE_BOX, 300, 10, 200, 15, 200, 15},
        {"RHS 200 x 100 x 8", nullptr, PROFILE_RECT_HOLLOW, 200, 8, 100, 8, 0, 0},
        {"RHS 200 x 100 x 8 of the catalogue", "MSH200X100X8.0", 0, 0, 0, 0, 0, 0, 0},
        {"CHS 168.3 x 8", nullptr, PROFILE_TUBE, 168.3, 8, 0, 0, 0, 0},
        {"CHS 88.9 x 5 of the catalogue", "R88.9X5.0", 0, 0, 0, 0, 0, 0, 0},
        {"trapezoid 150 high", nullptr, PROFILE_TRAPEZOID, 150, 8, 100, 10, 200, 0},
    };
    const uint32_t green = 0x008000, black = 0x000000;   // SCREEN_AXES, the outline
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profile_Clear(&position->profile);
        if (c.catalogue) {
            ASSERT_EQ(Profile_Set_from_Manager(&position->profile, c.catalogue), 0);
        } else {
            Put_Parametric(position->profile, c.type, c.h, c.t_w, c.b_fo, c.t_fo, c.b_fu, c.t_fu);
        }
        Open();
        const Scrollable_View_Area* a = SVA_Area_Record(area);
        const SVA_Item* box = Sketch_Box(a);
        ASSERT_NE(box, nullptr);
        const int bx0 = a->view_x0 + box->x0, by0 = a->view_y0 + box->y0;
        const int bx1 = a->view_x0 + box->x1, by1 = a->view_y0 + box->y1;
        const uint32_t* pixels = QUBGfx_Pixels();
        // the right column, from 40 pixels left of its divider (the left
        // column's green texts lie further left)
        const int divider = Divider_Left_Of(a, box);
        ASSERT_GE(divider, 0) << "no divider beside the sketch";
        EXPECT_GT(bx0, divider + 1);
        const Sketch_Drawing d = Axes_Pieces(pixels, NPIXEL_X, NPIXEL_Y, green);
        int letters = 0;
        for (const Sketch_Drawing::Piece& piece : d.pieces) {
            if (piece.x1 < divider - 40) continue;
            EXPECT_GE(piece.x0, bx0) << "left of the panel: " << piece.x0 << " < " << bx0;
            EXPECT_LE(piece.x1, bx1) << "right of the panel: " << piece.x1 << " > " << bx1;
            EXPECT_GE(piece.y0, by0) << "above the panel: " << piece.y0 << " < " << by0;
            EXPECT_LE(piece.y1, by1) << "below the panel: " << piece.y1 << " > " << by1;
            const int w = piece.x1 - piece.x0 + 1, h = piece.y1 - piece.y0 + 1;
            // the arrows are long, M's dot a full 5 x 5 disc; the rest are letters
            if (w > 14 || h > 16 || (w == 5 && h == 5 && piece.count >= 20)) continue;
            letters++;
            int outline = 0;
            for (int y = piece.y0 - 1; y <= piece.y1 + 1; y++)
                for (int x = piece.x0 - 1; x <= piece.x1 + 1; x++)
                    outline += (pixels[(size_t)y * NPIXEL_X + x] & 0xFFFFFF) == black;
            EXPECT_EQ(outline, 0) << "a letter on the outline at (" << piece.x0 << ", " << piece.y0 << ")-("
                                  << piece.x1 << ", " << piece.y1 << ")";
        }
        EXPECT_GE(letters, 3) << "y, z and S";
        Close();
    }
}

// The flat bar is much narrower than its axis cross: the arrow of y points
// left from the centroid, a fifth of the height long, its label beyond the
// tip. Tall and short bars alike keep every pixel of the axes' green (arrows
// and labels) right of the grey divider between the page's two columns.
TEST_F(InputPageTest, FlatBarAxisLabelStaysClearOfTheColumnDivider)
{
    const struct { double h, t_w; } bars[] = {{100, 10}, {400, 8}, {60, 20}, {30, 30}};
    const uint32_t axes = 0x008000;   // RGB 0, 128, 0
    for (const auto& bar : bars) {
        SCOPED_TRACE(testing::Message() << "flat bar " << bar.h << " x " << bar.t_w);
        Profile_Clear(&position->profile);
        position->profile.kind = PROFILE_PARAMETRIC;
        position->profile.type = PROFILE_FLAT;
        position->profile.h = bar.h, position->profile.t_w = bar.t_w;
        ASSERT_EQ(Profile_Check_Geometry(&position->profile, nullptr, 0, ""), 0);
        Open();
        const Scrollable_View_Area* a = SVA_Area_Record(area);
        const SVA_Item* box = Sketch_Box(a);
        ASSERT_NE(box, nullptr);
        const int divider = Divider_Left_Of(a, box);
        ASSERT_GE(divider, 0) << "no divider beside the sketch";
        // the green of the axes from 40 pixels left of the divider (the left
        // column's texts lie further left) to the box's right edge
        int leftmost = NPIXEL_X;
        const uint32_t* pixels = QUBGfx_Pixels();
        for (int y = a->view_y0 + box->y0; y <= a->view_y0 + box->y1 && y < NPIXEL_Y; y++)
            for (int x = divider - 40; x <= a->view_x0 + box->x1; x++)
                if ((pixels[(size_t)y * NPIXEL_X + x] & 0xFFFFFF) == axes) leftmost = std::min(leftmost, x);
        ASSERT_LT(leftmost, NPIXEL_X) << "no axes drawn";
        EXPECT_GT(leftmost, divider + 1);
        Close();
    }
}

TEST_F(InputPageTest, ProfileOfTypeNoneHasNoSketch)
{
    Open();
    const auto sketches = [&] {
        int n = 0;
        for (const SVA_Item* item = SVA_Area_Record(area)->first_item; item; item = item->next)
            n += item->type == SVA_DRAW_FUNCTION && item->draw_function == Draw_Profile_Sketch;
        return n;
    };
    Draw();
    EXPECT_EQ(sketches(), 1);
    Profile_Clear(&position->profile);
    ASSERT_EQ(position->profile.type, PROFILE_NONE);
    Draw();
    EXPECT_EQ(sketches(), 0);
    EXPECT_EQ(Input_Page_State_Now()->sketch_scale, 0.0);
}

// The window's close request while a field of the page is open, on a sheet
// that takes the request (here the fixture's break code, as in every dialog
// that shows a form): the field ends as at a click elsewhere, the number
// typed before the request stored, and the page's loop hears the request at
// once. Before, the field took the keys behind the request as typing (12 and
// 9 stored as 129) and the close waited until the field ended by itself.
TEST_F(InputPageTest, CloseRequestWhileAFieldIsOpenEndsTheFieldAndReachesTheLoop)
{
    Profile_Record& pr = position->profile;
    Profile_Clear(&pr);
    pr.kind = PROFILE_PARAMETRIC;
    pr.type = PROFILE_I;
    pr.h = 300, pr.b_fo = pr.b_fu = 150, pr.t_w = 7, pr.t_fo = pr.t_fu = 10, pr.rolled = 0;
    Open();
    const SVA_Item* field = Item_On(SVA_FLOAT_FIELD, &pr.t_fo);
    ASSERT_NE(field, nullptr);
    std::string script = Open_Field(field) + "key End\n";
    for (int i = 0; i < 10; i++) script += "key Backspace\n";
    script += "type 12\nclose\ntype 9\nkey Enter\n";
    Close();
    Open(script);
    Loop();
    Close();
    EXPECT_DOUBLE_EQ(pr.t_fo, 12.0);
}

// The ultimate strain and the mesh density factor typed into the expert
// block are bounded where they are typed as the position reader bounds them
// (Position_Ultimate_Strain_Within, Position_Mesh_Density_Within); a value
// beyond is said with the rule and the field keeps its value, so that no
// save writes a file the next open refuses. The strain: above the yield
// strain of the material and at most 1000 per mille, or 0 (the engines take
// 150); oracle: the default steel S 235, yield strain f_y / E = 235 / 210000
// = 1.12 per mille (EN 1993-1-1 Table 3.1, 3.2.6). The factor: 0 (the
// generator chooses) or 1.5 to 6; before, 9 and 1e308 became 6 and -1
// became 0 without a word.
TEST_F(InputPageTest, ExpertValuesTheReaderRefusesAreRefusedWhereTyped)
{
    position->expert = 1;
    // (standard error is UTF-8: the words of the rule matched are ASCII)
    const char* const strain[] = {"Bruchdehnung eps_u", nullptr};
    const char* const factor[] = {"Netzdichtefaktor abgelehnt: Netzdichtefaktor = ",
                                  "der Netzgenerator) noch liegt er zwischen 1.5 und 6"};
    const struct {
        double*            field;
        double             held;
        const char*        typed;
        double             kept;
        const char* const* said;   // when refused
        bool               refused;
    } cases[] = {
        {&position->eps_u, 150.0, "1", 150.0, strain, true},   // below the yield strain 1.12
        {&position->eps_u, 150.0, "2000", 150.0, strain, true},   // above 1000
        {&position->eps_u, 150.0, "50", 50.0, strain, false},
        {&position->eps_u, 150.0, "0", 0.0, strain, false},
        {&position->mesh_density, 2.5, "9", 2.5, factor, true},
        {&position->mesh_density, 2.5, "1e308", 2.5, factor, true},
        {&position->mesh_density, 2.5, "-1", 2.5, factor, true},
        {&position->mesh_density, 2.5, "1", 2.5, factor, true},
        {&position->mesh_density, 2.5, "6", 6.0, factor, false},
        {&position->mesh_density, 2.5, "1.5", 1.5, factor, false},
        {&position->mesh_density, 2.5, "0", 0.0, factor, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        *c.field = c.held;
        testing::internal::CaptureStderr();
        Act([&] { return Type_Into(Item_On(SVA_FLOAT_FIELD, c.field), c.typed); });
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_DOUBLE_EQ(*c.field, c.kept);
        for (int k = 0; k < 2 && c.said[k]; k++) EXPECT_EQ(err.find(c.said[k]) != std::string::npos, c.refused) << err;
    }
}

TEST_F(InputPageTest, ClicksOnTheChecksFollowTheRefreshRules)
{
    Refresh_Input_Page(position);
    const Input_Page_State* st = Input_Page_State_Now();
    ASSERT_EQ(st->elastic_box, 1);
    ASSERT_EQ(st->plastic_box, 0);
    // Unticking the elastic check with the plastic one off ticks the plastic one.
    Act([&] { return Click(Item(SVA_CHECK_BOX, "'Elastisch-Elastisch'")); });
    EXPECT_EQ(st->elastic_box, 0);
    EXPECT_EQ(st->plastic_box, 1);
    EXPECT_EQ(position->check_kind, CHECK_PLASTIC);
    // Both, then aluminium: the plastic check goes, the elastic one stays.
    Act([&] { return Click(Item(SVA_CHECK_BOX, "'Elastisch-Elastisch'")); });
    EXPECT_EQ(position->check_kind, CHECK_BOTH);
    Act([&] { return Click(Item(SVA_RADIO_BUTTON, "Aluminium")); });
    EXPECT_EQ(position->material_kind, MATERIAL_KIND_ALUMINIUM);
    EXPECT_EQ(position->check_kind, CHECK_ELASTIC);
    EXPECT_EQ(st->plastic_box, 0);
}

// The box a text or a check box or radio button (its box 20 pixels left of
// the label) covers on the page, in content pixels, edges included.
struct Extent {
    int x0, y0, x1, y1;
    std::string what;
    int baseline;
    bool lines;   // a text in the small font of the notes
};

Extent Extent_Of(const SVA_Item* item)
{
    const char* text = item->text ? item->text : "";
    Pop_RFont(item->font);
    const int ascent = QUBGfx_Font_Ascent(), descent = QUBGfx_Font_Descent();
    Push_RFont();
    Extent e = {item->x0, item->y0 - ascent, item->x0 + Text_Pixel_Width_In_Font(text, item->font) - 1,
                item->y0 + descent - 1, text, item->y0, item->type == SVA_TEXT && item->font == 0x1002};
    if (item->type == SVA_CHECK_BOX || item->type == SVA_RADIO_BUTTON) {
        e.x0 = item->x0 - 20;   // the box: x - 20 .. x - 8, y - 10 .. y + 2
        e.y0 = std::min(e.y0, item->y0 - 10);
        e.y1 = std::max(e.y1, item->y0 + 2);
    }
    return e;
}

// The pairs of texts and switches of the page whose boxes overlap; signs and
// indices of one or two characters, which stand in the blanks of their texts
// on purpose, the dotted leaders that run up to their texts and the lines of
// one note (10 pixels apart in the small font) are left out.
std::vector<std::string> Touching_Items(int area)
{
    std::vector<Extent> extents;
    for (const SVA_Item* item = SVA_Area_Record(area)->first_item; item; item = item->next) {
        if (item->type != SVA_TEXT && item->type != SVA_CHECK_BOX && item->type != SVA_RADIO_BUTTON) continue;
        if (item->type == SVA_TEXT && (strlen(item->text) <= 2 || strspn(item->text, ". ") == strlen(item->text)))
            continue;
        extents.push_back(Extent_Of(item));
    }
    std::vector<std::string> touching;
    for (size_t i = 0; i < extents.size(); i++)
        for (size_t j = i + 1; j < extents.size(); j++) {
            const Extent &a = extents[i], &b = extents[j];
            // the lines of one note, stacked at the small font's pitch
            if (a.lines && b.lines && a.x0 == b.x0 && std::abs(a.baseline - b.baseline) == 10) continue;
            if (a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1)
                touching.push_back("'" + a.what + "' / '" + b.what + "'");
        }
    return touching;
}

// No text or switch of the page overlaps another, with both checks ticked by
// a click (the c/t note above the plastic check, the plastic check's note
// above the methods, the elastic methods' notes beside the plastic column),
// and in the expert block of an aluminium section opened by a click (strains
// by Annex E or by Hooke, warping equilibrium kept or not).
TEST_F(InputPageTest, NoTextOrSwitchOverlapsAnother)
{
    struct Case {
        const char* what;
        int material_kind, alu_strains_en1999, warping_equilibrium;
        const char* click;   // the switch the script clicks
        int type;
    };
    const Case cases[] = {
        {"steel, both checks", MATERIAL_KIND_STEEL, 0, 1, "'Elastisch-Plastisch'", SVA_CHECK_BOX},
        {"steel, expert", MATERIAL_KIND_STEEL, 0, 0, "für den Profi", SVA_CHECK_BOX},
        {"aluminium, expert, Annex E", MATERIAL_KIND_ALUMINIUM, 1, 1, "für den Profi", SVA_CHECK_BOX},
        {"aluminium, expert, Hooke", MATERIAL_KIND_ALUMINIUM, 0, 0, "für den Profi", SVA_CHECK_BOX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Input_Page_State();
        Position_Set_Defaults(position);
        position->material_kind = c.material_kind;
        // An alloy whose rows cover the plates of the default HE 280 A (8 and
        // 13 mm): 6082 T6 ER/B, t <= 20 mm (EN 1999-1-1 Table 3.2b).
        if (c.material_kind == MATERIAL_KIND_ALUMINIUM) position->material.grade = 85;
        position->alu_strains_en1999 = c.alu_strains_en1999;
        position->warping_equilibrium = c.warping_equilibrium;
        position->check_kind = CHECK_ELASTIC;
        position->elastic_method = ELASTIC_FEM;
        position->plastic_method = PLASTIC_STRAIN_ITERATION;
        Position_to_Dialog_Units(position);
        Refresh_Input_Page(position);
        Act([&] { return Click(Item(c.type, c.click)); });
        Open();
        for (const std::string& pair : Touching_Items(area)) ADD_FAILURE() << pair;
        // The elastic check's column ends 8 pixels or more left of the
        // plastic check's boxes.
        const SVA_Item* elastic = Item(SVA_CHECK_BOX, "'Elastisch-Elastisch'");
        const SVA_Item* plastic = Item(SVA_CHECK_BOX, "'Elastisch-Plastisch'");
        ASSERT_TRUE(elastic && plastic);
        for (const SVA_Item* item = SVA_Area_Record(area)->first_item; item; item = item->next) {
            if (item->type != SVA_TEXT && item->type != SVA_CHECK_BOX && item->type != SVA_RADIO_BUTTON) continue;
            const Extent e = Extent_Of(item);
            if (e.x0 >= elastic->x0 - 20 && e.x0 < plastic->x0 - 20 && e.y0 > plastic->y0) {
                EXPECT_LT(e.x1, plastic->x0 - 20 - 8) << e.what;
            }
        }
        Close();
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// The whole page: every choice typed and clicked reaches the position file,
// and the batch run of that file prints what the page's print list prints
// ---------------------------------------------------------------------------

class InputPageSession : public InputPageTest {
protected:
    std::string Message_On_Page() const
    {
        char message[PROFILE_PAGE_MESSAGE_SIZE] = "";
        Profile_Geometry_Message(&position->profile, message);
        return message;
    }
    int Sketches() const
    {
        int n = 0;
        for (const SVA_Item* item = SVA_Area_Record(area)->first_item; item; item = item->next)
            n += item->type == SVA_DRAW_FUNCTION && item->draw_function == Draw_Profile_Sketch;
        return n;
    }
};

// An alloy's plates take the rows of EN 1999-1-1 Table 3.2b that cover them:
// 6060 T5 "t <= 5 mm" on an extruded I 100 x 60 with a web of 5 mm (120
// N/mm²) and flanges of 8 mm (row 5 < t <= 25 mm, 100 N/mm²) shows the lowest,
// 100 N/mm²; flanges typed to 30 mm, beyond the line's 25 mm, are refused with
// the reason beside the picture and the position cannot be run.
TEST_F(InputPageSession, AnAlloyShowsTheLowestRowOfItsPlatesAndRefusesAPlateNoRowCovers)
{
    Position_Record* p = position;
    Alloc_Load_Combinations(p, 1);
    p->combinations[0].M_y = 5e6;
    p->material_kind = MATERIAL_KIND_ALUMINIUM;
    p->material.grade = 57;
    p->material.user_defined = 0;
    Profile_Clear(&p->profile);
    Profile_Record& pr = p->profile;
    pr.kind = PROFILE_PARAMETRIC;
    pr.type = PROFILE_I;
    pr.h = 100, pr.b_fo = pr.b_fu = 60, pr.t_w = 5, pr.t_fo = pr.t_fu = 8, pr.rolled = 1, pr.r = 0;
    Position_to_Dialog_Units(p);
    Refresh_Input_Page(p);
    EXPECT_DOUBLE_EQ(p->material.f_y, 100.0);
    Open();
    EXPECT_TRUE(Has_Text("= 100.0 N/mm²  kleinster Wert der Bleche"));
    EXPECT_EQ(Message_On_Page(), "");
    Close();
    Act([&] {
        return Type_Into(Item_On(SVA_FLOAT_FIELD, &p->profile.t_fo), "30") +
               Type_Into(Item_On(SVA_FLOAT_FIELD, &p->profile.t_fu), "30");
    });
    Open();
    const std::string refusal = Message_On_Page();
    EXPECT_NE(refusal.find("Blechdicke t = 30.0 mm, die Zeilen dieser Legierung reichen bis t = 25 mm"),
              std::string::npos)
        << refusal;
    // the reason stands beside the picture wrapped into lines, every one
    // within the window (before, one line ran past its right edge)
    std::string shown;
    const Scrollable_View_Area* view = SVA_Area_Record(area);
    const int red = Nearest_Color_Index(255, 0, 0);
    for (const SVA_Item* item = view->first_item; item; item = item->next) {
        if (item->type != SVA_TEXT || !item->text || item->colour != red) continue;
        std::string line = item->text;
        while (!line.empty() && line.back() == ' ') line.pop_back();
        shown += std::string(shown.empty() ? "" : " ") + line;
        EXPECT_LT(view->view_x0 + Extent_Of(item).x1 - view->scroll_x, NPIXEL_X) << item->text;
    }
    EXPECT_EQ(shown, refusal) << "the lines make up the whole reason";
    Close();
    EXPECT_EQ(Run_Verification(p, nullptr), 1);
    EXPECT_EQ(p->calculation_error, 1);
}

TEST_F(InputPageSession, EveryChoiceOfThePageReachesTheFileAndTheBatchRunPrintsTheSame)
{
    Install_Program_Services(3);   // as the start-up of the program
    Position_Record* p = position;
    Alloc_Load_Combinations(p, 1);
    snprintf(p->combinations[0].name, sizeof p->combinations[0].name, "Lk 1");
    p->combinations[0].N = -200e3;
    p->combinations[0].M_y = 60e6;
    p->combinations[0].V_z = 80e3;
    Refresh_Input_Page(p);

    // A catalogue profile by its name: HE 200 B (EN 10365: h = b = 200, t_w = 9, t_f = 15 mm).
    Act([&] { return Type_Into(Item_On(SVA_STRING_FIELD, p->profile.name), "HEB200"); });
    EXPECT_EQ(p->profile.kind, PROFILE_ROLLED);
    EXPECT_DOUBLE_EQ(p->profile.h, 200.0);
    EXPECT_DOUBLE_EQ(p->profile.b_fo, 200.0);
    EXPECT_NEAR(p->profile.t_w, 9.0, 1e-6);   // the catalogue holds single precision
    EXPECT_NEAR(p->profile.t_fo, 15.0, 1e-6);

    // The same shape typed in, with flanges thicker than the height (190 + 15 > 200 mm):
    // refused with the geometry check's reason beside the picture, and the
    // position cannot be run.
    Act([&] { return Click(Item(SVA_RADIO_BUTTON, "parametrisiertes Stahlprofil")); });
    EXPECT_EQ(p->profile.kind, PROFILE_PARAMETRIC);
    Act([&] { return Type_Into(Item_On(SVA_FLOAT_FIELD, &p->profile.t_fo), "190"); });
    Open();
    const std::string refusal = Message_On_Page();
    EXPECT_FALSE(refusal.empty());
    EXPECT_TRUE(Has_Text(refusal.c_str())) << refusal;
    EXPECT_EQ(Sketches(), 0);
    Close();
    EXPECT_EQ(Run_Verification(p, nullptr), 1);
    EXPECT_EQ(p->calculation_error, 1);

    // Corrected: plates of 45 mm, and the picture is back.
    Act([&] {
        return Type_Into(Item_On(SVA_FLOAT_FIELD, &p->profile.t_fo), "45") +
               Type_Into(Item_On(SVA_FLOAT_FIELD, &p->profile.t_fu), "45");
    });
    EXPECT_DOUBLE_EQ(p->profile.t_fo, 45.0);
    EXPECT_DOUBLE_EQ(p->profile.t_fu, 45.0);
    Open();
    EXPECT_EQ(Message_On_Page(), "");
    EXPECT_EQ(Sketches(), 1);
    Close();

    // S355: for 40 < t <= 80 mm f_y = 335 N/mm² (EN 1993-1-1, Table 3.1).
    Act([&] { return Choose(Item_On(SVA_CHOICE_LIST, &p->material.grade), "S355"); });
    EXPECT_DOUBLE_EQ(p->material.f_y, 335.0);
    Open();
    EXPECT_TRUE(Has_Text("= 335.0 N/mm²  für max t = 45.0 mm"));
    Close();

    // The methods: elastic and plastic; partial internal forces, strain
    // iteration, EN 1993-1-1 6.2; the stress plane and back to thin walls.
    const Input_Page_State* st = Input_Page_State_Now();
    Act([&] { return Click(Item_On(SVA_CHECK_BOX, &st->plastic_box)); });
    EXPECT_EQ(p->check_kind, CHECK_BOTH);
    struct Method_Click {
        const char* label;
        int plastic, elastic;
    };
    const Method_Click clicks[] = {
        {"Methode mit Teilschnittgrößen (TSV)", PLASTIC_PARTIAL_FORCES, ELASTIC_THIN_WALLED},
        {"EC 3-1-1, 6.2", PLASTIC_EC3_6_2, ELASTIC_THIN_WALLED},
        {"Spannungsebene", PLASTIC_EC3_6_2, ELASTIC_STRESS_PLANE},
        {"Methode mit Dehnungsiteration (DIV)", PLASTIC_STRAIN_ITERATION, ELASTIC_STRESS_PLANE},
        {"dünnwandiger Querschnitt", PLASTIC_STRAIN_ITERATION, ELASTIC_THIN_WALLED},
    };
    for (const Method_Click& c : clicks) {
        SCOPED_TRACE(c.label);
        Act([&] { return Click(Item(SVA_RADIO_BUTTON, c.label)); });
        EXPECT_EQ(p->plastic_method, c.plastic);
        EXPECT_EQ(p->elastic_method, c.elastic);
    }

    // The annex of the position, chosen on the selection sheet as the button
    // bar's annex command opens it: the first row ("EC-Standardparameter")
    // and OK. The sheet stands at the screen's centre; its first row 33 left
    // of it and 70 above, its OK button 123 right and 128 below.
    ASSERT_STREQ(NAD_Get_Name(), NAD_NAME_GERMANY);
    for (const char* name : {"EuroFlags.bmp", "Buttons.bmp"}) {
        const std::string bytes = kxtest::Read_All(kxapp::Source_File(std::string("data/NAD/") + name), "");
        if (!bytes.empty()) {
            ASSERT_TRUE(kxtest::Write_File(Path(std::string("DATA/NAD/") + name), bytes));
        }
    }
    NAD_Install_Sheets();
    const auto at = [](int dx, int dy) {
        const std::string point = std::to_string(NPIXEL_X / 2 + dx) + " " + std::to_string(NPIXEL_Y / 2 + dy);
        return "move " + point + "\nclick " + point + "\nmove " + point + "\n";
    };
    Open(at(-33, -70) + at(123, 128));
    EXPECT_EQ(NAD_Select(), 1);
    Close();
    NAD_Install_Selection_Sheet(nullptr);
    NAD_Install_Warning_Sheet(nullptr);
    NAD_Reset_Sheets();
    ASSERT_STREQ(NAD_Get_Name(), NAD_NAME_STANDARD);
    GammaM_Refresh_from_NAD(&p->gamma_m);
    Refresh_Input_Page(p);

    // The position file as the end of a session writes it.
    Dialog_to_Position_Units(p);
    FILE* f = fopen(File(".INP").c_str(), "w");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Write_Position_Record(f, p), 0);
    EXPECT_EQ(NAD_Write_Position(f, 0), 0);
    fclose(f);
    Position_Record q{};
    f = fopen(File(".INP").c_str(), "r");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Read_Position_Record(f, &q), 0);
    fclose(f);
    EXPECT_EQ(q.profile.kind, PROFILE_PARAMETRIC);
    EXPECT_DOUBLE_EQ(q.profile.t_fo, 45.0);
    EXPECT_EQ(q.material.grade, p->material.grade);
    EXPECT_EQ(q.check_kind, CHECK_BOTH);
    EXPECT_EQ(q.elastic_method, ELASTIC_THIN_WALLED);
    EXPECT_EQ(q.plastic_method, PLASTIC_STRAIN_ITERATION);
    Position_Free(&q);
    EXPECT_NE(kxtest::Read_All(File(".INP")).find(NAD_NAME_STANDARD), std::string::npos);

    // The page's print list and the batch run's of the file.
    ASSERT_TRUE(kxtest::Write_File(Path("ABCD_03.TXT"), "Projekt\n12\nQuerschnitt\n"));
    ASSERT_EQ(Read_Position_Title_File(Path("ABCD_03.TXT").c_str()), 0);
    ASSERT_EQ(Write_Print_List(), 0);
    const std::string page_list = kxtest::Read_All(File(".VAV"), "<none>");
    ASSERT_EQ(remove(File(".VAV").c_str()), 0);
    std::string err;
    EXPECT_EQ(Run_Batch_Program(3, &err), 1) << err;
    const std::string batch_list = kxtest::Read_All(File(".VAV"), "<none>");
    EXPECT_NE(page_list.find("NA: " NAD_NAME_STANDARD), std::string::npos);
    EXPECT_EQ(batch_list, page_list);
}
