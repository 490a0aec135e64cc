// One section, one list: a hollow section of EN 10210-2 given as its
// catalogue row and the same section given by its dimensions (kind 0, its
// plates and corner radii as the catalogue's, a blank name) is one section
// on every road of the batch run, so the built program writes the same
// print list, plan file and FE result file for both, but for the profile
// lines. Both ways build one model (the catalogue's of the family, from the
// section's dimensions) with one set of values (the closed forms of its
// geometry). Before, a tube given either way agreed in time but not in
// print: its c/t utilisations differed in the third decimal on every road
// and the FE road's node stresses by 0.2 % (the catalogue row's A and I,
// 0.1 % and 0.2 % below the ring's), its torsion stresses by the row's I_t;
// and a rectangular hollow section given by its dimensions was a line model
// of its own, whose lists differed from the catalogue row's in every contour
// record and in the governing model of the check.
//
// The profile lines: the lines of the input protocol under its heading
// "Geometrie" up to the heading "Tragfähigkeit", which describe how the
// section is given: a catalogue row's one line " Profil  <name>"; a section
// given by its dimensions its paragraph "Profilparameter (<form>):" with the
// lines of its dimensions, radii and make, and the paragraph commands that
// set them apart. Every other line of the list is compared.
#include "app_fixture.h"

#include "app/posrecord.h"
#include "profile/profil.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

enum { GRADE_S235 = 0 };

struct Road {
    const char* name;
    int kind, elastic, plastic;
};
const Road ROADS[] = {
    {"elastic, thin-walled", CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0},
    {"elastic, FE net", CHECK_ELASTIC, ELASTIC_FEM, 0},
    {"elastic, stress plane", CHECK_ELASTIC, ELASTIC_STRESS_PLANE, 0},
    {"plastic, EN 1993-1-1 6.2", CHECK_PLASTIC, 0, PLASTIC_EC3_6_2},
    {"plastic, partial internal forces", CHECK_PLASTIC, 0, PLASTIC_PARTIAL_FORCES},
    {"plastic, strain iteration", CHECK_PLASTIC, 0, PLASTIC_STRAIN_ITERATION},
};

// Three combinations (N, N·mm): compression with bending about both axes;
// the same with shear and St. Venant torsion (the stress plane leaves these
// out and says so); tension with bending.
const Load_Combination COMBINATIONS[] = {
    {"Druck und Biegung", -300e3, 20e6, 8e6, 0, 0, 0, 0, 0},
    {"mit Querkraft und Torsion", -300e3, 20e6, 8e6, 30e3, 80e3, 4e6, 0, 0},
    {"Zug und Biegung", 200e3, -15e6, 6e6, 0, 0, 0, 0, 0},
};

const char GEOMETRY[] = " ╬HGeometrie";
const char CAPACITY[] = " ╬HTragfähigkeit";

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The list's lines without the profile lines, which go to profile; empty
// when the list has no input protocol's section heading.
std::vector<std::string> Without_Profile_Lines(const std::string& list, std::vector<std::string>* profile)
{
    std::vector<std::string> lines = Lines(list), rest;
    profile->clear();
    size_t k = 0;
    while (k < lines.size() && lines[k] != GEOMETRY) rest.push_back(lines[k++]);
    if (k == lines.size()) return {};
    rest.push_back(lines[k++]);
    while (k < lines.size() && lines[k] != CAPACITY) profile->push_back(lines[k++]);
    if (k == lines.size()) return {};
    rest.insert(rest.end(), lines.begin() + (long)k, lines.end());
    return rest;
}

// What one run left: the print list, the plan file, and of the FE road the
// section object file and the result file without its first line (the mark
// that names the section file by the position's file name).
struct Run_Files {
    int code;
    std::string err, list, plan, section, result;
};

class OneSectionListsBatchTest : public kxapp::AppTest {
protected:
    int file_id = 40;

    void SetUp() override
    {
        AppTest::SetUp();
        // The FE road finds the built Tiverk in EXEC, as a run does.
        ASSERT_EQ(symlink(KX_TIVERK_PROGRAM, Path("EXEC/tiverk").c_str()), 0);
    }


    Run_Files Run(const Profile_Record& profile, const Road& road)
    {
        One_Combination_Position(profile, GRADE_S235, road.kind, road.elastic, road.plastic);
        position->with_torsion = 1;
        position->print_control.graphic = 1;
        position->print_control.sketches = 1;   // the contour plots
        const int n = (int)(sizeof COMBINATIONS / sizeof *COMBINATIONS);
        Alloc_Load_Combinations(position, n);
        for (int i = 0; i < n; i++) position->combinations[i] = COMBINATIONS[i];
        Run_Files r;
        const int id = file_id++;
        r.code = Run_Position_Batch(id, "Hohlprofil", &r.err, &r.list);
        r.plan = kxtest::Read_All(Path("ABCD00010012.SPF"), "<none>");
        r.section = kxtest::Read_All(Path(Position_File_Name(id, ".XPR")), "<none>");
        r.result = kxtest::Read_All(Path(Position_File_Name(id, ".res")), "<none>");
        r.result.erase(0, r.result.find('\n'));
        return r;
    }
    // The catalogue row and the same section given by its dimensions, on
    // every road.
    void Compare_On_Every_Road(const char* name)
    {
        Profile_Record catalogue = {};
        Profile_Clear(&catalogue);
        Material_Init(&catalogue.material);
        ASSERT_EQ(Profile_Set_from_Manager(&catalogue, name), 0) << name;
        // The same plates and radii, given by their dimensions.
        Profile_Record dimensions = {};
        Profile_Copy(&catalogue, &dimensions);
        dimensions.kind = PROFILE_PARAMETRIC;
        dimensions.rolled = 0;
        memset(dimensions.name, 0, sizeof dimensions.name);
        for (const Road& road : ROADS) {
            SCOPED_TRACE(std::string(name) + ", " + road.name);
            const Run_Files a = Run(catalogue, road);
            const Run_Files b = Run(dimensions, road);
            ASSERT_EQ(a.code, 1) << a.err;
            ASSERT_EQ(b.code, 1) << b.err;
            std::vector<std::string> profile_a, profile_b;
            const std::vector<std::string> lines_a = Without_Profile_Lines(a.list, &profile_a);
            const std::vector<std::string> lines_b = Without_Profile_Lines(b.list, &profile_b);
            ASSERT_FALSE(lines_a.empty()) << a.list;
            ASSERT_FALSE(lines_b.empty()) << b.list;
            // The profile lines say how each was given, and nothing else.
            ASSERT_EQ(profile_a.size(), 1u);
            EXPECT_EQ(profile_a[0], std::string(" Profil  ") + name);
            ASSERT_GT(profile_b.size(), 1u);
            EXPECT_EQ(profile_b[0].rfind(" Profilparameter (", 0), 0u) << profile_b[0];
            // Every other line the same, in the same order.
            const size_t n = std::min(lines_a.size(), lines_b.size());
            size_t first = 0;
            while (first < n && lines_a[first] == lines_b[first]) first++;
            if (first < n) {
                ADD_FAILURE() << "first differing line " << first + 1 << ":\n  " << lines_a[first] << "\n  "
                              << lines_b[first];
            }
            EXPECT_EQ(lines_a.size(), lines_b.size());
            EXPECT_TRUE(a.plan == b.plan) << "plan files differ";
            EXPECT_TRUE(a.section == b.section) << "section object files differ";
            EXPECT_TRUE(a.result == b.result) << "FE result files differ";
            // The roads of a net draw its contour plots (records " 46"),
            // the FE road leaves its node file.
            if (road.kind == CHECK_ELASTIC && road.elastic != ELASTIC_STRESS_PLANE) {
                EXPECT_NE(a.list.find("\n 46 "), std::string::npos);
            }
            if (road.elastic == ELASTIC_FEM) {
                EXPECT_GT(a.result.size(), 1000u);
            }
        }
        Profile_Clear(&dimensions);
        Profile_Clear(&catalogue);
    }
};

// The sections of EN 10210-2, hot finished: CHS 219.1 x 8, SHS 200 x 8 and
// RHS 200 x 100 x 8, corner radii 1.5 t outside and t inside.
TEST_F(OneSectionListsBatchTest, CircularHollowSectionGivenEitherWayWritesOneList)
{
    Compare_On_Every_Road("R219.1X8.0");
}

TEST_F(OneSectionListsBatchTest, SquareHollowSectionGivenEitherWayWritesOneList)
{
    Compare_On_Every_Road("MSH200X200X8.0");
}

TEST_F(OneSectionListsBatchTest, RectangularHollowSectionGivenEitherWayWritesOneList)
{
    Compare_On_Every_Road("MSH200X100X8.0");
}


}  // namespace
