// femupdate.cpp - the section object file of the position and its FEM
// results, kept in step with the profile. The profile of the last call is
// remembered (with the file it went to): an unchanged profile answers what
// its run answered, a change of material alone is no change.
// Catalogue profiles are written as an object of type 3 that names the
// profile, parametric ones are exported as a line model, imported sections
// keep the file their import wrote. When no file can be written the old
// section object file and result file stay as they were: a pair that belongs
// together, or results the reader refuses by their section mark (femmark.h).
#include "fem/femupdate.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fem/femrun.h"
#include "fem/femrun_internal.h"
#include "lib/comppath.h"
#include "lib/memhelp.h"
#include "lib/outfile.h"
#include "platform/qub_console.h"
#include "platform/qub_files.h"
#include "profile/profil.h"
#include "profile/profreport.h"
#include "profile/profimport.h"
#include "profile/profsection.h"

static const int NO_SECTION_FILE = 1;

static Profile_Record s_remembered;
static int s_remembered_kind = -1;
static std::string s_remembered_path;
static int s_remembered_code = NO_SECTION_FILE;
static std::string s_remembered_failure;   // what the failing step said
static bool s_remembered_environment;      // ... and it was a fault of the environment

void Profile_Forget_FEM_Model(void)
{
    s_remembered_kind = -1;
    s_remembered_path.clear();
    s_remembered_code = NO_SECTION_FILE;
    s_remembered_failure.clear();
    s_remembered_environment = false;
}

const char* Profile_FEM_Model_Failure(void)
{
    return s_remembered_failure.c_str();
}

int Profile_FEM_Model_Environment_Fault(void)
{
    return s_remembered_environment ? 1 : 0;
}

// The reason of a file that could not be written: a full disk, a folder or
// a read-only one at its name; no fault of the section.
static bool _Write_Fault(int error)
{
    switch (error) {
    case ENOSPC: case EFBIG: case EDQUOT: case EISDIR: case EACCES: case EPERM: case EROFS: case EIO:
    case QUB_ENOTFILE: return true;
    default: return false;
    }
}


static int _Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

// The object of type 3: the catalogue name as stored (39 characters).
static int _Write_Catalogue_Object(Profile_Record* profile, const std::string& path)
{
    Mem_Free(__FILE__, __LINE__, "null", profile->nodes);
    Mem_Free(__FILE__, __LINE__, "null", profile->lines);
    profile->nodes = nullptr;
    profile->lines = nullptr;
    profile->node_count = profile->line_count = 0;
    FILE* file = Output_File_Open(path.c_str(), "Querschnittsdatei");   // replaces the old file when whole
    if (!file) return 0;
    fprintf(file, "\nOBJECT\n3 1 1\n\nPROFILNAME\n%.39s\n", profile->name);
    return Output_File_Commit(file) == 0;
}

// Tiverk on the section object file at path; environment says whether a
// failure was the environment's (FEM_Environment_Fault) rather than the
// section's.
static int _Run_Section_File(const std::string& path, bool* environment)
{
    const int code = FEM_Run_Section_File(path.c_str());
    *environment = FEM_Environment_Fault(code) != 0;
    return code;
}

// A section object file that could not be written: the road's line keeps
// the reason (a full disk, a folder that became read-only) for the results
// page.
static int _Not_Written(const std::string& path, int error)
{
    Profile_Report(FEM_Report_Source(), path.c_str(), "Querschnittsdatei nicht geschrieben: %s", QUBErrorText(error));
    return NO_SECTION_FILE;
}

// A section given by its dimensions whose family the catalogue holds as one
// net model: a tube (it exports the round model of every tube's net, two
// half circles of its midline, Tube_Net_Arcs) and a rectangular hollow
// section (its plates with the outer and inner corner radii, whose contours
// are the catalogue row's). Each is meshed at the density the road takes
// for the catalogue's rows, not at that of a line model of plates (by their
// slenderness, 6 for an RHS 200 x 100 x 8 against the catalogue's 2): one
// section, one net, whichever way it is given.
static bool _Meshed_As_Catalogue_Row(const Profile_Record* profile)
{
    return profile->type == PROFILE_TUBE || profile->type == PROFILE_RECT_HOLLOW;
}

// The road at the catalogue's net density (_Meshed_As_Catalogue_Row); the
// position's own density, where given, stays.
static int _Run_Catalogue_Density_Section_File(const std::string& path, bool* environment)
{
    const double density = FEM_Get_Net_Density();
    FEM_Set_Net_Density(FEM_Net_Density_Factor(0, 0.0));
    const int code = _Run_Section_File(path, environment);
    FEM_Set_Net_Density(density);
    return code;
}

// Writes the section object file and runs the road: its code, or
// NO_SECTION_FILE when there is no file to run on; *environment tells a
// fault of the environment (FEM_Environment_Fault, a section object file
// that could not be written) from one of the section.
static int _Write_And_Run(Profile_Record* profile, const std::string& path, bool* environment)
{
    *environment = false;
    switch (profile->kind) {
    case PROFILE_ROLLED:
        if (!_Write_Catalogue_Object(profile, path)) {
            *environment = true;
            return _Not_Written(path, errno);
        }
        return _Run_Section_File(path, environment);
    case PROFILE_IMPORTED:
        if (!profile->object || !_Exists(path)) break;
        return _Run_Section_File(path, environment);
    case PROFILE_PARAMETRIC:
        errno = 0;
        if (Profile_Export_Line_Model(nullptr, 0, 0, profile) != 0 || !_Exists(path)) {
            const int error = errno;
            *environment = _Write_Fault(error);
            if (!*environment) break;
            return _Not_Written(path, error);
        }
        if (_Meshed_As_Catalogue_Row(profile)) return _Run_Catalogue_Density_Section_File(path, environment);
        return _Run_Section_File(path, environment);
    default:
        return NO_SECTION_FILE;
    }
    Profile_Report(FEM_Report_Source(), path.c_str(), "keine Querschnittsdatei für die FEM-Berechnung");
    return NO_SECTION_FILE;
}

// The road's code with what its failing step said (every failure of the road
// reports its line; one that did not names the code).
static int _Run_Noting_Failure(Profile_Record* profile, const std::string& path)
{
    Profile_Forget_Report();
    bool environment = false;
    const int code = _Write_And_Run(profile, path, &environment);
    s_remembered_failure.clear();
    s_remembered_environment = code != 0 && environment;
    if (code == 0) return 0;
    if (Profile_Last_Report()[0]) {
        s_remembered_failure = Profile_Last_Report();
    } else if (code == FEM_CONV_NO_RESULT_FILE) {
        s_remembered_failure = "die FE-Ergebnisdatei kann nicht geschrieben werden (Grund: s. Standardfehlerausgabe)";
    } else {
        char text[64];
        snprintf(text, sizeof text, "FE-Berechnung fehlgeschlagen (Code %d)", code);
        s_remembered_failure = text;
    }
    return code;
}

int Profile_Update_FEM_Model(Profile_Record* profile, int force)
{
    if (!profile) return NO_SECTION_FILE;
    const char* suffix = QImport_Section_Object_File();
    const char* file = suffix ? Component_File_Path(suffix) : nullptr;
    if (!file) {
        Profile_Report(FEM_Report_Source(), nullptr, "die Position hat keine Querschnittsdatei");
        s_remembered_failure = "die Position hat keine Querschnittsdatei";
        return NO_SECTION_FILE;
    }
    const std::string path = file;
    s_remembered.material = profile->material;
    const int changed = profile->kind != s_remembered_kind || force || path != s_remembered_path ||
                        !Profile_Equal(profile, &s_remembered);
    if (changed) s_remembered_code = _Run_Noting_Failure(profile, path);
    s_remembered_kind = profile->kind;
    s_remembered_path = path;
    Profile_Copy(profile, &s_remembered);
    return s_remembered_code;
}
