// profweld.cpp - the profile weld connection record: its reset, the built-in
// example, the default layout of the seams of each profile type, the rule
// that cuts given seam lengths to that layout and the text block of a
// connection in a data file (see profweld.h).
//
// The seams run along the faces of the profile's outline. Their default
// lengths are the clear lengths of the faces: a face ends where the corner
// fillet (root radius r of a rolled profile, the weld leg a*sqrt(2) of a
// welded one) or the toe radius r_2 of a flange begins.
//
// The block "PROFILSCHWEISSUNG <version>" holds the input of a connection:
// the factors, the flags, the forces, the plate, the profile, then the
// throats, lengths and numbers of the 20 slots. Results are not stored. A
// block is read strictly (connections/blockread.h), line by line as written:
// kinds, modes, flags and seam numbers outside their ranges, a partial factor
// gamma_M2 below 1.0 (0 takes the annex's), numbers that are not finite, a
// missing or surplus token and a profile of unknown type or one that fails the
// geometry check are refused with their reason in Field_Refusal, and the
// connection is left as it was. A profile read has its derived values
// completed.
#include "connections/profweld.h"
#include "lib/ctools_num.h"

#include "connections/blockread.h"
#include "connections/weldrec.h"
#include "lib/fieldclamp.h"
#include "lib/fieldread.h"
#include "lib/texttools.h"
#include "pictures/profoutl.h"
#include "platform/qeltwin.h"
#include "profile/gammam.h"
#include "profile/profgeom.h"
#include "profile/proflib.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>


static const char* const BLOCK_NAME = "Profilschweißung";
static const char* const BLOCK_WORD = "PROFILSCHWEISSUNG";

// Slots that Profile_Weld_Limit_Seam_Lengths looks at (the default layout).
static const int LAYOUT_SLOTS = 12;
// The largest share of the compression carried by contact a block may give
// (the verification cuts a share above 0.75 to 0.75 and prints the share it
// takes), and the largest throat or seam length (mm, 100 m: beyond is a typing
// error).
static const double CONTACT_SHARE_LIMIT = 1.0;
static const double LENGTH_LIMIT = 1e5;

static void _Put_Seam(double* lengths, int* numbers, int slot, int number, double length)
{
    lengths[slot] = length;
    if (numbers) numbers[slot] = number;
}

// A catalogue profile's name and its dimensions describe one section only
// when they agree: the seams are laid out on the dimensions, so a record
// named HE200A with the plates of an HE200B was verified as the HE200B under
// the other's name. As the position reader does, a record whose type or
// plates differ from its catalogue entry is refused; radii that differ are
// the catalogue's, and a name the catalogue does not hold keeps the
// dimensions of the file (the print list says both).
static int _Profile_Agrees_with_Catalogue(FILE* file, long dimensions, const Profile_Record* profile,
                                          const Catalogue_Difference* d, int check)
{
    char name[PROFILE_NAME_SIZE];
    memcpy(name, profile->name, sizeof name);
    name[PROFILE_NAME_SIZE - 1] = 0;
    Trim_Blanks_In_Place(name);
    switch (check) {
    case CATALOGUE_TYPE_DIFFERS: {
        char read_type[PROFILE_NAME_SIZE], named_type[PROFILE_NAME_SIZE];
        snprintf(read_type, sizeof read_type, "%s", Profile_Type_Name(profile->type));
        snprintf(named_type, sizeof named_type, "%s", Profile_Type_Name(d->catalogue_type));
        Trim_Blanks_In_Place(read_type);
        Trim_Blanks_In_Place(named_type);
        if (dimensions >= 0)
            return Field_Refuse_At_Mark(file, dimensions, "Profil",
                                        "Katalogprofil \"%s\" ist ein %s, die Datei nennt Profiltyp %d (%s)", name,
                                        named_type, profile->type, read_type);
        return Field_Refuse(file, "Katalogprofil \"%s\" ist ein %s, die Datei nennt Profiltyp %d (%s)", name,
                            named_type, profile->type, read_type);
    }
    case CATALOGUE_PLATE_DIFFERS:
        if (dimensions >= 0)
            return Field_Refuse_At_Mark(file, dimensions, "Profil",
                                        "Katalogprofil \"%s\" passt nicht zu seinen Abmessungen: %s = %g%s in der "
                                        "Datei, %g%s im Katalog",
                                        name, d->field, d->record_value, d->unit, d->catalogue_value, d->unit);
        return Field_Refuse(file, "Katalogprofil \"%s\" passt nicht zu seinen Abmessungen: %s = %g%s in der Datei, "
                                  "%g%s im Katalog",
                            name, d->field, d->record_value, d->unit, d->catalogue_value, d->unit);
    default:
        return 1;
    }
}

// A profile read from a block (its fields read strictly, its kind within its
// range): a known type, agreeing with its catalogue entry, and a passed
// geometry check. A refusal names the last line of the profile's block.
static int _Profile_Acceptable(FILE* file, long mark, Profile_Record* profile, Catalogue_Difference* d, int* check)
{
    if (profile->type < PROFILE_NONE || profile->type > PROFILE_TYPE_COUNT - 1)
        return Field_Refuse_Range(file, "Profiltyp", profile->type, PROFILE_NONE, PROFILE_TYPE_COUNT - 1);
    *check = Profile_Agree_with_Catalogue(profile, d);
    // A block of version 10 holds the type and the plates on the line after
    // its version: a difference is refused there, where the typo is, not at
    // the end of the profile's block.
    const int newest = Block_Token_Is(file, Block_Token_Mark(file, mark, 0), "10");
    if (!_Profile_Agrees_with_Catalogue(file, newest ? Block_Token_Mark(file, mark, 1) : -1, profile, d, *check))
        return 0;
    char name[PROFILE_NAME_SIZE];
    memcpy(name, profile->name, sizeof name);
    name[PROFILE_NAME_SIZE - 1] = 0;
    Trim_Blanks_In_Place(name);
    // The profile's material as the welds take it, named before the geometry
    // check, which refuses a material without strength as a geometry fault.
    char what[PROFILE_NAME_SIZE + 16];
    snprintf(what, sizeof what, "Profil \"%s\"", name);
    if (!Block_Weld_Material(file, "Profil", what, &profile->material)) return 0;
    // The block holds the profile's input only; the geometry check derives
    // the clear lengths and the centroid that the seams are laid out on.
    if (!Profile_Check_Geometry(profile, nullptr, 0, "")) return 1;
    return Field_Refuse(file, "Profil \"%s\" (Profiltyp %d, h = %g mm) besteht die Geometrieprüfung nicht", name,
                        profile->type, profile->h);
}

int Clear_Profile_Weld_Connection(Profile_Weld_Connection* connection)
{
    if (!connection) return 0;
    Profile_Weld_Connection& c = *connection;
    // The profile record owns its imported arrays: Profile_Clear gives them
    // back, so the connection must have started zeroed ({}) or cleared.
    Profile_Clear(&c.profile);
    Plate_Init(&c.plate);
    c.gamma_M2 = 0;
    c.opening_angle = 90;
    c.weld_kind = 0;
    c.full_penetration = 0;
    c.deduct_end_craters = 0;
    c.through_welded = 0;
    for (int k = 0; k < PROFWELD_SLOTS; ++k) {
        c.a[k] = c.l[k] = 0;
        c.number[k] = 0;
        c.seam_utilisation[k] = 0;
        for (auto& stress : c.line_stress) stress[k] = 0;
    }
    c.one_throat = 0;
    c.distribution_mode = PROFWELD_SPLIT_CONVENTIONAL;
    c.skip_length_check = 0;
    c.skip_construction_check = 0;
    c.no_half_symmetry = 0;
    c.contact_share = 0;
    c.task = 0;
    c.directional_method = 0;
    c.N = c.M_y = c.M_z = c.V_y = c.V_z = c.M_x = 0;
    c.utilisation = 0;
    c.unchecked = 0;
    c.unverified[0] = 0;
    c.catalogue_check = 0;
    c.read_r = c.read_r2 = 0;
    for (double& value : c.decisive) value = 0;
    return 0;
}

int Init_Example_Profile_Weld(Profile_Weld_Connection* connection)
{
    if (!connection) return 0;
    Profile_Weld_Connection& c = *connection;
    Clear_Profile_Weld_Connection(&c);
    if (c.gamma_M2 < 0.001) {
        // gamma_M0 .. gamma_M3_ser of the EC 3 annex in force; the third is gamma_M2.
        double factors[9] = {};
        GammaM_from_NAD(0, factors);
        c.gamma_M2 = factors[2];
    }
    c.task = 1;
    c.directional_method = 1;
    c.skip_length_check = 0;
    c.skip_construction_check = 0;
    c.through_welded = 0;

    Profile_Record& p = c.profile;
    Profile_Clear(&p);
    p.kind = PROFILE_ROLLED;
    p.type = PROFILE_H;
    Profile_Name_Ref ref;
    p.manager_available = Init_Profile_Library(&ref);
    Find_Library_Profile(&ref, "HE400A");
    Load_Library_Profile(&ref, &p);
    p.material.grade = 0;   // S235
    Profile_Check_Geometry(&p, nullptr, 0, "");

    c.plate.material.grade = 0;
    c.plate.t = 24;
    const int plate_result = Plate_Check(&c.plate, nullptr, 0, PLATE_THICKNESS | PLATE_MATERIAL, "");

    c.deduct_end_craters = 0;
    c.one_throat = 1;
    c.a[0] = c.a[1] = 10;
    c.a[2] = 5;
    c.a[3] = c.a[4] = 10;
    // The verification visits the seams by their numbers: without them the
    // example has no seam. The lengths stay 0, the full faces.
    double lengths[PROFWELD_SLOTS];
    Profile_Weld_Default_Seams(&p, lengths, c.number);

    c.N = -1190e3;
    c.M_y = 225e6;
    c.M_z = -26e6;
    c.V_z = 370e3;
    c.V_y = -180e3;
    return plate_result;
}

// The default seams of a profile, slot by slot: the number of the seam and
// its length (mm), written through _Put.
struct Seam_Defaults {
    double* lengths;
    int*    numbers;
    double  leg_top, leg_bottom, r_2;
    double  c_w;   // clear web between the corner fillets
};

static void _Put(const Seam_Defaults& d, int slot, int number, double length)
{
    _Put_Seam(d.lengths, d.numbers, slot, number, length);
}

// Both flanges outside and inside, the web on both faces and the flange ends.
static int _Default_Seams_I(const Profile_Record& p, const Seam_Defaults& d)
{
    _Put(d, 0, 1, p.b_fo);
    _Put(d, 1, 2, p.c_fo - d.r_2);
    _Put(d, 2, 4, d.c_w);
    _Put(d, 3, 8, p.b_fu);
    _Put(d, 4, 6, p.c_fu - d.r_2);
    _Put(d, 5, 3, p.c_fo - d.r_2);
    _Put(d, 6, 5, d.c_w);
    _Put(d, 7, 7, p.c_fu - d.r_2);
    _Put(d, 8, 9, p.t_fo - d.r_2);
    _Put(d, 9, 11, p.t_fu - d.r_2);
    _Put(d, 10, 10, p.t_fo - d.r_2);
    _Put(d, 11, 12, p.t_fu - d.r_2);
    return 12;
}

static int _Default_Seams_Angle(const Profile_Record& p, const Seam_Defaults& d)
{
    _Put(d, 0, 4, p.b_fo);
    _Put(d, 1, 3, p.c_fo - d.r_2);
    _Put(d, 2, 1, p.h);
    _Put(d, 6, 2, d.c_w - d.r_2);
    _Put(d, 8, 5, p.t_fo - d.r_2);
    _Put(d, 9, 6, p.t_w - d.r_2);
    return 10;
}

// Both flanges of a channel take the top flange's values.
static int _Default_Seams_Channel(const Profile_Record& p, const Seam_Defaults& d)
{
    _Put(d, 0, 1, p.b_fo);
    _Put(d, 1, 2, p.c_fo - d.r_2);
    _Put(d, 2, 3, p.h);
    _Put(d, 3, 6, p.b_fo);
    _Put(d, 4, 5, p.c_fo - d.r_2);
    _Put(d, 6, 4, d.c_w);
    _Put(d, 8, 7, p.t_fo - d.r_2);
    _Put(d, 9, 8, p.t_fo - d.r_2);
    return 10;
}

static int _Default_Seams_Tee(const Profile_Record& p, const Seam_Defaults& d)
{
    _Put(d, 0, 1, p.b_fo);
    _Put(d, 1, 2, p.c_fo - d.r_2);
    _Put(d, 2, 4, d.c_w);
    _Put(d, 5, 3, p.c_fo - d.r_2);
    _Put(d, 6, 5, d.c_w);
    _Put(d, 8, 6, p.t_fo - d.r_2);
    _Put(d, 9, 8, p.t_w);
    _Put(d, 10, 7, p.t_fo - d.r_2);
    return 11;
}

static int _Default_Seams_Zed(const Profile_Record& p, const Seam_Defaults& d)
{
    _Put(d, 0, 1, (p.b_fo + p.t_w) / 2);
    _Put(d, 1, 2, p.c_fo - d.r_2);
    _Put(d, 2, 3, p.h - d.leg_top - p.t_fo);
    _Put(d, 3, 6, (p.b_fo + p.t_w) / 2);
    _Put(d, 4, 5, p.c_fo - d.r_2);
    _Put(d, 6, 4, p.h - d.leg_top - p.t_fo);
    _Put(d, 8, 7, p.t_fo - d.r_2);
    _Put(d, 9, 8, p.t_fo - d.r_2);
    return 10;
}

// A flat bar all round; a rectangular hollow section on its outer faces
// between the corner radii; a round bar or tube in one ring.
static int _Default_Seams_Plain(const Profile_Record& p, const Seam_Defaults& d)
{
    switch (p.type) {
    case PROFILE_FLAT:
        _Put(d, 0, 1, p.t_w);
        _Put(d, 1, 2, p.h);
        _Put(d, 2, 3, p.h);
        _Put(d, 3, 4, p.t_w);
        return 4;
    case PROFILE_RECT_HOLLOW:
        _Put(d, 0, 1, p.b_fo - 2 * d.leg_top);
        _Put(d, 1, 2, p.h - 2 * d.leg_top);
        _Put(d, 2, 3, p.h - 2 * d.leg_top);
        _Put(d, 3, 4, p.b_fo - 2 * d.leg_top);
        return 4;
    default:
        if (!Profile_Is_Circular(p.type)) return -1;   // no profile, box girder, trapezoid
        _Put(d, 0, 1, PI * p.h);
        return 1;
    }
}

int Profile_Weld_Default_Seams(const Profile_Record* profile, double* lengths, int* numbers)
{
    if (!lengths) return 0;
    for (int k = 0; k < PROFWELD_SLOTS; ++k) {
        lengths[k] = 0;
        if (numbers) numbers[k] = 0;
    }
    if (!profile) return -1;
    const Profile_Record& p = *profile;
    Seam_Defaults d = {lengths, numbers, 0, 0, 0, p.d_w};
    Profile_Corner_Legs(&p, &d.leg_top, &d.leg_bottom, &d.r_2);
    if (Profile_Is_I_Like(p.type)) return _Default_Seams_I(p, d);
    if (p.type == PROFILE_ANGLE) return _Default_Seams_Angle(p, d);
    if (Profile_Is_Channel(p.type)) return _Default_Seams_Channel(p, d);
    if (Profile_Is_Tee(p.type)) return _Default_Seams_Tee(p, d);
    if (p.type == PROFILE_Z) return _Default_Seams_Zed(p, d);
    return _Default_Seams_Plain(p, d);
}

int Profile_Weld_Ring(int type)
{
    return Profile_Is_Circular(type);
}

void Profile_Weld_Limit_Seam_Lengths(const Profile_Record* profile, double* lengths)
{
    if (!profile || !lengths) return;
    if (Profile_Weld_Ring(profile->type)) return;
    double defaults[PROFWELD_SLOTS];
    int numbers[PROFWELD_SLOTS];
    if (Profile_Weld_Default_Seams(profile, defaults, numbers) <= 0) return;
    for (int k = 0; k < LAYOUT_SLOTS; ++k)
        if (numbers[k] != 0) lengths[k] = std::min(lengths[k], defaults[k]);
}

int Write_Profile_Weld_Connection(FILE* file, const Profile_Weld_Connection* connection)
{
    if (!file || !connection) return 1;
    const Profile_Weld_Connection& c = *connection;
    if (fprintf(file, "%s %d\n", BLOCK_WORD, (int)PROFWELD_VERSION) < 0) return 1;
    if (fprintf(file, " %.17g %.17g %.17g\n", c.gamma_M2, c.opening_angle, c.contact_share) < 0) return 1;
    if (fprintf(file, " %d %d %d %d %d %d %d %d %d %d\n", c.weld_kind, c.full_penetration,
                c.deduct_end_craters, c.one_throat, c.distribution_mode, c.skip_length_check,
                c.skip_construction_check, c.no_half_symmetry, c.task, c.directional_method) < 0)
        return 1;
    if (fprintf(file, " %.17g %.17g %.17g %.17g %.17g %.17g\n", c.N, c.M_y, c.M_z, c.V_y, c.V_z, c.M_x) < 0)
        return 1;
    if (Plate_Write(file, &c.plate) || Profile_Write(file, &c.profile)) return 1;
    for (const double* values : {c.a, c.l}) {
        for (int k = 0; k < PROFWELD_SLOTS; ++k)
            if (fprintf(file, " %.17g", values[k]) < 0) return 1;
        if (fputc('\n', file) == EOF) return 1;
    }
    for (int k = 0; k < PROFWELD_SLOTS; ++k)
        if (fprintf(file, " %d", c.number[k]) < 0) return 1;
    if (fputc('\n', file) == EOF) return 1;
    return 0;
}

// The numbers of one block, read in full before the connection takes them.
struct Weld_Block {
    double factors[3];   // gamma_M2, opening angle, contact share
    int    flags[10];    // in the order of the block, see _Read_Block_Head
    double forces[6];    // N, M_y, M_z, V_y, V_z, M_x
    double a[PROFWELD_SLOTS], l[PROFWELD_SLOTS];
    int    numbers[PROFWELD_SLOTS];
};

// The partial factor of the welds divides their resistance (EN 1993-1-8
// 4.5.3, Table 2.1): a factor below 1.0 would raise it above the strength of
// the weld metal, one above RESISTANCE_FACTOR_MAX (lib/fieldclamp.h) is a slip
// that divides it to nothing (1e10 left every seam unchecked). 0 stands for
// the factor of the annex in force.
static int _Partial_Factor_Usable(FILE* file, double gamma_M2)
{
    if (gamma_M2 == 0 || Resistance_Factor_Usable(gamma_M2)) return 1;
    char text[FACTOR_TEXT_SIZE];
    Factor_Text(gamma_M2, text);
    if (gamma_M2 > RESISTANCE_FACTOR_MAX)
        return Field_Refuse(file, "gamma_M2 = %s ist größer als %.1f (0 nimmt den Wert des nationalen Anhangs)", text,
                            RESISTANCE_FACTOR_MAX);
    return Field_Refuse(file, "gamma_M2 = %s ist kleiner als 1.0 (0 nimmt den Wert des nationalen Anhangs)", text);
}

// The block word, its version, the factors, the flags (each within its range)
// and the internal forces, a line each. 0 when the block is refused.
static int _Read_Block_Head(FILE* file, Weld_Block* b)
{
    int version = 0;
    if (!Block_Begin(file, BLOCK_NAME, BLOCK_WORD, PROFWELD_VERSION, &version)) return 0;
    if (!Field_Finite(file, &b->factors[0], "gamma_M2") || !_Partial_Factor_Usable(file, b->factors[0]) ||
        !Block_Number(file, &b->factors[1], "Öffnungswinkel", 0, 180) ||
        !Block_Number(file, &b->factors[2], "Kontaktanteil", 0, CONTACT_SHARE_LIMIT) || !Field_Line_End(file))
        return 0;
    struct Flag {
        const char* what;
        int         low, high;
    };
    static const Flag FLAGS[10] = {
        {"Nahtart", 0, 3},           {"Durchschweißung", 0, 1},
        {"Endkrater", 0, 1},         {"umlaufende Naht", 0, 1},
        {"Verteilung", PROFWELD_SPLIT_CONVENTIONAL, PROFWELD_SPLIT_PARALLEL_AXIS},
        {"Längenprüfung", 0, 1},     {"Konstruktionsprüfung", 0, 1},
        {"Halbsymmetrie", 0, 1},     {"Aufgabe", INT_MIN, INT_MAX},
        {"Nachweisverfahren", 0, 1},
    };
    for (int i = 0; i < 10; ++i)
        if (!Block_Int(file, &b->flags[i], FLAGS[i].what, FLAGS[i].low, FLAGS[i].high)) return 0;
    static const char* const FORCES[] = {"N", "M_y", "M_z", "V_y", "V_z", "M_x"};
    return Field_Line_End(file) && Block_Loads(file, b->forces, 6, FORCES) && Field_Line_End(file);
}

// Throats, lengths and numbers of the seams, a line each. 0 when refused.
static int _Read_Seam_Values(FILE* file, Weld_Block* b)
{
    Block_Resume(BLOCK_NAME, 1);
    return Block_Series(file, b->a, PROFWELD_SLOTS, "Nahtdicke", 0, LENGTH_LIMIT) && Field_Line_End(file) &&
           Block_Series(file, b->l, PROFWELD_SLOTS, "Nahtlänge", 0, LENGTH_LIMIT) && Field_Line_End(file) &&
           Block_Int_Series(file, b->numbers, PROFWELD_SLOTS, "Nahtnummer", 0, PROFWELD_SLOTS) &&
           Field_Line_End(file);
}

// The connection takes an accepted block; its results are cleared.
static void _Take_Block(Profile_Weld_Connection& c, const Weld_Block& b, const Plate_Record& plate,
                        const Profile_Record& profile)
{
    Clear_Profile_Weld_Connection(&c);
    c.gamma_M2 = b.factors[0];
    c.opening_angle = b.factors[1];
    c.contact_share = b.factors[2];
    c.weld_kind = b.flags[0];
    c.full_penetration = b.flags[1];
    c.deduct_end_craters = b.flags[2];
    c.one_throat = b.flags[3];
    c.distribution_mode = b.flags[4];
    c.skip_length_check = b.flags[5];
    c.skip_construction_check = b.flags[6];
    c.no_half_symmetry = b.flags[7];
    c.task = b.flags[8];
    c.directional_method = b.flags[9];
    c.N = b.forces[0];
    c.M_y = b.forces[1];
    c.M_z = b.forces[2];
    c.V_y = b.forces[3];
    c.V_z = b.forces[4];
    c.M_x = b.forces[5];
    Plate_Copy(&plate, &c.plate);
    Profile_Copy(&profile, &c.profile);
    for (int k = 0; k < PROFWELD_SLOTS; ++k) {
        c.a[k] = b.a[k];
        c.l[k] = b.l[k];
        c.number[k] = b.numbers[k];
    }
}

int Read_Profile_Weld_Connection(FILE* file, Profile_Weld_Connection* connection)
{
    if (!file || !connection) return 1;
    Field_Clear();
    Weld_Block block = {};
    if (!_Read_Block_Head(file, &block)) return 1;
    Plate_Record plate;
    Plate_Init(&plate);
    if (!Read_Weld_Part_Plate(file, &plate, "Blech")) return 1;
    // Read into a record of its own, so that a refused block leaves the
    // connection's profile as it was.
    Profile_Record profile = {};
    Catalogue_Difference difference = {};
    int check = CATALOGUE_AGREES;
    const long mark = Field_Mark(file);
    if (Profile_Read(file, &profile) || !_Profile_Acceptable(file, mark, &profile, &difference, &check) ||
        !_Read_Seam_Values(file, &block)) {
        Profile_Clear(&profile);
        return 1;
    }
    _Take_Block(*connection, block, plate, profile);
    connection->catalogue_check = check;
    connection->read_r = difference.read_r;
    connection->read_r2 = difference.read_r2;
    Profile_Clear(&profile);
    return 0;
}
