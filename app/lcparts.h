// lcparts.h - the parts that the elastic checks of one load combination
// share (the combination's verification, the stress plane and the check with
// given section values): the return codes of a check, the stored form of a
// utilisation, the force line of the print list, the design forces of an
// elastic stress check and the c/t classification against the class-3 limits.
#ifndef KX_APP_LCPARTS_H
#define KX_APP_LCPARTS_H

#include "app/loadcomb.h"

#include <cstdio>

struct Position_Record;
struct Load_Combination_Result;

// Return codes of a check.
enum { CHECK_DONE = 0, CHECK_FAILED = 1, CHECK_NOT_DONE = 2 };

// A utilisation as it is stored: a value that cannot be computed (no number,
// or below -0.001) becomes -1; 1 < U < 1.001 becomes exactly 1.
double Stored_Utilisation(double u);
// The same for a utilisation of the result r, whose U_unrounded keeps the
// largest value before the 1.001 rule: every road hands its utilisation
// here before that rule (Resistance_Ratio, Unrounded_Utilisation with the
// value the verification core or the 6.2 check tells), so that of two
// combinations stored alike at 1 the larger one names the governing.
double Stored_Result_Utilisation(Load_Combination_Result* r, double u);
// The code of two checks together: a failure outweighs a check not done.
int Merged_Check_Code(int a, int b);

// A line of forces "name = value, name = value, ...": after six items (the
// heading counts as given) the line breaks and goes on at the first tab.
struct Force_Line {
    FILE*       print;
    int         items;
    const char* separator;
};
Force_Line Force_Line_Begin(FILE* print, int heading_items);
void Force_Line_Item(Force_Line* line, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The moments and shear forces of a result about its principal axes (N·mm,
// N): M_1 = M_eta = M_y cos a + M_z sin a, M_2 = M_zeta = M_z cos a - M_y sin a,
// V_1 = V_eta, V_2 = V_zeta alike, a the angle of the principal axes.
struct Design_Axis_Forces {
    double M_1, M_2, V_1, V_2;
};
Design_Axis_Forces Principal_Axis_Forces(const Load_Combination_Result* result);

// "elastischer Spannungsnachweis für  " and the design forces above 0.01 (N,
// N·mm, N·mm²) in kN and kNm; where the principal axes are turned, the
// moments and shear forces about them with their letters; the line end.
void Print_Design_Forces(FILE* print, const Load_Combination_Result* result);

// The shear buckling gate of the FEM road and the stress plane, which verify
// stresses only: CHECK_NOT_DONE when a web of the position's profile under a
// shear force above 10 N lies beyond the limit of an unstiffened web (the
// lines, whatever the results mode, and one line on standard error), else
// CHECK_DONE (with the note of an imported section under shear).
int Shear_Buckling_Gate(const Position_Record* position, const Load_Combination_Result* result,
                        FILE* print, int results_mode);

// Whether the c/t classification covers the position's section at all: a
// parametric or catalogue profile other than flat and round bars (an
// imported outline has no plates that Table 5.2 names).
int CT_Check_Applies(const Position_Record* position);
// Whether the c/t classification goes with the checks: for a section it
// covers, when the position asks for it, and always for an aluminium alloy,
// whose elastic check needs a section of class 3 at most (EN 1999-1-1 6.1.4).
int CT_Check_Requested(const Position_Record* position);

// The c/t classification with the class-3 limits that the FEM road and the
// stress plane write before their stresses (for a position that asks for it
// and a combination with N, M_y or M_z); the code becomes a failure when the
// classification cannot be done, and "not done" for an aluminium section of
// class 4, which gets a line that says so in the list (any results mode) and
// one on standard error per run.
void Elastic_CT_Check(Position_Record* position, Load_Combination_Result* result, FILE* print,
                      int results_mode, int* code);

// The forces of the combination (index) that the position's switches and
// section (from its given forces) and chosen roads (from the forces the roads
// get, in the result record) leave out. The T_omega of a closed hollow
// section is not among them: EN 1993-1-1 6.2.7(7) lets it neglect warping,
// and its St. Venant shear carries the torque, which its combination notes
// (Tube_Warping_Neglected).
Dropped_Forces Find_Dropped_Forces(const Position_Record* position, int index);
// Whether the combination's given T_omega on a closed hollow section is
// carried as St. Venant torque by EN 1993-1-1 6.2.7(7) with torsion switched
// on (the note of the combination).
int Tube_Warping_Neglected(const Position_Record* position, int index);
// The note of a closed hollow section's given T_omega, whatever the results
// mode: it is carried as St. Venant torque, T_Ed = T_t,Ed + T_omega,Ed
// (EN 1993-1-1 6.2.7(2), (7)). Nothing without such a force or a list.
void Print_Tube_Warping_Note(const Position_Record* position, int index, FILE* print);
// The refusal of a combination with forces that the causes leave out: the
// line "nicht berücksichtigt: ... (why)  ê  kein Nachweis" whatever the
// results mode, and one line on standard error naming the position file and
// the combination (once per run); the forces it refuses join the result's
// (result may be null), which the result table names. CHECK_NOT_DONE when
// refused, else CHECK_DONE.
int Refuse_Dropped_Forces(int index, const Dropped_Forces& dropped, unsigned causes, FILE* print,
                          Load_Combination_Result* result);

#endif
