// The profile manager interface with a fake manager: a shell script in the
// EXEC directory that writes its arguments and a prepared answer into TEMP.
// The command line of each manager generation, the answer's first line, the
// answer file removed before the start and after the read, a manager still
// open, and the refusals when a variable or the program is missing.
#include "catalogue_fixture.h"
#include "wait_pictures.h"

#include "dwqb/dwqb_model.h"
#include "platform/qeltwin.h"

#include <ctime>
#include <string>
#include <unistd.h>
#include <utime.h>

namespace {

using kxcatalogue::CatalogueTest;

class ProfileManager : public CatalogueTest {
protected:
    // A manager that writes its arguments to TEMP/args and the answer (when
    // given) to TEMP/PROFIL.
    void Fake_Manager(const std::string& program, const char* answer)
    {
        std::string body = "for a in \"$0\" \"$@\"; do echo \"$a\"; done > \"$TEMP/args\"\n";
        if (answer) body += std::string("printf '%s\\n' '") + answer + "' > \"$TEMP/PROFIL\"\n";
        Install_Program(program, body);
    }
    std::string Arguments() { return kxtest::Read_All(temp + "/args", "<none>"); }
    std::string Answer_File() { return temp + "/PROFIL"; }
    bool Answer_Gone() { return access(Answer_File().c_str(), F_OK) != 0; }
    std::string Start(int transfer)
    {
        const char* answer = Start_Profile_Manager(transfer);
        return answer ? answer : "<null>";
    }
};

TEST_F(ProfileManager, NewManagerGetsDefaultAndFilterAndAnswersWithTheTrimmedName)
{
    Fake_Manager("Hadrun", "   HE 280 A  ");
    Enable_Profile_Manager();
    Set_Profile_Manager_Default("HE 280 A");
    Set_Profile_Manager_Filter("ZKULTDR");
    EXPECT_EQ(Start(1), "HE 280 A");
    EXPECT_EQ(Arguments(), exec + "/Hadrun\nTRANSFER\nDEFAULT=HE~280~A\nFILTER=ZKULTDR\n");
    EXPECT_TRUE(Answer_Gone());

    Set_Profile_Manager_Default(nullptr);
    Set_Profile_Manager_Filter(nullptr);
    EXPECT_EQ(Start(1), "HE 280 A");
    EXPECT_EQ(Arguments(), exec + "/Hadrun\nTRANSFER\n");
}

// Without the new manager the old one gets exactly its path and "TRANSFER".
TEST_F(ProfileManager, OldManagerGetsNoDefaultOrFilter)
{
    Fake_Manager("PROFILE", "IPE300");
    Enable_Profile_Manager();
    Set_Profile_Manager_Default("HE 280 A");
    Set_Profile_Manager_Filter("D");
    EXPECT_EQ(Start(1), "IPE300");
    EXPECT_EQ(Arguments(), exec + "/PROFILE\nTRANSFER\n");
}

// An answer left in TEMP by an earlier run is removed before the manager
// starts: a manager that answers nothing gives null, not the old name.
TEST_F(ProfileManager, AnswerOfAnEarlierRunIsNeverTaken)
{
    Fake_Manager("Hadrun", nullptr);
    Enable_Profile_Manager();
    ASSERT_TRUE(kxtest::Write_File(Answer_File(), "OLD\n"));
    EXPECT_EQ(Start(1), "<null>");
    EXPECT_TRUE(Answer_Gone());
}

// The answer file: its first line without the line end and the blanks around
// it; an empty first line is an empty name; a file older than the call is
// not read. The file is removed in every case.
TEST_F(ProfileManager, AnswerFileReading)
{
    struct Case { const char* text; int taken; const char* name; };
    const Case cases[] = {
        {"  L 100 X 10 \nsecond line\n", 1, "L 100 X 10"}, {"HE280A\r\n", 1, "HE280A"},
        {"HE280A", 1, "HE280A"}, {"\nHE280A\n", 1, ""}, {"", 1, ""},
        {"0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789XY",
         1, "0123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789"}};
    char answer[PROFILE_ANSWER_SIZE];
    for (const Case& c : cases) {
        ASSERT_TRUE(kxtest::Write_File(Answer_File(), c.text));
        EXPECT_EQ(Read_Profile_Manager_Answer(Answer_File().c_str(), 0, answer), c.taken) << c.text;
        EXPECT_STREQ(answer, c.name) << c.text;
        EXPECT_TRUE(Answer_Gone());
    }
    EXPECT_EQ(Read_Profile_Manager_Answer(Answer_File().c_str(), 0, answer), 0);

    ASSERT_TRUE(kxtest::Write_File(Answer_File(), "STALE\n"));
    utimbuf old = {time(nullptr) - 3600, time(nullptr) - 3600};
    utime(Answer_File().c_str(), &old);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Read_Profile_Manager_Answer(Answer_File().c_str(), time(nullptr) - 1, answer), 0);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_STREQ(answer, "");
    EXPECT_TRUE(Answer_Gone());
    EXPECT_NE(err.find(u8"älter als der Aufruf"), std::string::npos) << err;
}

// A manager whose window is still open (its process runs) blocks a second
// start with the three-line message; browsing starts the old manager and
// returns at once: the old manager runs until the test releases it (its
// hold file removed), so the start returned while it ran.
TEST_F(ProfileManager, ManagerStillOpenRefusesASecondStart)
{
    const std::string hold = temp + "/hold";
    ASSERT_TRUE(kxtest::Write_File(hold, ""));
    Install_Program("PROFILE", "while [ -e '" + hold + "' ]; do sleep 0.01; done\n");
    Fake_Manager("Hadrun", "IPE300");
    Enable_Profile_Manager();
    EXPECT_EQ(Start(0), "<null>");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Start(1), "<null>");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(u8"Der Profilmanager ist bereits aktiv."), std::string::npos) << err;
    EXPECT_NE(err.find(u8"Bitte schließen Sie das Fenster"), std::string::npos) << err;
    EXPECT_NE(err.find(u8"und versuchen es erneut."), std::string::npos) << err;
    EXPECT_EQ(Arguments(), "<none>");
    unlink(hold.c_str());   // the old manager's window closes, whenever it then ends
    testing::internal::CaptureStderr();
    while (Start(1) == "<null>") QUBSleep(10);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Arguments(), exec + "/Hadrun\nTRANSFER\n");
}

TEST_F(ProfileManager, RefusalsWithoutVariablesOrProgram)
{
    Fake_Manager("Hadrun", "IPE300");
    Enable_Profile_Manager();
    struct Case { const char* unset; const char* says; };
    const Case cases[] = {{"EXEC", "EXEC ist nicht gesetzt"}, {"TEMP", "TEMP ist nicht gesetzt"}};
    for (const Case& c : cases) {
        std::string saved = getenv(c.unset);
        unsetenv(c.unset);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Start(1), "<null>") << c.unset;
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        EXPECT_EQ(Arguments(), "<none>");
        setenv(c.unset, saved.c_str(), 1);
    }
    // A program that cannot be started: reported, and no waiting.
    ASSERT_TRUE(kxtest::Write_File(exec + "/Hadrun", "not a program"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(Start(1), "<null>");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("kann nicht gestartet werden"), std::string::npos) << err;
}

TEST_F(ProfileManager, AvailabilityIsTestedOnceAndNeedsTheSwitch)
{
    Install_Program("Hadrun", "exit 0\n");
    EXPECT_EQ(Profile_Manager_Available(), 0);
    DWQB_Model.outline_switch = 0;
    Enable_Profile_Manager();
    EXPECT_EQ(DWQB_Model.outline_switch, 1);
    EXPECT_EQ(Profile_Manager_Available(), 1);
    unlink((exec + "/Hadrun").c_str());
    EXPECT_EQ(Profile_Manager_Available(), 1);   // cached for the run
    Profile_Manager_Reset();
    Enable_Profile_Manager();
    EXPECT_EQ(Profile_Manager_Available(), 0);

    EXPECT_EQ(Sekta_Modeller_Available(), 0);
    Profile_Manager_Reset();
    Install_Program("KX-Sekta/Brixtel", "exit 0\n");
    EXPECT_EQ(Sekta_Modeller_Available(), 1);
}

// The shipped strip of the waiting box is the one wait_pictures.h draws;
// KX_UPDATE_GOLDEN=1 writes it anew.
TEST(WaitPictures, ShippedFileIsTheDrawnPicture)
{
    // KX_TEST_DATA names <tree>/tests/profile/data, which need not exist
    const std::string data = getenv("KX_TEST_DATA") ? getenv("KX_TEST_DATA") : "./tests/profile/data";
    const std::string shipped = data.substr(0, data.rfind("/tests/")) + "/data/Anima1.bmp";
    EXPECT_TRUE(kxtest::Shipped_Picture_Is(shipped, wait_pictures::Anima1()));
}

}  // namespace
