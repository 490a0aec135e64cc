// qub_console.cpp - texts for the terminal in the terminal's character set.
// The programs' texts are CP850; files and the framebuffer keep them so. What
// goes to a terminal (the console form of the message box, the one-line
// reports on standard error) is converted to the character set of the locale
// the environment names (LC_ALL, else LC_CTYPE, else LANG): UTF-8 by the
// layer's own table, any other set through iconv with transliteration. The
// program's own locale is not touched: the name is looked up for each text,
// so a change of the environment counts at once.
#include "platform/qub_console.h"
#include "platform/qub_charset.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>
#include <string>

// The locale name that the C library would take for the character type.
static std::string _Locale_Name(void)
{
    const char* const variables[] = {"LC_ALL", "LC_CTYPE", "LANG"};
    for (const char* name : variables) {
        const char* value = getenv(name);
        if (value && *value) return value;
    }
    return "C";
}

static bool _Names_UTF8(const std::string& charset)
{
    std::string lower;
    for (char c : charset) lower += (char)tolower((unsigned char)c);
    return lower.find("utf-8") != std::string::npos || lower.find("utf8") != std::string::npos;
}

// The character set of the terminal's locale. A locale that is not installed
// is taken by its name: the part after the dot ("de_DE.ISO-8859-1"), or ""
// (unknown) without one. Loading a locale maps and unmaps its data, which
// costs more than the line written: the answer is kept for the locale's name,
// the variables newlocale reads, so that a changed variable still counts.
static std::string _Terminal_Charset(void)
{
    static std::string s_name, s_charset;
    static bool s_known = false;
    const std::string name = _Locale_Name();
    if (s_known && name == s_name) return s_charset;
    std::string charset;
    locale_t locale = newlocale(LC_CTYPE_MASK, "", (locale_t)0);
    if (!locale) {
        size_t dot = name.find('.');
        charset = dot == std::string::npos ? "" : name.substr(dot + 1, name.find('@', dot) - dot - 1);
    } else {
        charset = nl_langinfo_l(CODESET, locale);
        freelocale(locale);
    }
    s_name = name;
    s_charset = charset;
    s_known = true;
    return charset;
}

static std::string _UTF8_of_CP850(const char* text)
{
    std::string out;
    for (const char* p = text; *p; p++) {
        char bytes[4];
        out.append(bytes, QUBGfx_Encode_UTF8(QUBGfx_Unicode_of_CP850((unsigned char)*p), bytes));
    }
    return out;
}

// Through iconv; a character the set lacks becomes its transliteration or '?'.
// Without a converter the bytes stay as they are.
static std::string _Charset_of_CP850(const char* text, const std::string& charset)
{
    iconv_t converter = iconv_open((charset + "//TRANSLIT").c_str(), "CP850");
    if (converter == (iconv_t)-1) return text;
    std::string out;
    char* in = const_cast<char*>(text);
    size_t in_left = strlen(text);
    char buffer[256];
    while (in_left > 0) {
        char* to = buffer;
        size_t to_left = sizeof buffer;
        size_t done = iconv(converter, &in, &in_left, &to, &to_left);
        out.append(buffer, (size_t)(to - buffer));
        if (done == (size_t)-1 && errno != E2BIG) {
            out += '?';
            in++;
            in_left--;
        }
    }
    iconv_close(converter);
    return out;
}

static std::string _Console_of_CP850(const char* text)
{
    if (!text) return "";
    std::string charset = _Terminal_Charset();
    if (_Names_UTF8(charset)) return _UTF8_of_CP850(text);
    if (charset.empty()) return text;
    return _Charset_of_CP850(text, charset);
}

std::string QUBConsoleFileName(const char* name)
{
    if (!name) return "";
    bool utf8 = true;
    for (const char* check = name; *check && utf8;)
        if (QUBGfx_Decode_UTF8(&check) < 0) utf8 = false;
    if (utf8 && _Names_UTF8(_Terminal_Charset())) return name;
    return _Console_of_CP850(QUBFileNameText(name).c_str());
}

std::string QUBFileNameText(const char* name)
{
    if (!name) return "";
    for (const char* check = name; *check;)
        if (QUBGfx_Decode_UTF8(&check) < 0) return name;
    std::string text;
    for (const char* from = name; *from;) {
        const int byte = QUBGfx_CP850_of_Unicode(QUBGfx_Decode_Composed(&from));
        text += byte < 0 ? '?' : (char)byte;
    }
    return text;
}

int QUBConsoleText(const char* cp850, char* out, int size)
{
    if (!out || size < 1) return 0;
    std::string text = _Console_of_CP850(cp850);
    size_t n = text.size() < (size_t)size - 1 ? text.size() : (size_t)size - 1;
    if (n < text.size())   // never cut a UTF-8 character in two
        while (n > 0 && ((unsigned char)text[n] & 0xC0) == 0x80) n--;
    memcpy(out, text.data(), n);
    out[n] = 0;
    return (int)n;
}

void QUBConsoleWrite(FILE* stream, const char* cp850)
{
    if (!stream) return;
    std::string text = _Console_of_CP850(cp850);
    fwrite(text.data(), 1, text.size(), stream);
}

void QUBConsolePrintf(FILE* stream, const char* format, ...)
{
    if (!stream || !format) return;
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    int length = vsnprintf(nullptr, 0, format, args);
    va_end(args);
    if (length >= 0) {
        std::string text((size_t)length + 1, '\0');
        vsnprintf(&text[0], text.size(), format, again);
        text.resize((size_t)length);
        QUBConsoleWrite(stream, text.c_str());
    }
    va_end(again);
}

void QUBReport(const char* format, ...)
{
    if (!format) return;
    char text[1024];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    fprintf(stderr, "%s: ", program_invocation_short_name);
    QUBConsoleWrite(stderr, text);
    fputc('\n', stderr);
    fflush(stderr);
}

const char* QUBErrorText(int error)
{
    static const struct { int code; const char* text; } TEXTS[] = {
        {ENOENT, "Datei oder Verzeichnis nicht vorhanden"},
        {EACCES, "keine Berechtigung"},
        {EPERM, "Vorgang nicht erlaubt"},
        {EISDIR, "ist ein Verzeichnis"},
        {ENOTDIR, "ein Teil des Pfades ist kein Verzeichnis"},
        {ENOSPC, "kein Platz mehr auf dem Datenträger"},
        {EDQUOT, "Speicherkontingent überschritten"},
        {EFBIG, "Datei zu groß"},
        {EROFS, "Dateisystem nur lesbar"},
        {ENAMETOOLONG, "Dateiname zu lang"},
        {EEXIST, "Datei schon vorhanden"},
        {ENOTEMPTY, "Verzeichnis nicht leer"},
        {EXDEV, "Umbenennen über Dateisystemgrenzen nicht möglich"},
        {ETXTBSY, "Programmdatei in Benutzung"},
        {EMFILE, "zu viele offene Dateien"},
        {ENFILE, "zu viele offene Dateien im System"},
        {ENOMEM, "kein Speicher"},
        {EIO, "Ein-/Ausgabefehler"},
        {EBUSY, "Gerät oder Ressource belegt"},
        {ELOOP, "zu viele symbolische Verknüpfungen"},
        {EMLINK, "ist eine symbolische Verknüpfung, ihr Ziel wird nicht beschrieben"},
        {ENOTUNIQ, "hat einen zweiten Namen (harte Verknüpfung), sie wird nicht an ihrer Stelle beschrieben"},
        {EINVAL, "ungültiges Argument"},
        {EAGAIN, "Ressource vorübergehend nicht verfügbar"},
        {EINTR, "unterbrochener Systemaufruf"},
        {ENXIO, "Gerät oder Adresse nicht vorhanden"},
        {ENODEV, "ist ein Gerät, eine FIFO oder ein Socket, keine Datei"},
        {EBADF, "ungültiger Dateideskriptor"},
        {ESPIPE, "Datei erlaubt kein Positionieren"},
    };
    for (const auto& t : TEXTS)
        if (t.code == error) return t.text;
    // German, like every other reason: the number alone names a rare one.
    static char other[40];
    snprintf(other, sizeof other, "Systemfehler %d", error);
    return other;
}

const char* QUBSignalText(int signal)
{
    static const struct { int code; const char* text; } TEXTS[] = {
        {SIGTERM, "Beendet"},
        {SIGINT, "Unterbrechung"},
        {SIGHUP, "Aufgelegt"},
        {SIGKILL, "Getötet"},
        {SIGQUIT, "Verlassen"},
        {SIGABRT, "Abgebrochen"},
        {SIGSEGV, "Speicherzugriffsfehler"},
        {SIGBUS, "Busfehler"},
        {SIGFPE, "Gleitkomma-Ausnahme"},
        {SIGILL, "Ungültiger Maschinenbefehl"},
        {SIGPIPE, "Schreiben auf eine geschlossene Leitung"},
        {SIGALRM, "Wecker"},
        {SIGXCPU, "Rechenzeit überschritten"},
        {SIGXFSZ, "Dateigröße überschritten"},
    };
    for (const auto& t : TEXTS)
        if (t.code == signal) return t.text;
    static char other[32];
    snprintf(other, sizeof other, "Signal %d", signal);
    return other;
}

const char* QUBErrorTextConsole(int error)
{
    static char text[256];
    QUBConsoleText(QUBErrorText(error), text, (int)sizeof text);
    return text;
}
