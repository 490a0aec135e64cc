// QXP keyed records: key lines, picking records by pattern and the value
// descriptor tables.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "lib/qubkeyed.h"

#include "support/kx_test_support.h"

namespace {

// Each test gets one record that is initialised before the body and freed after it, so a test may
// leave arrays in it. A test that declares a record of its own has to call Init and Free for it
// itself.
class KeyedTest : public kxtest::StreamTest {
protected:
    void SetUp() override
    {
        StreamTest::SetUp();
        // Init gives the record a defined state before the first Reset, Resize or Free works on
        // it.
        Init_QUBExport_Keyed_Record(&record);
    }
    void TearDown() override
    {
        Free_QUBExport_Keyed_Values(&record);
        StreamTest::TearDown();
    }
    // A record of the given kind whose doubles are 100 + position.
    void MakeRecord(int kind)
    {
        // Resetting first lets a test call this repeatedly on the same record, as the loop over
        // kinds does.
        Reset_QUBExport_Keyed_Record(&record);
        // The kind of a record is its seventh key, index 6.
        record.keys[6] = kind;
        // The counts go in the order ints, doubles, texts. Thirteen doubles match the count of the
        // first descriptor table, so its last position, 12, is filled.
        ASSERT_EQ(Resize_QUBExport_Keyed_Values(&record, 1, 13, 0), 1);
        record.values.ints[0] = 5;
        // An expected value names the position it came from: 112 can only be position 12.
        for (int i = 0; i < 13; i++) record.values.doubles[i] = 100 + i;
    }
    QUBExport_Keyed_Record record;
};

}  // namespace

TEST_F(KeyedTest, NewRecordHasAnyKeysAndEmptyValues)
{
    QUBExport_Keyed_Record* heap = New_QUBExport_Keyed_Record();
    ASSERT_NE(heap, nullptr);
    // -1 is also the value that a pattern treats as matching any key.
    for (int key : heap->keys) EXPECT_EQ(key, -1);
    EXPECT_EQ(heap->values.n_doubles, 0);
    EXPECT_EQ(heap->reserved[2], 0);
    EXPECT_EQ(heap->table, nullptr);
    Delete_QUBExport_Keyed_Record(heap);
}

TEST_F(KeyedTest, KeyLines)
{
    // A null rest means that the stream position after the call is not checked.
    struct Case { const char* line; int ok; int keys[7]; const char* rest; };
    // A short line leaves the missing keys at -1, and keys after the seventh are read past, so the
    // stream stands at X either way. 010 is decimal ten, not octal eight. A wrong separator fails
    // the call but is itself consumed, which leaves "3\n". A line without its ending fails
    // although both keys were stored.
    const Case cases[] = {
        {"1|2|3\nX", 1, {1, 2, 3, -1, -1, -1, -1}, "X"},
        {"1|2|3|4|5|6|7|8|9\nX", 1, {1, 2, 3, 4, 5, 6, 7}, "X"},
        {"1|2|3|4|5|6|7\nX", 1, {1, 2, 3, 4, 5, 6, 7}, "X"},
        {"010|-2\n", 1, {10, -2, -1, -1, -1, -1, -1}, ""},
        {"1|2;3\n", 0, {1, 2, -1, -1, -1, -1, -1}, "3\n"},
        {"1|x\n", 0, {1, -1, -1, -1, -1, -1, -1}, nullptr},
        {"1|2", 0, {1, 2, -1, -1, -1, -1, -1}, ""},
    };
    for (const Case& c : cases) {
        Load(c.line);
        // No expected key is 9, so an entry that the reader leaves untouched fails the comparison,
        // also when the call returns 0.
        int keys[7] = {9, 9, 9, 9, 9, 9, 9};
        EXPECT_EQ(Read_QUBExport_Keys(stream, keys), c.ok) << c.line;
        for (int i = 0; i < 7; i++) EXPECT_EQ(keys[i], c.keys[i]) << c.line << " key " << i;
        if (!c.rest) continue;
        std::string rest;
        // The int keeps EOF distinct from every byte value.
        for (int ch; (ch = fgetc(stream)) != EOF;) rest += (char)ch;
        EXPECT_EQ(rest, c.rest) << c.line;
    }
}

TEST_F(KeyedTest, RecordTextFormAndRoundTrip)
{
    const int keys[7] = {1, 2, 3, 4, 5, 6, 0};
    memcpy(record.keys, keys, sizeof keys);
    ASSERT_EQ(Resize_QUBExport_Keyed_Values(&record, 0, 1, 0), 1);
    record.values.doubles[0] = 1.5;
    ASSERT_EQ(Write_QUBExport_Keyed_Record(stream, &record), 1);
    // The mark brings its own line break in front. With no ints and no texts, the doubles line
    // follows the counts directly. Written also leaves the stream where the read below finds the
    // record from its start.
    EXPECT_EQ(Written(), "\n<QXP\n1|2|3|4|5|6|0\n0 1 0\n 1.500000e+00\n");
    QUBExport_Keyed_Record read;
    Init_QUBExport_Keyed_Record(&read);
    ASSERT_EQ(Read_QUBExport_Keyed_Record(stream, nullptr, &read), 1);
    EXPECT_EQ(memcmp(read.keys, keys, sizeof keys), 0);
    // An exact comparison is fine because 1.5 survives the six printed decimals unchanged.
    EXPECT_EQ(Get_QUBExport_Keyed_Double(&read, 0), 1.5);
    EXPECT_EQ(Read_QUBExport_Keyed_Record(stream, nullptr, &read), 0);
    Free_QUBExport_Keyed_Values(&read);
}

TEST_F(KeyedTest, WriterRefusesUncarriableTextBeforeTheMark)
{
    ASSERT_EQ(Resize_QUBExport_Keyed_Values(&record, 0, 0, 1), 1);
    // The closing guillemet ends a text on file, so one inside the text would cut it short when
    // read back.
    record.values.strings[0] = strdup("»");
    EXPECT_EQ(Write_QUBExport_Keyed_Record(stream, &record), 0);
    // The texts have to be checked before the first byte goes out; otherwise a mark without a
    // usable record would stay in the stream.
    EXPECT_EQ(Written(), "");
}

TEST_F(KeyedTest, PatternSkipsOtherKinds)
{
    std::string file;
    // Four records differ only in their kind and carry the int 10 + kind. The fifth has another
    // first key but is again of kind 3.
    for (int kind = 0; kind < 4; kind++)
        file += "\n<QXP\n1|1|1|1|1|1|" + std::to_string(kind) + "\n1 0 0\n " +
                std::to_string(10 + kind) + "\n";
    file += "\n<QXP\n2|1|1|1|1|1|3\n1 0 0\n 20\n";
    Load(file);
    // Only the kind is fixed. The first read passes over kinds 0 to 2 and returns 13, the second
    // goes on from there and returns 20 in spite of the different first key, and the third finds
    // nothing more.
    const int pattern[7] = {-1, -1, -1, -1, -1, -1, 3};
    ASSERT_EQ(Read_QUBExport_Keyed_Record(stream, pattern, &record), 1);
    EXPECT_EQ(record.keys[6], 3);
    EXPECT_EQ(Get_QUBExport_Keyed_Int(&record, 0), 13);
    // The values are freed by hand because no Reset comes between these reads.
    Free_QUBExport_Keyed_Values(&record);
    ASSERT_EQ(Read_QUBExport_Keyed_Record(stream, pattern, &record), 1);
    EXPECT_EQ(Get_QUBExport_Keyed_Int(&record, 0), 20);
    Free_QUBExport_Keyed_Values(&record);
    EXPECT_EQ(Read_QUBExport_Keyed_Record(stream, pattern, &record), 0);
}

// A caller walking a result file resets the record between reads; the next
// read gives the arrays of the last record back (the leak checker watches).
TEST_F(KeyedTest, ReadingAgainAfterResetReplacesTheValues)
{
    // The first record fills all three arrays and the second has only a double, so ints or texts
    // left over from the first would show.
    Load("\n<QXP\n1|2|3|4|5|6|0\n2 1 1\n 7 8\n 1.5\n«a»\n"
         "\n<QXP\n1|2|3|4|5|6|1\n0 1 0\n 2.5\n");
    ASSERT_EQ(Read_QUBExport_Keyed_Record(stream, nullptr, &record), 1);
    EXPECT_EQ(record.values.n_ints, 2);
    Reset_QUBExport_Keyed_Record(&record);
    ASSERT_EQ(Read_QUBExport_Keyed_Record(stream, nullptr, &record), 1);
    EXPECT_EQ(record.keys[6], 1);
    EXPECT_EQ(record.values.n_ints, 0);
    EXPECT_EQ(record.values.ints, nullptr);
    EXPECT_EQ(record.values.n_strings, 0);
    EXPECT_EQ(Get_QUBExport_Keyed_Double(&record, 0), 2.5);
}

TEST_F(KeyedTest, MatchAndKeyAccess)
{
    const int keys[7] = {1, 2, 3, 4, 5, 6, 7};
    const int any[7] = {-1, -1, -1, -1, -1, -1, -1};
    // The second key agrees and only the last differs, 6 against 7: a single fixed key that
    // differs rejects the record.
    const int other[7] = {-1, 2, -1, -1, -1, -1, 6};
    EXPECT_EQ(QUBExport_Keys_Match(keys, nullptr), 1);
    EXPECT_EQ(QUBExport_Keys_Match(keys, any), 1);
    EXPECT_EQ(QUBExport_Keys_Match(keys, other), 0);
    // Missing keys match nothing, not even a pattern of only -1, while a missing pattern matches
    // any keys.
    EXPECT_EQ(QUBExport_Keys_Match(nullptr, any), 0);
    EXPECT_EQ(Get_QUBExport_Key(keys, 6), 7);
    // Valid indexes are 0 to 6. The 0 returned outside them is also a possible key value, so a
    // caller cannot tell the two apart.
    EXPECT_EQ(Get_QUBExport_Key(keys, 7), 0);
    EXPECT_EQ(Get_QUBExport_Key(keys, -1), 0);
}

TEST_F(KeyedTest, DescriptorTables)
{
    // Kinds 0 and 2 share one table and kinds 1 and 3 the other. The addresses are compared, not
    // the contents.
    EXPECT_EQ(QUBExport_Descriptor_Table(0), QUBExport_Descriptor_Table(2));
    EXPECT_EQ(QUBExport_Descriptor_Table(1), QUBExport_Descriptor_Table(3));
    EXPECT_NE(QUBExport_Descriptor_Table(0), QUBExport_Descriptor_Table(1));
    EXPECT_EQ(QUBExport_Descriptor_Table(4), nullptr);
    EXPECT_EQ(QUBExport_Descriptor_Table(-1), nullptr);
    const QUBExport_Descriptor_Set* first = QUBExport_Descriptor_Table(0);
    const QUBExport_Descriptor_Set* second = QUBExport_Descriptor_Table(1);
    EXPECT_EQ(first->version, 2);
    EXPECT_EQ(first->count, 13);
    // Index turns a key into its position: key 24 stands last of the 13 entries, at 12. Key 12 is
    // not in this table and gives -1.
    EXPECT_EQ(QUBExport_Descriptor_Index(first, 24), 12);
    EXPECT_EQ(QUBExport_Descriptor_Index(second, 20), 8);
    EXPECT_EQ(QUBExport_Descriptor_Index(first, 12), -1);
    EXPECT_STREQ(QUBExport_Descriptor_Entry(first, 7)->name, "V\xC1");
    EXPECT_STREQ(QUBExport_Descriptor_Entry(first, 11)->name, "M\xD3");
    EXPECT_STREQ(QUBExport_Descriptor_Entry(first, 11)->unit, "kN/m");
    EXPECT_STREQ(QUBExport_Descriptor_Entry(second, 16)->unit, "\x89");
    EXPECT_STREQ(QUBExport_Descriptor_Entry(second, 18)->name, "APr");
    // Entry takes a key, not a position. Position 5 exists in this table, since key 20 stands at
    // 8, but there is no key 5.
    EXPECT_EQ(QUBExport_Descriptor_Entry(second, 5), nullptr);
    record.keys[6] = 3;
    EXPECT_EQ(QUBExport_Record_Descriptor_Table(&record), second);
    EXPECT_EQ(QUBExport_Record_Descriptor_Table(nullptr), nullptr);
}

TEST_F(KeyedTest, DoublesByRequestedKeys)
{
    MakeRecord(0);
    double out[3] = {9, 9, 9};
    // Key 6 stands at position 6 and key 24 at position 12, giving 106 and 112. Key 12 is absent
    // from the table of kind 0, which yields 0.0 without failing the call.
    const int keys[3] = {6, 24, 12};
    ASSERT_EQ(Get_QUBExport_Keyed_Doubles(&record, keys, 3, out), 1);
    EXPECT_EQ(out[0], 106);
    EXPECT_EQ(out[1], 112);
    EXPECT_EQ(out[2], 0.0);
    // Without keys the doubles are copied by position, so the third is 102.
    ASSERT_EQ(Get_QUBExport_Keyed_Doubles(&record, nullptr, 3, out), 1);
    EXPECT_EQ(out[2], 102);

    // Kind 7 has no table, so keys cannot be resolved: the call fails and still overwrites the 9
    // with zero. Copying by position needs no table and goes on working.
    record.keys[6] = 7;
    out[0] = 9;
    EXPECT_EQ(Get_QUBExport_Keyed_Doubles(&record, keys, 3, out), 0);
    EXPECT_EQ(out[0], 0.0);
    ASSERT_EQ(Get_QUBExport_Keyed_Doubles(&record, nullptr, 2, out), 1);
    EXPECT_EQ(out[1], 101);
    // A table set in the record serves where the kind supplies none. Key 12 is at position 0
    // there, hence 100.
    record.table = QUBExport_Descriptor_Table(1);
    const int second_end[1] = {12};
    ASSERT_EQ(Get_QUBExport_Keyed_Doubles(&record, second_end, 1, out), 1);
    EXPECT_EQ(out[0], 100);

    out[0] = 9;
    EXPECT_EQ(Get_QUBExport_Keyed_Doubles(nullptr, keys, 1, out), 0);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(Get_QUBExport_Keyed_Doubles(&record, keys, 1, nullptr), 0);
}

TEST_F(KeyedTest, KmodAndFirstIntOnlyForKindsTwoAndThree)
{
    struct Case { int kind; double kmod; int first; };
    // Every record holds the same 13 doubles and the int 5, so the zeros come from the kind alone.
    // 112 is the double at position 12.
    const Case cases[] = {{0, 0.0, 0}, {1, 0.0, 0}, {2, 112, 5}, {3, 112, 5}, {4, 0.0, 0}};
    for (const Case& c : cases) {
        MakeRecord(c.kind);
        EXPECT_EQ(Get_QUBExport_Keyed_Kmod(&record), c.kmod) << c.kind;
        EXPECT_EQ(Get_QUBExport_Keyed_First_Int(&record), c.first) << c.kind;
    }
}
