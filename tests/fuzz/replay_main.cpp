// replay_main.cpp - the driver a harness is linked with outside a fuzzer.
// Every argument is an input file or a directory of them; each file is read
// whole and handed to the harness once, a directory's files in name order.
// The sanitizers report any fault; the driver fails only when an input cannot
// be read or when it was given none. Under AFL++ (afl-as mode) the fuzzer runs
// the same program with one input file as its argument.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

static bool _Read_Whole(const std::string& path, std::vector<uint8_t>& bytes)
{
    FILE* file = fopen(path.c_str(), "rb");
    if (!file) return false;
    bytes.clear();
    uint8_t block[65536];
    size_t n;
    while ((n = fread(block, 1, sizeof block, file)) > 0) bytes.insert(bytes.end(), block, block + n);
    bool ok = !ferror(file);
    fclose(file);
    return ok;
}

// The input files an argument names: itself, or a directory's regular files.
static void _Inputs_of(const std::string& argument, std::vector<std::string>& inputs)
{
    std::error_code error;
    if (!std::filesystem::is_directory(argument, error)) {
        inputs.push_back(argument);
        return;
    }
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(argument, error))
        if (entry.is_regular_file(error)) files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    inputs.insert(inputs.end(), files.begin(), files.end());
}

int main(int argc, char** argv)
{
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; i++) _Inputs_of(argv[i], inputs);
    if (inputs.empty()) {
        fprintf(stderr, "%s: no input files\n", argc > 0 ? argv[0] : "replay");
        return 2;
    }
    std::vector<uint8_t> bytes;
    for (const std::string& path : inputs) {
        if (!_Read_Whole(path, bytes)) {
            fprintf(stderr, "%s: cannot be read\n", path.c_str());
            return 1;
        }
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    if (inputs.size() > 1) fprintf(stderr, "%zu inputs replayed\n", inputs.size());
    return 0;
}
