// viewer_page.h - the PDF the viewer writes: A4 pages through cairo, the
// outline of bookmarks, the print font, and the list of what was not
// understood (one line each on standard error, a count for the caller).
// One document at a time. Lengths are centimetres from the top left corner
// of the page unless a name says pt (PDF points, 1/72 inch).
#ifndef KX_VIEWER_VIEWER_PAGE_H
#define KX_VIEWER_VIEWER_PAGE_H

#include "viewer/viewer_text.h"

#include <cairo.h>
#include <string>
#include <vector>

#define VIEWER_PAGE_WIDTH   21.0
#define VIEWER_PAGE_HEIGHT  29.7
// The text area of the print list: 17 cm wide, as the writer counts its lines.
#define VIEWER_AREA_LEFT    2.5
#define VIEWER_AREA_WIDTH   17.0
#define VIEWER_AREA_TOP     1.5
#define VIEWER_AREA_BOTTOM  27.9

// cm to pt. Lengths beyond 1e6 pt (about 350 m) are cut and a NaN becomes 0:
// cairo keeps coordinates in fixed point, and a context that meets a matrix
// that is not finite draws nothing more.
double Viewer_Pt(double cm);

// Opens the PDF; 0, or -1 after one line on standard error. The title (CP850)
// goes into the footer of every page and the document's metadata; source
// names the input in messages.
int  Viewer_Page_Open(const char* pdf_path, const char* title, const char* source);
// The head line (CP850) of every page from here on: the name of the print
// list above its text area; empty: none.
void Viewer_Page_Set_Head(const std::string& cp850);
// Finishes the document; the number of pages (at least 1), or -1 when the
// PDF could not be written.
int  Viewer_Page_Close(void);
// The rename that puts a finished PDF in place of its target, as rename(2)
// (0, or -1 with errno): rename(2) itself unless the caller installs the
// platform's, which tells a symbolic link it replaces (the viewer stands
// below the platform and cannot call it). Null: rename(2).
void Viewer_Set_Rename(int (*rename_over)(const char* temporary, const char* target));
// Ends the document without a PDF: the new file is removed and the old PDF
// stays; nothing is said (the caller says why in its one line).
void Viewer_Page_Abandon(void);
// True once a write of the PDF failed (a full disk, a file-size limit): the
// renderers stop at their next item, and Viewer_Page_Close removes the new
// file and says why in one line.
int  Viewer_Page_Failed(void);
cairo_t* Viewer_Cairo(void);
// Ends the current page when anything was drawn on it.
void Viewer_New_Page(void);
void Viewer_Page_Drawn(void);
int  Viewer_Page_Has_Drawing(void);
int  Viewer_Page_Number(void);

// What the viewer placed, as boxes in cm on their page (kept from the open of
// a document until the next one): a line of text from its first to its last
// drawn character over its line height, a table row, a picture over its
// window. Pages may be checked with them for output drawn over output.
enum Viewer_Box_Kind { VIEWER_BOX_TEXT, VIEWER_BOX_TABLE_ROW, VIEWER_BOX_PICTURE, VIEWER_BOX_MARK };
struct Viewer_Box {
    int    page;
    int    kind;
    int    line;             // of the input
    double x0, y0, x1, y1;   // cm from the page's top left corner
};
// They are kept unless a program that only writes the PDF says not to
// (keep 0): one box a line of the document, they would grow with its length.
// Answers the setting before.
int  Viewer_Page_Keep_Boxes(int keep);
void Viewer_Page_Box(int kind, double x0, double y0, double x1, double y1);
const std::vector<Viewer_Box>& Viewer_Page_Boxes(void);
// What the viewer drew inside its pictures, kept apart from the boxes above
// (an item lies in its picture by nature): a text over the box of its
// characters (cap height over the baseline, turned texts by the box around
// them), a straight line over the box of its ends widened by half its pen.
// Each carries the input line of its element. A picture may be checked with
// them for texts drawn over texts or lines.
enum Viewer_Item_Kind { VIEWER_ITEM_TEXT, VIEWER_ITEM_LINE };
void Viewer_Page_Item(int kind, int line, double x0, double y0, double x1, double y1);
const std::vector<Viewer_Box>& Viewer_Page_Items(void);

// Something the viewer does not understand or cannot show: one line on
// standard error ("<source>:<line>: <what>") and counted. After 200 lines the
// rest is only counted and summed up at the close.
// The text (CP850) reaches the terminal through the console writer of
// viewer_console.h.
void Viewer_Problem(int line, const char* format, ...) __attribute__((format(printf, 2, 3)));
int  Viewer_Problem_Count(void);
// Called before each item of the input with its line. A context that an item
// left in cairo's error state (it would draw nothing more, not even the pages'
// footers) is replaced, and the item is named as a problem; so is the item
// drawn when a page ends in that state.
void Viewer_Cairo_Item(int line);

// An outline entry at the height y (cm) of the current page below the entry
// parent (0: the top level); answers its id for the entries below it.
int Viewer_Outline_Add(int parent, const std::string& utf8, double y);

// The print font (a fixed-pitch face, bold for TEXT_BOLD; the proportional
// face of running text for TEXT_PROPORTIONAL) at size_pt; sub- and
// superscripts are drawn at 70 %.
void   Viewer_Set_Font(cairo_t* cr, int style, double size_pt);
double Viewer_Char_Advance(cairo_t* cr, int style, double size_pt);
// The advance (pt) of one item as Viewer_Draw_Items draws it: a character of
// the proportional face by its own width, of the fixed-pitch face by the
// pitch; a mark by its text; others none.
double Viewer_Item_Advance(cairo_t* cr, const Text_Item& item, double size_pt);
// Draws the characters items[from, to) from x (pt) on the baseline (pt),
// each one advance wide; answers the x after them. The colour of each item is
// used, red for marks (shown as "[?x]").
double Viewer_Draw_Items(cairo_t* cr, const std::vector<Text_Item>& items, size_t from, size_t to,
                         double x, double baseline, double size_pt);
// The width (pt) of items[from, to) as Viewer_Draw_Items draws them.
double Viewer_Items_Width(cairo_t* cr, const std::vector<Text_Item>& items, size_t from,
                          size_t to, double size_pt);
// A visible mark at (x, y) pt: the text (CP850, byte by byte) in red on a
// light red box.
void Viewer_Draw_Marker(cairo_t* cr, double x, double y, const std::string& cp850);

#endif
