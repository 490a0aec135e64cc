// matpage.h - the material block (grade list of the material's family, the
// switch "Vorgabe" for user values, the designation and, for user values, the
// strengths and moduli) and the partial-factor block ("Materialsicherheit"
// with the switch "genormt" and one field per selected factor) of the input
// pages. Both are drawn into a form area every time the page is built; the
// form engine writes the user's input straight into the records.
#ifndef KX_APP_MATPAGE_H
#define KX_APP_MATPAGE_H

struct Material_Record;
struct GammaM_Record;

// Detail bits of the material block (fields shown only for user values).
enum {
    MATPAGE_BETA_W = 0x02,    // correlation factor of fillet welds
    MATPAGE_E = 0x04,         // modulus of elasticity
    MATPAGE_ALPHA_T = 0x80    // coefficient of thermal expansion
};

// The material block at (x, *y) with row height c and gap d; advances *y and
// returns y. label_colour is the colour index of the labels while enabled.
int* Material_Input_Page(Material_Record* material, int area, int x, int* y, int c, int d,
                         int enabled, int label_colour, int detail);
// The same block in which user-defined steel grades get the strengths of the
// three thickness bands (t <= 40, 40 < t <= 80, t > 80 mm).
int* Material_Input_Page_by_Thickness(Material_Record* material, int area, int x, int* y, int c,
                                      int d, int enabled, int label_colour, int detail);

// The partial-factor block at (x, *y) with row height c; advances *y and
// returns y. selection: the factor bits of gammam.h (0 = every factor but
// gamma_M5). label_style above 0 long labels, 0 short labels in the compact
// layout, below 0 short labels in the wide layout.
int* GammaM_Input_Page(GammaM_Record* factors, int area, int x, int* y, int c, int enabled,
                       int selection, int label_style);

// Installs the form-engine drawer of the plate input block and this module's
// material block into it (profile/plate.h).
void Install_Plate_Input_Page(void);

#endif
