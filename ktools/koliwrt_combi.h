// koliwrt_combi.h - the load-combination table of the print list.
// A combination is a weighted sum of load cases: each case with two factors A
// and B (such as a partial factor and a combination factor). Its factor text
// joins the cases with '+', the factors before them with superscript dots, and
// cases with equal factors in parentheses behind the factors once:
// 1.35·Lf1+1.50·0.70·(Lf2+Lf3). The table has the columns "LK", optionally
// "Bezeichnung" and "Bemessungssit.", and "Faktorisierung".
#ifndef KX_KTOOLS_KOLIWRT_COMBI_H
#define KX_KTOOLS_KOLIWRT_COMBI_H

#include <cstdio>

struct Oli_Combination {
    char*   name;        // owned, null: "???"
    int     situation;   // id handed to the situation text function
    double* factors_a;   // one per case
    double* factors_b;
};

// Text of a situation id, or of a case (by index) in place of "Lf<number>".
typedef const char* (*Oli_Combination_Text_Fn)(int id);

struct Oli_Combination_Table {
    int                     extra_head;      // non-zero: table flags 9 instead of 1
    int                     no_names;        // non-zero: no column "Bezeichnung"
    int                     no_situations;   // non-zero: no column "Bemessungssit."
    int                     cases;
    int*                    case_numbers;    // -1 leaves a case out
    int                     combinations;
    Oli_Combination*        entries;
    Oli_Combination_Text_Fn situation_text;
    Oli_Combination_Text_Fn case_text;
};

void Oli_Init_Combination_Table(int cases, int combinations, Oli_Combination_Table* table);
void Oli_Free_Combination_Table(Oli_Combination_Table* table);
// Builds the factor texts; with a stream writes the table; always ends with
// the viewer flags 0x380.
void Oli_Write_Combination_Table(FILE* stream, Oli_Combination_Table* table);
// The factor text of a combination of the last table written, "???" for an
// index it does not hold.
const char* Oli_Combination_Text(int index);

#endif
