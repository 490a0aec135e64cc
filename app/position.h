// position.h - the operations of the position record (posrecord.h): its
// start values, the rules that tie the method settings to the cross-section,
// the preparation before a run and the position file "_NN.INP" (record
// version 5).
// The program holds one instance (The_Position, startup.h); the record owns
// its load combinations, results and FEM data, the profile its imported nodes
// and lines, the print control its remarks. A record starts zeroed ({}) and
// is given back with Position_Free.
#ifndef KX_APP_POSITION_H
#define KX_APP_POSITION_H

#include "app/lcresult.h"
#include "app/loadcomb.h"
#include "app/posrecord.h"

#include <cstdio>

void Position_Clear(Position_Record* position);
void Position_Set_Defaults(Position_Record* position);
void Position_Copy(const Position_Record* source, Position_Record* destination);
// Gives back everything the record owns; the record is zeroed.
void Position_Free(Position_Record* position);
int  Check_Profile_Methods(Position_Record* position, FILE* print, int show);
int  Prepare_Position_Data(Position_Record* position, FILE* print, int show);

// The kind of file Read_Position_Record reads, for the warning of a newer
// version: DATA_VERSION_INPUT (the position file) or DATA_VERSION_IMPORT.
void Set_Position_Read_Kind(int kind);
int  Write_Position_Record(FILE* file, Position_Record* position);
// 0 read; 1 a read error or a newer file; 2 a negative version (the start
// values are set). A file that holds a value no run can use (a method code out
// of range, a force that is not a finite number, a profile type no check
// verifies, a user's partial factor gamma_M0 or gamma_M1 of 0 or below) is
// refused with 1, and Position_Read_Refusal names the field.
int  Read_Position_Record(FILE* file, Position_Record* position);
// The whole position file (the program's, its crash backup, its export): the
// record as Read_Position_Record reads it, and in a file of the current
// version the annex's block after it as its writer writes it
// (NAD_Check_Position_Block): a file without it, or with a token after its
// key or name or a line doubled before it, is refused with 1 naming the line.
// The stream then stands right after the record, for the annex's reader.
int  Read_Position_File(FILE* file, Position_Record* position);
// 1 when a check of this program verifies a profile of kind and type (the
// reader refuses a position whose profile it is not, the profile page does
// not offer it), else 0.
int  Position_Profile_Type_Verified(int kind, int type);
// 1 when the ultimate strain eps_u (per mille) lies within the bounds of the
// position's material (Material_Ultimate_Strain_Within with the family of its
// material kind), as the reader and the expert block's field judge it; else
// 0 with the reason.
int  Position_Ultimate_Strain_Within(const Position_Record* position, double eps_u, char* reason, size_t size);
// 1 when the mesh density factor of the expert settings is one the reader
// takes: a zero of either sign (the net generator chooses; a subnormal such
// as 1e-320 is no zero, Field_Subnormal) or 1.5 to 6; else 0 with the reason
// (reason may be null). The reader and the expert block's field judge with it.
int  Position_Mesh_Density_Within(double factor, char* reason, size_t size);
// The text of the n-th assumption (from 0) of the record's last read (grade,
// catalogue name, radii, the plastic road taken instead of the one asked
// for), for the input protocol and standard error; null after the last.
// Static buffer.
const char* Position_Assumption(const Position_Record* position, int n);
// The n-th note (from 0) of letters that print as others, null after the
// last: the position file's (letters_replaced) and the title file's
// (Get_Position_Title_Note), in the one wording of the fact
// (Oli_Typed_Changed_Line). Their readers said each on standard error; the
// notes of the list take them; static text, as Position_Assumption's.
const char* Position_Letters_Note(const Position_Record* position, int n);
// 1 when the file asked for the elastic check with given section values,
// which the reader takes as the FE road, and the position still checks
// elastically on that road: the given values go unused.
int Given_Method_Read_as_FEM(const Position_Record* position);
// 1 when the position's material takes a plastic check: steel; an aluminium
// alloy is checked elastically by EN 1999-1-1 (the window offers it no
// plastic check, the reader hands a plastic one to the elastic check).
int Position_Material_Takes_Plastic_Check(const Position_Record* position);
// The plastic method the position asked for that its section does not take
// (Check_Profile_Methods took another road, or the elastic check alone), -1
// when the road taken is the one asked for (or the section or method changed
// since). The note that says which road was taken and why, null without one;
// static buffer.
int Position_Plastic_Method_Asked(const Position_Record* position);
const char* Position_Plastic_Fit_Note(const Position_Record* position);
// The same for the elastic road: the method asked for that the section does
// not take (a flat or round bar, an imported polygon section on the
// thin-walled road, which needs a line model of plates; an aluminium alloy
// there, which is checked on the FE net), -1 when the road
// taken is the one asked for; the note that says which road was taken and
// why, null without one (static buffer).
int Position_Elastic_Method_Asked(const Position_Record* position);
const char* Position_Elastic_Fit_Note(const Position_Record* position);

#endif
