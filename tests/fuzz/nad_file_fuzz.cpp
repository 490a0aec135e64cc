// The NAD file reader: one input as an annex file, read into a set of the
// built-in defaults (every code record's reader on its section) and written
// back to a stream. The set is cleared before each input and its EC1 tables
// freed after it, so that in process no input meets what the one before left
// (the defaults keep the EC1 tables' structure as they find it).
#include <cstring>

#include "nad/nadec1.h"
#include "nad/nadfile.h"
#include "nad/nadio.h"
#include "tests/fuzz/fuzz_support.h"

static NAD_Set s_set;   // file level: too large for the fuzzer's stack

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    NAD_Set_Complaint_Stream(nullptr);
    FILE* stream = kxfuzz::Stream(data, size);
    if (!stream) return 0;
    memset(&s_set, 0, sizeof s_set);
    NAD_Set_Defaults(&s_set);
    NAD_Read_File(stream, &s_set);
    fclose(stream);
    kxfuzz::Write_Back([](FILE* out) { NAD_Write_File(out, &s_set); });
    NAD_EC1_Free(&s_set.ec1);
    return 0;
}
