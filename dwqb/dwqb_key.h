// dwqb_key.h - section keys: the description by which a builder recognises the
// section it built the thin-walled model from last time.
#ifndef KX_DWQB_DWQB_KEY_H
#define KX_DWQB_DWQB_KEY_H

#include "dwqb/dwqb_model.h"

// Negative, 0 or positive. A null key sorts before any key; the fixed parts
// compare bytewise, then (for a positive length) the data, a null buffer first.
int  DWQB_Compare_Section_Key(const DWQB_Section_Key* k1, const DWQB_Section_Key* k2);
// 1, or 0 for a null key or a failed growth of dst's buffer (dst's length is then 0).
int  DWQB_Copy_Section_Key(DWQB_Section_Key* dst, const DWQB_Section_Key* src);
// Frees the data buffer; the key must be copied into again before its data are used.
void DWQB_Free_Section_Key(DWQB_Section_Key* key);

#endif
