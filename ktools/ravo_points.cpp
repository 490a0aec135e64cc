// ravo_points.cpp - dimension chains from point lists.
// The points are heap records of the memory helpers; a chain drawer frees
// every point it has passed, also where a pair draws nothing, and releases the
// slot vector, so the list is empty and reusable afterwards.
#include "ktools/ravo_points.h"

#include "ktools/koliplot_line.h"
#include "ktools/ravo.h"
#include "ktools/ravo_units.h"
#include "lib/ctools.h"
#include "lib/memhelp.h"

#include <algorithm>
#include <cmath>
#include <cstring>

static const double CHAIN_GAP = 0.00001;

int Dimension_Point_Add(PtrArr* list, double x, double y)
{
    if (!list) return 0;
    Dimension_Point* p = (Dimension_Point*)Mem_Malloc(__FILE__, __LINE__, "Dimension_Point",
                                                      sizeof(Dimension_Point));
    if (!p) return 0;
    p->x = x;
    p->y = y;
    if (!PtrArr_Insert(list, list->count, p)) {
        Mem_Free(__FILE__, __LINE__, "Dimension_Point", p);
        return 0;
    }
    return 1;
}

static Dimension_Point* _Point(const PtrArr* list, int i)
{
    return (Dimension_Point*)PtrArr_Get(list, i);
}

// The dimension the unit text selects, between P and Q.
static double _Dimension(const char* unit, const Dimension_Point* p, const Dimension_Point* q,
                         double h, double u, int side)
{
    if (unit && strcmp(unit, "cm") == 0)
        return Grafic_Dimension_Units(p->x, p->y, q->x, q->y, h, u, side);
    if (unit && strcmp(unit, "mm") == 0)
        return Grafic_Dimension_Line(p->x, p->y, q->x, q->y, h, side);
    return Grafic_Dimension_Metres(p->x, p->y, q->x, q->y, h);
}

// Sorting gathers null items (never added by Dimension_Point_Add) at the end;
// the chain ends before them.
static int _Points_Before_Nulls(const PtrArr* list)
{
    int n = list->count;
    while (n > 0 && !_Point(list, n - 1)) n--;
    return n;
}

static void _Free_Point(PtrArr* list, int i)
{
    Mem_Free(__FILE__, __LINE__, "Dimension_Point", PtrArr_Get(list, i));
    PtrArr_Set(list, i, nullptr);
}

// Sort keys of the chain along its line: x at five decimals, so that points
// projected onto a line across x (which differ in x only by rounding) fall
// back on y.
static int _Compare_Along(const void* a, const void* b)
{
    const Dimension_Point* p = (const Dimension_Point*)a;
    const Dimension_Point* q = (const Dimension_Point*)b;
    double px = Round_Decimals(p->x, 5), qx = Round_Decimals(q->x, 5);
    if (px != qx) return px < qx ? -1 : 1;
    return p->y < q->y ? -1 : (p->y > q->y ? 1 : 0);
}

static int _Compare_X_Descending(const void* a, const void* b)
{
    return Compare_Doubles_Descending(&((const Dimension_Point*)a)->x,
                                      &((const Dimension_Point*)b)->x);
}
static int _Compare_X_Ascending(const void* a, const void* b)
{
    return Compare_Doubles_Ascending(&((const Dimension_Point*)a)->x,
                                     &((const Dimension_Point*)b)->x);
}
static int _Compare_Y_Descending(const void* a, const void* b)
{
    return Compare_Doubles_Descending(&((const Dimension_Point*)a)->y,
                                      &((const Dimension_Point*)b)->y);
}
static int _Compare_Y_Ascending(const void* a, const void* b)
{
    return Compare_Doubles_Ascending(&((const Dimension_Point*)a)->y,
                                     &((const Dimension_Point*)b)->y);
}

double Grafic_Dimension_List_Chain(PtrArr* list, const char* unit, double x0, double y0,
                                   double angle, double h, double u, int side)
{
    if (!list || list->count < 2) return 0.0;
    int n = list->count;
    double lx0 = x0, ly0 = y0;
    Points_To_Local(&lx0, &ly0, 1, 0.0, 0.0, angle, 1.0);
    for (int i = 0; i < n; i++) {
        Dimension_Point* p = _Point(list, i);
        if (!p) continue;
        Points_To_Local(&p->x, &p->y, 1, 0.0, 0.0, angle, 1.0);
        p->y = ly0;
        Points_To_Global(&p->x, &p->y, 1, 0.0, 0.0, angle, 1.0);
    }
    PtrArr_Sort(list, _Compare_Along);
    n = _Points_Before_Nulls(list);
    double result = 0.0;
    for (int i = 0; i + 1 < n; i++) {
        double r = _Dimension(unit, _Point(list, i), _Point(list, i + 1), h, u, side);
        result = std::max(result, r);
        _Free_Point(list, i);
    }
    if (n > 0) _Free_Point(list, n - 1);
    PtrArr_Release(list);
    return result;
}

double Grafic_Dimension_List_Axis(PtrArr* list, const char* unit, int code, double a, double h,
                                  double u, int side)
{
    static const PtrArr_Compare ORDER[4] = {_Compare_X_Descending, _Compare_Y_Descending,
                                            _Compare_X_Ascending, _Compare_Y_Ascending};
    if (!list || list->count < 2 || code < 0 || code > 3) return 0.0;
    int n = list->count;
    bool horizontal = code == 0 || code == 2;
    PtrArr_Sort(list, ORDER[code]);
    n = _Points_Before_Nulls(list);
    double result = 0.0;
    for (int i = 0; i + 1 < n; i++) {
        Dimension_Point* p = _Point(list, i);
        Dimension_Point* q = _Point(list, i + 1);
        double along = horizontal ? q->x - p->x : q->y - p->y;
        if (std::fabs(along) >= CHAIN_GAP) {
            if (horizontal)
                p->y = q->y = a;
            else
                p->x = q->x = a;
            result = std::max(result, _Dimension(unit, p, q, h, u, side));
        }
        _Free_Point(list, i);
    }
    if (n > 0) _Free_Point(list, n - 1);
    PtrArr_Release(list);
    return result;
}
