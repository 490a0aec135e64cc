// nadprint.h - the print tables of the EN 1993 and EN 1999 values of the
// annex in force: EN 1993-1-1 with EN 1993-1-2 (the steel positions), EN
// 1999-1-1 (the aluminium positions), and the tables of EN 1993-1-8, 1-5, 1-9
// and 1-6, which only the dispatcher of all codes prints. Every row is gated
// by the rule filters of the application registry. The tables are written
// straight into the print list in the table format of the viewer.
#ifndef KX_NAD_NADPRINT_H
#define KX_NAD_NADPRINT_H

#include <cstdio>

// Rule counts of the dispatchers, per code.
enum {
    NAD_PRINT_RULES_EC2 = 16,
    NAD_PRINT_RULES_EC3 = 4,
    NAD_PRINT_RULES_EC5 = 4,
    NAD_PRINT_RULES_EC6 = 0,
    NAD_PRINT_RULES_EC9 = 2,
};

int NAD_Print_EC3_1(FILE* file);
// The same table for a stainless member: its gamma_M0 and gamma_M1 (EN
// 1993-1-4 5.1(2)) stand in the rows of structural steel's.
int NAD_Print_EC3_1_Stainless(FILE* file, double gamma_m0, double gamma_m1);
int NAD_Print_EC3_8(FILE* file);
int NAD_Print_EC3_1_5(FILE* file);
int NAD_Print_EC3_1_9(FILE* file);
int NAD_Print_EC3_6(FILE* file);
int NAD_Print_EC3(FILE* file);
int NAD_Print_EC9(FILE* file);
// The tables of every code whose rule count is not 0: EC2, EC3, EC5, EC6, EC9.
int NAD_Print_All(FILE* file);
// The EN 1990 tables when any code has rules to print.
int NAD_Print_EC0_If_Rules(FILE* file);

#endif
