// xmasque.h - section model of the nonlinear section engine.
// A Querschnitt owns four containers: nodes, straight or arc edges, stress-strain
// lines and groups; every group ties points, a bounded area, a circle or lines
// with thickness to one stress-strain line. Every record begins with the same
// item header (kind, external id, internal number, reference count).
// Units: lengths m, stresses kN/m2, strains mm/m, areas m2.
// Derived state (placed nodes, strain limits, prepared law segments, group
// strain-plane scan) is cached in the section and marked by its state bits;
// XM_Update_Querschnitt recomputes whatever is stale.
// Operations return 1 for success and 0 or null for failure; a null pointer
// argument always gives the failure result without effect.
//
// Include order: this header includes xmasque/xm_state.h (strain states,
// resultants, mode word). xm_state.h must only forward-declare the records of
// this header (struct Querschnitt; struct XM_Strain_Plane; ...), never include it.
#ifndef KX_XMASQUE_XMASQUE_H
#define KX_XMASQUE_XMASQUE_H

#include <cstdio>

#include "lib/ptrarr.h"
#include "xmasque/xm_state.h"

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

// ---- records ----------------------------------------------------------------

struct XM_Item_Kind {
    const char* name;     // "Querschnitt", "Querschnittsknoten", ...
    const char* letter;   // key letter of the text form: "Q", "N", "E", "M", "G"
    int         code;     // 4, 1, 2, 0, 3
};

extern const XM_Item_Kind XM_Kind_Querschnitt;
extern const XM_Item_Kind XM_Kind_Querschnittsknoten;
extern const XM_Item_Kind XM_Kind_Querschnittskante;
extern const XM_Item_Kind XM_Kind_Spannungsdehnungslinie;
extern const XM_Item_Kind XM_Kind_Querschnittsgruppe;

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

// ---- item header ------------------------------------------------------------
// "item" is any record above; it begins with its XM_Item_Header.

XM_Item_Header*     XM_Init_Item_Header(XM_Item_Header* header, const XM_Item_Kind* kind,
                                        int id, int references);
int                 XM_Copy_Item_Header(XM_Item_Header* header, const XM_Item_Header* key);
int                 XM_Set_Item_Number(void* item, int number);
int                 XM_Add_Reference(void* item);       // new count
int                 XM_Release_Reference(void* item);   // new count; frees nothing
int                 XM_Get_Reference_Count(const void* item);
int                 XM_Get_Item_Id(const void* item);
int                 XM_Get_Item_Number(const void* item);
const XM_Item_Kind* XM_Get_Item_Kind(const void* item);
// Matchers in the shape of PtrArr_Match: key is the other item or an int*.
int                 XM_Match_Item(const void* item, const void* other);
int                 XM_Match_Number(const void* item, const void* number);
int                 XM_Match_Id(const void* item, const void* id);

// ---- section ----------------------------------------------------------------

Querschnitt* XM_New_Querschnitt(int id, int extra_size);
void         XM_Free_Querschnitt(Querschnitt* section);
void*        XM_Get_Extra(Querschnitt* section);
int          XM_Set_Limit_Mode(Querschnitt* section, int on);

// Containers: add numbers the item and appends it (1, or 0 and the item stays
// the caller's); remove frees nothing; index of gives -1 when absent.
int                 XM_Add_Node(Querschnitt* section, Querschnittsknoten* node);
Querschnittsknoten* XM_Remove_Node(Querschnitt* section, int index);
int                 XM_Count_Nodes(const Querschnitt* section);
int                 XM_Index_Of_Node(const Querschnitt* section, const Querschnittsknoten* node);
Querschnittsknoten* XM_Get_Node(const Querschnitt* section, int index);
Querschnittsknoten* XM_Find_Node(const Querschnitt* section, int id);
Querschnittsknoten* XM_Find_Node_By_Number(const Querschnitt* section, int number);

int                XM_Add_Edge(Querschnitt* section, Querschnittskante* edge);
Querschnittskante* XM_Remove_Edge(Querschnitt* section, int index);
int                XM_Count_Edges(const Querschnitt* section);
int                XM_Index_Of_Edge(const Querschnitt* section, const Querschnittskante* edge);
Querschnittskante* XM_Get_Edge(const Querschnitt* section, int index);
Querschnittskante* XM_Find_Edge(const Querschnitt* section, int id);
Querschnittskante* XM_Find_Edge_By_Number(const Querschnitt* section, int number);

int                     XM_Add_Stress_Strain_Line(Querschnitt* section, Spannungsdehnungslinie* line);
Spannungsdehnungslinie* XM_Remove_Stress_Strain_Line(Querschnitt* section, int index);
int                     XM_Count_Stress_Strain_Lines(const Querschnitt* section);
int                     XM_Index_Of_Stress_Strain_Line(const Querschnitt* section,
                                                       const Spannungsdehnungslinie* line);
Spannungsdehnungslinie* XM_Get_Stress_Strain_Line(const Querschnitt* section, int index);
Spannungsdehnungslinie* XM_Find_Stress_Strain_Line(const Querschnitt* section, int id);
Spannungsdehnungslinie* XM_Find_Stress_Strain_Line_By_Number(const Querschnitt* section, int number);

int                 XM_Add_Group(Querschnitt* section, Querschnittsgruppe* group);
Querschnittsgruppe* XM_Remove_Group(Querschnitt* section, int index);
int                 XM_Count_Groups(const Querschnitt* section);
int                 XM_Index_Of_Group(const Querschnitt* section, const Querschnittsgruppe* group);
Querschnittsgruppe* XM_Get_Group(const Querschnitt* section, int index);
Querschnittsgruppe* XM_Find_Group(const Querschnitt* section, int id);
Querschnittsgruppe* XM_Find_Group_By_Number(const Querschnitt* section, int number);

// ---- nodes, edges, groups ---------------------------------------------------

Querschnittsknoten* XM_New_Node(int id, double y, double z);
int                 XM_Set_Node(Querschnittsknoten* node, double y, double z);
void                XM_Free_Node(Querschnittsknoten* node);

Querschnittskante* XM_New_Edge(int id, Querschnittsknoten* start, Querschnittsknoten* end,
                               double sagitta);
int                XM_Set_Edge_Sagitta(Querschnittskante* edge, double sagitta);
void               XM_Free_Edge(Querschnittskante* edge);

Querschnittsgruppe* XM_New_Point_Group(int id, Spannungsdehnungslinie* line);
Querschnittsgruppe* XM_New_Area_Group(int id, Spannungsdehnungslinie* line);
Querschnittsgruppe* XM_New_Line_Group(int id, Spannungsdehnungslinie* line);
Querschnittsgruppe* XM_New_Circle_Group(int id, Spannungsdehnungslinie* line,
                                        Querschnittsknoten* centre, double radius);
void                XM_Free_Group(Querschnittsgruppe* group);
int                 XM_Set_Group_Line(Querschnittsgruppe* group, Spannungsdehnungslinie* line);

XM_Point_Item*     XM_Add_Point(Querschnittsgruppe* group, Querschnittsknoten* node, double area);
int                XM_Count_Points(const Querschnittsgruppe* group);
XM_Point_Item*     XM_Get_Point(const Querschnittsgruppe* group, int index);
int                XM_Set_Point_Area(XM_Point_Item* point, double area);
int                XM_Add_Edge_To_Area(Querschnittsgruppe* group, Querschnittskante* edge);
int                XM_Count_Area_Edges(const Querschnittsgruppe* group);
Querschnittskante* XM_Get_Area_Edge(const Querschnittsgruppe* group, int index);
int                XM_Set_Circle_Radius(Querschnittsgruppe* group, double radius);
XM_Line_Item*      XM_Add_Line_Item(Querschnittsgruppe* group, Querschnittskante* edge,
                                    double thickness);
int                XM_Count_Line_Items(const Querschnittsgruppe* group);
XM_Line_Item*      XM_Get_Line_Item(const Querschnittsgruppe* group, int index);

// out receives the previous flags and factor (or the module defaults when group
// or block is null); the group takes the block. Without out nothing changes.
void XM_Set_Group_Factor(XM_Group_Factor* out, Querschnittsgruppe* group,
                         const XM_Group_Factor* block);
void XM_Get_Group_Factor(XM_Group_Factor* out, const Querschnittsgruppe* group);

// ---- stress-strain lines ----------------------------------------------------

Spannungsdehnungslinie* XM_New_Stress_Strain_Line(int id, unsigned int type, const char* name,
                                                  const XM_Law_Parameters* params);
void                    XM_Free_Stress_Strain_Line(Spannungsdehnungslinie* line);
Spannungsdehnungslinie* XM_Duplicate_Stress_Strain_Line(const Spannungsdehnungslinie* line);
int  XM_Copy_Stress_Strain_Line(Spannungsdehnungslinie* target,
                                const Spannungsdehnungslinie* source);
int  XM_Set_Line_Parameters(Querschnitt* section, Spannungsdehnungslinie* line,
                            const XM_Law_Parameters* params);
int  XM_Set_Base_Line(Spannungsdehnungslinie* line, Spannungsdehnungslinie* base, double factor);
int  XM_Exchange_Group_Law(XM_Law_Parameters* out, Querschnittsgruppe* group,
                           const XM_Law_Parameters* params);
int  XM_Get_Group_Law(XM_Law_Parameters* out, const Querschnittsgruppe* group);
// 1 one-sided (upper = XM_NO_LIMIT), 2 two-sided (upper = |epsu|); 0 for a null argument.
int  XM_Line_Strain_Limits(const Spannungsdehnungslinie* line, double* lower, double* upper);
// 1 when the line is two-sided: typ 2, or typ other than 1 and 2 with epsu >= 0.
int  XM_Line_Is_Two_Sided(const Spannungsdehnungslinie* line);
// The built-in concrete and reinforcing-steel lines; never change or free them.
const Spannungsdehnungslinie* XM_Find_Builtin_Line(const char* name);
const Spannungsdehnungslinie* XM_Get_Builtin_Line(int index);   // 0 .. 24, else null
int  XM_Steel_Law_Parameters(double E, double f, double epsu, double slope,
                             XM_Law_Parameters* out);

// ---- placement, strain limits, options, lazy update --------------------------

int XM_Set_Placement(Querschnitt* section, double y0, double z0, double angle, int flags);
int XM_Set_Placement_From(Querschnitt* section, const XM_Placement* placement, int flags);
int XM_Invert_Placement(const XM_Placement* source, XM_Placement* target, int flags);
int XM_Place_Nodes(Querschnitt* section);
int XM_Transform_Strain_Plane(const XM_Strain_Plane* plane, double y0, double z0, double angle,
                              XM_Strain_Plane* out);
int XM_Calc_Strain_Limits(Querschnitt* section);
int XM_Set_Analysis_Options(Querschnitt* section, const XM_Analysis_Options* options);
int XM_Get_Analysis_Options(const Querschnitt* section, XM_Analysis_Options* out);
int XM_Set_Group_Strain_Plane(Querschnittsgruppe* group, const XM_Strain_Plane* plane);
int XM_Scan_Group_Strain_Planes(Querschnitt* section);
int XM_Invalidate(Querschnitt* section, unsigned int flags);
int XM_Update_Querschnitt(Querschnitt* section, unsigned int flags);

// ---- law segments -----------------------------------------------------------

int XM_Prepare_Law(Spannungsdehnungslinie* line, const XM_Analysis_Options* options);
int XM_Prepare_All_Laws(Querschnitt* section);
// mode 1: compression part removed, 2: tension part removed, 0: full laws.
int XM_Mask_Laws(Querschnitt* section, int mode);

// ---- curve shapes, law modification, prepared-law evaluation ------------------

double XM_Curve_Value(int shape, double e, double k);
double XM_Curve_Slope(int shape, double e, double k);
XM_Law_Modification* XM_Get_Law_Modification(XM_Law_Modification* out);
int    XM_Set_Law_Modification(const XM_Law_Modification* record);
// Strain factor for this strain; stress and tangent factors into the outputs.
double XM_Law_Modification_Factors(double strain, double* stress_factor, double* tangent_factor);

int XM_Segment_Stress(const XM_Law_Segment* segment, double factor, double strain,
                      double* stress, double* slope);
int XM_Prepared_Law_Stress(const XM_Law_Work_Area* work, double factor, double strain,
                           double* stress, double* slope);

// ---- text form and dump -----------------------------------------------------

int XM_Read_Item_Key(FILE* stream, const XM_Item_Kind* kind, XM_Item_Header* out);
int XM_Write_Item_Key(FILE* stream, const void* item);
int XM_Dump_Item_Key(FILE* stream, const void* item);

Querschnittsknoten*     XM_Read_Node(FILE* stream, Querschnitt* section);
Querschnittskante*      XM_Read_Edge(FILE* stream, Querschnitt* section);
Spannungsdehnungslinie* XM_Read_Stress_Strain_Line(FILE* stream, Querschnitt* section);
Querschnittsgruppe*     XM_Read_Group(FILE* stream, Querschnitt* section);
Querschnitt*            XM_Read_Querschnitt(FILE* stream);

int XM_Write_Node(FILE* stream, const Querschnittsknoten* node);
int XM_Write_Edge(FILE* stream, const Querschnittskante* edge);
int XM_Write_Stress_Strain_Line(FILE* stream, const Spannungsdehnungslinie* line);
int XM_Write_Group(FILE* stream, const Querschnittsgruppe* group);
int XM_Write_Querschnitt(FILE* stream, const Querschnitt* section);

int XM_Dump_Node(FILE* stream, const Querschnittsknoten* node);
int XM_Dump_Edge(FILE* stream, const Querschnittskante* edge);
int XM_Dump_Stress_Strain_Line(FILE* stream, const Spannungsdehnungslinie* line);
int XM_Dump_Group(FILE* stream, const Querschnittsgruppe* group);
int XM_Dump_Querschnitt(FILE* stream, const Querschnitt* section);

#endif
