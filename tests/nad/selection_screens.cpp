// nad_selection_screens: the annex selection sheet and the warning about a
// missing annex as the user sees them, drawn headless. The selection sheet is
// compared with its reference picture (tests/nad/data/nad_selection.png;
// KX_UPDATE_GOLDEN=1 writes it anew); with KX_SCREENS_DIR set both pictures
// are also written there.
#include "tests/nad/sheet_fixture.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace kxnad;

class SelectionScreens : public SheetTest {
protected:
    void Keep(const char* name)
    {
        const char* screens = getenv("KX_SCREENS_DIR");
        if (!screens || !*screens) return;
        std::error_code error;
        std::filesystem::copy_file(Path(name), std::string(screens) + "/" + name,
                                   std::filesystem::copy_options::overwrite_existing, error);
        EXPECT_FALSE(error) << error.message();
    }
};

// Four annexes: the built-in two, a user annex with a country's flag and one
// with an id beyond the flags (neutral tile) and a name too long for its row.
TEST_F(SelectionScreens, SelectionSheet)
{
    User_Annex(1, "Österreich-Test", 0);
    User_Annex(2, "Anhang mit einem sehr langen Namen für die Zeile", 25);
    Open("move 300 300\nscreenshot nad_selection.png\n" + Click(CANCEL));
    EXPECT_EQ(NAD_Select(), 1);
    Expect_Shot_Is_Reference(Path("nad_selection.png"), "nad_selection.png");
    Keep("nad_selection.png");
}

TEST_F(SelectionScreens, WarningSheet)
{
    Open("move 320 140\nscreenshot nad_warning.png\nkey Enter\n");
    EXPECT_EQ(NAD_Set_By_Name("Gelöschter Anhang"), 0);
    std::ifstream shot(Path("nad_warning.png"));
    EXPECT_TRUE(shot.good());
    Keep("nad_warning.png");
}

}  // namespace
