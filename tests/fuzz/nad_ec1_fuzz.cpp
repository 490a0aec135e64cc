// The readers of the snow and wind tables: one input split at its first form
// feed into the structure file and the value file (without one, the input is
// both), the tables built from the structure, the values of two annex names
// read into them, and the tables written, compared, copied and freed. DATA
// names the process's directory, set once; what an input left there is
// removed after it.
#include "nad/nadec1.h"
#include "nad/nadio.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    NAD_Set_Complaint_Stream(nullptr);
    kxfuzz::Input_Dir dir;
    if (!dir.Sub("NAD")) return 0;
    const uint8_t* feed = (const uint8_t*)memchr(data, '\f', size);
    size_t structure_size = feed ? (size_t)(feed - data) : size;
    const uint8_t* values = feed ? feed + 1 : data;
    size_t values_size = feed ? size - structure_size - 1 : size;
    if (!kxfuzz::Write(dir.File("NAD/WUSL-Tabs.def"), data, structure_size) ||
        !kxfuzz::Write(dir.File("NAD/WUSL-Tabs.val"), values, values_size)) {
        return 0;
    }
    // The variable is set once: the directory is the process's (Input_Dir).
    static bool s_set = false;
    if (!s_set) {
        setenv("DATA", dir.path().c_str(), 1);
        s_set = true;
    }
    NAD_EC1_Tables tables = {}, copy = {};
    NAD_EC1_Load_Structure(&tables);
    NAD_EC1_Load_Structure(&copy);
    NAD_EC1_Load_Standard(&tables);
    NAD_EC1_Load(0, "Deutschland", &tables);
    NAD_EC1_Set_Number(&tables, 1);
    NAD_EC1_Copy(&copy, &tables);
    NAD_EC1_Differs(&copy, &tables);
    kxfuzz::Write_Back([&](FILE* out) { NAD_EC1_Write_Values(out, &tables); });
    NAD_EC1_Free(&tables);
    NAD_EC1_Free(&copy);
    return 0;
}
