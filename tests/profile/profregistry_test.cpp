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
        std::vector<Record> records;
        for (int i = 0; i < 12; ++i) {
            Record r;
            r.name = "L " + std::to_string(100 + i);
            r.shape_code = 3;
            for (int k = 0; k < 10; ++k) r.values[k] = (float)(i * 100 + k);
            // records the catalogue check takes (ProfilData_Entry_Sound): h
            // and both principal second moments positive
            r.values[0] = i == 0 ? 1.0f : r.values[0];
            r.values[14] = r.values[19] = 1.0f;
            records.push_back(r);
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
    EXPECT_EQ(values[0], 1100.0f);
    EXPECT_EQ(values[34], 0.0f);
    EXPECT_EQ(values[39], 0.0f);   // beyond the 35 values
    EXPECT_EQ(Profile_Registry_Find("L 999", values, 40, &family), 0);

    char name[6];
    EXPECT_EQ(Profile_Registry_Get(PROFILE_REGISTRY_BASE + 2, name, sizeof name, values, 3, &family),
              PROFILE_REGISTRY_BASE + 2);
    EXPECT_STREQ(name, "L 101");
    EXPECT_EQ(values[2], 102.0f);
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
    EXPECT_EQ(values[1], 501.0f);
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
