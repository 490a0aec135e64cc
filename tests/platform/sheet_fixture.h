// sheet_fixture.h - one property sheet with every kind of element, driven by
// event scripts: a register of four members, two radio buttons with their
// texts, a number field, an escape area, a bitmap button, a scrollable area
// with both sliders whose content is a checkerboard, and the break, help and
// OK buttons. The cases are shared by the headless suite and the run in the
// SDL window under a virtual X server; each case runs its own graphics mode,
// since the event script is read when the mode starts.
#ifndef KX_TESTS_PLATFORM_SHEET_FIXTURE_H
#define KX_TESTS_PLATFORM_SHEET_FIXTURE_H

#include "tests/platform/gfx_fixture.h"

#include <functional>

// The checkerboard of 20-pixel squares: red where the square's column and
// row add up odd, blue where even, in content coordinates.
inline uint32_t Checker_Rgb(int cx, int cy) { return ((cx / 20 + cy / 20) % 2) ? 0xFF0000u : 0x0000FFu; }

struct Area_Record { int calls = 0, sx = -1, sy = -1, left = 0, top = 0, right = 0, bottom = 0; };

inline void Draw_Checker(int sx, int sy, int left, int top, int right, int bottom, void* record)
{
    Area_Record* r = (Area_Record*)record;
    r->calls++;
    r->sx = sx, r->sy = sy, r->left = left, r->top = top, r->right = right, r->bottom = bottom;
    int red = Nearest_RGB_Color(255, 0, 0), blue = Nearest_RGB_Color(0, 0, 255);
    for (int y = top; y <= bottom; y++)
        for (int x = left; x <= right; x++) {
            pxFgc(Checker_Rgb(x - left + sx, y - top + sy) == 0xFF0000u ? red : blue);
            pxDot(x, y);
        }
}

// Geometry of the sheet on a 400 x 300 screen (screen coordinates).
enum {
    SHEET_X1 = 10, SHEET_Y1 = 10, SHEET_X2 = 389, SHEET_Y2 = 289,
    AREA_X1 = 200, AREA_Y1 = 75, AREA_X2 = 340, AREA_Y2 = 205,   // view 140 x 130
    CONTENT_W = 400, CONTENT_H = 500,
    CODE_OK = 1, CODE_BREAK = 2, CODE_RADIO = 3, CODE_FLOAT = 4, CODE_BITMAP = 5, CODE_ESCAPE = 7
};

struct Sheet_Scene {
    int choice = 1;
    double number = 1.5;
    char name[32] = "alt";
    Area_Record record;
    int reg = 0, radio1 = 0, radio2 = 0, text1 = 0, field = 0, escape = 0, bitmap = 0;
    int area = 0, vslider = 0, hslider = 0, ok = 0, cancel = 0, help = 0;
    std::string bmp_path;
    QUB_Raster bitmap_raster{24, 16, nullptr, nullptr};

    // A 24 x 16 bitmap: green, its left half's top rows in the transparent
    // grey 192, 192, 192.
    void Write_Bitmap(const std::string& dir)
    {
        std::vector<uint32_t> pixels(24 * 16, 0x00C800);
        for (int y = 0; y < 4; y++)
            for (int x = 0; x < 12; x++) pixels[(size_t)y * 24 + x] = 0xC0C0C0;
        bmp_path = dir + "/tile.bmp";
        std::string data = Bmp24(24, 16, pixels);
        FILE* f = fopen(bmp_path.c_str(), "wb");
        fwrite(data.data(), 1, data.size(), f);
        fclose(f);
        bitmap_raster.file = bmp_path.c_str();
    }

    void Build()
    {
        Init_Prop_Sheets();
        pxFgc(WHITE_CI);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Define_Prop_Sheet(SHEET_X1, SHEET_Y1, SHEET_X2, SHEET_Y2, 1, 0, "Elemente", 40, 1);
        reg = Add_Register_to_PS(20, 40, 379, 240, 24);
        for (int k = 0; k < 4; k++) Add_Member_to_Register(reg, 22 + 69 * k, 90 + 69 * k, 1, 1001 + k);
        radio1 = Add_Alternativ_Button_to_PS(30, 75, 1, CODE_RADIO, 1, 1, nullptr, RADIO_BUTTON_LAYOUT, &choice);
        radio2 = Add_Alternativ_Button_to_PS(30, 95, 1, CODE_RADIO, 2, 1, nullptr, RADIO_BUTTON_LAYOUT, &choice);
        text1 = Add_Aligned_Connected_Text_to_Button_of_PS(radio1, 48, 85, "eins", QUB_FONT_NORMAL, 0,
                                                           BLACK_CI, GetQUBColor(-6), 0);
        Add_Aligned_Connected_Text_to_Button_of_PS(radio2, 48, 105, "zwei", QUB_FONT_NORMAL, 0, BLACK_CI,
                                                   GetQUBColor(-6), 0);
        field = Add_Float_to_PS(30, 120, 6, "%6.2f", 1, CODE_FLOAT, &number);
        escape = Add_Escape_Area_to_PS(30, 150, 120, 200, 1, CODE_ESCAPE);
        bitmap = Add_Single_Button_to_PS(140, 75, 1, CODE_BITMAP, nullptr, &bitmap_raster, 0);
        area = Add_Scrollable_Area_to_PS(AREA_X1, AREA_Y1, AREA_X2, AREA_Y2, 1, 0, 10, 10, Draw_Checker, &record, 1);
        vslider = Add_VSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
        Set_VSlider_Speed(vslider, 0.1, 0.0);
        hslider = Add_HSlider_to_Scrollable_Area(area, 5, 10, -1, 0);
        Set_HSlider_Speed(hslider, 0.1, 0.0);
        Resize_Origin_of_Scrollable_Area_PS(area, CONTENT_W, CONTENT_H);
        Set_Scrollable_Area_PS(area, 0, 0);
        Change_Activity_PS(vslider, 1);
        Change_Activity_PS(hslider, 1);
        Change_Activity_PS(area, 1);
        cancel = Add_Single_Button_to_PS(30, 255, 1, CODE_BREAK, nullptr, SYMBOLIC_BREAK_RASTER, 0);
        help = Add_Help_to_PS(180, 255, 1, 0, nullptr, "SHEET_TEST");
        ok = Add_Single_Button_to_PS(340, 255, 1, CODE_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
        Set_Comment_to_Button_PS(ok, "übernehmen");
        Activate_Prop_Sheet();
    }
};

// One case: what to set up beyond the sheet, the events, the codes that
// successive edits answer, and what must hold afterwards.
struct Sheet_Case {
    const char* name;
    std::function<void(Sheet_Scene&)> setup;
    const char* script;
    std::vector<int> codes;
    std::function<void(const Sheet_Scene&)> check;
};

static int s_close_calls, s_sometimes_calls;
inline int Refusing_Close_Handler(void) { s_close_calls++; return 0; }
inline void Count_Sometimes(void) { s_sometimes_calls++; }

inline uint32_t Screen_Pixel(int x, int y) { return QUBGfx_Pixels()[(size_t)y * NPIXEL_X + x]; }

// The checkerboard seen through the view at the scroll position: sampled
// at the corners and the middle of the view.
inline void Expect_Checker_At(int sx, int sy)
{
    const int points[][2] = {{0, 0}, {139, 0}, {0, 129}, {139, 129}, {70, 65}, {19, 19}, {20, 20}};
    for (const auto& p : points)
        EXPECT_EQ(Screen_Pixel(AREA_X1 + p[0], AREA_Y1 + p[1]), Checker_Rgb(p[0] + sx, p[1] + sy))
            << "view point " << p[0] << ", " << p[1] << " at scroll " << sx << ", " << sy;
}

// Centre of the OK button: the click that ends most cases.
#define CLICK_OK "click 357 266\n"

inline std::vector<Sheet_Case> Sheet_Cases()
{
    auto none = [](Sheet_Scene&) {};
    return {
        {"ok button", none, CLICK_OK, {CODE_OK}, [](const Sheet_Scene& s) { EXPECT_EQ(s.choice, 1); }},
        {"enter takes the ok button, esc the break button", none, "key Enter\nkey Esc\n", {CODE_OK, CODE_BREAK}, nullptr},
        {"second radio button sets the group's variable", none, "click 35 100\n", {CODE_RADIO},
         [](const Sheet_Scene& s) {
             EXPECT_EQ(s.choice, 2);
             EXPECT_EQ(Screen_Pixel(35, 100), 0u);           // the set one's dot
             EXPECT_EQ(Screen_Pixel(35, 80), 0xFFFFFFu);     // the other one's is white
         }},
        {"text of a radio button clicks it", [](Sheet_Scene& s) { s.choice = 2; }, "click 55 81\n", {CODE_RADIO},
         [](const Sheet_Scene& s) { EXPECT_EQ(s.choice, 1); }},
        {"number typed in place with a decimal comma", none, "click 50 128\ntype 12,5\nkey Enter\n" CLICK_OK,
         {CODE_FLOAT, CODE_OK}, [](const Sheet_Scene& s) { EXPECT_EQ(s.number, 12.5); }},
        {"a click elsewhere stores the number and still presses the button", none,
         "click 50 128\ntype 3\n" CLICK_OK, {CODE_FLOAT, CODE_OK},
         [](const Sheet_Scene& s) { EXPECT_EQ(s.number, 3.0); EXPECT_EQ(LAST_SHEET_EDIT_KEY, 0); }},
        {"text field keeps what its visible cells hold",
         [](Sheet_Scene& s) { Add_Text_to_PS(120, 120, 8, sizeof s.name, 1, 6, s.name, 0); },
         "click 150 128\ntype Stahlträger S355\nkey Enter\n", {6},
         [](const Sheet_Scene& s) { EXPECT_STREQ(s.name, "Stahltr\x84"); }},   // 8 cells, CP850 ä
        {"scrolling text field takes up to its buffer's length",
         [](Sheet_Scene& s) { Add_Text_to_PS(120, 120, 8, 12, 1, 6, s.name, 1); },
         "click 150 128\ntype Stahlträger S355\nkey Tab\n", {6},
         [](const Sheet_Scene& s) { EXPECT_STREQ(s.name, "Stahltr\x84ger"); EXPECT_EQ(LAST_SHEET_EDIT_KEY, 9); }},
        {"esc leaves the number as it was", none, "click 50 128\ntype 99\nkey Esc\n" CLICK_OK, {CODE_OK},
         [](const Sheet_Scene& s) { EXPECT_EQ(s.number, 1.5); EXPECT_EQ(LAST_SHEET_EDIT_KEY, 27); }},
        {"auto mode: typing opens the number field", [](Sheet_Scene&) { Set_Prop_Sheet_Edit_Float_Auto_Mode(); },
         "move 300 270\ntype 7\nkey Down\n", {CODE_FLOAT},
         [](const Sheet_Scene& s) { EXPECT_EQ(s.number, 7.0); EXPECT_EQ(LAST_SHEET_EDIT_KEY, 336); }},
        {"steps of a number field clamp the value", [](Sheet_Scene& s) { Add_SingleStep_to_Float(s.field, 0, 1, 99); },
         "click 50 128\ntype 250\nkey Tab\nclick 50 128\nkey Up\n", {CODE_FLOAT, CODE_FLOAT},
         [](const Sheet_Scene& s) { EXPECT_EQ(s.number, 99.0); }},   // 250 -> 99, Up stays at the top
        {"register member", none, "click 200 52\n", {1003},
         [](const Sheet_Scene& s) { EXPECT_EQ(Selected_Register_Member(s.reg), 1003); }},
        {"bitmap button", none, "click 155 85\n", {CODE_BITMAP},
         [](const Sheet_Scene&) {
             EXPECT_EQ(Screen_Pixel(144 + 20, 79 + 10), 0x00C800u);   // the bitmap's green
             EXPECT_EQ(Screen_Pixel(144 + 2, 79 + 2), 0xD4D0C8u);     // its grey is transparent: the face
         }},
        {"down arrow scrolls a tenth of the view", none, "click 349 198\n" CLICK_OK, {CODE_OK},
         [](const Sheet_Scene& s) {
             int sx, sy;
             Inquire_Scrollable_Area_PS(s.area, &sx, &sy);
             EXPECT_EQ(sy, 13);   // speed 0.1 of the view's 130 rows
             EXPECT_EQ(sx, 0);
             EXPECT_EQ(s.record.sy, 13);
             Expect_Checker_At(0, 13);
         }},
        {"right arrow and the track below the thumb", none, "click 333 214\nclick 349 170\n" CLICK_OK, {CODE_OK},
         [](const Sheet_Scene& s) {
             int sx, sy;
             Inquire_Scrollable_Area_PS(s.area, &sx, &sy);
             EXPECT_EQ(sx, 14);    // 0.1 of the view's 140 columns
             EXPECT_EQ(sy, 130);   // one view
             Expect_Checker_At(14, 130);
         }},
        {"thumb dragged beyond the track's end", none, "down 349 100\nmove 349 150\nmove 349 290\nup 349 290\n" CLICK_OK,
         {CODE_OK},
         [](const Sheet_Scene& s) {
             int sx, sy;
             Inquire_Scrollable_Area_PS(s.area, &sx, &sy);
             EXPECT_EQ(sy, CONTENT_H - (AREA_Y2 - AREA_Y1));   // the end of the scroll range
             Expect_Checker_At(0, CONTENT_H - (AREA_Y2 - AREA_Y1));
         }},
        {"wheel over the area", [](Sheet_Scene&) { Set_MouseWheel_Activity(1); }, "move 250 100\nwheel -2\n" CLICK_OK,
         {CODE_OK},
         [](const Sheet_Scene& s) {
             int sx, sy;
             Inquire_Scrollable_Area_PS(s.area, &sx, &sy);
             Set_MouseWheel_Activity(0);
             EXPECT_EQ(sy, 26);   // two steps of 13 downwards
         }},
        {"escape area: a press ends the edit with the button held", none, "down 60 170\nup 60 170\n" CLICK_OK,
         {CODE_ESCAPE, CODE_OK}, nullptr},
        {"escape area with moves", [](Sheet_Scene& s) { Set_Escape_Area_to_MouseMoveEvent(s.escape, 1); },
         "move 60 170\nmove 300 270\n" CLICK_OK, {CODE_ESCAPE, CODE_OK}, nullptr},
        {"a key over an escape area is offered once", none, "move 60 170\nkey x\n" CLICK_OK, {CODE_ESCAPE, CODE_OK},
         nullptr},
        {"the sheet dragged by its title bar, its elements with it", none,
         "down 100 20\nmove 120 25\nmove 400 400\nmove 105 18\nup 105 18\nclick 362 264\n", {CODE_OK},
         [](const Sheet_Scene& s) {
             int dx, dy;
             Prop_Sheet_Displacement(&dx, &dy);
             EXPECT_EQ(dx, 5);    // at the screen's edge the sheet stops; back at the grip + (5, -2)
             EXPECT_EQ(dy, -2);
             EXPECT_EQ(Screen_Pixel(SHEET_X1 + 5 + 4, SHEET_Y1 - 2 + 10), 0x000080u);   // the title bar
             EXPECT_EQ(Screen_Pixel(SHEET_X1 + 2, 150), 0xFFFFFFu);   // the screen below came back
             for (int k : {0, 19, 20, 129})   // the view's content moved along, unscrolled
                 EXPECT_EQ(Screen_Pixel(AREA_X1 + 5 + k, AREA_Y1 - 2 + k), Checker_Rgb(k, k)) << k;
             int sx, sy;
             Inquire_Scrollable_Area_PS(s.area, &sx, &sy);
             EXPECT_EQ(sy, 0);
         }},
        {"click outside the sheet", [](Sheet_Scene&) { Set_ClickOutsideEvent_to_PS(99); }, "click 3 3\n", {99}, nullptr},
        {"inactive number field takes no click", [](Sheet_Scene& s) { Change_Activity_PS(s.field, -1); },
         "click 50 128\ntype 5\nkey Enter\n", {CODE_OK},
         [](const Sheet_Scene& s) { EXPECT_EQ(s.number, 1.5); EXPECT_EQ(ActivState_of_Button_PS(s.field), -1); }},
        {"close request with a break code", [](Sheet_Scene&) { Set_Windows_Break_Button(9); }, "close\n", {9},
         [](const Sheet_Scene&) { EXPECT_EQ(s_close_calls, 0); }},
        // a close while a field is open ends its edit as Enter does: the
        // typed text and number stay for the dialog's question
        {"close while a text field is open keeps its text",
         [](Sheet_Scene& s) {
             Add_Text_to_PS(120, 120, 8, sizeof s.name, 1, 6, s.name, 0);
             Set_Windows_Break_Button(9);
         },
         "click 150 128\ntype Stahl\nclose\n", {9},
         [](const Sheet_Scene& s) { EXPECT_STREQ(s.name, "Stahl"); EXPECT_EQ(s_close_calls, 0); }},
        {"close while a number is typed keeps it", [](Sheet_Scene&) { Set_Windows_Break_Button(9); },
         "click 50 128\ntype 12,5\nclose\n", {9},
         [](const Sheet_Scene& s) { EXPECT_EQ(s.number, 12.5); EXPECT_EQ(LAST_SHEET_EDIT_KEY, 0); }},
        {"close request refused by the handler", none, "close\n" CLICK_OK, {CODE_OK},
         [](const Sheet_Scene&) { EXPECT_EQ(s_close_calls, 1); }},
        {"call-sometimes function while waiting", [](Sheet_Scene&) { Set_CallSometimesFunc_to_PS(Count_Sometimes); },
         "wait 10\nwait 10\nwait 10\n" CLICK_OK, {CODE_OK},
         [](const Sheet_Scene&) {
             Set_CallSometimesFunc_to_PS(nullptr);
             EXPECT_GE(s_sometimes_calls, 3);
         }},
        {"comment of a button while the pointer rests on it", none, "move 357 266\nscreenshot tip.png\n" CLICK_OK,
         {CODE_OK},
         [](const Sheet_Scene&) {
             Png tip;
             ASSERT_TRUE(Read_Png(std::string(getenv("QUB_SCREENSHOT_DIR")) + "/tip.png", tip));
             int pale = 0, now = 0;
             for (uint32_t p : tip.pixels) pale += p == 0xFFFFE1u;   // the comment's pale yellow box
             for (int i = 0; i < NPIXEL_X * NPIXEL_Y; i++) now += QUBGfx_Pixels()[i] == 0xFFFFE1u;
             EXPECT_GT(pale, 300);
             EXPECT_EQ(now, 0);   // gone with the end of the edit
         }},
        {"F1 shows the help; the message box takes the Esc", none, "key F1\nkey Esc\n" CLICK_OK, {CODE_OK}, nullptr},
    };
}

// Runs one case in a graphics mode started by the caller with the case's
// script; answers the codes of the edits.
inline std::vector<int> Run_Sheet_Case(const Sheet_Case& c, Sheet_Scene& scene)
{
    s_close_calls = s_sometimes_calls = 0;
    QUBSetCloseFct(Refusing_Close_Handler);
    scene.Build();
    if (c.setup) c.setup(scene);
    std::vector<int> codes;
    for (size_t i = 0; i < c.codes.size(); i++) codes.push_back(Edit_Prop_Sheet());
    if (c.check) c.check(scene);
    QUBSetCloseFct(nullptr);
    Exit_Prop_Sheets();
    return codes;
}

// A page hands its escape area to the one-line editor and to the pull-down
// menu, as the program's pages do, and the sheet's edit goes on afterwards:
// the typed name and the chosen entry reach the caller, the screen under the
// menu comes back, and the OK button still ends the sheet.
inline int& Menu_Handler_Calls() { static int calls; return calls; }
inline void Count_Menu_Handler(int, int) { Menu_Handler_Calls()++; }

// The events of this case: the caller starts the graphics mode with them.
#define LINE_EDITOR_AND_MENU_SCRIPT                                                                \
    "click 60 170\n"                                      /* escape area: edit the name */        \
    "key Backspace\nkey Backspace\nkey Backspace\ntype IPE 300\nkey Enter\n"                         \
    "click 60 170\n"                                      /* again: the menu */                   \
    "key Down\nkey Down\nkey Enter\n"                     /* skips the separator */               \
    CLICK_OK

inline void Run_Line_Editor_And_Menu_Case(const std::string& dir)
{
    Sheet_Scene scene;
    scene.Write_Bitmap(dir);
    scene.Build();
    const QUB_Menu_Entry entries[3] = {
        {"Profil wählen", 1, nullptr, " ", 0, nullptr},
        {nullptr, 0, nullptr, nullptr, 0, nullptr},
        {"Profil löschen", 1, nullptr, " ", 0, Count_Menu_Handler},
    };
    const QUB_Menu menu = {3, 14, {0, 0, 0}, entries};
    Menu_Handler_Calls() = 0;

    EXPECT_EQ(Edit_Prop_Sheet(), CODE_ESCAPE);
    EXPECT_EQ(Short_Edit_Text(40, 150, scene.name, 12, 0), 13);
    EXPECT_STREQ(scene.name, "IPE 300");

    EXPECT_EQ(Edit_Prop_Sheet(), CODE_ESCAPE);
    std::vector<uint32_t> before(QUBGfx_Pixels(), QUBGfx_Pixels() + (size_t)NPIXEL_X * NPIXEL_Y);
    EXPECT_EQ(Menue_Manager(&menu), 3);
    EXPECT_EQ(Menu_Handler_Calls(), 1);
    EXPECT_EQ(M_LEFT, 0);
    // The menu is gone: every pixel as before it opened.
    size_t changed = 0;
    for (int y = 0; y < NPIXEL_Y; y++)
        for (int x = 0; x < NPIXEL_X; x++)
            if (Screen_Pixel(x, y) != before[(size_t)y * NPIXEL_X + x]) changed++;
    EXPECT_EQ(changed, 0u);

    EXPECT_EQ(Edit_Prop_Sheet(), CODE_OK);
    Exit_Prop_Sheets();
}

#endif
