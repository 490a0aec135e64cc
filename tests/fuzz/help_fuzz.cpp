// The help-file reader: one input as the program's help file, searched for the
// topics "Start" and "" and shown in the (console) message box.
#include "platform/qeltwin.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kxfuzz::Input_Dir dir;
    if (dir.path().empty() || !kxfuzz::Write(dir.File("help.txt"), data, size)) return 0;
    if (Init_Helpview(dir.path().c_str(), "help.txt")) {
        Helpview("Start");
        Helpview("");
    }
    Init_Helpview(nullptr, nullptr);
    return 0;
}
