// Print lists of weld joint verifications and of an eccentric bolt group,
// compared byte for byte (CP850) with tests/connections/data/golden/<name>.txt.
// With KX_GOLDEN_UPDATE=1 in the environment the files are rewritten.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "connections/boltgroup.h"
#include "connections/weldcheck.h"
#include "connections/weldrule.h"
#include "ktools/koliwrt.h"
#include "support/kx_test_support.h"

namespace {

using kxtest::Contents;

std::string Golden_Path(const std::string& name)
{
    const char* data = getenv("KX_TEST_DATA");
    return std::string(data ? data : "tests/connections/data") + "/golden/" + name + ".txt";
}

void Set_Plate(Plate_Record* p, double f_y, double f_u, double beta_w, double t)
{
    Plate_Init(p);
    p->material.user_defined = 1;
    p->material.f_y1 = p->material.f_y2 = p->material.f_y3 = f_y;
    p->material.f_u1 = p->material.f_u2 = p->material.f_u3 = f_u;
    p->material.beta_w = beta_w;
    p->t = t;
}

GammaM_Record s_gamma;

void Base_Joint(Weld_Joint* j)
{
    *j = Weld_Joint{};
    s_gamma = GammaM_Record{};
    s_gamma.gamma_M0 = 1.0;
    s_gamma.gamma_M2 = 1.25;
    j->gamma_m = &s_gamma;
    Set_Plate(&j->plate1, 235, 360, 0.8, 10);
    Set_Plate(&j->plate2, 235, 360, 0.8, 10);
    j->weld.kind = WELD_FILLET;
    j->weld.a = 5;
    j->weld.opening_angle = 90;
    j->l_eff = 100;
    j->skip_input_check = 1;
    j->verify = 1;
    j->print_result = 1;
    j->N_Ed = 100000;
    j->V_p_Ed = 50000;
    j->M_s_Ed = 1000;
}

void Directional(FILE* f)
{
    Weld_Joint j;
    Base_Joint(&j);
    j.options = WELD_OPT_DIRECTIONAL;
    j.weld.opening_angle = 60;
    Print_Weld_Joint_Verification(&j, f, 2, 0, "w");
}

void Simplified_Packing(FILE* f)
{
    Weld_Joint j;
    Base_Joint(&j);
    j.packing_plate = 1;
    j.t_p = 4;
    Print_Weld_Joint_Verification(&j, f, 1, 0, "w");
    Print_Weld_Joint_Verification(&j, f, 0, 0, "w");
}

void Butt(FILE* f)
{
    Weld_Joint j;
    Base_Joint(&j);
    j.weld.kind = WELD_BUTT;
    j.weld.full_penetration = 1;
    j.weld.opening_angle = 0;
    j.weld.a = 10;
    j.side = WELD_LEFT;
    j.options = WELD_OPT_DIRECTIONAL;
    Print_Weld_Joint_Verification(&j, f, 2, 0, "w");
    j.options = 0;
    Print_Weld_Joint_Verification(&j, f, 2, 0, "w");
}

void Plug(FILE* f)
{
    Weld_Joint j;
    Base_Joint(&j);
    j.weld.kind = WELD_PLUG;
    j.weld.d = 20;
    j.weld.l = 40;
    j.side = WELD_LEFT;
    j.force_input = WELD_INPUT_STRESSES;
    j.sigma_w_Ed = 90;
    // The stress is the plug's load: internal forces beside it would be read
    // by no check and leave the weld not verified.
    j.N_Ed = j.V_p_Ed = j.M_s_Ed = 0;
    Print_Weld_Joint_Verification(&j, f, 2, 0, "w");
}

void Bolt_Group(FILE* f)
{
    const double y[] = {-50, 50, -50, 50, -50, 50};
    const double z[] = {-70, -70, 0, 0, 70, 70};
    double t_y, t_z, rest;
    Print_Bolt_Group_Forces(6, y, z, nullptr, 20000, 60000, 5e6, 100, 0, -1, 0, nullptr,
                            nullptr, nullptr, f, 1);
    for (int k = 0; k < 6; ++k)
        Print_Bolt_Group_Forces(6, y, z, nullptr, 20000, 60000, 5e6, 100, 0, k, 0, &t_y, &t_z,
                                nullptr, f, 0);
    const double factors[] = {0.5, 1, 1, 1, 1, 0.5};
    Print_Bolt_Group_Forces(6, y, z, factors, 0, 60000, 0, 100, 0, -1, 0, nullptr, nullptr,
                            nullptr, f, 2);
    const double y1[] = {0}, z1[] = {0};
    Print_Bolt_Group_Forces(1, y1, z1, nullptr, 0, 10000, 0, 100, 0, -1, 0, nullptr, nullptr,
                            &rest, f, 1);
}

struct Golden_Case {
    const char* name;
    void (*write)(FILE*);
};
const Golden_Case CASES[] = {
    {"joint_directional", Directional},
    {"joint_simplified_packing", Simplified_Packing},
    {"joint_butt", Butt},
    {"joint_plug", Plug},
    {"bolt_group", Bolt_Group},
};

TEST(ConnectionsGolden, PrintListsByteForByte)
{
    for (const Golden_Case& c : CASES) {
        FILE* f = tmpfile();
        ASSERT_NE(f, nullptr);
        Para_Reset();
        c.write(f);
        Para_EndText(f);
        const std::string text = Contents(f);
        fclose(f);
        const std::string path = Golden_Path(c.name);
        if (getenv("KX_GOLDEN_UPDATE")) {
            std::ofstream(path, std::ios::binary) << text;
            continue;
        }
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in.good()) << path;
        std::stringstream golden;
        golden << in.rdbuf();
        EXPECT_EQ(text, golden.str()) << c.name;
    }
}

// With the input check the effective length comes from the weld: l_w - 2a for
// a fillet weld that does not run over its full length.
TEST(ConnectionsJoint, InputCheckSetsTheEffectiveLength)
{
    Weld_Joint j;
    Base_Joint(&j);
    j.skip_input_check = 0;
    j.l_eff = 0;
    j.weld.l_w = 200;
    ASSERT_EQ(Print_Weld_Joint_Verification(&j, nullptr, 2, 0, "w"), 0);
    EXPECT_DOUBLE_EQ(j.l_eff, 190.0);
    EXPECT_GT(j.U_max, 0.0);
}

}  // namespace
