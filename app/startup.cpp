// startup.cpp - start-up state of the main program (names, ids, directories,
// number and title) and the one position record of the run.
#include "app/startup.h"

#include "app/posrecord.h"

#include <cstdio>
#include <cstring>

enum { NAME_SIZE = 48, ID_SUFFIX_SIZE = 16 };

static char s_identifier[COMPONENT_ID_SIZE];
static int  s_file_id;
static int  s_position_id;
static char s_suffix[ID_SUFFIX_SIZE];
static char s_position_file[NAME_SIZE];
static char s_print_list_file[NAME_SIZE];
static char s_title_suffix[NAME_SIZE];
static char s_plan_file[COMPONENT_ID_SIZE + NAME_SIZE];
static char s_number[POSITION_NUMBER_SIZE];
static char s_title[POSITION_TITLE_SIZE];
static char s_title_note[POSITION_TITLE_NOTE_SIZE];
static char s_program_root[START_PATH_SIZE];
static char s_private_path[START_PATH_SIZE];
static Position_Record s_position;

static int _Store(char* target, int size, const char* text)
{
    if (!text || (int)strlen(text) >= size) return 1;
    strcpy(target, text);
    return 0;
}

int Set_Component_Identifier(const char* identifier)
{
    if (!identifier || !identifier[0]) return 1;
    return _Store(s_identifier, sizeof s_identifier, identifier);
}

const char* Get_Component_Identifier(void)
{
    return s_identifier;
}

void Set_Start_Ids(int file_id, int position_id)
{
    s_file_id = file_id;
    s_position_id = position_id;
    snprintf(s_position_file, sizeof s_position_file, "_%02d.INP", file_id);
    snprintf(s_print_list_file, sizeof s_print_list_file, "_%02d.VAV", file_id);
    snprintf(s_title_suffix, sizeof s_title_suffix, "_%02d.TXT", file_id);
    snprintf(s_plan_file, sizeof s_plan_file, "%s%04d.SPF", s_identifier, position_id);
}

int Get_File_Id(void)
{
    return s_file_id;
}

const char* File_Id_Suffix(void)
{
    snprintf(s_suffix, sizeof s_suffix, "_%02d", s_file_id);
    return s_suffix;
}

int Get_Position_Id(void)
{
    return s_position_id;
}

const char* Get_Position_File_Name(void)
{
    return s_position_file;
}

const char* Get_Print_List_File_Name(void)
{
    return s_print_list_file;
}

const char* Get_Title_File_Suffix(void)
{
    return s_title_suffix;
}

const char* Get_Plan_File_Name(void)
{
    return s_plan_file;
}

char* Position_Number_Buffer(void)
{
    return s_number;
}

char* Position_Title_Buffer(void)
{
    return s_title;
}

const char* Get_Position_Number(void)
{
    return s_number;
}

const char* Get_Position_Title(void)
{
    return s_title;
}

char* Position_Title_Note_Buffer(void)
{
    return s_title_note;
}

const char* Get_Position_Title_Note(void)
{
    return s_title_note;
}

int Set_Program_Root(const char* path)
{
    return _Store(s_program_root, sizeof s_program_root, path);
}

int Set_Private_Data_Path(const char* path)
{
    return _Store(s_private_path, sizeof s_private_path, path);
}

const char* Get_Program_Root(void)
{
    return s_program_root;
}

const char* Get_Private_Data_Path(void)
{
    return s_private_path;
}

Position_Record* The_Position(void)
{
    return &s_position;
}
