// The profile record: clearing, copying and reading give back what the record
// owns and count the references on the imported-section object; the file
// block written byte for byte and read in every version with its migrations;
// bounded names and counts; the profile manager's availability; comparison,
// thickness queries, grade codes, families, catalogue constructors, plates and
// net areas of angles.
#include "catalogue_fixture.h"

#include "lib/fieldread.h"
#include "lib/texttools.h"
#include "profile/plate.h"
#include "profile/profgeom.h"
#include "profile/profil.h"
#include "profile/profile_fixture.h"

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using kxcatalogue::CatalogueTest;
using kxcatalogue::Row_Bytes;

// Reference counts the fake import module keeps.
std::map<QImport_Object*, int> s_references;
int s_reimports = 0;
int s_reimport_result = 0;

QImport_Object* Count(QImport_Object* object, int delta)
{
    s_references[object] += delta;
    return object;
}

int Reimport(Profile_Record* profile)
{
    ++s_reimports;
    if (s_reimport_result) return s_reimport_result;
    profile->A_imp = 4242;
    return 0;
}

QImport_Object* Object(int n)
{
    static char objects[4];
    return reinterpret_cast<QImport_Object*>(&objects[n]);
}

class ProfileRecord : public CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        s_references.clear();
        s_reimports = 0;
        s_reimport_result = 0;
        const Profile_Import_Link link = {Count, Reimport};
        Set_Profile_Import_Link(&link);
        Profile_Reset_Run_State();
        Set_Batch_Flag(1);
    }
    void TearDown() override
    {
        Set_Batch_Flag(0);
        Set_Profile_Import_Link(nullptr);
        Profile_Reset_Run_State();
        CatalogueTest::TearDown();
    }

    // A parametrised rolled I-profile of S235.
    static Profile_Record I_Profile()
    {
        Profile_Record p = {};
        Profile_Clear(&p);
        Material_Init(&p.material);
        p.kind = PROFILE_PARAMETRIC;
        p.type = PROFILE_I;
        p.h = 300;
        p.t_w = 7.1;
        p.b_fo = p.b_fu = 150;
        p.t_fo = p.t_fu = 10.7;
        p.rolled = 1;
        p.r = 15;
        return p;
    }

    // An imported line section of n nodes in a row and n - 1 lines.
    static Profile_Record Imported(int n, QImport_Object* object)
    {
        Profile_Record p = {};
        Profile_Clear(&p);
        Material_Init(&p.material);
        p.kind = PROFILE_IMPORTED;
        p.node_count = n;
        p.nodes = static_cast<Import_Node*>(calloc((size_t)n, sizeof(Import_Node)));
        for (int i = 0; i < n; i++) p.nodes[i] = {i + 1, i == 0 ? 0.0 : -10.0 * i, 5.0 * i, i == 2 ? 0.25 : 0, 0};
        p.line_count = n - 1;
        p.lines = static_cast<Import_Line*>(calloc((size_t)n, sizeof(Import_Line)));
        for (int i = 0; i + 1 < n; i++) {
            p.lines[i] = {i + 1, i + 1, i + 2, 8, 10, i == 0 ? 1.5 : 0, 1, 2, 3, 4};
        }
        p.object_no_a = 13;
        p.object_no_b = 14;
        p.A_imp = 1234.5;
        p.U_imp = 400.25;
        p.e_y = -20;
        p.e_z = 30;
        p.y_M_imp = -21;
        p.z_M_imp = 31;
        p.I_11 = 3e6;
        p.I_22 = 1e6;
        p.alpha_imp = 12.5;
        p.I_T_imp = 5000;
        p.I_w_imp = 7e7;
        p.width_imp = 120;
        p.height_imp = 80;
        p.shift_y = 100;
        p.shift_z = 0;
        p.object = object;
        Count(object, 1);
        return p;
    }

    static std::string Written(const Profile_Record& p)
    {
        FILE* f = tmpfile();
        EXPECT_EQ(Profile_Write(f, &p), 0);
        std::string text = kxtest::Contents(f);
        fclose(f);
        return text;
    }

    static int Read(const std::string& text, Profile_Record* p)
    {
        FILE* f = tmpfile();
        fputs(text.c_str(), f);
        rewind(f);
        const int result = Profile_Read(f, p);
        fclose(f);
        return result;
    }

    static std::string Material_Text()
    {
        Material_Record m;
        Material_Init(&m);
        FILE* f = tmpfile();
        Material_Write(f, &m);
        std::string text = kxtest::Contents(f);
        fclose(f);
        return text;
    }
};

// ---------------------------------------------------------------------------
// Ownership
// ---------------------------------------------------------------------------

TEST_F(ProfileRecord, ClearFreesAndReleases)
{
    Profile_Record p = Imported(5, Object(0));
    EXPECT_EQ(s_references[Object(0)], 1);
    EXPECT_EQ(Profile_Clear(&p), 1);
    EXPECT_EQ(s_references[Object(0)], 0);
    EXPECT_EQ(p.nodes, nullptr);
    EXPECT_EQ(p.lines, nullptr);
    EXPECT_EQ(p.object, nullptr);
    EXPECT_EQ(p.node_count + p.line_count + p.kind + p.type, 0);
    EXPECT_EQ(std::string(p.name), std::string(39, ' '));
    EXPECT_EQ(p.material.E, 210000);
    EXPECT_EQ(p.manager_available, 0);
    EXPECT_EQ(Profile_Clear(nullptr), 0);
    // Reading into a record gives back what it held, also when the read fails.
    for (const char* text : {" 10\n 0 1 100 10 0 0 0 0 1 0 0 0\n", ""}) {
        Profile_Record held = Imported(3, Object(2));
        EXPECT_EQ(s_references[Object(2)], 1);
        Read(text, &held);
        EXPECT_EQ(s_references[Object(2)], 0) << text;
        EXPECT_EQ(held.nodes, nullptr) << text;
        EXPECT_EQ(held.object, nullptr) << text;
        Profile_Clear(&held);
    }
    // Without the import module the reference is only dropped.
    Set_Profile_Import_Link(nullptr);
    p.object = Object(1);
    Profile_Clear(&p);
    EXPECT_EQ(s_references.count(Object(1)), 0u);
}

TEST_F(ProfileRecord, CopyIsDeepAndCounted)
{
    Profile_Record source = Imported(6, Object(0));
    Profile_Record a = {}, b = {};
    Profile_Copy(&source, &a);
    Profile_Copy(&source, &b);
    EXPECT_EQ(s_references[Object(0)], 3);
    ASSERT_NE(a.nodes, source.nodes);
    ASSERT_NE(a.lines, source.lines);
    EXPECT_EQ(Profile_Equal(&a, &source), 1);
    EXPECT_EQ(memcmp(a.nodes, source.nodes, 6 * sizeof(Import_Node)), 0);
    EXPECT_EQ(memcmp(a.lines, source.lines, 5 * sizeof(Import_Line)), 0);
    // Copying over a record gives back what it held.
    Profile_Record other = Imported(3, Object(1));
    Profile_Copy(&source, &other);
    EXPECT_EQ(s_references[Object(1)], 0);
    EXPECT_EQ(s_references[Object(0)], 4);
    Profile_Copy(&other, &other);
    EXPECT_EQ(other.node_count, 6);
    Profile_Copy(nullptr, &a);
    EXPECT_EQ(a.kind, 0);
    EXPECT_EQ(a.nodes, nullptr);
    for (Profile_Record* p : {&source, &a, &b, &other}) Profile_Clear(p);
    EXPECT_EQ(s_references[Object(0)], 0);
    Profile_Copy(&source, nullptr);
}

// ---------------------------------------------------------------------------
// File block
// ---------------------------------------------------------------------------

TEST_F(ProfileRecord, WritesTheBlockOfVersionTen)
{
    Profile_Record p = I_Profile();
    memcpy(p.name, "L 150 X 100 X 10", 16);
    p.r2 = 2.5;
    p.b_uo = 3;
    p.b_uu = 4;
    p.through_o = 2;   // a butt weld, as the profile page writes it
    p.hot_finished = 1;
    EXPECT_EQ(Written(p), " 10\n"
                          " 0 4 300.000000 7.100000 150.000000 10.700000 150.000000 10.700000 1 "
                          "15.000000 0.000000 0.000000\n"
                          " L~150~X~100~X~10~~~~~~~~~~~~~~~~~~~~~~~\n" +
                              Material_Text() +
                              " 2.500000 0\n"
                              " 3.000000 4.000000 2 0\n"
                              " 1\n");
    EXPECT_EQ(std::string(p.name, 16), "L 150 X 100 X 10");
    Profile_Record back = {};
    ASSERT_EQ(Read(Written(p), &back), 0);
    EXPECT_STREQ(back.name, p.name);
    EXPECT_EQ(Profile_Equal(&back, &p), 1);
    EXPECT_EQ(back.through_o, 2);
    EXPECT_EQ(back.hot_finished, 1);
    // A trimmed name is written as it is; an empty one as blanks, so that it
    // stays a word.
    Trim_Blanks_In_Place(p.name);
    EXPECT_NE(Written(p).find("\n L~150~X~100~X~10\n"), std::string::npos);
    p.name[0] = 0;
    Profile_Record empty = {};
    ASSERT_EQ(Read(Written(p), &empty), 0);
    EXPECT_EQ(std::string(empty.name), std::string(39, ' '));
    EXPECT_EQ(Profile_Write(nullptr, &p), 1);
    EXPECT_EQ(Profile_Write(stdout, nullptr), 1);
}

// Thirteen nodes in three lines of four and one of one; three lines of the
// section in two text lines.
TEST_F(ProfileRecord, ImportedSectionRoundTrip)
{
    Profile_Record p = Imported(13, Object(0));
    p.line_count = 3;
    const std::string text = Written(p);
    const auto lines = kxtest::Lines(text);
    size_t first = 0;
    while (first < lines.size() && lines[first] != " 0 13 3 13 14") first++;
    ASSERT_LT(first + 7, lines.size());
    EXPECT_EQ(lines[first + 1].substr(0, 46), " 1 0 0.000000 0.000000 0.000000 2 0 -10.000000");
    EXPECT_EQ(lines[first + 4], " 13 0 -120.000000 60.000000 0.000000");
    EXPECT_EQ(lines[first + 5], " 1 1 2 1.500000 8.000000 10.000000 1.000000 2.000000 3.000000 "
                                "4.000000 2 2 3 0.000000 8.000000 10.000000 1.000000 2.000000 "
                                "3.000000 4.000000");
    EXPECT_EQ(lines[first + 6], " 3 3 4 0.000000 8.000000 10.000000 1.000000 2.000000 3.000000 "
                                "4.000000");
    Set_Profile_Import_Link(nullptr);
    Profile_Record back = {};
    ASSERT_EQ(Read(text, &back), 0);
    EXPECT_EQ(back.object, nullptr);
    back.object = p.object;
    EXPECT_EQ(Profile_Equal(&back, &p), 1);
    EXPECT_EQ(back.nodes[2].r, 0.25);
    EXPECT_EQ(back.U_imp, 400.25);
    back.object = nullptr;
    // The import module rebuilds the section after the read.
    const Profile_Import_Link link = {Count, Reimport};
    Set_Profile_Import_Link(&link);
    ASSERT_EQ(Read(text, &back), 0);
    EXPECT_EQ(s_reimports, 1);
    EXPECT_EQ(back.A_imp, 4242);
    Profile_Clear(&back);
    Profile_Clear(&p);
}

// A failed rebuild is said on standard error and loses nothing of what the
// position file holds.
TEST_F(ProfileRecord, FailedReimportKeepsTheSection)
{
    Profile_Record p = Imported(4, Object(0));
    s_reimport_result = 1;
    Profile_Record back = {};
    testing::internal::CaptureStderr();
    ASSERT_EQ(Read(Written(p), &back), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              u8"Profil: importierter Querschnitt kann nicht neu eingelesen werden, die Werte der "
              u8"Positionsdatei bleiben\n");
    EXPECT_EQ(back.node_count, 4);
    EXPECT_EQ(back.A_imp, 1234.5);
    Profile_Clear(&back);
    Profile_Clear(&p);
}

// Blocks of every older version, as their programs wrote them.
TEST_F(ProfileRecord, ReadsEveryVersion)
{
    const std::string m = Material_Text();
    const std::string head = " 0 4 300 7.1 150 10.7 150 10.7 1 15 0 0\n";
    // Versions 0 and 1 numbered the I-profile 3.
    const std::string old_head = " 0 3 300 7.1 150 10.7 150 10.7 1 15 0 0\n";
    struct Case {
        int version;
        std::string text;
        double r2, b_uo;
        int through_o, hot_finished;
    };
    const Case cases[] = {
        {0, " 0\n" + old_head + m, 0, 0, 0, 0},
        {1, " 1\n" + old_head + " IPE~300\n" + m, 0, 0, 0, 0},
        {2, " 2\n" + head + " IPE~300\n" + m, 0, 0, 0, 0},
        {3, " 3\n" + head + " IPE~300\n" + m + " 2.5\n", 2.5, 0, 0, 0},
        {4, " 4\n" + head + " IPE~300\n" + m + " 2.5 1\n", 2.5, 0, 0, 0},
        {5, " 5\n" + head + " IPE~300\n" + m + " 2.5 1\n 3 4\n", 2.5, 3, 0, 0},
        {6, " 6\n" + head + " IPE~300\n" + m + " 2.5 1\n 3 4 1 0\n", 2.5, 3, 1, 0},
        {7, " 7\n" + head + " IPE~300\n" + m + " 2.5 1\n 3 4 1 0\n", 2.5, 3, 1, 0},
        {8, " 8\n" + head + " IPE~300\n" + m + " 2.5 1\n 3 4 1 0\n", 2.5, 3, 1, 0},
        {9, " 9\n" + head + " IPE~300\n" + m + " 2.5 1\n 3 4 1 0\n", 2.5, 3, 1, 0},
        {10, " 10\n" + head + " IPE~300\n" + m + " 2.5 1\n 3 4 1 0\n 1\n", 2.5, 3, 1, 1},
    };
    for (const Case& c : cases) {
        Profile_Record p = {};
        ASSERT_EQ(Read(c.text, &p), 0) << c.version;
        EXPECT_EQ(p.type, PROFILE_I) << c.version;
        EXPECT_EQ(p.h, 300) << c.version;
        EXPECT_EQ(std::string(p.name, 7), c.version == 0 ? "       " : "IPE 300") << c.version;
        EXPECT_EQ(p.r2, c.r2) << c.version;
        EXPECT_EQ(p.b_uo, c.b_uo) << c.version;
        EXPECT_EQ(p.through_o, c.through_o) << c.version;
        EXPECT_EQ(p.hot_finished, c.hot_finished) << c.version;
        EXPECT_EQ(p.material.grade, 0) << c.version;
        // Written again in the present version, read back the same.
        Profile_Record again = {};
        ASSERT_EQ(Read(Written(p), &again), 0) << c.version;
        EXPECT_EQ(Profile_Equal(&again, &p), 1) << c.version;
    }
}

// Versions 0 and 1 knew no round bar: their types from 2 on move up by one.
TEST_F(ProfileRecord, OldTypeNumbers)
{
    const std::string m = Material_Text();
    // Both flanges given: an I or a trapezoid without its lower plate forms no
    // section of its type and is refused where it is read.
    for (int old_type : {1, 2, 3, 16}) {
        Profile_Record p = {};
        const std::string text =
            " 1\n 0 " + std::to_string(old_type) + " 100 10 100 10 100 10 1 0 0 0\n x\n" + m;
        ASSERT_EQ(Read(text, &p), 0);
        EXPECT_EQ(p.type, old_type > 1 ? old_type + 1 : old_type) << old_type;
    }
    // The last type number moves out of range, where the geometry check
    // refuses it.
    Profile_Record p = {};
    ASSERT_EQ(Read(" 1\n 0 17 100 10 100 10 0 0 1 0 0 0\n x\n" + m, &p), 0);
    EXPECT_EQ(p.type, 18);
    EXPECT_EQ(Profile_Check_Geometry(&p, nullptr, 0, ""), 1);
    // A number no program wrote is refused where it stands (it was kept out of
    // range for the geometry check, which named no line), instead of overflowing.
    Field_Clear();
    EXPECT_EQ(Read(" 1\n 0 2147483647 100 10 100 10 0 0 1 0 0 0\n x\n" + m, &p), 1);
    EXPECT_STREQ(Field_Refusal(), "Zeile 2, Block Profil: Profiltyp 2147483647 liegt nicht zwischen 0 und 17");
}

TEST_F(ProfileRecord, OlderImportedBlocks)
{
    const std::string m = Material_Text();
    const std::string head = " 2 0 0 0 0 0 0 0 0 0 0 0\n sec\n" + m + " 0 0\n 0 0 0 0\n";
    const std::string values = " 1 2 3 4 5 6 7 8 9 10 11 12 13 14";
    Set_Profile_Import_Link(nullptr);
    Profile_Record p = {};
    // Version 7: no arc values of nodes and lines, no perimeter.
    ASSERT_EQ(Read(" 7\n" + head + " 0 2 1 13 14\n 1 0 0 0 2 0 10 0\n 1 1 2 8 8 0 0 0 0\n" + values +
                       "\n",
                   &p),
              0);
    EXPECT_EQ(p.node_count, 2);
    EXPECT_EQ(p.nodes[1].y, 10);
    EXPECT_EQ(p.nodes[1].r, 0);
    EXPECT_EQ(p.lines[0].t_a, 8);
    EXPECT_EQ(p.lines[0].sagitta, 0);
    EXPECT_EQ(p.A_imp, 1);
    EXPECT_EQ(p.shift_z, 14);
    EXPECT_EQ(p.U_imp, 0);
    // Version 8: arcs, still no perimeter.
    ASSERT_EQ(Read(" 8\n" + head + " 0 2 1 13 14\n 1 0 0 0 0.5 2 0 10 0 0\n 1 1 2 0.7 8 8 0 0 0 0\n" +
                       values + "\n",
                   &p),
              0);
    EXPECT_EQ(p.nodes[0].r, 0.5);
    EXPECT_EQ(p.lines[0].sagitta, 0.7);
    EXPECT_EQ(p.U_imp, 0);
    // Version 9: the perimeter.
    ASSERT_EQ(Read(" 9\n" + head + " 1 0 0 13 14\n" + values + " 99\n", &p), 0);
    EXPECT_EQ(p.U_imp, 99);
    EXPECT_EQ(p.nodes, nullptr);
    Profile_Clear(&p);
}

// The section values of an imported section divide the forces of every check:
// each of the fifteen that is no finite number refuses the block, naming the
// line and the value, where the old reader took it and printed "nan" and "inf"
// as stresses.
TEST_F(ProfileRecord, ImportedSectionValuesMustBeFinite)
{
    const std::string m = Material_Text();
    const std::string head = " 10\n 2 0 0 0 0 0 0 0 0 0 0 0\n sec\n" + m + " 0 0\n 0 0 0 0\n 1 0 0 13 14\n";
    int values_line = 1;
    for (char c : head) values_line += c == '\n';
    static const char* const NAMES[] = {"A", "e_y", "e_z", "y_M", "z_M", "I_1", "I_2", "alpha", "I_T",
                                        "I_omega", "Breite", "Höhe", "Verschiebung y", "Verschiebung z", "U"};
    Set_Profile_Import_Link(nullptr);
    for (int i = 0; i < 15; i++) {
        for (const char* token : {"nan", "inf", "-inf"}) {
            SCOPED_TRACE(std::string(NAMES[i]) + " = " + token);
            std::string values;
            for (int k = 0; k < 15; k++) values += " " + (k == i ? std::string(token) : std::to_string(k + 1));
            Profile_Record p = {};
            Field_Clear();
            EXPECT_EQ(Read(head + values + "\n 0\n", &p), 1);
            EXPECT_EQ(std::string(Field_Refusal()), "Zeile " + std::to_string(values_line) + ", Block Profil: " +
                                                        NAMES[i] + " = " + token + " ist keine endliche Zahl");
            Profile_Clear(&p);
        }
    }
}

// Counts and node references of an imported section are checked before
// anything is allocated or kept; a name longer than the record's is cut and
// the rest of its word consumed.
TEST_F(ProfileRecord, ReadsBoundedInput)
{
    const std::string m = Material_Text();
    const std::string head = " 10\n 2 0 0 0 0 0 0 0 0 0 0 0\n sec\n" + m + " 0 0\n 0 0 0 0\n";
    const std::string values = " 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\n 0\n";
    struct Case {
        std::string block;
        std::string complaint;
    };
    const Case cases[] = {
        {" 0 10001 0 1 2\n", u8"Profil: Knotenanzahl 10001 außerhalb 0 bis 10000, Profil nicht gelesen\n"},
        {" 0 2 -1 1 2\n", u8"Profil: Linienanzahl -1 außerhalb 0 bis 10000, Profil nicht gelesen\n"},
        {" 0 2 1 1 2\n 1 0 0 0 0 2 0 1 1 0\n 1 1 3 0 8 8 0 0 0 0\n",
         u8"Profil: Linie 1 verbindet Knoten 1 und 3, die es nicht gibt\n"},
    };
    for (const Case& c : cases) {
        Profile_Record p = {};
        testing::internal::CaptureStderr();
        EXPECT_EQ(Read(head + c.block + values, &p), 1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.complaint);
        Profile_Clear(&p);
    }
    Profile_Record p = {};
    const std::string long_name(60, 'X');
    ASSERT_EQ(Read(" 10\n 0 1 100 10 0 0 0 0 1 0 0 0\n " + long_name + "\n" + m + " 0 0\n 0 0 0 0\n 0\n",
                   &p),
              0);
    EXPECT_EQ(std::string(p.name), std::string(39, 'X'));
    EXPECT_EQ(p.material.grade, 0);
    EXPECT_EQ(Read(" 10\n 0 1 100 10\n", &p), 1);
    EXPECT_EQ(Read("", &p), 1);
    EXPECT_EQ(Profile_Read(nullptr, &p), 1);
}

// Dimensions that form no section of their type are refused where they stand,
// on the line of type and dimensions, with the fields and their values: the
// geometry check refused most of them only in the print list (exit 1, no
// line), and a flange narrower than its web was widened without a word (t_w
// and b_fo exchanged in a welded I verified a 400 x 200 block).
TEST_F(ProfileRecord, DimensionsThatFormNoSectionAreRefusedOnTheirLine)
{
    const std::string m = Material_Text();
    struct Case {
        const char* what;
        const char* line;   // kind, type and dimensions; r, a_o and a_u follow
        const char* says;   // after "Zeile 2, Block Profil: "; "" accepted
    } const cases[] = {
        {"welded I, t_w and b_fo exchanged", " 0 4 400 200 10 15 200 15",
         "b_fo = 10 mm ist schmaler als der Steg t_w = 200 mm"},
        {"welded I, lower flange", " 0 4 400 10 200 15 8 15",
         "b_fu = 8 mm ist schmaler als der Steg t_w = 10 mm"},
        {"tee", " 0 11 100 100 11 11 0 0", "b_fo = 11 mm ist schmaler als der Steg t_w = 100 mm"},
        {"half I", " 0 15 150 20 7.1 10.7 0 0", "b_fo = 7.1 mm ist schmaler als der Steg t_w = 20 mm"},
        {"box", " 0 16 500 10 15 20 100 20", "b_fo = 15 mm ist schmaler als die beiden Stege 2 t_w = 20 mm"},
        // The conditions the geometry check had refused in the print list:
        // flanges deeper than the section (h < t_fo + t_fu), a hollow
        // section's walls over half its outline (b < 2 t_w), an angle's leg
        // narrower than the other's thickness, a tube thinner than its wall.
        {"I lower than its flanges", " 0 4 20 10 100 15 100 15",
         "h = 20, t_w = 10, b_fo = 100, t_fo = 15, b_fu = 100, t_fu = 15 mm bilden kein Profil vom Typ 4 "
         "(I-Profil)"},
        {"hollow section walls over half its width", " 0 8 200 60 100 10 0 0",
         "h = 200, t_w = 60, b_fo = 100, t_fo = 10, b_fu = 0, t_fu = 0 mm bilden kein Profil vom Typ 8 "},
        {"angle leg narrower than the web", " 0 3 100 10 8 10 0 0",
         "h = 100, t_w = 10, b_fo = 8, t_fo = 10, b_fu = 0, t_fu = 0 mm bilden kein Profil vom Typ 3 "},
        {"tube thinner than twice its wall", " 0 9 10 6 0 0 0 0",
         "h = 10, t_w = 6, b_fo = 0, t_fo = 0, b_fu = 0, t_fu = 0 mm bilden kein Profil vom Typ 9 "},
        {"I with no lower flange", " 0 4 400 10 200 15 0 0",
         "h = 400, t_w = 10, b_fo = 200, t_fo = 15, b_fu = 0, t_fu = 0 mm bilden kein Profil vom Typ 4 "},
        // A parametric record of type 0 names no profile: a plate in its line
        // is the remnant of a type chosen before, which no road can verify;
        // it was read without a word, and the stress plane proved the section
        // with sigma = 0. Refused on its field with its token.
        {"flat bar made type 0", " 0 0 100 10 0 0 0 0",
         "Feld h \"100\": Profiltyp 0 (kein Profil) hat keine Bleche, h muss 0 sein"},
        {"type 0, a lower flange left", " 0 0 0 0 0 0 0 12.5",
         "Feld t_fu \"12.5\": Profiltyp 0 (kein Profil) hat keine Bleche, t_fu muss 0 sein"},
        {"type 0 without plates", " 0 0 0 0 0 0 0 0", ""},
        // The edges that still form the section.
        {"I, flange as wide as the web", " 0 4 400 10 10 15 10 15", ""},
        {"box, flanges over both webs", " 0 16 500 10 20 20 20 20", ""},
        {"tee with its lower fields unused", " 0 11 100 11 100 11 5 0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profile_Record p = {};
        Field_Clear();
        const std::string text =
            " 10\n" + std::string(c.line) + " 0 0 0 0\n x\n" + m + " 0 0\n 0 0 0 0\n 0\n";
        const int result = Read(text, &p);
        if (!c.says[0]) {
            EXPECT_EQ(result, 0) << Field_Refusal();
        } else {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(std::string(Field_Refusal()).rfind(std::string("Zeile 2, Block Profil: ") + c.says, 0), 0u)
                << Field_Refusal();
        }
        Profile_Clear(&p);
    }
}

// A parametric record of type 0 names no profile and has no plates (the
// reader refuses one, DimensionsThatFormNoSectionAreRefusedOnTheirLine): its
// writer writes none, so that what it writes reads back, though the page
// keeps the plates of a type chosen before.
TEST_F(ProfileRecord, TypeZeroIsWrittenWithoutPlates)
{
    // A record switched to type 0 on the page, its welded I still typed in.
    Profile_Record typed = kxprofile::Parametric(PROFILE_I, 400, 8, 200, 12, 200, 12, 0, 0, 0);
    typed.type = PROFILE_NONE;
    typed.a_o = 4;
    const std::string written = Written(typed);
    EXPECT_NE(written.find(" 0 0 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0 "), std::string::npos)
        << written;
    Profile_Record back = {};
    Field_Clear();
    EXPECT_EQ(Read(written, &back), 0) << Field_Refusal();
    EXPECT_EQ(back.type, PROFILE_NONE);
    EXPECT_EQ(back.h, 0);
    EXPECT_EQ(back.a_o, 4) << "the weld throat the page offers for type 0 stays";
    Profile_Clear(&back);
    Profile_Clear(&typed);
}

// A dimension is 0 (no such plate, radius or weld) or at least 0.001 mm, the
// smallest plate the geometry check takes: 1e-320 (a subnormal number) and a
// negative zero passed the range 0 .. 100 m and were refused only in the
// print list. Each dimension field of the block, both values, on its line.
TEST_F(ProfileRecord, TinyAndNegativeZeroDimensionsAreRefusedOnTheirLine)
{
    const std::string m = Material_Text();
    int material_lines = 0;
    for (char ch : m) material_lines += ch == '\n';
    const int line_after = 4 + material_lines;   // r2 and the manager switch
    struct Field {
        const char* name;
        int line, token;   // 1-based line of the block, 0-based token on it
    } const fields[] = {
        {"h", 2, 2}, {"t_w", 2, 3}, {"b_fo", 2, 4}, {"t_fo", 2, 5}, {"b_fu", 2, 6}, {"t_fu", 2, 7},
        {"r (Ausrundungsradius)", 2, 9}, {"a_o", 2, 10}, {"a_u", 2, 11},
        {"r2 (Randausrundung)", line_after, 0}, {"b_uo", line_after + 1, 0}, {"b_uu", line_after + 1, 1},
    };
    // 1e-320 is held as the subnormal 9.99989e-321 (IEEE 754 binary64 keeps
    // it with 11 significant bits), which is what the reason shows.
    for (const Field& f : fields) {
        for (const char* token : {"1e-320", "-0", "-0.000000", "0.0009"}) {
            SCOPED_TRACE(std::string(f.name) + " " + token);
            std::vector<std::vector<std::string>> lines = {
                {"10"},
                {"0", "4", "300", "7.1", "150", "10.7", "150", "10.7", "0", "0", "0", "0"},
                {"x"}};
            std::vector<std::string> tail = {"0 0", "0 0 0 0", "0"};
            std::string text;
            for (const auto& l : lines) {
                text += " ";
                for (const auto& t : l) text += t + " ";
                text += "\n";
            }
            text += m;
            for (const auto& t : tail) text += " " + t + "\n";
            // Put the token in place: split the text into lines and tokens.
            std::vector<std::string> all;
            size_t start = 0;
            while (start < text.size()) {
                const size_t end = text.find('\n', start);
                all.push_back(text.substr(start, end - start));
                start = end + 1;
            }
            std::string& line = all[f.line - 1];
            std::vector<std::string> tokens;
            for (size_t i = 0; i < line.size();) {
                while (i < line.size() && line[i] == ' ') i++;
                const size_t j = line.find(' ', i);
                if (i < line.size()) tokens.push_back(line.substr(i, j == std::string::npos ? j : j - i));
                i = j == std::string::npos ? line.size() : j;
            }
            ASSERT_LT((size_t)f.token, tokens.size());
            tokens[f.token] = token;
            line.clear();
            for (const auto& t : tokens) line += " " + t;
            std::string edited;
            for (const auto& l : all) edited += l + "\n";
            Profile_Record p = {};
            Field_Clear();
            EXPECT_EQ(Read(edited, &p), 1);
            const std::string zero = std::string(token)[0] == '-' ? " = -0 mm ist eine negative Null, kein Maß"
                                                                 : std::string(" = ") +
                                                                       (token[1] == 'e' ? "9.99989e-321" : "0.0009") +
                                                                       " mm ist weder 0 noch mindestens 0.001 mm";
            EXPECT_EQ(std::string(Field_Refusal()),
                      "Zeile " + std::to_string(f.line) + ", Block Profil: " + f.name + zero);
            Profile_Clear(&p);
        }
    }
}

// A block of a newer program is refused.
TEST_F(ProfileRecord, RefusesANewerVersion)
{
    Profile_Record p = {};
    EXPECT_EQ(Read(" 11\n 0 1 100 10 0 0 0 0 1 0 0 0\n", &p), 1);
    EXPECT_EQ(p.h, 0);
}

// A catalogue profile stored while the profile manager was there keeps its
// catalogue name and dimensions where the manager is missing.
TEST_F(ProfileRecord, CatalogueLinkSurvivesAMissingManager)
{
    Profile_Record p = I_Profile();
    p.kind = PROFILE_ROLLED;
    memcpy(p.name, "IPE 300", 7);
    p.manager_available = 1;
    const std::string text = Written(p);
    ASSERT_NE(text.find(" 0.000000 1\n"), std::string::npos);
    Profile_Record back = {};
    ASSERT_EQ(Read(text, &back), 0);
    EXPECT_EQ(back.kind, PROFILE_ROLLED);
    EXPECT_EQ(std::string(back.name, 7), "IPE 300");
    EXPECT_EQ(back.h, 300);
    EXPECT_EQ(back.manager_available, 0);
}

// Reading an old position where the manager is there: the hint once per run,
// never in batch mode.
TEST_F(ProfileRecord, ManagerPresentHintOncePerRun)
{
    Use_Database();
    Set_Batch_Flag(0);
    const std::string text = " 3\n 1 5 270 8 280 13 280 13 1 24 0 0\n HE280A\n" + Material_Text() + " 0\n";
    Profile_Record p = {};
    testing::internal::CaptureStderr();
    ASSERT_EQ(Read(text, &p), 0);
    ASSERT_EQ(Read(text, &p), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, u8"!! Der neue Profilmanager ist verfügbar !!\n"
                    u8"Bitte kontrollieren Sie die gewählten Profile.\n");
    EXPECT_EQ(p.manager_available, 1);
    EXPECT_EQ(p.kind, PROFILE_ROLLED);
}

// Versions 0 and 1 took a catalogue profile's values from the catalogue.
TEST_F(ProfileRecord, OldCatalogueProfilesAreLoadedAgain)
{
    Write_Table(Row_Bytes("HE280A", {{0, 27}, {1, 28}, {2, 0.8f}, {3, 1.3f}, {4, 97.26f}, {25, 2.4f}},
                          "   D"));
    Profile_Record p = {};
    ASSERT_EQ(Read(" 1\n 1 0 0 0 0 0 0 0 0 0 0 0\n HE280A\n" + Material_Text(), &p), 0);
    EXPECT_EQ(p.kind, PROFILE_ROLLED);
    EXPECT_EQ(p.type, PROFILE_H);
    EXPECT_NEAR(p.h, 270, 1e-4);
    EXPECT_NEAR(p.A, 9726, 1);
}

// A catalogue profile of those versions that the catalogue does not give back
// (version 0 stored no name at all) keeps the dimensions and the material of
// the file, renumbered like the other kinds, and the failed lookup is said.
TEST_F(ProfileRecord, OldCatalogueProfileTheCatalogueLacksKeepsItsValues)
{
    Material_Record m;
    Material_Init(&m);
    m.grade = 2;
    FILE* f = tmpfile();
    Material_Write(f, &m);
    const std::string material = kxtest::Contents(f);
    fclose(f);
    const std::string head = " 1 3 300 7.1 150 10.7 150 10.7 1 15 0 0\n";
    struct Case {
        std::string text, name, said;
    };
    const Case cases[] = {
        // the fixture's DATA holds no catalogue: the line names the missing files
        {" 0\n" + head + material, "", u8"Profil: Katalogprofil \"\" nicht gesucht: ProfilData.bin und PROFIL fehlen "
                                       u8"im Verzeichnis DATA, die Abmessungen der Positionsdatei bleiben\n"},
        {" 1\n" + head + " IPE~300\n" + material, "IPE 300",
         u8"Profil: Katalogprofil \"IPE 300\" nicht gesucht: ProfilData.bin und PROFIL fehlen im Verzeichnis DATA, "
         u8"die Abmessungen der Positionsdatei bleiben\n"},
    };
    for (const Case& c : cases) {
        Profile_Record p = {};
        testing::internal::CaptureStderr();
        ASSERT_EQ(Read(c.text, &p), 0) << c.name;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
        EXPECT_EQ(p.kind, PROFILE_ROLLED) << c.name;
        EXPECT_EQ(p.type, PROFILE_I) << c.name;
        EXPECT_EQ(p.h, 300) << c.name;
        EXPECT_EQ(p.t_fu, 10.7) << c.name;
        EXPECT_EQ(p.r, 15) << c.name;
        EXPECT_EQ(p.material.grade, 2) << c.name;
        char name[PROFILE_NAME_SIZE];
        memcpy(name, p.name, sizeof name);
        Trim_Blanks_In_Place(name);
        EXPECT_EQ(std::string(name), c.name);
    }
}

// ---------------------------------------------------------------------------
// Comparison and queries
// ---------------------------------------------------------------------------

TEST_F(ProfileRecord, EqualWithinOneHundredthOfAMillimetre)
{
    Profile_Record a = I_Profile(), b = I_Profile();
    EXPECT_EQ(Profile_Equal(&a, &b), 1);
    b.h = a.h + 0.01;
    EXPECT_EQ(Profile_Equal(&a, &b), 1);
    b.h = a.h + 0.011;
    EXPECT_EQ(Profile_Equal(&a, &b), 0);
    b = I_Profile();
    b.A = 1;   // derived values do not count
    EXPECT_EQ(Profile_Equal(&a, &b), 1);
    b.material.grade = 2;
    EXPECT_EQ(Profile_Equal(&a, &b), 0);
    b = I_Profile();
    b.rolled = 0;
    EXPECT_EQ(Profile_Equal(&a, &b), 0);
    b = I_Profile();
    b.kind = PROFILE_ROLLED;
    EXPECT_EQ(Profile_Equal(&a, &b), 0);
    EXPECT_EQ(Profile_Equal(&a, nullptr), 0);
    // A welded hollow section's corners take its radii (EN 10219-2 Annex B
    // rounds them whatever the seam): another radius is another section, whose
    // FE net and values are made again.
    Profile_Record rhs = I_Profile();
    rhs.type = PROFILE_RECT_HOLLOW;
    rhs.rolled = 0;
    rhs.r2 = 6;
    Profile_Record other = rhs;
    EXPECT_EQ(Profile_Equal(&rhs, &other), 1);
    other.r2 = 8;
    EXPECT_EQ(Profile_Equal(&rhs, &other), 0);
    // A welded I leaves its radius unused: it makes no other section.
    Profile_Record welded = I_Profile();
    welded.rolled = 0;
    Profile_Record kept = welded;
    kept.r = 20;
    EXPECT_EQ(Profile_Equal(&welded, &kept), 1);
    Profile_Record i1 = Imported(4, Object(0)), i2 = Imported(4, Object(0));
    EXPECT_EQ(Profile_Equal(&i1, &i2), 1);
    i2.nodes[1].r = 0.5;
    EXPECT_EQ(Profile_Equal(&i1, &i2), 0);
    Profile_Clear(&i1);
    Profile_Clear(&i2);
}

TEST_F(ProfileRecord, GoverningThickness)
{
    struct Case {
        int type;
        double h, t_w, t_fo, t_fu, max, min;
    };
    for (const Case& c : {Case{1, 100, 10, 0, 0, 10, 10}, Case{1, 8, 10, 0, 0, 8, 8},
                          Case{2, 30, 0, 0, 0, 30, 30}, Case{9, 100, 5, 0, 0, 5, 5},
                          Case{4, 300, 8, 12, 15, 15, 8}, Case{16, 300, 8, 12, 15, 15, 8},
                          Case{3, 100, 8, 12, 0, 12, 8}, Case{17, 100, 8, 12, 0, 12, 8},
                          Case{0, 100, 8, 12, 0, 0, 0}, Case{18, 100, 8, 12, 0, 0, 0}}) {
        Profile_Record p = {};
        p.type = c.type;
        p.h = c.h;
        p.t_w = c.t_w;
        p.t_fo = c.t_fo;
        p.t_fu = c.t_fu;
        EXPECT_EQ(Profile_Max_Thickness(&p), c.max) << c.type;
        EXPECT_EQ(Profile_Min_Thickness(&p), c.min) << c.type;
        p.kind = PROFILE_IMPORTED;
        EXPECT_EQ(Profile_Max_Thickness(&p), 0.0);
    }
    EXPECT_EQ(Profile_Max_Thickness(nullptr), 0.0);
}

TEST_F(ProfileRecord, TypeFamilies)
{
    for (int t : {4, 5, 7, 10, 13}) EXPECT_TRUE(Profile_Type_in_Family(4, t)) << t;
    for (int t : {6, 12}) EXPECT_TRUE(Profile_Type_in_Family(12, t)) << t;
    for (int t : {8, 9}) EXPECT_TRUE(Profile_Type_in_Family(9, t)) << t;
    for (int t : {11, 15}) EXPECT_TRUE(Profile_Type_in_Family(11, t)) << t;
    for (int t : {1, 2, 3, 14, 16, 17}) EXPECT_TRUE(Profile_Type_in_Family(t, t)) << t;
    EXPECT_FALSE(Profile_Type_in_Family(5, 5));
    EXPECT_FALSE(Profile_Type_in_Family(8, 8));
    EXPECT_FALSE(Profile_Type_in_Family(4, 6));
    EXPECT_STREQ(Profile_Type_Name(15), "½I-Profil   ");
    EXPECT_EQ(strlen(Profile_Type_Name(15)), 12u);
    EXPECT_STREQ(Profile_Type_Name(18), "");
}

// The family of the catalogue name sets the type or must contain it.
TEST_F(ProfileRecord, TypeFromFamily)
{
    struct Case {
        const char* name;
        int given, type, accepted;
    };
    for (const Case& c : {Case{"HE200A", 0, 5, 1}, Case{"IPE300", 0, 4, 1}, Case{"DIL20", 0, 7, 1},
                          Case{"S200", 0, 10, 1}, Case{"W14X30", 0, 13, 1}, Case{"UPN200", 0, 12, 1},
                          Case{"C100", 0, 6, 1}, Case{"T100", 0, 11, 1}, Case{"1/2IPE300", 0, 15, 1},
                          Case{"L100X10", 0, 3, 1}, Case{"RR100X50X5", 0, 8, 1},
                          Case{"R88.9X5.0", 0, 9, 1}, Case{"Z100", 0, 14, 1},
                          Case{"FL100X10", 0, 0, 0}, Case{"HE200A", 7, 7, 1},
                          Case{"HE200A", 12, 12, 0}, Case{"UPN200", 6, 6, 1},
                          Case{"T100", 15, 15, 1}, Case{"L100X10", 4, 4, 0}}) {
        Profile_Name_Ref ref = {};
        snprintf(ref.name, sizeof ref.name, "%s", c.name);
        Pad_to_Width(ref.name, PROFILE_NAME_SIZE);
        int type = c.given;
        EXPECT_EQ(Profile_Type_from_Family(&ref, &type), c.accepted) << c.name;
        EXPECT_EQ(type, c.type) << c.name;
    }
    int type = 0;
    EXPECT_EQ(Profile_Type_from_Family(nullptr, &type), 0);
}

// Grade codes of the section engines: the grade list under 0x10000, user values
// and stainless steels under the user steel row 0x18000 + its number, the
// family-1 list as it is, its user row under 0x8000.
TEST_F(ProfileRecord, GradeCodes)
{
    struct Case {
        int family, grade, user, code;
    };
    for (const Case& c : {Case{0, 0, 0, 0x10005}, Case{0, 2, 0, 0x10007}, Case{0, 3, 0, 0x10020},
                          Case{0, 26, 0, 0x18065}, Case{0, 30, 0, 0x18065}, Case{0, 0, 1, 0x18065},
                          Case{0, 31, 0, -1}, Case{1, 0, 0, 5}, Case{1, 6, 0, 12}, Case{1, 3, 0, -1},
                          Case{1, 0, 1, 0x8064}, Case{2, 10, 0, -1}, Case{2, 10, 1, -1}}) {
        Material_Record m;
        Material_Set_Defaults(&m);
        m.family = c.family;
        m.grade = c.grade;
        m.user_defined = c.user;
        EXPECT_EQ(Material_Grade_Code(&m), c.code) << c.family << " " << c.grade << " " << c.user;
    }
    Profile_Set_User_Grade_Number(MATERIAL_STEEL, 0x1006A);
    Material_Record m;
    Material_Set_Defaults(&m);
    m.user_defined = 1;
    EXPECT_EQ(Material_Grade_Code(&m), 0x1806A);
    EXPECT_EQ(Profile_User_Grade_Number(MATERIAL_STEEL), 0x1006A);
    EXPECT_EQ(Material_Grade_Code(nullptr), -1);
}

// ---------------------------------------------------------------------------
// Constructors
// ---------------------------------------------------------------------------

TEST_F(ProfileRecord, DefaultProfileFromTheCatalogue)
{
    Write_Table(Row_Bytes("HE280A", {{0, 27}, {1, 28}, {2, 0.8f}, {3, 1.3f}, {4, 97.26f}, {25, 2.4f}},
                          "   D"));
    Profile_Record p = {};
    EXPECT_EQ(Profile_Set_Default(&p), 0);
    EXPECT_EQ(p.kind, PROFILE_ROLLED);
    EXPECT_EQ(p.type, PROFILE_H);
    EXPECT_STREQ(p.name, "HE280A");
    EXPECT_NEAR(p.A / 100, 97.26, 0.01);
    EXPECT_NEAR(p.I_y / 1e4, 13670, 14);
    EXPECT_NEAR(p.I_z / 1e4, 4763, 5);
    EXPECT_GT(p.material.f_y, 0);
}

// A catalogue profile's record against the row of its name: the plates its
// type has (a tube only h and t_w, the I family both flanges) and the rolled
// flag must agree within 0.01 mm, the radii its plate model rounds off (r;
// r2 but for the I family) are the row's. Rows of EN 10365 and EN 10210-2
// (cm): HE 200 A 19 x 20 x 0.65 x 1.0, r 1.8; tube 88.9 x 5; UPN 200
// 20 x 7.5 x 0.85 x 1.15, r 1.15, r2 0.6.
TEST_F(ProfileRecord, CatalogueRecordAgreesWithTheRowOfItsName)
{
    Write_Table(Row_Bytes("HE200A", {{0, 19}, {1, 20}, {2, 0.65f}, {3, 1}, {25, 1.8f}}, "   D") +
                Row_Bytes("R88.9X5.0", {{0, 8.89f}, {1, 8.89f}, {2, 0.5f}, {3, 0.5f}}, "   K") +
                Row_Bytes("U200", {{0, 20}, {1, 7.5f}, {2, 0.85f}, {3, 1.15f}, {25, 1.15f}, {26, 0.6f}}, "   U"));
    struct Case {
        const char* what;
        const char* name;
        int kind, type;
        double h, t_w, b_fo, t_fo, b_fu, t_fu;
        int rolled;
        double r, r2;
        int expected;
        const char* field;   // the differing plate, or null
        double catalogue_value;
        int radii;
        double r_after, r2_after;
    };
    const Case cases[] = {
        {"HE 200 A", "HE200A", 1, 5, 190, 6.5, 200, 10, 200, 10, 1, 18, 0, CATALOGUE_AGREES, nullptr, 0, 0, 18, 0},
        {"HEA200 is HE200A", "HEA200", 1, 5, 190, 6.5, 200, 10, 200, 10, 1, 18, 0, CATALOGUE_AGREES, nullptr, 0, 0,
         18, 0},
        {"0.009 mm off", "HE200A", 1, 4, 190.009, 6.5, 200, 10, 200, 10, 1, 18, 0, CATALOGUE_AGREES, nullptr, 0, 0,
         18, 0},
        {"0.011 mm off", "HE200A", 1, 4, 190.011, 6.5, 200, 10, 200, 10, 1, 18, 0, CATALOGUE_PLATE_DIFFERS, "h",
         190, 0, 18, 0},
        {"bottom flange", "HE200A", 1, 5, 190, 6.5, 200, 10, 190, 10, 1, 18, 0, CATALOGUE_PLATE_DIFFERS, "b_fu",
         200, 0, 18, 0},
        {"welded", "HE200A", 1, 5, 190, 6.5, 200, 10, 200, 10, 0, 18, 0, CATALOGUE_PLATE_DIFFERS, "gewalzt", 1, 0,
         18, 0},
        {"I family without r2", "HE200A", 1, 5, 190, 6.5, 200, 10, 200, 10, 1, 18, 5, CATALOGUE_AGREES, nullptr, 0,
         0, 18, 5},
        {"root radius", "HE200A", 1, 5, 190, 6.5, 200, 10, 200, 10, 1, 12, 0, CATALOGUE_RADII_TAKEN, nullptr, 0,
         CATALOGUE_RADIUS_R, 18, 0},
        {"rectangular hollow section", "HE200A", 1, 8, 190, 6.5, 200, 10, 200, 10, 1, 18, 0,
         CATALOGUE_TYPE_DIFFERS, nullptr, 0, 0, 18, 0},
        {"tube: diameter and wall", "R88.9X5.0", 1, 9, 88.9, 5, 0, 0, 0, 0, 1, 0, 0, CATALOGUE_AGREES, nullptr, 0,
         0, 0, 0},
        {"tube wall", "R88.9X5.0", 1, 9, 88.9, 4, 0, 0, 0, 0, 1, 0, 0, CATALOGUE_PLATE_DIFFERS, "t_w", 5, 0, 0, 0},
        {"channel toe radius", "U200", 1, 12, 200, 8.5, 75, 11.5, 0, 0, 1, 11.5, 0, CATALOGUE_RADII_TAKEN, nullptr,
         0, CATALOGUE_RADIUS_R2, 11.5, 6},
        {"name the catalogue lacks", "HE999A", 1, 5, 190, 6.5, 200, 10, 200, 10, 1, 18, 0,
         CATALOGUE_NAME_UNKNOWN, nullptr, 0, 0, 18, 0},
        {"parametric", "HE200B", 0, 5, 190, 6.5, 200, 10, 200, 10, 1, 18, 0, CATALOGUE_AGREES, nullptr, 0, 0, 18,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profile_Record p = {};
        p.kind = c.kind;
        p.type = c.type;
        p.h = c.h;
        p.t_w = c.t_w;
        p.b_fo = c.b_fo;
        p.t_fo = c.t_fo;
        p.b_fu = c.b_fu;
        p.t_fu = c.t_fu;
        p.rolled = c.rolled;
        p.r = c.r;
        p.r2 = c.r2;
        snprintf(p.name, sizeof p.name, "%-39s", c.name);
        Catalogue_Difference d;
        EXPECT_EQ(Profile_Agree_with_Catalogue(&p, &d), c.expected);
        EXPECT_STREQ(d.field, c.field);
        if (c.field) {
            EXPECT_NEAR(d.catalogue_value, c.catalogue_value, 1e-5);
        }
        EXPECT_EQ(d.radii, c.radii);
        EXPECT_NEAR(p.r, c.r_after, 1e-5);
        EXPECT_NEAR(p.r2, c.r2_after, 1e-5);
        if (c.expected == CATALOGUE_TYPE_DIFFERS) {
            EXPECT_EQ(d.catalogue_type, PROFILE_H);
        }
        // Plates that agree are the row's to the bit, as a choice by the
        // name makes them (the 0.009 mm off and the file's six decimals of
        // the row's floats alike): a section read from a file and the one
        // the window loads by its name draw the same outline.
        if (c.kind == PROFILE_ROLLED && (c.expected == CATALOGUE_AGREES || c.expected == CATALOGUE_RADII_TAKEN)) {
            Profile_Record chosen = {};
            chosen.type = c.type;
            ASSERT_EQ(Profile_Set_from_Manager(&chosen, c.name), 0);
            std::vector<double Profile_Record::*> fixed = {&Profile_Record::h, &Profile_Record::t_w};
            if (c.type != PROFILE_TUBE)   // a tube's row fixes its diameter and wall alone
                fixed.insert(fixed.end(), {&Profile_Record::b_fo, &Profile_Record::t_fo, &Profile_Record::r});
            for (double Profile_Record::*v : fixed) EXPECT_EQ(p.*v, chosen.*v);
            Profile_Clear(&chosen);
        }
    }
}

// The catalogue lookups of the record take an HE name with the series letter
// first as the catalogue holds it: the choice from the manager, and the
// catalogue profile of an old file, which is loaded again.
TEST_F(ProfileRecord, HeNamesWithTheSeriesLetterFirstAreFound)
{
    Write_Table(Row_Bytes("HE280A", {{0, 27}, {1, 28}, {2, 0.8f}, {3, 1.3f}, {4, 97.26f}, {25, 2.4f}}, "   D"));
    Profile_Record p = {};
    EXPECT_EQ(Profile_Set_from_Manager(&p, "HEA280"), 0);
    EXPECT_NEAR(p.h, 270, 1e-4);
    testing::internal::CaptureStderr();
    ASSERT_EQ(Read(" 1\n 1 0 0 0 0 0 0 0 0 0 0 0\n HEA280\n" + Material_Text(), &p), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_NEAR(p.h, 270, 1e-4);
    Trim_Blanks_In_Place(p.name);
    EXPECT_STREQ(p.name, "HE280A");
    Profile_Clear(&p);
}

TEST_F(ProfileRecord, ProfileFromTheManagerKeepsTheMaterial)
{
    Write_Table(Row_Bytes("UPN200", {{0, 20}, {1, 7.5f}, {2, 0.85f}, {3, 1.15f}, {25, 0.6f}, {26, 1.15f}},
                          "   U") +
                Row_Bytes("ZZ1", {{0, 20}}, "   F"));
    Profile_Record p = I_Profile();
    p.material.grade = 2;
    Material_Values_for_Thickness(&p.material, 10, nullptr, 0, "");
    EXPECT_EQ(Profile_Set_from_Manager(&p, "UPN200"), 0);
    EXPECT_EQ(p.type, PROFILE_U);
    EXPECT_EQ(p.material.grade, 2);
    // A C-profile from the old table carries its radii the other way round.
    Write_Table(Row_Bytes("C200", {{0, 20}, {1, 7.5f}, {2, 0.85f}, {3, 1.15f}, {25, 0.6f}, {26, 1.15f}},
                          "   U"));
    Profile_Values_Clear_Cache();
    Profile_Record channel = {};
    Profile_Clear(&channel);
    EXPECT_EQ(Profile_Set_from_Manager(&channel, "C200"), 0);
    EXPECT_EQ(channel.type, PROFILE_C);
    EXPECT_NEAR(channel.r, 11.5, 1e-4);
    EXPECT_NEAR(channel.r2, 6, 1e-4);
    EXPECT_EQ(Profile_Set_from_Manager(nullptr, "C200"), 1);
}

TEST_F(ProfileRecord, ExamplesPlatesAndNetAreas)
{
    Profile_Record p = {};
    EXPECT_EQ(Profile_Example_Flat_100x10(&p), 0);
    EXPECT_EQ(p.kind, PROFILE_PARAMETRIC);
    EXPECT_EQ(p.A, 1000);
    Plate_Record plate;
    Plate_Init(&plate);
    plate.b = 120;
    plate.t = 12;
    plate.material.grade = 2;
    EXPECT_EQ(Profile_from_Plate(&plate, &p), 0);
    EXPECT_EQ(p.type, PROFILE_FLAT);
    EXPECT_EQ(p.h, 120);
    EXPECT_EQ(p.t_w, 12);
    EXPECT_EQ(p.material.grade, 2);
    // Unequal angle 150 x 100 x 10 (sharp corners): the net area of the short
    // leg counts as an angle 100 x 100, of the long one as the angle itself.
    Profile_Record angle = I_Profile();
    angle.type = PROFILE_ANGLE;
    angle.h = 150;
    angle.b_fo = 100;
    angle.t_w = angle.t_fo = 10;
    angle.r = 0;
    ASSERT_EQ(Profile_Check_Geometry(&angle, nullptr, 0, ""), 0);
    EXPECT_NEAR(Angle_Net_Area(&angle, 1, 1, 22, 10), 1900 - 220, 1e-9);
    EXPECT_NEAR(Angle_Net_Area(&angle, 0, 2, 22, 10), 2400 - 440, 1e-9);
    EXPECT_NEAR(Angle_Net_Area(&p, 0, 1, 10, 12), 1440 - 120, 1e-9);
    EXPECT_EQ(Angle_Net_Area(nullptr, 0, 1, 10, 12), 0.0);
}

}  // namespace
