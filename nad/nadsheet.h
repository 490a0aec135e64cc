// nadsheet.h - the sheets on which the user chooses the national annex in
// force: "Nationale Anwendungsdokumente", a scrollable list of every annex
// with its flag, OK, cancel, help and the button that opens the annex editor;
// and the warning "Warnung" shown when a position names an annex that no
// longer exists. The interactive program installs both into the selection
// hooks of the annex set (nadsel.h) before it reads a position; a batch run
// leaves the hooks at their defaults, which show nothing.
//
// The flags are tiles of NAD\EuroFlags.bmp in the DATA directory, 26 x 19
// pixels, stacked from the top: the tile of id n starts at y = 19 n. Ids 0 to
// 16 are countries, 17 the neutral tile, 18 "Deutschland" and 19
// "EC-Standardparameter" (docs/data.md).
#ifndef KX_NAD_NADSHEET_H
#define KX_NAD_NADSHEET_H

enum { NAD_FLAG_W = 26, NAD_FLAG_H = 19, NAD_FLAG_NEUTRAL = 17, NAD_FLAG_COUNT = 20 };

// Installs NAD_Selection_Sheet's and NAD_Warning_Sheet's interactive sheets.
void NAD_Install_Sheets(void);

// Fills the scroll-view area with the annex list, the row of the active name
// framed on white; a row the user clicked since the last drawing becomes the
// active name first. Activates the area and answers 1 (0 for a bad area).
int NAD_Draw_List(int area);
// The draw function of a list row (SVA_Draw_Function): the flag of the list id
// that id points to, at the row's top left. With DATA unset nothing is drawn.
// Ids without a tile in the picture (negative, or beyond its last tile) show
// the neutral tile. Answers 1 when a tile was drawn.
int NAD_Draw_List_Flag(int x, int y, int x1, int y1, void* id);
// The flag of the active list id at (x, y), as a list row draws it.
int NAD_Draw_Active_Flag(int x, int y);
// The tile of the id (ids outside 0 .. 19: the neutral tile) from the relative
// path NAD\EuroFlags.bmp into the rectangle with the bitmap mode given.
int NAD_Draw_Flag(int x0, int y0, int x1, int y1, int mode, int id);

// Where the selection sheet stands next time (its centre), and the state of a
// fresh run: centres at the screen's centre, no click pending.
void NAD_Sheet_Centre(int* x, int* y);
void NAD_Reset_Sheets(void);

#endif
