// tiverk.cpp - entry of the FEM section solver Tiverk: one argument, the net file.
#include "femsolver/fems_run.h"
#include "platform/qub_process.h"

int main(int argc, char** argv)
{
    QUBProgramStart();   // a file size limit fails a write with EFBIG, not by a signal
    return FEMS_Main(argc, argv);
}
