// The table of load combinations without a screen: the display factors of
// the unit systems, the conversion of rows back to combinations, the rows of
// an import from a component (placement, torsion carried to the shear
// centre), the rows of a text import, the check of the selection tool's
// answer and the import protocol. Also the pictures of the page: the shipped
// files are exactly what tests/app/forces_pictures.h draws.
#include "app/loadcomb.h"
#include "app/loadpage.h"
#include "app_fixture.h"
#include "lib/memhelp.h"
#include "lib/sva_table.h"
#include "lib/toollaunch.h"

#include "tests/app/forces_pictures.h"
#include "tests/platform/gfx_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// A table slot of the page's row size on area 0 (no screen needed), freed at the end.
class LoadTable : public ::testing::Test {
protected:
    int table = -1;
    void SetUp() override
    {
        table = Define_SVA_Table(0, 100, 10, 930, 22, (int)sizeof(Load_Table_Row), Load_Row_Painter);
        ASSERT_GE(table, 0);
    }
    void TearDown() override { Undefine_SVA_Table(table); }

    void Append(double n, const char* name = "")
    {
        Load_Table_Row row;
        memset(&row, 0, sizeof row);
        snprintf(row.name, sizeof row.name, "%s", name);
        row.N = n;
        Append_SVA_Table_Row(table, &row);
    }
    Load_Table_Row* Row(int k)
    {
        int i = 0;
        for (void* r = First_SVA_Table_Row(table); r; r = Next_SVA_Table_Row(table), i++)
            if (i == k) return (Load_Table_Row*)r;
        return nullptr;
    }
};

std::string Trimmed(const char* text)
{
    std::string s(text);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// One combination in storage units (N, N·mm, N·mm²).
Load_Combination Stored()
{
    Load_Combination c;
    memset(&c, 0, sizeof c);
    snprintf(c.name, sizeof c.name, "Wind links");
    c.N = 150000.0;      // 150 kN
    c.M_y = 2.4e8;       // 240 kNm
    c.M_z = 3.0e7;       // 30 kNm
    c.V_y = 12000.0;     // 12 kN
    c.V_z = 85000.0;     // 85 kN
    c.T_t = 1.5e6;       // 1.5 kNm
    c.T_w = 2.0e6;       // 2 kNm
    c.B = 4.5e9;         // 4.5 kNm²
    return c;
}

// The stored combination as the page shows it. Oracle: the SI prefixes,
// 1 kN = 1e3 N, 1 m = 1e3 mm, 1 cm = 10 mm, so 1 kNm = 1e6 N·mm,
// 1 kNcm = 1e4 N·mm, 1 Nm = 1e3 N·mm, 1 kNm² = 1e9 N·mm², 1 kNcm² = 1e5 N·mm²,
// 1 Nm² = 1e6 N·mm².
struct Shown_Case {
    int units;
    double N, M_y, V_z, M_z, V_y, T_t, T_w, B;
};
const Shown_Case SHOWN[] = {
    {UNITS_KN_KNM, 150.0, 240.0, 85.0, 30.0, 12.0, 1.5, 2.0, 4.5},
    {UNITS_KN_KNCM, 150.0, 24000.0, 85.0, 3000.0, 12.0, 150.0, 200.0, 45000.0},
    {UNITS_N_NM, 150000.0, 240000.0, 85000.0, 30000.0, 12000.0, 1500.0, 2000.0, 4500.0},
    {7, 150000.0, 2.4e8, 85000.0, 3.0e7, 12000.0, 1.5e6, 2.0e6, 4.5e9},   // no unit system: as stored
};

void Expect_Close(double expected, double actual, const char* what, int units)
{
    EXPECT_NEAR(actual, expected, 1e-12 * std::fabs(expected) + 1e-12) << what << ", unit system " << units;
}

TEST(LoadRows, ShownInTheUnitsOfThePageAndBackUnchanged)
{
    const Load_Combination stored = Stored();
    for (const Shown_Case& c : SHOWN) {
        Load_Table_Row row;
        Load_Combination_to_Row(&stored, c.units, &row);
        Expect_Close(c.N, row.N, "N", c.units);
        Expect_Close(c.M_y, row.M_y, "M_y", c.units);
        Expect_Close(c.V_z, row.V_z, "V_z", c.units);
        Expect_Close(c.M_z, row.M_z, "M_z", c.units);
        Expect_Close(c.V_y, row.V_y, "V_y", c.units);
        Expect_Close(c.T_t, row.T_t, "T_t", c.units);
        Expect_Close(c.T_w, row.T_w, "T_w", c.units);
        Expect_Close(c.B, row.B, "B", c.units);
        EXPECT_EQ(strlen(row.name), 40u);
        EXPECT_EQ(Trimmed(row.name), "Wind links");

        Load_Combination back;
        Load_Row_to_Combination(&row, c.units, &back);
        Expect_Close(stored.N, back.N, "N back", c.units);
        Expect_Close(stored.M_y, back.M_y, "M_y back", c.units);
        Expect_Close(stored.M_z, back.M_z, "M_z back", c.units);
        Expect_Close(stored.V_y, back.V_y, "V_y back", c.units);
        Expect_Close(stored.V_z, back.V_z, "V_z back", c.units);
        Expect_Close(stored.T_t, back.T_t, "T_t back", c.units);
        Expect_Close(stored.T_w, back.T_w, "T_w back", c.units);
        Expect_Close(stored.B, back.B, "B back", c.units);
    }
}

// A value typed on the page: 12.5 in the moment column of each system.
// Oracle: 12.5 kNm = 1.25e7 N·mm, 12.5 kNcm = 1.25e5 N·mm, 12.5 Nm = 1.25e4 N·mm;
// a bimoment of 12.5 kNm² = 1.25e10 N·mm², kNcm² 1.25e6, Nm² 1.25e7.
TEST(LoadRows, TypedValuesStoredInNewtonAndMillimetre)
{
    const struct { int units; double moment, bimoment, force; } cases[] = {
        {UNITS_KN_KNM, 1.25e7, 1.25e10, 12500.0},
        {UNITS_KN_KNCM, 1.25e5, 1.25e6, 12500.0},
        {UNITS_N_NM, 1.25e4, 1.25e7, 12.5},
    };
    for (const auto& c : cases) {
        Load_Table_Row row;
        memset(&row, 0, sizeof row);
        row.M_y = row.M_z = row.T_t = row.T_w = row.B = row.N = row.V_y = row.V_z = 12.5;
        Load_Combination s;
        Load_Row_to_Combination(&row, c.units, &s);
        Expect_Close(c.moment, s.M_y, "M_y", c.units);
        Expect_Close(c.moment, s.M_z, "M_z", c.units);
        Expect_Close(c.moment, s.T_t, "T_t", c.units);
        Expect_Close(c.moment, s.T_w, "T_w", c.units);
        Expect_Close(c.bimoment, s.B, "B", c.units);
        Expect_Close(c.force, s.N, "N", c.units);
        Expect_Close(c.force, s.V_y, "V_y", c.units);
        Expect_Close(c.force, s.V_z, "V_z", c.units);
    }
}

TEST(LoadRows, EmptyMeansEveryValueAtMostOneHundredth)
{
    const struct { double value; int empty; } cases[] = {
        {0.0, 1}, {0.01, 1}, {-0.01, 1}, {0.0101, 0}, {-3.0, 0}, {NAN, 0},
    };
    for (const auto& c : cases)
        for (int column = 0; column < 8; column++) {
            Load_Table_Row row;
            memset(&row, 0, sizeof row);
            double* v[8] = {&row.N, &row.M_y, &row.V_z, &row.M_z, &row.V_y, &row.T_t, &row.B, &row.T_w};
            *v[column] = c.value;
            EXPECT_EQ(Load_Row_Is_Empty(&row), c.empty) << c.value << " in column " << column;
        }
}

TEST_F(LoadTable, EmptyTableGivesOneEmptyCombination)
{
    int count = 5;
    Load_Combination* array = nullptr;
    Table_Rows_to_Load_Combinations_In(table, UNITS_KN_KNM, &count, &array);
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(std::string(array[0].name), std::string(40, ' '));
    EXPECT_EQ(array[0].N, 0.0);
    EXPECT_EQ(array[0].B, 0.0);
    // A second conversion frees the first array (the leak check of the build sees it).
    Append(2.0, "Lk 1");
    Append(-3.0, "Lk 2");
    Table_Rows_to_Load_Combinations_In(table, UNITS_KN_KNM, &count, &array);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Trimmed(array[1].name), "Lk 2");
    EXPECT_DOUBLE_EQ(array[1].N, -3000.0);   // -3 kN
    Mem_Free(__FILE__, __LINE__, "test", array);
}

// Sets of the selection tool: N, V_y, V_z, M_t, M_y, M_z in kN and kNm.
// Shear centre y_M = -50 mm, z_M = 120 mm from the centroid.
// Oracle, statics of the section: the shear forces act in the centroid; their
// moment about the shear centre's axis is V_y z_M - V_z y_M, so the torsion
// moment there is T_t = M_t + 0.001 (V_y z_M - V_z y_M) kNm (kN·mm = 0.001 kNm):
// 1.5 + 0.001 (20 · 120 - (-30) · (-50)) = 2.4 kNm. Given as total torsion,
// M_t is taken as it is. Unit systems as the SI prefixes: 1 kNm = 100 kNcm =
// 1000 Nm, 1 kN = 1000 N. Forces about principal axes at 30° to the section
// axes (the shear centre's y_M, z_M stay about the section axes): the lever
// arms take the forces turned into the section axes, V_y = 20 cos 30° + 30
// sin 30° = 32.3205, V_z = -30 cos 30° + 20 sin 30° = -15.9808 kN:
// 1.5 + 0.001 (32.3205 · 120 - 15.9808 · 50) = 4.5794 kNm (the forces as
// typed with the section's lever arms gave 2.4).
TEST(ComponentImport, TorsionCarriedToTheShearCentreInEveryUnitSystem)
{
    const double set[6] = {10.0, 20.0, -30.0, 1.5, 40.0, 5.0};
    const double turned = 30.0 * M_PI / 180.0;
    const struct { int units, total; double angle, N, V_y, V_z, M_y, M_z, T_t; } cases[] = {
        {UNITS_KN_KNM, 0, 0.0, 10.0, 20.0, -30.0, 40.0, 5.0, 2.4},
        {UNITS_KN_KNCM, 0, 0.0, 10.0, 20.0, -30.0, 4000.0, 500.0, 240.0},
        {UNITS_N_NM, 0, 0.0, 10000.0, 20000.0, -30000.0, 40000.0, 5000.0, 2400.0},
        {UNITS_KN_KNM, 1, 0.0, 10.0, 20.0, -30.0, 40.0, 5.0, 1.5},
        {UNITS_KN_KNCM, 1, 0.0, 10.0, 20.0, -30.0, 4000.0, 500.0, 150.0},
        {UNITS_N_NM, 1, 0.0, 10000.0, 20000.0, -30000.0, 40000.0, 5000.0, 1500.0},
        {UNITS_KN_KNM, 0, turned, 10.0, 20.0, -30.0, 40.0, 5.0, 4.579423},
        {UNITS_KN_KNM, 1, turned, 10.0, 20.0, -30.0, 40.0, 5.0, 1.5},
    };
    for (const auto& c : cases) {
        Load_Table_Row row;
        Component_Set_to_Row(set, c.units, c.total, -50.0, 120.0, c.angle, 2, &row);
        const double tol = 1e-6 * std::fabs(c.T_t);
        EXPECT_NEAR(row.T_t, c.T_t, tol) << "units " << c.units << " total " << c.total;
        EXPECT_NEAR(row.N, c.N, 1e-9) << c.units;
        EXPECT_NEAR(row.V_y, c.V_y, 1e-9) << c.units;
        EXPECT_NEAR(row.V_z, c.V_z, 1e-9) << c.units;
        EXPECT_NEAR(row.M_y, c.M_y, 1e-9) << c.units;
        EXPECT_NEAR(row.M_z, c.M_z, 1e-9) << c.units;
        EXPECT_EQ(row.T_w, 0.0);
        EXPECT_EQ(row.B, 0.0);
        EXPECT_EQ(Trimmed(row.name), "Import Lk 3");
    }
}

TEST_F(LoadTable, ImportedSetsFillTheEmptyRowsThenAppend)
{
    Append(0.0, "leer 1");
    Append(0.005, "leer 2");   // below 0.01: empty
    const double sets[3][6] = {{1, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0}};
    int current = 0;
    for (int i = 0; i < 3; i++) {
        Load_Table_Row row;
        Component_Set_to_Row(sets[i], UNITS_KN_KNM, 0, 0.0, 0.0, 0.0, i, &row);
        EXPECT_EQ(Place_Imported_Row(table, &row, &current), 1);
    }
    ASSERT_EQ(Inquire_SVA_Table_Row_Count(table), 3);
    for (int k = 0; k < 3; k++) {
        EXPECT_DOUBLE_EQ(Row(k)->N, k + 1.0);
        EXPECT_EQ(Trimmed(Row(k)->name), "Import Lk " + std::to_string(k + 1));
    }
}

TEST_F(LoadTable, ImportedSetsAfterAFilledFirstRowAreAllAppended)
{
    Append(7.0, "Eigengewicht");
    Append(0.0, "leer");
    int current = 0;
    for (int i = 0; i < 3; i++) {
        const double set[6] = {(double)(i + 1), 0, 0, 0, 0, 0};
        Load_Table_Row row;
        Component_Set_to_Row(set, UNITS_KN_KNM, 0, 0.0, 0.0, 0.0, i, &row);
        EXPECT_EQ(Place_Imported_Row(table, &row, &current), 1);
    }
    ASSERT_EQ(Inquire_SVA_Table_Row_Count(table), 5);
    EXPECT_EQ(Trimmed(Row(0)->name), "Eigengewicht");
    EXPECT_EQ(Trimmed(Row(1)->name), "leer");
    EXPECT_DOUBLE_EQ(Row(4)->N, 3.0);
}

// The text import appends its rows in the page's units as they stand in the
// file: with unit system 1 (kN, kNcm) the numbers stay, and only the
// conversion back to storage multiplies (12.5 kN = 12500 N, 350 kNcm =
// 3.5e6 N·mm, 80 kNcm² = 8e6 N·mm²).
TEST_F(LoadTable, TextImportRowsAreTakenInThePageUnits)
{
    Append(1.0, "vorher");
    const double values[16] = {12.5, 350.0, 4.0, 20.0, 1.0, 2.0, 3.0, 80.0,
                               -1.0, -2.0, -3.0, -4.0, -5.0, -6.0, -7.0, -8.0};
    char names[2][LOAD_ROW_NAME_WIDTH] = {"Lk Wind", "Lk Schnee"};
    EXPECT_EQ(Append_Text_Import_Rows(table, values, 8, &names[0][0], LOAD_ROW_NAME_WIDTH, 2), 2);
    ASSERT_EQ(Inquire_SVA_Table_Row_Count(table), 3);
    Load_Table_Row* r = Row(1);
    EXPECT_EQ(r->N, 12.5);
    EXPECT_EQ(r->M_y, 350.0);
    EXPECT_EQ(r->V_z, 4.0);
    EXPECT_EQ(r->M_z, 20.0);
    EXPECT_EQ(r->V_y, 1.0);
    EXPECT_EQ(r->T_t, 2.0);
    EXPECT_EQ(r->T_w, 3.0);
    EXPECT_EQ(r->B, 80.0);
    EXPECT_EQ(Trimmed(r->name), "Lk Wind");
    EXPECT_EQ(strlen(r->name), 40u);
    EXPECT_EQ(Trimmed(Row(2)->name), "Lk Schnee");

    int count = 0;
    Load_Combination* array = nullptr;
    Table_Rows_to_Load_Combinations_In(table, UNITS_KN_KNCM, &count, &array);
    ASSERT_EQ(count, 3);
    EXPECT_DOUBLE_EQ(array[1].N, 12500.0);
    EXPECT_DOUBLE_EQ(array[1].M_y, 3.5e6);
    EXPECT_DOUBLE_EQ(array[1].B, 8e6);
    Mem_Free(__FILE__, __LINE__, "test", array);
}

TEST_F(LoadTable, ImportsStopAtTheRowLimit)
{
    Load_Table_Row blank;
    memset(&blank, 0, sizeof blank);
    blank.N = 1.0;
    for (int k = 0; k < LOAD_TABLE_MAX_ROWS - 1; k++) Append_SVA_Table_Row(table, &blank);
    const double values[16] = {1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2};
    EXPECT_EQ(Append_Text_Import_Rows(table, values, 8, nullptr, 0, 2), 1);
    EXPECT_EQ(Inquire_SVA_Table_Row_Count(table), LOAD_TABLE_MAX_ROWS);
    int current = 0;
    EXPECT_EQ(Place_Imported_Row(table, &blank, &current), 0);
    EXPECT_EQ(Inquire_SVA_Table_Row_Count(table), LOAD_TABLE_MAX_ROWS);
}

// The selection tool's answer names the component and its exchange file; a
// name that would lead elsewhere as a path is refused.
TEST(ComponentImport, AnswersThatLeadOutOfTheProjectAreRefused)
{
    const struct { const char* name; const char* exchange; int safe; } cases[] = {
        {"Rahmen Achse 3", "/projekt/BAU1/AAAA", 1},
        {"Träger a..b", "/projekt/BAU1/AAAA", 0},
        {"../Rahmen", "/projekt/BAU1/AAAA", 0},
        {"Halle/Rahmen", "/projekt/BAU1/AAAA", 0},
        {"Halle\\Rahmen", "/projekt/BAU1/AAAA", 0},
        {"/etc/passwd", "/projekt/BAU1/AAAA", 0},
        {"C:Rahmen", "/projekt/BAU1/AAAA", 0},
        {"Rahmen", "/projekt/../etc/AAAA", 0},
        {"Rahmen", "/projekt/a..b/AAAA", 1},
    };
    for (const auto& c : cases) {
        Component_Selection s;
        memset(&s, 0, sizeof s);
        snprintf(s.name, sizeof s.name, "%s", c.name);
        snprintf(s.exchange_base, sizeof s.exchange_base, "%s", c.exchange);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Component_Answer_Is_Safe(&s), c.safe) << c.name << " " << c.exchange;
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), c.safe ? 0 : 1) << err;
    }
}

class ImportProtocol : public kxapp::AppTest {};

TEST_F(ImportProtocol, LinesOfAnImportCountedAndRemoved)
{
    EXPECT_EQ(Count_Import_Protocol_Lines(), 0);
    Component_Selection s;
    memset(&s, 0, sizeof s);
    snprintf(s.name, sizeof s.name, "Rahmen");
    snprintf(s.last_action, sizeof s.last_action, "Berechnung");
    FILE* f = Open_Import_Protocol(0, 0);
    ASSERT_NE(f, nullptr);
    Write_Import_Protocol_Head(f, &s, "x = 2.50 m");
    Write_Import_Protocol_Stamp(f, 5, 3, 126, 9, 7);
    fclose(f);
    EXPECT_EQ(kxtest::Read_All(File(".EXP")),
              "QUB-Export-Bauteil: Rahmen (letzte Aktion: Berechnung)\n"
              "Kontrollpunkt: x = 2.50 m\n"
              "Import erfolgreich: 05.03.26 09:07\n"
              "----------------------\n");
    EXPECT_EQ(Count_Import_Protocol_Lines(), 4);
    EXPECT_EQ(Open_Import_Protocol(1, 0), nullptr);
    EXPECT_FALSE(Exists(".EXP"));
    EXPECT_EQ(Count_Import_Protocol_Lines(), 0);
}

// ---------------------------------------------------------------------------
// The pictures
// ---------------------------------------------------------------------------

std::string Shipped(const char* file)
{
    const char* data = getenv("KX_TEST_DATA");
    return std::string(data ? data : "tests/app/data") + "/../../../data/" + file;
}

class ForcesPictures : public GfxTest {};

TEST_F(ForcesPictures, ShippedFilesAreTheDrawnPictures)
{
    setenv("QUB_SCREEN", "1280x768", 1);   // wider than the widest picture, the table head
    Start();
    const char* update = getenv("KX_UPDATE_GOLDEN");
    for (const forces_pictures::Picture& p : forces_pictures::Pictures()) {
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxFgc(WHITE_CI);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxView(0, 0, p.width - 1, p.height - 1);
        p.paint();
        std::vector<uint32_t> pixels((size_t)p.width * p.height);
        for (int y = 0; y < p.height; y++)
            for (int x = 0; x < p.width; x++) pixels[(size_t)y * p.width + x] = Pixel(x, y);
        std::string drawn = Bmp24(p.width, p.height, pixels);
        if (update && std::string(update) == "1") {
            std::ofstream(Shipped(p.file), std::ios::binary) << drawn;
            continue;
        }
        EXPECT_TRUE(kxtest::Read_All(Shipped(p.file), "missing") == drawn) << Shipped(p.file);
    }
}

}   // namespace
