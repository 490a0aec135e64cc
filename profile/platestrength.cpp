// platestrength.cpp - the yield strength of one plate by its own thickness.
#include "profile/platestrength.h"

static const double MIN_STRENGTH = 1.0;   // N/mm²: below it no strength was found

double Plate_Yield_Strength(const Material_Record* section, double t)
{
    if (!section) return 0;
    if (!(t > 0)) return section->f_y;
    Material_Record plate = *section;
    if (Material_Values_for_Thickness(&plate, t, nullptr, 0, "") != 0) return section->f_y;
    return plate.f_y >= MIN_STRENGTH ? plate.f_y : section->f_y;
}
