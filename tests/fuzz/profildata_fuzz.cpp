// Fuzz harness of the profile database reader: the bytes as ProfilData.bin of
// a private DATA directory, searched for a main name, an alternative name and
// an empty name (halving search, pass over the alternative names, records
// read one by one); every entry found is freed.
#include "profile/profdata.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kxfuzz::Temp_Dir dir;
    if (dir.path().empty()) return 0;
    if (!kxfuzz::Write(dir.File("ProfilData.bin"), data, size)) return 0;
    setenv("DATA", dir.path().c_str(), 1);
    for (const char* name : {"HE 280 A", "HE280A", "", "P000"}) ProfilData_Free_Entry(ProfilData_Search(name));
    ProfilData_Find("IPE 300");
    Profil_Table_Row row;
    ProfilData_To_Table_Row("IPE300", &row);
    ProfilData_Clear_Cache();
    return 0;
}
