// plasticword.cpp - the accessors of the plastic-method word (an integer
// kept bit for bit in its float slot) and of the method block behind it.
#include "verify/plasticword.h"

static void _Set_Word(Section_Check_Data* data, uint32_t word)
{
    Set_Section_Data_Int_Word(data, DATA_PLASTIC_METHOD, word);
}

static uint32_t _Word(const Section_Check_Data* data)
{
    return Section_Data_Int_Word(data, DATA_PLASTIC_METHOD);
}

static float* _Block(Section_Check_Data* data)
{
    return data ? data->words + DATA_METHOD_BLOCK : nullptr;
}

static const float* _Block(const Section_Check_Data* data)
{
    return data ? data->words + DATA_METHOD_BLOCK : nullptr;
}

void Set_TSV_Method_Word(const Section_Request*, Section_Check_Data* data, uint32_t word) { _Set_Word(data, word); }
uint32_t Get_TSV_Method_Word(const Section_Request*, const Section_Check_Data* data) { return _Word(data); }
float* Get_TSV_Method_Block(const Section_Request*, Section_Check_Data* data) { return _Block(data); }
const float* Get_TSV_Method_Block(const Section_Request*, const Section_Check_Data* data) { return _Block(data); }
void Set_PLO_Method_Word(const Section_Request*, Section_Check_Data* data, uint32_t word) { _Set_Word(data, word); }
uint32_t Get_PLO_Method_Word(const Section_Request*, const Section_Check_Data* data) { return _Word(data); }
float* Get_PLO_Method_Block(const Section_Request*, Section_Check_Data* data) { return _Block(data); }
const float* Get_PLO_Method_Block(const Section_Request*, const Section_Check_Data* data) { return _Block(data); }
void Set_Line_Method_Word(const Section_Request*, Section_Check_Data* data, uint32_t word) { _Set_Word(data, word); }
uint32_t Get_Line_Method_Word(const Section_Request*, const Section_Check_Data* data) { return _Word(data); }
float* Get_Line_Method_Block(const Section_Request*, Section_Check_Data* data) { return _Block(data); }
const float* Get_Line_Method_Block(const Section_Request*, const Section_Check_Data* data) { return _Block(data); }
