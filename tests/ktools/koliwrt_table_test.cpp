// General print-list tables: a full table byte for byte (three head rows,
// separators, emphasised extremes, sum row, footnotes, rows that matter), the
// head widths and groups, the row selections and orders, the sum with
// sentinels, the cells of every column type and the transposed table.
#include "ktools/koliwrt_table.h"

#include "ktools/koliwrt_cell.h"
#include "ktools/koliwrt_pos.h"
#include "lib/counted_alloc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/kx_test_support.h"
#include "tests/ktools/ktools_fixture.h"

namespace {

using kxtest::Lines;

// Drives the table writer through OliTabelle and Oli_Table and compares the written layout text,
// either whole or only its data rows. A test allocates columns with Columns, fills them with
// Number or by hand, lets a call write to the fixture's stream and reads the result back through
// Written or Rows. Margins, footnotes and the row threshold are kept outside the table, so SetUp
// resets them, while a loop over several tables has to empty the stream itself. Further tests call
// the cell formatter, the footnote registry, the extreme search and the width functions directly.
const std::string SMALL = "\n#SHOWPARA\n0x0\n3\n-1\n ";
// Together with SMALL this encloses each text line after the table: footnotes and closing lines
// are paragraphs of their own, not table rows.
const std::string END = "#END_OF_TEXT\n0x0\n-1\n";

class TableTest : public kxtest::StreamTest {
protected:
    Oli_Table_Column* cols = nullptr;

    void SetUp() override
    {
        kxtest::StreamTest::SetUp();
        ktools_test::Zero_Margins();
        Oli_Clear_Footnotes();
        // At a threshold of 100 these short tables get no flags record of their own accord;
        // FlagsAroundTheTable lowers it to 2 to provoke one.
        Oli_Set_Table_Row_Threshold(100);
    }
    void TearDown() override
    {
        Counted_Free((void**)&cols);
        Oli_Clear_Footnotes();
        kxtest::StreamTest::TearDown();
    }
    void Columns(int n) { Oli_Alloc_Table_Columns(n, &cols); }
    // The unit goes into the type field, which also selects the cell format: a text that is no
    // reserved type, such as "kN" or an empty one, makes a number column. Only the pointer to the
    // data is stored, so the array must live until the table is written.
    void Number(int i, const char* title, const char* unit, int width, int decimals, const double* data)
    {
        strcpy(cols[i].title, title);
        strcpy(cols[i].type, unit);
        cols[i].width = width;
        cols[i].decimals = decimals;
        cols[i].data = data;
    }
    // The data rows of a table written with flag 0x4 (no shifts): the lines
    // between the unit row and "#END_OF_TEXT".
    std::vector<std::string> Rows(int head_lines)
    {
        std::vector<std::string> lines = Lines(Written());
        std::vector<std::string> rows;
        // head_lines counts everything before the first data row: 5 for one column, 6 for two
        // because a line of column positions is added, 4 for one column without the unit row. The
        // size check ends the loop if the end mark is absent.
        for (size_t i = (size_t)head_lines; i < lines.size() && lines[i] != "#END_OF_TEXT"; i++)
            rows.push_back(lines[i]);
        return rows;
    }
};

// Several columns read the same records: each data pointer addresses its field in the first
// record, and the stride leads to the same field of the next one.
struct Record {
    double n;
    double m;
    char   text[16];
};

// Seven rows through record strides; rows that matter leave out row 4 (no
// extreme, no turn, no change of sign; the sign change between the last two
// rows marks both). N: bold its largest absolute value (the undetermined value
// takes no part), M: underline its smallest and largest absolute values; the
// smallest value of all is bold through the selector -999; a rule under row
// 3, a footnote on row 3's text, a caption and a line after the table.
TEST_F(TableTest, FullTableByteForByte)
{
    // The row left out has index 4, printed number 5; the others keep their source numbers, so 6
    // follows 4. Of equal extremes the first is marked: -1.00 is bold in number 4 only, and 0.50
    // is underlined in number 2 but -0.50 in number 3 is not.
    const Record rows[7] = {{10, 1.25, "Auflager"}, {12, 0.5, ""}, {14, -0.5, "Feldmitte"},
                            {13, -1.0, ""},         {12, -1.0, ""}, {12, -1.0, ""},
                            {OLI_VALUE_NOT_DETERMINED, 0.75, "Kragarm"}};
    const int footnotes[7] = {0, 0, 7, 0, 0, 0, 0};
    const int rules[7] = {0, 0, 1, 0, 0, 0, 0};
    // The registry returns the places 1 and 2, while cells refer to the ids 7 and 8. No cell uses
    // id 8, so its text is not written, yet the reserved height counts both entries: 2 times 0.286
    // is 0.572.
    ASSERT_EQ(Oli_Add_Footnote(7, "1)", "Wert geschätzt"), 1);
    ASSERT_EQ(Oli_Add_Footnote(8, "2)", "nicht verwendet"), 2);
    Columns(4);
    Number(1, "N", "kN", 6, 2, &rows[0].n);
    strcpy(cols[1].heading, "Schnittgrößen");
    cols[1].stride = sizeof(Record);
    cols[1].bold_marks = OLI_MARK_LARGEST_ABS;
    cols[1].sum = 1;
    Number(2, "M╬\\y╬r", "kNm", 6, 2, &rows[0].m);
    // "=" continues the heading of the column to the left. The boundary inside the group repeats
    // the position before it: 5 after the number column, 5 again instead of 12, then 5 + 7 + 7 =
    // 19.
    strcpy(cols[2].heading, "=");
    cols[2].stride = sizeof(Record);
    cols[2].underline_marks = OLI_MARK_BOTH_ABS;
    cols[2].sum = 1;
    // The leading minus sets the title to the left and is not printed itself.
    strcpy(cols[3].title, "-Bemerkung");
    strcpy(cols[3].type, "TXT");
    cols[3].width = 10;
    // For this text column the value sets the cell size: 12 plus a leading blank gives the 13
    // positions of blank below, not the 11 that a width of 10 would give.
    cols[3].decimals = 12;
    cols[3].data = rows[0].text;
    cols[3].stride = sizeof(Record);
    cols[3].footnote_ids = footnotes;
    const int counts[3] = {1, 0, 0};
    const char* const captions[] = {"Schnittgrößen der Stellen"};
    const char* const after[] = {"Werte charakteristisch"};
    // The sum row covers all seven rows, printed or not: 1.25 + 0.5 - 0.5 - 1 - 1 - 1 + 0.75 =
    // -1.00; over the printed rows alone it would be 0.00. The undetermined value in N makes that
    // whole sum undetermined.
    OliTabelle(stream, 4, 7, cols, nullptr, rules, -999, OLI_TABLE_ROWS_THAT_MATTER | OLI_TABLE_LAYOUT_EXTENSION,
               counts, captions, 1, after);
    const std::string blank(13, ' ');
    EXPECT_EQ(Written(),
              "@OLI YPOS 1 0.1\n#SHOWTABLE\n 1 0 0\n Schnittgrößen der Stellen\n"
              " 2 1 -1 -1 3 0 0 0 0 0 0 0 2\n 5.000000 5.000000 19.000000\n"
              " ╬r     ╬rSchnittgrößen ╬r             \n"
              " ╬r Nr  ╬r    N  ╬r   M╬\\y╬r  ╬r Bemerkung   \n"
              " ╬r     ╬r   kN  ╬r  kNm  ╬r             \n"
              "    1  10.00 ╬u  1.25╬r  Auflager   \n"
              "    2  12.00 ╬u  0.50╬r" + blank + "\n"
              "    3 ╬b 14.00╬r  -0.50  Feldmitte╬/1)╬r ╬{╬L 0 -1 -1 1.000000 1.000000 }\n"
              "    4  13.00 ╬b -1.00╬r" + blank + "\n"
              "    6  12.00  -1.00" + blank + "\n"
              "    7  n.e.    0.75  Kragarm    \n"
              "    \xB2  n.e.   -1.00" + blank + " ╬{╬L 0 -1 -1 0.000000 0.000000 }\n"
              "#END_OF_TEXT\n@OLI YPOS 1 -0.4\n"
              "@OLI RESERVE 0.572\n@OLI YPOS 1 -0.114\n" + SMALL + "╬/1)╬r Wert geschätzt\n" + END +
              "@OLI YPOS 1 0.228\n@OLI MARGINS 1 0 0\n"
              "@OLI RESERVE 0.286\n@OLI YPOS 1 -0.19\n" + SMALL + "Werte charakteristisch\n" + END +
              "@OLI YPOS 1 0.19\n");
}

// Texts inside records, each filling its field without terminator, the last
// one at the very end of the records: a text is read no further than the
// column keeps.
TEST_F(TableTest, FullTextFieldsInsideRecords)
{
    struct Row {
        double v;
        char   text[8];
    };
    std::vector<Row> rows(2);
    rows[0].v = 1;
    rows[1].v = 2;
    memcpy(rows[0].text, "abcdefgh", 8);
    memcpy(rows[1].text, "ijklmnop", 8);
    Columns(1);
    strcpy(cols[0].title, "-T");
    strcpy(cols[0].type, "TXT");
    // A width of 8 gives a cell of 9 positions, two of them leading blanks, so 7 of the 8 letters
    // remain.
    cols[0].width = 8;
    cols[0].data = rows[0].text;
    cols[0].stride = sizeof(Row);
    OliTabelle(stream, 1, 2, cols, nullptr, nullptr, 0, OLI_TABLE_NO_SHIFT | OLI_TABLE_NO_UNITS, nullptr,
               nullptr, 0, nullptr);
    EXPECT_EQ(Rows(4), (std::vector<std::string>{"  abcdefg", "  ijklmno"}));
}

TEST_F(TableTest, OneNumberColumnOfDefaults)
{
    // Column 0 keeps its default title, width and zero decimals. Since it has data, 1.5, -2 and
    // 0.25 are printed as 2, -2 and 0; without data, as in the full table, it shows running row
    // numbers.
    const double v[3] = {1.5, -2.0, 0.25};
    Columns(1);
    strcpy(cols[0].type, "kN");
    cols[0].data = v;
    OliTabelle(stream, 1, 3, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    EXPECT_EQ(Written(), "@OLI YPOS 1 0.1\n#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 0\n ╬r Nr  \n ╬r kN  \n"
                         "    2\n   -2\n    0\n#END_OF_TEXT\n@OLI YPOS 1 -0.4\n");
}

TEST_F(TableTest, TitlesWidenTheirColumns)
{
    Columns(2);
    for (int i = 0; i < 2; i++) {
        strcpy(cols[i].title, "Achtzehn");
        strcpy(cols[i].type, "TXT");
    }
    OliTabelle(stream, 2, 1, cols, nullptr, nullptr, 0, OLI_TABLE_NO_SHIFT | OLI_TABLE_NO_UNITS, nullptr,
               nullptr, 0, nullptr);
    // Widths 8 and 9: cells of 9 and 10 positions.
    EXPECT_EQ(Lines(Written())[4], " ╬rAchtzehn ╬r Achtzehn ");
    // The position is the size of the first cell, 8 letters plus a blank. The last column has no
    // position.
    EXPECT_EQ(Lines(Written())[3], " 9.000000");
    Counted_Free((void**)&cols);
    Columns(2);
    strcpy(cols[0].title, "Achtzehn");
    strcpy(cols[1].title, "Achtzehn");
    kxtest::Contents(stream);
    // Cutting the file does not move the stream position. Without the rewind the next table would
    // start at the old offset, behind a gap of zero bytes.
    ASSERT_EQ(ftruncate(fileno(stream), 0), 0);
    rewind(stream);
    OliTabelle(stream, 2, 1, cols, nullptr, nullptr, 0, OLI_TABLE_NO_SHIFT | OLI_TABLE_NO_HEAD_WIDTHS,
               nullptr, nullptr, 0, nullptr);
    // With this flag the titles no longer widen the columns, so the default width of 4 plus a
    // blank gives 5.
    EXPECT_EQ(Lines(Written())[3], " 5.000000");
}

// A heading with one continuation column: one heading over both. Three
// columns with the heading on the second: a blank span over the first.
TEST_F(TableTest, GroupHeadingCentredOverItsColumns)
{
    // The fifth layout number counts the positions, one fewer than the columns. The boundary
    // inside the group takes the group's start: 0 for two columns, 5 for three.
    struct {
        int         columns;
        std::string layout, positions, groups;
    } cases[] = {
        {2, " 2 1 -1 -1 1", " 0.000000", " ╬r  Gruppe  "},
        {3, " 2 1 -1 -1 2", " 5.000000 5.000000", " ╬r     ╬r  Gruppe  "},
    };
    for (const auto& c : cases) {
        Columns(c.columns);
        strcpy(cols[c.columns - 2].heading, "Gruppe");
        strcpy(cols[c.columns - 1].heading, "=");
        kxtest::Contents(stream);
        ASSERT_EQ(ftruncate(fileno(stream), 0), 0);
        rewind(stream);
        OliTabelle(stream, c.columns, 1, cols, nullptr, nullptr, 0, OLI_TABLE_NO_SHIFT, nullptr, nullptr, 0,
                   nullptr);
        std::vector<std::string> lines = Lines(Written());
        EXPECT_EQ(lines[2], c.layout);
        EXPECT_EQ(lines[3], c.positions);
        EXPECT_EQ(lines[4], c.groups);
    }
}

TEST_F(TableTest, RowsThatMatterAndExtremeRows)
{
    // Rows that matter are here the two ends, the peak 2 and the low 0 before the 3; the two 1 on
    // the slopes drop out. The extreme rows are one smallest and one largest, so only one of the
    // two zeros is printed.
    const double v[6] = {0, 1, 2, 1, 0, 3};
    struct {
        unsigned                  flags;
        std::vector<std::string>  rows;
    } cases[] = {
        {OLI_TABLE_ROWS_THAT_MATTER, {"    0", "    2", "    0", "    3"}},
        {OLI_TABLE_EXTREME_ROWS, {"    0", "    3"}},
        {OLI_TABLE_REVERSE, {"    3", "    0", "    1", "    2", "    1", "    0"}},
    };
    for (const auto& c : cases) {
        Columns(1);
        Number(0, "v", "", 4, 0, v);
        kxtest::Contents(stream);
        ASSERT_EQ(ftruncate(fileno(stream), 0), 0);
        rewind(stream);
        OliTabelle(stream, 1, 6, cols, nullptr, nullptr, 0, c.flags | OLI_TABLE_NO_SHIFT, nullptr, nullptr, 0,
                   nullptr);
        EXPECT_EQ(Rows(5), c.rows) << c.flags;
    }
}

// A jump: the reference column stands still while the value changes.
TEST_F(TableTest, JumpAtAStandingReference)
{
    // Between index 2 and 3, x stays at 2 while V falls from 5 to 1, so both sides of the jump are
    // printed. Index 1 changes nothing in V and is left out.
    const double x[5] = {0, 1, 2, 2, 3}, q[5] = {5, 5, 5, 1, 1};
    Columns(2);
    Number(0, "x", "m", 4, 1, x);
    Number(1, "V", "kN", 4, 1, q);
    Oli_Table_Options o;
    // Init comes before the fields are set and provides print_rows for the given number of rows;
    // Oli_Free_Table_Options is its counterpart once the table is written.
    Oli_Init_Table_Options(&o, 5);
    o.flags = OLI_TABLE_ROWS_THAT_MATTER | OLI_TABLE_NO_SHIFT;
    o.reference_column = 0;
    // Takes the first row out by hand, whatever the row selection says about it.
    o.print_rows[0] = 0;
    // Rows come before columns here; OliTabelle takes the columns first.
    Oli_Table(stream, 5, 2, cols, &o);
    Oli_Free_Table_Options(&o);
    EXPECT_EQ(Rows(6), (std::vector<std::string>{"  2.0  5.0", "  2.0  1.0", "  3.0  1.0"}));
}

TEST_F(TableTest, RulesByRowHalfRulesByPosition)
{
    const double v[3] = {1, 2, 3};
    // In reverse order the rule of index 2 follows the value 3, which is printed first. The half
    // rule belongs to print position 0, so it lands at the same place. The rule of index 0 would
    // follow the last printed row and is not written.
    const int rules[3] = {1, 0, 1}, half[3] = {1, 0, 0};
    Columns(1);
    Number(0, "v", "", 4, 0, v);
    Oli_Table_Options o;
    Oli_Init_Table_Options(&o, 3);
    o.flags = OLI_TABLE_REVERSE | OLI_TABLE_NO_SHIFT;
    o.rule_rows = rules;
    o.half_rule_rows = half;
    Oli_Table(stream, 3, 1, cols, &o);
    Oli_Free_Table_Options(&o);
    const std::string rule = " ╬{╬L 0 -1 -1 1.000000 1.000000 }";
    // The half rule of the first position is a line of its own; the rule of
    // row 3 follows it there.
    EXPECT_EQ(Rows(5), (std::vector<std::string>{"    3", " ╬{╬L 0 -1 -1 0.500000 0.500000 }" + rule,
                                                 "    2", "    1"}));
}

TEST_F(TableTest, SumsWithSentinels)
{
    // Automatic, absent and empty values are skipped, so 1.25 + 2 gives 3.25. An undetermined
    // value makes the sum undetermined, an infinite one makes it infinite with its sign, and
    // infinities of both signs cancel to undetermined.
    struct {
        std::vector<double> values;
        std::string         sum;
    } cases[] = {
        {{1.25, OLI_VALUE_AUTO, OLI_VALUE_NONE, OLI_VALUE_EMPTY, 2}, "   3.25"},
        {{1, OLI_VALUE_NOT_DETERMINED}, "  n.e. "},
        {{1, OLI_VALUE_INFINITY, 5}, "    \xEC  "},
        {{OLI_VALUE_MINUS_INFINITY, 2}, "   -\xEC  "},
        {{OLI_VALUE_INFINITY, OLI_VALUE_MINUS_INFINITY}, "  n.e. "},
    };
    for (const auto& c : cases) {
        Columns(2);
        Number(1, "s", "", 6, 2, c.values.data());
        cols[1].sum = 1;
        kxtest::Contents(stream);
        ASSERT_EQ(ftruncate(fileno(stream), 0), 0);
        rewind(stream);
        OliTabelle(stream, 2, (int)c.values.size(), cols, nullptr, nullptr, 0, OLI_TABLE_NO_SHIFT, nullptr,
                   nullptr, 0, nullptr);
        std::vector<std::string> rows = Rows(6);
        EXPECT_EQ(rows.back(), "    \xB2" + c.sum + " ╬{╬L 0 -1 -1 0.000000 0.000000 }") << c.sum;
    }
}

TEST_F(TableTest, FlagsAroundTheTable)
{
    const double v[2] = {0.001, 2};
    // Two rows already reach a threshold of 2 and bring a flags record before the table, 0x280 or,
    // with OLI_TABLE_FLAGS_BEFORE, 0x380. OLI_TABLE_LONG writes both, one on each side, without
    // the threshold being reached. The value 0.001 prints as 0.0 and counts as a zero row.
    struct {
        unsigned    flags;
        int         threshold;
        std::string before, after;
    } cases[] = {
        {OLI_TABLE_LONG, 100, "@OLI FLAGS 0x280\n", "@OLI FLAGS 0x380\n"},
        {OLI_TABLE_FLAGS_BEFORE, 2, "@OLI FLAGS 0x380\n", ""},
        {0, 2, "@OLI FLAGS 0x280\n", ""},
        {OLI_TABLE_SKIP_ZERO_ROWS, 100, "", ""},
    };
    for (const auto& c : cases) {
        Columns(1);
        Number(0, "v", "", 4, 1, v);
        Oli_Set_Table_Row_Threshold(c.threshold);
        kxtest::Contents(stream);
        ASSERT_EQ(ftruncate(fileno(stream), 0), 0);
        rewind(stream);
        OliTabelle(stream, 1, 2, cols, nullptr, nullptr, 0, c.flags | OLI_TABLE_NO_SHIFT, nullptr, nullptr, 0,
                   nullptr);
        // The title ends at the decimal point.
        std::string rows = c.flags == OLI_TABLE_SKIP_ZERO_ROWS ? "  2.0\n" : "  0.0\n  2.0\n";
        EXPECT_EQ(Written(), c.before + "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 0\n ╬r   v \n ╬r     \n" + rows
                                 + "#END_OF_TEXT\n" + c.after)
            << c.flags;
    }
    Oli_Set_Table_Row_Threshold(100);
}

TEST_F(TableTest, NumbersFitTheirColumn)
{
    // -12345.68 needs 9 characters, far more than the width of 2, so the column grows to 11
    // positions, and the shorter entries are set to that size too.
    const double v[3] = {-12345.678, 1, OLI_VALUE_NOT_DETERMINED};
    Columns(1);
    Number(0, "v", "", 2, 2, v);
    OliTabelle(stream, 1, 3, cols, nullptr, nullptr, 0, OLI_TABLE_FIT_NUMBERS | OLI_TABLE_NO_SHIFT, nullptr,
               nullptr, 0, nullptr);
    EXPECT_EQ(Rows(5), (std::vector<std::string>{"  -12345.68", "       1.00", "      n.e. "}));
}

TEST_F(TableTest, TooFewColumnsAllocatedEndsTheProgram)
{
    // This style runs the test again from its start in a new process instead of going on in a
    // fork, so the child sets up its own stream and columns.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Columns(1);
    // The array has room for two columns, but both are copies of one allocated singly. The call
    // must notice this and end the program; the exit code is 0, so only the message tells that it
    // stopped early.
    Oli_Table_Column two[2];
    two[0] = two[1] = cols[0];
    EXPECT_EXIT(OliTabelle(stream, 2, 1, two, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr),
                ::testing::ExitedWithCode(0), "zu wenig Spalten allociert");
}

TEST_F(TableTest, NothingForNoStreamOrNoRows)
{
    Columns(1);
    OliTabelle(nullptr, 1, 1, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    OliTabelle(stream, 0, 1, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    OliTabelle(stream, 1, 0, cols, nullptr, nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
    Oli_Table(stream, 0, 1, cols, nullptr);
    EXPECT_EQ(Written(), "");
}

TEST_F(TableTest, FootnoteRegistry)
{
    // A new entry returns its place, a mark already present returns 0, and a known id with a new
    // mark returns -1.
    EXPECT_EQ(Oli_Add_Footnote(1, "a)", "erste"), 1);
    EXPECT_EQ(Oli_Add_Footnote(2, "a)", "gleiche Marke"), 0);
    EXPECT_EQ(Oli_Add_Footnote(1, "b)", "gleiche Nummer"), -1);
    EXPECT_EQ(Oli_Add_Footnote(3, "lange Marke", "gekürzt"), 2);
    // The mark of the second entry with the id of the first: an equal mark.
    EXPECT_EQ(Oli_Add_Footnote(1, "lange Marke", "beides gleich"), 0);
    EXPECT_EQ(Oli_Footnote_Count(), 2);
    EXPECT_EQ(Oli_Footnote_Mark_Width(), 9);
    // Ids 4 to 19 add 16 entries with marks of their own to the two present, which makes 18.
    for (int i = 4; i < 20; i++) Oli_Add_Footnote(i, std::to_string(i).c_str(), "mehr");
    EXPECT_EQ(Oli_Footnote_Count(), 18);
    // Space is reserved for all registered entries, 18 times 0.286 = 5.148, although no text is
    // written.
    Oli_Write_Footnotes(stream);   // none used yet
    EXPECT_EQ(Written(), "@OLI RESERVE 5.148\n@OLI YPOS 1 -0.114\n@OLI YPOS 1 0.228\n@OLI MARGINS 1 0 0\n");
    Oli_Clear_Footnotes();
    EXPECT_EQ(Oli_Footnote_Count(), 0);
}

TEST_F(TableTest, CellsOfEveryType)
{
    char out[OLI_TABLE_CELL_SIZE];
    const double v[3] = {1e-9, -3.14159, OLI_VALUE_MINUS_INFINITY};
    // A tiny value shows as a dash under the unit with the raised 2, but as 0.00 under plain cm.
    // If both emphases are asked for, bold wins. In the ZZ type the decimals serve as the first
    // number: row 1 with 2 decimals shows 3.
    struct {
        const char* type;
        int         row, width, underline, bold;
        const char* cell;
    } numbers[] = {
        {"cm╬/2╬r", 0, 6, 0, 0, "    -  "},
        {"cm", 0, 6, 0, 0, "   0.00"},
        {"cm", 1, 6, 1, 0, " ╬u -3.14╬r"},
        {"cm", 1, 6, 0, 1, " ╬b -3.14╬r"},
        {"cm", 2, 6, 1, 1, " ╬b  -\xEC  ╬r"},
        {"ZZ", 1, 3, 0, 0, "   3"},
    };
    for (const auto& c : numbers)
        EXPECT_STREQ(Oli_Format_Table_Cell(c.type, v, c.row, c.width, 6, 2, 1.0, c.underline, c.bold, out, nullptr),
                     c.cell) << c.type << c.row;
    // The factor is applied before rounding: -3.14159 times 10 is printed as -31.4.
    EXPECT_STREQ(Oli_Format_Table_Cell("kN", v, 1, 6, 6, 1, 10.0, 0, 0, out, nullptr), "  -31.4");
    // Running numbers are made from the row alone, so no data is needed.
    EXPECT_STREQ(Oli_Format_Table_Cell("ZZ", nullptr, 0, 3, 3, 5, 1.0, 0, 0, out, nullptr), "   5");

    // For texts the fifth argument is the length of a field and leads to the row; if it is 0, the
    // decimals take its place, as in the calls with 0 and 6 below.
    const char texts[2][6] = {{'k', 'u', 'r', 'z', 0, 0}, {'a', 'b', 'c', 'd', 'e', 'f'}};
    EXPECT_STREQ(Oli_Format_Table_Cell("TXT", texts, 0, 6, 6, 0, 1.0, 0, 0, out, nullptr), "  kurz ");
    // A field without terminator is read no further than its length.
    EXPECT_STREQ(Oli_Format_Table_Cell("TXT", texts, 1, 8, 6, 0, 1.0, 0, 0, out, nullptr), "  abcdef ");
    EXPECT_STREQ(Oli_Format_Table_Cell("TXT", texts, 1, 4, 0, 6, 1.0, 0, 0, out, nullptr), "  abc");
    const char styled[1][12] = {"a╬bb╬r"};
    // Escape pairs take no room: only a, b and b count... the cell is filled by what is visible,
    // so its length in bytes exceeds its width.
    EXPECT_STREQ(Oli_Format_Table_Cell("TXT", styled, 0, 8, 12, 0, 1.0, 0, 0, out, nullptr), "  a╬bb╬r     ");
    // A field narrower than the cell its title widened is filled to the cell.
    EXPECT_STREQ(Oli_Format_Table_Cell("TXT", texts, 1, 9, 0, 6, 1.0, 0, 0, out, nullptr), "  abcde   ");
    // A line end in a text would end the row: it shows as a blank.
    const char broken[1][12] = {"a\n#END"};
    EXPECT_STREQ(Oli_Format_Table_Cell("TXT", broken, 0, 8, 12, 0, 1.0, 0, 0, out, nullptr), "  a #END ");
    EXPECT_STREQ(Oli_Format_Table_Cell("CHAR", "\n", 0, 3, 3, 0, 1.0, 0, 0, out, nullptr), "    ");
    // This type takes one character per row from a plain string, here index 2, and centres it.
    EXPECT_STREQ(Oli_Format_Table_Cell("CHAR", "xyz", 2, 5, 5, 0, 1.0, 0, 0, out, nullptr), "   z  ");

    // The records are raw bytes, so the integers are copied to their offsets with memcpy, which
    // needs no alignment. Index 6 is shown as 20 and the zero left in the second record as 6.
    unsigned char bars[2][OLI_GEW_RECORD_SIZE] = {};
    const int four = 4, two = 2, index_20mm = 6;
    memcpy(bars[0] + 212, &four, sizeof four);
    memcpy(bars[0] + 232, &index_20mm, sizeof index_20mm);
    memcpy(bars[1] + 212, &two, sizeof two);
    memcpy(bars[1] + 216, &two, sizeof two);
    EXPECT_STREQ(Oli_Format_Table_Cell("GEW", bars, 0, 10, 10, 0, 1.0, 0, 0, out, nullptr),
                 "     ╬b╬u4 \x8C 20╬r");
    EXPECT_STREQ(Oli_Format_Table_Cell("GEW", bars, 1, 10, 10, 0, 1.0, 0, 0, out, nullptr),
                 " ╬b╬u2 \x8C 6 2er Bnd.╬r");
    // An index that has no entry yields dashes instead of a number.
    const int bad_index = 12;
    memcpy(bars[1] + 232, &bad_index, sizeof bad_index);
    EXPECT_STREQ(Oli_Format_Table_Cell("GEW", bars, 1, 10, 10, 0, 1.0, 0, 0, out, nullptr), "      ---  ");
}

// A footnote mark takes the place of blanks, never of digits.
TEST_F(TableTest, FootnoteMarksTakeOnlyBlanks)
{
    char out[OLI_TABLE_CELL_SIZE];
    const double v[1] = {123.45};
    const int id = 5, none = 0;
    // The id is not registered yet, so the cell stays as it is.
    EXPECT_STREQ(Oli_Format_Table_Cell("kN", v, 0, 6, 6, 2, 1.0, 0, 0, out, &id), " 123.45");
    ASSERT_EQ(Oli_Add_Footnote(5, "*", "Anmerkung"), 1);
    ASSERT_EQ(Oli_Add_Footnote(6, "**", "zweite"), 2);
    // The cell of width 6 has no blanks to give, so it grows by the mark and a blank and keeps its
    // digits. At width 8 the mark uses two positions that stay blank for id 0.
    EXPECT_STREQ(Oli_Format_Table_Cell("kN", v, 0, 6, 6, 2, 1.0, 0, 0, out, &id), " 123.45╬/*╬r ");
    EXPECT_STREQ(Oli_Format_Table_Cell("kN", v, 0, 8, 6, 2, 1.0, 0, 0, out, &id), " 123.45╬/*╬r ");
    EXPECT_STREQ(Oli_Format_Table_Cell("kN", v, 0, 8, 6, 2, 1.0, 0, 0, out, &none), " 123.45  ");
}

TEST_F(TableTest, ExtremesLeaveOutValuesThatAreNoNumbers)
{
    // The marks select the values that take part and here leave out the infinity at index 3.
    // Without them infinity counts as the largest, while undetermined and empty values take no
    // part in either case.
    const double v[6] = {OLI_VALUE_NOT_DETERMINED, -4, 2, OLI_VALUE_INFINITY, -0.5, OLI_VALUE_EMPTY};
    const int marks[6] = {1, 1, 1, 0, 1, 1};
    EXPECT_EQ(Oli_Index_Of_Extreme(OLI_EXTREME_LARGEST, 6, v, marks), 2);
    EXPECT_EQ(Oli_Index_Of_Extreme(OLI_EXTREME_LARGEST, 6, v, nullptr), 3);
    EXPECT_EQ(Oli_Index_Of_Extreme(OLI_EXTREME_SMALLEST, 6, v, marks), 1);
    EXPECT_EQ(Oli_Index_Of_Extreme(OLI_EXTREME_LARGEST_ABS, 6, v, marks), 1);
    EXPECT_EQ(Oli_Index_Of_Extreme(OLI_EXTREME_SMALLEST_ABS, 6, v, marks), 4);
    // The only value is undetermined, so nothing is left to choose and the result is -1, as for an
    // empty list.
    EXPECT_EQ(Oli_Index_Of_Extreme(OLI_EXTREME_LARGEST, 1, v, nullptr), -1);
    EXPECT_EQ(Oli_Index_Of_Extreme(OLI_EXTREME_LARGEST, 0, v, nullptr), -1);
    const double equal[3] = {2, 2, 2};
    // Among equal values the first index is returned.
    EXPECT_EQ(Oli_Index_Of_Extreme(OLI_EXTREME_SMALLEST, 3, equal, nullptr), 0);
}

TEST_F(TableTest, TypesAndWidths)
{
    Columns(1);
    // TXT may be followed by a blank and a unit, but "TXTX" below is a unit like any other; ZZ
    // counts as a type only when it stands alone, so "ZZ m" is numeric.
    for (const char* type : {"TXT", "TXT kN", "CHAR", "GEW", "ZZ"}) {
        strcpy(cols[0].type, type);
        EXPECT_EQ(Oli_Column_Is_Numeric(cols), 0) << type;
    }
    for (const char* type : {"kN", "", "TXTX", "ZZ m"}) {
        strcpy(cols[0].type, type);
        EXPECT_NE(Oli_Column_Is_Numeric(cols), 0) << type;
    }
    // Each lowered or raised character saves 0.2. The saving is cut, not the result: 0.8 becomes 0
    // here and leaves 5, whereas the head width rounds it to 1 and gets 4.
    EXPECT_EQ(Oli_Text_Width("W╬\\el,y╬r"), 5);      // 5 - 0.8 cut
    EXPECT_EQ(Oli_Head_Text_Width("W╬\\el,y╬r"), 4);  // 5 - 0.8 rounded
    EXPECT_EQ(Oli_Text_Width("A╬/abc╬r"), 4);        // 4 - 0.6 cut
    EXPECT_EQ(Oli_Head_Text_Width("A╬/abc╬r"), 3);   // 4 - 0.6 rounded
}

TEST_F(TableTest, TransposedTable)
{
    const double values[2] = {12.5, -3};
    // The first record stays zero, and its cell comes out blank.
    unsigned char bars[2][OLI_GEW_RECORD_SIZE] = {};
    const int three = 3, index = 2;
    memcpy(bars[1] + 212, &three, sizeof three);
    memcpy(bars[1] + 232, &index, sizeof index);
    Oli_Table_Item items[2] = {};
    strcpy(items[0].name, "N╬\\Ed╬r");
    strcpy(items[0].type, "kN");
    items[0].width = 6;
    items[0].decimals = 1;
    items[0].data = values;
    // The values are multiplied by the factor, so the zero from the initialiser has to be replaced
    // by 1.
    items[0].factor = 1.0;
    strcpy(items[1].name, "As");
    strcpy(items[1].type, "GEW");
    items[1].width = 8;
    items[1].data = bars;
    items[1].factor = 1.0;
    // Each item becomes a printed row and each value a column. The cells follow the width of their
    // own item, 7 positions in the first row and 9 in the second, and the rule follows only the
    // first.
    Oli_Transposed_Table(stream, 2, 2, items);
    EXPECT_EQ(Written(), "@OLI YPOS 1 0.1\n#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 3\n 4.000000 8.000000 18.000000\n"
                         " ╬bN╬\\Ed╬r╬r  kN╬r   12.5   -3.0 ╬{╬L 0 -1 -1 1.000000 1.000000 }\n"
                         " ╬u╬bAs╬r╬u     " + std::string(9, ' ') + "   ╬b╬u3 \x8C 10╬r\n"
                         "#END_OF_TEXT\n@OLI YPOS 1 -0.4\n");
}

}  // namespace
