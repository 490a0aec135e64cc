// dwqb_linevalues.cpp - point values of the line model.
// Outline mode: the points lie on the true outline (faces from the outline
// segments, the midline over the whole line with its end pieces) and take
// their coefficients from the line values of the result tree. Plain mode:
// the points lie on the chord and its offsets by t/2, the coefficients come
// from the plain-mode tables of the lines (shear flows along the model axes,
// turned here to the principal axes).
#include "dwqb/dwqb_linevalues.h"

#include <cmath>

#include "dwqb/dwqb_lineval.h"
#include "dwqb/dwqb_lmtables.h"
#include "dwqb/dwqb_model.h"
#include "dwqb/dwqb_point.h"
#include "dwqb/dwqb_tri.h"

// Copies the results of a calculation into the tables of Line_Model, with eleven stations per line
// and three points per station. DWQB_Store_Model_Line_Values finds each line by its id in the
// header and passes it to _Outline_Station or _Plain_Line, which fill the same index layout from
// different sources. DWQB_Store_Model_Plate_Data is a separate pass whose start and end entries
// are indices into those point tables. Both passes stop at the first line they cannot find and
// ignore lines beyond LINE_MODEL_MAX_LINES.
static const double PLAIN_NO_WARPING = 1e-10;

static double _Inverse(double v)
{
    // A thickness or section value of 0 thus gives a coefficient of 0, not infinity.
    return v != 0.0 ? 1.0 / v : 0.0;
}

// Forces about the centroid along the principal axes.
void DWQB_Centroid_Normal_Coefficients(double out[3], double y, double z)
{
    DWQB_Normal_Stress_Coefficients(y, z, 1, 0.0, 0.0, 1, 0.0, out);
}

static void _Normal(Line_Model_Tables& m, int j, const DWQB_Line* line)
{
    double c[3] = {0.0, 0.0, 0.0};
    // The coordinates of point j must already be stored. Lines of this result type keep zero
    // coefficients and so take no normal stress from N, M1 or M2.
    if (!(line->result && line->result->part.type == DWQB_RESULT_LINE_KIND1))
        DWQB_Centroid_Normal_Coefficients(c, m.point_y[j], m.point_z[j]);
    m.coef_N[j] = c[0];
    m.coef_M1[j] = c[1];
    m.coef_M2[j] = c[2];
}

// The outline-mode values of one station k of line i.
static void _Outline_Station(Line_Model_Tables& m, DWQB_Line* line, int i, int k)
{
    const double s = -1.0 + 0.2 * k;
    const int j = 33 * i + 3 * k, st = 11 * i + k;
    const DWQB_Outline_Segment* o = line->outline;
    const bool ends = (o[0].flags & DWQB_SEG_USED) && (o[4].flags & DWQB_SEG_USED);
    const double lo = ends ? o[0].u_1 : -1.0, hi = ends ? o[4].u_2 : 1.0;
    // Stretches the stations over the end pieces: with lo = -1.1 and hi = 1.1, s = 0.5 lands at
    // 0.55. The flows and omega below are still taken at s itself.
    _Line_Point(lo + (s + 1.0) * 0.5 * (hi - lo), 0.0, &line->geometry, &m.point_y[j],
                &m.point_z[j]);
    DWQB_Line_Outline_Position(line, s, 1.0, &m.point_y[j + 1], &m.point_z[j + 1]);
    DWQB_Line_Outline_Position(line, s, -1.0, &m.point_y[j + 2], &m.point_z[j + 2]);
    for (int p = 0; p < 3; ++p) _Normal(m, j + p, line);
    double v[5];
    _Line_Shear_Values(line, 1, v, s, 0.0, 0);
    m.flow_q1[st] = v[0];
    m.flow_q2[st] = v[1];
    // The circulating flow is constant along a line, so one station is enough.
    if (k == 0) m.cell_flow[i] = v[2];
    // This call overwrites v with stresses, so the flows have to be stored before it.
    _Line_Shear_Values(line, 1, v, s, 0.0, 1);
    const double k_t = DWQB_Open_Torsion_Term(v[3], v[4]);
    for (int p = 0; p < 3; ++p) {
        m.coef_V1[j + p] = v[0];
        m.coef_V2[j + p] = v[1];
    }
    m.coef_Tt[j] = v[2];
    // The open-wall part changes sign across the thickness: it is subtracted on the left face,
    // added on the right and absent on the midline.
    m.coef_Tt[j + 1] = v[2] - k_t;
    m.coef_Tt[j + 2] = v[2] + k_t;
    double w[5];
    _Line_Warping_Values(line, 2, w, s, 0.0, 0.0, 0);
    const double omega = w[0];
    m.flow_qw[st] = w[3];
    // w[4] is the inverse thickness; a 0 there stands for thickness 0 and is kept.
    const double thickness = w[4] != 0.0 ? 1.0 / w[4] : w[4];
    // Stations 0 and 10 are the ends a and b; their omega is written back to the line as well as
    // to the table.
    if (k == 0) m.omega_a[i] = line->omega_a = omega;
    if (k == 10) m.omega_b[i] = line->omega_b = omega;
    _Line_Warping_Values(line, 2, w, s, 0.0, 0.0, 1);
    // Needs omega from the flow form together with the stress-form value, hence the copy taken
    // before w was overwritten.
    const double c_B = DWQB_Bimoment_Coefficient(omega, w[0]);
    for (int p = 0; p < 3; ++p) {
        m.point_omega[j + p] = omega;
        m.point_thickness[j + p] = thickness;
        m.coef_B[j + p] = c_B;
        m.coef_Tw[j + p] = w[3];
    }
}

// The values of line i in plain mode: chord, faces at +-t/2, plain-mode tables.
static void _Plain_Line(Line_Model_Tables& m, const DWQB_Line* line, int i)
{
    const DWQB_Section_Header& h = DWQB_Model.header;
    const DWQB_Section_Values_Record& S = DWQB_Section_Values;
    const int a = h.line_a[i], b = h.line_b[i];
    // A negative node index stands for no node and places that end at the origin.
    const double ya = a >= 0 ? h.node_y[a] : 0.0, za = a >= 0 ? h.node_z[a] : 0.0;
    const double yb = b >= 0 ? h.node_y[b] : 0.0, zb = b >= 0 ? h.node_z[b] : 0.0;
    const double t = h.line_t[i], L = std::hypot(yb - ya, zb - za);
    // The chord direction turned a quarter to the left. A line from (0, 0) to (10, 0) with t = 1
    // has the normal (0, 1), so its faces lie at z = 0.5 and -0.5; at length 0 all three points
    // coincide.
    const double n_y = L > 0.0 ? -(zb - za) / L : 0.0, n_z = L > 0.0 ? (yb - ya) / L : 0.0;
    const double c = std::cos(S.alpha), s = std::sin(S.alpha);
    const double inv_t = _Inverse(t), inv_I_T = _Inverse(S.I_T);
    // A warping constant this close to 0 counts as none, which makes coef_B 0 along the whole
    // line.
    const double inv_I_w = std::fabs(S.I_w) > PLAIN_NO_WARPING ? 1.0 / S.I_w : 0.0;
    m.cell_flow[i] = line->cell_flow;
    m.omega_a[i] = line->omega_a;
    m.omega_b[i] = line->omega_b;
    for (int k = 0; k < 11; ++k) {
        const int j = 33 * i + 3 * k, st = 11 * i + k;
        m.flow_q1[st] = -line->flow_2[k];
        m.flow_q2[st] = -line->flow_1[k];
        m.flow_qw[st] = 0.0;
        const double y = ya + 0.1 * k * (yb - ya), z = za + 0.1 * k * (zb - za);
        const double omega = line->omega_a + 0.1 * k * (line->omega_b - line->omega_a);
        const double off[3] = {0.0, t / 2, -t / 2};
        for (int p = 0; p < 3; ++p) {
            m.point_y[j + p] = y + off[p] * n_y;
            m.point_z[j + p] = z + off[p] * n_z;
            m.point_omega[j + p] = omega;
            m.point_thickness[j + p] = t;
            double cn[3];
            DWQB_Centroid_Normal_Coefficients(cn, m.point_y[j + p], m.point_z[j + p]);
            m.coef_N[j + p] = _Inverse(S.A);
            m.coef_M1[j + p] = cn[1];
            m.coef_M2[j + p] = cn[2];
            // The flow tables keep the model axes; only these stress coefficients are turned by
            // alpha. With alpha = 0, coef_V1 is simply flow_q1 / t.
            m.coef_V1[j + p] = (c * m.flow_q1[st] + s * m.flow_q2[st]) * inv_t;
            m.coef_V2[j + p] = (c * m.flow_q2[st] - s * m.flow_q1[st]) * inv_t;
            m.coef_B[j + p] = omega * inv_I_w;
            m.coef_Tw[j + p] = 0.0;
        }
        m.coef_Tt[j] = line->cell_flow * inv_t;
        // With t = 1 and I_T = 50 the faces differ from the midline by -0.02 and +0.02.
        m.coef_Tt[j + 1] = line->cell_flow * inv_t - t * inv_I_T;
        m.coef_Tt[j + 2] = line->cell_flow * inv_t + t * inv_I_T;
    }
}

int DWQB_Store_Model_Line_Values(void)
{
    Line_Model_Tables& m = Line_Model;
    const DWQB_Section_Values_Record& S = DWQB_Section_Values;
    const DWQB_Section_Header& h = DWQB_Model.header;
    // The plain mode leaves the header's line list to its readers: fill it.
    if (h.line_count == 0 && DWQB_Model.first_line) _Store_Model_Arrays();
    m.alpha = S.alpha;
    m.y_s = S.y_s;
    m.z_s = S.z_s;
    m.y_M = S.y_M;
    m.z_M = S.z_M;
    const int n = h.line_count < LINE_MODEL_MAX_LINES ? h.line_count : LINE_MODEL_MAX_LINES;
    m.line_count = n;
    m.station_count = 11 * n;
    m.point_count = 33 * n;
    m.cos_alpha = std::cos(S.alpha);
    m.sin_alpha = std::sin(S.alpha);
    const bool outline = (h.flags & DWQB_FLAG_OUTLINE) || DWQB_Model.outline_switch;
    DWQB_Section_Properties* kept = DWQB_Model.properties;
    // The shear and warping evaluators read the properties through this pointer, so it is
    // redirected for the loop. The loop ends through code, not a return, so the pointer is put
    // back after a missing line too.
    if (outline && kept) DWQB_Model.properties = &DWQB_Model.working_block;
    int code = 0;
    for (int i = 0; i < n && !code; ++i) {
        DWQB_Line* line = DWQB_Find_Line(h.line_id[i]);
        if (!line) {
            code = DWQB_TRANSFER_LINES;
        } else if (outline) {
            for (int k = 0; k < 11; ++k) _Outline_Station(m, line, i, k);
        } else {
            _Plain_Line(m, line, i);
        }
    }
    DWQB_Model.properties = kept;
    return code;
}

int DWQB_Store_Model_Plate_Data(void)
{
    Line_Model_Tables& m = Line_Model;
    const DWQB_Section_Header& h = DWQB_Model.header;
    if (h.line_count <= 0) return 0;
    // Entry 0 is reset before the model is checked, so a failure here leaves no old plate in it.
    m.plate_type[0] = PLATE_NONE;
    m.ct_ratio[0] = 0.0;
    if (!DWQB_Model.first_line) return DWQB_TRANSFER_PLATES;
    const int n = h.line_count < LINE_MODEL_MAX_LINES ? h.line_count : LINE_MODEL_MAX_LINES;
    for (int i = 0; i < n; ++i) {
        m.plate_type[i] = PLATE_NONE;
        m.ct_ratio[i] = 0.0;
        const DWQB_Line* line = DWQB_Find_Line(h.line_id[i]);
        if (!line) return DWQB_TRANSFER_PLATES;
        int type;
        // Other support values leave PLATE_NONE and skip the rest, so the point indices of such a
        // line are not written; read plate_type first.
        switch (line->support) {
        case 1: type = 1; break;
        case 2: type = 0; break;
        case 3: type = 2; break;
        default: continue;
        }
        m.plate_type[i] = type;
        if (line->chain_t != 0.0) m.ct_ratio[i] = std::fabs(line->chain_width / line->chain_t);
        m.plate_start_point[i] = 33 * line->chain_first + (line->chain_dir_a == 1 ? 30 : 0);
        m.plate_end_point[i] = 33 * line->chain_last + (line->chain_dir_b == 1 ? 30 : 0);
        m.plate_end_params[i][0] = line->cut_a;
        m.plate_end_params[i][1] = line->cut_b;
    }
    return 0;
}
