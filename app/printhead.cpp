// printhead.cpp - head of the position's print list, plot-font pictures and
// the preliminary remarks.
#include "app/printhead.h"

#include "app/startup.h"
#include "ktools/koliwrt.h"
#include "ktools/koliwrt_comment.h"
#include "ktools/koliwrt_head.h"
#include "ktools/version_file.h"
#include "lib/comppath.h"
#include "lib/outfile.h"
#include "platform/qeltgrft.h"
#include "platform/qeltwin.h"
#include "platform/qub_font.h"

#include <cerrno>
#include <cstring>
#include <string>

// The application number of this program. The other members of the family
// (150 to 179) have codes of their own, which belong to those programs: here
// they get "??" like any foreign number.
static const int APPLICATION_NUMBER = 180;
static const int VERSION_TEXT_SIZE = 512;

static void _Code(char code[3], const char* ours)
{
    strcpy(code, CurOb_Application_Number() == APPLICATION_NUMBER ? ours : "??");
}

void Get_Application_Digit_Code(char code[3])
{
    _Code(code, "K5");
}

void Get_Application_Letter_Code(char code[3])
{
    _Code(code, "R7");
}

// " POS. <number>[: <title>]", " <title>" or "".
static std::string _Contents_Line(const char* number, const char* title)
{
    const bool has_number = number && number[0];
    const bool has_title = title && title[0];
    if (has_number)
        return std::string(" POS. ") + Oli_Typed_Text(number).c_str() +
               (has_title ? std::string(": ") + Oli_Typed_Text(title).c_str() : "");
    if (has_title) return std::string(" ") + Oli_Typed_Text(title).c_str();
    return "";
}

// The print list is written as a new file beside the old one and replaces it
// only when Close_Print_List finds it whole; a failure says so on standard error.
static FILE* _Open_Print_List(void)
{
    char path[COMP_PATH_SIZE];
    if (!Make_Component_File_Name(path, Get_Print_List_File_Name(), sizeof path)) {
        QUBConsolePrintf(stderr, "kx-ec3k5: Druckliste %s%s kann nicht geschrieben werden: %s\n",
                         QUBFileNameText(Get_Component_Path()).c_str(), QUBFileNameText(Get_Print_List_File_Name()).c_str(), QUBErrorText(ENAMETOOLONG));
        errno = ENAMETOOLONG;
        return nullptr;
    }
    return Output_File_Open(path, "Druckliste");
}

FILE* Open_Print_List_With_Head(const char* number, const char* title, int no_new_page,
                                double reserve_cm, int suppress_numbering)
{
    FILE* print = _Open_Print_List();
    if (!print) return nullptr;
    Oli_Init_Headings(0, 0, suppress_numbering ? 3 : 1);
    Oli_Set_Bookmark_Depth(6);
    Oli_Set_Bookmark_Tree_Depth(1);
    if (!no_new_page) fprintf(print, "#NEWPAGE\n");
    Para_EndText(print);
    Para_Reset();
    OLI_reserveSpaceCM(print, reserve_cm);
    fprintf(print, "#CONTENTS\n%s\n", _Contents_Line(number, title).c_str());

    char key[16], digits[3], letters[3];
    Get_Application_Digit_Code(digits);
    snprintf(key, sizeof key, "KX-EC3%s", digits);
    const char* version = Read_Version_File(key);
    if (!version || !version[0]) return print;
    char text[VERSION_TEXT_SIZE];
    snprintf(text, sizeof text, "%s", version);
    Get_Application_Letter_Code(letters);
    if (strlen(text) >= 8) memcpy(text + 6, letters, 2);   // "KX-EC3K5" -> "KX-EC3R7"
    OLI_storeYPosition(print, 1);
    OLI_setMarginsCM(print, 1, 13.0, 0.0);
    fprintf(print, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n ╬S%s\n#END_OF_TEXT\n", Oli_Typed_Text(text).c_str());
    OLI_restoreYPosition(print, 1);
    OLI_setMarginsCM(print, 1, 0.0, 0.0);
    return print;
}

FILE* Open_Print_List_Plain(const char* number, const char* title, int no_new_page)
{
    FILE* print = _Open_Print_List();
    if (!print) return nullptr;
    if (!no_new_page) fprintf(print, "#NEWPAGE\n");
    OLI_setFlags(print, 896);
    OLI_setLayout(print, 4115);
    fprintf(print, "#CONTENTS\n POS. %s: %s\n", Oli_Typed_Text(number).c_str(), Oli_Typed_Text(title).c_str());
    return print;
}

int Close_Print_List(FILE* print)
{
    if (!print) return 1;
    Para_EndText(print);
    return Output_File_Commit(print);
}

void Oli_Ocm_Picture_Block(FILE* print, const char* name, double width_cm, double height_cm)
{
    if (!print || !name || !name[0] || width_cm < 1.0 || height_cm < 0.5) return;
    fprintf(print, "#SHOWGRAFIC\n0 0 0\n0 0 0\n");
    fprintf(print, "-1\n");
    fprintf(print, "0 %lf 0 %lf\n", width_cm, height_cm);
    fprintf(print, "27 0 %lf %%FONT%%\\%s.ocm\n", height_cm, name);
    fprintf(print, "-1\n");
}

void Oli_Preliminary_Remarks(FILE* print, const char* text)
{
    if (!print || !text || !text[0]) return;
    Para_Printf(print, "╬HVorbemerkungen\n");
    // Through the one writer of typed text: a byte the print font draws as a
    // sign of its own, or the escape byte, prints as its nearest letter.
    // Measured in the raster font of the print font's widths, as the comments.
    Pop_RFont(4096);
    Print_Wrapped_Text(print, text);
    Push_RFont();
    Para_AddSpace(0.3);
}
