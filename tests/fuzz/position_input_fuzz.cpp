// Reading a position's input file as the program does at start-up and on
// import: any bytes as the position file _01.INP (record and annex block) of a
// component in a private directory, read in batch mode (no messages) with the
// backups taken and removed again. Each input starts from the annex state of
// a fresh program: the annex that one position's block put in force (and the
// legacy list it loaded) is released after it.
#include "app/posfiles.h"
#include "app/position.h"
#include "app/startup.h"
#include "lib/comppath.h"
#include "lib/texttools.h"
#include "nad/nadapp.h"
#include "nad/nadio.h"
#include "nad/nadlegacy.h"
#include "nad/nadset.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Set_Batch_Flag(1);
    NAD_Set_Complaint_Stream(nullptr);
    kxfuzz::Input_Dir dir;
    if (dir.path().empty()) return 0;
    if (!kxfuzz::Write(dir.File("POS_01.INP"), data, size)) return 0;
    if (!kxfuzz::Write(dir.File("POS_01.XPR"), "x", 1)) return 0;
    Set_Component_Identifier("POS");
    Set_Component_Path(dir.File("POS").c_str());
    Set_Start_Ids(1, 1);
    Reset_Position_Files_State();
    Read_Position_Input();
    Remove_Temp_Files();
    Position_Free(The_Position());
    NAD_Release_All();
    NAD_App_Reset();
    NAD_Legacy_Free_List();
    return 0;
}
