// Fuzz harness of the profile weld connection block: the bytes read once as a
// block; a connection that was read is written back, its profile goes through
// the geometry check once more (the read already ran it; a second run must
// hold) and the default layout of its seams is cut onto its lengths, and the
// connection is verified into a print list with every block, as the weld list
// host does. No import module is installed; the user's annex directory (which
// the material's evaluation activates) is a private temporary directory.
// The verdict property (token_mutation.h): the connection written back, with
// any one token deleted or moved to the block's end, is refused naming its
// line or read as the same connection; the old reader took a missing version
// from gamma_M2's "1.25" and passed the example at a quarter of its
// utilisation.
#include "connections/profverify.h"
#include "connections/profweld.h"
#include "ktools/koliwrt.h"
#include "lib/texttools.h"
#include "nad/nadio.h"
#include "lib/fieldread.h"
#include "profile/profgeom.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/token_mutation.h"

#include <cstdlib>
#include <string>

namespace {

std::string Connection_Text(const Profile_Weld_Connection& connection)
{
    return kxfuzz::Written([&](FILE* out) { Write_Profile_Weld_Connection(out, &connection); });
}

int Read_Connection(const std::string& text, std::string* back, std::string* reason)
{
    FILE* stream = kxfuzz::Stream(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    if (stream == nullptr) return 2;
    Profile_Weld_Connection connection = {};
    const int refused = Read_Profile_Weld_Connection(stream, &connection);
    fclose(stream);
    if (refused)
        *reason = Field_Refusal();
    else
        *back = Connection_Text(connection);
    Clear_Profile_Weld_Connection(&connection);   // gives the profile's arrays back
    return refused ? 1 : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Set_Batch_Flag(1);
    NAD_Set_Complaint_Stream(nullptr);
    // One empty directory for the whole process: a new DRAM value per input
    // would leave an environment string behind every time.
    static kxfuzz::Temp_Dir s_dram;
    if (s_dram.path().empty()) return 0;
    setenv("DRAM", s_dram.path().c_str(), 1);
    unsetenv("DATA");
    unsetenv("EXEC");
    FILE* stream = kxfuzz::Stream(data, size);
    if (stream) {
        Profile_Weld_Connection connection = {};
        if (Read_Profile_Weld_Connection(stream, &connection) == 0) {
            const std::string seed = Connection_Text(connection);
            std::string back, reason;
            if (Read_Connection(seed, &back, &reason) == 0)
                kxfuzz::Check_Mutants("profweld", seed, back, Read_Connection);
            Profile_Check_Geometry(&connection.profile, nullptr, 0, "");
            Profile_Weld_Limit_Seam_Lengths(&connection.profile, connection.l);
            // The weld list host verifies what it read, with every block of the
            // report and the picture; a zero partial factor takes the annex's.
            if (connection.gamma_M2 < 0.001) connection.gamma_M2 = 1.25;
            FILE* list = tmpfile();
            if (list) {
                Para_Reset();
                Print_Profile_Weld_Verification(&connection, list, 2, 1, 1, 1);
                Para_EndText(list);
                fclose(list);
            }
        }
        Clear_Profile_Weld_Connection(&connection);   // gives the profile's arrays back
        fclose(stream);
    }
    unsetenv("DRAM");
    return 0;
}
