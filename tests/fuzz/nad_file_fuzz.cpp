// The NAD file reader: one input as an annex file, read into a set of the
// built-in defaults (every code record's reader on its section) and written
// back to a stream. An input the reader takes holds no partial factor of a
// resistance below 1.0 nor one that is no finite number, nor eta, C or
// alpha_cc outside the range of its clause (the trap marks the
// input that breaks this). The set is cleared before each input and its EC1 tables
// freed after it, so that in process no input meets what the one before left
// (the defaults keep the EC1 tables' structure as they find it).
// The file is read as the main program reads it, with denormal inputs read
// as zero and denormal results flushed (app/kxmain.cpp): there 1e-320 == 0.0,
// and a subnormal value must be told by its bits (Field_Subnormal).
#include <xmmintrin.h>

#include <cstring>

#include "nad/nadec1.h"
#include "nad/nadfile.h"
#include "nad/nadio.h"
#include "tests/fuzz/fuzz_support.h"

static NAD_Set s_set;   // file level: too large for the fuzzer's stack

// gamma_M of EN 1993 (cross-sections, members, fracture), EN 1996 and EN 1999.
static bool _Factors_Usable(const NAD_Set& set)
{
    const double factors[] = {set.ec3.ec3_1.gamma_m0, set.ec3.ec3_1.gamma_m1, set.ec3.ec3_1.gamma_m2,
                              set.ec9.gamma_m_section, set.ec9.gamma_m_member, set.ec9.gamma_m2,
                              set.ec6.gamma_m_persistent, set.ec2.gamma_c_a[0], set.ec2.gamma_s_a[0]};
    for (double f : factors) {
        if (!(f >= 1.0) || f > 1e300) return false;
    }
    // the values that scale a resistance or a limit, within their clauses' ranges
    return NAD_Value_Within(&NAD_RANGE_ETA, set.ec3.ec3_8.eta) && NAD_Value_Within(&NAD_RANGE_C_ALU, set.ec9.c) &&
           NAD_Value_Within(&NAD_RANGE_ALPHA_CC, set.ec2.alpha_cc);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    NAD_Set_Complaint_Stream(nullptr);
    FILE* stream = kxfuzz::Stream(data, size);
    if (!stream) return 0;
    memset(&s_set, 0, sizeof s_set);
    NAD_Set_Defaults(&s_set);
    const unsigned int csr = _mm_getcsr();
    _mm_setcsr(csr | 0x8040);   // flush to zero, denormals are zero
    const int read = NAD_Read_File(stream, &s_set);
    _mm_setcsr(csr);
    fclose(stream);
    if (read && !_Factors_Usable(s_set)) __builtin_trap();
    kxfuzz::Write_Back([](FILE* out) { NAD_Write_File(out, &s_set); });
    NAD_EC1_Free(&s_set.ec1);
    return 0;
}
