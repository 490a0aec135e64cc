// koliwrt_verdict.cpp - standard lines and list items of the verification output.
#include "ktools/koliwrt_verdict.h"

#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"

static const int DEFAULT_PER_LINE = 3;

void Oli_Line_Datacheck_Error(FILE* stream, const char* text)
{
    if (!stream) return;
    Para_Printf(stream, "%s╬H%sFehler beim Datencheck", Print_Line_Prefix, Oli_Red_Begin());
    if (text && text[0]) Para_Printf(stream, " %s", text);
    Para_Printf(stream, "%s %s\n", Oli_Colour_End(), Oli_Mark_Error());
}

void Oli_List_Item(FILE* stream, int index, int per_line, const char* text)
{
    if (!stream || !text || !text[0]) return;
    if (per_line <= 0) per_line = DEFAULT_PER_LINE;
    if (index > 0) Para_Printf(stream, index % per_line == 0 ? "\n" : ";  ");
    Para_Printf(stream, "%s", text);
}
