// koliwrt_comment.cpp - the user's remarks in the print list.
// Owns the wrap width of the print writers (pixels of the raster font 4096,
// which measures the print font's widths). The lines are wrapped as in the
// window's forms (lib/wraptext) and written as paragraph text; the logo is a
// graphic block of one font symbol, beside which the text stands indented.
#include "ktools/koliwrt_comment.h"

#include "ktools/koliwrt.h"
#include "ktools/ktools_util.h"
#include "lib/wraptext.h"
#include "platform/qeltgrft.h"
#include "platform/qeltwin.h"

#include <cstring>
#include <string>

// The wrap width outside a comment block, that of a text without the logo
// (Print_User_Text): a block sets its own and gives it back, so a text
// written later (the preliminary remarks) wraps the same whatever was
// printed before it.
static const int WRAP_WIDTH_DEFAULT = 675;
static int s_wrap_width = WRAP_WIDTH_DEFAULT;

static const unsigned FLAG_KEEP_TOGETHER = 0x1000000, FLAG_TEXT_BLOCK = 0x8000000, FLAG_512 = 512,
                      FLAG_BLOCK_END = 0x2000000;

static void _Print_Line(const char* line, int length, void* data)
{
    FILE* stream = (FILE*)data;
    if (length == 0) {
        Para_Printf(stream, " \n");
        return;
    }
    Para_Printf(stream, "%s\n", Oli_Typed_Text(std::string(line, (size_t)length).c_str()).c_str());
}

int Print_Wrapped_Text(FILE* stream, const char* text)
{
    if (!text || !text[0]) return 0;
    Wrap_Text(text, s_wrap_width, _Print_Line, stream);
    return 0;
}

// Texts that say nothing: none, empty, one blank, one newline.
static int _Says_Nothing(const char* text)
{
    return !text || !text[0] || strcmp(text, " ") == 0 || strcmp(text, "\n") == 0;
}

static void _Print_Paragraphs(FILE* stream, const char* text, int width)
{
    s_wrap_width = width;
    Pop_RFont(4096);
    Para_Reset();
    Print_Wrapped_Text(stream, text);
    Para_MarkLastBlock();
    Para_EndText(stream);
    Push_RFont();
    s_wrap_width = WRAP_WIDTH_DEFAULT;
}

void Print_User_Comment(FILE* stream, const char* text)
{
    if (_Says_Nothing(text)) return;
    OLI_setFlags(stream, FLAG_KEEP_TOGETHER | FLAG_TEXT_BLOCK | FLAG_512);
    OLI_storeYPosition(stream, 1);
    Stream_Printf(stream, "#SHOWGRAFIC\n");
    Stream_Printf(stream, "0 0 0\n");
    Stream_Printf(stream, "0 0 0\n");
    Stream_Printf(stream, "-1\n");
    Stream_Printf(stream, "0.0 1.2 1.2 0.0\n");
    Stream_Printf(stream, "27 0.0 0.0 %%FONT%%\\UserCommentLogo.ocm\n");
    Stream_Printf(stream, "-1\n");
    OLI_pushMargins(stream);
    OLI_setMarginsCM(stream, 1, 1.4, 0);
    OLI_restoreYPosition(stream, 1);
    _Print_Paragraphs(stream, text, 600);
    OLI_popMargins(stream, 0x100000);
    OLI_setYPositionCM(stream, 4, 0);
    OLI_setFlags(stream, FLAG_BLOCK_END);
}

void Print_User_Text(FILE* stream, const char* text)
{
    if (_Says_Nothing(text)) return;
    OLI_setFlags(stream, FLAG_KEEP_TOGETHER | FLAG_TEXT_BLOCK | FLAG_512);
    _Print_Paragraphs(stream, text, 675);
    OLI_setFlags(stream, FLAG_BLOCK_END);
}
