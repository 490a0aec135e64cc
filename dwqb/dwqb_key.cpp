// dwqb_key.cpp - comparing, copying and freeing section keys.
// The fixed part (description and data length) is one block of bytes; the
// data buffer is the key's own and grows to exactly the length it must hold.
#include "dwqb/dwqb_key.h"

#include <cstddef>
#include <cstring>

#include "lib/memhelp.h"

static const size_t FIXED_PART = offsetof(DWQB_Section_Key, data_capacity);
static_assert(offsetof(DWQB_Section_Key, data_length) == sizeof(int32_t) * 56,
              "description and data length form one block of bytes");

int DWQB_Compare_Section_Key(const DWQB_Section_Key* k1, const DWQB_Section_Key* k2)
{
    if (!k1 || !k2) return (k1 ? 1 : 0) - (k2 ? 1 : 0);
    int fixed = memcmp(k1, k2, FIXED_PART);
    if (fixed != 0 || k1->data_length <= 0) return fixed;
    if (!k1->data || !k2->data) return (k1->data ? 1 : 0) - (k2->data ? 1 : 0);
    return memcmp(k1->data, k2->data, (size_t)k1->data_length);
}

int DWQB_Copy_Section_Key(DWQB_Section_Key* dst, const DWQB_Section_Key* src)
{
    if (!dst || !src) return 0;
    if (dst == src) return 1;
    memcpy(dst, src, FIXED_PART);
    int length = dst->data_length;
    if (length <= 0) return 1;
    if (dst->data_capacity < length || !dst->data) {
        void* grown = Mem_Realloc(DWQB_MEM_ARGS, dst->data, length);
        if (!grown) {
            dst->data_length = 0;
            return 0;
        }
        dst->data = grown;
        dst->data_capacity = length;
    }
    if (src->data) memcpy(dst->data, src->data, (size_t)length);
    else memset(dst->data, 0, (size_t)length);
    return 1;
}

void DWQB_Free_Section_Key(DWQB_Section_Key* key)
{
    if (!key) return;
    Mem_Free(DWQB_MEM_ARGS, key->data);
    key->data = nullptr;
    key->data_capacity = 0;
}
