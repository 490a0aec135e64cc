// sectiondata.cpp - option and code words of the section check data, the
// method word and the run-wide switches of the verification core.
// Module state: the line-model type (automatic until the main program sets
// it), the keep switch with the slots of the kept lists and the DIN
// text-table switch. The aluminium factor C of EN 1999-1-1 6.2.1(5) is the
// annex's (NAD_Get_EC9), the one home of the value the print list names.
#include "verify/sectiondata.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "dwqb/dwqb_model.h"
#include "nad/nadset.h"
#include "profile/profrecord.h"
#include "profile/proftable.h"
#include "profile/stguete.h"

// The recommended C of EN 1999-1-1 6.2.1(5), Note 2.
static const double ALU_FACTOR_C_DEFAULT = 1.2;

static int s_line_model_type = LINE_MODEL_TYPE_AUTOMATIC;
static int s_keep_results = 0;
// These slots outlive the switch: Set_Keep_Results neither frees nor clears them, so a list stored
// here stays until whoever fills the slot replaces it.
static PLO_Line_Table* s_kept_part_list = nullptr;
static Line_Forces_Table* s_kept_line_list = nullptr;
static int s_din_text_table = 0;
// Kind -1 makes Section_Warping_Rule skip its type cases, so by default the warping test of the
// model held decides alone.
static int s_model_kind = -1, s_model_type = 0;   // Set_Model_Section_Type

// Writes only the refusal text and leaves both utilisations as they are. vsnprintf cuts a longer
// line at 255 characters and still terminates it.
void Road_Result_Refuse(Road_Result* result, const char* format, ...)
{
    if (!result || !format) return;
    va_list args;
    va_start(args, format);
    vsnprintf(result->refusal, sizeof result->refusal, format, args);
    va_end(args);
}

uint32_t Section_Data_Int_Word(const Section_Check_Data* data, int word)
{
    // The bits are copied with memcpy because a float conversion would round the integer. A null
    // record or a word outside the array reads as 0, which the method word takes as nothing asked
    // for.
    uint32_t value = 0;
    if (data && word >= 0 && word < SECTION_DATA_WORDS)
        memcpy(&value, &data->words[word], sizeof value);
    return value;
}

void Set_Section_Data_Int_Word(Section_Check_Data* data, int word, uint32_t value)
{
    if (data && word >= 0 && word < SECTION_DATA_WORDS) memcpy(&data->words[word], &value, sizeof value);
}

uint32_t Section_Data_Code_Word(const Section_Check_Data* data, int word)
{
    return Section_Data_Int_Word(data, word);
}

void Set_Section_Data_Code_Word(Section_Check_Data* data, int word, int en_code, int din_code)
{
    // Masking both codes keeps a negative or oversized DIN code out of the EN half: EN 3 and DIN 2
    // give 0x00030002. The cast comes before the shift, so an EN code from 0x8000 up never shifts
    // into a sign bit.
    Set_Section_Data_Int_Word(data, word, (uint32_t)(en_code & 0xFFFF) << 16 | (uint32_t)(din_code & 0xFFFF));
}

uint32_t Fallback_Mask(int code_family)
{
    return code_family == CODE_EN_STEEL ? CHK_EL_COMPARISON : CHK_ELASTIC_GROUP;
}

const char* Section_Name_Designation(const char* name)
{
    // The result points into the given name and is valid only as long as that is. A name that ends
    // with its prefix yields "".
    return name && strlen(name) > SECTION_NAME_PREFIX ? name + SECTION_NAME_PREFIX : "";
}

// ---- method word --------------------------------------------------------------------------

// A plastic method stays only on a section prepared for it.
static uint32_t _Plastic_Method(uint32_t word, uint32_t bit, uint32_t plastic, uint32_t flags,
                                uint32_t mask)
{
    // The method's own bit and the interaction bit go first, so an unprepared section is left with
    // the elastic fallback alone.
    word &= ~(bit | CHK_INTERACTION);
    int prepared = (plastic & PLASTIC_METHOD_PREPARED) != 0;
    // TSV needs more than the prepared bit: the low four bits of the plastic word must also hold
    // one of these five kinds.
    if (bit == CHK_TSV) {
        const uint32_t kind = plastic & 0xF;
        prepared = prepared && (kind == 1 || kind == 2 || kind == 3 || kind == 14 || kind == 15);
    }
    if (!prepared) return word | mask;
    // Only the bits of the mask give way to the plastic method. For EN steel that is the
    // comparison stress alone, so requested normal and shear checks stay beside it.
    word = (word & ~mask) | bit;
    if (flags & DATA_FLAG_NO_MOMENT_FACTORS) word |= CHK_NO_MOMENT_FACTORS;
    return word;
}

// The buckling bits of EN steel.
static uint32_t _Buckling_Bits(uint32_t word, uint32_t pair0, uint32_t flags, int spatial)
{
    // Bit 0x10000 of the first option word always suppresses the in-plane check, but the
    // out-of-plane one only in a spatial run. The third bit depends on its flag alone.
    const int u = (pair0 & 0x10000) != 0;
    if ((!spatial || !u) && (flags & DATA_FLAG_BUCKLING_2)) word |= CHK_BUCKLING_OUT_OF_PLANE;
    if (!u && (flags & DATA_FLAG_BUCKLING_1)) word |= CHK_BUCKLING_IN_PLANE;
    if (flags & DATA_FLAG_BUCKLING) word |= CHK_BUCKLING;
    return word;
}

static uint32_t _Method_Bits(uint32_t method, uint32_t ct, uint32_t elastic, uint32_t flags,
                             uint32_t pair1)
{
    // Codes 0 and 2 add no method bit: the elastic method is expressed by the bits of the elastic
    // code word. A code of 6 or more is treated like 0.
    static const uint32_t METHODS[6] = {0, CHK_INTERACTION, 0, CHK_TSV, CHK_PLO, CHK_LINE_FORCES};
    uint32_t word = method < 6 ? METHODS[method] : 0;
    if (ct) word |= CHK_CT;
    if (elastic & 0x1) word |= CHK_EL_NORMAL;
    if (elastic & 0x2) word |= CHK_EL_SHEAR;
    if (elastic & 0x4) word |= CHK_EL_COMPARISON;
    if (flags & DATA_FLAG_747) word |= CHK_EL_747;
    if (flags & DATA_FLAG_749) word |= CHK_EL_749;
    if (flags & DATA_FLAG_750) word |= CHK_EL_750;
    if ((pair1 & 0x10000) && (flags & DATA_FLAG_FIRE)) word |= CHK_FIRE;
    return word;
}

// Reads the four code words, turns them into bits, then takes back what the section or the run
// can't support. The order matters: the fallbacks may set local plastic bits, which the later step
// must still see. Buckling bits come last and don't depend on the cross-section methods.
uint32_t Derive_Method_Word(const uint32_t* option_pair, const Section_Request* request,
                            const char* name, const Section_Check_Data* data, int spatial)
{
    const uint32_t pair0 = option_pair ? option_pair[0] : 0, pair1 = option_pair ? option_pair[1] : 0;
    const int family = (int)(pair0 & 0xFFFF);
    // EN steel and aluminium read the high half of each code word; DIN steel and a null option
    // pair read the low half.
    const int high = option_pair && (family == CODE_ALUMINIUM || family == CODE_EN_STEEL);
    const uint32_t mask = option_pair ? Fallback_Mask(family) : CHK_ELASTIC_GROUP;
    uint32_t half[4];
    for (int i = 0; i < 4; ++i) {
        const uint32_t code = Section_Data_Code_Word(data, DATA_METHOD_CODE + i);
        half[i] = high ? code >> 16 : code & 0xFFFF;
    }
    const uint32_t M = half[0], L = half[1], F2 = half[2], F3 = half[3];
    const int t = request ? request->words[REQUEST_SECTION_TYPE] : 0;
    // An imported section counts as having no name options, so its designation is never used to
    // find the family.
    const int n = request && t != SECTION_IMPORTED ? request->words[REQUEST_NAME_OPTIONS] : 0;
    const int s = request ? request->words[REQUEST_WORD_6] : 0;
    const char* designation = Section_Name_Designation(name);

    uint32_t word = 0;
    if (t < 0) {
        // With a negative section type only the normal stress check is possible; a request for the
        // comparison stress leads to it as well. A spatial run goes on to the buckling bits.
        if (!(pair0 & 0x20000) && (F2 & 0x5)) word = CHK_EL_NORMAL;
        if (!spatial) return word;
    } else if (!(pair0 & 0x20000)) {
        word = _Method_Bits(M, L, F2, F3, pair1);
        if (word & CHK_INTERACTION) {
            // Interaction survives only in a planar run with this request word in 1..5, and then
            // drops the elastic mask. Otherwise the mask replaces it: for DIN steel 0x1 becomes
            // 0x3FC.
            if (s >= 1 && s <= 5 && !spatial) word &= ~(mask | CHK_TSV);
            else word = (word & ~CHK_INTERACTION) | mask;
        }
        const uint32_t plastic = Section_Data_Int_Word(data, DATA_PLASTIC_METHOD);
        if (word & CHK_TSV) word = _Plastic_Method(word, CHK_TSV, plastic, F3, mask);
        if (word & CHK_PLO) word = _Plastic_Method(word, CHK_PLO, plastic, F3, mask);
        if (word & CHK_LINE_FORCES) word = _Plastic_Method(word, CHK_LINE_FORCES, plastic, F3, mask);
        // A fallback to the full elastic group also enters here, since that group contains the
        // local plastic bits. Without a double-T designation 0x3FC then ends as 0x37C, the 750 bit
        // removed.
        if (word & CHK_EL_LOCAL_PLASTIC) {
            word |= CHK_ELASTIC_CHECKS;
            if (!(n > 0 && Profile_Family_Code(designation) == FAMILY_DOUBLE_T)) word &= ~CHK_EL_750;
        }
        if (word & CHK_CT) {
            // With name options the family read from the designation replaces the request's type;
            // types 11 and 12 get no c/t classification either way.
            const int type = n > 0 ? Profile_Family_Code(designation) : t;
            if (type == 11 || type == 12) word &= ~CHK_CT;
        }
    }
    if (!option_pair || family != CODE_EN_STEEL || (pair0 & 0x40000)) return word;
    return _Buckling_Bits(word, pair0, F3, spatial);
}

// ---- switches ------------------------------------------------------------------------------

// I_T e² / 2.4e6 >= I_w: warping carries nothing worth an equilibrium.
static const double WARPING_TEST = 1 / 2.4e6;

int Warping_Free_Values(double I_w_cm6, double I_T_cm4, double e_cm)
{
    // Worked limit: I_T = 24 cm⁴ and e = 100 cm allow I_w up to 24 * 10000 / 2.4e6 = 0.1 cm⁶.
    // Equality counts as free, so I_w = 0 passes even with I_T = 0.
    return I_w_cm6 <= I_T_cm4 * WARPING_TEST * e_cm * e_cm;
}

int Line_Model_Warping_Free(double e_cm)
{
    const DWQB_Section_Values_Record& v = DWQB_Section_Values;
    return Warping_Free_Values(v.I_w, v.I_T, e_cm);
}

int Section_Warping_Rule(int kind, int type, int model_warping_free)
{
    // For a known profile the type decides before the model test, so a hollow section stays
    // WARPING_AS_ST_VENANT even when its model is free of warping.
    if (kind >= 0 && kind != PROFILE_IMPORTED) {
        if (type == PROFILE_TUBE || type == PROFILE_RECT_HOLLOW || type == PROFILE_BOX) return WARPING_AS_ST_VENANT;
        if (type == PROFILE_NONE || type == PROFILE_FLAT || type == PROFILE_ROUND || type == PROFILE_ANGLE ||
            Profile_Is_Tee(type))
            return WARPING_NOT_RESISTED;
    }
    // Compared with > 0 because -1 means that no test was made, and such a section carries
    // warping.
    return model_warping_free > 0 ? WARPING_NOT_RESISTED : WARPING_CARRIED;
}

void Set_Model_Section_Type(int kind, int type, int* previous_kind, int* previous_type)
{
    // The old pair is handed out before it is overwritten, so a caller can put it back after its
    // road.
    if (previous_kind) *previous_kind = s_model_kind;
    if (previous_type) *previous_type = s_model_type;
    s_model_kind = kind;
    s_model_type = type;
}

int Model_Warping_Rule(double e_cm)
{
    return Section_Warping_Rule(s_model_kind, s_model_type, Line_Model_Warping_Free(e_cm));
}

int Line_Model_Type_For(int section_type, int spatial)
{
    // An explicit setting overrides both arguments. Automatic gives 4 for a planar run, and for a
    // spatial one 7 for section type 12 and 1 for the rest.
    if (s_line_model_type != LINE_MODEL_TYPE_AUTOMATIC) return s_line_model_type;
    if (!spatial) return 4;
    return section_type == 12 ? 7 : 1;
}

int Set_Line_Model_Type(int type)
{
    const int previous = s_line_model_type;
    // The held line model is invalidated only on a real change, so setting the same type again
    // doesn't discard it.
    if (type != previous) {
        s_line_model_type = type;
        Line_Model_Invalidate();
    }
    return previous;
}

int Get_Line_Model_Type(void)
{
    return s_line_model_type;
}

int Set_Keep_Results(int flag)
{
    const int previous = s_keep_results;
    s_keep_results = flag ? 1 : 0;
    return previous;
}

int Get_Keep_Results(void)
{
    return s_keep_results;
}

PLO_Line_Table** Get_Kept_Part_List(void)
{
    // Hands out the address of the slot, not the list, so the caller can replace the list; it must
    // test for null while the switch is off.
    return s_keep_results ? &s_kept_part_list : nullptr;
}

Line_Forces_Table** Get_Kept_Line_List(void)
{
    return s_keep_results ? &s_kept_line_list : nullptr;
}

DIN_Text_Table_Pair Set_DIN_Text_Table(int value)
{
    const DIN_Text_Table_Pair pair = {s_din_text_table, value};
    s_din_text_table = value;
    return pair;
}

int Get_DIN_Text_Table(void)
{
    return s_din_text_table;
}

double Set_Alu_Factor_C(double c)
{
    NAD_EC9_Param* annex = NAD_Get_EC9();
    const double previous = annex->c;
    // The change reaches every reader of the annex record. A NaN fails the comparison too and
    // stores the default.
    annex->c = c > 0 ? c : ALU_FACTOR_C_DEFAULT;
    return previous;
}

double Get_Alu_Factor_C(void)
{
    return NAD_Get_EC9()->c;
}

int Line_Model_Outline_Mode(void)
{
    return (DWQB_Model.header.flags & DWQB_FLAG_OUTLINE) || DWQB_Model.outline_switch;
}

int Halve_CT_Utilisations(int description_type, double d1, double d2, double d7, double* U_internal,
                          double* U_outstand, double* U_max)
{
    // Tests 2 d7 = d1 or d2 within 0.0001: d7 = 5 with d1 = 10 meets. All pointers are checked
    // before the first halving, so either all three values change or none.
    const int meet = std::fabs(20 * d7 - 10 * d2) < 0.001 || std::fabs(20 * d7 - 10 * d1) < 0.001;
    if (description_type != 1 || !meet || !U_internal || !U_outstand || !U_max) return 0;
    *U_internal *= 0.5, *U_outstand *= 0.5, *U_max *= 0.5;
    return 1;
}

int Request_Grade_Key(const Section_Request* request, int grade_code)
{
    // The grade code must fit the low 16 bits for the table mark to stay separate.
    // Buckling_Curve_Index masks the mark off again.
    const int en = grade_code | STEEL_GRADE_EN_TABLE << 16;
    if (!request || request->words[REQUEST_MODE] == 1) return en;
    return grade_code;
}

// ---- buckling curve -----------------------------------------------------------------------

// Rolled I sections of EN 1993-1-1 Table 6.2 (S460 one curve better).
static int _Rolled_I_Curve(int axis, int s460, double h_over_b, double t)
{
    // The extra 0.001 keeps exact limits of 40 and 100 mm, and 1.2 for h/b below, in the lower
    // class despite rounding.
    const int thick = t > 40.001, very_thick = t > 100.001;
    if (h_over_b > 1.201) {
        if (!thick) return axis == 0 ? (s460 ? 0 : 1) : (s460 ? 0 : 2);
        // Slender sections over 100 mm have no curve. Those over 40 up to 100 mm fall through to
        // the last line, which they share with stocky sections up to 100 mm.
        if (very_thick) return -1;
    } else if (very_thick) {
        return s460 ? 3 : 4;
    }
    return axis == 0 ? (s460 ? 1 : 2) : (s460 ? 1 : 3);
}

int Buckling_Curve_Index(int axis, int grade_key, int type_code, double h_over_b, double t_max,
                         int name_options)
{
    const int thick = t_max > 40.001;
    if (name_options <= 0) {
        switch (type_code) {
        case 1:
        // The index climbs one curve for the second axis and one for thick plates: axis 1 with t =
        // 50 gives 2 + 1 + 1 = 4. Axis must therefore be 0 or 1.
        case 2: return 2 + axis + (thick ? 1 : 0);
        case 3:
        case 4:
        case 7:
        case 11:
        case 12: return 3;
        case 5: return 2;
        default: return -1;
        }
    }
    if (type_code > 12) return -1;
    const int grade = grade_key & 0xFFFF;
    switch (type_code) {
    case 0:
    case 8:
    case 9:
    case 10: return -1;
    case 5: return 2;
    // Grade codes 12 and 13 take the S460 column. For example h/b = 2, t = 20 and axis 1 give
    // curve 2, or 0 with one of these grades.
    case 1: return _Rolled_I_Curve(axis, grade == 12 || grade == 13, h_over_b, t_max);
    default: return 3;
    }
}

const char SECTION_CLOSED_WARPING_REASON[] =
    "Hohlprofil ohne Wölbwiderstand, Wölbkrafttorsion nach EC 3-1-1, 6.2.7(7) vernachlässigt";
const char SECTION_NO_WARPING_REASON[] = "Querschnitt ohne Wölbwiderstand";
