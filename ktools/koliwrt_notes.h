// koliwrt_notes.h - numbered-notes channels of the print list.
// A channel collects lines while a computation runs (remarks, warnings, lists
// of results) and writes them later: as a plain list, as remarks or warnings,
// numbered, in two or three tab columns, or inside a framed box whose height is
// reserved beforehand. Channels 0 to 10 exist side by side; other channel
// numbers are ignored. A channel holds 100 lines of 299 characters; further
// lines are dropped (the first drop after a reset is reported on standard
// error), longer ones cut. A line (for adding: its format) that is
// blank within its first 99 characters is a blank line.
#ifndef KX_KTOOLS_KOLIWRT_NOTES_H
#define KX_KTOOLS_KOLIWRT_NOTES_H

#include <cstdio>

#define OLI_NOTES_CHANNELS  11
#define OLI_NOTES_LINES     100
#define OLI_NOTES_LINE_SIZE 300

// Kinds of a channel.
#define OLI_NOTES_PLAIN   1
#define OLI_NOTES_COLUMNS_2 2
#define OLI_NOTES_COLUMNS_3 3

// Types of Oli_Notes_Write_Channel for plain channels.
#define OLI_NOTES_TYPE_LIST     0   // the lines as a table
#define OLI_NOTES_TYPE_REMARKS  1   // a bullet before each line
#define OLI_NOTES_TYPE_NUMBERED 2   // the line's index before each line
#define OLI_NOTES_TYPE_WARNINGS 3   // ">>> line !"
#define OLI_NOTES_TYPE_SMALL    4   // each line a small single line

void Oli_Notes_Reset(int channel);
void Oli_Notes_Reset_2(int channel, double position_1, double position_2);
void Oli_Notes_Reset_3(int channel, double position_1, double position_2, double position_3);
void Oli_Notes_Add(int channel, const char* format, ...) __attribute__((format(printf, 2, 3)));
int  Oli_Notes_Active(int channel);
// The stored line; "?????" for a channel not in use or an index it does not hold.
const char* Oli_Notes_Line(int channel, int index);
int Oli_Notes_Line_Count(int channel);

// Writes the lines and ends the channel (a null stream only ends it); a
// channel not in use writes nothing.
void Oli_Notes_Write_Channel(int channel, int type, FILE* stream);
// The lines inside a framed box (normal or small lines); a width below 0 is
// taken from the widest line. What follows the box starts below its frame.
void Oli_Notes_Write(FILE* stream, int channel, double width);
void Oli_Notes_Write_Small(FILE* stream, int channel, double width);
void Oli_Notes_Write_Boxed(FILE* stream, int channel, int small, double width);

#endif
