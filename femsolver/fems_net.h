// fems_net.h - the solver's net: nodes and linear triangles read from a net file.
// The net file holds a NODES block (number, y, z per line) and an ELEMENTS block
// (number, three corner positions, part per line). Corners name nodes by their
// 1-based position in the NODES block. The module owns both arrays; they live
// until FEMS_Release_Net. After a successful read every element names nodes of
// the array, every triangle runs counter-clockwise, part numbers lie in
// 1 .. element count and no node is shared by elements of two parts.
#ifndef KX_FEMSOLVER_FEMS_NET_H
#define KX_FEMSOLVER_FEMS_NET_H

#include <cstdint>
#include <cstdio>

enum { FEMS_DOF = 1, FEMS_RESULT_COUNT = 32 };

// Indexes of the nodal results. Per unit load (the St. Venant torque Tp, the
// shear forces Vy, Vz, the secondary torque Tw): the warping or shear
// function w, the node stresses tauxy, tauxz and their resultant tau (the
// area-weighted mean of the node's element gradients), the area share that
// mean divides by, and the face stresses (FACE): the node stresses, but at a
// node of a free face with the component along the face read along the face
// itself (fems_section.cpp). The reference file carries w and the face
// stresses.
enum {
    FEMS_TP_W, FEMS_TP_TAUXY, FEMS_TP_TAUXZ, FEMS_TP_TAU, FEMS_TP_AREA,
    FEMS_VY_W, FEMS_VY_TAUXY, FEMS_VY_TAUXZ, FEMS_VY_TAU,
    FEMS_VZ_W, FEMS_VZ_TAUXY, FEMS_VZ_TAUXZ, FEMS_VZ_TAU,
    FEMS_TW_W, FEMS_TW_TAUXY, FEMS_TW_TAUXZ, FEMS_TW_TAU,
    FEMS_VY_AREA, FEMS_VZ_AREA, FEMS_TW_AREA,
    FEMS_TP_FACE_TAUXY, FEMS_TP_FACE_TAUXZ, FEMS_TP_FACE_TAU,
    FEMS_VY_FACE_TAUXY, FEMS_VY_FACE_TAUXZ, FEMS_VY_FACE_TAU,
    FEMS_VZ_FACE_TAUXY, FEMS_VZ_FACE_TAUXZ, FEMS_VZ_FACE_TAU,
    FEMS_TW_FACE_TAUXY, FEMS_TW_FACE_TAUXZ, FEMS_TW_FACE_TAU
};

struct FEMS_Element;
struct FEMS_Triangle;

struct FEMS_Node {
    int     id;                      // number on the node line; messages only
    int     screen_x, screen_y;
    int     level;                   // level mark of the numbering
    int     equation;                // 0-based equation number
    int     band;                    // band width
    int     element_count;
    int     element_capacity;
    int     row_state;               // 0 none, 1 allocated, 2 eliminated, 3 in the scratch file
    int     row_length;
    int     part;
    int64_t file_offset;             // start of the rows in the scratch file
    double  y, z;
    double* matrix_row[FEMS_DOF];
    double* rhs_row[FEMS_DOF];
    double  results[FEMS_RESULT_COUNT];
    FEMS_Element** elements;
    FEMS_Node*     next;
};

struct FEMS_Element {
    int           id;
    int           assembled;
    int           part;
    FEMS_Node*    nodes[3];
    FEMS_Element* next;
};

// The net of the run (empty before FEMS_Read_Net).
extern FEMS_Node*    FEMS_Nodes;
extern int           FEMS_Node_Count;
extern FEMS_Element* FEMS_Elements;
extern int           FEMS_Element_Count;
extern int           FEMS_Max_Part;
extern double        FEMS_Y_Min, FEMS_Y_Max, FEMS_Z_Min, FEMS_Z_Max;

extern const char* const FEMS_Result_Names[FEMS_RESULT_COUNT];

// 1 when the net was read and is usable, else 0 (and nothing of it is kept;
// FEMS_Refusal_Reason says why).
int  FEMS_Read_Net(const char* path);
void FEMS_Add_Element_to_Node(FEMS_Node* node, FEMS_Element* element);
// The corners of a net element as a triangle of the element routines.
void FEMS_Element_Triangle(const FEMS_Element* element, FEMS_Triangle* t);
FEMS_Node* FEMS_First_Node_of_Part(int part);
// Gives every block of the net back; the module is empty afterwards.
void FEMS_Release_Net(void);

// Shortest node and element lines ("1 0 0\n", "1 1 2 3 1\n") in bytes.
enum { FEMS_NODE_LINE_MIN = 6, FEMS_ELEMENT_LINE_MIN = 10 };

// Count of a block named by a keyword, checked against the file's size: a
// block cannot have more records than the file has lines of min_bytes each.
// Shared with the reader of the reference net. -1 when there is no such line
// or the count cannot fit into the file (with the reason for FEMS_Refusal_Reason).
int  FEMS_Block_Count(const char* key, FILE* stream, long file_size, int min_bytes);
// The strict reading of the net format, shared with the reader of the
// reference net (the mesh generator writes both files alike): one record a
// line, an integer field only an integer, a coordinate only a finite number,
// nothing after a line's last field and nothing but a keyword or the file's end
// after a block's last record. A refusal names the line, the field and the
// token, and FEMS_Refusal_Reason gives it.
// The count of a block: its keyword line read strictly first ("NODES", "NODES
// 4.5" and "NODES 4 7" name no count), then checked against the file's size;
// the stream then stands at the block's first record. -1 when refused.
int  FEMS_Read_Block_Count(const char* key, FILE* stream, long file_size, int min_bytes);
// The fields of a node line and of an element line (no range checked): 1, or
// 0 with the field readers' reason (FEMS_Refused_Field records it).
int  FEMS_Read_Node_Line(FILE* stream, int* id, double* y, double* z);
int  FEMS_Read_Element_Line(FILE* stream, int* id, int corner[3], int* part);
// The end of a block of count records: 1, or 0 with the reason recorded.
int  FEMS_Read_Block_End(FILE* stream, int count);
// Records the field readers' last refusal as the reason; answers 0.
int  FEMS_Refused_Field(void);
// Size of an open file in bytes (0 when it cannot be told); the stream is rewound.
long FEMS_File_Size(FILE* stream);
// Opens a net file with mode: null when it cannot be opened or is a
// directory (with the reason for FEMS_Refusal_Reason).
FILE* FEMS_Open_Net_File(const char* path, const char* mode);

// Why the net, the reference net or the reference file was last refused, in
// one line of CP850 text ("" before the first refusal of a reading).
// FEMS_Refuse records the reason (printf format) and answers 0 for the caller
// to return.
const char* FEMS_Refusal_Reason(void);
int  FEMS_Refuse(const char* format, ...) __attribute__((format(printf, 1, 2)));

#endif
