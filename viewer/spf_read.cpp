// spf_read.cpp - the plan file read into tables and entities.
// The head is read section by section ("-colors 5" and its lines ...) up to
// "*EOT", the entities line by line up to "*EOI". Ids of points and lines
// (@n, #n) only chain the edges and are not kept: an edge ends where the
// next one starts, the last one at the contour's first point.
#include "viewer/spf_read.h"

#include "viewer/vav_read.h"

#include <cstring>

static const size_t MAX_TABLE_INDEX = 4096;
static const double MAX_CONTOUR = 1e6;

struct Spf_Reader {
    std::vector<std::string> lines;
    size_t                   at = 0;
    Spf_Document*            doc = nullptr;
};

static void _Problem(Spf_Reader* r, int line, const std::string& what)
{
    r->doc->problems.push_back({line, what});
}

// The numbers of a line once the punctuation of the format ( ) @ # / and the
// quoted text are taken out.
static bool _Words(const std::string& line, std::vector<double>* v)
{
    std::string s = line;
    size_t open = s.find('\xAE');
    if (open != std::string::npos) {
        size_t close = s.find('\xAF', open);
        s.replace(open, (close == std::string::npos ? s.size() : close + 1) - open, " ");
    }
    for (char& c : s)
        if (c == '(' || c == ')' || c == '@' || c == '#' || c == '/') c = ' ';
    return Viewer_Parse_Numbers(s, v);
}

static std::string _Quoted(const std::string& s)
{
    size_t open = s.find('\xAE');
    if (open == std::string::npos) return std::string();
    size_t close = s.find('\xAF', open + 1);
    return s.substr(open + 1, (close == std::string::npos ? s.size() : close) - open - 1);
}

template <typename T> static T* _Slot(std::vector<T>* table, double index)
{
    if (!(index >= 0 && index < MAX_TABLE_INDEX)) return nullptr;
    size_t i = (size_t)index;
    if (table->size() <= i) table->resize(i + 1);
    return &(*table)[i];
}

// ---------------------------------------------------------------------------
// Head
// ---------------------------------------------------------------------------

static void _Table_Line(Spf_Reader* r, const std::string& section, const std::string& line, int number)
{
    if (section == "-layers") return;   // layer names: nothing to draw
    std::vector<double> v;
    Spf_Document* d = r->doc;
    bool ok = _Words(line, &v) && !v.empty();
    if (ok && section == "-colors") {
        uint32_t* c = v.size() >= 4 ? _Slot(&d->colours, v[0]) : nullptr;
        ok = c != nullptr;
        if (ok) {
            *c = 0;
            for (int i = 1; i <= 3; i++) *c = *c << 8 | (uint32_t)(v[i] < 0 ? 0 : v[i] > 255 ? 255 : v[i]);
        }
    } else if (ok && section == "-pens") {
        Spf_Pen* p = v.size() >= 3 ? _Slot(&d->pens, v[0]) : nullptr;
        ok = p != nullptr;
        if (ok) *p = {v[1], (int)(v[2] >= 0 && v[2] < MAX_TABLE_INDEX ? v[2] : 0)};
    } else if (ok && section == "-linetypes") {
        std::vector<double>* t = v.size() >= 3 ? _Slot(&d->linetypes, v[0]) : nullptr;
        size_t pairs = v.size() >= 2 && v[1] >= 0 && v[1] < 100 ? (size_t)v[1] : 1000;
        ok = t != nullptr && v.size() >= 3 + 2 * pairs;
        if (ok) t->assign(v.begin() + 3, v.begin() + 3 + 2 * pairs);
    } else if (ok && section == "-fonts") {
        Spf_Font* f = v.size() >= 7 ? _Slot(&d->fonts, v[0]) : nullptr;
        ok = f != nullptr;
        if (ok) *f = {v[3], v[2] != 0, v[6]};
    } else if (ok && section == "-fillings") {
        Spf_Filling* f = v.size() >= 3 ? _Slot(&d->fillings, v[0]) : nullptr;
        size_t families = v.size() >= 3 && v[2] >= 0 && v[2] < 100 ? (size_t)v[2] : 1000;
        ok = f != nullptr && v.size() >= 3 + 4 * families;
        if (ok) {
            *f = Spf_Filling();
            f->angle = v[1];
            for (size_t k = 0; k < families; k++) {
                f->turn.push_back(v[3 + 4 * k] != 0);
                f->spacing_mm.push_back(v[4 + 4 * k]);
                f->pen.push_back((int)(v[5 + 4 * k] >= 0 && v[5 + 4 * k] < MAX_TABLE_INDEX ? v[5 + 4 * k] : 0));
            }
        }
    } else if (ok && section == "-coordinates") {
        ok = v.size() >= 5;
        if (ok && v[0] == 0) {
            d->scale_m = v[1] > 0 ? v[1] : 100;
            d->x0 = v[3];
            d->y0 = v[4];
        }
    } else {
        ok = false;
    }
    if (!ok) _Problem(r, number, "Tabellenzeile nicht verstanden (" + section + "): " + line);
}

static bool _Head(Spf_Reader* r)
{
    Spf_Document* d = r->doc;
    const std::vector<std::string>& l = r->lines;
    if (l.size() < 3) {
        _Problem(r, (int)l.size(), "Planfile-Kopf unvollständig");
        return false;
    }
    d->title = l[1];
    std::vector<double> v;
    if (!Viewer_Parse_Numbers(l[2], &v) || v.size() < 2) _Problem(r, 3, "Zeichnungsgröße erwartet");
    else {
        d->width = v[0];
        d->height = v[1];
    }
    r->at = 3;
    std::string section;
    bool in_tables = false;
    while (r->at < l.size()) {
        const std::string& line = l[r->at++];
        int number = (int)r->at;
        if (line == "*EOT") return true;
        if (line == "*TABLES") {
            in_tables = true;
            continue;
        }
        if (line.empty() || !in_tables) continue;
        if (line[0] == '-') {
            section = line.substr(0, line.find(' '));
            continue;
        }
        _Table_Line(r, section, line, number);
    }
    _Problem(r, (int)l.size(), "Planfile ohne *EOT");
    return false;
}

// ---------------------------------------------------------------------------
// Entities
// ---------------------------------------------------------------------------

static void _Line_Entity(Spf_Reader* r, const std::vector<double>& v, int number)
{
    std::vector<double> p;
    if (v.size() < 7 || r->at >= r->lines.size() || r->lines[r->at].compare(0, 6, "-point") != 0
        || !_Words(r->lines[r->at].substr(6), &p) || p.size() < 3) {
        _Problem(r, number, "Linie ohne Endpunkt");
        return;
    }
    r->at++;
    Spf_Entity e;
    e.kind = SPF_LINE;
    e.line = number;
    e.x1 = v[2];
    e.y1 = v[3];
    e.pen = Viewer_Clamp_Int(v[5]);
    e.linetype = Viewer_Clamp_Int(v[6]);
    e.x2 = p[1];
    e.y2 = p[2];
    r->doc->entities.push_back(e);
}

// One contour: " n" and its first edge on one line, n - 1 edge lines after it.
static bool _Contour(Spf_Reader* r, std::vector<Spf_Edge>* edges)
{
    for (size_t k = 0, n = 1; k < n; k++) {
        if (r->at >= r->lines.size()) return false;
        std::vector<double> v;
        if (!_Words(r->lines[r->at++], &v)) return false;
        if (k == 0) {
            if (v.empty() || !(v[0] >= 1 && v[0] <= MAX_CONTOUR)) return false;
            n = (size_t)v[0];
            v.erase(v.begin());
        }
        if (v.size() < 10) return false;
        Spf_Edge e;
        e.x = v[3];
        e.y = v[4];
        e.pen = Viewer_Clamp_Int(v[6]);
        e.arc = v[9];
        edges->push_back(e);
    }
    return true;
}

static void _Area_Entity(Spf_Reader* r, const std::vector<double>& v, int number)
{
    Spf_Entity e;
    e.kind = SPF_AREA;
    e.line = number;
    if (v.size() < 2 || !(v[0] >= 0 && v[0] < MAX_CONTOUR)) {
        _Problem(r, number, "Fläche ohne Lochzahl und Füllung");
        return;
    }
    e.filling = (int)(v[1] >= -1 && v[1] < MAX_TABLE_INDEX ? v[1] : -1);
    for (size_t c = 0; c <= (size_t)v[0]; c++) {
        e.contours.emplace_back();
        if (!_Contour(r, &e.contours.back())) {
            _Problem(r, (int)r->at, "Umriss einer Fläche beschädigt");
            return;
        }
    }
    r->doc->entities.push_back(e);
}

static void _Text_Entity(Spf_Reader* r, const std::vector<double>& v, int number)
{
    if (v.size() < 9 || r->at >= r->lines.size()) {
        _Problem(r, number, "Text ohne Textzeile");
        return;
    }
    Spf_Entity e;
    e.kind = SPF_TEXT;
    e.line = number;
    e.font = Viewer_Clamp_Int(v[2]);
    e.alignment = Viewer_Clamp_Int(v[5]);
    e.x1 = v[6];
    e.y1 = v[7];
    e.angle = v[8];
    e.text = _Quoted(r->lines[r->at++]);
    r->doc->entities.push_back(e);
}

static void _Entities(Spf_Reader* r)
{
    while (r->at < r->lines.size()) {
        const std::string& line = r->lines[r->at++];
        int number = (int)r->at;
        if (line == "*EOI") return;
        if (line.empty() || line == "*ENTITIES") continue;
        std::string word = line.substr(0, line.find(' '));
        std::vector<double> v;
        bool numbers = _Words(line.substr(word.size()), &v);
        if (word == "-setcoorsys" || word == "-setlayer" || word == "-opengroup" || word == "-closegroup")
            continue;
        if (numbers && word == "-line") _Line_Entity(r, v, number);
        else if (numbers && word == "-area") _Area_Entity(r, v, number);
        else if (numbers && word == "-text") _Text_Entity(r, v, number);
        else _Problem(r, number, "Planfile-Zeile nicht verstanden: " + line.substr(0, 80));
    }
    _Problem(r, (int)r->lines.size(), "Planfile ohne *EOI");
}

bool Spf_Is_Plan(const char* data, size_t size)
{
    static const char KEY[] = "qelt-Sketra";
    return size >= sizeof KEY - 1 && memcmp(data, KEY, sizeof KEY - 1) == 0;
}

int Spf_Read_Buffer(const char* data, size_t size, Spf_Document* doc)
{
    *doc = Spf_Document();
    Spf_Reader r;
    r.doc = doc;
    size_t from = 0;
    for (size_t i = 0; i <= size; i++) {
        if (i < size && data[i] != '\n') continue;
        if (i == size && from == size) break;
        size_t end = i > from && data[i - 1] == '\r' ? i - 1 : i;
        r.lines.emplace_back(data + from, end - from);
        from = i + 1;
    }
    if (!Spf_Is_Plan(data, size)) _Problem(&r, 1, "keine Kennung qelt-Sketra");
    if (_Head(&r)) _Entities(&r);
    return (int)doc->problems.size();
}
