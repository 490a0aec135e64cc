// profrecord.cpp - the questions a profile record answers by itself: the
// type families, the plate thicknesses, the corner legs and the web
// inclination (no catalogue, no check, no engine).
#include "profile/profrecord.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

// Widths that differ by no more than this count as equal in Profile_Web_Inclination, so the webs
// are then taken as upright.
static const double MIN_SIZE = 0.001;
static const double SQRT2 = 1.4142135623730951;
static const double RAD_PER_DEG = 0.017453292519943295;

// Flats take the smaller of h and t_w, so the orientation of the plate does not matter, and rounds
// take the whole h. The types that compare only t_w and t_fo leave t_fu unread. A null, imported
// or unknown profile gives 0, which callers must not divide by.
static double _Thickness(const Profile_Record* p, int largest)
{
    if (!p || p->kind == PROFILE_IMPORTED) return 0;
    const double w = p->t_w, o = p->t_fo, u = p->t_fu;
    switch (p->type) {
    case PROFILE_FLAT: return fmin(p->h, w);
    case PROFILE_ROUND: return p->h;
    case PROFILE_TUBE: return w;
    case PROFILE_ANGLE:
    case PROFILE_C:
    case PROFILE_RECT_HOLLOW:
    case PROFILE_T:
    case PROFILE_U:
    case PROFILE_Z:
    case PROFILE_HALF_I:
    case PROFILE_TRAPEZOID: return largest ? fmax(w, o) : fmin(w, o);
    case PROFILE_BOX: return largest ? fmax(w, fmax(o, u)) : fmin(w, fmin(o, u));
    default:
        if (!Profile_Is_I_Like(p->type)) return 0;
        return largest ? fmax(w, fmax(o, u)) : fmin(w, fmin(o, u));
    }
}

double Profile_Max_Thickness(const Profile_Record* p)
{
    return _Thickness(p, 1);
}

double Profile_Min_Thickness(const Profile_Record* p)
{
    return _Thickness(p, 0);
}

// Each type is reduced to the representative of its family and then compared, so family must
// itself be a representative: PROFILE_H with PROFILE_I gives 1, but PROFILE_H as the family gives
// 0 even for PROFILE_H. Types outside the switch represent themselves.
int Profile_Type_in_Family(int family, int type)
{
    int of_type = type;
    switch (type) {
    case PROFILE_I:
    case PROFILE_H:
    case PROFILE_DIL:
    case PROFILE_S:
    case PROFILE_W: of_type = PROFILE_I; break;
    case PROFILE_C:
    case PROFILE_U: of_type = PROFILE_U; break;
    case PROFILE_RECT_HOLLOW:
    case PROFILE_TUBE: of_type = PROFILE_TUBE; break;
    case PROFILE_T:
    case PROFILE_HALF_I: of_type = PROFILE_T; break;
    default: break;
    }
    return of_type == family;
}

int Profile_Is_I_Like(int type)
{
    return Profile_Type_in_Family(PROFILE_I, type);
}

int Profile_Is_Channel(int type)
{
    return Profile_Type_in_Family(PROFILE_U, type);
}

int Profile_Is_Tee(int type)
{
    return Profile_Type_in_Family(PROFILE_T, type);
}

int Profile_Is_Hollow(int type)
{
    return Profile_Type_in_Family(PROFILE_TUBE, type);
}

// Not the same as hollow: a round bar is circular only, a rectangular hollow section hollow only,
// a tube both.
int Profile_Is_Circular(int type)
{
    return type == PROFILE_ROUND || type == PROFILE_TUBE;
}

// A rectangular hollow section counts as rounded even when its rolled flag is not set.
int Profile_Corners_Rounded(const Profile_Record* p)
{
    if (!p || p->kind == PROFILE_IMPORTED) return 0;
    return p->rolled || p->type == PROFILE_RECT_HOLLOW;
}

void Profile_Corner_Legs(const Profile_Record* p, double* top, double* bottom, double* third)
{
    double t = 0, b = 0, x = 0;
    if (p && p->kind != PROFILE_IMPORTED) {
        if (Profile_Corners_Rounded(p)) {
            t = b = p->r;
            x = p->r2;
        } else {
            // A fillet weld's leg is its throat times the root of 2, so a throat of 5 gives a leg
            // of 7.07; a through weld leaves none. The third leg stays 0 here because only rounded
            // corners set it.
            t = p->through_o ? 0 : p->a_o * SQRT2;
            b = p->through_u ? 0 : p->a_u * SQRT2;
        }
        switch (p->type) {
        case PROFILE_FLAT:
        case PROFILE_ROUND:
        case PROFILE_TUBE:
        case PROFILE_BOX:
        case PROFILE_TRAPEZOID: t = b = x = 0; break;
        case PROFILE_ANGLE:
        case PROFILE_C:
        case PROFILE_U:
            // Only a rolled angle or channel keeps its top leg; the bottom one is dropped either
            // way.
            b = 0;
            if (!p->rolled) t = 0;
            break;
        case PROFILE_T:
        case PROFILE_HALF_I: b = 0; break;
        default:
            if (Profile_Is_I_Like(p->type)) {
                // A flange narrower than the web plus a leg on both sides has no room for them.
                // With t_w = 10 and legs of 7.07 it needs 24.14, so a flange of 20 gets a leg of
                // 0. Each flange is tested on its own.
                if (p->b_fo < p->t_w + 2 * t) t = 0;
                if (p->b_fu < p->t_w + 2 * b) b = 0;
            }
            break;
        }
    }
    // Each output may be null; the others are still written, with zeros for a null or imported
    // profile.
    if (top) *top = t;
    if (bottom) *bottom = b;
    if (third) *third = x;
}

// The inclination from the half difference of the widths over the height;
// a height of 0 gives +-pi/2.
static double _Inclination(double half_difference, double height)
{
    return height != 0 ? atan(half_difference / height) : atan2(half_difference, 0.0);
}

// In radians, positive where the lower flange is the wider. A trapezoid with b_fu = 300, b_fo =
// 200 and h = 500 gives atan(50 / 500), about 0.0997. A box measures over the clear height between
// its flanges instead of h.
double Profile_Web_Inclination(const Profile_Record* p)
{
    if (!p || fabs(p->b_fu - p->b_fo) <= MIN_SIZE) return 0;
    if (p->type == PROFILE_TRAPEZOID) return _Inclination((p->b_fu - p->b_fo) / 2, p->h);
    if (p->type == PROFILE_BOX) {
        return _Inclination((p->b_fu - p->b_fo) / 2, p->h - p->t_fo - p->t_fu);
    }
    return 0;
}

void Profile_Principal_Axes(const Profile_Record* p, double* I_eta, double* I_zeta,
                            double* alpha_degrees)
{
    double I_1 = 0, I_2 = 0, alpha = 0;
    if (p && p->kind == PROFILE_IMPORTED) {
        I_1 = p->I_11;
        I_2 = p->I_22;
        alpha = p->alpha;
    } else if (p) {
        alpha = p->alpha;
        const double two = 2 * alpha * RAD_PER_DEG;
        const double mean = (p->I_y + p->I_z) / 2;
        // Rotation of the second moments by alpha, whose sum stays I_y + I_z. I_eta belongs to the
        // axis at alpha and need not be the larger: I_y = 300, I_z = 100, I_yz = 0 and alpha = 90
        // give half = -100, hence I_eta = 100 and I_zeta = 300.
        const double half = (p->I_y - p->I_z) / 2 * cos(two) - p->I_yz * sin(two);
        I_1 = mean + half;
        I_2 = mean - half;
    }
    if (I_eta) *I_eta = I_1;
    if (I_zeta) *I_zeta = I_2;
    if (alpha_degrees) *alpha_degrees = alpha;
}

// ---------------------------------------------------------------------------
// Whether the section exists
// ---------------------------------------------------------------------------

static char s_section_refusal[200];

// The refusal of a section value: its name, its value and why.
static const char* _Refuse_Value(const char* name, double value)
{
    // The buffer is shared by all refusals with numbers in them, so a returned text holds only
    // until the next such refusal.
    snprintf(s_section_refusal, sizeof s_section_refusal, "Querschnittswert %s = %g ist nicht positiv und endlich",
             name, value);
    return s_section_refusal;
}

// The plate area of a line model, Σ c (t_a + t_b)/2 over its lines with c
// the chord between their nodes: 0 when no line joins two distinct known
// nodes with a thickness (an arc is longer than its chord, never shorter).
static double _Line_Model_Plate_Area(const Profile_Record* p)
{
    if (!p->nodes || !p->lines || p->node_count < 2 || p->line_count < 1) return 0;
    // Sorting pointers leaves the record's node order untouched and lets each line find its end
    // nodes by binary search.
    std::vector<const Import_Node*> nodes((size_t)p->node_count);
    for (int i = 0; i < p->node_count; i++) nodes[(size_t)i] = &p->nodes[i];
    auto by_number = [](const Import_Node* a, const Import_Node* b) { return a->number < b->number; };
    std::sort(nodes.begin(), nodes.end(), by_number);
    auto find = [&](int number) -> const Import_Node* {
        const Import_Node key = {number, 0, 0, 0, 0};
        const auto at = std::lower_bound(nodes.begin(), nodes.end(), &key, by_number);
        // lower_bound stops at the first number not below the one sought, so equality must still
        // be tested; an unknown node makes its line be skipped.
        return at != nodes.end() && (*at)->number == number ? *at : nullptr;
    };
    double area = 0;
    for (int i = 0; i < p->line_count; i++) {
        const Import_Line& l = p->lines[i];
        const Import_Node *a = find(l.a), *b = find(l.b);
        if (!a || !b) continue;
        // A negative thickness counts as 0. Ends of 10 and 6 on a chord of 5 add 40.
        const double t = (fmax(l.t_a, 0.0) + fmax(l.t_b, 0.0)) / 2;
        if (std::isfinite(t)) area += hypot(b->y - a->y, b->z - a->z) * t;
    }
    return std::isfinite(area) ? area : 0;
}

// The area of a polygon model: its solid polygons (polygon field -k) less its
// holes (+k), each by the shoelace formula over its run of nodes.
static double _Polygon_Model_Area(const Profile_Record* p)
{
    if (!p->nodes || p->node_count < 3) return 0;
    double solid = 0, holes = 0;
    // A run is a stretch of neighbouring nodes with the same polygon value; starting end at first
    // + 1 guarantees progress.
    for (int first = 0, end; first < p->node_count; first = end) {
        end = first + 1;
        while (end < p->node_count && p->nodes[end].polygon == p->nodes[first].polygon) end++;
        double twice = 0;
        for (int i = first; i < end; i++) {
            // The last node of a run joins back to its first, closing the ring. A run of one or
            // two nodes adds 0, and fabs makes the direction of travel irrelevant.
            const Import_Node &a = p->nodes[i], &b = p->nodes[i + 1 < end ? i + 1 : first];
            twice += a.y * b.z - b.y * a.z;
        }
        (p->nodes[first].polygon < 0 ? solid : holes) += fabs(twice) / 2;
    }
    const double area = solid - holes;
    return std::isfinite(area) ? area : 0;
}

// Null means the section is usable. The model or type is tested before the section values, so a
// missing model is reported ahead of the values.
const char* Profile_Section_Refusal(const Profile_Record* p)
{
    if (!p) return "kein Querschnitt";
    if (p->kind == PROFILE_IMPORTED) {
        if (p->import_kind == 0 && !(_Line_Model_Plate_Area(p) > 0))
            return "importierter Querschnitt ohne Modell: keine Linie mit Blechdicke im Linienmodell";
        if (p->import_kind != 0 && !(_Polygon_Model_Area(p) > 0))
            return "importierter Querschnitt ohne Modell: kein Polygon mit Fläche im Polygonmodell";
    } else if (p->type <= PROFILE_NONE || p->type >= PROFILE_TYPE_COUNT) {
        snprintf(s_section_refusal, sizeof s_section_refusal, "kein Profil gewählt (Profiltyp %d)", p->type);
        return s_section_refusal;
    }
    // Each road divides by these: N/A, and the bending stresses by I_y,
    // I_z and the determinant of the second moments.
    const double D = p->I_y * p->I_z - p->I_yz * p->I_yz;
    const struct {
        const char* name;
        double      value;
    } divisors[] = {{"A", p->A}, {"I_y", p->I_y}, {"I_z", p->I_z}, {"I_y I_z - I_yz²", D}};
    // The negated comparison also catches NaN, and isfinite catches infinity. The first failing
    // entry is the one reported: I_y = 4, I_z = 1 and I_yz = 2 pass singly, but their determinant
    // of 0 is refused.
    for (const auto& d : divisors)
        if (!(d.value > 0) || !std::isfinite(d.value)) return _Refuse_Value(d.name, d.value);
    return nullptr;
}
