// Fuzz harness of the profile block of the position file: the bytes read once
// as the block into a zeroed record, whose arrays are freed afterwards. No
// import module is installed, so nothing beyond the block is read; the user's
// annex directory (which the material's evaluation activates) is a private
// temporary directory.
#include "lib/texttools.h"
#include "nad/nadio.h"
#include "profile/profil.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Set_Batch_Flag(1);
    NAD_Set_Complaint_Stream(nullptr);
    // One empty directory for the whole process: a new DRAM value per input
    // would leave an environment string behind every time.
    static kxfuzz::Temp_Dir s_dram;
    if (s_dram.path().empty()) return 0;
    setenv("DRAM", s_dram.path().c_str(), 1);
    unsetenv("DATA");
    unsetenv("EXEC");
    FILE* stream = kxfuzz::Stream(data, size);
    if (stream) {
        Profile_Record profile = {};
        Profile_Read(stream, &profile);
        Profile_Clear(&profile);
        fclose(stream);
    }
    unsetenv("DRAM");
    return 0;
}
