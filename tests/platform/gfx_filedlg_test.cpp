// The file-name dialogs driven by event scripts: a listed file chosen by keys
// and clicks, folders entered and left, a typed name, refusals and cancel; and
// the dialog's decisions on typed names and filter texts without a screen.
#include "tests/platform/gfx_fixture.h"
#include "support/kx_test_support.h"

#include <climits>
#include <unistd.h>

class GfxFileDialog : public GfxTest {
protected:
    std::string folder;   // the test's private folder, resolved
    QUB_File_Dialog_Boxes b;

    void SetUp() override
    {
        GfxTest::SetUp();
        setenv("QUB_SCREEN", "400x300", 1);
        char resolved[PATH_MAX];
        ASSERT_NE(realpath(dir.c_str(), resolved), nullptr);
        folder = resolved;
        ASSERT_EQ(mkdir((folder + "/sub").c_str(), 0755), 0);
        ASSERT_EQ(mkdir((folder + "/Zdir").c_str(), 0755), 0);
        for (const char* name : {"b.dat", "A.dat", "c.txt", "d.csv", "sub/inner.dat"}) Write(name, "1 2 3\n");
        Start();   // the layout depends on the screen and the font
        QUB_File_Dialog_Layout(&b);
        Exit_Grafik_Mode();
    }

    // "click X Y" on row r of the list, on the name field, OK or cancel.
    std::string Row(int r) const
    {
        return "click " + std::to_string(b.list_x1 + 20) + " " + std::to_string(b.row_y1 + r * b.row_height + 8) + "\n";
    }
    static std::string Click(int x1, int y1, int x2, int y2)
    {
        return "click " + std::to_string((x1 + x2) / 2) + " " + std::to_string((y1 + y2) / 2) + "\n";
    }
    std::string Ok() const { return Click(b.ok_x1, b.ok_y1, b.ok_x2, b.ok_y2); }
    std::string Cancel() const { return Click(b.cancel_x1, b.cancel_y1, b.cancel_x2, b.cancel_y2); }
    std::string Name_Field() const { return Click(b.name_x1, b.name_y1, b.name_x2, b.name_y2); }
};

static const int READ = 4105, WRITE = 8196;   // the environment's modes: 0x1000 set for reading

struct Dialog_Case {
    const char* what;
    int mode;
    const char* pattern;
    std::string script;
    int answer;
    const char* chosen;   // relative to the folder
};

TEST_F(GfxFileDialog, ChoosesListedAndTypedNamesOrCancels)
{
    // The list of "*.dat": "..", "sub/", "Zdir/", "A.dat", "b.dat" (folders
    // first, each group sorted without regard to case).
    const std::string down4 = "key Down\nkey Down\nkey Down\nkey Down\n";
    const Dialog_Case cases[] = {
        {"Down and Enter take a listed file", READ, "*.dat", down4 + "key Enter\n", 1, "A.dat"},
        {"case does not sort", READ, "*.dat", down4 + "key Down\nkey Enter\n", 1, "b.dat"},
        {"End takes the last", READ, "*.dat", "key End\nkey Enter\n", 1, "b.dat"},
        {"Enter on a folder enters it", READ, "*.dat", "key Down\nkey Down\nkey Enter\nkey End\nkey Enter\n", 1,
         "sub/inner.dat"},
        {".. leaves it", READ, "*.dat", "key Down\nkey Down\nkey Enter\nkey Home\nkey Enter\n" + down4 + "key Enter\n",
         1, "A.dat"},
        {"Backspace leaves it", READ, "*.dat", "key Down\nkey Down\nkey Enter\nkey Backspace\nkey End\nkey Enter\n", 1,
         "b.dat"},
        {"other patterns are not listed", READ, "*.txt", down4 + "key Enter\n", 1, "c.txt"},
        {"patterns joined by ;, without regard to case", READ, "*.CSV; *.dat", "key End\nkey Enter\n", 1, "d.csv"},
        {"Esc cancels", READ, "*.dat", "key Down\nkey Esc\n", 0, ""},
        {"the end of the script cancels", READ, "*.dat", "key Down\n", 0, ""},
        {"a typed new name for writing", WRITE, "*.dat", "key Tab\ntype neu.dat\nkey Enter\n", 1, "neu.dat"},
        {"a typed name is trimmed", READ, "*.dat", "key Tab\ntype   A.dat  \nkey Enter\n", 1, "A.dat"},
        {"a new name is refused for reading", READ, "*.dat", "key Tab\ntype neu.dat\nkey Enter\nkey Esc\n", 0, ""},
        {"a path is refused", WRITE, "*.dat", "key Tab\ntype ../x.dat\nkey Enter\nkey Esc\n", 0, ""},
        {"a path into a subfolder is refused", READ, "*.dat", "key Tab\ntype sub/inner.dat\nkey Enter\nkey Esc\n", 0,
         ""},
        {".. typed is refused", WRITE, "*.dat", "key Tab\ntype ..\nkey Enter\nkey Esc\n", 0, ""},
        {"a typed folder is entered", READ, "*.dat", "key Tab\ntype sub\nkey Enter\nkey End\nkey Enter\n", 1,
         "sub/inner.dat"},
        {"a refused name, then a good one", READ, "*.dat",
         "key Tab\ntype nix\nkey Enter\nkey Tab\nkey Backspace\nkey Backspace\nkey Backspace\ntype b.dat\nkey Enter\n", 1,
         "b.dat"},
        {"a click selects, a second opens", READ, "*.dat", Row(3) + Row(3), 1, "A.dat"},
        {"a click on a folder twice enters it", READ, "*.dat", Row(1) + Row(1) + Row(1) + Row(1), 1, "sub/inner.dat"},
        {"a click selects, OK takes it", READ, "*.dat", Row(4) + Ok(), 1, "b.dat"},
        {"a click below the last row does nothing", READ, "*.dat", Row(7) + "key Esc\n", 0, ""},
        {"cancel", READ, "*.dat", Row(3) + Cancel(), 0, ""},
        {"a click on the name field edits it", WRITE, "*.dat", Name_Field() + "type x.dat\nkey Enter\n", 1, "x.dat"},
        {"the name edited, then OK", WRITE, "*.dat", Name_Field() + "type y.dat\nkey Tab\n" + Ok(), 1, "y.dat"},
        {"OK with no name is refused", WRITE, "*.dat", Ok() + "key Esc\n", 0, ""},
    };
    for (const Dialog_Case& c : cases) {
        Start(c.script);
        char name[261] = "untouched";
        EXPECT_EQ(QUBGetFileName(c.mode, "Datei", folder.c_str(), c.pattern, name, sizeof name), c.answer) << c.what;
        std::string expected = c.answer ? folder + "/" + c.chosen : "untouched";
        EXPECT_EQ(std::string(name), expected) << c.what;
        EXPECT_EQ(M_LEFT, 0) << c.what;
        Exit_Grafik_Mode();
    }
}

TEST_F(GfxFileDialog, PathLongerThanTheBufferIsRefused)
{
    Start("key End\nkey Enter\nkey Esc\n");
    char name[8] = "";
    EXPECT_EQ(QUBGetFileName(READ, "Datei", folder.c_str(), "*.dat", name, sizeof name), 0);
    EXPECT_STREQ(name, "") << "nothing cut is handed out";
}

TEST_F(GfxFileDialog, EnvironmentPairStartsWhereTheLastChoiceWas)
{
    char cwd[PATH_MAX];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(chdir(folder.c_str()), 0);
    Start("key Down\nkey Down\nkey Enter\nkey End\nkey Enter\nkey End\nkey Enter\n");
    char name[261] = "";
    // a start folder of the other platform: the working directory
    InitQUBGetFileNameEx(READ, "Dateiname", "C:\\", "alle Dateien (*.dat)", 261);
    EXPECT_EQ(QUBGetFileNameEx(name), 1);
    EXPECT_EQ(std::string(name), folder + "/sub/inner.dat");
    EXPECT_EQ(QUBGetFileNameEx(name), 1) << "opens in sub: its list is \"..\", \"inner.dat\"";
    EXPECT_EQ(std::string(name), folder + "/sub/inner.dat");
    ASSERT_EQ(chdir(cwd), 0);
}

TEST_F(GfxFileDialog, DialogIsDrawnAndTheScreenComesBack)
{
    Start("key Down\nkey Down\nkey Down\nkey Down\nscreenshot dialog.png\nkey Esc\n");
    pxFgc(Nearest_RGB_Color(0, 200, 0));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    char name[261];
    EXPECT_EQ(QUBGetFileName(READ, "Datei", folder.c_str(), "*.dat", name, sizeof name), 0);
    Png png;
    ASSERT_TRUE(Read_Png(dir + "/dialog.png", png));
    auto at = [&](int x, int y) { return png.pixels[(size_t)y * png.width + x]; };
    EXPECT_EQ(at(b.x2 - 20, b.y1 + 10), 0x000080u) << "the title bar";
    EXPECT_EQ(at(b.x2 - 20, b.row_y1 + 3 * b.row_height + 8), 0x000080u) << "the selected row 3";
    EXPECT_EQ(at(b.x2 - 20, b.row_y1 + 2 * b.row_height + 8), 0xFFFFFFu) << "row 2 not selected";
    EXPECT_EQ(at(b.x1 - 2, b.y1 + 10), 0x00C800u) << "beside the dialog";
    EXPECT_EQ(Pixel(b.x2 - 20, b.y1 + 10), 0x00C800u) << "the screen is put back";
}

TEST(FileDialogNames, TypedNamesStayInTheFolder)
{
    std::string folder = kxtest::Make_Temp_Dir("filedlg");
    ASSERT_TRUE(kxtest::Write_File(folder + "/da.dat", "1\n"));
    ASSERT_EQ(mkdir((folder + "/unter").c_str(), 0755), 0);
    struct { const char* typed; int mode; int kind; const char* path; } cases[] = {
        {"neu.dat", WRITE, QUB_NAME_FILE, "/neu.dat"},
        {"  neu.dat ", WRITE, QUB_NAME_FILE, "/neu.dat"},
        {"neu.dat", READ, QUB_NAME_REFUSED, nullptr},
        {"da.dat", READ, QUB_NAME_FILE, "/da.dat"},
        {"unter", READ, QUB_NAME_FOLDER, "/unter"},
        {"unter", WRITE, QUB_NAME_FOLDER, "/unter"},
        {"", WRITE, QUB_NAME_REFUSED, nullptr},
        {"   ", WRITE, QUB_NAME_REFUSED, nullptr},
        {".", WRITE, QUB_NAME_REFUSED, nullptr},
        {"..", WRITE, QUB_NAME_REFUSED, nullptr},
        {"../x", WRITE, QUB_NAME_REFUSED, nullptr},
        {"/etc/passwd", READ, QUB_NAME_REFUSED, nullptr},
        {"unter/x", WRITE, QUB_NAME_REFUSED, nullptr},
        {"..neu", WRITE, QUB_NAME_FILE, "/..neu"},
    };
    for (const auto& c : cases) {
        char path[512] = "";
        EXPECT_EQ(QUB_Resolve_File_Name(folder.c_str(), c.typed, c.mode, path, sizeof path), c.kind) << c.typed;
        if (c.path) {
            EXPECT_EQ(std::string(path), folder + c.path) << c.typed;
        }
    }
    char small[8];
    EXPECT_EQ(QUB_Resolve_File_Name(folder.c_str(), "da.dat", READ, small, sizeof small), QUB_NAME_REFUSED)
        << "a path that does not fit";
    char root[16];
    EXPECT_EQ(QUB_Resolve_File_Name("/", "x", WRITE, root, sizeof root), QUB_NAME_FILE);
    EXPECT_STREQ(root, "/x") << "no double slash at the root";
    kxtest::Remove_Temp_Dir(folder);
}

TEST(FileDialogNames, PatternOfAFilterText)
{
    struct { const char* filter; const char* pattern; } cases[] = {
        {"alle Dateien (*.*)", "*.*"},
        {"Daten (*.dat;*.txt)", "*.dat;*.txt"},
        {"( *.csv )", "*.csv"},
        {"*.dat", "*.dat"},
        {"", "*.*"},
        {nullptr, "*.*"},
        {"leer ()", "*.*"},
    };
    for (const auto& c : cases) {
        char pattern[64];
        QUB_File_Pattern_of_Filter(c.filter, pattern, sizeof pattern);
        EXPECT_STREQ(pattern, c.pattern) << (c.filter ? c.filter : "null");
    }
}
