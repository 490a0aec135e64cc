// QXP exchange objects: text form, round trips, skipping unknown types,
// placements, details, the file header and the object searches.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "lib/qubexport.h"

#include "support/kx_test_support.h"

namespace {

class ExportTest : public kxtest::StreamTest {
protected:
    // Several tests leave one or both pointers null, so freeing has to accept null.
    void TearDown() override
    {
        Free_QUBExport_Object(object);
        Free_QUBExport_Object(read);
        StreamTest::TearDown();
    }
    QUBExport_Type1_Data* Data(QUBExport_Object* of)
    {
        // Only an object created or read with its type data may be passed here. For the others
        // type_data is null.
        return (QUBExport_Type1_Data*)of->type_data;
    }
    // The fixture owns whatever these two point to at the end. A test that uses one of them twice
    // must free the first object itself.
    QUBExport_Object* object = nullptr;
    QUBExport_Object* read = nullptr;
};

void SetDoubles(QUBExport_Object* object, const double* values, int count)
{
    // The three sizes are the numbers of ints, doubles and strings. A failing ASSERT leaves only
    // this helper, not the test that called it.
    ASSERT_EQ(Resize_QUBParam_Values(&object->values, 0, count, 0), 1);
    for (int i = 0; i < count; i++) object->values.doubles[i] = values[i];
}

}  // namespace

TEST_F(ExportTest, TypeOneObjectWithoutValuesHasItsExactForm)
{
    // The fifth argument decides whether the object gets type data. With 0 it stays untyped and
    // type_data is null.
    object = New_QUBExport_Object(5, 1, 2, "x", 1, nullptr);
    ASSERT_NE(object, nullptr);
    ASSERT_EQ(Write_QUBExport_Object(stream, object), 1);
    // The first line holds the type in hex, the number, the name, the ID and a 0 for the missing
    // header comment. Next come the type number 1 and the counts of ints, doubles and strings. The
    // following 0 is the flags of the type data, which have no values behind them, and the end
    // mark closes the object.
    EXPECT_EQ(Written(), "\n0x5 1 «x» 2 0\n1\n0 0 0\n0\n\n#QXP_OBJECT_EOD\n");
    read = Read_QUBExport_Object(stream);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->type, QUBExport_Type1());
    ASSERT_NE(read->type_data, nullptr);
    EXPECT_EQ(Data(read)->flags, 0);
    EXPECT_EQ(Data(read)->values.n_ints, 0);
}

TEST_F(ExportTest, FullObjectRoundTripsWhole)
{
    // The long name, string and comment have to come back uncut.
    object = New_QUBExport_Object(3, 4, 77, std::string(300, 'N').c_str(), 1, nullptr);
    ASSERT_NE(object, nullptr);
    Set_QUBParam_Header_Comment(strdup("Kopf\nzweite Zeile"), &object->head);
    ASSERT_EQ(Resize_QUBParam_Values(&object->values, 3, 1, 1), 1);
    object->values.ints[2] = 12;
    // -0.125 has an exact binary form and a short decimal one, so it can be compared without a
    // tolerance after its way through text.
    object->values.doubles[0] = -0.125;
    object->values.strings[0] = strdup(std::string(150, 't').c_str());
    std::string comment(230, 'k');
    comment[99] = '\n';
    ASSERT_EQ(Set_QUBExport_Object_Comment(object, comment.c_str()), 1);
    // Bit 0 of the flags says that values follow in the type data. It has to be set along with
    // them, since the reader goes by it.
    Data(object)->flags = 1;
    ASSERT_EQ(Resize_QUBParam_Values(&Data(object)->values, 1, 0, 1), 1);
    Data(object)->values.ints[0] = 9;
    ASSERT_EQ(Write_QUBExport_Object(stream, object), 1);
    ASSERT_EQ(Write_End_Of_QUBExportBlock(stream, 8), 1);
    // The text itself is not needed here. The call matters because the reads below then start at
    // the beginning of the stream.
    Written();

    read = Read_QUBExport_Object(stream);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->head.type, 3);
    EXPECT_EQ(read->head.number, 4);
    EXPECT_EQ(read->head.id, 77);
    EXPECT_STREQ(read->head.name, object->head.name);
    EXPECT_STREQ(read->head.comment, "Kopf\nzweite Zeile");
    // The getter takes the type the caller expects and then the index. The variant below asks for
    // no type and reads ints[2].
    EXPECT_EQ(Get_QUBExport_Object_Int(read, 3, 2), 12);
    EXPECT_EQ(Get_QUBExport_Object_Int2(read), 12);
    EXPECT_EQ(Get_QUBExport_Object_Double(read, 3, 0), -0.125);
    EXPECT_STREQ(Get_QUBExport_Object_String(read, 3, 0), object->values.strings[0]);
    EXPECT_EQ(Get_QUBExport_Object_Comment(read), comment);
    ASSERT_NE(read->type_data, nullptr);
    EXPECT_EQ(Data(read)->flags, 1);
    EXPECT_EQ(Get_QUBParam_Int(&Data(read)->values, 0), 9);

    // The end of a block is an ordinary object of type 1 without type data. Its number is the one
    // given to the writer, and its ID is -1.
    QUBExport_Object* end = Read_QUBExport_Object(stream);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->head.type, 1);
    EXPECT_EQ(end->head.number, 8);
    EXPECT_EQ(end->head.id, -1);
    EXPECT_STREQ(end->head.name, "End_Of_QUBExportBlock");
    EXPECT_EQ(end->type, nullptr);
    Free_QUBExport_Object(end);
}

TEST_F(ExportTest, UnknownTypeIsSkippedToItsEndMark)
{
    // Type 7 is unknown, but the common part before its data can still be read, including the int
    // 5. Everything after that is skipped up to the end mark, even a line with quote marks, so
    // that the next read starts at the following object.
    Load("\n0x9 1 «fremd» 3 0\n7\n1 0 0\n 5\nirgendwelche Daten\n«mit » Text\n"
         "#QXP_OBJECT_EOD\n"
         "\n0x1 2 «End_Of_QUBExportBlock» -1 0\n0\n0 0 0\n");
    read = Read_QUBExport_Object(stream);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->type, nullptr);
    EXPECT_EQ(read->type_data, nullptr);
    EXPECT_EQ(Get_QUBParam_Int(&read->values, 0), 5);
    QUBExport_Object* next = Read_QUBExport_Object(stream);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->head.type, 1);
    EXPECT_EQ(next->head.number, 2);
    Free_QUBExport_Object(next);
}

TEST_F(ExportTest, TypeDataThatCannotBeReadLeavesTheObjectUntyped)
{
    // The type data announces 9999999 ints and delivers none. Only the type data is lost: the
    // object itself is still returned.
    Load("\n0x5 1 «x» 2 0\n1\n0 0 0\n1\n9999999 0 0\n\n#QXP_OBJECT_EOD\n");
    read = Read_QUBExport_Object(stream);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->type_data, nullptr);
    EXPECT_EQ(Get_QUBExport_Object_Int(read, 5, 0), 0);
}

TEST_F(ExportTest, MalformedObjectsGiveNull)
{
    // In order: an empty file, an end right after the first line, two ints announced but one
    // given, and text blocks with a huge and a negative number after TXB.
    const char* files[] = {
        "",
        "\n0x5 1 «x» 2 0\n",
        "\n0x5 1 «x» 2 0\n0\n2 0 0\n 1\n",
        "\n0x5 1 «x» 2 0\n268435456\n0 0 0\nTXB20000000\n«a»\n#QXP_OBJECT_EOC\n",
        "\n0x5 1 «x» 2 1\nTXB-3\n#EOC\n0\n0 0 0\n",
    };
    for (const char* file : files) {
        fclose(stream);
        // Each case gets a fresh stream, so a short text is not followed by the rest of a longer
        // one before it.
        stream = tmpfile();
        Load(file);
        EXPECT_EQ(Read_QUBExport_Object(stream), nullptr) << file;
    }
}

TEST_F(ExportTest, WriterRefusesUncarriableTextsAndWritesNothing)
{
    object = New_QUBExport_Object(5, 1, 2, "x", 1, nullptr);
    ASSERT_NE(object, nullptr);
    // A control character is refused, although a line break in a comment is allowed, as the round
    // trip above shows.
    ASSERT_EQ(Set_QUBExport_Object_Comment(object, "Zeile\x01"), 1);
    EXPECT_EQ(Write_QUBExport_Object(stream, object), 0);
    // Without the comment, only the string set below can cause the second refusal. Its closing
    // quote mark would end the text too early for a reader.
    ASSERT_EQ(Set_QUBExport_Object_Comment(object, nullptr), 1);
    Data(object)->flags = 1;
    ASSERT_EQ(Resize_QUBParam_Values(&Data(object)->values, 0, 0, 1), 1);
    Data(object)->values.strings[0] = strdup("a»b");
    EXPECT_EQ(Write_QUBExport_Object(stream, object), 0);
    // Both calls must leave the stream empty, so the writer has to check every text, also those in
    // the type data, before it puts out the first character.
    EXPECT_EQ(Written(), "");
}

TEST_F(ExportTest, CommentCopiesAndNullRemoves)
{
    object = New_QUBExport_Object(5, 1, 2, nullptr, 0, nullptr);
    ASSERT_NE(object, nullptr);
    // An empty comment is not the same as none: it reads back as "" and not as null.
    ASSERT_EQ(Set_QUBExport_Object_Comment(object, ""), 1);
    ASSERT_NE(Get_QUBExport_Object_Comment(object), nullptr);
    EXPECT_STREQ(Get_QUBExport_Object_Comment(object), "");
    ASSERT_EQ(Set_QUBExport_Object_Comment(object, nullptr), 1);
    EXPECT_EQ(Get_QUBExport_Object_Comment(object), nullptr);
}

TEST_F(ExportTest, ValuesAnswerOnlyForTypedObjectsOfTheAskedType)
{
    object = New_QUBExport_Object(4, 1, 2, "x", 0, nullptr);
    ASSERT_EQ(Resize_QUBParam_Values(&object->values, 3, 0, 0), 1);
    object->values.ints[0] = 6;
    object->values.ints[2] = 8;
    // The value 6 is there, but an untyped object answers with 0 or an empty string. Only the
    // getter for ints[2] ignores this.
    EXPECT_EQ(Get_QUBExport_Object_Int(object, 4, 0), 0);
    EXPECT_STREQ(Get_QUBExport_Object_String(object, 4, 0), "");
    EXPECT_EQ(Get_QUBExport_Object_Int2(object), 8);
    read = New_QUBExport_Object(4, 1, 2, "x", 1, nullptr);
    ASSERT_EQ(Copy_QUBParam_Values(&read->values, &object->values), 1);
    EXPECT_EQ(Get_QUBExport_Object_Int(read, 4, 0), 6);
    // Asking for type 3 on an object of type 4 gives 0 as well, so a caller cannot tell a mismatch
    // from a stored 0.
    EXPECT_EQ(Get_QUBExport_Object_Int(read, 3, 0), 0);
}

TEST_F(ExportTest, BlockNamesMarksAndSeek)
{
    const char* names[] = {"#QXP_??????", "#QXP_HEADER", "#QXP_EINWNCHW", "#QXP_OBJECTS",
                           "#QXP_PARAM", "#QXP_??????"};
    for (int i = 0; i <= 5; i++) EXPECT_STREQ(QUBExport_Block_Name(i), names[i]) << i;
    EXPECT_STREQ(QUBExport_Block_Name(-1), "#QXP_??????");
    ASSERT_EQ(Write_QUBExport_Block_Mark(stream, 3), 1);
    ASSERT_EQ(Write_QUBExport_Block_Mark(stream, 4), 1);
    EXPECT_EQ(Written(), "\n#QXP_OBJECTS\n\n#QXP_PARAM\n");
    // With 1 as the last argument the search starts at the beginning, with 0 at the current
    // position. After block 4 has been found, block 3 lies behind the reader and only a search
    // from the start reaches it.
    EXPECT_EQ(Seek_QUBExport_Block(stream, 4, 1), 1);
    EXPECT_EQ(Seek_QUBExport_Block(stream, 3, 0), 0);
    EXPECT_EQ(Seek_QUBExport_Block(stream, 3, 1), 1);
}

TEST_F(ExportTest, FileHeaderCarriesTheCurrentObject)
{
    // The header is filled from these environment variables. They belong to the whole process, so
    // they stay set after this test.
    setenv("QUB_APPLICATION_NUMBER", "180", 1);
    setenv("QUB_OBJECT_ID", "42", 1);
    setenv("QUB_FILERNAME", "Filer", 1);
    setenv("QUB_BASICNAME", "Pos 1", 1);
    setenv("QUB_SUFFIXNAME", "K5", 1);
    // A variable that is not set gives a null string in the new object. In the file it becomes an
    // empty text and is read back as "".
    unsetenv("QUB_PROGRAMNAME");
    setenv("QUB_PROGRAMSTRING", "KX-EC3K5", 1);
    setenv("QUB_VERSIONSTRING", "1.0", 1);
    object = New_QUBExportObject_Header();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->head.type, 2);
    EXPECT_STREQ(object->head.name, "QUBExportObject_Header");
    EXPECT_EQ(object->values.ints[0], 1);
    EXPECT_EQ(object->values.ints[1], 180);
    EXPECT_EQ(object->values.ints[2], 42);
    EXPECT_STREQ(object->values.strings[1], "Pos 1");
    EXPECT_EQ(object->values.strings[3], nullptr);
    // Given null, the writer builds the header from the environment itself, so the ID 42 is read
    // back below.
    ASSERT_EQ(Write_QUBExport_Header_Object(stream, nullptr), 1);
    // This object has the header type but no values. It can be written, but the header reader must
    // refuse it, which is the null expected at the end.
    read = New_QUBExport_Object(2, 1, 0, "no values", 0, nullptr);
    ASSERT_EQ(Write_QUBExport_Header_Object(stream, read), 1);
    // The pointer is used again for the header read below, and TearDown would free only that one.
    Free_QUBExport_Object(read);
    Written();
    read = Read_QUBExport_Header_Object(stream);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->values.ints[2], 42);
    EXPECT_STREQ(read->values.strings[5], "1.0");
    EXPECT_STREQ(read->values.strings[3], "");
    EXPECT_EQ(Read_QUBExport_Header_Object(stream), nullptr);
}

TEST_F(ExportTest, PlacementOfACutByMode)
{
    const double a = 0.5;
    // In a cut, elements 1 to 3 are the origin, 4 to 12 the matrix row by row, and 13 the angle in
    // radians.
    double doubles[14] = {0, 10, 20, 30, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
    object = New_QUBExport_Object(3, 1, 1, "cut", 0, nullptr);
    SetDoubles(object, doubles, 14);
    QUBExport_Placement p;
    // Mode 2 leaves the stored matrix out and uses only the angle. With an angle of 0 that is the
    // identity.
    ASSERT_EQ(Get_QUBExport_Placement(object, &p, 2, 0), 1);
    EXPECT_EQ(p.origin[0], 10);
    EXPECT_EQ(p.origin[2], 30);
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) EXPECT_EQ(p.matrix[i][j], i == j ? 1.0 : 0.0);

    doubles[13] = a;
    SetDoubles(object, doubles, 14);
    ASSERT_EQ(Get_QUBExport_Placement(object, &p, 2, 1), 1);
    EXPECT_DOUBLE_EQ(p.matrix[1][1], cos(a));
    EXPECT_DOUBLE_EQ(p.matrix[1][2], -sin(a));
    EXPECT_DOUBLE_EQ(p.matrix[2][1], sin(a));

    // Mode 0 returns the stored matrix as it is, although the angle is still 0.5.
    ASSERT_EQ(Get_QUBExport_Placement(object, &p, 0, 0), 1);
    EXPECT_EQ(p.matrix[0][0], 1);
    EXPECT_EQ(p.matrix[2][2], 9);
    ASSERT_EQ(Get_QUBExport_Placement(object, &p, 1, 0), 1);
    EXPECT_DOUBLE_EQ(p.matrix[1][0], 4);
    // Mode 1 turns the last two elements of a stored row as if they were a vector: (5, 6) becomes
    // about (1.51, 7.66), and the leading 4 stays. This is the stored matrix times the transpose
    // of the mode 2 matrix, not times that matrix itself.
    EXPECT_DOUBLE_EQ(p.matrix[1][1], cos(a) * 5 - sin(a) * 6);
    EXPECT_DOUBLE_EQ(p.matrix[1][2], sin(a) * 5 + cos(a) * 6);
}

TEST_F(ExportTest, PlacementOfAFrameAndOfOthers)
{
    // A frame has no leading element: the origin is in 0 to 2 and the matrix in 3 to 11. Unlike a
    // cut it is stored column by column, so element 4 is matrix[1][0] = 1 and element 6 is
    // matrix[0][1] = -1.
    double doubles[12] = {1, 2, 3, 0, 1, 0, -1, 0, 0, 0, 0, 1};
    object = New_QUBExport_Object(4, 1, 1, "frame", 0, nullptr);
    SetDoubles(object, doubles, 12);
    QUBExport_Placement p;
    ASSERT_EQ(Get_QUBExport_Placement(object, &p, 0, 1), 1);
    EXPECT_EQ(p.origin[1], 2);
    EXPECT_EQ(p.matrix[0][1], -1);
    EXPECT_EQ(p.matrix[1][0], 1);
    // Type 5 is neither a cut nor a frame, so the stored doubles are ignored and the result is the
    // identity at the origin.
    object->head.type = 5;
    ASSERT_EQ(Get_QUBExport_Placement(object, &p, 0, 0), 1);
    EXPECT_EQ(p.origin[1], 0);
    EXPECT_EQ(p.matrix[1][1], 1);
    EXPECT_EQ(Get_QUBExport_Placement(nullptr, &p, 0, 0), 0);
    EXPECT_EQ(p.matrix[0][0], 1);
}

TEST_F(ExportTest, DetailsTravelThroughTypeData)
{
    object = New_QUBExport_Object(3, 1, 1, "cut", 1, nullptr);
    QUBExport_Object_Details in = {{1, 2, 3, 4, 5}, {0.5, 1, 2, 3, 4, 5, 6, 7.5}, "HEB 200"};
    ASSERT_EQ(Set_QUBExport_Object_Details(object, &in), 1);
    ASSERT_EQ(Write_QUBExport_Object(stream, object), 1);
    Written();
    read = Read_QUBExport_Object(stream);
    ASSERT_NE(read, nullptr);
    QUBExport_Object_Details out;
    ASSERT_EQ(Get_QUBExport_Object_Details(read, &out), 1);
    EXPECT_EQ(out.ints[4], 5);
    EXPECT_EQ(out.doubles[7], 7.5);
    EXPECT_STREQ(out.text, "HEB 200");

    // Null takes the details away again. Reading them still succeeds, but gives zeros and a null
    // text, and bit 0 of the flags is cleared so that no values are announced in a file.
    ASSERT_EQ(Set_QUBExport_Object_Details(read, nullptr), 1);
    ASSERT_EQ(Get_QUBExport_Object_Details(read, &out), 1);
    EXPECT_EQ(out.ints[0], 0);
    EXPECT_EQ(out.text, nullptr);
    EXPECT_EQ(Data(read)->flags & 1, 0);
    EXPECT_EQ(Get_QUBParam_Int(&Data(read)->values, 3), 0);
    EXPECT_EQ(Get_QUBParam_String(&Data(read)->values, 0), nullptr);

    // Only a cut that has type data can carry details. A frame and an untyped cut are both
    // refused.
    read->head.type = 4;
    EXPECT_EQ(Set_QUBExport_Object_Details(read, &in), 0);
    QUBExport_Object* untyped = New_QUBExport_Object(3, 1, 1, "cut", 0, nullptr);
    EXPECT_EQ(Set_QUBExport_Object_Details(untyped, &in), 0);
    EXPECT_EQ(Get_QUBExport_Object_Details(untyped, &out), 0);
    Free_QUBExport_Object(untyped);
}

TEST_F(ExportTest, FindByIdAndHeaderType)
{
    QUBExport_Container container;
    ASSERT_EQ(PtrArr_Init(&container.objects, 0), 1);
    QUBExport_Object* a = New_QUBExport_Object(3, 1, 10, "a", 0, nullptr);
    QUBExport_Object* b = New_QUBExport_Object(4, 1, 10, "b", 0, nullptr);
    // Slot 1 stays null, so the searches have to step over gaps. Both objects have the ID 10,
    // which leaves the type to decide.
    PtrArr_Set(&container.objects, 0, a);
    PtrArr_Set(&container.objects, 2, b);
    EXPECT_EQ(Find_QUBExport_Object(4, 10, &container), b);
    // The key holds the ID first and the type second, the reverse of the argument order of
    // Find_QUBExport_Object.
    const int key[2] = {10, 3};
    EXPECT_EQ(Find_QUBExportParam_Obj(key, &container), a);
    const int missing[2] = {11, 3};
    // A failed search prints a message, which is caught here so that its wording can be checked.
    testing::internal::CaptureStdout();
    EXPECT_EQ(Find_QUBExportParam_Obj(missing, &container), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Find_QUBExportParam_Obj: (type=3, ID=11) nicht gefunden\n");
    // Releasing the array frees only the slots, so the objects have to be freed one by one.
    Free_QUBExport_Object(a);
    Free_QUBExport_Object(b);
    PtrArr_Release(&container.objects);
}
