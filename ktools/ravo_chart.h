// ravo_chart.h - charts: a graphic block of its own, fitted so that a range
// of x values and a range of y values fill a frame of given size on paper.
// Chart_Open opens the block and draws the axes with heads and titles, the
// ticks with their values and an optional dashed grid; the caller draws its
// curves with the primitives in the chart's value units; Chart_Close ends the
// block. Chart_Quick_Curve writes a whole small chart of one polyline in one
// call. Grafic_Bold_Text writes a text four times, slightly offset.
#ifndef KX_KTOOLS_RAVO_CHART_H
#define KX_KTOOLS_RAVO_CHART_H

#include <cstdio>

#define CHART_TITLE_SIZE 100

struct Chart_Frame {
    double width, height;   // size on paper, block units (5, 5)
    double top_margin;      // room above the y range (0.5)
    double right_margin;    // room right of the x range (0.5)
    double bottom_margin;   // room below the y range (0.5)
    double left_margin;     // room left of the x range (0.5)
    double x_min, x_max;    // x range, value units (0, 100)
    double y_min, y_max;    // y range (0, 100)
    int    x_direction;     // 1: x grows rightward, else leftward; 3 right-aligns the x title (1)
    int    y_direction;     // 0: y grows upward, else downward; 2 bottom-aligns the y title (0)
    double x_step, y_step;  // tick distances; 0 or less: no ticks (-1)
    int    grid;            // non-zero: a dashed grid line at every tick (0)
    char   x_title[CHART_TITLE_SIZE];
    char   y_title[CHART_TITLE_SIZE];
};

// 1 when the program starts; set by Chart_Open (0 after a refused frame).
// Chart_Close and Chart_Quick_Curve write nothing while it is 0.
extern int Chart_Valid;

Chart_Frame* Chart_Frame_Defaults(Chart_Frame* frame);
// 0: the block is open and the frame drawn; 1: refused, nothing written (a
// range of almost no width, a frame without room for it, or a value that is
// no number).
int  Chart_Open(FILE* file, const Chart_Frame* frame);
void Chart_Close(void);
// A complete graphic block of width x height block units with the two axes
// through 0 and the polyline of the n points. Returns 0, or 1 when nothing
// was written (the chart refused, an empty range, a value that is no number).
int  Chart_Quick_Curve(FILE* file, int n, const double x[], const double y[], int x_direction,
                       int y_direction, double width, double height);
void Grafic_Bold_Text(double x, double y, const char* text);

#endif
