// profplot.h - the print-list picture of a parametric or catalogue profile:
// the filled outline with its roundings, the welds of a welded profile, the
// dimension lines, the axes through the centroid and the markers S and M.
// The picture draws into the graphic block that is open (description scale
// given), or chooses its scale and opens and closes a block of its own on the
// print list (scale below 1e-8). Picture coordinates are mm of the section,
// y across and z downward; the scale S is mm of the section per cm of paper.
#ifndef KX_PICTURES_PROFPLOT_H
#define KX_PICTURES_PROFPLOT_H

#include <cstdio>

struct Profile_Record;

// One picture; the caller owns it, the picture only reads it.
struct Section_Plot_Desc {
    double origin_y;        // mm: reference point of the type in picture coordinates
    double origin_z;
    double reserved_1;      // always 0, not read
    double reserved_2;
    double scale;           // S in mm per cm; below 1e-8 the picture chooses it
    int    fill_colour;     // plot colour of the section area; negative: no fill
    int    pen;             // pen of the outline lines
    int    outline_colour;  // outlines, weld edges and labels
    int    z_mirror;        // angles and tees mirrored about origin_z
    int    y_mirror;        // flat bars, angles and channels mirrored about origin_y
    const Profile_Record* profile;
    // Stiffener plates and welds: left 0 by every caller; nothing is drawn
    // from them.
    int         stiffener_kind;
    const void* stiffener_plates;
    int         stiffener_count;
    double      stiffener_thickness;
    int         stiffener_weld_kind;
    const void* stiffener_welds;
    double      stiffener_weld_throat;
    int         stiffener_weld_count;
    double      rotation;   // degrees
};

// Height in whole cm of a picture that chooses its own scale (5 at start).
extern int Plot_Max_Height;

// Option bits of Plot_Cross_Section.
#define PLOT_LEG_NUMBERS   1   // the leg numbers "1" and "2" in an angle
#define PLOT_NO_INNER_LINE 2   // no inner outline of hollow sections

// Every field 0 (references null); returns desc.
Section_Plot_Desc* Init_Section_Plot_Desc(Section_Plot_Desc* desc);
// Plot_Max_Height := the value truncated towards zero.
void Set_Max_Plot_Height(double cm);
// 1 when the dimensions of the profile's picture include one below its
// outline (the lower flange of an I whose flanges differ, the outer width of
// a rectangular hollow section, the lower chain of a box whose lower plate or
// overhangs differ from the upper ones): a block around the picture then leaves as
// much room below it as above it (1 cm instead of 0.4 cm).
int Plot_Dimension_Below(const Profile_Record* p);
// Draws the picture; returns the scale S used (the description's own value
// when nothing was drawn). Axes mode: 0 nothing at the centroid, 1 axis cross
// "z", "y" of 0.5 ("y", "z" for angles), 2 axis cross of 1.0 without labels,
// 3 a dot; every positive mode draws the S and M markers. A dimensions flag
// not 0 draws the dimension lines. A picture turned by more than 0.001 rad in
// the caller's block draws neither axes nor dimensions.
double Plot_Cross_Section(const Section_Plot_Desc* desc, FILE* print, int options, int axes,
                          int dimensions);

// The description of the input protocol's picture in the graphic block that
// is open: origin at (ref_y, ref_z), the block's scale, light-blue fill, pen
// 2, black outlines, angles mirrored about ref_z. 1, or 0 (desc untouched)
// for a null profile or a block without a usable scale.
int Init_Block_Plot_Desc(Section_Plot_Desc* desc, const Profile_Record* profile, double ref_y,
                         double ref_z);
// Where the picture in a block (origin at (ref_y, ref_z), angles mirrored
// about ref_z as Init_Block_Plot_Desc sets them) puts the centroid S (*sy,
// *sz) and the shear centre M (*my, *mz), picture coordinates in mm: the
// caller that sizes the block's window takes in the markers, which may lie
// outside the outline (the shear centre of a channel or a trapezoid).
void Profile_Block_Marker_Points(const Profile_Record* p, double ref_y, double ref_z, double* sy,
                                 double* sz, double* my, double* mz);
// The input protocol's picture of a parametric or catalogue profile in the
// graphic block that is open: origin at (ref_y, ref_z), the block's scale,
// light-blue fill, pen 2, black outlines, angles mirrored about ref_z.
// Returns S, or 0 and draws nothing when the block has no usable scale.
double Plot_Profile_In_Block(const Profile_Record* profile, double ref_y, double ref_z,
                             FILE* print, int options, int axes, int dimensions);

#endif
