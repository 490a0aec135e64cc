// secmodel_draw.h - pictures of a section model: graphic records of the print
// list and a drawing in the window. y is drawn growing to the left and z
// downwards; the model is scaled into the box with one factor. The plates are
// filled one by one and their edges stroked, except the edges that end on a
// joint of plates, so that the plates show one common outline.
#ifndef KX_PROFILE_SECMODEL_DRAW_H
#define KX_PROFILE_SECMODEL_DRAW_H

#include <cstdio>

#include "profile/secmodel.h"

// The initial value of an argument of Section_Model_Set_Screen_Style.
const int SECTION_STYLE_INITIAL = 0x40000000;

// Print list: fill and outline colours (RGB), pen and filling of the plots.
void Section_Model_Set_Plot_Style(int fill_r, int fill_g, int fill_b, int out_r, int out_g,
                                  int out_b, int pen, int filling);
// The model in the box (x0, y0)-(x1, y1) of the open graphic block; its
// outlines are computed first. Nothing for a null file or model, an empty box
// or a model without outline points.
void Section_Model_Plot(FILE* file, Section_Model* model, double x0, double y0, double x1, double y1);
// The same for a catalogue profile; a round bar is plotted as a circle.
void Plot_Profile_By_Name(FILE* file, const char* name, double x0, double y0, double x1, double y1);
// A round bar (letter O, a 60-point circle) or a flat (letter F, a rectangle).
void Plot_Round_Or_Flat(FILE* file, const ProfilData_Entry* entry, double x0, double y0, double x1,
                        double y1);

// Window: fill and outline colours (GUI colour values; SECTION_STYLE_INITIAL
// selects RGB 129/157/186 and 0), the ruler switch (non-zero: a ruler around
// the picture, the initial choice) and the colours of the ruler's strips and
// of its ticks and numbers (SECTION_STYLE_INITIAL: RGB 237/228/203 and
// 168/137/57). The tick of the model's origin is drawn in colour 4.
void Section_Model_Set_Screen_Style(int fill, int outline, int ruler, int ruler_colour_1,
                                    int ruler_colour_2);
void Section_Model_Draw(Section_Model* model, int x0, int y0, int x1, int y1);
void Section_Model_Draw_If(Section_Model* model, int x0, int y0, int x1, int y1);
void Draw_Profile_By_Name(const char* name, int x0, int y0, int x1, int y1);
void Draw_Round_Or_Flat(const ProfilData_Entry* entry, int x0, int y0, int x1, int y1);

// The transform of the last window drawing, for a ruler along the picture.
double Ruler_Pixel_X(double y);
double Ruler_Pixel_Y(double z);
double Ruler_Model_Y(double px);
double Ruler_Model_Z(double py);

#endif
