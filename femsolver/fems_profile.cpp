// fems_profile.cpp - assembly, Gauss elimination and back substitution in a
// profile store that belongs to the nodes, with eliminated rows paged out.
// Method: forward elimination without pivoting in COMVEC order; the row of
// equation i reaches from the diagonal to i + L - 1. Rows are allocated in
// COMVEC order with L at least the previous row's L - 1, so every fill-in of
// the elimination falls inside stored rows. The systems are pure Neumann
// problems, singular by one constant per part: the last pivot of each part
// vanishes up to rounding, and back substitution supports that node (x = 0).
// Paging: each pass sets FEMS_Page_Out_Rows as the pager of the counted
// allocator, which calls it when a request would pass the budget; the paging
// flag lets it write rows only while the pass eliminates.
// The scratch file is created unique and private (O_EXCL in the process's own
// directory below TEMP) and its name is removed as soon as it is open, with the
// private directory when that is empty: the open file lives on unnamed until
// it is closed after the pass, and no crash or kill can leave it behind.
#include "femsolver/fems_profile.h"

#include "femsolver/fems_element.h"
#include "femsolver/fems_memory.h"
#include "femsolver/fems_net.h"
#include "femsolver/fems_number.h"
#include "femsolver/fems_run.h"
#include "femsolver/fems_section.h"
#include "femsolver/fems_window.h"
#include "lib/memhelp.h"
#include "platform/qeltwin.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

int FEMS_Pass;
int FEMS_Rhs_Count = 1;

static const double SUPPORT_PIVOT = 1e-8;

static std::string s_temp_directory;      // TEMP: the scratch file lies below it
static int         s_min_row_length;      // never shrinks within a run
static double*     s_element_matrix;      // 3 x 3
static double*     s_element_loads;       // 3 x right-hand sides
static long        s_load_bytes;          // size of s_element_loads
static char        s_ooc_path[512];
static FILE*       s_ooc_file;
static int         s_paging;              // rows may be written out
static int         s_page_walk_start;     // every COMVEC entry before it is in the file
static long        s_paged_rows;

static long _Row_Bytes(int length) { return (long)length * (long)sizeof(double); }

const char* FEMS_Temp_Directory(void) { return s_temp_directory.c_str(); }

void FEMS_Set_Temp_Directory(const char* directory) { s_temp_directory = directory ? directory : ""; }

void FEMS_Set_OOC_Path(void)
{
    s_ooc_path[0] = 0;
    s_page_walk_start = 0;
}

// Creates the scratch file of this pass and takes its name away at once; a
// failure ends the run like a lack of memory.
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
                    strerror(error));
        Memory_Shortage_Abort();
    }
}

static void _Scratch_Failure(void)
{
    FEMS_Report(s_ooc_path, "Lese- oder Schreibfehler der Auslagerungsdatei: %s", strerror(errno));
    FEMS_Remove_OOC_File();
    exit(0);
}

void FEMS_Page_Out_Rows(void)
{
    if (!s_paging) return;
    if (!s_ooc_file) _Create_OOC_File();
    if (fseek(s_ooc_file, 0, SEEK_END) != 0) _Scratch_Failure();
    for (int i = s_page_walk_start; i < FEMS_Node_Count; i++) {
        FEMS_Node* node = FEMS_COMVEC[i];
        if (node->row_state == 0) break;
        if (node->row_state == 3 && i == s_page_walk_start) s_page_walk_start++;
        if (node->row_state != 2) continue;
        node->file_offset = (int64_t)ftell(s_ooc_file);
        size_t length = (size_t)node->row_length;
        if (fwrite(node->matrix_row[0], sizeof(double), length, s_ooc_file) != length) _Scratch_Failure();
        FEMS_Free(node->matrix_row[0], _Row_Bytes(node->row_length));
        node->matrix_row[0] = nullptr;
        node->row_state = 3;
        s_paged_rows++;
        if (i == s_page_walk_start) s_page_walk_start++;
        FEMS_Draw_Node(node, FEMS_DOT_PAGED);
    }
}

// Reads rows back from equation i downwards while they fit into the budget;
// row i itself always comes back, since the substitution needs it now.
void FEMS_Page_In_Rows(int i)
{
    long left = FEMS_Memory_Left();
    if (!s_ooc_file || fflush(s_ooc_file) != 0) _Scratch_Failure();
    for (int e = i; e >= 0; e--) {
        FEMS_Node* node = FEMS_COMVEC[e];
        if (node->row_state != 3) break;
        long bytes = _Row_Bytes(node->row_length);
        if (e != i && bytes > left) break;
        if (fseek(s_ooc_file, (long)node->file_offset, SEEK_SET) != 0) _Scratch_Failure();
        node->matrix_row[0] = (double*)FEMS_Alloc(bytes);
        size_t length = (size_t)node->row_length;
        if (fread(node->matrix_row[0], sizeof(double), length, s_ooc_file) != length) _Scratch_Failure();
        left -= bytes;
        node->row_state = 2;
        FEMS_Draw_Node(node, FEMS_DOT_PASS1);
    }
}

// Closing the scratch file removes it: it has had no name since it was opened.
void FEMS_Remove_OOC_File(void)
{
    if (!s_ooc_file) return;
    fclose(s_ooc_file);
    s_ooc_file = nullptr;
    s_ooc_path[0] = 0;
}

long FEMS_Paged_Row_Count(void) { return s_paged_rows; }

void FEMS_Alloc_Node_Rows(FEMS_Node* node)
{
    if (node->row_state > 0) return;
    int length = node->band + 1;
    if (length < s_min_row_length) length = s_min_row_length;
    node->row_length = length;
    node->matrix_row[0] = (double*)FEMS_Alloc(_Row_Bytes(length));
    node->rhs_row[0] = (double*)FEMS_Alloc(_Row_Bytes(FEMS_Rhs_Count));
    s_min_row_length = length - 1;
    node->row_state = 1;
    FEMS_Draw_Node(node, FEMS_DOT_ALLOCATED);
}

void FEMS_Assemble_Element(FEMS_Element* element, double k[3][3], const double* loads)
{
    for (int a = 0; a < 3; a++) {
        for (int b = a; b < 3; b++) {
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

void FEMS_Eliminate_Node(int i)
{
    FEMS_Node* node = FEMS_COMVEC[i];
    const double* row = node->matrix_row[0];
    const double* f = node->rhs_row[0];
    double p = row[0];
    int length = node->row_length;
    if (p == 0) {
        printf("Zero Error: Node %d (%f)\n", node->id, p);
    } else {
        for (int j = 1; j < length; j++) {
            double h = row[j] / p;
            if (h == 0) continue;
            FEMS_Node* target = FEMS_COMVEC[i + j];
            double* t = target->matrix_row[0];
            for (int k = j; k < length; k++) t[k - j] -= h * row[k];
            for (int r = 0; r < FEMS_Rhs_Count; r++) target->rhs_row[0][r] -= h * f[r];
        }
    }
    node->row_state = 2;
    FEMS_Draw_Node(node, FEMS_Pass == 1 ? FEMS_DOT_PASS1 : FEMS_DOT_PASS2);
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
            for (int k = 1; k < node->row_length; k++) {
                const double* xj = FEMS_COMVEC[i + k]->rhs_row[0];
                for (int r = 0; r < FEMS_Rhs_Count; r++) x[r] -= row[k] * xj[r];
            }
            for (int r = 0; r < FEMS_Rhs_Count; r++) x[r] /= d;
        } else {
            for (int r = 0; r < FEMS_Rhs_Count; r++) x[r] = 0;
        }
        FEMS_Free(node->matrix_row[0], _Row_Bytes(node->row_length));
        node->matrix_row[0] = nullptr;
        node->row_length = 0;
        node->row_state = 0;
        FEMS_Draw_Node(node, FEMS_DOT_READ);
    }
}

void FEMS_Reset_Rows(void)
{
    for (int i = 0; i < FEMS_Node_Count; i++) {
        FEMS_Node* node = &FEMS_Nodes[i];
        FEMS_Free(node->rhs_row[0], _Row_Bytes(FEMS_Rhs_Count));
        node->rhs_row[0] = nullptr;
        node->file_offset = 0;
    }
    for (int e = 0; e < FEMS_Element_Count; e++) FEMS_Elements[e].assembled = 0;
}

void FEMS_Solve_Pass(int pass)
{
    if (pass == 2) FEMS_Reset_Rows();
    FEMS_Pass = pass;
    FEMS_Rhs_Count = pass == 1 ? 1 : 3;
    FEMS_Set_OOC_Path();
    FEMS_Set_Memory_Pager(FEMS_Page_Out_Rows);
    s_paging = 1;
    for (int i = 0; i < FEMS_Node_Count; i++) {
        FEMS_Node* node = FEMS_COMVEC[i];
        for (int k = i; k <= i + node->band && k < FEMS_Node_Count; k++) FEMS_Alloc_Node_Rows(FEMS_COMVEC[k]);
        FEMS_Assemble_Node_Elements(node);
        FEMS_Eliminate_Node(i);
    }
    s_paging = 0;
    FEMS_Back_Substitute();
}

int FEMS_Solve(void)
{
    FEMS_Solve_Pass(1);
    int ok = FEMS_Evaluate_Pass1();
    FEMS_Process_Element(nullptr);
    FEMS_Remove_OOC_File();
    if (!ok) return 0;
    FEMS_Solve_Pass(2);
    ok = FEMS_Evaluate_Pass2();
    FEMS_Process_Element(nullptr);
    FEMS_Remove_OOC_File();
    return ok;
}

void FEMS_Release_Rows(void)
{
    for (int i = 0; i < FEMS_Node_Count; i++) {
        FEMS_Node* node = &FEMS_Nodes[i];
        if (node->row_state == 1 || node->row_state == 2)
            FEMS_Free(node->matrix_row[0], _Row_Bytes(node->row_length));
        FEMS_Free(node->rhs_row[0], _Row_Bytes(FEMS_Rhs_Count));
        node->matrix_row[0] = node->rhs_row[0] = nullptr;
        node->row_state = node->row_length = 0;
    }
    FEMS_Process_Element(nullptr);
    FEMS_Remove_OOC_File();
    s_min_row_length = 0;
    s_paging = 0;
    FEMS_Pass = 0;
    FEMS_Rhs_Count = 1;
}
