// nadfile.cpp - the NAD file, the loading of an annex and the migration of the
// older annex file.
// The sections are read in the order they stand, each key known and once; a
// section the file lacks keeps the defaults of its code and is named for the
// user (NAD_Missing_Sections), a damaged one refuses the file. The migration runs once
// per user: the directory NADS in DRAM is its marker. It numbers the converted
// annexes 1, 2 ... without gaps (a block that cannot be written takes no
// number, since the list of annexes ends at the first missing file) and keeps
// the annex number its records carry, so an annex derived from the German one
// keeps the German rules.
#include "nad/nadfile.h"

#include "lib/codepage.h"
#include "lib/fieldread.h"
#include "lib/memhelp.h"
#include "lib/textfile.h"
#include "nad/nadio.h"
#include "platform/qeltwin.h"
#include "platform/qub_files.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

static const int MIGRATION_LINE = 301;
static const int QUOTED_SIZE    = 100;

static std::string s_load_error;

// The built-in annex "Deutschland", loaded once for NAD_EC2_German_Values.
static NAD_Set s_german;
static int     s_german_loaded;
static int         s_safeguard_reported[4];

// ---------------------------------------------------------------------------
// Writing and reading a whole file
// ---------------------------------------------------------------------------

static int _Section_Head(FILE* file, const char* key)
{
    return fprintf(file, "\n\n%s\n", key);
}

int NAD_Write_File(FILE* file, const NAD_Set* set)
{
    if (!file || !set) return -1;
    int failed = fprintf(file, "NAD/Version 1\n\n %d ", set->id) < 0;
    failed |= Write_Quoted_String(file, set->name) != 0;
    failed |= fprintf(file, " %d\n", set->number) < 0;
    failed |= _Section_Head(file, "#EC0") < 0 || NAD_EC0_Write(file, &set->ec0) < 0;
    failed |= fprintf(file, "\n") < 0;
    failed |= _Section_Head(file, "#EC2") < 0 || NAD_EC2_Write(file, &set->ec2) < 0;
    failed |= _Section_Head(file, "#EC3") < 0;
    NAD_EC3_Write(file, &set->ec3);
    failed |= _Section_Head(file, "#EC5") < 0 || NAD_EC5_Write(file, &set->ec5) < 0;
    failed |= _Section_Head(file, "#EC6") < 0 || NAD_EC6_Write(file, &set->ec6) < 0;
    failed |= _Section_Head(file, "#EC9") < 0;
    int result = NAD_EC9_Write(file, &set->ec9);
    return failed || ferror(file) ? -1 : result;
}

// The reason the last NAD_Read_File refused its file ("" when it did not).
static std::string s_read_refusal;

const char* NAD_Read_Refusal(void)
{
    return s_read_refusal.c_str();
}

// The reason of the first refused field, kept; the field reader is left clear
// for the next reader of the program.
static int _Read_Refused(void)
{
    s_read_refusal = Field_Refusal();
    Field_Clear();
    return 0;
}

static int _EC0(FILE* f, NAD_Set* s) { return NAD_EC0_Read(f, &s->ec0, 1); }
static int _EC2(FILE* f, NAD_Set* s) { return NAD_EC2_Read(f, &s->ec2); }
static int _EC3(FILE* f, NAD_Set* s) { return NAD_EC3_Read(f, &s->ec3, 1); }
static int _EC5(FILE* f, NAD_Set* s) { return NAD_EC5_Read(f, &s->ec5, 1); }
static int _EC6(FILE* f, NAD_Set* s) { return NAD_EC6_Read(f, &s->ec6); }
static int _EC9(FILE* f, NAD_Set* s) { return NAD_EC9_Read(f, &s->ec9); }

static const struct {
    const char* key;
    int (*read)(FILE*, NAD_Set*);
} SECTIONS[] = {{"#EC0", _EC0}, {"#EC2", _EC2}, {"#EC3", _EC3}, {"#EC5", _EC5}, {"#EC6", _EC6}, {"#EC9", _EC9}};
enum { SECTION_COUNT = sizeof SECTIONS / sizeof SECTIONS[0] };

// The keys of the sections the file last read lacks ("#EC6, #EC9").
static std::string s_missing_sections;

const char* NAD_Missing_Sections(void)
{
    return s_missing_sections.c_str();
}

// The key line of the next section, where the stream stands at its "#": the
// key whole and alone on its line, one of SECTIONS, not met before in the
// file, and ended by the writer's line end (a file that stops inside or right
// after a key was cut there). The index of its section, or -1 refused.
static int _Section_Key(FILE* file, const int seen[SECTION_COUNT])
{
    NAD_Field_Block("Abschnitte");
    char key[41];
    if (!Field_Word_Cut(file, key, sizeof key, "Abschnitt")) return -1;
    int c;
    do c = fgetc(file); while (c == ' ' || c == '\t' || c == '\r');
    if (c == EOF) {
        // the writer ends the key's line and a section follows it
        if (Field_Stream_Line_Ended(file, "Abschnitte"))
            Field_Refuse(file, "nach \"%s\" endet die Datei, sie ist abgeschnitten", key);
        return -1;
    }
    if (c != '\n') {
        ungetc(c, file);
        char after[41];
        Field_Word_Cut(file, after, sizeof after, "ein überzähliges Feld");
        return Field_Refuse(file, "\"%s\" steht nach dem Abschnitt \"%s\" in seiner Zeile", after, key) - 1;
    }
    for (int i = 0; i < SECTION_COUNT; i++) {
        if (strcmp(key, SECTIONS[i].key) != 0) continue;
        if (seen[i]) return Field_Refuse(file, "der Abschnitt \"%s\" steht zweimal in der Datei", key) - 1;
        return i;
    }
    return Field_Refuse(file, "\"%s\" ist kein Abschnitt einer Anhangsdatei (#EC0, #EC2, #EC3, #EC5, #EC6, #EC9)",
                        key) - 1;
}

// The sections in the order they stand, each key once and known. Each
// section ends where its reader stopped: a field too many or too few stands
// out there as a token before the next key (a deleted token shifts the rest,
// so the last field meets the key and is refused as not a number). A section
// the file lacks keeps the record as it was (the recommended values of the
// reset) and is named in NAD_Missing_Sections; so is an empty #EC3, and one
// without its EC3-8 part ("#EC3 (Teil EC3-8)").
static int _Read_Sections(FILE* file, NAD_Set* set)
{
    int seen[SECTION_COUNT] = {0};
    while (!NAD_At_Section_End(file) || !feof(file)) {
        const int i = _Section_Key(file, seen);
        if (i < 0) return 0;
        seen[i] = 1;
        SECTIONS[i].read(file, set);
        // A record read by its lines leaves the mode to the reader after it: the
        // rest of the block, and every reader of a stream, takes fields as a stream.
        NAD_By_Lines(0);
        if (Field_Refusal()[0] || !NAD_Section_End(file)) return 0;
        // An empty #EC3, or one without its EC3-8 part, lacks what it does
        // not hold as a section the file lacks.
        if (SECTIONS[i].read == _EC3 && NAD_EC3_Missing_Parts()[0]) seen[i] = 2;
    }
    for (int i = 0; i < SECTION_COUNT; i++) {
        if (seen[i] == 1) continue;
        if (!s_missing_sections.empty()) s_missing_sections += ", ";
        s_missing_sections += SECTIONS[i].key;
        if (seen[i] == 2 && strcmp(NAD_EC3_Missing_Parts(), "EC3-8") == 0) s_missing_sections += " (Teil EC3-8)";
    }
    return 1;
}

static int _Read_Stream(FILE* file, NAD_Set* set)
{
    Field_Clear();
    // "NAD/Version 1": the word, then the file's version as a whole integer
    // (which the sections' own versions make no use of).
    NAD_Field_Block("Kopf");
    char word[16] = "";
    int version = 0;
    if (!Field_Word(file, word, (int)sizeof word, "Kennwort") || strcmp(word, "NAD/Version") != 0 ||
        !Field_Int(file, &version, "Version")) {
        Field_Clear();
        s_read_refusal = "Zeile 1, Block Kopf: keine Anhangsdatei, die erste Zeile lautet nicht \"NAD/Version 1\"";
        return 0;
    }
    if (!Field_Int(file, &set->id, "Kennung")) return _Read_Refused();
    char name[QUOTED_SIZE];
    Read_Short_Quoted_String(file, name);
    NAD_Copy_Name(set->name, NAD_NAME_SIZE, name);
    // Nothing but blanks stands between the header and the first section: a
    // section whose key was lost would leave its values there unread.
    if (!Field_Int(file, &set->number, "Nummer") || !NAD_Section_End(file)) return _Read_Refused();
    return _Read_Sections(file, set) ? 1 : _Read_Refused();
}

// An annex file is a user's text file like the position file, read by the
// same rule: UTF-8 (also with a byte-order mark) is taken in code page 850.
int NAD_Read_File(FILE* file, NAD_Set* set)
{
    s_read_refusal.clear();
    s_missing_sections.clear();
    if (!file || !set) return 0;
    std::string text;
    FILE* stream = Text_Copy_In_850(file, &text, nullptr);
    if (!stream) {
        s_read_refusal = std::string("nicht lesbar: ") + QUBErrorText(errno ? errno : EIO);
        return 0;
    }
    const int read = _Read_Stream(stream, set);
    fclose(stream);
    return read;
}

// ---------------------------------------------------------------------------
// Loading an annex
// ---------------------------------------------------------------------------

static std::string _User_File(int n)
{
    return NAD_Env_Path("DRAM", "NADS/" + std::to_string(n) + ".NAD");
}

static int _Load_Failed(const std::string& why)
{
    s_load_error = why;
    return 0;
}

int NAD_Load(int n, const char* name, NAD_Set* set)
{
    if (!set) return _Load_Failed("kein Datensatz");
    const char* variable = n != 0 ? "DRAM" : "DATA";
    std::string path = n != 0 ? _User_File(n)
                              : NAD_Env_Path("DATA", std::string("NAD/") + (name ? name : "") +
                                                         ".NAD");
    s_read_refusal.clear();   // set again only when this file is read and refused
    if (path.empty()) return _Load_Failed(std::string(variable) + " nicht gesetzt");
    FILE* file = QUBOpenFile(path.c_str(), "r");
    if (!file) return _Load_Failed(QUBFileNameText(path.c_str()) + " nicht lesbar");
    if (!NAD_Read_File(file, set)) {
        fclose(file);
        return _Load_Failed(QUBFileNameText(path.c_str()) + ": " + NAD_Read_Refusal());
    }
    set->is_user = n > 0;
    NAD_EC1_Load(n, set->name, &set->ec1);
    NAD_EC1_Set_Number(&set->ec1, set->number);
    NAD_EC2_Set_Number(&set->ec2, set->number);
    NAD_EC3_Set_Number(&set->ec3, set->number);
    NAD_EC5_Set_Number(&set->ec5, set->number);
    NAD_EC6_Set_Number(&set->ec6, set->number);
    NAD_EC9_Set_Number(&set->ec9, set->number);
    fclose(file);
    s_load_error.clear();
    return 1;
}

const char* NAD_Last_Load_Error(void)
{
    return s_load_error.c_str();
}

int NAD_Write_User_File(int n, const NAD_Set* set)
{
    std::string path = _User_File(n);
    if (path.empty()) {
        NAD_Complain("NAD: Anhang %d nicht geschrieben: DRAM nicht gesetzt", n);
        return 0;
    }
    if (!set) {
        if (remove(path.c_str()) == 0) return 1;
        NAD_Complain("NAD: %s nicht gelöscht", QUBFileNameText(path.c_str()).c_str());
        return 0;
    }
    FILE* file = QUBOpenFile(path.c_str(), "w");
    int written = file && NAD_Write_File(file, set) >= 0;
    if (file && fclose(file) != 0) written = 0;
    if (!written) NAD_Complain("NAD: %s nicht geschrieben", QUBFileNameText(path.c_str()).c_str());
    return written;
}


// ---------------------------------------------------------------------------
// The EN 1992 values of the built-in German annex
// ---------------------------------------------------------------------------

NAD_EC2_Param* NAD_EC2_German_Values(NAD_EC2_Param* r)
{
    if (!r) return nullptr;
    if (!s_german_loaded) {
        s_german_loaded = 1;
        NAD_Copy_Name(s_german.name, sizeof s_german.name, NAD_NAME_GERMANY);
        NAD_EC2_Defaults(&s_german.ec2);
        if (!NAD_Load(0, NAD_NAME_GERMANY, &s_german)) {
            NAD_Complain("NAD: EN-1992-Werte von \"%s\" nicht lesbar (%s); es gelten die "
                         "empfohlenen Werte", NAD_NAME_GERMANY, NAD_Last_Load_Error());
        }
    }
    NAD_EC2_Copy(r, &s_german.ec2);
    return r;
}

// ---------------------------------------------------------------------------
// The built-in defaults of a set
// ---------------------------------------------------------------------------

void NAD_Set_Defaults(NAD_Set* set)
{
    if (!set) return;
    set->id = NAD_ID_STANDARD;
    set->is_user = 0;
    set->number = 0;
    NAD_Copy_Name(set->name, NAD_NAME_SIZE, "EC-Standard");
    NAD_EC0_Defaults(&set->ec0);
    NAD_EC2_Defaults(&set->ec2);
    NAD_EC3_Defaults(&set->ec3);
    NAD_EC5_Defaults(&set->ec5);
    NAD_EC6_Defaults(&set->ec6);
    NAD_EC9_Defaults(&set->ec9);
}

// ---------------------------------------------------------------------------
// Migration of NADs-EC2.DEF
// ---------------------------------------------------------------------------

static const char* const SAFEGUARD_REASON[4] = {
    "", "DRAM nicht gesetzt", "Verzeichnis NADS nicht angelegt", "Verzeichnis NADS nicht zugänglich"};

void NAD_File_Release(void)
{
    for (int& reported : s_safeguard_reported) reported = 0;
}

// Codes 1 to 3 go to standard output each time; the user is told once a run.
static void _Safeguard_Error(int code, const std::string& dir)
{
    printf("Safeguard_Proper_Version: ERROR %d\n", code);
    if (s_safeguard_reported[code]) return;
    s_safeguard_reported[code] = 1;
    NAD_Complain("NAD: %s%s%s: keine benutzerdefinierten Anhänge", SAFEGUARD_REASON[code],
                 dir.empty() ? "" : " ", QUBFileNameText(dir.c_str()).c_str());
}

static int _Is_Directory(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The annex number a block's records carry: an annex derived from the German
// one keeps its rules.
static int _Block_Number(const NAD_Set* scratch)
{
    if (scratch->ec3.number != 0) return scratch->ec3.number;
    if (scratch->ec2.number != 0) return scratch->ec2.number;
    return scratch->ec5.number;
}

// Reads one "#NAD" block after its key line into the scratch set.
static void _Read_Old_Block(FILE* old, NAD_Set* scratch)
{
    NAD_Set_Defaults(scratch);
    int id = 0;
    if (fscanf(old, " %d", &id) != 1) id = 0;
    char name[QUOTED_SIZE];
    Read_Short_Quoted_String(old, name);
    NAD_EC2_Read(old, &scratch->ec2);
    NAD_EC3_Read(old, &scratch->ec3, 0);
    NAD_EC5_Read(old, &scratch->ec5, 0);
    NAD_EC0_Read(old, &scratch->ec0, 0);
    scratch->id = id;
    scratch->number = _Block_Number(scratch);
    NAD_Copy_Name(scratch->name, NAD_NAME_SIZE, name);
}

static void _Convert_Old_File(FILE* old)
{
    NAD_Set* scratch = (NAD_Set*)Mem_Calloc(__FILE__, __LINE__, "NAD_Set", 1, sizeof(NAD_Set));
    if (!scratch) Memory_Shortage_Abort();
    int n = 1;
    char line[MIGRATION_LINE];
    while (NAD_Read_Line(old, line, MIGRATION_LINE)) {
        if (strncmp(line, "#NAD", 4) != 0) continue;
        _Read_Old_Block(old, scratch);
        std::string path = _User_File(n);
        FILE* file = QUBOpenFile(path.c_str(), "w");
        int written = file && NAD_Write_File(file, scratch) >= 0;
        if (file && fclose(file) != 0) written = 0;
        if (written) {
            n++;
        } else {
            remove(path.c_str());
            NAD_Complain("NAD: Anhang \"%s\" aus NADs-EC2.DEF nicht übernommen (%s)",
                         scratch->name, QUBFileNameText(path.c_str()).c_str());
        }
    }
    Mem_Free(__FILE__, __LINE__, "NAD_Set", scratch);
}

void Safeguard_Proper_Version(void)
{
    const char* dram = QUBGetEnv("DRAM");
    if (!dram) {
        _Safeguard_Error(1, "");
        return;
    }
    std::string dir = std::string(dram) + "/NADS";
    if (_Is_Directory(dir)) return;
    if (mkdir(dir.c_str(), 0777) != 0) {
        _Safeguard_Error(2, dir);
        return;
    }
    if (!_Is_Directory(dir) || access(dir.c_str(), R_OK | W_OK | X_OK) != 0) {
        _Safeguard_Error(3, dir);
        return;
    }
    FILE* old = QUBOpenFile((std::string(dram) + "/NADs-EC2.DEF").c_str(), "r");
    if (!old) return;
    _Convert_Old_File(old);
    fclose(old);
}
