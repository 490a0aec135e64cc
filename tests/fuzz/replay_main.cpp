// replay_main.cpp - the driver a harness is linked with outside a fuzzer.
// Every argument is an input file or a directory of them; each file is read
// whole and handed to the harness once, a directory's files in name order.
// The sanitizers report any fault; the driver fails only when an input cannot
// be read or when it was given none. Under AFL++ (afl-as mode) the fuzzer runs
// the same program with one input file as its argument.
//
// With -state as the first argument (sanitizer builds) the driver checks what
// libFuzzer checks before it keeps its leak check on: an input run a second
// time right after its first run frees at least as many blocks as it
// allocates. A harness that keeps state between inputs (a new environment
// string per input, a list that grows) fails, naming the input and the counts.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KX_REPLAY_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(KX_REPLAY_ASAN)
#define KX_REPLAY_COUNTS 1
// The allocator hooks of the sanitizer runtime (the header is not shipped with every compiler).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));

static long s_mallocs = 0, s_frees = 0;
static bool s_counting = false;

static void _Count_Malloc(const volatile void*, size_t)
{
    if (s_counting) s_mallocs++;
}

static void _Count_Free(const volatile void*)
{
    if (s_counting) s_frees++;
}

// Each input twice in a row, the second run counted: 0 when no second run
// allocated more blocks than it freed, else 1 with a line per input that did.
// libFuzzer makes the same second run when an input leaves more blocks than
// it found, and turns its leak check off after a thousand that do it again.
static int _Check_State(const std::vector<std::string>& inputs, const std::vector<std::vector<uint8_t>>& data)
{
    __sanitizer_install_malloc_and_free_hooks(_Count_Malloc, _Count_Free);
    int result = 0;
    for (size_t i = 0; i < inputs.size(); i++) {
        LLVMFuzzerTestOneInput(data[i].data(), data[i].size());
        s_mallocs = s_frees = 0;
        s_counting = true;
        LLVMFuzzerTestOneInput(data[i].data(), data[i].size());
        s_counting = false;
        if (s_mallocs <= s_frees) continue;
        fprintf(stderr, "%s: run again, %ld blocks allocated, %ld freed: the harness keeps state between inputs\n",
                inputs[i].c_str(), s_mallocs, s_frees);
        result = 1;
    }
    return result;
}
#endif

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
    const bool state = argc > 1 && std::string(argv[1]) == "-state";
    std::vector<std::string> inputs;
    for (int i = state ? 2 : 1; i < argc; i++) _Inputs_of(argv[i], inputs);
    if (inputs.empty()) {
        fprintf(stderr, "%s: no input files\n", argc > 0 ? argv[0] : "replay");
        return 2;
    }
    std::vector<uint8_t> bytes;
    if (state) {
#ifdef KX_REPLAY_COUNTS
        std::vector<std::vector<uint8_t>> data;
        for (const std::string& path : inputs) {
            if (!_Read_Whole(path, bytes)) {
                fprintf(stderr, "%s: cannot be read\n", path.c_str());
                return 1;
            }
            data.push_back(bytes);
        }
        return _Check_State(inputs, data);
#else
        fprintf(stderr, "%s: -state needs a sanitizer build\n", argv[0]);
        return 2;
#endif
    }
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
