// The whole mesh generation: one input as the net input file, meshed in place
// (up to three attempts) with the size factor 1, no graphics. The element
// limit is lowered to 20,000 so that an accepted input meshes in well under a
// second under the sanitizers; requests above it take the refusal path.
#include "fem/mesh_driver.h"
#include "fem/mesh_internal.h"
#include "tests/fuzz/fuzz_support.h"

static const long FUZZ_ELEMENT_LIMIT = 20000;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kxfuzz::Input_Dir dir;
    std::string path = dir.File("Profil.net");
    if (dir.path().empty() || !kxfuzz::Write(path, data, size)) return 0;
    Mesh.element_limit = FUZZ_ELEMENT_LIMIT;
    Generate_Net(path.c_str(), 1.0, 0);
    return 0;
}
