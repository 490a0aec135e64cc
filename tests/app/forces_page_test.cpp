// The internal-forces page on the headless screen (1024 x 768), driven by
// event scripts: editing a cell of the table and converting the rows back,
// the text import through the question box and the file-name dialog, the
// clear request, and the file-name dialog of the keyword files itself.
// With KX_SCREENS_DIR set, the screens case writes forces_page.png,
// text_import_info.png and keyword_file_dialog.png there; the page is also
// compared with its reference picture (tests/app/data/forces_page.png).
#include "app/kwdata.h"
#include "app/loadcomb.h"
#include "app/loadpage.h"
#include "app/pagewidgets.h"
#include "app_fixture.h"
#include "lib/draw_helpers.h"
#include "lib/sva_area.h"
#include "lib/sva_events.h"
#include "lib/sva_table.h"

#include "tests/app/forces_pictures.h"
#include "tests/platform/gfx_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

enum { SCREEN_W = 1024, SCREEN_H = 768 };

// Where the page puts things with dx = dy = 0 and the selection tool there:
// rows at y 25, 43, 61, the import buttons at 99, the table head at 125, the
// first row's top at 195 (rows of 22 pixels), the rows' left edge at x 42
// (right of the widest row number, "10000:") and their number fields at
// 42 + 47 + 82 k, baselines 10 below the row's top.
enum { FIRST_ROW_TOP = 195, ROW_LEFT = 42, ROW_HEIGHT = 22 };
int Field_X(int column) { return ROW_LEFT + 47 + 82 * column; }

class ForcesPage : public kxapp::AppTest {
protected:
    int area = -1;
    std::string shots;
    std::string screen = "1024x768";   // the headless screen of the next Open

    void SetUp() override
    {
        AppTest::SetUp();
        const char* screens = getenv("KX_SCREENS_DIR");
        shots = screens && screens[0] ? screens : Path("");
        // the selection tool is there (the page then offers its imports)
        ASSERT_TRUE(kxtest::Write_File(Path("EXEC/Ludrin"), "#!/bin/sh\nexit 0\n"));
        ASSERT_EQ(chmod(Path("EXEC/Ludrin").c_str(), 0755), 0);
        for (const forces_pictures::Picture& p : forces_pictures::Pictures()) Ship(p.file);
        Ship(ACTION_BUTTON_PICTURE);
        Position_Set_Defaults(position);
        position->with_torsion = 1;
        Alloc_Load_Combinations(position, 2);
        snprintf(position->combinations[0].name, LOAD_COMBINATION_NAME_SIZE, "Eigengewicht");
        position->combinations[0].N = -120000.0;     // -120 kN
        position->combinations[0].M_y = 4.5e7;       // 45 kNm
        position->combinations[0].V_z = 30000.0;     // 30 kN
        snprintf(position->combinations[1].name, LOAD_COMBINATION_NAME_SIZE, "Wind");
        position->combinations[1].M_z = 8.0e6;       // 8 kNm
        position->combinations[1].T_t = 1.2e6;       // 1.2 kNm
        Reset_Page_Widgets();
        Reset_Load_Page();
    }

    void TearDown() override
    {
        Reset_Load_Page();
        Undefine_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
        unsetenv("QUB_EVENT_SCRIPT");
        AppTest::TearDown();
    }

    // The shipped picture into the run's DATA (the page reads it from there).
    void Ship(const char* file)
    {
        std::string bytes = kxtest::Read_All(kxapp::Source_File(std::string("data/") + file), "");
        if (!bytes.empty()) kxtest::Write_File(Path(std::string("DATA/") + file), bytes);
    }

    void Open(const std::string& script)
    {
        setenv("QUB_BACKEND", "headless", 1);
        setenv("QUB_SCREEN", screen.c_str(), 1);
        setenv("QUB_SCREENSHOT_DIR", shots.c_str(), 1);
        setenv("QUB_SETTINGS", Path("settings.txt").c_str(), 1);
        unsetenv("QUB_IDLE_LIMIT");
        if (script.empty()) unsetenv("QUB_EVENT_SCRIPT");
        else setenv("QUB_EVENT_SCRIPT", Path_Of_Script(script).c_str(), 1);
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        Init_Prop_Sheets();
        pxFgc(WHITE_CI);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        ASSERT_EQ(Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 40, 1), 1);
        area = Define_Scrollable_View_Area(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 1);
        ASSERT_GE(area, 0);
        Draw();
    }

    std::string Path_Of_Script(const std::string& script)
    {
        kxtest::Write_File(Path("events.txt"), script);
        return Path("events.txt");
    }

    // One pass of the main loop's drawing of the page.
    void Draw()
    {
        Clear_Scrollable_View_Area(area);
        Draw_Forces_Page(area, 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Activate_Scrollable_View_Area(area);
    }

    // Waits for the script's next press, then lets the page handle it as the
    // main loop does; the answer of the page (-2 when the script is spent).
    int Press_And_Handle()
    {
        while (M_LEFT)
            if (!Get_Mouse_Event()) return -2;
        while (!M_LEFT)
            if (!Get_Mouse_Event()) return -2;
        int answer = Handle_Load_Page_Event(position->material_kind);
        if (answer == 0 && Edit_Scrollable_View_Area(area)) answer = 1;
        return answer;
    }

    int Rows() { return Inquire_SVA_Table_Row_Count(Load_Shown_Table()); }
    static bool Exists_Path(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

    std::string Write_Text(const char* name, const std::string& text)
    {
        kxtest::Write_File(Path(name), text);
        return Path(name);
    }

    // The script that accepts the question box, types the file's name into
    // the file-name dialog (centred: field at 309, 381) and accepts it.
    static std::string Text_Import_Script(const std::string& file, const std::string& before = "")
    {
        return "move 5 5\n" + before + "key Enter\n" + "click 330 389\nmove 331 389\ntype " + file +
               "\nkey Enter\nmove 5 5\nkey Enter\n";
    }
};

std::string Backspaces(int n)
{
    std::string s;
    for (int k = 0; k < n; k++) s += "key Backspace\n";
    return s;
}

std::string Trimmed(const char* text)
{
    std::string s(text);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// The rows show the position's combinations in kN and kNm; a value typed into
// the cell M_y of the second row reaches the position as N·mm (17.5 kNm =
// 1.75e7 N·mm), the other values unchanged.
TEST_F(ForcesPage, EditedCellGoesBackToThePositionInNewtonMillimetre)
{
    const int x = Field_X(1) + 20, y = FIRST_ROW_TOP + ROW_HEIGHT + 6;
    Open("click " + std::to_string(x) + " " + std::to_string(y) + "\nmove " + std::to_string(x + 1) + " " +
         std::to_string(y) + "\nkey End\n" + Backspaces(8) + "type 17.5\nkey Enter\n");
    ASSERT_EQ(Rows(), 2);
    EXPECT_EQ(Press_And_Handle(), 1);   // a change: the main loop backs it up
    ASSERT_GE(Load_Table_to_Position(position), 0);
    ASSERT_EQ(position->combination_count, 2);
    EXPECT_DOUBLE_EQ(position->combinations[1].M_y, 1.75e7);
    EXPECT_DOUBLE_EQ(position->combinations[1].M_z, 8.0e6);
    EXPECT_DOUBLE_EQ(position->combinations[1].T_t, 1.2e6);
    EXPECT_DOUBLE_EQ(position->combinations[0].N, -120000.0);
    EXPECT_DOUBLE_EQ(position->combinations[0].M_y, 4.5e7);
    EXPECT_EQ(Trimmed(position->combinations[0].name), "Eigengewicht");
    EXPECT_EQ(Load_Shown_Table(), -1);
}

// A text the cell refuses (no number, no finite number, nothing) leaves the
// old value, 45 kNm, and says so in a message box that names the kept value
// (headless, the box is written to standard error); the rows did not change.
TEST_F(ForcesPage, RefusedCellValueIsToldAndTheOldValueStays)
{
    const int x = Field_X(1) + 20, y = FIRST_ROW_TOP + 6;
    const struct { const char* typed; const char* told; } cases[] = {
        {"abc", "Die Eingabe \"abc\" ist keine endliche Zahl."}, {"nan", "\"nan\" ist keine endliche Zahl."},
        {"1e999", "\"1e999\" ist keine endliche Zahl."}, {"", "Das Feld ist leer."}};
    for (const auto& c : cases) {
        Open("click " + std::to_string(x) + " " + std::to_string(y) + "\nmove " + std::to_string(x + 1) + " " +
             std::to_string(y) + "\nkey End\n" + Backspaces(8) + (c.typed[0] ? std::string("type ") + c.typed + "\n" : "") +
             "key Enter\nkey Enter\n");
        testing::internal::CaptureStderr();
        EXPECT_EQ(Press_And_Handle(), -1) << c.typed;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.told), std::string::npos) << c.typed << "|" << err;
        EXPECT_NE(err.find("Der Wert bleibt 45.00."), std::string::npos) << c.typed << "|" << err;
        ASSERT_GE(Load_Table_to_Position(position), 0);
        EXPECT_DOUBLE_EQ(position->combinations[0].M_y, 4.5e7) << c.typed;
        Reset_Load_Page();
        Undefine_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    }
}

// A value the cell takes as a number can still be none once its unit is
// taken off: 1e306 kN is 1e309 N, beyond the largest double, and 1e25 kNm is
// 1e31 N·mm, beyond the 1e30 no member carries (Load_Combination_Force_Usable).
// The cell refuses it where it is typed, with one line (and the box), and
// keeps -120 kN and 45 kNm; the print list of the position then holds the
// old values and no "inf". A large force a member can carry (1e20 kN = 1e23 N)
// is taken.
TEST_F(ForcesPage, ForceBeyondTheLimitInNewtonIsRefusedWhereTyped)
{
    const struct { int column; const char* typed; const char* told; bool refused; double stored; } cases[] = {
        {0, "1e306", "1e+306 kN", true, -120000.0},   // N, kN: 1e309 N is no double
        {0, "-1e28", "-1e+28 kN", true, -120000.0},   // -1e31 N
        {1, "1e25", "1e+25 kNm", true, 4.5e7},        // M_y, kNm: 1e31 N·mm
        {0, "1e20", "", false, 1e23},              // 1e23 N
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const int x = Field_X(c.column) + 20, y = FIRST_ROW_TOP + 6;
        Open("click " + std::to_string(x) + " " + std::to_string(y) + "\nmove " + std::to_string(x + 1) + " " +
             std::to_string(y) + "\nkey End\n" + Backspaces(8) + "type " + c.typed + "\nkey Enter\nkey Enter\n");
        testing::internal::CaptureStderr();
        const int answer = Press_And_Handle();
        const std::string err = testing::internal::GetCapturedStderr();
        ASSERT_GE(Load_Table_to_Position(position), 0);
        const double stored = c.column == 0 ? position->combinations[0].N : position->combinations[0].M_y;
        EXPECT_DOUBLE_EQ(stored, c.stored);
        if (c.refused) {
            EXPECT_EQ(answer, -1);
            // the line of the program, with the unit of the value as typed
            EXPECT_EQ(err.rfind(std::string(program_invocation_short_name) + ": ", 0), 0u) << err;
            EXPECT_NE(err.find(std::string(c.told) + " abgelehnt"), std::string::npos) << err;
            EXPECT_NE(err.find("nicht zwischen -1e+30 und 1e+30"), std::string::npos) << err;
        } else {
            EXPECT_EQ(err.find("abgelehnt"), std::string::npos) << err;
        }
        FILE* print = tmpfile();
        ASSERT_NE(print, nullptr);
        Print_Load_Combinations(position, print, RESULTS_STANDARD);
        Para_EndText(print);
        const std::string list = kxtest::Contents(print);
        fclose(print);
        EXPECT_EQ(list.find("inf"), std::string::npos) << list;
        EXPECT_NE(list.find(c.refused ? "N╬\\Ed╬r = -120.00 kN" : "N╬\\Ed╬r = 1e+20 kN"), std::string::npos) << list;
        position->combinations[0].N = -120000.0;
        Reset_Load_Page();
        Undefine_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    }
}

// A change of the unit system between two drawings: the rows go back in the
// units they were shown in, so the stored values stay (45 kNm shown, then
// 4500 kNcm).
TEST_F(ForcesPage, ChangedUnitSystemKeepsTheStoredValues)
{
    Open("");
    position->unit_system = UNITS_KN_KNCM;
    Draw();
    Load_Table_Row* row = (Load_Table_Row*)First_SVA_Table_Row(Load_Shown_Table());
    ASSERT_NE(row, nullptr);
    EXPECT_DOUBLE_EQ(row->M_y, 4500.0);
    ASSERT_GE(Load_Table_to_Position(position), 0);
    EXPECT_DOUBLE_EQ(position->combinations[0].M_y, 4.5e7);
}

// What the main loop takes for a change (1 or 2: the refresh and the crash
// backup follow) is every change of the rows, and nothing else (-1). The
// buttons of row 1 (top 195): delete at x ROW_LEFT to + 14, duplicate at
// + 19 to + 37, each from 2 above the row's top; the append button of the row
// after the last at + 3 to + 38.
TEST_F(ForcesPage, EveryChangeOfTheRowsIsAChange)
{
    const int x = Field_X(1) + 20, y = FIRST_ROW_TOP + 6;
    const std::string cell = "click " + std::to_string(x) + " " + std::to_string(y) + "\nmove " +
                             std::to_string(x + 1) + " " + std::to_string(y) + "\n";
    const struct { const char* what; std::string script; int answer; int rows; int units = UNITS_KN_KNM; } cases[] = {
        {"M_y typed", cell + "key End\n" + Backspaces(8) + "type 130\nkey Enter\n", 1, 2},
        {"M_y typed as it was", cell + "key End\n" + Backspaces(8) + "type 45\nkey Enter\n", -1, 2},
        {"a cell left untouched", cell + "key Enter\n", -1, 2},
        {"row 1 deleted", "click " + std::to_string(ROW_LEFT + 7) + " 201\n", 2, 1},
        {"row 1 duplicated", "click " + std::to_string(ROW_LEFT + 28) + " 201\n", 2, 3},
        {"a row appended", "click " + std::to_string(ROW_LEFT + 15) + " 245\n", 2, 3},
        // the unit list (at 800, 25): its list opened, the next entry taken
        {"the units switched", "click 810 21\nmove 810 21\nkey Down\nkey Enter\n", 1, 2, UNITS_KN_KNCM},
    };
    for (const auto& c : cases) {
        position->unit_system = UNITS_KN_KNM;
        Open(c.script);
        EXPECT_EQ(Press_And_Handle(), c.answer) << c.what;
        EXPECT_EQ(Rows(), c.rows) << c.what;
        EXPECT_EQ(position->unit_system, c.units) << c.what;
        Reset_Load_Page();
        Undefine_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    }
}

// "#S" rows with unit system 1 are appended as kN and kNcm without conversion.
TEST_F(ForcesPage, TextImportAppendsRowsInThePageUnits)
{
    position->unit_system = UNITS_KN_KNCM;
    std::string file = Write_Text("forces.txt", "Schnittgrößen\n#S\n12,5 350 4 20 1 2 3 80 Lk Wind\n"
                                                "-1;-2;-3;-4;-5;-6;-7;-8 Lk Schnee\n#X\n9 9 9\n");
    Open(Text_Import_Script(file));
    *Load_Page_Text_Import_Request() = 1;
    EXPECT_EQ(Handle_Load_Page_Event(0), 1);
    EXPECT_EQ(*Load_Page_Text_Import_Request(), 0);
    ASSERT_EQ(Rows(), 4);
    ASSERT_GE(Load_Table_to_Position(position), 0);
    ASSERT_EQ(position->combination_count, 4);
    const Load_Combination& wind = position->combinations[2];
    EXPECT_EQ(Trimmed(wind.name), "Lk Wind");
    EXPECT_DOUBLE_EQ(wind.N, 12500.0);      // 12.5 kN
    EXPECT_DOUBLE_EQ(wind.M_y, 3.5e6);      // 350 kNcm
    EXPECT_DOUBLE_EQ(wind.V_z, 4000.0);     // 4 kN
    EXPECT_DOUBLE_EQ(wind.M_z, 2.0e5);      // 20 kNcm
    EXPECT_DOUBLE_EQ(wind.V_y, 1000.0);     // 1 kN
    EXPECT_DOUBLE_EQ(wind.T_t, 2.0e4);      // 2 kNcm
    EXPECT_DOUBLE_EQ(wind.T_w, 3.0e4);      // 3 kNcm
    EXPECT_DOUBLE_EQ(wind.B, 8.0e6);        // 80 kNcm² = 80 · 1e5 N·mm²
    EXPECT_EQ(Trimmed(position->combinations[3].name), "Lk Schnee");
    EXPECT_DOUBLE_EQ(position->combinations[3].B, -8.0e5);
    EXPECT_DOUBLE_EQ(position->combinations[0].M_y, 4.5e7);   // the rows before stay
}

// A file whose "#S" section holds no readable row: the message, and the table
// keeps its rows. Cases: a word in the first row, no "#S" at all, an empty file.
TEST_F(ForcesPage, MalformedTextFileLeavesTheTableUnchanged)
{
    const char* texts[] = {"#S\n1 2 x 4 5 6 7 8\n", "#T\n1 2 3 4 5 6 7 8\n", ""};
    for (const char* text : texts) {
        std::string file = Write_Text("bad.txt", text);
        Open(Text_Import_Script(file));
        *Load_Page_Text_Import_Request() = 1;
        testing::internal::CaptureStderr();
        EXPECT_EQ(Handle_Load_Page_Event(0), -1);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("Es wurden keine Schnittgr"), std::string::npos) << text << "|" << err;
        EXPECT_EQ(Rows(), 2) << text;
        ASSERT_GE(Load_Table_to_Position(position), 0);
        EXPECT_EQ(position->combination_count, 2);
        EXPECT_DOUBLE_EQ(position->combinations[0].N, -120000.0);
        Undefine_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    }
}

// The question box cancelled: no file is asked for, nothing changes.
TEST_F(ForcesPage, CancelledTextImportChangesNothing)
{
    Open("move 5 5\nkey Esc\n");
    *Load_Page_Text_Import_Request() = 1;
    EXPECT_EQ(Handle_Load_Page_Event(0), -1);
    EXPECT_EQ(*Load_Page_Text_Import_Request(), 0);
    EXPECT_EQ(Rows(), 2);
}

// The file-name dialog cancelled: the box says that nothing was imported,
// not that a file's format is wrong (no file was read).
TEST_F(ForcesPage, CancelledFileDialogSaysNothingWasImported)
{
    Open("move 5 5\nkey Enter\nkey Esc\nmove 5 5\nkey Enter\n");
    *Load_Page_Text_Import_Request() = 1;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Handle_Load_Page_Event(0), -1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(u8"Keine Datei gewählt: es wurden keine Schnittgrößen importiert."), std::string::npos) << err;
    EXPECT_EQ(err.find("Dateiformat"), std::string::npos) << err;
    EXPECT_EQ(Rows(), 2);
}

// "Tabelle löschen" asks first; only a clear yes clears. Enter, Esc, "n" and
// a script at its end (the box's default) keep every row and the protocol.
TEST_F(ForcesPage, ClearTableAsksAndKeepsTheRowsByDefault)
{
    Open("key Enter\nkey Esc\nkey n\n");
    ASSERT_TRUE(kxtest::Write_File(File(".EXP"), "QUB-Export-Bauteil: Rahmen\n"));
    for (const char* answer : {"Enter", "Esc", "n", "default of a spent script"}) {
        SCOPED_TRACE(answer);
        *Load_Page_Clear_Request() = 1;
        EXPECT_EQ(Handle_Load_Page_Event(0), -1);
        EXPECT_EQ(*Load_Page_Clear_Request(), 0);
        EXPECT_EQ(Rows(), 2);
        EXPECT_TRUE(Exists(".EXP"));
    }
}

// "Tabelle löschen" answered yes: the table has no rows, the protocol is
// gone, and the position gets one empty combination at the next conversion.
TEST_F(ForcesPage, ClearedTableGivesOneEmptyCombination)
{
    Open("key j\n");
    ASSERT_TRUE(kxtest::Write_File(File(".EXP"), "QUB-Export-Bauteil: Rahmen\n"));
    *Load_Page_Clear_Request() = 1;
    EXPECT_EQ(Handle_Load_Page_Event(0), 1);
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(Exists(".EXP"));
    ASSERT_GE(Load_Table_to_Position(position), 0);
    EXPECT_EQ(position->combination_count, 1);
    EXPECT_EQ(position->combinations[0].N, 0.0);
    EXPECT_EQ(std::string(position->combinations[0].name), std::string(40, ' '));
}

// The page's own buttons set the requests: a click on "Tabelle löschen".
TEST_F(ForcesPage, ClearButtonSetsItsRequest)
{
    Open("click 865 90\n");
    EXPECT_EQ(Press_And_Handle(), 1);
    EXPECT_EQ(*Load_Page_Clear_Request(), 1);
}

// Every press of "Tabelle löschen" asks, also the press right after a
// question answered with Enter (that press was lost: nothing asked, nothing
// cleared); the second press answered yes clears. For both forms of the
// button: the picture button beside the imports and, without the selection
// tool, the action button.
class ClearTable : public ForcesPage {
protected:
    void Expect_Every_Press_Asks(const std::string& script);
};

void ClearTable::Expect_Every_Press_Asks(const std::string& script)
{
    Open(script);
    ASSERT_EQ(Rows(), 2);
    for (int press = 1; press <= 2; press++) {
        SCOPED_TRACE(press);
        ASSERT_EQ(Press_And_Handle(), 1);   // the click sets the request
        Draw();   // the action button's click reaches it at the next drawing
        ASSERT_EQ(*Load_Page_Clear_Request(), 1);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Handle_Load_Page_Event(0), press == 1 ? -1 : 1);
        const std::string box = testing::internal::GetCapturedStderr();
        EXPECT_NE(box.find("Alle Lastkombinationen der Tabelle"), std::string::npos) << box;
        EXPECT_EQ(Rows(), press == 1 ? 2 : 0);
        Draw();
    }
}

TEST_F(ClearTable, EveryPressOfThePictureButtonAsks)
{
    Expect_Every_Press_Asks("click 865 90\nkey Enter\nclick 865 90\nkey j\n");
}

TEST_F(ClearTable, EveryPressOfTheActionButtonAsks)
{
    unlink(Path("EXEC/Ludrin").c_str());
    Expect_Every_Press_Asks("click 740 94\nkey Enter\nclick 740 94\nkey j\n");
}

// Without the selection tool the page offers only "Tabelle löschen", as an
// action button: its click reaches the clear request at the next drawing, and
// the import requests are cleared.
TEST_F(ForcesPage, WithoutTheToolOnlyTheClearButton)
{
    unlink(Path("EXEC/Ludrin").c_str());
    *Load_Page_Import_Request() = 1;
    Open("click 740 94\nkey j\n");
    EXPECT_EQ(*Load_Page_Import_Request(), 0);
    EXPECT_EQ(Press_And_Handle(), 1);
    EXPECT_EQ(*Load_Page_Clear_Request(), 0);   // latched until the page is drawn again
    Draw();
    EXPECT_EQ(*Load_Page_Clear_Request(), 1);
    EXPECT_EQ(Handle_Load_Page_Event(0), 1);
    EXPECT_EQ(Rows(), 0);
}

// With torsion switched off the T_t column is grey (RGB 180, 180, 180) and
// keeps its values; with torsion it is blue (4, 2, 252) like the forces.
TEST_F(ForcesPage, TorsionColumnGreyWithoutTorsionButKept)
{
    const struct { int torsion; uint32_t ink; } cases[] = {{0, 0xB4B4B4}, {1, 0x0402FC}};
    for (const auto& c : cases) {
        position->with_torsion = c.torsion;
        Open("");
        // the second row's T_t field ("    1.20"), x from its field's left
        int x0 = Field_X(5), y0 = FIRST_ROW_TOP + ROW_HEIGHT, ink = 0;
        const uint32_t* pixels = QUBGfx_Pixels();
        for (int y = y0; y < y0 + ROW_HEIGHT; y++)
            for (int x = x0; x < x0 + 75; x++) ink += pixels[(size_t)y * NPIXEL_X + x] == c.ink;
        EXPECT_GT(ink, 10) << "torsion " << c.torsion;
        ASSERT_GE(Load_Table_to_Position(position), 0);
        EXPECT_DOUBLE_EQ(position->combinations[1].T_t, 1.2e6) << "torsion " << c.torsion;
        Undefine_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    }
}

// The items of the page's view area (what the drawing shows).
std::vector<const SVA_Item*> Items_Of(int area, int type)
{
    std::vector<const SVA_Item*> items;
    for (const SVA_Item* item = SVA_Area_Record(area)->first_item; item; item = item->next)
        if (item->type == type) items.push_back(item);
    return items;
}

// A closed hollow section neglects warping (EN 1993-1-1 6.2.7(7)): with
// torsion on the run carries its T_omega as St. Venant torque, T_Ed = T_t,Ed
// + T_omega,Ed (6.2.7(2)), and leaves a bimoment out, which it has no warping
// resistance for. The page shows what the run does, by the same decision over
// the forces (Load_Combination_Decide): the T_omega cells blue like T_t, the
// B cells grey under the note of grey values, also for a T_omega typed into
// a row on the page. The cells followed the warping switch, which such a
// section loses: an RHS's T_omega of 8 kNm was grey, with "Tabellenwerte in
// grauer Schrift werden bei der Berechnung ignoriert", while the run verified
// T_Ed = 8.00 kNm.
TEST_F(ForcesPage, ClosedSectionsWarpingTorqueIsBlueItsBimomentGrey)
{
    position->profile.kind = PROFILE_PARAMETRIC;
    position->profile.type = PROFILE_RECT_HOLLOW;
    position->with_torsion = 1;
    position->with_warping = 0;
    position->combinations[0].B = 5e8;   // 0.5 kNm²
    const int x = Field_X(6) + 20, y = FIRST_ROW_TOP + ROW_HEIGHT + 6;
    Open("click " + std::to_string(x) + " " + std::to_string(y) + "\nmove " + std::to_string(x + 1) + " " +
         std::to_string(y) + "\nkey End\n" + Backspaces(8) + "type 8\nkey Enter\n");
    EXPECT_EQ(Press_And_Handle(), 1);
    Draw();
    const int used = Nearest_RGB_Color(4, 2, 252), ignored = Nearest_RGB_Color(180, 180, 180);
    const std::vector<const SVA_Item*> fields = Items_Of(area, SVA_FLOAT_FIELD);
    ASSERT_EQ(fields.size(), 16u);
    for (int row = 0; row < 2; row++) {
        EXPECT_EQ(fields[8 * row + 5]->colour, used) << "T_t of row " << row + 1;
        EXPECT_EQ(fields[8 * row + 6]->colour, used) << "T_omega of row " << row + 1;
        EXPECT_EQ(fields[8 * row + 7]->colour, ignored) << "B of row " << row + 1;
    }
    bool note = false;
    for (const SVA_Item* text : Items_Of(area, SVA_TEXT))
        note = note || std::string(text->text) == "Tabellenwerte in grauer Schrift werden bei der Berechnung ignoriert";
    EXPECT_TRUE(note);
    ASSERT_GE(Load_Table_to_Position(position), 0);
    EXPECT_DOUBLE_EQ(position->combinations[1].T_w, 8e6);
    // The run takes the torque: T_Ed = T_t + T_omega = 1.2 + 8 kNm.
    const Force_Decision d = Load_Combination_Decide(position, 1);
    EXPECT_EQ(d.as_torque & DROP_T_W, (unsigned)DROP_T_W);
    EXPECT_DOUBLE_EQ(d.torque, 9.2e6);
    EXPECT_EQ(Load_Combination_Decide(position, 0).unwarped, (unsigned)DROP_B);
}

// Combinations named "LK k" with M_y = k kNm.
void Fill_Combinations(Position_Record* position, int count)
{
    Alloc_Load_Combinations(position, count);
    for (int k = 0; k < count; k++) {
        snprintf(position->combinations[k].name, LOAD_COMBINATION_NAME_SIZE, "LK %d", k + 1);
        position->combinations[k].M_y = 1.0e6 * (k + 1);
    }
}

// Every row number, also the two- and three-digit ones, starts at the page's
// left edge (x 0 of the area at dx = 0) or right of it, and ends left of the
// row's delete button.
TEST_F(ForcesPage, RowNumbersStandWholeLeftOfTheRows)
{
    Fill_Combinations(position, 101);
    Open("");
    int numbers = 0;
    for (const SVA_Item* text : Items_Of(area, SVA_TEXT)) {
        const std::string t = text->text;
        if (t.empty() || t.back() != ':' || t.find_first_not_of("0123456789:") != std::string::npos) continue;
        numbers++;
        EXPECT_GE(text->x0, 0) << t;
        EXPECT_LE(text->x0 + Text_Pixel_Width_In_Font(text->text, text->font), ROW_LEFT) << t;
    }
    EXPECT_EQ(numbers, 101);
}

// A name of 40 characters, the most a row holds, on the program's window
// (1280 x 900): the name cell's pixels are those of the whole name drawn
// alone in the cell's font on white, and an edit at the name's end keeps the
// other 39 characters. The name's last characters tell it from its
// neighbours, so they must be seen.
TEST_F(ForcesPage, NameCellShowsAndKeepsAllFortyCharacters)
{
    const char* name = "Lastfall Wind von links mit Schnee 1234";   // 39 characters and the mark
    std::string full = std::string(name) + "X";
    ASSERT_EQ(full.size(), 40u);
    snprintf(position->combinations[0].name, LOAD_COMBINATION_NAME_SIZE, "%s", full.c_str());
    screen = "1280x900";
    const int X = ROW_LEFT + 703, Y = FIRST_ROW_TOP + 10;   // the cell's text: left edge and baseline
    Open("click " + std::to_string(X + 20) + " " + std::to_string(Y - 4) + "\nmove " + std::to_string(X + 21) +
         " " + std::to_string(Y - 4) + "\nkey End\nkey Backspace\ntype Q\nkey Enter\n");
    const SVA_Item* cell = nullptr;
    for (const SVA_Item* item : Items_Of(area, SVA_STRING_FIELD))
        if (item->text && std::string(item->text).rfind(full, 0) == 0) cell = item;
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->x0, X);
    ASSERT_EQ(cell->y0, Y);
    // the whole name alone, 100 pixel rows lower on a white strip
    Pop_RFont(cell->font);
    const int width = Text_Pixel_Width(full.c_str());
    pxFgc(WHITE_CI);
    pxRect(X - 2, NPIXEL_Y - 40, X + width + 2, NPIXEL_Y - 20);
    pxFgc(BLACK_CI);
    pxText(X, NPIXEL_Y - 26, full.c_str(), -1);
    Push_RFont();
    const uint32_t* pixels = QUBGfx_Pixels();
    int differing = 0, ink = 0;
    for (int dy = -12; dy <= 4; dy++)
        for (int x = X; x < X + width; x++) {
            const uint32_t shown = pixels[(size_t)(Y + dy) * NPIXEL_X + x] & 0xFFFFFF;
            const uint32_t alone = pixels[(size_t)(NPIXEL_Y - 26 + dy) * NPIXEL_X + x] & 0xFFFFFF;
            differing += shown != alone;
            ink += alone != 0xFFFFFF;
        }
    EXPECT_GT(ink, 0);
    EXPECT_EQ(differing, 0) << "the cell does not show the whole name";
    // the edit: the 40th character replaced, the first 39 kept
    EXPECT_EQ(Press_And_Handle(), 1);
    ASSERT_GE(Load_Table_to_Position(position), 0);
    EXPECT_EQ(Trimmed(position->combinations[0].name), std::string(name) + "Q");
}

// A name typed with characters the print font draws as signs of its own
// (ê the arrow, ú Delta, ë per mille, î the bar diameter) shows as typed in
// its cell: the cell's pixels are the name drawn alone in the cell's font,
// which draws typed text, and not the name drawn in the same font as the
// technical font (the signs).
TEST_F(ForcesPage, NameCellShowsTheNameAsTyped)
{
    const std::string name = "Fenêtre ú ë î";
    snprintf(position->combinations[0].name, LOAD_COMBINATION_NAME_SIZE, "%s", name.c_str());
    screen = "1280x900";
    Open("");
    const int X = ROW_LEFT + 703, Y = FIRST_ROW_TOP + 10;   // the cell's text: left edge and baseline
    const SVA_Item* cell = nullptr;
    for (const SVA_Item* item : Items_Of(area, SVA_STRING_FIELD))
        if (item->text && std::string(item->text).rfind(name, 0) == 0) cell = item;
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->x0, X);
    ASSERT_EQ(cell->y0, Y);
    // the name alone in each font on white strips below: 40 and 70 rows from the bottom
    const int strip[2] = {NPIXEL_Y - 66, NPIXEL_Y - 26};
    ASSERT_NE(cell->font & QUB_FONT_TYPED, 0);
    const int font[2] = {cell->font, cell->font & ~QUB_FONT_TYPED};   // the cell's font, typed and technical
    int width = 0;
    for (int k = 0; k < 2; k++) {
        Pop_RFont(font[k]);
        width = std::max(width, Text_Pixel_Width(name.c_str()));
        pxFgc(WHITE_CI);
        pxRect(X - 2, strip[k] - 14, X + 200, strip[k] + 6);
        pxFgc(BLACK_CI);
        pxText(X, strip[k], name.c_str(), -1);
        Push_RFont();
    }
    const uint32_t* pixels = QUBGfx_Pixels();
    int differing[2] = {0, 0}, ink = 0;
    for (int dy = -12; dy <= 4; dy++)
        for (int x = X; x < X + width; x++) {
            const uint32_t shown = pixels[(size_t)(Y + dy) * NPIXEL_X + x] & 0xFFFFFF;
            ink += shown != 0xFFFFFF;
            for (int k = 0; k < 2; k++)
                differing[k] += shown != (pixels[(size_t)(strip[k] + dy) * NPIXEL_X + x] & 0xFFFFFF);
        }
    EXPECT_GT(ink, 0);
    EXPECT_EQ(differing[0], 0) << "the cell does not show the name as typed";
    EXPECT_GT(differing[1], 0) << "the cell shows the print font's signs";
}

// The picture of the section's forces stands below the table's last row and
// its append button, with 2 rows, from the 6th row on, and after the append
// button (clicked by the script) made the table one row longer.
TEST_F(ForcesPage, ForcesPictureStaysBelowTheGrowingTable)
{
    auto Picture_Top = [this]() {
        for (const SVA_Item* bitmap : Items_Of(area, SVA_BITMAP))
            if (std::string(bitmap->text) == "EC3_querlasten_pic.bmp") return bitmap->y0;
        return INT_MIN;
    };
    for (int rows : {2, 6, 12}) {
        Fill_Combinations(position, rows);
        // the append button's row: the one after the last (button 3 right and
        // 2 above that row's top, 35 x 16)
        const int x = ROW_LEFT + 3 + 17, y = FIRST_ROW_TOP + rows * ROW_HEIGHT + 6;
        Open("click " + std::to_string(x) + " " + std::to_string(y) + "\n");
        EXPECT_GE(Picture_Top(), FIRST_ROW_TOP + (rows + 1) * ROW_HEIGHT) << rows << " rows";
        EXPECT_EQ(Press_And_Handle(), SVA_TABLE_ROWS_CHANGED) << rows << " rows";
        ASSERT_EQ(Rows(), rows + 1);
        Draw();   // the main loop draws the page anew after a change of the rows
        EXPECT_GE(Picture_Top(), FIRST_ROW_TOP + (rows + 2) * ROW_HEIGHT) << rows + 1 << " rows";
        Reset_Load_Page();
        Undefine_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    }
}

// Large values in each unit system: the cell shows the whole formatted value
// (no character cut off at the field's width), and the value it shows lies
// within 10 N, 10 Nm or 0.01 kNm² of the stored one (the resolution of two
// decimals of kN and kNm). Values: N = V_z = -420 kN, M_y = -987.654 kNm,
// M_z = 45.6789 kNm, B = -12.345 kNm².
TEST_F(ForcesPage, CellsShowLargeValuesWholeInEveryUnitSystem)
{
    struct Case {
        int unit_system;
        double force, moment, bimoment;   // one unit of the page in N, N·mm, N·mm²
    };
    const Case cases[] = {{UNITS_KN_KNM, 1e3, 1e6, 1e9}, {UNITS_KN_KNCM, 1e3, 1e4, 1e5}, {UNITS_N_NM, 1.0, 1e3, 1e6}};
    for (const Case& c : cases) {
        Alloc_Load_Combinations(position, 1);
        position->unit_system = c.unit_system;
        position->with_torsion = position->with_warping = 1;
        Load_Combination& lc = position->combinations[0];
        lc.N = lc.V_z = -4.2e5;
        lc.M_y = -9.87654e8;
        lc.M_z = 4.56789e7;
        lc.B = -1.2345e10;
        Open("");
        const std::vector<const SVA_Item*> fields = Items_Of(area, SVA_FLOAT_FIELD);
        ASSERT_EQ(fields.size(), 8u);
        const double units[8] = {c.force, c.moment, c.force, c.moment, c.force, c.moment, c.moment, c.bimoment};
        const double tolerance[8] = {10.0, 1e4, 10.0, 1e4, 10.0, 1e4, 1e4, 1e7};   // 10 N, 10 Nm, 0.01 kNm²
        for (size_t k = 0; k < fields.size(); k++) {
            char whole[64];
            snprintf(whole, sizeof whole, fields[k]->text, *fields[k]->number);
            EXPECT_LE((int)strlen(whole), fields[k]->aux) << "unit system " << c.unit_system << ", cell " << k << ": " << whole;
            EXPECT_NEAR(strtod(whole, nullptr) * units[k], *fields[k]->number * units[k], tolerance[k])
                << "unit system " << c.unit_system << ", cell " << k;
        }
        Reset_Load_Page();
        Undefine_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    }
}

// The question boxes before the text import and the import from a component
// show their last line whole: below the last line of brown text the box's
// background goes on for 6 pixel rows (a line cut at the box's bottom ends on
// its frame).
TEST_F(ForcesPage, ImportInfoBoxesShowTheirLastLineWhole)
{
    struct Case {
        int* (*request)(void);
        const char* shot;
    };
    const Case cases[] = {{Load_Page_Text_Import_Request, "text_info.png"},
                          {Load_Page_Import_Request, "component_info.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shot);
        Open(std::string("move 5 5\nscreenshot ") + c.shot + "\nkey Esc\n");
        *c.request() = 1;
        EXPECT_EQ(Handle_Load_Page_Event(0), -1);
        Png png;
        ASSERT_TRUE(Read_Png(shots + "/" + c.shot, png));
        auto At = [&png](int x, int y) { return png.pixels[(size_t)y * png.width + x]; };
        // the lowest row with brown text (RGB 128, 64, 0) below the table's head
        int bottom = -1, left = png.width, right = -1;
        for (int y = 150; y < png.height; y++)
            for (int x = 0; x < png.width; x++)
                if (At(x, y) == 0x804000) {
                    bottom = y;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        ASSERT_GT(bottom, 0);
        const uint32_t background = At(left - 3, bottom - 4);
        int other = 0;
        for (int y = bottom + 1; y <= bottom + 6; y++)
            for (int x = left; x <= right; x++) other += At(x, y) != background;
        EXPECT_EQ(other, 0) << "last text row " << bottom;
        Reset_Load_Page();
        Undefine_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    }
}

// ---------------------------------------------------------------------------
// The import from a component through the stand-ins of the selection tools
// ---------------------------------------------------------------------------

std::string Q(const std::string& text) { return "\xAE" + text + "\xAF"; }

// Three sets of N, V_y, V_z, M_t, M_y, M_z in kN and kNm, with the check point.
const std::string THREE_SETS = "V:2\n3 6\n"
                               "10 20 -30 1.5 40 5\n1 0 " + Q("a") + Q("") + "\n"
                               "11 0 0 0 0 0\n2 0 " + Q("b") + Q("") + "\n"
                               "12 0 0 0 0 0\n3 0 " + Q("c") + Q("") + "\n"
                               "3 Info\n" + Q("x = 2.50 m") + Q("") + Q("") + Q("") + Q("") +
                               Q("x = 2.50 m") + Q("") + Q("") + Q("") + Q("") +
                               Q("x = 2.50 m") + Q("") + Q("") + Q("") + Q("");

class ComponentImport : public ForcesPage {
protected:
    void SetUp() override
    {
        ForcesPage::SetUp();
        unlink(Path("EXEC/Ludrin").c_str());
        for (const char* tool : {"Ludrin", "Parmik"})
            ASSERT_EQ(symlink(KX_FAKE_TOOL, Path(std::string("EXEC/") + tool).c_str()), 0);
        setenv("FAKE_TOOL_MS", "20", 1);
        unsetenv("FAKE_TOOL_EXIT");
        // Two empty rows before the import; shear centre 120 mm below and
        // 50 mm right (y_M = -50) of the centroid.
        Alloc_Load_Combinations(position, 2);
        position->with_torsion = 1;
        position->profile.y_M = -50.0;
        position->profile.z_M = 120.0;
    }
    void TearDown() override
    {
        unsetenv("FAKE_TOOL_MS");
        ForcesPage::TearDown();
    }
    void Answers(const std::string& name, const std::string& sets)
    {
        kxtest::Write_File(Path("TEMP/Parmik.answer"), "1 2\n" + Q(name) + " " + Q("") + " " + Q("bearbeitet") +
                                                           " " + Q(Path("BAU/AAAA")) + Q("") + Q("") + " 0\n");
        if (!sets.empty()) kxtest::Write_File(Path("TEMP/Ludrin.answer"), sets);
    }
    int Import(int material_kind)
    {
        *Load_Page_Import_Request() = 1;
        int answer = Handle_Load_Page_Event(material_kind);
        EXPECT_EQ(*Load_Page_Import_Request(), 0);
        return answer;
    }
};

// Three sets into a table of two empty rows: the two rows are filled, the
// third appended; T_t of the first set carried to the shear centre,
// 1.5 + 0.001 (20 · 120 - (-30) · (-50)) = 2.4 kNm (statics of the section).
// The tool is started with the program's values, 58 for steel; the protocol
// names the component, its last action and the check point.
TEST_F(ComponentImport, SetsFillTheEmptyRowsThenAppend)
{
    Answers("Rahmen", THREE_SETS);
    Open("move 5 5\nkey Enter\n");
    EXPECT_EQ(Import(MATERIAL_KIND_STEEL), 1);
    EXPECT_EQ(kxtest::Read_All(Path("TEMP/Ludrin.argv")), Path("BAU/AAAA") + ".EX2\n10000\n4159\n1\n58\n");
    ASSERT_EQ(Rows(), 3);
    ASSERT_GE(Load_Table_to_Position(position), 0);
    ASSERT_EQ(position->combination_count, 3);
    EXPECT_EQ(Trimmed(position->combinations[0].name), "Import Lk 1");
    EXPECT_DOUBLE_EQ(position->combinations[0].N, 10000.0);     // 10 kN
    EXPECT_DOUBLE_EQ(position->combinations[0].V_y, 20000.0);
    EXPECT_DOUBLE_EQ(position->combinations[0].V_z, -30000.0);
    EXPECT_DOUBLE_EQ(position->combinations[0].M_y, 4.0e7);     // 40 kNm
    EXPECT_DOUBLE_EQ(position->combinations[0].M_z, 5.0e6);
    EXPECT_NEAR(position->combinations[0].T_t, 2.4e6, 1e-3);    // 2.4 kNm
    EXPECT_DOUBLE_EQ(position->combinations[1].N, 11000.0);
    EXPECT_EQ(Trimmed(position->combinations[2].name), "Import Lk 3");
    EXPECT_DOUBLE_EQ(position->combinations[2].N, 12000.0);
    std::string protocol = kxtest::Read_All(File(".EXP"));
    EXPECT_EQ(protocol.rfind("QUB-Export-Bauteil: Rahmen (letzte Aktion: bearbeitet)\nKontrollpunkt: x = 2.50 m\n"
                             "Import erfolgreich: ", 0),
              0u)
        << protocol;
    EXPECT_EQ(Count_Import_Protocol_Lines(), 4);
}

// Aluminium asks the tool with 312.
TEST_F(ComponentImport, AluminiumAsksForItsOwnSets)
{
    Answers("Rahmen", THREE_SETS);
    Open("move 5 5\nkey Enter\n");
    EXPECT_EQ(Import(MATERIAL_KIND_ALUMINIUM), 1);
    EXPECT_EQ(kxtest::Read_All(Path("TEMP/Ludrin.argv")), Path("BAU/AAAA") + ".EX2\n10000\n4159\n1\n312\n");
}

// Imports that fail leave the table as it was: a component name that would
// lead elsewhere as a path (refused before the tool runs, one line on
// standard error), a tool that answers nothing, the question cancelled.
TEST_F(ComponentImport, FailedImportsLeaveTheTableUnchanged)
{
    const struct { const char* name; bool sets; const char* script; bool tool_runs; int err_lines; } cases[] = {
        {"../Rahmen", true, "move 5 5\nkey Enter\n", false, 1},
        {"Halle/Rahmen", true, "move 5 5\nkey Enter\n", false, 1},
        {"Rahmen", false, "move 5 5\nkey Enter\n", true, -1},
        {"Rahmen", true, "move 5 5\nkey Esc\n", false, 0},
    };
    for (const auto& c : cases) {
        unlink(Path("TEMP/Ludrin.answer").c_str());
        unlink(Path("TEMP/Ludrin.argv").c_str());
        Answers(c.name, c.sets ? THREE_SETS : "");
        position->combinations[0].N = 5000.0;
        Open(c.script);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Import(MATERIAL_KIND_STEEL), -1) << c.name;
        std::string err = testing::internal::GetCapturedStderr();
        if (c.err_lines >= 0) {
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), c.err_lines) << c.name << err;
        }
        EXPECT_EQ(Exists_Path(Path("TEMP/Ludrin.argv")), c.tool_runs) << c.name;
        ASSERT_EQ(Rows(), 2) << c.name;
        ASSERT_GE(Load_Table_to_Position(position), 0);
        EXPECT_DOUBLE_EQ(position->combinations[0].N, 5000.0) << c.name;
        EXPECT_EQ(Trimmed(position->combinations[0].name), "") << c.name;
        Undefine_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    }
}

// ---------------------------------------------------------------------------
// The keyword file through its file-name dialog
// ---------------------------------------------------------------------------

// The keyword cases of a data file, each read through the dialog (centred on
// the screen of the page, 1024 x 768: its name field at 309, 381). Oracles: the file format (a ',' is a
// decimal point, blanks and ';' separate, a name follows a complete row,
// without names a line may hold several rows) and IEEE double precision of
// the reading (0.1234567891 is the binary64 value nearest to the decimal; in
// single precision, as read before, it lost its digits beyond 0.12345679).
TEST(KeywordFile, CasesReadThroughTheDialog)
{
    struct Case {
        const char* text;
        int per_row;
        bool names;
        int rows;
        std::vector<double> values;
        const char* first_name;
    };
    const Case cases[] = {
        {"#S\n1,5;2 3\n", 3, false, 1, {1.5, 2.0, 3.0}, nullptr},
        {"#S\n10 20 30 40 50 60 70 80 Lk Wind\n", 8, true, 1, {10, 20, 30, 40, 50, 60, 70, 80}, "Lk Wind"},
        {"#S\n1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\n", 8, false, 2,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, nullptr},
        {"#S\n0.1234567891\n", 1, false, 1, {0.1234567891}, nullptr},
    };
    char pattern[] = "/tmp/kwfile_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string dir = pattern;
    for (const Case& c : cases) {
        std::string file = dir + "/daten.txt";
        kxtest::Write_File(file, c.text);
        kxtest::Write_File(dir + "/events.txt", "click 330 389\nmove 331 389\ntype " + file +
                                                    "\nkey Enter\nmove 5 5\nkey Enter\n");
        setenv("QUB_BACKEND", "headless", 1);
        setenv("QUB_SCREEN", "1024x768", 1);
        setenv("DATA", kxapp::Source_File("data").c_str(), 1);
        setenv("QUB_SETTINGS", (dir + "/settings.txt").c_str(), 1);
        setenv("QUB_EVENT_SCRIPT", (dir + "/events.txt").c_str(), 1);
        ASSERT_EQ(Init_Grafik_Mode(), 0);
        Init_Prop_Sheets();
        double values[40] = {};
        char names[5][41] = {};
        int rows = 0;
        EXPECT_EQ(Read_Keyword_File(values, &rows, c.per_row, c.per_row, 5, c.names ? &names[0][0] : nullptr,
                                    41, 'S'),
                  1)
            << c.text;
        EXPECT_EQ(rows, c.rows) << c.text;
        for (size_t k = 0; k < c.values.size(); k++) EXPECT_EQ(values[k], c.values[k]) << c.text << " " << k;
        if (c.first_name) {
            EXPECT_STREQ(names[0], c.first_name);
        }
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    }
    unsetenv("QUB_EVENT_SCRIPT");
    unsetenv("DATA");
    std::error_code error;
    std::filesystem::remove_all(dir, error);
}

// The button beside the name field opens the environment's file dialog (in
// the working directory, the start folder "C:\\" being none here); the file
// chosen there (the last of its list, after the script and the settings)
// fills the field and is read.
TEST(KeywordFile, BrowseButtonChoosesTheFile)
{
    char pattern[] = "/tmp/kwfile_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    char resolved[PATH_MAX];
    ASSERT_NE(realpath(pattern, resolved), nullptr);
    std::string dir = resolved;
    char cwd[PATH_MAX];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    kxtest::Write_File(dir + "/zz_daten.txt", "#S\n4 5 6\n");   // last in the list
    kxtest::Write_File(dir + "/events.txt", "click 700 390\nkey End\nkey Enter\nmove 5 5\nkey Enter\n");
    setenv("QUB_BACKEND", "headless", 1);
    setenv("QUB_SCREEN", "1024x768", 1);
    setenv("DATA", kxapp::Source_File("data").c_str(), 1);
    setenv("QUB_SETTINGS", (dir + "/settings.txt").c_str(), 1);
    setenv("QUB_EVENT_SCRIPT", (dir + "/events.txt").c_str(), 1);
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    Init_Prop_Sheets();
    double values[3] = {};
    int rows = 0;
    EXPECT_EQ(Read_Keyword_File(values, &rows, 3, 3, 4, nullptr, 0, 'S'), 1);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(values[0], 4.0);
    EXPECT_EQ(values[2], 6.0);
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    unsetenv("QUB_EVENT_SCRIPT");
    unsetenv("DATA");
    EXPECT_EQ(chdir(cwd), 0);
    std::error_code error;
    std::filesystem::remove_all(dir, error);
}

// The headless screen of the file-name dialog with the script's events
// (written into dir); false when no graphics mode starts.
static bool Start_Keyword_Dialog(const std::string& dir, const std::string& script)
{
    kxtest::Write_File(dir + "/events.txt", script);
    setenv("QUB_BACKEND", "headless", 1);
    setenv("QUB_SCREEN", "1024x768", 1);
    setenv("DATA", kxapp::Source_File("data").c_str(), 1);
    setenv("QUB_SETTINGS", (dir + "/settings.txt").c_str(), 1);
    setenv("QUB_EVENT_SCRIPT", (dir + "/events.txt").c_str(), 1);
    if (Init_Grafik_Mode() != 0) return false;
    Init_Prop_Sheets();
    return true;
}

// Cancel gives no file and leaves the rows alone; a name that cannot be
// opened says so and gives no file.
TEST(KeywordFile, CancelAndUnopenableFile)
{
    char pattern[] = "/tmp/kwfile_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string dir = pattern;
    const struct { std::string script; bool message; } cases[] = {
        {"move 5 5\nkey Esc\n", false},
        {"click 330 389\nmove 331 389\ntype " + dir + "/fehlt.txt\nkey Enter\nmove 5 5\nkey Enter\n", true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Start_Keyword_Dialog(dir, c.script));
        double values[8] = {};
        int rows = 7;
        testing::internal::CaptureStderr();
        EXPECT_EQ(Read_Keyword_File(values, &rows, 8, 8, 1, nullptr, 0, 'S'), 1);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(rows, 7);
        EXPECT_EQ(err.find("kann nicht ge") != std::string::npos, c.message) << err;
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    }
    unsetenv("QUB_EVENT_SCRIPT");
    unsetenv("DATA");
    std::error_code error;
    std::filesystem::remove_all(dir, error);
}

// Esc after a typed name, and the window's close while the name is still
// typed in its field, ask before they give the name up, as every dialog that
// takes typed text does; the question's default (Enter) keeps it, and OK
// then reads the file. Before, Esc dropped the typed path at once, and the
// close dropped the open field's text and the dialog without a question.
// Esc without a typed name closes the dialog without a question (the case
// above).
TEST(KeywordFile, EscOrCloseAfterATypedNameAsksAndKeepsIt)
{
    char pattern[] = "/tmp/kwfile_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string dir = pattern;
    // each case its own file: the dialog offers the name typed last
    const std::string esc = dir + "/daten1.txt", close = dir + "/daten2.txt";
    const struct { const char* what; std::string script; } cases[] = {
        {"Esc", "click 330 389\nmove 331 389\ntype " + esc + "\nkey Enter\nmove 5 5\nkey Esc\nkey Enter\nkey Enter\n"},
        {"close in the open field", "click 330 389\nmove 331 389\ntype " + close + "\nclose\nkey Enter\nmove 5 5\nkey Enter\n"},
    };
    for (const std::string& file : {esc, close}) kxtest::Write_File(file, "#S\n4 5 6\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Start_Keyword_Dialog(dir, c.script));
        double values[3] = {};
        int rows = 7;
        testing::internal::CaptureStderr();
        EXPECT_EQ(Read_Keyword_File(values, &rows, 3, 3, 4, nullptr, 0, 'S'), 1);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("Aktuelle Bearbeitung abbrechen?"), std::string::npos) << err;
        EXPECT_EQ(rows, 1) << err;
        EXPECT_EQ(values[0], 4.0);
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    }
    unsetenv("QUB_EVENT_SCRIPT");
    unsetenv("DATA");
    std::error_code error;
    std::filesystem::remove_all(dir, error);
}

// The sample file of a ring section: every section with its points on the
// circle of its radius, r (cos 2πk/n, sin 2πk/n) (the hole and its bars only
// with an inner radius).
TEST(KeywordFile, RingSectionSampleHasItsPointsOnTheCircles)
{
    FILE* f = tmpfile();
    ASSERT_EQ(Write_Ring_Section_File(f, 50.0, 30.0, 5.0, 4.0, 1, 4), 1);
    std::string text = kxtest::Contents(f);
    fclose(f);
    for (const char* s : {"#Berandung", "#Linienbewehrungszug 1", "#Aussparung", "#Linienbewehrungszug 2"})
        EXPECT_NE(text.find(s), std::string::npos) << s;
    EXPECT_NE(text.find("#Berandung (je 2 Argumente: y-,z-Koordinate in cm)\n 50.000000 0.000000\n"
                        " 0.000000 50.000000\n -50.000000 0.000000\n -0.000000 -50.000000\n\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("#Linienbewehrungszug 1 (je 2 Argumente: y-,z-Koordinate in cm)\n 45.000000 0.000000\n"),
              std::string::npos);
    EXPECT_NE(text.find("#Linienbewehrungszug 2 (je 2 Argumente: y-,z-Koordinate in cm)\n 34.000000 0.000000\n"),
              std::string::npos);
    f = tmpfile();
    Write_Ring_Section_File(f, 50.0, 0.0, 5.0, 4.0, 0, 0);
    text = kxtest::Contents(f);
    fclose(f);
    EXPECT_EQ(text.find("#Aussparung"), std::string::npos);
    EXPECT_NE(text.find("#Einzelbewehrungsgruppe 1"), std::string::npos);
    size_t start = text.find("#Berandung"), end = text.find("#Einzel");
    EXPECT_EQ(std::count(text.begin() + (long)start, text.begin() + (long)end, '\n'), 1 + 32 + 1);   // n < 1: 32 points
}

// ---------------------------------------------------------------------------
// Screens
// ---------------------------------------------------------------------------

class ForcesScreens : public ForcesPage {};

TEST_F(ForcesScreens, PageTextImportAndFileDialog)
{
    position->unit_system = UNITS_KN_KNM;
    position->principal_axes = 0;
    Open("move 5 5\nscreenshot text_import_info.png\nkey Enter\nmove 600 5\nscreenshot keyword_file_dialog.png\n"
         "key Esc\n");
    ASSERT_NE(QUBScreenshot((shots + "/forces_page.png").c_str()), 0);
    Expect_Shot_Is_Reference(shots + "/forces_page.png", "forces_page.png");
    *Load_Page_Text_Import_Request() = 1;
    EXPECT_EQ(Handle_Load_Page_Event(0), -1);
    for (const char* shot : {"text_import_info.png", "keyword_file_dialog.png"}) {
        Png png;
        EXPECT_TRUE(Read_Png(shots + "/" + shot, png)) << shot;
    }
    EXPECT_EQ(Rows(), 2);
}

}   // namespace
