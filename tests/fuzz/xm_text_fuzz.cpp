// The nonlinear engine's text format: one section read from a stream and freed.
#include "xmasque/xmasque.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FILE* stream = kxfuzz::Stream(data, size);
    if (!stream) return 0;
    Querschnitt* section = XM_Read_Querschnitt(stream);
    fclose(stream);
    if (section) XM_Free_Querschnitt(section);
    return 0;
}
