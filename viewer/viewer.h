// viewer.h - our stand-in for the environment's print-list viewer: renders a
// print list (VAV format) or a plan file of the plot tool to a paginated A4
// PDF. The viewer reads files and calls no program code.
// A print list's headings become the PDF's outline. Whatever the viewer does
// not understand is shown as a red mark where it stands and named on standard
// error, one line each ("<input>:<line>: <what>"); it is no failure.
#ifndef KX_VIEWER_VIEWER_H
#define KX_VIEWER_VIEWER_H

#include <cstdio>
#include <string>

struct Viewer_Result {
    int pages;      // pages of the PDF
    int problems;   // places not understood (each named on standard error)
};

// The input is a plan file when its first line begins with "qelt-Sketra",
// else a print list. title (CP850, may be null: the input's name) stands in
// the footer of every page. 0 on success; -1 when the input cannot be read,
// the PDF cannot be written or would replace the input (the same file under
// any name), after one line on standard error saying why.
int Viewer_Render_File(const char* input, const char* pdf, const char* title,
                       Viewer_Result* result);
int Viewer_Render_Print_List(const char* input, const char* pdf, const char* title,
                             Viewer_Result* result);
int Viewer_Render_Plan(const char* input, const char* pdf, const char* title,
                       Viewer_Result* result);

// The PDF beside an input: its extension (after the last '.' of the file
// name) replaced by ".pdf", or ".pdf" appended when it has none.
std::string Viewer_Pdf_Path(const char* input);

// The same for print-list bytes already in memory (base_dir resolves the
// relative paths of pictures).
int Viewer_Render_Print_List_Buffer(const char* data, unsigned long size, const char* base_dir,
                                    const char* source, const char* pdf, const char* title,
                                    Viewer_Result* result);
int Viewer_Render_Plan_Buffer(const char* data, unsigned long size, const char* source,
                              const char* pdf, const char* title, Viewer_Result* result);

// How the viewer's messages reach standard error: the writer gets the stream
// and a line of text in CP850 (the platform installs QUBConsoleWrite, which
// converts it to the terminal's character set). Null, the default, writes the
// text as UTF-8. File names in the messages are written as they are.
void Viewer_Set_Console_Writer(void (*writer)(FILE* stream, const char* cp850));

#endif
