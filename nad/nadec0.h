// nadec0.h - the EN 1990 block of a national annex: partial factors for actions
// and combination factors psi for buildings and for road, foot and railway
// bridges. The section "#EC0" of a NAD file; carried, stored, compared, copied
// and printed, read by no verification.
#ifndef KX_NAD_NADEC0_H
#define KX_NAD_NADEC0_H

#include <cstdio>

// Design situations, in this order: persistent and transient, accidental,
// earthquake, serviceability and fatigue.
enum { NAD_EC0_SITUATIONS = 4 };
// Building actions: permanent, variable, liquid pressure/machinery, restraint,
// prestress, accidental actions, earthquake.
enum { NAD_EC0_BUILDING_ACTIONS = 7 };
enum { NAD_EC0_BUILDING_ROWS = 12 };   // categories A,B ... other actions
// Bridge actions: permanent, prestress linear, nonlinear, local, settlement
// linear, nonlinear, road traffic, footbridge traffic, rail load groups 11 to
// 31, rail load groups 16, 17, SW/2, variable, construction, temperature and
// two spare actions.
enum { NAD_EC0_BRIDGE_ACTIONS = 15 };
enum { NAD_EC0_ROAD_ROWS = 14, NAD_EC0_FOOT_ROWS = 7, NAD_EC0_RAIL_ROWS = 31 };
enum { NAD_EC0_VALUES = 383 };   // every double of the record
enum { NAD_EC0_VERSION = 5 };

struct NAD_EC0_Param {
    int    version;
    // (gamma_F,sup, gamma_F,inf) per situation and action
    double building_gamma[NAD_EC0_SITUATIONS][NAD_EC0_BUILDING_ACTIONS][2];
    // psi_0, psi_1, psi_2 and psi_2 of the earthquake situation per row
    double building_psi[NAD_EC0_BUILDING_ROWS][4];
    double bridge_gamma[NAD_EC0_SITUATIONS][NAD_EC0_BRIDGE_ACTIONS][2];
    double road_psi[NAD_EC0_ROAD_ROWS][3];
    double foot_psi[NAD_EC0_FOOT_ROWS][3];
    double rail_psi[NAD_EC0_RAIL_ROWS][3];
    double track_factor[3];   // a for one, two, three or more loaded tracks
};

NAD_EC0_Param* NAD_EC0_Defaults(NAD_EC0_Param* record);
int  NAD_EC0_Write(FILE* file, const NAD_EC0_Param* record);
int  NAD_EC0_Read(FILE* file, NAD_EC0_Param* record, int positioned);
int  NAD_EC0_Differs(const NAD_EC0_Param* a, const NAD_EC0_Param* b);
void NAD_EC0_Copy(NAD_EC0_Param* destination, const NAD_EC0_Param* source);

#endif
