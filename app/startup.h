// startup.h - the start-up state of the main program, set once by main and
// read by the modules of the program frame: the component identifier, the
// file and position ids, the names of the position's files, the position
// number and title, the program root and private data path, and the one
// Position_Record of the run.
#ifndef KX_APP_STARTUP_H
#define KX_APP_STARTUP_H

struct Position_Record;

enum { COMPONENT_ID_SIZE = 32 };        // 31 characters
enum { POSITION_NUMBER_SIZE = 7 };      // 6 characters
enum { POSITION_TITLE_SIZE = 51 };      // 50 characters
enum { START_PATH_SIZE = 261 };         // program root and private data path

// 0 stored; 1 when the identifier is empty or longer than 31 characters.
int  Set_Component_Identifier(const char* identifier);
const char* Get_Component_Identifier(void);
void Set_Start_Ids(int file_id, int position_id);
int  Get_File_Id(void);
// "_NN" ("_%02d") of the file id, the stem of every position file name after
// the component path; static buffer.
const char* File_Id_Suffix(void);
int  Get_Position_Id(void);
// "_NN.INP", "_NN.VAV", "_NN.TXT" of the file id and the plan file name
// "<identifier><position id %04d>.SPF"; formed by Set_Start_Ids.
const char* Get_Position_File_Name(void);
const char* Get_Print_List_File_Name(void);
const char* Get_Title_File_Suffix(void);
const char* Get_Plan_File_Name(void);

// Number (6 characters) and title (50) of the position; empty until read.
char* Position_Number_Buffer(void);
char* Position_Title_Buffer(void);
const char* Get_Position_Number(void);
const char* Get_Position_Title(void);
// The note of the title file whose number or title print letters as others
// (Oli_Typed_Changed_Line), "" when none; its reader sets it with the title.
enum { POSITION_TITLE_NOTE_SIZE = 512 };
char* Position_Title_Note_Buffer(void);
const char* Get_Position_Title_Note(void);

// 0 stored; 1 for a null or too long text (START_PATH_SIZE - 1 characters).
int  Set_Program_Root(const char* path);
int  Set_Private_Data_Path(const char* path);
const char* Get_Program_Root(void);
const char* Get_Private_Data_Path(void);

// The position of the run.
Position_Record* The_Position(void);

#endif
