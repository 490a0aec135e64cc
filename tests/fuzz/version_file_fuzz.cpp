// The version file of a program directory: one input as $EXEC/KX/VERSION.
#include "ktools/version_file.h"
#include "tests/fuzz/fuzz_support.h"

#include <sys/stat.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kxfuzz::Temp_Dir dir;
    if (dir.path().empty() || mkdir(dir.File("KX").c_str(), 0700) != 0) return 0;
    if (!kxfuzz::Write(dir.File("KX/VERSION"), data, size)) return 0;
    setenv("EXEC", dir.path().c_str(), 1);
    Read_Version_File("KX");
    return 0;
}
