// mutation_campaign.cpp - the mutation campaign over the readers of the files
// a user edits or hands in: the position file, the national annex, the weld
// joint, the profile weld, the bolt group, the section object text, the
// section object file of an imported section, the mesh generator's net
// input, Tiverk's net file and its reference net, the answer of the
// internal-force selection, a keyword data file of forces and the concrete
// library.
//
// For every reader it takes a shipped valid file, picks up to MAX_TOKENS of its
// number tokens spread evenly over the file, and gives the reader one mutant
// per token and kind:
//   delete    the token removed (its neighbours shift into its field);
//   real      an integer token N given as "N.0" (an integer field must refuse
//             it; a real field reads the same value, so its reading is "same");
//   trailing  " 7" appended to the token's line (once per line);
//   nan, inf  the token replaced by "nan" or "inf";
//   range     the token replaced by "1e999", beyond every number the files
//             hold (no integer, and no finite real).
// For the readers that name a block of lines (the VALUES block of the
// section object file), two more per line from that block's keyword on:
//   line      the line deleted (a value lost with its key);
//   cut       the file cut before the line (a file written short).
// Every mutant ends in one of four outcomes: refused naming its line ("Zeile"
// and a number in the reason), refused without naming a line, accepted with the values of
// the valid file (the writer's text of what was read is the same byte for
// byte), or accepted with other values: a silent acceptance, the fault the
// campaign exists to find. Every reader fails the test with any silent
// acceptance or any refusal that does not name its line.
//
// Usage: mutation_campaign <source root> <weldlist program> [reader ...]
// (no reader names: all). The figures go to standard output, one line a reader.
#include "app/kwdata.h"
#include "app/position.h"
#include "app/posrecord.h"
#include "connections/profweld.h"
#include "connections/weldrec.h"
#include "dlgkit/concrete.h"
#include "dlgkit/datafile.h"
#include "fem/meshgen.h"
#include "fem/femrun.h"
#include "femsolver/fems_net.h"
#include "femsolver/fems_reference.h"
#include "lib/beamcut.h"
#include "lib/comppath.h"
#include "lib/fieldread.h"
#include "lib/texttools.h"
#include "nad/nadec1.h"
#include "nad/nadfile.h"
#include "nad/nadio.h"
#include "profile/profimport.h"
#include "profile/qimport.h"
#include "profile/qimport_check.h"
#include "profile/qimport_text.h"
#include "xmasque/xmasque.h"
#include "tests/fuzz/fuzz_support.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const int MAX_TOKENS = 40;   // number tokens mutated per file: bounds the run time

std::string s_weldlist;      // the weldlist program (bolt groups)
kxfuzz::Temp_Dir* s_dir;     // private files of the run

// ---- what a reader gives back ------------------------------------------------

// A reader takes the file's bytes and answers 1 with the text of the values it
// read (the writer's text, or a dump where the format has no writer), or 0 with
// the reason of its refusal.
typedef int (*Reader_Call)(const std::string& bytes, std::string* values, std::string* reason);

struct Reader {
    const char* name;
    const char* file;          // shipped valid file, from the source root
    Reader_Call read;
    int         tokens;        // number tokens mutated (MAX_TOKENS when 0)
    const char* line_block;    // lines deleted and cuts from this block's keyword line on; null: none
};

// The text a writer puts into a fresh temporary file.
template <class Writer>
std::string Written(Writer write)
{
    FILE* out = tmpfile();
    if (!out) return "";
    write(out);
    fflush(out);
    std::string text;
    rewind(out);
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, out)) > 0) text.append(buffer, n);
    fclose(out);
    return text;
}

std::string Refusal_Text(const char* own)
{
    std::string reason = own ? own : "";
    if (Field_Refusal()[0]) reason += std::string(reason.empty() ? "" : " / ") + Field_Refusal();
    return reason;
}

int Read_Position(const std::string& bytes, std::string* values, std::string* reason)
{
    FILE* stream = kxfuzz::Stream((const uint8_t*)bytes.data(), bytes.size());
    if (!stream) return 0;
    Field_Clear();
    Position_Record position{};
    const int failed = Read_Position_Record(stream, &position);
    fclose(stream);
    if (failed) *reason = Refusal_Text(Position_Read_Refusal());
    else *values = Written([&](FILE* out) { Write_Position_Record(out, &position); });
    Position_Free(&position);
    return !failed;
}

NAD_Set s_set;   // file level: too large for the stack

int Read_Annex(const std::string& bytes, std::string* values, std::string* reason)
{
    FILE* stream = kxfuzz::Stream((const uint8_t*)bytes.data(), bytes.size());
    FILE* complaints = tmpfile();
    if (!stream || !complaints) return 0;
    NAD_Set_Complaint_Stream(complaints);
    Field_Clear();
    memset(&s_set, 0, sizeof s_set);
    NAD_Set_Defaults(&s_set);
    const int ok = NAD_Read_File(stream, &s_set);
    fclose(stream);
    NAD_Set_Complaint_Stream(nullptr);
    rewind(complaints);
    char line[512] = "";
    const bool complained = fgets(line, sizeof line, complaints) != nullptr;
    fclose(complaints);
    line[strcspn(line, "\n")] = 0;
    // A complaint is a refusal, also when the reader goes on with the defaults;
    // a refused file names its place in the reader's refusal.
    if (!ok) *reason = Refusal_Text(NAD_Read_Refusal());
    else if (complained) *reason = Refusal_Text(line);
    else *values = Written([](FILE* out) { NAD_Write_File(out, &s_set); });
    NAD_EC1_Free(&s_set.ec1);
    return ok && !complained;
}

int Read_Weld(const std::string& bytes, std::string* values, std::string* reason)
{
    FILE* stream = kxfuzz::Stream((const uint8_t*)bytes.data(), bytes.size());
    if (!stream) return 0;
    Field_Clear();
    Weld_Joint joint;
    Init_Weld_Joint(&joint);
    const int failed = Read_Weld_Joint(stream, &joint);
    fclose(stream);
    if (failed) *reason = Refusal_Text(nullptr);
    else *values = Written([&](FILE* out) { Write_Weld_Joint(out, &joint); });
    return !failed;
}

int Read_Profile_Weld(const std::string& bytes, std::string* values, std::string* reason)
{
    FILE* stream = kxfuzz::Stream((const uint8_t*)bytes.data(), bytes.size());
    if (!stream) return 0;
    Field_Clear();
    Profile_Weld_Connection connection = {};
    const int failed = Read_Profile_Weld_Connection(stream, &connection);
    fclose(stream);
    if (failed) *reason = Refusal_Text(nullptr);
    else *values = Written([&](FILE* out) { Write_Profile_Weld_Connection(out, &connection); });
    Clear_Profile_Weld_Connection(&connection);
    return !failed;
}

// The bolt group reader lives in the weldlist program: the print list it
// writes stands for the values, its line on standard error for the reason.
int Read_Bolt_Group(const std::string& bytes, std::string* values, std::string* reason)
{
    const std::string input = s_dir->File("bolt_group.txt");
    const std::string list = s_dir->File("bolt_group.vav");
    const std::string err = s_dir->File("bolt_group.err");
    if (!kxfuzz::Write(input, bytes.data(), bytes.size())) return 0;
    const std::string data = s_dir->File("data"), dram = s_dir->File("dram");
    unlink(list.c_str());
    const pid_t pid = fork();
    if (pid == 0) {
        const int fd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) dup2(fd, 2);
        setenv("DATA", data.c_str(), 1);
        setenv("DRAM", dram.c_str(), 1);
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        execl(s_weldlist.c_str(), s_weldlist.c_str(), input.c_str(), list.c_str(), (char*)nullptr);
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return 0;
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    if (code != 0) {
        *reason = kxfuzz::Read_All(err);
        return 0;
    }
    *values = kxfuzz::Read_All(list);
    return 1;
}

int Read_Section_Object(const std::string& bytes, std::string* values, std::string* reason)
{
    FILE* stream = kxfuzz::Stream((const uint8_t*)bytes.data(), bytes.size());
    if (!stream) return 0;
    Querschnitt* section = XM_Read_Querschnitt(stream);
    fclose(stream);
    if (!section) {
        *reason = Refusal_Text(nullptr);
        return 0;
    }
    *values = Written([&](FILE* out) { XM_Write_Querschnitt(out, section); });
    XM_Free_Querschnitt(section);
    return 1;
}

// The section object file of an imported section (".XPR"), as the position's
// read takes it: read into an object and imported into a profile record. The
// values are every field the import fills, with all their digits, and the FEM
// values the record-file writer takes.
int Read_Section_Object_File(const std::string& bytes, std::string* values, std::string* reason)
{
    const std::string path = s_dir->File("ABCD0001_01.XPR");
    if (!kxfuzz::Write(path, bytes.data(), bytes.size())) return 0;
    Set_Component_Path(s_dir->File("ABCD0001").c_str());
    QImport_Set_Section_Object_File("_01.XPR");
    QImport_Set_Record_File("_01.QIN");
    Profile_Record profile{};
    profile.kind = PROFILE_IMPORTED;
    QImport_Clear_Refusal();
    const int failed = Profile_Reimport_Section(&profile);
    if (failed) {
        // 1: a sound file the import does not take (the position keeps its values).
        *reason = failed == 2 ? QImport_Check_Refusal() : "nicht importiert";
    } else {
        std::string text;
        char item[256];
        snprintf(item, sizeof item, "K %d %d %d\n", profile.import_kind, profile.object_no_a, profile.object_no_b);
        text += item;
        for (int i = 0; i < profile.node_count; i++) {
            const Import_Node& n = profile.nodes[i];
            snprintf(item, sizeof item, "N %d %.17g %.17g %.17g %d\n", n.number, n.y, n.z, n.r, n.polygon);
            text += item;
        }
        for (int i = 0; i < profile.line_count; i++) {
            const Import_Line& l = profile.lines[i];
            snprintf(item, sizeof item, "L %d %d %d %.17g %.17g %.17g %.17g %.17g %.17g %.17g\n", l.number, l.a, l.b,
                     l.t_a, l.t_b, l.sagitta, l.r_al, l.r_ar, l.r_el, l.r_er);
            text += item;
        }
        const double v[] = {profile.A_imp, profile.U_imp, profile.e_y, profile.e_z, profile.y_M_imp,
                            profile.z_M_imp, profile.I_11, profile.I_22, profile.alpha_imp, profile.I_T_imp,
                            profile.I_w_imp, profile.width_imp, profile.height_imp, profile.shift_y, profile.shift_z};
        for (double x : v) {
            snprintf(item, sizeof item, "V %.17g\n", x);
            text += item;
        }
        QImport_FEM_Values fem;
        if (QImport_Read_FEM_Values(profile.object, &fem)) {
            snprintf(item, sizeof item, "F %d", fem.flags);
            text += item;
            for (double x : fem.value) {
                snprintf(item, sizeof item, " %.17g", x);
                text += item;
            }
            text += "\n";
        }
        *values = text;
    }
    QImport_Add_Reference(profile.object, -1);
    profile.object = nullptr;
    Profile_Clear(&profile);
    QImport_Reset();
    return !failed;
}

// The section object file as the FE road reads it before its net: the
// VALUES block checked and taken into the section values (centroid,
// principal axes), which the values dump with all their digits.
int Read_Section_File_Fem(const std::string& bytes, std::string* values, std::string* reason);

// The records the mesh generator read, every number with all its digits.
std::string Mesh_Input_Values(void)
{
    std::string text;
    char item[128];
    for (int i = 0; i < Mesh.point_count; i++) {
        snprintf(item, sizeof item, "P %d %.17g %.17g\n", Mesh.point[i].id, Mesh.point[i].x, Mesh.point[i].y);
        text += item;
    }
    for (int i = 0; i < Mesh.line_count; i++) {
        const LINE* l = &Mesh.line[i];
        snprintf(item, sizeof item, "L %d %d %d %.17g\n", l->id, (int)(l->start - Mesh.point),
                 (int)(l->end - Mesh.point), l->arc ? l->arc->rho : 0.0);
        text += item;
    }
    auto loop = [&](const EDGE* e) {
        snprintf(item, sizeof item, " [%d]", e->line_count);
        text += item;
        for (int k = 0; k < e->line_count; k++) {
            snprintf(item, sizeof item, " %d/%d", (int)(e->line[k] - Mesh.line), e->swit[k]);
            text += item;
        }
    };
    for (int i = 0; i < Mesh.area_count; i++) {
        const AREA* a = &Mesh.area[i];
        snprintf(item, sizeof item, "A %d %d %d %d %d", a->id, a->hole_count, a->second_count,
                 a->inner_line_count, a->inner_point_count);
        text += item;
        loop(a->outer);
        for (int k = 0; k < a->hole_count; k++) loop(&a->hole[k]);
        for (int k = 0; k < a->second_count; k++) loop(&a->second[k]);
        for (int k = 0; k < a->inner_line_count; k++) text += " l" + std::to_string(a->in_line[k] - Mesh.line);
        for (int k = 0; k < a->inner_point_count; k++) text += " p" + std::to_string(a->in_point[k] - Mesh.point);
        text += "\n";
    }
    return text;
}

int Read_Mesh_Input(const std::string& bytes, std::string* values, std::string* reason)
{
    FILE* stream = kxfuzz::Stream((const uint8_t*)bytes.data(), bytes.size());
    if (!stream) return 0;
    Mesh_Clear_Message();
    const int ok = Read_Net_Points(stream) && Read_Net_Lines(stream) && Read_Net_Areas(stream);
    fclose(stream);
    if (ok) *values = Mesh_Input_Values();
    else *reason = Mesh_Last_Message();
    Free_Net();
    return ok;
}

int Read_Solver_Net(const std::string& bytes, std::string* values, std::string* reason)
{
    const std::string path = s_dir->File("Profil.net");
    if (!kxfuzz::Write(path, bytes.data(), bytes.size())) return 0;
    const int ok = FEMS_Read_Net(path.c_str());
    if (!ok) {
        *reason = FEMS_Refusal_Reason();
        return 0;
    }
    std::string text;
    char item[128];
    for (int i = 0; i < FEMS_Node_Count; i++) {
        snprintf(item, sizeof item, "N %d %.17g %.17g\n", FEMS_Nodes[i].id, FEMS_Nodes[i].y, FEMS_Nodes[i].z);
        text += item;
    }
    for (int i = 0; i < FEMS_Element_Count; i++) {
        const FEMS_Element* e = &FEMS_Elements[i];
        snprintf(item, sizeof item, "E %d %d %d %d %d\n", e->id, (int)(e->nodes[0] - FEMS_Nodes),
                 (int)(e->nodes[1] - FEMS_Nodes), (int)(e->nodes[2] - FEMS_Nodes), e->part);
        text += item;
    }
    *values = text;
    FEMS_Release_Net();
    return 1;
}

// What a reader says on standard error while call runs (its one line of a
// refusal), standard error restored after.
template <class Call>
std::string Said(Call call)
{
    fflush(stderr);
    const int saved = dup(2);
    FILE* said = tmpfile();
    if (said) dup2(fileno(said), 2);
    call();
    fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::string text;
    if (said) {
        rewind(said);
        char buffer[1024];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, said)) > 0) text.append(buffer, n);
        fclose(said);
    }
    return text;
}

// The answer of the internal-force selection: every force with all its
// digits, the number, value and texts of each set. The info texts (the check
// point printed in the import protocol) are passed over when their part is
// missing or damaged, as the sets stay valid without them: not compared.
int Read_Force_Import(const std::string& bytes, std::string* values, std::string* reason)
{
    FILE* stream = kxfuzz::Stream((const uint8_t*)bytes.data(), bytes.size());
    if (!stream) return 0;
    int sets = 0;
    *reason = Said([&] { sets = Read_BeamCut_File(stream, "Ludrin.res"); });
    fclose(stream);
    if (sets < 1) return 0;
    reason->clear();
    std::vector<double> forces((size_t)Get_BeamCut_Value_Count());
    char item[64];
    for (int i = 0; i < sets; i++) {
        Get_BeamCut_Values(i, forces.data());
        for (double v : forces) {
            snprintf(item, sizeof item, "%.17g ", v);
            *values += item;
        }
        snprintf(item, sizeof item, "| %d %.17g ", Get_BeamCut_Number(i), Get_BeamCut_Value(i));
        *values += item;
        *values += std::string(Get_BeamCut_Text1(i) ? Get_BeamCut_Text1(i) : "-") + " / " +
                   (Get_BeamCut_Text2(i) ? Get_BeamCut_Text2(i) : "-") + "\n";
    }
    Clear_BeamCut_Results();
    return 1;
}

// A keyword data file of forces as the text import of the forces table reads
// it: section S, eight values and a name a row. The names run to the line end
// and take what is appended to it: the values and the number of rows are
// compared, not the names.
int Read_Keyword_Forces(const std::string& bytes, std::string* values, std::string* reason)
{
    enum { ROWS = 100, NAME = 41 };
    FILE* stream = kxfuzz::Stream((const uint8_t*)bytes.data(), bytes.size());
    if (!stream) return 0;
    std::vector<double> forces(ROWS * 8);
    std::vector<char> names(ROWS * NAME);
    int rows = 0;
    *reason = Said([&] {
        Read_Keyword_Section(stream, forces.data(), 8, 8, ROWS * 8, names.data(), NAME, 'S', &rows);
    });
    fclose(stream);
    if (!reason->empty() || rows < 1) return 0;
    char item[64];
    for (int i = 0; i < rows * 8; i++) {
        snprintf(item, sizeof item, "%.17g%s", forces[(size_t)i], i % 8 == 7 ? "\n" : " ");
        *values += item;
    }
    return 1;
}

// The concrete library: concrete and steel records by turns up to the end of
// the file, as written back by the library's writer.
int Read_Concrete_Library(const std::string& bytes, std::string* values, std::string* reason)
{
    FILE* stream = kxfuzz::Stream((const uint8_t*)bytes.data(), bytes.size());
    if (!stream) return 0;
    int failed = Open_Data_Read(stream, 1.0) != 0;
    std::vector<Concrete_Class> concretes;
    std::vector<Rebar_Steel> steels;
    for (int record = 0; !failed; record++) {
        // The end of the file: only blanks and comments follow.
        int c;
        while ((c = fgetc(stream)) != EOF) {
            if (c == '#') {
                while ((c = fgetc(stream)) != EOF && c != '\n') {
                }
            } else if (c >= '!') {
                ungetc(c, stream);
                break;
            }
        }
        if (c == EOF) break;
        if (record % 2 == 0) {
            concretes.push_back(Concrete_Class{});
            failed = Read_Concrete_Class(&concretes.back());
        } else {
            steels.push_back(Rebar_Steel{});
            failed = Read_Rebar_Steel(&steels.back());
        }
    }
    fclose(stream);
    if (failed) {
        *reason = Data_Read_Refusal();
        return 0;
    }
    *values = Written([&](FILE* out) {
        Open_Data_Write(out, 1.0);
        for (size_t i = 0; i < concretes.size() || i < steels.size(); i++) {
            if (i < concretes.size()) Write_Concrete_Class(&concretes[i]);
            if (i < steels.size()) Write_Rebar_Steel(&steels[i]);
        }
    });
    return 1;
}

// The reference net beside a net path: its nodes and triangles as read.
int Read_Reference_Net(const std::string& bytes, std::string* values, std::string* reason)
{
    if (!kxfuzz::Write(s_dir->File("Profil.ref"), bytes.data(), bytes.size())) return 0;
    const int ok = FEMS_Read_Reference_Net(s_dir->File("Profil.net").c_str());
    if (!ok) {
        *reason = FEMS_Refusal_Reason();
        return 0;
    }
    std::string text;
    char item[128];
    for (int i = 0; i < FEMS_Ref_Node_Count; i++) {
        const FEMS_Ref_Node* p = &FEMS_Ref_Nodes[i];
        snprintf(item, sizeof item, "N %d %.17g %.17g\n", p->id, p->y, p->z);
        text += item;
    }
    for (int i = 0; i < FEMS_Ref_Triangle_Count; i++) {
        const FEMS_Ref_Triangle* t = &FEMS_Ref_Triangles[i];
        snprintf(item, sizeof item, "T %d %d %d\n", (int)(t->nodes[0] - FEMS_Ref_Nodes),
                 (int)(t->nodes[1] - FEMS_Ref_Nodes), (int)(t->nodes[2] - FEMS_Ref_Nodes));
        text += item;
    }
    *values = text;
    FEMS_Release_Reference();
    return 1;
}

int Read_Section_File_Fem(const std::string& bytes, std::string* values, std::string* reason)
{
    const std::string path = s_dir->File("ABCD0001_02.XPR");
    if (!kxfuzz::Write(path, bytes.data(), bytes.size())) return 0;
    FILE* stream = fopen(path.c_str(), "r");
    if (!stream) return 0;
    int code = 0;
    *reason = Said([&] { code = FEM_Read_Section_Values(stream, path.c_str()); });
    fclose(stream);
    if (code != 0) return 0;
    reason->clear();
    const FEM_Section_Values* v = FEM_Get_Section_Values();
    char item[200];
    snprintf(item, sizeof item, "S %.17g %.17g %.17g %.17g %.17g %.17g %d\n", v->y_S, v->z_S, v->I_1, v->I_2,
             v->cos_alpha, v->sin_alpha, v->flag);
    *values = item;
    return 1;
}

const Reader READERS[] = {
    {"position", "examples/kx-ec3k5/ABCD0001_03.INP", Read_Position, 0, nullptr},
    {"annex", "data/NAD/Deutschland.NAD", Read_Annex, 0, nullptr},
    {"weld", "examples/weldlist/fillet_joint.txt", Read_Weld, 0, nullptr},
    {"profile-weld", "examples/weldlist/profile_weld_he400a.txt", Read_Profile_Weld, 0, nullptr},
    {"bolt-group", "examples/weldlist/bolt_group.txt", Read_Bolt_Group, 0, nullptr},
    {"section-object", "tests/fuzz/corpus/xm_text/section", Read_Section_Object, 0, nullptr},
    {"section-file", "tests/fuzz/corpus/qimport_object/tee", Read_Section_Object_File, 0, "VALUES"},
    {"section-file-polygons", "tests/fuzz/corpus/qimport_object/plate", Read_Section_Object_File, 0, "VALUES"},
    {"section-file-fem", "tests/fuzz/corpus/qimport_object/tee", Read_Section_File_Fem, 0, "VALUES"},
    {"mesh-input", "examples/tiverk/Channel.inp", Read_Mesh_Input, 0, nullptr},
    {"net", "tests/fuzz/corpus/fems_net/square.net", Read_Solver_Net, 0, nullptr},
    // 26,000 lines: a few tokens, each read of the whole net costs a while.
    {"net-shipped", "examples/tiverk/Profil.net", Read_Solver_Net, 8, nullptr},
    {"force-import", "tests/fuzz/corpus/beamcut/single", Read_Force_Import, 0, nullptr},
    {"keyword-forces", "tests/fuzz/corpus/keyword_data/forces", Read_Keyword_Forces, 0, nullptr},
    {"concrete-library", "tests/fuzz/corpus/concrete_library/builtin", Read_Concrete_Library, 0, nullptr},
    {"reference", "tests/fuzz/corpus/fems_reference/square", Read_Reference_Net, 0, nullptr},
    // 4,300 lines, the reference net beside the shipped net.
    {"reference-shipped", "examples/tiverk/Profil.ref", Read_Reference_Net, 8, nullptr},
};

// ---- mutants -------------------------------------------------------------------

struct Token {
    size_t start, length;
    size_t line_end;   // offset of the end of the token's line
    bool   integer;
};

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The number tokens of the text: a whole token that strtod reads as a finite number.
std::vector<Token> Number_Tokens(const std::string& text)
{
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < text.size()) {
        if (Blank(text[i])) {
            i++;
            continue;
        }
        size_t j = i;
        while (j < text.size() && !Blank(text[j])) j++;
        const std::string word = text.substr(i, j - i);
        char* end = nullptr;
        const double value = strtod(word.c_str(), &end);
        if (end != word.c_str() && *end == 0 && std::isfinite(value)) {
            const size_t eol = text.find('\n', j);
            const bool integer = word.find_first_not_of("+-0123456789") == std::string::npos;
            tokens.push_back({i, j - i, eol == std::string::npos ? text.size() : eol, integer});
        }
        i = j;
    }
    return tokens;
}

enum Kind { DELETE, REAL, TRAILING, NAN_TOKEN, INF_TOKEN, RANGE, KINDS, LINE = KINDS, CUT, ALL_KINDS };
const char* const KIND_NAMES[ALL_KINDS] = {"delete", "real", "trailing", "nan", "inf", "range", "line", "cut"};

// The mutant of one kind at one token; false when the kind does not apply.
bool Mutant(const std::string& text, const Token& t, Kind kind, std::string* out)
{
    const std::string before = text.substr(0, t.start), after = text.substr(t.start + t.length);
    const std::string token = text.substr(t.start, t.length);
    switch (kind) {
    case DELETE: *out = before + after; return true;
    case REAL:
        if (!t.integer) return false;
        *out = before + token + ".0" + after;
        return true;
    case TRAILING: {
        // The line end may hold a carriage return: the token goes before it.
        size_t at = t.line_end;
        if (at > 0 && text[at - 1] == '\r') at--;
        *out = text.substr(0, at) + " 7" + text.substr(at);
        return true;
    }
    case NAN_TOKEN: *out = before + "nan" + after; return true;
    case INF_TOKEN: *out = before + "inf" + after; return true;
    case RANGE: *out = before + "1e999" + after; return true;
    default: return false;
    }
}

struct Figures {
    int mutants = 0, named = 0, unnamed = 0, same = 0, silent = 0;
    std::vector<std::string> examples;   // the first silent or unnamed cases
};

void Note(Figures* f, const char* what, Kind kind, const std::string& token, int line, const std::string& detail)
{
    if (f->examples.size() >= 6) return;
    f->examples.push_back(std::string(what) + " " + KIND_NAMES[kind] + " at line " + std::to_string(line) +
                          " token \"" + token + "\"" + (detail.empty() ? "" : ": " + detail));
}

// The first line in which two value texts differ, as "was -> is".
std::string First_Difference(const std::string& a, const std::string& b)
{
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) i++;
    const size_t from_a = a.rfind('\n', i == 0 ? 0 : i - 1), from_b = b.rfind('\n', i == 0 ? 0 : i - 1);
    auto line = [](const std::string& t, size_t from) {
        const size_t start = from == std::string::npos ? 0 : from + 1;
        return t.substr(start, t.find('\n', start) - start).substr(0, 60);
    };
    return "\"" + line(a, from_a) + "\" -> \"" + line(b, from_b) + "\"";
}

// A reason that names a line: "Zeile" and its number.
bool Names_A_Line(const std::string& reason)
{
    for (size_t at = reason.find("Zeile "); at != std::string::npos; at = reason.find("Zeile ", at + 1))
        if (at + 6 < reason.size() && reason[at + 6] >= '0' && reason[at + 6] <= '9') return true;
    return false;
}

int Line_Of(const std::string& text, size_t offset)
{
    int line = 1;
    for (size_t i = 0; i < offset && i < text.size(); i++) line += text[i] == '\n';
    return line;
}

// One mutant read and its outcome counted.
void Judge(const Reader& r, const std::string& base, const std::string& mutant, Kind kind, const std::string& token,
           int line, Figures* f)
{
    std::string values, why;
    f->mutants++;
    if (!r.read(mutant, &values, &why)) {
        if (Names_A_Line(why)) {
            f->named++;
        } else {
            f->unnamed++;
            Note(f, "refused without a line:", kind, token, line, why.substr(0, why.find('\n')));
        }
    } else if (values == base) {
        f->same++;
    } else {
        f->silent++;
        Note(f, "SILENT", kind, token, line, First_Difference(base, values));
    }
}

bool Run_Reader(const std::string& root, const Reader& r, Figures* f)
{
    const std::string text = kxfuzz::Read_All(root + "/" + r.file);
    std::string base, reason;
    if (text.empty() || !r.read(text, &base, &reason)) {
        printf("%-15s the valid file %s is not read: %s\n", r.name, r.file, reason.c_str());
        return false;
    }
    std::string again;
    if (!r.read(text, &again, &reason) || again != base) {
        printf("%-15s the valid file %s reads differently the second time: %s\n", r.name, r.file,
               First_Difference(base, again).c_str());
        return false;
    }
    const std::vector<Token> tokens = Number_Tokens(text);
    const size_t most = (size_t)(r.tokens > 0 ? r.tokens : MAX_TOKENS);
    const size_t step = tokens.size() > most ? (tokens.size() + most - 1) / most : 1;
    size_t last_line_end = std::string::npos;
    for (size_t k = 0; k < tokens.size(); k += step) {
        const Token& t = tokens[k];
        for (int kind = 0; kind < KINDS; kind++) {
            if (kind == TRAILING && t.line_end == last_line_end) continue;
            std::string mutant;
            if (!Mutant(text, t, (Kind)kind, &mutant)) continue;
            Judge(r, base, mutant, (Kind)kind, text.substr(t.start, t.length), Line_Of(text, t.start), f);
        }
        last_line_end = t.line_end;
    }
    if (!r.line_block) return true;
    // Every line from the block's keyword line on, deleted, and the file cut before it.
    const size_t block = text.find(std::string("\n") + r.line_block + "\n");
    for (size_t at = block == std::string::npos ? text.size() : block + 1; at < text.size();) {
        const size_t end = text.find('\n', at);
        const size_t next = end == std::string::npos ? text.size() : end + 1;
        const std::string line_text = text.substr(at, next - at - (end == std::string::npos ? 0 : 1));
        Judge(r, base, text.substr(0, at) + text.substr(next), LINE, line_text, Line_Of(text, at), f);
        Judge(r, base, text.substr(0, at), CUT, line_text, Line_Of(text, at), f);
        at = next;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "Aufruf: mutation_campaign <Quellverzeichnis> <weldlist> [Leser ...]\n");
        return 2;
    }
    const std::string root = argv[1];
    s_weldlist = argv[2];
    kxfuzz::Temp_Dir dir;
    s_dir = &dir;
    Set_Batch_Flag(1);
    NAD_Set_Complaint_Stream(nullptr);
    // An empty DATA and DRAM: no user's annex, the recommended partial factors.
    mkdir(dir.File("data").c_str(), 0700);
    mkdir(dir.File("dram").c_str(), 0700);
    setenv("DATA", dir.File("data").c_str(), 1);
    setenv("DRAM", dir.File("dram").c_str(), 1);
    // The readers' own console lines would bury the figures: standard output
    // and standard error go to a file while they run.
    fflush(stdout);
    const int saved_out = dup(1), saved_err = dup(2);
    const int quiet = open(dir.File("console.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int failures = 0;
    std::vector<std::string> lines;
    for (const Reader& r : READERS) {
        bool chosen = argc == 3;
        for (int i = 3; i < argc; i++) chosen = chosen || strcmp(argv[i], r.name) == 0;
        if (!chosen) continue;
        Figures f;
        if (quiet >= 0) {
            dup2(quiet, 1);
            dup2(quiet, 2);
        }
        const bool read = Run_Reader(root, r, &f);
        fflush(stdout);
        dup2(saved_out, 1);
        dup2(saved_err, 2);
        if (!read) {
            printf("%-15s the valid file %s is not read\n", r.name, r.file);
            fflush(stdout);   // before standard output goes to the console file again
            failures++;
            continue;
        }
        const bool bad = f.silent > 0 || f.unnamed > 0;
        failures += bad;
        printf("%-15s %5d mutants: %5d refused naming the line, %4d refused without, %4d read the same, "
               "%4d SILENT  %s\n",
               r.name, f.mutants, f.named, f.unnamed, f.same, f.silent,
               bad ? "FAILED (expected zero)" : "ok (expected zero)");
        for (const std::string& e : f.examples) printf("    %s\n", e.c_str());
        fflush(stdout);
    }
    if (quiet >= 0) close(quiet);
    return failures ? 1 : 0;
}
