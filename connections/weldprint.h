// weldprint.h - the print-list description of a weld connection: the weld
// ("Verbindungsmittel"), the connection plates with their material, the
// packing plate, the method and the design forces or stresses that the
// verification takes; and the one-line description of a weld.
#ifndef KX_CONNECTIONS_WELDPRINT_H
#define KX_CONNECTIONS_WELDPRINT_H

#include "connections/weldrec.h"

#include <cstdio>

// Modes of the weld description: the side words and the supplementary
// opening angle are written when the mode without its bit 0x2 is 0 (modes 0
// and 2); modes other than 0, 2 and 3 leave out the kind part.
enum { WELD_PRINT_FULL = 0 };

// The connection paragraph; nothing when print is null.
void Print_Weld_Connection(const Weld_Joint* joint, FILE* print, int with_parameters);
// One description line of a weld (and, for a fillet weld with penetration and
// no packing plate, the line of the throats at the contact points). side is
// the joint's side; a negative side leaves out the side words.
void Print_Weld_Description(const Weld_Record* weld, int side, int packing_plate, FILE* print,
                            int mode);
// Print_Weld_Description for the kinds the mode takes: mode 1 fillet welds,
// modes 2 and 3 fillet and butt welds, any other mode every kind.
void Print_Weld_Line(const Weld_Record* weld, int side, int packing_plate, FILE* print, int mode);

// An angle in degrees as few digits (up to three decimals) write it as it
// is, so that an angle checked apart from 90° does not read "90°" (four
// texts in turn: one line may name four angles).
const char* Weld_Angle_Text(double angle);

// One design value of a connection's file: its name, the value in the
// list's unit (value·scale) and, beside it, the number as the file holds it
// with the file's unit (N, N·m, N·mm, N/m; none when file_unit is null, for a
// stress held as shown), so that a value typed in another unit shows at once:
// "N_Ed = 100.00 kN  (Datei: 100000 N)".
void Print_Given_Value(FILE* print, const char* text, double value, double scale, const char* unit,
                       const char* file_unit);

// The internal forces of a profile weld connection's file at the profile's
// centroid, each in kN or kNm beside the number the file holds in N or N·mm
// (a force typed in kN shows as 1000 times too small); the forces that are 0
// are left out.
struct Profile_Weld_Connection;
void Print_Profile_Weld_Given_Forces(const Profile_Weld_Connection* connection, FILE* print);

// The verdict line that ends the print list of every connection check (a
// weld joint, a profile weld, a bolt group): "Nachweis erbracht", or, where
// the check failed, "Tragfähigkeit nicht gewährleistet !!", or, where a check
// could not be made (unchecked), "Nachweis nicht geführt !!".
void Print_Connection_Verdict(FILE* file, int failed, int unchecked);

// The annex whose partial factors a weld check takes, one line of its print
// list: its name with gamma_M0 and gamma_M2, or, where the annex chosen could
// not be loaded, that the recommended values of the Eurocode apply and which.
// gamma_M2_given > 0: the factor a profile weld file gives itself. Where the
// annex's file lacks whole sections, the note of the position's list follows
// (NAD_Print_Missing_Sections_Note).
void Print_Weld_Annex_Line(FILE* out, double gamma_M2_given);

#endif
