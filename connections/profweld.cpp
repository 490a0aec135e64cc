// profweld.cpp - the profile weld connection record (placeholder until the
// record functions arrive).
#include "connections/profweld.h"

#include <cstring>

int Clear_Profile_Weld_Connection(Profile_Weld_Connection* connection)
{
    if (!connection)
        return 0;
    memset(connection, 0, sizeof *connection);
    connection->opening_angle = 90.0;
    return 0;
}

int Init_Example_Profile_Weld(Profile_Weld_Connection* connection)
{
    return Clear_Profile_Weld_Connection(connection);
}

int Profile_Weld_Default_Seams(const Profile_Record*, double* lengths, int* numbers)
{
    if (!lengths)
        return 0;
    for (int k = 0; k < PROFWELD_SLOTS; ++k) {
        lengths[k] = 0.0;
        if (numbers)
            numbers[k] = 0;
    }
    return -1;
}

void Profile_Weld_Limit_Seam_Lengths(const Profile_Record*, double*) {}

int Write_Profile_Weld_Connection(FILE*, const Profile_Weld_Connection*) { return 1; }
int Read_Profile_Weld_Connection(FILE*, Profile_Weld_Connection*) { return 1; }
