// Fuzz harness of Tiverk's readers: the bytes as a net file and, beside it, as
// the reference file; both readers run once on them and everything is freed.
#include "femsolver/fems_net.h"
#include "femsolver/fems_reference.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

static bool _Write(const std::string& path, const uint8_t* data, size_t size)
{
    FILE* file = fopen(path.c_str(), "wb");
    if (!file) return false;
    bool written = fwrite(data, 1, size, file) == size;
    return fclose(file) == 0 && written;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string base = "/tmp/fems_net_fuzz_" + std::to_string(getpid());
    std::string net = base + ".net", ref = base + ".ref";
    if (_Write(net, data, size) && _Write(ref, data, size)) {
        FEMS_Read_Net(net.c_str());
        FEMS_Read_Reference_Net(net.c_str());
    }
    FEMS_Release_Reference();
    FEMS_Release_Net();
    unlink(net.c_str());
    unlink(ref.c_str());
    return 0;
}
