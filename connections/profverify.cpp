// profverify.cpp - the verification of a profile weld connection
// (placeholder until the verification arrives).
#include "connections/profseam.h"

int Print_Profile_Weld_Verification(Profile_Weld_Connection* connection, FILE*, int, int, int,
                                    int)
{
    if (connection)
        connection->utilisation = -1.0;
    return 1;
}

int Verify_Profile_Weld_Seam(Profile_Weld_Connection*, double, double, double,
                             const Material_Record*, FILE*, int)
{
    return 0;
}
