// verify_fixture.h - what the suites of the combination check, the stress
// plane and the result table share: a position in the private directory of
// the application suites with a catalogue or parametrised profile, its
// combinations copied into the results as the run hands them over (section
// axes, no total torsion), a print list on a temporary file and fake
// services of the FE link and the picture library that record their calls.
#ifndef KX_TESTS_APP_VERIFY_FIXTURE_H
#define KX_TESTS_APP_VERIFY_FIXTURE_H

#include "app_fixture.h"

#include "app/lcresult.h"
#include "app/lcverify.h"
#include "app/services.h"
#include "app/verihooks.h"
#include "ktools/koliwrt.h"
#include "lib/memhelp.h"
#include "profile/profgeom.h"
#include "profile/profimport.h"
#include "profile/profile_fixture.h"
#include "verify/linever.h"
#include "verify/sectiondata.h"
#include "verify/verientry.h"

#include <cmath>
#include <string>
#include <vector>

namespace kxverifyapp {

const double PI = 3.14159265358979323846;
// Grade list of the material record: S235 and S355.
enum { GRADE_S235 = 0, GRADE_S355 = 2 };

// What the fake services were asked.
struct Service_Calls {
    int builds, updates, plots, tables;
    int plot_selection, table_selection;
    // The utilisations U of the hand-built node table: node by node, one per
    // combination of the position.
    std::vector<std::vector<double>> node_U;
    int build_result;   // what the FE link answers
};
inline Service_Calls s_calls;

// A node row: sigma_x, tau, sigma_v and their utilisations, U the largest.
inline void Fill_Row(double* row, double U)
{
    row[FEM_ROW_SIGMA_X] = 200 * U;
    row[FEM_ROW_TAU] = 50 * U;
    row[FEM_ROW_SIGMA_V] = 220 * U;
    row[FEM_ROW_U_SIGMA_X] = 0.9 * U;
    row[FEM_ROW_U_TAU] = 0.5 * U;
    row[FEM_ROW_U_SIGMA_V] = U;
    row[FEM_ROW_U] = U;
    row[FEM_ROW_U_UNROUNDED] = U;
}

inline int Fake_Build(Position_Record* position, int)
{
    s_calls.builds++;
    if (s_calls.build_result) return s_calls.build_result;
    Free_FEM_Node_Table(position);
    const int n = (int)s_calls.node_U.size();
    position->fem_node_count = n;
    position->fem_nodes =
        (FEM_Node_Table*)Mem_Calloc(__FILE__, __LINE__, "test", n, (int)sizeof(FEM_Node_Table));
    for (int i = 0; i < n; i++) {
        FEM_Node_Table& node = position->fem_nodes[i];
        node.number = i + 1;
        node.count = (int)s_calls.node_U[(size_t)i].size();
        node.values = (double*)Mem_Calloc(__FILE__, __LINE__, "test", node.count * FEM_ROW_SIZE,
                                          (int)sizeof(double));
        for (int k = 0; k < node.count; k++)
            Fill_Row(node.values + k * FEM_ROW_SIZE, s_calls.node_U[(size_t)i][(size_t)k]);
    }
    return 0;
}

inline int Fake_Update(Profile_Record*, int)
{
    s_calls.updates++;
    return 0;
}

inline void Fake_Plots(int, int, Position_Record*, int selection, FILE*)
{
    s_calls.plots++;
    s_calls.plot_selection = selection;
}

inline void Fake_Tables(int, int, Position_Record*, int selection, FILE*, int)
{
    s_calls.tables++;
    s_calls.table_selection = selection;
}

// The FE link and the contour output, faked.
inline Verify_Services Fake_FEM_Services()
{
    Verify_Services s = {};
    s.fem_build_result_sets = Fake_Build;
    s.profile_update_fem_model = Fake_Update;
    s.print_contour_plots = Fake_Plots;
    s.print_contour_point_tables = Fake_Tables;
    return s;
}

class VerifyTest : public kxapp::AppTest {
protected:
    FILE* print = nullptr;

    void SetUp() override
    {
        AppTest::SetUp();
        print = tmpfile();
        ASSERT_NE(print, nullptr);
        s_calls = Service_Calls{};
        Set_Verify_Services(nullptr);
        Set_Line_Model_Verifier(Verify_Line_Model_Section);
        Set_Verify_Heading_Level(1);
        Position_Set_Defaults(position);
    }
    void TearDown() override
    {
        Close_List();
        Set_Verify_Services(nullptr);
        Set_Line_Model_Verifier(Verify_Line_Model_Section);
        Set_Verify_Heading_Level(1);
        AppTest::TearDown();
    }

    // The catalogue profile of the name in the grade, with n combinations.
    void Catalogue(const char* name, int grade = GRADE_S235, int n = 1)
    {
        ASSERT_EQ(Profile_Set_from_Manager(&position->profile, name), 0) << name;
        Prepare(grade, n);
    }
    // A parametrised profile (mm) in the grade, with n combinations. A hollow
    // section is hot finished (EN 10210, Table 3.1 to 80 mm): the tests take
    // walls beyond the 40 mm of a cold-formed one (EN 10219).
    void Parametric(int type, double h, double t_w, double b, double t_f, int grade = GRADE_S235,
                    int n = 1)
    {
        Profile_Record p = kxprofile::Parametric(type, h, t_w, b, t_f, b, t_f, 0, 0, 0);
        p.hot_finished = 1;
        Profile_Copy(&p, &position->profile);
        Profile_Clear(&p);
        Prepare(grade, n);
    }
    void Prepare(int grade, int n)
    {
        position->material.grade = grade;
        Alloc_Load_Combinations(position, n);
        ASSERT_EQ(Prepare_Position_Data(position, nullptr, 0), 0);
        Reset_Results(position);
    }
    // The methods after the preparation (which fits them to the profile).
    void Methods(int kind, int elastic, int plastic, int ct = 0)
    {
        position->check_kind = kind;
        position->elastic_method = elastic;
        position->plastic_method = plastic;
        position->with_ct = ct;
    }
    // Forces of a combination and of its result (N, N·mm).
    void Forces(int row, double N, double M_y, double M_z = 0, double V_y = 0, double V_z = 0,
                double T_t = 0)
    {
        Load_Combination& c = position->combinations[row];
        c.N = N, c.M_y = M_y, c.M_z = M_z, c.V_y = V_y, c.V_z = V_z, c.T_t = T_t;
        Load_Combination_Result& r = position->results[row];
        r.N = N, r.M_y = M_y, r.M_z = M_z, r.V_y = V_y, r.V_z = V_z, r.T_t = T_t;
    }
    Load_Combination_Result& R(int row = 0) { return position->results[row]; }
    double Sigma_Rd()
    {
        return position->profile.material.f_y / position->gamma_m.gamma_M0;
    }
    int Verify(int row = 0, int mode = RESULTS_DETAILED, bool list = true)
    {
        return Verify_Load_Combination(position, row, list ? print : nullptr, mode);
    }
    // The running text written so far.
    std::string Text() { return kxprofile::Paragraph_Text(print); }
    // Everything written so far, table records included.
    std::string Raw()
    {
        Para_EndText(print);
        return kxtest::Contents(print);
    }
    // Ends the list as the program does before closing it: the paragraph
    // writer keeps an open text block per stream in a small table (eight), and
    // a list closed with its block open would hold its entry for the run.
    void Close_List()
    {
        Para_EndText(print);
        fclose(print);
    }
    void Clear()
    {
        Close_List();
        print = tmpfile();
        Para_Reset();
    }
};

// The welded and parametric sections of these tests reach the line model
// through their section file, with the program's own services installed.
class LineModelVerifyTest : public VerifyTest {
protected:
    void SetUp() override
    {
        VerifyTest::SetUp();
        ASSERT_NE(QImport_Set_Section_Object_File("_01.XPR"), nullptr);
        previous_type = Set_Line_Model_Type(2);
        Install_Verify_Services();
    }
    void TearDown() override
    {
        Set_Line_Model_Type(previous_type);
        QImport_Set_Section_Object_File("");
        VerifyTest::TearDown();
    }
    int previous_type = 0;
};

inline bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

}  // namespace kxverifyapp

#endif
