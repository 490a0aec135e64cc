// Fuzz harness of the profile database reader: the bytes as ProfilData.bin of
// a private DATA directory, searched for a main name, an alternative name and
// an empty name (halving search, pass over the alternative names, records
// read one by one); every entry found is freed. DATA names the process's
// directory, set once; the database is removed after each input.
#include "profile/profdata.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kxfuzz::Input_Dir dir;
    if (dir.path().empty()) return 0;
    if (!kxfuzz::Write(dir.File("ProfilData.bin"), data, size)) return 0;
    // The variable is set once: the directory is the process's (Input_Dir).
    static bool s_set = false;
    if (!s_set) {
        setenv("DATA", dir.path().c_str(), 1);
        s_set = true;
    }
    for (const char* name : {"HE 280 A", "HE280A", "", "P000"}) ProfilData_Free_Entry(ProfilData_Search(name));
    ProfilData_Find("IPE 300");
    Profil_Table_Row row;
    ProfilData_To_Table_Row("IPE300", &row);
    ProfilData_Clear_Cache();
    return 0;
}
