// blockread.h - the strict reading of the fields of a connection's text block
// over lib/fieldread: a block starts with its name and version, an integer
// field takes only an integer token within its range, a number field only a
// finite number, and the block's current version is read line by line as the
// writer puts it, so that a missing or surplus token is refused where it
// stands instead of shifting its neighbours into the wrong fields. A refusal
// leaves its reason in Field_Refusal ("Zeile 17, Block Schweißnaht: Nahtart
// \"1.5\" ist keine ganze Zahl"): the caller, who knows the file, prints it in
// one line. Each function answers 1 when the field was read and accepted.
#ifndef KX_CONNECTIONS_BLOCKREAD_H
#define KX_CONNECTIONS_BLOCKREAD_H

#include <cstdio>

// Starts the block of the given name and reads its version, refused below 0
// and above newest; with a word, the block's line begins with that word and
// its version follows on the same line. The line ends count from the
// version's line on when it is the newest (the layout of older blocks was a
// stream of numbers).
int Block_Begin(FILE* file, const char* block, const char* word, int newest, int* version);
// Goes on with the block of the given name after a nested block (a plate, a
// profile), its line ends counting as by_lines says.
void Block_Resume(const char* block, int by_lines);
// An integer field within low to high.
int Block_Int(FILE* file, int* value, const char* name, int low, int high);
// A finite number within low to high.
int Block_Number(FILE* file, double* value, const char* name, double low, double high);
// The largest force, moment or stress a connection block may give: N, N mm
// (N m in a weld joint), N/mm and N/mm² alike. The largest plates a block
// admits (100 m) resist no more than some 1e13 N and 1e18 N mm; beyond the
// limit a stress or an utilisation squared would be no finite number.
#define BLOCK_LOAD_LIMIT 1e30
// A force of a block: a finite number within -BLOCK_LOAD_LIMIT to the limit.
int Block_Load(FILE* file, double* value, const char* name);
// count forces, the i-th named names[i].
int Block_Loads(FILE* file, double* values, int count, const char* const* names);
// count finite numbers of one series, named "<name> 1" to "<name> <count>",
// each within low to high.
int Block_Series(FILE* file, double* values, int count, const char* name, double low, double high);
// count integers of one series, each within low to high.
int Block_Int_Series(FILE* file, int* values, int count, const char* name, int low, int high);


// The offset of the token that stands skip tokens after the mark (a mark of
// Field_Mark taken before a nested block: skip 1 is the field after its
// version), so that a value judged after the block was read is refused on
// its own line; -1 when the stream cannot tell. The stream is left where it
// stood.
long Block_Token_Mark(FILE* file, long mark, int skip);
// 1 when the token at the offset (of Block_Token_Mark) is word.
int  Block_Token_Is(FILE* file, long offset, const char* word);

// The material of a weld's part (a plate, a profile, the packing plate) as
// the weld checks take it (EN 1993-1-8 4.5.3), judged by the bounds of every
// material block of every file (Material_Refuse_User_Values of the position's
// material) with the welds' correlation factor beta_w: a refusal names the
// line of the field in the given block, the field and its token, what
// ("Blech 1") in front. The grades of the lists carry their own values.
// 1 accepted.
struct Material_Record;
int Block_Weld_Material(FILE* file, const char* block, const char* what, const Material_Record* material);

#endif
