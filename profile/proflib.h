// proflib.h - the profile library lookup: the one-time set-up of the profile
// services, the lookup of a catalogue name and the transfer of its catalogue
// row (cm units) into a profile record (mm units).
#ifndef KX_PROFILE_PROFLIB_H
#define KX_PROFILE_PROFLIB_H

#include "profile/profdata.h"
#include "profile/profrecord.h"

// A record's plate and the catalogue's are one within this tolerance (mm):
// the record then takes the catalogue's values.
const double LIBRARY_DIMENSION_TOLERANCE_MM = 0.01;

// A catalogue name held by a caller: the name blank-padded to 39 characters and
// the catalogue row it was found as (null when not, or not yet, found).
struct Profile_Name_Ref {
    char              name[PROFILE_NAME_SIZE];
    Profil_Table_Row* row;
};

// The first call of a run enables the profile manager interface, notes whether
// the manager is installed, puts the thin-walled engine in outline mode with
// its thick-plate terms and enables the KX-SEKTA import. Every call clears the
// reference (when given) and answers 1 when the profile manager is available.
int  Init_Profile_Library(Profile_Name_Ref* ref);
// Looks the name up (blanks around it removed) and keeps the found row and
// the catalogue's name: the name in the catalogue's form where the catalogue
// holds that (ProfilData_Name_Form: HEB 200 as HE200B), else as written;
// nothing for null arguments.
void Find_Library_Profile(Profile_Name_Ref* ref, const char* name);
// A profile name (blank-padded to PROFILE_NAME_SIZE) made the catalogue's
// own, in place: 1 when it was written otherwise (UPN200, HE 200 B, hea200)
// and the catalogue holds it as the name it now is (U200, HE200B, HE200A); 0
// with the name unchanged when it is in the catalogue's form already (taken
// as it stands, without a lookup), is the catalogue's as written, or is
// unknown to the catalogue in any form.
int  Library_Catalogue_Name(char name[PROFILE_NAME_SIZE]);
// Fills the profile from the catalogue row of the reference's name; a name the
// catalogue does not hold gives zero dimensions and values and the name "???".
void Load_Library_Profile(Profile_Name_Ref* ref, Profile_Record* profile);

// A catalogue profile whose flanges or web slope (the database's flange or web
// slope above 0: UPN channels, tees) has plates of varying thickness, which
// the record's dimensions (one thickness a plate) cannot describe: its area,
// centroid, second moments, principal angle and plastic moduli are taken
// from the catalogue, which integrates the sloped faces; the shear centre
// keeps its place in the section, I_T and I_w stay. 1 when taken; 0 for
// another record, a profile with parallel faces, or a name or database that
// is missing, which keep the record's values.
int  Library_Sloped_Section_Values(Profile_Record* profile);
// A rolled profile (kind PROFILE_ROLLED) whose name the catalogue holds with
// the record's dimensions takes the catalogue's I_T and I_w (mm units), so
// that every road reads the one torsion constant of the section tables: 1 when
// it did, 0 (record untouched) otherwise.
int  Load_Library_Torsion_Constants(Profile_Record* profile);

// The switch-on of the KX-SEKTA import that Init_Profile_Library calls once
// (the import module installs it); null removes it.
void Set_Profile_Library_Import_Enabler(void (*enable)(void));
// Forgets the set-up (tests; the program sets up once per run).
void Profile_Library_Reset(void);

#endif
