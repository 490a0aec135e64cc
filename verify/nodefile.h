// nodefile.h - the node stress files of a line-model section for one load
// combination, which the FEM view reads: the nodes of the outline
// triangulation with nine values each and its triangles. The name is the
// component path joined with the file id ("_NN", from the program frame),
// the load combination ("_<n>") and the kind ("e.res" elastic unit stress
// coefficients, "p.res" plastic limit state).
// Text format: "PARAMS 0", an empty line, "NODES <n>", one line per node
// " <number from 1> <y> <z>" (mm) and nine values, an empty line,
// "ELEMENTS <m>", one line per triangle with its three node numbers (from 1),
// an empty line.
#ifndef KX_VERIFY_NODEFILE_H
#define KX_VERIFY_NODEFILE_H

#include <cstddef>

#include "dwqb/dwqb_tri.h"

enum { NODE_FILE_VALUES = 9 };
// The numbers of a node line: y, z (mm) and the nine values.
enum { NODE_FILE_COLUMNS = 2 + NODE_FILE_VALUES };

// The program frame's "_NN" of the file id. Without a source no node stress
// file can be named, and none is written.
typedef const char* (*File_Id_Suffix_Source)(void);
void Set_File_Id_Suffix_Source(File_Id_Suffix_Source source);

// The path of the file of the kind for the current load combination into
// destination (size bytes): 1, or 0 without a file-id source or when the path
// does not fit.
int Node_Stress_File_Name(char* destination, int size, const char* kind);

// The nine values of a node; a node whose values cannot be computed still
// gets its line (the callback fills what it can, zeros otherwise).
typedef void (*Node_Values_Fn)(const DWQB_Tri_Node* node, void* context, double values[NODE_FILE_VALUES]);

// Writes the file (replacing the file of the same combination when whole):
// 1 written; 0 when it cannot be named (skipped silently), or opened or
// written (the partial file is removed, one line on standard error). After
// such a failure (a full disk) no further file is tried and nothing more is
// said until Resume_Node_Stress_Files, which the start of a run calls.
int Write_Node_Stress_File(const DWQB_Triangulation* tri, const char* kind, Node_Values_Fn values,
                           void* context);
void Resume_Node_Stress_Files(void);

// The numbers of a node stress file as a reader takes them from its text:
// NODE_FILE_COLUMNS a node (each number the nearest double of its decimal
// text, as strtod gives it) and the three corner numbers (from 1) a triangle.
struct Node_File_Numbers {
    int           node_count, element_count;
    const double* nodes;     // null when a number of the text is no plain decimal (NaN, inf)
    const int*    corners;
};

// The text of the file at path when this process wrote it last and it still
// stands as written (the same file, unchanged since), with its numbers when
// numbers is given: the run's own reader takes them instead of reading the
// file back. Null otherwise (another file written since, the file removed,
// replaced or changed by another program); text and numbers stay until the
// next write or removal.
const char* Node_Stress_File_Text(const char* path, size_t* size, Node_File_Numbers* numbers);
// 1 when a file of this run could not be written (since the last
// Resume_Node_Stress_Files).
int  Node_Stress_Files_Failed(void);
// What the print list could not hold because its node stress file was not
// written ("Spannungsbilder und Punkttabelle"): the list's writer notes it,
// the run's commit refuses such a list as incomplete. The first noted stands;
// "" when none, and again after Resume_Node_Stress_Files.
void        Note_Node_Output_Missing(const char* what);
const char* Node_Output_Missing(void);

// Removes the file of the kind of the current load combination, for the file
// id ("_NN"), when it is known to exist: written by this process, or left by
// another (the component's folder is listed for them once per position, at the
// first removal). 1 removed, else 0; no other file-system call is made for a
// file that is not there.
int  Remove_Node_Stress_File(const char* id, const char* kind);
// Forgets what is known, so that the next removal lists the folder again: the
// final clean-up finds every file that exists, also those a child process
// wrote, which its parent does not know.
void Forget_Node_Stress_Files(void);
// The unlink calls and the folder listings of the removals made so far.
int  Node_Stress_File_Unlinks(void);
int  Node_Stress_File_Listings(void);
// Node stress files written whole, since the program started.
int  Node_Stress_File_Writes(void);

#endif
