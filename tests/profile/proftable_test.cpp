// The profile table PROFIL and the lookups by name: the row scan of
// Find_Profile_Data, the quarter search over sorted names, the 35 values of
// Get_Profile_Values from the table and from the database with its one-entry
// cache, and the family code of a profile name.
#include "catalogue_fixture.h"

#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>
#include <unistd.h>

namespace {

using kxcatalogue::CatalogueTest;
using kxcatalogue::Record;
using kxcatalogue::Row_Bytes;

// Rows "N0001" .. sorted by name, value 0 the row number, family "   D".
std::string Numbered_Table(int n)
{
    std::string bytes;
    for (int i = 1; i <= n; ++i) {
        char name[16];
        snprintf(name, sizeof name, "N%04d", i);
        bytes += Row_Bytes(name, {{0, (float)i}, {34, -(float)i}}, "   D");
    }
    return bytes;
}

class ProfilTable : public CatalogueTest {
protected:
    // The row number the quarter search gives for the name, with its value 0.
    int Search(const std::string& name, int row_count, float* value0 = nullptr, std::string* family = nullptr)
    {
        FILE* table = fopen((data + "/PROFIL").c_str(), "rb");
        EXPECT_NE(table, nullptr);
        if (!table) return -1;
        char key[64];
        snprintf(key, sizeof key, "%s", name.c_str());
        float values[PROFIL_VALUE_COUNT];
        char fam[PROFIL_FAMILY_SIZE];
        int row = Profil_Table_Search(key, table, row_count, values, fam);
        fclose(table);
        if (value0) *value0 = values[0];
        if (family) *family = fam;
        return row;
    }
};

// Every row is found within the eleven rounds, for tables of many sizes and
// keys in any case; a name that is not there gives 0, zeros and "ERR".
TEST_F(ProfilTable, QuarterSearchFindsEveryRow)
{
    for (int n : {1, 2, 3, 5, 8, 13, 64, 200, 1000, 2364}) {
        Write_Table(Numbered_Table(n));
        for (int i = 1; i <= n; i += n > 100 ? 37 : 1) {
            char name[16];
            snprintf(name, sizeof name, "n%04d", i);
            float value = 0;
            std::string family;
            EXPECT_EQ(Search(name, n, &value, &family), i) << n << " rows, " << name;
            EXPECT_EQ(value, (float)i);
            EXPECT_EQ(family, "   D");
        }
        float value = 1;
        std::string family;
        EXPECT_EQ(Search("N9999", n, &value, &family), 0) << n;
        EXPECT_EQ(value, 0.0f);
        EXPECT_EQ(family, "ERR");
        EXPECT_EQ(Search("N0000", n), 0) << n;
        EXPECT_EQ(Search("N000", n), 0) << n;   // only the beginning of a name
    }
}

// The key ends at its first blank; the number of rows given may be wrong.
TEST_F(ProfilTable, QuarterSearchKeyAndRowCountEdges)
{
    Write_Table(Numbered_Table(10));
    EXPECT_EQ(Search("N0007 with a tail", 10), 7);
    EXPECT_EQ(Search("N0007", 0), 0);
    EXPECT_EQ(Search("N0007", -5), 0);
    EXPECT_EQ(Search("N0007", 50), 0);   // rows beyond the file read as empty names
    EXPECT_EQ(Search("N0010", 11), 10);

    char key[] = "N0004";
    float values[PROFIL_VALUE_COUNT];
    char family[PROFIL_FAMILY_SIZE];
    FILE* table = fopen((data + "/PROFIL").c_str(), "rb");
    EXPECT_EQ(Profil_Table_Row_Count(table), 10);
    EXPECT_EQ(Profil_Table_Missing(key, table, 10, values, family), 0);
    char other[] = "X1";
    EXPECT_EQ(Profil_Table_Missing(other, table, 10, values, family), 1);
    EXPECT_EQ(Profil_Table_Search(other, nullptr, 10, values, family), 0);
    EXPECT_STREQ(family, "ERR");
    fclose(table);
}

// Without the profile manager the table is scanned row by row: the key's case
// does not matter, blanks around it are dropped, a beginning of a name is not
// the name, and the row carries the family letter as its kind.
TEST_F(ProfilTable, FindProfileDataScansTheTable)
{
    std::map<int, float> values;
    for (int k = 0; k < PROFIL_VALUE_COUNT; ++k) values[k] = (float)k;
    Write_Table(Row_Bytes("HE280A", values, "  0D") + Row_Bytes("L100X10", {{0, 10.0f}}, "   L"));
    Profil_Table_Row* row = Find_Profile_Data("  he280a ");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->kind, 'D');
    EXPECT_STREQ(row->name, "HE280A         ");
    for (int k = 0; k < PROFIL_ROW_VALUE_COUNT; ++k) EXPECT_EQ(row->values[k], (float)k);
}

TEST_F(ProfilTable, FindProfileDataRefusals)
{
    Write_Table(Row_Bytes("HE280A", {}, "   D"));
    EXPECT_EQ(Find_Profile_Data("HE280"), nullptr);
    EXPECT_EQ(Find_Profile_Data("   "), nullptr);
    EXPECT_EQ(Find_Profile_Data(nullptr), nullptr);
    ASSERT_TRUE(kxtest::Write_File(data + "/PROFIL", Row_Bytes("HE280A", {}, "   D").substr(0, 100)));
    EXPECT_EQ(Find_Profile_Data("HE280A"), nullptr);
    unsetenv("DATA");
    EXPECT_EQ(Find_Profile_Data("HE280A"), nullptr);
}

// Get_Profile_Values from the table: the stored values, the family text and
// the row number; a repeated name, and another of the same table, is
// answered without opening the file again; a table removed since is a
// changed catalogue and read again (it holds no row now).
TEST_F(ProfilTable, ValuesFromTheTableAndTheCache)
{
    Write_Table(Numbered_Table(20));
    float values[PROFIL_VALUE_COUNT];
    char family[PROFIL_FAMILY_SIZE];
    EXPECT_EQ(Get_Profile_Values("  N0013 ", values, family), 13);
    EXPECT_EQ(values[0], 13.0f);
    EXPECT_EQ(values[34], -13.0f);   // the table's values are handed on as stored
    EXPECT_STREQ(family, "   D");
    const long opens = Profil_Table_Opens();
    values[0] = 0;
    EXPECT_EQ(Get_Profile_Values("N0013", values, family), 13);
    EXPECT_EQ(values[0], 13.0f);
    EXPECT_EQ(Get_Profile_Values("N0014", values, family), 14);
    EXPECT_EQ(Profil_Table_Opens(), opens);
    unlink((data + "/PROFIL").c_str());
    EXPECT_EQ(Get_Profile_Values("N0013", values, family), 0);
    EXPECT_EQ(Get_Profile_Values("N0014", values, family), 0);
    EXPECT_STREQ(family, "ERR");
    Profile_Values_Clear_Cache();
    EXPECT_EQ(Get_Profile_Values("", values, family), 0);
}

// With the profile manager the values come from the database: positions 0..8
// and 9..26 from values 0..8 and 10..27, 27 from 29, 29..33 from 30..34, 28
// and 34 zero, negative values among 24..33 set to 0; the result is 65536.
TEST_F(ProfilTable, ValuesFromTheDatabase)
{
    Use_Database();
    // EN 10056-1 L 150 x 90 x 10 (h 15, b 9, t 1.0, r1 1.2, r2 0.6 cm): an
    // angle, so that every section value differs from the others and none
    // is 0 (tan alpha, both coordinates of the shear centre), with the
    // values its dimensions give (a record of others is refused).
    const std::map<int, float> angle =
        kxcatalogue::Section_Values(3, 33, {{0, 15}, {1, 9}, {2, 1}, {3, 1}, {26, 1.2f}, {27, 0.6f}});
    Write_Database({kxcatalogue::Section_Record("L 150 X 90 X 10", "L150X90X10", 3, 33, angle)});
    float values[PROFIL_VALUE_COUNT];
    char family[PROFIL_FAMILY_SIZE];
    EXPECT_EQ(Get_Profile_Values("L150X90X10", values, family), PROFILDATA_RESULT);
    EXPECT_STREQ(family, "0   ");
    for (int p = 0; p < PROFIL_VALUE_COUNT; ++p) {
        int k = p <= 8 ? p : p <= 26 ? p + 1 : p == 27 ? 29 : p == 28 || p == 34 ? -1 : p + 1;
        // the shear centre, stored tenfold, comes back as it is
        float v = k < 0 || !angle.count(k) ? 0.0f : angle.at(k);
        EXPECT_FLOAT_EQ(values[p], v) << "position " << p;
        if (k >= PV_A && k <= 24) {   // I_w of an angle is 0: its legs meet at the shear centre
            EXPECT_NE(values[p], 0.0f) << "position " << p;
        }
    }
    EXPECT_EQ(Get_Profile_Values("L 150 X 90 X 12", values, family), 0);
    EXPECT_STREQ(family, "ERR");
    EXPECT_EQ(values[4], 0.0f);
}

// Family codes: by the database's shape letter when the manager knows the
// name, else by the name's first letters.
TEST_F(ProfilTable, FamilyCodeOfNames)
{
    struct Case { const char* name; int family; };
    const Case by_name[] = {
        {"1/2IPE300", 2}, {"T100", 2}, {"½IPE300", 2}, {"C150X51X12.2", 3}, {"U300", 3},
        {"UPE300", 3}, {"DIL100", 1}, {"HE280A", 1}, {"he280a", 1}, {"IPE300", 1}, {"S100X70X11.5", 1},
        {"W130X130X23.8", 1}, {"F100X10", 11}, {"L100X10", 5}, {"MSH100X100X5.0", 4}, {"QR100", 4},
        {"qr100", 4}, {"Q31", 0}, {"RR200X100", 4}, {"R88.9X5.0", 7}, {"R", 7}, {"Z160", 6},
        {"X1", 0}, {"", 0}, {"?", 0}};
    for (const Case& c : by_name) EXPECT_EQ(Profile_Family_Code(c.name), c.family) << c.name;
    EXPECT_EQ(Profile_Family_Code(nullptr), 0);

    Use_Database();
    // Names in sort order with their shape codes; an elliptical section
    // falls through to the name rule, which makes "M ..." family 4.
    struct Shape { const char* name; int code; int family; };
    const Shape shapes[] = {{"M D", 0, 1}, {"M E", 7, 4}, {"M F", 8, 11}, {"M K", 5, 7},
                            {"M L", 3, 5}, {"M O", 9, 12}, {"M R", 4, 4}, {"M T", 2, 2},
                            {"M U", 1, 3}, {"M Z", 6, 6}};
    std::vector<Record> records;
    for (const Shape& sh : shapes) {
        Record r;
        r.name = sh.name;
        r.shape_code = sh.code;
        records.push_back(r);
    }
    Write_Database(records);
    for (const Shape& sh : shapes) EXPECT_EQ(Profile_Family_Code(sh.name), sh.family) << sh.name;
    EXPECT_EQ(Profile_Family_Code("U300"), 3);   // not in the database: the name decides
}

// ProfilData.bin and PROFIL are one catalogue: the section's record is held
// once, bears the name and shape letter of its row, and its values can
// describe a section. EN 10365 IPE 300: h 30, b 15, t_w 0.71, t_f 1.07 cm,
// r1 1.5 cm (value 26; PROFIL's value 25), A 53.8 cm2, I_y 8356, I_z 604 cm4
// (values 14 and 19): record and row hold the values its dimensions give
// (A 53.81 cm2), as the catalogue's generator writes them.
TEST_F(ProfilTable, CatalogueSectionStateChecksTheRecordAgainstItsRow)
{
    const std::map<int, float> ipe =
        kxcatalogue::Section_Values(0, 1, {{0, 30}, {1, 15}, {2, 0.71f}, {3, 1.07f}, {26, 1.5f}});
    EXPECT_NEAR(ipe.at(4), 53.8, 0.05);
    EXPECT_NEAR(ipe.at(14), 8356, 8);
    EXPECT_NEAR(ipe.at(19), 604, 1);
    const std::map<int, float> row = kxcatalogue::Section_Row(ipe);
    auto record = [&](const std::string& alt, int shape, std::map<int, float> values) {
        return kxcatalogue::Section_Record("IPE 300", alt, shape, 1, values);
    };
    auto with = [&](int k, float v) {
        std::map<int, float> values = ipe;
        values[k] = v;
        return values;
    };
    // t_f of the row (10.7 mm) in the next float: a record of its own
    // dimensions, whose section values its row holds too (the generator
    // writes both from the record's)
    const float t_f_next = std::nextafter(1.07f, 2.0f);
    const std::map<int, float> ipe_next =
        kxcatalogue::Section_Values(0, 1, {{0, 30}, {1, 15}, {2, 0.71f}, {3, t_f_next}, {26, 1.5f}});
    std::map<int, float> row_next = kxcatalogue::Section_Row(ipe_next);
    row_next[3] = 1.07f;
    struct Case {
        const char* what;
        std::vector<Record> database;
        int state;
        const char* says;
        std::map<int, float> row = {};   // PROFIL's row when not the IPE's
    };
    const Case cases[] = {
        {"sound", {record("IPE300", 0, ipe)}, PROFILDATA_PRESENT, ""},
        {"another name", {record("IPE330", 0, ipe)}, PROFILDATA_DAMAGED, "kein eindeutiger Datensatz des Katalogprofils IPE300"},
        {"doubled", {record("IPE300", 0, ipe), record("IPE300", 0, ipe)}, PROFILDATA_DAMAGED, "kein eindeutiger"},
        {"another shape", {record("IPE300", 1, ipe)}, PROFILDATA_DAMAGED, "Form U, PROFIL führt IPE300 mit der Form D"},
        {"h negative", {record("IPE300", 0, with(0, -30))}, PROFILDATA_DAMAGED, "an Stelle 0 den Wert -30"},
        {"t_f zero", {record("IPE300", 0, with(3, 0))}, PROFILDATA_DAMAGED, "an Stelle 3 den Wert 0"},
        {"I_z zero", {record("IPE300", 0, with(19, 0))}, PROFILDATA_DAMAGED, "an Stelle 19 den Wert 0"},
        {"a value infinite", {record("IPE300", 0, with(30, INFINITY))}, PROFILDATA_DAMAGED, "an Stelle 30 den Wert inf"},
        // the plates and radii are the row's within its decimals (EN 10365
        // gives them in mm to 0.1 mm): before, each of these was built
        {"h tenfold", {record("IPE300", 0, with(0, 300))}, PROFILDATA_DAMAGED,
         "an Stelle 0 den Wert 300 cm, PROFIL führt 30 cm"},
        {"b tenfold", {record("IPE300", 0, with(1, 150))}, PROFILDATA_DAMAGED, "an Stelle 1 den Wert 150 cm"},
        {"t_f 0.1 mm more", {record("IPE300", 0, with(3, 1.08f))}, PROFILDATA_DAMAGED,
         "an Stelle 3 den Wert 1.08 cm, PROFIL führt 1.07 cm"},
        {"root radius negative", {record("IPE300", 0, with(26, -1.5f))}, PROFILDATA_DAMAGED,
         "an Stelle 26 den Wert -1.5 cm, PROFIL führt 1.5 cm"},
        {"toe radius where the row has none", {record("IPE300", 0, with(27, 0.1f))}, PROFILDATA_DAMAGED,
         "an Stelle 27 den Wert 0.1 cm, PROFIL führt 0 cm"},
        {"t_f the row's 10.7 mm in another float", {record("IPE300", 0, ipe_next)}, PROFILDATA_PRESENT, "", row_next},
        {"flange slope 100 %", {record("IPE300", 0, with(37, 100))}, PROFILDATA_DAMAGED, "an Stelle 37 den Wert 100"},
        // the section values are those the dimensions give: the table's
        // rounded area is not the section's
        {"A as the table rounds it", {record("IPE300", 0, with(4, 53.8f))}, PROFILDATA_DAMAGED,
         "an Stelle 4 A = 53.8 cm^2 gespeichert"},
    };
    for (const Case& c : cases) {
        Reset_Modules();
        Write_Database(c.database);
        Write_Table(Row_Bytes("IPE300", c.row.empty() ? row : c.row, "   D"));
        char why[256] = "";
        EXPECT_EQ(Profil_Catalogue_Section_State("IPE300", why, sizeof why), c.state) << c.what;
        EXPECT_NE(std::string(why).find(c.says), std::string::npos) << c.what << ": " << why;
        // every reader takes the verdict: the record's reader and the 35 values
        const bool sound = c.state == PROFILDATA_PRESENT;
        EXPECT_EQ(Profil_Catalogue_Entry("IPE300", nullptr, nullptr, 0) != nullptr, sound) << c.what;
        Use_Database();
        float values[PROFIL_VALUE_COUNT];
        char family[PROFIL_FAMILY_SIZE];
        EXPECT_EQ(Get_Profile_Values("IPE300", values, family), sound ? PROFILDATA_RESULT : 0) << c.what;
        Profile_Values_Clear_Cache();
    }
    // A name neither file holds is no catalogue section; without the
    // database the state is the file's.
    char why[256];
    EXPECT_EQ(Profil_Catalogue_Section_State("XY 1", why, sizeof why), PROFILDATA_PRESENT);
    unlink((data + "/ProfilData.bin").c_str());
    Reset_Modules();
    EXPECT_EQ(Profil_Catalogue_Section_State("IPE300", why, sizeof why), PROFILDATA_MISSING);
}

// What the run forms of the catalogue (the record, its row of PROFIL, the
// section's verdict, the 35 values) is kept while both files keep their
// identity, and formed again from files replaced or edited since: a file
// renamed over the old one (another inode, the same size and time) and one
// rewritten in place (the same inode and size, another modification time).
// EN 10056-1 L 150 x 90 x 10 (t = 1.0 cm) and, in the new files, the same
// name with t = 1.2 cm: the values read after the change are the new file's
// (A of L 150 x 90 x 12: 27.5 cm2 by the table, against 23.2 cm2), and a
// row of PROFIL alone made another one than the record's is refused.
TEST_F(ProfilTable, ChangedCatalogueFileIsReadAgain)
{
    auto angle = [](float t) {
        return kxcatalogue::Section_Values(3, 33, {{0, 15}, {1, 9}, {2, t}, {3, t}, {26, 1.2f}, {27, 0.6f}});
    };
    const std::map<int, float> thin = angle(1.0f), thick = angle(1.2f);
    EXPECT_NEAR(thin.at(PV_A), 23.2, 0.1);
    EXPECT_NEAR(thick.at(PV_A), 27.5, 0.1);
    auto database = [](const std::map<int, float>& values) {
        return kxcatalogue::Record_Bytes(kxcatalogue::Section_Record("L 150 X 90 X 10", "L150X90X10", 3, 33, values));
    };
    auto table = [](const std::map<int, float>& values) {
        return Row_Bytes("L150X90X10", kxcatalogue::Section_Row(values), "   L");
    };
    const timespec old_time[2] = {{1000000000, 0}, {1000000000, 0}};
    const timespec new_time[2] = {{1000000100, 0}, {1000000100, 0}};
    // Writes the file as the case does: renamed over the old one with the
    // old one's times, or in place with later ones.
    auto put = [&](const std::string& name, const std::string& bytes, bool renamed) {
        const std::string path = data + "/" + name;
        const std::string written = renamed ? path + ".new" : path;
        ASSERT_TRUE(kxtest::Write_File(written, bytes));
        ASSERT_EQ(utimensat(AT_FDCWD, written.c_str(), renamed ? old_time : new_time, 0), 0);
        if (renamed) {
            ASSERT_EQ(rename(written.c_str(), path.c_str()), 0);
        }
    };
    struct Case {
        const char* what;
        bool renamed;
        bool database_too;   // else PROFIL's row alone changes
    };
    const Case cases[] = {
        {"both files renamed over the old ones", true, true},
        {"both files rewritten in place", false, true},
        {"PROFIL's row alone renamed over the old one", true, false},
        {"PROFIL's row alone rewritten in place", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_Modules();
        put("ProfilData.bin", database(thin), false);
        put("PROFIL", table(thin), false);
        for (const char* name : {"ProfilData.bin", "PROFIL"})
            ASSERT_EQ(utimensat(AT_FDCWD, (data + "/" + name).c_str(), old_time, 0), 0);
        float values[PROFIL_VALUE_COUNT];
        char family[PROFIL_FAMILY_SIZE];
        char why[256] = "";
        // formed once: the state, the values of the row and of the record
        ASSERT_EQ(Profil_Catalogue_Section_State("L150X90X10", why, sizeof why), PROFILDATA_PRESENT) << why;
        ASSERT_EQ(Get_Profile_Values("L150X90X10", values, family), 1);
        EXPECT_FLOAT_EQ(values[PV_A], thin.at(PV_A));
        const ProfilData_Entry* entry = ProfilData_Find("L150X90X10");
        ASSERT_NE(entry, nullptr);
        EXPECT_FLOAT_EQ(entry->values[PV_A], thin.at(PV_A));

        if (c.database_too) put("ProfilData.bin", database(thick), c.renamed);
        put("PROFIL", table(thick), c.renamed);

        const int state = Profil_Catalogue_Section_State("L150X90X10", why, sizeof why);
        if (c.database_too) {
            EXPECT_EQ(state, PROFILDATA_PRESENT) << why;
            EXPECT_EQ(Get_Profile_Values("L150X90X10", values, family), 1);
            EXPECT_FLOAT_EQ(values[PV_A], thick.at(PV_A));
            entry = ProfilData_Find("L150X90X10");
            ASSERT_NE(entry, nullptr);
            EXPECT_FLOAT_EQ(entry->values[PV_A], thick.at(PV_A));
        } else {
            // the record (t 10 mm) and its row (12 mm) are no longer one section
            EXPECT_EQ(state, PROFILDATA_DAMAGED);
            EXPECT_NE(std::string(why).find("an Stelle 2 den Wert 1 cm, PROFIL führt 1.2 cm"), std::string::npos)
                << why;
            EXPECT_EQ(Get_Profile_Values("L150X90X10", values, family), 0);
        }
    }
}

// A round bar (shape O) has no plates for the engines: the catalogue check
// compares its values with the closed forms of the solid circle, d = 2 cm:
// A = pi d²/4 = pi, I = pi d⁴/64 = pi/4, W_el = pi d³/32 = pi/4, W_pl = d³/6,
// i = d/4, I_T = pi d⁴/32, I_w = 0. Before, no value of a round bar could
// be formed and every reader refused the section.
TEST_F(ProfilTable, RoundBarIsCheckedAgainstTheClosedFormsOfTheCircle)
{
    const double pi = M_PI, d = 2;
    std::map<int, float> bar = {{0, (float)d},
                                {4, (float)(pi * d * d / 4)},
                                {5, (float)(0.785 * pi * d * d / 4)},
                                {6, (float)(d / 2)},
                                {7, (float)(d / 2)},
                                {9, (float)(pi * d / 100)},
                                {10, (float)(pi * pow(d, 4) / 64)},
                                {11, (float)(pi * pow(d, 4) / 64)},
                                {14, (float)(pi * pow(d, 4) / 64)},
                                {15, (float)(pi * pow(d, 3) / 32)},
                                {16, (float)(pi * pow(d, 3) / 32)},
                                {17, (float)(pow(d, 3) / 6)},
                                {18, (float)(d / 4)},
                                {19, (float)(pi * pow(d, 4) / 64)},
                                {20, (float)(pi * pow(d, 3) / 32)},
                                {21, (float)(pi * pow(d, 3) / 32)},
                                {22, (float)(pow(d, 3) / 6)},
                                {23, (float)(d / 4)},
                                {24, (float)(pi * pow(d, 4) / 32)}};
    struct Case {
        const char* what;
        int k;
        float value;
        int state;
    } const cases[] = {{"the closed forms", 4, bar[4], PROFILDATA_PRESENT},
                       {"A of d = 21 mm", 4, (float)(pi * 2.1 * 2.1 / 4), PROFILDATA_DAMAGED},
                       {"W_pl as W_el", 17, bar[15], PROFILDATA_DAMAGED},
                       {"I_T of I_1", 24, bar[14], PROFILDATA_DAMAGED}};
    for (const Case& c : cases) {
        Reset_Modules();
        std::map<int, float> values = bar;
        values[c.k] = c.value;
        Write_Database({kxcatalogue::Section_Record("RD 20", "RD20", 9, 0, values)});
        Write_Table(Row_Bytes("RD20", kxcatalogue::Section_Row(bar), "   O"));
        char why[256] = "";
        EXPECT_EQ(Profil_Catalogue_Section_State("RD20", why, sizeof why), c.state) << c.what << ": " << why;
    }
}

}  // namespace
