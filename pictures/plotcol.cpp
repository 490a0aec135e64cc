// plotcol.cpp - the plot colour table, its named indices and fill-pattern
// numbers, and the coloured line and circle of the print-list pictures.
// The table is module state for the whole run; only Init_Plot_Colours and
// Set_Plot_Hole_Style change it. Entry 29 is never set and stays black.
#include "pictures/plotcol.h"

#include "ktools/koliplot.h"
#include "ktools/koliplot_arc.h"
#include "ktools/koliplot_colour.h"
#include "ktools/koliplot_line.h"

// Keeps the picture palette as module state and turns a colour index into the writer's current
// colour. Init_Plot_Colours has to run before the named indices are used, since until then all of
// them are 0. Select_Plot_Colour and Get_Plot_Colour_RGB look an index up through the same check,
// so they accept the same ones. The line and the circle take colours, pens and fillings as
// arguments; the hole style and the pattern numbers are only stored.
Plot_Colour Plot_Colour_Table[PLOT_COLOUR_COUNT];

int Plot_Black, Plot_White, Plot_Dark_Grey, Plot_Light_Red, Plot_Red, Plot_Light_Blue, Plot_Blue,
    Plot_Dark_Blue, Plot_Light_Green, Plot_Dark_Green, Plot_Green, Plot_Light_Yellow, Plot_Yellow,
    Plot_Brown, Plot_Olive, Plot_Light_Grey, Plot_Slate_Blue, Plot_Pale_Grey, Plot_Near_White,
    Plot_Purple, Plot_Dark_Red;

int Plot_Hole_Colour;
int Plot_Hole_Filling;

int Plot_Bolt_Filling;
int Plot_Spare_Filling_A;
int Plot_Spare_Filling_B;
int Plot_Section_Filling;

// Entries 0 to 20 in index order.
static const Plot_Colour INITIAL_COLOURS[] = {
    {0, 0, 0},       {255, 255, 255}, {110, 110, 110}, {255, 100, 100}, {255, 50, 50},
    {125, 125, 255}, {30, 30, 255},   {30, 30, 150},   {100, 255, 100}, {0, 98, 0},
    {30, 150, 30},   {255, 255, 100}, {255, 255, 50},  {128, 64, 0},    {128, 128, 0},
    {224, 224, 224}, {72, 69, 126},   {233, 233, 233}, {250, 250, 250}, {165, 75, 165},
    {171, 12, 36},
};
static const int INITIAL_COUNT = (int)(sizeof INITIAL_COLOURS / sizeof INITIAL_COLOURS[0]);
static const int LAST_EMPTY = 28;

void Init_Plot_Colours(void)
{
    Plot_Bolt_Filling = 59;
    Plot_Spare_Filling_A = 26;
    Plot_Spare_Filling_B = 43;
    Plot_Section_Filling = 34;
    for (int i = 0; i < INITIAL_COUNT; i++) Plot_Colour_Table[i] = INITIAL_COLOURS[i];
    // The -1 makes _Usable_Colour refuse these entries; left at zero they would draw as black.
    for (int i = INITIAL_COUNT; i <= LAST_EMPTY; i++) Plot_Colour_Table[i] = {-1, -1, -1};
    int* named[] = {&Plot_Black,       &Plot_White,      &Plot_Dark_Grey,  &Plot_Light_Red,
                    &Plot_Red,         &Plot_Light_Blue, &Plot_Blue,       &Plot_Dark_Blue,
                    &Plot_Light_Green, &Plot_Dark_Green, &Plot_Green,      &Plot_Light_Yellow,
                    &Plot_Yellow,      &Plot_Brown,      &Plot_Olive,      &Plot_Light_Grey,
                    &Plot_Slate_Blue,  &Plot_Pale_Grey,  &Plot_Near_White, &Plot_Purple,
                    &Plot_Dark_Red};
    // The order of named must match the rows of INITIAL_COLOURS: named[3] is Plot_Light_Red and
    // becomes 3, the row {255, 100, 100}. The loop runs to the length of the colour list, so a new
    // row needs a new name as well.
    for (int i = 0; i < INITIAL_COUNT; i++) *named[i] = i;
    // Has to follow the loop above: on a first run Plot_White is still 0 before it, the index of
    // black.
    Plot_Hole_Colour = Plot_White;
    Plot_Hole_Filling = 0;
}

int Set_Plot_Hole_Style(int colour, int filling)
{
    Plot_Hole_Colour = colour;
    Plot_Hole_Filling = filling;
    return filling;
}

// The entry of an index when it can be drawn with, else null.
static const Plot_Colour* _Usable_Colour(unsigned index)
{
    // A negative index cast to unsigned becomes huge, so this one comparison refuses it too.
    if (index >= PLOT_COLOUR_COUNT) return nullptr;
    const Plot_Colour* c = &Plot_Colour_Table[index];
    if (c->red < 0 || c->green < 0 || c->blue < 0) return nullptr;
    return c;
}

int Get_Plot_Colour_RGB(unsigned index, int* red, int* green, int* blue)
{
    *red = *green = *blue = 0;
    const Plot_Colour* c = _Usable_Colour(index);
    if (!c) return 1;
    *red = c->red;
    *green = c->green;
    *blue = c->blue;
    return 0;
}

void Select_Plot_Colour(unsigned index)
{
    const Plot_Colour* c = _Usable_Colour(index);
    if (c) Grafic_Set_Colour_RGB(c->red, c->green, c->blue);
}

void Plot_Coloured_Line(double y1, double z1, double y2, double z2, int colour, int pen)
{
    // Returning before the group opens keeps an empty group out of the output.
    if (colour < 0 || pen < 0) return;
    Grafic_Begin_Group();
    Select_Plot_Colour((unsigned)colour);
    Grafic_Set_Pen(pen);
    Grafic_Line(y1, z1, y2, z2);
    Grafic_End_Group();
}

void Plot_Coloured_Circle(double y, double z, double radius, int fill_colour, int filling,
                          int pen, int outline_colour)
{
    // The writer's circles take the diameter.
    Grafic_Begin_Group();
    if (fill_colour >= 0) {
        Select_Plot_Colour((unsigned)fill_colour);
        Grafic_Set_Filling(filling);
        Grafic_Filled_Circle(y, z, 2.0 * radius);
    }
    // Without a pen the outline colour is ignored, so after a fill the edge is drawn in the colour
    // the fill selected.
    if (pen >= 0) {
        Grafic_Set_Pen(pen);
        Select_Plot_Colour((unsigned)outline_colour);
    }
    Grafic_Arc(y, z, 2.0 * radius, 0.0, 360.0);
    Grafic_End_Group();
}
