// profil.h - the profile record: the cross-section of one position, and its
// life cycle, file block and the small queries other modules ask of it.
// A profile is parametrised (the user's dimensions), rolled (a catalogue
// profile taken by name) or imported (a general section of the sibling program
// KX-SEKTA). Lengths in mm, areas mm², second moments mm⁴, the warping
// constant mm⁶, angles in degrees. The derived values (d_w to symmetric) are
// completed by the geometry check (profgeom.h); for rolled profiles the
// catalogue lookup (proflib.h) fills the section values it knows.
// The record owns its imported node and line arrays and holds a counted
// reference to its imported-section object: clearing, copying over and
// reading into a record free the arrays and give the reference back, so a
// record starts zeroed ({}) and is cleared once more when its owner drops it.
#ifndef KX_PROFILE_PROFIL_H
#define KX_PROFILE_PROFIL_H

#include "profile/material.h"

#include <cstdio>

struct Plate_Record;
struct Profile_Name_Ref;
struct QImport_Object;

enum { PROFILE_NAME_SIZE = 40 };   // 39 characters, blank-padded, and the terminator
enum { PROFILE_VERSION = 10 };      // of the file block
enum { PROFILE_TYPE_COUNT = 18 };   // types 0 (none) to 17
enum { PROFILE_IMPORT_LIMIT = 10000 };   // imported nodes, and lines, at most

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

// The name of a type: 12 bytes, the name blank-padded (an empty text outside 0..17).
const char* Profile_Type_Name(int type);

// Life cycle. Profile_Clear: nothing and 0 for null; else the arrays are freed,
// the reference given back, every value zeroed, the material set to its family
// defaults, the name made 39 blanks and manager_available the present
// availability of the profile manager; returns 1.
int  Profile_Clear(Profile_Record* profile);
// The profile of a new position: the catalogue profile HE280A, checked.
int  Profile_Set_Default(Profile_Record* profile);
// A catalogue profile by name, keeping the material: 0, or 1 for a null record
// or a name whose family fits no profile type.
int  Profile_Set_from_Manager(Profile_Record* profile, const char* name);
// Sets the type from the family of the catalogue name (type 0) or checks that
// the given type belongs to it: 1 accepted, 0 rejected.
int  Profile_Type_from_Family(const Profile_Name_Ref* ref, int* type);
// A deep copy (new arrays, one more reference on the object); a null source
// leaves the destination cleared; copying a record onto itself does nothing.
void Profile_Copy(const Profile_Record* source, Profile_Record* destination);
// 1 when the input agrees within 0.01 (derived values are not compared).
int  Profile_Equal(const Profile_Record* a, const Profile_Record* b);

// The file block (version PROFILE_VERSION): 0 written or read, 1 not. A read
// accepts every older version and gives what it lacks its default; a failed
// read leaves what was read so far. Reading changes no file: an imported
// section is rebuilt from the position's section object file by the import
// module (Set_Profile_Import_Link), and when that fails the profile keeps
// what the position file holds and the failure is reported.
int  Profile_Write(FILE* file, const Profile_Record* profile);
int  Profile_Read(FILE* file, Profile_Record* profile);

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
// The grade code under which the section engines find the material's grade:
// 0x10000 + the table code for the grade list, 0x18000 + the user steel number
// for user values and stainless steels, the table code (family 1) or 0x8000 +
// the family-1 user number; -1 when there is none.
int  Material_Grade_Code(const Material_Record* material);
// The numbers of the two user grades (steel 101, family 1 100 at first), which
// the line-model builder assigns when it registers their rows.
int  Profile_User_Grade_Number(int family);
void Profile_Set_User_Grade_Number(int family, int number);

// A parametrised flat bar of the plate's width and thickness and material.
int  Profile_from_Plate(const Plate_Record* plate, Profile_Record* profile);
// A less n holes of diameter d through a plate of thickness t; an unequal
// angle counts as equal-legged in its shorter chosen leg.
double Angle_Net_Area(const Profile_Record* profile, int leg, int n, double d, double t);

// Example profiles (catalogue profiles need the catalogue); each returns the
// result of the geometry check.
int Profile_Example_L150x100x10(Profile_Record* profile);
int Profile_Example_L120x10(Profile_Record* profile);
int Profile_Example_L100x10(Profile_Record* profile);
int Profile_Example_Flat_100x10(Profile_Record* profile);
int Profile_Example_T100(Profile_Record* profile);
int Profile_Example_Tube_88_9x5(Profile_Record* profile);

// What the record needs of the imported-section module, which installs it at
// start-up (null removes it). Without it references are not counted and a
// read imported profile keeps the nodes, lines and values of the position file.
struct Profile_Import_Link {
    // Adds delta to the object's reference count; returns the object.
    QImport_Object* (*add_reference)(QImport_Object* object, int delta);
    // After a read: rebuilds the imported section from the position's section
    // object file. 0 done, else failed; it writes and removes no file, and a
    // failure leaves the profile as it was read.
    int (*reimport)(Profile_Record* profile);
};
void Set_Profile_Import_Link(const Profile_Import_Link* link);

// Forgets the messages shown in this run and the user grade numbers (tests).
void Profile_Reset_Run_State(void);

#endif
