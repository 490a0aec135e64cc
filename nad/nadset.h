// nadset.h - the national annex in force. The program holds one NAD_Set for
// the whole run and a list of the annexes that can be chosen: the built-in
// "EC-Standardparameter" (the recommended values) and "Deutschland" (the
// German national annexes), then the user's annexes 1.NAD, 2.NAD ... of
// $DRAM/NADS. Every getter activates "Deutschland" on first use and hands out
// pointers into the one set, valid for the whole run (their contents change
// when another annex is activated); callers never free them.
#ifndef KX_NAD_NADSET_H
#define KX_NAD_NADSET_H

// The set of the annex values (NAD_Set) is that of the annex file.
#include "nad/nadfile.h"

#include <cstdio>

enum { NAD_LIST_MAX = 300 };        // entries of the annex list

// One entry of the annex list.
struct NAD_List_Entry {
    char* name;
    int   list_id;       // flag index
    int   user_number;   // 0 built-in, n for the file n.NAD
};

const char* NAD_Load_List(void);
int         NAD_Activate(void);
int         NAD_Set_By_Name(const char* name);
// A batch run verifies nothing with an annex file that was refused (a damaged
// field): with the switch on, the activation that meets one says so without
// "the recommended values apply", and NAD_Annex_Refusal names the file, line,
// block, field and token until the next activation ("" while none was refused).
void        NAD_Damaged_Annex_Ends_Run(int on);
const char* NAD_Annex_Refusal(void);
const char* NAD_Get_Name(void);
const char* NAD_Get_Display_Name(void);
// The position named an annex that the list does not hold, or a name that
// cannot be read, and "Deutschland" is in force in its place, or the annex
// chosen could not be loaded and the recommended values apply in its place
// (said once on standard error, however often the run activates it): one
// German line for the print list's notes and final result; "" otherwise (and
// once the user chose an annex on the selection sheet that is loaded).
const char* NAD_Replaced_Annex_Note(void);
// The annex in force was loaded from a file that lacks whole sections, whose
// records hold the recommended values (said once on standard error): one
// German line for the print list's heading, naming the annex and the
// sections; "" when its file holds them all.
const char* NAD_Missing_Sections_Note(void);
int         NAD_Get_Id(void);
int         NAD_Get_Number(void);
NAD_EC0_Param*  NAD_Get_EC0(void);
NAD_EC1_Tables* NAD_Get_EC1(void);
NAD_EC2_Param*  NAD_Get_EC2(void);
NAD_EC3_Param*  NAD_Get_EC3(void);
NAD_EC5_Param*  NAD_Get_EC5(void);
NAD_EC6_Param*  NAD_Get_EC6(void);
NAD_EC9_Param*  NAD_Get_EC9(void);
int  NAD_Read_Position(FILE* file);
// The position block of a file of the current version, from where the
// stream stands (right after the position record) to its end, as
// NAD_Write_Position writes it: blank lines, the line "ACTIV_NADNAME" alone,
// the name in « » alone on the next line that is not blank, then nothing but
// blanks, the last line ended. 1 when it is so; else 0 with the reason in
// Field_Refusal naming the line, the block "Nationaler Anhang" and the token
// (a block missing or cut, its key line deleted, a token after the key or
// the name, a line doubled before it). The stream is left where it stood.
int  NAD_Check_Position_Block(FILE* file);
int  NAD_Write_Position(FILE* file, int unused);   // 0 written, 1 failed
void NAD_Init(int unused);
int  NAD_Select(void);
int  NAD_Load_EC1_DIN_1055(void);
int  NAD_Export_EC2_File(const char* stem);        // 1 written, 0 failed

// The annex list as last built (for the selection sheet), and the active name
// that a choice on the sheet sets; the next NAD_Activate makes it the annex in
// force. The active name is what the position file stores; NAD_Get_Name tells
// the annex whose values are in force.
const NAD_List_Entry* NAD_Get_List(int* count);
// A user annex file n.NAD that the last list could not take, and why
// (German, code page 850): it cannot be read (a FIFO, a folder, no
// permission), or its header holds no id, an id that is no whole number, no
// name in « » or an empty one. Each is said once a run on standard error
// with its path; the list goes on after it. Valid until the next list.
struct NAD_Unlisted_Annex {
    int         user_number;
    const char* why;
};
const NAD_Unlisted_Annex* NAD_Get_Unlisted(int* count);
// One German line naming them for the print list's heading ("Anhangsdatei
// nicht in der Auswahl: DRAM/NADS/1.NAD (ein leerer Name in « »)"); "" when
// every file is listed. A position's annex not found names them too
// (NAD_Replaced_Annex_Note).
const char* NAD_Unlisted_Annexes_Note(void);
const char*           NAD_Get_Active_Name(void);
void                  NAD_Set_Active_Name(const char* name);

// Frees the list and the EC1 tables and returns to the state of program start
// (no annex active, the set invalid).
void NAD_Release_All(void);


#endif
