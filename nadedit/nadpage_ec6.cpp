// nadpage_ec6.cpp - the annex editor page of EN 1996-1-1: the material factor
// gamma_M of masonry for the ultimate limit state (2.4.3, per design
// situation) and for serviceability (2.4.4). The fields point straight into
// the record; the page itself never writes into it.
#include "nadedit/nadpage_ec6.h"

#include "lib/sva_items.h"
#include "nad/nadapp.h"
#include "nadedit/nadpage.h"
#include "platform/qub_screen.h"

static NAD_Page_Frame s_page;
static int s_expanded = 1;    // "EN 1996-1-1 (Eurocode 6)", kept for the run

// Application numbers that check masonry also for the accidental and the
// earthquake design situation; the registry data of this installation names
// none, so without masks those rows stay hidden.
static const int s_extra_apps[] = {-1};

static int _Uses_Extra_Situations(int app)
{
    for (int number : s_extra_apps)
        if (number >= 0 && number == app) return 1;
    return 0;
}

int NAD_EC6_Row(int area, int y, int height, const char* chapter, const char* parameter,
                const char* explanation, int style)
{
    return NAD_Page_Row(&s_page, area, y, height, chapter, parameter, explanation, style);
}

static void _Small(int area, int x, int y, const char* text)
{
    Add_Text_to_SVA(area, x, y, text, NAD_STYLE_SMALL, BLACK_CI, 0);
}

int NAD_EC6_Page(int area, NAD_EC6_Param* record, int editable)
{
    int clause = 0, extra = 0;
    if (NAD_App_Has_Masks() == 1) {
        clause = NAD_App_Rule_Visible(6, 0);
        extra = NAD_App_Rule_Visible(6, 1);
    } else {
        clause = 1;
        extra = _Uses_Extra_Situations(NAD_App_Current());
    }
    NAD_Page_Begin(&s_page, &NAD_ROW_RULE_EC6, area, editable);
    Add_Box_to_SVA(area, 4, 7, 382, 26, s_page.header_colour);
    Add_Check_Box_to_SVA(area, 26, 20, "EN 1996-1-1 (Eurocode 6)", NAD_STYLE_BOLD, BLACK_CI, &s_expanded,
                         &s_page.section_enable);
    if (!s_expanded || !record) return NAD_Page_End(area);

    NAD_EC6_Row(area, 39, 11, "", "", "", NAD_STYLE_NORMAL);
    NAD_Page_Column_Header(&s_page, area, 50);
    if (clause) {
        NAD_EC6_Row(area, 80, 23, "2.4.3", "", "", NAD_STYLE_NORMAL);
        _Small(area, 206, 75, "Materialsicherheitsbeiwerte");
        _Small(area, 206, 86, "im Grenzzustand der Tragfähigkeit");
        NAD_EC6_Row(area, 103, 24, "(1)", "", "", NAD_STYLE_NORMAL);
        NAD_Page_Symbol_At(area, 127, 103, NAD_GLYPH_GAMMA, 135, "M");
        _Small(area, 206, 109, "Bemessungssituation:");
        NAD_Page_Grey_Line(&s_page, area, 67, 110, 186);
        NAD_EC6_Row(area, 127, 18, "", "", "ständig und vorübergehend", NAD_STYLE_SMALL);
        NAD_Page_Large_Factor(&s_page, area, 106, 127, &record->gamma_m_persistent, 5);
        int y = 145;
        if (extra) {
            NAD_EC6_Row(area, 145, 18, "", "", "außergewöhnlich", NAD_STYLE_SMALL);
            NAD_Page_Large_Factor(&s_page, area, 106, 145, &record->gamma_m_accidental, 5);
            NAD_EC6_Row(area, 163, 18, "", "", "Erdbeben", NAD_STYLE_SMALL);
            NAD_Page_Large_Factor(&s_page, area, 106, 163, &record->gamma_m_earthquake, 5);
            y = 181;
        }
        NAD_EC6_Row(area, y, 7, "", "", "", NAD_STYLE_NORMAL);
        NAD_EC6_Row(area, y + 7, 23, "2.4.4", "", "", NAD_STYLE_NORMAL);
        _Small(area, 206, y + 2, "Materialsicherheitsbeiwert");
        _Small(area, 206, y + 13, "im Grenzzustand der Gebrauchstaugl.");
        NAD_Page_Large_Factor(&s_page, area, 106, y + 7, &record->gamma_m_service, 5);
        NAD_EC6_Row(area, y + 25, 7, "", "", "", NAD_STYLE_NORMAL);
    }
    return NAD_Page_End(area);
}
