// viewer_fonts.h - the font families the print font asks fontconfig for.
// cairo's font selection hands over whatever family fontconfig matches, and a
// wider face than the one asked for breaks the print list's lines before the
// writer's tab stops: the viewer checks the match and says so when another
// family stands in.
#ifndef KX_VIEWER_VIEWER_FONTS_H
#define KX_VIEWER_VIEWER_FONTS_H

#include <string>

// 1 when fontconfig's best match for the family (regular, upright) is that
// family itself, 0 when another family stands in (its name in *matched, when
// given), -1 when fontconfig matches nothing at all.
int Viewer_Font_Family_Found(const char* family, std::string* matched);

// Checks the family once per process: where another family stands in, one
// line on standard error names both; the PDF is still drawn, with the stand-in.
// 1 when the family was found (or checked before), 0 otherwise.
int Viewer_Check_Font_Family(const char* family);

#endif
