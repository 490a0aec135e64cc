// plate.cpp - the plate record and its resistances.
// Shear (EN 1993-1-1 6.2.6(2) with the net area of EN 1993-1-8 3.10.2):
// V_Rd = min(A_v f_y / (sqrt(3) gamma_M0), A_v,net f_u / (sqrt(3) gamma_M2)).
// Torsion (6.2.7): M_Rd = W_t f_y / (sqrt(3) gamma_M0), W_t the torsion
// modulus of the plate's rectangular section h x t by St. Venant's series.
// Tension (6.2.3(2)): N_t,Rd = min(A f_y / gamma_M0, 0.9 A_net f_u / gamma_M2).
// A resistance whose partial factor is 0.01 or less is left out.
#include "profile/plate.h"

#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "lib/fieldread.h"
#include "lib/texttools.h"
#include "platform/qeltwin.h"
#include "profile/shapevalues.h"

#include <cmath>
#include <cstring>

// Keeps the plate record (set up, copied, compared, written, read and checked), computes shear,
// torsion and tension resistances and lays out the plate's input page. The resistance functions
// take plain numbers instead of a record, so a caller passes the strengths and net dimensions
// itself; they return N or N mm and convert to kN or kNcm on printing. Writing and reading return
// 0 for success and 1 for failure, while the checks return 1 when they found something to report.
// The input page depends on shared state: the installed drawer, the installed material block and
// the label style must be set before the page is built.
static const double INV_SQRT3 = 0.5773502691896258;

// Style and width belong together and change only in Set_Plate_Label_Style; the start values are
// style 0 with its width of 110.
static int s_label_style = 0;
static int s_label_width = 110;

static void _No_Drawer(const Plate_Input_Layout*) {}

static int _No_Material_Block(Material_Record*, int, int, int* y, int, int, int, int, int)
{
    return y ? *y : 0;
}

static Plate_Input_Drawer s_drawer = _No_Drawer;
static Plate_Material_Block s_material_block = _No_Material_Block;

// The return value is 0 in every case, also for null, so it says nothing about success.
int Plate_Init(Plate_Record* plate)
{
    if (!plate) return 0;
    Material_Set_Defaults(&plate->material);
    plate->t = plate->b = plate->l = 0;
    return 0;
}

// The destination is reset before the source is looked at, so a null source leaves a default
// plate. Both must be different records: copying a plate onto itself would clear its dimensions
// before they are read.
void Plate_Copy(const Plate_Record* source, Plate_Record* destination)
{
    if (!destination) return;
    Plate_Init(destination);
    if (!source) return;
    Material_Copy(&source->material, &destination->material);
    destination->t = source->t;
    destination->b = source->b;
    destination->l = source->l;
}

// Dimensions count as equal up to 0.01 mm, so 10.000 and 10.005 match while 10.00 and 10.02 do
// not. A null record equals nothing, not even another null.
int Plate_Equal(const Plate_Record* a, const Plate_Record* b)
{
    if (!a || !b) return 0;
    if (fabs(a->b - b->b) > 0.01 || fabs(a->t - b->t) > 0.01 || fabs(a->l - b->l) > 0.01) return 0;
    return Material_Equal(&a->material, &b->material);
}

// One dimension check. The two formats take different arguments: line gets prefix, label, value,
// limit and mark, box gets label, value and limit. A new entry must keep these orders.
struct Plate_Dimension {
    int         bit;
    const char* line;
    const char* box;
};

// The order here is the order of the messages. Plate_Check picks the value by the bit and treats
// any bit other than thickness and length as the width, so a further entry needs its own case
// there.
static const Plate_Dimension CHECKS[] = {
    {PLATE_THICKNESS, "%s%sBlechdicke t = %.1lf mm < %.0lf mm  %s\n",
     "%sBlechdicke t = %.1lf mm < %.0lf mm"},
    {PLATE_LENGTH, "%s%sBlechlänge l = %.1lf mm < %.0lf mm  %s\n",
     "%sBlechlänge l = %.1lf mm < %.0lf mm"},
    {PLATE_WIDTH, "%s%sBlechbreite b = %.1lf mm < %.0lf mm  %s\n",
     "%sBlechbreite b = %.1lf mm < %.0lf mm"},
};

// Returns 1 if a selected dimension is below 1 mm or the selected material check reports
// something, else 0. It does not stop at the first finding, so one call reports them all, to
// print, to a message box or to both.
int Plate_Check(Plate_Record* plate, FILE* print, int show, int selection, const char* label)
{
    if (!plate) return 0;
    if (!label) label = "";
    int result = 0;
    for (const Plate_Dimension& check : CHECKS) {
        const double value = check.bit == PLATE_THICKNESS ? plate->t
                             : check.bit == PLATE_LENGTH  ? plate->l
                                                          : plate->b;
        // A NaN is not >= 1 and so is reported like a dimension that is too small.
        if (!(selection & check.bit) || value >= 1) continue;
        if (print) Para_Printf(print, check.line, Print_Line_Prefix, label, value, 1.0,
                               Oli_Mark_Not_Ok());
        if (show) PrintMessage(check.box, label, value, 1.0);
        result = 1;
    }
    if (selection & PLATE_MATERIAL) {
        if (Material_Values_for_Thickness(&plate->material, plate->t, print, show, label)) result = 1;
    } else {
        // Without the material bit the call is still made for the current thickness, but silently,
        // and its result does not count.
        Material_Values_for_Thickness(&plate->material, plate->t, nullptr, 0, "");
    }
    return result;
}

// Returns 1 only when it switches the material to user-defined values. Since such a material is
// left alone at the top, a second call for the same plate gives no second message.
int Plate_Limit_Thickness(Plate_Record* plate, const char* label, int show)
{
    if (!plate || plate->material.user_defined) return 0;
    // The band from 80 to 80.1 absorbs small excesses: 80.05 is set to 80 further down, whereas 90
    // keeps its value and makes the material user-defined.
    if (plate->t > 80.1) {
        if (show) {
            PrintMessage("%sBlechdicke t = %.1lf mm > 80 mm -> Vorgabe der Stahlparameter notwendig",
                         label ? label : "", plate->t);
        }
        plate->material.user_defined = 1;
        return 1;
    }
    if (plate->t > 80) plate->t = 80;
    return 0;
}

// The order version, then t, b, l on one line, then the material is what Plate_Read expects;
// change both together. A failed print ends the writing at once, so the file may hold part of a
// block.
int Plate_Write(FILE* file, const Plate_Record* plate)
{
    if (!file || !plate) return 1;
    if (fprintf(file, " %d\n", PLATE_VERSION) < 0) return 1;
    if (fprintf(file, " %lf %lf %lf\n", plate->t, plate->b, plate->l) < 0) return 1;
    return Material_Write(file, &plate->material);
}

// No plate of steel or aluminium is thicker, wider or longer than 100 m; a
// larger or a negative value is a typing error (1e308 would print a thickness
// of 309 digits, a negative t fail only in the verification).
static const double PLATE_DIMENSION_LIMIT = 1e5;   // mm

int Plate_Dimension_Within(double value, const char* name, char* reason, size_t size)
{
    // Written as a test for the valid range so that a NaN, which fails both comparisons, is
    // refused too. Both ends are allowed: 0 and 100000 mm pass.
    if (value >= 0.0 && value <= PLATE_DIMENSION_LIMIT) return 1;
    // The reason is optional; without a buffer only the result tells of the refusal.
    if (reason && size)
        Range_Refusal(reason, size, name ? name : "", value, " mm", 0.0, PLATE_DIMENSION_LIMIT, RANGE_CLOSED);
    return 0;
}

// A dimension of the plate: a finite number from 0 to the limit.
static int _Plate_Dimension(FILE* file, double* value, const char* name)
{
    if (!Field_Finite(file, value, name)) return 0;
    char reason[256];
    if (Plate_Dimension_Within(*value, name, reason, sizeof reason)) return 1;
    return Field_Refuse(file, "%s", reason);
}

// Read strictly (lib/fieldread), line by line as Plate_Write puts it: a
// refused block leaves the reason there for the reader of the whole file.
int Plate_Read(FILE* file, Plate_Record* plate)
{
    if (!file || !plate) return 1;
    int version = 0;
    if (!Field_Block_Start(file, "Blech", nullptr, PLATE_VERSION, DATA_VERSION_INPUT, &version)) return 1;
    // The || chain reads t, b and l in file order and stops at the first refusal. Values go
    // straight into the record, so after a failure the plate may hold a mix of new and old
    // dimensions and should not be used.
    if (!_Plate_Dimension(file, &plate->t, "t") || !_Plate_Dimension(file, &plate->b, "b") ||
        !_Plate_Dimension(file, &plate->l, "l") || !Field_Line_End(file))
        return 1;
    // The material's label ends the plate: nothing may follow it on its line.
    return Material_Read(file, &plate->material) || !Field_Line_End(file) ? 1 : 0;
}

void Plate_Print(const Plate_Record* plate, FILE* print, int selection, int with_parameters,
                 const char* index)
{
    if (!plate || !print || !selection) return;
    if (!index) index = "";
    // Empty before the first printed item and a comma after it, so any selection of dimensions
    // gives a list without a leading comma.
    const char* separator = "";
    Para_Printf(print, "%s", Print_Line_Prefix);
    if (selection & PLATE_THICKNESS) {
        Para_Printf(print, "%sDicke t╬\\%s╬r = %.1lf mm", separator, index, plate->t);
        separator = ",  ";
    }
    if (selection & PLATE_WIDTH) {
        Para_Printf(print, "%sBreite b╬\\%s╬r = %.1lf mm", separator, index, plate->b);
        separator = ",  ";
    }
    if (selection & PLATE_LENGTH) {
        Para_Printf(print, "%sLänge l╬\\%s╬r = %.1lf mm", separator, index, plate->l);
        separator = ",  ";
    }
    if (!(selection & PLATE_MATERIAL)) {
        Para_Printf(print, "\n");
        return;
    }
    // With parameters or user-defined values the material starts on a line of its own; otherwise
    // it continues the list of dimensions after the separator.
    if (with_parameters || plate->material.user_defined) {
        Para_Printf(print, "\n");
    } else {
        Para_Printf(print, "%s", separator);
    }
    Material_Print(&plate->material, print, selection & 6, with_parameters, index);
}

// Accepts a string of exactly one byte; null, an empty string or a longer one such as "ab" gives
// "h".
static const char* _Letter(const char* letter)
{
    return letter && letter[0] && !letter[1] ? letter : "h";
}

// Takes mm and N/mm² and returns N. With t = 10, h = 200, h_net = 150, f_y = 235, f_u = 360 and
// factors 1.0 and 1.25, v_pl is about 271355 N and v_u about 249415 N, so the net section governs
// with 249.42 kN in print.
double Plate_Shear_Resistance(double f_y, double f_u, double t, double h, double h_net,
                              double gamma_M0, double gamma_M2, FILE* print, int detail,
                              const char* letter)
{
    const double v_pl = gamma_M0 > 0.01 ? t * h * f_y * INV_SQRT3 / gamma_M0 : 0;
    const double v_u = gamma_M2 > 0.01 ? t * h_net * f_u * INV_SQRT3 / gamma_M2 : 0;
    const int pl = v_pl > 0.01, u = v_u > 0.01;
    // A part that was left out is 0 and must not enter the minimum, or it would pull the result to
    // 0; with one part left that one counts, with none the result is 0.
    const double result = pl && u ? fmin(v_pl, v_u) : pl ? v_pl : u ? v_u : 0;
    if (!print || !(pl || u)) return result;
    const char* s = _Letter(letter);
    const char* p = Print_Line_Prefix;
    // With a single part its line carries the title of the resistance itself. With both, each gets
    // its own symbol and the title follows in the closing line with the minimum.
    if (!(pl && u)) Para_Printf(print, "%sSchubtragfähigkeit V╬\\Rd╬r", p);
    if (pl) {
        if (u) Para_Printf(print, "%sV╬\\pl,Rd╬r", p);
        Para_Printf(print, " = (A╬\\v╬r%sf╬\\y╬r) / (3╬/1/2╬r%s└╬\\M0╬r) = %.2lf kN", Protocol_Mult_Dot, Protocol_Mult_Dot,
                    v_pl * 0.001);
        if (detail > 1) {
            // 0.01 turns mm² into cm²: 10 x 200 mm gives 20.00 cm².
            Para_Printf(print, "  mit A╬\\v╬r = %s%st = %.2lf cm²,  %s = %.1lf mm", s, Protocol_Mult_Dot,
                        t * h * 0.01, s, h);
        }
        Para_Printf(print, "\n");
    }
    if (u) {
        if (pl) Para_Printf(print, "%sV╬\\u,Rd╬r", p);
        Para_Printf(print, " = (A╬\\v,net╬r%sf╬\\u╬r) / (3╬/1/2╬r%s└╬\\M2╬r) = %.2lf kN", Protocol_Mult_Dot, Protocol_Mult_Dot,
                    v_u * 0.001);
        if (detail > 1) {
            Para_Printf(print, "  mit A╬\\v,net╬r = %s╬\\net╬r%st = %.2lf cm²,  %s╬\\net╬r = %.1lf mm",
                        s, Protocol_Mult_Dot, t * h_net * 0.01, s, h_net);
        }
        Para_Printf(print, "\n");
    }
    if (pl && u) {
        Para_Printf(print, "%sSchubtragfähigkeit V╬\\Rd╬r", p);
        if (detail > 0) Para_Printf(print, " = min(V╬\\pl,Rd╬r, V╬\\u,Rd╬r)");
        Para_Printf(print, " = %.2lf kN\n", result * 0.001);
    }
    return result;
}

// St. Venant's torsion modulus of the rectangle (the series of shapevalues.h):
// a square gives 0.208 a³, a thin strip a t²/3.
double Rectangle_Torsion_Modulus(double a, double t)
{
    return Rectangle_Torsion_Series(nullptr, a, t);
}

// Takes mm and N/mm² and returns N mm. A factor or a shear stress of 0.01 or less gives 0 with
// nothing printed. Unlike the shear resistance, it prints nothing at detail 0 either.
double Plate_Torsion_Resistance(double f_y, double t, double h, double gamma_M0, FILE* print,
                                int detail, const char* letter)
{
    if (gamma_M0 <= 0.01) return 0;
    // Tested before the division, gamma_M0 cannot be zero here. For f_y = 235 and a factor of 1.0,
    // tau is about 135.68 N/mm².
    const double tau = f_y * INV_SQRT3 / gamma_M0;
    if (tau <= 0.01) return 0;
    const double w_t = Rectangle_Torsion_Modulus(h, t);
    const double result = w_t * tau;
    if (print && detail > 0) {
        Para_Printf(print, "%sSchubtragfähigkeit infolge Torsion M╬\\Rd╬r", Print_Line_Prefix);
        // N mm to kNcm is a factor of 0.0001: 1000000 N mm print as 100.00 kNcm.
        Para_Printf(print, " = W╬\\t╬r%sf╬\\y╬r / (3╬/1/2╬r%s└╬\\M0╬r) = %.2lf kNcm", Protocol_Mult_Dot, Protocol_Mult_Dot,
                    result * 0.0001);
        if (detail != 1) {
            Para_Printf(print, "  mit W╬\\t╬r = %.2lf cm·,  t = %.1lf mm,  %s = %.1lf mm",
                        w_t * 0.001, t, _Letter(letter), h);
        }
        Para_Printf(print, "\n");
    }
    return result;
}

// Takes mm and N/mm² and returns N. With t = 10, b = 200, b_net = 150, f_y = 235, f_u = 360 and
// factors 1.0 and 1.25, n_pl is 470000 N and n_u is 0.9 x 10 x 150 x 360 / 1.25 = 388800 N, so
// 388.80 kN governs.
double Plate_Tension_Resistance(double f_y, double f_u, double t, double b, double b_net,
                                double gamma_M0, double gamma_M2, FILE* print, int detail)
{
    const double n_pl = gamma_M0 > 0.01 ? t * b * f_y / gamma_M0 : 0;
    const double n_u = gamma_M2 > 0.01 ? 0.9 * t * b_net * f_u / gamma_M2 : 0;
    const int pl = n_pl > 0.01, u = n_u > 0.01;
    const double result = pl && u ? fmin(n_pl, n_u) : pl ? n_pl : u ? n_u : 0;
    // A part counts only above 0.01, so a result this small means that neither is present. Past
    // the branch for both parts exactly one of them remains, which is why a plain test of u is
    // enough there.
    if (!print || result <= 0.01) return result;
    const char* p = Print_Line_Prefix;
    // The formats end without a line break because the higher detail adds the area on the same
    // line. PL_LINE takes one multiplication dot before the value, U_LINE two.
    static const char PL_LINE[] = "N╬\\pl,Rd╬r = (A%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN";
    static const char U_LINE[] = "N╬\\u,Rd╬r = (0.9%sA╬\\net╬r%sf╬\\u╬r) / └╬\\M2╬r = %.2lf kN";
    if (pl && u) {
        Para_Printf(print, "%s", p);
        if (detail == 1) {
            Para_Printf(print, PL_LINE, Protocol_Mult_Dot, n_pl * 0.001);
            Para_Printf(print, "\n");
            Para_Printf(print, "%s", p);
            Para_Printf(print, U_LINE, Protocol_Mult_Dot, Protocol_Mult_Dot, n_u * 0.001);
        } else if (detail > 1) {
            Para_Printf(print, "plastische Zugbeanspruchbarkeit ");
            Para_Printf(print, PL_LINE, Protocol_Mult_Dot, n_pl * 0.001);
            Para_Printf(print, "  mit A = b%st = %.2lf cm²", Protocol_Mult_Dot, t * b * 0.01);
            Para_Printf(print, "\n");
            Para_Printf(print, "%s", p);
            Para_Printf(print, "Zugbeanspruchbarkeit des Nettoquerschnitts ");
            Para_Printf(print, U_LINE, Protocol_Mult_Dot, Protocol_Mult_Dot, n_u * 0.001);
            Para_Printf(print, "  mit A╬\\net╬r = b╬\\net╬r%st = %.2lf cm²", Protocol_Mult_Dot, t * b_net * 0.01);
        }
        if (detail > 0) {
            Para_Printf(print, "\n");
            Para_Printf(print, "%sZugtragfähigkeit N╬\\t,Rd╬r", p);
            Para_Printf(print, " = min(N╬\\pl,Rd╬r, N╬\\u,Rd╬r)");
        } else {
            Para_Printf(print, "%sZugtragfähigkeit N╬\\t,Rd╬r", p);
        }
        Para_Printf(print, " = %.2lf kN\n", result * 0.001);
        return result;
    }
    Para_Printf(print, "%sZugtragfähigkeit N╬\\t,Rd╬r", p);
    if (u) {
        if (detail > 0) {
            Para_Printf(print, " = N╬\\u,Rd╬r = (0.9%sA╬\\net╬r%sf╬\\u╬r) / └╬\\Mu╬r", Protocol_Mult_Dot, Protocol_Mult_Dot);
            Para_Printf(print, " = %.2lf kN", result * 0.001);
            if (detail != 1) {
                Para_Printf(print,
                            ",  A╬\\net╬r = b╬\\net╬r%st = %.2lf cm²,  b╬\\net╬r = %.1lf mm,  "
                            "└╬\\Mu╬r = %.2lf",
                            Protocol_Mult_Dot, t * b_net * 0.01, b_net, gamma_M2);
            }
        } else {
            Para_Printf(print, " = %.2lf kN", result * 0.001);
        }
    } else {
        if (detail > 0) {
            Para_Printf(print, " = N╬\\pl,Rd╬r = (A%sf╬\\y╬r) / └╬\\M0╬r", Protocol_Mult_Dot);
            Para_Printf(print, " = %.2lf kN", result * 0.001);
            if (detail != 1) {
                Para_Printf(print, "  mit A = b%st = %.2lf cm²,  b = %.1lf mm", Protocol_Mult_Dot, t * b * 0.01, b);
            }
        } else {
            Para_Printf(print, " = %.2lf kN", result * 0.001);
        }
    }
    Para_Printf(print, "\n");
    return result;
}

void Plate_Install_Input_Drawer(Plate_Input_Drawer drawer, Plate_Material_Block material_block)
{
    s_drawer = drawer ? drawer : _No_Drawer;
    s_material_block = material_block ? material_block : _No_Material_Block;
}

// A style outside 0 to 2 becomes 0. The setting holds for all later pages, and the returned width
// lets the caller place its own fields in line with them.
int Set_Plate_Label_Style(int style)
{
    static const int WIDTHS[] = {110, 80, 30};
    if (style < 0 || style > 2) style = 0;
    s_label_style = style;
    s_label_width = WIDTHS[style];
    return s_label_width;
}

// A full layout drops the item silently. Text and value are stored as pointers, so what they point
// to must last until the drawer has run.
static void _Add_Item(Plate_Input_Layout* layout, int kind, int x, int y, const char* text,
                      int colour, double* value)
{
    if (layout->count >= PLATE_INPUT_ITEMS) return;
    Plate_Input_Item& item = layout->item[layout->count++];
    item.kind = kind;
    item.x = x;
    item.y = y;
    item.text = text;
    item.colour = colour;
    item.value = value;
    item.name = nullptr;
}

// Collects the selected dimensions as items, hands them to the drawer and then lets the material
// block continue below. *y moves down by c for each row, and the block gets the same pointer, so
// the returned position includes any height it adds.
int Plate_Input_Page(Plate_Record* plate, int area, int x, int* y, int c, int d, int enabled,
                     int label_colour, int selection, const char* index)
{
    if (!y) return 0;
    if (!plate || !selection) return *y;
    struct Row {
        int         bit;
        const char* labels[3];
        const char* symbol;
        int         index_dx;
        double*     value;
    };
    // labels is indexed by the label style: long name, short name, none. index_dx is the distance
    // from the symbol to its index. value points into the plate itself, so a drawer that writes
    // through it changes the record.
    const Row rows[] = {
        {PLATE_THICKNESS, {"Blechdicke", "Dicke", ""}, "t", 6, &plate->t},
        {PLATE_WIDTH, {"Blechbreite", "Breite", ""}, "b", 8, &plate->b},
        {PLATE_LENGTH, {"Blechlänge", "Länge", ""}, "l", 4, &plate->l},
    };
    const int light_grey = Nearest_RGB_Color(192, 192, 192);
    const int labels = enabled ? label_colour : light_grey;
    const int units = enabled ? Nearest_RGB_Color(160, 160, 160) : light_grey;
    // The layout lives on the stack, so a drawer must not keep its address after returning.
    Plate_Input_Layout layout;
    memset(&layout, 0, sizeof layout);
    layout.area = area;
    layout.enabled = enabled;
    const int w = s_label_width;
    for (const Row& row : rows) {
        if (!(selection & row.bit)) continue;
        if (s_label_style < 2) {
            _Add_Item(&layout, PLATE_ITEM_TEXT, x, *y, row.labels[s_label_style], labels, nullptr);
        }
        // The symbol stands 30 left of the field. For style 0, x = 10 and the thickness row, the
        // symbol is at 90, its index at 96, the field at 120 and the unit at 185. In style 2 the
        // width is 30, so the symbol starts at x itself.
        _Add_Item(&layout, PLATE_ITEM_TEXT, x + w - 30, *y, row.symbol, labels, nullptr);
        _Add_Item(&layout, PLATE_ITEM_SMALL_TEXT, x + w - 30 + row.index_dx, *y + 2,
                  index ? index : "", labels, nullptr);
        _Add_Item(&layout, PLATE_ITEM_FIELD, x + w, *y, "%6.1f", labels, row.value);
        // Names the item stored last, which is the field only if there was room for it. Three rows
        // of five items need 15 places, so PLATE_INPUT_ITEMS must not be smaller, and nothing may
        // be added between these two steps.
        layout.item[layout.count - 1].name = row.symbol;
        _Add_Item(&layout, PLATE_ITEM_TEXT, x + w + 65, *y, "mm", units, nullptr);
        *y += c;
    }
    // Called even if no dimension is selected, so a drawer must cope with a count of 0.
    s_drawer(&layout);
    if (selection & PLATE_MATERIAL) {
        s_material_block(&plate->material, area, x, y, c, d, enabled, label_colour, selection);
    }
    return *y;
}
