// datafile.h - the versioned text data file of the dialog kit and its material
// library. A file starts with its data version; a record may start with its
// own structure version; a record is a sequence of typed items separated by
// blanks ("c" one byte, "d" double, "i" int, "s" one word, "t" a text whose
// blanks travel as byte 0x8C). An item that a record of an older version does
// not hold is not read but takes a default; a file or record written by a
// newer program is refused with "Alte Programmversion -> kann Daten nicht
// lesen!". One reader and one writer at a time; the caller opens and closes
// the streams.
//
// Results of the readers: 0 read, 1 the stream failed or an item could not be
// scanned (the caller abandons the file; Data_Read_Refusal says why), 2 a
// version refused. A number item is a number as a whole token, a "d" item a
// finite one, an "i" item a decimal integer within int; a record's structure
// version is not below 0. Writers answer
// 0, or non-zero when the stream reports an error.
#ifndef KX_DLGKIT_DATAFILE_H
#define KX_DLGKIT_DATAFILE_H

#include <cstdio>

// Levels of the version stack: the file's data version and 19 record levels.
enum { DATA_VERSION_LEVELS = 20 };
// Characters a text item keeps when it is written.
enum { DATA_TEXT_MAX = 254 };

// Reading.
int    Open_Data_Read(FILE* stream, double program_data_version);
int    Read_Record_Version(double program_structure_version);
void   End_Record_Read(void);
// capacity: bytes of the destination of an "s" or "t" item (terminator
// included); a longer word keeps capacity - 1 characters. "c", "d" and "i"
// items ignore it.
int    Read_Item(void* destination, char type, double first_version, double default_value,
                 int capacity = 0);
int    Skip_Item(char type, double first_version);
int    Skip_Current_Item(char type);
int    Read_Text_Since(char* destination, double first_version, const char* default_text,
                       int capacity);
int    Read_Counted_Text(char** text, double first_version, const char* default_text);
// The int read, or 1 for a failed scan; *failed (when given) tells the two apart.
int    Read_Int(int* failed = nullptr);
int    Read_Int_Since(double first_version, double default_value, int* failed = nullptr);
double Current_Data_Version(void);
void   Set_Current_Data_Version(double value);
long   Data_Read_Position(void);
int    Set_Data_Read_Position(long offset);
FILE*  Data_Reader(void);
// Why the last item or head could not be read: the line, the item and the
// token ("Zeile 4, Block Datendatei: Wert \"1.5x\" ist keine Zahl"), "" when
// nothing was refused since Open_Data_Read.
const char* Data_Read_Refusal(void);
// The items of a record that its writer puts on one line (after its name):
// from Data_Record_Line on, a line end before an item refuses the item, and
// Data_Record_Line_End refuses (1) what stands after the record's last item
// on its line, else 0. End_Record_Read ends the line too.
void   Data_Record_Line(void);
int    Data_Record_Line_End(void);
FILE*  Data_Writer(void);
int    Decode_Text_Blanks(char* text);

// A record with an optional head: reads the head when the record has one
// (its first word begins with a digit) and the record's name (a "t" item).
// On 0 a level is pushed (version 0 for a record without head) that
// End_Record_Read pops; on any other result no level stays pushed.
int    Read_Record_Head_And_Name(char* name, int capacity, double program_structure_version);

// Writing.
int    Open_Data_Write(FILE* stream, double data_version);
int    Write_Comment(const char* text);
int    Write_Record_Version(double structure_version);
int    Write_Item(const void* source, char type);
int    Write_Dummy_Item(char type);
int    Write_Counted_Text(char* const* text);
int    End_Record_Write(void);
// In place: an empty text becomes one blank, then every blank becomes 0x8C.
// The length, or -1 when an empty text has no room (capacity below 2).
int    Encode_Text_Blanks(char* text, int capacity);

#endif
