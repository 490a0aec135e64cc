// The file form of the concrete and steel library: one input as a data file
// of concrete and steel records, each record read and written back.
#include "dlgkit/concrete.h"
#include "dlgkit/datafile.h"
#include "lib/message_channel.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Messages_Off();
    FILE* stream = kxfuzz::Stream(data, size);
    if (!stream) return 0;
    kxfuzz::Write_Back([stream](FILE* out) {
        if (Open_Data_Read(stream, 1.0) != 0 || Open_Data_Write(out, 1.0) != 0) return;
        for (int record = 0; record < 200; record++) {
            Concrete_Class concrete{};
            Rebar_Steel steel{};
            if (record % 2 == 0 ? Read_Concrete_Class(&concrete) : Read_Rebar_Steel(&steel)) break;
            if (record % 2 == 0) Write_Concrete_Class(&concrete);
            else Write_Rebar_Steel(&steel);
        }
    });
    fclose(stream);
    return 0;
}
