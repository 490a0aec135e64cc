// memhelp.cpp - memory helpers and the out-of-memory stop.
// Blocks are interchangeable with those of malloc/free: the helpers add nothing
// but a place for the caller's file, line and label. Negative sizes are refused
// (null) instead of turning into huge unsigned requests.
#include "lib/memhelp.h"

#include "platform/qeltwin.h"

#include <cstdlib>
#include <cstring>

void* Mem_Malloc(const char*, int, const char*, int size)
{
    if (size < 0) return nullptr;
    return malloc((size_t)size);
}

void* Mem_Calloc(const char*, int, const char*, int count, int size)
{
    if (count < 0 || size < 0) return nullptr;
    return calloc((size_t)count, (size_t)size);
}

void* Mem_Realloc(const char*, int, const char*, void* block, int size)
{
    if (size < 0) return nullptr;
    return realloc(block, (size_t)size);
}

char* Mem_Strdup(const char*, int, const char*, const char* text)
{
    return text ? strdup(text) : nullptr;
}

void Mem_Free(const char*, int, const char*, void* block)
{
    free(block);
}

static int s_shortage_status = 0;

void Memory_Set_Shortage_Status(int status) { s_shortage_status = status; }

void Memory_Shortage_Abort(void)
{
    Init_Message();
    Fill_Message("Die Aktion erfordert eine Speicherkapazität, die");
    Fill_Message("vom Rechner zur Zeit nicht zur Verfügung gestellt");
    Fill_Message("wird. Die Sitzung muß leider abgebrochen werden.");
    Draw_Message();
    exit(s_shortage_status);
}
