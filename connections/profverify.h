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

#include <cstdio>

// The stresses of every used end point: the normal stress of the
// distribution (of the line section for round bars and tubes), reduced by
// the contact share in compression, the shear stresses, and the torsional
// stress added. With a print list the block of the end-point stresses (level
// 2 and above) and, with detail, the extreme stresses.
void Profile_Weld_End_Point_Stresses(const Profile_Weld_Connection* connection,
                                     Profile_Weld_Table* table, FILE* file, int level, int detail);

// The line task: per slot the largest and smallest sigma_w,x and the largest
// tau_w,y and tau_w,z into the connection's line stresses.
void Profile_Weld_Store_Line_Stresses(Profile_Weld_Connection* connection,
                                      const Profile_Weld_Table* table);

// Every end point as a one-sided weld of the weld module, the largest
// utilisation with its decisive values into the connection, and the result
// lines. 0, or 1 when a point could not be verified.
int Profile_Weld_Verify_Points(Profile_Weld_Connection* connection, const Profile_Weld_Table* table,
                               FILE* file, int level);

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
