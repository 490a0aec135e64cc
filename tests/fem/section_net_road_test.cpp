// The FEM road from a section model: the net contours of a catalogue section
// (arcs kept as arcs) written as the net file, meshed by the generator and
// solved by Tiverk. The solid section's constants against published tables
// (fillets included) and against the closed form of a tube.
#include "fem/meshgen.h"
#include "femsolver/fems_profile.h"
#include "femsolver/fems_run.h"
#include "femsolver/fems_section.h"
#include "dwqb/dwqb_model.h"
#include "profile/netcontour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "support/kx_test_support.h"
#include "tests/profile/section_fixture.h"

namespace {

const double PI = 3.14159265358979323846;

using kxsection::Entry;

struct Solved {
    double A, I_T, I_w, y_M, z_M;
    int holes;
};

class SectionNetRoad : public kxtest::TempDirTest {
protected:
    void SetUp() override
    {
        kxtest::TempDirTest::SetUp();
        DWQB_Reset();
        DWQB_Model.outline_switch = 1;
        FEMS_Set_Temp_Directory(dir.c_str());
        Set_Net_Mesh_Generator(Generate_Net);
    }
    void TearDown() override
    {
        Set_Net_Mesh_Generator(nullptr);
        Free_Net_Contours();
        FEMS_Release_Run();
        DWQB_Reset();
        kxtest::TempDirTest::TearDown();
    }
    // The net and reference files of the section in mode 2, meshed, solved.
    Solved Solve(const ProfilData_Entry& entry, double density)
    {
        Solved s = {0, 0, 0, 0, 0, 0};
        Section_Model* model = Section_Model_from_ProfilData(&entry);
        EXPECT_EQ(Build_Net_Contours(model, 2), 1);
        Section_Model_Free(model);
        s.holes = Net_Area_Hole_Count(0);
        std::string net = Path("Profil.net"), ref = Path("Profil.ref");
        EXPECT_EQ(Generate_Net_from_Contours(ref.c_str(), 1.0, 0), 1);
        EXPECT_EQ(Generate_Net_from_Contours(net.c_str(), density, 0), 1);
        Free_Net_Contours();
        EXPECT_EQ(FEMS_Run(net.c_str()), 1);
        s.A = FEMS_Pass1_Record(0)->A;
        s.I_T = FEMS_Params[FEMS_P_IT];
        s.I_w = FEMS_Params[FEMS_P_IW];
        s.y_M = FEMS_Params[FEMS_P_YM];
        s.z_M = FEMS_Params[FEMS_P_ZM];
        FEMS_Release_Run();
        return s;
    }
};

// IPE 300 (EN 10365): A 53.81 cm², I_t 20.12 cm⁴ (the root fillets add a
// quarter to the plates' b t^3/3), I_w 125900 cm⁶, shear centre at the
// centroid, about which the contours lie.
TEST_F(SectionNetRoad, RolledISectionGivesThePublishedConstants)
{
    ProfilData_Entry ipe = Entry('D', 1, {{0, 30}, {1, 15}, {2, 0.71f}, {3, 1.07f}, {26, 1.5f}});
    Solved s = Solve(ipe, 2.0);
    EXPECT_NEAR(s.A, 53.81, 0.005 * 53.81);
    EXPECT_NEAR(s.I_T, 20.12, 0.03 * 20.12);
    EXPECT_NEAR(s.I_w, 125900, 0.03 * 125900);
    EXPECT_NEAR(s.y_M, 0.0, 0.01);
    EXPECT_NEAR(s.z_M, 0.0, 0.01);
}

// A tube: one area with one hole; I_t = pi (D^4 - d^4) / 32 exactly.
TEST_F(SectionNetRoad, TubeWithItsHole)
{
    const double D = (double)8.89f, t = 0.5, d = D - 2 * t;
    ProfilData_Entry tube = Entry('K', 24, {{0, (float)D}, {2, (float)t}});
    Solved s = Solve(tube, 2.0);
    EXPECT_EQ(s.holes, 1);
    EXPECT_NEAR(s.A, PI * (D * D - d * d) / 4, 0.005 * PI * D * t);
    double I_T = PI * (pow(D, 4) - pow(d, 4)) / 32;
    EXPECT_NEAR(s.I_T, I_T, 0.01 * I_T);
}

}  // namespace
