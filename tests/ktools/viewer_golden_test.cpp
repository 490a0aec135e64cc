// The print lists of the viewer's golden tests (tests/viewer/data) are written
// by the print-list writer: this suite writes them again and compares byte for
// byte, so the viewer's goldens follow the writer. With KX_UPDATE_GOLDEN=1 set
// it writes the files instead (after a deliberate change of the writer).
#include "ktools/koliplan.h"
#include "ktools/koliplot.h"
#include "ktools/koliplot_arc.h"
#include "ktools/koliplot_colour.h"
#include "ktools/koliplot_fill.h"
#include "ktools/koliplot_line.h"
#include "ktools/koliplot_text.h"
#include "ktools/koliwrt.h"
#include "ktools/koliwrt_combi.h"
#include "ktools/koliwrt_head.h"
#include "ktools/koliwrt_line.h"
#include "ktools/koliwrt_notes.h"
#include "ktools/koliwrt_pos.h"
#include "ktools/koliwrt_symbol.h"
#include "ktools/koliwrt_table.h"
#include "ktools/koliwrt_tabrow.h"
#include "ktools/ktools_util.h"
#include "ktools/ravo.h"
#include "lib/counted_alloc.h"
#include "platform/qeltgrft.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "support/kx_test_support.h"
#include "tests/ktools/ktools_fixture.h"

namespace {

using kxtest::Contents;

std::string Golden_Dir()
{
    // KX_TEST_DATA is tests/ktools/data (which need not exist): its
    // grandparent is tests/.
    std::string dir = getenv("KX_TEST_DATA") ? getenv("KX_TEST_DATA") : "tests/ktools/data";
    for (int up = 0; up < 2; up++) dir = dir.substr(0, dir.find_last_of('/') == std::string::npos ? 0 : dir.find_last_of('/'));
    return (dir.empty() ? std::string(".") : dir) + "/viewer/data";
}

void Check_Or_Update(const std::string& name, const std::string& written)
{
    std::string path = Golden_Dir() + "/" + name;
    const char* update = getenv("KX_UPDATE_GOLDEN");
    if (update && strcmp(update, "1") == 0) {
        ASSERT_TRUE(kxtest::Write_File(path, written)) << path;
        return;
    }
    EXPECT_EQ(kxtest::Read_All(path, "<missing>"), written) << path << " no longer matches the writer";
}

// Headings with bookmarks, running text that wraps, lines with print-font
// symbols, a failed check with its mark, a table of the table writer, tab
// rows, a notes box, the load-combination table and the literature list.
void Write_Text_Part(FILE* f)
{
    Oli_Init_Headings(0, 0, 0);
    Oli_Set_Bookmark_Depth(6);
    Oli_Set_Bookmark_Tree_Depth(1);
    Oli_Heading_Bookmarked(f, 1, "Eingabe");
    Oli_Text_Line(f, "Querschnitt HEA 200: A = 53.8 cm\xFD, W╬\\el,y╬r = 389 cm\xFA");
    Para_Printf(f, "Die Nachweise werden nach EN 1993-1-1 geführt. Der Text dieses Absatzes ist "
                   "länger als eine Zeile, damit der Betrachter ihn an den Leerzeichen umbricht "
                   "und auf der nächsten Zeile weiterschreibt.\n");
    Para_EndText(f);
    Oli_Heading_Bookmarked(f, 2, "Nachweise");
    Oli_Check_Line(f, "\xCC╬\\x,Ed╬r / f╬\\y╬r =", 0.85, "<=", 1.0, 2, "", "", "");
    Oli_Check_Line(f, "N╬\\Ed╬r / N╬\\pl,Rd╬r =", 1.12, "<=", 1.0, 2, "", "", "nicht erfüllt");
    Oli_Text_Line(f, "\xC0╬\\M0╬r = 1.00 \xF3 \xB2 \xEC");

    Oli_Heading_Bookmarked(f, 2, "Schnittgrößen");
    static const double n[4] = {10.0, 12.5, -3.25, 7.0};
    static const double m[4] = {1.25, -0.5, 2.75, 0.0};
    Oli_Table_Column* cols = nullptr;
    Oli_Alloc_Table_Columns(3, &cols);
    strcpy(cols[0].title, "Nr");
    strcpy(cols[0].type, "ZZ");
    cols[0].width = 3;
    cols[0].decimals = 1;
    strcpy(cols[1].title, "N");
    strcpy(cols[1].type, "kN");
    cols[1].width = 8;
    cols[1].decimals = 2;
    cols[1].data = n;
    cols[1].sum = 1;
    cols[1].separator = 1;
    strcpy(cols[2].title, "M╬\\y╬r");
    strcpy(cols[2].type, "kNm");
    cols[2].width = 8;
    cols[2].decimals = 2;
    cols[2].data = m;
    cols[2].bold_marks = OLI_MARK_LARGEST_ABS;
    Oli_Table_Options options;
    Oli_Init_Table_Options(&options, 4);
    static const int rules[4] = {0, 1, 0, 0};
    options.rule_rows = rules;
    Oli_Table(f, 4, 3, cols, &options);
    Oli_Free_Table_Options(&options);
    Counted_Free((void**)&cols);

    Oli_Set_Tab_Columns_3(0.0, 4.0, 8.0);
    Oli_Tab_Row_3(f, "Stahlsorte", ":", "S235");
    Oli_Tab_Row_3(f, "Streckgrenze", ":", "f╬\\y╬r = 23.5 kN/cm\xFD");
    Oli_Tab_Row_Compare_Marked(f, "Schlankheit", ":", "%.2f", 1.25, '>', "%.2f", 1.0, 0, "nicht erfüllt");
    Oli_End_Tab_Rows(f);

    Oli_Notes_Reset(1);
    Oli_Notes_Add(1, "Die Querschnittsklasse wurde nach Tabelle 5.2 bestimmt.");
    Oli_Notes_Add(1, "Schub und Torsion sind gering.");
    Oli_Notes_Write_Boxed(f, 1, 0, 17.0);

    Oli_Combination_Table table = {};
    Oli_Init_Combination_Table(2, 2, &table);
    table.entries[0].factors_a[0] = 1.35;
    table.entries[0].factors_a[1] = 1.5;
    table.entries[0].factors_b[0] = 1.0;
    table.entries[0].factors_b[1] = 1.0;
    table.entries[1].factors_a[0] = 1.0;
    table.entries[1].factors_a[1] = 1.0;
    table.entries[1].factors_b[0] = 1.0;
    table.entries[1].factors_b[1] = 0.7;
    Oli_Write_Combination_Table(f, &table);
    Oli_Free_Combination_Table(&table);

    Oli_Clear_Literature();
    Oli_Literature_Number("EN 1993-1-1: Bemessung und Konstruktion von Stahlbauten");
    Oli_Literature_Number("EN 1993-1-5: Plattenförmige Bauteile");
    Oli_Write_Literature(f);
}

// A section picture: a block whose y axis runs downward, colour mode, an I
// section as filled polygon, its outline, a hole, a circle and an arc, texts
// in every alignment, a dimension line and the axis cross; the plan file of
// the same picture goes to plan.
void Write_Picture(FILE* f, FILE* plan)
{
    Oli_Heading_Bookmarked(f, 1, "Querschnitt");
    Grafic_Caption caption = {};
    strcpy(caption.line[0], "HEA 200 - Maßstab 1:5");
    strcpy(caption.line[3], "Bild 1: Querschnitt");
    Grafic_Open_Block(f, -2, 12, 14, -2, 1.0, 1.0, 0.0, &caption);
    Plan_Open(plan, -2, 12, 14, -2, 1.0, 0.0, "Pos. %d: %s", 1, "Stütze");
    Grafic_Set_Colour_Mode(1);
    Grafic_Set_Fill_Mode(1);
    Grafic_Set_Colour_RGB(0, 0, 160);
    const double x[12] = {0, 10, 10, 5.4, 5.4, 10, 10, 0, 0, 4.6, 4.6, 0};
    const double y[12] = {0, 0, 1, 1, 9, 9, 10, 10, 9, 9, 1, 1};
    Grafic_Set_Filling(45);
    Grafic_Filled_Polygon(12, x, y);
    Grafic_Set_Colour_RGB(0, 0, 0);
    Grafic_Polygon_Outline(12, x, y);
    Grafic_Set_Filling(64);
    Grafic_Filled_Circle(5, 5, 0.4);
    Grafic_Arc(5, 5, 3, 0, 90);
    Grafic_Set_Filling(0);
    Grafic_Filled_Rectangle(7, 3, 9, 4);
    Grafic_Text(7, 3, "oben links");
    Grafic_Text_Centred(5, 11, "Steg");
    Grafic_Text_Right(12, 5, "rechts");
    Grafic_Text_Vertical(-1, 5, "hoch");
    Grafic_Printf(1, 11.5, 0, 1, "\xC0╬\\M0╬r = %.2f", 1.0);
    Grafic_Dimension_Line(0, -0.5, 10, -0.5, 0.15, 0);
    Grafic_Axis_Cross(5, 5, "y", "z", 2.0, 0.0);
    Stream_Printf(f, " -1\n");
    Plan_Close();
    Oli_Close_Bookmark_Branches(f);
}

TEST(ViewerGolden, ReportWrittenByTheWriter)
{
    ktools_test::Zero_Margins();
    Para_Reset();
    Oli_Set_Table_Row_Threshold(100);
    FILE* f = tmpfile();
    ASSERT_NE(f, nullptr);
    char* plan_text = nullptr;
    size_t plan_size = 0;
    FILE* plan = open_memstream(&plan_text, &plan_size);
    ASSERT_NE(plan, nullptr);
    Write_Text_Part(f);
    Write_Picture(f, plan);
    Check_Or_Update("report.VAV", Contents(f));
    Check_Or_Update("section.SPF", std::string(plan_text, plan_size));
    fclose(f);
    free(plan_text);
    Grafic_Set_Colour_Mode(0);
}

TEST(ViewerGolden, FillPatternSheet)
{
    FILE* f = tmpfile();
    ASSERT_NE(f, nullptr);
    Grafic_Set_Fill_Mode(1);
    Grafic_Fill_Pattern_Sheet(f);
    Check_Or_Update("fillings.VAV", Contents(f));
    fclose(f);
}

// Numbered headings in the graphic form of print lists of version 334: four
// levels with bookmarks, indented and not, and running text under them.
TEST(ViewerGolden, HeadingsInGraficForm)
{
    ktools_test::Zero_Margins();
    Para_Reset();
    FILE* f = tmpfile();
    ASSERT_NE(f, nullptr);
    Oli_Set_Version_Value(334);
    Oli_Init_Headings(0, 0, 0);
    Oli_Set_Bookmark_Depth(6);
    Oli_Set_Bookmark_Tree_Depth(1);
    Oli_Heading_Bookmarked(f, 1, "Eingabe");
    Oli_Text_Line(f, "Querschnitt HEA 200");
    Oli_Heading_Bookmarked(f, 2, "Nachweise");
    Oli_Text_Line(f, "Tragfähigkeit");
    Oli_Heading_Bookmarked(f, 4, "Biegeknicken");
    Oli_Init_Headings(0, 1, OLI_HEADING_INDENT_OFF);
    Oli_Heading_Bookmarked(f, 1, "Ergebnisse");
    Oli_Text_Line(f, "alle Nachweise erfüllt");
    Oli_Close_Bookmark_Branches(f);
    Oli_Set_Version_Value(338);
    Check_Or_Update("headings_grafic.VAV", Contents(f));
    fclose(f);
}

}  // namespace
