// counted_alloc.cpp - counted allocation of the numeric and print-list tools.
// Owns the allocation reserve and the live-block counter. Counted blocks come
// from the memory helpers; every block allocated from a null pointer counts
// one, Counted_Free uncounts it. A shortage ends the program with the message
// "Speicher nicht aussreichend!" and exit status 0; a shortage met while that
// message is being reported ends it at once. The message goes through the
// shortage report: the message channel, which itself allocates here, installs
// itself as that report, so this module needs nothing above it.
#include "lib/counted_alloc.h"

#include <climits>
#include <cstdlib>
#include <cstdio>
#include <cstring>

#include "lib/memhelp.h"

// Without a report installed the message is one line on standard error.
static void _Report_On_Standard_Error(const char* text)
{
    fprintf(stderr, "%s\n", text);
}

static int s_reserve = 0;
static int s_live_blocks = 0;
static int s_reporting_shortage = 0;
static void (*s_shortage_report)(const char* text) = _Report_On_Standard_Error;


[[noreturn]] static void _Shortage_Stop(void)
{
    if (s_reporting_shortage) exit(0);
    s_reporting_shortage = 1;
    s_shortage_report("Speicher nicht aussreichend!");
    exit(0);
}

void Set_Shortage_Report(void (*report)(const char* text))
{
    s_shortage_report = report != nullptr ? report : _Report_On_Standard_Error;
}

void Set_Allocation_Reserve(int n)
{
    s_reserve = n < 0 ? 0 : n;
}

void Reset_Counted_Blocks(void)
{
    s_live_blocks = 0;
}

int Inquire_Counted_Blocks(void)
{
    return s_live_blocks;
}

void* Check_Allocation(void* p)
{
    if (p == nullptr) _Shortage_Stop();
    return p;
}

// Bytes of a block of size plus the reserve; beyond the int range of the memory
// helpers no block can be had, which is a shortage.
static int _Total_Size(long long size)
{
    long long total = size + s_reserve;
    if (total > INT_MAX) _Shortage_Stop();
    return total < 0 ? 0 : (int)total;
}

// A total of 0 (or a negative size) gives null and leaves p alone; a null p
// counts one block even then, as a block of 0 bytes would.
static void* _Counted_Resize(void* p, long long size, int zero)
{
    int total = _Total_Size(size);
    if (p == nullptr) s_live_blocks++;
    if (total == 0) return nullptr;
    void* block = Mem_Realloc(__FILE__, __LINE__, "null", p, total);
    if (block == nullptr) _Shortage_Stop();
    if (zero) memset(block, 0, (size_t)total);
    return block;
}

void* Counted_Realloc(void* p, int size, int zero)
{
    return _Counted_Resize(p, size, zero);
}

void* Counted_Calloc(int size)
{
    return _Counted_Resize(nullptr, size, 1);
}

char* Counted_Strdup(const char* text)
{
    char* copy = Mem_Strdup(__FILE__, __LINE__, "null", text);
    if (copy != nullptr) s_live_blocks++;
    return copy;
}

// A total of 0 stores null; the block *p held until then is released, since the
// caller has handed its only reference over.
void Counted_Copy_Doubles(int n, void** p, const double* src)
{
    long long size = n > 0 ? (long long)n * (long long)sizeof(double) : 0;
    if (_Total_Size(size) == 0) {
        Counted_Free(p);
        *p = nullptr;
        return;
    }
    double* block = (double*)_Counted_Resize(*p, size, 0);
    if (n > 0) memcpy(block, src, (size_t)n * sizeof(double));
    *p = block;
}

// Layout: n row pointers, then n rows of m doubles; row i starts i * m doubles
// after row 0. Both parts are multiples of 8 bytes, so the rows stay aligned.
double** Counted_Double_Matrix(void* p, int n, int m)
{
    if (n <= 0 || m <= 0) return nullptr;
    long long size = (long long)n * (long long)sizeof(double*) +
                     (long long)n * (long long)m * (long long)sizeof(double);
    if (size > INT_MAX) _Shortage_Stop();
    double** rows = (double**)_Counted_Resize(p, size, 0);
    double* first = (double*)(rows + n);
    for (int i = 0; i < n; i++) rows[i] = first + (size_t)i * (size_t)m;
    return rows;
}

void Counted_Free(void** p)
{
    if (p == nullptr || *p == nullptr) return;
    Mem_Free(__FILE__, __LINE__, "null", *p);
    s_live_blocks--;
    *p = nullptr;
}
