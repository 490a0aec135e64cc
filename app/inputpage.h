// inputpage.h - the cross-section page: material kind, material and partial
// factor, the checks and their methods, the profile with its sketch, the
// internal forces to consider, the output of the FEM results, the expert
// settings and the export and import of the whole input; the transfer of the
// method settings between the position record and the page, and the refresh
// after every change.
// The page keeps its own state between drawings (Input_Page_State): the two
// check boxes from which the check kind is formed, the fifteen output
// switches of the three selection words, a copy of the position's profile,
// the sketch box, what is asked once per run and the last build of the
// section's FEM model. The six section values given for the elastic method 3
// are shown on the page in cm units; the page keeps those cm copies apart
// from the record, which always holds mm units, so that no sequence of
// transfers and refreshes changes a stored value the user did not retype.
#ifndef KX_APP_INPUTPAGE_H
#define KX_APP_INPUTPAGE_H

#include "app/posrecord.h"
#include "profile/profil.h"

// The selection bits 0x10, 0x20, 0x40, 0x80 and 0x100 of one selection word,
// in this order, as switches of the page.
enum { OUTPUT_SWITCH_COUNT = 5 };
// The given section values in the order A, A_vy, A_vz, W_T, I_y, I_z.
enum { GIVEN_VALUE_COUNT = 6 };
// Margin of the sketch box (pixels).
enum { SKETCH_MARGIN = 15 };

struct Input_Page_State {
    int elastic_box, plastic_box;    // the two checks: 1 made
    int elastic_box_at_refresh;      // the elastic box at the last refresh
    // Switches of the selection words: rows, contour plots, tables.
    int row_switch[OUTPUT_SWITCH_COUNT];
    int contour_switch[OUTPUT_SWITCH_COUNT];
    int table_switch[OUTPUT_SWITCH_COUNT];
    Profile_Record profile_copy;     // the position's profile when it went to the page
    int copy_current;                // 1: the copy was taken by the last transfer
    // The given section values as the page shows them (cm², cm³, cm⁴), and
    // the same values as they were taken from the record, to tell a typed
    // value from an unchanged one.
    double given_page[GIVEN_VALUE_COUNT];
    double given_taken[GIVEN_VALUE_COUNT];
    int    holds_record;             // 1: the page holds a record's state (copies, switches, checks)
    // Sketch box (pixels) and scale (pixels per mm; 0: no sketch).
    int    sketch_margin, sketch_width, sketch_height;
    double sketch_scale;
    // Once per run.
    int sekta_asked, sekta_available;
    // The section FEM model was last built for this elastic method and mesh
    // factor (method -1: not built in this run).
    int    fem_built_method;
    double fem_built_mesh;
    int    fem_build_count;          // builds of the model by the refresh in this run
    // The page's clicks on the export and import buttons, handed on to the
    // position files at the drawing that follows them.
    int    export_request, import_request;
};

// Page functions of the register: (area, dx, dy, right edge, bottom edge).
void Draw_Input_Page(int area, int dx, int dy, int right, int bottom);
// Builds the page's items into the area from x and *y on; *y becomes the
// page's bottom. row_step and sub_step are the distances of the rows and of
// the sub-rows; enabled 0 draws every field disabled.
void Draw_Method_Settings(Position_Record* position, int area, int x, int* y, int row_step, int sub_step,
                          int width, int enabled);

// Record to page: the profile copy, the switches, the given values in cm
// units, the check boxes from the check kind.
void Position_to_Dialog_Units(Position_Record* position);
// Page to record: the selection words, the check kind and, of the given
// values, those the user changed (back to mm units). Nothing before the
// page has held a record.
void Dialog_to_Position_Units(Position_Record* position);
// After every change on a page: the rules between the check boxes, the
// record prepared for a run, the profile kept in step with the page, the
// section FEM model rebuilt when its method or mesh factor changed. A page
// that has not held a record takes this one first.
void Refresh_Input_Page(Position_Record* position);

// Draw function of the sketch item (user data: the profile).
int  Draw_Profile_Sketch(int x0, int y0, int x1, int y1, void* profile);
// Sets the sketch box and scale for a profile from the margin and the room
// (width, height in pixels) of the right half of the page.
void Compute_Sketch_Scale(int margin, int width, int height, const Profile_Record* profile);

// The page's copy of the given section value of the index (order A, A_vy,
// A_vz, W_T, I_y, I_z; cm², cm³, cm⁴) for the field that edits it; null
// outside 0 .. GIVEN_VALUE_COUNT - 1.
double* Given_Section_Value_Field(int index);

// The page's variables: the form engine edits them as the user clicks (tests
// set them in its place); and their reset to a fresh run (tests).
Input_Page_State* Input_Page_State_Now(void);
void Reset_Input_Page_State(void);

#endif
