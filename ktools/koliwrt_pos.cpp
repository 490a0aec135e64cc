// koliwrt_pos.cpp - print positions, margins and line measures.
// Owns the layout state: the margins last set (as the viewer holds them, in
// single precision), the line width, the ten position slots, the text style of
// single-line texts and the number-trim switch. A slot is in use from its store
// until its restore, release or reset.
#include "ktools/koliwrt_pos.h"

#include "ktools/ktools_util.h"
#include "platform/qeltgrft.h"

#include <cmath>
#include <cstring>

static float       s_left_margin = 0.0f;
static float       s_right_margin = 0.0f;
static double      s_line_width = 17.0;
static int         s_slots[OLI_POSITION_SLOTS];
static int         s_text_style = 7;
static const void* s_number_trim = nullptr;

// Characters of a full line (17 cm) in paragraph styles 0 to 10.
static const int OLI_CHARS_BY_STYLE[11] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
static const int OLI_CHARS_OTHER_STYLE = 96;

FILE* Oli_Move_Lines(FILE* stream, double lines)
{
    if (stream != nullptr) OLI_setYPositionCM(stream, 1, lines * OLI_LINE_CM);
    return stream;
}

FILE* Oli_Move_CM(FILE* stream, double cm)
{
    if (stream != nullptr) OLI_setYPositionCM(stream, 1, cm);
    return stream;
}

FILE* Oli_Move_Mode_4(FILE* stream)
{
    if (stream != nullptr) OLI_setYPositionCM(stream, 4, 0.0);
    return stream;
}

FILE* Oli_Reserve_Lines(FILE* stream, double lines)
{
    if (stream != nullptr) OLI_reserveSpaceCM(stream, lines * OLI_LINE_CM);
    return stream;
}

FILE* Oli_Reserve_Small_Lines(FILE* stream, double lines)
{
    if (stream != nullptr) OLI_reserveSpaceCM(stream, lines * OLI_SMALL_LINE_CM);
    return stream;
}

int Oli_Store_Position(FILE* stream)
{
    if (stream == nullptr) return -1;
    for (int i = 0; i < OLI_POSITION_SLOTS; i++) {
        if (s_slots[i]) continue;
        s_slots[i] = 1;
        OLI_storeYPosition(stream, i);
        return i;
    }
    Trace_Printf("Fehler in 'koliwrt': Kein Positionierungsindex mehr frei!\n");
    fflush(nullptr);
    return -1;
}

static bool _Slot_In_Use(int index) { return index >= 0 && index < OLI_POSITION_SLOTS && s_slots[index]; }

FILE* Oli_Restore_Position(FILE* stream, int index)
{
    if (stream == nullptr || !_Slot_In_Use(index)) return stream;
    OLI_restoreYPosition(stream, index);
    s_slots[index] = 0;
    return stream;
}

FILE* Oli_Restore_Position_Keep(FILE* stream, int index)
{
    if (stream != nullptr && _Slot_In_Use(index)) OLI_restoreYPosition(stream, index);
    return stream;
}

void Oli_Release_Position(int index)
{
    if (index >= 0 && index < OLI_POSITION_SLOTS) s_slots[index] = 0;
}

void Oli_Reset_Positions(void) { memset(s_slots, 0, sizeof s_slots); }

FILE* Oli_Set_Left_Margin(FILE* stream, double cm)
{
    if (stream == nullptr) return stream;
    s_left_margin = (float)cm;
    OLI_setMarginsCM(stream, 1, s_left_margin, s_right_margin);
    return stream;
}

FILE* Oli_Set_Right_Margin(FILE* stream, double cm)
{
    if (stream == nullptr) return stream;
    s_right_margin = (float)cm;
    OLI_setMarginsCM(stream, 1, s_left_margin, s_right_margin);
    return stream;
}

double Oli_Get_Left_Margin(void) { return s_left_margin; }
double Oli_Get_Right_Margin(void) { return s_right_margin; }
double Oli_Get_Line_Width(void) { return s_line_width; }
void Oli_Set_Line_Width(double cm) { s_line_width = cm; }

// n (w - l) / w characters, n those of a full line in the style, rounded half
// away from zero. A line width of 0 or less leaves the full-line count.
int Oli_Chars_Per_Line(int style)
{
    int n = style >= 0 && style <= 10 ? OLI_CHARS_BY_STYLE[style] : OLI_CHARS_OTHER_STYLE;
    if (!(s_line_width > 0.0)) return n;
    return (int)std::lround(n * (s_line_width - s_left_margin) / s_line_width);
}

int Oli_Chars_Per_Line_Current(void) { return Oli_Chars_Per_Line(s_text_style); }
void Oli_Set_Text_Style(int style) { s_text_style = style; }
int Oli_Get_Text_Style(void) { return s_text_style; }
void Oli_Set_Number_Trim(const void* on) { s_number_trim = on; }
const void* Oli_Get_Number_Trim(void) { return s_number_trim; }

int Oli_Trimmed_Length(const char* text)
{
    if (text == nullptr) return 0;
    int n = (int)strlen(text);
    while (n > 0 && text[n - 1] == ' ') n--;
    return n;
}
