// tool_fixture.h - an EXEC and a TEMP directory of the test's own, with the
// stand-in tool (tests/lib/fake_tool.cpp) linked into EXEC under the names of
// the environment's tools, for the launcher and import suites.
#ifndef KX_TESTS_LIB_TOOL_FIXTURE_H
#define KX_TESTS_LIB_TOOL_FIXTURE_H

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

class ToolTest : public ::testing::Test {
protected:
    std::string root, exec, temp;

    void SetUp() override
    {
        char pattern[] = "/tmp/tool_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        exec = root + "/exec";
        temp = root + "/temp";
        ASSERT_EQ(mkdir(exec.c_str(), 0700), 0);
        ASSERT_EQ(mkdir(temp.c_str(), 0700), 0);
        setenv("EXEC", exec.c_str(), 1);
        setenv("TEMP", temp.c_str(), 1);
        setenv("FAKE_TOOL_MS", "150", 1);
        unsetenv("FAKE_TOOL_EXIT");
        unsetenv("FAKE_TOOL_HOLD");
    }
    // The stand-ins started from here run until Release (FAKE_TOOL_HOLD).
    void Hold()
    {
        hold = root + "/hold";
        Put(hold, "");
        setenv("FAKE_TOOL_HOLD", hold.c_str(), 1);
    }
    void Release() { unlink(hold.c_str()); }
    // Waits until the stand-in of that name has written its arguments (it
    // has started), however long that takes on a loaded machine.
    void Wait_Started(const char* name)
    {
        while (!Exists(temp + "/" + name + ".argv")) usleep(2000);
    }
    std::string hold;
    void TearDown() override
    {
        unsetenv("FAKE_TOOL_HOLD");
        if (!hold.empty()) Release();
        std::error_code error;
        std::filesystem::remove_all(root, error);
    }
    void Install(const char* name)
    {
        ASSERT_EQ(symlink(KX_FAKE_TOOL, (exec + "/" + name).c_str()), 0);
    }
    static void Put(const std::string& path, const std::string& text)
    {
        FILE* f = fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr) << path;
        fwrite(text.data(), 1, text.size(), f);
        fclose(f);
    }
    static bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }
    static std::string Read(const std::string& path)
    {
        std::string text;
        FILE* f = fopen(path.c_str(), "rb");
        if (!f) return "(none)";
        char block[4096];
        size_t n;
        while ((n = fread(block, 1, sizeof block, f)) > 0) text.append(block, n);
        fclose(f);
        return text;
    }
    // The arguments the stand-in received as the tool of that name, one a line.
    std::string Arguments(const char* name) { return Read(temp + "/" + name + ".argv"); }
};

#endif
