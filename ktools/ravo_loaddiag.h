// ravo_loaddiag.h - member load diagrams: a quantity along a straight member
// from P1 to P2, q1 at the start changing linearly to q2 at the end, drawn as
// the member line and a row of open arrows that either lie along the member
// (an axial load) or stand on it with lengths equal to the local value, their
// tails joined by a value line (a load in x, in y, or square to the member).
// Values are drawn as world lengths; each arrow is its own group, the diagram
// as a whole is not grouped. A member of length 0 draws its defined minimum
// (one division along x) and says so.
#ifndef KX_KTOOLS_RAVO_LOADDIAG_H
#define KX_KTOOLS_RAVO_LOADDIAG_H

// Arrows head to tail along the member, one per 300 units of length, each
// pointing in the sense of the sign of its value; a row ending in 0 stops.
void Grafic_Load_Diagram_Along(double x1, double y1, double x2, double y2, double q1, double q2);
// One arrow per 200 units of length, from P - (q, 0), P + (0, q) or P + q m
// (m the left normal) onto the station P.
void Grafic_Load_Diagram_X(double x1, double y1, double x2, double y2, double q1, double q2);
void Grafic_Load_Diagram_Y(double x1, double y1, double x2, double y2, double q1, double q2);
void Grafic_Load_Diagram_Normal(double x1, double y1, double x2, double y2, double q1, double q2);

#endif
