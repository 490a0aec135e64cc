// secvalues.h - the section values of a parametrised or rolled profile from
// its plate model in the thin-walled engine: area, centroid, shear centre,
// second moments, torsion and warping constants, principal angle and, while
// switched on, the plastic moduli, written into the derived fields of the
// profile record (mm units). The geometry check calls it; the plate model
// takes the record's corner legs and web inclination (profrecord.h).
#ifndef KX_PROFILE_SECVALUES_H
#define KX_PROFILE_SECVALUES_H

struct Profile_Record;
struct Stiffener_Row;
struct Stress_Point;

// Switches the computation of W_pl,y and W_pl,z on (1) or off (0).
void Set_Wpl_Calculation(int on);

// 0 on success (an imported profile is left untouched and gives 0), else an
// error code; the stiffener rows, openings and stress points are null (and
// l_mirrored and point_count 0) outside the stiffened sections.
int Calc_Section_Values(Profile_Record* profile, Stiffener_Row* stiffeners, double* openings,
                        int l_mirrored, int point_count, Stress_Point* points);

#endif
