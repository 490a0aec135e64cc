// lcverify.cpp - the verification of one load combination.
#include "app/lcverify.h"

static int s_heading_level = 1;

int Get_Verify_Heading_Level(void)
{
    return s_heading_level;
}

void Set_Verify_Heading_Level(int level)
{
    s_heading_level = level;
}

// Not yet carried out: every combination is reported as unchecked, so that no
// verdict is printed for it.
int Verify_Load_Combination(Position_Record*, int, FILE*, int)
{
    return 2;
}
