// The registry of used catalogue profiles: one identifier per name, growth by
// ten, copies of the values, and the fixed-length forms.
#include "catalogue_fixture.h"

#include <string>

namespace {

using kxcatalogue::CatalogueTest;
using kxcatalogue::Record;

class ProfileRegistry : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        Use_Database();
        // Twelve equal-leg angles "L 100" to "L 111" with legs of h = b =
        // 10 + i and walls of t = 1 + i/10 cm (r1 1.2, r2 0.6 cm), each with
        // the section values its dimensions give (every reader refuses a
        // record of others).
        std::vector<Record> records;
        for (int i = 0; i < 12; ++i) {
            const float leg = (float)(10 + i), t = (float)(1 + 0.1 * i);
            records.push_back(kxcatalogue::Section_Record(
                "L " + std::to_string(100 + i), "", 3, 33,
                kxcatalogue::Section_Values(3, 33, {{0, leg}, {1, leg}, {2, t}, {3, t}, {26, 1.2f}, {27, 0.6f}})));
        }
        Write_Database(records);
    }
};

TEST_F(ProfileRegistry, SameNameSameIdentifierAndGrowthByTen)
{
    for (int i = 0; i < 12; ++i) {
        std::string name = " L " + std::to_string(100 + i) + "  ";
        EXPECT_EQ(Profile_Registry_Add(name.c_str()), PROFILE_REGISTRY_BASE + i + 1) << name;
    }
    EXPECT_EQ(Profile_Registry_Add("L 103"), PROFILE_REGISTRY_BASE + 4);
    EXPECT_EQ(Profile_Registry_Add("L 999"), 0);
    EXPECT_EQ(Profile_Registry_Add("L 112"), 0);

    float values[40];
    int family = -1;
    EXPECT_EQ(Profile_Registry_Find("L 111", values, 40, &family), PROFILE_REGISTRY_BASE + 12);
    EXPECT_EQ(family, 5);
    EXPECT_EQ(values[0], 21.0f);   // h of L 111
    EXPECT_EQ(values[34], 0.0f);
    EXPECT_EQ(values[39], 0.0f);   // beyond the 35 values
    EXPECT_EQ(Profile_Registry_Find("L 999", values, 40, &family), 0);

    char name[6];
    EXPECT_EQ(Profile_Registry_Get(PROFILE_REGISTRY_BASE + 2, name, sizeof name, values, 3, &family),
              PROFILE_REGISTRY_BASE + 2);
    EXPECT_STREQ(name, "L 101");
    EXPECT_EQ(values[2], (float)(1 + 0.1 * 1));   // t_w of L 101
    EXPECT_EQ(Profile_Registry_Get(PROFILE_REGISTRY_BASE + 99, name, sizeof name, values, 3, &family), 0);
}

TEST_F(ProfileRegistry, FixedLengthForms)
{
    const char field[] = "L 105     ";
    int length = 10, result = 0, n = 35, family = 0;
    Profile_Registry_Add_Fixed(&result, field, &length);
    EXPECT_EQ(result, PROFILE_REGISTRY_BASE + 1);
    float values[35];
    Profile_Registry_Find_Fixed(&result, field, &length, values, &n, &family);
    EXPECT_EQ(result, PROFILE_REGISTRY_BASE + 1);
    EXPECT_EQ(values[1], 15.0f);   // b of L 105
    char back[8];
    int back_length = 8, id = PROFILE_REGISTRY_BASE + 1;
    Profile_Registry_Get_Fixed(&result, &id, back, &back_length, values, &n, &family);
    EXPECT_EQ(result, id);
    EXPECT_EQ(std::string(back, 8), "L 105   ");
    char fam[PROFIL_FAMILY_SIZE];
    Get_Profile_Values_Fixed(&result, field, &length, values, fam);
    EXPECT_EQ(result, PROFILDATA_RESULT);
    Profile_Manager_Reset();
    Get_Profile_Values_Fixed(&result, field, &length, values, fam);
    EXPECT_EQ(result, -1);
}

}  // namespace
