// Fuzz harness of the profile table reader: the bytes as PROFIL of a private
// DATA directory, read by the row scan of Find_Profile_Data, by the quarter
// search (with the file's row count and with a count too large) and through
// Get_Profile_Values; the one-entry cache is emptied afterwards. DATA names
// the process's directory, set once; the table is removed after each input.
#include "profile/proftable.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kxfuzz::Input_Dir dir;
    if (dir.path().empty()) return 0;
    const std::string path = dir.File("PROFIL");
    if (!kxfuzz::Write(path, data, size)) return 0;
    // The variable is set once: the directory is the process's (Input_Dir).
    static bool s_set = false;
    if (!s_set) {
        setenv("DATA", dir.path().c_str(), 1);
        s_set = true;
    }
    Find_Profile_Data("HE280A");
    float values[PROFIL_VALUE_COUNT];
    char family[PROFIL_FAMILY_SIZE];
    FILE* table = fopen(path.c_str(), "rb");
    if (table) {
        int rows = Profil_Table_Row_Count(table);
        for (int count : {rows, rows + 7}) {
            char key[] = "IPE300";
            Profil_Table_Search(key, table, count, values, family);
        }
        fclose(table);
    }
    Get_Profile_Values("L100X10", values, family);
    Profile_Values_Clear_Cache();
    return 0;
}
