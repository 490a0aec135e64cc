// fems_profile.cpp - assembly, Gauss elimination and back substitution in a
// profile store that belongs to the nodes, with eliminated rows paged out.
// Method: forward elimination without pivoting in COMVEC order; the row of
// equation i reaches from the diagonal to i + L - 1. Rows are allocated in
// COMVEC order with L at least the previous row's L - 1, so every fill-in of
// the elimination falls inside stored rows. The systems are pure Neumann
// problems, singular by one constant per part: the last pivot of each part
// vanishes up to rounding, and back substitution supports that node (x = 0).
// Rows in one block: a pass whose rows fit into the budget (the budget a run
// takes from the memory the machine has, fems_memory.h) takes them all in one
// block at its start, in equation order; nothing is paged then, and the rows
// go with the block when the pass (or, for a kept factor, pass 2) ends.
// Paging: otherwise each pass sets FEMS_Page_Out_Rows as the pager of the
// counted allocator, which calls it when a request would pass the budget; the
// paging flag lets it write rows only while the pass eliminates.
// Kept factor: both passes assemble the same Laplace matrix of the same net in
// the same order, so pass 2 would eliminate it into the very rows of pass 1.
// FEMS_Solve therefore lets pass 1 keep its eliminated rows (in memory, or in
// the scratch file where the budget sent them), and pass 2 only repeats the
// right-hand-side half of the elimination in the same interleaving of load
// assembly and row operations, then substitutes back: the operations on each
// number are those of a second elimination, so the results are bit for bit the
// same. While a factor is kept, a row written out once stays valid in the file
// (its file offset is >= 0): it is dropped from memory without writing again
// when room is needed and read back where a sweep needs it; the scratch file
// then lasts until pass 2 ends.
// Memory: the right-hand sides of a pass lie in one block, so that the matrix
// rows follow each other on the heap and rows freed together form one free
// region; the rows freed by a pass are handed back to the system at its end.
// Scratch file I/O: the file only grows (a row is always appended at its end,
// whose offset the module keeps, so the stream never seeks), and bytes once
// written never change until the file is closed. Writes gather in a buffer of
// FEMS_PAGE_BLOCK_BYTES; reads go through a read block of the same size that holds
// a stretch of the file: a row found in it is copied from there, otherwise one
// read fills the block with the stretch that ends with the row (the back
// substitution walks down the equations, and rows were written in ascending
// order) or starts with it (the forward sweep of a kept factor), so the next
// rows of a sweep come without a system call. The two buffers are the stream's
// own and lie outside the counted budget, like the stack and the libraries.
// The scratch file is created unique and private (O_EXCL in the process's own
// directory below TEMP) and its name is removed as soon as it is open, with the
// private directory when that is empty: the open file lives on unnamed until
// it is closed after the pass, and no crash or kill can leave it behind.
#include "femsolver/fems_profile.h"

#include "femsolver/fems_element.h"
#include "femsolver/fems_memory.h"
#include "femsolver/fems_net.h"
#include "femsolver/fems_number.h"
#include "femsolver/fems_report.h"
#include "femsolver/fems_section.h"
#include "femsolver/fems_window.h"
#include "lib/memhelp.h"
#include "platform/qeltwin.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <string>
#include <unistd.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

int FEMS_Pass;
int FEMS_Rhs_Count = 1;

static const double SUPPORT_PIVOT = 1e-8;

static std::string s_temp_directory;      // TEMP: the scratch file lies below it
static int         s_min_row_length;      // the next row's least length
static double*     s_row_block;           // every matrix row of the pass, in equation order, or null
static long        s_row_block_numbers;   // its size and the numbers handed out
static long        s_row_block_used;
static long        s_row_block_passes;    // passes that held their rows in one block
static double*     s_element_matrix;      // 3 x 3
static double*     s_element_loads;       // 3 x right-hand sides
static long        s_load_bytes;          // size of s_element_loads
static char        s_ooc_path[512];
static FILE*       s_ooc_file;
static int64_t     s_ooc_end;             // bytes written to the scratch file
static int64_t     s_ooc_flushed;         // bytes of it that have reached the file
static long        s_block_bytes = FEMS_PAGE_BLOCK_BYTES;
static char*       s_write_buffer;        // the stream's buffer, s_block_bytes, while it is open
static char*       s_read_block;          // a copy of file bytes [s_block_start, s_block_end)
static int64_t     s_block_start, s_block_end;
static long        s_scratch_reads;       // reads from the scratch file in this run
static int         s_paging;              // rows may be written out
static int         s_page_walk_start;     // every COMVEC entry before it is in the file
static long        s_paged_rows;
static int         s_factor_reuse = 1;    // pass 2 may substitute with pass 1's factor
static int         s_keep_request;        // the next pass 1 keeps its factor
static int         s_keeping;             // this pass 1 keeps its factor
static int         s_factor_kept;         // the rows hold pass 1's factor for pass 2
static int         s_reusing;             // this pass 2 substitutes with the kept factor
static double*     s_rhs_block;           // the right-hand-side rows of the pass, by equation
static long        s_rhs_bytes;
// Cursors of the walks that make room in a kept factor, by the class of rows
// a walk frees (0: eliminated rows in memory that the file holds as well,
// 1: every eliminated row in memory): no equation below s_walk_low[c] and
// none above s_walk_high[c] holds a row of class c. A walk starts at its
// cursor instead of its end of the equations and leaves the cursor where it
// stopped; a row that comes into memory moves the cursors back to it. So a
// walk never passes the same rows again, and its cost is that of the rows it
// frees, not of the number of equations.
static int         s_walk_low[2];
static int         s_walk_high[2];
static long        s_walk_steps;

static long _Row_Bytes(int length) { return (long)length * (long)sizeof(double); }

// The length of the next row in equation order: its band and the diagonal,
// and at least the previous row's length less one, so that every fill-in of
// the elimination falls inside stored rows.
static int _Next_Row_Length(const FEMS_Node* node, int min_length)
{
    return std::max(node->band + 1, min_length);
}

// The bytes of the matrix rows a pass that eliminates allocates: rows are
// allocated in ascending equation order (the sweep allocates the rows up to
// i + band ahead of equation i), so their lengths follow from the numbering.
static long _Profile_Bytes(void)
{
    long numbers = 0;
    int min_length = s_min_row_length;
    for (int e = 0; e < FEMS_Node_Count; e++) {
        int length = _Next_Row_Length(FEMS_COMVEC[e], min_length);
        numbers += length;
        min_length = length - 1;
    }
    return _Row_Bytes(1) * numbers;
}

static int _In_Row_Block(const double* row)
{
    return s_row_block && row >= s_row_block && row < s_row_block + s_row_block_numbers;
}

// A pass that eliminates its matrix takes all its rows in one block when they
// fit into the budget beside what is counted already, the larger right-hand
// sides of pass 2 where the factor is kept for it, and the element scratch:
// then no row is paged, none is allocated on its own, and the rows lie in
// equation order, one after the other. Otherwise the rows are allocated one
// by one and the eliminated ones page out when the budget would be passed.
// A block is one request of the counted allocator, which serves at most
// INT_MAX bytes at once: rows beyond that are taken one by one whatever the
// budget (a budget above 2 GiB is the setting's).
static void _Take_Row_Block(void)
{
    long rows = _Profile_Bytes();
    long pass2_rhs = s_keeping ? std::max(0L, _Row_Bytes(3) * FEMS_Node_Count - s_rhs_bytes) : 0;
    long scratch = _Row_Bytes(9 + 3 * 3);
    if (rows > INT_MAX || FEMS_Memory_Total() + rows + pass2_rhs + scratch > FEMS_Memory_Budget()) return;
    s_row_block = (double*)FEMS_Alloc(rows);
    s_row_block_numbers = rows / _Row_Bytes(1);
    s_row_block_used = 0;
    s_row_block_passes++;
}

static void _Release_Row_Block(void)
{
    FEMS_Free(s_row_block, s_row_block_numbers * (long)sizeof(double));
    s_row_block = nullptr;
    s_row_block_numbers = s_row_block_used = 0;
}

// Frees the matrix row of a node; a row of the pass's block goes with the block.
static void _Free_Row(FEMS_Node* node)
{
    if (!_In_Row_Block(node->matrix_row[0])) FEMS_Free(node->matrix_row[0], _Row_Bytes(node->row_length));
    node->matrix_row[0] = nullptr;
}

long FEMS_Row_Block_Passes(void) { return s_row_block_passes; }

const char* FEMS_Temp_Directory(void) { return s_temp_directory.c_str(); }

void FEMS_Set_Temp_Directory(const char* directory) { s_temp_directory = directory ? directory : ""; }

void FEMS_Set_OOC_Path(void)
{
    s_ooc_path[0] = 0;
    s_page_walk_start = 0;
}

// Creates the scratch file of this pass and takes its name away at once; a
// failure ends the run at once with its one line: nothing computed.
static void _Create_OOC_File(void)
{
    int fd = QUBCreateTempFile(FEMS_Temp_Directory(), "FEM.OOC.", s_ooc_path, (int)sizeof s_ooc_path);
    int error = errno;
    s_ooc_file = fd >= 0 ? fdopen(fd, "w+b") : nullptr;
    if (fd >= 0) {
        unlink(s_ooc_path);
        std::string directory = s_ooc_path;
        rmdir(directory.substr(0, directory.rfind('/')).c_str());   // only when empty
    }
    if (!s_ooc_file) {
        if (fd >= 0) {
            error = errno;
            close(fd);
        }
        FEMS_Report(fd >= 0 ? s_ooc_path : FEMS_Temp_Directory(), "keine Auslagerungsdatei: %s",
                    QUBErrorText(error));
        exit(FEMS_Disk_Fault(error) ? FEMS_EXIT_DISK_FAULT : FEMS_EXIT_NOTHING);
    }
    s_write_buffer = (char*)malloc((size_t)s_block_bytes);
    s_read_block = (char*)malloc((size_t)s_block_bytes);
    if (!s_write_buffer || !s_read_block) Memory_Shortage_Abort();
    setvbuf(s_ooc_file, s_write_buffer, _IOFBF, (size_t)s_block_bytes);
    s_ooc_end = s_ooc_flushed = 0;
    s_block_start = s_block_end = 0;
}

// A full disk under the scratch file is a fault of the environment
// (FEMS_EXIT_DISK_FAULT), not of the section.
static void _Scratch_Failure(void)
{
    const int error = errno;
    FEMS_Report(s_ooc_path, "Lese- oder Schreibfehler der Auslagerungsdatei: %s", QUBErrorText(error));
    FEMS_Remove_OOC_File();
    exit(FEMS_Disk_Fault(error) ? FEMS_EXIT_DISK_FAULT : FEMS_EXIT_NOTHING);
}

// While a factor is kept (or built to be kept) the file copy of a row stays
// valid; otherwise every row in memory is newer than any copy.
static int _Has_File_Copy(const FEMS_Node* node)
{
    return (s_keeping || s_factor_kept) && node->file_offset >= 0;
}

// Writes an eliminated row at the end of the scratch file, where the file
// does not hold it already, and frees it.
static void _Page_Out_Row(FEMS_Node* node)
{
    if (!_Has_File_Copy(node)) {
        node->file_offset = s_ooc_end;
        size_t length = (size_t)node->row_length;
        if (fwrite(node->matrix_row[0], sizeof(double), length, s_ooc_file) != length) _Scratch_Failure();
        s_ooc_end += _Row_Bytes(node->row_length);
        s_paged_rows++;
    }
    _Free_Row(node);
    node->row_state = 3;
    FEMS_Draw_Node(node, FEMS_DOT_PAGED);
}

// The stream stands at the end of the file from its creation on: it is only
// ever written.
static void _Open_OOC_File(void)
{
    if (!s_ooc_file) _Create_OOC_File();
}

void FEMS_Page_Out_Rows(void)
{
    if (!s_paging || s_row_block) return;   // rows in one block stay where they are
    _Open_OOC_File();
    for (int i = s_page_walk_start; i < FEMS_Node_Count; i++) {
        FEMS_Node* node = FEMS_COMVEC[i];
        if (node->row_state == 0) break;
        if (node->row_state == 3 && i == s_page_walk_start) s_page_walk_start++;
        if (node->row_state != 2) continue;
        _Page_Out_Row(node);
        if (i == s_page_walk_start) s_page_walk_start++;
    }
}

static void _Reset_Walk_Cursors(void)
{
    for (int c = 0; c < 2; c++) {
        s_walk_low[c] = 0;
        s_walk_high[c] = FEMS_Node_Count - 1;
    }
}

// Row e is (again) an eliminated row in memory: it may belong to either class.
static void _Note_Resident_Row(int e)
{
    for (int c = 0; c < 2; c++) {
        if (e < s_walk_low[c]) s_walk_low[c] = e;
        if (e > s_walk_high[c]) s_walk_high[c] = e;
    }
}

// Frees rows of a kept factor, walking from the first equation upwards (step
// +1) or from the last downwards (step -1) up to (not including) equation
// stop, until the budget has room for need bytes: rows that the file holds are
// dropped, others are written out only when write is set. The walk starts at
// the cursor of its class and direction: no row before it could be freed.
static void _Make_Room(int step, int stop, long need, int write)
{
    if (s_row_block) return;   // the block holds every row: nothing to page
    int* cursor = step > 0 ? &s_walk_low[write] : &s_walk_high[write];
    int e = *cursor;
    for (; (step > 0 ? e < stop : e > stop) && FEMS_Memory_Left() < need; e += step) {
        s_walk_steps++;
        FEMS_Node* node = FEMS_COMVEC[e];
        if (node->row_state != 2 || (!write && !_Has_File_Copy(node))) continue;
        if (!_Has_File_Copy(node)) _Open_OOC_File();
        _Page_Out_Row(node);
    }
    // Every row the walk passed is in the file now, or not of its class.
    if (step > 0 ? e > *cursor : e < *cursor) *cursor = e;
}

// Reads bytes [offset, offset + bytes) of the scratch file into to, with
// what the stream still holds written out first.
static void _Read_Scratch(void* to, long bytes, int64_t offset)
{
    if (offset + bytes > s_ooc_flushed) {
        if (fflush(s_ooc_file) != 0) _Scratch_Failure();
        s_ooc_flushed = s_ooc_end;
    }
    s_scratch_reads++;
    char* at = (char*)to;
    while (bytes > 0) {
        ssize_t got = pread(fileno(s_ooc_file), at, (size_t)bytes, (off_t)offset);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            if (got == 0) errno = EIO;   // the file ends before the row
            _Scratch_Failure();
        }
        at += got;
        bytes -= got;
        offset += got;
    }
}

// The file copy of a row into its (allocated) memory row, from the read
// block where the block holds it whole; otherwise the block is filled anew
// with the stretch that ends with the row (step -1) or begins with it (step
// +1), as far as the file reaches. A row longer than the block is read alone.
static void _Read_Row(FEMS_Node* node, int step)
{
    int64_t offset = node->file_offset;
    long bytes = _Row_Bytes(node->row_length);
    if (offset < s_block_start || offset + bytes > s_block_end) {
        if (bytes > s_block_bytes) {
            _Read_Scratch(node->matrix_row[0], bytes, offset);
            return;
        }
        int64_t start = step < 0 ? std::max<int64_t>(0, offset + bytes - s_block_bytes) : offset;
        int64_t end = std::min<int64_t>(s_ooc_end, start + s_block_bytes);
        _Read_Scratch(s_read_block, (long)(end - start), start);
        s_block_start = start;
        s_block_end = end;
    }
    memcpy(node->matrix_row[0], s_read_block + (offset - s_block_start), (size_t)bytes);
}

// Reads rows back from equation i in the direction step (-1 for a back
// substitution, +1 for the forward sweep of a kept factor) while they fit
// into the budget; row i itself always comes back, since the sweep needs it now.
static void _Page_In(int i, int step)
{
    long left = FEMS_Memory_Left();
    if (!s_ooc_file) _Scratch_Failure();
    for (int e = i; e >= 0 && e < FEMS_Node_Count; e += step) {
        FEMS_Node* node = FEMS_COMVEC[e];
        if (node->row_state != 3) break;
        long bytes = _Row_Bytes(node->row_length);
        if (e != i && bytes > left) break;
        node->matrix_row[0] = (double*)FEMS_Alloc(bytes);
        _Read_Row(node, step);
        left -= bytes;
        node->row_state = 2;
        _Note_Resident_Row(e);
        FEMS_Draw_Node(node, FEMS_DOT_PASS1);
    }
}

// Reads rows back from equation i downwards while they fit into the budget;
// row i itself always comes back, since the substitution needs it now. With a
// kept factor, room for row i is made first from the rows whose next use lies
// furthest ahead (those the file holds are dropped, others written): in pass
// 1 the rows above i, which wait for pass 2 (all of them that the file holds
// are dropped), then the rows below i from the first on; in pass 2 the rows
// below i from the first on.
void FEMS_Page_In_Rows(int i)
{
    long bytes = _Row_Bytes(FEMS_COMVEC[i]->row_length);
    if (s_keeping) {
        _Make_Room(-1, i, LONG_MAX, 0);
        _Make_Room(-1, i, bytes, 1);
        _Make_Room(1, i, bytes, 1);
    } else if (s_reusing) {
        _Make_Room(1, i, bytes, 0);
        _Make_Room(1, i, bytes, 1);
    }
    _Page_In(i, -1);
}

// Closing the scratch file removes it: it has had no name since it was opened.
void FEMS_Remove_OOC_File(void)
{
    if (!s_ooc_file) return;
    fclose(s_ooc_file);
    s_ooc_file = nullptr;
    free(s_write_buffer);
    free(s_read_block);
    s_write_buffer = s_read_block = nullptr;
    s_ooc_path[0] = 0;
    s_ooc_end = s_ooc_flushed = 0;
    s_block_start = s_block_end = 0;
}

long FEMS_Paged_Row_Count(void) { return s_paged_rows; }

long FEMS_Scratch_Read_Count(void) { return s_scratch_reads; }

void FEMS_Set_Page_Block_Bytes(long bytes)
{
    if (s_ooc_file) return;   // the stream's buffer is in use
    s_block_bytes = bytes >= (long)sizeof(double) ? bytes : FEMS_PAGE_BLOCK_BYTES;
}

long FEMS_Room_Walk_Steps(void) { return s_walk_steps; }

void FEMS_Alloc_Node_Rows(FEMS_Node* node)
{
    if (node->row_state > 0) return;   // also every row of a kept factor
    int length = _Next_Row_Length(node, s_min_row_length);
    node->row_length = length;
    if (s_row_block && s_row_block_used + length <= s_row_block_numbers) {
        node->matrix_row[0] = s_row_block + s_row_block_used;   // zero, as the block was taken
        s_row_block_used += length;
    } else {
        node->matrix_row[0] = (double*)FEMS_Alloc(_Row_Bytes(length));
    }
    node->rhs_row[0] = s_rhs_block + (long)node->equation * FEMS_Rhs_Count;
    s_min_row_length = length - 1;
    node->row_state = 1;
    FEMS_Draw_Node(node, FEMS_DOT_ALLOCATED);
}

void FEMS_Assemble_Element(FEMS_Element* element, double k[3][3], const double* loads)
{
    for (int a = 0; a < 3; a++) {
        // A kept factor already holds the eliminated matrix: loads only.
        for (int b = a; b < 3 && !s_reusing; b++) {
            FEMS_Node* na = element->nodes[a];
            FEMS_Node* nb = element->nodes[b];
            FEMS_Node* low = na->equation <= nb->equation ? na : nb;
            int offset = abs(nb->equation - na->equation);
            low->matrix_row[0][offset] += k[a][b];
        }
        for (int r = 0; r < FEMS_Rhs_Count; r++)
            element->nodes[a]->rhs_row[0][r] += loads[a * FEMS_Rhs_Count + r];
    }
}

void FEMS_Element_Matrix(const FEMS_Element* element, double k[3][3], double* loads)
{
    FEMS_Triangle t;
    FEMS_Element_Triangle(element, &t);
    if (FEMS_Pass == 1) {
        double f[3];
        FEMS_Pass1_Element_Matrix(&t, k, f);
        for (int a = 0; a < 3; a++) loads[a] = f[a];
        return;
    }
    double omega[3], f[3][3];
    for (int a = 0; a < 3; a++) omega[a] = element->nodes[a]->results[FEMS_TP_W];
    const double* centroid = FEMS_Part_Centroid(element->part);
    FEMS_Pass2_Element_Matrix(&t, centroid[0], centroid[1], omega, k, f);
    FEMS_Poisson_Element_Loads(&t, FEMS_Part_Poisson(element->part), f);
    for (int a = 0; a < 3; a++)
        for (int r = 0; r < 3; r++) loads[a * 3 + r] = f[a][r];
}

void FEMS_Process_Element(FEMS_Element* element)
{
    if (!element) {
        FEMS_Free(s_element_matrix, _Row_Bytes(9));
        FEMS_Free(s_element_loads, s_load_bytes);
        s_element_matrix = s_element_loads = nullptr;
        return;
    }
    if (!s_element_matrix) {
        s_element_matrix = (double*)FEMS_Alloc(_Row_Bytes(9));
        s_load_bytes = _Row_Bytes(3 * FEMS_Rhs_Count);
        s_element_loads = (double*)FEMS_Alloc(s_load_bytes);
    }
    if (element->assembled) return;
    double (*k)[3] = reinterpret_cast<double (*)[3]>(s_element_matrix);
    FEMS_Element_Matrix(element, k, s_element_loads);
    FEMS_Assemble_Element(element, k, s_element_loads);
    element->assembled = 1;
}

void FEMS_Assemble_Node_Elements(FEMS_Node* node)
{
    for (int e = 0; e < node->element_count; e++) FEMS_Process_Element(node->elements[e]);
}

double* FEMS_Matrix_Entry(int base, int a, int b)
{
    if (b < a) {
        int swap = a;
        a = b;
        b = swap;
    }
    FEMS_Node* node = FEMS_COMVEC[base + a];
    if (node->row_state == 0 || node->row_state == 3 || b - a > node->row_length - 1) return nullptr;
    return &node->matrix_row[0][b - a];
}

double* FEMS_Rhs_Row(int base, int a)
{
    return FEMS_COMVEC[base + a]->rhs_row[0];
}

// t[k] -= h r[k] for k < count. Two numbers at a time where the processor
// has SSE2, four where it has AVX (chosen once, at the first call): each lane
// does the same multiplication and subtraction as the scalar statement, and
// neither path may fuse them (no FMA), so the results are the same to the bit
// on every path.
static void _Subtract_Scaled_2(double* t, const double* r, double h, int count)
{
    int k = 0;
#if defined(__SSE2__)
    const __m128d hh = _mm_set1_pd(h);
    for (; k + 4 <= count; k += 4) {
        __m128d a = _mm_sub_pd(_mm_loadu_pd(t + k), _mm_mul_pd(hh, _mm_loadu_pd(r + k)));
        __m128d b = _mm_sub_pd(_mm_loadu_pd(t + k + 2), _mm_mul_pd(hh, _mm_loadu_pd(r + k + 2)));
        _mm_storeu_pd(t + k, a);
        _mm_storeu_pd(t + k + 2, b);
    }
#endif
    for (; k < count; k++) t[k] -= h * r[k];
}

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__FMA__)
#define FEMS_AVX_ROWS 1
__attribute__((target("avx"))) static void _Subtract_Scaled_4(double* t, const double* r, double h, int count)
{
    int k = 0;
    const __m256d hh = _mm256_set1_pd(h);
    for (; k + 8 <= count; k += 8) {
        __m256d a = _mm256_sub_pd(_mm256_loadu_pd(t + k), _mm256_mul_pd(hh, _mm256_loadu_pd(r + k)));
        __m256d b = _mm256_sub_pd(_mm256_loadu_pd(t + k + 4), _mm256_mul_pd(hh, _mm256_loadu_pd(r + k + 4)));
        _mm256_storeu_pd(t + k, a);
        _mm256_storeu_pd(t + k + 4, b);
    }
    for (; k < count; k++) t[k] -= h * r[k];
}
#endif

static int s_row_lanes;   // 0: not chosen yet, else 2 or 4
static int s_pairs = 1;   // eliminate two pivots in one pass over the target rows

void FEMS_Set_Pivot_Pairs(int on) { s_pairs = on; }

void FEMS_Set_Row_Lanes(int lanes)
{
#if defined(FEMS_AVX_ROWS)
    s_row_lanes = lanes == 2 || (lanes == 4 && __builtin_cpu_supports("avx")) ? lanes : 0;
#else
    (void)lanes;
#endif
}

static void _Subtract_Scaled(double* t, const double* r, double h, int count)
{
#if defined(FEMS_AVX_ROWS)
    if (s_row_lanes == 0) s_row_lanes = __builtin_cpu_supports("avx") ? 4 : 2;
    if (s_row_lanes == 4) {
        _Subtract_Scaled_4(t, r, h, count);
        return;
    }
#endif
    _Subtract_Scaled_2(t, r, h, count);
}

// t[k] = (t[k] - h1 r1[k]) - h2 r2[k] for k < count: the operations of two
// consecutive pivots on one number, in their order, with one pass over the
// target row instead of two (the row operation is bound by memory traffic).
static void _Subtract_Scaled_Pair_2(double* t, const double* r1, double h1, const double* r2, double h2, int count)
{
    int k = 0;
#if defined(__SSE2__)
    const __m128d g1 = _mm_set1_pd(h1), g2 = _mm_set1_pd(h2);
    for (; k + 2 <= count; k += 2) {
        __m128d a = _mm_sub_pd(_mm_loadu_pd(t + k), _mm_mul_pd(g1, _mm_loadu_pd(r1 + k)));
        _mm_storeu_pd(t + k, _mm_sub_pd(a, _mm_mul_pd(g2, _mm_loadu_pd(r2 + k))));
    }
#endif
    for (; k < count; k++) t[k] = (t[k] - h1 * r1[k]) - h2 * r2[k];
}

#if defined(FEMS_AVX_ROWS)
__attribute__((target("avx"))) static void _Subtract_Scaled_Pair_4(double* t, const double* r1, double h1,
                                                                   const double* r2, double h2, int count)
{
    int k = 0;
    const __m256d g1 = _mm256_set1_pd(h1), g2 = _mm256_set1_pd(h2);
    for (; k + 4 <= count; k += 4) {
        __m256d a = _mm256_sub_pd(_mm256_loadu_pd(t + k), _mm256_mul_pd(g1, _mm256_loadu_pd(r1 + k)));
        _mm256_storeu_pd(t + k, _mm256_sub_pd(a, _mm256_mul_pd(g2, _mm256_loadu_pd(r2 + k))));
    }
    for (; k < count; k++) t[k] = (t[k] - h1 * r1[k]) - h2 * r2[k];
}
#endif

static void _Subtract_Scaled_Pair(double* t, const double* r1, double h1, const double* r2, double h2, int count)
{
#if defined(FEMS_AVX_ROWS)
    if (s_row_lanes == 0) s_row_lanes = __builtin_cpu_supports("avx") ? 4 : 2;
    if (s_row_lanes == 4) {
        _Subtract_Scaled_Pair_4(t, r1, h1, r2, h2, count);
        return;
    }
#endif
    _Subtract_Scaled_Pair_2(t, r1, h1, r2, h2, count);
}

// The operations of pivot i (row, right-hand sides f, pivot p, row length
// length) on its target row i + j.
static void _Apply_Pivot(int i, int j, const double* row, const double* f, double p, int length)
{
    double h = row[j] / p;
    if (h == 0) return;
    FEMS_Node* target = FEMS_COMVEC[i + j];
    if (!s_reusing) _Subtract_Scaled(target->matrix_row[0], row + j, h, length - j);
    for (int r = 0; r < FEMS_Rhs_Count; r++) target->rhs_row[0][r] -= h * f[r];
}

// Row i is eliminated: the pass may page it out.
static void _Mark_Eliminated(FEMS_Node* node, int i)
{
    node->row_state = 2;
    _Note_Resident_Row(i);
    FEMS_Draw_Node(node, FEMS_Pass == 1 ? FEMS_DOT_PASS1 : FEMS_DOT_PASS2);
}

void FEMS_Eliminate_Node(int i)
{
    FEMS_Node* node = FEMS_COMVEC[i];
    if (node->row_state == 3) {
        // Only a kept factor has rows in the file here. The rows before i wait
        // for the back substitution: those the file holds go, others are
        // written out if room for row i is still short, and then the last
        // rows, which the sweep needs last. From i on the rows are read ahead.
        long bytes = _Row_Bytes(node->row_length);
        _Make_Room(1, i, LONG_MAX, 0);
        _Make_Room(1, i, bytes, 1);
        _Make_Room(-1, i, bytes, 1);
        _Page_In(i, 1);
    }
    const double* row = node->matrix_row[0];
    const double* f = node->rhs_row[0];
    double p = row[0];
    int length = node->row_length;
    if (p == 0) {
        printf("Zero Error: Node %d (%f)\n", node->id, p);
    } else {
        for (int j = 1; j < length; j++) _Apply_Pivot(i, j, row, f, p, length);
    }
    _Mark_Eliminated(node, i);
}

// The rows (as equations) that the elements of node i + 1 not yet assembled
// will change: their corners. At most 3 an element; 0 when there are more
// than max (the caller then eliminates one pivot at a time).
static int _Rows_Of_Next_Elements(const FEMS_Node* node, int* rows, int max)
{
    int count = 0;
    for (int e = 0; e < node->element_count; e++) {
        const FEMS_Element* element = node->elements[e];
        if (element->assembled) continue;
        for (const FEMS_Node* corner : element->nodes) {
            if (count == max) return -1;
            rows[count++] = corner->equation;
        }
    }
    return count;
}

// Step i of the elimination together with step i + 1 (the allocation and
// assembly of node i + 1 included), for a pass that eliminates its matrix.
// Every number receives the same operations in the same order as in two
// single steps, so the results are the same to the bit: pivot i goes first
// to row i + 1 and to the rows that node i + 1's elements will change (the
// assembly of step i + 1 must find them after pivot i, before pivot i + 1),
// then node i + 1 is allocated and assembled and its pivot and multipliers
// known, and every other target row takes pivot i and pivot i + 1 in one
// pass. Returns the number of pivots eliminated: 2, 1 (pivot i + 1 is zero:
// node i + 1 is assembled, the caller eliminates it alone) or 0 (nothing
// done: a zero pivot i, or too many elements at node i + 1).
static int _Eliminate_Pair(int i)
{
    enum { MAX_ROWS = 96 };
    FEMS_Node* node = FEMS_COMVEC[i];
    FEMS_Node* next = FEMS_COMVEC[i + 1];
    const double* row = node->matrix_row[0];
    const double* f = node->rhs_row[0];
    double p = row[0];
    int length = node->row_length;
    int early[MAX_ROWS];
    int early_count = _Rows_Of_Next_Elements(next, early, MAX_ROWS);
    if (p == 0 || early_count < 0) return 0;
    // Pivot i on row i + 1 and on the rows the assembly of step i + 1 changes.
    if (length > 1) _Apply_Pivot(i, 1, row, f, p, length);
    int done_count = 0;
    for (int k = 0; k < early_count; k++) {
        int j = early[k] - i;
        if (j < 2 || j >= length || std::find(early, early + done_count, early[k]) != early + done_count) continue;
        _Apply_Pivot(i, j, row, f, p, length);
        early[done_count++] = early[k];
    }
    for (int k = i + 1; k <= i + 1 + next->band && k < FEMS_Node_Count; k++) FEMS_Alloc_Node_Rows(FEMS_COMVEC[k]);
    FEMS_Assemble_Node_Elements(next);
    const double* row2 = next->matrix_row[0];
    const double* f2 = next->rhs_row[0];
    double p2 = row2[0];
    int length2 = next->row_length;
    int eliminated = 2;
    if (p2 == 0) {
        eliminated = 1;
        length2 = 1;   // the rest of pivot i alone
    }
    int reach = std::max(length, length2 + 1);
    std::sort(early, early + done_count);   // walked along with the targets
    int d = 0;
    for (int j = 2; j < reach; j++) {
        while (d < done_count && early[d] < i + j) d++;
        int had_pivot = d < done_count && early[d] == i + j;
        double h1 = j < length && !had_pivot ? row[j] / p : 0;
        double h2 = j - 1 < length2 ? row2[j - 1] / p2 : 0;
        if (h1 == 0 && h2 == 0) continue;
        FEMS_Node* target = FEMS_COMVEC[i + j];
        double* t = target->matrix_row[0];
        double* x = target->rhs_row[0];
        if (h1 != 0 && h2 != 0) {
            int both = length - j;   // length2 - (j - 1) >= length - j: pivot i + 1 reaches as far
            _Subtract_Scaled_Pair(t, row + j, h1, row2 + j - 1, h2, both);
            _Subtract_Scaled(t + both, row2 + j - 1 + both, h2, length2 - (j - 1) - both);
        } else if (h1 != 0) {
            _Subtract_Scaled(t, row + j, h1, length - j);
        } else {
            _Subtract_Scaled(t, row2 + j - 1, h2, length2 - (j - 1));
        }
        if (h1 != 0)
            for (int r = 0; r < FEMS_Rhs_Count; r++) x[r] -= h1 * f[r];
        if (h2 != 0)
            for (int r = 0; r < FEMS_Rhs_Count; r++) x[r] -= h2 * f2[r];
    }
    _Mark_Eliminated(node, i);
    if (eliminated == 2) _Mark_Eliminated(next, i + 1);
    return eliminated;
}

// x[r] -= row[k] xj[r] for k = 1 .. length - 1 (xj advancing by the
// right-hand sides of a pass), for the one right-hand side of pass 1 and the
// three of pass 2: each x[r] takes the same products in the same order as in
// the general loop, so the numbers are the same to the bit, but the sums stay
// in registers (x lies in the same block as xj, and the general loop must
// store and load it for every k).
static void _Substitute_Row_1(double* x, const double* row, const double* xj, int length)
{
    double x0 = x[0];
    for (int k = 1; k < length; k++) x0 -= row[k] * xj[k - 1];
    x[0] = x0;
}

static void _Substitute_Row_3(double* x, const double* row, const double* xj, int length)
{
    double x0 = x[0], x1 = x[1], x2 = x[2];
    for (int k = 1; k < length; k++, xj += 3) {
        x0 -= row[k] * xj[0];
        x1 -= row[k] * xj[1];
        x2 -= row[k] * xj[2];
    }
    x[0] = x0;
    x[1] = x1;
    x[2] = x2;
}

void FEMS_Back_Substitute(void)
{
    for (int i = FEMS_Node_Count - 1; i >= 0; i--) {
        FEMS_Node* node = FEMS_COMVEC[i];
        if (node->row_state == 3) FEMS_Page_In_Rows(i);
        const double* row = node->matrix_row[0];
        double* x = node->rhs_row[0];
        double d = row[0];
        if (d > SUPPORT_PIVOT) {
            // The right-hand-side rows lie in equation order in one block.
            const double* xj = s_rhs_block + (long)(i + 1) * FEMS_Rhs_Count;
            if (FEMS_Rhs_Count == 1) _Substitute_Row_1(x, row, xj, node->row_length);
            else if (FEMS_Rhs_Count == 3) _Substitute_Row_3(x, row, xj, node->row_length);
            else
                for (int k = 1; k < node->row_length; k++, xj += FEMS_Rhs_Count)
                    for (int r = 0; r < FEMS_Rhs_Count; r++) x[r] -= row[k] * xj[r];
            for (int r = 0; r < FEMS_Rhs_Count; r++) x[r] /= d;
        } else {
            for (int r = 0; r < FEMS_Rhs_Count; r++) x[r] = 0;
        }
        if (s_keeping) continue;   // the row belongs to the factor pass 2 reuses
        _Free_Row(node);
        node->row_length = 0;
        node->row_state = 0;
        FEMS_Draw_Node(node, FEMS_DOT_READ);
    }
    if (!s_keeping) _Release_Row_Block();
}

// The right-hand-side rows of a pass, one block in equation order.
static void _Free_Rhs_Block(void);

static void _Take_Rhs_Block(void)
{
    _Free_Rhs_Block();
    s_rhs_bytes = _Row_Bytes(FEMS_Rhs_Count) * FEMS_Node_Count;
    s_rhs_block = (double*)FEMS_Alloc(s_rhs_bytes);
}

static void _Free_Rhs_Block(void)
{
    for (int i = 0; i < FEMS_Node_Count; i++) FEMS_Nodes[i].rhs_row[0] = nullptr;
    FEMS_Free(s_rhs_block, s_rhs_bytes);
    s_rhs_block = nullptr;
    s_rhs_bytes = 0;
}

void FEMS_Reset_Rows(void)
{
    _Free_Rhs_Block();
    if (!s_factor_kept)
        for (int i = 0; i < FEMS_Node_Count; i++) FEMS_Nodes[i].file_offset = 0;
    for (int e = 0; e < FEMS_Element_Count; e++) FEMS_Elements[e].assembled = 0;
}

void FEMS_Set_Factor_Reuse(int on) { s_factor_reuse = on; }

void FEMS_Keep_Factor(void) { s_keep_request = 1; }

// Frees the matrix rows of a factor that no pass 2 will use, and its file.
static void _Drop_Factor(void)
{
    if (s_factor_kept) FEMS_Remove_OOC_File();
    for (int i = 0; i < FEMS_Node_Count; i++) {
        FEMS_Node* node = &FEMS_Nodes[i];
        if (node->row_state == 1 || node->row_state == 2) _Free_Row(node);
        node->matrix_row[0] = nullptr;
        node->row_state = node->row_length = 0;
    }
    _Release_Row_Block();
    s_factor_kept = s_keeping = s_reusing = 0;
}

// Pass 2 on a kept factor takes its right-hand-side rows at its start, so that
// the sweeps allocate nothing but the element scratch and the rows they read
// back. Room for the two comes from the last equation down (the forward sweep
// needs those rows last): first from rows the file holds, then by writing.
static void _Alloc_Reused_Rhs_Rows(void)
{
    long need = _Row_Bytes(FEMS_Rhs_Count) * FEMS_Node_Count + _Row_Bytes(9 + 3 * FEMS_Rhs_Count);
    _Make_Room(-1, -1, need, 0);
    _Make_Room(-1, -1, need, 1);
    _Take_Rhs_Block();
    for (int i = 0; i < FEMS_Node_Count; i++) FEMS_COMVEC[i]->rhs_row[0] = s_rhs_block + (long)i * FEMS_Rhs_Count;
}

void FEMS_Solve_Pass(int pass)
{
    if (pass == 1 && s_factor_kept) _Drop_Factor();
    if (pass == 2) FEMS_Reset_Rows();
    FEMS_Pass = pass;
    FEMS_Rhs_Count = pass == 1 ? 1 : 3;
    s_keeping = pass == 1 && s_keep_request && s_factor_reuse;
    s_reusing = pass == 2 && s_factor_kept;
    s_keep_request = 0;
    _Reset_Walk_Cursors();
    FEMS_Set_Memory_Pager(FEMS_Page_Out_Rows);
    if (s_reusing) {
        _Alloc_Reused_Rhs_Rows();
    } else {
        _Take_Rhs_Block();
        FEMS_Set_OOC_Path();
        if (s_keeping)
            for (int i = 0; i < FEMS_Node_Count; i++) FEMS_Nodes[i].file_offset = -1;
        _Take_Row_Block();
        s_paging = 1;
    }
    for (int i = 0; i < FEMS_Node_Count; i++) {
        FEMS_Node* node = FEMS_COMVEC[i];
        for (int k = i; k <= i + node->band && k < FEMS_Node_Count; k++) FEMS_Alloc_Node_Rows(FEMS_COMVEC[k]);
        FEMS_Assemble_Node_Elements(node);
        int done = s_reusing || !s_pairs || i + 1 == FEMS_Node_Count ? 0 : _Eliminate_Pair(i);
        if (done == 0) FEMS_Eliminate_Node(i);
        if (done == 1) FEMS_Eliminate_Node(i + 1);
        if (done > 0) i++;
    }
    s_paging = 0;
    FEMS_Back_Substitute();
    s_factor_kept = s_keeping;
    s_keeping = s_reusing = 0;
    // The freed rows go back to the system, not only to the heap's free lists.
    if (!s_factor_kept) malloc_trim(0);
}

int FEMS_Solve(void)
{
    FEMS_Keep_Factor();
    FEMS_Solve_Pass(1);
    int ok = FEMS_Evaluate_Pass1();
    FEMS_Process_Element(nullptr);
    if (!ok) _Drop_Factor();
    if (!s_factor_kept) FEMS_Remove_OOC_File();
    if (!ok) return 0;
    FEMS_Solve_Pass(2);
    ok = FEMS_Evaluate_Pass2();
    FEMS_Process_Element(nullptr);
    FEMS_Remove_OOC_File();
    return ok;
}

void FEMS_Release_Rows(void)
{
    _Drop_Factor();
    _Free_Rhs_Block();
    FEMS_Process_Element(nullptr);
    FEMS_Remove_OOC_File();
    malloc_trim(0);
    s_min_row_length = 0;
    s_paging = 0;
    s_keep_request = 0;
    FEMS_Pass = 0;
    FEMS_Rhs_Count = 1;
}
