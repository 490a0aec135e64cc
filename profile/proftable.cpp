// proftable.cpp - the profile table PROFIL and the lookups by name.
// PROFIL is read row by row (Find_Profile_Data) or by a quarter search over
// its sorted names (Profil_Table_Search); the number of rows is taken from
// the file, and a row outside the file reads as an empty name, so a short or
// damaged table never sends the search before its start. Get_Profile_Values
// keeps the last name with its values as a one-entry cache.
#include "profile/proftable.h"

#include "lib/textfile.h"
#include "platform/qeltwin.h"
#include "platform/qub_files.h"
#include "platform/qub_outputs.h"
#include "profile/profmanager.h"
#include "profile/secform.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

static const char FAMILY_ERROR[] = "ERR";
static const char FAMILY_DATABASE[] = "0   ";
static const int  KEY_SIZE = 37;          // Get_Profile_Values: 36 characters and the terminator
static const int  FAMILY_KEY_SIZE = 36;   // Profile_Family_Code: 35 characters
static const char HALF_SIGN[] = "½";   // first character of the names of halved sections (one CP850 byte)

static Profil_Table_Row s_row;
static float s_row_values[PROFIL_VALUE_COUNT];   // all 35 values of the row _Find_Table_Row found

static char  s_last_name[KEY_SIZE];
static float s_last_values[PROFIL_VALUE_COUNT];
static char  s_last_family[PROFIL_FAMILY_SIZE];
static int   s_last_result;
static unsigned s_last_generation;   // the catalogue's generation of the last name

// PROFIL's rows as the generation s_rows_generation of the catalogue's files
// holds them (ProfilData_Catalogue_Generation): read whole once for the
// files as they are; s_rows_error the errno of an open that failed.
static std::vector<unsigned char> s_rows;
static unsigned s_rows_generation;
static int s_rows_error;
static long s_table_opens;   // Profil_Table_Opens

// A section's state formed for a generation of the files, by name
// (Profil_Catalogue_Section_State).
struct Formed_State {
    std::string name;
    unsigned generation;
    int state;
    std::string why;
};
static std::vector<Formed_State> s_states;

// ---- rows -------------------------------------------------------------------

static void _Decode_Values(const unsigned char* row, float values[PROFIL_VALUE_COUNT],
                           char family[PROFIL_FAMILY_SIZE])
{
    for (int k = 0; k < PROFIL_VALUE_COUNT; ++k)
        values[k] = ProfilData_Get_Float(row + PROFIL_NAME_FIELD + 4 * k);
    memcpy(family, row + PROFIL_NAME_FIELD + 4 * PROFIL_VALUE_COUNT, PROFIL_FAMILY_SIZE - 1);
    family[PROFIL_FAMILY_SIZE - 1] = '\0';
}

static FILE* _Open_Table(const char* data)
{
    if (!data) return nullptr;
    ++s_table_opens;
    return QUBOpenFile((std::string(data) + "/PROFIL").c_str(), "rb");
}

long Profil_Table_Opens(void)
{
    return s_table_opens;
}

// PROFIL's whole rows for the files as they are: read once a generation
// (left replacements completed before, ProfilData_Catalogue_Generation);
// null when the table cannot be opened (errno its reason).
static const std::vector<unsigned char>* _Table_Rows(void)
{
    const unsigned generation = ProfilData_Catalogue_Generation();
    if (s_rows_generation != generation) {
        s_rows.clear();
        s_rows_error = 0;
        FILE* table = _Open_Table(QUBGetEnv("DATA"));
        if (!table) {
            s_rows_error = errno ? errno : ENOENT;
        } else {
            unsigned char row[PROFIL_ROW_SIZE];
            while (fread(row, 1, sizeof row, table) == sizeof row) s_rows.insert(s_rows.end(), row, row + sizeof row);
            fclose(table);
        }
        s_rows_generation = generation;
    }
    if (!s_rows_error) return &s_rows;
    errno = s_rows_error;
    return nullptr;
}

int Profil_Table_Row_Count(FILE* table)
{
    if (!table || fseek(table, 0, SEEK_END) != 0) return 0;
    long size = ftell(table);
    return size > 0 ? (int)(size / PROFIL_ROW_SIZE) : 0;
}

// The row of the name as written in PROFIL (case aside), read row by row.
static Profil_Table_Row* _Find_Table_Row(const char* name)
{
    char key[PROFIL_NAME_SIGNIFICANT + 1];
    snprintf(key, sizeof key, "%s", Trim_Blanks(name));
    if (!key[0]) return nullptr;
    for (char* c = key; *c; ++c) *c = (char)toupper((unsigned char)*c);
    snprintf(key, sizeof key, "%s", Pad_With_Blanks(key, PROFIL_NAME_SIGNIFICANT));

    const std::vector<unsigned char>* rows = _Table_Rows();
    if (!rows) return nullptr;
    for (size_t at = 0; at + PROFIL_ROW_SIZE <= rows->size(); at += PROFIL_ROW_SIZE) {
        const unsigned char* row = rows->data() + at;
        int same = 1;
        for (int i = 0; i < PROFIL_NAME_SIGNIFICANT && same; ++i)
            same = toupper(row[i]) == (unsigned char)key[i];
        if (!same) continue;
        float values[PROFIL_VALUE_COUNT];
        char family[PROFIL_FAMILY_SIZE];
        _Decode_Values(row, values, family);
        s_row.kind = family[3];
        snprintf(s_row.name, sizeof s_row.name, "%s", key);
        memcpy(s_row.values, values, sizeof s_row.values);
        memcpy(s_row_values, values, sizeof s_row_values);
        return &s_row;
    }
    return nullptr;
}

Profil_Table_Row* Find_Profile_Data(const char* name)
{
    if (!name) return nullptr;
    if (Profile_Manager_Available()) return ProfilData_To_Table_Row(name, &s_row) ? &s_row : nullptr;
    Profil_Table_Row* row = _Find_Table_Row(name);
    char form[KEY_SIZE];
    if (row || !ProfilData_Name_Form(name, form, (int)sizeof form)) return row;
    return ProfilData_Compare_Names(form, name) != 0 ? _Find_Table_Row(form) : nullptr;
}

// ---- section values against the dimensions ---------------------------------

// What a section value of the catalogue is, for the refusal, and the size
// of such a value for the section, below which its sums leave only noise
// (a value 0 by symmetry). The database's positions 29 to 36 hold none: 0.
enum { SIZE_OWN, SIZE_LENGTH, SIZE_ANGLE, SIZE_MOMENT, SIZE_MODULUS, SIZE_WARPING, SIZE_NONE };
struct Value_Kind {
    const char* name;
    const char* unit;
    int size;
};
static Value_Kind _Value_Kind(int position)
{
    static const Value_Kind KINDS[] = {
        {"A", "cm^2", SIZE_OWN},                          // 4
        {"Masse", "kg/m", SIZE_OWN},                      // 5
        {"Schwerpunktabstand z", "cm", SIZE_LENGTH},      // 6
        {"Schwerpunktabstand y", "cm", SIZE_LENGTH},      // 7
        {"tan alpha", "", SIZE_ANGLE},                    // 8
        {"Oberfläche", "m^2/m", SIZE_OWN},                // 9
        {"I_y", "cm^4", SIZE_MOMENT},                     // 10
        {"I_z", "cm^4", SIZE_MOMENT},                     // 11
        {"Schubmittelpunkt e_y", "cm", SIZE_LENGTH},      // 12
        {"Schubmittelpunkt e_z", "cm", SIZE_LENGTH},      // 13
        {"I_1", "cm^4", SIZE_MOMENT},                     // 14
        {"W_1,max", "cm^3", SIZE_MODULUS},                // 15
        {"W_1,min", "cm^3", SIZE_MODULUS},                // 16
        {"W_pl,y", "cm^3", SIZE_MODULUS},                 // 17
        {"i_1", "cm", SIZE_LENGTH},                       // 18
        {"I_2", "cm^4", SIZE_MOMENT},                     // 19
        {"W_2,max", "cm^3", SIZE_MODULUS},                // 20
        {"W_2,min", "cm^3", SIZE_MODULUS},                // 21
        {"W_pl,z", "cm^3", SIZE_MODULUS},                 // 22
        {"i_2", "cm", SIZE_LENGTH},                       // 23
        {"I_T", "cm^4", SIZE_MOMENT},                     // 24
        {"I_w", "cm^6", SIZE_WARPING},                    // 25
    };
    if (position >= PV_A && position <= 25) return KINDS[position - PV_A];
    return {"Wert", "", SIZE_NONE};
}

// The noise floor of a position: a billionth of the section's size of it
// (its largest length, second moment, modulus; 1 for tan alpha).
static double _Noise_Floor(int position, const double formed[PROFILDATA_VALUE_COUNT])
{
    const double length = std::max(fabs(formed[PV_H]), fabs(formed[PV_B]));
    const double moment = std::max(fabs(formed[10]), fabs(formed[11]));
    const double modulus = std::max(std::max(fabs(formed[15]), fabs(formed[16])),
                                    std::max(fabs(formed[20]), fabs(formed[21])));
    switch (_Value_Kind(position).size) {
    case SIZE_LENGTH: return 1e-9 * length;
    case SIZE_ANGLE: return 1e-9;
    case SIZE_MOMENT: return 1e-9 * moment;
    case SIZE_MODULUS: return 1e-9 * std::max(modulus, std::max(fabs(formed[17]), fabs(formed[22])));
    case SIZE_WARPING: return 1e-9 * moment * length * length;
    default: return 0.0;
    }
}

// The database's positions the program forms: 4 to 25, and 29 to 36, which
// hold none (0).
static bool _Formed_Position(int position)
{
    return (position >= PV_A && position <= 25) || (position >= 29 && position <= 36);
}
static double _Formed_At(int position, const double formed[PROFILDATA_VALUE_COUNT])
{
    return position <= 25 ? formed[position] : 0.0;
}

// The database position of PROFIL's value k (proftable.h), -1 for the two
// places the row keeps 0 (28 and 34).
static int _Row_Position(int k)
{
    if (k <= 8) return k;
    if (k <= 26) return k + 1;
    if (k == 27) return 29;
    if (k >= 29 && k <= 33) return k + 1;
    return -1;
}

// One stored value against its formed one; false with the entry's fields set.
static bool _Stored_Agrees(ProfilData_Entry* entry, int source, int place, int position, float stored,
                           const double formed[PROFILDATA_VALUE_COUNT])
{
    const double value = _Formed_At(position, formed);
    double half = Stored_Float_Half_Unit(stored);
    // the database stores the shear centre tenfold: two more roundings of
    // the float (the writer's * 10, the reader's * 0.1)
    if (source == 1 && (position == 12 || position == 13)) half *= 3.0;
    if (Section_Value_Agrees(stored, value, half, _Noise_Floor(position, formed))) return true;
    entry->formed_source = source;
    entry->formed_position = place;
    entry->formed_stored = stored;
    entry->formed_value = value;
    return false;
}

// The section values of the record and of its row against those its
// dimensions give (Catalogue_Section_Formed): every one within the digits
// the files keep (a float's last bit, Section_Value_Agrees). A value that
// differs leaves its source, place and both figures in the entry.
static bool _Values_Agree_With_Dimensions(ProfilData_Entry* entry, const Profil_Table_Row* row_found,
                                          const float row_values[PROFIL_VALUE_COUNT])
{
    double formed[PROFILDATA_VALUE_COUNT];
    if (!Catalogue_Section_Formed(entry, formed, entry->formed_why, (int)sizeof entry->formed_why)) {
        entry->formed_source = 3;
        return false;
    }
    for (int position = 0; position < PROFILDATA_VALUE_COUNT; ++position)
        if (_Formed_Position(position) &&
            !_Stored_Agrees(entry, 1, position, position, entry->values[position], formed))
            return false;
    if (!row_found) return true;
    for (int k = 0; k < PROFIL_VALUE_COUNT; ++k) {
        const int position = _Row_Position(k);
        if (position >= 0 && !_Formed_Position(position)) continue;   // a plate or radius: ProfilData_Entry_Agrees
        if (!_Stored_Agrees(entry, 2, k, position < 0 ? 29 : position, row_values[k], formed)) return false;
    }
    return true;
}

// The record against the row of its own name in PROFIL, compared once a run
// and kept in the entry (every reader asks at each call): 1 agrees or PROFIL
// holds no row of that name, 0 differs (the shape letter: row_value -1; a
// section value, of the record or the row, against the record's dimensions:
// row_value -2, the formed_* fields say which).
static int _Record_Agrees_With_Row(ProfilData_Entry* entry)
{
    if (entry->row_verdict == 0) {
        entry->row_verdict = 1;
        const Profil_Table_Row* found = entry->alt_name ? _Find_Table_Row(entry->alt_name) : nullptr;
        float row_values[PROFIL_VALUE_COUNT] = {};
        if (found) {
            memcpy(row_values, s_row_values, sizeof row_values);
            const Profil_Table_Row row = *found;
            entry->row_value = -1;
            if (entry->shape != row.kind || !ProfilData_Entry_Agrees(entry, &row, &entry->row_value, &entry->row_meant))
                entry->row_verdict = -1;
        }
        if (entry->row_verdict > 0 && !_Values_Agree_With_Dimensions(entry, found, row_values)) {
            entry->row_value = -2;
            entry->row_verdict = -1;
        }
    }
    return entry->row_verdict > 0;
}

// A section value of the record or its row that is not the one the
// record's dimensions give: the section, the file, the value, both figures.
static void _Formed_Value_Refusal(const ProfilData_Entry* entry, const char* written, char* why, int why_size)
{
    if (entry->formed_source == 3) {
        snprintf(why, (size_t)why_size, "die Querschnittswerte des Katalogprofils %s lassen sich aus seinen Abmessungen "
                 "nicht bilden: %s", written, entry->formed_why);
        return;
    }
    const bool record = entry->formed_source == 1;
    const int position = record ? entry->formed_position : _Row_Position(entry->formed_position);
    const Value_Kind kind = _Value_Kind(position < 0 ? 29 : position);
    char said[300];
    Section_Value_Refusal(said, sizeof said, kind.name, entry->formed_stored, entry->formed_value, kind.unit,
                          "den Abmessungen des Datensatzes");
    if (record)
        snprintf(why, (size_t)why_size, "der Datensatz des Katalogprofils %s hat an Stelle %d %s", written,
                 entry->formed_position, said);
    else
        snprintf(why, (size_t)why_size, "PROFIL führt für das Katalogprofil %s als Wert %d %s", written,
                 entry->formed_position + 1, said);
}

// The state of the section of the name, formed from the files.
static int _Section_State_Formed(const char* name, char* why, int why_size)
{
    char path[512];
    const int state = ProfilData_State(path, (int)sizeof path, why, why_size);
    if (state != PROFILDATA_PRESENT || !name) return state;
    char written[KEY_SIZE];
    snprintf(written, sizeof written, "%s", Trim_Blanks(name));
    if (!written[0]) return state;
    // The row of PROFIL, looked up as Find_Profile_Data does without the manager.
    Profil_Table_Row* found = _Find_Table_Row(written);
    char form[KEY_SIZE];
    if (!found && ProfilData_Name_Form(written, form, (int)sizeof form) && ProfilData_Compare_Names(form, written) != 0)
        found = _Find_Table_Row(form);
    Profil_Table_Row row = {};
    if (found) row = *found;
    ProfilData_Entry* entry = ProfilData_Find(written);
    if (!found && !entry) return PROFILDATA_PRESENT;   // no catalogue section
    if (!entry) {
        snprintf(why, (size_t)why_size, "kein eindeutiger Datensatz des Katalogprofils %s, das PROFIL führt", written);
        return PROFILDATA_DAMAGED;
    }
    if (found) {
        const char* table_name = Trim_Blanks(row.name);
        if (!entry->alt_name || ProfilData_Compare_Names(entry->alt_name, table_name) != 0 || entry->shape != row.kind) {
            snprintf(why, (size_t)why_size, "der Datensatz des Katalogprofils %s trägt den Namen \"%s\" und die Form %c, "
                     "PROFIL führt %s mit der Form %c", written, entry->alt_name ? entry->alt_name : "",
                     entry->shape ? entry->shape : '?', table_name, row.kind ? row.kind : '?');
            return PROFILDATA_DAMAGED;
        }
    }
    int value = -1;
    if (!ProfilData_Entry_Sound(entry, &value)) {
        snprintf(why, (size_t)why_size, "der Datensatz des Katalogprofils %s hat an Stelle %d den Wert %g", written, value,
                 value >= 0 ? (double)entry->values[value] : 0.0);
        return PROFILDATA_DAMAGED;
    }
    // The plates and radii the readers build the section of are its row's.
    if (!_Record_Agrees_With_Row(entry)) {
        if (entry->row_value == -2)
            _Formed_Value_Refusal(entry, written, why, why_size);
        else if (entry->row_value < 0)
            snprintf(why, (size_t)why_size, "der Datensatz des Katalogprofils %s hat die Form %c, PROFIL führt %s mit "
                     "einer anderen", written, entry->shape ? entry->shape : '?', entry->alt_name);
        else
            snprintf(why, (size_t)why_size, "der Datensatz des Katalogprofils %s hat an Stelle %d den Wert %g cm, "
                     "PROFIL führt %g cm", written, entry->row_value, (double)entry->values[entry->row_value],
                     entry->row_meant);
        return PROFILDATA_DAMAGED;
    }
    return PROFILDATA_PRESENT;
}

int Profil_Catalogue_Section_State(const char* name, char* why, int why_size)
{
    // Formed once for the name and the files as they are: the combinations
    // of a run ask for the same section again and again.
    const unsigned generation = ProfilData_Catalogue_Generation();
    const std::string key = name ? name : "";
    Formed_State* formed = nullptr;
    for (Formed_State& f : s_states)
        if (f.name == key && f.generation == generation) formed = &f;
    if (!formed) {
        // those of files changed since go
        s_states.erase(std::remove_if(s_states.begin(), s_states.end(),
                                      [generation](const Formed_State& f) { return f.generation != generation; }),
                       s_states.end());
        char said[1024] = "";
        const int state = _Section_State_Formed(name, said, (int)sizeof said);
        s_states.push_back({key, generation, state, said});
        formed = &s_states.back();
    }
    if (why && why_size > 0) snprintf(why, (size_t)why_size, "%s", formed->why.c_str());
    return formed->state;
}

const ProfilData_Entry* Profil_Catalogue_Entry(const char* name, int* state, char* why, int why_size)
{
    char said[256] = "";
    const int found = Profil_Catalogue_Section_State(name, said, (int)sizeof said);
    if (state) *state = found;
    if (why && why_size > 0) snprintf(why, (size_t)why_size, "%s", said);
    if (found != PROFILDATA_PRESENT || !name) return nullptr;
    char written[KEY_SIZE];
    snprintf(written, sizeof written, "%s", Trim_Blanks(name));
    return written[0] ? ProfilData_Find(written) : nullptr;
}

const char* Profil_Catalogue_Refusal(const char* name, const char* why)
{
    static char line[400];
    char written[KEY_SIZE];
    snprintf(written, sizeof written, "%s", Trim_Blanks(name ? name : ""));
    snprintf(line, sizeof line, "Katalogprofil %s nicht berechenbar: Profildatenbank ProfilData.bin beschädigt (%s)",
             written, why ? why : "");
    return line;
}

const char* Profil_Catalogue_Missing_Files(void)
{
    static char text[160];
    text[0] = 0;
    const char* data = QUBGetEnv("DATA");
    if (!data) {
        snprintf(text, sizeof text, "die Umgebungsvariable DATA ist nicht gesetzt");
        return text;
    }
    char path[512], why[160];
    const bool database = ProfilData_State(path, (int)sizeof path, why, (int)sizeof why) != PROFILDATA_MISSING;
    FILE* table = _Open_Table(data);
    const bool rows = table || errno != ENOENT;
    if (table) fclose(table);
    if (!database && !rows) snprintf(text, sizeof text, "ProfilData.bin und PROFIL fehlen im Verzeichnis DATA");
    else if (!database) snprintf(text, sizeof text, "ProfilData.bin fehlt im Verzeichnis DATA");
    else if (!rows) snprintf(text, sizeof text, "PROFIL fehlt im Verzeichnis DATA");
    return text;
}

const char* Profil_Catalogue_Not_Found(const char* name)
{
    static char line[300];
    char written[KEY_SIZE];
    snprintf(written, sizeof written, "%s", Trim_Blanks(name ? name : ""));
    const char* missing = Profil_Catalogue_Missing_Files();
    if (missing[0]) snprintf(line, sizeof line, "Katalogprofil \"%s\" nicht gesucht: %s", written, missing);
    else snprintf(line, sizeof line, "Katalogprofil \"%s\" nicht gefunden", written);
    return line;
}

// ---- quarter search -----------------------------------------------------------

// The name of a 1-based row: the field cut at its first blank, or its first 15
// characters; empty for a row the file does not hold.
static void _Row_Name(FILE* table, int row, char name[PROFIL_NAME_FIELD])
{
    name[0] = '\0';
    unsigned char field[PROFIL_NAME_FIELD];
    if (row < 1 || fseek(table, (long)(row - 1) * PROFIL_ROW_SIZE, SEEK_SET) != 0) return;
    if (fread(field, 1, sizeof field, table) != sizeof field) return;
    int n = 0;
    while (n < PROFIL_NAME_SIGNIFICANT && field[n] != ' ') {
        name[n] = (char)field[n];
        ++n;
    }
    name[n] = '\0';
}

static bool _Same_Name(const char* key, const char* name)
{
    return ProfilData_Compare_Names(key, name) == 0;
}

// Order of the key against a row name, character by character: +1 when the
// name has ended (an equal name included), -1 when the key ends first, else
// the upper-cased key character against the name character.
static int _Key_Order(const char* key, const char* name)
{
    for (int i = 0;; ++i) {
        if (!name[i]) return 1;
        if (!key[i]) return -1;
        int c = toupper((unsigned char)key[i]), d = (unsigned char)name[i];
        if (c != d) return c < d ? -1 : 1;
    }
}

static int _Absent(float values[PROFIL_VALUE_COUNT], char family[PROFIL_FAMILY_SIZE])
{
    for (int k = 0; k < PROFIL_VALUE_COUNT; ++k) values[k] = 0.0f;
    snprintf(family, PROFIL_FAMILY_SIZE, "%s", FAMILY_ERROR);
    return 0;
}

static int _Hit(FILE* table, int row, float values[PROFIL_VALUE_COUNT],
                char family[PROFIL_FAMILY_SIZE])
{
    unsigned char data[PROFIL_ROW_SIZE];
    if (fseek(table, (long)(row - 1) * PROFIL_ROW_SIZE, SEEK_SET) != 0
        || fread(data, 1, sizeof data, table) != sizeof data)
        return _Absent(values, family);
    _Decode_Values(data, values, family);
    return row;
}

// One round: the row among L, M, H that holds the key, or 0.
static int _Round_Hit(FILE* table, const char* key, int L, int M, int H, char name_M[])
{
    char name[PROFIL_NAME_FIELD];
    _Row_Name(table, L, name);
    if (_Same_Name(key, name)) return L;
    _Row_Name(table, M, name_M);
    if (_Same_Name(key, name_M)) return M;
    _Row_Name(table, H, name);
    return _Same_Name(key, name) ? H : 0;
}

int Profil_Table_Search(char* name, FILE* table, int row_count, float values[PROFIL_VALUE_COUNT],
                        char family[PROFIL_FAMILY_SIZE])
{
    if (!values || !family) return 0;
    if (!name || !table || row_count < 1) return _Absent(values, family);
    char* blank = strchr(name, ' ');
    if (blank) *blank = '\0';
    int L = 1, H = row_count;
    for (int round = 1;; ++round) {
        int M = (L + H) / 2;
        char name_M[PROFIL_NAME_FIELD], name_N[PROFIL_NAME_FIELD];
        int hit = _Round_Hit(table, name, L, M, H, name_M);
        if (hit) return _Hit(table, hit, values, family);
        if (round >= PROFIL_SEARCH_ROUNDS) return _Absent(values, family);
        if (_Key_Order(name, name_M) > 0) {
            int N = (M + H) / 2;
            _Row_Name(table, N, name_N);
            if (_Key_Order(name, name_N) > 0) {
                L = N;
            } else {
                L = M;
                H = N;
            }
        } else {
            int N = (L + M) / 2;
            _Row_Name(table, N, name_N);
            if (_Key_Order(name, name_N) > 0) {
                L = N;
                H = M;
            } else {
                H = N;
            }
        }
    }
}

int Profil_Table_Missing(char* name, FILE* table, int row_count, float values[PROFIL_VALUE_COUNT],
                         char family[PROFIL_FAMILY_SIZE])
{
    return Profil_Table_Search(name, table, row_count, values, family) == 0 ? 1 : 0;
}

// ---- values by name ----------------------------------------------------------------

void Profile_Values_Clear_Cache(void)
{
    s_last_name[0] = '\0';
    memset(s_last_values, 0, sizeof s_last_values);
    s_last_family[0] = '\0';
    s_last_result = 0;
    s_last_generation = 0;
    s_states.clear();
    s_rows.clear();
    s_rows_generation = 0;
}

// The array of a database profile: the row mapping, with the values that the
// database may carry as negative fill-ins set to 0.
static void _Database_Values(const ProfilData_Entry* entry, float values[PROFIL_VALUE_COUNT])
{
    const float* v = entry->values;
    for (int k = 0; k <= 8; ++k) values[k] = v[k];
    for (int k = 9; k <= 26; ++k) values[k] = v[k + 1];
    values[27] = v[29];
    values[28] = 0.0f;
    for (int k = 29; k <= 33; ++k) values[k] = v[k + 1];
    values[34] = 0.0f;
    for (int k = 24; k <= 33; ++k)
        if (k != 28 && values[k] < 0.0f) values[k] = 0.0f;
}

static int _Table_Values(const char* key, float values[PROFIL_VALUE_COUNT],
                         char family[PROFIL_FAMILY_SIZE])
{
    // The quarter search over the rows read once for the files as they are.
    const std::vector<unsigned char>* rows = _Table_Rows();
    if (!rows || rows->empty()) return _Absent(values, family);
    FILE* table = fmemopen((void*)rows->data(), rows->size(), "rb");
    if (!table) return _Absent(values, family);
    char cut[KEY_SIZE];
    snprintf(cut, sizeof cut, "%s", key);
    int result = Profil_Table_Search(cut, table, Profil_Table_Row_Count(table), values, family);
    fclose(table);
    return result;
}

int Get_Profile_Values(const char* name, float values[PROFIL_VALUE_COUNT],
                       char family[PROFIL_FAMILY_SIZE])
{
    if (!values || !family) return 0;
    char key[KEY_SIZE];
    Copy_Trim_Pad_String(name ? name : "", key, KEY_SIZE, 1 | 2);
    const unsigned generation = ProfilData_Catalogue_Generation();
    if (strcmp(key, s_last_name) == 0 && s_last_generation == generation) {
        memcpy(values, s_last_values, sizeof s_last_values);
        memcpy(family, s_last_family, PROFIL_FAMILY_SIZE);
        return s_last_result;
    }
    int result;
    if (Profile_Manager_Available()) {
        // a damaged record (Profil_Catalogue_Section_State) gives no values:
        // the checks would take them for the section's
        ProfilData_Entry* entry = ProfilData_Find(key);
        int value = -1;
        if (!entry || !ProfilData_Entry_Sound(entry, &value) || !_Record_Agrees_With_Row(entry)) {
            Profile_Values_Clear_Cache();
            return _Absent(values, family);
        }
        _Database_Values(entry, values);
        snprintf(family, PROFIL_FAMILY_SIZE, "%s", FAMILY_DATABASE);
        result = PROFILDATA_RESULT;
    } else {
        result = _Table_Values(key, values, family);
        char form[KEY_SIZE];
        if (result < 1 && ProfilData_Name_Form(key, form, (int)sizeof form) &&
            ProfilData_Compare_Names(form, key) != 0)
            result = _Table_Values(form, values, family);
        // The row's values go to the checks only when the catalogue's
        // section is sound: its record there once, its plates and radii
        // and every section value of the record and the row those its
        // dimensions give (Profil_Catalogue_Section_State). Without
        // ProfilData.bin the row stands alone, as the run says.
        char why[256];
        if (result >= 1 && Profil_Catalogue_Section_State(key, why, (int)sizeof why) == PROFILDATA_DAMAGED) {
            Profile_Values_Clear_Cache();
            return _Absent(values, family);
        }
        if (result < 1) {
            Profile_Values_Clear_Cache();
            return result;
        }
    }
    snprintf(s_last_name, sizeof s_last_name, "%s", key);
    s_last_generation = generation;
    memcpy(s_last_values, values, sizeof s_last_values);
    memcpy(s_last_family, family, PROFIL_FAMILY_SIZE);
    s_last_result = result;
    return result;
}

// ---- family code ------------------------------------------------------------------

static int _Family_of_Shape(int shape)
{
    switch (shape) {
    case 'D': return FAMILY_DOUBLE_T;
    case 'T': return FAMILY_TEE;
    case 'U': return FAMILY_CHANNEL;
    case 'R': return FAMILY_RECT_HOLLOW;
    case 'L': return FAMILY_ANGLE;
    case 'Z': return FAMILY_ZED;
    case 'K': return FAMILY_CIRC_HOLLOW;
    case 'F': return FAMILY_FLAT;
    case 'O': return FAMILY_ROUND;
    default: return -1;   // E and unknown letters: the name decides
    }
}

static int _Family_of_Name(const char* name)
{
    unsigned char first = (unsigned char)toupper((unsigned char)name[0]);
    unsigned char second = first ? (unsigned char)toupper((unsigned char)name[1]) : 0;
    if (first == (unsigned char)HALF_SIGN[0]) return FAMILY_TEE;
    switch (first) {
    case '1': case 'T': return FAMILY_TEE;
    case 'C': case 'U': return FAMILY_CHANNEL;
    case 'D': case 'H': case 'I': case 'S': case 'W': return FAMILY_DOUBLE_T;
    case 'F': return FAMILY_FLAT;
    case 'L': return FAMILY_ANGLE;
    case 'M': return FAMILY_RECT_HOLLOW;
    case 'Q': return second == 'R' ? FAMILY_RECT_HOLLOW : FAMILY_NONE;
    case 'R': return second == 'R' ? FAMILY_RECT_HOLLOW : FAMILY_CIRC_HOLLOW;
    case 'Z': return FAMILY_ZED;
    default: return FAMILY_NONE;
    }
}

int Profile_Family_Code(const char* name)
{
    if (!name) return FAMILY_NONE;
    if (Profile_Manager_Available()) {
        char key[FAMILY_KEY_SIZE];
        Copy_Trim_Pad_String(name, key, FAMILY_KEY_SIZE, 1 | 2);
        const ProfilData_Entry* entry = ProfilData_Find(key);
        int family = entry ? _Family_of_Shape(entry->shape) : -1;
        if (family >= 0) return family;
    }
    char form[FAMILY_KEY_SIZE];
    ProfilData_Name_Form(name, form, (int)sizeof form);
    return _Family_of_Name(form);
}
