// Keyword data files and the message and «»-text tools of the frame.
#include "app/apptext.h"
#include "app/kwdata.h"
#include "app/loadpage.h"
#include "app_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using kxapp::Text_Stream;

struct Section {
    int result = 0, rows = 0;
    double values[64] = {};
    char names[8][20] = {};
};

Section Read(const std::string& text, int per_row, bool with_names, char key = 'S',
             int max_values = 64, long* position = nullptr)
{
    Section s;
    FILE* f = Text_Stream(text);
    s.result = Read_Keyword_Section(f, s.values, per_row, per_row, max_values,
                                    with_names ? &s.names[0][0] : nullptr, 20, key, &s.rows);
    if (position) *position = ftell(f);
    fclose(f);
    return s;
}

TEST(KeywordSection, CommaIsADecimalPointAndSemicolonsSeparate)
{
    Section s = Read("#S Schnittgrößen\n1,5;2 3\n", 3, false);
    EXPECT_EQ(s.result, 1);
    ASSERT_EQ(s.rows, 1);
    EXPECT_DOUBLE_EQ(s.values[0], 1.5);
    EXPECT_DOUBLE_EQ(s.values[1], 2.0);
    EXPECT_DOUBLE_EQ(s.values[2], 3.0);
}

TEST(KeywordSection, NamedRowsAndRowsOnOneLine)
{
    Section named = Read("#S\n10 20 30 40 50 60 70 80 Lk Wind\n", 8, true);
    ASSERT_EQ(named.rows, 1);
    EXPECT_STREQ(named.names[0], "Lk Wind");
    EXPECT_DOUBLE_EQ(named.values[7], 80.0);

    Section plain = Read("#S\n1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16\n", 8, false);
    ASSERT_EQ(plain.rows, 2);
    EXPECT_DOUBLE_EQ(plain.values[8], 9.0);

    Section continued = Read("#S\n1 2 3\n4 5\n", 5, false);
    ASSERT_EQ(continued.rows, 1);
    EXPECT_DOUBLE_EQ(continued.values[4], 5.0);
}

TEST(KeywordSection, StopsAtTheNextSectionAndStandsOnIt)
{
    const std::string text = "#A\n9 9\n#S\n1 2\n\n3 4\n#T\n5 6\n";
    long position = 0;
    Section s = Read(text, 2, false, 'S', 64, &position);
    EXPECT_EQ(s.rows, 2);
    EXPECT_DOUBLE_EQ(s.values[3], 4.0);
    EXPECT_EQ(position, (long)text.find("#T"));
}

TEST(KeywordSection, DoublePrecisionBadTokensAndLimits)
{
    // Read in double precision: 0.1234567891 is the binary64 value nearest to
    // the decimal (IEEE 754 rounding), not the single-precision 0.12345679.
    Section s = Read("#S\n0.1234567891\n", 1, false);
    EXPECT_EQ(s.values[0], 0.1234567891);

    testing::internal::CaptureStderr();
    Section bad = Read("#S\n1 2\n3 x\n5 6\n", 2, false);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(bad.rows, 1);   // the rows before the bad number count

    // a non-finite value is no number: "nan", "inf" and 1e39, beyond the
    // bound 1e30 of every force of the position file (docs/position-file.md)
    for (const char* text : {"#S\n1 2\n3 nan\n", "#S\n1 2\ninf 4\n", "#S\n1 2\n3 1e39\n"}) {
        testing::internal::CaptureStderr();
        Section non_finite = Read(text, 2, false);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(non_finite.rows, 1) << text;
        EXPECT_TRUE(std::isfinite(non_finite.values[2]) && std::isfinite(non_finite.values[3])) << text;
    }

    Section bounded = Read("#S\n1 2 3 4 5 6 7 8 9 10\n", 2, false, 'S', 6);
    EXPECT_EQ(bounded.rows, 3);   // three rows of two fill the 6 values; a fourth has no room
    EXPECT_DOUBLE_EQ(bounded.values[5], 6.0);

    EXPECT_EQ(Read("#S\n1\n", 0, false).result, 0);
    EXPECT_EQ(Read("#S\n1\n", 21, false).result, 0);
    EXPECT_EQ(Read("#S\n1 2 3 4 5\n", 5, false, 'S', 4).result, 0);   // no row fits
    EXPECT_EQ(Read("#S\n1 2 3 4\n", 4, false, 'S', 4).rows, 1);       // one row fits exactly
    EXPECT_EQ(Read("#X\n1\n", 1, false).rows, 0);
    int rows = 7;
    EXPECT_EQ(Read_Keyword_Section(nullptr, nullptr, 1, 1, 4, nullptr, 0, 'S', &rows), 0);
    EXPECT_EQ(rows, 0);
}

// A damaged token ends the reading where it stands, said in one German line
// naming the file's line, the row and value of the table it would fill, and
// the token; the rows before it are kept and nothing of the damaged row. Read
// with "%f" before, "12abc" was 12, "0x10" 16 and "1e" 1 without a word.
TEST(KeywordSection, ADamagedTokenIsSaidWithItsLineRowAndToken)
{
    struct Case { const char* what; const char* text; int rows; const char* said; } const cases[] = {
        {"letters after digits", "#S\n1 2 A\n3 4x B\n", 1,
         "Zeile 3, Zeile 2 der Tabelle, Wert 2: \"4x\" ist keine Zahl; gelesen werden die 1 Zeilen davor"},
        {"hexadecimal", "#S\n0x10 2 A\n", 0,
         "Zeile 2, Zeile 1 der Tabelle, Wert 1: \"0x10\" ist keine Zahl; gelesen werden die 0 Zeilen davor"},
        {"exponent without digits", "#K\n#S\n1 2 A\n1e 2 B\n", 1,
         "Zeile 4, Zeile 2 der Tabelle, Wert 1: \"1e\" ist keine Zahl; gelesen werden die 1 Zeilen davor"},
        {"infinity", "#S\n1 infinity A\n", 0,
         "Zeile 2, Zeile 1 der Tabelle, Wert 2: \"infinity\" ist keine Zahl; gelesen werden die 0 Zeilen davor"},
        {"nan", "#S\n1 2 A\n3 nan B\n", 1,
         "Zeile 3, Zeile 2 der Tabelle, Wert 2: \"nan\" ist keine Zahl; gelesen werden die 1 Zeilen davor"},
        {"out of range", "#S\n1 2 A\n-2e31 1 B\n", 1,
         "Zeile 3, Zeile 2 der Tabelle, Wert 1: \"-2e31\" liegt nicht zwischen -1e+30 und 1e+30; gelesen werden "
         "die 1 Zeilen davor"},
        {"token deleted", "#S\n1 2 A\n3 B\n", 1,
         "Zeile 3, Zeile 2 der Tabelle, Wert 2: \"B\" ist keine Zahl; gelesen werden die 1 Zeilen davor"},
        {"row cut at the section's end", "#S\n1 2 A\n3\n#T\n", 1,
         "Zeile 2 der Tabelle hat 1 statt 2 Werte; gelesen werden die 1 Zeilen davor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::internal::CaptureStderr();
        Section s = Read(c.text, 2, true);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(s.rows, c.rows);
        EXPECT_NE(said.find(std::string("Datei lesen: ") + c.said + "\n"), std::string::npos) << said;
    }
}

// The text import of the forces table reads as many rows as the table holds
// (its message promises LOAD_TABLE_MAX_ROWS), the last one included.
TEST(KeywordSection, ReadsAsManyRowsAsTheForcesTableHolds)
{
    std::string text = "#S\n";
    for (int row = 1; row <= LOAD_TABLE_MAX_ROWS + 1; row++)
        text += std::to_string(row) + " 0 0 0 0 0 0 0 Lk" + std::to_string(row) + "\n";
    std::vector<double> values((size_t)LOAD_TABLE_MAX_ROWS * 8);
    std::vector<char> names((size_t)LOAD_TABLE_MAX_ROWS * 41);
    FILE* f = Text_Stream(text);
    int rows = 0;
    EXPECT_EQ(Read_Keyword_Section(f, values.data(), 8, 8, (int)values.size(), names.data(), 41, 'S', &rows), 1);
    fclose(f);
    EXPECT_EQ(rows, LOAD_TABLE_MAX_ROWS);
    EXPECT_DOUBLE_EQ(values[(size_t)(LOAD_TABLE_MAX_ROWS - 1) * 8], (double)LOAD_TABLE_MAX_ROWS);
    EXPECT_STREQ(&names[(size_t)(LOAD_TABLE_MAX_ROWS - 1) * 41], "Lk10000");
}

TEST(KeywordColumns, WriteAndReadBack)
{
    const double y[3] = {1, 2, 3}, z[3] = {-1, -2, -3};
    FILE* f = tmpfile();
    EXPECT_EQ(Write_Keyword_Columns(f, y, z, nullptr, 2, 3, "Berandung"), 1);
    EXPECT_EQ(kxtest::Contents(f),
              "#Berandung\n 1.000000 -1.000000\n 2.000000 -2.000000\n 3.000000 -3.000000\n\n");
    rewind(f);
    double a[3] = {}, b[3] = {};
    int rows = 0;
    EXPECT_EQ(Read_Keyword_Columns(f, a, b, nullptr, 2, &rows, 3, 'B'), 1);
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(b[2], -3.0);
    fclose(f);
    // What the program writes it reads back: every value to the written six
    // decimals, read in double precision.
    const double p[2] = {1234.567891, -0.000001}, q[2] = {98765.4321, 1e6};
    f = tmpfile();
    ASSERT_EQ(Write_Keyword_Columns(f, p, q, nullptr, 2, 2, "Punkte"), 1);
    rewind(f);
    double p2[2] = {}, q2[2] = {};
    EXPECT_EQ(Read_Keyword_Columns(f, p2, q2, nullptr, 2, &rows, 2, 'P'), 1);
    fclose(f);
    EXPECT_EQ(rows, 2);
    for (int i = 0; i < 2; i++) {
        EXPECT_EQ(p2[i], p[i]);
        EXPECT_EQ(q2[i], q[i]);
    }
    EXPECT_EQ(Write_Keyword_Columns(nullptr, y, z, nullptr, 2, 3, "x"), 0);
}

TEST(KeywordLines, TrimmedLine)
{
    FILE* f = Text_Stream("Erste Zeile   \nzweite\n");
    EXPECT_STREQ(Read_Trimmed_Line(f, 100), "Erste Zeile");
    EXPECT_STREQ(Read_Trimmed_Line(f, 3), "zwe");
    fclose(f);
}

TEST(GuillemetText, ReadAndWrite)
{
    FILE* f = tmpfile();
    EXPECT_EQ(Write_Guillemet_Text(f, "Stütze A"), 0);
    EXPECT_EQ(kxtest::Contents(f), "«Stütze A»\n");
    rewind(f);
    char buffer[GUILLEMET_TEXT_SIZE];
    EXPECT_EQ(Read_Guillemet_Text(f, buffer), 0);
    EXPECT_STREQ(buffer, "Stütze A");
    fclose(f);
    f = Text_Stream("  «»\n");
    EXPECT_EQ(Read_Guillemet_Text(f, buffer), 1);   // at least one character
    fclose(f);
    f = Text_Stream("«" + std::string(150, 'x') + "»");
    EXPECT_EQ(Read_Guillemet_Text(f, buffer), 0);
    EXPECT_EQ(strlen(buffer), 100u);
    fclose(f);
}

TEST(FrameTools, TextFilesIntoThePrintList)
{
    FILE* source = Text_Stream("Zeile 1\nZeile 2\n");
    FILE* print = tmpfile();
    EXPECT_EQ(Write_Check_Not_Possible(print, source), 0);
    EXPECT_EQ(kxtest::Contents(print),
              " ╬bDer Nachweis kann nicht geführt werden ==>╬r\n#END_OF_TEXT\n"
              "Zeile 1\nZeile 2\n#END_OF_TEXT\n");
    EXPECT_EQ(Append_Text_File(nullptr, source), 1);
    fclose(print);
    fclose(source);
    EXPECT_EQ(std::string(Get_Path_Directory("/a/b/c.txt")), "/a/b/");
    char target[8] = "alt";
    Copy_Text_Limited(target, "", 8);
    EXPECT_STREQ(target, "alt");
    Copy_Text_Limited(target, "abcdefghij", 8);
    EXPECT_STREQ(target, "abcdefg");
}

}  // namespace
