// verientry.cpp - verification entry and the elastic check of flat and round
// bars. A compact flat bar (longer side below 5.001 times the shorter) and a
// round bar are checked by closed formulas:
//   sigma = 1000 N/A +- 10^6 (|M_y| h/(2 I_y) + |M_z| t/(2 I_z))   (round: M = |(M_y, M_z)|),
//   tau   = 1.5 V/A (round 4/3 V/A) + 10^6 |T_t|/W_T,
//   sigma_v = (sigma² + 3 tau²)^½ <= f_y/gamma_M0    (EN 1993-1-1 6.2.1(5)),
// taking the largest normal stress and the largest shear stress together,
// which is on the safe side. A profile whose web needs a shear buckling
// check is refused. Every other section, and every plastic method,
// goes to the line-model check (Verify_Line_Model_Section unless another one
// is installed); without one those sections are not verified. On the
// plastic roads a catalogue profile's check, and a rolled parametric one's,
// is never below the rigid-plastic load factor of its real outline under the
// normal forces.
#include "verify/verientry.h"
#include "lib/ctools_num.h"
#include "lib/textfile.h"

#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "ktools/koliwrt_verdict.h"
#include "dwqb/dwqb_model.h"
#include "platform/qeltwin.h"
#include "profile/linestress.h"
#include "profile/profgeom.h"
#include "profile/profsection.h"
#include "profile/shapevalues.h"
#include "profile/stguete.h"
#include "verify/buckling.h"
#include "verify/ctprofile.h"
#include "verify/linever.h"
#include "verify/outlineplastic.h"
#include "verify/plasticword.h"
#include "verify/plo.h"
#include "verify/sectiondata.h"
#include "verify/tsv.h"
#include "verify/tsvplate.h"
#include "verify/verifyprot.h"
#include "verify/veriopts.h"

#include <algorithm>
#include <cmath>

static const double SQRT_3 = 1.7320508075688772;
static const double ZERO_FORCE = 0.001;       // a force printed (kN, kNm)
static const double MIN_MODULUS = 0.001;      // mm³
static const double FLAT_ASPECT_LIMIT = 5.001;
static const double GRADE_TOLERANCE = 1.0;    // N/mm²
static const double SHOWN_UTILISATION = 0.001;
static const double TAB_POSITION = 6.0;       // cm: a failed check line fits from here (linever.cpp)
static const unsigned TAB_UNIT_CM = 2;

static Line_Model_Verifier s_line_model_verifier = Verify_Line_Model_Section;

void Set_Line_Model_Verifier(Line_Model_Verifier verifier)
{
    s_line_model_verifier = verifier;
}

// ---------------------------------------------------------------------------
// Forces
// ---------------------------------------------------------------------------

struct Entry_Outputs {
    double *U, *U_sigma, *U_ct, *sigma_max, *sigma_min, *tau, *sigma_v, *out_8;
    Road_Result* result;   // never null
};

// After Zero_Negligible_Forces: the one rule of negligible forces, which the
// position's decision "loaded" takes as well (a moment of 0.5 N·m counts).
static bool _Nothing_to_Verify(const Verify_Forces& f)
{
    return Forces_All_Zero(&f) != 0;
}

static void _Set_All(const Entry_Outputs& o, double value)
{
    for (double* out : {o.U, o.U_sigma, o.U_ct, o.sigma_max, o.sigma_min, o.tau, o.sigma_v, o.out_8}) {
        if (out) *out = value;
    }
}

static double _Rounded(double u)
{
    return Judged_Utilisation(u);
}

// U_sigma as the road put it out, and the value before the rule that gave it,
// into the road's record.
static void _Note_Unrounded(const Entry_Outputs& o, double unrounded)
{
    o.result->U = o.U_sigma ? *o.U_sigma : 0;
    o.result->U_unrounded = o.U_sigma ? Unrounded_Utilisation(*o.U_sigma, unrounded) : 0;
}

static bool _Protocol(FILE* file, int level)
{
    return file && level > 0;
}

// The refusal's line in the list and its reason in the road's record.
static void _Refusal(const Entry_Outputs& o, FILE* file, int level, const char* format, const char* reason)
{
    if (_Protocol(file, level)) Para_Printf(file, format, Protocol_Line_Prefix, Oli_Mark_Error());
    Road_Result_Refuse(o.result, "%s", reason);
}

// ---------------------------------------------------------------------------
// Line-model road
// ---------------------------------------------------------------------------

// The plastic line-model methods carry a catalogue or a rolled parametric
// profile on its plate model. Where the plates are stronger than the
// profile's real outline (flanges sloped 8 % on UPN: under N + M_z its plates
// carry up to 10 % more than the outline; toe radii that the plates leave
// out), their check is not the section's. Both methods give a
// load-factor utilisation, U = 1/lambda of all forces scaled together (the
// load-increase search of the partial internal forces, the limit load of the
// strain iteration). The outline's own, U_outline = 1/lambda of the gross
// outline yielding at f_y/gamma_M0 under N, M_y, M_z (outlineplastic.h), is
// the plastic resistance of EN 1993-1-1 6.2.1(6) and 6.2.9 to the normal
// forces. The check is raised by the outline's surplus over the model under
// the same normal forces, its share of shear and torsion kept:
//   U = max(U_model, U_outline + max(0, U_model - U_model(N, M_y, M_z))),
// under normal forces alone the larger of the model's and the outline's.
// A model that is not stronger (parallel flanges, whose fillets the outline
// adds) leaves the check as it is.
// What it costs: the outline is formed once per profile (outlineplastic.h),
// and a combination first takes bounds of U_outline from the start grid's
// stress fields, then, where those do not decide, from Newton's method on the
// load factor (a few stress fields and neutral axes; the short search where
// it does not settle), U_outline <= U_upper certified by the outline's
// plastic stress fields; any such bound decides as the load factor itself
// would. Where U_upper shows that the check cannot be raised, the load factor
// (and, where the plates show it before the check, the model's check under
// the normal forces alone) is not formed; where it may be, both are, as the
// rule above asks: the load factor Newton's method settled on where its
// figures are the full search's (_Figures_Settled), else the full search's.
struct Outline_Probe {
    bool formed;
    Outline_Section* outline;          // kept for the whole road
    double plane[3];                   // the outline's best strain plane
    double U_upper;                    // U_outline <= U_upper (HUGE_VAL: no bound)
    bool searched;                     // U_upper and plane from the short search, not the grid
    bool ruled_out;                    // the plates showed before the check that it is not raised
    double U_model_normal;             // the model under N, M_y, M_z alone; -1: the check itself
};

static const double OUTLINE_SURPLUS = 0.001;
static const double BOUND_MARGIN = 1e-9;   // rounding between a bound and the raise's own sums

static bool _Shear_or_Torsion(const Verify_Forces& f)
{
    for (double v : {f.V_y, f.V_z, f.T_t, f.T_w, f.B})
        if (fabs(v) > 0) return true;
    return false;
}

// The model's utilisation under the normal forces alone, quietly; -1 when
// its plastic check gives none.
static double _Model_Under_Normal_Forces(Profile_Description* section,
                                         const Line_Model_Options* options, double gamma_M0,
                                         const Verify_Forces& f)
{
    double U_max = 0, U = 0;
    // A quiet run for one number: the node stress files of the combination
    // are the check's own, under all its forces, and this run writes none
    // (its file of the normal forces alone would stand for the combination
    // where the check itself writes no such file).
    const int files = Get_Res_File_Output();
    Set_Res_File_Output(0);
    const int word = s_line_model_verifier(section, options, 1, gamma_M0, 0, f.N, f.M_y, f.M_z, 0, 0,
                                           0, 0, 0, &U_max, &U, nullptr, nullptr, nullptr,
                                           nullptr, nullptr, nullptr, nullptr, 0, nullptr);
    Set_Res_File_Output(files);
    if (!(word & VERIFY_PLASTIC_PRESENT) || (word & VERIFY_PLASTIC_FAILED) || !(U > 0)) return -1;
    return U;
}

// A parametric profile whose plastic plates can be stronger than its real
// outline: a rolled channel, tee, angle or Z with root or toe radii, whose
// plates the plastic roads take without them. The toe radii take from the
// outline where the plates reach furthest from the axes: an angle L 200 x
// 100 x 10 with r 15, r2 7.5 carries 2 % less M_z than its plates. A rolled
// I has no toe radii: its outline holds its plates and the root fillets
// besides, so the plates are never the stronger. The other types' plastic
// plates are their line model with the radii, the outline itself.
static bool _Rolled_Parametric(const Profile_Record* p)
{
    if (p->kind != PROFILE_PARAMETRIC || !p->rolled || !(p->r > 0 || p->r2 > 0)) return false;
    return Profile_Is_Channel(p->type) || Profile_Is_Tee(p->type) || p->type == PROFILE_ANGLE ||
           p->type == PROFILE_Z;
}

// The real outline of a catalogue profile, or of a rolled parametric one, on
// a plastic road with normal forces; it is formed (once for the profile)
// before the section is built, for forming it passes through the thin-walled
// engine.
static Outline_Section* _Outline_Section(const Profile_Record* p, double gamma_M0, int verification,
                                         int mode, const Verify_Forces& f)
{
    if (!verification || mode < VERIFY_PARTIAL_FORCES) return nullptr;
    if (p->kind != PROFILE_ROLLED && !_Rolled_Parametric(p)) return nullptr;
    if (!(fabs(f.N) > 0 || fabs(f.M_y) > 0 || fabs(f.M_z) > 0)) return nullptr;
    // The forces in the axes the line model takes them in: the section's,
    // which it turns into the principal axes itself, or the principal axes.
    const int principal = Line_Model_Type_For(SECTION_CATALOGUE, 1) != FORCES_PRINCIPAL;
    const double f_d = p->material.f_y / gamma_M0;
    Outline_Section* outline = nullptr;
    if (p->kind == PROFILE_ROLLED) {
        char name[PROFILE_NAME_SIZE];
        snprintf(name, sizeof name, "%s", p->name);
        Trim_String(name, 1 | 2);
        outline = Outline_Section_of_Catalogue(name, principal, f_d);
    } else {
        outline = Outline_Section_of_Profile(p, principal, f_d);
    }
    return outline && outline->formed ? outline : nullptr;
}

// ---------------------------------------------------------------------------
// The model's plates
// ---------------------------------------------------------------------------

// Both plastic methods carry the forces by stresses of at most the design
// strength on plates of the line model: the partial internal forces by the
// rectangles of its plate model (flanges with their own N and M_z by n² + m
// = 1, a web with its neutral axis anywhere), the strain iteration by the
// outlines of the engine's plates (its stress-strain law reaches f_d at the
// limit strain and never passes it). Shear and torsion only lower those
// stresses, and the bimoment the strain iteration holds is a condition more.
// By the lower-bound theorem the rigid-plastic load factor of the plates
// under N, M_y, M_z is therefore at least the method's, under the normal
// forces alone and under all forces: U_model >= U_plates and U_model(N,
// M_y, M_z) >= U_plates, within the precision of the method: the partial
// internal forces accept a factor from below in their load-increase search
// (U_model/U_plates >= 1 on IPE, HE in 1,200 force sets), except where they
// take the forces as given (U between 0.995 and 1, or below 0.005); the
// strain iteration's limit-load iteration stops up to 0.35 % beyond the
// plates' factor (IPE 80, UPN 100 under N + M_z, in 800 force sets on IPE,
// HE and UPN). The partial internal forces' plate model is taken where it
// lies symmetric about the centroid (rolled I and H), the engine's plates
// where the principal axes are the section's; elsewhere there is no bound.
// So where U_upper <= U_plates less that precision, the check cannot be
// raised, and the model's check under the normal forces alone is not needed.
static const double PLATES_PRECISION_PARTIAL = 0.002;   // relative
static const double PLATES_PRECISION_STRAIN = 0.01;
static const double PLATES_SMALLEST = 0.05;     // below: no bound (the search may not run)
static const double PLATES_DIRECT_U = 0.995;    // the forces taken as given up to 1
static const double SAME_POINT = 1e-6;          // cm

// The plates of the road, kept with the outline section they belong to.
static struct {
    unsigned generation;
    int mode;
    bool formed;
    Outline_Form form;
    double f_d;   // N/mm²: the largest design strength the model may take
} s_plates;

static void _Add_Rectangle(Outline_Region* region, double y, double z, double b, double h)
{
    const double ys[4] = {y - b / 2, y + b / 2, y + b / 2, y - b / 2};
    const double zs[4] = {z - h / 2, z - h / 2, z + h / 2, z + h / 2};
    Outline_Region_Add_Loop(region, ys, zs, 4);
}

static bool _Same(double a, double b)
{
    return fabs(a - b) <= SAME_POINT;
}

// The plate model of the partial internal forces (two flanges and a web)
// about the centroid, where it lies symmetric about it: the forces then act
// at its reference point unmoved and unturned.
static bool _Partial_Forces_Plates(const Profile_Description* section, Outline_Region* region)
{
    Section_Request request = {};
    Section_Check_Data data = {};
    char name[SECTION_NAME_TEXT_SIZE] = {};
    if (!ProfDesc_Section_Request(section, 0.5, &request, &data, name) || name[0] == '-' ||
        TSV_Verify_Line_Model(1, &request, &data, name, 0) != TSV_PREPARED ||
        (Get_TSV_Method_Word(&request, &data) & 0xF) != TSV_TWO_FLANGES)
        return false;
    const TSV_Plate_Geometry g = TSV_Plate_Geometry_Of(Get_TSV_Method_Block(&request, &data));
    const DWQB_Section_Values_Record& v = DWQB_Section_Values;
    const bool symmetric = fabs(v.alpha) < 1e-12 && _Same(g.y0, v.y_s) && _Same(g.z0, v.z_s) &&
                           _Same(g.y_o, g.y0) && _Same(g.y_u, g.y0) && _Same(g.y_w, g.y0) &&
                           _Same(g.z_w, g.z0) && _Same(g.z_o - g.z0, g.z0 - g.z_u) &&
                           _Same(g.b_o, g.b_u) && _Same(g.t_o, g.t_u);
    if (!symmetric || !(g.b_o > 0 && g.t_o > 0 && g.h_w > 0 && g.t_w > 0)) return false;
    _Add_Rectangle(region, 0, g.z_o - g.z0, g.b_o, g.t_o);
    _Add_Rectangle(region, 0, g.z_u - g.z0, g.b_u, g.t_u);
    _Add_Rectangle(region, 0, 0, g.t_w, g.h_w);
    return true;
}

// The engine's plates about the centroid the strain iteration takes the
// forces at, where the principal axes are the section's.
static bool _Strain_Iteration_Plates(const Profile_Description* section, Outline_Region* region)
{
    const DWQB_Section_Values_Record& v = DWQB_Section_Values;
    if (section->turned || !(fabs(v.alpha) < 1e-12)) return false;
    return Outline_Region_of_Line_Model(v.y_s, v.z_s, region) != 0;
}

// Forms the plates of the road once for the outline section: the partial
// internal forces' before the check, the engine's after it (when the engine
// holds the line model the check took). Only the program's own check is
// known to stay within its plates.
static void _Form_Plates(const Profile_Record* p, const Profile_Description* section,
                         const Outline_Section* outline, double gamma_M0, int mode, bool checked)
{
    if (!outline || s_line_model_verifier != Verify_Line_Model_Section ||
        p->material.family == MATERIAL_ALUMINIUM)
        return;
    if (s_plates.generation == outline->generation && s_plates.mode == mode) return;
    if ((mode == VERIFY_STRAIN_ITERATION) != checked) return;
    s_plates.generation = outline->generation;
    s_plates.mode = mode;
    s_plates.formed = false;
    Outline_Region region;
    const bool plates = mode == VERIFY_PARTIAL_FORCES ? _Partial_Forces_Plates(section, &region)
                                                      : _Strain_Iteration_Plates(section, &region);
    const double f_y_thin = Steel_Grade_fy(Material_Grade_Code(&p->material), 0);
    s_plates.f_d = std::max(p->material.f_y, f_y_thin) / gamma_M0;
    s_plates.formed = plates && Outline_Form_Region(&region, 0, &s_plates.form) && s_plates.f_d > 0;
}

// The plates of the road are formed for the outline section.
static bool _Plates_Formed(const Outline_Section* outline, int mode)
{
    return outline && s_plates.formed && s_plates.generation == outline->generation &&
           s_plates.mode == mode;
}

// A lower bound of the model's check under all forces and under the normal
// forces alone, from the plates' strain planes near the outline's best one;
// -1 without one.
static double _Plates_Bound(const Outline_Probe& b, int mode, const Verify_Forces& f)
{
    if (!_Plates_Formed(b.outline, mode)) return -1;
    Outline_Bounds plates;
    if (!Outline_Form_Bounds(&s_plates.form, s_plates.f_d, f.N, f.M_y, f.M_z, 0, b.plane,
                             &plates) ||
        !(plates.upper > 0))
        return -1;
    const double U_plates = 1 / plates.upper;
    if (U_plates < PLATES_SMALLEST) return -1;
    const double precision =
        mode == VERIFY_PARTIAL_FORCES ? PLATES_PRECISION_PARTIAL : PLATES_PRECISION_STRAIN;
    const double bound = U_plates * (1 - precision);
    return U_plates > 1 ? bound : std::min(bound, PLATES_DIRECT_U);
}

// ---------------------------------------------------------------------------
// The outline's check
// ---------------------------------------------------------------------------

// The bounds of the outline's load factor from the short search: U_upper
// and the plane its best; false without them.
static bool _Searched_Bounds(Outline_Probe& probe, const Verify_Forces& f)
{
    const Outline_Section* outline = probe.outline;
    Outline_Bounds bounds;
    probe.searched = true;
    probe.U_upper = HUGE_VAL;
    if (!Outline_Form_Bounds(&outline->form, outline->f_d, f.N, f.M_y, f.M_z, 1, nullptr,
                             &bounds) ||
        !(bounds.upper > 0))
        return false;
    for (int i = 0; i < 3; ++i) probe.plane[i] = bounds.plane[i];
    if (bounds.lower > 0) probe.U_upper = 1 / bounds.lower;
    return true;
}

// The bounds of the outline before the check, from the start grid (the
// short search follows where the grid's do not show that the check stays,
// or where the plates take the plane), and, with shear or torsion, the
// model under the normal forces alone where the plates do not rule the
// raise out.
static Outline_Probe _Outline_Probe(const Profile_Record* p, Outline_Section* outline,
                                    Profile_Description* section,
                                    const Line_Model_Options* options, double gamma_M0, int mode,
                                    const Verify_Forces& f)
{
    Outline_Probe probe = {false, outline, {0, 0, 0}, HUGE_VAL, false, false, -1};
    Outline_Bounds bounds;
    if (!outline ||
        !Outline_Form_Grid_Bounds(&outline->form, outline->f_d, f.N, f.M_y, f.M_z, &bounds) ||
        !(bounds.upper > 0))
        return probe;
    probe.formed = true;
    for (int i = 0; i < 3; ++i) probe.plane[i] = bounds.plane[i];
    if (bounds.lower > 0) probe.U_upper = 1 / bounds.lower;
    if (!_Shear_or_Torsion(f)) return probe;
    _Form_Plates(p, section, outline, gamma_M0, mode, false);
    if (_Plates_Formed(outline, mode) && !_Searched_Bounds(probe, f)) {
        probe.formed = false;
        return probe;
    }
    const double U_plates = _Plates_Bound(probe, mode, f);
    if (U_plates >= 0 && probe.U_upper <= U_plates + OUTLINE_SURPLUS - BOUND_MARGIN) {
        probe.ruled_out = true;
        return probe;
    }
    probe.U_model_normal = _Model_Under_Normal_Forces(section, options, gamma_M0, f);
    return probe;
}

// The outline's resistances and load factor, then the check: the outline's
// alone (normal forces alone, or no share of shear and torsion known), or
// the outline's with the model's share of shear and torsion.
static void _Print_Outline_Check(const Outline_Plastic& o, double U_outline,
                                 double U_model_normal, double U_model, double U, bool share,
                                 FILE* file)
{
    Para_Printf(file,
                "%sProfilumriss vollplastisch mit f╬\\y╬r/└╬\\M0╬r:  N╬\\pl,Rd╬r = %.2lf kN,  "
                "M╬\\pl,y,Rd╬r = %.2lf kNm,  M╬\\pl,z,Rd╬r = %.2lf kNm\n",
                Protocol_Line_Prefix, o.N_pl, o.M_pl_y, o.M_pl_z);
    Para_Printf(file,
                "%sLastfaktor des Profilumrisses unter N, M╬\\y╬r, M╬\\z╬r:  f╬\\pl╬r = %.3lf  ê  "
                "U╬\\Umriss╬r = %.3lf\n",
                Protocol_Line_Prefix, o.load_factor, U_outline);
    if (!share) {
        Para_Printf(file,
                    "%sNachweis mit dem Profilumriss (U╬\\Modell╬r = %.3lf):  U╬\\pl╬r = "
                    "U╬\\Umriss╬r = %.3lf  %s  1  %s╬r\n",
                    Protocol_Line_Prefix, U_model, U, Compare_Sign((float)U, 1),
                    Protocol_Verdict_Mark(U));
        return;
    }
    Para_Printf(file,
                "%sNachweis: U╬\\pl╬r = U╬\\Modell╬r + U╬\\Umriss╬r - U╬\\Modell╬r(N, M╬\\y╬r, "
                "M╬\\z╬r) = %.3lf + %.3lf - %.3lf = %.3lf  %s  1  %s╬r\n",
                Protocol_Line_Prefix, U_model, U_outline, U_model_normal, U,
                Compare_Sign((float)U, 1), Protocol_Verdict_Mark(U));
}

// The load factor Newton's method settles on is the full search's to
// rounding: both end on the minimum of the same ratio, Newton's where the
// stress field's forces are parallel to the forces (to 1e-11), the search
// after its last step of 1e-9 radians; in 3,000 force sets each on the
// outlines of a rolled T 100, U 200, L 100 x 10 (both axis systems),
// L 200 x 100 x 10, IPE 300 and Z 160 they differ by at most 4e-14 of the
// factor. Its figures are taken where every figure the raise prints or
// stores from it, to six decimals, and its decision to raise stay the same
// across FIGURES_BAND of the factor on either side, three orders beyond
// that difference: the search's factor gives the same figures then.
// Elsewhere (near a rounding boundary: 2 of the tee's 1,000 benchmark
// combinations) the search runs.
static const double FIGURES_BAND = 1e-10;   // relative
static const int FIGURES_DECIMALS = 6;
static const double FIGURES_DIGITS = 1e15;  // a double's digits end about here

// a and b round alike to 0 .. FIGURES_DECIMALS decimals; false where those
// decimals lie beyond a double's digits (a factor above 1e9: the search's
// own digits there).
static bool _Same_Digits(double a, double b)
{
    double scale = 1;
    for (int k = 0; k <= FIGURES_DECIMALS; ++k, scale *= 10) {
        if (!(std::fabs(a * scale) < FIGURES_DIGITS && std::fabs(b * scale) < FIGURES_DIGITS))
            return false;
        if (std::llround(a * scale) != std::llround(b * scale)) return false;
    }
    return true;
}

static bool _Figures_Settled(double load_factor, double share, double U_model)
{
    double f_pl[2], U_outline[2], U[2];
    bool raised[2];
    for (int k = 0; k < 2; ++k) {
        f_pl[k] = load_factor * (k ? 1 + FIGURES_BAND : 1 - FIGURES_BAND);
        U_outline[k] = 1 / f_pl[k];
        const double u = U_outline[k] + std::max(share, 0.0);
        raised[k] = u - U_model > OUTLINE_SURPLUS;
        U[k] = _Rounded(u);
    }
    return raised[0] == raised[1] && _Same_Digits(f_pl[0], f_pl[1]) &&
           _Same_Digits(U_outline[0], U_outline[1]) && _Same_Digits(U[0], U[1]);
}

static void _Raise_to_Outline(Outline_Probe b, int result, const Verify_Forces& f,
                              const Entry_Outputs& o, FILE* file, int level)
{
    if (!b.formed || b.ruled_out || !o.U_sigma) return;
    if (!(result & VERIFY_PLASTIC_PRESENT) || (result & VERIFY_PLASTIC_FAILED)) return;
    const double U_model = *o.U_sigma;   // the model's check under all forces
    // U_model - U_model(N, M_y, M_z) is the model's share of shear and
    // torsion, added to the outline's check; as shear and torsion only take
    // from the resistance, a share below 0 counts as none.
    const double share = b.U_model_normal >= 0 ? U_model - b.U_model_normal : 0;
    // Any bound U_upper >= U_outline that keeps the check shows it: the
    // grid's first, then the closer one of Newton's method from the best
    // plane so far, or of the short search where Newton's does not settle.
    if (b.U_upper + std::max(share, 0.0) - U_model <= OUTLINE_SURPLUS - BOUND_MARGIN) return;
    Outline_Bounds newton;
    const bool settled = Outline_Form_Newton_Bounds(&b.outline->form, b.outline->f_d, f.N, f.M_y,
                                                    f.M_z, b.plane, &newton) != 0;
    if (settled) b.U_upper = std::min(b.U_upper, 1 / newton.lower);
    else if (!b.searched && !_Searched_Bounds(b, f)) return;
    if (b.U_upper + std::max(share, 0.0) - U_model <= OUTLINE_SURPLUS - BOUND_MARGIN) return;
    const Outline_Plastic* resistances = Outline_Section_Resistances(b.outline);
    if (!resistances) return;
    Outline_Plastic outline = *resistances;
    const bool figures = settled && _Figures_Settled(newton.upper, share, U_model);
    outline.load_factor = figures ? newton.upper
                                  : Outline_Section_Load_Factor(b.outline, f.N, f.M_y, f.M_z);
    if (!(outline.load_factor > 0)) return;
    const double U_outline = 1 / outline.load_factor;
    const double raised = U_outline + std::max(share, 0.0);
    if (!(raised - U_model > OUTLINE_SURPLUS)) return;
    const double U = _Rounded(raised);
    *o.U_sigma = U;
    _Note_Unrounded(o, raised);
    if (o.U && !(*o.U >= U)) *o.U = U;
    if (_Protocol(file, level))
        _Print_Outline_Check(outline, U_outline, b.U_model_normal, U_model, U, share > 0, file);
}

static int _Line_Model_Road(Profile_Record* p, double gamma_M0, int verification, int mode,
                            int build_flag, const Verify_Forces& f, const Entry_Outputs& o,
                            FILE* file, int level)
{
    // The line-model methods verify stresses only, never the shear buckling
    // resistance (EN 1993-1-5 5.2, 5.3): a web beyond its limit under shear
    // is not verified on this road.
    if (verification && Refuse_Shear_Buckling(p, f.V_y, f.V_z, file, level)) return 0;
    if (!s_line_model_verifier) {
        Road_Result_Refuse(o.result, "Linienmodell-Nachweis nicht verfügbar, Querschnitt nicht nachgewiesen");
        QUBReport("Nachweis: %s", o.result->refusal);
        return 0;
    }
    Outline_Section* outline = _Outline_Section(p, gamma_M0, verification, mode, f);
    Profile_Description* section = Profile_Build_Section(p, build_flag, 0);
    if (!section) return 0;
    const double f_y_grade =
        Steel_Grade_fy(Material_Grade_Code(&p->material), Profile_Max_Thickness(p));
    if (fabs(f_y_grade - p->material.f_y) > GRADE_TOLERANCE) return VERIFY_GRADE_MISMATCH;
    const Line_Model_Options options = {{mode, 0, 0, 1, 0, 0, 0, 0, 1, 1}};
    // The probe's quiet check under the normal forces alone and the check
    // itself begin with the same limit state without shear: computed once.
    // The engine's roads take the section's own warping rule (a welded box is
    // closed on every road), not only the warping test of its model.
    int kind = -1, type = 0;
    Set_Model_Section_Type(p->kind, p->type, &kind, &type);
    PLO_Keep_Zero_Trials(1);
    const Outline_Probe probe = _Outline_Probe(p, outline, section, &options, gamma_M0, mode, f);
    // The line-model check hands back its U before the rule in its record
    // (one that leaves it 0 has handed on its judged U alone), and its reason
    // where it refused.
    Road_Result line{};
    int result = s_line_model_verifier(section, &options, verification, gamma_M0,
                                       p->type == PROFILE_TUBE, f.N, f.M_y, f.M_z, f.V_y, f.V_z,
                                       f.T_t, f.T_w, f.B, o.U, o.U_sigma, o.U_ct, o.sigma_max,
                                       o.sigma_min, o.tau, o.sigma_v, o.out_8, file, level, &line);
    PLO_Keep_Zero_Trials(0);
    _Note_Unrounded(o, line.U_unrounded);
    if (line.refusal[0]) Road_Result_Refuse(o.result, "%s", line.refusal);
    if (probe.formed && _Shear_or_Torsion(f)) _Form_Plates(p, section, outline, gamma_M0, mode, true);
    _Raise_to_Outline(probe, result, f, o, file, level);
    Set_Model_Section_Type(kind, type, nullptr, nullptr);
    if (mode >= VERIFY_PARTIAL_FORCES && p->kind == PROFILE_IMPORTED) result |= VERIFY_PLASTIC_PRESENT;
    return result;
}

// ---------------------------------------------------------------------------
// Closed-form road
// ---------------------------------------------------------------------------

struct Bar_Stresses {
    double f_d, sigma_max, sigma_min, tau, sigma_v, U_sigma, U_ct;
};

// The force line "elastischer Spannungsnachweis für  N = ..., M_y = ...";
// a fifth force starts a second line.
static void _Print_Forces(FILE* file, const Verify_Forces& f, bool round)
{
    const char* y = round ? "" : "y";
    const char* z = round ? "" : "z";
    struct Item {
        const char* format;   // separator, [index,] value
        const char* index;
        double value;
    };
    const Item items[6] = {{"%sN╬\\Ed╬r = %s kN", nullptr, f.N},
                           {"%sM╬\\%s,Ed╬r = %s kNm", y, f.M_y},
                           {"%sV╬\\%s,Ed╬r = %s kN", z, f.V_z},
                           {"%sM╬\\%s,Ed╬r = %s kNm", z, f.M_z},
                           {"%sV╬\\%s,Ed╬r = %s kN", y, f.V_y},
                           {"%sT╬\\t,Ed╬r = %s kNm", nullptr, f.T_t}};
    Para_Printf(file, "%s", Protocol_Line_Prefix);
    Para_Printf(file, "elastischer Spannungsnachweis");
    Para_Printf(file, " für  ");
    const char* separator = "";
    int printed = 0;
    for (const Item& item : items) {
        if (!(fabs(item.value) > ZERO_FORCE)) continue;
        if (printed++ == 4) {
            Para_Printf(file, "\n%s  ", Protocol_Line_Prefix);
            separator = "";
        }
        const char* value = Oli_Force_Text(item.value);
        if (item.index) Para_Printf(file, item.format, separator, item.index, value);
        else Para_Printf(file, item.format, separator, value);
        separator = ", ";
    }
    Para_Printf(file, "\n");
}

static void _Print_Bar_Check(FILE* file, int level, int verification, const Verify_Forces& f,
                             bool round, const Bar_Stresses& s)
{
    if (level > 0) _Print_Forces(file, f, round);
    if (level > 1) {
        Para_Printf(file, "%selastische Spannungen: ", Protocol_Line_Prefix);
        Para_Printf(file,
                    "min / max ╠╬\\x╬r = %.2lf / %.2lf N/mm², max Í = %.2lf N/mm²,  max ╠╬\\v╬r = "
                    "%.2lf N/mm²\n",
                    s.sigma_min, s.sigma_max, s.tau, s.sigma_v);
        if (verification) {
            Para_Printf(file, "%szul. ", Protocol_Line_Prefix);
            Para_Printf(file, "Vergleichsspannung: ");
            Para_Printf(file, "╠╬\\v,Rd╬r = %.1lf N/mm²\n", s.f_d);
        }
    }
    const double tab = TAB_POSITION;
    Para_SetTabs(TAB_UNIT_CM, nullptr, &tab, 1);
    Para_Printf(file, "%s", Protocol_Line_Prefix);
    if (level > 0) Para_Printf(file, "Nachweis: ╬t");
    Para_Printf(file,
                "╠╬\\v╬r = %.2lf N/mm²  %s  ╠╬\\v,Rd╬r = %.2lf N/mm²  ê  U%s = %.3lf  %s  1  %s\n",
                s.sigma_v, Judged_Compare_Sign(s.sigma_v, s.f_d), s.f_d,
                level > 1 ? "╬\\╠v╬r" : "", s.U_sigma, Compare_Sign((float)s.U_sigma, 1),
                Protocol_Verdict_Mark(s.U_sigma));
    if (s.U_sigma > SHOWN_UTILISATION && s.U_ct > SHOWN_UTILISATION) {
        Para_Printf(file, "%s", Protocol_Line_Prefix);
        if (level > 0) Para_Printf(file, "Ausnutzungen: Tragfähigkeit ");
        Para_Printf(file, "U╬\\╠╬r = %.3lf", s.U_sigma);
        Para_Printf(file, "  %s  1  %s╬r", Compare_Sign((float)s.U_sigma, 1),
                    Protocol_Verdict_Mark(s.U_sigma));
        Para_Printf(file, ",  ");
        if (level > 0) Para_Printf(file, "c/t-Verhältnis ");
        Para_Printf(file, "U╬\\c/t╬r = %.3lf", s.U_ct);
        Para_Printf(file, "  %s  1  %s╬r", Compare_Sign((float)s.U_ct, 1),
                    Protocol_Verdict_Mark(s.U_ct));
        Para_Printf(file, "\n");
    }
    Para_ClearTabs();
}

// The closed-form check of a compact flat bar or a round bar; 0 when the
// bar has no area, second moment or design strength to check against.
static int _Bar_Road(Profile_Record* p, double gamma_M0, int stability, int with_E,
                     int verification, Verify_Forces f, const Entry_Outputs& o, FILE* file,
                     int level)
{
    const bool round = p->type == PROFILE_ROUND;
    const double h = p->h, t = p->t_w, A = p->A;
    Bar_Stresses s = {};
    s.f_d = Design_Strength(p->material.f_y, gamma_M0);
    if (!(A > 0) || !(p->I_y > 0) || (!round && !(p->I_z > 0)) || !(s.f_d > 0) ||
        !std::isfinite(s.f_d)) {
        Road_Result_Refuse(o.result, "%s ohne Fläche, Trägheitsmoment oder Bemessungsfestigkeit, nicht nachgewiesen",
                           round ? "Rundstahl" : "Flachstahl");
        QUBReport("Nachweis: %s", o.result->refusal);
        return 0;
    }
    // A bar resists no warping: the run leaves a given T_omega or B out
    // with its cause before any road. The closed forms hold no warping
    // stress, so one that reaches them refuses the check.
    if (verification && (f.T_w != 0 || f.B != 0)) {
        _Refusal(o, file, level, "%sWölbkrafttorsion: Querschnitt ohne Wölbwiderstand, kein Nachweis %s\n",
                 "Wölbkrafttorsion: Querschnitt ohne Wölbwiderstand, kein Nachweis");
        QUBReport("Nachweis: %s", o.result->refusal);
        return 0;
    }
    const double sigma_N = 1000 * f.N / A;
    double sigma_M, tau_V, W_T = 0;
    if (round) {
        const double M = sqrt(f.M_y * f.M_y + f.M_z * f.M_z);
        const double V = sqrt(f.V_y * f.V_y + f.V_z * f.V_z);
        sigma_M = 1e6 * M * h / (2 * p->I_y);
        tau_V = 1333.3333333333333 * V / A;
        W_T = PI * pow(h / 2, 3) / 2;
        f.M_y = M, f.M_z = 0, f.V_z = V, f.V_y = 0;
    } else {
        sigma_M = 1e6 * (fabs(f.M_y) * h / (2 * p->I_y) + fabs(f.M_z) * t / (2 * p->I_z));
        tau_V = 1500 * sqrt(f.V_y * f.V_y + f.V_z * f.V_z) / A;
        Rectangle_Torsion_Values(t, h, &W_T);
    }
    s.tau = W_T > MIN_MODULUS ? tau_V + 1e6 * fabs(f.T_t) / W_T : tau_V;
    s.sigma_max = sigma_N + sigma_M;
    s.sigma_min = sigma_N - sigma_M;
    const double sigma = std::max(fabs(s.sigma_max), fabs(s.sigma_min));
    s.sigma_v = sqrt(sigma * sigma + 3 * s.tau * s.tau);
    if (o.U_ct) {
        CT_Classify_Profile(p, -1000 * f.N, -1e6 * f.M_y, -1e6 * f.M_z, gamma_M0, stability,
                            with_E, nullptr, nullptr, nullptr, 3, &s.U_ct, file, level, "");
    }
    const double ratio = Resistance_Ratio(s.sigma_v, s.f_d);
    s.U_sigma = _Rounded(ratio);
    s.U_ct = _Rounded(s.U_ct);
    const double U = s.U_sigma < 0 ? s.U_sigma : std::max(s.U_sigma, std::max(s.U_ct, 0.0));
    if (o.U) *o.U = U;
    if (o.U_sigma) *o.U_sigma = s.U_sigma;
    _Note_Unrounded(o, ratio);
    if (o.U_ct) *o.U_ct = s.U_ct;
    if (o.sigma_max) *o.sigma_max = s.sigma_max;
    if (o.sigma_min) *o.sigma_min = s.sigma_min;
    if (o.tau) *o.tau = s.tau;
    if (o.sigma_v) *o.sigma_v = s.sigma_v;
    if (o.out_8) *o.out_8 = 0;
    if (file) _Print_Bar_Check(file, level, verification, f, round, s);
    return VERIFY_ELASTIC_DONE;
}

static bool _Compact_Flat_Bar(const Profile_Record* p)
{
    const double h = p->h, t = p->t_w;
    if (!(h > 0) || !(t > 0)) return false;
    return std::max(h / t, t / h) < FLAT_ASPECT_LIMIT;
}

// ---------------------------------------------------------------------------
// The entry
// ---------------------------------------------------------------------------

int Verify_Section_Stresses(Profile_Record* p, double gamma_M0, int stability, int with_E,
                            int verification, int mode, double N, double M_y, double M_z,
                            double V_y, double V_z, double T_t, double T_omega, double B,
                            double* U, double* U_sigma, double* U_ct, double* sigma_max,
                            double* sigma_min, double* tau, double* sigma_v, double* out_8,
                            FILE* file, int level, Road_Result* record)
{
    Road_Result own{};
    if (!record) record = &own;
    *record = Road_Result{};
    if (!p) return 0;
    Verify_Forces f = {N, M_y, M_z, V_y, V_z, T_t, T_omega, B};
    const Entry_Outputs o = {U, U_sigma, U_ct, sigma_max, sigma_min, tau, sigma_v, out_8, record};
    Zero_Negligible_Forces(&f, 1);
    if (verification && _Nothing_to_Verify(f)) {
        // Nothing to verify is a result of its own: done, every value 0.
        Protocol_No_Forces_Note(file, level);
        _Set_All(o, 0);
        return VERIFY_ELASTIC_DONE | (mode >= VERIFY_PARTIAL_FORCES ? VERIFY_PLASTIC_PRESENT : 0);
    }
    const bool imported = p->kind == PROFILE_IMPORTED;
    const int type = p->type;
    const bool bar = !imported && (type == PROFILE_FLAT || type == PROFILE_ROUND);
    if (mode >= VERIFY_PARTIAL_FORCES) {
        if (imported && mode == VERIFY_PARTIAL_FORCES) {
            _Refusal(o, file, level, "%sKX-SEKTA-Profil: Nachweis nicht möglich %s\n",
                     "KX-SEKTA-Profil: Nachweis nicht möglich");
            return 0;
        }
        if (!imported && (bar || (mode == VERIFY_PARTIAL_FORCES &&
                                  Profile_Type_in_Family(PROFILE_TUBE, type)))) {
            _Refusal(o, file, level, "%splastischer Nachweis für dieses Profil nicht möglich %s\n",
                     "plastischer Nachweis für dieses Profil nicht möglich");
            return 0;
        }
        return _Line_Model_Road(p, gamma_M0, verification, mode, 0, f, o, file, level);
    }
    if (mode < VERIFY_ELASTIC) {
        return _Line_Model_Road(p, gamma_M0, verification, mode, 0, f, o, file, level);
    }
    if ((type == PROFILE_FLAT && !imported && _Compact_Flat_Bar(p)) ||
        (type == PROFILE_ROUND && !imported)) {
        return _Bar_Road(p, gamma_M0, stability, with_E, verification, f, o, file, level);
    }
    return _Line_Model_Road(p, gamma_M0, verification, mode, 1, f, o, file, level);
}
