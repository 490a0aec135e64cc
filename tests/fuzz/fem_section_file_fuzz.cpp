// The FEM road's reader of section object files: one input as the section
// object file, its net written and meshed in a private TEMP; EXEC names an
// empty directory, so the road stops at the solver start. The element limit
// is lowered as for the mesh generator's harness: nets of up to 5,000
// elements take nearly every path of the mesher, and the larger nets the
// program allows made most of the run time (the advancing front's conflict
// search grows with the net) for next to no coverage.
// TEMP and EXEC name directories made once per process: setting them anew
// per input would leave a new environment string behind every time (the C
// library keeps every value it was given), which libFuzzer takes for state
// kept between inputs and so turns its leak check off. The road removes its
// run directory in TEMP after every input.
#include <sys/stat.h>

#include <cstdlib>

#include "fem/femrun.h"
#include "fem/mesh_internal.h"
#include "profile/netcontour.h"
#include "tests/fuzz/fuzz_support.h"

static const long FUZZ_ELEMENT_LIMIT = 5000;

// TEMP and EXEC of the whole process, set once; false when they cannot be made.
static bool _Process_Dirs(void)
{
    static kxfuzz::Temp_Dir s_root;
    static bool s_ready = false;
    if (s_ready) return true;
    if (s_root.path().empty()) return false;
    if (mkdir(s_root.File("TEMP").c_str(), 0700) != 0 || mkdir(s_root.File("EXEC").c_str(), 0700) != 0)
        return false;
    setenv("TEMP", s_root.File("TEMP").c_str(), 1);
    setenv("EXEC", s_root.File("EXEC").c_str(), 1);
    s_ready = true;
    return true;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!_Process_Dirs()) return 0;
    kxfuzz::Input_Dir dir;
    std::string path = dir.File("K0001_01.XPR");
    if (dir.path().empty() || !kxfuzz::Write(path, data, size)) return 0;
    Mesh.element_limit = FUZZ_ELEMENT_LIMIT;
    FEM_Run_Section_File(path.c_str());
    Free_Net_Contours();
    return 0;
}
