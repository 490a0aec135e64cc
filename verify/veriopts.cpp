// veriopts.cpp - the run-wide options of the line-model check, kept in file
// variables with their starting values.
#include "verify/veriopts.h"

#include <cstdio>

static const double DEFAULT_STRAIN_LIMIT = 150.0;

static int s_res_file_output = 0;
static int s_plo_option_word = 0;
static double s_plo_strain_limit = DEFAULT_STRAIN_LIMIT;
static int s_load_case_number = 0;
static char s_load_case_suffix[16];   // "_" and any int

void Set_Res_File_Output(int on)
{
    s_res_file_output = on;
}

int Get_Res_File_Output(void)
{
    return s_res_file_output;
}

void Set_PLO_Option_Word(int word)
{
    s_plo_option_word = word;
}

int Get_PLO_Option_Word(void)
{
    return s_plo_option_word;
}

void Set_PLO_Strain_Limit(double per_mille)
{
    s_plo_strain_limit = per_mille;
}

double Get_PLO_Strain_Limit(void)
{
    return s_plo_strain_limit;
}

void Set_Load_Case_Number(int index)
{
    s_load_case_number = index;
}

int Get_Load_Case_Number(void)
{
    return s_load_case_number;
}

const char* Get_Load_Case_Suffix(void)
{
    snprintf(s_load_case_suffix, sizeof s_load_case_suffix, "_%d", s_load_case_number);
    return s_load_case_suffix;
}
