// The scratch file of the profile solver loses its name as soon as it is
// open, so a run that is killed while it pages leaves nothing behind in TEMP.
#include "femsolver/fems_memory.h"
#include "femsolver/fems_profile.h"
#include "femsolver/fems_run.h"
#include "tests/femsolver/fems_nets.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The target of an open descriptor of process pid that names a scratch file,
// or "" when it has none open.
std::string Open_Scratch_File(pid_t pid)
{
    std::string fds = "/proc/" + std::to_string(pid) + "/fd";
    DIR* directory = opendir(fds.c_str());
    if (!directory) return "";
    std::string found;
    while (dirent* entry = readdir(directory)) {
        char target[4096];
        ssize_t n = readlink((fds + "/" + entry->d_name).c_str(), target, sizeof target - 1);
        if (n <= 0) continue;
        target[n] = 0;
        if (strstr(target, "FEM.OOC")) found = target;
    }
    closedir(directory);
    return found;
}

class ScratchTest : public kxtest::TempDirTest {};

TEST_F(ScratchTest, KilledRunLeavesNoScratchFile)
{
    Test_Net net;
    Test_Add_Channel(net, 6, 12, 1, 3);
    std::string net_path = Path("Profil.net");
    ASSERT_TRUE(kxtest::Write_File(net_path, Test_Net_Text(net)));
    ASSERT_TRUE(kxtest::Write_File(Path("Profil.ref"), Test_Net_Text(net)));
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Pages every pass, again and again, until it is killed.
        int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        FEMS_Set_Temp_Directory(dir.c_str());
        FEMS_Set_Memory_Budget(20000);
        for (;;) FEMS_Run(net_path.c_str());
    }
    // Wait until the child holds the scratch file open without its name (the
    // name lives for the few instructions between creating and unlinking; a
    // look in between sees it still named), then kill it there.
    std::string target;
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (target.find(" (deleted)") == std::string::npos && std::chrono::steady_clock::now() < give_up)
        target = Open_Scratch_File(child);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_FALSE(target.empty()) << "the run never opened its scratch file";
    EXPECT_NE(std::string::npos, target.find(" (deleted)")) << target;   // open, but without a name
    for (auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "Profil.net" || name == "Profil.ref") << entry.path();
    }
}

}
