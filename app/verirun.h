// verirun.h - the verification run of a position and its print list.
// The run writes the title paragraph, the preliminary remarks and the input
// protocol (material, partial factors, geometry and load combinations),
// prepares the position and reports faulty input or the lack of loads. The
// checks of the load combinations with their results come in through
// Set_Verify_Combinations.
#ifndef KX_APP_VERIRUN_H
#define KX_APP_VERIRUN_H

#include <cstdio>

struct Position_Record;

// The checks of the combinations, called with the prepared position that has
// loads; null (the default) leaves the print list with its input protocol.
typedef void (*Verify_Combinations_Fn)(Position_Record* position, FILE* print);
void Set_Verify_Combinations(Verify_Combinations_Fn function);

// 0 after the run, 1 when the input data are faulty.
int Run_Verification(Position_Record* position, FILE* print);

#endif
