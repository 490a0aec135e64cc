// twmodel.h - the thin-walled model of a section drawn into the window: each
// plate as a band of its thickness along its line, or in outline mode as the
// polygon of its outline with fillets and arcs; then the two principal axes
// through the centroid and the marks of centroid S and shear centre M.
// Model coordinates are cm; a callback maps them to window pixels.
#ifndef KX_PICTURES_TWMODEL_H
#define KX_PICTURES_TWMODEL_H

struct Profile_Description;

typedef void (*Model_To_Screen_Fct)(float y, float z, int* px, int* py);
typedef void (*Screen_To_Model_Fct)(int px, int py, float* y, float* z);

// Builds the section of the description at the position and draws it; the
// principal axes reach 0.3 axis_size back and 0.6 axis_size forward from S.
// The inverse transform is not used. 1 drawn, 0 nothing drawn (the section
// cannot be built, has no model or no line).
int Draw_Thin_Walled_Model(Profile_Description* description, double position, double axis_size,
                           Model_To_Screen_Fct to_screen, Screen_To_Model_Fct to_model);

#endif
