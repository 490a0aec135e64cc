// profdesc.h - the profile description: the compact form in which a
// cross-section goes to the section engines. A catalogue profile by name
// (with its series and position in the name catalogue and its catalogue row),
// a parametric shape of one of 13 kinds with ten dimensions at the start and
// ten at the end of a tapered member, or a section imported from KX-SEKTA.
// All dimensions in cm. A description holds a counted reference to its
// imported-section object: copying adds one, releasing and every setter drop
// one. The file form is one text block; the request for a section at a
// relative position x along the member goes to the line-model builder.
#ifndef KX_PROFILE_PROFDESC_H
#define KX_PROFILE_PROFDESC_H

#include "profile/linemodel.h"

#include <cstdio>

struct QImport_Object;

enum { PROFDESC_NAME_SIZE = 36, PROFDESC_VALUES = 10 };

// Kinds of a description.
enum {
    PROFDESC_DOUBLE_T = 0, PROFDESC_RECT_HOLLOW = 1, PROFDESC_CHANNEL = 2, PROFDESC_TEE = 3,
    PROFDESC_ANGLE = 4, PROFDESC_ZED = 5, PROFDESC_CIRC_HOLLOW = 6, PROFDESC_FLAT = 10,
    PROFDESC_ROUND_BAR = 11, PROFDESC_I_UNEQUAL = 12, PROFDESC_KIND_MAX = 12,
    PROFDESC_IMPORTED = 999
};
// Series of profiles taken from the profile database, and the position that
// marks such a profile.
enum { PROFDESC_DATABASE_TUBE = 4096, PROFDESC_DATABASE_FLAT = 4097, PROFDESC_DATABASE = 65536 };

struct Profile_Description {
    int    type;         // kind
    int    grade;        // steel grade code, passed on to the request
    int    code;         // second code of the builder of the description
    int    parametric;   // 0 catalogue profile by name, 1 dimensions
    int    series;       // 1 .. 13 of the name catalogue, or PROFDESC_DATABASE_*
    int    index;        // position in the series; a tube's diameter position
    int    tapered;      // the end dimensions differ from the start dimensions
    int    thickness;    // a tube's wall position
    int    row;          // catalogue row of the name
    int    carried_9;    // words carried unchanged
    int    turned;       // turned by a quarter turn
    int    carried_11;
    int    carried_12;
    double settings[PROFDESC_VALUES];   // carried unchanged
    double start[PROFDESC_VALUES];
    double end[PROFDESC_VALUES];
    char   name[PROFDESC_NAME_SIZE];
    QImport_Object* object;   // counted reference
    // The corner legs (cm) at the roots of the top and bottom flange of a
    // parametric section, which its c/t widths deduct: the root radius of a
    // rolled section, a·√2 of a fillet weld, 0 where through-welded or where no
    // weld is given. Set by the builder of the description from its profile;
    // not part of the file block: a description read or set anew has none.
    double legs[2];
};

// The common form of the dimensions through which kinds are converted:
// c0 height, c1 width, c2 web thickness, c3 flange thickness, c4 top width,
// c5 bottom width, c6 and c7 two further lengths, c8 and c9 the top and
// bottom flange thicknesses.
struct Profile_Dimensions {
    double c[PROFDESC_VALUES];
};

int  ProfDesc_Init(Profile_Description* desc);
int  ProfDesc_Copy(Profile_Description* dst, const Profile_Description* src);
void ProfDesc_Release(Profile_Description* desc);
// 1 on success, 0 on any failure (a read then leaves the description partly filled).
int  ProfDesc_Read(FILE* file, Profile_Description* desc);
int  ProfDesc_Write(FILE* file, const Profile_Description* desc);

void ProfDesc_Set_Rolled(Profile_Description* desc, int grade, int code, const char* name);
void ProfDesc_Set_Parametric(Profile_Description* desc, int grade, int code, int kind, int tapered,
                             const Profile_Dimensions* start, const Profile_Dimensions* end);
void ProfDesc_Set_Imported(Profile_Description* desc, int grade, int code, QImport_Object* object);
int  ProfDesc_Fill_Rolled(Profile_Description* desc);
void ProfDesc_Get_Dimensions(const Profile_Description* desc, Profile_Dimensions* start,
                             Profile_Dimensions* end);
void ProfDesc_Set_Dimensions(Profile_Description* desc, const Profile_Dimensions* start,
                             const Profile_Dimensions* end);
int  ProfDesc_Change_Type(int new_kind, Profile_Description* desc);

// The request, the section data (dimension words) and the name text
// (SECTION_NAME_TEXT_SIZE bytes) of the section at x: 1, or 0 for null
// arguments, a kind above 12 and an imported section whose object has no
// list position.
int  ProfDesc_Section_Request(const Profile_Description* desc, double x, Section_Request* request,
                              Section_Check_Data* data, char* name);
// 1 when the line model of the section at x stands.
int  ProfDesc_Build_Section(const Profile_Description* desc, double x, const double* placement,
                            int type);
int  Line_Model_Build_Request(const double* placement, const Section_Request* request,
                              const Section_Check_Data* data, const char* name, int type);
int  ProfDesc_Cut_Taper(Profile_Description* desc, double a, double b);
int  ProfDesc_At_Position(Profile_Description* dst, const Profile_Description* src, double x);
int  ProfDesc_Flat_Size(const Profile_Description* desc, double x, double* width,
                        double* thickness);
// The kind of a catalogue name, -1 when it belongs to no kind.
int  Profile_Type_of_Name(const char* name);
int  ProfDesc_Edit_Imported(Profile_Description* desc);
int  Sekta_Records_Save(void);
int  Sekta_Records_Reload(void);

#endif
