// nadpage_ec2.cpp - the annex editor page of EN 1992: partial factors of
// 2.4.2.4, the concrete cover of 4.4.1, the reduction factors alpha_cc and
// alpha_ct, redistribution (5.5), slenderness, the shear and torsion
// parameters of 6.2 and 11.6, crack widths, deflections, minimum
// reinforcement, the fire parameters of EN 1992-1-2 and the bridge values of
// EN 1992-2. A parameter the annex may give as a constant or as a function of
// x has a mode choice (1 constant, 2 function of x) and edits one double: the
// constant, or x. The fields point straight into the record; the build itself
// never writes into it (the fixed values of a German annex are set by
// NAD_EC2_Apply_Fixed_Values when the host takes an edit or saves).
#include "nadedit/nadpage_ec2.h"

#include "lib/sva_items.h"
#include "nad/nadio.h"
#include "nadedit/nadpage.h"
#include "platform/qub_screen.h"

// Lays out the EN 1992 page from top to bottom in three collapsible sections: buildings, fire and
// bridges. NAD_EC2_Page stores the rule flags, area, record and annex kind in statics, and the
// helpers read them from there, so the block functions work only within a build. A block takes the
// y of its top, adds its rows if its flags are set, and hands back the y for the next one, or its
// own y when hidden. The offsets inside a block are fixed numbers fitted to the row heights, so a
// changed height means changing the later offsets and the returned sum too.
static NAD_Page_Frame s_page;
// 1 is open. The header check boxes write here, so a section stays open or closed over later
// builds, whichever record they show.
static int s_expanded_1_1 = 1, s_expanded_1_2 = 0, s_expanded_2 = 1;
static const int* s_show;      // rule show-flags of the current build
static int s_nade;             // annex of the German kind
static int s_area;
// _Value finds a field's range through this pointer, so it has to be set before the first value is
// added.
static const NAD_EC2_Param* s_record;   // the record the page is built of

enum { N = NAD_STYLE_NORMAL, S = NAD_STYLE_SMALL };

int NAD_EC2_Row(int area, int y, int height, const char* chapter, const char* parameter,
                const char* explanation, int style)
{
    return NAD_Page_Row(&s_page, area, y, height, chapter, parameter, explanation, style);
}

// Null or annex number 0 is left untouched. The comparison is made before the writes: with k_fire
// 0.9 and km_fire 1.0 both end at 1.0 and the result is 1, while a second call returns 0.
int NAD_EC2_Apply_Fixed_Values(NAD_EC2_Param* record)
{
    if (!record || record->number == 0) return 0;
    const int changed = record->k_fire != 1.0 || record->km_fire != 1.0;
    record->k_fire = 1.0;
    record->km_fire = 1.0;
    return changed;
}

static void _Text(int x, int y, const char* text, int style = S)
{
    Add_Text_to_SVA(s_area, x, y, text, style, BLACK_CI, 0);
}

// Draws the boxes and the chapter number only; the explanation is added apart, because its lines
// often sit a few pixels above and below y. With the EC2 rule a box reaches from y - 5 to y + h,
// so the next row at y + h overlaps it by 5 and no gap shows.
static int _Row(int y, int h, const char* chapter = "")
{
    return NAD_EC2_Row(s_area, y, h, chapter, "", "", N);
}

// Explanation lines at 206: one line at y1, a second at y2 when given.
static void _Explain(int y1, const char* a, int y2 = 0, const char* b = nullptr, int y3 = 0,
                     const char* c = nullptr)
{
    _Text(206, y1, a);
    // A null text drops its line whatever y comes with it; the stress rows of the bridges rely on
    // this for their optional second line.
    if (b) _Text(206, y2, b);
    if (c) _Text(206, y3, c);
}

// A clause heading row (chapter and a one- or two-line explanation at y-5, y+6).
static void _Heading(int y, int h, const char* chapter, const char* a, const char* b = nullptr)
{
    _Row(y, h, chapter);
    if (b) _Explain(y - 5, a, y + 6, b);
    else _Explain(y, a);
}

// A value of the page: bounded where it is typed by the range the annex
// reader takes it within (NAD_EC2_Field_Range), the refusal naming the field.
static void _Value(int x, int y, double* v, const char* format = "%5.2f", int locked = 0)
{
    // v has to be a member of the record being built, as the range is looked up from the record
    // and this address. locked ties the field to the frame's zero flag.
    NAD_Page_Ranged(&s_page, s_area, x, y, v, format, locked, NAD_EC2_Field_Range(s_record, v));
}

// A symbol at 67 with its subscript drawn over it at 67 (leading blanks).
static void _Symbol(int y, const char* symbol, const char* sub)
{
    _Text(67, y, symbol, N);
    // The leading blanks of sub make room for the letter. An empty sub is skipped, as for the
    // plain k of 6.2.4.
    if (sub && *sub) _Text(67, y + 2, sub);
}

// A value or a function of x at y0.
struct Value_Or_Function {
    // The callers fill this struct by position, so a member inserted or moved among the others
    // shifts the values in the calls of _Vf.
    const char* symbol;      // "   k", "   " NU ...: three blanks and the letter, padded
    const char* sub;         // at (75, y0+2)
    int*        mode;        // 1 constant, 2 function of x
    double*     value;
    const char* format1;     // mode 1
    const char* format2;     // mode 2
    int         short_text;  // "= Funkt. von x" at 99 instead of "= Funktion von x" at 87
    int         locked;      // both choices locked (the mode is chosen elsewhere)
    int         nade;        // German-annex variant of 9.2.1.1, 9.2.2, 9.6.2
    int         x_label_nade;   // 9.6.2: the "x" label of mode 1 on every annex
    int         tail;        // TAIL_GAMMA_C: x at 121 followed by "/gamma_c" (v_min);
                             // TAIL_ETA: the constant at 121 followed by "eta_1" (lightweight nu)
};

enum { TAIL_NONE = 0, TAIL_GAMMA_C = 1, TAIL_ETA = 2 };

// Two radio buttons set *mode, 1 at y0 and 2 at y0 + 18, and one double serves both: the constant
// in mode 1, x in mode 2. Changing the mode keeps the number, so 0.60 typed as a constant becomes
// x = 0.60. The field is added only beside the active choice, so the page has to be built again
// after a mode change. Any mode but 2 counts as constant.
static void _Vf(int y0, int height, const Value_Or_Function& f)
{
    // A height of 0 adds no boxes; 5.5 uses that to put its first function over a row it has
    // already added.
    _Row(y0, height);
    // locked holds only the two mode buttons; the number stays editable. It is used where two
    // clauses share one mode member and the other clause sets it.
    int* enabled = f.locked ? &s_page.zero : &s_page.field_enable;
    // The label is blank because the symbol is added as separate texts at the same place, letter
    // and subscript in different styles.
    NAD_Page_Choice(&s_page, s_area, 55, y0, "    ", S, 1, f.mode, enabled);
    NAD_Page_Choice(&s_page, s_area, 55, y0 + 18, "    ", S, 2, f.mode, enabled);
    _Text(55, y0, f.symbol, N);
    _Text(75, y0 + 2, f.sub);
    if (*f.mode != 2) {
        // The field moves left from 136 to 121 to leave room for the factor eta_1 behind it.
        if (f.tail == TAIL_ETA) {
            _Value(121, y0, f.value, f.format1);
            _Text(171, y0, " " NAD_GLYPH_ETA, N);
            _Text(183, y0 + 2, "1");
        } else {
            _Value(136, y0, f.value, f.format1);
        }
        // The German variant has no x line here, except in 9.6.2, which sets x_label_nade.
        if (!f.nade || f.x_label_nade) _Text(55, y0 + 18, "   x    ", N);
        _Text(82, y0 + 18, "(Funktion wird ignoriert)");
    } else if (f.nade) {
        // In the German variant mode 2 takes no number: the page only refers to the national
        // annex, no field is added, and the value in the record stays as it is.
        _Text(105, y0, "(Fkt. wird ignoriert)");
        _Text(55, y0 + 18, f.symbol, N);
        _Text(75, y0 + 20, f.sub);
        _Text(105, y0 + 18, "s. NA-DE");
    } else {
        if (f.short_text) _Text(99, y0, "= Funkt. von x", N);
        else _Text(87, y0, "= Funktion von x", N);
        // Here the number is x and stands on the second line. For TAIL_GAMMA_C the term shown is x
        // / gamma_c, so the field again moves to 121. The division is only displayed: the record
        // holds x alone.
        _Text(55, y0 + 18, "   mit x =", N);
        if (f.tail == TAIL_GAMMA_C) {
            _Value(121, y0 + 18, f.value, f.format2);
            _Text(178, y0 + 18, "/" NAD_GLYPH_GAMMA, N);
            _Text(193, y0 + 20, "c");
        } else {
            _Value(136, y0 + 18, f.value, f.format2);
        }
    }
}

static void _Picture(const char* file, int top, int bottom)
{
    Add_Bitmap_to_SVA(s_area, file, 206, top, 382, bottom, WHITE_CI);
}

static const char* const NU = "   " NAD_GLYPH_NU "     ";

// The two-symbol situation table (2.4.2.4): heading at y, value rows from y+24.
static int _Situations(int y, double* gc, double* gs)
{
    // gc and gs need four elements each, in the order of the labels below. The result is the y
    // under the last row: from y = 103 the rows start at 127 and end at 199 with four situations,
    // or at 145 with one.
    _Row(y, 24, "(1)");
    _Text(97, y, NAD_GLYPH_GAMMA, N);
    _Text(105, y + 2, "c");
    _Text(156, y, NAD_GLYPH_GAMMA, N);
    _Text(164, y + 2, "s");
    _Explain(y - 5, "im Grenzzustand der Tragfähigkeit", y + 6, "Bemessungssituation:");
    NAD_Page_Grey_Line(&s_page, s_area, 67, y + 7, 186);
    static const char* const labels[4] = {"ständig und vorübergehend", "Ermüdung", "Erdbeben", "außergewöhnlich"};
    // Without flag 1 only the first situation is listed; the other three factors stay in the
    // record unseen.
    const int rows = s_show[1] ? 4 : 1;
    int r = y + 24;
    for (int i = 0; i < rows; i++, r += 18) {
        NAD_EC2_Row(s_area, r, 18, "", "", labels[i], S);
        NAD_Page_Factor(&s_page, s_area, 76, r, &gc[i], 5);
        NAD_Page_Factor(&s_page, s_area, 136, r, &gs[i], 5);
    }
    return r;
}

// 2.4.2.4 Teilsicherheitsbeiwerte für Beton und Betonstahl
static int _Clause_2_4_2_4(int b, NAD_EC2_Param* r)
{
    // From b = 80 with four situations, the table ends at 199, paragraph (2) stands at 206 and the
    // block returns 237. The rows of height 7 are spacers that carry the box colour through.
    const int* w = s_show;
    if (w[0]) {
        _Heading(b, 23, "2.4.2.4", "Teilsicherheitsbeiwerte für", "Beton und Betonstahl");
        int y = _Situations(b + 23, r->gamma_c_a, r->gamma_s_a);
        _Row(y, 7);
        _Row(y + 7, 24, "(2)");
        _Explain(y + 2, "im Grenzzustand der", y + 13, "Gebrauchstauglichkeit");
        NAD_Page_Factor(&s_page, s_area, 76, y + 7, &r->gamma_c_ser, 5);
        NAD_Page_Factor(&s_page, s_area, 136, y + 7, &r->gamma_s_ser, 5);
        _Row(y + 31, 7);
        b = y + 38;
    }
    return b;
}

// 3.1.6 Bemessungswerte der Betondruck- und Betonzugfestigkeit
static int _Clause_3_1_6(int b, NAD_EC2_Param* r)
{
    const int* w = s_show;
    // Flag 30 is needed on top of one of the two factor flags. It also governs 6.2.3 and parts of
    // 6.2.2, 6.8.4 and 9.5.2 in the building section.
    if (w[30] && (w[2] || w[3])) {
        _Heading(b, 23, "3.1.6", "Bemessungswerte der Betondruck-", "und Betonzugfestigkeit");
        int y = b + 23;
        if (w[2]) {
            _Row(y, 34, "(1)P");
            _Symbol(y, NAD_GLYPH_ALPHA, "   cc");
            _Explain(y - 5, "Abminderungsbeiwert für die", y + 6, "Betondruckfestigkeit");
            // This factor has a range constant of its own, so it is passed directly and does not
            // go through the lookup that _Value makes.
            NAD_Page_Ranged(&s_page, s_area, 136, y, &r->alpha_cc, "%5.2f", 0, &NAD_RANGE_ALPHA_CC);
            y += 34;
        }
        if (w[3]) {
            _Row(y, 34, "(2)P");
            _Symbol(y, NAD_GLYPH_ALPHA, "   ct");
            _Explain(y - 5, "Abminderungsbeiwert für die", y + 6, "Betonzugfestigkeit");
            _Value(136, y, &r->alpha_ct);
        }
        // The block takes 107 whether one factor or both are shown; the heading and two rows use
        // 91 of it.
        b += 107;
    }
    return b;
}

// 11.3.5 and 12.3.1 Bemessungswerte der Betondruck- und Betonzugfestigkeit (Leichtbeton, unbewehrter Beton)
static int _Clauses_11_3_5_and_12_3_1(int b, NAD_EC2_Param* r)
{
    const int* w = s_show;
    for (int k = 0; k < 2; k++) {   // 11.3.5 (rule 4) and 12.3.1 (rule 5)
        // A hidden clause takes no height, so b moves by 95 (23 + 34 + 38) for each one shown: 0,
        // 95 or 190 in all.
        if (!w[4 + k]) continue;
        _Heading(b, 23, k ? "12.3.1" : "11.3.5", "Bemessungswerte der Betondruck-", "und Betonzugfestigkeit");
        const char* third = k ? "unbewehrtem Beton" : "Leichtbeton";
        _Row(b + 23, 34, "(1)");
        _Symbol(b + 23, NAD_GLYPH_ALPHA, k ? "   cc,pl" : "   lcc");
        _Explain(b + 18, "Abminderungsbeiwert für die", b + 29, "Betondruckfestigkeit bei", b + 39, third);
        _Value(136, b + 23, k ? &r->alpha_cc_pl : &r->alpha_lcc);
        _Row(b + 57, 38, k ? "" : "(2)");
        _Symbol(b + 57, NAD_GLYPH_ALPHA, k ? "   ct,pl" : "   lct");
        _Explain(b + 52, "Abminderungsbeiwert für die", b + 63, "Betonzugfestigkeit bei", b + 73, third);
        _Value(136, b + 57, k ? &r->alpha_ct_pl : &r->alpha_lct);
        b += 95;
    }
    return b;
}

// 4.4.1.2 Mindestbetondeckung and 4.4.1.3 Vorhaltemaß
static int _Clause_4_4_1_2(int b, NAD_EC2_Param* r)
{
    const int* w = s_show;
    if (w[6]) {
        _Heading(b, 24, "4.4.1.2", "Mindestbetondeckung");
        _Row(b + 24, 24, "(5)");
        _Text(59, b + 24, "Exp.", N);
        _Text(94, b + 24, "C", N);
        _Text(102, b + 26, "min,dur");
        // The glyph and the c stay separate literals: c is a hexadecimal digit, and written inside
        // the same literal it would be read as part of the hex escape before it.
        _Text(150, b + 24, NAD_GLYPH_DELTA "c", N);
        _Text(165, b + 26, "dur");
        NAD_Page_Grey_Line(&s_page, s_area, 59, b + 31, 197);
        _Explain(b + 19, "Mindestbetondeckung in Abhängig-", b + 30, "keit von der Expositionsklasse [cm]");
        // These two lines appear only on a read-only page.
        if (!s_page.field_enable) _Explain(b + 40, "für die Anforderungsklasse S4", b + 51, "(vgl. Tabelle 4.4N)");
        // The rows below the table stand at fixed offsets: 48 + 18 * 12 = 264 leaves room for
        // twelve classes. A different NAD_EC2_EXPOSURE_CLASSES means moving everything from b +
        // 264 down.
        for (int i = 0; i < NAD_EC2_EXPOSURE_CLASSES; i++) {
            const int y = b + 48 + 18 * i;
            _Row(y, 18);
            Add_Text_to_SVA(s_area, 59, y, r->exposure_name[i], 0, BLACK_CI, 0);
            _Value(94, y, &r->c_min_dur[i]);
            _Value(150, y, &r->dc_dur_gamma[i]);
        }
        _Text(10, b + 78, "(6)", N);
        _Explain(b + 73, "Mindestbetondeckung: additives", b + 84, "Sicherheitselement [cm]");
        _Row(b + 264, 7);
        _Row(b + 271, 30, "(7)");
        _Symbol(b + 271, NAD_GLYPH_DELTA "c", "     dur,st");
        _Explain(b + 266, "Mindestbetondeckung: Verwendung", b + 277, "von rostfreiem Stahl [cm]");
        _Value(136, b + 271, &r->dc_dur_st);
        _Row(b + 301, 30, "(8)");
        _Symbol(b + 301, NAD_GLYPH_DELTA "c", "     dur,add");
        _Explain(b + 296, "Mindestbetondeckung: Beton mit", b + 307, "zusätzlichem Schutz [cm]");
        _Value(136, b + 301, &r->dc_dur_add);
        _Heading(b + 331, 24, "4.4.1.3", "Vorhaltemaß");
        _Row(b + 355, 30, "(1)P");
        _Symbol(b + 355, NAD_GLYPH_DELTA "c", "     dev");
        _Explain(b + 350, "Vorhaltemaß für die", b + 361, "Betondeckung [cm]");
        _Value(136, b + 355, &r->dc_dev);
        b += 385;
    }
    return b;
}

// 5.2 Imperfektionen
static int _Clause_5_2(int b, NAD_EC2_Param* r)
{
    const int* w = s_show;
    if (w[32]) {
        _Heading(b, 24, "5.2", "Imperfektionen");
        _Row(b + 24, 23, "(5)");
        _Symbol(b + 24, NAD_GLYPH_THETA, "   0");
        _Explain(b + 24, "Grundwert der Schiefstellung");
        _Text(121, b + 24, "1/", N);
        // The record holds the denominator, so 200 stands for 1/200; the "1/" is plain text before
        // the field.
        _Value(141, b + 24, &r->theta0_denominator, "%5.0f");
        b += 54;
    }
    return b;
}

// 5.5 Linear-elastische Berechnung mit begrenzter Umlagerung
static int _Clause_5_5(int b, NAD_EC2_Param* r)
{
    const int* w = s_show;
    if (w[7]) {
        _Heading(b, 24, "5.5", "Linear-elastische Berechnung mit", "begrenzter Umlagerung");
        // Each entry is offset, height and index into k_redistribution. The index is the subscript
        // less one: k1, k3, k5 and k6 use 0, 2, 4 and 5, while 1 and 3 belong to k2 and k4, which
        // can be functions and follow through _Vf.
        static const int rows[4][3] = {{24, 22, 0}, {46, 22, 2}, {68, 22, 4}, {90, 24, 5}};
        static const char* const subs[4] = {"   1", "   3", "   5", "   6"};
        for (int i = 0; i < 4; i++) {
            _Row(b + rows[i][0], rows[i][1], i ? "" : "(4)");
            _Symbol(b + rows[i][0], "k", subs[i]);
            _Value(136, b + rows[i][0], &r->k_redistribution[rows[i][2]]);
        }
        _Explain(b + 19, "Linear-elastische Berechnung mit", b + 30, "begrenzter Umlagerung: Beiwerte");
        _Explain(b + 41, "zur Ermittlung des erlaubten", b + 52, "Umlagerungsverhältnisses");
        // The box for k2 is added here, 40 high, so that it ends where k4 begins (114 + 40 = 154);
        // _Vf then gets height 0 and adds no second one.
        _Row(b + 114, 40);
        _Vf(b + 114, 0, {"   k", "2", &r->form_k2, &r->k_redistribution[1], "%5.2f", "%5.2f", 0, 0, 0, 0, TAIL_NONE});
        _Vf(b + 154, 50, {"   k", "4", &r->form_k4, &r->k_redistribution[3], "%5.2f", "%5.2f", 0, 0, 0, 0, TAIL_NONE});
        _Picture("NAD/NAD_Func1.bmp", b + 109, b + 179);
        b += 204;
    }
    return b;
}

// 5.8.3.1 Grenzwerte der Schlankheit für Einzeldruckglieder
static int _Clause_5_8_3_1(int b, NAD_EC2_Param* r)
{
    const int* w = s_show;
    if (w[8]) {
        _Heading(b, 23, "5.8.3.1", "Grenzwerte der Schlankheit für", "Einzeldruckglieder");
        // The German annex gets a reference in place of the inputs, so neither mode nor factor can
        // be changed here, though both stay in the record. Both branches take 50 pixels, which
        // makes the block 73 high either way.
        if (s_nade) {
            _Row(b + 23, 50, "(1)");
            _Text(55, b + 23, "   " NAD_GLYPH_LAMBDA, N);
            _Text(75, b + 25, "lim");
            _Text(97, b + 23, "s. NA-DE", N);
        } else {
            _Vf(b + 23, 50, {"   " NAD_GLYPH_LAMBDA, "lim", &r->form_lambda_lim, &r->lambda_lim_factor, "%5.2f",
                             "%5.2f", 0, 0, 0, 0, TAIL_NONE});
            // _Vf adds its row without a chapter number, so the paragraph number is put beside it
            // as text.
            _Text(10, b + 23, "(1)", N);
        }
        _Picture("NAD/NAD_Func8.bmp", b + 13, b + 28);
        b += 73;
    }
    return b;
}

// 5.8.6 Allgemeines Verfahren zur Ermittlung der Knicksicherheit (Th.II.O. im Zust.2)
static int _Clause_5_8_6(int b, NAD_EC2_Param* r)
{
    const int* w = s_show;
    if (w[9]) {
        _Heading(b, 23, "5.8.6", "Allgemeines Verfahren zur Ermittlung", "der Knicksicherheit (Th.II.O. im Zust.2)");
        _Row(b + 23, 40, "(3)");
        _Symbol(b + 23, NAD_GLYPH_GAMMA, "   cE");
        _Explain(b + 18, "Sicherheitsbeiwert für den E-Modul", b + 29, "zur Berechnung von Formänderungen");
        // Paragraph (3) takes 40 below the heading of 23, which gives the 63 added here.
        _Value(136, b + 23, &r->gamma_ce);
        b += 63;
    }
    return b;
}

// 6.2.2 Querkraftbemesung, Bauteile ohne erforderliche Querkraftbewehrung
static int _Clause_6_2_2(int b, NAD_EC2_Param* r)
{
    const int* w = s_show;
    _Heading(b, 23, "6.2.2", "Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung");
    // f is the offset of paragraph (6). With flag 30 the rows of paragraph (1), 23, 41 and 24
    // high, come first, so f grows from 23 to 111 and the block from 96 to 184. Flag 10 is not
    // tested here: _Building makes the call only when it is set.
    int f = 23;
    if (w[30]) {
        _Row(b + 23, 23, "(1)");
        _Symbol(b + 23, "C", "   Rd,c");
        _Explain(b + 18, "Beiwerte zur Ermittlung des", b + 29, "Querkraftwiderstandes");
        _Value(121, b + 23, &r->c_rdc_factor);
        _Text(171, b + 23, "/" NAD_GLYPH_GAMMA, N);
        _Text(186, b + 25, "c");
        _Vf(b + 46, 41, {NU, "min", &r->form_v_min, &r->v_min_factor, "%5.3f", "%6.4f", 1, 0, 0, 0, TAIL_GAMMA_C});
        _Picture("NAD/NAD_Func2a.bmp", b + 36, b + 56);
        _Row(b + 87, 24);
        _Symbol(b + 87, "k", "   1");
        _Value(136, b + 87, &r->k1_shear);
        f = 111;
    }
    _Row(b + f, 23, "(6)");
    _Explain(b + f - 5, "Festigkeitsabminderungsbeiwert", b + f + 6, "für Querkraft");
    _Vf(b + f + 23, 50, {NU, "", &r->form_nu, &r->nu, "%5.3f", "%5.3f", 0, 0, 0, 0, TAIL_NONE});
    _Picture("NAD/NAD_Func2b.bmp", b + f + 7, b + f + 39);
    b += f + 73;
    return b;
}

// 6.3.2(4) Festigkeitsabminderungsbeiwert für Torsion
static int _Clause_6_3_2_4(int b, NAD_EC2_Param* r)
{
    const int* w = s_show;
    if (w[11]) {
        _Heading(b, 23, "6.3.2(4)", "Festigkeitsabminderungsbeiwert", "für Torsion");
        // Torsion has its own number, nu_t, but shares the mode form_nu with shear in 6.2.2, where
        // it is chosen; the buttons here are locked. A switch there turns this entry from constant
        // to x as well.
        _Vf(b + 23, 50, {NU, "", &r->form_nu, &r->nu_t, "%5.3f", "%5.3f", 0, 1, 0, 0, TAIL_NONE});
        _Picture("NAD/NAD_Func2b.bmp", b + 7, b + 39);
        b += 73;
    }
    return b;
}

// 11.6.1 Querkraftbemesung, Bauteile ohne erforderliche Querkraftbewehrung
static int _Clause_11_6_1(int b, NAD_EC2_Param* r)
{
    const int* w = s_show;
    if (w[14]) {
        _Heading(b, 23, "11.6.1", "Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung");
        _Row(b + 23, 23, "(1)");
        _Symbol(b + 23, "C", "   lRd,c");
        _Explain(b + 18, "Beiwerte zur Ermittlung des Quer-", b + 29, "kraftwiderstandes bei Leichtbeton");
        _Value(121, b + 23, &r->c_lrdc_factor);
        _Text(171, b + 23, "/" NAD_GLYPH_GAMMA, N);
        _Text(186, b + 25, "c");
        _Vf(b + 46, 41, {NU, "l,min", &r->form_vl_min, &r->vl_min_factor, "%5.3f", "%6.4f", 1, 0, 0, 0, TAIL_GAMMA_C});
        _Picture("NAD/NAD_Func2c.bmp", b + 36, b + 56);
        _Row(b + 87, 24);
        _Symbol(b + 87, "k", "   l1");
        _Value(136, b + 87, &r->kl1);
        _Row(b + 111, 23, "(2)");
        _Explain(b + 106, "Festigkeitsabminderungsbeiwert", b + 117, "bei Leichtbeton für Querkraft");
        // The mode form_nu_l chosen here also governs the torsion block that follows, which shows
        // its mode buttons locked.
        _Vf(b + 134, 50, {NU, "l", &r->form_nu_l, &r->nu_l, "%5.3f", "%5.3f", 0, 0, 0, 0, TAIL_ETA});
        _Picture("NAD/NAD_Func2d.bmp", b + 118, b + 150);
        b += 184;
    }
    return b;
}

// 11.6.1 (2) Festigkeitsabminderungsbeiwert bei Leichtbeton für Torsion
static int _Clause_11_6_1_Torsion(int b, NAD_EC2_Param* r)
{
    const int* w = s_show;
    if (w[12]) {
        // There is no heading, as the block continues 11.6.1. The row starts at b - 5 so that its
        // box ends at b + 18, just where the box of the row at b + 23 begins.
        _Row(b - 5, 23);
        _Explain(b - 5, "Festigkeitsabminderungsbeiwert", b + 6, "bei Leichtbeton für Torsion");
        _Vf(b + 23, 50, {NU, "l", &r->form_nu_l, &r->nu_l_torsion, "%5.3f", "%5.3f", 0, 1, 0, 0, TAIL_ETA});
        _Picture("NAD/NAD_Func2d.bmp", b + 7, b + 39);
        b += 73;
    }
    return b;
}

// 12.6.3 Querkraftbemesung, Bauteile aus unbewehrtem Beton
static int _Clause_12_6_3(int b, NAD_EC2_Param* r)
{
    const int* w = s_show;
    if (w[13]) {
        _Heading(b, 23, "12.6.3", "Querkraftbemesung, Bauteile aus", "unbewehrtem Beton");
        _Row(b + 23, 30, "(2)");
        _Symbol(b + 23, "k", "   p");
        _Explain(b + 18, "Beiwert für die Bemessungs-", b + 29, "spannung");
        // On a German annex the reference stands in place of the field, and kp keeps its value in
        // the record.
        if (s_nade) _Text(87, b + 23, "s. NA-DE", N);
        else _Value(121, b + 23, &r->kp);
        b += 53;
    }
    return b;
}

// 6.2.3 Querkraftbemesung, Bauteile mit erforderlicher Querkraftbewehrung
static int _Clause_6_2_3(int b, NAD_EC2_Param* r)
{
    const int* w = s_show;
    if (w[30]) {
        _Heading(b, 23, "6.2.3", "Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung");
        _Row(b + 23, 20, "(2)");
        _Explain(b + 18, "Grenzen für die Druckstrebenneigung");
        NAD_EC2_Row(s_area, b + 43, 21, "", "", "untere Grenze", S);
        _Text(63, b + 43, "min  cot " NAD_GLYPH_THETA, N);
        _Value(142, b + 43, &r->cot_theta_min);
        NAD_EC2_Row(s_area, b + 64, 30, "", "", "obere Grenze", S);
        _Text(63, b + 64, "max cot " NAD_GLYPH_THETA, N);
        _Value(142, b + 64, &r->cot_theta_max);
        _Row(b + 94, 25, "(3)");
        _Explain(b + 89, "Beiwerte zur Ermittlung der maximalen", b + 100, "Querkrafttragfähigkeit");
        _Row(b + 119, 25);
        _Symbol(b + 119, NAD_GLYPH_ALPHA, "   cw");
        _Explain(b + 114, "Beiwert zur Berücksichtigung des", b + 125, "Spannungszustands im Druckgurt");
        _Value(136, b + 119, &r->alpha_cw);
        // This row starts 5 above the end of the one before. Its box ends at b + 160, where the
        // box of the function row at b + 165 begins.
        _Row(b + 139, 21);
        _Explain(b + 139, "Festigkeitsabminderungsbeiwert für", b + 150, "unter Querkraft gerissenem Beton");
        _Vf(b + 165, 50, {NU, "1", &r->form_nu1, &r->nu1, "%5.3f", "%5.3f", 0, 0, 0, 0, TAIL_NONE});
        _Picture("NAD/NAD_Func7a.bmp", b + 165, b + 195);
        b += 215;
    }
    return b;
}

// 11.6.2 Querkraftbemesung, Bauteile mit erforderlicher Querkraftbewehrung
static int _Clause_11_6_2(int b, NAD_EC2_Param* r)
{
    const int* w = s_show;
    // Flag 14 also governs 11.6.1, so the two lightweight shear clauses appear and go together,
    // although other clauses can stand between them.
    if (w[14]) {
        _Heading(b, 23, "11.6.2", "Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung");
        _Row(b + 23, 21, "(1)");
        _Explain(b + 18, "Festigkeitsabminderungsbeiwert für", b + 29, "unter Querkraft geriss. Leichtbeton");
        _Vf(b + 44, 50, {NU, "1l", &r->form_nu1_l, &r->nu1_l, "%5.3f", "%5.3f", 0, 0, 0, 0, TAIL_ETA});
        _Picture("NAD/NAD_Func7b.bmp", b + 44, b + 74);
        b += 94;
    }
    return b;
}

// 6.2.4 Schubkräfte zwischen Balkensteg und Gurten (Plattenbalken, Doppel-T)
static int _Clause_6_2_4(int b, NAD_EC2_Param* r)
{
    const int* w = s_show;
    if (w[15]) {
        _Heading(b, 23, "6.2.4", "Schubkräfte zwischen Balkensteg", "und Gurten (Plattenbalken, Doppel-T)");
        // Paragraph (4) starts at 20, 3 above the end of the heading row; the rows then add up to
        // the block height: 20 + 21 + 21 + 30 = 92.
        NAD_EC2_Row(s_area, b + 20, 21, "(4)", "", "", N);
        _Explain(b + 20, "Druckstrebenneigung für Zuggurte");
        _Text(67, b + 20, "cot " NAD_GLYPH_THETA, N);
        _Text(99, b + 22, "fz");
        _Value(136, b + 20, &r->cot_theta_f_tension);
        _Row(b + 41, 21);
        _Explain(b + 41, "Druckstrebenneigung für Druckgurte");
        _Text(67, b + 41, "cot " NAD_GLYPH_THETA, N);
        _Text(99, b + 43, "fd");
        _Value(136, b + 41, &r->cot_theta_f_compression);
        _Row(b + 62, 30, "(6)");
        _Symbol(b + 62, "k", "");
        _Explain(b + 57, "Beiwert für die aufnehmbare Zug-", b + 68, "spannung ohne Anschlussbewehrung");
        _Value(136, b + 62, &r->k_joint);
        b += 92;
    }
    return b;
}

// 6.2.5 Schubkraftübertragung in Fugen
static int _Clause_6_2_5(int b, NAD_EC2_Param* r)
{
    const int* w = s_show;
    if (w[16]) {
        _Heading(b, 24, "6.2.5", "Schubkraftübertragung in Fugen");
        // One box of fixed height serves the whole table. Rows start at b + 64 and take 18 each,
        // so four fit: the fourth stands at b + 118 and ends at b + 136, inside the block's 141.
        _Row(b + 24, 117);
        _Text(10, b + 24, "(1)", N);
        _Explain(b + 24, "Rauhigkeitsbeiwerte c, " NAD_GLYPH_MU " und " NAD_GLYPH_NU, b + 35,
                 "in Abhängigkeit von der", b + 46, "Oberflächenkategorie");
        _Text(67, b + 42, "c", N);
        _Text(115, b + 42, NAD_GLYPH_MU, N);
        _Text(163, b + 42, NAD_GLYPH_NU, N);
        NAD_Page_Grey_Line(&s_page, s_area, 62, b + 49, 197);
        for (int i = 0; i < NAD_EC2_JOINTS; i++) {
            const int y = b + 64 + 18 * i;
            _Value(62, y, &r->joint_c[i], "%4.2f");
            _Value(110, y, &r->joint_mu[i], "%4.2f");
            _Value(158, y, &r->joint_nu[i], "%4.2f");
            _Text(206, y, r->joint_name[i]);
        }
        b += 141;
    }
    return b;
}

// 6.8.4 Nachweis gegen Ermüdung für Beton- und Spannstahl
static int _Clause_6_8_4(int b, NAD_EC2_Param* r)
{
    const int* w = s_show;
    if (w[17]) {
        _Heading(b, 25, "6.8.4", "Nachweis gegen Ermüdung für", "Beton- und Spannstahl");
        _Row(b + 25, 30, "(1)");
        _Symbol(b + 25, NAD_GLYPH_GAMMA, "   F,fat");
        _Explain(b + 20, "Sicherheitsbeiwert für die", b + 31, "Einwirkungen");
        _Value(136, b + 25, &r->gamma_f_fat);
        // Flag 17 alone gives the factor for the actions and a block of 55; the concrete check of
        // 6.8.7 is added only with flag 30 and makes it 121.
        if (w[30]) {
            _Row(b + 55, 36, "6.8.7");
            _Explain(b + 50, "Nachweis gegen Ermüdung des", b + 61, "Betons unter Druck- oder", b + 71,
                     "Querkraftbeanspruchung");
            _Row(b + 91, 30, "(1)");
            _Symbol(b + 91, "k", "   1");
            _Explain(b + 86, "Beiwert zur Ermittlung der", b + 97, "Bemessungsfestigkeit des Betons");
            _Value(136, b + 91, &r->k1_fatigue);
            b += 121;
        } else {
            b += 55;
        }
    }
    return b;
}

// 7.3.4 Berechnung der Rissbreite
static int _Clause_7_3_4(int b, NAD_EC2_Param* r)
{
    const int* w = s_show;
    if (w[18]) {
        _Heading(b, 21, "7.3.4", "Berechnung der Rissbreite");
        _Row(b + 21, 51, "(3)");
        _Explain(b + 16, "Beiwerte zur Ermittlung des maximalen", b + 27, "Rissabstands bei abgeschlossenem",
                 b + 37, "Rissbild");
        _Symbol(b + 21, "k", "   3");
        _Value(136, b + 21, &r->k3_crack);
        _Symbol(b + 42, "k", "   4");
        _Value(136, b + 42, &r->k4_crack, "%5.3f");
        b += 72;
    }
    return b;
}

// 7.4.2 Begrenzung der Verformungen ohne direkte Berechnung
static int _Clause_7_4_2(int b, NAD_EC2_Param* r)
{
    const int* w = s_show;
    if (w[19]) {
        _Heading(b, 24, "7.4.2", "Begrenzung der Verformungen", "ohne direkte Berechnung");
        // The single row of 95 covers all five systems: the last stands at 24 + 72 = 96 and ends
        // at 114, within the block's 119.
        _Row(b + 24, 95, "(2)");
        _Explain(b + 19, "Biegeschlankheit:", b + 30, "Beiwert zur Berücksichtigung des", b + 40, "statischen Systems");
        if (!s_page.field_enable) _Text(301, b + 40, "(vgl. Tabelle 7.4N)");
        static const char* const systems[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragträger"};
        for (int i = 0; i < 5; i++) {
            const int y = b + 24 + 18 * i;
            _Text(67, y, "K", N);
            _Text(76, y + 2, systems[i]);
            _Value(141, y, &r->k_system[i]);
        }
        b += 119;
    }
    return b;
}

// 8.2 Stababstände von Betonstählen
static int _Clause_8_2(int b, NAD_EC2_Param* r)
{
    const int* w = s_show;
    if (w[20]) {
        _Heading(b, 21, "8.2", "Stababstände von Betonstählen");
        _Row(b + 21, 95, "(2)");
        _Symbol(b + 21, "k", "   1");
        _Explain(b + 16, "Beiwert für den lichten Abstand zw.", b + 27, "parellelen Einzelstählen od. Stahllagen");
        _Value(136, b + 21, &r->k1_bar_spacing);
        b += 51;
    }
    return b;
}

// 9.2.1.1 Mindestbewehrung für Balken [cm²]
static int _Clause_9_2_1_1(int b, NAD_EC2_Param* r)
{
    const int* w = s_show;
    if (w[21]) {
        _Heading(b, 23, "9.2.1.1", "Mindestbewehrung für Balken [cm²]");
        // Passing s_nade selects the German variant, in which mode 2 shows only a reference. The
        // three blanks before the A leave room for the radio button.
        _Vf(b + 23, 50, {"   A     ", "s,min", &r->form_as_min, &r->as_min_factor, "%5.2f", "%5.2f", 1, 0, s_nade, 0, TAIL_NONE});
        _Text(10, b + 23, "(1)", N);
        _Picture("NAD/NAD_Func5.bmp", b + 5, b + 53);
        b += 73;
    }
    return b;
}

// 9.2.1.2 Mindeststützmomente an gelenkigen Endauflagern and 9.2.1.4 Verankerung der unteren Bewehrung an Endauflagern
static int _Clauses_9_2_1_2_and_9_2_1_4(int b, NAD_EC2_Param* r)
{
    const int* w = s_show;
    if (w[22] || w[23]) {
        // k picks the whole set of texts and values: 0 is flag 22 with beta1, 1 is flag 23 with
        // beta2. Each clause shown takes 53, so both take 106.
        for (int k = 0; k < 2; k++) {
            if (!w[22 + k]) continue;
            if (k) _Heading(b, 23, "9.2.1.4", "Verankerung der unteren", "Bewehrung an Endauflagern");
            else _Heading(b, 23, "9.2.1.2", "Mindeststützmomente", "an gelenkigen Endauflagern");
            _Row(b + 23, 30, "(1)");
            _Symbol(b + 23, NAD_GLYPH_BETA, k ? "   2" : "   1");
            if (k) _Explain(b + 18, "Mindestanteil der Feldbewehrung", b + 29, "an der unteren Bewehrung");
            else _Explain(b + 18, "Anteil des größten Feldmoments", b + 29, "am Stützmoment");
            _Value(136, b + 23, k ? &r->beta2 : &r->beta1, "%5.3f");
            b += 53;
        }
    }
    return b;
}

// 9.2.2 Querkraftbewehrung
static int _Clause_9_2_2(int b, NAD_EC2_Param* r)
{
    const int* w = s_show;
    if (w[24]) {
        _Heading(b, 20, "9.2.2", "Querkraftbewehrung");
        _Row(b + 20, 20, "(5)");
        _Explain(b + 15, "Mindestbewehrungsgrad der", b + 26, "Querkraftbewehrung");
        // The German variant applies here too: mode 2 then leaves rho_w_min_factor without a
        // field.
        _Vf(b + 40, 50, {"   " NAD_GLYPH_RHO "     ", "w,min", &r->form_rho_w_min, &r->rho_w_min_factor, "%5.3f",
                         "%5.3f", 0, 0, s_nade, 0, TAIL_NONE});
        _Picture("NAD/NAD_Func6.bmp", b + 27, b + 67);
        b += 90;
    }
    return b;
}

// 9.5.2 Mindestbewehrung für Stützen
static int _Clause_9_5_2(int b, NAD_EC2_Param* r)
{
    const int* w = s_show;
    if (w[25] && w[30]) {
        _Row(b + 5, 23, "9.5.2");
        _Explain(b + 5, "Mindestbewehrung für Stützen [cm²]");
        // The minimum has two parts: a constant or a function of x, and below it a plain factor
        // before A_c that can be edited in either mode. That second field stands at b + 66, clear
        // of the second mode button at b + 46.
        _Vf(b + 28, 60, {"   A     ", "s,min", &r->form_as_min_col, &r->as_min_col_factor, "%5.2f", "%5.3f", 1, 0,
                         0, 0, TAIL_NONE});
        _Text(10, b + 28, "(2)", N);
        _Text(55, b + 66, "   min A", N);
        _Text(99, b + 68, "s,min");
        _Value(136, b + 66, &r->as_min_col_factor2, "%5.3f");
        _Text(188, b + 66, "A", N);
        _Text(196, b + 68, "c");
        _Picture("NAD/NAD_Func3a.bmp", b + 18, b + 68);
        b += 88;
    }
    return b;
}

// 9.6.2 Vertikale Mindestbewehrung für Wände [cm²]
static int _Clause_9_6_2(int b, NAD_EC2_Param* r)
{
    const int* w = s_show;
    if (w[26]) {
        _Heading(b, 23, "9.6.2", "Vertikale Mindestbewehrung", "für Wände [cm²]");
        _Vf(b + 23, 30, {"   A     ", "s,vmin", &r->form_as_vmin, &r->as_vmin_factor, "%5.2f", "%5.3f", 1, 0, s_nade, 1, TAIL_NONE});
        _Text(10, b + 23, "(1)", N);
        _Picture("NAD/NAD_Func3b.bmp", b + 13, b + 33);
        b += 53;
    }
    return b;
}

// The page for buildings: each block of rules shown that the rule flags ask
// for, one below the other; b is the top of the next block.
static int _Building(int b, NAD_EC2_Param* r)
{
    // b is handed from call to call, so the order of the calls is the order on the page, and a
    // hidden clause leaves no gap.
    const int* w = s_show;
    b = _Clause_2_4_2_4(b, r);
    b = _Clause_3_1_6(b, r);
    b = _Clauses_11_3_5_and_12_3_1(b, r);
    b = _Clause_4_4_1_2(b, r);
    b = _Clause_5_2(b, r);
    b = _Clause_5_5(b, r);
    b = _Clause_5_8_3_1(b, r);
    b = _Clause_5_8_6(b, r);
    // Flag 10 stands above the shear and torsion clauses as a group: while it is clear, flags 11
    // to 16 have no effect on this section.
    if (w[10]) {
        b = _Clause_6_2_2(b, r);
        b = _Clause_6_3_2_4(b, r);
        b = _Clause_11_6_1(b, r);
        b = _Clause_11_6_1_Torsion(b, r);
        b = _Clause_12_6_3(b, r);
        b = _Clause_6_2_3(b, r);
        b = _Clause_11_6_2(b, r);
        b = _Clause_6_2_4(b, r);
        b = _Clause_6_2_5(b, r);
    }
    b = _Clause_6_8_4(b, r);
    b = _Clause_7_3_4(b, r);
    b = _Clause_7_4_2(b, r);
    b = _Clause_8_2(b, r);
    b = _Clause_9_2_1_1(b, r);
    b = _Clauses_9_2_1_2_and_9_2_1_4(b, r);
    b = _Clause_9_2_2(b, r);
    b = _Clause_9_5_2(b, r);
    b = _Clause_9_6_2(b, r);
    return b;
}

// b is the end of the section above, not the top of the first row: the header and column titles
// take the first 90 pixels, so the offsets here start at b + 90. _Bridges, by contrast, gets the
// 90 already added.
static int _Fire(int b, NAD_EC2_Param* r)
{
    _Heading(b + 90, 21, "3.2.3", "Betonstahl");
    _Row(b + 111, 30, "(5)");
    _Explain(b + 111, "Betonstahl-Klasse");
    _Text(67, b + 111, "Klasse", N);
    // The record keeps 0 for class N and 1 for class X. The null at the end ties the buttons to
    // the page's own enable flag.
    NAD_Page_Choice(&s_page, s_area, 132, b + 111, "N", N, 0, &r->steel_class_fire, nullptr);
    NAD_Page_Choice(&s_page, s_area, 182, b + 111, "X", N, 1, &r->steel_class_fire, nullptr);
    _Heading(b + 141, 23, "3.3.3", "thermische Leitfähigkeit des Betons");
    _Row(b + 164, 50, "(1)");
    const int y0 = b + 164;
    // These choices do not go through _Vf, because choice 1 stands for the limit value and has no
    // number to edit. lambda_c_factor gets a field only in mode 2 and keeps its value while mode 1
    // is chosen.
    NAD_Page_Choice(&s_page, s_area, 55, y0, "    ", S, 1, &r->thermal_switch, nullptr);
    NAD_Page_Choice(&s_page, s_area, 55, y0 + 18, "    ", S, 2, &r->thermal_switch, nullptr);
    _Text(55, y0, "   " NAD_GLYPH_LAMBDA "     ", N);
    _Text(75, y0 + 2, "c");
    if (r->thermal_switch != 2) {
        _Text(87, y0, "=  Grenzwert", N);
    } else {
        _Text(99, y0, "= Funkt. von x", N);
        _Value(136, y0 + 18, &r->lambda_c_factor, "%5.3f");
    }
    _Picture("NAD/NAD_Func4.bmp", b + 136, b + 191);
    _Heading(b + 214, 21, "6.1", "Hochfester Beton");
    _Row(b + 235, 30, "(5)");
    _Explain(b + 235, "Beton-Klasse für hochfesten Beton");
    _Text(62, b + 235, "Klasse", N);
    static const char* const classes[3] = {"1", "2", "3"};
    // The buttons at 127, 157 and 187 store 1, 2 and 3, one more than the index.
    for (int i = 0; i < 3; i++)
        NAD_Page_Choice(&s_page, s_area, 127 + 30 * i, b + 235, classes[i], N, i + 1, &r->concrete_class_fire, nullptr);
    int d = b + 265;
    if (s_show[28]) {
        _Heading(d, 21, "6.4.2.1", "Stützen und Wände");
        _Row(d + 21, 30, "(3)");
        _Explain(d + 16, "Beiwert für die Querschnittsreduktion", d + 27, "bei hochfestem Beton");
        _Text(55, d + 21, "   k     ", N);
        // On a German annex the field is tied to the zero flag: the number shows but cannot be
        // typed, as NAD_EC2_Apply_Fixed_Values sets it to 1.0. Until that has run, the field shows
        // what the record holds.
        _Value(136, d + 21, &r->k_fire, "%5.3f", s_nade);
        d += 51;
    }
    if (s_show[29]) {
        _Heading(d, 21, "6.4.2.2", "Balken und Platten");
        _Row(d + 21, 30, "(2)");
        _Explain(d + 16, "Beiwert für die Momententragfähigkeit", d + 27, "bei hochfestem Beton");
        _Text(55, d + 21, "   k     ", N);
        _Text(75, d + 23, "m");
        _Value(136, d + 21, &r->km_fire, "%5.3f", s_nade);
        d += 51;
    }
    return d;
}

// Bridges: 2.4.2.4 Teilsicherheitsbeiwerte für Beton und Betonstahl and 5.10.9 Streuung der Vorspannkraft
static int _Bridge_Clause_2_4_2_4(int f, NAD_EC2_Param* r)
{
    const int* w = s_show;
    if (w[0]) {
        _Heading(f, 23, "2.4.2.4", "Teilsicherheitsbeiwerte für", "Beton und Betonstahl nach Tab. 2.1DE");
        // Bridges have factor arrays of their own, so an edit here leaves the factors of the
        // building section alone.
        const int e = _Situations(f + 23, r->gamma_c_b, r->gamma_s_b);
        _Row(e, 7);
        const int g = e + 7;
        _Heading(g, 23, "5.10.9", "Streuung der Vorspannkraft", "im Grenzz. d. Gebrauchstauglichkeit");
        _Row(g + 23, 24, "(1)P");
        _Text(97, g + 23, "r", N);
        _Text(105, g + 25, "sup");
        _Text(156, g + 23, "r", N);
        _Text(164, g + 25, "inf");
        _Text(206, g + 18, "und der Ermüdung");
        NAD_Page_Grey_Line(&s_page, s_area, 67, g + 30, 186);
        NAD_EC2_Row(s_area, g + 47, 18, "", "", "sofortiger oder ohne Verbund", S);
        // In prestress, 0 and 1 are the upper values r_sup and 2 and 3 the lower ones r_inf. The
        // row for immediate or no bond therefore takes 0 and 2, the row for later bond 1 and 3.
        _Value(76, g + 47, &r->prestress[0]);
        _Value(136, g + 47, &r->prestress[2]);
        int y = g + 65;
        // Flag 1, which also brings the further situations in the table above, decides on the
        // second row. The clause ends at g + 90 with it and at g + 72 without.
        if (w[1]) {
            NAD_EC2_Row(s_area, y, 18, "", "", "Nachträglicher Verbund", S);
            _Value(76, y, &r->prestress[1]);
            _Value(136, y, &r->prestress[3]);
            y += 18;
        }
        _Row(y, 7);
        f = y + 7;
    }
    return f;
}

// Bridges: 3.1.6 Bemessungswerte der Betondruck- und Betonzugfestigkeit
static int _Bridge_Clause_3_1_6(int f, NAD_EC2_Param* r)
{
    const int* w = s_show;
    // Flag 30 is not asked for here, unlike in the building section. Heading and rows add up to
    // the 107 returned (23 + 34 + 50), which is also taken when only one factor is shown.
    if (w[2] || w[3]) {
        _Heading(f, 23, "3.1.6", "Bemessungswerte der Betondruck-", "und Betonzugfestigkeit");
        int y = f + 23;
        if (w[2]) {
            _Row(y, 34, "(101)P");
            _Symbol(y, NAD_GLYPH_ALPHA, "   cc");
            _Explain(y - 5, "Abminderungsbeiwert für die", y + 6, "Betondruckfestigkeit");
            _Value(136, y, &r->bridge[0]);
            y += 34;
        }
        if (w[3]) {
            _Row(y, 50, "(102)P");
            _Symbol(y, NAD_GLYPH_ALPHA, "   ct");
            _Explain(y - 5, "Abminderungsbeiwert für die", y + 6, "Betonzugfestigkeit");
            _Value(136, y, &r->bridge[1]);
        }
        f += 107;
    }
    return f;
}

// Bridges: 6.2.2 Querkraftbemessung ohne and 6.2.3 mit erforderlicher Querkraftbewehrung
static int _Bridge_Clause_6_2_2(int f, NAD_EC2_Param* r)
{
    const int* w = s_show;
    // Two clauses share this block and flag 10. Elements 2 to 8 of bridge are used in page order:
    // C_Rd,c, v_min, k1, the lower and upper cot limits, alpha_cw and nu_1. Both functions have
    // mode members of their own, so they switch independently of the building section.
    if (w[10]) {
        _Heading(f, 23, "6.2.2", "Querkraftbemesung, Bauteile ohne", "erforderliche Querkraftbewehrung");
        _Row(f + 23, 23, "(101)");
        _Symbol(f + 23, "C", "   Rd,c");
        _Explain(f + 18, "Beiwerte zur Ermittlung des", f + 29, "Querkraftwiderstandes");
        _Value(121, f + 23, &r->bridge[2]);
        _Text(171, f + 23, "/" NAD_GLYPH_GAMMA, N);
        _Text(186, f + 25, "c");
        _Vf(f + 46, 41, {NU, "min", &r->form_bridge_v_min, &r->bridge[3], "%5.3f", "%6.4f", 1, 0, 0, 0, TAIL_GAMMA_C});
        _Picture("NAD/NAD_Func2a.bmp", f + 36, f + 56);
        _Row(f + 87, 24);
        _Symbol(f + 87, "k", "   1");
        _Value(136, f + 87, &r->bridge[4]);
        _Heading(f + 111, 23, "6.2.3", "Querkraftbemesung, Bauteile mit", "erforderlicher Querkraftbewehrung");
        _Row(f + 134, 20, "(2)");
        _Explain(f + 129, "Grenzen für die Druckstrebenneigung");
        NAD_EC2_Row(s_area, f + 154, 21, "", "", "untere Grenze", S);
        _Text(63, f + 154, "min  cot " NAD_GLYPH_THETA, N);
        _Value(142, f + 154, &r->bridge[5]);
        NAD_EC2_Row(s_area, f + 175, 30, "", "", "obere Grenze", S);
        _Text(63, f + 175, "max cot " NAD_GLYPH_THETA, N);
        _Value(142, f + 175, &r->bridge[6]);
        _Row(f + 205, 25, "(103)");
        _Explain(f + 200, "Beiwerte zur Ermittlung der maximalen", f + 211, "Querkrafttragfähigkeit");
        _Row(f + 230, 25);
        _Symbol(f + 230, NAD_GLYPH_ALPHA, "   cw");
        _Explain(f + 225, "Beiwert zur Berücksichtigung des", f + 236, "Spannungszustands im Druckgurt");
        _Value(136, f + 230, &r->bridge[7]);
        _Row(f + 250, 21);
        _Explain(f + 250, "Festigkeitsabminderungsbeiwert für", f + 261, "unter Querkraft gerissenem Beton");
        _Vf(f + 276, 50, {NU, "1", &r->form_bridge_nu1, &r->bridge[8], "%5.3f", "%5.3f", 0, 0, 0, 0, TAIL_NONE});
        f += 326;
    }
    return f;
}

// Bridges: 6.8.7 Nachweis gegen Ermüdung des Betons unter Druck- oder Querkraftbeanspruchung
static int _Bridge_Clause_6_8_7(int f, NAD_EC2_Param* r)
{
    const int* w = s_show;
    // Flag 17 is enough here, while the building section wants flag 30 as well for this clause.
    if (w[17]) {
        _Row(f, 36, "6.8.7");
        _Explain(f - 5, "Nachweis gegen Ermüdung des", f + 6, "Betons unter Druck- oder", f + 16, "Querkraftbeanspruchung");
        _Row(f + 36, 30, "(101)");
        _Symbol(f + 36, "k", "   1");
        _Explain(f + 31, "Beiwert zur Ermittlung der", f + 42, "Bemessungsfestigkeit des Betons");
        _Value(136, f + 36, &r->bridge[9]);
        f += 66;
    }
    return f;
}

// Bridges: 7.2 Begrenzung der Spannungen
static int _Bridge_Clause_7_2(int f, NAD_EC2_Param* r)
{
    const int* w = s_show;
    if (w[2]) {
        _Row(f, 23, "7.2");
        _Explain(f - 5, "Begrenzung der Spannungen");
        struct Stress_Row { int dy; const char* paragraph; const char* sub; const char* a; const char* b; };
        static const Stress_Row rows[5] = {
            {23, "(102)", "   1", "Faktor für zulässige", "Betondruckspannung"},
            {46, "(3)", "   2", "Faktor fü Betondruckspannung", "(lineares Kriechen)"},
            {69, "(5)", "   3", "Faktor fü Stahlspannung", nullptr},
            {92, "(5)", "   4", "Faktor fü Stahlspannung", "(infolge indirekter Einwirkung)"},
            {115, "(5)", "   5", "Faktor fü Spannstahlspannung", nullptr},
        };
        // The rows step by 23 but are 34 high, so their boxes overlap; the last ends at 115 + 34 =
        // 149, the height of the block. Entry i of k_stress is the k with subscript i + 1.
        for (int i = 0; i < 5; i++) {
            const int y = f + rows[i].dy;
            _Row(y, 34, rows[i].paragraph);
            _Symbol(y, "k", rows[i].sub);
            _Explain(y - 5, rows[i].a, y + 6, rows[i].b);
            _Value(136, y, &r->k_stress[i]);
        }
        f += 149;
    }
    return f;
}

// Bridges: 9.5.2 Mindestbewehrung für Stützen
static int _Bridge_Clause_9_5_2(int f, NAD_EC2_Param* r)
{
    const int* w = s_show;
    if (w[25]) {
        _Row(f + 5, 23, "9.5.2");
        _Explain(f + 5, "Mindestbewehrung für Stützen [cm²]");
        _Vf(f + 28, 60, {"   A     ", "s,min", &r->form_bridge_as_min_col, &r->bridge_as_min[0], "%5.2f", "%5.3f", 1,
                         0, 0, 0, TAIL_NONE});
        _Text(10, f + 28, "(2)", N);
        _Text(55, f + 66, "   min A", N);
        _Text(99, f + 68, "s,min");
        _Value(136, f + 66, &r->bridge_as_min[1], "%5.3f");
        _Text(188, f + 66, "A", N);
        _Text(196, f + 68, "c");
        _Picture("NAD/NAD_Func3a.bmp", f + 18, f + 68);
    }
    return f;
}

// The page for bridges: each block of rules shown that the rule flags ask
// for, one below the other; f is the top of the next block.
static void _Bridges(int f, NAD_EC2_Param* r)
{
    f = _Bridge_Clause_2_4_2_4(f, r);
    f = _Bridge_Clause_3_1_6(f, r);
    f = _Bridge_Clause_6_2_2(f, r);
    f = _Bridge_Clause_6_8_7(f, r);
    f = _Bridge_Clause_7_2(f, r);
    // This has to stay the last block: it returns f just as it got it, and the result is not used.
    _Bridge_Clause_9_5_2(f, r);
}

// The spacer, column header and line of a section whose header stands at y.
static void _Column_Head(int y)
{
    // The spacer runs from y + 29 to y + 40 and the titles, 30 high, end at y + 70, where the
    // section's first row belongs. That gives 80 for y = 10, and b + 90 for y = b + 20.
    _Row(y + 29, 11);
    NAD_Page_Column_Header(&s_page, s_area, y + 40);
}

int NAD_EC2_Page(int area, NAD_EC2_Param* record, int editable)
{
    NAD_EC2_Rule_Filter();
    s_show = NAD_EC2_Show_Flags();
    NAD_Page_Begin(&s_page, &NAD_ROW_RULE_EC2, area, editable);
    // Without a record the page stays cleared and is still activated. The statics below keep their
    // old contents, which no block reads in that case.
    if (!record) return NAD_Page_End(area);
    s_area = area;
    s_record = record;
    s_nade = record->number != 0;

    // The box reaches from 13 above the check box's y to 6 below it, as in
    // NAD_Page_Section_Header: 20 gives 7 to 26.
    Add_Box_to_SVA(area, 4, 7, 382, 26, s_page.header_colour);
    Add_Check_Box_to_SVA(area, 26, 20, "EN 1992-1-1 (Eurocode 2, Hochbau)", NAD_STYLE_BOLD, BLACK_CI, &s_expanded_1_1,
                         &s_page.section_enable);
    // 20 is the end of a collapsed building section; the next header, 30 further down, then stands
    // at 50.
    int b = 20;
    if (s_expanded_1_1) {
        _Column_Head(10);
        b = _Building(80, record);
    }
    // d starts as b so that a hidden fire section takes no room. With everything collapsed the
    // headers stand at 20, 50 and 80: the fire section sets d to 50 and the bridge header adds 30.
    int d = b;
    if (s_show[27]) {
        Add_Box_to_SVA(area, 4, b + 17, 382, b + 36, s_page.header_colour);
        Add_Check_Box_to_SVA(area, 26, b + 30, "EN 1992-1-2 (Eurocode 2, Brandfall)", NAD_STYLE_BOLD, BLACK_CI,
                             &s_expanded_1_2, &s_page.section_enable);
        if (s_expanded_1_2) {
            _Column_Head(b + 20);
            d = _Fire(b, record);
        } else {
            d = b + 30;
        }
    }
    if (s_show[31]) {
        Add_Box_to_SVA(area, 4, d + 17, 382, d + 36, s_page.header_colour);
        Add_Check_Box_to_SVA(area, 26, d + 30, "EN 1992-2 (Eurocode 2, Betonbrücken)", NAD_STYLE_BOLD, BLACK_CI,
                             &s_expanded_2, &s_page.section_enable);
        if (s_expanded_2) {
            _Column_Head(d + 20);
            _Bridges(d + 90, record);
        }
    }
    return NAD_Page_End(area);
}
