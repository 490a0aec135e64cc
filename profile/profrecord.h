// profrecord.h - the profile record and the questions it answers by itself:
// its kinds, types and their families, its governing plate thickness, the
// legs of its corner fillets or welds and the inclination of its webs. The
// life cycle, the file block and the catalogue of a record are profil.h's,
// its geometry check and closed forms profgeom.h's; both, and the catalogue
// lookup and the section values of the thin-walled engine, stand on this.
// Lengths in mm, areas mm², second moments mm⁴, the warping constant mm⁶,
// angles in degrees.
#ifndef KX_PROFILE_PROFRECORD_H
#define KX_PROFILE_PROFRECORD_H

#include "profile/material.h"

struct QImport_Object;

enum { PROFILE_NAME_SIZE = 40 };   // 39 characters, blank-padded, and the terminator
enum { PROFILE_TYPE_COUNT = 18 };   // types 0 (none) to 17

// Kinds of a profile.
enum { PROFILE_PARAMETRIC = 0, PROFILE_ROLLED = 1, PROFILE_IMPORTED = 2 };

// One point of an imported section.
struct Import_Node {
    int    number;
    double y, z;
    double r;        // relative sagitta of the arc from this point on its polygon; 0 straight
    int    polygon;  // -k the k-th solid polygon, +k the k-th hole, 0 in line sections
};

// One plate line of an imported line section.
struct Import_Line {
    int    number;
    int    a, b;
    double t_a, t_b;
    double sagitta;                  // arc height over the chord; 0 straight
    double r_al, r_ar, r_el, r_er;   // fillet radii: start left, start right, end left, end right
};

struct Profile_Record {
    int    kind;          // PROFILE_PARAMETRIC, PROFILE_ROLLED, PROFILE_IMPORTED
    int    type;          // 0 .. 17, 0 = no profile
    double h;             // height; diameter (types 2, 9); leg l1 (type 3)
    double t_w;           // web; thickness (types 1, 9); leg thickness t1 (type 3)
    double b_fo;          // top flange width; leg l2 (type 3)
    double t_fo;          // top flange thickness; t2 (type 3)
    double b_fu;          // bottom flange width
    double t_fu;          // bottom flange thickness
    double b_uo;          // overhang of a box girder's top flange beyond the web
    double b_uu;          // ... of its bottom flange
    int    rolled;        // 1 corners with root radius, 0 welded
    double r;             // root radius
    double r2;            // toe radius (angles, channels)
    double a_o, a_u;      // throats of the top and bottom fillet welds
    int    through_o;     // 1: top flange through-welded
    int    through_u;
    int    hot_finished;  // hollow sections: 1 hot-finished, 0 cold-formed
    int    import_kind;   // 0 thin-walled line section, 1 polygon section
    int    node_count;
    Import_Node* nodes;
    int    line_count;
    Import_Line* lines;
    int    object_no_a, object_no_b;
    double A_imp, U_imp;
    double e_y, e_z;
    double y_M_imp, z_M_imp;
    double I_11, I_22;
    double alpha_imp;
    double I_T_imp, I_w_imp;
    double width_imp, height_imp;
    double shift_y, shift_z;
    QImport_Object* object;   // counted reference, not owned
    // derived values
    double d_w;
    double c_fo, c_fu;
    double A_vy, A_vz;
    double A;
    double U;
    double y_s, z_s;      // centroid from the top corner at the largest y (y_s <= 0)
    double y_M, z_M;      // shear centre relative to the centroid
    double I_y, I_z, I_yz;
    double I_T;
    double I_w;
    double alpha;
    double W_pl_y, W_pl_z;
    int    symmetric;
    int    manager_available;
    Material_Record material;
    char   name[PROFILE_NAME_SIZE];
};

// Profile types.
enum {
    PROFILE_NONE = 0, PROFILE_FLAT = 1, PROFILE_ROUND = 2, PROFILE_ANGLE = 3, PROFILE_I = 4,
    PROFILE_H = 5, PROFILE_C = 6, PROFILE_DIL = 7, PROFILE_RECT_HOLLOW = 8, PROFILE_TUBE = 9,
    PROFILE_S = 10, PROFILE_T = 11, PROFILE_U = 12, PROFILE_W = 13, PROFILE_Z = 14,
    PROFILE_HALF_I = 15, PROFILE_BOX = 16, PROFILE_TRAPEZOID = 17
};

// The governing plate thickness for the strength of the material, and the
// smallest one (0 for imported sections and unknown types).
double Profile_Max_Thickness(const Profile_Record* profile);
double Profile_Min_Thickness(const Profile_Record* profile);
// 1 when the type belongs to the family (4 I, 12 U, 9 hollow, 11 T, else the
// type itself).
int  Profile_Type_in_Family(int family, int type);
// The families by name, for the tests that group the types alike: I-like (I,
// H, DIL, S, W), channels (C, U), tees (T, half I), hollow sections
// (rectangular hollow, tube); and the circular sections (round bar, tube).
int  Profile_Is_I_Like(int type);
int  Profile_Is_Channel(int type);
int  Profile_Is_Tee(int type);
int  Profile_Is_Hollow(int type);
int  Profile_Is_Circular(int type);
// 1 when the record's radii r and r2 shape its corners: a rolled profile,
// and a rectangular hollow section whatever its rolled switch, for a
// hot-finished (EN 10210) or cold-formed (EN 10219) hollow section has
// rounded corners, outer radius r and inner radius r2, however it is made.
// Every road that takes or leaves the radii asks this.
int  Profile_Corners_Rounded(const Profile_Record* profile);
// Legs of the corner fillets or welds at the top and bottom web-flange joints
// and the toe radius (a hollow section: its outer corner radius, and its inner
// one as the third); each output may be null.
void Profile_Corner_Legs(const Profile_Record* profile, double* top, double* bottom,
                         double* third);
// Inclination of the webs of a box (16) or trapezoid (17) in radians; 0 for
// equal flange widths and every other type.
double Profile_Web_Inclination(const Profile_Record* profile);
// The principal second moments (mm⁴) and the principal angle (degrees) that
// every printed list of the section shows: eta is the principal axis at the
// record's angle alpha from y (the angle the checks turn the forces by),
// zeta the one at alpha + 90°, I_eta = (I_y + I_z)/2 + (I_y - I_z)/2 cos 2alpha
// - I_yz sin 2alpha. An imported section carries its own I_11, I_22 and
// angle. Each output may be null; no profile gives 0, 0, 0.
void Profile_Principal_Axes(const Profile_Record* profile, double* I_eta, double* I_zeta,
                            double* alpha_degrees);
// Why no road can verify the section of the record, or null when it exists
// and can be verified: a parametric or catalogue record needs a type (type 0
// is no profile), an imported one its model (a line model plates of some
// thickness between distinct nodes, a polygon model a solid polygon of some
// area), and every road divides by A and by the second moments about the
// centroid: A, I_y, I_z and I_y I_z - I_yz² must be finite and positive.
// Asked after the geometry check, which completes those values. The reason
// is one German clause (it lives until the next call).
const char* Profile_Section_Refusal(const Profile_Record* profile);

#endif
