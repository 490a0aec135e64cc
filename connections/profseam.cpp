// profseam.cpp - the seam table of the profile weld verification
// (placeholder until the seams arrive).
#include "connections/profseam.h"

#include <cstring>

void Profile_Weld_Prepare(Profile_Weld_Connection*, Profile_Weld_Table* table)
{
    memset(table, 0, sizeof *table);
    table->label = "Naht";
}

int Profile_Weld_Build_Seams(Profile_Weld_Connection*, Profile_Weld_Table*, FILE*, int, int)
{
    return 0;
}

int Profile_Weld_Slot_of_Number(const Profile_Weld_Table* table, int number)
{
    for (int k = 0; k < PROFWELD_SLOTS; ++k)
        if (table->seam[k].number == number && table->seam[k].exists)
            return k;
    return -1;
}
