// ctprofile.cpp - c/t classification of standard profiles.
// The stresses of a part come from the elastic plane
//   sigma(y, z) = -N/A + kappa_y y + kappa_z z,
//   kappa_y = (I_y M_z + I_yz M_y)/D, kappa_z = -(I_z M_y + I_yz M_z)/D,
//   D = I_y I_z - I_yz²,
// (compression negative, y to the left and z downwards from the centroid,
// I_yz in the same axes as the profile record keeps it). A part is a straight
// line between two points; its coefficient alpha is that of the stress state
// of its end stresses (NCHW_Part_Stress_State, the one of every road):
// alpha = 1/(1 - psi), the compressed fraction sigma_c/(sigma_c - sigma_o)
// where an end is in tension (ctclass.h). The parts of the symmetric types
// are placed from the web's centre line, angles and channels from the
// centroid, since their webs lie off it. An angle's legs run from the tip to
// the heel's outer face: each is measured by its whole length from the heel
// (Table 5.2 sheet 3, NCHW_Angle_Rule_Ratios), as every road measures it.
// An aluminium profile (material family 2) runs through the same parts with
// the limits of EN 1999-1-1 Table 6.2 (ctclass.h); it has no angle rules.
// A stainless grade takes the limits of EN 1993-1-4 Table 5.2 and epsilon
// with its own E. An angle whose legs are both compressed over their whole
// width (axial compression) takes the angle rules of Table 5.2 sheet 3.
// Classes 1 and 2 take alpha from the plastic stress distribution (Table 5.2
// sheets 1 and 2), class 3 psi from the elastic one, wherever the elastic
// stresses show a gradient across the part: the plastic neutral axis of a
// channel's flanges under M_z and of a tee's stem under M_y is found on its
// plates (where the other moment acts too, alpha = 1, the smallest limits,
// stands for it); every internal part (webs, the walls of hollow sections
// and boxes) and the flanges of I sections take the plastic stress block of
// the whole section with its axis parallel to the elastic one (for the web
// of a doubly symmetric I under N and M_y alpha = (1 + N/(c t_w f_y))/2).
// Each part is classified with the strength of its own plate (epsilon of the
// part considered, Table 5.2): a thin web beside thick flanges takes the
// higher strength of its thickness band (EN 1993-1-1 Table 3.1) and so the
// lower limits; the list shows epsilon per plate where the plates differ.
#include "verify/ctprofile.h"

#include "ktools/koliwrt.h"
#include "ktools/koliwrt_verdict.h"
#include "lib/ctools_geo.h"
#include "profile/alguete.h"
#include "profile/alhaz.h"
#include "profile/material.h"
#include "profile/platestrength.h"
#include "profile/profgeom.h"
#include "verify/ctclass.h"
#include "verify/nchw.h"
#include "verify/verifyprot.h"

#include <algorithm>
#include <cmath>

static const double MIN_FORCE = 0.1;               // N, N·mm: no force
static const double MIN_COMPRESSION = 0.01;        // N: no axial compression
static const double MIN_MOMENT = 0.0001;           // N·mm
static const double MIN_OUTSTAND_ALPHA = 0.01;
static const double ELASTIC_NOTE_TOLERANCE = 0.01;
static const double MIN_OVERHANG = 0.001;          // mm
static const double SHOWN_UTILISATION = 0.001;
static const double UNIFORM = CT_UNIFORM_COMPRESSION;
static const double MIN_STRENGTH = 0.001;          // N/mm²
static const double STRENGTH_TOLERANCE = 0.5;      // N/mm²: plates of one strength
enum { PLATE_LABEL_SIZE = 160 };

// ---------------------------------------------------------------------------
// Stress coefficients of the parts
// ---------------------------------------------------------------------------

struct Stress_Plane {
    double c, k_y, k_z;
};

static double _Sigma(const Stress_Plane& s, double y, double z)
{
    return s.c + s.k_y * y + s.k_z * z;
}

// alpha and the most compressive stress sigma_c of one part.
struct Part_Stress {
    double alpha, sigma_c;
    double sigma_a, sigma_b;   // at the part's two ends
};

enum Part_Support { INTERNAL_PART, FREE_AT_A, FREE_AT_B };

// The part from a to b. An outstand's alpha is negative when its supported
// end is the more compressed one, and 0 up to 0.01; tee_web: a uniformly
// compressed outstand counts as compressed from its supported edge. Not
// compressed: alpha 0 (the more compressive end stress not below 0).
static Part_Stress _Part(const Stress_Plane& s, double y_a, double z_a, double y_b, double z_b,
                         Part_Support support, bool tee_web = false)
{
    Part_Stress r = {0, 0, 0, 0};
    // Two points of the neutral line sigma = 0 at unit distance.
    const double norm = sqrt(s.k_y * s.k_y + s.k_z * s.k_z);
    double x, y;
    bool parallel = !(norm > 0);
    if (!parallel) {
        const double y0 = -s.c * s.k_y / (norm * norm), z0 = -s.c * s.k_z / (norm * norm);
        parallel = Intersect_Lines(y0, z0, y0 - s.k_z / norm, z0 + s.k_y / norm, y_a, z_a, y_b,
                                   z_b, &x, &y) != 0;
    }
    const double sigma_a = _Sigma(s, y_a, z_a);
    const double sigma_b = parallel ? sigma_a : _Sigma(s, y_b, z_b);
    r.sigma_a = sigma_a;
    r.sigma_b = sigma_b;
    const NCHW_Stress_State state = NCHW_Part_Stress_State(sigma_a, sigma_b, 0);
    r.sigma_c = state.sigma_c;
    if (!state.compressed) return r;
    r.alpha = CT_Coefficient_of_Psi(state.psi);
    if (support == INTERNAL_PART) return r;
    if (r.alpha <= MIN_OUTSTAND_ALPHA) {
        r.alpha = 0;
        return r;
    }
    const bool supported_governs = state.psi >= 1 ? tee_web
                                   : (support == FREE_AT_A) != (state.a_governs != 0);
    if (supported_governs) r.alpha = -r.alpha;
    return r;
}

// The flange of an I-like profile or a tee at the height z between the free
// edges +-b/2: the more compressed free edge with the supported point on its
// side.
static Part_Stress _Symmetric_Flange(const Stress_Plane& s, double z, double b, double t_w,
                                     double leg)
{
    const double side = _Sigma(s, -b / 2, z) <= _Sigma(s, b / 2, z) ? -1 : 1;
    return _Part(s, side * b / 2, z, side * (t_w / 2 + leg), z, FREE_AT_A);
}

// A channel's flange at the height z: its free edge lies b_fo - t_w beyond
// the web, both measured from the centroid.
static Part_Stress _Channel_Flange(const Profile_Record* p, const Stress_Plane& s, double z,
                                   double leg)
{
    return _Part(s, -p->y_s - p->b_fo, z, -p->y_s - p->t_w - leg, z, FREE_AT_A);
}

// The more compressed of a channel's two flanges: the section is symmetric
// about its horizontal axis, so either flange may be the compressed one.
static Part_Stress _Channel_Flanges(const Profile_Record* p, const Stress_Plane& s, double leg)
{
    const Part_Stress top = _Channel_Flange(p, s, p->t_fo / 2 - p->z_s, leg);
    const Part_Stress bottom = _Channel_Flange(p, s, p->h - p->t_fo / 2 - p->z_s, leg);
    return bottom.sigma_c < top.sigma_c ? bottom : top;
}

static bool _I_Like(int type)
{
    return Profile_Type_in_Family(PROFILE_I, type);
}

static bool _Channel(int type)
{
    return Profile_Type_in_Family(PROFILE_U, type);
}

static bool _Tee(int type)
{
    return Profile_Type_in_Family(PROFILE_T, type);
}

static bool _Hollow(int type)
{
    return type == PROFILE_RECT_HOLLOW || type == PROFILE_BOX;
}

static Part_Stress _Slot_1(const Profile_Record* p, const Stress_Plane& s, double leg_o,
                           double r2)
{
    const double z = p->t_fo / 2 - p->z_s;
    if (_Channel(p->type)) return _Channel_Flanges(p, s, leg_o);
    if (_I_Like(p->type) || _Tee(p->type)) return _Symmetric_Flange(s, z, p->b_fo, p->t_w, leg_o);
    if (_Hollow(p->type)) {
        const double y = p->b_fo / 2 - p->t_w - r2;
        return _Part(s, -y, z, y, z, INTERNAL_PART);
    }
    if (p->type == PROFILE_ANGLE) {
        // The second leg from its tip to the back of the first.
        const double z_2 = p->h - p->t_fo / 2 - p->z_s;
        return _Part(s, -p->y_s - p->b_fo, z_2, -p->y_s, z_2, FREE_AT_A);
    }
    return Part_Stress{0, 0, 0, 0};
}

static Part_Stress _Slot_2(const Profile_Record* p, const Stress_Plane& s, double leg_u,
                           double r2)
{
    const double z = p->h - p->t_fu / 2 - p->z_s;
    if (_I_Like(p->type)) return _Symmetric_Flange(s, z, p->b_fu, p->t_w, leg_u);
    if (_Hollow(p->type)) {
        const double y = p->b_fu / 2 - p->t_w - r2;
        return _Part(s, -y, z, y, z, INTERNAL_PART);
    }
    return Part_Stress{0, 0, 0, 0};
}

// The webs of a hollow section: the right one when one of its ends is more
// compressed than the more compressed end of the left one.
static Part_Stress _Hollow_Webs(const Profile_Record* p, const Stress_Plane& s, double r2)
{
    const double z_a = p->t_fo + r2 - p->z_s, z_b = p->h - p->t_fu - r2 - p->z_s;
    const double y_a = -p->b_fo / 2 + p->t_w / 2, y_b = -p->b_fu / 2 + p->t_w / 2;
    const double left = fmin(_Sigma(s, y_a, z_a), _Sigma(s, y_b, z_b));
    const double right = fmin(_Sigma(s, -y_a, z_a), _Sigma(s, -y_b, z_b));
    const double side = right < left ? -1 : 1;
    return _Part(s, side * y_a, z_a, side * y_b, z_b, INTERNAL_PART);
}

static Part_Stress _Slot_3(const Profile_Record* p, const Stress_Plane& s, double leg_o,
                           double leg_u, double r2)
{
    if (_Hollow(p->type)) return _Hollow_Webs(p, s, r2);
    if (p->type == PROFILE_ANGLE) {
        // The first leg from its tip to the outer face of the second.
        const double y = -p->y_s - p->t_w / 2;
        return _Part(s, y, -p->z_s, y, p->h - p->z_s, FREE_AT_A);
    }
    if (_Channel(p->type)) {
        // Both flanges of a channel have the thickness t_f and the corner leg
        // of its top.
        const double y = -p->y_s - p->t_w / 2;
        return _Part(s, y, p->t_fo + leg_o - p->z_s, y, p->h - p->t_fo - leg_o - p->z_s,
                     INTERNAL_PART);
    }
    if (p->type == PROFILE_FLAT || _I_Like(p->type) || _Tee(p->type)) {
        const double z_a = p->t_fo + leg_o - p->z_s, z_b = p->h - p->t_fu - leg_u - p->z_s;
        if (_Tee(p->type)) return _Part(s, 0, z_a, 0, z_b, FREE_AT_B, true);
        return _Part(s, 0, z_a, 0, z_b, INTERNAL_PART);
    }
    return Part_Stress{0, 0, 0, 0};
}

static void _Set(double* out, double value)
{
    if (out) *out = value;
}

// Round bar and tube: the extreme fibres at d/2 under the resultant moment.
// A tube whose most compressed fibre is in tension is not compressed.
static void _Circular(const Profile_Record* p, double N, double M_y, double M_z, double* alpha_3,
                      double* sigma_3)
{
    const double sigma_N = -N / p->A;
    const double sigma_M = p->h / 2 * sqrt(M_y * M_y + M_z * M_z) / p->I_y;
    const NCHW_Stress_State state = NCHW_Part_Stress_State(sigma_N - sigma_M, sigma_N + sigma_M, 0);
    _Set(alpha_3, state.compressed ? CT_Coefficient_of_Psi(state.psi) : 0);
    _Set(sigma_3, -state.sigma_c);
}

static Stress_Plane _Plane(const Profile_Record* p, double N, double M_y, double M_z)
{
    const double D = p->I_y * p->I_z - p->I_yz * p->I_yz;
    return Stress_Plane{-N / p->A, (p->I_y * M_z + p->I_yz * M_y) / D,
                        -(p->I_z * M_y + p->I_yz * M_z) / D};
}

static bool _Aluminium(const Profile_Record* p)
{
    return p->material.family == MATERIAL_ALUMINIUM;
}

void CT_Part_Stress_Coefficients(const Profile_Record* p, double* alpha_1, double* alpha_2,
                                 double N, double M_y, double M_z, double* alpha_3,
                                 double* sigma_1, double* sigma_2, double* sigma_3, FILE* file)
{
    for (double* out : {alpha_1, alpha_2, alpha_3, sigma_1, sigma_2, sigma_3}) _Set(out, 0);
    if (!p) return;
    const bool bending = fabs(M_y) >= MIN_FORCE || fabs(M_z) >= MIN_FORCE;
    if (!bending) {
        if (fabs(N) < MIN_FORCE || !(N > 0.001)) return;
        for (double* out : {alpha_1, alpha_2, alpha_3}) _Set(out, UNIFORM);
        for (double* out : {sigma_1, sigma_2, sigma_3}) _Set(out, N / p->A);
        return;
    }
    if (Profile_Is_Circular(p->type)) {
        _Circular(p, N, M_y, M_z, alpha_3, sigma_3);
        return;
    }
    const Stress_Plane s = _Plane(p, N, M_y, M_z);
    double leg_o, leg_u, r2;
    Profile_Corner_Legs(p, &leg_o, &leg_u, &r2);
    bool elastic = false;
    auto store = [&](double* alpha, double* sigma, const Part_Stress& part) {
        if (!alpha && !sigma) return;
        _Set(alpha, part.alpha);
        _Set(sigma, -part.sigma_c);
        if (alpha && fabs(part.alpha - 1) > ELASTIC_NOTE_TOLERANCE) elastic = true;
    };
    if (alpha_1 || sigma_1) store(alpha_1, sigma_1, _Slot_1(p, s, leg_o, r2));
    if (alpha_2 || sigma_2) store(alpha_2, sigma_2, _Slot_2(p, s, leg_u, r2));
    if (alpha_3 || sigma_3) store(alpha_3, sigma_3, _Slot_3(p, s, leg_o, leg_u, r2));
    if (file && elastic) {
        // Steel takes alpha of classes 1 and 2 from the plastic stress block
        // (Table 5.2), aluminium its eta from the elastic stresses alone.
        if (_Aluminium(p))
            Para_Printf(file, "%sDer Beiwert ║ wird elastisch ermittelt.\n", Protocol_Line_Prefix);
        else
            Para_Printf(file,
                        "%sDer Beiwert ║ der Klassen 1 und 2 folgt aus der plastischen, Ê der "
                        "Klasse 3 aus der elastischen Spannungsverteilung.\n",
                        Protocol_Line_Prefix);
    }
}

// ---------------------------------------------------------------------------
// Plastic coefficients of outstands
// ---------------------------------------------------------------------------

// A singly symmetric section seen along its axis of symmetry as two strips:
// the root plate [0, root] of the width root_width (the channel's web, the
// tee's flange) and the outstand plates [root, length] of the width
// outstand_width (the channel's two flanges, the tee's stem).
struct Strip_Model {
    double length, root, root_width, outstand_width;
};

static double _Strip_Area(const Strip_Model& m)
{
    return m.root * m.root_width + (m.length - m.root) * m.outstand_width;
}

// The distance from the root face that holds the area a.
static double _Depth_of_Area(const Strip_Model& m, double a)
{
    const double root_area = m.root * m.root_width;
    if (a <= root_area) return a / m.root_width;
    return m.root + (a - root_area) / m.outstand_width;
}

// alpha of the outstand from x_supported to the free edge at length under the
// plastic stress distribution of N (compression positive) with a moment that
// compresses the free edges (tip_compressed) or the root: the plastic neutral
// axis parts the compressed area (A + N/f_y)/2 from the rest. Negative when
// the supported edge is the compressed one, 0 when the part is in tension.
static double _Plastic_Outstand_Alpha(const Strip_Model& m, double x_supported, double N,
                                      double f_y, bool tip_compressed)
{
    const double A = _Strip_Area(m), width = m.length - x_supported;
    if (!(A > 0) || !(width > 0) || !(m.root_width > 0) || !(m.outstand_width > 0)) return 1;
    const double A_c = (A + N / f_y) / 2;
    if (!(A_c < A)) return 1;
    if (!(A_c > 0)) return 0;
    double alpha;
    if (tip_compressed) {
        const double x_p = _Depth_of_Area(m, A - A_c);
        alpha = (m.length - fmax(x_p, x_supported)) / width;
    } else {
        const double x_p = _Depth_of_Area(m, A_c);
        alpha = -(fmin(x_p, m.length) - x_supported) / width;
    }
    if (fabs(alpha) <= MIN_OUTSTAND_ALPHA) return 0;
    return fmax(-1.0, fmin(alpha, 1.0));
}

// ---------------------------------------------------------------------------
// Plastic coefficients from the stress block of the whole section
// ---------------------------------------------------------------------------

// The plates of the section as rectangles: the midline from a to b and the
// thickness t, in the axes of the stress plane. Fillets and weld legs are
// left out: they lie symmetric to a web's plastic axis and do not shift it.
struct Plate_Rect {
    double y_a, z_a, y_b, z_b, t;
};
enum { MAX_PLATE_RECTS = 4, RECT_LAYERS = 8 };

static int _Plate_Rects(const Profile_Record* p, Plate_Rect r[MAX_PLATE_RECTS])
{
    const double z_top = p->t_fo / 2 - p->z_s, z_bottom = p->h - p->t_fu / 2 - p->z_s;
    const double web_a = p->t_fo - p->z_s, web_b = p->h - p->t_fu - p->z_s;
    if (_I_Like(p->type)) {
        r[0] = {-p->b_fo / 2, z_top, p->b_fo / 2, z_top, p->t_fo};
        r[1] = {-p->b_fu / 2, z_bottom, p->b_fu / 2, z_bottom, p->t_fu};
        r[2] = {0, web_a, 0, web_b, p->t_w};
        return 3;
    }
    if (_Hollow(p->type)) {
        const double w_o = p->b_fo / 2 + p->b_uo, w_u = p->b_fu / 2 + p->b_uu;
        const double y_o = p->b_fo / 2 - p->t_w / 2, y_u = p->b_fu / 2 - p->t_w / 2;
        r[0] = {-w_o, z_top, w_o, z_top, p->t_fo};
        r[1] = {-w_u, z_bottom, w_u, z_bottom, p->t_fu};
        r[2] = {-y_o, web_a, -y_u, web_b, p->t_w};
        r[3] = {y_o, web_a, y_u, web_b, p->t_w};
        return 4;
    }
    if (_Channel(p->type)) {
        const double y_web = -p->y_s - p->t_w / 2, y_in = -p->y_s - p->t_w, y_tip = -p->y_s - p->b_fo;
        r[0] = {y_web, -p->z_s, y_web, p->h - p->z_s, p->t_w};
        // Both flanges of a channel have the thickness t_f.
        const double z_low = p->h - p->t_fo / 2 - p->z_s;
        r[1] = {y_in, z_top, y_tip, z_top, p->t_fo};
        r[2] = {y_in, z_low, y_tip, z_low, p->t_fo};
        return 3;
    }
    if (p->type == PROFILE_FLAT) {
        r[0] = {0, -p->z_s, 0, p->h - p->z_s, p->t_w};
        return 1;
    }
    return 0;
}

// The level of the elastic stress at the plastic neutral axis of the
// section under N (compression positive) and the moments of the plane (see
// NCHW_Plastic_Stress_Level), each plate in layers across its thickness so
// that the axis may cross a flange. false for a type without its plates.
static bool _Section_Plastic_Level(const Profile_Record* p, const Stress_Plane& s, double N,
                                   double* level)
{
    Plate_Rect rects[MAX_PLATE_RECTS];
    const int count = _Plate_Rects(p, rects);
    NCHW_Stress_Strip strips[MAX_PLATE_RECTS * RECT_LAYERS];
    int n = 0;
    for (int i = 0; i < count; i++) {
        const Plate_Rect& r = rects[i];
        const double L = hypot(r.y_b - r.y_a, r.z_b - r.z_a);
        if (!(L > 0) || !(r.t > 0)) continue;
        const double n_y = -(r.z_b - r.z_a) / L, n_z = (r.y_b - r.y_a) / L;
        for (int k = 0; k < RECT_LAYERS; k++) {
            const double d = r.t * ((k + 0.5) / RECT_LAYERS - 0.5);
            strips[n++] = {L * r.t / RECT_LAYERS, _Sigma(s, r.y_a + d * n_y, r.z_a + d * n_z),
                           _Sigma(s, r.y_b + d * n_y, r.z_b + d * n_z)};
        }
    }
    return NCHW_Plastic_Stress_Level(strips, n, -N, p->material.f_y, level) != 0;
}

// The part in the slot, as CT_Part_Stress_Coefficients places it.
static Part_Stress _Slot_Part(const Profile_Record* p, const Stress_Plane& s, int slot)
{
    double leg_o, leg_u, r2;
    Profile_Corner_Legs(p, &leg_o, &leg_u, &r2);
    return slot == 1 ? _Slot_1(p, s, leg_o, r2)
           : slot == 2 ? _Slot_2(p, s, leg_u, r2)
                       : _Slot_3(p, s, leg_o, leg_u, r2);
}

// 1 for the slots that hold an internal part of the type.
static bool _Internal_Slot(int type, int slot)
{
    if (_Hollow(type)) return true;
    return slot == 3 && (_I_Like(type) || _Channel(type) || type == PROFILE_FLAT);
}

// alpha of classes 1 and 2 of the part in the slot from the plastic stress
// block of the section: an internal part's compressed share of its width c
// (Table 5.2 sheet 1: for a doubly symmetric I under N and M_y the clause's
// (1 + N/(c t_w f_y))/2), an I flange's outstand the same with the sign of
// its elastic alpha (sheet 2); 0 where the elastic alpha serves.
static double _Block_Alpha(const Profile_Record* p, int slot, double N, double M_y, double M_z)
{
    const bool internal = _Internal_Slot(p->type, slot);
    const bool flange = _I_Like(p->type) && slot != 3;
    if (!internal && !flange) return 0;
    const Stress_Plane s = _Plane(p, N, M_y, M_z);
    double level;
    if (!_Section_Plastic_Level(p, s, N, &level)) return 0;
    const Part_Stress part = _Slot_Part(p, s, slot);
    const double alpha = NCHW_Plastic_Internal_Alpha(part.sigma_a, part.sigma_b, level);
    if (internal) return alpha;
    if (alpha <= MIN_OUTSTAND_ALPHA) return NCHW_PLASTIC_TENSION;
    return part.alpha < 0 ? -alpha : alpha;
}

// The plastic alpha of classes 1 and 2 of the part in the slot, 0 where the
// elastic one serves (no gradient, aluminium, a Z section's fixed parts).
static double _Plastic_Alpha(const Profile_Record* p, int slot, double elastic_alpha, double N,
                             double M_y, double M_z, double leg_o)
{
    const bool channel = _Channel(p->type) && slot == 1, tee = _Tee(p->type) && slot == 3;
    const double a = fabs(elastic_alpha);
    if (a < MIN_OUTSTAND_ALPHA || a >= 1) return 0;
    if (!channel && !tee) return _Block_Alpha(p, slot, N, M_y, M_z);
    const double f_y = p->material.f_y;
    const bool biaxial = fabs(M_y) > MIN_MOMENT && fabs(M_z) > MIN_MOMENT;
    if (biaxial || !(f_y > MIN_STRENGTH)) return 1;
    if (channel) {
        // Along y from the back of the web; M_z > 0 compresses the free edges
        // (they lie at y = -y_s - b_fo, the back at -y_s).
        const Strip_Model m = {p->b_fo, p->t_w, p->h, p->t_fo + p->t_fu};
        return _Plastic_Outstand_Alpha(m, p->t_w + leg_o, N, f_y, M_z > 0);
    }
    // Along z from the top of the flange; M_y > 0 compresses the stem's end
    // (z downwards).
    const Strip_Model m = {p->h, p->t_fo, p->b_fo, p->t_w};
    return _Plastic_Outstand_Alpha(m, p->t_fo + leg_o, N, f_y, M_y > 0);
}

// ---------------------------------------------------------------------------
// Classification
// ---------------------------------------------------------------------------

// One plate part of a profile type.
struct Plate_Part {
    const char* label;
    int    kind;
    double ratio;
    int    slot;
    double alpha, sigma;
    bool   overhang;   // classified only when its flange got a class
    double alpha_pl;   // of classes 1 and 2, 0: alpha
    double t;          // mm, the plate whose strength the part takes
};

struct Slots {
    double alpha[4], sigma[4], alpha_pl[4];
};

// The slots whose coefficients the type needs.
static void _Slots_Used(int type, bool used[4])
{
    used[1] = used[2] = used[3] = false;
    if (_I_Like(type) || _Hollow(type)) {
        used[1] = used[2] = used[3] = true;
    } else if (type == PROFILE_ANGLE || _Channel(type) || _Tee(type)) {
        used[1] = used[3] = true;
    } else if (type == PROFILE_FLAT || type == PROFILE_TUBE) {
        used[3] = true;
    }
}

// psi of a slot's coefficient, NCHW_PSI_NONE where the part is not compressed.
static double _Slot_Psi(double alpha)
{
    return alpha == 0 ? NCHW_PSI_NONE : CT_Psi_of_Coefficient(alpha);
}

// The plate of a slot: the top flange (or the angle's second leg), the
// bottom flange, the web (the first leg, the wall of a tube or flat).
static double _Slot_Thickness(const Profile_Record* p, int slot)
{
    return slot == 1 ? p->t_fo : slot == 2 ? p->t_fu : p->t_w;
}

// The parts of the type in the order of their protocol; returns their count.
// An angle in compression (both legs compressed over their length,
// NCHW_Angle_In_Compression, the one decision of every road) takes besides
// its legs as outstands (classes 1 to 3 of c/t, sheet 2) the class-3 rules of
// EN 1993-1-1 Table 5.2 sheet 3 on h/t and (b + h)/2t. Without the angle
// rules (aluminium) both legs of an angle are outstands; each leg's c is its
// whole length from the heel.
static int _Parts(const Profile_Record* p, const Slots& sl, bool angle_rules, Plate_Part parts[5])
{
    int n = 0;
    auto add = [&](const char* label, int kind, double ratio, int slot) {
        const double alpha_pl =
            kind == CT_OUTSTAND || kind == CT_INTERNAL ? sl.alpha_pl[slot] : 0;
        parts[n++] = Plate_Part{label, kind, ratio, slot, sl.alpha[slot], sl.sigma[slot], false,
                                alpha_pl, _Slot_Thickness(p, slot)};
    };
    // A box's flange overhang beyond its web, uniformly compressed by the
    // stress of its flange; classified only when that flange got a class.
    auto overhang = [&](const char* label, double b, double t, int slot) {
        if (p->type != PROFILE_BOX || !(b > MIN_OVERHANG)) return;
        parts[n++] = Plate_Part{label, CT_OUTSTAND, b / t, slot, UNIFORM, sl.sigma[slot], true, 0, t};
    };
    const double c_w = p->d_w;
    switch (p->type) {
    case PROFILE_FLAT: add("", CT_INTERNAL, p->h / p->t_w, 3); break;
    case PROFILE_TUBE: add("", CT_TUBE, p->h / p->t_w, 3); break;
    case PROFILE_ANGLE: {
        // The two rules of sheet 3 on the whole legs from the heel, in the
        // one reading of every road (NCHW_Angle_Rule_Ratios: where the legs
        // differ in thickness, the larger of the two readings of each rule).
        const NCHW_Angle_Ratios rules = NCHW_Angle_Rule_Ratios(p->h, p->t_w, p->b_fo, p->t_fo);
        // Each leg is an outstand (Table 5.2 sheet 2) of that same leg from
        // the heel, c = h (b) over its own plate, the safe one of the two
        // readings of an angle's c, as on every road.
        add("Schenkel 2", CT_OUTSTAND, rules.c_b, 1);
        add("Schenkel 1", CT_OUTSTAND, rules.c_h, 3);
        if (angle_rules && NCHW_Angle_In_Compression(_Slot_Psi(sl.alpha[3]), _Slot_Psi(sl.alpha[1]))) {
            add("Bedingung 1", CT_ANGLE_LEG, rules.leg, 1);
            add("Bedingung 2", CT_ANGLE_MEAN, rules.mean, 3);
            // The rules stand for the angle as a whole: the strength of its
            // thinner leg, the higher one, gives the lower limits.
            parts[n - 2].t = parts[n - 1].t = fmin(p->t_w, p->t_fo);
        }
        break;
    }
    case PROFILE_C:
    case PROFILE_U:
        add("Flansche", CT_OUTSTAND, p->c_fo / p->t_fo, 1);
        add("Steg", CT_INTERNAL, c_w / p->t_w, 3);
        break;
    case PROFILE_RECT_HOLLOW:
    case PROFILE_BOX:
        add("Flansch oben", CT_INTERNAL, p->c_fo / p->t_fo, 1);
        overhang("Überstand oben", p->b_uo, p->t_fo, 1);
        add("Flansch unten", CT_INTERNAL, p->c_fu / p->t_fu, 2);
        overhang("Überstand unten", p->b_uu, p->t_fu, 2);
        add("Stege", CT_INTERNAL, c_w / p->t_w, 3);
        break;
    case PROFILE_T:
    case PROFILE_HALF_I:
        add("Flansch", CT_OUTSTAND, p->c_fo / p->t_fo, 1);
        add("Steg", CT_OUTSTAND, c_w / p->t_w, 3);
        break;
    case PROFILE_Z:
        parts[n++] = Plate_Part{"Flansche", CT_OUTSTAND, p->c_fo / p->t_fo, 1, UNIFORM, 0, false, 0,
                                p->t_fo};
        parts[n++] = Plate_Part{"Steg", CT_INTERNAL, c_w / p->t_w, 3, UNIFORM, 0, false, 0, p->t_w};
        break;
    default:
        if (_I_Like(p->type)) {
            add("Flansch oben", CT_OUTSTAND, p->c_fo / p->t_fo, 1);
            add("Flansch unten", CT_OUTSTAND, p->c_fu / p->t_fu, 2);
            add("Steg", CT_INTERNAL, c_w / p->t_w, 3);
        }
        break;
    }
    return n;
}

static bool _Stainless(const Profile_Record* p)
{
    return Material_Is_Stainless(&p->material) != 0;
}

// The row of EN 1999-1-1 Table 6.2: the buckling class of the alloy (Table
// 3.2); user values name no alloy and take class B, whose class-3 limits are
// the lower ones. A parametric profile without root radii is built of welded
// plates (the box always), so each of its parts holds a weld (6.1.4.4(3));
// catalogue profiles and tubes are extruded.
static CT_Alu_Row _Alu_Row(const Profile_Record* p)
{
    CT_Alu_Row row;
    row.class_B = p->material.user_defined ? 1 : Alu_Grade_is_Class_B(p->material.grade);
    row.welded = Alu_Section_Welded(p);
    return row;
}

// The heading of the classification: epsilon of f_y where every plate has
// that strength, else (f_y 0) the note that each plate shows its own.
static void _Head(const Profile_Record* p, double E, double f_y, int k, FILE* file, int level,
                  const char* label)
{
    if (!file) return;
    if (level == 1 && k > 0) {
        Para_Printf(file, "%s╬Sc/t-Ausnutzung bzgl. Q-Klasse %d\n", Protocol_Line_Prefix, k);
    }
    if (level < 2) return;
    Para_Printf(file, "%sQuerschnittsklasse", Protocol_Line_Prefix);
    if (label) Para_Printf(file, "%s", label);
    const double eps = _Aluminium(p) ? Calc_Alu_Epsilon(f_y) : Calc_Epsilon(f_y, E, nullptr);
    Para_Printf(file, " (");
    if (_Stainless(p)) Para_Printf(file, "Edelstahl nach EN 1993-1-4, ");
    if (f_y > 0) Para_Printf(file, "¥ = %.2lf)", eps);
    else Para_Printf(file, "¥ je Blech nach seiner Dicke)");
    if (k > 0) Para_Printf(file, ",  c/t-Ausnutzung bzgl. Q-Klasse %d", k);
    Para_Printf(file, ": ");
    if (p->type != PROFILE_ROUND) Para_Printf(file, "\n");
}

// The strength that every plate classified shares, 0 where they differ (a
// difference below half a N/mm² counts as none); the section's strength
// where no plate is classified. The Z section's parts stand in the slots of
// its flanges and web.
static double _Common_Strength(const Profile_Record* p, const bool used[4])
{
    double common = 0;
    for (int slot = 1; slot <= 3; slot++) {
        const bool zed_part = p->type == PROFILE_Z && slot != 2;
        if (!used[slot] && !zed_part) continue;
        const double f_y = Plate_Yield_Strength(&p->material, _Slot_Thickness(p, slot));
        if (common == 0) common = f_y;
        else if (fabs(f_y - common) >= STRENGTH_TOLERANCE) return 0;
    }
    return common > 0 ? common : p->material.f_y;
}

// The part's label with its plate: thickness, strength and epsilon.
static void _Plate_Label(const Profile_Record* p, const Plate_Part& part, double f_y, double E,
                         char (&text)[PLATE_LABEL_SIZE])
{
    const bool aluminium = _Aluminium(p);
    const double eps = aluminium ? Calc_Alu_Epsilon(f_y) : Calc_Epsilon(f_y, E, nullptr);
    snprintf(text, sizeof text, "%s%st = %.1lf mm, f╬\\%s╬r = %.0lf N/mm², ¥ = %.2lf%s", part.label,
             part.label[0] ? " (" : "(", part.t, aluminium ? "o" : "y", f_y, eps, ")");
}

static void _Closing_Line(int cls, double U, FILE* file, int level)
{
    Para_Printf(file, "%s", Protocol_Line_Prefix);
    if (level >= 1) Para_Printf(file, "Gesamt: ");
    Para_Printf(file, "Q-Klasse %d", cls);
    if (Protocol_Exceeds(U, SHOWN_UTILISATION)) {
        Para_Printf(file, ",  ");
        if (level >= 1) Para_Printf(file, "c/t-Ausnutzung ");
        Para_Printf(file, "U╬\\c/t╬r = %.3lf", U);
        Para_Printf(file, "  %s  1  %s╬r", Compare_Sign((float)U, 1), Protocol_Verdict_Mark(U));
    }
    Para_Printf(file, "\n");
}

static void _Set_Class(int* out, int value)
{
    if (out) *out = value;
}

// Forces that compress no part: no compression beyond MIN_COMPRESSION and no
// moment beyond MIN_MOMENT.
static bool _Nothing_Compressed(double N, double M_y, double M_z)
{
    return N <= MIN_COMPRESSION && fabs(M_y) <= MIN_MOMENT && fabs(M_z) <= MIN_MOMENT;
}

int CT_Profile_Unclassifiable(const Profile_Record* p, double N, double M_y, double M_z)
{
    if (!CT_Profile_Compressed(p, N, M_y, M_z)) return 0;
    // A section in tension, or bent under a tension that keeps every part in
    // tension, rightly classifies nothing; only dimensions that are no numbers
    // leave a compressed section unclassified.
    const double dims[] = {p->h, p->t_w, p->b_fo, p->t_fo, p->b_fu, p->t_fu, p->b_uo, p->b_uu, p->r, p->r2};
    for (double d : dims)
        if (!std::isfinite(d)) return 1;
    return 0;
}

int CT_Profile_Compressed(const Profile_Record* p, double N, double M_y, double M_z)
{
    if (!p || p->kind == PROFILE_IMPORTED || p->type <= PROFILE_NONE ||
        p->type >= PROFILE_TRAPEZOID)
        return 0;
    // Forces that are no numbers are the checks' own concern: their results turn NaN.
    if (!std::isfinite(N) || !std::isfinite(M_y) || !std::isfinite(M_z)) return 0;
    return !_Nothing_Compressed(N, M_y, M_z);
}

int CT_Classify_Profile(const Profile_Record* p, double N, double M_y, double M_z,
                        double gamma_M0, int stability, int with_E, int* class_1, int* class_2,
                        int* class_3, int k, double* utilisation, FILE* file, int level,
                        const char* label)
{
    if (!p || p->type <= PROFILE_NONE || p->type >= PROFILE_TYPE_COUNT) return -1;
    int slot_class[4] = {0, 0, 0, 0};
    double U = 0;
    auto finish = [&](int cls) {
        _Set_Class(class_1, slot_class[1]);
        _Set_Class(class_2, slot_class[2]);
        _Set_Class(class_3, slot_class[3]);
        if (utilisation) *utilisation = U;
        return cls;
    };
    // Epsilon of EN 1993-1-4 holds the stainless grade's own E always.
    const double E = with_E || _Stainless(p) ? p->material.E : 0;
    if (_Nothing_Compressed(N, M_y, M_z) || p->kind == PROFILE_IMPORTED) return finish(0);
    bool used[4];
    _Slots_Used(p->type, used);
    const double shown_f_y = _Common_Strength(p, used);
    _Head(p, E, shown_f_y, k, file, level, label);
    const double gamma = stability ? 0 : gamma_M0;
    if (p->type == PROFILE_ROUND) {
        slot_class[3] = 1;
        return finish(1);
    }
    if (p->type == PROFILE_TRAPEZOID) return finish(0);

    Slots sl = {};
    CT_Part_Stress_Coefficients(p, used[1] ? &sl.alpha[1] : nullptr,
                                used[2] ? &sl.alpha[2] : nullptr, N, M_y, M_z,
                                used[3] ? &sl.alpha[3] : nullptr, used[1] ? &sl.sigma[1] : nullptr,
                                used[2] ? &sl.sigma[2] : nullptr, used[3] ? &sl.sigma[3] : nullptr,
                                level >= 2 ? file : nullptr);
    const bool aluminium = _Aluminium(p);
    const CT_Alu_Row alu_row = aluminium ? _Alu_Row(p) : CT_Alu_Row{0, 0};
    const int table = _Stainless(p) ? CT_STAINLESS_STEEL : CT_CARBON_STEEL;
    if (!aluminium) {
        double leg_o;
        Profile_Corner_Legs(p, &leg_o, nullptr, nullptr);
        for (int slot = 1; slot <= 3; slot++)
            if (used[slot])
                sl.alpha_pl[slot] = _Plastic_Alpha(p, slot, sl.alpha[slot], N, M_y, M_z, leg_o);
    }
    Plate_Part parts[5];
    const int count = _Parts(p, sl, !aluminium, parts);
    const double part_gamma = p->type == PROFILE_Z ? 0 : gamma;
    for (int i = 0; i < count; i++) {
        const Plate_Part& part = parts[i];
        if (part.overhang && slot_class[part.slot] <= 0) continue;
        double u = 0;
        const double f_y = Plate_Yield_Strength(&p->material, part.t);
        char shown[PLATE_LABEL_SIZE];
        const char* part_label = part.label;
        if (file && !(shown_f_y > 0)) {
            _Plate_Label(p, part, f_y, E, shown);
            part_label = shown;
        }
        const int cls =
            aluminium ? CT_Classify_Alu_Plate(part.kind, k, &u, part.ratio, f_y, alu_row,
                                              part.alpha, file, level, part_label)
                      : CT_Classify_Steel_Plate(CT_Steel_Part{table, part.alpha_pl}, part.kind,
                                                k, &u, part.ratio, f_y, E, part.alpha,
                                                part.sigma, part_gamma, file, level,
                                                part_label);
        if (cls > 0 && file && level >= 1) Para_Printf(file, "\n");
        if (cls > slot_class[part.slot]) slot_class[part.slot] = cls;
        if (!(u <= U)) U = u;
    }
    U = Judged_Utilisation(U);
    const int cls = std::max(slot_class[1], std::max(slot_class[2], slot_class[3]));
    if (cls > 0 && (slot_class[1] > 0 || slot_class[2] > 0) && file) _Closing_Line(cls, U, file, level);
    return finish(cls);
}
