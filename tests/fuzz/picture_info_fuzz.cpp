// Fuzz harness of the picture-information reader: any bytes as the answer of
// the picture tool.
#include "ktools/koliwrt_pict.h"

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FILE* file = tmpfile();
    if (file == nullptr) return 0;
    if (size > 0 && fwrite(data, 1, size, file) != size) {
        fclose(file);
        return 0;
    }
    rewind(file);
    Oli_Picture_Info info;
    Oli_Read_Picture_Info(file, &info);
    fclose(file);
    return 0;
}
