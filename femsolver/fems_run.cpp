// fems_run.cpp - the run order of Tiverk.
// The run is one straight sequence: read the net, fit the window, number the
// equations, solve both passes, map the results onto the reference net and
// rewrite the reference file. The net path travels as an argument from the
// command line to every step that needs it; the run keeps no state of its own.
#include "femsolver/fems_run.h"

#include "femsolver/fems_net.h"
#include "femsolver/fems_number.h"
#include "femsolver/fems_profile.h"
#include "femsolver/fems_reference.h"
#include "femsolver/fems_section.h"
#include "femsolver/fems_window.h"
#include "lib/stdiobridge.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

static const size_t PATH_SIZE = 260;   // a path holds at most 259 characters

void FEMS_Release_Run(void)
{
    FEMS_Release_Rows();
    FEMS_Release_Reference();
    FEMS_Release_Section();
    FEMS_Release_Numbering();
    FEMS_Release_Net();
}

int FEMS_Run(const char* net_path)
{
    FEMS_Release_Run();
    if (!FEMS_Read_Net(net_path)) return 0;
    FEMS_Fit_Net_to_Window();
    FEMS_Draw_Nodes();
    if (!FEMS_Renumber()) return 0;
    if (!FEMS_Solve()) return 0;
    FEMS_Map_Reference_Net(net_path);
    FILE* file = FEMS_Open_Reference_File(net_path, "w");
    if (file) {
        FEMS_Write_Params(file);
        FEMS_Write_Results(file);
        fclose(file);
    }
    return 1;
}

// 1 when the environment holds the variable and its value fits a path.
static int _Environment_Fits(const char* name)
{
    const char* value = getenv(name);
    return value && strlen(value) < PATH_SIZE;
}

int FEMS_Main(int argc, char** argv)
{
    if (argc < 2 || strlen(argv[1]) >= PATH_SIZE) return 0;
    // EXEC and DATA are required but not used further.
    if (!_Environment_Fits("EXEC") || !_Environment_Fits("TEMP") || !_Environment_Fits("DATA")) return 0;
    FEMS_Set_Temp_Directory(getenv("TEMP"));
    FEMS_Open_Window();
    Init_Stdio_Bridge();
    int ran = FEMS_Run(argv[1]);
    FEMS_Close_Window(ran);
    return ran;
}
