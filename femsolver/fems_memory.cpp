// fems_memory.cpp - the counted allocator of the solver.
// The count is the sum of the sizes of the blocks held; a block is given back
// with the size it was taken with. The budget only decides when the pager runs:
// a request above it is still served, so the count may pass the budget when no
// rows are left to page out.
#include "femsolver/fems_memory.h"

#include "lib/memhelp.h"

#include <climits>

static long s_memory_total;
static long s_budget = FEMS_MEMORY_BUDGET;
static void (*s_pager)(void);
static void (*s_meter)(long total);
static void (*s_shortage_report)(long bytes);

static void _Count(long n)
{
    s_memory_total += n;
    if (s_meter) s_meter(s_memory_total);
}

void* FEMS_Alloc(long n)
{
    if (n <= 0) {
        _Count(n);
        return nullptr;
    }
    if (s_memory_total + n > s_budget && s_pager) s_pager();
    void* block = n <= INT_MAX ? Mem_Calloc(__FILE__, __LINE__, "FEMS", 1, (int)n) : nullptr;
    if (!block) {
        if (s_shortage_report) s_shortage_report(n);
        Memory_Shortage_Abort();
    }
    _Count(n);
    return block;
}

void FEMS_Free(void* block, long n)
{
    if (!block) return;
    Mem_Free(__FILE__, __LINE__, "FEMS", block);
    FEMS_Alloc(-n);
}

long FEMS_Memory_Left(void) { return s_budget - s_memory_total > 0 ? s_budget - s_memory_total : 0; }
long FEMS_Memory_Total(void) { return s_memory_total; }
void FEMS_Set_Memory_Budget(long bytes) { s_budget = bytes; }
void FEMS_Set_Memory_Pager(void (*pager)(void)) { s_pager = pager; }
void FEMS_Set_Memory_Meter(void (*meter)(long total)) { s_meter = meter; }
void FEMS_Set_Memory_Shortage_Report(void (*report)(long bytes)) { s_shortage_report = report; }
