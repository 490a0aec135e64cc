// platestrength.cpp - the yield strength of one plate by its own thickness.
// Module state: the last strengths found, with the material and thickness
// they were found for. A classification asks for the same two or three
// plates of one section at every combination, and every evaluation of a
// material consults the annex in force; a record equal byte for byte to a
// kept one, at the same thickness, has the kept strength (the record holds
// the strengths of its bands, or the grade whose built-in row gives them).
// An alloy is never kept: its record names a row by id, and a user's row of
// that id can be replaced while the program runs.
#include "profile/platestrength.h"

#include <cstring>

static const double MIN_STRENGTH = 1.0;   // N/mm²: below it no strength was found

enum { KEPT_COUNT = 8 };

struct Kept_Strength {
    Material_Record section;
    double t, f_y;
};

static Kept_Strength s_kept[KEPT_COUNT];
static int s_kept_count = 0;
static int s_next = 0;

static double _Evaluated(const Material_Record* section, double t)
{
    Material_Record plate = *section;
    if (Material_Values_for_Thickness(&plate, t, nullptr, 0, "") != 0) return section->f_y;
    return plate.f_y >= MIN_STRENGTH ? plate.f_y : section->f_y;
}

double Plate_Yield_Strength(const Material_Record* section, double t)
{
    if (!section) return 0;
    if (!(t > 0)) return section->f_y;
    if (section->family == MATERIAL_ALUMINIUM) return _Evaluated(section, t);
    for (int i = 0; i < s_kept_count; i++) {
        const Kept_Strength& k = s_kept[i];
        if (k.t == t && memcmp(&k.section, section, sizeof *section) == 0) return k.f_y;
    }
    const double f_y = _Evaluated(section, t);
    Kept_Strength& k = s_kept[s_next];
    memcpy(&k.section, section, sizeof *section);
    k.t = t;
    k.f_y = f_y;
    s_next = (s_next + 1) % KEPT_COUNT;
    if (s_kept_count < KEPT_COUNT) s_kept_count++;
    return f_y;
}
