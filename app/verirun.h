// verirun.h - the verification run of a position and its print list.
// The run checks every load combination of the position and, with an open
// print list, writes the body of the report: title with the annex in force,
// input protocol with the cross-section picture (also into the plan file),
// notes, one section per combination, result table, final result with its
// verdict, the annex values and the literature. Without a print list it only
// computes the results and the governing values.
// The results mode of the print control may change during the run; the run
// puts it back at every exit.
#ifndef KX_APP_VERIRUN_H
#define KX_APP_VERIRUN_H

#include <cstdio>

struct Position_Record;

// 0 after the run, 1 when the input data are faulty or the position is null.
// The plan file of the section picture is written beside the print list and
// held until Commit_Verification_Outputs; with a print stream that is no
// output file of its own (lib/outfile.h) it takes its place at the run's end.
int Run_Verification(Position_Record* position, FILE* print);
// Ends the print list of the run and commits it and the run's plan file
// together: both new, or both as they were (a plan file that could not be
// opened keeps the print list as it was too). 0 when written; the failure
// is on standard error.
int Commit_Verification_Outputs(FILE* print);

// The check of one combination that the run calls (Verify_Load_Combination
// unless replaced); null puts Verify_Load_Combination back. Tests replace it
// to give the run chosen utilisations.
typedef int (*Combination_Check_Fn)(Position_Record* position, int index, FILE* print,
                                    int results_mode);
void Set_Combination_Check(Combination_Check_Fn check);

#endif
