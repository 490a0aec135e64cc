// winprofile.h - the window picture of a profile of one of the 17 profile
// types on the cross-section page: the filled outline with root fillets and
// toe radii, the welds of welded profiles, the leg numbers of an angle, and
// the axes y and z through the centroid with S and, apart from it, M.
// The outline comes from the print-list outline of the type (mm, x to the
// right, y down from the type's anchor); a pixel point is the anchor plus the
// offsets scaled and rounded with Round_To_Int.
#ifndef KX_PICTURES_WINPROFILE_H
#define KX_PICTURES_WINPROFILE_H

struct Profile_Record;

struct Section_Draw_Desc {
    int    x0, y0;         // anchor with a given scale; top-left of the box when fitting
    int    x1, y1;         // bottom-right of the box when fitting
    double scale;          // px per mm; below 0.001 the picture fits itself into the box
    int    fill_colour;    // negative: no fill
    int    outline_width;
    int    outline_colour; // negative: no outline
    int    background_colour;   // a box section's inner cell; negative: the page background
    int    orientation;    // angle: leg 2 below the heel in its own layout; y arrow turned
    int    mirror;         // not used by the picture
    int    axes;           // non-zero: the axis arrows, S and M
    Profile_Record* profile;
    // Options of the I-like types; their initial values change nothing.
    int    option_1, option_2;
    double option_3;
    int    option_4;
    void*  option_5;
    double option_6;
    int    option_7;
    double angle;          // degrees, counter-clockwise about the anchor
};

// Option bit of Draw_Cross_Section: number the legs of a parametric angle.
enum { SECTION_DRAW_LEG_NUMBERS = 1 };

enum { SECTION_WINDOW_POINTS = 44 };

// The geometry of a picture, without drawing: the scale and anchor, and the
// box trimmed to the picture when it fits itself into the box (the picture
// with its axis cross when it draws the axes). 0 when nothing
// would be drawn (type 0 or above 17, an extent below 1 mm when fitting).
int Section_Window_Frame(const Section_Draw_Desc* desc, double* scale, int* ax, int* ay, int* x1,
                         int* y1);
// The box of all that the picture paints (outline, and with the axes their
// arrows, labels and letters) at the scale, in pixels from its anchor:
// x0, y0, x1, y1. 0 when nothing would be drawn.
int Section_Window_Extent(const Section_Draw_Desc* desc, double scale, int extent[4]);
// The outline pixels of the picture at the anchor, turned by the angle: up to
// SECTION_WINDOW_POINTS; for the box the 12 outer points followed by the 4 of
// its inner cell. 0 for the round bar and tube (circles) and unknown types.
int Section_Window_Outline(const Section_Draw_Desc* desc, double scale, int ax, int ay, int xs[],
                           int ys[]);

// How far left of the centroid the axis cross of the unturned picture at the
// scale reaches with the label of its y arrow (pixels).
int Section_Window_Axis_Reach_Left(const Profile_Record* profile, double scale);

Section_Draw_Desc* Init_Section_Draw_Desc(Section_Draw_Desc* desc);
// Draws the picture. A profile that fails the geometry check draws nothing
// and its code is returned; otherwise 0.
int Draw_Cross_Section(Section_Draw_Desc* desc, int options);

#endif
