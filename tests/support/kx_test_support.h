// kx_test_support.h - the small helpers the suites share: a stream read back as
// text, text split into lines, whole files written and read, private temporary
// directories, a stream fixture on a temporary file, the shoelace area as
// a geometry oracle, and a child process with a file size limit. Header-only and free of program code, so that the suites
// of every folder may use it; everything lives in namespace kxtest.
#ifndef KX_TESTS_SUPPORT_KX_TEST_SUPPORT_H
#define KX_TESTS_SUPPORT_KX_TEST_SUPPORT_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace kxtest {

// Everything written to the stream, from its start; the stream is left at its end.
inline std::string Contents(FILE* f)
{
    fflush(f);
    rewind(f);
    std::string s;
    int c;
    while ((c = fgetc(f)) != EOF) s += (char)c;
    return s;
}

// The lines of a text without their line ends; an unended last line is dropped.
inline std::vector<std::string> Lines(const std::string& s)
{
    std::vector<std::string> out;
    size_t from = 0, at;
    while ((at = s.find('\n', from)) != std::string::npos) {
        out.push_back(s.substr(from, at - from));
        from = at + 1;
    }
    return out;
}

// Writes text to path byte for byte, replacing the file; false when it cannot.
inline bool Write_File(const std::string& path, const std::string& text)
{
    FILE* file = fopen(path.c_str(), "wb");
    if (!file) return false;
    bool written = fwrite(text.data(), 1, text.size(), file) == text.size();
    return fclose(file) == 0 && written;
}

// The whole file at path, byte for byte; if_missing when it cannot be opened.
inline std::string Read_All(const std::string& path, const std::string& if_missing = "")
{
    FILE* file = fopen(path.c_str(), "rb");
    if (!file) return if_missing;
    std::string text;
    for (int c; (c = fgetc(file)) != EOF;) text.push_back((char)c);
    fclose(file);
    return text;
}

// A new private directory /tmp/<prefix>-XXXXXX (mode 0700); "" when none can be made.
inline std::string Make_Temp_Dir(const std::string& prefix)
{
    std::string pattern = "/tmp/" + prefix + "-XXXXXX";
    if (!mkdtemp(&pattern[0])) return "";
    return pattern;
}

// Removes a directory made by Make_Temp_Dir with all it holds; "" is left alone.
inline void Remove_Temp_Dir(const std::string& dir)
{
    if (dir.empty()) return;
    std::error_code error;
    std::filesystem::remove_all(dir, error);
}

// Runs body in a child process whose files may grow to at most bytes (a write
// beyond fails with EFBIG, as on a full disk, since SIGXFSZ is ignored);
// answers the child's exit code, or -1 when it did not exit. body may exec.
template <typename Body>
inline int Run_With_File_Size_Limit(long bytes, Body body)
{
    fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        const struct rlimit limit = {(rlim_t)bytes, (rlim_t)bytes};
        signal(SIGXFSZ, SIG_IGN);
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
        const int code = body();
        fflush(nullptr);
        _exit(code);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// True when path itself (not what it may point to) is a symbolic link.
inline bool Is_Link(const std::string& path)
{
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// True when path itself is a regular file (a link is none).
inline bool Is_Regular_File(const std::string& path)
{
    struct stat info;
    return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The names in a directory, "." and ".." left out, sorted.
inline std::vector<std::string> Directory_Names(const std::string& dir)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A private temporary directory for each case, removed with all it holds after it.
class TempDirTest : public ::testing::Test {
protected:
    std::string dir;

    void SetUp() override
    {
        dir = Make_Temp_Dir("kx-test");
        ASSERT_FALSE(dir.empty());
    }
    void TearDown() override { Remove_Temp_Dir(dir); }

    std::string Path(const std::string& name) const { return dir + "/" + name; }
};

// A stream on a temporary file that vanishes when closed.
class StreamTest : public ::testing::Test {
protected:
    FILE* stream = nullptr;

    void SetUp() override
    {
        stream = tmpfile();
        ASSERT_NE(stream, nullptr);
    }
    void TearDown() override
    {
        if (stream) fclose(stream);
    }
    // Everything written so far; the stream is left at its start for reading.
    std::string Written()
    {
        std::string text = Contents(stream);
        rewind(stream);
        return text;
    }
    // Replaces the content by text and rewinds.
    void Load(const std::string& text)
    {
        if (stream) fclose(stream);
        stream = tmpfile();
        ASSERT_NE(stream, nullptr);
        fputs(text.c_str(), stream);
        rewind(stream);
    }
};

// Signed area of a polygon by the shoelace formula: positive when the corners
// run counter-clockwise.
inline double Shoelace(int n, const double x[], const double y[])
{
    double s = 0;
    for (int i = 0; i < n; i++) s += x[i] * y[(i + 1) % n] - x[(i + 1) % n] * y[i];
    return s / 2;
}

}  // namespace kxtest

#endif
