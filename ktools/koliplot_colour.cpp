// koliplot_colour.cpp - the two colour registers of the graphic block and the
// lightness adjustment of colours.
// A register keeps the colour as passed and its brightness percentage; the
// line written is always the adjusted colour. Outside colour mode the setters
// store and write nothing. Opening a block does not reset the registers.
#include "ktools/koliplot_colour.h"

#include "ktools/koliplot_state.h"
#include "ktools/ktools_util.h"
#include "platform/qeltwin.h"

#include <algorithm>
#include <cmath>

// Hue (in turns) and saturation of the HSL model.
struct Hue_Saturation {
    double hue, saturation;
};

// RGB to HSL conversion, after lightness: hue in sixths, chosen by the largest and the
// smallest channel.
static Hue_Saturation _Hue_Saturation(double r, double g, double b, double max, double min)
{
    Hue_Saturation hs = {0.0, 0.0};
    double d = max - min;
    if ((max + min) / 2 <= 0.0 || d <= 0.0) return hs;
    double t = max + min <= 1.0 ? max + min : 2.0 - (max + min);
    hs.saturation = d / t;
    double sixths;
    if (r == max)
        sixths = g == min ? 5.0 + (max - b) / d : 1.0 - (max - g) / d;
    else if (g == max)
        sixths = b == min ? 1.0 + (max - r) / d : 3.0 - (max - b) / d;
    else
        sixths = r == min ? 3.0 + (max - g) / d : 5.0 - (max - r) / d;
    hs.hue = sixths * 0.16666666666666666;
    return hs;
}

// A channel in 0..1 back to 0..255, rounded half away from zero; not clamped
// to 255, only kept inside the int range.
static int _Channel(double v)
{
    return (int)std::lround(std::min(std::max(v * 255.0, -2.0e9), 2.0e9));
}

// Lightness scaled by 1 + p/100 in the HSL model (hue and saturation kept),
// then back to RGB by the sextant of the hue.
void Colour_Adjust_Lightness(int r, int g, int b, double percentage, int* out_r, int* out_g,
                             int* out_b)
{
    const double k = 0.00392156862745098;   // 1 / 255
    double R = r * k, G = g * k, B = b * k;
    double max = std::max(R, std::max(G, B)), min = std::min(R, std::min(G, B));
    Hue_Saturation hs = _Hue_Saturation(R, G, B, max, min);
    double l = (1.0 + percentage * 0.01) * (max + min) / 2;
    double s = hs.saturation;
    double v = l <= 0.5 ? l * (1.0 + s) : l + s - l * s;
    double c[3] = {0.0, 0.0, 0.0};
    if (v > 0.0) {
        double m = 2.0 * l - v, sv = (v - m) / v;
        double h6 = 6.0 * hs.hue;
        int sextant = (int)h6;
        double f = h6 - sextant;
        double w = v * sv * f, up = m + w, down = v - w;
        const double table[6][3] = {{v, up, m},   {down, v, m}, {m, v, up},
                                    {m, down, v}, {up, m, v},   {v, m, down}};
        sextant = ((sextant % 6) + 6) % 6;
        std::copy(table[sextant], table[sextant] + 3, c);
    }
    if (out_r) *out_r = _Channel(c[0]);
    if (out_g) *out_g = _Channel(c[1]);
    if (out_b) *out_b = _Channel(c[2]);
}

// ---------------------------------------------------------------------------
// Registers
// ---------------------------------------------------------------------------

static void _Write_Register(int index)
{
    const Grafic_Colour_Register& c = Grafic_Writer.colour[index];
    if (!Grafic_Writer.colour_mode) return;
    int r, g, b;
    Colour_Adjust_Lightness(c.red, c.green, c.blue, c.brightness, &r, &g, &b);
    Stream_Printf(Grafic_Writer.stream, "%d %d %d %d\n", 50 + index, r, g, b);
}

static void _Set_RGB(int index, int r, int g, int b)
{
    Grafic_Colour_Register& c = Grafic_Writer.colour[index];
    c.red = r;
    c.green = g;
    c.blue = b;
    _Write_Register(index);
}

static void _Set_Brightness(int index, double percentage)
{
    Grafic_Writer.colour[index].brightness = percentage;
    _Write_Register(index);
}

void Grafic_Set_Colour_RGB(int r, int g, int b) { _Set_RGB(0, r, g, b); }
void Grafic_Set_Colour_Brightness(double percentage) { _Set_Brightness(0, percentage); }
void Grafic_Set_Colour2_RGB(int r, int g, int b) { _Set_RGB(1, r, g, b); }
void Grafic_Set_Colour2_Brightness(double percentage) { _Set_Brightness(1, percentage); }

void Grafic_Set_Colour_Packed(int packed)
{
    int r, g, b;
    Colour_Unpack(packed, &r, &g, &b);
    _Set_RGB(0, r, g, b);
}

void Grafic_Set_Colour2_Packed(int packed)
{
    int r, g, b;
    Colour_Unpack(packed, &r, &g, &b);
    _Set_RGB(1, r, g, b);
}

// ---------------------------------------------------------------------------
// Palette and packing
// ---------------------------------------------------------------------------

static int _Nearest(int packed, double percentage)
{
    int r, g, b;
    Colour_Unpack(packed, &r, &g, &b);
    Colour_Adjust_Lightness(r, g, b, percentage, &r, &g, &b);
    return Nearest_RGB_Color(r, g, b);
}

int Colour_Lighter_Nearest(int packed, double percentage) { return _Nearest(packed, percentage); }
int Colour_Darker_Nearest(int packed, double percentage) { return _Nearest(packed, -percentage); }

int Colour_Pack(int r, int g, int b)
{
    r = std::min(std::max(r, 0), 255);
    g = std::min(std::max(g, 0), 255);
    b = std::min(std::max(b, 0), 255);
    return r + 256 * g + 65536 * b;
}

void Colour_Unpack(int packed, int* r, int* g, int* b)
{
    unsigned u = (unsigned)packed;
    if (r) *r = (int)(u & 0xFF);
    if (g) *g = (int)((u >> 8) & 0xFF);
    if (b) *b = (int)((u >> 16) & 0xFF);
}
