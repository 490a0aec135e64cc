// Every picture the program may load is shipped: each bitmap name written in
// the sources of the program's folders (a literal ending in ".bmp", with
// "\\" as the separator the sources use beside "/") is loaded from the
// shipped data/ the way the programs load it (the GUI library's bitmap
// reader, DATA set), on the headless screen. A name that is only a suffix
// or a pattern ("<name>.BMP") names no picture.
#include "platform/qeltwin.h"
#include "support/kx_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

const char* const FOLDERS[] = {"platform", "lib",  "ktools",   "nad",     "xmasque",     "dwqb",
                               "femsolver", "profile", "verify", "pictures", "fem", "connections",
                               "dlgkit",   "nadedit", "app",     "viewer",  "tools"};

// The bitmap names of one source text, as paths below data/: each string
// literal that ends in ".bmp" or ".BMP" and is a whole name.
void Add_Bitmap_Names(const std::string& text, std::set<std::string>& names)
{
    for (const char* suffix : {".bmp\"", ".BMP\""}) {
        for (size_t end = text.find(suffix); end != std::string::npos; end = text.find(suffix, end + 1)) {
            const size_t open = text.rfind('"', end - 1);
            if (open == std::string::npos) continue;
            std::string name = text.substr(open + 1, end + 4 - (open + 1));
            if (name[0] == '.' || name.find_first_of("<> \n") != std::string::npos) continue;
            for (size_t at; (at = name.find("\\\\")) != std::string::npos;) name.replace(at, 2, "/");
            if (name[0] == '/') name.erase(0, 1);   // appended to a directory
            names.insert(name);
        }
    }
}

std::set<std::string> Bitmap_Names_Of_The_Sources()
{
    namespace fs = std::filesystem;
    std::set<std::string> names;
    for (const char* folder : FOLDERS) {
        const fs::path root = fs::path(KX_SOURCE_DIR) / folder;
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            Add_Bitmap_Names(text.str(), names);
        }
    }
    return names;
}

TEST(ShippedPictures, EveryBitmapNameOfTheSourcesLoadsFromData)
{
    const std::set<std::string> names = Bitmap_Names_Of_The_Sources();
    // the sources name some sixty pictures: far fewer means the scan is broken
    EXPECT_GE(names.size(), 55u);
    char pattern[] = "/tmp/kx_pictures_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string dir = pattern;
    setenv("QUB_BACKEND", "headless", 1);
    setenv("QUB_SCREEN", "1280x900", 1);
    setenv("QUB_SETTINGS", (dir + "/settings.txt").c_str(), 1);
    setenv("DATA", (std::string(KX_SOURCE_DIR) + "/data").c_str(), 1);
    unsetenv("QUB_EVENT_SCRIPT");
    ASSERT_EQ(Init_Grafik_Mode(), 0);
    for (const std::string& name : names)
        EXPECT_NE(pxDrawDIB(name.c_str(), 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1), 0) << name << " is not shipped in data/";
    Exit_Grafik_Mode();
    unsetenv("DATA");
    std::error_code error;
    std::filesystem::remove_all(dir, error);
}

}  // namespace
