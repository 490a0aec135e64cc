// The load-combination block reader: any bytes as the block, read into a
// record, and a block read whole written back. A block the reader refuses is
// not written: the program refuses the whole position then, so its writer
// never sees the rows of a count that the data did not fill (a count of
// 10,000 over an empty block cost the writer 7 ms for every such input).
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
    const int refused = Read_Load_Combinations(stream, &position);
    fclose(stream);
    if (!refused) kxfuzz::Write_Back([&](FILE* out) { Write_Load_Combinations(out, &position); });
    Position_Free(&position);
    return 0;
}
