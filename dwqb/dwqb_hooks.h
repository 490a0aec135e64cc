// dwqb_hooks.h - one slot for an external calculation attached to the current
// section: a table of create, evaluate and release functions (DWQB_Hooks,
// dwqb_model.h) and the object it made for a numeric key. The engine keeps
// only the pointer to the table; the object goes with the geometry
// (DWQB_Free_Geometry releases it through the table). Nothing in this
// program installs a table, so the partial-forces method goes on without.
#ifndef KX_DWQB_DWQB_HOOKS_H
#define KX_DWQB_DWQB_HOOKS_H

#include "dwqb/dwqb_model.h"

// Installs the table (null removes it) and returns the previous one; the
// current object is not released.
DWQB_Hooks* DWQB_Set_Hooks(DWQB_Hooks* hooks);
DWQB_Hooks* DWQB_Get_Hooks(void);
// The object for the key (made once per key and section; keys within 1e-8
// are one key), or 0 without a table, outside outline mode, after a failed
// creation for the same key or for a null key.
void* DWQB_Hook_Object(const double* key);
void* DWQB_Hook_Current_Object(void);
// evaluate(object, p1 .. p5, user) of the table, or 0 without one.
int DWQB_Hook_Call(void* object, void* p1, void* p2, void* p3, void* p4, void* p5);

#endif
