// weldrec.h - the weld records of the connection checks: one weld
// (Weld_Record: fillet, slot, butt or plug weld) and a weld joint between two
// connection plates with its design forces and results (Weld_Joint); their
// initialisation, copying and comparison and their versioned text block inside
// a data file.
// Units: lengths mm, angles degrees, forces N, moments N m, forces per unit
// length of weld N/m, stresses N/mm^2.
#ifndef KX_CONNECTIONS_WELDREC_H
#define KX_CONNECTIONS_WELDREC_H

#include "profile/gammam.h"
#include "profile/plate.h"

#include <cstdio>

// Versions of the text blocks this program writes; newer blocks are refused.
enum { WELD_VERSION = 2, WELD_JOINT_VERSION = 6 };

// Kinds of weld.
enum { WELD_FILLET = 0, WELD_SLOT = 1, WELD_BUTT = 2, WELD_PLUG = 3 };

// Side of a joint: two-sided, or one-sided on the left or the right. Slot and
// plug welds are always one-sided.
enum { WELD_TWO_SIDED = 0, WELD_LEFT = 1, WELD_RIGHT = 2 };

// Option bits of a joint.
enum {
    WELD_OPT_RULES_ONLY = 0x04,    // input check: the construction rules of the throat and the
                                   // plate check left out (never the scope of EN 1993-1-8 4.1,
                                   // the fusion faces' angle, the minimum throat 4.5.2(2) or
                                   // the length rule 4.5.1(2))
    WELD_OPT_DIRECTIONAL = 0x08,   // directional method (clear: simplified)
    WELD_OPT_NO_COMPUTE = 0x10,    // only the verdict from the stored utilisation
    WELD_OPT_ECCENTRIC = 0x20,     // a one-sided weld takes the eccentricity moment
};

// Force input of a joint.
enum { WELD_INPUT_PLATE = 0, WELD_INPUT_FORCES = 1, WELD_INPUT_STRESSES = 2 };

// Status bits of a joint. UNCHECKED: a check could not be made, its design
// resistance being 0 (a partial factor so large that the strength vanishes,
// a material without f_u); the joint is not verified.
enum { WELD_STATUS_FAILED = 0x1, WELD_STATUS_ERROR = 0x2, WELD_STATUS_UNCHECKED = 0x4 };

struct Weld_Record {
    int    kind;               // WELD_FILLET .. WELD_PLUG
    double a;                  // throat (plug weld: its thickness; fillet weld
                               // with e > 0.1: effective throat with penetration)
    double e;                  // penetration depth of a fillet weld
    double l_w;                // weld length
    double opening_angle;      // between the fusion faces; below 0.1 a butt joint
    double d;                  // slot or hole diameter
    double l;                  // slot or hole length
    int    full_penetration;   // butt weld welded through the plate
    int    full_length;        // fillet weld over its full length: no end craters
};

struct Weld_Joint {
    Weld_Record    weld;
    int            side;            // WELD_TWO_SIDED, WELD_LEFT, WELD_RIGHT
    Plate_Record   plate1;          // connection plate 1
    Plate_Record   plate2;          // plate whose internal forces are given; t_2
    int            packing_plate;   // a packing plate lies between the plates
    double         t_p;             // thickness of the packing plate
    int            options;         // WELD_OPT_* bits
    int            force_input;     // WELD_INPUT_*
    // Internal forces in plate 2 (sums over both welds of a two-sided joint).
    double         N_Ed;
    double         M_p_Ed;          // moment parallel to the weld axis
    double         M_s_Ed;          // moment perpendicular to the weld axis
    double         V_p_Ed;          // shear parallel to the weld axis
    double         V_s_Ed;          // shear perpendicular to the weld axis
    // Forces per length of weld (whole weld length).
    double         F_Ed_sigma_perp;
    double         F_Ed_tau_perp;
    double         F_Ed_tau_par;
    // Stresses in the weld.
    double         sigma_perp;
    double         tau_perp;
    double         tau_par;
    double         F_w_Ed;          // resultant force per length (simplified method)
    double         sigma_w_Ed;      // resultant stress (simplified method)
    // Switches.
    int            material_by_thickness;
    int            verify;          // compute the utilisation
    int            print_result;    // write the utilisation and verdict lines
    int            skip_input_check;
    // A point of a seam of a profile weld connection: its parts may be the
    // walls of a hollow section (hollow_section, 2.5 mm, EN 1993-1-8 4.1(2)),
    // and it has no length of its own (l_w 0: the seam's length passed the
    // length rule of the connection). Neither is part of the file form.
    int            hollow_section;
    int            seam_point;
    const GammaM_Record* gamma_m;   // partial factors in force; not owned
    double         l_eff;           // effective weld length (input check)
    // Results.
    int            status;          // WELD_STATUS_* bits
    double         sigma_1_w_Ed;    // equivalent stress of condition 1
    double         sigma_2_w_Ed;    // stress of condition 2
    double         f_1w_d;          // resistance of condition 1
    double         f_2w_d;          // resistance of condition 2
    double         F_w_Ed_result;   // resultant force per length of the check
    double         F_w_Rd;          // resistance per length
    double         f_vw_d;          // design shear strength
    double         A_w;             // effective area of a plug weld, mm^2
    double         U_max;           // largest utilisation; -1 after an error
};

void Weld_Init(Weld_Record* weld);
void Weld_Set_Defaults(Weld_Record* weld);
void Weld_Copy(const Weld_Record* source, Weld_Record* destination);
int  Weld_Equal(const Weld_Record* a, const Weld_Record* b);

int  Init_Weld_Joint(Weld_Joint* joint);
void Weld_Joint_Copy(const Weld_Joint* source, Weld_Joint* destination);

// 0 written or read, 1 not (null argument, write error, short or malformed
// block, version newer than the program's).
int  Write_Weld(FILE* file, const Weld_Record* weld);
int  Read_Weld(FILE* file, Weld_Record* weld);
int  Write_Weld_Joint(FILE* file, const Weld_Joint* joint);
int  Read_Weld_Joint(FILE* file, Weld_Joint* joint);
// A plate a weld joins (plates 1 and 2 of a joint, the plate of a profile
// weld): refused where its thickness is 0 or its material is none a weld can
// be checked on (Block_Weld_Material); what names it in the reason. 1 read
// and accepted, 0 refused with the reason set.
int  Read_Weld_Part_Plate(FILE* file, Plate_Record* plate, const char* what);

#endif
