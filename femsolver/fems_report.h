// fems_report.h - the solver's report channel: one line on standard error for
// every refusal and failure a user of Tiverk can meet. It stands below every
// other module of the solver, so that any of them may report without reaching
// up to the run.
#ifndef KX_FEMSOLVER_FEMS_REPORT_H
#define KX_FEMSOLVER_FEMS_REPORT_H

// The exit codes of Tiverk: the run ended (the reference file holds the
// results, or it was refused and left as it was), a wrong call, and nothing
// computed (the net, the environment, the heap or the scratch file refused;
// the reference file is left as it was), the results not delivered, and a
// fault of the disk (the scratch file or the reference file could not be
// written: full, over the quota or the size limit, an I/O error, read-only;
// the reference file is left as it was), which says nothing of the section.
// 0 is never an answer of a run.
enum {
    FEMS_EXIT_RAN = 1,
    FEMS_EXIT_USAGE = 2,
    FEMS_EXIT_NOTHING = 3,
    FEMS_EXIT_NOT_DELIVERED = 4,
    FEMS_EXIT_DISK_FAULT = 5
};

// 1 when a write failed for a fault of the disk, not of the run: ENOSPC,
// EDQUOT, EFBIG (a size limit, as a full disk), EIO, EROFS.
int FEMS_Disk_Fault(int error);

// One line on standard error: "tiverk: FILE: REASON" (without a file
// "tiverk: REASON"); the reason is CP850 text from a printf format and reaches
// the terminal in its character set, the file name as the file system holds it.
void FEMS_Report(const char* file, const char* format, ...) __attribute__((format(printf, 2, 3)));

#endif
