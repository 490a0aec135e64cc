// femrun.cpp - the FEM road of a section object file.
// A run: the object type is read, a private
// directory is made below TEMP, the writer of the type writes and meshes the
// net and the reference net there and runs Tiverk on them, the conversion
// writes the result file, and the directory goes with everything in it.
// Tiverk counts as run only when it ends with exit code 1; anything else is
// a failure of the road with its own code, never a silent empty result.
// The writers of line models and profiles, the run directory and the solver
// run are in femrun_internal.cpp, the polygon writer in fempoly.cpp, the
// conversion of the solver's answer in femconvert.cpp.
// The old result file stays while the road runs and when it fails (a killed
// run leaves it as it was); the conversion replaces it whole. Its first line
// names the section file it was computed from with a fingerprint of its bytes
// (femmark.h), so results beside a section file they do not belong to are
// refused by their reader, whatever order of writes a failure interrupted.
#include "fem/femrun.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "fem/femconvert.h"
#include "fem/fempoly.h"
#include "fem/femrun_internal.h"
#include "fem/meshgen.h"
#include "lib/textfile.h"
#include "platform/qub_files.h"
#include "profile/netcontour.h"
#include "profile/qimport_check.h"
#include "profile/qimport_formed.h"
#include "platform/qub_console.h"
#include "profile/profreport.h"

// The object type: the first number after the line that begins with "OBJECT".
static int _Object_Type(FILE* stream)
{
    int type = 0;
    if (!Find_Keyword_Line("OBJECT", stream, nullptr) || fscanf(stream, "%d", &type) != 1) return 0;
    return type >= 1 && type <= 3 ? type : 0;
}

// Bytes of a section object file the road reads whole for the check of its
// values: the import takes no larger text either.
static const long SECTION_TEXT_MAX = 64L << 20;

// A section of plates or polygons carries its centroid and principal axes
// in the VALUES block; the bending coefficients of every node are computed
// from them. A file without one of the five values, or with a second moment
// of 0, is refused with its line (the strict reading of the import,
// profile/qimport_check.h): the road would otherwise give every node the
// bending coefficients 0, and every bending stress would vanish.
// The values the road takes must also be those of the model it meshes, as
// the import checks them (QImport_Check_Formed_Values): the road reads the
// file again, which may have been replaced since the position imported it,
// and a .I11 doubled halves every bending stress. A plate model takes only
// its principal axes (its net stands about the centroid the engine finds:
// FEM_Write_Line_Net), and the program's own files of parametric sections
// write its centroid as 0; a polygon model takes its centroid too. The
// program's own file of a parametric section, written by this run from the
// position's dimensions just before the road (FEM_Run_Own_Section_File),
// holds no stored value: its values are the section's closed forms, which
// for a round bar are the disc's over a net of its 32-gon.
static int _Read_Section_Values(FILE* stream, const char* path, int model_check)
{
    std::string text;
    char buffer[4096];
    size_t n;
    rewind(stream);
    while ((long)text.size() <= SECTION_TEXT_MAX && (n = fread(buffer, 1, sizeof buffer, stream)) > 0)
        text.append(buffer, n);
    rewind(stream);
    if ((long)text.size() > SECTION_TEXT_MAX) {
        Profile_Report(FEM_Report_Source(), path, "größer als %ld Bytes (Code %d)", SECTION_TEXT_MAX,
                       FEM_RUN_NO_VALUES);
        return FEM_RUN_NO_VALUES;
    }
    if (QImport_Check_Values(text.data(), (long)text.size(), nullptr, QIMPORT_FEM_KEYS) &&
        FEM_Read_Values_Block(stream)) {
        if (!model_check) return FEM_RUN_OK;
        const int plates = _Object_Type(stream) == 1;
        rewind(stream);
        QImport_Object model{};
        model.text = &text[0];
        model.text_length = (int)text.size() + 1;
        if (QImport_Check_Formed_Values(&model, nullptr,
                                        plates ? QIMPORT_FEM_PLATE_FORMED_KEYS : QIMPORT_FEM_POLYGON_FORMED_KEYS))
            return FEM_RUN_OK;
        Profile_Report(FEM_Report_Source(), path, "%s; die Werte sind nicht die des Querschnittsmodells (Code %d)",
                       QImport_Check_Refusal(), FEM_RUN_NO_VALUES);
        return FEM_RUN_NO_VALUES;
    }
    const char* why = QImport_Check_Refusal()[0] ? QImport_Check_Refusal() : "Block VALUES unvollständig";
    Profile_Report(FEM_Report_Source(), path, "%s; ohne Schwerpunkt und Hauptachsen keine Biegespannungen (Code %d)",
                   why, FEM_RUN_NO_VALUES);
    return FEM_RUN_NO_VALUES;
}

int FEM_Read_Section_Values(FILE* stream, const char* path)
{
    return _Read_Section_Values(stream, path, 1);
}

// The reason of a failure that its step has not reported itself ("" when it has).
static const char* _Failure_Text(int code)
{
    switch (code) {
    case FEM_RUN_NO_OBJECT: return "kein Querschnittsobjekt vom Typ 1, 2 oder 3";
    case FEM_RUN_NO_VALUES: return "der Block VALUES gibt Schwerpunkt und Hauptachsen nicht vollständig an";
    case FEM_LINE_NO_COUNTS: return "Linienmodell: Knoten- oder Linienblock fehlt oder ist unvollständig";
    case FEM_LINE_NO_MODEL: return "Linienmodell: Querschnittsmodell nicht angelegt";
    case FEM_LINE_UNKNOWN_NODE: return "Linienmodell: eine Linie nennt einen unbekannten Knoten";
    case FEM_LINE_NO_CONTOUR: return "Linienmodell: keine Umrisse";
    case FEM_POLY_NO_BLOCK: return "Polygone: Block NEWPOLYS fehlt";
    case FEM_POLY_NO_NET_FILE: return "Polygone: Netzdatei nicht geschrieben";
    case FEM_POLY_NO_MESH: return "Polygone: das Netz wurde nicht erzeugt";
    case FEM_POLY_BAD_RECORD: return "Polygone: ein Polygon ist unvollständig oder hat eine ungültige Koordinate";
    case FEM_PROF_NO_NAME: return "Profil: Block PROFILNAME fehlt";
    case FEM_PROF_UNKNOWN: return "Profil: nicht in der Profildatenbank";
    case FEM_PROF_NO_MODEL: return "Profil: kein Querschnittsmodell";
    case FEM_PROF_NO_CONTOUR: return "Profil: keine Umrisse";
    case FEM_PROF_DAMAGED: return "Profil: Datensatz der Profildatenbank beschädigt";
    case FEM_CONV_NO_REFERENCE: return "die Referenzdatei ist nicht lesbar";
    case FEM_CONV_NO_RESULT_FILE: return "";   // the conversion said why
    case FEM_CONV_NO_RESULTS: return "die Referenzdatei enthält keine vollständigen Ergebnisse (RESULTS 16)";
    default: return "";
    }
}

// The road; model_check 0 for the program's own file of a parametric
// section (_Read_Section_Values).
static int _Run_Section_File(const char* path, int model_check)
{
    // The old result file stays until the new one replaces it whole, also
    // when the run fails: its mark tells its reader whether it belongs to the
    // section file beside it.
    FILE* stream = path ? QUBOpenFile(path, "r") : nullptr;
    if (!stream) {
        Profile_Report(FEM_Report_Source(), path, "nicht lesbar: %s", QUBErrorText(path ? errno : EINVAL));
        return FEM_RUN_NO_FILE;
    }
    const int type = _Object_Type(stream);
    int code = type ? FEM_RUN_OK : FEM_RUN_NO_OBJECT;
    if (code == FEM_RUN_OK && type != 3 && (code = _Read_Section_Values(stream, path, model_check)) != FEM_RUN_OK) {
        fclose(stream);   // the check has said why
        return code;
    }
    if (code == FEM_RUN_OK && !FEM_Make_Run_Directory()) code = FEM_RUN_NO_DIRECTORY;
    if (code == FEM_RUN_OK) {
        Set_Net_Mesh_Generator(Generate_Net);
        code = type == 1 ? FEM_Write_Line_Net(stream)
             : type == 2 ? FEM_Write_Polygon_Net(stream)
                         : FEM_Write_Profile_Net(stream);
    }
    fclose(stream);
    if (code == FEM_RUN_OK) code = FEM_Convert_Solver_Results(path);
    FEM_Remove_Run_Directory();
    if (_Failure_Text(code)[0]) Profile_Report(FEM_Report_Source(), path, "%s (Code %d)", _Failure_Text(code), code);
    return code;
}

int FEM_Run_Section_File(const char* path)
{
    return _Run_Section_File(path, 1);
}

int FEM_Run_Own_Section_File(const char* path)
{
    return _Run_Section_File(path, 0);
}
