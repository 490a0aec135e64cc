// profilgen - writes the profile catalogue of the DATA directory from tables of
// standard dimensions: the profile database ProfilData.bin and the profile
// table PROFIL.
//   profilgen OUTPUT-DIR TABLE.csv...
// A table is CSV text with '#' comment lines and a header line naming its
// columns: name (the catalogue name of PROFIL and the database's alternative
// name, at most 15 characters), designation (the database name), shape
// (D U T L R K), series (the rolling series code), h, b, tw, tf, r1, r2, r3
// in mm, p and q (flange and web slope in percent). The header names exactly
// these columns, in any order: a name it misspells would leave the column's
// value 0 in every row (a root radius lost), so an unknown, doubled or
// missing name is refused, and so is a table without a profile.
// Every row has as many fields as the header names columns, each number in
// decimal notation as every user file's (lib/fieldread) and within the
// database's float range; a refusal names file, line, column and token.
// The section values come from the engines (tools/profilgen_values.h), not
// from the tables. A name must be its own catalogue form and a designation
// give its name (ProfilData_Name_Form), so that no two profiles share a form.
// Every dimension of a row gives the section its family takes (each plate at
// least 0.1 mm, the plates and radii fitting into h and b: Check_Dimensions).
// The two files are one catalogue: both are written to temporary files and
// then both replaced, or on any failure both stay as they were, also when a
// kill falls between the two renames (the next program completes them); a
// catalogue file that is one of the tables is refused (exit 2); the database
// is sorted by designation without regard to case, the table by name.
// Exit codes: 0 written, 1 a table or a profile refused or a file not
// written (one line on standard error), 2 a wrong call (the usage on standard
// error); "--help" alone prints the usage on standard output and ends with 0.
#include "lib/fieldread.h"
#include "platform/qeltwin.h"
#include "platform/qub_files.h"
#include "platform/qub_outputs.h"
#include "tools/profilgen_values.h"

#include "profile/profdata.h"
#include "profile/proftable.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <initializer_list>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char* const COLUMNS[] = {"h", "b", "tw", "tf", "r1", "r2", "r3", "p", "q"};
const int VALUE_OF_COLUMN[] = {PV_H, PV_B, PV_TW, PV_TF, PV_R1, PV_R2, PV_R3, PV_FLANGE_SLOPE,
                               PV_WEB_SLOPE};
const char SHAPES[] = "DUTLRKZEFO";
const int MM_COLUMNS = 7;   // h .. r3 are mm, p and q percent
// The columns a header names besides the dimensions.
const char* const TEXT_COLUMNS[] = {"name", "designation", "shape", "series"};

struct Profile {
    std::string name;         // PROFIL name and alternative name
    std::string designation;  // database name
    int         shape_code;
    int         series;
    float       values[PROFILDATA_VALUE_COUNT];
    std::string where;        // its table and line ("ipe.csv:7"), as the file system holds the name
};

std::vector<std::string> Split(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, ',')) {
        size_t a = field.find_first_not_of(" \t\r"), b = field.find_last_not_of(" \t\r");
        fields.push_back(a == std::string::npos ? "" : field.substr(a, b - a + 1));
    }
    if (!line.empty() && line.back() == ',') fields.push_back("");   // an empty last field is a field
    return fields;
}

// A line split on ";" (a table saved with the semicolon of a German
// spreadsheet) is one field: the reason says which separator a table takes.
std::string Separator_Hint(const std::vector<std::string>& fields)
{
    for (const std::string& field : fields)
        if (field.find(';') != std::string::npos)
            return "; das Trennzeichen der Tabelle ist das Komma, die Zeile ist mit \";\" getrennt";
    return "";
}

// where is a file's name as the file system holds it, with its line.
bool Refuse(const std::string& where, const std::string& why)
{
    // The name as the file system holds it, the reason converted.
    fprintf(stderr, "profilgen: %s", QUBConsoleFileName(where.c_str()).c_str());
    QUBConsolePrintf(stderr, ": %s\n", why.c_str());
    return false;
}

// A field as every user file's number is read (lib/fieldread): decimal
// notation only (no "0x10", no decimal comma), and a value the database's
// single-precision float holds (1e308 would be stored as inf). Empty is
// refused: a column the header names has a value in every row.
bool Number(const std::string& where, const std::string& column, int index, const std::string& text,
            double divisor, double* value)
{
    const std::string field = "Spalte " + column + " (Feld " + std::to_string(index + 1) + ")";
    if (text.empty()) return Refuse(where, field + " ist leer");
    if (!Field_Real_Text(text.c_str(), value) || !std::isfinite(*value))
        return Refuse(where, field + " \"" + text + "\" ist keine Zahl");
    if (!std::isfinite((float)(*value / divisor)))
        return Refuse(where, field + " \"" + text + "\" liegt außerhalb des Zahlbereichs der Datei");
    return true;
}

// The smallest plate or wall the catalogue takes (cm): 0.1 mm. A dimension
// below it, a denormal such as 1e-320 stored as 0 included, gives no section.
const float MIN_DIMENSION = 0.01f;

// The dimensions a family's section is made of (the columns that must be at
// least 0.1 mm), and the conditions its outline needs: the plates fit into
// the height and the width, and the radii fit between them.
struct Family_Rule {
    char shape;
    const char* needed;   // columns of the family's plates, blank-separated
};
const Family_Rule FAMILY_RULES[] = {
    {'D', "h b tw tf"}, {'U', "h b tw tf"}, {'T', "h b tw tf"}, {'L', "h b tw tf"}, {'Z', "h b tw tf"},
    {'R', "h b tw"},    {'K', "h tw"},      {'E', "h b tf"},    {'F', "h b"},       {'O', "h"}};

struct Fit {
    const char* column;      // the column the refusal names
    const char* condition;   // what the outline needs, as the refusal says it
    bool holds;
};

// Every dimension of a row gives its family's section: the plates the family
// is made of are at least 0.1 mm, no radius or slope is negative or below
// 0.1 mm unless 0, a slope stays below 100 %, and the family's geometric
// conditions hold. A refusal names the row, the column and its token.
bool Check_Dimensions(const std::string& where, const std::map<std::string, int>& column,
                      const std::vector<std::string>& f, const Profile& p)
{
    auto token = [&](const char* key) -> std::string {
        auto it = column.find(key);
        return it != column.end() && it->second < (int)f.size() ? f[it->second] : "0";
    };
    auto named = [&](const char* key) {
        auto it = column.find(key);
        const std::string place = it != column.end() ? " (Feld " + std::to_string(it->second + 1) + ")" : " (fehlt)";
        return "Spalte " + std::string(key) + place + " \"" + token(key) + "\"";
    };
    const char shape = SHAPES[p.shape_code];
    const float* v = p.values;
    for (const Family_Rule& rule : FAMILY_RULES) {
        if (rule.shape != shape) continue;
        std::stringstream needed(rule.needed);
        for (std::string key; needed >> key;) {
            const int c = (int)(std::find(COLUMNS, COLUMNS + MM_COLUMNS, key) - COLUMNS);
            if (!(v[VALUE_OF_COLUMN[c]] >= MIN_DIMENSION))
                return Refuse(where, named(key.c_str()) + " ist kleiner als 0,1 mm: kein Querschnitt der Form " +
                                         std::string(1, shape));
        }
    }
    for (int c = MM_COLUMNS - 3; c < (int)(sizeof COLUMNS / sizeof COLUMNS[0]); ++c) {
        const float value = v[VALUE_OF_COLUMN[c]];
        const bool slope = c >= MM_COLUMNS;
        if (value < 0.0f || (!slope && value > 0.0f && value < MIN_DIMENSION) || (slope && value >= 100.0f))
            return Refuse(where, named(COLUMNS[c]) + (slope ? " liegt nicht zwischen 0 und 100 %"
                                                            : " ist negativ oder kleiner als 0,1 mm"));
    }
    const float h = v[PV_H], b = v[PV_B], tw = v[PV_TW], tf = v[PV_TF];
    const float r1 = v[PV_R1], r2 = v[PV_R2], r3 = v[PV_R3];
    const float narrow = std::min(h, b);
    // At most four conditions a family.
    Fit fits[4] = {};
    int count = 0;
    auto take = [&](std::initializer_list<Fit> list) {
        for (const Fit& fit : list)
            if (count < 4) fits[count++] = fit;
    };
    switch (shape) {
    case 'D':
        take({{"tw", "tw + 2 r1 < b", tw + 2 * r1 < b}, {"tf", "2 (tf + r1) < h", 2 * (tf + r1) < h},
                {"r2", "r2 <= tf", r2 <= tf}});
        break;
    case 'U':
        take({{"tw", "tw + r1 < b", tw + r1 < b}, {"tf", "2 (tf + r1) < h", 2 * (tf + r1) < h},
                {"r2", "r2 <= tf", r2 <= tf}});
        break;
    case 'T':
        take({{"tw", "tw + 2 r1 < b", tw + 2 * r1 < b}, {"tf", "tf + r1 < h", tf + r1 < h},
                {"r2", "r2 <= tf", r2 <= tf}, {"r3", "r3 <= tw", r3 <= tw}});
        break;
    case 'L':
        take({{"tw", "tw + r1 < b", tw + r1 < b}, {"tf", "tf + r1 < h", tf + r1 < h},
                {"r2", "r2 <= tw", r2 <= tw}, {"r3", "r3 <= tf", r3 <= tf}});
        break;
    case 'Z':
        take({{"tw", "tw < b", tw < b}, {"tf", "2 tf < h", 2 * tf < h}});
        break;
    case 'R':
        take({{"tw", "2 tw < h und 2 tw < b", 2 * tw < narrow}, {"r1", "2 r1 <= min(h, b)", 2 * r1 <= narrow},
                {"r2", "2 r2 <= min(h, b)", 2 * r2 <= narrow}});
        break;
    case 'K':
        take({{"tw", "2 tw < h", 2 * tw < h}});
        break;
    case 'E':
        take({{"tf", "2 tf < h und 2 tf < b", 2 * tf < narrow}});
        break;
    default:
        break;
    }
    for (int i = 0; i < count; ++i)
        if (const Fit& fit = fits[i]; !fit.holds)
            return Refuse(where, named(fit.column) + ": kein Querschnitt der Form " + std::string(1, shape) + ", " +
                                     fit.condition + " verlangt");
    return true;
}

bool Read_Row(const std::map<std::string, int>& column, const std::vector<std::string>& f,
              const std::string& where, Profile* p)
{
    // Every row has the fields of the header, no fewer and no more: a decimal
    // comma or a lost separator would shift each later column.
    if (f.size() != column.size())
        return Refuse(where, std::to_string(f.size()) + " Felder, die Kopfzeile nennt " +
                                 std::to_string(column.size()) + " Spalten" + Separator_Hint(f));
    auto field = [&](const char* key) -> std::string {
        auto it = column.find(key);
        return it != column.end() && it->second < (int)f.size() ? f[it->second] : "";
    };
    auto index = [&](const char* key) {
        auto it = column.find(key);
        return it != column.end() ? it->second : -1;
    };
    p->name = field("name");
    p->designation = field("designation");
    std::string shape = field("shape");
    double series;
    if (p->name.empty() || p->name.size() > (size_t)PROFIL_NAME_SIGNIFICANT || p->name.find(' ') != std::string::npos)
        return Refuse(where, "Name fehlt, ist länger als 15 Zeichen oder enthält ein Leerzeichen");
    if (p->designation.empty() || p->name.size() + p->designation.size() > (size_t)PROFILDATA_NAME_AREA)
        return Refuse(where, "Bezeichnung fehlt, oder Name und Bezeichnung sind länger als 39 Zeichen");
    // A written name is looked up in its catalogue form (ProfilData_Name_Form):
    // a name that is not its own form, or a designation that gives another
    // name, would let a written name find another profile.
    char form[PROFILDATA_NAME_AREA + 1];
    if (ProfilData_Name_Form(p->name.c_str(), form, (int)sizeof form) && p->name != form)
        return Refuse(where, "Name nicht in Katalogform (" + std::string(form) + ")");
    if (ProfilData_Name_Form(p->designation.c_str(), form, (int)sizeof form) && p->name != form)
        return Refuse(where, "Bezeichnung ergibt den Katalognamen " + std::string(form) + ", nicht " + p->name);
    const char* code = shape.size() == 1 ? strchr(SHAPES, shape[0]) : nullptr;
    if (!code || !shape[0]) return Refuse(where, "Formbuchstabe nicht einer von " + std::string(SHAPES));
    p->shape_code = (int)(code - SHAPES);
    const std::string series_text = field("series");
    if (!Number(where, "series", index("series"), series_text, 1.0, &series)) return false;
    if (series < 0 || series > 255 || series != std::floor(series))
        return Refuse(where, "Spalte series \"" + series_text + "\" ist keine ganze Zahl von 0 bis 255");
    p->series = (int)series;
    memset(p->values, 0, sizeof p->values);
    for (int c = 0; c < (int)(sizeof COLUMNS / sizeof COLUMNS[0]); ++c) {
        const double divisor = c < MM_COLUMNS ? 10.0 : 1.0;   // mm to cm
        double value = 0.0;
        if (!Number(where, COLUMNS[c], index(COLUMNS[c]), field(COLUMNS[c]), divisor, &value)) return false;
        p->values[VALUE_OF_COLUMN[c]] = (float)(value / divisor);
    }
    if (p->values[PV_H] <= 0.0f || p->values[PV_TW] <= 0.0f) return Refuse(where, "h und tw müssen positiv sein");
    return Check_Dimensions(where, column, f, *p);
}

// A table is written line by line, each ended: a last line without its line
// end was cut, maybe inside its last number ("12" of "12.7"), and is refused
// naming its last field and token, as every user file's reader does.
bool Refuse_Cut(const std::string& where, const std::map<std::string, int>& column,
                const std::vector<std::string>& fields)
{
    const int last = (int)fields.size() - 1;
    std::string field = "Feld " + std::to_string(last + 1);
    for (const auto& named : column)
        if (named.second == last) field = "Spalte " + named.first + " (" + field + ")";
    const std::string token = last >= 0 ? fields[(size_t)last] : "";
    return Refuse(where, "die Datei endet ohne Zeilenende nach " + field + " \"" + token + "\", sie ist abgeschnitten");
}

// The next line of the file whole, with its line end where it has one and
// every byte of it (a byte 0 too); false at the end of the file. A line is as
// long as it is: read in pieces, a long comment's rest was taken for a row of
// its own.
bool Read_Line(FILE* file, std::string* line)
{
    line->clear();
    for (int c; (c = getc(file)) != EOF;) {
        line->push_back((char)c);
        if (c == '\n') break;
    }
    return !line->empty();
}

bool Is_Column(const std::string& name)
{
    for (const char* column : TEXT_COLUMNS)
        if (name == column) return true;
    for (const char* column : COLUMNS)
        if (name == column) return true;
    return false;
}

// The header line: every column of a table named once, no other name.
// A refusal names the file, the line and the name.
bool Read_Header(const std::string& where, const std::vector<std::string>& fields, std::map<std::string, int>* column)
{
    for (int i = 0; i < (int)fields.size(); ++i) {
        if (!Is_Column(fields[i]))
            return Refuse(where, "Spalte \"" + fields[i] + "\" (Feld " + std::to_string(i + 1) +
                                     ") der Kopfzeile ist keine Spalte einer Profiltabelle" + Separator_Hint(fields));
        if (column->count(fields[i])) return Refuse(where, "Spalte \"" + fields[i] + "\" doppelt in der Kopfzeile");
        (*column)[fields[i]] = i;
    }
    std::vector<const char*> all(TEXT_COLUMNS, TEXT_COLUMNS + sizeof TEXT_COLUMNS / sizeof TEXT_COLUMNS[0]);
    all.insert(all.end(), COLUMNS, COLUMNS + sizeof COLUMNS / sizeof COLUMNS[0]);
    for (const char* name : all)
        if (!column->count(name)) return Refuse(where, "Spalte \"" + std::string(name) + "\" fehlt in der Kopfzeile");
    return true;
}

bool Read_Table(const char* path, std::vector<Profile>* profiles)
{
    FILE* file = QUBOpenFile(path, "r");
    if (!file) return Refuse(path, std::string("nicht lesbar: ") + QUBErrorText(errno));
    std::map<std::string, int> column;
    std::string line;
    int line_number = 0, rows = 0;
    bool ok = true;
    while (ok && Read_Line(file, &line)) {
        ++line_number;
        const bool last_line_cut = line.back() != '\n' && feof(file);
        // No table holds a byte 0: read as the line's end, it would cut the
        // row short ("12" of "12<0>.7") without a word.
        if (line.find('\0') != std::string::npos) {
            ok = Refuse(std::string(path) + ":" + std::to_string(line_number), "die Zeile enthält ein Byte 0");
            break;
        }
        line.erase(line.find_last_not_of("\r\n") + 1);
        if (line.empty()) continue;
        std::vector<std::string> fields = Split(line);
        if (last_line_cut) {
            ok = Refuse_Cut(std::string(path) + ":" + std::to_string(line_number), column, fields);
            break;
        }
        if (line[0] == '#') continue;
        if (column.empty()) {
            ok = Read_Header(std::string(path) + ":" + std::to_string(line_number), fields, &column);
            continue;
        }
        Profile p;
        p.where = std::string(path) + ":" + std::to_string(line_number);
        ok = Read_Row(column, fields, p.where, &p);
        if (ok) profiles->push_back(p);
        rows += ok;
    }
    // a read that broke off (a folder at the name, an I/O error) is no short table
    if (ok && ferror(file)) ok = Refuse(path, std::string("nicht lesbar: ") + QUBErrorText(errno));
    fclose(file);
    // A table without a profile (empty, comments only, a header alone) would
    // leave its family out of the catalogue without a word.
    if (ok && rows == 0)
        ok = Refuse(std::string(path) + ":" + std::to_string(std::max(line_number, 1)),
                    column.empty() ? "keine Kopfzeile und kein Profil: die Tabelle ist leer"
                                   : "kein Profil nach der Kopfzeile: die Tabelle ist leer");
    return ok;
}

// The stored form of the name bytes: rotated left by n bits.
unsigned char Rotate_Left(unsigned char b, int n)
{
    return (unsigned char)((b << n) | (b >> (8 - n)));
}

void Put_Float(unsigned char* p, float value)
{
    uint32_t bits;
    memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 4; ++i) p[i] = (unsigned char)(bits >> (8 * i));
}

void Database_Record(const Profile& p, int rotation, unsigned char record[PROFILDATA_RECORD_SIZE])
{
    memset(record, 0, PROFILDATA_RECORD_SIZE);
    record[0] = (unsigned char)(p.shape_code << 4 | rotation);
    record[1] = (unsigned char)p.designation.size();
    record[2] = (unsigned char)p.name.size();
    record[3] = (unsigned char)p.series;
    std::string names = p.designation + p.name;
    for (size_t i = 0; i < names.size(); ++i)
        record[PROFILDATA_HEADER_SIZE + i] = Rotate_Left((unsigned char)names[i], rotation);
    for (int k = 0; k < PROFILDATA_VALUE_COUNT; ++k) {
        float v = p.values[k];
        if (k == 12 || k == 13) v *= 10.0f;   // stored tenfold
        // A zed's width is stored as that of one flange from the web's centre line.
        if (k == PV_B && SHAPES[p.shape_code] == 'Z') v = (v + p.values[PV_TW]) / 2.0f;
        Put_Float(record + PROFILDATA_HEADER_SIZE + PROFILDATA_NAME_AREA + 4 * k, v);
    }
}

// The table row: the name upper-cased and blank-padded, the 35 values in the
// order of Get_Profile_Values, the family text ending in the shape letter.
void Table_Row(const Profile& p, unsigned char row[PROFIL_ROW_SIZE])
{
    memset(row, ' ', PROFIL_NAME_FIELD);
    for (size_t i = 0; i < p.name.size(); ++i) row[i] = (unsigned char)toupper((unsigned char)p.name[i]);
    const float* v = p.values;
    float out[PROFIL_VALUE_COUNT] = {};
    for (int k = 0; k <= 8; ++k) out[k] = v[k];
    for (int k = 9; k <= 26; ++k) out[k] = v[k + 1];
    out[27] = v[29];
    for (int k = 29; k <= 33; ++k) out[k] = v[k + 1];
    for (int k = 0; k < PROFIL_VALUE_COUNT; ++k) Put_Float(row + PROFIL_NAME_FIELD + 4 * k, out[k]);
    unsigned char* family = row + PROFIL_NAME_FIELD + 4 * PROFIL_VALUE_COUNT;
    memcpy(family, "   ", 3);
    family[3] = (unsigned char)SHAPES[p.shape_code];
}

// One file of the catalogue: its name, its new bytes, and what stood there
// before (the old bytes to put back when the other file cannot be replaced).
struct Output {
    std::string path;
    const std::vector<unsigned char>* bytes;
    bool had_file;
    std::vector<unsigned char> old_bytes;
    FILE* stream;
    char temporary[4096];
};

// What stands at the output's name: nothing, or a regular file read whole.
// A folder, a device node, FIFO or socket, or a file that cannot be read is
// refused before anything is written.
bool Read_Old(Output* out)
{
    out->had_file = false;
    out->old_bytes.clear();
    if (QUBSpecialFile(out->path.c_str()))
        return Refuse(out->path, "ist ein Gerät, eine FIFO oder ein Socket und wird nicht ersetzt");
    FILE* file = QUBOpenFile(out->path.c_str(), "rb");
    if (!file) {
        if (errno == ENOENT) return true;
        return Refuse(out->path, std::string("kann nicht ersetzt werden: ") + QUBErrorText(errno));
    }
    unsigned char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, file)) > 0;) out->old_bytes.insert(out->old_bytes.end(), buffer, buffer + n);
    const bool ok = !ferror(file);
    const int error = errno;
    fclose(file);
    if (!ok) return Refuse(out->path, std::string("kann nicht ersetzt werden: ") + QUBErrorText(error ? error : EIO));
    out->had_file = true;
    return true;
}

// Puts back what stood at the output's name before it was replaced.
void Put_Back(Output* out)
{
    if (!out->had_file) {
        remove(out->path.c_str());
        return;
    }
    char temporary[4096];
    FILE* file = QUBOpenReplacement(out->path.c_str(), temporary, (int)sizeof temporary);
    if (!file) return;
    const bool written = fwrite(out->old_bytes.data(), 1, out->old_bytes.size(), file) == out->old_bytes.size();
    QUBCloseReplacement(file, temporary, out->path.c_str(), written);
}

// Both files of the catalogue, the database and the table, are one: each is
// written whole to a temporary file beside its name, and only when both are
// written and synced are both put in place, as one step that a kill cannot
// split (QUBInstallReplacements: an intent record that the next program on
// the folder completes); when the second cannot be renamed, the first is put
// back, so that on any failure both stay as they were, byte for byte. What a
// killed run left in the folder is completed or removed first. A missing
// output folder is named as the folder.
bool Write_Both(const std::string& directory, Output outputs[2])
{
    QUBRemoveLeftTemporaries(directory.c_str(), 0);
    for (int i = 0; i < 2; ++i)
        if (!Read_Old(&outputs[i])) return false;
    int opened = 0;
    bool ok = true;
    for (; opened < 2 && ok; ++opened) {
        Output& out = outputs[opened];
        out.stream = QUBOpenReplacement(out.path.c_str(), out.temporary, (int)sizeof out.temporary);
        if (out.stream) continue;
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            Refuse(directory, std::string("Ausgabeverzeichnis nicht vorhanden, der Katalog kann nicht geschrieben werden: ") +
                                  QUBErrorText(error));
        else
            Refuse(out.path, std::string("kann nicht geschrieben werden: ") + QUBErrorText(error));
        ok = false;
        break;
    }
    for (int i = 0; i < opened && ok; ++i) {
        errno = 0;
        const std::vector<unsigned char>& bytes = *outputs[i].bytes;
        if (fwrite(bytes.data(), 1, bytes.size(), outputs[i].stream) == bytes.size() && fflush(outputs[i].stream) == 0)
            continue;
        ok = Refuse(outputs[i].path, std::string("kann nicht geschrieben werden: ") + QUBErrorText(errno ? errno : EIO));
    }
    // Each closed, and synced when every byte was written.
    for (int i = 0; i < opened; ++i) {
        if (QUBFinishReplacement(outputs[i].stream, ok) || !ok) continue;
        ok = Refuse(outputs[i].path, std::string("kann nicht geschrieben werden: ") + QUBErrorText(errno ? errno : EIO));
    }
    if (!ok) {
        for (int i = 0; i < opened; ++i) QUBInstallReplacement(outputs[i].temporary, outputs[i].path.c_str(), 0);
        return false;
    }
    const char* temporaries[2] = {outputs[0].temporary, outputs[1].temporary};
    const char* targets[2] = {outputs[0].path.c_str(), outputs[1].path.c_str()};
    const int installed = QUBInstallReplacements(temporaries, targets, 2);
    if (installed == 2) return true;
    const int error = errno;
    if (installed == 1) Put_Back(&outputs[0]);
    return Refuse(outputs[installed].path, std::string("kann nicht geschrieben werden: ") + QUBErrorText(error ? error : EIO));
}

// An output of the catalogue that is one of the tables read (the same file,
// also through a link): refused before anything is read or written.
bool Output_Over_Table(const std::string& directory, int count, char** tables)
{
    for (const char* name : {"/ProfilData.bin", "/PROFIL"})
        if (QUBRefuseOutputOverInput((directory + name).c_str(), "Katalogdatei", tables, count)) return true;
    return false;
}

std::string Upper(const std::string& text)
{
    std::string out = text;
    for (char& c : out) c = (char)toupper((unsigned char)c);
    return out;
}

bool Write_Catalogue(const std::string& directory, std::vector<Profile>& profiles)
{
    // Stable: of two rows of one designation or name the earlier stays first.
    std::stable_sort(profiles.begin(), profiles.end(), [](const Profile& a, const Profile& b) {
        return ProfilData_Compare_Names(a.designation.c_str(), b.designation.c_str()) < 0;
    });
    for (size_t i = 1; i < profiles.size(); ++i)
        if (ProfilData_Compare_Names(profiles[i - 1].designation.c_str(), profiles[i].designation.c_str()) == 0)
            return Refuse(profiles[i].where, "Bezeichnung \"" + profiles[i].designation + "\" doppelt vergeben, auch in " +
                                                 QUBFileNameText(profiles[i - 1].where.c_str()));
    std::vector<unsigned char> database(profiles.size() * PROFILDATA_RECORD_SIZE);
    for (size_t i = 0; i < profiles.size(); ++i)
        Database_Record(profiles[i], (int)(i % 8), &database[i * PROFILDATA_RECORD_SIZE]);

    std::vector<const Profile*> by_name;
    for (const Profile& p : profiles) by_name.push_back(&p);
    std::stable_sort(by_name.begin(), by_name.end(),
              [](const Profile* a, const Profile* b) { return Upper(a->name) < Upper(b->name); });
    for (size_t i = 1; i < by_name.size(); ++i)
        if (Upper(by_name[i - 1]->name) == Upper(by_name[i]->name))
            return Refuse(by_name[i]->where, "Name \"" + by_name[i]->name + "\" doppelt vergeben, auch in " +
                                                 QUBFileNameText(by_name[i - 1]->where.c_str()) + " (\"" +
                                                 by_name[i - 1]->name + "\")");
    std::vector<unsigned char> table(by_name.size() * PROFIL_ROW_SIZE);
    for (size_t i = 0; i < by_name.size(); ++i) Table_Row(*by_name[i], &table[i * PROFIL_ROW_SIZE]);

    Output outputs[2] = {};
    outputs[0].path = directory + "/ProfilData.bin";
    outputs[0].bytes = &database;
    outputs[1].path = directory + "/PROFIL";
    outputs[1].bytes = &table;
    return Write_Both(directory, outputs);
}

}  // namespace

int main(int argc, char** argv)
{
    QUBProgramStart();   // a file size limit fails a write with EFBIG, not by a signal
    // "--help" alone asks for the usage (standard output, 0); too few
    // arguments or any option, "--help" among others too, is a wrong call (2).
    static const char USAGE[] = "Aufruf: profilgen AUSGABEVERZEICHNIS TABELLE.csv...\n";
    // What --help adds: the arguments, the environment, the exit codes
    // (docs/data.md).
    static const char HELP[] =
        "  AUSGABEVERZEICHNIS  dorthin wird der Profilkatalog geschrieben (ProfilData.bin, PROFIL)\n"
        "  TABELLE.csv         eine oder mehrere Profiltabellen; profilgen hat keine Optionen\n"
        "Umgebung: keine\n"
        "Rückgabewerte: 0 Katalog geschrieben oder --help; 1 eine Tabelle oder ein Profil\n"
        "  abgelehnt, oder eine Datei nicht geschrieben; 2 falscher Aufruf, oder eine\n"
        "  Katalogdatei ist eine der Tabellen (dieselbe Datei)\n";
    if (argc == 2 && strcmp(argv[1], "--help") == 0) {
        QUBConsolePrintf(stdout, "%s%s", USAGE, HELP);
        return 0;
    }
    bool option = false;
    for (int i = 1; i < argc; ++i) option = option || (argv[i][0] == '-' && argv[i][1] != '\0');
    if (argc < 3 || option) {
        QUBConsolePrintf(stderr, "%s", USAGE);
        return 2;
    }
    if (Output_Over_Table(argv[1], argc - 2, argv + 2)) return 2;
    std::vector<Profile> profiles;
    for (int i = 2; i < argc; ++i)
        if (!Read_Table(argv[i], &profiles)) return 1;
    for (Profile& p : profiles) {
        ProfilData_Entry entry = {};
        entry.name = &p.designation[0];
        entry.shape = SHAPES[p.shape_code];
        entry.series = p.series;
        memcpy(entry.values, p.values, sizeof entry.values);
        if (!Catalogue_Section_Values(&entry)) return 1;
        memcpy(p.values, entry.values, sizeof p.values);
    }
    return Write_Catalogue(argv[1], profiles) ? 0 : 1;
}
