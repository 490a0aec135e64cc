// profdist.h - the weld line section of a profile weld connection and the
// distribution of the design forces to its seams: the stages of the
// verification that follow the seams (profseam.h) and work on their table.
#ifndef KX_CONNECTIONS_PROFDIST_H
#define KX_CONNECTIONS_PROFDIST_H

#include "connections/profseam.h"

#include <cstdio>

// Section values of the weld line section from the sums.
void Profile_Weld_Section_Values(Profile_Weld_Table* table);
// The design forces at the profile's centroid: whether they are numbers, and
// whether a torsional moment finds a closed weld ring (W_w,t > 0) to carry it.
struct Profile_Weld_Forces_Result {
    int    not_a_number;     // a design force is no number: no verification
    int    torsion;          // M_x is not 0
    int    torsion_failed;   // ... and the seams cannot carry it
    int    ring_note;        // W_t,w is that of a closed hollow profile
    double N, M_y, M_z, V_y, V_z, M_x;
};
// Sets the table's torsion_failed; 1 when a force is no number or a torsional
// moment cannot be carried by the seams.
int  Profile_Weld_Check_Forces(const Profile_Weld_Connection* connection, Profile_Weld_Table* table,
                               Profile_Weld_Forces_Result* result);
void Print_Profile_Weld_Forces_Result(FILE* file, int level, const Profile_Weld_Forces_Result* result);
// The check, then the design forces and the torsion lines when file is given.
int  Profile_Weld_Print_Forces(const Profile_Weld_Connection* connection,
                               Profile_Weld_Table* table, FILE* file, int level);
// The section values of the weld line section.
void Profile_Weld_Print_Section_Values(const Profile_Weld_Connection* connection,
                                       const Profile_Weld_Table* table, FILE* file, int level);
// Distribution of the forces to the seams with its sum check, the
// conventional split and its checks, the stresses of every end point from
// the distribution, the ring's line-section stresses; with distribution the
// forces of every seam are printed. 0, or 1 when the forces cannot be carried.
// The seams' forces and stresses go into the table; the record says what
// else the printer writes.
struct Profile_Weld_Distribution_Result {
    int runs;             // the forces were distributed to the seams
    int conventional;     // conventional shear split of given shear forces
    int missed_forces;    // the seams' forces do not give back N and the moments
    int missed_shear;     // ... or the shear forces
    int split_y_failed;   // V_y finds no seam of its class
    int split_z_failed;   // V_z likewise
    int failed;
};
int  Profile_Weld_Distribute_of(const Profile_Weld_Connection* connection, Profile_Weld_Table* table,
                                Profile_Weld_Distribution_Result* result);
// With distribution the forces of every seam are written.
void Print_Profile_Weld_Distribution_Result(FILE* file, int level, int distribution,
                                            const Profile_Weld_Table* table,
                                            const Profile_Weld_Distribution_Result* result);
int  Profile_Weld_Distribute(const Profile_Weld_Connection* connection, Profile_Weld_Table* table,
                             FILE* file, int level, int distribution);

#endif
