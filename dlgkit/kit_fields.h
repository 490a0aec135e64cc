// kit_fields.h - the kit's drawing primitives, which pass through the kit
// transform (offset, rotation, scale) before they become items of the
// current scroll-view area, and its input elements for numbers, integers,
// choices and check boxes with the three-state convention and the display
// factors of kit_elements.h.
//
// Transform: a model point (x, y) is shown at
//   x' = (s x - cx) cos a + (s y - cy) sin a
//   y' = (s y - cy) cos a - (s x - cx) sin a
// rounded half away from zero to whole pixels.
//
// Display factors: a scaled field shows value x factor and edits that; the
// caller's variable always keeps the unscaled value (the field writes it back
// divided by the factor after every edit), so no registration limit, backup
// or cancelled dialog can leave it multiplied.
#ifndef KX_DLGKIT_KIT_FIELDS_H
#define KX_DLGKIT_KIT_FIELDS_H

// Transform and primitives.
void Set_Kit_Transform(double cx, double cy, double angle, double scale);
double Kit_Transform_Scale(void);
void Kit_To_Screen(double* x, double* y);
void Screen_To_Kit(double* x, double* y);
double Kit_Transformed_Length(double x1, double y1, double x2, double y2);
void Set_Kit_Line_Mode(int mode);
void Add_Kit_Line(double x1, double y1, double x2, double y2);
void Add_Kit_Rectangle(double x1, double y1, double x2, double y2);
void Add_Kit_Filled_Box(double x1, double y1, double x2, double y2);
void Add_Kit_Circle(double x, double y, double r);
void Add_Kit_Arc(double x, double y, double r, double start, double end);
void Add_Kit_Polyline(int n, const double* x, const double* y);
void Add_Kit_Disc(double x, double y, double r);
void Add_Kit_Filled_Polygon(int n, const double* x, const double* y);
void Add_Kit_Dimension_Line(int mode, double x1, double y1, double x2, double y2, double extension);

// Labels on boxes and lines.
int  Add_Kit_Underlined_Label(int x, int y, const char* text, int* enabled);
int  Add_Kit_Boxed_Label(int x, int y, const char* text, int* enabled);
int  Add_Kit_Boxed_Shadow_Label(int x, int y, const char* text, int* enabled);

// Input elements.
int  Add_Kit_Number_Field(int x, int y, double* value, int w, int d, int* state);
int  Add_Kit_Scaled_Number_Field(int x, int y, double* value, double factor, int w, int d,
                                 int* state);
int  Add_Kit_Coloured_Number_Field(int x, int y, double* value, int w, int d, int colour,
                                   int* state);
int  Add_Kit_Int_Field(int x, int y, int* value, int w, int* state);
int  Add_Kit_Clamped_Int_Field(int x, int y, int* value, int w, int min, int max, int* state);
int  Add_Kit_Labelled_Number_Field(int x, int y, const char* label, double* value, int w, int d,
                                   const char* unit, int* state);
int  Add_Kit_Symbol_Number_Field(int x, int y, const char* symbol, const char* index,
                                 double* value, double factor, int w, int d, const char* unit,
                                 int* state);
int  Add_Kit_Ranged_Number_Field(int x, int y, double* value, double factor, int w, int d,
                                 double min, double max, const char* name, int* state);
int  Add_Kit_Check_Box(int x, int y, const char* label, int* value, int* state);
int  Add_Kit_Choice_List(int x, int y, const char* texts, const int* colours, int stride,
                         int count, int* selection, int* state);

// The shown (scaled) number of a scaled field on value in the current
// level; value itself when it has no display factor.
double* Kit_Shown_Value(double* value);
// Frees the choice tables and the shown numbers of the kit's fields in an
// area (the runner calls it when it clears or removes the area).
void Release_Kit_Fields_of_Area(int area);

#endif
