// Fuzz harness of the bolt group block of the weld list program: the bytes
// read once as a block; a group that was read is written back and its bolt
// forces (polar moment method) go into a print list, as the weld list host
// writes them.
// The verdict property (token_mutation.h): the group written back, with any
// one token deleted or moved to the block's end, is refused naming its line
// or read as the same group; the old reader took a count one short and read
// the last bolt as V_y and V_z.
#include "connections/boltgroup.h"
#include "connections/boltread.h"
#include "ktools/koliwrt.h"
#include "lib/fieldread.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/token_mutation.h"

#include <string>

namespace {

std::string Group_Text(const Bolt_Group_Input& g)
{
    return kxfuzz::Written([&](FILE* out) { Write_Bolt_Group(out, &g); });
}

int Read_Group(const std::string& text, std::string* back, std::string* reason)
{
    FILE* stream = kxfuzz::Stream(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    if (stream == nullptr) return 2;
    Bolt_Group_Input g = {};
    const char* refusal = Read_Bolt_Group(stream, &g);
    fclose(stream);
    if (refusal) {
        *reason = refusal;
        return 1;
    }
    *back = Group_Text(g);
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FILE* stream = kxfuzz::Stream(data, size);
    if (stream == nullptr) return 0;
    Bolt_Group_Input g = {};
    const bool read = Read_Bolt_Group(stream, &g) == nullptr;
    fclose(stream);
    if (!read) return 0;
    const std::string seed = Group_Text(g);
    std::string back, reason;
    if (Read_Group(seed, &back, &reason) != 0 || back != seed) {
        fprintf(stderr, "bolt_group: the group written back is not read as written: %s\n%s\n", reason.c_str(),
                seed.c_str());
        abort();
    }
    kxfuzz::Check_Mutants("bolt_group", seed, back, Read_Group);
    FILE* list = tmpfile();
    if (list) {
        double rest = 0;
        Para_Reset();
        Print_Bolt_Group_Forces((int)g.y.size(), g.y.data(), g.z.data(), nullptr, g.v_y, g.v_z, g.m_x, g.y_0,
                                g.z_0, -1, 0, nullptr, nullptr, &rest, list, 1);
        Para_EndText(list);
        fclose(list);
    }
    return 0;
}
