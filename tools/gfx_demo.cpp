// gfx_demo.cpp - kx_gfx_demo PNG-FILE: opens the graphics mode (the SDL window
// when QUB_BACKEND or DISPLAY say so, else headless), draws a frame, text in
// the raster fonts and a bitmap written beside the PNG file, shows a message
// for a moment, takes a screenshot and checks a few of its pixels against what
// was drawn. Exit code 0 when all is as drawn (and "--help": the usage on
// standard output), 1 otherwise, 2 for a wrong call.
#include "platform/qeltwin.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// A 16 x 16 24-bit BMP: red left half, blue right half, a grey (key) border.
static bool _Write_Bitmap(const std::string& path)
{
    const int side = 16, stride = side * 3;
    std::vector<unsigned char> d(54 + stride * side, 0);
    auto put = [&](size_t at, unsigned v, int n) {
        for (int i = 0; i < n; i++) d[at + i] = (unsigned char)(v >> (8 * i));
    };
    d[0] = 'B';
    d[1] = 'M';
    put(2, (unsigned)d.size(), 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, side, 4);
    put(22, side, 4);
    put(26, 1, 2);
    put(28, 24, 2);
    for (int y = 0; y < side; y++)
        for (int x = 0; x < side; x++) {
            bool border = x == 0 || y == 0 || x == side - 1 || y == side - 1;
            unsigned rgb = border ? 0xC0C0C0 : x < side / 2 ? 0xFF0000 : 0x0000FF;
            put(54 + (size_t)y * stride + 3 * x, rgb, 3);
        }
    FILE* file = QUBOpenFile(path.c_str(), "wb");   // never through a link at the name
    if (!file) return false;
    bool ok = fwrite(d.data(), 1, d.size(), file) == d.size();
    return fclose(file) == 0 && ok;
}

static void _Draw(const std::string& bitmap)
{
    pxFgc(Nearest_RGB_Color(255, 251, 240));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Draw_Funny_Area_to_PS(2, 10, 10, NPIXEL_X - 11, NPIXEL_Y - 11, 0);
    pxFgc(BLACK_CI);
    Pop_RFont(QUB_FONT_LARGE | QUB_FONT_BOLD);
    pxText(20, 40, "KX-EC3K5 Grafik", -1);
    Push_RFont();
    Pop_RFont(QUB_FONT_NORMAL);
    pxText(20, 60, "Träger «HEB 300»: Nachweis erbracht", -1);
    Push_RFont();
    pxFgc(Nearest_RGB_Color(0, 128, 0));
    pxRect(20, 80, 119, 99);
    pxDrawTransparentDIB(bitmap.c_str(), 140, 80, 155, 95, 201, -1, 192, 192, 192);
    pxFlsh();
}

static unsigned _Pixel(const std::vector<unsigned char>& rgb, int width, int x, int y)
{
    const unsigned char* p = &rgb[3 * ((size_t)y * width + x)];
    return (unsigned)p[0] << 16 | p[1] << 8 | p[2];
}

// The screenshot must hold the green box, both halves of the bitmap, its key
// colour left out, and ink of the text.
static bool _Check(const std::string& path)
{
    png_image image;
    memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return false;
    int w = (int)image.width;
    int ink = 0;
    for (int x = 20; x < 200; x++)
        for (int y = 50; y < 62; y++) ink += _Pixel(rgb, w, x, y) == 0;
    bool ok = _Pixel(rgb, w, 50, 90) == 0x008000 && _Pixel(rgb, w, 143, 88) == 0xFF0000 &&
              _Pixel(rgb, w, 152, 88) == 0x0000FF && _Pixel(rgb, w, 140, 80) == 0xFFFBF0 && ink > 50;
    if (!ok) fprintf(stderr, "kx_gfx_demo: the screenshot differs from the drawing\n");
    return ok;
}

int main(int argc, char** argv)
{
    QUBProgramStart();   // a file size limit fails a write with EFBIG, not by a signal
    // "--help" alone prints the usage on standard output (0); any other
    // option or number of arguments is a wrong call (2), as in every program.
    static const char USAGE[] = "Aufruf: kx_gfx_demo PNG-DATEI\n";
    if (argc == 2 && strcmp(argv[1], "--help") == 0) {
        fputs(USAGE, stdout);
        return 0;
    }
    if (argc != 2 || (argv[1][0] == '-' && argv[1][1] != '\0')) {
        fputs(USAGE, stderr);
        return 2;
    }
    std::string png = argv[1], bitmap = png + ".bmp";
    if (!_Write_Bitmap(bitmap)) {
        fprintf(stderr, "kx_gfx_demo: cannot write %s\n", bitmap.c_str());
        return 1;
    }
    QUBSetGrafikSize(400, 300);
    if (Init_Grafik_Mode() != 0) {
        fprintf(stderr, "kx_gfx_demo: no graphics mode\n");
        return 1;
    }
    QUBSetFrameTitle("KX-EC3K5 Grafik-Demo");
    _Draw(bitmap);
    Init_Message();
    Fill_Message("Grafik-Demo");
    Show_Message();
    QUB_Message message;
    InitQUBMessage(&message);
    message.wakeup = 200;
    GetQUBMessage(QUB_MSG_KEY, &message);
    Quit_Message();
    bool ok = QUBScreenshot(png.c_str()) && _Check(png);
    Exit_Grafik_Mode();
    remove(bitmap.c_str());
    printf("kx_gfx_demo: %s %s\n", png.c_str(), ok ? "as drawn" : "NOT as drawn");
    return ok ? 0 : 1;
}
