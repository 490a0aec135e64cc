// ravo_band.h - the hatched band: a band of width e along one side of a
// horizontal or vertical base line, for example to mark a strip along an
// edge. In the print list a rectangle in filling 45 with a dotted pattern, in
// the plan file a row of 45-degree hatch strokes written as plan lines
// instead of a plan area. One group in the current graphic block.
// Side code (for the base P1 -> P2 running along +x / +y): 0 below / left,
// 1 above / right, 2 below / right, 3 above / left; the sides swap for a base
// running the other way. A base that is neither horizontal nor vertical draws
// nothing and says so.
#ifndef KX_KTOOLS_RAVO_BAND_H
#define KX_KTOOLS_RAVO_BAND_H

void Grafic_Hatched_Band(double x1, double y1, double x2, double y2, double e, int side);

#endif
