// fems_shell.h - the former frame header of Tiverk, now three modules:
// fems_run.h (the run), fems_memory.h (counted memory) and fems_window.h (the
// window). It stays only for callers that still include it; new code includes
// the module it uses.
#ifndef KX_FEMSOLVER_FEMS_SHELL_H
#define KX_FEMSOLVER_FEMS_SHELL_H

#include "femsolver/fems_memory.h"
#include "femsolver/fems_profile.h"
#include "femsolver/fems_run.h"
#include "femsolver/fems_window.h"

#endif
