// viewer_fonts.cpp - checks that fontconfig has the print font's families.
// A family pattern is substituted as cairo does it (configuration, then the
// defaults) and matched; the family names of the match are compared with the
// one asked for, ignoring case, as fontconfig compares them. The families
// checked are remembered for the life of the process, so that a batch run
// that writes many PDFs says it once.
#include "viewer/viewer_fonts.h"
#include "viewer/viewer_console.h"

#include <fontconfig/fontconfig.h>
#include <cerrno>
#include <cstdio>
#include <set>
#include <strings.h>

static std::set<std::string> s_checked;

int Viewer_Font_Family_Found(const char* family, std::string* matched)
{
    if (matched) matched->clear();
    if (!family || !*family) return -1;
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return -1;
    FcPatternAddString(pattern, FC_FAMILY, (const FcChar8*)family);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return -1;
    int found = 0, names = 0;
    FcChar8* name = nullptr;
    // A face may carry several family names ("DejaVu Sans", "DejaVu Sans
    // Condensed"): any of them is the family.
    for (; FcPatternGetString(match, FC_FAMILY, names, &name) == FcResultMatch; names++) {
        if (names == 0 && matched) *matched = (const char*)name;
        if (strcasecmp((const char*)name, family) == 0) found = 1;
    }
    FcPatternDestroy(match);
    return names ? found : -1;
}

int Viewer_Check_Font_Family(const char* family)
{
    if (!family || !s_checked.insert(family).second) return 1;
    std::string matched;
    int found = Viewer_Font_Family_Found(family, &matched);
    if (found == 1) return 1;
    char line[512];
    if (found == 0)
        snprintf(line, sizeof line, "Druckliste: Schriftart \"%s\" nicht installiert, statt ihrer"
                 " \"%s\" (Zeilen können anders umbrechen)", family, matched.c_str());
    else
        snprintf(line, sizeof line, "Druckliste: Schriftart \"%s\" nicht installiert, keine"
                 " andere gefunden", family);
    fprintf(stderr, "%s: ", program_invocation_short_name);
    Viewer_Console_Write(stderr, line);
    fputc('\n', stderr);
    return 0;
}
