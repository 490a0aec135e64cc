// fems_run.h - the run of the solver program Tiverk: from the net file to the
// rewritten reference file beside it. The program takes the net path as its
// one argument and needs EXEC, TEMP and DATA in its environment; the scratch
// file of the profile solver lies below TEMP.
#ifndef KX_FEMSOLVER_FEMS_RUN_H
#define KX_FEMSOLVER_FEMS_RUN_H

// The program: argument and environment checks, window, FEMS_Run. Exit code.
int  FEMS_Main(int argc, char** argv);
// The sequence from reading the net to writing the reference file: one of
// the states below, every failure reported.
enum {
    FEMS_RUN_FAILED = 0,          // the net unusable or no solution: nothing written
    FEMS_RUN_DELIVERED = 1,       // the reference file holds the results
    FEMS_RUN_NOT_DELIVERED = 2,   // solved, but the reference file refused or not written: left as it was
    FEMS_RUN_DISK_FAULT = 3       // solved, but the disk took no reference file (FEMS_Disk_Fault): left as it was
};
int  FEMS_Run(const char* net_path);
// Gives back every block of a run, so that another run can follow in the process.
void FEMS_Release_Run(void);

#endif
