// outlineplastic.h - the rigid-plastic resistance of a section's real outline
// (sloped flanges, root and toe radii, rounded corners) under N, M_y and M_z:
// the load factor at which the gross outline, yielding at f_y/gamma_M0
// throughout (EN 1993-1-1 6.2.1(6), 6.2.9), carries the forces. The plastic
// line-model methods carry a section on plates; where those are stronger than
// the outline, the outline's load factor bounds their check.
// Units: outline points in cm; f_d in N/mm²; N in kN, M_y and M_z in kNm
// about the axes of the outline's points through its own centroid, with the
// signs of the section's stresses sigma = N/A + M_y z/I_y - M_z y/I_z.
#ifndef KX_VERIFY_OUTLINEPLASTIC_H
#define KX_VERIFY_OUTLINEPLASTIC_H

#include <vector>

// Closed loops of points, one after the other; loop k ends before
// loop_end[k]. Loops may run either way round; they must not overlap.
struct Outline_Region {
    std::vector<double> y, z;   // cm
    std::vector<int> loop_end;
};

// The outline's plastic resistances at f_d and the load factor of one force set.
struct Outline_Plastic {
    double A;                      // cm²
    double N_pl, M_pl_y, M_pl_z;   // kN, kNm: A f_d and the moments of M_y, M_z alone
    double load_factor;            // of (N, M_y, M_z); 0 when not formed
};

// Appends one closed loop of count points.
void Outline_Region_Add_Loop(Outline_Region* region, const double* y, const double* z, int count);

// The load factor of (N, M_y, M_z) for the region at f_d: 0 for a region
// without area, for f_d <= 0 or for forces that are all 0.
double Outline_Load_Factor(const Outline_Region* region, double f_d, double N, double M_y,
                           double M_z);

// The resistances of the region and the load factor of (N, M_y, M_z): 1, or
// 0 (out zeroed) for a region without area or f_d <= 0.
int Outline_Plastic_of_Region(const Outline_Region* region, double f_d, double N, double M_y,
                              double M_z, Outline_Plastic* out);

// The outline of the catalogue profile of the name (every plate with its
// sloped faces, root and toe radii, arcs in chords) in the section's axes,
// or turned into the catalogue's principal axes when principal is set: 1
// with the region, 0 (region empty) for a name the catalogue does not hold
// or a shape without a model. The thin-walled engine is left holding that
// outline; the line model is built anew at its next request.
int Outline_Region_of_Catalogue(const char* name, int principal, Outline_Region* region);

#endif
