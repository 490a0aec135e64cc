// koliwrt_marks.cpp - colour escapes and marks of the verification output.
// The colour escapes are printed from their formats with 1, the end escape
// with 768 (the viewer's numbers). Each operation owns its result buffer.
#include "ktools/koliwrt_marks.h"

#include "ktools/koliwrt.h"

#include <cstdio>
#include <cstring>

static const int MAX_MARK_TEXT = 200;   // longer texts give the "nicht ok" mark
static const int TEXT_SIZE = 260;

static int s_marks_off = 0;

void Set_Oli_Marks_Off(int flag)
{
    s_marks_off = flag;
}

static const char* _Escape(char* buffer, int size, const char* format, int value)
{
    snprintf(buffer, (size_t)size, format, value);
    return buffer;
}

const char* Oli_Grey_Begin(void)
{
    static char s_text[32];
    return _Escape(s_text, sizeof s_text, "╬{C %d 110 110 110}", 1);
}

const char* Oli_Purple_Begin(void)
{
    static char s_text[32];
    return _Escape(s_text, sizeof s_text, "╬{C %d 165 75 165}", 1);
}

const char* Oli_Blue_Begin(void)
{
    static char s_text[32];
    return _Escape(s_text, sizeof s_text, "╬{C %d 40 140 255}", 1);
}

const char* Oli_Red_Begin(void)
{
    static char s_text[32];
    return _Escape(s_text, sizeof s_text, "╬{C %d 230 0 0}", 1);
}

const char* Oli_Colour_End(void)
{
    static char s_text[16];
    return _Escape(s_text, sizeof s_text, "╬{C %d}", 768);
}

// begin + text + end into the buffer, or the empty text while marks are off.
static const char* _Coloured(char* buffer, const char* begin, const char* text)
{
    if (s_marks_off) {
        buffer[0] = 0;
    } else {
        snprintf(buffer, TEXT_SIZE, "%s%s%s", begin, text, Oli_Colour_End());
    }
    return buffer;
}

const char* Oli_Mark_Ok(void)
{
    static char s_text[TEXT_SIZE];
    return _Coloured(s_text, Oli_Blue_Begin(), "╬Hok");
}

const char* Oli_Mark_Not_Ok(void)
{
    static char s_text[TEXT_SIZE];
    return _Coloured(s_text, Oli_Red_Begin(), "╬Hnicht ok" OLI_NO_BREAK_SPACE "!!");
}

const char* Oli_Mark_EC3_Condition(void)
{
    static char s_text[TEXT_SIZE];
    return _Coloured(s_text, Oli_Red_Begin(), "EC 3-Bedingung" OLI_NO_BREAK_SPACE "!!");
}

const char* Oli_Mark_Error(void)
{
    static char s_text[TEXT_SIZE];
    return _Coloured(s_text, Oli_Red_Begin(), "╬H!!");
}

const char* Oli_Mark_Note(void)
{
    static char s_text[TEXT_SIZE];
    return _Coloured(s_text, Oli_Purple_Begin(), "╬H!!");
}

// A free text in its colour; an over-long (or null) text gives the "nicht ok"
// mark, which the switch may empty.
static const char* _Text_Mark(char* buffer, const char* format, const char* begin,
                              const char* text)
{
    if (!text || strlen(text) > (size_t)MAX_MARK_TEXT) {
        snprintf(buffer, TEXT_SIZE, "%s", Oli_Mark_Not_Ok());
    } else {
        snprintf(buffer, TEXT_SIZE, format, begin, text, Oli_Colour_End());
    }
    return buffer;
}

const char* Oli_Red_Bold_Text(const char* text)
{
    static char s_text[TEXT_SIZE];
    return _Text_Mark(s_text, "%s╬H%s" OLI_NO_BREAK_SPACE "!!%s", Oli_Red_Begin(), text);
}

const char* Oli_Purple_Text(const char* text)
{
    static char s_text[TEXT_SIZE];
    return _Text_Mark(s_text, "%s%s%s", Oli_Purple_Begin(), text);
}

const char* Oli_Grey_Text(const char* text)
{
    static char s_text[TEXT_SIZE];
    return _Text_Mark(s_text, "%s%s%s", Oli_Grey_Begin(), text);
}

const char* Oli_Compare_Le(double a, double b)
{
    static char s_text[TEXT_SIZE];
    if (a < b - 0.001) return "<";
    if (a <= b + 0.001) return "=";
    snprintf(s_text, sizeof s_text, "%s╬H>╬r%s", Oli_Red_Begin(), Oli_Colour_End());
    return s_text;
}

const char* Oli_Compare_Ge(double a, double b)
{
    static char s_text[TEXT_SIZE];
    if (a > b + 0.001) return ">";
    if (a >= b - 0.001) return "=";
    snprintf(s_text, sizeof s_text, "%s╬H<╬r%s", Oli_Red_Begin(), Oli_Colour_End());
    return s_text;
}
