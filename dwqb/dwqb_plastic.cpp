// dwqb_plastic.cpp - nonlinear model of the thin-walled section and the
// plastic moduli of eight directions.
// The plastic modulus of a direction is the limit moment about that axis
// (through the centroid, with N = 0 in equilibrium) divided by the limit
// stress f_u of the law: W_pl = M_pl / f_u. The limit-load iteration of the
// nonlinear engine finds M_pl for the target (N, My, Mz, B) = (0, f_u, 0, 0)
// as a load factor, so w_pl = 1e6 x load factor (m3 to cm3).
#include "dwqb/dwqb_plastic.h"
#include "lib/ctools_num.h"

#include <cmath>

#include "dwqb/dwqb_tree.h"
#include "dwqb/dwqb_outline.h"
#include "xmasque/xm_domain.h"
#include "xmasque/xm_integrate.h"
#include "xmasque/xm_limit.h"
#include "xmasque/xmasque.h"

// Turns the outline of a section into a fibre-type model of the nonlinear engine and reads limit
// moments from it. One walk over the result tree gives each line a group with its own
// stress-strain line, a loop of edges and a strain plane fitted to its warping; the planes are
// then normalised over the whole section. Slot 0 of the model's plastic arrays holds the section
// with the default law, slot 1 the one with a caller's law, and a failed flag per slot stops
// repeated builds. Limit states change engine-wide mode flags and resultant factors, so they are
// saved before and put back after each search.
static const double LAW_LIMIT_STRAIN = 150.0;     // mm/m
static const double DEFAULT_GAMMA = 1.1;
static const double SAME_LAW = 1e-8;
static const double CM = 0.01;    // cm to m
static const double CM2 = 0.0001; // cm2 to m2

// Filled by _Default_Law. DWQB_Direction_Results also reads its f_u from here, which fits because
// slot 0 is built with no other law.
static XM_Law_Parameters s_default_law;
static int s_default_made = 0;
// The law last asked for in slot 1. DWQB_Get_Plastic_Section compares with it to decide between
// reuse and a new build.
static DWQB_Plastic_Law s_given_params = {0.0, 0.0, 150.0, 0.0001, 0.0};

// Grade with f_y 240 N/mm2 up to 40 mm and 215 above, E = 210000 N/mm2.
static void _Builtin_Default_Steel(double t_mm, double* E, double* f_y)
{
    *E = 210000.0;
    *f_y = t_mm > 40.0 ? 215.0 : 240.0;
}

static DWQB_Default_Steel s_default_steel = _Builtin_Default_Steel;

// A null source restores the built-in grade. The source must be set before the first default law
// is made, because _Default_Law then keeps returning its stored parameters.
void DWQB_Set_Default_Steel(DWQB_Default_Steel source)
{
    s_default_steel = source ? source : _Builtin_Default_Steel;
}

static int _Outline_Mode(void)
{
    return (DWQB_Model.header.flags & DWQB_FLAG_OUTLINE) || DWQB_Model.outline_switch;
}

// The default law, once per run: f_y of the thickest plate divided by 1.1,
// limit strain 150 mm/m, hardening slope f/150.
static const XM_Law_Parameters* _Default_Law(void)
{
    if (s_default_made) return &s_default_law;
    // The thickness is scaled by 10 to the mm the steel source takes: t_max 4.0 gives 40 mm and f
    // = 240 / 1.1 = 218.2, while 4.5 gives 45 mm and f = 215 / 1.1 = 195.5.
    const double t_max = DWQB_Model.properties ? DWQB_Model.properties->t_max : 0.0;
    double E = 0.0, f_y = 0.0;
    s_default_steel(t_max * 10.0, &E, &f_y);
    const double f = f_y / DEFAULT_GAMMA;
    if (!XM_Steel_Law_Parameters(E, f, LAW_LIMIT_STRAIN, f / LAW_LIMIT_STRAIN, &s_default_law))
        return nullptr;
    // Set only after success, so a failed attempt is made again at the next call.
    s_default_made = 1;
    return &s_default_law;
}

// ---- building ------------------------------------------------------------------

static Querschnittsknoten* _Add_Node(DWQB_Plastic_Build* b, double y, double z)
{
    // Numbers start at 1 because the build record starts zeroed. A number is used up even when the
    // node cannot be made.
    Querschnittsknoten* node = XM_New_Node(++b->node_count, y * CM, z * CM);
    if (!node) return nullptr;
    if (!XM_Add_Node(b->model, node)) {
        // Until XM_Add_Node succeeds the node belongs to this function, so it must be freed here.
        XM_Free_Node(node);
        return nullptr;
    }
    return node;
}

static int _Add_Edge(DWQB_Plastic_Build* b, Querschnittsknoten* from, Querschnittsknoten* to)
{
    Querschnittskante* edge = XM_New_Edge(++b->edge_count, from, to, 0.0);
    if (!edge) return 0;
    if (!XM_Add_Edge(b->model, edge)) {
        XM_Free_Edge(edge);
        return 0;
    }
    // The edge must be in the model as well as in the current group, so b->group has to be set
    // before the first call.
    return XM_Add_Edge_To_Area(b->group, edge);
}

// The used segments of the outline as one loop of chords, an arc in the
// polygon on the material's side (DWQB_Outline_Chords). A node or edge that
// cannot be made ends its segment.
static void _Add_Outline_Loop(const DWQB_Line* line, DWQB_Plastic_Build* b)
{
    // Cleared for each line, otherwise the loop would be joined to the last node of the line
    // before.
    b->first_node = b->last_node = nullptr;
    for (const DWQB_Outline_Segment& seg : line->outline) {
        if (!(seg.flags & DWQB_SEG_USED) || (seg.flags & DWQB_SEG_HIDDEN)) continue;
        const int n = DWQB_Outline_Chords(&seg);
        double y, z;
        DWQB_Outline_Chord_Point(-1.0, &seg, &y, &z);
        // Only the first usable segment creates its start node. Later segments continue from
        // last_node, which relies on consecutive segments meeting end to start.
        if (!b->first_node) {
            Querschnittsknoten* node = _Add_Node(b, y, z);
            if (!node) continue;
            b->first_node = b->last_node = node;
        }
        for (int i = 1; i <= n; ++i) {
            // The parameter runs from -1 to 1; n = 4 gives -0.5, 0, 0.5 and 1. The last value is
            // set directly so that rounding cannot move the segment's end.
            const double l = i == n ? 1.0 : -1.0 + 2.0 * i / n;
            DWQB_Outline_Chord_Point(l, &seg, &y, &z);
            Querschnittsknoten* node = _Add_Node(b, y, z);
            if (!node || !_Add_Edge(b, (Querschnittsknoten*)b->last_node, node)) break;
            b->last_node = node;
        }
    }
}

// The least-squares plane p = a_0 + a_y y + a_z z of omega_M over the
// line's area, omega_M the sectorial coordinate about the shear centre.
static void _Fit_Strain_Plane(const DWQB_Line* line, DWQB_Plastic_Build* b)
{
    // A line without a result or with a singular fit still gets this zero plane, with its flag
    // off.
    XM_Strain_Plane plane = {0.0, 0.0, 0.0, 0};
    const DWQB_Line_Result* r = line->result;
    if (r) {
        const double* o = r->part.outline_int;
        const double A = o[0], S_y = o[1], S_z = o[2], I_yy = o[3], I_yz = o[4], I_zz = o[5];
        // Eliminating a_0 from the three normal equations leaves a 2 x 2 system with m, q and t,
        // which are A times the centroidal second moments. For a 2 x 1 rectangle about its centre,
        // A = 2, m = 1.333, t = 0.333, q = 0 and u = 0.444. An area with no extent in one
        // direction gives u = 0.
        const double m = A * I_yy - S_y * S_y, q = A * I_yz - S_y * S_z;
        const double t = A * I_zz - S_z * S_z, u = m * t - q * q;
        if (u != 0.0) {
            // omega_M = omega + c_0 + c_y y + c_z z (the shift of the pole to M)
            const double c_0 = r->ref_z * b->y_M - r->ref_y * b->z_M;
            const double c_y = b->z_M, c_z = -b->y_M;
            const double* w = r->part.warping_int;
            const double* k = r->part.midline_int;
            // W_0, W_y and W_z are the integrals of omega_M times 1, y and z, and W_2 is that of
            // its square. They follow by expanding the shifted omega, so the line needs no second
            // integration.
            const double W_0 = w[0] + c_0 * k[0] + c_y * k[1] + c_z * k[2];
            const double W_y = w[1] + c_0 * k[1] + c_y * k[3] + c_z * k[4];
            const double W_z = w[2] + c_0 * k[2] + c_y * k[4] + c_z * k[5];
            const double W_2 = w[3] + 2.0 * (c_0 * w[0] + c_y * w[1] + c_z * w[2]) +
                               c_0 * c_0 * k[0] + c_y * c_y * k[3] + c_z * c_z * k[5] +
                               2.0 * (c_0 * c_y * k[1] + c_0 * c_z * k[2] + c_y * c_z * k[4]);
            const double r_y = A * W_y - S_y * W_0, r_z = A * W_z - S_z * W_0;
            const double a_y = (t * r_y - q * r_z) / u, a_z = (m * r_z - q * r_y) / u;
            const double a_0 = A != 0.0 ? (W_0 - a_y * S_y - a_z * S_z) / A : 0.0;
            // Section-wide sums for DWQB_Normalize_Strain_Planes: the squares of omega_M and of
            // the plane, then the plane's moments with 1, y and z. They stay in cm units, unlike
            // the stored plane.
            b->sum_omega2 += W_2;
            b->sum_p2 += a_0 * a_0 * A + a_y * a_y * I_yy + a_z * a_z * I_zz +
                         2.0 * (a_0 * a_y * S_y + a_0 * a_z * S_z + a_y * a_z * I_yz);
            b->sum_p += a_0 * A + a_y * S_y + a_z * S_z;
            b->sum_p_y += a_0 * S_y + a_y * I_yy + a_z * I_yz;
            b->sum_p_z += a_0 * S_z + a_y * I_yz + a_z * I_zz;
            // The constant is an area and the slopes are lengths, hence the two factors: a_0 = 50
            // cm2 becomes 0.005 m2 and a_y = 2 cm becomes 0.02 m.
            plane = {a_0 * CM2, a_y * CM, a_z * CM, XM_STRAIN_PLANE_ON};
        }
    }
    XM_Set_Group_Strain_Plane(b->group, &plane);
}

// Returns 0 when an object cannot be made or added, which ends the build; an entry without a line
// counts as done. Stress-strain line and group both carry the line's id, by which
// DWQB_Plastic_Section_Item finds the group again.
int DWQB_Add_Line_Group(const DWQB_Shear_Entry* entry, DWQB_Plastic_Build* b)
{
    if (!entry || !entry->line || !b) return 1;
    const DWQB_Line* line = entry->line;
    Spannungsdehnungslinie* law = XM_New_Stress_Strain_Line(line->id, XM_LINE_TWO_SIDED, "DWQB", b->law);
    if (!law) return 0;
    ++b->line_count;
    if (!XM_Add_Stress_Strain_Line(b->model, law)) {
        XM_Free_Stress_Strain_Line(law);
        return 0;
    }
    Querschnittsgruppe* group = XM_New_Area_Group(line->id, law);
    if (!group) return 0;
    if (!XM_Add_Group(b->model, group)) {
        XM_Free_Group(group);
        return 0;
    }
    b->group = group;
    // Such a line keeps an empty group: it can be found by id but adds no edges and nothing to the
    // plane sums.
    if (line->result && line->result->part.type == DWQB_RESULT_LINE_KIND1) return 1;
    _Add_Outline_Loop(line, b);
    if (b->first_node && b->last_node &&
        !_Add_Edge(b, (Querschnittsknoten*)b->last_node, (Querschnittsknoten*)b->first_node))
        return 0;
    _Fit_Strain_Plane(line, b);
    return 1;
}

// Subtracts first and scales afterwards, both in the m units of the stored planes. Working on a
// copy of each plane carries its on/off flag over unchanged.
static void _Change_Planes(Querschnitt* model, double d_0, double d_y, double d_z, double scale)
{
    for (int i = 0; i < XM_Count_Groups(model); ++i) {
        Querschnittsgruppe* group = XM_Get_Group(model, i);
        if (!group) continue;
        XM_Strain_Plane p = group->strain_plane;
        p.strain = (p.strain - d_0) * scale;
        p.curvature_y = (p.curvature_y - d_y) * scale;
        p.curvature_z = (p.curvature_z - d_z) * scale;
        XM_Set_Group_Strain_Plane(group, &p);
    }
}

static double _Det3(const double m[3][3])
{
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

// The planes minus the plane g that carries their N, My and Mz over the whole
// section (solved by Cramer's rule), then scaled to the exact int omega^2 dA.
int DWQB_Normalize_Strain_Planes(const DWQB_Part* root, DWQB_Plastic_Build* b)
{
    if (!root || !b || !b->model) return 1;
    const double* o = root->outline_int;
    // The section's area, first and second moments in cm units, so that M g = v states that g has
    // the same three resultants as all line planes together.
    const double M[3][3] = {{o[0], o[1], o[2]}, {o[1], o[3], o[4]}, {o[2], o[4], o[5]}};
    const double v[3] = {b->sum_p, b->sum_p_y, b->sum_p_z};
    const double D = _Det3(M);
    if (D != 0.0) {
        double g[3];
        for (int c = 0; c < 3; ++c) {
            double Mc[3][3];
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) Mc[i][j] = j == c ? v[i] : M[i][j];
            g[c] = _Det3(Mc) / D;
        }
        // Must come before the scaling below, which would otherwise also stretch the part being
        // removed.
        _Change_Planes(b->model, g[0] * CM2, g[1] * CM, g[2] * CM, 1.0);
        // Because M g = v, the integral of (p - g)^2 equals that of p^2 less g times v, so the sum
        // can be corrected without visiting the lines again.
        b->sum_p2 -= g[0] * v[0] + g[1] * v[1] + g[2] * v[2];
    }
    const double a = b->sum_omega2, p2 = b->sum_p2;
    // Planes that already match within 1e-8 are left alone, and so are negligible ones, where the
    // quotient would explode. With a = 144 and p2 = 100 the factor is 1.2.
    if (std::fabs(p2 - a) > 1e-8 * (std::fabs(a) + std::fabs(p2)) && std::fabs(p2) > 1e-8 * std::fabs(a))
        _Change_Planes(b->model, 0.0, 0.0, 0.0, std::sqrt(std::fabs(a / p2)));
    return 1;
}

static int _Build_Parts(DWQB_Part* root, DWQB_Plastic_Build* b)
{
    DWQB_Walk walk = {};
    walk.visit_entry = [](DWQB_Shear_Entry* entry, void* user) {
        return DWQB_Add_Line_Group(entry, (DWQB_Plastic_Build*)user);
    };
    walk.entry_user = b;
    for (int i = 0; i < root->count; ++i)
        if (!_Walk_Part(root->children[i], &walk)) return 0;
    return 1;
}

int DWQB_Build_Plastic_Section(const XM_Law_Parameters* law)
{
    const unsigned int mode = XM_Get_Mode_Flags();
    XM_Set_Mode_Flags(mode | XM_MODE_STRAIN_PLANES);
    // The slot must be chosen before a null law is replaced by the default one on the next line.
    const int slot = law ? 1 : 0;
    if (!law) law = _Default_Law();
    // The slot is emptied before building, so after a failure it holds no model and only the
    // failed flag is set.
    XM_Free_Querschnitt(DWQB_Model.plastic_model[slot]);
    DWQB_Model.plastic_model[slot] = nullptr;
    DWQB_Model.plastic_failed[slot] = 0;
    DWQB_Part* root = DWQB_Model.root;
    DWQB_Plastic_Build b = {};
    b.law = law;
    int ok = law && root && root->type == DWQB_RESULT_GROUP;
    if (ok) {
        b.model = XM_New_Querschnitt(++b.section_count, 0);
        ok = b.model != nullptr;
    }
    if (ok) {
        // Without warping results the pole stays at (0, 0) from the zeroed record.
        if (DWQB_Model.warping) {
            b.y_M = DWQB_Model.warping->y_M;
            b.z_M = DWQB_Model.warping->z_M;
        }
        ok = _Build_Parts(root, &b);
    }
    if (ok) {
        // Needs the sums of all lines, hence only after the whole tree has been walked.
        DWQB_Normalize_Strain_Planes(root, &b);
        XM_Update_Querschnitt(b.model, 0);
        DWQB_Model.plastic_model[slot] = b.model;
    } else {
        XM_Free_Querschnitt(b.model);
        DWQB_Model.plastic_failed[slot] = 1;
    }
    XM_Set_Mode_Flags(mode);
    return ok;
}

// ---- limit states -------------------------------------------------------------

void DWQB_Limit_State(Querschnitt* model, DWQB_Direction_Result* out,
                      const XM_Analysis_Options* saved_options, double f_u, double y0, double z0,
                      double angle, const double* saved_factors, int kind)
{
    // The axis is recorded even if no limit state is found; w_pl then keeps the marker set by
    // _No_Limit_State.
    out->y0 = y0;
    out->z0 = z0;
    out->angle = angle;
    const double F[4] = {0.0, f_u, 0.0, 0.0};
    const XM_Solver_Options solver = {1e-6, 100};
    const unsigned int mode = XM_Get_Mode_Flags();
    XM_Analysis_Options options = *saved_options;
    options.flags &= ~XM_OPTION_WARPING;
    XM_Set_Analysis_Options(model, &options);
    XM_Limit_Result result = {};
    int flags = 0;
    // Kind 0 balances only N and My, starting from a given state, and leaves Mz free. Kind 1 also
    // demands Mz = 0.
    if (kind == 0) {
        const double factors[4] = {1.0, 1.0, 0.0, 0.0};
        XM_Set_Resultant_Factors(factors);
        result.state = {PI / 2.0, 0.0, 0.01, 0.0};
        flags = XM_LIMIT_FROM_STATE;
    } else {
        const double factors[4] = {1.0, 1.0, 1.0, 0.0};
        XM_Set_Resultant_Factors(factors);
    }
    // The search runs without warping and strain planes; both are switched on later to evaluate
    // the state it found.
    XM_Set_Mode_Flags(mode & ~XM_MODE_STRAIN_PLANES);
    if (XM_Calc_Limit_State(model, F, 1.0, &solver, &result, flags)) {
        // The target moment is f_u itself, so the load factor already is M / f_u in m3: 0.0005
        // gives 500 cm3.
        out->w_pl = 1e6 * result.load_factor;
        out->kappa = result.state.curvature;
        out->warp = result.state.warping;
        double na[3];
        XM_Neutral_Axis(model, &result.state, na);
        out->na_angle = na[0];
        const double c = std::cos(angle), s = std::sin(angle);
        // Turns the neutral axis point from the placed model's axes in m back to section
        // coordinates in cm. For angle = 90 degrees and na = (.., 0.02, 0) the point lies 2 cm
        // above z0 at y = y0.
        const double y_P = y0 + 100.0 * (na[1] * c - na[2] * s);
        const double z_P = z0 + 100.0 * (na[1] * s + na[2] * c);
        const double phi = angle + na[0];
        // Cuts the neutral axis with the line y = y0 or z = z0 through the reference point.
        // Dividing by the larger of cosine and sine keeps the divisor at 0.707 or more; phi = 0
        // gives z_na = z_P.
        if (std::fabs(std::cos(phi)) > std::fabs(std::sin(phi))) {
            out->z_na = z_P + std::sin(phi) * (y0 - y_P) / std::cos(phi);
            out->y_na = y0;
        } else {
            out->y_na = y_P + std::cos(phi) * (z0 - z_P) / std::sin(phi);
            out->z_na = z0;
        }
        options.flags |= XM_OPTION_WARPING;
        XM_Set_Analysis_Options(model, &options);
        const double all[4] = {1.0, 1.0, 1.0, 1.0};
        XM_Set_Resultant_Factors(all);
        XM_Set_Mode_Flags(mode | XM_MODE_STRAIN_PLANES);
        double R[4];
        // Same strain state, now with all four resultants: w_mz shows the Mz left over, w_b the
        // bimoment, scaled by 1e8 from m4 to cm4.
        XM_Calc_Resultants(model, &result.state, 1.0, R);
        out->w_mz = 1e6 * R[XM_MZ] / f_u;
        out->w_b = 1e8 * R[XM_B] / f_u;
    }
    // Restored on success and failure alike, so that the second kind starts from the same settings
    // as the first.
    XM_Set_Mode_Flags(mode);
    XM_Set_Analysis_Options(model, saved_options);
    XM_Set_Resultant_Factors(saved_factors);
}

static void _No_Limit_State(DWQB_Direction_Result* r)
{
    *r = DWQB_Direction_Result{};
    r->w_pl = DWQB_NO_LIMIT_STATE;
}

void DWQB_Direction_Limit_States(Querschnitt* model, DWQB_Direction_Result* first,
                                 DWQB_Direction_Result* second, double f_u, double y0, double z0,
                                 double angle)
{
    _No_Limit_State(first);
    _No_Limit_State(second);
    if (!model) return;
    const XM_Placement kept = model->placement;
    // Moves the model's axes to (y0, z0) and turns them by angle, so that My is the moment about
    // the wanted direction. The former placement is put back at the end.
    XM_Set_Placement(model, y0 * CM, z0 * CM, angle, 0);
    XM_Analysis_Options options = {};
    XM_Get_Analysis_Options(model, &options);
    double factors[4];
    const double* saved = XM_Get_Resultant_Factors(factors);
    DWQB_Limit_State(model, first, &options, f_u, y0, z0, angle, saved, 0);
    DWQB_Limit_State(model, second, &options, f_u, y0, z0, angle, saved, 1);
    XM_Set_Placement_From(model, &kept, 0);
}

int DWQB_Direction_Results(DWQB_Direction_Result out[8])
{
    if (!out) return 0;
    // Done before the checks below, so every early return leaves the eight results marked as
    // having no limit state.
    for (int i = 0; i < 8; ++i) _No_Limit_State(&out[i]);
    if (!_Outline_Mode() || DWQB_Model.plastic_failed[0]) return 0;
    if (!DWQB_Model.plastic_model[0] && !DWQB_Build_Plastic_Section(nullptr)) return 0;
    Querschnitt* model = DWQB_Model.plastic_model[0];
    if (!model) return 0;
    const XM_Law_Parameters& law = s_default_law;
    // Stress of the hardening branch at the limit strain. For example betaZ = 200, slope 1, epsZ =
    // 1 and epsu = 150 give 349.
    const double f_u = (law.epsu - law.epsZ) * law.steigung + law.betaZ;
    double y0 = 0.0, z0 = 0.0, alpha = 0.0;
    if (DWQB_Model.properties) {
        y0 = DWQB_Model.properties->y_s;
        z0 = DWQB_Model.properties->z_s;
        alpha = DWQB_Model.properties->alpha;
    }
    const double angles[4] = {0.0, PI / 2.0, alpha, alpha + PI / 2.0};
    // Entries 0 to 3 hold kind 0 and entries 4 to 7 kind 1 for the same four angles, so out[2] and
    // out[6] both belong to alpha.
    for (int i = 0; i < 4; ++i)
        DWQB_Direction_Limit_States(model, &out[i], &out[i + 4], f_u, y0, z0, angles[i]);
    return 1;
}

static int _Same_Law(const DWQB_Plastic_Law* a, const DWQB_Plastic_Law* b)
{
    // The tolerance is absolute and applied to each value separately.
    return std::fabs(a->f_y - b->f_y) <= SAME_LAW && std::fabs(a->E - b->E) <= SAME_LAW &&
           std::fabs(a->eps_u - b->eps_u) <= SAME_LAW &&
           std::fabs(a->hardening - b->hardening) <= SAME_LAW &&
           std::fabs(a->option_value - b->option_value) <= SAME_LAW;
}

Querschnitt* DWQB_Get_Plastic_Section(const DWQB_Plastic_Law* law)
{
    if (!law || !_Outline_Mode()) return nullptr;
    // A changed law discards the old model and its failed flag. An unchanged one returns null
    // after a failed build, the existing model if there is one, and otherwise builds it.
    if (!_Same_Law(law, &s_given_params)) {
        XM_Free_Querschnitt(DWQB_Model.plastic_model[1]);
        DWQB_Model.plastic_model[1] = nullptr;
        DWQB_Model.plastic_failed[1] = 0;
        s_given_params = *law;
    } else if (DWQB_Model.plastic_failed[1]) {
        return nullptr;
    } else if (DWQB_Model.plastic_model[1]) {
        return DWQB_Model.plastic_model[1];
    }
    const double eps_u = law->eps_u > 0.0 ? law->eps_u : LAW_LIMIT_STRAIN;
    XM_Law_Parameters params;
    // The factor 10 brings E and f_y to the N/mm2 of the default law. With f_y = 24, hardening
    // 0.001 and eps_u = 150 the slope is 0.001 x 240 x 1000 / 150 = 1.6.
    if (!XM_Steel_Law_Parameters(law->E * 10.0, law->f_y * 10.0, eps_u,
                                 law->hardening * (law->f_y * 10.0 * 1000.0 / eps_u), &params) ||
        !DWQB_Build_Plastic_Section(&params))
        return nullptr;
    Querschnitt* model = DWQB_Model.plastic_model[1];
    if (!model) return nullptr;
    XM_Analysis_Options options;
    if (!XM_Get_Analysis_Options(model, &options)) return model;
    options.value = law->option_value;
    if (law->option_value > 0.0) options.flags |= XM_OPTION_RESIDUAL;
    else options.flags &= ~XM_OPTION_RESIDUAL;
    XM_Set_Analysis_Options(model, &options);
    return model;
}

// Never builds: the result is null until DWQB_Get_Plastic_Section has filled slot 1.
Querschnitt* DWQB_Plastic_Section(void)
{
    if (!_Outline_Mode() || DWQB_Model.plastic_failed[1]) return nullptr;
    return DWQB_Model.plastic_model[1];
}

Querschnittsgruppe* DWQB_Plastic_Section_Item(Querschnitt* model, int line_id)
{
    return model ? XM_Find_Group(model, line_id) : nullptr;
}
