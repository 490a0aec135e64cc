// nodefile.cpp - writer of the node stress files. Module state: the source of
// the file id (installed by the program frame), whether a file of this run
// failed to be written, and the files known to exist: each file this process
// wrote, and those an earlier process left, found by one listing of the
// component's folder per position. A removal unlinks only a known file, so a
// run no longer asks the file system to remove the files of every combination
// (four failed calls a combination when none is written). The text of the file
// written last stays with its path: the run reads its own file of the
// combination from it (Node_Stress_File_Text) instead of from the disk.
#include "verify/nodefile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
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
static int s_unlinks = 0, s_listings = 0, s_writes = 0;
// The text of the file of each kind written last ("e.res", "p.res": a
// combination may have both), with its path and what the file system said of
// the file just after it took its place: the run's own reader takes its
// numbers from here while the file still stands as written.
struct Written_File {
    std::string kind, path, text;
    struct stat info;
    std::vector<double> numbers;   // NODE_FILE_COLUMNS a node, as read from the text
    std::vector<int> corners;      // three a triangle, from 1
    bool plain;                    // every number a plain decimal: the numbers stand
};
static std::vector<Written_File> s_written;
static Written_File s_forming;   // the file being written

// The written file of the path; null when none.
static Written_File* _Written(const char* path)
{
    for (Written_File& w : s_written)
        if (!w.path.empty() && w.path == path) return &w;
    return nullptr;
}

// Forgets the text of the file of the path (all files: null).
static void _Forget_Written(const char* path)
{
    for (Written_File& w : s_written) {
        if (path && w.path != path) continue;
        w.path.clear();
        w.text.clear();
        w.numbers.clear();
        w.corners.clear();
    }
}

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

// A number's text as Format_Fixed writes it and the number a reader takes from
// that text, remembered for one column of one node: the nets of a run's
// combinations are one net, whose coordinates, warping values and zero
// columns come again in every file (the elastic file's unit coefficients all
// of them). The text is a function of the value's bits alone, so a value
// with the bits remembered takes the remembered text and number; a longer
// text than the room is formed and read anew every time.
struct Number_Text {
    uint64_t bits;
    double   read;     // the nearest double of the text
    int      length;   // 0: none remembered
    char     text[28];
};
static std::vector<Number_Text> s_numbers;

// The nearest double of a finite value's text (Format_Fixed writes it as
// plain decimals, "-"? digits "." digits): from_chars gives the double that
// strtod gives a reader of the file. False for any other text (NaN, inf).
static bool _Read(const char* text, int length, double* value)
{
    const std::from_chars_result r = std::from_chars(text, text + length, *value);
    return r.ec == std::errc() && r.ptr == text + length;
}

static int _Number(double value, int decimals, Number_Text* memo, char* text, double* read, bool* plain)
{
    uint64_t bits = 0;
    memcpy(&bits, &value, sizeof bits);
    if (memo->length > 0 && memo->bits == bits) {
        memcpy(text, memo->text, (size_t)memo->length);
        *read = memo->read;
        return memo->length;
    }
    int exact = 0;
    const int length = Format_Fixed_Read(value, decimals, text, read, &exact);
    if (!std::isfinite(value) || (!exact && !_Read(text, length, read))) {
        *plain = false;
        *read = 0;
        memo->length = 0;
        return length;
    }
    if (length < (int)sizeof memo->text) {
        memo->bits = bits;
        memo->read = *read;
        memo->length = length;
        memcpy(memo->text, text, (size_t)length);
    } else {
        memo->length = 0;
    }
    return length;
}

// The whole file formed in one buffer, with the numbers a reader takes from
// it: " %d %lf %lf" and nine " %.9lf" a node, " %d %d %d" a triangle, byte for
// byte, without printf.
static void _Format(Written_File* file, const DWQB_Triangulation* tri, Node_Values_Fn values, void* context)
{
    enum { NODE_LINE_SIZE = (1 + NODE_FILE_COLUMNS) * (FIXED_TEXT_SIZE + 1) + 2, INT_SIZE = 12 };
    std::string* text = &file->text;
    text->clear();
    file->plain = true;
    file->numbers.resize((size_t)std::max(tri->node_count, 0) * NODE_FILE_COLUMNS);
    file->corners.resize((size_t)std::max(tri->element_count, 0) * 3);
    if (s_numbers.size() < file->numbers.size()) s_numbers.resize(file->numbers.size());
    char line[NODE_LINE_SIZE];
    int n = 0;
    const auto put_text = [&](const char* part) { text->append(part); };
    const auto put_int = [&](int value) {
        char digits[INT_SIZE];
        text->append(digits, (size_t)Format_Int(value, digits));
    };
    put_text("PARAMS 0\n\nNODES ");
    put_int(tri->node_count);
    put_text("\n");
    for (int i = 0; i < tri->node_count; ++i) {
        const DWQB_Tri_Node& node = tri->nodes[i];
        double v[NODE_FILE_VALUES] = {};
        values(&node, context, v);
        Number_Text* memo = &s_numbers[(size_t)i * NODE_FILE_COLUMNS];
        double* read = &file->numbers[(size_t)i * NODE_FILE_COLUMNS];
        n = 0;
        line[n++] = ' ';
        n += Format_Int(i + 1, line + n);
        line[n++] = ' ';
        n += _Number(node.y * 10, 6, &memo[0], line + n, &read[0], &file->plain);
        line[n++] = ' ';
        n += _Number(node.z * 10, 6, &memo[1], line + n, &read[1], &file->plain);
        for (int k = 0; k < NODE_FILE_VALUES; k++) {
            line[n++] = ' ';
            n += _Number(v[k], VALUE_DECIMALS, &memo[2 + k], line + n, &read[2 + k], &file->plain);
        }
        line[n++] = '\n';
        text->append(line, (size_t)n);
    }
    put_text("\nELEMENTS ");
    put_int(tri->element_count);
    put_text("\n");
    for (int i = 0; i < tri->element_count; ++i) {
        const int* corner = tri->elements[i].node;
        n = 0;
        for (int k = 0; k < 3; k++) {
            line[n++] = ' ';
            n += Format_Int(corner[k] + 1, line + n);
            file->corners[(size_t)i * 3 + (size_t)k] = corner[k] + 1;
        }
        line[n++] = '\n';
        text->append(line, (size_t)n);
    }
    put_text("\n");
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
        _Forget_Written(path);
        s_unlinks++;
        return unlink(path) == 0;   // gone meanwhile (ENOENT): nothing to remove
    }
    return 0;
}

void Forget_Node_Stress_Files(void)
{
    s_known.clear();
    s_listed.clear();
    _Forget_Written(nullptr);
}

int Node_Stress_File_Unlinks(void)
{
    return s_unlinks;
}

int Node_Stress_File_Listings(void)
{
    return s_listings;
}

int Node_Stress_File_Writes(void)
{
    return s_writes;
}

// The same file as the one stat gave before: the same inode of the same
// device, not changed since (size, times of change); a file put in its place
// (written anew, renamed over it) is another inode or has another time.
static bool _Same_File(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec &&
           a.st_ctim.tv_sec == b.st_ctim.tv_sec && a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

const char* Node_Stress_File_Text(const char* path, size_t* size, Node_File_Numbers* numbers)
{
    const Written_File* w = path ? _Written(path) : nullptr;
    struct stat info;
    if (!w || stat(path, &info) != 0 || !_Same_File(info, w->info)) return nullptr;
    if (size) *size = w->text.size();
    if (numbers) {
        *numbers = Node_File_Numbers{};
        if (w->plain) {
            numbers->node_count = (int)(w->numbers.size() / NODE_FILE_COLUMNS);
            numbers->element_count = (int)(w->corners.size() / 3);
            numbers->nodes = w->numbers.data();
            numbers->corners = w->corners.data();
        }
    }
    return w->text.c_str();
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
    _Forget_Written(path);
    _Format(&s_forming, tri, values, context);
    FILE* f = Output_File_Open_Transient(path, "Knotenspannungen");
    if (f) {
        fwrite(s_forming.text.data(), 1, s_forming.text.size(), f);
        if (Output_File_Commit(f) == 0) {
            s_writes++;
            _Know(path);
            Written_File* w = nullptr;
            for (Written_File& k : s_written)
                if (k.kind == kind) w = &k;
            if (!w) {
                s_written.push_back(Written_File{kind, "", "", {}, {}, {}, false});
                w = &s_written.back();
            }
            w->path.clear();
            if (stat(path, &w->info) == 0) {
                std::swap(w->text, s_forming.text);
                std::swap(w->numbers, s_forming.numbers);
                std::swap(w->corners, s_forming.corners);
                w->plain = s_forming.plain;
                w->path = path;
            }
            return 1;
        }
    }
    s_failed = 1;
    return 0;
}
