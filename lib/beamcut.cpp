// beamcut.cpp - internal forces imported from the selection tool.
// Owns the imported sets (one heap array of n records of m values each), the
// valid flag, the component used last and the exchange objects of the cuts
// of a multi-cut import. Sets are handed out only while the flag is set, and
// the flag is set only when every set of the answer was read whole. The
// answer file is untrusted: counts are bounded before anything is allocated,
// every number is read as a whole token (lib/fieldread) in double precision
// and must be a finite force within 1e30, and a malformed answer is refused
// with one line on standard error naming the line, the field and the token.
// The answer of an earlier selection is removed before the tool starts, so it
// can never be taken for this one's.
#include "lib/beamcut.h"

#include "lib/fieldread.h"
#include "lib/textfile.h"
#include "platform/qeltwin.h"
#include "platform/qub_files.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

static BeamCut_Set* s_sets;
static int s_set_count, s_value_count, s_valid;
static QUBExport_Object* s_cut_object[BEAMCUT_MAX_CUTS];
static int s_cut_sets[BEAMCUT_MAX_CUTS];
static int s_cut_count;
static Component_Selection s_component;
static int s_component_known;

static const int QUOTE_OPEN = 0xAE, QUOTE_CLOSE = 0xAF;
static const int TEXT_MAX = 255;
static const int VALUES_PER_CUT = 6;   // N, Vy, Vz, Mt, My, Mz of each cut
// The largest force or moment any file of the program holds (kN, kNm).
static const double FORCE_LIMIT = 1e30;

static int _Refuse(const char* source, const char* format, ...) __attribute__((format(printf, 2, 3)));
static int _Refuse(const char* source, const char* format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    QUBReport("%s: %s", source ? source : "Schnittgrößen", text);
    return 0;
}

// ---------------------------------------------------------------------------
// The sets
// ---------------------------------------------------------------------------

static void _Free_Set(BeamCut_Set* set)
{
    free(set->values);
    free(set->text1);
    free(set->text2);
    for (char*& info : set->info) free(info);
    memset(set, 0, sizeof *set);
}

void Free_BeamCut_Sets(void)
{
    for (int i = 0; s_sets && i < s_set_count; i++) _Free_Set(&s_sets[i]);
    free(s_sets);
    s_sets = nullptr;
    s_set_count = s_value_count = 0;
    s_valid = 0;
}

void Clear_BeamCut_Results(void)
{
    Free_BeamCut_Sets();
    for (int i = 0; i < BEAMCUT_MAX_CUTS; i++) {
        if (s_cut_object[i]) Free_QUBExport_Object(s_cut_object[i]);
        s_cut_object[i] = nullptr;
        s_cut_sets[i] = 0;
    }
    s_cut_count = 0;
}

static const BeamCut_Set* _Set(int index)
{
    if (!s_valid || index < 0 || index >= s_set_count) return nullptr;
    return &s_sets[index];
}

int Get_BeamCut_Values(int index, double* values)
{
    const BeamCut_Set* set = _Set(index);
    if (!set || !values) return 0;
    memcpy(values, set->values, sizeof(double) * (size_t)s_value_count);
    return 1;
}

int Get_BeamCut_Number(int index) { return _Set(index) ? _Set(index)->number : 0; }
double Get_BeamCut_Value(int index) { return _Set(index) ? _Set(index)->value : 0.0; }
const char* Get_BeamCut_Text1(int index) { return _Set(index) ? _Set(index)->text1 : nullptr; }
const char* Get_BeamCut_Text2(int index) { return _Set(index) ? _Set(index)->text2 : nullptr; }
const char* Get_BeamCut_Checkpoint(int index) { return _Set(index) ? _Set(index)->info[0] : nullptr; }
const char* Get_BeamCut_Info2(int index) { return _Set(index) ? _Set(index)->info[1] : nullptr; }
const char* Get_BeamCut_Info3(int index) { return _Set(index) ? _Set(index)->info[2] : nullptr; }
const char* Get_BeamCut_Info4(int index) { return _Set(index) ? _Set(index)->info[3] : nullptr; }
const char* Get_BeamCut_Info5(int index) { return _Set(index) ? _Set(index)->info[4] : nullptr; }
int Get_BeamCut_Value_Count(void) { return s_valid ? s_value_count : 0; }

const QUBExport_Object* Get_MultiCut_Object(int cut)
{
    return s_valid && cut >= 0 && cut < s_cut_count ? s_cut_object[cut] : nullptr;
}

int Get_MultiCut_Set_Count(int cut)
{
    return s_valid && cut >= 0 && cut < s_cut_count ? s_cut_sets[cut] : 0;
}

const char* Get_Selected_Exchange_Base(void) { return s_component_known ? s_component.exchange_base : nullptr; }

// ---------------------------------------------------------------------------
// The answer file
// ---------------------------------------------------------------------------

// One quoted text after white space, at most TEXT_MAX bytes kept (the rest up
// to the closing byte dropped): 1 with *text the heap copy (null for an
// empty text), 0 when the opening byte is missing, -1 when memory is short.
static int _Read_Text(FILE* stream, char** text)
{
    *text = nullptr;
    int c;
    do c = fgetc(stream); while (c != EOF && isspace(c));
    if (c != QUOTE_OPEN) {
        if (c != EOF) ungetc(c, stream);
        return 0;
    }
    char buffer[TEXT_MAX + 1];
    int length = 0;
    while ((c = fgetc(stream)) != EOF && c != QUOTE_CLOSE)
        if (length < TEXT_MAX) buffer[length++] = (char)c;
    if (c == EOF) return 0;
    if (length == 0) return 1;
    buffer[length] = 0;
    *text = strdup(buffer);
    return *text ? 1 : -1;
}

// A force or moment of the answer: a finite number within the range every
// force of the program keeps (as the load combinations of the position file).
static int _Read_Force(FILE* stream, double* value, const char* name)
{
    if (!Field_Finite(stream, value, name)) return 0;
    if (std::fabs(*value) > FORCE_LIMIT) {
        char reason[256];
        Range_Refusal(reason, sizeof reason, name, *value, "", -FORCE_LIMIT, FORCE_LIMIT, RANGE_CLOSED);
        return Field_Refuse(stream, "%s", reason);
    }
    return 1;
}

// The reason of the field reader, led by the file's name.
static int _Refuse_Field(const char* source)
{
    return _Refuse(source, "%s", Field_Refusal());
}

// The n sets of m values each (the sets array is allocated and zeroed);
// 1 when all were read whole. Each number is read as a whole token, so a
// token lost or added is refused where it stands instead of shifting the
// forces of every later set.
static int _Read_Sets(FILE* stream, const char* source)
{
    char name[48];
    for (int i = 0; i < s_set_count; i++) {
        BeamCut_Set* set = &s_sets[i];
        set->values = (double*)calloc((size_t)s_value_count, sizeof(double));
        if (!set->values) return _Refuse(source, "kein Speicher für %d Werte", s_value_count);
        for (int k = 0; k < s_value_count; k++) {
            snprintf(name, sizeof name, "Satz %d, Wert %d", i + 1, k + 1);
            if (!_Read_Force(stream, &set->values[k], name)) return _Refuse_Field(source);
        }
        snprintf(name, sizeof name, "Satz %d, Nummer", i + 1);
        if (!Field_Int(stream, &set->number, name)) return _Refuse_Field(source);
        snprintf(name, sizeof name, "Satz %d, Wert", i + 1);
        if (!_Read_Force(stream, &set->value, name)) return _Refuse_Field(source);
        int r1 = _Read_Text(stream, &set->text1);
        int r2 = r1 == 1 ? _Read_Text(stream, &set->text2) : r1;
        if (r1 < 0 || r2 < 0) return _Refuse(source, "Satz %d: kein Speicher für die Texte", i + 1);
        if (r1 == 0 || r2 == 0) {
            Field_Refuse(stream, "Satz %d: Text fehlt (Text %d nach dem Wert)", i + 1, r1 == 0 ? 1 : 2);
            return _Refuse_Field(source);
        }
    }
    return 1;
}

static int _Allocate_Sets(const char* source, int n, int m)
{
    if (n < 1 || n > BEAMCUT_MAX_SETS) return _Refuse(source, "Anzahl der Sätze %d außerhalb 1 bis %d", n, BEAMCUT_MAX_SETS);
    if (m < 1 || m > BEAMCUT_MAX_VALUES)
        return _Refuse(source, "Werte je Satz %d außerhalb 1 bis %d", m, BEAMCUT_MAX_VALUES);
    s_sets = (BeamCut_Set*)calloc((size_t)n, sizeof(BeamCut_Set));
    if (!s_sets) return _Refuse(source, "kein Speicher für %d Sätze", n);
    s_set_count = n;
    s_value_count = m;
    return 1;
}

// The info part: a count equal to n and the word "Info", then five texts per
// set; a missing text ends it (the sets stay valid, the texts not read stay
// null), and so does a part that does not start so.
static void _Read_Info(FILE* stream)
{
    int count = 0;
    char word[8];
    const int part = Field_Int(stream, &count, "Anzahl der Info-Sätze") &&
                     Field_Word_Cut(stream, word, sizeof word, "Info") && strcmp(word, "Info") == 0;
    Field_Clear();
    if (!part || count != s_set_count) return;
    for (int i = 0; i < s_set_count; i++)
        for (char*& info : s_sets[i].info)
            if (_Read_Text(stream, &info) != 1) return;
}

// The version of the answer: "V:" and an integer, as one token or two. It is
// compared with nothing, but it is an integer as a whole.
static int _Read_Version(FILE* stream, const char* source)
{
    char word[32];
    if (!Field_Word_Cut(stream, word, sizeof word, "Kennung V:") || strncmp(word, "V:", 2) != 0)
        return _Refuse(source, "die Kennung \"V:\" fehlt");
    int version = 0;
    if (!word[2]) return Field_Int(stream, &version, "Version") ? 1 : _Refuse_Field(source);
    const char* digits = word + 2 + (word[2] == '-' || word[2] == '+');
    bool ok = *digits != 0 && strlen(word) < sizeof word - 1;
    for (const char* p = digits; *p && ok; p++) ok = *p >= '0' && *p <= '9';
    if (!ok) {
        Field_Refuse(stream, "Version \"%s\" ist keine ganze Zahl", word + 2);
        return _Refuse_Field(source);
    }
    return 1;
}

int Read_BeamCut_File(FILE* stream, const char* source)
{
    Free_BeamCut_Sets();
    if (!stream) return _Refuse(source, "nicht lesbar");
    Field_Clear();
    Field_Block("Schnittgrößen");
    int n, m;
    if (!_Read_Version(stream, source)) return 0;
    if (!Field_Int(stream, &n, "Anzahl der Sätze") || !Field_Int(stream, &m, "Werte je Satz"))
        return _Refuse_Field(source);
    if (!_Allocate_Sets(source, n, m)) return 0;
    if (!_Read_Sets(stream, source)) {
        Free_BeamCut_Sets();
        return 0;
    }
    s_valid = 1;
    _Read_Info(stream);
    return s_set_count;
}

int Read_BeamCut_Multi_File(FILE* stream, const char* source, int count)
{
    Clear_BeamCut_Results();
    if (!stream) return _Refuse(source, "nicht lesbar");
    if (count <= 0) return 0;
    if (count > BEAMCUT_MAX_CUTS) return _Refuse(source, "%d Schnitte, höchstens %d werden eingelesen", count, BEAMCUT_MAX_CUTS);
    Field_Clear();
    int cuts, unused;
    if (!Field_Keyword_Line(stream, "MULTICUT", &unused)) return _Refuse_Field(source);
    if (!Field_Int(stream, &cuts, "Anzahl der Schnitte")) return _Refuse_Field(source);
    if (cuts != count) return _Refuse(source, "%d Schnitte statt %d", cuts, count);
    for (int i = 0; i < count; i++) {
        s_cut_object[i] = Read_QUBExport_Object(stream);
        if (!s_cut_object[i]) {
            Clear_BeamCut_Results();
            return _Refuse(source, "Schnitt %d: das Austauschobjekt ist unlesbar", i + 1);
        }
        s_cut_count = i + 1;
    }
    if (!Find_Keyword_Line("RESULTS", stream, nullptr)) {
        Clear_BeamCut_Results();
        return _Refuse(source, "die Zeile RESULTS fehlt");
    }
    Field_Block("Schnittgrößen");
    long total = 0;
    for (int i = 0; i < count; i++) {
        char name[48];
        snprintf(name, sizeof name, "Schnitt %d, Anzahl der Sätze", i + 1);
        if (!Field_Int(stream, &s_cut_sets[i], name) ||
            ((s_cut_sets[i] < 0 || s_cut_sets[i] > BEAMCUT_MAX_SETS) &&
             !Field_Refuse(stream, "%s %d liegt außerhalb 0 bis %d", name, s_cut_sets[i], BEAMCUT_MAX_SETS))) {
            Clear_BeamCut_Results();
            return _Refuse_Field(source);
        }
        total += s_cut_sets[i];
    }
    if (total > BEAMCUT_MAX_SETS || !_Allocate_Sets(source, (int)total, VALUES_PER_CUT * count) ||
        !_Read_Sets(stream, source)) {
        if (total > BEAMCUT_MAX_SETS) _Refuse(source, "%ld Sätze, höchstens %d", total, BEAMCUT_MAX_SETS);
        Clear_BeamCut_Results();
        return 0;
    }
    s_valid = 1;
    return s_set_count;
}

// ---------------------------------------------------------------------------
// The imports
// ---------------------------------------------------------------------------

// The component to use: the one given, the one used before when the user
// says so, else a new selection. 1 when there is one.
static int _Choose_Component(Component_Selection* component)
{
    if (component) {
        if (component != &s_component) s_component = *component;
        s_component_known = 1;
        return 1;
    }
    if (s_component_known) {
        char line[64];
        snprintf(line, sizeof line, "(%s)", s_component.name);
        Init_Message();
        Fill_Message("Gleiches Bauteil");
        Fill_Message(line);
        Fill_Message("wie zuvor?");
        if (Answer_is_Yes(1)) return 1;
    }
    Component_Selection* chosen = Select_Component(3);
    if (!chosen) return 0;
    s_component = *chosen;
    s_component_known = 1;
    return 1;
}

// Runs the tool on the component's exchange file (unpacked into TEMP from its
// archive first, and removed again after the tool) with the answer of an
// earlier run removed; 1 when the tool ran.
static int _Run_Tool(const std::string& temp, int a, int b, int c, int d, int count, const char* const* texts)
{
    std::string answer = temp + "/Ludrin.res";
    if (unlink(answer.c_str()) != 0 && errno != ENOENT)
        return _Refuse(answer.c_str(), "die alte Antwort ist nicht löschbar (%s)", QUBErrorText(errno));
    if (!s_component.archived) {
        std::string file = std::string(s_component.exchange_base) + ".EX2";
        return Run_Force_Selection_Tool(file.c_str(), a, b, c, d, count, texts);
    }
    if (Extract_From_Archive(s_component.archive, "AAAA.EX2", temp.c_str()) != ARCHIVE_DONE)
        return _Refuse(s_component.archive, "die Austauschdatei des Bauteils ist nicht auszupacken");
    std::string file = temp + "/AAAA.EX2";
    int ran = Run_Force_Selection_Tool(file.c_str(), a, b, c, d, count, texts);
    unlink(file.c_str());
    return ran;
}

// Steps shared by both imports: TEMP, the component, the tool; the path of
// the answer, or "" when the import ends here.
static std::string _Prepare(Component_Selection* component, int a, int b, int c, int d, int count,
                            const char* const* texts)
{
    Clear_BeamCut_Results();
    const char* temp = QUBGetEnv("TEMP");
    if (!temp || !temp[0]) {
        _Refuse(nullptr, "die Umgebungsvariable TEMP ist nicht gesetzt");
        return "";
    }
    if (!_Choose_Component(component)) return "";
    if (!_Run_Tool(temp, a, b, c, d, count, texts)) return "";
    return std::string(temp) + "/Ludrin.res";
}

int Import_BeamCut_Results(Component_Selection* component, int a, int b, int c, int d)
{
    std::string answer = _Prepare(component, a, b, c, d, 0, nullptr);
    if (answer.empty()) return 0;
    FILE* stream = QUBOpenFile(answer.c_str(), "r");
    if (!stream) return _Refuse(answer.c_str(), "die Auswahl der Schnittgrößen hat keine Antwort geschrieben");
    int n = Read_BeamCut_File(stream, answer.c_str());
    fclose(stream);
    return n;
}

int Import_BeamCut_Results_Ask(int a, int b, int c, int d) { return Import_BeamCut_Results(nullptr, a, b, c, d); }

int Import_BeamCutMultiResults0(Component_Selection* component, int a, int b, int c, int d, int count,
                                const char* const* texts)
{
    if (count > BEAMCUT_MAX_CUTS) {
        printf("Import_BeamCutMultiResults0: n=%d ? to much :-(\n", count);
        Clear_BeamCut_Results();
        return _Refuse(nullptr, "%d Schnitte, höchstens %d werden eingelesen", count, BEAMCUT_MAX_CUTS);
    }
    if (count <= 0) {
        Clear_BeamCut_Results();
        return 0;
    }
    std::string answer = _Prepare(component, a, b, c, d, count, texts);
    if (answer.empty()) return 0;
    FILE* stream = QUBOpenFile(answer.c_str(), "r");
    if (!stream) return _Refuse(answer.c_str(), "die Auswahl der Schnittgrößen hat keine Antwort geschrieben");
    int n = Read_BeamCut_Multi_File(stream, answer.c_str(), count);
    fclose(stream);
    return n;
}

int Import_BeamCutMultiResults_Ask(int a, int b, int c, int d, int count, const char* const* texts)
{
    return Import_BeamCutMultiResults0(nullptr, a, b, c, d, count, texts);
}
