// profimport.h - the imported section inside the profile record: nodes and
// plate lines of a thin-walled section, or the points of the outline polygons
// of a thick-walled one, and the section values, copied from the profile's
// KX-SEKTA object (cm) into the record (mm) and moved so that the corner of
// the extents (.YMX, .ZMN) is the origin.
// Limits: a thin-walled section is verified through its "#Q" record, which
// holds at most 100 nodes and 100 lines, so more are refused here with the
// message that names 100; a polygon section takes up to 10000 points.
#ifndef KX_PROFILE_PROFIMPORT_H
#define KX_PROFILE_PROFIMPORT_H

#include "profile/profil.h"

enum { PROFIMPORT_LINE_LIMIT = 100 };       // nodes, and lines, of a thin-walled import
enum { PROFIMPORT_POLYGON_LIMIT = 10000 };  // points of a polygon import

// 0 imported (also when the profile has no object), 1 failed: then the arrays,
// counts, values and object numbers are 0 and the profile gives its object
// reference back and holds none. Messages in the message box only when
// show_messages is nonzero; the reason also goes to standard error.
int Profile_Import_Section(Profile_Record* profile, int show_messages);

// The position's section object file, behind the component path ("_01.XPR").
// A name longer than 100 characters is refused (null).
const char* QImport_Set_Section_Object_File(const char* suffix);
// The suffix set, or null while none is.
const char* QImport_Section_Object_File(void);

// The KX-SEKTA edit of the profile's section (mode 1 thin-walled, 2 thick-
// walled) through the position's section object file. The profile changes only
// when KX-SEKTA answers with a section that imports: then it takes the new
// object and the record file is rewritten for a thin-walled section. Without
// KX-SEKTA, without an answer or with an answer that does not import, the
// profile keeps its object and section, and the section object file is put
// back. 0 changed or unchanged, 1 refused or failed.
int Profile_Edit_with_Sekta(Profile_Record* profile, int mode);

// After a read of the position file: rebuilds the imported section from the
// section object file (the profile's re-import link); 0 done, 2 the file is
// damaged (QImport_Check_Refusal names file, line, field and token; nothing is
// printed), 1 not done otherwise: then the profile stays as read.
int Profile_Reimport_Section(Profile_Record* profile);

// Installs the reference count and the re-import in the profile record and
// the import switch-on in the profile library.
void QImport_Install(void);

#endif
