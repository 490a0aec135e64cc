// profpic.cpp - the cross-section picture and the lists of the profile weld
// report (placeholder until the picture arrives).
#include "connections/profseam.h"

void Profile_Weld_Print_Picture(const Profile_Weld_Connection*, const Profile_Weld_Table*, FILE*,
                                int)
{
}
void Profile_Weld_Print_Seam_List(const Profile_Weld_Connection*, const Profile_Weld_Table*, FILE*,
                                  int)
{
}
void Profile_Weld_Print_End_Points(const Profile_Weld_Connection*, const Profile_Weld_Table*,
                                   FILE*, int)
{
}
