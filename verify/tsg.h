// tsg.h - partial forces of the lines of a section: the thin-walled engine's
// line table of unit partial forces (dwqb_tsg.h) applied to one set of shear
// forces and torsion moments. Per line: the shear-force components along y
// and z, the St. Venant torsion share, the largest shear stress and the shear
// utilisation tau sqrt(3) / f_y; and the closing errors of the sums against
// the section forces. Lines cut into pieces (arcs) carry a sub-table, so the
// table is a tree; leaf mode walks it by its pieces.
// Units: kN, kNcm, cm, kN/cm².
#ifndef KX_VERIFY_TSG_H
#define KX_VERIFY_TSG_H

#include "dwqb/dwqb_tsg.h"
#include "verify/sectiondata.h"

struct TSG_Line_Result {
    int    line_id;
    double y, z;          // reference point of the line (cm)
    double direction;     // the third geometric value of the row (rad)
    double V_1, V_2;      // shear-force components along y, z (kN)
    double T;             // St. Venant torsion share (kNcm)
    double tau;           // largest shear stress (kN/cm²)
    double U;             // shear utilisation
};

// One block: the header, then the rows.
struct TSG_Part_Forces_Result {
    TSG_Line_Result* rows;
    int    count;
    int    capacity;
    int    section_key;   // the table's key (its cell count)
    double U_max;
    double dV_y, dV_z;    // closing errors of the shear forces
    double reserved;
    double dT;            // closing error of the torsion moments
};

// The partial forces of every row (every leaf in leaf mode) into *result, a
// block of at least min_rows rows that is kept while large enough: 1, or 0
// (*result null when no block could be had).
int TSG_Part_Forces(const Section_Check_Forces* forces, const DWQB_TSG_Table* table, double f_y,
                    TSG_Part_Forces_Result** result, int min_rows, int leaf_mode);
int TSG_Line_Stress(const Section_Check_Forces* forces, const DWQB_TSG_Line* row, double f_y,
                    TSG_Line_Result* out);
int TSG_Count_Leaves(const DWQB_TSG_Pieces* pieces);
const DWQB_TSG_Line* TSG_Find_Leaf(const DWQB_TSG_Line* row, int leaf, int* offset);
const DWQB_TSG_Line* TSG_Get_Row(const DWQB_TSG_Table* table, int index, int leaf_mode,
                                 int* top_index, int* part_index);
int  TSG_Count_Rows(const DWQB_TSG_Table* table, int leaf_mode);
void TSG_Free_Part_Forces(TSG_Part_Forces_Result* result);

#endif
