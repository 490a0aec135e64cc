// The c/t classification on the roads the combination suite cannot run in
// the test process, in the batch run of the built program: the thin-walled
// road (line model, checked against the outline net) and the stress plane,
// both with the c/t switch on (not "für Stabilität"), against the class-3
// limits. Each row is a small position whose section is class 4 by the
// clause beside it; its verdict is never "Nachweis erbracht", and the print
// list shows the c/t utilisation of the hand calculation.
//   - Welded box 215 x 215 x 5 in 1.4401 (EN 1993-1-4 Table 5.2 with A1:2015,
//     f_y 220, E 200000, eps = 1.00862, gamma_M0 = 1.10) under N = -800 kN:
//     walls (215 - 10)/5 = 41 = 40.65 eps > 37; the compression
//     800000/4200 = 190.48 below 200 raises eps by (200/190.48)^0.5 (EN
//     1993-1-1 5.5.2(9)): U = 41/(37 eps 1.0247) = 1.072.
//   - L 160 x 80 x 10 in S355 under N = -330 kN (Table 5.2 sheet 3, eps not
//     raised): h/t = 16 > 15 eps = 12.20, U = 16/(15 0.81362) = 1.311.
//   - Welded angle 120 x 80, legs 8 and 10 mm, welded through, in S235 under
//     N = -0.9 A f_y (A = 1680 mm²): the leg as an outstand (sheet 2) of its
//     whole length from the heel, as sheet 3 measures it, c/t = 120/8 = 15
//     against 14 eps raised by (1/0.9)^0.5 (5.5.2(9)): U = 1.016, class 4,
//     on both roads (the stress plane took the clear width 110, 13.75, and
//     passed at the rules' 1.000).
// And one stress state of a part whose far end is near zero stress: the
// welded I 640 x 300 x 10 x 20 in S235 (web c/t = 60) with the web's ends at
// -0.9 f_y and -0.9 f_y psi: class 3 limit 42/(0.67 + 0.33 psi) (Table 5.2
// sheet 1) raised by (1/0.9)^0.5, U = 60/limit: psi 0.5: 1.132 (class 4),
// psi 0: 0.908, psi -0.005: 0.906 (the stress plane took the 42 of uniform
// compression, 1.355), psi -0.02: 0.899, on both roads.
#include "app_fixture.h"

#include "app/lcresult.h"
#include "profile/profile_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

enum { GRADE_S235 = 0, GRADE_S355 = 2, GRADE_1_4401 = 27 };

struct Batch_Case {
    const char* label;
    int         file_id;
    int         type;
    double      h, t_w, b, t_f;
    int         grade;
    double      N;        // N, tension positive
    int         elastic;  // elastic method
    const char* ct_line;  // the c/t utilisation as the list shows it
    double      M_y;      // N·mm
    int         welded;   // an angle welded, not rolled
};

// The welded I's forces for the web's ends at -0.9 f_y (top) and -0.9 f_y
// psi: sigma(z) = sigma_N + kappa z, z downwards, c from -300 to +300; A =
// 18000 mm², I_y = 10 600³/12 + 2 (300 20³/12 + 300 20 310²).
const double WEB_A = 18000;
const double WEB_I = 10 * 600.0 * 600 * 600 / 12 + 2 * (300 * 20.0 * 20 * 20 / 12 + 300 * 20 * 310.0 * 310);
double Web_N(double psi) { return -0.9 * 235 * (1 + psi) / 2 * WEB_A; }
double Web_M(double psi) { return 0.9 * 235 * (1 - psi) / 600 * WEB_I; }

const Batch_Case CASES[] = {
    {"box 1.4401, thin-walled", 30, PROFILE_RECT_HOLLOW, 215, 5, 215, 5, GRADE_1_4401, -800e3,
     ELASTIC_THIN_WALLED, "U╬\\c/t╬r = 1.072  >  1", 0, 0},
    {"box 1.4401, stress plane", 31, PROFILE_RECT_HOLLOW, 215, 5, 215, 5, GRADE_1_4401, -800e3,
     ELASTIC_STRESS_PLANE, "U╬\\c/t╬r = 1.072  >  1", 0, 0},
    {"L 160 x 80 x 10 S355, thin-walled", 32, PROFILE_ANGLE, 160, 10, 80, 10, GRADE_S355, -330e3,
     ELASTIC_THIN_WALLED, "U╬\\c/t╬r = 1.311  >  1", 0, 0},
    {"L 160 x 80 x 10 S355, stress plane", 33, PROFILE_ANGLE, 160, 10, 80, 10, GRADE_S355, -330e3,
     ELASTIC_STRESS_PLANE, "U╬\\c/t╬r = 1.311  >  1", 0, 0},
    {"welded angle 120 x 80, thin-walled", 34, PROFILE_ANGLE, 120, 8, 80, 10, GRADE_S235, -0.9 * 1680 * 235,
     ELASTIC_THIN_WALLED, "U╬\\c/t╬r = 1.016  >  1", 0, 1},
    {"welded angle 120 x 80, stress plane", 35, PROFILE_ANGLE, 120, 8, 80, 10, GRADE_S235, -0.9 * 1680 * 235,
     ELASTIC_STRESS_PLANE, "U╬\\c/t╬r = 1.016  >  1", 0, 1},
};

// The welded I's web with psi through zero: psi, then the c/t line of the
// list, on the thin-walled road and the stress plane.
const struct {
    double psi;
    const char* ct_line;
} WEB_PSI[] = {{0.5, "U╬\\c/t╬r = 1.132  >  1"},
               {0, "U╬\\c/t╬r = 0.908  <  1"},
               {-0.005, "U╬\\c/t╬r = 0.906  <  1"},
               {-0.02, "U╬\\c/t╬r = 0.899  <  1"}};

const char VERDICT_OK[] = "Nachweis erbracht";

class ClassRoadsBatchTest : public kxapp::AppTest {
protected:
    std::string err;

    void Build(const Batch_Case& c)
    {
        Position_Set_Defaults(position);
        position->material.grade = c.grade;
        position->material.user_defined = 0;
        Profile_Record p = kxprofile::Parametric(c.type, c.h, c.t_w, c.b, c.t_f, c.b, c.t_f,
                                                 c.type == PROFILE_ANGLE && !c.welded, 0, 0);
        Profile_Copy(&p, &position->profile);
        Profile_Clear(&p);
        position->check_kind = CHECK_ELASTIC;
        position->elastic_method = c.elastic;
        position->with_ct = 1;
        position->ct_stability = 0;
        position->with_torsion = 0;
        position->print_control.results_mode = RESULTS_DETAILED;
        position->print_control.graphic = 0;
        position->print_control.sketches = 0;
        Alloc_Load_Combinations(position, 1);
        position->combinations[0].N = c.N;
        position->combinations[0].M_y = c.M_y;
    }
    int Run(const Batch_Case& c)
    {
        Build(c);
        FILE* f = fopen(Path(Position_File_Name(c.file_id, ".INP")).c_str(), "w");
        if (!f) return -1;
        const int written = Write_Position_Record(f, position) == 0 && fputs(kxapp::ANNEX_BLOCK, f) >= 0 ? 0 : 1;
        fclose(f);
        if (written != 0) return -1;
        char title[32];
        snprintf(title, sizeof title, "ABCD_%02d.TXT", c.file_id);
        if (!kxtest::Write_File(Path(title), "Projekt\n12\nKlassen\n")) return -1;
        return Run_Batch_Program(c.file_id, &err);
    }
    std::string List(const Batch_Case& c)
    {
        return kxtest::Read_All(Path(Position_File_Name(c.file_id, ".VAV")), "<none>");
    }
    static bool Has(const std::string& text, const std::string& part)
    {
        return text.find(part) != std::string::npos;
    }
};

TEST_F(ClassRoadsBatchTest, Class4SectionsNeverPass)
{
    for (const Batch_Case& c : CASES) {
        SCOPED_TRACE(c.label);
        ASSERT_EQ(Run(c), 1) << err;
        const std::string list = List(c);
        ASSERT_NE(list, "<none>");
        EXPECT_FALSE(Has(list, VERDICT_OK)) << list;
        EXPECT_TRUE(Has(list, c.ct_line)) << list;
    }
}

TEST_F(ClassRoadsBatchTest, WebWithItsFarEndNearZeroStressHasOneClassOnBothRoads)
{
    int id = 40;
    for (const auto& w : WEB_PSI) {
        for (int elastic : {ELASTIC_THIN_WALLED, ELASTIC_STRESS_PLANE}) {
            const Batch_Case c = {"welded I 640, web psi", id++, PROFILE_I, 640, 10, 300, 20, GRADE_S235,
                                  Web_N(w.psi), elastic, w.ct_line, Web_M(w.psi), 0};
            SCOPED_TRACE(std::to_string(w.psi) +
                         (elastic == ELASTIC_THIN_WALLED ? ", thin-walled" : ", stress plane"));
            ASSERT_EQ(Run(c), 1) << err;
            const std::string list = List(c);
            EXPECT_TRUE(Has(list, c.ct_line)) << list;
        }
    }
}

}  // namespace
