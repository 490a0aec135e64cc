// koliwrt_verdict.h - standard lines and list items of the verification output:
// the red data-check error line and the items of a legend written several to
// a line. Both write through the paragraph writer (koliwrt.h) and do nothing
// for a null stream.
#ifndef KX_KTOOLS_KOLIWRT_VERDICT_H
#define KX_KTOOLS_KOLIWRT_VERDICT_H

#include <cstdio>

// Bold red "Fehler beim Datencheck", the text after a blank when it is not
// empty, then the error mark and the line end.
void Oli_Line_Datacheck_Error(FILE* stream, const char* text);

// One item of a list: item 0 as it is, a later item after ";  ", or on a new
// line when its index is a multiple of per_line (3 when per_line <= 0).
// Nothing for a null or empty text.
void Oli_List_Item(FILE* stream, int index, int per_line, const char* text);

#endif
