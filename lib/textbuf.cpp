// textbuf.cpp - heap text buffers of the multi-line text editor and the
// comment texts of the exchange objects.
// A buffer has room for size bytes of text and is zero-filled, so it is always
// terminated. An empty comment starts as a single line feed, the one character
// the editor never deletes; that line feed always fits, even for size 0.
#include "lib/textbuf.h"

#include "lib/memhelp.h"

#include <climits>
#include <cstring>

char* New_Text_Buffer(const char* text, int size)
{
    if (size < 0 || size == INT_MAX) return nullptr;
    int bytes = size + 1;
    if (!text && bytes < 2) bytes = 2;
    char* buffer = (char*)Mem_Calloc(__FILE__, __LINE__, "null", bytes, 1);
    if (!buffer) return nullptr;
    if (text) {
        memcpy(buffer, text, strnlen(text, (size_t)size));
    } else {
        buffer[0] = '\n';
    }
    return buffer;
}

int Text_Storage_Size(const char* text)
{
    if (!text) return 0;
    return (int)strlen(text) + 1;
}

char* Free_Text_Buffer(char* buffer)
{
    Mem_Free(__FILE__, __LINE__, "null", buffer);
    return nullptr;
}
