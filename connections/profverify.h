// profverify.h - the last stages of the profile weld verification, after the
// distribution: the stresses at the seams' end points (contact, shear,
// torsion), the line stresses of the line task and the check of every end
// point as a one-sided weld; and the whole verification of a connection,
// Print_Profile_Weld_Verification, which runs all stages in their order
// (those of profseam.h, profdist.h and profpic.h before these). The stages
// are public so that a table filled by hand can be checked stage by stage.
#ifndef KX_CONNECTIONS_PROFVERIFY_H
#define KX_CONNECTIONS_PROFVERIFY_H

#include "connections/profseam.h"
#include "connections/weldcheck.h"

#include <cstdio>

// The stresses of every used end point: the normal stress of the
// distribution (of the line section for round bars and tubes), reduced by
// the contact share in compression, the shear stresses, and the torsional
// stress added. With a print list the block of the end-point stresses (level
// 2 and above) and, with detail, the extreme stresses.
// The stresses go into the table; the record keeps what else the printer
// writes: the shear stresses of every point without torsion and the extreme
// stresses over all seams.
struct Profile_Weld_Point_Stresses_Result {
    double shear_y[PROFWELD_SLOTS][PROFWELD_POINTS];   // N/mm²
    double shear_z[PROFWELD_SLOTS][PROFWELD_POINTS];
    double extreme[4];   // sigma_w,x max and min, tau_w,y max, tau_w,z max (N/mm²)
};
void Profile_Weld_End_Point_Stresses_of(const Profile_Weld_Connection* connection, Profile_Weld_Table* table,
                                        Profile_Weld_Point_Stresses_Result* result);
void Print_Profile_Weld_Point_Stresses_Result(const Profile_Weld_Connection* connection,
                                              const Profile_Weld_Table* table, FILE* file, int level,
                                              int detail, const Profile_Weld_Point_Stresses_Result* result);
void Profile_Weld_End_Point_Stresses(const Profile_Weld_Connection* connection,
                                     Profile_Weld_Table* table, FILE* file, int level, int detail);

// The line task: per slot the largest and smallest sigma_w,x and the largest
// tau_w,y and tau_w,z into the connection's line stresses.
void Profile_Weld_Store_Line_Stresses(Profile_Weld_Connection* connection,
                                      const Profile_Weld_Table* table);

// Every end point as a one-sided weld of the weld module, the largest
// utilisation with its decisive values into the connection, and the result
// lines. 0, or 1 when a point could not be verified.
// One end point: its stresses, those on the throat (directional method) or
// their resultant (simplified method), its weld check and utilisation.
struct Profile_Weld_Point_Result {
    int    slot, point;
    int    z_class;
    int    first;                                    // the first point checked of its seam
    double sigma, tau_y, tau_z;                      // N/mm²
    double sigma_perp, tau_perp, tau_par, sigma_w_Ed;
    double theta_deg;                                // the angle they were resolved at (the throat's normal to sigma)
    double u;                                        // -1: the point could not be verified
    Weld_Joint_Verification weld;
};
// The points go into the caller's array (point, capacity entries): one
// entry for each point Profile_Weld_Checked_Points counts.
struct Profile_Weld_Points_Result {
    double theta_deg;                                // the throat plane, half the fusion angle (Weld_Fusion_Angle)
    int    two_readings;                             // an inclined seam: resolved at theta and 90° - theta, the worse kept
    Profile_Weld_Point_Result* point;
    int    capacity;
    int    count;
    int    decisive_slot, decisive_point;            // of the connection's utilisation
    double decisive_theta_deg;                       // the angle its stresses were resolved at
    int    failed;
};
// The end points the check visits: used and stressed.
int  Profile_Weld_Checked_Points(const Profile_Weld_Table* table);
// 0, or 1 when a point could not be verified (or finds no entry).
int  Profile_Weld_Verify_Points_of(Profile_Weld_Connection* connection, const Profile_Weld_Table* table,
                                   Profile_Weld_Points_Result* result);
// The heading, the checks of the points (level 2) or their lines (level 1)
// and the result with the decisive point.
void Print_Profile_Weld_Points_Result(const Profile_Weld_Connection* connection, const Profile_Weld_Table* table,
                                      FILE* file, int level, const Profile_Weld_Points_Result* result);
int Profile_Weld_Verify_Points(Profile_Weld_Connection* connection, const Profile_Weld_Table* table,
                               FILE* file, int level);

// The profile of the connection named, with its dimensions (the seams are
// laid out on them), what the reader's catalogue comparison took or could
// not check, and the plate's thickness: the head of the weld print list.
void Print_Profile_Weld_Profile(Profile_Weld_Connection* connection, FILE* out);

// The verification of the welds of a connection into the print list (file
// may be null: results only). level 0 no report text, 1 compact, 2 detailed;
// detail: construction limits, extreme stresses and the end-point list;
// picture: the cross-section with its seams; distribution: the forces of
// every seam. 0 verified, 1 failed or not possible (utilisation -1, or 0
// when the connection has no seams at all).
int Print_Profile_Weld_Verification(Profile_Weld_Connection* connection, FILE* file, int level,
                                    int detail, int picture, int distribution);
// One seam as a one-sided weld between the connection's plate and a plate of
// the given material and thickness t_1; value: the weld length (directional
// method) or the weld stress (simplified method). 1 on an error.
int Verify_Profile_Weld_Seam(Profile_Weld_Connection* connection, double a, double t_1,
                             double value, const Material_Record* material, FILE* file, int level);

#endif
