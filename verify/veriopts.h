// veriopts.h - the run-wide options of the line-model check, set by the
// position and the run of the program and read by the check and its node
// stress files: node stress files on or off, the strain iteration's option
// word and strain limit, and the load combination being verified.
#ifndef KX_VERIFY_VERIOPTS_H
#define KX_VERIFY_VERIOPTS_H

void Set_Res_File_Output(int on);            // node stress files; 0 at first
int  Get_Res_File_Output(void);
void Set_PLO_Option_Word(int word);          // strain iteration; 0 at first
int  Get_PLO_Option_Word(void);
void Set_PLO_Strain_Limit(double per_mille); // 150 at first
double Get_PLO_Strain_Limit(void);
void Set_Load_Case_Number(int index);        // 0-based; 0 at first
int  Get_Load_Case_Number(void);
// "_%d" with the load combination's number, in one static buffer that the
// next call overwrites.
const char* Get_Load_Case_Suffix(void);

#endif
