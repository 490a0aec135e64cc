// nadedit.cpp - kx-nadedit [-r] [-t NAME] [-c CODE] FILE: the annex editor.
// Opens the annex file FILE (or, when FILE does not exist yet, the built-in
// annex NAME DATA/NAD/NAME.NAD, "Standard" unless -t names another, as the
// template), shows the page of one Eurocode in the window (-c 0, 2, 3, 5, 6
// or 9: EN 1990, 1992, 1993, 1995, 1996, 1999; EN 1990 unless -c names
// another; the register above the page turns to the page of another code,
// the edits of every page kept) and, on "Speichern", writes
// the edited set back to FILE through a temporary file renamed over it, so
// that a failed or refused save leaves FILE as it was. -r shows the page
// read-only and never writes. "Optionen" opens the display options.
// A save that fails or is refused (a value that is no finite number, a
// write-protected file, a full disk) is told in a box with its reason and
// the editing goes on; the window's close button and Esc give unsaved edits
// up only on a clear yes to "Aktuelle Bearbeitung abbrechen?".
// Exit code: 0 saved, cancelled or viewed; 1 the annex file cannot be read;
// 2 bad usage (-r on a file that is not there too), or no window (no display
// and no event script, or the graphics mode fails); 3 the event script ran
// out with edits not saved. A file that lacks a code's section opens with
// its recommended values, said on standard error and in a box.
// Each failure is one line on standard error.
#include "ktools/koliwrt.h"
#include "lib/codepage.h"
#include "lib/outfile.h"
#include "lib/sva_area.h"
#include "lib/sva_events.h"
#include "nad/nadapp.h"
#include "nad/nadfile.h"
#include "nadedit/nadec0page.h"
#include "nadedit/nadopts.h"
#include "nadedit/nadpage_ec2.h"
#include "nadedit/nadpage_ec3.h"
#include "nadedit/nadpage_ec5.h"
#include "nadedit/nadpage_ec6.h"
#include "nadedit/nadpage_ec9.h"
#include "platform/qeltwin.h"
#include "platform/qub_console.h"
#include "platform/qub_files.h"
#include "platform/qub_outputs.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// CODE_TAB + a code: the register's tab of that code's page.
enum { CODE_AREA = 1, CODE_SAVE = 2, CODE_CANCEL = 3, CODE_OPTIONS = 4, CODE_CLOSE = 5, CODE_TAB = 10 };
// _Run's answer when a tab of another code was chosen.
enum { RUN_TURN_PAGE = -1 };

// The codes with a page, in the order of the register's tabs, and their tabs.
static const int PAGE_CODES[6] = {0, 2, 3, 5, 6, 9};
static const char* const TAB_TEXTS[6] = {"EN 1990", "EN 1992", "EN 1993", "EN 1995", "EN 1996", "EN 1999"};
enum { TAB_TOP = 26, TAB_HEIGHT = 22, PAGE_TOP = 52 };

static NAD_Set s_set;
static int s_code;   // the Eurocode whose page the window shows: 0, 2, 3, 5, 6 or 9
static std::string s_opened;   // the set as opened, as the writer puts it out
static int s_editable;

// The usage: asked for with --help on standard output (exit code 0), after a
// wrong call on standard error (exit code 2).
static int _Usage(bool asked = false)
{
    fprintf(asked ? stdout : stderr, "%sAufruf: kx-nadedit [-r] [-t NAME] [-c 0|2|3|5|6|9] DATEI\n",
            asked ? "" : "kx-nadedit: ");
    if (asked)
        QUBConsoleWrite(stdout,
                        "  -r       die Werte nur zeigen, nicht bearbeiten\n"
                        "  -t NAME  Vorlage für eine DATEI, die es noch nicht gibt: DATA/NAD/NAME.NAD\n"
                        "           (ohne -t Standard)\n"
                        "  -c CODE  die Seite: 0 EN 1990 (ohne -c), 2 EN 1992, 3 EN 1993, 5 EN 1995,\n"
                        "           6 EN 1996, 9 EN 1999\n"
                        "  DATEI    die Anhangsdatei, die bearbeitet wird\n"
                        "Umgebung: DATA (die eingebauten Anhänge in DATA/NAD), EXEC (die angemeldeten\n"
                        "  Anwendungen); das Fenster mit DISPLAY, ohne Bildschirm QUB_BACKEND=headless\n"
                        "  mit einem Ereignisskript QUB_EVENT_SCRIPT\n"
                        "Rückgabewerte: 0 gespeichert, abgebrochen oder nur angesehen, oder --help;\n"
                        "  1 die Anhangsdatei kann nicht gelesen werden; 2 falscher Aufruf, kein\n"
                        "  Bildschirm und kein Ereignisskript, oder kein Grafikmodus; 3 das\n"
                        "  Ereignisskript endete mit nicht gespeicherten Änderungen; 5 das Fenster\n"
                        "  vom X-Server zerstört\n");
    return asked ? 0 : 2;
}

// The sheet's title of a Eurocode the editor has a page for, or null.
static const char* _Code_Title(int code)
{
    switch (code) {
    case 0: return "Nationaler Anhang: EN 1990";
    case 2: return "Nationaler Anhang: EN 1992";
    case 3: return "Nationaler Anhang: EN 1993";
    case 5: return "Nationaler Anhang: EN 1995";
    case 6: return "Nationaler Anhang: EN 1996";
    case 9: return "Nationaler Anhang: EN 1999";
    default: return nullptr;
    }
}

// The code named by the text of -c, or -1 when it names none of the pages.
static int _Parse_Code(const char* text)
{
    char* end = nullptr;
    long code = strtol(text, &end, 10);
    if (end == text || *end != '\0' || code < 0 || code > 9 || !_Code_Title((int)code)) return -1;
    return (int)code;
}

// (Re)builds the page of the chosen code over its record of the set.
static void _Build_Page(int area, int editable)
{
    switch (s_code) {
    case 2: NAD_EC2_Page(area, &s_set.ec2, editable); break;
    case 3: NAD_EC3_Page(area, &s_set.ec3, editable); break;
    case 5: NAD_EC5_Page(area, &s_set.ec5, editable); break;
    case 6: NAD_EC6_Page(area, &s_set.ec6, editable); break;
    case 9: NAD_EC9_Page(area, &s_set.ec9, editable); break;
    default: NAD_EC0_Page(area, &s_set.ec0, editable); break;
    }
}

// The EN 1992 page never writes into its record; the factors an annex of the
// German kind fixes (k and k_m of EN 1992-1-2 6.4.2) are put in here, after
// each edit of that page and before it is saved.
static void _Apply_Fixed_Values(void)
{
    if (s_code == 2) NAD_EC2_Apply_Fixed_Values(&s_set.ec2);
}

// The sections the opened file lacks ("#EC6" ...), "" for none: said on
// standard error when it is read and in a box once the window stands.
static std::string s_missing_sections;

// The letters of the annex's name (in « » of the header) that stand as
// another once read: each that code page 850 lacks (a UTF-8 file's "Ł" is
// read as "L", and so the save writes it) and each that the print font
// draws as a sign of its own (the annex list prints the name so), counted
// once each as the main program counts a position's (Oli_Typed_Changed_Count).
static int s_name_changed;

static int _Name_Letters_Changed(const char* path)
{
    FILE* file = QUBOpenFile(path, "rb");
    if (!file) return 0;
    std::string text;
    Text_850_Changes changes;
    FILE* stream = Text_Copy_In_850(file, &text, nullptr, &changes);
    fclose(file);
    if (stream) fclose(stream);
    const size_t open = text.find('\xAE');
    const size_t close = open == std::string::npos ? open : text.find('\xAF', open + 1);
    if (close == std::string::npos) return 0;
    return Oli_Typed_Changed_Count(text.c_str(), open + 1, close, &changes);
}

// The one wording of the fact (Oli_Typed_Changed_Line), for standard error
// when the file is read and the box once the window stands.
static std::string _Name_Letters_Line(const char* path)
{
    return Oli_Typed_Changed_Line(("Name der Annexdatei " + QUBFileNameText(path)).c_str(), s_name_changed);
}

static void _Tell_Name_Letters(const char* path)
{
    if (s_name_changed == 0) return;
    const std::string line = _Name_Letters_Line(path);
    Init_Message();
    Set_Message_Title("Zeichen ersetzt");
    Fill_Message(line.c_str());
    Fill_Message("So schreibt das Speichern den Namen.");
    Draw_Message();
}

// The set of FILE, or of the built-in template when FILE does not exist.
// Only a name that is not there is a new file: one that cannot be read (no
// permission, a folder, a FIFO) is refused with its reason, since the
// template saved over it would replace the user's annex. Read-only, a name
// that is not there is refused too: the template shown would pass for the
// file. 1 opened; 0 refused (exit code 1), -1 refused as a wrong call (2).
static int _Open_Set(const char* path, const char* template_name, int editable)
{
    FILE* file = QUBOpenFile(path, "rb");
    if (!file && errno == ENOENT && !editable) {
        QUBConsolePrintf(stderr, "kx-nadedit: %s ist nicht vorhanden: mit -r wird nur eine vorhandene Annexdatei "
                                 "gezeigt\n", QUBFileNameText(path).c_str());
        return -1;
    }
    if (!file && errno != ENOENT) {
        QUBConsolePrintf(stderr, "kx-nadedit: %s kann nicht gelesen werden: %s\n", QUBFileNameText(path).c_str(),
                         QUBErrorText(errno));
        return 0;
    }
    if (file) {
        NAD_Set_Defaults(&s_set);
        int read = NAD_Read_File(file, &s_set);
        fclose(file);
        if (!read) {
            QUBConsolePrintf(stderr, "kx-nadedit: %s kann nicht gelesen werden: %s\n", QUBFileNameText(path).c_str(),
                             NAD_Read_Refusal());
            return 0;
        }
        s_name_changed = _Name_Letters_Changed(path);
        if (s_name_changed)
            QUBConsolePrintf(stderr, "kx-nadedit: %s\n", _Name_Letters_Line(path).c_str());
        // An annex written before a code's section existed: the editor shows
        // and saves the recommended values of that code.
        s_missing_sections = NAD_Missing_Sections();
        if (!s_missing_sections.empty())
            QUBConsolePrintf(stderr, "kx-nadedit: %s ohne %s: dafür stehen die empfohlenen Werte\n",
                             QUBFileNameText(path).c_str(), s_missing_sections.c_str());
        return 1;
    }
    if (!NAD_Load(0, template_name, &s_set)) {
        fprintf(stderr, "kx-nadedit: Vorlage \"%s\" nicht geladen: %s\n", template_name, NAD_Last_Load_Error());
        return 0;
    }
    return 1;
}

// The first value of the EN 1990 block that is no finite number (1-based, as
// the load factors L1 .. L383 are counted), or 0. Such a value would be
// written as "nan" or "inf", which no reader of the annex takes back.
static int _Refused_Value(const NAD_EC0_Param* r)
{
    const double* groups[] = {&r->building_gamma[0][0][0], &r->building_psi[0][0], &r->bridge_gamma[0][0][0],
                              &r->road_psi[0][0], &r->foot_psi[0][0], &r->rail_psi[0][0], &r->track_factor[0]};
    const int sizes[] = {NAD_EC0_SITUATIONS * NAD_EC0_BUILDING_ACTIONS * 2, NAD_EC0_BUILDING_ROWS * 4,
                         NAD_EC0_SITUATIONS * NAD_EC0_BRIDGE_ACTIONS * 2, NAD_EC0_ROAD_ROWS * 3,
                         NAD_EC0_FOOT_ROWS * 3, NAD_EC0_RAIL_ROWS * 3, 3};
    int n = 0;
    for (int g = 0; g < 7; g++)
        for (int i = 0; i < sizes[g]; i++) {
            n++;
            if (!std::isfinite(groups[g][i])) return n;
        }
    return 0;
}

// 1 when the word of the written annex is a whole number, finite or not;
// *finite tells which ("nan", "-nan", "inf" are what printf makes of a double
// that is no finite number).
static int _Number_Word(const std::string& word, int* finite)
{
    char* end = nullptr;
    double value = strtod(word.c_str(), &end);
    if (end == word.c_str() || *end != '\0') return 0;
    *finite = std::isfinite(value) ? 1 : 0;
    return 1;
}

// Finds in the set as it would be written the first value that is no finite
// number: the section's key ("#EC2" ...) into section and the value's place
// among the section's numbers (1-based) into *place; 0 when every value is
// finite, -1 when there is no memory to write the set into. The text is scanned rather than the records, so that every block
// the writer puts out is covered, whatever its layout; quoted names
// (between the bytes 0xAE and 0xAF) are skipped.
static int _Refused_Section_Value(const NAD_Set* set, std::string* section, int* place)
{
    char* buffer = nullptr;
    size_t size = 0;
    FILE* text = open_memstream(&buffer, &size);
    if (!text) return -1;
    NAD_Write_File(text, set);
    fclose(text);
    const std::string written(buffer ? buffer : "", size);
    free(buffer);

    std::string key, word;
    int count = 0, quoted = 0, line_start = 1, finite = 1;
    for (size_t i = 0; i <= written.size(); i++) {
        const unsigned char c = i < written.size() ? (unsigned char)written[i] : '\n';
        if (quoted || c == 0xAE) {
            quoted = c != 0xAF;
            continue;
        }
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
            word += (char)c;
            continue;
        }
        if (!word.empty()) {
            if (line_start && word.compare(0, 3, "#EC") == 0) {
                key = word;
                count = 0;
            } else if (!key.empty() && _Number_Word(word, &finite)) {
                count++;
                if (!finite) {
                    *section = key;
                    *place = count;
                    return 1;
                }
            }
            word.clear();
            line_start = 0;
        }
        if (c == '\n') line_start = 1;
    }
    return 0;
}

// 1 when the annex reader takes the set back as it would be written; else 0
// with the reader's reason (a partial factor of a resistance below 1.0 is
// refused on its page, so this is the last guard of the file).
static int _Reads_Back(const NAD_Set* set, std::string* why)
{
    char* buffer = nullptr;
    size_t size = 0;
    FILE* text = open_memstream(&buffer, &size);
    if (!text) {
        *why = "kein Speicher, um die Werte zu prüfen";
        return 0;
    }
    NAD_Write_File(text, set);
    fclose(text);
    static NAD_Set back;   // file level: too large for the stack
    NAD_Set_Defaults(&back);
    FILE* again = fmemopen(buffer, size, "r");
    const int read = again && NAD_Read_File(again, &back);
    if (again) fclose(again);
    free(buffer);
    if (!read) *why = again ? NAD_Read_Refusal() : "kein Speicher, um die Werte zu prüfen";
    return read;
}

// The set as the writer puts it out into text; false without memory.
static bool _Written(const NAD_Set* set, std::string* text)
{
    char* buffer = nullptr;
    size_t size = 0;
    FILE* stream = open_memstream(&buffer, &size);
    if (!stream) return false;
    NAD_Write_File(stream, set);
    fclose(stream);
    text->assign(buffer ? buffer : "", size);
    free(buffer);
    return true;
}

// Whether the set holds edits not saved (without memory to tell: yes).
static bool _Edited(void)
{
    std::string now;
    return !_Written(&s_set, &now) || now != s_opened;
}

// The annex's name (the header's « »), by which the main program's annex
// list shows it and a position names it: one that is empty or only blanks
// would be a blank entry no position can name, and the list leaves such a
// file out. 1 when the name is refused.
static int _Name_Empty(const NAD_Set* set)
{
    for (const char* c = set->name; *c; c++)
        if (*c != ' ' && *c != '\t') return 0;
    return 1;
}

static const char* const NAME_EMPTY = "der Name der Annexdatei (Kopfzeile, in « ») ist leer";

// Writes the set to path; 0 with the reason in *why (also said on standard
// error) when it is refused or fails, and the file stays as it was.
static int _Save(const char* path, std::string* why)
{
    _Apply_Fixed_Values();
    char text[160];
    int refused = _Refused_Value(&s_set.ec0);
    std::string section;
    const int checked = refused ? 0 : _Refused_Section_Value(&s_set, &section, &refused);
    if (_Name_Empty(&s_set)) {
        *why = NAME_EMPTY;
    } else if (refused && section.empty()) {
        snprintf(text, sizeof text, "der Wert L%d ist keine Zahl", refused);
        *why = text;
    } else if (checked < 0) {
        *why = "kein Speicher, um die Werte zu prüfen";
    } else if (checked) {
        snprintf(text, sizeof text, "der %d. Wert von %s ist keine Zahl", refused, section.c_str());
        *why = text;
    } else if (!_Reads_Back(&s_set, why)) {
        // *why holds the annex reader's reason
    } else if (Output_File_Write_Protected(path)) {
        *why = "die Datei ist schreibgeschützt";
    } else {
        // what an ended run left beside the annex goes before the new one is made
        QUBRemoveLeftTemporaries(QUBFolderOf(path).c_str(), 0);
        FILE* out = Output_File_Open(path, "Annexdatei");
        if (!out) {   // its line is on standard error
            *why = QUBErrorText(errno);
            return 0;
        }
        if (NAD_Write_File(out, &s_set) < 0) {
            const int error = errno;
            Output_File_Abandon(out);
            *why = QUBErrorText(error ? error : EIO);
        } else if (Output_File_Commit(out) != 0) {
            *why = QUBErrorText(errno);
            return 0;   // its line is on standard error
        } else {
            return 1;
        }
    }
    QUBConsolePrintf(stderr, "kx-nadedit: %s nicht gespeichert, die Datei bleibt: %s\n", QUBFileNameText(path).c_str(), why->c_str());
    return 0;
}

// A failed save in a box; the edits stay and the editing goes on.
static void _Tell_Save_Failed(const char* path, const std::string& why)
{
    Init_Message();
    Set_Message_Title("Speichern");
    Fill_Message("Die Annexdatei kann nicht gespeichert werden:");
    Fill_Message(path);
    Fill_Message(("Grund: " + why + ".").c_str());
    Fill_Message("Sie bleibt wie zuvor; die Bearbeitung geht weiter.");
    Draw_Message();
}

// The sections the opened file lacks, in a box before the page is shown:
// a save writes the recommended values that stand in their place.
static void _Tell_Missing_Sections(const char* path)
{
    if (s_missing_sections.empty()) return;
    Init_Message();
    Set_Message_Title("Annexdatei");
    Fill_Message("Der Annexdatei fehlen Abschnitte:");
    Fill_Message(QUBFileNameText(path).c_str());
    Fill_Message(("ohne " + s_missing_sections + ": dafür stehen die empfohlenen Werte.").c_str());
    Draw_Message();
}

// An opened annex without a name: said on standard error and in a box, as
// the save refuses it.
static void _Tell_Name_Empty(const char* path)
{
    if (!_Name_Empty(&s_set)) return;
    QUBConsolePrintf(stderr, "kx-nadedit: %s: %s, Speichern wird abgelehnt\n", QUBFileNameText(path).c_str(),
                     NAME_EMPTY);
    Init_Message();
    Set_Message_Title("Annexdatei");
    Fill_Message(QUBFileNameText(path).c_str());
    Fill_Message((std::string("Name: ") + NAME_EMPTY + ".").c_str());
    Fill_Message("Eine Annexdatei ohne Namen wird nicht gespeichert.");
    Draw_Message();
}

// The window's close request when no sheet takes it (headless, once the
// script has nothing more): unsaved edits are given up only on a clear yes,
// else the program is ended by the layer (exit code 3) with them unsaved.
static int _On_Close_Request(void)
{
    if (!s_editable || !_Edited() || Ask_Drop_Edits("KX-NADEDIT")) return 0x8000;
    return 0;
}

// The register of the codes: one tab per page over the width of the sheet,
// the tab of the shown code selected; the tabs' texts are drawn once the
// sheet stands, the shown code's in bold.
static void _Add_Register(int right, int bottom)
{
    const int width = (right - 12) / 6;
    const int reg = Add_Register_to_PS(6, TAB_TOP, right - 6, bottom - 38, TAB_HEIGHT);
    int selected = 0;
    for (int k = 0; k < 6; k++) {
        int member = Add_Member_to_Register(reg, 6 + k * width, 6 + (k + 1) * width - 2, 1, CODE_TAB + PAGE_CODES[k]);
        if (PAGE_CODES[k] == s_code) selected = member;
    }
    Set_Selected_Register_Member(selected);
}

static void _Draw_Tab_Texts(int right)
{
    const int width = (right - 12) / 6;
    for (int k = 0; k < 6; k++)
        Draw_Funny_Text_to_PS(6 + k * width + 8, TAB_TOP + 16, TAB_TEXTS[k], PAGE_CODES[k] == s_code ? 0x11000 : 0x1000,
                              0);
}

// The editor's sheet over the whole screen: the register of the codes, the
// page area and three buttons. Answers the exit code, or RUN_TURN_PAGE when
// a tab of another code was chosen (s_code is then that code).
static int _Run(const char* path, int editable)
{
    int right = NPIXEL_X - 1, bottom = NPIXEL_Y - 1;
    Init_Prop_Sheets();
    Define_Prop_Sheet(0, 0, right, bottom, 1, 0, _Code_Title(s_code), 20, 1);
    _Add_Register(right, bottom);
    int escape = Add_Escape_Area_to_PS(8, PAGE_TOP, right - 8 - 17, bottom - 40, 1, CODE_AREA);
    Set_Escape_Area_to_MouseMoveEvent(escape, 1);
    int area = Define_Scrollable_View_Area(8, PAGE_TOP, right - 8, bottom - 40, 0, 1);
    if (editable) Add_Single_Button_to_PS(8, bottom - 32, 1, CODE_SAVE, "Speichern", nullptr, 0);
    Add_Single_Button_to_PS(110, bottom - 32, 1, CODE_CANCEL, editable ? "Abbrechen" : "Schließen", nullptr, 0);
    Add_Single_Button_to_PS(220, bottom - 32, 1, CODE_OPTIONS, "Optionen", nullptr, 0);
    Set_Windows_Break_Button(CODE_CLOSE);
    Activate_Prop_Sheet();
    _Draw_Tab_Texts(right);
    _Build_Page(area, editable);

    int result = 0;
    for (;;) {
        int code = Edit_Prop_Sheet();
        if (code == CODE_AREA) {
            if (Edit_Scrollable_View_Area(area) == 1) {
                _Apply_Fixed_Values();
                _Build_Page(area, editable);
            }
        } else if (code == CODE_OPTIONS) {
            if (NAD_Display_Options()) _Build_Page(area, editable);
            _Draw_Tab_Texts(right);
        } else if (code >= CODE_TAB && code - CODE_TAB != s_code && _Code_Title(code - CODE_TAB)) {
            s_code = code - CODE_TAB;
            result = RUN_TURN_PAGE;
            break;
        } else if (code == CODE_SAVE && editable) {
            std::string why;
            if (_Save(path, &why)) {
                Tell_Replaced_Links();   // a link at FILE's name, replaced by the saved file
                break;
            }
            _Tell_Save_Failed(path, why);
        } else if (code == CODE_CLOSE) {
            // the close button and Esc give unsaved edits up only on a clear yes;
            // on "Nein" the field the close ended is typed on where it stood
            if (!editable || !_Edited() || Ask_Drop_Edits("KX-NADEDIT")) break;
            if (Resume_SVA_Editing() == 1) {
                _Apply_Fixed_Values();
                _Build_Page(area, editable);
            }
        } else if (code == CODE_CANCEL || code == 0) {
            break;
        }
    }
    Undefine_Scrollable_View_Area(area);
    Exit_Prop_Sheets();
    return result;
}

int main(int argc, char** argv)
{
    QUBProgramStart();   // a file size limit fails a write with EFBIG, not by a signal
    int editable = 1;
    const char* template_name = "Standard";
    const char* path = nullptr;
    if (argc == 2 && strcmp(argv[1], "--help") == 0) return _Usage(true);
    for (int i = 1; i < argc; i++) {
        if (strcmp(argv[i], "-r") == 0) editable = 0;
        else if (strcmp(argv[i], "-t") == 0 && i + 1 < argc) template_name = argv[++i];
        else if (strcmp(argv[i], "-c") == 0 && i + 1 < argc) {
            s_code = _Parse_Code(argv[++i]);
            if (s_code < 0) {
                fprintf(stderr, "kx-nadedit: -c %s: keine Seite dieses Eurocodes (0, 2, 3, 5, 6 oder 9)\n", argv[i]);
                return 2;
            }
        }
        else if (argv[i][0] == '-' || path) return _Usage();
        else path = argv[i];
    }
    if (!path) return _Usage();
    // What an ended run of any program left beside the annex (a save killed
    // before its rename: ".qubnew-<pid>-XXXXXX") goes, also when it is only
    // viewed (-r); a run still going keeps its own.
    QUBRemoveLeftTemporaries(QUBFolderOf(path).c_str(), 0);
    const int opened = _Open_Set(path, template_name, editable);
    if (opened <= 0) return opened < 0 ? 2 : 1;
    s_editable = editable;
    if (!_Written(&s_set, &s_opened)) s_opened.clear();   // then any set counts as edited
    QUBSetFrameTitle("KX-NADEDIT");
    if (Init_Interactive_Grafik_Mode() != 0) return 2;   // the reason is said in one line
    QUBSetCloseFct(_On_Close_Request);
    NAD_App_Current();
    _Tell_Missing_Sections(path);
    _Tell_Name_Empty(path);
    _Tell_Name_Letters(path);
    int result;
    do result = _Run(path, editable);
    while (result == RUN_TURN_PAGE);
    Exit_Grafik_Mode();
    return result;
}
