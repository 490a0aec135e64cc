// matpanel.cpp - material panels and free-definition dialogs.
#include "dlgkit/matpanel.h"

#include <cstdio>
#include <cstring>

#include "dlgkit/kit_dialog.h"
#include "dlgkit/kit_elements.h"
#include "dlgkit/kit_fields.h"
#include "lib/sva_items.h"
#include "platform/qub_screen.h"

// Builds the form rows for choosing a concrete or reinforcing steel grade and fills the caller's
// material record from that choice. A panel adds the choice list, resolves the entry to a key and
// flags, then either copies library values into the record or offers its parameters for free
// editing. In link mode that editing happens in a separate dialog: a click leaves a code in a
// static target, and the next call of the panel sees it and opens the dialog. The page callbacks
// receive no record, so the one being edited travels through a static pointer set around the
// dialog run.
static Material_Panel_Ints s_ints = {1, 1, 1, 1, 1, 1, 1};
static int s_link_mode = 0;
static int s_concrete_link = 0;   // targets of the links: the code after a click
static int s_steel_link = 0;
// Set only while the matching free-definition dialog runs; the page callback draws nothing when it
// is null.
static Concrete_Class* s_edited_concrete = nullptr;
static Rebar_Steel* s_edited_steel = nullptr;
// Cleared by the first dialog run, so that the static dialog and page are initialised once and
// then reused.
static int s_concrete_first_use = 1;
static int s_steel_first_use = 1;
static Kit_Dialog s_concrete_dialog;
static Kit_Page s_concrete_page;
static Kit_Dialog s_steel_dialog;
static Kit_Page s_steel_page;

static const char MN_PER_M2[] = "MN/m²";
static const char DENSITY_UNIT[] = "kg/m\xFA";
static const char PER_MILLE[] = "\x89";
static const char ALPHA[] = "\xBA";
static const char EPSILON[] = "\xBE";

// Hands out the shared block itself, not a copy, so a value written through the pointer is what
// the panels use from then on.
Material_Panel_Ints* Material_Panel_State(void) { return &s_ints; }

void Set_Material_Link_Mode(int flag) { s_link_mode = flag; }

static int _Key_Colour(void) { return Nearest_RGB_Color(239, 253, 238); }

// Corrects the caller's selection in place before the list is added. With 5 entries a selection of
// 7 becomes 4, and then moves up past separators. An empty list gives -1, which the panels must
// check before indexing.
int Add_Grade_Choice(int x, int y, Grade_List* list, int* selection, int* state)
{
    if (!list || !selection) return 0;
    if (*selection >= list->count) *selection = list->count - 1;
    while (*selection > 0 && (list->flags[*selection] & GRADE_SEPARATOR)) (*selection)--;
    return Add_Kit_Choice_List(x, y, list->texts, list->colours, list->text_size, list->count,
                               selection, state);
}

// The label starts at x and the list 75 px to its right, the same column offset the parameter rows
// use.
static int _Labelled_Choice(int x, int y, Grade_List* list, int* selection, const char* label,
                            int* label_int, int* choice_int)
{
    Set_Kit_Text_Colour(BLACK_CI);
    Add_Kit_Shadow_Label(x, y, label, label_int);
    Add_Grade_Choice(x + 75, y, list, selection, choice_int);
    return 0;
}

int Add_Concrete_Grade_Choice(int x, int y, Grade_List* list, int* selection)
{
    // Label and list share one state value, so they cannot be enabled or disabled separately.
    return _Labelled_Choice(x, y, list, selection, "Betongüte", &s_ints.concrete_label,
                            &s_ints.concrete_label);
}

int Add_Steel_Grade_Choice(int x, int y, Grade_List* list, int* selection)
{
    return _Labelled_Choice(x, y, list, selection, "Stahlgüte", &s_ints.steel_label,
                            &s_ints.steel_label);
}

// A label of the panel whose enabled value is *on (nothing without an area).
static int _Label(int x, int y, const char* text, int* on)
{
    // Takes the value behind the pointer at the time of the call, whereas the fields are handed
    // the pointer itself.
    return Kit_Area() < 0 ? 0 : _Kit_Label(x, y, text, *on);
}

// A scaled field at c with its unit 3 px after it.
static void _Field(int c, int y, double* value, double factor, int d, const char* unit, int* on)
{
    // The unit is placed from the width the field reports: a field 60 px wide at c puts its unit
    // at c + 63.
    int w = Add_Kit_Scaled_Number_Field(c, y, value, factor, 8, d, on);
    if (unit) _Label(c + w + 3, y, unit, on);
}

// The long minus sign of a compressive strain: two dashes 3 px apart.
static void _Minus(int x, int y, int* on)
{
    _Label(x + 65, y, "-", on);
    _Label(x + 68, y, "-", on);
}

// Rows are offsets from y, the first at 57 and the last at 207. A null record draws nothing but
// still returns the same height, so the layout below does not shift.
int Put_Concrete_Parameters(int area, int x, int y, Concrete_Class* record)
{
    int* on = &s_ints.concrete_parameters;
    int c = x + 75;
    if (!record) return 183;
    if (Kit_Area() >= 0)
        Add_Bitmap_to_SVA(area, CONCRETE_PARAMETER_PICTURE, x + 200, y, x + 420, y + 192, _Key_Colour());
    _Label(x, y + 57, "Rohdichte", on);
    if (Kit_Area() >= 0) _Kit_Density_Field(c, y + 57, &record->density, on);
    _Label(x + 157, y + 57, DENSITY_UNIT, on);
    if (Kit_Area() >= 0) {
        _Kit_Symbol(x, y + 80, ALPHA, "c", on);
        _Kit_Symbol(x, y + 103, "f", "ck", on);
        _Kit_Symbol(x, y + 126, EPSILON, "c2", on);
        _Kit_Symbol(x, y + 149, EPSILON, "c2u", on);
        _Kit_Symbol(x, y + 172, "n", "c", on);
        _Kit_Symbol(x, y + 207, "E", "cm", on);
    }
    _Field(c, y + 80, &record->alpha_cc, 1.0, 3, nullptr, on);
    _Field(c, y + 103, &record->fck, 0.001, 2, MN_PER_M2, on);
    _Minus(x, y + 126, on);
    // The strain is held as a negative fraction and typed as a positive number behind the drawn
    // minus: -0.002 times -1000 shows as 2, read as -2 per mille.
    _Field(c, y + 126, &record->eps_c2, -1000.0, 3, PER_MILLE, on);
    _Minus(x, y + 149, on);
    _Field(c, y + 149, &record->eps_cu2, -1000.0, 3, PER_MILLE, on);
    _Field(c, y + 172, &record->n, 1.0, 2, nullptr, on);
    // The modulus follows fck while the flag is set (the record holds kN/m²;
    // the field shows MN/m²), and is then read-only.
    s_ints.modulus = record->auto_modulus ? -1 : *on;
    // Recomputed on each build of the page and before the field is added, so the field shows the
    // modulus belonging to the current fck.
    if (record->auto_modulus) record->ecm = Concrete_Secant_Modulus(record->fck);
    Add_Kit_Scaled_Number_Field(c, y + 207, &record->ecm, 0.001, 8, 1, &s_ints.modulus);
    // The check box follows the measured unit text with a 15 px gap; with a unit 40 px wide it
    // starts at x + 212.
    int unit_width = Kit_Label_Width(MN_PER_M2, Kit_Text_Style());
    _Label(x + 157, y + 207, MN_PER_M2, on);
    Add_Kit_Check_Box(x + 157 + unit_width + 15, y + 207, "E-Modul automatisch ermitteln",
                      &record->auto_modulus, on);
    return 183;
}

// Same scheme as the concrete rows, with stresses and modulus scaled by 0.001 for display. The
// strain is positive here, so 0.025 shows as 25 with no minus label.
int Put_Steel_Parameters(int area, int x, int y, Rebar_Steel* record)
{
    int* on = &s_ints.steel_parameters;
    int c = x + 75;
    if (!record) return 107;
    if (Kit_Area() >= 0) {
        Add_Bitmap_to_SVA(area, STEEL_PARAMETER_PICTURE, x + 220, y, x + 436, y + 141, _Key_Colour());
        _Kit_Symbol(x, y + 23, "f", "yk", on);
        _Kit_Symbol(x, y + 46, "f", "tk", on);
        _Kit_Symbol(x, y + 69, EPSILON, "su", on);
        _Kit_Symbol(x, y + 92, "E", "s", on);
    }
    _Field(c, y + 23, &record->fyk, 0.001, 2, MN_PER_M2, on);
    _Field(c, y + 46, &record->ftk, 0.001, 2, MN_PER_M2, on);
    _Field(c, y + 69, &record->eps_su, 1000.0, 3, PER_MILLE, on);
    _Field(c, y + 92, &record->es, 0.001, 1, MN_PER_M2, on);
    return 107;
}

void Concrete_Parameter_Page(int area, int)
{
    if (s_edited_concrete) Put_Concrete_Parameters(area, 20, 0, s_edited_concrete);
}

void Steel_Parameter_Page(int area, int)
{
    if (s_edited_steel) Put_Steel_Parameters(area, 20, 15, s_edited_steel);
}

// Whether the record already holds the grade of the entry: its name is the
// entry's text, alone or followed by a remark (the old grades carry one).
static int _Holds_Grade(const char* name, const char* text)
{
    // The character after the matched part must end the name or be a space. Otherwise an entry "B
    // 25" would also match a record named "B 250", and the new choice would not be taken.
    size_t n = strlen(text);
    return strncmp(name, text, n) == 0 && (name[n] == 0 || name[n] == ' ');
}

// A grade of the library chosen: the record takes its values once, when the
// choice changes, so that later edits (the density of a lightweight class,
// the reduction factor) stay.
static void _Take_Concrete_Grade(Concrete_Class* record, const Grade_List* list, int index,
                                 int key, int flags)
{
    // The texts lie in one block with a fixed stride of text_size, so the entry is found by
    // multiplication. The initialisers must write a name beginning with this text, or the record
    // would be reset on every call and lose its edits.
    const char* text = list->texts + index * list->text_size;
    if (_Holds_Grade(record->name, text)) return;
    if (flags & GRADE_OLD_CONCRETE)
        Old_Class_As_Concrete_Class(record, key);
    else if (flags & GRADE_LIGHTWEIGHT)
        Init_Concrete_Class(record, key - OLD_CONCRETE_CLASSES, 1,
                            record->lightweight ? record->density : NORMAL_WEIGHT_DENSITY);
    else
        Init_Concrete_Class(record, key - OLD_CONCRETE_CLASSES, 0, NORMAL_WEIGHT_DENSITY);
}

// Old steels use the key unchanged; for the others OLD_REBAR_STEELS is subtracted first to get the
// library index. The old flag must therefore be tested before the subtraction.
static void _Take_Steel_Grade(Rebar_Steel* record, const Grade_List* list, int index, int key,
                              int flags)
{
    const char* text = list->texts + index * list->text_size;
    if (_Holds_Grade(record->name, text)) return;
    if (flags & GRADE_OLD_STEEL)
        Old_Steel_As_Rebar_Steel(record, key);
    else if (list->long_list == 2)
        Init_Rebar_Steel_Short_Name(record, key - OLD_REBAR_STEELS);
    else
        Init_Rebar_Steel(record, key - OLD_REBAR_STEELS);
}

// The index of the entry at or above the selection that is not a separator.
static int _Entry(const Grade_List* list, int selection)
{
    while (selection > 0 && (list->flags[selection] & GRADE_SEPARATOR)) selection--;
    // Entry 0 is returned even if it is a separator. The caller must have checked that the
    // selection lies within the list.
    return selection;
}

// The blue applies to the link alone; black is restored so that elements added afterwards are not
// coloured.
static void _Blue_Link(int x, int y, const char* text, int code, int* target, int* on)
{
    Set_Kit_Text_Colour(Nearest_Color_Index(0, 0, 255));
    if (Kit_Area() >= 0) _Kit_Link_Label(x, y, text, code, target, on);
    Set_Kit_Text_Colour(BLACK_CI);
}

int Add_Concrete_Material_Panel(int area, int x, int y, Concrete_Class* record, Grade_List* list,
                                int* selection)
{
    // A pending click is handled before any element is added, so the panel is built from the
    // record as the dialog left it. The code is then cleared, or the dialog would open again on
    // the next call.
    if (s_concrete_link == CONCRETE_LINK_CODE) Define_Free_Concrete(record);
    s_concrete_link = 0;
    if (!list || !selection || !record) return 0;
    Add_Grade_Choice(x, y, list, selection, &s_ints.concrete_grade);
    int height = 0;
    if (*selection >= 0 && *selection < list->count) {
        int index = _Entry(list, *selection);
        int key = list->keys[index], flags = list->flags[index];
        if (key == GRADE_KEY_FREE_CONCRETE) {
            // The shift undoes the panel's own offsets: 75 px back to the label column, and 34 px
            // up so that the first row, at 57, lands 23 px below the choice list. Returning here
            // skips the reduction row, whose factor is already among these parameters.
            if (!s_link_mode) return Put_Concrete_Parameters(area, x - 75, y - 34, record);
            _Blue_Link(x - 75, y + 23, "-> Betonparameter definieren", CONCRETE_LINK_CODE,
                       &s_concrete_link, &s_ints.concrete_grade);
            return 23;
        }
        // Must come before the fields below, so that they show the values of the newly chosen
        // grade.
        _Take_Concrete_Grade(record, list, index, key, flags);
        if (flags & GRADE_LIGHTWEIGHT) {
            int* on = &s_ints.concrete_grade;
            _Label(x - 75, y + 23, "Rohdichte", on);
            if (Kit_Area() >= 0) {
                int w = _Kit_Density_Field(x, y + 23, &record->density, on);
                _Label(x + w + 3, y + 23, DENSITY_UNIT, on);
            }
            height = 23;
        }
    }
    if (list->reduction_row) {
        // Extra rows stack in steps of 23 px: a lightweight grade with a reduction row returns 46,
        // either one alone 23, neither 0.
        height += 23;
        if (Kit_Area() >= 0) _Kit_Symbol(x - 75, y + height, ALPHA, "c", &s_ints.concrete_grade);
        Add_Kit_Scaled_Number_Field(x, y + height, &record->alpha_cc, 1.0, 8, 3,
                                    &s_ints.concrete_grade);
    }
    return height;
}

int Add_Labelled_Concrete_Panel(int area, int x, int y, Concrete_Class* record, Grade_List* list,
                                int* selection)
{
    Set_Kit_Text_Colour(BLACK_CI);
    int black = 1;
    Add_Kit_Shadow_Label(x, y, "Betongüte", &black);
    // The panel measures x from the choice list and puts its own labels at x - 75, which brings
    // them under this label.
    return Add_Concrete_Material_Panel(area, x + 75, y, record, list, selection);
}

// Here x is the left edge of the label, unlike in the concrete panel, where it is the left edge of
// the choice list.
int Add_Steel_Material_Panel(int area, int x, int y, Rebar_Steel* record, Grade_List* list,
                             int* selection)
{
    if (s_steel_link == STEEL_LINK_CODE) Define_Free_Steel(record);
    s_steel_link = 0;
    if (!list || !selection || !record) return 0;
    Set_Kit_Text_Colour(BLACK_CI);
    Add_Kit_Shadow_Label(x, y, "Stahlgüte", &s_ints.steel_grade);
    Add_Grade_Choice(x + 75, y, list, selection, &s_ints.steel_grade);
    if (*selection < 0 || *selection >= list->count) return 0;
    int index = _Entry(list, *selection);
    int key = list->keys[index];
    // Both the key and the flag must match; an entry with only one of them is treated as a library
    // grade.
    if (key == GRADE_KEY_FREE_STEEL && (list->flags[index] & GRADE_FREE_STEEL)) {
        if (!s_link_mode) return Put_Steel_Parameters(area, x, y, record);
        _Blue_Link(x, y + 23, "-> Stahlparameter definieren", STEEL_LINK_CODE, &s_steel_link,
                   &s_ints.steel_grade);
        return 23;
    }
    _Take_Steel_Grade(record, list, index, key, list->flags[index]);
    return 0;
}

// The free-definition dialog of one record: the record is reset to the
// starting grade and edited on the page; cancelling gives the record back
// as it was before the dialog opened, so that a free definition made
// earlier is not lost by looking at the dialog.
static int _Run_Free_Dialog(Kit_Dialog* dialog, Kit_Page* page, int* first_use,
                            const char* caption, void (*build)(int, int), const char* title,
                            int height, int width)
{
    if (*first_use) {
        Init_Kit_Dialog(dialog);
        Init_Kit_Pages(1, page);
        *first_use = 0;
    }
    snprintf(page->caption_2, sizeof page->caption_2, "%s", caption);
    // The page object is reused, so the slider positions of the previous run are cleared and the
    // dialog opens at the top left.
    page->horizontal_slider = page->vertical_slider = 0;
    page->build = build;
    snprintf(dialog->title, sizeof dialog->title, "%s", title);
    dialog->content_height = height;
    dialog->content_width = width;
    return Run_Kit_Dialog(dialog, page);
}

int Define_Free_Concrete(Concrete_Class* record)
{
    if (!record) return 0;
    // A full copy taken before the reset, since the dialog edits the caller's record directly.
    Concrete_Class before = *record;
    Init_Concrete_Class(record, 3, 0, NORMAL_WEIGHT_DENSITY);
    // The previous pointer is saved and put back afterwards, so an enclosing run would get its own
    // record again.
    Concrete_Class* outer = s_edited_concrete;
    s_edited_concrete = record;
    int accepted = _Run_Free_Dialog(&s_concrete_dialog, &s_concrete_page, &s_concrete_first_use,
                                    "Betonparameter", Concrete_Parameter_Page,
                                    "Freie Definition des Betons", 220, 440);
    s_edited_concrete = outer;
    // Only a result of exactly 1 keeps the edits; any other result restores the copy.
    if (accepted == 1) return 1;
    *record = before;
    return 0;
}

// Follows the same order as the concrete version: copy, reset to grade 0, publish the record, run,
// then put the pointer back. The record must be reset and published before the run, because the
// page callback reads it while building.
int Define_Free_Steel(Rebar_Steel* record)
{
    if (!record) return 0;
    Rebar_Steel before = *record;
    Init_Rebar_Steel(record, 0);
    Rebar_Steel* outer = s_edited_steel;
    s_edited_steel = record;
    int accepted = _Run_Free_Dialog(&s_steel_dialog, &s_steel_page, &s_steel_first_use,
                                    "Stahlparameter", Steel_Parameter_Page,
                                    "Freie Definition des Stahls", 170, 470);
    s_edited_steel = outer;
    if (accepted == 1) return 1;
    *record = before;
    return 0;
}
