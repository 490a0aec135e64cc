// qimport_record.cpp - the "#Q" record file and the conversion store.
// The record file is built in memory from each object's text and replaces the
// old file whole. The reader takes the record line by line (every line ends
// with " /"), checks each count against the engine's 100 entries before it
// stores anything and resolves every line's nodes. The store is read whole
// into memory; every text length is checked against the bytes that follow.
#include "profile/qimport_record.h"

#include "lib/comppath.h"
#include "lib/memhelp.h"
#include "lib/outfile.h"
#include "platform/qeltwin.h"
#include "platform/qub_files.h"
#include "profile/profreport.h"
#include "profile/qimport.h"
#include "profile/qimport_text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

static const char SOURCE[] = "KX-SEKTA";
static const double RAD_PER_DEG = 0.017453292519943295;
static const char STORE_HEADER[] = "VARNO-SEKTA-ConversionFile V.1";
// 256L << 20 is 268,435,456 bytes. A store of exactly that size is still loaded; one byte more and
// QImport_Load_Store refuses it whole.
static const long STORE_MAX = 256L << 20;   // bytes of a store we read
// Read_Sekta_Record also reads its count, node and line rows with this size, so at most 99
// characters of such a row are seen.
static const int NAME_LINE = 100;            // bytes of the kind and name lines
static const int EXTENDED_LINE = 200;        // bytes of a line-property record

// ---------------------------------------------------------------------------
// Writing the record file
// ---------------------------------------------------------------------------

static void _Append(std::string* out, const char* format, ...) __attribute__((format(printf, 2, 3)));
static void _Append(std::string* out, const char* format, ...)
{
    // One call must stay within 511 characters. vsnprintf cuts the rest, and with it the closing "
    // /" and the line feed that the reader needs to separate rows.
    char line[512];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    *out += line;
}

// NEWLINES records up to the one that closes the block (or the first that
// cannot be read).
static int _Read_Newlines(const QImport_Object* o, std::vector<QImport_Line_Record>* rows)
{
    char line[QIMPORT_LINE_SIZE];
    if (!QImport_Find_Block(o, "NEWLINES", nullptr)) return 0;
    // QImport_Parse_Newline gives 0 for the negative number that closes the block and -1 for a bad
    // row, and both end the loop alike. A block without a usable row still returns 1, so the
    // record gets a count of 0 and not -1.
    QImport_Line_Record r;
    while (QImport_Next_Record(line, sizeof line) && QImport_Parse_Newline(line, &r) == 1) rows->push_back(r);
    return 1;
}

static void _Thin_Walled_Record(const QImport_Object* o, std::string* out)
{
    std::vector<QImport_Node_Entry> nodes;
    // A missing block and a malformed node row both end the record here with -1. Read_Sekta_Record
    // takes a negative node count as a format error.
    if (!QImport_Read_Nodes(o, &nodes)) {
        *out += " -1\n";
        return;
    }
    _Append(out, " %d /\n", (int)nodes.size());
    for (const QImport_Node_Entry& n : nodes) _Append(out, " %d %f %f /\n", n.number, n.y, n.z);
    std::vector<QImport_Plain_Line> lines;
    // With -1 in place of the line count the record ends early but stays readable: the reader then
    // delivers the nodes with no lines.
    if (!QImport_Read_Lines(o, &lines)) {
        *out += " -1\n";
        return;
    }
    _Append(out, " %d /\n", (int)lines.size());
    for (const QImport_Plain_Line& l : lines) _Append(out, " %d %d %d %f /\n", l.number, l.a, l.b, l.t);
    std::vector<QImport_Line_Record> newlines;
    if (_Read_Newlines(o, &newlines)) {
        // NEWLINES rows are paired with LINES rows by position. The count must not exceed the line
        // count, because _Read_Extended reads no more rows than there are lines and expects the
        // FEM row straight after them.
        const size_t count = std::min(lines.size(), newlines.size());
        _Append(out, " %d /\n", (int)count);
        for (size_t i = 0; i < count; i++) {
            const QImport_Line_Record& r = newlines[i];
            // The order differs from the NEWLINES row: kind comes first here but is the ninth
            // field there. The end rotations are converted from degrees to radians, so 90 is
            // written as 1.570796.
            _Append(out, " %d %d %d %d %f %f %f %f %f %f %f %f %f /\n", r.kind, r.number, r.a, r.b,
                    r.t_a, r.t_b, r.sagitta, r.r_al, r.r_ar, r.r_el, r.r_er, r.rot_a * RAD_PER_DEG,
                    r.rot_b * RAD_PER_DEG);
        }
    } else {
        *out += " -1\n";
    }
    // This row is written even without a FEMVALUES block, because the reader rejects an extended
    // record that lacks it. QImport_Read_FEM_Values resets fem first, so the flags are then 0.
    QImport_FEM_Values fem;
    QImport_Read_FEM_Values(o, &fem);
    const double* v = fem.value;
    // Values 2 and 3 are left out. The reader therefore finds v[0] and v[1] in w[0] and w[1], and
    // v[4] to v[9] in w[2] to w[7].
    _Append(out, " %d %f %f %f %f %f %f %f %f /\n", fem.flags, v[0], v[1], v[4], v[5], v[6], v[7],
            v[8], v[9]);
}

static void _Thick_Walled_Record(const QImport_Object* o, std::string* out)
{
    // The start value -1 stays when the POLYS line carries no number, and the check m >= 0 then
    // turns the record into -1.
    int m = -1;
    char line[QIMPORT_LINE_SIZE];
    std::string body;
    int ok = QImport_Find_Block(o, "POLYS", &m) && m >= 0;
    // The number behind POLYS is the highest polygon index, not a count: "POLYS 0" has one
    // polygon, "POLYS 2" has three. The same number goes into the record unchanged.
    for (int k = 0; ok && k <= m; k++) {
        int count = 0;
        ok = QImport_Next_Record(line, sizeof line) && sscanf(line, "%d", &count) == 1 && count >= 0;
        if (ok) _Append(&body, " %d /\n", count);
        for (int i = 0; ok && i < count; i++) {
            int number;
            double y, z, c;
            ok = QImport_Next_Record(line, sizeof line) && sscanf(line, "%d%lf%lf%lf", &number, &y, &z, &c) == 4;
            if (ok) _Append(&body, " %d %f %f %f /\n", number, y, z, c);
        }
    }
    // The polygons are collected in body first, so a bad row halfway through leaves only -1 in the
    // record and no partial polygon list.
    if (!ok) {
        *out += " -1\n";
        return;
    }
    _Append(out, " %d /\n", m);
    *out += body;
}

static std::string _Record_Text(void)
{
    std::string out;
    int k = 1;
    for (const QImport_Object* o = QImport_First_Object(); o; o = o->next, k++) {
        _Append(&out, "\n#Q%06d\n", k);
        // The second number is the flag that tells Read_Sekta_Record to expect the extended
        // blocks. If it were 0, the reader would stop after the plain lines.
        _Append(&out, " %d %d /\n", o->kind, 1);
        _Append(&out, " '%s' /\n", o->name);
        if (o->kind == QIMPORT_THIN_WALLED) _Thin_Walled_Record(o, &out);
        else if (o->kind == QIMPORT_THICK_WALLED) _Thick_Walled_Record(o, &out);
    }
    return out;
}

static void _File_Message(const char* const lines[], int count)
{
    Init_Message();
    for (int i = 0; i < count; i++) Fill_Message(lines[i]);
    Draw_Message();
}

int QImport_Write_Record_File(void)
{
    static const char* const MESSAGE[] = {"Dateieröffnungsfehler:", "", "Die Querschnittsdatei kann",
                                          "nicht erzeugt werden!"};
    char path[COMP_PATH_SIZE];
    char temporary[COMP_PATH_SIZE];
    // The complete text is built before any file is opened, so reading the objects can't leave a
    // half-written file behind.
    const std::string text = _Record_Text();
    FILE* f = QImport_Record_Path(path, sizeof path) ? QUBOpenReplacement(path, temporary, sizeof temporary)
                                                     : nullptr;
    if (!f) {
        Profile_Report(SOURCE, path, "die Querschnittsdatei kann nicht erzeugt werden");
        _File_Message(MESSAGE, 4);
        return 1;
    }
    // A short write isn't returned at once but passed on as 0, so that the temporary file is still
    // closed through QUBCloseReplacement. A failure here is only reported, while a failure to open
    // also shows the message.
    const int written = fwrite(text.data(), 1, text.size(), f) == text.size();
    if (!QUBCloseReplacement(f, temporary, path, written)) {
        Profile_Report(SOURCE, path, "die Querschnittsdatei kann nicht geschrieben werden");
        return 1;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// Reading one record
// ---------------------------------------------------------------------------

// One line of the file into buffer (cut at size - 1); 0 at the end of the file.
static int _Line(FILE* file, char* buffer, int size)
{
    // c is an int so that EOF stays distinct from every byte value. The excess of a long line is
    // read and dropped, which keeps the next call at the start of the next line. A last line
    // without a line feed still counts as a line, and so does an empty one that has its line feed.
    int length = 0, c = 0;
    while ((c = fgetc(file)) != EOF && c != '\n')
        if (length < size - 1) buffer[length++] = (char)c;
    buffer[length] = 0;
    return c != EOF || length > 0;
}

static int _Count_Line(FILE* file, int* count)
{
    char line[NAME_LINE];
    // The trailing " /" is ignored because sscanf stops after the number. Negative counts pass,
    // and each caller decides what -1 means.
    return _Line(file, line, sizeof line) && sscanf(line, " %d", count) == 1;
}

static int _Too_Many(FILE* log, int count, const char* text)
{
    // 100 passes and 101 is refused. The refusal doesn't depend on log, which may be null.
    if (count <= QIMPORT_RECORD_MAX) return 0;
    if (log) fprintf(log, " %s\n", text);
    return 1;
}

static int _Node_Index(const DWQB_Section_Header& h, int count, int number)
{
    // The count is passed in because h.node_count stays 0 until the whole record has been read. If
    // a node number occurs twice, the first one is taken.
    for (int i = 0; i < count; i++)
        if (h.node_id[i] == number) return i;
    return -1;
}

static void _Reset_Header(DWQB_Section_Header* h)
{
    snprintf(h->name, sizeof h->name, " ?????");
    h->number = 1;
    h->index_1 = h->index_2 = -1;
    h->flags = 0;
    // The node and line arrays keep their old contents; the counts of 0 are what marks them as
    // unused.
    h->line_count = h->node_count = 0;
}

// The extended blocks: the nine line properties of the first lines and the
// FEM values with their flags.
static int _Read_Extended(FILE* file, int line_count, int kinds[], DWQB_Line_Props props[])
{
    int count;
    if (!_Count_Line(file, &count)) return 0;
    // A count of -1, written when the NEWLINES block is missing, skips the loop, and reading goes
    // on with the FEM row.
    count = std::min(count, line_count);
    char line[EXTENDED_LINE];
    for (int i = 0; i < count; i++) {
        int kind, number, a, b;
        double t_a, t_b, s, r[4], rot_a, rot_b;
        if (!_Line(file, line, sizeof line) ||
            sscanf(line, " %d %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf", &kind, &number, &a, &b,
                   &t_a, &t_b, &s, &r[0], &r[1], &r[2], &r[3], &rot_a, &rot_b) != 13) {
            return 0;
        }
        // Rows are assigned by position; number, a and b are read only to get past them. Lines
        // beyond count keep the defaults set by Read_Sekta_Record.
        kinds[i] = kind;
        props[i] = DWQB_Line_Props{t_a, t_b, s, rot_a, rot_b, {r[0], r[1], r[2], r[3]}};
    }
    int flags = 0;
    double w[8];
    const int n = _Line(file, line, sizeof line)
                      ? sscanf(line, " %d %lf %lf %lf %lf %lf %lf %lf %lf", &flags, &w[0], &w[1], &w[2],
                               &w[3], &w[4], &w[5], &w[6], &w[7])
                      : 0;
    if (n < 1) return 0;
    DWQB_Section_Values_Record& v = DWQB_Section_Values;
    DWQB_Section_Header& h = DWQB_Model.header;
    // n includes the flags field, so the first value needs n >= 2, the second n >= 3 and the shear
    // group all nine fields. A flag whose value is missing is not passed on to the header. Values
    // without a flag leave DWQB_Section_Values as it was, so h.flags must be checked before using
    // them.
    if ((flags & DWQB_FLAG_GIVEN_IT) && n >= 2) {
        v.I_T = w[0];
        h.flags |= DWQB_FLAG_GIVEN_IT;
    }
    if ((flags & DWQB_FLAG_GIVEN_IW) && n >= 3) {
        v.I_w = w[1];
        h.flags |= DWQB_FLAG_GIVEN_IW;
    }
    if ((flags & DWQB_FLAG_GIVEN_SHEAR) && n == 9) {
        h.flags |= DWQB_FLAG_GIVEN_SHEAR;
        v.I_w0 = w[2];
        v.y_M = w[3];
        v.z_M = w[4];
        v.r_w = w[5];
        v.I_yw = w[6];
        v.I_zw = w[7];
    }
    return 1;
}

int Read_Sekta_Record(FILE* file, FILE* log, int kinds[QIMPORT_RECORD_MAX],
                      DWQB_Line_Props props[QIMPORT_RECORD_MAX], int* counter)
{
    DWQB_Section_Header& h = DWQB_Model.header;
    // Resetting before the first possible return is what gives every failure a header with counts
    // of 0.
    _Reset_Header(&h);
    if (counter) *counter = 0;
    if (!file) return 1;
    char line[NAME_LINE];
    int kind = 0, flag = 0;
    if (!_Line(file, line, sizeof line)) return 1;
    const int read = sscanf(line, " %i %i", &kind, &flag);
    if (read < 1) return 1;
    // A record head without a second number is read as one without extended blocks.
    if (read < 2 || flag < 0) flag = 0;
    h.number = kind;
    h.index_1 = h.index_2 = 0;
    if (!_Line(file, line, sizeof line)) return 1;
    const char* open = strchr(line, '\'');
    if (open) {
        const char* close = strchr(open + 1, '\'');
        size_t n = close ? (size_t)(close - open - 1) : strlen(open + 1);
        n = std::min(n, sizeof h.name - 1);
        memcpy(h.name, open + 1, n);
        h.name[n] = 0;
    }
    int nodes, lines;
    if (!_Count_Line(file, &nodes) || nodes < 0) return 1;
    if (_Too_Many(log, nodes, "Es sind zuviele Knoten im KX-SEKTA-Profil vorhanden.")) return 1;
    for (int i = 0; i < nodes; i++) {
        int id;
        float y, z;
        if (!_Line(file, line, sizeof line) || sscanf(line, " %d%f%f", &id, &y, &z) != 3) return 1;
        h.node_id[i] = id;
        h.node_y[i] = y;
        h.node_z[i] = z;
    }
    // A record without a LINES block says -1 and has no extended blocks.
    if (!_Count_Line(file, &lines)) return 1;
    const int has_lines = lines >= 0;
    if (!has_lines) lines = 0;
    if (_Too_Many(log, lines, "Es sind zuviele Kanten im KX-SEKTA-Profil vorhanden.")) return 1;
    for (int i = 0; i < lines; i++) {
        int id, a, b;
        float t;
        if (!_Line(file, line, sizeof line) || sscanf(line, " %d%d%d%f", &id, &a, &b, &t) != 4) return 1;
        h.line_id[i] = id;
        // Lines store positions in the node arrays, not node numbers: with nodes 10, 20 and 30, a
        // line from 10 to 30 gets 0 and 2. An unknown node gives -1 and fails the record below.
        h.line_a[i] = _Node_Index(h, nodes, a);
        h.line_b[i] = _Node_Index(h, nodes, b);
        h.line_t[i] = t;
        if (h.line_a[i] < 0 || h.line_b[i] < 0) return 1;
        kinds[i] = 0;
        // The default is a line with the same thickness t at both ends and all else 0. With five
        // lines and three extended rows, the last two keep it.
        props[i] = DWQB_Line_Props{t, t, 0, 0, 0, {0, 0, 0, 0}};
    }
    // has_lines matters because the writer stops after a line count of -1. Reading on would take
    // the head of the next record for extended rows.
    if (flag > 0 && has_lines && !_Read_Extended(file, lines, kinds, props)) return 1;
    // The counts are set last, after every check, so a caller never sees nodes or lines of a
    // record that failed.
    h.line_count = lines;
    h.node_count = nodes;
    return 0;
}

// ---------------------------------------------------------------------------
// The store
// ---------------------------------------------------------------------------

int QImport_Save_Store(int number)
{
    static const char* const MESSAGE[] = {"Dateieröffnungsfehler:", "Die aus KX-SEKTA importierten",
                                          "Querschnitte können nicht", "gesichert werden!"};
    char path[COMP_PATH_SIZE];
    if (!QImport_Store_Path(number, path, sizeof path)) {
        Profile_Report(SOURCE, nullptr, "die Sicherungsdatei kann nicht benannt werden");
        return 1;
    }
    if (!QImport_First_Object()) {
        remove(path);
        return 0;
    }
    // Written as a new file that replaces the old store when whole
    // (lib/outfile.h); a failure is on standard error and the old store stays.
    FILE* f = Output_File_Open(path, "Sicherungsdatei");
    if (!f) {
        _File_Message(MESSAGE, 4);
        return 1;
    }
    int ok = fputs(STORE_HEADER, f) >= 0;
    int k = 1;
    for (const QImport_Object* o = QImport_First_Object(); ok && o; o = o->next, k++) {
        // The line feed before the mark puts it at the start of a line, where _Find_Sync demands
        // it. text_length counts the terminator, which isn't written: a text of 8 bytes is stored
        // with length 9 and followed by 8 bytes.
        ok = fprintf(f, "\n@SYNC%d@\n%d %d «%s»", k, o->kind, o->text_length, o->name) >= 0;
        if (ok && o->text && o->text_length > 1)
            ok = fwrite(o->text, 1, (size_t)o->text_length - 1, f) == (size_t)o->text_length - 1;
        if (ok) ok = fputc('\n', f) != EOF;
    }
    if (!ok) {
        Output_File_Abandon(f);
        Profile_Report(SOURCE, path, "die importierten Querschnitte können nicht gesichert werden");
        return 1;
    }
    return Output_File_Commit(f);
}

// Offset of the line "@SYNC<k>@" at or after from, or npos.
static size_t _Find_Sync(const std::string& store, size_t from, int k)
{
    // The closing @ keeps "@SYNC1@" from matching "@SYNC12@".
    const std::string mark = "@SYNC" + std::to_string(k) + "@";
    for (size_t at = store.find(mark, from); at != std::string::npos; at = store.find(mark, at + 1))
        if (at == 0 || store[at - 1] == '\n') return at;
    return std::string::npos;
}

// One object behind its mark; 0 when the record is malformed.
static int _Load_Object(const std::string& store, size_t* at)
{
    const char* begin = store.c_str();
    const char* p = begin + *at;
    p = strchr(p, '\n');
    if (!p) return 0;
    long numbers[2];
    char name[QIMPORT_NAME_SIZE];
    if (!QImport_Parse_Record_Head(&p, numbers, 2, name)) return 0;
    const long length = numbers[1];
    const long rest = (long)store.size() - (long)(p - begin);
    // length includes the terminator that the file lacks, hence rest + 1: with 8 bytes left, a
    // length of 9 is accepted and 10 is not.
    if (length > rest + 1 || length > INT32_MAX) return 0;
    QImport_Object* o = QImport_Append_Object((int)numbers[0], name, length >= 1 ? p : nullptr,
                                              length >= 1 ? (int)length : 0);
    *at = (size_t)(p - begin) + (length > 1 ? (size_t)length - 1 : 0);
    // The new position is computed before the merge, and o isn't used afterwards, since the merge
    // may have replaced it by an equal object.
    QImport_Merge_Duplicate(o);
    return 1;
}

int QImport_Load_Store(int number)
{
    // This happens before the file is looked for, so unreferenced objects are gone even when there
    // is no store and 0 is returned.
    QImport_Free_Unreferenced();
    char path[COMP_PATH_SIZE];
    if (!QImport_Store_Path(number, path, sizeof path)) return 0;
    FILE* f = QUBOpenFile(path, "rb");
    if (!f) return 0;
    std::string store;
    char chunk[4096];
    size_t n;
    // Reading stops once the limit is passed, so the string never grows more than one chunk beyond
    // STORE_MAX before the check below rejects it.
    while ((n = fread(chunk, 1, sizeof chunk, f)) > 0 && (long)store.size() <= STORE_MAX)
        store.append(chunk, n);
    fclose(f);
    if ((long)store.size() > STORE_MAX) {
        Profile_Report(SOURCE, path, "Sicherungsdatei zu groß");
        return 0;
    }
    int loaded = 0;
    size_t at = 0;
    for (int k = 1;; k++) {
        // The search resumes behind the previous object's text, so a mark inside that text isn't
        // mistaken for the next object. The first missing number or malformed object ends the
        // load, and those already read stay in the list.
        at = _Find_Sync(store, at, k);
        if (at == std::string::npos || !_Load_Object(store, &at)) break;
        loaded++;
    }
    return loaded;
}
