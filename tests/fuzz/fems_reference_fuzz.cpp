// The solver's reference-net reader: one input as the reference file beside a
// net path, read and released.
#include "femsolver/fems_reference.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kxfuzz::Input_Dir dir;
    if (dir.path().empty() || !kxfuzz::Write(dir.File("Profil.ref"), data, size)) return 0;
    FEMS_Read_Reference_Net(dir.File("Profil.net").c_str());
    FEMS_Release_Reference();
    return 0;
}
