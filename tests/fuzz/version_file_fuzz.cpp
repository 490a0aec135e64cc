// The version file of a program directory: one input as $EXEC/KX/VERSION.
// EXEC names the process's directory, set once; the file is removed after
// each input.
#include "ktools/version_file.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kxfuzz::Input_Dir dir;
    if (!dir.Sub("KX") || !kxfuzz::Write(dir.File("KX/VERSION"), data, size)) return 0;
    // The variable is set once: the directory is the process's (Input_Dir).
    static bool s_set = false;
    if (!s_set) {
        setenv("EXEC", dir.path().c_str(), 1);
        s_set = true;
    }
    Read_Version_File("KX");
    return 0;
}
