// dwqb_lmtables.h - the tables of the line model: per line of the current
// section 33 stress points (11 stations along the line, each on the midline
// and on both faces) with coordinates and unit stress coefficients, per
// station the unit shear flows, per line the plate data of the c/t
// classification. The engine writes them after a calculation (its transfer of
// point values), the profile module's line-model builder fills them for
// sections given by their values only, and the verification reads them.
// They lie on the engine's floor so that both sides reach them.
#ifndef KX_DWQB_DWQB_LMTABLES_H
#define KX_DWQB_DWQB_LMTABLES_H

enum {
    LINE_MODEL_MAX_LINES = 100,
    LINE_MODEL_LINE_POINTS = 33,     // 11 stations x (midline, left face, right face)
    LINE_MODEL_LINE_STATIONS = 11,
    LINE_MODEL_MAX_POINTS = LINE_MODEL_MAX_LINES * LINE_MODEL_LINE_POINTS,
    LINE_MODEL_MAX_STATIONS = LINE_MODEL_MAX_LINES * LINE_MODEL_LINE_STATIONS,
    LINE_MODEL_LAST_STATION_POINT = 30   // first point of station 10 within a line
};

// Plate types of an element.
enum {
    PLATE_OUTSTAND_FREE_START = 0, PLATE_OUTSTAND_FREE_END = 1, PLATE_INTERNAL = 2,
    PLATE_TUBE = -1, PLATE_NONE = -2
};

// The tables of the line model. Point tables: index 33 i + 3 k + p of line i,
// station k, point p (0 midline, 1 left face, 2 right face); station tables
// 11 i + k; line tables i. Written by the builder for sections of values only
// and the engine's transfer for every other section.
struct Line_Model_Tables {
    int    type;          // force transformation type; 0: no model
    int    values_only;   // the section is given by its values only
    int    line_count;    // elements
    int    station_count; // 11 n
    int    point_count;   // stress points
    double alpha, y_s, z_s, y_M, z_M;
    double cos_alpha, sin_alpha;
    double point_y[LINE_MODEL_MAX_POINTS], point_z[LINE_MODEL_MAX_POINTS];
    double point_omega[LINE_MODEL_MAX_POINTS], point_thickness[LINE_MODEL_MAX_POINTS];
    double coef_N[LINE_MODEL_MAX_POINTS], coef_M1[LINE_MODEL_MAX_POINTS];
    double coef_M2[LINE_MODEL_MAX_POINTS], coef_B[LINE_MODEL_MAX_POINTS];
    double coef_V1[LINE_MODEL_MAX_POINTS], coef_V2[LINE_MODEL_MAX_POINTS];
    double coef_Tt[LINE_MODEL_MAX_POINTS], coef_Tw[LINE_MODEL_MAX_POINTS];
    double flow_q1[LINE_MODEL_MAX_STATIONS], flow_q2[LINE_MODEL_MAX_STATIONS];
    double flow_qw[LINE_MODEL_MAX_STATIONS];
    double cell_flow[LINE_MODEL_MAX_LINES], omega_a[LINE_MODEL_MAX_LINES];
    double omega_b[LINE_MODEL_MAX_LINES];
    int    plate_type[LINE_MODEL_MAX_LINES];
    double ct_ratio[LINE_MODEL_MAX_LINES];
    int    plate_start_point[LINE_MODEL_MAX_LINES], plate_end_point[LINE_MODEL_MAX_LINES];
    double plate_end_params[LINE_MODEL_MAX_LINES][2];
};
extern Line_Model_Tables Line_Model;

#endif
