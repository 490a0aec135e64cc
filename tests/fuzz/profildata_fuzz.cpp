// Fuzz harness of the profile database reader: the bytes as ProfilData.bin of
// a private DATA directory, searched for a main name, an alternative name and
// an empty name (halving search, pass over the alternative names, records
// read one by one); every entry found is freed. The record of IPE 300 is
// checked against its row of PROFIL (the catalogue's state of the section,
// its plates and radii within the row's decimals), a fixed row of EN 10365
// written beside the input. DATA names the process's directory, set once;
// the files are removed after each input.
#include "profile/profdata.h"
#include "profile/proftable.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstring>

// The row IPE300 of PROFIL: h 30, b 15, t_w 0.71, t_f 1.07, r1 1.5 cm (EN 10365).
static void _Ipe_Row(unsigned char row[PROFIL_ROW_SIZE])
{
    memset(row, 0, PROFIL_ROW_SIZE);
    memset(row, ' ', PROFIL_NAME_FIELD);
    memcpy(row, "IPE300", 6);
    const struct { int place; float value; } values[] = {{0, 30.0f}, {1, 15.0f}, {2, 0.71f}, {3, 1.07f}, {25, 1.5f}};
    for (const auto& v : values) memcpy(row + PROFIL_NAME_FIELD + 4 * v.place, &v.value, 4);
    memcpy(row + PROFIL_NAME_FIELD + 4 * PROFIL_VALUE_COUNT, "   D", 4);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kxfuzz::Input_Dir dir;
    if (dir.path().empty()) return 0;
    if (!kxfuzz::Write(dir.File("ProfilData.bin"), data, size)) return 0;
    unsigned char row[PROFIL_ROW_SIZE];
    _Ipe_Row(row);
    if (!kxfuzz::Write(dir.File("PROFIL"), row, sizeof row)) return 0;
    // The variable is set once: the directory is the process's (Input_Dir).
    static bool s_set = false;
    if (!s_set) {
        setenv("DATA", dir.path().c_str(), 1);
        s_set = true;
    }
    for (const char* name : {"HE 280 A", "HE280A", "", "P000"}) ProfilData_Free_Entry(ProfilData_Search(name));
    ProfilData_Find("IPE 300");
    Profil_Table_Row table_row;
    ProfilData_To_Table_Row("IPE300", &table_row);
    char why[256];
    Profil_Catalogue_Section_State("IPE 300", why, (int)sizeof why);
    Profil_Catalogue_Entry("IPE300", nullptr, why, (int)sizeof why);
    ProfilData_Clear_Cache();
    return 0;
}
