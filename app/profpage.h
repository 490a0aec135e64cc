// profpage.h - the "Profil" block of the cross-section page: the source of
// the section (profile manager, parametrised profile, KX-SEKTA), the profile
// type, the dimension rows of each parametrised type with rolled or welded
// corners, the catalogue profile with the profile-manager button, the
// KX-SEKTA button, and the message box that names the allowed profile types.
// The block is rebuilt from the profile record at every drawing of the page;
// the form engine writes the user's input straight into the record, and the
// two buttons set hit flags that the next drawing acts upon.
// Keeping the section object file in step with the profile is
// Profile_Update_FEM_Model (fem/femupdate.h).
#ifndef KX_APP_PROFPAGE_H
#define KX_APP_PROFPAGE_H

struct Profile_Record;

enum {
    PROFILE_PAGE_INSTANCES = 10,     // independent profile inputs on one page
    PROFILE_PAGE_TYPES = 18,         // type codes 0 .. 17; the type list offers those the block takes
    PROFILE_PAGE_WITH_MATERIAL = 1,  // flags: the material block of the profile's material
    PROFILE_PAGE_MESSAGE_SIZE = 200  // the geometry check's message beside the picture
};

// Draws the block into the form area at (x, *y) and returns the new y (also
// stored through y). b is the row height, c the short step, d the gap.
// allowed_types: profile type numbers ended by a negative value (at most 18
// are read); 0 stands for every type; null allows every type. flags: bit
// PROFILE_PAGE_WITH_MATERIAL adds the material block with the detail bits
// flags & 6. detailed 1 shows separate top and bottom flange values and web
// thicknesses, 0 one value for both. name_width 1..39 narrows the name field.
// layout 1 puts the profile-manager picture and button right of the source
// buttons. first_line (or null) heads the type message.
int Profile_Input_Page(Profile_Record* profile, int area, int x, int* y, int b, int c, int d,
                       int enabled, const int* allowed_types, int flags, int instance,
                       int detailed, int name_width, int layout, const char* first_line);

// The message box naming the allowed types; mode 0 for a parametrised
// profile, any other value for a catalogue profile.
void Show_Profile_Type_Message(int count, const int* allowed_types, int mode,
                               const char* first_line);

// 1 (the start value) offers KX-SEKTA as a source when its modeller is installed.
void Set_Offer_Sekta_Source(int value);

// The geometry check of a copy of the profile, silent: 0 when the section is
// valid, else 1 with the check's complaint (first line, plain text) in
// message (PROFILE_PAGE_MESSAGE_SIZE bytes; may be null).
int Profile_Geometry_Message(const Profile_Record* profile, char* message);

// The picture of the section in the box (x0, y0)-(x1, y1) of the form area,
// fitted into the box, as a draw-function item; a section that fails the
// geometry check gets no picture but the check's complaint in red beside
// the box. Returns the check's result (0 valid).
int Add_Profile_Picture_to_SVA(Profile_Record* profile, int area, int x0, int y0, int x1, int y1);

// The module state back to its start (tests): slots, hit flags, the
// message-shown flag and the KX-SEKTA offer.
void Profile_Input_Page_Reset(void);

#endif
