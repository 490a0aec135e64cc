// dwqb_tsg.h - the line table of partial internal forces: per plate line (arc
// lines also per piece of about pi/8) its share of unit shear forces, of the
// unit warping torsion flow and of the St. Venant torsion moment, as the
// elastic solution of the engine distributes them, referred to the shear
// centre. The shear shares are corrected by area so that they add up exactly
// to the unit forces. Units: cm; forces per unit force, moments in cm.
// The caller owns the table (one block of header and rows) and frees it with
// DWQB_Free_TSG_Lines.
#ifndef KX_DWQB_DWQB_TSG_H
#define KX_DWQB_DWQB_TSG_H

#include "dwqb/dwqb_model.h"

struct DWQB_TSG_Pieces;

struct DWQB_TSG_Line {
    int    line_id;
    int    kind;
    double y_c, z_c;       // centroid of the line (piece)
    double direction;      // of the chord (of a piece's middle tangent), rad
    double v_yy, v_yz;     // Vy share for unit Vy, unit Vz
    double v_zy, v_zz;     // Vz share for unit Vy, unit Vz
    double v_wy, v_wz;     // Vy and Vz shares of the unit warping torsion flow
    double t_share;        // own I_T over the section's I_T
    double t_cell_y, t_cell_z;   // shares of the unit cell torsion flow
    double area, inv_area, inv_area_b;
    double torsion_factor; // 4 / (u (2A - u^2)), u the smaller of t_m and A/t_m
    double omega_mean;     // sectorial coordinate about the shear centre
    double mean_thickness; // A / L
    double length;
    DWQB_TSG_Pieces* pieces;   // arcs: the pieces, else null
};

struct DWQB_TSG_Pieces {
    DWQB_TSG_Line* rows;
    int row_count;
    int capacity;
};

struct DWQB_TSG_Table {
    DWQB_TSG_Line* rows;    // inside the same block
    int    row_count;
    int    capacity;
    int    cell_count;
    double y_M, z_M;
    double sum_v_yy, sum_v_yz, sum_v_wy, sum_t_cell_y;
    double sum_v_zy, sum_v_zz, sum_v_wz, sum_t_cell_z;
    double torsion_vy, torsion_vz, torsion_w, torsion_t;
};

// Builds (or rebuilds in place when large enough) the table of at least
// min_rows rows: 1, or 0 (out of memory: *table null; a full table: the rows
// so far). *table always holds the current table.
int  DWQB_Build_TSG_Lines(DWQB_TSG_Table** table, int min_rows);
// Sorts the rows by line id; returns row_count (0 for null).
int  DWQB_Sort_TSG_Lines(DWQB_TSG_Table* table);
void DWQB_Free_TSG_Lines(DWQB_TSG_Table* table);
// Frees the piece table of one row and clears its pointer (a null row or one
// without pieces is left alone); DWQB_Free_TSG_Lines does this for every row.
void DWQB_Free_TSG_Row(DWQB_TSG_Line* row);
// One row of a line: 1, or 0 without a line, row or result.
int  DWQB_Fill_TSG_Line(DWQB_Line* line, DWQB_TSG_Line* row);

#endif
