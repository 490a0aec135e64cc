// The profile database ProfilData.bin: records read field by field, names
// turned back from every rotation, the halving search over sorted names with
// its fall-back to the alternative names, the cache, the row form, and files
// that are empty, short, cut or damaged.
#include "catalogue_fixture.h"

#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using kxcatalogue::CatalogueTest;
using kxcatalogue::Record;
using kxcatalogue::Record_Bytes;

// The entry read from the bytes of one record.
struct Read_Result {
    int ok;
    ProfilData_Entry entry;
};

Read_Result Read_Bytes(const std::string& bytes)
{
    Read_Result r = {0, {}};
    FILE* f = tmpfile();
    fwrite(bytes.data(), 1, bytes.size(), f);
    rewind(f);
    r.ok = ProfilData_Read_Entry(f, &r.entry);
    fclose(f);
    return r;
}

// The names of an entry on the stack (the memory helpers pass to the C heap).
void Free_Names(ProfilData_Entry& e)
{
    free(e.name);
    free(e.alt_name);
}

std::string Text(const char* p)
{
    return p ? p : "<null>";
}

TEST(ProfilDataRecord, FieldsOfTheHeaderAndTheValueCorrections)
{
    Record r;
    r.name = "UPN 300";
    r.alt = "U300";
    r.shape_code = 1;
    r.series = 15;
    r.flags = 0x80 | 0x40 | (5 << 3) | 3;
    r.values = {{0, 30.0f}, {4, 58.8f}, {12, 55.3f}, {13, -7.0f}, {38, 1.5f}};
    Read_Result read = Read_Bytes(Record_Bytes(r));
    ASSERT_EQ(read.ok, 1);
    const ProfilData_Entry& e = read.entry;
    EXPECT_EQ(e.shape, 'U');
    EXPECT_EQ(e.series, 15);
    EXPECT_EQ(e.flag_a, 1);
    EXPECT_EQ(e.flag_b, 1);
    EXPECT_EQ(e.number_c, 5);
    EXPECT_EQ(e.number_d, 3);
    EXPECT_EQ(Text(e.name), "UPN 300");
    EXPECT_EQ(Text(e.alt_name), "U300");
    EXPECT_FLOAT_EQ(e.values[0], 30.0f);
    EXPECT_FLOAT_EQ(e.values[4], 58.8f);
    EXPECT_FLOAT_EQ(e.values[12], 5.53f);   // stored tenfold
    EXPECT_FLOAT_EQ(e.values[13], -0.7f);
    EXPECT_FLOAT_EQ(e.values[38], 1.5f);
    Free_Names(read.entry);
}

TEST(ProfilDataRecord, ShapeLettersByCodeAndUnknownCodesKeepTheLetter)
{
    const char letters[] = "DUTLRKZEFO";
    for (int code = 0; code < 16; ++code) {
        Record r;
        r.name = "X";
        r.shape_code = code;
        std::string bytes = Record_Bytes(r);
        FILE* f = tmpfile();
        fwrite(bytes.data(), 1, bytes.size(), f);
        rewind(f);
        ProfilData_Entry e = {};
        e.shape = 'q';
        ASSERT_EQ(ProfilData_Read_Entry(f, &e), 1);
        fclose(f);
        EXPECT_EQ(e.shape, code < 10 ? letters[code] : 'q') << "code " << code;
        Free_Names(e);
    }
}

// Rotations 1 to 7 are undone exactly; 0 and 8 leave the bytes; 9 to 15 have
// no meaning for a byte and give zero bytes, which make an empty name.
TEST(ProfilDataRecord, NameRotationsAreUndone)
{
    const std::string name = "HE 280 A", alt = "HE280A\xAB";
    for (int n = 0; n <= 15; ++n) {
        Record r;
        r.name = name;
        r.alt = alt;
        r.rotation = n;
        Read_Result read = Read_Bytes(Record_Bytes(r));
        ASSERT_EQ(read.ok, 1) << n;
        if (n <= 8) {
            EXPECT_EQ(Text(read.entry.name), name) << "rotation " << n;
            EXPECT_EQ(Text(read.entry.alt_name), alt) << "rotation " << n;
        } else {
            EXPECT_EQ(Text(read.entry.name), "") << "rotation " << n;
            EXPECT_EQ(Text(read.entry.alt_name), "") << "rotation " << n;
        }
        Free_Names(read.entry);
    }
}

// Name lengths from a damaged file never reach past the 39-byte name area.
TEST(ProfilDataRecord, NameLengthsAreBoundedByTheNameArea)
{
    struct Case { int l1, l2; size_t name, alt; };
    const Case cases[] = {{255, 255, 39, 0}, {30, 30, 30, 9}, {39, 1, 39, 0}, {0, 200, 0, 39}};
    for (const Case& c : cases) {
        std::string bytes = Record_Bytes(Record{});
        bytes[1] = (char)c.l1;
        bytes[2] = (char)c.l2;
        for (int i = 0; i < PROFILDATA_NAME_AREA; ++i) bytes[PROFILDATA_HEADER_SIZE + i] = 'N';
        Read_Result read = Read_Bytes(bytes);
        ASSERT_EQ(read.ok, 1);
        EXPECT_EQ(read.entry.name ? strlen(read.entry.name) : 0, c.name) << c.l1 << " " << c.l2;
        EXPECT_EQ(read.entry.alt_name ? strlen(read.entry.alt_name) : 0, c.alt) << c.l1 << " " << c.l2;
        Free_Names(read.entry);
    }
}

TEST(ProfilDataRecord, ZedWidthIsTheWholeWidthAndShortRecordsLoseNoValuesOfOthers)
{
    Record z;
    z.name = "Z 160";
    z.shape_code = 6;
    z.values = {{1, 6.5f}, {2, 0.75f}};
    Read_Result read = Read_Bytes(Record_Bytes(z));
    EXPECT_FLOAT_EQ(read.entry.values[1], 2 * 6.5f - 0.75f);
    Free_Names(read.entry);

    // A record cut after its third value: the others read as 0, not as the
    // values of the record read before into the same entry.
    FILE* f = tmpfile();
    Record full;
    full.name = "A";
    for (int k = 0; k < PROFILDATA_VALUE_COUNT; ++k) full.values[k] = 9.0f;
    Record cut;
    cut.name = "B";
    cut.values = {{0, 1.0f}, {1, 2.0f}, {2, 3.0f}};
    std::string bytes = Record_Bytes(full) + Record_Bytes(cut).substr(0, 44 + 12);
    fwrite(bytes.data(), 1, bytes.size(), f);
    rewind(f);
    ProfilData_Entry e = {};
    ASSERT_EQ(ProfilData_Read_Entry(f, &e), 1);
    ASSERT_EQ(ProfilData_Read_Entry(f, &e), 1);
    EXPECT_EQ(Text(e.name), "B");
    EXPECT_FLOAT_EQ(e.values[2], 3.0f);
    EXPECT_FLOAT_EQ(e.values[3], 0.0f);
    EXPECT_FLOAT_EQ(e.values[38], 0.0f);
    EXPECT_EQ(ProfilData_Read_Entry(f, &e), 0);
    fclose(f);
    Free_Names(e);
}

TEST(ProfilDataRecord, HeaderOrNameAreaCutIsNoRecord)
{
    Record r;
    r.name = "IPE 300";
    r.alt = "IPE300";
    std::string bytes = Record_Bytes(r);
    for (size_t size : {0, 3, 5, 20, 43}) EXPECT_EQ(Read_Bytes(bytes.substr(0, size)).ok, 0) << size;
    Read_Result read = Read_Bytes(bytes.substr(0, 44));
    EXPECT_EQ(read.ok, 1);
    Free_Names(read.entry);
}

// ---- search ------------------------------------------------------------------------

class ProfilDataSearch : public CatalogueTest {
protected:
    // n records named "P000", "P001", ... (sorted), alternative names "A000" ...
    std::vector<Record> Sorted(int n)
    {
        std::vector<Record> records;
        for (int i = 0; i < n; ++i) {
            char name[16], alt[16];
            snprintf(name, sizeof name, "P%03d", i);
            snprintf(alt, sizeof alt, "A%03d", i);
            Record r;
            r.name = name;
            r.alt = alt;
            r.rotation = i % 9;
            r.values = {{4, (float)i}};
            records.push_back(r);
        }
        return records;
    }
    // The value 4 of the record found under the name, -1 when none is.
    float Found(const char* name)
    {
        ProfilData_Entry* e = ProfilData_Search(name);
        float v = e ? e->values[4] : -1.0f;
        ProfilData_Free_Entry(e);
        return v;
    }
};

// Every main name is found by the halving search, every alternative name by the
// pass over the file, whatever the number of records; case does not matter.
TEST_F(ProfilDataSearch, EveryNameOfSortedFilesOfAnySizeIsFound)
{
    for (int n : {1, 2, 3, 4, 5, 7, 8, 16, 33, 100}) {
        Write_Database(Sorted(n));
        for (int i = 0; i < n; ++i) {
            char name[16], alt[16];
            snprintf(name, sizeof name, "p%03d", i);
            snprintf(alt, sizeof alt, "A%03d", i);
            EXPECT_EQ(Found(name), (float)i) << n << " records, " << name;
            EXPECT_EQ(Found(alt), (float)i) << n << " records, " << alt;
        }
        EXPECT_EQ(Found("P999"), -1.0f) << n;
        EXPECT_EQ(Found("P0005"), -1.0f) << n;
        EXPECT_EQ(Found(""), -1.0f) << n;
    }
}

// A main name out of sort order is missed by the halving search, and the
// pass compares alternative names only.
TEST_F(ProfilDataSearch, MainNameOutOfOrderIsNotFound)
{
    std::vector<Record> records = Sorted(9);
    records[2].name = "ZZZ";
    Write_Database(records);
    EXPECT_EQ(Found("ZZZ"), -1.0f);
    EXPECT_EQ(Found("A002"), 2.0f);
}

TEST_F(ProfilDataSearch, RecordWithoutNamesNeverMatches)
{
    std::vector<Record> records = Sorted(3);
    records.insert(records.begin(), Record{});
    Write_Database(records);
    EXPECT_EQ(Found(""), -1.0f);
    EXPECT_EQ(Found("P001"), 1.0f);
}

// Files that are empty, shorter than a record or cut in a record are damaged
// (ProfilData_State): nothing in them is found, so that no rolled section is
// built of a record cut short, and the state names the fault (the batch run
// refuses such a file with it). Before, the complete records of a cut file
// were searched and its damage went unsaid. A missing file is missing, a
// folder at the name damaged, a file of whole records present.
TEST_F(ProfilDataSearch, EmptyShortAndCutFiles)
{
    std::string path = data + "/ProfilData.bin";
    char where[512], why[160];
    EXPECT_EQ(ProfilData_State(where, sizeof where, why, sizeof why), PROFILDATA_MISSING);
    EXPECT_EQ(std::string(where), path);
    ASSERT_TRUE(kxtest::Write_File(path, ""));
    EXPECT_EQ(Found("P000"), -1.0f);
    EXPECT_EQ(ProfilData_State(where, sizeof where, why, sizeof why), PROFILDATA_DAMAGED);

    std::string one = Record_Bytes(Sorted(1)[0]);
    ASSERT_TRUE(kxtest::Write_File(path, one.substr(0, 120)));
    EXPECT_EQ(Found("P000"), -1.0f);
    EXPECT_EQ(Found("A000"), -1.0f);

    std::string bytes;
    for (const Record& r : Sorted(6)) bytes += Record_Bytes(r);
    ASSERT_TRUE(kxtest::Write_File(path, bytes.substr(0, 5 * PROFILDATA_RECORD_SIZE + 77)));
    for (int i = 0; i < 6; ++i) {
        char name[16];
        snprintf(name, sizeof name, "P%03d", i);
        EXPECT_EQ(Found(name), -1.0f) << name;
    }
    EXPECT_EQ(ProfilData_State(where, sizeof where, why, sizeof why), PROFILDATA_DAMAGED);
    EXPECT_NE(std::string(why).find("1077 Bytes"), std::string::npos) << why;

    ASSERT_TRUE(kxtest::Write_File(path, bytes.substr(0, 5 * PROFILDATA_RECORD_SIZE)));
    EXPECT_EQ(ProfilData_State(where, sizeof where, why, sizeof why), PROFILDATA_PRESENT);
    EXPECT_EQ(Found("P004"), 4.0f);

    ASSERT_EQ(remove(path.c_str()), 0);
    ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
    EXPECT_EQ(ProfilData_State(where, sizeof where, why, sizeof why), PROFILDATA_DAMAGED);
    ASSERT_EQ(rmdir(path.c_str()), 0);
}

TEST_F(ProfilDataSearch, NoDataDirectoryOrNoFile)
{
    EXPECT_EQ(Found("P000"), -1.0f);
    Write_Database(Sorted(2));
    unsetenv("DATA");
    EXPECT_EQ(Found("P000"), -1.0f);
    EXPECT_EQ(ProfilData_Search(nullptr), nullptr);
}

// Found profiles stay in the cache while the file keeps its identity: the
// second lookup opens no file, and an alternative name finds the cached
// entry (searched once); a name the file does not hold is searched once. A file
// removed since is a changed catalogue: read again, it finds nothing.
TEST_F(ProfilDataSearch, FindAnswersFromTheCache)
{
    Write_Database(Sorted(5));
    const ProfilData_Entry* first = ProfilData_Find("P003");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ProfilData_Find("A003"), first);
    EXPECT_EQ(ProfilData_Find("P009"), nullptr);
    const long opens = ProfilData_Opens();
    EXPECT_EQ(ProfilData_Find("p003"), first);
    EXPECT_EQ(ProfilData_Find("A003"), first);
    EXPECT_EQ(ProfilData_Find("P009"), nullptr);
    EXPECT_EQ(ProfilData_Opens(), opens);
    unlink((data + "/ProfilData.bin").c_str());
    EXPECT_EQ(ProfilData_Find("P003"), nullptr);
    EXPECT_EQ(ProfilData_Find("P004"), nullptr);
}

// A name resolves exactly: a main name wins over the same text as another
// record's alternative name, also when that record is cached already, and an
// alternative name that two records carry finds neither.
TEST_F(ProfilDataSearch, NamesResolveExactlyAndAliasesOnlyWhereUnique)
{
    std::vector<Record> records = Sorted(6);
    records[1].alt = "P004";   // the alternative name of record 1 is the main name of record 4
    records[2].alt = "TWICE";
    records[3].alt = "TWICE";
    Write_Database(records);
    EXPECT_EQ(Found("P004"), 4.0f);
    EXPECT_EQ(Found("TWICE"), -1.0f);
    EXPECT_EQ(Found("A005"), 5.0f);
    const ProfilData_Entry* first = ProfilData_Find("P001");
    ASSERT_NE(first, nullptr);
    const ProfilData_Entry* exact = ProfilData_Find("P004");
    ASSERT_NE(exact, nullptr);
    EXPECT_EQ(exact->values[4], 4.0f);
    EXPECT_EQ(ProfilData_Find("TWICE"), nullptr);
    // Found again by its alternative name, the cached entry answers.
    EXPECT_EQ(ProfilData_Find("A005"), ProfilData_Find("P005"));
}

TEST_F(ProfilDataSearch, RowFormSkipsValueNineAndNamesTheRowByTheAlternativeName)
{
    Record r;
    r.name = "HE 280 A";
    r.alt = "HE280A-with-a-long-alternative";
    for (int k = 0; k < PROFILDATA_VALUE_COUNT; ++k) r.values[k] = (float)(100 + k);
    Record plain;
    plain.name = "ZZ 1";
    plain.shape_code = 3;
    Write_Database({r, plain});
    Profil_Table_Row row;
    ASSERT_EQ(ProfilData_To_Table_Row("HE 280 A", &row), 1);
    EXPECT_EQ(row.kind, 'D');
    EXPECT_STREQ(row.name, "HE280A-with-a-long");   // cut to 18 characters
    for (int k = 0; k < PROFIL_ROW_VALUE_COUNT; ++k) {
        float expected = 100.0f + (k <= 8 ? k : k + 1);
        if (k + 1 == 12 || k + 1 == 13) expected *= 0.1f;
        EXPECT_FLOAT_EQ(row.values[k], expected) << k;
    }
    ASSERT_EQ(ProfilData_To_Table_Row("zz 1", &row), 1);
    EXPECT_EQ(row.kind, 'L');
    EXPECT_STREQ(row.name, "neues Profil   ");
    EXPECT_EQ(ProfilData_To_Table_Row("nothing", &row), 0);
}

// ---- names as people write them -------------------------------------------------------

// The catalogue's own names (the name column of data/profiles/*.csv: HE200A,
// IPEA300, U200, L100X10, R88.9X5.0, MSH200X100X8.0) from the usual spellings
// of each family, and the database names ("HE 200 B", "UPN 200", "L 100 X 10",
// "R 88.9 x 5.0(w)", "RR 200 x 100 x 8.0(w)", "QR 100 x 5.0(w)") to the
// names of their own profiles. An HE name with its blank before the series
// letter was once kept as "HE 300B", which no catalogue holds.
TEST(ProfilDataName, SpellingsGiveTheCataloguesForm)
{
    struct Case { const char* written; const char* form; int known; };
    const Case cases[] = {
        {"HEA200", "HE200A", 1}, {"HEB 300", "HE300B", 1}, {"hem100  ", "HE100M", 1},
        {"HE200A", "HE200A", 1}, {"  HEA200  ", "HE200A", 1}, {"HEB 200", "HE200B", 1},
        {"HE 200 B", "HE200B", 1}, {"HE B 200", "HE200B", 1}, {"heb200", "HE200B", 1},
        {"HEAA 300", "HE300AA", 1}, {"HE 300 AA", "HE300AA", 1}, {"HE300AA", "HE300AA", 1},
        {"IPE 300", "IPE300", 1}, {"IPE300", "IPE300", 1}, {"IPE A 300", "IPEA300", 1},
        {"IPE300A", "IPEA300", 1}, {"IPE O 400", "IPEO400", 1},
        {"UPN200", "U200", 1}, {"UPN 200", "U200", 1}, {"U 200", "U200", 1}, {"u200", "U200", 1},
        {"UPE 200", "UPE200", 1}, {"T 100", "T100", 1}, {"T100", "T100", 1},
        {"L 100x10", "L100X10", 1}, {"L100x100x10", "L100X10", 1}, {"L 100 X 10", "L100X10", 1},
        {"L 45x4,5", "L45X4.5", 1}, {"L100*10", "L100X10", 1}, {"L 150 x 90 x 10", "L150X90X10", 1},
        {"CHS 88.9x5", "R88.9X5.0", 1}, {"R 88,9 x 5", "R88.9X5.0", 1}, {"R 21.3 x 2.3(w)", "R21.3X2.3", 1},
        {"R 273 x 10", "R273.0X10.0", 1}, {"RHS 200x100x8", "MSH200X100X8.0", 1},
        {"RR 200 x 100 x 8.0(w)", "MSH200X100X8.0", 1}, {"SHS 100x5", "MSH100X100X5.0", 1},
        {"SHS 100x100x5", "MSH100X100X5.0", 1}, {"QR 100 x 5.0(w)", "MSH100X100X5.0", 1},
        {"MSH 100x100x5", "MSH100X100X5.0", 1},
        // No pattern of the catalogue's families: the name as written.
        {"HEAA", "HEAA", 0}, {"HEX200", "HEX200", 0}, {"HEA 200 A", "HEA 200 A", 0},
        {" 1/2IPE300 ", "1/2IPE300", 0}, {"C150X51X12.2", "C150X51X12.2", 0}, {"CHS 88.95x5", "CHS 88.95x5", 0},
        {"T 100x100x11", "T 100x100x11", 0}, {"L 100", "L 100", 0}, {"IPE 300.5.1", "IPE 300.5.1", 0}, {"", "", 0}};
    for (const Case& c : cases) {
        char form[40];
        EXPECT_EQ(ProfilData_Name_Form(c.written, form, (int)sizeof form), c.known) << c.written;
        EXPECT_STREQ(form, c.form) << c.written;
    }
    char small[4];
    EXPECT_EQ(ProfilData_Name_Form("HEB 200", small, (int)sizeof small), 0) << "no room for HE200B";
    EXPECT_STREQ(small, "HEB");
    EXPECT_EQ(ProfilData_Name_Form("HEB 200", nullptr, 10), 0);
}

// A name the database holds in neither of its names is found in its
// catalogue form, once the exact lookup has missed.
TEST_F(ProfilDataSearch, NamesAsPeopleWriteThemFindTheirEntry)
{
    Record heb, upn;
    heb.name = "HE 200 B";
    heb.alt = "HE200B";
    heb.values = {{4, 78.1f}};
    upn.name = "UPN 200";
    upn.alt = "U200";
    upn.values = {{4, 32.2f}};
    Write_Database({heb, upn});
    for (const char* name : {"HEB 200", "HEB200", "HE B 200", "heb200", "HE 200 B", "HE200B"}) {
        const ProfilData_Entry* e = ProfilData_Find(name);
        ASSERT_NE(e, nullptr) << name;
        EXPECT_FLOAT_EQ(e->values[4], 78.1f) << name;
    }
    for (const char* name : {"UPN200", "U 200", "u200", "UPN 200"}) {
        const ProfilData_Entry* e = ProfilData_Find(name);
        ASSERT_NE(e, nullptr) << name;
        EXPECT_FLOAT_EQ(e->values[4], 32.2f) << name;
    }
    EXPECT_EQ(ProfilData_Find("HEA 200"), nullptr);
    EXPECT_EQ(ProfilData_Find("UPE 200"), nullptr);
}

}  // namespace
