// vav2pdf.cpp - reads a print list (VAV) or a plan file and writes it as a
// paginated A4 PDF: the way to read and print a verification report on this
// system. Usage: vav2pdf [-t TITLE] INPUT [OUTPUT.pdf]; the PDF goes beside
// the input when no output is named. Places the viewer does not understand
// are marked in the PDF and listed on standard error; they are no failure.
// A print list that ends inside an item (a list cut short) is converted as
// far as it goes. A list of any length is converted page by page in the
// memory of about a page; a plan file above 1 GiB is refused. An existing output that is a device, FIFO or socket is
// never replaced, nor is the input itself (by device and inode: a wrong call).
// Exit codes: 0 written (and --help: the usage on standard output); 1 input
// unreadable, neither a print list nor a plan file, or PDF not writable
// (nothing written); 2 a wrong call, also a PDF that is the input itself; 3 PDF written from a print list cut
// short, the line where it ends named on standard error.
#include "ktools/koliwrt.h"
#include "lib/codepage.h"
#include "platform/qeltwin.h"
#include "platform/qub_console.h"
#include "platform/qub_outputs.h"
#include "viewer/viewer.h"
#include "viewer/viewer_page.h"

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <iconv.h>
#include <langinfo.h>
#include <string>

// The usage: asked for with --help on standard output (exit code 0), after a
// wrong call on standard error (exit code 2).
static int _Usage(bool asked = false)
{
    fprintf(asked ? stdout : stderr, "Aufruf: vav2pdf [-t TITEL] DRUCKLISTE|PLANFILE [AUSGABE.pdf]\n");
    if (asked)
        QUBConsoleWrite(stdout, "  -t TITEL     der Titel in der Fußzeile jeder Seite\n"
                                "  AUSGABE.pdf  ohne sie das PDF neben der Eingabe, mit der Endung .pdf\n"
                                "Umgebung: keine\n"
                                "Rückgabewerte: 0 geschrieben; 1 Eingabe nicht lesbar, weder Druckliste noch\n"
                                "Planfile, oder PDF nicht schreibbar; 2 falscher Aufruf, auch ein PDF, das die\n"
                                "Eingabe selbst ist; 3 PDF aus einer Druckliste, die mitten in einem Eintrag endet\n");
    return asked ? 0 : 2;
}

// The title as typed, in the terminal's character set, in CP850 as the
// footer of the pages takes it: UTF-8 (any valid UTF-8 is taken for it) or
// the set's own text through UTF-8, each character CP850 lacks as its nearest
// letter (ł as l), the one conversion of the readers; then as the print list
// prints every typed text (ê not as the print font's arrow). As typed when
// the set has no converter or the text is none of it. *changed: the letters
// that print as another (Oli_Typed_Changed_Count).
static Oli_Typed _Title_Cp850(const char* typed, int* changed)
{
    std::string text = typed;
    Text_850_Changes changes;
    if (UTF8_To_850_In_Place(&text[0], &changes) >= 0) {
        text.resize(strlen(text.c_str()));
        *changed = Oli_Typed_Changed_Count(text.c_str(), 0, text.size(), &changes);
        return Oli_Typed_Text(text.c_str());
    }
    *changed = Oli_Typed_Changed_Count(typed, 0, strlen(typed), nullptr);
    setlocale(LC_CTYPE, "");
    iconv_t converter = iconv_open("UTF-8", nl_langinfo(CODESET));
    if (converter == (iconv_t)-1) return Oli_Typed_Text(typed);
    std::string utf8;
    char* in = const_cast<char*>(typed);
    size_t in_left = strlen(typed);
    bool ok = true;
    while (ok && in_left > 0) {
        char buffer[256];
        char* to = buffer;
        size_t to_left = sizeof buffer;
        ok = iconv(converter, &in, &in_left, &to, &to_left) != (size_t)-1 || errno == E2BIG;
        utf8.append(buffer, (size_t)(to - buffer));
    }
    iconv_close(converter);
    if (!ok || UTF8_To_850_In_Place(&utf8[0], &changes) < 0) return Oli_Typed_Text(typed);
    utf8.resize(strlen(utf8.c_str()));
    *changed = Oli_Typed_Changed_Count(utf8.c_str(), 0, utf8.size(), &changes);
    return Oli_Typed_Text(utf8.c_str());
}

int main(int argc, char** argv)
{
    QUBProgramStart();   // a file size limit fails a write with EFBIG, not by a signal
    if (argc == 2 && strcmp(argv[1], "--help") == 0) return _Usage(true);
    Oli_Typed title;
    bool titled = false;
    int changed = 0;
    int i = 1;
    if (i + 1 < argc && strcmp(argv[i], "-t") == 0) {
        title = _Title_Cp850(argv[i + 1], &changed);
        titled = true;
        i += 2;
    }
    if (i >= argc || argc - i > 2 || argv[i][0] == '-') return _Usage();
    // Letters of the title that the footer prints as others are said once.
    if (changed > 0) QUBConsolePrintf(stderr, "vav2pdf: %s\n", Oli_Typed_Changed_Line("Titel (-t)", changed).c_str());
    const char* input = argv[i];
    std::string pdf = i + 1 < argc ? argv[i + 1] : Viewer_Pdf_Path(input);
    // The PDF never replaces its input (the same file by device and inode,
    // also through a link): a wrong call. Outputs that a killed run left cut
    // off beside the input are completed before it is read, and what a killed
    // run left beside the PDF goes.
    if (QUBRefuseOutputOverInput(pdf.c_str(), "PDF", &input, 1)) return 2;
    QUBRemoveLeftTemporaries(QUBFolderOf(input).c_str(), 0);
    QUBRemoveLeftTemporaries(QUBFolderOf(pdf.c_str()).c_str(), 0);
    Viewer_Set_Console_Writer(QUBConsoleWrite);
    Viewer_Set_Error_Text(QUBErrorTextConsole);
    Viewer_Set_Rename(QUBRenameReplacing);   // a link at the PDF's name is replaced and told
    // The PDF is all this program makes: the layout boxes, one a line of the
    // list, are not kept, so that its memory follows a page, not the list.
    Viewer_Page_Keep_Boxes(0);
    Viewer_Result result;
    if (Viewer_Render_File(input, pdf.c_str(), titled ? title.c_str() : nullptr, &result) != 0) return 1;
    printf("%s: %d Seite%s", pdf.c_str(), result.pages, result.pages == 1 ? "" : "n");
    if (result.problems > 0)
        printf(", %d Stelle%s nicht verstanden", result.problems, result.problems == 1 ? "" : "n");
    printf("\n");
    if (result.cut_short > 0) {
        fprintf(stderr,
                "vav2pdf: Druckliste: \"%s\" endet in Zeile %d mitten in einem Eintrag (%s), das PDF reicht bis "
                "dorthin\n",
                input, result.cut_short, result.cut_item ? result.cut_item : "");
        return 3;
    }
    return 0;
}
