// profdata.h - the profile database ProfilData.bin of the DATA directory.
// A sequence of 200-byte records, little-endian, no header, sorted by name
// without regard to case: a shape and rotation byte (high nibble the shape
// code, low nibble the rotation n of the name bytes), the lengths L1 and L2 of
// the name and the alternative name, the series code, a flag byte, a 39-byte
// name area holding both names with every byte rotated left by n bits, and 39
// single-precision values (cm units; values 12 and 13 stored tenfold).
// Profiles found by name are kept in a cache chain for the run, as long as the
// catalogue's files keep their identity (ProfilData_Catalogue_Generation);
// callers never free what ProfilData_Find hands out. The file is only read.
#ifndef KX_PROFILE_PROFDATA_H
#define KX_PROFILE_PROFDATA_H

#include <cstdio>

const int PROFILDATA_RECORD_SIZE = 200;
const int PROFILDATA_HEADER_SIZE = 5;
const int PROFILDATA_NAME_AREA = 39;
const int PROFILDATA_VALUE_COUNT = 39;
const int PROFIL_ROW_VALUE_COUNT = 27;
const int PROFIL_ROW_NAME_SIZE = 19;

// Values of a record as the program uses them (cm).
enum {
    PV_H = 0, PV_B = 1, PV_TW = 2, PV_TF = 3, PV_A = 4,
    PV_CENTROID_Z = 6, PV_CENTROID_Y = 7, PV_TAN_ALPHA = 8,
    PV_R1 = 26, PV_R2 = 27, PV_R3 = 28, PV_FLANGE_SLOPE = 37, PV_WEB_SLOPE = 38
};

// One profile of the database in memory.
struct ProfilData_Entry {
    char*  name;       // owned, or null
    char*  alt_name;   // owned, or null
    int    shape;      // shape letter D U T L R K Z E F O, or 0 when the code is 10 or more
    int    series;     // series code of the rolling series
    int    flag_a, flag_b;       // bits 7 and 6 of the flag byte
    int    number_c, number_d;   // bits 3..5 and 0..2
    float  values[PROFILDATA_VALUE_COUNT];
    ProfilData_Entry* next;   // the entry behind it in the cache chain
    // The record against the row of its name in PROFIL, compared once a run
    // (Profil_Catalogue_Section_State): 0 not yet, 1 agrees (or PROFIL holds
    // no row of it), -1 differs at value row_value, which the row gives as
    // row_meant (the row's decimals, cm).
    int    row_verdict;
    int    row_value;
    double row_meant;
    // Where the verdict is -1 for a section value (row_value -2): the record
    // (formed_source 1, at database position formed_position) or its row of
    // PROFIL (2, at the row's place formed_position) holds formed_stored
    // where the record's dimensions give formed_value; 3: no engine formed
    // the values (formed_why). Catalogue_Section_Formed, profile/secform.h.
    int    formed_source;
    int    formed_position;
    double formed_stored, formed_value;
    char   formed_why[160];
};

// A catalogue row as Find_Profile_Data hands it out.
struct Profil_Table_Row {
    char  kind;                              // shape letter, or PROFIL's family letter
    char  name[PROFIL_ROW_NAME_SIZE];
    float values[PROFIL_ROW_VALUE_COUNT];
};

// Reads the record at the stream's position into the entry: 1, or 0 when fewer
// than the 5 header bytes or the 39 name bytes could be read. The names of the
// entry are replaced; values the record lacks at the end of the file are 0.
int  ProfilData_Read_Entry(FILE* stream, ProfilData_Entry* entry);
// Opens %DATA%/ProfilData.bin and searches the name (without regard to case)
// among the main names, then among the alternative names, where it must be
// unique; a new heap entry, or null when the name is not there (or is the
// alternative name of two records) or the file is missing.
ProfilData_Entry* ProfilData_Search(const char* name);
// The state of %DATA%/ProfilData.bin, with its path in path and, unless it
// is present, the reason in why (German, code page 850):
// PROFILDATA_PRESENT, PROFILDATA_MISSING (no file at the name: the rolled
// sections are then built of their plates without the radii), or
// PROFILDATA_DAMAGED (it cannot be read, as a folder, FIFO or a file without
// read permission, or it is cut short: its size no whole number of records).
// ProfilData_Search finds nothing in a file that is not present whole.
enum { PROFILDATA_PRESENT = 0, PROFILDATA_MISSING = 1, PROFILDATA_DAMAGED = 2 };
int  ProfilData_State(char* path, int path_size, char* why, int why_size);
// The entry of the name: a cached one of that main name, else after a search
// (an entry found again by its alternative name is the cached one); without
// the file a cached alternative name answers; a name not found so is looked
// up once more in its catalogue form (ProfilData_Name_Form); null when the
// catalogue does not know it.
ProfilData_Entry* ProfilData_Find(const char* name);
// 1 when the entry's values can describe its section: every one of the 39
// values finite, the height, the area, both principal second moments and
// the plates its shape letter is made of (D U T L Z: b, t_w, t_f; R: b, t_w;
// K: t_w; E: b, t_f; F: b) positive and the flange and web slopes from 0 to
// below 100 % (as the catalogue's tables give them). A radius may be a
// negative fill-in for none; its row of PROFIL bounds it
// (ProfilData_Entry_Agrees). Else 0 with the position of the first value
// that is not in *value (null entry: -1).
int  ProfilData_Entry_Sound(const ProfilData_Entry* entry, int* value);
// 1 when the record's plates and radii (h, b, t_w, t_f, r1, r2) agree with
// the catalogue row of its name (Profil_Table_Row, PROFIL's first 27
// values) within the row's decimals: the row's float means the decimal
// number in mm with the fewest decimals (0 to 4) it holds to a float's
// precision (1.07000005 cm is 10.7 mm), and the record's value rounds to
// that number at those decimals. Else 0 with the record's value position in
// *value and the number the row means (cm) in *meant. The radius r3 and the
// slopes have no place in the row; ProfilData_Entry_Sound bounds the slopes.
int  ProfilData_Entry_Agrees(const ProfilData_Entry* entry, const Profil_Table_Row* row, int* value, double* meant);
// ProfilData_Find and the row form: 1 found, 0 not.
int  ProfilData_To_Table_Row(const char* name, Profil_Table_Row* row);

// The catalogue's own form of a profile name as people write it, so that a
// lookup finds a profile however its name is spelled: upper case, no blanks,
// "x" and "*" between the sizes as X, a decimal comma as a point, the
// hot-finished mark "(w)" of the database names dropped, and by family
//   HE 200 A, HEA 200, HE A 200, HEA200         -> HE200A  (B, M and AA alike)
//   IPE 300; IPE A 300, IPEA300, IPE 300 A      -> IPE300; IPEA300  (O alike)
//   UPN 200, U 200; UPE 200                     -> U200; UPE200
//   T 100                                       -> T100
//   L 100x10, L 100x100x10; L 150 x 90 x 10     -> L100X10; L150X90X10
//   CHS 88.9x5, R 88,9 x 5.0(w)                 -> R88.9X5.0
//   RHS 200x100x8, RR 200 x 100 x 8.0(w)        -> MSH200X100X8.0
//   SHS 100x5, SHS 100x100x5, QR 100 x 5.0(w)   -> MSH100X100X5.0
// 1 with that form in form; 0 with the name as written (blanks around it
// removed) for a name of none of these patterns, which may still be a
// catalogue name as it stands (1/2IPE300, C150X51X12.2). Every name of the
// catalogue is its own form, and every database name gives the catalogue
// name of its own profile.
int  ProfilData_Name_Form(const char* name, char* form, int size);
// Frees an entry ProfilData_Search returned (null is ignored).
void ProfilData_Free_Entry(ProfilData_Entry* entry);
// Empties the cache chain (tests and fuzzing; the program keeps it for the run).
void ProfilData_Clear_Cache(void);
// The generation of the catalogue's files as they are now: the folder DATA
// and the identity (device, inode, size, modification time) of its
// ProfilData.bin and PROFIL. What the run forms from the files (the cache
// chain and the keys it resolved, the database's state, PROFIL's rows and a
// section's verdict, proftable.h) is formed once for a generation and kept
// while the files keep their identity; files replaced or edited give a new
// generation, and with it a new read. The first call of a run, and the
// first after a change, completes the left replacements of DATA
// (QUBCompleteLeftReplacements: a pair of the catalogue cut off by a kill)
// before any read; later calls list no folder. Never 0.
unsigned ProfilData_Catalogue_Generation(void);
// The count of opens of ProfilData.bin in this run (the cost that must not
// grow with the load combinations).
long ProfilData_Opens(void);
// The little-endian single-precision number at p (both catalogue files).
float ProfilData_Get_Float(const unsigned char* p);
// Case-insensitive order of two names, null as the empty name: <0, 0, >0.
int  ProfilData_Compare_Names(const char* a, const char* b);

#endif
