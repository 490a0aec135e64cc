// winpoly.h - the window picture of an imported section on the cross-section
// page: the polygon form as filled solids with their holes cut out again,
// with the axes through the centroid, S and M; the line form as the drawing
// of its thin-walled model through the screen transform.
#ifndef KX_PICTURES_WINPOLY_H
#define KX_PICTURES_WINPOLY_H

struct Profile_Record;

// The box (x0, y0)-(x1, y1) is painted in the page background first; a scale
// (px per mm) below 0.001 fits a polygon-form section into the box with a
// margin of 10 px and trims the box to it. Returns the model drawing's result
// in the line form, else 0.
int Draw_Polygon_Section(int x0, int y0, int x1, int y1, double scale, Profile_Record* profile);

#endif
