// Fuzz harness of the record file of imported sections (.QIN): the bytes as the
// file, every "#Q" record in it read into the thin-walled engine's header.
#include "fuzz_support.h"
#include "dwqb/dwqb_model.h"
#include "lib/textfile.h"
#include "profile/qimport_record.h"

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FILE* file = kxfuzz::Stream(data, size);
    if (!file) return 0;
    int kinds[QIMPORT_RECORD_MAX];
    DWQB_Line_Props props[QIMPORT_RECORD_MAX];
    int counter;
    for (int records = 0; records < 8 && Seek_Key_Line(file, "#Q", 0); records++)
        Read_Sekta_Record(file, nullptr, kinds, props, &counter);
    fclose(file);
    DWQB_Reset();
    return 0;
}
