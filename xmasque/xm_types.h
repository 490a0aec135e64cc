// xm_types.h - constants and records of the nonlinear section engine.
// A Querschnitt owns four containers: nodes, straight or arc edges, stress-strain
// lines and groups; every group ties points, a bounded area, a circle or lines
// with thickness to one stress-strain line. Every record begins with the same
// item header (kind, external id, internal number, reference count).
// Units: lengths m, stresses kN/m2, strains mm/m, areas m2.
// Derived state (placed nodes, strain limits, prepared law segments, group
// strain-plane scan) is cached in the section and marked by its state bits.
// The ground floor of the folder: records only, no operations.
#ifndef KX_XMASQUE_XM_TYPES_H
#define KX_XMASQUE_XM_TYPES_H

#include "lib/ptrarr.h"

// ---- constants --------------------------------------------------------------

// Largest single-precision value: stands for "no strain limit".
const double XM_NO_LIMIT = 3.4028234663852886e38;

const int XM_MAX_SEGMENTS = 10;       // law segments of one line
const int XM_NAME_MAX = 99;           // characters of a line name in the text form
const int XM_KEY_WORD_MAX = 20;       // characters of a key word in the text form
const int XM_BUILTIN_LINE_COUNT = 25;

// State bits of a Querschnitt.
const unsigned int XM_STATE_PLACED          = 0x1;     // nodes placed with applied_placement
const unsigned int XM_STATE_LIMITS          = 0x2;     // strain_limits current
const unsigned int XM_STATE_LAWS            = 0x4;     // law segments of all lines current
const unsigned int XM_STATE_HULL            = 0x800;   // convex hull current
const unsigned int XM_STATE_STATIC          = 0x1000;  // destructor leaves the section alone
const unsigned int XM_STATE_PRESTRAIN       = 0x2000;  // some line has a pre-strain
const unsigned int XM_STATE_HULL_PRESTRAIN  = 0x4000;  // hull includes pre-strain states
const unsigned int XM_STATE_LIMIT_MODE      = 0x8000;  // domain states from the hull
const unsigned int XM_STATE_PLANES_SCANNED  = 0x10000; // group strain-plane scan current
const unsigned int XM_STATE_ACTIVE_PLANES   = 0x20000; // some group has an active plane
// Bits that the caller may invalidate (XM_Invalidate, XM_Update_Querschnitt).
const unsigned int XM_STATE_INVALIDATE_MASK = 0x10007;

// Analysis option flags (XM_Analysis_Options.flags).
const unsigned int XM_OPTION_RESIDUAL       = 0x1;     // residual stiffness outside the strain range
const unsigned int XM_OPTION_NOT_ONE_SIDED  = 0x2;     // ... but not for one-sided lines
const unsigned int XM_OPTION_NOT_TWO_SIDED  = 0x4;     // ... but not for two-sided lines
const unsigned int XM_OPTION_NO_PRESTRAIN   = 0x1000;  // ignore the pre-strains of the lines
const unsigned int XM_OPTION_WARPING        = 0x2000;  // warping term solved as fourth unknown

// Flag of an XM_Strain_Plane: the plane is switched on.
const int XM_STRAIN_PLANE_ON = 0x10000;

// Group types.
const int XM_GROUP_POINTS = 0;
const int XM_GROUP_AREA   = 1;
const int XM_GROUP_CIRCLE = 2;
const int XM_GROUP_LINES  = 3;

// Type word of a stress-strain line: typ in bits 0-13, extern bit, law kind
// (fkt) in bits 24-31.
const unsigned int XM_LINE_TYP_MASK   = 0x3fff;
const unsigned int XM_LINE_EXTERN     = 0x8000;
const int          XM_LINE_FKT_SHIFT  = 24;
const unsigned int XM_LINE_ONE_SIDED  = 1;   // typ: concrete, compression only
const unsigned int XM_LINE_TWO_SIDED  = 2;   // typ: steel

// Curve shapes of a law segment.
const int XM_SHAPE_NONE       = -1;
const int XM_SHAPE_CONSTANT   = 0;
const int XM_SHAPE_LINEAR     = 1;
const int XM_SHAPE_PARABOLA   = 2;
const int XM_SHAPE_POWER      = 3;
const int XM_SHAPE_RATIONAL   = 4;
const int XM_SHAPE_CUBIC      = 5;
const int XM_SHAPE_ELLIPTIC   = 6;

// Polar form of a strain state, used by every evaluation: the strain plane
// eps = strain + curvature*(y*cos(angle) + z*sin(angle)) - warping*omega.
struct XM_Strain_State {
    double angle;       // rad, direction of the strain gradient from y towards z
    double strain;      // mm/m at the origin of the placement frame
    double curvature;   // mm/m per m, magnitude of the gradient (never negative here)
    double warping;     // multiplier of the group strain planes
};

// ---- records ----------------------------------------------------------------

struct XM_Item_Kind {
    const char* name;     // "Querschnitt", "Querschnittsknoten", ...
    const char* letter;   // key letter of the text form: "Q", "N", "E", "M", "G"
    int         code;     // 4, 1, 2, 0, 3
};

struct XM_Item_Header {
    const XM_Item_Kind* kind;
    int id;           // external id chosen by the caller, not unique
    int number;       // internal number, 0 until the section numbers the item
    int references;   // number of items that point at this one
};

// Placement triple {y0, z0, angle}: origin (m) and turning angle (rad).
struct XM_Placement {
    double y0;
    double z0;
    double angle;
};

struct XM_Analysis_Options {
    unsigned int flags;     // XM_OPTION_*
    int          reserved;  // compared and copied only
    double       value;     // residual-stiffness factor (with XM_OPTION_RESIDUAL)
};

// Strain offset plane of a group: omega(y, z) = strain + curvature_y*y + curvature_z*z.
struct XM_Strain_Plane {
    double strain;        // mm/m at the origin
    double curvature_y;   // mm/m per m along y
    double curvature_z;   // mm/m per m along z
    int    flags;         // XM_STRAIN_PLANE_ON
};

// Fourteen law parameters of a stress-strain line, in their stored order.
struct XM_Law_Parameters {
    double betaD;            // 0 compressive strength (kN/m2, positive)
    double betaZ;            // 1 tensile strength (kN/m2)
    double epsD;             // 2 strain at compressive strength (mm/m, negative)
    double epsZ;             // 3 strain at tensile strength (mm/m)
    double epsu;             // 4 limit strain; its sign picks one/two-sided for other typ
    double epsV;             // 5 pre-strain at the origin (mm/m)
    double exponent;         // 6 curve exponent; >= 10000 rigid-plastic
    double steigung;         // 7 slope beyond the strengths; modulus for law kinds 5, 6
    double pre_curvature;    // 8 curvature of the pre-strain (mm/m per m)
    double pre_angle;        // 9 angle of the pre-strain (rad)
    double residual_ratio;   // 10 law kind 8: residual tension / betaZ
    double softening_ratio;  // 11 law kind 8: softening length / epsZ
    double spare[2];         // 12, 13 carried and written only
};
const int XM_LAW_PARAMETER_COUNT = 14;

// One law segment: stress = offset + scale * F(shape, (eps - origin) * inverse_strain,
// shape_parameter) for strains above the previous segment's upper up to upper.
struct XM_Law_Segment {
    double origin;
    double upper;
    double jump;             // stress step to the next segment at upper
    double kink;             // slope step to the next segment at upper
    double offset;
    double scale;
    double inverse_strain;
    double shape_parameter;
    int    shape;            // XM_SHAPE_*
};

// Work area of a line: what the integration kernels read. The unit and linear
// law blocks of the property passes use the same layout.
struct XM_Law_Work_Area {
    XM_Strain_State work_state;   // polar {angle, strain, curvature, warping} written by the evaluation
    XM_Strain_State pre_strain;   // polar pre-strain prepared with the segments
    int             segment_count;
    XM_Law_Segment  segments[XM_MAX_SEGMENTS];
};

struct Spannungsdehnungslinie {
    XM_Item_Header          header;
    unsigned int            type;         // typ | XM_LINE_EXTERN | fkt << 24
    char*                   name;         // owned copy or null
    XM_Law_Parameters       params;
    Spannungsdehnungslinie* base;         // base line (one reference) or null
    double                  base_factor;  // factor on the base line's stresses; -1.0 new
    int                     base_number;  // internal number of the base line
    XM_Law_Work_Area        work;         // work_state, pre_strain, segments
};

struct Querschnittsknoten {
    XM_Item_Header header;
    double y, z;                // as given (m)
    double placed_y, placed_z;  // after the placement of the section
};

struct Querschnittskante {
    XM_Item_Header      header;
    int                 arc;      // 1 when sagitta != 0
    Querschnittsknoten* start;    // one reference each
    Querschnittsknoten* end;
    double              sagitta;  // "stich": rise of the arc over the chord (m)
};

// Member of a point group.
struct XM_Point_Item {
    Querschnittsknoten* node;   // referenced
    double              area;   // m2
};

// Member of a line group.
struct XM_Line_Item {
    Querschnittskante* edge;       // referenced
    double             thickness;  // m
};

// Strength-factor block of a group.
struct XM_Group_Factor {
    int    flags;     // non-zero: a steel group (typ 2) takes the evaluation's strength factor
    int    reserved;
    double factor;    // factor on the group's contribution
};

struct Querschnittsgruppe {
    XM_Item_Header          header;
    int                     type;      // XM_GROUP_*
    Spannungsdehnungslinie* line;      // referenced
    // Types 0, 1, 3: XM_Point_Item*, Querschnittskante* (referenced), XM_Line_Item*.
    // Null for a circle.
    PtrArr*                 members;
    Querschnittsknoten*     centre;    // circle centre (referenced), null for other types
    double                  radius;    // circle radius (m); < 0 subtracts the disc
    int                     factor_flags;
    int                     factor_reserved;
    double                  factor;
    XM_Strain_Plane         strain_plane;
};

struct XM_Convex_Hull;   // convex hull block of the strain limits (xm_hull.h)

struct Querschnitt {
    XM_Item_Header      header;
    int                 largest_number;     // one counter for all four containers
    PtrArr*             nodes;
    PtrArr*             edges;
    PtrArr*             lines;
    PtrArr*             groups;
    XM_Placement        placement;          // wanted by the caller
    XM_Placement        applied_placement;  // last applied to the nodes
    double              reserved_limit;
    // {one-sided lowest limit, one-sided highest strain at compressive strength,
    //  two-sided lowest, two-sided highest}
    double              strain_limits[4];
    double              limit_spare[4];
    XM_Analysis_Options options;
    unsigned int        state;              // XM_STATE_*
    int                 extra_size;         // caller bytes behind the record
    XM_Convex_Hull*     hull;               // owned block, null until built
};

// Law modification: a switchable change of strain, stress and tangent on the
// compression side (eps <= threshold) or the tension side of every law.
struct XM_Law_Modification {
    double threshold;
    double compression_strain_factor;
    double compression_stress_factor;
    double compression_tangent_factor;
    double tension_strain_factor;
    double tension_stress_factor;
    double tension_tangent_factor;
    int    flags;   // 1 compression side on, 2 tension side on
    int    spare;
};

#endif
