// Screenshots of the profile input block (catalogue and parametrised input,
// each beside the section's picture) and of the material and partial-factor
// blocks, drawn headless with the shipped pictures. With KX_SCREENS_DIR set
// the shots are written there; the parametrised block is compared with its
// reference picture (KX_UPDATE_GOLDEN=1 writes it anew).
#include "tests/app/profpage_fixture.h"

#include "platform/qub_bitmap.h"
#include "profile/gammam.h"
#include "profile/material.h"
#include "profile/profil.h"

#include <sys/stat.h>

#include <cstring>

using kxpage::PageTest;

namespace {

// Draws three pages once each, without an event script, and can save what the headless screen then
// shows. SetUp puts the pictures and the modeller in place before the first Draw. A test fills its
// records, sets build and lets Draw call it; the checks and the shot then work on the finished
// frame. Only the parametrised page is compared with a reference picture.
const int ALL_BUT_NONE[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, -1};

class ProfilePageScreens : public PageTest {
protected:
    Profile_Record profile;

    void SetUp() override
    {
        PageTest::SetUp();
        // the shipped pictures, and KX-SEKTA's modeller installed
        ASSERT_EQ(mkdir(Path("DATA/bmp_t").c_str(), 0700), 0);
        for (const char* name : {"bmp_t/Prof_ManagerS.bmp", "bmp_t/but_options.bmp", "SniKX.bmp"})
            ASSERT_TRUE(kxtest::Write_File(Path(std::string("DATA/") + name),
                                           kxtest::Read_All(kxapp::Source_File(std::string("data/") + name))));
        // No Profile_Manager_Reset is needed after this: PageTest::SetUp has just done it, and
        // nothing is drawn in between.
        ASSERT_EQ(mkdir(Path("EXEC/KX-SEKTA").c_str(), 0700), 0);
        ASSERT_TRUE(kxtest::Write_File(Path("EXEC/KX-SEKTA/Brixtel"), "#!/bin/sh\nexit 0\n"));
        chmod(Path("EXEC/KX-SEKTA/Brixtel").c_str(), 0700);
        // Zeroed first, so that Profile_Clear does not meet leftover memory, for instance in the
        // pointer profile.object.
        memset(&profile, 0, sizeof profile);
        Profile_Clear(&profile);
        profile.material.grade = 2;
    }
    void TearDown() override
    {
        Profile_Clear(&profile);
        PageTest::TearDown();
    }

    void Profile_Page()
    {
        build = [this]() {
            int y = 30;
            Add_Text_to_SVA(area, 10, 16, "Querschnitt", 0x11000, BLACK_CI, 0);
            // The list ends at its -1. The detailed input is on, so differing top and bottom
            // flanges keep their own values.
            Profile_Input_Page(&profile, area, 10, &y, 22, 18, 8, 1, ALL_BUT_NONE, 0, 0, 1, 0, 1, nullptr);
            Add_Profile_Picture_to_SVA(&profile, area, 430, 40, 630, 300);
        };
        Draw();
    }

    // The shot written into KX_SCREENS_DIR when it is set.
    static void Shot(const char* name)
    {
        const char* dir = getenv("KX_SCREENS_DIR");
        // Without a directory the test still runs its checks and just leaves no shot.
        if (!dir || !*dir) return;
        EXPECT_EQ(QUBGfx_Write_PNG((std::string(dir) + "/" + name).c_str()), 1) << name;
    }
};

TEST_F(ProfilePageScreens, CatalogueProfile)
{
    profile.kind = PROFILE_ROLLED;
    // The name is padded with blanks to 39 characters: HE200B gets 33.
    snprintf(profile.name, sizeof profile.name, "%-39s", "HE200B");
    Profile_Page();
    EXPECT_NE(Text_Item("Profil aus KX-SEKTA"), nullptr);
    // The test never sets h, so 200 shows that drawing the page loaded the catalogue row.
    EXPECT_NEAR(profile.h, 200, 1e-4);
    Shot("profile_block_catalogue.png");
}

TEST_F(ProfilePageScreens, ParametrisedProfile)
{
    profile.kind = PROFILE_PARAMETRIC;
    profile.type = PROFILE_I;
    profile.rolled = 0;
    // The flanges differ on purpose of the detailed rows, and the section is possible: 20 + 15 =
    // 35 mm of flanges fit into h = 400 mm.
    profile.h = 400, profile.t_w = 10, profile.b_fo = 250, profile.t_fo = 20;
    profile.b_fu = 200, profile.t_fu = 15, profile.a_o = 5, profile.through_u = 2;
    Profile_Page();
    // Taken before the comparison, so the shot exists even if that fails.
    Shot("profile_block_parametric.png");
    Expect_Screen_Is_Reference(dir, "profile_block_parametric.png");
}

TEST_F(ProfilePageScreens, MaterialAndPartialFactorBlocks)
{
    Material_Record material;
    Material_Set_Defaults(&material);
    material.family = MATERIAL_STEEL;
    material.grade = 2;
    Material_Values_for_Thickness(&material, 15, nullptr, 0, "");
    material.user_defined = 1;
    GammaM_Record factors;
    GammaM_Init(&factors);
    factors.genormt = 1;
    factors.gamma_M0 = 1.0;
    // Holds references to this test's locals, so it must not be drawn after the body returns. y
    // starts at 30 on each call and is passed from block to block.
    build = [&]() {
        int y = 30;
        Add_Text_to_SVA(area, 10, 16, "Material", 0x11000, BLACK_CI, 0);
        Material_Input_Page(&material, area, 10, &y, 22, 8, 1, BLACK_CI, MATPAGE_E | MATPAGE_BETA_W);
        y += 20;
        GammaM_Input_Page(&factors, area, 10, &y, 22, 1, 0x004, 1);
        y += 20;
        GammaM_Input_Page(&factors, area, 10, &y, 20, 1, 0, 0);
    };
    Draw();
    EXPECT_NE(Text_Item("Materialsicherheit"), nullptr);
    Shot("material_block.png");
}

}  // namespace
