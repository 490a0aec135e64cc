// The BMP reader: one input as a bitmap file, drawn whole into a box it is
// scaled to fit, then a part of it at natural size with a key colour, on a
// small headless screen; the bitmap cache is emptied afterwards.
#include "platform/qeltwin.h"
#include "platform/qub_gfx.h"
#include "tests/fuzz/fuzz_support.h"

static bool s_screen;   // the graphics mode is started once per process

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!s_screen) {
        setenv("QUB_BACKEND", "headless", 1);
        setenv("QUB_SCREEN", "64x48", 1);
        unsetenv("QUB_EVENT_SCRIPT");
        s_screen = Init_Grafik_Mode() == 0;
        if (!s_screen) return 0;
    }
    kxfuzz::Input_Dir dir;
    std::string path = dir.File("tile.bmp");
    if (dir.path().empty() || !kxfuzz::Write(path, data, size)) return 0;
    pxDrawTransparentDIB(path.c_str(), 2, 2, 40, 30, 210, 0, -1, -1, -1);
    pxDrawPartialTransparentDIB(path.c_str(), 1, 1, -1, -1, 50, 40, 10, 5, 201, 0, 255, 255, 255);
    QUBGfx_Bitmaps_Release();
    return 0;
}
