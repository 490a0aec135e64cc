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
// block is checked before the connection takes it: kinds, modes, flags and
// seam numbers outside their ranges, numbers that are not finite and a
// profile of unknown kind or type or one that fails the geometry check are
// refused with one line on standard error, and the connection is left as it
// was. A profile read has its derived values completed.
#include "connections/profweld.h"

#include "connections/blockread.h"
#include "pictures/profoutl.h"
#include "platform/qeltwin.h"
#include "profile/gammam.h"
#include "profile/profgeom.h"
#include "profile/proflib.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

static const double PI = 3.14159265358979323846;

static const char* const SOURCE = "Profilschweißung";
static const char* const BLOCK_WORD = "PROFILSCHWEISSUNG";

// Slots that Profile_Weld_Limit_Seam_Lengths looks at (the default layout).
static const int LAYOUT_SLOTS = 12;

static void _Put_Seam(double* lengths, int* numbers, int slot, int number, double length)
{
    lengths[slot] = length;
    if (numbers) numbers[slot] = number;
}

// A profile read from a block: a known kind and type, finite dimensions (the
// profile block itself takes any number) and a passed geometry check.
static int _Profile_Acceptable(Profile_Record* profile)
{
    const Profile_Record& p = *profile;
    if (!Block_In_Range(p.kind, PROFILE_PARAMETRIC, PROFILE_IMPORTED, SOURCE, "Profilart") ||
        !Block_In_Range(p.type, PROFILE_NONE, PROFILE_TYPE_COUNT - 1, SOURCE, "Profiltyp"))
        return 0;
    const double dimensions[] = {p.h, p.t_w, p.b_fo, p.t_fo, p.b_fu, p.t_fu,
                                 p.b_uo, p.b_uu, p.r, p.r2, p.a_o, p.a_u};
    for (double value : dimensions) {
        if (!std::isfinite(value)) {
            QUBConsolePrintf(stderr, "%s: Profilmaße keine endlichen Zahlen - Datensatz abgelehnt\n", SOURCE);
            return 0;
        }
    }
    // The block holds the profile's input only; the geometry check derives
    // the clear lengths and the centroid that the seams are laid out on.
    if (Profile_Check_Geometry(profile, nullptr, 0, "")) {
        QUBConsolePrintf(stderr, "%s: Profilmaße ungültig - Datensatz abgelehnt\n", SOURCE);
        return 0;
    }
    return 1;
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

int Profile_Weld_Default_Seams(const Profile_Record* profile, double* lengths, int* numbers)
{
    if (!lengths) return 0;
    for (int k = 0; k < PROFWELD_SLOTS; ++k) {
        lengths[k] = 0;
        if (numbers) numbers[k] = 0;
    }
    if (!profile) return -1;
    const Profile_Record& p = *profile;
    double leg_top = 0, leg_bottom = 0, r_2 = 0;
    Profile_Corner_Legs(&p, &leg_top, &leg_bottom, &r_2);
    const double c_w = p.d_w;   // clear web between the corner fillets
    auto put = [&](int slot, int number, double length) { _Put_Seam(lengths, numbers, slot, number, length); };

    if (Profile_Is_I_Like(p.type)) {
        put(0, 1, p.b_fo);
        put(1, 2, p.c_fo - r_2);
        put(2, 4, c_w);
        put(3, 8, p.b_fu);
        put(4, 6, p.c_fu - r_2);
        put(5, 3, p.c_fo - r_2);
        put(6, 5, c_w);
        put(7, 7, p.c_fu - r_2);
        put(8, 9, p.t_fo - r_2);
        put(9, 11, p.t_fu - r_2);
        put(10, 10, p.t_fo - r_2);
        put(11, 12, p.t_fu - r_2);
        return 12;
    }
    switch (p.type) {
    case PROFILE_FLAT:
        put(0, 1, p.t_w);
        put(1, 2, p.h);
        put(2, 3, p.h);
        put(3, 4, p.t_w);
        return 4;
    case PROFILE_ROUND:
    case PROFILE_TUBE:
        put(0, 1, PI * p.h);
        return 1;
    case PROFILE_ANGLE:
        put(0, 4, p.b_fo);
        put(1, 3, p.c_fo - r_2);
        put(2, 1, p.h);
        put(6, 2, c_w - r_2);
        put(8, 5, p.t_fo - r_2);
        put(9, 6, p.t_w - r_2);
        return 10;
    case PROFILE_C:
    case PROFILE_U:
        // Both flanges of a channel take the top flange's values.
        put(0, 1, p.b_fo);
        put(1, 2, p.c_fo - r_2);
        put(2, 3, p.h);
        put(3, 6, p.b_fo);
        put(4, 5, p.c_fo - r_2);
        put(6, 4, c_w);
        put(8, 7, p.t_fo - r_2);
        put(9, 8, p.t_fo - r_2);
        return 10;
    case PROFILE_RECT_HOLLOW:
        // The outer faces between the corner radii.
        put(0, 1, p.b_fo - 2 * leg_top);
        put(1, 2, p.h - 2 * leg_top);
        put(2, 3, p.h - 2 * leg_top);
        put(3, 4, p.b_fo - 2 * leg_top);
        return 4;
    case PROFILE_T:
    case PROFILE_HALF_I:
        put(0, 1, p.b_fo);
        put(1, 2, p.c_fo - r_2);
        put(2, 4, c_w);
        put(5, 3, p.c_fo - r_2);
        put(6, 5, c_w);
        put(8, 6, p.t_fo - r_2);
        put(9, 8, p.t_w);
        put(10, 7, p.t_fo - r_2);
        return 11;
    case PROFILE_Z:
        put(0, 1, (p.b_fo + p.t_w) / 2);
        put(1, 2, p.c_fo - r_2);
        put(2, 3, p.h - leg_top - p.t_fo);
        put(3, 6, (p.b_fo + p.t_w) / 2);
        put(4, 5, p.c_fo - r_2);
        put(6, 4, p.h - leg_top - p.t_fo);
        put(8, 7, p.t_fo - r_2);
        put(9, 8, p.t_fo - r_2);
        return 10;
    default: return -1;   // no profile, box girder, trapezoid
    }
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

int Read_Profile_Weld_Connection(FILE* file, Profile_Weld_Connection* connection)
{
    if (!file || !connection) return 1;
    char word[32] = "";
    if (fscanf(file, " %31s", word) != 1 || strcmp(word, BLOCK_WORD) != 0) {
        QUBConsolePrintf(stderr, "%s: kein Datensatz \"%s\" - Datensatz abgelehnt\n", SOURCE, BLOCK_WORD);
        return 1;
    }
    int version = 0;
    if (!Block_Read_Version(file, PROFWELD_VERSION, &version, SOURCE)) return 1;

    double factors[3];   // gamma_M2, opening angle, contact share
    if (!Block_Read_Numbers(file, factors, 3, SOURCE, "Beiwert")) return 1;
    struct Flag {
        const char* what;
        int         low, high;
        int         value;
    };
    Flag flags[] = {
        {"Nahtart", 0, 3, 0},            {"Durchschweißung", 0, 1, 0},
        {"Endkrater", 0, 1, 0},          {"umlaufende Naht", 0, 1, 0},
        {"Verteilung", PROFWELD_SPLIT_CONVENTIONAL, PROFWELD_SPLIT_PARALLEL_AXIS, 0},
        {"Längenprüfung", 0, 1, 0},      {"Konstruktionsprüfung", 0, 1, 0},
        {"Halbsymmetrie", 0, 1, 0},      {"Aufgabe", INT_MIN, INT_MAX, 0},
        {"Nachweisverfahren", 0, 1, 0},
    };
    for (Flag& flag : flags)
        if (!Block_Read_Int(file, &flag.value, SOURCE, flag.what) ||
            !Block_In_Range(flag.value, flag.low, flag.high, SOURCE, flag.what))
            return 1;
    double forces[6];
    if (!Block_Read_Numbers(file, forces, 6, SOURCE, "Schnittgröße")) return 1;

    Plate_Record plate;
    Plate_Init(&plate);
    if (Plate_Read(file, &plate) || !Block_Plate_Finite(&plate, SOURCE)) return 1;
    // Read into a record of its own, so that a refused block leaves the
    // connection's profile as it was.
    Profile_Record profile = {};
    if (Profile_Read(file, &profile) || !_Profile_Acceptable(&profile)) {
        Profile_Clear(&profile);
        return 1;
    }
    double a[PROFWELD_SLOTS], l[PROFWELD_SLOTS];
    int numbers[PROFWELD_SLOTS];
    int ok = Block_Read_Numbers(file, a, PROFWELD_SLOTS, SOURCE, "Nahtdicke") &&
             Block_Read_Numbers(file, l, PROFWELD_SLOTS, SOURCE, "Nahtlänge");
    for (int k = 0; ok && k < PROFWELD_SLOTS; ++k)
        ok = Block_Read_Int(file, &numbers[k], SOURCE, "Nahtnummer") &&
             Block_In_Range(numbers[k], 0, PROFWELD_SLOTS, SOURCE, "Nahtnummer");
    if (!ok) {
        Profile_Clear(&profile);
        return 1;
    }

    // Accepted: the connection takes the block, its results are cleared.
    Profile_Weld_Connection& c = *connection;
    Clear_Profile_Weld_Connection(&c);
    c.gamma_M2 = factors[0];
    c.opening_angle = factors[1];
    c.contact_share = factors[2];
    c.weld_kind = flags[0].value;
    c.full_penetration = flags[1].value;
    c.deduct_end_craters = flags[2].value;
    c.one_throat = flags[3].value;
    c.distribution_mode = flags[4].value;
    c.skip_length_check = flags[5].value;
    c.skip_construction_check = flags[6].value;
    c.no_half_symmetry = flags[7].value;
    c.task = flags[8].value;
    c.directional_method = flags[9].value;
    c.N = forces[0];
    c.M_y = forces[1];
    c.M_z = forces[2];
    c.V_y = forces[3];
    c.V_z = forces[4];
    c.M_x = forces[5];
    Plate_Copy(&plate, &c.plate);
    Profile_Copy(&profile, &c.profile);
    Profile_Clear(&profile);
    for (int k = 0; k < PROFWELD_SLOTS; ++k) {
        c.a[k] = a[k];
        c.l[k] = l[k];
        c.number[k] = numbers[k];
    }
    return 0;
}
