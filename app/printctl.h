// printctl.h - the print-control record of a position: which parts of the
// input protocol the print list holds, how detailed its results are, the
// graphic scale, the tolerance of the final result and the user's preliminary
// remarks; its defaults and its versioned file block.
// The record owns its remarks (a heap block, or null when there are none);
// resetting, copying and reading replace them, Print_Control_Free gives them
// back.
#ifndef KX_APP_PRINTCTL_H
#define KX_APP_PRINTCTL_H

#include <cstdio>

enum { PRINT_CONTROL_VERSION = 7 };
// Longest remarks a file block may hold (bytes): the length is read before
// the block is allocated.
enum { PRINT_REMARKS_LIMIT = 1000000 };

// Results modes.
enum {
    RESULTS_MINIMAL = 0, RESULTS_STANDARD = 1, RESULTS_DETAILED = 2, RESULTS_TABLE = 3,
    RESULTS_GOVERNING = 4, RESULTS_PREVIEW = 5
};

// The largest n of the graphic scale 1 : n. At 1 : 1000 a 300 mm section is
// 0.3 mm on the paper and the largest the file admits (100 m) 10 cm; a
// larger n draws nothing one can read, and 1e308 made the picture's window
// infinite (no number in the print list, the picture lost).
#define GRAPHIC_SCALE_MAX 1000.0

// 1 when n of the graphic scale 1 : n is one the reader takes (0, automatic,
// to GRAPHIC_SCALE_MAX), else 0 with the reason; the scale's field judges
// what is typed with it.
int Print_Control_Scale_Within(double n, char* reason, size_t size);

// The largest tolerance of the final result (per cent): a utilisation up to
// 1 + 10 % passes with its note. Beyond it no verdict stays a proof (1e308
// passed every overloaded combination as "Nachweis erbracht").
#define TOLERANCE_MAX 10.0

// 1 when the tolerance t (per cent) is one the reader takes, 0 to
// TOLERANCE_MAX, else 0 with the reason (reason may be null); the
// tolerance's field judges what is typed with it, the final verdict grants
// no other.
int Print_Control_Tolerance_Within(double t, char* reason, size_t size);

struct Print_Control_Record {
    int    graphic;              // cross-section picture; 16 cm (else 6 cm) reserved at the head
    int    additional;           // "zusätzliche Informationen"
    int    partial_factors;      // "Materialsicherheitsbeiwerte"
    int    input_parameters;     // "Eingabeparameter"
    int    nad_parameters;       // "Parameter des nationalen Anhangs"
    int    rules;                // "Vorschriften"
    int    optimised_table;      // "optimierte Tabelle (FEM-Ergebnisse)"
    int    intermediate;         // "Zwischenergebnisse"
    int    sketches;             // "Erläuterungsskizzen"
    int    results_mode;         // RESULTS_*
    int    detail;               // mode 3: 1 governing, -n combination n, 0 none in detail
    int    suppress_numbering;   // headings without section numbers
    int    further;              // a switch of the shared module; not read here
    double graphic_scale;        // n of 1 : n, 0 automatic, 0 to GRAPHIC_SCALE_MAX
    double tolerance;            // percent, 0 to TOLERANCE_MAX
    char*  remarks;              // owned; lines separated by line ends; null for none
};

// 1 when the mode is one the print list is written for (RESULTS_MINIMAL to
// RESULTS_PREVIEW); the batch run refuses a position with any other.
int  Print_Results_Mode_Known(int mode);
void Print_Control_Defaults(Print_Control_Record* record);   // frees the remarks
void Print_Control_Copy(const Print_Control_Record* source, Print_Control_Record* target);
void Print_Control_Free(Print_Control_Record* record);       // the remarks only
// 1 when the two records choose the same output: every switch, number and
// the remarks' text (none and an empty text alike).
int  Print_Control_Equal(const Print_Control_Record* a, const Print_Control_Record* b);
// 0 written or read; 1 on an error, a null argument, a newer block or remarks
// longer than PRINT_REMARKS_LIMIT. Fields an older block lacks keep their values.
int  Print_Control_Write(FILE* file, const Print_Control_Record* record);
int  Print_Control_Read(FILE* file, Print_Control_Record* record);

#endif
