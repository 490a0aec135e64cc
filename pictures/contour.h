// contour.h - contour plots of the FEM node results in the print list: per
// quantity (strain, stresses, utilisation) a caption table and a graphic
// block in which every mesh triangle carries the values at its corners, with
// a legend of ten classes; the plots stand side by side in rows.
// The plots read the node results through a Contour_Source, the view of a
// position's FEM data that the program fills: they never change it.
#ifndef KX_PICTURES_CONTOUR_H
#define KX_PICTURES_CONTOUR_H

#include <cstdio>

struct FEM_Node_Table;

// What the contour plots and the point tables read of a position.
struct Contour_Source {
    int                   node_count;      // FEM nodes
    const FEM_Node_Table* nodes;           // node_count entries
    int                   triangle_count;  // mesh elements
    const int*            triangles;       // 3 node indexes (from 0) per triangle
    int                   material_kind;   // 1: aluminium (partial utilisations shown)
    int                   palette;         // 0, 1 or 2: contour palette of the position
    int                   large_plots;     // non-zero: large contour plots
};

// Quantity codes of the plots: the value of a node that each one shows.
enum {
    CONTOUR_SIGMA_X = 3, CONTOUR_UTILISATION = 4, CONTOUR_EPSILON = 21, CONTOUR_TAU = 30,
    CONTOUR_SIGMA_V = 31
};

// Flag bits of Print_Contour_Plots and Print_Contour_Point_Tables.
enum {
    CONTOUR_PLOTS = 0x1, CONTOUR_TABLES = 0x2, CONTOUR_FINAL = 0x4, CONTOUR_FINAL_2 = 0x8,
    CONTOUR_STRAINS = 0x10, CONTOUR_STRESSES = 0x40, CONTOUR_UTILISATIONS = 0x80,
    CONTOUR_EXTREME_NODES = 0x200, CONTOUR_LIMIT_STRESSES = 0x400
};

#define CONTOUR_CAPTION_LINES 6
#define CONTOUR_CAPTION_SIZE  80

// The description of the current plot.
struct Contour_Plot_Context {
    char   caption[CONTOUR_CAPTION_LINES][CONTOUR_CAPTION_SIZE];   // lines 1 to 6
    int    selector;        // n >= 0: combination n; -m: combinations 0 to m-1
    double lower, upper;    // legend limits; magnitude up to 1e-6: the data's extreme
    double width, height;   // plot size in cm of paper, updated by each plot
    // Segments drawn over the triangles, in node coordinates; the arrays are
    // the caller's (Print_Contour_Plots draws none).
    int     outline_count;
    double* outline_y1;
    double* outline_z1;
    double* outline_y2;
    double* outline_z2;
};

// The section's y (the frame of the section picture, y to the left) of a
// node of the position's net, which holds y with the opposite sign (the net
// as the window's FEM view reads it, mirrored and moved). The point tables
// print it and the contour plots place the node by it.
double Contour_Node_Section_Y(double net_y);

// The plots that the flags select, for one combination (combination >= 0,
// count 0) or, with CONTOUR_FINAL or CONTOUR_FINAL_2, the maximum utilisation
// over the count combinations. Nothing without a print list, a source or
// CONTOUR_PLOTS. Node tables without the rows asked for, or triangles that
// name nodes outside the table, write nothing after one line on standard error.
void Print_Contour_Plots(int combination, int count, const Contour_Source* source, int flags,
                         FILE* print);

// One plot of the quantity code; with all_combinations, each node's maximum
// over the selector's combinations. 1 when written; 0 when left out: no
// nodes, values all zero or a section without extent leave it out silently;
// rows or triangles unfit to use and a shortage of memory after one line on
// standard error.
int Plot_Contour_Graphic(FILE* print, Contour_Plot_Context* context, int node_count,
                         const FEM_Node_Table* nodes, int triangle_count, const int* triangles,
                         int code, int all_combinations);

// Sets the next plot beside the last one in the row, or starts a new row (a
// width below 1 cm starts one).
void Place_Contour_Plot(FILE* print, double width, double row_width);

// 1 when every node holds a result row for each of the count combinations
// from first on and every triangle names three nodes of the table; else 0
// after one line on standard error naming the plot or table (what).
int Contour_Source_Usable(const char* what, int node_count, const FEM_Node_Table* nodes,
                          int first, int count, int triangle_count, const int* triangles);

#endif
