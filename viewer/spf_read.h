// spf_read.h - reader of the plan file of the plot tool (docs/print-list-
// format.md, "Plan file"): the head of tables (colours, pens, line types,
// fonts, fillings, coordinate system) and the entities (lines, areas with
// their contours, texts). Lines that do not fit become problems with their
// line number; the input is untrusted and every count is checked against the
// lines that follow.
#ifndef KX_VIEWER_SPF_READ_H
#define KX_VIEWER_SPF_READ_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct Spf_Pen {
    double   width_mm = 0.18;
    int      colour = 0;
};

struct Spf_Font {
    double height_mm = 1.8;
    int    bold = 0;
    double slant = 0.0;   // degrees
};

struct Spf_Filling {
    double              angle = 0.0;      // degrees
    std::vector<double> spacing_mm;       // one per line family
    std::vector<int>    pen;
    std::vector<int>    turn;             // 1: the family turned by 90 degrees
};

struct Spf_Edge {
    double x = 0, y = 0;   // start point
    double arc = 0;        // radius of a circular edge (0: straight)
    int    pen = 0;
};

enum Spf_Entity_Kind { SPF_LINE, SPF_AREA, SPF_TEXT };

struct Spf_Entity {
    int                                kind = SPF_LINE;
    int                                line = 0;
    int                                pen = 0, linetype = 0, font = 0, alignment = 7;
    int                                filling = -1;
    double                             x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double                             angle = 0.0;   // degrees, counter-clockwise
    std::string                        text;
    std::vector<std::vector<Spf_Edge>> contours;      // outer contour first
};

struct Spf_Problem {
    int         line;
    std::string what;
};

struct Spf_Document {
    std::string                      title;
    double                           width = 0, height = 0;   // drawing size, cm
    double                           scale_m = 100, x0 = 0, y0 = 0;
    std::vector<uint32_t>            colours;   // index -> 0xRRGGBB; 0 black
    std::vector<Spf_Pen>             pens;
    std::vector<std::vector<double>> linetypes; // dash lengths, mm
    std::vector<Spf_Font>            fonts;
    std::vector<Spf_Filling>         fillings;
    std::vector<Spf_Entity>          entities;
    std::vector<Spf_Problem>         problems;
};

// True when the bytes begin like a plan file ("qelt-Sketra").
bool Spf_Is_Plan(const char* data, size_t size);
// Reads a plan file from memory; answers the number of problems.
int  Spf_Read_Buffer(const char* data, size_t size, Spf_Document* doc);

#endif
