// profpic.h - the parts of the profile weld report that show the connection
// itself, drawn and listed from the table of the seams (profseam.h).
#ifndef KX_CONNECTIONS_PROFPIC_H
#define KX_CONNECTIONS_PROFPIC_H

#include "connections/profseam.h"

#include <cstdio>

// The cross-section picture with the seams and the seam list beside or below
// it; the plain seam list; the list of the end points.
void Profile_Weld_Print_Picture(const Profile_Weld_Connection* connection,
                                const Profile_Weld_Table* table, FILE* file, int level);
void Profile_Weld_Print_Seam_List(const Profile_Weld_Connection* connection,
                                  const Profile_Weld_Table* table, FILE* file, int level);
void Profile_Weld_Print_End_Points(const Profile_Weld_Connection* connection,
                                   const Profile_Weld_Table* table, FILE* file, int level);

#endif
