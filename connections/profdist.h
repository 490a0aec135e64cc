// profdist.h - the weld line section of a profile weld connection and the
// distribution of the design forces to its seams: the stages of the
// verification that follow the seams (profseam.h) and work on their table.
#ifndef KX_CONNECTIONS_PROFDIST_H
#define KX_CONNECTIONS_PROFDIST_H

#include "connections/profseam.h"

#include <cstdio>

// Section values of the weld line section from the sums.
void Profile_Weld_Section_Values(Profile_Weld_Table* table);
// The design forces at the profile's centroid and the torsion lines; 1 when a
// torsional moment cannot be carried by the seams.
int Profile_Weld_Print_Forces(const Profile_Weld_Connection* connection,
                              Profile_Weld_Table* table, FILE* file, int level);
// The section values of the weld line section.
void Profile_Weld_Print_Section_Values(const Profile_Weld_Connection* connection,
                                       const Profile_Weld_Table* table, FILE* file, int level);
// Distribution of the forces to the seams with its sum check, the
// conventional split and its checks, the stresses of every end point from
// the distribution, the ring's line-section stresses; with distribution the
// forces of every seam are printed. 0, or 1 when the forces cannot be carried.
int Profile_Weld_Distribute(const Profile_Weld_Connection* connection, Profile_Weld_Table* table,
                            FILE* file, int level, int distribution);

#endif
