// qub_viewer.cpp - stand-in for the print-list viewer of the GUI library.
// The viewer itself is not part of this layer yet: Quick_OLI_View records the
// title and the path of the print list it was asked to show and returns, so
// callers and tests can see what would have been shown.
#include "platform/qeltwin.h"

#include <string>

static std::string s_title;
static std::string s_path;

void Quick_OLI_View(const char* title, const char* path)
{
    s_title = title ? title : "";
    s_path = path ? path : "";
}

const char* Quick_OLI_View_Last_Title(void) { return s_title.c_str(); }
const char* Quick_OLI_View_Last_Path(void) { return s_path.c_str(); }
