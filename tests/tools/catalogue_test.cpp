// The profile catalogue the build generates from the tables of standard
// dimensions: section values of the engines against published tables (EN
// 10365, EN 10056-1, EN 10055, EN 10210-2), every name found by the searches
// of both files, and the generator's refusals.
#include "dwqb/dwqb_model.h"
#include "profile/linemodel.h"
#include "profile/profdata.h"
#include "profile/profgeom.h"
#include "profile/profil.h"
#include "profile/proflib.h"
#include "profile/profmanager.h"
#include "profile/proftable.h"
#include "profile/secform.h"
#include "lib/texttools.h"
#include "platform/qeltwin.h"
#include "support/kx_test_support.h"

#include <gtest/gtest.h>
#include <algorithm>

#include <cmath>
#include <cstdlib>
#include <set>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const std::string CATALOGUE = KX_CATALOGUE_DIR;

// DATA at the generated catalogue; the profile manager installed or not.
class Catalogue : public kxtest::TempDirTest {
protected:
    void SetUp() override
    {
        kxtest::TempDirTest::SetUp();
        setenv("DATA", CATALOGUE.c_str(), 1);
        setenv("EXEC", dir.c_str(), 1);
        Reset();
    }
    void TearDown() override
    {
        Reset();
        unsetenv("DATA");
        unsetenv("EXEC");
        kxtest::TempDirTest::TearDown();
    }
    static void Reset()
    {
        ProfilData_Clear_Cache();
        Profile_Values_Clear_Cache();
        Profile_Manager_Reset();
        Profile_Library_Reset();
    }
    void Use_Database(bool on)
    {
        Reset();
        std::string manager = dir + "/Hadrun";
        if (on) {
            ASSERT_TRUE(kxtest::Write_File(manager, "#!/bin/sh\n"));
            chmod(manager.c_str(), 0700);
        } else {
            remove(manager.c_str());
        }
        Profile_Name_Ref ref;
        ASSERT_EQ(Init_Profile_Library(&ref), on ? 1 : 0);
    }
    Profile_Record Load(const char* name)
    {
        Profile_Name_Ref ref;
        Init_Profile_Library(&ref);
        Find_Library_Profile(&ref, name);
        EXPECT_NE(ref.row, nullptr) << name;
        Profile_Record p = {};
        Load_Library_Profile(&ref, &p);
        return p;
    }
};

void Expect_Within(double value, double published, double share, const std::string& what)
{
    EXPECT_LE(fabs(value - published), share * fabs(published))
        << what << ": " << value << " against " << published;
}

// Published areas (cm²) of every family in the catalogue, by catalogue name.
struct Published_Area { const char* name; double A; };
const Published_Area AREAS[] = {
    {"IPE80", 7.64}, {"IPE200", 28.5}, {"IPE300", 53.8}, {"IPE600", 156},
    {"IPEA200", 23.5}, {"IPEA300", 46.5}, {"IPEA600", 137},
    {"IPEO300", 62.8}, {"IPEO600", 197},
    {"HE100A", 21.2}, {"HE200A", 53.8}, {"HE280A", 97.3}, {"HE1000A", 346.8},
    {"HE100B", 26.0}, {"HE200B", 78.1}, {"HE300B", 149.1}, {"HE1000B", 400.0},
    {"HE100M", 53.2}, {"HE300M", 303.1}, {"HE1000M", 444.2},
    {"HE100AA", 15.6}, {"HE300AA", 88.9}, {"HE1000AA", 282.2},
    {"U80", 11.0}, {"U200", 32.2}, {"U300", 58.8}, {"U320", 75.8}, {"U400", 91.5},
    {"UPE80", 10.1}, {"UPE200", 29.0}, {"UPE400", 91.9},
    {"L50X5", 4.80}, {"L100X10", 19.2}, {"L200X20", 76.3},
    {"L100X50X8", 11.4}, {"L150X90X10", 23.2}, {"L200X100X15", 43.0},
    {"T50", 5.66}, {"T100", 20.9}, {"T140", 39.9},
    {"R88.9X5.0", 13.2}, {"R168.3X8.0", 40.3}, {"R219.1X10.0", 65.7}, {"R508.0X16.0", 247},
    {"MSH100X100X5.0", 18.7}, {"MSH200X200X10.0", 74.9}, {"MSH400X400X16.0", 243},
    {"MSH100X50X5.0", 13.7}, {"MSH200X100X8.0", 44.8}, {"MSH400X200X16.0", 179}};

// The areas of every family, from the profile table and from the database.
TEST_F(Catalogue, AreasOfEveryFamilyMatchThePublishedTables)
{
    for (bool database : {false, true}) {
        Use_Database(database);
        for (const Published_Area& p : AREAS) {
            float values[PROFIL_VALUE_COUNT];
            char family[PROFIL_FAMILY_SIZE];
            EXPECT_GT(Get_Profile_Values(p.name, values, family), 0) << p.name;
            Expect_Within(values[4], p.A, 0.005, std::string(p.name) + (database ? " (database)" : " (table)"));
        }
    }
}

// The four profiles of the defaults and the examples, fillets included: area,
// second moments and plastic moduli through the lookup into the profile record.
TEST_F(Catalogue, KeyProfilesThroughTheLibraryLookup)
{
    struct Key { const char* name; double A, I_y, I_z, W_pl_y, W_pl_z; };
    const Key keys[] = {{"IPE300", 53.81, 8356, 603.8, 628.4, 125.2},
                        {"HE200A", 53.83, 3692, 1336, 429.5, 203.8},
                        {"HE200B", 78.08, 5696, 2003, 642.5, 305.8},
                        {"HE280A", 97.26, 13670, 4763, 1112, 518.1}};
    for (bool database : {false, true}) {
        Use_Database(database);
        for (const Key& k : keys) {
            Profile_Record p = Load(k.name);
            std::string what = std::string(k.name) + (database ? " (database)" : " (table)");
            Expect_Within(p.A / 100, k.A, 0.005, what + " A");
            Expect_Within(p.I_y / 1e4, k.I_y, 0.005, what + " I_y");
            Expect_Within(p.I_z / 1e4, k.I_z, 0.005, what + " I_z");
            Expect_Within(p.W_pl_y / 1e3, k.W_pl_y, 0.005, what + " W_pl,y");
            Expect_Within(p.W_pl_z / 1e3, k.W_pl_z, 0.005, what + " W_pl,z");
            EXPECT_EQ(p.I_yz, 0.0) << what;
        }
    }
}

// Second moments and plastic moduli of the other families (published tables).
TEST_F(Catalogue, SectionValuesOfOtherFamilies)
{
    struct Value { const char* name; int position; double published; };
    const Value values[] = {
        {"IPE600", 9, 92080}, {"HE1000B", 9, 644700}, {"HE300M", 9, 59200}, {"U300", 9, 8030},
        {"UPE300", 9, 7823}, {"L100X10", 9, 177}, {"L100X10", 13, 280}, {"L100X10", 18, 72.9},
        {"R88.9X5.0", 9, 116.4}, {"R88.9X5.0", 16, 35.2}, {"MSH100X100X5.0", 9, 279},
        {"MSH200X100X8.0", 9, 2234}, {"MSH200X100X8.0", 10, 739}};
    Use_Database(false);
    for (const Value& v : values) {
        float row[PROFIL_VALUE_COUNT];
        char family[PROFIL_FAMILY_SIZE];
        ASSERT_GT(Get_Profile_Values(v.name, row, family), 0) << v.name;
        Expect_Within(row[v.position], v.published, 0.005, std::string(v.name) + " value " + std::to_string(v.position));
    }
}

// Catalogue profiles with sloped faces through the geometry check of the
// position's record: the record's dimensions hold one thickness a plate, so
// its section values must be the catalogue's, which integrate the sloped
// faces, not those of parallel plates (UPN 200 as parallel plates: A +1.6 %,
// I_z +13 %). Published: UPN 200, DIN 1026-1 table (flanges sloped 8 %):
// A 32.2 cm², I_y 1910 cm⁴, I_z 148 cm⁴, W_pl,y 228 cm³, W_pl,z 51.8 cm³,
// e_y 2.01 cm from the web's back to the centroid; each within half a unit
// of the table's last digit and the 0.5 % of this suite beside it.
TEST_F(Catalogue, SlopedFlangeChannelKeepsTheCatalogueValuesThroughTheGeometryCheck)
{
    for (bool database : {false, true}) {
        Use_Database(database);
        const std::string what = std::string("U200") + (database ? " (database)" : " (table)");
        Profile_Record p = {};
        Profile_Clear(&p);
        ASSERT_EQ(Profile_Set_from_Manager(&p, "U200"), 0) << what;
        auto near = [&](double value, double published, double unit, const char* label) {
            EXPECT_NEAR(value, published, unit / 2 + 0.005 * published) << what << " " << label;
        };
        near(p.A / 100, 32.2, 0.1, "A");
        near(p.I_y / 1e4, 1910, 10, "I_y");
        near(p.I_z / 1e4, 148, 1, "I_z");
        near(p.W_pl_y / 1e3, 228, 1, "W_pl,y");
        near(p.W_pl_z / 1e3, 51.8, 0.1, "W_pl,z");
        near(-p.y_s / 10, 2.01, 0.01, "e_y");
        Profile_Clear(&p);
    }
}

// DIN 1026-1 gives the nominal flange thickness of the channels sloped 5 %
// (UPN 320 to 400) in the middle of the flange's free width, (b - t_w)/2
// from the tip, and of those sloped 8 % at b/2 from the tip. Published areas
// (DIN 1026-1 table), each within half a unit of the last digit and 0.1 %:
// the thickness at half the lever (tip to web midline) instead puts the area
// 0.4 % low (UPN 320: 75.49 cm²).
TEST_F(Catalogue, ChannelFlangeThicknessLiesWhereTheStandardMeasuresIt)
{
    const Published_Area channels[] = {{"U200", 32.2}, {"U300", 58.8}, {"U320", 75.8},
                                       {"U350", 77.3}, {"U380", 80.4}, {"U400", 91.5}};
    Use_Database(true);
    for (const Published_Area& c : channels) {
        Profile_Record p = Load(c.name);
        EXPECT_NEAR(p.A / 100, c.A, 0.05 + 0.001 * c.A) << c.name;
    }
}

// Every catalogue profile with sloped faces (tees too, tapered 2 % after EN
// 10055) carries the catalogue's values after the geometry check, and one
// with parallel faces (UPE 200) the record's own closed forms, within 0.1 %
// of the catalogue's (the fillets as point areas) but not the stored row.
TEST_F(Catalogue, OnlySlopedFacesTakeTheCatalogueValues)
{
    struct Case { const char* name; bool sloped; };
    Use_Database(false);
    for (const Case& c : {Case{"U200", true}, Case{"U400", true}, Case{"T100", true},
                          Case{"UPE200", false}}) {
        Profile_Record p = {};
        Profile_Clear(&p);
        ASSERT_EQ(Profile_Set_from_Manager(&p, c.name), 0) << c.name;
        float row[PROFIL_VALUE_COUNT];
        char family[PROFIL_FAMILY_SIZE];
        ASSERT_GT(Get_Profile_Values(c.name, row, family), 0) << c.name;
        const double A = 100.0 * row[4], I_y = 1e4 * row[9], I_z = 1e4 * row[10];
        if (c.sloped) {
            EXPECT_DOUBLE_EQ(p.A, A) << c.name;
            EXPECT_DOUBLE_EQ(p.I_y, I_y) << c.name;
            EXPECT_DOUBLE_EQ(p.I_z, I_z) << c.name;
        } else {
            EXPECT_NEAR(p.I_z, I_z, 1e-3 * I_z) << c.name;
            EXPECT_NE(p.I_z, I_z) << c.name;
        }
        Profile_Clear(&p);
    }
}

// Within half a unit of the last digit the table prints (digits after the point).
void Expect_To_Printed_Digit(double value, double published, int digits, const std::string& what)
{
    EXPECT_LE(fabs(value - published), 0.5 * pow(10.0, -digits) + 1e-9)
        << what << ": " << value << " against " << published;
}

// Torsion and warping constants of rolled I and H sections as ArcelorMittal's
// "Sections and Merchant Bars" sales programme prints them (dimensions of EN
// 10365; I_t with the root fillets, cm⁴; I_w in 10³ cm⁶).
struct Published_Torsion { const char* name; double I_t; int digits; double I_w; int w_digits; };
const Published_Torsion TORSION[] = {
    {"IPE80", 0.70, 2, 0.118, 3},   {"IPE100", 1.20, 2, 0.351, 3},  {"IPE200", 6.98, 2, 12.99, 2},
    {"IPE240", 12.88, 2, 37.39, 2}, {"IPE300", 20.12, 2, 125.9, 1}, {"IPE400", 51.08, 2, 490.0, 1},
    {"IPE600", 165.4, 1, 2846, 0},  {"HE100A", 5.24, 2, 2.581, 3},  {"HE200A", 20.98, 2, 108.0, 1},
    {"HE280A", 62.10, 2, 785.4, 1}, {"HE300A", 85.17, 2, 1200, 0},  {"HE100B", 9.25, 2, 3.375, 3},
    {"HE200B", 59.28, 2, 171.1, 1}, {"HE240B", 102.7, 1, 486.9, 1}, {"HE300B", 185.0, 1, 1688, 0},
    {"HE100M", 68.21, 2, 9.925, 3}, {"HE300M", 1408, 0, 4386, 0}};

// The catalogue holds I_T and I_w of the rolled I and H sections with their
// fillets, in both files; the thin-walled integration over the plates alone
// gave IPE 300 15.70 cm⁴ and HE 200 B 49.50 cm⁴.
TEST_F(Catalogue, TorsionConstantsOfRolledISectionsMatchThePublishedTables)
{
    for (bool database : {false, true}) {
        Use_Database(database);
        for (const Published_Torsion& p : TORSION) {
            float values[PROFIL_VALUE_COUNT];
            char family[PROFIL_FAMILY_SIZE];
            ASSERT_GT(Get_Profile_Values(p.name, values, family), 0) << p.name;
            const std::string what = std::string(p.name) + (database ? " (database)" : " (table)");
            Expect_To_Printed_Digit(values[23], p.I_t, p.digits, what + " I_T");
            Expect_To_Printed_Digit(values[24] / 1000, p.I_w, p.w_digits, what + " I_w");
        }
    }
}

// The checked profile record (the plastic check's road) keeps the catalogue's
// I_T and I_w; the same dimensions as a parametric section have no catalogue
// entry and keep the plate model's value, its factor 1.3 for the fillets.
TEST_F(Catalogue, CheckedRolledProfileKeepsTheCatalogueTorsionConstants)
{
    Use_Database(false);
    Profile_Record p = Load("IPE300");
    p.kind = PROFILE_ROLLED;
    p.type = PROFILE_I;
    Profile_Record parametric = p;
    parametric.kind = PROFILE_PARAMETRIC;
    // The material check behind the section values reads the annexes, which
    // this DATA directory does not hold: what it says of that is not the case.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int rolled_code = Profile_Check_Geometry(&p, nullptr, 0, "");
    const int parametric_code = Profile_Check_Geometry(&parametric, nullptr, 0, "");
    testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(rolled_code, 0);
    ASSERT_EQ(parametric_code, 0);
    Expect_To_Printed_Digit(p.I_T / 1e4, 20.12, 2, "IPE 300 I_T");
    Expect_To_Printed_Digit(p.I_w / 1e9, 125.9, 1, "IPE 300 I_w");
    // 1.3 (2/3 b t_f³ + 1/3 (h - t_f) t_w³) of the plates' mid-lines: 20.41 cm⁴.
    const double plates = (2 * 150 * pow(10.7, 3) + (300 - 10.7) * pow(7.1, 3)) / 3;
    EXPECT_NEAR(parametric.I_T, 1.3 * plates, 0.01 * plates);
}

// The line model of a catalogue profile takes W_pl,y, W_pl,z, I_T and I_w of
// the catalogue row, not the radii of gyration beside the moduli (IPE 300:
// W_pl,y 628.4 cm³, W_pl,z 125.2 cm³, i_y 12.46 cm, i_z 3.35 cm, sales programme).
TEST_F(Catalogue, LineModelTakesTheGivenValuesOfItsRow)
{
    for (bool database : {false, true}) {
        Use_Database(database);
        Line_Model_Invalidate();
        Line_Model_Reset();
        Section_Request request = {};
        request.words[REQUEST_SECTION_TYPE] = SECTION_CATALOGUE;
        request.words[REQUEST_NAME_OPTIONS] = 1;
        const Section_Check_Data data = {};
        ASSERT_EQ(Line_Model_Build(&request, "    IPE300", &data, 2, nullptr, nullptr), 0);
        const std::string what = database ? " (database)" : " (table)";
        const DWQB_Section_Values_Record& v = DWQB_Section_Values;
        EXPECT_TRUE(DWQB_Model.header.flags & DWQB_FLAG_GIVEN_WPL) << what;
        Expect_To_Printed_Digit(v.W_pl_y, 628.4, 1, "W_pl,y" + what);
        Expect_To_Printed_Digit(v.W_pl_z, 125.2, 1, "W_pl,z" + what);
        Expect_To_Printed_Digit(v.I_T, 20.12, 2, "I_T" + what);
        Expect_To_Printed_Digit(v.I_w / 1000, 125.9, 1, "I_w" + what);
        Line_Model_Invalidate();
    }
}

// Both files name the same profiles; each one is found through its own
// search: the database by its designation (halving search) and by its
// catalogue name (alternative names), the table by the quarter search.
TEST_F(Catalogue, EveryProfileIsFoundInBothFiles)
{
    std::string bytes = kxtest::Read_All(CATALOGUE + "/ProfilData.bin");
    std::string table = kxtest::Read_All(CATALOGUE + "/PROFIL");
    ASSERT_EQ(bytes.size() % PROFILDATA_RECORD_SIZE, 0u);
    ASSERT_EQ(table.size() % PROFIL_ROW_SIZE, 0u);
    size_t count = bytes.size() / PROFILDATA_RECORD_SIZE;
    ASSERT_EQ(table.size() / PROFIL_ROW_SIZE, count);
    ASSERT_GT(count, 400u);
    FILE* f = fopen((CATALOGUE + "/ProfilData.bin").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::vector<std::string> names, alternatives;
    ProfilData_Entry e = {};
    while (ProfilData_Read_Entry(f, &e)) {
        names.push_back(e.name ? e.name : "");
        alternatives.push_back(e.alt_name ? e.alt_name : "");
    }
    fclose(f);
    free(e.name);
    free(e.alt_name);
    ASSERT_EQ(names.size(), count);
    for (size_t i = 1; i < names.size(); ++i)
        EXPECT_LT(ProfilData_Compare_Names(names[i - 1].c_str(), names[i].c_str()), 0) << names[i];
    for (size_t i = 0; i < names.size(); ++i) {
        ProfilData_Entry* found = ProfilData_Search(names[i].c_str());
        ASSERT_NE(found, nullptr) << names[i];
        EXPECT_EQ(std::string(found->alt_name), alternatives[i]);
        ProfilData_Free_Entry(found);
        float values[PROFIL_VALUE_COUNT];
        char family[PROFIL_FAMILY_SIZE];
        EXPECT_GT(Get_Profile_Values(alternatives[i].c_str(), values, family), 0) << alternatives[i];
        EXPECT_GT(values[4], 0.0f) << alternatives[i];
    }
}

// Every section value the catalogue holds, of every record of ProfilData.bin
// and every row of PROFIL in every family, is the one the record's
// dimensions give (Catalogue_Section_Formed, the engines profilgen writes
// them with) within the digits the files keep: a float's last bit
// (Section_Value_Agrees). The largest deviation, in halves of the last bit,
// is printed: the tolerance holds on every shipped row.
TEST_F(Catalogue, EveryStoredSectionValueIsTheOneItsDimensionsGive)
{
    FILE* f = fopen((CATALOGUE + "/ProfilData.bin").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::vector<std::string> names;
    ProfilData_Entry e = {};
    double worst = 0;
    std::string worst_at;
    std::set<int> shapes;
    while (ProfilData_Read_Entry(f, &e)) {
        names.push_back(e.alt_name ? e.alt_name : "");
        shapes.insert(e.shape);
        double formed[PROFILDATA_VALUE_COUNT];
        char why[200];
        ASSERT_EQ(Catalogue_Section_Formed(&e, formed, why, (int)sizeof why), 1) << names.back() << ": " << why;
        for (int k = PV_A; k <= 25; ++k) {
            if (k == 12 || k == 13) continue;   // stored tenfold, rounded twice more
            const double half = Stored_Float_Half_Unit(e.values[k]);
            const double ratio = half > 0 ? fabs(e.values[k] - formed[k]) / half : 0;
            if (ratio > worst) worst = ratio, worst_at = names.back() + " " + std::to_string(k);
        }
    }
    fclose(f);
    free(e.name);
    free(e.alt_name);
    ASSERT_GT(names.size(), 400u);
    EXPECT_EQ(shapes, (std::set<int>{'D', 'K', 'L', 'R', 'T', 'U'}));
    for (const std::string& name : names) {
        char why[300] = "";
        EXPECT_EQ(Profil_Catalogue_Section_State(name.c_str(), why, (int)sizeof why), PROFILDATA_PRESENT)
            << name << ": " << why;
    }
    // formed as profilgen formed them: within half the last bit (1.0) apart
    // from values 0 by symmetry, which the noise floor takes
    printf("largest deviation of a stored value: %g halves of its last bit (%s)\n", worst, worst_at.c_str());
    EXPECT_LE(worst, 1.0) << worst_at;
}

// A catalogue copied into the test's DATA with one float of a row or record
// replaced (at PROFIL's value k of the name's row, or the database's position
// k of the name's record).
struct Mutation {
    const char* what;
    bool table;       // PROFIL (else ProfilData.bin)
    const char* name;
    int k;
    float (*change)(float);
    const char* said;     // the refusal names the value and its stored figure
    const char* formed;   // ... and the figure the dimensions give (published)
};

float Twice(float v) { return 2 * v; }
float Half(float v) { return v / 2; }
float Minus_One(float) { return -1; }

bool Mutate(const std::string& data, const Mutation& m)
{
    const std::string path = data + (m.table ? "/PROFIL" : "/ProfilData.bin");
    std::string bytes = kxtest::Read_All(path);
    long at = -1;
    if (m.table) {
        for (size_t row = 0; row * PROFIL_ROW_SIZE < bytes.size(); ++row) {
            const std::string field = bytes.substr(row * PROFIL_ROW_SIZE, PROFIL_NAME_FIELD);
            if (field.substr(0, field.find(' ')) == m.name) at = (long)(row * PROFIL_ROW_SIZE + PROFIL_NAME_FIELD + 4 * m.k);
        }
    } else {
        FILE* f = fopen(path.c_str(), "rb");
        ProfilData_Entry e = {};
        for (long record = 0; f && ProfilData_Read_Entry(f, &e); ++record)
            if (e.alt_name && std::string(e.alt_name) == m.name)
                at = record * PROFILDATA_RECORD_SIZE + PROFILDATA_HEADER_SIZE + PROFILDATA_NAME_AREA + 4 * m.k;
        if (f) fclose(f);
        free(e.name);
        free(e.alt_name);
    }
    if (at < 0) return false;
    float v;
    memcpy(&v, &bytes[(size_t)at], 4);
    v = m.change(v);
    memcpy(&bytes[(size_t)at], &v, 4);
    return kxtest::Write_File(path, bytes);
}

// One changed section value of a row or record is refused, naming the
// section, the file, the value, its stored figure and the one the record's
// dimensions give; no reader gets the values (Get_Profile_Values). Before,
// each of these read without a word (HE 280 A with I_T twice: U 1.079 to
// 1.067). The figures formed are the published ones of EN 10365: HE 280 A
// I_t = 62.1 cm4, I_y = 13670 cm4, z_s = h/2 = 13.5 cm; IPE 300 z_s = 15 cm.
TEST_F(Catalogue, ChangedSectionValueOfARowOrRecordIsRefusedNamingIt)
{
    const Mutation cases[] = {
        {"row HE280A I_T twice", true, "HE280A", 23, Twice, "PROFIL führt für das Katalogprofil HE280A als Wert 24 I_T = 124.",
         "folgen 62.09"},   // 62.0968: the published 62.10 to its digits
        {"row HE280A z_s half", true, "HE280A", 6, Half, "als Wert 7 Schwerpunktabstand z = 6.75 cm", "folgen 13.5 cm"},
        {"row HE280A tan alpha -1", true, "HE280A", 8, Minus_One, "als Wert 9 tan alpha = -1 gespeichert", "folgen "},
        {"record HE280A I_1 half", false, "HE280A", 14, Half, "der Datensatz des Katalogprofils HE280A hat an Stelle 14 I_1 = 683",
         "folgen 1367"},
        {"row IPE300 centroid distance twice", true, "IPE300", 6, Twice, "Schwerpunktabstand z = 30 cm", "folgen 15 cm"},
        {"row IPE300 place 34 (none)", true, "IPE300", 33, [](float) { return 7.0f; }, "als Wert 34 Wert = 7 gespeichert",
         "folgen 0"},
    };
    const std::string data = dir + "/DATA";
    for (const Mutation& m : cases) {
        SCOPED_TRACE(m.what);
        ASSERT_EQ(system(("rm -rf '" + data + "' && mkdir '" + data + "' && cp '" + CATALOGUE + "/PROFIL' '" + CATALOGUE +
                          "/ProfilData.bin' '" + data + "/'").c_str()),
                  0);
        ASSERT_TRUE(Mutate(data, m));
        setenv("DATA", data.c_str(), 1);
        Reset();
        char why[300] = "";
        EXPECT_EQ(Profil_Catalogue_Section_State(m.name, why, (int)sizeof why), PROFILDATA_DAMAGED);
        EXPECT_NE(std::string(why).find(m.said), std::string::npos) << why;
        EXPECT_NE(std::string(why).find(m.formed), std::string::npos) << why;
        Reset();
        float values[PROFIL_VALUE_COUNT];
        char family[PROFIL_FAMILY_SIZE];
        EXPECT_EQ(Get_Profile_Values(m.name, values, family), 0);
        // the other sections of the catalogue stay sound
        Reset();
        EXPECT_EQ(Profil_Catalogue_Section_State(std::string(m.name) == "IPE300" ? "HE280A" : "IPE300", why,
                                                 (int)sizeof why),
                  PROFILDATA_PRESENT)
            << why;
    }
    setenv("DATA", CATALOGUE.c_str(), 1);
}

// Every name of the catalogue is its own catalogue form, and every database
// name gives the catalogue name of its own profile, so that the form that
// makes a written name findable never turns one profile's name into
// another's: no two profiles share a form.
TEST_F(Catalogue, EveryNameIsItsOwnFormAndNoTwoProfilesShareOne)
{
    FILE* f = fopen((CATALOGUE + "/ProfilData.bin").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::set<std::string> forms;
    size_t count = 0;
    ProfilData_Entry e = {};
    while (ProfilData_Read_Entry(f, &e)) {
        ASSERT_TRUE(e.name && e.alt_name);
        count++;
        char form[PROFILE_NAME_SIZE];
        EXPECT_EQ(ProfilData_Name_Form(e.alt_name, form, (int)sizeof form), 1) << e.alt_name;
        EXPECT_STREQ(form, e.alt_name);
        forms.insert(form);
        EXPECT_EQ(ProfilData_Name_Form(e.name, form, (int)sizeof form), 1) << e.name;
        EXPECT_STREQ(form, e.alt_name) << e.name;
    }
    fclose(f);
    free(e.name);
    free(e.alt_name);
    EXPECT_EQ(count, 484u);
    EXPECT_EQ(forms.size(), count);
    const std::string table = kxtest::Read_All(CATALOGUE + "/PROFIL");
    for (size_t row = 0; row + PROFIL_ROW_SIZE <= table.size(); row += PROFIL_ROW_SIZE) {
        std::string name = table.substr(row, PROFIL_NAME_FIELD);
        name.erase(name.find_last_not_of(' ') + 1);
        EXPECT_EQ(forms.count(name), 1u) << name;
    }
}

// Names as people write them find their profile in both files, by every
// lookup, and the library keeps the catalogue's name of it. The areas are
// the published ones of AREAS above.
TEST_F(Catalogue, NamesAsPeopleWriteThemFindTheirProfile)
{
    struct Spelling { const char* written; const char* name; double A; int family; };
    const Spelling spellings[] = {
        {"UPN200", "U200", 32.2, FAMILY_CHANNEL},          {"U 200", "U200", 32.2, FAMILY_CHANNEL},
        {"UPN 200", "U200", 32.2, FAMILY_CHANNEL},         {"u200", "U200", 32.2, FAMILY_CHANNEL},
        {"HEB 200", "HE200B", 78.1, FAMILY_DOUBLE_T},      {"HE 200 B", "HE200B", 78.1, FAMILY_DOUBLE_T},
        {"HEB200", "HE200B", 78.1, FAMILY_DOUBLE_T},       {"HE A 200", "HE200A", 53.8, FAMILY_DOUBLE_T},
        {"HEM 300", "HE300M", 303.1, FAMILY_DOUBLE_T},     {"HEAA 1000", "HE1000AA", 282.2, FAMILY_DOUBLE_T},
        {"IPE 300", "IPE300", 53.8, FAMILY_DOUBLE_T},      {"IPE A 600", "IPEA600", 137, FAMILY_DOUBLE_T},
        {"IPE O 300", "IPEO300", 62.8, FAMILY_DOUBLE_T},   {"UPE 400", "UPE400", 91.9, FAMILY_CHANNEL},
        {"T 100", "T100", 20.9, FAMILY_TEE},               {"L 100x100x10", "L100X10", 19.2, FAMILY_ANGLE},
        {"L 100 x 10", "L100X10", 19.2, FAMILY_ANGLE},     {"L 200x100x15", "L200X100X15", 43.0, FAMILY_ANGLE},
        {"CHS 168.3x8", "R168.3X8.0", 40.3, FAMILY_CIRC_HOLLOW},
        {"R 219,1 x 10", "R219.1X10.0", 65.7, FAMILY_CIRC_HOLLOW},
        {"SHS 200x10", "MSH200X200X10.0", 74.9, FAMILY_RECT_HOLLOW},
        {"QR 100 x 5.0(w)", "MSH100X100X5.0", 18.7, FAMILY_RECT_HOLLOW},
        {"RHS 400x200x16", "MSH400X200X16.0", 179, FAMILY_RECT_HOLLOW},
        {"RR 100 x 50 x 5(w)", "MSH100X50X5.0", 13.7, FAMILY_RECT_HOLLOW}};
    for (bool database : {false, true}) {
        Use_Database(database);
        for (const Spelling& s : spellings) {
            const std::string what = std::string(s.written) + (database ? " (database)" : " (table)");
            Profile_Name_Ref ref;
            Init_Profile_Library(&ref);
            Find_Library_Profile(&ref, s.written);
            ASSERT_NE(ref.row, nullptr) << what;
            Trim_Blanks_In_Place(ref.name);
            EXPECT_STREQ(ref.name, s.name) << what;
            float values[PROFIL_VALUE_COUNT];
            char family[PROFIL_FAMILY_SIZE];
            EXPECT_GT(Get_Profile_Values(s.written, values, family), 0) << what;
            Expect_Within(values[4], s.A, 0.005, what);
            EXPECT_NE(Find_Profile_Data(s.written), nullptr) << what;
            EXPECT_EQ(Profile_Family_Code(s.written), s.family) << what;
            char name[PROFILE_NAME_SIZE];
            snprintf(name, sizeof name, "%s", s.written);
            EXPECT_EQ(Library_Catalogue_Name(name), 1) << what;
            Trim_Blanks_In_Place(name);
            EXPECT_STREQ(name, s.name) << what;
            if (database) {
                EXPECT_NE(ProfilData_Find(s.written), nullptr) << what;
            }
        }
        char unknown[PROFILE_NAME_SIZE] = "HEB 999";
        EXPECT_EQ(Library_Catalogue_Name(unknown), 0);
        EXPECT_STREQ(unknown, "HEB 999");
    }
}

// The generator refuses a bad command line, a bad table and an output it
// cannot write, with a line on standard error; the catalogue stays whole.
TEST_F(Catalogue, GeneratorRefusals)
{
    std::string tables = KX_PROFILE_TABLES;
    // every column of a table (the header names each once)
    const std::string head = "name,designation,shape,series,h,b,tw,tf,r1,r2,r3,p,q\n";
    struct Case { const char* what; std::vector<std::string> args; std::string table; int code; const char* says; };
    const Case cases[] = {
        {"no table", {dir}, "", 2, "Aufruf: profilgen"},
        {"unknown shape", {dir, dir + "/t.csv"}, head + "HE100A,HE 100 A,Q,1,100,50,5,8,0,0,0,0,0\n", 1,
         "Formbuchstabe"},
        {"no number", {dir, dir + "/t.csv"}, head + "HE100A,HE 100 A,D,1,ten,50,5,8,0,0,0,0,0\n", 1,
         "t.csv:2: Spalte h (Feld 5) \"ten\" ist keine Zahl"},
        // read as strictly as every user file (lib/fieldread): before, each of
        // these went into the catalogue with exit code 0
        {"hexadecimal", {dir, dir + "/t.csv"}, head + "HE100A,HE 100 A,D,1,0x10,50,5,8,0,0,0,0,0\n", 1,
         "t.csv:2: Spalte h (Feld 5) \"0x10\" ist keine Zahl"},
        {"decimal comma", {dir, dir + "/t.csv"}, head + "HE100A,HE 100 A,D,1,100,50,5,8,0,0,0,0,0,5\n", 1,
         "t.csv:2: 14 Felder, die Kopfzeile nennt 13 Spalten"},
        {"field missing", {dir, dir + "/t.csv"}, head + "HE100A,HE 100 A,D,1,100,50,5,8,0,0,0,0\n", 1,
         "t.csv:2: 12 Felder, die Kopfzeile nennt 13 Spalten"},
        {"field surplus", {dir, dir + "/t.csv"}, head + "HE100A,HE 100 A,D,1,100,50,5,8,0,0,0,0,0,7\n", 1,
         "t.csv:2: 14 Felder, die Kopfzeile nennt 13 Spalten"},
        {"field empty", {dir, dir + "/t.csv"}, head + "HE100A,HE 100 A,D,1,,50,5,8,0,0,0,0,0\n", 1,
         "t.csv:2: Spalte h (Feld 5) ist leer"},
        {"beyond float", {dir, dir + "/t.csv"}, head + "HE100A,HE 100 A,D,1,1e308,50,5,8,0,0,0,0,0\n", 1,
         u8"t.csv:2: Spalte h (Feld 5) \"1e308\" liegt außerhalb des Zahlbereichs der Datei"},
        {"series not whole", {dir, dir + "/t.csv"}, head + "HE100A,HE 100 A,D,1.5,100,50,5,8,0,0,0,0,0\n", 1,
         "t.csv:2: Spalte series \"1.5\" ist keine ganze Zahl von 0 bis 255"},
        {"column twice", {dir, dir + "/t.csv"}, "name,designation,shape,series,h,h\nHE100A,HE 100 A,D,1,10,1\n", 1,
         "t.csv:1: Spalte \"h\" doppelt in der Kopfzeile"},
        // the header names exactly the table's columns: before, r1 misspelt
        // rl, or left out, gave every root radius 0 with exit code 0, and an
        // empty table a catalogue without its family
        {"column name unknown", {dir, dir + "/t.csv"},
         "# IPE\nname,designation,shape,series,h,b,tw,tf,rl,r2,r3,p,q\nIPE80,IPE 80,D,1,80,46,3.8,5.2,5,0,0,0,0\n", 1,
         "t.csv:2: Spalte \"rl\" (Feld 9) der Kopfzeile ist keine Spalte einer Profiltabelle"},
        {"column missing", {dir, dir + "/t.csv"},
         "name,designation,shape,series,h,b,tw,tf,r2,r3,p,q\nIPE80,IPE 80,D,1,80,46,3.8,5.2,0,0,0,0\n", 1,
         "t.csv:1: Spalte \"r1\" fehlt in der Kopfzeile"},
        {"header only", {dir, dir + "/t.csv"}, "# IPE\n" + head, 1,
         "t.csv:2: kein Profil nach der Kopfzeile: die Tabelle ist leer"},
        {"comments only", {dir, dir + "/t.csv"}, "# IPE\n# none\n", 1,
         "t.csv:2: keine Kopfzeile und kein Profil: die Tabelle ist leer"},
        {"empty file", {dir, dir + "/empty.csv"}, "", 1, "empty.csv:1: keine Kopfzeile und kein Profil: die Tabelle ist leer"},
        {"name too long", {dir, dir + "/t.csv"},
         head + "X123456789012345,X 1,D,1,100,50,5,8,0,0,0,0,0\n", 1, u8"länger als 15"},
        // a profile twice: both rows named (before, only the name, as if it
        // were a file)
        {"twice", {dir, dir + "/t.csv"},
         head + "HE100A,HE 100 A,D,1,100,50,5,8,0,0,0,0,0\nHE100A,HEA 100,D,1,100,50,5,8,0,0,0,0,0\n", 1,
         "t.csv:3: Name \"HE100A\" doppelt vergeben, auch in "},
        {"twice, the earlier row", {dir, dir + "/t.csv"},
         head + "HE100A,HE 100 A,D,1,100,50,5,8,0,0,0,0,0\nHE100A,HEA 100,D,1,100,50,5,8,0,0,0,0,0\n", 1,
         "t.csv:2 (\"HE100A\")"},
        // a table saved with semicolons: the reason names the separator
        {"semicolons in the header", {dir, dir + "/t.csv"},
         "name;designation;shape;series;h;b;tw;tf;r1;r2;r3;p;q\nHE100A;HE 100 A;D;1;100;50;5;8;0;0;0;0;0\n", 1,
         "(Feld 1) der Kopfzeile ist keine Spalte einer Profiltabelle; das Trennzeichen der Tabelle ist das Komma, "
         "die Zeile ist mit \";\" getrennt"},
        {"semicolons in a row", {dir, dir + "/t.csv"}, head + "HE100A;HE 100 A;D;1;100;50;5;8;0;0;0;0;0\n", 1,
         "t.csv:2: 1 Felder, die Kopfzeile nennt 13 Spalten; das Trennzeichen der Tabelle ist das Komma"},
        {"name not in the catalogue's form", {dir, dir + "/t.csv"},
         head + "UPN200,UPN 200,U,15,200,75,8.5,11.5,0,0,0,0,0\n", 1, "Name nicht in Katalogform (U200)"},
        {"designation of another name", {dir, dir + "/t.csv"},
         head + "U200,UPN 220,U,15,200,75,8.5,11.5,0,0,0,0,0\n", 1,
         "Bezeichnung ergibt den Katalognamen U220, nicht U200"},
        // the last line without its line end: cut, inside its last number or after it
        {"cut inside the last number", {dir, dir + "/t.csv"},
         head + "HE100A,HE 100 A,D,1,100,50,5,8,0,0,0,0,0\nHE120A,HE 120 A,D,1,100,50,5,8,0,0,0,0,1", 1,
         "t.csv:3: die Datei endet ohne Zeilenende nach Spalte q (Feld 13) \"1\", sie ist abgeschnitten"},
        {"cut at the line end", {dir, dir + "/t.csv"},
         head + "HE100A,HE 100 A,D,1,100,50,5,8,0,0,0,0,0\nHE120A,HE 120 A,D,1,100,50,5,8,0,0,0,0,12", 1,
         "t.csv:3: die Datei endet ohne Zeilenende nach Spalte q (Feld 13) \"12\", sie ist abgeschnitten"},
        // a byte 0 cut the row short there and went unnoticed
        {"byte 0", {dir, dir + "/t.csv"},
         head + "HE100A,HE 100 A,D,1,100,50,5,8,0,0,0,0,1" + '\0' + "2\n", 1,
         u8"t.csv:2: die Zeile enthält ein Byte 0"},
        // each failure names its reason, the system's (errno ENOENT, EISDIR) in German
        {"missing table", {dir, dir + "/none.csv"}, "", 1, "none.csv: nicht lesbar: Datei oder Verzeichnis nicht vorhanden"},
        {"a folder as table", {dir, tables}, "", 1, "nicht lesbar: ist ein Verzeichnis"},
        // the missing output folder is named, not the temporary file beside it
        {"no output", {dir + "/missing", tables + "/ipe.csv"}, "", 1,
         "/missing: Ausgabeverzeichnis nicht vorhanden, der Katalog kann nicht geschrieben werden: Datei oder "
         "Verzeichnis nicht vorhanden"}};
    ASSERT_TRUE(kxtest::Write_File(dir + "/empty.csv", ""));
    for (const Case& c : cases) {
        if (!c.table.empty()) {
            ASSERT_TRUE(kxtest::Write_File(dir + "/t.csv", c.table));
        }
        std::vector<const char*> argv = {KX_PROFILGEN};
        for (const std::string& a : c.args) argv.push_back(a.c_str());
        argv.push_back(nullptr);
        testing::internal::CaptureStderr();
        int code = QUBSpawnv(0, KX_PROFILGEN, argv.data());
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, c.code) << c.what;
        EXPECT_NE(err.find(c.says), std::string::npos) << c.what << ": " << err;
        EXPECT_EQ(kxtest::Read_All(dir + "/PROFIL", "<none>"), "<none>") << c.what;
        EXPECT_EQ(err.find(".new"), std::string::npos) << c.what << ": " << err;
    }
    // A line is read whole however long: a comment of 1,500 characters and a
    // row whose number has 1,100 leading zeros (before, read in pieces of
    // 1,023 bytes, the comment's rest was taken for a row and refused).
    {
        const std::string table = "# " + std::string(1500, 'x') + "\n" +
                                  head +
                                  "HE100A,HE 100 A,D,1,100,50,5," + std::string(1100, '0') + "8,0,0,0,0,0\n" +
                                  "HE120A,HE 120 A,D,1,100,50,5,8,0,0,0,0,0\n";
        ASSERT_TRUE(kxtest::Write_File(dir + "/t.csv", table));
        const std::string t = dir + "/t.csv";
        std::vector<const char*> long_lines = {KX_PROFILGEN, dir.c_str(), t.c_str(), nullptr};
        testing::internal::CaptureStderr();
        const int code = QUBSpawnv(0, KX_PROFILGEN, long_lines.data());
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 0) << err;
        EXPECT_EQ(kxtest::Read_All(dir + "/PROFIL", "").size(), 2u * PROFIL_ROW_SIZE);
        std::remove((dir + "/PROFIL").c_str());
        std::remove((dir + "/ProfilData.bin").c_str());
    }
    // A good table writes both files.
    std::vector<const char*> argv = {KX_PROFILGEN, dir.c_str(), nullptr};
    std::string ipe = tables + "/ipe.csv";
    argv.insert(argv.end() - 1, ipe.c_str());
    EXPECT_EQ(QUBSpawnv(0, KX_PROFILGEN, argv.data()), 0);
    EXPECT_EQ(kxtest::Read_All(dir + "/PROFIL").size(), 18u * PROFIL_ROW_SIZE);
    EXPECT_EQ(kxtest::Read_All(dir + "/ProfilData.bin").size(), 18u * PROFILDATA_RECORD_SIZE);
}

// A folder's name prints as the file system holds it on a UTF-8 terminal:
// before, each letter code page 850 lacks became "?" ("?ód?" for Łódź).
TEST_F(Catalogue, GeneratorNamesFoldersAsTheFileSystemHoldsThem)
{
    const std::string folder = dir + u8"/Łódź_ü";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    const std::string table = folder + "/none.csv", out = folder + "/missing";
    const struct { std::vector<std::string> args; std::string says; } cases[] = {
        {{folder, table}, u8"Łódź_ü/none.csv: nicht lesbar"},
        {{out, std::string(KX_PROFILE_TABLES) + "/ipe.csv"}, u8"Łódź_ü/missing: Ausgabeverzeichnis nicht vorhanden"},
    };
    const char* kept = getenv("LC_ALL");
    const std::string kept_value = kept ? kept : "";
    setenv("LC_ALL", "C.UTF-8", 1);
    for (const auto& c : cases) {
        std::vector<const char*> argv = {KX_PROFILGEN};
        for (const std::string& a : c.args) argv.push_back(a.c_str());
        argv.push_back(nullptr);
        testing::internal::CaptureStderr();
        const int code = QUBSpawnv(0, KX_PROFILGEN, argv.data());
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, 1) << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
    }
    if (kept) setenv("LC_ALL", kept_value.c_str(), 1);
    else unsetenv("LC_ALL");
}

// profilgen on one table into the folder out: exit code 1 and the line says
// what it refused.
void Expect_Refused(const std::string& out, const std::string& table, const char* what, const char* says)
{
    std::vector<const char*> argv = {KX_PROFILGEN, out.c_str(), table.c_str(), nullptr};
    testing::internal::CaptureStderr();
    const int code = QUBSpawnv(0, KX_PROFILGEN, argv.data());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1) << what;
    EXPECT_NE(err.find(says), std::string::npos) << what << ": " << err;
}

// Every dimension of a row gives the section its family takes: a plate of at
// least 0.1 mm, the plates and radii fitting into h and b. Each of these rows
// was written before (a UPN 80 with b = 0 or t_f = 1e-320 as U 80 of a plain
// web, A 4.46 cm2 for 11.03 cm2 of EN 10365).
TEST_F(Catalogue, GeneratorRefusesDimensionsThatGiveNoSection)
{
    const std::string head = "name,designation,shape,series,h,b,tw,tf,r1,r2,r3,p,q\n";
    struct Case { const char* what; const char* row; const char* says; };
    const Case cases[] = {
        // EN 10365 UPN 80: h 80, b 45, t_w 6, t_f 8, r1 8, r2 4, slope 8 %
        {"b zero", "U80,UPN 80,U,15,80,0,6,8,8,4,0,8,0", "t.csv:2: Spalte b (Feld 6) \"0\" ist kleiner als 0,1 mm"},
        {"tf denormal", "U80,UPN 80,U,15,80,45,6,1e-320,8,4,0,8,0",
         "t.csv:2: Spalte tf (Feld 8) \"1e-320\" ist kleiner als 0,1 mm"},
        {"tf below 0.1 mm", "U80,UPN 80,U,15,80,45,6,0.05,8,4,0,8,0", "Spalte tf (Feld 8) \"0.05\" ist kleiner"},
        {"radius negative", "U80,UPN 80,U,15,80,45,6,8,-8,4,0,8,0",
         "t.csv:2: Spalte r1 (Feld 9) \"-8\" ist negativ oder kleiner als 0,1 mm"},
        {"slope negative", "U80,UPN 80,U,15,80,45,6,8,8,4,0,-8,0", "Spalte p (Feld 12) \"-8\" liegt nicht zwischen"},
        {"web as wide as the flange", "U80,UPN 80,U,15,80,45,45,8,8,4,0,8,0",
         "t.csv:2: Spalte tw (Feld 7) \"45\": kein Querschnitt der Form U, tw + r1 < b verlangt"},
        {"flanges fill the height", "U80,UPN 80,U,15,80,45,6,40,8,4,0,8,0", "Spalte tf (Feld 8) \"40\": kein Querschnitt"},
        {"toe radius beyond the flange", "U80,UPN 80,U,15,80,45,6,8,8,9,0,8,0", "Spalte r2 (Feld 10) \"9\""},
        // EN 10365 IPE 300: h 300, b 150, t_w 7.1, t_f 10.7, r 15
        {"I web and root radii wider than b", "IPE300,IPE 300,D,1,300,150,7.1,10.7,75,0,0,0,0",
         "Spalte tw (Feld 7) \"7.1\": kein Querschnitt der Form D, tw + 2 r1 < b verlangt"},
        // EN 10210-2 CHS 21.3 x 2.3: the wall fills the tube at t >= D/2
        {"tube wall", "R21.3X2.3,R 21.3 x 2.3(w),K,24,21.3,21.3,11,11,0,0,0,0,0",
         "Spalte tw (Feld 7) \"11\": kein Querschnitt der Form K, 2 tw < h verlangt"},
        {"hollow corner radius", "MSH40X40X2.6,QR 40 x 2.6(w),R,26,40,40,2.6,2.6,21,2.6,0,0,0",
         "Spalte r1 (Feld 9) \"21\": kein Querschnitt der Form R"},
        // an angle of EN 10056-1 has one thickness, t_w: t_f repeats it
        {"angle leg", "L20X3,L 20 X 3,L,32,20,20,3,18,3.5,2,0,0,0",
         "Spalte tf (Feld 8) \"18\": die Form L nutzt die Spalte nicht, sie ist leer oder gleich tw \"3\""},
        {"tee without a flange", "T30,T 30,T,19,30,30,4,0,4,2,2,2,2", "Spalte tf (Feld 8) \"0\" ist kleiner als 0,1 mm"}};
    for (const Case& c : cases) {
        ASSERT_TRUE(kxtest::Write_File(dir + "/t.csv", head + c.row + "\n"));
        Expect_Refused(dir, dir + "/t.csv", c.what, c.says);
        EXPECT_EQ(kxtest::Read_All(dir + "/ProfilData.bin", "<none>"), "<none>") << c.what;
    }
}

// Every stored column is checked: one the family's section does not use is
// empty or holds what it stands for (the t_f of a hollow section repeats its
// one wall t_w, a root radius r3 of an I section is 0), or the row is refused
// naming it. Before, EN 10210-2 RHS 50 x 30 x 3.2 (t = 3.2 mm, r_o = 1.5 t =
// 4.8 mm, r_i = t = 3.2 mm) with t_f -1, 1e39, 1e-320 or 5 mm was written
// (exit 0): the record said t_f = 5 mm, its section values came from t_w.
// A designation of no catalogue form ("nan", "-1") names no profile a
// lookup finds, and a radius of 1e-320 mm was stored as none.
TEST_F(Catalogue, GeneratorChecksEveryStoredColumn)
{
    const std::string head = "name,designation,shape,series,h,b,tw,tf,r1,r2,r3,p,q\n";
    struct Case { const char* what; const char* row; const char* says; };
    const Case cases[] = {
        {"hollow t_f -1", "MSH50X30X3.2,RR 50 x 30 x 3.2(w),R,27,50,30,3.2,-1,4.8,3.2,0,0,0",
         "t.csv:2: Spalte tf (Feld 8) \"-1\": die Form R nutzt die Spalte nicht, sie ist leer oder gleich tw \"3.2\""},
        {"hollow t_f 1e39", "MSH50X30X3.2,RR 50 x 30 x 3.2(w),R,27,50,30,3.2,1e39,4.8,3.2,0,0,0",
         "Spalte tf (Feld 8) \"1e39\": die Form R nutzt die Spalte nicht, sie ist leer oder gleich tw \"3.2\""},
        {"hollow t_f 1e-320", "MSH50X30X3.2,RR 50 x 30 x 3.2(w),R,27,50,30,3.2,1e-320,4.8,3.2,0,0,0",
         "Spalte tf (Feld 8) \"1e-320\": die Form R nutzt die Spalte nicht"},
        {"hollow t_f 5", "MSH50X30X3.2,RR 50 x 30 x 3.2(w),R,27,50,30,3.2,5,4.8,3.2,0,0,0",
         "Spalte tf (Feld 8) \"5\": die Form R nutzt die Spalte nicht, sie ist leer oder gleich tw \"3.2\""},
        {"hollow slope", "MSH50X30X3.2,RR 50 x 30 x 3.2(w),R,27,50,30,3.2,3.2,4.8,3.2,0,8,0",
         "Spalte p (Feld 12) \"8\": die Form R nutzt die Spalte nicht, sie ist leer oder 0"},
        // EN 10210-2 CHS 21.3 x 2.3: b repeats the diameter
        {"tube b", "R21.3X2.3,R 21.3 x 2.3(w),K,24,21.3,20,2.3,2.3,0,0,0,0,0",
         "Spalte b (Feld 6) \"20\": die Form K nutzt die Spalte nicht, sie ist leer oder gleich h \"21.3\""},
        // EN 10365 IPE 300 has no third radius and no web slope
        {"I section r3", "IPE300,IPE 300,D,1,300,150,7.1,10.7,15,0,2,0,0",
         "Spalte r3 (Feld 11) \"2\": die Form D nutzt die Spalte nicht, sie ist leer oder 0"},
        {"I section web slope", "IPE300,IPE 300,D,1,300,150,7.1,10.7,15,0,0,0,nan",
         "Spalte q (Feld 13) \"nan\" ist keine Zahl"},
        {"root radius 1e-320", "IPE300,IPE 300,D,1,300,150,7.1,10.7,1e-320,0,0,0,0",
         "Spalte r1 (Feld 9) \"1e-320\" ist negativ oder kleiner als 0,1 mm"},
        {"designation nan", "IPE300,nan,D,1,300,150,7.1,10.7,15,0,0,0,0",
         "t.csv:2: Bezeichnung \"nan\" ergibt keinen Katalognamen, nicht IPE300"},
        {"designation -1", "IPE300,-1,D,1,300,150,7.1,10.7,15,0,0,0,0",
         "t.csv:2: Bezeichnung \"-1\" ergibt keinen Katalognamen, nicht IPE300"},
        {"designation of another family", "IPE80,HE 200 A,D,1,80,46,3.8,5.2,5,0,0,0,0",
         "Bezeichnung ergibt den Katalognamen HE200A, nicht IPE80"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(kxtest::Write_File(dir + "/t.csv", head + c.row + "\n"));
        Expect_Refused(dir, dir + "/t.csv", c.what, c.says);
        EXPECT_EQ(kxtest::Read_All(dir + "/ProfilData.bin", "<none>"), "<none>") << c.what;
    }
    // Empty, or equal to what it stands for, the column is the section's:
    // both rows write the same catalogue as the shipped row.
    const char* const rows[] = {"MSH50X30X3.2,RR 50 x 30 x 3.2(w),R,27,50,30,3.2,3.2,4.8,3.2,0,0,0",
                                "MSH50X30X3.2,RR 50 x 30 x 3.2(w),R,27,50,30,3.2,,4.8,3.2,,,",
                                "MSH50X30X3.2,RR 50 x 30 x 3.2(w),R,27,50,30,3.2,3.20,4.8,3.2,-0,0,0"};
    std::string written;
    for (const char* row : rows) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(kxtest::Write_File(dir + "/t.csv", head + row + "\n"));
        const std::string table = dir + "/t.csv";
        std::vector<const char*> argv = {KX_PROFILGEN, dir.c_str(), table.c_str(), nullptr};
        ASSERT_EQ(QUBSpawnv(0, KX_PROFILGEN, argv.data()), 0);
        const std::string now = kxtest::Read_All(dir + "/ProfilData.bin") + kxtest::Read_All(dir + "/PROFIL");
        if (written.empty()) written = now;
        EXPECT_EQ(now, written);
        std::remove((dir + "/PROFIL").c_str());
        std::remove((dir + "/ProfilData.bin").c_str());
    }
}

// The database and the table are one catalogue: both are replaced or neither.
// A folder at either name leaves both
// old files byte for byte (before, a folder at PROFIL left a new database
// beside the old table).
TEST_F(Catalogue, GeneratorReplacesBothFilesOrNeither)
{
    const std::string ipe = std::string(KX_PROFILE_TABLES) + "/ipe.csv";
    const std::string old_database = "old database bytes", old_table = "old table bytes";
    struct Case { const char* what; const char* folder; const char* says; };
    const Case cases[] = {{"a folder at PROFIL", "PROFIL", "PROFIL: kann nicht ersetzt werden: ist ein Verzeichnis"},
                          {"a folder at ProfilData.bin", "ProfilData.bin", "ProfilData.bin: kann nicht ersetzt werden"}};
    for (const Case& c : cases) {
        const std::string out = dir + "/out";
        ASSERT_EQ(mkdir(out.c_str(), 0700), 0);
        ASSERT_EQ(mkdir((out + "/" + c.folder).c_str(), 0700), 0);
        const std::string other = std::string(c.folder) == "PROFIL" ? "ProfilData.bin" : "PROFIL";
        const std::string other_bytes = other == "PROFIL" ? old_table : old_database;
        ASSERT_TRUE(kxtest::Write_File(out + "/" + other, other_bytes));
        Expect_Refused(out, ipe, c.what, c.says);
        EXPECT_EQ(kxtest::Read_All(out + "/" + other, "<none>"), other_bytes) << c.what;
        // nothing left beside them
        EXPECT_EQ(system(("test $(ls -A '" + out + "' | wc -l) -eq 2").c_str()), 0) << c.what;
        EXPECT_EQ(system(("rm -rf '" + out + "'").c_str()), 0);
    }
    // Both old files, then a good run: both replaced together.
    const std::string out = dir + "/out";
    ASSERT_EQ(mkdir(out.c_str(), 0700), 0);
    ASSERT_TRUE(kxtest::Write_File(out + "/ProfilData.bin", old_database));
    ASSERT_TRUE(kxtest::Write_File(out + "/PROFIL", old_table));
    std::vector<const char*> argv = {KX_PROFILGEN, out.c_str(), ipe.c_str(), nullptr};
    EXPECT_EQ(QUBSpawnv(0, KX_PROFILGEN, argv.data()), 0);
    EXPECT_EQ(kxtest::Read_All(out + "/PROFIL").size(), 18u * PROFIL_ROW_SIZE);
    EXPECT_EQ(kxtest::Read_All(out + "/ProfilData.bin").size(), 18u * PROFILDATA_RECORD_SIZE);
}

// A kill between the renames of the database and the table (the stop point
// of the tests, as kill -9 there; before, 1 run in 20 left a new
// ProfilData.bin beside the old PROFIL): the generator's intent record lets
// the next reader of the catalogue complete the pair before it reads, so the
// reader finds both new and nothing else is left in the folder.
TEST_F(Catalogue, GeneratorKilledBetweenItsRenamesLeavesACatalogueTheNextReaderCompletes)
{
    const std::string ipe = std::string(KX_PROFILE_TABLES) + "/ipe.csv", out = dir + "/out";
    ASSERT_EQ(mkdir(out.c_str(), 0700), 0);
    ASSERT_TRUE(kxtest::Write_File(out + "/ProfilData.bin", "old database bytes"));
    ASSERT_TRUE(kxtest::Write_File(out + "/PROFIL", "old table bytes"));
    std::vector<const char*> argv = {KX_PROFILGEN, out.c_str(), ipe.c_str(), nullptr};
    setenv("QUB_TEST_KILL_AT", "between-renames", 1);
    const int code = QUBSpawnv(0, KX_PROFILGEN, argv.data());
    unsetenv("QUB_TEST_KILL_AT");
    EXPECT_NE(code, 0) << "killed";
    EXPECT_EQ(kxtest::Read_All(out + "/ProfilData.bin").size(), 18u * PROFILDATA_RECORD_SIZE) << "renamed first";
    EXPECT_EQ(kxtest::Read_All(out + "/PROFIL"), "old table bytes") << "the kill fell before the table's rename";
    setenv("DATA", out.c_str(), 1);
    char path[512], why[256];
    EXPECT_EQ(ProfilData_State(path, (int)sizeof path, why, (int)sizeof why), PROFILDATA_PRESENT) << why;
    EXPECT_EQ(kxtest::Read_All(out + "/PROFIL").size(), 18u * PROFIL_ROW_SIZE);
    EXPECT_EQ(kxtest::Read_All(out + "/ProfilData.bin").size(), 18u * PROFILDATA_RECORD_SIZE);
    EXPECT_EQ(system(("test $(ls -A '" + out + "' | wc -l) -eq 2").c_str()), 0) << "nothing left beside them";
}

// Symbolic links to other files at the names of both catalogue files: the
// new files take the links' places together, the links' targets keep their
// bytes, and one line each says so with the target and where the file went.
// Before, the links went without a word.
TEST_F(Catalogue, LinksAtTheCatalogueFilesAreReplacedAndTold)
{
    const std::string ipe = std::string(KX_PROFILE_TABLES) + "/ipe.csv", out = dir + "/out";
    ASSERT_EQ(mkdir(out.c_str(), 0700), 0);
    for (const char* name : {"ProfilData.bin", "PROFIL"}) {
        const std::string victim = dir + "/victim-" + name;
        ASSERT_TRUE(kxtest::Write_File(victim, "not the generator's"));
        ASSERT_EQ(symlink(victim.c_str(), (out + "/" + name).c_str()), 0);
    }
    std::vector<const char*> argv = {KX_PROFILGEN, out.c_str(), ipe.c_str(), nullptr};
    testing::internal::CaptureStderr();
    EXPECT_EQ(QUBSpawnv(0, KX_PROFILGEN, argv.data()), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
    for (const char* name : {"ProfilData.bin", "PROFIL"}) {
        SCOPED_TRACE(name);
        const std::string victim = dir + "/victim-" + name, file = out + "/" + name;
        EXPECT_NE(err.find("profilgen: " + file + u8" war eine symbolische Verknüpfung auf " + victim +
                           u8": die neue Datei steht jetzt unter " + file + " selbst"),
                  std::string::npos)
            << err;
        EXPECT_EQ(kxtest::Read_All(victim), "not the generator's");
        struct stat info;
        ASSERT_EQ(lstat(file.c_str(), &info), 0);
        EXPECT_TRUE(S_ISREG(info.st_mode));
    }
    EXPECT_EQ(kxtest::Read_All(out + "/ProfilData.bin").size(), 18u * PROFILDATA_RECORD_SIZE);
}

// A catalogue file that is one of the tables read (a link from PROFIL to the
// table, a second name of it as ProfilData.bin) is a wrong call: one line,
// exit code 2, the table byte for byte as it was.
TEST_F(Catalogue, GeneratorRefusesACatalogueFileThatIsATable)
{
    const std::string text = kxtest::Read_All(std::string(KX_PROFILE_TABLES) + "/ipe.csv");
    for (const char* way : {"link at PROFIL", "second name at ProfilData.bin"}) {
        SCOPED_TRACE(way);
        const std::string out = dir + "/out", table = dir + "/ipe.csv";
        ASSERT_EQ(system(("rm -rf '" + out + "'").c_str()), 0);
        ASSERT_EQ(mkdir(out.c_str(), 0700), 0);
        ASSERT_TRUE(kxtest::Write_File(table, text));
        if (std::string(way) == "link at PROFIL") {
            ASSERT_EQ(symlink(table.c_str(), (out + "/PROFIL").c_str()), 0);
        } else {
            ASSERT_EQ(link(table.c_str(), (out + "/ProfilData.bin").c_str()), 0);
        }
        std::vector<const char*> argv = {KX_PROFILGEN, out.c_str(), table.c_str(), nullptr};
        testing::internal::CaptureStderr();
        EXPECT_EQ(QUBSpawnv(0, KX_PROFILGEN, argv.data()), 2);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_NE(err.find("ist die Eingabe"), std::string::npos) << err;
        EXPECT_EQ(kxtest::Read_All(table), text);
    }
}

}  // namespace
