// The position backup files: one input as the backup and the calculation
// backup of a position, compared with the current state and read back by a
// reader of concrete records, then removed.
#include "dlgkit/concrete.h"
#include "dlgkit/datafile.h"
#include "dlgkit/posbackup.h"
#include "lib/message_channel.h"
#include "tests/fuzz/fuzz_support.h"

static int _Write_State(FILE* stream)
{
    Concrete_Class concrete{};
    Init_Concrete_Class(&concrete, 3, 0, 2200);
    return Open_Data_Write(stream, 1.0) || Write_Concrete_Class(&concrete);
}

static int _Read_State(FILE* stream)
{
    Concrete_Class concrete{};
    int result = Open_Data_Read(stream, 1.0) || Read_Concrete_Class(&concrete);
    fclose(stream);
    return result;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Messages_Off();
    kxfuzz::Input_Dir dir;
    if (dir.path().empty()) return 0;
    if (!kxfuzz::Write(dir.File("POS.bak"), data, size) ||
        !kxfuzz::Write(dir.File("POS.clcbak"), data, size) ||
        Init_Position_Backup_In_Dir(_Read_State, _Write_State, dir.path().c_str(), "POS", "POS.dat",
                                    "POS.res") != 0) {
        return 0;
    }
    State_Differs_From_Backup();
    Calculation_Outdated();
    Read_Backup_With(_Read_State);
    Read_Calculation_Backup_With(_Read_State);
    Remove_All_Backups();
    return 0;
}
