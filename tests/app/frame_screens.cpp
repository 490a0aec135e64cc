// Screenshots of the interactive program's pages as the built program draws
// them headless on a copy of the shipped example 05 with eleven
// combinations: cross_section_page.png, forces_page.png, results_page.png,
// fem_page.png and long_print_question.png (the question before the print
// list of more than ten combinations), copied into $KX_SCREENS_DIR when it is
// set. The results page is compared with its reference picture
// (tests/app/data/results_page.png; KX_UPDATE_GOLDEN=1 writes it anew).
// The pictures of the FEM page shipped in data/FEM are those that
// fem_pictures.h draws.
#include "fem_pictures.h"
#include "frame_fixture.h"

#include "platform/gfx_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using kxframe::Script;

bool Update_Golden()
{
    const char* update = getenv("KX_UPDATE_GOLDEN");
    return update && std::string(update) == "1";
}

// The shipped files are the drawn pictures, byte for byte.
TEST(FEMPictures, ShippedFilesAreTheDrawnPictures)
{
    struct Case {
        const char* file;
        fem_pictures::Picture picture;
    };
    const Case cases[] = {
        {"data/FEM/palette0.bmp", fem_pictures::Ramp(0)},
        {"data/FEM/palette1.bmp", fem_pictures::Ramp(1)},
        {"data/FEM/palette2.bmp", fem_pictures::Ramp(2)},
        {"data/FEM/FEM-Resultlist.bmp", fem_pictures::Result_List()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string drawn = Bmp24(c.picture.width, c.picture.height, c.picture.pixels);
        const std::string path = kxapp::Source_File(c.file);
        if (Update_Golden()) {
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            std::ofstream(path, std::ios::binary) << drawn;
            continue;
        }
        EXPECT_TRUE(kxtest::Read_All(path, "<none>") == drawn);
    }
}

class FrameScreens : public kxframe::FrameRun {
protected:
    // Keeps a shot in KX_SCREENS_DIR when it is set.
    void Keep(const std::string& name)
    {
        const std::string shot = shots + "/" + name;
        ASSERT_TRUE(std::filesystem::exists(shot)) << shot;
        const char* screens = getenv("KX_SCREENS_DIR");
        if (!screens || !screens[0]) return;
        std::error_code error;
        std::filesystem::create_directories(screens, error);
        std::filesystem::copy_file(shot, std::string(screens) + "/" + name,
                                   std::filesystem::copy_options::overwrite_existing, error);
        EXPECT_FALSE(error) << error.message();
    }
};

TEST_F(FrameScreens, EveryPageAndTheLongPrintQuestion)
{
    // example 05 with nine more combinations of growing M_y (10 .. 90 kNm)
    Put_Example(5);
    ASSERT_EQ(Read_Position_Input(), 0);
    position = The_Position();
    Load_Combination kept[2] = {position->combinations[0], position->combinations[1]};
    const int unit_system = position->unit_system;
    Alloc_Load_Combinations(position, 11);
    position->unit_system = unit_system;
    position->combinations[0] = kept[0];
    position->combinations[1] = kept[1];
    for (int i = 2; i < 11; i++) {
        snprintf(position->combinations[i].name, LOAD_COMBINATION_NAME_SIZE, "Biegung %d", i - 1);
        position->combinations[i].M_y = 10.0e6 * (i - 1);
    }
    ASSERT_EQ(Save_Position_Input(), 0);
    Position_Free(position);
    Reset_Position_Files_State();

    Script s;
    s.Line("move 2 2").Shot("cross_section_page.png");
    s.Tab(MEMBER_FORCES).Line("move 2 2").Shot("forces_page.png");
    s.Tab(MEMBER_RESULTS).Line("move 2 2").Shot("results_page.png");
    s.Tab(MEMBER_FEM).Line("move 2 2").Shot("fem_page.png");
    s.Bar(BAR_PREVIEW).Shot("long_print_question.png").Key("Esc").Wait();
    s.End(Script::END_CHOICE_DISCARD);
    EXPECT_EQ(Run(s), 0) << err;
    for (const char* name : {"cross_section_page.png", "forces_page.png", "results_page.png", "fem_page.png",
                             "long_print_question.png"})
        Keep(name);
    EXPECT_FALSE(Exists(".VAV")) << "the question was cancelled";
    Expect_Shot_Is_Reference(shots + "/results_page.png", "results_page.png");
}

}  // namespace
