// The verification run with the picture library and the FE link installed:
// the input protocol carries the picture of every parametric profile type,
// of a catalogue profile and of imported sections (line and polygon model),
// and the plan file holds the same drawing, a flat bar's corners at the
// drawing scale; the thin-walled road and the strain iteration of the built
// program write contour plots and point tables whose stresses agree with
// sigma = N / A + M_y (z - z_s) / I_y; the FE road's final result writes the
// plot and table of the maximum; and a batch print list with a picture and
// a contour plot renders through the viewer without a problem.
#include "app/services.h"
#include "app/verirun.h"
#include "verify_fixture.h"
#include "tests/viewer/viewer_fixture.h"
#include "viewer/viewer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using kxverifyapp::Has;

// The lines of a text.
std::vector<std::string> Lines_Of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The numbers of a line, skipping whatever stands between them (colour and
// mark escapes of the table cells).
std::vector<double> Numbers_In(const std::string& line)
{
    std::vector<double> v;
    const char* s = line.c_str();
    while (*s) {
        const bool start = isdigit((unsigned char)*s) ||
                           ((*s == '-' || *s == '.') && isdigit((unsigned char)s[1]));
        if (!start) {
            s++;
            continue;
        }
        char* end = nullptr;
        v.push_back(strtod(s, &end));
        s = end;
    }
    return v;
}

// The element lines of the graphic blocks of a print list: after
// "#SHOWGRAFIC" two caption lines, the kind line and the window, then the
// elements up to the end line "-1".
std::vector<std::vector<std::string>> Graphic_Blocks(const std::string& list)
{
    std::vector<std::vector<std::string>> blocks;
    int head = -1;   // head lines still to skip; -1 outside a block
    for (const std::string& line : Lines_Of(list)) {
        if (line == "#SHOWGRAFIC") {
            blocks.emplace_back();
            head = 4;
        } else if (head > 0) {
            head--;
        } else if (head == 0) {
            const std::string t = line.substr(line.find_first_not_of(' ') == std::string::npos
                                                  ? line.size()
                                                  : line.find_first_not_of(' '));
            if (t == "-1" || t == "0") head = -1;
            else blocks.back().push_back(line);
        }
    }
    return blocks;
}

int Count(const std::string& text, const std::string& part)
{
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
    return n;
}

// The straight lines " 1  y1 z1 y2 z2" of a block.
std::vector<std::vector<double>> Segments_Of(const std::vector<std::string>& block)
{
    std::vector<std::vector<double>> segments;
    for (const std::string& line : block)
        if (line.compare(0, 4, " 1  ") == 0) {
            std::vector<double> v = Numbers_In(line.substr(3));
            if (v.size() == 4) segments.push_back(v);
        }
    return segments;
}

class VerifyRunPictures : public kxverifyapp::VerifyTest {
protected:
    void SetUp() override
    {
        VerifyTest::SetUp();
        Install_Verify_Services();
        Set_Combination_Check(nullptr);
    }
    std::string Plan_Path()
    {
        return std::string(Get_Component_Dir()) + "/" + Get_Plan_File_Name();
    }
    std::string Run()
    {
        return kxapp::Written([&](FILE* f) { Run_Verification(position, f); });
    }
    // One loaded combination, the picture at the scale 1:n.
    void Picture_Only(double n)
    {
        Alloc_Load_Combinations(position, 1);
        position->combinations[0].N = -1000.0;
        position->print_control.graphic = 1;
        position->print_control.graphic_scale = n;
    }
};

// ---------------------------------------------------------------------------
// The picture in the input protocol and the plan file
// ---------------------------------------------------------------------------

struct Profile_Case {
    const char* label;
    int type;                   // parametric type, or PROFILE_NONE
    const char* catalogue;      // or a catalogue name
    int imported;               // -1 none, else the import kind
};

// Dimensions every parametric type is drawn with (h, t_w, b_fo, t_fo, b_fu,
// t_fu, b_uo, b_uu); tubes and round bars take h as the diameter.
void Set_Parametric(Profile_Record* p, int type)
{
    Profile_Record q = kxprofile::Parametric(type, 300, 10, 200, 16, 160, 14, 0, 0, 0);
    q.b_uo = q.b_uu = 20;
    if (type == PROFILE_TUBE || type == PROFILE_ROUND) q.h = 150;
    if (type == PROFILE_TRAPEZOID) q.b_fu = 260;
    if (type == PROFILE_FLAT) q.t_w = 20;
    Profile_Copy(&q, p);
    Profile_Clear(&q);
}

// A line model: a T of two plates, flange 200 x 12 on the web 300 x 8.
void Set_Imported_Lines(Profile_Record* p)
{
    Profile_Clear(p);
    p->kind = PROFILE_IMPORTED;
    p->import_kind = 0;
    const Import_Node nodes[] = {{1, 0, 0, 0, 0}, {2, -200, 0, 0, 0}, {3, -100, 0, 0, 0},
                                 {4, -100, 300, 0, 0}};
    const Import_Line lines[] = {{1, 1, 3, 12, 12, 0, 0, 0, 0, 0},
                                 {2, 3, 2, 12, 12, 0, 0, 0, 0, 0},
                                 {3, 3, 4, 8, 8, 0, 0, 0, 0, 0}};
    p->node_count = 4;
    p->nodes = (Import_Node*)Mem_Calloc(__FILE__, __LINE__, "test", 4, (int)sizeof(Import_Node));
    memcpy(p->nodes, nodes, sizeof nodes);
    p->line_count = 3;
    p->lines = (Import_Line*)Mem_Calloc(__FILE__, __LINE__, "test", 3, (int)sizeof(Import_Line));
    memcpy(p->lines, lines, sizeof lines);
    p->width_imp = 200;
    p->height_imp = 300;
}

// A polygon model: a rectangle 200 x 150 with a rectangular hole.
void Set_Imported_Polygon(Profile_Record* p)
{
    Profile_Clear(p);
    p->kind = PROFILE_IMPORTED;
    p->import_kind = 1;
    const Import_Node nodes[] = {{1, 0, 0, 0, -1},   {2, -200, 0, 0, -1}, {3, -200, 150, 0, -1},
                                 {4, 0, 150, 0, -1}, {5, -50, 50, 0, 1},  {6, -150, 50, 0, 1},
                                 {7, -150, 100, 0, 1}, {8, -50, 100, 0, 1}};
    p->node_count = 8;
    p->nodes = (Import_Node*)Mem_Calloc(__FILE__, __LINE__, "test", 8, (int)sizeof(Import_Node));
    memcpy(p->nodes, nodes, sizeof nodes);
}

// Every parametric type, a catalogue profile and both imported models.
std::vector<Profile_Case> Every_Section()
{
    std::vector<Profile_Case> cases;
    for (int type = PROFILE_FLAT; type <= PROFILE_TRAPEZOID; type++)
        cases.push_back({"parametric", type, nullptr, -1});
    cases.push_back({"catalogue IPE300", PROFILE_NONE, "IPE300", -1});
    cases.push_back({"imported line model", PROFILE_NONE, nullptr, 0});
    cases.push_back({"imported polygon", PROFILE_NONE, nullptr, 1});
    return cases;
}

// The section of a case into the profile: 0, or the catalogue's refusal.
int Set_Section(Profile_Record* profile, const Profile_Case& c)
{
    if (c.catalogue) return Profile_Set_from_Manager(profile, c.catalogue);
    if (c.imported == 0) Set_Imported_Lines(profile);
    else if (c.imported == 1) Set_Imported_Polygon(profile);
    else Set_Parametric(profile, c.type);
    return 0;
}

TEST_F(VerifyRunPictures, InputProtocolCarriesThePictureOfEverySection)
{
    for (const Profile_Case& c : Every_Section()) {
        SCOPED_TRACE(std::string(c.label) + " " + std::to_string(c.type));
        Position_Set_Defaults(position);
        ASSERT_EQ(Set_Section(&position->profile, c), 0);
        Picture_Only(10.0);
        remove(Plan_Path().c_str());
        const std::string list = Run();
        EXPECT_FALSE(Has(list, "nicht verfügbar")) << list;
        const auto blocks = Graphic_Blocks(list);
        ASSERT_GE(blocks.size(), 1u);
        // The first block of the protocol is the picture: outline lines.
        EXPECT_GE(Segments_Of(blocks[0]).size(), 3u) << list;
        const std::string plan = kxtest::Read_All(Plan_Path(), "<none>");
        ASSERT_NE(plan, "<none>");
        EXPECT_TRUE(Has(plan, "*EOI"));
        // The plan file holds the same lines, in mm.
        EXPECT_EQ(Count(plan, "\n-line "), (int)Segments_Of(blocks[0]).size());
    }
}

// An angle's axis cross stands at the centroid of its drawn outline: the
// first filled polygon of the picture, whose area centroid the shoelace
// formula gives (x_s = sum (x_i + x_i+1) c_i / 6A, c_i = x_i y_i+1 - x_i+1 y_i),
// against the start of the cross's first arrow (its centre, after the pen 4
// line); paper cm, to 0.02 cm. Before, the cross stood at the heel.
void Expect_Axes_At_The_Centroid(const std::string& list)
{
    const std::vector<std::vector<std::string>> blocks = Graphic_Blocks(list);
    ASSERT_FALSE(blocks.empty());
    std::vector<double> outline;
    double cross_x = 1e9, cross_y = 1e9;
    bool pen_4 = false;
    for (const std::string& line : blocks[0]) {
        if (outline.empty() && line.compare(0, 4, " 18 ") == 0) {
            outline = Numbers_In(line.substr(4));
            outline.erase(outline.begin());   // the count
        }
        if (line == " 4 4") pen_4 = true;
        if (pen_4 && cross_x > 1e8 && line.compare(0, 4, " 1  ") == 0) {
            const std::vector<double> v = Numbers_In(line.substr(3));
            cross_x = v[0], cross_y = v[1];
        }
    }
    ASSERT_GE(outline.size(), 8u);
    double area = 0, mx = 0, my = 0;
    const size_t n = outline.size() / 2;
    for (size_t i = 0; i < n; i++) {
        const double x0 = outline[2 * i], y0 = outline[2 * i + 1];
        const double x1 = outline[2 * ((i + 1) % n)], y1 = outline[2 * ((i + 1) % n) + 1];
        const double cross = x0 * y1 - x1 * y0;
        area += cross / 2;
        mx += (x0 + x1) * cross;
        my += (y0 + y1) * cross;
    }
    ASSERT_GT(std::fabs(area), 0.1);
    EXPECT_NEAR(cross_x, mx / (6 * area), 0.02);
    EXPECT_NEAR(cross_y, my / (6 * area), 0.02);
}

// The section's picture lies in the window its block declares, so that the
// viewer, which places and scales a picture by its window, keeps it below
// the page head and clear of the protocol's first lines: every line the
// viewer drew for the picture stands in the picture's box on the page, for
// every parametric type, a catalogue profile and the unequal angle in both
// orientations (120 x 80 x 10 and 80 x 120 x 10, and catalogue L 120 x 80 x
// 10), at the automatic scale and at 1:2. Before, an unequal angle's window
// took its height from the shorter leg (11.73 cm for a drawing of 14.60 cm),
// and an angle's axis labels and scale note, plain texts at unturned points
// of its turned block, stood 70-100 mm below the picture, its S not drawn.
TEST_F(VerifyRunPictures, EveryPictureLiesInItsWindow)
{
    struct Case {
        int type;
        const char* catalogue;
        double h, b;   // an angle's legs; 0: the type's dimensions of Set_Parametric
    };
    std::vector<Case> cases;
    for (int type = PROFILE_FLAT; type <= PROFILE_TRAPEZOID; type++) cases.push_back({type, nullptr, 0, 0});
    cases.push_back({PROFILE_ANGLE, nullptr, 120, 80});
    cases.push_back({PROFILE_ANGLE, nullptr, 80, 120});
    cases.push_back({PROFILE_NONE, "L120X80X10", 0, 0});
    cases.push_back({PROFILE_NONE, "IPE300", 0, 0});
    for (const Case& c : cases) {
        for (double scale : {0.0, 2.0}) {
            SCOPED_TRACE(std::to_string(c.type) + " " + (c.catalogue ? c.catalogue : "") + " " +
                         std::to_string(c.h) + " x " + std::to_string(c.b) + " at 1:" + std::to_string(scale));
            Position_Set_Defaults(position);
            if (c.catalogue) {
                ASSERT_EQ(Profile_Set_from_Manager(&position->profile, c.catalogue), 0);
            } else {
                Set_Parametric(&position->profile, c.type);
                if (c.h > 0) {
                    position->profile.h = c.h, position->profile.b_fo = c.b;
                    position->profile.t_w = position->profile.t_fo = 10;
                }
            }
            Picture_Only(scale);
            const std::string list = Run();
            const std::vector<std::string> lines = Lines_Of(list);
            int first = 0, last = 0;   // input lines (from 1) of the first picture
            for (int k = 0; k < (int)lines.size() && !last; k++) {
                if (!first && lines[k] == "#SHOWGRAFIC") first = k + 1;
                else if (first && (lines[k] == " -1" || lines[k] == "-1") && k + 1 > first + 4) last = k + 1;
            }
            ASSERT_GT(last, first) << list;
            ASSERT_TRUE(kxtest::Write_File(Path("picture.VAV"), list));
            Viewer_Result result = {0, 0};
            ASSERT_EQ(Viewer_Render_Print_List(Path("picture.VAV").c_str(), Path("picture.pdf").c_str(),
                                               "Querschnittsnachweis", &result),
                      0);
            const Viewer_Box* box = nullptr;
            for (const Viewer_Box& b : Viewer_Page_Boxes())
                if (b.kind == VIEWER_BOX_PICTURE && !box) box = &b;
            ASSERT_NE(box, nullptr);
            int drawn = 0, centroid = 0;
            for (int k = first; k < last - 1; k++) centroid += lines[k].find("«S»") != std::string::npos;
            EXPECT_EQ(centroid, 1) << "the centroid's letter S";
            for (const Viewer_Box& item : Viewer_Page_Items()) {
                if (item.line <= first || item.line >= last) continue;
                drawn += item.kind == VIEWER_ITEM_LINE;
                EXPECT_GE(item.y0, box->y0 - 0.05) << "line " << item.line;
                EXPECT_LE(item.y1, box->y1 + 0.05) << "line " << item.line;
                EXPECT_GE(item.x0, box->x0 - 0.05) << "line " << item.line;
                EXPECT_LE(item.x1, box->x1 + 0.05) << "line " << item.line;
            }
            EXPECT_GT(drawn, 3);
            if (c.h > 0 || (c.catalogue && c.catalogue[0] == 'L')) Expect_Axes_At_The_Centroid(list);
        }
    }
}

// The plan file's axis cross of the section picture: each label's text
// entity with the line drawn just before it (its arrow's shaft, from the
// root to the tip), and the point of the centroid's S.
struct Plan_Label {
    std::string text;
    double x, y;                  // the text's point
    double x1, y1, x2, y2;        // the shaft before it
};

std::vector<Plan_Label> Plan_Labels(const std::string& plan)
{
    std::vector<Plan_Label> labels;
    const std::vector<std::string> lines = Lines_Of(plan);
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    for (size_t i = 0; i + 1 < lines.size(); i++) {
        double a, b;
        if (sscanf(lines[i].c_str(), "-line @%*d ( @%*d %lf %lf )", &a, &b) == 2 &&
            sscanf(lines[i + 1].c_str(), "-point @%*d %lf %lf", &x2, &y2) == 2) {
            x1 = a, y1 = b;
            continue;
        }
        double x, y;
        if (sscanf(lines[i].c_str(), "-text / %*d %*d %*d %*d %*d %*d %lf %lf", &x, &y) != 2) continue;
        // the text on the next line between the guillemets (CP850 0xAE, 0xAF)
        const std::string& t = lines[i + 1];
        const size_t open = t.find('\xAE'), close = t.rfind('\xAF');
        if (open == std::string::npos || close == std::string::npos || close <= open) continue;
        labels.push_back({t.substr(open + 1, close - open - 1), x, y, x1, y1, x2, y2});
    }
    return labels;
}

// The plan file holds the section picture as the print list draws it, and
// an angle's picture is turned there as well: its labels y and z stand at
// the tips of their arrows (nearer the tip than the root, within a shaft's
// length of it) and its S at the root of the cross, for the unequal angle
// in both orientations and the catalogue's L 120 x 80 x 10. The plan's turned
// texts take the turned points of the block, as its lines do (the print
// list's labels stood 70-100 mm off before the texts were turned).
TEST_F(VerifyRunPictures, PlanFileLabelsOfAnAngleStandAtTheirArrows)
{
    struct Case {
        const char* catalogue;
        double h, b;
    } cases[] = {{nullptr, 120, 80}, {nullptr, 80, 120}, {"L120X80X10", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.catalogue ? c.catalogue : "") + " " + std::to_string(c.h) + " x " +
                     std::to_string(c.b));
        Position_Set_Defaults(position);
        if (c.catalogue) {
            ASSERT_EQ(Profile_Set_from_Manager(&position->profile, c.catalogue), 0);
        } else {
            Set_Parametric(&position->profile, PROFILE_ANGLE);
            position->profile.h = c.h, position->profile.b_fo = c.b;
            position->profile.t_w = position->profile.t_fo = 10;
        }
        Picture_Only(0.0);
        Run();
        const std::vector<Plan_Label> labels = Plan_Labels(kxtest::Read_All(Plan_Path(), "<none>"));
        double root_x = 0, root_y = 0, arrow = 0;
        int arrows = 0, centroid = 0;
        for (const Plan_Label& l : labels) {
            if (l.text != "y" && l.text != "z") continue;
            SCOPED_TRACE(l.text);
            arrows++;
            const double shaft = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
            const double to_tip = std::hypot(l.x - l.x2, l.y - l.y2), to_root = std::hypot(l.x - l.x1, l.y - l.y1);
            EXPECT_GT(shaft, 0.0);
            EXPECT_LE(to_tip, shaft);
            EXPECT_LT(to_tip, to_root);
            root_x = l.x1, root_y = l.y1, arrow = shaft;
        }
        EXPECT_EQ(arrows, 2);
        for (const Plan_Label& l : labels) {
            if (l.text != "S") continue;
            centroid++;
            EXPECT_LE(std::hypot(l.x - root_x, l.y - root_y), arrow) << "S at the root";
        }
        EXPECT_EQ(centroid, 1);
    }
}

// A flat bar h x t stands with its lower left corner at the block's origin:
// its filled outline and its four edges have the corners (0, 0), (0, h),
// (t, h), (t, 0) at the drawing scale 0.1 / n cm per mm; the plan file draws
// the same edges in mm, its y axis turned downward.
TEST_F(VerifyRunPictures, FlatBarCornersAtTheDrawingScale)
{
    struct Case {
        double h, t, n;
    } cases[] = {{300, 20, 10}, {120, 8, 5}, {500, 40, 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.h) + " x " + std::to_string(c.t) + " at 1:" + std::to_string(c.n));
        Position_Set_Defaults(position);
        Profile_Record q = kxprofile::Parametric(PROFILE_FLAT, c.h, c.t, 0, 0, 0, 0, 0, 0, 0);
        Profile_Copy(&q, &position->profile);
        Profile_Clear(&q);
        Picture_Only(c.n);
        const std::string list = Run();
        const auto blocks = Graphic_Blocks(list);
        ASSERT_GE(blocks.size(), 1u);
        const double k = 0.1 / c.n, H = c.h * k, T = c.t * k;
        const std::vector<std::vector<double>> edges = {
            {0, 0, 0, H}, {0, H, T, H}, {T, H, T, 0}, {T, 0, 0, 0}};
        const std::vector<std::vector<double>> segments = Segments_Of(blocks[0]);
        ASSERT_GE(segments.size(), 4u);
        for (size_t i = 0; i < 4; i++)
            for (size_t j = 0; j < 4; j++) EXPECT_NEAR(segments[i][j], edges[i][j], 1e-6) << i;
        std::vector<double> fill;
        for (const std::string& line : blocks[0])
            if (line.compare(0, 4, " 18 ") == 0) {
                fill = Numbers_In(line.substr(3));
                break;
            }
        const std::vector<double> corners = {4, 0, 0, 0, H, T, H, T, 0};
        ASSERT_EQ(fill.size(), corners.size());
        for (size_t i = 0; i < corners.size(); i++) EXPECT_NEAR(fill[i], corners[i], 1e-6) << i;
        // The plan's first four lines: x in mm, y = C - z for one C.
        const std::string plan = kxtest::Read_All(Plan_Path(), "<none>");
        std::vector<std::vector<double>> lines;
        const std::vector<std::string> plan_lines = Lines_Of(plan);
        for (size_t i = 0; i + 1 < plan_lines.size() && lines.size() < 4; i++) {
            double a, b, x2, y2;
            if (sscanf(plan_lines[i].c_str(), "-line @%*d ( @%*d %lf %lf )", &a, &b) == 2 &&
                sscanf(plan_lines[i + 1].c_str(), "-point @%*d %lf %lf", &x2, &y2) == 2)
                lines.push_back({a, b, x2, y2});
        }
        ASSERT_EQ(lines.size(), 4u);
        const double C = lines[0][1];
        for (size_t i = 0; i < 4; i++) {
            EXPECT_NEAR(lines[i][0], edges[i][0] / k, 1e-6) << i;
            EXPECT_NEAR(lines[i][1], C - edges[i][1] / k, 1e-6) << i;
            EXPECT_NEAR(lines[i][2], edges[i][2] / k, 1e-6) << i;
            EXPECT_NEAR(lines[i][3], C - edges[i][3] / k, 1e-6) << i;
        }
    }
}

// ---------------------------------------------------------------------------
// Contour plots and point tables
// ---------------------------------------------------------------------------

const int ALL_QUANTITIES = SELECT_STRAINS | SELECT_STRESSES | SELECT_UTILISATION | SELECT_MAX_U;

// The rows of the point tables of a print list: y, z and the value columns,
// each table's rows with the heading line that names its columns.
struct Point_Table {
    std::string heading;
    std::vector<std::vector<double>> rows;
};

std::vector<Point_Table> Point_Tables(const std::string& list)
{
    std::vector<Point_Table> tables;
    bool inside = false;
    for (const std::string& line : Lines_Of(list)) {
        if (line == "#SHOWTABLE") {
            inside = true;
            tables.emplace_back();
        } else if (line == "#END_OF_TEXT") {
            inside = false;
        } else if (inside && Has(line, "    y  ") && Has(line, "    z  ")) {
            tables.back().heading = line;
        } else if (inside && !tables.back().heading.empty() && !Has(line, "mm")) {
            std::vector<double> v = Numbers_In(line);
            if (v.size() >= 3) tables.back().rows.push_back(v);
        }
    }
    std::vector<Point_Table> kept;
    for (const Point_Table& t : tables)
        if (!t.rows.empty()) kept.push_back(t);
    return kept;
}

// Column of sigma_x in the rows of a table (after y and z; the strain
// column stands before it when shown).
int Sigma_Column(const Point_Table& t)
{
    if (!Has(t.heading, "╠╬\\x╬r")) return -1;
    return Has(t.heading, "¥") ? 3 : 2;
}

// The contour output comes from the node stress files that the verification
// core writes in the built program, so these cases run it in batch on the
// saved position and read its print list.
class VerifyRunContours : public VerifyRunPictures {
protected:
    std::string err;

    // A parametric profile, one combination (N, M_y), the contour output of
    // every quantity asked for.
    void Position_Of(const Profile_Record& profile, double N, double M_y, int kind, int elastic,
                     int plastic)
    {
        Position_Set_Defaults(position);
        Profile_Copy(&profile, &position->profile);
        Alloc_Load_Combinations(position, 1);
        position->combinations[0].N = N;
        position->combinations[0].M_y = M_y;
        position->check_kind = kind;
        position->elastic_method = elastic;
        position->plastic_method = plastic;
        position->output_selection = position->contour_selection = position->table_selection =
            ALL_QUANTITIES;
        position->print_control.results_mode = RESULTS_DETAILED;
        position->print_control.sketches = 1;
        position->print_control.graphic = 0;
    }
    // Saves the position and runs the program on it; its print list, or
    // "<none>".
    std::string Run_Batch()
    {
        if (Save_Position_Input() != 0) return "<none>";
        remove(File(".VAV").c_str());
        std::string command = "cd '" + dir + "' && env";
        for (const char* v : {"DATA", "DRAM", "EXEC", "TEMP", "QUB_PRIVAT_DATAPATH"})
            command += std::string(" ") + v + "='" + getenv(v) + "'";
        command += " QUB_BACKEND=headless ASAN_OPTIONS=detect_leaks=0 '" KX_APP_PROGRAM
                   "' ABCD0001 0 3 12 -refresh 2>'" + Path("err.txt") + "'";
        const int status = system(command.c_str());
        err = kxtest::Read_All(Path("err.txt"));
        if (!WIFEXITED(status)) return "<none>";
        return kxtest::Read_All(File(".VAV"), "<none>");
    }
};

// The profile of the contour cases (mm): a welded I-section.
// Welded I 300 x 150, web 10, flanges 16 (mm), its fillet welds outside the
// section values: A = 2·150·16 + 268·10, I_y = (150·300³ − 140·268³)/12,
// the centroid at mid-height.
const double WELDED_I_A = 2 * 150.0 * 16 + 268.0 * 10;
const double WELDED_I_I_Y = (150.0 * 300 * 300 * 300 - 140.0 * 268 * 268 * 268) / 12;
const double WELDED_I_Z_S = 150;

Profile_Record Welded_I()
{
    return kxprofile::Parametric(PROFILE_I, 300, 10, 150, 16, 150, 16, 0, 0, 0);
}

TEST_F(VerifyRunContours, PointTableStressesAgreeWithBeamTheory)
{
    struct Case {
        const char* label;
        Profile_Record (*profile)();
        int elastic;
        double N, M_y;   // N, N·mm
    } cases[] = {
        {"I thin-walled, N", Welded_I, ELASTIC_THIN_WALLED, 300e3, 0},
        {"I thin-walled, N + M", Welded_I, ELASTIC_THIN_WALLED, -200e3, 80e6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Profile_Record profile = c.profile();
        Position_Of(profile, c.N, c.M_y, CHECK_ELASTIC, c.elastic, 0);
        Profile_Clear(&profile);
        const std::string list = Run_Batch();
        ASSERT_NE(list, "<none>") << err;
        EXPECT_FALSE(Has(list, "nicht verfügbar")) << list;
        EXPECT_TRUE(Has(list, "Normalspannungen ╠╬\\x╬r [N/mm²]")) << list;
        const std::vector<Point_Table> tables = Point_Tables(list);
        ASSERT_FALSE(tables.empty()) << list;
        const Point_Table& table = tables[0];
        const int col = Sigma_Column(table);
        ASSERT_GE(col, 2) << table.heading;
        for (const std::vector<double>& row : table.rows) {
            ASSERT_GT((int)row.size(), col);
            const double sigma = c.N / WELDED_I_A + c.M_y * (row[1] - WELDED_I_Z_S) / WELDED_I_I_Y;
            EXPECT_NEAR(row[(size_t)col], sigma, 0.05 + 0.01 * fabs(sigma)) << row[0] << " " << row[1];
        }
    }
}

TEST_F(VerifyRunContours, EveryRoadWritesItsPlotsAndTables)
{
    struct Case {
        const char* label;
        Profile_Record (*profile)();
        int kind, elastic, plastic;
        const char* plot_title;      // a plot the list must hold
        const char* final_text;      // a text of the final result, or none
    } cases[] = {
        {"thin-walled", Welded_I, CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0,
         "Normalspannungen ╠╬\\x╬r [N/mm²]", nullptr},
        {"strain iteration", Welded_I, CHECK_PLASTIC, 0, PLASTIC_STRAIN_ITERATION,
         "Querschnittsdehnungen ¥ [ë]", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Profile_Record profile = c.profile();
        Position_Of(profile, 300e3, 60e6, c.kind, c.elastic, c.plastic);
        Profile_Clear(&profile);
        const std::string list = Run_Batch();
        ASSERT_NE(list, "<none>") << err;
        EXPECT_FALSE(Has(list, "nicht verfügbar")) << list;
        EXPECT_TRUE(Has(list, c.plot_title)) << list;
        EXPECT_FALSE(Point_Tables(list).empty()) << list;
        if (c.final_text) {
            const size_t final_at = list.find("Endergebnis");
            ASSERT_NE(final_at, std::string::npos);
            EXPECT_NE(list.find(c.final_text, final_at), std::string::npos) << list.substr(final_at);
        }
    }
}

// The across coordinate (x on paper) of the area's centroid against the
// middle of its extent: negative when the heavier side (a channel's web, an
// angle's heel) stands left; from the triangles (" 46" lines, three corners
// x y value) of a contour plot.
double Heavy_Side(const std::vector<std::vector<double>>& triangles)
{
    double a = 0, ax = 0, lo = 1e30, hi = -1e30;
    for (const std::vector<double>& t : triangles) {
        const double area = 0.5 * std::fabs((t[2] - t[0]) * (t[5] - t[1]) - (t[4] - t[0]) * (t[3] - t[1]));
        a += area;
        ax += area * (t[0] + t[2] + t[4]) / 3;
        for (int k = 0; k < 6; k += 2) lo = std::fmin(lo, t[k]), hi = std::fmax(hi, t[k]);
    }
    return a > 0 ? ax / a - 0.5 * (lo + hi) : 0;
}

// The channel and the angle in the print list: the page-1 picture and every
// contour plot show the web (the heel) on the same side; the plots had it
// mirrored, their nodes placed by the net's y, which holds the section's y
// with the opposite sign.
TEST_F(VerifyRunContours, ContourPlotsShowTheWebOnThePicturesSide)
{
    const struct {
        const char* label;
        Profile_Record profile;
    } cases[] = {
        {"U 400/200", kxprofile::Parametric(PROFILE_U, 400, 10, 200, 16, 200, 16, 0, 0, 0)},
        {"L 150 x 90", kxprofile::Parametric(PROFILE_ANGLE, 150, 10, 90, 10, 90, 10, 1, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Position_Of(c.profile, 0, 60e6, CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0);
        position->print_control.graphic = 1;
        const std::string list = Run_Batch();
        ASSERT_NE(list, "<none>") << err;
        const std::vector<std::string> lines = Lines_Of(list);
        int block = 0, plots = 0;
        std::vector<std::vector<double>> plot;
        double picture_side = 0, picture_area = 0;
        for (size_t k = 0; k <= lines.size(); k++) {
            const bool end = k == lines.size() || lines[k] == "#SHOWGRAFIC";
            if (end && block > 1 && !plot.empty()) {
                plots++;
                EXPECT_GT(Heavy_Side(plot) * picture_side, 0) << "plot " << plots;
            }
            if (k == lines.size()) break;
            if (end) {
                block++;
                plot.clear();
                continue;
            }
            const std::vector<double> v = Numbers_In(lines[k]);
            if (block > 1 && lines[k].rfind(" 46 ", 0) == 0 && v.size() == 10)
                plot.push_back({v[1], v[2], v[4], v[5], v[7], v[8]});
            // The outline: the filled polygon of the largest area (shoelace).
            if (block == 1 && lines[k].rfind(" 18 ", 0) == 0 && v.size() > 8) {
                double a = 0, ax = 0, lo = 1e30, hi = -1e30;
                for (size_t i = 2; i + 1 < v.size(); i += 2) {
                    const size_t j = i + 2 < v.size() ? i + 2 : 2;
                    const double cross = v[i] * v[j + 1] - v[j] * v[i + 1];
                    a += cross / 2;
                    ax += (v[i] + v[j]) * cross / 6;
                    lo = std::fmin(lo, v[i]), hi = std::fmax(hi, v[i]);
                }
                if (std::fabs(a) > picture_area) {
                    picture_area = std::fabs(a);
                    picture_side = ax / a - 0.5 * (lo + hi);
                }
            }
        }
        EXPECT_NE(picture_side, 0);
        EXPECT_GE(plots, 2) << list;
    }
}

// The FE road's final result: the plot and the point table of the maximum
// utilisation over all combinations, from the node tables that the FE link
// fills. The FE link is replaced by a square of four nodes and two triangles
// whose utilisations are given per combination.
const double SQUARE_U[4][2] = {{0.2, 0.5}, {0.4, 0.9}, {0.3, 0.7}, {0.6, 0.1}};

int Square_Net(Position_Record* p, int)
{
    Free_FEM_Node_Table(p);
    const double y[4] = {0, 100, 100, 0}, z[4] = {0, 0, 50, 50};
    p->fem_node_count = 4;
    p->fem_nodes = (FEM_Node_Table*)Mem_Calloc(__FILE__, __LINE__, "test", 4, (int)sizeof(FEM_Node_Table));
    p->fem_element_count = 2;
    p->fem_elements = (int*)Mem_Calloc(__FILE__, __LINE__, "test", 6, (int)sizeof(int));
    const int corners[6] = {0, 1, 2, 0, 2, 3};
    memcpy(p->fem_elements, corners, sizeof corners);
    for (int i = 0; i < 4; i++) {
        FEM_Node_Table& node = p->fem_nodes[i];
        node.number = i + 1;
        node.y = y[i];
        node.z = z[i];
        node.count = p->combination_count;
        node.values = (double*)Mem_Calloc(__FILE__, __LINE__, "test", node.count * FEM_ROW_SIZE,
                                          (int)sizeof(double));
        node.marker = 0;
        for (int k = 0; k < node.count; k++) {
            kxverifyapp::Fill_Row(node.values + k * FEM_ROW_SIZE, SQUARE_U[i][k]);
            if (k == 0 || SQUARE_U[i][k] > node.governing[FEM_ROW_U])
                memcpy(node.governing, node.values + k * FEM_ROW_SIZE, 9 * sizeof(double));
        }
    }
    return 0;
}

int No_Model_Update(Profile_Record*, int)
{
    return 0;
}

TEST_F(VerifyRunPictures, FemFinalResultWritesTheMaximumPlotAndTable)
{
    Verify_Services services = *Get_Verify_Services();
    services.fem_build_result_sets = Square_Net;
    services.fem_build_combination_results = nullptr;
    services.profile_update_fem_model = No_Model_Update;
    Set_Verify_Services(&services);
    Parametric(PROFILE_I, 300, 10, 150, 16, kxverifyapp::GRADE_S235, 2);
    Methods(CHECK_ELASTIC, ELASTIC_FEM, 0);
    Forces(0, 100e3, 0);
    Forces(1, 200e3, 0);
    position->output_selection = position->contour_selection = position->table_selection = ALL_QUANTITIES;
    position->print_control.results_mode = RESULTS_STANDARD;
    position->print_control.sketches = 1;
    const std::string list = Run();
    const size_t final_at = list.find("Endergebnis");
    ASSERT_NE(final_at, std::string::npos) << list;
    const std::string final_part = list.substr(final_at);
    EXPECT_FALSE(Has(list, "nicht verfügbar"));
    // The largest utilisation of all nodes and combinations: node 2 in Lk 2.
    EXPECT_TRUE(Has(final_part, "Maximale Spannungsausnutzung max U╬\\╠╬r aus 2 Lk")) << final_part;
    EXPECT_TRUE(Has(final_part, "max max U╬\\╠╬r = 0.900")) << final_part;
    const auto blocks = Graphic_Blocks(final_part);
    ASSERT_GE(blocks.size(), 1u) << final_part;
    int triangles = 0;
    for (const std::string& line : blocks[0]) triangles += line.compare(0, 4, " 46 ") == 0;
    EXPECT_EQ(triangles, 2);
    EXPECT_TRUE(Has(final_part, "#SHOWTABLE")) << final_part;
}

// ---------------------------------------------------------------------------
// The viewer
// ---------------------------------------------------------------------------

TEST_F(VerifyRunContours, PrintListWithPictureAndContourPlotRenders)
{
    Profile_Record profile = Welded_I();
    Position_Of(profile, 300e3, 60e6, CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0);
    Profile_Clear(&profile);
    position->print_control.graphic = 1;
    position->print_control.graphic_scale = 5.0;
    // Without the input echo, whose geometry sketch is a symbol of the
    // print font's files, which the viewer does not have.
    position->print_control.input_parameters = 0;
    const std::string list = Run_Batch();
    ASSERT_NE(list, "<none>") << err;
    ASSERT_GE(Graphic_Blocks(list).size(), 2u);
    ASSERT_TRUE(Has(list, "Normalspannungen"));
    Viewer_Result result = {0, 0};
    const std::string pdf = Path("run.pdf");
    EXPECT_EQ(Viewer_Render_Print_List(File(".VAV").c_str(), pdf.c_str(), "Querschnittsnachweis", &result), 0);
    EXPECT_GE(result.pages, 1);
    EXPECT_EQ(result.problems, 0);
    EXPECT_EQ(kxtest::Read_All(pdf).substr(0, 4), "%PDF");
}


// The scale note of a picture drawn at a given scale ("Maßstab 1:5.0", body
// text) stands clear of every line and text of its picture, each the box
// the viewer drew it in: of the witness lines of the width dimension above
// the profile above all (0.24 cm above the top edge for I sections, 0.48 cm
// for tees and half I sections), and of the height dimension at the left,
// whose line reaches 0.1 cm beyond the profile's foot.
TEST_F(VerifyRunContours, ScaleNoteStandsClearOfTheDimensionLines)
{
    for (int type : {PROFILE_I, PROFILE_H, PROFILE_T, PROFILE_HALF_I, PROFILE_C, PROFILE_RECT_HOLLOW,
                     PROFILE_FLAT, PROFILE_TUBE, PROFILE_ANGLE}) {
        SCOPED_TRACE(type);
        Position_Set_Defaults(position);
        Set_Parametric(&position->profile, type);
        Alloc_Load_Combinations(position, 1);
        position->combinations[0].N = -300e3;
        position->print_control.graphic = 1;
        position->print_control.graphic_scale = 5.0;
        position->print_control.input_parameters = 0;
        const std::string list = Run_Batch();
        ASSERT_NE(list, "<none>") << err;
        // Input lines (from 1) of the note and of the picture that holds it.
        const std::vector<std::string> lines = Lines_Of(list);
        int note = 0, picture = 0, next = (int)lines.size() + 1;
        for (int k = 0; k < (int)lines.size(); k++) {
            if (lines[k] == "#SHOWGRAFIC") {
                if (note) {
                    next = k + 1;
                    break;
                }
                picture = k + 1;
            }
            if (!note && lines[k].find("stab 1:5.0") != std::string::npos) note = k + 1;
        }
        ASSERT_GT(note, 0) << list;
        Viewer_Result result = {0, 0};
        ASSERT_EQ(Viewer_Render_Print_List(File(".VAV").c_str(), Path("note.pdf").c_str(), "Querschnittsnachweis",
                                           &result), 0);
        const std::vector<Viewer_Box>& items = Viewer_Page_Items();
        int note_boxes = 0, picture_lines = 0;
        for (const Viewer_Box& b : items) {
            note_boxes += b.line == note;
            picture_lines += b.kind == VIEWER_ITEM_LINE && b.line > picture && b.line < next;
        }
        EXPECT_EQ(note_boxes, 1);
        EXPECT_GT(picture_lines, 4);
        EXPECT_EQ(viewer_test::Crowded_Picture_Texts(items, note, note + 1, picture, next), "");
    }
}

// ---------------------------------------------------------------------------
// Every picture kind through the viewer
// ---------------------------------------------------------------------------

// Renders a print list through the viewer: what the viewer said on standard
// error when it met an element line it cannot read or any other place it does
// not understand, else "".
std::string Unread_Places(const std::string& list_path, const std::string& pdf)
{
    testing::internal::CaptureStderr();
    Viewer_Result result = {0, 0};
    const int rendered = Viewer_Render_File(list_path.c_str(), pdf.c_str(), nullptr, &result);
    const std::string said = testing::internal::GetCapturedStderr();
    if (rendered != 0) return "not rendered: " + said;
    if (result.problems != 0 || Has(said, "besch")) return std::to_string(result.problems) + " places: " + said;
    return "";
}

// Every element the writers of the pictures put into a print list, the
// viewer reads: the section picture of every parametric type, of a catalogue
// profile and of both imported models (their plates and outline polygons in
// the input protocol), with the explanatory sketches beside the forces. A
// polygon whose points its writer put on the lines after its count was
// "Grafikelementzeile beschädigt: 18 6" and its picture lost in the PDF.
TEST_F(VerifyRunPictures, EverySectionPictureReadsWholeInTheViewer)
{
    for (const Profile_Case& c : Every_Section()) {
        SCOPED_TRACE(std::string(c.label) + " " + std::to_string(c.type));
        Position_Set_Defaults(position);
        ASSERT_EQ(Set_Section(&position->profile, c), 0);
        Picture_Only(10.0);
        position->print_control.sketches = 1;
        const std::string list = Run();
        ASSERT_GE(Graphic_Blocks(list).size(), 1u) << list;
        ASSERT_TRUE(kxtest::Write_File(Path("pictures.VAV"), list));
        EXPECT_EQ(Unread_Places(Path("pictures.VAV"), Path("pictures.pdf")), "");
    }
}

// The contour plots and point tables of every road that draws them (the
// thin-walled road, the strain iteration, the stress plane and the FE road
// with the net of the section and the plots over it, solved by the built
// Tiverk), written by the built program in batch, read whole by the viewer.
TEST_F(VerifyRunContours, EveryContourAndNetPictureReadsWholeInTheViewer)
{
    ASSERT_EQ(symlink(KX_TIVERK_PROGRAM, (std::string(getenv("EXEC")) + "/tiverk").c_str()), 0);
    const struct {
        const char* label;
        int         kind, elastic, plastic;
        const char* plot_title;   // a plot the list must hold, or none
    } cases[] = {
        {"thin-walled", CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0, "Normalspannungen"},
        {"strain iteration", CHECK_PLASTIC, 0, PLASTIC_STRAIN_ITERATION, "Querschnittsdehnungen"},
        {"stress plane", CHECK_ELASTIC, ELASTIC_STRESS_PLANE, 0, nullptr},
        {"FE net", CHECK_ELASTIC, ELASTIC_FEM, 0, "Normalspannungen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Profile_Record profile = Welded_I();
        Position_Of(profile, 300e3, 60e6, c.kind, c.elastic, c.plastic);
        Profile_Clear(&profile);
        position->print_control.graphic = 1;
        position->print_control.graphic_scale = 5.0;
        const std::string list = Run_Batch();
        ASSERT_NE(list, "<none>") << err;
        if (c.plot_title) {
            EXPECT_TRUE(Has(list, c.plot_title)) << list;
        }
        EXPECT_GE(Graphic_Blocks(list).size(), 2u) << list;
        EXPECT_EQ(Unread_Places(File(".VAV"), Path("contours.pdf")), "");
    }
}

}  // namespace
