// qeltgrft.cpp - print-list layout records and the printed length of a text.
// Every record is one line "@OLI <NAME> <arguments>\n", lengths in cm as
// "%.7g" (the precision of the viewer's single-precision lengths, so a margin
// kept as float prints as it was set), flag words as "0x%x". The module keeps
// no state: the viewer, not the writer, keeps margins, positions and bookmarks.
#include "platform/qeltgrft.h"
#include "platform/qub_stdio.h"
#include "viewer/viewer_text.h"


#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>


// Writes one record line; -1 for a null stream or a failed write.
static int _Write_Record(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));

static int _Write_Record(FILE* stream, const char* format, ...)
{
    if (stream == nullptr) return -1;
    char line[400];
    va_list args;
    va_start(args, format);
    int n = vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (n < 0 || n >= (int)sizeof line) return -1;
    int written = QUB_STDIO_FCT != nullptr ? QUB_STDIO_FCT->fprintf(stream, "@OLI %s\n", line)
                                           : fprintf(stream, "@OLI %s\n", line);
    return written < 0 ? -1 : 0;
}

int OLI_setYPositionCM(FILE* stream, int mode, double cm)
{
    return _Write_Record(stream, "YPOS %d %.7g", mode, cm);
}

int OLI_reserveSpaceCM(FILE* stream, double cm)
{
    return _Write_Record(stream, "RESERVE %.7g", cm);
}

int OLI_setMarginsCM(FILE* stream, int mode, double left, double right)
{
    return _Write_Record(stream, "MARGINS %d %.7g %.7g", mode, left, right);
}

int OLI_pushMargins(FILE* stream) { return _Write_Record(stream, "PUSHMARGINS"); }

int OLI_popMargins(FILE* stream, unsigned flags)
{
    return _Write_Record(stream, "POPMARGINS 0x%x", flags);
}

int OLI_resetMaxMargin(FILE* stream) { return _Write_Record(stream, "RESETMAXMARGIN"); }

int OLI_storeYPosition(FILE* stream, int slot)
{
    if (slot < 0 || slot > 9) return -1;
    return _Write_Record(stream, "STOREYPOS %d", slot);
}

int OLI_restoreYPosition(FILE* stream, int slot)
{
    if (slot < 0 || slot > 9) return -1;
    return _Write_Record(stream, "RESTOREYPOS %d", slot);
}

// The text runs from the ':' to the line end, so it needs no quoting; only a
// line end inside it could break the record, and it becomes a blank.
int OLI_setBookmark(FILE* stream, int kind, const char* text)
{
    if (text == nullptr) return _Write_Record(stream, "BOOKMARK %d", kind);
    std::string one_line(text);
    for (char& c : one_line) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    if (one_line.size() > 300) one_line.resize(300);
    return _Write_Record(stream, "BOOKMARK %d :%s", kind, one_line.c_str());
}

int OLI_setFlags(FILE* stream, unsigned flags) { return _Write_Record(stream, "FLAGS 0x%x", flags); }

int OLI_setConvertionFlags(FILE* stream, int on)
{
    return _Write_Record(stream, "CONVERTFLAGS %d", on);
}

int OLI_setLayout(FILE* stream, int layout) { return _Write_Record(stream, "LAYOUT %d", layout); }

int MT_String_Length(const char* text)
{
    if (text == nullptr) return 0;
    const unsigned char* p = (const unsigned char*)text;
    int n = 0;
    while (*p != '\0') {
        if (*p == OLI_ESCAPE_BYTE) {
            p = Oli_Escape_End(p);
            continue;
        }
        if (*p != '\n' && *p != '\r') n++;
        p++;
    }
    return n;
}

// The digits come from printf; trimming and the sign of zero work on the text,
// so that what is shown is exactly what was rounded.
const char* formatNumber(double value, unsigned flags, int width, int decimals, int min_decimals)
{
    enum { MAX_DECIMALS = 20, MAX_WIDTH = 480 };
    static char text[512];
    if (decimals < 0) decimals = 0;
    if (decimals > MAX_DECIMALS) decimals = MAX_DECIMALS;
    if (width > MAX_WIDTH) width = MAX_WIDTH;
    if (!std::isfinite(value)) {
        snprintf(text, sizeof text, "?");
    } else {
        snprintf(text, sizeof text, "%.*f", decimals, value);
    }
    char* point = strchr(text, '.');
    if ((flags & FORMAT_NUMBER_TRIM) && point != nullptr) {
        if (min_decimals < 0) min_decimals = 0;
        char* keep = point + 1 + (min_decimals < decimals ? min_decimals : decimals);
        char* end = text + strlen(text);
        while (end > keep && end[-1] == '0') *--end = '\0';
        if (end == point + 1) *point = '\0';
    }
    if ((flags & FORMAT_NUMBER_NO_NEGATIVE_ZERO) && text[0] == '-'
        && strspn(text + 1, "0.") == strlen(text + 1))
        memmove(text, text + 1, strlen(text));
    int length = (int)strlen(text);
    if (!(flags & FORMAT_NUMBER_NO_PADDING) && length < width) {
        memmove(text + (width - length), text, (size_t)length + 1);
        memset(text, ' ', (size_t)(width - length));
    }
    return text;
}
