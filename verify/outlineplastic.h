// outlineplastic.h - the rigid-plastic resistance of a section's real outline
// (sloped flanges, root and toe radii, rounded corners) under N, M_y and M_z:
// the load factor at which the gross outline, yielding at f_y/gamma_M0
// throughout (EN 1993-1-1 6.2.1(6), 6.2.9), carries the forces. The plastic
// line-model methods carry a section on plates; where those are stronger than
// the outline, the outline's load factor bounds their check.
// A catalogue or parametric profile's outline is formed once for all the
// combinations of a run (Outline_Section_of_Catalogue, _of_Profile) and
// forgotten when a run starts.
// Units: outline points in cm; f_d in N/mm²; N in kN, M_y and M_z in kNm
// about the axes of the outline's points through its own centroid (or through
// the origin of its points, for a region formed about it), with the signs of
// the section's stresses sigma = N/A + M_y z/I_y - M_z y/I_z.
#ifndef KX_VERIFY_OUTLINEPLASTIC_H
#define KX_VERIFY_OUTLINEPLASTIC_H

#include <array>
#include <vector>

struct Profile_Record;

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

// Each point's edge from the point before it in its loop (the loop's last
// for its first): c = y_i z_j - y_j z_i, (y_i + y_j) c and (z_i + z_j) c,
// the terms of Green's theorem the integrals add wherever an edge lies on
// the strained side whole, formed once with the form.
struct Outline_Edge {
    double c, c_y, c_z;
    double c_half, c_y_sixth, c_z_sixth;   // c/2, (y_i + y_j) c/6, (z_i + z_j) c/6
};

// A region made ready for many force sets: its loops counter-clockwise about
// the point the forces act at, in units of L (its largest coordinate there),
// and the integral of |eps| over it for every direction of the start grid
// of the load-factor search, so that a force set costs the search alone:
// per direction n_0, n_1, n_2 and the integral, the search's own sums in
// grid (once the kept section's search needed them), the one-pass sums of
// the bounds in bound_grid.
struct Outline_Form {
    std::vector<double> y, z;
    std::vector<int> loop_end;
    std::vector<Outline_Edge> edge;   // by point
    double A, S_y, S_z;         // area, first moments (units of L², L³; 0 about the centroid)
    double L;                   // cm
    unsigned serial;   // changes with every forming
    int grid_formed;
    std::array<double, 4 * 19 * 36> grid, bound_grid;
    std::array<double, 3 * 19 * 36> bound_fields;   // G of each bound_grid direction
};

// Bounds of the load factor from a short search: upper from the best strain
// plane found (a mechanism), lower from the plastic stress fields around it
// (statically admissible), lower <= load factor <= upper; lower 0 where those
// fields do not enclose the forces. The plane eps = e_0 + k_y z - k_z y
// about the point the forces act at: (e_0, k_y, k_z), k in 1/cm.
struct Outline_Bounds {
    double lower, upper;
    double plane[3];
};

// Appends one closed loop of count points.
void Outline_Region_Add_Loop(Outline_Region* region, const double* y, const double* z, int count);

// Forms the region about its centroid (about_centroid set) or about the
// origin of its points, for the bounds: 1, or 0 (form empty) for a region
// without area.
int Outline_Form_Region(const Outline_Region* region, int about_centroid, Outline_Form* form);

// The load factor of (N, M_y, M_z) at f_d: 0 for a form without area, for
// f_d <= 0 or for forces that are all 0. The same search, to the same
// digits, as Outline_Load_Factor.
double Outline_Form_Load_Factor(const Outline_Form* form, double f_d, double N, double M_y,
                                double M_z);

// The bounds of the load factor of (N, M_y, M_z) at f_d, the lower one only
// when lower_too is set. The search starts from the plane given, in short
// steps (another form's best plane, near the minimum), or without one from
// the start grid. 1, or 0 (all 0) where Outline_Form_Load_Factor gives 0.
int Outline_Form_Bounds(const Outline_Form* form, double f_d, double N, double M_y, double M_z,
                        int lower_too, const double* start_plane, Outline_Bounds* out);

// Bounds of the load factor of (N, M_y, M_z) at f_d from the start grid
// alone, without a search: upper from its best direction, lower from the
// stress fields of that direction and its neighbours in the grid (0 where
// they do not enclose the forces), plane the best direction. Wider than
// Outline_Form_Bounds' and formed at a fraction of their cost; 1, or 0 (all
// 0) where Outline_Form_Bounds gives 0.
int Outline_Form_Grid_Bounds(const Outline_Form* form, double f_d, double N, double M_y, double M_z,
                             Outline_Bounds* out);

// The load factor of (N, M_y, M_z) at f_d by Newton's method from the plane
// given (a bound's, near the minimum), bounded as Outline_Form_Bounds bounds
// it: upper the ratio of the plane it settles on (the minimum, as the
// search of Outline_Form_Load_Factor finds it, to rounding), lower from the
// stress fields around that plane, within a millionth of upper. 1, or 0
// (all 0) where it does not settle or is not bounded so close (the neutral
// axis outside the outline, N alone, a vertex of the plastic surface): the
// search gives the factor there.
int Outline_Form_Newton_Bounds(const Outline_Form* form, double f_d, double N, double M_y,
                               double M_z, const double* start_plane, Outline_Bounds* out);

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

// The outline of a parametric profile (its plates with the root and toe
// radii of a rolled one, as the section's exported line model and the FE net
// take them, arcs in chords) in the section's axes, or in its principal axes
// when principal is set (turned as the catalogue turns its angles: the axis
// y of the larger second moment): 1 with the region, 0 (region empty) for
// another kind, a type without plates, or principal axes asked for where the
// section's y axis is the weaker and its product moment not 0. The
// thin-walled engine is left holding that outline.
int Outline_Region_of_Profile(const Profile_Record* profile, int principal, Outline_Region* region);

// The outline of a catalogue profile for the checks of a run: the region of
// Outline_Region_of_Catalogue formed about its centroid, at f_d. generation
// changes with every forming, so that what a caller derived from an earlier
// one is known to be stale.
struct Outline_Section {
    int formed;   // 0: the catalogue gave no outline for the name
    unsigned generation;
    double f_d;   // N/mm²
    Outline_Form form;
    int resistances_formed;        // set by Outline_Section_Resistances
    Outline_Plastic resistances;
};

// The outline section of the name, axes and f_d: the one kept when it has
// the same name, axes and f_d, else formed anew (through the thin-walled
// engine, as Outline_Region_of_Catalogue); null for a null name. It stays
// valid until the next call.
Outline_Section* Outline_Section_of_Catalogue(const char* name, int principal, double f_d);

// The same for a parametric profile, kept by every value its outline is
// built from; null for a null profile or another kind.
Outline_Section* Outline_Section_of_Profile(const Profile_Record* profile, int principal,
                                            double f_d);

// The resistances of a formed section at its f_d (load_factor 0), formed at
// the first request: only a check that shows them needs them.
const Outline_Plastic* Outline_Section_Resistances(Outline_Section* section);

// The load factor of (N, M_y, M_z) for a formed section at its f_d, as
// Outline_Form_Load_Factor gives it, the start grid kept after the first.
double Outline_Section_Load_Factor(Outline_Section* section, double N, double M_y, double M_z);

// Forgets the kept outline section: a run starts, the catalogue may have
// changed.
void Outline_Forget_Section_Values(void);

// The plates of the thin-walled engine's current line model, each the loop
// of its outline (arcs in chords) as the engine's nonlinear section model
// takes it, about the point (y_ref, z_ref) of the engine's axes (cm): 1, or
// 0 (region empty) without plates.
int Outline_Region_of_Line_Model(double y_ref, double z_ref, Outline_Region* region);

#endif
