// The solver's net reader: one input as a net file, read and released.
#include "femsolver/fems_net.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kxfuzz::Input_Dir dir;
    std::string path = dir.File("Profil.net");
    if (dir.path().empty() || !kxfuzz::Write(path, data, size)) return 0;
    FEMS_Read_Net(path.c_str());
    FEMS_Release_Net();
    return 0;
}
