// Fuzz harness of the file block of a profile description: the bytes read
// once as the block into a description with its defaults, whose object
// reference is given back afterwards.
#include "profile/profdesc.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FILE* stream = kxfuzz::Stream(data, size);
    if (!stream) return 0;
    Profile_Description d;
    ProfDesc_Init(&d);
    ProfDesc_Read(stream, &d);
    ProfDesc_Release(&d);
    fclose(stream);
    return 0;
}
