// resultpages.cpp - the results page and the FEM view page.
// Both pages show the results of the last verification run, which the main
// loop makes when the page is entered: the numbers and the bars come from the
// same results that the print list reports.
#include "app/resultpages.h"

#include "app/apptext.h"
#include "app/femresults.h"
#include "app/lcresult.h"
#include "app/lcverify.h"
#include "app/pagewidgets.h"
#include "app/posfiles.h"
#include "app/position.h"
#include "app/startup.h"
#include "app/verdict.h"
#include "app/verihooks.h"
#include "fem/femresult.h"
#include "fem/showfem.h"
#include "lib/comppath.h"
#include "lib/sva_area.h"
#include "lib/sva_items.h"
#include "platform/qeltwin.h"
#include "verify/veriopts.h"

#include <cmath>
#include <cstdio>
#include <string>

enum { MAX_VIEW_COMBINATIONS = 1001 };
enum { RESULTS_PAGE_REASONS = 4 };   // reasons shown under the verdict; more are counted

// Results page.
static int s_preview_click;    // the action button's latch target
static int s_preview_number;   // the combination its button stands for (from 1)
static int s_preview_request;  // the number asked for at the last drawing (tests)

// FEM view page.
static int s_view_choice;              // 0 .. count - 1 a combination, count "Max.U"
static int s_variant_choice;           // 0 'E-E', 1 'E-P'
static int s_updown;                   // 1 up, 2 down (latched by the button)
static int s_palette_choice;           // 0 palette 0, 1 palette 1 (for ε and σx)
static int s_result_kind;              // 0 ε, 1 σx, 2 τ, 3 σv, 4 U
static int s_transferred_choice = -1;  // what the view holds
static int s_transferred_variant = -1;
static int s_enabled = 1;
static char s_numbers[MAX_VIEW_COMBINATIONS][12];
static SVA_Choice_Entry s_entries[MAX_VIEW_COMBINATIONS + 1];
static bool s_lists_built;

int  Get_FEM_View_Choice(void) { return s_view_choice; }
void Set_FEM_View_Choice(int choice) { s_view_choice = choice; }
int  Results_Page_Preview_Request(void) { return s_preview_request; }

void Reset_Result_Pages(void)
{
    s_preview_click = s_preview_number = s_preview_request = 0;
    s_view_choice = s_variant_choice = s_updown = s_palette_choice = s_result_kind = 0;
    s_transferred_choice = s_transferred_variant = -1;
}

static int _Colour(int r, int g, int b)
{
    return Nearest_Color_Index(r, g, b);
}

// ---------------------------------------------------------------------------
// Results page
// ---------------------------------------------------------------------------

// A utilisation in per cent, with a space between the number and the sign
// as ISO 80000-1 (7.2) writes a quantity and its unit: set close, the bold
// face joins "0%" into one glyph that reads as a theta.
static void _Percent_Text(char* text, size_t size, double u)
{
    snprintf(text, size, "%.0lf %%", 100.0 * u);
}

static void _Percent(int area, int x, int y, double u, int style)
{
    char text[32];
    _Percent_Text(text, sizeof text, u);
    Add_Text_to_SVA(area, x, y, text, style, _Colour(0, 0, 0), 1);
}

// The table's column rule between the labels and the utilisations: left of
// it "Lastkombination 10" and the detail labels, right of it the percentage
// right-aligned at PERCENT_RIGHT ("1142 %" in bold, "ohne Nachweis" in the
// plain face) with room to spare, then the bar at BAR_LEFT.
enum { COLUMN_RULE_X = 290, PERCENT_RIGHT = 392, BAR_LEFT = 400 };

static void _Separator(int area, int y)
{
    Add_Line_to_SVA(area, COLUMN_RULE_X, y - 20, COLUMN_RULE_X, y, _Colour(0, 0, 0));
}

// A combination whose check failed or was not carried out, or whose
// utilisation is an error code: it holds no proof, whatever its numbers.
static bool _Without_Proof(const Load_Combination_Result& r)
{
    return r.unverified || r.U <= -0.1 || r.U_ct < -0.1 || std::isnan(r.U) || std::isnan(r.U_ct);
}

// A detail row under a combination: its label, percentage and bar.
static void _Detail_Row(int area, int* y, int x, const char* label, double u)
{
    *y += 17;
    Add_Text_to_SVA(area, x, *y, label, 0x1000, _Colour(0, 0, 0), 0);
    if (u > -0.1) _Percent(area, PERCENT_RIGHT, *y, u, 0);
    Draw_Utilisation_Bar(area, BAR_LEFT, *y, u);
    _Separator(area, *y);
}

void Draw_Results_Page(int area, int, int, int, int)
{
    const Position_Record* position = The_Position();
    const int black = _Colour(0, 0, 0), red = _Colour(255, 0, 0);
    const double M = position->governing_utilisation;
    const bool failed = position->calculation_error != 0;
    // the print list's verdict: green only where it states the proof
    const Final_Verdict verdict = Final_Verdict_Of(position);

    Add_Text_to_SVA(area, 620, 50, "maximale Ausnutzung", 0x11000, black, 0);
    if (M < VERDICT_FAILED_LIMIT || failed || verdict.none_computed) {
        Add_Text_to_SVA(area, 755, 50, "XXXXXX", 0x11000, red, 0);
    } else {
        char text[32];
        _Percent_Text(text, sizeof text, M);
        Add_Text_to_SVA(area, 755, 50, text, 0x11000, verdict.verified ? _Colour(0, 160, 0) : red, 0);
    }
    Add_Text_to_SVA(area, 370, 50, "Ausnutzung", 0x11000, black, 0);
    Add_Line_to_SVA(area, 120, 60, 570, 60, black);
    Add_Line_to_SVA(area, COLUMN_RULE_X, 35, COLUMN_RULE_X, 60, black);

    const int count = position->result_count == position->combination_count ? position->result_count : 0;
    // The button stands at the first combination without proof, else at the
    // governing one.
    int target = -1;
    for (int i = 0; i < count && target < 0; i++)
        if (_Without_Proof(position->results[i])) target = i;
    bool button = false;
    int y = 80, last = 60;
    for (int i = 0; i < count; i++) {
        const Load_Combination_Result& r = position->results[i];
        char text[48];
        snprintf(text, sizeof text, "Lastkombination %d", i + 1);
        Add_Text_to_SVA(area, 120, y, text, 0x1000, black, 0);
        _Separator(area, y);
        const double T = r.U, E = r.U_ct;
        const bool not_computed = _Without_Proof(r);
        double u = T <= -0.1 ? T : E < -0.1 ? E : fmax(T, E);
        if (not_computed) {
            // never "0 %" with an empty bar, which reads as a passing check
            Add_Text_to_SVA(area, PERCENT_RIGHT, y, "ohne Nachweis", 0x1000, red, 1);
            Draw_Utilisation_Bar(area, BAR_LEFT, y, -1.0);
        } else if (u > -0.1) {
            _Percent(area, PERCENT_RIGHT, y, u, 0x10000);
            Draw_Utilisation_Bar(area, BAR_LEFT, y, u);
        }
        const bool governing = target >= 0 ? i == target : fabs(u - M) < 0.0001 || (u > -0.1 && u < -0.01);
        if (governing && !button) {
            button = true;
            Add_Box_to_SVA(area, 525, y - 16, 680, y + 7, _Colour(255, 255, 196));
            s_preview_number = i + 1;
            Add_Action_Button_to_SVA(area, 555, y, &s_preview_click,
                                     not_computed ? "Fehler, Lk anzeigen" : "maßgeb. Lk anzeigen", 0);
        }
        last = y;
        if (u > 0.01 && position->combination_count <= 9) {
            if (fabs(r.U_el) > 0.01) {
                _Detail_Row(area, &last, 130, "elastische Spannungen", r.U_el);
                if (r.U_el_ct > 0.01) _Detail_Row(area, &last, 140, "c/t-Verhältnis", r.U_el_ct);
            }
            if (fabs(r.U_pl) > 0.01) {
                _Detail_Row(area, &last, 130, "plastische Spannungen", r.U_pl);
                if (r.U_pl_ct > 0.01) _Detail_Row(area, &last, 140, "c/t-Verhältnis", r.U_pl_ct);
            }
        }
        y = last + 20;
    }

    Add_Line_to_SVA(area, 120, last + 20, 570, last + 20, black);
    Add_Line_to_SVA(area, COLUMN_RULE_X, last + 20, COLUMN_RULE_X, last + 40, black);
    Add_Text_to_SVA(area, 120, last + 40, "Gesamt", 0x11000, black, 0);
    if (verdict.none_computed || !(M > -0.1)) {
        // nothing verified: as a combination without proof, never "0 %" with
        // an empty bar, which reads as a passing total
        Add_Text_to_SVA(area, PERCENT_RIGHT, last + 40, "ohne Nachweis", 0x1000, red, 1);
        Draw_Utilisation_Bar(area, BAR_LEFT, last + 40, -1.0);
    } else {
        _Percent(area, PERCENT_RIGHT, last + 40, M, 0x10000);
        Draw_Utilisation_Bar(area, BAR_LEFT, last + 40, M);
    }
    if (verdict.none_computed)
        Add_Text_to_SVA(area, 120, last + 70, "keine Ausnutzung berechnet, Nachweise nicht geführt", 0x11000,
                        red, 0);
    if (verdict.verified) {
        // the print list's verdict line, with the tolerance it took
        char text[80];
        if (verdict.within_tolerance)
            snprintf(text, sizeof text, "Nachweis erbracht  (%.0lf %% Toleranz)", position->print_control.tolerance);
        else
            snprintf(text, sizeof text, "Nachweis erbracht");
        Add_Text_to_SVA(area, 120, last + 90, text, 0x11000, _Colour(0, 160, 0), 0);
    } else {
        // the print list may not be written (the run behind the page writes
        // none, a failed write leaves none): the page names what it knows
        Add_Text_to_SVA(area, 120, last + 90, "Tragfähigkeit nicht gewährleistet !!", 0x11000, red, 0);
        // why checks were not carried out, as the run said on standard error:
        // the user at the window reads it here; first an FE road that the
        // environment stopped (the solver not run, a file not written)
        int line = 0;
        if (FE_Environment_Fault()[0]) {
            const std::string text = std::string("FE-Berechnung nicht möglich: ") + FE_Environment_Fault();
            Add_Text_to_SVA(area, 120, last + 110, text.c_str(), 0x1000, red, 0);
            line = 1;
        }
        const int reasons = Verify_Reason_Count();
        for (int i = 0; i < reasons && i < RESULTS_PAGE_REASONS; i++) {
            const std::string text = std::string("Nachweis: ") + Verify_Reason(i);
            Add_Text_to_SVA(area, 120, last + 110 + 17 * (line + i), text.c_str(), 0x1000, red, 0);
        }
        if (reasons > RESULTS_PAGE_REASONS) {
            char text[80];
            snprintf(text, sizeof text, "und %d weitere (s. Standardfehlerausgabe)", reasons - RESULTS_PAGE_REASONS);
            Add_Text_to_SVA(area, 120, last + 110 + 17 * (line + RESULTS_PAGE_REASONS), text, 0x1000, red, 0);
        }
    }

    // a click on the button since the last drawing
    s_preview_request = 0;
    if (s_preview_click) {
        s_preview_click = 0;
        s_preview_request = s_preview_number;
        Preview_Load_Combination(s_preview_request);
    }
}

// ---------------------------------------------------------------------------
// FEM view page
// ---------------------------------------------------------------------------

int FEM_View_Results_Exist(const Position_Record* p)
{
    if (p->combination_count < 1 || p->result_count != p->combination_count) return 0;
    if (p->governing_utilisation < VERDICT_FAILED_LIMIT || p->calculation_error) return 0;
    const bool elastic_net = p->elastic_method == ELASTIC_THIN_WALLED || p->elastic_method == ELASTIC_FEM;
    const bool plastic_net = p->plastic_method == PLASTIC_STRAIN_ITERATION;
    switch (p->check_kind) {
    case CHECK_ELASTIC: return elastic_net;
    case CHECK_PLASTIC: return plastic_net;
    case CHECK_BOTH: return elastic_net || (plastic_net && (p->elastic_method == ELASTIC_STRESS_PLANE ||
                                                            p->elastic_method == ELASTIC_GIVEN));
    default: return 0;
    }
}

// The user chooses between the two variants where the elastic check runs on a
// net and the plastic one by the strain iteration.
static bool _Variant_Choosable(const Position_Record* p)
{
    return p->check_kind == CHECK_BOTH && p->plastic_method == PLASTIC_STRAIN_ITERATION &&
           p->elastic_method != ELASTIC_STRESS_PLANE;
}

int FEM_View_Variant(const Position_Record* p, int choice)
{
    if (p->check_kind == CHECK_ELASTIC) return FEM_VARIANT_ELASTIC;
    if (p->check_kind == CHECK_PLASTIC) return FEM_VARIANT_PLASTIC;
    if (p->plastic_method == PLASTIC_STRAIN_ITERATION && p->elastic_method == ELASTIC_STRESS_PLANE)
        return FEM_VARIANT_PLASTIC;
    if (_Variant_Choosable(p)) return choice ? FEM_VARIANT_PLASTIC : FEM_VARIANT_ELASTIC;
    return FEM_VARIANT_ELASTIC;
}

// "Max.U" shows the governing values of every node; the files the view reads
// for them are those of the governing combination, not of the first.
int FEM_View_Load_Case(const Position_Record* p, int choice)
{
    if (choice >= 0 && choice < p->combination_count) return choice;
    return p->governing_combination >= 1 ? p->governing_combination - 1 : 0;
}

static void _Build_Lists(void)
{
    if (s_lists_built) return;
    s_lists_built = true;
    for (int i = 0; i < MAX_VIEW_COMBINATIONS; i++) snprintf(s_numbers[i], sizeof s_numbers[i], "%d", i + 1);
    Get_Path_Directory(Get_Component_Path());
}

// The view's node values of the chosen combination (t from 0) or, for t < 0,
// the governing values of every node.
static void _Set_Node_Values(const Position_Record* p, int t)
{
    const int rows[SHOWFEM_COLUMNS] = {FEM_ROW_EPSILON, FEM_ROW_SIGMA_X, FEM_ROW_TAU,
                                       FEM_ROW_SIGMA_V, FEM_ROW_U,       FEM_ROW_OMEGA};
    for (int i = 0; i < p->fem_node_count; i++) {
        const FEM_Node_Table* node = &p->fem_nodes[i];
        const double* row = t < 0 ? node->governing : FEM_Node_Row(node, t);
        if (!row) continue;
        for (int column = 0; column < SHOWFEM_COLUMNS; column++)
            ShowFEM_Set_Node_Value(i, column, row[rows[column]]);
    }
}

static void _Transfer(Position_Record* p, int variant, int max_u)
{
    Init_Message();
    Set_Message_Symbol(4, 1, 10, 10);
    Fill_Message("    Daten");
    Fill_Message("    übertragen");
    Fill_Message("    (Visualisierung)");
    Show_Message();
    pxFlsh();
    FEM_Build_Result_Sets(p, variant);
    ShowNet_Load_Position_Net(p, variant);
    ShowFEM_Build_Isolines();
    ShowNet_Get_View_Net()->shown_combination = max_u ? -1 : s_view_choice;
    _Set_Node_Values(p, max_u ? -1 : s_view_choice);
    ShowFEM_Rescale();
    Quit_Message();
    FEM_View_Refresh_Flag = 0;
}

static int s_picture[4];        // the picture's screen rectangle at its last painting
static bool s_picture_shown;

static int _Paint(int x0, int y0, int x1, int y1, void*)
{
    ShowFEM_Paint(x0, y0, x1, y1);
    s_picture[0] = x0, s_picture[1] = y0, s_picture[2] = x1, s_picture[3] = y1;
    s_picture_shown = true;
    return 0;
}

int Visualisation_Page_Follow_Mouse(int)
{
    if (!s_picture_shown || M_LEFT || M_RIGHT) return 0;
    if (M_XPOS < s_picture[0] || M_XPOS > s_picture[2] || M_YPOS < s_picture[1] || M_YPOS > s_picture[3])
        return 0;
    if (ShowFEM_Get_Settings()->display_mode == SHOWFEM_RELIEF)
        ShowFEM_Rotate_Scale();
    else
        ShowFEM_Track_Mouse();
    return 1;
}

void Draw_Visualisation_Page(int area, int dx, int dy, int right, int)
{
    Position_Record* p = The_Position();
    const int black = _Colour(0, 0, 0), red = _Colour(255, 0, 0), grey = _Colour(130, 130, 130);
    s_picture_shown = false;
    if (!FEM_View_Results_Exist(p)) {
        Add_Text_to_SVA(area, dx + 50, dy + 50, "Keine Ergebnisse für die Visualisierung vorhanden !",
                        0x11000, red, 0);
        return;
    }
    _Build_Lists();
    int w = 0, h = 0;
    Inquire_SVA_View_Size(area, &w, &h);

    // The up/down button first: its click of the last drawing moves the choice
    // before the view is filled.
    Add_UpDown_Button_to_SVA(area, w / 2 - 33, 43, &s_updown);
    const int n = p->combination_count < MAX_VIEW_COMBINATIONS ? p->combination_count
                                                               : MAX_VIEW_COMBINATIONS - 1;
    if (s_view_choice < 0 || s_view_choice > n) s_view_choice = 0;
    if (s_updown == 1) s_view_choice = s_view_choice >= n ? 0 : s_view_choice + 1;
    if (s_updown == 2) s_view_choice = s_view_choice <= 0 ? n : s_view_choice - 1;
    s_updown = 0;
    const bool max_u = s_view_choice == n;
    Set_Load_Case_Number(FEM_View_Load_Case(p, s_view_choice));

    const int variant = FEM_View_Variant(p, s_variant_choice);
    if (s_view_choice != s_transferred_choice || variant != s_transferred_variant || FEM_View_Refresh_Flag) {
        _Transfer(p, variant, max_u);
        s_transferred_choice = s_view_choice;
        s_transferred_variant = variant;
    }

    ShowFEM_Settings* settings = ShowFEM_Get_Settings();
    settings->plastic = variant;
    Add_Text_to_SVA(area, w / 2 - 65, 13, "Ergebnisse", 0x11000, black, 0);
    Add_Text_to_SVA(area, w / 2 - 95, 26, "Lastkombination", 0x1002, grey, 0);
    for (int i = 0; i < n; i++) s_entries[i] = {black, s_numbers[i]};
    s_entries[n] = {red, "Max.U"};
    Add_Choice_List_to_SVA(area, w / 2 - 91, 43, s_entries, 0x1000, 4, n + 1, &s_view_choice, &s_enabled);
    if (_Variant_Choosable(p)) {
        static const SVA_Choice_Entry VARIANTS[2] = {{0, "'E-E'"}, {0, "'E-P'"}};
        Add_Text_to_SVA(area, w / 2 - 156, 26, "Nachweis", 0x1002, grey, 0);
        Add_Choice_List_to_SVA(area, w / 2 - 152, 43, VARIANTS, 0x1000, 5, 2, &s_variant_choice, &s_enabled);
    }
    Add_Bitmap_Choice_to_SVA(area, w / 2 - 14, 20, "FEM\\FEM-Resultlist.bmp", 29, 23, 2, 0,
                             &settings->display_mode, &s_enabled);

    ShowNet_View_Net* net = ShowNet_Get_View_Net();
    if (settings->display_mode == SHOWFEM_FLAT) {
        static const SVA_Choice_Entry KINDS[5] = {
            {0, " \xBE "}, {0, " \xCCx"}, {0, " \xD6 "}, {0, " \xCCv"}, {0, " U "}};
        Add_Text_to_SVA(area, w / 2 + 48, 26, "Ergebnis", 0x1002, grey, 0);
        Add_Choice_List_to_SVA(area, w / 2 + 48, 43, KINDS, 4099, 3, 5, &s_result_kind, &s_enabled);
        net->shown_column = s_result_kind;
        if (p->expert)
            Add_Check_Box_to_SVA(area, w / 2 + 138, 43, "Gitter anzeigen", 0x1000, black, &settings->grid,
                                 &s_enabled);
        else
            settings->grid = 0;
        int palette = 2;
        if (s_result_kind == SHOWFEM_EPSILON || s_result_kind == SHOWFEM_SIGMA_X) {
            static const SVA_Choice_Entry PALETTES[2] = {{0, "1"}, {0, "2"}};
            Add_Text_to_SVA(area, dx + 10, 26, "Farbpalette", 0x1002, grey, 0);
            Add_Choice_List_to_SVA(area, dx + 25, 43, PALETTES, 0x1000, 2, 2, &s_palette_choice, &s_enabled);
            palette = s_palette_choice;
        }
        settings->palette = palette;
        double lower = 0.0, upper = 1.0;
        if (s_result_kind != SHOWFEM_U) {
            double minimum, maximum;
            float boundaries[SHOWFEM_CLASSES];
            ShowFEM_Column_Range(s_result_kind, &minimum, &maximum);
            ShowFEM_Class_Boundaries(s_result_kind, minimum, maximum, boundaries, &lower, &upper);
        }
        char text[32];
        Add_Text_to_SVA(area, dx + 160, 26, "Legende", 0x1002, grey, 0);
        snprintf(text, sizeof text, "%.1lf", lower);
        Add_Text_to_SVA(area, dx + 75, 26, text, 0x1002, black, 0);
        snprintf(text, sizeof text, "%.1lf", upper);
        Add_Text_to_SVA(area, dx + 295, 26, text, 0x1002, black, 1);
        static const char* const PALETTE_FILES[3] = {"FEM\\palette0.bmp", "FEM\\palette1.bmp",
                                                     "FEM\\palette2.bmp"};
        Add_Bitmap_to_SVA(area, PALETTE_FILES[palette], dx + 75, 30, dx + 295, 48, -1);
    } else {
        // The list keeps a pointer to its selection until the area is
        // drawn and edited: it lives for the run, as the flat view's does.
        static const SVA_Choice_Entry RELIEF[1] = {{0, " \xCCx"}};
        static int s_relief_kind = 0;
        s_relief_kind = 0;
        net->shown_column = SHOWFEM_SIGMA_X;
        Add_Text_to_SVA(area, w / 2 + 48, 26, "Ergebnis", 0x1002, grey, 0);
        Add_Choice_List_to_SVA(area, w / 2 + 48, 43, RELIEF, 4099, 3, 1, &s_relief_kind, &s_enabled);
        if (p->expert) {
            Add_Text_to_SVA(area, w / 2 + 138, 26, "<Shift>+Maus: Skalieren", 0x1002, grey, 0);
            Add_Text_to_SVA(area, w / 2 + 138, 43, "<Strg>+Maus: Rotieren", 0x1002, grey, 0);
        }
    }
    if (p->expert) {
        char text[32];
        snprintf(text, sizeof text, "%d Elemente", net->triangle_count);
        Add_Text_to_SVA(area, right - 150, 26, text, 0x1002, grey, 0);
        snprintf(text, sizeof text, "%d Knoten", net->node_count);
        Add_Text_to_SVA(area, right - 150, 43, text, 0x1002, grey, 0);
    }
    Add_Draw_Function_to_SVA(area, 10, 55, w - 10, h - 10, nullptr, _Paint);
    Add_Text_to_SVA(area, w - 20, 75, variant ? "EL-PL" : "EL-EL", 0x1000, black, 1);
}
