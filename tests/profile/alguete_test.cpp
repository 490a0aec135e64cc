// The aluminium alloy table against EN 1999-1-1 Tables 3.2a and 3.2b, the
// heat-affected-zone factors against their definition, the fallback row and
// the user rows.
#include "profile/alguete.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// EN 1999-1-1:2007 + A1:2009 Table 3.2a (sheet, strip and plate) and Table 3.2b
// (extruded profiles, tubes and bars), in the order of the tables: thickness
// range, f_o, f_u, A50, f_o,haz, f_u,haz, rho_o,haz, rho_u,haz, buckling class
// and n_p.
struct Standard_Row {
    // Names do not identify a row: "6005A T6 ¾ 5" stands twice below, with f_o 225 and 215, for
    // two product forms. Only the position in the array tells them apart.
    const char* name;
    // Thickness is in mm and strengths in N/mm². Where two ranges adjoin, the upper one starts
    // 0.001 above the end of the lower, as 0 to 5 and 5.001 to 25 for 6060 T5, so that a plate of
    // exactly 5 mm belongs to the lower row only. Both factors are 1 where the zone keeps the full
    // strength, as in the O/H111 rows.
    double      t_min, t_max, f_o, f_u, A50, f_o_haz, f_u_haz, rho_o, rho_u;
    // One letter here, while the record under test holds a string, so only its first character is
    // compared.
    char        buckling_class;
    double      n_p;
};
// The index in this array is the row id that the alloy table must use. Inserting, dropping or
// reordering a line shifts the ids after it, and with them the bare ids in the tests below, such
// as 35, 57 or 75.
const Standard_Row TABLES_3_2[] = {
    {"3004 H14", 0, 6, 180, 220, 1, 75, 155, 0.42, 0.70, 'B', 23},
    {"3004 H24/H34", 0, 3, 170, 220, 3, 75, 155, 0.44, 0.70, 'B', 18},
    {"3004 H16", 0, 4, 200, 240, 1, 75, 155, 0.38, 0.65, 'B', 25},
    {"3004 H26/H36", 0, 3, 190, 240, 3, 75, 155, 0.39, 0.65, 'B', 20},
    {"3005 H14", 0, 6, 150, 170, 1, 56, 115, 0.37, 0.68, 'B', 38},
    {"3005 H24", 0, 3, 130, 170, 4, 56, 115, 0.43, 0.68, 'B', 18},
    {"3005 H16", 0, 4, 175, 195, 1, 56, 115, 0.32, 0.59, 'B', 43},
    {"3005 H26", 0, 3, 160, 195, 3, 56, 115, 0.35, 0.59, 'B', 24},
    {"3103 H14", 0, 25, 120, 140, 2, 44, 90, 0.37, 0.64, 'B', 31},
    {"3103 H24", 0, 12.5, 110, 140, 4, 44, 90, 0.40, 0.64, 'B', 20},
    {"3103 H16", 0, 4, 145, 160, 1, 44, 90, 0.30, 0.56, 'B', 48},
    {"3103 H26", 0, 4, 135, 160, 2, 44, 90, 0.33, 0.56, 'B', 28},
    {"5005 O/H111", 0, 50, 35, 100, 15, 35, 100, 1, 1, 'B', 5},
    {"5005 H12", 0, 12.5, 95, 125, 2, 44, 100, 0.46, 0.80, 'B', 18},
    {"5005 H22/H32", 0, 12.5, 80, 125, 4, 44, 100, 0.55, 0.80, 'B', 11},
    {"5005 H14", 0, 12.5, 120, 145, 2, 44, 100, 0.37, 0.69, 'B', 25},
    {"5005 H24/H34", 0, 12.5, 110, 145, 3, 44, 100, 0.40, 0.69, 'B', 17},
    {"5052 H12", 0, 40, 160, 210, 4, 80, 170, 0.50, 0.81, 'B', 17},
    {"5052 H22/H32", 0, 40, 130, 210, 5, 80, 170, 0.62, 0.81, 'B', 10},
    {"5052 H14", 0, 25, 180, 230, 3, 80, 170, 0.44, 0.74, 'B', 19},
    {"5052 H24/H34", 0, 25, 150, 230, 4, 80, 170, 0.53, 0.74, 'B', 11},
    {"5049 O/H111", 0, 100, 80, 190, 12, 80, 190, 1, 1, 'B', 6},
    {"5049 H14", 0, 25, 190, 240, 3, 100, 190, 0.53, 0.79, 'B', 20},
    {"5049 H24/H34", 0, 25, 160, 240, 6, 100, 190, 0.63, 0.79, 'B', 12},
    {"5454 O/H111", 0, 80, 85, 215, 12, 85, 215, 1, 1, 'B', 5},
    {"5454 H14", 0, 25, 220, 270, 2, 105, 215, 0.48, 0.80, 'B', 22},
    {"5454 H24/H34", 0, 25, 200, 270, 4, 105, 215, 0.53, 0.80, 'B', 15},
    {"5754 O/H111", 0, 100, 80, 190, 12, 80, 190, 1, 1, 'B', 6},
    {"5754 H14", 0, 25, 190, 240, 3, 100, 190, 0.53, 0.79, 'B', 20},
    {"5754 H24/H34", 0, 25, 160, 240, 6, 100, 190, 0.63, 0.79, 'B', 12},
    {"5083 O/H111 ¾ 50", 0, 50, 125, 275, 11, 125, 275, 1, 1, 'B', 6},
    {"5083 O/H111 > 50", 50.001, 80, 115, 270, 14, 115, 270, 1, 1, 'B', 6},
    {"5083 H12", 0, 40, 250, 305, 3, 155, 275, 0.62, 0.90, 'B', 22},
    {"5083 H22/H32", 0, 40, 215, 305, 5, 155, 275, 0.72, 0.90, 'B', 14},
    {"5083 H14", 0, 25, 280, 340, 2, 155, 275, 0.55, 0.81, 'A', 22},
    {"5083 H24/H34", 0, 25, 250, 340, 4, 155, 275, 0.62, 0.81, 'A', 14},
    {"6061 T4/T451", 0, 12.5, 110, 205, 12, 95, 150, 0.86, 0.73, 'B', 23},
    {"6061 T6/T651", 0, 12.5, 240, 290, 6, 115, 175, 0.48, 0.60, 'A', 23},
    {"6061 T651", 12.501, 80, 240, 290, 6, 115, 175, 0.48, 0.60, 'A', 23},
    {"6082 T4/T451", 0, 12.5, 110, 205, 12, 100, 160, 0.91, 0.78, 'B', 8},
    {"6082 T61/T6151", 0, 12.5, 205, 280, 10, 125, 185, 0.61, 0.66, 'A', 15},
    {"6082 T6151", 12.501, 100, 200, 275, 12, 125, 185, 0.63, 0.67, 'A', 14},
    {"6082 T6/T651 ¾ 6", 0, 6, 260, 310, 6, 125, 185, 0.48, 0.60, 'A', 25},
    {"6082 T6/T651 > 6", 6.001, 12.5, 255, 300, 9, 125, 185, 0.49, 0.62, 'A', 27},
    {"6082 T651", 12.501, 100, 240, 295, 7, 125, 185, 0.52, 0.63, 'A', 21},
    {"7020 T6", 0, 12.5, 280, 350, 7, 205, 280, 0.73, 0.80, 'A', 19},
    {"7020 T651", 0, 40, 280, 350, 9, 205, 280, 0.73, 0.80, 'A', 19},
    {"8011A H14", 0, 12.5, 110, 125, 2, 37, 85, 0.34, 0.68, 'B', 37},
    {"8011A H24", 0, 12.5, 100, 125, 3, 37, 85, 0.37, 0.68, 'B', 22},
    {"8011A H16", 0, 4, 130, 145, 1, 37, 85, 0.28, 0.59, 'B', 33},
    {"8011A H26", 0, 4, 120, 145, 2, 37, 85, 0.31, 0.59, 'B', 33},
    // Table 3.2b
    {"5083 O/H111/F/H112", 0, 200, 110, 270, 12, 110, 270, 1, 1, 'B', 5},
    {"5083 H12/22/32", 0, 10, 200, 280, 6, 135, 270, 0.68, 0.96, 'B', 14},
    {"5083 H14/24/34", 0, 5, 235, 300, 4, 135, 270, 0.57, 0.90, 'A', 18},
    {"5454 O/H111/F/H112", 0, 25, 85, 200, 16, 85, 200, 1, 1, 'B', 5},
    {"5754 O/H111/F/H112", 0, 25, 80, 180, 14, 80, 180, 1, 1, 'B', 6},
    {"5754 H14/24/H34", 0, 10, 180, 240, 4, 100, 180, 0.56, 0.75, 'B', 16},
    {"6060 T5 ¾ 5", 0, 5, 120, 160, 8, 50, 80, 0.42, 0.50, 'B', 17},
    {"6060 T5 > 5", 5.001, 25, 100, 140, 8, 50, 80, 0.50, 0.57, 'B', 14},
    {"6060 T6 ¾ 15", 0, 15, 140, 170, 8, 60, 100, 0.43, 0.59, 'A', 24},
    {"6060 T6 ¾ 20", 0, 20, 160, 215, 12, 60, 100, 0.38, 0.47, 'A', 16},
    {"6060 T64", 0, 15, 120, 180, 12, 60, 100, 0.50, 0.56, 'A', 12},
    {"6060 T66 ¾ 3", 0, 3, 160, 215, 8, 65, 110, 0.41, 0.51, 'A', 16},
    {"6060 T66 > 3", 3.001, 25, 150, 195, 8, 65, 110, 0.43, 0.56, 'A', 18},
    {"6061 T4 < 25", 0, 25, 110, 180, 15, 95, 150, 0.86, 0.83, 'B', 8},
    {"6061 T4 ¾ 20", 0, 20, 110, 205, 16, 95, 150, 0.86, 0.73, 'B', 8},
    {"6061 T6 < 25", 0, 25, 240, 260, 8, 115, 175, 0.48, 0.67, 'A', 55},
    {"6061 T6 ¾ 20", 0, 20, 240, 290, 10, 115, 175, 0.48, 0.60, 'A', 23},
    {"6063 T5 ¾ 3", 0, 3, 130, 175, 8, 60, 100, 0.46, 0.57, 'B', 16},
    {"6063 T5 > 3", 3.001, 25, 110, 160, 7, 60, 100, 0.55, 0.63, 'B', 13},
    {"6063 T6 ¾ 25", 0, 25, 160, 195, 8, 65, 110, 0.41, 0.56, 'A', 24},
    {"6063 T6 ¾ 20", 0, 20, 190, 220, 10, 65, 110, 0.34, 0.50, 'A', 31},
    {"6063 T66 ¾ 10", 0, 10, 200, 245, 8, 75, 130, 0.38, 0.53, 'A', 22},
    {"6063 T66 > 10", 10.001, 25, 180, 225, 8, 75, 130, 0.42, 0.58, 'A', 21},
    {"6063 T66 ¾ 20", 0, 20, 195, 230, 10, 75, 130, 0.38, 0.57, 'A', 28},
    {"6005A T6 ¾ 5", 0, 5, 225, 270, 8, 115, 165, 0.51, 0.61, 'A', 25},
    {"6005A T6 ¾ 10", 5.001, 10, 215, 260, 8, 115, 165, 0.53, 0.63, 'A', 24},
    {"6005A T6 > 10", 10.001, 25, 200, 250, 8, 115, 165, 0.58, 0.66, 'A', 20},
    {"6005A T6 ¾ 5", 0, 5, 215, 255, 8, 115, 165, 0.53, 0.65, 'A', 26},
    {"6005A T6 > 5", 5.001, 10, 200, 250, 8, 115, 165, 0.58, 0.66, 'A', 20},
    {"6106 T6", 0, 10, 200, 250, 8, 95, 160, 0.48, 0.64, 'A', 20},
    {"6082 T4", 0, 25, 110, 205, 14, 100, 160, 0.91, 0.78, 'B', 8},
    {"6082 T5", 0, 5, 230, 270, 8, 125, 185, 0.54, 0.69, 'B', 28},
    {"6082 T6 ¾ 5 (EP,ET)", 0, 5, 250, 290, 8, 125, 185, 0.50, 0.64, 'A', 32},
    {"6082 T6 > 5", 5.001, 15, 260, 310, 10, 125, 185, 0.48, 0.60, 'A', 25},
    {"6082 T6 ¾ 20", 0, 20, 250, 295, 8, 125, 185, 0.50, 0.63, 'A', 27},
    {"6082 T6 > 20", 20.001, 150, 260, 310, 8, 125, 185, 0.48, 0.60, 'A', 25},
    {"6082 T6 ¾ 5 (DT)", 0, 5, 255, 310, 8, 125, 185, 0.49, 0.60, 'A', 22},
    {"6082 T6 > 5 (DT)", 5.001, 20, 240, 310, 10, 125, 185, 0.52, 0.60, 'A', 17},
    {"7020 T6 ¾ 15", 0, 15, 290, 350, 10, 205, 280, 0.71, 0.80, 'A', 23},
    {"7020 T6 ¾ 40", 15.001, 40, 275, 350, 10, 205, 280, 0.75, 0.80, 'A', 19},
    {"7020 T6 ¾ 20", 0, 20, 280, 350, 10, 205, 280, 0.73, 0.80, 'A', 18},
};

// Walks both tables in step by id, so a wrong value is reported with the name of its row and a
// shifted row already fails on its id.
TEST(AluminiumGrades, TablesFollowEN1999_1_1RowByRow)
{
    const int rows = sizeof TABLES_3_2 / sizeof TABLES_3_2[0];
    // 51 rows of Table 3.2a (ids 0 to 50) and 41 of Table 3.2b (ids 51 to 91). The count guards
    // against a line lost or added here. Built-in ids from 92 on lie outside this comparison.
    ASSERT_EQ(rows, 92);
    for (int id = 0; id < rows; id++) {
        const Standard_Row& s = TABLES_3_2[id];
        const Alu_Grade_Record* r = Alu_Grade_Row(id);
        // Stops the test at once, because with a wrong id the remaining comparisons would set one
        // alloy against another and bury the cause.
        ASSERT_EQ(r->id, id);
        // Wrapped in std::string so that the text is compared and not the pointer. The match is
        // byte for byte, so special characters such as ¾ must be encoded alike in both sources.
        EXPECT_EQ(std::string(r->name), s.name) << id;
        EXPECT_EQ(r->t_min, s.t_min) << s.name;
        EXPECT_EQ(r->t_max, s.t_max) << s.name;
        EXPECT_EQ(r->f_o, s.f_o) << s.name;
        EXPECT_EQ(r->f_u, s.f_u) << s.name;
        EXPECT_EQ(r->A50, s.A50) << s.name;
        EXPECT_EQ(r->f_o_haz, s.f_o_haz) << s.name;
        EXPECT_EQ(r->f_u_haz, s.f_u_haz) << s.name;
        // Compared exactly, so the table has to hold the rounded two-decimal figure. A ratio
        // worked out at run time would fail: 75 / 180 for 3004 H14 is 0.41667, not 0.42.
        EXPECT_EQ(r->rho_o_haz, s.rho_o) << s.name;
        EXPECT_EQ(r->rho_u_haz, s.rho_u) << s.name;
        EXPECT_EQ(r->buckling_class[0], s.buckling_class) << s.name;
        EXPECT_EQ(r->n_p, s.n_p) << s.name;
        // The moduli, in N/mm², are the same for all of these rows and therefore have no column in
        // the array above.
        EXPECT_EQ(r->E, 70000);
        EXPECT_EQ(r->G, 27000);
    }
}

// rho_o,haz = f_o,haz / f_o and rho_u,haz = f_u,haz / f_u (EN 1999-1-1 6.1.6.2),
// given to two decimals.
TEST(AluminiumGrades, HeatAffectedZoneFactorsAreTheRatios)
{
    for (int id = 0; id < 92; id++) {
        const Alu_Grade_Record* r = Alu_Grade_Row(id);
        // Rounding to two decimals can be off by 0.005, and 5049 H24/H34 reaches that: 100 / 160 =
        // 0.625 is given as 0.63. The extra 0.0001 keeps such a row from failing on floating-point
        // noise.
        EXPECT_NEAR(r->rho_o_haz, r->f_o_haz / r->f_o, 0.0051) << r->name;
        EXPECT_NEAR(r->rho_u_haz, r->f_u_haz / r->f_u, 0.0051) << r->name;
    }
}

TEST(AluminiumGrades, AccessorsAndTheFallbackRow)
{
    // Id 35 is plate 5083 H24/H34, class A, and id 0 is 3004 H14, class B, so the class query is
    // seen to give both answers.
    EXPECT_EQ(Alu_Grade_f0(35), 250);
    EXPECT_EQ(Alu_Grade_fu(35), 340);
    EXPECT_EQ(Alu_Grade_is_Class_B(35), 0);
    EXPECT_EQ(Alu_Grade_f0(0), 180);
    EXPECT_EQ(Alu_Grade_is_Class_B(0), 1);
    EXPECT_STREQ(Alu_Grade_Alloy(75), "6005A");
    // The temper text carries the thickness range with its unit, unlike the short form "T6 ¾ 5" in
    // the row's name.
    EXPECT_STREQ(Alu_Grade_Temper(75), "T6, t ¾ 5 mm");
    EXPECT_STREQ(Alu_Grade_Temper(92), "H112, längs");
    // The last built-in id; 97 in the loop below is the first one past the end.
    EXPECT_EQ(Alu_Grade_f0(96), 250);
    // Just past the end, far past it, and a user id under which no row is stored: all three must
    // read the fallback row instead of failing.
    for (int id : {97, 200, 0x8001}) {
        EXPECT_EQ(Alu_Grade_f0(id), 180);
        EXPECT_EQ(Alu_Grade_fu(id), 220);
        EXPECT_EQ(Alu_Grade_t_min(id), 0);
        // The fallback shares f_o 180 and f_u 220 with row 0, so the strengths alone would not
        // show which of the two was read. The limit of 10 instead of 6, the name and the class do.
        EXPECT_EQ(Alu_Grade_t_max(id), 10);
        EXPECT_STREQ(Alu_Grade_Name(id), "?????");
        EXPECT_EQ(Alu_Grade_is_Class_B(id), 0);
    }
    // Starts at 0 so that the check on G proves the call wrote through the pointer; E comes back
    // as the return value.
    double G = 0;
    EXPECT_EQ(Alu_Grade_Moduli(12, &G), 70000);
    EXPECT_EQ(G, 27000);
}

// A row of Tables 3.2a and 3.2b holds for its thickness range only: a plate
// takes the row of the chosen alloy, temper and product form that covers its
// thickness, and none where no row of that line does. Rows of one alloy and
// temper but another product form (6060 T6 EP,ET,ER/B and DT, 6063 T66 EP,ET and
// DT, 6005A T6 EP/O and EP/H) are no ranges of each other. Expected f_o are
// those of EN 1999-1-1:2007 + A1:2009 Table 3.2b (extrusions) and 3.2a (plate).
TEST(AluminiumGrades, APlateTakesTheRowOfItsThicknessRange)
{
    // The search goes both ways from the chosen row: id 57 at 8 mm moves up to 58, id 58 at 3 mm
    // moves down to 57. It may also cross to a related temper: id 42 at 20 mm passes 43 (up to
    // 12.5) and ends at 44, T651, 12.501 to 100. It must not cross product forms: id 78 at 12 mm
    // gives none, although row 77 of the same alloy and temper covers 10.001 to 25.
    const struct {
        const char* what;
        int         chosen;
        // A thickness of 0 means not known and leaves the chosen row as it is.
        double      t;       // mm
        // An id without a row comes back unchanged, even at 30 mm, which is beyond the fallback's
        // limit of 10; its f_o is then the fallback's 180.
        int         taken;   // row id, -1 none
        double      f_o;     // N/mm², Table 3.2b / 3.2a
    } cases[] = {
        {"6060 T5 EP t <= 5 at 4 mm", 57, 4, 57, 120},
        {"6060 T5 EP t <= 5 at 5 mm, on the range's end", 57, 5, 57, 120},
        {"6060 T5 EP t <= 5 at 8 mm: 5 < t <= 25", 57, 8, 58, 100},
        {"6060 T5 EP 5 < t <= 25 at 3 mm: t <= 5", 58, 3, 57, 120},
        {"6060 T5 EP at 25 mm", 57, 25, 58, 100},
        {"6060 T5 EP at 30 mm: no row", 57, 30, -1, 0},
        {"6063 T66 EP,ET t <= 10 at 14 mm: 10 < t <= 25", 72, 14, 73, 180},
        {"6063 T66 EP,ET t <= 10 at 10 mm", 72, 10, 72, 200},
        {"6063 T66 DT t <= 20 at 22 mm: the EP row is another form", 74, 22, -1, 0},
        {"6060 T6 EP,ET,ER/B t <= 15 at 18 mm: the DT row is another form", 59, 18, -1, 0},
        {"6005A T6 EP/O,ET t <= 5 at 7 mm", 75, 7, 76, 215},
        {"6005A T6 EP/O,ET t <= 5 at 12 mm", 75, 12, 77, 200},
        {"6005A T6 EP/H,ET t <= 5 at 7 mm", 78, 7, 79, 200},
        {"6005A T6 EP/H,ET t <= 5 at 12 mm: no row", 78, 12, -1, 0},
        {"6082 T6 EP,ET t <= 5 at 10 mm", 83, 10, 84, 260},
        {"6082 T6 EP,ET at 16 mm: no row", 83, 16, -1, 0},
        {"6082 T6 ER/B t <= 20 at 30 mm", 85, 30, 86, 260},
        {"6082 T6 DT t <= 5 at 10 mm", 87, 10, 88, 240},
        {"7020 T6 EP,ET t <= 15 at 20 mm", 89, 20, 90, 275},
        {"6106 T6 EP t <= 10 at 12 mm: no row", 80, 12, -1, 0},
        {"plate 6082 T6/T651 t <= 6 at 8 mm", 42, 8, 43, 255},
        {"plate 6082 T6/T651 t <= 6 at 20 mm: T651", 42, 20, 44, 240},
        {"plate 6082 T6/T651 at 120 mm: no row", 42, 120, -1, 0},
        {"plate 5083 O/H111 t > 50 at 10 mm", 31, 10, 30, 125},
        {"thickness not known", 57, 0, 57, 120},
        {"id without a row", 200, 30, 200, 180},
    };
    for (const auto& c : cases) {
        const int taken = Alu_Grade_Row_for_Thickness(c.chosen, c.t);
        EXPECT_EQ(taken, c.taken) << c.what;
        // With -1 there is no row to read a strength from, so the 0 in those cases is a filler
        // that is not compared.
        if (taken >= 0) {
            EXPECT_EQ(Alu_Grade_f0(taken), c.f_o) << c.what;
        }
    }
    // The largest thickness that any row of the line covers, not the limit of the chosen row: id
    // 57 itself ends at 5, but row 58 of its line reaches 25. Id 80 stands alone and gives its own
    // 10.
    EXPECT_EQ(Alu_Grade_Line_t_max(57), 25);
    EXPECT_EQ(Alu_Grade_Line_t_max(72), 25);
    EXPECT_EQ(Alu_Grade_Line_t_max(80), 10);
    EXPECT_EQ(Alu_Grade_Line_t_max(42), 100);
}

// User rows outlive a single call and are shared by the whole process, so this test ends with an
// empty list; the fallback test counts on 0x8001 having no row.
TEST(AluminiumGrades, UserRows)
{
    // A copy, so that the edits below leave the shared fallback row untouched.
    Alu_Grade_Record row = *Alu_Grade_Fallback_Row();
    row.id = 5;
    row.name = "eigene";
    row.alloy = "6082";
    row.temper = nullptr;
    row.buckling_class = "b";
    row.f_o = 150;
    // The returned id is the row's own number with 0x8000 set, 5 becoming 0x8005, which keeps user
    // rows apart from the built-in ids.
    EXPECT_EQ(Alu_Grade_Add_User(&row), 0x8005);
    EXPECT_STREQ(Alu_Grade_Name(0x8005), "eigene");
    EXPECT_STREQ(Alu_Grade_Temper(0x8005), "?????");
    // The lower-case "b" given above counts as class B.
    EXPECT_EQ(Alu_Grade_is_Class_B(0x8005), 1);
    EXPECT_STREQ(Alu_Grade_Name(0x8006), "?????");
    // Copied before the change, since adding it replaces the stored row it was read from.
    Alu_Grade_Record again = *Alu_Grade_Row(0x8005);
    again.f_o = 160;
    again.buckling_class = "Bx";
    EXPECT_EQ(Alu_Grade_Add_User(&again), 0x8005);
    // Adding under an existing id replaces the row, so the count stays at 1.
    EXPECT_EQ(Alu_Grade_User_Count(), 1);
    EXPECT_EQ(Alu_Grade_f0(0x8005), 160);
    // The alloy text in the copy was reached through the row just replaced, and it has to survive
    // the replacement.
    EXPECT_STREQ(Alu_Grade_Alloy(0x8005), "6082");
    // "Bx" is not class B, so the whole text decides and not its first letter.
    EXPECT_EQ(Alu_Grade_is_Class_B(0x8005), 0);
    EXPECT_EQ(Alu_Grade_Remove_User(0x8005), 1);
    EXPECT_EQ(Alu_Grade_User_Count(), 0);
    // With the list empty, index 0 has no row and yields the fallback row itself, so the pointers
    // are equal.
    EXPECT_EQ(Alu_Grade_User_Row(0), Alu_Grade_Fallback_Row());
    row.id = 9;
    Alu_Grade_Add_User(&row);
    Alu_Grade_Clear_User();
    EXPECT_EQ(Alu_Grade_User_Count(), 0);
    // A null row is refused with 0, which no stored user row can have as its id because those
    // carry 0x8000.
    EXPECT_EQ(Alu_Grade_Add_User(nullptr), 0);
}

}  // namespace
