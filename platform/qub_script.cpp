// qub_script.cpp - the event script: clicks, keys, typed text and screenshot
// requests from a plain-text file (QUB_EVENT_SCRIPT), one command a line,
// '#' starts a comment. The whole file is read and checked when the graphics
// mode starts; a line that cannot be understood refuses the script with its
// line number. The events are handed out in file order, before live events.
#include "platform/qub_script.h"
#include "platform/qub_console.h"
#include "platform/qub_charset.h"
#include "platform/qub_files.h"
#include "platform/qub_gfx.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

static std::vector<QUB_Event> s_events;
static size_t s_next;

struct Key_Name { const char* name; int code; };
static const Key_Name KEYS[] = {
    {"Enter", 13}, {"Esc", 27}, {"Tab", 9}, {"Backspace", 8}, {"Space", ' '},
    {"Up", 328}, {"Down", 336}, {"Left", 331}, {"Right", 333}, {"Home", 327}, {"End", 335},
    {"PgUp", 329}, {"PgDn", 337}, {"Ins", 338}, {"Del", 339}, {"F1", 315}, {"F2", 316},
    {"F3", 317}, {"F4", 318}, {"F5", 319}, {"F6", 320}, {"F7", 321}, {"F8", 322}, {"F9", 323},
    {"F10", 324}, {"F11", 389}, {"F12", 390}, {"CtrlHome", 375}, {"CtrlEnd", 373}};

int QUBGfx_Key_Code_of_Name(const char* name)
{
    for (const Key_Name& k : KEYS)
        if (!strcasecmp(k.name, name)) return k.code;
    return -1;
}

// UTF-8 text to CP850 bytes; false when a character is malformed or missing in CP850.
static bool _CP850_Bytes(const char* utf8, std::string& out)
{
    while (*utf8) {
        int byte = QUBGfx_CP850_of_Unicode(QUBGfx_Decode_Composed(&utf8));
        if (byte <= 0) return false;
        out += (char)byte;
    }
    return true;
}

// Text of a script line: UTF-8, or, when the line is no valid UTF-8, CP850
// bytes as they stand (a script written by a program of this system).
static bool _Text_Bytes(const char* text, std::string& out)
{
    out.clear();
    if (_CP850_Bytes(text, out)) return true;
    bool valid_utf8 = true;
    for (const char* p = text; *p && valid_utf8;) valid_utf8 = QUBGfx_Decode_UTF8(&p) >= 0;
    if (valid_utf8) return false;   // well-formed, but a character that CP850 lacks
    out = text;
    return true;
}

static void _Add(int kind, int x, int y, int button, int key, int scroll, const char* text)
{
    QUB_Event e = {kind, x, y, button, key, scroll, {0}};
    if (text) snprintf(e.text, sizeof e.text, "%s", text);
    s_events.push_back(e);
}

static bool _Key(const char* arg)
{
    int code = QUBGfx_Key_Code_of_Name(arg);
    std::string bytes;
    char* end;
    long number = strtol(arg, &end, 10);
    if (code < 0 && _Text_Bytes(arg, bytes) && bytes.size() == 1) code = (unsigned char)bytes[0];
    else if (code < 0 && *end == 0 && end != arg && number > 0 && number < 512) code = (int)number;
    if (code < 0) return false;
    _Add(QUB_EVENT_KEY, 0, 0, 0, code, 0, nullptr);
    return true;
}

static bool _Modifiers(const char* args)
{
    int mask = 0;
    char word[32];
    int used;
    while (sscanf(args, "%31s%n", word, &used) == 1) {
        args += used;
        if (!strcmp(word, "shift")) mask |= 1;
        else if (!strcmp(word, "ctrl")) mask |= 2;
        else if (!strcmp(word, "alt")) mask |= 4;
        else if (strcmp(word, "none")) return false;
    }
    _Add(QUB_EVENT_MODIFIERS, 0, 0, 0, mask, 0, nullptr);
    return true;
}

static bool _Pointer(int kind, const char* args)
{
    int x, y;
    char button[16] = "left", tail[2];
    int n = sscanf(args, "%d %d %15s %1s", &x, &y, button, tail);
    if (n < 2 || n > 3) return false;
    int b = !strcmp(button, "left") ? 1 : !strcmp(button, "right") ? 2 : 0;
    if (!b) return false;
    if (kind == QUB_EVENT_MOVE) {
        if (n != 2) return false;
        _Add(kind, x, y, 0, 0, 0, nullptr);
        return true;
    }
    if (kind == QUB_EVENT_NONE) {   // click: press and release
        _Add(QUB_EVENT_DOWN, x, y, b, 0, 0, nullptr);
        kind = QUB_EVENT_UP;
    }
    _Add(kind, x, y, b, 0, 0, nullptr);
    return true;
}

static bool _Screenshot(const char* name)
{
    if (!*name) return false;
    std::string path = name;
    const char* folder = QUBGfx_Setting("QUB_SCREENSHOT_DIR");
    if (folder && name[0] != '/') path = std::string(folder) + "/" + name;
    if (path.size() >= sizeof(QUB_Event::text)) return false;
    _Add(QUB_EVENT_SCREENSHOT, 0, 0, 0, 0, 0, path.c_str());
    return true;
}

static bool _Parse_Line(const char* command, const char* args)
{
    int number;
    char tail[2];
    if (!strcmp(command, "move")) return _Pointer(QUB_EVENT_MOVE, args);
    if (!strcmp(command, "down")) return _Pointer(QUB_EVENT_DOWN, args);
    if (!strcmp(command, "up")) return _Pointer(QUB_EVENT_UP, args);
    if (!strcmp(command, "click")) return _Pointer(QUB_EVENT_NONE, args);
    if (!strcmp(command, "key")) return *args && _Key(args);
    if (!strcmp(command, "modifiers")) return _Modifiers(args);
    if (!strcmp(command, "screenshot")) return _Screenshot(args);
    if (!strcmp(command, "close")) {
        if (*args) return false;
        _Add(QUB_EVENT_CLOSE, 0, 0, 0, 0, 0, nullptr);
        return true;
    }
    if (!strcmp(command, "wheel")) {
        if (sscanf(args, "%d %1s", &number, tail) != 1 || number < -1000 || number > 1000) return false;
        _Add(QUB_EVENT_WHEEL, 0, 0, 0, 0, number, nullptr);
        return true;
    }
    if (!strcmp(command, "wait")) {
        if (sscanf(args, "%d %1s", &number, tail) != 1 || number < 0) return false;
        _Add(QUB_EVENT_WAIT, 0, 0, 0, number, 0, nullptr);
        return true;
    }
    if (!strcmp(command, "type")) {
        std::string bytes;
        if (!_Text_Bytes(args, bytes)) return false;
        for (unsigned char c : bytes) _Add(QUB_EVENT_KEY, 0, 0, 0, c, 0, nullptr);
        return true;
    }
    return false;
}

// The words a line may start with.
static bool _Known_Command(const char* command)
{
    static const char* const COMMANDS[] = {"move", "down", "up", "click", "key", "modifiers",
                                           "screenshot", "close", "wheel", "wait", "type"};
    for (const char* known : COMMANDS)
        if (!strcmp(command, known)) return true;
    return false;
}

// Splits a line into its command and the rest (leading blanks, line end and
// trailing blanks cut); "type" keeps its text as written. A line refused
// leaves what it says of it in why: the unknown word, or the command whose
// arguments were not understood.
static bool _Parse(char* line, std::string& why)
{
    line[strcspn(line, "\r\n")] = 0;
    char* p = line + strspn(line, " \t");
    if (*p == '#' || *p == 0) return true;
    char* args = p + strcspn(p, " \t");
    if (*args) *args++ = 0;
    if (strcmp(p, "type")) {
        args += strspn(args, " \t");
        for (size_t n = strlen(args); n > 0 && (args[n - 1] == ' ' || args[n - 1] == '\t'); n--)
            args[n - 1] = 0;
    }
    if (_Parse_Line(p, args)) return true;
    if (!_Known_Command(p))
        why = "unbekanntes Wort \"" + QUBFileNameText(p) + "\"";
    else
        why = std::string("\"") + p + (*args ? " " : "") + QUBFileNameText(args) + "\" nicht verstanden";
    return false;
}

int QUBGfx_Script_Load(const char* path)
{
    QUBGfx_Script_Release();
    if (!path) return 1;
    FILE* file = QUBOpenFile(path, "r");
    if (!file) {
        QUBReport("das Ereignisskript \"%s\" kann nicht geöffnet werden", QUBFileNameText(path).c_str());
        return 0;
    }
    char line[1024];
    int number = 0;
    bool ok = true;
    std::string why = "Zeile zu lang";
    while (ok && fgets(line, sizeof line, file)) {
        number++;
        ok = strchr(line, '\n') || feof(file) ? _Parse(line, why) : false;
        if (!ok) QUBReport("Ereignisskript \"%s\", Zeile %d: %s", QUBFileNameText(path).c_str(), number, why.c_str());
    }
    fclose(file);
    if (!ok) QUBGfx_Script_Release();
    return ok ? 1 : 0;
}

void QUBGfx_Script_Release(void)
{
    s_events.clear();
    s_next = 0;
}

int QUBGfx_Script_Next(QUB_Event* event)
{
    if (s_next >= s_events.size()) return 0;
    *event = s_events[s_next++];
    return 1;
}

int QUBGfx_Script_Remaining(void) { return (int)(s_events.size() - s_next); }
