// kit_dialog.h - the kit's dialog runner: a Kit_Dialog descriptor and an
// array of Kit_Page descriptors become a modal property sheet with a title,
// an optional register (one tab per page), one scroll-view area and one
// editable table per page, a
// button row and an optional status line. The selected page is built by its
// build callback in every event cycle; events are dispatched until the user
// cancels or accepts. Dialogs nest up to KIT_MAX_LEVELS deep: a callback may
// run another kit dialog, which becomes the next level with its own value
// tables (kit_elements.h); one more is refused with a message.
//
// Event codes: 100 cancel, 200 accept, 1000 + i the tab of page i,
// 2000 + i a click into the area of page i (the framed runner: 1 and 2 in
// place of 100 and 200); 150 the window's close button or Esc on a dialog
// with a cancel button: it cancels, after the question "Aktuelle Bearbeitung
// abbrechen?" when a field's variable was changed (the default keeps them).
#ifndef KX_DLGKIT_KIT_DIALOG_H
#define KX_DLGKIT_KIT_DIALOG_H

#include "lib/sva_table.h"   // the pages' editable tables and their cell function

enum {
    KIT_EVENT_CANCEL = 100,
    KIT_EVENT_CLOSE = 150,
    KIT_EVENT_ACCEPT = 200,
    KIT_EVENT_REGISTER = 1000,
    KIT_EVENT_AREA = 2000
};


// The dialog kinds: the sheet's layout and its row of buttons ("Weiter"
// carries six trailing blanks). Any other kind is laid out as the standard.
enum Kit_Dialog_Kind {
    KIT_KIND_STANDARD = 0,           // cancel, help, OK; cancel is the default button
    KIT_KIND_CONTINUE_CANCELS = 1,   // one "Weiter" that ends as cancel; no hover help
    KIT_KIND_NO_BUTTONS = 2,         // no button row, no footer
    KIT_KIND_CONTINUE_ACCEPTS = 3,   // one "Weiter" that ends as accept; no hover help
    KIT_KIND_FULL_SCREEN = 4,        // the whole screen, no buttons
    KIT_KIND_OK_DEFAULT = 5,         // as the standard, OK the default button
    KIT_KIND_OK_ONLY = 6,            // the OK button alone
    KIT_KIND_CANCEL_ONLY = 7,        // cancel and help, no OK
    KIT_KIND_FULL_SCREEN_CONTINUE = 8   // the whole screen of a fixed size, cleared, with "Weiter"
};

struct Kit_Dialog {
    int kind;                    // layout and button set (Kit_Dialog_Kind)
    int element_reserve;         // 40
    char title[100];
    int content_height;          // 150
    int content_width;           // 200
    int top_margin, bottom_margin, left_margin, right_margin;   // 8 each
    int tab_height;              // < 1: 30
    int tab_width;               // < 1: computed
    char register_picture[100];
    char help_key[52];
    void (*status_text)(char buffer[200]);
    void (*after_layout)(int x0, int y0, int x1, int y1);
    int (*event_callback)(int event);
    int (*accept_check)(void);
    int (*cancel_check)(void);
    int (*page_change_veto)(int previous, int next);
    void (*page_notice)(int selected);
    void (*end_callback)(void);
    int selected_page;           // -1; out: the page shown last
    int preset_event;            // -1; >= 0 taken instead of waiting, then reset
};

struct Kit_Page {
    int kind;                    // 1 normal, 0 tab shown but not selectable, -2 gap
    char caption_1[50];          // upper caption line (small font)
    char caption_2[50];          // main caption
    int caption_colour;          // -9
    int disabled_caption_colour; // -6
    int area_x, area_y, area_width, area_height;   // -1 each: the whole region
    int horizontal_slider;
    int vertical_slider;
    int scroll_x, scroll_y;      // -1, -1: remembered from the last run
    int table_row_size;
    int table_width;             // -1
    int table_x, table_y;        // 30, 10
    SVA_Table_Cell_Function cell_function;
    void (*table_setup)(int table);
    void (*build)(int area, int table);
    int (*leave_check)(int table);
};

void Init_Kit_Dialog(Kit_Dialog* dialog);
void Init_Kit_Pages(int count, Kit_Page* pages);
int  Run_Kit_Dialog(Kit_Dialog* dialog, Kit_Page* page);
int  Run_Kit_Register_Dialog(Kit_Dialog* dialog, int count, Kit_Page* pages);
int  Run_Kit_Register_Dialog_Framed(int content_height, int content_width, const char* title,
                                    int count, Kit_Page* pages,
                                    void (*status_text)(char buffer[200]), const char* help_key);
void Set_Kit_Page_Kind(int page, int kind);
int  Kit_Page_Kind(int page);
void Select_Kit_Page(int page);
int  Kit_Selected_Page(void);
void Set_Kit_Page_Table_Shown(int page, int flag);
void Kit_Sheet_Origin(int* x, int* y);
void Request_Kit_Cancel(void);
void Request_Kit_Accept(void);
void Request_Kit_Rebuild(void);
void Set_Kit_Cursor_Jump(int flag);
void Kit_Cursor_Jump_On(void);
void Kit_Cursor_Jump_Off(void);
int  Check_Kit_Levels(void);
int  _Leave_Kit_Level(int index);

#endif
