// koliplot_colour.h - colours of the graphic block. Two registers, written as
// the element lines 50 and 51 in colour mode; each keeps its last colour and a
// brightness percentage that scales the lightness (HSL) of every colour
// written through it. Packed colours hold red in bits 0-7, green in 8-15 and
// blue in 16-23.
#ifndef KX_KTOOLS_KOLIPLOT_COLOUR_H
#define KX_KTOOLS_KOLIPLOT_COLOUR_H

void Grafic_Set_Colour_RGB(int r, int g, int b);
void Grafic_Set_Colour_Packed(int packed);
void Grafic_Set_Colour_Brightness(double percentage);
void Grafic_Set_Colour2_RGB(int r, int g, int b);
void Grafic_Set_Colour2_Packed(int packed);
void Grafic_Set_Colour2_Brightness(double percentage);

// The colour with its lightness multiplied by 1 + percentage / 100, hue and
// saturation kept; channels are not clamped.
void Colour_Adjust_Lightness(int r, int g, int b, double percentage, int* out_r, int* out_g,
                             int* out_b);
// Palette colour of the GUI library nearest to the lightened / darkened colour.
int  Colour_Lighter_Nearest(int packed, double percentage);
int  Colour_Darker_Nearest(int packed, double percentage);
int  Colour_Pack(int r, int g, int b);
void Colour_Unpack(int packed, int* r, int* g, int* b);

#endif
