// Fuzz harness of the profile database reader: the bytes as ProfilData.bin of
// a private DATA directory, searched for a main name, an alternative name and
// an empty name (halving search, pass over the alternative names, records
// read one by one); every entry found is freed. The record of IPE 300 is
// checked against its row of PROFIL (the catalogue's state of the section,
// its plates and radii within the row's decimals, every section value of
// record and row against those its dimensions give), a fixed row of EN 10365
// written beside the input; the record of "RD 20" against its dimensions.
// DATA names the process's directory, set once; the files are removed after
// each input.
#include "profile/profdata.h"
#include "profile/proftable.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstring>

// The row IPE300 of PROFIL as the catalogue's generator writes it (EN 10365:
// h 30, b 15, t_w 0.71, t_f 1.07, r1 1.5 cm) with the section values its
// dimensions give, against which every reader checks the record and the row.
static void _Ipe_Row(unsigned char row[PROFIL_ROW_SIZE])
{
    memset(row, 0, PROFIL_ROW_SIZE);
    memset(row, ' ', PROFIL_NAME_FIELD);
    memcpy(row, "IPE300", 6);
    const struct {
        int place;
        float value;
    } values[] = {{0, 30.0f},          {1, 15.0f},          {2, 0.709999979f},    {3, 1.07000005f},
                  {4, 53.8019066f},    {5, 42.2344971f},    {6, 15.0f},           {7, 7.5f},
                  {9, 8354.2959f},     {10, 603.768127f},   {11, -6.21724894e-15f}, {12, -1.0658141e-14f},
                  {13, 8354.2959f},    {14, 556.953064f},   {15, 556.953064f},    {16, 628.355408f},
                  {17, 12.461091f},    {18, 603.768127f},   {19, 80.5024185f},    {20, 80.5024185f},
                  {21, 125.201309f},   {22, 3.3499341f},    {23, 20.1184978f},    {24, 125934.062f},
                  {25, 1.5f}};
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
    // a record without its row (a round bar by its closed forms, or any other)
    Profil_Catalogue_Section_State("RD 20", why, (int)sizeof why);
    ProfilData_Clear_Cache();
    return 0;
}
