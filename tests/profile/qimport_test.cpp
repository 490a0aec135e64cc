// Imported-section objects: the section object text, the object list, the
// exchange file and the edit cycle through a fake KX-SEKTA.
#include "profile/profimport.h"
#include "profile/qimport.h"
#include "profile/qimport_text.h"
#include "qimport_fixture.h"

#include <unistd.h>

using kxqimport::QImportTest;
using kxqimport::Tee_Text;
using kxqimport::Plate_Text;

// ---- the section object text ----------------------------------------------

TEST_F(QImportTest, BlocksAreFoundOnlyAfterALineFeed)
{
    // The text starts with OBJECT without a line feed before it, so this keyword is not found
    // although it is there.
    QImport_Object* o = Object("OBJECT\n1 2 3\nNODES 4\n1 0 0\n2 1 1\n\nPICTURE\n");
    EXPECT_EQ(QImport_Find_Block(o, "OBJECT", nullptr), 0);
    int n = -7;
    ASSERT_EQ(QImport_Find_Block(o, "NODES", &n), 1);
    EXPECT_EQ(n, 4);
    char line[QIMPORT_LINE_SIZE];
    // QImport_Next_Record takes no object: it reads on from where the last QImport_Find_Block
    // stopped, so a search for another block in between would move the position.
    ASSERT_EQ(QImport_Next_Record(line, sizeof line), 1);
    EXPECT_STREQ(line, "1 0 0");
    ASSERT_EQ(QImport_Next_Record(line, sizeof line), 1);
    EXPECT_STREQ(line, "2 1 1");
    n = -7;
    ASSERT_EQ(QImport_Find_Block(o, "PICTURE", &n), 1);
    EXPECT_EQ(n, -7) << "no number on the keyword line keeps the count";
    // PICTURE is the last line, and nothing is left to read behind it.
    EXPECT_EQ(QImport_Next_Line(), nullptr);
    EXPECT_EQ(QImport_Find_Block(nullptr, "NODES", &n), 0);
}

TEST_F(QImportTest, ValuesAreFoundByTheirFourCharacterKey)
{
    // The added lines stand behind a further block, PICTURE, and hold the awkward cases: a key of
    // two characters, a key given twice with an unreadable first value, and a key without a value.
    QImport_Object* o = Object(Tee_Text() + "\nPICTURE 0\n.XX_ 1\n.Q 5\n.BAD x\n.BAD 3\n.ABC\n");
    double v = -1;
    EXPECT_EQ(QImport_Find_Value(o, ".EZ_", &v), 1);
    EXPECT_DOUBLE_EQ(v, 1.604272);
    EXPECT_EQ(QImport_Find_Value(o, ".XX_", &v), 1) << "keys are looked for across later blocks";
    EXPECT_DOUBLE_EQ(v, 1);
    EXPECT_EQ(QImport_Find_Value(o, ".Q", &v), 0) << "a short key matches no longer line";
    // The line with x matches first and has no number; the search does not go on to the 3 in the
    // next line.
    EXPECT_EQ(QImport_Find_Value(o, ".BAD", &v), 0) << "the first matching line decides";
    EXPECT_EQ(QImport_Find_Value(o, ".ABC", &v), 0);
    QImport_Object* bare = Object("\nNODES 1\n.A__ 4\n");
    EXPECT_EQ(QImport_Find_Value(bare, ".A__", &v), 0) << "no VALUES block";
}

TEST_F(QImportTest, FemValuesFollowTheLevelAndTheValuesPresent)
{
    // The first number is the level, the others are the values. The smaller of the level and the
    // count of values present decides: "10 1 2 3" gives 4 + 8 = 12 for its first two values, "3 1"
    // only 4, and the full line adds 32 to make 44. A level of zero or below gives nothing.
    struct Case {
        const char* line;
        int flags;
    } cases[] = {
        {"10 1 2 3 4 5 6 7 8 9 10", 44}, {"10 1 2 3", 12}, {"2 1 2", 12}, {"1 1 2", 4},
        {"3 1", 4},                      {"0 1 2", 0},     {"5", 0},      {"-1 1 2 3 4 5 6 7 8 9 10", 0},
    };
    for (const Case& c : cases) {
        QImport_Reset();
        QImport_Object* o = Object(std::string("\nFEMVALUES\n") + c.line + "\n");
        QImport_FEM_Values fem;
        // Returns 1 for each of the lines, even where no value is taken; a caller has to look at
        // the flags to know what is given.
        ASSERT_EQ(QImport_Read_FEM_Values(o, &fem), 1);
        EXPECT_EQ(fem.flags, c.flags) << c.line;
        EXPECT_DOUBLE_EQ(fem.value[0], c.flags ? 1 : 0) << c.line;
        // The fifth value is handed out with the full set only and is 0 otherwise.
        EXPECT_DOUBLE_EQ(fem.value[4], c.flags == 44 ? 5 : 0) << c.line;
    }
}

// The records of the line blocks as every reader takes them: the sixteen
// fields of a NEWLINES record in their order, the record that closes the
// block and a broken one; NODES and LINES with their counts.
TEST_F(QImportTest, RecordsOfTheLineBlocks)
{
    QImport_Line_Record l = {};
    // The input has distinct numbers in nearly every field, so a shifted field shows up. The 8, 9
    // and 5 go into none of the members checked here; the 1 behind the sagitta is the kind.
    ASSERT_EQ(QImport_Parse_Newline("2 3 4 8 9 0.5 0.6 0.7 1 0.1 0.2 0.3 0.4 5 30 -45 0", &l), 1);
    EXPECT_EQ(l.number, 2);
    EXPECT_EQ(l.a, 3);
    EXPECT_EQ(l.b, 4);
    EXPECT_EQ(l.kind, 1);
    const double got[9] = {l.t_a, l.t_b, l.sagitta, l.r_al, l.r_ar, l.r_el, l.r_er, l.rot_a, l.rot_b};
    const double want[9] = {0.5, 0.6, 0.7, 0.1, 0.2, 0.3, 0.4, 30, -45};
    for (int i = 0; i < 9; i++) EXPECT_DOUBLE_EQ(got[i], want[i]) << i;
    EXPECT_EQ(QImport_Parse_Newline(" -1", &l), 0);
    // A negative line number closes the block even when a whole record follows it. 0 therefore
    // means the regular end and -1 a broken record, and a reader must keep the two apart.
    EXPECT_EQ(QImport_Parse_Newline("-3 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0", &l), 0);
    EXPECT_EQ(QImport_Parse_Newline("2 3 4 0 0 1 1 0 0", &l), -1);
    EXPECT_EQ(QImport_Parse_Newline("", &l), -1);

    QImport_Object* o = Object(Tee_Text());
    std::vector<QImport_Node_Entry> nodes;
    std::vector<QImport_Plain_Line> lines;
    ASSERT_EQ(QImport_Read_Nodes(o, &nodes), 1);
    ASSERT_EQ(QImport_Read_Lines(o, &lines), 1);
    ASSERT_EQ(nodes.size(), 4u);
    // Positions count from 0, so node number 4 is found at 3; -1 stands for a number that no node
    // has.
    EXPECT_EQ(QImport_Node_Position(nodes, 4), 3);
    EXPECT_EQ(QImport_Node_Position(nodes, 9), -1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].a, 3);
    EXPECT_DOUBLE_EQ(lines[1].t, 0.5);
    QImport_Object* short_block = Object("\nNODES 3\n1 0 0\n2 1 1\n\nLINES 1\n1 1 x 1\n");
    // Both vectors still hold the entries of the tee and are emptied before the next reads.
    nodes.clear();
    lines.clear();
    EXPECT_EQ(QImport_Read_Nodes(short_block, &nodes), 0) << "three counted, two there";
    EXPECT_EQ(QImport_Read_Lines(short_block, &lines), 0) << "a broken record";
}

// ---- the object list ------------------------------------------------------

TEST_F(QImportTest, ListPositionsCopiesAndDuplicates)
{
    QImport_Object* a = Object(Tee_Text());
    QImport_Object* b = QImport_Copy_Object(a);
    // 0 means equal, as with strcmp; the different pair further down gives 1.
    EXPECT_EQ(QImport_Same_Object(a, b), 0);
    EXPECT_EQ(b->reference_count, 0);
    EXPECT_EQ(QImport_Object_Count(), 2);
    // Positions in the list count from 1, which leaves 0 free to say that an object is not in it.
    EXPECT_EQ(QImport_Object_Index(b), 2);
    EXPECT_EQ(QImport_Object_at(1), a);
    EXPECT_EQ(QImport_Object_at(0), nullptr);
    EXPECT_EQ(QImport_Object_at(3), nullptr);
    QImport_Object outside{};
    EXPECT_EQ(QImport_Object_Index(&outside), 0);

    // The merged object takes over the references of both: 2 + 1 = 3. The duplicate leaves the
    // list, so from here on only the returned pointer may be used.
    QImport_Add_Reference(b, 2);
    QImport_Add_Reference(a, 1);
    EXPECT_EQ(QImport_Merge_Duplicate(b), a);
    EXPECT_EQ(a->reference_count, 3);
    EXPECT_EQ(QImport_Object_Count(), 1);

    QImport_Object* c = Object(Plate_Text(), 2, "Platte");
    EXPECT_EQ(QImport_Same_Object(a, c), 1);
    EXPECT_EQ(QImport_Merge_Duplicate(c), c);
    // c has no reference and goes, while a stays with its three; c must not be used after this
    // call.
    QImport_Free_Unreferenced();
    EXPECT_EQ(QImport_Object_Count(), 1);
    EXPECT_EQ(QImport_First_Object(), a);
}

TEST_F(QImportTest, RenameOverwritesTheFramedNameInPlace)
{
    QImport_Object* o = Object(Tee_Text("Alt"));
    const int length = o->text_length;
    // The frame is 24 characters wide. The longer name is cut to fit and the shorter one below is
    // filled with 20 blanks, so the text keeps its length and whatever follows the name stays
    // where it is.
    ASSERT_EQ(QImport_Rename_Object(o, "Ein sehr langer neuer Name, der nicht passt"), 1);
    EXPECT_EQ(o->text_length, length);
    EXPECT_STREQ(o->name, "Ein sehr langer neuer Na");
    EXPECT_NE(Text(o).find("«Ein sehr langer neuer Na»"), std::string::npos);
    ASSERT_EQ(QImport_Rename_Object(o, "Kurz"), 1);
    EXPECT_NE(Text(o).find("«Kurz                    »"), std::string::npos);
    EXPECT_STREQ(o->name, "Kurz                    ");

    // From here on there is no usable frame: one without room between its marks, one whose closing
    // mark stands on the next line, and a text without any. Each is refused with 0.
    QImport_Object* empty_frame = Object("\nOBJECT\n1 1 1\n«»\n");
    EXPECT_EQ(QImport_Rename_Object(empty_frame, "X"), 0);
    QImport_Object* open_frame = Object("\nOBJECT\n1 1 1\n«abc\n»\n");
    EXPECT_EQ(QImport_Rename_Object(open_frame, "X"), 0);
    QImport_Object* none = Object("\nNODES 0\n");
    EXPECT_EQ(QImport_Rename_Object(none, "X"), 0);
    EXPECT_EQ(QImport_Rename_Object(nullptr, "X"), 0);
}

// ---- names of the files ---------------------------------------------------

TEST_F(QImportTest, FilesLieBesideTheComponentAndLongNamesAreRefused)
{
    char path[4096];
    ASSERT_EQ(QImport_Exchange_Path(path, sizeof path), 1);
    EXPECT_EQ(std::string(path), Path("XPRT.TMP"));
    ASSERT_NE(QImport_Set_Store_File("_01.GRQ"), nullptr);
    // A store number is put before the name, giving 3_01.GRQ; -1 stands for the store without a
    // number.
    ASSERT_EQ(QImport_Store_Path(3, path, sizeof path), 1);
    EXPECT_EQ(std::string(path), Path("3_01.GRQ"));
    ASSERT_EQ(QImport_Store_Path(-1, path, sizeof path), 1);
    EXPECT_EQ(std::string(path), Path("_01.GRQ"));
    ASSERT_NE(QImport_Set_Record_File("_01.QIN"), nullptr);
    ASSERT_EQ(QImport_Record_Path(path, sizeof path), 1);
    EXPECT_EQ(std::string(path), Path("ABCD0001_01.QIN"));

    testing::internal::CaptureStderr();
    // 101 characters are one too many, and 100 are accepted further down. A name that leads into
    // another directory is refused as well.
    EXPECT_EQ(QImport_Set_Exchange_File(std::string(101, 'x').c_str()), nullptr);
    EXPECT_EQ(QImport_Set_Exchange_File("../elsewhere.tmp"), nullptr);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("KX-SEKTA: "), std::string::npos);
    ASSERT_EQ(QImport_Exchange_Path(path, sizeof path), 1);
    EXPECT_EQ(std::string(path), Path("XPRT.TMP")) << "a refused name leaves the old one";
    EXPECT_NE(QImport_Set_Exchange_File(std::string(100, 'x').c_str()), nullptr);
    // The name alone has 100 characters, so a buffer of 50 cannot take the path; the call reports
    // 0 instead of handing out a shortened one.
    EXPECT_EQ(QImport_Exchange_Path(path, 50), 0) << "a path that does not fit is refused";
}

// ---- the exchange file ----------------------------------------------------

TEST_F(QImportTest, LineModelIsWrittenAndReadBack)
{
    const QImport_Node_Entry nodes[] = {{1, 0, 0}, {2, 10, 0}, {3, 10, 5.5}};
    QImport_Line_Record lines[2] = {};
    lines[0] = {1, 1, 2, 0, 1, 1, 0, 0, 0, 0.2, 0, 0, 0};
    // The members have the rotations before the radii, whereas the written record has the radii
    // first and 30 and -45 near its end. The LINES block has room for one thickness and gets the
    // mean: (0.5 + 1.5) / 2 = 1.
    lines[1] = {2, 2, 3, 1, 0.5, 1.5, 0.25, 30, -45, 0, 0, 0.1, 0.1};
    QImport_Values_Record values = {12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
    const QImport_Export_Tables tables = {"DWQB_QImport", 0, 3, 2, nodes, lines, &values};
    QImport_Object* o = QImport_Write_Exchange_Tables(&tables);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->kind, 1);
    EXPECT_STREQ(o->name, "DWQB_QImport            ");
    EXPECT_EQ(Text(o),
              "\nOBJECT\n1 1000 1001\n«DWQB_QImport            »\n"
              "\nNODES 3\n1 0 0\n2 10 0\n3 10 5.5\n"
              "\nLINES 2\n1 1 2 1\n2 2 3 1\n"
              "\nNEWLINES\n"
              "1 1 2 0 0 1 1 0 0 0.2 0 0 0 1 0 0 0\n"
              "2 2 3 0 0 0.5 1.5 0.25 1 0 0 0.1 0.1 1 30 -45 0\n"
              " -1\n"
              "12 1 2 3 4 5 6 7 8 9 10\n");
    // The length counts the closing zero byte as well, so it is one more than the visible text.
    EXPECT_EQ(o->text_length, (int)Text(o).size() + 1);

    const QImport_Export_Tables refused = {"X", 14, 0, 2, nodes, lines, nullptr};
    EXPECT_EQ(QImport_Write_Exchange_Tables(&refused), nullptr);
    EXPECT_EQ(QImport_Write_Exchange_Tables(nullptr), nullptr);
}

TEST_F(QImportTest, ExchangeTextNeedsAFramedNameOfTwentyFourCharacters)
{
    struct Case {
        std::string name;
        int taken;
    } cases[] = {{std::string(23, 'n'), 0}, {std::string(24, 'n'), 1}, {std::string(25, 'n'), 0}};
    for (const Case& c : cases) {
        const std::string text = "\nOBJECT\n2 5 6\n«" + c.name + "»\n\nPOLYS 0\n";
        ASSERT_TRUE(kxtest::Write_File(Path("XPRT.TMP"), text));
        // The object starts out with a valid text, so that the checks below show a refused file
        // empties it rather than leaving the old content.
        QImport_Object* o = Object(Tee_Text());
        // The result is 0 for the accepted and the refused names alike; only the kind and the text
        // tell whether something was taken.
        EXPECT_EQ(QImport_Read_Exchange_File(o), 0);
        EXPECT_EQ(o->kind, c.taken ? 2 : 0) << c.name.size();
        EXPECT_EQ(o->text != nullptr, c.taken == 1) << c.name.size();
        EXPECT_EQ(o->text_length, c.taken ? (int)text.size() + 1 : 0);
    }
    unlink(Path("XPRT.TMP").c_str());
    QImport_Object* o = Object(Tee_Text());
    QImport_Read_Exchange_File(o);
    EXPECT_EQ(o->kind, 0) << "a missing exchange file leaves an empty object";
}

// ---- KX-SEKTA -------------------------------------------------------------

TEST_F(QImportTest, ProgramsOfKxSektaAreFoundWhateverTheirCase)
{
    EXPECT_EQ(QImport_Modeller_Available(), 0);
    // The directory and the program are spelled differently from the SEKTA.EXE asked for below;
    // the path returned has the spelling found on disk.
    Install("kx-sekta/Sekta.exe", "exit 0\n");
    EXPECT_EQ(QImport_Modeller_Available(), 0) << "the modeller is missing";
    Install("kx-sekta/BRIXTEL", "exit 0\n");
    EXPECT_EQ(QImport_Modeller_Available(), 1);
    EXPECT_EQ(Sekta_Modeller_Available(), 1) << "one rule for both";
    // Ready asks for more than available: the programs have to be there and the import has to be
    // enabled.
    EXPECT_EQ(QImport_Modeller_Ready(), 0) << "not before the import is enabled";
    Enable_QImport();
    EXPECT_EQ(QImport_Modeller_Ready(), 1);
    char path[4096];
    ASSERT_EQ(Sekta_Directory_File("SEKTA.EXE", path, sizeof path), 1);
    EXPECT_EQ(std::string(path), exec + "/kx-sekta/Sekta.exe");
    EXPECT_EQ(Sekta_Directory_File("SEKTA.EXE", path, 10), 0);
}

TEST_F(QImportTest, EditCycleHandsTheObjectOverAndReadsTheAnswer)
{
    Fake_Sekta();
    Answer(Plate_Text());
    QImport_Set_Caller_Name("KX-EC3K5");
    QImport_Object* thin = Object(Tee_Text());
    QImport_Object* answer = QImport_Edit_with_Sekta(1, thin);
    // The answer is written into the object that was handed over, so pointers to it stay valid
    // while its kind and text change.
    ASSERT_EQ(answer, thin);
    EXPECT_EQ(kxtest::Read_All(temp + "/handed"), Tee_Text());
    // The arguments arrive one per line: the program, the mode, the exchange file, the caller's
    // name and a closing 0.
    EXPECT_EQ(kxtest::Read_All(temp + "/args"),
              exec + "/KX-SEKTA/SEKTA.EXE\n1\n" + Path("XPRT.TMP") + "\nKX-EC3K5\n0\n");
    EXPECT_EQ(thin->kind, 2);
    EXPECT_EQ(Text(thin), Plate_Text());

    // Mode 1 and an object of kind 2: KX-SEKTA starts without an exchange file.
    answer = QImport_Edit_with_Sekta(1, thin);
    EXPECT_EQ(kxtest::Read_All(temp + "/handed", "<none>"), "<none>");

    // Without the prepared answer the fake program has nothing to give back, which must not cost
    // the object its text.
    unlink((temp + "/answer").c_str());
    answer = QImport_Edit_with_Sekta(2, thin);
    EXPECT_EQ(answer, thin) << "no answer: the object unchanged";
    EXPECT_EQ(Text(thin), Plate_Text());
    EXPECT_EQ(QImport_Edit_with_Sekta(2, nullptr), nullptr);
}

TEST_F(QImportTest, MissingKxSektaKeepsTheObject)
{
    // Nothing is installed in this test, so the start fails. The reference is there to show that
    // the failure changes neither the text nor the count.
    QImport_Object* o = QImport_Add_Reference(Object(Tee_Text()), 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(QImport_Edit_with_Sekta(1, o), o);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(u8"INSTALLATIONSFEHLER ?"), std::string::npos) << err;
    EXPECT_NE(err.find(u8"ist nicht verfügbar."), std::string::npos) << err;
    EXPECT_EQ(Text(o), Tee_Text());
    EXPECT_EQ(o->reference_count, 1);
}
