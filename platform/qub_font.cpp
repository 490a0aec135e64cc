// qub_font.cpp - raster fonts and graphic text, rendered with FreeType.
// Text is CP850 in the programs' technical font: each byte is mapped to the
// character the print list shows for it (the Greek letters and signs of the
// engineering texts, e.g. 0xCC sigma, 0xD6 tau, 0xBE epsilon, 0x89 per mille,
// every other byte its CP850 character; a font with QUB_FONT_TYPED draws
// every byte as its CP850 character, for the user's texts) and drawn with the DejaVu fonts (Sans for the sizes, Sans Mono for the fixed-pitch font;
// QUB_FONT, QUB_FONT_BOLD, QUB_FONT_MONO, QUB_FONT_MONO_BOLD name other files).
// Glyphs are rendered monochrome, so every text pixel has exactly the drawing
// colour. The module owns the FreeType library, the faces, a glyph cache of the
// raster sizes and the stack of fonts of Pop_RFont / Push_RFont.
#include "platform/qub_font.h"
#include "platform/qub_console.h"
#include "platform/qub_charset.h"
#include "platform/qub_gfx.h"
#include "platform/qub_screen.h"
#include "viewer/viewer_text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

int RFONT_WIDTH  = 6;
int RFONT_SPACE  = 1;
int RFONT_HEIGHT = 13;

enum { FACE_SANS, FACE_SANS_BOLD, FACE_MONO, FACE_MONO_BOLD, FACE_COUNT };
static const char* const FACE_SETTING[FACE_COUNT] = {
    "QUB_FONT", "QUB_FONT_BOLD", "QUB_FONT_MONO", "QUB_FONT_MONO_BOLD"};
static const char* const FACE_FILE[FACE_COUNT] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"};

static FT_Library s_library;
static FT_Face    s_faces[FACE_COUNT];

// The current font: a face and its pixel size.
static int s_font_code = QUB_FONT_NORMAL;
static bool s_typed = false;   // the current font draws text as typed (QUB_FONT_TYPED)
static int s_face_index, s_pixel_size = 11;
static std::vector<int> s_font_stack;
static const size_t MAX_FONT_STACK = 1024;

struct Glyph { int left, top, width, height, pitch, advance; std::vector<unsigned char> bits; };
static std::map<long, Glyph> s_glyphs;   // key: typed, face, pixel size, character

// Graphic text settings.
static double s_char_height = 12, s_expansion = 1, s_spacing = 0, s_angle = 0;

int QUBGfx_Font_Open(void)
{
    if (s_library) return 1;
    if (FT_Init_FreeType(&s_library)) {
        s_library = nullptr;
        QUBReport("die Schriftbibliothek FreeType kann nicht gestartet werden");
        return 0;
    }
    for (int i = 0; i < FACE_COUNT; i++) {
        const char* file = QUBGfx_Setting(FACE_SETTING[i]);
        if (!file) file = FACE_FILE[i];
        if (FT_New_Face(s_library, file, 0, &s_faces[i])) {
            QUBReport("die Schriftdatei \"%s\" kann nicht gelesen werden", QUBFileNameText(file).c_str());
            s_faces[i] = nullptr;
        }
    }
    if (!s_faces[FACE_SANS]) {
        QUBGfx_Font_Close();
        return 0;
    }
    return 1;
}

void QUBGfx_Font_Close(void)
{
    s_glyphs.clear();
    s_font_stack.clear();
    for (FT_Face& face : s_faces) {
        if (face) FT_Done_Face(face);
        face = nullptr;
    }
    if (s_library) FT_Done_FreeType(s_library);
    s_library = nullptr;
}

static FT_Face _Face(int index)
{
    if (s_faces[index]) return s_faces[index];
    return s_faces[index == FACE_MONO_BOLD && s_faces[FACE_MONO] ? FACE_MONO : FACE_SANS];
}

// Font code to face and size: small 9 px (about 5 px a character), normal 11 px
// (6.5 px), large 13 px (8 px); 1 is the fixed-pitch font at 11 px, and 0 the
// fixed-cell font whose characters are 8 pixels apart (13 px Sans Mono), on
// which the form engine's editors and text cells count.
static void _Select(int font)
{
    int size_code = font & 0xFFFF;
    bool bold = (font & QUB_FONT_BOLD) != 0;
    bool fixed = size_code == QUB_FONT_FIXED || size_code == QUB_FONT_CELLS;
    s_font_code = font;
    s_typed = (font & QUB_FONT_TYPED) != 0;
    s_pixel_size = size_code == QUB_FONT_SMALL ? 9
                : size_code == QUB_FONT_LARGE || size_code == QUB_FONT_CELLS ? 13 : 11;
    if (fixed) s_face_index = bold ? FACE_MONO_BOLD : FACE_MONO;
    else s_face_index = bold ? FACE_SANS_BOLD : FACE_SANS;
    if (!s_library) return;
    FT_Face face = _Face(s_face_index);
    FT_Set_Pixel_Sizes(face, 0, s_pixel_size);
    RFONT_HEIGHT = (int)((face->size->metrics.height + 63) >> 6);
    RFONT_SPACE = 1;
    RFONT_WIDTH = 6;
    if (!FT_Load_Char(face, '0', FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO))
        RFONT_WIDTH = std::max(1, (int)(face->glyph->advance.x >> 6) - RFONT_SPACE);
}

int Init_RFont(void)
{
    s_font_stack.clear();
    _Select(QUB_FONT_NORMAL);
    return s_library != nullptr;
}

void Pop_RFont(int font)
{
    if (s_font_stack.size() < MAX_FONT_STACK) s_font_stack.push_back(s_font_code);
    _Select(font);
}

void Push_RFont(void)
{
    if (s_font_stack.empty()) return;
    _Select(s_font_stack.back());
    s_font_stack.pop_back();
}

void Set_RFont(int font) { _Select(font); }

void pxSFnt(int font) { _Select(font); }

int QUBGfx_Font_Ascent(void)
{
    return s_library ? (int)(_Face(s_face_index)->size->metrics.ascender >> 6) : 9;
}

int QUBGfx_Font_Descent(void)
{
    return s_library ? (int)((-_Face(s_face_index)->size->metrics.descender + 63) >> 6) : 3;
}

// The character the current font draws for a byte: its CP850 character in a
// typed font, else the technical font's (the print list's) sign.
static FT_ULong _Code_of(unsigned char byte)
{
    return s_typed ? (FT_ULong)QUBGfx_Unicode_of_CP850(byte) : (FT_ULong)Viewer_Codepoint(byte);
}

long QUBGfx_Font_Character(unsigned char byte) { return (long)_Code_of(byte); }

static const Glyph* _Glyph_of(unsigned char byte)
{
    long key = ((long)s_typed << 28) | ((long)s_face_index << 24) | ((long)s_pixel_size << 8) | byte;
    auto found = s_glyphs.find(key);
    if (found != s_glyphs.end()) return &found->second;
    FT_Face face = _Face(s_face_index);
    FT_Set_Pixel_Sizes(face, 0, s_pixel_size);
    FT_Set_Transform(face, nullptr, nullptr);
    Glyph glyph = {0, 0, 0, 0, 0, 0, {}};
    if (!FT_Load_Char(face, _Code_of(byte), FT_LOAD_RENDER | FT_LOAD_TARGET_MONO)) {
        FT_GlyphSlot slot = face->glyph;
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        glyph.width = (int)slot->bitmap.width;
        glyph.height = (int)slot->bitmap.rows;
        glyph.pitch = std::abs(slot->bitmap.pitch);
        glyph.advance = (int)(slot->advance.x >> 6);
        glyph.bits.assign(slot->bitmap.buffer, slot->bitmap.buffer + (size_t)glyph.pitch * glyph.height);
    }
    return &(s_glyphs[key] = glyph);
}

static int _Count(const char* text, int count)
{
    if (!text) return 0;
    int length = (int)strlen(text);
    return count < 0 || count > length ? length : count;
}

int QUBGfx_Text_Width(const char* text, int count)
{
    count = _Count(text, count);
    if (!s_library) return count * (RFONT_WIDTH + RFONT_SPACE);
    int width = 0;
    for (int i = 0; i < count; i++) width += _Glyph_of((unsigned char)text[i])->advance;
    return width;
}

static void _Blit_Mono(int x, int y, const unsigned char* bits, int width, int height, int pitch,
                       uint32_t rgb)
{
    for (int r = 0; r < height; r++)
        for (int c = 0; c < width; c++)
            if (bits[(size_t)r * pitch + c / 8] & (0x80 >> (c % 8))) QUBGfx_Put_Pixel(x + c, y + r, rgb);
}

int QUBGfx_Draw_Text(int x, int y, const char* text, int count, uint32_t rgb)
{
    count = _Count(text, count);
    if (!s_library) return 0;
    for (int i = 0; i < count; i++) {
        const Glyph* g = _Glyph_of((unsigned char)text[i]);
        _Blit_Mono(x + g->left, y - g->top, g->bits.data(), g->width, g->height, g->pitch, rgb);
        x += g->advance;
    }
    return x;
}

static uint32_t _Colour(void)
{
    int colour;
    pxQFgc(&colour);
    return QUBGfx_RGB_of(colour);
}

void pxText(int x, int y, const char* text, int count) { QUBGfx_Draw_Text(x, y, text, count, _Colour()); }

int pxQTxX(const char* text, int count, int* x, int* y, int extent[4], int* height)
{
    int width = QUBGfx_Text_Width(text, count);
    int ox = x ? *x : 0, oy = y ? *y : 0;
    if (extent) {
        extent[0] = ox;
        extent[1] = ox + width;
        extent[2] = oy - QUBGfx_Font_Ascent();
        extent[3] = oy + QUBGfx_Font_Descent();
    }
    if (height) *height = RFONT_HEIGHT;
    return width;
}

// Placement of a text of the given width in a box: the baseline's start point.
// Flags with both bits 0xC0: horizontal (flags >> 4) & 3 (0 left, 1 centre,
// 2 right) and vertical flags & 7 (4 top, 2 centre, 1 bottom); both 0 centres
// both ways. Other flags start at the left edge, vertical as above with the
// baseline on the bottom edge for 1 and 0.
static void _Place(int flags, int x1, int y1, int x2, int y2, int width, int ascent, int descent,
                   int* ox, int* oy)
{
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    bool boxed = (flags & 0xC0) == 0xC0;
    int horizontal = boxed ? (flags >> 4) & 3 : 0;
    int vertical = flags & 7;
    if (boxed && horizontal == 0 && vertical == 0) horizontal = 1, vertical = 2;
    *ox = horizontal == 1 ? (x1 + x2 - width) / 2 : horizontal == 2 ? x2 - width + 1 : x1;
    if (vertical == 4) *oy = y1 + ascent;
    else if (vertical == 2) *oy = (y1 + y2 + ascent - descent + 1) / 2;
    else *oy = boxed ? y2 - descent : y2;
}

// Turned text: each glyph is rendered through FreeType's transform, the pen
// running along the baseline angle; expansion widens the glyphs.
static void _Draw_Turned(int x, int y, const char* text, int count, int pixel_size,
                         double expansion, double spacing, double angle, uint32_t rgb)
{
    FT_Face face = _Face(s_face_index);
    FT_Set_Pixel_Sizes(face, 0, std::max(1, pixel_size));
    double c = std::cos(angle), s = std::sin(angle);
    FT_Matrix m = {(FT_Fixed)(c * expansion * 65536), (FT_Fixed)(-s * 65536),
                   (FT_Fixed)(s * expansion * 65536), (FT_Fixed)(c * 65536)};
    FT_Vector pen = {0, 0};
    for (int i = 0; i < count; i++) {
        FT_Set_Transform(face, &m, &pen);
        if (FT_Load_Char(face, _Code_of((unsigned char)text[i]),
                         FT_LOAD_RENDER | FT_LOAD_TARGET_MONO))
            continue;
        FT_GlyphSlot slot = face->glyph;
        _Blit_Mono(x + slot->bitmap_left, y - slot->bitmap_top, slot->bitmap.buffer,
                   (int)slot->bitmap.width, (int)slot->bitmap.rows, std::abs(slot->bitmap.pitch), rgb);
        pen.x += slot->advance.x + (FT_Pos)(spacing * pixel_size * 64 * c);
        pen.y += slot->advance.y + (FT_Pos)(spacing * pixel_size * 64 * s);
    }
    FT_Set_Transform(face, nullptr, nullptr);
    FT_Set_Pixel_Sizes(face, 0, s_pixel_size);
}

void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int count, int flags)
{
    count = _Count(text, count);
    if (!count) return;
    int quarter = flags & 0x100 ? 1 : flags & 0x200 ? 2 : flags & 0x400 ? 3 : 0;
    if (quarter && s_library) {
        _Draw_Turned(x1, y1, text, count, s_pixel_size, 1, 0, quarter * M_PI / 2, _Colour());
        return;
    }
    int ox, oy;
    _Place(flags, x1, y1, x2, y2, QUBGfx_Text_Width(text, count), QUBGfx_Font_Ascent(),
           QUBGfx_Font_Descent(), &ox, &oy);
    QUBGfx_Draw_Text(ox, oy, text, count, _Colour());
}

void pxChH(double height) { if (height > 0 && height < 1000) s_char_height = height; }
void pxExpF(double expansion) { if (expansion > 0 && expansion < 100) s_expansion = expansion; }
void pxSpac(double spacing) { if (std::fabs(spacing) < 100) s_spacing = spacing; }
void pxOrnt(double angle, double) { if (std::isfinite(angle)) s_angle = angle; }

int pxQGTX(const char* text, int count, int extent[4])
{
    count = _Count(text, count);
    double width = 0, ascent = 0.8 * s_char_height, descent = 0.2 * s_char_height;
    if (s_library) {
        FT_Face face = _Face(s_face_index);
        int size = std::max(1, (int)std::lround(s_char_height));
        FT_Set_Pixel_Sizes(face, 0, size);
        FT_Set_Transform(face, nullptr, nullptr);
        for (int i = 0; i < count; i++)
            if (!FT_Load_Char(face, _Code_of((unsigned char)text[i]), FT_LOAD_DEFAULT))
                width += face->glyph->advance.x / 64.0 * s_expansion + s_spacing * size;
        ascent = face->size->metrics.ascender / 64.0;
        descent = -face->size->metrics.descender / 64.0;
        FT_Set_Pixel_Sizes(face, 0, s_pixel_size);
    }
    int w = (int)std::lround(width);
    if (extent) {
        extent[0] = 0;
        extent[1] = w;
        extent[2] = -(int)std::lround(ascent);
        extent[3] = (int)std::lround(descent);
    }
    return w;
}

void pxGBTt(int x1, int y1, int x2, int y2, const char* text, int count, int flags)
{
    count = _Count(text, count);
    if (!count || !s_library) return;
    int extent[4];
    int width = pxQGTX(text, count, extent);
    int ox, oy;
    _Place(flags, 0, 0, x2 - x1, y2 - y1, width, -extent[2], extent[3], &ox, &oy);
    // The placement offset turns with the text about the box's corner.
    double c = std::cos(s_angle), s = std::sin(s_angle);
    int sx = x1 + (int)std::lround(ox * c + oy * s), sy = y1 + (int)std::lround(-ox * s + oy * c);
    _Draw_Turned(sx, sy, text, count, (int)std::lround(s_char_height), s_expansion, s_spacing, s_angle,
                 _Colour());
}

// Sheet decorations: the engraved style draws the text once in white one pixel
// down and right, then in black.
void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int style)
{
    Pop_RFont(font);
    if (style == 1) QUBGfx_Draw_Text(x + 1, y + 1, text, -1, 0xFFFFFF);
    QUBGfx_Draw_Text(x, y, text, -1, 0x000000);
    Push_RFont();
}
