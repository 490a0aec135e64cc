// kit_hover.h - hover help of the dialog kit: tooltips and rollover buttons
// shown by the GUI library's idle hook while the mouse rests over an element
// of a registered page area, and the kit's ready-made import, delete and
// explorer buttons.
//
// The dialog runner registers each page area with its screen box and the
// sheet displacement; Select_Kit_Area (kit_elements.h) empties the lists and
// takes the area's registration, so tooltips and rollovers always belong to
// the page being built. Tooltips attach to the element added last.
#ifndef KX_DLGKIT_KIT_HOVER_H
#define KX_DLGKIT_KIT_HOVER_H

enum {
    KIT_MAX_AREA_REGISTRATIONS = 20,
    KIT_MAX_TOOLTIPS = 100,
    KIT_MAX_ROLLOVERS = 100,
    KIT_TOOLTIP_LINES = 5,
    KIT_TOOLTIP_LINE_SIZE = 100
};

struct Kit_Area_Registration {
    int button;                  // escape-area handle of the area in the sheet
    int area;                    // scroll-view area index
    int x0, y0, x1, y1;          // screen box when the sheet was laid out
    int* dx;                     // sheet displacement of the running dialog
    int* dy;
};

struct Kit_Tooltip {
    int button;
    int x0, x1, y0, y1;          // element box, area coordinates
    int line_count;              // 1 .. 5
    char lines[KIT_TOOLTIP_LINES][KIT_TOOLTIP_LINE_SIZE];
    int width;                   // pixels
    int height;                  // lines x 12 + 6
    int below;                   // 0 above the element, else below
    int alignment;               // 3: the box ends at the element's centre
};

// Picture and label pointers are kept, not copied: the callers pass texts
// that live as long as the page.
struct Kit_Rollover_Button {
    int button;
    const char* normal_picture;      // drawn when the mouse leaves; null: saved screen
    const char* rollover_picture;    // drawn while the mouse is over the button
    int x0, x1, y0, y1;              // box, area coordinates
    int key_colour;
    const char* label;               // drawn over the button while hovered; null none
    int label_style;                 // bold bit: drawn twice, 1 px apart
    int label_x, label_y;
    int label_colour;
};

// Anchors a box of the given size at (x, y): vertical 2 bottom, 4 middle,
// else top; horizontal 1 right end, 4 centre, else left end (the pictures of
// the kit place themselves this way; fractions of a half are dropped).
void _Kit_Anchor_Box(double x, double y, double width, double height, int vertical,
                     int horizontal, double* x0, double* y0);

// Registrations and the idle hook.
void Register_Kit_Area(int button, int area, int x0, int y0, int x1, int y1, int* dx, int* dy);
void Unregister_Kit_Area(void);
void Activate_Kit_Hover(int on);
int  Kit_Hover_Active(void);

// Hover help of the elements.
void Add_Kit_Tooltip(const char* text, int below, int alignment);
int  Add_Kit_Rollover_Picture(int area, double x, double y, double height, double width,
                              int vertical, int horizontal, const char* picture,
                              const char* disabled_picture, const char* rollover_picture,
                              const char* disabled_rollover_picture, int key_colour, int code,
                              int* target, int enabled);
Kit_Rollover_Button* Add_Kit_Framed_Text_Button(int area, double x, double y, double width,
                                                int vertical, int horizontal, int label_colour,
                                                int frame_colour, const char* label, int code,
                                                int* target, int enabled);
Kit_Rollover_Button* Add_Kit_Text_Button(int area, double x, double y, double width, int vertical,
                                         int horizontal, const char* label, int code,
                                         int* target, int enabled);

// Ready-made buttons in the current kit area.
int Add_Delete_All_Button(int x, int y, const char* tooltip, int code, int* target, int* enabled);
int Add_Component_Import_Button(int x, int y, const char* text, int code, int* target,
                                int* enabled);
int Add_ASCII_Import_Button(int x, int y, const char* text, int code, int* target, int* enabled);
int Add_Explorer_Button(int x, int y, int code, int* target, int* enabled);

// What is stored and shown, for the kit's own checks.
int                        Kit_Tooltip_Count(void);
const Kit_Tooltip*         Kit_Tooltip_Record(int i);
int                        Kit_Rollover_Count(void);
const Kit_Rollover_Button* Kit_Rollover_Record(int i);
// Non-zero while a tooltip (or a rollover) is drawn; *record the index of the
// hovered rollover record.
int                        Kit_Tooltip_Shown(void);
int                        Kit_Rollover_Shown(int* record);

#endif
