// viewer_page.cpp - PDF pages, outline, print font and problem list.
// Owns the cairo PDF surface and its context, the page counter, the flag
// "something was drawn on this page" and the problem counter. A page gets its
// footer (title and page number) when it ends, so an empty page is never
// ended: Viewer_New_Page on an empty page does nothing.
// The PDF is written to a new file beside its target, made by exclusive
// creation under a unique name, and renamed over the target when cairo has
// finished it without error: a failed or killed run leaves the old PDF, and a
// symbolic link at the target's name is replaced, never followed. A device
// node, FIFO or socket at the target's name is refused, never replaced. The
// new file's name carries the writer's pid, and those a killed run left in
// the target's folder are removed by the next run there. (The same
// replacement as the program library's outputs; the viewer, below it, keeps
// its own few lines.)
#include "viewer/viewer_page.h"

#include "viewer/viewer_cairo.h"
#include "viewer/viewer_console.h"
#include "viewer/viewer_fonts.h"
#include "viewer/viewer_tempname.h"

#include <cairo-pdf.h>
#include <fontconfig/fontconfig.h>
#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

static const char   FONT_FAMILY[] = "DejaVu Sans Mono";
// Running text: a proportional sans face of narrow set, as the environment's
// print font is; its letters and digits are narrower than the fixed pitch, so
// a line holds what its writer put on it between its tab stops.
static const char   PROPORTIONAL_FAMILY[] = "DejaVu Sans Condensed";
// Set at 95 % of the size of the fixed face: so its mixed text (digits
// 0.543 em, lower case about 0.5 em of the fixed face's size) has the widths
// of the narrow sans print fonts (Arial metrics: digits 0.556 em, lower case
// about 0.5 em) that the writers' tab stops count with.
static const double PROPORTIONAL_SCALE = 0.95;
static const double SUB_SCALE = 0.7;
static const int    MAX_LISTED_PROBLEMS = 200;
static const double MAX_PT = 1e6;

static cairo_surface_t* s_surface = nullptr;
static cairo_t*         s_cr = nullptr;
static std::string      s_title;
static std::string      s_head;
static std::vector<Viewer_Box> s_boxes;
static std::vector<Viewer_Box> s_items;   // texts and lines inside pictures
static bool             s_keep_boxes = true;   // whether boxes and items are kept
static std::unordered_map<uint64_t, double> s_widths;   // proportional advances by character, style, size
static std::string      s_source;
static int              s_page = 1;
static int              s_drawn = 0;
static int              s_problems = 0;
static double           s_advance_size = -1.0;   // font size the advance was measured at
static double           s_advance = 0.0;
static int              s_item_line = 0;         // line of the item drawn now
static FILE*            s_pdf_file = nullptr;        // the new PDF while it is written
static std::string      s_pdf_temporary;
static std::string      s_pdf_target;
static int              s_write_error = 0;          // errno of the first write that failed

double Viewer_Pt(double cm)
{
    double pt = cm * 72.0 / 2.54;
    if (pt != pt) return 0.0;
    return pt < -MAX_PT ? -MAX_PT : pt > MAX_PT ? MAX_PT : pt;
}

// A context in cairo's error state replaced by a fresh one on the same
// surface (each page is drawn with the identity matrix; nothing else carries
// over), the item drawn named.
static void _Recover(void)
{
    cairo_status_t status = Viewer_Cairo_Lib.status(s_cr);
    if (status == CAIRO_STATUS_SUCCESS) return;
    Viewer_Problem(s_item_line, "Zeichnung hier abgebrochen (%s)", Viewer_Cairo_Lib.status_to_string(status));
    Viewer_Cairo_Lib.destroy(s_cr);
    s_cr = Viewer_Cairo_Lib.create(s_surface);
}

void Viewer_Cairo_Item(int line)
{
    if (s_cr) _Recover();
    s_item_line = line;
}

static int (*s_rename)(const char* temporary, const char* target) = rename;

void Viewer_Set_Rename(int (*rename_over)(const char* temporary, const char* target))
{
    s_rename = rename_over ? rename_over : rename;
}

// The new PDF's name carries the pid of its writer (".vavpdf-4711-XXXXXX"),
// so that one a killed run left can be told from one of a run still going.
static const char TEMPORARY_PREFIX[] = ".vavpdf-";

// Removes in folder the new PDFs of runs that no longer exist (a run killed
// before its rename): regular files of this user only.
static void _Remove_Left_Temporaries(const std::string& folder)
{
    DIR* directory = opendir(folder.c_str());
    if (!directory) return;
    std::vector<std::string> left;
    while (dirent* entry = readdir(directory)) {
        const long pid = Viewer_Name_Pid(entry->d_name, TEMPORARY_PREFIX, '-');
        if (pid > 0 && pid != (long)getpid() && kill((pid_t)pid, 0) != 0 && errno == ESRCH)
            left.push_back(folder + "/" + entry->d_name);
    }
    closedir(directory);
    for (const std::string& name : left) {
        struct stat info;
        if (lstat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid())
            unlink(name.c_str());
    }
}

// True when a device node, a FIFO or a socket stands at path: a new file
// renamed over it would take the node's place, so it is never replaced.
static bool _Special_File(const char* path)
{
    struct stat info;
    return lstat(path, &info) == 0 && !S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)
           && !S_ISDIR(info.st_mode);
}

// A new file beside path with the mode fopen "w" would give (an existing
// regular file's mode, else 0666 less the umask); null with errno set.
static FILE* _Open_Replacement(const char* path, std::string* temporary)
{
    const char* slash = strrchr(path, '/');
    const std::string folder = !slash ? "." : slash == path ? "/" : std::string(path, (size_t)(slash - path));
    _Remove_Left_Temporaries(folder);
    *temporary = folder + "/" + TEMPORARY_PREFIX + std::to_string((long)getpid()) + "-XXXXXX";
    int fd = mkostemp(&(*temporary)[0], O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat info;
    mode_t mode;
    if (lstat(path, &info) == 0 && S_ISREG(info.st_mode)) {
        mode = info.st_mode & 0777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    FILE* file = fchmod(fd, mode) == 0 ? fdopen(fd, "wb") : nullptr;
    if (!file) {
        const int error = errno;
        close(fd);
        unlink(temporary->c_str());
        errno = error;
    }
    return file;
}

// The first write that fails (a full disk, a file-size limit) ends the
// document: its errno is kept, the renderers stop at their next item and the
// new file is removed at the close. Cairo is told of no failure and the rest
// of its output is dropped: a PDF surface that met a write error fails an
// assertion of the system's cairo when it is finished.
static cairo_status_t _Write_Pdf(void* closure, const unsigned char* data, unsigned int length)
{
    if (s_write_error) return CAIRO_STATUS_SUCCESS;
    errno = 0;
    if (fwrite(data, 1, length, static_cast<FILE*>(closure)) != length) s_write_error = errno ? errno : EIO;
    return CAIRO_STATUS_SUCCESS;
}

int Viewer_Page_Failed(void) { return s_write_error != 0; }

// Closes the new PDF and, when written is set and every byte reached the
// disk, renames it over the target; else removes it. 0, or errno's reason.
static int _Close_Replacement(bool written)
{
    FILE* file = s_pdf_file;
    s_pdf_file = nullptr;
    if (!file) return EINVAL;
    int error = 0;
    if (fflush(file) != 0 || ferror(file) != 0 || fsync(fileno(file)) != 0) error = errno ? errno : EIO;
    if (fclose(file) != 0 && !error) error = errno;
    if (written && !error && _Special_File(s_pdf_target.c_str())) {
        unlink(s_pdf_temporary.c_str());
        return EPERM;
    }
    if (written && !error && s_rename(s_pdf_temporary.c_str(), s_pdf_target.c_str()) == 0) return 0;
    if (!error) error = written ? errno : EIO;
    unlink(s_pdf_temporary.c_str());
    return error;
}

int Viewer_Page_Open(const char* pdf_path, const char* title, const char* source)
{
    if (!Viewer_Load_Cairo()) return -1;
    s_title = title ? title : "";
    s_head.clear();
    s_boxes.clear();
    s_items.clear();
    s_widths.clear();
    s_source = source ? source : "";
    s_page = 1;
    s_drawn = 0;
    s_problems = 0;
    s_item_line = 0;
    s_write_error = 0;
    s_pdf_target = pdf_path ? pdf_path : "";
    if (pdf_path && _Special_File(pdf_path)) {
        fprintf(stderr, "%s: Druckliste: PDF \"%s\" ", program_invocation_short_name, pdf_path);
        Viewer_Console_Write(stderr, "ist ein Gerät, eine FIFO oder ein Socket und wird nicht ersetzt\n");
        return -1;
    }
    s_pdf_file = pdf_path && *pdf_path ? _Open_Replacement(pdf_path, &s_pdf_temporary) : nullptr;
    if (!s_pdf_file) {
        Viewer_Report("Druckliste: PDF \"%s\" nicht anlegbar: %s", s_pdf_target.c_str(),
                      Viewer_Error_Text(pdf_path && *pdf_path ? errno : EINVAL));
        return -1;
    }
    s_surface = Viewer_Cairo_Lib.pdf_surface_create_for_stream(_Write_Pdf, s_pdf_file, Viewer_Pt(VIEWER_PAGE_WIDTH),
                                                    Viewer_Pt(VIEWER_PAGE_HEIGHT));
    if (Viewer_Cairo_Lib.surface_status(s_surface) != CAIRO_STATUS_SUCCESS) {
        Viewer_Report("Druckliste: PDF \"%s\" nicht anlegbar: %s", pdf_path,
                      Viewer_Cairo_Lib.status_to_string(Viewer_Cairo_Lib.surface_status(s_surface)));
        Viewer_Cairo_Lib.surface_destroy(s_surface);
        s_surface = nullptr;
        _Close_Replacement(false);
        return -1;
    }
    Viewer_Cairo_Lib.pdf_surface_set_metadata(s_surface, CAIRO_PDF_METADATA_TITLE, Viewer_Plain_Utf8(s_title).c_str());
    Viewer_Cairo_Lib.pdf_surface_set_metadata(s_surface, CAIRO_PDF_METADATA_CREATOR, "kx-ec3k5 vav2pdf");
    s_cr = Viewer_Cairo_Lib.create(s_surface);
    // Checked once the document is open, so that its close gives fontconfig's
    // memory back.
    Viewer_Check_Font_Family(FONT_FAMILY);
    Viewer_Check_Font_Family(PROPORTIONAL_FAMILY);
    return 0;
}

cairo_t* Viewer_Cairo(void) { return s_cr; }
void Viewer_Page_Drawn(void) { s_drawn = 1; }
int  Viewer_Page_Has_Drawing(void) { return s_drawn; }
int  Viewer_Page_Number(void) { return s_page; }
void Viewer_Page_Set_Head(const std::string& cp850) { s_head = cp850; }

int Viewer_Page_Keep_Boxes(int keep)
{
    const int kept = s_keep_boxes;
    s_keep_boxes = keep != 0;
    return kept;
}

void Viewer_Page_Box(int kind, double x0, double y0, double x1, double y1)
{
    if (!s_keep_boxes) return;
    s_boxes.push_back({s_page, kind, s_item_line, std::min(x0, x1), std::min(y0, y1), std::max(x0, x1),
                       std::max(y0, y1)});
}

const std::vector<Viewer_Box>& Viewer_Page_Boxes(void) { return s_boxes; }

void Viewer_Page_Item(int kind, int line, double x0, double y0, double x1, double y1)
{
    if (!s_keep_boxes) return;
    s_items.push_back({s_page, kind, line, std::min(x0, x1), std::min(y0, y1), std::max(x0, x1),
                       std::max(y0, y1)});
}

const std::vector<Viewer_Box>& Viewer_Page_Items(void) { return s_items; }

// The head line above the text area; title at the left and the page number
// at the right below it.
static void _Footer(void)
{
    Viewer_Cairo_Lib.save(s_cr);
    Viewer_Cairo_Lib.set_source_rgb(s_cr, 0.3, 0.3, 0.3);
    double size = 7.0, y = Viewer_Pt(VIEWER_AREA_BOTTOM + 0.9);
    Viewer_Set_Font(s_cr, 0, size);
    std::string head = Viewer_Plain_Utf8(s_head);
    if (!head.empty()) {
        Viewer_Cairo_Lib.move_to(s_cr, Viewer_Pt(VIEWER_AREA_LEFT), Viewer_Pt(VIEWER_AREA_TOP - 0.5));
        Viewer_Cairo_Lib.show_text(s_cr, head.c_str());
    }
    std::string title = Viewer_Plain_Utf8(s_title);
    Viewer_Cairo_Lib.move_to(s_cr, Viewer_Pt(VIEWER_AREA_LEFT), y);
    Viewer_Cairo_Lib.show_text(s_cr, title.c_str());
    char number[32];
    snprintf(number, sizeof number, "Seite %d", s_page);
    cairo_text_extents_t e;
    Viewer_Cairo_Lib.text_extents(s_cr, number, &e);
    Viewer_Cairo_Lib.move_to(s_cr, Viewer_Pt(VIEWER_AREA_LEFT + VIEWER_AREA_WIDTH) - e.x_advance, y);
    Viewer_Cairo_Lib.show_text(s_cr, number);
    Viewer_Cairo_Lib.restore(s_cr);
}

void Viewer_New_Page(void)
{
    if (!s_drawn || Viewer_Page_Failed()) return;
    _Recover();
    _Footer();
    Viewer_Cairo_Lib.show_page(s_cr);
    s_page++;
    s_drawn = 0;
}

// Ends cairo's document; the surface's status at its finish.
static cairo_status_t _Finish_Document(void)
{
    Viewer_Cairo_Lib.destroy(s_cr);
    s_cr = nullptr;
    Viewer_Cairo_Lib.surface_finish(s_surface);
    cairo_status_t status = Viewer_Cairo_Lib.surface_status(s_surface);
    Viewer_Cairo_Lib.surface_destroy(s_surface);
    s_surface = nullptr;
    // The font caches of cairo and fontconfig are given back, so that a
    // program that shows a print list keeps no memory of it.
    s_widths.clear();
    Viewer_Cairo_Lib.debug_reset_static_data();
    FcFini();
    return status;
}

void Viewer_Page_Abandon(void)
{
    if (!s_cr) return;
    // Cairo's last output is dropped as after a failed write.
    if (!s_write_error) s_write_error = ECANCELED;
    _Finish_Document();
    _Close_Replacement(false);
}

int Viewer_Page_Close(void)
{
    if (!s_cr) return -1;
    // The last page is shown even when empty when it is the first, so that
    // every PDF has a page; an empty page after others (a page break at the
    // end of the list) is no page of its own.
    const bool failed = Viewer_Page_Failed();
    if (!failed && (s_drawn || s_page == 1)) {
        _Recover();
        _Footer();
        Viewer_Cairo_Lib.show_page(s_cr);
    } else if (!failed) {
        s_page--;
    }
    int pages = s_page;
    cairo_status_t status = _Finish_Document();
    if (s_problems > MAX_LISTED_PROBLEMS)
        fprintf(stderr, "%s: %d weitere nicht verstandene Stellen\n", s_source.c_str(),
                s_problems - MAX_LISTED_PROBLEMS);
    const int error = _Close_Replacement(status == CAIRO_STATUS_SUCCESS && !failed);
    const char* why = failed ? Viewer_Error_Text(s_write_error)
                      : status != CAIRO_STATUS_SUCCESS ? Viewer_Cairo_Lib.status_to_string(status)
                      : error ? Viewer_Error_Text(error) : nullptr;
    if (why) {
        Viewer_Report("Druckliste: PDF \"%s\" nicht geschrieben, das vorige bleibt: %s", s_pdf_target.c_str(), why);
        return -1;
    }
    return pages;
}

void Viewer_Problem(int line, const char* format, ...)
{
    s_problems++;
    if (s_problems > MAX_LISTED_PROBLEMS) return;
    char text[512];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    fprintf(stderr, "%s:%d: ", s_source.c_str(), line);
    Viewer_Console_Write(stderr, text);
    fputc('\n', stderr);
}

int Viewer_Problem_Count(void) { return s_problems; }

int Viewer_Outline_Add(int parent, const std::string& utf8, double y)
{
    char link[96];
    snprintf(link, sizeof link, "page=%d pos=[%.2f %.2f]", s_page, Viewer_Pt(VIEWER_AREA_LEFT),
             Viewer_Pt(y));
    return Viewer_Cairo_Lib.pdf_surface_add_outline(s_surface, parent, utf8.c_str(), link,
                                         CAIRO_PDF_OUTLINE_FLAG_OPEN);
}

// ---------------------------------------------------------------------------
// Print font
// ---------------------------------------------------------------------------

static double _Size_Of(int style, double size_pt)
{
    double size = (style & TEXT_PROPORTIONAL) ? size_pt * PROPORTIONAL_SCALE : size_pt;
    return (style & (TEXT_SUB | TEXT_SUPER)) ? size * SUB_SCALE : size;
}

void Viewer_Set_Font(cairo_t* cr, int style, double size_pt)
{
    Viewer_Cairo_Lib.select_font_face(cr, (style & TEXT_PROPORTIONAL) ? PROPORTIONAL_FAMILY : FONT_FAMILY,
                           (style & TEXT_ITALIC) ? CAIRO_FONT_SLANT_OBLIQUE : CAIRO_FONT_SLANT_NORMAL,
                           (style & TEXT_BOLD) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    Viewer_Cairo_Lib.set_font_size(cr, _Size_Of(style, size_pt));
}

double Viewer_Char_Advance(cairo_t* cr, int style, double size_pt)
{
    // A fixed-pitch face: every character is as wide as "0" (0.602 em for
    // DejaVu Sans Mono); measured once per size.
    double size = _Size_Of(style, size_pt);
    if (size != s_advance_size) {
        Viewer_Cairo_Lib.save(cr);
        Viewer_Set_Font(cr, 0, size);
        cairo_text_extents_t e;
        Viewer_Cairo_Lib.text_extents(cr, "0", &e);
        Viewer_Cairo_Lib.restore(cr);
        s_advance_size = size;
        s_advance = e.x_advance;
    }
    return s_advance;
}

static double _Proportional_Advance(cairo_t* cr, uint32_t cp, int style, double size_pt)
{
    int shape = style & (TEXT_BOLD | TEXT_ITALIC | TEXT_SUB | TEXT_SUPER);
    uint64_t key = (uint64_t)cp << 32 | (uint64_t)shape << 24 | (uint64_t)(std::min(size_pt, 1000.0) * 1000.0);
    auto found = s_widths.find(key);
    if (found != s_widths.end()) return found->second;
    std::string utf8;
    Viewer_Append_Utf8(&utf8, cp);
    Viewer_Cairo_Lib.save(cr);
    Viewer_Set_Font(cr, style | TEXT_PROPORTIONAL, size_pt);
    cairo_text_extents_t e;
    Viewer_Cairo_Lib.text_extents(cr, utf8.c_str(), &e);
    Viewer_Cairo_Lib.restore(cr);
    double w = e.x_advance >= 0.0 && e.x_advance < 1e4 ? e.x_advance : 0.0;
    s_widths[key] = w;
    return w;
}

static double _Item_Width(cairo_t* cr, const Text_Item& t, double size_pt)
{
    if (t.kind == TEXT_CHAR && (t.style & TEXT_PROPORTIONAL)) return _Proportional_Advance(cr, t.cp, t.style, size_pt);
    if (t.kind == TEXT_CHAR) return Viewer_Char_Advance(cr, t.style, size_pt);
    if (t.kind == TEXT_MARK) return Viewer_Char_Advance(cr, 0, size_pt) * (3.0 + t.mark.size());
    return 0.0;
}

double Viewer_Item_Advance(cairo_t* cr, const Text_Item& item, double size_pt)
{
    return _Item_Width(cr, item, size_pt);
}

double Viewer_Items_Width(cairo_t* cr, const std::vector<Text_Item>& items, size_t from,
                          size_t to, double size_pt)
{
    double w = 0.0;
    for (size_t i = from; i < to && i < items.size(); i++) w += _Item_Width(cr, items[i], size_pt);
    return w;
}

static void _Set_Colour(cairo_t* cr, uint32_t colour)
{
    Viewer_Cairo_Lib.set_source_rgb(cr, (colour >> 16 & 0xFF) / 255.0, (colour >> 8 & 0xFF) / 255.0,
                         (colour & 0xFF) / 255.0);
}

void Viewer_Draw_Marker(cairo_t* cr, double x, double y, const std::string& cp850)
{
    std::string text;
    for (unsigned char c : cp850) Viewer_Append_Utf8(&text, c < 0x20 ? (uint32_t)'?' : Viewer_Codepoint(c));
    Viewer_Cairo_Lib.save(cr);
    Viewer_Set_Font(cr, TEXT_BOLD, 6.0);
    cairo_text_extents_t e;
    Viewer_Cairo_Lib.text_extents(cr, text.c_str(), &e);
    Viewer_Cairo_Lib.set_source_rgb(cr, 1.0, 0.85, 0.85);
    Viewer_Cairo_Lib.rectangle(cr, x, y - 6.0, e.x_advance + 2.0, 8.0);
    Viewer_Cairo_Lib.fill(cr);
    Viewer_Cairo_Lib.set_source_rgb(cr, 0.85, 0.0, 0.0);
    Viewer_Cairo_Lib.move_to(cr, x + 1.0, y);
    Viewer_Cairo_Lib.show_text(cr, text.c_str());
    Viewer_Cairo_Lib.restore(cr);
    Viewer_Page_Drawn();
}

// A run of characters of one style and colour, drawn by one show_text so
// that a text extractor finds the words whole.
double Viewer_Draw_Items(cairo_t* cr, const std::vector<Text_Item>& items, size_t from, size_t to,
                         double x, double baseline, double size_pt)
{
    size_t i = from;
    while (i < to && i < items.size()) {
        const Text_Item& t = items[i];
        if (t.kind == TEXT_MARK) {
            double w = _Item_Width(cr, t, size_pt);
            Viewer_Draw_Marker(cr, x, baseline, "[?" + t.mark + "]");
            x += w;
            i++;
            continue;
        }
        if (t.kind != TEXT_CHAR) {
            i++;
            continue;
        }
        size_t j = i;
        std::string utf8;
        while (j < to && j < items.size() && items[j].kind == TEXT_CHAR
               && items[j].style == t.style && items[j].colour == t.colour) {
            Viewer_Append_Utf8(&utf8, items[j].cp);
            j++;
        }
        double shift = (t.style & TEXT_SUB) ? 0.25 * size_pt : (t.style & TEXT_SUPER) ? -0.38 * size_pt : 0.0;
        Viewer_Set_Font(cr, t.style, size_pt);
        _Set_Colour(cr, t.colour);
        Viewer_Cairo_Lib.move_to(cr, x, baseline + shift);
        Viewer_Cairo_Lib.show_text(cr, utf8.c_str());
        double w = Viewer_Items_Width(cr, items, i, j, size_pt);
        if (t.style & TEXT_UNDERLINE) {
            Viewer_Cairo_Lib.set_line_width(cr, 0.05 * size_pt);
            Viewer_Cairo_Lib.move_to(cr, x, baseline + 0.15 * size_pt);
            Viewer_Cairo_Lib.line_to(cr, x + w, baseline + 0.15 * size_pt);
            Viewer_Cairo_Lib.stroke(cr);
        }
        x += w;
        i = j;
        Viewer_Page_Drawn();
    }
    Viewer_Cairo_Lib.set_source_rgb(cr, 0, 0, 0);
    return x;
}
