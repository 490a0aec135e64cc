// The FEM road's reader of section object files: one input as the section
// object file, its net written and meshed in a private TEMP; EXEC names an
// empty directory, so the road stops at the solver start. The element limit
// is lowered as for the mesh generator's harness.
#include <sys/stat.h>

#include <cstdlib>

#include "fem/femrun.h"
#include "fem/mesh_internal.h"
#include "profile/netcontour.h"
#include "tests/fuzz/fuzz_support.h"

static const long FUZZ_ELEMENT_LIMIT = 20000;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kxfuzz::Temp_Dir dir;
    std::string path = dir.File("K0001_01.XPR");
    if (dir.path().empty() || !kxfuzz::Write(path, data, size)) return 0;
    if (mkdir(dir.File("EXEC").c_str(), 0700) != 0) return 0;
    setenv("TEMP", dir.path().c_str(), 1);
    setenv("EXEC", dir.File("EXEC").c_str(), 1);
    Mesh.element_limit = FUZZ_ELEMENT_LIMIT;
    FEM_Run_Section_File(path.c_str());
    Free_Net_Contours();
    return 0;
}
