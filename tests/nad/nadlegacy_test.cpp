// The legacy annex list and the annexes embedded in older positions: which
// entry an embedded annex activates, broken blocks, long names and the load
// factors of an old block.
#include "nad_fixture.h"

#include "nad/nadfile.h"

namespace {

using kxnad::Default_Records;
using kxnad::Old_Annex_Records;
using kxnad::Old_Block;
using kxnad::Text_Stream;

class Legacy : public kxnad::NadTest {
protected:
    Default_Records d;

    // The records of an annex derived from the German one (number 1) whose
    // gamma_M1 is the given value.
    Default_Records German(double gamma_m1)
    {
        Default_Records r;
        r.ec2.number = r.ec3.number = r.ec5.number = 1;
        r.ec3.ec3_1.gamma_m1 = gamma_m1;
        return r;
    }

    std::string Block(int id, const std::string& name, const Default_Records& r)
    {
        return Old_Block(id, name, r.ec2, r.ec3, r.ec5, r.ec0);
    }

    // Reads an old position with the embedded annex as the position reader
    // does; returns the annex then in force.
    std::string Read_Old_Position(const Default_Records& r)
    {
        auto f = Text_Stream("POSITION 5\n\nACTIV_NAD_EC2\n" +
                             Old_Annex_Records(r.ec2, r.ec3, r.ec5, r.ec0));
        if (NAD_Read_Legacy_Position(f.get())) NAD_Set_By_Name(NAD_Legacy_Name());
        else NAD_Read_Position(f.get());
        return NAD_Get_Name();
    }

    int Count()
    {
        int count = 0;
        NAD_Legacy_List(&count);
        return count;
    }
};

TEST_F(Legacy, ListFromTheOldFile)
{
    Write("DRAM/NADs-EC2.DEF", "Kopf\n" + Block(5, "Alt", d) + Block(18, "Deutschland", German(1.1)));
    EXPECT_STREQ(NAD_Legacy_Name(), "Deutschland");
    ASSERT_EQ(Count(), 3);
    const Legacy_NAD_Entry* e = NAD_Legacy_List(nullptr);
    EXPECT_EQ(e->kind, NAD_LEGACY_BUILTIN);
    EXPECT_STREQ(e->name, "EC-Standardparameter");
    EXPECT_EQ(e->next->id, 5);
    EXPECT_EQ(e->next->kind, NAD_LEGACY_FROM_FILE);
    EXPECT_EQ(e->next->next->ec3.number, 1);
    EXPECT_DOUBLE_EQ(e->next->next->ec3.ec3_1.gamma_m1, 1.1);

    NAD_Legacy_Free_List();
    unsetenv("DRAM");
    EXPECT_STREQ(NAD_Legacy_Name(), "EC-Standardparameter");
    EXPECT_EQ(Count(), 1);
}

TEST_F(Legacy, EmbeddedDefaultsActivateTheStandardAnnex)
{
    EXPECT_EQ(Read_Old_Position(d), "EC-Standardparameter");
    EXPECT_EQ(Count(), 1);   // the embedded entry was dropped again
    EXPECT_EQ(Complaints(), "");
}

TEST_F(Legacy, AnEmbeddedAnnexOfItsOwnFallsBackToGermanyAndSaysSo)
{
    Default_Records own = d;
    own.ec3.ec3_1.gamma_m0 = 1.05;
    EXPECT_EQ(Read_Old_Position(own), "Deutschland");
    EXPECT_EQ(Count(), 2);
    EXPECT_STREQ(NAD_Legacy_Name(), "lokale Definitionen");
    EXPECT_NE(Complaints().find("eigenen Anhang"), std::string::npos);
}

TEST_F(Legacy, ABrokenBlockMatchesNoAnnex)
{
    // The embedded annex ends inside its EC2 record: none of its records was
    // read, and it must not pass for the recommended values.
    auto f = Text_Stream("ACTIV_NAD_EC2\n 2 2 2 2 2\n");
    EXPECT_EQ(NAD_Read_Legacy_Position(f.get()), 1);
    EXPECT_STREQ(NAD_Legacy_Name(), "lokale Definitionen");
}

TEST_F(Legacy, EqualValuesWinOverASharedNumber)
{
    Write("DRAM/NADs-EC2.DEF", Block(20, "Nach DE A", German(1.1)) + Block(21, "Nach DE B", German(1.2)));
    Default_Records migrate_first = German(1.2);
    Safeguard_Proper_Version();   // the old annexes become NAD files of the same names
    EXPECT_EQ(Read_Old_Position(migrate_first), "Nach DE B");
    EXPECT_EQ(Complaints(), "");
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_m1, 1.2);

    // Without equal values the first annex of the same national rules is
    // taken, and the user is told.
    EXPECT_EQ(Read_Old_Position(German(1.3)), "Nach DE A");
    EXPECT_NE(Complaints().find("\"Nach DE A\""), std::string::npos);
}

TEST_F(Legacy, LongNamesFindTheirMigratedAnnex)
{
    std::string name = "Anhang mit 27 Zeichen Namen";   // 27 characters
    ASSERT_EQ(name.size(), 27u);
    Default_Records own = d;
    own.ec3.ec3_1.gamma_m0 = 1.05;
    Write("DRAM/NADs-EC2.DEF", Block(20, name + " und mehr", own));
    Safeguard_Proper_Version();
    EXPECT_EQ(Read_Old_Position(own), name);
    EXPECT_DOUBLE_EQ(NAD_Get_EC3()->ec3_1.gamma_m0, 1.05);
    EXPECT_EQ(Complaints(), "");
}

TEST_F(Legacy, PositionsWithoutAnOldBlock)
{
    auto f = Text_Stream("ACTIV_NADNAME\n«EC-Standardparameter»\n");
    EXPECT_EQ(NAD_Read_Legacy_Position(f.get()), 0);
    EXPECT_EQ(NAD_Read_Position(f.get()), 0);   // found: no selection followed
    EXPECT_STREQ(NAD_Get_Name(), "EC-Standardparameter");
    EXPECT_EQ(NAD_Read_Legacy_Position(nullptr), 0);
}

TEST_F(Legacy, LoadFactorsOfAnOldBlock)
{
    NAD_Legacy_Load_Factors f;
    for (double& g : f.gamma[0][0]) g = 9;
    auto other = Text_Stream("Lasten 1 2 3\n");
    NAD_Legacy_Read_Load_Factors(other.get(), &f);
    EXPECT_DOUBLE_EQ(f.gamma[0][0][0], 9);

    std::string text = "Lastfaktoren 0\n";
    for (int i = 0; i < 7; i++) text += " 1.40 0.90\n";
    for (int i = 0; i < 12; i++) text += " 0.10 0.20 0.30\n";
    auto persistent_only = Text_Stream(text);
    f.gamma[1][0][0] = 7;
    NAD_Legacy_Read_Load_Factors(persistent_only.get(), &f);
    EXPECT_DOUBLE_EQ(f.gamma[0][6][0], 1.4);
    EXPECT_DOUBLE_EQ(f.gamma[1][0][0], 7);
    EXPECT_DOUBLE_EQ(f.psi[11][2], 0.3);

    auto long_word = Text_Stream(std::string(300, 'L') + " 1 2\n");
    NAD_Legacy_Read_Load_Factors(long_word.get(), &f);
    EXPECT_DOUBLE_EQ(f.gamma[0][6][0], 1.4);
}

}  // namespace
