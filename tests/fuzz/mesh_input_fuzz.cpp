// The mesh generator's input readers: POINTS, LINES and AREAS from one stream
// into the run state, then every record released.
#include "fem/meshgen.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FILE* stream = kxfuzz::Stream(data, size);
    if (!stream) return 0;
    if (Read_Net_Points(stream) && Read_Net_Lines(stream)) Read_Net_Areas(stream);
    fclose(stream);
    Free_Net();
    return 0;
}
