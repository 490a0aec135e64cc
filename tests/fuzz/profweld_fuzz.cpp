// Fuzz harness of the profile weld connection block: the bytes read once as a
// block; a connection that was read is written back, its profile goes through
// the geometry check (as the weld list host does before a verification) and
// the default layout of its seams is cut onto its lengths. No import module is
// installed; the user's annex directory (which the material's evaluation
// activates) is a private temporary directory.
#include "connections/profweld.h"
#include "lib/texttools.h"
#include "nad/nadio.h"
#include "profile/profgeom.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Set_Batch_Flag(1);
    NAD_Set_Complaint_Stream(nullptr);
    kxfuzz::Temp_Dir dir;
    if (dir.path().empty()) return 0;
    setenv("DRAM", dir.path().c_str(), 1);
    unsetenv("DATA");
    unsetenv("EXEC");
    FILE* stream = kxfuzz::Stream(data, size);
    if (stream) {
        Profile_Weld_Connection connection = {};
        if (Read_Profile_Weld_Connection(stream, &connection) == 0) {
            kxfuzz::Write_Back([&](FILE* out) { Write_Profile_Weld_Connection(out, &connection); });
            Profile_Check_Geometry(&connection.profile, nullptr, 0, "");
            Profile_Weld_Limit_Seam_Lengths(&connection.profile, connection.l);
        }
        Clear_Profile_Weld_Connection(&connection);   // gives the profile's arrays back
        fclose(stream);
    }
    unsetenv("DRAM");
    return 0;
}
