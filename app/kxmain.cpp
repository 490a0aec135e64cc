// kxmain.cpp - main of kx-ec3k5: the start-up from the command line and the
// environment, and the batch run "-refresh" that rewrites the print list of
// the position and ends.
// Exit codes: 0 after a refused start-up or an end without saving; 1 after
// saving or a batch run; 2 after a command line without the four arguments
// (the usage is on standard error) and when a batch run could not read the
// position file or write the print list (the reason is on standard error).
// The interactive run opens the full-screen window with its four pages and
// the button bar and ends with the end dialog or the window's close request.
#include "app/mainloop.h"
#include "app/posfiles.h"
#include "app/position.h"
#include "app/services.h"
#include "app/startup.h"
#include "lib/comppath.h"
#include "lib/texttools.h"
#include "nad/nadset.h"
#include "nad/nadsheet.h"
#include "platform/qeltwin.h"
#include "profile/stguete.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#if defined(__SSE2__)
#include <pmmintrin.h>
#include <xmmintrin.h>
#endif

enum { EXIT_DONE = 1, EXIT_BATCH_FAILED = 2, EXIT_USAGE = 2 };

// Before main: denormal results are flushed to zero and denormal inputs read
// as zero, so that the section engines never crawl through subnormal values.
__attribute__((constructor)) static void _Flush_Denormals(void)
{
#if defined(__SSE2__)
    _MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_ON);
    _MM_SET_DENORMALS_ZERO_MODE(_MM_DENORMALS_ZERO_ON);
#endif
}

static int _Refuse(const char* what)
{
    QUBConsolePrintf(stderr, "kx-ec3k5: %s\n", what);
    return EXIT_NOT_SAVED;
}

static int _Usage(const char* program)
{
    static const char* const LINES[] = {
        "  Bauteilkennung  component identifier (1 to 31 characters) that names the position's files",
        "  Icon-Id         number of the environment's icon (not used by the run)",
        "  File-Id         file id NN: position file <Bauteilkennung>_NN.INP, print list _NN.VAV",
        "  Pos-Id          position id: plan file <Bauteilkennung><Pos-Id, 4 digits>.SPF",
        "  -refresh        batch run: read the position file, write the print list and end",
        "environment: EXEC (installed programs), DATA (NAD/, ProfilData.bin, PROFIL), DRAM (the",
        "  user's data), TEMP (temporary files), QUB_PRIVAT_DATAPATH (private data path);",
        "  QUB_BACKEND=headless for a run without a screen",
    };
    QUBConsolePrintf(stderr, "usage: %s Bauteilkennung Icon-Id File-Id Pos-Id\n", program);
    for (const char* line : LINES) QUBConsolePrintf(stderr, "%s\n", line);
    return EXIT_USAGE;
}

// The batch run: read the position, open the graphics mode for the FEM road, write
// the print list, remove the temporary files. A position file that is missing
// or cannot be read ends the run before the print list is opened, so an
// existing print list stays as it was.
static int _Batch_Run(void)
{
    Position_Record* position = The_Position();
    int code = EXIT_DONE;
    if (Read_Position_Input()) {
        const char* why = Position_Read_Refusal();
        QUBConsolePrintf(stderr, "kx-ec3k5: the position file %s%s cannot be read%s%s\n",
                         Get_Component_Path(), Get_Position_File_Name(), why[0] ? ": " : "", why);
        code = EXIT_BATCH_FAILED;
    } else {
        for (int n = 0; const char* assumed = Position_Assumption(position, n); n++)
            QUBConsolePrintf(stderr, "kx-ec3k5: %s%s: %s\n", Get_Component_Path(),
                             Get_Position_File_Name(), assumed);
        const bool elastic = position->check_kind == CHECK_ELASTIC || position->check_kind == CHECK_BOTH;
        const bool graphics = elastic && position->elastic_method == ELASTIC_FEM &&
                              Init_Grafik_Mode() == 0;
        if (graphics) Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        if (Write_Print_List()) code = EXIT_BATCH_FAILED;
        if (graphics) Exit_Grafik_Mode();
    }
    Remove_Temp_Files();
    Position_Free(position);
    return code;
}

// The position read for the pages. A file that cannot be read is named with
// the reason in the message box (posfiles) and here on standard error; the
// file itself stays as it is unless the user saves.
static void _Read_Interactive(void)
{
    if (Read_Position_Input() == 0) return;
    const char* why = Position_Read_Refusal();
    QUBConsolePrintf(stderr, "kx-ec3k5: the position file %s%s cannot be read%s%s\n",
                     Get_Component_Path(), Get_Position_File_Name(), why[0] ? ": " : "", why);
}

// The window, the position, the loop.
static int _Interactive_Run(void)
{
    if (Init_Grafik_Mode() != 0) return _Refuse("the graphics mode cannot be opened");
    Init_Prop_Sheets();
    NAD_Init(4);
    NAD_Install_Sheets();
    QUBSetCloseFct(Close_Request_Of_Session);
    Init_Helpview(Get_Private_Data_Path(), "KRBT_508.HLP");
    Install_Page_Transfers();
    if (Build_Main_Window()) {
        Exit_Grafik_Mode();
        return _Refuse("the window of the pages cannot be built");
    }
    Init_Crash_Backup();
    _Read_Interactive();
    Offer_Crash_Recovery();
    Init_Grade_Name_Buffers();
    Run_Pending_Export_Import();
    Refresh_Position_Pages(The_Position());
    Activate_Prop_Sheet();
    const int code = Run_Main_Loop();
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    Position_Free(The_Position());
    return code;
}

int main(int argc, char** argv)
{
    if (argc <= 4) return _Usage(argv[0]);
    if (Set_Component_Identifier(argv[1]))
        return _Refuse("the component identifier must have 1 to 31 characters");
    int icon_id, file_id, position_id;
    if (sscanf(argv[2], "%d", &icon_id) != 1 || sscanf(argv[3], "%d", &file_id) != 1 ||
        sscanf(argv[4], "%d", &position_id) != 1)
        return _Refuse("icon id, file id and position id must be numbers");
    if (argc > 5 && strcmp(argv[5], "-refresh") == 0) Set_Batch_Flag(1);

    Set_Component_Path(argv[1]);
    if (!Get_Component_Path()[0]) return _Refuse("the component path cannot be set");
    Set_Start_Ids(file_id, position_id);
    Read_Position_Title(argv[1]);

    const char* exec = getenv("EXEC");
    if (!exec) return _Refuse("EXEC is not set");
    if (Set_Program_Root(exec)) return _Refuse("the path in EXEC is too long");
    const char* private_path = CurOb_Privat_Datapath();
    if (!private_path) return _Refuse("the private data path (QUB_PRIVAT_DATAPATH) is not set");
    if (Set_Private_Data_Path(private_path)) return _Refuse("the private data path is too long");

    Install_Program_Services(file_id);

    if (Get_Batch_Flag()) return _Batch_Run();
    return _Interactive_Run();
}
