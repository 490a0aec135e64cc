// backup_fixture.h - the position-backup suites: a caller whose whole state is
// one text, written and read by the callbacks the unit is set up with, in a
// private directory, and the console answer of the recovery question.
#ifndef KX_TESTS_DLGKIT_BACKUP_FIXTURE_H
#define KX_TESTS_DLGKIT_BACKUP_FIXTURE_H

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "dlgkit/posbackup.h"
#include "support/kx_test_support.h"

namespace kxbak {

struct Caller_State {
    std::string state;    // what the writer writes
    std::string loaded;   // what the reader read last
    bool writer_fails = false;
    bool reader_fails = false;
    int  reads = 0;
};
inline Caller_State s_caller;

inline int Write_Caller_State(FILE* stream)
{
    fputs(s_caller.state.c_str(), stream);
    return s_caller.writer_fails ? 1 : 0;
}

inline int Read_Caller_State(FILE* stream)
{
    s_caller.reads++;
    s_caller.loaded.clear();
    for (int c; (c = fgetc(stream)) != EOF;) s_caller.loaded.push_back((char)c);
    return s_caller.reader_fails ? 1 : 0;
}

class BackupTest : public kxtest::TempDirTest {
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        s_caller = Caller_State();
        setenv("QUB_SETTINGS", Path("settings.txt").c_str(), 1);
        ASSERT_EQ(Init_Position_Backup_In_Dir(Read_Caller_State, Write_Caller_State, dir.c_str(),
                                              "POS", "POS.dat", "POS.res"),
                  0);
    }
    void TearDown() override
    {
        unsetenv("QUB_SETTINGS");
        TempDirTest::TearDown();
    }

    // The answer the console message box gives to questions.
    void Answer(const char* answer)
    {
        ASSERT_TRUE(kxtest::Write_File(Path("settings.txt"), std::string("ConsoleAnswer=") + answer + "\n"));
    }
    bool Exists(const std::string& name) { return File_Exists(Path(name).c_str()) != 0; }
    std::string Read(const std::string& name) { return kxtest::Read_All(Path(name), "(missing)"); }
    void Write(const std::string& name, const std::string& text)
    {
        ASSERT_TRUE(kxtest::Write_File(Path(name), text)) << name;
    }
};

}  // namespace kxbak

#endif
