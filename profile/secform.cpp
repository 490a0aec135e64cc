// secform.cpp - section values of a catalogue profile through the
// thin-walled engine (outline mode) and the plastic moduli through the
// nonlinear engine; the comparison of a stored value with its formed one.
// The value positions follow the profile database: 4 A, 5 mass per metre,
// 6 and 7 the distances of the centroid from the lower edge and the edge at
// the largest y, 8 tan of the principal angle, 9 surface per metre, 10 I_y,
// 11 I_z, 12 and 13 the shear centre from the centroid, 14 to 18 I_1, the two
// moduli of the first axis, W_pl,y and i_1, 19 to 23 the same for the second
// axis and W_pl,z, 24 I_T, 25 I_w (the closed forms of the section tables for
// the rolled I and H sections, fillets included).
#include "profile/secform.h"

#include "dwqb/dwqb_model.h"
#include "dwqb/dwqb_summary.h"
#include "lib/fieldread.h"
#include "profile/netcontour.h"
#include "profile/secmodel.h"
#include "profile/shapevalues.h"
#include "xmasque/xm_limit.h"
#include "xmasque/xmasque.h"

#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

static const double STEEL_E = 210000.0;     // N/mm2
static const double STEEL_FY = 235.0;       // N/mm2
static const double LIMIT_STRAIN = 200.0;   // per mille: far beyond yield, the elastic core vanishes
static const double FY_KN_M2 = STEEL_FY * 1000.0;
static const double DENSITY = 0.785;        // kg/m per cm2 of steel (7850 kg/m3)
static const double CM = 0.01;              // m per cm
static const double ARC_PIECE = 0.5 * 0.017453292519943295;   // radians
static const int    ARC_POINTS = 720;
// The engines' own rounding relative to a value (the limit moments iterate
// to 1e-9), far below a float's last bit (6e-8).
static const double ENGINE_ROUNDING = 1e-8;

// The net contours as area groups of one steel line; the nonlinear engine
// integrates over straight edges, so every arc goes in as chords of at most
// half a degree.
static Querschnitt* _Plastic_Section(void)
{
    Querschnitt* section = XM_New_Querschnitt(1, 0);
    if (!section) return nullptr;
    XM_Law_Parameters law;
    XM_Steel_Law_Parameters(STEEL_E, STEEL_FY, LIMIT_STRAIN, 0.0, &law);
    Spannungsdehnungslinie* line = XM_New_Stress_Strain_Line(1, XM_LINE_TWO_SIDED, "S235", &law);
    XM_Add_Stress_Strain_Line(section, line);
    int id = 1;
    for (int a = 0; a < Net_Area_Count(); ++a) {
        Querschnittsgruppe* group = XM_New_Area_Group(++id, line);
        for (int c = 0; c <= Net_Area_Hole_Count(a); ++c) {
            std::vector<double> ys, zs;
            int n = Net_Contour_Point_Count(a, c);
            for (int k = 0; k < n; ++k) {
                double y, z, s, y2, z2, s2;
                Net_Contour_Point(a, c, k, &y, &z, &s);
                Net_Contour_Point(a, c, (k + 1) % n, &y2, &z2, &s2);
                ys.push_back(y);
                zs.push_back(z);
                double iy[ARC_POINTS], iz[ARC_POINTS];
                int m = Arc_Inner_Points(y, z, y2, z2, s, ARC_PIECE, iy, iz, ARC_POINTS);
                ys.insert(ys.end(), iy, iy + m);
                zs.insert(zs.end(), iz, iz + m);
            }
            std::vector<Querschnittsknoten*> nodes;
            for (size_t k = 0; k < ys.size(); ++k) {
                nodes.push_back(XM_New_Node(++id, ys[k] * CM, zs[k] * CM));
                XM_Add_Node(section, nodes.back());
            }
            for (size_t k = 0; k < nodes.size(); ++k) {
                Querschnittskante* edge = XM_New_Edge(++id, nodes[k], nodes[(k + 1) % nodes.size()], 0.0);
                XM_Add_Edge(section, edge);
                XM_Add_Edge_To_Area(group, edge);
            }
        }
        XM_Add_Group(section, group);
    }
    return section;
}

// The plastic modulus (cm3) about y (axis 0) or z (axis 1): the limit moment
// of the section under that moment alone, divided by the yield strength.
static double _Plastic_Modulus(Querschnitt* section, int axis)
{
    const double F[4] = {0.0, axis == 0 ? 1.0 : 0.0, axis == 1 ? 1.0 : 0.0, 0.0};
    const XM_Solver_Options options = {1e-9, 400};
    XM_Limit_Result result = {};
    if (!XM_Calc_Limit_State(section, F, 1.0, &options, &result, 0) || result.status != 0
        || result.load_factor <= 0.0)
        return -1.0;
    return result.load_factor / FY_KN_M2 / (CM * CM * CM);
}

static int _Plastic_Moduli(Section_Model* model, double* W_pl_y, double* W_pl_z)
{
    if (Build_Net_Contours(model, 2) == 0) {
        Free_Net_Contours();
        return 0;
    }
    Querschnitt* section = _Plastic_Section();
    Free_Net_Contours();
    if (!section) return 0;
    *W_pl_y = _Plastic_Modulus(section, 0);
    *W_pl_z = _Plastic_Modulus(section, 1);
    XM_Free_Querschnitt(section);
    return *W_pl_y > 0.0 && *W_pl_z > 0.0;
}

// The values of the outline into their positions. A rolled I or H section
// with parallel flanges takes the closed forms of the European section
// tables, fillets included: the thin-walled engine integrates I_T over the
// plates' own thickness and leaves out what the root fillets add at the
// junctions (IPE 300: 15.70 cm⁴ against the tables' 20.12 cm⁴). Its I_w is
// the tables' value already. The closed forms take the dimensions as the
// record holds them (single precision).
static void _Store_Formed(const ProfilData_Entry* entry, const Section_Model* model,
                          const DWQB_Section_Summary& summary, double W_pl_y, double W_pl_z,
                          double V[PROFILDATA_VALUE_COUNT])
{
    const DWQB_Section_Values_Record& v = DWQB_Section_Values;
    V[PV_A] = v.A;
    V[5] = DENSITY * v.A;
    V[PV_CENTROID_Z] = model->z_max - v.z_s;
    V[PV_CENTROID_Y] = model->y_max - v.y_s;
    V[PV_TAN_ALPHA] = tan(v.alpha);
    V[9] = summary.total_length * CM;
    V[10] = v.I_y;
    V[11] = v.I_z;
    V[12] = summary.e_y_M;
    V[13] = summary.e_z_M;
    V[14] = v.I_1;
    V[15] = fabs(v.W_1_max);
    V[16] = fabs(v.W_1_min);
    V[17] = W_pl_y;
    V[18] = sqrt(v.I_1 / v.A);
    V[19] = v.I_2;
    V[20] = fabs(v.W_2_max);
    V[21] = fabs(v.W_2_min);
    V[22] = W_pl_z;
    V[23] = sqrt(v.I_2 / v.A);
    V[24] = v.I_T;
    V[25] = v.I_w;
    const float* D = entry->values;
    if (entry->shape == 'D' && D[PV_FLANGE_SLOPE] == 0.0f) {
        V[24] = Rolled_I_Torsion_Constant(D[PV_H], D[PV_B], D[PV_TW], D[PV_TF], D[PV_R1]);
        V[25] = Rolled_I_Warping_Constant(D[PV_H], D[PV_B], D[PV_TF]);
    }
}

// A round bar of diameter d = h (shape O) has no plates for the engines:
// its values are the closed forms of the solid circle, as the roads take
// them of its diameter (A = pi d²/4, I = pi d⁴/64 about every axis, W_el =
// pi d³/32, W_pl = d³/6, i = d/4, I_T = pi d⁴/32, I_w = 0, the surface
// pi d per metre); the centroid and shear centre at its centre.
static int _Round_Bar_Formed(const ProfilData_Entry* entry, double V[PROFILDATA_VALUE_COUNT], char* why, int why_size)
{
    const double d = entry->values[PV_H];
    if (!(d > 0.0) || !std::isfinite(d)) {
        if (why) snprintf(why, (size_t)why_size, "Rundstab ohne Durchmesser");
        return 0;
    }
    const double I = M_PI * d * d * d * d / 64.0, W = M_PI * d * d * d / 32.0, W_pl = d * d * d / 6.0;
    V[PV_A] = M_PI * d * d / 4.0;
    V[5] = DENSITY * V[PV_A];
    V[PV_CENTROID_Z] = V[PV_CENTROID_Y] = d / 2.0;
    V[PV_TAN_ALPHA] = 0.0;
    V[9] = M_PI * d * CM;
    V[10] = V[11] = V[14] = V[19] = I;
    V[12] = V[13] = 0.0;
    V[15] = V[16] = V[20] = V[21] = W;
    V[17] = V[22] = W_pl;
    V[18] = V[23] = d / 4.0;
    V[24] = 2.0 * I;
    V[25] = 0.0;
    return 1;
}

int Catalogue_Section_Formed(const ProfilData_Entry* entry, double formed[PROFILDATA_VALUE_COUNT], char* why,
                             int why_size)
{
    if (why && why_size > 0) why[0] = 0;
    if (!entry || !formed) return 0;
    for (int k = 0; k < PROFILDATA_VALUE_COUNT; ++k) formed[k] = entry->values[k];
    if (entry->shape == 'O') return _Round_Bar_Formed(entry, formed, why, why_size);
    Section_Model* model = Section_Model_from_ProfilData(entry);
    if (!model) {
        if (why) snprintf(why, (size_t)why_size, "Form %c hat kein Querschnittsmodell", entry->shape ? entry->shape : '?');
        return 0;
    }
    const int outline_switch = DWQB_Model.outline_switch;
    DWQB_Reset();
    DWQB_Model.outline_switch = 1;
    Section_Model_Outlines(model);
    DWQB_Section_Summary summary;
    int ok = DWQB_Model.error_code == 0 && DWQB_Get_Section_Summary(&summary) && DWQB_Section_Values.A > 0.0;
    if (!ok) {
        if (why)
            snprintf(why, (size_t)why_size, "die Berechnung als dünnwandiger Querschnitt lehnt den Querschnitt ab (Code %d)",
                     DWQB_Model.error_code);
    } else {
        double W_pl_y = 0.0, W_pl_z = 0.0;
        ok = _Plastic_Moduli(model, &W_pl_y, &W_pl_z);
        if (!ok && why) snprintf(why, (size_t)why_size, "kein plastischer Grenzzustand gefunden");
        if (ok) _Store_Formed(entry, model, summary, W_pl_y, W_pl_z, formed);
    }
    Section_Model_Free(model);
    // The engine holds one section at a time: its next user builds its own
    // (the line model's kept key went with the calculation above).
    DWQB_Reset();
    DWQB_Model.outline_switch = outline_switch;
    return ok;
}

int Catalogue_Section_Values(ProfilData_Entry* entry, char* why, int why_size)
{
    double formed[PROFILDATA_VALUE_COUNT];
    if (!Catalogue_Section_Formed(entry, formed, why, why_size)) return 0;
    for (int k = PV_A; k <= 25; ++k) entry->values[k] = (float)formed[k];
    return 1;
}

// ---- the comparison ----------------------------------------------------------

double Stored_Float_Half_Unit(float stored)
{
    if (!std::isfinite(stored)) return 0.0;
    const float magnitude = fabsf(stored);
    // the gap to the next float away from zero (the smallest normal's at 0)
    const float next = nextafterf(magnitude > FLT_MIN ? magnitude : FLT_MIN, FLT_MAX);
    return 0.5 * ((double)next - (double)(magnitude > FLT_MIN ? magnitude : FLT_MIN));
}

double Stored_Text_Half_Unit(const char* token)
{
    if (!token) return 0.0;
    const char* c = token;
    while (*c == ' ' || *c == '\t' || *c == '+' || *c == '-') ++c;
    int decimals = 0;
    bool point = false;
    for (; *c && (isdigit((unsigned char)*c) || *c == '.'); ++c) {
        if (*c == '.') point = true;
        else if (point) ++decimals;
    }
    int exponent = 0;
    if (*c == 'e' || *c == 'E') exponent = atoi(c + 1);
    return 0.5 * pow(10.0, exponent - decimals);
}

int Section_Value_Agrees(double stored, double formed, double half_unit, double floor)
{
    if (!std::isfinite(stored) || !std::isfinite(formed)) return 0;
    return fabs(stored - formed) <= half_unit + floor + ENGINE_ROUNDING * fabs(formed);
}

// The figure with the digits that tell it from the other (%.Ng, N from 7
// up to 17 where 7 would print both alike).
static void _Figure(char* out, size_t size, double value, double other)
{
    for (int digits = 7; digits <= 17; ++digits) {
        char mine[64], theirs[64];
        snprintf(mine, sizeof mine, "%.*g", digits, value);
        snprintf(theirs, sizeof theirs, "%.*g", digits, other);
        if (strcmp(mine, theirs) != 0 || digits == 17) {
            snprintf(out, size, "%s", mine);
            return;
        }
    }
}

void Section_Value_Refusal(char* out, size_t size, const char* name, double stored, double formed, const char* unit,
                           const char* source)
{
    char stored_text[64], formed_text[64];
    _Figure(stored_text, sizeof stored_text, stored, formed);
    _Figure(formed_text, sizeof formed_text, formed, stored);
    const char* space = unit && unit[0] ? " " : "";
    snprintf(out, size, "%s = %s%s%s gespeichert, aus %s folgen %s%s%s", name, stored_text, space, unit ? unit : "",
             source, formed_text, space, unit ? unit : "");
}
