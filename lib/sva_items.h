// sva_items.h - the constructors and modifiers of display-list items. Each
// constructor takes the area index first, does nothing for an index above 19
// or a free slot, appends one item at the tail of the area's list and widens
// the area's content size so that the item can be scrolled into view (text
// widths measured now, in the item's font: a later change of the caller's
// value does not change the extent).
//
// Ownership: the area owns its items and the copies they keep (texts, file
// names, formats, tooltips, the editor state); the caller's variables,
// buffers, images, entry tables and user data are never freed by the engine
// and must outlive the list.
//
// Font arguments of the text kinds carry style bits (sva_list.h): they are
// stripped from the stored font and become the item's style.
#ifndef KX_LIB_SVA_ITEMS_H
#define KX_LIB_SVA_ITEMS_H

#include "lib/sva_list.h"

// A text with its baseline at y; align 1 ends it at x, any other value starts it there.
void Add_Text_to_SVA(int area, int x, int y, const char* text, int font, int colour, int align);
// A text turned by angle 90, 180 or 270 degrees (any other angle: not turned).
void Add_Rotated_Text_to_SVA(int area, int x, int y, const char* text, int font, int colour,
                             int angle);
void Add_Line_to_SVA(int area, int x0, int y0, int x1, int y1, int colour);
// A bitmap file drawn into the box, its key colour transparent.
void Add_Bitmap_to_SVA(int area, const char* file, int x0, int y0, int x1, int y1, int key_colour);
void Add_TreeViewImage_to_SVA(int area, const TreeView_Image* image, int x0, int y0, int x1, int y1,
                              int state);
void Add_Mask_Image_to_SVA(int area, int x, int y, const SVA_Mask_Image* mask, int colour);
// The function is called with the item's screen rectangle and the user data.
void Add_Draw_Function_to_SVA(int area, int x0, int y0, int x1, int y1, void* user_data,
                              SVA_Draw_Function function);
// A check box with its label at (x, y) and the box left of it; label may be null.
void Add_Check_Box_to_SVA(int area, int x, int y, const char* label, int font, int colour,
                          int* value, int* enabled);
// A radio button: selected while *selection equals own_value; a click stores own_value.
void Add_Radio_Button_to_SVA(int area, int x, int y, const char* label, int font, int colour,
                             int own_value, int* selection, int* enabled);
// A text that stores value into *target when clicked and is highlighted while
// *target equals value. align as for Add_Text_to_SVA.
void Add_Select_Text_to_SVA(int area, int x, int y, const char* text, int font, int colour,
                            int align, int highlight_colour, int value, int* target);
// A number field showing *number in the printf format; its width in characters
// is the length of the format applied to 0.0 (at most 110 characters).
void Add_Float_Field_to_SVA(int area, int x, int y, double* number, const char* format, int font,
                            int colour, int* enabled);
// A text field editing the caller's buffer in place. Its capacity is the
// length of the buffer's text at this call: the buffer must hold that many
// characters and the terminator, and an edit never makes the text longer.
// The visible width is the same unless Set_SVA_String_Field_Width narrows it.
void Add_String_Field_to_SVA(int area, int x, int y, char* buffer, int font, int colour,
                             int* enabled);
// A choice list showing entries[*selected] and opening a text popup of width
// characters; *selected is set to 0 when outside 0 .. count - 1.
void Add_Choice_List_to_SVA(int area, int x, int y, const SVA_Choice_Entry* entries, int font,
                            int width, int count, int* selected, int* enabled);
// A choice among the tiles of a bitmap: entry k at y = k * tile_height, the
// enabled tile at x 0 .. tile_width, the disabled one beside it.
void Add_Bitmap_Choice_to_SVA(int area, int x, int y, const char* file, int tile_width,
                              int tile_height, int count, int tile_row, int* selected,
                              int* enabled);
void Add_Box_to_SVA(int area, int x0, int y0, int x1, int y1, int colour);
// An invisible area that stores code into *target when clicked.
void Add_Hot_Area_to_SVA(int area, int x0, int y0, int x1, int y1, int code, int* target);
// A button of the tiles of a bitmap row at tile_row (disabled, normal, hover,
// pressed, each width x height); a click stores value into *target. tooltip
// may be null.
void Add_Bitmap_Button_to_SVA(int area, int x, int y, int width, int height, const char* file,
                              int tile_row, int key_colour, int cursor, const char* tooltip,
                              int value, int* target, int* enabled);
// An invisible mark; Remove_SVA_Items_from_Mark cuts the list there.
void Add_Group_Mark_to_SVA(int area, int key);
// A multi-line text editor on the caller's buffer of maximum_length characters
// plus terminator; the text ends with a line feed.
void Add_Text_Editor_to_SVA(int area, int x0, int y0, int x1, int y1, char* buffer,
                            int maximum_length, int text_colour, int background_colour,
                            int frame_flag, int* enabled);

// Modifiers of the last item: each acts only when the area's last item exists
// and has the type named.
void Pin_SVA_Bitmap(int area);                                             // 3: drawn without scrolling
void Set_SVA_Check_Images(int area, const TreeView_Image* ticked, const TreeView_Image* unticked);   // 7, 8
void Set_SVA_Hot_Area_Cursor(int area, int cursor);                        // 12
void Set_SVA_Hot_Area_Tooltip(int area, const char* text, int font, int colour, int flag);   // 12
void Set_SVA_String_Field_Width(int area, int characters);                 // 15
void Set_SVA_Field_Inactive_Text(int area, const char* text);              // 10, 15
void Set_SVA_Change_Callback(int area, SVA_Change_Callback function);      // 7, 8, 16, 17
void Set_SVA_Change_Callback(int area, SVA_Number_Callback function);      // 10
void Set_SVA_Text_Editor_Font(int area, int font);                         // 19

#endif
