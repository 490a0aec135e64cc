// xm_item.h - item kinds and the item header every record begins with.
// Operations return 1 for success and 0 or null for failure; a null pointer
// argument always gives the failure result without effect.
#ifndef KX_XMASQUE_XM_ITEM_H
#define KX_XMASQUE_XM_ITEM_H

#include "xmasque/xm_types.h"

// The kinds of the five records.
extern const XM_Item_Kind XM_Kind_Querschnitt;
extern const XM_Item_Kind XM_Kind_Querschnittsknoten;
extern const XM_Item_Kind XM_Kind_Querschnittskante;
extern const XM_Item_Kind XM_Kind_Spannungsdehnungslinie;
extern const XM_Item_Kind XM_Kind_Querschnittsgruppe;

// ---- item header ------------------------------------------------------------
// "item" is any record of xmasque/xm_types.h; it begins with its XM_Item_Header.

XM_Item_Header*     XM_Init_Item_Header(XM_Item_Header* header, const XM_Item_Kind* kind,
                                        int id, int references);
int                 XM_Copy_Item_Header(XM_Item_Header* header, const XM_Item_Header* key);
int                 XM_Set_Item_Number(void* item, int number);
int                 XM_Add_Reference(void* item);       // new count
int                 XM_Release_Reference(void* item);   // new count; frees nothing
int                 XM_Get_Reference_Count(const void* item);
int                 XM_Get_Item_Id(const void* item);
int                 XM_Get_Item_Number(const void* item);
const XM_Item_Kind* XM_Get_Item_Kind(const void* item);
// Matchers in the shape of PtrArr_Match: key is the other item or an int*.
int                 XM_Match_Item(const void* item, const void* other);
int                 XM_Match_Number(const void* item, const void* number);
int                 XM_Match_Id(const void* item, const void* id);

#endif
