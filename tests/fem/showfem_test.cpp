// The FEM result view without a screen: colour classes and palettes, the
// relief's camera and projection, the value box, barycentric interpolation,
// the grid lines of the relief and the column ranges; then the colour plot,
// the value box and the relief's mouse on the headless screen.
#include "fem/showfem.h"
#include "fem/shownet.h"
#include "platform/gfx_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// A view net of hand-made nodes
// ---------------------------------------------------------------------------

struct Net_Builder {
    std::vector<std::vector<double>> values;
    std::vector<FEM_Net_Node> nodes;
    std::vector<FEM_Net_Element> elements;

    void Node(int number, double y, double z)
    {
        values.push_back(std::vector<double>(SHOWNET_FEM_VALUES, 0.0));
        nodes.push_back({number, y, z, SHOWNET_FEM_VALUES, nullptr});
    }
    void Element(int a, int b, int c) { elements.push_back({(int)elements.size() + 1, {a, b, c}}); }
    // Loads the net into the view net at scale 1.
    int Load()
    {
        for (size_t i = 0; i < nodes.size(); i++) nodes[i].values = values[i].data();
        ShowNet_Set_Values_Per_Node(SHOWNET_FEM_VALUES);
        return ShowNet_Load_Net(nodes.data(), (int)nodes.size(), elements.data(), (int)elements.size(), 1.0);
    }
};

ShowNet_View_Net& Net()
{
    return *ShowNet_Get_View_Net();
}

// The triangle y + z <= 10 in the first quadrant, with the window 0..50 in
// both directions, so that the grid step 0.01·(50 + 50) is 1.
void Load_Right_Triangle()
{
    Net_Builder b;
    b.Node(1, 0, 0);
    b.Node(2, 10, 0);
    b.Node(3, 0, 10);
    b.Element(1, 2, 3);
    ASSERT_EQ(b.Load(), 1);
    Net().window = {0, 50, 0, 50};
}

class ShowFEMTest : public ::testing::Test {
protected:
    ShowFEM_Settings saved = *ShowFEM_Get_Settings();
    void TearDown() override
    {
        ShowFEM_Free_Grid();
        ShowFEM_Free_Net();
        Net().shown_column = 0;
        *ShowFEM_Get_Settings() = saved;
        ShowNet_Set_Orientation(0);
    }
};

// ---------------------------------------------------------------------------
// Colour classes
// ---------------------------------------------------------------------------

struct Class_Case {
    int    column;
    double minimum, maximum;
    int    count;            // inner boundaries
    double lower, upper;     // class range
    double first, last;      // the first and the last inner boundary
};

// Signed columns: ±max(|min|, |max|) in 30 classes; stresses from min to max;
// the utilisation at k/31 with the limit 1.01 above the 29th.
TEST_F(ShowFEMTest, ClassBoundariesOfEveryKindOfColumn)
{
    const Class_Case cases[] = {
        {SHOWFEM_SIGMA_X, -50, 30, 29, -50, 50, -50 + 100.0 / 30, 50 - 100.0 / 30},
        {SHOWFEM_EPSILON, 0.2, 1.5, 29, -1.5, 1.5, -1.5 + 0.1, 1.5 - 0.1},
        {SHOWFEM_OMEGA, -3, 0, 29, -3, 3, -2.8, 2.8},
        {SHOWFEM_TAU, 10, 40, 29, 10, 40, 11, 39},
        {SHOWFEM_SIGMA_V, 100, 130, 29, 100, 130, 101, 129},
        {SHOWFEM_U, 0.3, 1.4, 30, 0, 1, 1.0 / 31, 1.01},
    };
    for (const Class_Case& c : cases) {
        float bounds[SHOWFEM_CLASSES];
        double lower = 0, upper = 0;
        ASSERT_EQ(ShowFEM_Class_Boundaries(c.column, c.minimum, c.maximum, bounds, &lower, &upper), c.count)
            << c.column;
        EXPECT_DOUBLE_EQ(lower, c.lower) << c.column;
        EXPECT_DOUBLE_EQ(upper, c.upper) << c.column;
        EXPECT_NEAR(bounds[0], c.first, 1e-5) << c.column;
        EXPECT_NEAR(bounds[c.count - 1], c.last, 1e-5) << c.column;
        for (int k = 1; k < c.count; k++) EXPECT_LT(bounds[k - 1], bounds[k]) << c.column << " " << k;
    }
    float bounds[SHOWFEM_CLASSES];
    EXPECT_EQ(ShowFEM_Class_Boundaries(6, 0, 1, bounds, nullptr, nullptr), 0);
    EXPECT_EQ(ShowFEM_Class_Boundaries(-1, 0, 1, bounds, nullptr, nullptr), 0);
}

// An all-zero column gets the classes -0.0001 .. 0.0001 in every column that
// takes its range from the values, the stresses too: their range min .. max
// would otherwise be empty, all boundaries 0 and every class width a
// division of nought.
TEST_F(ShowFEMTest, AllZeroColumnHasTheSmallestClassRange)
{
    for (int column : {SHOWFEM_EPSILON, SHOWFEM_SIGMA_X, SHOWFEM_TAU, SHOWFEM_SIGMA_V, SHOWFEM_OMEGA}) {
        float bounds[SHOWFEM_CLASSES];
        double lower = 0, upper = 0;
        ASSERT_EQ(ShowFEM_Class_Boundaries(column, 0.0, 0.0, bounds, &lower, &upper), 29) << column;
        EXPECT_DOUBLE_EQ(lower, -0.0001) << column;
        EXPECT_DOUBLE_EQ(upper, 0.0001) << column;
        for (int k = 0; k < 29; k++) {
            EXPECT_TRUE(std::isfinite(bounds[k])) << column;
            EXPECT_NEAR(bounds[k], -0.0001 + (k + 1) * 0.0002 / 30, 1e-9) << column << " " << k;
        }
    }
}

// ---------------------------------------------------------------------------
// Palettes
// ---------------------------------------------------------------------------

struct Palette_Case {
    int palette, j;
    int r, g, b;
};

// The entries at both ends and on both sides of the middle: palette 0 is red
// (255, 17j, 17j) to white and then (v, v, 255), v = 8.5·(58 - 2j), to blue;
// palette 1 the jet ramp 1.5 - |4x - c| (c = 3, 2, 1) at x = j/30; palette 2
// grey 255·(1 - (j + 1)/30); channels cut to integers.
TEST_F(ShowFEMTest, PaletteEntriesAtTheEndsAndTheMiddle)
{
    const Palette_Case cases[] = {
        {0, 0, 255, 0, 0},     {0, 14, 255, 238, 238}, {0, 15, 238, 238, 255}, {0, 29, 0, 0, 255},
        // jet: x = 0 -> (0, 0, 0.5); x = 14/30 -> (0.367, 1, 0.633); x = 0.5 -> (0.5, 1, 0.5);
        // x = 29/30 -> (0.633, 0, 0)
        {1, 0, 0, 0, 127},     {1, 14, 93, 255, 161},  {1, 15, 127, 255, 127}, {1, 29, 161, 0, 0},
        // grey: 255·29/30 = 246.5, 255·15/30 = 127.5, 255·14/30 = 119, 0
        {2, 0, 246, 246, 246}, {2, 14, 127, 127, 127}, {2, 15, 119, 119, 119}, {2, 29, 0, 0, 0},
    };
    for (const Palette_Case& c : cases) {
        int rgb[3] = {-1, -1, -1};
        ASSERT_EQ(ShowFEM_Palette_Entry(c.palette, c.j, rgb), 1);
        EXPECT_EQ(rgb[0], c.r) << c.palette << " " << c.j;
        EXPECT_EQ(rgb[1], c.g) << c.palette << " " << c.j;
        EXPECT_EQ(rgb[2], c.b) << c.palette << " " << c.j;
    }
    int rgb[3];
    EXPECT_EQ(ShowFEM_Palette_Entry(0, 30, rgb), 0);
    EXPECT_EQ(ShowFEM_Palette_Entry(0, -1, rgb), 0);
    EXPECT_EQ(ShowFEM_Palette_Entry(3, 0, rgb), 0);
}

// Signed columns run the palette from the lowest class (negative: red in
// palette 0) to the highest; the others run it reversed, so that low stress
// is blue and high stress red; palette 2 is the same for all, and the
// utilisation adds red beyond its limit.
TEST_F(ShowFEMTest, UnsignedColumnsRunThePaletteReversed)
{
    for (int palette : {0, 1, 2})
        for (int column = 0; column < SHOWFEM_COLUMNS; column++) {
            int classes[SHOWFEM_MAX_COLOURS][3];
            const int count = ShowFEM_Class_Colours(palette, column, classes);
            ASSERT_EQ(count, column == SHOWFEM_U ? 31 : 30) << palette << " " << column;
            const bool reversed = palette != 2 && (column == SHOWFEM_TAU || column == SHOWFEM_SIGMA_V ||
                                                   column == SHOWFEM_U);
            for (int i = 0; i < 30; i++) {
                int entry[3];
                ShowFEM_Palette_Entry(palette, reversed ? 29 - i : i, entry);
                for (int k = 0; k < 3; k++) EXPECT_EQ(classes[i][k], entry[k]) << palette << column << i;
            }
            if (column == SHOWFEM_U) {
                EXPECT_EQ(classes[30][0], 255);
                EXPECT_EQ(classes[30][1], 0);
                EXPECT_EQ(classes[30][2], 0);
            }
        }
    int classes[SHOWFEM_MAX_COLOURS][3];
    ShowFEM_Class_Colours(0, SHOWFEM_TAU, classes);
    EXPECT_EQ(classes[0][2], 255);    // lowest shear blue
    EXPECT_EQ(classes[29][0], 255);   // highest red
    EXPECT_EQ(classes[29][1], 0);
    ShowFEM_Class_Colours(0, SHOWFEM_SIGMA_X, classes);
    EXPECT_EQ(classes[0][1], 0);      // most negative normal stress red
    EXPECT_EQ(classes[29][2], 255);   // most positive blue
}

// ---------------------------------------------------------------------------
// Camera and projection
// ---------------------------------------------------------------------------

// The eye 5 from the target: 3 above it and 4 along a (the view net's z).
const ShowFEM_Camera TILTED = {3, 4, 0, 0, 0, 10};

// A pinhole camera: a point on the line of sight lands on the centre; a point
// in the picture plane through the target keeps its size; one at half the
// eye distance appears twice as large (size ∝ D / distance along the view).
TEST_F(ShowFEMTest, ProjectionOfKnownPoints)
{
    struct Point {
        double h, y, z;
        double u, v;
    };
    const Point points[] = {
        {0, 0, 0, 0, 0},          // the target
        {-3, 0, -4, 0, 0},        // behind the target on the line of sight
        {1.5, 0, 2, 0, 0},        // half way to the eye on it
        {0, 2, 0, 2, 0},          // sideways in the picture plane: b = y
        {0.8, 0, -0.6, 0, -1},    // one unit up in the picture plane (v downwards)
        {1.5, 2, 2, 4, 0},        // sideways at half the distance: twice the size
        {-3, 2, -4, 1, 0},        // sideways at twice the distance: half the size
    };
    for (const Point& p : points) {
        double u = 99, v = 99;
        ShowFEM_Project(&TILTED, p.h, p.y, p.z, &u, &v);
        EXPECT_NEAR(u, p.u, 1e-12) << p.h << " " << p.y << " " << p.z;
        EXPECT_NEAR(v, p.v, 1e-12) << p.h << " " << p.y << " " << p.z;
    }
    // The camera the loader sets up looks at the window's centre.
    Load_Right_Triangle();
    ShowFEM_Init_Camera();   // for the window 0..50 set above
    const ShowFEM_Camera* c = ShowFEM_Get_Camera();
    EXPECT_DOUBLE_EQ(c->a_c, 25);
    EXPECT_DOUBLE_EQ(c->b_c, 25);
    EXPECT_DOUBLE_EQ(c->L, hypot(50, 50));
    double u, v;
    ShowFEM_Project(c, 0, 25, 25, &u, &v);
    EXPECT_NEAR(u, 0, 1e-12);
    EXPECT_NEAR(v, 0, 1e-12);
}

// Turning the eye about the vertical through the target keeps its distance
// and height; a quarter turn maps (ea, eb) to (eb, -ea); turning back
// restores it.
TEST_F(ShowFEMTest, RotationKeepsTheEyeDistance)
{
    const ShowFEM_Camera start = {7, 24, 12, 20, 10, 30};   // ea = 4, eb = 2
    for (double phi : {0.0, 1e-3, 0.5, M_PI / 2, 2.0, -1.0, 10.0}) {
        ShowFEM_Camera c = start;
        ShowFEM_Turn_Eye(&c, phi);
        EXPECT_NEAR(hypot(c.a_e - c.a_c, c.b_e - c.b_c), hypot(4.0, 2.0), 1e-12) << phi;
        EXPECT_NEAR(hypot(hypot(c.a_e - c.a_c, c.b_e - c.b_c), c.h_e), hypot(hypot(4.0, 2.0), 7.0), 1e-12);
        EXPECT_EQ(c.h_e, 7);
        EXPECT_EQ(c.a_c, 20);
        EXPECT_EQ(c.b_c, 10);
        ShowFEM_Turn_Eye(&c, -phi);
        EXPECT_NEAR(c.a_e, 24, 1e-12) << phi;
        EXPECT_NEAR(c.b_e, 12, 1e-12) << phi;
    }
    ShowFEM_Camera c = start;
    ShowFEM_Turn_Eye(&c, M_PI / 2);
    EXPECT_NEAR(c.a_e - c.a_c, 2, 1e-12);
    EXPECT_NEAR(c.b_e - c.b_c, -4, 1e-12);
}

// ---------------------------------------------------------------------------
// The value box
// ---------------------------------------------------------------------------

// The box (text 40 + 10 by font 13 + 5 pixels) lies wholly on the screen
// with 8 pixels to spare at the right and bottom, wherever the pointer is.
TEST_F(ShowFEMTest, ValueBoxStaysOnTheScreenAtEveryCorner)
{
    const int W = 1280, H = 900;
    struct Corner {
        int px, py;
        int x1, y1;   // expected top left
    };
    const Corner corners[] = {
        {0, 0, 0, 22},                          // 22 below the pointer
        {W - 1, 0, W - 8 - 50, 22},             // moved left
        {0, H - 1, 0, H - 8 - 18},              // moved up
        {W - 1, H - 1, W - 8 - 50, H - 8 - 18}, // near the lower right corner: both
        {600, 400, 600, 422},
    };
    for (const Corner& c : corners) {
        int box[4];
        ShowFEM_Value_Box(c.px, c.py, 40, 13, W, H, box);
        EXPECT_EQ(box[0], c.x1) << c.px << " " << c.py;
        EXPECT_EQ(box[1], c.y1) << c.px << " " << c.py;
        EXPECT_EQ(box[2] - box[0] + 1, 50);
        EXPECT_EQ(box[3] - box[1] + 1, 18);
        EXPECT_GE(box[0], 0);
        EXPECT_GE(box[1], 0);
        EXPECT_LE(box[2], W - 1 - 8);
        EXPECT_LE(box[3], H - 1 - 8);
    }
    // A screen too small for the box and its margin: shifting left and up
    // alone would put the box before the left and top edges; it starts there.
    int box[4];
    ShowFEM_Value_Box(39, 29, 40, 30, 40, 30, box);
    EXPECT_EQ(box[0], 0);
    EXPECT_EQ(box[1], 0);
}

// ---------------------------------------------------------------------------
// Barycentric interpolation
// ---------------------------------------------------------------------------

// Linear interpolation on a triangle reproduces a linear field exactly:
// v = 2y + 3z at the corners gives 2y + 3z everywhere inside; the centroid
// has the weights 1/3; a point outside the net has no value.
TEST_F(ShowFEMTest, InterpolationReproducesALinearField)
{
    Net_Builder b;
    b.Node(1, 0, 0);
    b.Node(2, 10, 0);
    b.Node(3, 0, 10);
    b.Node(4, 10, 10);
    b.Element(1, 2, 3);
    b.Element(2, 4, 3);
    for (size_t i = 0; i < b.nodes.size(); i++) b.values[i][1] = 2 * b.nodes[i].y + 3 * b.nodes[i].z;
    ASSERT_EQ(b.Load(), 1);
    Net().shown_column = SHOWFEM_SIGMA_X;
    double w[3];
    ASSERT_EQ(ShowFEM_Barycentric(&Net().triangles[0], 10.0 / 3, 10.0 / 3, w), 1);
    for (double weight : w) EXPECT_NEAR(weight, 1.0 / 3, 1e-12);
    const double points[][2] = {{1, 1}, {9, 0.5}, {0, 0}, {5, 5}, {9.5, 9.9}, {2, 7}, {10, 10}};
    for (const auto& p : points) {
        double value = -1;
        ASSERT_EQ(ShowFEM_Value_At(p[0], p[1], &value), 1) << p[0] << " " << p[1];
        EXPECT_NEAR(value, 2 * p[0] + 3 * p[1], 1e-9) << p[0] << " " << p[1];
    }
    double value = 0;
    EXPECT_EQ(ShowFEM_Value_At(11, 5, &value), 0);
    EXPECT_EQ(ShowFEM_Value_At(-1, -1, &value), 0);
    // The nearest node, the first on ties.
    EXPECT_EQ(ShowFEM_Nearest_Node(5, 5), 0);
    EXPECT_EQ(ShowFEM_Nearest_Node(9, 9.5), 3);
}

// ---------------------------------------------------------------------------
// Grid lines
// ---------------------------------------------------------------------------

// The lines y = k and z = k (k = 1..9, step 1) cut the triangle y + z <= 10
// in the segments from the leg to the hypotenuse: y = k from (k, 0) to
// (k, 10 - k), each end on its edge at the edge's parameter.
TEST_F(ShowFEMTest, IsolineSegmentsOfASimpleTriangle)
{
    Load_Right_Triangle();
    ShowFEM_Build_Isolines();
    int count = 0;
    const ShowFEM_Grid_Line* lines = ShowFEM_Grid_Lines(&count);
    ASSERT_EQ(count, 18);
    std::set<std::pair<int, int>> seen;   // (axis, k)
    for (const ShowFEM_Grid_Line* g = lines; g; g = g->next) {
        const bool constant_y = g->end[0].y == g->end[1].y;
        const double k = constant_y ? g->end[0].y : g->end[0].z;
        EXPECT_NEAR(k, std::round(k), 1e-6);
        seen.insert({constant_y ? 0 : 1, (int)std::round(k)});
        const double along0 = constant_y ? g->end[0].z : g->end[0].y;
        const double along1 = constant_y ? g->end[1].z : g->end[1].y;
        EXPECT_NEAR(std::min(along0, along1), 0, 1e-6);
        EXPECT_NEAR(std::max(along0, along1), 10 - k, 1e-5);
        for (const ShowFEM_Line_End& e : g->end) {
            EXPECT_NEAR(e.y, e.a->y + e.t * (e.b->y - e.a->y), 1e-5);
            EXPECT_NEAR(e.z, e.a->z + e.t * (e.b->z - e.a->z), 1e-5);
            EXPECT_GE(e.t, 0);
            EXPECT_LE(e.t, 1);
        }
    }
    EXPECT_EQ(seen.size(), 18u);
    // The grid points: the crossings inside the triangle, k + l <= 10 with
    // k, l = 0..10: 66 points, each with weights >= 0 that add up to 1.
    int point_count = 0;
    for (const ShowFEM_Grid_Point* p = ShowFEM_Grid_Points(&point_count); p; p = p->next) {
        EXPECT_NEAR(p->w[0] + p->w[1] + p->w[2], 1, 1e-12);
        EXPECT_LE(p->y + p->z, 10 + 1e-6);
    }
    EXPECT_EQ(point_count, 66);
}

// A line through a corner crosses two edges, not three: y = 5 through the
// apex (5, 10) of the triangle (0, 0), (10, 0), (5, 10) is the one segment
// (5, 0)-(5, 10).
TEST_F(ShowFEMTest, LineThroughACornerGivesOneSegment)
{
    Net_Builder b;
    b.Node(1, 0, 0);
    b.Node(2, 10, 0);
    b.Node(3, 5, 10);
    b.Element(1, 2, 3);
    ASSERT_EQ(b.Load(), 1);
    Net().window = {0, 50, 0, 50};
    ShowFEM_Build_Isolines();
    int found = 0;
    for (const ShowFEM_Grid_Line* g = ShowFEM_Grid_Lines(nullptr); g; g = g->next) {
        if (g->end[0].y != 5.0f || g->end[1].y != 5.0f) continue;
        found++;
        EXPECT_FLOAT_EQ(std::min(g->end[0].z, g->end[1].z), 0);
        EXPECT_FLOAT_EQ(std::max(g->end[0].z, g->end[1].z), 10);
    }
    EXPECT_EQ(found, 1);
}

// ---------------------------------------------------------------------------
// Column values and the relief's height
// ---------------------------------------------------------------------------

TEST_F(ShowFEMTest, NodeValuesKeepTheColumnRangeAndTheHeightFactor)
{
    Load_Right_Triangle();
    const double sigma[] = {-20, 50, 10};
    for (int i = 0; i < 3; i++) ShowFEM_Set_Node_Value(i, SHOWFEM_SIGMA_X, sigma[i]);
    ShowFEM_Set_Node_Value(3, SHOWFEM_SIGMA_X, 1e9);    // no such node
    ShowFEM_Set_Node_Value(0, 20, 1e9);                 // no such column
    ShowFEM_Set_Node_Value(-1, SHOWFEM_SIGMA_X, 1e9);
    double minimum, maximum;
    ShowFEM_Column_Range(SHOWFEM_SIGMA_X, &minimum, &maximum);
    EXPECT_EQ(minimum, -20);
    EXPECT_EQ(maximum, 50);
    Net().shown_column = SHOWFEM_SIGMA_X;
    const double L = ShowFEM_Get_Camera()->L;
    ASSERT_EQ(ShowFEM_Rescale(), 1);
    EXPECT_EQ(ShowFEM_Column_Maximum(), 50);
    EXPECT_DOUBLE_EQ(ShowFEM_Height_Factor(), 0.05 * L / 50);
    // The strain column lifts by 0.08·L at its maximum.
    for (int i = 0; i < 3; i++) ShowFEM_Set_Node_Value(i, SHOWFEM_EPSILON, 0.5 * i);
    Net().shown_column = SHOWFEM_EPSILON;
    ShowFEM_Rescale();
    EXPECT_DOUBLE_EQ(ShowFEM_Height_Factor(), 0.08 * L / 1.0);
    // A column of negative values is scaled by its largest magnitude: it
    // sinks by 0.05·L at -2, as far as a positive one lifts.
    for (int i = 0; i < 3; i++) ShowFEM_Set_Node_Value(i, SHOWFEM_TAU, -i);
    Net().shown_column = SHOWFEM_TAU;
    ShowFEM_Rescale();
    EXPECT_EQ(ShowFEM_Column_Maximum(), 2);
    EXPECT_DOUBLE_EQ(ShowFEM_Height_Factor(), 0.05 * L / 2.0);
    // A column of zeros leaves the factor unchanged.
    for (int i = 0; i < 3; i++) ShowFEM_Set_Node_Value(i, SHOWFEM_SIGMA_V, 0.0);
    Net().shown_column = SHOWFEM_SIGMA_V;
    ShowFEM_Rescale();
    EXPECT_EQ(ShowFEM_Column_Maximum(), 0);
    EXPECT_DOUBLE_EQ(ShowFEM_Height_Factor(), 0.05 * L / 2.0);
    // Painting another column without a rescale scales it for itself: the
    // strain column's factor is not kept for the stresses (-20 .. 50).
    Net().shown_column = SHOWFEM_EPSILON;
    ShowFEM_Rescale();
    Net().shown_column = SHOWFEM_SIGMA_X;
    ASSERT_EQ(ShowFEM_Max_and_Scale(0), 1);
    EXPECT_DOUBLE_EQ(ShowFEM_Height_Factor(), 0.05 * L / 50);
}

// ---------------------------------------------------------------------------
// On the headless screen
// ---------------------------------------------------------------------------

class ShowFEMScreen : public GfxTest {
protected:
    ShowFEM_Settings saved = *ShowFEM_Get_Settings();
    void SetUp() override
    {
        GfxTest::SetUp();
        setenv("QUB_SCREEN", "400x300", 1);
    }
    void TearDown() override
    {
        ShowFEM_Free_Grid();
        ShowFEM_Free_Net();
        Net().shown_column = 0;
        *ShowFEM_Get_Settings() = saved;
        GfxTest::TearDown();
    }
    static uint32_t Rgb(int r, int g, int b) { return (uint32_t)r << 16 | g << 8 | b; }
    // The utilisations of the right triangle with the square beside it.
    void Load_Utilisations(const double* U)
    {
        Net_Builder b;
        b.Node(1, 0, 0);
        b.Node(2, 10, 0);
        b.Node(3, 0, 10);
        b.Node(4, 10, 10);
        b.Element(1, 2, 3);
        b.Element(2, 4, 3);
        ASSERT_EQ(b.Load(), 1);
        for (int i = 0; i < 4; i++) ShowFEM_Set_Node_Value(i, SHOWFEM_U, U[i]);
        Net().shown_column = SHOWFEM_U;
    }
};

// Column 4 with a node at U = 1.02 fills the region beyond 1.01 red with
// palette 2, while the rest is grey; the picture has a white ground and a
// black frame, and the page's labels are 0 and 1.
TEST_F(ShowFEMScreen, UtilisationAboveTheLimitIsRedInTheGreyPalette)
{
    Start();
    const double U[] = {0.2, 0.2, 0.2, 1.02};
    Load_Utilisations(U);
    ShowFEM_Settings* s = ShowFEM_Get_Settings();
    s->display_mode = SHOWFEM_FLAT;
    s->palette = 2;
    s->grid = 0;
    ShowFEM_Paint(0, 100, 399, 299);
    // The square 0..10 (window with margin 0..10 ± 2/3) fits 200 pixels high:
    // node 4 (10, 10) lies at the lower right of the net.
    // The red class lies within 0.01/0.82 of node 4's value range, a few
    // pixels about its corner; class 29 below it is the palette's black.
    const int X = ShowNet_Screen_X(10, 10), Y = ShowNet_Screen_Y(10, 10);
    int red = 0, red_far = 0;
    for (int y = 101; y < 299; y++)
        for (int x = 1; x < 399; x++)
            if (Pixel(x, y) == Rgb(255, 0, 0)) {
                red++;
                if (abs(x - X) > 3 || abs(y - Y) > 3) red_far++;
            }
    EXPECT_GT(red, 0);
    EXPECT_EQ(red_far, 0);
    const int X0 = ShowNet_Screen_X(1, 1), Y0 = ShowNet_Screen_Y(1, 1);
    // U = 0.2 lies in class 6 (6/31 <= 0.2 < 7/31): grey 255·(1 - 7/30) = 195.5.
    EXPECT_EQ(Pixel(X0, Y0), Rgb(195, 195, 195));
    EXPECT_EQ(Pixel(0, 100), Rgb(0, 0, 0));           // the frame
    EXPECT_EQ(Pixel(1, 101), Rgb(255, 255, 255));     // the ground outside the net
    double lower, upper;
    ShowFEM_Palette_Labels(&lower, &upper);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 1);
}

// The value under the pointer in its box; near the lower right corner of the
// screen the box stays on it; leaving the picture area (y < 100) puts the
// screen back as it was.
TEST_F(ShowFEMScreen, ValueBoxFollowsThePointerAndStaysOnTheScreen)
{
    // The square net fills the picture (100, 100)-(299, 299) of a 300 x 300
    // screen: node 4 (10, 10) at (287, 287), so a pointer at (285, 285) lies
    // in the net where a box below and right of it would leave the screen.
    setenv("QUB_SCREEN", "300x300", 1);
    Start("move 200 200\nscreenshot inside.png\nmove 285 285\nscreenshot corner.png\nmove 200 50\n");
    const double U[] = {0.5, 0.5, 0.5, 0.5};
    Load_Utilisations(U);
    ShowFEM_Get_Settings()->palette = 2;
    ShowFEM_Paint(100, 100, 299, 299);
    ASSERT_EQ(ShowNet_Screen_X(10, 10), 287);
    Png before;
    ASSERT_NE(QUBScreenshot((dir + "/before.png").c_str()), 0);
    ASSERT_TRUE(Read_Png(dir + "/before.png", before));
    ShowFEM_Track_Mouse();
    Png inside, corner, after;
    ASSERT_TRUE(Read_Png(dir + "/inside.png", inside));
    ASSERT_TRUE(Read_Png(dir + "/corner.png", corner));
    ASSERT_NE(QUBScreenshot((dir + "/after.png").c_str()), 0);
    ASSERT_TRUE(Read_Png(dir + "/after.png", after));
    const uint32_t fill = Rgb(255, 244, 217);
    // Inside the net: the box's fill right of the pointer, 22 pixels below.
    EXPECT_EQ(inside.pixels[(size_t)(200 + 22 + 2) * 300 + 200 + 2], fill);
    // At the corner the box ends 8 pixels before the right and lower edges.
    int right = -1, bottom = -1;
    for (int y = 0; y < 300; y++)
        for (int x = 0; x < 300; x++)
            if (corner.pixels[(size_t)y * 300 + x] == fill) {
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
    // Eight columns and rows stay free (292..299), the frame stands at 291
    // and the fill ends at 290.
    EXPECT_EQ(right, 299 - 8 - 1);
    EXPECT_EQ(bottom, 299 - 8 - 1);
    EXPECT_TRUE(after.pixels == before.pixels);
}

// In the relief, Strg with the pointer on the screen's centre column turns
// nothing but sets the eye's height from the pointer's height: (y - 150)·0.2.
TEST_F(ShowFEMScreen, StrgAtTheCentreColumnSetsOnlyTheEyeHeight)
{
    Start("modifiers ctrl\nmove 200 250\nmodifiers none\nmove 200 240\n");
    const double U[] = {0.1, 0.4, 0.6, 0.9};
    Load_Utilisations(U);
    ShowFEM_Build_Isolines();
    ShowFEM_Get_Settings()->display_mode = SHOWFEM_RELIEF;
    ShowFEM_Rescale();
    ShowFEM_Paint(0, 100, 399, 299);
    const ShowFEM_Camera before = *ShowFEM_Get_Camera();
    ShowFEM_Rotate_Scale();
    const ShowFEM_Camera* c = ShowFEM_Get_Camera();
    EXPECT_DOUBLE_EQ(c->a_e, before.a_e);
    EXPECT_DOUBLE_EQ(c->b_e, before.b_e);
    EXPECT_DOUBLE_EQ(c->h_e, (250 - 150) * 0.2);
}

// The second relief kind moves every node in the section plane by its first
// two values times 0.0625·L/column maximum: with ε = 1 and σ = 0 at every
// node (column maximum 1) the net is drawn shifted by 0.0625·L along y.
TEST_F(ShowFEMScreen, SecondReliefKindDisplacesTheNetInItsPlane)
{
    Start();
    const double U[] = {0.5, 0.5, 0.5, 0.5};
    Load_Utilisations(U);
    for (int i = 0; i < 4; i++) {
        ShowFEM_Set_Node_Value(i, SHOWFEM_EPSILON, 1.0);
        ShowFEM_Set_Node_Value(i, SHOWFEM_SIGMA_X, 0.0);
    }
    Net().shown_column = SHOWFEM_EPSILON;
    ShowFEM_Settings* s = ShowFEM_Get_Settings();
    s->display_mode = SHOWFEM_RELIEF;
    s->relief_kind = 1;
    ShowFEM_Paint(0, 0, 399, 299);
    // The corner (0, 0) moved to (0.0625·L, 0), projected at height 0 and
    // mapped as the relief maps it: black; the flat net's corner stays grey.
    const double shift = 0.0625 * ShowFEM_Get_Camera()->L;
    double u, v;
    ShowFEM_Project(ShowFEM_Get_Camera(), 0, shift, 0, &u, &v);
    EXPECT_EQ(Pixel(ShowNet_Screen_X(u, v), ShowNet_Screen_Y(u, v)), Rgb(0, 0, 0));
    ShowFEM_Project(ShowFEM_Get_Camera(), 0, 0, 0, &u, &v);
    EXPECT_EQ(Pixel(ShowNet_Screen_X(u, v), ShowNet_Screen_Y(u, v)), Rgb(145, 158, 145));
}

// Shift sets the height factor from the pointer's height: 0.0002·L·y / max.
TEST_F(ShowFEMScreen, ShiftSetsTheHeightFactor)
{
    Start("modifiers shift\nmove 120 260\nmodifiers none\nmove 100 100\n");
    const double U[] = {0.1, 0.4, 0.6, 0.8};
    Load_Utilisations(U);
    ShowFEM_Get_Settings()->display_mode = SHOWFEM_RELIEF;
    ShowFEM_Paint(0, 100, 399, 299);
    ShowFEM_Rotate_Scale();
    EXPECT_DOUBLE_EQ(ShowFEM_Height_Factor(), 0.0002 * ShowFEM_Get_Camera()->L * 260 / 0.8);
}

}  // namespace
