// The version that starts a block: every reader of the position file's blocks
// refuses a version below 0 or above its own alike, in one
// German line that names the line, the block, the version and the range.
// Expected texts: the refusal formats of the field reader, "Version %d liegt
// nicht zwischen 0 und %d" and "Version %d ist neuer als die dieses Programms
// (%d)", with the newest version each block's writer puts.
#include "app/loadcomb.h"
#include "app/position.h"
#include "app/posrecord.h"
#include "app/printctl.h"
#include "app_fixture.h"
#include "lib/fieldread.h"
#include "lib/texttools.h"
#include "profile/gammam.h"
#include "profile/material.h"
#include "profile/plate.h"
#include "profile/profil.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kxapp::Text_Stream;

// Each reader on the text: 1 when it refused the block.
int Refused_Load_Combinations(FILE* f)
{
    Position_Record p{};
    const int refused = Read_Load_Combinations(f, &p) != 0;
    Position_Free(&p);
    return refused;
}
int Refused_Print_Control(FILE* f)
{
    Print_Control_Record r{};
    Print_Control_Defaults(&r);
    const int refused = Print_Control_Read(f, &r) != 0;
    Print_Control_Free(&r);
    return refused;
}
int Refused_Partial_Factors(FILE* f)
{
    GammaM_Record r{};
    return GammaM_Read(f, &r) != 0;
}
int Refused_Plate(FILE* f)
{
    Plate_Record r{};
    return Plate_Read(f, &r) != 0;
}
int Refused_Profile(FILE* f)
{
    Profile_Record r{};
    return Profile_Read(f, &r) != 0;
}
int Refused_Material(FILE* f)
{
    Material_Record r{};
    return Material_Read(f, &r) != 0;
}
int Refused_Position(FILE* f)
{
    Position_Record p{};
    const int refused = Read_Position_Record(f, &p) == 1;
    Position_Free(&p);
    return refused;
}

struct Reader {
    const char* block;
    int newest;
    int (*refused)(FILE*);
};

const Reader READERS[] = {
    {"Lastkombinationen", LOAD_COMBINATION_VERSION, Refused_Load_Combinations},
    {"Ausdrucksteuerung", PRINT_CONTROL_VERSION, Refused_Print_Control},
    {"Teilsicherheitsbeiwerte", GAMMAM_VERSION, Refused_Partial_Factors},
    {"Blech", PLATE_VERSION, Refused_Plate},
    {"Profil", PROFILE_VERSION, Refused_Profile},
    {"Material", MATERIAL_VERSION, Refused_Material},
    {"Positionssatz", POSITION_VERSION, Refused_Position},
};

std::string Reason(const char* block, const std::string& what)
{
    return std::string("Zeile 1, Block ") + block + ": " + what;
}

TEST(BlockVersion, EveryReaderRefusesAWrongVersionAlike)
{
    Set_Batch_Flag(1);
    for (const Reader& r : READERS) {
        SCOPED_TRACE(r.block);
        struct Case {
            std::string text, reason;
            bool refused;
        } const cases[] = {
            // A new position's file marks "no input yet" with a negative
            // version: the position starts from the defaults, nothing refused.
            {"-1\n",
             r.refused == Refused_Position
                 ? ""
                 : Reason(r.block, "Version -1 liegt nicht zwischen 0 und " + std::to_string(r.newest)),
             r.refused != Refused_Position},
            {std::to_string(r.newest + 1) + "\n",
             Reason(r.block, "Version " + std::to_string(r.newest + 1) + " ist neuer als die dieses Programms (" +
                                 std::to_string(r.newest) + ")"),
             true},
            {"0x1\n", Reason(r.block, "Version \"0x1\" ist keine ganze Zahl"), true},
            {std::to_string(r.newest) + " 5 junk\n",
             Reason(r.block, "\"5\" steht nach Version, dem letzten Feld der Zeile"), true},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            Field_Clear();
            FILE* f = Text_Stream(c.text);
            EXPECT_EQ(r.refused(f), c.refused ? 1 : 0);
            EXPECT_EQ(Field_Refusal(), c.reason);
            fclose(f);
        }
    }
    Set_Batch_Flag(0);
}

}   // namespace
