// The whole mesh generation: one input as the net input file, meshed in place
// (up to three attempts) with the size factor 1, no graphics.
#include "fem/meshgen.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kxfuzz::Temp_Dir dir;
    std::string path = dir.File("Profil.net");
    if (dir.path().empty() || !kxfuzz::Write(path, data, size)) return 0;
    Generate_Net(path.c_str(), 1.0, 0);
    return 0;
}
