// Fuzz harness of the picture-information reader: any bytes as the answer of
// the picture tool.
#include "ktools/koliwrt_pict.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FILE* file = kxfuzz::Stream(data, size);
    if (file == nullptr) return 0;
    Oli_Picture_Info info;
    Oli_Read_Picture_Info(file, &info);
    fclose(file);
    return 0;
}
