// fems_profile.cpp - assembly, Gauss elimination and back substitution in a
// profile store that belongs to the nodes, with eliminated rows paged out.
// Method: forward elimination without pivoting in COMVEC order; the row of
// equation i reaches from the diagonal to i + L - 1. Rows are allocated in
// COMVEC order with L at least the previous row's L - 1, so every fill-in of
// the elimination falls inside stored rows. The systems are pure Neumann
// problems, singular by one constant per part: the last pivot of each part
// vanishes up to rounding, and back substitution supports that node (x = 0).
// The scratch file is created unique and private (O_EXCL in the process's own
// directory below TEMP), is used only by this run and removed after each pass.
#include "femsolver/fems_profile.h"

#include "femsolver/fems_element.h"
#include "femsolver/fems_net.h"
#include "femsolver/fems_number.h"
#include "femsolver/fems_section.h"
#include "femsolver/fems_shell.h"
#include "lib/memhelp.h"
#include "platform/qeltwin.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

int FEMS_Pass;
int FEMS_Rhs_Count = 1;

static const double _SUPPORT_PIVOT = 1e-8;

static int     _Min_Row_Length;      // never shrinks within a run
static double* _Element_Matrix;      // 3 x 3
static double* _Element_Loads;       // 3 x right-hand sides
static long    _Scratch_Bytes;
static char    _OOC_Path[512];
static FILE*   _OOC_File;
static int     _Paging;              // rows may be written out
static int     _Page_Walk_Start;     // every COMVEC entry before it is in the file
static long    _Paged_Rows;
static int     _Exit_Hook;

static long _Row_Bytes(int length) { return (long)length * (long)sizeof(double); }

static void _Remove_At_Exit(void)
{
    FEMS_Remove_OOC_File();
}

void FEMS_Set_OOC_Path(void)
{
    _OOC_Path[0] = 0;
    _Page_Walk_Start = 0;
}

// Creates the scratch file of this pass; a failure ends the run like a lack of memory.
static void _Create_OOC_File(void)
{
    int fd = QUBCreateTempFile(FEMS_Temp_Directory(), "FEM.OOC.", _OOC_Path, (int)sizeof _OOC_Path);
    _OOC_File = fd >= 0 ? fdopen(fd, "w+b") : nullptr;
    if (!_OOC_File) {
        if (fd >= 0) {
            close(fd);
            unlink(_OOC_Path);
        }
        Memory_Shortage_Abort();
    }
    if (!_Exit_Hook) {
        _Exit_Hook = 1;
        atexit(_Remove_At_Exit);
    }
}

static void _Scratch_Failure(void)
{
    fprintf(stderr, "FEM.OOC: Lese- oder Schreibfehler\n");
    FEMS_Remove_OOC_File();
    exit(0);
}

void FEMS_Page_Out_Rows(void)
{
    if (!_Paging) return;
    if (!_OOC_File) _Create_OOC_File();
    if (fseek(_OOC_File, 0, SEEK_END) != 0) _Scratch_Failure();
    for (int i = _Page_Walk_Start; i < FEMS_Node_Count; i++) {
        FEMS_Node* node = FEMS_COMVEC[i];
        if (node->row_state == 0) break;
        if (node->row_state == 3 && i == _Page_Walk_Start) _Page_Walk_Start++;
        if (node->row_state != 2) continue;
        node->file_offset = (int64_t)ftell(_OOC_File);
        size_t length = (size_t)node->row_length;
        if (fwrite(node->matrix_row[0], sizeof(double), length, _OOC_File) != length) _Scratch_Failure();
        FEMS_Free(node->matrix_row[0], _Row_Bytes(node->row_length));
        node->matrix_row[0] = nullptr;
        node->row_state = 3;
        _Paged_Rows++;
        if (i == _Page_Walk_Start) _Page_Walk_Start++;
        FEMS_Draw_Node(node, FEMS_DOT_PAGED);
    }
}

// Reads rows back from equation i downwards while they fit into the budget;
// row i itself always comes back, since the substitution needs it now.
void FEMS_Page_In_Rows(int i)
{
    long left = FEMS_Memory_Left();
    if (!_OOC_File || fflush(_OOC_File) != 0) _Scratch_Failure();
    for (int e = i; e >= 0; e--) {
        FEMS_Node* node = FEMS_COMVEC[e];
        if (node->row_state != 3) break;
        long bytes = _Row_Bytes(node->row_length);
        if (e != i && bytes > left) break;
        if (fseek(_OOC_File, (long)node->file_offset, SEEK_SET) != 0) _Scratch_Failure();
        node->matrix_row[0] = (double*)FEMS_Alloc(bytes);
        size_t length = (size_t)node->row_length;
        if (fread(node->matrix_row[0], sizeof(double), length, _OOC_File) != length) _Scratch_Failure();
        left -= bytes;
        node->row_state = 2;
        FEMS_Draw_Node(node, FEMS_DOT_PASS1);
    }
}

void FEMS_Remove_OOC_File(void)
{
    if (!_OOC_File) return;
    fclose(_OOC_File);
    _OOC_File = nullptr;
    unlink(_OOC_Path);
    _OOC_Path[0] = 0;
}

long FEMS_Paged_Row_Count(void) { return _Paged_Rows; }

void FEMS_Alloc_Node_Rows(FEMS_Node* node)
{
    if (node->row_state > 0) return;
    int length = node->band + 1;
    if (length < _Min_Row_Length) length = _Min_Row_Length;
    node->row_length = length;
    node->matrix_row[0] = (double*)FEMS_Alloc(_Row_Bytes(length));
    node->rhs_row[0] = (double*)FEMS_Alloc(_Row_Bytes(FEMS_Rhs_Count));
    _Min_Row_Length = length - 1;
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
        FEMS_Free(_Element_Matrix, _Row_Bytes(9));
        FEMS_Free(_Element_Loads, _Scratch_Bytes);
        _Element_Matrix = _Element_Loads = nullptr;
        return;
    }
    if (!_Element_Matrix) {
        _Element_Matrix = (double*)FEMS_Alloc(_Row_Bytes(9));
        _Scratch_Bytes = _Row_Bytes(3 * FEMS_Rhs_Count);
        _Element_Loads = (double*)FEMS_Alloc(_Scratch_Bytes);
    }
    if (element->assembled) return;
    double (*k)[3] = reinterpret_cast<double (*)[3]>(_Element_Matrix);
    FEMS_Element_Matrix(element, k, _Element_Loads);
    FEMS_Assemble_Element(element, k, _Element_Loads);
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
        if (d > _SUPPORT_PIVOT) {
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
    _Paging = 1;
    for (int i = 0; i < FEMS_Node_Count; i++) {
        FEMS_Node* node = FEMS_COMVEC[i];
        for (int k = i; k <= i + node->band && k < FEMS_Node_Count; k++) FEMS_Alloc_Node_Rows(FEMS_COMVEC[k]);
        FEMS_Assemble_Node_Elements(node);
        FEMS_Eliminate_Node(i);
    }
    _Paging = 0;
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
    _Min_Row_Length = 0;
    _Paging = 0;
    FEMS_Pass = 0;
    FEMS_Rhs_Count = 1;
}
