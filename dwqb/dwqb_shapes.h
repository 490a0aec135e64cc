// dwqb_shapes.h - where the thin-walled engine meets the profile module: the
// plate model of the profile types, its stiffeners, openings and stress
// points, and the section values of a profile from that model.
// The engine stands below the profile module, so a profile reaches it as a
// DWQB_Shape: the dimensions of the profile record (mm) together with what
// the profile module works out of them for the plate model (corner legs, web
// inclination). The profile module fills the shape, calls
// Build_Section_Plate_Model and DWQB_Plate_Model_Values and writes the
// values back into its record (profile/secvalues.h).
// Axes of the plate model: y across the section, z downwards, the top edge at
// z = 0 (round bar and tube centred on the origin); the engine receives cm.
// The plate model is always calculated in outline mode (header flag 0x1000):
// the fillets enter the values and the plastic moduli of the nonlinear model
// are available in the batch run and the start-up checks as well.
#ifndef KX_DWQB_DWQB_SHAPES_H
#define KX_DWQB_DWQB_SHAPES_H

#include "dwqb/dwqb_model.h"
#include "dwqb/dwqb_stiffen.h"

enum { STIFFENER_SPACINGS = 31, PLATE_OPENINGS = 21, STRESS_POINTS = 50 };
enum { STIFFENER_ROWS = 3 };   // 0 web (bar, both webs), 1 top flange, 2 bottom flange

struct Stiffener_Row {
    int        count;       // < 0: the plate without stiffeners and openings
    DWQB_Shape stiffener;   // shape of every stiffener of the row
    double     reserved;
    double     spacing[STIFFENER_SPACINGS];   // from the previous stiffener (the first from the edge), mm
};

// Openings of the web, the top and the bottom flange (in this order): opening
// i lies in the field before stiffener i; a width up to 0.001 mm is none.
struct Plate_Openings {
    struct {
        double width[PLATE_OPENINGS];
        double centre[PLATE_OPENINGS];   // web and bar: z; flanges: distance from the tip (mm)
    } plate[STIFFENER_ROWS];
};

// Plate selection of a stress point.
const int STRESS_POINT_TOP    = 0x20;
const int STRESS_POINT_BOTTOM = 0x40;   // also the L's horizontal leg
const int STRESS_POINT_WEB    = 0x80;   // web, wall, bar or ring

struct Stress_Point {
    int    id;       // < 0: not in use
    int    flags;    // STRESS_POINT_*
    int    line;     // model line the point lies on; 0 not found
    double y, z;     // mm
    double sigma, tau, sigma_v;   // N/mm2
};

// Derived values of a profile from its plate model (mm units, degrees).
struct DWQB_Shape_Values {
    double A, y_S, z_S, y_M, z_M, I_y, I_z, I_yz, I_T, I_omega, alpha, W_pl_y, W_pl_z;
};

// Resets the engine and builds the plate model of the shape (imported: the
// engine is left alone). stiffeners (three rows), openings (a Plate_Openings
// read as doubles) and points may be null. Checks nothing: bad dimensions show
// when the engine calculates.
void Build_Section_Plate_Model(const DWQB_Shape* shape, Stiffener_Row* stiffeners,
                               double* openings, int l_mirrored, int point_count,
                               Stress_Point* points);

// The values of the calculated plate model (code: what the calculation
// returned): 0, 1 for a section without area (below 0.001 cm2) or plastic
// moduli that could not be found (a direction without a limit state
// included), or the calculation's code. On failure W_pl_y and W_pl_z are 0,
// and every value is 0 when the calculation failed.
int DWQB_Plate_Model_Values(const DWQB_Shape* shape, int l_mirrored, int code, int with_wpl,
                            DWQB_Shape_Values* out);
// 1 when a point in use (id >= 0) lies on no line of the model.
int DWQB_Unlocated_Points(int point_count, const Stress_Point* points);

#endif
