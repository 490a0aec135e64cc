// xm_item.cpp - item kinds and the item header every record begins with.
// A header counts the pointers that refer to its item; a count never frees
// anything. Internal numbers are set by the section that holds the item.
#include "xmasque/xm_item.h"

// Bookkeeping shared by the records: kind, id, internal number and reference count sit in a header
// that is reached by casting the record's untyped pointer. The cast works only while the header
// stays the record's first member. Initialisation comes first, since the counting functions change
// whatever count they find.
const XM_Item_Kind XM_Kind_Querschnitt            = {"Querschnitt", "Q", 4};
const XM_Item_Kind XM_Kind_Querschnittsknoten     = {"Querschnittsknoten", "N", 1};
const XM_Item_Kind XM_Kind_Querschnittskante      = {"Querschnittskante", "E", 2};
const XM_Item_Kind XM_Kind_Spannungsdehnungslinie = {"Spannungsdehnungslinie", "M", 0};
const XM_Item_Kind XM_Kind_Querschnittsgruppe     = {"Querschnittsgruppe", "G", 3};

// ---- item header ------------------------------------------------------------

XM_Item_Header* XM_Init_Item_Header(XM_Item_Header* header, const XM_Item_Kind* kind,
                                    int id, int references)
{
    if (!header) return nullptr;
    // Only the pointer is kept, so the kind must outlive the item, as the constants above do.
    header->kind = kind;
    header->id = id;
    header->number = 0;
    header->references = references;
    return header;
}

int XM_Copy_Item_Header(XM_Item_Header* header, const XM_Item_Header* key)
{
    // The count and number are overwritten too, not just the identity.
    if (!header || !key) return 0;
    *header = *key;
    return 1;
}

int XM_Set_Item_Number(void* item, int number)
{
    if (!item) return 0;
    static_cast<XM_Item_Header*>(item)->number = number;
    return 1;
}

int XM_Add_Reference(void* item)
{
    if (!item) return 0;
    return ++static_cast<XM_Item_Header*>(item)->references;
}

int XM_Release_Reference(void* item)
{
    // Each release needs an earlier add: a count of 1 gives 0, the same result as null.
    if (!item) return 0;
    return --static_cast<XM_Item_Header*>(item)->references;
}

int XM_Get_Reference_Count(const void* item)
{
    return item ? static_cast<const XM_Item_Header*>(item)->references : 0;
}

int XM_Get_Item_Id(const void* item)
{
    return item ? static_cast<const XM_Item_Header*>(item)->id : 0;
}

int XM_Get_Item_Number(const void* item)
{
    return item ? static_cast<const XM_Item_Header*>(item)->number : 0;
}

const XM_Item_Kind* XM_Get_Item_Kind(const void* item)
{
    return item ? static_cast<const XM_Item_Header*>(item)->kind : nullptr;
}

int XM_Match_Item(const void* item, const void* other)
{
    // Compares addresses, so a duplicate with the same id does not match, while two nulls do.
    return item == other;
}

int XM_Match_Number(const void* item, const void* number)
{
    // The key points to a plain int; number 0 matches items not yet numbered.
    if (!item || !number) return 0;
    return static_cast<const XM_Item_Header*>(item)->number == *static_cast<const int*>(number);
}

int XM_Match_Id(const void* item, const void* id)
{
    if (!item || !id) return 0;
    return static_cast<const XM_Item_Header*>(item)->id == *static_cast<const int*>(id);
}
