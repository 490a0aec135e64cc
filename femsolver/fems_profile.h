// fems_profile.h - the profile (skyline) solver of both passes with out-of-core
// paging of eliminated rows into the scratch file FEM.OOC.
// Each node owns its upper-triangle row (entry k couples equation i and i + k)
// and its right-hand-side row; after back substitution the latter holds the
// solution. Eliminated rows go to the scratch file when the counted memory
// would pass its budget and come back for the back substitution; the pager
// of the counted allocator is FEMS_Page_Out_Rows from the first pass on.
#ifndef KX_FEMSOLVER_FEMS_PROFILE_H
#define KX_FEMSOLVER_FEMS_PROFILE_H

struct FEMS_Node;
struct FEMS_Element;

extern int FEMS_Pass;         // 1 or 2
extern int FEMS_Rhs_Count;    // 1 in pass 1, 3 in pass 2

// Both passes with their evaluation; 1 on success. Pass 2 substitutes with
// the factor of pass 1 unless factor reuse is switched off.
int     FEMS_Solve(void);
// One pass up to its back substitution (pass 1 or 2). Pass 1 frees its rows
// as it substitutes back, or keeps them as the factor after FEMS_Keep_Factor;
// pass 2 after a kept factor only carries its loads through it.
void    FEMS_Solve_Pass(int pass);
void    FEMS_Keep_Factor(void);
// 1 (the default): FEMS_Solve keeps the factor of pass 1 for pass 2; 0: pass 2
// eliminates its matrix anew (the same numbers, twice the work).
void    FEMS_Set_Factor_Reuse(int on);
void    FEMS_Alloc_Node_Rows(FEMS_Node* node);
void    FEMS_Assemble_Node_Elements(FEMS_Node* node);
// The element matrix and the load block (entry a * rhs + k) of the current
// pass: pass 2 loads with the centroid of the element's part from pass 1.
void    FEMS_Element_Matrix(const FEMS_Element* element, double k[3][3], double* loads);
void    FEMS_Process_Element(FEMS_Element* element);
void    FEMS_Assemble_Element(FEMS_Element* element, double k[3][3], const double* loads);
void    FEMS_Eliminate_Node(int i);
void    FEMS_Back_Substitute(void);
void    FEMS_Reset_Rows(void);
double* FEMS_Matrix_Entry(int base, int a, int b);
double* FEMS_Rhs_Row(int base, int a);

// The TEMP directory of the run: the scratch file lies in a private directory below it.
const char* FEMS_Temp_Directory(void);
void    FEMS_Set_Temp_Directory(const char* directory);
void    FEMS_Set_OOC_Path(void);
void    FEMS_Page_Out_Rows(void);
void    FEMS_Page_In_Rows(int i);
void    FEMS_Remove_OOC_File(void);
// Rows written to the scratch file since the start of the run (for the tests).
long    FEMS_Paged_Row_Count(void);
// Passes since the start of the run that held all their matrix rows in one
// block, because the rows fitted into the budget (for the tests).
long    FEMS_Row_Block_Passes(void);
// Size of the scratch file's write buffer and of its read block (bytes):
// rows are written in gathers of that size, and one read brings back as many
// rows as fit into it.
const long FEMS_PAGE_BLOCK_BYTES = 256L * 1024;
// Reads from the scratch file since the start of the run (for the tests).
long    FEMS_Scratch_Read_Count(void);
// Another block size (for the tests: a block that cuts rows in two); 0 or
// less than one number restores FEMS_PAGE_BLOCK_BYTES. Ignored while the
// scratch file is open.
void    FEMS_Set_Page_Block_Bytes(long bytes);
// Rows the walks that make room for a kept factor's rows have looked at since
// the start of the run (for the tests: about one per row paged, never one per
// equation and row paged).
long    FEMS_Room_Walk_Steps(void);
// The row operation's width: 2 (SSE2) or 4 numbers at a time (AVX, where the
// processor has it); 0 chooses by the processor. Every width gives the same
// numbers to the bit (for the tests).
void    FEMS_Set_Row_Lanes(int lanes);
// 1 (the default): the elimination applies two consecutive pivots to a target
// row in one pass; 0: one pivot at a time. Both give the same numbers to the
// bit (for the tests).
void    FEMS_Set_Pivot_Pairs(int on);
// Frees every row of every node and resets the solver's module state.
void    FEMS_Release_Rows(void);

#endif
