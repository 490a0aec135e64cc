// memhelp.h - the memory helpers of every module and the out-of-memory stop.
// The helpers take the caller's source file, line and a label ahead of their
// ordinary arguments (callers pass __FILE__, __LINE__, "null") and pass
// straight through to the C heap: a failure is a null result, nothing more.
#ifndef KX_LIB_MEMHELP_H
#define KX_LIB_MEMHELP_H

void* Mem_Malloc(const char* file, int line, const char* label, int size);
void* Mem_Calloc(const char* file, int line, const char* label, int count, int size);
void* Mem_Realloc(const char* file, int line, const char* label, void* block, int size);
char* Mem_Strdup(const char* file, int line, const char* label, const char* text);
void  Mem_Free(const char* file, int line, const char* label, void* block);

// Tells the user that the work must be broken off and ends the program with
// the status set by Memory_Set_Shortage_Status (0 unless a program sets one).
[[noreturn]] void Memory_Shortage_Abort(void);
// The exit status of Memory_Shortage_Abort: a program whose callers read its
// status sets the code that says "nothing computed".
void Memory_Set_Shortage_Status(int status);

#endif
