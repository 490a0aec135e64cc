// nadapp.cpp - the application registry and the rule filters of EC3 and EC9.
// An application definition file takes part when its line "#NADS" carries a
// number other than 0: a positive number is the code set without masks; a
// negative one is followed by ten words, one per code, of which a word longer
// than one character, or the word "1", is the code's mask. Mask words are read
// whole and kept up to MASK_SIZE - 1 characters; a rule beyond a mask's length
// is hidden. Keywords are sought from the file start, so blocks may stand in
// any order.
#include "nad/nadapp.h"

#include "lib/memhelp.h"
#include "lib/textfile.h"
#include "nad/nadio.h"
#include "platform/qeltwin.h"
#include "platform/qub_files.h"

#include <cctype>
#include <cstring>
#include <string>

static const int MASK_SIZE   = 128;
static const int QUOTED_SIZE = 100;

static NAD_App_Selection s_registry = {{}, 0, 0, 0, -1, 0, 0, 1};
static int s_scanned;
static int s_listings;   // listings of EXEC since the last reset
static int s_overflow_reported;
static int s_ec3_show[NAD_EC3_RULES];
static int s_ec9_show[NAD_EC9_RULES];

static char* _Copy(const char* text)
{
    char* copy = Mem_Strdup(__FILE__, __LINE__, "NAD_App_Entry", text);
    if (!copy) Memory_Shortage_Abort();
    return copy;
}

// The ten mask words after a negative "#NADS"; codes without a word keep no mask.
static void _Read_Masks(FILE* file, NAD_App_Entry* entry)
{
    char word[MASK_SIZE];
    for (int c = 0; c < NAD_CODES && NAD_Read_Word(file, word, MASK_SIZE); c++) {
        if (strlen(word) <= 1 && strcmp(word, "1") != 0) continue;
        entry->masks[c] = _Copy(word);
        entry->code_set |= 1 << c;
    }
    entry->has_masks = 1;
}

// The «text» after the keyword line, or the fallback without the keyword.
static std::string _Keyword_Text(FILE* file, const char* key, const char* fallback)
{
    if (!Find_Keyword_Line(key, file, nullptr)) return fallback;
    char text[QUOTED_SIZE];
    Read_Short_Quoted_String(file, text);
    return text;
}

static void _Read_App_File(const std::string& path, const char* directory, const char* file_name)
{
    int number;
    if (strlen(file_name) < 4 || sscanf(file_name + 3, "%4d", &number) != 1 || number <= 0) return;
    FILE* file = QUBOpenFile(path.c_str(), "r");
    if (!file) return;
    int nads = 0;
    Find_Keyword_Line("#NADS", file, &nads);
    if (nads == 0) {
        fclose(file);
        return;
    }
    if (s_registry.count >= NAD_APP_MAX) {
        if (!s_overflow_reported) {
            NAD_Complain("NAD: mehr als %d Anwendungen; %s wird nicht berücksichtigt", NAD_APP_MAX,
                         path.c_str());
        }
        s_overflow_reported = 1;
        fclose(file);
        return;
    }
    NAD_App_Entry* entry = &s_registry.entries[s_registry.count];
    memset(entry, 0, sizeof *entry);
    if (nads < 0) _Read_Masks(file, entry);
    else entry->code_set = nads;
    std::string name = _Keyword_Text(file, "#NAME", directory);
    std::string group = _Keyword_Text(file, "#SERVICE", "Bauteil");
    if (Find_Keyword_Line("#GROUP", file, nullptr)) {
        char text[QUOTED_SIZE];
        Skip_Rest_Of_Line(file);
        Read_Short_Quoted_String(file, text);
        group = text;
    }
    for (char& c : name) c = (char)toupper((unsigned char)c);
    entry->name = _Copy(name.c_str());
    entry->group = _Copy(group.c_str());
    entry->app_number = number;
    s_registry.count++;
    fclose(file);
}

static void _Scan_Directory(const std::string& exec, const char* directory)
{
    std::string dir = exec + "/" + directory;
    DOS_Find_Record files;
    if (!DOSFindFirstFile((dir + "/APP*.DEF").c_str(), &files)) return;
    do {
        _Read_App_File(dir + "/" + files.name, directory, files.name);
    } while (DOSFindNext(&files));
    DOSFindClose(&files);
}

// Once EXEC is known the folder is listed once: a folder without
// subdirectories (the batch run's EXEC holds only the programs) found nothing
// and was listed again at every read of the annex in force, twice for every
// load combination.
void NAD_App_Scan(void)
{
    if (s_scanned) return;
    const char* exec = QUBGetEnv("EXEC");
    if (!exec) return;
    s_scanned = 1;
    s_listings++;
    DOS_Find_Record directories;
    if (!DOSFindFirstDirectory((std::string(exec) + "/*.*").c_str(), &directories)) return;
    do {
        _Scan_Directory(exec, directories.name);
    } while (DOSFindNext(&directories));
    DOSFindClose(&directories);
    s_registry.app_number = -1;
    NAD_App_Current();
}

int NAD_App_Listings(void)
{
    return s_listings;
}

int NAD_App_Current(void)
{
    if (s_registry.app_number >= 0) return s_registry.app_number;
    const int n = CurOb_Application_Number();
    for (int i = 0; n != 0 && i < s_registry.count; i++) {
        if (s_registry.entries[i].app_number != n) continue;
        s_registry.current = i;
        s_registry.optimise = 1;
        s_registry.code_set = s_registry.entries[i].code_set;
        s_registry.app_number = n;
        s_registry.show_all = 0;
        return n;
    }
    s_registry.current = 0;
    s_registry.optimise = 0;
    s_registry.code_set = NAD_APP_ALL_CODES;
    s_registry.app_number = 0;
    s_registry.show_all = 1;
    return 0;
}

// The current entry, or null when there is none.
static const NAD_App_Entry* _Current_Entry(void)
{
    NAD_App_Current();
    const int i = s_registry.current;
    if (!s_registry.optimise || i < 0 || i >= s_registry.count) return nullptr;
    return &s_registry.entries[i];
}

int NAD_App_Rule_Visible(int code, int rule)
{
    const NAD_App_Entry* entry = _Current_Entry();
    if (!entry || code < 0 || code >= NAD_CODES || !entry->masks[code]) return 1;
    const char* mask = entry->masks[code];
    if (rule < 0 || (size_t)rule >= strlen(mask)) return 0;
    return mask[rule] != '0';
}

int NAD_App_Has_Masks(void)
{
    const NAD_App_Entry* entry = _Current_Entry();
    return !entry || entry->has_masks;
}

NAD_App_Selection* NAD_App_Get_Selection(void)
{
    return &s_registry;
}

void NAD_App_Reset(void)
{
    for (int i = 0; i < s_registry.count; i++) {
        NAD_App_Entry* entry = &s_registry.entries[i];
        Mem_Free(__FILE__, __LINE__, "NAD_App_Entry", entry->name);
        Mem_Free(__FILE__, __LINE__, "NAD_App_Entry", entry->group);
        for (char* mask : entry->masks) Mem_Free(__FILE__, __LINE__, "NAD_App_Entry", mask);
        memset(entry, 0, sizeof *entry);
    }
    s_registry.count = 0;
    s_registry.current = 0;
    s_registry.optimise = 0;
    s_registry.app_number = -1;
    s_registry.code_set = 0;
    s_registry.show_all = 0;
    s_scanned = 0;
    s_listings = 0;
    s_overflow_reported = 0;
}

// A registered application without masks: the built-in rule sets belong to the
// family's other programs; this program shows no EC3 rule then, unless it is
// not registered at all.
void NAD_EC3_Rule_Filter(void)
{
    memset(s_ec3_show, 0, sizeof s_ec3_show);
    if (NAD_App_Has_Masks()) {
        for (int k = 0; k < NAD_EC3_RULES; k++) s_ec3_show[k] = NAD_App_Rule_Visible(3, k);
        return;
    }
    if (!s_registry.show_all) return;
    for (int& shown : s_ec3_show) shown = 1;
}

void NAD_EC9_Rule_Filter(void)
{
    const int masks = NAD_App_Has_Masks();
    for (int k = 0; k < NAD_EC9_RULES; k++) s_ec9_show[k] = masks ? NAD_App_Rule_Visible(9, k) : 1;
}

const int* NAD_EC3_Show_Flags(void)
{
    return s_ec3_show;
}

const int* NAD_EC9_Show_Flags(void)
{
    return s_ec9_show;
}
