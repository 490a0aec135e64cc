// lcresult.h - the result of one load combination as the verification run
// fills it, the FEM node results of a position as the FEM road reads them,
// the reset of all results of a position before a run and whenever the
// position is cleared, and the result table of the print list.
// The result array belongs to the Position_Record; each result owns the node
// results and element triples of its two FEM result sets. The position's FEM
// node table owns the per-combination rows of its entries. This module alone
// gives back the FEM result memory of a position: its node table, its FEM net
// and the result sets of its results.
#ifndef KX_APP_LCRESULT_H
#define KX_APP_LCRESULT_H

#include "fem/femresult.h"

#include <cstdio>

struct Position_Record;

struct Load_Combination_Result {
    // The eight forces as verified (N, M_y, M_z, V_y, V_z, T_t, T_ω, B; N, N·mm, N·mm²).
    double N, M_y, M_z, V_y, V_z, T_t, T_w, B;
    double alpha;                 // principal-axis angle φ, rad
    double y_s, z_s;              // centroid, mm
    double y_M, z_M;              // shear centre, mm
    // Utilisations: 0 not run, -1 not computable, 1 < U < 1.001 stored as 1.
    double U_el, U_el_ct;         // elastic and elastic c/t utilisation
    double U_pl, U_pl_ct;         // plastic and plastic c/t utilisation
    double U_ct;                  // combined c/t utilisation
    double U;                     // total utilisation
    int    spare;
    // The FEM node results of the combination by their source (femresults.h):
    // the position's FEM result file, or a node stress file of the combination.
    FEM_Result_Set fem_from_solver;
    FEM_Result_Set fem_from_mesh;
};

// Gives back the position's FEM node table (with its rows) and element
// indices; both counts 0.
void Free_FEM_Node_Table(Position_Record* position);
// Gives back the position's FEM net (nodes with their values, elements);
// both counts 0.
void FEM_Free_Position_Net(Position_Record* position);
// Gives back the node results and element triples of a set; the set zeroed.
void Free_FEM_Result_Set(FEM_Result_Set* set);
// Removes the node stress files "P_NN_<i>e.res" and "..p.res" of combination
// i left by an earlier check (the load-case number of the core becomes i).
void Remove_Combination_Stress_Files(int index);

// Drops the results, the FEM node table and the node stress files of the
// earlier run; then one zeroed result per load combination, the governing
// values 0 and the governing combination -1.
void Reset_Results(Position_Record* position);
// Everything Reset_Results allocates, given back (the counts become 0).
void Free_Results(Position_Record* position);

// The table "Schnittgrößen und Ausnutzungen" of the results: nothing without a
// print list or when the result count differs from the combination count.
void Print_Result_Table(Position_Record* position, FILE* print);

#endif
