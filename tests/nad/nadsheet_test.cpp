// The annex selection sheet, its list and flags, the warning about a missing
// annex and the annex editor's button, driven headless by event scripts
// (tests/nad/sheet_fixture.h gives the places on the screen). The list's
// order is that of the annex list: "EC-Standardparameter", "Deutschland",
// then the user's files 1.NAD, 2.NAD ...; the flag of id n is the tile at
// y = 19 n of EuroFlags.bmp (tests/nad/nad_pictures.h draws it).
#include "tests/nad/nad_pictures.h"
#include "tests/nad/sheet_fixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "lib/draw_helpers.h"
#include "lib/sva_area.h"

namespace {

using namespace kxnad;

class SelectionSheet : public SheetTest {
protected:
    void Two_User_Annexes()
    {
        User_Annex(1, "Österreich-Test", 0);
        User_Annex(2, "Mein Anhang", 25);
    }
    // The list drawn into a scroll-view area of a fresh sheet: its area, or
    // -1 when the sheet or the area could not be made or the list not drawn.
    int Drawn_List()
    {
        Open("");
        if (Define_Prop_Sheet(0, 0, 639, 479, 0, 0, "", 40, 1) != 1) return -1;
        const int area = Define_Scrollable_View_Area(10, 10, 300, 300, 0, 1);
        return area >= 0 && NAD_Draw_List(area) == 1 ? area : -1;
    }
};

// A click on a row and OK makes that row's annex the one in force, whichever
// row it is; the built-in annexes come first, then the user's by number.
TEST_F(SelectionSheet, ClickedRowAndOkPutsThatAnnexInForce)
{
    struct Case { int row; const char* name; int id; };
    const Case cases[] = {{0, "EC-Standardparameter", 19}, {1, "Deutschland", 18},
                          {2, "Österreich-Test", 0}, {3, "Mein Anhang", 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Two_User_Annexes();
        ASSERT_STREQ(NAD_Get_Name(), "Deutschland");   // the annex of a run's start
        Open(Click(Row(c.row)) + Click(OK));
        EXPECT_EQ(NAD_Select(), 1);
        EXPECT_STREQ(NAD_Get_Name(), c.name);
        EXPECT_EQ(NAD_Get_Id(), c.id);
    }
}

// Leaving the sheet without OK (cancel, or Esc with the pointer off the list)
// after clicking another row keeps the annex in force at the opening.
TEST_F(SelectionSheet, LeavingWithoutOkKeepsTheAnnexInForce)
{
    // Esc after another row was chosen asks first; "j" gives the choice up
    const std::string ways[] = {Click(CANCEL), "move 300 110\nkey Esc\nkey j\n"};
    for (const std::string& way : ways) {
        SCOPED_TRACE(way);
        TearDown();
        SetUp();
        Two_User_Annexes();
        ASSERT_EQ(NAD_Set_By_Name("Mein Anhang"), 0);
        Open(Click(Row(0)) + way);
        EXPECT_EQ(NAD_Select(), 1);
        EXPECT_STREQ(NAD_Get_Name(), "Mein Anhang");
        EXPECT_EQ(NAD_Get_Id(), 25);
    }
}

// A list longer than the view scrolls: after the wheel has taken it to its
// end, the last row of the view is the last user annex. Without scrolling
// the row there would be the seventh (the view is 192 pixels, a row 25).
TEST_F(SelectionSheet, WheelScrollsALongListToItsLastAnnex)
{
    char name[32];
    for (int n = 1; n <= 30; n++) {
        snprintf(name, sizeof name, "Anhang %02d", n);
        User_Annex(n, name, n % 20);
    }
    Open("move 300 250\nwheel -100\nwait 100\n" + Click(Point{287, 320}) + Click(OK));
    EXPECT_EQ(NAD_Select(), 1);
    EXPECT_STREQ(NAD_Get_Name(), "Anhang 30");
}

// The sheet opens where the user left it: dragged by its title bar 100 to the
// left and 50 down, its centre is (220, 290), and the next opening stands
// there: its OK button is where the moved sheet had it.
TEST_F(SelectionSheet, ReopensWhereTheUserMovedIt)
{
    const Point moved_ok = {OK.x - 100, OK.y + 50};
    Open("move 320 105\ndown 320 105\nmove 270 130\nmove 220 155\nup 220 155\n" + Click(moved_ok) +
         Click(moved_ok));
    EXPECT_EQ(NAD_Select(), 1);
    int x = 0, y = 0;
    NAD_Sheet_Centre(&x, &y);
    EXPECT_EQ(x, 220);
    EXPECT_EQ(y, 290);
    EXPECT_EQ(NAD_Select(), 1);   // ended by the OK button at its moved place
    EXPECT_STREQ(NAD_Get_Name(), "Deutschland");
}

// The list as drawn into an area: a name wider than 180 pixels of the normal
// font is cut and ends in "..." (on screen only: the annex keeps its name),
// shorter names stand whole, and the active annex alone is framed on white.
TEST_F(SelectionSheet, ListCutsLongNamesAndFramesTheActiveAnnex)
{
    const std::string long_name = "Anhang mit einem sehr langen Namen, der nicht in die Zeile passt";
    User_Annex(1, "Kurz", 3);
    User_Annex(2, long_name, 4);
    ASSERT_EQ(NAD_Set_By_Name(long_name.c_str()), 0);
    const int area = Drawn_List();
    ASSERT_GE(area, 0);
    std::vector<std::string> texts;
    int white_boxes = 0, framed_top = -1;
    for (const SVA_Item* item = SVA_Area_Record(area)->first_item; item; item = item->next) {
        if (item->type == SVA_TEXT) texts.push_back(item->text);
        if (item->type == SVA_BOX && item->colour == Nearest_RGB_Color(255, 255, 255)) {
            white_boxes++;
            framed_top = item->y0;
        }
    }
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0], "EC-Standardparameter");
    EXPECT_EQ(texts[1], "Deutschland");
    EXPECT_EQ(texts[2], "Kurz");
    EXPECT_LE(Text_Pixel_Width_In_Font(texts[3].c_str(), 0x1000), 180);
    EXPECT_EQ(texts[3].substr(texts[3].size() - 3), "...");
    EXPECT_EQ(long_name.compare(0, texts[3].size() - 3, texts[3], 0, texts[3].size() - 3), 0) << texts[3];
    EXPECT_EQ(white_boxes, 1);
    EXPECT_EQ(framed_top, 5 + 25 * 3 - 1);   // the fourth row, y = 5 + 25 i, framed from a pixel above
    EXPECT_STREQ(NAD_Get_Name(), long_name.c_str());
}

// A user annex file the list cannot take (its header's name empty, a FIFO
// at its name) is named in the list with why, under the annexes, and is no
// row to choose: before, the empty name stood as a blank row and the FIFO
// ended the list, so that 3.NAD after it was missing without a word.
TEST_F(SelectionSheet, ListNamesTheUserAnnexFilesItCannotTake)
{
    User_Annex(1, "", 3);
    ASSERT_EQ(mkfifo(Path("DRAM/NADS/2.NAD").c_str(), 0600), 0);
    User_Annex(3, "Drei", 4);
    NAD_Load_List();
    const int area = Drawn_List();
    ASSERT_GE(area, 0);
    std::vector<std::string> texts;
    int hot = 0;
    for (const SVA_Item* item = SVA_Area_Record(area)->first_item; item; item = item->next) {
        if (item->type == SVA_TEXT) texts.push_back(item->text);
        hot += item->type == SVA_HOT_AREA;
    }
    ASSERT_GE(texts.size(), 7u);
    EXPECT_EQ(texts[2], "Drei");
    EXPECT_EQ(texts[3], "1.NAD nicht in der Auswahl:");
    EXPECT_EQ(texts[4], "ein leerer Name in « »");
    EXPECT_EQ(texts[5], "2.NAD nicht in der Auswahl:");
    std::string why;   // the reason, wrapped within the list's width
    for (size_t i = 6; i < texts.size(); i++) why += texts[i];
    EXPECT_EQ(why.rfind("nicht lesbar: ist ein Ger", 0), 0u) << why;
    EXPECT_NE(why.find("eine FIFO oder ein Socket"), std::string::npos) << why;
    for (const std::string& text : texts) EXPECT_FALSE(text.empty());
    EXPECT_EQ(hot, 3);   // the three annexes alone are rows to choose
}

// ---------------------------------------------------------------------------
// The warning
// ---------------------------------------------------------------------------

// A position naming an annex that no longer exists: "Deutschland" is put in
// force and the warning shown. Enter (the pointer off the text) or the
// window's close button leave it at that; its button opens the selection,
// whose choice then counts.
TEST_F(SelectionSheet, WarningAboutAMissingAnnex)
{
    struct Case { const char* what; std::string script; int result; const char* name; };
    const Case cases[] = {
        {"Enter", "move 320 140\nkey Enter\n", 0, "Deutschland"},
        {"close", "close\n", 0, "Deutschland"},
        {"choose", Click(CHOOSE) + Click(Row(0)) + Click(OK), 1, "EC-Standardparameter"},
        {"choose, cancel", Click(CHOOSE) + Click(Row(0)) + Click(CANCEL), 1, "Deutschland"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        Open(c.script);
        auto position = Text_Stream("\n\nACTIV_NADNAME\n«Gelöschter Anhang»\n");
        EXPECT_EQ(NAD_Read_Position(position.get()), c.result);
        EXPECT_STREQ(NAD_Get_Name(), c.name);
    }
}

// ---------------------------------------------------------------------------
// The annex editor
// ---------------------------------------------------------------------------

class EditorButton : public SelectionSheet {
protected:
    void Install_Editor()
    {
        ASSERT_EQ(symlink(KX_FAKE_NADEDIT, Path("EXEC/kx-nadedit").c_str()), 0);
    }
    std::string Arguments() { return kxtest::Read_All(Path("TEMP/kx-nadedit.argv"), "(not run)"); }
};

// A user annex opens in the editor for editing on its EN 1993 page, a
// built-in one to be read only; the file named is the annex's own.
TEST_F(EditorButton, OpensTheActiveAnnexFile)
{
    struct Case { int row; const char* name; std::string arguments; };
    for (int k = 0; k < 3; k++) {
        TearDown();
        SetUp();
        Two_User_Annexes();
        Install_Editor();
        const Case cases[] = {
            {2, "Österreich-Test", "-c\n3\n" + Path("DRAM/NADS/1.NAD") + "\n"},
            {1, "Deutschland", "-r\n-c\n3\n" + Path("DATA/NAD/Deutschland.NAD") + "\n"},
            {0, "EC-Standardparameter", "-r\n-c\n3\n" + Path("DATA/NAD/Standard.NAD") + "\n"},
        };
        const Case& c = cases[k];
        SCOPED_TRACE(c.name);
        Open(Click(Row(c.row)) + Click(EDITOR) + Click(OK));
        EXPECT_EQ(NAD_Select(), 1);
        EXPECT_EQ(Arguments(), c.arguments);
        EXPECT_STREQ(NAD_Get_Name(), c.name);
    }
}

// The list is read anew after the editor: the annex it renamed is listed and
// chosen under its new name.
TEST_F(EditorButton, ListIsReadAgainAfterTheEditor)
{
    Two_User_Annexes();
    Install_Editor();
    setenv("FAKE_NADEDIT_NAME", "Umbenannt", 1);
    Open(Click(Row(3)) + Click(EDITOR) + Click(Row(3)) + Click(OK));
    EXPECT_EQ(NAD_Select(), 1);
    EXPECT_STREQ(NAD_Get_Name(), "Umbenannt");
    EXPECT_EQ(NAD_Get_Id(), 25);
}

// Without the editor installed the button tells so in one message (closed by
// Enter here) and the sheet goes on.
TEST_F(EditorButton, MissingEditorIsOneMessage)
{
    Two_User_Annexes();
    Open(Click(Row(2)) + Click(EDITOR) + "key Enter\n" + Click(OK));
    testing::internal::CaptureStderr();
    EXPECT_EQ(NAD_Select(), 1);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("kx-nadedit"), std::string::npos) << said;
    EXPECT_NE(said.find("nicht installiert"), std::string::npos) << said;
    EXPECT_STREQ(NAD_Get_Name(), "Österreich-Test");
    EXPECT_EQ(Arguments(), "(not run)");
}

// ---------------------------------------------------------------------------
// The flags
// ---------------------------------------------------------------------------

// Whether the 25 x 19 pixels at (x, y) show tile t of the picture: its pixels
// drawn, its key colour left to the white screen.
static int Tile_Differences(const std::vector<uint32_t>& picture, int t, int x, int y)
{
    int differ = 0;
    for (int v = 0; v < nad_pictures::FLAG_H; v++)
        for (int u = 0; u < nad_pictures::FLAG_W - 1; u++) {
            uint32_t p = picture[(size_t)(nad_pictures::FLAG_H * t + v) * nad_pictures::FLAG_W + u];
            uint32_t want = p == nad_pictures::AREA_KEY ? 0xFFFFFF : p;
            differ += Screen_Pixel(x + u, y + v) != want;
        }
    return differ;
}

class Flags : public SheetTest {};

// The list draws the tile of the id; an id the picture has no tile for (the
// shipped picture holds ids 0 to 19) shows the neutral tile 17.
TEST_F(Flags, ListRowShowsTheTileOfItsId)
{
    Open("");
    const std::vector<uint32_t> flags = nad_pictures::Flag_Pixels();
    struct Case { int id, tile; };
    const Case cases[] = {{18, 18}, {19, 19}, {0, 0}, {16, 16}, {25, 17}, {-3, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        pxFgc(WHITE_CI);
        pxRect(0, 0, 100, 100);
        int id = c.id;
        EXPECT_EQ(NAD_Draw_List_Flag(10, 20, 200, 40, &id), 1);
        EXPECT_EQ(Tile_Differences(flags, c.tile, 10, 20), 0);
    }
}

// The flag of an id drawn into a rectangle takes ids 0 to 19 only: any other
// shows the neutral tile 17.
TEST_F(Flags, FlagOfAnIdOutsideTheShippedOnesIsNeutral)
{
    Open("");
    const std::vector<uint32_t> flags = nad_pictures::Flag_Pixels();
    struct Case { int id, tile; };
    const Case cases[] = {{0, 0}, {18, 18}, {19, 19}, {20, 17}, {25, 17}, {-1, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        pxFgc(WHITE_CI);
        pxRect(0, 0, 100, 100);
        EXPECT_EQ(NAD_Draw_Flag(10, 20, 34, 38, 201, c.id), 1);
        EXPECT_EQ(Tile_Differences(flags, c.tile, 10, 20), 0);
    }
}

// The list sets no upper limit: with a picture of 26 tiles in DATA, id 25
// shows the tile at y = 475.
TEST_F(Flags, ListTakesTilesBeyondTheShippedOnes)
{
    std::vector<uint32_t> tall((size_t)26 * 19 * 26, 0x808080);
    for (int v = 0; v < 19; v++)
        for (int u = 0; u < 26; u++) tall[(size_t)(475 + v) * 26 + u] = u < 13 ? 0x2040C0 : 0xC04020;
    ASSERT_TRUE(kxtest::Write_File(Path("DATA/NAD/EuroFlags.bmp"), Bmp24(26, 26 * 19, tall)));
    Open("");
    pxFgc(WHITE_CI);
    pxRect(0, 0, 100, 100);
    int id = 25;
    EXPECT_EQ(NAD_Draw_List_Flag(10, 20, 200, 40, &id), 1);
    EXPECT_EQ(Screen_Pixel(12, 30), 0x2040C0u);
    EXPECT_EQ(Screen_Pixel(30, 30), 0xC04020u);
}

// Without DATA the rows have no flags.
TEST_F(Flags, WithoutDataNothingIsDrawn)
{
    unsetenv("DATA");
    Open("");
    int id = 18;
    EXPECT_EQ(NAD_Draw_List_Flag(10, 20, 200, 40, &id), 0);
    EXPECT_EQ(Screen_Pixel(15, 28), 0xFFFFFFu);
}

// ---------------------------------------------------------------------------
// The shipped pictures
// ---------------------------------------------------------------------------

static void Expect_Shipped(const std::string& name, const std::string& drawn)
{
    const std::string path = std::string(KX_SOURCE_DATA) + "/NAD/" + name;
    const char* update = getenv("KX_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary) << drawn;
        return;
    }
    EXPECT_TRUE(kxtest::Read_All(path, "missing") == drawn) << path;
}

TEST(AnnexPictures, ShippedFlagsAreTheDrawnPicture)
{
    Expect_Shipped("EuroFlags.bmp",
                   Bmp24(nad_pictures::FLAGS_WIDTH, nad_pictures::FLAGS_HEIGHT, nad_pictures::Flag_Pixels()));
}

TEST(AnnexPictures, ShippedButtonsAreTheDrawnPicture)
{
    Expect_Shipped("Buttons.bmp",
                   Bmp24(nad_pictures::BUTTONS_WIDTH, nad_pictures::BUTTONS_HEIGHT, nad_pictures::Button_Pixels()));
}

}  // namespace
