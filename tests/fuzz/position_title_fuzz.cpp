// The title file of a position: one input as the file that names the
// position's number and title (header, number and title lines, or one line
// "number:title"), read into the start-up's buffers.
#include "app/posfiles.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kxfuzz::Input_Dir dir;
    if (dir.path().empty()) return 0;
    const std::string path = dir.File("POS_01.TXT");
    if (!kxfuzz::Write(path, data, size)) return 0;
    Read_Position_Title_File(path.c_str());
    return 0;
}
