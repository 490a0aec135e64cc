// weldlist - writes the print list of a weld joint: reads the joint block
// from a data file (as the connection records store it) and writes the
// connection paragraph and the verification of the joint into a print list,
// with the partial factors of the national annex in force (the recommended
// values when none is loaded); the way a user gets them until the
// interactive program exists.
// Exit codes: 0 written, 1 wrong call, 2 the joint file cannot be read or
// holds no valid joint block, 3 the print list cannot be written, 4 the
// joint could not be verified (the print list says why).
#include "connections/weldcheck.h"
#include "connections/weldprint.h"
#include "connections/weldrec.h"
#include "ktools/koliwrt.h"
#include "lib/texttools.h"
#include "platform/qeltwin.h"
#include "profile/gammam.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    int with_parameters = 0;
    int first = 1;
    if (argc > 1 && strcmp(argv[1], "-p") == 0) {
        with_parameters = 1;
        first = 2;
    }
    if (argc - first != 2) {
        QUBConsolePrintf(stderr, "Aufruf: weldlist [-p] SCHWEISSNAHTDATEI DRUCKLISTE\n");
        return 1;
    }
    Set_Batch_Flag(1);
    FILE* in = fopen(argv[first], "r");
    if (!in) {
        QUBConsolePrintf(stderr, "weldlist: %s kann nicht gelesen werden\n", argv[first]);
        return 2;
    }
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
