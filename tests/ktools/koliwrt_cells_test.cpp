// Cells, verdicts and standard lines of the verification output.
#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "ktools/koliwrt_verdict.h"
#include "support/kx_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace {

static const std::string RED = "╬{C 1 230 0 0}";
static const std::string END = "╬{C 768}";

// The text one call writes, its paragraph records removed: the writer puts a
// blank in front of each text line.
std::string Cell(const std::function<void(FILE*)>& write)
{
    FILE* f = tmpfile();
    Para_Reset();
    write(f);
    Para_Printf(f, "|\n");
    Para_EndText(f);
    std::string text;
    for (const std::string& line : kxtest::Lines(kxtest::Contents(f)))
        if (!line.empty() && line[0] == ' ') text += line.substr(1);
    fclose(f);
    return text.substr(0, text.size() - 1);
}

TEST(UtilisationCell, WorkedValues)
{
    struct Case {
        double governing, value;
        std::string expected;
    } cases[] = {
        {0.85, 0.85, " ╬u  0.850╬r"},
        // Judged first (Judged_Utilisation): 1.0008 is 1 and met, printed so
        // (it printed "1.001" and not red, a failed figure as met); 1.0012
        // fails and is red.
        {0.85, 1.0008, "   1.000"},
        {0.85, 1.0012, " " + RED + "  1.001" + END},
        {1.0, 1.0008, " ╬u  1.000╬r"},
        {0.85, 1.2, " " + RED + "  1.200" + END},
        {1.2, 1.2, " " + RED + "╬u  1.200╬r" + END},
        {0.85, 0.0, "   ---  "},
        {0.85, -0.5, RED + "  Fehler" + END},
        {-2.0, 0.85, "   0.850"},
        {-2.0, -0.5, "  -0.500"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cell([&](FILE* f) { Oli_Cell_Utilisation(f, c.governing, c.value); }), c.expected)
            << c.governing << " " << c.value;
}

// The one rule of a utilisation: above 1 and below 1.001 it is 1 (the
// allowance for rounding and iterations), from 1.001 on it fails; a value
// that is no number, or negative (not computable), stays. The sign between
// an action and its resistance follows it: 235.16 against 235.00 N/mm²
// (U = 1.00068) is "≈", 235.30 (U = 1.00128) ">".
TEST(JudgedUtilisation, OneRuleAndTheSignThatAgrees)
{
    const struct {
        double u, judged;
        int fails;
    } cases[] = {{0.9, 0.9, 0},     {1.0, 1.0, 0},    {1.0005, 1.0, 0}, {1.0009999, 1.0, 0},
                 {1.001, 1.001, 1}, {1.2, 1.2, 1},    {-1.0, -1.0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Judged_Utilisation(c.u), c.judged) << c.u;
        EXPECT_EQ(Judged_Utilisation_Fails(c.u), c.fails) << c.u;
    }
    EXPECT_TRUE(std::isnan(Judged_Utilisation(NAN)));
    EXPECT_EQ(Judged_Utilisation_Fails(NAN), 1);
    EXPECT_STREQ(Judged_Compare_Sign(235.16, 235.0), "\xF7");
    EXPECT_STREQ(Judged_Compare_Sign(235.30, 235.0), ">");
    EXPECT_STREQ(Judged_Compare_Sign(235.0, 235.0), OLI_SIGN_LE);
    EXPECT_STREQ(Judged_Compare_Sign(200.0, 235.0), "<");
}

TEST(UtilisationCell, TwoDecimalsAndExtremes)
{
    EXPECT_EQ(Cell([](FILE* f) { Oli_Cell_7_2_Mark_Max(f, 1.5, 1.5); }), " ╬u   1.50╬r");
    EXPECT_EQ(Cell([](FILE* f) { Oli_Cell_7_2_Mark_Max(f, 1.0, 2.0); }), "    2.00");
    EXPECT_EQ(Cell([](FILE* f) { Oli_Cell_7_2_Mark_Max(f, 1.0, 0.0); }), "    --- ");
    EXPECT_EQ(Cell([](FILE* f) { Oli_Cell_8_2_Mark_Extremes(f, -3.0, 5.0, 5.0005); }),
              " ╬u    5.00╬r");
    EXPECT_EQ(Cell([](FILE* f) { Oli_Cell_8_2_Mark_Extremes(f, -3.0, 5.0, 4.0); }), "     4.00");
    EXPECT_EQ(Cell([](FILE* f) { Oli_Cell_8_3_Mark_Extremes(f, -3.0, 5.0, -3.0); }),
              " ╬u  -3.000╬r");
    EXPECT_EQ(Cell([](FILE* f) { Oli_Cell_9_2(f, 12.5); }), "     12.50");
    EXPECT_EQ(Cell([](FILE* f) { Oli_Cell_4_1(f, 2.0); }), "  2.0");
    Oli_Cell_Utilisation(nullptr, 1.0, 1.0);
}

// A value beyond any sensible size is written whole, never cut off.
TEST(UtilisationCell, HugeValuesAreWrittenWhole)
{
    // " " and 81 digits with ".000"; " -", the 200 digits of the double
    // next to -1e200 and ".000".
    std::string cell = Oli_Cell_8_3_Mark_Extremes_Text(0.0, 1.0, 1e80);
    EXPECT_EQ(cell.size(), 1 + 81 + 4u) << cell;
    cell = Oli_Cell_Utilisation_Text(-2.0, -1e200);
    EXPECT_EQ(cell.size(), 2 + 200 + 4u) << cell;
    EXPECT_EQ(cell.substr(cell.size() - 4), ".000") << cell;
}

// The lines as the paragraph writer writes them: a blank before "!!" is a
// no-break space (ktools/koliwrt.h), so the mark stays with its last word.
#define NBSP OLI_NO_BREAK_SPACE

TEST(VerdictLines, TextsAndMarks)
{
    EXPECT_EQ(std::string(Oli_Verdict_Ok()), "╬{C 1 40 140 255}Nachweis erbracht" + END);
    EXPECT_EQ(std::string(Oli_Verdict_Failed()),
              RED + "Tragfähigkeit nicht gewährleistet" NBSP "!!" + END);
    const std::string error_mark = Oli_Mark_Error();
    EXPECT_EQ(Cell([](FILE* f) { Oli_Line_Not_Verified(f, "6.2.1"); }),
              "╬HDer Nachweis konnte nicht erbracht werden, s. 6.2.1" NBSP + error_mark);
    EXPECT_EQ(Cell([](FILE* f) { Oli_Line_Calculation_Error(f, ""); }),
              "╬H" + RED + "Fehler bei der Berechnung" + END + NBSP + error_mark);
    EXPECT_EQ(Cell([](FILE* f) { Oli_Line_Not_Computed(f, "Beulen"); }),
              "Beulen: Berechnung nicht durchgeführt" NBSP + std::string(Oli_Mark_Note()));
    EXPECT_EQ(Cell([](FILE* f) { Oli_Line_Ok(f, "c/t"); }), "c/t  " + std::string(Oli_Mark_Ok()));
    EXPECT_EQ(Cell([](FILE* f) { Oli_Line_Calculation_Error(f, "Lk 2"); }),
              "╬H" + RED + "Fehler bei der Berechnung Lk 2" + END + NBSP + error_mark);
    EXPECT_EQ(Cell([](FILE* f) { Oli_Line_Not_Verified(f, ""); }),
              "╬HDer Nachweis konnte nicht erbracht werden" NBSP + error_mark);
    EXPECT_EQ(Cell([](FILE* f) { Oli_Line_Red_Text(f, "Querschnitt offen"); }),
              RED + "Querschnitt offen" + END + NBSP + error_mark);
    EXPECT_EQ(Cell([](FILE* f) { Oli_Line_Note(f, "nur elastisch"); }),
              "╬{C 1 165 75 165}nur elastisch !" + END);
    EXPECT_EQ(Cell([](FILE* f) { Oli_Line_Not_Computed(f, ""); }),
              "Berechnung nicht durchgeführt" NBSP + std::string(Oli_Mark_Note()));
    const std::string cells = Cell([](FILE* f) {
        Oli_Cell_8_1(f, 1.25);
        Oli_Cell_7_1(f, -2.5);
        Oli_Cell_6_1(f, 3.0);
    });
    EXPECT_EQ(cells, "      1.2    -2.5    3.0");
}

TEST(VerdictLines, ConditionOfEN1993_1_8IsWrittenOnce)
{
    FILE* f = tmpfile();
    EXPECT_EQ(Oli_Line_EC3_1_8_Condition(f), 0);
    Set_EC3_1_8_Condition(1);
    EXPECT_EQ(Oli_Line_EC3_1_8_Condition(nullptr), 0);   // stays pending
    EXPECT_EQ(Oli_Line_EC3_1_8_Condition(f), 1);
    EXPECT_EQ(Oli_Line_EC3_1_8_Condition(f), 0);
    Para_EndText(f);
    EXPECT_NE(kxtest::Contents(f).find("Bedingung nach EC 3-1-8 sollte eingehalten werden" NBSP "!!"),
              std::string::npos);
    fclose(f);
    double a = 0, b = 0;
    Oli_Constant_Pair(0, &a, &b);
    EXPECT_EQ(a, 18.0);
    EXPECT_EQ(b, 24.0);
}

}  // namespace
