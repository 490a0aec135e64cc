// weldrec.cpp - the weld records: initialisation, copying, comparison and the
// versioned text blocks (see weldrec.h).
//
// Block history of the joint: version 0 stored the weld length where V_s,Ed
// now stands and had no side; versions 2 to 5 stored the side with the
// opposite meaning (1 two-sided); versions 0 to 4 gave the forces in the weld
// of a two-sided joint per weld instead of for the whole weld length.
//
// A block read from a file is read strictly (connections/blockread.h): the
// version of the blocks this program writes line by line as written, every
// integer field as an integer token within its range, every number finite,
// nothing after the last field of a line. A refusal leaves its reason (line,
// block, field, token) in Field_Refusal for the caller that names the file,
// so that no later computation divides by or converts such a value and no
// missing token shifts the forces into the wrong fields.
#include "connections/weldrec.h"

#include "connections/blockread.h"
#include "lib/fieldread.h"

#include "lib/texttools.h"
#include "platform/qeltwin.h"

#include <cmath>

static const double EQUAL_TOLERANCE = 0.01;   // mm and degrees

static const char* const WELD_BLOCK = "Schweißnaht";
static const char* const JOINT_BLOCK = "Schweißverbindung";

// The largest length a block may give, mm (100 m): a longer weld or slot is a
// typing error, not a connection.
static const double LENGTH_LIMIT = 1e5;
// Every option bit of WELD_OPT_* and the two bits below them.
static const int OPTIONS_ALL = 0x3F;

void Weld_Init(Weld_Record* weld)
{
    if (!weld) return;
    weld->kind = WELD_FILLET;
    weld->a = weld->e = weld->l_w = 0;
    weld->opening_angle = 90;
    weld->d = weld->l = 0;
    weld->full_penetration = 0;
    weld->full_length = 0;
}

void Weld_Set_Defaults(Weld_Record* weld)
{
    if (!weld) return;
    Weld_Init(weld);
    weld->full_length = 1;
    weld->a = 4;
}

void Weld_Copy(const Weld_Record* source, Weld_Record* destination)
{
    if (!destination) return;
    if (source == destination) return;
    Weld_Init(destination);
    if (source) *destination = *source;
}

int Weld_Equal(const Weld_Record* a, const Weld_Record* b)
{
    if (!a || !b) return 0;
    if (a->full_penetration != b->full_penetration || a->full_length != b->full_length) return 0;
    if (a->kind != b->kind) return 0;
    const double pairs[][2] = {{a->a, b->a},   {a->e, b->e},
                               {a->l_w, b->l_w}, {a->opening_angle, b->opening_angle},
                               {a->d, b->d},   {a->l, b->l}};
    for (const auto& pair : pairs)
        if (!(fabs(pair[0] - pair[1]) <= EQUAL_TOLERANCE)) return 0;
    return 1;
}

int Init_Weld_Joint(Weld_Joint* joint)
{
    if (!joint) return 0;
    Weld_Init(&joint->weld);
    int result = Plate_Init(&joint->plate1);
    result |= Plate_Init(&joint->plate2);
    joint->side = WELD_TWO_SIDED;
    joint->packing_plate = 0;
    joint->t_p = 0;
    joint->options = 0;
    joint->force_input = WELD_INPUT_PLATE;
    joint->N_Ed = joint->M_p_Ed = joint->M_s_Ed = joint->V_p_Ed = joint->V_s_Ed = 0;
    joint->F_Ed_sigma_perp = joint->F_Ed_tau_perp = joint->F_Ed_tau_par = 0;
    joint->sigma_perp = joint->tau_perp = joint->tau_par = 0;
    joint->F_w_Ed = joint->sigma_w_Ed = 0;
    joint->material_by_thickness = 0;
    joint->verify = 0;
    joint->print_result = 0;
    joint->skip_input_check = 0;
    joint->hollow_section = 0;
    joint->seam_point = 0;
    joint->gamma_m = nullptr;
    joint->l_eff = 0;
    return result;
}

void Weld_Joint_Copy(const Weld_Joint* source, Weld_Joint* destination)
{
    if (!destination || source == destination) return;
    Init_Weld_Joint(destination);
    if (!source) return;
    destination->side = source->side;
    destination->options = source->options;
    destination->force_input = source->force_input;
    destination->N_Ed = source->N_Ed;
    destination->M_p_Ed = source->M_p_Ed;
    destination->M_s_Ed = source->M_s_Ed;
    destination->V_p_Ed = source->V_p_Ed;
    destination->V_s_Ed = source->V_s_Ed;
    destination->F_Ed_sigma_perp = source->F_Ed_sigma_perp;
    destination->F_Ed_tau_perp = source->F_Ed_tau_perp;
    destination->F_Ed_tau_par = source->F_Ed_tau_par;
    destination->sigma_perp = source->sigma_perp;
    destination->tau_perp = source->tau_perp;
    destination->tau_par = source->tau_par;
    destination->F_w_Ed = source->F_w_Ed;
    destination->sigma_w_Ed = source->sigma_w_Ed;
    destination->packing_plate = source->packing_plate;
    destination->t_p = source->t_p;
    Weld_Copy(&source->weld, &destination->weld);
    Plate_Copy(&source->plate1, &destination->plate1);
    Plate_Copy(&source->plate2, &destination->plate2);
}

int Write_Weld(FILE* file, const Weld_Record* weld)
{
    if (!file || !weld) return 1;
    if (fprintf(file, " %d\n", (int)WELD_VERSION) < 0) return 1;
    if (fprintf(file, " %d %lf %lf %lf %d %d %lf %lf %d %lf\n", weld->kind, weld->a, weld->d, weld->l,
                weld->full_penetration, 0, weld->opening_angle, weld->l_w, weld->full_length, weld->e) < 0)
        return 1;
    return 0;
}

// The fields of the weld's line, in the order of the file (versions 1 and 2
// end after l_w and full length, and after e).
enum {
    FIELD_KIND, FIELD_A, FIELD_D, FIELD_L, FIELD_FULL, FIELD_RESERVED, FIELD_ANGLE, FIELD_L_W, FIELD_FULL_LENGTH,
    FIELD_E
};
static const char* const WELD_FIELDS[] = {"Nahtart", "a", "d", "l", "Durchschweißung", "Reservewert",
                                          "Öffnungswinkel", "l_w", "volle Nahtlänge", "Einbrandtiefe e"};

// The weld's lengths are not negative and its opening angle lies between the
// butt joint without angle (0) and the flat face (180 degrees). A line of the
// current version one field short is refused as short, before a real of it
// reaches an integer field.
int Read_Weld(FILE* file, Weld_Record* weld)
{
    if (!file || !weld) return 1;
    Field_Clear();
    int version = 0;
    if (!Block_Begin(file, WELD_BLOCK, nullptr, WELD_VERSION, &version)) return 1;
    Weld_Record w;
    Weld_Init(&w);
    int reserved = 0;
    const char* const* name = WELD_FIELDS;
    if (!Field_Line_Holds(file, WELD_FIELDS, (int)(sizeof WELD_FIELDS / sizeof WELD_FIELDS[0])) ||
        !Block_Int(file, &w.kind, name[FIELD_KIND], WELD_FILLET, WELD_PLUG) ||
        !Block_Number(file, &w.a, name[FIELD_A], 0, LENGTH_LIMIT) ||
        !Block_Number(file, &w.d, name[FIELD_D], 0, LENGTH_LIMIT) ||
        !Block_Number(file, &w.l, name[FIELD_L], 0, LENGTH_LIMIT) ||
        !Block_Int(file, &w.full_penetration, name[FIELD_FULL], 0, 1) ||
        !Field_Int(file, &reserved, name[FIELD_RESERVED]) ||
        !Block_Number(file, &w.opening_angle, name[FIELD_ANGLE], 0, 180))
        return 1;
    w.full_length = 0;
    if (version >= 1 && (!Block_Number(file, &w.l_w, name[FIELD_L_W], 0, LENGTH_LIMIT) ||
                         !Block_Int(file, &w.full_length, name[FIELD_FULL_LENGTH], 0, 1)))
        return 1;
    if (version >= 2 && !Block_Number(file, &w.e, name[FIELD_E], 0, LENGTH_LIMIT)) return 1;
    if (!Field_Line_End(file)) return 1;
    *weld = w;
    return 0;
}

int Write_Weld_Joint(FILE* file, const Weld_Joint* joint)
{
    if (!file || !joint) return 1;
    if (fprintf(file, " %d\n", (int)WELD_JOINT_VERSION) < 0) return 1;
    if (Write_Weld(file, &joint->weld)) return 1;
    if (Plate_Write(file, &joint->plate1) || Plate_Write(file, &joint->plate2)) return 1;
    Plate_Record packing;
    Plate_Init(&packing);
    packing.t = joint->t_p;
    if (Plate_Write(file, &packing)) return 1;
    if (fprintf(file, " %d %d %lf %lf %lf %lf %lf %lf %lf", joint->options, joint->force_input, joint->N_Ed,
                joint->V_p_Ed, joint->M_s_Ed, joint->V_s_Ed, joint->F_Ed_sigma_perp, joint->F_Ed_tau_perp,
                joint->F_Ed_tau_par) < 0)
        return 1;
    if (fprintf(file, " %lf %lf %lf %lf %lf %d %d", joint->sigma_perp, joint->tau_perp, joint->tau_par,
                joint->F_w_Ed, joint->sigma_w_Ed, joint->side, joint->packing_plate) < 0)
        return 1;
    if (fprintf(file, " %lf\n", joint->M_p_Ed) < 0) return 1;
    return 0;
}

// The fields of the joint's line of options and forces, in the order of the
// file (version 0 held l_w where V_s,Ed stands, older versions end earlier).
enum { JOINT_OPTIONS, JOINT_INPUT, JOINT_N, JOINT_V_S = 5, JOINT_THROAT = 6, JOINT_SIDE = 14, JOINT_PACKING,
       JOINT_M_P, JOINT_FIELDS };
static const char* const JOINT_FIELD_NAMES[JOINT_FIELDS] = {
    "Optionen",   "Krafteingabe", "N_Ed",    "V_p,Ed",     "M_s,Ed",    "V_s,Ed",    "F_Ed(sigma_perp)",
    "F_Ed(tau_perp)", "F_Ed(tau_par)", "sigma_perp", "tau_perp", "tau_par", "F_w,Ed", "sigma_w,Ed",
    "Nahtseite",  "Futterblech",  "M_p,Ed"};

// The options, the force input and the internal forces of plate 2; version 0
// stored the weld length where V_s,Ed stands now. 0 on a refused field.
static int _Read_Joint_Forces(FILE* file, int version, Weld_Joint* joint)
{
    const char* const* name = JOINT_FIELD_NAMES;
    double forces[3], fourth = 0;
    if (!Block_Int(file, &joint->options, name[JOINT_OPTIONS], 0, OPTIONS_ALL) ||
        !Block_Int(file, &joint->force_input, name[JOINT_INPUT], WELD_INPUT_PLATE, WELD_INPUT_STRESSES) ||
        !Block_Loads(file, forces, 3, name + JOINT_N))
        return 0;
    joint->N_Ed = forces[0];
    joint->V_p_Ed = forces[1];
    joint->M_s_Ed = forces[2];
    if (version == 0) {
        if (!Block_Number(file, &fourth, "l_w", 0, LENGTH_LIMIT)) return 0;
        joint->weld.l_w = fourth;   // the old block's weld length
        joint->V_s_Ed = 0;
    } else {
        if (!Block_Load(file, &fourth, name[JOINT_V_S])) return 0;
        joint->V_s_Ed = fourth;
    }
    return 1;
}

// The forces per length and the stresses on the throat as given. 0 on a
// refused field.
static int _Read_Throat_Values(FILE* file, Weld_Joint* joint)
{
    double values[8];
    if (!Block_Loads(file, values, 8, JOINT_FIELD_NAMES + JOINT_THROAT)) return 0;
    joint->F_Ed_sigma_perp = values[0];
    joint->F_Ed_tau_perp = values[1];
    joint->F_Ed_tau_par = values[2];
    joint->sigma_perp = values[3];
    joint->tau_perp = values[4];
    joint->tau_par = values[5];
    joint->F_w_Ed = values[6];
    joint->sigma_w_Ed = values[7];
    return 1;
}

// The side of the weld (from version 2; stored with the opposite meaning up
// to version 5), the packing plate flag (from version 3; before, a packing
// plate of more than 0.1 mm) and M_p,Ed (from version 4). 0 on a refused
// field.
static int _Read_Side_and_Packing(FILE* file, int version, Weld_Joint* joint)
{
    if (version <= 1) {
        joint->side = WELD_TWO_SIDED;
        joint->packing_plate = joint->t_p > 0.1;
        return 1;
    }
    int side = 0, packing_plate = joint->t_p > 0.1;
    double M_p = joint->M_p_Ed;
    const char* const* name = JOINT_FIELD_NAMES;
    if (!Block_Int(file, &side, name[JOINT_SIDE], WELD_TWO_SIDED, WELD_RIGHT)) return 0;
    if (version >= 3 && !Block_Int(file, &packing_plate, name[JOINT_PACKING], 0, 1)) return 0;
    if (version >= 4 && !Block_Load(file, &M_p, name[JOINT_M_P])) return 0;
    // Up to version 5 stored with the opposite meaning: 1 was the two-sided weld.
    if (version <= 5) side = side == 0 ? WELD_LEFT : WELD_TWO_SIDED;
    joint->side = side;
    joint->packing_plate = packing_plate;
    joint->M_p_Ed = M_p;
    return 1;
}

// What older blocks meant differently: the forces of a two-sided weld per weld
// (up to version 4), and a one-sided weld of plate forces without the
// eccentricity moment, which is now always taken.
static void _Update_Old_Joint(int version, Weld_Joint* joint)
{
    if (version <= 4 && joint->side == WELD_TWO_SIDED && joint->force_input == WELD_INPUT_FORCES) {
        joint->F_Ed_sigma_perp *= 2;
        joint->F_Ed_tau_perp *= 2;
        joint->F_Ed_tau_par *= 2;
        joint->F_w_Ed *= 2;
        if (!Get_Batch_Flag())
            PrintMessage("*** Die Bemessungskräfte in der Nahtwurzel werden nun auf die gesamte Nahtlänge bezogen. ***");
    }
    if (joint->verify && joint->force_input == WELD_INPUT_PLATE &&
        (joint->side == WELD_LEFT || joint->side == WELD_RIGHT) && !(joint->options & WELD_OPT_ECCENTRIC) &&
        !Get_Batch_Flag())
        PrintMessage("Einseitige Schweißnaht:\nZusatzspannungen aus Lastexzentrizität werden jetzt immer berücksichtigt");
    joint->options |= WELD_OPT_ECCENTRIC;
}

int Read_Weld_Part_Plate(FILE* file, Plate_Record* plate, const char* what)
{
    const long mark = Field_Mark(file);
    if (Plate_Read(file, plate)) return 0;
    // A plate without thickness is no part to be welded; its material as the
    // weld checks take it. The thickness stands after the plate's version.
    if (!(plate->t > 0.0))
        return Field_Refuse_At_Mark(file, Block_Token_Mark(file, mark, 1), "Blech",
                                    "%s: t = %g mm, ein Blech ohne Dicke kann nicht geschweißt werden", what,
                                    plate->t);
    return Block_Weld_Material(file, "Blech", what, &plate->material);
}

// The joint's block holds the weld and the three plates (each with its own
// version and block name), then its options and forces in one line.
int Read_Weld_Joint(FILE* file, Weld_Joint* joint)
{
    if (!file || !joint) return 1;
    Field_Clear();
    int version = 0;
    if (!Block_Begin(file, JOINT_BLOCK, nullptr, WELD_JOINT_VERSION, &version)) return 1;
    if (Read_Weld(file, &joint->weld)) return 1;
    if (!Read_Weld_Part_Plate(file, &joint->plate1, "Blech 1") ||
        !Read_Weld_Part_Plate(file, &joint->plate2, "Blech 2"))
        return 1;
    // The packing plate's thickness 0 is no packing plate; its material is
    // bounded as every other.
    Plate_Record packing;
    Plate_Init(&packing);
    if (Plate_Read(file, &packing) || !Block_Weld_Material(file, "Blech", "Futterblech", &packing.material)) return 1;
    joint->t_p = packing.t;
    Block_Resume(JOINT_BLOCK, version == WELD_JOINT_VERSION);
    // A line of the current version one field short is refused as short (a
    // real of it shifted into the side or packing plate flag was refused
    // under that flag).
    if (!Field_Line_Holds(file, JOINT_FIELD_NAMES, JOINT_FIELDS) || !_Read_Joint_Forces(file, version, joint) ||
        !_Read_Throat_Values(file, joint) || !_Read_Side_and_Packing(file, version, joint) || !Field_Line_End(file))
        return 1;
    _Update_Old_Joint(version, joint);
    return 0;
}
