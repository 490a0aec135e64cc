// The c/t classification of standard profiles: rolled and welded sections
// classified by hand after EN 1993-1-1 Table 5.2 (S355, epsilon = 0.814) in
// compression, bending and both; the stress coefficients of the parts from
// the elastic stresses (closed forms of the doubly symmetric I section and of
// the channel, whose parts are measured from its centroid); tubes in tension;
// the protocol. Aluminium profiles against EN 1999-1-1 Table 6.2: the row by
// the alloy's buckling class and the welds, no angle rules, and the protocol
// head with epsilon = (250/f_o)^0.5.
#include "verify_fixture.h"

#include "ktools/koliwrt_marks.h"
#include "profile/material.h"
#include "verify/ctclass.h"
#include "verify/ctprofile.h"
#include "verify/verifyprot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

using kxverify::Checked;
using kxverify::EPS_355;
using kxverify::GRADE_S235;
using kxverify::GRADE_S355;
using kxverify::Has;
using kxverify::IPE300;
using kxverify::PrintTest;
using kxverify::Rolled_I;

// A welded I 600 x 200 x 8 x 12 with fillet welds a = 4 in S355: flange c/t
// = ((200 - 8)/2 - 4 sqrt(2))/12 = 7.53 (lambda 9.25), web c/t = (600 - 24 -
// 8 sqrt(2))/8 = 70.59 (lambda 86.76).
Profile_Record Welded_I()
{
    Profile_Record p = kxprofile::Parametric(PROFILE_I, 600, 8, 200, 12, 200, 12, 0, 0, 0);
    p.a_o = p.a_u = 4;
    p.material.grade = GRADE_S355;
    EXPECT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0);
    return p;
}

struct Classes {
    int section, c1, c2, c3;
    double U;
};

Classes Classify(const Profile_Record& p, double N, double M_y, double M_z, int k = 0,
                 int stability = 0)
{
    Classes c = {-9, -9, -9, -9, -9};
    c.section = CT_Classify_Profile(&p, N, M_y, M_z, 1.0, stability, 0, &c.c1, &c.c2, &c.c3, k,
                                    &c.U, nullptr, 0, "");
    return c;
}

TEST(CtClassifyProfile, DerivedRatiosOfTheHandExamples)
{
    const Profile_Record ipe = IPE300();
    EXPECT_NEAR(ipe.c_fo / ipe.t_fo, 5.2757, 1e-4);
    EXPECT_NEAR(ipe.d_w / ipe.t_w, 35.0141, 1e-4);
    const Profile_Record w = Welded_I();
    EXPECT_NEAR(w.c_fo / w.t_fo, (96 - 4 * sqrt(2.0)) / 12, 1e-9);
    EXPECT_NEAR(w.d_w / w.t_w, (576 - 8 * sqrt(2.0)) / 8, 1e-9);
    EXPECT_NEAR(w.material.f_y, 355, 1e-9);
}

// Rolled and welded sections worked by hand, for stability (no raised
// class-3 limit, the limits of Table 5.2 as they stand).
TEST(CtClassifyProfile, SectionsWorkedByHand)
{
    struct Case {
        const char* what;
        Profile_Record p;
        double N, M_y;
        Classes expected;
    };
    const double N = 100000, M = 50e6;   // N, N·mm
    const Case cases[] = {
        // IPE 300 S355 in compression: web 43.03 > 42 is class 4.
        {"IPE 300, compression", IPE300(), N, 0, {4, 1, 1, 4, 0}},
        // In bending the web has alpha = 0.5: 43.03 < 72; one flange is in tension.
        {"IPE 300, bending", IPE300(), 0, M, {1, 0, 1, 1, 0}},
        {"IPE 300, bending reversed", IPE300(), 0, -M, {1, 1, 0, 1, 0}},
        // HE 200 A S355: flange ((200 - 6.5)/2 - 18)/10 = 7.875, lambda 9.68 in (9, 10].
        {"HE 200 A, compression", Rolled_I(190, 200, 6.5, 10, 18, GRADE_S355), N, 0, {2, 2, 2, 1, 0}},
        // Welded I: compression class 4 (web), bending class 3 (web 86.76 in (83, 124]).
        {"welded I, compression", Welded_I(), N, 0, {4, 2, 2, 4, 0}},
        {"welded I, bending", Welded_I(), 0, M, {3, 0, 2, 3, 0}},
        // Rectangular hollow 200 x 100 x 5 welded: flanges 90/5 = 18, webs 190/5 = 38
        // (lambda 46.7 > 42 in compression, < 72 in bending).
        {"RHS, compression", Checked(PROFILE_RECT_HOLLOW, 200, 5, 100, 5, 100, 5, 0, 0, 0, GRADE_S355),
         N, 0, {4, 1, 1, 4, 0}},
        {"RHS, bending", Checked(PROFILE_RECT_HOLLOW, 200, 5, 100, 5, 100, 5, 0, 0, 0, GRADE_S355), 0,
         M, {1, 0, 1, 1, 0}},
        // L 100 x 100 x 10 (r = 12) in compression: each leg an outstand of c
        // = h = 100, its whole length from the heel (Table 5.2 sheet 3, the
        // safe one of the two readings of an angle's c), c/t 10, lambda 12.29
        // in (10, 14] (sheet 2, class 3); sheet 3: h/t = 10, lambda 12.29 <=
        // 15 (condition 1); (b + h)/2t = 10, lambda 12.29 > 11.5 (condition
        // 2): class 4.
        {"angle, compression", Checked(PROFILE_ANGLE, 100, 10, 100, 10, 0, 0, 1, 12, 6, GRADE_S355), N,
         0, {4, 3, 0, 4, 0}},
        // CHS 168.3 x 4: d/t = 42.08 over epsilon² = 63.6 in (50, 70].
        {"tube, compression", Checked(PROFILE_TUBE, 168.3, 4, 0, 0, 0, 0, 1, 0, 0, GRADE_S355), N, 0,
         {2, 0, 0, 2, 0}},
        {"tube, bending", Checked(PROFILE_TUBE, 168.3, 4, 0, 0, 0, 0, 1, 0, 0, GRADE_S355), 0, M,
         {2, 0, 0, 2, 0}},
        // Flat bar 100 x 10 on edge: h/t = 10.
        {"flat bar", Checked(PROFILE_FLAT, 100, 10, 0, 0, 0, 0, 0, 0, 0, GRADE_S355), N, 0, {1, 0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Classes got = Classify(c.p, c.N, c.M_y, 0, 0, 1);
        EXPECT_EQ(got.section, c.expected.section);
        EXPECT_EQ(got.c1, c.expected.c1);
        EXPECT_EQ(got.c2, c.expected.c2);
        EXPECT_EQ(got.c3, c.expected.c3);
    }
}

// A doubly symmetric I under N and M_y: web ends at z = -+d/2 give
// alpha = 0.5 + N I_y/(A M_y d); the flanges lie parallel to the neutral line.
TEST(CtPartStressCoefficients, DoublySymmetricI)
{
    const Profile_Record p = Welded_I();
    const double d = p.d_w;
    double a1, a2, a3, s1, s2, s3;
    // Pure bending.
    CT_Part_Stress_Coefficients(&p, &a1, &a2, 0, 50e6, 0, &a3, &s1, &s2, &s3, nullptr);
    EXPECT_NEAR(a3, 0.5, 1e-12);
    EXPECT_EQ(a1, 0.0);
    EXPECT_EQ(a2, 1000.0);
    EXPECT_NEAR(s2, 50e6 * (p.h / 2 - p.t_fu / 2) / p.I_y, 1e-9);
    EXPECT_NEAR(s3, 50e6 * d / 2 / p.I_y, 1e-9);
    // alpha = 0.6 and 0.7 by the closed form.
    for (double alpha : {0.6, 0.7}) {
        const double N = 100000, M = N * p.I_y / ((alpha - 0.5) * p.A * d);
        CT_Part_Stress_Coefficients(&p, &a1, &a2, N, M, 0, &a3, &s1, &s2, &s3, nullptr);
        EXPECT_NEAR(a3, alpha, 1e-9);
        EXPECT_NEAR(s3, N / p.A + M * d / 2 / p.I_y, 1e-9);
    }
    // Pure compression: every slot uniform with N/A.
    CT_Part_Stress_Coefficients(&p, &a1, &a2, 100000, 0, 0, &a3, &s1, &s2, &s3, nullptr);
    for (double a : {a1, a2, a3}) EXPECT_EQ(a, 1000.0);
    for (double s : {s1, s2, s3}) EXPECT_NEAR(s, 100000 / p.A, 1e-9);
    // Tension alone compresses nothing.
    CT_Part_Stress_Coefficients(&p, &a1, &a2, -100000, 0, 0, &a3, &s1, &s2, &s3, nullptr);
    for (double a : {a1, a2, a3}) EXPECT_EQ(a, 0.0);
}

TEST(CtClassifyProfile, WebUnderBendingAndCompression)
{
    const Profile_Record p = Welded_I();
    const double N = 100000;
    // alpha 0.6: class 3 limit 42/(0.67 + 0.33 psi) = 93.33 > 86.76 > 456/6.8 = 67.06.
    // alpha 0.7: 79.46 < 86.76, class 4.
    for (double alpha : {0.6, 0.7}) {
        const double M = N * p.I_y / ((alpha - 0.5) * p.A * p.d_w);
        const Classes c = Classify(p, N, M, 0, 0, 1);
        EXPECT_EQ(c.c3, alpha == 0.6 ? 3 : 4) << alpha;
        EXPECT_EQ(c.c2, 2);
        EXPECT_EQ(c.c1, 0);
    }
}

// A channel 200 x 100 x 6 x 8, welded: A = 2704, its centroid 83312/2704 =
// 30.81 mm from the back of the web. Under M_z the flange (free edge at 100,
// supported edge at 6 from the back) and the web are measured from there.
TEST(CtPartStressCoefficients, ChannelFromItsCentroid)
{
    const Profile_Record p = Checked(PROFILE_U, 200, 6, 100, 8, 0, 0, 0, 0, 0, GRADE_S355);
    const double y_c = 83312.0 / 2704;
    ASSERT_NEAR(p.A, 2704, 1e-9);
    ASSERT_NEAR(-p.y_s, y_c, 1e-9);
    double a1, a3, s1, s3;
    // Free edges compressed: alpha = (100 - y_c)/(100 - 6); the web is in tension.
    CT_Part_Stress_Coefficients(&p, &a1, nullptr, 0, 0, 10e6, &a3, &s1, nullptr, &s3, nullptr);
    EXPECT_NEAR(a1, (100 - y_c) / 94, 1e-9);
    EXPECT_NEAR(s1, 10e6 * (100 - y_c) / p.I_z, 1e-9);
    EXPECT_EQ(a3, 0.0);
    // Reversed: the supported edge is the more compressed one, and the web is
    // uniformly compressed at y_c - 3 from the centroid.
    CT_Part_Stress_Coefficients(&p, &a1, nullptr, 0, 0, -10e6, &a3, &s1, nullptr, &s3, nullptr);
    EXPECT_NEAR(a1, -(y_c - 6) / 94, 1e-9);
    EXPECT_EQ(a3, 1000.0);
    EXPECT_NEAR(s3, 10e6 * (y_c - 3) / p.I_z, 1e-9);
    // N with M_z: sigma = -N/A + M_z (y_c - y')/I_z at the ends y' = 100 and 6.
    const double N = 200000, M = 10e6;
    const double at_tip = -N / p.A - M * (100 - y_c) / p.I_z;
    const double at_web = -N / p.A + M * (y_c - 6) / p.I_z;
    CT_Part_Stress_Coefficients(&p, &a1, nullptr, N, 0, M, &a3, &s1, nullptr, &s3, nullptr);
    EXPECT_NEAR(a1, at_tip / (at_tip - at_web), 1e-9);
    EXPECT_NEAR(s1, -at_tip, 1e-9);
}

// The channel is symmetric about its horizontal axis: a moment M_y of either
// sign compresses one flange, which is classified.
TEST(CtClassifyProfile, ChannelFlangeUnderEitherMoment)
{
    // Flange c/t = (100 - 6)/8 = 11.75 in S235: class 3; web 184/6 = 30.7 in bending: class 1.
    const Profile_Record p = Checked(PROFILE_U, 200, 6, 100, 8, 0, 0, 0, 0, 0, GRADE_S235);
    for (double M : {20e6, -20e6}) {
        const Classes c = Classify(p, 0, M, 0);
        EXPECT_EQ(c.c1, 3) << M;
        EXPECT_EQ(c.c3, 1) << M;
        EXPECT_EQ(c.section, 3) << M;
    }
}

// Round bar and tube: sigma_N = -N/A and sigma_M = d/2 |M|/I. A tube whose
// every fibre is in tension is not compressed.
TEST(CtPartStressCoefficients, Tube)
{
    const Profile_Record p = Checked(PROFILE_TUBE, 168.3, 4, 0, 0, 0, 0, 1, 0, 0, GRADE_S355);
    double a3, s3;
    const double M = 3e6, sigma_M = p.h / 2 * M / p.I_y;
    // Tension with a little bending: no compression anywhere.
    const double N_t = -2 * sigma_M * p.A;
    CT_Part_Stress_Coefficients(&p, nullptr, nullptr, N_t, M, 0, &a3, nullptr, nullptr, &s3, nullptr);
    EXPECT_EQ(a3, 0.0);
    const Classes c = Classify(p, N_t, M, 0);
    EXPECT_EQ(c.section, 0);
    EXPECT_EQ(c.c3, 0);
    // Compression with bending: alpha = (sigma_N - sigma_M)/(-2 sigma_M).
    const double N_c = sigma_M * p.A;   // sigma_N = -sigma_M: alpha = 1
    CT_Part_Stress_Coefficients(&p, nullptr, nullptr, N_c, M, 0, &a3, nullptr, nullptr, &s3, nullptr);
    EXPECT_NEAR(a3, 1.0, 1e-12);
    EXPECT_NEAR(s3, 2 * sigma_M, 1e-9);
    // Bending about both axes takes the resultant moment.
    CT_Part_Stress_Coefficients(&p, nullptr, nullptr, 0, 3e6, 4e6, &a3, nullptr, nullptr, &s3, nullptr);
    EXPECT_NEAR(a3, 0.5, 1e-12);
    EXPECT_NEAR(s3, p.h / 2 * 5e6 / p.I_y, 1e-9);
}

TEST(CtClassifyProfile, NothingToClassify)
{
    const Profile_Record p = IPE300();
    Classes c = Classify(p, 0.005, 0, 0);
    EXPECT_EQ(c.section, 0);
    EXPECT_EQ(c.c1, 0);
    EXPECT_EQ(c.c3, 0);
    EXPECT_EQ(c.U, 0.0);
    c = Classify(p, -1000, 0, 0);   // tension alone
    EXPECT_EQ(c.section, 0);
    Profile_Record imported = p;
    imported.kind = PROFILE_IMPORTED;
    EXPECT_EQ(Classify(imported, 1000, 0, 0).section, 0);
    Profile_Record trapezoid = Checked(PROFILE_TRAPEZOID, 100, 5, 60, 5, 100, 0, 0, 0, 0, GRADE_S235);
    EXPECT_EQ(Classify(trapezoid, 1000, 0, 0).section, 0);
    // Type 0 touches no output.
    Profile_Record none = p;
    none.type = PROFILE_NONE;
    c = Classify(none, 1000, 0, 0);
    EXPECT_EQ(c.section, -1);
    EXPECT_EQ(c.c1, -9);
    EXPECT_EQ(c.U, -9.0);
    // The round bar is class 1 without parts.
    c = Classify(Checked(PROFILE_ROUND, 50, 0, 0, 0, 0, 0, 0, 0, 0, GRADE_S235), 1000, 0, 0);
    EXPECT_EQ(c.section, 1);
    EXPECT_EQ(c.c3, 1);
    EXPECT_EQ(c.c1, 0);
}

// The Z profile is classified as uniformly compressed whatever the forces.
TEST(CtClassifyProfile, ZedAsCompressed)
{
    // Flange (100 - 6)/2/8 = 5.9: class 1; web (200 - 16)/6 = 30.7 in (26.85, 30.92] (33 and
    // 38 epsilon): class 2 in compression, though bending alone would give class 1.
    const Profile_Record p = Checked(PROFILE_Z, 200, 6, 100, 8, 0, 0, 0, 0, 0, GRADE_S355);
    const Classes c = Classify(p, 0, 20e6, 0);
    EXPECT_EQ(c.c3, 2);
    EXPECT_EQ(c.section, 2);
    // Class 3 of compression too: web (300 - 24)/6 = 46 > 42 (S235, Table 5.2
    // sheet 1): class 4, where a part with one end at zero stress (psi = 0)
    // would have 42/0.67 = 62.69 and class 3.
    const Profile_Record z = Checked(PROFILE_Z, 300, 6, 150, 12, 0, 0, 0, 0, 0, GRADE_S235);
    EXPECT_EQ(Classify(z, 0, 20e6, 0).c3, 4);
}

// The overhangs of a box are classified as outstands with the compression of
// their plate.
TEST(CtClassifyProfile, BoxOverhang)
{
    // 300 x 200 box, webs 10, flanges 10, top overhang 150 (c/t 15 > 14: class 4).
    Profile_Record p = kxprofile::Parametric(PROFILE_BOX, 300, 10, 200, 10, 200, 10, 0, 0, 0);
    p.b_uo = 99;
    p.b_uu = 0;
    p.material.grade = GRADE_S235;
    ASSERT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0);
    // In compression: flange 180/10 = 18 class 1, overhang 9.9 in (9, 10]: class 2.
    Classes c = Classify(p, 100000, 0, 0);
    EXPECT_EQ(c.c1, 2);
    EXPECT_EQ(c.c2, 1);
    // Top flange in tension: the overhang is not classified.
    c = Classify(p, 0, 50e6, 0);
    const Classes r = Classify(p, 0, -50e6, 0);
    EXPECT_EQ(std::max(c.c1, r.c1), 2);
    EXPECT_EQ(std::min(c.c1, r.c1), 0);
    // The overhang on a flange of 6.6, c/t = 99/6.6 = 15, compressed
    // uniformly at f_y (no raised limit): 15 > 14, class 4 (Table 5.2 sheet
    // 2), where an outstand with one end at zero stress (psi = 0) would have
    // 21 sqrt(0.57) = 15.85.
    p.t_fo = p.t_fu = 6.6;
    ASSERT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0);
    EXPECT_EQ(Classify(p, p.A * 235, 0, 0).c1, 4);
}

// With the stability flag the class-3 limit is not raised.
TEST(CtClassifyProfile, StabilityKeepsTheClass3Limit)
{
    // Flat bar 450 x 10, S235: h/t = 45 > 42; sigma = 1000/4500.
    const Profile_Record p = Checked(PROFILE_FLAT, 450, 10, 0, 0, 0, 0, 0, 0, 0, GRADE_S235);
    EXPECT_EQ(Classify(p, 1000, 0, 0, 0, 0).section, 3);
    EXPECT_EQ(Classify(p, 1000, 0, 0, 0, 1).section, 4);
}

TEST(CtClassifyProfile, UtilisationIsTheLargestOfTheParts)
{
    const Profile_Record p = IPE300();
    // Against class 3 in compression: web 43.03/42.
    Classes c = Classify(p, 100000, 0, 0, 3, 1);
    EXPECT_NEAR(c.U, 35.0141 / EPS_355 / 42, 1e-4);
    // Against class 2 in bending: web 43.03/83 against flange 6.48/10.
    c = Classify(p, 0, 50e6, 0, 2);
    EXPECT_NEAR(c.U, 6.4844 / 10, 1e-4);
}

class ProfileProtocol : public kxverify::FreshPrintTest {};

TEST_F(ProfileProtocol, IPE300InBendingAtLevel2)
{
    const Profile_Record p = IPE300();
    EXPECT_EQ(CT_Classify_Profile(&p, 0, 50e6, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, 0, nullptr,
                                  print, 2, ""),
              1);
    const std::string text = Text();
    EXPECT_TRUE(Has(text, "Querschnittsklasse (¥ = 0.81): \n")) << text;
    // Steel takes alpha of classes 1 and 2 from the plastic stress block
    // (Table 5.2), psi of class 3 from the elastic stresses: the note says
    // both (it said "elastisch" alone while alpha was the elastic one).
    EXPECT_TRUE(Has(text, "Der Beiwert ║ der Klassen 1 und 2 folgt aus der plastischen, Ê der "
                          "Klasse 3 aus der elastischen Spannungsverteilung.\n"))
        << text;
    EXPECT_TRUE(Has(text, "Flansch unten\n  Q-Klasse 1 für ║ = 1.000,  c/t = 5.28 (einseitig "
                          "gestützt) < 9.00╬/.╬r¥ = 7.32\n"))
        << text;
    EXPECT_TRUE(Has(text, "Steg\n  Q-Klasse 1 für c/t = 35.01 (beidseitig gestützt, Biegung) < "
                          "72.00╬/.╬r¥ = 58.58\n"))
        << text;
    EXPECT_FALSE(Has(text, "Flansch oben")) << text;
    EXPECT_TRUE(Has(text, "Gesamt: Q-Klasse 1\n")) << text;
}

TEST_F(ProfileProtocol, Level1WithUtilisation)
{
    const Profile_Record p = IPE300();
    CT_Classify_Profile(&p, 100000, 0, 0, 1.0, 1, 0, nullptr, nullptr, nullptr, 3, nullptr, print,
                        1, "");
    const std::string U = "1.025";
    EXPECT_EQ(Text(), "╬Sc/t-Ausnutzung bzgl. Q-Klasse 3\n"
                      "Flansch oben: Q-Klasse 1,  Ausnutzung U╬\\c/t╬r = 0.463\n"
                      "Flansch unten: Q-Klasse 1,  Ausnutzung U╬\\c/t╬r = 0.463\n"
                      "Steg: Q-Klasse 4,  Ausnutzung U╬\\c/t╬r = " + U + "\n"
                      "Gesamt: Q-Klasse 4,  c/t-Ausnutzung U╬\\c/t╬r = " + U + "  >  1  " +
                      Oli_Mark_Not_Ok() + "╬r\n");
}

TEST_F(ProfileProtocol, Level0IsTheClosingLineOnly)
{
    const Profile_Record p = IPE300();
    CT_Classify_Profile(&p, 0, 50e6, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, 2, nullptr, print, 0,
                        "");
    EXPECT_EQ(Text(), std::string("Q-Klasse 1,  U╬\\c/t╬r = 0.648  <  1  ") + Oli_Mark_Ok() + "╬r\n");
}

TEST_F(ProfileProtocol, NoClosingLineForATube)
{
    const Profile_Record p = Checked(PROFILE_TUBE, 168.3, 4, 0, 0, 0, 0, 1, 0, 0, GRADE_S355);
    CT_Classify_Profile(&p, 1000, 0, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, 0, nullptr, print, 1, "");
    EXPECT_EQ(Text(), "Q-Klasse 2\n");
}

TEST_F(ProfileProtocol, RoundBarHeadEndsAfterTheColon)
{
    const Profile_Record p = Checked(PROFILE_ROUND, 30, 0, 0, 0, 0, 0, 0, 0, 0, GRADE_S235);
    CT_Classify_Profile(&p, 1000, 0, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, 2, nullptr, print, 2,
                        " am Stab");
    EXPECT_EQ(Text(), "Querschnittsklasse am Stab (¥ = 1.00),  c/t-Ausnutzung bzgl. Q-Klasse 2: \n");
}

TEST_F(ProfileProtocol, NothingWithoutForces)
{
    const Profile_Record p = IPE300();
    CT_Classify_Profile(&p, 0.005, 0, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, 3, nullptr, print, 2, "");
    EXPECT_EQ(Text(), "");
}

// A utilisation that is no number fails the verdict.
TEST_F(ProfileProtocol, UtilisationThatIsNoNumberFails)
{
    EXPECT_STREQ(Protocol_Verdict_Mark(std::numeric_limits<double>::quiet_NaN()), Oli_Mark_Not_Ok());
    EXPECT_STREQ(Protocol_Verdict_Mark(1.0), Oli_Mark_Ok());
    EXPECT_STREQ(Protocol_Verdict_Mark(1.0000001), Oli_Mark_Not_Ok());
    Profile_Record p = IPE300();
    p.d_w = std::numeric_limits<double>::quiet_NaN();
    double U = 0;
    EXPECT_EQ(CT_Classify_Profile(&p, 100000, 0, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, 3, &U,
                                  print, 0, ""),
              4);
    EXPECT_TRUE(std::isnan(U));
    EXPECT_TRUE(Has(Text(), Oli_Mark_Not_Ok())) << Text();
}

// ---------------------------------------------------------------------------
// Aluminium, EN 1999-1-1 6.1.4 and Table 6.2
// ---------------------------------------------------------------------------

// Alloys of EN 1999-1-1 Table 3.2b (ids of the alloy table).
enum { AW_6082_T6 = 83,   // t <= 5 mm: f_o = 250 N/mm², buckling class A, epsilon = 1
       AW_6082_T6_BARS = 85,   // ER/B, t <= 20 mm: f_o = 250 N/mm², class A, epsilon = 1
       AW_6060_T5 = 57 }; // t <= 5 mm: f_o = 120 N/mm², buckling class B, epsilon = 1.4434
const int USER_VALUES = -1;         // f_o = 250 N/mm² given by the user

const int RHS = PROFILE_RECT_HOLLOW;

// A profile of the alloy (or of user values) after the geometry check.
Profile_Record Alu(int type, double h, double t_w, double b, double t_f, int rolled, double r,
                   double a, int alloy)
{
    Profile_Record p = kxprofile::Parametric(type, h, t_w, b, t_f, b, t_f, rolled, r, 0);
    p.a_o = p.a_u = a;
    p.material.family = MATERIAL_ALUMINIUM;
    p.material.user_defined = alloy == USER_VALUES;
    p.material.grade = alloy == USER_VALUES ? 0 : alloy;
    p.material.f_y1 = 250, p.material.f_u1 = 290, p.material.E = 70000;
    EXPECT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0);
    return p;
}

// Square hollow sections B x B x t (corners without radii) in axial
// compression: every wall has b/t = (B - 2t)/t, beta = b/t (eq. 6.1).
// A parametric section without root radii is welded, with root radii
// (rolled, r = 0 here) extruded. Table 6.2 rows: class A welded 9, 13, 18;
// class A without welds 11, 16, 22; class B without welds 13, 16.5, 18.
TEST(CtClassifyProfile, AluminiumSectionsByTable62)
{
    struct Case {
        const char* what;
        Profile_Record p;
        double N, M_y;
        int section, c1, c2, c3;
    };
    const double N = 100000, M = 20e6;   // N, N·mm
    const Case cases[] = {
        // 92/4 = 23 > 18.
        {"SHS 100 x 4, 6082 T6, welded", Alu(RHS, 100, 4, 100, 4, 0, 0, 0, AW_6082_T6),
         N, 0, 4, 4, 4, 4},
        // 70/5 = 14 in (13, 18].
        {"SHS 80 x 5, 6082 T6, welded", Alu(RHS, 80, 5, 80, 5, 0, 0, 0, AW_6082_T6),
         N, 0, 3, 3, 3, 3},
        // 14 in (11, 16] without welds.
        {"SHS 80 x 5, 6082 T6, extruded", Alu(RHS, 80, 5, 80, 5, 1, 0, 0, AW_6082_T6),
         N, 0, 2, 2, 2, 2},
        // 100/5 = 20 in (16, 22].
        {"SHS 110 x 5, 6082 T6, extruded", Alu(RHS, 110, 5, 110, 5, 1, 0, 0, AW_6082_T6),
         N, 0, 3, 3, 3, 3},
        // User values name no alloy: class B, 20 > 18.
        {"SHS 110 x 5, user values, extruded", Alu(RHS, 110, 5, 110, 5, 1, 0, 0, USER_VALUES),
         N, 0, 4, 4, 4, 4},
        // 20/1.4434 = 13.86 in (13, 16.5].
        {"SHS 110 x 5, 6060 T5, extruded", Alu(RHS, 110, 5, 110, 5, 1, 0, 0, AW_6060_T5),
         N, 0, 2, 2, 2, 2},
        // Welded I 300 x 150 x 8 x 16, a = 3, in bending (M_y > 0 compresses the
        // bottom flange): that flange (71 - 3 sqrt 2)/16 = 4.17 in (4, 5]
        // (outstand, toe compressed, eta = 1); the web (300 - 32 - 6 sqrt 2)/8 =
        // 32.44 with eta = 0.40 (psi = -1, eq. 6.2): beta = 12.98 in (9, 13];
        // the top flange in tension. The rows of 6082 T6 EP,ET reach 15 mm
        // (Table 3.2b): plates of 16 mm take the row of ER/B, f_o 250 as well.
        {"welded I, 6082 T6, bending", Alu(PROFILE_I, 300, 8, 150, 16, 0, 0, 3, AW_6082_T6_BARS),
         0, M, 3, 0, 3, 2},
        // L 100 x 100 x 10, r = 12, in compression: both legs (100 - 10 - 12)/10
        // = 7.8 > 6 are outstands (EN 1999-1-1 has no angle rules of its own).
        {"angle, 6082 T6, compression", Alu(PROFILE_ANGLE, 100, 10, 100, 10, 1, 12, 0, AW_6082_T6),
         N, 0, 4, 4, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Classes got = Classify(c.p, c.N, c.M_y, 0, 0, 1);
        EXPECT_EQ(got.section, c.section);
        EXPECT_EQ(got.c1, c.c1);
        EXPECT_EQ(got.c2, c.c2);
        EXPECT_EQ(got.c3, c.c3);
    }
}

TEST_F(ProfileProtocol, AluminiumHeadAndParts)
{
    const Profile_Record p = Alu(RHS, 100, 4, 100, 4, 0, 0, 0, AW_6082_T6);
    double U = 0;
    EXPECT_EQ(CT_Classify_Profile(&p, 100000, 0, 0, 1.0, 0, 0, nullptr, nullptr, nullptr, 3, &U,
                                  print, 2, ""),
              4);
    // 23/18 against beta_3 of class A, welded.
    EXPECT_NEAR(U, 23.0 / 18, 1e-12);
    const std::string text = Text();
    EXPECT_TRUE(Has(text, "Querschnittsklasse (¥ = 1.00),  c/t-Ausnutzung bzgl. Q-Klasse 3: \n")) << text;
    EXPECT_TRUE(Has(text, "Stege\n  Q-Klasse 4 für ║ = 1.000,  c/t = 23.00 (beidseitig gestützt) > "
                          "18.00╬/.╬r¥ = 18.00\n"))
        << text;
    EXPECT_TRUE(Has(text, "Gesamt: Q-Klasse 4,  c/t-Ausnutzung U╬\\c/t╬r = 1.278  >  1")) << text;
}

// ---------------------------------------------------------------------------
// Stainless steel, EN 1993-1-4 Table 5.2 (edition with A1:2015)
// ---------------------------------------------------------------------------

enum { GRADE_1_4401 = 27 };   // f_y = 220 N/mm², E = 200000 N/mm² (EN 1993-1-4 Table 2.1)

// A profile in 1.4401, the grade's strengths or strengths the user entered
// for another product form (f_y_user > 0).
Profile_Record Stainless(int type, double h, double t_w, double b, double t_f, double a,
                         double f_y_user = 0)
{
    Profile_Record p = kxprofile::Parametric(type, h, t_w, b, t_f, b, t_f, 0, 0, 0);
    p.a_o = p.a_u = a;
    p.material.grade = GRADE_1_4401;
    if (f_y_user > 0) {
        p.material.user_defined = 1;
        p.material.f_y1 = p.material.f_y2 = p.material.f_y3 = f_y_user;
        p.material.f_u1 = p.material.f_u2 = p.material.f_u3 = 530;
        p.material.E = 200000;
    }
    EXPECT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0);
    return p;
}

// epsilon = (235/f_y E/210000)^0.5 with E = 200000: 1.00862 at f_y = 220,
// 0.96566 at f_y = 240. Internal parts 33/35/37 (compression) and 72/76/90
// (bending) epsilon, outstands 9/10/14 epsilon.
TEST(CtClassifyProfile, StainlessSectionsByEn1993_1_4Table52)
{
    const double eps_220 = sqrt(235.0 / 220 * 200000 / 210000);
    const double eps_240 = sqrt(235.0 / 240 * 200000 / 210000);
    struct Case {
        const char* what;
        Profile_Record p;
        double N, M_y;
        int section, c1, c2, c3;
        double U3;   // against class 3
    };
    const double N = 100000, M = 50e6;   // N, N·mm
    const Case cases[] = {
        // Welded I 680 x 200 x 8 x 20, welded through (a = 0): web (680 - 40)/8
        // = 80 in bending, 79.32 epsilon in (76, 90]: class 3 (EN 1993-1-1: 2);
        // flange (96 - 0)/20 = 4.8: class 1.
        {"welded I, web c/t 80, bending", Stainless(PROFILE_I, 680, 8, 200, 20, 0), 0, M, 3, 0, 1, 3,
         80 / (90 * eps_220)},
        // Welded box 215 x 215 x 5 in compression: walls (215 - 10)/5 = 41,
        // 40.65 epsilon > 37: class 4 (EN 1993-1-1: 40.65 <= 42, class 3).
        {"welded box 215 x 5, compression", Stainless(PROFILE_RECT_HOLLOW, 215, 5, 215, 5, 0), N, 0, 4,
         4, 4, 4, 41 / (37 * eps_220)},
        // The same box with the user's f_y = 240: 41/eps_240 = 42.46 > 37, class 4.
        {"welded box, user's strengths", Stainless(PROFILE_RECT_HOLLOW, 215, 5, 215, 5, 0, 240), N, 0,
         4, 4, 4, 4, 41 / (37 * eps_240)},
        // Box 180 x 180 x 5: 34/eps = 33.71 in (33, 35]: class 2.
        {"welded box 180 x 5, compression", Stainless(PROFILE_RECT_HOLLOW, 180, 5, 180, 5, 0), N, 0, 2,
         2, 2, 2, 34 / (37 * eps_220)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(Material_Is_Stainless(&c.p.material));
        const Classes got = Classify(c.p, c.N, c.M_y, 0, 3, 1);
        EXPECT_EQ(got.section, c.section);
        EXPECT_EQ(got.c1, c.c1);
        EXPECT_EQ(got.c2, c.c2);
        EXPECT_EQ(got.c3, c.c3);
        EXPECT_NEAR(got.U, c.U3, 1e-4);
    }
}

TEST_F(ProfileProtocol, StainlessHeadNamesTheStandard)
{
    const Profile_Record p = Stainless(PROFILE_RECT_HOLLOW, 215, 5, 215, 5, 0);
    double U = 0;
    EXPECT_EQ(CT_Classify_Profile(&p, 100000, 0, 0, 1.1, 1, 0, nullptr, nullptr, nullptr, 3, &U,
                                  print, 2, ""),
              4);
    const std::string text = Text();
    EXPECT_TRUE(Has(text, "Querschnittsklasse (Edelstahl nach EN 1993-1-4, ¥ = 1.01)")) << text;
    EXPECT_TRUE(Has(text, "c/t = 41.00 (beidseitig gestützt) > 37.00╬/.╬r¥ = 37.32")) << text;
}

// ---------------------------------------------------------------------------
// Angles in compression, EN 1993-1-1 Table 5.2 sheet 3
// ---------------------------------------------------------------------------

// Class 3 of an angle in compression: h/t <= 15 epsilon and (b + h)/2t <=
// 11.5 epsilon; classes 1 to 3 of each leg as an outstand (sheet 2: 9, 10, 14
// epsilon) of that same leg, c = h from the heel (sheet 3 measures the legs
// by h and b; of the two readings of c, the whole leg and the clear width
// from the fillet's toe, the safe one), as the line model classifies it.
// Under a moment that leaves part of a leg in tension the legs are outstands
// only.
TEST(CtClassifyProfile, AnglesInCompressionBySheet3)
{
    struct Case {
        const char* what;
        Profile_Record p;
        double N, M_y, M_z;
        int section, c1, c3;
        double U3;
    };
    const Profile_Record L160x80 = Checked(PROFILE_ANGLE, 160, 10, 80, 10, 0, 0, 1, 13, 6.5, GRADE_S355);
    const Profile_Record L150x150 = Checked(PROFILE_ANGLE, 150, 10, 150, 10, 0, 0, 1, 16, 8, GRADE_S235);
    const Profile_Record L100x100 = Checked(PROFILE_ANGLE, 100, 10, 100, 10, 0, 0, 1, 12, 6, GRADE_S235);
    const Case cases[] = {
        // L 160 x 80 x 10 S355, N = 330 kN: h/t = 16, 19.67 epsilon > 15; (80 +
        // 160)/20 = 12, 14.75 epsilon > 11.5: class 4. The leg 160 as an
        // outstand, c/t = 16 = 19.67 epsilon against 14 epsilon (sheet 2, no
        // raised limit for stability) governs: U = 19.67/14.
        {"L 160 x 80 x 10 S355, compression", L160x80, 330e3, 0, 0, 4, 4, 4, 16 / (14 * EPS_355)},
        // L 150 x 150 x 10 S235, N = 550 kN: h/t = 15 <= 15 (condition 1);
        // (150 + 150)/20 = 15 > 11.5: class 4, U = 15/11.5; each leg as an
        // outstand c/t = 15 > 14: class 4 too.
        {"L 150 x 150 x 10 S235, compression", L150x150, 550e3, 0, 0, 4, 4, 4, 15 / 11.5},
        // A small moment leaves both legs compressed over their whole width:
        // still an angle in compression.
        {"L 150 x 150 x 10 S235, compression and a small moment", L150x150, 550e3, 0.5e6, 0, 4, 4, 4,
         15 / 11.5},
        // L 100 x 100 x 10 (r = 12) S235, N = 100 kN: legs c = h = 100, c/t
        // 10 <= 10 (sheet 2, class 2); h/t = 10 <= 15, (b + h)/2t = 10 <=
        // 11.5 (sheet 3): class 2, U = 10/11.5 against class 3. The clear
        // width 100 - 10 - 12 = 78 once gave class 1 on four roads and the
        // thin-walled road's whole leg class 2.
        {"L 100 x 100 x 10 S235, compression", L100x100, 100e3, 0, 0, 2, 2, 2, 10 / 11.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Classes got = {};
        got.section = CT_Classify_Profile(&c.p, c.N, c.M_y, c.M_z, 1.0, 1, 0, &got.c1, &got.c2,
                                          &got.c3, 3, &got.U, nullptr, 0, "");
        EXPECT_EQ(got.section, c.section);
        EXPECT_EQ(got.c1, c.c1);
        EXPECT_EQ(got.c3, c.c3);
        EXPECT_NEAR(got.U, c.U3, 1e-4);
    }
}

TEST_F(ProfileProtocol, AngleInCompressionShowsBothConditions)
{
    const Profile_Record p = Checked(PROFILE_ANGLE, 150, 10, 150, 10, 0, 0, 1, 16, 8, GRADE_S235);
    EXPECT_EQ(CT_Classify_Profile(&p, 550e3, 0, 0, 1.0, 1, 0, nullptr, nullptr, nullptr, 3, nullptr,
                                  print, 2, ""),
              4);
    const std::string text = Text();
    EXPECT_TRUE(Has(text, "Bedingung 1")) << text;
    EXPECT_TRUE(Has(text, "Bedingung 2\n  Q-Klasse 4")) << text;
    // The legs as outstands by the whole leg c = h = 150 from the heel (Table
    // 5.2 sheet 2 with the measure of sheet 3: 15 > 14), the rules by the
    // same legs (sheet 3), each named so.
    EXPECT_TRUE(Has(text, "Schenkel 2\n  Q-Klasse 4 für ║ = 1.000,  c/t = 15.00")) << text;
    EXPECT_TRUE(Has(text, "h/t = 15.00")) << text;
    EXPECT_TRUE(Has(text, "(b+h)/2t = 15.00")) << text;
}

// ---------------------------------------------------------------------------
// Outstands of classes 1 and 2 with the plastic alpha (Table 5.2 sheet 2)
// ---------------------------------------------------------------------------

// The channel C 300 x 100 x 8 (welded through, S235) under M_z with its free
// edges compressed: flange c/t = 92/8 = 11.5. Elastic: centroid (2400 4 +
// 1472 54)/3872 = 23.01 from the back, alpha = (100 - 23.01)/92 = 0.837:
// 10/alpha = 11.95 would make it class 2. Plastic: the neutral axis parts
// 3872/2 = 1936 mm², 1936/300 = 6.45 mm into the web, so the flanges are
// compressed whole, alpha = 1, and 11.5 > 10: class 3 (21 sqrt(k_sigma) =
// 16.45 with psi = -0.195). The tee T 188 x 200 x 16 x 20 (welded through, S235)
// under M_y compressing its stem's end: stem 168/16 = 10.5, elastic alpha =
// (188 - 47.78)/168 = 0.835 (class 1 by 9/alpha = 10.78), plastic neutral
// axis 3344/200 = 16.7 mm into the flange: alpha = 1, class 3.
TEST(CtClassifyProfile, OutstandsOfClasses1And2TakeThePlasticAlpha)
{
    const Profile_Record C = Checked(PROFILE_U, 300, 8, 100, 8, 100, 8, 0, 0, 0, GRADE_S235);
    const Profile_Record T = Checked(PROFILE_T, 188, 16, 200, 20, 0, 0, 0, 0, 0, GRADE_S235);
    ASSERT_NEAR(C.c_fo / C.t_fo, 11.5, 1e-9);
    ASSERT_NEAR(T.d_w / T.t_w, 10.5, 1e-9);
    struct Case {
        const char* what;
        const Profile_Record* p;
        double N, M_y, M_z;
        int section;
        double U2;   // against class 2
    };
    const Case cases[] = {
        {"channel, M_z, free edges compressed", &C, 0, 0, 10.5e6, 3, 11.5 / 10},
        // The flanges in tension at their free edges are class 1; the web
        // (300 - 16)/8 = 35.5, uniformly compressed, in (33, 38]: class 2.
        {"channel, M_z, free edges in tension", &C, 0, 0, -10.5e6, 2, 0},
        {"tee, M_y, stem end compressed", &T, 0, 50e6, 0, 3, 10.5 / 10},
        // Both moments: alpha = 1, the smallest limits, for classes 1 and 2.
        {"channel, M_y and M_z", &C, 0, 1e6, 10.5e6, 3, 11.5 / 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Classes got = {};
        got.section = CT_Classify_Profile(c.p, c.N, c.M_y, c.M_z, 1.0, 1, 0, &got.c1, &got.c2,
                                          &got.c3, 2, &got.U, nullptr, 0, "");
        EXPECT_EQ(got.section, c.section);
        if (c.U2 > 0) {
            EXPECT_NEAR(got.U, c.U2, 1e-9);
        }
    }
}

// Internal parts of classes 1 and 2 take alpha from the plastic stress block
// of the section (Table 5.2 sheet 1), psi of class 3 stays elastic.
// IPE 600 S355 (c = 514, t_w = 12, c/t = 42.83) under N = 0.2 A f_y and M_y =
// 1136 kNm: alpha = (1 + N/(c t_w f_y))/2 = 0.753, 456 eps/(13 alpha - 1) =
// 42.22: class 3 (by the elastic alpha 0.612 the limit was 53.4, class 2).
// Welded box 600 x 400 (webs 10, flanges 20, c = 560) under N = 0.15 A f_y:
// alpha = (1 + N/(2 c t_w f_y))/2 = 0.682. Welded mono-symmetric I 632 (top
// flange 150 x 12, web 600 x 14, bottom flange 300 x 20) under M_y
// compressing the small flange: the plastic axis halves the area, alpha =
// (A/2 - 150·12)/14/600 = 0.75 (elastic 0.635).
TEST(CtClassifyProfile, InternalPartsOfClasses1And2TakeThePlasticAlpha)
{
    const Profile_Record ipe = Rolled_I(600, 220, 12, 19, 24, GRADE_S355);
    const Profile_Record box =
        Checked(PROFILE_RECT_HOLLOW, 600, 10, 400, 20, 400, 20, 0, 0, 0, GRADE_S355);
    const Profile_Record mono = Checked(PROFILE_I, 632, 14, 150, 12, 300, 20, 0, 0, 0, GRADE_S355);
    struct Case {
        const char* what;
        const Profile_Record* p;
        double N, M_y;   // compression positive
        double c, t_w;   // the web's clear width and thickness
        double alpha;    // closed form
    };
    const double N_ipe = 0.2 * ipe.A * 355, N_box = 0.15 * box.A * 355;
    const Case cases[] = {
        {"IPE 600", &ipe, N_ipe, 1136e6, 514, 12, (1 + N_ipe / (514 * 12 * 355)) / 2},
        {"welded box", &box, N_box, 2000e6, 560, 10, (1 + N_box / (2 * 560 * 10 * 355)) / 2},
        {"mono-symmetric I", &mono, 0, -966e6, 600, 14, (mono.A / 2 - 150 * 12) / 14 / 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double ct = c.c / c.t_w;
        ASSERT_NEAR(c.p->d_w / c.p->t_w, ct, 1e-9);
        Classes got = {};
        got.section = CT_Classify_Profile(c.p, c.N, c.M_y, 0, 1.0, 1, 0, &got.c1, &got.c2,
                                          &got.c3, 2, &got.U, nullptr, 0, "");
        EXPECT_EQ(got.c3, 3);
        EXPECT_NEAR(got.U, ct / (456 * EPS_355 / (13 * c.alpha - 1)), 1e-6);
    }
    EXPECT_NEAR(cases[0].alpha, 0.753, 0.0005);
    EXPECT_NEAR(456 * EPS_355 / (13 * cases[0].alpha - 1), 42.22, 0.005);
}

TEST_F(ProfileProtocol, PlasticAlphaOfTheWebIsPrinted)
{
    const Profile_Record p = Rolled_I(600, 220, 12, 19, 24, GRADE_S355);
    CT_Classify_Profile(&p, 0.2 * p.A * 355, 1136e6, 0, 1.0, 1, 0, nullptr, nullptr, nullptr, 2,
                        nullptr, print, 2, "");
    const std::string text = Text();
    EXPECT_TRUE(Has(text, "c/t = 42.83 (beidseitig gestützt, Druck+Biegung (Ê = -0.63, "
                          "║╬\\pl╬r = 0.75))"))
        << text;
    EXPECT_TRUE(Has(text, "max c/t = 51.89╬/.╬r¥ = 42.22")) << text;
}

}  // namespace

// ---------------------------------------------------------------------------
// Every plate classified with the strength of its own thickness
// ---------------------------------------------------------------------------

// Grades of the list with their strengths by EN 1993-1-1 Table 3.1 (EN
// 10025-2 for S235 to S355, EN 10025-3 for S460 N/NL): f_y for t <= 40 mm and
// for 40 < t <= 80 mm.
struct Banded_Grade {
    const char* name;
    int grade;
    double f_y_thin, f_y_thick;
};
const Banded_Grade BANDED[] = {
    {"S235", 0, 235, 215},
    {"S275", 1, 275, 255},
    {"S355", GRADE_S355, 355, 335},
    {"S460 N/NL", 7, 460, 430},
};

double Eps(double f_y)
{
    return sqrt(235 / f_y);   // EN 1993-1-1 Table 5.2
}

// Welded sections of plates in both thickness bands (12 mm, 45 mm), one
// plate's c/t halfway between its limit at the thin band's epsilon and at
// the thick band's: Table 5.2 takes epsilon of the part considered, so the
// part is classified by its own plate's strength. The section's f_y (that
// of its thickest plate, the thick band) put it one class lower.
TEST(CtClassifyProfile, EachPlateTakesTheStrengthOfItsOwnThickness)
{
    struct Case {
        const char* what;
        int type;
        double N, M_y;       // N, N·mm; compression positive
        double limit;        // the limit that the part straddles, in units of epsilon
        int own, section;    // the expected class, and the one by the section's f_y
    };
    const double t_w = 12, t_f = 45;   // mm: bands t <= 40 and 40 < t <= 80
    const Case cases[] = {
        // Web of an I in bending (alpha = 0.5): class 2 up to 83 eps (Table
        // 5.2 sheet 1), class 3 up to 124 eps.
        {"welded I, web in bending", PROFILE_I, 0, 1e9, 83, 3, 2},
        // The webs of a welded box in bending: the same row of sheet 1.
        {"welded box, webs in bending", PROFILE_RECT_HOLLOW, 0, 1e9, 83, 3, 2},
        // The web of a welded channel in bending: the same row.
        {"welded channel, web in bending", PROFILE_C, 0, 1e9, 83, 3, 2},
        // The stem of a tee in compression, an outstand: class 3 up to 14 eps
        // (sheet 2), beyond class 4.
        {"welded tee, stem in compression", PROFILE_T, 1e5, 0, 14, 4, 3},
    };
    for (const Banded_Grade& g : BANDED) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(g.name) + ", " + c.what);
            // The web's (stem's) c/t midway between the limit at 12 mm and at 45 mm.
            const double ct = c.limit * (Eps(g.f_y_thin) + Eps(g.f_y_thick)) / 2;
            const double depth = ct * t_w;   // clear depth of the web (welded through, no legs)
            const bool tee = c.type == PROFILE_T;
            const double h = depth + (tee ? 1 : 2) * t_f;
            const double b = c.type == PROFILE_RECT_HOLLOW ? 400 : c.type == PROFILE_C ? 150 : 300;
            const Profile_Record p = Checked(c.type, h, t_w, b, t_f, b, t_f, 0, 0, 0, g.grade);
            ASSERT_NEAR(p.material.f_y, g.f_y_thick, 1e-9);   // the section's: its 45 mm plates
            ASSERT_NEAR(p.d_w / p.t_w, ct, 1e-9);
            EXPECT_EQ(Classify(p, c.N, c.M_y, 0, 0, 1).section, c.own);
            // Every plate at the thick band's strength (the user's values):
            // the class that the section's f_y gave the part.
            Profile_Record thick = p;
            thick.material.user_defined = 1;
            thick.material.f_y1 = thick.material.f_y2 = thick.material.f_y3 = g.f_y_thick;
            thick.material.f_u1 = thick.material.f_u2 = thick.material.f_u3 = 600;
            EXPECT_EQ(Classify(thick, c.N, c.M_y, 0, 0, 1).section, c.section);
        }
    }
}

// A box whose flanges are thinner than its webs: the compressed flange
// (internal part, 33/38 eps in compression, Table 5.2 sheet 1) takes its own
// band's higher strength. S355, flanges 12 mm, webs 45 mm, flange c/t =
// (b - 2 t_w)/t_f midway between 33 eps(355) = 26.85 and 33 eps(335) = 27.64:
// class 2, where the section's 335 gave class 1.
TEST(CtClassifyProfile, ThinFlangeBesideThickWebsTakesItsOwnStrength)
{
    const double ct = 33 * (Eps(355) + Eps(335)) / 2;
    const double b = ct * 12 + 2 * 45;
    const Profile_Record p = Checked(PROFILE_RECT_HOLLOW, 600, 45, b, 12, b, 12, 0, 0, 0, GRADE_S355);
    ASSERT_NEAR(p.c_fo / p.t_fo, ct, 1e-9);
    const Classes got = Classify(p, 0, 1e8, 0, 0, 1);
    EXPECT_EQ(got.c1 == 2 || got.c2 == 2, true);
    EXPECT_EQ(got.section, 2);
    EXPECT_EQ(got.c3, 1);   // webs 510/45 = 11.3 in bending
}

// Where the plates differ the heading says so and each part names its plate
// with the strength and epsilon it was classified with; where all share one
// strength the heading keeps the section's epsilon and the parts their names.
TEST_F(ProfileProtocol, EpsilonOfEachPlateWhereThePlatesDiffer)
{
    // The welded I 912 of flanges 300 x 45 and web 822 x 12 in S355: web c/t
    // 68.50 over 83 eps = 67.53 at its own 355 (12 mm, Table 3.1), class 3;
    // 83 eps = 69.52 at the flanges' 335 made it class 2.
    const Profile_Record p = Checked(PROFILE_I, 912, 12, 300, 45, 300, 45, 0, 0, 0, GRADE_S355);
    EXPECT_EQ(CT_Classify_Profile(&p, 0, 4346e6, 0, 1.0, 1, 0, nullptr, nullptr, nullptr, 0,
                                  nullptr, print, 2, ""),
              3);
    const std::string text = Text();
    EXPECT_TRUE(Has(text, "Querschnittsklasse (¥ je Blech nach seiner Dicke)")) << text;
    EXPECT_TRUE(Has(text, "Steg (t = 12.0 mm, f╬\\y╬r = 355 N/mm², ¥ = 0.81)")) << text;
    EXPECT_TRUE(Has(text, "Flansch unten (t = 45.0 mm, f╬\\y╬r = 335 N/mm², ¥ = 0.84)")) << text;
    EXPECT_TRUE(Has(text, "Q-Klasse 3 für c/t = 68.50 (beidseitig gestützt, Biegung)")) << text;
    EXPECT_FALSE(Has(text, "(¥ = 0.84)")) << text;
    // A Z section of 45 mm flanges and a 12 mm web classifies its parts with
    // the alpha of uniform compression; its head too names epsilon per plate.
    Clear();
    const Profile_Record z = Checked(PROFILE_Z, 400, 12, 200, 45, 200, 45, 0, 0, 0, GRADE_S355);
    CT_Classify_Profile(&z, 1e5, 0, 0, 1.0, 1, 0, nullptr, nullptr, nullptr, 0, nullptr, print, 2, "");
    const std::string zed = Text();
    EXPECT_TRUE(Has(zed, "Querschnittsklasse (¥ je Blech nach seiner Dicke)")) << zed;
    EXPECT_TRUE(Has(zed, "Steg (t = 12.0 mm, f╬\\y╬r = 355 N/mm², ¥ = 0.81)")) << zed;
}
