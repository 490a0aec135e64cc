// The "#Q" record file of imported sections and the conversion store.
#include "dwqb/dwqb_model.h"
#include "profile/qimport.h"
#include "profile/qimport_record.h"
#include "qimport_fixture.h"
#include "lib/textfile.h"

#include <unistd.h>

using kxqimport::Plate_Text;
using kxqimport::QImportTest;
using kxqimport::Tee_Text;

namespace {

// Checks that section objects survive the way through two files: the record file, whose entries
// Read_Sekta_Record turns back into the global DWQB_Model, and the store, which gives back the
// objects themselves. The fixture names both files before each test, and Read seeks one key line
// and lets the reader take over from there. Results land in DWQB_Model, DWQB_Section_Values and
// the fixture's arrays, so a test has to look at them before its next read.
class RecordFile : public QImportTest {
protected:
    void SetUp() override
    {
        QImportTest::SetUp();
        // The name is a suffix to the component name: _01.QIN becomes ABCD0001_01.QIN, the file
        // that Records and Read open.
        QImport_Set_Record_File("_01.QIN");
        QImport_Set_Store_File("_01.GRQ");
    }
    std::string Records() { return kxtest::Read_All(Path("ABCD0001_01.QIN"), "<none>"); }
    // Reads record k of the record file (or of text when given).
    int Read(int k, const std::string& text = "")
    {
        // Empty text leaves the file on disk alone, so the same call can read what
        // QImport_Write_Record_File has just written.
        if (!text.empty()) kxtest::Write_File(Path("ABCD0001_01.QIN"), text);
        FILE* f = QImport_Open_Record_File("r");
        if (!f) return -1;
        char key[16];
        snprintf(key, sizeof key, "#Q%06d", k);
        // -2 for a missing key line and -1 for a missing file stay apart from the reader's own 0
        // (taken) and 1 (refused).
        int result = Seek_Key_Line(f, key, 1) ? Read_Sekta_Record(f, nullptr, kinds, props, &counter) : -2;
        fclose(f);
        return result;
    }
    int kinds[QIMPORT_RECORD_MAX];
    DWQB_Line_Props props[QIMPORT_RECORD_MAX];
    // Starts at -1 so that a 0 after reading proves the reader has set it.
    int counter = -1;
};

std::string Record_Of(int nodes, int lines)
{
    // The second header number is 0 and no extended blocks follow. A negative count is written as
    // given while its loop adds no rows, which makes a broken record out of Record_Of(-3, 1).
    std::string r = "\n#Q000001\n 1 0 /\n 'Viele' /\n " + std::to_string(nodes) + " /\n";
    for (int i = 1; i <= nodes; i++) r += " " + std::to_string(i) + " " + std::to_string(i) + " 0 /\n";
    r += " " + std::to_string(lines) + " /\n";
    for (int i = 1; i <= lines; i++) r += " " + std::to_string(i) + " 1 2 0.5 /\n";
    return r;
}

}  // namespace

TEST_F(RecordFile, ThinWalledObjectIsWrittenWithItsExtendedBlocks)
{
    Object(Tee_Text());
    Object(Plate_Text(), 2, "Platte");
    ASSERT_EQ(QImport_Write_Record_File(), 0);
    // The plain and the extended line blocks come from different blocks of the object text: the
    // second plain line is 2 from node 3 to 4, the second extended one is 7 from node 1 to 3.
    EXPECT_EQ(Records(),
              "\n#Q000001\n 1 1 /\n 'Probe T                 ' /\n"
              " 4 /\n 1 5.000000 0.000000 /\n 2 -5.000000 0.000000 /\n 3 0.000000 0.000000 /\n"
              " 4 0.000000 10.000000 /\n"
              " 2 /\n 1 1 2 1.000000 /\n 2 3 4 0.500000 /\n"
              " 2 /\n"
              " 0 1 1 2 1.000000 1.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /\n"
              " 1 7 1 3 2.000000 2.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 /\n"
              " 44 1.500000 2.500000 3.000000 4.000000 5.000000 6.000000 7.000000 8.000000 /\n"
              "\n#Q000002\n 2 1 /\n 'Platte                  ' /\n"
              " 1 /\n 4 /\n 1 0.000000 0.000000 0.000000 /\n 2 4.000000 0.000000 0.000000 /\n"
              " 3 4.000000 2.000000 0.000000 /\n 4 0.000000 2.000000 0.000000 /\n"
              " 3 /\n 5 1.000000 0.500000 0.000000 /\n 6 2.000000 0.500000 0.000000 /\n"
              " 7 1.000000 1.500000 0.000000 /\n");
}

// The modeller is not installed, at writing nor at reading: the record is the
// same and reads back with its line properties and FEM values.
TEST_F(RecordFile, RecordReadsBackWhetherOrNotTheModellerIsInstalled)
{
    const std::string tee = Tee_Text();
    std::string text = tee.substr(0, tee.find("7 1 3")) + "2 3 4 0 0 0.5 0.6 0.2 0 0.1 0.2 0.3 0.4 1 30 -45 0\n" +
                       tee.substr(tee.find(" -1\n"));
    Object(text);
    ASSERT_EQ(QImport_Write_Record_File(), 0);
    Enable_QImport();
    ASSERT_EQ(QImport_Modeller_Ready(), 0);
    // Clears the global values, so that the numbers checked below can only come from the file.
    DWQB_Section_Values = DWQB_Section_Values_Record{};
    ASSERT_EQ(Read(1), 0);
    EXPECT_EQ(counter, 0);
    const DWQB_Section_Header& h = DWQB_Model.header;
    EXPECT_STREQ(h.name, "Probe T                 ");
    EXPECT_EQ(h.number, 1);
    EXPECT_EQ(h.node_count, 4);
    EXPECT_EQ(h.line_count, 2);
    EXPECT_EQ(h.line_a[1], 2);
    EXPECT_EQ(h.line_b[1], 3);
    EXPECT_FLOAT_EQ(h.line_t[1], 0.5f);
    EXPECT_DOUBLE_EQ(props[1].t_b, 0.6);
    EXPECT_DOUBLE_EQ(props[1].sagitta, 0.2);
    EXPECT_DOUBLE_EQ(props[1].fillet[3], 0.4);
    // The object text holds degrees, the line properties radians: 30 becomes about 0.5236 and -45
    // about -0.7854.
    EXPECT_NEAR(props[1].rot_a, 30 * 0.017453292519943295, 1e-6);
    EXPECT_NEAR(props[1].rot_b, -45 * 0.017453292519943295, 1e-6);
    EXPECT_EQ(h.flags, DWQB_FLAG_GIVEN_IT | DWQB_FLAG_GIVEN_IW | DWQB_FLAG_GIVEN_SHEAR);
    EXPECT_DOUBLE_EQ(DWQB_Section_Values.I_T, 1.5);
    EXPECT_DOUBLE_EQ(DWQB_Section_Values.I_w, 2.5);
    EXPECT_DOUBLE_EQ(DWQB_Section_Values.I_w0, 3);
    EXPECT_DOUBLE_EQ(DWQB_Section_Values.y_M, 4);
    EXPECT_DOUBLE_EQ(DWQB_Section_Values.z_M, 5);
    EXPECT_DOUBLE_EQ(DWQB_Section_Values.I_zw, 8);
}

TEST_F(RecordFile, CountsAndNodesAreChecked)
{
    FILE* log = tmpfile();
    // The limit of 100 is inclusive for nodes and lines. Further down, a line to the unknown node
    // 9, a node list that ends early and an unreadable header are refused, whereas an extended
    // block that announces 5 lines may end early with a row of zeros.
    struct Case {
        std::string text;
        int result;
        // An empty string is found in every log, so such a case checks the result alone.
        const char* logged;
    } cases[] = {
        {Record_Of(100, 100), 0, ""},
        {Record_Of(101, 1), 1, "zuviele Knoten"},
        {Record_Of(2, 101), 1, "zuviele Kanten"},
        {Record_Of(-3, 1), 1, ""},
        {"\n#Q000001\n 1 0 /\n 'A' /\n 1 /\n 1 0 0 /\n 1 /\n 1 1 9 0.5 /\n", 1, ""},
        {"\n#Q000001\n 1 0 /\n 'A' /\n 2 /\n 1 0 0 /\n", 1, ""},
        {"\n#Q000001\n x /\n", 1, ""},
        {"\n#Q000001\n 1 1 /\n 'A' /\n 2 /\n 1 0 0 /\n 2 1 0 /\n 1 /\n 1 1 2 0.5 /\n"
         " 5 /\n 0 1 1 2 1 1 0 0 0 0 0 0 0 /\n 0 0 0 0 0 0 0 0 0 /\n", 0, ""},
    };
    for (const Case& c : cases) {
        FILE* f = tmpfile();
        fputs(c.text.c_str(), f);
        rewind(f);
        ASSERT_TRUE(Seek_Key_Line(f, "#Q000001", 1));
        // Reopening with w+ empties the log; otherwise a message of an earlier case could satisfy
        // a later one.
        log = freopen(nullptr, "w+", log);
        EXPECT_EQ(Read_Sekta_Record(f, log, kinds, props, &counter), c.result) << c.text.substr(0, 60);
        EXPECT_NE(kxtest::Contents(log).find(c.logged), std::string::npos) << c.logged;
        // A refused record must not leave a half-filled model behind.
        if (c.result) {
            EXPECT_EQ(DWQB_Model.header.node_count, 0);
        }
        fclose(f);
    }
    fclose(log);
    EXPECT_EQ(Read_Sekta_Record(nullptr, nullptr, kinds, props, &counter), 1);

    // A thick-walled record is no line model.
    Object(Plate_Text(), 2, "Platte");
    ASSERT_EQ(QImport_Write_Record_File(), 0);
    // 1 and not -2: the record is there under its list position, and the reader refuses it.
    EXPECT_EQ(Read(1), 1);
}

TEST_F(RecordFile, OldRecordsWithoutExtendedBlocksRead)
{
    // Replacing six characters from index 3 turns #Q000001 into #Q000002. The record behind the
    // first one must not be taken for its extended blocks.
    ASSERT_EQ(Read(1, Record_Of(3, 2) + Record_Of(2, 1).replace(3, 6, "000002")), 0);
    EXPECT_EQ(DWQB_Model.header.line_count, 2);
    EXPECT_EQ(kinds[1], 0);
    EXPECT_DOUBLE_EQ(props[1].t_a, 0.5);
    EXPECT_EQ(DWQB_Model.header.flags, 0);
}

TEST_F(RecordFile, StoreSavesAndLoadsTheObjects)
{
    QImport_Object* a = Object(Tee_Text());
    Object(Plate_Text(), 2, "Platte");
    ASSERT_EQ(QImport_Save_Store(-1), 0);
    const std::string store = kxtest::Read_All(Path("_01.GRQ"));
    EXPECT_EQ(store.substr(0, 40), "VARNO-SEKTA-ConversionFile V.1\n@SYNC1@\n1");
    EXPECT_NE(store.find("\n@SYNC2@\n2 " + std::to_string(Plate_Text().size() + 1) + " «Platte                  »\nOBJECT"),
              std::string::npos);

    // Objects that profiles hold stay; the equal loaded one merges into it.
    QImport_Add_Reference(a, 1);
    EXPECT_EQ(QImport_Load_Store(-1), 2);
    ASSERT_EQ(QImport_Object_Count(), 2);
    EXPECT_EQ(QImport_Object_at(1), a);
    EXPECT_EQ(a->reference_count, 1);
    EXPECT_EQ(Text(QImport_Object_at(2)), Plate_Text());
    EXPECT_EQ(QImport_Object_at(2)->kind, 2);

    // Objects behind a missing mark are not read; a length beyond the file stops.
    std::string gap = store;
    gap.replace(gap.find("@SYNC2@"), 7, "@SYNC3@");
    ASSERT_TRUE(kxtest::Write_File(Path("_01.GRQ"), gap));
    // With no reference left the load drops the old objects, so the plate of the previous load is
    // gone too.
    QImport_Add_Reference(a, -1);
    EXPECT_EQ(QImport_Load_Store(-1), 1);
    EXPECT_EQ(QImport_Object_Count(), 1);
    std::string longer = store;
    const std::string length = std::to_string(Plate_Text().size() + 1);
    // The offset 3 skips the line feed, the 2 and the blank, so only the length is changed.
    longer.replace(longer.find("\n2 " + length) + 3, length.size(), "999999");
    ASSERT_TRUE(kxtest::Write_File(Path("_01.GRQ"), longer));
    EXPECT_EQ(QImport_Load_Store(-1), 1);
    // A length below every number gives an object without text.
    std::string negative = store;
    negative.replace(negative.find("\n2 " + length) + 3, length.size(), "-99999999999999999999");
    ASSERT_TRUE(kxtest::Write_File(Path("_01.GRQ"), negative));
    EXPECT_EQ(QImport_Load_Store(-1), 2);
    ASSERT_NE(QImport_Object_at(2), nullptr);
    EXPECT_EQ(QImport_Object_at(2)->text, nullptr);

    QImport_Reset();
    QImport_Set_Store_File("_01.GRQ");
    // A store file still exists from the step before, so its absence afterwards shows that saving
    // an empty list deletes it.
    ASSERT_EQ(QImport_Save_Store(-1), 0);
    EXPECT_NE(access(Path("_01.GRQ").c_str(), F_OK), 0) << "an empty list leaves no store";
}
