// Fuzz harness of the profile table reader: the bytes as PROFIL of a private
// DATA directory, read by the row scan of Find_Profile_Data, by the quarter
// search (with the file's row count and with a count too large) and through
// Get_Profile_Values; the one-entry cache is emptied afterwards.
#include "profile/proftable.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string dir = "/tmp/profil_table_fuzz_" + std::to_string(getpid());
    mkdir(dir.c_str(), 0700);
    std::string path = dir + "/PROFIL";
    FILE* file = fopen(path.c_str(), "wb");
    if (!file) return 0;
    bool written = size == 0 || fwrite(data, 1, size, file) == size;
    if (fclose(file) != 0 || !written) return 0;
    setenv("DATA", dir.c_str(), 1);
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
    unlink(path.c_str());
    rmdir(dir.c_str());
    return 0;
}
