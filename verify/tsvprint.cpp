// tsvprint.cpp - report text of the partial-internal-forces method and the
// line partial forces through the engine's evaluation hook.
// The symbols are one-byte characters of the print font (CP850 at run time):
// "¾" less or equal, "ê" arrow, "Í" tau, "╠" sigma, "┴" eta, "ú" Delta,
// "║" alpha; "╬" opens the print-list escapes (index, exponent, back).
#include "verify/tsvprint.h"

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "dwqb/dwqb_hooks.h"
#include "dwqb/dwqb_model.h"
#include "lib/memhelp.h"
#include "profile/proftable.h"
#include "verify/plasticword.h"
#include "verify/tsvplate.h"

static const char* LE = "¾";
static const char* ARROW = "ê";
static const char* TAU = "Í";
static const char* SIGMA = "╠";
static const char* ETA = "┴";
static const char* DELTA = "ú";
static const char* ALPHA = "║";
static const double KNM = 0.01;
static const double RAD_TO_DEG = 57.29577951308232;

// ---- TSV_Print_Result ----------------------------------------------------------------------

// One item of a list of plate values: "," before all but the first.
static void _Item(FILE* f, int* first, const char* format, const char* symbol, double value)
{
    fprintf(f, format, *first ? "" : ",", symbol, value);
    *first = 0;
}

static void _Plate_Road_Text(FILE* f, const char* p, const TSV_Result* r)
{
    const int top = (r->flags & TSV_TOP_FLANGE) != 0, bottom = (r->flags & TSV_BOTTOM_FLANGE) != 0;
    const int web = (r->flags & TSV_WEB) != 0;
    if (top)
        fprintf(f, "%sTeilschnittgrößen Gurt oben:  V╬\\o╬r = %.2f kN,  M╬\\xp,o╬r = %.2f kNm,  M╬\\Sa,o╬r = %.2f kNm\n",
                p, r->V_o, r->Mxp_o * KNM, r->MSa_o * KNM);
    if (bottom)
        fprintf(f, "%sTeilschnittgrößen Gurt unten:  V╬\\u╬r = %.2f kN,  M╬\\xp,u╬r = %.2f kNm,  M╬\\Sa,u╬r = %.2f kNm\n",
                p, r->V_u, r->Mxp_u * KNM, r->MSa_u * KNM);
    if (web)
        fprintf(f, "%sTeilschnittgrößen Steg:  V╬\\s╬r = %.2f kN,  M╬\\xp,s╬r = %.2f kNm\n", p, r->V_s,
                r->Mxp_s * KNM);
    fprintf(f, "%sTeilschnittgrößen Hauptbiegung (Schwerpunkt):  N = %.2f kN,  M╬\\y,s╬r = %.2f kNm\n", p,
            r->N, r->My_s * KNM);
    fprintf(f, "%sAusnutzung aus Schub:", p);
    int first = 1;
    if (top) _Item(f, &first, "%s  U╬\\%s,o╬r = %.3f", TAU, r->U_tau_o);
    if (bottom) _Item(f, &first, "%s  U╬\\%s,u╬r = %.3f", TAU, r->U_tau_u);
    if (web) _Item(f, &first, "%s  U╬\\%s,s╬r = %.3f", TAU, r->U_tau_s);
    fprintf(f, "  %s  U╬\\%s╬r = %.3f\n", ARROW, TAU, r->U_tau);
    if (!(r->flags & TSV_SHEAR_DONE)) return;
    fprintf(f, "%sReduktionsfaktoren der Streckgrenzen: ", p);
    first = 1;
    if (top) fprintf(f, "%s  %s╬\\y,%s,o╬r = %.3f", first ? "" : ",", ETA, TAU, r->rho_o), first = 0;
    if (bottom) fprintf(f, "%s  %s╬\\y,%s,u╬r = %.3f", first ? "" : ",", ETA, TAU, r->rho_u), first = 0;
    if (web) fprintf(f, "%s  %s╬\\y,%s,s╬r = %.3f", first ? "" : ",", ETA, TAU, r->rho_s), first = 0;
    fputs("\n", f);
    fprintf(f, "%sAusnutzung aus Gurtbiegung M╬\\Sa╬r: ", p);
    first = 1;
    if (top) fprintf(f, "%s  U╬\\MS,o╬r = %.3f", first ? "" : ",", r->U_MS_o), first = 0;
    if (bottom) fprintf(f, "%s  U╬\\MS,u╬r = %.3f", first ? "" : ",", r->U_MS_u), first = 0;
    fprintf(f, "  %s  U╬\\MS╬r = %.3f\n", ARROW, r->U_MS);
    if (!(r->flags & TSV_NORMAL_LIMITS)) return;
    if (top) fprintf(f, "%sGrenznormalkräfte Gurt oben:  %.2f kN %s N╬\\o╬r %s %.2f kN\n", p, r->No_min, LE, LE, r->No_max);
    if (bottom) fprintf(f, "%sGrenznormalkräfte Gurt unten:  %.2f kN %s N╬\\u╬r %s %.2f kN\n", p, r->Nu_min, LE, LE, r->Nu_max);
    if (web) fprintf(f, "%sGrenznormalkräfte Steg:  %.2f kN %s N╬\\s╬r %s %.2f kN\n", p, r->Ns_min, LE, LE, r->Ns_max);
    fprintf(f, "%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN  %s  U╬\\N╬r = %.3f\n", p, r->N_min, LE, LE,
            r->N_max, ARROW, r->U_N);
    if (r->flags & TSV_MOMENT_LIMITS)
        fprintf(f, "%sAusnutzung y-Moment (Schwerpunkt):  %.2f kNm %s M╬\\y,s╬r %s %.2f kNm  %s  U╬\\My╬r = %.3f\n", p,
                r->Ms_min * KNM, LE, LE, r->Ms_max * KNM, ARROW, r->U_My);
}

static void _Shear_Line(FILE* f, const char* p, const TSV_Result* r)
{
    fprintf(f, "%sAusnutzung aus Schub:  V = %.2f kN,  M╬\\xp╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n", p, r->V_s,
            r->Mxp_s * KNM, ARROW, TAU, r->U_tau);
}

static void _Round_Road_Text(FILE* f, const char* p, const TSV_Result* r)
{
    _Shear_Line(f, p, r);
    if (!(r->flags & TSV_SHEAR_DONE)) return;
    fprintf(f, "%sReduktionsfaktor der Streckgrenze:  %s╬\\y,%s╬r = %.3f\n", p, ETA, TAU, r->rho_s);
    if (!(r->flags & TSV_NORMAL_LIMITS)) return;
    fprintf(f, "%sAusnutzung Normalkraft:  %.2f kN %s N %s %.2f kN,  N = %.2f kN  %s  U╬\\N╬r = %.3f\n", p,
            r->N_min, LE, LE, r->N_max, r->N, ARROW, r->U_N);
    if (!(r->flags & TSV_MOMENT_LIMITS)) return;
    fprintf(f, "%sAusnutzung Moment:  %.2f kNm %s M %s %.2f kNm,  M = %.2f kNm  %s  U╬\\My╬r = %.3f\n", p,
            r->M_min * KNM, LE, LE, r->M_max * KNM, r->My_ref * KNM, ARROW, r->U_My);
    if ((r->flags & TSV_ALL_STEPS) && (r->flags & TSV_U_VALID))
        fprintf(f, "%sAusnutzung aus Teilschnittgrößenverfahren:  U╬\\%s╬r = %.3f\n", p, SIGMA, r->U);
}

static void _Rectangle_Road_Text(FILE* f, const char* p, const TSV_Result* r)
{
    _Shear_Line(f, p, r);
    fprintf(f, "%sAusnutzung aus y-Biegung:  N = %.2f kN,  M╬\\y╬r = %.2f kNm  %s  U╬\\My╬r = %.3f\n", p, r->N,
            r->My_ref * KNM, ARROW, r->U_My);
    fprintf(f, "%sAusnutzung aus y/z-Biegung:  M╬\\z╬r = %.2f kNm,  U╬\\My╬r = %.3f  %s  U╬\\Myz╬r = %.3f\n", p,
            r->MSa_u * KNM, r->U_My, ARROW, r->U_MS);
    fprintf(f, "%sAusnutzung aus Schub und Biegung:  U╬\\%s╬r = %.3f\n", p, SIGMA, r->U);
}

// The result with every -0.0 made 0.0: a partial force that is zero prints as 0.00.
static TSV_Result _Without_Negative_Zeros(const TSV_Result* result)
{
    static_assert(offsetof(TSV_Result, U) - offsetof(TSV_Result, V_o) == 37 * sizeof(double),
                  "the values of a result are 38 consecutive doubles");
    TSV_Result r = *result;
    unsigned char* base = reinterpret_cast<unsigned char*>(&r) + offsetof(TSV_Result, V_o);
    double values[38];
    memcpy(values, base, sizeof values);
    for (double& v : values) v += 0.0;
    memcpy(base, values, sizeof values);
    return r;
}

int TSV_Print_Result(FILE* stream, int, const char* prefix, const TSV_Result* tsv_result)
{
    if (!stream || !tsv_result) return 0;
    const TSV_Result clean = _Without_Negative_Zeros(tsv_result);
    const TSV_Result* result = &clean;
    const char* p = prefix ? prefix : "";
    if (result->flags & TSV_CHECKED) {
        if (result->flags & TSV_ROUND_ROAD) _Round_Road_Text(stream, p, result);
        else if (result->flags & TSV_RECTANGLE_ROAD) _Rectangle_Road_Text(stream, p, result);
        else _Plate_Road_Text(stream, p, result);
    }
    if (!(result->flags & TSV_U_VALID) || (result->flags & TSV_RECTANGLE_ROAD)) return 1;
    // Above 990000 the value only marks a failure.
    fprintf(stream, "%sAusnutzung aus Laststeigerung der Teilschnittgrößen:  U╬\\%s,pl╬r", p, SIGMA);
    if (result->U > TSV_FAILURE_U) fputs(" nicht nachweisbar\n", stream);
    else fprintf(stream, " = %.3f\n", result->U);
    return 1;
}

// ---- line partial forces -------------------------------------------------------------------

static void _Clear(Line_Forces_Result* result)
{
    *result = Line_Forces_Result();
    result->U_pl = -1.0;
}

static Line_Forces_Params _Section_Params(int32_t option)
{
    Line_Forces_Params p = {};
    p.option = option;
    p.alpha = DWQB_Section_Values.alpha;
    p.y_s = DWQB_Section_Values.y_s, p.z_s = DWQB_Section_Values.z_s;
    p.y_M = DWQB_Section_Values.y_M, p.z_M = DWQB_Section_Values.z_M;
    p.e = WARPING_TEST_LENGTH_CM;
    return p;
}

int TSV_Line_Forces_Hook(const Section_Check_Forces* forces, const double* material,
                         const Line_Forces_Params* params, Line_Forces_Result* result,
                         Line_Forces_Table** table)
{
    if (!material || !result) return 0;
    void* object = DWQB_Hook_Object(&material[1]);
    if (!object) return 0;
    result->flags |= LINE_FORCES_COMPUTED;
    Line_Forces_Params block = params ? *params : _Section_Params(0);
    bool warping_free = false;
    if (!params || !(params->option & 0x5)) {
        warping_free = Model_Warping_Rule(block.e) != WARPING_CARRIED;
        if (warping_free) block.option |= 0x1;
    }
    const int done = DWQB_Hook_Call(object, &block, const_cast<Section_Check_Forces*>(forces),
                                    const_cast<double*>(material), result, table);
    if (warping_free && (result->flags & LINE_FORCES_NO_WARPING)) result->flags |= LINE_FORCES_WARPING_FREE;
    return done;
}

int TSV_Line_Forces(const Section_Check_Forces* forces, const double* material,
                    const Line_Forces_Params* params, Line_Forces_Result* result,
                    Line_Forces_Table** table)
{
    if (!result) return 0;
    _Clear(result);
    if (!forces || !material) return 0;
    return TSV_Line_Forces_Hook(forces, material, params, result, table);
}

int TSV_Line_Forces_Section(const Section_Check_Forces* forces, const double* material,
                            const Section_Request* request, const Section_Check_Data* data, int,
                            Line_Forces_Result* result, Line_Forces_Table** table)
{
    if (!result) return 0;
    _Clear(result);
    const Line_Forces_Params p = _Section_Params((int32_t)Get_Line_Method_Word(request, data));
    return TSV_Line_Forces_Hook(forces, material, &p, result, table);
}

static void _Row_Label(FILE* f, const char* p, const Line_Forces_Row* row)
{
    if (row->part < 0) fprintf(f, "%s%3d:   ", p, row->line);
    else fprintf(f, "%s%3d%c:  ", p, row->line, 'a' + row->part);
}

int TSV_Print_Line_Forces(FILE* stream, int, const char* prefix, const Section_Check_Forces* forces,
                          const Line_Forces_Result* result, const Line_Forces_Table* table)
{
    if (!stream || !result) return 0;
    const char* p = prefix ? prefix : "";
    if ((result->flags & LINE_FORCES_COMPUTED) && table) {
        fprintf(stream, "%sSchnittgrößen bzgl. yz-Richtung in kN, m:  My = %.2f,  Mz = %.2f,  Vy = %.2f,  Vz = %.2f\n",
                p, result->M_y * KNM, result->M_z * KNM, result->V_y, result->V_z);
        fprintf(stream, "%sTeilschnittgrößen der Linien des Querschnitts in kN, m:\n", p);
        for (int i = 0; i < table->count; ++i) {
            const Line_Forces_Row* row = &table->rows[i];
            _Row_Label(stream, p, row);
            if (row->kind == 1) fputs("Schweissnaht:", stream);
            else fprintf(stream, "N = %.2f,  My = %.2f,  Mz = %.2f,", row->N, row->M_y * KNM, row->M_z * KNM);
            fprintf(stream, "  Vy = %.2f,  Vz = %.2f,  T = %.2f\n", row->V_y, row->V_z, row->T * KNM);
        }
        fprintf(stream, "%sAusnutzungen der Linien des Querschnitts\n", p);
        for (int i = 0; i < table->count; ++i) {
            const Line_Forces_Row* row = &table->rows[i];
            _Row_Label(stream, p, row);
            if (row->kind == 1) fprintf(stream, "Schweissnaht:  U╬\\%s╬r = U = %.3f\n", TAU, row->U);
            else fprintf(stream, "U╬\\%s╬r = %.3f,  U╬\\%s╬r = %.3f,  U = %.3f\n", SIGMA, row->U_sigma, TAU, row->U_tau, row->U);
        }
    } else if (result->flags & LINE_FORCES_COMPUTED) {
        fprintf(stream, "%sAusnutzungen der Linien des Querschnitts\n", p);
    }
    if (result->flags & LINE_FORCES_FACTOR_VALID) {
        fprintf(stream, "%smax. Lastfaktor (plast.): f╬\\pl╬r = %.3f\n", p, result->f_pl);
        if (result->flags & LINE_FORCES_NO_WARPING) {
            // A section free of warping has no bimoment to hold unless one
            // is given (above 0.01 kNm² = 100 kNcm²).
            const double B = forces ? forces->B : 0.0;
            const bool free = (result->flags & LINE_FORCES_WARPING_FREE) != 0;
            if (!free || std::fabs(B) > 100.0)
                fprintf(stream, "%sVerwölbungsungleichgewicht im Grenzzustand:  %sB = %.3f kNm╬/2╬r\n", p, DELTA,
                        (B * result->f_pl - result->B_R) * 0.0001);
            fprintf(stream, "%sAusnutzung (%s)", p, free ? "wölbfreier Querschnitt" : "ohne Verwölbungsgleichgewicht");
        } else {
            fprintf(stream, "%sAusnutzung", p);
        }
        if (result->U_pl > TSV_FAILURE_U) fputs(":  U╬\\pl╬r nicht nachweisbar\n", stream);
        else fprintf(stream, ":  U╬\\pl╬r = %.3f\n", result->U_pl);
    }
    return 1;
}

int TSV_Print_Lines(FILE* stream, int, const char* prefix)
{
    if (!stream) return 0;
    const char* p = prefix ? prefix : "";
    const Section_Check_Forces forces = {100.0, 0, 0, 0, 0, 0, 0, 0};
    const double material[2] = {23.5, 23.5};
    Line_Forces_Result result;
    Line_Forces_Table* table = nullptr;
    if (!TSV_Line_Forces(&forces, material, nullptr, &result, &table) || !table) {
        TSV_Line_Table_Free(table);
        return 0;
    }
    fprintf(stream, " %sLinien des Querschnitts:\n", p);
    for (int i = 0; i < table->count; ++i) {
        const Line_Forces_Row* row = &table->rows[i];
        fputc(' ', stream);
        _Row_Label(stream, p, row);
        fprintf(stream, "y╬\\s╬r = %.2f cm,  z╬\\s╬r = %.2f cm,  w╬\\s╬r = %.2f cm╬/2╬r,  t = %.2f cm,  b = %.2f cm,  %s = %.2f °\n",
                row->y_s, row->z_s, row->w_s, row->t, row->b, ALPHA, row->angle * RAD_TO_DEG);
    }
    TSV_Line_Table_Free(table);
    return 1;
}

// ---- helpers of the line partial forces ----------------------------------------------------

int Line_Forces_Applicable(const Section_Request* request, int, const char* name)
{
    if (!Line_Model_Outline_Mode() || !request || !name) return 0;
    const int type = request->words[REQUEST_SECTION_TYPE];
    if (type == SECTION_IMPORTED) return 1;
    if (request->words[REQUEST_NAME_OPTIONS] > 0) {
        const int family = Profile_Family_Code(Section_Name_Designation(name));
        return family != FAMILY_FLAT && family != FAMILY_ROUND;
    }
    return type != 11 && type != 12;
}

int Line_Forces_Prepare_Section(const int* options, const Section_Request* request,
                                Section_Check_Data* data, const char* name)
{
    if (!data || !Line_Forces_Applicable(request, 0, name)) return PLASTIC_PREPARE_REFUSED;
    float* block = Get_Line_Method_Block(request, data);
    block[0] = block[1] = 1.0f;
    const uint32_t option = options ? (uint32_t)options[0] : 0;
    Set_Line_Method_Word(request, data, (option & 0xFFFFF) | PLASTIC_METHOD_PREPARED);
    return LINE_FORCES_PREPARED;
}

// A table given is left as it was when its rows cannot grow; a table made
// here is freed again.
Line_Forces_Table* TSV_Line_Table_Reserve(Line_Forces_Table* table, int rows)
{
    const bool made = !table;
    if (made) {
        table = (Line_Forces_Table*)Mem_Malloc(__FILE__, __LINE__, "null", sizeof(Line_Forces_Table));
        if (!table) return nullptr;
        *table = Line_Forces_Table();
    }
    if (rows > table->capacity) {
        const int row_size = (int)sizeof(Line_Forces_Row);
        void* grown = rows <= INT_MAX / row_size
                          ? Mem_Realloc(__FILE__, __LINE__, "null", table->rows, rows * row_size)
                          : nullptr;
        if (!grown) {
            if (made) TSV_Line_Table_Free(table);
            return nullptr;
        }
        table->rows = (Line_Forces_Row*)grown;
        table->capacity = rows;
    }
    table->count = rows < 0 ? 0 : rows;
    return table;
}

void TSV_Line_Table_Free(Line_Forces_Table* table)
{
    if (!table) return;
    Mem_Free(__FILE__, __LINE__, "null", table->rows);
    Mem_Free(__FILE__, __LINE__, "null", table);
}

Line_Forces_Row* TSV_Line_Table_Find(const Line_Forces_Table* table, int line, int* index)
{
    const int count = table ? table->count : 0;
    for (int i = 0; i < count; ++i)
        if (table->rows[i].line == line) {
            if (index) *index = i;
            return &table->rows[i];
        }
    if (index) *index = count;
    return nullptr;
}

int Int_Table_Lookup(int index, const int* values, int count)
{
    return values && index >= 0 && index < count ? values[index] : 5;
}
