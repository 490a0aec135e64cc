// Tests of the name catalogue (the stored positions of its series, the merged
// HP entry found under both names) and of the round-tube table (positions of
// a name, the name of positions from the profile table, the limits).
#include "profile/profnames.h"

#include "catalogue_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using kxcatalogue::CatalogueTest;
using kxcatalogue::Row_Bytes;

TEST(ProfileSeries, CountsFirstAndLastNamesAsStored)
{
    struct Case {
        int series, count;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {1, 43, "1/2I300", "1/2IPE600"},        {2, 22, "C150X51X12.2", "C380X86X74"},
        {3, 19, "DIL100", "DIL600"},            {4, 193, "HD210X210X100", "HX1000R"},
        {5, 114, "I100", "IPN550"},             {6, 109, "L20X3", "L200X24"},
        {7, 3, "M100X100X19.3", "M100X100X24.2"}, {8, 390, "MSH40X40X2.6", "MSH260X260X8.8"},
        {9, 6, "S100X70X11.5", "S75X60X8.5"},   {10, 19, "T20", "TB60"},
        {11, 24, "U30", "U400"},                {12, 175, "W130X130X23.8", "W1000X450X488"},
        {13, 9, "Z30", "Z160"},
    };
    std::set<std::string> all;
    int total = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.series);
        ASSERT_EQ(Profile_Series_Count(c.series), c.count);
        EXPECT_STREQ(Profile_Series_Name(c.series, 0), c.first);
        EXPECT_STREQ(Profile_Series_Name(c.series, c.count - 1), c.last);
        EXPECT_EQ(Profile_Series_Name(c.series, c.count), nullptr);
        for (int i = 0; i < c.count; ++i) all.insert(Profile_Series_Name(c.series, i));
        total += c.count;
    }
    EXPECT_EQ(total, 1126);
    EXPECT_EQ(all.size(), 1126u);
    EXPECT_EQ(Profile_Series_Count(0), 0);
    EXPECT_EQ(Profile_Series_Count(14), 0);
    EXPECT_EQ(Profile_Series_Name(5, -1), nullptr);
    EXPECT_STREQ(Profile_Series_Name(5, 32), "IPE300");
}

// The merged entry keeps its position and is found under its merged name;
// its second name alone is a heavier section (HP 360x410x194: 194 kg/m
// against 176 kg/m of the name listed there) and is not found, so that no
// lookup answers with the lighter profile.
TEST(ProfileSeries, MergedEntryKeepsItsPositionAndOnlyItsOwnNames)
{
    int series = 0, index = 0;
    ASSERT_TRUE(Profile_Series_Find("HP360X410X176", &series, &index));
    EXPECT_EQ(series, 4);
    const int position = index;
    EXPECT_STREQ(Profile_Series_Name(4, position), "HP360X410X176");
    EXPECT_STREQ(Profile_Series_Name(4, position + 1), "HP360X410X213");
    EXPECT_STREQ(Profile_Series_Name(4, position - 1), "HP360X410X158");
    series = index = -1;
    ASSERT_TRUE(Profile_Series_Find("HP360X410X176HP360X410X194", &series, &index));
    EXPECT_EQ(series, 4);
    EXPECT_EQ(index, position);
    for (const char* name : {"HP360X410X194", "HP360X410X195"}) {
        series = index = -1;
        EXPECT_FALSE(Profile_Series_Find(name, &series, &index)) << name;
        EXPECT_EQ(index, -1) << name;
    }
    EXPECT_FALSE(Profile_Series_Find(nullptr, &series, &index));
}

TEST(RoundTube, IndicesOfAName)
{
    struct Case {
        const char* name;
        int found, diameter, in_range, thickness;
    };
    const Case cases[] = {
        {"R60.3X4.0", 1, 19, 10, 11},
        {"R60.3X4", 1, 19, 10, 11},
        {"R10.2X1.0", 1, 0, 0, 0},
        {"R1016.0X40.0", 1, 54, 20, 32},
        {"R60.3X1.0", 0, 0, 0, 0},     // below the diameter's range
        {"R61.0X4.0", 0, 0, 0, 0},     // no such diameter
        {"Q60.3X4.0", 0, 0, 0, 0},
        {"R60.3", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        int d = -1, r = -1, t = -1;
        ASSERT_EQ(Round_Tube_Indices(c.name, &d, &r, &t), c.found) << c.name;
        if (!c.found) continue;
        EXPECT_EQ(d, c.diameter) << c.name;
        EXPECT_EQ(r, c.in_range) << c.name;
        EXPECT_EQ(t, c.thickness) << c.name;
    }
}

TEST(RoundTube, TextsOfTheSelectionLists)
{
    EXPECT_STREQ(Round_Tube_Diameter_Text(19), "  60.3");
    EXPECT_STREQ(Round_Tube_Diameter_Text(54), "1016.0");
    EXPECT_STREQ(Round_Tube_Thickness_Text(11), " 4.0");
    EXPECT_STREQ(Round_Tube_Thickness_Text(37), "65.0");
    EXPECT_STREQ(Round_Tube_Diameter_Text(55), "");
    EXPECT_STREQ(Round_Tube_Thickness_Text(-1), "");
}

TEST(RoundTube, ClampKeepsPositionsInTheTable)
{
    struct Case {
        int diameter, thickness, clamped_d, clamped_t, in_range;
    };
    const Case cases[] = {
        {19, 0, 19, 1, 0}, {19, 30, 19, 23, 22}, {-5, 9, 0, 7, 7}, {70, 5, 54, 12, 0}, {26, 10, 26, 10, 5},
    };
    for (const Case& c : cases) {
        int d = c.diameter, t = c.thickness, r = -1;
        Round_Tube_Clamp(&d, &t, &r);
        EXPECT_EQ(d, c.clamped_d);
        EXPECT_EQ(t, c.clamped_t);
        EXPECT_EQ(r, c.in_range);
    }
}

class RoundTubeName : public CatalogueTest {};

TEST_F(RoundTubeName, FoundInTheProfileTable)
{
    Write_Table(Row_Bytes("HE280A", {}, "   D") + Row_Bytes("R48.3X4.0", {}, "   R") +
                Row_Bytes("R60.3X4", {}, "   R") + Row_Bytes("U100", {}, "   U"));
    char name[ROUND_TUBE_NAME_SIZE];
    Round_Tube_Name(19, 11, name);
    EXPECT_STREQ(name, "R60.3X4");
    Round_Tube_Name(19, 12, name);   // 60.3 x 4.5 is not in the table
    EXPECT_STREQ(name, " ??? ");
    Round_Tube_Name(19, 0, name);    // outside the diameter's range
    EXPECT_STREQ(name, " ??? ");
    Round_Tube_Name(55, 11, name);
    EXPECT_STREQ(name, " ??? ");
}

TEST_F(RoundTubeName, WithoutTableTheNameIsUnknown)
{
    char name[ROUND_TUBE_NAME_SIZE];
    Round_Tube_Name(19, 11, name);
    EXPECT_STREQ(name, " ??? ");
}

}  // namespace
