// ravo_detail.h - small detail symbols chosen by a code, each one group in
// the current graphic block: side views of stacked filled rectangles with a
// dash-dot axis (codes 0 and 1), a filled hexagon with an axis cross (2), the
// same with a smaller hexagon inside (3), a line with end ticks with and
// without an end hook (4, 5), and an axis cross with a dot with and without a
// diagonal mark (6, 7). Other codes draw only the group.
// a is the symbol's size (its nominal diameter), (x, y) its reference point
// and d the length of codes 4 and 5, all world units; the side views also use
// the fixed lengths 4 and 5. Fillings are set for the block and, separately,
// for the plan file.
#ifndef KX_KTOOLS_RAVO_DETAIL_H
#define KX_KTOOLS_RAVO_DETAIL_H

void Grafic_Detail_Symbol(unsigned int code, double a, double x, double y, double d);

#endif
