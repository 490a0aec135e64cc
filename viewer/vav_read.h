// vav_read.h - reader of the print list (VAV format, docs/print-list-format.md).
// The file is read top to bottom into a list of events in file order:
// layout records, paragraph blocks and their text lines, tables and their
// rows, graphic blocks and their element lines. A record inside an item is an
// event of its own at its place, so the renderer applies it there. Whatever
// the reader does not understand becomes a VAV_UNKNOWN event with its line
// number and the reason; nothing is dropped silently.
// The input is untrusted: counts are checked against the lines that follow,
// embedded pictures are bounded, and a damaged item ends at the damage.
// A list is read whole (Vav_Read_Buffer, Vav_Read_File) or item by item
// (Vav_Reader_*), the way the renderer reads it: then only the events of the
// items not yet drawn are held, whatever the list's length.
#ifndef KX_VIEWER_VAV_READ_H
#define KX_VIEWER_VAV_READ_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum Vav_Event_Kind {
    VAV_RECORD,        // "@OLI <name> <args>": name, text = arguments, numbers
    VAV_NEWPAGE,       // "#NEWPAGE", or a text line " #NEWPAGE"
    VAV_CONTENTS,      // "#CONTENTS": text = the entry
    VAV_SETYPOS,       // "#SETYPOS": numbers = mode, value
    VAV_SETMARGINS,    // "#SETMARGINS": numbers = mode, left, 0
    VAV_SETFLAGS,      // "#SETFLAGS": numbers = flag
    VAV_BLANK,         // a file-level line of one blank: one small empty line
    VAV_PARA_BEGIN,    // descriptor of a paragraph block: para
    VAV_TEXT,          // a text line of the open block (without its first blank)
    VAV_PARA_END,      // closing record: close
    VAV_TABLE_BEGIN,   // table head: table
    VAV_TABLE_ROW,     // text = the row; head = 1 for title and unit rows
    VAV_TABLE_END,
    VAV_GRAFIC_BEGIN,  // graphic block head: grafic
    VAV_ELEMENT,       // element line: opcode, numbers, text, bytes
    VAV_GRAFIC_END,
    VAV_UNKNOWN        // text = the line, name = why it was not understood
};

struct Vav_Para_Desc {
    uint32_t            flags = 0;
    int                 style = 4;
    double              space_before = 0.0;   // cm
    double              indent_1 = 0.0;       // cm, the block's first line
    double              indent_2 = 0.0;       // cm, its further lines
    int                 tab_kind = 0;         // 0 none given, 1 list, 2 regular step
    std::vector<double> tabs;                 // cm from the left margin
    double              tab_step = 0.0;       // cm
    double              line_spacing = 1.0;   // factor
    double              spacing_2 = 0.0;      // cm
};

struct Vav_Para_Close {
    uint32_t flags = 0;
    double   space_after = 0.0;   // cm
};

struct Vav_Table_Head {
    int                      caption_counts[3] = {0, 0, 0};
    std::vector<std::string> captions;     // group by group
    int                      title_rows = 0;
    int                      unit_rows = 0;
    int                      body = 1;     // 0: a table of caption lines only
    int                      second_layout = 0;
    std::vector<double>      separators;   // character positions
};

struct Vav_Grafic_Head {
    std::vector<std::string> captions[2];  // present caption lines of each group
    int      kind = -1;
    int      general = 0;        // written by the general head writer
    uint32_t flags = 0;          // extension flags ("-999 <flags> <kind>")
    double   frame[4] = {0, 0, 0, 0};
    double   window[4] = {0, 1, 0, 1};   // x1, x2, y1, y2 in block units (cm)
};

struct Vav_Event {
    int                        kind = VAV_UNKNOWN;
    int                        line = 0;   // 1-based line of the file
    int                        opcode = 0;
    int                        head = 0;
    std::string                name;
    std::string                text;
    std::vector<double>        numbers;
    std::vector<unsigned char> bytes;      // embedded picture of element 75
    Vav_Para_Desc              para;
    Vav_Para_Close             close;
    Vav_Table_Head             table;
    Vav_Grafic_Head            grafic;
    bool                       cut = false;   // the item the file ends inside: said by the caller's one line
};

struct Vav_Document {
    std::vector<Vav_Event> events;
    int                    cut_short = 0;   // the last line when the file ends inside an item, else 0
    const char*            cut_item = nullptr;   // that item ("Absatztext ohne #END_OF_TEXT")
};

// Largest embedded picture accepted (bytes).
#define VAV_MAX_EMBEDDED (64u << 20)

// Reads a whole print list from memory; never fails (damage becomes
// VAV_UNKNOWN events). Answers the number of VAV_UNKNOWN events.
int Vav_Read_Buffer(const char* data, size_t size, Vav_Document* doc);
// True when the first line of the data that is neither empty nor a single
// blank is a keyword line ("#...", an item of the file level) or a layout
// record ("@..."), as every print list begins. A file of another kind (an
// input file of the program, whose lines begin with a blank and a number, or
// a text) is no print list, nor is data without such a line (an empty file,
// blank lines only): every print list the program writes has its head.
bool Vav_Is_Print_List(const char* data, size_t size);
// Reads the whole file; -1 when it cannot be read (errno tells why), else as
// above.
int Vav_Read_File(const char* path, Vav_Document* doc);

// A print list read item by item: from bytes in memory (which must outlive
// the reader) or from a regular file, opened as Viewer_Read_Regular_File
// opens one (null with errno when it cannot be) and read in blocks of 1 MiB.
struct Vav_Reader;
Vav_Reader* Vav_Reader_Open_Buffer(const char* data, size_t size);
Vav_Reader* Vav_Reader_Open_File(const char* path);
void        Vav_Reader_Close(Vav_Reader* reader);
// Appends the events of whole file-level items (a layout record at file
// level goes with the item after it) to doc->events until it holds more than
// `until` events; sets doc->cut_short and cut_item as Vav_Read_Buffer does.
// False once the list has ended (events may have been appended on the way).
// Events already in doc->events are the caller's: it may drop those it is
// done with between two calls.
bool Vav_Reader_Fill(Vav_Reader* reader, Vav_Document* doc, size_t until);
// Back to the list's first line, for a second pass; false when a file cannot
// be rewound (Vav_Reader_Error tells why).
bool Vav_Reader_Rewind(Vav_Reader* reader);
// As Vav_Is_Print_List, for a reader that has read nothing yet (it is
// rewound after the look).
bool Vav_Reader_Is_Print_List(Vav_Reader* reader);
// The VAV_UNKNOWN events read since the open or the last rewind.
int  Vav_Reader_Unknown(const Vav_Reader* reader);
// The errno of a read of the file that failed (the list then ended there for
// Vav_Reader_Fill), else 0.
int  Vav_Reader_Error(const Vav_Reader* reader);

// Every blank- or tab-separated word of the text as a number; false when a
// word is none (flag words "0x..." are read as hexadecimal integers; "nan",
// "inf" and numbers beyond the range of a double are refused: the writer
// prints finite numbers only).
bool Viewer_Parse_Numbers(const std::string& text, std::vector<double>* out);

// A number of the file as an int: clamped to +-1e9, -1e9 for NaN, so that a
// hostile value never leaves the range of an int.
int Viewer_Clamp_Int(double v);

// The bytes of a whole file; false when it cannot be read. Files above
// max_bytes are refused by their size before they are read (errno EFBIG).
// Only a regular file is read, opened
// without waiting: a folder is refused with errno EISDIR, a device, FIFO or
// socket (which could block or never end) with ENODEV, the platform's
// QUB_ENOTFILE. The print list, the plan file and every file a print list
// names are read so.
bool Viewer_Read_Whole_File(const char* path, size_t max_bytes, std::string* out);
bool Viewer_Read_Regular_File(const char* path, size_t max_bytes, std::string* out);
// The first bytes (at most `bytes`) of a regular file opened so; false as
// above.
bool Viewer_Read_File_Start(const char* path, size_t bytes, std::string* out);

#endif
