// koliwrt.cpp - paragraph blocks of the print list.
// Owns the descriptor of the coming text (one for the program, with its tab
// store and change counter) and the table of open blocks, one entry per stream
// that has a "#SHOWPARA" block open. A stream without an entry is idle: its next
// text opens a block with head. Invariants: an entry's written descriptor is the
// one of the block open in that stream; a block continues while the coming
// descriptor equals it field by field and no block-forcing operation raised the
// change counter since it was written. Every write goes through the fprintf
// entry of the program's stream table; a negative result is a failed write.
// An entry is freed by Para_EndText or when its stream is closed through
// lib/outfile (its close hook); a full table is said on standard error, never
// passed over in silence.
#include "ktools/koliwrt.h"

#include "lib/codepage.h"
#include "lib/outfile.h"
#include "lib/stdiobridge.h"
#include "viewer/viewer_text.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

const Oli_Para_Desc Oli_Default_Para_Desc = {
    0, nullptr, nullptr, 4, 0.0, 0.0, 2, 2, 0.0, 0.0, 2, 2, 1.0, 0, 0, nullptr, nullptr,
};
const Oli_Para_Close Oli_Default_Para_Close = {0, 0.0, 2};
const char Print_Line_Prefix[] = "";
const char Protocol_Mult_Dot[] = "╬/.╬r";

enum {
    PARA_MAX_TABS   = 100,
    PARA_MAX_BLOCKS = 8,     // streams with a block open at the same time
    PARA_LINE_START = 2,     // block open, at the start of a line
    PARA_IN_LINE    = 3,     // block open, inside a text line
};

// Flag bits of the descriptor that the writer derives from the fields.
static const uint32_t FLAG_HOOK_1 = 0x1, FLAG_HOOK_2 = 0x2, FLAG_SPACE = 0x10,
                      FLAG_INDENTS = 0x20, FLAG_TABS = 0x40, FLAG_OPTIONS = 0x200,
                      FLAG_LINE_SPACING = 0x400, FLAG_SPACING_2 = 0x800;
static const uint32_t FLAG_KEEP = 0x80, FLAG_SETTABLE = 0x8 | 0x80 | 0x100, FLAG_MARK = 0x2000;
// Flag bits of the closing record.
static const uint32_t CLOSE_CONTINUING = 0x4, CLOSE_KEEP = 0x100, CLOSE_VALUE = 0x1000,
                      CLOSE_MARK = 0x2000;

struct Para_Open_Block {
    FILE*         stream;     // null: free entry
    int           state;      // PARA_LINE_START or PARA_IN_LINE
    int           blanks;     // blanks that ended the last text, not yet written
    Oli_Para_Desc written;
    unsigned      counter_at_write;
};

static Oli_Para_Desc   s_current = Oli_Default_Para_Desc;
static unsigned        s_change_counter = 0;
static int             s_tab_count = 0;   // 0 none, -1 one tab step, 1..100 a list
static unsigned        s_tab_units[PARA_MAX_TABS];
static double          s_tab_positions[PARA_MAX_TABS];
static Para_Open_Block s_blocks[PARA_MAX_BLOCKS];
static FILE*           s_last_stream = nullptr;   // stream of the last text written

static const QUB_Stdio_Functions* _Io(void)
{
    return QUB_STDIO_FCT != nullptr ? QUB_STDIO_FCT : &Stdio_Bridge_Table;
}

const QUB_Stdio_Functions* Para_Stdio(void) { return _Io(); }

static int _Unit_Code(uint32_t unit) { return (unit & 0x2) ? 2 : (unit & 0x1) ? 1 : 4; }

// A value that is not a number counts as 0 (and a line spacing as 1).
static bool _Nonzero(double x) { return x < 0.0 || x > 0.0; }
static bool _Not_One(double x) { return x < 1.0 || x > 1.0; }

static bool _Same_Bits(double a, double b) { return memcmp(&a, &b, sizeof a) == 0; }

int Oli_Para_Desc_Equal(const Oli_Para_Desc* a, const Oli_Para_Desc* b)
{
    return a->flags == b->flags && a->head_hook_1 == b->head_hook_1
        && a->head_hook_2 == b->head_hook_2 && a->style == b->style
        && _Same_Bits(a->space_before, b->space_before) && _Same_Bits(a->spacing_2, b->spacing_2)
        && a->space_before_unit == b->space_before_unit && a->spacing_2_unit == b->spacing_2_unit
        && _Same_Bits(a->indent_1, b->indent_1) && _Same_Bits(a->indent_2, b->indent_2)
        && a->indent_1_unit == b->indent_1_unit && a->indent_2_unit == b->indent_2_unit
        && _Same_Bits(a->line_spacing, b->line_spacing) && a->option_1 == b->option_1
        && a->option_2 == b->option_2 && a->tab_writer == b->tab_writer
        && a->hook_data == b->hook_data;
}

// The entry of a stream; with a null stream, a free entry (null when full).
static Para_Open_Block* _Find_Entry(FILE* stream)
{
    for (Para_Open_Block& block : s_blocks) {
        if (block.stream == stream) return &block;
    }
    return nullptr;
}

static Para_Open_Block* _Find_Block(FILE* stream)
{
    return stream != nullptr ? _Find_Entry(stream) : nullptr;
}

// ---------------------------------------------------------------------------
// Record writers
// ---------------------------------------------------------------------------

static uint32_t _Computed_Flags(const Oli_Para_Desc* d)
{
    uint32_t f = d->flags & ~(FLAG_HOOK_1 | FLAG_HOOK_2 | FLAG_SPACE | FLAG_INDENTS | FLAG_TABS
                              | FLAG_OPTIONS | FLAG_LINE_SPACING | FLAG_SPACING_2);
    if (d->head_hook_1 != nullptr) f |= FLAG_HOOK_1;
    if (d->head_hook_2 != nullptr) f |= FLAG_HOOK_2;
    if (_Nonzero(d->space_before)) f |= FLAG_SPACE;
    if (_Nonzero(d->indent_1) || _Nonzero(d->indent_2)) f |= FLAG_INDENTS;
    if (d->tab_writer != nullptr) f |= FLAG_TABS;
    if (d->option_1 != 0 || d->option_2 != 0) f |= FLAG_OPTIONS;
    if (_Not_One(d->line_spacing)) f |= FLAG_LINE_SPACING;
    if (_Nonzero(d->spacing_2)) f |= FLAG_SPACING_2;
    return f;
}

// The optional lines after the style, in the order the viewer reads them.
static int _Write_Desc_Options(FILE* stream, const Oli_Para_Desc* d, uint32_t f)
{
    const QUB_Stdio_Functions* io = _Io();
    if ((f & FLAG_SPACE)
        && io->fprintf(stream, "%d %.6g\n", _Unit_Code(d->space_before_unit), d->space_before) < 0)
        return -1;
    if ((f & FLAG_INDENTS)
        && io->fprintf(stream, "%d %.6g %d %.6g\n", _Unit_Code(d->indent_1_unit), d->indent_1,
                       _Unit_Code(d->indent_2_unit), d->indent_2) < 0)
        return -1;
    if ((f & FLAG_TABS) && d->tab_writer(stream, d->hook_data) == 0) return -1;
    if ((f & FLAG_LINE_SPACING) && io->fprintf(stream, "%.6g\n", d->line_spacing) < 0) return -1;
    if ((f & FLAG_SPACING_2)
        && io->fprintf(stream, "%d %.6g\n", _Unit_Code(d->spacing_2_unit), d->spacing_2) < 0)
        return -1;
    if ((f & FLAG_OPTIONS) && io->fprintf(stream, "%d %d\n", d->option_1, d->option_2) < 0)
        return -1;
    return 0;
}

int Para_WriteDesc(FILE* stream, const Oli_Para_Desc* desc, int with_head)
{
    if (stream == nullptr) return -1;
    const QUB_Stdio_Functions* io = _Io();
    if (with_head && io->fprintf(stream, "\n#SHOWPARA\n") < 0) return -1;
    if (desc == nullptr) return io->fprintf(stream, "0x0\n%d\n", Oli_Default_Para_Desc.style) < 0 ? -1 : 0;
    uint32_t f = _Computed_Flags(desc);
    if (io->fprintf(stream, "0x%x\n", f) < 0) return -1;
    if ((f & FLAG_HOOK_1) && desc->head_hook_1(stream, desc->hook_data) == 0) return -1;
    if ((f & FLAG_HOOK_2) && desc->head_hook_2(stream, desc->hook_data) == 0) return -1;
    if (io->fprintf(stream, "%d\n", desc->style) < 0) return -1;
    return _Write_Desc_Options(stream, desc, f);
}

int Para_WriteDescHead(FILE* stream, const Oli_Para_Desc* desc) { return Para_WriteDesc(stream, desc, 1); }

int Para_WriteClose(FILE* stream, const Oli_Para_Close* close, int final)
{
    if (stream == nullptr) return -1;
    if (close == nullptr) close = &Oli_Default_Para_Close;
    const QUB_Stdio_Functions* io = _Io();
    uint32_t f = close->flags & ~(CLOSE_VALUE | CLOSE_CONTINUING);
    if (_Nonzero(close->value)) f |= CLOSE_VALUE;
    if (!final) f |= CLOSE_CONTINUING;
    if (io->fprintf(stream, "0x%x\n", f) < 0) return -1;
    if ((f & CLOSE_VALUE)
        && io->fprintf(stream, "%d %.6g\n", _Unit_Code(close->value_unit), close->value) < 0)
        return -1;
    if (final && io->fprintf(stream, "-1\n") < 0) return -1;
    return 0;
}

int Para_WriteNextDesc(FILE* stream, const Oli_Para_Close* close, const Oli_Para_Desc* desc)
{
    if (Para_WriteClose(stream, close, 0) != 0) return -1;
    return Para_WriteDesc(stream, desc, 0);
}

int Para_WriteFinalClose(FILE* stream, const Oli_Para_Close* close) { return Para_WriteClose(stream, close, 1); }

int Para_WriteEndMark(FILE* stream)
{
    if (stream == nullptr) return -1;
    return _Io()->fprintf(stream, "-1\n") < 0 ? -1 : 0;
}

int Para_WriteEndText(FILE* stream)
{
    if (stream == nullptr) return -1;
    return _Io()->fprintf(stream, "#END_OF_TEXT\n") < 0 ? -1 : 0;
}

int Para_WriteTabList(FILE* stream, unsigned unit, const unsigned* units, const double* positions,
                      int count)
{
    if (stream == nullptr) return 0;
    const QUB_Stdio_Functions* io = _Io();
    int n = count < 0 ? 0 : count;
    if (n > 0 && positions == nullptr) return 0;
    if (io->fprintf(stream, "0x%x %d\n", 0u, n) < 0) return 0;
    for (int i = 0; i < n; i++) {
        unsigned u = units != nullptr ? units[i] : unit;
        if (io->fprintf(stream, "%d %.6g\n", _Unit_Code(u), positions[i]) < 0) return 0;
    }
    return 1;
}

int Para_WriteTabStep(FILE* stream, unsigned unit, double width)
{
    if (stream == nullptr) return 0;
    const QUB_Stdio_Functions* io = _Io();
    if (io->fprintf(stream, "0x%x\n", 2u) < 0) return 0;
    return io->fprintf(stream, "%d %.6g\n", _Unit_Code(unit), width) < 0 ? 0 : 1;
}

int Para_WriteCurrentTabs(FILE* stream, void* hook_data)
{
    (void)hook_data;
    if (s_tab_count == -1) return Para_WriteTabStep(stream, s_tab_units[0], s_tab_positions[0]);
    return Para_WriteTabList(stream, 0, s_tab_units, s_tab_positions, s_tab_count);
}

// ---------------------------------------------------------------------------
// The descriptor of the coming text
// ---------------------------------------------------------------------------

void Para_Reset(void)
{
    s_current = Oli_Default_Para_Desc;
    s_tab_count = 0;
    s_change_counter++;
}

int Para_SetStyle(int style) { return s_current.style = style; }
void Para_AddSpace(double cm) { s_current.space_before += cm; }
void Para_SetIndent(double cm) { s_current.indent_1 = cm; }
void Para_SetIndent2(double cm) { s_current.indent_2 = cm; }
void Para_SetLineSpacing(double factor) { s_current.line_spacing = factor; }
void Para_SetSpacing2(double cm) { s_current.spacing_2 = cm; }
int Para_GetStyle(void) { return s_current.style; }
double Para_GetIndent(void) { return s_current.indent_1; }
double Para_GetIndent2(void) { return s_current.indent_2; }
double Para_GetLineSpacing(void) { return s_current.line_spacing; }
double Para_GetSpacing2(void) { return s_current.spacing_2; }

void Para_SetFlags(unsigned bits)
{
    s_current.flags = (s_current.flags & ~FLAG_SETTABLE) | (bits & FLAG_SETTABLE);
}

void Para_MarkLastBlock(void)
{
    Para_Open_Block* block = _Find_Block(s_last_stream);
    if (block != nullptr) block->written.flags |= FLAG_MARK;
}

static void _Tabs_Changed(void)
{
    s_change_counter++;
    s_current.tab_writer = Para_WriteCurrentTabs;
}

void Para_SetTabs(unsigned unit, const unsigned* units, const double* positions, int count)
{
    if (count > 0 && positions != nullptr) {
        int n = count < PARA_MAX_TABS ? count : PARA_MAX_TABS;
        for (int i = 0; i < n; i++) {
            s_tab_positions[i] = positions[i];
            s_tab_units[i] = units != nullptr ? units[i] : unit;
        }
        s_tab_count = n;
    } else {
        if (s_tab_count == 0) return;
        s_tab_count = 0;
    }
    _Tabs_Changed();
}

void Para_SetTabStep(unsigned unit, double width)
{
    if (width > 0.0) {
        s_tab_count = -1;
        s_tab_units[0] = unit;
        s_tab_positions[0] = width;
    } else {
        if (s_tab_count == 0) return;
        s_tab_count = 0;
    }
    _Tabs_Changed();
}

void Para_ClearTabs(void)
{
    if (s_tab_count == 0) return;
    s_tab_count = 0;
    _Tabs_Changed();
}

// ---------------------------------------------------------------------------
// Running text
// ---------------------------------------------------------------------------

// The closing record of the open block. Space asked for after the block's last
// text travels in it, not in the next descriptor.
static Oli_Para_Close _Build_Close(const Oli_Para_Desc* written)
{
    Oli_Para_Close close = {0, 0.0, 2};
    if ((s_current.flags & FLAG_KEEP) && (written->flags & FLAG_KEEP)) close.flags = CLOSE_KEEP;
    if (_Nonzero(s_current.space_before)) {
        close.flags |= CLOSE_VALUE;
        close.value = s_current.space_before;
    }
    if (written->flags & FLAG_MARK) close.flags |= CLOSE_MARK;
    s_current.space_before = 0.0;
    return close;
}

void Para_Forget_Stream(FILE* stream)
{
    Para_Open_Block* block = _Find_Block(stream);
    if (block != nullptr) block->stream = nullptr;
    if (stream != nullptr && stream == s_last_stream) s_last_stream = nullptr;
}

static int _Open_Block(FILE* stream)
{
    Para_Open_Block* block = _Find_Entry(nullptr);
    if (block == nullptr) {
        QUBReport("Druckliste: mehr als %d Ausgaben mit offenem Absatz, der Text wird nicht geschrieben",
                  (int)PARA_MAX_BLOCKS);
        return -1;
    }
    Output_File_Set_Close_Hook(Para_Forget_Stream);
    if (Para_WriteDesc(stream, &s_current, 1) != 0 || Para_WriteEndMark(stream) != 0) return -1;
    s_current.space_before = 0.0;
    block->stream = stream;
    block->state = PARA_LINE_START;
    block->blanks = 0;
    block->written = s_current;
    block->counter_at_write = s_change_counter;
    return 0;
}

static int _Write_Line_End(FILE* stream, Para_Open_Block* block);

static int _Switch_Block(FILE* stream, Para_Open_Block* block)
{
    if (Oli_Para_Desc_Equal(&s_current, &block->written)
        && s_change_counter == block->counter_at_write)
        return 0;
    if (block->state == PARA_IN_LINE) {
        if (_Write_Line_End(stream, block) != 0) return -1;
    }
    Oli_Para_Close close = _Build_Close(&block->written);
    if (Para_WriteEndText(stream) != 0 || Para_WriteNextDesc(stream, &close, &s_current) != 0
        || Para_WriteEndMark(stream) != 0)
        return -1;
    block->written = s_current;
    block->counter_at_write = s_change_counter;
    return 0;
}

// True when the text from p opens, after escape sequences only, with "!!"
// (the mark of a broken or noted line).
static bool _Opens_Mark(const char* p)
{
    const unsigned char* q = (const unsigned char*)p;
    while (*q == OLI_ESCAPE_BYTE) q = Oli_Escape_End(q);
    return q[0] == '!' && q[1] == '!';
}

// Ends the open text line: the blanks held back are written as they were.
static int _Write_Line_End(FILE* stream, Para_Open_Block* block)
{
    const std::string held((size_t)block->blanks, ' ');
    block->blanks = 0;
    block->state = PARA_LINE_START;
    return _Io()->fprintf(stream, "%s\n", held.c_str()) < 0 ? -1 : 0;
}

// The text of one line, len bytes from p. A run of blanks directly before a
// mark "!!" (escape sequences between allowed) is written as no-break
// spaces, so that a viewer that wraps the line keeps the mark with its last
// word; blanks that end the text are held back until the next text shows what
// follows them (the mark is often written by a call of its own).
static int _Write_Line_Text(FILE* stream, Para_Open_Block* block, const char* p, int len)
{
    const std::string line(p, (size_t)len);
    std::string out;
    out.reserve(line.size() + (size_t)block->blanks);
    size_t i = 0;
    while (i < line.size()) {
        const size_t run = line.find_first_not_of(' ', i);
        if (run != i || block->blanks > 0) {
            // the blanks held back and those that open the text are one run
            const int blanks = block->blanks + (int)((run == std::string::npos ? line.size() : run) - i);
            block->blanks = blanks;
            if (run == std::string::npos) break;
            block->blanks = 0;
            const bool joined = _Opens_Mark(line.c_str() + run);
            for (int k = 0; k < blanks; k++) out += joined ? OLI_NO_BREAK_SPACE : " ";
            i = run;
            continue;
        }
        // the text up to the next blank, escape groups whole (a group's blanks are its parameters)
        size_t end = i;
        while (end < line.size() && line[end] != ' ') {
            if ((unsigned char)line[end] == OLI_ESCAPE_BYTE) {
                const unsigned char* at = (const unsigned char*)line.c_str() + end;
                end += (size_t)(Oli_Escape_End(at) - at);
            } else {
                end++;
            }
        }
        out.append(line, i, end - i);
        i = end;
    }
    if (out.empty()) return 0;
    return _Io()->fprintf(stream, "%.*s", (int)out.size(), out.c_str()) < 0 ? -1 : 0;
}

// Text lines begin with one blank; a text without final newline leaves its
// line open for the next call.
static int _Write_Text(FILE* stream, Para_Open_Block* block, const char* text)
{
    const QUB_Stdio_Functions* io = _Io();
    const char* p = text;
    while (*p != '\0') {
        const char* end = strchr(p, '\n');
        int len = end != nullptr ? (int)(end - p) : (int)strlen(p);
        if (block->state != PARA_IN_LINE) {
            if (io->fprintf(stream, " ") < 0) return -1;
            block->state = PARA_IN_LINE;
        }
        if (len > 0 && _Write_Line_Text(stream, block, p, len) != 0) return -1;
        if (end == nullptr) return 0;
        if (_Write_Line_End(stream, block) != 0) return -1;
        p = end + 1;
    }
    return 0;
}

int Para_Printf(FILE* stream, const char* format, ...)
{
    if (stream == nullptr || format == nullptr) return -1;
    char text[PARA_TEXT_SIZE];
    va_list args;
    va_start(args, format);
    int n = vsnprintf(text, sizeof text, format, args);
    va_end(args);
    if (n < 0 || n >= PARA_TEXT_SIZE) return -1;

    Para_Open_Block* block = _Find_Block(stream);
    if (block == nullptr) {
        if (_Open_Block(stream) != 0) return -1;
        block = _Find_Block(stream);
    } else if (_Switch_Block(stream, block) != 0) {
        return -1;
    }
    s_last_stream = stream;
    return _Write_Text(stream, block, text);
}

int Para_EndText(FILE* stream)
{
    Para_Open_Block* block = _Find_Block(stream);
    if (block == nullptr) {
        Para_Reset();
        return -1;
    }
    int result = 0;
    if (block->state == PARA_IN_LINE && _Write_Line_End(stream, block) != 0) result = -1;
    if (result == 0 && Para_WriteEndText(stream) != 0) result = -1;
    if (result == 0) {
        Oli_Para_Close close = _Build_Close(&block->written);
        result = Para_WriteFinalClose(stream, &close);
    }
    block->stream = nullptr;
    Para_Reset();
    return result;
}

// ---------------------------------------------------------------------------
// Texts
// ---------------------------------------------------------------------------

const char* Compare_Sign(float a, float b)
{
    if (a < b) return "<";
    if (a > b) return ">";
    return OLI_SIGN_LE;
}

const char* Compare_Sign_Alt(float a, float b)
{
    if (a > b) return ">";
    if (a < b) return "<";
    return OLI_SIGN_GE;
}

const char* Format_Temp(const char* format, ...)
{
    static char buffer[100];
    va_list args;
    va_start(args, format);
    int n = vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    if (n < 0 || n >= (int)sizeof buffer) buffer[0] = '\0';
    return buffer;
}

static const double FORCE_TEXT_FIXED_LIMIT = 1e9;   // below: fixed point with two decimals
enum { FORCE_TEXT_BUFFERS = 16, FORCE_TEXT_SIZE = 32 };
static char s_force_texts[FORCE_TEXT_BUFFERS][FORCE_TEXT_SIZE];
static int s_force_text_next = 0;

const char* Oli_Force_Text(double value)
{
    char* text = s_force_texts[s_force_text_next];
    s_force_text_next = (s_force_text_next + 1) % FORCE_TEXT_BUFFERS;
    if (fabs(value) < FORCE_TEXT_FIXED_LIMIT)
        snprintf(text, FORCE_TEXT_SIZE, "%.2lf", value);
    else
        snprintf(text, FORCE_TEXT_SIZE, "%.4g", value);
    return text;
}

// Print-list text (CP850) to Windows-1252, for the upper half; the lower half
// stays but for three control bytes that the print font shows as symbols.
// Box-drawing bytes become '_', '¦', '+' or '-' after their look.
static const unsigned char OLI_MAP_UPPER[128] = {
    0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7, 0xEA, 0xEB, 0xE8, 0xEF, 0xEE, 0xEC, 0xC4, 0xC5,
    0xC9, 0xE6, 0xC6, 0xF4, 0xF6, 0xF2, 0xFB, 0xF9, 0xFF, 0xD6, 0xDC, 0xF8, 0xA3, 0xD8, 0xD7, 0x83,
    0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1, 0xAA, 0xBA, 0xBF, 0xAE, 0xAC, 0xBD, 0xBC, 0xA1, 0xAB, 0xBB,
    0x5F, 0x5F, 0x5F, 0xA6, 0xA6, 0xC1, 0xC2, 0xC0, 0xA9, 0xA6, 0xA6, 0x2B, 0x2B, 0xA2, 0xA5, 0x2B,
    0x2B, 0x2D, 0x2D, 0x2B, 0x2D, 0x2B, 0xE3, 0xC3, 0x2B, 0x2B, 0x2D, 0x2D, 0xA6, 0x2D, 0x2B, 0xA4,
    0xF0, 0xD0, 0xCA, 0xCB, 0xC8, 0x69, 0xCD, 0xCE, 0xCF, 0x2B, 0x2B, 0x5F, 0x5F, 0xA6, 0xCC, 0xB7,
    0xD3, 0xDF, 0xD4, 0xD2, 0xF5, 0xD5, 0xB5, 0xFE, 0xDE, 0xDA, 0xDB, 0xD9, 0xFD, 0xDD, 0xAF, 0xB4,
    0xAD, 0xB1, 0x5F, 0xBE, 0xB6, 0xA7, 0xF7, 0xB8, 0xB0, 0xA8, 0xB7, 0xB9, 0xB3, 0xB2, 0x5F, 0x20,
};

static unsigned char _Map_Byte(unsigned char c)
{
    if (c >= 0x80) return OLI_MAP_UPPER[c - 0x80];
    if (c == 0x0F) return 0xA4;
    if (c == 0x14) return 0xB6;
    if (c == 0x15) return 0xA7;
    return c;
}

// 0xCE '{' drops up to and including the next '}', but never a line end;
// 0xCE and any other byte drop both; a final 0xCE is dropped.
static void _Strip(unsigned char* t)
{
    unsigned char* out = t;
    const unsigned char* p = t;
    while (*p != '\0') {
        if (*p == OLI_ESCAPE_BYTE) p = Oli_Escape_End(p);
        else *out++ = *p++;
    }
    *out = '\0';
}

void Oli_Strip_Escapes(char* text, int strip, int map)
{
    if (text == nullptr) return;
    unsigned char* t = (unsigned char*)text;
    if (strip) _Strip(t);
    if (map) {
        for (unsigned char* p = t; *p != '\0'; p++) *p = _Map_Byte(*p);
    }
}

// The bytes of 0x80-0xFF the print font draws as a sign of its own, and the
// escape byte, each with the nearest text the font draws as typed (CP850
// character in the comment).
static const struct { unsigned char byte; const char* text; } TYPED_SUBSTITUTES[] = {
    {0x88, "e"},   {0x89, "e"}, {0x8C, "i"}, {0xA3, "u"},     // ê ë î ú
    {0xB0, "#"},   {0xB2, "#"},                               // ░ ▓
    {0xB8, "(c)"},                                            // ©
    {0xBA, "|"},   {0xBB, "+"}, {0xBC, "+"},                  // ║ ╗ ╝
    {0xBD, "c"},   {0xBE, "Y"},                               // ¢ ¥
    {0xC0, "+"},   {0xC1, "+"}, {0xC5, "+"},                  // └ ┴ ┼
    {0xC6, "a"},   {0xC7, "A"},                               // ã Ã
    {0xC9, "+"},   {0xCA, "+"}, {0xCB, "+"}, {0xCC, "+"},     // ╔ ╩ ╦ ╠
    {0xCE, "+"},                                              // ╬, the escape
    {0xD0, "d"},   {0xD2, "E"}, {0xD3, "E"}, {0xD6, "I"},     // ð Ê Ë Í
    {0xDA, "+"},   {0xE0, "O"}, {0xEC, "y"},                  // ┌ Ó ý
    {0xF2, "="},   {0xF3, "3/4"}, {0xF7, ","}, {0xFA, "."},   // ‗ ¾ ¸ ·
};

const char* Oli_Typed_Substitute(unsigned char byte)
{
    if (byte < 0x20 || byte == 0x7F) return " ";
    for (const auto& s : TYPED_SUBSTITUTES)
        if (s.byte == byte) return s.text;
    return "";
}

Oli_Typed Oli_Typed_Text(const char* text)
{
    Oli_Typed out;
    if (!text) return out;
    for (const unsigned char* p = (const unsigned char*)text; *p; p++) {
        const char* sub = Oli_Typed_Substitute(*p);
        if (sub[0]) out.text += sub;
        else out.text += (char)*p;
    }
    return out;
}

int Oli_Typed_Changed_Count(const char* text, size_t from, size_t to, const Text_850_Changes* changes)
{
    if (!text) return 0;
    static const std::vector<Text_850_Span> none;
    const std::vector<Text_850_Span>& spans = changes ? changes->spans : none;
    int count = 0;
    size_t next = 0;   // the first span that does not end before the byte at
    for (size_t at = from; at < to && text[at];) {
        while (next < spans.size() && spans[next].bytes > 0 && spans[next].offset + spans[next].bytes <= at) next++;
        const Text_850_Span* s = next < spans.size() && spans[next].offset <= at ? &spans[next] : nullptr;
        if (s && s->bytes == 0) {   // marks before the text's first letter
            count += s->lacking;
            next++;
            continue;
        }
        // A letter code page 850 lacks is one letter, whatever its bytes.
        if (s && s->lacking) {
            count++;
            at = s->offset + s->bytes;
            next++;
            continue;
        }
        const unsigned char byte = (unsigned char)text[at++];
        if (byte >= 0x20 && byte != 0x7F && Oli_Typed_Substitute(byte)[0]) count++;
    }
    return count;
}

std::string Oli_Typed_Changed_Line(const char* source, int count)
{
    char line[512];
    snprintf(line, sizeof line,
             "%s: %d Zeichen ohne Entsprechung in Codepage 850 oder in der Druckschrift, als ihr nächstes Zeichen "
             "gedruckt (der Buchstabe ohne sein Zeichen)",
             source ? source : "", count);
    return line;
}
