// viewer.cpp - the viewer's face: an input file read whole and handed to the
// print-list or the plan renderer.
#include "viewer/viewer.h"

#include "viewer/spf_read.h"
#include "viewer/vav_read.h"
#include "viewer/viewer_console.h"
#include "viewer/viewer_fileid.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

static const size_t MAX_INPUT = (size_t)1 << 30;

// The input read whole; false after one line on standard error when it
// cannot be read or the PDF would overwrite it.
static bool _Read(const char* input, const char* pdf, std::string* data, Viewer_Result* result)
{
    if (result) *result = {0, 0, 0};
    // The PDF never replaces the input itself (the same file under any name,
    // as "vav2pdf x.pdf" would make it).
    if (input != nullptr && Viewer_Same_File(input, pdf)) {
        Viewer_Report("Druckliste: PDF \"%s\" ist die Eingabe selbst, nichts geschrieben", pdf);
        return false;
    }
    if (input != nullptr && Viewer_Read_Whole_File(input, MAX_INPUT, data)) return true;
    Viewer_Report("Druckliste: \"%s\" nicht lesbar: %s", input ? input : "", Viewer_Error_Text(errno));
    return false;
}

static std::string _Directory(const char* path)
{
    const char* slash = strrchr(path, '/');
    return slash ? std::string(path, slash == path ? 1 : (size_t)(slash - path)) : std::string(".");
}

int Viewer_Render_Print_List(const char* input, const char* pdf, const char* title,
                             Viewer_Result* result)
{
    std::string data;
    if (!_Read(input, pdf, &data, result)) return -1;
    return Viewer_Render_Print_List_Buffer(data.data(), data.size(), _Directory(input).c_str(),
                                           input, pdf, title, result);
}

int Viewer_Render_Plan(const char* input, const char* pdf, const char* title, Viewer_Result* result)
{
    std::string data;
    if (!_Read(input, pdf, &data, result)) return -1;
    return Viewer_Render_Plan_Buffer(data.data(), data.size(), input, pdf, title, result);
}

int Viewer_Render_File(const char* input, const char* pdf, const char* title, Viewer_Result* result)
{
    std::string data;
    if (!_Read(input, pdf, &data, result)) return -1;
    if (Spf_Is_Plan(data.data(), data.size()))
        return Viewer_Render_Plan_Buffer(data.data(), data.size(), input, pdf, title, result);
    if (!Vav_Is_Print_List(data.data(), data.size())) {
        Viewer_Report("Druckliste: \"%s\" ist weder eine Druckliste noch ein Planfile, nichts geschrieben", input);
        return -1;
    }
    return Viewer_Render_Print_List_Buffer(data.data(), data.size(), _Directory(input).c_str(),
                                           input, pdf, title, result);
}

std::string Viewer_Pdf_Path(const char* input)
{
    std::string path = input ? input : "";
    size_t slash = path.rfind('/');
    size_t dot = path.rfind('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash + 1)) path.resize(dot);
    return path + ".pdf";
}
