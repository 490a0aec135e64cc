// profnames.h - the built-in name catalogue of standard profiles (13 series,
// 1126 names) and the table of round tubes (55 outside diameters, 38 wall
// thicknesses), through which a profile description chooses a catalogue
// profile by series and position.
// Positions are stored in position files, so the order of every series is
// fixed. One entry of series 4 once held two names run together
// ("HP360X410X176HP360X410X194"); it keeps its position and answers with the
// first name. The merged name finds that position; the second name alone
// ("HP360X410X194", a heavier section) finds nothing, so no lookup answers a
// profile with the lighter one.
#ifndef KX_PROFILE_PROFNAMES_H
#define KX_PROFILE_PROFNAMES_H

enum { PROFILE_SERIES_COUNT = 13 };
enum { ROUND_TUBE_DIAMETERS = 55, ROUND_TUBE_THICKNESSES = 38 };
enum { ROUND_TUBE_NAME_SIZE = 16 };

// Number of names of a series 1 .. 13; 0 outside.
int Profile_Series_Count(int series);
// The name at a position (from 0) of a series, or null outside.
const char* Profile_Series_Name(int series, int index);
// Series and position of a name (exact, upper case as listed, or the merged
// name of the entry above): 1 found, 0 not.
int Profile_Series_Find(const char* name, int* series, int* index);

// The texts of the selection lists: a diameter as 6 characters (right-aligned,
// one decimal), a thickness as 4; "" outside the table.
const char* Round_Tube_Diameter_Text(int diameter);
const char* Round_Tube_Thickness_Text(int thickness);
// Outside diameter and wall thickness in mm; 0 outside the table.
double Round_Tube_Diameter(int diameter);
double Round_Tube_Thickness(int thickness);
// First and last thickness position permitted for a diameter position: 1, or
// 0 outside the table.
int Round_Tube_Range(int diameter, int* first, int* last);

// The catalogue name of the tube (the row "R<d>X<t>" of the profile table
// PROFIL in the DATA directory); " ??? " when the positions are outside the
// table or no row matches.
void Round_Tube_Name(int diameter, int thickness, char name[ROUND_TUBE_NAME_SIZE]);
// The positions of a name "R<d>X<t>": 1 when both are in the table; the
// thickness position also counted from the first one of the diameter's range.
int  Round_Tube_Indices(const char* name, int* diameter, int* thickness_in_diameter,
                        int* thickness);
// Limits the diameter position to the table and the thickness position to the
// diameter's range; the position within the range is returned through the third.
void Round_Tube_Clamp(int* diameter, int* thickness, int* thickness_in_diameter);

// The selection lists belong to the interactive program, which installs the
// function that appends a text to a list element of a property sheet.
typedef void (*Round_Tube_List_Append)(void* sheet, int element, const char* text);
void Round_Tube_Install_List_Append(Round_Tube_List_Append append);
// The diameters, or the thicknesses permitted for a diameter, into the list.
void Round_Tube_Fill_Diameters(void* sheet, int element);
void Round_Tube_Fill_Thicknesses(int diameter, void* sheet, int element);

#endif
