// qub_message.cpp - the message box of the platform layer, console form.
// A message is collected line by line (Init_Message, Fill_Message) and shown
// by Draw_Message. Without a graphics mode the box goes to standard error: the
// title in brackets, then one line each. Questions cannot be asked on a console
// that may have no user, so Answer_is_Yes answers from the user setting
// "ConsoleAnswer" ("yes"/"ja"/"1" for yes), and says no without it.
#include "platform/qeltwin.h"

#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

static std::string              _Title;
static std::vector<std::string> _Lines;
static int                      _Symbol;

void Init_Message(void)
{
    _Title.clear();
    _Lines.clear();
    _Symbol = 0;
}

void Set_Message_Title(const char* title) { _Title = title ? title : ""; }

void Set_Message_Symbol(int symbol, int, int, int) { _Symbol = symbol; }

void Fill_Message(const char* line) { _Lines.push_back(line ? line : ""); }

static void _Write_Box(void)
{
    if (!_Title.empty()) fprintf(stderr, "[%s]\n", _Title.c_str());
    for (const std::string& line : _Lines) fprintf(stderr, "%s\n", line.c_str());
    fflush(stderr);
}

int Draw_Message(void)
{
    _Write_Box();
    return 1;
}

void Show_Message(void) { _Write_Box(); }

void Quit_Message(void) {}

static int _Console_Answer(int default_answer)
{
    char answer[21];
    if (!QUBGetUserString("ConsoleAnswer", answer, sizeof answer)) return 0;
    if (!strcmp(answer, "yes") || !strcmp(answer, "ja") || !strcmp(answer, "1")) return 1;
    if (!strcmp(answer, "default")) return default_answer ? 1 : 0;
    return 0;
}

int Answer_is_Yes(int default_answer)
{
    _Write_Box();
    int yes = _Console_Answer(default_answer);
    fprintf(stderr, "-> %s\n", yes ? "Ja" : "Nein");
    return yes;
}

void PrintMessage(const char* format, ...)
{
    char text[2048];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Init_Message();
    char* line = text;
    for (char* end; (end = strchr(line, '\n')) != nullptr; line = end + 1) {
        *end = 0;
        Fill_Message(line);
    }
    if (*line) Fill_Message(line);
    Draw_Message();
}
