// dwqb_hooks.cpp - the hook table of an external calculation on the section.
#include "dwqb/dwqb_hooks.h"

#include <cmath>

// Holds at most one object, made by the installed table for a numeric key, in DWQB_Model. In
// outline mode a lookup returns the kept object while the key stays the same; a new key has it
// released and another one created. A failed creation is remembered, so the same key is not tried
// again.
static const double SAME_KEY = 1e-8;

static int _Outline_Mode(void)
{
    return (DWQB_Model.header.flags & DWQB_FLAG_OUTLINE) || DWQB_Model.outline_switch;
}

DWQB_Hooks* DWQB_Set_Hooks(DWQB_Hooks* hooks)
{
    DWQB_Hooks* previous = DWQB_Model.hooks;
    DWQB_Model.hooks = hooks;
    return previous;
}

DWQB_Hooks* DWQB_Get_Hooks(void)
{
    return DWQB_Model.hooks;
}

void* DWQB_Hook_Object(const double* key)
{
    if (!key || !_Outline_Mode()) return nullptr;
    DWQB_Hooks* hooks = DWQB_Model.hooks;
    // A match leaves hook_key as it was, so small differences do not add up over several lookups.
    if (std::fabs(DWQB_Model.hook_key - *key) > SAME_KEY) {
        if (DWQB_Model.hook_object && hooks && hooks->release)
            hooks->release(DWQB_Model.hook_object, hooks->user);
        DWQB_Model.hook_object = nullptr;
        DWQB_Model.hook_key = *key;
    } else {
        if (DWQB_Model.hook_failed) return nullptr;
        if (DWQB_Model.hook_object) return DWQB_Model.hook_object;
    }
    // Set before the attempt, so that a missing table, a missing create function and a null result
    // all leave the mark.
    DWQB_Model.hook_failed = 1;
    if (hooks && hooks->create) {
        void* object = hooks->create(key, hooks->user);
        if (object) {
            DWQB_Model.hook_failed = 0;
            DWQB_Model.hook_object = object;
            return object;
        }
    }
    return nullptr;
}

void* DWQB_Hook_Current_Object(void)
{
    if (!_Outline_Mode() || DWQB_Model.hook_failed) return nullptr;
    return DWQB_Model.hook_object;
}

int DWQB_Hook_Call(void* object, void* p1, void* p2, void* p3, void* p4, void* p5)
{
    DWQB_Hooks* hooks = DWQB_Model.hooks;
    if (!hooks || !hooks->evaluate) return 0;
    return hooks->evaluate(object, p1, p2, p3, p4, p5, hooks->user);
}
