// Fuzz harness of the conversion store of imported sections (.GRQ): the bytes
// as the store, loaded into the object list and saved again.
#include "fuzz_support.h"
#include "lib/comppath.h"
#include "profile/qimport.h"
#include "profile/qimport_record.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kxfuzz::Input_Dir dir;
    if (dir.path().empty() || !kxfuzz::Write(dir.File("_01.GRQ"), data, size)) return 0;
    Set_Component_Path(dir.File("POS1").c_str());
    QImport_Set_Store_File("_01.GRQ");
    QImport_Load_Store(-1);
    QImport_Save_Store(7);
    QImport_Reset();
    Set_Component_Path("");
    return 0;
}
