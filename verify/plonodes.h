// plonodes.h - the limit state of the strain iteration at the nodes of the
// thin-walled engine's outline triangulation (strain, normal, shear and
// comparison stress, and their extremes over the section, one line or one
// kind of line), and the report text of the strain iteration.
// Node values: strain in mm/m, stresses {sigma, tau, sigma_v} in kN/cm²; the
// text shows stresses in MN/m² (x 10).
#ifndef KX_VERIFY_PLONODES_H
#define KX_VERIFY_PLONODES_H

#include <cstdio>

#include "dwqb/dwqb_tri.h"
#include "verify/plo.h"

int PLO_Node_Result(const DWQB_Tri_Node* node, const Querschnitt* model, const Querschnittsgruppe* group,
                    const PLO_Result* result, const PLO_Line_Table* table, double* strain,
                    double* stresses);
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(const DWQB_Tri_Node* node, const PLO_Result* result,
                                                    const PLO_Line_Table* table, double* strain,
                                                    double* stresses);
// A walk over the nodes of one net within one evaluation: the engine's model
// and the group of the line last met, looked up again only where the line
// changes (the net's nodes come line by line). Starts zeroed; lives no longer
// than the walk, since the model is rebuilt between checks.
struct PLO_Node_Walk {
    Querschnitt* model;
    const Querschnittsgruppe* group;
    int line_id;
    int looked_up;
};
// Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result within a walk.
int PLO_Walk_Node_Result(PLO_Node_Walk* walk, const DWQB_Tri_Node* node, const PLO_Result* result,
                         const PLO_Line_Table* table, double* strain, double* stresses);
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(const DWQB_Triangulation* tri,
                                                           const PLO_Result* result,
                                                           const PLO_Line_Table* table, double* eps_min,
                                                           double* eps_max, double* min, double* max);
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(const DWQB_Triangulation* tri, int line_id,
                                                              const PLO_Result* result,
                                                              const PLO_Line_Table* table,
                                                              double* eps_min, double* eps_max,
                                                              double* min, double* max);
// Over the nodes of the lines of one kind (the kind of the line's table row).
int PLO_Node_Result_MinMax_By_Kind(const DWQB_Triangulation* tri, int kind, const PLO_Result* result,
                                   const PLO_Line_Table* table, double* eps_min, double* eps_max,
                                   double* min, double* max);
int PLO_Print_Result(FILE* stream, int, const char* prefix, const Section_Check_Forces* forces,
                     const PLO_Result* result, const PLO_Line_Table* table);
// The row of the line id and its index; null and the count when absent.
const PLO_Line_Row* PLO_Line_Table_Find(const PLO_Line_Table* table, int line_id, int* index);
int PLO_Applicable(const Section_Request* request, int flag, const char* name);
int Match_First_Word(const void* record, const int* key);
int Match_Third_Word(const void* record, const int* key);

#endif
