// koliwrt_pict.h - pictures in the print list: a general head of a
// "#SHOWGRAFIC" block with optional extensions, the end mark of an element
// list, the picture element (code 75) that places a bitmap file into a graphic
// block by its path or with its bytes, and the picture-information record
// (pixel size, resolution, physical size) with its writer, reader and the query
// through the environment's picture tool Fasmur.
// Writers go through the paragraph writer's stream functions and stop at the
// first failed write; nothing written is taken back.
#ifndef KX_KTOOLS_KOLIWRT_PICT_H
#define KX_KTOOLS_KOLIWRT_PICT_H

#include "ktools/koliwrt.h"

#include <cstdio>
#include <cstdint>

// Head flag: the frame line follows the kind line.
#define OLI_GRAFIC_HEAD_FRAME 0x10000

struct Oli_Grafic_Head {
    uint32_t      flags;            // extension flags; non-zero writes "-999 <flags> "
    Oli_Para_Hook caption_hook_1;   // writes the first caption group, null: "0 0 0"
    Oli_Para_Hook caption_hook_2;   // the second caption group
    int           kind;
    double        x_1, x_2, y_1, y_2;
    double        kind_3_value;     // written for kind 3 only
    double        frame_1, frame_2, frame_3, frame_4;
    void*         hook_data;
};
extern const Oli_Grafic_Head Oli_Default_Grafic_Head;

// Flags of the picture element.
#define OLI_PICTURE_SCALES     0x1
#define OLI_PICTURE_SIZES      (0x2 | 0x4 | 0x8)
#define OLI_PICTURE_RESOLUTION (0x10 | 0x20)
#define OLI_PICTURE_EMBED      0x1000

struct Oli_Picture_Options {
    uint32_t flags;
    int      resolution;
    double   scale_x, scale_y;
    double   size_x, size_y;
};
extern const Oli_Picture_Options Oli_Default_Picture_Options;

#define OLI_PICTURE_NAME_SIZE 20
struct Oli_Picture_Info {
    char   name[OLI_PICTURE_NAME_SIZE];
    int    width, height;   // pixels
    int    resolution;      // dots per inch
    double size_x, size_y;
};
extern const Oli_Picture_Info Oli_Default_Picture_Info;

// 0 on success, -1 for a null stream, a failed write or a hook that returns 0.
int Oli_Write_Grafic_Head(FILE* stream, const Oli_Grafic_Head* head);
int Oli_Write_Grafic_End(FILE* stream);
// 0 on success; -1 for a null stream or path, a path that cannot stand in the
// element line (a quote byte » or a line end in it), or a picture file to
// embed that cannot be opened or read to its end (the reason on standard
// error): in these cases nothing is written. Also -1 for a failed write.
int Oli_Picture_Insert(FILE* stream, double x, double y, const char* path,
                       const Oli_Picture_Options* options);

// 1 when every line was written, 0 otherwise.
int Oli_Write_Picture_Info(FILE* stream, const Oli_Picture_Info* info);
// Fills the record with the defaults, then with what is read; non-zero when
// the whole record was read.
int Oli_Read_Picture_Info(FILE* stream, Oli_Picture_Info* info);
// Asks the picture tool (EXEC/Fasmur.exe <picture> <answer file>); 1 when its
// answer was read. The answer file never stays behind.
int Oli_Query_Picture_Info(const char* path, Oli_Picture_Info* info);

#endif
