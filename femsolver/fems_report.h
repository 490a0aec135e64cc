// fems_report.h - the solver's report channel: one line on standard error for
// every refusal and failure a user of Tiverk can meet. It stands below every
// other module of the solver, so that any of them may report without reaching
// up to the run.
#ifndef KX_FEMSOLVER_FEMS_REPORT_H
#define KX_FEMSOLVER_FEMS_REPORT_H

// One line on standard error: "tiverk: FILE: REASON" (without a file
// "tiverk: REASON"); the reason is CP850 text from a printf format and reaches
// the terminal in its character set, the file name as the file system holds it.
void FEMS_Report(const char* file, const char* format, ...) __attribute__((format(printf, 2, 3)));

#endif
