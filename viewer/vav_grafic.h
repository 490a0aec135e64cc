// vav_grafic.h - drawing of a graphic block ("#SHOWGRAFIC") of the print list.
// The block's window (x1, x2, y1, y2, block units = cm on paper) maps onto the
// page with x1 at the left and y2 at the top (so a block whose y1 >= y2 has
// its y axis running downward), shrunk by a factor when it does not fit.
// Text angles (" 14") are degrees counter-clockwise on the paper.
#ifndef KX_VIEWER_VAV_GRAFIC_H
#define KX_VIEWER_VAV_GRAFIC_H

#include "viewer/vav_read.h"

#include <cairo.h>
#include <string>

// Width and height of the block in cm at scale 1 (at least 0.1 each).
void Viewer_Grafic_Size(const Vav_Grafic_Head& head, double* width, double* height);

// Draws the elements events[first, last) of a block whose head is head with
// its top left corner at (left, top) cm, shrunk by factor k. base_dir is the
// directory of the print list, for pictures named by a relative path.
void Viewer_Draw_Grafic(const Vav_Grafic_Head& head, const std::vector<Vav_Event>& events,
                        size_t first, size_t last, double left, double top, double k,
                        const std::string& base_dir);

// Fills the current path in the look of a filling (0 the paper white, 1 to 40
// hatchings, 41 to 64 shades from light grey to full ink) in the ink colour
// (0xRRGGBB); the path is consumed. False for a filling outside 0 to 64.
bool Viewer_Fill_Filling(cairo_t* cr, int filling, uint32_t ink);
// Parallel lines at the angle (degrees, counter-clockwise on paper) and
// distance (pt) over the current clip, in the current source colour.
void Viewer_Hatch(cairo_t* cr, double angle_deg, double spacing_pt, double width_pt);

#endif
