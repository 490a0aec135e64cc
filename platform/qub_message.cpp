// qub_message.cpp - the message box of the platform layer.
// A message is collected line by line (Init_Message, Fill_Message) and shown
// by Draw_Message. Without a graphics mode the box goes to standard error: the
// title in brackets, then one line each, in the terminal's character set.
// Questions cannot be asked on a console that may have no user, so
// Answer_is_Yes answers from the user setting "ConsoleAnswer" ("yes"/"ja"/"1"
// for yes), and says no without it.
// While the graphics mode runs the box is drawn modally into the framebuffer,
// centred, over a saved copy of the screen that is put back when it closes.
// Lines wider than the screen allows are wrapped at blanks (a word wider than
// a line at a character); the box grows with its lines up to the screen.
// It is answered by a click on its buttons or by a key: Enter takes the
// default, Esc says no, j/y yes, n no. Headless, when the event script has
// nothing more to say, the box closes with the default answer; the headless
// box also goes to standard error, since no one sees the framebuffer.
#include "platform/qub_message.h"
#include "platform/qub_backend_headless.h"
#include "platform/qub_bitmap.h"
#include "platform/qub_console.h"
#include "platform/qub_env.h"
#include "platform/qub_font.h"
#include "platform/qub_gfx.h"
#include "platform/qub_input.h"
#include "platform/qub_outputs.h"
#include "platform/qub_screen.h"
#include "platform/qub_script.h"

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <string>
#include <vector>

static std::string              s_title;
static std::vector<std::string> s_lines;
static int                      s_symbol;

void Init_Message(void)
{
    s_title.clear();
    s_lines.clear();
    s_symbol = 0;
}

void Set_Message_Title(const char* title) { s_title = title ? title : ""; }

void Set_Message_Symbol(int symbol, int, int, int) { s_symbol = symbol; }

void Fill_Message(const char* line)
{
    const std::string text = line ? line : "";
    size_t from = 0;
    for (size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
        s_lines.push_back(text.substr(from, end - from));
    s_lines.push_back(text.substr(from));
}

static void _Write_Box(void)
{
    if (!s_title.empty()) QUBConsoleWrite(stderr, ("[" + s_title + "]\n").c_str());
    for (const std::string& line : s_lines) QUBConsoleWrite(stderr, (line + "\n").c_str());
    fflush(stderr);
}

static bool _Headless(void) { return QUBGfx_Active() && QUBGfx_Backend() == &QUB_HEADLESS_BACKEND; }

// ---------------------------------------------------------------------------
// The box in the framebuffer
// ---------------------------------------------------------------------------

struct Button { int x1, y1, x2, y2, answer; const char* text; };
struct Shown_Box {
    int x1, y1, x2, y2;
    std::vector<unsigned char> under;   // the screen below the box
    std::vector<Button> buttons;
    std::vector<std::string> lines;     // the message's lines wrapped to the box
};
static Shown_Box s_box;
static bool      s_box_shown;

static const int PAD = 16, TITLE_H = 22, BUTTON_W = 80, BUTTON_H = 24;

// The longest head of text (at least one character) that fits into width.
static size_t _Fitting_Length(const std::string& text, int width)
{
    size_t n = 1;
    while (n < text.size() && QUBGfx_Text_Width(text.c_str(), (int)n + 1) <= width) n++;
    return n;
}

// Breaks a line into lines no wider than width: at the last blank that fits,
// else (one long word) after the last character that fits.
static void _Wrap_Line(const std::string& line, int width, std::vector<std::string>& out)
{
    std::string rest = line;
    while (QUBGfx_Text_Width(rest.c_str(), -1) > width) {
        size_t fit = _Fitting_Length(rest, width);
        size_t blank = rest.rfind(' ', fit);
        size_t cut = blank != std::string::npos && blank > 0 ? blank : fit;
        out.push_back(rest.substr(0, cut));
        rest.erase(0, cut);
        size_t first = rest.find_first_not_of(' ');
        rest.erase(0, first == std::string::npos ? rest.size() : first);
        if (rest.empty()) return;
    }
    out.push_back(rest);
}

// Size and place of the box: as wide as its longest line (wrapped to the
// screen) and as high as its lines, at most the screen less 2 pixels a side;
// lines beyond that height are left out.
static void _Layout(int button_count)
{
    const int max_width = NPIXEL_X - 4, max_height = NPIXEL_Y - 4;
    s_box.lines.clear();
    for (const std::string& line : s_lines) _Wrap_Line(line, std::max(1, max_width - 2 * PAD), s_box.lines);
    int width = std::max(240, QUBGfx_Text_Width(s_title.c_str(), -1) + 20);
    for (const std::string& line : s_box.lines) width = std::max(width, QUBGfx_Text_Width(line.c_str(), -1));
    width = std::min(width + 2 * PAD, max_width);
    int frame = TITLE_H + 2 * PAD + (button_count ? BUTTON_H + PAD : 0);
    int room = std::max(0, (max_height - frame) / std::max(1, RFONT_HEIGHT));
    if ((int)s_box.lines.size() > room) s_box.lines.resize(room);
    int height = std::min(frame + (int)s_box.lines.size() * RFONT_HEIGHT, max_height);
    s_box.x1 = (NPIXEL_X - width) / 2;
    s_box.y1 = (NPIXEL_Y - height) / 2;
    s_box.x2 = s_box.x1 + width - 1;
    s_box.y2 = s_box.y1 + height - 1;
}

static void _Add_Buttons(int question)
{
    s_box.buttons.clear();
    int count = question ? 2 : 1, gap = 20;
    int x = (s_box.x1 + s_box.x2 + 1 - count * BUTTON_W - (count - 1) * gap) / 2;
    int y = s_box.y2 - PAD - BUTTON_H + 1;
    if (question) {
        s_box.buttons.push_back({x, y, x + BUTTON_W - 1, y + BUTTON_H - 1, 1, "Ja"});
        x += BUTTON_W + gap;
        s_box.buttons.push_back({x, y, x + BUTTON_W - 1, y + BUTTON_H - 1, 0, "Nein"});
    } else {
        s_box.buttons.push_back({x, y, x + BUTTON_W - 1, y + BUTTON_H - 1, 1, "OK"});
    }
}

static void _Paint(void)
{
    pxFgc(GetQUBColor(-1));
    pxRect(s_box.x1, s_box.y1, s_box.x2, s_box.y2);
    Draw_Funny_Area_to_PS(4, s_box.x1, s_box.y1, s_box.x2, s_box.y2, 0);
    pxFgc(Nearest_RGB_Color(0, 0, 128));
    pxRect(s_box.x1 + 2, s_box.y1 + 2, s_box.x2 - 2, s_box.y1 + TITLE_H - 1);
    pxFgc(WHITE_CI);
    // a message without a title of its own names the program in its bar
    const char* title = s_title.empty() ? program_invocation_short_name : s_title.c_str();
    pxBTxt(s_box.x1 + 8, s_box.y1 + 2, s_box.x2 - 8, s_box.y1 + TITLE_H - 1, title, -1, 0xC2);
    pxFgc(BLACK_CI);
    int y = s_box.y1 + TITLE_H + PAD + QUBGfx_Font_Ascent();
    for (const std::string& line : s_box.lines) {
        pxText(s_box.x1 + PAD, y, line.c_str(), -1);
        y += RFONT_HEIGHT;
    }
    for (const Button& b : s_box.buttons) {
        Draw_Funny_Area_to_PS(4, b.x1, b.y1, b.x2, b.y2, 1);
        pxFgc(BLACK_CI);
        pxBTxt(b.x1, b.y1, b.x2, b.y2, b.text, -1, 0xD2);
    }
}

// Draws the box over a saved copy of the screen, in the layer's own drawing
// state; the caller's colour, view, raster operation, line style and font stay.
static void _Show_Box(int button_count, int question)
{
    QUBGfx_Drawing_State kept;
    QUBGfx_Keep_Drawing_State(&kept);
    Pop_RFont(QUB_FONT_NORMAL);
    _Layout(button_count);
    if (button_count) _Add_Buttons(question);
    else s_box.buttons.clear();
    s_box.under.resize(std::max(0, pxQSvR(s_box.x1, s_box.y1, s_box.x2, s_box.y2)));
    s_box_shown = !s_box.under.empty() && pxSvRc(s_box.x1, s_box.y1, s_box.x2, s_box.y2, s_box.under.data());
    pxView(s_box.x1, s_box.y1, s_box.x2, s_box.y2);   // the title, too long for the screen, stays inside
    _Paint();
    Push_RFont();
    QUBGfx_Restore_Drawing_State(&kept);
    pxFlsh();
}

static void _Hide_Box(void)
{
    if (!s_box_shown) return;
    pxStRc(s_box.x1, s_box.y1, s_box.x2, s_box.y2, s_box.under.data());
    s_box_shown = false;
    pxFlsh();
}

void QUBGfx_Message_Reset(void)
{
    s_box_shown = false;
    s_box.under.clear();
}

// What closes a box besides its buttons: a key that answers nothing, Esc,
// and the box closed with no one to answer (a headless script at its end).
enum { KEY_IGNORED = -1, CLOSED_BY_ESC = -2, CLOSED_UNANSWERED = -3 };

static int _Answer_of_Key(int key, int default_answer)
{
    if (key == 13) return default_answer;
    if (key == 27) return CLOSED_BY_ESC;
    if (key == 'n' || key == 'N') return 0;
    if (key == 'j' || key == 'J' || key == 'y' || key == 'Y') return 1;
    return KEY_IGNORED;
}

// Waits for the answer: a click on a button, or a key. Keys already waiting
// count first; headless, an exhausted script closes the box unanswered.
static int _Run_Box(int default_answer)
{
    for (;;) {
        while (QUBGfx_Key_Pending()) {
            int answer = _Answer_of_Key(getkey(), default_answer);
            if (answer != KEY_IGNORED) return answer;
        }
        if (!QUBGfx_Active()) return CLOSED_UNANSWERED;
        if (QUBGfx_Backend() == &QUB_HEADLESS_BACKEND && QUBGfx_Script_Remaining() == 0)
            return CLOSED_UNANSWERED;
        QUB_Message message;
        InitQUBMessage(&message);
        if (GetQUBMessage(QUB_MSG_KEY | QUB_MSG_DOWN, &message) != QUB_MSG_DOWN || !M_LEFT) continue;
        for (const Button& b : s_box.buttons)
            if (M_XPOS >= b.x1 && M_XPOS <= b.x2 && M_YPOS >= b.y1 && M_YPOS <= b.y2) return b.answer;
    }
}

static int _Modal(int question, int default_answer)
{
    if (s_box_shown) _Hide_Box();
    _Show_Box(1, question);
    QUBGfx_Hold_Close_Requests(1);   // a close request now would hide this box under its question
    int answer = _Run_Box(default_answer);
    QUBGfx_Hold_Close_Requests(0);
    _Hide_Box();
    return answer;
}

// ---------------------------------------------------------------------------
// The calls
// ---------------------------------------------------------------------------

int Draw_Message(void)
{
    if (!QUBGfx_Active() || _Headless()) _Write_Box();
    if (QUBGfx_Active()) _Modal(0, 1);
    return 1;
}

// The box stays on the screen while the program goes on, so it is shown at
// once rather than at the frame rate's next turn; likewise its removal.
void Show_Message(void)
{
    if (!QUBGfx_Active() || _Headless()) _Write_Box();
    if (!QUBGfx_Active()) return;
    if (s_box_shown) _Hide_Box();
    _Show_Box(0, 0);
    QUBGfx_Present_Held();
}

void Quit_Message(void)
{
    if (!QUBGfx_Active()) return;
    _Hide_Box();
    QUBGfx_Present_Held();
}

// 1 yes, 0 no, -1 without the setting.
static int _Console_Answer(int default_answer)
{
    char answer[21];
    if (!QUBGetUserString("ConsoleAnswer", answer, sizeof answer)) return -1;
    if (!strcmp(answer, "yes") || !strcmp(answer, "ja") || !strcmp(answer, "1")) return 1;
    if (!strcmp(answer, "default")) return default_answer ? 1 : 0;
    return 0;
}

static void _Write_Answer(int answer)
{
    QUBConsoleWrite(stderr, answer > 0 ? "-> Ja\n" : answer == 0 ? "-> Nein\n" : "-> keine Antwort\n");
    fflush(stderr);
}

int Answer_is_Yes(int default_answer)
{
    if (QUBGfx_Active()) {
        if (_Headless()) _Write_Box();
        int answer = _Modal(1, default_answer ? 1 : 0);
        int yes = answer == CLOSED_UNANSWERED ? (default_answer ? 1 : 0) : answer == 1;
        if (_Headless()) _Write_Answer(yes);
        return yes;
    }
    _Write_Box();
    int yes = _Console_Answer(default_answer) == 1;
    _Write_Answer(yes);
    return yes;
}

int Ask_Drop_Edits(const char* title)
{
    Init_Message();
    if (title && *title) Set_Message_Title(title);
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    return Answer_is_Yes(0);
}

int Answer_of_Question(int default_answer)
{
    int answer;
    if (QUBGfx_Active()) {
        if (_Headless()) _Write_Box();
        answer = _Modal(1, default_answer ? 1 : 0);
        if (answer < 0) answer = -1;
        if (_Headless()) _Write_Answer(answer);
        return answer;
    }
    _Write_Box();
    answer = _Console_Answer(default_answer);
    _Write_Answer(answer);
    return answer;
}

void Tell_Replaced_Links(void)
{
    const std::vector<QUB_Replaced_Link> links = QUBTakeReplacedLinks();
    if (links.empty() || !QUBGfx_Active()) return;
    Init_Message();
    Set_Message_Title("Verknüpfung ersetzt");
    for (const QUB_Replaced_Link& link : links) {
        Fill_Message((link.path + " war eine symbolische Verknüpfung auf").c_str());
        Fill_Message(("  " + link.target).c_str());
    }
    Fill_Message(links.size() == 1 ? "Die neue Datei steht jetzt unter dem Namen der Verknüpfung selbst;"
                                   : "Die neuen Dateien stehen jetzt unter den Namen der Verknüpfungen selbst;");
    Fill_Message("das Ziel bleibt unverändert.");
    Draw_Message();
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
