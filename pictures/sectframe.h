// sectframe.h - the one drawing convention of every section picture: the
// section is seen from the end of the member with its x axis towards the
// reader, so its y axis points to the left and its z axis downward. A picture
// lays out its own across coordinate to the right (paper x, window pixels),
// so a section's y enters every picture through Section_Across: the print
// list's section picture, its contour plots of the FE results (and the plan
// file that receives them), the pictures of imported sections and the window
// pictures all show a channel with its web on the same side.
#ifndef KX_PICTURES_SECTFRAME_H
#define KX_PICTURES_SECTFRAME_H

// The across coordinate (growing to the right) of the section coordinate y,
// in the unit of y.
double Section_Across(double y);
// The section coordinate y of an across coordinate; the inverse of the above.
double Section_Y_Of_Across(double across);

#endif
