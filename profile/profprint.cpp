// profprint.cpp - the profile in the input protocol of the print list.
// Values print in mm with one decimal, section values in cm units with two;
// two dimensions count as equal below 0.001 mm apart. Radii and weld throats
// are mentioned above 0.1 mm.
#include "profile/profprint.h"

#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "ktools/koliwrt_verdict.h"
#include "lib/texttools.h"
#include "platform/qeltgrft.h"
#include "profile/profgeom.h"
#include "profile/secvalues.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

static const double EQUAL = 0.001;
static const double INDENT_STEP = 0.3;
static const double SHOWN = 0.1;            // radii and throats above it are printed
static const double SMALL_OFFSET = 0.01;    // mm, of centroid and shear centre
static const double SMALL_PRODUCT = 0.01;   // mm^4
static const double SMALL_ALPHA = 0.01;     // degrees
static const double SMALL_VALUE = 0.001;    // in the printed cm units
static const double IMPORT_OFFSET = 0.1;    // mm, shear centre of imported sections
static const double IMPORT_PRODUCT = 100;   // mm^4
static const unsigned LEGEND_FLAGS = 640;
static const unsigned TABLE_FLAGS = 896;
static const int MANY_ROWS = 20;

static const char* const P = Print_Line_Prefix;

static int _Same(double a, double b)
{
    return fabs(a - b) < EQUAL;
}

static int _Equal_Flanges(const Profile_Record* p)
{
    return _Same(p->b_fo, p->b_fu) && _Same(p->t_fo, p->t_fu);
}

// ---------------------------------------------------------------------------
// Dimension lines; each answers 1 when its text ended the line.
// ---------------------------------------------------------------------------

static int _Compact_Dimensions(const Profile_Record* p, FILE* l)
{
    const int same = _Same(p->t_w, p->t_fo);
    switch (p->type) {
    case PROFILE_FLAT: Para_Printf(l, "h = %.1lf mm,  t = %.1lf mm", p->h, p->t_w); return 0;
    case PROFILE_ROUND: Para_Printf(l, "d = %.1lf mm", p->h); return 0;
    case PROFILE_ANGLE:
        if (same) {
            Para_Printf(l, "l╬\\1╬r = %.1lf mm,  l╬\\2╬r = %.1lf mm,  t = %.1lf mm", p->h, p->b_fo,
                        p->t_w);
        } else {
            Para_Printf(l, "l╬\\1╬r = %.1lf mm,  t╬\\1╬r = %.1lf mm,  ", p->h, p->t_w);
            Para_Printf(l, "l╬\\2╬r = %.1lf mm,  t╬\\2╬r = %.1lf mm", p->b_fo, p->t_fo);
        }
        return 0;
    case PROFILE_C:
    case PROFILE_U:
        Para_Printf(l, "h = %.1lf mm,  ", p->h);
        if (same) {
            Para_Printf(l, "l = %.1lf mm,  t = %.1lf mm", p->b_fo, p->t_w);
        } else {
            Para_Printf(l, "t╬\\w╬r = %.1lf mm,  l = %.1lf mm,  t╬\\f╬r = %.1lf mm", p->t_w, p->b_fo,
                        p->t_fo);
        }
        return 0;
    case PROFILE_RECT_HOLLOW:
        Para_Printf(l, "h = %.1lf mm,  t╬\\w╬r = %.1lf mm,  b = %.1lf mm,  t╬\\f╬r = %.1lf mm",
                    p->h, p->t_w, p->b_fo, p->t_fo);
        return 0;
    case PROFILE_TUBE: Para_Printf(l, "d = %.1lf mm,  t = %.1lf mm", p->h, p->t_w); return 0;
    case PROFILE_T:
    case PROFILE_HALF_I:
        Para_Printf(l, "h = %.1lf mm,  t╬\\w╬r = %.1lf mm,  b╬\\f╬r = %.1lf mm,  t╬\\f╬r = %.1lf mm",
                    p->h, p->t_w, p->b_fo, p->t_fo);
        return 0;
    case PROFILE_Z:
        Para_Printf(l, "h = %.1lf mm,  ", p->h);
        if (same) {
            Para_Printf(l, "b = %.1lf mm (b╬\\f╬r = %.1lf mm),  t = %.1lf mm", p->b_fo,
                        (p->b_fo + p->t_w) / 2, p->t_w);
        } else {
            Para_Printf(l, "t╬\\w╬r = %.1lf mm,  b = %.1lf mm (b╬\\f╬r = %.1lf mm),  t╬\\f╬r = %.1lf mm",
                        p->t_w, p->b_fo, (p->b_fo + p->t_w) / 2, p->t_fo);
        }
        return 0;
    case PROFILE_BOX:
        Para_Printf(l, "h = %.1lf mm,  t╬\\w╬r = %.1lf mm (2x),  ", p->h, p->t_w);
        if (_Same(p->b_fo, p->b_fu)) {
            Para_Printf(l, "b╬\\f╬r = %.1lf mm", p->b_fo);
        } else {
            Para_Printf(l, "b╬\\fo╬r = %.1lf mm,  b╬\\fu╬r = %.1lf mm", p->b_fo, p->b_fu);
        }
        if (_Same(p->b_uo, p->b_uu) && _Same(p->t_fo, p->t_fu)) {
            Para_Printf(l, ",  b╬\\ü╬r = %.1lf mm,  t╬\\f╬r = %.1lf mm", p->b_uo, p->t_fo);
        } else {
            Para_Printf(l, "\n%s", P);
            Para_Printf(l, "b╬\\üo╬r = %.1lf mm,  t╬\\fo╬r = %.1lf mm,  ", p->b_uo, p->t_fo);
            Para_Printf(l, "b╬\\üu╬r = %.1lf mm,  t╬\\fu╬r = %.1lf mm", p->b_uu, p->t_fu);
        }
        return 0;
    case PROFILE_TRAPEZOID:
        Para_Printf(l, "h = %.1lf mm,  ", p->h);
        if (same) {
            Para_Printf(l, "b╬\\f╬r = %.1lf mm,  t = %.1lf mm", p->b_fo, p->t_w);
        } else {
            Para_Printf(l, "t╬\\w╬r = %.1lf mm,  b╬\\f╬r = %.1lf mm,  t╬\\f╬r = %.1lf mm", p->t_w,
                        p->b_fo, p->t_fo);
        }
        Para_Printf(l, ",  b = %.1lf mm\n", p->b_fu);
        return 1;
    default:
        if (!Profile_Is_I_Like(p->type)) return 0;
        Para_Printf(l, "h = %.1lf mm,  t╬\\w╬r = %.1lf mm,  ", p->h, p->t_w);
        if (_Equal_Flanges(p)) {
            Para_Printf(l, "b╬\\f╬r = %.1lf mm,  t╬\\f╬r = %.1lf mm", p->b_fo, p->t_fo);
        } else {
            Para_Printf(l, "b╬\\fo╬r = %.1lf mm,  t╬\\fo╬r = %.1lf mm,  b╬\\fu╬r = %.1lf mm,  "
                           "t╬\\fu╬r = %.1lf mm",
                        p->b_fo, p->t_fo, p->b_fu, p->t_fu);
        }
        return 0;
    }
}

static int _Detailed_Dimensions(const Profile_Record* p, FILE* l)
{
    const int same = _Same(p->t_w, p->t_fo);
    switch (p->type) {
    case PROFILE_FLAT:
        Para_Printf(l, "%sHöhe h = %.1lf mm,  ", P, p->h);
        Para_Printf(l, "Dicke t = %.1lf mm\n", p->t_w);
        return 1;
    case PROFILE_ROUND: Para_Printf(l, "%sDurchmesser d = %.1lf mm\n", P, p->h); return 1;
    case PROFILE_ANGLE:
        if (same) {
            Para_Printf(l, "%sSchenkellängen l╬\\1╬r = %.1lf mm,  l╬\\2╬r = %.1lf mm,  ", P, p->h,
                        p->b_fo);
            Para_Printf(l, "Schenkeldicke t = %.1lf mm", p->t_w);
        } else {
            Para_Printf(l, "%sSchenkellänge 1 l╬\\1╬r = %.1lf mm,  ", P, p->h);
            Para_Printf(l, "Schenkeldicke 1 t╬\\1╬r = %.1lf mm\n", p->t_w);
            Para_Printf(l, "%sSchenkellänge 2 l╬\\2╬r = %.1lf mm,  ", P, p->b_fo);
            Para_Printf(l, "Schenkeldicke 2 t╬\\2╬r = %.1lf mm", p->t_fo);
        }
        return 0;
    case PROFILE_C:
    case PROFILE_U:
        Para_Printf(l, "%sProfilhöhe h = %.1lf mm,  ", P, p->h);
        if (same) {
            Para_Printf(l, "Schenkellängen l = %.1lf mm,  ", p->b_fo);
            Para_Printf(l, "Profildicke t = %.1lf mm", p->t_w);
        } else {
            Para_Printf(l, "Stegdicke t╬\\w╬r = %.1lf mm\n", p->t_w);
            Para_Printf(l, "%sSchenkellängen l = %.1lf mm,  ", P, p->b_fo);
            Para_Printf(l, "Schenkeldicken t╬\\f╬r = %.1lf mm", p->t_fo);
        }
        return 0;
    case PROFILE_RECT_HOLLOW:
        Para_Printf(l, "%sGesamthöhe h = %.1lf mm,  ", P, p->h);
        Para_Printf(l, "Stegdicke t╬\\w╬r = %.1lf mm\n", p->t_w);
        Para_Printf(l, "%sGesamtbreite b = %.1lf mm,  ", P, p->b_fo);
        Para_Printf(l, "Flanschdicke t╬\\f╬r = %.1lf mm", p->t_fo);
        return 0;
    case PROFILE_TUBE:
        Para_Printf(l, "%sDurchmesser d = %.1lf mm,  ", P, p->h);
        Para_Printf(l, "Wanddicke t = %.1lf mm", p->t_w);
        return 0;
    case PROFILE_T:
    case PROFILE_HALF_I:
        Para_Printf(l, "%sGesamthöhe h = %.1lf mm,  ", P, p->h);
        Para_Printf(l, "Stegdicke t╬\\w╬r = %.1lf mm\n", p->t_w);
        Para_Printf(l, "%sFlanschbreite b╬\\f╬r = %.1lf mm,  ", P, p->b_fo);
        Para_Printf(l, "Flanschdicke t╬\\f╬r = %.1lf mm", p->t_fo);
        return 0;
    case PROFILE_Z:
        Para_Printf(l, "%sProfilhöhe h = %.1lf mm,  ", P, p->h);
        if (same) {
            Para_Printf(l, "Profilbreite b = %.1lf mm (Flanschbreite b╬\\f╬r = %.1lf mm),  ",
                        p->b_fo, (p->b_fo + p->t_w) / 2);
            Para_Printf(l, "Flansch-, Stegdicke t = %.1lf mm", p->t_w);
        } else {
            Para_Printf(l, "Stegdicke t╬\\w╬r = %.1lf mm\n", p->t_w);
            Para_Printf(l, "%sProfilbreite b = %.1lf mm (Flanschbreite b╬\\f╬r = %.1lf mm),  ", P,
                        p->b_fo, (p->b_fo + p->t_w) / 2);
            Para_Printf(l, "Flanschdicke t╬\\f╬r = %.1lf mm", p->t_fo);
        }
        return 0;
    case PROFILE_BOX:
        Para_Printf(l, "%sGesamthöhe h = %.1lf mm,  ", P, p->h);
        Para_Printf(l, "Stegdicke t╬\\w╬r = %.1lf mm,  ", p->t_w);
        if (_Same(p->b_fo, p->b_fu)) {
            Para_Printf(l, "Flanschbreite b╬\\f╬r = %.1lf mm", p->b_fo);
        } else {
            Para_Printf(l, "Flanschbreiten b╬\\fo╬r = %.1lf mm,  b╬\\fu╬r = %.1lf mm", p->b_fo,
                        p->b_fu);
        }
        Para_Printf(l, "\n%s", P);
        if (_Same(p->b_uo, p->b_uu) && _Same(p->t_fo, p->t_fu)) {
            Para_Printf(l, "Überstand b╬\\ü╬r = %.1lf mm,  ", p->b_uo);
            Para_Printf(l, "Flanschdicke t╬\\f╬r = %.1lf mm", p->t_fo);
        } else {
            Para_Printf(l, "Flanschdicken t╬\\fo╬r = %.1lf mm,  t╬\\fu╬r = %.1lf mm,  ", p->t_fo,
                        p->t_fu);
            Para_Printf(l, "Überstande b╬\\üo╬r = %.1lf mm,  b╬\\üu╬r = %.1lf mm", p->b_uo,
                        p->b_uu);
        }
        return 0;
    case PROFILE_TRAPEZOID:
        Para_Printf(l, "%sProfilhöhe h = %.1lf mm,  ", P, p->h);
        if (same) {
            Para_Printf(l, "Flanschbreite b╬\\f╬r = %.1lf mm,  ", p->b_fo);
            Para_Printf(l, "Profildicke t = %.1lf mm", p->t_w);
        } else {
            Para_Printf(l, "Stegdicke t╬\\w╬r = %.1lf mm\n", p->t_w);
            Para_Printf(l, "%sFlanschbreite b╬\\f╬r = %.1lf mm,  ", P, p->b_fo);
            Para_Printf(l, "Flanschdicke t╬\\f╬r = %.1lf mm", p->t_fo);
        }
        Para_Printf(l, ",  Fußbreite b = %.1lf mm\n", p->b_fu);
        return 1;
    default:
        if (!Profile_Is_I_Like(p->type)) return 0;
        Para_Printf(l, "%sGesamthöhe h = %.1lf mm,  ", P, p->h);
        Para_Printf(l, "Stegdicke t╬\\w╬r = %.1lf mm\n", p->t_w);
        if (_Equal_Flanges(p)) {
            Para_Printf(l, "%sFlanschbreite b╬\\f╬r = %.1lf mm,  ", P, p->b_fo);
            Para_Printf(l, "Flanschdicke t╬\\f╬r = %.1lf mm", p->t_fo);
        } else {
            Para_Printf(l, "%sFlanschbreite oben b╬\\fo╬r = %.1lf mm,  ", P, p->b_fo);
            Para_Printf(l, "Flanschdicke oben t╬\\fo╬r = %.1lf mm\n", p->t_fo);
            Para_Printf(l, "%sFlanschbreite unten b╬\\fu╬r = %.1lf mm,  ", P, p->b_fu);
            Para_Printf(l, "Flanschdicke unten t╬\\fu╬r = %.1lf mm", p->t_fu);
        }
        return 0;
    }
}

// ---------------------------------------------------------------------------
// Rolling and welding
// ---------------------------------------------------------------------------

// " mit r = ...", " r2 = ..." for the radii above 0.1 mm.
static void _Radius_Values(const Profile_Record* p, FILE* l, int r, int r2)
{
    if (r) Para_Printf(l, " r = %.1lf mm", p->r);
    if (r && r2) Para_Printf(l, ",");
    if (r2) Para_Printf(l, " r╬\\2╬r = %.1lf mm", p->r2);
}

static void _Radii(const Profile_Record* p, FILE* l, int with_r2)
{
    const int r = p->r > SHOWN, r2 = with_r2 && p->r2 > SHOWN;
    if (!r && !r2) return;
    Para_Printf(l, " mit");
    _Radius_Values(p, l, r, r2);
}

// Radii the record keeps (the page hides them under "geschweißt") that a
// welded section of its type does not have: its corners are its plates' and
// welds'. Said, so that no given value is left without a word.
static void _Untaken_Radii(const Profile_Record* p, FILE* l)
{
    const int t = p->type;
    const int with_r2 = t == PROFILE_ANGLE || Profile_Is_Channel(t) || Profile_Is_Tee(t) || t == PROFILE_Z;
    if (Profile_Corners_Rounded(p) || (!with_r2 && !Profile_Is_I_Like(t))) return;
    const int r = p->r > SHOWN, r2 = with_r2 && p->r2 > SHOWN;
    if (!r && !r2) return;
    Para_Printf(l, ", ");   // the values begin with a blank
    _Radius_Values(p, l, r, r2);
    Para_Printf(l, " nicht angesetzt (geschweißt)");
}

// The welds of the top and the bottom flange, each through-welded (with the
// note) or a fillet weld with its throat.
static void _Weld_Pair(const Profile_Record* p, FILE* l, const char* through_note,
                       const char* separator)
{
    if (p->through_o) {
        Para_Printf(l, "oben durchgeschweißt%s", through_note);
    } else {
        Para_Printf(l, "oben Kehlnaht a╬\\o╬r = %.1lf mm", p->a_o);
    }
    Para_Printf(l, "%s", separator);
    if (p->through_u) {
        Para_Printf(l, "unten durchgeschweißt%s", through_note);
    } else {
        Para_Printf(l, "unten Kehlnaht a╬\\u╬r = %.1lf mm", p->a_u);
    }
}

static void _Weld_Items_I(const Profile_Record* p, FILE* l)
{
    Para_Printf(l, _Equal_Flanges(p) ? "\n%s" : ",  ", P);
    const int agree = fabs(p->a_o - p->a_u) <= EQUAL;
    if (p->through_o && p->through_u && agree) {
        Para_Printf(l, "durchgeschweißt");
    } else if (!p->through_o && !p->through_u && agree) {
        Para_Printf(l, "Kehlnaht a = %.1lf mm", p->a_o);
    } else {
        _Weld_Pair(p, l, "", ",  ");
    }
}

static void _Suffix(const Profile_Record* p, FILE* l)
{
    const int t = p->type;
    if (p->rolled) {
        if (t == PROFILE_ANGLE || t == PROFILE_RECT_HOLLOW || t == PROFILE_T || t == PROFILE_Z ||
            t == PROFILE_HALF_I) {
            Para_Printf(l, ",  gewalzt");
            _Radii(p, l, 1);
        } else if (Profile_Is_Channel(t)) {
            Para_Printf(l, ",  gewalzt");
            _Radii(p, l, 0);
        } else if (Profile_Is_I_Like(t) && p->r > SHOWN) {
            Para_Printf(l, ",  gewalzt mit r = %.1lf mm", p->r);
        }
    } else if (Profile_Is_I_Like(t)) {
        if (p->a_o > SHOWN || p->a_u > SHOWN) _Weld_Items_I(p, l);
    } else if (t == PROFILE_ANGLE || t == PROFILE_C || t == PROFILE_RECT_HOLLOW || t == PROFILE_U ||
               t == PROFILE_Z) {
        Para_Printf(l, ",  durchgeschweißt");
        // A hollow section's corners are rounded however it is made.
        if (t == PROFILE_RECT_HOLLOW && (p->r > SHOWN || p->r2 > SHOWN)) {
            Para_Printf(l, ",  Ecken");
            _Radii(p, l, 1);
        }
    } else if (Profile_Is_Tee(t)) {
        if (p->through_o) {
            Para_Printf(l, ",  durchgeschweißt");
        } else {
            Para_Printf(l, ",  Kehlnaht a = %.1lf mm", p->a_o);
        }
    }
    _Untaken_Radii(p, l);
    if (Profile_Is_Hollow(t)) {
        Para_Printf(l, ",  %sgefertigt", p->hot_finished ? "warm" : "kalt");
    }
}

static void _Summary_Welds_I(const Profile_Record* p, FILE* l)
{
    const int agree = fabs(p->a_o - p->a_u) <= EQUAL;
    const int through_o = p->through_o != 0, through_u = p->through_u != 0;
    if (through_o == through_u && agree) {
        if (through_o) {
            Para_Printf(l, ", durchgeschweißt (DHV-Naht)");
        } else {
            Para_Printf(l, ", Kehlnahtdicke a = %.1lf mm", p->a_o);
        }
        return;
    }
    Para_Printf(l, ": ");
    _Weld_Pair(p, l, " (DHV-Naht)", ", ");
}

// The summary line of rolling or welding of the detailed form.
static void _Summary(const Profile_Record* p, FILE* l)
{
    const int t = p->type;
    if (p->rolled) {
        const int r = p->r > SHOWN, r2 = p->r2 > SHOWN;
        if (!r && !r2) return;
        Para_Printf(l, "%sgewalztes Profil, Ausrundungsradi%s", P, r && r2 ? "en" : "us");
        if (r) Para_Printf(l, " r = %.1lf mm", p->r);
        if (r && r2) Para_Printf(l, ",");
        if (r2) Para_Printf(l, " r╬\\2╬r = %.1lf mm", p->r2);
        Para_Printf(l, "\n");
        return;
    }
    if (!(p->a_o > SHOWN || p->a_u > SHOWN)) return;
    Para_Printf(l, "%sgeschweißtes Profil", P);
    if (t == PROFILE_ANGLE || t == PROFILE_C || t == PROFILE_RECT_HOLLOW || t == PROFILE_U ||
        t == PROFILE_BOX) {
        Para_Printf(l, " (durchgeschweißt)");
    } else if (Profile_Is_I_Like(t)) {
        _Summary_Welds_I(p, l);
    } else if (t == PROFILE_T || t == PROFILE_Z || t == PROFILE_HALF_I) {
        if (p->through_o) {
            Para_Printf(l, ", durchgeschweißt (DHV-Naht)");
        } else {
            Para_Printf(l, ", Kehlnahtdicke a = %.1lf mm", p->a_o);
        }
    }
    Para_Printf(l, "\n");
}

// ---------------------------------------------------------------------------
// Section values
// ---------------------------------------------------------------------------

static void _Compact_Values(const Profile_Record* p, FILE* l)
{
    Para_Printf(l, "%s", P);
    Para_Printf(l, "A = %.2lf cm²", p->A * 0.01);
    Para_Printf(l, ",  I╬\\y╬r = %.2lf cm╬/4╬r,  I╬\\z╬r = %.2lf cm╬/4╬r", p->I_y * 1e-4,
                p->I_z * 1e-4);
    if (fabs(p->I_yz) > SMALL_PRODUCT) Para_Printf(l, ",  I╬\\yz╬r = %.2lf cm╬/4╬r", p->I_yz * 1e-4);
    if (fabs(p->alpha) > SMALL_ALPHA) Para_Printf(l, ",  ║ = %.2lf°", p->alpha);
    if (p->I_T * 1e-4 > SMALL_VALUE) {
        Para_Printf(l, ",  ");
        Para_Printf(l, "I╬\\T╬r = %.2lf cm╬/4╬r", p->I_T * 1e-4);
    }
    Para_Printf(l, "\n%s", P);
    const char* separator = "";
    if (fabs(p->y_s) > SMALL_OFFSET) {
        Para_Printf(l, "y╬\\s╬r = %.1lf mm", p->y_s);
        separator = ",  ";
    }
    if (fabs(p->z_s) > SMALL_OFFSET) {
        Para_Printf(l, "%sz╬\\s╬r = %.1lf mm", separator, p->z_s);
        separator = ",  ";
    }
    if (fabs(p->y_M) > SMALL_OFFSET || fabs(p->z_M) > SMALL_OFFSET) {
        Para_Printf(l, "%sy╬\\M╬r = %.1lf mm,  z╬\\M╬r = %.1lf mm", separator, p->y_M, p->z_M);
    }
    Para_Printf(l, "\n");
}

static void _Shear_Centre_Line(const Profile_Record* p, FILE* l, double limit)
{
    if (fabs(p->y_M) >= limit || fabs(p->z_M) >= limit) {
        Para_Printf(l, "%sAbstand des Schubmittelpunkts vom Schwerpunkt y╬\\M╬r = %.1lf mm,  "
                       "z╬\\M╬r = %.1lf mm\n",
                    P, p->y_M, p->z_M);
    }
}

static void _Area_Line(const Profile_Record* p, FILE* l)
{
    Para_Printf(l, "%sQuerschnittsfläche A = %.2lf cm²", P, p->A * 0.01);
    if (p->U > SHOWN) Para_Printf(l, ",  Umfang U = %.2lf cm", p->U * 0.1);
    Para_Printf(l, "\n");
}

static void _Moments_Line(const Profile_Record* p, FILE* l)
{
    Para_Printf(l, "%sFlächenträgheitsmomente I╬\\y╬r = %.2lf cm╬/4╬r,  I╬\\z╬r = %.2lf cm╬/4╬r", P,
                p->I_y * 1e-4, p->I_z * 1e-4);
    if (fabs(p->I_yz) > SMALL_PRODUCT) Para_Printf(l, ",  I╬\\yz╬r = %.2lf cm╬/4╬r", p->I_yz * 1e-4);
    if (fabs(p->alpha) > SMALL_ALPHA) {
        double I_1, I_2;
        Profile_Principal_Axes(p, &I_1, &I_2, nullptr);
        Para_Printf(l, "\n%s", P);
        Para_Printf(l, "Hauptträgheitsmomente I╬\\┴╬r = %.2lf cm╬/4╬r,  I╬\\Ë╬r = %.2lf cm╬/4╬r",
                    I_1 * 1e-4, I_2 * 1e-4);
        Para_Printf(l, ",  Hauptachsendrehwinkel ║ = %.2lf°", p->alpha);
    }
    Para_Printf(l, "\n");
}

static void _Torsion_Lines(const Profile_Record* p, FILE* l)
{
    if (p->I_T * 1e-4 > SMALL_VALUE) {
        Para_Printf(l, "%sTorsionsträgheitsmoment I╬\\T╬r = %.2lf cm╬/4╬r\n", P, p->I_T * 1e-4);
    }
    if (p->I_w * 1e-6 > SMALL_VALUE) {
        Para_Printf(l, "%sWölbträgheitsmoment I╬\\ð╬r = %.2lf cm╬/6╬r\n", P, p->I_w * 1e-6);
    }
}

static void _Detailed_Values(const Profile_Record* p, FILE* l)
{
    const int t = p->type;
    const int equal_clear = _Same(p->c_fo, p->c_fu);
    if (t == PROFILE_TRAPEZOID) {
        Para_Printf(l, "%slichte Profilhöhe d╬\\w╬r = %.1lf mm", P, p->d_w);
        Para_Printf(l, ",  lichte Flanschbreite c╬\\f╬r = %.1lf mm\n", p->c_fo);
    } else if (t == PROFILE_BOX) {
        Para_Printf(l, "%slichte Profilhöhe d╬\\w╬r = %.1lf mm,  ", P, p->d_w);
        if (equal_clear) {
            Para_Printf(l, "lichte Flanschbreite b╬\\f╬r = %.1lf mm", p->c_fo);
        } else {
            Para_Printf(l, "lichte Flanschbreiten c╬\\fo╬r = %.1lf mm,  c╬\\fu╬r = %.1lf mm", p->c_fo,
                        p->c_fu);
        }
        Para_Printf(l, "\n");
    } else if (t != PROFILE_FLAT && t != PROFILE_ROUND && t != PROFILE_TUBE) {
        Para_Printf(l, "%sSteghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = %.1lf mm\n", P, p->d_w);
        if (equal_clear) {
            Para_Printf(l, "%sBreite einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\f╬r = %.1lf mm\n",
                        P, p->c_fo);
        } else {
            Para_Printf(l, "%sBreiten einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\fo╬r = "
                           "%.1lf mm,  c╬\\fu╬r = %.1lf mm\n",
                        P, p->c_fo, p->c_fu);
        }
    }
    if (t == PROFILE_FLAT || Profile_Is_Circular(t)) {
        Para_Printf(l, "%sSchwerpunktabstand von oben z╬\\s╬r = %.1lf mm\n", P, p->z_s);
    } else {
        Para_Printf(l, "%sSchwerpunktabstand von links oben y╬\\s╬r = %.1lf mm,  z╬\\s╬r = %.1lf mm\n",
                    P, -p->y_s, p->z_s);
    }
    _Shear_Centre_Line(p, l, SMALL_OFFSET);
    _Area_Line(p, l);
    _Moments_Line(p, l);
    if (p->W_pl_y * 1e-3 > SMALL_VALUE || p->W_pl_z * 1e-3 > SMALL_VALUE) {
        Para_Printf(l, "%splastische Widerstandsmomente W╬\\pl,y╬r = %.2lf cm·,  W╬\\pl,z╬r = "
                       "%.2lf cm·\n",
                    P, p->W_pl_y * 1e-3, p->W_pl_z * 1e-3);
    }
    Para_Printf(l, "%swirksame Schubflächen A╬\\vy╬r = %.2lf cm²,  A╬\\vz╬r = %.2lf cm²\n", P,
                p->A_vy * 0.01, p->A_vz * 0.01);
    _Torsion_Lines(p, l);
}

// ---------------------------------------------------------------------------
// Parametrised and catalogue profiles
// ---------------------------------------------------------------------------

static void _Material(Profile_Record* p, FILE* l, int additional, int options)
{
    if (options & PROFILE_PRINT_MATERIAL) Material_Print(&p->material, l, options & 6, additional, "");
}

// Steps from the indent on: dimensions, rolling or welding, the section
// values and the material.
static void _Print_Body(Profile_Record* p, FILE* l, int mode, int additional, int options)
{
    const double indent = Para_GetIndent();
    Para_SetIndent(indent + INDENT_STEP);
    if (p->type < 0 || p->type >= PROFILE_TYPE_COUNT) {
        Para_Printf(l, "%s╬HProfil nicht möglich %s\n", P, Oli_Mark_Error());
        Para_SetIndent(indent);
        return;
    }
    int ended;
    if (mode == 0) {
        Para_Printf(l, "%s", P);
        ended = _Compact_Dimensions(p, l);
        if (p->type == PROFILE_FLAT) {
            Para_Printf(l, !additional && (options & PROFILE_PRINT_MATERIAL) ? ",  " : "\n");
            ended = 1;
        } else {
            _Suffix(p, l);
        }
    } else {
        ended = _Detailed_Dimensions(p, l);
        _Suffix(p, l);
    }
    if (!ended) Para_Printf(l, "\n");
    if (mode != 0 && p->type != PROFILE_FLAT && p->type != PROFILE_ROUND &&
        p->type != PROFILE_TUBE && p->type != PROFILE_TRAPEZOID) {
        _Summary(p, l);
    }
    if (additional) {
        Set_Wpl_Calculation(1);
        Profile_Check_Geometry(p, nullptr, 0, "");
        Set_Wpl_Calculation(0);
        if (mode == 0) {
            _Compact_Values(p, l);
        } else {
            _Detailed_Values(p, l);
        }
    }
    _Material(p, l, additional, options);
    Para_SetIndent(indent);
}

static void _Trimmed(const char* text, char* out, int size)
{
    snprintf(out, (size_t)size, "%s", text);
    Trim_Blanks_In_Place(out);
}

static void _Print_Rolled(Profile_Record* p, FILE* l, int mode, int additional, int options)
{
    char name[PROFILE_NAME_SIZE];
    _Trimmed(p->name, name, sizeof name);
    Para_Printf(l, "%sProfil  %s", P, Oli_Typed_Text(name).c_str());
    if (additional) {
        Para_Printf(l, "\n");
        _Print_Body(p, l, mode, additional, options);
    } else if (options & PROFILE_PRINT_MATERIAL) {
        Para_Printf(l, ",  ");
        _Material(p, l, additional, options);
    } else if (options & PROFILE_PRINT_DIMENSIONS) {
        Para_Printf(l, ":  ");
        const int ended = _Compact_Dimensions(p, l);
        _Suffix(p, l);
        if (!ended) Para_Printf(l, "\n");
    } else {
        Para_Printf(l, "\n");
    }
}

// ---------------------------------------------------------------------------
// Imported sections
// ---------------------------------------------------------------------------

static void _Point_Table(const Profile_Record* p, FILE* l)
{
    int s = 0, n = 0;
    for (int i = 0; i < p->node_count; i++) {
        if (fabs(p->nodes[i].r) > EQUAL) s = 1;
        if (p->nodes[i].polygon > 0) n = 1;
    }
    Para_EndText(l);
    Para_SetStyle(3);
    Para_Printf(l, "%s", P);
    int item = 0;
    Oli_List_Item(l, item++, 3, "y╬\\p╬r,z╬\\p╬r: Koordinaten der Querschnittspunkte (aus KX-SEKTA)");
    if (s) Oli_List_Item(l, item++, 3, "s╬\\p╬r: bezogener Stich (bei Kreisbögen)");
    if (n) Oli_List_Item(l, item++, 3, "Nr: Nummer einer Aussparung");
    Para_Printf(l, "\n");
    Para_SetStyle(4);
    Para_EndText(l);
    OLI_setFlags(l, LEGEND_FLAGS);
    fprintf(l, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 %d", n ? 4 : 3);
    if (p->node_count > MANY_ROWS) fprintf(l, " 0 0 0 0 0 0 0 %d", 2);
    fprintf(l, "\n4.4 4.6");
    fprintf(l, " %.1lf", (2 + s) * 8 + 4.5);
    if (n) fprintf(l, " %.1lf", (2 + s) * 8 + 8.5);
    fprintf(l, "\n");
    fprintf(l, "     %s%s%s%s\n", "     y╬\\p╬r ", "     z╬\\p╬r ", s ? "     s╬\\p╬r " : "",
            n ? "  Nr" : "");
    fprintf(l, "     %s%s%s%s\n", "     mm ", "     mm ", s ? "        " : "", n ? "    " : "");
    for (int i = 0; i < p->node_count; i++) {
        const Import_Node& node = p->nodes[i];
        fprintf(l, " %-4d", node.number);
        fprintf(l, " %7.1lf", node.y);
        fprintf(l, " %7.1lf", node.z);
        if (s) {
            if (fabs(node.r) < EQUAL) {
                fprintf(l, "        ");
            } else {
                fprintf(l, " %7.3lf", node.r);
            }
        }
        if (n) {
            if (node.polygon >= 0) {
                fprintf(l, "  %2d", node.polygon);
            } else {
                fprintf(l, "    ");
            }
        }
        fprintf(l, "\n");
    }
    fprintf(l, "#END_OF_TEXT\n");
    OLI_setYPositionCM(l, 1, -0.5);
    OLI_setFlags(l, TABLE_FLAGS);
}

static void _Shear_Areas_Imported(const Profile_Record* p, FILE* l)
{
    if (!(p->A_vy * 0.01 > SMALL_VALUE || p->A_vz * 0.01 > SMALL_VALUE)) return;
    if (fabs(p->alpha) > SMALL_ALPHA) {
        Para_Printf(l, "%swirksame Schubflächen A╬\\v┴╬r = %.2lf cm²,  A╬\\vË╬r = %.2lf cm²\n", P,
                    p->A_vy * 0.01, p->A_vz * 0.01);
    } else {
        Para_Printf(l, "%swirksame Schubflächen A╬\\vy╬r = %.2lf cm²,  A╬\\vz╬r = %.2lf cm²\n", P,
                    p->A_vy * 0.01, p->A_vz * 0.01);
    }
}

static void _Print_Imported(Profile_Record* p, FILE* l, int mode, int additional, int options)
{
    if (Profile_Check_Geometry(p, nullptr, 0, "")) {
        Oli_Line_Datacheck_Error(l, "des Profils");
        return;
    }
    if (mode == 0) {
        Para_Printf(l, "%s", P);
        Para_Printf(l, "h = %.1lf mm,  b = %.1lf mm", p->height_imp, p->width_imp);
        Para_Printf(l, ",  A = %.2lf cm²", p->A * 0.01);
        Para_Printf(l, ",  y╬\\s╬r = %.1lf mm,  z╬\\s╬r = %.1lf mm", p->y_s, p->z_s);
        if (fabs(p->y_M) > IMPORT_OFFSET || fabs(p->z_M) > IMPORT_OFFSET) {
            Para_Printf(l, ",  y╬\\M╬r = %.1lf mm,  z╬\\M╬r = %.1lf mm", p->y_M, p->z_M);
        }
        Para_Printf(l, "\n");
        Para_Printf(l, "%s", P);
        Para_Printf(l, "I╬\\y╬r = %.2lf cm╬/4╬r,  I╬\\z╬r = %.2lf cm╬/4╬r", p->I_y * 1e-4,
                    p->I_z * 1e-4);
        if (fabs(p->I_yz) > IMPORT_PRODUCT) {
            Para_Printf(l, ",  I╬\\yz╬r = %.2lf cm╬/4╬r", p->I_yz * 1e-4);
        }
        if (fabs(p->alpha) > SMALL_ALPHA) Para_Printf(l, ",  ║ = %.2lf°", p->alpha);
        if (p->A_vy * 0.01 > SMALL_VALUE || p->A_vz * 0.01 > SMALL_VALUE) {
            Para_Printf(l, ",  A╬\\v┴╬r = %.2lf cm²,  A╬\\vË╬r = %.2lf cm²", p->A_vy * 0.01,
                        p->A_vz * 0.01);
        }
        if (p->I_T * 1e-4 > SMALL_VALUE) Para_Printf(l, ",  I╬\\T╬r = %.2lf cm╬/4╬r", p->I_T * 1e-4);
        if (p->I_w * 1e-6 > SMALL_VALUE) Para_Printf(l, ",  I╬\\ð╬r = %.2lf cm╬/6╬r", p->I_w * 1e-6);
        Para_Printf(l, "\n");
    } else {
        if (additional && p->import_kind == 1 && p->node_count >= 1 && p->nodes) _Point_Table(p, l);
        Para_Printf(l, "%sProfilhöhe, -breite h = %.1lf mm,  b = %.1lf mm\n", P, p->height_imp,
                    p->width_imp);
        Para_Printf(l, "%sSchwerpunkt y╬\\s╬r = %.1lf mm,  z╬\\s╬r = %.1lf mm\n", P, p->y_s, p->z_s);
        _Shear_Centre_Line(p, l, IMPORT_OFFSET);
        _Area_Line(p, l);
        _Moments_Line(p, l);
        _Shear_Areas_Imported(p, l);
        _Torsion_Lines(p, l);
    }
    _Material(p, l, additional, options);
}

void Profile_Print_Parameters(Profile_Record* profile, FILE* list, int results_mode,
                              int additional, int options)
{
    if (!profile || !list) return;
    if (profile->kind == PROFILE_ROLLED) {
        _Print_Rolled(profile, list, results_mode, additional, options);
    } else if (profile->kind == PROFILE_IMPORTED) {
        _Print_Imported(profile, list, results_mode, additional, options);
    } else {
        char name[PROFILE_NAME_SIZE];
        _Trimmed(Profile_Type_Name(profile->type), name, sizeof name);
        Para_Printf(list, "%sProfilparameter (%s):\n", P, name);
        _Print_Body(profile, list, results_mode, additional, options);
    }
}

// ---------------------------------------------------------------------------
// Tables of an imported line section
// ---------------------------------------------------------------------------

static void _Legend_End(FILE* l)
{
    Para_Printf(l, "\n");
    Para_SetStyle(4);
    Para_EndText(l);
    OLI_setFlags(l, LEGEND_FLAGS);
}

static void _Table_Head(FILE* l, int columns, int many)
{
    fprintf(l, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 %d", columns);
    if (many) fprintf(l, " 0 0 0 0 0 0 0 %d", 2);
    fprintf(l, "\n4.4 4.6");
}

void Profile_Print_Polygon_Table(const Import_Node* nodes, int node_count,
                                 const Import_Line* lines, int line_count, FILE* l)
{
    if (!l || !nodes || !lines || node_count < 1 || line_count < 1) return;
    const int many = node_count > MANY_ROWS || line_count > MANY_ROWS;
    Para_EndText(l);
    Para_SetStyle(3);
    Para_Printf(l, "%s", P);
    Oli_List_Item(l, 0, 3, "y╬\\p╬r,z╬\\p╬r: Koordinaten der Knotenpunkte (aus KX-SEKTA)");
    _Legend_End(l);
    _Table_Head(l, 2, many);
    fprintf(l, "\n");
    fprintf(l, "     %s%s\n", "     y╬\\p╬r ", "     z╬\\p╬r ");
    fprintf(l, "     %s%s\n", "     mm ", "     mm ");
    for (int i = 0; i < node_count; i++) {
        fprintf(l, " %-4d", nodes[i].number);
        fprintf(l, " %7.1lf", nodes[i].y);
        fprintf(l, " %7.1lf", nodes[i].z);
        fprintf(l, "\n");
    }
    fprintf(l, "#END_OF_TEXT\n");
    OLI_setYPositionCM(l, 1, -0.5);

    int e = 0, s = 0, f = 0;
    for (int i = 0; i < line_count; i++) {
        const Import_Line& k = lines[i];
        if (fabs(k.t_a - k.t_b) > EQUAL) e = 1;
        if (fabs(k.sagitta) > EQUAL) s = 1;
        for (double r : {k.r_al, k.r_ar, k.r_el, k.r_er}) {
            if (fabs(r) > EQUAL) f = 1;
        }
    }
    Para_EndText(l);
    Para_SetStyle(3);
    Para_Printf(l, "%s", P);
    int item = 0;
    Oli_List_Item(l, item++, 3, "p╬\\a╬r,p╬\\e╬r: Punktnummern am Anfang,Ende");
    Oli_List_Item(l, item++, 3, e ? "d╬\\a╬r,d╬\\e╬r: Blechdicke am Anfang,Ende" : "d: Blechdicke");
    if (s) Oli_List_Item(l, item++, 3, "s: bezogener Stich (bei Kreisbögen)");
    if (f) {
        Oli_List_Item(l, item++, 3,
                      "r╬\\al╬r,r╬\\ar╬r,r╬\\el╬r,r╬\\er╬r: Ausrundungsradien am Anfang,Ende "
                      "links,rechts");
    }
    _Legend_End(l);
    _Table_Head(l, f ? 5 : 4, many);
    const double tab = 14.5 + 8 * (e + s + 1);
    fprintf(l, " %.1lf %.1lf", 14.5, tab);
    if (f) fprintf(l, " %.1lf", tab + 32);
    fprintf(l, "\n");
    fprintf(l, "     %s%s", "   p╬\\a╬r", "   p╬\\e╬r");
    fprintf(l, "%s", e ? "     d╬\\a╬r      d╬\\e╬r " : "     d  ");
    if (s) fprintf(l, "     s  ");
    if (f) fprintf(l, "    r╬\\al╬r     r╬\\ar╬r     r╬\\el╬r     r╬\\er╬r ");
    fprintf(l, "\n");
    fprintf(l, "               %s", e ? "     mm      mm " : "     mm ");
    if (s) fprintf(l, "        ");
    if (f) fprintf(l, "                                ");
    fprintf(l, "\n");
    for (int i = 0; i < line_count; i++) {
        const Import_Line& k = lines[i];
        fprintf(l, " %-4d", k.number);
        fprintf(l, " %4d", k.a);
        fprintf(l, " %4d", k.b);
        fprintf(l, " %7.2lf", k.t_a);
        if (e) fprintf(l, " %7.2lf", k.t_b);
        if (s) {
            if (fabs(k.sagitta) < EQUAL) {
                fprintf(l, "        ");
            } else {
                fprintf(l, " %7.3lf", k.sagitta);
            }
        }
        if (f) fprintf(l, " %7.2lf %7.2lf %7.2lf %7.2lf", k.r_al, k.r_ar, k.r_el, k.r_er);
        fprintf(l, "\n");
    }
    fprintf(l, "#END_OF_TEXT\n");
    OLI_setYPositionCM(l, 1, -0.5);
    OLI_setFlags(l, TABLE_FLAGS);
}
