// femrun_internal.cpp - the floor of the FEM road: the run directory, the net
// density, the VALUES block, the writers of line models and catalogue
// profiles, and the solver run. The polygon writer is in fempoly.cpp, the
// conversion of the solver's answer in femconvert.cpp, the road that runs
// them in femrun.cpp.
#include "fem/femrun_internal.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fem/netmirror.h"
#include "lib/textfile.h"
#include "platform/qeltwin.h"
#include "platform/qub_outputs.h"
#include "profile/netcontour.h"
#include "profile/profdata.h"
#include "profile/profreport.h"
#include "profile/proftable.h"
#include "profile/secmodel.h"

// Counts of a line model beyond which the file is refused before anything is
// allocated: far above any plate model a section object file holds.
static const int LINE_MODEL_LIMIT = 100000;
static const char* const NET_FILE = "Profil.net";
static const char* const REFERENCE_FILE = "Profil.ref";
static const char* const SOLVER_PROGRAM = "tiverk";
static const char* const RUN_DIRECTORY_PREFIX = "kx-fem.";

static double s_net_density = 0.0;
static int s_debug_mode = 0;
static FEM_Section_Values s_values = {0, 0, 0, 0, 1, 0, 0};
static std::string s_run_directory;

// One node of the line model's NODES block with its position there.
struct Line_Node {
    int number;
    int position;
    double y, z;
};

void FEM_Set_Net_Density(double factor)
{
    s_net_density = std::min(9.0, std::max(0.0, factor));
}

double FEM_Get_Net_Density(void) { return s_net_density; }
void FEM_Set_Debug_Mode(int on) { s_debug_mode = on ? 1 : 0; }
int FEM_Get_Debug_Mode(void) { return s_debug_mode; }
const FEM_Section_Values* FEM_Get_Section_Values(void) { return &s_values; }
std::string FEM_Run_File(const char* name) { return s_run_directory + "/" + name; }

double FEM_Net_Density_Factor(int line_model, double slenderness)
{
    double factor = s_net_density > 0.01 ? s_net_density : (line_model ? 10.0 - 0.02 * slenderness : 2.0);
    return std::min(6.0, std::max(2.0, factor));
}

// The block ends at the end of the file or at a line shorter than five
// characters; every recognised line counts once, so a repeated key leaves the
// count off five and the values unusable. The values are usable only when
// each of the five keys was read: a repeated key cannot stand in for a
// missing one.
int FEM_Read_Values_Block(FILE* stream)
{
    static const char* const KEYS[5] = {".EY_", ".EZ_", ".I11", ".I22", ".ALF"};
    s_values.flag = 0;
    if (!Find_Keyword_Line("VALUES", stream, nullptr)) return 0;
    double value[5] = {s_values.y_S, s_values.z_S, s_values.I_1, s_values.I_2, 0.0};
    int count = 0;
    unsigned read = 0;   // bit k: KEYS[k] was read
    char line[50];
    while (fgets(line, sizeof line, stream) && strlen(line) >= 5) {
        const size_t length = strlen(line);
        if (line[length - 1] != '\n') Skip_Rest_Of_Line(stream);
        for (int k = 0; k < 5; k++) {
            if (strncmp(line, KEYS[k], 4) != 0) continue;
            if (sscanf(line + 5, "%lf", &value[k]) == 1) count++, read |= 1u << k;
            break;
        }
    }
    s_values.y_S = value[0];
    s_values.z_S = value[1];
    s_values.I_1 = value[2];
    s_values.I_2 = value[3];
    s_values.cos_alpha = cos(value[4]);
    s_values.sin_alpha = sin(value[4]);
    s_values.flag = count == 5 && read == 0x1Fu && value[2] > 0 && value[3] > 0 ? 1 : 0;
    return s_values.flag;
}

int FEM_Result_File_Name(const char* section_path, char* out, int size)
{
    if (!section_path || !out || size <= 0) return 0;
    std::string path = section_path;
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.erase(dot);
    path += ".res";
    if ((int)path.size() >= size) return 0;
    strcpy(out, path.c_str());
    return 1;
}

// The run directory below TEMP, private to this run (mkdtemp: mode 0700).
int FEM_Make_Run_Directory(void)
{
    s_run_directory.clear();
    const char* temp = QUBGetEnv("TEMP");
    if (!temp || !temp[0]) {
        Profile_Report(FEM_Report_Source(), nullptr, "die Umgebungsvariable TEMP ist nicht gesetzt");
        return 0;
    }
    // The pid in the name tells the directory of a killed run from one of a
    // run still going (FEM_Remove_Left_Run_Directories).
    std::string pattern = std::string(temp) + "/" + RUN_DIRECTORY_PREFIX + std::to_string((long)getpid()) + ".XXXXXX";
    std::vector<char> path(pattern.begin(), pattern.end());
    path.push_back(0);
    if (!mkdtemp(path.data())) {
        Profile_Report(FEM_Report_Source(), temp, "kein Arbeitsverzeichnis: %s", QUBErrorText(errno));
        return 0;
    }
    s_run_directory = path.data();
    return 1;
}

// Removes a run directory with its files and the empty directories a
// stopped solver may have left in it.
static void _Remove_Directory(const std::string& directory)
{
    if (DIR* dir = opendir(directory.c_str())) {
        std::vector<std::string> names;
        while (dirent* entry = readdir(dir))
            if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0)
                names.push_back(directory + "/" + entry->d_name);
        closedir(dir);
        for (const std::string& name : names)
            if (unlink(name.c_str()) != 0) rmdir(name.c_str());
    }
    rmdir(directory.c_str());
}

void FEM_Remove_Run_Directory(void)
{
    if (s_run_directory.empty()) return;
    _Remove_Directory(s_run_directory);
    s_run_directory.clear();
}

int FEM_Remove_Left_Run_Directories(long pid)
{
    const char* temp = QUBGetEnv("TEMP");
    if (!temp || !temp[0]) return 0;
    DIR* dir = opendir(temp);
    if (!dir) return 0;
    std::vector<std::string> left;
    while (dirent* entry = readdir(dir)) {
        // "kx-fem.<pid>.XXXXXX"
        if (QUBLeftBy(QUBNamePid(entry->d_name, RUN_DIRECTORY_PREFIX, '.'), pid))
            left.push_back(std::string(temp) + "/" + entry->d_name);
    }
    closedir(dir);
    int removed = 0;
    for (const std::string& directory : left) {
        struct stat info;
        // Only a directory of this user, never a link to one.
        if (lstat(directory.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != geteuid())
            continue;
        _Remove_Directory(directory);
        removed++;
    }
    return removed;
}

const char* FEM_Report_Source(void)
{
    static std::string source;
    if (source.empty()) source = std::string(program_invocation_short_name) + ": FEM-Berechnung";
    return source.c_str();
}

int FEM_Environment_Fault(int code)
{
    switch (code) {
    case FEM_RUN_NO_FILE:
    case FEM_RUN_NO_DIRECTORY:
    case FEM_NO_MESH:
    case FEM_POLY_NO_NET_FILE:
    case FEM_CONV_NO_RESULT_FILE:
    case FEM_SOLVER_MISSING:
    case FEM_SOLVER_NOT_RUN:
    case FEM_SOLVER_DISK_FAULT:
    case FEM_SOLVER_KILLED: return 1;
    default: return 0;
    }
}

// A signal the solver raises by a fault of its own (a bad access, an abort,
// a trap), as against one sent to it from outside.
static bool _Crash_Signal(int signal)
{
    switch (signal) {
    case SIGSEGV:
    case SIGBUS:
    case SIGFPE:
    case SIGILL:
    case SIGABRT:
    case SIGTRAP:
    case SIGSYS: return true;
    default: return false;
    }
}

// Tiverk reads TEMP for its scratch file: the run directory is set as TEMP
// for the child, so the scratch file lies beside the net, and put back after.
int FEM_Start_Solver(void)
{
    const char* exec = QUBGetEnv("EXEC");
    if (!exec || !exec[0]) {
        Profile_Report(FEM_Report_Source(), nullptr,
                       "die Umgebungsvariable EXEC ist nicht gesetzt: Tiverk nicht gefunden");
        return FEM_SOLVER_MISSING;
    }
    const std::string program = std::string(exec) + "/" + SOLVER_PROGRAM;
    if (access(program.c_str(), X_OK) != 0) {
        Profile_Report(FEM_Report_Source(), program.c_str(), "Tiverk nicht ausführbar: %s", QUBErrorText(errno));
        return FEM_SOLVER_MISSING;
    }
    const std::string net = FEM_Run_File(NET_FILE);
    const char* const argv[] = {program.c_str(), net.c_str(), nullptr};
    const char* old = getenv("TEMP");
    const std::string saved = old ? old : "";
    setenv("TEMP", s_run_directory.c_str(), 1);
    errno = 0;
    int signal = 0;
    const int status = QUBSpawnWait(program.c_str(), argv, &signal);
    const int start_error = status < 0 ? errno : 0;
    if (old) setenv("TEMP", saved.c_str(), 1);
    else unsetenv("TEMP");
    // Tiverk's exit codes: 1 ran, 2 a wrong call, 3 nothing computed, 4 the
    // reference file refused or not written, so no results delivered, 5 its
    // disk (TEMP, where the run directory lies) took no scratch or reference
    // file: a fault of the environment, which says nothing of the section (it
    // has said why on standard error); 0 or any other is no answer of a run.
    if (status == 1) return 0;
    if (status == 5) {
        Profile_Report(FEM_Report_Source(), program.c_str(),
                       "Tiverk konnte nicht schreiben: Datenträger voll oder Schreibfehler in TEMP (Code 5)");
        return FEM_SOLVER_DISK_FAULT;
    }
    // Ended by a signal sent from outside (killed by a user or the OOM
    // killer, stopped, a limit of the system): the run was cut off, which
    // says nothing of the section, as a full disk. A crash of its own
    // (SIGSEGV, SIGABRT, ...) is a failure of the road on this section.
    if (status < 0 && signal && !_Crash_Signal(signal)) {
        Profile_Report(FEM_Report_Source(), program.c_str(), "Tiverk durch Signal %d (%s) beendet", signal,
                       QUBSignalText(signal));
        return FEM_SOLVER_KILLED;
    }
    if (status < 0 && start_error) {
        Profile_Report(FEM_Report_Source(), program.c_str(), "Tiverk nicht gestartet: %s", QUBErrorText(start_error));
        return FEM_SOLVER_NOT_RUN;
    }
    if (status < 0)
        Profile_Report(FEM_Report_Source(), program.c_str(), "Tiverk ist abgebrochen (Signal %d, %s)", signal,
                       QUBSignalText(signal));
    else if (status == 3)
        Profile_Report(FEM_Report_Source(), program.c_str(), "Tiverk hat nichts berechnet (Code 3)");
    else if (status == 4)
        Profile_Report(FEM_Report_Source(), program.c_str(), "Tiverk hat keine Ergebnisse geliefert (Code 4)");
    else Profile_Report(FEM_Report_Source(), program.c_str(), "Tiverk endete mit dem Code %d statt 1", status);
    return FEM_SOLVER_FAILED;
}

// The nets of the contour writers: the reference net always with factor
// 2 and without debug mode, the main net with the density factor; each
// symmetric where the section is (netmirror.h). A net the mesh generator did
// not write whole (it has said why) stops the road before Tiverk: a
// truncated net would be solved or refused for the wrong reason.
static int _Mesh_Contours_And_Solve(double density)
{
    const int reference = Net_Mirror_Mesh_Contours(FEM_Run_File(REFERENCE_FILE).c_str(), 2.0, 0);
    const int net = reference && Net_Mirror_Mesh_Contours(FEM_Run_File(NET_FILE).c_str(), density,
                                                          FEM_Get_Debug_Mode());
    Free_Net_Contours();
    if (!net) return FEM_NO_MESH;
    return FEM_Start_Solver();
}

// The node of the number: the last record that holds it wins.
static const Line_Node* _Find_Line_Node(const std::vector<Line_Node>& table, int number)
{
    for (size_t i = table.size(); i-- > 0;)
        if (table[i].position >= 0 && table[i].number == number) return &table[i];
    return nullptr;
}

// The NEWLINES record of a plate line into the model; 0, or the code.
static int _Read_Model_Line(FILE* stream, Section_Model* model, int index,
                            const std::vector<Line_Node>& table, double* slenderness)
{
    int number, a, b, i1, i2, i3, flag;
    double t_a, t_b, g3, g4, g5, g6, g7, g8 = 0, g9 = 0;
    if (fscanf(stream, "%d%d%d%d%d%lf%lf%lf%d%lf%lf%lf%lf%d", &number, &a, &b, &i1, &i2, &t_a, &t_b,
               &g3, &i3, &g4, &g5, &g6, &g7, &flag) != 14)
        return FEM_LINE_NO_COUNTS;
    if (flag != 0 && fscanf(stream, "%lf%lf%d", &g8, &g9, &i3) != 3) return FEM_LINE_NO_COUNTS;
    const Line_Node* node_a = _Find_Line_Node(table, a);
    const Line_Node* node_b = _Find_Line_Node(table, b);
    if (!node_a || !node_b) return FEM_LINE_UNKNOWN_NODE;
    Section_Model_Set_Line(model, index, node_a->position, node_b->position, g3, t_a, t_b, g8, g9, g4,
                           g6, g5, g7);
    // The slenderness sum S = Σ l/t_m of the plates sets the automatic density.
    const double t_m = (t_a + t_b) / 2;
    if (t_m > 0) *slenderness += hypot(node_b->y - node_a->y, node_b->z - node_a->z) / t_m;
    return 0;
}

// A NODES or NEWLINES block shorter than its count gives code 10: the counts
// do not describe the file, and a section with plates missing is not meshed.
static int _Read_Line_Model(FILE* stream, Section_Model* model, int nodes, int lines,
                            std::vector<Line_Node>& table, double* slenderness)
{
    Find_Keyword_Line("NODES", stream, nullptr);
    for (int i = 0; i < nodes; i++) {
        Line_Node& node = table[i];
        if (fscanf(stream, "%d%lf%lf", &node.number, &node.y, &node.z) != 3) return FEM_LINE_NO_COUNTS;
        node.position = i;
        Section_Model_Set_Node(model, i, node.y, node.z);
    }
    if (!Find_Keyword_Line("NEWLINES", stream, nullptr)) return 0;
    for (int i = 0; i < lines; i++)
        if (int code = _Read_Model_Line(stream, model, i, table, slenderness)) return code;
    return 0;
}

int FEM_Write_Line_Net(FILE* stream)
{
    int lines = 0, nodes = 0;
    if (!Find_Keyword_Line("LINES", stream, &lines)) lines = 0;
    if (!Find_Keyword_Line("NODES", stream, &nodes)) nodes = 0;
    if (lines <= 0 || nodes <= 1 || lines > LINE_MODEL_LIMIT || nodes > LINE_MODEL_LIMIT)
        return FEM_LINE_NO_COUNTS;
    Section_Model* model = Section_Model_New(nodes, lines);
    if (!model) return FEM_LINE_NO_MODEL;
    std::vector<Line_Node> table((size_t)nodes, Line_Node{0, -1, 0.0, 0.0});
    double slenderness = 0;
    int code = _Read_Line_Model(stream, model, nodes, lines, table, &slenderness);
    const double density = FEM_Net_Density_Factor(1, slenderness);
    if (code == 0 && Build_Net_Contours(model, 2) <= 0) code = FEM_LINE_NO_CONTOUR;
    Section_Model_Free(model);
    if (code) {
        Free_Net_Contours();
        return code;
    }
    // Without the principal axes no bending stress could be given: no net.
    if (!FEM_Read_Values_Block(stream)) {
        Free_Net_Contours();
        return FEM_RUN_NO_VALUES;
    }
    s_values.y_S = s_values.z_S = 0;   // the line model stands in centroid coordinates
    return _Mesh_Contours_And_Solve(density);
}

int FEM_Write_Profile_Net(FILE* stream)
{
    if (!Find_Keyword_Line("PROFILNAME", stream, nullptr)) return FEM_PROF_NO_NAME;
    char name[76] = "";
    if (!fgets(name, sizeof name, stream)) name[0] = 0;
    const size_t length = strlen(name);
    if (length > 0 && name[length - 1] == '\n') name[length - 1] = 0;
    // A catalogue section whose record is missing or damaged has no net:
    // neither its plates nor the damaged values stand in for it.
    int state = PROFILDATA_PRESENT;
    char why[256] = "";
    const ProfilData_Entry* entry = Profil_Catalogue_Entry(Trim_Blanks(name), &state, why, (int)sizeof why);
    if (state == PROFILDATA_DAMAGED) {
        Profile_Report(FEM_Report_Source(), nullptr, "%s", Profil_Catalogue_Refusal(Trim_Blanks(name), why));
        return FEM_PROF_DAMAGED;
    }
    if (!entry) return FEM_PROF_UNKNOWN;
    Section_Model* model = Section_Model_from_ProfilData(entry);
    if (!model) return FEM_PROF_NO_MODEL;
    const int areas = Build_Net_Contours(model, 2);
    Section_Model_Free(model);
    if (areas <= 0) {
        Free_Net_Contours();
        return FEM_PROF_NO_CONTOUR;
    }
    // The principal axes from the database: I_1 and I_2 are its 15th and 20th
    // values, tan α its 9th (cm⁴); the contours stand about the centroid.
    const double alpha = atan(entry->values[PV_TAN_ALPHA]);
    s_values = {0.0, 0.0, entry->values[14], entry->values[19], cos(alpha), sin(alpha), 1};
    return _Mesh_Contours_And_Solve(FEM_Net_Density_Factor(0, 0.0));
}
