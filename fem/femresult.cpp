// femresult.cpp - access to the FEM node results.
#include "fem/femresult.h"

#include <cstddef>

const double* FEM_Node_Row(const FEM_Node_Table* node, int combination)
{
    if (!node || !node->values || combination < 0 || combination >= node->count) return nullptr;
    return node->values + (size_t)combination * FEM_ROW_SIZE;
}
