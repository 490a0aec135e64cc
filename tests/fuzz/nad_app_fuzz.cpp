// The application registry: one input as the application definition file
// APP0180.DEF of an installed program, scanned as the running program's, the
// rule filters of every code run on it, and the registry emptied again. EXEC
// names the process's directory, set once; what an input left there is
// removed after it.
#include "nad/nadapp.h"
#include "nad/nadec2.h"
#include "nad/nadec5.h"
#include "nad/nadio.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    NAD_Set_Complaint_Stream(nullptr);
    kxfuzz::Input_Dir dir;
    if (!dir.Sub("KX") || !kxfuzz::Write(dir.File("KX/APP0180.DEF"), data, size)) return 0;
    // The variable is set once: the directory is the process's (Input_Dir).
    static bool s_set = false;
    if (!s_set) {
        setenv("EXEC", dir.path().c_str(), 1);
        setenv("QUB_APPLICATION_NUMBER", "180", 1);
        s_set = true;
    }
    NAD_App_Scan();
    NAD_EC2_Rule_Filter();
    NAD_EC3_Rule_Filter();
    NAD_EC5_Rule_Filter();
    NAD_EC9_Rule_Filter();
    for (int code = -1; code <= 10; code++) NAD_App_Rule_Visible(code, 3);
    NAD_App_Reset();
    return 0;
}
