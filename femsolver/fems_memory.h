// fems_memory.h - the one counted allocator of the solver and its budget.
// Every block of the solver's net, numbering, rows and reference net is taken
// through FEMS_Alloc and given back through FEMS_Free, so that the count always
// equals the bytes held. When a request would pass the budget, the pager that
// the profile solver has set pages eliminated rows out first; the memory meter
// of the window, when one is set, is told every new total. The module depends
// on no other module of the solver: both are reached only through the hooks.
#ifndef KX_FEMSOLVER_FEMS_MEMORY_H
#define KX_FEMSOLVER_FEMS_MEMORY_H

#include <cstdio>

// Budget of the counted blocks before eliminated rows are paged out: the
// smallest budget a run takes, and the one until a run sets its own.
enum { FEMS_MEMORY_BUDGET = 0x3FFFFC0 };
// A run's budget from the memory the machine has available: a quarter of it
// (several programs may run beside the solver), at least FEMS_MEMORY_BUDGET
// and at most FEMS_MEMORY_BUDGET_CAP. A net whose rows need more pages the
// rest through the scratch file.
enum { FEMS_MEMORY_FRACTION = 4 };
const long FEMS_MEMORY_BUDGET_CAP = 2048L * 1024 * 1024;
// The environment variable that sets the budget in whole MiB instead.
#define FEMS_MEMORY_VARIABLE "KX_TIVERK_MEMORY"

// Blocks of this size and more are mapped on their own and asked for huge
// pages (fems_memory.cpp); smaller ones come from the heap.
const long FEMS_MAPPED_BLOCK_BYTES = 2L * 1024 * 1024;
// n > 0: a zeroed block of n bytes, counted; calls the pager first when the
// budget would be passed; ends the program when the heap refuses. n <= 0 gives
// -n bytes back to the count and answers null.
void* FEMS_Alloc(long n);
// Frees a block of n bytes taken by FEMS_Alloc and gives its bytes back (n
// must be the size it was taken with: it tells a mapped block).
void  FEMS_Free(void* block, long n);
long  FEMS_Memory_Left(void);
long  FEMS_Memory_Total(void);
// The paging budget (tests use a small one to force the scratch file).
void  FEMS_Set_Memory_Budget(long bytes);
long  FEMS_Memory_Budget(void);
// The budget for available bytes of free memory (0: unknown, the floor).
long  FEMS_Memory_Budget_For(long available);
// The MemAvailable line of a meminfo text (/proc/meminfo) in bytes; 0 when
// the stream holds no such line.
long  FEMS_Meminfo_Available(FILE* meminfo);
// The room a memory group (a container's limit) leaves, from its limit and
// usage files (version 2: memory.max, memory.current; version 1:
// memory.limit_in_bytes, memory.usage_in_bytes), in bytes: the limit less the
// usage, the limit where the usage cannot be read, 0 where the usage has
// reached it; -1 for a group without a limit or a limit that cannot be read.
long  FEMS_Group_Headroom(FILE* limit, FILE* usage);
// The memory the machine has available now (/proc/meminfo, else the free
// pages), no more than the room the process's memory group leaves; 0 when
// neither can be read.
long  FEMS_Available_Memory(void);
// The budget of a run: setting is the value of FEMS_MEMORY_VARIABLE (null or
// empty: not set, the budget from the available memory). 1 with *budget; 0
// when the setting is no whole number of MiB from 1 on (the caller refuses).
int   FEMS_Choose_Memory_Budget(const char* setting, long* budget);

// The function FEMS_Alloc calls before a request would pass the budget (null: none).
void  FEMS_Set_Memory_Pager(void (*pager)(void));
// The function told the new total after every change of the count (null: none).
void  FEMS_Set_Memory_Meter(void (*meter)(long total));
// The function told the size of a request the heap refused, before the
// program ends through Memory_Shortage_Abort (null: none).
void  FEMS_Set_Memory_Shortage_Report(void (*report)(long bytes));

#endif
