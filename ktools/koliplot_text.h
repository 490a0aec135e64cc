// koliplot_text.h - texts and labels of the graphic writer: plain texts with a
// fixed alignment, formatted texts with a free alignment, turned texts that
// follow the text angle, and two labels (a text in a filled, framed box and a
// text in a circle).
// Alignment codes of the formatted texts: vertical V = 0 bottom, 4 middle,
// 2 top; horizontal H = 3 left, 4 centre, 1 right. Formatted texts are cut to
// 255 characters. A closing quote byte or a line end inside a text is written
// as a blank, so a text never breaks its line. Label sizes h are block units,
// s turns them into world units (h / s).
#ifndef KX_KTOOLS_KOLIPLOT_TEXT_H
#define KX_KTOOLS_KOLIPLOT_TEXT_H

#define GRAFIC_TEXT_MAX 255

// Plain texts at the unturned point.
void Grafic_Text(double x, double y, const char* text);
void Grafic_Text_Right(double x, double y, const char* text);
void Grafic_Text_Centred(double x, double y, const char* text);
void Grafic_Text_Vertical(double x, double y, const char* text);
void Grafic_Text_Centred_Top(double x, double y, const char* text);
void Grafic_Text_Centred_Bottom(double x, double y, const char* text);
void Grafic_Printf(double x, double y, int v, int h, const char* format, ...)
    __attribute__((format(printf, 5, 6)));

// Turned texts at the turned point, along the text angle.
void Grafic_Text_Rotated(double x, double y, const char* text);
void Grafic_Text_Centred_Rotated(double x, double y, const char* text);
void Grafic_Printf_Rotated(double x, double y, int v, int h, const char* format, ...)
    __attribute__((format(printf, 5, 6)));

// Labels.
void Grafic_Text_Box(const char* text, double x, double y, double h, double s);
void Grafic_Text_Box_Pen2(double x, double y, double h, double s, const char* text);
void Grafic_Text_Box_Height(double x, double y, double h, const char* text);
void Grafic_Number_Box(double x, double y, double h, int n);
void Grafic_Circled_Text(double x, double y, double h, double s, const char* text);
void Grafic_Circled_Number(double x, double y, double h, double s, int n);

// Alignment codes from V and H: the block's (200 + h + v) and the plan's
// keypad layout 1 to 9.
int Grafic_Block_Alignment(int v, int h);
int Grafic_Plan_Alignment(int v, int h);

#endif
