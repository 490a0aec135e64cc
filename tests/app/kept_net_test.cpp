// The outline net of the line-model check is kept for the combinations of one
// section and serves no other: a position whose profile changes without a new
// run checks the new profile on its own net. The elastic check rests on the
// less favourable of the line model (the rolled section with its root radii,
// on the profile table's values) and the net, so a stale net of a smaller
// profile would show as its larger stresses.
#include "verify_fixture.h"

namespace {

using namespace kxverifyapp;

// sigma = M_y (h/2) / I_y with I_y of the published table (EN 10365, mm⁴);
// the tables print four digits, the check agrees within 0.1 %. (The plates
// without fillets gave 4.5 % and 5.6 % more.)
double Table_Sigma(double M_y, double h, double I_y)
{
    return M_y * (h / 2) / I_y;
}

TEST_F(VerifyTest, KeptOutlineNetServesOnlyItsOwnSection)
{
    const double M_y = 100e6;   // N·mm
    Catalogue("IPE300");
    Methods(CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0);
    Forces(0, 0, M_y);
    ASSERT_EQ(Verify(), CHECK_DONE) << Text();
    const double sigma_300 = Table_Sigma(M_y, 300, 8356e4);   // IPE 300
    EXPECT_NEAR(R().U_el, sigma_300 / Sigma_Rd(), 0.001 * sigma_300 / Sigma_Rd());

    // The next profile without Reset_Results, which forgets the kept nets.
    ASSERT_EQ(Profile_Set_from_Manager(&position->profile, "IPE330"), 0);
    ASSERT_EQ(Prepare_Position_Data(position, nullptr, 0), 0);
    Methods(CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0);
    Forces(0, 0, M_y);
    ASSERT_EQ(Verify(), CHECK_DONE) << Text();
    const double sigma_330 = Table_Sigma(M_y, 330, 11770e4);   // IPE 330
    EXPECT_NEAR(R().U_el, sigma_330 / Sigma_Rd(), 0.001 * sigma_330 / Sigma_Rd());
    const double U_after_IPE300 = R().U_el;

    // The same combination on a net built anew gives the same utilisation.
    Line_Model_Forget_Nets();
    ASSERT_EQ(Verify(), CHECK_DONE) << Text();
    EXPECT_EQ(R().U_el, U_after_IPE300);
}

}  // namespace
