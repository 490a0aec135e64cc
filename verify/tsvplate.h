// tsvplate.h - the plate model of the partial-internal-forces method in the
// section check data: where the flanges and the web of a parametric section or
// a catalogue profile lie, which road of the check applies, and the plastic
// shape factors the check itself gives. The layout of the method block is
// tsv.h's (TSV_Plate_Geometry), the accessors of the word and the block are
// plasticword.h's.
// Coordinates in cm, z downwards (the top flange has the smaller z), origin
// at the middle of the section's extents as the line-model builder places it.
#ifndef KX_VERIFY_TSVPLATE_H
#define KX_VERIFY_TSVPLATE_H

#include <cstdint>

#include "verify/sectiondata.h"

// Return values of the preparation of a section for a plastic method.
enum { PLASTIC_PREPARE_REFUSED = 2, TSV_PREPARED = 3, PLO_PREPARED = 4, LINE_FORCES_PREPARED = 5 };
// Flags of TSV_Verify_Line_Model.
enum { TSV_TWO_WEBS = 0x1, TSV_REFINED_I = 0x2 };

// Stores the plate model, marks the section for the method and computes the
// shape factors: TSV_PREPARED, or PLASTIC_PREPARE_REFUSED (method word 0,
// block cleared) for sections without a plate model.
int TSV_Verify_Line_Model(int option_bits, const Section_Request* request, Section_Check_Data* data,
                          const char* name, int flags);
int TSV_Verify_Line_Model_Plain(int option_bits, const Section_Request* request,
                                Section_Check_Data* data, const char* name);
// 1 when TSV_Verify_Line_Model builds a model for the section with that two-web flag.
int TSV_Applicable(const Section_Request* request, int flag, const char* name, int two_webs);
int TSV_Type_Supported(const Section_Request* request, int flag, const char* name);

#endif
