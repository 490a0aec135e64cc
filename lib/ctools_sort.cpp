// ctools_sort.cpp - the sorts of the numeric tools.
// The double sorts count keys closer than CT_TOLERANCE as equal and leave the
// order of such keys open. A comparison with a tolerance is not a strict weak
// ordering (a ~ b and b ~ c do not give a ~ c), so the sorts order exactly and
// stably instead: an exactly sorted array is one of the orders the tolerant rule
// admits, and near-equal keys always end up next to each other. NaN keys go last.
// No state is kept between calls; temporary arrays come from the counted heap.
#include "lib/ctools_sort.h"

#include "lib/ctools_num.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "lib/counted_alloc.h"


// Exact order of two double keys in the requested direction; NaN after numbers.
static bool _Double_Before(double a, double b, int ascending)
{
    bool a_nan = std::isnan(a), b_nan = std::isnan(b);
    if (a_nan || b_nan) return !a_nan && b_nan;
    return ascending ? a < b : a > b;
}

void Sort_Index(int n, const double* values, int* index, int ascending)
{
    if (n <= 0) return;
    for (int k = 0; k < n; k++) index[k] = k;
    std::stable_sort(index, index + n, [values, ascending](int i, int j) {
        return _Double_Before(values[i], values[j], ascending);
    });
}

void Sort_Index_Ascending(const double* values, int* index, int n)
{
    Sort_Index(n, values, index, 1);
}

void Sort_Index_Int(int n, const int* keys, int* index, int ascending)
{
    if (n <= 0) return;
    for (int k = 0; k < n; k++) index[k] = k;
    std::stable_sort(index, index + n, [keys, ascending](int i, int j) {
        return ascending ? keys[i] < keys[j] : keys[i] > keys[j];
    });
}

void Sort_Doubles(int n, double* values, int ascending)
{
    if (n <= 0) return;
    std::sort(values, values + n, [ascending](double a, double b) {
        return _Double_Before(a, b, ascending);
    });
}

// Sorts, then keeps a value when it differs from its sorted neighbour (not from
// the last value kept) at the given decimals; a chain of small steps therefore
// collapses onto its first member. The tail behind the kept values keeps the
// sorted order.
int Sort_Doubles_Distinct(int n, double* values, int ascending, int decimals)
{
    if (n <= 0) return 0;
    Sort_Doubles(n, values, ascending);
    double* kept = (double*)Counted_Realloc(nullptr, n * (int)sizeof(double), 0);
    int count = 0;
    kept[count++] = values[0];
    for (int j = 1; j < n; j++) {
        if (Round_Decimals(fabs(values[j] - values[j - 1]), decimals) != 0.0)
            kept[count++] = values[j];
    }
    memcpy(values, kept, (size_t)count * sizeof(double));
    Counted_Free((void**)&kept);
    return count;
}

// Orders each run of equal first keys (equal at the given decimals, judged
// between neighbours) by the second values, always ascending.
static void _Sort_Runs_By_Second(int n, int* index, const double* a, const double* b,
                                 int decimals)
{
    int c = 0;
    while (c < n - 1) {
        int end = c + 1;
        while (end < n && Round_Decimals(fabs(a[index[end]] - a[index[end - 1]]), decimals) == 0.0)
            end++;
        if (end - c > 1) {
            std::stable_sort(index + c, index + end, [b](int i, int j) {
                return _Double_Before(b[i], b[j], 1);
            });
        }
        c = end;
    }
}

void Sort_Pairs(int n, double* a, int ascending, double* b, int by_second, int decimals)
{
    if (n <= 0) return;
    int bytes = n * (int)sizeof(double);
    double* copy_a = (double*)Counted_Realloc(nullptr, bytes, 0);
    double* copy_b = (double*)Counted_Realloc(nullptr, bytes, 0);
    int* index = (int*)Counted_Realloc(nullptr, n * (int)sizeof(int), 0);
    memcpy(copy_a, a, (size_t)bytes);
    memcpy(copy_b, b, (size_t)bytes);
    Sort_Index(n, copy_a, index, ascending);
    if (by_second > 0 && n > 1) _Sort_Runs_By_Second(n, index, copy_a, copy_b, decimals);
    for (int i = 0; i < n; i++) {
        a[i] = copy_a[index[i]];
        b[i] = copy_b[index[i]];
    }
    Counted_Free((void**)&index);
    Counted_Free((void**)&copy_b);
    Counted_Free((void**)&copy_a);
}
