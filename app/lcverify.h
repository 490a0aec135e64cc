// lcverify.h - the verification of one load combination of the position: the
// elastic check by the position's elastic method, the plastic check by its
// plastic method and the c/t classification, filling the combination's
// result and writing its section of the print list. Also the pieces that the
// stress-plane and given-values checks share with it: the stored form of a
// utilisation and the force line of the print list.
#ifndef KX_APP_LCVERIFY_H
#define KX_APP_LCVERIFY_H

#include <cstdio>

struct Position_Record;
struct Load_Combination_Result;

// 0 when all checks ran; 1 when a utilisation could not be computed or a
// check failed; 2 when a check was not carried out. results_mode: 0 minimal,
// 1 standard, 2 and more detailed.
int Verify_Load_Combination(Position_Record* position, int index, FILE* print, int results_mode);

// The heading level of the print list that the run and the combination
// sections share: a section's heading is written at the current level, which
// is raised for its content and lowered at its end.
int  Get_Verify_Heading_Level(void);
void Set_Verify_Heading_Level(int level);

// Return codes of a check.
enum { CHECK_DONE = 0, CHECK_FAILED = 1, CHECK_NOT_DONE = 2 };

// A utilisation as it is stored: a value that cannot be computed (no number,
// or below -0.001) becomes -1; 1 < U < 1.001 becomes exactly 1.
double Stored_Utilisation(double u);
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

// "elastischer Spannungsnachweis für  " and the design forces above 0.01 (N,
// N·mm, N·mm²) in kN and kNm, with the principal-axis letters when the
// forces refer to turned axes; the line end.
void Print_Design_Forces(FILE* print, const Load_Combination_Result* result);

// Whether the c/t classification goes with the checks: for a parametric or
// catalogue profile other than flat and round bars, when the position asks
// for it, and always for an aluminium alloy, whose elastic check needs a
// section of class 3 at most (EN 1999-1-1 6.1.4).
int CT_Check_Requested(const Position_Record* position);

// The c/t classification with the class-3 limits that the FEM road and the
// stress plane write before their stresses (for a position that asks for it
// and a combination with N, M_y or M_z); the code becomes a failure when the
// classification cannot be done, and "not done" for an aluminium section of
// class 4, which gets a line that says so in the list (any results mode) and
// one on standard error per run.
void Elastic_CT_Check(Position_Record* position, Load_Combination_Result* result, FILE* print,
                      int results_mode, int* code);

// Says once per run on standard error that a check needs a part of the
// program that this version does not hold; Reset_Verify_Notes starts a run.
void Note_Missing_Service(const char* what);
void Reset_Verify_Notes(void);

#endif
