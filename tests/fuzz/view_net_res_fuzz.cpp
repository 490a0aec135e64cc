// The view net's reader of result files: one input as "net.res", read once as
// a FEM result file (twenty values per node) and once as a node stress file
// (nine), then released.
#include "fem/showfem.h"
#include "fem/shownet.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kxfuzz::Input_Dir dir;
    if (dir.path().empty() || !kxfuzz::Write(dir.File("net.res"), data, size)) return 0;
    if (!ShowNet_Set_Res_File(dir.path().c_str(), "net")) return 0;
    for (int values : {SHOWNET_FEM_VALUES, SHOWNET_MESH_VALUES}) {
        ShowNet_Set_Values_Per_Node(values);
        ShowNet_Read_Res();
        ShowFEM_Free_Net();
    }
    return 0;
}
