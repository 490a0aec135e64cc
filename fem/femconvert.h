// femconvert.h - the solver's answer into the position's FEM result file.
// Stands on the road's floor (femrun_internal.h).
#ifndef KX_FEM_FEMCONVERT_H
#define KX_FEM_FEMCONVERT_H

// The reference file of the run, as Tiverk rewrote it, into the position's
// FEM result file of the section path: 0, 4 (no section values set by the
// writer: FEM_Read_Values_Block), 40, 41 or 42.
int  FEM_Convert_Solver_Results(const char* section_path);
// The same from a named reference file to a named result file (written whole
// or not at all, a failed write said on standard error); its first line is
// the mark of section_path (femmark.h) when one is named.
int  FEM_Convert_Reference(const char* reference_path, const char* result_path,
                           const char* section_path = nullptr);

#endif
