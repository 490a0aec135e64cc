// wraptext.cpp - word wrap at a width in pixels.
// A prefix of n bytes is measured for n = 0, 1, 2 ... in the current raster
// font; while it fits and the paragraph ends behind the next byte, the rest
// of the paragraph is the line. Once a prefix is wider, the line is cut after
// the last blank among the bytes up to the one that made it wider (the blank
// stays at the line's end), or, without a blank, after that byte. Every line
// holds at least one byte, so a width too small for any glyph still ends.
#include "lib/wraptext.h"

#include "lib/sva_items.h"
#include "platform/qeltwin.h"

#include <cstring>
#include <string>

static int _Width(const char* text, int count)
{
    if (count <= 0) return 0;
    int x = 0, y = 0, extent[4], height;
    pxQTxX(text, count, &x, &y, extent, &height);
    return extent[1] - extent[0];
}

// The length of the next line of a paragraph of length bytes (length >= 1).
static int _Line_Length(const char* p, int length, int width)
{
    for (int n = 0;; n++) {
        if (n >= WRAP_LINE_MAX) return WRAP_LINE_MAX;
        if (_Width(p, n) <= width) {
            if (n + 1 >= length) return length;
            continue;
        }
        for (int k = n; k >= 1; k--)
            if (p[k] == ' ') return k + 1;
        return n > 0 ? n : 1;
    }
}

int Wrap_Text(const char* text, int width, Wrap_Line_Function emit, void* data)
{
    if (!text) return 0;
    int lines = 0;
    const char* p = text;
    while (*p) {
        const char* end = strchr(p, '\n');
        int length = end ? (int)(end - p) : (int)strlen(p);
        if (length == 0) {
            emit(p, 0, data);
            lines++;
        }
        while (length > 0) {
            int line = _Line_Length(p, length, width);
            emit(p, line, data);
            lines++;
            p += line;
            length -= line;
        }
        if (!end) break;
        p = end + 1;
    }
    return lines;
}

struct Area_Lines {
    int area, x, *y, font, colour, step;
};

static void _Add_Line(const char* line, int length, void* data)
{
    Area_Lines* a = (Area_Lines*)data;
    if (length > 0) Add_Text_to_SVA(a->area, a->x, *a->y, std::string(line, (size_t)length).c_str(), a->font, a->colour, 0);
    *a->y += a->step;
}

void Add_Wrapped_Text_to_SVA(int area, int x, int width, int* y, const char* text, int font, int colour,
                             int step)
{
    if (!y) return;
    Area_Lines lines{area, x, y, font, colour, step};
    Pop_RFont(font);
    Wrap_Text(text, width, _Add_Line, &lines);
    Push_RFont();
}
