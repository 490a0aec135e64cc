// plotcol.h - the plot colours of the print-list pictures and the primitives
// that draw with them: one table of 30 RGB colours named by index, the named
// indices and fill-pattern numbers the pictures use, and a coloured line and
// a coloured circle as groups of their own. Everything writes into the graphic
// block that is open; nothing opens or closes a block.
#ifndef KX_PICTURES_PLOTCOL_H
#define KX_PICTURES_PLOTCOL_H

#define PLOT_COLOUR_COUNT 30

// One colour, each component 0 to 255; an entry of three -1 is empty.
struct Plot_Colour {
    int red;
    int green;
    int blue;
};

// The table; all (0, 0, 0) until Init_Plot_Colours has run.
extern Plot_Colour Plot_Colour_Table[PLOT_COLOUR_COUNT];

// Named colour indices, each its own table index after Init_Plot_Colours
// (0 before): outlines, dimensions and texts black; the section fill light
// blue; axes and the S and M markers green; welds dark grey.
extern int Plot_Black;        // 0
extern int Plot_White;        // 1
extern int Plot_Dark_Grey;    // 2
extern int Plot_Light_Red;    // 3
extern int Plot_Red;          // 4
extern int Plot_Light_Blue;   // 5
extern int Plot_Blue;         // 6
extern int Plot_Dark_Blue;    // 7
extern int Plot_Light_Green;  // 8
extern int Plot_Dark_Green;   // 9
extern int Plot_Green;        // 10
extern int Plot_Light_Yellow; // 11
extern int Plot_Yellow;       // 12
extern int Plot_Brown;        // 13
extern int Plot_Olive;        // 14
extern int Plot_Light_Grey;   // 15
extern int Plot_Slate_Blue;   // 16
extern int Plot_Pale_Grey;    // 17
extern int Plot_Near_White;   // 18
extern int Plot_Purple;       // 19
extern int Plot_Dark_Red;     // 20

// Fill of the holes of imported sections: white, pattern 0 after the set-up.
extern int Plot_Hole_Colour;
extern int Plot_Hole_Filling;

// Fill-pattern numbers handed to the writer's filling line unchanged (the
// viewer decides what they look like): 59 the bolt top view, 26 and 43 spare,
// 34 the section area of every cross-section picture.
extern int Plot_Bolt_Filling;
extern int Plot_Spare_Filling_A;
extern int Plot_Spare_Filling_B;
extern int Plot_Section_Filling;

// Sets the table entries 0 to 20, empties 21 to 28 (29 is left as it is), the
// named indices, the fill-pattern numbers and the hole style. Idempotent.
void Init_Plot_Colours(void);
// Sets the hole colour and filling; returns the filling.
int Set_Plot_Hole_Style(int colour, int filling);
// The components of an entry: 0, or 1 with three zeros for an index above 29
// (a negative index taken as unsigned is) or an empty entry.
int Get_Plot_Colour_RGB(unsigned index, int* red, int* green, int* blue);
// Makes an entry's colour current; an index above 29 or an empty entry keeps
// the colour in force.
void Select_Plot_Colour(unsigned index);
// One line in picture coordinates as a group of its own, in the colour (the
// colour in force for an unusable index) and the pen; a negative colour or
// pen writes nothing at all.
void Plot_Coloured_Line(double y1, double z1, double y2, double z2, int colour, int pen);
// A circle about (y, z) as one group: filled when the fill colour is not
// negative, outlined always (in the pen and outline colour when the pen is not
// negative, else in those in force).
void Plot_Coloured_Circle(double y, double z, double radius, int fill_colour, int filling,
                          int pen, int outline_colour);

#endif
