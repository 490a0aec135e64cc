// plasticword.h - the plastic-method word and the method block of the
// section check data, which the three plastic methods (partial forces, strain
// iteration, line partial forces) share: one word, one block of 16 floats,
// laid out per method (the partial-forces layout: TSV_Plate_Geometry, tsv.h).
// Three families of accessors address the same two fields, one per method.
#ifndef KX_VERIFY_PLASTICWORD_H
#define KX_VERIFY_PLASTICWORD_H

#include <cstdint>

#include "verify/sectiondata.h"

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

#endif
