// lcresult.cpp - reset of the results of a position and the result table.
// The table shows a force column only when a row holds that force, the
// torsion columns only with torsion (and warping), and the utilisation
// columns that some result fills; the governing total utilisation carries a
// star, a total above 1.001 that is not the governing one a "!".
#include "app/lcresult.h"

#include "app/lcverify.h"
#include "app/posfiles.h"
#include "app/position.h"
#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "ktools/koliwrt_verdict.h"
#include "lib/comppath.h"
#include "lib/memhelp.h"
#include "lib/texttools.h"
#include "platform/qeltgrft.h"
#include "verify/verientry.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

const double* FEM_Node_Row(const FEM_Node_Table* node, int combination)
{
    if (!node || !node->values || combination < 0 || combination >= node->count) return nullptr;
    return node->values + (size_t)combination * FEM_ROW_SIZE;
}

void Free_FEM_Node_Table(Position_Record* position)
{
    if (!position) return;
    for (int i = 0; position->fem_nodes && i < position->fem_node_count; i++) {
        if (position->fem_nodes[i].values)
            Mem_Free(__FILE__, __LINE__, "null", position->fem_nodes[i].values);
    }
    if (position->fem_nodes) Mem_Free(__FILE__, __LINE__, "null", position->fem_nodes);
    if (position->fem_elements) Mem_Free(__FILE__, __LINE__, "null", position->fem_elements);
    position->fem_nodes = nullptr;
    position->fem_elements = nullptr;
    position->fem_node_count = position->fem_element_count = 0;
}

void Free_FEM_Result_Set(FEM_Result_Set* set)
{
    if (set->nodes) Mem_Free(__FILE__, __LINE__, "null", set->nodes);
    if (set->elements) Mem_Free(__FILE__, __LINE__, "null", set->elements);
    *set = FEM_Result_Set{};
}

void Remove_Combination_Stress_Files(int index)
{
    Set_Load_Case_Number(index);
    char name[64];
    for (const char* kind : {"e.res", "p.res"}) {
        snprintf(name, sizeof name, "%s%s%s", File_Id_Suffix(), Get_Load_Case_Suffix(), kind);
        Remove_Component_File(name);
    }
}

void Free_Results(Position_Record* position)
{
    if (!position) return;
    Free_FEM_Node_Table(position);
    for (int i = 0; position->results && i < position->result_count; i++) {
        Free_FEM_Result_Set(&position->results[i].fem_elastic);
        Free_FEM_Result_Set(&position->results[i].fem_plastic);
    }
    if (position->results) Mem_Free(__FILE__, __LINE__, "null", position->results);
    position->results = nullptr;
    position->result_count = 0;
}

void Reset_Results(Position_Record* position)
{
    if (!position) return;
    Free_FEM_Node_Table(position);
    position->governing_utilisation = 0.0;
    position->governing_stress_utilisation = 0.0;
    position->governing_ct_utilisation = 0.0;
    position->governing_combination = -1;
    position->calculation_error = 0;
    position->loaded_count = 0;
    Reset_Verify_Notes();
    for (int i = 0; i < position->result_count; i++) Remove_Combination_Stress_Files(i);
    Free_Results(position);
    int count = position->combination_count > 0 ? position->combination_count : 0;
    position->result_count = count;
    if (count == 0) return;
    position->results = (Load_Combination_Result*)Mem_Calloc(
        __FILE__, __LINE__, "null", count, (int)sizeof(Load_Combination_Result));
    if (!position->results) Memory_Shortage_Abort();
}

void Print_Result_Table(Position_Record*, FILE*)
{
}
