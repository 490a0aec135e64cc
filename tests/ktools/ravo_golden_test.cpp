// Golden files of the drawing symbols: for each family one graphic block and
// its plan file, drawn with the worked values of the design in colour and
// fill mode, compared byte for byte with tests/ktools/data/symbols/<name>.vav
// and <name>.spf. With KX_GOLDEN_UPDATE=1 in the environment the files are
// written anew (then read the differences before committing them).
// The same drawings, as one print list and as plan files, rendered through
// the viewer stand-in to PDF and their pages to PNG.
#include "ktools/ravo_arrows.h"
#include "ktools/ravo_band.h"
#include "ktools/ravo_bar.h"
#include "ktools/ravo_chart.h"
#include "ktools/ravo_detail.h"
#include "ktools/ravo_distrib.h"
#include "ktools/ravo_leader.h"
#include "ktools/ravo_loaddiag.h"
#include "ktools/ravo_loads.h"
#include "ktools/ravo_marks.h"
#include "ktools/ravo_member.h"
#include "ktools/ravo_points.h"
#include "ktools/ravo_section.h"
#include "ktools/ravo_units.h"

#include "ktools/koliplan.h"
#include "ktools/koliplot.h"
#include "ktools/koliplot_line.h"
#include "ktools/ravo.h"
#include "viewer/viewer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/kx_test_support.h"
#include "tests/ktools/ravo_checks.h"
#include "tests/viewer/viewer_fixture.h"

namespace {

// The corners and the scale are handed alike to the graphic block and to the plan file, so both
// show the same section.
struct Window {
    double x1, y1, x2, y2, scale;
};

// The name serves as the stem of the golden files, the last part of the test name and the title of
// the plan. It therefore has to be unique and made of letters, digits or underscores, as
// GoogleTest demands of parameter names. The draw function runs with block and plan already open
// and must leave closing them to Draw_Scene.
struct Scene {
    const char* name;
    Window      window;
    void (*draw)(void);
};

void Units(void)
{
    Grafic_Dimension_Units(0, 0, 12.3, 0, 0.1, 1, 0);
    Grafic_Dimension_Units(0, 1, 12.8, 1, 0.1, 1, 0);
    // 12 / 0.08 = 150, the count that style 0 writes as "1.50".
    Grafic_Dimension_Units(0, 2, 12, 2, 0.1, 0.08, -2);   // 150 units
    Grafic_Dimension_Units(0, 3, 12.3, 3, 0.1, -1, 0);
    Grafic_Dimension_Units(0, 4, 6.15, 4, 0.1, -0.5, 0);
    Grafic_Dimension_Metres(0, 5, 0.355, 5, 0.1);
    Grafic_Dimension_Metres(0, 6, 1.255, 6, 0.1);
    Grafic_Dimension_Metres(0, 7, 1.2576, 7, 0.1);
    // Two points project to x = 4.5, so the chain on y = 9 has a gap there and draws two
    // dimensions, 0 to 4.5 and 4.5 to 9.
    double x[4] = {9, 0, 4.5, 4.5}, y[4] = {0, 0, 3, -1};
    Grafic_Dimension_Chain(4, x, y, 0, 9, 10, 9, 0.1);
}

void Marks(void)
{
    Grafic_Level_Mark(1, 1, 2, "+1.00", "OKFF", 7, 1);
    Grafic_Level_Triangle(4, 1, "a", 0, 1);
    Grafic_Level_Triangle(5, 1, "b", 1, 1);
    Grafic_Water_Level(7, 1, "W", 1);
    Grafic_Support(1, 4, 0, 3, 0, 0, 1);
    Grafic_Support(3, 4, 90, 3, 1, 1, 1);
    Grafic_Support_Hatch(6, 4, 0, 1);
}

// The three axis arrows share one origin and differ in their angle, given in radians. The later
// pairs cover an empty and a filled first text, a null end text, level and sloped lines, and both
// signs of the section line's size argument.
void Section(void)
{
    Grafic_Axis_Arrow(0, 0, 1, 0, "x");
    Grafic_Axis_Arrow(0, 0, 1, M_PI / 2, "z");
    Grafic_Axis_Arrow(0, 0, 1, M_PI / 4, "r");
    Grafic_Arrow_Dimension(2, 0, 6, 0, "", "ab");
    Grafic_Arrow_Dimension(2, 2, 6, 3, "l = 4", "h");
    Grafic_Section_Line(0, 4, 6, 4, 0.5, nullptr, "A");
    Grafic_Section_Line(0, 6, 6, 7, -0.5, "B", "B");
}

// One level and one sloped label. The render test relies on this scene: the diameter signs it
// counts in the print list come from the bar labels.
void Bar(void)
{
    Grafic_Bar_Label(0, 0, 10, 0, 0.1, 2, 2, 15, 7.54, 0.03, 2, 0);
    Grafic_Bar_Label(0, 2, 8, 8, 0.1, 0, 9, 10, 1, 0.05, 1, 4);
}

void Member(void)
{
    Member_Diagram r;
    // The struct starts uninitialised, and Init provides both the arrays for the given number of
    // stations and all fields that are not set below. Fields may therefore only be changed after
    // it.
    Member_Diagram_Init(&r, 5);
    double values[5] = {0, 5, 8, 5, 0};
    // Stations lie 2 apart, so the last one is 8, the same as x2. The factor 0.2 brings the values
    // to drawing size: 8 becomes 1.6.
    for (int i = 0; i < 5; i++) r.stations[i] = 2.0 * i, r.values[i] = 0.2 * values[i];
    r.x2 = 8;
    Grafic_Member_Diagram(&r);
    // The struct is used again, so the arrays for five stations are given back before Init sets up
    // those for four.
    Member_Diagram_Free(&r);
    Member_Diagram_Init(&r, 4);
    double falling[4] = {0, -4, -6, -2};
    for (int i = 0; i < 4; i++) r.stations[i] = 2.0 * i, r.values[i] = 0.2 * falling[i];
    r.y1 = r.y2 = 4;
    r.x2 = 6;
    r.flip = 0;
    r.digits = 1;
    Grafic_Member_Diagram(&r);
    Member_Diagram_Free(&r);
}

// Three diagrams side by side, at x = 0 to 4, 5 to 9 and 10 to 14: values from 0 upward, values
// that change sign, and values that are all negative. The even variant takes two numbers where the
// others take an array of positions. The unit "N/mm²" brings a character outside ASCII into the
// golden files.
void Distribution(void)
{
    double p[5] = {0, 5, 10, 15, 20};
    double rising[5] = {0, 2, 5, 8, 10};
    Grafic_Distribution_Diagram(0, 0, 4, 6, p, rising, 5, "sigma", "", 0.2);
    double mixed[5] = {-3, 0, 2, 6, 1};
    Grafic_Distribution_Diagram(5, 0, 9, 6, p, mixed, 5, "tau", "N/mm²", 0.2);
    double even[4] = {-1, -2, -0.5, -1.5};
    Grafic_Distribution_Diagram_Even(10, 0, 14, 6, 0, 1, even, 4, "eps", "", 0.2);
}

void Arrows(void)
{
    // The same arrow three times with the last argument 0, 1 and 2, so that the variants can be
    // compared row by row.
    Grafic_Arrow_At(1, 1, 0, 3, 1, 0.6, 0);
    Grafic_Arrow_At(1, 2, 0, 3, 1, 0.6, 1);
    Grafic_Arrow_At(1, 3, 0, 3, 1, 0.6, 2);
    Grafic_Arrow_Between(6, 1, 6, 4, 0.5, 0.3, 2);
    Grafic_Arrow_Labelled(9, 1, M_PI / 2, 2, 0.4, 0.3, 2, 0.2, "P");
    Grafic_Arrow_Labelled(9, 5, -0.5, 2, 0.4, 0.3, 0, 0.2, "Q");
    Grafic_Arc_Arrow(4, 7, 2, 0.5, 2.0, 0.5, 0.3, 2, 0.2, "M");
}

void Loads(void)
{
    Grafic_Point_Load_Vertical(1, 4, 1, "F");
    Grafic_Point_Load_Horizontal(2.5, 4, 1, "H");
    Grafic_Line_Load_Uniform(5, 4, 7, 4, 1, 0.2, "q");
    Grafic_Line_Load_Trapezoid(0, 0, 10, 0, 1, 2, 0.2, "q1-q2");
}

// The coordinates run into the hundreds, which is why this scene's window has the scale 0.01: 1600
// across becomes 16. Two of the diagrams have end values of opposite sign.
void Load_Diagrams(void)
{
    Grafic_Load_Diagram_X(0, 0, 0, 900, 200, 100);
    Grafic_Load_Diagram_Y(200, 0, 1100, 0, -200, 100);
    Grafic_Load_Diagram_Normal(200, 300, 1100, 800, 100, 150);
    Grafic_Load_Diagram_Along(200, 1000, 1100, 1000, 2, -2);
}

// Texts are formatted in the manner of printf, with a string, a number and trailing blanks. The
// leaders run to the right as well as to the left, since the second x lies on either side of the
// first.
void Leaders(void)
{
    Grafic_Leader_Label(0, 0, 5, 3, 0.3, "%s", "abc");
    Grafic_Leader_Label(10, 0, 5, 5, 0.3, "Pos. %d  ", 12);
    Grafic_Leader_Label_Mark(0, 6, 3, 8, 0, 0.3, "HEB %d", 200);
    Grafic_Leader_Label_Mark(9, 6, 5, 9, 1, 0.3, "no mark");
}

void Details(void)
{
    for (unsigned code = 0; code <= 8; code++) {
        // Places the nine codes in three columns 40 apart and three rows 50 apart. Code 5 gives 5
        // % 3 = 2 and 5 / 3 = 1, so x = 100 and y = 80; code 8 ends at (100, 130), inside the
        // window of 120 by 180.
        double x = 20.0 + 40.0 * (code % 3), y = 30.0 + 50.0 * (code / 3);
        Grafic_Detail_Symbol(code, 10, x, y, 15);
    }
}

void Band(void)
{
    Grafic_Hatched_Band(0, 0, 10, 0, 2, 1);
    Grafic_Hatched_Band(0, -3, 10, -3, 2, 2);
    Grafic_Hatched_Band(12, 0, 12, 10, 2, 1);
    Grafic_Hatched_Band(0, 5, 10, 5, 1, 0);
}

void Point_Lists(void)
{
    // Each chain call consumes the points, so they are added anew before the next one and nothing
    // is left to free at the end.
    PtrArr list = {nullptr, 0, 0};
    // Out of order on purpose: by x they sort to 0, 1, 3, 4.5. The last point lies off the axis,
    // which shows that the chain draws on its own line and not through the points.
    double points[4][2] = {{0, 0}, {3, 0}, {1, 0}, {4.5, 1}};
    for (auto& p : points) Dimension_Point_Add(&list, p[0], p[1]);
    Grafic_Dimension_List_Axis(&list, nullptr, 2, 5, 0.1, 0, 0);
    for (auto& p : points) Dimension_Point_Add(&list, p[0], p[1]);
    Grafic_Dimension_List_Axis(&list, "cm", 1, -1, 0.1, 0.1, 0);
    for (auto& p : points) Dimension_Point_Add(&list, p[0], p[1]);
    Grafic_Dimension_List_Chain(&list, "mm", 0, 8, M_PI / 6, 0.1, 0, -2);
}

// A new entry adds a golden test with two files of its own and also a part of the print list and a
// plan in the render test. The scale goes with the size of the window: 120 by 180 at 0.1 comes to
// 12 by 18.
const Scene SCENES[] = {
    {"units", {-1, -1, 14, 10, 1}, Units},
    {"marks", {0, 0, 10, 6, 1}, Marks},
    {"section", {-1, -1, 8, 8, 1}, Section},
    {"bar", {-1, -1, 11, 9, 1}, Bar},
    {"member", {-1, -3, 9, 6, 1}, Member},
    {"distribution", {0, 0, 15, 7, 1}, Distribution},
    {"arrows", {0, 0, 12, 10, 1}, Arrows},
    {"loads", {-1, -1, 11, 7, 1}, Loads},
    {"loaddiagrams", {-300, -300, 1300, 1300, 0.01}, Load_Diagrams},
    {"leaders", {-1, -1, 11, 10, 1}, Leaders},
    {"details", {0, 0, 120, 180, 0.1}, Details},
    {"band", {-3, -6, 15, 12, 1}, Band},
    {"pointlists", {-2, -2, 8, 12, 1}, Point_Lists},
};

// Without KX_TEST_DATA the path is relative, so the tests then have to be started from the
// directory that contains tests/.
std::string Data_Path(const std::string& file)
{
    const char* data = getenv("KX_TEST_DATA");
    return std::string(data ? data : "tests/ktools/data") + "/symbols/" + file;
}

// A stream in memory and its text once closed.
struct Memory_Stream {
    char*  text = nullptr;
    size_t size = 0;
    FILE*  f = nullptr;
    // open_memstream keeps the addresses of text and size and updates them on flush and close. The
    // object must therefore stay where it is and be passed by reference or pointer, not copied.
    Memory_Stream() { f = open_memstream(&text, &size); }
    std::string Close()
    {
        if (f) fclose(f);
        // Keeps the destructor from closing the stream a second time.
        f = nullptr;
        return std::string(text ? text : "", size);
    }
    // The buffer belongs to the caller of open_memstream even after the stream is closed, so it is
    // freed here whoever closed the stream. Code that lets someone else close it has to set f to
    // null first.
    ~Memory_Stream()
    {
        if (f) fclose(f);
        free(text);
    }
};

// Opens the block and the plan at the same time, so that one run of a draw function fills both.
// The modes, the style and the stagger are set anew for each drawing; otherwise a golden file
// would depend on which scene ran before.
void Start_Drawing(FILE* block, FILE* plan, const Window& w, const char* name)
{
    Grafic_Set_Fill_Mode(1);
    Grafic_Set_Colour_Mode(1);
    Grafic_Set_Dimension_Style(0);
    Dimension_Stagger_On();
    Grafic_Open_Block_Uniform(block, w.x1, w.y1, w.x2, w.y2, w.scale, 0.0, nullptr);
    Plan_Open(plan, w.x1, w.y1, w.x2, w.y2, w.scale, 0.0, "Symbole: %s", name);
    Plan_Set_Pen(1);
}

struct Drawing {
    std::string block, plan;
};

// The texts of a drawing once its block is ended and its plan file closed; the
// writer is left without a stream.
Drawing _Finished(Memory_Stream* block, const Memory_Stream& plan)
{
    // The writer has to let go of the block's stream before Close() ends it, or it would be left
    // holding a closed FILE.
    Grafic_Redirect_Stream(nullptr);
    Grafic_Redirect_Stream(nullptr);
    Drawing d;
    d.block = block->Close();
    // Read directly, without Close(): Plan_Close has closed this stream already, and only after
    // that are text and size final.
    d.plan = std::string(plan.text ? plan.text : "", plan.size);
    return d;
}

// The block and the plan file of a scene, both ended.
Drawing Draw_Scene(const Scene& s)
{
    Memory_Stream block, plan;
    Start_Drawing(block.f, plan.f, s.window, s.name);
    s.draw();
    // The block is ended while its stream is still open; _Finished closes that stream afterwards.
    Grafic_End_Block();
    plan.f = nullptr;   // Plan_Close closes it
    Plan_Close();
    return _Finished(&block, plan);
}

// The chart is a block of its own: the frame with ticks and grid, a curve in
// value units, a bold text and the end line, then a quick curve.
Drawing Draw_Chart(void)
{
    Memory_Stream block, plan;
    Grafic_Set_Fill_Mode(1);
    Grafic_Set_Colour_Mode(1);
    Chart_Frame f;
    Chart_Frame_Defaults(&f);
    // The ranges are whole multiples of the steps: 12 / 2 = 6 intervals in x and 2 / 0.5 = 4 in y.
    f.x_min = -2;
    f.x_max = 10;
    f.y_min = -1;
    f.y_max = 1;
    f.x_step = 2;
    f.y_step = 0.5;
    f.grid = 1;
    snprintf(f.x_title, sizeof f.x_title, "x [m]");
    snprintf(f.y_title, sizeof f.y_title, "w [mm]");
    Chart_Valid = 1;
    Chart_Open(block.f, &f);
    Plan_Open(plan.f, f.x_min, f.y_min, f.x_max, f.y_max, 1, 0.0, "Diagramm");
    plan.f = nullptr;
    // Twenty chords of a damped sine, each starting where the last one ended. The final one ends
    // at 0.5 * 20 = 10, exactly x_max.
    for (int i = 0; i < 20; i++) {
        double x0 = 0.5 * i, x1 = 0.5 * (i + 1);
        Grafic_Line(x0, sin(x0) * exp(-0.1 * x0), x1, sin(x1) * exp(-0.1 * x1));
    }
    Grafic_Bold_Text(6, 0.8, "w(x)");
    Chart_Close();
    Plan_Close();
    double x[4] = {-1, 1, 2, 4}, y[4] = {2, 3, -1, 5};
    // Comes after Plan_Close, so this curve can appear in the block text only. It needs block.f
    // still open, which is why _Finished comes last.
    Chart_Quick_Curve(block.f, 4, x, y, 1, 0, 4, 3);
    return _Finished(&block, plan);
}

void Compare_Or_Write(const std::string& file, const std::string& text)
{
    std::string path = Data_Path(file);
    // Only the presence of the variable counts, not its value. In this mode nothing is compared,
    // so a passing run says no more than that the files were written.
    if (getenv("KX_GOLDEN_UPDATE")) {
        ASSERT_TRUE(kxtest::Write_File(path, text)) << path;
        return;
    }
    // An absent golden file reads as "(missing)" and so fails the comparison instead of passing
    // for an empty drawing.
    std::string golden = kxtest::Read_All(path, "(missing)");
    EXPECT_EQ(golden, text) << path;
}

class Golden : public ::testing::TestWithParam<Scene> {};

TEST_P(Golden, BlockAndPlanMatchTheirFiles)
{
    const Scene& s = GetParam();
    Drawing d = Draw_Scene(s);
    // A difference in the block does not stop the test, so the plan is compared in the same run.
    Compare_Or_Write(std::string(s.name) + ".vav", d.block);
    Compare_Or_Write(std::string(s.name) + ".spf", d.plan);
}

INSTANTIATE_TEST_SUITE_P(Symbols, Golden, ::testing::ValuesIn(SCENES),
                         [](const ::testing::TestParamInfo<Scene>& info) {
                             return std::string(info.param.name);
                         });

// The chart opens a block of its own through Chart_Open and so does not fit the draw function of a
// Scene; it is tested apart from the table.
TEST(Golden_Chart, BlockAndPlanMatchTheirFiles)
{
    Drawing d = Draw_Chart();
    Compare_Or_Write("chart.vav", d.block);
    Compare_Or_Write("chart.spf", d.plan);
}

// ---------------------------------------------------------------------------
// Every symbol through the viewer stand-in
// ---------------------------------------------------------------------------

class Render : public kxtest::TempDirTest {
protected:
    // Inked pixels of a page turned to PNG (checked as a PNG file) and to grey.
    int Inked_Pixels(const std::string& pdf, int page)
    {
        // With -singlefile the page number is left out of the output name, so the picture is found
        // as stem + ".png".
        std::string p = std::to_string(page), stem = Path("page" + p);
        EXPECT_NE(viewer_test::Run({"pdftoppm", "-png", "-r", "50", "-f", p, "-l", p,
                                    "-singlefile", pdf, stem}),
                  "<failed>");
        std::string png = kxtest::Read_All(stem + ".png");
        EXPECT_GT(png.size(), 100u) << pdf << " page " << page;
        // The eight bytes that open every PNG file. If the file is missing, substr gives an empty
        // string and the check fails without throwing.
        EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n") << pdf << " page " << page;
        viewer_test::Grey_Page g = viewer_test::Render_Page(pdf, page, 50, dir);
        int inked = 0;
        // Values from 250 up count as paper, so faint tints close to white are not taken for ink.
        for (unsigned char v : g.pixels) inked += v < 250;
        return inked;
    }
};

TEST_F(Render, EverySymbolReachesThePage)
{
    std::string list;
    std::vector<Drawing> drawings;
    for (const Scene& s : SCENES) drawings.push_back(Draw_Scene(s));
    drawings.push_back(Draw_Chart());
    // All blocks one after the other form a single print list, as the viewer reads it from a file.
    for (const Drawing& d : drawings) list += d.block;
    ASSERT_TRUE(kxtest::Write_File(Path("symbols.VAV"), list));
    // Starting at -1 makes the checks below fail if the renderer returns 0 but leaves the result
    // unset.
    Viewer_Result r = {-1, -1};
    ASSERT_EQ(Viewer_Render_File(Path("symbols.VAV").c_str(), Path("symbols.pdf").c_str(),
                                 "Symbole", &r),
              0);
    // The stand-in draws the diameter signs of the bar labels (its only
    // symbol files) as the print font's glyph: nothing is left unread.
    EXPECT_GT(ravo_test::Count(list, "DURCHM.OCM"), 0u);
    EXPECT_EQ(r.problems, 0);
    // Fatal, because with no pages the loop below would run zero times and prove nothing.
    ASSERT_GE(r.pages, 1);
    EXPECT_EQ(viewer_test::Page_Count(Path("symbols.pdf")), r.pages);
    for (int page = 1; page <= r.pages; page++)
        EXPECT_GT(Inked_Pixels(Path("symbols.pdf"), page), 200) << "page " << page;
    // The index follows SCENES, with the chart as the last drawing, so a failure on plan 3 means
    // the scene "bar".
    for (size_t i = 0; i < drawings.size(); i++) {
        std::string pdf = Path("plan" + std::to_string(i) + ".pdf");
        Viewer_Result p = {-1, -1};
        ASSERT_EQ(Viewer_Render_Plan_Buffer(drawings[i].plan.data(), drawings[i].plan.size(),
                                            "plan", pdf.c_str(), "Plan", &p),
                  0);
        EXPECT_EQ(p.problems, 0) << i;
        // A plan holds a single scene, so less ink is asked of it than of a page of the print
        // list; only its first page is looked at.
        EXPECT_GT(Inked_Pixels(pdf, 1), 50) << i;
    }
}

}  // namespace
