// nadec0.cpp - the EN 1990 block of a national annex.
// The defaults are the partial factors for actions and the combination factors
// of EN 1990 Annex A1 and A2 as the program ships them (buildings: gamma_G
// 1.35/1.0, gamma_Q 1.5/0; the psi table with the German rows for settlements
// and other actions). Values are written with two decimals. The reader installs
// no defaults: what a section does not hold keeps what the record held.
#include "nad/nadec0.h"

#include "nad/nadio.h"

#include <cstring>

static const char* LOAD_FACTOR_KEY = " Lastfaktoren";
static const char* OLD_BLOCK_KEY   = "#NAD";
static const int   ROAD_TRAFFIC = 6;   // bridge action 7, "Straßenverkehr"
static const int   FOOTBRIDGE   = 7;   // bridge action 8, "Fußgängerverkehr"

// Building partial factors of the persistent and transient situation and the
// other three situations, per action (gamma_F,sup, gamma_F,inf).
static const double BUILDING_GAMMA[NAD_EC0_SITUATIONS][NAD_EC0_BUILDING_ACTIONS][2] = {
    {{1.35, 1.0}, {1.5, 0}, {1.35, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {0, 0}},
    {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {1.0, 1.0}, {0, 0}},
    {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {1.0, 1.0}},
    {{1.0, 1.0}, {1.0, 0}, {1.0, 0}, {1.0, 0}, {1.0, 1.0}, {0, 0}, {0, 0}},
};

// psi_0, psi_1, psi_2, psi_2,E: A/B, C/D, E, F, G, H, snow up to and above
// 1000 m, wind, temperature, settlements, other actions.
static const double BUILDING_PSI[NAD_EC0_BUILDING_ROWS][4] = {
    {0.7, 0.5, 0.3, 0.3}, {0.7, 0.7, 0.6, 0.6}, {1.0, 0.9, 0.8, 0.8}, {0.7, 0.7, 0.6, 0.6},
    {0.7, 0.5, 0.3, 0.3}, {0, 0, 0, 0},         {0.5, 0.2, 0, 0.5},   {0.7, 0.5, 0.2, 0.5},
    {0.6, 0.2, 0, 0},     {0.6, 0.5, 0, 0},     {1.0, 1.0, 1.0, 1.0}, {0.8, 0.7, 0.5, 0.5},
};

// Bridge actions 1 to 13 in the persistent and transient situation; 14 and 15
// are spare (zero).
static const double BRIDGE_GAMMA_PERSISTENT[13][2] = {
    {1.35, 1.0}, {1.0, 1.0}, {1.0, 1.0}, {1.2, 1.0}, {1.2, 0},  {1.35, 0}, {1.5, 0},
    {1.5, 0},    {1.45, 0},  {1.2, 0},   {1.5, 0},   {1.5, 0},  {1.5, 0},
};

static const double ROAD_PSI[NAD_EC0_ROAD_ROWS][3] = {
    {0.75, 0.75, 0}, {0.4, 0.4, 0}, {0.4, 0.4, 0}, {0, 0.75, 0}, {0, 0, 0},
    {0, 0.4, 0},     {0, 0, 0},     {0, 0, 0},     {0.6, 0.2, 0}, {0.8, 0, 0},
    {1.0, 0, 0},     {0.6, 0.6, 0.5}, {0.8, 0, 0}, {1.0, 0, 1.0},
};

static const double FOOT_PSI[NAD_EC0_FOOT_ROWS][3] = {
    {0.4, 0.4, 0}, {0, 0, 0}, {0, 0, 0}, {0.3, 0.2, 0}, {0.6, 0.6, 0.5}, {0.8, 0, 0},
    {1.0, 0, 1.0},
};

// The psi_1 of LM 71, SW/0 and the horizontal earth pressure are negative:
// the print shows the letter a there.
static const double RAIL_PSI[NAD_EC0_RAIL_ROWS][3] = {
    {0.8, -0.1, 0}, {0.8, -0.1, 0}, {0, 1.0, 0},   {1.0, 0, 0},    {1.0, 1.0, 0},
    {1.0, 0.8, 0},  {0.8, 0.5, 0},  {1.0, 1.0, 0}, {0.8, -0.2, 0}, {0.8, 0.5, 0},
    {0.8, 0.8, 0},  {0.8, 0.8, 0},  {0.8, 0.8, 0}, {0.8, 0.8, 0},  {0.8, 0.8, 0},
    {0.8, 0.8, 0},  {0.8, 0.8, 0},  {0.8, 0.7, 0}, {0.8, 0.7, 0},  {0.8, 0.7, 0},
    {0.8, 0.7, 0},  {0.8, 0.7, 0},  {0.8, 0.7, 0}, {0.8, 0.6, 0},  {0.8, 0.5, 0},
    {0.8, 0.5, 0},  {0.75, 0.5, 0}, {1.0, 0, 0},   {0.6, 0.6, 0.5}, {0.8, 0, 0},
    {1.0, 0, 1.0},
};

static const double TRACK_FACTOR[3] = {0.8, 0.7, 0.6};

NAD_EC0_Param* NAD_EC0_Defaults(NAD_EC0_Param* r)
{
    if (!r) return nullptr;
    memset(r, 0, sizeof *r);
    memcpy(r->building_gamma, BUILDING_GAMMA, sizeof r->building_gamma);
    memcpy(r->building_psi, BUILDING_PSI, sizeof r->building_psi);
    for (int s = 0; s < NAD_EC0_SITUATIONS; s++) {
        for (int a = 0; a < 13; a++) {
            double* pair = r->bridge_gamma[s][a];
            if (s == 0) {
                pair[0] = BRIDGE_GAMMA_PERSISTENT[a][0];
                pair[1] = BRIDGE_GAMMA_PERSISTENT[a][1];
            } else {
                pair[0] = 1.0;
                pair[1] = a < 4 ? 1.0 : 0;
            }
        }
    }
    memcpy(r->road_psi, ROAD_PSI, sizeof r->road_psi);
    memcpy(r->foot_psi, FOOT_PSI, sizeof r->foot_psi);
    memcpy(r->rail_psi, RAIL_PSI, sizeof r->rail_psi);
    memcpy(r->track_factor, TRACK_FACTOR, sizeof r->track_factor);
    return r;
}

// ---------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------

// Rows of n values, each " %.2f", each row ended by a line end.
static int _Write_Rows(FILE* file, const double* values, int rows, int n)
{
    int result = 0;
    for (int i = 0; i < rows; i++) {
        if (NAD_Print_Doubles(file, " %.2f", values + i * n, n) < 0) return -1;
        if ((result = fprintf(file, "\n")) < 0) return -1;
    }
    return result;
}

int NAD_EC0_Write(FILE* file, const NAD_EC0_Param* r)
{
    if (!file || !r) return 0;
    if (_Write_Rows(file, &r->building_gamma[0][0][0],
                    NAD_EC0_SITUATIONS * NAD_EC0_BUILDING_ACTIONS, 2) < 0) {
        return -1;
    }
    for (int row = 0; row < NAD_EC0_BUILDING_ROWS; row++) {
        if (_Write_Rows(file, r->building_psi[row], 1, 3) < 0) return -1;
    }
    if (fprintf(file, " %d\n", NAD_EC0_VERSION) < 0) return -1;
    if (_Write_Rows(file, &r->bridge_gamma[0][0][0],
                    NAD_EC0_SITUATIONS * NAD_EC0_BRIDGE_ACTIONS, 2) < 0 ||
        _Write_Rows(file, &r->road_psi[0][0], NAD_EC0_ROAD_ROWS, 3) < 0 ||
        _Write_Rows(file, &r->foot_psi[0][0], NAD_EC0_FOOT_ROWS, 3) < 0 ||
        _Write_Rows(file, &r->rail_psi[0][0], NAD_EC0_RAIL_ROWS, 3) < 0 ||
        _Write_Rows(file, r->track_factor, 1, 3) < 0) {
        return -1;
    }
    int result = 0;
    for (int row = 0; row < NAD_EC0_BUILDING_ROWS; row++) {
        if ((result = fprintf(file, " %.2f", r->building_psi[row][3])) < 0) return -1;
    }
    return result;
}

// ---------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------

// Reads count values from the stride-wide rows (the first count columns of
// each), each within the range of its kind (nadio.h: partial factors of
// actions, psi); 0 at the first value that does not convert or lies outside.
static int _Read_Columns(FILE* file, double* rows, int row_count, int stride, int count,
                         const NAD_Value_Range* range)
{
    for (int i = 0; i < row_count; i++) {
        if (!NAD_Scan_Ranged_Values(file, rows + i * stride, count, range)) return 0;
    }
    return 1;
}

// The railway rows of Table A2.3: psi_0, psi_1, psi_2 from 0 to 1, but the
// psi_1 of the rows of the track factor a, which the table leaves open.
static int _Read_Rail_Rows(FILE* file, double (*rows)[3])
{
    for (int i = 0; i < NAD_EC0_RAIL_ROWS; i++) {
        const bool open = i == 0 || i == 1 || i == 8;
        if (!NAD_Scan_Ranged(file, &rows[i][0], &NAD_RANGE_PSI) ||
            !NAD_Scan_Ranged(file, &rows[i][1], open ? &NAD_RANGE_RAIL_PSI_OPEN : &NAD_RANGE_PSI) ||
            !NAD_Scan_Ranged(file, &rows[i][2], &NAD_RANGE_PSI))
            return 0;
    }
    return 1;
}

// Bridge partial factors from a section before version 4: 14 pairs per
// situation without the footbridge action, which takes the road-traffic pair.
static int _Read_Old_Bridge_Factors(FILE* file, NAD_EC0_Param* r)
{
    for (int s = 0; s < NAD_EC0_SITUATIONS; s++) {
        double(*pairs)[2] = r->bridge_gamma[s];
        if (!_Read_Columns(file, pairs[0], FOOTBRIDGE, 2, 2, &NAD_RANGE_GAMMA_ACTION)) return 0;
        if (!_Read_Columns(file, pairs[FOOTBRIDGE + 1], NAD_EC0_BRIDGE_ACTIONS - FOOTBRIDGE - 1,
                           2, 2, &NAD_RANGE_GAMMA_ACTION)) {
            return 0;
        }
        pairs[FOOTBRIDGE][0] = pairs[ROAD_TRAFFIC][0];
        pairs[FOOTBRIDGE][1] = pairs[ROAD_TRAFFIC][1];
    }
    return 1;
}

// Everything after the version: bridges, their psi tables, the track factors
// and, from version 5, the psi_2,E column of the buildings.
static void _Read_After_Version(FILE* file, NAD_EC0_Param* r)
{
    const int v = r->version;
    int ok = v > 3 ? _Read_Columns(file, &r->bridge_gamma[0][0][0],
                                   NAD_EC0_SITUATIONS * NAD_EC0_BRIDGE_ACTIONS, 2, 2, &NAD_RANGE_GAMMA_ACTION)
                   : _Read_Old_Bridge_Factors(file, r);
    ok = ok && _Read_Columns(file, &r->road_psi[0][0], NAD_EC0_ROAD_ROWS, 3, 3, &NAD_RANGE_PSI) &&
         _Read_Columns(file, &r->foot_psi[0][0], NAD_EC0_FOOT_ROWS, 3, 3, &NAD_RANGE_PSI) &&
         _Read_Rail_Rows(file, r->rail_psi) &&
         NAD_Scan_Ranged_Values(file, r->track_factor, 3, &NAD_RANGE_TRACK_FACTOR);
    if (ok && v >= 5) _Read_Columns(file, &r->building_psi[0][3], NAD_EC0_BUILDING_ROWS, 4, 1, &NAD_RANGE_PSI);
}

int NAD_EC0_Read(FILE* file, NAD_EC0_Param* r, int positioned)
{
    if (!file || !r) return 0;
    int n = 1;
    if (!positioned && NAD_Seek_Key(file, LOAD_FACTOR_KEY, OLD_BLOCK_KEY, &n) != 1) {
        NAD_Trace(" EC0:            (failed)\n");
        return 0;
    }
    NAD_Trace(" EC0: version=%2d  (ok)\n", n);
    // Values that do not convert keep what the record held, and so does
    // everything after them; the version is then 2 (the file is refused with
    // the reason of the field).
    NAD_Field_Block("EC0");
    double* gamma = &r->building_gamma[0][0][0];
    int ok = _Read_Columns(file, gamma, NAD_EC0_BUILDING_ACTIONS, 2, 2, &NAD_RANGE_GAMMA_ACTION);
    if (ok && n > 0) {
        ok = _Read_Columns(file, gamma + 2 * NAD_EC0_BUILDING_ACTIONS,
                           (NAD_EC0_SITUATIONS - 1) * NAD_EC0_BUILDING_ACTIONS, 2, 2, &NAD_RANGE_GAMMA_ACTION);
    }
    ok = ok && _Read_Columns(file, r->building_psi[0], NAD_EC0_BUILDING_ROWS, 4, 3, &NAD_RANGE_PSI);
    r->version = 2;
    // A section of version 2 ends after the psi table of the buildings.
    if (!ok || NAD_At_Section_End(file)) return 1;
    if (!NAD_Scan_Int(file, &r->version) || !NAD_Check_Version(file, r->version, NAD_EC0_VERSION)) {
        r->version = 2;
        return 1;
    }
    _Read_After_Version(file, r);
    return 1;
}

// ---------------------------------------------------------------------------
// Comparison and copy
// ---------------------------------------------------------------------------

static double* _Append(double* out, const double* from, size_t bytes)
{
    memcpy(out, from, bytes);
    return out + bytes / sizeof(double);
}

// The 383 values in record order.
static void _Values(const NAD_EC0_Param* r, double values[NAD_EC0_VALUES])
{
    double* out = _Append(values, &r->building_gamma[0][0][0], sizeof r->building_gamma);
    out = _Append(out, &r->building_psi[0][0], sizeof r->building_psi);
    out = _Append(out, &r->bridge_gamma[0][0][0], sizeof r->bridge_gamma);
    out = _Append(out, &r->road_psi[0][0], sizeof r->road_psi);
    out = _Append(out, &r->foot_psi[0][0], sizeof r->foot_psi);
    out = _Append(out, &r->rail_psi[0][0], sizeof r->rail_psi);
    _Append(out, r->track_factor, sizeof r->track_factor);
}

int NAD_EC0_Differs(const NAD_EC0_Param* a, const NAD_EC0_Param* b)
{
    if (!a || !b) return 1;
    double va[NAD_EC0_VALUES], vb[NAD_EC0_VALUES];
    _Values(a, va);
    _Values(b, vb);
    return NAD_Values_Differ(va, vb, NAD_EC0_VALUES);
}

void NAD_EC0_Copy(NAD_EC0_Param* destination, const NAD_EC0_Param* source)
{
    if (!destination || !source) return;
    int version = destination->version;
    *destination = *source;
    destination->version = version;
}
