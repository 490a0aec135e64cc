// femmark.cpp - the section mark of a FEM result file (femmark.h).
// The fingerprint is the 64-bit FNV-1a hash of the section file's bytes: no
// protection against a forger, but two different section files that a user or
// a program writes give the same value with a chance of 2^-64.
#include "fem/femmark.h"
#include "platform/qub_files.h"

#include <cinttypes>
#include <cstring>

const char FEM_MARK_KEYWORD[] = "SECTION";

// FNV-1a over the file's bytes; 0 when it cannot be read whole.
static int _Fingerprint(const char* path, uint64_t* hash)
{
    FILE* file = path ? QUBOpenFile(path, "rb") : nullptr;
    if (!file) return 0;
    uint64_t h = 0xcbf29ce484222325ULL;   // FNV-1a offset basis
    unsigned char block[65536];
    size_t got;
    while ((got = fread(block, 1, sizeof block, file)) > 0)
        for (size_t i = 0; i < got; i++) h = (h ^ block[i]) * 0x100000001b3ULL;   // FNV prime
    const bool read = !ferror(file);
    fclose(file);
    *hash = h;
    return read ? 1 : 0;
}

static std::string _Base_Name(const char* path)
{
    const char* slash = strrchr(path, '/');
    return slash ? slash + 1 : path;
}

std::string FEM_Section_Mark(const char* section_path)
{
    uint64_t hash = 0;
    if (!_Fingerprint(section_path, &hash)) return "";
    char digits[17];
    snprintf(digits, sizeof digits, "%016" PRIx64, hash);
    return std::string(FEM_MARK_KEYWORD) + " " + digits + " " + _Base_Name(section_path);
}

int FEM_Result_Matches_Section(FILE* result, const char* directory, std::string* why)
{
    char line[4200];
    if (!fgets(line, sizeof line, result)) line[0] = 0;
    line[strcspn(line, "\r\n")] = 0;
    const size_t keyword = strlen(FEM_MARK_KEYWORD);
    // A file without the mark is an earlier version's (or written by hand):
    // read as before. A mark is "SECTION " + 16 digits + " " + a name.
    if (strncmp(line, FEM_MARK_KEYWORD, keyword) != 0) return 1;
    if (strlen(line) < keyword + 19 || line[keyword] != ' ' || line[keyword + 17] != ' ') {
        *why = "die Kennung ihres Querschnitts in der ersten Zeile ist unvollständig";
        return 0;
    }
    const std::string name = line + keyword + 18;
    const std::string section = std::string(directory && *directory ? directory : ".") + "/" + name;
    const std::string mark = FEM_Section_Mark(section.c_str());
    if (mark.empty()) {
        *why = "die Querschnittsdatei " + name + ", aus der sie berechnet wurde, fehlt oder ist nicht lesbar";
        return 0;
    }
    if (mark != line) {
        *why = "Ergebnisse eines anderen Querschnitts: die Querschnittsdatei " + name +
               " ist seit der Berechnung geändert";
        return 0;
    }
    return 1;
}
