// Fuzz harness of the weld blocks: any bytes as a weld joint block and as a
// weld block; a joint that was read is written back. The batch flag keeps the
// version check and the conversion notes silent. A joint that was read also
// goes through the input check, whose rules then meet any finite numbers.
#include "connections/weldrec.h"
#include "connections/weldrule.h"
#include "lib/texttools.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Set_Batch_Flag(1);
    FILE* file = kxfuzz::Stream(data, size);
    if (file == nullptr) return 0;
    Weld_Joint joint;
    Init_Weld_Joint(&joint);
    if (Read_Weld_Joint(file, &joint) == 0) {
        kxfuzz::Write_Back([&](FILE* out) { Write_Weld_Joint(out, &joint); });
        Weld_Joint_Check_Input(&joint, nullptr, 0, 0);
    }
    rewind(file);
    Weld_Record weld;
    Weld_Init(&weld);
    Read_Weld(file, &weld);
    fclose(file);
    return 0;
}
