// The construction rules of welds and the input check of a weld joint, with
// the limits of EN 1993-1-8 4.3 to 4.5 and the German annex computed here.
#include "connections/weldrule.h"

#include "ktools/koliwrt_verdict.h"
#include "nad/nadset.h"
#include "profile/profile_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

Weld_Record Weld(int kind, double a, double l_w)
{
    Weld_Record w;
    Weld_Init(&w);
    w.kind = kind;
    w.a = a;
    w.l_w = l_w;
    return w;
}

// A print list, the annex number of the EC 3 record and the pending EN 1993-1-8
// condition restored after each case.
class WeldRules : public kxprofile::PrintTest {
protected:
    int annex_number = 0;
    void SetUp() override
    {
        kxprofile::PrintTest::SetUp();
        annex_number = NAD_Get_EC3()->number;
        Set_EC3_1_8_Condition(0);
    }
    void TearDown() override
    {
        NAD_Get_EC3()->number = annex_number;
        Set_EC3_1_8_Condition(0);
        kxprofile::PrintTest::TearDown();
    }
    // 1 when a condition was left pending (and clears it).
    int Condition_Pending()
    {
        FILE* scratch = tmpfile();
        int pending = Oli_Line_EC3_1_8_Condition(scratch);
        Para_EndText(scratch);   // the writer keeps its block per stream
        fclose(scratch);
        return pending;
    }
    // A fresh print list for the next case of a table.
    void Fresh()
    {
        if (print) {
            Para_EndText(print);
            fclose(print);
        }
        print = tmpfile();
        Para_Reset();
        Set_EC3_1_8_Condition(0);
    }
    bool Has(const std::string& text) { return Text().find(text) != std::string::npos; }
};

TEST_F(WeldRules, EffectiveLengthOfEachKind)
{
    struct Case {
        int kind;
        double a, l_w, d, l;
        int full_length;
        double l_eff;
    } cases[] = {
        {WELD_FILLET, 6, 100, 0, 0, 0, 88},    // end craters: l_w - 2 a
        {WELD_FILLET, 6, 100, 0, 0, 1, 100},
        {WELD_FILLET, 6, 0, 0, 0, 0, 0},       // no length, no deduction
        {WELD_BUTT, 6, 100, 0, 0, 0, 100},
        {WELD_SLOT, 10, 0, 20, 60, 0, 80},     // 2 (l - d)
        {WELD_PLUG, 10, 0, 20, 25, 0, 25},
    };
    for (const Case& c : cases) {
        Weld_Record w = Weld(c.kind, c.a, c.l_w);
        w.d = c.d, w.l = c.l, w.full_length = c.full_length;
        EXPECT_DOUBLE_EQ(Weld_Effective_Length(&w, nullptr), c.l_eff) << c.kind << " " << c.l_w;
    }
    Weld_Record w = Weld(WELD_FILLET, 6, 100);
    Weld_Effective_Length(&w, print);
    EXPECT_TRUE(Has("wirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r-2╬/.╬ra = 88.0 mm\n")) << Text();
}

TEST_F(WeldRules, StaticallyEffectiveLength)
{
    struct Case {
        int kind, full_penetration;
        double a, l_eff;
        int result;
    } cases[] = {
        {WELD_FILLET, 0, 6, 88, 0},   {WELD_FILLET, 0, 6, 25, 1},   // below 30 mm
        {WELD_FILLET, 0, 6, 35, 1},   // below 6 a = 36 mm
        {WELD_FILLET, 0, 5, 30, 0},   {WELD_BUTT, 0, 6, 25, 1},
        {WELD_BUTT, 1, 6, 25, 0},     {WELD_SLOT, 0, 6, 25, 0},
        {WELD_FILLET, 0, 6, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Weld_Check_Effective_Length(c.kind, c.full_penetration, c.a, c.l_eff, nullptr, "", 0), c.result)
            << c.kind << " " << c.a << " " << c.l_eff;
    EXPECT_EQ(Weld_Check_Effective_Length(WELD_FILLET, 0, 6, 25, print, "", 0), 1);
    EXPECT_TRUE(Has("statisch nicht wirksam")) << Text();
}

TEST_F(WeldRules, FilletThroatLimits)
{
    struct Case {
        int annex;
        double a, t_1, t_2;
        int result, pending;
        const char* line;   // a line the check must write
    } cases[] = {
        // EN 1993-1-8 4.5.2(2): a throat below 3 mm is no fillet weld the
        // resistance of 4.5.3 holds for: refused, not a pending condition.
        {0, 2.5, 10, 10, 1, 0, "Nahtdicke a = 2.5 mm < a╬\\min╬r = 3 mm (EN 1993-1-8 4.5.2(2))  ê  Nachweis wird nicht geführt"},
        // 2.95 mm is written as read, not rounded up to the 3.0 it fails.
        {0, 2.95, 10, 10, 1, 0, "Nahtdicke a = 2.95 mm < a╬\\min╬r = 3 mm"},
        // German annex: a_min = sqrt(10) - 0.5 = 2.66 mm refuses too.
        {1, 2.5, 10, 10, 1, 0, "a╬\\min╬r = t╬\\max╬r╬/1/2╬r - 0.5 = 2.66 mm  ê  Nachweis wird nicht geführt"},
        // sqrt(16) - 0.5 = 3.5 mm > 3.2 mm >= 3 mm: the annex alone refuses.
        {1, 3.2, 16, 10, 1, 0, "a╬\\min╬r = t╬\\max╬r╬/1/2╬r - 0.5 = 3.50 mm  ê  Nachweis wird nicht geführt"},
        {1, 3.0, 10, 10, 0, 0, ""},
        // NA-DE: 5 mm from t_max = 30 mm (its red line was left without effect).
        {1, 4.0, 40, 40, 1, 0, "t╬\\max╬r ‗ 30 mm: Nahtdicke a = 4.0 mm < a╬\\min╬r = 5 mm  ê  Nachweis wird nicht geführt"},
        {1, 5.0, 40, 40, 0, 0, ""},
        {1, 8.0, 10, 20, 0, 0, "a╬\\max╬r = 0.7╬/.╬rt╬\\min╬r = 7.0 mm (Schweisstechnik, s. DIN 18800)"},
        // EN 1993-1-8 4.1(1) covers parts of 4 mm and over: a thinner one lies
        // outside its scope, 2 mm as well (thin sheet was passed unchecked).
        {0, 4.0, 3, 10, 1, 0, "Blechdicke t╬\\1╬r = 3.0 mm < 4 mm: außerhalb des Anwendungsbereichs von EN 1993-1-8 4.1"},
        {0, 4.0, 2, 10, 1, 0, "Blechdicke t╬\\1╬r = 2.0 mm < 4 mm: außerhalb des Anwendungsbereichs"},
    };
    for (const Case& c : cases) {
        Fresh();
        NAD_Get_EC3()->number = c.annex;
        Weld_Record w = Weld(WELD_FILLET, c.a, 100);
        w.opening_angle = 0;
        EXPECT_EQ(Weld_Check_Throat_Limits(&w, c.t_1, c.t_2, 0, 0, print, 0, "", 0), c.result) << c.line;
        EXPECT_EQ(Condition_Pending(), c.pending) << c.a << " " << c.t_1;
        EXPECT_TRUE(Has(c.line)) << c.line << "\n" << Text();
        // The weld's angle stays as read; the rules take it at 90°
        // (Weld_Fusion_Angle), as every later reader does.
        EXPECT_EQ(w.opening_angle, 0);
    }
}

// A figure and its limit are written as the rule decided them (the slack of
// the rules is 0.001 mm): a_max = 0.7 t_min = 0.7·7.1 = 4.97 mm (German
// annex) against a = 5 mm was "a = 5.0 mm > a_max = 5.0 mm"; t_1 = 3.96 mm
// outside EN 1993-1-8 4.1(1) was "3.96 ... 4.0 mm < 4 mm" where written with
// one decimal; l_eff = 29.96 mm below the 30 mm of 4.5.1(2) was "30.0 mm <
// 30 mm". The German annex's largest throat is a recommendation of welding
// practice (a note of the annex, no condition of the resistance): it is
// written as one, without the mark of a broken rule ("!!").
TEST_F(WeldRules, FigureAndLimitAreWrittenAsTheRuleDecided)
{
    const struct {
        int         annex;
        double      a, t_1, t_2;
        int         result;
        const char* line;
    } cases[] = {
        {1, 5.0, 7.1, 10, 0, "Nahtdicke a = 5.0 mm > a╬\\max╬r = 0.7╬/.╬rt╬\\min╬r = 4.97 mm (Schweisstechnik, s. DIN 18800)  "},
        {1, 9.0, 12, 20, 0, "Nahtdicke a = 9.0 mm > a╬\\max╬r = 0.7╬/.╬rt╬\\min╬r = 8.4 mm (Schweisstechnik, s. DIN 18800)  "},
        {0, 4.0, 3.96, 10, 1, "Blechdicke t╬\\1╬r = 3.96 mm < 4 mm: außerhalb"},
        // Within the slack of 0.001 mm: met, and written so.
        {0, 4.0, 3.9996, 10, 0, "Blechdicke t╬\\1╬r = 4.0 mm ‗ 4 mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Fresh();
        NAD_Get_EC3()->number = c.annex;
        Weld_Record w = Weld(WELD_FILLET, c.a, 100);
        EXPECT_EQ(Weld_Check_Throat_Limits(&w, c.t_1, c.t_2, 0, 0, print, 0, "", 1), c.result);
        const std::string text = Text();
        const size_t at = text.find(c.line);
        ASSERT_NE(at, std::string::npos) << text;
        const std::string line = text.substr(at, text.find('\n', at) - at);
        if (c.result == 0 && c.line[0] == 'N') {
            // A recommendation: named as one, never marked as a broken rule.
            EXPECT_NE(line.find("Empfehlung, keine Bedingung des Nachweises"), std::string::npos) << line;
            EXPECT_EQ(line.find("!!"), std::string::npos) << line;
        }
    }
    Fresh();
    EXPECT_EQ(Weld_Check_Effective_Length(WELD_FILLET, 0, 3, 29.96, print, "", 0), 1);
    EXPECT_TRUE(Has("wirksame Nahtlänge l╬\\eff╬r = 29.96 mm < 30 mm")) << Text();
    // A partial-penetration butt weld from both faces of 10 mm plates: the
    // unwelded root 3 mm, a ≤ (t - Δt)/2 = 3.5 mm; 3.54 mm was "3.5 > 3.5".
    Fresh();
    Weld_Record butt = Weld(WELD_BUTT, 3.54, 100);
    butt.opening_angle = 0;
    EXPECT_EQ(Weld_Check_Throat_Limits(&butt, 10, 10, WELD_TWO_SIDED, 0, print, 0, "", 0), 1);
    EXPECT_TRUE(Has("Nahtdicke a = 3.54 mm > (t-út)/2 = 3.5 mm")) << Text();
}

TEST_F(WeldRules, PartialButtWeldThroat)
{
    // Two-sided: t = 20 mm > 15 mm, root 0.2 t = 4 mm, a <= (t - 4)/2 = 8 mm;
    // one-sided: a <= t - 4 = 16 mm. A joint in line (no opening angle) takes
    // plate 1: t = 10 mm, root 3 mm, a <= 3.5 mm, with no inclined plate.
    struct Case {
        double a, t_1, t_2, angle;
        int side, result;
    } cases[] = {
        {8, 20, 20, 90, WELD_TWO_SIDED, 0}, {8.1, 20, 20, 90, WELD_TWO_SIDED, 1},
        {16, 20, 20, 90, WELD_LEFT, 0},     {16.1, 20, 20, 90, WELD_LEFT, 1},
        {3.5, 10, 10, 0, WELD_TWO_SIDED, 0}, {3.6, 10, 10, 0, WELD_TWO_SIDED, 1},
        {8, 2, 2, 0, WELD_TWO_SIDED, 1},    // 2 mm sheet: outside EN 1993-1-8 4.1(1) (t >= 4 mm)
        {20, 20, 20, 90, WELD_RIGHT, 0},    // side 2 at 90 degrees: plate 1 alone, no root
        {20.1, 20, 20, 90, WELD_RIGHT, 1},
    };
    for (const Case& c : cases) {
        Fresh();
        Weld_Record w = Weld(WELD_BUTT, c.a, 100);
        w.opening_angle = c.angle;
        EXPECT_EQ(Weld_Check_Throat_Limits(&w, c.t_1, c.t_2, c.side, 0, print, 0, "", 1), c.result)
            << c.a << " " << c.angle << " " << c.side;
        EXPECT_EQ(Text().find("inf"), std::string::npos) << Text();
        EXPECT_EQ(Text().find("nan"), std::string::npos) << Text();
    }
}

Weld_Joint Joint(int kind, double a, double t_1, double d, double l)
{
    Weld_Joint j;
    Init_Weld_Joint(&j);
    j.weld = Weld(kind, a, 0);
    j.weld.d = d, j.weld.l = l;
    j.plate1.t = t_1, j.plate1.b = 200, j.plate1.l = 300;
    j.plate2.t = t_1, j.plate2.b = 200, j.plate2.l = 300;
    return j;
}

TEST_F(WeldRules, SlotAndPlugWeldDimensions)
{
    // The reason (standard error) names the rule and its values as the list
    // does; it said "das Loch ... erfüllt seine Regel nicht" alone.
    struct Case {
        int kind;
        double a, t_1, d, l;
        int result;
        const char* reason;
    } cases[] = {
        // Slot: d >= 4 t; a slot must be longer than wide.
        {WELD_SLOT, 5, 10, 40, 80, 0, ""},
        {WELD_SLOT, 5, 10, 39, 80, 1, "Schlitznaht: Lochdurchmesser d = 39 mm < 4·t = 40 mm (t = 10 mm)"},
        {WELD_SLOT, 5, 12, 30, 80, 1, "Schlitznaht: Lochdurchmesser d = 30 mm < 4·t = 48 mm (t = 12 mm)"},
        {WELD_SLOT, 5, 10, 40, 40, 1, "Lochlänge l = 40 mm nicht größer als der Schlitzdurchmesser d"},
        // Plug: d >= t + 8 mm; a = t up to 16 mm, >= 16 mm below 32 mm, >= t/2 above.
        {WELD_PLUG, 10, 10, 18, 18, 0, ""},
        {WELD_PLUG, 9, 10, 18, 18, 1, "Lochschweißung: Dicke a = 9.0 mm != t = 10 mm (t bis 16 mm, EN 1993-1-8 4.3.5)"},
        {WELD_PLUG, 10, 10, 17, 17, 1, "Lochschweißung: Lochdurchmesser d = 17 mm < 8 mm + t = 18 mm (t = 10 mm"},
        {WELD_PLUG, 16, 20, 28, 28, 0, ""},
        {WELD_PLUG, 15, 20, 28, 28, 1, "Lochschweißung: Dicke a = 15.0 mm < erf a = 16 mm (t = 20 mm"},
        {WELD_PLUG, 20, 40, 48, 48, 0, ""},
        {WELD_PLUG, 19.9, 40, 48, 48, 1, "Lochschweißung: Dicke a = 19.9 mm < erf a = 20 mm (t = 40 mm"},
    };
    for (const Case& c : cases) {
        Fresh();
        Weld_Joint j = Joint(c.kind, c.a, c.t_1, c.d, c.l);
        Weld_Joint copy = j;
        Weld_Input_Check_Result r;
        Weld_Joint_Check_Input_of(&copy, &r);
        char why[320];
        EXPECT_EQ(Weld_Input_Check_Reason(&r, why, sizeof why), c.result);
        EXPECT_NE(std::string(why).find(c.reason), std::string::npos) << why;
        EXPECT_EQ(Weld_Joint_Check_Input(&j, print, 0, 1), c.result) << c.kind << " a " << c.a << " d " << c.d;
        EXPECT_EQ(j.side, WELD_LEFT);
        EXPECT_EQ(j.weld.a, c.a);
        if (c.result && c.kind == WELD_PLUG) {
            EXPECT_NE(Text().find("Fehler in den Eingabedaten"), std::string::npos) << Text();
        }
    }
    // A plug hole shorter than wide becomes round.
    Weld_Joint j = Joint(WELD_PLUG, 10, 10, 18, 12);
    EXPECT_EQ(Weld_Joint_Check_Input(&j, nullptr, 0, 0), 0);
    EXPECT_EQ(j.weld.l, 18);
    EXPECT_EQ(j.l_eff, 18);
}

TEST_F(WeldRules, PenetrationDepthAndButtThroat)
{
    // e <= a / (2 cos 45) = 3.54 mm; two-sided also e <= (t_2 - 3)/2 = 3.5 mm.
    struct Case {
        int side;
        double e;
    } cases[] = {{WELD_LEFT, 5 / (2 * cos(M_PI / 4))}, {WELD_TWO_SIDED, 3.5}};
    for (const Case& c : cases) {
        Weld_Joint j = Joint(WELD_FILLET, 5, 10, 0, 0);
        j.weld.l_w = 200, j.weld.e = 5, j.side = c.side;
        j.options = WELD_OPT_ECCENTRIC;
        EXPECT_EQ(Weld_Joint_Check_Input(&j, nullptr, 0, 0), 0);
        EXPECT_NEAR(j.weld.e, c.e, 1e-9) << c.side;
        EXPECT_DOUBLE_EQ(j.l_eff, 190);
    }
    // A full-penetration butt weld shows its effective throat but keeps a.
    Weld_Joint j = Joint(WELD_BUTT, 0, 12, 0, 0);
    j.plate2.t = 10;
    j.weld.full_penetration = 1, j.weld.opening_angle = 0, j.weld.l_w = 150;
    EXPECT_EQ(Weld_Joint_Check_Input(&j, print, 0, 1), 0);
    EXPECT_EQ(j.weld.a, 0);
    EXPECT_DOUBLE_EQ(j.l_eff, 150);
    EXPECT_TRUE(Has("wirksame Nahtdicke a = min(t╬\\1╬r,t╬\\2╬r) = 10.0 mm")) << Text();
}

// The rules fill their record without a print list and leave the pending
// EN 1993-1-8 condition alone; the check with a print list sets it.
TEST_F(WeldRules, ThroatLimitsRecordHoldsEachRuleWithoutAPrintList)
{
    NAD_Get_EC3()->number = 1;   // German annex
    Weld_Record w = Weld(WELD_FILLET, 3.2, 100);
    Weld_Throat_Limits_Result r;
    EXPECT_EQ(Weld_Throat_Limits_of(&w, 16, 10, WELD_LEFT, 0, &r), 1);
    EXPECT_EQ(r.applies, 1);
    EXPECT_EQ(w.opening_angle, 90);   // the angle as read
    EXPECT_EQ(r.plate_checked[0] + r.plate_checked[1], 2);
    EXPECT_EQ(r.plate_fails[0] + r.plate_fails[1], 0);   // both plates >= 4 mm
    // NA-DE: a_min = t_max^1/2 - 0.5 = 16^1/2 - 0.5 = 3.5 mm > 3.2 mm: below
    // the annex's minimum, not verified.
    EXPECT_EQ(r.annex_min, 2);
    EXPECT_NEAR(r.annex_a_min, 3.5, 1e-12);
    EXPECT_EQ(r.annex_min_fails, 1);
    // NA-DE: a_max = 0.7 t_min = 0.7 * 10 = 7 mm.
    EXPECT_NEAR(r.annex_a_max, 7.0, 1e-12);
    EXPECT_EQ(r.annex_max_fails, 0);
    // EN 1993-1-8 4.5.2(2): a >= 3 mm holds.
    EXPECT_EQ(r.general_min, 1);
    EXPECT_EQ(r.general_min_fails, 0);
    EXPECT_EQ(r.below_minimum, 1);
    EXPECT_EQ(r.out_of_scope, 1);
    EXPECT_EQ(r.condition, 0);
    EXPECT_EQ(r.refused, 1);
    EXPECT_EQ(Condition_Pending(), 0);   // the computation alone sets nothing
    Weld_Record again = Weld(WELD_FILLET, 3.2, 100);
    EXPECT_EQ(Weld_Check_Throat_Limits(&again, 16, 10, WELD_LEFT, 0, nullptr, 0, "", 0), 1);
    EXPECT_EQ(Condition_Pending(), 0);
    char why[200] = "";
    EXPECT_EQ(Weld_Throat_Limits_Reason(&r, why, sizeof why), 1);
    EXPECT_STREQ(why, "Nahtdicke a = 3.2 mm unter a_min = 3.50 mm des NA-DE");

    // A two-sided partial butt weld in 20 mm plates: root 0.2 t = 4 mm,
    // a <= (t - 4)/2 = 8 mm.
    Weld_Record butt = Weld(WELD_BUTT, 9, 100);
    butt.opening_angle = 90;
    EXPECT_EQ(Weld_Throat_Limits_of(&butt, 20, 20, WELD_TWO_SIDED, 0, &r), 1);
    EXPECT_EQ(r.butt, 1);
    EXPECT_NEAR(r.butt_limit, 8.0, 1e-12);
    EXPECT_NEAR(r.butt_t, 20.0, 1e-12);
    EXPECT_NEAR(r.butt_dt, 4.0, 1e-12);
    EXPECT_EQ(r.butt_fails, 1);
    // A full-penetration butt weld has no throat rule; its parts lie within
    // the scope of EN 1993-1-8 4.1 (t >= 4 mm) as every weld's.
    butt.full_penetration = 1;
    EXPECT_EQ(Weld_Throat_Limits_of(&butt, 20, 20, WELD_TWO_SIDED, 0, &r), 0);
    EXPECT_EQ(r.applies, 1);
    EXPECT_EQ(r.butt + r.fillet, 0);
    EXPECT_EQ(Weld_Throat_Limits_of(&butt, 20, 3, WELD_TWO_SIDED, 0, &r), 1);
    EXPECT_EQ(r.out_of_scope, 1);
}

// The input check of a joint, stage by stage, without a print list: the
// effective length l_w - 2 a and its limits 30 mm and 6 a (EN 1993-1-8
// 4.5.1), and the hole of a plug weld (EN 1993-1-8 4.3.5(4)).
TEST_F(WeldRules, InputCheckRecordWithoutAPrintList)
{
    NAD_Get_EC3()->number = 0;
    Weld_Joint j = Joint(WELD_FILLET, 6, 10, 0, 0);
    j.weld.l_w = 40;
    Weld_Input_Check_Result r;
    EXPECT_EQ(Weld_Joint_Check_Input_of(&j, &r), 1);
    EXPECT_EQ(r.rules, 1);
    EXPECT_EQ(r.plates, 1);
    EXPECT_EQ(r.plates_refused, 0);
    EXPECT_EQ(r.length.formula, WELD_LENGTH_CRATERS);
    EXPECT_NEAR(r.length.l_eff, 40 - 2 * 6, 1e-12);   // l_eff = l_w - 2 a = 28 mm
    EXPECT_NEAR(j.l_eff, 28, 1e-12);
    EXPECT_EQ(r.length_checked, 1);
    EXPECT_EQ(r.length_check.too_short, 1);   // 28 mm < 30 mm
    EXPECT_EQ(r.length_check.below_6a, 1);    // 28 mm < 6 a = 36 mm
    EXPECT_EQ(r.ineffective, 1);
    EXPECT_EQ(r.refused, 1);

    // Plug weld in a 20 mm plate: d >= t + 8 mm = 28 mm; a >= 16 mm for
    // 16 mm < t < 32 mm.
    Weld_Joint plug = Joint(WELD_PLUG, 15, 20, 27, 27);
    EXPECT_EQ(Weld_Joint_Check_Input_of(&plug, &r), 1);
    EXPECT_EQ(r.holes_checked, 1);
    EXPECT_EQ(r.holes.plug, 1);
    EXPECT_NEAR(r.holes.d_req, 28, 1e-12);
    EXPECT_EQ(r.holes.d_fails, 1);
    EXPECT_NEAR(r.holes.a_req, 16, 1e-12);
    EXPECT_EQ(r.holes.a_fails, 1);
    EXPECT_EQ(r.invalid, 1);
    EXPECT_EQ(r.length_checked, 0);   // the length rule is the fillet weld's
    EXPECT_EQ(plug.side, WELD_LEFT);

    // The throat of a full-penetration square butt weld is the thinner plate,
    // formed for the check and the joint's throat kept.
    Weld_Joint butt = Joint(WELD_BUTT, 0, 12, 0, 0);
    butt.plate2.t = 10;
    butt.weld.full_penetration = 1, butt.weld.opening_angle = 0, butt.weld.l_w = 150;
    EXPECT_EQ(Weld_Joint_Check_Input_of(&butt, &r), 0);
    EXPECT_EQ(r.throat.set, 1);
    EXPECT_EQ(r.throat.square, 1);
    EXPECT_NEAR(r.throat.a, 10, 1e-12);   // min(t_1, t_2)
    EXPECT_EQ(butt.weld.a, 0);
    EXPECT_EQ(r.limits.applies, 1);   // the plates' scope (EN 1993-1-8 4.1) only
    EXPECT_EQ(r.limits.butt + r.limits.fillet, 0);
    // Printed, the record gives the lines the check with a print list writes.
    Print_Weld_Input_Check_Result(print, 1, &r);
    EXPECT_TRUE(Has("wirksame Nahtdicke a = min(t╬\\1╬r,t╬\\2╬r) = 10.0 mm")) << Text();
}

}  // namespace

// The scope of EN 1993-1-8 4.1: parts of 4 mm and over (4.1(1)), the walls of
// hollow sections from 2.5 mm (4.1(2)). Every plate is checked, also one of
// 2.5 mm or less, which was skipped as thin sheet; none refuses the weld as
// a failed check but as one that cannot be made (out_of_scope). The end plate
// of a hollow section (t_1) is a plate of 4.1(1), held to 4 mm: 3.9 and
// 2.5 mm were taken at the wall's 2.5 mm.
TEST(WeldPlateScope, PartsThinnerThanTheScopeAreRefused)
{
    const struct {
        double t_1, t_2;
        int    hollow, fails_1, fails_2;
    } rows[] = {
        {10, 10, 0, 0, 0}, {4, 4, 0, 0, 0},   {3.99, 10, 0, 1, 0}, {2.5, 10, 0, 1, 0},
        {2, 10, 0, 1, 0},  {0.5, 0, 0, 1, 1}, {10, 0, 0, 0, 1},    {4, 2.5, 1, 0, 0},
        {2.5, 2.5, 1, 1, 0}, {3.9, 8, 1, 1, 0}, {2.4, 3, 1, 1, 0},  {4, 2.4, 1, 0, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.t_1 << " " << r.t_2 << " hollow " << r.hollow);
        Weld_Throat_Limits_Result lim;
        const int out = r.fails_1 || r.fails_2;
        EXPECT_EQ(Weld_Plate_Scope_of(r.t_1, r.t_2, r.hollow, &lim), out);
        EXPECT_EQ(lim.plate_fails[0], r.fails_1);
        EXPECT_EQ(lim.plate_fails[1], r.fails_2);
        EXPECT_EQ(lim.out_of_scope, out);
        // The rules of every kind refuse the weld with it, a full-penetration
        // butt weld (no throat rule) too.
        Weld_Record w;
        Weld_Init(&w);
        w.kind = WELD_BUTT;
        w.full_penetration = 1;
        EXPECT_EQ(Weld_Throat_Limits_of(&w, r.t_1, r.t_2, WELD_LEFT, r.hollow, &lim), out);
        char why[200];
        EXPECT_EQ(Weld_Throat_Limits_Reason(&lim, why, sizeof why), out);
        if (out) {
            EXPECT_NE(std::string(why).find("außerhalb des Anwendungsbereichs von EN 1993-1-8 4.1"), std::string::npos);
        }
    }
}
