// profverify.h - the last stages of the profile weld verification, after the
// distribution: the stresses at the seams' end points (contact, shear,
// torsion), the line stresses of the line task and the check of every end
// point as a one-sided weld. Print_Profile_Weld_Verification (profweld.h)
// runs them in this order; they are public so that a table filled by hand
// can be checked stage by stage.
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

#endif
