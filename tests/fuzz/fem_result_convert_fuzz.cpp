// The FEM road's reader of the solver's reference file: one input as the
// rewritten reference file, converted into a result file.
#include "fem/femrun.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kxfuzz::Input_Dir dir;
    std::string path = dir.File("Profil.ref");
    if (dir.path().empty() || !kxfuzz::Write(path, data, size)) return 0;
    FEM_Convert_Reference(path.c_str(), dir.File("K0001_01.res").c_str());
    return 0;
}
