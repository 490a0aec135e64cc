// Tests of the line-model verification of one load combination, reached the
// way the verification run reaches it (the verification entry with a profile
// record): every profile type that has a line model and an imported section in
// the three modes with utilisation, result word and text; the elastic
// fallback of the plastic methods; the node stress files "e.res" and "p.res"
// read back by a reader written from their format; the heading, stress-only
// mode, rounding to 1.000, and sections that cannot be described or built.
#include "verify/linever.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "dwqb/dwqb_model.h"
#include "dwqb/dwqb_tri.h"
#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "profile/profgeom.h"
#include "profile/profimport.h"
#include "profile/qimport_record.h"
#include "profile/profsection.h"
#include "profile/qimport_fixture.h"
#include "profile/profile_fixture.h"
#include "verify/crosscheck.h"
#include "verify/nodefile.h"
#include "verify/verientry.h"
#include "verify/veriopts.h"

// Every fsync of the program is counted here before the kernel's is called.
static int s_syncs = 0;
extern "C" int fsync(int fd)
{
    ++s_syncs;
    return (int)syscall(SYS_fsync, fd);
}

namespace {

using kxprofile::Parametric;

const char* File_Id_01(void)
{
    return "_01";
}

struct Forces {
    double N, M_y, M_z, V_y, V_z, T_t;
};

struct Run_Result {
    int result;
    double U, U_sigma, U_ct, s_max, s_min, tau, sigma_v, out_8;
    Road_Result record;
    std::string text;
};

// A node stress file as the FEM view reads it.
struct Node_File {
    bool ok = false;
    std::vector<std::vector<double>> nodes;   // number, y, z, nine values
    std::vector<std::vector<int>> elements;
};

Node_File Read_Node_File(const std::string& path)
{
    Node_File f;
    std::ifstream in(path);
    if (!in) return f;
    std::string word;
    int params = -1, n = -1, m = -1;
    if (!(in >> word) || word != "PARAMS" || !(in >> params) || params != 0) return f;
    if (!(in >> word) || word != "NODES" || !(in >> n) || n < 0) return f;
    for (int i = 0; i < n; ++i) {
        std::vector<double> row(12);
        for (double& v : row)
            if (!(in >> v)) return f;
        f.nodes.push_back(row);
    }
    if (!(in >> word) || word != "ELEMENTS" || !(in >> m) || m < 0) return f;
    for (int i = 0; i < m; ++i) {
        std::vector<int> e(3);
        for (int& v : e)
            if (!(in >> v)) return f;
        f.elements.push_back(e);
    }
    f.ok = !(in >> word);   // nothing follows
    return f;
}

// The lines of the file: one per node between "NODES" and the empty line.
int Node_Lines(const std::string& path)
{
    std::ifstream in(path);
    std::string line;
    int count = -1;
    while (std::getline(in, line)) {
        if (line.rfind("NODES", 0) == 0) count = 0;
        else if (count >= 0 && line.empty()) break;
        else if (count >= 0) ++count;
    }
    return count;
}

class LineModelVerification : public kxqimport::QImportTest {
protected:
    void SetUp() override
    {
        QImportTest::SetUp();
        QImport_Set_Section_Object_File("_01.XPR");
        QImport_Set_Record_File("_01.QIN");
        previous_type = Set_Line_Model_Type(2);   // as the main program sets it
        Set_File_Id_Suffix_Source(File_Id_01);
        print = tmpfile();
        ASSERT_NE(print, nullptr);
        Para_Reset();
    }
    void TearDown() override
    {
        // The global description holds a reference to the object of the last
        // export: a parametric build lets it go before the objects are deleted.
        Profile_Record p = Parametric(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 0, 0, 0);
        Profile_Build_Section(&p, 0, 0);
        Set_File_Id_Suffix_Source(nullptr);
        Set_Res_File_Output(0);
        Set_Load_Case_Number(0);
        Set_Line_Model_Type(previous_type);
        if (print) fclose(print);
        QImport_Set_Section_Object_File("");
        QImportTest::TearDown();
    }
    Run_Result Run(Profile_Record& p, int mode, const Forces& f, int level = 2, int verification = 1)
    {
        fclose(print);
        print = tmpfile();
        Para_Reset();
        Run_Result r = {};
        r.result = Verify_Section_Stresses(&p, 1.0, 0, 0, verification, mode, f.N, f.M_y, f.M_z, f.V_y, f.V_z,
                                           f.T_t, 0, 0, &r.U, &r.U_sigma, &r.U_ct, &r.s_max, &r.s_min, &r.tau,
                                           &r.sigma_v, &r.out_8, print, level, &r.record);
        r.text = kxprofile::Paragraph_Text(print);
        return r;
    }
    std::string File(const char* kind, int combination)
    {
        return Path("ABCD0001_01_" + std::to_string(combination) + kind);
    }
    FILE* print = nullptr;
    int previous_type = 0;
};

bool Has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

struct Type_Case {
    const char* what;
    int type;
    double h, t_w, b_fo, t_fo, b_fu, t_fu;
    int rolled;
    double r, r2;
};

const Type_Case TYPES[] = {
    {"flat bar 450 x 10", PROFILE_FLAT, 450, 10, 0, 0, 0, 0, 0, 0, 0},
    {"round bar", PROFILE_ROUND, 60, 0, 0, 0, 0, 0, 0, 0, 0},
    {"angle", PROFILE_ANGLE, 100, 10, 100, 10, 0, 0, 1, 12, 6},
    {"I", PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 0, 0, 0},
    {"H", PROFILE_H, 190, 6.5, 200, 10, 200, 10, 1, 18, 0},
    {"C", PROFILE_C, 200, 6, 100, 8, 100, 8, 0, 0, 0},
    {"DIL", PROFILE_DIL, 300, 10, 150, 12, 150, 12, 0, 0, 0},
    {"rectangular hollow", PROFILE_RECT_HOLLOW, 200, 5, 100, 5, 100, 5, 0, 0, 0},
    {"tube", PROFILE_TUBE, 168.3, 4, 0, 0, 0, 0, 1, 0, 0},
    {"S", PROFILE_S, 300, 10, 150, 12, 150, 12, 0, 0, 0},
    {"T", PROFILE_T, 200, 8, 150, 10, 0, 0, 0, 0, 0},
    {"U", PROFILE_U, 200, 6, 100, 8, 0, 0, 0, 0, 0},
    {"W", PROFILE_W, 300, 8, 200, 12, 160, 10, 0, 0, 0},
    {"Z", PROFILE_Z, 200, 6, 100, 8, 0, 0, 0, 0, 0},
    {"half I", PROFILE_HALF_I, 150, 7.1, 150, 10.7, 0, 0, 0, 0, 0},
    {"box girder", PROFILE_BOX, 400, 10, 200, 15, 200, 15, 0, 0, 0},
};

// Every profile type with a line model, in every mode: the check is made (or
// the method is refused by the entry), with a finite utilisation and a text
// that belongs to the road taken.
TEST_F(LineModelVerification, EveryProfileTypeInEveryMode)
{
    const Forces f = {-50, 8, 1, 2, 20, 0.05};
    for (const Type_Case& c : TYPES) {
        Profile_Record p = Parametric(c.type, c.h, c.t_w, c.b_fo, c.t_fo, c.b_fu, c.t_fu, c.rolled, c.r, c.r2);
        ASSERT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0) << c.what;
        for (int mode = 0; mode <= 2; ++mode) {
            if (mode == 0 && c.type == PROFILE_ROUND) continue;   // the closed-form road
            const Run_Result r = Run(p, mode, f);
            // The entry refuses the plastic methods for bars, the partial forces for hollow sections.
            const bool bar = c.type == PROFILE_FLAT || c.type == PROFILE_ROUND;
            const bool hollow = c.type == PROFILE_RECT_HOLLOW || c.type == PROFILE_TUBE;
            const bool refused = (mode >= 1 && bar) || (mode == 1 && hollow);
            if (refused) {
                EXPECT_EQ(r.result, 0) << c.what;
                continue;
            }
            if (r.result == 0) {
                // The partial-forces method has no plate model for this section.
                EXPECT_EQ(mode, 1) << c.what << "\n" << r.text;
                EXPECT_TRUE(Has(r.text, "Der Querschnitt kann mit diesem Verfahren nicht nachgewiesen werden"))
                    << c.what;
                continue;
            }
            EXPECT_TRUE(r.result & CHECK_MADE) << c.what << " mode " << mode;
            EXPECT_TRUE(std::isfinite(r.U) && r.U > 0 && r.U < 50) << c.what << " mode " << mode << " U " << r.U;
            EXPECT_TRUE(Has(r.text, mode > 0 ? "plastischer Spannungsnachweis für  N = -50.00 kN"
                                             : "elastischer Spannungsnachweis für  N = -50.00 kN"))
                << c.what << " mode " << mode << "\n" << r.text;
            if (mode == 0) {
                EXPECT_TRUE(r.result & CHECK_ELASTIC_ONLY) << c.what;
                EXPECT_TRUE(Has(r.text, "Nachweis: ")) << c.what;
            } else if (r.result & CHECK_FAILURE) {
                EXPECT_TRUE(Has(r.text, "Der Querschnitt kann nicht nachgewiesen werden")) << c.what;
            } else {
                // A plastic utilisation, or the elastic fallback marked as one.
                EXPECT_TRUE(r.result & CHECK_PLASTIC) << c.what << " mode " << mode;
            }
        }
    }
}

// The line-model road hands back its U and the same before the 1.001 rule
// in its record: an I 300 x 150 x 7.1 x 10.7 under tension alone, whose
// elastic U is N/(A f_y) (EN 1993-1-1 6.2.1(5), proportional to N), taken
// at 1.0005 from a probe: judged 1, 1.0005 kept.
TEST_F(LineModelVerification, RecordHandsBackTheUtilisationBeforeTheRule)
{
    Profile_Record p = Parametric(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 0, 0, 0);
    ASSERT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0);
    const Run_Result probe = Run(p, 0, Forces{500, 0, 0, 0, 0, 0});
    ASSERT_GT(probe.U_sigma, 0.3);
    ASSERT_LT(probe.U_sigma, 0.9);
    EXPECT_NEAR(probe.record.U_unrounded, probe.U_sigma, 1e-12);
    const Run_Result over = Run(p, 0, Forces{500 * 1.0005 / probe.U_sigma, 0, 0, 0, 0, 0});
    EXPECT_EQ(over.U_sigma, 1.0);
    EXPECT_EQ(over.record.U, 1.0);
    EXPECT_NEAR(over.record.U_unrounded, 1.0005, 1e-9);
}

TEST_F(LineModelVerification, PlasticMethodsOnAnISection)
{
    Profile_Record p = Parametric(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 0, 0, 0);
    ASSERT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0);
    const Forces f = {0, 100, 0, 0, 50, 0};
    const Run_Result e = Run(p, 0, f), tsv = Run(p, 1, f), plo = Run(p, 2, f);
    EXPECT_EQ(e.result & 0x3F00, 0x3F00);
    EXPECT_EQ(tsv.result & 0x4800, 0x4800);
    EXPECT_EQ(plo.result & 0x4800, 0x4800);
    // The plastic methods use the reserve beyond first yield.
    EXPECT_LT(tsv.U_sigma, e.U_sigma);
    EXPECT_LT(plo.U_sigma, e.U_sigma);
    EXPECT_NEAR(tsv.U_sigma, plo.U_sigma, 0.05);
    EXPECT_TRUE(Has(tsv.text, "Gesamt (ggf. aus Laststeigerung): max U = "));
    EXPECT_TRUE(Has(tsv.text, "Hauptbieg.: "));
    EXPECT_TRUE(Has(plo.text, "max. Lastfaktor der Normalspannungen (plast.)"));
    EXPECT_TRUE(Has(plo.text, "Grenzspannungen der Querschnittslinien (plast.)"));
    EXPECT_TRUE(Has(e.text, "zul. Vergleichsspannung: "));
    EXPECT_GT(tsv.out_8, 100);   // M_pl (kNm)
}

// The lines of the partial internal forces fit between their tab and the
// 17 cm line end, so that no value breaks over two lines ("N_max = 5144.30" /
// "kN, N_min = ..."): a printed character takes at most 0.14 cm at the size
// of normal text (the widest of the print font's sans digits and letters).
// An axial force with its limits and a moment with its limits, on the I
// section of the case above.
TEST_F(LineModelVerification, PartialForcesLinesFitBetweenTheirTabAndTheLineEnd)
{
    Profile_Record p = Parametric(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 0, 0, 0);
    ASSERT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0);
    const Forces f = {-500, 60, 0, 0, 50, 0};
    Run(p, 1, f);
    Para_EndText(print);
    const std::string list = kxtest::Contents(print);
    const size_t bending = list.find(" Hauptbieg.: ");
    ASSERT_NE(bending, std::string::npos) << list;
    // the block's tab list (long form, one stop in cm): "0x0 1\n2 <cm>"
    const size_t tabs = list.rfind("\n0x0 1\n2 ", bending);
    ASSERT_NE(tabs, std::string::npos) << list;
    const double tab = atof(list.c_str() + tabs + 9);
    const size_t end = list.find("#END_OF_TEXT", bending);
    std::istringstream block(list.substr(bending, end - bending));
    int lines = 0;
    for (std::string line; std::getline(block, line);) {
        const size_t cell = line.find("\xCEt");
        if (cell == std::string::npos) continue;
        int printed = 0;   // bytes shown: an escape "\xCE" and its letter show none
        for (size_t i = cell + 2; i < line.size(); i++) {
            if ((unsigned char)line[i] == 0xCE) i++;
            else printed++;
        }
        EXPECT_LE(tab + 0.14 * printed, 17.0) << line;
        lines++;
    }
    EXPECT_GE(lines, 3);   // N, its limits, M_y (its limits follow)
}

TEST_F(LineModelVerification, ImportedSection)
{
    Profile_Record p = {};
    Profile_Clear(&p);
    Material_Init(&p.material);
    p.kind = PROFILE_IMPORTED;
    p.object = QImport_Add_Reference(Object(kxqimport::Tee_Text()), 1);
    QImport_Write_Record_File();
    const Forces f = {-20, 3, 0.5, 1, 10, 0};
    for (int mode = 0; mode <= 2; ++mode) {
        const Run_Result r = Run(p, mode, f);
        if (mode == 1) {
            EXPECT_EQ(r.result, 0);   // the entry refuses the partial forces for imported sections
            continue;
        }
        EXPECT_TRUE(r.result & CHECK_MADE) << mode << r.text;
        EXPECT_GT(r.U, 0) << mode;
        if (mode == 2) {
            EXPECT_TRUE(r.result & CHECK_PLASTIC);
        }
    }
    Profile_Clear(&p);
}

// The node stress file holds the coefficients as computed: the stresses the
// point table and the contour plots show from it (the force times its
// coefficient) are those of the check line to its two decimals. Written with
// six decimals, M_y z / I of a welded box 400 x 300 (webs 10, flanges 20 mm)
// under M_y = 500 kNm stepped in 0.5 N/mm² (195.50 against 195.56 by the
// line model); the flange's extreme fibre by hand: I_y = 51 096 cm⁴,
// z = 20 cm, M_y z / I_y = 195.7 N/mm².
TEST_F(LineModelVerification, NodeStressFileGivesTheStressesOfTheCheckLine)
{
    Profile_Record p = Parametric(PROFILE_BOX, 400, 10, 300, 20, 300, 20, 0, 0, 0);
    ASSERT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0);
    Set_Res_File_Output(1);
    Set_Load_Case_Number(2);
    const Forces f = {0, 500, 0, 0, 0, 0};
    const Run_Result r = Run(p, 0, f);
    const Node_File e = Read_Node_File(File("e.res", 2));
    ASSERT_TRUE(e.ok);
    double largest = 0;   // N/mm²: M_y in kN·cm times c_My in 1/cm³ gives kN/cm²
    for (const std::vector<double>& row : e.nodes) largest = std::max(largest, std::fabs(f.M_y * 100 * row[5]) * 10);
    EXPECT_NEAR(largest, 195.7, 0.5);               // the closed form above (the net's own I_y)
    EXPECT_NEAR(largest, r.s_max, 0.005) << r.text;   // the check line's value (N/mm²) to its decimals
}

TEST_F(LineModelVerification, NodeStressFilesRoundTrip)
{
    Profile_Record p = Parametric(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 0, 0, 0);
    ASSERT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0);
    Set_Res_File_Output(1);
    Set_Load_Case_Number(3);
    const Forces f = {-100, 80, 5, 3, 40, 0.2};
    Run(p, 0, f);
    const Node_File e = Read_Node_File(File("e.res", 3));
    ASSERT_TRUE(e.ok);
    // The triangulation of the same section, as the FEM view sees it.
    DWQB_Tri_Options o = {10, 20, 1, 10, 2, 0};
    DWQB_Triangulation* tri = DWQB_Outline_Triangulation(1, 0, 0, 0, 0, 2, 0, 0, &o);
    ASSERT_NE(tri, nullptr);
    ASSERT_EQ((int)e.nodes.size(), tri->node_count);
    ASSERT_EQ((int)e.elements.size(), tri->element_count);
    EXPECT_EQ(Node_Lines(File("e.res", 3)), tri->node_count);
    for (int i = 0; i < tri->node_count; i += 7) {
        const DWQB_Tri_Node& n = tri->nodes[i];
        const std::vector<double>& row = e.nodes[i];
        EXPECT_EQ(row[0], i + 1);
        EXPECT_NEAR(row[1], n.y * 10, 1e-5);
        EXPECT_NEAR(row[2], n.z * 10, 1e-5);
        const double c[9] = {n.omega_pole, n.c_N, n.c_My, n.c_Mz, n.c_Vy, n.c_Vz, n.c_Tt, n.c_B, n.c_Tw};
        for (int k = 0; k < 9; ++k) EXPECT_NEAR(row[3 + k], c[k], 1e-6 + 1e-6 * std::fabs(c[k])) << i << " " << k;
    }
    for (const std::vector<int>& el : e.elements)
        for (int v : el) {
            EXPECT_GE(v, 1);
            EXPECT_LE(v, tri->node_count);
        }
    DWQB_Free_Triangulation(tri);

    // The strain iteration writes the plastic file: strain and the limit
    // stresses, which do not pass the yield strength much (hardening 0.001 E).
    Run(p, 2, f);
    const Node_File pl = Read_Node_File(File("p.res", 3));
    ASSERT_TRUE(pl.ok);
    EXPECT_EQ((int)pl.nodes.size(), (int)e.nodes.size());
    EXPECT_EQ(Node_Lines(File("p.res", 3)), (int)pl.nodes.size());
    double s_max = 0;
    for (const std::vector<double>& row : pl.nodes) {
        s_max = std::max(s_max, std::fabs(row[5]));
        EXPECT_GE(row[7], 0.0);   // sigma_v
        for (int k = 9; k < 12; ++k) EXPECT_EQ(row[k], 0.0);
    }
    EXPECT_GT(s_max, 0.9 * 235);
    EXPECT_LT(s_max, 1.2 * 235);
}

TEST_F(LineModelVerification, NodeFileNamesJoinThePathAndIds)
{
    char name[COMP_PATH_SIZE];
    Set_Load_Case_Number(12);
    ASSERT_EQ(Node_Stress_File_Name(name, sizeof name, "e.res"), 1);
    EXPECT_EQ(std::string(name), Path("ABCD0001_01_12e.res"));
    EXPECT_EQ(Node_Stress_File_Name(name, 10, "e.res"), 0);   // does not fit
    Set_File_Id_Suffix_Source(nullptr);
    EXPECT_EQ(Node_Stress_File_Name(name, sizeof name, "e.res"), 0);
    // Without the file id nothing is written.
    Set_Res_File_Output(1);
    Profile_Record p = Parametric(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 0, 0, 0);
    ASSERT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0);
    const Run_Result r = Run(p, 0, {-100, 80, 0, 0, 0, 0});
    EXPECT_TRUE(r.result & CHECK_MADE);
    EXPECT_EQ(kxtest::Read_All(File("e.res", 12), "missing"), "missing");
}

// A run removes the node stress files of its combinations before verifying
// them and at its end: only the files that exist are unlinked (those this
// process wrote, and those an earlier process left, found by one listing of
// the folder per position), instead of two unlink calls for every
// combination each time, which failed wherever no file was written.
TEST_F(LineModelVerification, OnlyExistingNodeStressFilesAreUnlinked)
{
    Profile_Record p = Parametric(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 0, 0, 0);
    ASSERT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0);
    ASSERT_TRUE(kxtest::Write_File(File("p.res", 5), "left by an earlier run\n"));
    const int unlinks = Node_Stress_File_Unlinks(), listings = Node_Stress_File_Listings();
    auto remove_all = [](int combinations) {
        int removed = 0;
        for (int i = 0; i < combinations; i++) {
            Set_Load_Case_Number(i);
            removed += Remove_Node_Stress_File("_01", "e.res") + Remove_Node_Stress_File("_01", "p.res");
        }
        return removed;
    };
    // The start of a run of 8 combinations: the left file only.
    EXPECT_EQ(1, remove_all(8));
    EXPECT_EQ(1, Node_Stress_File_Unlinks() - unlinks);
    EXPECT_EQ("gone", kxtest::Read_All(File("p.res", 5), "gone"));
    // Combinations 2 and 6 write their elastic file; the end of the run
    // removes those two and calls unlink for nothing else.
    Set_Res_File_Output(1);
    for (int i : {2, 6}) {
        Set_Load_Case_Number(i);
        Run(p, 0, {-100, 80, 0, 0, 0, 0});
        ASSERT_NE("missing", kxtest::Read_All(File("e.res", i), "missing"));
    }
    EXPECT_EQ(2, remove_all(8));
    EXPECT_EQ(3, Node_Stress_File_Unlinks() - unlinks);
    EXPECT_EQ("gone", kxtest::Read_All(File("e.res", 2), "gone"));
    EXPECT_EQ("gone", kxtest::Read_All(File("e.res", 6), "gone"));
    EXPECT_EQ(0, remove_all(8));
    EXPECT_EQ(3, Node_Stress_File_Unlinks() - unlinks);
    EXPECT_EQ(1, Node_Stress_File_Listings() - listings);   // one listing for the position
    // The files of a child process are unknown to its parent until it lists
    // the folder again.
    ASSERT_TRUE(kxtest::Write_File(File("e.res", 1), "written by a child\n"));
    EXPECT_EQ(0, remove_all(8));
    Forget_Node_Stress_Files();
    EXPECT_EQ(1, remove_all(8));
    EXPECT_EQ(2, Node_Stress_File_Listings() - listings);
    EXPECT_EQ("gone", kxtest::Read_All(File("e.res", 1), "gone"));
}

// A node whose values cannot be computed still has its line.
void Half_Failing(const DWQB_Tri_Node* node, void*, double v[NODE_FILE_VALUES])
{
    v[0] = node->omega_pole;
    if (node->index % 2 == 0) v[1] = 7.5;
}

TEST_F(LineModelVerification, EveryCountedNodeHasItsLine)
{
    DWQB_Tri_Node nodes[3] = {};
    for (int i = 0; i < 3; ++i) nodes[i].index = i, nodes[i].y = i, nodes[i].z = -i, nodes[i].omega_pole = 2.5 * i;
    DWQB_Tri_Element element = {};
    element.node[0] = 0, element.node[1] = 1, element.node[2] = 2;
    DWQB_Triangulation tri = {3, 1, nodes, &element, 3, 1};
    ASSERT_EQ(Write_Node_Stress_File(&tri, "p.res", Half_Failing, nullptr), 1);
    const Node_File f = Read_Node_File(File("p.res", 0));
    ASSERT_TRUE(f.ok);
    ASSERT_EQ(f.nodes.size(), 3u);
    EXPECT_EQ(f.nodes[1][3], 2.5);
    EXPECT_EQ(f.nodes[1][4], 0.0);
    EXPECT_EQ(f.nodes[2][4], 7.5);
    EXPECT_EQ(f.nodes[2][1], 20.0);   // y in mm
    EXPECT_EQ(f.elements[0], (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(kxtest::Read_All(File("p.res", 0)).substr(0, 19), "PARAMS 0\n\nNODES 3\n ");
}

// The values of a node that the writer's text takes over from the last file
// (the same bits in the same column) and those it must form anew: the nine
// values of a node of index i in round r, where round 1 moves every other
// value and round 2 brings round 0's back.
void Rounds_Values(const DWQB_Tri_Node* node, void* context, double v[NODE_FILE_VALUES])
{
    const int round = *(const int*)context;
    for (int k = 0; k < NODE_FILE_VALUES; ++k) {
        const bool moved = round == 1 && (k + node->index) % 2 == 0;
        v[k] = (moved ? -1.0 : 1.0) * (0.1234567894 + k * 1e3 + node->index / 3.0) + (moved ? 2.5e-10 : 0.0);
    }
    v[NODE_FILE_VALUES - 1] = round == 1 ? -4e-10 : 0.0;   // "-0.000000000" and "0.000000000"
}

// The file's text as printf writes its format (" %d %lf %lf" and nine
// " %.9lf" a node, " %d %d %d" a triangle): the oracle of the writer's own
// number text.
std::string Printf_Node_File(const DWQB_Triangulation& tri, int round)
{
    std::string text = "PARAMS 0\n\nNODES " + std::to_string(tri.node_count) + "\n";
    char buffer[128];
    for (int i = 0; i < tri.node_count; ++i) {
        double v[NODE_FILE_VALUES] = {};
        Rounds_Values(&tri.nodes[i], &round, v);
        snprintf(buffer, sizeof buffer, " %d %lf %lf", i + 1, tri.nodes[i].y * 10, tri.nodes[i].z * 10);
        text += buffer;
        for (double x : v) {
            snprintf(buffer, sizeof buffer, " %.9lf", x);
            text += buffer;
        }
        text += "\n";
    }
    text += "\nELEMENTS " + std::to_string(tri.element_count) + "\n";
    for (int i = 0; i < tri.element_count; ++i) {
        const int* n = tri.elements[i].node;
        snprintf(buffer, sizeof buffer, " %d %d %d\n", n[0] + 1, n[1] + 1, n[2] + 1);
        text += buffer;
    }
    return text + "\n";
}

// The writer forms the whole text once, takes a number's text over from the
// file before where its bits are the same, and keeps the text of the last
// file of each kind for the run's own reader. Each file is byte for byte what
// printf makes of the format, in three rounds (every other value moved in
// the second, the first's values back in the third); the kept text is the
// file's bytes while the file stands as written, and none once the file is
// replaced by another program (another length) or removed.
TEST_F(LineModelVerification, NodeStressFileTextIsThePrintfTextAndStaysForTheRunsReader)
{
    DWQB_Tri_Node nodes[4] = {};
    for (int i = 0; i < 4; ++i)
        nodes[i].index = i, nodes[i].y = 1.23456789 * i, nodes[i].z = -0.987654321 * i;
    DWQB_Tri_Element elements[2] = {};
    const int corners[2][3] = {{0, 1, 2}, {2, 3, 0}};
    for (int e = 0; e < 2; ++e)
        for (int k = 0; k < 3; ++k) elements[e].node[k] = corners[e][k];
    DWQB_Triangulation tri = {4, 2, nodes, elements, 4, 2};
    for (int round = 0; round < 3; ++round) {
        Set_Load_Case_Number(round);
        ASSERT_EQ(Write_Node_Stress_File(&tri, "p.res", Rounds_Values, &round), 1) << round;
        const std::string file = kxtest::Read_All(File("p.res", round));
        EXPECT_EQ(file, Printf_Node_File(tri, round)) << round;
        size_t size = 0;
        Node_File_Numbers numbers = {};
        const char* kept = Node_Stress_File_Text(File("p.res", round).c_str(), &size, &numbers);
        ASSERT_NE(kept, nullptr) << round;
        EXPECT_EQ(std::string(kept, size), file) << round;
        // The numbers are strtod's of the file's text, to the last bit.
        ASSERT_EQ(numbers.node_count, 4) << round;
        ASSERT_EQ(numbers.element_count, 2) << round;
        ASSERT_NE(numbers.nodes, nullptr) << round;
        const char* line = strstr(file.c_str(), "NODES 4\n") + 8;
        for (int i = 0; i < 4; ++i) {
            char* end = nullptr;
            EXPECT_EQ(strtol(line, &end, 10), i + 1);
            for (int k = 0; k < NODE_FILE_COLUMNS; ++k) {
                const double read = strtod(end, &end);
                const double taken = numbers.nodes[i * NODE_FILE_COLUMNS + k];
                EXPECT_EQ(memcmp(&read, &taken, sizeof read), 0) << round << " " << i << " " << k << ": " << taken;
            }
            line = end + 1;
        }
        for (int k = 0; k < 6; ++k) EXPECT_EQ(numbers.corners[k], corners[k / 3][k % 3] + 1) << k;
        if (round > 0) {   // the file before is another combination's
            EXPECT_EQ(Node_Stress_File_Text(File("p.res", round - 1).c_str(), &size, nullptr), nullptr) << round;
        }
    }
    // The last file of each kind stays: a combination that writes both.
    ASSERT_EQ(Write_Node_Stress_File(&tri, "e.res", Half_Failing, nullptr), 1);
    size_t size = 0;
    EXPECT_NE(Node_Stress_File_Text(File("e.res", 2).c_str(), &size, nullptr), nullptr);
    ASSERT_NE(Node_Stress_File_Text(File("p.res", 2).c_str(), &size, nullptr), nullptr);
    // Replaced by another program, or removed: none.
    ASSERT_TRUE(kxtest::Write_File(File("p.res", 2), "PARAMS 0\n"));
    EXPECT_EQ(Node_Stress_File_Text(File("p.res", 2).c_str(), &size, nullptr), nullptr);
    ASSERT_EQ(Remove_Node_Stress_File("_01", "e.res"), 1);
    EXPECT_EQ(Node_Stress_File_Text(File("e.res", 2).c_str(), &size, nullptr), nullptr);
}

// A node stress file is read back and removed by the same run: it takes its
// place whole but is not synced to the disk (a sync for each combination
// and kind made a run of 1,000 combinations wait for the disk 2,000 times).
TEST_F(LineModelVerification, NodeStressFilesAreNotSyncedToTheDisk)
{
    DWQB_Tri_Node nodes[3] = {};
    for (int i = 0; i < 3; ++i) nodes[i].index = i, nodes[i].y = i, nodes[i].z = -i;
    DWQB_Tri_Element element = {};
    element.node[0] = 0, element.node[1] = 1, element.node[2] = 2;
    DWQB_Triangulation tri = {3, 1, nodes, &element, 3, 1};
    s_syncs = 0;
    for (int combination = 0; combination < 3; combination++) {
        Set_Load_Case_Number(combination);
        ASSERT_EQ(Write_Node_Stress_File(&tri, "e.res", Half_Failing, nullptr), 1);
        EXPECT_TRUE(Read_Node_File(File("e.res", combination)).ok);
    }
    EXPECT_EQ(s_syncs, 0);
}

// A full disk: every node stress file of the run would fail alike. The first
// failure is said in one line and ends the writing for the run (not one
// line per combination and kind, 195 lines in a long run); the next run
// tries again. The disk is made full by a file-size limit of 4 KB: a file of
// 60 nodes (some 6 KB) does not fit, the lines captured from standard error
// do.
TEST_F(LineModelVerification, FullDiskStopsTheNodeFilesAfterOneLine)
{
    DWQB_Tri_Node nodes[60] = {};
    for (int i = 0; i < 60; ++i) nodes[i].index = i, nodes[i].y = i, nodes[i].z = -i;
    DWQB_Tri_Element element = {};
    element.node[0] = 0, element.node[1] = 1, element.node[2] = 2;
    DWQB_Triangulation tri = {60, 1, nodes, &element, 60, 1};
    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    void (*previous)(int) = signal(SIGXFSZ, SIG_IGN);
    struct rlimit full = {4096, saved.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    testing::internal::CaptureStderr();
    int written = 0;
    for (int combination = 0; combination < 5; combination++) {
        Set_Load_Case_Number(combination);
        written += Write_Node_Stress_File(&tri, "e.res", Half_Failing, nullptr);
        written += Write_Node_Stress_File(&tri, "p.res", Half_Failing, nullptr);
    }
    const std::string err = testing::internal::GetCapturedStderr();
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
    EXPECT_EQ(written, 0);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("Knotenspannungen: " + File("e.res", 0) + " nicht geschrieben"), std::string::npos) << err;
    EXPECT_EQ(kxtest::Read_All(File("e.res", 0), "missing"), "missing");
    // Still stopped until a run starts again; then written as before.
    Set_Load_Case_Number(0);
    EXPECT_EQ(Write_Node_Stress_File(&tri, "e.res", Half_Failing, nullptr), 0);
    Resume_Node_Stress_Files();
    EXPECT_EQ(Write_Node_Stress_File(&tri, "e.res", Half_Failing, nullptr), 1);
    EXPECT_TRUE(Read_Node_File(File("e.res", 0)).ok);
}

TEST_F(LineModelVerification, HeadingLines)
{
    Profile_Record p = Parametric(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 0, 0, 0);
    ASSERT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0);
    // Forces below 0.01 are left out.
    Run_Result r = Run(p, 0, {0.005, 0.001, 0, 0, 0.009, 0});
    EXPECT_TRUE(Has(r.text, "elastischer Spannungsnachweis für  \n")) << r.text;
    // Four forces: one line.
    r = Run(p, 0, {-10, 20, 3, 0, 5, 0});
    EXPECT_TRUE(Has(r.text, "für  N = -10.00 kN, M╬\\y╬r = 20.00 kNm, V╬\\z╬r = 5.00 kN, M╬\\z╬r = 3.00 kNm\n"))
        << r.text;
    // Five: the fifth on a second line after a tab.
    r = Run(p, 0, {-10, 20, 3, 1, 5, 0});
    EXPECT_TRUE(Has(r.text, "M╬\\z╬r = 3.00 kNm\n╬tV╬\\y╬r = 1.00 kN\n")) << r.text;
}

TEST_F(LineModelVerification, StressOnlyModeGivesNoUtilisations)
{
    Profile_Record p = Parametric(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 0, 0, 0);
    ASSERT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0);
    const Run_Result r = Run(p, 0, {-100, 80, 0, 0, 20, 0}, 2, 0);
    EXPECT_TRUE(r.result & CHECK_MADE);
    for (double v : {r.U, r.U_sigma, r.U_ct, r.s_max, r.s_min, r.tau, r.sigma_v}) EXPECT_EQ(v, 0.0);
    EXPECT_TRUE(Has(r.text, "elastische Spannungen für  N = -100.00 kN")) << r.text;
    EXPECT_TRUE(Has(r.text, "╠╬\\x,min╬r = ")) << r.text;
    EXPECT_FALSE(Has(r.text, "Nachweis: "));
}

TEST_F(LineModelVerification, UtilisationJustAboveOneIsOne)
{
    Profile_Record p = Parametric(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 0, 0, 0);
    ASSERT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0);
    const Run_Result base = Run(p, 0, {0, 50, 0, 0, 0, 0});
    ASSERT_GT(base.U_sigma, 0.1);
    Run_Result r = Run(p, 0, {0, 50 * 1.0005 / base.U_sigma, 0, 0, 0, 0});
    EXPECT_EQ(r.U_sigma, 1.0);
    EXPECT_TRUE(Has(r.text, "U╬\\╠╬r = 1.000")) << r.text;
    r = Run(p, 0, {0, 50 * 1.0012 / base.U_sigma, 0, 0, 0, 0});
    EXPECT_NEAR(r.U_sigma, 1.0012, 1e-9);
}

// One rule for a utilisation just above 1 (above 1 and below 1.001 it is 1,
// Judged_Utilisation), applied before any line prints it, so that every line
// and the returned value agree: the strain iteration printed its raw
// "U_pl = 1.001 > 1 nicht ok" above a combination stored at 1.000 and "ok",
// and the elastic line read "235.16 > 235.00 => U = 1.000 <= 1 ok". Each load
// is scaled to a utilisation around 1 (the closed form of a single moment: U
// proportional to M); wherever the returned U is 1, no line shows 1.001 or
// "nicht ok", the elastic line compares the stress "≈" its resistance;
// beyond the allowance every line fails with it.
TEST_F(LineModelVerification, EveryLineAgreesWithAUtilisationJustAboveOne)
{
    Profile_Record p = Parametric(PROFILE_I, 300, 7.1, 150, 10.7, 150, 10.7, 0, 0, 0);
    ASSERT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0);
    for (int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        const Run_Result base = Run(p, mode, {0, 50, 0, 0, 0, 0});
        ASSERT_GT(base.U, 0.1);
        for (double target : {1.0004, 1.0007, 1.0009, 1.003}) {
            SCOPED_TRACE(target);
            const Run_Result r = Run(p, mode, {0, 50 * target / base.U, 0, 0, 0, 0});
            char shown[16];
            snprintf(shown, sizeof shown, "%.3f", r.U);
            if (r.U == 1.0) {
                EXPECT_FALSE(Has(r.text, "1.001")) << r.text;
                EXPECT_FALSE(Has(r.text, Oli_Mark_Not_Ok())) << r.text;
                EXPECT_TRUE(Has(r.text, "= 1.000  \xF3  1  " + std::string(Oli_Mark_Ok()))) << r.text;
                if (mode == 0) {
                    EXPECT_TRUE(Has(r.text, "N/mm²  \xF7  ╠╬\\v,Rd╬r = 235.00 N/mm²")) << r.text;
                    EXPECT_FALSE(Has(r.text, "N/mm²  >  ")) << r.text;
                }
            } else {
                EXPECT_GE(r.U, 1.001);
                EXPECT_TRUE(Has(r.text, std::string("= ") + shown + "  >  1  " + Oli_Mark_Not_Ok())) << r.text;
                EXPECT_FALSE(Has(r.text, "= 1.000")) << r.text;
            }
        }
        // 1.0004 and 1.0009 lie within the allowance, 1.003 beyond it (the
        // iteration's own tolerance lies far below these steps).
        EXPECT_EQ(Run(p, mode, {0, 50 * 1.0004 / base.U, 0, 0, 0, 0}).U, 1.0);
        EXPECT_EQ(Run(p, mode, {0, 50 * 1.0009 / base.U, 0, 0, 0, 0}).U, 1.0);
        EXPECT_NEAR(Run(p, mode, {0, 50 * 1.003 / base.U, 0, 0, 0, 0}).U, 1.003, 2e-4);
    }
}

// A plastic utilisation stands for a section of class 1 or 2 only. A welded
// channel h 300, t_w 8, b 100, t_f 8 in S235 under M_z with its flange tips
// compressed is class 3 (EN 1993-1-1 Table 5.2 sheet 2): the flanges lie
// wholly in compression under the plastic distribution, so c/t = 11.5
// (92/8 of the plates; 12 on the model's midlines) exceeds 10 eps, while
// psi = -0.195 at the root gives k_sigma = 0.614 and 21 eps sqrt(k_sigma) =
// 16.45. The check marks it, also where the elastic stresses exceed f_y
// (M_z 11 kNm: 254 N/mm²), and leaves class-1 and class-4 sections and the
// elastic method unmarked. The same channel with b 150 under N = -900 kN
// (192.6 N/mm²) is class 4: c/t 17.75 > 14 eps (235/192.6)^1/2 = 15.46.
// A section marked class 3 is verified elastically (6.2.1(5)): its c/t
// utilisation is that against the class-3 limits, which it meets, and its
// line names class 3, also beyond f_y (the class-2 limits there gave 1.10
// on the model's 12, above the elastic check's own utilisation).
TEST_F(LineModelVerification, Class3SectionOfThePlasticMethodsIsMarked)
{
    struct Case {
        const char* what;
        double b;
        Forces f;   // kN, kNm
        int mode;
        bool class_3;
        bool ct_met;   // the c/t utilisation of the list is at most 1
    } cases[] = {
        {"tips compressed, partial internal forces", 100, {0, 0, -7.7, 0, 0, 0}, 1, true, true},
        {"tips compressed, strain iteration", 100, {0, 0, -7.7, 0, 0, 0}, 2, true, true},
        {"tips compressed beyond f_y, partial internal forces", 100, {0, 0, -11, 0, 0, 0}, 1, true, true},
        {"tips compressed beyond f_y, strain iteration", 100, {0, 0, -11, 0, 0, 0}, 2, true, true},
        {"tips compressed, elastic", 100, {0, 0, -7.7, 0, 0, 0}, 0, false, true},
        {"tips in tension (class 1), strain iteration", 100, {0, 0, 7.7, 0, 0, 0}, 2, false, true},
        {"flanges 150 under N (class 4), strain iteration", 150, {-900, 0, 0, 0, 0, 0}, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profile_Record p = Parametric(PROFILE_U, 300, 8, c.b, 8, 0, 0, 0, 0, 0);
        ASSERT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0);
        const Run_Result r = Run(p, c.mode, c.f);
        ASSERT_TRUE(r.result & CHECK_MADE) << r.text;
        EXPECT_EQ((r.result & VERIFY_CLASS_3) != 0, c.class_3) << r.text;
        EXPECT_EQ(r.U_ct <= 1, c.ct_met) << r.U_ct;
        if (c.class_3) {
            EXPECT_TRUE(Has(r.text, "c/t-Verhältnis bzgl. Q-Klasse 3")) << r.text;
            EXPECT_FALSE(Has(r.text, "c/t-Verhältnis bzgl. Q-Klasse 2")) << r.text;
        }
    }
}

// The value of Table 5.2 that the raised class-3 limit of the part's line
// starts from ("max c/t = f * L * eps"), -1 where the line has none.
double Table_Class3_Value(const std::string& text, size_t from)
{
    const std::string head = "Bemessungsfestigkeit:  max c/t = ";
    const size_t at = text.find(head, from);
    if (at == std::string::npos) return -1;
    const size_t dot = text.find(Protocol_Mult_Dot, at + head.size());
    double L = -1;
    if (dot == std::string::npos || sscanf(text.c_str() + dot + strlen(Protocol_Mult_Dot), "%lf", &L) != 1)
        return -1;
    return L;
}

// The detailed list of the line-model roads shows each compressed part as
// the plate classification of the other roads does: its class, c/t with its
// psi (and the plastic alpha where classes 1 and 2 take it) and the limit of
// its class. A welded I 600 x 6, flanges 200 x 15, S235 (epsilon = 1), no
// weld legs: the web's c = 600 - 2 x 15 = 570, c/t = 95.00 > 83 eps, class 3
// (EN 1993-1-1 Table 5.2 sheet 1); the outstands c = (200 - 6)/2 = 97, c/t =
// 6.47 <= 9 eps, class 1 (sheet 2). Under M_y alone the web is in bending
// (psi = -1) and its class-3 value is 124; under N = -300 kN with M_y = 100
// kNm (A = 9420 mm², I_y = 605.9e6 mm^4 over the plates' midlines: web ends
// at z = +-285 with -31.85 -+ 47.04 N/mm²) psi = 15.19/-78.89 = -0.193 and
// the value is 42/(0.67 + 0.33 psi) = 69.3. Both are raised by 5.5.2(9)
// (sigma_com,Ed below f_y), which the part's second line shows.
TEST_F(LineModelVerification, DetailedListShowsEachPartsClassWithItsLimit)
{
    Profile_Record p = Parametric(PROFILE_I, 600, 6, 200, 15, 200, 15, 0, 0, 0);
    ASSERT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0);
    const std::string flange = "Q-Klasse 1 für c/t = 6.47 (einseitig gestützt) < 9.00";
    const char* const roads[] = {"thin-walled", "partial internal forces", "strain iteration"};
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(roads[mode]);
        const Run_Result r = Run(p, mode, {0, 100, 0, 0, 0, 0});
        ASSERT_TRUE(r.result & CHECK_MADE) << r.text;
        EXPECT_TRUE(Has(r.text, flange)) << r.text;
        const size_t web = r.text.find("Q-Klasse 3 für c/t = 95.00 (beidseitig gestützt, Biegung");
        ASSERT_NE(web, std::string::npos) << r.text;
        EXPECT_NEAR(Table_Class3_Value(r.text, web), 124, 0.5) << r.text;   // Table 5.2, psi = -1
        // The short list keeps the class alone.
        EXPECT_FALSE(Has(Run(p, mode, {0, 100, 0, 0, 0, 0}, 1).text, "c/t = 95.00"));
    }
    const Run_Result r = Run(p, 0, {-300, 100, 0, 0, 0, 0});
    const size_t web = r.text.find("Q-Klasse 3 für c/t = 95.00 (beidseitig gestützt, Druck+Biegung (Ê = ");
    ASSERT_NE(web, std::string::npos) << r.text;
    double psi = 0;
    ASSERT_EQ(sscanf(r.text.c_str() + r.text.find("Ê = ", web) + strlen("Ê = "), "%lf", &psi), 1);
    EXPECT_NEAR(psi, 15.19 / -78.89, 0.01);
    EXPECT_NEAR(Table_Class3_Value(r.text, web), 42 / (0.67 + 0.33 * (15.19 / -78.89)), 0.2) << r.text;
}

// A parametric tube reaches the line model as the catalogue tube's ring of
// sixteen straight walls; its c/t check is still that of the tube as a
// whole, D/t against 50, 70, 90 eps² (EN 1993-1-1 Table 5.2 sheet 3), eps² =
// 235/355 in S355. The class-3 limit rises by f_y/sigma_com,Ed (5.5.2(9),
// gamma_M0 = 1) under a compression below f_y, which is uniform here: N/A
// with the ring's closed form A = pi (D - t) t, the value the line model
// carries; the plastic method checks class 2 where the elastic stresses
// exceed f_y. CHS 406.4 x 4 under N = -1500 kN: 101.6/(90 eps²
// 355/297) = 1.43, class 4 (each wall alone, c/t 9.86, would be class 1).
// CHS 406.4 x 8 under N = -2500 kN: 50.8/(90 eps² 355/250) = 0.60, but above
// 70 eps² = 46.3: class 3, which the plastic method marks. CHS 406.4 x 10
// under N = -1200 kN, M_y = 350 kNm (elastically beyond f_y): 40.64/(70 eps²)
// = 0.877, class 2.
TEST_F(LineModelVerification, ParametricTubeIsClassifiedByDOverT)
{
    const double eps2 = 235.0 / 355;
    const struct {
        const char* what;
        double t;
        Forces f;       // kN, kNm
        int mode;
        double limit;   // of the class checked, eps² units
        bool raised;    // by 5.5.2(9)
        bool class_3;   // marked
    } cases[] = {
        {"406.4 x 4, N, elastic", 4, {-1500, 0, 0, 0, 0, 0}, 0, 90, true, false},
        {"406.4 x 4, N, strain iteration", 4, {-1500, 0, 0, 0, 0, 0}, 2, 90, true, false},
        {"406.4 x 8, N, elastic", 8, {-2500, 0, 0, 0, 0, 0}, 0, 90, true, false},
        {"406.4 x 8, N, strain iteration", 8, {-2500, 0, 0, 0, 0, 0}, 2, 90, true, true},
        {"406.4 x 10, N + M_y, strain iteration", 10, {-1200, 350, 0, 0, 0, 0}, 2, 70, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Profile_Record p = Parametric(PROFILE_TUBE, 406.4, c.t, 0, 0, 0, 0, 1, 0, 0);
        p.material.grade = 2;   // S355
        ASSERT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0);
        ASSERT_EQ(p.material.f_y, 355);
        const Run_Result r = Run(p, c.mode, c.f);
        ASSERT_TRUE(r.result & CHECK_MADE) << r.text;
        // The compression stays below f_y where the limit is raised.
        const double sigma = -c.f.N * 1e3 / (M_PI * (406.4 - c.t) * c.t);
        const double raise = c.raised ? 355 / sigma : 1;
        if (c.raised) {
            ASSERT_GT(raise, 1);
        }
        EXPECT_NEAR(r.U_ct, 406.4 / c.t / (c.limit * eps2 * raise), 1e-5) << r.text;
        EXPECT_EQ((r.result & VERIFY_CLASS_3) != 0, c.class_3) << r.text;
    }
}

TEST_F(LineModelVerification, SectionsThatCannotBeVerified)
{
    // A description of no known kind cannot be described as a request.
    Profile_Description d;
    ProfDesc_Init(&d);
    d.type = 13;
    d.parametric = 1;
    const Line_Model_Options o = {{0, 0, 0, 1, 0, 0, 0, 0, 1, 1}};
    double U = -1;
    testing::internal::CaptureStderr();
    int r = Verify_Line_Model_Section(&d, &o, 1, 1.0, 0, -10, 5, 0, 0, 0, 0, 0, 0, &U, nullptr, nullptr, nullptr,
                                      nullptr, nullptr, nullptr, nullptr, print, 2, nullptr);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r, 0);
    EXPECT_EQ(U, 0.0);
    EXPECT_TRUE(Has(kxprofile::Paragraph_Text(print), "Der Querschnitt kann nicht nachgewiesen werden"));
    EXPECT_TRUE(Has(err, "nicht nachgewiesen"));
    EXPECT_EQ(Get_Keep_Results(), 0);

    // A description whose line model cannot be built: not verified either.
    ProfDesc_Init(&d);
    d.type = PROFDESC_DOUBLE_T;
    d.parametric = 1;
    testing::internal::CaptureStderr();
    r = Verify_Line_Model_Section(&d, &o, 1, 1.0, 0, -10, 5, 0, 0, 0, 0, 0, 0, &U, nullptr, nullptr, nullptr,
                                  nullptr, nullptr, nullptr, nullptr, print, 2, nullptr);
    err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(Has(kxprofile::Paragraph_Text(print), "Nachweis wurde nicht geführt"));
    EXPECT_EQ(Get_Keep_Results(), 0);
}

}  // namespace

namespace {

// The fully plastic moments (kNm) of a welded box b x h (flanges t_f over the
// full width, webs t_w flush with the flange edges) with the neutral axis
// through the centroid normal to (cos theta, sin theta): sigma = f_y
// sign(y cos theta + z sin theta) integrated over 0.25 mm fibres. A stress
// field in equilibrium that is a mechanism: the rigid-plastic limit of the
// moment pair it gives (lower and upper bound theorems).
void Box_Plastic_Moments(double h, double t_w, double b, double t_f, double f_y, double theta,
                         double* M_y, double* M_z)
{
    const double d = 0.25;
    const double plates[4][4] = {   // y0, y1, z0, z1 (mm)
        {-b / 2, b / 2, h / 2 - t_f, h / 2}, {-b / 2, b / 2, -h / 2, -h / 2 + t_f},
        {-b / 2, -b / 2 + t_w, -h / 2 + t_f, h / 2 - t_f}, {b / 2 - t_w, b / 2, -h / 2 + t_f, h / 2 - t_f}};
    double my = 0, mz = 0;
    for (const auto& p : plates)
        for (double y = p[0] + d / 2; y < p[1]; y += d)
            for (double z = p[2] + d / 2; z < p[3]; z += d) {
                const double s = y * cos(theta) + z * sin(theta) > 0 ? f_y : -f_y;
                my += s * z * d * d;
                mz += s * y * d * d;
            }
    *M_y = my * 1e-6;
    *M_z = mz * 1e-6;
}

}  // namespace

// A welded box girder is a closed section on the engine's plastic roads as on
// every other (EN 1993-1-1 6.2.7(7): a closed hollow section neglects
// warping, Model_Warping_Rule): no warping equilibrium is forced on it, and
// the strain iteration of a box 400 x 300 (webs 10, flanges 20 mm) under
// M_y + M_z reaches its rigid-plastic limit without a
// "Verwölbungsungleichgewicht". The moments are 0.8 times a fully plastic
// pair (Box_Plastic_Moments, theta 45°): U = 0.8 by the rigid-plastic limit,
// within 1.5 % for the line model's plates and the iteration's strain limit.
TEST_F(LineModelVerification, WeldedBoxIsAClosedSectionOnTheStrainIteration)
{
    Profile_Record p = Parametric(PROFILE_BOX, 400, 10, 300, 20, 300, 20, 0, 0, 0);
    ASSERT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 0);
    double M_y = 0, M_z = 0;
    Box_Plastic_Moments(400, 10, 300, 20, p.material.f_y, atan(1.0), &M_y, &M_z);
    for (double sign : {1.0, -1.0}) {
        const Forces f = {0, 0.8 * M_y, sign * 0.8 * M_z, 0, 0, 0};
        const Run_Result r = Run(p, VERIFY_STRAIN_ITERATION, f);
        EXPECT_TRUE(r.result & CHECK_PLASTIC) << r.text;
        EXPECT_FALSE(Has(r.text, "Verwölbungsungleichgewicht")) << r.text;
        EXPECT_NEAR(r.U, 0.8, 0.012) << sign << " M_y " << M_y << " M_z " << M_z << r.text;
    }
    Profile_Clear(&p);
}
