// kit_elements.h - the dialog kit's state and its elements: labels, formula
// symbols with indices, text fields and radio buttons that place themselves
// at a pixel position of the current scroll-view area and answer the width
// they take, so that a row is laid out by adding widths. The kit also keeps,
// per nesting level of kit dialogs, the value tables of range clamps, integer
// shadows and display factors that the fields (kit_fields.h) and the runner
// (kit_dialog.h) use, and two colour triples chosen by value thresholds.
//
// Input elements take an int state: 1 editable, -1 read-only shown in the
// text colour, any other value disabled (grey).
#ifndef KX_DLGKIT_KIT_ELEMENTS_H
#define KX_DLGKIT_KIT_ELEMENTS_H

// Text styles: raster-font codes with emphasis bits.
enum {
    KIT_STYLE_NORMAL = 0x1000,
    KIT_STYLE_SMALL = 0x1002,
    KIT_STYLE_BOLD = 0x10000,
    KIT_STYLE_SHADOW = 0x20000,
    KIT_STYLE_LIGHT_SHADOW = 0x40000,
    KIT_STYLE_EMPHASIS = 0x70000
};

// Sizes of the value tables and the nesting they serve.
enum {
    KIT_VALUE_TABLE_SIZE = 99,   // entries of each table over all levels
    KIT_MAX_LEVELS = 5,          // dialog levels 1 .. 5
    KIT_NO_SHADOW = -99999999    // Kit_Int_Shadow_Value of an int without a shadow
};

struct Kit_Clamp_Entry {
    double* target;
    double min, max;
};
struct Kit_Shadow_Entry {
    int* target;
    double shadow;
};
struct Kit_Factor_Entry {
    double* target;
    double factor;
};

// The three tables of one kind each; the entries of level L are the last
// count[L] entries (stack order: an inner dialog's follow its parent's).
struct Kit_Value_Table {
    Kit_Clamp_Entry clamps[KIT_VALUE_TABLE_SIZE];
    int clamp_count[KIT_MAX_LEVELS + 1];    // index 1 .. 5; [0] fields outside any dialog
    int clamp_total;
    Kit_Shadow_Entry shadows[KIT_VALUE_TABLE_SIZE];
    int shadow_count[KIT_MAX_LEVELS + 1];
    int shadow_total;
    Kit_Factor_Entry factors[KIT_VALUE_TABLE_SIZE];
    int factor_count[KIT_MAX_LEVELS + 1];
    int factor_total;
};

// The kit's state, one instance for the run.
struct Kit_State {
    int area;                    // current scroll-view area, -1 none
    int text_style;              // 0x1000 at first
    int text_colour;             // colour of enabled texts
    int fill_colour;             // colour of boxes
    int always_one;              // enabled flag of editable fields (never changed)
    int always_zero;             // enabled flag of read-only fields (never changed)
    int area_button;             // escape-area handle of the area's registration, -1 none
    int area_x, area_y;          // screen origin of the registered area, -1000 none
    int* area_dx;                // sheet displacement of the registration
    int* area_dy;
    int last_x0, last_y0, last_x1, last_y1;   // box of the element added last
    int last_enabled;            // enabled value of the element added last
    double value_base, value_step;            // thresholds of the value colours
    int colours_a[3];            // value colour triple A, -1 unset
    int colours_b[3];            // value colour triple B, -1 unset
    int level;                   // nesting depth of running kit dialogs, 0 outside
    int pop_flag;                // leaving a level removes its integer shadows
};

// The kit's one state record (for the other modules of the kit).
Kit_State* Kit_Current_State(void);
// The value tables (for the runner, which leaves the levels).
Kit_Value_Table* Kit_Values(void);

// Hook of the hover help: Select_Kit_Area calls it with the area it makes
// current, so that the tooltip and rollover lists are emptied and the last
// registration of that area is looked up; it answers 1 with the button,
// screen origin and displacement pointers of that registration, 0 when the
// area has none (the kit then keeps button and pointers as they were).
// Without a hook installed nothing is emptied and nothing is found.
typedef int (*Kit_Area_Select_Hook)(int area, int* button, int* x, int* y, int** dx, int** dy);
void Set_Kit_Area_Select_Hook(Kit_Area_Select_Hook hook);

// Kit state.
void Select_Kit_Area(int area);
int  Kit_Area(void);
void Set_Kit_Text_Style(int style);
int  Kit_Text_Style(void);
void Set_Kit_Text_Colour(int colour);
int  Kit_Text_Colour(void);
void Set_Kit_Fill_Colour(int colour);
int  Kit_Fill_Colour(void);
int  Kit_Disabled_Colour(void);   // Nearest_RGB_Color(198, 195, 198)
void Set_Kit_Last_Element(int x0, int y0, int x1, int y1, int enabled);
void Kit_Last_Element_Box(int* x0, int* y0, int* x1, int* y1);
int  Kit_Last_Element_Enabled(void);
int  Kit_Level(void);
void Set_Kit_Level(int level);

// Width of a text that may carry print-list escapes (0xCE sections).
int  _Escaped_Text_Width(const char* text);
// The kit's label width W(text, style).
int  Kit_Label_Width(const char* text, int style);

// Value colours.
void Reset_Kit_Value_Steps(void);
void Set_Kit_Value_Base(double base);
void Set_Kit_Value_Step(double step);
int  Kit_Value_Level(int n);
void Init_Kit_Value_Colours(void);
void Set_Kit_Value_Colour_A(int slot, int colour);
void Set_Kit_Value_Colour_B(int slot, int colour);
int  Kit_Value_Colour_A(int value);
int  Kit_Value_Colour_B(int value);

// Value tables.
double* _Kit_Int_Shadow(int* p);
void Set_Kit_Int_Shadow(int* p, int value);
int  Kit_Int_Shadow_Value(int* p);
int  _Kit_Density_Field(int x, int y, double* value, int* enabled);
void _Clamp_Kit_Value(double* value);
int  _Kit_Clamp_Index(double* value);   // index of the clamp entry, the total when none
// Display factors of the current level: the entry of a pointer, or -1.
int  _Kit_Factor_Index(double* value);
// Registers (value, factor) in the current level; 0 when the table is full
// or no dialog level is open (then nothing is registered).
int  _Kit_Register_Factor(double* value, double factor);

// What the fields of a dialog level edit, as it was when the level first
// showed it: a cancelled dialog puts every such variable back, so that
// cancelling leaves the caller's values as they were before the dialog.
// Outside any dialog level nothing is remembered.
void _Kit_Remember(void* variable, int bytes);
void Restore_Kit_Remembered(int level);   // puts the level's variables back and forgets them
void Forget_Kit_Remembered(int level);    // keeps the edits
// The values as a page shows them after its build (taken once for each
// variable), and 1 when a variable of the level (or deeper) differs from
// them: the user changed a field since the dialog showed it.
void Kit_Remembered_Shown(int level);
int  Kit_Remembered_Changed(int level);

// Elements.
int  _Kit_Label(int x, int y, const char* text, int enabled);
int  Add_Kit_Label(int x, int y, const char* text, int* enabled);
int  Add_Kit_Label_Printf(int x, int y, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
int  Add_Kit_Label_Aligned(int x, int y, const char* text, int vertical, int horizontal,
                           int* enabled);
int  _Kit_Centred_Label(int x, int y, const char* text, int* enabled);
int  Add_Kit_Shadow_Label(int x, int y, const char* text, int* enabled);
int  Add_Kit_Shadow_Label_Printf(int x, int y, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
int  Add_Kit_Small_Label(int x, int y, const char* text, int* enabled);
int  Add_Kit_Small_Bold_Label(int x, int y, const char* text, int* enabled);
int  _Kit_Link_Label(int x, int y, const char* text, int code, int* target, int* enabled);
int  Add_Kit_Link_Label(int x, int y, const char* text, int code, int* target, int* enabled);
int  _Kit_Symbol(int x, int y, const char* symbol, const char* index, int* enabled);
int  Add_Kit_Symbol(int x, int y, const char* symbol, const char* index, int* enabled);
int  Add_Kit_Bold_Symbol(int x, int y, const char* symbol, const char* index, int* enabled);
int  _Kit_Symbol_Aligned(int x, int y, const char* symbol, const char* index, int vertical,
                         int horizontal, int* enabled);
int  Add_Kit_Symbol_Aligned(int x, int y, const char* symbol, const char* index, int vertical,
                            int horizontal, int* enabled);
int  Add_Kit_Symbol_Exponent(int x, int y, const char* symbol, const char* index,
                             const char* exponent, int* enabled);
int  Add_Kit_Text_Field(int x, int y, char* buffer, int* state);
// size: bytes of the caller's buffer; the text is padded or cut to n
// characters only as far as the buffer holds them (n <= size - 1).
int  Add_Kit_Fixed_Text_Field(int x, int y, char* buffer, int n, int size, int* state);
int  Add_Kit_Text_Field_Width(int x, int y, char* buffer, int length, int visible, int size,
                              int* state);
int  Add_Kit_Radio_Button(int x, int y, const char* label, int own_value, int* selection,
                          int* enabled);
int  Kit_Choice_List_Width(const char* texts, int stride, int count, int style);
int  Add_Kit_Area_Centred_Label(int y, const char* text, int* enabled);
int  Put_Kit_Area_Centred_Label(int y, const char* text, int* enabled);

#endif
