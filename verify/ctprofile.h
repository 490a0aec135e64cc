// ctprofile.h - the c/t classification of a standard profile (parametric or
// rolled, not imported) for N, M_y and M_z: the plate parts of its type, the
// stress coefficient of each part from the elastic stresses (for classes 1
// and 2 from the plastic stress block), the class of the
// section and its c/t utilisation, and the "Querschnittsklasse" protocol.
// Steel after EN 1993-1-1 Table 5.2; a profile of an aluminium material after
// EN 1999-1-1 6.1.4 and Table 6.2, by the buckling class of its alloy and
// with the welded row for a parametric profile of welded plates.
// Forces in N and N·mm, compression positive (callers pass -N, -M_y, -M_z of
// their tension-positive forces); stresses in N/mm², lengths in mm.
#ifndef KX_VERIFY_CTPROFILE_H
#define KX_VERIFY_CTPROFILE_H

#include "profile/profil.h"

#include <cstdio>

// Part slots: 1 the (top) flange or the second leg, 2 the bottom flange, 3 the
// web, the first leg or the single plate of flat bar and tube.
//
// The class of the section (1 to 4), 0 when nothing is classified (no forces,
// an imported section, the trapezoid), -1 for type 0 and unknown types
// (nothing is written then). stability != 0: no raised class-3 limit.
// with_E != 0: epsilon uses the material's E, else 210000. The slot classes
// go to class_1 .. class_3 and the largest part utilisation against the limit
// of class k (k > 0) to utilisation; every output may be null.
int CT_Classify_Profile(const Profile_Record* profile, double N, double M_y, double M_z,
                        double gamma_M0, int stability, int with_E, int* class_1, int* class_2,
                        int* class_3, int k, double* utilisation, FILE* file, int level,
                        const char* label);

// 1 when finite forces compress a part of a profile that CT_Classify_Profile
// classifies, so that a class of 0 means nothing could be classified (a
// dimension that is no number), never "nothing to classify".
int CT_Profile_Compressed(const Profile_Record* profile, double N, double M_y, double M_z);
// 1 when the forces may compress the section (CT_Profile_Compressed) and a
// dimension of the profile is no finite number, so that a classification that
// found no part is no verdict: such a section passes no class gate.
int CT_Profile_Unclassifiable(const Profile_Record* profile, double N, double M_y, double M_z);

// The coefficient alpha and the largest compressive stress sigma_com
// (compression positive) of the slots whose outputs are given; all given
// outputs are 0 first. With a print list a note says how alpha is found
// where a part shows a gradient (steel: plastically for classes 1 and 2, psi
// elastically for class 3; aluminium: elastically).
void CT_Part_Stress_Coefficients(const Profile_Record* profile, double* alpha_1, double* alpha_2,
                                 double N, double M_y, double M_z, double* alpha_3,
                                 double* sigma_1, double* sigma_2, double* sigma_3, FILE* file);

#endif
