// femresult.cpp - access to the FEM node results.
#include "fem/femresult.h"

#include <cstddef>

const double* FEM_Node_Row(const FEM_Node_Table* node, int combination)
{
    if (!node || !node->values || combination < 0) return nullptr;
    const int row = combination - node->first;
    if (row < 0 || row >= node->count) return nullptr;
    return node->values + (size_t)row * FEM_ROW_SIZE;
}
