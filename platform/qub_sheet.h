// qub_sheet.h - property sheets and their elements (qub_sheet.cpp); the
// editing of a sheet is in qub_sheet_edit.h.
#ifndef KX_PLATFORM_QUB_SHEET_H
#define KX_PLATFORM_QUB_SHEET_H

#include <string>
#include <vector>

// Property sheets: framed windows in the framebuffer, nested as a stack.
// Define_Prop_Sheet keeps the screen below, paints a framed sheet (frame,
// sheet colour, title bar) and makes it the current sheet, whose content the
// caller may draw at once; framed 0 paints nothing (the caller paints it).
// option and mode are kept, capacity is the number of elements the sheet is
// to hold (a hint: the sheet takes more). Answers 1, or 0 when
// QUB_MAX_PROP_SHEETS are defined. Activate shows the current sheet; Undefine
// puts back the screen below it and drops it with its elements.
// Exit_Prop_Sheets undefines them all; Init_Prop_Sheets forgets them all.
enum { QUB_MAX_PROP_SHEETS = 32, QUB_PROP_SHEET_TITLE_SIZE = 128 };
void Init_Prop_Sheets(void);
void Exit_Prop_Sheets(void);
int  Define_Prop_Sheet(int x1, int y1, int x2, int y2, int framed, int option, const char* title,
                       int capacity, int mode);
void Activate_Prop_Sheet(void);
void Undefine_Prop_Sheet(void);
int  Prop_Sheet_Count(void);                                 // sheets defined now
void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2);   // sheet colour, raised frame
void Set_NoFrameFlag_to_Next_PropSheet(void);                // the next sheet is not painted

// Where sheets go. Check_Prop_Sheet_Frames moves the rectangle (its size
// kept) into the screen base (default the whole screen); answers 1 when it
// moved it. The user drags a framed sheet by its title bar while it is
// edited; the displacement is how far the current sheet moved since its
// definition (its elements move with it).
void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2);
int  Check_Prop_Sheet_Frames(int* x1, int* y1, int* x2, int* y2);
void Prop_Sheet_Displacement(int* dx, int* dy);
void Inquire_Prop_Sheet_Displacement(int* dx, int* dy);

// Sheet decoration at screen coordinates: style 2 sunken, 4 raised, else black.
void Draw_Funny_Line_to_PS(int style, int x1, int y1, int x2, int y2);

// Symbolic pictures of buttons. rows: height strings of width characters
// ('.' the face, '#' black, 'w' white, 'd' dark grey, 'g' green, 'r' red);
// file: a BMP file drawn instead (RGB 192, 192, 192 transparent). A raster
// without rows and file gives only the size (a tile the caller paints).
struct QUB_Raster {
    int width, height;
    const char* const* rows;
    const char* file;
};
extern const QUB_Raster* const SYMBOLIC_OK_RASTER;     // green check mark
extern const QUB_Raster* const SYMBOLIC_BREAK_RASTER;  // red cross
extern const QUB_Raster* const SYMBOLIC_MORE_RASTER;   // three dots
extern const QUB_Raster* const SYMBOLIC_HELP_RASTER;   // question mark
extern const QUB_Raster* const RADIO_BUTTON_LAYOUT;    // round radio button

// Elements of the current sheet, at screen coordinates. Each Add answers the
// element's handle (> 0; 0 when no sheet is defined). state: 1 active,
// 0 shown but passive, -1 inactive (greyed; sliders without thumb). A code
// of 0 never ends an edit. Elements are painted when added and when changed.
// A button: raster (or text) on a raised face of raster + 8 pixels (text
// width + 16 by 24); hotkey: a key that presses it (0: none).
int  Add_Single_Button_to_PS(int x, int y, int state, int code, const char* text,
                             const QUB_Raster* raster, int hotkey);
// A radio button of a group: a click stores value into *target (the group's
// variable) and ends the edit with code; it shows set while *target == value.
int  Add_Alternativ_Button_to_PS(int x, int y, int state, int code, int value, int group,
                                 const char* text, const QUB_Raster* layout, int* target);
// A help button: a click or F1 shows the help topic key (Helpview); with a
// code the edit then ends with it.
int  Add_Help_to_PS(int x, int y, int state, int code, const char* text, const char* key);
// A text belonging to a button, baseline at y, aligned (0 from x, 1 centred
// on x, 2 ending at x), in colour (inactive_colour while the button is not
// active); style 1 engraved. A click on it is a click on the button.
int  Add_Aligned_Connected_Text_to_Button_of_PS(int button, int x, int y, const char* text, int font,
                                                int align, int colour, int inactive_colour, int style);
// A number field of width characters showing *value by format, edited in
// place; Enter, Tab, Up or Down store the typed value and end the edit with
// code, Esc gives the old value back.
int  Add_Float_to_PS(int x, int y, int width, const char* format, int state, int code, double* value);
// Steps of the field (Up, Down and the wheel) and its range (typed values clamped).
int  Add_SingleStep_to_Float(int field, double minimum, double step, double maximum);
// Typing a number starts editing the field under the pointer (else the first
// active field) at once, replacing its text.
void Set_Prop_Sheet_Edit_Float_Auto_Mode(void);
// A text field: buffer of length bytes (with its null), visible characters
// shown; scroll 0 limits the text to what is visible.
int  Add_Text_to_PS(int x, int y, int visible, int length, int state, int code, char* buffer,
                    int scroll);
// A register: tab row of tab_height (< 1: 30) at the top of the box, its
// members' tabs from x1 to x2; a click on a member's tab selects it and
// ends the edit with its code. Members answer their number (1, 2, ...).
int  Add_Register_to_PS(int x1, int y1, int x2, int y2, int tab_height);
int  Add_Member_to_Register(int reg, int x1, int x2, int state, int code);
// Selects the member of the sheet's last register by its code or number.
void Set_Selected_Register_Member(int member);
int  Selected_Register_Member(int reg);   // the selected member's code, 0: none
// An escape area: a press of a mouse button in it ends the edit with its
// code (the button still held), a key while the pointer is over it too (the
// key left waiting); with mouse moves on, a move over it as well.
int  Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int state, int code);
void Set_Escape_Area_to_MouseMoveEvent(int area, int on);
// A click outside the sheet ends the edit with code (0: ignored).
void Set_ClickOutsideEvent_to_PS(int code);
// The window's close button and the keys Esc and Enter end the edit with
// these codes (0: none; Esc and Enter then take the sheet's break and OK
// buttons, the close request goes to QUBSetCloseFct's handler).
void Set_Windows_Break_Button(int code);
void Set_Windows_OK_Button(int code);

// Scrollable areas: the draw function paints the content scrolled by
// (sx, sy) into the screen box left, top, right, bottom (the view set to it).
typedef void (*QUB_Area_Draw_Fct)(int sx, int sy, int left, int top, int right, int bottom,
                                  void* record);
int  Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int state, int code, int step_x,
                               int step_y, QUB_Area_Draw_Fct draw, void* record, int frame);
// Sliders 17 pixels wide right of (below) the area; step: pixels of an arrow
// click, thumb: its least length.
int  Add_VSlider_to_Scrollable_Area(int area, int step, int thumb, int state, int option);
int  Add_HSlider_to_Scrollable_Area(int area, int step, int thumb, int state, int option);
// An arrow click or wheel step moves speed times the view (at least the step).
void Set_VSlider_Speed(int slider, double speed, double acceleration);
void Set_HSlider_Speed(int slider, double speed, double acceleration);
void Resize_Origin_of_Scrollable_Area_PS(int area, int width, int height);   // content size
void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int vstep, int vthumb,
                                int hstep, int hthumb);
void Set_Scrollable_Area_PS(int area, int sx, int sy);        // clamped to the content
void Inquire_Scrollable_Area_PS(int area, int* sx, int* sy);
void Set_Scrollable_Area_PS_Frameflag(int area, int flag);    // 1: raised frame around it

// Changing elements.
int  Fill_Stringlist_of_PS(int element, const char* text, int colour);   // entries now, -1: none
void Set_Comment_to_Button_PS(int button, const char* text);   // shown while the pointer rests on it
void Change_Activity_PS(int element, int state);   // new state; the element is painted again
int  ActivState_of_Button_PS(int element);         // its state, 0 for an unknown handle
void Change_Action_State_PS(int button, int state); // 0: not painted, no press shown
void Reset_Button_Frame(int button);               // painted without its frame
void Snap_Colored_Layout_of_Single_Button(int button);   // the screen in its box is its face
void Move_Mouse_Cursor_to_Button_of_PS(int button, int dx, int dy);   // centre + (dx, dy)

// Inner face for the sheet editor (qub_sheet_edit.cpp).
enum QUB_PS_Kind {
    QUB_PS_BUTTON = 1, QUB_PS_RADIO, QUB_PS_HELP, QUB_PS_TEXT, QUB_PS_FLOAT, QUB_PS_FIELD,
    QUB_PS_REGISTER, QUB_PS_ESCAPE, QUB_PS_AREA, QUB_PS_VSLIDER, QUB_PS_HSLIDER
};
struct QUB_PS_Member { int x1, x2, state, code; };
struct QUB_PS_Element {
    int kind;
    int x1, y1, x2, y2;          // box on the screen, edges included
    int state;                   // 1 active, 0 passive, -1 inactive
    int code;                    // ends the edit (0: never)
    int action;                  // buttons: 1 painted and shown pressed, 0 not
    int framed;                  // buttons: 1 with their raised frame
    int hotkey;                  // buttons: key that presses them
    int value;                   // radio: value stored into *target; connected text: baseline
    int group;                   // radio: kept
    int* target;                 // radio: the group's variable
    const QUB_Raster* raster;    // buttons: picture (null: text)
    std::string text;            // button caption, connected text
    std::string topic;           // help button: the help topic
    std::string comment;         // shown while the pointer rests on a button
    std::vector<std::string> strings;   // string list
    std::vector<int> string_colours;
    std::vector<unsigned char> snapped;  // a button's face taken from the screen
    int owner;                   // connected text: its button; slider: its area
    int font, align, colour, inactive_colour, style;   // connected text
    int width;                   // float: characters; text field: visible characters
    std::string format;          // float
    double* number;              // float
    int stepped;                 // float: range and step given
    double minimum, step, maximum;
    char* buffer;                // text field
    int length, scroll;          // text field: bytes of the buffer, scrolling allowed
    std::vector<QUB_PS_Member> members;   // register
    int selected;                // register: index of the selected member, -1: none
    int tab_height;              // register
    int on_move;                 // escape area: moves end the edit too
    QUB_Area_Draw_Fct draw;      // area
    void* record;
    int content_w, content_h;    // area: content size
    int sx, sy;                  // area: scroll position
    int step_x, step_y;          // area: scroll steps
    int frame;                   // area: frame flag
    int vslider, hslider;        // area: slider handles (0: none)
    int thumb;                   // slider: least thumb length
    double speed;                // slider
};
// Slider geometry along its axis: track (arrows excluded) and thumb, in
// screen pixels; answers the scroll range of its area (0: nothing to scroll).
int  QUBGfx_Slider_Geometry(int slider, int* track1, int* track2, int* thumb1, int* thumb2);
// Scrolls the area to (sx, sy) clamped and paints the area and its sliders.
void QUBGfx_Scroll_Area_To(int area, int sx, int sy);
int  QUBGfx_Sheet_Elements(void);                  // elements of the current sheet
QUB_PS_Element* QUBGfx_Sheet_Element(int handle);  // null for a bad handle
int  QUBGfx_Sheet_Handle(int index);               // handle of the current sheet's element index
int  QUBGfx_Sheet_Defined(void);                   // non-zero while a sheet is current
void QUBGfx_Sheet_Box(int* x1, int* y1, int* x2, int* y2);   // the current sheet
// QUB_PS_SERIAL: a number no other sheet of the run had (0: no sheet).
enum { QUB_PS_AUTO_MODE, QUB_PS_OUTSIDE_CODE, QUB_PS_BREAK_CODE, QUB_PS_OK_CODE, QUB_PS_SERIAL };
int  QUBGfx_Sheet_Setting(int which);              // a QUB_PS_* setting of the current sheet
void QUBGfx_Paint_Element(int handle);             // in the layer's own drawing state
void QUBGfx_Paint_Pressed(int handle, int pressed);
void QUBGfx_Paint_Field_Text(int handle, const char* text, int cursor);   // field being edited
std::string QUBGfx_Field_Text(int handle);         // what a number or text field shows
void QUBGfx_Select_Member(int reg, int member);    // member's index in the register
int  QUBGfx_In_Title_Bar(int x, int y);            // on the current framed sheet's title bar
// Moves the current sheet (wholly on the screen) by dx, dy, kept on the
// screen, with its elements; answers 1 when it moved.
int  QUBGfx_Move_Sheet(int dx, int dy);

#endif
