// sectcontour.h - the outline of the thin-walled engine's current model as
// points and as lines of the print list. Every plate line of a model computed
// in outline mode carries ten outline segments (straight pieces and arcs);
// these functions walk the used, not hidden ones in model order and read the
// engine, never change it. Coordinates are the engine's (cm).
#ifndef KX_PICTURES_SECTCONTOUR_H
#define KX_PICTURES_SECTCONTOUR_H

// The outline points of all lines into y and z, each segment from its first
// piece end on (its start point is the previous segment's end). The number
// written, at most max_points; 0 when the model is not in outline mode, has
// no line, or max_points is not positive.
int  Sample_Section_Contour(double* y, double* z, int max_points);
// The arcs among those outlines, each as three points (its first end, its
// middle, its second end) at y[3 i], y[3 i + 1], y[3 i + 2] (z alike); the
// number of arcs written, at most max_arcs, 0 as above.
int  Sample_Section_Contour_Arcs(double* y, double* z, int max_arcs);
// The same outlines as lines into the open graphic block, each plate line as
// a group of its own in brown with pen 2, at (scale y + y_offset,
// scale z + z_offset).
void Plot_Section_Contour(double y_offset, double z_offset, double scale);

#endif
