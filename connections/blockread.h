// blockread.h - the checked reading of the numbers of a connection's text
// block: an integer beyond the int range, a number that is not finite, a
// value outside its range and a version below 0 or newer than the program's
// are refused with one line on standard error ("<source>: ... - Datensatz
// abgelehnt"), so that no later computation divides by or converts such a
// value. Each function answers 1 when the value was read and accepted.
#ifndef KX_CONNECTIONS_BLOCKREAD_H
#define KX_CONNECTIONS_BLOCKREAD_H

#include "profile/plate.h"

#include <cstdio>

int Block_Read_Int(FILE* file, int* value, const char* source, const char* what);
// count doubles; 0 when fewer could be read or one is not finite.
int Block_Read_Numbers(FILE* file, double* values, int count, const char* source, const char* what);
int Block_In_Range(int value, int low, int high, const char* source, const char* what);
int Block_Read_Version(FILE* file, int program_version, int* version, const char* source);
// The plate's dimensions t, b and l finite.
int Block_Plate_Finite(const Plate_Record* plate, const char* source);

#endif
