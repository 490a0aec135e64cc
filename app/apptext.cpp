// apptext.cpp - message and error-table tools of the program frame.
#include "app/apptext.h"

#include "lib/comppath.h"
#include "platform/qeltwin.h"

#include <cstring>
#include <unistd.h>

// Shows messages and builds the error table, and copies text between streams. An error table
// passes through three calls in order: Open_Error_Table writes the head, Add_Error_Line adds rows,
// and Show_Error_Table ends the text, reads the same stream back and displays it. A null table may
// pass through all three, so a failed open needs no check in between. The directory buffer and the
// table colour state are static and shared by all callers.
static const int COPY_LINE_SIZE = 201;   // lines of up to 200 characters
static char s_directory[COMP_PATH_SIZE];

void Copy_Text_Limited(char* target, const char* source, int size)
{
    // On these inputs the target keeps its old content; it is not emptied.
    if (!target || !source || !source[0] || size < 2) return;
    // Longer text is cut and still terminated: size 5 turns "abcdef" into "abcd".
    snprintf(target, (size_t)size, "%s", source);
}

// A relative path is put behind the working directory first: "a/b.txt" in /home/x gives
// "/home/x/a/". The next call overwrites the result, so copy it to keep it.
const char* Get_Path_Directory(const char* path)
{
    s_directory[0] = 0;
    if (!path) return s_directory;
    char full[COMP_PATH_SIZE];
    int n;
    if (path[0] == '/') {
        n = snprintf(full, sizeof full, "%s", path);
    } else {
        char cwd[COMP_PATH_SIZE];
        if (!getcwd(cwd, sizeof cwd)) return s_directory;
        n = snprintf(full, sizeof full, "%s/%s", cwd, path);
    }
    // A truncated path could end in the wrong directory, so the result stays empty.
    if (n < 0 || n >= (int)sizeof full) return s_directory;
    char* slash = strrchr(full, '/');
    slash[1] = 0;
    strcpy(s_directory, full);
    return s_directory;
}

void Show_Text_Message(const char* text)
{
    Init_Message();
    Fill_Message(text ? text : "");
    Draw_Message();
}

int Message_Read_Error(void)
{
    Show_Text_Message("Lesefehler !!!");
    return 101;
}

int Message_Write_Error(void)
{
    Show_Text_Message("Schreibfehler !!!");
    return 102;
}

int Message_Data_Error(void)
{
    Show_Text_Message("Datenfehler !!!");
    return 103;
}

// The colours of the graphics mode they were set in: a new mode starts a new
// palette, so the flag is asked against the light grey still being there.
static int s_table_colours_set = 0;
static int s_table_grey = -1;

int Init_Oli_Table_Colours(void)
{
    int colours[OLI_TABLE_COLOURS];
    // Fetches the whole set first, so that the entries not replaced below keep their colours.
    if (!getOLITableColours(colours)) return 0;
    if (s_table_colours_set && QUBColor_Holds(s_table_grey, 240, 240, 240)) return 1;
    s_table_grey = Nearest_Color_Index(240, 240, 240);
    colours[OLI_TABLE_ROW_ODD] = s_table_grey;
    colours[OLI_TABLE_ROW_EVEN] = s_table_grey;
    colours[OLI_TABLE_HEAD] = BUTTON_CI;
    setOLITableColours(colours);
    s_table_colours_set = 1;
    return 1;
}

FILE* Open_Error_Table(const char* suffix)
{
    FILE* table = Open_Component_File(suffix, "w+");
    if (table) fprintf(table, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    return table;
}

int Add_Error_Line(FILE* table, int code, const char* text)
{
    if (table) fprintf(table, " %s\n", text ? text : "");
    return code;
}

void Show_Error_Table(FILE* table)
{
    if (!table) return;
    fprintf(table, "#END_OF_TEXT\n");
    fflush(table);
    // The reader must start at the head, and C requires a flush or repositioning between writing
    // and reading one stream.
    rewind(table);
    Init_Oli_Table_Colours();
    // The sheet fills the screen but a margin of 5 pixels.
    const int layout[OLI_TABLE_LAYOUT_SIZE] = {
        512, 5, 5, NPIXEL_X - 12, NPIXEL_Y - 12, (NPIXEL_X - 7) / 2, (NPIXEL_Y - 7) / 2, 0, 0, 0, 0};
    OLI_Table* shown = readOLITableFromFILE(table);
    if (!shown) {
        QUBReport("Fehlermeldungen: die Fehlertabelle kann nicht zurückgelesen werden");
        return;
    }
    if (!OLITablePropSheet("Fehlermeldungen", 0, shown, layout))
        QUBReport("Fehlermeldungen: kein Grafikmodus, um die Fehlertabelle zu zeigen");
    deleteOLITable(shown);
}

static void _Copy_Lines(FILE* print, FILE* source)
{
    rewind(source);
    // A longer line arrives in pieces, which fputs joins again because it adds no newline.
    char line[COPY_LINE_SIZE];
    while (fgets(line, sizeof line, source)) fputs(line, print);
    fprintf(print, "#END_OF_TEXT\n");
}

int Append_Text_File(FILE* print, FILE* source)
{
    if (!print || !source) return 1;
    _Copy_Lines(print, source);
    return 0;
}

int Write_Check_Not_Possible(FILE* print, FILE* source)
{
    if (!print) return 1;
    fprintf(print, " ╬bDer Nachweis kann nicht geführt werden ==>╬r\n");
    fprintf(print, "#END_OF_TEXT\n");
    // Without a source the notice alone is written, which still counts as success.
    if (source) _Copy_Lines(print, source);
    return 0;
}

int Read_Guillemet_Text(FILE* stream, char* buffer)
{
    if (!stream || !buffer) return 1;
    // The leading blank skips white space, including the newline left by an earlier text. An empty
    // «» stores nothing and gives 1.
    return fscanf(stream, " «%100[^»]»", buffer) == 1 ? 0 : 1;
}

int Write_Guillemet_Text(FILE* stream, const char* text)
{
    if (!stream || !text) return 1;
    return fprintf(stream, "«%s»\n", text) < 0 ? 1 : 0;
}

void Empty_Tool(void) {}
