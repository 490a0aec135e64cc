// fems_section.cpp - section constants and nodal results of both passes.
// Pass 1: omega0 solves the St. Venant warping problem about the net's origin.
// The shear centre is the pole about which the warping ordinate is orthogonal
// to y and z (Trefftz); I_t = Int (y^2 + z^2 - y omega0,z + z omega0,y), I_w the
// square integral of the ordinate referred to the shear centre with zero mean.
// Pass 2: phi_y, phi_z solve -Laplace(phi) = y - y_S, z - z_S with zero normal
// derivative; with Poisson's term (nu = 0.3) the fields are grad phi + h, h
// the divergence-free field of Saint-Venant's flexure with its twist taken off
// (no torque about the shear centre); the inverse of their resultant matrix G
// combines them into fields of unit shear resultant, the shear stresses of a
// unit Vy or Vz; kappa = A Int |tau|^2 (energy-equivalent shear factor).
// Several parts twist together (I_t summed) and share a unit shear force by
// their second moments about the whole centroid.
// Node stresses: the area-weighted mean of the node's element gradients. At
// a node of a free face that mean takes the gradients of elements that lie
// inside the section, and the stress there peaks at the face (St. Venant
// torsion of a flat bar: 2.6 % low at the net density of the road, 9 % at
// the coarsest); the face stresses take the component along the face from
// the face's own edges instead (FEMS_Face_Node).
// Module state: the sum tables and records of the last evaluation, the part
// centroids and the 18 parameters; they live until FEMS_Release_Section.
#include "femsolver/fems_section.h"

#include "femsolver/fems_element.h"
#include "femsolver/fems_net.h"

#include <cmath>
#include <cstring>
#include <vector>

double FEMS_Params[FEMS_PARAM_COUNT];

static std::vector<FEMS_Pass1_Sums> s_sums1;
static std::vector<FEMS_Pass1_Part> s_part1;
static std::vector<FEMS_Pass2_Sums> s_sums2;
static std::vector<FEMS_Pass2_Part> s_part2;
static std::vector<double>          s_centroids;   // y_S, z_S per part
static std::vector<FEMS_Poisson_Field> s_poisson;  // Poisson's term of the shear functions per part

static const double ZERO_CENTROID[2] = { 0, 0 };

const FEMS_Pass1_Part* FEMS_Pass1_Record(int part)
{
    return part >= 0 && part < (int)s_part1.size() ? &s_part1[part] : nullptr;
}

const FEMS_Pass2_Part* FEMS_Pass2_Record(int part)
{
    return part >= 0 && part < (int)s_part2.size() ? &s_part2[part] : nullptr;
}

const double* FEMS_Part_Centroid(int part)
{
    if (part < 0 || 2 * part + 1 >= (int)s_centroids.size()) return ZERO_CENTROID;
    return &s_centroids[2 * part];
}

const FEMS_Poisson_Field* FEMS_Part_Poisson(int part)
{
    return part >= 1 && part < (int)s_poisson.size() ? &s_poisson[part] : nullptr;
}

void FEMS_Release_Section(void)
{
    std::vector<FEMS_Pass1_Sums>().swap(s_sums1);
    std::vector<FEMS_Pass1_Part>().swap(s_part1);
    std::vector<FEMS_Pass2_Sums>().swap(s_sums2);
    std::vector<FEMS_Pass2_Part>().swap(s_part2);
    std::vector<double>().swap(s_centroids);
    std::vector<FEMS_Poisson_Field>().swap(s_poisson);
    memset(FEMS_Params, 0, sizeof FEMS_Params);
}

// Element stresses: the element's exact integrals go into its part's sums and
// its corner gradients and area shares into the result slots of its corners,
// which the node results of each pass divide by the summed shares.
// The element's mean of an added field (Poisson's term of the shear
// functions) goes with its gradient, so the node values times their shares
// still sum the field's integral exactly.
static void _Field_Gradient(const FEMS_Element* element, const FEMS_Triangle* t, const FEMS_Gradients* g,
                            const double v[3], const double mean[2], int tauxy, int tauxz, int area)
{
    double out[3][2], share[3];
    FEMS_Element_Gradient(t, g, v, out, share);
    for (int k = 0; k < 3; k++) {
        double* r = element->nodes[k]->results;
        r[tauxy] += out[k][0] + share[k] * mean[0];
        r[tauxz] += out[k][1] + share[k] * mean[1];
        r[area] += share[k];
    }
}

void FEMS_Field_Gradient(const FEMS_Element* element, const FEMS_Triangle* t, const FEMS_Gradients* g,
                         const double v[3], int tauxy, int tauxz, int area)
{
    static const double none[2] = { 0, 0 };
    _Field_Gradient(element, t, g, v, none, tauxy, tauxz, area);
}

void FEMS_Field_Gradients_3(const FEMS_Element* element, const FEMS_Triangle* t, const FEMS_Gradients* g,
                            const double v[3][3], const FEMS_Poisson_Field* p)
{
    static const int slots[3][3] = { { FEMS_VY_TAUXY, FEMS_VY_TAUXZ, FEMS_VY_AREA },
                                     { FEMS_VZ_TAUXY, FEMS_VZ_TAUXZ, FEMS_VZ_AREA },
                                     { FEMS_TW_TAUXY, FEMS_TW_TAUXZ, FEMS_TW_AREA } };
    for (int f = 0; f < 3; f++) {
        double mean[2] = { 0, 0 };
        if (p && f < 2) FEMS_Poisson_Mean(t, p, f, mean);
        _Field_Gradient(element, t, g, v[f], mean, slots[f][0], slots[f][1], slots[f][2]);
    }
}

void FEMS_Add_Element_Stresses_1(const FEMS_Element* element, FEMS_Pass1_Sums* part_sums)
{
    FEMS_Triangle t;
    FEMS_Element_Triangle(element, &t);
    FEMS_Gradients g;
    FEMS_Triangle_Gradients(&t, &g);
    double v[3];
    for (int k = 0; k < 3; k++) v[k] = element->nodes[k]->rhs_row[0][0];
    FEMS_Pass1_Element_Sums(&t, v, &part_sums[element->part]);
    FEMS_Field_Gradient(element, &t, &g, v, FEMS_TP_TAUXY, FEMS_TP_TAUXZ, FEMS_TP_AREA);
}

void FEMS_Add_Element_Stresses_2(const FEMS_Element* element, FEMS_Pass2_Sums* part_sums)
{
    FEMS_Triangle t;
    FEMS_Element_Triangle(element, &t);
    FEMS_Gradients g;
    FEMS_Triangle_Gradients(&t, &g);
    double v[3][3];
    for (int f = 0; f < 3; f++)
        for (int k = 0; k < 3; k++) v[f][k] = element->nodes[k]->rhs_row[0][f];
    const FEMS_Poisson_Field* p = FEMS_Part_Poisson(element->part);
    FEMS_Pass2_Element_Sums(&t, v, p, &part_sums[element->part]);
    FEMS_Field_Gradients_3(element, &t, &g, v, p);
}

static double _Inverse(double x) { return x != 0 ? 1.0 / x : 0.0; }

// Centroid and centroidal second moments from area sums.
static void _Centroid_Values(const double* s, double* yS, double* zS, double* Iyy, double* Izz, double* Iyz)
{
    double A = s[FEMS_S_A];
    *yS = s[FEMS_S_Y] / A;
    *zS = s[FEMS_S_Z] / A;
    *Iyy = s[FEMS_S_YY] - *yS * s[FEMS_S_Y];
    *Izz = s[FEMS_S_ZZ] - *zS * s[FEMS_S_Z];
    *Iyz = s[FEMS_S_YZ] - *yS * s[FEMS_S_Z];
}

// Principal second moments: a = I_zz, x = I_yz, b = I_yy; the angle ends in
// [-pi/4, pi/4], first = I_eta = Int zeta^2, second = I_zeta = Int eta^2.
void FEMS_Principal_Axes(double a, double x, double b, double* first, double* second, double* angle)
{
    const double pi = 4.0 * atan(1.0);
    if (fabs(x) <= 1e-6 * (fabs(a) + fabs(b))) {
        *first = a;
        *second = b;
        *angle = 0;
        return;
    }
    double alpha = 0.5 * atan2(-2 * x, a - b);
    double r = sqrt((a - b) * (a - b) + 4 * x * x);
    double one = 0.5 * (a + b + r), two = 0.5 * (a + b - r);
    if (alpha > pi / 4) {
        std::swap(one, two);
        alpha -= pi / 2;
    } else if (alpha < -pi / 4) {
        std::swap(one, two);
        alpha += pi / 2;
    }
    *first = one;
    *second = two;
    *angle = alpha;
}

// ---------------------------------------------------------------------------
// Pass 1
// ---------------------------------------------------------------------------

void FEMS_Pass1_Part_Values(const FEMS_Pass1_Sums* sums, FEMS_Pass1_Part* r)
{
    memset(r, 0, sizeof *r);
    const double* s = sums->area;
    const double* w = sums->omega;
    double A = s[FEMS_S_A];
    if (A == 0) return;
    r->A = A;
    _Centroid_Values(s, &r->yS, &r->zS, &r->Iyy, &r->Izz, &r->Iyz);
    double d_inv = _Inverse(r->Izz * r->Iyy - r->Iyz * r->Iyz);
    double mean = w[FEMS_M_V] / A;
    double oy = w[FEMS_M_VY] - r->yS * w[FEMS_M_V];
    double oz = w[FEMS_M_VZ] - r->zS * w[FEMS_M_V];
    r->yM = (r->Iyy * oz - r->Iyz * oy) * d_inv;
    r->zM = (r->Iyz * oz - r->Izz * oy) * d_inv;
    r->Iw = w[FEMS_M_VV] - A * mean * mean - r->yM * oz + r->zM * oy;
    r->c0 = -mean - r->yS * r->zM + r->zS * r->yM;
    r->c1 = r->zM;
    r->c2 = -r->yM;
    r->It = s[FEMS_S_YY] + s[FEMS_S_ZZ] - w[FEMS_M_YGZ] + w[FEMS_M_ZGY]
          - r->yM * (s[FEMS_S_Y] - w[FEMS_M_GZ]) - r->zM * (s[FEMS_S_Z] + w[FEMS_M_GY]);
    FEMS_Derived_Section_Values(sums, r);
}

// Stability values of the section (R_sy, R_sz, C_s, i_m, r_eta, r_zeta, r_omega).
void FEMS_Derived_Section_Values(const FEMS_Pass1_Sums* sums, FEMS_Pass1_Part* r)
{
    const double* s = sums->area;
    const double* w = sums->omega;
    double A = s[FEMS_S_A];
    FEMS_Principal_Axes(r->Izz, r->Iyz, r->Iyy, &r->Ieta, &r->Izeta, &r->alpha);
    double ca = cos(r->alpha), sa = sin(r->alpha);
    r->dyM = r->yM - r->yS;
    r->dzM = r->zM - r->zS;
    r->etaM = r->dyM * ca + r->dzM * sa;
    r->zetaM = -r->dyM * sa + r->dzM * ca;
    double yS = r->yS, zS = r->zS;
    double iyz = s[FEMS_S_YZ] - zS * s[FEMS_S_Y] - yS * s[FEMS_S_Z] + yS * zS * A;
    double izz = s[FEMS_S_ZZ] - 2 * zS * s[FEMS_S_Z] + zS * zS * A;
    double iyy = s[FEMS_S_YY] - 2 * yS * s[FEMS_S_Y] + yS * yS * A;
    r->Rsy = iyz * (zS - r->zM) - izz * (yS - r->yM);
    r->Rsz = iyy * (zS - r->zM) - iyz * (yS - r->yM);
    r->Cs = r->dyM * r->Rsy + r->Iw - r->dzM * r->Rsz;
    r->stress_factor = _Inverse(r->It);
    double polar = s[FEMS_S_YY] + s[FEMS_S_ZZ];
    double qy = s[FEMS_S_YYY] - 2 * yS * (s[FEMS_S_YY] - yS * s[FEMS_S_Y]) + s[FEMS_S_YZZ]
              - 2 * zS * (s[FEMS_S_YZ] - yS * s[FEMS_S_Z]) - yS * polar;
    double qz = s[FEMS_S_YYZ] - 2 * yS * (s[FEMS_S_YZ] - zS * s[FEMS_S_Y]) + s[FEMS_S_ZZZ]
              - 2 * zS * (s[FEMS_S_ZZ] - zS * s[FEMS_S_Z]) - zS * polar;
    double qeta = qy * ca + qz * sa;
    double qzeta = -qy * sa + qz * ca;
    r->reta = (r->Izeta > 0 ? qeta / r->Izeta : 0) - 2 * r->etaM;
    r->rzeta = (r->Ieta > 0 ? qzeta / r->Ieta : 0) - 2 * r->zetaM;
    r->im = A > 0 ? sqrt((r->Ieta + r->Izeta) / A + r->etaM * r->etaM + r->zetaM * r->zetaM) : 0;
    if (r->Iw > 0)
        r->rom = (w[FEMS_M_VYY] + w[FEMS_M_VZZ] + r->c0 * polar
                  + r->zM * (s[FEMS_S_YYY] + s[FEMS_S_YZZ]) - r->yM * (s[FEMS_S_YYZ] + s[FEMS_S_ZZZ])) / r->Iw;
}

void FEMS_Add_Sums(double target[FEMS_AREA_SUMS], const double source[FEMS_AREA_SUMS])
{
    for (int i = 0; i < FEMS_AREA_SUMS; i++) target[i] += source[i];
}

void FEMS_Add_Shifted_Sums(double target[FEMS_FIELD_MOMENTS], const double source[FEMS_FIELD_MOMENTS],
                           double a, int squares)
{
    static const int linear[] = { FEMS_M_V, FEMS_M_VY, FEMS_M_VZ, FEMS_M_VYY, FEMS_M_VYZ, FEMS_M_VZZ,
                                  FEMS_M_GY, FEMS_M_GZ, FEMS_M_ZGY, FEMS_M_YGZ };
    static const int square[] = { FEMS_M_VV, FEMS_M_GYGY, FEMS_M_GYGZ, FEMS_M_GZGZ };
    for (int i : linear) target[i] += a * source[i];
    if (squares)
        for (int i : square) target[i] += a * a * source[i];
}

void FEMS_Add_Part_Sums(FEMS_Pass1_Sums* target, const FEMS_Pass1_Sums* source)
{
    FEMS_Add_Sums(target->area, source->area);
    FEMS_Add_Shifted_Sums(target->omega, source->omega, 1.0, 1);
}

// Moments of omega0 + O over a part, added to the whole section's rebuilt moments.
static void _Add_Shifted_Omega(double* w, const FEMS_Pass1_Sums* part, double o)
{
    const double* s = part->area;
    const double* v = part->omega;
    w[FEMS_M_V] += v[FEMS_M_V] + o * s[FEMS_S_A];
    w[FEMS_M_VY] += v[FEMS_M_VY] + o * s[FEMS_S_Y];
    w[FEMS_M_VZ] += v[FEMS_M_VZ] + o * s[FEMS_S_Z];
    w[FEMS_M_VV] += v[FEMS_M_VV] + 2 * o * v[FEMS_M_V] + o * o * s[FEMS_S_A];
    w[FEMS_M_VYY] += v[FEMS_M_VYY] + o * s[FEMS_S_YY];
    w[FEMS_M_VYZ] += v[FEMS_M_VYZ] + o * s[FEMS_S_YZ];
    w[FEMS_M_VZZ] += v[FEMS_M_VZZ] + o * s[FEMS_S_ZZ];
}

// Several parts: the whole shear centre is the stiffness-weighted mean of the
// parts' centres; every part's ordinate is referred to it and all parts twist
// with the common factor 1 / sum I_t.
static void _Combine_Pass1_Parts(const FEMS_Pass1_Sums* sums, int count, FEMS_Pass1_Part* parts,
                                 FEMS_Pass1_Sums* whole_sums, FEMS_Pass1_Part* whole)
{
    double syy = 0, szz = 0, syz = 0, by = 0, bz = 0, sit = 0;
    for (int p = 1; p <= count; p++) {
        const FEMS_Pass1_Part* r = &parts[p];
        if (r->A == 0) continue;
        syy += r->Iyy; szz += r->Izz; syz += r->Iyz;
        by += r->yM * r->Izz - r->zM * r->Iyz;
        bz += r->zM * r->Iyy - r->yM * r->Iyz;
        sit += r->It;
    }
    double ds_inv = _Inverse(szz * syy - syz * syz);
    double YM = (syy * by + syz * bz) * ds_inv;
    double ZM = (szz * bz + syz * by) * ds_inv;
    double iw = 0;
    const int rebuilt[] = { FEMS_M_V, FEMS_M_VY, FEMS_M_VZ, FEMS_M_VV, FEMS_M_VYY, FEMS_M_VYZ, FEMS_M_VZZ };
    for (int i : rebuilt) whole_sums->omega[i] = 0;
    for (int p = 1; p <= count; p++) {
        FEMS_Pass1_Part* r = &parts[p];
        if (r->A == 0) continue;
        double dy = r->yM - YM, dz = r->zM - ZM;
        r->c0 += dz * r->yS - dy * r->zS;
        r->c1 = ZM;
        r->c2 = -YM;
        r->stress_factor = _Inverse(sit);
        iw += r->Iw + dy * dy * r->Izz + dz * dz * r->Iyy - 2 * dy * dz * r->Iyz;
        double mean = sums[p].omega[FEMS_M_V] / r->A;
        double o = -(ZM * (r->yS - whole->yS) + mean - YM * (r->zS - whole->zS));
        _Add_Shifted_Omega(whole_sums->omega, &sums[p], o);
    }
    double A = whole_sums->area[FEMS_S_A];
    double mean_w = A != 0 ? whole_sums->omega[FEMS_M_V] / A : 0;
    whole->yM = YM;
    whole->zM = ZM;
    whole->It = sit;
    whole->Iw = iw;
    whole->c0 = -mean_w - whole->yS * ZM + whole->zS * YM;
    whole->c1 = ZM;
    whole->c2 = -YM;
    FEMS_Derived_Section_Values(whole_sums, whole);
}

void FEMS_Pass1_Section_Values(const FEMS_Pass1_Sums* part_sums, int count,
                               FEMS_Pass1_Part* parts, FEMS_Pass1_Part* whole)
{
    FEMS_Pass1_Sums whole_sums;
    memset(&whole_sums, 0, sizeof whole_sums);
    for (int p = 1; p <= count; p++) {
        FEMS_Pass1_Part_Values(&part_sums[p], &parts[p]);
        if (parts[p].A != 0) FEMS_Add_Part_Sums(&whole_sums, &part_sums[p]);
    }
    FEMS_Pass1_Part_Values(&whole_sums, whole);
    if (count > 1) _Combine_Pass1_Parts(part_sums, count, parts, &whole_sums, whole);
}

// ---------------------------------------------------------------------------
// Free faces
// ---------------------------------------------------------------------------

// The derivative along the face of the field in column of the rhs rows, read
// from the node's two face edges (FEMS_Face): the nodal values converge
// faster than the element gradients, whose mean at a face node reads the
// stress inside the section.
static double _Along_Face(const FEMS_Face* face, const FEMS_Node* node, int column)
{
    const double v = node->rhs_row[0][column];
    return face->after_factor * (face->after->rhs_row[0][column] - v)
         + face->before_factor * (v - face->before->rhs_row[0][column]);
}

// g with its component along the face replaced by along.
static void _Face_Gradient(const FEMS_Face* face, double along, double* gy, double* gz)
{
    const double d = along - (*gy * face->s[0] + *gz * face->s[1]);
    *gy += d * face->s[0];
    *gz += d * face->s[1];
}

int FEMS_Face_Node(const FEMS_Node* node, FEMS_Face* face)
{
    const FEMS_Node* before = nullptr;
    const FEMS_Node* after = nullptr;
    int ins = 0, outs = 0;
    for (int k = 0; k < node->element_count; k++) {
        const FEMS_Element* e = node->elements[k];
        const int i = e->nodes[0] == node ? 0 : e->nodes[1] == node ? 1 : 2;
        const FEMS_Node* next = e->nodes[(i + 1) % 3];
        const FEMS_Node* previous = e->nodes[(i + 2) % 3];
        bool next_shared = false, previous_shared = false;
        for (int j = 0; j < node->element_count; j++) {
            if (j == k) continue;
            const FEMS_Element* f = node->elements[j];
            const int m = f->nodes[0] == node ? 0 : f->nodes[1] == node ? 1 : 2;
            if (f->nodes[(m + 2) % 3] == next) next_shared = true;
            if (f->nodes[(m + 1) % 3] == previous) previous_shared = true;
        }
        if (!next_shared) after = next, outs++;
        if (!previous_shared) before = previous, ins++;
    }
    if (ins != 1 || outs != 1) return 0;
    const double l1 = hypot(node->y - before->y, node->z - before->z);
    const double l2 = hypot(after->y - node->y, after->z - node->z);
    if (!(l1 > 0) || !(l2 > 0)) return 0;
    const double in[2] = { (node->y - before->y) / l1, (node->z - before->z) / l1 };
    const double out[2] = { (after->y - node->y) / l2, (after->z - node->z) / l2 };
    if (!(in[0] * out[0] + in[1] * out[1] >= FEMS_FACE_TURN_COSINE)) return 0;
    const double w1 = l2 / (l1 + l2), w2 = l1 / (l1 + l2);
    const double v[2] = { w1 * in[0] + w2 * out[0], w1 * in[1] + w2 * out[1] };
    const double length = hypot(v[0], v[1]);
    face->before = before;
    face->after = after;
    face->s[0] = v[0] / length;
    face->s[1] = v[1] / length;
    face->before_factor = w1 / (l1 * length);
    face->after_factor = w2 / (l2 * length);
    return 1;
}

double FEMS_Pass1_Warping(const FEMS_Pass1_Part* record, double y, double z, double omega0)
{
    return omega0 + record->c0 + record->c1 * y + record->c2 * z;
}

void FEMS_Pass1_Shear_Stress(const FEMS_Pass1_Part* record, double y, double z, double gy, double gz,
                             double tau[2])
{
    tau[0] = -(gy + z) * record->stress_factor;
    tau[1] = (y - gz) * record->stress_factor;
}

static void _Pass1_Node_Results(void)
{
    double omin = 0, omax = 0;
    for (int i = 0; i < FEMS_Node_Count; i++) {
        FEMS_Node* node = &FEMS_Nodes[i];
        const FEMS_Pass1_Part* r = &s_part1[node->part];
        double* res = node->results;
        double y = node->y, z = node->z;
        res[FEMS_TP_W] = FEMS_Pass1_Warping(r, y, z, node->rhs_row[0][0]);
        double share = res[FEMS_TP_AREA];
        double gy = share > 0 ? res[FEMS_TP_TAUXY] / share : 0;
        double gz = share > 0 ? res[FEMS_TP_TAUXZ] / share : 0;
        FEMS_Pass1_Shear_Stress(r, y, z, gy, gz, &res[FEMS_TP_TAUXY]);
        res[FEMS_TP_TAU] = hypot(res[FEMS_TP_TAUXY], res[FEMS_TP_TAUXZ]);
        FEMS_Face face;
        if (FEMS_Face_Node(node, &face)) _Face_Gradient(&face, _Along_Face(&face, node, 0), &gy, &gz);
        FEMS_Pass1_Shear_Stress(r, y, z, gy, gz, &res[FEMS_TP_FACE_TAUXY]);
        res[FEMS_TP_FACE_TAU] = hypot(res[FEMS_TP_FACE_TAUXY], res[FEMS_TP_FACE_TAUXZ]);
        if (i == 0 || res[FEMS_TP_W] < omin) omin = res[FEMS_TP_W];
        if (i == 0 || res[FEMS_TP_W] > omax) omax = res[FEMS_TP_W];
    }
    FEMS_Params[FEMS_P_OMIN] = omin;
    FEMS_Params[FEMS_P_OMAX] = omax;
}

// Poisson's term of each part's shear functions (see fems_element.h): the
// part's centroid, nu/(1+nu) and the twist lambda = Int h . tau_t / Int |tau_t|^2
// that makes the whole field of V orthogonal to the part's unit-twist field of
// pass 1 (omega0 still in the rhs rows), i.e. free of torque about the shear
// centre: Trefftz's shear centre stays that of pass 1 (and of nu = 0).
static void _Poisson_Fields(int parts)
{
    const double c = FEMS_POISSON_RATIO / (1 + FEMS_POISSON_RATIO);
    s_poisson.assign(parts + 1, FEMS_Poisson_Field());
    std::vector<double> sums(3 * (parts + 1), 0.0);
    for (int p = 1; p <= parts; p++) s_poisson[p] = { s_part1[p].yS, s_part1[p].zS, c, { 0, 0 } };
    for (int e = 0; e < FEMS_Element_Count; e++) {
        const FEMS_Element* element = &FEMS_Elements[e];
        FEMS_Triangle t;
        FEMS_Element_Triangle(element, &t);
        double omega0[3];
        for (int k = 0; k < 3; k++) omega0[k] = element->nodes[k]->rhs_row[0][0];
        FEMS_Poisson_Twist_Sums(&t, &s_poisson[element->part], omega0, &sums[3 * element->part]);
    }
    for (int p = 1; p <= parts; p++) {
        const double* q = &sums[3 * p];
        s_poisson[p].twist[0] = q[2] > 0 ? q[0] / q[2] : 0;
        s_poisson[p].twist[1] = q[2] > 0 ? q[1] / q[2] : 0;
    }
}

int FEMS_Evaluate_Pass1(void)
{
    int parts = FEMS_Max_Part;
    s_sums1.assign(parts + 1, FEMS_Pass1_Sums());
    s_part1.assign(parts + 1, FEMS_Pass1_Part());
    for (int i = 0; i < FEMS_Node_Count; i++)
        memset(FEMS_Nodes[i].results, 0, sizeof FEMS_Nodes[i].results);
    for (int e = 0; e < FEMS_Element_Count; e++) FEMS_Add_Element_Stresses_1(&FEMS_Elements[e], s_sums1.data());
    FEMS_Pass1_Section_Values(s_sums1.data(), parts, s_part1.data(), &s_part1[0]);
    s_centroids.assign(2 * (parts + 1), 0.0);
    for (int p = 1; p <= parts; p++) {
        s_centroids[2 * p] = s_part1[p].yS;
        s_centroids[2 * p + 1] = s_part1[p].zS;
    }
    _Pass1_Node_Results();
    _Poisson_Fields(parts);
    const FEMS_Pass1_Part* w = &s_part1[0];
    FEMS_Params[FEMS_P_YM] = w->yM;
    FEMS_Params[FEMS_P_ZM] = w->zM;
    FEMS_Params[FEMS_P_IT] = w->It;
    FEMS_Params[FEMS_P_IW] = w->Iw;
    FEMS_Params[FEMS_P_RSY] = w->Rsy;
    FEMS_Params[FEMS_P_RSZ] = w->Rsz;
    FEMS_Params[FEMS_P_CS] = w->Cs;
    FEMS_Params[FEMS_P_IM] = w->im;
    FEMS_Params[FEMS_P_RETA] = w->reta;
    FEMS_Params[FEMS_P_RZETA] = w->rzeta;
    FEMS_Params[FEMS_P_ROM] = w->rom;
    return 1;
}

// ---------------------------------------------------------------------------
// Pass 2
// ---------------------------------------------------------------------------

static double _Kappa(const FEMS_Pass2_Sums* s, double a, double b)
{
    const double* fy = s->field[0];
    const double* fz = s->field[1];
    double e = s->cross[FEMS_X_E1] + s->cross[FEMS_X_E4];
    return a * a * (fy[FEMS_M_GYGY] + fy[FEMS_M_GZGZ]) + b * b * (fz[FEMS_M_GYGY] + fz[FEMS_M_GZGZ])
         + 2 * a * b * e;
}

void FEMS_Pass2_Part_Values(const FEMS_Pass2_Sums* sums, FEMS_Pass2_Part* r)
{
    memset(r, 0, sizeof *r);
    double A = sums->area[FEMS_S_A];
    if (A == 0) return;
    r->A = A;
    const double* fy = sums->field[0];
    const double* fz = sums->field[1];
    const double* ft = sums->field[2];
    for (int f = 0; f < 3; f++) r->mean[f] = sums->field[f][FEMS_M_V] / A;
    r->G[0][0] = fy[FEMS_M_GY];
    r->G[0][1] = fy[FEMS_M_GZ];
    r->G[1][0] = fz[FEMS_M_GY];
    r->G[1][1] = fz[FEMS_M_GZ];
    r->gT[0] = ft[FEMS_M_GY];
    r->gT[1] = ft[FEMS_M_GZ];
    double det = r->G[0][0] * r->G[1][1] - r->G[0][1] * r->G[1][0];
    double py = fy[FEMS_M_YGZ] - fy[FEMS_M_ZGY];
    double pz = fz[FEMS_M_YGZ] - fz[FEMS_M_ZGY];
    if (det != 0) {
        r->ym = (r->G[0][0] * pz - r->G[1][0] * py) / det;
        r->zm = (r->G[0][1] * pz - r->G[1][1] * py) / det;
    }
    r->MT = ft[FEMS_M_YGZ] - ft[FEMS_M_ZGY] - r->ym * r->gT[1] + r->zm * r->gT[0];
    r->k[2][2] = _Inverse(r->MT);
    if (det != 0) {
        r->k[0][0] = r->G[1][1] / det;
        r->k[0][1] = -r->G[0][1] / det;
        r->k[1][0] = -r->G[1][0] / det;
        r->k[1][1] = r->G[0][0] / det;
    }
    double kyy = r->k[0][0], kyz = r->k[0][1], kzy = r->k[1][0], kzz = r->k[1][1];
    double e = sums->cross[FEMS_X_E1] + sums->cross[FEMS_X_E4];
    r->ky = A * _Kappa(sums, kyy, kzy);
    r->kz = A * _Kappa(sums, kyz, kzz);
    r->kyz = A * (kyy * kyz * (fy[FEMS_M_GYGY] + fy[FEMS_M_GZGZ]) + kzy * kzz * (fz[FEMS_M_GYGY] + fz[FEMS_M_GZGZ])
                  + (kyy * kzz + kzy * kyz) * e);
    _Centroid_Values(sums->area, &r->yS, &r->zS, &r->Iyy, &r->Izz, &r->Iyz);
    FEMS_Principal_Axes(r->Izz, r->Iyz, r->Iyy, &r->Ieta, &r->Izeta, &r->alpha);
    double ca = cos(r->alpha), sa = sin(r->alpha);
    r->dym = r->ym - r->yS;
    r->dzm = r->zm - r->zS;
    r->etam = r->dym * ca + r->dzm * sa;
    r->zetam = -r->dym * sa + r->dzm * ca;
    r->keta = r->ky * ca * ca + r->kz * sa * sa + 2 * r->kyz * sa * ca;
    r->kzeta = r->ky * sa * sa + r->kz * ca * ca - 2 * r->kyz * sa * ca;
}

// Products of the part's fields phi_y (0) and phi_z (1): values and gradients.
struct Field_Products {
    double value[2][2];          // Int phi_f phi_g
    double grad[2][2][2][2];     // Int phi_f,d phi_g,e
};

static void _Build_Products(const FEMS_Pass2_Sums* s, Field_Products* p)
{
    for (int f = 0; f < 2; f++) {
        const double* m = s->field[f];
        p->value[f][f] = m[FEMS_M_VV];
        p->grad[f][0][f][0] = m[FEMS_M_GYGY];
        p->grad[f][0][f][1] = p->grad[f][1][f][0] = m[FEMS_M_GYGZ];
        p->grad[f][1][f][1] = m[FEMS_M_GZGZ];
    }
    p->value[0][1] = p->value[1][0] = s->cross[FEMS_X_PYPZ];
    p->grad[1][0][0][0] = p->grad[0][0][1][0] = s->cross[FEMS_X_E1];
    p->grad[1][1][0][0] = p->grad[0][0][1][1] = s->cross[FEMS_X_ZZ_YY];
    p->grad[1][0][0][1] = p->grad[0][1][1][0] = s->cross[FEMS_X_ZY_YZ];
    p->grad[0][1][1][1] = p->grad[1][1][0][1] = s->cross[FEMS_X_E4];
}

// Int u,d v,e of the combinations u = a . phi and v = b . phi.
static double _Grad_Product(const Field_Products* p, const double a[2], int d, const double b[2], int e)
{
    double sum = 0;
    for (int f = 0; f < 2; f++)
        for (int g = 0; g < 2; g++) sum += a[f] * b[g] * p->grad[f][d][g][e];
    return sum;
}

// Int (u - mean u)(v - mean v) of the combinations.
static double _Value_Product(const Field_Products* p, const double* mean, double A,
                             const double a[2], const double b[2])
{
    double sum = 0;
    for (int f = 0; f < 2; f++)
        for (int g = 0; g < 2; g++) sum += a[f] * b[g] * p->value[f][g];
    double mu = a[0] * mean[0] + a[1] * mean[1];
    double mv = b[0] * mean[0] + b[1] * mean[1];
    return sum - A * mu * mv;
}

// Adds three fields with their own factors (linear moments only); the constant
// field of value unit takes its moments from the area sums.
void FEMS_Combine_Sums_3(double target[FEMS_FIELD_MOMENTS], const FEMS_Pass2_Sums* s, const double factor[3],
                         double unit)
{
    const double* a = s->area;
    const double ones[FEMS_FIELD_MOMENTS] = { a[FEMS_S_A], a[FEMS_S_Y], a[FEMS_S_Z], 0, a[FEMS_S_YY],
                                              a[FEMS_S_YZ], a[FEMS_S_ZZ], 0, 0, 0, 0, 0, 0, 0 };
    double combined[FEMS_FIELD_MOMENTS];
    for (int i = 0; i < FEMS_FIELD_MOMENTS; i++) {
        combined[i] = unit * ones[i];
        for (int f = 0; f < 3; f++) combined[i] += factor[f] * s->field[f][i];
    }
    FEMS_Add_Shifted_Sums(target, combined, 1.0, 0);
}

// Adds a part's combined fields w_Vy, w_Vz (coefficients of the centred phi_y,
// phi_z in the columns of k) and w_Tw = k_TT (phi_T - mean) to the whole sums.
void FEMS_Pass2_Transform_Sums(const FEMS_Pass2_Sums* s, FEMS_Pass2_Sums* whole, const FEMS_Pass2_Part* r)
{
    Field_Products p;
    _Build_Products(s, &p);
    const double A = s->area[FEMS_S_A];
    const double vy[2] = { r->k[0][0], r->k[1][0] };
    const double vz[2] = { r->k[0][1], r->k[1][1] };
    const double* cols[2] = { vy, vz };
    for (int c = 0; c < 2; c++) {
        const double* a = cols[c];
        const double factor[3] = { a[0], a[1], 0 };
        FEMS_Combine_Sums_3(whole->field[c], s, factor, -(a[0] * r->mean[0] + a[1] * r->mean[1]));
        double* m = whole->field[c];
        m[FEMS_M_VV] += _Value_Product(&p, r->mean, A, a, a);
        m[FEMS_M_GYGY] += _Grad_Product(&p, a, 0, a, 0);
        m[FEMS_M_GYGZ] += _Grad_Product(&p, a, 0, a, 1);
        m[FEMS_M_GZGZ] += _Grad_Product(&p, a, 1, a, 1);
    }
    double kt = r->k[2][2];
    const double factor[3] = { 0, 0, kt };
    FEMS_Combine_Sums_3(whole->field[2], s, factor, -kt * r->mean[2]);
    const double* ft = s->field[2];
    double* mt = whole->field[2];
    mt[FEMS_M_VV] += kt * kt * (ft[FEMS_M_VV] - A * r->mean[2] * r->mean[2]);
    mt[FEMS_M_GYGY] += kt * kt * ft[FEMS_M_GYGY];
    mt[FEMS_M_GYGZ] += kt * kt * ft[FEMS_M_GYGZ];
    mt[FEMS_M_GZGZ] += kt * kt * ft[FEMS_M_GZGZ];
    whole->cross[FEMS_X_PYPZ] += _Value_Product(&p, r->mean, A, vy, vz);
    whole->cross[FEMS_X_E1] += _Grad_Product(&p, vz, 0, vy, 0);
    whole->cross[FEMS_X_ZZ_YY] += _Grad_Product(&p, vz, 1, vy, 0);
    whole->cross[FEMS_X_ZY_YZ] += _Grad_Product(&p, vz, 0, vy, 1);
    whole->cross[FEMS_X_E4] += _Grad_Product(&p, vy, 1, vz, 1);
}

void FEMS_Pass2_Add_Part_Sums(const FEMS_Pass2_Sums* s, FEMS_Pass2_Sums* whole)
{
    for (int f = 0; f < 3; f++) FEMS_Add_Shifted_Sums(whole->field[f], s->field[f], 1.0, 1);
    for (int i = 0; i < FEMS_CROSS_SUMS; i++) whole->cross[i] += s->cross[i];
}

// Share of a part in a unit shear force of the whole: its second moments about
// the whole centroid times the inverse of the whole's, applied to its combination.
static void _Share_Part(FEMS_Pass2_Part* r, double yS, double zS, const double w_inv[2][2])
{
    double dy = r->yS - yS, dz = r->zS - zS;
    double iyy = r->A * dy * dy + r->Iyy;
    double izz = r->A * dz * dz + r->Izz;
    double iyz = r->A * dy * dz + r->Iyz;
    double t[2][2] = { { iyy * w_inv[0][0] + iyz * w_inv[1][0], iyy * w_inv[0][1] + iyz * w_inv[1][1] },
                       { iyz * w_inv[0][0] + izz * w_inv[1][0], iyz * w_inv[0][1] + izz * w_inv[1][1] } };
    double k[2][2] = { { r->k[0][0], r->k[0][1] }, { r->k[1][0], r->k[1][1] } };
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 2; j++) r->k[i][j] = k[i][0] * t[0][j] + k[i][1] * t[1][j];
    r->k[2][2] = r->MT != 0 ? 1.0 : 0.0;
}

void FEMS_Pass2_Section_Values(const FEMS_Pass2_Sums* part_sums, int count,
                               FEMS_Pass2_Part* parts, FEMS_Pass2_Part* whole)
{
    FEMS_Pass2_Sums whole_sums;
    memset(&whole_sums, 0, sizeof whole_sums);
    for (int p = 1; p <= count; p++)
        for (int i = 0; i < FEMS_AREA_SUMS; i++) whole_sums.area[i] += part_sums[p].area[i];
    double w_inv[2][2] = { { 0, 0 }, { 0, 0 } };
    double yS = 0, zS = 0;
    if (whole_sums.area[FEMS_S_A] != 0) {
        double iyy, izz, iyz;
        _Centroid_Values(whole_sums.area, &yS, &zS, &iyy, &izz, &iyz);
        double d_inv = _Inverse(izz * iyy - iyz * iyz);
        w_inv[0][0] = izz * d_inv;
        w_inv[0][1] = w_inv[1][0] = -iyz * d_inv;
        w_inv[1][1] = iyy * d_inv;
    }
    for (int p = 1; p <= count; p++) {
        FEMS_Pass2_Part_Values(&part_sums[p], &parts[p]);
        if (parts[p].A == 0) continue;
        if (count == 1) {
            FEMS_Pass2_Add_Part_Sums(&part_sums[p], &whole_sums);
        } else {
            _Share_Part(&parts[p], yS, zS, w_inv);
            FEMS_Pass2_Transform_Sums(&part_sums[p], &whole_sums, &parts[p]);
        }
    }
    FEMS_Pass2_Part_Values(&whole_sums, whole);
    if (count > 1 && whole->k[2][2] != 0) {
        for (int p = 1; p <= count; p++) parts[p].k[2][2] *= whole->k[2][2];
        whole->k[2][2] = 1;
    }
}

double FEMS_Pass2_Warping(const FEMS_Pass2_Part* record, int column, const double phi[3])
{
    double w = 0;
    for (int f = 0; f < 3; f++) w += record->k[f][column] * (phi[f] - record->mean[f]);
    return w;
}

void FEMS_Pass2_Shear_Stress(const FEMS_Pass2_Part* record, int column, const double gy[3], const double gz[3],
                             double tau[2])
{
    tau[0] = tau[1] = 0;
    for (int f = 0; f < 3; f++) {
        tau[0] += record->k[f][column] * gy[f];
        tau[1] += record->k[f][column] * gz[f];
    }
}

static void _Pass2_Node_Results(void)
{
    static const int slots[3][3] = { { FEMS_VY_TAUXY, FEMS_VY_TAUXZ, FEMS_VY_AREA },
                                     { FEMS_VZ_TAUXY, FEMS_VZ_TAUXZ, FEMS_VZ_AREA },
                                     { FEMS_TW_TAUXY, FEMS_TW_TAUXZ, FEMS_TW_AREA } };
    for (int i = 0; i < FEMS_Node_Count; i++) {
        FEMS_Node* node = &FEMS_Nodes[i];
        const FEMS_Pass2_Part* r = &s_part2[node->part];
        double* res = node->results;
        static const int results[3] = { FEMS_VY_W, FEMS_VZ_W, FEMS_TW_W };   // w, tauxy, tauxz, tau follow
        double gy[3], gz[3];
        for (int f = 0; f < 3; f++) {
            double share = res[slots[f][2]];
            gy[f] = share > 0 ? res[slots[f][0]] / share : 0;
            gz[f] = share > 0 ? res[slots[f][1]] / share : 0;
        }
        for (int c = 0; c < 3; c++) {
            double* out = &res[results[c]];
            out[0] = FEMS_Pass2_Warping(r, c, node->rhs_row[0]);
            FEMS_Pass2_Shear_Stress(r, c, gy, gz, &out[1]);
            out[3] = hypot(out[1], out[2]);
        }
        // Along the face the fields of phi_y and phi_z are grad psi + h, with
        // h (Poisson's term) taken at the node.
        FEMS_Face face;
        if (FEMS_Face_Node(node, &face)) {
            const FEMS_Poisson_Field* p = FEMS_Part_Poisson(node->part);
            for (int f = 0; f < 3; f++) {
                double along = _Along_Face(&face, node, f);
                if (p && f < 2) {
                    double h[2];
                    FEMS_Poisson_Vector(p, f, node->y, node->z, h);
                    along += h[0] * face.s[0] + h[1] * face.s[1];
                }
                _Face_Gradient(&face, along, &gy[f], &gz[f]);
            }
        }
        static const int faces[3] = { FEMS_VY_FACE_TAUXY, FEMS_VZ_FACE_TAUXY, FEMS_TW_FACE_TAUXY };
        for (int c = 0; c < 3; c++) {
            double* out = &res[faces[c]];
            FEMS_Pass2_Shear_Stress(r, c, gy, gz, out);
            out[2] = hypot(out[0], out[1]);
        }
    }
}

int FEMS_Evaluate_Pass2(void)
{
    int parts = FEMS_Max_Part;
    s_sums2.assign(parts + 1, FEMS_Pass2_Sums());
    s_part2.assign(parts + 1, FEMS_Pass2_Part());
    for (int e = 0; e < FEMS_Element_Count; e++) FEMS_Add_Element_Stresses_2(&FEMS_Elements[e], s_sums2.data());
    FEMS_Pass2_Section_Values(s_sums2.data(), parts, s_part2.data(), &s_part2[0]);
    _Pass2_Node_Results();
    const FEMS_Pass2_Part* w = &s_part2[0];
    FEMS_Params[FEMS_P_KY] = w->ky;
    FEMS_Params[FEMS_P_KZ] = w->kz;
    FEMS_Params[FEMS_P_KYZ] = w->kyz;
    FEMS_Params[FEMS_P_K1] = w->keta;
    FEMS_Params[FEMS_P_K2] = w->kzeta;
    return 1;
}
