// stressplane.h - two elastic checks of one load combination that the
// program computes itself: the stress plane (the normal stresses of N, M_y
// and M_z at the points of the section outline; shear and torsion are not
// checked) and the check with section values that the user gives (area,
// second moments about given axes, shear areas, torsion modulus and one
// governing point). Both store the elastic utilisation of the combination's
// result (the stress plane also its c/t utilisation) and write their lines
// into the print list.
#ifndef KX_APP_STRESSPLANE_H
#define KX_APP_STRESSPLANE_H

#include <cstdio>

struct Position_Record;

// At most this many outline points are checked.
enum { STRESS_PLANE_POINTS = 10000 };

// Each returns CHECK_DONE, CHECK_FAILED (a utilisation could not be
// computed) or CHECK_NOT_DONE (lcparts.h). print_flag is 1 with a print
// list; "detailed" output needs a list and results_mode above 0.
int Check_Stress_Plane(Position_Record* position, int index, FILE* print, int results_mode,
                       int print_flag);
int Check_Given_Section_Values(Position_Record* position, int index, FILE* print,
                               int results_mode, int print_flag);

// The outline points of the position's section for the stress plane (mm, in
// the section coordinates of the profile); their number, or -1 when the
// outline needs a part of the program that this version does not hold.
int Stress_Plane_Outline(const Position_Record* position, double* y, double* z, int max_points);

#endif
