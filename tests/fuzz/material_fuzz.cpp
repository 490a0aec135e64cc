// Fuzz harness of the material blocks: any bytes as a plate block (the plate's
// dimensions and its material block) and as a partial-factor block. The
// material is evaluated as a steel of the grade tables and as an aluminium
// alloy, so that no annex is loaded; a block that was read is judged by the
// readers of every file (its grade against the family's table, a user's
// values against their bounds). The batch flag keeps the version check
// silent.
#include "lib/texttools.h"
#include "profile/gammam.h"
#include "profile/material.h"
#include "profile/plate.h"
#include "tests/fuzz/fuzz_support.h"

#include <initializer_list>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Set_Batch_Flag(1);
    FILE* file = kxfuzz::Stream(data, size);
    if (file == nullptr) return 0;
    for (int family : {MATERIAL_STEEL_TABLES, MATERIAL_ALUMINIUM}) {
        rewind(file);
        Plate_Record plate;
        Plate_Init(&plate);
        plate.material.family = family;
        if (Plate_Read(file, &plate) == 0) Material_Refuse_User_Values(file, &plate.material, "Blech", "Blech 1");
    }
    rewind(file);
    GammaM_Record factors;
    GammaM_Init(&factors);
    GammaM_Read(file, &factors);
    fclose(file);
    return 0;
}
