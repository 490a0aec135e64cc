// The internal-force import: the answer grammars of one cut (sets, info part)
// and of several cuts (exchange objects, sets per cut), malformed answers,
// and whole imports through the stand-in selection tool.
#include "lib/beamcut.h"

#include "tests/lib/tool_fixture.h"

#include <algorithm>
#include <cstring>
#include <vector>

static const std::string Q(const char* text) { return std::string("\xAE") + text + "\xAF"; }

static FILE* Stream(const std::string& text)
{
    FILE* f = tmpfile();
    fwrite(text.data(), 1, text.size(), f);
    rewind(f);
    return f;
}

static int Read_Single(const std::string& text)
{
    FILE* f = Stream(text);
    int n = Read_BeamCut_File(f, "test.res");
    fclose(f);
    return n;
}

class BeamCut : public ToolTest {
protected:
    void TearDown() override
    {
        Clear_BeamCut_Results();
        ToolTest::TearDown();
    }
};

// Two sets of three values, texts and the info part.
static const std::string TWO_SETS = "V:2\n2 3\n1.5 -2 3e3\n7 0.25 " + Q("LK 1") + " " + Q("") +
                                    "\n4 5 6\n8 0.5 " + Q("LK 2") + Q("zwei") +
                                    "\n2 Info\n" + Q("x=0") + Q("b") + Q("") + Q("d") + Q("e") +
                                    Q("x=L") + Q("") + Q("") + Q("") + Q("5");

TEST_F(BeamCut, SingleCutSetsWithTheirTextsAndInfo)
{
    ASSERT_EQ(Read_Single(TWO_SETS), 2);
    double v[3];
    ASSERT_EQ(Get_BeamCut_Values(0, v), 1);
    EXPECT_DOUBLE_EQ(v[0], 1.5);
    EXPECT_DOUBLE_EQ(v[1], -2.0);
    EXPECT_DOUBLE_EQ(v[2], 3000.0);
    EXPECT_EQ(Get_BeamCut_Number(1), 8);
    EXPECT_DOUBLE_EQ(Get_BeamCut_Value(1), 0.5);
    EXPECT_STREQ(Get_BeamCut_Text1(0), "LK 1");
    EXPECT_EQ(Get_BeamCut_Text2(0), nullptr);   // an empty text is none, not ""
    EXPECT_STREQ(Get_BeamCut_Text2(1), "zwei");
    EXPECT_STREQ(Get_BeamCut_Checkpoint(0), "x=0");
    EXPECT_STREQ(Get_BeamCut_Info2(0), "b");
    EXPECT_EQ(Get_BeamCut_Info3(0), nullptr);
    EXPECT_STREQ(Get_BeamCut_Info5(1), "5");
    EXPECT_STREQ(Get_BeamCut_Checkpoint(1), "x=L");
    EXPECT_EQ(Get_BeamCut_Checkpoint(2), nullptr);   // index n
    EXPECT_EQ(Get_BeamCut_Values(-1, v), 0);
}

TEST_F(BeamCut, AnswerEndingAfterTheSetsIsValidWithoutInfo)
{
    ASSERT_EQ(Read_Single("V:1 1 2\n1 2 3 4.5 " + Q("a") + Q("b")), 1);
    EXPECT_EQ(Get_BeamCut_Checkpoint(0), nullptr);
    EXPECT_EQ(Get_BeamCut_Number(0), 3);
    // an info part of another count is passed over
    ASSERT_EQ(Read_Single("V:1 1 2\n1 2 3 4.5 " + Q("a") + Q("b") + " 2 Info " + Q("x")), 1);
    EXPECT_EQ(Get_BeamCut_Checkpoint(0), nullptr);
}

// Each malformed answer is refused whole with one line on standard error:
// nothing of it is handed out.
TEST_F(BeamCut, MalformedAnswersAreRefusedWithAMessage)
{
    struct Case { const char* what; std::string text; const char* message; };
    const Case cases[] = {
        {"no sets", "V:1 0 6", u8"Anzahl der Sätze"},
        {"no values", "V:1 1 0", "Werte je Satz"},
        {"negative count", "V:1 -5 6", u8"Anzahl der Sätze"},
        {"count beyond the bound", "V:1 2000000000 2000000000", u8"Anzahl der Sätze"},
        {"values beyond the bound", "V:1 1 100000", "Werte je Satz"},
        {"no version", "1 1 1 2 3 " + Q("a") + Q("b"), "V:"},
        {"no counts", "V:1", "Anzahl"},
        {"value not a number", "V:1 1 2 nan 1 3 4 " + Q("a") + Q("b"), "endliche Zahl"},
        // The forces are kept in double precision now; beyond 1e30, the bound
        // of every force of the position file (docs/position-file.md), a
        // value is refused as out of range.
        {"value beyond the force range", "V:1 1 1 1e39 3 4 " + Q("a") + Q("b"), "liegt nicht zwischen"},
        {"set cut short", "V:1 2 1 1 3 4 " + Q("a") + Q("b") + " 2", "Satz 2"},
        {"text missing", "V:1 1 1 1 3 4 " + Q("a") + " b", "Text fehlt"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Read_Single(TWO_SETS), 2);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Read_Single(c.text), 0) << c.what;
        std::string message = testing::internal::GetCapturedStderr();
        EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
        // One line, the program's name first, in the terminal's character set.
        EXPECT_EQ(message.find(std::string(program_invocation_short_name) + ": "), 0u) << c.what << ": " << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << c.what;
        EXPECT_EQ(Get_BeamCut_Number(0), 0) << c.what;
        EXPECT_EQ(Get_BeamCut_Value_Count(), 0) << c.what;
    }
}

// One damaged token of a valid answer is refused where it stands, in one line
// naming the file, the line, the set's field and the token, instead of
// shifting the later forces into the wrong fields. The answer's lines: 1 the
// version, 2 the counts, 3 and 5 the forces of a set, 4 and 6 its number,
// value and texts.
TEST_F(BeamCut, ADamagedTokenIsRefusedWithItsLineFieldAndToken)
{
    const std::string texts1 = " " + Q("LK 1") + " " + Q("") + "\n";
    const std::string set2 = "4 5 6\n8 0.5 " + Q("LK 2") + Q("zwei") + "\n";
    struct Case { const char* what; std::string text; const char* reason; };
    const Case cases[] = {
        {"force deleted", "V:2\n2 3\n1.5 3e3\n7 0.25" + texts1 + set2,
         u8"Zeile 4, Block Schnittgrößen: Satz 1, Nummer \"0.25\" ist keine ganze Zahl"},
        {"number and value swapped", "V:2\n2 3\n1.5 -2 3e3\n0.25 7" + texts1 + set2,
         u8"Zeile 4, Block Schnittgrößen: Satz 1, Nummer \"0.25\" ist keine ganze Zahl"},
        {"token appended", "V:2\n2 3\n1.5 -2 3e3 9\n7 0.25" + texts1 + set2,
         u8"Zeile 4, Block Schnittgrößen: Satz 1: Text fehlt (Text 1 nach dem Wert)"},
        {"hexadecimal number", "V:2\n2 3\n1.5 -2 3e3\n0x7 0.25" + texts1 + set2,
         u8"Zeile 4, Block Schnittgrößen: Satz 1, Nummer \"0x7\" ist keine ganze Zahl"},
        {"nan", "V:2\n2 3\n1.5 nan 3e3\n7 0.25" + texts1 + set2,
         u8"Zeile 3, Block Schnittgrößen: Satz 1, Wert 2 = nan ist keine endliche Zahl"},
        {"force out of range", "V:2\n2 3\n1.5 -2e31 3e3\n7 0.25" + texts1 + set2,
         u8"Zeile 3, Block Schnittgrößen: Satz 1, Wert 2 = -2e+31 liegt nicht zwischen -1e+30 und 1e+30"},
        {"decimal comma", "V:2\n2 3\n1.5 -2 3e3\n7 0.25" + texts1 + "4 5,5 6\n8 0.5 " + Q("a") + Q("b"),
         u8"Zeile 5, Block Schnittgrößen: Satz 2, Wert 2 \"5,5\" ist keine Zahl"},
        {"count as a real", "V:2\n2 3.0\n1.5 -2 3e3\n7 0.25" + texts1 + set2,
         u8"Zeile 2, Block Schnittgrößen: Werte je Satz \"3.0\" ist keine ganze Zahl"},
        {"version no integer", "V:2x\n2 3\n1.5 -2 3e3\n7 0.25" + texts1 + set2,
         u8"Zeile 1, Block Schnittgrößen: Version \"2x\" ist keine ganze Zahl"},
        {"file cut in a set", "V:2\n2 3\n1.5 -2 3e3\n7 0.25" + texts1 + "4 5",
         u8"Zeile 5, Block Schnittgrößen: die Datei endet, es fehlt Satz 2, Wert 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Read_Single(c.text), 0);
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_EQ(message, std::string(program_invocation_short_name) + ": test.res: " + c.reason + "\n");
        EXPECT_EQ(Get_BeamCut_Value_Count(), 0);
    }
    // The valid answer behind every case, and the version as its own token.
    ASSERT_EQ(Read_Single("V:2\n2 3\n1.5 -2 3e3\n7 0.25" + texts1 + set2), 2);
    ASSERT_EQ(Read_Single("V: 2\n2 3\n1.5 -2 3e3\n7 0.25" + texts1 + set2), 2);
}

// A multi-cut answer: n exchange objects after "MULTICUT", the sets per cut
// after "RESULTS", 6 values per cut in every set.
static std::string Multi(int cuts, const int* sets, int header_cuts)
{
    FILE* f = tmpfile();
    fprintf(f, "MULTICUT 1\n%d\n", header_cuts);
    for (int i = 0; i < cuts; i++) {
        char name[32];
        snprintf(name, sizeof name, "Schnitt %d", i + 1);
        QUBExport_Object* o = New_QUBExport_Object(3, i + 1, 0, name, 0, nullptr);
        Write_QUBExport_Object(f, o);
        Free_QUBExport_Object(o);
    }
    fprintf(f, "\nRESULTS\n");
    int total = 0;
    for (int i = 0; i < cuts; i++) fprintf(f, "%d ", sets[i]), total += sets[i];
    fprintf(f, "\n");
    for (int s = 0; s < total; s++) {
        for (int k = 0; k < 6 * cuts; k++) fprintf(f, "%d ", 100 * s + k);
        fprintf(f, "%d 0 \xAE" "LK\xAF \xAE\xAF\n", s + 1);
    }
    long size = ftell(f);
    rewind(f);
    std::string text((size_t)size, '\0');
    fread(&text[0], 1, (size_t)size, f);
    fclose(f);
    return text;
}

static int Read_Multi(const std::string& text, int cuts)
{
    FILE* f = Stream(text);
    int n = Read_BeamCut_Multi_File(f, "multi.res", cuts);
    fclose(f);
    return n;
}

TEST_F(BeamCut, MultiCutObjectsAndSetsPerCut)
{
    const int sets[] = {2, 1};
    ASSERT_EQ(Read_Multi(Multi(2, sets, 2), 2), 3);
    EXPECT_EQ(Get_BeamCut_Value_Count(), 12);   // 6 values for each of the 2 cuts
    double v[12];
    ASSERT_EQ(Get_BeamCut_Values(2, v), 1);
    EXPECT_DOUBLE_EQ(v[11], 211.0);
    EXPECT_EQ(Get_MultiCut_Set_Count(0), 2);
    EXPECT_EQ(Get_MultiCut_Set_Count(1), 1);
    EXPECT_EQ(Get_MultiCut_Set_Count(2), 0);
    ASSERT_NE(Get_MultiCut_Object(1), nullptr);
    EXPECT_EQ(Get_MultiCut_Object(2), nullptr);
    EXPECT_EQ(Get_BeamCut_Checkpoint(0), nullptr);   // no info part
}

TEST_F(BeamCut, MultiCutRefusals)
{
    const int sets[] = {1, 1, 1};
    EXPECT_EQ(Read_Multi(Multi(3, sets, 3), 2), 0);   // 3 cuts answered for 2 asked
    EXPECT_EQ(Get_MultiCut_Object(0), nullptr);
    EXPECT_EQ(Read_Multi(Multi(2, sets, 2), 0), 0);
    EXPECT_EQ(Read_Multi("RESULTS\n1\n", 1), 0);
    const int zero[] = {0, 0};
    EXPECT_EQ(Read_Multi(Multi(2, zero, 2), 2), 0);
    // a set count beyond the bound is refused before anything is allocated
    std::string text = Multi(1, sets, 1);
    size_t at = text.find("RESULTS\n1 ");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 10, "RESULTS\n2000000000 ");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Read_Multi(text, 1), 0);
    std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find(u8"Anzahl der Sätze"), std::string::npos) << message;
    // A set count is a whole integer token: read with "%d", "1.0" was 1 and
    // left ".0" for the first force. The reason names the line of the count.
    text = Multi(1, sets, 1);
    at = text.find("RESULTS\n1 ");
    ASSERT_NE(at, std::string::npos);
    const int line = 1 + (int)std::count(text.begin(), text.begin() + (long)at, '\n') + 1;
    text.replace(at, 10, "RESULTS\n1.0 ");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Read_Multi(text, 1), 0);
    message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find(u8"multi.res: Zeile " + std::to_string(line) +
                           u8", Block Schnittgrößen: Schnitt 1, Anzahl der Sätze \"1.0\" ist keine ganze Zahl"),
              std::string::npos)
        << message;
}

// More than 10 cuts: the import is refused before the tool runs, so that no
// more than 10 exchange objects could ever be kept.
TEST_F(BeamCut, MoreThanTenCutsAreRefused)
{
    Install("Ludrin");
    std::vector<const char*> texts(11, "S");
    Component_Selection component{};
    strcpy(component.exchange_base, "/p/K");
    testing::internal::CaptureStdout();
    EXPECT_EQ(Import_BeamCutMultiResults0(&component, 1, 2, 3, 4, 11, texts.data()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Import_BeamCutMultiResults0: n=11 ? to much :-(\n");
    EXPECT_FALSE(Exists(temp + "/Ludrin.argv"));
    const int sets[11] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_EQ(Read_Multi(Multi(11, sets, 11), 11), 0);
}

TEST_F(BeamCut, ImportRunsTheToolOnTheExchangeFileAndReadsItsAnswer)
{
    Install("Ludrin");
    Put(temp + "/Ludrin.answer", TWO_SETS);
    Component_Selection component{};
    strcpy(component.name, "Träger");
    strcpy(component.exchange_base, "/p/K 1");
    EXPECT_EQ(Import_BeamCut_Results(&component, 10000, 4159, 1, 58), 2);
    EXPECT_EQ(Arguments("Ludrin"), "/p/K 1.EX2\n10000\n4159\n1\n58\n");
    EXPECT_STREQ(Get_Selected_Exchange_Base(), "/p/K 1");
    EXPECT_STREQ(Get_BeamCut_Text1(1), "LK 2");
}

// The answer of an earlier selection stays in TEMP when the tool of this one
// writes none or cannot start: it must never be imported as this one's.
TEST_F(BeamCut, AnswerOfAnEarlierSelectionIsNeverImported)
{
    Component_Selection component{};
    strcpy(component.exchange_base, "/p/K");
    Put(temp + "/Ludrin.res", TWO_SETS);
    EXPECT_EQ(Import_BeamCut_Results(&component, 1, 2, 3, 4), 0);   // no tool: nothing ran
    EXPECT_EQ(Get_BeamCut_Number(0), 0);
    Install("Ludrin");
    Put(temp + "/Ludrin.res", TWO_SETS);
    EXPECT_EQ(Import_BeamCut_Results(&component, 1, 2, 3, 4), 0);   // the tool wrote no answer
    EXPECT_FALSE(Exists(temp + "/Ludrin.res"));
}

TEST_F(BeamCut, ArchivedComponentIsUnpackedForTheToolAndRemovedAfter)
{
    Install("Ludrin");
    Install("7za");
    Put(temp + "/Ludrin.answer", TWO_SETS);
    Put(root + "/Projekt.7z", "7z");
    Component_Selection component{};
    component.archived = 1;
    strcpy(component.archive, (root + "/Projekt.7z").c_str());
    Put(temp + "/AAAA.EX2", "unpacked");   // what the archiver would leave
    EXPECT_EQ(Import_BeamCut_Results(&component, 1, 2, 3, 4), 2);
    EXPECT_EQ(Arguments("Ludrin"), temp + "/AAAA.EX2\n1\n2\n3\n4\n");
    EXPECT_FALSE(Exists(temp + "/AAAA.EX2"));
    // an archive that cannot be read: the tool is not started on an undefined file
    unlink((temp + "/Ludrin.argv").c_str());
    strcpy(component.archive, (root + "/fehlt.7z").c_str());
    EXPECT_EQ(Import_BeamCut_Results(&component, 1, 2, 3, 4), 0);
    EXPECT_FALSE(Exists(temp + "/Ludrin.argv"));
}

TEST_F(BeamCut, SameComponentIsOfferedAgain)
{
    Install("Ludrin");
    Put(temp + "/Ludrin.answer", TWO_SETS);
    Component_Selection component{};
    strcpy(component.name, "K1");
    strcpy(component.exchange_base, "/p/K1");
    ASSERT_EQ(Import_BeamCut_Results(&component, 1, 2, 3, 4), 2);
    setenv("QUB_SETTINGS", (root + "/settings.txt").c_str(), 1);
    Put(root + "/settings.txt", "ConsoleAnswer=ja\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Import_BeamCut_Results_Ask(1, 2, 3, 4), 2);
    std::string question = testing::internal::GetCapturedStderr();
    EXPECT_NE(question.find("(K1)"), std::string::npos) << question;
    EXPECT_EQ(Arguments("Ludrin"), "/p/K1.EX2\n1\n2\n3\n4\n");
}
