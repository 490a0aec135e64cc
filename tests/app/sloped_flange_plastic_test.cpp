// The plastic line-model roads (partial internal forces, strain iteration)
// for catalogue profiles with sloped flanges: the plates of constant
// thickness without fillets are stronger about z than the profile, so the
// check about z takes the plastic modulus of the real outline, which the
// print list shows (EN 1993-1-1 6.2.5: M_pl,z,Rd = W_pl,z f_y/gamma_M0).
// UPN 200 (DIN 1026-1, flanges sloped 8 %) in S 235: W_pl,z = 51.96 cm³ of
// the catalogue, M_pl,z,Rd = 12.21 kNm; its plates alone give 58.0 cm³
// (web back 8.07 mm from the plastic axis), 11.7 % more.
#include "verify_fixture.h"

#include "app/services.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

using kxverifyapp::Has;
using kxverifyapp::VerifyTest;

const double F_Y = 235;            // S 235, t <= 40 mm, gamma_M0 = 1
const double W_PL_Z = 51.965e3;    // mm³, UPN 200, catalogue
const double W_PL_Y = 228e3;       // mm³, UPN 200, DIN 1026-1 table

TEST_F(VerifyTest, SlopedFlangeChannelOnThePlasticRoadsTakesItsOutline)
{
    struct Case {
        const char* what;
        const char* profile;
        double N, M_y, M_z;   // N, N·mm
        double U;             // hand value, 0: bounds only
        bool outline_line;    // the line of the outline's bending about z
    } cases[] = {
        // M_z alone: 13/12.21 = 1.065 (the plates gave 0.95), 10/12.21 = 0.819.
        {"UPN 200, M_z 13 kNm", "U200", 0, 0, 13e6, 13e6 / (W_PL_Z * F_Y), true},
        {"UPN 200, M_z -10 kNm", "U200", 0, 0, -10e6, 10e6 / (W_PL_Z * F_Y), true},
        // M_y alone: no bending about z, the check stays the model's (not
        // below 40/(228·0.235) = 0.747 of the table's W_pl,y).
        {"UPN 200, M_y 40 kNm", "U200", 0, 40e6, 0, 0, false},
        // N and M_z: never below either ratio of the outline alone.
        {"UPN 200, N -300 kN, M_z 6 kNm", "U200", -300e3, 0, 6e6, 0, true},
        // Parallel flanges: the fillets make the profile stronger than its
        // plates, the check stays the model's.
        {"IPE 300, M_z 20 kNm", "IPE300", 0, 0, 20e6, 0, false},
    };
    const int roads[] = {PLASTIC_PARTIAL_FORCES, PLASTIC_STRAIN_ITERATION};
    Install_Verify_Services();
    for (const Case& c : cases) {
        for (int road : roads) {
            SCOPED_TRACE(std::string(c.what) + (road == PLASTIC_PARTIAL_FORCES ? ", TSV" : ", DIV"));
            Catalogue(c.profile);
            Methods(CHECK_PLASTIC, 0, road);
            Forces(0, c.N, c.M_y, c.M_z);
            EXPECT_EQ(Verify(0, RESULTS_DETAILED), CHECK_DONE) << Text();
            const double U = R().U_pl;
            if (c.U > 0) {
                EXPECT_NEAR(U, c.U, 0.01 * c.U) << Text();
            }
            if (c.M_y != 0) {
                EXPECT_GE(U, c.M_y / (W_PL_Y * F_Y) - 0.005);
            }
            if (c.N != 0) {
                const double A = 32.2e2;   // mm², table
                EXPECT_GE(U, fabs(c.M_z) / (W_PL_Z * F_Y) - 1e-9);
                EXPECT_GT(U, fabs(c.N) / (A * F_Y));
            }
            EXPECT_EQ(Has(Text(), "Biegung um z mit dem Profilumriss:  W╬\\pl,z╬r = 51.96 cm·"),
                      c.outline_line) << Text();
            if (c.outline_line && c.M_y == 0 && c.N == 0) {
                // The outline's ratio of M_z alone stands in the check line.
                char part[32];
                snprintf(part, sizeof part, " + %.3lf - ", fabs(c.M_z) / (W_PL_Z * F_Y));
                EXPECT_TRUE(Has(Text(), part)) << part << Text();
            }
            Clear();
        }
    }
}

}  // namespace
