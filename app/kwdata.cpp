// kwdata.cpp - reader and writer of keyword data files.
// The reader keeps the row being filled across lines, so a row may continue
// on the next line; without names several rows may stand on one line.
#include "app/kwdata.h"

#include "platform/qeltwin.h"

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
};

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
        float value;
        const bool number = sscanf(at, "%f", &value) == 1;
        *end = saved;
        if (!number) return false;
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
        if (r->base + r->per_row >= r->max_values) return false;
    }
}

int Read_Keyword_Section(FILE* file, double* values, int per_row, int stride, int max_values,
                         char* names, int name_size, char key, int* rows)
{
    if (rows) *rows = 0;
    if (!file || !values || per_row < 1 || per_row > KEYWORD_MAX_PER_ROW || per_row >= max_values)
        return 0;
    if (stride < per_row) stride = per_row;
    if (names && name_size < 1) names = nullptr;
    Section_Reader r{values, per_row, stride, max_values, names, name_size, 0, 0, 0};
    char current = 0;
    long line_start = ftell(file);
    while (fgets(s_line, sizeof s_line, file)) {
        if (s_line[0] == '#') {
            current = s_line[1];
            if (r.rows > 0) {
                fseek(file, line_start, SEEK_SET);
                break;
            }
        } else if (current == key) {
            _Drop_Line_End(s_line);
            if (!_Scan_Line(&r, s_line)) break;
        }
        line_start = ftell(file);
    }
    if (rows) *rows = r.rows;
    return r.rows > 0 ? 1 : 0;
}

int Read_Keyword_Columns(FILE* file, double* column1, double* column2, double* column3,
                         int per_row, int* rows, int max_rows, char key)
{
    if (rows) *rows = 0;
    if (per_row < 1 || per_row > 3 || max_rows < 1) return 0;
    double* columns[3] = {column1, column2, column3};
    std::vector<double> values((size_t)per_row * (size_t)max_rows + 1);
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
