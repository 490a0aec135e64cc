// Designations of the standards and the literature list, byte for byte.
#include "nad_fixture.h"

namespace {

// The long form puts the edition inside the bracket that already names the Eurocode, so code 12
// turns from "(EC 3, Hochbau)" into "(EC 3, Hochbau, 12.10)". A name without such a bracket gets
// one for the edition, as in "DIN 18800 (11.08)".
TEST(NormDesignation, FormsWithAndWithoutEdition)
{
    struct Case {
        int         code, with_edition, short_form;
        const char* expected;
    };
    // These texts hold while the old edition switch is 1. The codes 14, 30, 33 and -1 must give an
    // empty string rather than null, because EXPECT_STREQ tells "" from a null pointer.
    const Case cases[] = {
        {12, 0, 0, "EN 1993-1-1 (EC 3, Hochbau)"},
        {12, 1, 0, "EN 1993-1-1 (EC 3, Hochbau, 12.10)"},
        {12, 1, 1, "EC 3-1-1 (12.10)"},
        {12, 0, 1, "EC 3-1-1"},
        {29, 0, 0, "EN 1999-1-1 (EC 9)"},
        {29, 1, 1, "EC 9-1-1 (3.14)"},
        {11, 1, 0, "EN 1990 (EC 0, 12.10)"},
        {4, 1, 0, "EN 1992-1-1 (EC 2, Hochbau, 1.11)"},
        {24, 1, 0, "EN 1993-1-5 (EC 3, Plattenbeulen, 10.19)"},
        {22, 1, 1, "EC 6 (2.13)"},
        {0, 1, 0, "DIN 1045 (7.88)"},
        {3, 1, 1, "ÖN B 4700 (6.01)"},
        {3, 1, 0, "ÖNORM B 4700 (6.01)"},
        {13, 0, 0, "EN 1993-1-8 (EC 3, Anschlüsse)"},
        {16, 1, 0, "DIN 18800 (11.08)"},
        {25, 0, 1, "DIN 18800"},
        {2, 1, 1, "DIN-Fb 102 (3.03)"},
        {1, 1, 0, "DIN 1045-1 (7.01) mit Ber.2 (6.05)"},
        {1, 1, 1, "DIN 1045-1 (7.01)"},
        {1, 0, 0, "DIN 1045-1"},
        {14, 1, 1, ""},
        {30, 0, 0, ""},
        {33, 0, 0, ""},
        {-1, 1, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(Norm_Designation(c.code, c.with_edition, c.short_form), c.expected) << c.code;
    }
    // With the switch at 0 code 1 gets the edition 8.08 in both forms. At 1 the long form reads
    // "(7.01) mit Ber.2 (6.05)" and the short form stops after "(7.01)".
    Set_Norm_Old_Edition(0);
    EXPECT_STREQ(Norm_Designation(1, 1, 0), "DIN 1045-1 (8.08)");
    EXPECT_STREQ(Norm_Designation(1, 1, 1), "DIN 1045-1 (8.08)");
    EXPECT_STREQ(Norm_Designation(7, 1, 0), "DIN-Fachbericht 104 (3.09)");
    EXPECT_EQ(Get_Norm_Old_Edition(), 0);
    // The switch outlives the test and a plain TEST has no fixture to set it back, so it returns
    // to 1, the value the table above needs.
    Set_Norm_Old_Edition(1);
}

class NormLiterature : public kxnad::NadTest {
protected:
    // Returns as many lines as Get_Norm_Literature counts. The strings are copies, so they outlive
    // the local record, and a group without lines gives an empty vector.
    std::vector<std::string> Group(int group)
    {
        Norm_Literature record = {};
        int count = Get_Norm_Literature(group, &record);
        std::vector<std::string> lines;
        for (int i = 0; i < count; i++) lines.push_back(record.line[i]);
        return lines;
    }
};

// No annex is chosen first, and the counts already include the German lines. Under
// NAD_NAME_STANDARD group 12 drops from 5 lines to 4 and group 29 from 5 to 3, so index 2 is then
// the last of group 29.
TEST_F(NormLiterature, GermanAnnexAddsItsLines)
{
    std::vector<std::string> steel = Group(12);
    ASSERT_EQ(steel.size(), 5u);
    EXPECT_EQ(steel[0], "EN 1993-1-1, Eurocode 3: Bemessung und Konstruktion von Stahlbauten -");
    EXPECT_EQ(steel[3], "  EN 1993-1-1/A1, Ergänzungen zur EN 1993-1-1, Ausgabe Juli 2014");
    EXPECT_EQ(steel[4], "EN 1993-1-1/NA, Nationaler Anhang zur EN 1993-1-1, Ausgabe Dezember 2018");
    std::vector<std::string> aluminium = Group(29);
    ASSERT_EQ(aluminium.size(), 5u);
    EXPECT_EQ(aluminium[4], "EN 1999-1-1/NA - A1:2014 + A2:2015 + A3:2015, Änderungen");
    EXPECT_EQ(Group(19).size(), 6u);

    NAD_Set_By_Name(NAD_NAME_STANDARD);
    EXPECT_EQ(Group(12).size(), 4u);
    EXPECT_EQ(Group(29).size(), 3u);
    EXPECT_EQ(Group(29)[2], "  Deutsche Fassung EN 1999-1-1:2007 + A1:2009 + A2:2013, Ausgabe März 2014");
}

// EN 1993-1-4 for a stainless member's list: DIN EN 1993-1-4:2015-10 with
// its German annex DIN EN 1993-1-4/NA:2017-01.
TEST_F(NormLiterature, StainlessSteelHasItsGroup)
{
    std::vector<std::string> stainless = Group(NORM_EN_1993_1_4);
    ASSERT_EQ(stainless.size(), 4u);
    EXPECT_EQ(stainless[0].substr(0, 12), "EN 1993-1-4,");
    EXPECT_EQ(stainless[2], "  Deutsche Fassung EN 1993-1-4:2006 + A1:2015, Ausgabe Oktober 2015");
    EXPECT_EQ(stainless[3], "EN 1993-1-4/NA, Nationaler Anhang zur EN 1993-1-4, Ausgabe Januar 2017");
    NAD_Set_By_Name(NAD_NAME_STANDARD);
    EXPECT_EQ(Group(NORM_EN_1993_1_4).size(), 3u);
}

TEST_F(NormLiterature, GroupsAndSwitches)
{
    NAD_Set_By_Name(NAD_NAME_STANDARD);
    EXPECT_EQ(Group(6).size(), 0u);
    EXPECT_EQ(Group(7).size(), 0u);
    // Group 40 has a count of 1 with an empty text, unlike 6, 7 and -1, whose count is 0.
    EXPECT_EQ(Group(40), std::vector<std::string>{""});
    EXPECT_EQ(Group(0)[1], "Erläuterungen zu DIN 1045 Beton und Stahlbeton, Ausgabe 07.88,");
    EXPECT_EQ(Group(1).size(), 4u);
    Set_Norm_Old_Edition(0);
    std::vector<std::string> din = Group(1);
    ASSERT_EQ(din.size(), 3u);
    EXPECT_EQ(din[1], "  Ausgabe August 2008");
    EXPECT_EQ(Group(24)[0], "EN 1993-1-5, Eurocode 3: Bemessung und Konstruktion von Stahlbauten - "
                            "Teil 1-5: Plattenförmige Bauteile;");
    EXPECT_EQ(Group(10)[0].substr(0, 12), "EN 1992-1-2,");
    Set_Norm_ENV_Fire(1);
    EXPECT_EQ(Get_Norm_ENV_Fire(), 1);
    std::vector<std::string> env = Group(10);
    ASSERT_EQ(env.size(), 3u);
    EXPECT_EQ(env[0], "ENV 1992-1-2, Eurocode 2 (Vornorm): Planung von Stahlbeton- und Spannbetontragwerken -");
    EXPECT_EQ(env[2], "  Deutsche Fassung ENV 1992-1-2:1995, Ausgabe Mai 1997");
    // The fire switch stays on when the annex changes: group 10 keeps its ENV lines and gains the
    // German one as a fourth.
    NAD_Set_By_Name(NAD_NAME_GERMANY);
    env = Group(10);
    ASSERT_EQ(env.size(), 4u);
    EXPECT_EQ(env[3], "ENV 1992-1-2/NA, Nationaler Anhang zur DIN V ENV 1992-1-2, DIN-Fachbericht 92, 2000");
    // Group 12 has lines, so the 0 comes from the missing record.
    EXPECT_EQ(Get_Norm_Literature(12, nullptr), 0);
    EXPECT_EQ(Group(-1).size(), 0u);
}

}  // namespace
