// viewer.cpp - the viewer's face: a print list read item by item by the
// print-list renderer, a plan file read whole by the plan renderer.
#include "viewer/viewer.h"

#include "viewer/spf_read.h"
#include "viewer/vav_read.h"
#include "viewer/viewer_console.h"
#include "viewer/viewer_fileid.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

// A plan file is read whole; its size is checked before it is read. A print
// list has no such limit: it is read item by item.
static const size_t MAX_PLAN = (size_t)1 << 30;
static const char   MAX_PLAN_TEXT[] = "1 GiB";

// The checks before the input is read: false after one line on standard
// error when the PDF would overwrite it.
static bool _Checked(const char* input, const char* pdf, Viewer_Result* result)
{
    if (result) *result = {0, 0, 0, nullptr};
    // The PDF never replaces the input itself (the same file under any name,
    // as "vav2pdf x.pdf" would make it).
    if (input != nullptr && Viewer_Same_File(input, pdf)) {
        Viewer_Report("Druckliste: PDF \"%s\" ist die Eingabe selbst, nichts geschrieben", pdf);
        return false;
    }
    return true;
}

// The one line for an input that cannot be read (errno tells why); a file
// over a limit names it.
static void _Unreadable(const char* input, int error)
{
    if (error == EFBIG)
        Viewer_Report("Druckliste: \"%s\" nicht lesbar: %s (mehr als %s)", input ? input : "",
                      Viewer_Error_Text(error), MAX_PLAN_TEXT);
    else
        Viewer_Report("Druckliste: \"%s\" nicht lesbar: %s", input ? input : "", Viewer_Error_Text(error));
}

static std::string _Directory(const char* path)
{
    const char* slash = strrchr(path, '/');
    return slash ? std::string(path, slash == path ? 1 : (size_t)(slash - path)) : std::string(".");
}

// The print list at input rendered as it is read; with `check` refused
// unless it looks like one (Vav_Is_Print_List).
static int _Render_List(const char* input, const char* pdf, const char* title, bool check,
                        Viewer_Result* result)
{
    Vav_Reader* reader = input ? Vav_Reader_Open_File(input) : nullptr;
    if (!reader) {
        _Unreadable(input, input ? errno : ENOENT);
        return -1;
    }
    int status = -1;
    if (check && !Vav_Reader_Is_Print_List(reader))
        Viewer_Report("Druckliste: \"%s\" ist weder eine Druckliste noch ein Planfile, nichts geschrieben", input);
    else
        status = Viewer_Render_Print_List_Reader(reader, _Directory(input).c_str(), input, pdf, title, result);
    Vav_Reader_Close(reader);
    return status;
}

int Viewer_Render_Print_List(const char* input, const char* pdf, const char* title,
                             Viewer_Result* result)
{
    if (!_Checked(input, pdf, result)) return -1;
    return _Render_List(input, pdf, title, false, result);
}

int Viewer_Render_Plan(const char* input, const char* pdf, const char* title, Viewer_Result* result)
{
    if (!_Checked(input, pdf, result)) return -1;
    std::string data;
    if (input == nullptr || !Viewer_Read_Whole_File(input, MAX_PLAN, &data)) {
        _Unreadable(input, input ? errno : ENOENT);
        return -1;
    }
    return Viewer_Render_Plan_Buffer(data.data(), data.size(), input, pdf, title, result);
}

int Viewer_Render_File(const char* input, const char* pdf, const char* title, Viewer_Result* result)
{
    if (!_Checked(input, pdf, result)) return -1;
    // A plan file is told by its first bytes (Spf_Is_Plan).
    std::string start;
    if (input == nullptr || !Viewer_Read_File_Start(input, 64, &start)) {
        _Unreadable(input, input ? errno : ENOENT);
        return -1;
    }
    if (Spf_Is_Plan(start.data(), start.size())) return Viewer_Render_Plan(input, pdf, title, result);
    return _Render_List(input, pdf, title, true, result);
}

std::string Viewer_Pdf_Path(const char* input)
{
    std::string path = input ? input : "";
    size_t slash = path.rfind('/');
    size_t dot = path.rfind('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash + 1)) path.resize(dot);
    return path + ".pdf";
}
