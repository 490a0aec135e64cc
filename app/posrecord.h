// posrecord.h - the position record: the whole state of the one design
// position the program works on (material and partial factors,
// cross-section, method settings, load combinations, print control, expert
// settings and, after a run, the results and FEM data), with the codes of
// its method settings, and the reason why the last read of a record from a
// file was refused, which the readers of its blocks set.
// The record stands below the modules that keep its parts (the load
// combinations in loadcomb.h, the results and FEM data in lcresult.h) and the
// position's own operations (position.h).
#ifndef KX_APP_POSRECORD_H
#define KX_APP_POSRECORD_H

#include "app/printctl.h"
#include "fem/femresult.h"
#include "profile/gammam.h"
#include "profile/material.h"
#include "profile/profil.h"

enum { POSITION_VERSION = 5 };
enum { POSITION_TEXTS_CUT_SIZE = 400 };

// Check kinds, elastic and plastic methods.
enum { CHECK_ELASTIC = 0, CHECK_PLASTIC = 1, CHECK_BOTH = 2 };
enum { ELASTIC_THIN_WALLED = 0, ELASTIC_FEM = 1, ELASTIC_STRESS_PLANE = 2, ELASTIC_GIVEN = 3 };
enum { PLASTIC_PARTIAL_FORCES = 0, PLASTIC_EC3_6_2 = 1, PLASTIC_STRAIN_ITERATION = 2 };
enum { MATERIAL_KIND_STEEL = 0, MATERIAL_KIND_ALUMINIUM = 1 };

// Bits of the three selection words.
enum {
    SELECT_STRAINS = 0x10, SELECT_STRESSES = 0x40, SELECT_UTILISATION = 0x80, SELECT_MAX_U = 0x100
};

struct Load_Combination;
struct Load_Combination_Result;
struct FEM_Kept_Blocks;

struct Position_Record {
    int             material_kind;   // MATERIAL_KIND_*
    GammaM_Record   gamma_m;         // its source always equals the material family
    Material_Record material;
    Profile_Record  profile;
    int check_kind;                  // CHECK_*
    int elastic_method;              // ELASTIC_*
    int plastic_method;              // PLASTIC_*
    int with_torsion;
    int with_warping;
    int with_ct;
    // Section values given for elastic method 3 (mm, degrees).
    double given_A, given_alpha, given_A_vy, given_A_vz, given_W_T;
    double given_y, given_z, given_I_y, given_I_z;
    int ct_stability;                // handed to every c/t check
    // Load combinations (loadcomb.h).
    int combination_count;
    int unit_system;                 // UNITS_*
    int principal_axes;              // 1: forces refer to the principal axes
    int total_torsion;               // 1: V and T_t act in the centroid, T_t is the total torsion
    Load_Combination* combinations;
    Print_Control_Record print_control;
    int output_selection, contour_selection, table_selection;   // SELECT_* bits
    int palette;                     // 0 .. 2
    int large_plots;
    // Results of the last run (lcresult.h).
    int result_count;
    Load_Combination_Result* results;
    int fem_node_count, fem_element_count;
    FEM_Node_Table* fem_nodes;
    int*            fem_elements;
    double governing_utilisation;
    double governing_stress_utilisation;
    double governing_ct_utilisation;
    int    governing_combination;    // 1-based, -1 none
    int    calculation_error;
    // Expert settings ("für den Profi").
    int    expert;
    double mesh_density;             // 0, or 1.5 .. 6
    double eps_u;                    // per mille
    int    warping_equilibrium;
    int    alu_strains_en1999;
    int    loaded_count;
    int              net_node_count, net_element_count;
    FEM_Net_Node*    net_nodes;
    FEM_Net_Element* net_elements;
    // The shear centre of that net about its centroid (mm, section axes),
    // through which the solver's unit shear fields pass (femresults.h).
    FEM_Net_Shear_Centre net_shear_centre;
    // The blocks a run keeps from one combination to the next for the net and
    // node tables of each (lcresult.h); null until the first is made.
    FEM_Kept_Blocks* kept_blocks;
    // What the reader of the position file assumed where the file could not
    // be taken as written; the input protocol and the batch run say so.
    int    catalogue_missing;        // 1: the catalogue lacks the profile's name; the file's dimensions stay
    char   read_profile_name[PROFILE_NAME_SIZE];   // the catalogue name as the file gives it (trimmed)
    int    catalogue_name_taken;     // 1: read_profile_name is the catalogue's profile.name written otherwise
    int    letters_replaced;         // letters of the file that print as another: CP850 lacks them (UTF-8,
                                     // read as their nearest letter) or the print font draws a sign of its own
    char   texts_cut[POSITION_TEXTS_CUT_SIZE];   // the texts longer than their field, cut by the reader
                                                 // (Field_Cuts), "" none: said, and a save asks first
    int    radii_taken;              // CATALOGUE_RADIUS_* the catalogue profile took in place of read_r, read_r2
    double read_r, read_r2;
    int    rolled_database;          // PROFILDATA_* of ProfilData.bin at the read of a rolled profile
    int    given_method_read;        // 1: the file asked for the given section values, read as the FE road
    int    plastic_fitted;           // 0, or 1 + the plastic method asked for that the section does not
                                     // take (Check_Profile_Methods took another road or the elastic check)
    int    elastic_fitted;           // 0, or 1 + the elastic method asked for that the section does not
                                     // take (Check_Profile_Methods took another road)
};

// The letters of the axes the position's forces are typed about, as the
// print list names them: "y" and "z", or the principal axes' eta and zeta
// (print-font bytes) when the forces refer to principal axes turned from the
// section's axes (above 0.01 rad), whose M_eta, V_zeta the table and the
// input protocol head alike.
void Position_Force_Axis_Letters(const Position_Record* position, const char** y, const char** z);

// Why the last read refused its file, one line without its end ("" when the
// file simply ended or did not match the format); static text.
const char* Position_Read_Refusal(void);
// Sets that reason (the readers of the blocks of the position file).
void Set_Position_Read_Refusal(const char* format, ...) __attribute__((format(printf, 1, 2)));

#endif
