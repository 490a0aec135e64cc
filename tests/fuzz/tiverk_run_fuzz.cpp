// The whole run of the solver Tiverk in a temporary directory: the input is the
// net file, then, behind a line "%%", the reference file (without such a line
// the reference file is a copy of the net). The run reads both, solves and
// rewrites the reference file.
#include "femsolver/fems_profile.h"
#include "femsolver/fems_run.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kxfuzz::Input_Dir dir;
    if (dir.path().empty()) return 0;
    std::string text((const char*)data, size);
    size_t split = text.find("\n%%\n");
    std::string net = split == std::string::npos ? text : text.substr(0, split + 1);
    std::string ref = split == std::string::npos ? text : text.substr(split + 4);
    std::string net_path = dir.File("Profil.net");
    if (!kxfuzz::Write(net_path, net.data(), net.size())
        || !kxfuzz::Write(dir.File("Profil.ref"), ref.data(), ref.size()))
        return 0;
    setenv("QUB_BACKEND", "headless", 1);
    FEMS_Set_Temp_Directory(dir.path().c_str());
    FEMS_Run(net_path.c_str());
    FEMS_Release_Run();
    return 0;
}
