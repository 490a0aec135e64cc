// femresults.h - the FEM results of a position per load combination: the
// section net with its node values is loaded from a result file into the
// position, every combination's forces turn the values into strains,
// stresses and utilisations at every node, and the per-node table over all
// combinations is built for the FEM page, the contour plots and the maxima of
// the verification.
// Two variants run through all of it: 0 the elastic view, 1 the plastic view.
// The source of a variant (FEM_Uses_Mesh_File): the node stress file of the
// current load combination ("e" of the elastic check on the thin-walled
// engine's outline net, "p" of the strain iteration; nine values per node, mm)
// or the position's FEM result file "_NN.res" of the FEM solver (twenty
// values per node, cm). A combination result keeps the two sources apart:
// fem_from_solver is filled from the FEM result file, fem_from_mesh from a
// node stress file.
#ifndef KX_APP_FEMRESULTS_H
#define KX_APP_FEMRESULTS_H

struct Position_Record;
struct Load_Combination_Result;
struct FEM_Result_Set;

enum { FEM_VARIANT_ELASTIC = 0, FEM_VARIANT_PLASTIC = 1 };

// Set by FEM_Build_Result_Sets at its end (also when it fails); the FEM page
// transfers the data into its view anew when it is set, and clears it.
extern int FEM_View_Refresh_Flag;

// 1 when the variant takes the node stress file: variant 0 for an elastic
// check (kind elastic or both) by the thin-walled engine, variant 1 for a
// plastic check (kind plastic or both) by the strain iteration; else 0 (the
// FEM result file).
int FEM_Uses_Mesh_File(const Position_Record* position, int variant);
// The result set of the combination that the variant's source fills.
FEM_Result_Set* FEM_Result_Slot(const Position_Record* position, Load_Combination_Result* result,
                                 int variant);

// Loads the net of the variant's source into the position and computes the
// node results of every combination (for the "p" file only of the combination
// it was written for), then the node tables. 0 when every node of every
// combination was computed; 1 when no net was loaded or a node's stresses
// were not computable.
int FEM_Build_Result_Sets(Position_Record* position, int variant);

// The verification run's build for one combination: loads the net of the
// variant's source and computes that combination's node results into a node
// table of one row (first = the combination); the result set is not kept.
// The last combination of an elastic check by the FE method takes the full
// build above, whose rows of every combination the final result shows (its
// result sets are given back too). Time and memory per combination are those
// of one net, whatever the number of combinations. Returns as
// FEM_Build_Result_Sets would.
int FEM_Build_Combination_Results(Position_Record* position, int variant, int combination);

// The source files whose bytes the builds above have read so far. A node
// stress file that this process wrote and that stands as written is not
// read: its net is made from the text the writer kept (the same numbers as
// the file gives), so the run's combinations do not count here.
int FEM_Source_File_Reads(void);

// The St. Venant torque (N·mm) the position's FEM net carries for the
// combination: the torque of the result (the one decision over the forces),
// except with the total-torsion flag on a net of the FEM solver, whose shear
// forces act in the centroid while the solver's unit shear fields pass
// through the net's own shear centre (net_shear_centre): their moment is
// then taken about that point by the same decision (Load_Forces_Decide_About),
// not about the line model's shear centre. 0 for a combination without a
// result.
double FEM_Net_Torque(const Position_Record* position, int combination);

// Strain (per mille), σ, τ, σv (N/mm²) and ω of a node for a combination;
// any output may be null. With node or combination negative, or combination
// not below the result count: the position's FEM net node count, outputs
// untouched. Else the outputs are zeroed first and the return is 0, or 1 when
// there is no node array, the node is not in it or has not the values of the
// source, the combination is not below the combination count, or the normal
// force acts on a section without area. The solver's net takes the torque
// of FEM_Net_Torque.
int FEM_Node_Stresses(Position_Record* position, int node, int combination, double* epsilon,
                      double* sigma, double* tau, double* sigma_v, double* omega, int variant);

// Rebuilds the per-combination rows and the governing row of every node of
// the position's node table from the result sets of the variant's source.
void FEM_Build_Node_Tables(Position_Record* position, int variant);

// Loads the file of the variant's source into the view net and copies its
// nodes (y, z in mm) and triangles into the position's FEM net.
void ShowNet_Load_Res_to_Position(Position_Record* position, int variant);

// Fills the view net from the position's FEM net for the FEM page: the
// position's mm turned back into the units of the variant's source (0.1 for
// the FEM result file, 1 for a node stress file); each node keeps as many
// values as the last load of a result file set. The view net stays empty when
// the position has no FEM nodes or elements.
void ShowNet_Load_Position_Net(Position_Record* position, int variant);

// Installs FEM_Build_Result_Sets and FEM_Build_Combination_Results as the
// verification run's services fem_build_result_sets and
// fem_build_combination_results, keeping the other services installed.
void FEM_Install_Result_Service(void);

#endif
