// gfx_fixture.h - a headless graphics mode in a private directory for the
// suites of the graphical half; also a PNG reader and the BMP writers.
#ifndef KX_TESTS_PLATFORM_GFX_FIXTURE_H
#define KX_TESTS_PLATFORM_GFX_FIXTURE_H

#include "platform/qeltwin.h"
#include "platform/qub_gfx.h"
#include "support/pixel_canvas.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

class GfxTest : public ::testing::Test {
protected:
    std::string dir;

    void SetUp() override
    {
        char pattern[] = "/tmp/gfx_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        setenv("QUB_BACKEND", "headless", 1);
        setenv("QUB_SCREEN", "200x150", 1);
        setenv("QUB_SCREENSHOT_DIR", dir.c_str(), 1);
        setenv("QUB_SETTINGS", (dir + "/settings.txt").c_str(), 1);
        unsetenv("QUB_EVENT_SCRIPT");
        unsetenv("QUB_IDLE_LIMIT");
        unsetenv("QUB_FONT");
    }

    void TearDown() override
    {
        Exit_Grafik_Mode();
        std::error_code error;
        std::filesystem::remove_all(dir, error);
    }

    std::string Write(const char* name, const std::string& text)
    {
        std::string path = dir + "/" + name;
        FILE* f = fopen(path.c_str(), "wb");
        fwrite(text.data(), 1, text.size(), f);
        fclose(f);
        return path;
    }

    // Starts the graphics mode with the event script given (empty: none).
    void Start(const std::string& script = "")
    {
        if (!script.empty()) setenv("QUB_EVENT_SCRIPT", Write("events.txt", script).c_str(), 1);
        ASSERT_EQ(Init_Grafik_Mode(), 0);
    }

    static uint32_t Pixel(int x, int y)
    {
        const uint32_t* pixels = QUBGfx_Pixels();
        if (!pixels || x < 0 || y < 0 || x >= NPIXEL_X || y >= NPIXEL_Y) return 0xFF000000;
        return pixels[(size_t)y * NPIXEL_X + x];
    }
};

// The graphics mode in the SDL window of a virtual X server, 400 x 300: the
// tests that ctest runs on scripts/xvfb-test.sh with QUB_BACKEND=sdl; skipped elsewhere.
class GfxWindowTest : public GfxTest {
protected:
    void SetUp() override
    {
        const char* backend = getenv("QUB_BACKEND");
        if (!getenv("DISPLAY") || !backend || std::string(backend) != "sdl")
            GTEST_SKIP() << "needs DISPLAY and QUB_BACKEND=sdl (ctest runs it on a virtual X server)";
        GfxTest::SetUp();
        setenv("QUB_BACKEND", "sdl", 1);
        setenv("QUB_SCREEN", "400x300", 1);
    }
};

// A started screen painted white, with the palette's nearest red and blue.
class GfxWhiteScreen : public GfxTest {
protected:
    int red = 0, blue = 0;
    void SetUp() override
    {
        GfxTest::SetUp();
        Start();
        red = Nearest_RGB_Color(255, 0, 0);
        blue = Nearest_RGB_Color(0, 0, 255);
        pxFgc(WHITE_CI);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
};

struct Png { int width = 0, height = 0; std::vector<uint32_t> pixels; };

inline bool Read_Png(const std::string& path, Png& png)
{
    png_image image;
    memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return false;
    png.width = (int)image.width;
    png.height = (int)image.height;
    png.pixels.resize((size_t)png.width * png.height);
    for (size_t i = 0; i < png.pixels.size(); i++)
        png.pixels[i] = (uint32_t)bytes[3 * i] << 16 | bytes[3 * i + 1] << 8 | bytes[3 * i + 2];
    return true;
}

// Reference pictures: the framebuffer compared pixel for pixel with a PNG of
// the suite's data folder (KX_TEST_DATA, tests/<folder>/data). After a
// deliberate change of the look, run the suite with KX_UPDATE_GOLDEN=1 to
// write them anew (from build/dev, e.g. KX_UPDATE_GOLDEN=1
// KX_TEST_DATA=../../tests/platform/data ./tests/platform/platform_gfx_sheet_edit_test),
// then look at them.
inline std::string Reference_Path(const char* name)
{
    const char* data = getenv("KX_TEST_DATA");
    return std::string(data ? data : "tests/platform/data") + "/" + name;
}

// Compares a screenshot already written (an event script's "screenshot" line)
// with the reference picture of that name; KX_UPDATE_GOLDEN=1 writes the
// reference anew from it instead.
inline void Expect_Shot_Is_Reference(const std::string& shot, const char* name)
{
    const char* update = getenv("KX_UPDATE_GOLDEN");
    if (update && std::string(update) == "1") {
        std::filesystem::copy_file(shot, Reference_Path(name), std::filesystem::copy_options::overwrite_existing);
        return;
    }
    Png reference, now;
    ASSERT_TRUE(Read_Png(Reference_Path(name), reference)) << Reference_Path(name);
    ASSERT_TRUE(Read_Png(shot, now));
    ASSERT_EQ(reference.width, now.width);
    ASSERT_EQ(reference.height, now.height);
    size_t differ = 0, first = 0;
    for (size_t i = 0; i < now.pixels.size(); i++)
        if (now.pixels[i] != reference.pixels[i] && !differ++) first = i;
    EXPECT_EQ(differ, 0u) << name << ": first difference at " << first % now.width << ", " << first / now.width;
}

inline void Expect_Screen_Is_Reference(const std::string& dir, const char* name)
{
    std::string shot = dir + "/" + name;
    ASSERT_NE(QUBScreenshot(shot.c_str()), 0);
    Expect_Shot_Is_Reference(shot, name);
}

// The BMP writers of the shared canvas, by their short names.
using kxtest::Bmp24;
using kxtest::Bmp_Head;
using kxtest::Put_Le;

#endif
