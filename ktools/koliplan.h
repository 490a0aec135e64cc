// koliplan.h - the plan file for the plot tool Sketra: the second copy of a
// print-list picture, as a head of tables (colours, pens, line types, fonts,
// fillings, coordinate system, layers) and a list of entities (lines, areas,
// texts, groups).
// One plan file at a time. Coordinates are the block's turned world
// coordinates without the block scales, y mirrored in a flipped block (see
// koliplot.h). Pen, filling, line type and font are clamped to the tables of
// the head; a filling of -1 writes no areas. Point and line ids restart at 1
// with every head and grow with every entity.
#ifndef KX_KTOOLS_KOLIPLAN_H
#define KX_KTOOLS_KOLIPLAN_H

#include <cstdio>

// Longest title of the identification line.
#define PLAN_TITLE_MAX 255

extern int Plan_Point_Id;       // id of the next point
extern int Plan_Line_Id;        // id of the next line or edge
extern int Plan_Colour_Count;   // colours of the head (5)

// Writes the head of a plan file: identification, tables, "*EOT".
typedef void (*Plan_Header_Writer)(FILE* stream, const char* title, double a, double b,
                                   double width, double height);

// Opening and closing. A null stream is accepted: nothing is written and the
// drawing operations skip their plan entities.
void Plan_Open(FILE* stream, double x1, double y1, double x2, double y2, double s, double angle,
               const char* title_format, ...) __attribute__((format(printf, 8, 9)));
void Plan_Open_Grey(FILE* stream, double x1, double y1, double x2, double y2, double s,
                    double angle, const char* title_format, ...)
    __attribute__((format(printf, 8, 9)));
void Plan_Open_Custom(FILE* stream, double x1, double y1, double x2, double y2, double s,
                      double angle, const char* title, Plan_Header_Writer writer);
// "*EOI", closes the file: 0, or non-zero when a write failed. A stream opened
// by Output_File_Open (lib/outfile.h) is committed, so the plan replaces its
// old file only when whole. 0 when no plan file is open.
int  Plan_Close(void);
// "*EOI" and the plan is done, but its stream stays open and is answered (null
// when no plan file is open): the caller commits it, e.g. together with the
// print list it belongs to.
FILE* Plan_Detach(void);

void Plan_Write_Header(FILE* stream, const char* title, double a, double b, double width,
                       double height);
void Plan_Write_Grey_Header(FILE* stream, const char* title, double a, double b, double width,
                            double height);

// Setters: the clamped value is stored and returned.
int  Plan_Set_Pen(int pen);
int  Plan_Set_Filling(int filling);
int  Plan_Set_Linetype(int type);
int  Plan_Set_Font(int font);
void Plan_Set_Layer(int layer);   // writes the layer entity; stores nothing

int   Plan_Get_Pen(void);
int   Plan_Get_Filling(void);
int   Plan_Get_Linetype(void);
int   Plan_Get_Font(void);
FILE* Plan_Get_Stream(void);   // null when no plan file is open
// 1 while a plan file is open and its filling is 0 or more: areas are written.
int   Grafic_Plan_Areas(void);
// Sets the plan file aside (no plan file is current) and returns it; a drawing
// that must reach the block only draws in between and hands it back.
FILE* Plan_Set_Aside(void);
void  Plan_Take_Back(FILE* stream);

// Entity writers of the drawing operations; plan coordinates; each does
// nothing without an open plan file.
void Plan_Open_Group(void);
void Plan_Close_Group(void);
// A line with the current pen and line type.
void Plan_Line_Entity(double x1, double y1, double x2, double y2);
// "-area / holes filling" with the current filling.
void Plan_Area_Head(int holes);
// A closed contour of n straight edges from point i to point i + 1, the last
// one back to the first point. Edge flag 1 or 0; with last_short the last
// edge's coordinates are written with four decimals.
void Plan_Contour(int n, const double x[], const double y[], int edge_flag, int last_short);
// A circle as a contour of two half-circle edges: from the top point to the
// bottom point and back, both with the radius as arc value.
void Plan_Circle_Contour(double cx, double cy, double r);
// A text; angle_text is the literal angle ("0." or "90."), or null for the
// angle in degrees.
void Plan_Text_Entity(int alignment, double x, double y, const char* angle_text, double angle,
                      const char* text);

#endif
