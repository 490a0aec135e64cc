// Tests of the profile description: its defaults and file block (written,
// read back, refused when short), the request of a section (packing per kind,
// the tapered mean, the turned name), the conversions between kinds through
// the common dimensions, and the kind of a catalogue name.
#include "profile/profdesc.h"

#include "catalogue_fixture.h"
#include "profile/profnames.h"
#include "profile/qimport.h"
#include "support/kx_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using kxcatalogue::CatalogueTest;
using kxcatalogue::Row_Bytes;

// The check is an EXPECT and not an ASSERT because a failing ASSERT leaves with a plain return,
// which does not compile in a function that returns a string.
std::string Written(const Profile_Description& d)
{
    FILE* f = tmpfile();
    EXPECT_EQ(ProfDesc_Write(f, &d), 1);
    std::string text = kxtest::Contents(f);
    fclose(f);
    return text;
}

// The rewind between fputs and the read is required, since C allows no switch from writing to
// reading on one stream without repositioning. Callers pass a description that already holds valid
// fields, mostly from ProfDesc_Init.
int Read_From(const std::string& text, Profile_Description* d)
{
    FILE* f = tmpfile();
    fputs(text.c_str(), f);
    rewind(f);
    const int result = ProfDesc_Read(f, d);
    fclose(f);
    return result;
}

TEST(ProfDescFile, DefaultsAsWritten)
{
    Profile_Description d;
    ASSERT_EQ(ProfDesc_Init(&d), 1);
    EXPECT_EQ(ProfDesc_Init(nullptr), 0);
    const std::string text = Written(d);
    EXPECT_EQ(text.substr(0, text.find('\n')), "0 5 110");
    const std::vector<std::string> lines = kxtest::Lines(text);
    // Stops the test here if lines are missing, because the checks below index up to lines[6].
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[1], " 0 5 32 0 0 311 0 0 0 7319");
    // Only the first 22 characters are compared, so the rest of this line may change without
    // failing the test.
    EXPECT_EQ(lines[2].substr(0, 22), " 180.000000 1.000000 0");
    EXPECT_EQ(lines[5], "«IPE300»");
    // The closing line is the list position of the imported object; 0 stands for none.
    EXPECT_EQ(lines[6], "0");
}

TEST(ProfDescFile, ReadGivesBackWhatWasWritten)
{
    Profile_Description d;
    ProfDesc_Init(&d);
    d.type = 12;
    d.parametric = 1;
    d.tapered = 1;
    d.carried_9 = -4;
    d.turned = 1;
    d.settings[4] = 2.5;
    // Each slot gets its own value within its array, so swapped slots would show: start runs 1.25,
    // 2.5, 3.75 and end runs 1.5, 2, 2.5. None needs more than two decimals, so printing as text
    // loses nothing.
    for (int i = 0; i < PROFDESC_VALUES; ++i) {
        d.start[i] = 1.25 * (i + 1);
        d.end[i] = 0.5 * (i + 3);
    }
    // The blanks in the name matter: a reader that stopped at the first blank would return only
    // HEB.
    snprintf(d.name, sizeof d.name, "%s", "HEB 300 mit Lasche");
    Profile_Description back;
    ProfDesc_Init(&back);
    ASSERT_EQ(Read_From(Written(d), &back), 1);
    // Comparing the two texts covers whatever the block holds in one step, but a field that is not
    // written would go unnoticed here.
    EXPECT_EQ(Written(back), Written(d));
    EXPECT_STREQ(back.name, "HEB 300 mit Lasche");
    EXPECT_EQ(back.object, nullptr);
}

TEST(ProfDescFile, ShortOrNamelessBlocksFail)
{
    Profile_Description d;
    ProfDesc_Init(&d);
    const std::string full = Written(d);
    // The cuts leave nothing, a piece of the first line (0 5 1), the text up to the name, and the
    // text without its closing line. For the last one, rfind starts at size - 2 to skip the final
    // newline and so finds the one that ends the name line.
    for (size_t cut : {size_t(0), size_t(5), full.find('«'), full.rfind('\n', full.size() - 2)}) {
        Profile_Description back;
        ProfDesc_Init(&back);
        EXPECT_EQ(Read_From(full.substr(0, cut), &back), 0) << cut;
    }
    std::string empty_name = full;
    // The length is taken from a string and not typed as a number, because the quotation marks can
    // take more than one byte each, depending on the source encoding.
    empty_name.replace(empty_name.find("«IPE300»"), std::string("«IPE300»").size(), "«»");
    Profile_Description back;
    ProfDesc_Init(&back);
    EXPECT_EQ(Read_From(empty_name, &back), 0);
    // An imported description naming an object that does not exist.
    std::string imported = full;
    imported.replace(0, 1, "999");
    // rfind is needed because the first line, ending in 110, also contains a 0 followed by a
    // newline; find would change that line and not the object position.
    imported.replace(imported.rfind("0\n"), 2, "3\n");
    EXPECT_EQ(Read_From(imported, &back), 0);
}

TEST(ProfDescFile, LongNameIsCutTo35Characters)
{
    Profile_Description d;
    ProfDesc_Init(&d);
    std::string text = Written(d);
    // An overlong name is no read error: of the 50 letters the first 35 are kept and the read
    // still returns 1.
    const std::string name(50, 'N');
    text.replace(text.find("IPE300"), 6, name);
    Profile_Description back;
    ProfDesc_Init(&back);
    ASSERT_EQ(Read_From(text, &back), 1);
    EXPECT_EQ(std::string(back.name), name.substr(0, 35));
}

// ---- requests ----------------------------------------------------------------------

Profile_Description Parametric(int kind, std::initializer_list<double> start)
{
    // Both ends get the same values, so the position along the member has no effect until a test
    // sets tapered and changes end. Slots beyond the list keep what ProfDesc_Init gave them, and
    // the default catalogue name is emptied.
    Profile_Description d;
    ProfDesc_Init(&d);
    d.type = kind;
    d.parametric = 1;
    d.name[0] = '\0';
    int i = 0;
    for (double v : start) d.start[i] = d.end[i] = v, ++i;
    return d;
}

TEST(ProfDescRequest, ParametricKindsPackTheirDimensions)
{
    // Every value is its slot number plus one, so an expected number tells which slot it came
    // from: {1, 2, 7, 6} means slots 0, 1, 6 and 5. The section type is the kind plus one, except
    // that kinds 1 and 3 are crossed over, giving 4 and 2.
    const std::initializer_list<double> d = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    struct Case {
        int kind, section_type;
        std::vector<float> values;
    };
    const Case cases[] = {
        {0, 1, {1, 2, 7, 6}},  {1, 4, {1, 2, 7, 6}},  {2, 3, {1, 2, 7, 6}},
        {3, 2, {1, 2, 7, 6}},  {4, 5, {1, 2, 7, 6}},  {5, 6, {1, 2, 7, 6}},
        {6, 7, {1, 0, 6}},     {7, 8, {3, 1, 5, 0, 3, 1, 4, 4}},
        {8, 9, {3, 6, 7, 8, 2, 5, 8, 1}}, {9, 10, {2, 5, 6, 7, 2, 4, 6, 1}},
        {10, 11, {1, 2}},      {11, 12, {1, 0}},      {12, 13, {1, 6, 5, 7, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Profile_Description desc = Parametric(c.kind, d);
        Section_Request r = {};
        Section_Check_Data data = {};
        char name[SECTION_NAME_TEXT_SIZE];
        ASSERT_EQ(ProfDesc_Section_Request(&desc, 0.5, &r, &data, name), 1);
        EXPECT_EQ(r.words[REQUEST_SECTION_TYPE], c.section_type);
        EXPECT_EQ(r.words[REQUEST_GRADE], 5);
        EXPECT_EQ(r.words[REQUEST_NAME_OPTIONS], 0);
        for (size_t i = 0; i < c.values.size(); ++i)
            EXPECT_FLOAT_EQ(data.words[SECTION_DATA_DIMENSIONS + i], c.values[i]) << i;
    }
    // Kind 13 is the first one past the table. The call fails, yet it has already written a
    // section type into the request, so a caller must go by the return value and not by the words.
    Profile_Description above = Parametric(13, d);
    Section_Request r = {};
    Section_Check_Data data = {};
    char name[SECTION_NAME_TEXT_SIZE];
    EXPECT_EQ(ProfDesc_Section_Request(&above, 0.5, &r, &data, name), 0);
    EXPECT_EQ(r.words[REQUEST_SECTION_TYPE], SECTION_VALUES_ONLY);
}

TEST(ProfDescRequest, TaperedMemberGivesTheSectionAtX)
{
    // The first dimension runs from 40 to 60 and the second from 20 to 10. Halfway that gives 50
    // and 15; at a quarter the first is 40 + 0.25 * 20 = 45.
    Profile_Description d = Parametric(0, {40, 20, 0, 0, 0, 2, 1});
    d.tapered = 1;
    d.end[0] = 60;
    d.end[1] = 10;
    Section_Request r = {};
    Section_Check_Data data = {};
    char name[SECTION_NAME_TEXT_SIZE];
    ASSERT_EQ(ProfDesc_Section_Request(&d, 0.5, &r, &data, name), 1);
    EXPECT_FLOAT_EQ(data.words[SECTION_DATA_DIMENSIONS], 50);
    EXPECT_FLOAT_EQ(data.words[SECTION_DATA_DIMENSIONS + 1], 15);
    ASSERT_EQ(ProfDesc_Section_Request(&d, 0.25, &r, &data, name), 1);
    EXPECT_FLOAT_EQ(data.words[SECTION_DATA_DIMENSIONS], 45);
    EXPECT_EQ(d.start[0], 40);   // the description itself keeps its taper
}

// The corner legs of a parametric description go with its request, in the
// words after the dimensions, so that its c/t widths deduct them; the file
// block does not hold them: the same block is written with and without legs,
// and a description read from it has none (a section of a file deducts no
// weld leg, the safe side of Table 5.2's width).
TEST(ProfDescRequest, LegsGoWithTheRequestNotWithTheFile)
{
    Profile_Description d = Parametric(0, {40, 20, 0, 0, 0, 2, 1});
    // Parametric empties the name, and a block with an empty name is refused on reading, so the
    // read further down needs one set here.
    snprintf(d.name, sizeof d.name, "%s", "I geschweisst");
    const std::string without = Written(d);
    d.legs[0] = 0.85;
    d.legs[1] = 0.57;
    Section_Request r = {};
    Section_Check_Data data = {};
    char name[SECTION_NAME_TEXT_SIZE];
    ASSERT_EQ(ProfDesc_Section_Request(&d, 0.5, &r, &data, name), 1);
    EXPECT_FLOAT_EQ(data.words[SECTION_DATA_LEGS], 0.85f);
    EXPECT_FLOAT_EQ(data.words[SECTION_DATA_LEGS + 1], 0.57f);
    EXPECT_EQ(Written(d), without);
    // The copy starts with the legs 0.85 and 0.57, so the zeros checked after the read prove that
    // reading clears them and does not merely leave them alone.
    Profile_Description back = d;
    back.object = nullptr;
    ASSERT_EQ(Read_From(without, &back), 1);
    EXPECT_EQ(back.legs[0], 0);
    EXPECT_EQ(back.legs[1], 0);
    // Another kind drops them.
    ASSERT_EQ(ProfDesc_Change_Type(PROFDESC_TEE, &d), 1);
    EXPECT_EQ(d.legs[0], 0);
    EXPECT_EQ(d.legs[1], 0);
}

TEST(ProfDescRequest, CatalogueNameWithItsPrefix)
{
    Profile_Description d;
    ProfDesc_Init(&d);
    Section_Request r = {};
    Section_Check_Data data = {};
    char name[SECTION_NAME_TEXT_SIZE];
    ASSERT_EQ(ProfDesc_Section_Request(&d, 0.5, &r, &data, name), 1);
    // The name is four prefix characters, the six of IPE300 and 29 blanks, 39 in all. Turning the
    // section changes the first prefix character to a minus and moves nothing else.
    EXPECT_EQ(std::string(name), "    IPE300" + std::string(29, ' '));
    EXPECT_EQ(r.words[REQUEST_SECTION_TYPE], SECTION_CATALOGUE);
    // This is the 311 of the default file block; a parametric request carries 0 in the same word.
    EXPECT_EQ(r.words[REQUEST_NAME_OPTIONS], 311);
    d.turned = 1;
    ASSERT_EQ(ProfDesc_Section_Request(&d, 0.5, &r, &data, name), 1);
    EXPECT_EQ(std::string(name).substr(0, 10), "-   IPE300");
    EXPECT_EQ(ProfDesc_Section_Request(nullptr, 0.5, &r, &data, name), 0);
}

TEST(ProfDescRequest, ImportedWithoutObjectHasNoRequest)
{
    Profile_Description d;
    ProfDesc_Init(&d);
    ProfDesc_Set_Imported(&d, 7, 100, nullptr);
    EXPECT_EQ(d.type, PROFDESC_IMPORTED);
    Section_Request r = {};
    Section_Check_Data data = {};
    char name[SECTION_NAME_TEXT_SIZE];
    EXPECT_EQ(ProfDesc_Section_Request(&d, 0.5, &r, &data, name), 0);
    EXPECT_EQ(ProfDesc_Build_Section(&d, 0.5, nullptr, 2), 0);
}

// ---- conversions ----------------------------------------------------------------------

TEST(ProfDescDimensions, CommonFormAndBackPerKind)
{
    // Set_Dimensions after Get_Dimensions gives the kind's own dimensions back.
    const std::initializer_list<double> d = {30, 12, 14, 2, 1.5, 1.2, 0.8, 9, 0, 0};
    for (int kind : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
        SCOPED_TRACE(kind);
        Profile_Description desc = Parametric(kind, d);
        Profile_Dimensions start = {}, end = {};
        ProfDesc_Get_Dimensions(&desc, &start, &end);
        // Starting from zeros makes a dimension that Set_Dimensions fails to write show up as a
        // difference.
        Profile_Description back = Parametric(kind, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        ProfDesc_Set_Dimensions(&back, &start, &end);
        // The lists are indexed by kind, so their order must follow the kind numbers. They name
        // the slots that survive the round trip; kind 12, for example, leaves out slot 3, which
        // its section request does not use either.
        const std::vector<int> used[13] = {
            {0, 1, 5, 6}, {0, 1, 5, 6}, {0, 1, 5, 6},          {0, 1, 5, 6},
            {0, 1, 5, 6}, {0, 1, 5, 6}, {0, 1, 5, 6},          {0, 1, 2, 3, 4},
            {0, 1, 2, 3, 4, 5, 6, 7},   {0, 1, 2, 3, 4, 5, 6}, {0, 1},
            {0},          {0, 1, 2, 4, 5, 6}};
        for (int i : used[kind]) EXPECT_DOUBLE_EQ(back.start[i], desc.start[i]) << i;
    }
}

TEST(ProfDescDimensions, NothingToConvertGivesTheDefaults)
{
    Profile_Description d;
    ProfDesc_Init(&d);
    ProfDesc_Set_Imported(&d, 5, 110, nullptr);
    Profile_Dimensions s = {};
    // The end may be null when only the start is wanted.
    ProfDesc_Get_Dimensions(&d, &s, nullptr);
    const double none[10] = {20, 10, 1, 1, 10, 10, 2, 2, 1, 1};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(s.c[i], none[i]) << i;
}

TEST(ProfDescTaper, CutAndPosition)
{
    Profile_Description d = Parametric(0, {40, 20});
    d.tapered = 1;
    d.end[0] = 80;
    d.end[1] = 20;
    Profile_Description cut = d;
    // Between 40 and 80 the positions 0.25 and 0.5 give 50 and 60. The cut works on a copy, so the
    // position test below still sees the full taper and gets 40 + 0.75 * 40 = 70 at both ends.
    ASSERT_EQ(ProfDesc_Cut_Taper(&cut, 0.25, 0.5), 1);
    EXPECT_DOUBLE_EQ(cut.start[0], 50);
    EXPECT_DOUBLE_EQ(cut.end[0], 60);
    Profile_Description at;
    ProfDesc_Init(&at);
    ASSERT_EQ(ProfDesc_At_Position(&at, &d, 0.75), 1);
    EXPECT_DOUBLE_EQ(at.start[0], 70);
    EXPECT_DOUBLE_EQ(at.end[0], 70);
}

class ProfDescCatalogue : public CatalogueTest {};

TEST_F(ProfDescCatalogue, ChangeOfKindChoosesTheSeries)
{
    Write_Table(Row_Bytes("HE280A", {{0, 27}, {1, 28}, {2, 0.9f}, {3, 1.3f}}, "   D") +
                Row_Bytes("L200X24", {{0, 20}, {1, 20}, {2, 2.4f}, {3, 2.4f}}, "   L"));
    Profile_Description d;
    ProfDesc_Init(&d);
    ProfDesc_Set_Rolled(&d, 5, 110, "HE280A");
    EXPECT_GT(d.row, 0);
    EXPECT_DOUBLE_EQ(d.start[0], 27);
    // The third table value lands in slot 6. The expected number is written as a float because the
    // table holds floats, and 0.9 as a double would differ.
    EXPECT_DOUBLE_EQ(d.start[6], 0.9f);
    // Series and index are set to values that the change must replace: they become 6 and 108, and
    // the name and dimensions then come from the L200X24 row.
    d.series = 4;
    d.index = 150;
    ASSERT_EQ(ProfDesc_Change_Type(4, &d), 1);
    EXPECT_EQ(d.series, 6);
    EXPECT_EQ(d.index, 108);
    EXPECT_STREQ(d.name, "L200X24");
    EXPECT_EQ(d.type, 4);
    EXPECT_DOUBLE_EQ(d.start[0], 20);
}

TEST_F(ProfDescCatalogue, RoundTubeByItsPositions)
{
    Write_Table(Row_Bytes("R60.3X4.0", {}, "   R"));
    Profile_Description d;
    ProfDesc_Init(&d);
    // Index and thickness together select the tube; the index is still 19 after the change.
    d.index = 19;
    d.thickness = 11;
    ASSERT_EQ(ProfDesc_Change_Type(6, &d), 1);
    EXPECT_STREQ(d.name, "R60.3X4.0");
    EXPECT_EQ(d.type, 6);
    EXPECT_EQ(d.index, 19);
}

TEST_F(ProfDescCatalogue, ParametricKindsFromACatalogueProfile)
{
    Profile_Description d;
    ProfDesc_Init(&d);
    d.index = PROFDESC_DATABASE;
    ProfDesc_Change_Type(10, &d);
    EXPECT_EQ(d.series, PROFDESC_DATABASE_FLAT);
    // A fresh start, so that the second conversion does not inherit the database index from the
    // first.
    ProfDesc_Init(&d);
    ProfDesc_Change_Type(8, &d);
    EXPECT_EQ(d.parametric, 1);
    EXPECT_EQ(d.type, 8);
}

TEST(ProfDescKind, OfACatalogueName)
{
    struct Case {
        const char* name;
        int kind;
    };
    for (const Case& c : {Case{"IPE300", 0}, Case{"U100", 2}, Case{"L60X6", 4}, Case{"", -1}})
        EXPECT_EQ(Profile_Type_of_Name(c.name), c.kind) << c.name;
}

}  // namespace

namespace {

// Imported sections: the request names the object's list position, and the
// description counts its reference through copies, releases and reads.
TEST(ProfDescImported, RequestNamesTheRecordOfTheObject)
{
    // The object list is shared between tests, so it is emptied first; otherwise the positions
    // checked below would depend on what ran before.
    QImport_Reset();
    QImport_Object* objects[7];
    for (QImport_Object*& o : objects) o = QImport_Append_Object(1, "Probe", nullptr, 0);
    Profile_Description d;
    ProfDesc_Init(&d);
    ProfDesc_Set_Imported(&d, 5, 100, objects[6]);
    EXPECT_EQ(objects[6]->reference_count, 1);
    Section_Request r = {};
    Section_Check_Data data = {};
    char name[SECTION_NAME_TEXT_SIZE];
    ASSERT_EQ(ProfDesc_Section_Request(&d, 0.5, &r, &data, name), 1);
    // Positions count from one, so objects[6] is number 7. Unlike a catalogue name, this one has
    // no blanks after it.
    EXPECT_STREQ(name, "    #Q000007");
    EXPECT_EQ(r.words[REQUEST_SECTION_TYPE], SECTION_IMPORTED);

    Profile_Description copy;
    ProfDesc_Init(&copy);
    ProfDesc_Copy(&copy, &d);
    EXPECT_EQ(objects[6]->reference_count, 2);
    Profile_Description back;
    ProfDesc_Init(&back);
    // The block stores only the object's position, so the read finds the same object because the
    // list has not changed since. It takes a reference of its own, the third after those of d and
    // copy.
    ASSERT_EQ(Read_From(Written(d), &back), 1);
    EXPECT_EQ(back.object, objects[6]);
    EXPECT_EQ(objects[6]->reference_count, 3);
    ProfDesc_Set_Rolled(&back, 5, 100, nullptr);   // a setter drops the reference
    ProfDesc_Release(&copy);
    ProfDesc_Release(&d);
    // Three references were taken and three given back, by the setter and the two releases. The
    // count is checked before the list is reset, while the object is still in it.
    EXPECT_EQ(objects[6]->reference_count, 0);
    QImport_Reset();
}

}  // namespace
