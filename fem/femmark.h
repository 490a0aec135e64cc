// femmark.h - the mark that ties a FEM result file to its section object file.
// The section object file (".XPR") and the result file (".res") beside it are
// replaced one after the other, never together: the section file by its
// writer, the result file by the road when it ran through. Whatever happens
// between the two (a road that fails, a kill), the first line of the result
// file names the section file it was computed from and the fingerprint of its
// bytes, so a reader tells a pair that belongs together from results of
// another section and refuses the latter.
#ifndef KX_FEM_FEMMARK_H
#define KX_FEM_FEMMARK_H

#include <cstdio>
#include <string>

// The keyword of the mark line: "SECTION <16 hex digits> <file name>".
extern const char FEM_MARK_KEYWORD[];

// The mark line of the section file at path, without its line end; "" when the
// file cannot be read.
std::string FEM_Section_Mark(const char* section_path);
// Reads the first line of the result file (left after it) and compares it
// with the mark of the section file it names, in directory: 1 when they
// agree, or when the file carries no mark (an earlier version's result file);
// else 0 with the reason (CP850) in why.
int FEM_Result_Matches_Section(FILE* result, const char* directory, std::string* why);

#endif
