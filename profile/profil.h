// profil.h - the profile record: the cross-section of one position, and its
// life cycle, file block and the small queries other modules ask of it (the
// record itself and what it answers without catalogue or check: profrecord.h).
// A profile is parametrised (the user's dimensions), rolled (a catalogue
// profile taken by name) or imported (a general section of the sibling program
// KX-SEKTA). Lengths in mm, areas mm², second moments mm⁴, the warping
// constant mm⁶, angles in degrees. The derived values (d_w to symmetric) are
// completed by the geometry check (profgeom.h); for rolled profiles the
// catalogue lookup (proflib.h) fills the section values it knows.
// The record owns its imported node and line arrays and holds a counted
// reference to its imported-section object: clearing, copying over and
// reading into a record free the arrays and give the reference back, so a
// record starts zeroed ({}) and is cleared once more when its owner drops it.
#ifndef KX_PROFILE_PROFIL_H
#define KX_PROFILE_PROFIL_H

#include "profile/material.h"
#include "profile/profrecord.h"

#include <cstdio>

struct Plate_Record;
struct Profile_Name_Ref;
struct QImport_Object;

enum { PROFILE_VERSION = 10 };      // of the file block
enum { PROFILE_IMPORT_LIMIT = 10000 };   // imported nodes, and lines, at most

// The name of a type: 12 bytes, the name blank-padded (an empty text outside 0..17).
const char* Profile_Type_Name(int type);
// Where the dimensions line of the profile Profile_Read read last stands
// (Field_Mark), for a refusal that judges them after the block.
long Profile_Dimension_Mark(void);
// The bounds the reader applies to a dimension of a parametric or catalogue
// profile (a plate, a radius, a weld; mm): 1 within; else 0 and in reason
// the value named and the rule it breaks. With the profile given, a radius
// (name "r" or "r2") is also judged against the section's largest outer size.
int  Profile_Dimension_Within(const Profile_Record* profile, double value, const char* name, char* reason,
                              size_t size);

// Life cycle. Profile_Clear: nothing and 0 for null; else the arrays are freed,
// the reference given back, every value zeroed, the material set to its family
// defaults, the name made 39 blanks and manager_available the present
// availability of the profile manager; returns 1.
int  Profile_Clear(Profile_Record* profile);
// The profile of a new position: the catalogue profile HE280A, checked.
int  Profile_Set_Default(Profile_Record* profile);
// A catalogue profile by name, keeping the material: 0, or 1 for a null record
// or a name whose family fits no profile type.
int  Profile_Set_from_Manager(Profile_Record* profile, const char* name);
// Sets the type from the family of the catalogue name (type 0) or checks that
// the given type belongs to it: 1 accepted, 0 rejected.
int  Profile_Type_from_Family(const Profile_Name_Ref* ref, int* type);
// A deep copy (new arrays, one more reference on the object); a null source
// leaves the destination cleared; copying a record onto itself does nothing.
void Profile_Copy(const Profile_Record* source, Profile_Record* destination);
// 1 when the input agrees within 0.01 (derived values are not compared).
int  Profile_Equal(const Profile_Record* a, const Profile_Record* b);

// A catalogue profile's record (kind PROFILE_ROLLED) against the catalogue
// entry of its name, looked up in the catalogue's form (HEA200 as HE200A,
// UPN 200 as U200; ProfilData_Name_Form). The outline of a catalogue profile (sloped flanges, radii, the
// catalogue's section values) belongs to its name: the roads that take the
// section by its name (line model, FE net) and those that take the record's
// plates (geometry check, stress plane, EN 1993-1-1 6.2) verify one section
// only when the plates are the catalogue's. Plates agree within
// LIBRARY_DIMENSION_TOLERANCE_MM (0.01 mm, under which the lookup gives the
// record the catalogue's values); the record as the program writes it holds
// the row's decimals in %lf (an older file lies within 1e-6 mm of them). Plates that agree
// are set to the catalogue's values, as a choice by name sets them. Corner radii that
// differ (a hand-written file that leaves r2 at 0) are taken from the
// catalogue into the record, and the difference says which.
enum {
    CATALOGUE_AGREES = 0,         // also for the other kinds and a null record
    CATALOGUE_NAME_UNKNOWN = 1,   // the catalogue does not hold the name
    CATALOGUE_TYPE_DIFFERS = 2,   // the record's type is not of the name's family
    CATALOGUE_PLATE_DIFFERS = 3,  // a plate or the rolled flag: field, unit and both values
    CATALOGUE_RADII_TAKEN = 4     // plates agree; the radii flagged were taken
};
enum { CATALOGUE_RADIUS_R = 1, CATALOGUE_RADIUS_R2 = 2 };
struct Catalogue_Difference {
    int         catalogue_type;    // the type the name stands for (0 when unknown)
    const char* field;             // the differing plate as the position file's messages name it
    const char* unit;              // " mm", or "" for the rolled flag
    double      record_value;
    double      catalogue_value;
    int         radii;             // CATALOGUE_RADIUS_* taken from the catalogue
    double      read_r, read_r2;   // the record's radii before
};
int  Profile_Agree_with_Catalogue(Profile_Record* profile, Catalogue_Difference* difference);
// A catalogue profile loaded anew by its own name keeps the plates and
// radii of the record it replaces that agree with the catalogue's (within
// LIBRARY_DIMENSION_TOLERANCE_MM, as the reader takes them): the catalogue's
// single precision (2.1f cm = 20.999999 mm) never replaces a value read
// (21 mm), so that a window save writes what was read.
void Profile_Keep_Agreeing_Dimensions(Profile_Record* loaded, const Profile_Record* read);

// The file block (version PROFILE_VERSION): 0 written or read, 1 not. A read
// accepts every older version and gives what it lacks its default; a failed
// read leaves what was read so far. Reading changes no file: an imported
// section is rebuilt from the position's section object file by the import
// module (Set_Profile_Import_Link), and when that fails the profile keeps
// what the position file holds and the failure is reported.
int  Profile_Write(FILE* file, const Profile_Record* profile);
int  Profile_Read(FILE* file, Profile_Record* profile);

// The grade code under which the section engines find the material's grade:
// 0x10000 + the table code for the grade list, 0x18000 + the user steel number
// for user values and stainless steels, the table code (family 1) or 0x8000 +
// the family-1 user number; -1 when there is none.
int  Material_Grade_Code(const Material_Record* material);
// The numbers of the two user grades (steel 101, family 1 100 at first), which
// the line-model builder assigns when it registers their rows.
int  Profile_User_Grade_Number(int family);
void Profile_Set_User_Grade_Number(int family, int number);

// A parametrised flat bar of the plate's width and thickness and material.
int  Profile_from_Plate(const Plate_Record* plate, Profile_Record* profile);
// A less n holes of diameter d through a plate of thickness t; an unequal
// angle counts as equal-legged in its shorter chosen leg.
double Angle_Net_Area(const Profile_Record* profile, int leg, int n, double d, double t);

// Example profiles (catalogue profiles need the catalogue); each returns the
// result of the geometry check.
int Profile_Example_L150x100x10(Profile_Record* profile);
int Profile_Example_L120x10(Profile_Record* profile);
int Profile_Example_L100x10(Profile_Record* profile);
int Profile_Example_Flat_100x10(Profile_Record* profile);
int Profile_Example_T100(Profile_Record* profile);
int Profile_Example_Tube_88_9x5(Profile_Record* profile);

// What the record needs of the imported-section module, which installs it at
// start-up (null removes it). Without it references are not counted and a
// read imported profile keeps the nodes, lines and values of the position file.
struct Profile_Import_Link {
    // Adds delta to the object's reference count; returns the object.
    QImport_Object* (*add_reference)(QImport_Object* object, int delta);
    // After a read: rebuilds the imported section from the position's section
    // object file. 0 done, 2 the file is damaged (Profile_Read then refuses
    // the record), else failed; it writes and removes no file, and a failure
    // leaves the profile as it was read.
    int (*reimport)(Profile_Record* profile);
};
void Set_Profile_Import_Link(const Profile_Import_Link* link);

// Forgets the messages shown in this run and the user grade numbers (tests).
void Profile_Reset_Run_State(void);

#endif
