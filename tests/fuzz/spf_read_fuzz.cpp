// Fuzz harness of the plan-file reader: any bytes as a plan file.
#include "viewer/spf_read.h"

#include <cstdint>
#include <cstddef>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Spf_Document doc;
    Spf_Read_Buffer((const char*)data, size, &doc);
    return 0;
}
