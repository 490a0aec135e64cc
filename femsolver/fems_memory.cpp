// fems_memory.cpp - the counted allocator of the solver.
// The count is the sum of the sizes of the blocks held; a block is given back
// with the size it was taken with. The budget only decides when the pager runs:
// a request above it is still served, so the count may pass the budget when no
// rows are left to page out.
// The budget of a run comes from the memory the machine has available when it
// starts (FEMS_Choose_Memory_Budget), or from the environment variable
// KX_TIVERK_MEMORY in MiB: a net whose rows fit into it is solved without the
// scratch file, a larger one pages the rows that do not fit.
#include "femsolver/fems_memory.h"

#include "lib/fieldread.h"
#include "lib/memhelp.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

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

// A large block (the node and element arrays, the right-hand sides, the
// rows of a pass in one block) is mapped from the system on its own, on a
// boundary of a huge page, and asked for huge pages: every page of a new
// block costs a fault at its first touch, and on a virtual machine a fault
// of a small page costs about as much as a huge page's (measured: 20 us for
// each 4 KiB page). The mapping is zero, as calloc's block is, and goes back
// to the system when the block is freed.
static const long HUGE_PAGE = 2L * 1024 * 1024;

static long _Mapped_Bytes(long n) { return (n + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE; }

static void* _Map_Block(long n)
{
    long bytes = _Mapped_Bytes(n);
    void* area = mmap(nullptr, (size_t)(bytes + HUGE_PAGE), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
                      -1, 0);
    if (area == MAP_FAILED) return nullptr;
    // Keeps the huge-page-aligned stretch of bytes and unmaps the rest.
    char* start = (char*)area;
    char* block = (char*)(((uintptr_t)start + HUGE_PAGE - 1) & ~(uintptr_t)(HUGE_PAGE - 1));
    if (block > start) munmap(start, (size_t)(block - start));
    long tail = HUGE_PAGE - (long)(block - start);
    if (tail > 0) munmap(block + bytes, (size_t)tail);
#if defined(MADV_HUGEPAGE)
    madvise(block, (size_t)bytes, MADV_HUGEPAGE);   // only advice: without it, small pages
#endif
    return block;
}

void* FEMS_Alloc(long n)
{
    if (n <= 0) {
        _Count(n);
        return nullptr;
    }
    if (s_memory_total + n > s_budget && s_pager) s_pager();
    void* block = n > INT_MAX ? nullptr
                : n >= FEMS_MAPPED_BLOCK_BYTES ? _Map_Block(n)
                : Mem_Calloc(__FILE__, __LINE__, "FEMS", 1, (int)n);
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
    if (n >= FEMS_MAPPED_BLOCK_BYTES) munmap(block, (size_t)_Mapped_Bytes(n));
    else Mem_Free(__FILE__, __LINE__, "FEMS", block);
    FEMS_Alloc(-n);
}

long FEMS_Memory_Left(void) { return s_budget - s_memory_total > 0 ? s_budget - s_memory_total : 0; }
long FEMS_Memory_Total(void) { return s_memory_total; }
void FEMS_Set_Memory_Budget(long bytes) { s_budget = bytes; }
long FEMS_Memory_Budget(void) { return s_budget; }

long FEMS_Memory_Budget_For(long available)
{
    long budget = available / FEMS_MEMORY_FRACTION;
    if (budget < FEMS_MEMORY_BUDGET) return FEMS_MEMORY_BUDGET;
    return budget < FEMS_MEMORY_BUDGET_CAP ? budget : FEMS_MEMORY_BUDGET_CAP;
}

// "MemAvailable:   21136024 kB": the kernel's estimate of the memory that can
// be taken without swapping (free pages and the caches it can drop).
long FEMS_Meminfo_Available(FILE* meminfo)
{
    char line[256];
    while (meminfo && fgets(line, sizeof line, meminfo)) {
        long kib = 0;
        char unit[8] = "";
        if (strncmp(line, "MemAvailable:", 13) != 0) continue;
        if (sscanf(line + 13, "%ld %7s", &kib, unit) != 2 || strcmp(unit, "kB") != 0 || kib < 0) return 0;
        return kib < LONG_MAX / 1024 ? kib * 1024 : LONG_MAX;
    }
    return 0;
}

// One number of bytes on the first line of a control file of the memory
// group ("536870912\n"); "max" (no limit) and anything else: -1.
static long _Group_Bytes(FILE* file)
{
    char line[64];
    if (!file || !fgets(line, sizeof line, file)) return -1;
    char* end = nullptr;
    errno = 0;
    const long long bytes = strtoll(line, &end, 10);
    if (end == line || errno || bytes < 0 || (*end != '\n' && *end != '\0')) return -1;
    return bytes < LONG_MAX ? (long)bytes : LONG_MAX;
}

long FEMS_Group_Headroom(FILE* limit, FILE* usage)
{
    const long cap = _Group_Bytes(limit), used = _Group_Bytes(usage);
    // A group without a limit writes "max" (version 2) or a number near the
    // largest page-aligned long (version 1): no limit of its own.
    if (cap < 0 || cap >= LONG_MAX / 2) return -1;
    if (used < 0) return cap;
    return used < cap ? cap - used : 0;
}

// The room left in the memory group of the process (a container's limit),
// which MemAvailable does not see: the kernel of the group ends a process
// that passes it. -1 without a limit.
static long _Group_Headroom(void)
{
    static const char* const FILES[2][2] = {
        { "/sys/fs/cgroup/memory.max", "/sys/fs/cgroup/memory.current" },                          // version 2
        { "/sys/fs/cgroup/memory/memory.limit_in_bytes", "/sys/fs/cgroup/memory/memory.usage_in_bytes" },   // version 1
    };
    for (const auto& names : FILES) {
        FILE* limit = fopen(names[0], "re");
        if (!limit) continue;
        FILE* usage = fopen(names[1], "re");
        const long headroom = FEMS_Group_Headroom(limit, usage);
        fclose(limit);
        if (usage) fclose(usage);
        return headroom;
    }
    return -1;
}

long FEMS_Available_Memory(void)
{
    FILE* meminfo = fopen("/proc/meminfo", "re");
    long available = FEMS_Meminfo_Available(meminfo);
    if (meminfo) fclose(meminfo);
    if (available <= 0) {
        // Kernels before 3.14 have no MemAvailable: the free pages, which
        // leave the caches out and so say less.
        long pages = sysconf(_SC_AVPHYS_PAGES), page = sysconf(_SC_PAGESIZE);
        available = pages > 0 && page > 0 && pages < LONG_MAX / page ? pages * page : 0;
    }
    const long headroom = _Group_Headroom();
    if (headroom >= 0 && (available <= 0 || headroom < available)) return headroom;
    return available;
}

int FEMS_Choose_Memory_Budget(const char* setting, long* budget)
{
    if (!setting || !*setting) {
        *budget = FEMS_Memory_Budget_For(FEMS_Available_Memory());
        return 1;
    }
    int mib = 0;
    if (!Field_Int_Text(setting, &mib) || mib < 1) return 0;
    *budget = (long)mib * 1024 * 1024;
    return 1;
}
void FEMS_Set_Memory_Pager(void (*pager)(void)) { s_pager = pager; }
void FEMS_Set_Memory_Meter(void (*meter)(long total)) { s_meter = meter; }
void FEMS_Set_Memory_Shortage_Report(void (*report)(long bytes)) { s_shortage_report = report; }
