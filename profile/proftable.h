// proftable.h - catalogue lookups by name: the older profile table PROFIL of
// the DATA directory, the catalogue row of a name (from the profile database
// when the profile manager is installed, else from PROFIL), the 35 catalogue
// values of a name and the family code of a profile name.
// PROFIL is a sequence of 160-byte rows sorted by name: a 16-byte name (upper
// case, blank-padded, ending at its first blank, 15 characters significant),
// 35 single-precision values and a 4-character family text whose fourth
// character is the family letter. The number of rows is that of the file.
// The value array of Get_Profile_Values: positions 0..8 are the database values
// 0..8, 9..26 the values 10..27, 27 value 29, 29..33 values 30..34 (cm units).
#ifndef KX_PROFILE_PROFTABLE_H
#define KX_PROFILE_PROFTABLE_H

#include <cstdio>

#include "profile/profdata.h"

const int PROFIL_ROW_SIZE = 160;
const int PROFIL_NAME_FIELD = 16;
const int PROFIL_NAME_SIGNIFICANT = 15;
const int PROFIL_VALUE_COUNT = 35;
const int PROFIL_FAMILY_SIZE = 5;
const int PROFIL_SEARCH_ROUNDS = 11;

// The result of Get_Profile_Values for a profile of the database.
const int PROFILDATA_RESULT = 65536;

// Family codes of Profile_Family_Code.
enum {
    FAMILY_NONE = 0, FAMILY_DOUBLE_T = 1, FAMILY_TEE = 2, FAMILY_CHANNEL = 3,
    FAMILY_RECT_HOLLOW = 4, FAMILY_ANGLE = 5, FAMILY_ZED = 6, FAMILY_CIRC_HOLLOW = 7,
    FAMILY_FLAT = 11, FAMILY_ROUND = 12
};

// The catalogue row of a name in a static row overwritten by every call, or
// null (null name, unknown name, missing file).
Profil_Table_Row* Find_Profile_Data(const char* name);

// Quarter search of the name in the open table of row_count rows: the 1-based
// row number with its values and family text, or 0 with zero values and the
// family text "ERR". The name is cut at its first blank in place.
int Profil_Table_Search(char* name, FILE* table, int row_count, float values[PROFIL_VALUE_COUNT],
                        char family[PROFIL_FAMILY_SIZE]);
// 1 when Profil_Table_Search finds nothing, else 0.
int Profil_Table_Missing(char* name, FILE* table, int row_count, float values[PROFIL_VALUE_COUNT],
                         char family[PROFIL_FAMILY_SIZE]);
// The number of complete rows of an open table.
int Profil_Table_Row_Count(FILE* table);

// The 35 values and the family text of a name: the row number in PROFIL,
// PROFILDATA_RESULT for a profile of the database, 0 when it is unknown or
// its record is damaged (not sound, or its plates and radii not its row's:
// ProfilData_Entry_Sound, ProfilData_Entry_Agrees).
// A repeated name is answered from a one-entry cache while the catalogue's
// files keep their identity (ProfilData_Catalogue_Generation); PROFIL's rows
// are read once for the files as they are.
int Get_Profile_Values(const char* name, float values[PROFIL_VALUE_COUNT],
                       char family[PROFIL_FAMILY_SIZE]);
// Empties the one-entry cache of Get_Profile_Values, PROFIL's rows and the
// states formed (tests).
void Profile_Values_Clear_Cache(void);
// The count of opens of PROFIL in this run (the cost that must not grow
// with the load combinations).
long Profil_Table_Opens(void);

// The catalogue's state for the section of a name: ProfilData.bin and PROFIL
// are one catalogue. PROFILDATA_MISSING and PROFILDATA_DAMAGED as
// ProfilData_State says of the file; else PROFILDATA_DAMAGED when the name
// is a catalogue section (PROFIL holds it, or the database finds it) whose
// record the database does not hold once, whose record bears another name or
// shape letter than its row of PROFIL, whose values are not sound
// (ProfilData_Entry_Sound), or whose plates and radii are not those of the
// row of its name within the row's decimals (ProfilData_Entry_Agrees; the
// verdict is kept in the entry for the run): why (German, code page 850)
// names the section and the fault. PROFILDATA_PRESENT for a sound record and for a name the
// catalogue does not know. Formed once for a name and the files as they
// are (ProfilData_Catalogue_Generation): a changed file is read again.
int Profil_Catalogue_Section_State(const char* name, char* why, int why_size);
// The database's record of a section for every reader that builds the
// section of it (line model, FE net, outline of the plastic check, section
// picture, sloped-face values): the record when the catalogue's state of the
// name is PROFILDATA_PRESENT, else null. *state (may be null) is that state:
// PROFILDATA_PRESENT with null is a name the catalogue does not know;
// PROFILDATA_MISSING (no database) leaves the rolled section to its plates,
// as designed; PROFILDATA_DAMAGED is a catalogue section that no reader may
// build of its plates instead, why naming the section and the fault. why
// may be null.
const ProfilData_Entry* Profil_Catalogue_Entry(const char* name, int* state, char* why, int why_size);
// One line (German, code page 850) naming a catalogue section that is not
// computed because its record is damaged: "Katalogprofil <name> nicht
// berechenbar: Profildatenbank ProfilData.bin beschädigt (<why>)".
const char* Profil_Catalogue_Refusal(const char* name, const char* why);

// Which files of the catalogue are not there: "" when DATA is set and both
// ProfilData.bin and PROFIL are in it, else a German text (code page 850)
// naming what is missing ("die Umgebungsvariable DATA ist nicht gesetzt",
// "ProfilData.bin und PROFIL fehlen im Verzeichnis DATA"), so that a name
// the catalogue cannot be asked for is not said to be unknown. The text
// names the files, not the installation's DATA path. Static buffer.
const char* Profil_Catalogue_Missing_Files(void);
// The note of a catalogue profile whose name was not found: "Katalogprofil
// "<name>" nicht gefunden", or, where files of the catalogue are missing,
// "Katalogprofil "<name>" nicht gesucht: <Profil_Catalogue_Missing_Files>".
// Static buffer.
const char* Profil_Catalogue_Not_Found(const char* name);

// Family code 0..12 of a profile name (FAMILY_*).
int Profile_Family_Code(const char* name);

#endif
