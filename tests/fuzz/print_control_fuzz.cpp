// The print-control block reader: any bytes as the block (switches of every
// version and the counted remarks), read and written back.
#include "app/printctl.h"
#include "lib/texttools.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Set_Batch_Flag(1);
    FILE* stream = kxfuzz::Stream(data, size);
    if (!stream) return 0;
    Print_Control_Record record{};
    Print_Control_Defaults(&record);
    Print_Control_Read(stream, &record);
    fclose(stream);
    kxfuzz::Write_Back([&](FILE* out) { Print_Control_Write(out, &record); });
    Print_Control_Free(&record);
    return 0;
}
