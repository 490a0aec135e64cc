// lcresult.cpp - reset of the results of a position.
#include "app/lcresult.h"

#include "app/posfiles.h"
#include "app/position.h"
#include "lib/memhelp.h"

static void _Free_Set(FEM_Result_Set* set)
{
    if (set->nodes) Mem_Free(__FILE__, __LINE__, "null", set->nodes);
    if (set->elements) Mem_Free(__FILE__, __LINE__, "null", set->elements);
    *set = FEM_Result_Set{};
}

void Free_Results(Position_Record* position)
{
    if (!position) return;
    if (position->fem_nodes) Mem_Free(__FILE__, __LINE__, "null", position->fem_nodes);
    if (position->fem_elements) Mem_Free(__FILE__, __LINE__, "null", position->fem_elements);
    position->fem_nodes = nullptr;
    position->fem_elements = nullptr;
    position->fem_node_count = position->fem_element_count = 0;
    for (int i = 0; position->results && i < position->result_count; i++) {
        _Free_Set(&position->results[i].fem_elastic);
        _Free_Set(&position->results[i].fem_plastic);
    }
    if (position->results) Mem_Free(__FILE__, __LINE__, "null", position->results);
    position->results = nullptr;
    position->result_count = 0;
}

void Reset_Results(Position_Record* position)
{
    if (!position) return;
    position->governing_utilisation = 0.0;
    position->governing_stress_utilisation = 0.0;
    position->governing_ct_utilisation = 0.0;
    position->governing_combination = -1;
    position->calculation_error = 0;
    position->loaded_count = 0;
    Remove_Node_Stress_Files(position->result_count);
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
