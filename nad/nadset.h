// nadset.h - the national annex in force. The program holds one NAD_Set for
// the whole run and a list of the annexes that can be chosen: the built-in
// "EC-Standardparameter" (the recommended values) and "Deutschland" (the
// German national annexes), then the user's annexes 1.NAD, 2.NAD ... of
// $DRAM/NADS. Every getter activates "Deutschland" on first use and hands out
// pointers into the one set, valid for the whole run (their contents change
// when another annex is activated); callers never free them.
#ifndef KX_NAD_NADSET_H
#define KX_NAD_NADSET_H

#include "nad/nadec0.h"
#include "nad/nadec1.h"
#include "nad/nadec2.h"
#include "nad/nadec3.h"
#include "nad/nadec5.h"
#include "nad/nadec6.h"
#include "nad/nadec9.h"

#include <cstdio>

enum { NAD_NAME_SIZE = 28 };        // the set's name field: 27 characters
enum { NAD_LIST_MAX = 300 };        // entries of the annex list
enum { NAD_ID_STANDARD = 19, NAD_ID_GERMANY = 18 };

#define NAD_NAME_STANDARD "EC-Standardparameter"
#define NAD_NAME_GERMANY  "Deutschland"
#define NAD_NAME_LOCAL    "lokale Definitionen"

struct NAD_Set {
    int            id;        // flag index: 19 standard, 18 Germany, else the file's id
    int            is_user;   // 1 when loaded from the user's annex directory
    int            number;    // rule variant: 0 recommended, non-zero national rules
    char           name[NAD_NAME_SIZE];   // the name of the file header
    NAD_EC0_Param  ec0;
    NAD_EC1_Tables ec1;
    NAD_EC2_Param  ec2;
    NAD_EC3_Param  ec3;
    NAD_EC5_Param  ec5;
    NAD_EC6_Param  ec6;
    NAD_EC9_Param  ec9;
};

// One entry of the annex list.
struct NAD_List_Entry {
    char* name;
    int   list_id;       // flag index
    int   user_number;   // 0 built-in, n for the file n.NAD
};

const char* NAD_Load_List(void);
int         NAD_Activate(void);
int         NAD_Set_By_Name(const char* name);
const char* NAD_Get_Name(void);
const char* NAD_Get_Display_Name(void);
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
const char*           NAD_Get_Active_Name(void);
void                  NAD_Set_Active_Name(const char* name);

// Frees the list and the EC1 tables and returns to the state of program start
// (no annex active, the set invalid).
void NAD_Release_All(void);

// Step R of the activation on any set: the built-in defaults of every record
// (the EC1 tables take the recommended values over their present structure).
void NAD_Set_Defaults(NAD_Set* set);

#endif
