// profsection.h - the thin-walled line model of a position's profile: the
// profile record and its material become the one global profile description,
// whose section the line-model builder then builds. Rolled profiles go by
// their catalogue name, the usual parametric shapes as parametric
// descriptions, imported line sections through their object, and every other
// parametric profile through its own line model, written as a KX-SEKTA
// section object "DWQB_QImport" into the position's section object file and
// handed to the description as an imported section.
// The line model's node and line tables hold cm; the profile record mm.
#ifndef KX_PROFILE_PROFSECTION_H
#define KX_PROFILE_PROFSECTION_H

#include "profile/profdesc.h"
#include "profile/profil.h"

enum { LINE_MODEL_TABLE_SLOTS = 100 };

struct Line_Model_Node_Entry {
    int    number;
    double y, z;
};

struct Line_Model_Line_Entry {
    int    number, a, b;
    int    flag;                     // always 0
    double t_a, t_b;
    double sagitta;                  // always 0: the lines are straight
    double rot_a, rot_b;             // always 0
    double r_al, r_ar, r_el, r_er;   // fillet radii, left and right seen from a to b
};

// The properties a line is set with (mm).
struct Line_Model_Line_Props {
    double t;
    double sagitta;
    double r_al, r_ar, r_el, r_er;
};

// The global description with the section built, or null (a polygon section,
// a name the catalogue does not hold, a failed export or description, or a
// section that cannot be built).
Profile_Description* Profile_Build_Section(Profile_Record* profile, int line_model, int export_all);
// Fills the tables of the line model (nodes and plates in cm, the root and
// toe radii of a rolled profile at the plates' corners) of a parametric
// profile's type, as the export writes them, and writes nothing: the number
// of plates, 0 for another kind or a type without lines (tables empty).
int  Profile_Line_Model_Tables(const Profile_Record* profile);
// 0 exported, 1 not (a profile that is not parametric, a type without lines,
// an object that cannot be written or read back, a refused description, or a
// values block that cannot be appended).
int  Profile_Export_Line_Model(Profile_Description* desc, int grade, int code,
                               const Profile_Record* profile);
// Largest and smallest normal stress and largest shear stress (its magnitude;
// N/mm²) of the profile's line model for the forces (kN, kNm, kNm²), and its principal
// angle (radians); every output may be null. 0 computed (also for forces all
// below 0.001), 1 when the section cannot be built.
int  Profile_Max_Stresses(Profile_Record* profile, double N, double M_y, double M_z, double V_y,
                          double V_z, double T_t, double T_w, double B, double* sigma_max,
                          double* sigma_min, double* tau_max, double* alpha);

// The tables of the exported line model.
void Line_Model_Set_Line(int number, int a, int b, const Line_Model_Line_Props* props);
int  Line_Model_Node(int index, Line_Model_Node_Entry* node);
int  Line_Model_Line(int index, Line_Model_Line_Entry* line);

#endif
