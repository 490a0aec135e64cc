// resultpages.h - the two result pages of the interactive program: the
// overview of the utilisations of every load combination with the button
// that previews the governing (or the first failed) combination, and the FEM
// view of the nodal results of one combination or of the governing values.
#ifndef KX_APP_RESULTPAGES_H
#define KX_APP_RESULTPAGES_H

struct Position_Record;

// Both with the page arguments (area, dx, dy, right edge, bottom edge).
void Draw_Results_Page(int area, int dx, int dy, int right, int bottom);
void Draw_Visualisation_Page(int area, int dx, int dy, int right, int bottom);

// The FEM page's answer to the pointer over its picture (a page event of the
// loop): the flat plot shows the value under the pointer until it leaves the
// picture, the relief turns (Strg) or rises (Shift) with it. 1 when the
// pointer was over the picture with no button held (the event is taken),
// else 0.
int  Visualisation_Page_Follow_Mouse(int area);

// 1 when the position holds FEM results the view can show: one result per
// combination (at least one), no failure, a maximum utilisation not marked
// as not computable and method settings whose stresses come from a net.
int FEM_View_Results_Exist(const Position_Record* position);
// The variant shown (0 elastic, 1 plastic) for the method settings and the
// user's choice between them where both exist.
int FEM_View_Variant(const Position_Record* position, int choice);
// The combination the view's choice stands for: the index (from 0) of a
// chosen combination, or for the governing values ("Max.U", choice equal to
// the combination count) the index of the governing combination.
int FEM_View_Load_Case(const Position_Record* position, int choice);

// The FEM page's choice of combination (0 .. count - 1, count: "Max.U") and
// the results page's preview request (tests).
int  Get_FEM_View_Choice(void);
void Set_FEM_View_Choice(int choice);
int  Results_Page_Preview_Request(void);
void Reset_Result_Pages(void);

#endif
