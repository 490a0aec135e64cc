// fems_number.h - equation numbering of the solver's net.
// Each part takes a consecutive block of equation numbers, part 1 first, by a
// level-structure (breadth-first) numbering; of up to nine start nodes per part
// the one with the smallest profile wins. COMVEC maps equation numbers to nodes
// and is the order of assembly, elimination and back substitution.
#ifndef KX_FEMSOLVER_FEMS_NUMBER_H
#define KX_FEMSOLVER_FEMS_NUMBER_H

struct FEMS_Node;

extern FEMS_Node** FEMS_COMVEC;   // n entries once numbered

// 1 when every node has its equation number, 0 when COMVEC has an empty entry
// (each is reported on the console "COMVEC[%d] = korrupt").
int  FEMS_Renumber(void);
long FEMS_Number_Part(FEMS_Node* start, int part);
void FEMS_Build_COMVEC(void);
int  FEMS_Check_COMVEC(void);
void FEMS_Release_Numbering(void);

#endif
