// viewer_fixture.h - what the viewer's suites share: the golden print lists of
// tests/viewer/data, running poppler's tools on a PDF (argument vector, no
// shell) and reading back their output, pages as grey pixels.
#ifndef KX_TESTS_VIEWER_VIEWER_FIXTURE_H
#define KX_TESTS_VIEWER_VIEWER_FIXTURE_H

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "support/kx_test_support.h"
#include "viewer/vav_read.h"
#include "viewer/viewer_page.h"
#include "viewer/viewer_text.h"

extern char** environ;

namespace viewer_test {

inline std::string Data(const std::string& name)
{
    const char* dir = getenv("KX_TEST_DATA");
    return std::string(dir ? dir : "tests/viewer/data") + "/" + name;
}

// Runs the program (found in PATH) with its arguments; its standard output,
// or "<failed>" when it could not run or did not exit with 0.
inline std::string Run(const std::vector<std::string>& args)
{
    int pipe_fd[2];
    if (pipe(pipe_fd) != 0) return "<failed>";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_fd[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipe_fd[0]);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_fd[1]);
    std::string out;
    char buffer[4096];
    ssize_t n;
    while ((n = read(pipe_fd[0], buffer, sizeof buffer)) > 0) out.append(buffer, (size_t)n);
    close(pipe_fd[0]);
    if (spawned != 0) return "<failed>";
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? out : "<failed>";
}

inline int Page_Count(const std::string& pdf)
{
    std::string info = Run({"pdfinfo", pdf});
    size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : atoi(info.c_str() + at + 6);
}

// The text of the PDF laid out as on the page (UTF-8).
inline std::string Layout_Text(const std::string& pdf)
{
    return Run({"pdftotext", "-layout", "-enc", "UTF-8", pdf, "-"});
}

// A page as grey pixels (0 black ... 255 white) at the resolution in dpi.
struct Grey_Page {
    int                        width = 0, height = 0;
    std::vector<unsigned char> pixels;
    int At(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < width && y < height ? pixels[(size_t)y * width + x] : -1;
    }
};

inline Grey_Page Render_Page(const std::string& pdf, int page, int dpi, const std::string& dir)
{
    Grey_Page g;
    std::string stem = dir + "/page";
    std::string p = std::to_string(page);
    if (Run({"pdftoppm", "-gray", "-r", std::to_string(dpi), "-f", p, "-l", p, "-singlefile", pdf, stem})
        == "<failed>")
        return g;
    std::string pgm = kxtest::Read_All(stem + ".pgm");
    int maxval = 0, consumed = 0;
    if (sscanf(pgm.c_str(), "P5 %d %d %d%n", &g.width, &g.height, &maxval, &consumed) != 3) return g;
    size_t start = (size_t)consumed + 1;
    if (pgm.size() < start + (size_t)g.width * g.height) return Grey_Page();
    g.pixels.assign(pgm.begin() + start, pgm.begin() + start + (size_t)g.width * g.height);
    return g;
}

// What the viewer placed over what it placed before on the same page, one
// line per pair of boxes (input lines, kinds, boxes in cm); empty when
// nothing was drawn over anything. Boxes that touch do not overlap; a picture
// laid exactly over another (a second block drawn over the same window, as
// the seams over their profile) is one picture in two layers.
inline std::string Overlapping_Boxes(const std::vector<Viewer_Box>& boxes)
{
    const double E = 1e-6;
    std::string out;
    for (size_t i = 0; i < boxes.size(); i++)
        for (size_t j = i + 1; j < boxes.size(); j++) {
            const Viewer_Box& a = boxes[i];
            const Viewer_Box& b = boxes[j];
            if (a.page != b.page) continue;
            if (!(a.x0 < b.x1 - E && b.x0 < a.x1 - E && a.y0 < b.y1 - E && b.y0 < a.y1 - E)) continue;
            bool layers = a.kind == VIEWER_BOX_PICTURE && b.kind == VIEWER_BOX_PICTURE && std::fabs(a.x0 - b.x0) < E
                          && std::fabs(a.y0 - b.y0) < E && std::fabs(a.x1 - b.x1) < E && std::fabs(a.y1 - b.y1) < E;
            if (layers) continue;
            char line[256];
            snprintf(line, sizeof line,
                     "page %d: line %d (kind %d, %.2f %.2f - %.2f %.2f) under line %d (kind %d, %.2f %.2f - %.2f %.2f)\n",
                     a.page, a.line, a.kind, a.x0, a.y0, a.x1, a.y1, b.line, b.kind, b.x0, b.y0, b.x1, b.y1);
            out += line;
        }
    return out;
}

// The texts drawn from input line `text_from` up to (not with) `text_to`
// that cover a text or a line drawn from line `from` up to `to`, one line per
// pair (input lines, boxes in cm); empty when every such text stands clear.
inline std::string Crowded_Picture_Texts(const std::vector<Viewer_Box>& items, int text_from, int text_to,
                                         int from, int to)
{
    const double E = 1e-6;
    std::string out;
    for (size_t i = 0; i < items.size(); i++)
        for (size_t j = 0; j < items.size(); j++) {
            const Viewer_Box& a = items[i];
            const Viewer_Box& b = items[j];
            if (i == j || a.kind != VIEWER_ITEM_TEXT || a.page != b.page) continue;
            if (a.line < text_from || a.line >= text_to || b.line < from || b.line >= to) continue;
            const bool b_checked_too = b.kind == VIEWER_ITEM_TEXT && b.line >= text_from && b.line < text_to;
            if (b_checked_too && j < i) continue;   // each pair of such texts once
            if (!(a.x0 < b.x1 - E && b.x0 < a.x1 - E && a.y0 < b.y1 - E && b.y0 < a.y1 - E)) continue;
            char line[256];
            snprintf(line, sizeof line, "page %d: text of line %d (%.3f %.3f - %.3f %.3f) over %s of line %d (%.3f %.3f - %.3f %.3f)\n",
                     a.page, a.line, a.x0, a.y0, a.x1, a.y1, b.kind == VIEWER_ITEM_TEXT ? "text" : "line", b.line,
                     b.x0, b.y0, b.x1, b.y1);
            out += line;
        }
    return out;
}


// The texts of a print list that its PDF does not hold: every text line of a
// paragraph, every caption and table row and every text of a picture, with
// its escapes removed, must stand in the text pdftotext reads from the text
// area of the pages (in the order the PDF draws it, the page heads and feet
// left out), blanks (no-break spaces too) and line ends not counted (a text
// may be wrapped). One entry "line <n>: <text>" per text missing; empty when
// every one is there.
inline std::vector<std::string> Texts_Missing_From_Pdf(const std::string& vav, const std::string& pdf)
{
    // the no-break space (UTF-8 C2 A0, the list's 0xFF) is a blank too
    auto squeezed = [](const std::string& text) {
        std::string out;
        for (size_t i = 0; i < text.size(); i++) {
            const char c = text[i];
            if (c == '\xC2' && i + 1 < text.size() && text[i + 1] == '\xA0') {
                i++;
                continue;
            }
            if (c != ' ' && c != '\n' && c != '\t' && c != '\f' && c != '\r') out.push_back(c);
        }
        return out;
    };
    // 72 dpi: one pixel a point. The text area runs from 1.5 to 27.9 cm; the
    // head stands 0.5 cm above it and the foot 0.9 cm below it.
    const std::string pages = squeezed(Run({"pdftotext", "-raw", "-enc", "UTF-8", "-r", "72", "-x", "0", "-y",
                                            "34", "-W", "595", "-H", "765", pdf, "-"}));
    std::vector<std::string> missing;
    Vav_Document doc;
    if (Vav_Read_File(vav.c_str(), &doc) < 0 || pages == squeezed("<failed>")) return {"(not read)"};
    auto check = [&](int line, const std::string& cp850) {
        const std::string plain = Viewer_Plain_Utf8(cp850);
        const std::string text = squeezed(plain);
        if (!text.empty() && pages.find(text) == std::string::npos)
            missing.push_back("line " + std::to_string(line) + ": " + plain);
    };
    for (const Vav_Event& e : doc.events) {
        if (e.kind == VAV_TEXT || e.kind == VAV_TABLE_ROW) check(e.line, e.text);
        if (e.kind == VAV_TABLE_BEGIN)
            for (const std::string& c : e.table.captions) check(e.line, c);
        if (e.kind == VAV_GRAFIC_BEGIN)
            for (const std::vector<std::string>& group : e.grafic.captions)
                for (const std::string& c : group) check(e.line, c);
        if (e.kind == VAV_ELEMENT && (e.opcode == 2 || e.opcode == 3 || e.opcode == 9 || e.opcode == 10))
            check(e.line, e.text);
    }
    return missing;
}

}  // namespace viewer_test

#endif
