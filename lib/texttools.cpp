// texttools.cpp - in-place text tools and the data-version check.
// Every operation accepts a null text and then changes nothing.
#include "lib/texttools.h"

#include "platform/qeltwin.h"

#include <cctype>
#include <cstring>

// Starts at 0, so Check_Data_Version shows its warnings until Set_Batch_Flag is given a non-zero
// value.
static int s_batch_flag = 0;

void Set_Batch_Flag(int on)
{
    s_batch_flag = on ? 1 : 0;
}

int Get_Batch_Flag(void)
{
    return s_batch_flag;
}

int Check_Data_Version(int file_version, int program_version, int kind)
{
    if (file_version <= program_version) return 1;
    // Both conditions suppress only the message; the answer stays 0, so the caller still learns
    // that the file is too new.
    if (kind == DATA_VERSION_SILENT || s_batch_flag) return 0;
    if (kind == DATA_VERSION_IMPORT) {
        PrintMessage("!! ACHTUNG !!\nDie Importdatei ist aktueller als die Programmversion\n"
                     "Bitte fordern Sie eine neue Programmversion an.");
    } else {
        PrintMessage("!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
                     "Bitte aktualisieren Sie das Programm.");
    }
    return 0;
}

// The result tells whether a byte other than '~' was met: "a~b" becomes "a b" and gives 1, "~~"
// becomes two blanks and gives 0.
int Tilde_to_Blank(char* text)
{
    if (!text) return 0;
    int other = 0;
    for (char* p = text; *p; p++) {
        if (*p == '~') {
            *p = ' ';
        } else {
            other = 1;
        }
    }
    return other;
}

int Blank_to_Tilde(char* text)
{
    for (char* p = text; p && *p; p++) {
        if (*p == ' ') *p = '~';
    }
    return 1;
}

int Trim_Blanks_In_Place(char* text)
{
    if (!text) return 0;
    size_t n = strlen(text);
    while (n > 0 && text[n - 1] == ' ') text[--n] = 0;
    size_t lead = 0;
    while (text[lead] == ' ') lead++;
    // The + 1 moves the terminator too: for "  ab" n is 4 and lead 2, so 3 bytes move. The ranges
    // may overlap, hence memmove.
    if (lead > 0) memmove(text, text + lead, n - lead + 1);
    return text[0] != 0;
}

int Remove_All_Blanks(char* text)
{
    if (!Trim_Blanks_In_Place(text)) return 0;
    char* out = text;
    // out never gets ahead of p, so no byte is overwritten before it is read.
    for (const char* p = text; *p; p++) {
        if (*p != ' ') *out++ = *p;
    }
    *out = 0;
    return 1;
}

int Pad_to_Width(char* text, int size)
{
    if (!text || size < 1) return 0;
    const int width = size - 1;
    // The search stops at width, so a longer text is cut; with size 5, "ab" gets two blanks.
    int n = (int)strnlen(text, (size_t)width);
    while (n < width) text[n++] = ' ';
    text[width] = 0;
    return 1;
}

void String_to_Upper(char* text)
{
    // toupper needs values in the unsigned char range; code page bytes above 127 could be negative
    // as plain char.
    for (unsigned char* p = (unsigned char*)text; p && *p; p++) *p = (unsigned char)toupper(*p);
}
