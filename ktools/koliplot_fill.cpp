// koliplot_fill.cpp - the fill-pattern sheet: 65 cells of 2.5 x 2 in a block
// 15 wide whose y axis runs from 26 at the top down to 0, six cells a row.
// Each cell is drawn in its own filling, framed, with a blank field in
// filling 0 for its number.
#include "ktools/koliplot_fill.h"

#include "ktools/koliplot.h"
#include "ktools/koliplot_line.h"
#include "ktools/koliplot_text.h"
#include "ktools/koliwrt_line.h"
#include "lib/comppath.h"
#include "lib/outfile.h"
#include "platform/qeltwin.h"

static const int    FILLINGS = 65;
static const double CELL_WIDTH = 2.5;
static const double CELL_HEIGHT = 2.0;

static void _Cell(double x, double y, int filling)
{
    char number[16];
    Grafic_Set_Filling(filling);
    Grafic_Filled_Rectangle(x, y, x + CELL_WIDTH, y + CELL_HEIGHT);
    Grafic_Rectangle_Outline(x, y, x + CELL_WIDTH, y + CELL_HEIGHT);
    Grafic_Set_Filling(0);
    Grafic_Filled_Rectangle(x + 1, y + 0.75, x + 1.5, y + 1.25);
    snprintf(number, sizeof number, "%d", filling);
    Grafic_Text_Centred(x + 1.25, y + 1, number);
}

void Grafic_Fill_Pattern_Sheet(FILE* stream)
{
    Oli_Text_Line(stream, "%s", "╬bAuswahl an Füllmustern zur Schichtdarstelllung im Ausdruck:");
    Grafic_Open_Block(stream, 0, 26, 15, 0, 1, 1, 0, nullptr);
    double x = 0.0, y = 0.0;
    for (int i = 0; i < FILLINGS; i++) {
        _Cell(x, y, i);
        if (x >= 12.5) {
            y += CELL_HEIGHT;
            x = 0.0;
        } else {
            x += CELL_WIDTH;
        }
    }
    Grafic_End_Block();
}

// The sheet is written as a new file that replaces the old one when whole
// (lib/outfile.h): a link named like it is replaced, never followed.
void Show_Fill_Pattern_Sheet(void)
{
    char path[COMP_PATH_SIZE];
    if (!Make_Component_File_Name(path, ".TMP", (int)sizeof path)) return;
    FILE* f = Output_File_Open(path, "Füllmuster");
    if (!f) return;
    Grafic_Fill_Pattern_Sheet(f);
    if (Output_File_Commit(f) != 0) return;
    Quick_OLI_View(Get_Component_Path(), path);
}
