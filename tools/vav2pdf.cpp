// vav2pdf.cpp - reads a print list (VAV) or a plan file and writes it as a
// paginated A4 PDF: the way to read and print a verification report on this
// system. Usage: vav2pdf [-t TITLE] INPUT [OUTPUT.pdf]; the PDF goes beside
// the input when no output is named. Places the viewer does not understand
// are marked in the PDF and listed on standard error; they are no failure.
// Exit codes: 0 written, 1 input unreadable or PDF not writable, 2 usage.
#include "platform/qeltwin.h"
#include "viewer/viewer.h"

#include <cstdio>
#include <cstring>
#include <string>

static int _Usage(void)
{
    fprintf(stderr, "Aufruf: vav2pdf [-t TITEL] DRUCKLISTE|PLANFILE [AUSGABE.pdf]\n");
    return 2;
}

int main(int argc, char** argv)
{
    const char* title = nullptr;
    int i = 1;
    if (i + 1 < argc && strcmp(argv[i], "-t") == 0) {
        title = argv[i + 1];
        i += 2;
    }
    if (i >= argc || argc - i > 2 || argv[i][0] == '-') return _Usage();
    const char* input = argv[i];
    std::string pdf = i + 1 < argc ? argv[i + 1] : Viewer_Pdf_Path(input);
    Viewer_Set_Console_Writer(QUBConsoleWrite);
    Viewer_Result result;
    if (Viewer_Render_File(input, pdf.c_str(), title, &result) != 0) return 1;
    printf("%s: %d Seite%s", pdf.c_str(), result.pages, result.pages == 1 ? "" : "n");
    if (result.problems > 0) printf(", %d Stellen nicht verstanden", result.problems);
    printf("\n");
    return 0;
}
