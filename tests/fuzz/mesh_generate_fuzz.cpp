// The whole mesh generation: one input as the net input file, meshed in place
// (up to three attempts) with the size factor 1, no graphics. The element
// limit is lowered to 2,000 so that an accepted input meshes in well under a
// second under the sanitizers; requests above it take the refusal path, by
// the estimate or when the front passes the limit. The seeds mesh with 300 to
// 500 elements and most inputs the fuzzer makes of them below 2,000; at a
// limit of 20,000 the inputs refused at the limit took seconds each in the
// in-process build, and the harness ran at a thirteenth of its rate.
#include "fem/mesh_driver.h"
#include "fem/mesh_internal.h"
#include "tests/fuzz/fuzz_support.h"

static const long FUZZ_ELEMENT_LIMIT = 2000;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kxfuzz::Input_Dir dir;
    std::string path = dir.File("Profil.net");
    if (dir.path().empty() || !kxfuzz::Write(path, data, size)) return 0;
    Mesh.element_limit = FUZZ_ELEMENT_LIMIT;
    Generate_Net(path.c_str(), 1.0, 0);
    return 0;
}
