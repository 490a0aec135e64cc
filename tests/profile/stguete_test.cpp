// The steel grade tables: rows, yield strength by thickness, fallback rows,
// design values and the user rows.
#include "profile/stguete.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// Checks the lookup of steel grades by integer code, from the built-in tables through to rows
// added at run time. Codes with 0x10000 set read the EN table, small plain codes read table 0, and
// user rows are answered under their code with 0x8000 set. A code that matches nothing still
// yields a row, the fallback of a table. User rows outlive a case, so the fixture empties them
// after each one.
class SteelGrades : public ::testing::Test {
protected:
    // Runs even when an ASSERT has ended the case early; the expected counts of 1 and 11 rely on
    // an empty list at the start.
    void TearDown() override { Steel_Grade_Clear_User(); }
};

TEST_F(SteelGrades, TablesAndThicknessLimits)
{
    struct Case {
        int         code;
        const char* name;
        double      t, f_y;
    };
    // The thickness limit is inclusive: S235 keeps 235 at 40 and drops to 215 at 40.01. The
    // unmatched codes show which fallback applies: 0x1002C gives 235 from the EN table, while 0x2C
    // and 0x8001 give 240 from table 0.
    const Case cases[] = {
        {0x10005, "S235", 40, 235},         {0x10005, "S235", 40.01, 215},
        {5, "S235 (St37)", 40, 240},        {7, "S355 (St52)", 40, 360},
        {0x10007, "S355", 40, 355},         {0x1001B, "FK 8.8", 80, 640},
        {0x1002B, "S550GD", 100, 550},      {0x1002C, "?????", 10, 235},
        {0x2C, "?????", 10, 240},           {0x8001, "?????", 10, 240},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(Steel_Grade_Name(c.code), c.name) << std::hex << c.code;
        EXPECT_EQ(Steel_Grade_fy(c.code, c.t), c.f_y) << std::hex << c.code;
    }
    double G = 0;
    EXPECT_EQ(Steel_Grade_Moduli(0x10007, &G), 210000);
    EXPECT_EQ(G, 81000);
    // Compares addresses, so it must be the fallback row itself and not one with equal values.
    EXPECT_EQ(Steel_Grade_Row(0x1002C), Steel_Grade_Fallback_Row(STEEL_GRADE_EN_TABLE));
    EXPECT_EQ(Steel_Grade_Row(-1), Steel_Grade_Fallback_Row(0));
    EXPECT_EQ(Steel_Grade_Row(0x10020)->f_u, 550);
}

TEST_F(SteelGrades, DesignValues)
{
    double v[4];
    ASSERT_EQ(Steel_Grade_Design_Values(0x10007, 10, 1.0, v), 1);
    EXPECT_EQ(v[0], 355);
    EXPECT_EQ(v[1], 355);
    EXPECT_NEAR(v[2], 355 / sqrt(3.0), 1e-9);
    EXPECT_EQ(v[3], 355);
    // A third argument of 0 still counts as success, with all four values 0.
    ASSERT_EQ(Steel_Grade_Design_Values(0x10007, 10, 0, v), 1);
    for (double x : v) EXPECT_EQ(x, 0);
    EXPECT_EQ(Steel_Grade_Design_Values(0x1002C, 10, 1.0, v), 0);
    EXPECT_EQ(Steel_Grade_Design_Values(0x10007, 10, 1.0, nullptr), 0);
    // Unlike the unmatched 0x1002C above, an unregistered user code returns 1.
    EXPECT_EQ(Steel_Grade_Design_Values(0x8123, 10, 1.0, v), 1);
}

TEST_F(SteelGrades, UserRowsAreAddedReplacedAndRemoved)
{
    Steel_Grade_Record row = *Steel_Grade_Fallback_Row(STEEL_GRADE_EN_TABLE);
    row.code = 101;
    row.name = "frei";
    row.f_y_thin = 300;
    // 101 is 0x65, and with 0x8000 set it becomes 0x8065.
    EXPECT_EQ(Steel_Grade_Add_User(&row), 0x8065);
    row.f_y_thin = 310;
    EXPECT_EQ(Steel_Grade_Add_User(&row), 0x8065);
    EXPECT_EQ(Steel_Grade_User_Count(), 1);
    EXPECT_EQ(Steel_Grade_fy(0x8065, 10), 310);
    // The extra 0x10000 bit does not hide a user row.
    EXPECT_EQ(Steel_Grade_fy(0x18065, 10), 310);
    EXPECT_STREQ(Steel_Grade_Name(0x8065), "frei");
    EXPECT_EQ(Steel_Grade_Row(0x8066), Steel_Grade_Fallback_Row(0));
    // A registered row handed back with changed values keeps its name.
    EXPECT_EQ(Steel_Grade_Add_User(Steel_Grade_Row(0x8065)), 0x8065);
    // The copy shares the name pointer of the stored row it is about to replace, so the name has
    // to survive the replacement.
    Steel_Grade_Record again = *Steel_Grade_Row(0x8065);
    again.f_y_thin = 320;
    EXPECT_EQ(Steel_Grade_Add_User(&again), 0x8065);
    EXPECT_STREQ(Steel_Grade_Name(0x8065), "frei");
    EXPECT_EQ(Steel_Grade_fy(0x8065, 10), 320);
    row.name = nullptr;
    row.code = 7;
    EXPECT_EQ(Steel_Grade_Add_User(&row), 0x8007);
    EXPECT_STREQ(Steel_Grade_Name(0x8007), "?????");
    EXPECT_EQ(Steel_Grade_Remove_User(0x8065), 1);
    EXPECT_EQ(Steel_Grade_Remove_User(0x8065), 0);
    EXPECT_EQ(Steel_Grade_User_Count(), 1);
    // After the removal the remaining row is found at index 0.
    EXPECT_EQ(Steel_Grade_User_Row(0)->code, 0x8007);
    // A bad index gives the EN fallback, whereas the unknown user code 0x8066 above gave that of
    // table 0.
    EXPECT_EQ(Steel_Grade_User_Row(5), Steel_Grade_Fallback_Row(STEEL_GRADE_EN_TABLE));
    EXPECT_EQ(Steel_Grade_Add_User(nullptr), 0);
}

TEST_F(SteelGrades, TheEleventhUserRowGrowsTheList)
{
    Steel_Grade_Record row = *Steel_Grade_Fallback_Row(0);
    for (int i = 0; i < 11; i++) {
        row.code = 200 + i;
        // Each row's strength equals its plain code, so a row lost or mixed up while the list
        // grows shows in the final loop.
        row.f_y_thin = 200 + i;
        row.name = "u";
        ASSERT_EQ(Steel_Grade_Add_User(&row), (200 + i) | 0x8000);
    }
    EXPECT_EQ(Steel_Grade_User_Count(), 11);
    for (int i = 0; i < 11; i++) EXPECT_EQ(Steel_Grade_fy((200 + i) | 0x8000, 1), 200 + i);
}

TEST_F(SteelGrades, NamesOfTheFamilyOneListAndTheStringList)
{
    Init_Grade_Name_Buffers();
    const char* expected[] = {"S235 (St37)", "S275 (St44)", "S355 (St52)", "---",
                              "S275 N/NL",   "S355 N/NL",   "S460 N/NL",   "---",
                              "S275 M/ML",   "S355 M/ML",   "S460 M/ML"};
    for (int i = 0; i < GRADE_NAME_BUFFERS; i++) EXPECT_STREQ(Grade_Name_Buffer(i), expected[i]);
    EXPECT_STREQ(Grade_Name_Buffer(11), "");

    // Static because a lambda without captures cannot use an automatic local.
    static std::string s_list;
    s_list.clear();   // a repeated run of the suite fills it anew
    Steel_Grade_Install_List_Append([](void*, const char* name, int) { s_list += name; s_list += ";"; });
    const int codes[] = {0x10005, 0x10007, 0x10020};
    EXPECT_EQ(Steel_Grade_Fill_List(nullptr, codes, 3, 0x10007), 1);
    // Compared before the next fill, since the callback only appends.
    EXPECT_EQ(s_list, "S235;S355;S450;");
    EXPECT_EQ(Steel_Grade_Fill_List(nullptr, codes, 3, 99), 0);
    EXPECT_EQ(Steel_Grade_Fill_List(nullptr, nullptr, 3, 0x10005), 0);
    // TearDown clears only user rows, so the callback is taken out here.
    Steel_Grade_Install_List_Append(nullptr);
}

}  // namespace
