// femresult.h - the FEM node results of a position as the FEM road builds
// them and the verification, the contour plots and the point tables read
// them: per node its values over all load combinations, and per combination
// the node results with the element triples of the net.
#ifndef KX_FEM_FEMRESULT_H
#define KX_FEM_FEMRESULT_H

// The values of one FEM node for one load combination: strain (per mille),
// stresses (N/mm²), the warping value ω and the utilisations of σx, τ, σv
// and the node's total utilisation U; U_unrounded is U before the 1.001 rule
// (the same mark where U is not computable).
struct FEM_Node_Result {
    double epsilon, sigma_x, tau, sigma_v, omega;
    double U_sigma_x, U_tau, U_sigma_v, U;
    double U_unrounded;
    int    spare;
    int    number;
};

// A row of FEM_Node_Table.values: ten doubles per load combination, in this
// order (the tenth is U before the 1.001 rule, which the verification stores).
enum {
    FEM_ROW_EPSILON, FEM_ROW_SIGMA_X, FEM_ROW_TAU, FEM_ROW_SIGMA_V, FEM_ROW_OMEGA,
    FEM_ROW_U_SIGMA_X, FEM_ROW_U_TAU, FEM_ROW_U_SIGMA_V, FEM_ROW_U, FEM_ROW_U_UNROUNDED,
    FEM_ROW_SIZE = 10
};

// One node of the position's FEM net with its values over all combinations.
struct FEM_Node_Table {
    int     number;
    double  y, z;              // mm
    int     count;             // rows held (one per load combination, from first)
    double* values;            // owned: count rows of FEM_ROW_SIZE doubles
    double  governing[9];      // the row of the governing combination (ε .. U)
    int     marker;            // -1 until a combination was taken as governing
    int     first;             // the combination of the first row (0: all of them)
};

// The FEM results of one combination from one source: a combination result
// holds one set filled from the FEM result file and one from a node stress file.
struct FEM_Result_Set {
    int              first;
    int              node_count;
    int              element_count;
    FEM_Node_Result* nodes;      // owned
    int*             elements;   // owned, the node numbers of every element's corners
};

// A node of the position's FEM net as loaded from a result file: its number,
// y, z in mm and its values (20 from the FEM result file, 9 from a node
// stress file; value_count says which).
struct FEM_Net_Node {
    int     number;
    double  y, z;
    int     value_count;
    double* values;            // owned
};

// A triangle of the position's FEM net: its number (1..m in file order) and
// the node numbers of its corners.
struct FEM_Net_Element {
    int number;
    int corners[3];
};

// The shear centre of a FEM net about the net's own centroid, in the axes y,
// z of the section (not mirrored as the view places the nodes): the point
// the solver's unit shear fields V_y, V_z pass through (Tiverk's constants
// YM, ZM, the pole about which the warping ordinate is orthogonal to y and
// z). known 0: the net gives none (a node stress file, whose fields are the
// line model's, or a result file without YM, ZM or without area).
struct FEM_Net_Shear_Centre {
    double y_M, z_M;
    int    known;
};

// The row of a node for the combination, or null when the node holds none
// (the combination lies outside first .. first + count - 1).
const double* FEM_Node_Row(const FEM_Node_Table* node, int combination);

#endif
