// ptrarr.cpp - growable arrays of pointers.
// An array owns its slot vector, never the items. Growing takes the larger of
// the requested index + 1 and capacity + 10, so only every tenth append copies the slots.
// Invariant: 0 <= count <= capacity, every slot from count on holds null; a
// failed allocation leaves the array exactly as it was.
#include "lib/ptrarr.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "lib/memhelp.h"

static const int PTRARR_GROWTH = 10;

// The caller's compare of the running sort; qsort offers no context pointer.
static PtrArr_Compare s_sort_compare = nullptr;

// Sets the slot vector to exactly capacity slots (capacity >= 1), zero-filling
// new slots. 0 when the vector cannot be had; the array is then unchanged.
static int _Set_Capacity(PtrArr* array, int capacity)
{
    if (capacity > INT_MAX / (int)sizeof(void*)) return 0;
    int bytes = capacity * (int)sizeof(void*);
    void** items = (void**)Mem_Realloc(__FILE__, __LINE__, "null", array->items, bytes);
    if (!items) return 0;
    if (capacity > array->capacity)
        memset(items + array->capacity, 0,
               (size_t)(capacity - array->capacity) * sizeof(void*));
    array->items = items;
    array->capacity = capacity;
    if (array->count > capacity) array->count = capacity;
    return 1;
}

// Makes room for slot index: grows to max(index + 1, capacity + 10) when the
// index lies at or beyond the capacity.
static int _Grow_For_Index(PtrArr* array, int index)
{
    if (index < array->capacity) return 1;
    if (index == INT_MAX) return 0;
    int needed = index + 1;
    int stepped = array->capacity > INT_MAX - PTRARR_GROWTH
                      ? INT_MAX : array->capacity + PTRARR_GROWTH;
    return _Set_Capacity(array, needed > stepped ? needed : stepped);
}

PtrArr* PtrArr_New(int capacity)
{
    PtrArr* array = (PtrArr*)Mem_Malloc(__FILE__, __LINE__, "null", (int)sizeof(PtrArr));
    if (!array) return nullptr;
    if (!PtrArr_Init(array, capacity)) {
        Mem_Free(__FILE__, __LINE__, "null", array);
        return nullptr;
    }
    return array;
}

int PtrArr_Init(PtrArr* array, int capacity)
{
    array->items = nullptr;
    array->count = 0;
    array->capacity = 0;
    if (capacity <= 0) return 1;
    return _Set_Capacity(array, capacity);
}

void PtrArr_Release(PtrArr* array)
{
    Mem_Free(__FILE__, __LINE__, "null", array->items);
    array->items = nullptr;
    array->count = 0;
    array->capacity = 0;
}

void PtrArr_Delete(PtrArr* array)
{
    if (!array) return;
    PtrArr_Release(array);
    Mem_Free(__FILE__, __LINE__, "null", array);
}

int PtrArr_Resize(PtrArr* array, int capacity)
{
    if (capacity < 1) {
        PtrArr_Release(array);
        return 1;
    }
    return _Set_Capacity(array, capacity);
}

int PtrArr_Count(const PtrArr* array)
{
    return array->count;
}

int PtrArr_Capacity(const PtrArr* array)
{
    return array->capacity;
}

void* PtrArr_Get(const PtrArr* array, int index)
{
    if (index < 0 || index >= array->count) return nullptr;
    return array->items[index];
}

void* PtrArr_Set(PtrArr* array, int index, void* item)
{
    if (index < 0 || !_Grow_For_Index(array, index)) return nullptr;
    if (index < array->count) {
        void* old = array->items[index];
        array->items[index] = item;
        return old;
    }
    array->count = index + 1;
    array->items[index] = item;
    return nullptr;
}

void* PtrArr_Insert(PtrArr* array, int index, void* item)
{
    if (index < 0) return nullptr;
    if (index >= array->count) {
        if (!_Grow_For_Index(array, index)) return nullptr;
        array->count = index + 1;
        array->items[index] = item;
        return array->items[index];
    }
    if (array->count == array->capacity && !_Grow_For_Index(array, array->capacity))
        return nullptr;
    for (int i = array->count; i > index; i--) array->items[i] = array->items[i - 1];
    array->items[index] = item;
    array->count++;
    return array->items[index];
}

void* PtrArr_Remove(PtrArr* array, int index)
{
    if (index < 0 || index >= array->count) return nullptr;
    void* item = array->items[index];
    array->count--;
    for (int i = index; i < array->count; i++) array->items[i] = array->items[i + 1];
    array->items[array->count] = nullptr;
    return item;
}

// qsort hands over slot addresses; the caller compares the items themselves,
// and null items gather at the end.
static int _Compare_Slots(const void* a, const void* b)
{
    const void* item_a = *(void* const*)a;
    const void* item_b = *(void* const*)b;
    if (!item_a) return item_b ? 1 : 0;
    if (!item_b) return -1;
    return s_sort_compare(item_a, item_b);
}

void PtrArr_Sort(PtrArr* array, PtrArr_Compare compare)
{
    if (array->count < 2) return;
    s_sort_compare = compare;
    qsort(array->items, (size_t)array->count, sizeof(void*), _Compare_Slots);
    s_sort_compare = nullptr;
}

// Stores a search position for callers that want it (the out may be null).
static void _Put_Index(int* index, int position)
{
    if (index) *index = position;
}

// Compares one item with the key in the bsearch convention: both arguments
// point to (copies of) the pointers.
static int _Compare_Item(const PtrArr* array, int position, const void* key,
                         PtrArr_Compare compare)
{
    const void* item = array->items[position];
    return compare(&item, &key);
}

void* PtrArr_Search(const PtrArr* array, const void* key, PtrArr_Compare compare, int* index)
{
    for (int i = 0; i < array->count; i++) {
        if (_Compare_Item(array, i, key, compare) == 0) {
            _Put_Index(index, i);
            return array->items[i];
        }
    }
    _Put_Index(index, array->count);
    return nullptr;
}

// Binary search over items sorted ascending by compare. Without a hit the out
// index is the insertion point that keeps the order.
void* PtrArr_Bsearch(const PtrArr* array, const void* key, PtrArr_Compare compare, int* index)
{
    int count = array->count;
    _Put_Index(index, 0);
    if (count == 0) return nullptr;
    int last = _Compare_Item(array, count - 1, key, compare);
    if (last == 0) {
        _Put_Index(index, count - 1);
        return array->items[count - 1];
    }
    if (last < 0) {
        _Put_Index(index, count);
        return nullptr;
    }
    int first = _Compare_Item(array, 0, key, compare);
    if (first >= 0) return first == 0 ? array->items[0] : nullptr;
    int low = 0;
    int high = count;
    while (low < high) {
        int middle = (low + high) / 2;
        int result = _Compare_Item(array, middle, key, compare);
        if (result == 0) {
            _Put_Index(index, middle);
            return array->items[middle];
        }
        if (result > 0) high = middle;
        else low = middle + 1;
    }
    _Put_Index(index, low);
    return nullptr;
}

void* PtrArr_Find(const PtrArr* array, const void* key, PtrArr_Match match, int* index)
{
    for (int i = 0; i < array->count; i++) {
        if (match(array->items[i], key)) {
            _Put_Index(index, i);
            return array->items[i];
        }
    }
    _Put_Index(index, array->count);
    return nullptr;
}
