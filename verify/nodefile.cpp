// nodefile.cpp - writer of the node stress files. Module state: the source of
// the file id (installed by the program frame), whether a file of this run
// failed to be written, and the files known to exist: each file this process
// wrote, and those an earlier process left, found by one listing of the
// component's folder per position. A removal unlinks only a known file, so a
// run no longer asks the file system to remove the files of every combination
// (four failed calls a combination when none is written).
#include "verify/nodefile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

#include "lib/comppath.h"
#include "lib/fixednum.h"
#include "lib/outfile.h"
#include "platform/qub_files.h"
#include "platform/qeltwin.h"
#include "verify/veriopts.h"

enum { SUFFIX_SIZE = 64 };

static File_Id_Suffix_Source s_file_id_suffix = nullptr;
// A run writes one file per combination and kind: on a full disk every one of
// them would fail alike, so the first failure ends the writing for the run.
static int s_failed = 0;
static std::string s_missing;              // the print list's output left out for want of a file
static std::vector<std::string> s_known;   // paths of files that exist
static std::string s_listed;               // the listing pattern of the folder listed last
static int s_unlinks = 0, s_listings = 0;

void Resume_Node_Stress_Files(void)
{
    s_failed = 0;
    s_missing.clear();
}

int Node_Stress_Files_Failed(void)
{
    return s_failed;
}

void Note_Node_Output_Missing(const char* what)
{
    if (s_missing.empty() && what) s_missing = what;
}

const char* Node_Output_Missing(void)
{
    return s_missing.c_str();
}

void Set_File_Id_Suffix_Source(File_Id_Suffix_Source source)
{
    s_file_id_suffix = source;
}

// "_NN_<n>" + kind; 0 without a file-id source or when it does not fit.
static int _Suffix(char* suffix, const char* kind)
{
    const char* id = s_file_id_suffix ? s_file_id_suffix() : nullptr;
    if (!id || !kind) return 0;
    const int n = snprintf(suffix, SUFFIX_SIZE, "%s%s%s", id, Get_Load_Case_Suffix(), kind);
    return n > 0 && n < SUFFIX_SIZE;
}

int Node_Stress_File_Name(char* destination, int size, const char* kind)
{
    char suffix[SUFFIX_SIZE];
    if (!_Suffix(suffix, kind)) return 0;
    return Make_Component_File_Name(destination, suffix, size) != nullptr;
}

// Decimals of the nine values of a node. The coefficients of the elastic file
// are stresses per unit force (z/I_y in 1/cm³ is about 4e-4 for a box of 400
// mm): with six decimals the stresses read back from them, and shown by the
// point table and the contour plots, stepped by the force times 1e-6 (0.5
// N/mm² under 500 kNm) and differed from the check line's. Nine decimals keep
// them to its two decimals for coefficients down to 1e-5 (a section of 2 m).
static const int VALUE_DECIMALS = 9;

static void _Write(FILE* f, const DWQB_Triangulation* tri, Node_Values_Fn values, void* context)
{
    fputs("PARAMS 0\n\n", f);
    fprintf(f, "NODES %d\n", tri->node_count);
    for (int i = 0; i < tri->node_count; ++i) {
        const DWQB_Tri_Node& node = tri->nodes[i];
        double v[NODE_FILE_VALUES] = {};
        values(&node, context, v);
        // " %d %lf %lf" and nine " %.9lf", byte for byte, without printf.
        char line[(3 + NODE_FILE_VALUES) * (FIXED_TEXT_SIZE + 1) + 2];
        int n = 0;
        line[n++] = ' ';
        n += Format_Int(i + 1, line + n);
        line[n++] = ' ';
        n += Format_Fixed(node.y * 10, 6, line + n);
        line[n++] = ' ';
        n += Format_Fixed(node.z * 10, 6, line + n);
        for (double x : v) {
            line[n++] = ' ';
            n += Format_Fixed(x, VALUE_DECIMALS, line + n);
        }
        line[n++] = '\n';
        fwrite(line, 1, (size_t)n, f);
    }
    fputs("\n", f);
    fprintf(f, "ELEMENTS %d\n", tri->element_count);
    for (int i = 0; i < tri->element_count; ++i) {
        const int* n = tri->elements[i].node;
        fprintf(f, " %d %d %d\n", n[0] + 1, n[1] + 1, n[2] + 1);
    }
    fputs("\n", f);
}

static void _Know(const std::string& path)
{
    for (const std::string& known : s_known)
        if (known == path) return;
    s_known.push_back(path);
}

// The files of the position's id that lie in the component's folder
// ("<component>_NN_*.res"), listed once for each position.
static void _List_Left_Files(const char* id)
{
    char pattern[COMP_PATH_SIZE];
    const std::string suffix = std::string(id) + "_*.res";
    if (!Make_Component_File_Name(pattern, suffix.c_str(), (int)sizeof pattern) || s_listed == pattern) return;
    s_listed = pattern;
    s_listings++;
    const char* slash = strrchr(pattern, '/');
    const std::string folder = slash ? std::string(pattern, (size_t)(slash - pattern) + 1) : "";
    DOS_Find_Record record;
    for (int found = DOSFindFirstFile(pattern, &record); found; found = DOSFindNext(&record))
        _Know(folder + record.name);
    DOSFindClose(&record);
}

int Remove_Node_Stress_File(const char* id, const char* kind)
{
    char suffix[SUFFIX_SIZE], path[COMP_PATH_SIZE];
    if (!id || !kind) return 0;
    const int n = snprintf(suffix, SUFFIX_SIZE, "%s%s%s", id, Get_Load_Case_Suffix(), kind);
    if (n <= 0 || n >= SUFFIX_SIZE || !Make_Component_File_Name(path, suffix, (int)sizeof path)) return 0;
    _List_Left_Files(id);
    for (size_t i = 0; i < s_known.size(); i++) {
        if (s_known[i] != path) continue;
        s_known.erase(s_known.begin() + (long)i);
        s_unlinks++;
        return unlink(path) == 0;   // gone meanwhile (ENOENT): nothing to remove
    }
    return 0;
}

void Forget_Node_Stress_Files(void)
{
    s_known.clear();
    s_listed.clear();
}

int Node_Stress_File_Unlinks(void)
{
    return s_unlinks;
}

int Node_Stress_File_Listings(void)
{
    return s_listings;
}

int Write_Node_Stress_File(const DWQB_Triangulation* tri, const char* kind, Node_Values_Fn values,
                           void* context)
{
    char suffix[SUFFIX_SIZE];
    if (s_failed || !tri || !values || !_Suffix(suffix, kind)) return 0;
    char path[COMP_PATH_SIZE];
    if (!Make_Component_File_Name(path, suffix, (int)sizeof path)) {
        QUBReport("Knotenspannungen: %s%s nicht geschrieben: %s", QUBFileNameText(Get_Component_Path()).c_str(), suffix,
                  QUBErrorText(ENAMETOOLONG));
        s_failed = 1;
        return 0;
    }
    // Written as a new file that replaces the old one when whole; a failure
    // keeps the old file and is on standard error. The run reads it back and
    // removes it: it needs no sync to the disk.
    FILE* f = Output_File_Open_Transient(path, "Knotenspannungen");
    if (f) {
        _Write(f, tri, values, context);
        if (Output_File_Commit(f) == 0) {
            _Know(path);
            return 1;
        }
    }
    s_failed = 1;
    return 0;
}
