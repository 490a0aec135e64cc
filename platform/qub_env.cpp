// qub_env.cpp - environment, user settings and the current object.
// The environment's registry of user settings is, on this system, a plain text
// file of name=value lines (QUB_SETTINGS, else $HOME/.config/qub/settings.txt);
// the current object comes from QUB_* environment variables. Nothing is cached:
// every call reads the environment or the file afresh, so a changed setting
// counts at once. No call writes more than the size its caller states.
#include "platform/qub_env.h"
#include "platform/qub_console.h"
#include "platform/qub_files.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

static const int DEFAULT_APPLICATION_NUMBER = 180;

const char* QUBGetEnv(const char* name)
{
    return name && *name ? getenv(name) : nullptr;
}

static std::string _Settings_File_Name(void)
{
    const char* named = QUBGetEnv("QUB_SETTINGS");
    if (named && *named) return named;
    const char* home = QUBGetEnv("HOME");
    if (!home || !*home) return std::string();
    return std::string(home) + "/.config/qub/settings.txt";
}

static std::string _Trimmed(const std::string& text)
{
    const char* blanks = " \t\r\n";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return std::string();
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// One whole line of any length, without its line end; false at the end of file.
static bool _Read_Line(FILE* file, std::string& line)
{
    line.clear();
    int c;
    while ((c = fgetc(file)) != EOF && c != '\n') line.push_back((char)c);
    return c != EOF || !line.empty();
}

// Finds the setting in the file; the last line that names it wins.
static bool _Find_Setting(const char* name, std::string& value)
{
    std::string file_name = _Settings_File_Name();
    if (file_name.empty()) return false;
    FILE* file = QUBOpenFile(file_name.c_str(), "r");
    if (!file) return false;
    bool found = false;
    std::string line;
    while (_Read_Line(file, line)) {
        std::string text = _Trimmed(line);
        if (text.empty() || text[0] == '#') continue;
        size_t equals = text.find('=');
        if (equals == std::string::npos) continue;
        if (_Trimmed(text.substr(0, equals)) != name) continue;
        value = _Trimmed(text.substr(equals + 1));
        found = true;
    }
    fclose(file);
    return found;
}

int QUBPutUserString(const char* name, const char* value)
{
    if (!name || !*name || strchr(name, '=') || strchr(name, '\n')) return 0;
    if (!value || strchr(value, '\n')) return 0;
    std::string file_name = _Settings_File_Name();
    // The program's name first; the reason in German, in the terminal's
    // character set.
    if (file_name.empty()) {
        fprintf(stderr, "%s: Benutzereinstellung %s nicht gespeichert: keine Einstellungsdatei (QUB_SETTINGS und HOME "
                "nicht gesetzt)\n", program_invocation_short_name, name);
        return 0;
    }
    FILE* file = QUBOpenFile(file_name.c_str(), "a");
    if (!file) {
        fprintf(stderr, "%s: Benutzereinstellung %s nicht in %s gespeichert: %s\n", program_invocation_short_name, name,
                file_name.c_str(), QUBErrorTextConsole(errno));
        return 0;
    }
    int written = fprintf(file, "%s=%s\n", name, value) > 0;
    if (fclose(file) != 0) written = 0;
    if (!written)
        fprintf(stderr, "%s: Benutzereinstellung %s nicht in %s gespeichert: Schreibfehler\n",
                program_invocation_short_name, name, file_name.c_str());
    return written;
}

int QUBGetUserString(const char* name, char* buffer, int size)
{
    if (!name || !*name) return 0;
    std::string value;
    if (!_Find_Setting(name, value)) return 0;
    if (buffer && size >= 1) {
        size_t length = value.size() < (size_t)size - 1 ? value.size() : (size_t)size - 1;
        memcpy(buffer, value.data(), length);
        buffer[length] = 0;
    }
    return 1;
}

// A plain decimal integer (optional sign, digits only) within int, else the default.
static int _Env_Int(const char* name, int default_value)
{
    const char* text = QUBGetEnv(name);
    if (!text || !*text || isspace((unsigned char)*text)) return default_value;
    char* end = nullptr;
    errno = 0;
    long value = strtol(text, &end, 10);
    if (errno || *end || end == text || value < INT_MIN || value > INT_MAX) return default_value;
    return (int)value;
}

int CurOb_Application_Number(void)
{
    return _Env_Int("QUB_APPLICATION_NUMBER", DEFAULT_APPLICATION_NUMBER);
}

int CurOb_Object_Id(void) { return _Env_Int("QUB_OBJECT_ID", 0); }

const char* CurOb_Privat_Datapath(void) { return QUBGetEnv("QUB_PRIVAT_DATAPATH"); }
const char* CurOb_Programname(void) { return QUBGetEnv("QUB_PROGRAMNAME"); }
const char* CurOb_Filername(void) { return QUBGetEnv("QUB_FILERNAME"); }
const char* CurOb_Basicname(void) { return QUBGetEnv("QUB_BASICNAME"); }
const char* CurOb_Suffixname(void) { return QUBGetEnv("QUB_SUFFIXNAME"); }
const char* CurOb_Programstring(void) { return QUBGetEnv("QUB_PROGRAMSTRING"); }
const char* CurOb_Versionstring(void) { return QUBGetEnv("QUB_VERSIONSTRING"); }
