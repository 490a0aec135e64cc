// The load-combination block reader: any bytes as the block, read into a
// record and written back.
#include "app/position.h"
#include "lib/texttools.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Set_Batch_Flag(1);
    FILE* stream = kxfuzz::Stream(data, size);
    if (!stream) return 0;
    Position_Record position{};
    Alloc_Load_Combinations(&position, 1);
    Read_Load_Combinations(stream, &position);
    fclose(stream);
    kxfuzz::Write_Back([&](FILE* out) { Write_Load_Combinations(out, &position); });
    Position_Free(&position);
    return 0;
}
