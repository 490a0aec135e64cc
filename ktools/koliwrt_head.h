// koliwrt_head.h - numbered headings (1., 1.2., 1.2.3. ... up to six levels)
// and the bookmark tree of the print list.
// A heading is a short paragraph of its own (in print lists of version 334
// and below a small graphic block of its own); afterwards the left margin stands
// under the heading text (unless the indent is off), so that the following text
// lines up with it. Level 0 is an unnumbered heading. The numbering lives for
// the whole run and restarts with Oli_Init_Headings for each print list.
// Heading operations do nothing for a null stream or a negative level; the
// heading text is cut to 254 characters and written as one line.
#ifndef KX_KTOOLS_KOLIWRT_HEAD_H
#define KX_KTOOLS_KOLIWRT_HEAD_H

#include <cstdio>

#define OLI_HEADING_LEVELS 6

// Bookmark kinds of the viewer's tree.
#define OLI_BOOKMARK_LEAF   0
#define OLI_BOOKMARK_BRANCH 16
#define OLI_BOOKMARK_CLOSE  17
// Follows the bookmark of a heading in graphic form.
#define OLI_BOOKMARK_AFTER_GRAFIC 15

// Print-list version values up to this one take headings in graphic form.
#define OLI_LAST_GRAFIC_HEADING_VERSION 334

// Flags of Oli_Init_Headings.
#define OLI_HEADING_INDENT_OFF    0x1
#define OLI_HEADING_NUMBERING_OFF 0x2

void Oli_Init_Headings(int levels, int mode, unsigned flags);
void Oli_Set_Bookmark_Depth(int level);
void Oli_Set_Bookmark_Tree_Depth(int level);

void Oli_Heading(FILE* stream, int level, int kind, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void Oli_Heading_Bookmarked(FILE* stream, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void Oli_Heading_Plain(FILE* stream, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void Oli_Heading_Bookmark_Only(FILE* stream, int level, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void Oli_Close_Bookmark_Branches(FILE* stream);

// Counters of levels 1 to 6 (other levels are clamped into that range).
int  Oli_Get_Heading_Counter(int level);
void Oli_Set_Heading_Counter(int level, int value);
void Oli_Count_Heading(int level);

// One line-height mode per level in use (1: narrow number column).
void Oli_Set_Heading_Modes(const int* modes);
void Oli_Heading_Numbering_Off(void);
void Oli_Heading_Numbering_On(void);
// The number of the last numbered heading ("???" before the first); null while
// the numbering is off.
const char* Oli_Last_Heading_Number(void);

#endif
