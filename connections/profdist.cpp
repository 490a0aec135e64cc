// profdist.cpp - the weld line section and the distribution of the forces
// (placeholder until the distribution arrives).
#include "connections/profseam.h"

void Profile_Weld_Section_Values(Profile_Weld_Table*) {}
int Profile_Weld_Print_Forces(const Profile_Weld_Connection*, Profile_Weld_Table*, FILE*, int)
{
    return 0;
}
void Profile_Weld_Print_Section_Values(const Profile_Weld_Connection*, const Profile_Weld_Table*,
                                       FILE*, int)
{
}
int Profile_Weld_Distribute(const Profile_Weld_Connection*, Profile_Weld_Table*, FILE*, int, int)
{
    return 0;
}
