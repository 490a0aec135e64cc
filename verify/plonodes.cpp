// plonodes.cpp - node results of the strain iteration and its report text.
// The normal stress of a node follows from the limit strain state on the
// line's own (shear-reduced) law in the engine's cached model; the shear stress
// is the line's partial-force stress at the load factor f_tau.
#include "verify/plonodes.h"

#include <cmath>
#include <cstring>

#include "dwqb/dwqb_plastic.h"
#include "lib/ctools_num.h"
#include "verify/tsvprint.h"
#include "xmasque/xm_integrate.h"

static const char* ALPHA = "║";
static const char* TWIST = "╩";
static const char* PER_MILLE = "ë";
static const char* EPSILON = "¥";
static const char* SIGMA = "╠";
static const char* TAU = "Í";
static const char* DELTA = "ú";
static const double RAD_TO_DEG = 57.29577951308232;
static const double MN_M2 = 10.0;

const PLO_Line_Row* PLO_Line_Table_Find(const PLO_Line_Table* table, int line_id, int* index)
{
    const int count = table ? table->count : 0;
    for (int i = 0; i < count; ++i)
        if (table->rows[i].line_id == line_id) {
            if (index) *index = i;
            return &table->rows[i];
        }
    if (index) *index = count;
    return nullptr;
}

static void _Zero(double* strain, double* stresses)
{
    if (strain) *strain = 0;
    if (stresses) stresses[0] = stresses[1] = stresses[2] = 0;
}

int PLO_Node_Result(const DWQB_Tri_Node* node, const Querschnitt* model, const Querschnittsgruppe* group,
                    const PLO_Result* result, const PLO_Line_Table* table, double* strain,
                    double* stresses)
{
    _Zero(strain, stresses);
    if (!node || !model || !group || !result) return 0;
    XM_Strain_State state = {result->angle, result->eps0, result->kappa,
                             (result->flags & PLO_WITHOUT_WARPING) ? 0.0 : result->w};
    double eps = 0, stress = 0;
    if (!XM_Point_Strain_Stress(model, group, &state, node->y * 0.01, node->z * 0.01, &eps, &stress))
        return 0;
    const double sigma = stress * 0.0001;
    const PLO_Line_Row* row = PLO_Line_Table_Find(table, node->line_id, nullptr);
    const double tau = row ? result->f_tau * row->line.tau : 0.0;
    if (strain) *strain = eps;
    if (stresses) {
        stresses[0] = sigma;
        stresses[1] = tau;
        stresses[2] = std::sqrt(sigma * sigma + 3 * tau * tau);
    }
    return 1;
}

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(const DWQB_Tri_Node* node, const PLO_Result* result,
                                                    const PLO_Line_Table* table, double* strain,
                                                    double* stresses)
{
    PLO_Node_Walk walk = {};
    return PLO_Walk_Node_Result(&walk, node, result, table, strain, stresses);
}

int PLO_Walk_Node_Result(PLO_Node_Walk* walk, const DWQB_Tri_Node* node, const PLO_Result* result,
                         const PLO_Line_Table* table, double* strain, double* stresses)
{
    _Zero(strain, stresses);
    if (!walk->model) walk->model = DWQB_Plastic_Section();
    Querschnitt* model = walk->model;
    if (!node || !model) return 0;
    if (!walk->looked_up || walk->line_id != node->line_id) {
        walk->group = DWQB_Plastic_Section_Item(model, node->line_id);
        walk->line_id = node->line_id;
        walk->looked_up = 1;
    }
    if (!walk->group) return 0;
    return PLO_Node_Result(node, model, walk->group, result, table, strain, stresses);
}

// Extremes over the nodes that pass the filter (line id or kind; -1: all).
static int _MinMax(const DWQB_Triangulation* tri, int line_id, int kind, const PLO_Result* result,
                   const PLO_Line_Table* table, double* eps_min, double* eps_max, double* min,
                   double* max)
{
    if (eps_min) *eps_min = 0;
    if (eps_max) *eps_max = 0;
    for (int i = 0; i < 3; ++i) {
        if (min) min[i] = 0;
        if (max) max[i] = 0;
    }
    if (!tri || !result || !eps_min || !eps_max || !min || !max) return 0;
    int ok = 1, first = 1;
    PLO_Node_Walk walk = {};
    for (int n = 0; n < tri->node_count; ++n) {
        const DWQB_Tri_Node* node = &tri->nodes[n];
        if (line_id >= 0 && node->line_id != line_id) continue;
        if (kind >= 0) {
            const PLO_Line_Row* row = PLO_Line_Table_Find(table, node->line_id, nullptr);
            if (!row || row->kind != kind) continue;
        }
        double eps, s[3];
        if (!PLO_Walk_Node_Result(&walk, node, result, table, &eps, s)) {
            fputs("Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result\n", stdout);
            ok = 0;
            continue;
        }
        if (first || eps < *eps_min) *eps_min = eps;
        if (first || eps > *eps_max) *eps_max = eps;
        for (int k = 0; k < 3; ++k) {
            if (first || s[k] < min[k]) min[k] = s[k];
            if (first || s[k] > max[k]) max[k] = s[k];
        }
        first = 0;
    }
    return ok;
}

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(const DWQB_Triangulation* tri,
                                                           const PLO_Result* result,
                                                           const PLO_Line_Table* table, double* eps_min,
                                                           double* eps_max, double* min, double* max)
{
    return _MinMax(tri, -1, -1, result, table, eps_min, eps_max, min, max);
}

int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(const DWQB_Triangulation* tri, int line_id,
                                                              const PLO_Result* result,
                                                              const PLO_Line_Table* table,
                                                              double* eps_min, double* eps_max,
                                                              double* min, double* max)
{
    if (line_id < 0) line_id = -2;   // no line has a negative id: no node passes
    return _MinMax(tri, line_id, -1, result, table, eps_min, eps_max, min, max);
}

int PLO_Node_Result_MinMax_By_Kind(const DWQB_Triangulation* tri, int kind, const PLO_Result* result,
                                   const PLO_Line_Table* table, double* eps_min, double* eps_max,
                                   double* min, double* max)
{
    return _MinMax(tri, -1, kind < 0 ? -2 : kind, result, table, eps_min, eps_max, min, max);
}

// The result text of PLO_Print_Result, its extremes of the section and of each line.
static void _Node_Text(FILE* f, const char* p, const PLO_Result* r, const PLO_Line_Table* table)
{
    DWQB_Triangulation* tri = DWQB_Outline_Triangulation(1, 0, 0, 1, 0, 2, 0, 0, nullptr);
    if (!tri) return;
    double e_min, e_max, lo[3], hi[3];
    if (Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(tri, r, table, &e_min, &e_max, lo, hi)) {
        if (!(r->flags & PLO_NO_NORMAL_STRESSES)) {
            fprintf(f, "%sGrenzdehnungen des Querschnitts (plast.):", p);
            fprintf(f, "  %s╬\\min╬r = %.2f %s, %s╬\\max╬r = %.2f %s\n", EPSILON, e_min, PER_MILLE, EPSILON, e_max,
                    PER_MILLE);
            fprintf(f, "%sGrenznormalspannungen des Querschnitts (plast.):", p);
            fprintf(f, "  %s╬\\min╬r = %.2f MN/m╬/2╬r, %s╬\\max╬r = %.2f MN/m╬/2╬r\n", SIGMA, lo[0] * MN_M2, SIGMA,
                    hi[0] * MN_M2);
        }
        if (!(r->flags & PLO_NO_SHEAR_STRESSES)) {
            fprintf(f, "%sGrenzschubspannungen des Querschnitts (plast.):", p);
            fprintf(f, "  %s╬\\min╬r = %.2f MN/m╬/2╬r, %s╬\\max╬r = %.2f MN/m╬/2╬r\n", TAU, lo[1] * MN_M2, TAU,
                    hi[1] * MN_M2);
        }
        fprintf(f, "%sGrenzvergleichsspannungen des Querschnitts (plast.):", p);
        fprintf(f, "  %s╬\\V,min╬r = %.2f MN/m╬/2╬r, %s╬\\V,max╬r = %.2f MN/m╬/2╬r\n", SIGMA, lo[2] * MN_M2, SIGMA,
                hi[2] * MN_M2);
    } else {
        fprintf(f, "%sFehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax !!!\n", p);
    }
    fprintf(f, "%sGrenzspannungen der Linien des Querschnitts (plast.) in MN/m╬/2╬r:\n", p);
    for (int i = 0; i < table->count; ++i) {
        const PLO_Line_Row& row = table->rows[i];
        if (row.kind == 1) {
            fprintf(f, "%s%3d:  Schweissnaht:  %s = %.2f\n", p, row.line_id, TAU, r->f_tau * row.line.tau * MN_M2);
            continue;
        }
        if (!Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(tri, row.line_id, r, table, &e_min, &e_max,
                                                                       lo, hi)) {
            fprintf(f, "%s%3d: Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax !!!\n", p,
                    row.line_id);
            continue;
        }
        fprintf(f, "%s%3d:  ", p, row.line_id);
        fprintf(f, "%s╬\\min╬r = %.2f,  %s╬\\max╬r = %.2f", SIGMA, lo[0] * MN_M2, SIGMA, hi[0] * MN_M2);
        fprintf(f, ",  %s = %.2f", TAU, hi[1] * MN_M2);
        fprintf(f, ",  %s╬\\V,min╬r = %.2f,  %s╬\\V,max╬r = %.2f\n", SIGMA, lo[2] * MN_M2, SIGMA, hi[2] * MN_M2);
    }
    DWQB_Free_Triangulation(tri);
}

// Load factors and the utilisation.
static void _Factor_Text(FILE* f, const char* p, const Section_Check_Forces* forces, const PLO_Result* r)
{
    const uint32_t flags = r->flags;
    if (flags & PLO_NO_SHEAR_STRESSES) {
        fprintf(f, "%sKeine Schubspannungen vorhanden.\n", p);
        if (flags & PLO_NO_NORMAL_STRESSES) fprintf(f, "%sKeine Normalspannungen vorhanden.\n", p);
        else fprintf(f, "%smax. Lastfaktor der Normalspannungen (plast.): f╬\\%s,pl╬r = %.3f\n", p, SIGMA, r->f_pl);
    } else if (flags & PLO_NO_NORMAL_STRESSES) {
        fprintf(f, "%smax. Lastfaktor der Schubspannungen (plast.): f╬\\%s,pl╬r = %.3f\n", p, TAU, r->f_tau);
        fprintf(f, "%sKeine Normalspannungen vorhanden.\n", p);
    } else {
        fprintf(f, "%sLastfaktor der Schubspannungen (plast.): f╬\\%s,pl╬r = %.3f\n", p, TAU, r->f_tau);
        fprintf(f, "%smax. Lastfaktor der Normalspannungen (plast.): f╬\\%s,pl╬r = %.3f\n", p, SIGMA, r->f_pl);
    }
    if (flags & PLO_WITHOUT_WARPING) {
        // A section free of warping has no bimoment to hold unless one is
        // given (above 0.01 kNm² = 100 kNcm²).
        const double B = forces ? forces->B : 0.0;
        const bool free = (flags & PLO_WARPING_FREE) != 0;
        if (!free || std::fabs(B) > 100.0)
            fprintf(f, "%sVerwölbungsungleichgewicht:  %sB = %.3f kNm╬/2╬r\n", p, DELTA, (B * r->f_pl - r->B_R) * 0.0001);
        fprintf(f, "%sAusnutzung", p);
        fputs(" (", f);
        fputs(free ? "wölbfreier Querschnitt" : "ohne Verwölbungsgleichgewicht", f);
        if (flags & PLO_WITHOUT_SHEAR_ITERATION) fputs(", ohne Iteration der Schubausnutzung", f);
        fputs(")", f);
    } else {
        fprintf(f, "%sAusnutzung", p);
        if (flags & PLO_WITHOUT_SHEAR_ITERATION) fputs(" (ohne Iteration der Schubausnutzung)", f);
    }
    // Above 990000 the value only marks a failure (1e6: a limit factor of 0).
    if (r->U_pl > PLO_FAILURE_U) fprintf(f, ":  U╬\\%s,pl╬r nicht nachweisbar\n", SIGMA);
    else fprintf(f, ":  U╬\\%s,pl╬r = %.3f\n", SIGMA, r->U_pl);
}

int PLO_Print_Result(FILE* stream, int, const char* prefix, const Section_Check_Forces* forces,
                     const PLO_Result* result, const PLO_Line_Table* table)
{
    if (!stream || !result) return 0;
    const char* p = prefix ? prefix : "";
    if (result->flags & PLO_RUN) {
        if (!(result->flags & PLO_NO_NORMAL_STRESSES))
            fprintf(stream, "%sNulllinie der Grenzdehnungen (plast.):  y╬\\0╬r = %.2f cm, z╬\\0╬r = %.2f cm, %s = %.3f °\n",
                    p, result->y0, result->z0, ALPHA, Degrees_Within_Turn(result->alpha_na, 3));
        if (!(result->flags & PLO_WITHOUT_WARPING))
            fprintf(stream, "%sVerdrillungsableitung des Grenzzustands (plast.):  %s = %.3f %s/cm╬/2╬r\n", p, TWIST,
                    result->w * 0.0001, PER_MILLE);
        if (table) _Node_Text(stream, p, result, table);
    }
    if (result->flags & PLO_VALID) _Factor_Text(stream, p, forces, result);
    return 1;
}

int PLO_Applicable(const Section_Request* request, int flag, const char* name)
{
    return Line_Forces_Applicable(request, flag, name);
}

int Match_First_Word(const void* record, const int* key)
{
    int word;
    if (!record || !key) return 0;
    memcpy(&word, record, sizeof word);
    return word == *key;
}

int Match_Third_Word(const void* record, const int* key)
{
    int word;
    if (!record || !key) return 0;
    memcpy(&word, (const char*)record + 2 * sizeof(int), sizeof word);
    return word == *key;
}
