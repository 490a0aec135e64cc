// qub_viewer.cpp - stand-in for the print-list viewer of the GUI library.
// The viewer itself is not part of this layer yet: Quick_OLI_View records the
// title and the path of the print list it was asked to show and returns, so
// callers and tests can see what would have been shown.
#include "platform/qeltwin.h"

#include <string>

static std::string _Title;
static std::string _Path;

void Quick_OLI_View(const char* title, const char* path)
{
    _Title = title ? title : "";
    _Path = path ? path : "";
}

const char* Quick_OLI_View_Last_Title(void) { return _Title.c_str(); }
const char* Quick_OLI_View_Last_Path(void) { return _Path.c_str(); }
