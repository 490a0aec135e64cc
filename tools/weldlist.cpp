// weldlist - writes the print list of a weld joint: reads the joint block
// from a data file (as the connection records store it) and writes the
// connection paragraph into a print list; the way a user gets the paragraph
// until the interactive program exists.
// Exit codes: 0 written, 1 wrong call, 2 the joint file cannot be read or
// holds no valid joint block, 3 the print list cannot be written.
#include "connections/weldprint.h"
#include "connections/weldrec.h"
#include "ktools/koliwrt.h"
#include "lib/texttools.h"
#include "platform/qeltwin.h"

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
    FILE* out = fopen(argv[first + 1], "wb");
    if (!out) {
        QUBConsolePrintf(stderr, "weldlist: %s kann nicht geschrieben werden\n", argv[first + 1]);
        return 3;
    }
    Para_Reset();
    Print_Weld_Connection(&joint, out, with_parameters);
    Para_EndText(out);
    if (fclose(out) != 0) {
        QUBConsolePrintf(stderr, "weldlist: %s kann nicht geschrieben werden\n", argv[first + 1]);
        return 3;
    }
    return 0;
}
