// linemodel.h - the line model of the current section: the thin-walled
// engine's model of nodes and plate lines with, per line, 33 stress points
// (11 stations along the line, each on the midline and on both faces) and
// their unit stress coefficients, and per line one plate element for the c/t
// classification. The builder makes it from a section request (a catalogue
// profile by name, a parametric section type, an imported "#Q" record or a
// section given only by its values) and keeps it: a request that describes the
// same section again (the same section key) returns at once.
// Units: cm; coefficients are stresses (kN/cm²) per unit force (kN, kNcm,
// kNcm²) for the principal axes; the reader turns its forces into them.
#ifndef KX_PROFILE_LINEMODEL_H
#define KX_PROFILE_LINEMODEL_H

#include <cstdio>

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

// Section types of a request.
enum {
    SECTION_VALUES_ONLY = -1, SECTION_CATALOGUE = 0, SECTION_IMPORTED = 99,
    SECTION_NONE = 99999   // the key of no section
};

// Error codes of the builder besides the engine's calculation codes 1 to 6.
enum { LINE_MODEL_NOTHING = 1, LINE_MODEL_TRANSFER_LINES = 10, LINE_MODEL_TRANSFER_PLATES = 11,
       LINE_MODEL_RECORD_UNREADABLE = 99 };

// The request for a section: word 0 the caller's mode word, 1 the steel grade
// code, 3 the name options (the catalogue row of a catalogue profile, else 0),
// 5 the section type (SECTION_*, or a parametric type 1 .. 14), 6 set to 0;
// words 2 and 4 are not set here and word 7 belongs to the verification.
enum { SECTION_REQUEST_WORDS = 8 };
struct Section_Request {
    int words[SECTION_REQUEST_WORDS];
};
enum { REQUEST_MODE = 0, REQUEST_GRADE = 1, REQUEST_NAME_OPTIONS = 3, REQUEST_SECTION_TYPE = 5,
       REQUEST_WORD_6 = 6 };
// The name text of a request: four leading characters ("-" first for a section
// turned by a quarter turn), then the name padded to 35 characters.
enum { SECTION_NAME_TEXT_SIZE = 40, SECTION_NAME_PREFIX = 4 };

// The float record of a section for the checks: the words from
// SECTION_DATA_DIMENSIONS on hold up to eight dimension values of the section
// type (cm); a section of values only holds there A, I and the two moduli in m
// units. The other words belong to the verification.
enum { SECTION_DATA_WORDS = 80, SECTION_DATA_DIMENSIONS = 20, SECTION_DATA_DIMENSION_COUNT = 8 };
struct Section_Check_Data {
    float words[SECTION_DATA_WORDS];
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

// Bits of the section-values option word: bits 1 to 4 (catalogue profiles) and
// 13 to 16 (parametric types) allow the given values of area and principal
// values, I_T, I_w and the plastic moduli, in this order.
enum { LINE_MODEL_OPTIONS_INITIAL = 0x1E, LINE_MODEL_OPTIONS_PROFILE = 0x1E01E };
int  Line_Model_Set_Options(int options);   // returns the previous word

// Builds (or keeps) the line model: 0 when it stands, else LINE_MODEL_NOTHING
// (nothing to build, or the same key as a failed build), the engine's codes 2
// to 6, LINE_MODEL_TRANSFER_* or LINE_MODEL_RECORD_UNREADABLE. placement: null
// or {dy, dz (cm), angle (radians)}. The force transformation type becomes
// type on success and 0 on failure.
int  Line_Model_Build_Placed(const double* placement, const Section_Request* request,
                             const char* name, const Section_Check_Data* data, int type,
                             FILE* record_file, FILE* log);
int  Line_Model_Build(const Section_Request* request, const char* name,
                      const Section_Check_Data* data, int type, FILE* record_file, FILE* log);
// The next request rebuilds.
void Line_Model_Invalidate(void);
// Clears the tables (type 0, counts 0, cos 1); returns 0.
int  Line_Model_Reset(void);

// Name and dimension values of a parametric section type; returns the number
// of values (4 and no name for types without a shape of their own). name holds
// at least 16 bytes.
int  Parametric_Section_Dims(int type, float* out, const float* in, char* name);

#endif
