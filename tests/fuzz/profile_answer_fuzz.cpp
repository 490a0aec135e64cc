// Fuzz harness of the profile manager's answer file: the bytes as the answer,
// read once (its first line, trimmed) and removed by the reader.
#include "profile/profmanager.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string path = "/tmp/profile_answer_fuzz_" + std::to_string(getpid());
    FILE* file = fopen(path.c_str(), "wb");
    if (!file) return 0;
    bool written = size == 0 || fwrite(data, 1, size, file) == size;
    if (fclose(file) != 0 || !written) {
        unlink(path.c_str());
        return 0;
    }
    char answer[PROFILE_ANSWER_SIZE];
    Read_Profile_Manager_Answer(path.c_str(), 0, answer);
    unlink(path.c_str());
    return 0;
}
