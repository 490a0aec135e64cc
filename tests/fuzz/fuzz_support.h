// fuzz_support.h - what the fuzz harnesses share: the input bytes as a stream
// or as a file in a private temporary directory, and a file read back whole. Every harness takes one input,
// hands it to one reader, releases everything and returns 0; it neither exits
// nor writes anything itself. Header-only, free of program code.
#ifndef KX_TESTS_FUZZ_FUZZ_SUPPORT_H
#define KX_TESTS_FUZZ_FUZZ_SUPPORT_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace kxfuzz {

// The bytes as an anonymous temporary file, rewound; null when none can be made.
inline FILE* Stream(const uint8_t* data, size_t size)
{
    FILE* stream = tmpfile();
    if (!stream) return nullptr;
    if (size && fwrite(data, 1, size, stream) != size) {
        fclose(stream);
        return nullptr;
    }
    rewind(stream);
    return stream;
}

// Runs write on a fresh anonymous temporary file and closes it: the writer
// under test gets a real stream whose contents nobody reads. Nothing is run
// when no file can be made.
template <class Writer>
inline void Write_Back(Writer write)
{
    FILE* out = tmpfile();
    if (!out) return;
    write(out);
    fclose(out);
}

// Writes the bytes to path, replacing the file; false when it cannot.
inline bool Write(const std::string& path, const void* data, size_t size)
{
    FILE* file = fopen(path.c_str(), "wb");
    if (!file) return false;
    bool written = !size || fwrite(data, 1, size, file) == size;
    return fclose(file) == 0 && written;
}

// The whole file at path, byte for byte; "" when it cannot be read.
inline std::string Read_All(const std::string& path)
{
    std::string text;
    FILE* file = fopen(path.c_str(), "rb");
    if (!file) return text;
    char block[65536];
    size_t n;
    while ((n = fread(block, 1, sizeof block, file)) > 0) text.append(block, n);
    fclose(file);
    return text;
}

// A directory of its own for one input, removed with everything in it when the
// harness call ends; path() is empty when none could be made.
class Temp_Dir {
public:
    Temp_Dir()
    {
        const char* base = getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/kx_fuzz_XXXXXX";
        if (mkdtemp(&pattern[0])) m_path = pattern;
    }
    ~Temp_Dir()
    {
        std::error_code error;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, error);
    }
    Temp_Dir(const Temp_Dir&) = delete;
    Temp_Dir& operator=(const Temp_Dir&) = delete;

    const std::string& path() const { return m_path; }
    std::string File(const char* name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

}  // namespace kxfuzz

#endif
