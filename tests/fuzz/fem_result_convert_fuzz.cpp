// The FEM road's reader of the solver's reference file: one input as the
// rewritten reference file, converted into a result file. The section values
// of a plain VALUES block stand set, as a writer of the road sets them.
#include "fem/femrun.h"
#include "tests/fuzz/fuzz_support.h"

static void _Set_Section_Values(void)
{
    static const char BLOCK[] = "VALUES\n.EY_ 1\n.EZ_ 2\n.I11 400\n.I22 100\n.ALF 0.5\n\n";
    FILE* f = fmemopen(const_cast<char*>(BLOCK), sizeof BLOCK - 1, "r");
    if (!f) return;
    FEM_Read_Values_Block(f);
    fclose(f);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kxfuzz::Input_Dir dir;
    std::string path = dir.File("Profil.ref");
    if (dir.path().empty() || !kxfuzz::Write(path, data, size)) return 0;
    _Set_Section_Values();
    FEM_Convert_Reference(path.c_str(), dir.File("K0001_01.res").c_str());
    return 0;
}
