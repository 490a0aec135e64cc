// The QXP readers, each over the whole input from its start: a parameter
// header with its value set and a TXB block; exchange objects and header
// objects up to the first failure, with the block marks sought; keyed records
// read one after another into one record that is reset in between, as a
// caller walking a result file does.
#include "lib/qubexport.h"
#include "lib/qubkeyed.h"
#include "lib/qubparam.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstdlib>

// Bounds the loops of a reader that consumes nothing per round.
static const int MAX_ROUNDS = 1000;

static void _Param(FILE* stream)
{
    QUBParam_Header header;
    Init_QUBParam_Header(&header);
    Read_QUBParam_Header(stream, &header);
    Free_QUBParam_Header(&header);
    QUBParam_Values values;
    Init_QUBParam_Values(&values);
    Read_QUBParam_Values(stream, 0, 0, 0, &values, 1);
    Free_QUBParam_Values(&values);
    free(Read_TXB_Block(stream));
}

static void _Export(FILE* stream)
{
    for (int round = 0; round < MAX_ROUNDS; round++) {
        QUBExport_Object* object = Read_QUBExport_Object(stream);
        if (!object) break;
        Free_QUBExport_Object(object);
    }
    for (int index = 0; index < 4; index++) {
        if (!Seek_QUBExport_Block(stream, index, 1)) continue;
        QUBExport_Object* object = Read_QUBExport_Header_Object(stream);
        if (object) Free_QUBExport_Object(object);
    }
}

static void _Keyed(FILE* stream)
{
    QUBExport_Keyed_Record* record = New_QUBExport_Keyed_Record();
    if (!record) return;
    for (int round = 0; round < MAX_ROUNDS; round++) {
        if (!Read_QUBExport_Keyed_Record(stream, nullptr, record)) break;
        Reset_QUBExport_Keyed_Record(record);
    }
    Delete_QUBExport_Keyed_Record(record);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FILE* stream = kxfuzz::Stream(data, size);
    if (!stream) return 0;
    _Param(stream);
    rewind(stream);
    _Export(stream);
    rewind(stream);
    _Keyed(stream);
    fclose(stream);
    return 0;
}
