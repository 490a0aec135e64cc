// colhead_test.cpp - column headers laid out by their widths and gaps, the
// set that grows instead of writing past its array, the symbol and unit rows,
// the legend, and the hint panel: its counts and wording, its button that
// switches every hint on again (kept in the user settings across a restart),
// and its picture in a kit dialog.
#include "dlgkit/colhead.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "dlgkit/kit_dialog.h"
#include "dlgkit/msgbox.h"
#include "hint_button_tiles.h"
#include "kit_fixture.h"
#include "ktools/ktools_text.h"
#include "lib/counted_alloc.h"
#include "lib/sva_list.h"

namespace {

std::string Shipped_Data(void)
{
    const char* data = getenv("KX_TEST_DATA");
    return std::string(data ? data : "tests/dlgkit/data") + "/../../../data";
}

std::string Read_All(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class ColumnHeaders : public KitTest {
protected:
    Column_Header_Set set{};
    void TearDown() override
    {
        Free_Column_Headers(&set);
        KitTest::TearDown();
    }
    std::vector<SVA_Item*> Of(int type)
    {
        std::vector<SVA_Item*> out;
        for (SVA_Item* i : Items())
            if (i->type == type) out.push_back(i);
        return out;
    }
    SVA_Item* Text(const std::string& text)
    {
        for (SVA_Item* i : Of(SVA_TEXT))
            if (text == i->text) return i;
        return nullptr;
    }
};

// Each column starts where the previous one's slot and gap end, 8 px after
// the set's x offset: x = offset + 8 + k (63 + 5).
TEST_F(ColumnHeaders, ColumnsFollowEachOtherBySlotAndGap)
{
    Init_Column_Header_Set(&set, 3);
    EXPECT_EQ(set.count, 0);
    EXPECT_EQ(set.end_x, -1);
    EXPECT_EQ(Column_Headers_Width(&set), 8);
    const struct { int offset; int x[3]; } cases[] = {{0, {8, 76, 144}}, {20, {28, 96, 164}}};
    for (const auto& c : cases) {
        Free_Column_Headers(&set);
        Init_Column_Header_Set(&set, 3);
        set.x_offset = c.offset;
        for (int k = 0; k < 3; k++) ASSERT_EQ(Add_Column_Header(&set, "Titel", "M", "Ed", "kNm", 6, 63, 5), 1);
        for (int k = 0; k < 3; k++) EXPECT_EQ(set.columns[k].x, c.x[k]) << c.offset << " " << k;
        EXPECT_EQ(Column_Headers_Width(&set), c.offset + 8 + 3 * 68);
    }
}

// A caller that adds more columns than it reserved, with texts longer than
// their fields: the array grows and every text is cut to its field (99, 49,
// 9, 19 characters). With a fixed array the fourth column would be written
// past its end (the sanitizer of the test build stops there).
TEST_F(ColumnHeaders, SetGrowsAndCutsTextsInsteadOfWritingPastItsStorage)
{
    Init_Column_Header_Set(&set, 3);
    std::string longer(150, 'x');
    for (int k = 0; k < 6; k++)
        ASSERT_EQ(Add_Column_Header(&set, longer.c_str(), longer.c_str(), longer.c_str(), longer.c_str(), k, 40, 2), 1);
    ASSERT_EQ(set.count, 6);
    for (int k = 0; k < 6; k++) {
        const Column_Header& c = set.columns[k];
        EXPECT_EQ(strlen(c.title), 99u);
        EXPECT_EQ(strlen(c.symbol), 49u);
        EXPECT_EQ(strlen(c.index), 9u);
        EXPECT_EQ(strlen(c.unit), 19u);
        EXPECT_EQ(c.x, 8 + 42 * k);   // width 40 + gap 2 per column
        EXPECT_EQ(c.tag, k);
    }
}

// The symbol row sits 31 px above y when a column has a unit (the unit row
// at y - 15), 16 px above y when none has; the rule lies at y - 9 and reaches
// the fixed end when that lies further right.
TEST_F(ColumnHeaders, SymbolRowRisesOnlyWhenThereAreUnits)
{
    Open_Area();
    const struct { const char* unit; int symbol_y; size_t texts; } cases[] = {{"kN", 100 - 31, 2}, {"", 100 - 16, 1}};
    for (const auto& c : cases) {
        Clear_Scrollable_View_Area(area);
        Free_Column_Headers(&set);
        Init_Column_Header_Set(&set, 1);
        Add_Column_Header(&set, "Normalkraft", "N", "", c.unit, 6, 63, 5);
        set.end_x = 300;
        Draw_Column_Header_Set(20, 100, &set);
        SVA_Item* symbol = Text("N");
        ASSERT_NE(symbol, nullptr);
        EXPECT_EQ(symbol->y0, c.symbol_y);
        EXPECT_EQ(Of(SVA_TEXT).size(), c.texts);
        if (c.unit[0]) {
            EXPECT_EQ(Text(c.unit)->y0, 100 - 15);
        }
        std::vector<SVA_Item*> lines = Of(SVA_LINE);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0]->y0, 91);
        EXPECT_EQ(lines[0]->x1, 300);   // the fixed end, right of 20 + 8 + 68
    }
}

TEST_F(ColumnHeaders, HeaderRowOfNoColumnDrawsNothingAndLegendStepsPerTitle)
{
    Open_Area();
    Draw_Column_Headers(10, 50, 0, nullptr);
    EXPECT_TRUE(Items().empty());
    Column_Header* array = nullptr;
    Init_Column_Headers(&set, 3, &array);
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array[2].x, 136);   // 68 per column
    EXPECT_STREQ(array[0].title, "Welcher Faktor ?");
    Copy_Bounded(array[1].title, "", sizeof array[1].title);   // no legend line
    Put_Column_Legend(10, 40, 3, array);
    std::vector<SVA_Item*> texts = Of(SVA_TEXT);
    ASSERT_EQ(texts.size(), 4u);   // symbol and title of columns 0 and 2
    EXPECT_EQ(texts[0]->y0, 40);
    EXPECT_EQ(texts[2]->y0, 58);
    EXPECT_EQ(texts[1]->x0, 10 + 50);   // "???" is narrower than the least column
    Counted_Free((void**)&array);
}

// The hint panel over four switches (1 shown, 0 switched off).
class HintPanel : public ColumnHeaders {
protected:
    SVA_Item* Button()
    {
        std::vector<SVA_Item*> b = Of(SVA_BITMAP_BUTTON);
        return b.size() == 1 ? b[0] : nullptr;
    }
};

TEST_F(HintPanel, CountsAndWordingFollowTheSwitchedOffHints)
{
    Open_Area();
    const struct { int switches[4]; const char* ending; const char* count; const char* tooltip; int enabled; } cases[] = {
        {{1, 1, 1, 1}, "ist", "keiner", "0 Hinweis wieder aktivieren", 0},
        {{1, 0, 1, 1}, "ist", "einer", "1 Hinweis wieder aktivieren", 1},
        {{0, 1, 0, 1}, "sind", "zwei", "2 Hinweise wieder aktivieren", 1},
    };
    for (const auto& c : cases) {
        Clear_Scrollable_View_Area(area);
        int s[4];
        memcpy(s, c.switches, sizeof s);
        Put_Hint_Reactivation_Panel(area, s, 380);
        std::string first = std::string("Von insgesamt vier m\x94glichen Programmhinweisen ") + c.ending;
        EXPECT_NE(Text(first), nullptr) << c.count;
        SVA_Item* count = Text(c.count);
        ASSERT_NE(count, nullptr) << c.count;
        EXPECT_EQ(count->y0, 75);
        ASSERT_NE(Button(), nullptr);
        EXPECT_STREQ(Button()->text2, c.tooltip);
        EXPECT_EQ(*Button()->enabled, c.enabled) << c.count;
        EXPECT_EQ(Button()->x0, 84);   // (380 - 212) / 2
        EXPECT_NE(Text("f\x81hren."), nullptr);
    }
}

// The button asks; the next build switches every hint on.
TEST_F(HintPanel, NextBuildAfterTheButtonSwitchesAllHintsOn)
{
    Open_Area();
    int s[4] = {0, 1, 0, 0};
    Put_Hint_Reactivation_Panel(area, s, 380);
    EXPECT_EQ(s[0] + s[1] + s[2] + s[3], 1);
    ASSERT_EQ(Button()->value, Hint_Reactivation_Request());
    *Button()->value = 1;   // what a click stores
    Clear_Scrollable_View_Area(area);
    Put_Hint_Reactivation_Panel(area, s, 380);
    for (int v : s) EXPECT_EQ(v, 1);
    EXPECT_EQ(*Hint_Reactivation_Request(), 0);
    EXPECT_NE(Text("keiner"), nullptr);
}

// The shipped picture of the button is the one drawn by hint_button_tiles.h.
TEST(HintButtonBitmap, ShippedFileIsTheDrawnPicture)
{
    std::string drawn = Bmp24(hint_button_tiles::WIDTH, hint_button_tiles::HEIGHT, hint_button_tiles::Pixels());
    std::string path = Shipped_Data() + "/but_hinweise_reaktivieren.bmp";
    const char* update = getenv("KX_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary) << drawn;
        return;
    }
    EXPECT_TRUE(Read_All(path) == drawn) << path;
}

// The panel as a kit dialog page on a 640 x 480 screen: the dialog of
// 400 x 270 is centred, 416 x 346 from (112, 67), its area from (120, 108).
const char* const HINTS[4] = {"Schlankheit", "Querkraft", "Torsion", "Beulen"};
int s_builds = 0;
void Build_Hint_Page(int area, int)
{
    s_builds++;
    Put_Named_Hint_Reactivation_Panel(area, HINTS, 400);
}

class HintDialog : public HintPanel {
protected:
    Kit_Dialog dialog;
    Kit_Page page;
    void Open_Large(const std::string& script)
    {
        setenv("QUB_SCREEN", "640x480", 1);
        Write("settings.txt", "");
        Start(script);
        Init_Prop_Sheets();
        pxFgc(WHITE_CI);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        ASSERT_EQ(Define_Prop_Sheet(0, 0, 639, 479, 0, 0, "", 40, 1), 1);
        setenv("DATA", Shipped_Data().c_str(), 1);
        Init_Kit_Dialog(&dialog);
        snprintf(dialog.title, sizeof dialog.title, "Programmhinweise");
        dialog.content_width = 400;
        dialog.content_height = 270;
        dialog.help_key[0] = 0;
        Init_Kit_Pages(1, &page);
        page.build = Build_Hint_Page;
        s_builds = 0;
    }
    void TearDown() override
    {
        unsetenv("DATA");
        HintPanel::TearDown();
    }
};

// Two hints switched off; a click on the button switches them on, and a new
// process (the next run of the program) finds them on in the settings file.
TEST_F(HintDialog, ButtonSwitchesTheNamedHintsOnAcrossARestart)
{
    Open_Large("move 5 5\nscreenshot hint_panel.png\nclick 320 248\nmove 5 5\nkey Esc\n");
    ASSERT_TRUE(Set_Hint_Switched_Off("Querkraft", 1));
    ASSERT_TRUE(Set_Hint_Switched_Off("Beulen", 1));
    Run_Kit_Dialog(&dialog, &page);
    EXPECT_GE(s_builds, 2);
    fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int off = 0;
        for (const char* name : HINTS) off += Hint_Switched_Off(name) != 0;
        _exit(off);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);   // no hint is switched off any more
}

TEST_F(HintDialog, PictureOfThePanel)
{
    Open_Large("move 5 5\nscreenshot hint_panel.png\nkey Esc\n");
    ASSERT_TRUE(Set_Hint_Switched_Off("Torsion", 1));
    Run_Kit_Dialog(&dialog, &page);
    Expect_Shot_Is_Reference(dir + "/hint_panel.png", "hint_panel.png");
}

}  // namespace
