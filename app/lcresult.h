// lcresult.h - the result of one load combination as the verification run
// fills it, the FEM result sets inside it, and the reset of all results of a
// position before a run and whenever the position is cleared.
// The result array belongs to the Position_Record; each result owns the node
// results and element triples of its two FEM result sets.
#ifndef KX_APP_LCRESULT_H
#define KX_APP_LCRESULT_H

#include <cstdio>

struct Position_Record;
struct FEM_Node_Result;

// The FEM results of one combination (elastic or plastic).
struct FEM_Result_Set {
    int              first;
    int              node_count;
    int              element_count;
    FEM_Node_Result* nodes;      // owned
    int*             elements;   // owned, node-index triples
};

struct Load_Combination_Result {
    // The eight forces as verified (N, M_y, M_z, V_y, V_z, T_t, T_ω, B; N, N·mm, N·mm²).
    double N, M_y, M_z, V_y, V_z, T_t, T_w, B;
    double alpha;                 // principal-axis angle, degrees
    double y_s, z_s;              // centroid
    double y_M, z_M;              // shear centre
    double U_el, U_el_ct;         // elastic and elastic c/t utilisation
    double U_pl, U_pl_ct;         // plastic and plastic c/t utilisation
    double U_ct;                  // combined c/t utilisation
    double U;                     // total utilisation
    FEM_Result_Set fem_elastic;
    FEM_Result_Set fem_plastic;
};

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
