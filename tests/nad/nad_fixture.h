// nad_fixture.h - what the national-annex suites share: streams on texts, a
// record written to text, and a fixture with private DATA, DRAM and EXEC
// directories (DATA holding a copy of the shipped annex files), the annex
// state of program start and the complaints collected instead of printed.
#ifndef KX_TESTS_NAD_NAD_FIXTURE_H
#define KX_TESTS_NAD_NAD_FIXTURE_H

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/stat.h>

#include "nad/nadapp.h"
#include "nad/nadio.h"
#include "nad/nadlegacy.h"
#include "nad/nadlit.h"
#include "nad/nadnorm.h"
#include "nad/nadsel.h"
#include "nad/nadset.h"

#include "support/kx_test_support.h"

namespace kxnad {

struct File_Closer {
    void operator()(FILE* f) const
    {
        if (f) fclose(f);
    }
};
using Stream = std::unique_ptr<FILE, File_Closer>;

// A stream that reads the text from its start.
inline Stream Text_Stream(const std::string& text)
{
    FILE* f = tmpfile();
    if (f) {
        fwrite(text.data(), 1, text.size(), f);
        rewind(f);
    }
    return Stream(f);
}

// What the writer puts into a stream.
template <typename Writer>
inline std::string Written(Writer write)
{
    Stream f(tmpfile());
    write(f.get());
    return kxtest::Contents(f.get());
}

// The shipped data file data/NAD/<name> of the repository (this header is
// tests/nad/nad_fixture.h of it).
inline std::string Shipped(const std::string& name)
{
    std::string here = __FILE__;
    return here.substr(0, here.rfind("tests/nad/")) + "data/NAD/" + name;
}

// The annex code as at program start: nothing active, nothing scanned.
inline void Reset_Annex_State(void)
{
    NAD_Release_All();
    NAD_App_Reset();
    NAD_Legacy_Free_List();
    NAD_Install_Selection_Sheet(nullptr);
    NAD_Install_Warning_Sheet(nullptr);
    NAD_Set_Debug(0);
    Set_Norm_Old_Edition(1);
    Set_Norm_ENV_Fire(0);
}

// The load factors of an old annex block: the flag, the 28 pairs of the
// building partial factors and the twelve (psi_0, psi_1, psi_2) rows.
inline std::string Old_Load_Factors(const NAD_EC0_Param& ec0, int flag = 1)
{
    std::string text = " Lastfaktoren " + std::to_string(flag) + "\n";
    char item[80];
    for (int s = 0; s < NAD_EC0_SITUATIONS; s++) {
        for (int a = 0; a < NAD_EC0_BUILDING_ACTIONS; a++) {
            snprintf(item, sizeof item, " %.2f %.2f\n", ec0.building_gamma[s][a][0],
                     ec0.building_gamma[s][a][1]);
            text += item;
        }
    }
    for (int row = 0; row < NAD_EC0_BUILDING_ROWS; row++) {
        snprintf(item, sizeof item, " %.2f %.2f %.2f\n", ec0.building_psi[row][0],
                 ec0.building_psi[row][1], ec0.building_psi[row][2]);
        text += item;
    }
    return text;
}

// The records of an annex as the old file and old positions hold them: EC2,
// " EC3 Parameter" with the number and both EC3 records, " EC5 Parameter" with
// the EC5 record, and the load factors.
inline std::string Old_Annex_Records(const NAD_EC2_Param& ec2, const NAD_EC3_Param& ec3,
                                     const NAD_EC5_Param& ec5, const NAD_EC0_Param& ec0)
{
    return Written([&](FILE* f) { NAD_EC2_Write(f, &ec2); }) + " EC3 Parameter\n " +
           std::to_string(ec3.number) + "\n" + Written([&](FILE* f) { NAD_EC3_Write(f, &ec3); }) +
           " EC5 Parameter\n" + Written([&](FILE* f) { NAD_EC5_Write(f, &ec5); }) +
           Old_Load_Factors(ec0);
}

// One "#NAD" block of the old annex file.
inline std::string Old_Block(int id, const std::string& name, const NAD_EC2_Param& ec2,
                             const NAD_EC3_Param& ec3, const NAD_EC5_Param& ec5,
                             const NAD_EC0_Param& ec0)
{
    return "#NAD\n " + std::to_string(id) + " «" + name + "»\n" +
           Old_Annex_Records(ec2, ec3, ec5, ec0);
}

// The built-in defaults of every record.
struct Default_Records {
    NAD_EC0_Param ec0;
    NAD_EC2_Param ec2;
    NAD_EC3_Param ec3;
    NAD_EC5_Param ec5;
    Default_Records()
    {
        NAD_EC0_Defaults(&ec0);
        NAD_EC2_Defaults(&ec2);
        NAD_EC3_Defaults(&ec3);
        NAD_EC5_Defaults(&ec5);
    }
};

// Private DATA (with copies of the shipped annex files), DRAM and EXEC.
class NadTest : public kxtest::TempDirTest {
protected:
    FILE* complaints = nullptr;

    void SetUp() override
    {
        TempDirTest::SetUp();
        for (const char* sub : {"DATA", "DATA/NAD", "DRAM", "EXEC"}) {
            ASSERT_EQ(mkdir(Path(sub).c_str(), 0700), 0);
        }
        for (const char* name : {"Standard.NAD", "Deutschland.NAD", "WUSL-Tabs.def",
                                 "WUSL-Tabs.val"}) {
            std::string text = kxtest::Read_All(Shipped(name), "missing");
            ASSERT_NE(text, "missing") << name;
            ASSERT_TRUE(kxtest::Write_File(Path(std::string("DATA/NAD/") + name), text));
        }
        setenv("DATA", Path("DATA").c_str(), 1);
        setenv("DRAM", Path("DRAM").c_str(), 1);
        setenv("EXEC", Path("EXEC").c_str(), 1);
        setenv("QUB_APPLICATION_NUMBER", "180", 1);
        complaints = tmpfile();
        ASSERT_NE(complaints, nullptr);
        NAD_Set_Complaint_Stream(complaints);
        Reset_Annex_State();
    }

    void TearDown() override
    {
        Reset_Annex_State();
        NAD_Set_Complaint_Stream(stderr);
        if (complaints) fclose(complaints);
        for (const char* variable : {"DATA", "DRAM", "EXEC", "QUB_APPLICATION_NUMBER"}) {
            unsetenv(variable);
        }
        TempDirTest::TearDown();
    }

    // The complaints so far, one a line.
    std::string Complaints() { return kxtest::Contents(complaints); }

    void Write(const std::string& name, const std::string& text)
    {
        ASSERT_TRUE(kxtest::Write_File(Path(name), text)) << name;
    }

    void Make_Dir(const std::string& name) { ASSERT_EQ(mkdir(Path(name).c_str(), 0700), 0); }
};

}  // namespace kxnad

#endif
