// nadpage.cpp - the frame shared by the editor pages of the national annexes.
#include "nadedit/nadpage.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include "lib/fieldclamp.h"
#include "lib/sva_area.h"
#include "lib/sva_items.h"
#include "lib/sva_list.h"
#include "nad/nadec2.h"
#include "nad/nadio.h"
#include "platform/qub_console.h"
#include "platform/qub_message.h"
#include "platform/qub_screen.h"

// Builds the common pieces of the annex pages in a scroll-view area: boxed table rows, section and
// column headers, symbols, and inputs that point straight into the caller's record. A page calls
// NAD_Page_Begin first, which sets up its frame and clears the area, then adds its pieces by y,
// and ends with NAD_Page_End. A change callback is set right after its number field is added,
// since it belongs to the field added last. That callback gets only the value's address, so each
// range has a function of its own, made by a template and found through the range's address.
const NAD_Row_Rule NAD_ROW_RULE_EC2   = {5, 5, 0};
const NAD_Row_Rule NAD_ROW_RULE_EC3_1 = {10, 8, 0};
const NAD_Row_Rule NAD_ROW_RULE_EC3_8 = {10, 10, 0};
const NAD_Row_Rule NAD_ROW_RULE_EC5   = {10, 10, 1};
const NAD_Row_Rule NAD_ROW_RULE_EC6   = {5, 5, 0};
const NAD_Row_Rule NAD_ROW_RULE_EC9   = {5, 5, 0};

static int _Has_Text(const char* text)
{
    return text != NULL && text[0] != '\0';
}

void NAD_Page_Begin(NAD_Page_Frame* page, const NAD_Row_Rule* rule, int area, int editable)
{
    // A null rule leaves the one from the last build in place. Colour 0 marks a palette not yet
    // looked up, so the frame has to start zeroed.
    if (rule) page->rule = *rule;
    if (page->row_colour == 0) {
        page->row_colour = Nearest_RGB_Color(234, 255, 251);
        page->header_colour = Nearest_RGB_Color(205, 254, 244);
        page->grey = Nearest_RGB_Color(130, 130, 130);
    }
    page->section_enable = 1;
    page->zero = 0;
    page->field_enable = editable != 0 ? 1 : 0;
    Clear_Scrollable_View_Area(area);
}

int NAD_Page_End(int area)
{
    if (!SVA_Area_Record(area)) return 0;
    Activate_Scrollable_View_Area(area);
    return 1;
}

int NAD_Page_Row(NAD_Page_Frame* page, int area, int y, int height, const char* chapter,
                 const char* parameter, const char* explanation, int style)
{
    // With the EC3-1 rule, y 100 and height 20, normal and bold rows get boxes from 90 to 120,
    // small ones from 92 to 120. A row of height 0 gets texts without boxes, so a page can put
    // further lines into a box it already has.
    int boxes = page->rule.positive_only ? height > 0 : height != 0;
    if (boxes) {
        int above = style == NAD_STYLE_SMALL ? page->rule.small_box_above : page->rule.box_above;
        Add_Box_to_SVA(area, NAD_CHAPTER_BOX_X0, y - above, NAD_CHAPTER_BOX_X1, y + height,
                       page->row_colour);
        Add_Box_to_SVA(area, NAD_EXPLAIN_BOX_X0, y - above, NAD_EXPLAIN_BOX_X1, y + height,
                       page->row_colour);
    }
    if (_Has_Text(chapter)) Add_Text_to_SVA(area, NAD_CHAPTER_X, y, chapter, style, BLACK_CI, 0);
    if (_Has_Text(parameter)) Add_Text_to_SVA(area, NAD_PARAMETER_X, y, parameter, style, BLACK_CI, 0);
    if (_Has_Text(explanation)) Add_Text_to_SVA(area, NAD_EXPLAIN_X, y, explanation, style, BLACK_CI, 0);
    return y + height;
}

int NAD_Page_Section_Header(NAD_Page_Frame* page, int area, int y, const char* title, int* expanded)
{
    Add_Box_to_SVA(area, NAD_CHAPTER_BOX_X0, y - 13, NAD_CONTENT_RIGHT, y + 6, page->header_colour);
    Add_Check_Box_to_SVA(area, 26, y, title, NAD_STYLE_BOLD, BLACK_CI, expanded, &page->section_enable);
    // This is the state at build time. A click changes *expanded later, so the section's rows
    // appear or go only with the next build.
    return *expanded;
}

int NAD_Page_Column_Header(NAD_Page_Frame* page, int area, int y)
{
    int next = NAD_Page_Row(page, area, y, 30, "Kapitel", "Parameter", "Erläuterung", NAD_STYLE_BOLD);
    Add_Line_to_SVA(area, NAD_CHAPTER_BOX_X0, y + 6, NAD_CONTENT_RIGHT, y + 6, BLACK_CI);
    return next;
}

void NAD_Page_Symbol_At(int area, int x, int y, const char* symbol, int sub_x, const char* sub)
{
    if (_Has_Text(symbol)) Add_Text_to_SVA(area, x, y, symbol, NAD_STYLE_NORMAL, BLACK_CI, 0);
    if (_Has_Text(sub)) Add_Text_to_SVA(area, sub_x, y + 2, sub, NAD_STYLE_SMALL, BLACK_CI, 0);
}

void NAD_Page_Symbol(int area, int y, const char* symbol, const char* sub)
{
    NAD_Page_Symbol_At(area, NAD_PARAMETER_X, y, symbol, NAD_SUBSCRIPT_X, sub);
}

void NAD_Page_Grey_Line(NAD_Page_Frame* page, int area, int x0, int y, int x1)
{
    Add_Line_to_SVA(area, x0, y, x1, y, page->grey);
}

void NAD_Page_Value(NAD_Page_Frame* page, int area, int x, int y, double* value, const char* format,
                    int tied_off)
{
    // The field gets the address of a flag, not its value. Both flags live in the page frame,
    // which therefore has to outlive the area's contents.
    Add_Float_Field_to_SVA(area, x, y, value, format, 0, BLACK_CI,
                           tied_off ? &page->zero : &page->field_enable);
}

void NAD_Page_Factor(NAD_Page_Frame* page, int area, int x, int y, double* value, int width)
{
    char format[FACTOR_FORMAT_SIZE];
    // The decimals are settled from the value at build time; a null value is formatted as 0.0.
    Factor_Field_Format(value ? *value : 0.0, width, format);
    NAD_Page_Value(page, area, x, y, value, format, 0);
    Set_SVA_Change_Callback(area, Refuse_Resistance_Factor_Out_Of_Range);
}

void NAD_Page_Large_Factor(NAD_Page_Frame* page, int area, int x, int y, double* value, int width)
{
    NAD_Page_Factor(page, area, x, y, value, width);
    // The bound for large factors has to be set after NAD_Page_Factor, which has already given the
    // field the ordinary one.
    Set_SVA_Change_Callback(area, Refuse_Large_Resistance_Factor);
}

// A value outside its range: said, and left NaN, which the field takes as
// "keep the value you held before the edit".
static void _Refuse_Outside(double* value, const NAD_Value_Range* range)
{
    // A null pointer or a value within the range is left alone. The fault text below is made
    // before the value is overwritten, because it is built from the refused number.
    if (!value || NAD_Value_Within(range, *value)) return;
    const std::string fault = NAD_Range_Fault(range, *value);
    QUBReport("%s abgelehnt", fault.c_str());
    PrintMessage("Der Wert wird nicht übernommen:\n%s.", fault.c_str());
    *value = NAN;
}

template <const NAD_Value_Range* RANGE>
static void _Refuse_Outside_Of(double* value)
{
    _Refuse_Outside(value, RANGE);
}

// The change function of each range a page's field takes.
static const struct {
    const NAD_Value_Range* range;
    SVA_Number_Callback    refuse;
} RANGED_FIELDS[] = {
    {&NAD_RANGE_ETA, _Refuse_Outside_Of<&NAD_RANGE_ETA>},
    {&NAD_RANGE_LAMBDA_LT0, _Refuse_Outside_Of<&NAD_RANGE_LAMBDA_LT0>},
    {&NAD_RANGE_BETA_LT, _Refuse_Outside_Of<&NAD_RANGE_BETA_LT>},
    {&NAD_RANGE_F_LT, _Refuse_Outside_Of<&NAD_RANGE_F_LT>},
    {&NAD_RANGE_KC, _Refuse_Outside_Of<&NAD_RANGE_KC>},
    {&NAD_RANGE_C_ALU, _Refuse_Outside_Of<&NAD_RANGE_C_ALU>},
    {&NAD_RANGE_ALPHA_CC, _Refuse_Outside_Of<&NAD_RANGE_ALPHA_CC>},
    {&NAD_RANGE_GAMMA_ACTION, _Refuse_Outside_Of<&NAD_RANGE_GAMMA_ACTION>},
    {&NAD_RANGE_PSI, _Refuse_Outside_Of<&NAD_RANGE_PSI>},
    {&NAD_RANGE_TRACK_FACTOR, _Refuse_Outside_Of<&NAD_RANGE_TRACK_FACTOR>},
    {&NAD_RANGE_KMOD, _Refuse_Outside_Of<&NAD_RANGE_KMOD>},
    {&NAD_RANGE_KDEF, _Refuse_Outside_Of<&NAD_RANGE_KDEF>},
    {&NAD_RANGE_DEFLECTION, _Refuse_Outside_Of<&NAD_RANGE_DEFLECTION>},
    {&NAD_RANGE_KCR, _Refuse_Outside_Of<&NAD_RANGE_KCR>},
    {&NAD_RANGE_KSHAPE_FACTOR, _Refuse_Outside_Of<&NAD_RANGE_KSHAPE_FACTOR>},
    {&NAD_RANGE_KSHAPE_MAX, _Refuse_Outside_Of<&NAD_RANGE_KSHAPE_MAX>},
    {&NAD_RANGE_NCI_FACTOR, _Refuse_Outside_Of<&NAD_RANGE_NCI_FACTOR>},
    {&NAD_RANGE_EC2_FIELD, _Refuse_Outside_Of<&NAD_RANGE_EC2_FIELD>},
};

// The refusal of the field of EN 1992 whose range is NAD_EC2_RANGES[I].
template <int I>
static void _Refuse_Outside_EC2(double* value)
{
    _Refuse_Outside(value, &NAD_EC2_RANGES[I]);
}

// Expands to one function per index, so entry 3 refuses for NAD_EC2_RANGES[3]. The array is static
// because its address is handed out.
template <int... I>
static const SVA_Number_Callback* _EC2_Refusals(std::integer_sequence<int, I...>)
{
    static const SVA_Number_Callback refusals[] = {_Refuse_Outside_EC2<I>...};
    return refusals;
}

void NAD_Page_Range_Of_Last(int area, const NAD_Value_Range* range)
{
    // The search goes by the range's address, not its contents: a copy of a range is not found,
    // and a range in neither table sets no callback. A new range outside NAD_EC2_RANGES therefore
    // needs an entry in RANGED_FIELDS.
    for (const auto& field : RANGED_FIELDS) {
        if (field.range == range) Set_SVA_Change_Callback(area, field.refuse);
    }
    if (range >= NAD_EC2_RANGES && range < NAD_EC2_RANGES + NAD_EC2_RANGE_COUNT) {
        const SVA_Number_Callback* refusals = _EC2_Refusals(std::make_integer_sequence<int, NAD_EC2_RANGE_COUNT>());
        // The distance from the start of NAD_EC2_RANGES is the index into the refusals, which are
        // generated in the same order and number.
        Set_SVA_Change_Callback(area, refusals[range - NAD_EC2_RANGES]);
    }
}

void NAD_Page_Ranged(NAD_Page_Frame* page, int area, int x, int y, double* value, const char* format,
                     int tied_off, const NAD_Value_Range* range)
{
    NAD_Page_Value(page, area, x, y, value, format, tied_off);
    NAD_Page_Range_Of_Last(area, range);
}

void NAD_Page_Switch(NAD_Page_Frame* page, int area, int y, int* value, int style)
{
    Add_Check_Box_to_SVA(area, NAD_SWITCH_X, y, "", style, BLACK_CI, value, &page->field_enable);
}

void NAD_Page_Choice(NAD_Page_Frame* page, int area, int x, int y, const char* label, int style,
                     int option, int* value, int* enabled)
{
    // A null enabled ties the button to the page's flag, so a read-only page locks it; a caller
    // passing its own flag has to see to that itself.
    Add_Radio_Button_to_SVA(area, x, y, label, style, BLACK_CI, option, value,
                            enabled ? enabled : &page->field_enable);
}
