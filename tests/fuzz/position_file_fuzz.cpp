// The position record reader: any bytes as a position file of any record
// version (partial factors, material, profile, method settings, load
// combinations, print control, selections and expert settings), read into a
// record and written back. The batch flag keeps the version check silent.
#include "app/position.h"
#include "lib/texttools.h"
#include "nad/nadio.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Set_Batch_Flag(1);
    NAD_Set_Complaint_Stream(nullptr);
    FILE* stream = kxfuzz::Stream(data, size);
    if (!stream) return 0;
    Position_Record position{};
    Read_Position_Record(stream, &position);
    fclose(stream);
    kxfuzz::Write_Back([&](FILE* out) { Write_Position_Record(out, &position); });
    Position_Free(&position);
    return 0;
}
