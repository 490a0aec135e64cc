// The verification run on what it read: any bytes as the position file of a
// component in a private directory, the batch run of the main program (read
// the position, verify, write the print list), and one property of the
// verdict checked on every input: the print list says "Nachweis erbracht" only
// when every utilisation it prints is a finite number within the tolerance
// (1 + t/100, t the tolerance the verdict line names, else 0) and every force
// of every combination the run verified is a number (a NaN force whose check
// is left out prints no utilisation at all). A verdict that breaks it (a NaN
// force that drops out of a check, a tolerance of inf) is no memory fault, so
// the sanitizers never see it: the harness names the value on standard error
// and aborts, which the fuzzers and the replay take for a crash.
// Four more properties see what the printed numbers cannot show:
// - a c/t check the position asks for (c/t switched on, a profile it
//   classifies, forces that compress a part of it by a stress of a thousandth
//   of f_y or more) has a computed, positive utilisation in every combination
//   of a proved position, so a check that classified nothing never hides
//   behind "Nachweis erbracht". The classification counts a plate whose
//   stress stays below 1e-5 f_y as not compressed: moments of some hundred
//   N·mm on a rolled I-section classify nothing, rightly, and so does a
//   tension that keeps the whole section in tension under its moments;
// - "Nachweis erbracht" only when every asked check (elastic, plastic) of
//   every combination has a finite utilisation;
// - the verdict is monotone in a load factor: a position proved with its
//   forces is proved with half of them (unless its utilisation is too small
//   to count at half);
// - a mutated integer field (an integer token written as a real, or deleted)
//   never changes the method silently: the mutant is refused, or read with
//   the method of the original.
// DATA holds the annex files of the source tree and the profile catalogue of
// the build (KX_SOURCE_DIR, KX_CATALOGUE_DIR), linked into a directory made
// once per process; EXEC names an empty directory, so the FEM road finds no
// solver and fails its checks visibly.
#include "app/lcparts.h"
#include "app/lcresult.h"
#include "app/loadcomb.h"
#include "app/posfiles.h"
#include "app/position.h"
#include "app/printctl.h"
#include "app/services.h"
#include "app/startup.h"
#include "app/verdict.h"
#include "dwqb/dwqb_model.h"
#include "fem/mesh_internal.h"
#include "lib/comppath.h"
#include "lib/texttools.h"
#include "ktools/koliwrt.h"
#include "nad/nadapp.h"
#include "nad/nadio.h"
#include "nad/nadlegacy.h"
#include "nad/nadset.h"
#include "platform/qeltwin.h"
#include "tests/fuzz/fuzz_support.h"
#include "verify/ctprofile.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char VERDICT_OK[] = "Nachweis erbracht";
const char TOLERANCE_TAIL[] = "% Toleranz)";
// The printed utilisations have three decimals: a value that rounds to the
// limit is within it.
const double PRINT_ROUNDING = 0.0005;
// A stress below this share of f_y leaves the c/t check nothing to classify.
const double NEGLIGIBLE_STRESS = 1e-3;
// The share of the estimated bending stress that counts against a tension.
const double BENDING_SHARE = 0.5;
// The element limit of the FE method's net, lowered as in the mesh
// generator's harness: the program's own limit lets a section 91 m wide with
// a web 1 mm thick mesh for seconds, and this harness is about the verdict.
const long FUZZ_ELEMENT_LIMIT = 20000;

// What a run keeps for the next section (the thin-walled model with its
// plastic section, the annex with its EC1 tables) released, so that each
// input starts from the state of a fresh program (the annex one position put
// in force is not the next one's) and ends with as many frees as
// allocations: an input that ends with more is run again and the heap
// scanned for leaks, which cost a fifth of the fuzzer's time.
void _Release_Kept_State(void)
{
    DWQB_Reset();
    NAD_Release_All();
    NAD_App_Reset();
    NAD_Legacy_Free_List();
}

// The directories of the whole process: DATA, EXEC, TEMP, the private path.
struct Process_Dirs {
    kxfuzz::Temp_Dir root;
    bool ready = false;
};

bool _Make_Dirs(Process_Dirs* dirs)
{
    const std::string& r = dirs->root.path();
    if (r.empty()) return false;
    for (const char* sub : {"DATA", "EXEC", "TEMP", "DRAM", "PRIVATE"})
        if (mkdir((r + "/" + sub).c_str(), 0700) != 0) return false;
    if (symlink(KX_SOURCE_DIR "/data/NAD", (r + "/DATA/NAD").c_str()) != 0) return false;
    for (const char* name : {"ProfilData.bin", "PROFIL"})
        if (symlink((std::string(KX_CATALOGUE_DIR) + "/" + name).c_str(), (r + "/DATA/" + name).c_str()) != 0)
            return false;
    setenv("DATA", (r + "/DATA").c_str(), 1);
    setenv("EXEC", (r + "/EXEC").c_str(), 1);
    setenv("TEMP", (r + "/TEMP").c_str(), 1);
    setenv("DRAM", (r + "/DRAM").c_str(), 1);
    setenv("QUB_PRIVAT_DATAPATH", (r + "/PRIVATE").c_str(), 1);
    setenv("QUB_BACKEND", "headless", 1);
    if (Set_Program_Root((r + "/EXEC").c_str()) || Set_Private_Data_Path((r + "/PRIVATE").c_str())) return false;
    // The start-up of the main program (app/kxmain.cpp) for file id 1.
    Set_Batch_Flag(1);
    Install_Program_Services(1);
    NAD_Set_Complaint_Stream(nullptr);
    _Release_Kept_State();
    return true;
}

// The tolerance in per cent that the verdict line names, 0 without one.
double _Tolerance(const std::string& line)
{
    const size_t tail = line.find(TOLERANCE_TAIL);
    if (tail == std::string::npos) return 0.0;
    const size_t open = line.rfind('(', tail);
    return open == std::string::npos ? NAN : strtod(line.c_str() + open + 1, nullptr);
}

// The name of the value after the " = " at equals_at: the word before it. A
// link of a chain whose left side is no number ("U = (c/t) / (max c/t) =
// 0.545") takes the name of the chain's first link.
std::string _Name(const std::string& line, size_t equals_at)
{
    if (equals_at == 0) return std::string();
    const size_t previous = line.rfind(" = ", equals_at - 1);
    if (previous != std::string::npos) {
        const char* between = line.c_str() + previous + 3;
        char* end;
        strtod(between, &end);
        if (end == between) return _Name(line, previous);
    }
    const size_t space = line.find_last_of(' ', equals_at - 1);
    const size_t word = space == std::string::npos ? 0 : space + 1;
    return line.substr(word, equals_at - word);
}

// A name of a utilisation: U with its index ("U╬\c/t╬r", "U╬\╠╬r"), not ε, a
// force or a limit ("(¥", "V", "c/t").
bool _Names_Utilisation(const std::string& name)
{
    return !name.empty() && name[0] == 'U';
}

// The utilisations of a line: the number after " = " where a line that
// speaks of utilisations ("Ausnutzung", "max U") names one, or where the
// number is compared with 1 ("= 0.677  <  1").
bool _Is_Utilisation_Line(const std::string& line, size_t value_at)
{
    if ((line.find("Ausnutzung") != std::string::npos || line.find("max U") != std::string::npos) &&
        _Names_Utilisation(_Name(line, value_at - 3)))
        return true;
    const char* rest = line.c_str() + value_at;
    char* end;
    strtod(rest, &end);
    if (end == rest) return false;
    while (*end == ' ') end++;
    if (!*end || *end == ' ') return false;
    end++;
    while (*end == ' ') end++;
    return end[0] == '1' && (end[1] == ' ' || end[1] == 0);
}

// Aborts with the offending line when the list says "Nachweis erbracht" and
// prints an utilisation that is no finite number within the tolerance, or the
// position holds a force that is no number.
void _Check_Verdict(const std::string& list, const Position_Record* position)
{
    std::string verdict_line;
    for (size_t from = 0; from < list.size();) {
        size_t end = list.find('\n', from);
        if (end == std::string::npos) end = list.size();
        const std::string line = list.substr(from, end - from);
        if (line.find(VERDICT_OK) != std::string::npos) verdict_line = line;
        from = end + 1;
    }
    if (verdict_line.empty()) return;
    const double t = _Tolerance(verdict_line);
    const double limit = 1.0 + t / 100.0 + PRINT_ROUNDING;
    if (!std::isfinite(limit)) {
        fprintf(stderr, "position_verdict: \"%s\" with a tolerance that is no number: %s\n", VERDICT_OK,
                verdict_line.c_str());
        abort();
    }
    for (size_t from = 0; from < list.size();) {
        size_t end = list.find('\n', from);
        if (end == std::string::npos) end = list.size();
        const std::string line = list.substr(from, end - from);
        from = end + 1;
        for (size_t at = line.find(" = "); at != std::string::npos; at = line.find(" = ", at + 1)) {
            if (!_Is_Utilisation_Line(line, at + 3)) continue;
            const double u = strtod(line.c_str() + at + 3, nullptr);
            if (std::isfinite(u) && u <= limit) continue;
            fprintf(stderr, "position_verdict: \"%s\" beside the utilisation %g (limit %g): %s\n", VERDICT_OK, u,
                    limit, line.c_str());
            abort();
        }
    }
    for (int k = 0; k < position->combination_count; k++) {
        const Load_Combination& c = position->combinations[k];
        for (double force : {c.N, c.M_y, c.M_z, c.V_y, c.V_z, c.T_t, c.T_w, c.B}) {
            if (std::isfinite(force)) continue;
            fprintf(stderr, "position_verdict: \"%s\" for combination %d with the force %g\n", VERDICT_OK, k + 1,
                    force);
            abort();
        }
    }
}

[[noreturn]] void _Fail(const char* format, int k, double value)
{
    fprintf(stderr, "position_verdict: ");
    fprintf(stderr, format, k, value);
    fprintf(stderr, "\n");
    abort();
}

bool _Proved(const std::string& list)
{
    return list.find(VERDICT_OK) != std::string::npos;
}

// The distance from the centroid of the fibre that a moment M_y compresses
// (compression positive: a positive M_y compresses the bottom face, at
// h - z_s below the centroid; a negative one the top, at z_s above it). h/2
// when the centroid lies outside the height.
double _Compressed_Fibre_z(const Profile_Record& p, double M_y)
{
    if (!(p.z_s >= 0 && p.z_s <= p.h)) return p.h / 2;
    return M_y > 0 ? p.h - p.z_s : p.z_s;
}

// The largest compressive stress of the elastic distribution, estimated (N/mm²
// from N, N·mm, mm², mm⁴; compression positive): the axial stress, signed,
// plus the bending stresses at the fibre that M_y compresses and at the edge
// of a section as wide as its widest flange (as h, for a section without
// flanges: a tube, a round bar), taken at BENDING_SHARE, so that a flange
// whose mid-plane lies nearer the centroid than its face does not count as
// compressed when the tension keeps it in tension. NaN when a value a force
// needs is no positive number (a root radius of nan leaves A and I nan), so
// that such a section never counts as unstressed.
double _Compression_Estimate(const Profile_Record& p, double N, double M_y, double M_z)
{
    double b = std::max(p.b_fo, p.b_fu);
    if (!(b > 0)) b = p.h;
    auto over = [](double force, double modulus) {
        return modulus > 0 && std::isfinite(modulus) ? fabs(force) / modulus : NAN;
    };
    double axial = 0;
    if (N != 0) axial = N > 0 ? over(N, p.A) : -over(N, p.A);
    double bending = 0;
    if (M_y != 0) {
        // A compressed fibre at the centroid itself takes no bending stress,
        // but an I_y or h that is no number still makes the estimate none.
        const double z = _Compressed_Fibre_z(p, M_y);
        bending += z == 0 ? 0 * over(M_y, p.I_y) : over(M_y, p.I_y / z);
    }
    if (M_z != 0) bending += over(M_z, 2 * p.I_z / b);
    return axial + BENDING_SHARE * bending;
}

// Forces that compress no part by more than a thousandth of f_y: stresses a
// hundred times below what the classification counts as compression, or a
// tension that keeps every part in tension. The classification then rightly
// classifies nothing.
bool _Negligible_Stress(const Profile_Record& p, double N, double M_y, double M_z)
{
    const double f_y = p.material.f_y;
    return f_y > 0 && std::isfinite(f_y) && _Compression_Estimate(p, N, M_y, M_z) < NEGLIGIBLE_STRESS * f_y;
}

// A proved position: every asked check of every combination has a finite
// utilisation, and the asked c/t check of a compressed profile a positive one.
void _Check_Asked(const Position_Record* p)
{
    const bool elastic = p->check_kind == CHECK_ELASTIC || p->check_kind == CHECK_BOTH;
    const bool plastic = p->check_kind == CHECK_PLASTIC || p->check_kind == CHECK_BOTH;
    const bool ct = CT_Check_Requested(p) != 0;
    for (int k = 0; k < p->result_count && p->results; k++) {
        const Load_Combination_Result& r = p->results[k];
        if (elastic && !(std::isfinite(r.U_el) && r.U_el >= 0))
            _Fail("\"Nachweis erbracht\" beside combination %d with the elastic utilisation %g", k + 1, r.U_el);
        if (plastic && !(std::isfinite(r.U_pl) && r.U_pl >= 0))
            _Fail("\"Nachweis erbracht\" beside combination %d with the plastic utilisation %g", k + 1, r.U_pl);
        if (ct && CT_Profile_Compressed(&p->profile, -r.N, -r.M_y, -r.M_z) &&
            !_Negligible_Stress(p->profile, -r.N, -r.M_y, -r.M_z) && !(std::isfinite(r.U_ct) && r.U_ct > 0))
            _Fail("\"Nachweis erbracht\" beside combination %d, whose asked c/t check gave %g", k + 1, r.U_ct);
    }
}

// The run once more with every force halved: a proved position stays proved,
// unless the halved forces are too small for any check to give a
// utilisation. The c/t ratio does not scale with the forces, so a position
// whose stresses are negligible can be proved by it at U = 0.38 and, with half
// the forces below the checks' threshold, end in "keine Ausnutzung berechnet":
// no proof is stated where nothing was computed.
void _Check_Monotone(Position_Record* p, const std::string& list_path)
{
    if (!(p->governing_utilisation >= 0.01)) return;
    for (int k = 0; k < p->combination_count; k++) {
        Load_Combination& c = p->combinations[k];
        for (double* force : {&c.N, &c.M_y, &c.V_z, &c.M_z, &c.V_y, &c.T_t, &c.T_w, &c.B}) *force *= 0.5;
    }
    const double before = p->governing_utilisation;
    if (Write_Print_List()) return;
    if (!_Proved(kxfuzz::Read_All(list_path)) && !Final_Verdict_Of(p).none_computed)
        _Fail("proved with the forces (combination %d governing, U = %g), not with half of them",
              p->governing_combination, before);
}

// The methods the record holds, to compare a mutant's with the original's.
std::vector<int> _Methods(const Position_Record* p)
{
    return {p->check_kind, p->elastic_method, p->plastic_method, p->with_torsion, p->with_warping, p->with_ct};
}

// The integer tokens of the input: their offsets and lengths.
std::vector<std::pair<size_t, size_t>> _Integer_Tokens(const std::string& text)
{
    std::vector<std::pair<size_t, size_t>> tokens;
    for (size_t at = 0; at < text.size();) {
        while (at < text.size() && isspace((unsigned char)text[at])) at++;
        size_t end = at;
        while (end < text.size() && !isspace((unsigned char)text[end])) end++;
        if (end == at) break;
        size_t digit = at + (text[at] == '-');
        bool integer = digit < end;
        for (size_t i = digit; i < end && integer; i++) integer = isdigit((unsigned char)text[i]);
        if (integer) tokens.emplace_back(at, end - at);
        at = end;
    }
    return tokens;
}

// The reader refuses a position whose results mode has no print list; the
// harness keeps the check, so that a mode of 1005 that got past a changed
// reader would not reach the verification and its lists here.
bool _Mode_Accepted(const Position_Record* p)
{
    return Print_Results_Mode_Known(p->print_control.results_mode) != 0;
}

// Reads the text as the batch run reads a position file: true with the
// methods when it is read and accepted.
bool _Read_Methods(const std::string& text, std::vector<int>* methods)
{
    FILE* stream = kxfuzz::Stream(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    if (!stream) return false;
    Position_Record record{};
    const bool read = Read_Position_Record(stream, &record) == 0 && _Mode_Accepted(&record);
    fclose(stream);
    if (read) *methods = _Methods(&record);
    Position_Free(&record);
    return read;
}

// One integer token, chosen by the input's own bytes, written as a real and
// deleted: each mutant is refused or keeps the method of the original.
void _Check_Mutants(const std::string& text, const std::vector<int>& methods)
{
    const std::vector<std::pair<size_t, size_t>> tokens = _Integer_Tokens(text);
    if (tokens.empty()) return;
    size_t hash = 0;
    for (unsigned char c : text) hash = hash * 131 + c;
    const std::pair<size_t, size_t> token = tokens[hash % tokens.size()];
    const std::string as_real =
        text.substr(0, token.first + token.second) + ".000000" + text.substr(token.first + token.second);
    const std::string deleted = text.substr(0, token.first) + text.substr(token.first + token.second);
    for (const std::string* mutant : {&as_real, &deleted}) {
        std::vector<int> read;
        if (!_Read_Methods(*mutant, &read) || read == methods) continue;
        fprintf(stderr, "position_verdict: the integer token at byte %zu, %s, changes the method %d %d %d to "
                        "%d %d %d without a refusal\n",
                token.first, mutant == &as_real ? "written as a real" : "deleted", methods[0], methods[1],
                methods[2], read[0], read[1], read[2]);
        abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Process_Dirs s_dirs;
    if (!s_dirs.ready && !(s_dirs.ready = _Make_Dirs(&s_dirs))) return 0;
    kxfuzz::Input_Dir dir;
    if (dir.path().empty() || !kxfuzz::Write(dir.File("ABCD0001_01.INP"), data, size)) return 0;
    Set_Component_Identifier("ABCD0001");
    Set_Component_Path(dir.File("ABCD0001").c_str());
    Set_Start_Ids(1, 12);
    Reset_Position_Files_State();
    strcpy(Position_Number_Buffer(), "12");
    strcpy(Position_Title_Buffer(), "Fuzz");
    Para_Reset();
    Mesh.element_limit = FUZZ_ELEMENT_LIMIT;
    // The batch run of app/kxmain.cpp: read (which refuses a results mode
    // outside its range), write the print list, clean up.
    Position_Record* position = The_Position();
    if (Read_Position_Input() == 0 && _Mode_Accepted(position)) {
        const bool fem = (position->check_kind == CHECK_ELASTIC || position->check_kind == CHECK_BOTH) &&
                         position->elastic_method == ELASTIC_FEM && Init_Grafik_Mode() == 0;
        const std::vector<int> methods = _Methods(position);
        const int failed = Write_Print_List();
        const std::string list = failed ? std::string() : kxfuzz::Read_All(dir.File("ABCD0001_01.VAV"));
        if (!failed) _Check_Verdict(list, position);
        if (!failed && _Proved(list)) {
            _Check_Asked(position);
            _Check_Monotone(position, dir.File("ABCD0001_01.VAV"));
        }
        if (fem) Exit_Grafik_Mode();
        _Check_Mutants(std::string(reinterpret_cast<const char*>(data), size), methods);
    }
    Remove_Temp_Files();
    Position_Free(position);
    _Release_Kept_State();
    return 0;
}
