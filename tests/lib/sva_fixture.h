// sva_fixture.h - a headless 400 x 300 screen with one property sheet at the
// screen's origin (no frame, so sheet and screen coordinates agree) for the
// suites of the form engine. The short-key switches are read from the user
// settings once per process, by the first definition of an area: every case
// of a suite writes the same settings (SETTINGS of the suite), so that the
// switches are the same whichever case runs first.
#ifndef KX_TESTS_LIB_SVA_FIXTURE_H
#define KX_TESTS_LIB_SVA_FIXTURE_H

#include "lib/draw_helpers.h"
#include "lib/sva_area.h"
#include "lib/sva_items.h"
#include "lib/sva_paint.h"

#include "tests/platform/gfx_fixture.h"

class SvaTest : public GfxTest {
protected:
    // Starts the headless screen with the script, white, and defines the sheet.
    void Open(const std::string& script = "", const char* settings = "")
    {
        setenv("QUB_SCREEN", "400x300", 1);
        Write("settings.txt", settings);
        Start(script);
        Init_Prop_Sheets();
        pxFgc(WHITE_CI);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        ASSERT_EQ(Define_Prop_Sheet(0, 0, 399, 299, 0, 0, "", 40, 1), 1);
    }

    void TearDown() override
    {
        Undefine_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
        GfxTest::TearDown();
    }

    static uint32_t Rgb(int colour)
    {
        int r = 0, g = 0, b = 0;
        pxQCR(colour, &r, &g, &b);
        return (uint32_t)r << 16 | (uint32_t)g << 8 | (uint32_t)b;
    }

    // Pixels of the colour in the box (edges included).
    static int Count(int x0, int y0, int x1, int y1, uint32_t rgb)
    {
        int n = 0;
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++) n += Pixel(x, y) == rgb;
        return n;
    }
};

#endif
