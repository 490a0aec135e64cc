// gfxtools.h - drawing tools over the GUI library's pixel graphics: a drawing
// transform from world coordinates (a section's y, z in its own units) to
// pixels, styled and thick lines, rectangles, circles, polygons, arrows, axis
// crosses, dimension lines, text in world and screen coordinates, the zoom
// animation and the HSL colour shader.
#ifndef KX_DLGKIT_GFXTOOLS_H
#define KX_DLGKIT_GFXTOOLS_H

// A block of count bits, zeroed, with a value and a reserved int beside it.
struct Bit_Set {
    int            count;
    int            value;
    int            reserved;
    unsigned char* bits;   // (count + 7) / 8 bytes, counted allocation
};

// Transform: X = sx ((x - x0) cos phi + (y - y0) sin phi),
//            Y = sy ((y - y0) cos phi - (x - x0) sin phi).
void   Set_Drawing_Transform(double x0, double y0, double phi, double sx, double sy);
double Drawing_Scale_X(void);
double Drawing_Scale_Y(void);
void   To_Device(double* x, double* y);
// Both given: To_Device; one given: that length scaled (x sx or y sy).
void   To_Device_Optional(double* x, double* y);
void   To_World(double* x, double* y);
double Device_Distance(double x1, double y1, double x2, double y2);

// Line attributes and user fill patterns.
void Set_Line_Width(int width);
void Set_Line_Style(int style);
int  Line_Style(void);
void Set_Dot_Pattern(void);
void Set_Weave_Pattern(void);
void Set_Stripe_Pattern(void);

// Primitives in world coordinates.
void Draw_Dot(double x, double y);
void Draw_Line(double x1, double y1, double x2, double y2);
void Draw_Thick_Line(double x1, double y1, double x2, double y2, double width, int pattern);
void Draw_Rectangle(double x1, double y1, double x2, double y2);
void Draw_Centred_Rectangle(double xc, double yc, double w, double h);
void Fill_Rectangle(double x1, double y1, double x2, double y2);
void Fill_Centred_Rectangle(double xc, double yc, double w, double h);
void Erase_Rectangle(double x1, double y1, double x2, double y2);
void Draw_Circle(double xc, double yc, double r);
void Fill_Circle(double xc, double yc, double r);
void Draw_Polygon(int n, const double* x, const double* y);
void Fill_Polygon(int n, const double* x, const double* y);
void Draw_Arrow(double x1, double y1, double x2, double y2, double head_length,
                double head_width, int filled);
void Draw_Axis_Cross(double x0, double y0, const char* label_1, const char* label_2,
                     double length_1, double length_2, double angle, double scale);
// Mode 0: y1, y2 are pixels; mode 1: x1, x2 are pixels; else world points.
void Draw_Dimension(int mode, double x1, double y1, double x2, double y2,
                    const char* text_above, const char* text_below, double offset);
void Draw_Length_Dimension(int mode, double x1, double y1, double x2, double y2, double offset);
// The texts of a length dimension (m): the main text and the raised half
// centimetre ("5" or empty); 0 when the length is too short to dimension.
int  Length_Dimension_Texts(double length, char main[32], char raised[4]);

// Text in world coordinates (raster-font codes, bit 0x10000 bold).
void Draw_World_Text(double x, double y, const char* text, int font, int bold);
void Draw_World_Text_Plain(double x, double y, const char* text, int font);
void Draw_World_Text_Bold(double x, double y, const char* text, int font);
void Draw_World_Text_Right(double x, double y, const char* text, int font);
void Draw_World_Text_Boxed(double x, double y, const char* text, int font,
                           int horizontal, int vertical);
int  Text_Width_In_Font(const char* text, int font);

// Text on the screen (pixels) for the kit's dialogs.
void Fill_Text_Cells(int x, int y, int cells, int colour);
void Clear_Text_Cells(int x, int y, int cells);
void Draw_Screen_Text(int x, int y, const char* text, int font, int colour);
void Draw_Screen_Text_State(int x, int y, const char* text, int font, int state);

// Other tools.
void Zoom_Rectangle(int x0a, int y0a, int x1a, int y1a, int x0b, int y0b, int x1b, int y1b);
void Shade_RGB(int* r, int* g, int* b, double percent);
int  Shade_Colour(int colour, double percent);
int  Init_Bit_Set(Bit_Set* set, int count, int value);

#endif
