// kwdata.cpp - reader and writer of keyword data files.
// The reader keeps the row being filled across lines, so a row may continue
// on the next line; without names several rows may stand on one line.
#include "app/kwdata.h"

#include "lib/fieldread.h"
#include "platform/qeltwin.h"
#include "platform/qub_console.h"
#include "platform/qub_files.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

static char s_line[KEYWORD_LINE_SIZE];

// The line without its line end (LF or CR LF).
static void _Drop_Line_End(char* line)
{
    size_t n = strlen(line);
    while (n && (line[n - 1] == '\n' || line[n - 1] == '\r')) line[--n] = 0;
}

static bool _Separator(char c)
{
    return c == ' ' || c == ';' || c == '\t';
}

struct Section_Reader {
    double* values;
    int     per_row, stride, max_values;
    char*   names;
    int     name_size;
    int     rows;
    int     base;     // index of the row being filled
    int     filled;   // values of that row so far
    int     line;     // line of the file being scanned (from 1)
};

// The largest magnitude a value of these files may have: the bound of every
// force of the position file.
static const double VALUE_LIMIT = 1e30;

// Reading ends at a token that is no value: said in one line naming the line,
// the row and value it would have filled, and the token; the rows before it
// are kept.
static bool _Stop(const Section_Reader* r, const char* token, const char* why)
{
    QUBReport("Datei lesen: Zeile %d, Zeile %d der Tabelle, Wert %d: \"%.40s\" %s; gelesen werden die %d "
              "Zeilen davor",
              r->line, r->rows + 1, r->filled + 1, token, why, r->rows);
    return false;
}

// One line of the wanted section; false when reading ends.
static bool _Scan_Line(Section_Reader* r, char* line)
{
    char* at = line;
    for (;;) {
        while (_Separator(*at)) at++;
        if (!*at) return true;
        char* end = at;
        while (*end && !_Separator(*end)) {
            if (*end == ',') *end = '.';
            end++;
        }
        const char saved = *end;
        *end = 0;
        double value = 0;
        // A token is a value only as a whole and in double precision: read
        // with "%f" a "12abc" was 12 and "0x10" was 16, and 0.1234567891
        // lost its last three digits.
        // The field reader's decimal notation, without the words nan and inf
        // that it also takes: here a value is a number or none.
        const bool word = std::isalpha((unsigned char)at[at[0] == '+' || at[0] == '-']);
        if (word || !Field_Real_Text(at, &value)) return _Stop(r, at, "ist keine Zahl");
        if (!std::isfinite(value) || std::fabs(value) > VALUE_LIMIT)
            return _Stop(r, at, "liegt nicht zwischen -1e+30 und 1e+30");
        *end = saved;
        r->values[r->base + r->filled++] = value;
        at = end;
        if (r->filled < r->per_row) continue;
        // the row is complete
        if (r->names) {
            while (_Separator(*at)) at++;
            char* name = r->names + (size_t)r->rows * (size_t)r->name_size;
            snprintf(name, (size_t)r->name_size, "%.*s", r->name_size - 1, at);
            at += strlen(at);
        }
        r->rows++;
        r->base += r->stride;
        r->filled = 0;
        // the next row needs values[base .. base + per_row - 1]
        if (r->base + r->per_row > r->max_values) return false;
    }
}

int Read_Keyword_Section(FILE* file, double* values, int per_row, int stride, int max_values,
                         char* names, int name_size, char key, int* rows)
{
    if (rows) *rows = 0;
    if (!file || !values || per_row < 1 || per_row > KEYWORD_MAX_PER_ROW || per_row > max_values)
        return 0;
    if (stride < per_row) stride = per_row;
    if (names && name_size < 1) names = nullptr;
    long line_start = ftell(file);
    const int first_line = line_start > 0 ? Field_Line_Of(file, line_start) : 1;
    Section_Reader r{values, per_row, stride, max_values, names, name_size, 0, 0, 0, first_line};
    char current = 0;
    bool stopped = false;
    for (int line_ends = 0; fgets(s_line, sizeof s_line, file); r.line += line_ends) {
        // A line longer than the buffer comes in pieces: it counts once.
        line_ends = strchr(s_line, '\n') != nullptr;
        if (s_line[0] == '#') {
            current = s_line[1];
            if (r.rows > 0 || r.filled > 0) {
                fseek(file, line_start, SEEK_SET);
                break;
            }
        } else if (current == key) {
            _Drop_Line_End(s_line);
            if (!_Scan_Line(&r, s_line)) {
                stopped = true;
                break;
            }
        }
        line_start = ftell(file);
    }
    // A row the section ends in before its last value is no row: said, not
    // taken with the values it lacks as zeros.
    if (!stopped && r.filled > 0)
        QUBReport("Datei lesen: Zeile %d der Tabelle hat %d statt %d Werte; gelesen werden die %d Zeilen davor",
                  r.rows + 1, r.filled, r.per_row, r.rows);
    if (rows) *rows = r.rows;
    return r.rows > 0 ? 1 : 0;
}

int Read_Keyword_Columns(FILE* file, double* column1, double* column2, double* column3,
                         int per_row, int* rows, int max_rows, char key)
{
    if (rows) *rows = 0;
    if (per_row < 1 || per_row > 3 || max_rows < 1) return 0;
    double* columns[3] = {column1, column2, column3};
    std::vector<double> values((size_t)per_row * (size_t)max_rows);
    int read = 0;
    int result = Read_Keyword_Section(file, values.data(), per_row, per_row, (int)values.size(),
                                      nullptr, 0, key, &read);
    for (int row = 0; row < read; row++)
        for (int k = 0; k < per_row; k++)
            if (columns[k]) columns[k][row] = values[(size_t)row * (size_t)per_row + (size_t)k];
    if (rows) *rows = read;
    return result;
}

int Write_Keyword_Columns(FILE* file, const double* column1, const double* column2,
                          const double* column3, int per_row, int rows, const char* key_text)
{
    if (!file || per_row < 1 || per_row > 3) return 0;
    const double* columns[3] = {column1, column2, column3};
    fprintf(file, "#%s\n", key_text ? key_text : "");
    for (int row = 0; row < rows; row++) {
        for (int k = 0; k < per_row; k++) fprintf(file, " %f", columns[k] ? columns[k][row] : 0.0);
        fprintf(file, "\n");
    }
    fprintf(file, "\n");
    return 1;
}

const char* Read_Trimmed_Line(FILE* file, int max_length)
{
    s_line[0] = 0;
    if (!file) return s_line;
    int limit = max_length < KEYWORD_LINE_SIZE - 1 ? max_length : KEYWORD_LINE_SIZE - 1;
    int n = 0;
    for (int c; n < limit && (c = fgetc(file)) != EOF && c != '\n';) s_line[n++] = (char)c;
    while (n && (s_line[n - 1] == ' ' || s_line[n - 1] == '\r')) n--;
    s_line[n] = 0;
    return s_line;
}

void Text_Read_Not_Possible(void)
{
    PrintMessage("Lesen z.Zt. nicht möglich");
}

// ---------------------------------------------------------------------------
// The file-name dialog
// ---------------------------------------------------------------------------

enum { DATA_FILE_NAME_SIZE = 261, DATA_FILE_VISIBLE = 45 };
enum { EVENT_NAME = 14, EVENT_CANCEL = 15, EVENT_OK = 16, EVENT_BROWSE = 17, EVENT_CLOSE = 18 };
// The environment's file dialog: a new file may be named (writing), or the
// file must exist (reading).
enum { FILE_DIALOG_WRITE = 8196, FILE_DIALOG_READ = 4105 };

static char s_file_name[DATA_FILE_NAME_SIZE];   // blank-filled while edited
static char s_last_directory[DATA_FILE_NAME_SIZE];
static int  s_centre_x = -1, s_centre_y = -1;
static int  s_browser_ready = 0;

// The frameless button over "expl_but.bmp" (x0 + 394 .. 414, y0 + 59 .. 78):
// a raster of this size only, its face is what the screen shows there.
static const QUB_Raster EXPLORER_TILE = {21, 20, nullptr, nullptr};

static void _Fill_Name_Field(const char* name)
{
    snprintf(s_file_name, sizeof s_file_name, "%s", name ? name : "");
    for (size_t n = strlen(s_file_name); n < DATA_FILE_NAME_SIZE - 1; n++) s_file_name[n] = ' ';
    s_file_name[DATA_FILE_NAME_SIZE - 1] = 0;
}

// The name typed, without the blanks that fill the field.
static void _Typed_Name(char* name, size_t size)
{
    snprintf(name, size, "%s", s_file_name);
    size_t n = strlen(name);
    while (n && name[n - 1] == ' ') name[--n] = 0;
}

static void _Browse(int write, int field)
{
    if (!s_browser_ready) {
        InitQUBGetFileNameEx(write ? FILE_DIALOG_WRITE : FILE_DIALOG_READ, "Dateiname", "C:\\",
                             "alle Dateien (*.*)", DATA_FILE_NAME_SIZE);
        s_browser_ready = 1;
    }
    char chosen[DATA_FILE_NAME_SIZE] = "";
    if (!QUBGetFileNameEx(chosen) || !chosen[0]) return;
    _Fill_Name_Field(chosen);
    snprintf(s_last_directory, sizeof s_last_directory, "%s", chosen);
    char* slash = strrchr(s_last_directory, '/');
    char* back = strrchr(s_last_directory, '\\');
    if (back && (!slash || back > slash)) slash = back;
    if (slash) slash[1] = 0;
    else s_last_directory[0] = 0;
    Change_Activity_PS(field, 1);
}

FILE* Open_Data_File_Dialog(int write)
{
    if (s_centre_x < 0) {
        s_centre_x = NPIXEL_X / 2;
        s_centre_y = NPIXEL_Y / 2;
    }
    int x0 = s_centre_x - 215, x1 = s_centre_x + 215, y0 = s_centre_y - 62, y1 = s_centre_y + 61;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    char title[64];
    snprintf(title, sizeof title, "DATEI ÖFFNEN ZUM %s", write ? "SCHREIBEN" : "LESEN");
    if (!Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, title, 10, 1)) {
        QUBReport("Datei öffnen: kein Dialog mehr möglich");
        return nullptr;
    }
    Draw_Funny_Text_to_PS(x0 + 11, y0 + 51, "Bitte geben Sie den Dateinamen mit dem gesamten Pfad ein:",
                          4096, 2);
    char typed[DATA_FILE_NAME_SIZE];
    _Typed_Name(typed, sizeof typed);
    _Fill_Name_Field(typed);
    int field = Add_Text_to_PS(x0 + 12, y0 + 59, DATA_FILE_VISIBLE, DATA_FILE_NAME_SIZE, 1, EVENT_NAME,
                               s_file_name, 1);
    int cancel = Add_Single_Button_to_PS(x0 + 12, y0 + 95, 1, EVENT_CANCEL, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x0 + 394, y0 + 95, 1, EVENT_OK, nullptr, SYMBOLIC_OK_RASTER, 0);
    int browse = Add_Single_Button_to_PS(x0 + 394, y0 + 59, 1, EVENT_BROWSE, nullptr, &EXPLORER_TILE, 0);
    Change_Action_State_PS(browse, 0);
    Reset_Button_Frame(browse);
    // the picture over the button's place becomes its face
    pxDrawTransparentDIB("expl_but.bmp", x0 + 397, y0 + 61, x0 + 414, y0 + 78, 210, -1, 255, 255, 255);
    Snap_Colored_Layout_of_Single_Button(browse);
    Set_Windows_Break_Button(EVENT_CLOSE);
    Activate_Prop_Sheet();
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 0, 0);

    int accepted = 0;
    for (;;) {
        int event = Edit_Prop_Sheet();
        if (event == EVENT_CANCEL) break;
        if (event == EVENT_CLOSE) {
            // Esc and the close button give a typed name up only on a clear
            // yes, as every dialog that takes typed text does
            char now[DATA_FILE_NAME_SIZE];
            _Typed_Name(now, sizeof now);
            if (strcmp(now, typed) == 0 || Ask_Drop_Edits("Datei öffnen")) break;
            continue;
        }
        if (event == EVENT_OK) {
            accepted = 1;
            break;
        }
        if (event == EVENT_BROWSE) _Browse(write, field);
    }
    int mx = 0, my = 0;
    Prop_Sheet_Displacement(&mx, &my);
    s_centre_x += mx;
    s_centre_y += my;
    Undefine_Prop_Sheet();
    if (!accepted) return nullptr;

    char name[DATA_FILE_NAME_SIZE];
    _Typed_Name(name, sizeof name);
    FILE* file = name[0] ? QUBOpenFile(name, write ? "w" : "r") : nullptr;
    if (!file) PrintMessage("Die Datei: %s kann nicht geöffnet werden.", name);
    return file;
}

int Read_Keyword_File(double* values, int* rows, int per_row, int stride, int max_rows, char* names,
                      int name_size, char key)
{
    FILE* file = Open_Data_File_Dialog(0);
    if (!file) return 1;
    rewind(file);
    // max_rows rows: the last one starts at stride (max_rows - 1)
    const int max_values = max_rows > 0 ? (stride > per_row ? stride : per_row) * (max_rows - 1) + per_row : 0;
    int result = Read_Keyword_Section(file, values, per_row, stride, max_values, names, name_size,
                                      key, rows);
    fclose(file);
    return result;
}

// ---------------------------------------------------------------------------
// The sample file of a ring section
// ---------------------------------------------------------------------------

static void _Ring_Points(FILE* file, const char* heading, double radius, int points)
{
    const double pi = 3.14159265358979323846;
    fprintf(file, "%s", heading);
    for (int k = 0; k < points; k++) {
        double angle = 2.0 * pi * k / points;
        fprintf(file, " %f %f\n", radius * cos(angle), radius * sin(angle));
    }
    fprintf(file, "\n");
}

int Write_Ring_Section_File(FILE* file, double r_outer, double r_inner, double cover_outer,
                            double cover_inner, int line_bars, int points)
{
    if (!file) return 0;
    if (points < 1) points = 32;
    fprintf(file, "#Kommentar\n");
    fprintf(file, " Die Daten sind steuerwortbezogen abzulegen. Die Steuerworte werden mit '#' am Anfang "
                  "einer Zeile\n");
    fprintf(file, " eingeleitet. Der Text im Anschluss an das Steuerwort wird ignoriert.\n");
    fprintf(file, " In den folgenden Zeilen k÷nnen bis zu 6 verschiedene Argumente folgen, die mittels "
                  "eines Leerzeichens,\n");
    fprintf(file, " Semikolons oder Zeilenumbruchs getrennt sind. Es wird bis zum nõchsten Steuerwort "
                  "gelesen.\n");
    fprintf(file, "\n");
    _Ring_Points(file, "#Berandung (je 2 Argumente: y-,z-Koordinate in cm)\n", r_outer, points);
    _Ring_Points(file,
                 line_bars ? "#Linienbewehrungszug 1 (je 2 Argumente: y-,z-Koordinate in cm)\n"
                           : "#Einzelbewehrungsgruppe 1 (je 2 Argumente: y-,z-Koordinate in cm)\n",
                 r_outer - cover_outer, points);
    if (r_inner > 0.01) {
        _Ring_Points(file, "#Aussparung (je 2 Argumente: y-,z-Koordinate in cm)\n", r_inner, points);
        _Ring_Points(file,
                     line_bars ? "#Linienbewehrungszug 2 (je 2 Argumente: y-,z-Koordinate in cm)\n"
                               : "#Einzelbewehrungsgruppe 2 (je 2 Argumente: y-,z-Koordinate in cm)\n",
                     r_inner + cover_inner, points);
    }
    return 1;
}

int Write_Ring_Section_Template(double r_outer, double r_inner, double cover_outer, double cover_inner,
                                int line_bars, int points)
{
    FILE* file = Open_Data_File_Dialog(1);
    if (!file) return 0;
    rewind(file);
    int result = Write_Ring_Section_File(file, r_outer, r_inner, cover_outer, cover_inner, line_bars, points);
    fclose(file);
    return result;
}
