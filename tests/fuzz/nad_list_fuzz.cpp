// The annex lists: one input as the user's older annex file NADs-EC2.DEF,
// converted into numbered annex files, listed, read as the legacy list, and
// embedded after "ACTIV_NAD_EC2" in a position whose annex is then activated;
// then as the user annex file after the converted ones (DRAM/NADS/n.NAD),
// whose header the list reads or names as a file it cannot take.
// Everything is released and the user directory (DRAM, the process's
// directory, set once) emptied afterwards, annex files converted included.
#include "nad/nadapp.h"
#include "nad/nadfile.h"
#include "nad/nadio.h"
#include "nad/nadlegacy.h"
#include "nad/nadset.h"
#include "tests/fuzz/fuzz_support.h"

#include <sys/stat.h>

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    NAD_Set_Complaint_Stream(nullptr);
    kxfuzz::Input_Dir dir;
    if (dir.path().empty() || !kxfuzz::Write(dir.File("NADs-EC2.DEF"), data, size)) return 0;
    // The variable is set once: the directory is the process's (Input_Dir).
    static bool s_set = false;
    if (!s_set) {
        setenv("DRAM", dir.path().c_str(), 1);
        unsetenv("DATA");
        unsetenv("EXEC");
        s_set = true;
    }
    Safeguard_Proper_Version();
    NAD_Load_List();
    NAD_Legacy_Load_List();
    std::string position = "ACTIV_NAD_EC2\n" + std::string((const char*)data, size);
    FILE* stream = kxfuzz::Stream((const uint8_t*)position.data(), position.size());
    if (stream) {
        if (NAD_Read_Legacy_Position(stream)) NAD_Set_By_Name(NAD_Legacy_Name());
        fclose(stream);
    }
    NAD_Legacy_Free_List();
    // The input as the next user annex file: listed by its header, or named
    // with why the list cannot take it.
    int n = 1;
    struct stat info;
    while (n < 100 && stat(dir.File(("NADS/" + std::to_string(n) + ".NAD").c_str()).c_str(), &info) == 0) n++;
    if (kxfuzz::Write(dir.File(("NADS/" + std::to_string(n) + ".NAD").c_str()), data, size)) {
        NAD_Load_List();
        int unlisted = 0;
        NAD_Get_Unlisted(&unlisted);
        NAD_Unlisted_Annexes_Note();
    }
    NAD_Release_All();
    NAD_App_Reset();
    return 0;
}
