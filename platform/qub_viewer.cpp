// qub_viewer.cpp - the print-list viewer and printer of the GUI library.
// Both render the print list (or plan file) with the viewer of viewer/ into a
// PDF beside it, or into the process's private temporary directory when its
// directory is not writable. Quick_OLI_View then opens the PDF with the
// desktop's viewer (xdg-open) when a display is present; Quick_OLI_Print hands
// it to the print spooler (lp). Programs are started with an argument vector,
// never through a shell. Without a display the PDF is written and its place
// told on standard error; a viewer or spooler that is missing or fails is
// told in a message box too, with the PDF's place. The desktop's viewer keeps
// running: it is watched for a moment after its start, the time in which an
// opener that finds no program for a PDF (xdg-open's exit code 3) or cannot
// open it gives up, and such an end is told with its exit code. Title, input
// and PDF of the last call are kept for callers and tests.
#include "platform/qub_viewer.h"
#include "platform/qub_console.h"
#include "platform/qub_env.h"
#include "platform/qub_message.h"
#include "platform/qub_outputs.h"
#include "platform/qub_process.h"
#include "platform/qub_tempfile.h"

#include "viewer/viewer.h"
#include "viewer/viewer_page.h"
#include "viewer/viewer_text.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

static std::string s_title;
static std::string s_path;
static std::string s_pdf;

const char* Quick_OLI_View_Last_Title(void) { return s_title.c_str(); }
const char* Quick_OLI_View_Last_Path(void) { return s_path.c_str(); }
const char* Quick_OLI_View_Last_Pdf(void) { return s_pdf.c_str(); }

// The program's path from the directories of PATH, or "" when none holds it.
static std::string _Find_Program(const char* name)
{
    const char* path = QUBGetEnv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t from = 0;
    while (from <= dirs.size()) {
        size_t colon = dirs.find(':', from);
        std::string dir = dirs.substr(from, colon == std::string::npos ? std::string::npos : colon - from);
        std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        if (colon == std::string::npos) break;
        from = colon + 1;
    }
    return "";
}

static bool _Directory_Writable(const std::string& file)
{
    size_t slash = file.rfind('/');
    std::string dir = slash == std::string::npos ? "." : file.substr(0, slash == 0 ? 1 : slash);
    return access(dir.c_str(), W_OK) == 0;
}

// The path from the root: a relative one could begin with '-' or look like a
// URL ("a:b.pdf") to the programs it is handed to.
static std::string _Absolute(const std::string& path)
{
    if (!path.empty() && path[0] == '/') return path;
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd) == nullptr) return "./" + path;
    return std::string(cwd) + (cwd[1] ? "/" : "") + path;
}

// Renders into s_pdf; false after the viewer's message when it failed.
static bool _Render(const char* title, const char* path)
{
    s_title = title ? title : "";
    s_path = path ? path : "";
    s_pdf.clear();
    if (path == nullptr || *path == '\0') {
        QUBReport("Druckliste: kein Dateiname zum Anzeigen");
        return false;
    }
    std::string pdf = _Absolute(Viewer_Pdf_Path(path));
    if (!_Directory_Writable(pdf)) {
        char temp[4096];
        int fd = QUBCreateTempFile(nullptr, "druckliste-", temp, (int)sizeof temp);
        if (fd < 0) {
            int saved = errno;
            fprintf(stderr, "%s: ", program_invocation_short_name);
            QUBConsoleWrite(stderr, "Druckliste: kein Platz für das PDF zu \"");
            fprintf(stderr, "%s\": ", path);   // the name as the file system holds it
            QUBConsoleWrite(stderr, QUBErrorText(saved));
            fputc('\n', stderr);
            return false;
        }
        close(fd);
        // The desktop's viewer may choose its program by the extension; the
        // private directory is ours alone, so the rename races with no one.
        std::string named = std::string(temp) + ".pdf";
        pdf = _Absolute(rename(temp, named.c_str()) == 0 ? named : std::string(temp));
    }
    Viewer_Set_Console_Writer(QUBConsoleWrite);
    Viewer_Set_Error_Text(QUBErrorTextConsole);
    Viewer_Set_Rename(QUBRenameReplacing);
    Viewer_Result result;
    // Only the PDF is shown: the layout boxes are not kept (they would grow
    // with the list), and whoever keeps them for another document still does.
    const int kept = Viewer_Page_Keep_Boxes(0);
    const int rendered = Viewer_Render_File(path, pdf.c_str(), title, &result);
    Viewer_Page_Keep_Boxes(kept);
    if (rendered != 0) return false;
    // A list that ends inside an item is shown up to there; one line says so
    // (the renderer leaves the item to its caller).
    if (result.cut_short > 0)
        QUBReport("Druckliste: \"%s\" endet in Zeile %d mitten in einem Eintrag (%s), das PDF reicht bis dorthin",
                  QUBFileNameText(path).c_str(), result.cut_short, result.cut_item ? result.cut_item : "");
    s_pdf = pdf;
    return true;
}

// A display is present unless the platform runs headless by setting.
static bool _Display_Present(void)
{
    const char* backend = QUBGetEnv("QUB_BACKEND");
    if (backend && strcmp(backend, "headless") == 0) return false;
    const char* x11 = QUBGetEnv("DISPLAY");
    const char* wayland = QUBGetEnv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// The user pressed a button and nothing opens: the box says why and where
// the written PDF lies (its path in the console's character set is the
// line on standard error the caller wrote).
static void _Tell_Pdf(const char* reason)
{
    PrintMessage("%s\nDie Druckliste ist als PDF geschrieben:\n%s", reason, s_pdf.c_str());
}

// The moment in which a viewer that cannot show the PDF gives up (ms).
static const int VIEWER_START_MS = 800;

void Quick_OLI_View(const char* title, const char* path)
{
    if (!_Render(title, path)) return;
    if (!_Display_Present()) {
        QUBReport("Druckliste als PDF: %s", s_pdf.c_str());
        return;
    }
    std::string opener = _Find_Program("xdg-open");
    const char* const argv[] = {opener.c_str(), s_pdf.c_str(), nullptr};
    const int pid = opener.empty() ? -1 : QUBSpawnv(2, opener.c_str(), argv);
    if (pid <= 0) {
        QUBReport("Druckliste: PDF-Betrachter (xdg-open) nicht startbar; PDF: %s", s_pdf.c_str());
        _Tell_Pdf("Der PDF-Betrachter (xdg-open) kann nicht gestartet werden.");
        return;
    }
    int code, signal;
    char failed[160];
    if (QUBWaitProcessEnd(pid, VIEWER_START_MS, &code, &signal) == 1 &&
        QUBProcessFailureText("Der PDF-Betrachter (xdg-open)", code, signal, failed, sizeof failed)) {
        QUBReport("Druckliste: %s PDF: %s", failed, s_pdf.c_str());
        _Tell_Pdf(failed);
    }
}

void Quick_OLI_Print(const char* title, const char* path)
{
    if (!_Render(title, path)) return;
    std::string lp = _Find_Program("lp");
    if (lp.empty()) {
        QUBReport("Druckliste: kein Druckdienst (lp) eingerichtet; PDF: %s", s_pdf.c_str());
        _Tell_Pdf("Es ist kein Druckdienst (lp) eingerichtet: nichts wurde gedruckt.");
        return;
    }
    std::string job = Viewer_Plain_Utf8(s_title.empty() ? s_path : s_title);
    const char* const argv[] = {lp.c_str(), "-t", job.c_str(), "--", s_pdf.c_str(), nullptr};
    int status = QUBSpawnv(0, lp.c_str(), argv);
    if (status != 0) {
        QUBReport("Druckliste: Drucken mit lp fehlgeschlagen (Status %d); PDF: %s", status,
                  s_pdf.c_str());
        char reason[96];
        snprintf(reason, sizeof reason, "Das Drucken mit lp ist fehlgeschlagen (Status %d).", status);
        _Tell_Pdf(reason);
    }
}
