// boltread.cpp - the bolt group block of the weld list program, read field by
// field on the lines the writer gives them (lib/fieldread): a count one short
// or a token after F_v,Rd is refused naming its line instead of shifting the
// last bolt into the loads.
#include "connections/boltread.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "lib/fieldread.h"

// Bounds far beyond any joint that keep every sum of squares and every bolt
// force of the polar moment method finite: coordinates within 1 km, forces
// within 1e30 N, the moment within 1e30 N mm (a group of 1,000 bolts at 1 km
// sums r^2 to 4e15 mm^2, M_x r to 2e36 N mm^2).
static const double COORDINATE_LIMIT = 1e6;   // mm
static const double LOAD_LIMIT = 1e30;        // N, N mm

static int _Within(FILE* in, double value, const char* name, double limit, const char* unit)
{
    if (value >= -limit && value <= limit) return 1;
    char reason[256];
    Range_Refusal(reason, sizeof reason, name, value, (" " + std::string(unit)).c_str(), -limit, limit, RANGE_CLOSED);
    return Field_Refuse(in, "%s", reason);
}

// A refusal on the last bolt's line or the line of the loads after it most
// often comes from a count one off: the bolts then run into the loads or the
// loads into the bolts, and the reason names a field far from the typo. It
// names the count and its line too.
static const char* _Naming_The_Count(FILE* in, long count_mark, int n)
{
    static char text[640];
    const int line = Field_Line_Of(in, count_mark);
    snprintf(text, sizeof text, "%s (Anzahl der Schrauben n = %d in Zeile %d: stimmt sie mit den Zeilen der "
                                "Schrauben überein?)",
             Field_Refusal(), n, line);
    return text;
}

const char* Read_Bolt_Group(FILE* in, Bolt_Group_Input* g)
{
    Field_Clear();
    Field_Block("Schraubengruppe");
    Field_By_Lines(1);
    char word[32];
    int n = 0;
    if (!Field_Word_Cut(in, word, sizeof word, "erstes Wort")) return Field_Refusal();
    if (strcmp(word, BOLT_GROUP_WORD) != 0) {
        Field_Refuse(in, "erstes Wort \"%s\" ist nicht %s", word, BOLT_GROUP_WORD);
        return Field_Refusal();
    }
    if (!Field_Line_End(in)) return Field_Refusal();
    const long count_mark = Field_Mark(in);
    if (!Field_Int(in, &n, "Anzahl der Schrauben")) return Field_Refusal();
    if (n < 1 || n > BOLT_GROUP_MAX) {
        Field_Refuse_Range(in, "Anzahl der Schrauben", n, 1, BOLT_GROUP_MAX);
        return Field_Refusal();
    }
    if (!Field_Line_End(in)) return Field_Refusal();
    g->y.resize((size_t)n);
    g->z.resize((size_t)n);
    for (int i = 0; i < n; i++) {
        char y[32], z[32];
        snprintf(y, sizeof y, "y der Schraube %d", i + 1);
        snprintf(z, sizeof z, "z der Schraube %d", i + 1);
        if (!Field_Finite(in, &g->y[(size_t)i], y) || !_Within(in, g->y[(size_t)i], y, COORDINATE_LIMIT, "mm") ||
            !Field_Finite(in, &g->z[(size_t)i], z) || !_Within(in, g->z[(size_t)i], z, COORDINATE_LIMIT, "mm") ||
            !Field_Line_End(in))
            return i == n - 1 ? _Naming_The_Count(in, count_mark, n) : Field_Refusal();
    }
    // The loads, their point and the resistance: a line of 3, of 2 and of 1.
    double* const loads[] = {&g->v_y, &g->v_z, &g->m_x, &g->y_0, &g->z_0, &g->f_v_rd};
    static const char* const NAMES[] = {"V_y", "V_z", "M_x", "y_0", "z_0", "F_v,Rd"};
    static const char* const UNITS[] = {"N", "N", "N mm", "mm", "mm", "N"};
    for (int k = 0; k < 6; k++) {
        const double limit = k == 3 || k == 4 ? COORDINATE_LIMIT : LOAD_LIMIT;
        if (!Field_Finite(in, loads[k], NAMES[k]) || !_Within(in, *loads[k], NAMES[k], limit, UNITS[k]) ||
            ((k == 2 || k == 4) && !Field_Line_End(in)))
            return k <= 2 ? _Naming_The_Count(in, count_mark, n) : Field_Refusal();
    }
    if (!(g->f_v_rd > 0)) {
        Field_Refuse(in, "F_v,Rd = %g N ist nicht größer als 0", g->f_v_rd);
        return Field_Refusal();
    }
    // U = max F_i / F_v,Rd stays finite: no bolt resists less than 1 N.
    if (g->f_v_rd < 1) {
        Field_Refuse(in, "F_v,Rd = %g N ist kleiner als 1 N", g->f_v_rd);
        return Field_Refusal();
    }
    return Field_Last_Line_End(in) ? nullptr : Field_Refusal();
}

int Write_Bolt_Group(FILE* out, const Bolt_Group_Input* g)
{
    if (fprintf(out, "%s\n %d\n", BOLT_GROUP_WORD, (int)g->y.size()) < 0) return 1;
    for (size_t i = 0; i < g->y.size() && i < g->z.size(); i++)
        if (fprintf(out, " %.17g %.17g\n", g->y[i], g->z[i]) < 0) return 1;
    if (fprintf(out, " %.17g %.17g %.17g\n %.17g %.17g\n %.17g\n", g->v_y, g->v_z, g->m_x, g->y_0, g->z_0,
                g->f_v_rd) < 0)
        return 1;
    return 0;
}
