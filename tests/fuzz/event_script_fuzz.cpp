// The event-script reader of the headless graphics mode: one input as a
// script, loaded, every event taken, released.
#include "platform/qub_script.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kxfuzz::Input_Dir dir;
    std::string path = dir.File("events.txt");
    if (dir.path().empty() || !kxfuzz::Write(path, data, size)) return 0;
    if (QUBGfx_Script_Load(path.c_str())) {
        QUB_Event event;
        while (QUBGfx_Script_Next(&event)) continue;
    }
    QUBGfx_Script_Release();
    return 0;
}
