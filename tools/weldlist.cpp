// weldlist - writes the print list of a connection check from a data file:
// a weld joint (the joint block as the connection records store it), a profile
// weld connection (a file whose first line begins with "PROFILSCHWEISSUNG") or
// an eccentric bolt group (a file whose first line begins with
// "SCHRAUBENGRUPPE", block below). It writes the connection paragraph and the
// verification of the joint, the detailed verification of the profile's welds
// with its picture and the forces of every seam, or the bolt forces of the
// group by the polar moment method with the check of the largest against the
// design shear resistance of one bolt; with the partial factors of the
// national annex in force (the recommended values when none is loaded); the
// way a user gets them until the interactive program exists.
// The bolt group block, a line for each of: its first word, n (1 to 1000),
//   y z of every bolt (mm), V_y V_z (N) and M_x (N·mm), the point y_0 z_0
//   (mm) where they act, F_v,Rd (N, greater than 0): the design shear
//   resistance of one bolt in the shear plane; every number finite.
// Every file is read strictly (lib/fieldread): its lines as written, nothing
// after its last field, and a refusal is one line on standard error naming
// the file, the line, the field and its token. A file saved by an editor in
// UTF-8, with or without a byte-order mark, is read as the position reader
// reads one: its text turned into code page 850, the mark no character; its
// letters that print as another (code page 850 or the print font lacks them)
// are counted and said once, at the head of the list and on standard error.
// The annex in force is named in the print list of a weld joint and a
// profile weld with the partial factors taken; where it cannot be loaded the
// list says that the recommended values apply. An annex file that is refused
// (a damaged field, a partial factor outside its range) ends the run.
// Exit codes: 0 written (and "--help": the usage on standard output), 1 DATA
// or DRAM not set, the annex file in force refused, or the file cannot be
// read or holds no valid joint, connection or bolt group block, 2 wrong call (as in every program of the
// system; also a print list that is the data file itself, by device and inode), 3 the print list cannot be written (it is written whole through
// lib/outfile: a new file beside it that replaces it only when complete, so a
// failure leaves the previous list as it was and says why in one line), 4 the
// joint, connection or group could not be verified (the print list and
// standard error say why). A verification that ran ends with its verdict in
// the print list and exit 0, also when the utilisation exceeds 1.
#include "connections/boltgroup.h"
#include "connections/boltread.h"
#include "connections/profverify.h"
#include "connections/profweld.h"
#include "connections/weldcheck.h"
#include "connections/weldprint.h"
#include "connections/weldrec.h"
#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "lib/codepage.h"
#include "lib/fieldread.h"
#include "lib/outfile.h"
#include "lib/texttools.h"
#include "platform/qeltwin.h"
#include "nad/nadset.h"
#include "platform/qub_files.h"
#include "platform/qub_outputs.h"
#include "profile/gammam.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char* const PROFILE_WELD_WORD = "PROFILSCHWEISSUNG";

// 1 when the first line of the file begins with the word; the file is rewound.
int First_Line_Begins_With(FILE* in, const char* word)
{
    char line[64] = "";
    const int found = fgets(line, sizeof line, in) && strncmp(line, word, strlen(word)) == 0;
    rewind(in);
    return found;
}

// 1 when the annex file in force was refused (its line is on standard
// error): a weld check takes no partial factor from it.
int Annex_Refused()
{
    NAD_Get_EC3();
    return NAD_Annex_Refusal()[0] != 0;
}

// The letters of the data file that print as another (Oli_Typed_Changed_Line,
// "" when none): a note at the head of the list and, once, a line on
// standard error, when the list is written.
void Say_Letters(FILE* out, const std::string& note)
{
    if (note.empty()) return;
    Para_Printf(out, "%s%s %s\n", Print_Line_Prefix, Oli_Typed_Text(note.c_str()).c_str(), Oli_Mark_Note());
    QUBConsolePrintf(stderr, "weldlist: %s\n", note.c_str());
}

// The one line of a refused file: what it should hold and, when the reader
// left one, the reason (line, block, field, token).
void Report_Refused(const char* in_name, const char* what, const char* reason)
{
    QUBConsolePrintf(stderr, "weldlist: %s enthält keine gültige %s%s%s\n", QUBFileNameText(in_name).c_str(), what,
                     reason && reason[0] ? ": " : "", reason ? reason : "");
}

// The bolt forces of the group (polar moment method) and the check of the
// largest against the design shear resistance of one bolt (EN 1993-1-8
// Table 3.4, F_v,Ed <= F_v,Rd); 0 verified, 1, 3 or 4 as the exit codes.
int List_Bolt_Group(FILE* in, const char* in_name, const char* out_name, const std::string& letters)
{
    Bolt_Group_Input g = {};
    const char* refusal = Read_Bolt_Group(in, &g);
    fclose(in);
    if (refusal) {
        Report_Refused(in_name, "Schraubengruppe", refusal);
        return 1;
    }
    FILE* out = Output_File_Open(out_name, "Druckliste");   // the line on a failure is printed
    if (!out) return 3;
    const char* p = Print_Line_Prefix;
    const int n = (int)g.y.size();
    Para_Reset();
    Say_Letters(out, letters);
    Para_Printf(out, "%s╬HExzentrisch beanspruchte Schraubengruppe\n", p);
    // The values of the file, each beside the number the file holds (N,
    // N·mm), so that one typed in kN shows as such.
    Para_Printf(out, "%s%d Schrauben in einer Scherfuge,  Einwirkungen im Punkt y╬\\0╬r = %.1lf mm,  "
                     "z╬\\0╬r = %.1lf mm:\n",
                p, n, g.y_0, g.z_0);
    Para_SetIndent(Para_GetIndent() + 0.3);
    Print_Given_Value(out, "V╬\\y╬r", g.v_y, 0.001, "kN", "N");
    Print_Given_Value(out, "V╬\\z╬r", g.v_z, 0.001, "kN", "N");
    Print_Given_Value(out, "M╬\\x╬r", g.m_x, 1e-6, "kNm", "N·mm");
    Print_Given_Value(out, "Abschertragfähigkeit einer Schraube in der Scherfuge  F╬\\v,Rd╬r", g.f_v_rd, 0.001, "kN",
                      "N");
    Para_SetIndent(Para_GetIndent() - 0.3);
    double rest = 0;
    const double t_max = Print_Bolt_Group_Forces(n, g.y.data(), g.z.data(), nullptr, g.v_y, g.v_z, g.m_x,
                                                 g.y_0, g.z_0, -1, 0, nullptr, nullptr, &rest, out, 1);
    Bolt_Group_Check_Result check;
    Bolt_Group_Check_of(t_max, g.f_v_rd, rest != 0, &check);
    const bool verified = check.verified;
    Print_Bolt_Group_Check_Result(out, &check);
    // What the check covers, and what it leaves to the user (EN 1993-1-8
    // 3.6.1, Table 3.4): the resistance is taken as given, and bearing, the
    // spacings and the parts joined are not checked. A note, no failure: it
    // carries no mark.
    Para_Printf(out,
                "%sNachgewiesen ist die größte Schraubenkraft gegen F╬\\v,Rd╬r einer Schraube in der Scherfuge, wie "
                "die Datei sie vorgibt. Nicht nachgewiesen: die Abschertragfähigkeit F╬\\v,Rd╬r selbst (nicht aus "
                "Schraube und Festigkeitsklasse ermittelt, EN 1993-1-8 Tabelle 3.4), die Lochleibung F╬\\b,Rd╬r "
                "(Tabelle 3.4), die Rand- und Lochabstände (Tabelle 3.3) und die verbundenen Bauteile\n",
                p);
    // The list ends with its verdict.
    Para_AddSpace(0.3);
    Print_Connection_Verdict(out, check.fails, !verified);
    Para_EndText(out);
    if (Output_File_Commit(out) != 0) return 3;
    if (!verified) {
        QUBConsolePrintf(stderr, "weldlist: die Schraubengruppe kann das Moment um ihren Schwerpunkt nicht "
                                 "aufnehmen (alle Schrauben auf einem Punkt)\n");
        return 4;
    }
    return 0;
}

// The verification of a profile weld connection into the print list: 0
// verified, 2, 3 or 4 as the exit codes of the program.
int List_Profile_Weld(FILE* in, const char* in_name, const char* out_name, const std::string& letters)
{
    Profile_Weld_Connection connection = {};
    const int failed = Read_Profile_Weld_Connection(in, &connection) || !Field_File_End(in);
    fclose(in);
    if (failed) {
        Report_Refused(in_name, "Profilschweißung", Field_Refusal());
        Clear_Profile_Weld_Connection(&connection);
        return 1;
    }
    if (Annex_Refused()) {
        Clear_Profile_Weld_Connection(&connection);
        return 1;
    }
    const double gamma_M2_given = connection.gamma_M2;
    if (connection.gamma_M2 < 0.001) {
        // As the example does: gamma_M2 of the EC 3 annex in force.
        double factors[9] = {};
        GammaM_from_NAD(0, factors);
        connection.gamma_M2 = factors[2];
    }
    // A seam given longer than its face (a hand-edited file) cannot be
    // welded: it counts with the length of the face.
    Profile_Weld_Limit_Seam_Lengths(&connection.profile, connection.l);
    FILE* out = Output_File_Open(out_name, "Druckliste");
    if (!out) {
        Clear_Profile_Weld_Connection(&connection);
        return 3;
    }
    Para_Reset();
    Say_Letters(out, letters);
    Print_Weld_Annex_Line(out, gamma_M2_given);
    Print_Profile_Weld_Profile(&connection, out);
    Print_Profile_Weld_Given_Forces(&connection, out);
    Para_EndText(out);
    Para_AddSpace(0.3);
    int unverified = Print_Profile_Weld_Verification(&connection, out, 2, 1, 1, 1);
    // A file that asks for the stresses alone (task 0, or below 0 for the
    // lines') gets them, and no verification: the list ends saying so, as
    // every connection list ends with its verdict.
    const int stresses_only = !unverified && connection.task < 1;
    if (stresses_only) {
        Para_Printf(out, "%sAufgabe %d: die Datei verlangt nur die Spannungen der %s, keinen Nachweis der Nähte\n",
                    Print_Line_Prefix, connection.task, connection.task < 0 ? "Linien" : "Nähte");
        Para_AddSpace(0.3);
        Print_Connection_Verdict(out, 1, 1);
        snprintf(connection.unverified, sizeof connection.unverified,
                 "die Datei verlangt nur die Spannungen (Aufgabe %d), keinen Nachweis", connection.task);
        connection.unchecked = unverified = 1;
    }
    Para_EndText(out);
    const int unchecked = connection.unchecked;
    std::string why = connection.unverified;
    Clear_Profile_Weld_Connection(&connection);   // gives the profile's arrays back
    if (Output_File_Commit(out) != 0) return 3;
    if (unverified) {
        QUBConsolePrintf(stderr, "weldlist: die Profilschweißung konnte nicht nachgewiesen werden: %s, %s\n",
                         why.empty() ? "die Druckliste nennt den Grund" : why.c_str(),
                         unchecked ? "Nachweis nicht geführt" : "Nachweis nicht erbracht");
        return 4;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QUBProgramStart();   // a file size limit fails a write with EFBIG, not by a signal
    int with_parameters = 0;
    int first = 1;
    if (argc > 1 && strcmp(argv[1], "-p") == 0) {
        with_parameters = 1;
        first = 2;
    }
    static const char USAGE[] =
        "Aufruf: weldlist [-p] SCHWEISSNAHTDATEI|PROFILSCHWEISSUNGSDATEI|SCHRAUBENGRUPPENDATEI DRUCKLISTE\n";
    // What --help adds: the options, the environment, the exit codes
    // (docs/connection-checks.md).
    static const char HELP[] =
        "  -p          die Werkstoffkennwerte im Absatz der Schweißverbindung drucken\n"
        "  DATEI       eine Schweißverbindung (der Block des Stoßes), eine Profilschweißung\n"
        "              (erste Zeile PROFILSCHWEISSUNG) oder eine Schraubengruppe (erste\n"
        "              Zeile SCHRAUBENGRUPPE)\n"
        "  DRUCKLISTE  die Druckliste, die geschrieben wird\n"
        "Umgebung: DATA (die Anhangsdateien in DATA/NAD), DRAM (Daten des Benutzers)\n"
        "Rückgabewerte: 0 Druckliste geschrieben (auch wenn der Nachweis nicht gelingt) oder\n"
        "  --help; 1 DATA oder DRAM nicht gesetzt, die Anhangsdatei abgelehnt, oder die Datei\n"
        "  nicht lesbar oder ohne gültigen Block; 2 falscher Aufruf, auch eine Druckliste,\n"
        "  die die Datei selbst ist; 3 Druckliste nicht geschrieben; 4 die Verbindung\n"
        "  konnte nicht nachgewiesen werden\n";
    if (argc == 2 && strcmp(argv[1], "--help") == 0) {
        QUBConsolePrintf(stdout, "%s%s", USAGE, HELP);
        return 0;
    }
    // Any other option, "--help" among other arguments too, is a wrong call,
    // not a file name.
    bool option = false;
    for (int i = first; i < argc; ++i) option = option || (argv[i][0] == '-' && argv[i][1] != '\0');
    if (argc - first != 2 || option) {
        QUBConsolePrintf(stderr, "%s", USAGE);
        return 2;
    }
    // The print list never replaces the file it is made from (the same file
    // under its own name, through a link or a second name); what a killed run
    // left beside it goes first.
    if (QUBRefuseOutputOverInput(argv[first + 1], "Druckliste", &argv[first], 1)) return 2;
    QUBRemoveLeftTemporaries(QUBFolderOf(argv[first + 1]).c_str(), 0);
    // The partial factors come from the national annex in DATA, the user's
    // annexes from DRAM: without them the check would rest on other values
    // than the user's annex without a word on the print list.
    for (const char* variable : {"DATA", "DRAM"}) {
        const char* value = getenv(variable);
        if (value && value[0]) continue;
        QUBConsolePrintf(stderr, "weldlist: die Umgebungsvariable %s ist nicht gesetzt (%s)\n", variable,
                         strcmp(variable, "DATA") == 0 ? "Anhangsdateien in DATA/NAD" : "Daten des Benutzers");
        return 1;
    }
    Set_Batch_Flag(1);
    // A damaged annex file ends the run of a weld check, as it ends a run of
    // the main program: its line (file, line, field) is on standard error.
    NAD_Damaged_Annex_Ends_Run(1);
    FILE* file = QUBOpenFile(argv[first], "r");
    if (!file) {
        QUBConsolePrintf(stderr, "weldlist: %s kann nicht gelesen werden: %s\n", QUBFileNameText(argv[first]).c_str(), QUBErrorText(errno));
        return 1;
    }
    std::string text;
    Text_850_Changes changes;
    FILE* in = Text_Stream_In_850(file, &text, nullptr, &changes);   // a data file in UTF-8, also with a byte-order mark
    const int changed = Oli_Typed_Changed_Count(text.c_str(), 0, text.size(), &changes);
    const std::string letters =
        changed > 0 ? Oli_Typed_Changed_Line(("Datendatei " + QUBFileNameText(argv[first])).c_str(), changed) : "";
    if (First_Line_Begins_With(in, PROFILE_WELD_WORD)) return List_Profile_Weld(in, argv[first], argv[first + 1], letters);
    if (First_Line_Begins_With(in, BOLT_GROUP_WORD)) return List_Bolt_Group(in, argv[first], argv[first + 1], letters);
    Weld_Joint joint;
    Init_Weld_Joint(&joint);
    const int failed = Read_Weld_Joint(in, &joint) || !Field_File_End(in);
    fclose(in);
    if (failed) {
        Report_Refused(argv[first], "Schweißverbindung", Field_Refusal());
        return 1;
    }
    if (Annex_Refused()) return 1;
    joint.verify = 1;
    // The list ends with the joint's verdict.
    joint.print_result = 1;
    // "Only the verdict from the stored utilisation" (option 0x10) has no
    // utilisation to take here: the block stores none, and the joint would
    // pass without a check. The list verifies the joint.
    joint.options &= ~WELD_OPT_NO_COMPUTE;
    // The partial factors of steel as the national annex in force gives them
    // (its recommended values when none is loaded).
    GammaM_Record gamma_m;
    GammaM_Init(&gamma_m);
    gamma_m.genormt = 1;
    gamma_m.source = GAMMAM_SOURCE_EC3;
    GammaM_Refresh_from_NAD(&gamma_m);
    joint.gamma_m = &gamma_m;
    FILE* out = Output_File_Open(argv[first + 1], "Druckliste");
    if (!out) return 3;
    Para_Reset();
    Say_Letters(out, letters);
    Print_Weld_Annex_Line(out, 0.0);
    Print_Weld_Connection(&joint, out, with_parameters);
    Para_EndText(out);
    // The verification of the joint follows its description.
    Weld_Joint_Verification verification;
    const int unverified = Weld_Verify_Joint_of(&joint, &verification);
    if (verification.input_checked) Weld_Tell_Input_Check_Result(0, &verification.input);
    Print_Weld_Joint_Verification_Result(out, 2, "", &verification);
    Para_EndText(out);
    if (Output_File_Commit(out) != 0) return 3;
    if (unverified) {
        char why[WELD_REASON_SIZE];
        if (!Weld_Joint_Verification_Reason(&verification, &joint, why, sizeof why))
            snprintf(why, sizeof why, "die Druckliste nennt den Grund");
        QUBConsolePrintf(stderr, "weldlist: die Schweißverbindung konnte nicht nachgewiesen werden: %s, %s\n", why,
                         (joint.status & WELD_STATUS_UNCHECKED) ? "Nachweis nicht geführt" : "Nachweis nicht erbracht");
        return 4;
    }
    return 0;
}
