// catalogue_fixture.h - what the catalogue suites share: records of the
// profile database and rows of the profile table written byte by byte as the
// file formats lay them out, a private DATA directory for each case, and a
// fake profile manager in a private EXEC directory (a shell script, so that
// the profile manager counts as installed and can be started).
#ifndef KX_TESTS_PROFILE_CATALOGUE_FIXTURE_H
#define KX_TESTS_PROFILE_CATALOGUE_FIXTURE_H

#include "profile/profdata.h"
#include "profile/proflib.h"
#include "profile/profmanager.h"
#include "profile/profregistry.h"
#include "profile/proftable.h"
#include "profile/secform.h"
#include "support/kx_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace kxcatalogue {

// One record of ProfilData.bin.
struct Record {
    std::string name;
    std::string alt;
    int shape_code = 0;   // 0 D, 1 U, 2 T, 3 L, 4 R, 5 K, 6 Z, 7 E, 8 F, 9 O
    int rotation = 0;
    int series = 0;
    int flags = 0;
    std::map<int, float> values;
};

inline void Put_Float(std::string& bytes, size_t at, float value)
{
    uint32_t bits;
    memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 4; ++i) bytes[at + i] = (char)(bits >> (8 * i));
}

// The 200 bytes of a record: names rotated left by the rotation count (a
// count of 8 or more is stored as given, the bytes unchanged).
inline std::string Record_Bytes(const Record& r)
{
    std::string bytes(PROFILDATA_RECORD_SIZE, '\0');
    bytes[0] = (char)(r.shape_code << 4 | r.rotation);
    bytes[1] = (char)r.name.size();
    bytes[2] = (char)r.alt.size();
    bytes[3] = (char)r.series;
    bytes[4] = (char)r.flags;
    std::string names = r.name + r.alt;
    int n = r.rotation;
    for (size_t i = 0; i < names.size() && i < (size_t)PROFILDATA_NAME_AREA; ++i) {
        unsigned char b = (unsigned char)names[i];
        bytes[PROFILDATA_HEADER_SIZE + i] = (char)(n > 0 && n < 8 ? (b << n | b >> (8 - n)) : b);
    }
    for (const auto& v : r.values) Put_Float(bytes, PROFILDATA_HEADER_SIZE + PROFILDATA_NAME_AREA + 4 * v.first, v.second);
    return bytes;
}

// One row of PROFIL: the name blank-padded to 16, the 35 values, the family text.
inline std::string Row_Bytes(const std::string& name, const std::map<int, float>& values,
                             const std::string& family)
{
    std::string bytes(PROFIL_ROW_SIZE, '\0');
    for (int i = 0; i < PROFIL_NAME_FIELD; ++i) bytes[i] = i < (int)name.size() ? name[i] : ' ';
    for (const auto& v : values) Put_Float(bytes, PROFIL_NAME_FIELD + 4 * v.first, v.second);
    for (int i = 0; i < 4; ++i) bytes[PROFIL_NAME_FIELD + 4 * PROFIL_VALUE_COUNT + i] = family[i];
    return bytes;
}

// A catalogue section as every reader takes it: its dimensions (the
// record's values 0 to 3, the radii and slopes 26 to 38) and the section
// values 4 to 25 they give, formed as the catalogue's generator forms them
// (Catalogue_Section_Values; cm, the shear centre as it is). Every reader
// compares a record and its row with these (Profil_Catalogue_Section_State)
// and refuses other numbers, so a fixture that needs a sound catalogue
// section takes them; the suites that test the values themselves compare
// them with the published tables. Not for the zed, whose record holds the
// width of one flange.
inline std::map<int, float> Section_Values(int shape_code, int series, const std::map<int, float>& dimensions)
{
    ProfilData_Entry entry = {};
    entry.shape = "DUTLRKZEFO"[shape_code];
    entry.series = series;
    for (const auto& v : dimensions) entry.values[v.first] = v.second;
    char why[256] = "";
    EXPECT_EQ(Catalogue_Section_Values(&entry, why, (int)sizeof why), 1) << "DEBUG" << why;
    std::map<int, float> values = dimensions;
    for (int k = PV_A; k <= 25; ++k) values[k] = entry.values[k];
    return values;
}

// The record of a section of Section_Values: the shear centre (12, 13)
// stored tenfold, as the generator writes it.
inline Record Section_Record(const std::string& name, const std::string& alt, int shape_code, int series,
                             const std::map<int, float>& values)
{
    Record r;
    r.name = name;
    r.alt = alt;
    r.shape_code = shape_code;
    r.series = series;
    r.values = values;
    for (int k : {12, 13})
        if (values.count(k)) r.values[k] = values.at(k) * 10.0f;
    return r;
}

// Its row of PROFIL: the 35 values in the order of Get_Profile_Values
// (the database's 0 to 8, 10 to 27, 29, 31 to 35; 28 and 34 hold 0).
inline std::map<int, float> Section_Row(const std::map<int, float>& values)
{
    std::map<int, float> row;
    auto at = [&](int k) { return values.count(k) ? values.at(k) : 0.0f; };
    for (int k = 0; k <= 8; ++k) row[k] = at(k);
    for (int k = 9; k <= 26; ++k) row[k] = at(k + 1);
    row[27] = at(29);
    for (int k = 29; k <= 33; ++k) row[k] = at(k + 1);
    return row;
}

// A private DATA directory (and EXEC and TEMP beside it) with every cache of
// the catalogue modules emptied before and after each case.
class CatalogueTest : public kxtest::TempDirTest {
protected:
    void SetUp() override
    {
        kxtest::TempDirTest::SetUp();
        data = Path("data");
        exec = Path("exec");
        temp = Path("temp");
        for (const std::string& d : {data, exec, temp}) mkdir(d.c_str(), 0700);
        setenv("DATA", data.c_str(), 1);
        setenv("EXEC", exec.c_str(), 1);
        setenv("TEMP", temp.c_str(), 1);
        Reset_Modules();
    }
    void TearDown() override
    {
        Reset_Modules();
        unsetenv("DATA");
        unsetenv("EXEC");
        unsetenv("TEMP");
        kxtest::TempDirTest::TearDown();
    }
    static void Reset_Modules()
    {
        ProfilData_Clear_Cache();
        Profile_Values_Clear_Cache();
        Profile_Registry_Clear();
        Profile_Manager_Reset();
        Profile_Library_Reset();
    }

    void Write_Database(const std::vector<Record>& records)
    {
        std::string bytes;
        for (const Record& r : records) bytes += Record_Bytes(r);
        ASSERT_TRUE(kxtest::Write_File(data + "/ProfilData.bin", bytes));
    }
    void Write_Table(const std::string& bytes)
    {
        ASSERT_TRUE(kxtest::Write_File(data + "/PROFIL", bytes));
    }

    // An executable EXEC/<name> running the shell script body.
    void Install_Program(const std::string& name, const std::string& body)
    {
        std::string path = exec + "/" + name;
        size_t slash = name.rfind('/');
        if (slash != std::string::npos) mkdir((exec + "/" + name.substr(0, slash)).c_str(), 0700);
        ASSERT_TRUE(kxtest::Write_File(path, "#!/bin/sh\n" + body));
        chmod(path.c_str(), 0700);
    }
    // The new profile manager installed and the interface enabled, so that
    // lookups go to the profile database.
    void Use_Database()
    {
        Install_Program("Hadrun", "exit 0\n");
        Enable_Profile_Manager();
        ASSERT_EQ(Profile_Manager_Available(), 1);
    }

    std::string data, exec, temp;
};

}  // namespace kxcatalogue

#endif
