// Fuzz harness of the weld blocks: any bytes as a weld joint block and as a
// weld block; a joint that was read is written back. The batch flag keeps the
// version check and the conversion notes silent. A joint that was read also
// goes through the input check, whose rules then meet any finite numbers.
// The verdict property (token_mutation.h): the joint written back, with any
// one token deleted or moved to the block's end, is refused naming its line
// or read as the same joint, so a missing force never shifts its neighbours
// into a joint that is then verified.
#include "connections/weldrec.h"
#include "connections/weldrule.h"
#include "lib/fieldread.h"
#include "lib/texttools.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/token_mutation.h"

#include <string>

namespace {

std::string Joint_Text(const Weld_Joint& joint)
{
    return kxfuzz::Written([&](FILE* out) { Write_Weld_Joint(out, &joint); });
}

int Read_Joint(const std::string& text, std::string* back, std::string* reason)
{
    FILE* file = kxfuzz::Stream(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    if (file == nullptr) return 2;
    Weld_Joint joint;
    Init_Weld_Joint(&joint);
    const int refused = Read_Weld_Joint(file, &joint);
    fclose(file);
    if (refused) {
        *reason = Field_Refusal();
        return 1;
    }
    *back = Joint_Text(joint);
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Set_Batch_Flag(1);
    FILE* file = kxfuzz::Stream(data, size);
    if (file == nullptr) return 0;
    Weld_Joint joint;
    Init_Weld_Joint(&joint);
    if (Read_Weld_Joint(file, &joint) == 0) {
        kxfuzz::Write_Back([&](FILE* out) { Write_Weld_Joint(out, &joint); });
        // A joint whose numbers the fixed-point writer cannot give back in a
        // token of a number (beyond some 1e50) is no seed.
        const std::string seed = Joint_Text(joint);
        std::string back, reason;
        if (Read_Joint(seed, &back, &reason) == 0) kxfuzz::Check_Mutants("weldrec", seed, back, Read_Joint);
        Weld_Joint_Check_Input(&joint, nullptr, 0, 0);
    }
    rewind(file);
    Weld_Record weld;
    Weld_Init(&weld);
    Read_Weld(file, &weld);
    fclose(file);
    return 0;
}
