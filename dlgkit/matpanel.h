// matpanel.h - the material panels of the dialog kit: a concrete or
// reinforcing-steel grade choice in a kit area and, for the entry "frei",
// the free parameters of the material record with their pictures, or a link
// that opens the dialogs "Freie Definition des Betons" and "Freie Definition
// des Stahls". Choosing a grade of the library fills the record with that
// grade's values (concrete.h); a free definition keeps what the user typed.
#ifndef KX_DLGKIT_MATPANEL_H
#define KX_DLGKIT_MATPANEL_H

#include "dlgkit/concrete.h"
#include "dlgkit/gradelist.h"

// The pictures of the parameter panels (shipped in the data directory).
#define CONCRETE_PARAMETER_PICTURE "tools/bemop_fcd.bmp"
#define STEEL_PARAMETER_PICTURE "tools/bemop_fyk.bmp"

// The panel ints: each the enabled value or state of one group of inputs,
// all 1 at the start of the run.
struct Material_Panel_Ints {
    int concrete_parameters;
    int steel_parameters;
    int modulus;             // the Ecm field: -1 while the modulus follows fck
    int concrete_grade;
    int steel_grade;
    int concrete_label;      // "Betongüte"
    int steel_label;         // "Stahlgüte"
};
Material_Panel_Ints* Material_Panel_State(void);

int  Add_Grade_Choice(int x, int y, Grade_List* list, int* selection, int* state);
int  Add_Concrete_Grade_Choice(int x, int y, Grade_List* list, int* selection);
int  Add_Steel_Grade_Choice(int x, int y, Grade_List* list, int* selection);

int  Put_Concrete_Parameters(int area, int x, int y, Concrete_Class* record);
int  Put_Steel_Parameters(int area, int x, int y, Rebar_Steel* record);
// Page builds of the free-definition dialogs: the panel of the record being
// edited; nothing when none is.
void Concrete_Parameter_Page(int area, int table);
void Steel_Parameter_Page(int area, int table);

int  Add_Concrete_Material_Panel(int area, int x, int y, Concrete_Class* record, Grade_List* list,
                                 int* selection);
int  Add_Labelled_Concrete_Panel(int area, int x, int y, Concrete_Class* record, Grade_List* list,
                                 int* selection);
int  Add_Steel_Material_Panel(int area, int x, int y, Rebar_Steel* record, Grade_List* list,
                              int* selection);

// The dialogs: 1 accepted (the record keeps the edited values), 0 cancelled
// (the record is as it was before the dialog).
int  Define_Free_Concrete(Concrete_Class* record);
int  Define_Free_Steel(Rebar_Steel* record);
// Non-zero: the panels show the "definieren" links instead of the parameters.
void Set_Material_Link_Mode(int flag);
// The codes the links store into their targets when clicked.
enum { CONCRETE_LINK_CODE = 7301, STEEL_LINK_CODE = 7302 };

#endif
