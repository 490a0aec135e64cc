// fems_memory.h - the one counted allocator of the solver and its budget.
// Every block of the solver's net, numbering, rows and reference net is taken
// through FEMS_Alloc and given back through FEMS_Free, so that the count always
// equals the bytes held. When a request would pass the budget, the pager that
// the profile solver has set pages eliminated rows out first; the memory meter
// of the window, when one is set, is told every new total. The module depends
// on no other module of the solver: both are reached only through the hooks.
#ifndef KX_FEMSOLVER_FEMS_MEMORY_H
#define KX_FEMSOLVER_FEMS_MEMORY_H

// Budget of the counted blocks before eliminated rows are paged out.
enum { FEMS_MEMORY_BUDGET = 0x3FFFFC0 };

// n > 0: a zeroed block of n bytes, counted; calls the pager first when the
// budget would be passed; ends the program when the heap refuses. n <= 0 gives
// -n bytes back to the count and answers null.
void* FEMS_Alloc(long n);
// Frees a block of n bytes taken by FEMS_Alloc and gives its bytes back.
void  FEMS_Free(void* block, long n);
long  FEMS_Memory_Left(void);
long  FEMS_Memory_Total(void);
// The paging budget (tests use a small one to force the scratch file).
void  FEMS_Set_Memory_Budget(long bytes);

// The function FEMS_Alloc calls before a request would pass the budget (null: none).
void  FEMS_Set_Memory_Pager(void (*pager)(void));
// The function told the new total after every change of the count (null: none).
void  FEMS_Set_Memory_Meter(void (*meter)(long total));
// The function told the size of a request the heap refused, before the
// program ends through Memory_Shortage_Abort (null: none).
void  FEMS_Set_Memory_Shortage_Report(void (*report)(long bytes));

#endif
