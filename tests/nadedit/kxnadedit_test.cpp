// The annex editor kx-nadedit run headless with event scripts on a 400 x 300
// screen: the sheet covers the screen, the page's view starts at (8, 36),
// so the first building pair (gamma_G,sup, gamma_G,inf of the persistent and
// transient situation, content (262, 124) and (321, 124)) stands at screen
// (265 .. 318, 148 .. 166) and (324 .. 377, 148 .. 166); "Speichern" at (8, 267), "Abbrechen" or
// "Schließen" at (110, 267).
#include "nad/nadfile.h"
#include "tests/platform/gfx_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

class KxNadedit : public GfxTest {
protected:
    std::string annex;
    void SetUp() override
    {
        GfxTest::SetUp();
        setenv("QUB_SCREEN", "400x300", 1);
        setenv("DATA", KX_SOURCE_DATA, 1);
        annex = dir + "/Mein.NAD";
    }
    // Runs the editor on the annex file with the script; its exit code.
    int Run(const std::string& script, const std::string& options = "")
    {
        setenv("QUB_EVENT_SCRIPT", Write("events.txt", script).c_str(), 1);
        std::string command = std::string(KX_NADEDIT_PROGRAM) + " " + options + " '" + annex + "' 2>'" + dir +
                              "/stderr.txt'";
        int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Slurp(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    int Read_Annex(NAD_Set* set)
    {
        FILE* file = fopen(annex.c_str(), "r");
        if (!file) return 0;
        NAD_Set_Defaults(set);
        int read = NAD_Read_File(file, set);
        fclose(file);
        return read;
    }
    // The shipped template written as the user's annex file.
    void Write_Template()
    {
        ASSERT_EQ(Run("move 40 278\nclick 40 278\n"), 0) << Slurp(dir + "/stderr.txt");
    }
    static std::string Edit_First_Value(const std::string& text)
    {
        // a click on the page's empty part ends the field, keeping the typed value
        return "move 290 157\nclick 290 157\nmove 291 158\n"
               "key End\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\n"
               "type " + text + "\nmove 100 200\nclick 100 200\nmove 101 201\n";
    }
};

// A changed value comes back from the file through the annex reader, and
// nothing else of the set changed (template: the shipped "Standard" annex,
// gamma_G,sup = 1.35 of EN 1990 Table A1.2(B)).
TEST_F(KxNadedit, SavedValueComesBackThroughTheReader)
{
    NAD_Set* before = new NAD_Set;
    NAD_Set* after = new NAD_Set;
    Write_Template();
    ASSERT_EQ(Read_Annex(before), 1);
    EXPECT_DOUBLE_EQ(before->ec0.building_gamma[0][0][0], 1.35);
    ASSERT_EQ(Run(Edit_First_Value("1.50") + "move 40 278\nclick 40 278\n"), 0) << Slurp(dir + "/stderr.txt");
    ASSERT_EQ(Read_Annex(after), 1);
    EXPECT_DOUBLE_EQ(after->ec0.building_gamma[0][0][0], 1.50);
    after->ec0.building_gamma[0][0][0] = 1.35;
    EXPECT_EQ(NAD_EC0_Differs(&before->ec0, &after->ec0), 0);
    delete before;
    delete after;
}

// Cancel, the window's close button and a read-only view leave the file
// byte for byte as it was.
TEST_F(KxNadedit, CancelCloseAndReadOnlyLeaveTheFileAlone)
{
    Write_Template();
    const std::string original = Slurp(annex);
    ASSERT_FALSE(original.empty());
    struct Case {
        const char* what;
        std::string script, options;
    } cases[] = {
        {"cancel", Edit_First_Value("1.50") + "move 130 278\nclick 130 278\n", ""},
        {"close", Edit_First_Value("1.50") + "close\n", ""},
        {"read-only", Edit_First_Value("1.50") + "move 40 278\nclick 40 278\nmove 130 278\nclick 130 278\n", "-r"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(c.script, c.options), 0) << c.what;
        EXPECT_EQ(Slurp(annex), original) << c.what;
    }
}

// A refused value leaves the file as it was: a text the number field does
// not take keeps the old value, so saving writes the same bytes; a value
// that is no finite number (read from a damaged file) is not written at all,
// with one line on standard error and exit code 1.
TEST_F(KxNadedit, RefusedValuesLeaveTheFileAsItWas)
{
    Write_Template();
    const std::string original = Slurp(annex);
    EXPECT_EQ(Run(Edit_First_Value("abc") + "move 40 278\nclick 40 278\n"), 0);
    EXPECT_EQ(Slurp(annex), original);

    std::string damaged = original;
    size_t at = damaged.find("#EC0\n 1.35");
    ASSERT_NE(at, std::string::npos);
    damaged.replace(at + 6, 4, "nan");
    Write("Mein.NAD", damaged);
    EXPECT_EQ(Run("move 40 278\nclick 40 278\n"), 1);
    EXPECT_EQ(Slurp(annex), damaged);
    std::string err = Slurp(dir + "/stderr.txt");
    EXPECT_NE(err.find("nicht gespeichert, die Datei bleibt: der Wert L1 ist keine Zahl"), std::string::npos) << err;
}

// The EN 1990 page as the editor shows it, against its reference picture.
TEST_F(KxNadedit, Ec0PageLooksAsItsReference)
{
    setenv("KX_TEST_DATA", KX_NADEDIT_DATA, 1);
    ASSERT_EQ(Run("move 200 20\nscreenshot ec0_page.png\nmove 130 278\nclick 130 278\n"), 0);
    const char* update = getenv("KX_UPDATE_GOLDEN");
    std::string shot = dir + "/ec0_page.png", reference = std::string(KX_NADEDIT_DATA) + "/kx_nadedit_ec0.png";
    if (update && std::string(update) == "1") std::filesystem::copy_file(shot, reference, std::filesystem::copy_options::overwrite_existing);
    Png want, got;
    ASSERT_TRUE(Read_Png(reference, want)) << reference;
    ASSERT_TRUE(Read_Png(shot, got));
    ASSERT_EQ(want.width, got.width);
    ASSERT_EQ(want.height, got.height);
    EXPECT_TRUE(want.pixels == got.pixels);
}

TEST_F(KxNadedit, UnreadableTemplateIsOneLineAndExitOne)
{
    EXPECT_EQ(Run("", "-t Nirgendwo"), 1);
    std::string err = Slurp(dir + "/stderr.txt");
    EXPECT_NE(err.find("Vorlage \"Nirgendwo\" nicht geladen"), std::string::npos) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1);
}

}  // namespace
