// The versioned text data file: one input as a data file, read by a reader
// that walks through every kind of read (record heads with and without
// versions, every item type present and absent, counted texts, skips) until
// one fails.
#include "dlgkit/datafile.h"
#include "lib/memhelp.h"
#include "lib/message_channel.h"
#include "tests/fuzz/fuzz_support.h"

// Reads a bounded number of steps; false at the first read that fails.
static bool _Step(int step)
{
    char text[24];
    char* counted = nullptr;
    double number = 0;
    int result = 0;
    switch (step % 12) {
    case 0: result = Read_Record_Head_And_Name(text, sizeof text, 1.2); break;
    case 1: result = Read_Item(text, 'c', 0, 0); break;
    case 2: result = Read_Item(&number, 'd', 1.1, 2.5); break;
    case 3: Read_Int(&result); break;
    case 4: result = Read_Item(text, 's', 0, 0, sizeof text); break;
    case 5: result = Read_Item(text, 't', 0.5, 0, sizeof text); break;
    case 6: result = Read_Counted_Text(&counted, 1.0, "Vorgabe"); break;
    case 7: result = Read_Text_Since(text, 1.2, "Vorgabe", sizeof text); break;
    case 8: Read_Int_Since(1.3, -2.5, &result); break;
    case 9: result = Skip_Current_Item('t'); break;
    case 10: result = Read_Record_Version(2.0); break;
    default: End_Record_Read(); break;
    }
    if (counted) Mem_Free(__FILE__, __LINE__, "null", counted);
    return result == 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Messages_Off();
    FILE* stream = kxfuzz::Stream(data, size);
    if (!stream) return 0;
    if (Open_Data_Read(stream, 3.0) == 0) {
        for (int step = 0; step < 1000 && _Step(step); step++) {
        }
    }
    fclose(stream);
    return 0;
}
