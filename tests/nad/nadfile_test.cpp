// The NAD file: the shipped annex files, whole files written and read back,
// sections in any order, truncated files, the key scanner, loading an annex,
// the user's annex files and the migration of the older annex file.
#include "nad_fixture.h"

#include "nad/nadfile.h"

#include <algorithm>
#include <csignal>
#include <iconv.h>
#include <vector>
#include <cstring>
#include <sys/resource.h>
#include <xmmintrin.h>

namespace {

using kxnad::Default_Records;
using kxnad::Old_Block;
using kxnad::Text_Stream;
using kxnad::Written;

class NadFile : public kxnad::NadTest {
protected:
    NAD_Set* set = nullptr;

    void SetUp() override
    {
        NadTest::SetUp();
        set = new NAD_Set();
        NAD_Set_Defaults(set);
    }
    void TearDown() override
    {
        delete set;
        NadTest::TearDown();
    }

    // A set with other values than the defaults in every record.
    static void Change_Every_Record(NAD_Set* s)
    {
        s->id = 23;
        s->number = 2;
        NAD_Copy_Name(s->name, NAD_NAME_SIZE, "Meine Werte");
        s->ec0.rail_psi[5][1] = 0.55;
        s->ec2.alpha_cc = 0.85;
        s->ec2.k_fire = s->ec2.km_fire = 1.0;   // the EC2 check forces them for number 2
        s->ec3.ec3_1.gamma_m1 = 1.15;
        s->ec3.ec3_8.gamma_mf[0] = 1.05;
        s->ec5.kdef[1] = 0.9;
        s->ec6.gamma_m_accidental = 1.25;
        s->ec9.c = 1.1;   // within 1.0 .. 1.2 (EN 1999-1-1 6.2.1(5))
    }

    static void Expect_Same(const NAD_Set& a, const NAD_Set& b)
    {
        EXPECT_EQ(a.id, b.id);
        EXPECT_EQ(a.number, b.number);
        EXPECT_STREQ(a.name, b.name);
        EXPECT_EQ(NAD_EC0_Differs(&a.ec0, &b.ec0), 0);
        EXPECT_EQ(NAD_EC2_Differs(&a.ec2, &b.ec2), 0);
        EXPECT_EQ(NAD_EC3_Differs(&a.ec3, &b.ec3), 0);
        EXPECT_EQ(NAD_EC5_Differs(&a.ec5, &b.ec5), 0);
        EXPECT_EQ(NAD_EC6_Equal(&a.ec6, &b.ec6), 1);
        EXPECT_EQ(NAD_EC9_Equal(&a.ec9, &b.ec9), 1);
    }

    // The sections of a written file by key, in the order written.
    static std::vector<std::pair<std::string, std::string>> Sections(const std::string& file)
    {
        std::vector<std::pair<std::string, std::string>> sections;
        size_t at = file.find("\n\n#EC");
        sections.push_back({"head", file.substr(0, at)});
        while (at != std::string::npos) {
            size_t next = file.find("\n\n#EC", at + 1);
            std::string body = file.substr(at, next == std::string::npos ? std::string::npos : next - at);
            sections.push_back({body.substr(2, 4), body});
            at = next;
        }
        return sections;
    }
};

TEST_F(NadFile, ShippedStandardFileHoldsTheBuiltInDefaults)
{
    std::string written = Written([&](FILE* f) { NAD_Write_File(f, set); });
    EXPECT_EQ(kxtest::Read_All(kxnad::Shipped("Standard.NAD")), written);
    EXPECT_EQ(written.substr(0, 35), "NAD/Version 1\n\n 19 «EC-Standard» 0\n");
}

TEST_F(NadFile, ShippedGermanFileHoldsTheGermanValues)
{
    ASSERT_EQ(NAD_Load(0, "Deutschland", set), 1);
    EXPECT_EQ(set->id, NAD_ID_GERMANY);
    EXPECT_EQ(set->number, 1);
    EXPECT_EQ(set->is_user, 0);
    EXPECT_STREQ(set->name, "Deutschland");
    NAD_EC3_Param de;
    NAD_EC3_Defaults_DE(&de);
    EXPECT_EQ(NAD_EC3_Differs(&set->ec3, &de), 0);
    EXPECT_DOUBLE_EQ(set->ec3.ec3_1.gamma_m1, 1.1);   // DIN EN 1993-1-1/NA
    NAD_EC9_Param ec9;
    NAD_EC9_Defaults_DE(&ec9);
    EXPECT_EQ(NAD_EC9_Equal(&set->ec9, &ec9), 1);
    NAD_EC6_Param ec6;
    NAD_EC6_Alternative_Defaults(&ec6);
    EXPECT_EQ(NAD_EC6_Equal(&set->ec6, &ec6), 1);
    EXPECT_EQ(set->ec2.number, 1);
    EXPECT_EQ(set->ec5.number, 1);
    EXPECT_EQ(set->ec5.na1, 1);
    EXPECT_DOUBLE_EQ(set->ec5.kshape_factor, 0.05);
    EXPECT_EQ(set->ec2.version, 18);
    EXPECT_EQ(set->ec5.version, 17);
}

TEST_F(NadFile, WholeFileRoundTrip)
{
    Change_Every_Record(set);
    auto f = Text_Stream(Written([&](FILE* out) { NAD_Write_File(out, set); }));
    NAD_Set* read = new NAD_Set();
    NAD_Set_Defaults(read);
    EXPECT_EQ(NAD_Read_File(f.get(), read), 1);
    set->ec2.version = 18;   // the versions written
    set->ec0.version = 5;
    Expect_Same(*read, *set);
    EXPECT_DOUBLE_EQ(read->ec0.rail_psi[5][1], 0.55);
    delete read;
}

TEST_F(NadFile, SectionsInAnyOrder)
{
    Change_Every_Record(set);
    auto sections = Sections(Written([&](FILE* out) { NAD_Write_File(out, set); }));
    ASSERT_EQ(sections.size(), 7u);
    std::string reordered = sections[0].second;
    for (int i = 6; i >= 1; i--) reordered += sections[i].second;   // "#EC9" first
    auto f = Text_Stream(reordered);
    NAD_Set* read = new NAD_Set();
    NAD_Set_Defaults(read);
    EXPECT_EQ(NAD_Read_File(f.get(), read), 1);
    set->ec2.version = 18;
    set->ec0.version = 5;
    Expect_Same(*read, *set);
    delete read;
}

TEST_F(NadFile, TruncatedFilesGiveTheDefaultsOfTheRest)
{
    Change_Every_Record(set);
    std::string file = Written([&](FILE* out) { NAD_Write_File(out, set); });
    // The file ends after "#EC3" and its EN 1993-1-1 record.
    std::string cut = file.substr(0, file.find(" EC3-8 Parameter"));
    auto f = Text_Stream(cut);
    NAD_Set* read = new NAD_Set();
    NAD_Set_Defaults(read);
    EXPECT_EQ(NAD_Read_File(f.get(), read), 1);
    // the EC3-8 part the section lacks is named with the sections the file lacks
    EXPECT_STREQ(NAD_Missing_Sections(), "#EC3 (Teil EC3-8), #EC5, #EC6, #EC9");
    EXPECT_DOUBLE_EQ(read->ec3.ec3_1.gamma_m1, 1.15);
    NAD_Set* defaults = new NAD_Set();
    NAD_Set_Defaults(defaults);
    EXPECT_EQ(NAD_EC3_8_Differs(&read->ec3.ec3_8, &defaults->ec3.ec3_8), 0);
    EXPECT_DOUBLE_EQ(read->ec3.ec3_8.gamma_mf[0], 1.0);
    EXPECT_EQ(NAD_EC5_Differs(&read->ec5, &defaults->ec5), 0);
    EXPECT_EQ(NAD_EC6_Equal(&read->ec6, &defaults->ec6), 1);
    EXPECT_EQ(NAD_EC9_Equal(&read->ec9, &defaults->ec9), 1);
    delete read;
    delete defaults;
}

TEST_F(NadFile, FirstLineDecidesWhetherItIsAnAnnexFile)
{
    struct Case {
        const char* text;
        int         result;
    };
    const Case cases[] = {
        {"NAD/Version 1\n\n 5 «A» 1\n", 1},
        {"NAD/Version 7\n\n 5 «A» 1\n", 1},
        // the version may stand on the next line, but it is then taken from
        // the id, and the id is missing: a deleted token is refused
        {"NAD/Version\n 5 «A» 1\n", 0},
        {"NAD/Version\n 1\n 5 «A» 1\n", 1},
        {"NAD/Version «A»\n", 0},
        {"NAD Version 1\n", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        auto f = Text_Stream(c.text);
        EXPECT_EQ(NAD_Read_File(f.get(), set), c.result) << c.text;
    }
    // Names longer than the field are cut to 27 characters.
    auto f = Text_Stream("NAD/Version 1\n 4 «" + std::string(60, 'n') + "» 0\n");
    EXPECT_EQ(NAD_Read_File(f.get(), set), 1);
    EXPECT_EQ(std::string(set->name), std::string(27, 'n'));
    EXPECT_EQ(set->number, 0);
}

// ---------------------------------------------------------------------------
// Mutations of the shipped annex: every one refused with its place
// ---------------------------------------------------------------------------

// The shipped German annex with the n-th token (from 0, counted over blanks)
// replaced by the text; an empty text deletes the token.
std::string Mutated(const std::string& text, int n, const std::string& by)
{
    int k = -1;
    for (size_t i = 0; i < text.size();) {
        if (isspace((unsigned char)text[i])) {
            i++;
            continue;
        }
        size_t end = i;
        while (end < text.size() && !isspace((unsigned char)text[end])) end++;
        if (++k == n) return text.substr(0, i) + by + text.substr(end);
        i = end;
    }
    return text;
}

// The token n (from 0) of the text.
int Token_Count(const std::string& text)
{
    int count = 0;
    bool in = false;
    for (char c : text) {
        const bool blank = isspace((unsigned char)c);
        if (!blank && !in) count++;
        in = !blank;
    }
    return count;
}

// Each mutation of the German annex is refused with one reason naming its
// line, block and field: a deleted token, a real in an integer field, a token
// too many, a value that is no finite number, a newer version, and a partial
// factor of a resistance below 1.0 (EN 1990 6.3.5; the German annex holds
// gamma_M0 1.00, gamma_M1 1.10, gamma_M2 1.25, EN 1993-1-1 NA), while the
// factors of actions keep their ranges (gamma_G,inf 0.90 in EQU, EN 1990
// Table A1.2(A)). The token numbers count from the file's first word.
TEST_F(NadFile, MutationsOfTheGermanAnnexAreRefusedWithTheirPlace)
{
    const std::string german = kxtest::Read_All(Path("DATA/NAD/Deutschland.NAD"));
    const auto at = [&](const std::string& key, int after) {
        // the token "after" words behind the key's word
        const std::string head = german.substr(0, german.find("\n" + key + "\n"));
        return Token_Count(head) + 1 + after;
    };
    struct Case {
        const char* what;
        int token;
        const char* by;
        const char* reason;   // "" when the file is read
    };
    const Case cases[] = {
        {"nan for gamma_M0", at("#EC3", 3), "nan", "Zeile 199, Block EC3-1: gamma_M0 = nan ist keine endliche Zahl"},
        {"gamma_M0 0.001", at("#EC3", 3), "0.001", "Zeile 199, Block EC3-1: Teilsicherheitsbeiwert gamma_M0 = 0.001 ist kleiner als 1.0"},
        {"gamma_M1 0.5", at("#EC3", 4), "0.5", "Block EC3-1: Teilsicherheitsbeiwert gamma_M1 = 0.50 ist kleiner als 1.0"},
        {"gamma_M1 1.0", at("#EC3", 4), "1.0", ""},
        {"gamma_M2 deleted", at("#EC3", 5), "", "Block EC3-1: "},
        {"gamma_M3 0.25", at("#EC3", 20), "0.25", "Zeile 202, Block EC3-8: Teilsicherheitsbeiwert gamma_M3 = 0.25 ist kleiner als 1.0"},
        {"EC3-1 version 1.5", at("#EC3", 2), "1.5", "Zeile 199, Block EC3-1: Wert 1 \"1.5\" ist keine ganze Zahl"},
        {"EC3-1 version 5", at("#EC3", 2), "5", "Zeile 199, Block EC3-1: Version 5 liegt nicht zwischen 0 und 4"},
        {"apply_f given a real", at("#EC3", 9), "1.0", "Block EC3-1: Wert 8 \"1.0\" ist keine ganze Zahl"},
        // EC9's lines are its grammar: the surplus token is refused after
        // the last field of its line (C).
        {"token after EC9's last", at("#EC9", 11), "1.200000 7", "Zeile 245, Block EC9: \"7\" steht nach C, dem letzten Feld der Zeile"},
        // A token too many refuses the file where it stands (docs/data.md):
        // after EC3-1's last field, on a heading, inside EC3-8, EC6 and EC9,
        // and not lines later where the shifted fields meet the next key.
        {"EC3-1 tokens after its last", at("#EC3", 16), "1.000000 Unsinn 1e999 0x10", "Zeile 200, Block EC3-1: \"Unsinn\" steht nach k_c, dem letzten Feld der Zeile"},
        {"EC3-1 number after its last", at("#EC3", 16), "1.000000 7", "Zeile 200, Block EC3-1: \"7\" steht nach k_c, dem letzten Feld der Zeile"},
        {"EC3-1 token on a line of its own", at("#EC3", 16), "1.000000\n 7", "Zeile 201, Block EC3-1: \"7\" steht vor der Überschrift \"EC3-8 Parameter\""},
        {"EC3-8 heading with a token", at("#EC3", 18), "Parameter Unsinn", "Zeile 201, Block EC3-1: \"Unsinn\" steht nach der Überschrift \"EC3-8 Parameter\""},
        {"EC3-1 heading with a token", at("#EC3", 1), "Parameter 1e999", "Zeile 198, Block EC3-1: \"1e999\" steht nach der Überschrift \"EC3-1 Parameter\""},
        // A misspelt heading names the misspelt word, not the first of its line.
        {"EC3-1 heading misspelt", at("#EC3", 1), "Parametr", "Zeile 198, Block EC3-1: Überschrift \"EC3-1 Parameter\" erwartet, \"Parametr\" ist falsch geschrieben (statt \"Parameter\")"},
        {"EC3-8 heading with a letter too many", at("#EC3", 18), "Parameters", "Zeile 201, Block EC3-1: Überschrift \"EC3-8 Parameter\" erwartet, \"Parameters\" ist falsch geschrieben (statt \"Parameter\")"},
        {"EC3-1 heading without its second word", at("#EC3", 1), "", "Zeile 198, Block EC3-1: Überschrift \"EC3-1 Parameter\" erwartet, es fehlt \"Parameter\""},
        {"EC3-8 number after line 202's last", at("#EC3", 25), "1.100000 1", "Zeile 202, Block EC3-8: \"1\" steht nach gamma_M3,ser, dem letzten Feld der Zeile"},
        {"EC3-8 token after its last", at("#EC3", 32), "1.000000 0x10", "Zeile 205, Block EC3-8: \"0x10\" steht nach gamma_M,ser, dem letzten Feld der Zeile"},
        {"EC9 number after line 244's last", at("#EC9", 10), "1.000000 5", "Zeile 244, Block EC9: \"5\" steht nach gamma_Mp,ser, dem letzten Feld der Zeile"},
        {"EC6 number after its last", at("#EC6", 5), "1.000000 9", "Block EC6: \"9\" steht nach gamma_M,ser, dem letzten Feld der Zeile"},
        {"EC6 number after the annex number", at("#EC6", 1), "1 9", "Block EC6: \"9\" steht nach Wert 2, dem letzten Feld der Zeile"},
        {"EC9 gamma_M1 0.9", at("#EC9", 3), "0.9", "Block EC9: Teilsicherheitsbeiwert gamma_M1 = 0.90 ist kleiner als 1.0"},
        {"EC6 gamma_M inf", at("#EC6", 2), "inf", "Block EC6: gamma_M = inf ist keine endliche Zahl"},
        {"EC6 gamma_M,ser 0.8", at("#EC6", 5), "0.8", "Block EC6: Teilsicherheitsbeiwert gamma_M,ser = 0.80 ist kleiner als 1.0"},
        {"EC5 gamma_M of solid timber 0.3", at("#EC5", 27), "0.3", "Block EC5: Teilsicherheitsbeiwert gamma_M,Vollholz = 0.30"},
        // the values of EN 1995-1-1 within their ranges (before, 1e308 and
        // 1e-320 were taken)
        {"EC5 k_mod 1e308", at("#EC5", 30), "1e308", "Block EC5: k_mod = 1e+308 liegt nicht zwischen 0.20 und 1.10 (EN 1995-1-1 Tabelle 3.1)"},
        {"EC5 k_mod 1e-320", at("#EC5", 30), "1e-320", "liegt nicht zwischen 0.20 und 1.10 (EN 1995-1-1 Tabelle 3.1)"},
        {"EC5 k_def 0", at("#EC5", 45), "0", "Block EC5: k_def = 0.00 liegt nicht zwischen 0.60 und 3.00"},
        {"EC5 deflection limit 0", at("#EC5", 48), "0", "Block EC5: l/w = 0.00 liegt nicht zwischen 1.00 und 999.00"},
        {"EC5 k_cr 0", at("#EC5", 55), "0", "Block EC5: k_cr = 0.00 liegt nicht zwischen 0.50 und 1.00 (EN 1995-1-1 6.1.7(2))"},
        {"EC5 k_shape bound 1e308", at("#EC5", 65), "1e308", "Block EC5: k_shape,max = 1e+308 liegt nicht zwischen 1.00 und 9.99"},
        {"EC2 gamma_c 0.15", at("#EC2", 102), "0.15", "Zeile 180, Block EC2: Teilsicherheitsbeiwert gamma_C = 0.15 ist kleiner als 1.0"},
        {"EC2 gamma_c,ser 0.9", at("#EC2", 98), "0.9", "Zeile 179, Block EC2: Teilsicherheitsbeiwert gamma_C,ser = 0.90"},
        {"EC2 prestress 0.9 (an action)", at("#EC2", 154), "0.9", ""},
        // a value without a clause of its own within what the page's fields
        // show (before, 1e308 and 1e-320 were taken), and not negative: r_sup
        // and r_inf scale the prestressing force (EN 1992-1-1 5.10.9(1)P)
        {"EC2 prestress 1e308", at("#EC2", 154), "1e308", "r (Vorspannung) = 1e+308 liegt nicht zwischen 0.00 und 99999.00"},
        {"EC2 prestress 1e-320", at("#EC2", 154), "1e-320", "liegt nicht zwischen 0.00 und 99999.00"},
        // each field of EN 1992 named with its own rule (before, each was
        // "Wert" from -9999 to 99999, and a cover of -1 cm was taken): a cover
        // or a tolerance of it is a length, not negative (EN 1992-1-1
        // 4.4.1.2(5) to (8), 4.4.1.3(1)P); alpha_ct reduces the tensile
        // strength, 1 at most (3.1.6(2)P); the factors are not negative
        {"EC2 c_min,dur -1", at("#EC2", 51), "-1", "Zeile 170, Block EC2: Wert 51: c_min,dur = -1.00 liegt nicht zwischen 0.00 und 99999.00 (EN 1992-1-1 4.4.1.2(5)"},
        {"EC2 Delta c_dur,gamma -0.5", at("#EC2", 62), "-0.5", "Delta c_dur,gamma = -0.50 liegt nicht zwischen 0.00 und 99999.00 (EN 1992-1-1 4.4.1.2(6)"},
        {"EC2 Delta c_dev -1", at("#EC2", 9), "-1", "Delta c_dev = -1.00 liegt nicht zwischen 0.00 und 99999.00 (EN 1992-1-1 4.4.1.3(1)P"},
        {"EC2 Delta c_dur,st -2", at("#EC2", 10), "-2", "Delta c_dur,st = -2.00 liegt nicht zwischen"},
        {"EC2 alpha_ct 1.5", at("#EC2", 13), "1.5", "alpha_ct = 1.50 liegt nicht zwischen 0.00 und 1.00 (EN 1992-1-1 3.1.6(2)P"},
        {"EC2 k_1 of 5.5(4) -0.44", at("#EC2", 18), "-0.44", "k_1 = -0.44 liegt nicht zwischen 0.00 und 99999.00 (EN 1992-1-1 5.5(4)"},
        {"EC2 cot theta_min -1", at("#EC2", 33), "-1", "cot theta_min = -1.00 liegt nicht zwischen"},
        // EN 1992-2 3.1.6(101)P: alpha_cc of a bridge between 0.8 and 1.0
        {"EC2 bridge alpha_cc 0.7", at("#EC2", 125), "0.7", "alpha_cc (Brücken) = 0.70 liegt nicht zwischen 0.80 und 1.00 (EN 1992-2 3.1.6(101)P)"},
        {"EC2 c_min,dur 0 taken", at("#EC2", 51), "0", ""},
        {"EC2 alpha_ct 1 taken", at("#EC2", 13), "1", ""},
        {"EC2 switch given a real", at("#EC2", 0), "1.5", "Block EC2: Wert 1 \"1.5\" ist keine ganze Zahl"},
        {"EC2 version given a real", at("#EC2", 74), "18.0", "Zeile 172, Block EC2: Wert 74 \"18.0\" ist keine ganze Zahl"},
        {"EC0 gamma_G,inf 0.90", at("#EC0", 1), "0.90", ""},
        {"EC0 favourable variable 0", at("#EC0", 3), "0", ""},
        {"#EC0 deleted", at("#EC0", -1), "", "Zeile 7, Block Kopf: \"1.35\" steht nach dem letzten Feld"},
        {"EC0 value text", at("#EC0", 3), "x", "Zeile 8, Block EC0: gamma \"x\" ist keine Zahl"},
        // every load factor within its range (before, 1e308 and 1e-320 were
        // taken, and the editor showed 1e308 as 10000)
        {"EC0 gamma 1e308", at("#EC0", 2), "1e308", "liegt nicht zwischen 0.00 und 99.99 (EN 1990 Tabelle A1.2"},
        {"EC0 gamma negative", at("#EC0", 0), "-1.35", "Zeile 7, Block EC0: gamma = -1.35 liegt nicht zwischen"},
        {"EC0 psi 1.5", at("#EC0", 58), "1.5", "liegt nicht zwischen 0.00 und 1.00 (EN 1990 Tabelle A1.1)"},
        {"EC0 psi 1e-320", at("#EC0", 58), "1e-320", "liegt nicht zwischen 0.00 und 1.00 (EN 1990 Tabelle A1.1)"},
        {"EC0 gamma -1e-320", at("#EC0", 2), "-1e-320", "liegt nicht zwischen 0.00 und 99.99 (EN 1990 Tabelle A1.2"},
        {"EC0 track factor 1e308", at("#EC0", 4 * 7 * 2 + 12 * 3 + 1 + 4 * 15 * 2 + 3 * (14 + 7 + 31)), "1e308",
         "liegt nicht zwischen 0.00 und 9.99"},
        {"header id given a real", 2, "18.5", "Zeile 3, Block Kopf: Kennung \"18.5\" ist keine ganze Zahl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = Mutated(german, c.token, c.by);
        ASSERT_NE(text, german);
        auto f = Text_Stream(text);
        NAD_Set_Defaults(set);
        // Read as the main program reads, with denormals read as zero
        // (app/kxmain.cpp): there 1e-320 == 0.0, and the subnormal values
        // of EN 1990, EN 1992 and EN 1995 passed as 0 where the annex
        // editor, which keeps the default mode, refused them.
        const unsigned int csr = _mm_getcsr();
        _mm_setcsr(csr | 0x8040);   // flush to zero, denormals are zero
        const int read = NAD_Read_File(f.get(), set);
        _mm_setcsr(csr);
        EXPECT_EQ(read, c.reason[0] ? 0 : 1);
        EXPECT_NE(std::string(NAD_Read_Refusal()).find(c.reason), std::string::npos) << NAD_Read_Refusal();
    }
}

// A section key cut, misspelt, doubled or followed by a token refuses the
// file with the line and the token: before, the section was passed over and
// took the recommended values (a user annex with gamma_M0 1.10 verified with
// 1.0). A section the file lacks altogether is read and named.
TEST_F(NadFile, DamagedSectionKeysAreRefusedAMissingSectionIsNamed)
{
    const std::string german = kxtest::Read_All(Path("DATA/NAD/Deutschland.NAD"));
    const size_t ec3 = german.find("\n#EC3\n") + 1;
    const size_t ec5 = german.find("\n\n\n#EC5\n");
    const size_t ec6 = german.find("\n\n\n#EC6\n");
    const size_t ec9 = german.find("\n\n\n#EC9\n");
    ASSERT_TRUE(ec3 != std::string::npos + 1 && ec5 != std::string::npos && ec6 != std::string::npos &&
                ec9 != std::string::npos);
    const std::string ec3_section = german.substr(ec3 - 3, ec5 - ec3 + 3);
    const size_t ec3_8 = german.find("\n EC3-8 Parameter\n", ec3);
    ASSERT_NE(ec3_8, std::string::npos);
    const struct {
        const char* what;
        std::string text;
        const char* reason;    // "" when the file is read
        const char* missing;   // the sections it lacks
    } cases[] = {
        {"cut inside #EC3", german.substr(0, ec3 + 3), "Zeile 197, Block Abschnitte: die Datei endet ohne Zeilenende, sie ist abgeschnitten (zuletzt \"#EC\")", ""},
        {"cut right after #EC3", german.substr(0, ec3 + 4), "Zeile 197, Block Abschnitte: die Datei endet ohne Zeilenende, sie ist abgeschnitten (zuletzt \"#EC3\")", ""},
        {"#EC3 cut to #EC with its line end", german.substr(0, ec3 + 3) + german.substr(ec3 + 4), "Zeile 197, Block Abschnitte: \"#EC\" ist kein Abschnitt", ""},
        {"#ECX", german.substr(0, ec3 + 3) + "X" + german.substr(ec3 + 4), "Zeile 197, Block Abschnitte: \"#ECX\" ist kein Abschnitt", ""},
        {"#EC30", german.substr(0, ec3 + 4) + "0" + german.substr(ec3 + 4), "Zeile 197, Block Abschnitte: \"#EC30\" ist kein Abschnitt", ""},
        {"#EC7 with values", german + "\n\n#EC7\n 1 2 3\n", "Block Abschnitte: \"#EC7\" ist kein Abschnitt", ""},
        {"#EC3 twice", german + ec3_section, "Zeile 249, Block Abschnitte: der Abschnitt \"#EC3\" steht zweimal in der Datei", ""},
        {"a token after #EC3", german.substr(0, ec3 + 4) + " 1.1" + german.substr(ec3 + 4), "Zeile 197, Block Abschnitte: \"1.1\" steht nach dem Abschnitt \"#EC3\"", ""},
        // an empty #EC3, or one that ends after EC3-1, lacks what it does not
        // hold as a section the file lacks: named, the recommended values
        {"#EC3 empty", german.substr(0, ec3 + 5) + german.substr(ec5), "", "#EC3"},
        {"#EC3 without EC3-8", german.substr(0, ec3_8) + german.substr(ec5), "", "#EC3 (Teil EC3-8)"},
        {"#EC3 without EC3-8, #EC6 missing", german.substr(0, ec3_8) + german.substr(ec5, ec6 - ec5) + german.substr(ec9), "",
         "#EC3 (Teil EC3-8), #EC6"},
        {"#EC6 missing", german.substr(0, ec6) + german.substr(ec9), "", "#EC6"},
        {"#EC6 and #EC9 missing", german.substr(0, ec6 + 1), "", "#EC6, #EC9"},
        {"the shipped file", german, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto f = Text_Stream(c.text);
        NAD_Set_Defaults(set);
        EXPECT_EQ(NAD_Read_File(f.get(), set), c.reason[0] ? 0 : 1);
        EXPECT_NE(std::string(NAD_Read_Refusal()).find(c.reason), std::string::npos) << NAD_Read_Refusal();
        if (!c.reason[0]) {
            EXPECT_STREQ(NAD_Missing_Sections(), c.missing);
        }
    }
}

// Each annex value that scales a resistance or a limit is read within the
// range of its clause, refused outside naming the line, section, field and
// token: before, C = 0 made sigma_v,Rd 0 and eta = 0 made the shear-buckling
// limit 72 epsilon / eta infinite, each a failure read as "Nachweis erbracht".
// The bounds themselves are taken (the German file: eta 1.2, C 1.2, alpha_cc
// 0.85, lambda_LT,0 0.4, beta 0.75, f 1.0, k_c 1.0).
TEST_F(NadFile, ValuesThatScaleAResistanceAreReadWithinTheirRange)
{
    const std::string german = kxtest::Read_All(Path("DATA/NAD/Deutschland.NAD"));
    const auto at = [&](const std::string& key, int after) {
        const std::string head = german.substr(0, german.find("\n" + key + "\n"));
        return Token_Count(head) + 1 + after;
    };
    const int ETA = at("#EC3", 27), LAMBDA = at("#EC3", 11), BETA = at("#EC3", 12), F = at("#EC3", 14),
              KC = at("#EC3", 16), C = at("#EC9", 11), ALPHA_CC = at("#EC2", 90);
    const struct { const char* what; int token; const char* by; const char* reason; } cases[] = {
        // EN 1993-1-5 5.1(2): eta 1.0 .. 1.2
        {"eta 0", ETA, "0", "Zeile 203, Block EC3-8: eta = 0.00 liegt nicht zwischen 1.00 und 1.20 (EN 1993-1-5 5.1(2))"},
        {"eta 0.5", ETA, "0.5", "Block EC3-8: eta = 0.50 liegt nicht zwischen 1.00 und 1.20"},
        {"eta 1.3", ETA, "1.3", "Block EC3-8: eta = 1.30 liegt nicht zwischen 1.00 und 1.20"},
        {"eta -1", ETA, "-1", "Block EC3-8: eta = -1.00 liegt nicht"},
        {"eta inf", ETA, "inf", "Block EC3-8: eta = inf ist keine endliche Zahl"},
        {"eta 1.0", ETA, "1.0", ""},
        // EN 1999-1-1 6.2.1(5): C 1.0 (von Mises) .. 1.2 (recommended)
        {"C 0", C, "0", "Zeile 245, Block EC9: C = 0.00 liegt nicht zwischen 1.00 und 1.20 (EN 1999-1-1 6.2.1(5))"},
        {"C 1e-300", C, "1e-300", "Block EC9: C = 1e-300 liegt nicht zwischen"},
        {"C 4", C, "4", "Block EC9: C = 4.00 liegt nicht zwischen 1.00 und 1.20"},
        {"C 1.0", C, "1.0", ""},
        // EN 1993-1-1 6.3.2.3: lambda_LT,0 <= 0.4, beta >= 0.75, f and k_c <= 1
        {"lambda_LT,0 0", LAMBDA, "0", "Zeile 200, Block EC3-1: lambda_LT,0 = 0.00 liegt nicht zwischen 0.20 und 0.40 (EN 1993-1-1 6.3.2.3(1))"},
        {"lambda_LT,0 0.6", LAMBDA, "0.6", "lambda_LT,0 = 0.60 liegt nicht"},
        {"beta 0.5", BETA, "0.5", "Block EC3-1: beta = 0.50 liegt nicht zwischen 0.75 und 1.00"},
        {"f 0", F, "0", "Block EC3-1: f = 0.00 liegt nicht zwischen 0.80 und 1.00 (EN 1993-1-1 6.3.2.3(2))"},
        {"f 1.5", F, "1.5", "Block EC3-1: f = 1.50 liegt nicht"},
        // Beside the bound: the fewest digits that put it outside (0.799999999,
        // not 0.80), and the side.
        {"f 0.7999999992", F, "0.7999999992", "Block EC3-1: f = 0.799999999 liegt nicht zwischen 0.80 und 1.00, muss mindestens 0.80 sein (EN 1993-1-1 6.3.2.3(2))"},
        {"f 1.004", F, "1.004", "Block EC3-1: f = 1.004 liegt nicht zwischen 0.80 und 1.00, darf höchstens 1.00 sein"},
        {"k_c 0.1", KC, "0.1", "Block EC3-1: k_c = 0.10 liegt nicht zwischen 0.60 und 1.00 (EN 1993-1-1 Tabelle 6.6)"},
        // EN 1992-1-1 3.1.6(1)P: alpha_cc 0.8 .. 1.0
        {"alpha_cc 0", ALPHA_CC, "0", "Zeile 177, Block EC2: alpha_cc = 0.00 liegt nicht zwischen 0.80 und 1.00 (EN 1992-1-1 3.1.6(1)P)"},
        {"alpha_cc 1.5", ALPHA_CC, "1.5", "Block EC2: alpha_cc = 1.50 liegt nicht"},
        {"alpha_cc 0.8", ALPHA_CC, "0.8", ""},
    };
    ASSERT_EQ(Mutated(german, ETA, "X").find("3 X\n"), german.find("3 1.200000\n"));
    ASSERT_EQ(Mutated(german, C, "X").rfind("\n X\n"), german.rfind("\n 1.200000\n"));
    ASSERT_NE(Mutated(german, ALPHA_CC, "X").find("\n X 0.800000 0.800000\n"), std::string::npos);
    ASSERT_NE(Mutated(german, LAMBDA, "X").find("\n X 0.750000 0 1.000000 1 1.000000\n"), std::string::npos);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto f = Text_Stream(Mutated(german, c.token, c.by));
        NAD_Set_Defaults(set);
        EXPECT_EQ(NAD_Read_File(f.get(), set), c.reason[0] ? 0 : 1);
        EXPECT_NE(std::string(NAD_Read_Refusal()).find(c.reason), std::string::npos) << NAD_Read_Refusal();
    }
}

// Whichever token of the German annex is deleted, the rest shifts by one
// field and the file is refused: no deletion yields a "good" annex.
TEST_F(NadFile, EveryDeletedTokenOfTheGermanAnnexIsRefused)
{
    const std::string german = kxtest::Read_All(Path("DATA/NAD/Deutschland.NAD"));
    const int count = Token_Count(german);
    ASSERT_GT(count, 600);
    int accepted = 0;
    for (int n = 2; n < count; n++) {   // from the header's id on
        auto f = Text_Stream(Mutated(german, n, ""));
        NAD_Set_Defaults(set);
        if (NAD_Read_File(f.get(), set) == 1) {
            accepted++;
            ADD_FAILURE() << "token " << n << " deleted and read";
        } else {
            EXPECT_NE(std::string(NAD_Read_Refusal()).find("Zeile "), std::string::npos) << NAD_Read_Refusal();
        }
    }
    EXPECT_EQ(accepted, 0);
}

// The writer ends every line, the last one too: an annex file that stops
// inside its last number ("1.20" of "1.200000") or right after it was cut
// and is refused, naming the line, the last field and its token (before,
// 1.20 was taken, and a cut "1.2" of "12.5" would have been too).
TEST_F(NadFile, FileCutInsideItsLastNumberIsRefused)
{
    for (const char* name : {"Deutschland.NAD", "Standard.NAD"}) {
        const std::string text = kxtest::Read_All(Path(std::string("DATA/NAD/") + name));
        ASSERT_EQ(text.substr(text.size() - 10), " 1.200000\n") << name;
        const int lines = (int)std::count(text.begin(), text.end(), '\n');
        for (size_t cut : {1, 5}) {
            SCOPED_TRACE(std::string(name) + " less " + std::to_string(cut));
            auto f = Text_Stream(text.substr(0, text.size() - cut));
            NAD_Set_Defaults(set);
            EXPECT_EQ(NAD_Read_File(f.get(), set), 0);
            const std::string why = NAD_Read_Refusal();
            EXPECT_NE(why.find("Zeile " + std::to_string(lines) + ", "), std::string::npos) << why;
            EXPECT_NE(why.find(std::string("sie ist abgeschnitten (zuletzt \"") + (cut == 1 ? "1.200000" : "1.20") +
                               "\")"),
                      std::string::npos)
                << why;
        }
        auto whole = Text_Stream(text);
        EXPECT_EQ(NAD_Read_File(whole.get(), set), 1) << NAD_Read_Refusal();
    }
}

TEST_F(NadFile, KeyScanner)
{
    auto f = Text_Stream("a\n#NAD 2\n KEY 17\nb\n");
    int value = -1;
    EXPECT_EQ(NAD_Seek_Key(f.get(), " KEY", "#NAD", &value), 2);
    EXPECT_EQ(ftell(f.get()), 0);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(NAD_Seek_Key(f.get(), " KEY", nullptr, &value), 1);
    EXPECT_EQ(value, 17);
    char line[16];
    ASSERT_NE(fgets(line, sizeof line, f.get()), nullptr);
    EXPECT_STREQ(line, "b\n");
    long at = ftell(f.get());
    EXPECT_EQ(NAD_Seek_Key(f.get(), " KEY", "#NAD", &value), 0);
    EXPECT_EQ(ftell(f.get()), at);
    auto no_number = Text_Stream(" KEY x\n");
    value = 3;
    EXPECT_EQ(NAD_Seek_Key(no_number.get(), " KEY", "#NAD", &value), 1);
    EXPECT_EQ(value, 3);
}

// An annex file is read by the rule of every user's text file, as the
// position file is: saved by an editor in UTF-8, with or without a
// byte-order mark, it reads as the code page 850 file it was (before, the
// mark was refused as the first line's word), and it loads from DATA.
TEST_F(NadFile, UTF8FileWithOrWithoutByteOrderMarkReadsAsCodePage850)
{
    Change_Every_Record(set);
    NAD_Copy_Name(set->name, NAD_NAME_SIZE, "Meine Wärte");
    const std::string cp850 = Written([&](FILE* out) { NAD_Write_File(out, set); });
    std::string utf8;
    iconv_t converter = iconv_open("UTF-8", "CP850");
    ASSERT_NE(converter, (iconv_t)-1);
    std::vector<char> out(cp850.size() * 3);
    char* in = const_cast<char*>(cp850.data());
    size_t in_left = cp850.size(), out_left = out.size();
    char* to = out.data();
    ASSERT_NE(iconv(converter, &in, &in_left, &to, &out_left), (size_t)-1);
    iconv_close(converter);
    utf8.assign(out.data(), (size_t)(to - out.data()));
    ASSERT_NE(utf8, cp850);
    const struct { const char* what; std::string text; } cases[] = {
        {"code page 850", cp850}, {"UTF-8", utf8}, {"UTF-8 with byte-order mark", "\xEF\xBB\xBF" + utf8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NAD_Set* read = new NAD_Set();
        NAD_Set_Defaults(read);
        auto f = Text_Stream(c.text);
        EXPECT_EQ(NAD_Read_File(f.get(), read), 1) << NAD_Read_Refusal();
        EXPECT_STREQ(read->name, "Meine Wärte");
        EXPECT_DOUBLE_EQ(read->ec3.ec3_1.gamma_m1, 1.15);
        Write("DATA/NAD/Eigen.NAD", c.text);
        NAD_Set_Defaults(read);
        EXPECT_EQ(NAD_Load(0, "Eigen", read), 1) << NAD_Last_Load_Error();
        EXPECT_STREQ(read->name, "Meine Wärte");
        delete read;
    }
}

TEST_F(NadFile, LoadingTellsWhyItFailed)
{
    EXPECT_EQ(NAD_Load(0, "Nirgendwo", set), 0);
    EXPECT_NE(std::string(NAD_Last_Load_Error()).find("Nirgendwo.NAD nicht lesbar"), std::string::npos);
    Write("DATA/NAD/Kaputt.NAD", "Version 1\n");
    EXPECT_EQ(NAD_Load(0, "Kaputt", set), 0);
    EXPECT_NE(std::string(NAD_Last_Load_Error()).find("keine Anhangsdatei"), std::string::npos);
    unsetenv("DATA");
    EXPECT_EQ(NAD_Load(0, "Deutschland", set), 0);
    EXPECT_STREQ(NAD_Last_Load_Error(), "DATA nicht gesetzt");
    unsetenv("DRAM");
    EXPECT_EQ(NAD_Load(1, "", set), 0);
    EXPECT_STREQ(NAD_Last_Load_Error(), "DRAM nicht gesetzt");
}

TEST_F(NadFile, UserAnnexFiles)
{
    Make_Dir("DRAM/NADS");
    Change_Every_Record(set);
    EXPECT_EQ(NAD_Write_User_File(3, set), 1);
    NAD_Set* read = new NAD_Set();
    NAD_Set_Defaults(read);
    ASSERT_EQ(NAD_Load(3, "", read), 1);
    EXPECT_EQ(read->is_user, 1);
    EXPECT_EQ(read->ec3.number, 2);   // the header number reaches every record
    EXPECT_EQ(read->ec9.number, 2);
    EXPECT_EQ(read->ec6.number, 2);
    EXPECT_DOUBLE_EQ(read->ec9.c, 1.1);
    delete read;
    EXPECT_EQ(NAD_Write_User_File(3, nullptr), 1);
    EXPECT_EQ(kxtest::Read_All(Path("DRAM/NADS/3.NAD"), "gone"), "gone");
    EXPECT_EQ(NAD_Write_User_File(3, nullptr), 0);
    EXPECT_EQ(NAD_Write_User_File(4, nullptr), 0);
    unsetenv("DRAM");
    EXPECT_EQ(NAD_Write_User_File(1, set), 0);
    EXPECT_EQ(kxtest::Lines(Complaints()).size(), 3u);
}

// ---------------------------------------------------------------------------
// Migration of NADs-EC2.DEF
// ---------------------------------------------------------------------------

class Migration : public NadFile {
protected:
    Default_Records d;

    std::string Block(int id, const std::string& name, int number)
    {
        NAD_EC2_Param ec2 = d.ec2;
        NAD_EC3_Param ec3 = d.ec3;
        NAD_EC5_Param ec5 = d.ec5;
        ec2.number = number;
        ec3.number = number;
        ec5.number = number;
        ec3.ec3_1.gamma_m1 = number ? 1.1 : 1.0;
        return Old_Block(id, name, ec2, ec3, ec5, d.ec0);
    }

    // The header of the user's annex file n: id, name and number.
    std::string Header(int n)
    {
        std::vector<std::string> lines =
            kxtest::Lines(kxtest::Read_All(Path("DRAM/NADS/" + std::to_string(n) + ".NAD")));
        return lines.size() > 2 ? lines[2] : "(none)";
    }
};

TEST_F(Migration, ConvertsEveryBlockOnceKeepingTheGermanRules)
{
    Write("DRAM/NADS-EC2.DEF", "");   // another file than the old one
    Write("DRAM/NADs-EC2.DEF", "Kopf\n" + Block(18, "Deutschland", 1) + Block(21, "Meins", 0) +
                                   Block(22, "Meins nach DE", 1));
    Safeguard_Proper_Version();
    EXPECT_EQ(Header(1), " 18 «Deutschland» 1");
    EXPECT_EQ(Header(2), " 21 «Meins» 0");
    EXPECT_EQ(Header(3), " 22 «Meins nach DE» 1");
    EXPECT_EQ(Header(4), "(none)");
    ASSERT_EQ(NAD_Load(3, "", set), 1);
    EXPECT_DOUBLE_EQ(set->ec3.ec3_1.gamma_m1, 1.1);
    NAD_EC6_Param ec6;
    NAD_EC9_Param ec9;
    EXPECT_EQ(NAD_EC6_Equal(&set->ec6, NAD_EC6_Defaults(&ec6)), 0);   // number 1 against 0
    ec6.number = 1;
    EXPECT_EQ(NAD_EC6_Equal(&set->ec6, &ec6), 1);
    NAD_EC9_Defaults(&ec9)->number = 1;
    EXPECT_EQ(NAD_EC9_Equal(&set->ec9, &ec9), 1);

    // Once NADS exists the old file is not converted again.
    Write("DRAM/NADs-EC2.DEF", Block(30, "Neu", 0));
    Safeguard_Proper_Version();
    EXPECT_EQ(Header(1), " 18 «Deutschland» 1");
    EXPECT_EQ(Complaints(), "");
}

TEST_F(Migration, EachBlockStartsFromTheDefaults)
{
    NAD_EC0_Param changed = d.ec0;
    changed.building_gamma[0][0][0] = 1.5;
    NAD_EC2_Param ec2 = d.ec2;
    std::string first = Old_Block(5, "Erster", ec2, d.ec3, d.ec5, changed);
    // The second block has no load factors.
    std::string second = Block(6, "Zweiter", 0);
    second = second.substr(0, second.find(" Lastfaktoren"));
    Write("DRAM/NADs-EC2.DEF", first + second);
    Safeguard_Proper_Version();
    ASSERT_EQ(NAD_Load(1, "", set), 1);
    EXPECT_DOUBLE_EQ(set->ec0.building_gamma[0][0][0], 1.5);
    ASSERT_EQ(NAD_Load(2, "", set), 1);
    EXPECT_DOUBLE_EQ(set->ec0.building_gamma[0][0][0], 1.35);
}

TEST_F(Migration, ABlockThatCannotBeWrittenLeavesNoGap)
{
    // The middle block is larger than the others: with the file size
    // limited, only its file cannot be written. (Its values the largest the
    // page's fields show, 99999: a larger one is refused by the reader.)
    NAD_EC2_Param huge = d.ec2;
    for (double& c : huge.c_min_dur) c = 99999.0;
    for (double& c : huge.dc_dur_gamma) c = 99999.0;
    std::string middle = Old_Block(7, "Riesig", huge, d.ec3, d.ec5, d.ec0);
    Write("DRAM/NADs-EC2.DEF", Block(5, "Erster", 0) + middle + Block(9, "Dritter", 0));
    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit limited = saved;
    limited.rlim_cur = 4300;   // an annex file of the defaults has 4251 bytes, the middle one some 80 more
    void (*previous)(int) = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    Safeguard_Proper_Version();
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, previous);
    EXPECT_EQ(Header(1), " 5 «Erster» 0");
    EXPECT_EQ(Header(2), " 9 «Dritter» 0");
    EXPECT_EQ(Header(3), "(none)");
    EXPECT_NE(Complaints().find("\"Riesig\""), std::string::npos);
    int count = 0;
    NAD_Load_List();
    const NAD_List_Entry* list = NAD_Get_List(&count);
    ASSERT_EQ(count, 4);
    EXPECT_STREQ(list[3].name, "Dritter");
}

TEST_F(Migration, WithoutDramNothingIsConverted)
{
    unsetenv("DRAM");
    testing::internal::CaptureStdout();
    Safeguard_Proper_Version();
    Safeguard_Proper_Version();
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Safeguard_Proper_Version: ERROR 1\nSafeguard_Proper_Version: ERROR 1\n");
    EXPECT_EQ(kxtest::Lines(Complaints()).size(), 1u);   // told once
    // ... once a run: after the return to the state of program start the
    // user is told again.
    NAD_Release_All();
    testing::internal::CaptureStdout();
    Safeguard_Proper_Version();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(kxtest::Lines(Complaints()).size(), 2u);
}

}  // namespace
