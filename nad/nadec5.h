// nadec5.h - the EN 1995 block of a national annex (timber): partial factors of
// the materials, modification and deformation factors, deflection limits, the
// crack and torsion shape factors and the switches that apply rules of the
// German annex. The section "#EC5" of a NAD file; read by no computation.
#ifndef KX_NAD_NADEC5_H
#define KX_NAD_NADEC5_H

#include <cstdio>

enum { NAD_EC5_VERSION = 17 };
enum { NAD_EC5_RULES = 9 };

// The comments give the clause of EN 1995-1-1 and, in brackets, the first
// record version that reads a field.
struct NAD_EC5_Param {
    int    number;            // annex number; non-zero selects the German lines and migration
    int    version;
    int    na1;               // 2.3.1.2(2)P: Table NA.1, actions to load-duration classes [1]
    int    na11;              // 8.3.1.2: NA.11, penetration depths above 4 d [2]
    double gamma_m_lvl;       // Tab. 2.3: LVL, plywood, OSB [3]
    // Tab. 2.3: particle boards, hard, medium, MDF and soft fibre boards, connections [3]
    double gamma_m_boards[6];
    double gamma_m_punched;   // punched metal plate fasteners [3]
    double gamma_m_steel;     // steel in connections [3]
    double gamma_m_plaster;   // plasterboard [3]
    int    na4;               // 3.1.3: Table NA.4, modification factors [3]
    int    na15;              // 8.3.2: Table NA.15, f_ax and f_head of profiled nails [4]
    int    threaded_rods;     // 8.5.3(2): threaded rods after the annex [5]
    int    ltb;               // 6.3.3(7): lateral torsional buckling after the annex [6]
    int    fasteners;         // 8.2.4(1): simplified method after the annex [6]
    int    spare_a;           // stored, compared and copied [7]
    int    spare_b;           // stored and copied, not compared [10]
    double gamma_m_solid;     // persistent and transient: solid timber [7]
    double gamma_m_glulam;    // glued laminated timber [7]
    double gamma_m_accidental;   // all kinds [7]
    double gamma_m_fire;      // all kinds [10]
    double kmod[5][3];        // 3.1.3: permanent ... very short, service classes 1 to 3 [7]
    double kdef[3];           // service classes 1 to 3 [7]
    // 7.2 Tab. 7.2, denominators of l/...: w_inst, w_fin, w_net,fin, each normal
    // and cantilever [7]
    double deflection[3][2];
    // The two choices below hold 1 for the first alternative and any other value
    // for the second: files of earlier versions store 0, the editor page stores
    // 2. Every reader asks "== 1", never "!= 0".
    int    kcr_switch;        // 1: k_cr 0.67 solid and glulam, 1.00 else; else the annex's [8]
    int    combination_switch;   // 1: w_inst characteristic; else quasi-permanent (A1) [9]
    double kcr_solid;         // [8]
    double kcr_other;         // [8]
    int    na20;              // 9.2.4.2: capacity at horizontal joints and short panels [12]
    int    na21;              // 9.2.4.2: characteristic capacity at sill compression +20% [11]
    int    na816;             // 6.1: tensile strength at symmetric tension connections [13]
    int    na7;               // 8.6: bore diameter at steel parts + 1 mm [14]
    double kshape_factor;     // k_shape = 1 + factor h/b [15]
    double kshape_max;        // at most this [15]
    double nci_factor;        // NCI to 6.3.3(2), relative slenderness of glulam [16]
    double gamma_m_clt;       // Tab. 2.3: cross-laminated timber [17]
};

NAD_EC5_Param* NAD_EC5_Defaults(NAD_EC5_Param* record);
void NAD_EC5_Set_Number(NAD_EC5_Param* record, int number);
int  NAD_EC5_Write(FILE* file, const NAD_EC5_Param* record);
int  NAD_EC5_Read(FILE* file, NAD_EC5_Param* record, int positioned);   // 0 read, 1 failed
int  NAD_EC5_Differs(const NAD_EC5_Param* a, const NAD_EC5_Param* b);
void NAD_EC5_Copy(NAD_EC5_Param* destination, const NAD_EC5_Param* source);
int  NAD_EC5_Placeholder(void);

// The nine show flags of the EC5 rules (rules 0 to 8), set by the filter.
void       NAD_EC5_Rule_Filter(void);
const int* NAD_EC5_Show_Flags(void);

#endif
