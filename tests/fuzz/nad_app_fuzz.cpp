// The application registry: one input as the application definition file
// APP0180.DEF of an installed program, scanned as the running program's, the
// rule filters of every code run on it, and the registry emptied again.
#include "nad/nadapp.h"
#include "nad/nadec2.h"
#include "nad/nadec5.h"
#include "nad/nadio.h"
#include "tests/fuzz/fuzz_support.h"

#include <sys/stat.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    NAD_Set_Complaint_Stream(nullptr);
    kxfuzz::Temp_Dir dir;
    if (dir.path().empty()) return 0;
    std::string program = dir.File("KX");
    if (mkdir(program.c_str(), 0700) != 0 ||
        !kxfuzz::Write(program + "/APP0180.DEF", data, size)) {
        return 0;
    }
    setenv("EXEC", dir.path().c_str(), 1);
    setenv("QUB_APPLICATION_NUMBER", "180", 1);
    NAD_App_Scan();
    NAD_EC2_Rule_Filter();
    NAD_EC3_Rule_Filter();
    NAD_EC5_Rule_Filter();
    NAD_EC9_Rule_Filter();
    for (int code = -1; code <= 10; code++) NAD_App_Rule_Visible(code, 3);
    NAD_App_Reset();
    unsetenv("EXEC");
    return 0;
}
