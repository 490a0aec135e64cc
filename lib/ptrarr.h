// ptrarr.h - growable arrays of pointers.
// An array owns its slot vector, never the items. Growing takes the larger of
// the requested index + 1 and capacity + 10, so appends are amortised O(1).
// Invariant: 0 <= count <= capacity, slots from count on hold null.
#ifndef KX_LIB_PTRARR_H
#define KX_LIB_PTRARR_H

struct PtrArr {
    void** items;     // null while capacity is 0
    int    count;
    int    capacity;
};

typedef int (*PtrArr_Compare)(const void* a, const void* b);
typedef int (*PtrArr_Match)(const void* item, const void* key);

PtrArr* PtrArr_New(int capacity);
int     PtrArr_Init(PtrArr* array, int capacity);
void    PtrArr_Release(PtrArr* array);
void    PtrArr_Delete(PtrArr* array);
int     PtrArr_Resize(PtrArr* array, int capacity);
int     PtrArr_Count(const PtrArr* array);
int     PtrArr_Capacity(const PtrArr* array);
void*   PtrArr_Get(const PtrArr* array, int index);
void*   PtrArr_Set(PtrArr* array, int index, void* item);
void*   PtrArr_Insert(PtrArr* array, int index, void* item);
void*   PtrArr_Remove(PtrArr* array, int index);
// compare receives the items themselves; null items sort last.
void    PtrArr_Sort(PtrArr* array, PtrArr_Compare compare);
// compare receives the addresses of an item pointer and of the key pointer.
void*   PtrArr_Search(const PtrArr* array, const void* key, PtrArr_Compare compare, int* index);
void*   PtrArr_Bsearch(const PtrArr* array, const void* key, PtrArr_Compare compare, int* index);
// match receives the item and the key.
void*   PtrArr_Find(const PtrArr* array, const void* key, PtrArr_Match match, int* index);

#endif
