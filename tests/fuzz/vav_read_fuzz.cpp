// Fuzz harness of the print-list reader: any bytes as a print list, read
// whole from memory and item by item from a file as the renderer reads it
// (a look at the first line and a rewind, then one item at a time, the events
// dropped between items). Both readings give the same events, the same end
// and the same count of what was not understood, else the harness traps.
#include "viewer/vav_read.h"

#include "tests/fuzz/fuzz_support.h"

#include <cstdint>
#include <cstddef>

static bool _Same(const Vav_Event& a, const Vav_Event& b)
{
    return a.kind == b.kind && a.line == b.line && a.opcode == b.opcode && a.head == b.head && a.name == b.name
           && a.text == b.text && a.numbers == b.numbers && a.bytes == b.bytes && a.cut == b.cut;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Vav_Document whole;
    const int unknown = Vav_Read_Buffer((const char*)data, size, &whole);
    const std::string& dir = kxfuzz::Process_Dir();
    if (dir.empty()) return 0;
    const std::string path = dir + "/list.VAV";
    if (!kxfuzz::Write(path, data, size)) return 0;
    Vav_Reader* reader = Vav_Reader_Open_File(path.c_str());
    if (!reader) return 0;
    Vav_Reader_Is_Print_List(reader);
    Vav_Document part;
    size_t at = 0;
    bool more = true;
    while (more) {
        part.events.clear();
        more = Vav_Reader_Fill(reader, &part, 0);
        for (const Vav_Event& e : part.events) {
            if (at >= whole.events.size() || !_Same(e, whole.events[at])) __builtin_trap();
            at++;
        }
    }
    if (at != whole.events.size() || part.cut_short != whole.cut_short || Vav_Reader_Unknown(reader) != unknown
        || Vav_Reader_Error(reader) != 0)
        __builtin_trap();
    Vav_Reader_Close(reader);
    unlink(path.c_str());
    return 0;
}
