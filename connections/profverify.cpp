// profverify.cpp - the verification of a profile weld connection after
// EN 1993-1-8 4.5: the stages in their order (seams, line section and
// distribution, end-point stresses, the check of every end point as one
// weld of the weld module, result and verdict), and the check of one seam
// with given design values.
// Every end point of a seam is a one-sided weld between the plate and the
// profile part of the seam. Its stresses: the normal stress of the
// distribution, reduced in compression by the share carried by contact, the
// shear forces (the conventional split in mode 0, the distributed shear in
// modes 1 and 2, so that the seams always carry all of V_y and V_z) and the
// torsional stress of the closed weld ring added. The connection keeps the
// largest utilisation of all points with its decisive values; a point that
// cannot be verified makes the utilisation -1 for good.
#include "connections/profverify.h"
#include "lib/ctools_num.h"

#include "connections/profdist.h"
#include "connections/profpic.h"
#include "connections/weldcheck.h"
#include "connections/weldprint.h"
#include "connections/weldrec.h"
#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "ktools/koliwrt_verdict.h"
#include "lib/texttools.h"
#include "profile/gammam.h"
#include "profile/profprint.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

static const double SMALL = 0.001;
static const double INDENT = 0.3;   // cm, the indent and space of the detailed blocks
static const double HUGE_STRESS = 1.797e308;
static const double STRESS_BOUND = 1e4;   // extreme values beyond it are start values, shown as 0
static const double CONTACT_LIMIT = 0.75;

// One end point on its way through the checks.
using Point_Check = Profile_Weld_Point_Result;

static int _Point_Used(const Profile_Weld_Seam* seam, int j)
{
    return seam->point_z[j] > -SMALL;
}

static int _Point_Stressed(const Profile_Weld_Seam* seam, int j)
{
    return std::fabs(seam->sigma[j]) > SMALL || std::fabs(seam->tau_y[j]) > SMALL ||
           std::fabs(seam->tau_z[j]) > SMALL;
}

static int _Mirrored(const Profile_Weld_Table* table, int slot)
{
    return table->half_symmetry && table->seam[slot].mirror_of >= 0;
}

// Under half symmetry the seams that straddle the web (or lie on one side of
// it) show only their first point.
static int _First_Point_Only(const Profile_Weld_Table* table, int slot)
{
    return table->half_symmetry && (slot == 0 || slot == 1 || slot == 3 || slot == 4);
}

// The existing seams in the order of their numbers, as the distribution
// visits them.
static std::vector<int> _Seams_by_Number(const Profile_Weld_Table* table)
{
    int order[PROFWELD_SLOTS];
    const int n = Profile_Weld_Seam_Order(table, order);
    return std::vector<int>(order, order + n);
}

// The shear stress along the seam grows by |tau_T| in its own sense: the
// torsional shear flow of the closed ring runs along every seam, and the
// weld checks take the shear stresses squared.
static double _Add_Magnitude(double tau, double tau_T)
{
    return tau + (tau < 0.0 ? -std::fabs(tau_T) : std::fabs(tau_T));
}

// The stresses of one point: the normal stress of the distribution (of the
// line section for the ring) reduced by contact, shear, torsion. The
// torsion-free shear stresses stay in shear_y, shear_z for the printout.
static void _Point_Stresses(const Profile_Weld_Connection* connection, Profile_Weld_Table* table,
                            int slot, int j, double* shear_y, double* shear_z)
{
    Profile_Weld_Seam* seam = &table->seam[slot];
    const int ring = Profile_Weld_Ring(connection->profile.type);
    const int z_class = seam->z_class;
    double sigma = seam->sigma[j];
    seam->contact[j] = 0;
    if (connection->contact_share > SMALL && sigma < -SMALL) {
        sigma *= 1.0 - connection->contact_share;
        seam->contact[j] = 1;
    }
    seam->sigma[j] = sigma;

    double tau_y = seam->tau_y[j], tau_z = seam->tau_z[j];
    if (ring) {
        // A thin ring under V carries V/(pi R a) where its wall runs parallel to
        // V and nothing across it; the shear stress along the ring follows the
        // distance from V's axis: tau_t = ((z_s - z') tau_y + y tau_z) / R.
        const double h = connection->profile.h;
        tau_y = 0.0;
        tau_z = h > SMALL ? 2.0 * ((connection->profile.z_s - seam->point_z[j]) * table->tau_y_conv +
                                   seam->point_y[j] * table->tau_z_conv) / h
                          : 0.0;
    } else if (connection->distribution_mode == PROFWELD_SPLIT_CONVENTIONAL) {
        tau_y = z_class ? 0.0 : table->tau_y_conv;
        tau_z = z_class ? table->tau_z_conv : 0.0;
    }
    *shear_y = tau_y;
    *shear_z = tau_z;

    const double tau_T = table->tau_T;
    if (std::fabs(tau_T) > SMALL) {
        const int type = connection->profile.type;
        if (ring) {
            tau_z += tau_T;
        } else if (type == PROFILE_FLAT || type == PROFILE_RECT_HOLLOW) {
            // The shear flow around the rectangle: along +y on top, -y at the
            // bottom, +z on one side and -z on the other.
            if (slot == 0) tau_y += tau_T;
            else if (slot == 3) tau_y -= tau_T;
            else if (slot == 1) tau_z += tau_T;
            else if (slot == 2) tau_z -= tau_T;
        } else if (z_class) {
            tau_z = _Add_Magnitude(tau_z, tau_T);
        } else {
            tau_y = _Add_Magnitude(tau_y, tau_T);
        }
    }
    seam->tau_y[j] = tau_y;
    seam->tau_z[j] = tau_z;
}

static void _Set_Point_Tabs(const Profile_Weld_Connection* connection, int level)
{
    const double b = (Para_GetIndent() + (level >= 2 ? INDENT : 0.0)) / 0.3;
    const double c = Profile_Weld_Ring(connection->profile.type) || level == 0 ? 24.0 : 13.0;
    // Tab stops counted in steps of 0.3 cm from the indent, set in cm.
    const double steps[5] = {b + 7, b + c, b + c + 17, b + c + 34, b + c + 51};
    double tabs[5];
    for (int k = 0; k < 5; ++k) tabs[k] = 0.3 * steps[k];
    Para_SetTabs(2, nullptr, tabs, 5);
}

static void _Print_Point_Stresses(const Profile_Weld_Connection* connection, const Profile_Weld_Table* table,
                                  FILE* file, int slot, int j, int first, double shear_y, double shear_z)
{
    const char* p = Print_Line_Prefix;
    const Profile_Weld_Seam* seam = &table->seam[slot];
    const double tau_T = table->tau_T;
    const int torsion = std::fabs(tau_T) > SMALL;
    const char* v = torsion ? "V" : "";
    if (Profile_Weld_Ring(connection->profile.type)) {
        Para_Printf(file, "%sPkt. %d: ", p, j);
    } else {
        if (first) Para_Printf(file, "%s%s %d, ", p, table->label, seam->number);
        else Para_Printf(file, "%s", p);
        Para_Printf(file, "╬tPkt. %d: ", j);
    }
    if (std::fabs(seam->sigma[j]) > SMALL) Para_Printf(file, "╬t╠╬\\w,x╬r = %.2lf N/mm² ", seam->sigma[j]);
    if (Profile_Weld_Ring(connection->profile.type)) {
        if (std::fabs(shear_z) > SMALL) Para_Printf(file, "╬tÍ╬\\w,%st╬r = %.2lf N/mm² ", v, shear_z);
        if (torsion)
            Para_Printf(file, "╬tÍ╬\\w,T╬r = %.2lf N/mm² ╬tê  Í╬\\w,t+T╬r = %.2lf N/mm²", tau_T, seam->tau_z[j]);
    } else {
        if (std::fabs(shear_y) > SMALL) Para_Printf(file, "╬tÍ╬\\w,%sy╬r = %.2lf N/mm² ", v, shear_y);
        if (std::fabs(shear_z) > SMALL) Para_Printf(file, "╬tÍ╬\\w,%sz╬r = %.2lf N/mm² ", v, shear_z);
        if (torsion) Para_Printf(file, "╬tÍ╬\\w,T╬r = %.2lf N/mm²", tau_T);
    }
    if (seam->contact[j]) Para_Printf(file, "  (Druckkontakt)");
    Para_Printf(file, "\n");
}

// Largest and smallest sigma, largest tau_y and tau_z over the points of the
// given slots that carry any stress; start values beyond 1e4 become 0.
static void _Extremes(const Profile_Weld_Table* table, const int* slots, int count, double extreme[4])
{
    extreme[0] = -HUGE_STRESS, extreme[1] = HUGE_STRESS;
    extreme[2] = extreme[3] = -HUGE_STRESS;
    for (int i = 0; i < count; ++i) {
        const Profile_Weld_Seam* seam = &table->seam[slots[i]];
        for (int j = 0; j < PROFWELD_POINTS; ++j) {
            if (!_Point_Used(seam, j) || !_Point_Stressed(seam, j)) continue;
            extreme[0] = std::max(extreme[0], seam->sigma[j]);
            extreme[1] = std::min(extreme[1], seam->sigma[j]);
            extreme[2] = std::max(extreme[2], seam->tau_y[j]);
            extreme[3] = std::max(extreme[3], seam->tau_z[j]);
        }
    }
    if (extreme[0] < -STRESS_BOUND) extreme[0] = 0.0;
    if (extreme[1] > STRESS_BOUND) extreme[1] = 0.0;
    if (extreme[2] < -STRESS_BOUND) extreme[2] = 0.0;
    if (extreme[3] < -STRESS_BOUND) extreme[3] = 0.0;
}

static void _Print_Extremes(const Profile_Weld_Connection* connection, const Profile_Weld_Table* table,
                            FILE* file, int level, const double extreme[4])
{
    const char* p = Print_Line_Prefix;
    const int torsion = std::fabs(table->tau_T) > SMALL;
    if (level == 1) {
        Para_Printf(file, "%s╬HExtremale Spannungen:\n", p);
        Para_Printf(file, "%s", p);
    } else {
        Para_Printf(file, "%sExtremale Spannungen  ", p);
    }
    Para_Printf(file, "╠╬\\w,x,max╬r = %.1lf N/mm²  ╠╬\\w,x,min╬r = %.1lf N/mm²", extreme[0], extreme[1]);
    if (Profile_Weld_Ring(connection->profile.type)) {
        Para_Printf(file, "  Í╬\\w,t,max╬r = %.1lf N/mm²", extreme[3]);
    } else {
        if (std::fabs(table->V_y) > SMALL || torsion) Para_Printf(file, "  Í╬\\w,y,max╬r = %.1lf N/mm²", extreme[2]);
        if (std::fabs(table->V_z) > SMALL || torsion) Para_Printf(file, "  Í╬\\w,z,max╬r = %.1lf N/mm²", extreme[3]);
    }
    Para_Printf(file, "\n");
}

void Profile_Weld_End_Point_Stresses_of(const Profile_Weld_Connection* connection, Profile_Weld_Table* table,
                                        Profile_Weld_Point_Stresses_Result* result)
{
    *result = {};
    const std::vector<int> slots = _Seams_by_Number(table);
    for (int slot : slots) {
        const Profile_Weld_Seam* seam = &table->seam[slot];
        for (int j = 0; j < PROFWELD_POINTS; ++j) {
            if (!_Point_Used(seam, j)) continue;
            _Point_Stresses(connection, table, slot, j, &result->shear_y[slot][j], &result->shear_z[slot][j]);
        }
    }
    _Extremes(table, slots.data(), (int)slots.size(), result->extreme);
}

void Print_Profile_Weld_Point_Stresses_Result(const Profile_Weld_Connection* connection,
                                              const Profile_Weld_Table* table, FILE* file, int level,
                                              int detail, const Profile_Weld_Point_Stresses_Result* result)
{
    const char* p = Print_Line_Prefix;
    const int block = level >= 2;
    _Set_Point_Tabs(connection, level);
    if (block) {
        Para_AddSpace(INDENT);
        if (connection->profile.type == PROFILE_TUBE)
            Para_Printf(file, "%s╬HMaximale Spannungen im Linienquerschnitt:\n", p);
        else
            Para_Printf(file, "%s╬HSpannungen in den Endpunkten der %s:\n", p,
                        connection->task < 0 ? "Linien" : "Nähte");
        Para_SetIndent(Para_GetIndent() + INDENT);
        for (int slot : _Seams_by_Number(table)) {
            const Profile_Weld_Seam* seam = &table->seam[slot];
            int first = 1;
            for (int j = 0; j < PROFWELD_POINTS; ++j) {
                if (!_Point_Used(seam, j)) continue;
                if (!first && _First_Point_Only(table, slot)) continue;
                if (_Mirrored(table, slot)) {
                    if (first) {
                        const Profile_Weld_Seam* partner = &table->seam[seam->mirror_of];
                        Para_Printf(file, "%s%s %d, ╬tsiehe %s %d\n", p, table->label, seam->number, table->label,
                                    partner->number);
                    }
                } else {
                    _Print_Point_Stresses(connection, table, file, slot, j, first, result->shear_y[slot][j],
                                          result->shear_z[slot][j]);
                }
                first = 0;
            }
        }
    }
    if (detail && level >= 1) _Print_Extremes(connection, table, file, level, result->extreme);
    if (block) Para_SetIndent(Para_GetIndent() - INDENT);
}

void Profile_Weld_End_Point_Stresses(const Profile_Weld_Connection* connection,
                                     Profile_Weld_Table* table, FILE* file, int level, int detail)
{
    Profile_Weld_Point_Stresses_Result result;
    Profile_Weld_End_Point_Stresses_of(connection, table, &result);
    if (file != nullptr) Print_Profile_Weld_Point_Stresses_Result(connection, table, file, level, detail, &result);
}

void Profile_Weld_Store_Line_Stresses(Profile_Weld_Connection* connection, const Profile_Weld_Table* table)
{
    for (int slot = 0; slot < PROFWELD_SLOTS; ++slot) {
        double extreme[4];
        _Extremes(table, &slot, 1, extreme);
        for (int k = 0; k < 4; ++k) connection->line_stress[k][slot] = extreme[k];
    }
}

// The partial factors of a weld check: the connection's gamma_M2, and for a
// welded-through butt weld, as strong as the weaker part joined, f_y/gamma_M0
// (EN 1993-1-8 4.7.1), gamma_M0 of the annex in force.
static void _Partial_Factors(const Profile_Weld_Connection* connection, GammaM_Record* gamma)
{
    GammaM_Init(gamma);
    gamma->gamma_M2 = connection->gamma_M2;
    double factors[GAMMAM_ANNEX_FACTORS];
    if (GammaM_from_NAD(GAMMAM_SOURCE_EC3, factors) != nullptr) gamma->gamma_M0 = factors[0];
}

// The weld joint of every end point: a one-sided weld between the plate and
// the profile's material, loaded by the stresses on its throat.
static void _Prepare_Joint(const Profile_Weld_Connection* connection, Weld_Joint* joint,
                           GammaM_Record* gamma)
{
    Init_Weld_Joint(joint);
    _Partial_Factors(connection, gamma);
    joint->gamma_m = gamma;
    joint->weld.kind = connection->weld_kind;
    joint->weld.full_penetration = connection->full_penetration;
    joint->weld.opening_angle = connection->opening_angle;
    joint->weld.full_length = !connection->deduct_end_craters;
    joint->weld.l_w = 0.0;
    joint->side = WELD_LEFT;
    Plate_Copy(&connection->plate, &joint->plate1);
    Material_Copy(&connection->profile.material, &joint->plate2.material);
    joint->options = connection->directional_method ? WELD_OPT_DIRECTIONAL | WELD_OPT_RULES_ONLY
                                                    : WELD_OPT_RULES_ONLY;
    joint->force_input = WELD_INPUT_STRESSES;
    joint->verify = 1;
    // The points of a seam: its parts may be a hollow section's walls, and
    // its length passed the connection's rule.
    joint->hollow_section = Profile_Is_Hollow(connection->profile.type);
    joint->seam_point = 1;
}

// σ⊥, τ⊥, τ∥ of the directional method: σ_w,x and the shear across the seam
// resolved on the throat plane, whose normal meets σ_w,x at theta (radians);
// the shear along the seam is τ∥.
static void _Resolve_at(const Point_Check* c, int z_class, double theta, double out[3])
{
    const double across = z_class ? c->tau_y : c->tau_z;
    out[0] = c->sigma * std::cos(theta) - across * std::sin(theta);
    out[1] = across * std::cos(theta) + c->sigma * std::sin(theta);
    out[2] = z_class ? c->tau_z : c->tau_y;
}

// The stresses on the throat: the directional method resolves sigma and the
// shear across the seam on the throat plane at theta, half the fusion angle,
// the simplified method takes their resultant. An inclined seam (a fusion
// angle other than 90°, Weld_Oblique) is resolved at 90° - theta too:
// σ⊥ = σ_w cos theta where σ_w,x runs along the profile's wall, σ_w sin theta
// where it stands on the plate as a weld joint's normal force does (the
// joint's σ⊥ = n sin theta). The file does not say which, so the reading of
// the larger utilisation of (4.1) and (4.2) (Weld_Directional_Measure, with
// the joint's parts at the seam's thickness) is kept, on the safe side of
// both, and the point keeps the angle it took. At 90° both readings are one.
static void _Throat_Stresses(const Profile_Weld_Connection* connection, const Profile_Weld_Points_Result* r,
                             const Weld_Joint* joint, Point_Check* c)
{
    c->theta_deg = r->theta_deg;
    if (!connection->directional_method) {
        c->sigma_w_Ed = std::sqrt(c->sigma * c->sigma + c->tau_y * c->tau_y + c->tau_z * c->tau_z);
        c->sigma_perp = c->tau_perp = c->tau_par = 0.0;
        return;
    }
    double own[3];
    _Resolve_at(c, c->z_class, r->theta_deg * PI / 180.0, own);
    if (r->two_readings) {
        double other[3];
        const double other_deg = 90.0 - r->theta_deg;
        _Resolve_at(c, c->z_class, other_deg * PI / 180.0, other);
        const double ratio = Weld_Condition_Ratio(joint);
        if (Weld_Directional_Measure(other[0], other[1], other[2], ratio) >
            Weld_Directional_Measure(own[0], own[1], own[2], ratio)) {
            std::copy(other, other + 3, own);
            c->theta_deg = other_deg;
        }
    }
    c->sigma_perp = own[0];
    c->tau_perp = own[1];
    c->tau_par = own[2];
    c->sigma_w_Ed = 0.0;
}

static void _Print_Point_Heading(const Profile_Weld_Connection* connection, const Profile_Weld_Table* table,
                                 FILE* file, const Point_Check* c, int z_class)
{
    const char* p = Print_Line_Prefix;
    const int ring = Profile_Weld_Ring(connection->profile.type);
    const double across = z_class ? c->tau_y : c->tau_z;
    const char* across_index = ring ? "r" : (z_class ? "y" : "z");
    const char* along_index = ring ? "t" : (z_class ? "z" : "y");
    Para_Printf(file, "%s╬HNachweis für ", p);
    if (ring) Para_Printf(file, "Pkt. %d:\n", c->point);
    else Para_Printf(file, "Naht %d, Pkt. %d:\n", table->seam[c->slot].number, c->point);
    Para_SetIndent(Para_GetIndent() + INDENT);
    Para_Printf(file, "%sSpannungen auf der wirksamen Nahtfläche (║ = %s°", p, Weld_Angle_Text(c->theta_deg));
    if (std::fabs(c->sigma) > SMALL) Para_Printf(file, ",  ╠╬\\w╬r = ╠╬\\w,x╬r");
    if (std::fabs(across) > SMALL) Para_Printf(file, ",  Í╬\\w╬r = Í╬\\w,%s╬r", across_index);
    Para_Printf(file, "):\n");
    if (connection->directional_method) {
        if (std::fabs(c->sigma_perp) > SMALL) {
            Para_Printf(file, "%s╠╬\\%s╬r = ╠╬\\w╬r%scos(║)", p, "s", Protocol_Mult_Dot);
            if (std::fabs(across) > SMALL) Para_Printf(file, " - Í╬\\w╬r%ssin(║)", Protocol_Mult_Dot);
            Para_Printf(file, " = %.1lf N/mm²\n", c->sigma_perp);
        }
        if (std::fabs(c->tau_perp) > SMALL) {
            Para_Printf(file, "%sÍ╬\\%s╬r = ╠╬\\w╬r%ssin(║)", p, "s", Protocol_Mult_Dot);
            if (std::fabs(across) > SMALL) Para_Printf(file, " + Í╬\\w╬r%scos(║)", Protocol_Mult_Dot);
            Para_Printf(file, " = %.1lf N/mm²\n", c->tau_perp);
        }
        if (std::fabs(c->tau_par) > SMALL) {
            Para_Printf(file, "%sÍ╬\\%s╬r", p, "p");
            Para_Printf(file, " = Í╬\\w,%s╬r", along_index);
            Para_Printf(file, " = %.1lf N/mm²\n", c->tau_par);
        }
    } else {
        const int shear_y = std::fabs(c->tau_y) > SMALL, shear_z = std::fabs(c->tau_z) > SMALL;
        if (shear_y || shear_z) {
            Para_Printf(file, "%s╠╬\\w,Ed╬r = (╠╬\\w,x╬r²", p);
            if (shear_y) Para_Printf(file, " + Í╬\\w,%s╬r²", ring ? "r" : "y");
            if (shear_z) Para_Printf(file, " + Í╬\\w,%s╬r²", ring ? "t" : "z");
            Para_Printf(file, ")╬/1/2╬r");
        } else {
            Para_Printf(file, "%s╠╬\\w,Ed╬r = ╠╬\\w,x╬r", p);
        }
        Para_Printf(file, " = %.1lf N/mm²\n", c->sigma_w_Ed);
    }
}

static void _Print_Point_Line(const Profile_Weld_Connection* connection, const Profile_Weld_Table* table,
                              FILE* file, const Point_Check* c, int first, double u)
{
    const char* p = Print_Line_Prefix;
    const int ring = Profile_Weld_Ring(connection->profile.type);
    if (ring) {
        Para_Printf(file, "%sPkt. %d: ", p, c->point);
    } else {
        if (first) Para_Printf(file, "%sNaht %d, ", p, table->seam[c->slot].number);
        else Para_Printf(file, "%s", p);
        Para_Printf(file, "╬tPkt. %d: ", c->point);
    }
    if (std::fabs(c->sigma) > SMALL) Para_Printf(file, "╬t╠╬\\w,x╬r = %.2lf N/mm²", c->sigma);
    if (ring) {
        if (std::fabs(c->tau_z) > SMALL) Para_Printf(file, "╬tÍ╬\\w,t╬r = %.2lf N/mm² ", c->tau_z);
    } else {
        if (std::fabs(c->tau_y) > SMALL) Para_Printf(file, "╬tÍ╬\\w,%s╬r = %.2lf N/mm² ", "y", c->tau_y);
        if (std::fabs(c->tau_z) > SMALL) Para_Printf(file, "╬tÍ╬\\w,%s╬r = %.2lf N/mm² ", "z", c->tau_z);
    }
    if (u < 0.0) {
        Para_Printf(file, "╬t%snicht ok !!%s", Oli_Red_Begin(), Oli_Colour_End());
    } else if (u > SMALL) {
        Para_Printf(file, "╬tê  U╬\\w╬r = %.3lf  %s  1", u, Compare_Sign((float)u, 1.0f));
        Para_Printf(file, "  %s", u > 1.0 ? Oli_Mark_Not_Ok() : Oli_Mark_Ok());
    }
    Para_Printf(file, "\n");
}

static void _Print_Verification_Heading(const Profile_Weld_Connection* connection,
                                        const Profile_Weld_Table* table, FILE* file, int level,
                                        const Profile_Weld_Points_Result* result)
{
    const char* p = Print_Line_Prefix;
    if (level >= 2) Para_AddSpace(INDENT);
    if (Profile_Weld_Ring(connection->profile.type)) Para_Printf(file, "%s╬HNachweis des Linienquerschnitts:\n", p);
    else Para_Printf(file, "%s╬HNachweise in den Endpunkten der Nähte:\n", p);
    if (level >= 2) Para_SetIndent(Para_GetIndent() + INDENT);
    if (connection->weld_kind == WELD_BUTT && !connection->full_penetration)
        Para_Printf(file, "%s╬SEine nicht durchgeschweißte Stumpfnaht (HY-Naht) wird wie eine Kehlnaht nachgewiesen.\n", p);
    if (connection->contact_share > SMALL)
        Para_Printf(file, "%s╬S%.0lf%% Spannungsabtrag über Druckkontakt\n", p, 100.0 * connection->contact_share);
    if (result->two_readings)
        Para_Printf(file,
                    "%s╬SÖffnungswinkel ┌ = %s°: ob die Profilkraft unter ║ = %s° oder ║ = %s° zur Normalen der "
                    "Nahtfläche wirkt, legt die Eingabe nicht fest; je Punkt ist die ungünstigere Zerlegung angesetzt.\n",
                    p, Weld_Angle_Text(2.0 * result->theta_deg), Weld_Angle_Text(result->theta_deg),
                    Weld_Angle_Text(90.0 - result->theta_deg));
    if (level == 1 && std::fabs(table->tau_T) > SMALL)
        Para_Printf(file, "%saus Torsion:  Í╬\\w,T╬r = %.2lf N/mm²\n", p, table->tau_T);
}

// The decisive point and the "Max:" line with the utilisation.
static void _Print_Result(const Profile_Weld_Connection* connection, const Profile_Weld_Table* table,
                          FILE* file, int level, const Profile_Weld_Points_Result* points)
{
    const char* p = Print_Line_Prefix;
    const double* d = connection->decisive;
    const int ring = Profile_Weld_Ring(connection->profile.type);
    if (level >= 1) {
        if (level >= 2) Para_AddSpace(INDENT);
        Para_Printf(file, "%s╬HErgebnis:\n", p);
        if (level >= 2) Para_SetIndent(Para_GetIndent() + INDENT);
        if (ring) {
            Para_Printf(file, "%sPkt. %d: ", p, points->decisive_point);
        } else {
            Para_Printf(file, "%sNaht %d, ", p, table->seam[points->decisive_slot].number);
            if (level == 1) Para_Printf(file, "╬t");
            Para_Printf(file, "Pkt. %d: ", points->decisive_point);
        }
        if (std::fabs(d[7]) > SMALL) Para_Printf(file, "╬t╠╬\\w,x╬r = %.2lf N/mm²", d[7]);
        if (ring) {
            if (std::fabs(d[9]) > SMALL) Para_Printf(file, "╬tÍ╬\\w,t╬r = %.2lf N/mm² ", d[9]);
        } else {
            if (std::fabs(d[8]) > SMALL) Para_Printf(file, "╬tÍ╬\\w,y╬r = %.2lf N/mm²", d[8]);
            if (std::fabs(d[9]) > SMALL) Para_Printf(file, "╬tÍ╬\\w,z╬r = %.2lf N/mm²", d[9]);
        }
        if (points->two_readings) Para_Printf(file, "  (║ = %s°)", Weld_Angle_Text(points->decisive_theta_deg));
        Para_Printf(file, "\n");
    }
    Para_Printf(file, "%s", p);
    Para_Printf(file, "Max:  ");
    Para_Printf(file, "╬t");
    const double sigma_1 = d[3], f_1 = d[4], sigma_2 = d[5], f_2 = d[6], F_Ed = d[10], F_Rd = d[11];
    const int second = f_2 > SMALL && sigma_2 > SMALL;
    const char* second_line = "╠╬\\2,w,Ed╬r = %.2lf N/mm²  %s  f╬\\2w,d╬r = %.2lf N/mm²";
    if (f_1 > SMALL) {
        Para_Printf(file, "╠╬\\1,w,Ed╬r = %.2lf N/mm²  %s  f╬\\1w,d╬r = %.2lf N/mm²", sigma_1,
                    Compare_Sign((float)sigma_1, (float)f_1), f_1);
        if (second) {
            Para_Printf(file, ",\n%s", p);
            Para_Printf(file, " ╬t");
            Para_Printf(file, second_line, sigma_2, Compare_Sign((float)sigma_2, (float)f_2), f_2);
        }
        Para_Printf(file, "  ê  ");
    } else if (second) {
        Para_Printf(file, second_line, sigma_2, Compare_Sign((float)sigma_2, (float)f_2), f_2);
        Para_Printf(file, "  ê  ");
    } else if (F_Rd > SMALL) {
        Para_Printf(file, "F╬\\w,Ed╬r = %.2lf kN/cm  %s  F╬\\w,Rd╬r = %.2lf kN/cm", Weld_Hundredths(F_Ed * 1e-5),
                    Judged_Compare_Sign(F_Ed, F_Rd), Weld_Hundredths(F_Rd * 1e-5));
        Para_Printf(file, "  ê  ");
    }
    const double u = connection->utilisation;
    Para_Printf(file, "U╬\\w╬r = %.3lf  %s  1", u, Compare_Sign((float)u, 1.0f));
    Para_Printf(file, "  %s\n", u > 1.0 ? Oli_Mark_Not_Ok() : Oli_Mark_Ok());
    if (level >= 2) Para_SetIndent(Para_GetIndent() - INDENT);
}

// The weld check of one point (the seam's throat and plate set): the stresses
// on the throat; by the simplified method the components of the resultant,
// so that a welded-through butt weld is rated at the part in their direction.
static void _Load_Point(const Profile_Weld_Connection* connection, const Point_Check& c, int z_class,
                        Weld_Joint* joint)
{
    joint->sigma_perp = c.sigma_perp;
    joint->tau_perp = c.tau_perp;
    joint->tau_par = c.tau_par;
    joint->sigma_w_Ed = c.sigma_w_Ed;
    // F_w,Ed of the point before (σ_w,Ed·a) is no force of this point.
    joint->F_w_Ed = 0.0;
    if (!connection->directional_method) {
        joint->sigma_perp = c.sigma;
        joint->tau_perp = z_class ? c.tau_y : c.tau_z;
        joint->tau_par = z_class ? c.tau_z : c.tau_y;
    }
}

// The utilisation u of a point into its seam and the connection (a failed
// point, u < 0, sticks); the connection's decisive point keeps its values.
static void _Keep_Utilisation(Profile_Weld_Connection* connection, const Point_Check& c, const Weld_Joint& joint,
                              Profile_Weld_Points_Result* result)
{
    const double u = c.u;
    double* seam_u = &connection->seam_utilisation[c.slot];
    if (*seam_u >= 0.0 && (u > *seam_u || u < 0.0)) *seam_u = u;
    if (!(connection->utilisation >= 0.0 && (u > connection->utilisation || u < 0.0))) return;
    connection->utilisation = u;
    const double values[PROFWELD_DECISIVE] = {
        c.sigma_perp, c.tau_perp, c.tau_par, joint.sigma_1_w_Ed, joint.f_1w_d, joint.sigma_2_w_Ed,
        joint.f_2w_d, c.sigma, c.tau_y, c.tau_z, joint.F_w_Ed_result, joint.F_w_Rd};
    std::copy(values, values + PROFWELD_DECISIVE, connection->decisive);
    result->decisive_slot = c.slot;
    result->decisive_point = c.point;
    result->decisive_theta_deg = c.theta_deg;
}

int Profile_Weld_Checked_Points(const Profile_Weld_Table* table)
{
    int n = 0;
    for (int slot : _Seams_by_Number(table)) {
        const Profile_Weld_Seam* seam = &table->seam[slot];
        for (int j = 0; j < PROFWELD_POINTS; ++j) n += _Point_Used(seam, j) && _Point_Stressed(seam, j);
    }
    return n;
}

int Profile_Weld_Verify_Points_of(Profile_Weld_Connection* connection, const Profile_Weld_Table* table,
                                  Profile_Weld_Points_Result* result)
{
    Profile_Weld_Points_Result* r = result;
    r->count = 0;
    r->decisive_slot = r->decisive_point = 0;
    r->decisive_theta_deg = 0.0;
    r->failed = 0;
    const int through = connection->weld_kind == WELD_BUTT && connection->full_penetration;
    Weld_Joint joint;
    GammaM_Record gamma;
    _Prepare_Joint(connection, &joint, &gamma);
    // The angle of the fusion faces the scope of every point takes
    // (Weld_Fusion_Angle: a fillet weld without angle is a T-joint at 90°).
    r->theta_deg = through ? 0.0 : Weld_Fusion_Angle(&joint.weld) / 2.0;
    r->two_readings = connection->directional_method && !through && Weld_Oblique(&joint.weld);
    for (int slot : _Seams_by_Number(table)) {
        const Profile_Weld_Seam* seam = &table->seam[slot];
        const int z_class = seam->z_class;
        int first = 1;
        for (int j = 0; j < PROFWELD_POINTS; ++j) {
            if (!_Point_Used(seam, j) || !_Point_Stressed(seam, j)) continue;
            if (r->point == nullptr || r->count >= r->capacity) return r->failed = 1;
            Point_Check& c = r->point[r->count++];
            c.slot = slot;
            c.point = j;
            c.z_class = z_class;
            c.first = first;
            c.sigma = seam->sigma[j];
            c.tau_y = seam->tau_y[j];
            c.tau_z = seam->tau_z[j];
            c.sigma_perp = c.tau_perp = c.tau_par = c.sigma_w_Ed = 0;
            joint.weld.a = seam->a;
            joint.plate2.t = seam->t;
            _Throat_Stresses(connection, r, &joint, &c);
            _Load_Point(connection, c, z_class, &joint);
            const int error = Weld_Verify_Joint_of(&joint, &c.weld);
            if (c.weld.input_checked) Weld_Tell_Input_Check_Result(0, &c.weld.input);
            c.u = joint.U_max;
            // A point whose resistance vanishes is not checked: it fails the
            // verification like any point that cannot be verified.
            if (c.weld.joint.status & WELD_STATUS_UNCHECKED) connection->unchecked = 1;
            if (error) {
                if (c.u < SMALL) c.u = -1.0;
                r->failed = 1;
                char why[240];
                if (!connection->unverified[0] && Weld_Joint_Verification_Reason(&c.weld, &joint, why, sizeof why))
                    snprintf(connection->unverified, sizeof connection->unverified, "Nahtpunkt %d der Naht %d: %s",
                             j + 1, connection->number[slot], why);
            }
            _Keep_Utilisation(connection, c, joint, r);
            first = 0;
        }
    }
    return r->failed;
}

void Print_Profile_Weld_Points_Result(const Profile_Weld_Connection* connection, const Profile_Weld_Table* table,
                                      FILE* file, int level, const Profile_Weld_Points_Result* result)
{
    if (level >= 1) _Print_Verification_Heading(connection, table, file, level, result);
    for (int k = 0; k < result->count; ++k) {
        const Point_Check& c = result->point[k];
        if (level >= 2) {
            _Print_Point_Heading(connection, table, file, &c, c.z_class);
            Print_Weld_Joint_Verification_Result(file, 1, "", &c.weld);
            Para_SetIndent(Para_GetIndent() - INDENT);
        } else if (level == 1) {
            _Print_Point_Line(connection, table, file, &c, c.first, c.u);
        }
    }
    if (level >= 2) Para_SetIndent(Para_GetIndent() - INDENT);
    if (connection->utilisation > SMALL) _Print_Result(connection, table, file, level, result);
}

int Profile_Weld_Verify_Points(Profile_Weld_Connection* connection, const Profile_Weld_Table* table,
                               FILE* file, int level)
{
    std::vector<Profile_Weld_Point_Result> points(Profile_Weld_Checked_Points(table));
    Profile_Weld_Points_Result result = {};
    result.point = points.data();
    result.capacity = (int)points.size();
    const int failed = Profile_Weld_Verify_Points_of(connection, table, &result);
    if (file != nullptr) Print_Profile_Weld_Points_Result(connection, table, file, level, &result);
    return failed;
}

// A stage that makes the verification impossible: utilisation -1.
static int _Stage_Failed(Profile_Weld_Connection* connection)
{
    connection->utilisation = -1.0;
    return 1;
}

static int _No_Seams(const Profile_Weld_Table* table)
{
    return table->A_w <= SMALL && table->I_w_y <= SMALL && table->I_w_z <= SMALL && table->W_w_t <= SMALL;
}

// How far the stages went: a stage that fails ends them.
enum {
    STAGE_SEAMS_FAILED = 1,   // a seam failed a construction rule
    STAGE_FORCES_FAILED,      // a force that is no number, or torsion without a ring
    STAGE_NO_SEAMS,           // no seam is left
    STAGE_DISTRIBUTION_FAILED,
    STAGE_STRESSES,           // the end-point stresses (line task, or no check asked)
    STAGE_POINTS,             // the end points checked
};

// The results of every stage of one verification, for its printers. The
// working table goes from stage to stage; each printer writes it as its
// stage left it.
struct Verification_Stages {
    Profile_Weld_Table seamed;        // after the seams: the picture and the seam list
    Profile_Weld_Table sectioned;     // after the section values and the forces check
    Profile_Weld_Table distributed;   // after the distribution: its forces and the end points
    Profile_Weld_Table table;         // after the end-point stresses
    Profile_Weld_Seams_Result seams;
    Profile_Weld_Forces_Result forces;
    Profile_Weld_Distribution_Result distribution;
    Profile_Weld_Point_Stresses_Result stresses;
    std::vector<Profile_Weld_Point_Result> checked;   // the entries of the points' record
    Profile_Weld_Points_Result points;
    int reached;              // STAGE_*
};

// Stages 1 to 8 into the record. 1 when the verification failed or could
// not be done.
static int _Run_Stages(Profile_Weld_Connection* connection, Verification_Stages* stages)
{
    Verification_Stages* s = stages;
    Profile_Weld_Table* table = &s->table;
    Profile_Weld_Prepare(connection, table);
    const int seams_failed = Profile_Weld_Build_Seams_of(connection, table, &s->seams);
    if (s->seams.condition) Set_EC3_1_8_Condition(1);
    s->seamed = *table;
    if (seams_failed != 0) {
        s->reached = STAGE_SEAMS_FAILED;
        // A plate outside the scope of EN 1993-1-8 4.1: not verified.
        if (s->seams.out_of_scope) connection->unchecked = 1;
        for (int k = 0; k < s->seams.count && !connection->unverified[0]; ++k) {
            const Profile_Weld_Seam_Rules& e = s->seams.seam[k];
            char why[256];
            if ((e.rules || e.scope) && Weld_Throat_Limits_Reason(&e.limits, why, sizeof why))
                snprintf(connection->unverified, sizeof connection->unverified, "%s%s", e.label, why);
        }
        if (!connection->unverified[0])
            snprintf(connection->unverified, sizeof connection->unverified, "eine Naht erfüllt eine Konstruktionsregel nicht");
        return _Stage_Failed(connection);
    }
    Profile_Weld_Section_Values(table);
    // A torsional moment that the seams cannot carry fails here, visibly.
    const int forces_failed = Profile_Weld_Check_Forces(connection, table, &s->forces);
    s->sectioned = *table;
    if (forces_failed != 0 || table->torsion_failed) {
        s->reached = STAGE_FORCES_FAILED;
        snprintf(connection->unverified, sizeof connection->unverified, "%s",
                 table->torsion_failed ? "die Nähte können das Torsionsmoment nicht aufnehmen"
                                       : "eine Bemessungsgröße ist keine Zahl");
        return _Stage_Failed(connection);
    }
    if (_No_Seams(table)) {
        s->reached = STAGE_NO_SEAMS;
        snprintf(connection->unverified, sizeof connection->unverified, "keine tragende Naht");
        return 1;
    }
    const int distribution_failed = Profile_Weld_Distribute_of(connection, table, &s->distribution);
    s->distributed = *table;
    if (distribution_failed != 0) {
        s->reached = STAGE_DISTRIBUTION_FAILED;
        snprintf(connection->unverified, sizeof connection->unverified, "die Schnittgrößen lassen sich nicht auf die Nähte verteilen");
        return _Stage_Failed(connection);
    }
    Profile_Weld_End_Point_Stresses_of(connection, table, &s->stresses);
    s->reached = STAGE_STRESSES;
    if (connection->task < 0) {
        Profile_Weld_Store_Line_Stresses(connection, table);
        return 0;
    }
    if (connection->task == 0) return 0;
    s->reached = STAGE_POINTS;
    s->checked.resize(Profile_Weld_Checked_Points(table));
    s->points.point = s->checked.data();
    s->points.capacity = (int)s->checked.size();
    return Profile_Weld_Verify_Points_of(connection, table, &s->points);
}

// The lines of the stages as far as they went; the caller ends the report.
// 1 when the failing stage already left its space below its lines.
static int _Print_Stages(const Profile_Weld_Connection* connection, const Verification_Stages* stages, FILE* file,
                         int level, int detail, int picture, int distribution)
{
    const Verification_Stages* s = stages;
    const Profile_Weld_Table* table = &s->table;
    Print_Profile_Weld_Seams_Result(connection, file, level, detail, &s->seams);
    if (s->reached == STAGE_SEAMS_FAILED) {
        // A seam failed a construction rule: the space below the rule lines.
        Para_AddSpace(INDENT);
        return 1;
    }
    if (picture) Profile_Weld_Print_Picture(connection, &s->seamed, file, level);
    else if (level >= 1) Profile_Weld_Print_Seam_List(connection, &s->seamed, file, level);
    Print_Profile_Weld_Forces_Result(file, level, &s->forces);
    if (s->reached == STAGE_FORCES_FAILED) return 1;
    Profile_Weld_Print_Section_Values(connection, &s->sectioned, file, level);
    if (s->reached == STAGE_NO_SEAMS) return 0;
    Print_Profile_Weld_Distribution_Result(file, level, distribution, &s->distributed, &s->distribution);
    if (s->reached == STAGE_DISTRIBUTION_FAILED) return 1;
    if (detail && distribution && level >= 1 && !Profile_Weld_Ring(connection->profile.type))
        Profile_Weld_Print_End_Points(connection, &s->distributed, file, level);
    Print_Profile_Weld_Point_Stresses_Result(connection, table, file, level, detail, &s->stresses);
    if (s->reached == STAGE_POINTS) Print_Profile_Weld_Points_Result(connection, table, file, level, &s->points);
    return 0;
}

int Print_Profile_Weld_Verification(Profile_Weld_Connection* connection, FILE* file, int level, int detail,
                                    int picture, int distribution)
{
    if (!connection) return 1;
    const int through_welded = connection->through_welded;
    if (connection->contact_share > CONTACT_LIMIT) connection->contact_share = CONTACT_LIMIT;
    connection->through_welded = connection->weld_kind == WELD_BUTT && connection->full_penetration;
    connection->utilisation = 0.0;
    connection->unchecked = 0;
    connection->unverified[0] = 0;
    std::fill(connection->decisive, connection->decisive + PROFWELD_DECISIVE, 0.0);
    std::fill(connection->seam_utilisation, connection->seam_utilisation + PROFWELD_SLOTS, 0.0);

    // Four states of the table of 10 kB each: on the heap.
    std::unique_ptr<Verification_Stages> holder(new Verification_Stages());
    Verification_Stages* stages = holder.get();
    const int result = _Run_Stages(connection, stages);
    if (file != nullptr) {
        const int spaced = _Print_Stages(connection, stages, file, level, detail, picture, distribution);
        if (level >= 1 && !spaced) Para_AddSpace(INDENT);
        const double u = connection->utilisation;
        const int failed = result != 0 || u < -SMALL || u > 1.0;
        // A connection with a point that could not be checked is "nicht geführt".
        if (connection->task >= 1 || failed) Print_Connection_Verdict(file, failed, connection->unchecked);
        Para_EndText(file);
    }
    connection->through_welded = through_welded;
    return result;
}

int Verify_Profile_Weld_Seam(Profile_Weld_Connection* connection, double a, double t_1, double value,
                             const Material_Record* material, FILE* file, int level)
{
    if (!connection) return 0;
    Weld_Joint joint;
    GammaM_Record gamma;
    Init_Weld_Joint(&joint);
    _Partial_Factors(connection, &gamma);
    joint.weld.kind = connection->weld_kind;
    joint.weld.full_penetration = connection->full_penetration;
    joint.weld.opening_angle = connection->opening_angle;
    joint.weld.full_length = !connection->deduct_end_craters;
    joint.weld.a = a;
    joint.side = WELD_LEFT;
    if (material) Material_Copy(material, &joint.plate1.material);
    joint.plate1.t = t_1;
    Plate_Copy(&connection->plate, &joint.plate2);
    joint.verify = 1;
    if (connection->directional_method) {
        joint.options = WELD_OPT_DIRECTIONAL;
        joint.force_input = WELD_INPUT_PLATE;
        joint.N_Ed = connection->N;
        joint.M_s_Ed = connection->M_y / 1000.0;   // N mm -> N m
        joint.V_p_Ed = connection->V_z;
        joint.V_s_Ed = connection->V_y;
        joint.weld.l_w = value;
    } else {
        // A stress at one point of the seam, as the points of a connection
        // are checked: the seam's length and its rules are the connection's.
        // As there, plate 1 is the plate and plate 2 the profile's part, so
        // that a hollow section's wall is held to 2.5 mm and its end plate
        // to 4 mm (EN 1993-1-8 4.1).
        Plate_Copy(&joint.plate1, &joint.plate2);
        Plate_Copy(&connection->plate, &joint.plate1);
        joint.options = WELD_OPT_RULES_ONLY;
        joint.seam_point = 1;
        joint.hollow_section = Profile_Is_Hollow(connection->profile.type);
        joint.force_input = WELD_INPUT_STRESSES;
        joint.sigma_w_Ed = value;
    }
    joint.gamma_m = &gamma;
    const int error = Print_Weld_Joint_Verification(&joint, file, level, 0, "");
    if (joint.U_max > connection->utilisation) connection->utilisation = joint.U_max;
    return error ? 1 : 0;
}

// The profile of a profile weld connection, named and with its dimensions,
// before its verification: the seams are laid out on these dimensions; what
// the catalogue comparison of the reader took or could not check is said.
void Print_Profile_Weld_Profile(Profile_Weld_Connection* connection, FILE* out)
{
    const char* p = Print_Line_Prefix;
    char name[PROFILE_NAME_SIZE];
    snprintf(name, sizeof name, "%s", Oli_Typed_Text(connection->profile.name).c_str());
    Trim_Blanks_In_Place(name);
    Para_Printf(out, "%s╬HProfilschweißung\n", p);
    Profile_Print_Parameters(&connection->profile, out, 0, 0, PROFILE_PRINT_DIMENSIONS);
    if (connection->catalogue_check == CATALOGUE_NAME_UNKNOWN)
        Para_Printf(out, "%sKatalogprofil \"%s\" nicht gefunden, die Abmessungen der Datei bleiben\n", p, name);
    if (connection->catalogue_check == CATALOGUE_RADII_TAKEN) {
        // As the position's note: the radii taken, each with the file's value.
        const Profile_Record& r = connection->profile;
        const struct { const char* name; double read, taken; } radii[] = {
            {"r (Ausrundungsradius)", connection->read_r, r.r}, {"r2 (Randausrundung)", connection->read_r2, r.r2}};
        Para_Printf(out, "%sKatalogprofil \"%s\": Radien des Katalogs angenommen", p, name);
        const char* separator = ", ";
        for (const auto& radius : radii) {
            if (radius.read == radius.taken) continue;
            Para_Printf(out, "%s%s = %g mm statt %g mm", separator, radius.name, radius.taken, radius.read);
            separator = " und ";
        }
        Para_Printf(out, "\n");
    }
    Para_Printf(out, "%sBlech:  t╬\\p╬r = %.1lf mm\n", p, connection->plate.t);
    Para_EndText(out);
    Para_AddSpace(0.3);
}
