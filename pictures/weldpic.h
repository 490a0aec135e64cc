// weldpic.h - print-list pictures of connection elements: the callout of a
// fillet weld with its throat thickness, a radius label, hexagon heads and
// nuts seen from the side, the protruding bolt end, whole bolts seen from the
// side (washers, head, shank, nut, bolt end) and bolts seen along their axis.
// Lengths are coordinates of the current graphic block (mm of the
// connection); angles are radians. Colours, fillings and pens are as for the
// shape primitives (plotshape.h).
// Colour flag of the bolt pictures: not negative - outlines and edge lines in
// colour 0 (black), washers filled in colour 13; negative - washers, outlines
// and edge lines all in the fill colour.
// Orientations 0 and 2 lay a bolt along x, 1 and 3 along y.
#ifndef KX_PICTURES_WELDPIC_H
#define KX_PICTURES_WELDPIC_H

// Kinds of the weld callout.
#define WELD_LABEL_FILLET 1
#define WELD_LABEL_DOUBLE_FILLET 2
#define WELD_LABEL_RADIUS 3

// The callout of a weld at (x, y): leader to the knee, reference line,
// "a<value>" (or "r<value>" for the radius kind) and the fillet symbol
// (two for the double fillet weld). d = 0.1 s sizes every part. Nothing for
// a < 0.001; a negative pen keeps only the label.
void Plot_Weld_Label(int orientation, int kind, int fill_colour, double x, double y, double a,
                     double s, int pen, int line_colour);
void Plot_Fillet_Weld_Label(double x, double y, double a, int orientation, double s,
                            int fill_colour, int pen, int line_colour);
void Plot_Double_Fillet_Weld_Label(double x, double y, double a, int orientation, double s,
                                   int fill_colour, int pen, int line_colour);
// "r<radius>" at the knee of a single fillet weld's callout; the two unused
// arguments are kept for the callers' argument lists.
void Plot_Radius_Label(double x, double y, double radius, int orientation, double s,
                       int unused_1, int unused_2, int line_colour);

// A hexagon head or nut seen from the side: body length a between the near
// chamfer c and the far chamfer b, width across w. Orientations 1 and 3 run
// from y downwards, 0 and 2 from x towards +x. Chamfer inset w/12.
void Plot_Hex_Side_View(int orientation, int fill_colour, int filling, double x, double y,
                        double a, double b, double c, double w, int colour_flag);
// The form of orientation 0 turned about (x, y) by the angle; the chamfer
// inset is w/12 cut to whole millimetres.
void Plot_Hex_Side_View_Rotated(int fill_colour, int filling, int colour_flag, double x, double y,
                                double a, double b, double c, double w, double angle);
// The protruding bolt end of diameter d and length L (signed) with a chamfer
// of 0.15 d beyond it: towards +y (orientations 1, 3) or -x (0, 2) for L >= 0.
void Plot_Bolt_End(int orientation, int fill_colour, int filling, double x, double y, double d,
                   double length, int colour_flag);
// A bolt between the plate surfaces (x1, y1) and (x2, y2): orientations 0 and
// 1 put the head at the first point, 2 and 3 at the second; 0 and 2 need
// x1 > x2, 1 and 3 need y1 < y2. r shank radius, e half width across the
// hexagon, k head height, m nut height, t1 and t2 the washers under head and
// nut, e_w their half width.
void Plot_Bolt_Side_View(double x1, double y1, double x2, double y2, double r, double e,
                         double k, double m, double t1, double t2, double e_w, int orientation,
                         int fill_colour, int filling, int colour_flag);
// A bolt whose axis runs from the head-side surface (y0, z0) towards -y over
// the clamping length l, turned about (y0, z0) by the angle.
void Plot_Bolt_Side_View_Rotated(double y0, double z0, double l, double r, double e, double k,
                                 double m, double t1, double t2, double e_w, double angle,
                                 int fill_colour, int filling, int colour_flag);
// A bolt seen along its axis: washer circle r_w, hexagon r_h, dashed bolt
// circle r_b (each only above 0.1).
void Plot_Bolt_Top_View(double x, double y, double r_b, double r_h, double r_w, int fill_colour,
                        int filling, int washer_colour, int pen);
// The same three outlines, solid and unfilled, in one pen and colour.
void Plot_Bolt_Top_View_Outline(double x, double y, double r_b, double r_h, double r_w, int pen,
                                int colour);

#endif
