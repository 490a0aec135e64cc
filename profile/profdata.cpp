// profdata.cpp - reading and searching the profile database ProfilData.bin.
// The search halves the sorted records on disk and falls back to a linear pass
// over the alternative names; found entries are appended to a cache chain that
// lives for the run while the files keep their identity (a changed file is
// read again: ProfilData_Catalogue_Generation). Every count and length read from the file is checked
// before it is used: the name lengths are bounded by the 39-byte name area and
// only complete records take part in the halving, so a short or damaged file
// never makes the reader seek before its start or copy past a buffer.
#include "profile/profdata.h"

#include "lib/memhelp.h"
#include "platform/qeltwin.h"
#include "platform/qub_console.h"
#include "platform/qub_files.h"
#include "platform/qub_outputs.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <sys/stat.h>
#include <vector>

static const char SHAPE_LETTERS[] = "DUTLRKZEFO";
static const int  SHAPE_SHIFT = 4;
static const int  ROTATION_MASK = 0x0F;
static const int  SHAPE_CODES_KNOWN = 160;   // first bytes from here on leave the letter unset
static const char NEW_PROFILE_NAME[] = "neues Profil   ";
static const int  ROW_NAME_LENGTH = PROFIL_ROW_NAME_SIZE - 1;

static ProfilData_Entry* s_cache_head;
static ProfilData_Entry* s_cache_tail;

// The keys the file has answered, each with the cached entry it found: a key
// written as the alternative name (IPE300 of "IPE 300") resolves once a run,
// not at every look-up. Cleared with the cache.
struct Resolved_Key {
    std::string key;
    ProfilData_Entry* entry;
};
static std::vector<Resolved_Key> s_resolved;
// The keys the file has not answered (no main name, no unique alternative
// name): looked up once for the files as they are.
static std::vector<std::string> s_absent;

// The catalogue as it was read: the folder DATA and the identity of its two
// files (ProfilData.bin and PROFIL: device, inode, size, modification time,
// or the reason stat gave none). What the run formed from them (the cache
// chain, the resolved and absent keys, the state, PROFIL's rows in
// proftable) belongs to the generation of that identity; files replaced or
// edited since give a new generation, which reads them again.
struct Catalogue_File_Identity {
    int error;   // errno of stat, 0 when it answered
    dev_t device;
    ino_t inode;
    mode_t mode;
    off_t size;
    long seconds, nanoseconds;
};
static bool s_identity_known;
static std::string s_identity_folder;
static Catalogue_File_Identity s_identity[2];
static unsigned s_generation;
// Entries of an earlier generation: callers may still hold them (the
// chain's entries are never freed while the run goes on), so they go with
// the cache, not when the files change.
static ProfilData_Entry* s_retired;
// The state of the generation s_state_generation (ProfilData_State).
static unsigned s_state_generation;
static int s_state;
static std::string s_state_why;
static long s_database_opens;   // ProfilData_Opens

// ---- names ------------------------------------------------------------------

int ProfilData_Compare_Names(const char* a, const char* b)
{
    const unsigned char* p = (const unsigned char*)(a ? a : "");
    const unsigned char* q = (const unsigned char*)(b ? b : "");
    for (;; ++p, ++q) {
        int c = tolower(*p), d = tolower(*q);
        if (c != d || c == 0) return c - d;
    }
}

// A name that is there and equals the key; a missing name never matches.
static bool _Name_Matches(const char* name, const char* key)
{
    return name && ProfilData_Compare_Names(name, key) == 0;
}

// ---- the catalogue's form of a written name ------------------------------------

// The written name upper-cased without blanks: "x" and "*" between the sizes
// as X, a decimal comma as a point, the hot-finished mark "(W)" at the end
// dropped.
static std::string _Compact_Name(const char* name)
{
    std::string text;
    for (const unsigned char* c = (const unsigned char*)name; *c; ++c)
        if (!isspace(*c)) text += (char)toupper(*c);
    const std::string mark = "(W)";
    if (text.size() > mark.size() && text.compare(text.size() - mark.size(), mark.size(), mark) == 0)
        text.resize(text.size() - mark.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const bool between = i > 0 && i + 1 < text.size() && isdigit((unsigned char)text[i - 1]) &&
                             isdigit((unsigned char)text[i + 1]);
        if (text[i] == '*') text[i] = 'X';
        if (text[i] == ',' && between) text[i] = '.';
    }
    return text;
}

// A written name cut into its family letters, its sizes (numbers joined by X)
// and the series letters behind them: HE200AA as HE, {200}, AA.
struct Name_Parts {
    std::string prefix, suffix;
    std::vector<std::string> sizes;
};

static bool _Number_At(const std::string& text, size_t* at, std::string* number)
{
    const size_t start = *at;
    int points = 0;
    while (*at < text.size() && (isdigit((unsigned char)text[*at]) || text[*at] == '.')) {
        points += text[*at] == '.';
        ++*at;
    }
    *number = text.substr(start, *at - start);
    return *at > start && points <= 1 && isdigit((unsigned char)text[start]) &&
           isdigit((unsigned char)number->back());
}

static bool _Split_Name(const std::string& text, Name_Parts* parts)
{
    size_t at = 0;
    while (at < text.size() && isupper((unsigned char)text[at])) ++at;
    parts->prefix = text.substr(0, at);
    if (parts->prefix.empty()) return false;
    for (;;) {
        std::string number;
        if (!_Number_At(text, &at, &number)) return false;
        parts->sizes.push_back(number);
        if (at + 1 < text.size() && text[at] == 'X' && isdigit((unsigned char)text[at + 1])) {
            ++at;
            continue;
        }
        break;
    }
    parts->suffix = text.substr(at);
    for (char c : parts->suffix)
        if (!isupper((unsigned char)c)) return false;
    return true;
}

// A size as the catalogue writes it: whole millimetres as integers, else the
// digits written (L45X4.5); with one decimal always (the walls of hollow
// sections, the diameters of tubes: R88.9X5.0), where the size has no more.
static bool _Size(const std::string& number, bool one_decimal, std::string* out)
{
    const double value = atof(number.c_str());
    char text[32];
    if (one_decimal) {
        if (fabs(value * 10 - floor(value * 10 + 0.5)) > 1e-9) return false;
        snprintf(text, sizeof text, "%.1f", value);
    } else {
        snprintf(text, sizeof text, "%.10g", value);
    }
    *out = text;
    return true;
}

static bool _Is_One_Of(const std::string& text, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (text == name) return true;
    return false;
}

// The series of an HE or IPE name: given by the prefix (HEA) or behind the
// size (HE 200 A), never both; "" for none.
static bool _Series(const std::string& family, const Name_Parts& n, std::string* series)
{
    const std::string letters = n.prefix.substr(family.size());
    if (!letters.empty() && !n.suffix.empty()) return false;
    *series = letters.empty() ? n.suffix : letters;
    return true;
}

// The catalogue name of the parts, or "" when they name no family of it.
static std::string _Family_Form(const Name_Parts& n)
{
    const size_t count = n.sizes.size();
    std::string a, b, t, series;
    if (count == 1 && n.prefix.compare(0, 2, "HE") == 0 && _Series("HE", n, &series) &&
        _Is_One_Of(series, {"A", "B", "M", "AA"}) && _Size(n.sizes[0], false, &a))
        return "HE" + a + series;
    if (count == 1 && n.prefix.compare(0, 3, "IPE") == 0 && _Series("IPE", n, &series) &&
        _Is_One_Of(series, {"", "A", "O"}) && _Size(n.sizes[0], false, &a))
        return "IPE" + series + a;
    if (!n.suffix.empty()) return "";
    if (count == 1 && _Is_One_Of(n.prefix, {"U", "UPN"}) && _Size(n.sizes[0], false, &a)) return "U" + a;
    if (count == 1 && _Is_One_Of(n.prefix, {"UPE", "T"}) && _Size(n.sizes[0], false, &a)) return n.prefix + a;
    if (n.prefix == "L" && (count == 2 || count == 3) && _Size(n.sizes[0], false, &a) &&
        _Size(n.sizes[count - 2], false, &b) && _Size(n.sizes[count - 1], false, &t))
        return a == b ? "L" + a + "X" + t : "L" + a + "X" + b + "X" + t;
    if (count == 2 && _Is_One_Of(n.prefix, {"R", "CHS"}) && _Size(n.sizes[0], true, &a) &&
        _Size(n.sizes[1], true, &t))
        return "R" + a + "X" + t;
    const bool square = count == 2 && _Is_One_Of(n.prefix, {"MSH", "SHS", "QR"});
    const bool rectangle = count == 3 && _Is_One_Of(n.prefix, {"MSH", "RHS", "SHS", "RR"});
    if ((square || rectangle) && _Size(n.sizes[0], false, &a) && _Size(n.sizes[count - 2], false, &b) &&
        _Size(n.sizes[count - 1], true, &t)) {
        if (square) b = a;
        return "MSH" + a + "X" + b + "X" + t;
    }
    return "";
}

// The last names formed and their catalogue forms ("" for none): the checks
// of a combination ask for the family of the one profile some ten times
// (Profile_Family_Code), by its key and by its designation, each time through
// the text's parts.
enum { NAME_FORMS_KEPT = 4 };
struct Name_Form_Kept {
    bool known;
    std::string name, family;
};
static Name_Form_Kept s_forms[NAME_FORMS_KEPT];
static int s_next_form;

static const std::string& _Family_of_Written(const char* written)
{
    for (const Name_Form_Kept& k : s_forms)
        if (k.known && k.name == written) return k.family;
    Name_Form_Kept& k = s_forms[s_next_form];
    s_next_form = (s_next_form + 1) % NAME_FORMS_KEPT;
    std::string text = _Compact_Name(written);
    Name_Parts parts;
    k.family = _Split_Name(text, &parts) ? _Family_Form(parts) : "";
    k.name = written;
    k.known = true;
    return k.family;
}

int ProfilData_Name_Form(const char* name, char* form, int size)
{
    if (!form || size < 1) return 0;
    const std::string& family = _Family_of_Written(name ? name : "");
    if (!family.empty() && (int)family.size() < size) {
        snprintf(form, (size_t)size, "%s", family.c_str());
        return 1;
    }
    // Another name: as written, blanks around it removed.
    const char* start = name ? name : "";
    while (isspace((unsigned char)*start)) ++start;
    snprintf(form, (size_t)size, "%s", start);
    for (size_t n = strlen(form); n > 0 && isspace((unsigned char)form[n - 1]); --n) form[n - 1] = '\0';
    return 0;
}

// The stored byte turned back: rotated right by n bits. A rotation of 0 or 8
// leaves it; counts 9 to 15 have no meaning for a byte and give 0.
static unsigned char _Unrotate(unsigned char b, int n)
{
    if (n == 0 || n == 8) return b;
    if (n > 8) return 0;
    unsigned int wide = (unsigned int)b << (8 - n);
    return (unsigned char)((wide & 0xFF) + (wide >> 8));
}

static char* _Copy_Name(const unsigned char* bytes, int length)
{
    char* text = (char*)Mem_Malloc(__FILE__, __LINE__, "profildata name", length + 1);
    if (!text) return nullptr;
    memcpy(text, bytes, (size_t)length);
    text[length] = '\0';
    return text;
}

static void _Free_Names(ProfilData_Entry* entry)
{
    if (entry->name) Mem_Free(__FILE__, __LINE__, "profildata name", entry->name);
    if (entry->alt_name) Mem_Free(__FILE__, __LINE__, "profildata name", entry->alt_name);
    entry->name = nullptr;
    entry->alt_name = nullptr;
}

// ---- one record ---------------------------------------------------------------

float ProfilData_Get_Float(const unsigned char* p)
{
    uint32_t bits = (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16
                  | (uint32_t)p[3] << 24;
    float value;
    memcpy(&value, &bits, sizeof value);
    return value;
}

// The two names from the name area. The lengths come from the file: together
// they never reach past the area. 0 when a copy could not be allocated.
static int _Read_Names(ProfilData_Entry* entry, const unsigned char* head, unsigned char* area)
{
    _Free_Names(entry);
    int l1 = head[1] < PROFILDATA_NAME_AREA ? head[1] : PROFILDATA_NAME_AREA;
    int l2 = head[2] < PROFILDATA_NAME_AREA - l1 ? head[2] : PROFILDATA_NAME_AREA - l1;
    if (l1 + l2 == 0) return 1;
    int n = head[0] & ROTATION_MASK;
    for (int i = 0; i < l1 + l2; ++i) area[i] = _Unrotate(area[i], n);
    if (l2 > 0 && !(entry->alt_name = _Copy_Name(area + l1, l2))) return 0;
    if (l1 > 0 && !(entry->name = _Copy_Name(area, l1))) return 0;
    return 1;
}

int ProfilData_Read_Entry(FILE* stream, ProfilData_Entry* entry)
{
    if (!stream || !entry) return 0;
    unsigned char head[PROFILDATA_HEADER_SIZE], area[PROFILDATA_NAME_AREA];
    if (fread(head, 1, sizeof head, stream) != sizeof head) return 0;
    if (fread(area, 1, sizeof area, stream) != sizeof area) return 0;
    if (head[0] < SHAPE_CODES_KNOWN) entry->shape = SHAPE_LETTERS[head[0] >> SHAPE_SHIFT];
    entry->series = head[3];
    entry->flag_a = (head[4] >> 7) & 1;
    entry->flag_b = (head[4] >> 6) & 1;
    entry->number_c = (head[4] >> 3) & 7;
    entry->number_d = head[4] & 7;
    if (!_Read_Names(entry, head, area)) return 0;

    unsigned char raw[PROFILDATA_VALUE_COUNT * 4];
    int count = (int)(fread(raw, 1, sizeof raw, stream) / 4);
    for (int k = 0; k < PROFILDATA_VALUE_COUNT; ++k)
        entry->values[k] = k < count ? ProfilData_Get_Float(raw + 4 * k) : 0.0f;
    entry->values[12] *= 0.1f;
    entry->values[13] *= 0.1f;
    // A zed's stored width is that of one flange from the web's centre line.
    if (entry->shape == 'Z') entry->values[PV_B] = 2.0f * entry->values[PV_B] - entry->values[PV_TW];
    return 1;
}

static int _Read_Record(FILE* stream, long index, ProfilData_Entry* entry)
{
    if (fseek(stream, index * PROFILDATA_RECORD_SIZE, SEEK_SET) != 0) return 0;
    return ProfilData_Read_Entry(stream, entry);
}

// ---- search -------------------------------------------------------------------

// The number of complete records of the file.
static long _Record_Count(FILE* stream)
{
    if (fseek(stream, 0, SEEK_END) != 0) return 0;
    long size = ftell(stream);
    return size > 0 ? size / PROFILDATA_RECORD_SIZE : 0;
}

// Halving search on the main names between record 0 and the last complete
// record, both already compared: 1 when the entry holds the key.
static int _Halving_Search(FILE* stream, const char* key, long hi, ProfilData_Entry* entry)
{
    long mid = hi / 2, lo = 0;
    if (mid == 0) return 0;
    for (;;) {
        if (!_Read_Record(stream, mid, entry)) return 0;
        int order = ProfilData_Compare_Names(entry->name, key);
        if (order == 0 && entry->name) return 1;
        long next;
        if (order > 0) {
            next = (lo + mid) / 2;
            hi = mid;
        } else {
            next = (hi + mid) / 2;
            lo = mid;
        }
        if (next == mid) return 0;
        mid = next;
    }
}

// The one record whose alternative name is the key. An alternative name that
// two records carry names no profile for certain (the lighter one of a
// series could stand for the heavier one), so it finds nothing.
static int _Alternative_Name_Pass(FILE* stream, const char* key, ProfilData_Entry* entry)
{
    if (fseek(stream, 0, SEEK_SET) != 0) return 0;
    while (ProfilData_Read_Entry(stream, entry))
        if (_Name_Matches(entry->alt_name, key)) break;
    if (!_Name_Matches(entry->alt_name, key)) return 0;
    ProfilData_Entry other = {};
    int unique = 1;
    while (unique && ProfilData_Read_Entry(stream, &other))
        if (_Name_Matches(other.alt_name, key)) unique = 0;
    _Free_Names(&other);
    return unique;
}

static int _Search(FILE* stream, const char* key, ProfilData_Entry* entry)
{
    if (_Read_Record(stream, 0, entry) && _Name_Matches(entry->name, key)) return 1;
    long count = _Record_Count(stream);
    if (count >= 1) {
        if (_Read_Record(stream, count - 1, entry) && _Name_Matches(entry->name, key)) return 1;
        if (_Halving_Search(stream, key, count - 1, entry)) return 1;
    }
    return _Alternative_Name_Pass(stream, key, entry);
}

// ---- the catalogue's generation ------------------------------------------------

static Catalogue_File_Identity _File_Identity(const std::string& path)
{
    Catalogue_File_Identity identity = {};
    struct stat info;
    if (stat(path.c_str(), &info) != 0) {
        identity.error = errno ? errno : EIO;
        return identity;
    }
    identity.device = info.st_dev;
    identity.inode = info.st_ino;
    identity.mode = info.st_mode;
    identity.size = info.st_size;
    identity.seconds = (long)info.st_mtim.tv_sec;
    identity.nanoseconds = (long)info.st_mtim.tv_nsec;
    return identity;
}

static bool _Same_Identity(const Catalogue_File_Identity& a, const Catalogue_File_Identity& b)
{
    return a.error == b.error && a.device == b.device && a.inode == b.inode && a.mode == b.mode &&
           a.size == b.size && a.seconds == b.seconds && a.nanoseconds == b.nanoseconds;
}

// The identity of both files of the catalogue in folder.
static void _Catalogue_Identity(const std::string& folder, Catalogue_File_Identity identity[2])
{
    identity[0] = _File_Identity(folder + "/ProfilData.bin");
    identity[1] = _File_Identity(folder + "/PROFIL");
}

// What the run formed from files that have changed since: the entries of
// the chain stay allocated (retired) until the cache is cleared.
static void _Retire_Formed(void)
{
    s_resolved.clear();
    s_absent.clear();
    if (s_cache_head) {
        s_cache_tail->next = s_retired;
        s_retired = s_cache_head;
    }
    s_cache_head = s_cache_tail = nullptr;
}

unsigned ProfilData_Catalogue_Generation(void)
{
    const char* data = QUBGetEnv("DATA");
    const std::string folder = data ? data : "";
    Catalogue_File_Identity now[2];
    _Catalogue_Identity(folder, now);
    if (s_identity_known && folder == s_identity_folder && _Same_Identity(now[0], s_identity[0]) &&
        _Same_Identity(now[1], s_identity[1]))
        return s_generation;
    // Read first in this run, or changed since. The database and the table
    // are replaced together (profilgen): a replacement that a kill cut off
    // between its renames is completed before either is read, and the
    // identity is the one after it. A replacement's first rename changes an
    // identity, so one cut off while this run goes on is completed too.
    if (data) {
        QUBCompleteLeftReplacements(folder.c_str(), 0);
        _Catalogue_Identity(folder, now);
    }
    _Retire_Formed();
    s_identity_known = true;
    s_identity_folder = folder;
    s_identity[0] = now[0];
    s_identity[1] = now[1];
    if (++s_generation == 0) ++s_generation;   // 0 is no generation
    return s_generation;
}

long ProfilData_Opens(void)
{
    return s_database_opens;
}

// ---- the file -------------------------------------------------------------------

// The file opened for reading when it is whole: its size a positive whole
// number of records. Otherwise null, with *error the reason (errno of the
// open, or EIO for a file cut short) and *size its size in bytes.
static FILE* _Open_Whole(const std::string& path, int* error, long* size)
{
    *size = -1;
    ++s_database_opens;
    FILE* stream = QUBOpenFile(path.c_str(), "rb");
    if (!stream) {
        *error = errno;
        return nullptr;
    }
    *size = fseek(stream, 0, SEEK_END) == 0 ? ftell(stream) : -1;
    if (*size > 0 && *size % PROFILDATA_RECORD_SIZE == 0 && fseek(stream, 0, SEEK_SET) == 0) return stream;
    fclose(stream);
    *error = EIO;
    return nullptr;
}

static std::string _Database_Path(void)
{
    const char* data = QUBGetEnv("DATA");
    return std::string(data ? data : "") + "/ProfilData.bin";
}

// The state of the database at name, read from the file: its reason in why.
static int _Database_State(const std::string& name, char* why, int why_size)
{
    why[0] = 0;
    int error = 0;
    long size = 0;
    FILE* stream = _Open_Whole(name, &error, &size);
    if (stream) {
        fclose(stream);
        return PROFILDATA_PRESENT;
    }
    if (error == ENOENT) {
        snprintf(why, (size_t)why_size, "%s", QUBErrorText(error));
        return PROFILDATA_MISSING;
    }
    if (error == EIO && size >= 0)
        snprintf(why, (size_t)why_size, "unvollständig (%ld Bytes, keine ganze Zahl von Datensätzen zu %d Bytes)",
                 size, PROFILDATA_RECORD_SIZE);
    else
        snprintf(why, (size_t)why_size, "%s", QUBErrorText(error));
    return PROFILDATA_DAMAGED;
}

int ProfilData_State(char* path, int path_size, char* why, int why_size)
{
    const std::string name = _Database_Path();
    snprintf(path, (size_t)path_size, "%s", name.c_str());
    // Once for the files as they are (ProfilData_Catalogue_Generation).
    const unsigned generation = ProfilData_Catalogue_Generation();
    if (s_state_generation != generation) {
        char said[512];
        s_state = _Database_State(name, said, (int)sizeof said);
        s_state_why = said;
        s_state_generation = generation;
    }
    snprintf(why, (size_t)why_size, "%s", s_state_why.c_str());
    return s_state;
}

// The search of the file; *answered 1 when the file was searched whole
// (found or not), 0 when it could not be (missing, damaged, no memory).
static ProfilData_Entry* _Search_Database(const char* name, int* answered)
{
    *answered = 0;
    if (!name || !QUBGetEnv("DATA")) return nullptr;
    ProfilData_Catalogue_Generation();   // left replacements completed before the read
    int error = 0;
    long size = 0;
    FILE* stream = _Open_Whole(_Database_Path(), &error, &size);
    if (!stream) return nullptr;
    ProfilData_Entry* entry =
        (ProfilData_Entry*)Mem_Calloc(__FILE__, __LINE__, "profildata entry", 1, sizeof *entry);
    int found = entry && _Search(stream, name, entry);
    fclose(stream);
    *answered = entry != nullptr;
    if (found) return entry;
    ProfilData_Free_Entry(entry);
    return nullptr;
}

ProfilData_Entry* ProfilData_Search(const char* name)
{
    int answered = 0;
    return _Search_Database(name, &answered);
}

void ProfilData_Free_Entry(ProfilData_Entry* entry)
{
    if (!entry) return;
    _Free_Names(entry);
    Mem_Free(__FILE__, __LINE__, "profildata entry", entry);
}

// ---- cache ----------------------------------------------------------------------

// A name resolves exactly first: a cached entry of that main name, or of a
// key the file has answered before, else the file (main names, then unique
// alternative names); only without the file does a cached entry answer to an
// alternative name the file has not answered.
static ProfilData_Entry* _Find_Exact(const char* name)
{
    for (ProfilData_Entry* e = s_cache_head; e; e = e->next)
        if (_Name_Matches(e->name, name)) return e;
    for (const Resolved_Key& r : s_resolved)
        if (ProfilData_Compare_Names(r.key.c_str(), name) == 0) return r.entry;
    bool absent = false;
    for (const std::string& key : s_absent) absent = absent || ProfilData_Compare_Names(key.c_str(), name) == 0;
    int answered = 0;
    ProfilData_Entry* entry = absent ? nullptr : _Search_Database(name, &answered);
    if (!entry && answered) s_absent.push_back(name);
    if (!entry) {
        for (ProfilData_Entry* e = s_cache_head; e; e = e->next)
            if (_Name_Matches(e->alt_name, name)) return e;
        return nullptr;
    }
    ProfilData_Entry* cached = nullptr;
    for (ProfilData_Entry* e = s_cache_head; e && !cached; e = e->next)
        if (_Name_Matches(e->name, entry->name) && _Name_Matches(e->alt_name, entry->alt_name)) cached = e;
    if (cached) {
        ProfilData_Free_Entry(entry);   // found again by its alternative name
    } else {
        entry->next = nullptr;
        if (s_cache_tail) s_cache_tail->next = entry;
        else s_cache_head = entry;
        s_cache_tail = entry;
        cached = entry;
    }
    if (!_Name_Matches(cached->name, name)) s_resolved.push_back({name, cached});
    return cached;
}

// A name the catalogue does not hold as written is looked up in the
// catalogue's form (HEB 200 as HE200B).
ProfilData_Entry* ProfilData_Find(const char* name)
{
    if (!name) return nullptr;
    ProfilData_Catalogue_Generation();   // what the run formed of files changed since goes first
    ProfilData_Entry* entry = _Find_Exact(name);
    char form[PROFILDATA_NAME_AREA + 1];
    if (entry || !ProfilData_Name_Form(name, form, (int)sizeof form)) return entry;
    return ProfilData_Compare_Names(form, name) != 0 ? _Find_Exact(form) : nullptr;
}

void ProfilData_Clear_Cache(void)
{
    _Retire_Formed();
    while (s_retired) {
        ProfilData_Entry* next = s_retired->next;
        ProfilData_Free_Entry(s_retired);
        s_retired = next;
    }
    s_identity_known = false;
    s_state_generation = 0;
}

int ProfilData_Entry_Sound(const ProfilData_Entry* entry, int* value)
{
    *value = -1;
    if (!entry) return 0;
    for (int k = 0; k < PROFILDATA_VALUE_COUNT; ++k) {
        *value = k;
        if (!std::isfinite(entry->values[k])) return 0;
    }
    std::vector<int> positive = {PV_H, PV_A, 14, 19};
    switch (entry->shape) {
    case 'D': case 'U': case 'T': case 'L': case 'Z': positive.insert(positive.end(), {PV_B, PV_TW, PV_TF}); break;
    case 'R': positive.insert(positive.end(), {PV_B, PV_TW}); break;
    case 'K': positive.push_back(PV_TW); break;
    case 'E': positive.insert(positive.end(), {PV_B, PV_TF}); break;
    case 'F': positive.push_back(PV_B); break;
    default: break;
    }
    for (int k : positive) {
        *value = k;
        if (!(entry->values[k] > 0.0f)) return 0;
    }
    for (int k : {PV_FLANGE_SLOPE, PV_WEB_SLOPE}) {
        *value = k;
        if (entry->values[k] < 0.0f || entry->values[k] >= 100.0f) return 0;
    }
    *value = -1;
    return 1;
}

// The decimal number a row's float means, in mm: the fewest decimals (0 to
// 4) at which the float lies within its own precision (24 bits: a relative
// 2^-23) of a decimal number; *decimals is their count.
static double _Row_Meant_mm(float row_cm, int* decimals)
{
    const double mm = 10.0 * (double)row_cm;
    const double precision = fabs(mm) * 1.2e-7 + 1e-12;
    double scale = 1.0;
    for (*decimals = 0; *decimals < 4; ++*decimals, scale *= 10.0) {
        const double meant = std::round(mm * scale) / scale;
        if (fabs(mm - meant) <= precision) return meant;
    }
    return std::round(mm * scale) / scale;
}

int ProfilData_Entry_Agrees(const ProfilData_Entry* entry, const Profil_Table_Row* row, int* value, double* meant)
{
    // Record positions and their places in the row (database value 9 has none).
    static const int PLACES[][2] = {{PV_H, 0}, {PV_B, 1}, {PV_TW, 2}, {PV_TF, 3}, {PV_R1, PV_R1 - 1}, {PV_R2, PV_R2 - 1}};
    *value = -1;
    *meant = 0.0;
    if (!entry || !row) return 0;
    for (const auto& place : PLACES) {
        int decimals = 0;
        const double row_mm = _Row_Meant_mm(row->values[place[1]], &decimals);
        const double half = 0.5 * pow(10.0, -decimals);
        const double record_mm = 10.0 * (double)entry->values[place[0]];
        // within half a unit of the row's last decimal, and a float's precision beyond it
        if (std::isfinite(record_mm) && fabs(record_mm - row_mm) <= half + fabs(row_mm) * 1.2e-7) continue;
        *value = place[0];
        *meant = row_mm / 10.0;
        return 0;
    }
    return 1;
}

int ProfilData_To_Table_Row(const char* name, Profil_Table_Row* row)
{
    const ProfilData_Entry* entry = ProfilData_Find(name);
    if (!entry || !row) return 0;
    row->kind = (char)entry->shape;
    // Database value 9 has no place in the row.
    for (int k = 0; k < PROFIL_ROW_VALUE_COUNT; ++k)
        row->values[k] = entry->values[k <= 8 ? k : k + 1];
    const char* row_name = entry->alt_name ? entry->alt_name : NEW_PROFILE_NAME;
    strncpy(row->name, row_name, ROW_NAME_LENGTH);
    row->name[ROW_NAME_LENGTH] = '\0';
    return 1;
}
