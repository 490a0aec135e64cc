// nadec1.h - the EN 1991 part of a national annex: up to ten numeric tables for
// snow and wind loads. Their structure (titles, dimensions) comes from the
// structure file $DATA/NAD/WUSL-Tabs.def, read once per run; the values of an
// annex come from a value file ($DATA/NAD/WUSL-Tabs.val for the built-in
// annexes, $DRAM/WUSL-NADs.def for the user's), found by the annex name.
// Tables are heap blocks owned by their slots; no computation reads them.
#ifndef KX_NAD_NADEC1_H
#define KX_NAD_NADEC1_H

#include <cstdio>

enum { NAD_EC1_TABLES = 10 };
// Dimensions a structure file may give a table; a larger one is refused.
enum { NAD_EC1_MAX_COLUMNS = 64, NAD_EC1_MAX_ROWS = 1024 };

struct NAD_EC1_Table {
    char*   title;       // first line after the "#TAB" line
    char*   subtitle;    // second line
    char*   caption;     // caption of the values in force, or null
    char*   word;        // the word that ends the dimension line
    int     columns;     // values per row
    int     rows;
    int     loaded;      // 1 when the values were read for (or copied into) the annex in force
    int     layout1[4];
    int     layout2[4];  // the first two as differences to those of layout1
    double* values;      // rows x columns, row-major
};

struct NAD_EC1_Tables {
    int            variant;                 // 1 or 2, from the annex number
    int            data[2];                 // the two values after "~DATA"
    int            table_ints[NAD_EC1_TABLES];   // the ten integers after "~TAB99"
    NAD_EC1_Table* table[NAD_EC1_TABLES];   // table[n - 1] is table number n, or null
};

int  NAD_EC1_Load_Structure(NAD_EC1_Tables* tables);   // tables read
void NAD_EC1_Load_Standard(NAD_EC1_Tables* tables);
int  NAD_EC1_Load(int user_number, const char* name, NAD_EC1_Tables* tables);
int  NAD_EC1_Load_From(const char* path, const char* name, NAD_EC1_Tables* tables);
// Reads one annex block after its variant line; 1 when it ended at the "#NAD"
// line of the next block (which it consumed), 0 at the end of the file.
int  NAD_EC1_Read_Values(FILE* file, NAD_EC1_Tables* tables);
void NAD_EC1_Set_Number(NAD_EC1_Tables* tables, int number);
int  NAD_EC1_Write_Values(FILE* file, const NAD_EC1_Tables* tables);
void NAD_EC1_Write_User_File(int append, const char* name, const NAD_EC1_Tables* tables);
int  NAD_EC1_Differs(const NAD_EC1_Tables* a, const NAD_EC1_Tables* b);
void NAD_EC1_Copy(NAD_EC1_Tables* destination, const NAD_EC1_Tables* source);
void NAD_EC1_Free(NAD_EC1_Tables* tables);
int  NAD_EC1_Placeholder(void);

#endif
