// koliwrt_pos.h - print positions, margins and line measures of the print list.
// A thin layer over the layout records of the GUI library: line counts become
// centimetres (0.38 cm a line, 0.286 cm a small line), the margins last set are
// remembered so that a writer can change one and set it back, and ten numbered
// slots pair a stored print position with its later restore. All lengths cm.
// The operations that take a stream do nothing for a null stream and return it.
#ifndef KX_KTOOLS_KOLIWRT_POS_H
#define KX_KTOOLS_KOLIWRT_POS_H

#include <cstdio>

#define OLI_LINE_CM        0.38
#define OLI_SMALL_LINE_CM  0.286
#define OLI_POSITION_SLOTS 10

FILE* Oli_Move_Lines(FILE* stream, double lines);
FILE* Oli_Move_CM(FILE* stream, double cm);
FILE* Oli_Move_Mode_4(FILE* stream);
FILE* Oli_Reserve_Lines(FILE* stream, double lines);
FILE* Oli_Reserve_Small_Lines(FILE* stream, double lines);

// Slot index of the stored position, -1 for a null stream or when all ten
// slots are in use. A restore of a slot not in use writes nothing.
int   Oli_Store_Position(FILE* stream);
FILE* Oli_Restore_Position(FILE* stream, int index);
FILE* Oli_Restore_Position_Keep(FILE* stream, int index);
void  Oli_Release_Position(int index);
void  Oli_Reset_Positions(void);

// Margins: stored, then written with both values.
FILE*  Oli_Set_Left_Margin(FILE* stream, double cm);
FILE*  Oli_Set_Right_Margin(FILE* stream, double cm);
double Oli_Get_Left_Margin(void);
double Oli_Get_Right_Margin(void);
double Oli_Get_Line_Width(void);
void   Oli_Set_Line_Width(double cm);

// Characters that fit between the left margin and the line end in a style.
int  Oli_Chars_Per_Line(int style);
int  Oli_Chars_Per_Line_Current(void);
void Oli_Set_Text_Style(int style);
int  Oli_Get_Text_Style(void);

// Non-null: single-line texts drop trailing zeros of decimal numbers.
void        Oli_Set_Number_Trim(const void* on);
const void* Oli_Get_Number_Trim(void);

// Length of the text without trailing blanks; 0 for null.
int Oli_Trimmed_Length(const char* text);

#endif
