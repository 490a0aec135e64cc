// lcresult.h - the FEM node results of a position as the FEM road reads them,
// the reset of all results of a position before a run and whenever the
// position is cleared, and the result table of the print list.
// The result record of one load combination (Load_Combination_Result) is
// loadcomb.h's, beside the decision over its forces that it keeps.
// The result array belongs to the Position_Record; each result owns the node
// results and element triples of its two FEM result sets. The position's FEM
// node table owns the per-combination rows of its entries. This module alone
// gives back the FEM result memory of a position: its node table, its FEM net
// and the result sets of its results.
#ifndef KX_APP_LCRESULT_H
#define KX_APP_LCRESULT_H

#include "app/loadcomb.h"
#include "fem/femresult.h"

#include <cstdio>

struct Position_Record;


// The blocks of the FEM net and node tables that a run keeps from one load
// combination to the next: each combination's net, node table, rows and
// scratch results reuse them instead of asking the allocator anew (a run of
// thousands of combinations would otherwise give the memory back to the
// system and fault it in again for each). Capacities count entries; a
// position's net or table whose array is the kept one has its values or rows
// in the kept value or row block. Free_Results gives them back.
struct FEM_Kept_Blocks {
    FEM_Net_Node*    net_nodes;
    FEM_Net_Element* net_elements;
    double*          net_values;    // the values of every net node, one node after the other
    FEM_Node_Table*  fem_nodes;
    int*             fem_elements;
    double*          fem_rows;      // the rows of every table entry, one entry after the other
    FEM_Node_Result* set_nodes;     // the node results of the combination being built
    int*             node_index;    // table position by node number (femresults.cpp)
    // The bytes of the file the kept net was last read from and how it was
    // read (femresults.cpp); source_size -1: the kept net is from no file
    // known here.
    char*            source_text;
    char*            read_text;     // the file as read now, compared with source_text
    int              source_size, source_capacity, read_capacity, source_mesh;
    int              source_node_count, source_element_count;
    int net_node_capacity, net_element_capacity, net_value_capacity;
    int fem_node_capacity, fem_element_capacity, fem_row_capacity;
    int set_node_capacity, node_index_capacity;
};

// The position's kept blocks, made at the first call; aborts the session when
// the memory is short.
FEM_Kept_Blocks* FEM_Kept(Position_Record* position);
// *block with room for count entries of size bytes, zeroed like calloc's; the
// block grows (its contents are not kept) only when count exceeds *capacity.
// Aborts the session when the memory is short.
void* FEM_Kept_Block(void** block, int* capacity, int count, int size);
// Gives the kept blocks back (the position's net and table first).
void FEM_Release_Kept_Blocks(Position_Record* position);

// Gives back the position's FEM node table (with its rows) and element
// indices; both counts 0. A table in the kept blocks stays there for the next.
void Free_FEM_Node_Table(Position_Record* position);
// Gives back the position's FEM net (nodes with their values, elements);
// both counts 0. A net in the kept blocks stays there for the next.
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
