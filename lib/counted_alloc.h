// counted_alloc.h - counted allocation of the numeric and print-list tools.
// Every block allocated from a null pointer raises the live-block counter by
// one, Counted_Free lowers it by one. A shortage never reaches the caller: the
// program ends with "Speicher nicht aussreichend!" and exit status 0. Only a
// total size of 0 gives a null block.
#ifndef KX_LIB_COUNTED_ALLOC_H
#define KX_LIB_COUNTED_ALLOC_H

// Counted allocation. Sizes are bytes; the reserve is added to every block.
void    Set_Allocation_Reserve(int n);
void    Reset_Counted_Blocks(void);
int     Inquire_Counted_Blocks(void);
void*   Check_Allocation(void* p);
void*   Counted_Realloc(void* p, int size, int zero);
void*   Counted_Calloc(int size);
char*   Counted_Strdup(const char* text);
void    Counted_Copy_Doubles(int n, void** p, const double* src);
double** Counted_Double_Matrix(void* p, int n, int m);
void    Counted_Free(void** p);

// The function that tells the user of a shortage, given the message, before the
// program ends (null: the default, one line on standard error). The message
// channel installs itself at start-up.
void    Set_Shortage_Report(void (*report)(const char* text));

#endif
