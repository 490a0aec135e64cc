// qub_filedlg.cpp - the file-name dialogs.
// The dialog lists one folder at a time: ".." (but at the root), the
// subfolders (shown with a trailing "/") and the files that match the
// patterns, each group sorted without regard to case, through the layer's
// directory search (DOSFindFirstFile ...). The folder is always absolute and
// free of "." and ".." (realpath), so that ".." is its last component cut
// off and a path is the folder, "/" and a name. A typed name is a name inside
// the folder shown: a name with "/" or the names "." and ".." are refused
// rather than followed, so that the path the caller gets is always a file of
// the folder the user sees; other folders are reached through the list.
// The dialog is modal over a kept copy of the screen; headless it is driven by
// the event script and, when the script ends, cancelled.
#include "platform/qub_filedlg.h"
#include "platform/qub_bitmap.h"
#include "platform/qub_console.h"
#include "platform/qub_files.h"
#include "platform/qub_font.h"
#include "platform/qub_gfx.h"
#include "platform/qub_input.h"
#include "platform/qub_lineedit.h"
#include "platform/qub_mouse.h"
#include "platform/qub_screen.h"
#include "platform/qub_sheet_edit.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// Runs a modal loop: QUBGetFileName keeps the drawing state and the pixels below, fills a Dialog,
// and lets _Run alternate between painting and one step of input until a step answers CHOSEN or
// CANCELLED. Keys and clicks either move the selection, change the folder through _Enter, or end
// in _Accept, which alone writes the caller's path. _Accept leaves the judgement of a name to
// QUB_Resolve_File_Name, which needs no screen. The Ex pair runs the same dialog from parameters
// held in the s_ex_ variables, so its Init has to come first.
static const int WIDTH = 360, ROW_H = 16, BUTTON_W = 80, BUTTON_H = 24, NAME_CHARS = 260;

// The environment's pair (InitQUBGetFileNameEx, QUBGetFileNameEx).
static int         s_ex_ready, s_ex_mode, s_ex_size;
// One set for the whole process: a second Init replaces the first. Only the folder changes between
// Inits, after each chosen file.
static std::string s_ex_title, s_ex_folder, s_ex_pattern;

// ---------------------------------------------------------------------------
// Names and folders
// ---------------------------------------------------------------------------

static std::string _Trimmed(const char* text)
{
    std::string t = text ? text : "";
    // Only spaces are cut, tabs stay. Once a first non-space is found a last one exists too: " a b
    // " gives first 1, last 3 and so the three characters "a b".
    size_t first = t.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return t.substr(first, t.find_last_not_of(' ') - first + 1);
}

static std::string _Joined(const std::string& folder, const std::string& name)
{
    // The root already ends in its slash: "/" and "a" give "/a", not "//a".
    return folder == "/" ? "/" + name : folder + "/" + name;
}

static void _Refuse(const std::string& typed, const char* why)
{
    QUBConsoleWrite(stderr, ("file name \"" + typed + "\" refused: " + why + "\n").c_str());
}

int QUB_Resolve_File_Name(const char* folder, const char* typed, int mode, char* path, int size)
{
    std::string name = _Trimmed(typed);
    const char* why = nullptr;
    struct stat st;
    // Built before the name is judged, because the length and stat tests below need it; a null or
    // empty folder means the working directory.
    std::string full = _Joined(folder && *folder ? folder : ".", name);
    int kind = QUB_NAME_FILE;
    // The first test that applies decides, so the order counts. The length is checked before the
    // file system is asked, and a folder is recognised before QUB_FILE_MUST_EXIST is looked at, so
    // a subfolder's name answers QUB_NAME_FOLDER in either mode. With size 10 a path of 9 bytes
    // still passes, the tenth being the terminator.
    if (name.empty()) why = "no name given";
    else if (name.find('/') != std::string::npos) why = "a name, not a path: choose the folder in the list";
    else if (name == "." || name == "..") why = "no file name: choose the folder in the list";
    else if (!path || size < 1 || full.size() > (size_t)size - 1) why = "the path is too long";
    else if (stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) kind = QUB_NAME_FOLDER;
    else if ((mode & QUB_FILE_MUST_EXIST) && (stat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)))
        why = "no such file in the folder";
    if (why) {
        _Refuse(name, why);
        return QUB_NAME_REFUSED;
    }
    // The length test above left room for the terminator; a refused name leaves path untouched.
    memcpy(path, full.c_str(), full.size() + 1);
    return kind;
}

void QUB_File_Pattern_of_Filter(const char* filter, char* pattern, int size)
{
    if (!pattern || size < 1) return;
    std::string text = filter ? filter : "";
    // Searched from the end, so earlier parentheses belong to the description: "Daten (alt)
    // (*.dat;*.txt)" gives "*.dat;*.txt".
    size_t close = text.rfind(')');
    // Without a closing parenthesis no opening one is looked for, since rfind from npos would
    // search the whole text; "*.d(" is then kept whole.
    size_t open = close == std::string::npos ? std::string::npos : text.rfind('(', close);
    if (open != std::string::npos) text = text.substr(open + 1, close - open - 1);
    text = _Trimmed(text.c_str());
    // Reached by a null filter, by blanks alone and by "()".
    if (text.empty()) text = "*.*";
    snprintf(pattern, (size_t)size, "%s", text.c_str());
}

// The absolute folder of a path; the working directory when it is none.
static std::string _Folder(const char* folder)
{
    char resolved[PATH_MAX];
    struct stat st;
    // realpath also resolves symbolic links, so the folder shown can differ from the one asked
    // for. A folder that has vanished or is a plain file falls through to the working directory.
    if (folder && *folder && realpath(folder, resolved) && stat(resolved, &st) == 0 && S_ISDIR(st.st_mode))
        return resolved;
    if (getcwd(resolved, sizeof resolved)) return resolved;
    return "/";
}

static std::string _Parent(const std::string& folder)
{
    // "/home/a" gives "/home"; "/home" has its only slash at 0 and gives "/", as does "/" itself.
    // Given a file's path, it answers the file's folder.
    size_t slash = folder.rfind('/');
    return slash == 0 || slash == std::string::npos ? "/" : folder.substr(0, slash);
}

// ---------------------------------------------------------------------------
// The list
// ---------------------------------------------------------------------------

struct Entry { std::string name; int folder; };

static bool _Before(const Entry& a, const Entry& b)
{
    // Names that differ only in case, such as "A.dat" and "a.dat", are ordered by their bytes, so
    // their order does not depend on how the directory was read.
    int c = strcasecmp(a.name.c_str(), b.name.c_str());
    return c != 0 ? c < 0 : a.name < b.name;
}

// Appends to out, which may already hold the matches of earlier patterns: with "*.dat;a*" the file
// "a.dat" is found twice and listed once.
static void _Find(const std::string& pattern, int folders, std::vector<Entry>& out)
{
    DOS_Find_Record record;
    int found = folders ? DOSFindFirstDirectory(pattern.c_str(), &record) : DOSFindFirstFile(pattern.c_str(), &record);
    for (; found; found = DOSFindNext(&record)) {
        bool known = false;
        for (const Entry& e : out) known = known || e.name == record.name;
        if (!known) out.push_back({record.name, folders});
    }
    // DOSFindNext leaves the search open when it runs out of names, so the directory is released
    // here; after a first search without a match there is nothing left to close.
    DOSFindClose(&record);
}

static std::vector<Entry> _List(const std::string& folder, const std::string& patterns)
{
    std::vector<Entry> folders, files;
    // The patterns restrict files only, subfolders are listed whatever their names. The search
    // takes just the last component as a pattern, so a * in the folder's own path stays a plain
    // character.
    _Find(_Joined(folder, "*"), 1, folders);
    size_t from = 0;
    // For "*.a;*.b" from runs 0, 4, 8 and stops beyond the length 7. Empty pieces, as after a
    // closing ';', are skipped.
    while (from <= patterns.size()) {
        size_t end = patterns.find(';', from);
        if (end == std::string::npos) end = patterns.size();
        std::string one = _Trimmed(patterns.substr(from, end - from).c_str());
        if (!one.empty()) _Find(_Joined(folder, one), 0, files);
        from = end + 1;
    }
    std::sort(folders.begin(), folders.end(), _Before);
    std::sort(files.begin(), files.end(), _Before);
    std::vector<Entry> list;
    // The search leaves out "..", so it is added by hand, ahead of the sorted groups.
    if (folder != "/") list.push_back({"..", 1});
    list.insert(list.end(), folders.begin(), folders.end());
    list.insert(list.end(), files.begin(), files.end());
    return list;
}

// ---------------------------------------------------------------------------
// The dialog
// ---------------------------------------------------------------------------

static int _Name_Visible(void) { return (WIDTH - 60 - 16 - 11) / (QUBGfx_Text_Width("X", 1) + 1); }

void QUB_File_Dialog_Layout(QUB_File_Dialog_Boxes* b)
{
    // 124 is the sum of the fixed parts in height below, and the two must change together. A
    // screen 200 high gives 76 / 16 = 4 rows and a height of 188; one 480 high would hold 22 rows
    // and gets 10. Below 172 the minimum of three rows no longer fits, and y1 stays at 0.
    int rows = std::clamp((NPIXEL_Y - 124) / ROW_H, 3, 10);
    int height = 22 + 26 + rows * ROW_H + 4 + 8 + 20 + 10 + BUTTON_H + 10;
    b->x1 = (NPIXEL_X - WIDTH) / 2;
    b->y1 = std::max(0, (NPIXEL_Y - height) / 2);
    b->x2 = b->x1 + WIDTH - 1;
    b->y2 = b->y1 + height - 1;
    b->list_x1 = b->x1 + 10;
    b->row_y1 = b->y1 + 50;
    b->row_height = ROW_H;
    b->rows = rows;
    b->name_x1 = b->x1 + 60;
    b->name_y1 = b->row_y1 + rows * ROW_H + 10;
    // The width is a whole number of characters plus 16 for the margins. The 11 in _Name_Visible
    // keeps the right edge at x2 - 10 or less, the edge of the list: an X of 7 pixels gives 273 /
    // 8 = 34 characters.
    b->name_x2 = b->name_x1 + 16 + _Name_Visible() * (QUBGfx_Text_Width("X", 1) + 1);
    b->name_y2 = b->name_y1 + 19;
    b->ok_x2 = b->x2 - 10;
    b->ok_x1 = b->ok_x2 - BUTTON_W + 1;
    b->ok_y1 = b->name_y2 + 10;
    b->ok_y2 = b->ok_y1 + BUTTON_H - 1;
    b->cancel_x2 = b->ok_x1 - 10;
    b->cancel_x1 = b->cancel_x2 - BUTTON_W + 1;
    b->cancel_y1 = b->ok_y1;
    b->cancel_y2 = b->ok_y2;
}

// State of one run. list holds the entries of folder and is replaced together with it; first is
// the entry in the top row, selected an index into list or -1 for none. name is the text of the
// name field and need not match the selection. A status that is not empty is painted in place of
// the folder.
struct Dialog {
    QUB_File_Dialog_Boxes b;
    int mode;
    std::string title, folder, patterns, name, status;
    std::vector<Entry> list;
    int first, selected;
};

// Every change of folder goes through here, so that the list, the scroll position and the
// selection never refer to another folder. The name stays: a name typed first can be stored in a
// folder chosen afterwards.
static void _Enter(Dialog& d, const std::string& folder)
{
    d.folder = _Folder(folder.c_str());
    d.list = _List(d.folder, d.patterns);
    d.first = 0;
    d.selected = -1;
}

static void _Select(Dialog& d, int index)
{
    // std::clamp needs a lower bound no greater than the upper one, which an empty list (0 and -1)
    // would break.
    if (d.list.empty()) return;
    // Callers may pass any index: with nothing selected, one step up asks for -2 and lands on 0.
    // The list then scrolls just far enough; with 10 rows, entry 12 makes first 3.
    d.selected = std::clamp(index, 0, (int)d.list.size() - 1);
    if (d.selected < d.first) d.first = d.selected;
    if (d.selected >= d.first + d.b.rows) d.first = d.selected - d.b.rows + 1;
    // Selecting a folder leaves the name field alone, so a typed name survives browsing.
    if (!d.list[d.selected].folder) d.name = d.list[d.selected].name;
}

static void _Button(int x1, int y1, int x2, int y2, const char* text)
{
    Draw_Funny_Area_to_PS(4, x1, y1, x2, y2, 1);
    pxFgc(BLACK_CI);
    pxBTxt(x1, y1, x2, y2, text, -1, 0xD2);
}

static void _Paint(const Dialog& d)
{
    const QUB_File_Dialog_Boxes& b = d.b;
    pxView(b.x1, b.y1, b.x2, b.y2);
    pxFgc(GetQUBColor(-1));
    pxRect(b.x1, b.y1, b.x2, b.y2);
    Draw_Funny_Area_to_PS(4, b.x1, b.y1, b.x2, b.y2, 0);
    pxFgc(Nearest_RGB_Color(0, 0, 128));
    pxRect(b.x1 + 2, b.y1 + 2, b.x2 - 2, b.y1 + 21);
    pxFgc(WHITE_CI);
    pxBTxt(b.x1 + 8, b.y1 + 2, b.x2 - 8, b.y1 + 21, d.title.c_str(), -1, 0xC2);
    // the folder, its end kept when it is too long; a refusal in its place
    std::string line = d.status.empty() ? d.folder : d.status;
    while (line.size() > 1 && QUBGfx_Text_Width(line.c_str(), -1) > WIDTH - 20) line.erase(0, 1);
    pxFgc(d.status.empty() ? BLACK_CI : Nearest_RGB_Color(192, 0, 0));
    pxText(b.x1 + 10, b.y1 + 40, line.c_str(), -1);
    int list_x2 = b.x2 - 10, list_y2 = b.row_y1 + b.rows * ROW_H + 1;
    pxFgc(WHITE_CI);
    pxRect(b.list_x1, b.row_y1 - 2, list_x2, list_y2);
    Draw_Funny_Area_to_PS(2, b.list_x1, b.row_y1 - 2, list_x2, list_y2, 0);
    // The second condition ends the loop early when fewer entries than rows remain.
    for (int r = 0; r < b.rows && d.first + r < (int)d.list.size(); r++) {
        const Entry& e = d.list[d.first + r];
        int top = b.row_y1 + r * ROW_H;
        if (d.first + r == d.selected) {
            pxFgc(Nearest_RGB_Color(0, 0, 128));
            pxRect(b.list_x1 + 2, top, list_x2 - 2, top + ROW_H - 1);
        }
        pxFgc(d.first + r == d.selected ? WHITE_CI : BLACK_CI);
        // The slash is for display only; the entry keeps the bare name that _Joined needs.
        std::string shown = e.folder && e.name != ".." ? e.name + "/" : e.name;
        pxView(b.list_x1 + 2, top, list_x2 - 2, top + ROW_H - 1);
        pxText(b.list_x1 + 6, top + 12, shown.c_str(), -1);
        pxView(b.x1, b.y1, b.x2, b.y2);
    }
    pxFgc(BLACK_CI);
    pxText(b.x1 + 10, b.name_y1 + 14, "Name:", -1);
    pxFgc(WHITE_CI);
    pxRect(b.name_x1, b.name_y1, b.name_x2, b.name_y2);
    Draw_Funny_Area_to_PS(2, b.name_x1, b.name_y1, b.name_x2, b.name_y2, 0);
    pxView(b.name_x1 + 2, b.name_y1 + 2, b.name_x2 - 2, b.name_y2 - 2);
    pxFgc(BLACK_CI);
    pxText(b.name_x1 + 8, b.name_y1 + 14, d.name.c_str(), -1);
    pxView(b.x1, b.y1, b.x2, b.y2);
    _Button(b.cancel_x1, b.cancel_y1, b.cancel_x2, b.cancel_y2, "Abbrechen");
    _Button(b.ok_x1, b.ok_y1, b.ok_x2, b.ok_y2, "OK");
    // The view is left on the whole screen rather than on the dialog, for whatever draws next.
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFlsh();
}

// Both corners belong to the box, matching the layout, where x2 is x1 plus the width less 1.
static int _In(int x, int y, int x1, int y1, int x2, int y2) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }

enum Step { GOES_ON, CHOSEN, CANCELLED };

// OK: the name field's text as a name in the folder.
static int _Accept(Dialog& d, char* path, int size)
{
    // Larger than the caller's buffer may be, so that a subfolder can be entered even when its
    // path would not fit there; the caller's size is tested below, for files only.
    char found[PATH_MAX + NAME_CHARS + 2];
    int kind = QUB_Resolve_File_Name(d.folder.c_str(), d.name.c_str(), d.mode, found, (int)sizeof found);
    if (kind == QUB_NAME_FOLDER) {
        _Enter(d, found);
        // The name was that of the folder just entered and would mean something else inside it.
        d.name.clear();
        return GOES_ON;
    }
    if (kind == QUB_NAME_FILE && strlen(found) + 1 > (size_t)size) {
        _Refuse(d.name, "the path is too long");
        kind = QUB_NAME_REFUSED;
    }
    // A refusal keeps the dialog open and the text in the field for correction; the next _Paint
    // shows the status.
    if (kind == QUB_NAME_REFUSED) {
        d.status = "Dateiname nicht zulässig: " + _Trimmed(d.name.c_str());
        return GOES_ON;
    }
    memcpy(path, found, strlen(found) + 1);
    return CHOSEN;
}

// The selected entry opened: a folder is entered, a file taken.
static int _Open(Dialog& d, char* path, int size)
{
    // With nothing selected, opening means OK on the name field.
    if (d.selected < 0 || d.selected >= (int)d.list.size()) return _Accept(d, path, size);
    const Entry& e = d.list[d.selected];
    if (e.folder) {
        // _Enter replaces d.list and so ends the life of e; the new path is built from it before
        // the call, and e must not be used afterwards.
        _Enter(d, e.name == ".." ? _Parent(d.folder) : _Joined(d.folder, e.name));
        return GOES_ON;
    }
    // The selected file replaces whatever the name field held, whereas the OK button takes the
    // field as it stands.
    d.name = e.name;
    return _Accept(d, path, size);
}

static int _Edit_Name(Dialog& d, char* path, int size)
{
    char text[NAME_CHARS + 1];
    snprintf(text, sizeof text, "%s", d.name.c_str());
    Set_Short_Edit_Text_Scrollmode(NAME_CHARS);
    int end = Short_Edit_Text(d.b.name_x1, d.b.name_y1, text, _Name_Visible(), 0);
    d.name = text;
    // Enter in the field counts as OK. After another ending the edited text stays in the field and
    // the list has the keys again.
    return end == 13 ? _Accept(d, path, size) : GOES_ON;
}

static int _Key(Dialog& d, int key, char* path, int size)
{
    // The moves need no bounds of their own, since _Select limits the index and ignores an empty
    // list. Backspace at the root reads the root again, because _Parent of "/" is "/".
    switch (key) {
    case 27: return CANCELLED;
    case 13: return _Open(d, path, size);
    case 9: return _Edit_Name(d, path, size);
    case 8: _Enter(d, _Parent(d.folder)); return GOES_ON;
    case 328: _Select(d, d.selected - 1); return GOES_ON;
    case 336: _Select(d, d.selected + 1); return GOES_ON;
    case 329: _Select(d, d.selected - d.b.rows); return GOES_ON;
    case 337: _Select(d, d.selected + d.b.rows); return GOES_ON;
    case 327: _Select(d, 0); return GOES_ON;
    case 335: _Select(d, (int)d.list.size() - 1); return GOES_ON;
    default: return GOES_ON;
    }
}

static int _Click(Dialog& d, char* path, int size)
{
    const QUB_File_Dialog_Boxes& b = d.b;
    // Taken before the wait for the release, so that the place of the press counts even if the
    // mouse moves on.
    int x = M_XPOS, y = M_YPOS;
    QUBGfx_Wait_Buttons_Released();
    if (_In(x, y, b.ok_x1, b.ok_y1, b.ok_x2, b.ok_y2)) return _Accept(d, path, size);
    if (_In(x, y, b.cancel_x1, b.cancel_y1, b.cancel_x2, b.cancel_y2)) return CANCELLED;
    if (_In(x, y, b.name_x1, b.name_y1, b.name_x2, b.name_y2)) return _Edit_Name(d, path, size);
    // Tested before dividing, because integer division rounds towards zero: 5 pixels above the
    // list, -5 / 16 would give row 0.
    int row = y >= b.row_y1 ? (y - b.row_y1) / ROW_H : -1;
    if (x < b.list_x1 || x > b.x2 - 10 || row < 0 || row >= b.rows || d.first + row >= (int)d.list.size())
        return GOES_ON;
    // A click on the row already selected opens it, however long after the first click; no
    // double-click time is involved.
    if (d.first + row == d.selected) return _Open(d, path, size);
    _Select(d, d.first + row);
    return GOES_ON;
}

static int _Run(Dialog& d, char* path, int size)
{
    for (;;) {
        if (QUBSheet_Close_Pending()) return 0;   // the dialog's sheet took the window's close request
        _Paint(d);
        int step = GOES_ON;
        if (QUBGfx_Key_Pending()) {
            // Cleared before the step, because the step may set a new refusal; a message thus
            // lasts until the next key or left press.
            d.status.clear();
            step = _Key(d, getkey(), path, size);
        } else if (QUBGfx_Input_Exhausted()) {
            return 0;
        } else {
            QUB_Message message;
            InitQUBMessage(&message);
            // A key message only ends this turn; the key itself is read by the branch above.
            int bit = GetQUBMessage(QUB_MSG_KEY | QUB_MSG_DOWN | QUB_MSG_WHEEL, &message);
            if (bit == QUB_MSG_WHEEL) {
                // The wheel moves the view without the selection and stops with the last page
                // full: 25 entries in 10 rows give a greatest first of 15. M_SCROLL is then reset,
                // so that the same turn does not count twice.
                int last = std::max(0, (int)d.list.size() - d.b.rows);
                d.first = std::clamp(d.first - M_SCROLL, 0, last);
                M_SCROLL = 0;
            } else if (bit == QUB_MSG_DOWN && M_LEFT) {
                d.status.clear();
                step = _Click(d, path, size);
            }
        }
        if (step != GOES_ON) return step == CHOSEN;
    }
}

int QUBGetFileName(int mode, const char* title, const char* folder, const char* pattern, char* name, int size)
{
    // The smallest useful buffer holds one character and the terminator. Whenever the answer is 0,
    // name is left as it was.
    if (!name || size < 2 || !QUBGfx_Active()) return 0;
    Dialog d;
    d.mode = mode;
    d.title = title ? title : "";
    d.patterns = pattern && *pattern ? pattern : "*.*";
    QUBGfx_Drawing_State kept;
    QUBGfx_Keep_Drawing_State(&kept);
    // Set before the layout, which measures a character for the width of the name field;
    // Push_RFont below is its counterpart.
    Pop_RFont(QUB_FONT_NORMAL);
    QUB_File_Dialog_Layout(&d.b);
    // Gives first and selected their initial values as well as filling the list, so it has to run
    // before the first paint.
    _Enter(d, folder ? folder : "");
    const QUB_File_Dialog_Boxes& b = d.b;
    std::vector<unsigned char> under((size_t)std::max(0, pxQSvR(b.x1, b.y1, b.x2, b.y2)));
    // If the size is not positive or the copy fails, the dialog still runs, but nothing is put
    // back over its area afterwards.
    bool saved = !under.empty() && pxSvRc(b.x1, b.y1, b.x2, b.y2, under.data());
    int chosen = _Run(d, name, size);
    if (saved) pxStRc(b.x1, b.y1, b.x2, b.y2, under.data());
    Push_RFont();
    QUBGfx_Restore_Drawing_State(&kept);
    pxFlsh();
    return chosen;
}

void InitQUBGetFileNameEx(int mode, const char* title, const char* folder, const char* filter, int size)
{
    char pattern[256];
    // The patterns are cut to 255 bytes here, once, and not read from the filter again.
    QUB_File_Pattern_of_Filter(filter, pattern, (int)sizeof pattern);
    s_ex_ready = 1;
    s_ex_mode = mode;
    // The caller promises that every buffer later given to QUBGetFileNameEx has at least this
    // size, as that call takes none.
    s_ex_size = size;
    s_ex_title = title ? title : "";
    s_ex_folder = folder ? folder : "";
    s_ex_pattern = pattern;
}

int QUBGetFileNameEx(char* name)
{
    if (!s_ex_ready) return 0;
    if (!QUBGetFileName(s_ex_mode, s_ex_title.c_str(), s_ex_folder.c_str(), s_ex_pattern.c_str(), name, s_ex_size))
        return 0;
    // name now holds a full path, so its parent is the folder to start in next time:
    // "/home/a/x.dat" leaves "/home/a". A cancelled dialog keeps the earlier folder, even if the
    // user had browsed elsewhere.
    s_ex_folder = _Parent(name);
    return 1;
}
