// The pictures of the profile input block are shipped exactly as
// profpage_pictures.h draws them. KX_UPDATE_GOLDEN=1 writes them anew.
#include "tests/app/profpage_pictures.h"

#include "support/kx_test_support.h"
#include "tests/platform/gfx_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// Draws each picture in memory, turns it into bitmap bytes with Bmp24 and either compares them
// with the file under data/ or, in update mode, overwrites that file.
std::string Shipped(const std::string& name)
{
    return std::string(KX_SOURCE_DIR) + "/data/" + name;
}

TEST(ProfilePagePictures, ShippedFilesAreTheDrawnPictures)
{
    struct Picture {
        const char* name;
        int width, height;
        std::vector<uint32_t> pixels;
    };
    const Picture pictures[] = {
        {"bmp_t/Prof_ManagerS.bmp", 56, 48, profpage_pictures::Manager_Picture()},
        {"bmp_t/but_options.bmp", 200, 24, profpage_pictures::Options_Button()},
        {"SniKX.bmp", 56, 15, profpage_pictures::Sekta_Mark()},
    };
    const char* update = getenv("KX_UPDATE_GOLDEN");
    for (const Picture& p : pictures) {
        const std::string drawn = Bmp24(p.width, p.height, p.pixels);
        // Only the exact value 1 writes the files. The comparison is then skipped, so an updating
        // run proves nothing about them.
        if (update && std::string(update) == "1") {
            std::ofstream(Shipped(p.name), std::ios::binary) << drawn;
            continue;
        }
        // The strings are compared inside EXPECT_TRUE, so a mismatch prints the path and not the
        // binary contents.
        EXPECT_TRUE(kxtest::Read_All(Shipped(p.name)) == drawn) << Shipped(p.name);
    }
}

}  // namespace
