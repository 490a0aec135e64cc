// nadlegacy.cpp - the legacy annex list and the annex embedded in an older
// position.
// An embedded annex activates the first list entry whose values it equals (EC2,
// EC3 and EC5 records and the 92 load factors, within 0.0001); only when no
// entry holds its values does it fall back to the first entry that shares a
// non-zero annex number with it, and the user is told. A record whose reading
// failed equals no other, so a broken block never passes for an annex. Names
// are cut to the 27 characters of an annex name, as the migration of the old
// file cut them, so that the name of an old annex finds its NAD file.
#include "nad/nadlegacy.h"

#include "lib/memhelp.h"
#include "lib/textfile.h"
#include "nad/nadio.h"
#include "nad/nadset.h"
#include "platform/qeltwin.h"
#include "platform/qub_files.h"

#include <cstring>
#include <string>

static const int LIST_LINE   = 201;   // lines of up to 200 characters
static const int QUOTED_SIZE = 100;
static const int WORD_SIZE   = 32;

static Legacy_NAD_Entry* s_head;
static Legacy_NAD_Entry* s_tail;
static Legacy_NAD_Entry* s_current;
static int               s_count;
static int               s_loaded;

static void _Default_Load_Factors(NAD_Legacy_Load_Factors* factors)
{
    NAD_EC0_Param ec0;
    NAD_EC0_Defaults(&ec0);
    memcpy(factors->gamma, ec0.building_gamma, sizeof factors->gamma);
    for (int row = 0; row < NAD_EC0_BUILDING_ROWS; row++) {
        for (int k = 0; k < 3; k++) factors->psi[row][k] = ec0.building_psi[row][k];
    }
}

static void _Install_Defaults(Legacy_NAD_Entry* entry)
{
    NAD_EC2_Defaults(&entry->ec2);
    NAD_EC3_Defaults(&entry->ec3);
    NAD_EC5_Defaults(&entry->ec5);
    _Default_Load_Factors(&entry->load_factors);
}

static void _Read_Records(FILE* file, Legacy_NAD_Entry* entry)
{
    NAD_EC2_Read(file, &entry->ec2);
    NAD_EC3_Read(file, &entry->ec3, 0);
    NAD_EC5_Read(file, &entry->ec5, 0);
    NAD_Legacy_Read_Load_Factors(file, &entry->load_factors);
}

Legacy_NAD_Entry* NAD_Legacy_New_Entry(void)
{
    Legacy_NAD_Entry* entry = (Legacy_NAD_Entry*)Mem_Calloc(__FILE__, __LINE__, "Legacy_NAD_Entry",
                                                            1, sizeof(Legacy_NAD_Entry));
    if (!entry) return nullptr;
    entry->previous = s_tail;
    if (s_tail) s_tail->next = entry;
    else s_head = entry;
    s_tail = entry;
    s_count++;
    entry->id = NAD_ID_STANDARD;
    entry->kind = NAD_LEGACY_FROM_FILE;
    NAD_Copy_Name(entry->name, sizeof entry->name, NAD_NAME_STANDARD);
    _Install_Defaults(entry);
    s_current = entry;
    return entry;
}

static void _Remove_Tail(void)
{
    Legacy_NAD_Entry* entry = s_tail;
    if (!entry) return;
    s_tail = entry->previous;
    if (s_tail) s_tail->next = nullptr;
    else s_head = nullptr;
    if (s_current == entry) s_current = s_tail;
    s_count--;
    Mem_Free(__FILE__, __LINE__, "Legacy_NAD_Entry", entry);
}

void NAD_Legacy_Read_Load_Factors(FILE* file, NAD_Legacy_Load_Factors* factors)
{
    char word[WORD_SIZE];
    if (!file || !factors || !NAD_Read_Word(file, word, WORD_SIZE)) return;
    if (strcmp(word, "Lastfaktoren") != 0) return;
    int flag = 0;
    if (fscanf(file, "%d", &flag) != 1) return;
    double* gamma = &factors->gamma[0][0][0];
    const int pairs = NAD_EC0_BUILDING_ACTIONS * 2;
    if (!NAD_Scan_Doubles(file, gamma, pairs)) return;
    if (flag > 0 && !NAD_Scan_Doubles(file, gamma + pairs, (NAD_EC0_SITUATIONS - 1) * pairs)) {
        return;
    }
    NAD_Scan_Doubles(file, &factors->psi[0][0], NAD_EC0_BUILDING_ROWS * 3);
}

void NAD_Legacy_Load_List(void)
{
    Legacy_NAD_Entry* builtin = NAD_Legacy_New_Entry();
    if (builtin) builtin->kind = NAD_LEGACY_BUILTIN;
    const char* dram = QUBGetEnv("DRAM");
    FILE* file = dram ? QUBOpenFile((std::string(dram) + "/NADs-EC2.DEF").c_str(), "r") : nullptr;
    char line[LIST_LINE];
    while (file && NAD_Read_Line(file, line, LIST_LINE)) {
        if (strncmp(line, "#NAD", 4) != 0) continue;
        Legacy_NAD_Entry* entry = NAD_Legacy_New_Entry();
        if (!entry) break;
        char name[QUOTED_SIZE];
        if (fscanf(file, " %d", &entry->id) != 1) entry->id = 0;
        Read_Short_Quoted_String(file, name);
        NAD_Copy_Name(entry->name, NAD_NAME_SIZE, name);
        _Read_Records(file, entry);
    }
    if (file) fclose(file);
    s_current = s_head;
    for (Legacy_NAD_Entry* e = s_head; e; e = e->next) {
        if (e->id == NAD_ID_GERMANY) {
            s_current = e;
            break;
        }
    }
    s_loaded = 1;
}

static int _Load_Factors_Differ(const NAD_Legacy_Load_Factors* a, const NAD_Legacy_Load_Factors* b)
{
    const int gamma_count = NAD_EC0_SITUATIONS * NAD_EC0_BUILDING_ACTIONS * 2;
    return NAD_Values_Differ(&a->gamma[0][0][0], &b->gamma[0][0][0], gamma_count) ||
           NAD_Values_Differ(&a->psi[0][0], &b->psi[0][0], NAD_EC0_BUILDING_ROWS * 3);
}

static int _Same_Values(const Legacy_NAD_Entry* a, const Legacy_NAD_Entry* b)
{
    return !NAD_EC2_Differs(&a->ec2, &b->ec2) && !NAD_EC3_Differs(&a->ec3, &b->ec3) &&
           !NAD_EC5_Differs(&a->ec5, &b->ec5) &&
           !_Load_Factors_Differ(&a->load_factors, &b->load_factors);
}

static int _Same_National_Rules(const Legacy_NAD_Entry* a, const Legacy_NAD_Entry* b)
{
    return (a->ec2.number != 0 && b->ec2.number != 0) ||
           (a->ec3.number != 0 && b->ec3.number != 0) ||
           (a->ec5.number != 0 && b->ec5.number != 0);
}

// The first entry before the scratch entry that the test accepts, or null.
static Legacy_NAD_Entry* _Find(const Legacy_NAD_Entry* scratch,
                               int (*accepts)(const Legacy_NAD_Entry*, const Legacy_NAD_Entry*))
{
    for (Legacy_NAD_Entry* e = s_head; e && e != scratch; e = e->next) {
        if (accepts(e, scratch)) return e;
    }
    return nullptr;
}

int NAD_Legacy_Read_Embedded(FILE* file)
{
    Legacy_NAD_Entry* scratch = NAD_Legacy_New_Entry();
    if (!scratch) return 1;
    scratch->id = NAD_LEGACY_EMBEDDED_ID;
    scratch->kind = NAD_LEGACY_EMBEDDED;
    NAD_Copy_Name(scratch->name, sizeof scratch->name, NAD_NAME_LOCAL);
    _Read_Records(file, scratch);
    Legacy_NAD_Entry* match = _Find(scratch, _Same_Values);
    if (!match) {
        match = _Find(scratch, _Same_National_Rules);
        if (match) {
            NAD_Complain("NAD: der Anhang der Position entspricht keinem vorhandenen; es gilt "
                         "\"%s\" mit denselben nationalen Regeln", match->name);
        }
    }
    if (match) {
        _Remove_Tail();
        s_current = match;
    }
    return 1;
}

int NAD_Read_Legacy_Position(FILE* file)
{
    if (!s_loaded) NAD_Legacy_Load_List();
    if (!Find_Keyword_Line("ACTIV_NAD_EC2", file, nullptr)) return 0;
    return NAD_Legacy_Read_Embedded(file);
}

const char* NAD_Legacy_Name(void)
{
    if (!s_loaded) NAD_Legacy_Load_List();
    return s_current ? s_current->name : "*** unbekannt ***";
}

const Legacy_NAD_Entry* NAD_Legacy_List(int* count)
{
    if (count) *count = s_count;
    return s_head;
}

void NAD_Legacy_Free_List(void)
{
    while (s_tail) _Remove_Tail();
    s_current = nullptr;
    s_loaded = 0;
}
