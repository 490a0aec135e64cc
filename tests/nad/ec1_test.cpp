// The snow and wind tables: the structure file, the value files of the
// built-in and the user's annexes, the tables that an annex number drops, the
// user's value file written and read back, comparison and copy.
#include "nad_fixture.h"

#include "nad/nadec1.h"

#include <cstring>

namespace {

// Takes the tables through their life in small files written for one test at a time.
// NAD_EC1_Load_Structure has to run first, since it creates the tables that the value loaders then
// fill; a table's loaded flag tells whether it holds values. Table n stands at index n - 1, and
// its values lie row by row, so a cell is values[row * columns + column]. The tests share the
// member tables, which starts zeroed and is freed after each test; further sets are local and
// freed by the test itself.
class Ec1Tables : public kxnad::NadTest {
protected:
    NAD_EC1_Tables tables = {};

    void TearDown() override
    {
        // Also runs after tests that loaded nothing into tables, so freeing must accept a zeroed
        // struct.
        NAD_EC1_Free(&tables);
        NadTest::TearDown();
    }

    // Replaces the whole structure file, so a test calls it before the NAD_EC1_Load_Structure that
    // is to read it.
    void Structure(const std::string& text) { Write("DATA/NAD/WUSL-Tabs.def", text); }

    // A structure of the given tables, each of rows x columns.
    static std::string Description(int n, int columns, int rows)
    {
        // Two groups of four layout numbers come before the dimensions, and columns are written
        // before rows. The groups differ so that a test can tell a stored difference from the raw
        // number.
        return "#TAB" + std::to_string(n) + "\nTitle " + std::to_string(n) + "\nSub\n 1 2 3 4\n 5 7 7 8\n " +
               std::to_string(columns) + " " + std::to_string(rows) + " Word\n";
    }
};

TEST_F(Ec1Tables, ShippedTablesOfTheGermanAnnex)
{
    // The result is the number of tables created, not a plain success flag.
    EXPECT_EQ(NAD_EC1_Load_Structure(&tables), 2);
    ASSERT_NE(tables.table[0], nullptr);
    ASSERT_NE(tables.table[1], nullptr);
    EXPECT_STREQ(tables.table[0]->title, "Windzonen");
    EXPECT_EQ(tables.table[0]->columns, 2);
    EXPECT_EQ(tables.table[0]->rows, 4);
    EXPECT_STREQ(tables.table[1]->word, "Zone");
    NAD_EC1_Load_Standard(&tables);
    EXPECT_EQ(tables.data[0], 2);
    EXPECT_EQ(tables.table[0]->loaded, 0);   // EN 1991 recommends no zone values
    EXPECT_EQ(NAD_EC1_Load(0, "Deutschland", &tables), 1);
    // A number other than 0 gives variant 2; 0 gives variant 1.
    NAD_EC1_Set_Number(&tables, 1);
    EXPECT_EQ(tables.variant, 2);
    const NAD_EC1_Table* wind = tables.table[0];
    const NAD_EC1_Table* snow = tables.table[1];
    ASSERT_EQ(wind->loaded, 1);
    // DIN EN 1991-1-4/NA: wind zone 4, v_b,0 = 30.0 m/s and q_b,0 = 0.56 kN/m².
    EXPECT_DOUBLE_EQ(wind->values[3 * 2 + 0], 30.0);
    EXPECT_DOUBLE_EQ(wind->values[3 * 2 + 1], 0.56);
    // DIN EN 1991-1-3/NA: zone 2, s_k = 0.25 + 1.91 ((A + 140) / 760)², at least 0.85.
    EXPECT_DOUBLE_EQ(snow->values[1 * 3 + 0], 0.25);
    EXPECT_DOUBLE_EQ(snow->values[1 * 3 + 1], 1.91);
    EXPECT_DOUBLE_EQ(snow->values[1 * 3 + 2], 0.85);
    // Compares only the first 18 characters, the length of the standard's name, so the caption may
    // go on after it.
    EXPECT_EQ(strncmp(snow->caption, "DIN EN 1991-1-3/NA", 18), 0);
}

TEST_F(Ec1Tables, StructureFileEdges)
{
    // Numbers 0 and 11 lie outside the table range, "#TAB" has no number, and table 4 breaks off
    // after three layout numbers. They are passed over without a complaint, and table 3 between
    // them is still read.
    Structure("#TAB0\nA\nB\n 0 0 0 0\n 0 0 0 0\n 1 1 W\n"
              "#TAB11\nA\nB\n 0 0 0 0\n 0 0 0 0\n 1 1 W\n"
              "#TAB\nA\nB\n 0 0 0 0\n 0 0 0 0\n 1 1 W\n" +
              Description(3, 2, 2) + "#TAB4\nA\nB\n 1 2 3\n");
    EXPECT_EQ(NAD_EC1_Load_Structure(&tables), 1);
    for (int i = 0; i < NAD_EC1_TABLES; i++) EXPECT_EQ(tables.table[i] != nullptr, i == 2) << i;
    const NAD_EC1_Table* t = tables.table[2];
    EXPECT_STREQ(t->title, "Title 3");
    // From the groups 1 2 3 4 and 5 7 7 8: 5 - 1 = 4 and 7 - 2 = 5, while the third number, 7, is
    // kept as read.
    EXPECT_EQ(t->layout2[0], 4);   // held as the difference to the first group
    EXPECT_EQ(t->layout2[1], 5);
    EXPECT_EQ(t->layout2[2], 7);
    EXPECT_EQ(t->values[3], 0.0);
    EXPECT_EQ(Complaints(), "");
}

TEST_F(Ec1Tables, DimensionsBeyondTheLimitsAreRefused)
{
    struct Case {
        int columns, rows;
    };
    // No columns, a negative row count, one column above the limit, and a row count that fits an
    // int but is far too large for a table.
    const Case cases[] = {{0, 3}, {3, -1}, {NAD_EC1_MAX_COLUMNS + 1, 1}, {1, 2000000000}};
    for (const Case& c : cases) {
        // The same struct is loaded again in each pass, so the previous pass's tables are released
        // first.
        NAD_EC1_Free(&tables);
        Structure(Description(1, 2, 2) + Description(2, c.columns, c.rows) + Description(3, 1, 1));
        EXPECT_EQ(NAD_EC1_Load_Structure(&tables), 1) << c.columns << " x " << c.rows;
        EXPECT_NE(tables.table[0], nullptr);
        EXPECT_EQ(tables.table[1], nullptr);
        EXPECT_EQ(tables.table[2], nullptr);   // the refusal ends the structure
    }
    EXPECT_NE(Complaints().find("Tabelle 2"), std::string::npos);
    // Complaints add up over the loop: one line for each of the four cases.
    EXPECT_EQ(kxtest::Lines(Complaints()).size(), 4u);
}

TEST_F(Ec1Tables, TableIntegersAreBoundedByTheirCount)
{
    Structure(Description(1, 1, 1));
    NAD_EC1_Load_Structure(&tables);
    // After ~TAB99 comes the count, then a number that is not stored, then the integers. Block X
    // announces 12, more than the array takes; block Y announces -5, which must store nothing.
    Write("values", "#NAD\nX\n1\n~TAB99\n 12 0 1 2 3 4 5 6 7 8 9 10 11 12\n"
                    "#NAD\nY\n1\n~TAB99\n -5 0 9 9\n~DATA\n 7 3 4\n");
    NAD_EC1_Load_From(Path("values").c_str(), "X", &tables);
    for (int i = 0; i < NAD_EC1_TABLES; i++) EXPECT_EQ(tables.table_ints[i], i + 1);
    NAD_EC1_Load_From(Path("values").c_str(), "Y", &tables);
    // Still the 1 from block X: the 9 of block Y was not taken, and the ~DATA after it is read all
    // the same.
    EXPECT_EQ(tables.table_ints[0], 1);
    // The leading 7 of the ~DATA line is not stored; data begins with the second number.
    EXPECT_EQ(tables.data[0], 3);
    EXPECT_EQ(tables.data[1], 4);
}

TEST_F(Ec1Tables, AnnexNumberDropsTable8Or9)
{
    Structure(Description(8, 1, 1) + Description(9, 1, 1));
    NAD_EC1_Load_Structure(&tables);
    Write("values", "#NAD\nA\n1\n~TAB8\ncap 8\n 1.5\n~TAB9\ncap 9\n 2.5\n");
    for (int number : {0, 3}) {
        // Loaded anew in each pass, because NAD_EC1_Set_Number has dropped one of the two tables
        // in the pass before.
        NAD_EC1_Load_From(Path("values").c_str(), "A", &tables);
        NAD_EC1_Set_Number(&tables, number);
        EXPECT_EQ(tables.table[7]->loaded, number != 0) << number;
        EXPECT_EQ(tables.table[8]->loaded, number == 0) << number;
        // A dropped table loses its caption as well as its loaded flag.
        EXPECT_EQ(tables.table[7]->caption == nullptr, number == 0) << number;
        EXPECT_EQ(tables.variant, number ? 2 : 1);
    }
}

TEST_F(Ec1Tables, UserFileRoundTripAndNameMatching)
{
    Structure(Description(1, 2, 2) + Description(2, 1, 3));
    NAD_EC1_Load_Structure(&tables);
    NAD_EC1_Table* t = tables.table[0];
    const double values[4] = {1.23456, -2.5, 1000.0004, 0};
    memcpy(t->values, values, sizeof values);
    t->loaded = 1;
    tables.data[0] = 5;
    tables.table_ints[9] = 42;
    tables.variant = 2;
    NAD_EC1_Write_User_File(0, "Deutschland Nord", &tables);
    // Gives the second block another integer, so that reading shows which block was taken. The
    // first argument 1 adds the block behind the one already written.
    tables.table_ints[9] = 43;
    NAD_EC1_Write_User_File(1, "Second", &tables);
    std::string file = kxtest::Read_All(Path("DRAM/WUSL-NADs.def"));
    // Values are written with three decimals, so 1.23456 comes back as 1.235 and 1000.0004 as
    // 1000. The empty line after ~TAB1 is the missing caption, and table 2, not loaded, gets no
    // section.
    EXPECT_NE(file.find("#NAD\nDeutschland Nord\n2\n\n~DATA\n1 5 0\n\n~TAB1\n\n  1.235 -2.500\n"
                        " 1000.000  0.000\n\n~TAB99\n 10 0 0 0 0 0 0 0 0 0 0 42\n\n#NAD\nSecond\n"),
              std::string::npos)
        << file;

    NAD_EC1_Tables read = {};
    Structure(Description(1, 2, 2) + Description(2, 1, 3));
    NAD_EC1_Load_Structure(&read);
    // "Deutschland" matches the block whose name begins with it.
    EXPECT_EQ(NAD_EC1_Load(1, "Deutschland", &read), 1);
    EXPECT_DOUBLE_EQ(read.table[0]->values[0], 1.235);
    EXPECT_DOUBLE_EQ(read.table[0]->values[2], 1000.0);
    EXPECT_EQ(read.table[0]->loaded, 1);
    EXPECT_EQ(read.table[1]->loaded, 0);
    // The block that directly follows a read one is examined too: "Second"
    // does not match, so the integers stay those of the first block.
    EXPECT_EQ(read.table_ints[9], 42);
    EXPECT_EQ(NAD_EC1_Load(1, "Second", &read), 1);
    EXPECT_EQ(read.table_ints[9], 43);
    // The result 1 says that the file could be read, not that the name was found.
    EXPECT_EQ(NAD_EC1_Load(1, "Third", &read), 1);   // no block: unchanged
    EXPECT_EQ(read.table_ints[9], 43);
    NAD_EC1_Free(&read);

    unsetenv("DRAM");
    NAD_EC1_Write_User_File(0, "X", &tables);
    EXPECT_NE(Complaints().find("DRAM nicht gesetzt"), std::string::npos);
    // Without DRAM there is no user file to read, hence 0 here.
    EXPECT_EQ(NAD_EC1_Load(1, "X", &tables), 0);
}

TEST_F(Ec1Tables, ComparisonAndCopy)
{
    Structure(Description(1, 2, 1) + Description(2, 1, 1));
    NAD_EC1_Tables a = {}, b = {};
    NAD_EC1_Load_Structure(&a);
    NAD_EC1_Load_Structure(&b);
    EXPECT_EQ(NAD_EC1_Differs(&a, &b), 0);
    // A table loaded on one side only is a difference, even though the values are still equal.
    a.table[0]->loaded = 1;
    EXPECT_EQ(NAD_EC1_Differs(&a, &b), 1);
    b.table[0]->loaded = 1;
    // Values are compared with a tolerance: 0.00005 against 0 counts as equal, 0.001 does not.
    b.table[0]->values[1] = 0.00005;
    EXPECT_EQ(NAD_EC1_Differs(&a, &b), 0);
    b.table[0]->values[1] = 0.001;
    EXPECT_EQ(NAD_EC1_Differs(&a, &b), 1);
    b.variant = 2;   // not compared
    b.table[0]->values[1] = 0;
    EXPECT_EQ(NAD_EC1_Differs(&a, &b), 0);
    b.data[1] = 1;
    EXPECT_EQ(NAD_EC1_Differs(&a, &b), 1);

    a.table[0]->values[0] = 4.5;
    a.table_ints[3] = 8;
    b.table[1]->loaded = 1;
    // The target comes first: b takes over a's values, integers and loaded flags, but its caption
    // becomes a fixed text.
    NAD_EC1_Copy(&b, &a);
    EXPECT_STREQ(b.table[0]->caption, "benutzerdefiniert, editierbar");
    EXPECT_DOUBLE_EQ(b.table[0]->values[0], 4.5);
    EXPECT_EQ(b.table[1]->loaded, 0);   // the source's table 2 was not loaded
    EXPECT_EQ(b.table_ints[3], 8);
    EXPECT_EQ(b.variant, 2);

    // Tables of other dimensions neither compare equal nor take the values.
    Structure(Description(1, 1, 1));
    NAD_EC1_Tables small = {};
    NAD_EC1_Load_Structure(&small);
    // Set so that the flag agrees with that of a's table 1, which has two columns against one
    // here.
    small.table[0]->loaded = 1;
    EXPECT_EQ(NAD_EC1_Differs(&small, &a), 1);
    NAD_EC1_Copy(&small, &a);
    // The copy clears the flag set above, so a table whose dimensions do not fit ends as not
    // loaded.
    EXPECT_EQ(small.table[0]->loaded, 0);
    NAD_EC1_Free(&a);
    NAD_EC1_Free(&b);
    NAD_EC1_Free(&small);
    EXPECT_EQ(NAD_EC1_Placeholder(), 0);
}

TEST_F(Ec1Tables, MissingFilesChangeNothing)
{
    unsetenv("DATA");
    EXPECT_EQ(NAD_EC1_Load_Structure(&tables), 0);
    // The standard's own setting, data[0] = 2, does not depend on a file, nor on any table having
    // been created.
    NAD_EC1_Load_Standard(&tables);
    EXPECT_EQ(tables.data[0], 2);
    EXPECT_EQ(NAD_EC1_Load(0, "Deutschland", &tables), 0);
    EXPECT_EQ(NAD_EC1_Load_From(Path("none").c_str(), "X", &tables), 0);
}

}  // namespace
