// nadtable.cpp - the frame of the annex value tables: each piece is one
// "#SHOWTABLE" block of the print list, closed by "#END_OF_TEXT" where it
// stands alone.
#include "nad/nadtable.h"

#include "ktools/koliwrt.h"
#include "nad/nadnorm.h"
#include "nad/nadset.h"
#include "platform/qeltgrft.h"

static const char END[] = "#END_OF_TEXT\n";
// cm: the height of a table row in the viewer's print font (style 4), the
// most a row takes; a narrower table takes less.
static const double ROW_HEIGHT = 0.38;

Oli_Typed NAD_Printed_Name(void)
{
    return Oli_Typed_Text(NAD_Get_Name());
}

void NAD_Print_Title_Table(FILE* file, int designation, int with_annex)
{
    fprintf(file, "#SHOWTABLE\n0 0 1\n");
    fprintf(file, " %s", Norm_Designation(designation, 0, 0));
    if (with_annex) fprintf(file, ", NA %s", NAD_Printed_Name().c_str());
    fprintf(file, "\n");
    fprintf(file, "0 0 -1 -1\n");
    fputs(END, file);
    OLI_setYPositionCM(file, 1, -0.5);
}

void NAD_Print_Value_Head(FILE* file)
{
    fprintf(file, "#SHOWTABLE\n0 0 0\n");
    fprintf(file, "1 0 -1 -1 2\n 12 42\n");
    fprintf(file, " Kapitel      Wert                          Bedeutung\n");
}

void NAD_Keep_Rows(FILE* file, int rows)
{
    if (rows > 1) OLI_reserveSpaceCM(file, rows * ROW_HEIGHT);
}

void NAD_Print_Annex_Head(FILE* file)
{
    fprintf(file, "#SHOWTABLE\n1 1 0\n");
    fprintf(file, " Ausgewählte Bemessungsparameter des nationalen Anhangs\n");
    fprintf(file, " %s\n", NAD_Printed_Name().c_str());
    fprintf(file, "0 0 -1 -1\n");
    fputs(END, file);
}

void NAD_Print_Missing_Sections_Note(FILE* print)
{
    const char* missing = NAD_Missing_Sections_Note();
    if (print && missing[0]) Para_Printf(print, "%s%s\n", Print_Line_Prefix, Oli_Typed_Text(missing).c_str());
}

void NAD_Print_Unlisted_Annexes_Note(FILE* print)
{
    const char* unlisted = NAD_Unlisted_Annexes_Note();
    if (print && unlisted[0]) Para_Printf(print, "%s%s\n", Print_Line_Prefix, Oli_Typed_Text(unlisted).c_str());
}
