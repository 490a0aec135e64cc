// ravo_distrib.h - the value distribution diagram: how a value is distributed
// over a height, as a distribution of stresses over the depth of a section is
// drawn. n values at n positions become a filled polygon between a zero line
// and the value line inside a box of the current graphic block, with a value
// scale of ticks and numbers along its top, the title turned upright beside
// it and an optional caption below. One group.
// The box, the text height h and the constant gaps (0.04 box gap, 0.06 half
// tick, 0.02 tick text gap) are added to world coordinates as they stand:
// they are block units in a block whose scales are 1.
// When all values are equal, the first and last of the caller's values are
// set to 0, so that the diagram starts and ends on its zero line.
#ifndef KX_KTOOLS_RAVO_DISTRIB_H
#define KX_KTOOLS_RAVO_DISTRIB_H

#define DISTRIBUTION_MAX_VALUES 100

// Values v[i] at positions p[i] (drawn at y1 + p[i] (y2 - y1) / span of p).
// 1: drawn; 0: refused and nothing written (n outside 2 to 100, positions
// spanning less than 0.1, a box narrower or lower than 0.1, a value or
// position that is no number).
int Grafic_Distribution_Diagram(double x1, double y1, double x2, double y2, const double p[],
                                double v[], int n, const char* title, const char* caption,
                                double h);
// The same over n stations evenly spaced over the box height, for the range
// z1 to z2 (refused when it spans less than 0.1).
int Grafic_Distribution_Diagram_Even(double x1, double y1, double x2, double y2, double z1,
                                     double z2, double v[], int n, const char* title,
                                     const char* caption, double h);

#endif
