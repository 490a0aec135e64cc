// profil.h - the profile record: the cross-section of one position.
// A profile is parametrised (the user's dimensions), rolled (a catalogue
// profile taken by name) or imported (a general section of the sibling program
// KX-SEKTA). Lengths in mm, areas mm², second moments mm⁴, the warping
// constant mm⁶, angles in degrees. The derived values (d_w to symmetric) are
// completed by the geometry check; for rolled profiles the catalogue lookup
// (proflib.h) fills the section values it knows. The record owns its imported
// node and line arrays and holds a counted reference to its imported-section
// object.
#ifndef KX_PROFILE_PROFIL_H
#define KX_PROFILE_PROFIL_H

#include "profile/material.h"

struct QImport_Object;

enum { PROFILE_NAME_SIZE = 40 };   // 39 characters, blank-padded, and the terminator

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

#endif
