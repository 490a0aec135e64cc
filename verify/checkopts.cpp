// checkopts.cpp - option pairs of object records and code families, holder
// getters and grade dispatchers. No state.
#include "verify/checkopts.h"

#include "profile/alguete.h"
#include "profile/stguete.h"

// Turns object records and code families into two-word option pairs, and sends grade queries to
// the aluminium or the steel tables. The holder functions unwrap their object and pass it on, null
// included, so a missing holder gives the same result as a missing object. Pairs of records are
// built in one place; the word variants start from that pair and replace its second word.
static const int KIND_ALUMINIUM = 2;
static const double DEFAULT_F_Y = 235.0, DEFAULT_E = 210000.0, DEFAULT_G = 81000.0;

// The code of kinds 211 and 261: the family, with 0x10000 when the first
// switch is given and set.
static uint32_t _Switched_Code(const Check_Object* object, uint32_t family)
{
    // The count guards the switches: at 0 the family comes back bare even if a block is attached.
    // An aluminium record with first set gives 0x10000 | 2 = 0x10002.
    if (!object->switches || object->count <= 0) return family;
    return object->switches->first ? (family | OPTION_PAIR_FLAG) : family;
}

Check_Option_Pair_Value Check_Option_Pair(const Check_Object* object)
{
    if (!object) return {{0, 0}};
    uint32_t c;
    switch (object->kind) {
    case CHECK_OBJECT_ALU: c = _Switched_Code(object, 2); break;
    case CHECK_OBJECT_STEEL: c = _Switched_Code(object, 1); break;
    case 212:
    case 213:
    case CHECK_OBJECT_STEEL_LAST: c = OPTION_PAIR_FLAG | 1; break;
    case CHECK_OBJECT_ALU_2:
    case CHECK_OBJECT_ALU_4: c = OPTION_PAIR_FLAG | 2; break;
    default: return {{0, 0}};
    }
    const Check_Object_Switches* s = object->switches;
    // A switch takes effect only if the count covers it, so a set third is ignored at count 2.
    // Kind 214 with count 3 and both set gives 0x10001 | 0x20000 | 0x40000 = 0x70001.
    if (s && object->count >= 2) {
        if (s->second) c |= OPTION_PAIR_NO_METHOD;
        if (object->count >= 3 && s->third) c |= OPTION_PAIR_NO_BUCKLING;
    }
    return {{c, c}};
}

Check_Option_Pair_Value Check_Option_Pair_Of(const Check_Holder* holder)
{
    return Check_Option_Pair(Check_Holder_Object(holder));
}

Check_Option_Pair_Value Check_Option_Word(const Check_Object* object)
{
    Check_Option_Pair_Value pair = Check_Option_Pair(object);
    pair.word[1] = object && object->kind == CHECK_OBJECT_STEEL_LAST ? (uint32_t)OPTION_PAIR_FLAG : 0u;
    return pair;
}

Check_Option_Pair_Value Check_Option_Word_Of(const Check_Holder* holder)
{
    return Check_Option_Word(Check_Holder_Object(holder));
}

Check_Option_Pair_Value Code_Family_Pair(int family, uint32_t word)
{
    // The mask drops flags already present in word: 0x70001 with family 1 comes out as 0x10001.
    Check_Option_Pair_Value pair = {{word & 0xFFFF, 0}};
    if (family == 1) pair.word[0] |= OPTION_PAIR_FLAG, pair.word[1] = OPTION_PAIR_FLAG;
    else if (family == 2) pair.word[1] = 2;
    return pair;
}

Check_Object* Check_Holder_Object(const Check_Holder* holder)
{
    return holder ? holder->object : nullptr;
}

int32_t Check_Holder_Word_7(const Check_Holder* holder)
{
    const Check_Object* object = Check_Holder_Object(holder);
    return object ? object->word_7 : 0;
}

Check_Option_Pair_Value Check_Holder_Kind_Pair(const Check_Holder* holder)
{
    const Check_Object* object = Check_Holder_Object(holder);
    const uint32_t kind = object ? (uint32_t)object->kind : 0;
    return {{kind, kind}};
}

double Grade_Yield_Strength(const int* kind, int grade_key, double thickness)
{
    if (!kind) return DEFAULT_F_Y;
    if (*kind == KIND_ALUMINIUM) return Alu_Grade_f0(grade_key);
    return Steel_Grade_fy(grade_key, thickness);
}

double Grade_Moduli(const int* kind, int grade_key, double* G)
{
    // Preset before the dispatch, so that G is defined without a kind too.
    if (G) *G = DEFAULT_G;
    if (!kind) return DEFAULT_E;
    if (*kind == KIND_ALUMINIUM) return Alu_Grade_Moduli(grade_key, G);
    return Steel_Grade_Moduli(grade_key, G);
}

const char* Grade_Name(const int* kind, int grade_key)
{
    if (!kind) return "?????";
    if (*kind == KIND_ALUMINIUM) return Alu_Grade_Name(grade_key);
    return Steel_Grade_Name(grade_key);
}
