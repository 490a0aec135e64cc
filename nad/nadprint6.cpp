// nadprint6.cpp - print table of the EN 1996-1-1 partial factors gamma_M
// (2.4.3 ultimate, 2.4.4 serviceability limit state).
#include "nad/nadprint6.h"

#include "nad/nadapp.h"
#include "nad/nadnorm.h"
#include "nad/nadset.h"
#include "nad/nadtable.h"
#include "platform/qeltgrft.h"

// Prints the masonry partial factors of the annex in force as one table whose rows depend on two
// show flags. NAD_Print_EC6 fetches the record, runs the filter and then writes heading, norm line
// and rows. The flags live in this static array, which the filter fills and the getter hands out,
// so they read as zero until the filter has run once.
static int s_show[NAD_EC6_RULES];

// Without masks the running program shows rule 0 only; rule 1 belongs to
// other programs of the family.
void NAD_EC6_Rule_Filter(void)
{
    const int masks = NAD_App_Has_Masks();
    s_show[0] = masks ? NAD_App_Rule_Visible(6, 0) : 1;
    s_show[1] = masks ? NAD_App_Rule_Visible(6, 1) : 0;
}

// The caller gets a pointer into the static array and must not free it; the next filter run
// changes the values it sees.
const int* NAD_EC6_Show_Flags(void)
{
    return s_show;
}

int NAD_Print_EC6(FILE* file)
{
    const NAD_EC6_Param* ec6 = NAD_Get_EC6();
    if (!file || !ec6) return 0;
    NAD_EC6_Rule_Filter();
    OLI_setFlags(file, 0x380);
    OLI_reserveSpaceCM(file, 6.0);
    NAD_Print_Annex_Head(file);
    OLI_setYPositionCM(file, 1, -0.5);
    fprintf(file, "#SHOWTABLE\n0 0 1\n");
    fprintf(file, " %s\n", Norm_Designation(NORM_EN_1996_1_1, 0, 0));
    fprintf(file, "0 0 -1 -1\n");
    fputs("#END_OF_TEXT\n", file);
    OLI_setYPositionCM(file, 1, -0.5);
    OLI_setMarginsCM(file, 1, 0, 0);
    NAD_Print_Value_Head(file);
    // The factor is left-aligned in five places, so 1.5 prints as "1.50 " and the text after it
    // keeps its column up to 99.99.
    static const char ROW[] = "              └╬\\M╬r = %-5.2lf                    %s\n";
    if (s_show[0]) {
        fprintf(file, " 2.4.3                                      Teilsicherheitsbeiwerte für "
                      "Mauerwerk\n");
        fprintf(file, "                                            im Grenzzustand der "
                      "Tragfähigkeit für die\n");
        fprintf(file, ROW, ec6->gamma_m_persistent,
                "- ständige und vorübergehende Bemessungssituation");
        // These rows need both flags, since they sit inside the block of rule 0.
        if (s_show[1]) {
            fprintf(file, ROW, ec6->gamma_m_accidental, "- außergewöhnliche Bemessungssituation");
            fprintf(file, ROW, ec6->gamma_m_earthquake, "- Erdbeben-Bemessungssituation");
        }
        fprintf(file, " 2.4.4        └╬\\M╬r = %-5.2lf                    im Grenzzustand der "
                      "Gebrauchstauglichkeit\n",
                ec6->gamma_m_service);
    }
    fputs("#END_OF_TEXT\n", file);
    return 0;
}
