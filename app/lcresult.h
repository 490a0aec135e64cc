// lcresult.h - the result of one load combination as the verification run
// fills it, the FEM node results of a position as the FEM road reads them,
// the reset of all results of a position before a run and whenever the
// position is cleared, and the result table of the print list.
// The result array belongs to the Position_Record; each result owns the node
// results and element triples of its two FEM result sets. The position's FEM
// node table owns the per-combination rows of its entries.
#ifndef KX_APP_LCRESULT_H
#define KX_APP_LCRESULT_H

#include <cstdio>

struct Position_Record;

// The values of one FEM node for one load combination: strain (per mille),
// stresses (N/mm²), the warping value ω and the utilisations of σx, τ, σv
// and the node's total utilisation U.
struct FEM_Node_Result {
    double epsilon, sigma_x, tau, sigma_v, omega;
    double U_sigma_x, U_tau, U_sigma_v, U;
    int    spare;
    int    number;
};

// A row of FEM_Node_Table.values: ten doubles per load combination, in this
// order (the tenth is 0).
enum {
    FEM_ROW_EPSILON, FEM_ROW_SIGMA_X, FEM_ROW_TAU, FEM_ROW_SIGMA_V, FEM_ROW_OMEGA,
    FEM_ROW_U_SIGMA_X, FEM_ROW_U_TAU, FEM_ROW_U_SIGMA_V, FEM_ROW_U, FEM_ROW_SIZE = 10
};

// One node of the position's FEM net with its values over all combinations.
struct FEM_Node_Table {
    int     number;
    double  y, z;              // mm
    int     count;             // rows held (one per load combination, from 0)
    double* values;            // owned: count rows of FEM_ROW_SIZE doubles
    double  governing[9];      // the row of the governing combination (ε .. U)
    int     marker;            // -1 until a combination was taken as governing
};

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
    double alpha;                 // principal-axis angle φ, rad
    double y_s, z_s;              // centroid, mm
    double y_M, z_M;              // shear centre, mm
    // Utilisations: 0 not run, -1 not computable, 1 < U < 1.001 stored as 1.
    double U_el, U_el_ct;         // elastic and elastic c/t utilisation
    double U_pl, U_pl_ct;         // plastic and plastic c/t utilisation
    double U_ct;                  // combined c/t utilisation
    double U;                     // total utilisation
    int    spare;
    FEM_Result_Set fem_elastic;
    FEM_Result_Set fem_plastic;
};

// The row of a node for the combination, or null when the node holds none.
const double* FEM_Node_Row(const FEM_Node_Table* node, int combination);
// Gives back the position's FEM node table (with its rows) and element
// indices; both counts 0.
void Free_FEM_Node_Table(Position_Record* position);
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
