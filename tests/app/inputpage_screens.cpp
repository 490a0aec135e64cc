// The cross-section page drawn headless for four sections: a rolled I from
// the catalogue, a hollow section typed in, an imported section and an
// aluminium position. With KX_SCREENS_DIR set the shots are written there;
// the rolled I is also compared with its reference picture
// (tests/app/data/cross_section_rolled_I.png, written anew with
// KX_UPDATE_GOLDEN=1).
#include "inputpage_fixture.h"

#include "platform/qub_bitmap.h"
#include "profile/profimport.h"
#include "tests/platform/gfx_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A solid rectangle 40 mm wide and 200 mm high as the modeller writes it (cm).
// POLYS names the index of its last polygon (0 for one); "POLYS 1" before
// announced a second polygon the block does not hold, which the record
// writer and the geometry queries took for no polygon at all, and the strict
// reading of the position refuses.
const char RECTANGLE_OBJECT[] =
    "\nOBJECT\n2 1 2\n«Rechteck 40 x 200       »\n"
    "\nNEWPOLYS\n1 4\n1 0 0 0 0\n2 4 0 0 0\n3 4 20 0 0\n4 0 20 0 0\n-1 0\n"
    "\nPOLYS 0\n4\n1 0 0 0\n2 4 0 0\n3 4 20 0\n4 0 20 0\n"
    "\nVALUES\n.A__ 80\n.EY_ 2\n.EZ_ 10\n.I11 2666.6667\n.I22 106.66667\n.ALF 0\n.IT_ 373.3\n"
    ".W1+ 266.66667\n.W1- -266.66667\n.W2+ 53.333333\n.W2- -53.333333\n"
    ".YM_ 2\n.ZM_ 10\n.YMN 0\n.YMX 4\n.ZMN 0\n.ZMX 20\n.CM_ 0\n";

class InputPageScreens : public kxapp::InputPageTest {
protected:
    // The pictures the program ships (buttons, palettes) where the page finds them.
    void Ship_Pictures()
    {
        const std::filesystem::path data = kxapp::Source_File("data");
        std::error_code error;
        for (const char* name : {"act_but.bmp", "FEM/palette0.bmp", "FEM/palette1.bmp", "FEM/palette2.bmp"}) {
            const std::filesystem::path from = data / name;
            if (!std::filesystem::exists(from)) continue;
            const std::filesystem::path to = std::filesystem::path(Path("DATA")) / name;
            std::filesystem::create_directories(to.parent_path(), error);
            std::filesystem::copy_file(from, to, error);
        }
    }
    // The page of the position as the refresh leaves it, written as the shot.
    std::string Shoot(const char* name)
    {
        Refresh_Input_Page(position);
        Open();
        const std::string shot = Path(name);
        EXPECT_EQ(QUBGfx_Write_PNG(shot.c_str()), 1);
        const char* screens = getenv("KX_SCREENS_DIR");
        if (screens && *screens) {
            EXPECT_EQ(QUBGfx_Write_PNG((std::string(screens) + "/" + name).c_str()), 1);
        }
        return shot;
    }
    void Rolled_I(const char* name)
    {
        ASSERT_EQ(Profile_Set_from_Manager(&position->profile, "IPE300"), 0);
        position->check_kind = CHECK_BOTH;
        position->elastic_method = ELASTIC_THIN_WALLED;
        position->plastic_method = PLASTIC_PARTIAL_FORCES;
        Position_to_Dialog_Units(position);
        Shoot(name);
    }
};

TEST_F(InputPageScreens, RolledIFromTheCatalogueLooksLikeItsReference)
{
    // Without the shipped pictures, so that the reference shows the page alone.
    Rolled_I("cross_section_reference.png");
    ASSERT_TRUE(Has_Text("Spannungsnachweis"));
    Expect_Shot_Is_Reference(Path("cross_section_reference.png"), "cross_section_rolled_I.png");
}

TEST_F(InputPageScreens, EverySectionKindHasItsShot)
{
    Ship_Pictures();
    Rolled_I("cross_section_rolled_I.png");
    Close();

    // A cold-formed rectangular hollow section 200 x 100 x 8 typed in.
    Profile_Clear(&position->profile);
    Profile_Record& p = position->profile;
    p.kind = PROFILE_PARAMETRIC;
    p.type = PROFILE_RECT_HOLLOW;
    p.h = 200, p.b_fo = p.b_fu = 100, p.t_w = 8, p.t_fo = p.t_fu = 8;
    position->check_kind = CHECK_ELASTIC;
    position->elastic_method = ELASTIC_FEM;
    Position_to_Dialog_Units(position);
    Shoot("cross_section_hollow.png");
    EXPECT_GT(Input_Page_State_Now()->sketch_scale, 0.0);
    Close();

    // An imported polygon section read from the position's section object file.
    QImport_Install();
    ASSERT_NE(QImport_Set_Section_Object_File("_03.XPR"), nullptr);
    ASSERT_TRUE(kxtest::Write_File(File(".XPR"), RECTANGLE_OBJECT));
    Profile_Clear(&position->profile);
    position->profile.kind = PROFILE_IMPORTED;
    position->profile.import_kind = 1;
    ASSERT_EQ(Profile_Reimport_Section(&position->profile), 0);
    Position_to_Dialog_Units(position);
    Shoot("cross_section_imported.png");
    EXPECT_GT(Input_Page_State_Now()->sketch_scale, 0.0);
    Close();
    Profile_Clear(&position->profile);

    // A typed section that fails the geometry check: flanges thicker than
    // the height (2 x 110 > 200 mm); the page says why instead of a picture.
    p.kind = PROFILE_PARAMETRIC;
    p.type = PROFILE_I;
    p.h = 200, p.b_fo = p.b_fu = 100, p.t_w = 8, p.t_fo = p.t_fu = 110;
    position->elastic_method = ELASTIC_THIN_WALLED;
    Position_to_Dialog_Units(position);
    Shoot("cross_section_refused.png");
    EXPECT_TRUE(Has_Text("Der Querschnitt kann so nicht berechnet werden."));
    Close();
    Profile_Clear(&position->profile);

    // Aluminium: an extruded I 160 x 80 x 6 / 8 with the finite elements.
    Profile_Record& a = position->profile;
    a.kind = PROFILE_PARAMETRIC;
    a.type = PROFILE_I;
    a.h = 160, a.b_fo = a.b_fu = 80, a.t_w = 6, a.t_fo = a.t_fu = 8, a.rolled = 1, a.r = 6;
    position->material_kind = MATERIAL_KIND_ALUMINIUM;
    position->material.grade = 83;   // 6082 T6 EP, rows up to 15 mm (EN 1999-1-1 Table 3.2b)
    position->expert = 1;
    Position_to_Dialog_Units(position);
    Shoot("cross_section_aluminium.png");
    EXPECT_FALSE(Enabled(Item(SVA_RADIO_BUTTON, "dünnwandiger Querschnitt")));
}

}  // namespace
