// viewer_cairo.cpp - loading cairo and looking up its functions.
// The library stays loaded until the process ends: the surfaces and fonts it
// hands out may outlive any one print list.
#include "viewer/viewer_cairo.h"

#include "viewer/viewer_console.h"

#include <dlfcn.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

static const char CAIRO_LIBRARY[] = "libcairo.so.2";   // the run-time name of cairo 1.x

Viewer_Cairo_Calls Viewer_Cairo_Lib;

static void* s_library;

int Viewer_Load_Cairo(void)
{
    if (s_library) return 1;
    void* library = dlopen(CAIRO_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        Viewer_Report("Druckliste: cairo nicht ladbar: %s", dlerror());
        return 0;
    }
    const char* missing = nullptr;
#define VIEWER_CAIRO_LOOK_UP(name)                                          \
    if (!missing) {                                                         \
        void* address = dlsym(library, "cairo_" #name);                     \
        if (!address) missing = "cairo_" #name;                             \
        memcpy(&Viewer_Cairo_Lib.name, &address, sizeof address);           \
    }
    VIEWER_CAIRO_CALLS(VIEWER_CAIRO_LOOK_UP)
#undef VIEWER_CAIRO_LOOK_UP
    if (missing) {
        Viewer_Report("Druckliste: %s ohne %s", CAIRO_LIBRARY, missing);
        dlclose(library);
        return 0;
    }
    s_library = library;
    return 1;
}
