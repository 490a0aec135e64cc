// Print tables of the annex values: the EN 1993 and EN 1999 tables with their
// rule filters, and the tables of EN 1990, EN 1992, EN 1995 and EN 1996.
#include "nad/nadprint.h"
#include "nad/nadprint0.h"
#include "nad/nadprint2.h"
#include "nad/nadprint5.h"
#include "nad/nadprint6.h"

#include "nad_fixture.h"

#include <string>

namespace {

// The head of a value table up to its column titles. It leaves the table open, so an expected text
// has to close it with its own #END_OF_TEXT.
const std::string VALUE_HEAD = "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n"
                               " Kapitel      Wert                          Bedeutung\n";

// A title is a table of its own, closed here, so VALUE_HEAD can follow directly. The caller passes
// the annex name within the designation, as in "EN 1993-1-2 (EC 3, Brandfall), NA Deutschland";
// some tables carry none.
std::string Title(const std::string& designation)
{
    return "#SHOWTABLE\n0 0 1\n " + designation + "\n0 0 -1 -1\n#END_OF_TEXT\n@OLI YPOS 1 -0.5\n";
}

// The record before an entry of n rows that keeps them on one page: n rows of
// the print font's 0.38 cm.
std::string Keep(int rows)
{
    char text[48];
    // %.7g drops trailing zeros and the rounding noise of the product: 2 rows give 0.76, 4 give
    // 1.52, 6 give 2.28 and 7 give 2.66.
    snprintf(text, sizeof text, "@OLI RESERVE %.7g\n", rows * 0.38);
    return text;
}

// A value row: label cut or padded to 11 bytes, value, meaning padded to 40.
std::string Row(const std::string& label, const char* value, const std::string& meaning)
{
    // The width counts bytes, with a box sign as one. The label of gamma_M0 has 7 and gets 4
    // blanks; that of gamma_M3,ser has exactly 11 and gets none.
    std::string padded = label.substr(0, 11);
    padded.resize(11, ' ');
    std::string text = meaning;
    // A meaning longer than 40 bytes keeps its full length, since only labels are cut.
    if (text.size() < 40) text.resize(40, ' ');
    return "              " + padded + " = " + value + "               " + text + "\n";
}

// Runs a printer into a string and compares it with texts built from the helpers above. A test
// picks the annex or changes its record first, and calls Masks when it needs a selection of rules;
// without that call the steel table below comes out whole.
class AnnexPrint : public kxnad::NadTest {
protected:
    // Registers the running program (180) with these rule-mask words of the
    // codes 0 to 9 ("0": no mask), or with no masks at all for an empty text.
    // The registry is read once per run: a run that starts with this
    // registry forgets the one an earlier print of the test has read.
    void Masks(const std::string& words)
    {
        NAD_App_Reset();
        // On a second call within one test the folder is there already, and the failing mkdir
        // changes nothing.
        mkdir(Path("EXEC/KXEC3K5").c_str(), 0700);
        // A mask line holds ten words, one for each code, and a word is read from the left
        // starting at rule 0. So "0 0 0 1000000000 0 0 0 0 0 0" gives code 3 rule 0 alone, and the
        // word 000001010 stands for rules 5 and 7.
        Write("EXEC/KXEC3K5/APP0180.DEF",
              words.empty() ? "#NADS 623\n" : "#NADS -1\n " + words + "\n");
        NAD_App_Scan();
    }
    // Accepts a printer function or a lambda that adds arguments, as the stainless table needs.
    // The printer's return value is dropped.
    template <typename Print>
    std::string Printed(Print print)
    {
        return kxnad::Written([&](FILE* f) { print(f); });
    }
};

TEST_F(AnnexPrint, SteelTableWithEveryRuleAndTheGermanAnnex)
{
    NAD_Set_By_Name("Deutschland");
    const std::string expected =
        // each chapter's rows kept on one page: a page break never parts a
        // label from the value row it goes on in
        Title("EN 1993-1-1 (EC 3, Hochbau), NA Deutschland") + VALUE_HEAD + Keep(6) +
        " 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n" +
        Row("└╬\\M0╬r", "1.00 ", "Querschnittsversagen") +
        Row("└╬\\M1╬r", "1.10 ", "Stabilitätsversagen") +
        Row("└╬\\M2╬r", "1.25 ", "Bruchversagen infolge Zug") +
        "                                            bzw. Beanspruchbarkeit von Schrauben,\n"
        "                                            Schweißnähten, Blechen auf Lochleibung\n" +
        Keep(4) +
        "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n" +
        Row("└╬\\M0╬r", "1.00 ", "Querschnittsversagen") +
        Row("└╬\\M1╬r", "1.00 ", "Stabilitätsversagen") +
        Row("└╬\\M2╬r", "1.15 ", "Bruchversagen infolge Zug") + Keep(2) +
        " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n"
        "              von ╝╬\\LT╬r ansetzen              Allgemeiner Fall\n" +
        Keep(2) +
        " 6.3.2.3(1)   ┼╬\\LT,0╬r = 0.40                  Schlankheitsgrad Gl. (6.57)\n"
        "              ╗ = 0.75                      Korrekturfaktor Gl. (6.57)\n"
        " 6.3.2.3(2)   Beiwert k╬\\c╬r aus Tabelle 6.6    Berechnung des Abminderungsfaktors "
        "╝╬\\LT╬r\n"
        "#END_OF_TEXT\n" +
        Title("EN 1993-1-2 (EC 3, Brandfall), NA Deutschland") + VALUE_HEAD + Keep(2) +
        " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n" +
        Row("└╬\\M,fi╬r", "1.00 ", "mechanisches Versagen") + "#END_OF_TEXT\n";
    EXPECT_EQ(Printed(NAD_Print_EC3_1), expected);
}

// A stainless member's table: gamma_M0 and gamma_M1 of EN 1993-1-4 5.1(2)
// (1.10, recommended) in the rows of structural steel's 1.00 and 1.10, the
// heading row naming stainless steel and its clause; gamma_M2 and the rest
// are the annex's.
TEST_F(AnnexPrint, StainlessTableShowsTheFactorsOfEN1993_1_4)
{
    NAD_Set_By_Name("Deutschland");
    const std::string steel = Printed(NAD_Print_EC3_1);
    // Both factors come from the caller and not from the annex. gamma_M0 changes from 1.00 to
    // 1.10; gamma_M1 is 1.10 in either table, so its row looks the same.
    const std::string stainless = Printed([](FILE* f) { NAD_Print_EC3_1_Stainless(f, 1.10, 1.10); });
    const std::string steel_rows =
        " 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n" +
        Row("└╬\\M0╬r", "1.00 ", "Querschnittsversagen") + Row("└╬\\M1╬r", "1.10 ", "Stabilitätsversagen");
    const std::string stainless_rows =
        " 1-4, 5.1(2)                                Teilsicherheitsbeiwerte für Edelstahl\n" +
        Row("└╬\\M0╬r", "1.10 ", "Querschnittsversagen") + Row("└╬\\M1╬r", "1.10 ", "Stabilitätsversagen");
    // Stops here if the rows are missing, since std::string::replace throws for a position of
    // npos.
    ASSERT_NE(steel.find(steel_rows), std::string::npos) << steel;
    // Exchanging one block in the steel print means that the rest of the two outputs must agree
    // byte for byte, the fire table included.
    std::string expected = steel;
    expected.replace(steel.find(steel_rows), steel_rows.size(), stainless_rows);
    EXPECT_EQ(stainless, expected);
}

TEST_F(AnnexPrint, RuleFiltersGateTheSteelRows)
{
    struct Case {
        const char* ec3_mask;
        std::string must, must_not;
    };
    // A filtered value table can end up without rows yet keep its head and end marker, as rule 4
    // alone shows. The mask 1000010001 sets rules 0, 5 and 9: the lateral torsional buckling rows
    // appear, the continuation lines of gamma_M2 do not.
    const Case cases[] = {
        // rule 0 alone: the long heading, gamma_M0 and gamma_M1, no fire table
        {"1000000000", " 6.1(1)       ständige/vorüberg. Situation", "└╬\\M2╬r"},
        {"1000000000", "└╬\\M1╬r", "EN 1993-1-2"},
        {"1000000000", "└╬\\M0╬r", "außergewöhnliche"},
        // rule 4 without rule 0: no 6.1(1) rows at all
        {"0000100000", VALUE_HEAD + "#END_OF_TEXT\n", "└╬\\M0╬r"},
        {"1000010001", "Biegedrillknicken", "bzw. Beanspruchbarkeit"},
    };
    for (const Case& c : cases) {
        Masks(std::string("0 0 0 ") + c.ec3_mask + " 0 0 0 0 0 0");
        const std::string text = Printed(NAD_Print_EC3_1);
        EXPECT_NE(text.find(c.must), std::string::npos) << c.ec3_mask << "\n" << text;
        EXPECT_EQ(text.find(c.must_not), std::string::npos) << c.ec3_mask << "\n" << text;
        NAD_App_Reset();
    }
}

TEST_F(AnnexPrint, FactorFGivenWinsOverTheTableOfKc)
{
    // The getter returns the record the printers read, so a change through this pointer shows in
    // the next print.
    NAD_EC3_Param* ec3 = NAD_Get_EC3();
    // f_given and kc_from_table are both set, and the row must show f. With both at 0 the value kc
    // is printed instead, with three decimals where f has two: 0.900 against 0.95.
    ec3->ec3_1.f_given = 1;
    ec3->ec3_1.f = 0.95;
    ec3->ec3_1.kc_from_table = 1;
    std::string text = Printed(NAD_Print_EC3_1);
    EXPECT_NE(text.find(" 6.3.2.3(2)   Faktor f = 0.95               Berechnung des "
                        "Abminderungsfaktors ╝╬\\LT╬r\n"),
              std::string::npos);
    EXPECT_EQ(text.find("Beiwert k╬\\c╬r"), std::string::npos);
    ec3->ec3_1.f_given = 0;
    ec3->ec3_1.kc_from_table = 0;
    ec3->ec3_1.kc = 0.9;
    text = Printed(NAD_Print_EC3_1);
    EXPECT_NE(text.find(" 6.3.2.3(2)   Beiwert k╬\\c╬r = 0.900            Berechnung des "
                        "Abminderungsfaktor ╝╬\\LT╬r\n"),
              std::string::npos);
}

TEST_F(AnnexPrint, ConnectionAndOtherSteelTables)
{
    NAD_Set_By_Name("EC-Standardparameter");
    const std::string name = NAD_Get_Name();
    EXPECT_EQ(Printed(NAD_Print_EC3_8),
              Title("EN 1993-1-8 (EC 3, Anschlüsse), NA " + name) + VALUE_HEAD + Keep(7) +
                  " 2.2(2)                                     Teilsicherheitsbeiwerte für "
                  "Anschlüsse\n" +
                  Row("└╬\\M3╬r", "1.25 ", "Gleitfestigkeit (Kat.C, GZT)") +
                  Row("└╬\\M3,ser╬r", "1.10 ", "Gleitfestigkeit (Kat.B, GZG)") +
                  Row("└╬\\M4╬r", "1.00 ", "Injektionsschrauben") +
                  Row("└╬\\M6,ser╬r", "1.00 ", "Bolzen (GZG)") +
                  Row("└╬\\M7╬r", "1.10 ", "Vorspannung hochfester Schrauben") +
                  Row("└╬\\M5╬r", "1.00 ", "Hohlprofile in Fachwerken") + "#END_OF_TEXT\n");
    // The factor depends on two things here, so the entry is a small grid: consequence of failure
    // across, damage tolerance or failure without warning down. Two heading lines and two rows
    // make Keep(4).
    EXPECT_EQ(Printed(NAD_Print_EC3_1_9),
              Title("EN 1993-1-9 (EC 3, Ermüdung), NA " + name) + VALUE_HEAD + Keep(4) +
                  " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert für Ermüdung\n"
                  "              niedrig        hoch           \n"
                  "              └╬\\Mf╬r = 1.00     └╬\\Mf╬r = 1.15     Schadenstoleranz\n"
                  "              └╬\\Mf╬r = 1.15     └╬\\Mf╬r = 1.35     Versagen ohne "
                  "Vorankündigung\n#END_OF_TEXT\n");
    const std::string all = Printed(NAD_Print_EC3);
    // find must return 0: these records open the output, ahead of the first title.
    EXPECT_EQ(all.find("@OLI FLAGS 0x380\n@OLI MARGINS 1 0 0\n@OLI RESERVE 6\n#SHOWTABLE\n1 1 0\n"
                       " Ausgewählte Bemessungsparameter des nationalen Anhangs\n"),
              0u);
    // The last part also checks the padding: the label of gamma_M,ser has 10 bytes, so one blank
    // fills it to 11 and two stand before the equals sign.
    for (const char* part : {"EN 1993-1-1", "EN 1993-1-8", "EN 1993-1-5", "EN 1993-1-9",
                             "EN 1993-6", " 7.5(1)       └╬\\M,ser╬r  = 1.00 "}) {
        EXPECT_NE(all.find(part), std::string::npos) << part;
    }
    EXPECT_LT(all.find("EN 1993-1-5"), all.find("EN 1993-1-9"));
    Masks("0 0 0 1000000000 0 0 0 0 0 0");
    // Here the printer writes nothing at all, not even a title, whereas the EN 1993-1-1 table
    // without rows still has its head and end marker.
    EXPECT_EQ(Printed(NAD_Print_EC3_8), "");   // needs rules 0 and 3
    EXPECT_EQ(Printed(NAD_Print_EC3_6), "");
}

TEST_F(AnnexPrint, LabelsAreCutToElevenBytes)
{
    const std::string text = Printed(NAD_Print_EC3_8);
    EXPECT_NE(text.find("              └╬\\M3,ser╬r = 1.10 "), std::string::npos);
}

TEST_F(AnnexPrint, AluminiumTable)
{
    NAD_Set_By_Name("Deutschland");
    // Written out in full, as the label is padded to 7 bytes here, where Row pads to 11.
    const std::string c_row = "              C       = 1.20                Konstante, ANMERKUNG 2"
                              "                  \n";
    // This title carries no annex name although the German annex is in force, and a blank line
    // stands before the last end marker. The three entries reserve 4, 2 and 7 lines, in each case
    // the heading plus its value rows.
    EXPECT_EQ(Printed(NAD_Print_EC9),
              "@OLI FLAGS 0x380\n@OLI RESERVE 6\n" + Title("EN 1999-1-1 (EC 9)") + VALUE_HEAD + Keep(4) +
                  " 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n" +
                  Row("└╬\\M0╬r", "1.10 ", "Querschnittsversagen") +
                  Row("└╬\\M1╬r", "1.10 ", "Stabilitätsversagen") +
                  Row("└╬\\M2╬r", "1.25 ", "Bruchversagen infolge Zug") + Keep(2) +
                  " 6.2.1(5)     Beanspruchbark. d. Querschn.\n" + c_row + Keep(7) +
                  " 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse\n" +
                  Row("└╬\\Mp╬r", "1.25 ", "Bolzenverbindungen") +
                  Row("└╬\\Mw╬r", "1.25 ", "Schweißverbindungen") +
                  Row("└╬\\Ms,ser╬r", "1.10 ", "Gleitwiderstand im GZ d. Gebrauchst.") +
                  Row("└╬\\Ms,ult╬r", "1.25 ", "Gleitwiderstand im GZ d. Tragf.") +
                  Row("└╬\\Ma╬r", "3.00 ", "Geklebte Verbindungen") +
                  Row("└╬\\Mp,ser╬r", "1.00 ", "Bolzen im GZ d. Gebrauchst.") +
                  "\n#END_OF_TEXT\n");
    // The word for code 9 has three digits and sets rule 2, which leaves the constant C of
    // 6.2.1(5). Flags, reserve, title and head are printed as before.
    Masks("0 0 0 0 0 0 0 0 0 001");
    EXPECT_EQ(Printed(NAD_Print_EC9), "@OLI FLAGS 0x380\n@OLI RESERVE 6\n" +
                                          Title("EN 1999-1-1 (EC 9)") + VALUE_HEAD + Keep(2) +
                                          " 6.2.1(5)     Beanspruchbark. d. Querschn.\n" + c_row +
                                          "\n#END_OF_TEXT\n");
}

TEST_F(AnnexPrint, MasonryTable)
{
    NAD_Set_By_Name("EC-Standardparameter");
    // The annex name stands in the opening headline and not in the title of EN 1996-1-1. The
    // margins record sits between title and value head. Both prints below must start with this
    // same text.
    const std::string head = "@OLI FLAGS 0x380\n@OLI RESERVE 6\n#SHOWTABLE\n1 1 0\n"
                             " Ausgewählte Bemessungsparameter des nationalen Anhangs\n " +
                             std::string(NAD_Get_Name()) +
                             "\n0 0 -1 -1\n#END_OF_TEXT\n@OLI YPOS 1 -0.5\n" +
                             Title("EN 1996-1-1 (EC 6)") + "@OLI MARGINS 1 0 0\n" + VALUE_HEAD;
    Masks("");   // registered without masks: rule 0 only
    EXPECT_EQ(Printed(NAD_Print_EC6),
              head +
                  " 2.4.3                                      Teilsicherheitsbeiwerte für "
                  "Mauerwerk\n"
                  "                                            im Grenzzustand der Tragfähigkeit "
                  "für die\n"
                  "              └╬\\M╬r = 1.50                     - ständige und vorübergehende "
                  "Bemessungssituation\n"
                  " 2.4.4        └╬\\M╬r = 1.00                     im Grenzzustand der "
                  "Gebrauchstauglichkeit\n"
                  "#END_OF_TEXT\n");
    NAD_App_Reset();
    // Rule 1 alone prints neither row, but the table is still opened and closed.
    Masks("0 0 0 0 0 0 01 0 0 0");
    EXPECT_EQ(Printed(NAD_Print_EC6), head + "#END_OF_TEXT\n");
}

TEST_F(AnnexPrint, TimberChapterTableOfTheRecommendedAnnex)
{
    NAD_Set_By_Name("EC-Standardparameter");
    Masks("0 0 0 0 0 000001010 0 0 0 0");   // rules 5 and 7
    // The crack factor table appears twice in this print, before the chapter table and again at
    // its end, so its opening is shared by both checks.
    const std::string crack = "#SHOWTABLE\n0 1 2\n Rissfaktor\n"
                              " Rissfaktor k╬\\cr╬r zur Festlegung der effektiven "
                              "Querschnittsbreite\n"
                              " bei der Ermittlung der Schubspannungen aus Querkraft\n"
                              "0 0 -1 -1 0\n";
    const std::string text = Printed(NAD_Print_EC5);
    ASSERT_EQ(NAD_Get_EC5()->number, 0);
    const size_t chapter = text.find(" Kapitel ");
    ASSERT_NE(chapter, std::string::npos);
    // find gives the first match, so this proves the earlier copy; the comparison of the tail
    // proves the later one.
    EXPECT_LT(text.find(crack), chapter);   // rule 5 printed it already
    const std::string tail = "              └╬\\M╬r = 1.25                     Nagelplatten\n\n\n"
                             "#END_OF_TEXT\n" +
                             crack +
                             " k╬\\cr╬r = 0.67   für Voll- und Brettschichtholz\n"
                             " k╬\\cr╬r = 1.00   sonst                         \n"
                             "#END_OF_TEXT\n\n#END_OF_TEXT\n";
    // Without this check a shorter text would make the unsigned difference below wrap around, and
    // substr would throw.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

// The two choices of the timber record print the alternative the editor
// page set: 1 is the first alternative, 2 (the page's second radio button)
// and 0 (files of earlier versions) the second. Oracles: EN 1995-1-1 6.1.7(2)
// k_cr = 0.67 against the German annex's k_cr = 2.0/f_v,k for softwood, and
// w_inst of EN 1995-1-1 (7.2) from the characteristic combination of
// EN 1990 (6.14) against the quasi-permanent combination of the German annex.
TEST_F(AnnexPrint, TimberChoicesPrintWhatThePageSet)
{
    NAD_Set_By_Name("EC-Standardparameter");
    Masks("0 0 0 0 0 000001100 0 0 0 0");   // rules 5 and 6
    const struct {
        int choice;
        bool first;
    } cases[] = {{1, true}, {2, false}, {0, false}};
    for (const auto& c : cases) {
        NAD_Get_EC5()->kcr_switch = c.choice;
        NAD_Get_EC5()->combination_switch = c.choice;
        const std::string text = Printed(NAD_Print_EC5);
        // The alternatives are searched for separately and tested in both directions, so a print
        // with both texts or with neither fails. The annex form is a formula, 2.0/fv,k, not a
        // number.
        const bool fixed = text.find("k╬\\cr╬r = 0.67   für Voll- und Brettschichtholz\n") != std::string::npos;
        const bool annex = text.find(" k╬\\cr╬r = 2.0/fv,k   für Nadelholz\n") != std::string::npos;
        const bool characteristic = text.find(" charakteristischer Kombination\n") != std::string::npos;
        const bool quasi = text.find(" quasiständiger Kombination\n") != std::string::npos;
        EXPECT_EQ(fixed, c.first) << c.choice;
        EXPECT_EQ(annex, !c.first) << c.choice;
        EXPECT_EQ(characteristic, c.first) << c.choice;
        EXPECT_EQ(quasi, !c.first) << c.choice;
    }
}

TEST_F(AnnexPrint, ConcreteTableOfARegisteredProgramWithoutMasks)
{
    NAD_Set_By_Name("EC-Standardparameter");
    Masks("");
    const std::string text = Printed(NAD_Print_EC2);
    // Compared as the end of the output, so the titles before it are not covered. These three
    // clauses are what remains without masks, and the text must stop after them.
    const std::string body =
        VALUE_HEAD +
        " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und "
        "Betonstahl\n"
        "              └╬\\c╬r = 1.50   └╬\\s╬r = 1.15         ständige und vorübergehende "
        "Bemessungssituation\n"
        " 2.4.2.4(2)   └╬\\c╬r = 1.00   └╬\\s╬r = 1.00         Grenzzustand der "
        "Gebrauchstauglichkeit\n"
        " 3.1.6(1)P    Ó╬\\cc╬r = 1.00                    Abminderungsbeiwert für die "
        "Betondruckfestigkeit\n"
        "#END_OF_TEXT\n";
    ASSERT_GE(text.size(), body.size());
    EXPECT_EQ(text.substr(text.size() - body.size()), body) << text;
    EXPECT_EQ(text.find("EN 1992-1-2"), std::string::npos);
    EXPECT_EQ(text.find("EN 1992-2"), std::string::npos);
}

TEST_F(AnnexPrint, ConcreteColumnMinimumShowsItsSecondFactorOnlyWhenSet)
{
    NAD_Set_By_Name("EC-Standardparameter");
    NAD_EC2_Param* ec2 = NAD_Get_EC2();
    // Form 2 takes the factor on N_Ed/f_yd. A second factor above zero adds a line with the share
    // of A_c, and the meaning moves down to that line; at 0 everything fits in one line and no
    // 0.000 may show.
    ec2->form_as_min_col = 2;
    ec2->as_min_col_factor = 0.15;
    ec2->as_min_col_factor2 = 0.003;
    std::string text = Printed(NAD_Print_EC2_Buildings);
    EXPECT_NE(text.find(" 9.5.2(2)     A╬\\s,min╬r = 0.150 N╬\\Ed╬r/f╬\\yd╬r\n"
                        "                     ‗ 0.003 A╬\\c╬r             Mindestbewehrung für "
                        "Stützen [cm²]\n"),
              std::string::npos)
        << text;
    ec2->as_min_col_factor2 = 0;
    text = Printed(NAD_Print_EC2_Buildings);
    EXPECT_NE(text.find(" 9.5.2(2)     A╬\\s,min╬r = 0.150 N╬\\Ed╬r/f╬\\yd╬r        Mindestbewehrung "
                        "für Stützen [cm²]\n"),
              std::string::npos);
    EXPECT_EQ(text.find("‗ 0.000"), std::string::npos);
}

TEST_F(AnnexPrint, ConcreteFormsAndNationalTexts)
{
    NAD_Set_By_Name("EC-Standardparameter");
    NAD_EC2_Param* ec2 = NAD_Get_EC2();
    // Form 2 depends on the annex number: 1 gives a reference to the German annex, 0 the formula
    // with 10.78. Form 1 prints lambda_lim_factor as a fixed limit, 25 as 25.00. k_p also gets the
    // reference with number 1.
    ec2->form_lambda_lim = 2;
    ec2->number = 1;
    std::string text = Printed(NAD_Print_EC2_Buildings);
    EXPECT_NE(text.find(" 5.8.3.1(1)   ┼╬\\lim╬r s. NA-DE                 Grenzwert der "
                        "Schlankheit für Einzeldruckglieder\n"),
              std::string::npos);
    EXPECT_NE(text.find(" 12.6.3(2)    k╬\\p╬r s. NA-DE "), std::string::npos);
    ec2->number = 0;
    text = Printed(NAD_Print_EC2_Buildings);
    EXPECT_NE(text.find(" 5.8.3.1(1)   ┼╬\\lim╬r = 10.78 / n╬/1/2╬r           Grenzwert"),
              std::string::npos);
    ec2->form_lambda_lim = 1;
    ec2->lambda_lim_factor = 25;
    text = Printed(NAD_Print_EC2_Buildings);
    EXPECT_NE(text.find(" 5.8.3.1(1)   ┼╬\\lim╬r = 25.00                  Grenzwert"),
              std::string::npos);
    char cover[160];
    // The first two exposure classes share one entry: the line of class 0 carries the column text
    // with the unit, the line of class 1 the clause. The names come from the record, the values
    // 0.00 and 1.00 are fixed here.
    snprintf(cover, sizeof cover,
             "              %5s      %-5.2lf     %-5.2lf    Expositionsklasse C╬\\min,dur╬r [cm]\n"
             " 4.4.1.2(6)   %5s      %-5.2lf     %-5.2lf    Mindestbetondeckung",
             ec2->exposure_name[0], 0.0, 0.0, ec2->exposure_name[1], 1.0, 0.0);
    EXPECT_NE(text.find(cover), std::string::npos);
    EXPECT_NE(text.find(" 6.2.5(1)     c = 0.50, ã = 0.90, Ã = 0.60  Fugen: Rauhigkeitsbeiwerte "
                        "für verzahnte Fugen\n"),
              std::string::npos);
    const std::string bridges = Printed(NAD_Print_EC2);
    EXPECT_NE(bridges.find("EN 1992-2 (EC 2, Betonbrücken)"), std::string::npos);
    EXPECT_NE(bridges.find(" 7.2(102)     k╬\\1╬r = 0.60 "), std::string::npos);
    EXPECT_NE(bridges.find(" 3.2.3(5)     Klasse N (Tabelle 3.2a)       Betonstahl-Klasse"),
              std::string::npos);
}

TEST_F(AnnexPrint, LoadFactorTables)
{
    NAD_EC0_Param* ec0 = NAD_Get_EC0();
    ec0->rail_psi[0][1] = 0.3;   // printed as the letter a whatever it holds
    const std::string text = Printed(NAD_Print_EC0);
    char line[120];
    // The outer columns come from the record while the middle one must read a, not the 0.30 just
    // stored; the note for a gives 0.80 for one loaded track.
    snprintf(line, sizeof line, " %-34s %5.2lf   a   %5.2lf\n", "LM 71", ec0->rail_psi[0][0],
             ec0->rail_psi[0][2]);
    EXPECT_NE(text.find(line), std::string::npos);
    snprintf(line, sizeof line, " %-34s %5.2lf   a   %5.2lf\n %-34s\n",
             "Horizontaler Erddruck infolge", 0.8, 0.0, "Überschreitung der Verkehrslasten");
    EXPECT_NE(text.find(line), std::string::npos);
    snprintf(line, sizeof line, " %-30s   %-5s   %5.2lf %5.2lf %5.2lf %5.2lf\n", "Wohn-, Büroräume",
             "A, B", 0.7, 0.5, 0.3, 0.3);
    EXPECT_NE(text.find(line), std::string::npos);
    EXPECT_NE(text.find(" ╬Ha ╬r 0.80 wenn nur 1 Gleis belastet wird\n"), std::string::npos);
    EXPECT_EQ(text.find("Bauausführung                         1.50"), std::string::npos);
    EXPECT_LT(text.find("Lastfaktoren (Hochbau)"), text.find("Lastfaktoren (Brückenbau)"));
    // The word 10 sets rule 0 and clears rule 1 for code 0: the building table stays and the
    // bridge table goes.
    Masks("10 0 0 0 0 0 0 0 0 0");
    const std::string buildings = Printed(NAD_Print_EC0);
    EXPECT_EQ(buildings.find("Brückenbau"), std::string::npos);
    EXPECT_NE(buildings.find("Hochbau"), std::string::npos);
}

TEST_F(AnnexPrint, DispatchersAndMissingFiles)
{
    const std::string all = Printed(NAD_Print_All);
    const size_t ec2 = all.find("EN 1992-1-1"), ec3 = all.find("EN 1993-1-1"),
                 ec5 = all.find("DIN EN 1995-1-1"), ec9 = all.find("EN 1999-1-1");
    // find returns npos, the largest size_t, for a missing text. The chain of comparisons together
    // with ec9 not being npos therefore proves that all four are present and in this order.
    EXPECT_LT(ec2, ec3);
    EXPECT_LT(ec3, ec5);
    EXPECT_LT(ec5, ec9);
    EXPECT_NE(ec9, std::string::npos);
    EXPECT_EQ(all.find("EN 1996-1-1"), std::string::npos);   // rule count 0
    EXPECT_NE(Printed(NAD_Print_EC0_If_Rules).find("Lastfaktoren"), std::string::npos);
    // A null stream must give 0 from the single printers and from NAD_Print_All alike. The list
    // needs printers of one signature, since auto deduces a single type.
    for (auto print : {NAD_Print_EC3_1, NAD_Print_EC9, NAD_Print_EC0, NAD_Print_EC2,
                       NAD_Print_EC5, NAD_Print_EC6, NAD_Print_All}) {
        EXPECT_EQ(print(nullptr), 0);
    }
}

}  // namespace
