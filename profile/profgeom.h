// profgeom.h - the geometry check of a profile record and the closed-form
// section values it completes, with the small geometric operations that
// other modules ask of a profile (flange outstand, trapezoids, symmetric
// flanges; corner legs and web inclination are profrecord.h's, the
// torsion of a rectangle shapevalues.h's).
// Coordinates of the closed forms: y' across the section from its left edge,
// z downwards from its top edge (mm); the record keeps the centroid as
// y_s = -y' (the section's y axis points to the left) and z_s = z, and I_yz
// with y positive to the left.
#ifndef KX_PROFILE_PROFGEOM_H
#define KX_PROFILE_PROFGEOM_H

#include "profile/profrecord.h"

#include <cstdio>

// Validates and corrects the dimensions of the profile's type, completes the
// derived values and sets the material's strengths for the governing plate
// thickness: 0 valid, 1 error. A catalogue profile's name written otherwise
// than the catalogue holds it becomes the catalogue's (Library_Catalogue_Name).
// Messages (the label in front, null = empty) go to the print list when one
// is given and to a message box when show is set. A null profile gives 0.
int  Profile_Check_Geometry(Profile_Record* profile, FILE* print, int show, const char* label);
// The refusal of the last Profile_Check_Geometry as its message reads (the
// label in front), "" when it refused nothing by name. The text stays until
// the next check.
const char* Profile_Check_Refusal(void);
// The radii of a rolled parametric profile that its plates cannot hold,
// after the corrections of its type: a toe radius larger than the tip it
// rounds, a root fillet and toe rounding longer together than the flange's
// clear outstand, root fillets deeper than the clear web, a hollow
// section's corner radii beyond half a side or leaving no wall at the corner.
// The German line that names the radius and the plate, or null when they fit
// (and for every other profile). The text stays until the next call.
const char* Profile_Radii_Refusal(const Profile_Record* profile);
// Whether the dimensions as given form the section of the profile's type
// (the first step of the check, on a copy): 1 when they do not, with the rule
// they break in what, its fields and values ("b_fo = 4 mm ist schmaler als
// der Steg t_w = 8 mm", "h = 300 mm ist kleiner als t_fo + t_fu = 400 mm"),
// as the geometry check and the position reader say it; 0 when they do.
// Imported sections and no profile: 0.
int  Profile_Dimensions_Misfit(const Profile_Record* profile, char* what, size_t size);
// The product form of the profile for the stainless grades: sections and
// bars for a catalogue or rolled profile, a flat and a round bar; plate for a
// section welded from plates and for hollow sections (formed from strip or
// plate); unknown for an imported section.
int  Profile_Product_Form(const Profile_Record* profile);
// The material of the section (Material_Values_for_Thickness with the
// product form of the profile): steel at the thickest plate, whose f_y is the
// section's lowest; an alloy at each of its plates, with the lowest f_o and f_u
// of the rows they take (grade_used the row of the lowest f_o). 1 as
// Material_Values_for_Thickness, also when no row of the alloy covers a plate
// (Material_Thickness_Refusal says which).
int  Material_Values_for_Section(Material_Record* material, const Profile_Record* profile, FILE* print,
                                 int show, const char* label);
// The print line of an alloy section whose plates take different rows of
// their line: each thickness with the temper of its row and f_o; nothing for
// one row (the material paragraph names it), user values and steel.
void Material_Print_Plate_Rows(const Material_Record* material, const Profile_Record* profile, FILE* print);

// Clear outstand of the top (top != 0) or bottom flange.
double Profile_Flange_Outstand(const Profile_Record* profile, int top);
// Area by type (type 0 and imported sections: the stored A).
double Profile_Area(const Profile_Record* profile);
// I_y about the horizontal centroid axis at the stored z_s.
double Profile_Moment_Iy(const Profile_Record* profile);
// Shear area for a load parallel to the web (EN 1993-1-1 6.2.6(3)).
double Profile_Shear_Area_z(const Profile_Record* profile);

// Solid trapezoid of height h with the parallel sides b_top (top) and b_bottom:
// A, I_y about its centroid, z_s from the top edge and I_z about its axis of
// symmetry. Every output may be null and is 0 when a width or h is below 0.001.
void Trapezoid_Values(double h, double b_top, double b_bottom, double* A, double* I_y,
                      double* z_s, double* I_z);
double Trapezoid_Area(double h, double b1, double b2);

// Parametrised profiles only: the bottom flange takes the top flange's values
// (I family and box), the legs of angles and trapezoids the web thickness.
void Profile_Symmetrize_Flanges(Profile_Record* profile);

#endif
