// profseam.h - the working table of the profile weld verification: the seams
// of a connection as straight weld lines (or one ring) in the cross-section
// plane, their sums and the section values of the weld line section, the
// forces distributed to every seam and the stresses at the seams' end
// points; and the first stages of the verification, which fill its seams
// (the later stages stand above it: profdist.h, profpic.h, profverify.h).
// Coordinates in mm: origin at the profile's centroid, y horizontal, z
// downwards; the end points carry z' measured downwards from the top edge of
// the profile (z' = z + z_s). Forces of the table in kN and kN m, per-seam
// forces in N and N mm, stresses in N/mm^2.
#ifndef KX_CONNECTIONS_PROFSEAM_H
#define KX_CONNECTIONS_PROFSEAM_H

#include "connections/profweld.h"
#include "connections/weldrule.h"

#include <cstdio>

enum { PROFWELD_POINTS = 8 };
enum { PROFWELD_ALONG_Y = 0, PROFWELD_ALONG_Z = 1, PROFWELD_RING = 2 };

struct Profile_Weld_Seam {
    int    number;        // seam number of the printout; 0: no seam in this slot
    int    exists;        // 1 when the seam entered the table (l > 0.001 after the rules)
    int    direction;     // PROFWELD_ALONG_Y, PROFWELD_ALONG_Z, PROFWELD_RING
    int    end_seam;      // 1 for the seams across the ends of flanges or legs
    int    mirror_of;     // under half symmetry the partner's slot, else -1
    double t;             // part thickness at the seam (plate 2 of its weld check)
    double a;             // throat
    double l;             // effective length; 0 when the seam does not exist
    double A;             // a l
    double y, z;          // centre of the line (z centroid-related)
    double I_y_own, I_z_own, I_yz_own;
    double point_y[PROFWELD_POINTS];   // end points: y centroid-related
    double point_z[PROFWELD_POINTS];   // z' from the top edge; -1 unused
    // Forces of the distribution (N, N mm) and the stresses at the points.
    double N, M_y, M_z, V_y, V_z;
    double sigma[PROFWELD_POINTS];
    double tau_y[PROFWELD_POINTS];
    double tau_z[PROFWELD_POINTS];
    int    contact[PROFWELD_POINTS];   // 1: compression reduced by contact
    // Seams stage: the shear class of the seam, which decides the conventional
    // area it counts in and the components of its weld check.
    int    z_class;       // 1: takes V_z (the z class), 0: takes V_y (the y class)
};

struct Profile_Weld_Table {
    Profile_Weld_Seam seam[PROFWELD_SLOTS];
    int    slot_count;       // slots of the type's layout (Profile_Weld_Default_Seams)
    int    seam_count;       // existing seams
    const char* label;       // "Naht", or "Linie" in the line task
    int    half_symmetry;    // symmetric I connection reduced to one half
    double leg_top, leg_bot, r_2;   // corner legs of Profile_Corner_Legs
    // Design forces in kN and kN m: N, M_y, M_z, V_y, V_z, M_x.
    double N, M_y, M_z, V_y, V_z, M_x;
    // Sums over the existing seams.
    double A_w, A_w_y, A_w_z, l_w;
    double sum_yA, sum_zA, sum_zzA, sum_yyA, sum_yzA;
    double a_min;
    double W_w_t;            // torsion modulus of the weld line section, mm^3
    // Section values of the weld line section about its own centroid.
    double y_w, z_w, I_w_y, I_w_z, I_w_yz;
    // Conventional split, torsion and the ring's line-section stresses.
    double tau_y_conv, tau_z_conv, tau_T;
    double M_w_y, M_w_z, sigma_N;
    int    torsion_failed;   // a torsional moment that the seams cannot carry
};

// Stage 1: the corner legs, the design forces in kN and kN m, the label and
// the half-symmetry test; the table is cleared first.
void Profile_Weld_Prepare(Profile_Weld_Connection* connection, Profile_Weld_Table* table);
// The construction rules of one seam as stage 2 checked them.
struct Profile_Weld_Seam_Rules {
    char   label[32];                    // "Naht 3: "
    int    rules;                        // the rules of the throat and plates were checked
    int    scope;                        // only the plates' scope (EN 1993-1-8 4.1) was checked
    Weld_Throat_Limits_Result limits;
    int    length_rule;                  // the effective length was checked (30 mm and 6 a)
    Weld_Length_Check_Result length;
};
struct Profile_Weld_Seams_Result {
    int    laid_out;                     // the profile type has a layout of seams
    int    count;                        // seams whose rules were checked, in the order built
    Profile_Weld_Seam_Rules seam[PROFWELD_SLOTS];
    int    condition;                    // a throat below a minimum: the EN 1993-1-8 condition
    int    failed;                       // a seam failed a construction rule
    int    out_of_scope;                 // a plate lies outside EN 1993-1-8 4.1: not verified
};
// Stage 2: the seams with their construction rules, the sums and the torsion
// modulus with its fallback for a closed weld ring, the end points normalised
// against the profile height; the rules into result. 0, or 1 when a seam
// failed a construction rule.
int  Profile_Weld_Build_Seams_of(Profile_Weld_Connection* connection, Profile_Weld_Table* table,
                                 Profile_Weld_Seams_Result* result);
// The block of the construction limits (with detail, level 1 and above) and
// the lines of the rules that fail.
void Print_Profile_Weld_Seams_Result(const Profile_Weld_Connection* connection, FILE* file, int level,
                                     int detail, const Profile_Weld_Seams_Result* result);
// Stage 2, the pending EN 1993-1-8 condition of a throat below its minimum,
// and the print list (file may be null).
int Profile_Weld_Build_Seams(Profile_Weld_Connection* connection, Profile_Weld_Table* table,
                             FILE* file, int level, int detail);

// The slots of the existing seams in the order of their numbers, seams
// without a positive number last in slot order, into order (PROFWELD_SLOTS
// entries): the order in which the distribution and the checks visit them.
// Returns their count.
int Profile_Weld_Seam_Order(const Profile_Weld_Table* table, int* order);
// The slot that carries a seam number, or -1.
int Profile_Weld_Slot_of_Number(const Profile_Weld_Table* table, int number);

#endif
