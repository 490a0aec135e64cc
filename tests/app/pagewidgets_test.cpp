// The page widgets driven by headless event scripts: the click latches of the
// bitmap buttons (a click reaches the caller at the next drawing, once), the
// utilisation bar, the sizes and answers of the end dialog and the question
// box, and the shipped pictures of the buttons.
#include "app/pagewidgets.h"

#include "lib/sva_area.h"
#include "lib/sva_events.h"
#include "lib/sva_items.h"
#include "tests/app/widget_pictures.h"
#include "tests/lib/sva_fixture.h"

#include <fstream>
#include <sstream>

namespace {

// The view of the page: content (x, y) is on the screen at (L + x, T + y).
enum { L = 20, T = 40, R = 380, B = 280 };

class Widgets : public SvaTest {
protected:
    int area = -1;
    void Page(const std::string& script)
    {
        setenv("DATA", (std::string(KX_SOURCE_DIR) + "/data").c_str(), 1);
        Open(script);
        Reset_Page_Widgets();
        area = Define_Scrollable_View_Area(L, T, R, B, 0, 0);
        ASSERT_GE(area, 0);
    }
};

// The buttons of the latch cases, all on one page.
struct Latch_Page {
    int first = 0, second = 0, updown = 0, click = 0, work = 0;
};

// Action buttons at (100, 50) "eins" and (100, 80) "zwei", the up/down button
// at (250, 60), a click area (200, 100)-(240, 120) and a work button at (100, 150).
void Draw_Latch_Page(int area, Latch_Page* p)
{
    Clear_Scrollable_View_Area(area);
    Add_Action_Button_to_SVA(area, 100, 50, &p->first, "eins", 0);
    Add_Action_Button_to_SVA(area, 100, 80, &p->second, "zwei", 0);
    Add_UpDown_Button_to_SVA(area, 250, 60, &p->updown);
    Add_Click_Area_to_SVA(area, 200, 100, 240, 120, &p->click, "Bereich");
    Add_Work_Button_to_SVA(area, 100, 150, &p->work, "Arbeit");
    Activate_Scrollable_View_Area(area);
}

struct Latch_Case {
    const char* name;
    std::vector<std::pair<int, int>> clicks;   // content points clicked before the next drawing
    Latch_Page after;                           // the flags after that drawing
};

// Geometry of the buttons: the action picture (x - 20, y - 9)-(x - 7, y + 4),
// its hot area on to x - 7 + 6 characters per letter; the up/down button's
// upper half y - 12 .. y - 3 gives 1, its lower half y - 3 .. y + 5 gives 2.
const Latch_Case LATCH_CASES[] = {
    {"picture of the first button", {{86, 46}}, {1, 0, 0, 0, 0}},
    {"text of the first button", {{116, 48}}, {1, 0, 0, 0, 0}},
    {"two clicks count once", {{86, 46}, {90, 48}}, {1, 0, 0, 0, 0}},
    {"second button only", {{86, 76}}, {0, 1, 0, 0, 0}},
    {"upper half of up/down", {{257, 51}}, {0, 0, 1, 0, 0}},
    {"lower half of up/down", {{257, 62}}, {0, 0, 2, 0, 0}},
    {"click area", {{220, 110}}, {0, 0, 0, 1, 0}},
    {"work button", {{86, 146}}, {0, 0, 0, 0, 1}},
    {"beside the button's text", {{119, 48}}, {0, 0, 0, 0, 0}},
};

TEST_F(Widgets, ClickReachesTheCallerAtTheNextDrawingOnce)
{
    for (const Latch_Case& c : LATCH_CASES) {
        std::string script;
        for (auto& p : c.clicks)
            script += "click " + std::to_string(L + p.first) + " " + std::to_string(T + p.second) + "\n";
        Page(script);
        Latch_Page page;
        Draw_Latch_Page(area, &page);
        for (size_t k = 0; k < c.clicks.size(); k++) Edit_Scrollable_View_Area(area);
        // Nothing changes before the page is drawn again.
        EXPECT_EQ(page.first + page.second + page.updown + page.click + page.work, 0) << c.name;
        Draw_Latch_Page(area, &page);
        EXPECT_EQ(page.first, c.after.first) << c.name;
        EXPECT_EQ(page.second, c.after.second) << c.name;
        EXPECT_EQ(page.updown, c.after.updown) << c.name;
        EXPECT_EQ(page.click, c.after.click) << c.name;
        EXPECT_EQ(page.work, c.after.work) << c.name;
        // The caller takes its flag; a further drawing brings no second click.
        page = Latch_Page();
        Draw_Latch_Page(area, &page);
        EXPECT_EQ(page.first + page.second + page.updown + page.click + page.work, 0) << c.name;
        TearDown();
        SetUp();
    }
}

// The action button without its text: the hot area ends at the picture.
TEST_F(Widgets, TooltipOnlyButtonHasNoTextArea)
{
    Page("click 130 88\nclick 106 88\n");
    int flag = 0;
    auto draw = [&] {
        Clear_Scrollable_View_Area(area);
        Add_Action_Button_to_SVA(area, 100, 50, &flag, "Tabelle löschen", 1);
        Activate_Scrollable_View_Area(area);
    };
    draw();
    Edit_Scrollable_View_Area(area);   // (110, 48): where the text would be
    draw();
    EXPECT_EQ(flag, 0);
    Edit_Scrollable_View_Area(area);   // (86, 48): on the picture
    draw();
    EXPECT_EQ(flag, 1);
}

// --- Utilisation bar --------------------------------------------------------

struct Bar_Case {
    double u;
    int length;   // green pixels: round(100 u); -1 the red box
};

// L = round(100 u) (the bar is 100 pixels for u = 1); outside 0 .. 1 the bar
// is crossed out.
const Bar_Case BAR_CASES[] = {{1.0, 100}, {0.5, 50}, {0.0, 0}, {0.004, 0}, {0.996, 100},
                              {-0.2, -1}, {1.3, -1}, {1.0000001, -1}};

const int GREENS[10] = {89, 108, 128, 164, 187, 230, 187, 164, 128, 108};

TEST_F(Widgets, UtilisationBarIsRoundedHundredthsOrCrossedOut)
{
    for (const Bar_Case& c : BAR_CASES) {
        Page("");
        Clear_Scrollable_View_Area(area);
        Draw_Utilisation_Bar(area, 50, 100, c.u);
        Activate_Scrollable_View_Area(area);
        const int x = L + 50, y = T + 100;
        EXPECT_EQ(Pixel(x - 1, y - 5), 0x787878u) << c.u;     // frame verticals at x - 1 and x + 101
        EXPECT_EQ(Pixel(x + 101, y - 5), 0x787878u) << c.u;
        if (c.length < 0) {
            EXPECT_EQ(Pixel(x + 99, y - 4), 0xFF0000u) << c.u;   // right of the crosses
            EXPECT_EQ(Pixel(x + 50, y - 9), 0x787878u) << c.u;   // the frame stays
            EXPECT_GT(Count(x + 2, y - 8, x + 80, y - 1, 0xFFFFFFu), 10) << c.u;   // white crosses
        } else {
            for (int i = 1; i < 9; i++) {   // rows 0 and 9 lie under the frame lines
                uint32_t green = (uint32_t)GREENS[i] << 8;
                EXPECT_EQ(Count(x, y - 9 + i, x + 100, y - 9 + i, green), c.length + 1) << c.u << " row " << i;
            }
            if (c.length < 100) {
                EXPECT_EQ(Pixel(x + 100, y - 5), 0xDCDCDCu) << c.u;   // background
            }
        }
        TearDown();
        SetUp();
    }
}

// --- The modal dialogs ------------------------------------------------------

class Dialogs : public GfxTest {
protected:
    void Screen(const char* size, const std::string& script)
    {
        setenv("QUB_SCREEN", size, 1);
        Write("settings.txt", "");
        Start(script);
        Init_Prop_Sheets();
        Reset_Page_Widgets();
    }
    void TearDown() override
    {
        Undefine_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
        GfxTest::TearDown();
    }
};

struct Seen {
    int calls = 0;
    int sheet[4] = {0, 0, 0, 0};
    int view_w = 0, view_h = 0;
    int vslider = 0;
};

void Look(int area, int x, int* y, void* data)
{
    Seen* seen = (Seen*)data;
    seen->calls++;
    QUBGfx_Sheet_Box(&seen->sheet[0], &seen->sheet[1], &seen->sheet[2], &seen->sheet[3]);
    Inquire_SVA_View_Size(area, &seen->view_w, &seen->view_h);
    seen->vslider = SVA_Area_Record(area)->vertical_slider != 0;
    Add_Text_to_SVA(area, x, *y, "Frage", 0x1000, BLACK_CI, 0);
    *y += 22;
}

struct Question_Case {
    const char* screen;
    int width, height;
    int sheet_w, sheet_h;   // x1 - x0 + 1, y1 - y0 + 1
    int slider;
};

// Width w and height h of the content: the box is w + slider + 20 by h + 85;
// from h >= screen height - 104 on, h = screen height - 105 and a slider of
// 17 pixels taken from w (700 on 768: 663).
const Question_Case QUESTION_CASES[] = {
    {"1024x768", 390, 115, 410, 200, 0},
    {"1024x768", 390, 700, 410, 748, 1},
    {"1024x768", 390, 664, 410, 748, 1},
    {"1024x768", 390, 663, 410, 748, 0},
    {"400x768", 390, 115, 380, 200, 0},
};

TEST_F(Dialogs, QuestionBoxFitsTheScreen)
{
    for (const Question_Case& c : QUESTION_CASES) {
        Screen(c.screen, "key Esc\n");
        Seen seen;
        EXPECT_FALSE(Question_Box(1, c.width, c.height, nullptr, &seen, Look));
        EXPECT_EQ(seen.calls, 1);
        EXPECT_EQ(seen.sheet[2] - seen.sheet[0] + 1, c.sheet_w) << c.height;
        EXPECT_EQ(seen.sheet[3] - seen.sheet[1] + 1, c.sheet_h) << c.height;
        EXPECT_EQ(seen.vslider, c.slider) << c.height;
        EXPECT_EQ(Prop_Sheet_Count(), 0);
        TearDown();
        SetUp();
    }
}

TEST_F(Dialogs, QuestionBoxHeightOf700On768GetsSliderAnd663)
{
    Screen("1024x768", "key Esc\n");
    Seen seen;
    Question_Box(1, 390, 700, nullptr, &seen, Look);
    EXPECT_EQ(seen.sheet[3] - seen.sheet[1], 663 + 84);
    EXPECT_TRUE(seen.vslider);
}

// On 800 x 600 the box of 390 x 115 is (195, 200)-(604, 399): OK at
// (554, 371), cancel at (225, 371).
struct Answer_Case {
    int kind;
    const char* script;
    bool answer;
};
const Answer_Case ANSWER_CASES[] = {
    {1, "click 562 379\n", true},
    {1, "click 233 379\n", false},
    {1, "key Enter\n", true},
    {0, "click 562 379\n", true},
    {0, "key Esc\n", false},
    {-1, "click 562 379\nkey Esc\n", false},   // an Info has no OK
    {2, "key Enter\nkey Esc\n", false},
};

TEST_F(Dialogs, QuestionBoxAnswersOkOnlyWhereItHasOk)
{
    for (const Answer_Case& c : ANSWER_CASES) {
        Screen("800x600", c.script);
        Seen seen;
        EXPECT_EQ(Question_Box(c.kind, 390, 115, nullptr, &seen, Look), c.answer) << c.kind << " " << c.script;
        EXPECT_EQ(seen.sheet[0], 195);
        EXPECT_EQ(seen.sheet[1], 200);
        TearDown();
        SetUp();
    }
}

// The end dialog on 800 x 600: (270, 223)-(529, 377); the list from (280,
// 263); the radio buttons' labels at (320, 301) and (320, 319); OK at
// (479, 349), cancel at (300, 349).
struct End_Case {
    const char* script;
    int result;
    int initial = END_DIALOG_SAVE;   // the choice the dialog opens with
};
const End_Case END_CASES[] = {
    {"click 487 357\n", END_DIALOG_SAVE},   // opens with "speichern und beenden"
    {"key Enter\n", END_DIALOG_SAVE},
    {"click 308 357\n", END_DIALOG_CANCEL},
    {"key Esc\n", END_DIALOG_CANCEL},
    {"close\n", END_DIALOG_CANCEL},
    {"move 350 315\nclick 350 315\nmove 487 357\nclick 487 357\n", END_DIALOG_DISCARD},
    {"move 350 315\nclick 350 315\nmove 350 297\nclick 350 297\nmove 487 357\nclick 487 357\n", END_DIALOG_SAVE},
    {"move 350 315\nclick 350 315\nmove 308 357\nclick 308 357\n", END_DIALOG_CANCEL},
    // opened on "beenden ohne zu speichern" (a session on a refused file):
    // Enter and OK keep the file, only the save button chosen saves
    {"key Enter\n", END_DIALOG_DISCARD, END_DIALOG_DISCARD},
    {"click 487 357\n", END_DIALOG_DISCARD, END_DIALOG_DISCARD},
    {"key Esc\n", END_DIALOG_CANCEL, END_DIALOG_DISCARD},
    {"move 350 297\nclick 350 297\nmove 487 357\nclick 487 357\n", END_DIALOG_SAVE, END_DIALOG_DISCARD},
};

TEST_F(Dialogs, EndDialogAnswersTheChoiceOrCancel)
{
    for (const End_Case& c : END_CASES) {
        Screen("800x600", c.script);
        EXPECT_EQ(End_Of_Editing_Dialog(c.initial), c.result) << c.script << " from " << c.initial;
        EXPECT_EQ(Prop_Sheet_Count(), 0);
        TearDown();
        SetUp();
    }
}

// --- Change functions of number fields ---------------------------------------

struct Clamp_Case {
    Field_Clamp clamp;
    double typed, kept;
};

// The clamps: NonNegative below 0 -> 0; Min_One below 1 -> 1; 0_1 and 0_10
// into their ranges; Absolute the absolute value.
const Clamp_Case FIELD_CLAMP_CASES[] = {
    {Clamp_Float_NonNegative, -3.0, 0.0}, {Clamp_Float_NonNegative, 2.0, 2.0},
    {Clamp_Float_Min_One, 0.0, 1.0},      {Clamp_Float_Min_One, 4.0, 4.0},
    {Clamp_Float_0_1, 1.5, 1.0},          {Clamp_Float_0_1, -0.5, 0.0},
    {Clamp_Float_0_10, 12.0, 10.0},       {Clamp_Float_0_10, 7.5, 7.5},
    {Float_Absolute, -2.5, 2.5},          {Float_Absolute, 2.5, 2.5},
};

TEST_F(Widgets, FieldClampBecomesTheFieldsChangeFunction)
{
    Page("");
    for (const Clamp_Case& c : FIELD_CLAMP_CASES) {
        double number = 0.0;
        Add_Float_Field_to_SVA(area, 10, 20, &number, "%5.1f", 0x1000, BLACK_CI, nullptr);
        Set_SVA_Field_Clamp(area, c.clamp);
        SVA_Number_Callback callback = SVA_Area_Record(area)->last_item->number_callback;
        ASSERT_NE(callback, nullptr);
        double value = c.typed;
        callback(&value);
        EXPECT_EQ(value, c.kept) << c.typed;
    }
    double number = 0.0;
    Add_Float_Field_to_SVA(area, 10, 20, &number, "%5.1f", 0x1000, BLACK_CI, nullptr);
    Set_SVA_Field_Clamp(area, nullptr);
    EXPECT_EQ(SVA_Area_Record(area)->last_item->number_callback, nullptr);
}

// --- Preview picture -----------------------------------------------------------

TEST_F(Widgets, PreviewShowsThePictureOfThePrivateDataPath)
{
    Page("");
    setenv("QUB_PRIVAT_DATAPATH", dir.c_str(), 1);
    Write("PLAN.BMP", Bmp24(20, 10, std::vector<uint32_t>(200, 0xCC0000)));
    Show_Preview_Picture("PLAN", 1.0, 1.0);
    EXPECT_EQ(Pixel(200, 150), 0xCC0000u);    // scaled into (5, 40)-(394, 294)
    EXPECT_EQ(Pixel(2, 20), 0xFFFFFFu);       // above it the screen stays
    Show_Preview_Picture("FEHLT", 1.0, 1.0);  // no picture: the pale green ground
    EXPECT_EQ(Pixel(200, 150), 0xEBF5E1u);
    // Without a private data path there is no folder to look in: a line says
    // so (a null path made into a string was undefined behaviour).
    unsetenv("QUB_PRIVAT_DATAPATH");
    testing::internal::CaptureStderr();
    Show_Preview_Picture("PLAN", 1.0, 1.0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("QUB_PRIVAT_DATAPATH"), std::string::npos) << err;
}

// --- Shipped pictures --------------------------------------------------------

std::string Read_All(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The shipped pictures are the ones widget_pictures.h draws;
// KX_UPDATE_GOLDEN=1 writes them anew.
TEST(WidgetPictures, ShippedFilesAreTheDrawnPictures)
{
    struct Shipped {
        const char* name;
        widget_pictures::Picture picture;
    } shipped[] = {{ACTION_BUTTON_PICTURE, widget_pictures::Action_Button()},
                   {WORK_BUTTON_PICTURE, widget_pictures::Work_Button()},
                   {UPDOWN_BUTTON_PICTURE, widget_pictures::UpDown_Button()}};
    const char* update = getenv("KX_UPDATE_GOLDEN");
    for (const Shipped& s : shipped) {
        std::string path = std::string(KX_SOURCE_DIR) + "/data/" + s.name;
        std::string drawn = Bmp24(s.picture.width, s.picture.height, s.picture.pixels);
        if (update && std::string(update) == "1") {
            std::ofstream(path, std::ios::binary) << drawn;
            continue;
        }
        EXPECT_TRUE(Read_All(path) == drawn) << path;
    }
}

// The button drawn on a page shows its picture, white left out.
TEST_F(Widgets, ActionButtonShowsItsPictureOnThePage)
{
    Page("");
    int flag = 0;
    Add_Box_to_SVA(area, 70, 30, 95, 60, Nearest_RGB_Color(255, 255, 196));
    Add_Action_Button_to_SVA(area, 100, 50, &flag, "Vorbemerkungen", 0);
    Activate_Scrollable_View_Area(area);
    widget_pictures::Picture p = widget_pictures::Action_Button();
    int differ = 0;
    for (int y = 0; y < p.height; y++)
        for (int x = 0; x < p.width; x++) {
            uint32_t want = p.At(x, y) == widget_pictures::WHITE ? 0xFFFFC4u : p.At(x, y);
            differ += Pixel(L + 80 + x, T + 41 + y) != want;
        }
    EXPECT_EQ(differ, 0);
}

}   // namespace
