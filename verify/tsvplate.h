// tsvplate.h - the plate model of the partial-internal-forces method in the
// section check data: where the flanges and the web of a parametric section or
// a catalogue profile lie, which road of the check applies, and the plastic
// shape factors the check itself gives. Also the accessors of the
// plastic-method word and of the method block that the three plastic methods
// (partial forces, strain iteration, line partial forces) share: one word,
// one block of 16 floats, laid out per method.
// Coordinates in cm, z downwards (the top flange has the smaller z), origin
// at the middle of the section's extents as the line-model builder places it.
#ifndef KX_VERIFY_TSVPLATE_H
#define KX_VERIFY_TSVPLATE_H

#include <cstdint>

#include "verify/sectiondata.h"

// The method block while the partial-forces method is selected.
struct TSV_Plate_Geometry {
    float y0, z0;          // reference point (the web centre where there is a web)
    float y_o, z_o;        // centre of the top flange
    float y_w, z_w;        // centre of the web
    float y_u, z_u;        // centre of the bottom flange
    float b_o, t_o;        // top flange width, thickness
    float h_w, t_w;        // web length, thickness (tube: D, wall; bar: D, D/2; rectangle: sides)
    float b_u, t_u;        // bottom flange
    float alpha_pl_y, alpha_pl_z;   // plastic shape factors (0 until computed)
};
static_assert(sizeof(TSV_Plate_Geometry) == DATA_METHOD_BLOCK_SIZE * sizeof(float),
              "the plate geometry fills the method block");

// Return values of the preparation of a section for a plastic method.
enum { PLASTIC_PREPARE_REFUSED = 2, TSV_PREPARED = 3, PLO_PREPARED = 4, LINE_FORCES_PREPARED = 5 };
// Flags of TSV_Verify_Line_Model.
enum { TSV_TWO_WEBS = 0x1, TSV_REFINED_I = 0x2 };

// The word and block accessors (the request is not read).
void         Set_TSV_Method_Word(const Section_Request* request, Section_Check_Data* data, uint32_t word);
uint32_t     Get_TSV_Method_Word(const Section_Request* request, const Section_Check_Data* data);
float*       Get_TSV_Method_Block(const Section_Request* request, Section_Check_Data* data);
const float* Get_TSV_Method_Block(const Section_Request* request, const Section_Check_Data* data);
void         Set_PLO_Method_Word(const Section_Request* request, Section_Check_Data* data, uint32_t word);
uint32_t     Get_PLO_Method_Word(const Section_Request* request, const Section_Check_Data* data);
float*       Get_PLO_Method_Block(const Section_Request* request, Section_Check_Data* data);
const float* Get_PLO_Method_Block(const Section_Request* request, const Section_Check_Data* data);
void         Set_Line_Method_Word(const Section_Request* request, Section_Check_Data* data, uint32_t word);
uint32_t     Get_Line_Method_Word(const Section_Request* request, const Section_Check_Data* data);
float*       Get_Line_Method_Block(const Section_Request* request, Section_Check_Data* data);
const float* Get_Line_Method_Block(const Section_Request* request, const Section_Check_Data* data);

TSV_Plate_Geometry TSV_Plate_Geometry_Of(const float* block);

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
// Multiplies the eight forces in place; returns them (null stays null).
Section_Check_Forces* Scale_Section_Check_Forces(Section_Check_Forces* forces, double factor);

#endif
