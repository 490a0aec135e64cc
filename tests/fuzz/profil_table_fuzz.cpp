// Fuzz harness of the profile table reader: the bytes as PROFIL of a private
// DATA directory, read by the row scan of Find_Profile_Data, by the quarter
// search (with the file's row count and with a count too large) and through
// Get_Profile_Values; beside it a ProfilData.bin of the one record of IPE 300
// (EN 10365, with the section values its dimensions give), against which the
// catalogue's state checks the row IPE300 (its plates and radii, every
// section value). The caches are emptied afterwards. DATA names the process's
// directory, set once; the files are removed after each input.
#include "profile/profdata.h"
#include "profile/proftable.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstring>

// The record of IPE 300 as the catalogue's generator writes it (the shear
// centre tenfold), names not rotated.
static std::string _Ipe_Record(void)
{
    std::string record(PROFILDATA_RECORD_SIZE, '\0');
    const char names[] = "IPE 300IPE300";
    record[0] = 0;   // shape D, rotation 0
    record[1] = 7;
    record[2] = 6;
    record[3] = 1;   // the IPE series
    memcpy(&record[PROFILDATA_HEADER_SIZE], names, sizeof names - 1);
    const struct {
        int position;
        float value;
    } values[] = {{0, 30.0f},         {1, 15.0f},          {2, 0.709999979f},      {3, 1.07000005f},
                  {4, 53.8019066f},   {5, 42.2344971f},    {6, 15.0f},             {7, 7.5f},
                  {9, 1.1601826f},    {10, 8354.2959f},    {11, 603.768127f},      {12, -6.21724894e-14f},
                  {13, -1.0658141e-13f}, {14, 8354.2959f}, {15, 556.953064f},      {16, 556.953064f},
                  {17, 628.355408f},  {18, 12.461091f},    {19, 603.768127f},      {20, 80.5024185f},
                  {21, 80.5024185f},  {22, 125.201309f},   {23, 3.3499341f},       {24, 20.1184978f},
                  {25, 125934.062f},  {26, 1.5f}};
    for (const auto& v : values)
        memcpy(&record[PROFILDATA_HEADER_SIZE + PROFILDATA_NAME_AREA + 4 * v.position], &v.value, 4);
    return record;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kxfuzz::Input_Dir dir;
    if (dir.path().empty()) return 0;
    const std::string path = dir.File("PROFIL");
    if (!kxfuzz::Write(path, data, size)) return 0;
    static const std::string s_record = _Ipe_Record();
    if (!kxfuzz::Write(dir.File("ProfilData.bin"), (const uint8_t*)s_record.data(), s_record.size())) return 0;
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
    char why[256];
    Profil_Catalogue_Section_State("IPE300", why, (int)sizeof why);
    Get_Profile_Values("IPE300", values, family);
    Profile_Values_Clear_Cache();
    ProfilData_Clear_Cache();
    return 0;
}
