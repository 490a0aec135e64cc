// Fuzz harness of the profile database reader: the bytes as ProfilData.bin of
// a private DATA directory, searched for a main name, an alternative name and
// an empty name (halving search, pass over the alternative names, records
// read one by one); every entry found is freed.
#include "profile/profdata.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string dir = "/tmp/profildata_fuzz_" + std::to_string(getpid());
    mkdir(dir.c_str(), 0700);
    std::string path = dir + "/ProfilData.bin";
    FILE* file = fopen(path.c_str(), "wb");
    if (!file) return 0;
    bool written = size == 0 || fwrite(data, 1, size, file) == size;
    if (fclose(file) != 0 || !written) return 0;
    setenv("DATA", dir.c_str(), 1);
    for (const char* name : {"HE 280 A", "HE280A", "", "P000"}) ProfilData_Free_Entry(ProfilData_Search(name));
    ProfilData_Find("IPE 300");
    Profil_Table_Row row;
    ProfilData_To_Table_Row("IPE300", &row);
    ProfilData_Clear_Cache();
    unlink(path.c_str());
    rmdir(dir.c_str());
    return 0;
}
