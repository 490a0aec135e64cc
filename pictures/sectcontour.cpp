// sectcontour.cpp - the outline of the thin-walled engine's current model as
// points and as print-list lines.
// A straight segment is one piece; an arc with a subdivision count c > 1 is c
// chords, twice as many on the two plate faces (segments 2 and 7 of the ten),
// which are the long arcs of a curved plate. The pieces end at the parameters
// t_i = -1 + 2 i / n of the segment, so the segment's own start point (t = -1)
// is the end of the segment before it and is not repeated. The arcs are also
// handed out whole, by their two ends and their middle (t = -1, 0, +1): a
// linear function's extreme between the points lies on one of them.
#include "pictures/sectcontour.h"

#include "dwqb/dwqb_model.h"
#include "dwqb/dwqb_outline.h"
#include "ktools/koliplot.h"
#include "ktools/koliplot_line.h"
#include "pictures/plotcol.h"
#include "pictures/sectframe.h"

static const int CONTOUR_PEN = 2;

// Outlines exist only in outline mode: the model's own flag or the engine's switch.
static bool _Outlines_Available(void)
{
    const DWQB_Section_Header& h = DWQB_Model.header;
    if (!(h.flags & DWQB_FLAG_OUTLINE) && !DWQB_Model.outline_switch) return false;
    return h.line_count > 0;
}

// Lines of the model whose identifiers the header holds.
static int _Model_Line_Count(void)
{
    const int n = DWQB_Model.header.line_count;
    return n < DWQB_HEADER_MAX ? n : DWQB_HEADER_MAX;
}

static bool _Segment_Drawn(const DWQB_Outline_Segment& seg)
{
    return (seg.flags & DWQB_SEG_USED) && !(seg.flags & DWQB_SEG_HIDDEN);
}

// Pieces of segment k of a line's ten.
static int _Segment_Pieces(const DWQB_Outline_Segment& seg, int k)
{
    if (!(seg.flags & DWQB_SEG_ARC) || seg.subdiv <= 1) return 1;
    return (k == 2 || k == 7) ? 2 * seg.subdiv : seg.subdiv;
}

// The outline segments of the i-th line of the model, or null.
static const DWQB_Outline_Segment* _Model_Line_Outline(int i)
{
    return DWQB_Line_Outline(DWQB_Model.header.line_id[i]);
}

// Calls visit(segment, k) for every used, not hidden segment of the model's
// lines in model order, until it returns false.
template <typename Visit>
static void _Walk_Drawn_Segments(Visit visit)
{
    const int lines = _Model_Line_Count();
    for (int i = 0; i < lines; ++i) {
        const DWQB_Outline_Segment* outline = _Model_Line_Outline(i);
        if (!outline) continue;
        for (int k = 0; k < DWQB_OUTLINE_SEGMENTS; ++k)
            if (_Segment_Drawn(outline[k]) && !visit(outline[k], k)) return;
    }
}

int Sample_Section_Contour(double* y, double* z, int max_points)
{
    if (!_Outlines_Available() || !y || !z) return 0;
    int count = 0;
    _Walk_Drawn_Segments([&](const DWQB_Outline_Segment& seg, int k) {
        const int n = _Segment_Pieces(seg, k);
        for (int p = 1; p <= n; ++p) {
            if (count >= max_points) return false;
            DWQB_Outline_Point(-1.0 + 2.0 * p / n, &seg, &y[count], &z[count]);
            ++count;
        }
        return true;
    });
    return count;
}

int Sample_Section_Contour_Arcs(double* y, double* z, int max_arcs)
{
    if (!_Outlines_Available() || !y || !z) return 0;
    int count = 0;
    _Walk_Drawn_Segments([&](const DWQB_Outline_Segment& seg, int) {
        if (!(seg.flags & DWQB_SEG_ARC)) return true;
        if (count >= max_arcs) return false;
        for (int j = 0; j < 3; ++j) DWQB_Outline_Point(j - 1.0, &seg, &y[3 * count + j], &z[3 * count + j]);
        ++count;
        return true;
    });
    return count;
}

void Plot_Section_Contour(double y_offset, double z_offset, double scale)
{
    if (!_Outlines_Available()) return;
    const int lines = _Model_Line_Count();
    for (int i = 0; i < lines; ++i) {
        const DWQB_Outline_Segment* outline = _Model_Line_Outline(i);
        if (!outline) continue;
        Grafic_Begin_Group();
        Select_Plot_Colour(Plot_Brown);
        Grafic_Set_Pen(CONTOUR_PEN);
        for (int k = 0; k < DWQB_OUTLINE_SEGMENTS; ++k) {
            if (!_Segment_Drawn(outline[k])) continue;
            const int n = _Segment_Pieces(outline[k], k);
            double y0, z0;
            DWQB_Outline_Point(-1.0, &outline[k], &y0, &z0);
            for (int p = 1; p <= n; ++p) {
                double y1, z1;
                DWQB_Outline_Point(-1.0 + 2.0 * p / n, &outline[k], &y1, &z1);
                Grafic_Line(scale * Section_Across(y0) + y_offset, scale * z0 + z_offset,
                            scale * Section_Across(y1) + y_offset, scale * z1 + z_offset);
                y0 = y1;
                z0 = z1;
            }
        }
        Grafic_End_Group();
    }
}
