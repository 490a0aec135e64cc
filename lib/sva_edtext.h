// sva_edtext.h - the text of the multi-line text editor item (type 19): its
// text model on an SVA_Editor_State (sva_list.h) and its layout and drawing
// into a rectangle. The model (layout, caret moves, insert, delete, paste,
// selection) is a pure core that takes the width of a text as a function, so
// that it runs without a screen. The drawing of a view area (sva_paint) draws
// the item's text through Draw_SVA_Editor_Text; the modal editing loop stands
// above both (sva_editor).
#ifndef KX_LIB_SVA_EDTEXT_H
#define KX_LIB_SVA_EDTEXT_H

#include "lib/sva_list.h"

// Geometry of the text in its rectangle.
enum {
    SVA_EDITOR_LINE_PITCH = 14,   // pixels from baseline to baseline
    SVA_EDITOR_INDENT = 7,        // the text starts this far right of the left edge
    SVA_EDITOR_BASELINE = 16,     // the first baseline lies this far below the top edge
    SVA_EDITOR_PASTE_SIZE = 5000  // bytes taken from the clipboard at most
};

// Width in pixels of the first count characters of text.
typedef int (*SVA_Text_Measure)(const char* text, int count);

// The pure core. Rectangles are screen rectangles; measure gives the widths.
// Lays the text out into the rectangle: visible lines, line table and line
// count (also answered; the last line is the empty remainder after the final
// line feed, starting at the terminator).
int   SVA_Editor_Layout(SVA_Editor_State* state, int left, int top, int right, int bottom,
                        SVA_Text_Measure measure);
int   SVA_Editor_Line_of(const SVA_Editor_State* state, const char* position);  // display line of a character
char* SVA_Editor_Last_Character(const SVA_Editor_State* state);                 // the final line feed
// Caret at the character boundary nearest to the screen point (x, y) in the
// state's rectangle.
void  SVA_Editor_Place_Caret(SVA_Editor_State* state, int x, int y, SVA_Text_Measure measure);
// Clears the selection and moves the caret by dx characters and dy display lines.
void  SVA_Editor_Move_Caret(SVA_Editor_State* state, int dx, int dy, SVA_Text_Measure measure);
// Scrolls so that the caret's line is shown; non-zero when the first visible line changed.
int   SVA_Editor_Keep_Caret_Visible(SVA_Editor_State* state);
int   SVA_Editor_Delete_Selection(SVA_Editor_State* state);         // non-zero when something went
int   SVA_Editor_Insert_Character(SVA_Editor_State* state, int c);  // 0: dropped at the maximum length
void  SVA_Editor_Paste_Text(SVA_Editor_State* state, const char* text);
int   SVA_Editor_Copy_Selection(const SVA_Editor_State* state);     // to the clipboard; 0: nothing copied
// Makes the text end in a line feed, whatever it was handed over as, and sets
// the length; the caret is kept inside the text.
void  SVA_Editor_Prepare_Text(SVA_Editor_State* state);
// One key of the editing loop on the text model. Answers SVA_EDITOR_KEY_NONE
// when nothing is to be drawn again (Ctrl+C), else SVA_EDITOR_KEY_REDRAW.
enum { SVA_EDITOR_KEY_NONE = 0, SVA_EDITOR_KEY_REDRAW = 1 };
int   SVA_Editor_Key(SVA_Editor_State* state, int key, SVA_Text_Measure measure);
// The right end of the fill bar in the state's rectangle.
int   SVA_Editor_Fill_Bar_End(const SVA_Editor_State* state);
// The span (top, bottom) of the position bar; 0 when all lines are shown and
// there is none.
int   SVA_Editor_Position_Bar(const SVA_Editor_State* state, int* top, int* bottom);

// The editor being edited (null when none): the width rule and the special
// characters follow it.
SVA_Editor_State* SVA_Current_Editor(void);
void  Set_SVA_Current_Editor(SVA_Editor_State* state);
// Widths as the editor takes them: SVA_Text_Width is the text extent of the
// current font; SVA_Editor_Text_Extent is the same, but fixed cells (8 k - 3
// pixels for k characters) while an editor of font 0 is being edited.
int   SVA_Text_Width(const char* text, int count);
int   SVA_Editor_Text_Extent(const char* text, int count, int* x, int* y, int extent[4], int* height);
int   SVA_Editor_Width(const char* text, int count);   // the width of SVA_Editor_Text_Extent

// Lays the text out into the rectangle and draws it with its selection on the
// background, in the given colours and the state's font, clipped to the
// rectangle shrunk by 1; the caret is then not drawn (caret_x 0).
void  Draw_SVA_Editor_Text(SVA_Editor_State* state, int left, int top, int right, int bottom,
                           int text_colour, int background_colour);
// The caret in the state's rectangle: drawn in blue at its character (when its
// line is shown), erased in the background colour where it was drawn.
void  Draw_SVA_Editor_Caret(SVA_Editor_State* state);
void  Erase_SVA_Editor_Caret(SVA_Editor_State* state);

#endif
