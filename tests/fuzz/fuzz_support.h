// fuzz_support.h - what the fuzz harnesses share: the input bytes as a stream
// or as a file in a private temporary directory (one for the process, emptied
// after every input), and a file read back whole. Every harness takes one
// input, hands it to one reader, releases everything and returns 0; it neither
// exits nor writes anything itself. Header-only, free of program code.
#ifndef KX_TESTS_FUZZ_FUZZ_SUPPORT_H
#define KX_TESTS_FUZZ_FUZZ_SUPPORT_H

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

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

// The directory of the whole process, below TMPDIR: made at the first call,
// removed with everything in it at exit; "" when none could be made.
inline const std::string& Process_Dir()
{
    static Temp_Dir s_dir;
    return s_dir.path();
}

// Removes what an input left in the directory open as dir (relative: its
// path below the process directory, "" for that one): every file, and every
// subdirectory not named in keep, which stay, emptied. Read with getdents64
// into a buffer on the stack: opendir allocates 32 KB, which under
// AddressSanitizer costs more than most readers' work.
inline void Empty_At(int dir, const std::string& relative, const std::vector<std::string>& keep)
{
    alignas(8) char buffer[4096];
    long n;
    while ((n = syscall(SYS_getdents64, dir, buffer, sizeof buffer)) > 0) {
        for (long at = 0; at < n;) {
            const struct dirent64* entry = reinterpret_cast<const struct dirent64*>(buffer + at);
            at += entry->d_reclen;
            const char* name = entry->d_name;
            if (!strcmp(name, ".") || !strcmp(name, "..")) continue;
            bool is_dir = entry->d_type == DT_DIR;
            struct stat info;
            if (entry->d_type == DT_UNKNOWN && fstatat(dir, name, &info, AT_SYMLINK_NOFOLLOW) == 0)
                is_dir = S_ISDIR(info.st_mode);
            if (!is_dir) {
                unlinkat(dir, name, 0);
                continue;
            }
            const std::string below = relative.empty() ? std::string(name) : relative + "/" + name;
            int sub = openat(dir, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub >= 0) {
                Empty_At(sub, below, keep);
                close(sub);
            }
            bool kept = false;
            for (const std::string& k : keep) kept = kept || k == below;
            if (!kept) unlinkat(dir, name, AT_REMOVEDIR);
        }
    }
}

// Removes what an input left below the directory path: every file, and every
// directory but path itself and those named in keep (relative to path), which
// stay, emptied.
inline void Empty(const std::string& path, const std::vector<std::string>& keep = {})
{
    int dir = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    Empty_At(dir, "", keep);
    close(dir);
}

// The files of one input in the directory of the process: used like Temp_Dir,
// but the directory stays from one input to the next, and only what the input
// left in it is removed when the harness call ends (Empty). Making and
// removing a directory per input costs more than most readers' work (ext4
// allocates a block for each new directory), and a reader that finds its files
// through an environment variable (EXEC, DATA, DRAM) needs one directory for
// the process: a new value per input would leave an environment string behind
// every time (the C library keeps every value it was given), which libFuzzer
// takes for state kept between inputs and so turns its per-input leak check
// off. Sub(name) makes a subdirectory that stays for the process (emptied
// after each input); false when it cannot be made.
class Input_Dir {
public:
    Input_Dir() : m_path(Process_Dir()) {}
    ~Input_Dir()
    {
        if (!m_path.empty()) Empty(m_path, Kept());
    }
    Input_Dir(const Input_Dir&) = delete;
    Input_Dir& operator=(const Input_Dir&) = delete;

    const std::string& path() const { return m_path; }
    std::string File(const char* name) const { return m_path + "/" + name; }
    bool Sub(const char* name)
    {
        if (m_path.empty()) return false;
        if (mkdir(File(name).c_str(), 0700) != 0 && errno != EEXIST) return false;
        std::vector<std::string>& kept = Kept();
        for (const std::string& sub : kept)
            if (sub == name) return true;
        kept.push_back(name);
        return true;
    }

private:
    // The subdirectories made by Sub, for the whole process.
    static std::vector<std::string>& Kept()
    {
        static std::vector<std::string> s_kept;
        return s_kept;
    }
    const std::string& m_path;
};

}  // namespace kxfuzz

#endif
