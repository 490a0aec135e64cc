// The error table of the frame: the table block written by Open_Error_Table
// and Add_Error_Line, read back and shown in the full-screen table sheet
// "Fehlermeldungen" with the viewer's table colours set once per graphics mode.
#include "app/apptext.h"

#include "lib/comppath.h"
#include "tests/platform/gfx_fixture.h"

#include <string>

namespace {

class ErrorTable : public GfxTest {
protected:
    void Screen(const std::string& script)
    {
        setenv("QUB_SCREEN", "640x480", 1);
        Write("settings.txt", "");
        Start(script);
        Init_Prop_Sheets();
        Set_Component_Path((dir + "/POS").c_str());
    }
    void TearDown() override
    {
        Exit_Prop_Sheets();
        GfxTest::TearDown();
    }
    static std::string Contents(FILE* f)
    {
        rewind(f);
        std::string s;
        int c;
        while ((c = fgetc(f)) != EOF) s += (char)c;
        return s;
    }
};

const char* const LINES[] = {"Profil nicht gefunden", "Lastkollektiv 3: Schnittgröße fehlt", "Datenfehler"};

TEST_F(ErrorTable, LinesAreShownInTheSheetOnLightGrey)
{
    Screen("screenshot error_table.png\nkey Enter\n");
    FILE* table = Open_Error_Table("_ERR.VAV");
    ASSERT_NE(table, nullptr);
    for (int k = 0; k < 3; k++) EXPECT_EQ(Add_Error_Line(table, 100 + k, LINES[k]), 100 + k);
    Show_Error_Table(table);
    // The block of a one-column table without captions, ended for the reader
    // (print-list format, table blocks).
    EXPECT_EQ(Contents(table), std::string("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n") + " " + LINES[0] + "\n " + LINES[1] +
                                   "\n " + LINES[2] + "\n#END_OF_TEXT\n");
    fclose(table);
    EXPECT_EQ(Prop_Sheet_Count(), 0);

    Png shot;
    ASSERT_TRUE(Read_Png(dir + "/error_table.png", shot));
    // The sheet (5, 5)-(628, 468); its rows from (13, 37), 16 pixels each, on
    // RGB 240, 240, 240, the text black.
    auto at = [&](int x, int y) { return shot.pixels[(size_t)y * 640 + x]; };
    for (int k = 0; k < 3; k++) {
        EXPECT_EQ(at(600, 37 + 16 * k + 3), 0xF0F0F0u) << k;
        int ink = 0;
        for (int x = 13; x < 300; x++)
            for (int y = 37 + 16 * k; y < 37 + 16 * k + 15; y++) ink += at(x, y) == 0;
        EXPECT_GT(ink, 20) << k;
    }
    EXPECT_EQ(at(600, 37 + 16 * 3 + 3), 0xF0F0F0u);   // no row: the rows' colour fills the rest
    EXPECT_EQ(at(2, 2), 0xFFFFFFu);                   // outside the sheet the screen stays
}

TEST_F(ErrorTable, ColoursAreSetOncePerGraphicsMode)
{
    EXPECT_EQ(Init_Oli_Table_Colours(), 0);   // no graphics mode
    Screen("");
    EXPECT_EQ(Init_Oli_Table_Colours(), 1);
    int colours[OLI_TABLE_COLOURS];
    ASSERT_EQ(getOLITableColours(colours), 1);
    EXPECT_TRUE(QUBColor_Holds(colours[OLI_TABLE_ROW_ODD], 240, 240, 240));
    EXPECT_TRUE(QUBColor_Holds(colours[OLI_TABLE_ROW_EVEN], 240, 240, 240));
    EXPECT_EQ(colours[OLI_TABLE_HEAD], BUTTON_CI);
    EXPECT_TRUE(QUBColor_Holds(colours[OLI_TABLE_TEXT], 0, 0, 0));
    // A caller's change stays: the colours are not set twice in one mode.
    colours[OLI_TABLE_TEXT] = Nearest_RGB_Color(0, 0, 128);
    setOLITableColours(colours);
    EXPECT_EQ(Init_Oli_Table_Colours(), 1);
    int again[OLI_TABLE_COLOURS];
    getOLITableColours(again);
    EXPECT_TRUE(QUBColor_Holds(again[OLI_TABLE_TEXT], 0, 0, 128));
}

TEST_F(ErrorTable, NullTableDoesNothing)
{
    Screen("");
    Show_Error_Table(nullptr);
    EXPECT_EQ(Prop_Sheet_Count(), 0);
}

struct Read_Case {
    const char* name;
    std::string block;
    int captions, heads, rows;
    const char* first_row;   // null: no table
};

// Table blocks as the print-list writer writes them: caption counts, caption
// lines, the layout line, head rows and rows up to #END_OF_TEXT.
const Read_Case READ_CASES[] = {
    {"error table", "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n eins\n zwei\n#END_OF_TEXT\n", 0, 0, 2, "eins"},
    {"caption and title row", "#SHOWTABLE\n 1 0 0\n Tabelle\n 1 0 -1 -1\n Nr | Wert\n 1 | 2\n#END_OF_TEXT\n", 1, 1,
     1, "1 | 2"},
    {"table after text", "#NEWPAGE\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n x\n#END_OF_TEXT\n", 0, 0, 1, "x"},
    {"no table", "#NEWPAGE\n", 0, 0, 0, nullptr},
};

TEST(OliTable, ReaderTakesTheFirstTableBlock)
{
    for (const Read_Case& c : READ_CASES) {
        FILE* f = tmpfile();
        fputs(c.block.c_str(), f);
        rewind(f);
        OLI_Table* table = readOLITableFromFILE(f);
        fclose(f);
        if (!c.first_row) {
            EXPECT_EQ(table, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(table, nullptr) << c.name;
        EXPECT_EQ((int)table->captions.size(), c.captions) << c.name;
        EXPECT_EQ((int)table->head_rows.size(), c.heads) << c.name;
        ASSERT_EQ((int)table->rows.size(), c.rows) << c.name;
        EXPECT_EQ(table->rows[0], c.first_row) << c.name;
        deleteOLITable(table);
    }
    EXPECT_EQ(readOLITableFromFILE(nullptr), nullptr);
}

}   // namespace
