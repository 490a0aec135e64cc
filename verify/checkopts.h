// checkopts.h - small services around the cross-section check: the option
// pair of a check from an object record of kinds 211..214 (steel) and
// 261..264 (aluminium), the option pair of a code family, the grade
// dispatchers by a kind word (2 aluminium, anything else steel; the
// cross-section check takes its strengths through them) and the getters of a
// holder record.
#ifndef KX_VERIFY_CHECKOPTS_H
#define KX_VERIFY_CHECKOPTS_H

#include <cstdint>

// The three switches of an object record.
struct Check_Object_Switches {
    int32_t first, second, third;
};

// An object record: kind, two further words, the number of switches given,
// the switches, two words of its own, and the partial factors of its check
// (gamma_M first; kind 214: gamma_M1 third), or null.
struct Check_Object {
    int32_t kind;
    int32_t word_2, word_3;
    int32_t count;
    Check_Object_Switches* switches;
    int32_t word_6, word_7;
    const double* factors;
};

// A holder: ten words of its own, then the object (null: none).
struct Check_Holder {
    int32_t words[10];
    Check_Object* object;
};

// An option pair of the check, both words as Check_Cross_Section reads them.
struct Check_Option_Pair_Value {
    uint32_t word[2];
};

// Bits of an option pair's first word besides the code family.
enum : uint32_t { OPTION_PAIR_FLAG = 0x10000, OPTION_PAIR_NO_METHOD = 0x20000,
                  OPTION_PAIR_NO_BUCKLING = 0x40000 };

// Object kinds with an option pair.
enum { CHECK_OBJECT_STEEL = 211, CHECK_OBJECT_STEEL_LAST = 214, CHECK_OBJECT_ALU = 261,
       CHECK_OBJECT_ALU_2 = 262, CHECK_OBJECT_ALU_4 = 264 };

Check_Option_Pair_Value Check_Option_Pair(const Check_Object* object);
Check_Option_Pair_Value Check_Option_Pair_Of(const Check_Holder* holder);
// Word 0 as Check_Option_Pair; word 1 is 0x10000 for kind 214, else 0.
Check_Option_Pair_Value Check_Option_Word(const Check_Object* object);
Check_Option_Pair_Value Check_Option_Word_Of(const Check_Holder* holder);
// Word 0: the low 16 bits of word, plus 0x10000 for family 1; word 1: 2 for
// family 2, 0x10000 for family 1, else 0.
Check_Option_Pair_Value Code_Family_Pair(int family, uint32_t word);

// The holder's object, its seventh word, and its first word twice; null or 0
// without holder or object.
Check_Object* Check_Holder_Object(const Check_Holder* holder);
int32_t       Check_Holder_Word_7(const Check_Holder* holder);
Check_Option_Pair_Value Check_Holder_Kind_Pair(const Check_Holder* holder);

// Kind word 2: aluminium (f_o, E of the alloy); other kinds: steel of the
// grade key (f_y at the thickness in mm); no kind word: 235 N/mm², 210000
// N/mm², "?????". G (may be null) is preset to 81000.
double      Grade_Yield_Strength(const int* kind, int grade_key, double thickness);
double      Grade_Moduli(const int* kind, int grade_key, double* G);
const char* Grade_Name(const int* kind, int grade_key);

#endif
