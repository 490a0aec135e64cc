// linemodel.h - the line model of the current section: the thin-walled
// engine's model of nodes and plate lines with, per line, 33 stress points
// (11 stations along the line, each on the midline and on both faces) and
// their unit stress coefficients, and per line one plate element for the c/t
// classification. The builder makes it from a section request (a catalogue
// profile by name, a parametric section type, an imported "#Q" record or a
// section given only by its values) and keeps it: a request that describes the
// same section again (the same section key, the engine in the same mode)
// returns at once.
// Units: cm; coefficients are stresses (kN/cm²) per unit force (kN, kNcm,
// kNcm²) for the principal axes; the reader turns its forces into them.
#ifndef KX_PROFILE_LINEMODEL_H
#define KX_PROFILE_LINEMODEL_H

#include "dwqb/dwqb_lmtables.h"

#include <cstdio>

// Section types of a request.
enum {
    SECTION_VALUES_ONLY = -1, SECTION_CATALOGUE = 0, SECTION_IMPORTED = 99,
    SECTION_NONE = 99999   // the key of no section
};

// Error codes of the builder besides the engine's calculation codes 1 to 6.
// LINE_MODEL_CATALOGUE_DAMAGED: a catalogue section whose record in the
// profile database is missing or damaged (Profil_Catalogue_Entry), which is
// not built of its plates instead.
enum { LINE_MODEL_NOTHING = 1, LINE_MODEL_TRANSFER_LINES = 10, LINE_MODEL_TRANSFER_PLATES = 11,
       LINE_MODEL_CATALOGUE_DAMAGED = 12, LINE_MODEL_RECORD_UNREADABLE = 99 };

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
// units. The two words from SECTION_DATA_LEGS on hold, for a parametric
// section type, the corner legs (cm) at the roots of its top and bottom
// flange: the root radius of a rolled section, a·√2 of a fillet weld, 0 where
// through-welded or where no weld is given; the c/t widths of its plate
// elements deduct them (EN 1993-1-1 Table 5.2: c is the flat width between the
// root radii or weld toes). The other words belong to the verification.
enum { SECTION_DATA_WORDS = 80, SECTION_DATA_DIMENSIONS = 20, SECTION_DATA_DIMENSION_COUNT = 8,
       SECTION_DATA_LEGS = SECTION_DATA_DIMENSIONS + SECTION_DATA_DIMENSION_COUNT };
struct Section_Check_Data {
    float words[SECTION_DATA_WORDS];
};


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
// A count that changes whenever the engine's model may have changed: at every
// build that does not return at once and at every invalidation. A caller that
// built the model keeps it while the count stays.
unsigned Line_Model_Generation(void);
// Clears the tables (type 0, counts 0, cos 1); returns 0.
int  Line_Model_Reset(void);

// Name and dimension values of a parametric section type; returns the number
// of values (4 and no name for types without a shape of their own). name holds
// at least 16 bytes.
int  Parametric_Section_Dims(int type, float* out, const float* in, char* name);

#endif
