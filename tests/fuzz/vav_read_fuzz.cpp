// Fuzz harness of the print-list reader: any bytes as a print list.
#include "viewer/vav_read.h"

#include <cstdint>
#include <cstddef>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Vav_Document doc;
    Vav_Read_Buffer((const char*)data, size, &doc);
    return 0;
}
