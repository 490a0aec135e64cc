// Fuzz harness of the profile manager's answer file: the bytes as the answer,
// read once (its first line, trimmed) and removed by the reader.
#include "profile/profmanager.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kxfuzz::Input_Dir dir;
    if (dir.path().empty()) return 0;
    const std::string path = dir.File("answer");
    if (!kxfuzz::Write(path, data, size)) return 0;
    char answer[PROFILE_ANSWER_SIZE];
    Read_Profile_Manager_Answer(path.c_str(), 0, answer);
    return 0;
}
