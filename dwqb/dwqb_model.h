// dwqb_model.h - the thin-walled section engine DWQB: its records, its module
// state and the interface that builds, searches and reads the model.
// The engine holds one section at a time as nodes and plate lines with
// thickness (cm, radians). Callers rebuild it for every section in this order:
// DWQB_Reset (or DWQB_Free_Geometry to keep header and values), optionally the
// header, flag word and given values, DWQB_Add_Node for every node,
// DWQB_Add_Line / DWQB_Add_Plate_Line for every line (its nodes first),
// optionally DWQB_Move_Rotate, the calculation, then the readers.
// Node and line records belong to the engine; a reset moves them to free lists
// that the next additions reuse, so pointers handed out stay valid until the
// next DWQB_Free_Geometry or DWQB_Reset. Results of a calculation are stale
// once the model changes; nothing marks them so.
// Errors are pending: the calculation returns DWQB_Model.error_code at once
// until DWQB_Free_Geometry or DWQB_Reset clears it.
#ifndef KX_DWQB_DWQB_MODEL_H
#define KX_DWQB_DWQB_MODEL_H

#include <cstdint>

#include "dwqb/dwqb_geometry.h"

struct Querschnitt;

// Arguments of the memory helpers for every block of the engine.
#define DWQB_MEM_ARGS "dwqb", __LINE__, "null"

// ---- constants --------------------------------------------------------------

// Error codes of the engine (DWQB_Model.error_code, the calculation's result).
const int DWQB_ERROR_NO_GEOMETRY  = 1;   // no node or no line
const int DWQB_ERROR_ZERO_LENGTH  = 2;   // a line's two nodes coincide
const int DWQB_ERROR_THICKNESS    = 3;   // a line's mean thickness is not positive
const int DWQB_ERROR_DISCONNECTED = 4;   // a node is not connected (plain mode)
const int DWQB_ERROR_SINGULAR     = 5;   // a principal second moment below 0.0001 cm4
const int DWQB_ERROR_UNKNOWN_NODE = 6;   // a line named a node id that does not exist
const int DWQB_ERROR_TABLE_FULL   = 7;   // more than 100 cells or 50 lines at a node (cell search)
const int DWQB_ERROR_NO_MEMORY    = 8;   // a node, line or work block could not be allocated
const int DWQB_ERROR_NAME_LENGTH  = 9;   // a section name too long for the header (not pending)
const int DWQB_ERROR_SHEAR_GROUP  = 12;  // a line fits into no ordered line list: nothing summed
const int DWQB_ERROR_HEADER_FULL  = 13;  // more than 100 nodes or lines: the header arrays are cut

// Flag word of the section header.
const int DWQB_FLAG_THICK_TERMS   = 0x1;    // plain mode adds the plates' own thickness terms
const int DWQB_FLAG_GIVEN_VALUES  = 0x2;    // area, centroid, principal values, moduli, W_pl axes
const int DWQB_FLAG_GIVEN_IT      = 0x4;    // St. Venant torsion constant (used when > 0)
const int DWQB_FLAG_GIVEN_IW      = 0x8;    // warping constant (used when > 0)
const int DWQB_FLAG_GIVEN_WPL     = 0x10;   // the two plastic moduli
const int DWQB_FLAG_GIVEN_SHEAR   = 0x20;   // shear centre, shear and warping values
const int DWQB_FLAG_OUTLINE       = 0x1000; // outline mode

// Flag word of an outline segment.
const unsigned int DWQB_SEG_INDEX     = 0xF;         // index of the segment in its line
const unsigned int DWQB_SEG_USED      = 0x10000000;  // defined
const unsigned int DWQB_SEG_ARC       = 0x20000000;  // arc
const unsigned int DWQB_SEG_END_PIECE = 0x40000000;  // end piece at an end with neighbour lines
const unsigned int DWQB_SEG_HIDDEN    = 0x80000000;  // not drawn (not built, or a zero fillet)

// Side flag words of a line (winged-edge topology).
const int DWQB_SIDE_LEFT        = 0x1;       // a left side, walked from a to b
const int DWQB_SIDE_RIGHT       = 0x2;       // a right side, walked from b to a
const int DWQB_SIDE_RULE_RIGHT  = 0x4;       // walk rule paired with a right side
const int DWQB_SIDE_RULE_LEFT   = 0x8;       // walk rule paired with a left side
const int DWQB_SIDE_START_RIGHT = 0x10;      // the face's walk started on its rep's right side
const int DWQB_SIDE_START_LEFT  = 0x20;      // ... on its rep's left side
const int DWQB_SIDE_START_BITS  = 0x30;
const int DWQB_SIDE_CELL        = 0x10000;   // the side faces a closed cell
const int DWQB_SIDE_OUTSIDE     = 0x20000;   // outside, or a face without interior

// Flag word of a shear entry (a part's ordered line list).
const int DWQB_ENTRY_A_TO_B       = 0x1;
const int DWQB_ENTRY_B_TO_A       = 0x2;
const int DWQB_ENTRY_CUT          = 0x10000;   // first line of a walk that cuts a closed loop
const int DWQB_ENTRY_FREE_START   = 0x20000;   // the entry starts a walk at a free end
const int DWQB_ENTRY_CUT_START    = 0x30000;   // ... at a node with two or more unassigned lines
const int DWQB_ENTRY_LAST         = 0x40000;   // last entry of a walk
const int DWQB_ENTRY_DONE         = 0x100000;  // done mark of the warping pass

// Types of the result-tree records.
const int DWQB_RESULT_LINE       = 1;   // plate line
const int DWQB_RESULT_LINE_KIND1 = 2;   // line of kind 1: no outline integrals, extents, chains
const int DWQB_RESULT_GROUP      = 3;   // whole section, all-lines record, part

// Fillet radii of a line, in this order.
const int DWQB_FILLET_A_LEFT  = 0;
const int DWQB_FILLET_A_RIGHT = 1;
const int DWQB_FILLET_B_LEFT  = 2;
const int DWQB_FILLET_B_RIGHT = 3;

const int DWQB_OUTLINE_SEGMENTS = 10;   // segments of a plate outline, five per face
const int DWQB_NAME_SIZE        = 28;   // bytes of the header name, NUL included
const int DWQB_HEADER_MAX       = 100;  // nodes and lines in the header arrays
const int DWQB_STATIONS         = 11;   // stations 0, 0.1, ... 1.0 of the plain-mode tables
const int DWQB_MAX_CELLS        = 100;  // cells of the plain-mode cell search
const int DWQB_MAX_NODE_LINKS   = 50;   // entries of each list of a cell-search queue entry
const int DWQB_KEY_DESCRIPTION  = 224;  // bytes of the fixed description of a section key

// ---- records ----------------------------------------------------------------

struct DWQB_Line;
struct DWQB_Part;
struct DWQB_Line_Result;

struct DWQB_Node {
    int        id;
    int        line_count;   // line ends at this node
    int        mark;         // work mark of the calculation
    double     y, z;
    double     eta, zeta;    // centroidal, later principal coordinates (plain mode)
    double     work_1, work_2;   // static moments and warping ordinate (plain mode)
    DWQB_Node* prev;
    DWQB_Node* next;
    int        flags;        // work flags of the outline mode
    double     omega, s_1, s_2, s_omega;   // outline-mode warping and static moments
};

// One of the ten segments of a plate outline.
struct DWQB_Outline_Segment {
    unsigned int flags;    // DWQB_SEG_*
    int          subdiv;   // pieces of an arc segment (DWQB_Outline_Chords); 0 for a straight one
    double       y1, z1;   // first end point
    double       y2, z2;   // second end point
    double       sagitta;  // an arc without line: height over the chord from the first end
    double       u_1, u_2; // line parameters of the two end points
    double       v_1, v_2; // thickness offsets of the two end points
    DWQB_Line*   line;     // the line whose geometry an arc face segment follows
};

struct DWQB_Line {
    int        id;
    DWQB_Node* a;            // null when the id was not found
    DWQB_Node* b;
    int        kind;         // 0 plate line; 1 keeps its outline but takes part in no sums
    double     t_a, t_b;
    double     rot_a, rot_b; // rotation of the end faces
    double     fillet[4];    // DWQB_FILLET_*
    int        visit;
    int        chain_dir_a, chain_dir_b;
    int        chain_first, chain_last;
    int        support;      // support type of the plate chain
    double     t_mean;       // (t_a + t_b)/2
    double     chain_t;
    double     chain_width;
    double     length;
    double     area;
    double     omega_a, omega_b;
    // plain-mode working values
    double     cell_flow;                 // closed-cell flow share
    double     static_1[DWQB_STATIONS];   // static moments at the stations, a to b
    double     static_2[DWQB_STATIONS];
    double     flow_1[DWQB_STATIONS];     // unit shear flows from them
    double     flow_2[DWQB_STATIONS];
    DWQB_Line* prev;
    DWQB_Line* next;
    // winged-edge topology
    int        left_flags;   // DWQB_SIDE_* of the left side
    int        right_flags;
    DWQB_Line* next_a;       // at end a: the line following in outgoing angle
    DWQB_Line* prev_a;       // at end a: the line preceding
    DWQB_Line* prev_b;
    DWQB_Line* next_b;
    DWQB_Line* left_rep;     // representative line of the face on the left
    DWQB_Line* right_rep;
    DWQB_Line* part_leader;  // first line, in list order, of this line's part
    DWQB_Line_Geometry   geometry;
    DWQB_Outline_Segment outline[DWQB_OUTLINE_SEGMENTS];
    DWQB_Line_Result*    result;   // record in the result tree
    double     cut_a, cut_b;       // fillet shares at the chain's ends
};

// The nine properties a caller passes with a line; the sagitta goes to the geometry.
struct DWQB_Line_Props {
    double t_a, t_b;
    double sagitta;
    double rot_a, rot_b;
    double fillet[4];
};

// Description of the section the model holds; the imported-section reader
// fills name, number, indices and flags, _Store_Model_Arrays the arrays.
struct DWQB_Section_Header {
    char  name[DWQB_NAME_SIZE];
    int   number;
    int   index_1, index_2;
    int   flags;          // DWQB_FLAG_*
    int   line_count;     // valid entries of the line arrays
    int   node_count;     // valid entries of the node arrays
    int   node_id[DWQB_HEADER_MAX];
    int   line_id[DWQB_HEADER_MAX];
    int   line_a[DWQB_HEADER_MAX];   // node index of the first node, -1 when there is none
    int   line_b[DWQB_HEADER_MAX];
    float node_y[DWQB_HEADER_MAX];
    float node_z[DWQB_HEADER_MAX];
    float line_t[DWQB_HEADER_MAX];   // mean thickness
};

// A builder's description of the section it built the model from. The
// description and data_length together are the fixed part that comparing and
// copying treat as one block of bytes.
struct DWQB_Section_Key {
    int32_t  description[DWQB_KEY_DESCRIPTION / 4];   // description[0]: section type
    int32_t  data_length;
    int32_t  data_capacity;
    void*    data;
};

// The global result block (cm based). Values the flag word marks as given
// survive the calculation.
struct DWQB_Section_Values_Record {
    double A;
    double y_s, z_s;
    double S_z, S_y;           // A y_s, A z_s
    double I_y0, I_z0, I_yz0;  // about the model origin
    double I_T;
    double I_y, I_z, I_yz;     // about the centroid
    double I_p;
    double alpha;              // y axis to first principal axis, [-pi/4, pi/4]
    double I_1, I_2;
    double W_1_max, W_1_min, W_2_max, W_2_min;
    double r_2, r_1;
    double y_M, z_M;
    double i_p2;
    double r_w;
    double I_yw, I_zw;
    double I_w0, I_w;
    double y_pl, z_pl;
    double k_1, k_2;
    double W_pl_y, W_pl_z;
    double omega_min, omega_max;
    double shear_extremes[6];
    double y_min, y_max, z_min, z_max;
    double t_max;
};
static_assert(sizeof(DWQB_Section_Values_Record) == 49 * sizeof(double),
              "the section values are a block of 49 doubles");

// One element of a part's ordered line list.
struct DWQB_Shear_Entry {
    int32_t    flags;   // DWQB_ENTRY_*
    DWQB_Line* line;
};

// Record of the result tree: the whole section, the all-lines record and each
// part (type 3) and, as the head of a DWQB_Line_Result, each line (type 1, 2).
struct DWQB_Part {
    int               type;          // DWQB_RESULT_*
    int               count;         // children; 1 in a line record
    int               entry_count;
    int               cell_count;
    DWQB_Part**       children;      // child records of a group
    DWQB_Line*        line;          // the line of a line record
    DWQB_Shear_Entry* entries;       // a part's ordered line list; a line's own entry
    // from here on everything is cleared before a record is summed or integrated
    double outline_int[10];   // int over the outline of 1, y, z, y2, yz, z2, y3, y2z, yz2, z3
    double y_min, y_max, z_min, z_max;
    double t_min, t_max;
    double omega_min, omega_max;
    double midline_int[10];   // the same over the midline, int t f ds
    double warping_int[7];    // int w, yw, zw, w2, y2w, yzw, z2w dA
    double shear_resultants[6];   // int q1 dy, q2 dy, q1 dz, q2 dz, qw dy, qw dz
    double shear_deformation[3];  // A_m int q1^2/t, q1 q2/t, q2^2/t ds
    double warping_shear;
    double I_T_open;
    double I_T_cells;
    double I_T_corner;
    double outer_length;
    double inner_length;
};

// A line's record of the result tree: the integral record, then the torsion
// and shear block (cleared at the start of the torsion pass).
struct DWQB_Line_Result {
    DWQB_Part part;
    double omega_a, omega_b;
    double ref_y, ref_z;
    double q1_a, q1_b, q1_dev[4];   // deviations at xi = -0.6, -0.2, 0.2, 0.6
    double q2_a, q2_b, q2_dev[4];
    double qw_a, qw_b, qw_dev[4];
    double psi_n;
    double psi;
    double flex;                    // int ds/t
    double int_q1_t, int_q2_t, int_qw_t;
};

// Shear centre and warping values of a section.
struct DWQB_Warping_Values {
    double y_M, z_M;
    double omega_min, omega_max;
    double I_w;
    double I_w0;
    double I_yw, I_zw;
    double r_w;
};

// Section properties derived from a record of section integrals (38 values).
struct DWQB_Section_Properties {
    double A;
    double y_s, z_s;
    double int_y, int_z, int_zz, int_yy, int_yz;
    double I_y, I_z, I_yz;
    double alpha;
    double I_1, I_2;
    double r_1, r_2;
    double e_y_min, e_y_max, e_z_min, e_z_max;
    double t_min, t_max;
    double W_y_min, W_y_max, W_z_min, W_z_max;
    double W_My_min, W_My_max, W_Mz_min, W_Mz_max;
    double eta_min, eta_max, zeta_min, zeta_max;
    double W_1_min, W_1_max, W_2_min, W_2_max;
};

// Table of an external calculation attached to the section (owned by whoever
// installs it; the engine keeps the pointer).
struct DWQB_Hooks {
    void* (*create)(const double* key, void* user);
    int   (*evaluate)(void* object, void* p1, void* p2, void* p3, void* p4, void* p5,
                      void* user);
    void  (*release)(void* object, void* user);
    void* user;
};

// One directed edge of a plain-mode cell chain.
struct DWQB_Cell_Edge {
    DWQB_Node*      from;
    DWQB_Node*      to;
    DWQB_Line*      line;   // the line joining the two nodes
    DWQB_Cell_Edge* prev;
    DWQB_Cell_Edge* next;
};

// Entry of the breadth-first walk queue of the plain-mode cell search; the
// lists hold queue indices.
struct DWQB_Queue_Entry {
    DWQB_Node* node;
    int        reached_from[DWQB_MAX_NODE_LINKS];   // [0] is the parent in the search tree
    int        neighbours[DWQB_MAX_NODE_LINKS];     // tree children and cycle partners
    int        reached_count;                       // 0 for the root
    int        neighbour_count;
    int        kept_reached_count;                  // the driver's copy
};

// Plain-mode cell search: walk queue, cell table and free edge records.
struct DWQB_Cell_Search {
    DWQB_Queue_Entry* queue;       // grown, never shrunk
    int               queue_capacity;
    int               queue_fill;  // node count after a complete search, else 0
    DWQB_Cell_Edge*   cell[DWQB_MAX_CELLS];   // first edge of each cell chain
    int               last_cell;   // -1 when there is none
    DWQB_Cell_Edge*   free_edges;  // linked through next
};

// A cell of the outline-mode cell equations: its representative line and side flag word.
struct DWQB_Cell_Pair {
    DWQB_Line* line;
    int        flags;
};

// Cells buffer of the outline-mode torsion passes: one block with room for
// capacity pairs, capacity^2 matrix doubles and 3 capacity column doubles,
// laid out for count cells (pairs, then the count x count matrix, then three
// columns of count doubles).
struct DWQB_Cells_Buffer {
    void*           block;
    int             capacity;
    int             count;
    DWQB_Cell_Pair* pairs;
    double*         matrix;
    double*         columns;        // first of the three right-hand-side columns
    int             double_count;   // count^2 + 3 count
};

// The module state of the engine: one instance for the run, zero at start.
struct DWQB_Model_State {
    DWQB_Section_Header header;
    int        cell_count;           // closed cells of the calculated section
    int        outline_switch;       // set once per run by the picture library: outline mode
    int        thick_plate_switch;   // plain mode adds the plates' own thickness terms
    int        error_code;           // pending error, DWQB_ERROR_*
    DWQB_Node* first_node;
    DWQB_Node* last_node;
    DWQB_Node* free_nodes;           // linked through next
    DWQB_Line* first_line;
    DWQB_Line* last_line;
    DWQB_Line* free_lines;           // linked through next
    int        cache_id;             // find-line cache
    DWQB_Line* cache_line;
    // calculation state
    int               calc_flags;    // the header's flag word as the calculation took it
    int               thick_terms;   // thick-plate terms on in this calculation
    int               outline_mode;  // this calculation runs in outline mode
    void*             result_buffer; // root, all-lines, parts, line results, pointer arrays
    int               result_capacity;   // bytes
    DWQB_Shear_Entry* shear_entries;
    int               shear_capacity;    // entries
    DWQB_Part*        root;          // null until the result buffer is laid out
    DWQB_Part*        all_lines;
    DWQB_Section_Properties  properties_block;   // of the section integrals
    DWQB_Section_Properties  principal_block;    // first 14 values, of the midline integrals
    DWQB_Warping_Values      warping_block;
    DWQB_Section_Properties  working_block;      // the properties with the given values (flag 0x2)
    DWQB_Section_Properties* properties;         // null before the first outline calculation
    DWQB_Section_Properties* principal;
    DWQB_Warping_Values*     warping;
    DWQB_Section_Values_Record given;            // the values as the caller gave them
    double            plain_area, plain_y_s, plain_z_s;
    double*           plain_cell_matrix;         // plain-mode cell equations, grown, never freed
    int               plain_cell_capacity;       // doubles
    // the two nonlinear section models built from this model: [0] default law, [1] given law
    Querschnitt*      plastic_model[2];
    int               plastic_failed[2];
    // hook table of an external calculation
    DWQB_Hooks*       hooks;
    void*             hook_object;
    double            hook_key;
    int               hook_failed;
    // topology work areas
    DWQB_Cells_Buffer cells;
    DWQB_Cell_Search  cell_search;
};

// The engine's state and its global result block.
extern DWQB_Model_State           DWQB_Model;
extern DWQB_Section_Values_Record DWQB_Section_Values;

// ---- building and reading ---------------------------------------------------

void DWQB_Reset(void);
void DWQB_Free_Geometry(void);
DWQB_Node* DWQB_Add_Node(int id, double y, double z);
void DWQB_Add_Line(int id, int kind, int node_a_id, int node_b_id, const DWQB_Line_Props* props);
void DWQB_Add_Plate_Line(int id, int node_a_id, int node_b_id, double t);
DWQB_Line* DWQB_Find_Line(int id);
int  DWQB_Line_End_Warping(int id, double* omega_a, double* omega_b);
int  DWQB_Point_To_Model(int kind, double y, double z, double* y_out, double* z_out);
int  DWQB_Angle_To_Model(int kind, double angle, double* out);
int  _Store_Model_Arrays(void);

// The geometry kernels on a line's own geometry (dwqb_geometry.h): the midline
// point at u, and the inverse of _Line_Point; a null line gives (0, 0).
void _Line_Midline_Point_Of_Line(const DWQB_Line* line, double u, double* y, double* z);
void _Line_Local_Coordinates(const DWQB_Line* line, double y, double z, double* u, double* v);

// Stores a section name in the header: 0, or DWQB_ERROR_NAME_LENGTH (and the
// header unchanged) for a null name or one longer than 27 characters.
int  DWQB_Set_Section_Name(const char* name);

// Tells on standard error, in one line "DWQB: ...", why the engine refused
// something; the text (CP850, printf format) reaches the terminal in its
// character set.
void DWQB_Report(const char* format, ...) __attribute__((format(printf, 1, 2)));

#endif
