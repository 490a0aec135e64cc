// vav_read.cpp - the print list read into events.
// One pass over the lines. At file level a line is a keyword line, a layout
// record, an empty line or a single blank; an item reads its own lines and
// hands every record it meets on to the event list at its place. A line that
// does not fit where it stands becomes a VAV_UNKNOWN event; an item whose
// structure breaks (a missing count, the end of the file) ends there, and
// reading goes on at file level with the next line.
// The lines come one at a time from bytes in memory or from the file in
// blocks: the reader holds the line it took last and at most one line it
// looked at ahead, never the list, so a caller that takes the events item by
// item (Vav_Reader_Fill) reads a list of any length in the memory of its
// largest item.
#include "viewer/vav_read.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

struct Vav_Reader {
    // The input: bytes in memory, or an open file read block by block into
    // `block` (data then points at it).
    const char*       data = nullptr;
    size_t            size = 0;        // bytes at data
    size_t            pos = 0;         // the next of them
    int               fd = -1;
    std::vector<char> block;
    bool              ended = false;   // every byte taken
    int               error = 0;       // errno of a read that failed
    // The lines: the one taken last (line `at`, 1-based) and the one after
    // it when it was looked at ahead.
    std::string       line;
    std::string       next;
    bool              peeked = false;
    size_t            at = 0;
    Vav_Document*     doc = nullptr;
    int               unknown = 0;
};
typedef Vav_Reader Reader;

static const size_t READ_BLOCK = (size_t)1 << 20;

static const unsigned char QUOTE_OPEN = 0xAE;    // «
static const unsigned char QUOTE_CLOSE = 0xAF;   // »
static const int MAX_TABS = 100;
static const int MAX_CAPTIONS = 1000;
static const int MAX_POLYGON_POINTS = 1000000;
static const int MAX_CLASSES = 256;   // colour classes of a contour plot

// ---------------------------------------------------------------------------
// Lines and numbers
// ---------------------------------------------------------------------------

// The next block of the file; false at its end or after a failed read
// (error set).
static bool _Fill_Block(Reader* r)
{
    if (r->fd < 0 || r->ended) return false;
    r->block.resize(READ_BLOCK);
    ssize_t n;
    do n = read(r->fd, r->block.data(), r->block.size());
    while (n < 0 && errno == EINTR);
    if (n <= 0) {
        if (n < 0) r->error = errno;
        r->ended = true;
        return false;
    }
    r->data = r->block.data();
    r->size = (size_t)n;
    r->pos = 0;
    return true;
}

// The next line of the input without its "\n" (and a "\r" before it); false
// at the end. A last line without "\n" is a line; the end of a file that ends
// with "\n" is none.
static bool _Source_Line(Reader* r, std::string* out)
{
    out->clear();
    bool any = false;
    while (true) {
        if (r->pos >= r->size && !_Fill_Block(r)) break;
        const char* from = r->data + r->pos;
        const size_t left = r->size - r->pos;
        const char* end = static_cast<const char*>(memchr(from, '\n', left));
        if (end) {
            out->append(from, (size_t)(end - from));
            r->pos += (size_t)(end - from) + 1;
            any = true;
            break;
        }
        out->append(from, left);
        r->pos = r->size;
        any = true;
        if (r->fd < 0) break;
    }
    if (!out->empty() && out->back() == '\r') out->pop_back();
    return any;
}

// A line's number as the events carry it: a list has no length limit, and a
// number past the range of an int stays at its end (never negative, so a
// list cut short there is still told as one).
static int _Line_Number(size_t at)
{
    return at < (size_t)INT_MAX ? (int)at : INT_MAX;
}

// Takes the next line into r->line (line r->at); false at the end.
static bool _Take(Reader* r)
{
    if (r->peeked) {
        r->line.swap(r->next);
        r->peeked = false;
    } else if (!_Source_Line(r, &r->line)) {
        return false;
    }
    r->at++;
    return true;
}

// The line after the one taken last, without taking it; null at the end.
static const std::string* _Peek(Reader* r)
{
    if (!r->peeked) r->peeked = _Source_Line(r, &r->next);
    return r->peeked ? &r->next : nullptr;
}

bool Viewer_Parse_Numbers(const std::string& text, std::vector<double>* out)
{
    out->clear();
    const char* p = text.c_str();
    while (true) {
        while (*p == ' ' || *p == '\t') p++;
        if (*p == '\0') return true;
        char* end = nullptr;
        double v;
        if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X'))
            v = (double)strtoull(p, &end, 16);
        else
            v = strtod(p, &end);
        if (end == p || (*end != '\0' && *end != ' ' && *end != '\t')) return false;
        if (!std::isfinite(v)) return false;   // "nan", "inf", 1e999: no number of this format
        out->push_back(v);
        p = end;
    }
}

static std::string _Trim(const std::string& s)
{
    size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

int Viewer_Clamp_Int(double v)
{
    if (!(v > -1e9)) return -1000000000;
    if (v > 1e9) return 1000000000;
    return (int)v;
}

// ---------------------------------------------------------------------------
// Events
// ---------------------------------------------------------------------------

static Vav_Event& _Add(Reader* r, int kind, int line)
{
    r->doc->events.emplace_back();
    Vav_Event& e = r->doc->events.back();
    e.kind = kind;
    e.line = line;
    return e;
}

static void _Unknown(Reader* r, int line, const std::string& text, const char* why)
{
    Vav_Event& e = _Add(r, VAV_UNKNOWN, line);
    e.text = text.size() > 200 ? text.substr(0, 200) : text;
    e.name = why;
    r->unknown++;
}

// "@OLI NAME args": the record's name and arguments; the arguments of a
// bookmark keep their text after ':' as it stands.
static void _Record(Reader* r, const std::string& line, int number)
{
    if (line.compare(0, 5, "@OLI ") != 0) {
        _Unknown(r, number, line, "Layoutsatz ohne @OLI");
        return;
    }
    std::string rest = line.substr(5);
    size_t blank = rest.find(' ');
    Vav_Event& e = _Add(r, VAV_RECORD, number);
    e.name = rest.substr(0, blank);
    e.text = blank == std::string::npos ? std::string() : rest.substr(blank + 1);
    std::string numeric = e.text;
    size_t colon = numeric.find(':');
    if (e.name == "BOOKMARK" && colon != std::string::npos) numeric.resize(colon);
    if (!Viewer_Parse_Numbers(numeric, &e.numbers)) e.numbers.clear();
}

// The next line that is no layout record (records on the way become events).
// False at the end of the file.
static bool _Next(Reader* r, std::string* line, int* number)
{
    while (_Take(r)) {
        const std::string& l = r->line;
        if (!l.empty() && l[0] == '@') {
            _Record(r, l, _Line_Number(r->at));
            continue;
        }
        *line = l;
        *number = _Line_Number(r->at);
        return true;
    }
    return false;
}

static void _End_Of_File(Reader* r, const char* item)
{
    // Every line is taken: r->at is the file's last line.
    _Unknown(r, _Line_Number(r->at), "", item);
    r->doc->events.back().cut = true;
    r->doc->cut_short = r->at > 0 ? _Line_Number(r->at) : 1;
    r->doc->cut_item = item;
}

// ---------------------------------------------------------------------------
// Paragraph blocks
// ---------------------------------------------------------------------------

// A numeric line with at least min numbers; false (after an unknown event)
// when the line is missing or no such line.
static bool _Numeric_Line(Reader* r, std::vector<double>* v, size_t min, const char* what)
{
    std::string line;
    int number;
    if (!_Next(r, &line, &number)) {
        _End_Of_File(r, what);
        return false;
    }
    if (!Viewer_Parse_Numbers(line, v) || v->size() < min) {
        _Unknown(r, number, line, what);
        return false;
    }
    return true;
}

static bool _Tab_List(Reader* r, Vav_Para_Desc* d)
{
    std::vector<double> v;
    if (!_Numeric_Line(r, &v, 1, "Tabulatorliste erwartet")) return false;
    if (v[0] == 2.0) {
        if (!_Numeric_Line(r, &v, 2, "Tabulatorschritt erwartet")) return false;
        d->tab_kind = 2;
        d->tab_step = v[1];
        return true;
    }
    if (v[0] != 0.0 || v.size() < 2 || v[1] < 0 || v[1] > MAX_TABS) {
        _Unknown(r, _Line_Number(r->at), r->line, "Kopf der Tabulatorliste erwartet");
        return false;
    }
    int n = (int)v[1];
    d->tab_kind = 1;
    for (int i = 0; i < n; i++) {
        if (!_Numeric_Line(r, &v, 2, "Tabulatorposition erwartet")) return false;
        d->tabs.push_back(v[1]);
    }
    return true;
}

// Descriptor lines up to and including the line "-1".
static bool _Descriptor(Reader* r, Vav_Para_Desc* d)
{
    std::vector<double> v;
    if (!_Numeric_Line(r, &v, 1, "Schalterwort des Absatzes erwartet")) return false;
    d->flags = (uint32_t)(v[0] >= 0 && v[0] < 4294967296.0 ? v[0] : 0);
    if (d->flags & 0x3) {
        _Unknown(r, _Line_Number(r->at), r->line, "Haken des Absatzkopfs unbekannt");
        return false;
    }
    if (!_Numeric_Line(r, &v, 1, "Absatzformat erwartet")) return false;
    d->style = Viewer_Clamp_Int(v[0]);
    if ((d->flags & 0x10)) {
        if (!_Numeric_Line(r, &v, 2, "Abstand davor erwartet")) return false;
        d->space_before = v[1];
    }
    if ((d->flags & 0x20)) {
        if (!_Numeric_Line(r, &v, 4, "Einzüge erwartet")) return false;
        d->indent_1 = v[1];
        d->indent_2 = v[3];
    }
    if ((d->flags & 0x40) && !_Tab_List(r, d)) return false;
    if ((d->flags & 0x400)) {
        if (!_Numeric_Line(r, &v, 1, "Zeilenabstand erwartet")) return false;
        d->line_spacing = v[0];
    }
    if ((d->flags & 0x800)) {
        if (!_Numeric_Line(r, &v, 2, "zweiter Abstand erwartet")) return false;
        d->spacing_2 = v[1];
    }
    if ((d->flags & 0x200) && !_Numeric_Line(r, &v, 2, "Optionspaar erwartet")) return false;
    if (!_Numeric_Line(r, &v, 1, "Ende des Absatzkopfs erwartet")) return false;
    if (v[0] != -1.0) {
        _Unknown(r, _Line_Number(r->at), r->line, "Ende des Absatzkopfs erwartet");
        return false;
    }
    return true;
}

// Text lines up to "#END_OF_TEXT"; false when the file ends first.
static bool _Text_Lines(Reader* r)
{
    std::string line;
    int number;
    while (_Next(r, &line, &number)) {
        if (line == "#END_OF_TEXT") return true;
        if (line.empty() || line[0] == ' ') {
            std::string text = line.empty() ? std::string() : line.substr(1);
            if (text == "#NEWPAGE") {
                _Add(r, VAV_NEWPAGE, number);
                continue;
            }
            _Add(r, VAV_TEXT, number).text = text;
            continue;
        }
        _Unknown(r, number, line, "Textzeile ohne führendes Leerzeichen");
    }
    _End_Of_File(r, "Absatztext ohne #END_OF_TEXT");
    return false;
}

// One #SHOWPARA item: a chain of blocks, each closed by its record; the
// chain ends with a final record (bit 0x4 clear, then "-1").
static void _Paragraph(Reader* r)
{
    while (true) {
        Vav_Para_Desc desc;
        int head_line = _Line_Number(r->at + 1);
        if (!_Descriptor(r, &desc)) return;
        _Add(r, VAV_PARA_BEGIN, head_line).para = desc;
        bool ended = _Text_Lines(r);
        Vav_Para_Close close;
        std::vector<double> v;
        if (!ended || !_Numeric_Line(r, &v, 1, "Abschlusssatz erwartet")) {
            _Add(r, VAV_PARA_END, _Line_Number(r->at)).close = close;
            return;
        }
        close.flags = (uint32_t)(v[0] >= 0 && v[0] < 4294967296.0 ? v[0] : 0);
        bool ok = true;
        if (close.flags & 0x1000) {
            ok = _Numeric_Line(r, &v, 2, "Abstand danach erwartet");
            if (ok) close.space_after = v[1];
        }
        _Add(r, VAV_PARA_END, _Line_Number(r->at)).close = close;
        if (!ok) return;
        if (close.flags & 0x4) continue;
        if (_Numeric_Line(r, &v, 1, "Ende des Absatzelements erwartet") && v[0] != -1.0)
            _Unknown(r, _Line_Number(r->at), r->line, "Ende des Absatzelements erwartet");
        return;
    }
}

// ---------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------

static bool _Caption_Lines(Reader* r, int count, std::vector<std::string>* out)
{
    for (int i = 0; i < count; i++) {
        std::string line;
        int number;
        if (!_Next(r, &line, &number)) {
            _End_Of_File(r, "Überschriftszeile erwartet");
            return false;
        }
        out->push_back(line.empty() ? line : line.substr(1));
    }
    return true;
}

static bool _Only_Numbers(const std::string& line)
{
    std::vector<double> v;
    return Viewer_Parse_Numbers(line, &v);
}

static void _Table(Reader* r, int keyword_line)
{
    std::vector<double> v;
    if (!_Numeric_Line(r, &v, 3, "Überschriftenzahlen der Tabelle erwartet")) return;
    Vav_Table_Head head;
    int total = 0;
    for (int i = 0; i < 3; i++) {
        if (v[i] < 0 || v[i] > MAX_CAPTIONS) {
            _Unknown(r, _Line_Number(r->at), r->line, "Zahl der Überschriften außerhalb des Bereichs");
            return;
        }
        head.caption_counts[i] = (int)v[i];
        total += (int)v[i];
    }
    if (!_Caption_Lines(r, total, &head.captions)) return;
    // A caption block may announce a second group of caption lines (lines 4
    // to 6) by a further line of three counts; its lines join the groups of
    // the first.
    const std::string* counts = _Peek(r);
    if (counts && Viewer_Parse_Numbers(*counts, &v) && v.size() == 3) {
        _Take(r);
        int more = 0;
        for (int i = 0; i < 3; i++) {
            if (v[i] < 0 || v[i] > MAX_CAPTIONS) {
                _Unknown(r, _Line_Number(r->at), r->line, "Zahl der Überschriften außerhalb des Bereichs");
                return;
            }
            more += (int)v[i];
        }
        std::vector<std::string> second;
        if (!_Caption_Lines(r, more, &second)) return;
        std::vector<std::string> joined;
        size_t a = 0, b = 0;
        for (int i = 0; i < 3; i++) {
            for (int k = 0; k < head.caption_counts[i]; k++) joined.push_back(head.captions[a++]);
            for (int k = 0; k < (int)v[i]; k++) joined.push_back(second[b++]);
            head.caption_counts[i] += (int)v[i];
        }
        head.captions = joined;
    }
    if (!_Numeric_Line(r, &v, 4, "Layoutzeile der Tabelle erwartet")) return;
    // "0 0 0 0 [0]": a table of caption lines only, without rows and end.
    if (v[2] != -1.0 || v[3] != -1.0) {
        head.body = 0;
        _Add(r, VAV_TABLE_BEGIN, keyword_line).table = head;
        _Add(r, VAV_TABLE_END, _Line_Number(r->at));
        return;
    }
    head.title_rows = v[0] >= 0 && v[0] <= 3 ? (int)v[0] : 0;
    head.unit_rows = v[1] >= 0 && v[1] <= 3 ? (int)v[1] : 0;
    head.second_layout = v.size() >= 13 && v[12] == 2.0;
    bool positions = v.size() >= 5;
    std::string line;
    int number;
    bool have = false;
    if (positions && _Peek(r)) {
        have = _Next(r, &line, &number);
        if (have && (line.empty() || _Only_Numbers(line))) {
            Viewer_Parse_Numbers(line, &head.separators);
            have = false;
        }
    }
    _Add(r, VAV_TABLE_BEGIN, keyword_line).table = head;
    int head_rows = head.title_rows + head.unit_rows;
    int row = 0;
    while (have || _Next(r, &line, &number)) {
        have = false;
        if (line == "#END_OF_TEXT") {
            _Add(r, VAV_TABLE_END, number);
            return;
        }
        Vav_Event& e = _Add(r, VAV_TABLE_ROW, number);
        e.text = line.empty() ? line : line.substr(1);
        e.head = row++ < head_rows;
    }
    _End_Of_File(r, "Tabelle ohne #END_OF_TEXT");
    _Add(r, VAV_TABLE_END, _Line_Number(r->at));
}

// ---------------------------------------------------------------------------
// Graphic blocks
// ---------------------------------------------------------------------------

static bool _Grafic_Caption(Reader* r, std::vector<std::string>* out)
{
    std::vector<double> v;
    if (!_Numeric_Line(r, &v, 3, "Überschriftengruppe des Grafikblocks erwartet")) return false;
    int count = 0;
    for (int i = 0; i < 3; i++) count += v[i] != 0.0;
    return _Caption_Lines(r, count, out);
}

// The text between « and » (or to the line end); *after the rest.
static std::string _Quoted(const std::string& s, size_t from, size_t* after)
{
    size_t open = s.find((char)QUOTE_OPEN, from);
    if (open == std::string::npos) {
        if (after) *after = s.size();
        return std::string();
    }
    size_t close = s.find((char)QUOTE_CLOSE, open + 1);
    if (after) *after = close == std::string::npos ? s.size() : close + 1;
    return s.substr(open + 1, (close == std::string::npos ? s.size() : close) - open - 1);
}

static int _Hex_Digit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Hexadecimal bytes "{...}" on the lines after a picture element, two digits
// each.
static bool _Embedded_Bytes(Reader* r, Vav_Event* e)
{
    bool open = false;
    while (_Take(r)) {
        const std::string& l = r->line;
        size_t i = 0;
        if (!open) {
            if (l.empty() || l[0] != '{') return false;
            open = true;
            i = 1;
        }
        for (; i < l.size(); i++) {
            if (l[i] == '}') return i + 1 == l.size();
            if (i + 1 >= l.size() || e->bytes.size() >= VAV_MAX_EMBEDDED) return false;
            int high = _Hex_Digit(l[i]), low = _Hex_Digit(l[i + 1]);
            if (high < 0 || low < 0) return false;
            e->bytes.push_back((unsigned char)(high << 4 | low));
            i++;
        }
    }
    return false;
}

// The numbers before the first quote (or the whole line).
static bool _Leading_Numbers(const std::string& line, std::vector<double>* v)
{
    size_t quote = line.find((char)QUOTE_OPEN);
    return Viewer_Parse_Numbers(quote == std::string::npos ? line : line.substr(0, quote), v);
}

// Word by word: the first count numbers of the line and the position after them.
static bool _First_Numbers(const std::string& line, int count, std::vector<double>* v, size_t* after)
{
    v->clear();
    size_t p = 0;
    for (int i = 0; i < count; i++) {
        p = line.find_first_not_of(' ', p);
        if (p == std::string::npos) return false;
        size_t end = line.find(' ', p);
        std::vector<double> one;
        if (!Viewer_Parse_Numbers(line.substr(p, end == std::string::npos ? std::string::npos : end - p), &one)
            || one.size() != 1)
            return false;
        v->push_back(one[0]);
        p = end == std::string::npos ? line.size() : end;
    }
    *after = p;
    return true;
}

// The numbers of an element that its writer carried on over the lines after
// it (the section pictures of an imported or meshed section put a polygon's
// points, and a line's end point, each on a line of its own): lines of
// numbers alone are taken while they fit into want numbers in all.
static void _Continued_Numbers(Reader* r, std::vector<double>* numbers, size_t want)
{
    std::vector<double> more;
    const std::string* next;
    while (numbers->size() < want && (next = _Peek(r)) != nullptr) {
        // points come in pairs: a line of an odd count is the next element
        if (_Trim(*next).empty() || !Viewer_Parse_Numbers(*next, &more) || more.empty() || more.size() % 2 != 0 ||
            numbers->size() + more.size() > want)
            return;
        numbers->insert(numbers->end(), more.begin(), more.end());
        _Take(r);
    }
}

static void _Element(Reader* r, const std::string& line, int number)
{
    std::vector<double> v;
    size_t after = 0;
    if (!_First_Numbers(line, 1, &v, &after)) {
        _Unknown(r, number, line, "Grafikelementzeile ohne Code");
        return;
    }
    int op = Viewer_Clamp_Int(v[0]);
    Vav_Event e;
    e.kind = VAV_ELEMENT;
    e.line = number;
    e.opcode = op;
    bool ok = true;
    switch (op) {
    case 2: case 3: case 9: case 10:
        ok = _Leading_Numbers(line, &e.numbers) && !e.numbers.empty()
             && line.find((char)QUOTE_OPEN) != std::string::npos;
        if (!ok) break;
        e.text = _Quoted(line, 0, nullptr);
        e.numbers.erase(e.numbers.begin());
        ok = e.numbers.size() == (op <= 3 ? 2u : 5u);
        break;
    case 27:
        ok = _First_Numbers(line, 3, &e.numbers, &after);
        if (ok) {
            e.numbers.erase(e.numbers.begin());
            e.text = _Trim(line.substr(after));
        }
        break;
    case 34:
        ok = _First_Numbers(line, 3, &e.numbers, &after);
        if (ok) e.numbers.erase(e.numbers.begin());
        break;
    case 75: {
        ok = _Leading_Numbers(line, &e.numbers) && e.numbers.size() >= 4
             && line.find((char)QUOTE_OPEN) != std::string::npos;
        if (!ok) break;
        e.numbers.erase(e.numbers.begin());
        e.text = _Quoted(line, 0, nullptr);
        uint32_t flags = (uint32_t)Viewer_Clamp_Int(e.numbers[0]);
        size_t want = 3 + ((flags & 0x30) ? 1 : 0) + ((flags & 0x1) ? 2 : 0) + ((flags & 0xE) ? 2 : 0);
        ok = e.numbers.size() == want;
        if (ok && (flags & 0x1000) && !_Embedded_Bytes(r, &e)) {
            _Unknown(r, _Line_Number(r->at), "", "Bytes des eingebetteten Bildes beschädigt");
            e.bytes.clear();
        }
        break;
    }
    default:
        ok = Viewer_Parse_Numbers(line, &e.numbers) && !e.numbers.empty();
        if (ok) e.numbers.erase(e.numbers.begin());
        if (ok && op == 18) {
            double n = e.numbers.empty() ? -1 : e.numbers[0];
            if (n >= 0 && n <= MAX_POLYGON_POINTS) _Continued_Numbers(r, &e.numbers, 1 + 2 * (size_t)n);
            ok = n >= 0 && n <= MAX_POLYGON_POINTS && e.numbers.size() == 1 + 2 * (size_t)n;
        }
        if (ok && op == 1 && e.numbers.size() == 2) _Continued_Numbers(r, &e.numbers, 4);
        break;
    }
    if (!ok) {
        _Unknown(r, number, line, "Grafikelementzeile beschädigt");
        return;
    }
    r->doc->events.push_back(std::move(e));
}

// The colour classes of a contour plot stand on the lines after their
// element: "57 kind n" is followed by n colour rows "r g b", "47 n" by n class
// values; they join the element's numbers. "57 1" alone (a continuous scale)
// has no rows.
static void _Class_Rows(Reader* r)
{
    if (r->doc->events.empty()) return;
    // Layout records between the rows become events of their own, so the
    // element is held by its place in the list, not as the last event.
    const size_t at = r->doc->events.size() - 1;
    const Vav_Event& e = r->doc->events[at];
    if (e.kind != VAV_ELEMENT || e.numbers.empty()) return;
    double count = 0;
    size_t width = 0;
    if (e.opcode == 57 && e.numbers.size() >= 2) count = e.numbers[1], width = 3;
    else if (e.opcode == 47) count = e.numbers[0], width = 1;
    if (width == 0 || !(count >= 1)) return;
    if (!(count <= MAX_CLASSES)) {
        _Unknown(r, e.line, "", "zu viele Farbklassen");
        return;
    }
    const size_t rows = (size_t)count;
    std::vector<double> v;
    for (size_t i = 0; i < rows; i++) {
        if (!_Numeric_Line(r, &v, width, "Zeile der Farbklassen erwartet")) return;
        std::vector<double>& numbers = r->doc->events[at].numbers;
        numbers.insert(numbers.end(), v.begin(), v.begin() + (long)width);
    }
}

static void _Grafic(Reader* r, int keyword_line)
{
    Vav_Grafic_Head head;
    if (!_Grafic_Caption(r, &head.captions[0]) || !_Grafic_Caption(r, &head.captions[1])) return;
    std::vector<double> v;
    if (!_Numeric_Line(r, &v, 1, "Artzeile des Grafikblocks erwartet")) return;
    if (v[0] == -999.0) {
        if (v.size() < 3) {
            _Unknown(r, _Line_Number(r->at), r->line, "Artzeile des Grafikblocks erwartet");
            return;
        }
        head.flags = (uint32_t)Viewer_Clamp_Int(v[1]);
        head.kind = Viewer_Clamp_Int(v[2]);
    } else {
        head.kind = Viewer_Clamp_Int(v[0]);
    }
    head.general = head.kind != -1 || v[0] == -999.0;
    if (head.flags & 0x10000) {
        if (!_Numeric_Line(r, &v, 4, "Rahmen des Grafikblocks erwartet")) return;
        for (int i = 0; i < 4; i++) head.frame[i] = v[i];
    }
    if (!_Numeric_Line(r, &v, 4, "Fenster des Grafikblocks erwartet")) return;
    for (int i = 0; i < 4; i++) head.window[i] = v[i];
    if (head.kind == 3 && !_Numeric_Line(r, &v, 1, "Wert eines Blocks der Art 3 erwartet")) return;
    _Add(r, VAV_GRAFIC_BEGIN, keyword_line).grafic = head;
    std::string line;
    int number;
    while (_Next(r, &line, &number)) {
        std::string t = _Trim(line);
        if (t == "-1" || t == "0") {
            _Add(r, VAV_GRAFIC_END, number);
            return;
        }
        if (t.empty()) continue;
        _Element(r, line, number);
        _Class_Rows(r);
    }
    _End_Of_File(r, "Grafikblock ohne Endzeile");
    _Add(r, VAV_GRAFIC_END, _Line_Number(r->at));
}

// ---------------------------------------------------------------------------
// File level
// ---------------------------------------------------------------------------

static void _Keyword_With_Line(Reader* r, int kind, int number, size_t min)
{
    std::vector<double> v;
    if (!_Numeric_Line(r, &v, min, "Werte des Schlüsselworts erwartet")) return;
    Vav_Event& e = _Add(r, kind, number);
    e.numbers = v;
}

static void _File_Level(Reader* r, const std::string& line, int number)
{
    if (line.empty()) return;
    if (line == " ") {
        _Add(r, VAV_BLANK, number);
    } else if (line == "#NEWPAGE") {
        _Add(r, VAV_NEWPAGE, number);
    } else if (line == "#CONTENTS") {
        // The entry line may follow records that add events of their own, so
        // the contents event is found again by its index, not by a reference
        // into a list that may have grown.
        std::string entry;
        int n;
        _Add(r, VAV_CONTENTS, number);
        size_t index = r->doc->events.size() - 1;
        if (_Next(r, &entry, &n)) r->doc->events[index].text = entry;
    } else if (line == "#SHOWPARA") {
        _Paragraph(r);
    } else if (line == "#SHOWTABLE") {
        _Table(r, number);
    } else if (line == "#SHOWGRAFIC") {
        _Grafic(r, number);
    } else if (line == "#SETYPOS") {
        _Keyword_With_Line(r, VAV_SETYPOS, number, 2);
    } else if (line == "#SETMARGINS") {
        _Keyword_With_Line(r, VAV_SETMARGINS, number, 2);
    } else if (line == "#SETFLAGS") {
        _Keyword_With_Line(r, VAV_SETFLAGS, number, 1);
        const std::string* next = _Peek(r);
        if (next && next->empty()) _Take(r);
    } else {
        _Unknown(r, number, line, "Zeile auf Dateiebene nicht verstanden");
    }
}

// ---------------------------------------------------------------------------
// The reader
// ---------------------------------------------------------------------------

Vav_Reader* Vav_Reader_Open_Buffer(const char* data, size_t size)
{
    Reader* r = new Reader;
    r->data = data;
    r->size = data ? size : 0;
    return r;
}

// A regular file opened for reading without waiting (a pipe without a writer
// cannot block the open); -1 with errno: as the platform tells it
// (QUB_ENOTFILE is ENODEV), a folder by EISDIR, a device, FIFO or socket by
// ENODEV. *st is the file's status.
static int _Open_Regular(const char* path, struct stat* st)
{
    int fd = path ? open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
    if (fd < 0) return -1;
    const int status = fstat(fd, st) == 0 && S_ISREG(st->st_mode) ? fcntl(fd, F_GETFL) : -1;
    if (status < 0 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        const int error = fstat(fd, st) != 0 ? errno : S_ISDIR(st->st_mode) ? EISDIR : ENODEV;
        close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

Vav_Reader* Vav_Reader_Open_File(const char* path)
{
    struct stat st;
    int fd = _Open_Regular(path, &st);
    if (fd < 0) return nullptr;
    Reader* r = new Reader;
    r->fd = fd;
    return r;
}

void Vav_Reader_Close(Vav_Reader* r)
{
    if (!r) return;
    if (r->fd >= 0) close(r->fd);
    delete r;
}

bool Vav_Reader_Fill(Vav_Reader* r, Vav_Document* doc, size_t until)
{
    r->doc = doc;
    std::string line;
    int number;
    while (doc->events.size() <= until) {
        if (!_Next(r, &line, &number)) return false;
        _File_Level(r, line, number);
    }
    return true;
}

bool Vav_Reader_Rewind(Vav_Reader* r)
{
    if (r->fd >= 0) {
        if (lseek(r->fd, 0, SEEK_SET) != 0) {
            r->error = errno;
            return false;
        }
        r->size = 0;
        r->ended = false;
    }
    r->pos = 0;
    r->peeked = false;
    r->line.clear();
    r->at = 0;
    r->unknown = 0;
    return true;
}

int Vav_Reader_Unknown(const Vav_Reader* r) { return r->unknown; }

int Vav_Reader_Error(const Vav_Reader* r) { return r->error; }

int Vav_Read_Buffer(const char* data, size_t size, Vav_Document* doc)
{
    Reader* r = Vav_Reader_Open_Buffer(data, size);
    doc->events.clear();
    doc->cut_short = 0;
    Vav_Reader_Fill(r, doc, SIZE_MAX);
    const int unknown = r->unknown;
    Vav_Reader_Close(r);
    return unknown;
}

bool Vav_Reader_Is_Print_List(Vav_Reader* r)
{
    std::string line;
    bool list = false;   // no line at all (an empty file) is no list either
    while (_Source_Line(r, &line)) {
        if (line.empty() || line == " ") continue;
        list = line[0] == '#' || line[0] == '@';
        break;
    }
    Vav_Reader_Rewind(r);
    return list;
}

bool Vav_Is_Print_List(const char* data, size_t size)
{
    Reader* r = Vav_Reader_Open_Buffer(data, size);
    const bool list = Vav_Reader_Is_Print_List(r);
    Vav_Reader_Close(r);
    return list;
}

// The rest of an open file into out, closing it; false when it cannot be
// read or holds more than max_bytes (errno EFBIG).
static bool _Read_All(FILE* f, size_t max_bytes, std::string* out)
{
    char buffer[65536];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) {
        if (out->size() + n > max_bytes) {
            fclose(f);
            errno = EFBIG;
            return false;
        }
        out->append(buffer, n);
    }
    bool ok = !ferror(f);
    int saved = errno;
    fclose(f);
    errno = saved;
    return ok;
}

// A print list or plan file is read as any file of the programs is: only a
// regular file, so that a FIFO at its name never holds the reader.
bool Viewer_Read_Whole_File(const char* path, size_t max_bytes, std::string* out)
{
    return Viewer_Read_Regular_File(path, max_bytes, out);
}

bool Viewer_Read_Regular_File(const char* path, size_t max_bytes, std::string* out)
{
    out->clear();
    struct stat st;
    int fd = _Open_Regular(path, &st);
    if (fd < 0) return false;
    // A file above the limit is refused by its size before a byte is read
    // (and one that grows past it while it is read, by the bytes read).
    if ((unsigned long long)st.st_size > (unsigned long long)max_bytes) {
        close(fd);
        errno = EFBIG;
        return false;
    }
    FILE* f = fdopen(fd, "rb");
    if (!f) {
        int saved = errno;
        close(fd);
        errno = saved;
        return false;
    }
    return _Read_All(f, max_bytes, out);
}

bool Viewer_Read_File_Start(const char* path, size_t bytes, std::string* out)
{
    out->clear();
    struct stat st;
    int fd = _Open_Regular(path, &st);
    if (fd < 0) return false;
    out->resize(bytes);
    size_t got = 0;
    while (got < bytes) {
        ssize_t n = read(fd, &(*out)[got], bytes - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int saved = errno;
            close(fd);
            errno = saved;
            return false;
        }
        if (n == 0) break;
        got += (size_t)n;
    }
    out->resize(got);
    close(fd);
    return true;
}

int Vav_Read_File(const char* path, Vav_Document* doc)
{
    Vav_Reader* r = Vav_Reader_Open_File(path);
    if (!r) return -1;
    doc->events.clear();
    doc->cut_short = 0;
    Vav_Reader_Fill(r, doc, SIZE_MAX);
    const int unknown = r->unknown, error = r->error;
    Vav_Reader_Close(r);
    if (error) {
        errno = error;
        return -1;
    }
    return unknown;
}
