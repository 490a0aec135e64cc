// The NAD file reader: one input as an annex file, read into a set of the
// built-in defaults (every code record's reader on its section) and written
// back to a stream.
#include "nad/nadfile.h"
#include "nad/nadio.h"
#include "tests/fuzz/fuzz_support.h"

static NAD_Set s_set;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    NAD_Set_Complaint_Stream(nullptr);
    FILE* stream = kxfuzz::Stream(data, size);
    if (!stream) return 0;
    NAD_Set_Defaults(&s_set);
    NAD_Read_File(stream, &s_set);
    fclose(stream);
    kxfuzz::Write_Back([](FILE* out) { NAD_Write_File(out, &s_set); });
    return 0;
}
