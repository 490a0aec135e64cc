// viewer.h - our stand-in for the environment's print-list viewer: renders a
// print list (VAV format) or a plan file of the plot tool to a paginated A4
// PDF. The viewer reads files and calls no program code.
// A print list's headings become the PDF's outline. Whatever the viewer does
// not understand is shown as a red mark where it stands and named on standard
// error, one line each ("<input>:<line>: <what>"); it is no failure.
#ifndef KX_VIEWER_VIEWER_H
#define KX_VIEWER_VIEWER_H

// With the face come the renderers of bytes in memory
// (Viewer_Render_Print_List_Buffer, Viewer_Render_Plan_Buffer), the
// Viewer_Result they answer and the console writer (Viewer_Set_Console_Writer).
#include "viewer/spf_render.h"
#include "viewer/vav_render.h"
#include "viewer/viewer_console.h"
#include "viewer/viewer_result.h"

#include <string>

// The input is a plan file when its first line begins with "qelt-Sketra",
// else a print list. title (CP850, may be null: the input's name) stands in
// the footer of every page. 0 on success; -1 when the input cannot be read,
// the PDF cannot be written or would replace the input (the same file under
// any name), after one line on standard error saying why; Viewer_Render_File
// also when the input is neither a plan file nor a print list
// (Vav_Is_Print_List). A print list cut short is rendered as far as it goes
// and answers 0 with result->cut_short its last line. A print list is read
// item by item as its pages are drawn, whatever its size; a plan file is read
// whole, and one above 1 GiB is refused by its size before it is read.
int Viewer_Render_File(const char* input, const char* pdf, const char* title,
                       Viewer_Result* result);
int Viewer_Render_Print_List(const char* input, const char* pdf, const char* title,
                             Viewer_Result* result);
int Viewer_Render_Plan(const char* input, const char* pdf, const char* title,
                       Viewer_Result* result);

// The PDF beside an input: its extension (after the last '.' of the file
// name) replaced by ".pdf", or ".pdf" appended when it has none.
std::string Viewer_Pdf_Path(const char* input);

#endif
