// ctools_sort.h - sorts of the numeric tools. The double sorts treat keys
// closer than CT_TOLERANCE as equal; the order of such keys among themselves is
// left open. Arrays are caller-owned and indexed from 0; a count of 0 or less
// makes a sort do nothing.
#ifndef KX_LIB_CTOOLS_SORT_H
#define KX_LIB_CTOOLS_SORT_H

void Sort_Index_Ascending(const double* values, int* index, int n);
void Sort_Index(int n, const double* values, int* index, int ascending);
void Sort_Index_Int(int n, const int* keys, int* index, int ascending);
void Sort_Doubles(int n, double* values, int ascending);
int  Sort_Doubles_Distinct(int n, double* values, int ascending, int decimals);
void Sort_Pairs(int n, double* a, int ascending, double* b, int by_second, int decimals);

#endif
