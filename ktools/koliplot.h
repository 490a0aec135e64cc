// koliplot.h - the graphic writer of the print list: one current graphic block
// ("#SHOWGRAFIC", head, one element line per drawing element, " -1") and the
// drawing state that every picture of the report is drawn with.
// A world point (x, y) reaches the block turned about the origin by the block
// angle a (x' = x cos a + y sin a, y' = y cos a - x sin a) and multiplied by
// the scales (x' sx, y' sy); the plan file of the plot tool gets x' and y'
// unscaled, y' mirrored to Grafic_Flip_Sum - y' in a block whose y axis runs
// downward. Angles are radians here and degrees in the written lines.
// The operations report nothing; a null stream makes every write a no-op.
// The drawing primitives are in koliplot_line.h, koliplot_arc.h,
// koliplot_text.h and koliplot_colour.h.
#ifndef KX_KTOOLS_KOLIPLOT_H
#define KX_KTOOLS_KOLIPLOT_H

#include <cstdio>

// Caption of a graphic block: lines 1 to 3 form the first group, 4 to 6 the
// second; a line is present when its first character is not NUL.
#define GRAFIC_CAPTION_LINES 6
#define GRAFIC_CAPTION_SIZE  80
struct Grafic_Caption {
    char line[GRAFIC_CAPTION_LINES][GRAFIC_CAPTION_SIZE];
};

// Standard lists of scale denominators for Grafic_Choose_Scale.
#define GRAFIC_SCALE_LIST_COUNT        20
#define GRAFIC_SCALE_LIST_FROM_5_COUNT 18
extern const double Grafic_Scale_List[GRAFIC_SCALE_LIST_COUNT];
extern const double Grafic_Scale_List_From_5[GRAFIC_SCALE_LIST_FROM_5_COUNT];

// Named parts of the drawing state. Grafic_Axis_Sign (+1 or -1) multiplies
// every text angle; Grafic_Flip_Sum is y1 + y2 of the window as written;
// Grafic_Extent holds min x, min y, max x, max y of what was drawn (world,
// before turning). The dimension lines read the stagger switch (1 at start)
// and toggle (cleared by every block opener).
extern double Grafic_Axis_Sign;
extern double Grafic_Flip_Sum;
extern double Grafic_Extent[4];
extern int    Dimension_Stagger_Switch;
extern int    Dimension_Stagger_Toggle;

// Block and mapping.
void Grafic_Open_Block(FILE* stream, double x1, double y1, double x2, double y2, double sx,
                       double sy, double angle, const Grafic_Caption* caption);
void Grafic_Open_Block_Uniform(FILE* stream, double x1, double y1, double x2, double y2,
                               double s, double angle, const Grafic_Caption* caption);
// The head of a graphic block with its window in block units (x1, x2, y1,
// y2 as written); a null caption writes two empty caption groups.
void Grafic_Write_Block_Head(FILE* stream, const Grafic_Caption* caption, double bx1, double bx2,
                             double by1, double by2);
// The end line " -1" of the current block.
void Grafic_End_Block(void);
void Grafic_World_to_Block(double x, double y, double* bx, double* by);
// Grafic_World_to_Block of n points in place (the same numbers), with the
// block's turn taken once for all.
void Grafic_World_to_Block_Points(int n, double* x, double* y);
void Grafic_Block_Length_To_World(double length, double* wx, double* wy);

// Text angle (radians), multiplied by the axis sign and reduced to at most 2 pi.
void   Grafic_Set_Text_Angle(double angle);
double Grafic_Get_Text_Angle(void);

// Modes, fillings, marks and dash patterns.
void Grafic_Set_Fill_Mode(int flag);
void Grafic_Set_Filling(int n);
void Grafic_Set_Colour_Mode(int flag);
int  Grafic_Get_Colour_Mode(void);
void Grafic_Mark_61(void);
void Grafic_Mark_59(void);
void Grafic_Mark_60(void);
void Grafic_Marked_Filling(int value, int filling);
void Grafic_Set_Dash_Pattern(int kind);
// " 38 count lengths 0": a dash pattern of count lengths given as one text.
void Grafic_Set_Dash_Lengths(int count, const char* lengths);

// Style lines. Each stays in force in the block until the next line of its
// kind. The numbered ones carry values whose meaning is the viewer's; the
// composite drawings write them as their designs give them.
void Grafic_Set_Pen(int pen);                 // " 4 %d"
void Grafic_Set_Text_Height(double height);   // " 13 %lf", block units
void Grafic_Code_6(double value);             // " 6 %lf"
void Grafic_Code_7(int value);                // " 7 %d"
void Grafic_Code_8(int value);                // " 8 %d"
void Grafic_Code_16(double value);            // " 16 %lf"
void Grafic_Code_23(int a, int b);            // " 23 %d %d"
// A symbol file of the viewer's font directory with its reference point at
// (bx, by) in block units, unturned: " 27 %.1f %.1f %FONT%\name".
void Grafic_Font_Symbol(double bx, double by, const char* name);

// Streams: one remembered stream, not a stack.
void Grafic_Redirect_Stream(FILE* stream);
void Grafic_Restore_Stream(void);

// Print-list version value (338 at start).
void Oli_Set_Version_Value(int value);
int  Oli_Get_Version_Value(void);

// Drawing extent.
void Grafic_Reset_Extent(void);
void Grafic_Get_Extent(double* min_x, double* min_y, double* max_x, double* max_y);

// Index of the first denominator whose scale 1:d fits the available size, or
// -1 after a message when none fits.
int Grafic_Choose_Scale(double available_width, double available_height, double needed_width,
                        double needed_height, int n, const double denominators[]);

// Read access to the rest of the drawing state, for the composite drawings.
FILE*  Grafic_Get_Stream(void);
void   Grafic_Get_Scales(double* sx, double* sy);
double Grafic_Get_Max_Scale(void);
double Grafic_Get_Block_Angle(void);
int    Grafic_Y_Flipped(void);   // 1 when the block's y axis runs downward
int    Grafic_Get_X_Order(void); // 1 when the window's second x lies right of its first, else 3
int    Grafic_Get_Fill_Mode(void);
int    Grafic_Get_Mark_Value(void);

#endif
