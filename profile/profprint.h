// profprint.h - the profile in the input protocol of the print list: the
// dimensions of a parametrised or catalogue profile or the extents of an
// imported section, its rolling or welding, on request its section values,
// and the point and line tables of imported sections. Text goes through the
// paragraph writer, table rows straight into the file (code page 850).
#ifndef KX_PROFILE_PROFPRINT_H
#define KX_PROFILE_PROFPRINT_H

#include "profile/profil.h"

#include <cstdio>

// Option bits of Profile_Print_Parameters: the material paragraph; a
// catalogue profile's dimensions on its name's line (where the additional
// information is off), for a list that works on the dimensions.
enum { PROFILE_PRINT_MATERIAL = 0x01, PROFILE_PRINT_DIMENSIONS = 0x08 };

// Results mode 0 gives the compact form, any other the detailed one; the
// additional-information switch adds the section values (refreshed by the
// geometry check with the plastic moduli switched on) and, for polygon
// sections, their point table; options bit 0 appends the material paragraph
// (with the detail bits options & 6). Nothing for a null profile or list.
void Profile_Print_Parameters(Profile_Record* profile, FILE* list, int results_mode,
                              int additional, int options);

// The node table and the line table of an imported line section; nothing for
// a null list or arrays or a count below 1.
void Profile_Print_Polygon_Table(const Import_Node* nodes, int node_count,
                                 const Import_Line* lines, int line_count, FILE* list);

#endif
