// nadset.cpp - the national annex in force, the list of annexes and the
// position block that names the annex.
// The active name is the annex the position chose (the list marks it and the
// position file stores it); NAD_Get_Name tells the annex whose values are in
// force. The two differ only when the chosen annex could not be loaded: then
// the recommended values are in force, the user is told so, and the print list
// names "EC-Standardparameter", while the position keeps its choice for a run
// in which the annex can be read again.
#include "nad/nadset.h"

#include "lib/codepage.h"
#include "lib/fieldread.h"
#include "lib/memhelp.h"
#include "lib/textfile.h"
#include "nad/nadapp.h"
#include "nad/nadfile.h"
#include "nad/nadio.h"
#include "nad/nadsel.h"
#include "platform/qeltwin.h"
#include "platform/qub_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

static const int HEADER_LINE  = 201;   // the first line of an annex file, up to 200 characters
static const int QUOTED_SIZE  = 100;
static const int DISPLAY_SIZE = 64;
static const int DISPLAY_NAME = 43;    // characters of a user annex's name before the suffix
static const int NAME_LINE    = 1025;  // the line of the position block that holds the name

// The annex in force: invalid (id -1) until the first activation.
static NAD_Set        s_set = {-1, -1, -1, {0}, {}, {}, {}, {}, {}, {}, {}};
static NAD_List_Entry s_list[NAD_LIST_MAX];
static int            s_count;
static char*          s_active_name;
static int            s_active_id;
static int            s_ec1_pending = 1;   // the EC1 structure is read at the first reset
static int            s_standard_in_force; // the chosen annex could not be loaded
static int            s_damage_ends_run;   // a refused annex file ends a batch run
static std::string    s_annex_refusal;     // why the annex in force was refused
static int            s_overflow_reported;
static char           s_display_name[DISPLAY_SIZE];
static std::string    s_replaced_note;     // the annex the position named could not be used
static std::string    s_replacement;       // the annex taken in its place
static std::string    s_unloaded_note;     // the annex chosen could not be loaded: the recommended values apply
static std::string    s_unloaded_told;     // the annex and reason last said on standard error
static std::string    s_annex_note;        // the note of the print list, both of the above
static std::string    s_missing_note;      // the annex in force lacks sections: their recommended values apply
static std::string    s_missing_told;      // the annex and sections last said on standard error
// The user's annex files the last list could not take (n.NAD and why), each
// said once a run on standard error (s_unlisted_told).
static std::vector<std::string> s_unlisted_why;
static std::vector<NAD_Unlisted_Annex> s_unlisted;
static std::vector<std::string> s_unlisted_told;
static std::string    s_unlisted_note;

// ---------------------------------------------------------------------------
// Helpers
// ---------------------------------------------------------------------------

static char* _Copy(const char* text)
{
    char* copy = Mem_Strdup(__FILE__, __LINE__, "NAD name", text ? text : "");
    if (!copy) Memory_Shortage_Abort();
    return copy;
}

static void _Replace_Active(const char* name)
{
    char* copy = name ? _Copy(name) : nullptr;
    Mem_Free(__FILE__, __LINE__, "NAD name", s_active_name);
    s_active_name = copy;
}

static void _Preparing(void)
{
    NAD_Trace("\nSET: Preparing %s ...\n", s_active_name);
}

// Step R: the built-in defaults of every record; the EC1 tables take the
// recommended values over the structure read at the first reset.
static void _Reset(void)
{
    if (s_ec1_pending) NAD_EC1_Load_Structure(&s_set.ec1);
    NAD_Set_Defaults(&s_set);
    NAD_EC1_Load_Standard(&s_set.ec1);
    s_ec1_pending = 0;
}

// Step E: an annex is active; with scan, the application registry is read first.
static void _Ensure(int scan)
{
    if (scan) NAD_App_Scan();
    if (s_active_name) return;
    NAD_Load_List();
    _Replace_Active(NAD_NAME_GERMANY);
    _Preparing();
    NAD_Activate();
}

// Step V: a name that became active without an activation (through
// NAD_Load_List) is activated now, so that the records always hold the values
// of the annex that NAD_Get_Name reports.
static void _Validate(void)
{
    if (s_set.id < 0) NAD_Activate();
}

static void _Append_Entry(const char* name, int list_id, int user_number)
{
    NAD_List_Entry* entry = &s_list[s_count++];
    entry->name = _Copy(name);
    entry->list_id = list_id;
    entry->user_number = user_number;
}

static int _Read_Block_Name(FILE* file, char name[QUOTED_SIZE]);

// A user annex file n.NAD that the list cannot take, with why: said once a
// run on standard error with its path, kept for the print list's heading and
// the selection sheet (NAD_Get_Unlisted), never a blank entry of the list.
static void _Unlisted(int n, const char* path, const std::string& why)
{
    s_unlisted_why.push_back(why);
    s_unlisted.push_back({n, nullptr});
    const std::string told = std::string(path) + "\n" + why;
    if (std::find(s_unlisted_told.begin(), s_unlisted_told.end(), told) != s_unlisted_told.end()) return;
    s_unlisted_told.push_back(told);
    NAD_Complain("NAD: Anhangsdatei %s nicht in der Auswahl: %s", QUBFileNameText(path).c_str(), why.c_str());
}

// Entry n of the user's annexes from the header of n.NAD: the id and the name
// in « », in code page 850 or in UTF-8 as a text editor on Linux saves it
// (the annex's reader takes the file in either: NAD_Read_File). "" when it
// is listed; else why it is not: no header, an id that is no whole number
// (with its line and token), no name in « » or an empty one, which the list
// would show as a blank entry and no position could name.
static std::string _Append_User_Annex(FILE* file, int n)
{
    char line[HEADER_LINE];
    char name[QUOTED_SIZE] = "";
    int id = 0;
    char token[32] = "";
    if (!NAD_Read_Line(file, line, HEADER_LINE) || fscanf(file, " %31s", token) != 1)
        return ferror(file) ? std::string("nicht lesbar: ") + QUBErrorText(errno ? errno : EIO)
                            : "keine Kopfzeile mit Kennung und Namen in « »";
    // the token by the strict integer reader, the grammar the annex's own
    // reader takes the id in (NAD_Read_File); the list is read beside
    // another file's fields, so it keeps the block of that reader
    if (!Field_Int_Text(token, &id))
        return "Zeile " + std::to_string(Field_Line_Of(file, ftell(file) - (long)strlen(token))) + ": Kennung \"" +
               token + "\" ist keine ganze Zahl";
    const int length = _Read_Block_Name(file, name);
    if (length < 0) return "kein Name in « » nach der Kennung";
    if (length == 0) return "ein leerer Name in « »";
    _Append_Entry(name, id, n);
    return "";
}

// ---------------------------------------------------------------------------
// The list and the activation
// ---------------------------------------------------------------------------

const char* NAD_Load_List(void)
{
    Safeguard_Proper_Version();
    if (s_count == 0) {
        _Append_Entry(NAD_NAME_STANDARD, NAD_ID_STANDARD, 0);
        _Append_Entry(NAD_NAME_GERMANY, NAD_ID_GERMANY, 0);
    }
    while (s_count > 2) {
        s_count--;
        Mem_Free(__FILE__, __LINE__, "NAD name", s_list[s_count].name);
        s_list[s_count].name = nullptr;
    }
    s_unlisted.clear();
    s_unlisted_why.clear();
    const char* dram = QUBGetEnv("DRAM");
    if (!dram) return nullptr;
    // The user's annexes are numbered without gaps: the first missing number
    // ends the list. A file at a number that cannot be read (a FIFO, a
    // folder, no permission) is named and the list goes on.
    for (int n = 1;; n++) {
        std::string path = std::string(dram) + "/NADS/" + std::to_string(n) + ".NAD";
        struct stat info;
        if (lstat(path.c_str(), &info) != 0) break;
        FILE* file = QUBOpenFile(path.c_str(), "r");
        if (!file) {
            _Unlisted(n, path.c_str(), std::string("nicht lesbar: ") + QUBErrorText(errno));
            continue;
        }
        if (s_count >= NAD_LIST_MAX) {
            fclose(file);
            if (!s_overflow_reported) {
                NAD_Complain("NAD: mehr als %d Anhänge; %s und die folgenden fehlen in der "
                             "Auswahl", NAD_LIST_MAX - 2, path.c_str());
            }
            s_overflow_reported = 1;
            break;
        }
        errno = 0;
        const std::string why = _Append_User_Annex(file, n);
        fclose(file);
        if (!why.empty()) _Unlisted(n, path.c_str(), why);
    }
    for (size_t i = 0; i < s_unlisted.size(); i++) s_unlisted[i].why = s_unlisted_why[i].c_str();
    if (!s_active_name) _Replace_Active(NAD_NAME_GERMANY);
    return s_active_name;
}

const NAD_Unlisted_Annex* NAD_Get_Unlisted(int* count)
{
    if (count) *count = (int)s_unlisted.size();
    return s_unlisted.data();
}

// "DRAM/NADS/1.NAD (ein leerer Name in « »), DRAM/NADS/3.NAD (...)": the files
// as the environment names their folder, as the notes of the list do.
static std::string _Unlisted_Files(void)
{
    std::string files;
    for (const NAD_Unlisted_Annex& u : s_unlisted)
        files += (files.empty() ? "" : ", ") + std::string("DRAM/NADS/") + std::to_string(u.user_number) + ".NAD (" +
                 u.why + ")";
    return files;
}

const char* NAD_Unlisted_Annexes_Note(void)
{
    s_unlisted_note.clear();
    if (!s_unlisted.empty())
        s_unlisted_note = (s_unlisted.size() == 1 ? "Anhangsdatei nicht in der Auswahl: "
                                                  : "Anhangsdateien nicht in der Auswahl: ") + _Unlisted_Files();
    return s_unlisted_note.c_str();
}

// An annex file that lacks whole sections (one written before their code
// existed) is loaded with the recommended values of those codes: said once a
// run on standard error, and noted for the print list's heading.
static void _Note_Missing_Sections(int loaded)
{
    const std::string missing = loaded ? NAD_Missing_Sections() : "";
    s_missing_note.clear();
    if (missing.empty()) {
        s_missing_told.clear();
        return;
    }
    const std::string annex = s_active_name ? s_active_name : "";
    const bool one = missing.find(',') == std::string::npos;
    s_missing_note = "Anhangsdatei \"" + annex + "\" ohne " + (one ? "Abschnitt " : "Abschnitte ") + missing +
                     ": dafür gelten die empfohlenen Werte (\"" NAD_NAME_STANDARD "\")";
    if (annex + "\n" + missing != s_missing_told) NAD_Complain("NAD: %s", s_missing_note.c_str());
    s_missing_told = annex + "\n" + missing;
}

const char* NAD_Missing_Sections_Note(void)
{
    return s_missing_note.c_str();
}

void NAD_Damaged_Annex_Ends_Run(int on) { s_damage_ends_run = on; }
const char* NAD_Annex_Refusal(void) { return s_annex_refusal.c_str(); }

int NAD_Activate(void)
{
    int user = 0;
    const char* file_name = NAD_NAME_GERMANY;
    int found = -1;
    for (int i = 0; s_active_name && i < s_count; i++) {
        if (strcmp(s_list[i].name, s_active_name) == 0) {
            found = i;
            break;
        }
    }
    if (found >= 0) {
        s_active_id = s_list[found].list_id;
        user = s_list[found].user_number;
        if (user == 0 && found == 0) file_name = "Standard";
    } else {
        NAD_Trace("Can't find %s, taking Deutschland instead\n",
                  s_active_name ? s_active_name : "(null)");
        _Replace_Active(NAD_NAME_GERMANY);
        s_active_id = s_count > 1 ? s_list[1].list_id : NAD_ID_GERMANY;
        user = s_count > 1 ? s_list[1].user_number : 0;
    }
    _Reset();
    int loaded = NAD_Load(user, file_name, &s_set);
    std::string why = NAD_Last_Load_Error();
    if (loaded && s_set.id < 0) {
        why = "ungültige Kennung " + std::to_string(s_set.id);
        loaded = 0;
    }
    // A file refused part-way leaves what it read before the refused field:
    // the recommended values take over whole.
    if (!loaded) _Reset();
    s_standard_in_force = !loaded;
    const std::string told = s_annex_refusal;   // a run activates more than once
    s_annex_refusal.clear();
    const bool refused = !loaded && NAD_Read_Refusal()[0] && s_damage_ends_run;
    if (refused) {
        s_annex_refusal = why;
        if (why != told) NAD_Complain("NAD: Anhang \"%s\" nicht geladen (%s)", s_active_name, why.c_str());
    }
    _Note_Missing_Sections(loaded);
    // The recommended values in place of the annex chosen: said once a run
    // (a run activates more than once), and noted for the print list.
    s_unloaded_note.clear();
    if (loaded) s_unloaded_told.clear();
    if (!loaded && !refused) {
        const std::string annex = s_active_name ? s_active_name : "";
        if (annex + "\n" + why != s_unloaded_told) {
            NAD_Complain("NAD: Anhang \"%s\" nicht geladen (%s); es gelten die empfohlenen Werte "
                         "(%s)", annex.c_str(), why.c_str(), NAD_NAME_STANDARD);
        }
        s_unloaded_told = annex + "\n" + why;
        s_unloaded_note = "Nationaler Anhang \"" + annex + "\" nicht geladen (" + why +
                          "), es gelten die empfohlenen Werte (\"" NAD_NAME_STANDARD "\")";
    }
    return loaded;
}

// The selection: the sheet of the interactive program or, while none is
// installed, the active annex kept. Every way out of a selection activates an
// annex, so that the set in force always matches the active name.
static int _Select_Annex(void)
{
    const int result = NAD_Selection_Sheet();
    if (result != NAD_NO_SHEET) {
        s_replaced_note.clear();   // the user chose the annex in force
        return result;
    }
    NAD_Load_List();
    return NAD_Activate();
}

// The position named an annex that cannot be used and "Deutschland" is taken in
// its place: the user is told on standard error (or by the warning sheet), and
// the print list repeats it while the annex taken is in force.
static void _Note_Replacement(const std::string& what)
{
    s_replacement = s_active_name ? s_active_name : "";
    s_replaced_note = what + ", \"" + s_replacement + "\" angenommen";
}

int NAD_Set_By_Name(const char* name)
{
    std::string requested = name ? name : "";
    s_replaced_note.clear();
    NAD_Load_List();
    if (!name) {
        _Replace_Active(NAD_NAME_GERMANY);
        _Preparing();
        return NAD_Activate();
    }
    const int local = requested == NAD_NAME_LOCAL;
    _Replace_Active(local ? NAD_NAME_GERMANY : requested.c_str());
    _Preparing();
    NAD_Activate();
    if (local) {
        _Note_Replacement("Eigener Anhang der Positionsdatei (\"" NAD_NAME_LOCAL "\") nicht verfügbar");
        NAD_Complain("NAD: die Position enthält einen eigenen Anhang, der keinem vorhandenen "
                     "entspricht; es gilt \"%s\"", NAD_NAME_GERMANY);
        return 0;
    }
    if (requested == s_active_name) return 0;
    // the list's annex heading and the notes name the folder searched as the
    // environment names it; standard error (the warning) names its path
    // the files that could not be listed may hold it: named with why
    _Note_Replacement("Nationaler Anhang \"" + requested + "\" der Positionsdatei nicht gefunden (keine " +
                      std::string(s_unlisted.empty() ? "" : "lesbare ") + "Anhangsdatei in DRAM/NADS trägt diesen Namen" +
                      (s_unlisted.empty() ? std::string("") : "; nicht in der Auswahl: " + _Unlisted_Files()) + ")");
    if (NAD_Warning_Sheet(requested.c_str(), s_active_name)) return _Select_Annex();
    return 0;
}

// ---------------------------------------------------------------------------
// Getters
// ---------------------------------------------------------------------------

const char* NAD_Get_Name(void)
{
    _Ensure(1);
    _Validate();
    return s_standard_in_force ? NAD_NAME_STANDARD : s_active_name;
}

const char* NAD_Replaced_Annex_Note(void)
{
    const bool replaced = !s_replaced_note.empty() && s_active_name && s_replacement == s_active_name;
    const bool unloaded = s_standard_in_force && !s_unloaded_note.empty();
    s_annex_note = replaced ? s_replaced_note : "";
    if (unloaded) s_annex_note += (replaced ? "; " : "") + s_unloaded_note;
    return s_annex_note.c_str();
}

const char* NAD_Get_Display_Name(void)
{
    const char* name = NAD_Get_Name();
    if (strcmp(name, NAD_NAME_GERMANY) == 0 || strcmp(name, NAD_NAME_STANDARD) == 0) return name;
    snprintf(s_display_name, sizeof s_display_name, "%.*s (benutzerdefiniert)", DISPLAY_NAME,
             name);
    return s_display_name;
}

int NAD_Get_Id(void)
{
    _Ensure(1);
    return s_active_id;
}

int NAD_Get_Number(void)
{
    _Ensure(1);
    _Validate();
    return s_set.number;
}

static NAD_Set* _In_Force(void)
{
    _Ensure(1);
    _Validate();
    return &s_set;
}

NAD_EC0_Param*  NAD_Get_EC0(void) { return &_In_Force()->ec0; }
NAD_EC1_Tables* NAD_Get_EC1(void) { return &_In_Force()->ec1; }
NAD_EC2_Param*  NAD_Get_EC2(void) { return &_In_Force()->ec2; }
NAD_EC3_Param*  NAD_Get_EC3(void) { return &_In_Force()->ec3; }
NAD_EC5_Param*  NAD_Get_EC5(void) { return &_In_Force()->ec5; }
NAD_EC6_Param*  NAD_Get_EC6(void) { return &_In_Force()->ec6; }
NAD_EC9_Param*  NAD_Get_EC9(void) { return &_In_Force()->ec9; }

const NAD_List_Entry* NAD_Get_List(int* count)
{
    if (count) *count = s_count;
    return s_list;
}

const char* NAD_Get_Active_Name(void)
{
    return s_active_name;
}

void NAD_Set_Active_Name(const char* name)
{
    _Replace_Active(name);
}

void NAD_Release_All(void)
{
    NAD_EC1_Free(&s_set.ec1);
    memset(&s_set, 0, sizeof s_set);
    s_set.id = s_set.is_user = s_set.number = -1;
    for (int i = 0; i < s_count; i++) {
        Mem_Free(__FILE__, __LINE__, "NAD name", s_list[i].name);
        s_list[i].name = nullptr;
    }
    s_count = 0;
    _Replace_Active(nullptr);
    s_active_id = 0;
    s_ec1_pending = 1;
    s_standard_in_force = 0;
    s_annex_refusal.clear();
    s_replaced_note.clear();
    s_replacement.clear();
    s_overflow_reported = 0;
    s_unloaded_note.clear();
    s_unloaded_told.clear();
    s_missing_note.clear();
    s_missing_told.clear();
    s_unlisted.clear();
    s_unlisted_why.clear();
    s_unlisted_told.clear();
    s_unlisted_note.clear();
    NAD_File_Release();
}

// ---------------------------------------------------------------------------
// The position block and the other entries
// ---------------------------------------------------------------------------

// The name of the block: the first line after the keyword that is not empty,
// as this program writes it (code page 850, « and » the bytes 0xAE and 0xAF) or
// as a text editor on Linux saves it (UTF-8, « and » two bytes each, an umlaut
// two bytes). A line that is valid UTF-8 is turned into code page 850 first; a
// line in code page 850 that begins with its « (0xAE, a UTF-8 continuation
// byte) is never valid UTF-8, so the two cannot be taken for each other. The
// name ends at » or at the line end and keeps at most QUOTED_SIZE - 1 bytes.
// Returns the name's length, -1 when the line holds no name in « ».
static int _Read_Block_Name(FILE* file, char name[QUOTED_SIZE])
{
    name[0] = 0;
    int c;
    do c = fgetc(file); while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    char line[NAME_LINE];
    int length = 0;
    for (; c != EOF && c != '\n'; c = fgetc(file))
        if (length < NAME_LINE - 1 && c != 0) line[length++] = (char)c;
    line[length] = 0;
    UTF8_To_850_In_Place(line);   // code page 850 (not valid UTF-8) stays as it is
    const char* open = line;
    if ((unsigned char)*open != (unsigned char)'«') return -1;
    const char* close = strchr(open + 1, (unsigned char)'»');
    int size = close ? (int)(close - open - 1) : (int)strcspn(open + 1, "\r");
    if (size > QUOTED_SIZE - 1) size = QUOTED_SIZE - 1;
    memcpy(name, open + 1, (size_t)size);
    name[size] = 0;
    return size;
}

int NAD_Read_Position(FILE* file)
{
    char name[QUOTED_SIZE];
    s_replaced_note.clear();
    const int block = Find_Keyword_Line("ACTIV_NADNAME", file, nullptr);
    const int length = block ? _Read_Block_Name(file, name) : 0;
    if (length >= 1) return NAD_Set_By_Name(name);
    NAD_Load_List();
    _Replace_Active(NAD_NAME_GERMANY);
    _Preparing();
    const int loaded = NAD_Activate();
    // A block whose name cannot be read, or is empty, names an annex all the
    // same (the position file's reader refuses both: NAD_Check_Position_Block).
    if (block && length <= 0) {
        NAD_Complain("NAD: nach ACTIV_NADNAME steht %s; es gilt \"%s\"",
                     length < 0 ? "kein Name in « »" : "ein leerer Name in « »", NAD_NAME_GERMANY);
        _Note_Replacement("Name des nationalen Anhangs in der Positionsdatei nicht lesbar");
    }
    return loaded;
}

// ---------------------------------------------------------------------------
// The block as its writer writes it
// ---------------------------------------------------------------------------

static const char* const POSITION_BLOCK = "Nationaler Anhang";

// The next line that is not blank from where the stream stands: its text
// without the line end into line, its offset into *mark; 0 at the end of the
// stream.
static int _Next_Line(FILE* file, std::string* line, long* mark)
{
    for (;;) {
        *mark = ftell(file);
        line->clear();
        int c;
        while ((c = fgetc(file)) != EOF && c != '\n') line->push_back((char)c);
        if (line->find_first_not_of(" \t\r\f\v") != std::string::npos) return 1;
        if (c == EOF) return 0;
    }
}

// The first word of the text (at most 40 bytes), for the refusal lines.
static std::string _First_Word(const std::string& text)
{
    const size_t start = text.find_first_not_of(" \t\r\f\v");
    if (start == std::string::npos) return "";
    const size_t end = text.find_first_of(" \t\r\f\v", start);
    return text.substr(start, std::min(end == std::string::npos ? text.size() : end, start + 40) - start);
}

static int _Blank(const std::string& text)
{
    return text.find_first_not_of(" \t\r\f\v") == std::string::npos;
}

// A line of the block in code page 850: one that is valid UTF-8 (a block
// written by a text editor on Linux at the end of a code-page-850 file) is
// turned into it; any other stays as it is.
static std::string _Line_In_850(const std::string& line)
{
    std::vector<char> text(line.begin(), line.end());
    text.push_back(0);
    if (std::find(text.begin(), text.end() - 1, 0) != text.end() - 1) return line;
    UTF8_To_850_In_Place(text.data());
    return text.data();
}

int NAD_Check_Position_Block(FILE* file)
{
    if (!file) return 0;
    const long start = ftell(file);
    std::string line;
    long mark = start;
    int whole = 0;
    const std::string key = "ACTIV_NADNAME";
    if (!_Next_Line(file, &line, &mark)) {
        Field_Refuse_At_Mark(file, start > 0 ? start - 1 : 0, POSITION_BLOCK,
                             "es fehlt der Block ACTIV_NADNAME mit dem Namen des nationalen Anhangs "
                             "(die Datei ist nach den Einstellungen abgeschnitten)");
    } else if (_First_Word(line) != key) {
        // a line doubled, or the key line deleted (the name would be lost)
        Field_Refuse_At_Mark(file, mark, POSITION_BLOCK, "\"%s\" steht, wo der Block ACTIV_NADNAME beginnt",
                             _First_Word(line).c_str());
    } else if (!_Blank(line.substr(line.find(key) + key.size()))) {
        Field_Refuse_At_Mark(file, mark, POSITION_BLOCK, "\"%s\" steht nach ACTIV_NADNAME in seiner Zeile",
                             _First_Word(line.substr(line.find(key) + key.size())).c_str());
    } else if (!_Next_Line(file, &line, &mark)) {
        Field_Refuse_At_Mark(file, mark, POSITION_BLOCK, "nach ACTIV_NADNAME fehlt der Name des nationalen Anhangs");
    } else {
        // the name in « » (code page 850; a UTF-8 file was turned into it, a
        // UTF-8 block behind a code-page-850 record is turned here)
        line = _Line_In_850(line);
        const size_t open = line.find_first_not_of(" \t");
        const size_t close = line.find((char)0xAF);
        if ((unsigned char)line[open] != 0xAE || close == std::string::npos) {
            Field_Refuse_At_Mark(file, mark, POSITION_BLOCK, "nach ACTIV_NADNAME steht kein Name in « »");
        } else if (close == open + 1) {
            // an empty name would be taken for "Deutschland" without a word
            Field_Refuse_At_Mark(file, mark, POSITION_BLOCK, "nach ACTIV_NADNAME steht ein leerer Name in « »");
        } else if (!_Blank(line.substr(close + 1))) {
            Field_Refuse_At_Mark(file, mark, POSITION_BLOCK, "\"%s\" steht nach dem Namen des nationalen Anhangs",
                                 _First_Word(line.substr(close + 1)).c_str());
        } else if (_Next_Line(file, &line, &mark)) {
            Field_Refuse_At_Mark(file, mark, POSITION_BLOCK, "\"%s\" steht nach dem Block ACTIV_NADNAME",
                                 _First_Word(line).c_str());
        } else {
            whole = 1;
        }
    }
    clearerr(file);
    fseek(file, start, SEEK_SET);
    // the writer ends the name's line too: a file cut inside it was cut
    return whole && Field_Stream_Line_Ended(file, POSITION_BLOCK);
}

int NAD_Write_Position(FILE* file, int)
{
    if (!file) return 1;
    _Ensure(0);
    if (fprintf(file, "\n\nACTIV_NADNAME\n") < 0) return 1;
    if (Write_Quoted_String(file, s_active_name) != 0) return 1;
    return fprintf(file, "\n") < 0;
}

void NAD_Init(int) {}

int NAD_Select(void)
{
    return _Select_Annex();
}

int NAD_Load_EC1_DIN_1055(void)
{
    return NAD_EC1_Load(0, "DIN 1055-(4+5)", &s_set.ec1);
}

int NAD_Export_EC2_File(const char* stem)
{
    if (!stem) return 0;
    _Ensure(0);
    _Validate();   // a name made active by NAD_Load_List alone has no values yet
    std::string path = std::string(stem) + "_EC2.NAD";
    FILE* file = QUBOpenFile(path.c_str(), "w");
    int written = file && NAD_Write_File(file, &s_set) >= 0;
    if (file && fclose(file) != 0) written = 0;
    if (!written) NAD_Complain("NAD: %s nicht geschrieben", QUBFileNameText(path.c_str()).c_str());
    return written;
}
