// proflib.cpp - the profile library lookup.
// Find_Profile_Data hands out one static row that every lookup overwrites, so a
// reference's row pointer may show another name's values by the time the
// profile is loaded: loading therefore looks the reference's own name up again
// and takes that row.
#include "profile/proflib.h"

#include "dwqb/dwqb_model.h"
#include "lib/texttools.h"
#include "profile/profmanager.h"
#include "profile/proftable.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

static const double RAD_TO_DEG = 57.29577951308232;
static const double DEG_TO_RAD = 3.14159265358979323846 / 180.0;
static const double MIN_RADIUS_CM = 0.001;
static const double MIN_ANGLE_DEG = 0.01;
static const char   UNKNOWN_NAME[] = "???";

static int  s_done;
static int  s_available;
static void (*s_import_enabler)(void);

void Set_Profile_Library_Import_Enabler(void (*enable)(void))
{
    s_import_enabler = enable;
}

void Profile_Library_Reset(void)
{
    s_done = 0;
    s_available = 0;
}

int Init_Profile_Library(Profile_Name_Ref* ref)
{
    if (!s_done) {
        s_done = 1;
        Enable_Profile_Manager();
        s_available = Profile_Manager_Available();
        DWQB_Model.outline_switch = 1;
        DWQB_Model.thick_plate_switch = 1;
        if (s_import_enabler) s_import_enabler();
    }
    if (ref) {
        ref->name[0] = '\0';
        ref->row = nullptr;
    }
    return s_available;
}

// The row of the name with blanks around it removed; the trimmed name in key.
static Profil_Table_Row* _Lookup(const char* name, char key[PROFILE_NAME_SIZE])
{
    snprintf(key, PROFILE_NAME_SIZE, "%s", name);
    Trim_Blanks_In_Place(key);
    return Find_Profile_Data(key);
}

// The catalogue's form of the name first (HEB 200 as HE200B, UPN 200 as
// U200), so that a profile keeps the one name of the catalogue however it was
// written and whichever file the catalogue is read from; a name of no
// pattern the form knows is looked up as written.
void Find_Library_Profile(Profile_Name_Ref* ref, const char* name)
{
    if (!ref || !name) return;
    char key[PROFILE_NAME_SIZE];
    ref->row = ProfilData_Name_Form(name, key, (int)sizeof key) ? Find_Profile_Data(key) : nullptr;
    if (!ref->row) ref->row = _Lookup(name, key);
    if (ref->row) memcpy(ref->name, key, sizeof key);
    Pad_to_Width(ref->name, PROFILE_NAME_SIZE);
}

int Library_Catalogue_Name(char name[PROFILE_NAME_SIZE])
{
    if (!name) return 0;
    char written[PROFILE_NAME_SIZE], form[PROFILE_NAME_SIZE];
    memcpy(written, name, sizeof written);
    written[PROFILE_NAME_SIZE - 1] = 0;
    Trim_Blanks_In_Place(written);
    if (!written[0]) return 0;
    // A name in the catalogue's form stays as it is, without a lookup.
    if (ProfilData_Name_Form(written, form, (int)sizeof form) && strcmp(form, written) == 0) return 0;
    Profile_Name_Ref ref;
    Find_Library_Profile(&ref, written);
    if (!ref.row) return 0;
    Trim_Blanks_In_Place(ref.name);
    if (strcmp(ref.name, written) == 0) return 0;
    memcpy(name, ref.name, PROFILE_NAME_SIZE);
    name[PROFILE_NAME_SIZE - 1] = 0;
    Pad_to_Width(name, PROFILE_NAME_SIZE);
    return 1;
}

static void _Clear_Catalogue_Values(Profile_Record* p)
{
    p->rolled = 0;
    p->h = p->t_w = p->b_fo = p->b_fu = p->t_fo = p->t_fu = p->r = p->r2 = 0.0;
    p->A = p->y_s = p->z_s = p->y_M = p->z_M = 0.0;
    p->I_y = p->I_z = p->I_yz = p->I_T = p->I_w = p->alpha = 0.0;
    p->W_pl_y = p->W_pl_z = 0.0;
}

// The section values of a catalogue row (cm) in the record (mm): area,
// centroid, second moments with the principal angle, plastic moduli.
static void _Catalogue_Section_Values(const float* v, Profile_Record* profile)
{
    profile->A = 100.0 * v[4];
    profile->y_s = -10.0 * v[7];
    profile->z_s = 10.0 * (v[0] - v[6]);
    profile->I_y = 1e4 * v[9];
    profile->I_z = 1e4 * v[10];
    profile->alpha = atan(v[8]) * RAD_TO_DEG;
    // The product moment from the principal moments: I_yz = -(I_1 - I_2)/2 sin 2 alpha.
    profile->I_yz = 0.0;
    if (fabs(profile->alpha) > MIN_ANGLE_DEG)
        profile->I_yz = 5000.0 * (v[13] - v[18]) * sin(-2.0 * profile->alpha * DEG_TO_RAD);
    profile->W_pl_y = 1000.0 * v[16];
    profile->W_pl_z = 1000.0 * v[21];
}

// A catalogue dimension (cm, held as a float) in mm as the table gives it:
// the rows hold plates and radii of at most six significant digits (t_f
// 1.07 cm), which the float stores as 1.07000005. Taken as the decimal the
// row means, the record holds 10.7 mm, the value a file writes as 10.700000
// and reads back to the bit, so that a section read from a file and one
// chosen by its name are the same section to the last digit.
static double _Catalogue_mm(float cm)
{
    char text[40];
    const int n = snprintf(text, sizeof text - 2, "%.6g", (double)cm);
    if (n <= 0 || n >= (int)sizeof text - 2 || strchr(text, 'e') || strchr(text, 'n') || strchr(text, 'i'))
        return 10.0 * cm;
    // one decade up in the decimal text itself: "1.07" -> 1.07e1 = 10.7
    memcpy(text + n, "e1", 3);
    double mm = 0.0;
    const std::from_chars_result r = std::from_chars(text, text + n + 2, mm);
    return r.ec == std::errc() ? mm : 10.0 * cm;
}

void Load_Library_Profile(Profile_Name_Ref* ref, Profile_Record* profile)
{
    if (!ref || !profile) return;
    char key[PROFILE_NAME_SIZE];
    ref->row = _Lookup(ref->name, key);
    const Profil_Table_Row* row = ref->row;
    _Clear_Catalogue_Values(profile);
    if (!row) {
        snprintf(profile->name, sizeof profile->name, "%s", UNKNOWN_NAME);
        Pad_to_Width(profile->name, PROFILE_NAME_SIZE);
        return;
    }
    const float* v = row->values;
    profile->h = _Catalogue_mm(v[0]);
    profile->b_fo = profile->b_fu = _Catalogue_mm(v[1]);
    profile->t_w = _Catalogue_mm(v[2]);
    profile->t_fo = profile->t_fu = _Catalogue_mm(v[3]);
    profile->rolled = 1;
    profile->r = v[25] >= MIN_RADIUS_CM ? _Catalogue_mm(v[25]) : _Catalogue_mm(v[3]);
    profile->r2 = fmax(_Catalogue_mm(v[26]), 0.0);
    memcpy(profile->name, ref->name, sizeof profile->name);
    _Catalogue_Section_Values(v, profile);
    profile->I_T = 1e4 * v[23];
    profile->I_w = 1e6 * v[24];
    Pad_to_Width(profile->name, PROFILE_NAME_SIZE);
}

// A catalogue value belongs to the record only when the row has the record's
// dimensions (a position file keeps the name beside dimensions of its own):
// h, b, t_w and t_f as Load_Library_Profile takes them from the row.
static bool _Same_Dimensions(const Profile_Record* p, const float* v)
{
    const double mm[4] = {p->h, p->b_fo, p->t_w, p->t_fo};
    for (int k = 0; k < 4; ++k)
        if (!(fabs(mm[k] - 10.0 * v[k]) < LIBRARY_DIMENSION_TOLERANCE_MM)) return false;
    return true;
}

int Library_Sloped_Section_Values(Profile_Record* profile)
{
    if (!profile || profile->kind != PROFILE_ROLLED) return 0;
    char key[PROFILE_NAME_SIZE];
    memcpy(key, profile->name, sizeof key);
    key[PROFILE_NAME_SIZE - 1] = 0;
    Trim_Blanks_In_Place(key);
    const ProfilData_Entry* entry = Profil_Catalogue_Entry(key, nullptr, nullptr, 0);
    if (!entry) return 0;
    if (!(entry->values[PV_FLANGE_SLOPE] > 0) && !(entry->values[PV_WEB_SLOPE] > 0)) return 0;
    Profil_Table_Row row;
    if (!ProfilData_To_Table_Row(key, &row) || !(row.values[4] > 0)) return 0;
    if (!_Same_Dimensions(profile, row.values)) return 0;
    // The shear centre stays where the engine found it in the section.
    const double y_shear = profile->y_s + profile->y_M, z_shear = profile->z_s + profile->z_M;
    _Catalogue_Section_Values(row.values, profile);
    profile->y_M = y_shear - profile->y_s;
    profile->z_M = z_shear - profile->z_s;
    return 1;
}

int Load_Library_Torsion_Constants(Profile_Record* profile)
{
    if (!profile || profile->kind != PROFILE_ROLLED) return 0;
    char key[PROFILE_NAME_SIZE];
    snprintf(key, sizeof key, "%s", profile->name);
    Trim_Blanks_In_Place(key);
    float v[PROFIL_VALUE_COUNT];
    char family[PROFIL_FAMILY_SIZE];
    if (!key[0] || Get_Profile_Values(key, v, family) < 1 || !_Same_Dimensions(profile, v)) return 0;
    if (!(v[23] > 0.0f)) return 0;
    profile->I_T = 1e4 * v[23];
    if (v[24] > 0.0f) profile->I_w = 1e6 * v[24];
    return 1;
}
