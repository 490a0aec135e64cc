// profilgen_values.h - the section values of a catalogue profile, computed by
// the program's own engines from the profile's dimensions: the thin-walled
// engine integrates the exact outline (plates, root fillets, toe radii, sloped
// flanges, corner radii) for the area, centroid, second moments, principal
// axes, elastic moduli, torsion and warping constants; the nonlinear engine
// gives the plastic moduli as the limit moments of a rigid-plastic material
// over the same outline (net contours with their arcs).
#ifndef KX_TOOLS_PROFILGEN_VALUES_H
#define KX_TOOLS_PROFILGEN_VALUES_H

#include "profile/profdata.h"

// Fills the section values of the entry (cm units) from its dimensions, shape
// letter and series (values 0 to 3 and the radii and slopes): 1, or 0 when an
// engine refuses the section (the reason on standard error).
int Catalogue_Section_Values(ProfilData_Entry* entry);

#endif
