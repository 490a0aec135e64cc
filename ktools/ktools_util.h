// ktools_util.h - general helpers of the print-list tools: the line writer of
// graphic blocks and plan files, a switchable console trace with run-time
// measurement, the stack of property-sheet callbacks, the check for the sibling
// section program and an interpolation in an unsorted table. Blocks of these
// tools come from the counted allocation of lib/counted_alloc.h.
#ifndef KX_KTOOLS_KTOOLS_UTIL_H
#define KX_KTOOLS_KTOOLS_UTIL_H

#include <cstdio>

// Output.
int  Stream_Printf(FILE* stream, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Set_Trace_Output(const void* p);
int  Trace_Printf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Run-time measurement, indexes 0 to 99.
void Set_Timing(const void* p);
void Start_Timing(int i);
void Stop_Timing(int i, const char* label);

// Stack of the callbacks that a running property sheet calls from time to time.
typedef void (*Sometimes_Callback)(void);
void Push_Sometimes_Callback(Sometimes_Callback fn);
void Pop_Sometimes_Callback(void);
void Suspend_Sometimes_Callback(void);
void Resume_Sometimes_Callback(void);
void Clear_Sometimes_Callbacks(void);
// The callback last handed to the property sheets (0 for none).
Sometimes_Callback Inquire_Sometimes_Callback(void);

// Other.
int    Sekta_Program_Available(void);
double Interpolate_Unsorted(int n, const double x[], const double y[], double xv);

#endif
