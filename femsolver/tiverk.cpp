// tiverk.cpp - entry of the FEM section solver Tiverk: one argument, the net file.
#include "femsolver/fems_run.h"

int main(int argc, char** argv)
{
    return FEMS_Main(argc, argv);
}
