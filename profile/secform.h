// secform.h - section values formed from the geometry they come from, and the
// one comparison of a stored section value with its formed one.
// The catalogue's values are formed by the program's own engines from a
// record's dimensions: the thin-walled engine integrates the exact outline
// (plates, root fillets, toe radii, sloped flanges, corner radii) for the
// area, centroid, second moments, principal axes, elastic moduli, torsion and
// warping constants; the nonlinear engine gives the plastic moduli as the
// limit moments of a rigid-plastic material over the same outline. profilgen
// writes them, and every reader of the catalogue forms them again from the
// record to check what the files hold (profile/proftable.h).
#ifndef KX_PROFILE_SECFORM_H
#define KX_PROFILE_SECFORM_H

#include "profile/profdata.h"

#include <cstddef>

// Forms the section values of the entry (cm units, the database's positions
// 4 to 25) from its dimensions, shape letter and series (values 0 to 3, the
// radii and slopes) into formed; the other positions are the entry's. 1, or 0
// with why (German, code page 850) when an engine refuses the section. A
// round bar (shape O) takes the closed forms of the solid circle. The
// thin-walled engine is left reset and its outline switch as it was; the net
// contours are freed.
int Catalogue_Section_Formed(const ProfilData_Entry* entry, double formed[PROFILDATA_VALUE_COUNT], char* why,
                             int why_size);
// Catalogue_Section_Formed stored into the entry's values as the catalogue
// holds them (single precision): 1, or 0 with why.
int Catalogue_Section_Values(ProfilData_Entry* entry, char* why, int why_size);

// What the digits of a stored value resolve: half a unit of its last digit.
// A single-precision float keeps 24 bits (half a unit in the last place);
// a number written as text the digits it was written with ("2666.6667":
// 0.00005, "20": 0.5, "1.5E-03": 0.00005).
double Stored_Float_Half_Unit(float stored);
double Stored_Text_Half_Unit(const char* token);

// 1 when the stored value is the formed one within the digits it is stored
// with: |stored - formed| <= half_unit + floor + 1e-8 |formed|. The relative
// 1e-8, far below the 6e-8 of a float's last bit, is the engines' own
// rounding (the limit moments of the plastic moduli iterate to 1e-9); floor
// is the size below which the section's sums leave only noise (a value that
// is 0 by symmetry, formed as 1e-17 one time and 3e-17 another): the caller
// gives it for the kind of value and section. The one judgement of every
// stored section value against its geometry (catalogue rows and records,
// the VALUES block of an imported section); 0 for a stored or formed value
// that is no finite number.
int Section_Value_Agrees(double stored, double formed, double half_unit, double floor);
// The reason of a value that does not agree, one German line (code page
// 850): "<name> = <stored> <unit> gespeichert, aus <source> folgen <formed>
// <unit>", each figure with the digits that tell it from the other.
void Section_Value_Refusal(char* out, size_t size, const char* name, double stored, double formed, const char* unit,
                           const char* source);

#endif
