// weldlist - writes the print list of a weld joint or of a profile weld
// connection: reads the joint block or the connection block (a data file
// whose first line begins with "PROFILSCHWEISSUNG") from a data file (as the
// connection records store them) and writes into a print list the connection
// paragraph and the verification of the joint, or the detailed verification
// of the profile's welds with its picture and the forces of every seam, with
// the partial factors of the national annex in force (the recommended values
// when none is loaded); the way a user gets them until the interactive
// program exists.
// Exit codes: 0 written, 1 wrong call, 2 the file cannot be read or holds no
// valid joint or connection block, 3 the print list cannot be written, 4 the
// joint or connection could not be verified (the print list says why). A
// verification that ran ends with its verdict in the print list and exit 0,
// also when the utilisation exceeds 1.
#include "connections/profweld.h"
#include "connections/weldcheck.h"
#include "connections/weldprint.h"
#include "connections/weldrec.h"
#include "ktools/koliwrt.h"
#include "lib/texttools.h"
#include "platform/qeltwin.h"
#include "profile/gammam.h"

#include <cstdio>
#include <cstring>

namespace {

const char* const PROFILE_WELD_WORD = "PROFILSCHWEISSUNG";

// 1 when the first line of the file begins with the word of a profile weld
// connection block; the file is rewound.
int Holds_Profile_Weld(FILE* in)
{
    char line[64] = "";
    const int found = fgets(line, sizeof line, in) &&
                      strncmp(line, PROFILE_WELD_WORD, strlen(PROFILE_WELD_WORD)) == 0;
    rewind(in);
    return found;
}

// The verification of a profile weld connection into the print list: 0
// verified, 2, 3 or 4 as the exit codes of the program.
int List_Profile_Weld(FILE* in, const char* in_name, const char* out_name)
{
    Profile_Weld_Connection connection = {};
    const int failed = Read_Profile_Weld_Connection(in, &connection);
    fclose(in);
    if (failed) {
        QUBConsolePrintf(stderr, "weldlist: %s enthält keine gültige Profilschweißung\n", in_name);
        Clear_Profile_Weld_Connection(&connection);
        return 2;
    }
    if (connection.gamma_M2 < 0.001) {
        // As the example does: gamma_M2 of the EC 3 annex in force.
        double factors[9] = {};
        GammaM_from_NAD(0, factors);
        connection.gamma_M2 = factors[2];
    }
    // A seam given longer than its face (a hand-edited file) cannot be
    // welded: it counts with the length of the face.
    Profile_Weld_Limit_Seam_Lengths(&connection.profile, connection.l);
    FILE* out = fopen(out_name, "wb");
    if (!out) {
        QUBConsolePrintf(stderr, "weldlist: %s kann nicht geschrieben werden\n", out_name);
        Clear_Profile_Weld_Connection(&connection);
        return 3;
    }
    Para_Reset();
    const int unverified = Print_Profile_Weld_Verification(&connection, out, 2, 1, 1, 1);
    Para_EndText(out);
    Clear_Profile_Weld_Connection(&connection);   // gives the profile's arrays back
    if (fclose(out) != 0) {
        QUBConsolePrintf(stderr, "weldlist: %s kann nicht geschrieben werden\n", out_name);
        return 3;
    }
    if (unverified) {
        QUBConsolePrintf(stderr, "weldlist: die Profilschweißung konnte nicht nachgewiesen werden\n");
        return 4;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    int with_parameters = 0;
    int first = 1;
    if (argc > 1 && strcmp(argv[1], "-p") == 0) {
        with_parameters = 1;
        first = 2;
    }
    if (argc - first != 2) {
        QUBConsolePrintf(stderr, "Aufruf: weldlist [-p] SCHWEISSNAHTDATEI|PROFILSCHWEISSUNGSDATEI DRUCKLISTE\n");
        return 1;
    }
    Set_Batch_Flag(1);
    FILE* in = fopen(argv[first], "r");
    if (!in) {
        QUBConsolePrintf(stderr, "weldlist: %s kann nicht gelesen werden\n", argv[first]);
        return 2;
    }
    if (Holds_Profile_Weld(in)) return List_Profile_Weld(in, argv[first], argv[first + 1]);
    Weld_Joint joint;
    Init_Weld_Joint(&joint);
    int failed = Read_Weld_Joint(in, &joint);
    fclose(in);
    if (failed) {
        QUBConsolePrintf(stderr, "weldlist: %s enthält keine gültige Schweißverbindung\n",
                         argv[first]);
        return 2;
    }
    joint.verify = 1;
    // The partial factors of steel as the national annex in force gives them
    // (its recommended values when none is loaded).
    GammaM_Record gamma_m;
    GammaM_Init(&gamma_m);
    gamma_m.genormt = 1;
    gamma_m.source = GAMMAM_SOURCE_EC3;
    GammaM_Refresh_from_NAD(&gamma_m);
    joint.gamma_m = &gamma_m;
    FILE* out = fopen(argv[first + 1], "wb");
    if (!out) {
        QUBConsolePrintf(stderr, "weldlist: %s kann nicht geschrieben werden\n", argv[first + 1]);
        return 3;
    }
    Para_Reset();
    Print_Weld_Connection(&joint, out, with_parameters);
    Para_EndText(out);
    // The verification of the joint follows its description.
    const int unverified = Print_Weld_Joint_Verification(&joint, out, 2, 0, "");
    Para_EndText(out);
    if (fclose(out) != 0) {
        QUBConsolePrintf(stderr, "weldlist: %s kann nicht geschrieben werden\n", argv[first + 1]);
        return 3;
    }
    if (unverified) {
        QUBConsolePrintf(stderr, "weldlist: die Schweißverbindung konnte nicht nachgewiesen werden\n");
        return 4;
    }
    return 0;
}
