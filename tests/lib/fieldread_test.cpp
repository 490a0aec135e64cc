// The strict field reader: which tokens each kind of field takes, where the
// line ends count, and the reason of a refusal (line, block, field, token).
#include "lib/fieldread.h"
#include "lib/codepage.h"
#include "lib/texttools.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <sys/types.h>
#include <xmmintrin.h>

namespace {

// The text as a rewound stream, the module's state cleared.
FILE* Stream(const std::string& text)
{
    FILE* f = tmpfile();
    if (f) {
        fwrite(text.data(), 1, text.size(), f);
        rewind(f);
    }
    Field_Clear();
    Field_Block("test");
    return f;
}

struct Number_Case {
    const char* token;
    bool as_int, as_real, as_finite;
    double value;
};

// A %d read would take "0.000000" as 0 and leave ".000000" for the next
// field; %lf would take "235,5" as 235.
const Number_Case NUMBERS[] = {
    {"12", true, true, true, 12},
    {"-7", true, true, true, -7},
    {"+3", true, true, true, 3},
    {"0.000000", false, true, true, 0},
    {"1.5e8", false, true, true, 1.5e8},
    {"8O000000", false, false, false, 0},
    {"235,5", false, false, false, 0},
    {"nan", false, true, false, NAN},
    {"-inf", false, true, false, -INFINITY},
    {"99999999999", false, true, true, 99999999999.0},
    {"1e308", false, true, true, 1e308},
};

TEST(FieldRead, EachKindTakesOnlyItsTokens)
{
    for (const Number_Case& c : NUMBERS) {
        SCOPED_TRACE(c.token);
        const std::string text = std::string(" ") + c.token + "\n";
        int i = -1;
        FILE* f = Stream(text);
        EXPECT_EQ(Field_Int(f, &i, "n"), c.as_int ? 1 : 0);
        if (c.as_int) {
            EXPECT_EQ(i, (int)c.value);
        }
        fclose(f);
        double d = -1;
        f = Stream(text);
        EXPECT_EQ(Field_Real(f, &d, "x"), c.as_real ? 1 : 0);
        if (c.as_real && std::isfinite(c.value)) {
            EXPECT_EQ(d, c.value);
        }
        fclose(f);
        f = Stream(text);
        EXPECT_EQ(Field_Finite(f, &d, "x"), c.as_finite ? 1 : 0);
        fclose(f);
    }
}

struct Refusal_Case {
    const char* what;
    const char* text;
    bool by_lines;
    const char* reason;
};

// Reads two integers a, b on one line, then the line end, then a word c.
int Read_Two_And_Word(FILE* f)
{
    int a = 0, b = 0;
    char word[8];
    return Field_Int(f, &a, "a") && Field_Int(f, &b, "b") && Field_Line_End(f) &&
           Field_Word(f, word, sizeof word, "c");
}

// The reasons are German, as every message of the programs: the line
// ("Zeile"), the block, the field, its token and what was expected.
const Refusal_Case REFUSALS[] = {
    {"real in an integer field", "1 0.000000\nxy\n", true,
     "Zeile 1, Block test: b \"0.000000\" ist keine ganze Zahl"},
    {"line one field short", "1\n2 3\nxy\n", true, "Zeile 1, Block test: die Zeile endet nach a, es fehlt b"},
    {"line one field long", "\n\n1 2 3\nxy\n", true,
     "Zeile 3, Block test: \"3\" steht nach b, dem letzten Feld der Zeile"},
    {"word too long", "1 2\nabcdefghij\n", true, "Zeile 2, Block test: c \"abcdefg...\" ist länger als 7 Zeichen"},
    {"file ends", "1 2\n", true, "Zeile 2, Block test: die Datei endet, es fehlt c"},
    {"empty file", "", true, "Zeile 1, Block test: die Datei endet, es fehlt a"},
    {"too large for an integer", "1 2147483648\nxy\n", true,
     "Zeile 1, Block test: b 2147483648 liegt außerhalb des Bereichs ganzer Zahlen"},
    {"number too long to be one", "1 123456789012345678901234567890123456789012345678901234567890123456\nxy\n",
     true, "Zeile 1, Block test: b \"1234567890123456789012345678901234567890...\" ist länger als 63 Zeichen"},
};

TEST(FieldRead, RefusalsNameLineBlockFieldAndToken)
{
    for (const Refusal_Case& c : REFUSALS) {
        SCOPED_TRACE(c.what);
        FILE* f = Stream(c.text);
        Field_By_Lines(c.by_lines);
        EXPECT_EQ(Read_Two_And_Word(f), 0);
        EXPECT_STREQ(Field_Refusal(), c.reason);
        fclose(f);
    }
}

// A byte 0 inside a field is a damaged file. Read as the end of the text it
// would turn "1<0>5" into 1 and "7.<0>100" into 7 and cut a name short, each
// without a word; every field kind refuses it, as far as it stands in the token.
TEST(FieldRead, AByteZeroInAFieldIsRefused)
{
    using namespace std::string_literals;
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    } const CASES[] = {
        {"integer", "1\0005 2\nxy\n"s, "Zeile 1, Block test: a enthält nach \"1\" ein Nullbyte"},
        {"real in the integer field", "1 7.\000100\nxy\n"s,
         "Zeile 1, Block test: b enthält nach \"7.\" ein Nullbyte"},
        {"leading byte 0", "\n\0003 2\nxy\n"s, "Zeile 2, Block test: a beginnt mit einem Nullbyte"},
        {"name", "1 2\nx\0y\n"s, "Zeile 2, Block test: c enthält nach \"x\" ein Nullbyte"},
        {"name, byte 0 past its size", "1 2\nabcdefghijk\0\n"s,
         "Zeile 2, Block test: c enthält nach \"abcdefg...\" ein Nullbyte"},
        {"surplus field", "1 2 \0\nxy\n"s, "Zeile 1, Block test: ein überzähliges Feld beginnt mit einem Nullbyte"},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        FILE* f = Stream(c.text);
        Field_By_Lines(1);
        EXPECT_EQ(Read_Two_And_Word(f), 0);
        EXPECT_STREQ(Field_Refusal(), c.reason);
        fclose(f);
    }
    // The real field and the cut word refuse it as well.
    for (const std::string& text : {"2.5\0001\n"s, "ab\0c\n"s}) {
        FILE* f = Stream(text);
        double x = 0;
        char word[2];
        EXPECT_EQ(text[0] == '2' ? Field_Finite(f, &x, "x") : Field_Word_Cut(f, word, sizeof word, "w"), 0);
        EXPECT_NE(strstr(Field_Refusal(), "Nullbyte"), nullptr) << Field_Refusal();
        fclose(f);
    }
}

// A line of the writer that mixes integers and reals, one token short, is
// refused as a short line naming the last field it holds and the one
// missing, as a line of one kind is: read field by field, a real of it was
// shifted into an integer field and refused under that field ("Seite \"0.5\"
// ist keine ganze Zahl"). A whole line, one longer (its surplus is
// Field_Line_End's), blank lines before it and a stream without lines pass,
// and the stream stays where it stood.
TEST(FieldRead, ALineOfMixedFieldsOneShortIsRefusedAsShort)
{
    static const char* const NAMES[] = {"Art", "Kraft", "Seite", "Moment"};
    const struct {
        const char* text;
        int         by_lines, read_first;
        const char* refusal;
    } cases[] = {
        {"1 2.5 1 0.5\n", 1, 0, ""},
        {"\n\n1 2.5 1 0.5 7\n", 1, 0, ""},
        {"1 1 0.5\n", 0, 0, ""},
        {"1 1 0.5", 1, 0, ""},   // the file's end: the field's reader tells
        {"1 1 0.5\n", 1, 0, "Zeile 1, Block test: die Zeile endet nach Seite, es fehlt Moment"},
        {"\n1 2.5\n1 0.5\n", 1, 0, "Zeile 2, Block test: die Zeile endet nach Kraft, es fehlt Seite"},
        // After the line's first field: the rest of that line counts.
        {"1 2.5\n1 0.5\n", 1, 1, "Zeile 1, Block test: die Zeile endet nach Kraft, es fehlt Seite"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FILE* f = Stream(c.text);
        ASSERT_NE(f, nullptr);
        Field_By_Lines(c.by_lines);
        int kind = 0;
        if (c.read_first) {
            ASSERT_EQ(Field_Int(f, &kind, "Art"), 1);
        }
        // Past the first field the names start at the second.
        const char* const* names = c.read_first ? NAMES + 1 : NAMES;
        EXPECT_EQ(Field_Line_Holds(f, names, 4 - c.read_first), c.refusal[0] == 0);
        EXPECT_STREQ(Field_Refusal(), c.refusal);
        if (!c.refusal[0]) {
            EXPECT_EQ(Field_Int(f, &kind, "Art"), 1);
            EXPECT_EQ(kind, 1);
        }
        fclose(f);
    }
}

// As a stream (older block versions) the line breaks are no part of the
// grammar: the same fields over other lines read.
TEST(FieldRead, WithoutLinesTheBreaksAreFree)
{
    for (const char* text : {"1\n2 xy\n", "1 2 xy", "\n1\n\n2\nxy"}) {
        SCOPED_TRACE(text);
        FILE* f = Stream(text);
        EXPECT_EQ(Read_Two_And_Word(f), 1);
        EXPECT_STREQ(Field_Refusal(), "");
        fclose(f);
    }
    // With lines, CR LF ends and blank lines between lines are read.
    FILE* f = Stream("1 2\r\n\r\nxy\r\n");
    Field_By_Lines(1);
    EXPECT_EQ(Read_Two_And_Word(f), 1);
    fclose(f);
}

// A value out of its range is refused at the line of the field just read,
// and the first reason stays.
TEST(FieldRead, RefuseNamesTheLineOfTheLastField)
{
    FILE* f = Stream("1\n\n-15\n");
    int a = 0, b = 0;
    ASSERT_EQ(Field_Int(f, &a, "a"), 1);
    ASSERT_EQ(Field_Int(f, &b, "b"), 1);
    EXPECT_EQ(Field_Refuse(f, "b = %d is below 0", b), 0);
    EXPECT_EQ(Field_Refuse(f, "a later reason"), 0);
    EXPECT_STREQ(Field_Refusal(), "Zeile 3, Block test: b = -15 is below 0");
    EXPECT_EQ(Field_Version(f, 3, 2), 0);
    EXPECT_EQ(Field_Version(f, 2, 2), 1);
    fclose(f);
}

// The reasons of the real fields, a code out of its range and a newer
// version, each one German line naming the line, block, field and token.
TEST(FieldRead, RealRangeAndVersionReasonsAreGerman)
{
    struct Case {
        const char* what;
        const char* text;
        int (*read)(FILE*);   // 0: refused
        const char* reason;
    } const CASES[] = {
        {"decimal comma", "\n235,5\n", [](FILE* f) { double x; return Field_Real(f, &x, "x"); },
         "Zeile 2, Block test: x \"235,5\" ist keine Zahl"},
        {"not finite", "\n-inf\n", [](FILE* f) { double x; return Field_Finite(f, &x, "x"); },
         "Zeile 2, Block test: x = -inf ist keine endliche Zahl"},
        {"code out of range", "7\n",
         [](FILE* f) {
             int n = 0;
             return Field_Int(f, &n, "Nachweisart") ? Field_Refuse_Range(f, "Nachweisart", n, 0, 2) : 0;
         },
         "Zeile 1, Block test: Nachweisart 7 liegt nicht zwischen 0 und 2"},
        {"newer version", "3\n",
         [](FILE* f) {
             int n = 0;
             return Field_Int(f, &n, "Version") ? Field_Version(f, n, 2) : 0;
         },
         "Zeile 1, Block test: Version 3 ist neuer als die dieses Programms (2)"},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        FILE* f = Stream(c.text);
        EXPECT_EQ(c.read(f), 0);
        EXPECT_STREQ(Field_Refusal(), c.reason);
        fclose(f);
    }
}

// A switch takes 0 or 1 and a code its range: the field keeps its value when
// the token is refused, and the reason names the line, field and token.
TEST(FieldRead, CodesAndSwitchesOutsideTheirRangeAreRefused)
{
    struct Case {
        const char* text;
        int first, last;   // first > last: a switch
        const char* reason;   // "" read
    } const CASES[] = {
        {"\n1\n", 1, 0, ""},
        {"\n0\n", 1, 0, ""},
        {"\n7\n", 1, 0, "Zeile 2, Block test: Hauptachsen 7 liegt nicht zwischen 0 und 1"},
        {"\n-1\n", 1, 0, "Zeile 2, Block test: Hauptachsen -1 liegt nicht zwischen 0 und 1"},
        {"\n99999\n", 1, 0, "Zeile 2, Block test: Hauptachsen 99999 liegt nicht zwischen 0 und 1"},
        {"\n1.0\n", 1, 0, "Zeile 2, Block test: Hauptachsen \"1.0\" ist keine ganze Zahl"},
        {"2", 0, 2, ""},
        {"3", 0, 2, "Zeile 1, Block test: Hauptachsen 3 liegt nicht zwischen 0 und 2"},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.text);
        FILE* f = Stream(c.text);
        int value = -5;
        const int read = c.first > c.last ? Field_Switch(f, &value, "Hauptachsen")
                                          : Field_Code(f, &value, "Hauptachsen", c.first, c.last);
        EXPECT_EQ(read, c.reason[0] ? 0 : 1);
        EXPECT_STREQ(Field_Refusal(), c.reason);
        if (c.reason[0]) {
            EXPECT_EQ(value, -5);
        }
        fclose(f);
    }
}

}  // namespace

// A file that holds one block ends with its last field: blank lines may follow,
// a token may not (a stream reader left a surplus field unread and verified
// what it had). The reason names the token's line and the last field read.
TEST(FieldRead, TheEndOfAOneBlockFile)
{
    struct Case {
        const char* text;
        int         ends;
        const char* reason;
    } const CASES[] = {
        {"1 2\n", 1, ""},
        {"1 2\n\n  \n", 1, ""},
        // the writer ends every line, the last one too: without its line
        // end the file was cut, maybe inside its last number
        {"1 2", 0, "Zeile 1, Block test: die Datei endet ohne Zeilenende nach zweites, sie ist abgeschnitten (zuletzt \"2\")"},
        {"1 2  ", 0, "Zeile 1, Block test: die Datei endet ohne Zeilenende nach zweites, sie ist abgeschnitten (zuletzt \"2\")"},
        {"1 2\n3\n", 0, "Zeile 2, Block test: \"3\" steht nach zweites, dem letzten Feld der Datei"},
        {"1 2 x\n", 0, "Zeile 1, Block test: \"x\" steht nach zweites, dem letzten Feld der Datei"},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.text);
        FILE* f = Stream(c.text);
        ASSERT_NE(f, nullptr);
        int first = 0, second = 0;
        ASSERT_EQ(Field_Int(f, &first, "erstes"), 1);
        ASSERT_EQ(Field_Int(f, &second, "zweites"), 1);
        EXPECT_EQ(Field_File_End(f), c.ends);
        EXPECT_STREQ(Field_Refusal(), c.reason);
        fclose(f);
    }
}
// A stream of several blocks (a record, then another reader's block) ends as
// its writer ended every line, wherever the reader stands: cut, it is refused
// at the last token of its last line in the block the caller names; the
// stream stays where it stood.
TEST(FieldRead, AStreamCutInItsLastLineIsRefusedWhereverTheReaderStands)
{
    struct Case {
        const char* text;
        int         ended;
        const char* reason;
    } const CASES[] = {
        {"1 2\nNAME\n\xae" "Deutschland\xaf\n", 1, ""},
        {"1 2\n", 1, ""},
        {"1 2\nNAME\n\xae" "Deut", 0,
         "Zeile 3, Block Anhang: die Datei endet ohne Zeilenende, sie ist abgeschnitten (zuletzt \"\xae" "Deut\")"},
        {"1 2\nNAM", 0, "Zeile 2, Block Anhang: die Datei endet ohne Zeilenende, sie ist abgeschnitten (zuletzt \"NAM\")"},
        {"1 2\nx  y  ", 0, "Zeile 2, Block Anhang: die Datei endet ohne Zeilenende, sie ist abgeschnitten (zuletzt \"y\")"},
        {"1 2", 0, "Zeile 1, Block Anhang: die Datei endet ohne Zeilenende, sie ist abgeschnitten (zuletzt \"2\")"},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.text);
        Field_Clear();
        FILE* f = Stream(c.text);
        ASSERT_NE(f, nullptr);
        int first = 0;
        ASSERT_EQ(Field_Int(f, &first, "erstes"), 1);
        const long here = ftell(f);
        EXPECT_EQ(Field_Stream_Line_Ended(f, "Anhang"), c.ended);
        EXPECT_STREQ(Field_Refusal(), c.reason);
        EXPECT_EQ(ftell(f), here);
        int second = 0;
        EXPECT_EQ(Field_Int(f, &second, "zweites"), 1);
        EXPECT_EQ(second, 2);
        fclose(f);
    }
    // An empty stream has no line to end.
    Field_Clear();
    FILE* empty = Stream("");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(Field_Stream_Line_Ended(empty, "Anhang"), 1);
    fclose(empty);
}

namespace {

// A keyword's line holds its count and nothing else; a line that does not
// begin with the keyword is none of its own, as in the net files.
TEST(FieldRead, KeywordLineHoldsItsCountAlone)
{
    struct Case { const char* text; int read; int count; const char* reason; };
    const Case cases[] = {
        {"x\nNODES 3\n1 0 0\n", 1, 3, ""},
        {"NODES\n1 0 0\n", 0, 0, "Zeile 1, Block NODES: die Zeile endet nach NODES, es fehlt Anzahl"},
        {"NODES 3.0\n", 0, 0, "Zeile 1, Block NODES: Anzahl \"3.0\" ist keine ganze Zahl"},
        {"NODES 3 7\n", 0, 0, "Zeile 1, Block NODES: \"7\" steht nach Anzahl, dem letzten Feld der Zeile"},
        {" NODES 3\nELEMENTS 1\n", 0, 0, "es fehlt die Zeile NODES"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FILE* f = Stream(c.text);
        int count = 0;
        EXPECT_EQ(c.read, Field_Keyword_Line(f, "NODES", &count));
        if (c.read) {
            EXPECT_EQ(c.count, count);
            int id = 0;
            EXPECT_EQ(1, Field_Int(f, &id, "Nummer"));   // the stream stands at the next line
            EXPECT_EQ(1, id);
        }
        EXPECT_STREQ(c.reason, Field_Refusal());
        fclose(f);
    }
}

// After the last record of a block only another block or the end of the file.
TEST(FieldRead, BlockEndsWithItsLastRecord)
{
    const char* const keywords[] = {"NODES", "ELEMENTS", nullptr};
    struct Case { const char* text; int end; const char* reason; };
    const Case cases[] = {
        {"1\n\n", 1, ""},
        {"1\nELEMENTS 2\n", 1, ""},
        {"1\n  \n2 0 0\n", 0, "Zeile 3, Block test: \"2\" steht nach dem letzten der 1 Datensätze"},
        {"1 7\n", 0, "Zeile 1, Block test: \"7\" steht nach dem letzten der 1 Datensätze"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FILE* f = Stream(c.text);
        int id = 0;
        ASSERT_EQ(1, Field_Int(f, &id, "Nummer"));
        EXPECT_EQ(c.end, Field_Block_End(f, keywords, 1));
        EXPECT_STREQ(c.reason, Field_Refusal());
        fclose(f);
    }
}

}  // namespace

// The start of a versioned block: every reader refuses a version below 0 and
// one above its newest alike, naming the line, the version and the range; the
// newest version's line holds the version alone, an older version's fields
// may run on. The expected reasons are the German texts of the reader's
// refusals ("liegt nicht zwischen", "ist neuer als").
TEST(FieldRead, BlockStartRefusesAWrongVersionTheSameWay)
{
    struct Case {
        const char* what;
        const char* text;
        const char* word;
        int flags;
        int answer;    // 1 accepted, 0 refused, 2 the blank mark
        int version;   // read, when not refused
        const char* reason;
    } const CASES[] = {
        {"newest", "2\n", nullptr, 0, 1, 2, ""},
        {"older", "0\n", nullptr, 0, 1, 0, ""},
        {"older version runs on", "1 7\n", nullptr, 0, 1, 1, ""},
        {"negative", "\n-1\n", nullptr, 0, 0, 0, "Zeile 2, Block Blech: Version -1 liegt nicht zwischen 0 und 2"},
        {"negative as blank mark", "-1\n", nullptr, FIELD_VERSION_NEGATIVE_BLANK, 2, -1, ""},
        {"newer", "3\n", nullptr, 0, 0, 0, "Zeile 1, Block Blech: Version 3 ist neuer als die dieses Programms (2)"},
        {"hex", "0x2\n", nullptr, 0, 0, 0, "Zeile 1, Block Blech: Version \"0x2\" ist keine ganze Zahl"},
        {"real", "2.0\n", nullptr, 0, 0, 0, "Zeile 1, Block Blech: Version \"2.0\" ist keine ganze Zahl"},
        {"out of int", "99999999999\n", nullptr, 0, 0, 0,
         "Zeile 1, Block Blech: Version 99999999999 liegt außerhalb des Bereichs ganzer Zahlen"},
        {"token appended to the newest", "2 7\n", nullptr, 0, 0, 0,
         "Zeile 1, Block Blech: \"7\" steht nach Version, dem letzten Feld der Zeile"},
        {"missing", "", nullptr, 0, 0, 0, "Zeile 1, Block Blech: die Datei endet, es fehlt Version"},
        {"word and version", "PLATE 2\n", "PLATE", 0, 1, 2, ""},
        {"wrong word", "PLATZ 2\n", "PLATE", 0, 0, 0,
         "Zeile 1, Block Blech: erwartet wird \"PLATE\", dort steht \"PLATZ\""},
        {"version on the next line", "PLATE\n2\n", "PLATE", 0, 0, 0,
         "Zeile 1, Block Blech: die Zeile endet nach Blockwort, es fehlt Version"},
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        FILE* f = Stream(c.text);
        int version = -99;
        EXPECT_EQ(Field_Block_Start(f, "Blech", c.word, 2, DATA_VERSION_SILENT, &version, c.flags), c.answer);
        if (c.answer) {
            EXPECT_EQ(version, c.version);
        }
        EXPECT_STREQ(Field_Refusal(), c.reason);
        fclose(f);
    }
}

namespace {

// A real field takes decimal notation: what printf's %f, %e and %g write (C
// standard 7.21.6.1: "[-]ddd.ddd", "[-]d.ddde+dd") and scanf's %lf reads of it,
// a sign, a point with a digit on one side; and the words nan and inf that %f
// writes for no finite value, which a finite field refuses by name
// (docs/position-file.md, "How the file is read": a letter is refused, nan and
// inf are no finite numbers). strtod takes more, each of which read a damaged
// token as a value: "0x10" as 16, "0x1p4" as 16, "INF" and "infinity" as inf,
// "nan(1)" as nan. An integer field takes decimal digits with a sign only.
// Each token stands on line 2; "" is read, else the reason.
TEST(FieldRead, ARealFieldTakesDecimalNotationOnly)
{
    struct Case {
        const char* token;
        double value;            // the value read as a real (nan: any nan)
        const char* as_int;      // the reason of the integer field, "" read
        const char* as_real;     // of the real field
        const char* as_finite;   // of the finite field
    } const CASES[] = {
        {"0x10", 0, "n \"0x10\" ist keine ganze Zahl", "x \"0x10\" ist keine Zahl", "x \"0x10\" ist keine Zahl"},
        {"0X1A", 0, "n \"0X1A\" ist keine ganze Zahl", "x \"0X1A\" ist keine Zahl", "x \"0X1A\" ist keine Zahl"},
        {"0x1p4", 0, "n \"0x1p4\" ist keine ganze Zahl", "x \"0x1p4\" ist keine Zahl", "x \"0x1p4\" ist keine Zahl"},
        {"-0x.8", 0, "n \"-0x.8\" ist keine ganze Zahl", "x \"-0x.8\" ist keine Zahl", "x \"-0x.8\" ist keine Zahl"},
        {"inf", INFINITY, "n \"inf\" ist keine ganze Zahl", "", "x = inf ist keine endliche Zahl"},
        {"-inf", -INFINITY, "n \"-inf\" ist keine ganze Zahl", "", "x = -inf ist keine endliche Zahl"},
        {"INF", 0, "n \"INF\" ist keine ganze Zahl", "x \"INF\" ist keine Zahl", "x \"INF\" ist keine Zahl"},
        {"infinity", 0, "n \"infinity\" ist keine ganze Zahl", "x \"infinity\" ist keine Zahl",
         "x \"infinity\" ist keine Zahl"},
        {"nan", NAN, "n \"nan\" ist keine ganze Zahl", "", "x = nan ist keine endliche Zahl"},
        {"NaN", 0, "n \"NaN\" ist keine ganze Zahl", "x \"NaN\" ist keine Zahl", "x \"NaN\" ist keine Zahl"},
        {"nan(1)", 0, "n \"nan(1)\" ist keine ganze Zahl", "x \"nan(1)\" ist keine Zahl",
         "x \"nan(1)\" ist keine Zahl"},
        {"1e5", 1e5, "n \"1e5\" ist keine ganze Zahl", "", ""},
        {"2.5E-3", 2.5e-3, "n \"2.5E-3\" ist keine ganze Zahl", "", ""},
        {"-0.5", -0.5, "n \"-0.5\" ist keine ganze Zahl", "", ""},
        {"+1", 1, "", "", ""},
        {".5", 0.5, "n \".5\" ist keine ganze Zahl", "", ""},
        {"5.", 5, "n \"5.\" ist keine ganze Zahl", "", ""},
        {"1,5", 0, "n \"1,5\" ist keine ganze Zahl", "x \"1,5\" ist keine Zahl", "x \"1,5\" ist keine Zahl"},
        {".", 0, "n \".\" ist keine ganze Zahl", "x \".\" ist keine Zahl", "x \".\" ist keine Zahl"},
        {"-", 0, "n \"-\" ist keine ganze Zahl", "x \"-\" ist keine Zahl", "x \"-\" ist keine Zahl"},
        {"1e", 0, "n \"1e\" ist keine ganze Zahl", "x \"1e\" ist keine Zahl", "x \"1e\" ist keine Zahl"},
        {"1e+", 0, "n \"1e+\" ist keine ganze Zahl", "x \"1e+\" ist keine Zahl", "x \"1e+\" ist keine Zahl"},
        {"1.5.2", 0, "n \"1.5.2\" ist keine ganze Zahl", "x \"1.5.2\" ist keine Zahl", "x \"1.5.2\" ist keine Zahl"},
        {"1e5.5", 0, "n \"1e5.5\" ist keine ganze Zahl", "x \"1e5.5\" ist keine Zahl", "x \"1e5.5\" ist keine Zahl"},
        {"+-1", 0, "n \"+-1\" ist keine ganze Zahl", "x \"+-1\" ist keine Zahl", "x \"+-1\" ist keine Zahl"},
        {"0x", 0, "n \"0x\" ist keine ganze Zahl", "x \"0x\" ist keine Zahl", "x \"0x\" ist keine Zahl"},
    };
    auto reason = [](const char* what) {
        return what[0] ? std::string("Zeile 2, Block test: ") + what : std::string();
    };
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.token);
        const std::string text = std::string("\n") + c.token + "\n";
        FILE* f = Stream(text);
        int n = -9;
        EXPECT_EQ(Field_Int(f, &n, "n"), c.as_int[0] ? 0 : 1);
        EXPECT_EQ(Field_Refusal(), reason(c.as_int));
        if (!c.as_int[0]) {
            EXPECT_EQ(n, (int)c.value);
        }
        fclose(f);
        f = Stream(text);
        double x = -9;
        EXPECT_EQ(Field_Real(f, &x, "x"), c.as_real[0] ? 0 : 1);
        EXPECT_EQ(Field_Refusal(), reason(c.as_real));
        if (c.as_real[0]) {
            EXPECT_EQ(x, -9);   // a refused field keeps its value
        } else if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(x));
        } else {
            EXPECT_EQ(x, c.value);
        }
        fclose(f);
        f = Stream(text);
        EXPECT_EQ(Field_Finite(f, &x, "x"), c.as_finite[0] ? 0 : 1);
        EXPECT_EQ(Field_Refusal(), reason(c.as_finite));
        fclose(f);
    }
}

// Reads the field "a" on a line of its own and then, with the name built in
// one buffer that each field reuses (as the load combinations name their
// forces), "Kraft 1" to "Kraft 3" on the next line.
int Read_Named_Forces(FILE* f)
{
    double a = 0, force = 0;
    if (!Field_Finite(f, &a, "a") || !Field_Line_End(f)) return 0;
    for (int k = 1; k <= 3; k++) {
        char name[32];
        snprintf(name, sizeof name, "Kraft %d", k);
        if (!Field_Finite(f, &force, name)) return 0;
    }
    return Field_Line_End(f);
}

// A reason names the line, block, field and token of the fault whoever read
// the bytes around it: the module reading alone, a caller taking bytes itself
// after a field (counted remarks) or before one (a word of its own), a field
// after a keyword line, and the previous field's name when its buffer was
// reused since.
TEST(FieldRead, ARefusalNamesItsLineWhoeverReadTheBytes)
{
    {
        SCOPED_TRACE("the line ends after a field named in a reused buffer");
        FILE* f = Stream("1\n2 3\n4\n");
        Field_By_Lines(1);
        EXPECT_EQ(Read_Named_Forces(f), 0);
        EXPECT_STREQ(Field_Refusal(), "Zeile 2, Block test: die Zeile endet nach Kraft 2, es fehlt Kraft 3");
        fclose(f);
    }
    {
        SCOPED_TRACE("a surplus token after the last field");
        FILE* f = Stream("1\n2 3 4 5\n");
        Field_By_Lines(1);
        EXPECT_EQ(Read_Named_Forces(f), 0);
        EXPECT_STREQ(Field_Refusal(), "Zeile 2, Block test: \"5\" steht nach Kraft 3, dem letzten Feld der Zeile");
        fclose(f);
    }
    {
        SCOPED_TRACE("the caller takes bytes over two lines after the field, then refuses it");
        FILE* f = Stream("\n\n7 ab\ncd\nef");
        int length = 0;
        ASSERT_EQ(Field_Int(f, &length, "Länge"), 1);
        for (int i = 0; i < length && fgetc(f) != EOF; i++) {
        }
        EXPECT_EQ(Field_Refuse(f, "die Datei endet nach den %d Bytes", length), 0);
        EXPECT_STREQ(Field_Refusal(), "Zeile 3, Block test: die Datei endet nach den 7 Bytes");
        // The stream stands where the caller left it.
        EXPECT_EQ(fgetc(f), 'e');
        fclose(f);
    }
    {
        SCOPED_TRACE("the caller takes a word of its own over a line before the field");
        FILE* f = Stream("1\nWORT\n\n-4\n");
        int a = 0, b = 0;
        ASSERT_EQ(Field_Int(f, &a, "a"), 1);
        char word[8];
        ASSERT_EQ(fscanf(f, " %7s", word), 1);
        ASSERT_EQ(Field_Int(f, &b, "b"), 1);
        EXPECT_EQ(Field_Refuse(f, "b = %d ist negativ", b), 0);
        EXPECT_STREQ(Field_Refusal(), "Zeile 4, Block test: b = -4 ist negativ");
        fclose(f);
    }
    {
        SCOPED_TRACE("a record after a keyword line");
        FILE* f = Stream("NODES 2\n1 0 0\n2 0 x\n");
        int count = 0, id = 0;
        double y = 0, z = 0;
        ASSERT_EQ(Field_Keyword_Line(f, "NODES", &count), 1);
        Field_By_Lines(1);
        EXPECT_EQ(Field_Int(f, &id, "Knotennummer") && Field_Finite(f, &y, "y") && Field_Finite(f, &z, "z") &&
                      Field_Line_End(f) && Field_Int(f, &id, "Knotennummer") && Field_Finite(f, &y, "y") &&
                      Field_Finite(f, &z, "z"),
                  0);
        EXPECT_STREQ(Field_Refusal(), "Zeile 3, Block NODES: z \"x\" ist keine Zahl");
        fclose(f);
    }
}

}  // namespace

namespace {

// A stream over a text that counts how often stdio asks it where it stands
// (a seek: for a file, one lseek call each).
struct Counted_Text {
    std::string text;
    size_t at = 0;
    int seeks = 0;
};

ssize_t Counted_Read(void* cookie, char* buffer, size_t size)
{
    Counted_Text* t = (Counted_Text*)cookie;
    const size_t n = std::min(size, t->text.size() - t->at);
    memcpy(buffer, t->text.data() + t->at, n);
    t->at += n;
    return (ssize_t)n;
}

int Counted_Seek(void* cookie, off64_t* offset, int whence)
{
    Counted_Text* t = (Counted_Text*)cookie;
    t->seeks++;
    const off64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? (off64_t)t->at : (off64_t)t->text.size();
    if (base + *offset < 0 || base + *offset > (off64_t)t->text.size()) return -1;
    t->at = (size_t)(base + *offset);
    *offset = (off64_t)t->at;
    return 0;
}

// Reading the fields of a sound file asks the stream for its bytes only: a
// field that asked where it begins cost one lseek each in the batch run and
// a tenth of the reading of a net. Only a refusal asks, and it still names
// the line. The net of 200 nodes is read once after its keyword line (whose
// search rewinds the file once).
TEST(FieldRead, ASoundFileIsReadWithoutAskingWhereTheStreamStands)
{
    Counted_Text t;
    t.text = "NODES 200\n";
    for (int i = 1; i <= 200; i++) t.text += std::to_string(i) + " 0.5 -2.25\n";
    cookie_io_functions_t io = {Counted_Read, nullptr, Counted_Seek, nullptr};
    FILE* f = fopencookie(&t, "r", io);
    ASSERT_NE(f, nullptr);
    Field_Clear();
    int count = 0;
    ASSERT_EQ(Field_Keyword_Line(f, "NODES", &count), 1);
    EXPECT_EQ(count, 200);
    EXPECT_LE(t.seeks, 1);   // the rewind
    const int before = t.seeks;
    Field_By_Lines(1);
    int id = 0, read = 1;
    double y = 0, z = 0;
    for (int i = 0; i < count && read; i++)
        read = Field_Int(f, &id, "Knotennummer") && Field_Finite(f, &y, "y") && Field_Finite(f, &z, "z") &&
               Field_Line_End(f);
    EXPECT_EQ(read, 1);
    EXPECT_EQ(id, 200);
    EXPECT_EQ(t.seeks - before, 0);
    // A refusal asks, and names the line.
    EXPECT_EQ(Field_Refuse(f, "Knoten %d ist zu viel", id), 0);
    EXPECT_STREQ(Field_Refusal(), "Zeile 201, Block NODES: Knoten 200 ist zu viel");
    fclose(f);
}

// A text field's width counts the characters of its file, as the position
// file's documentation states it (a load-combination name at most 47
// characters, a material label 25, a profile name 39), also where the file is
// UTF-8 and a letter code page 850 lacks is read as its nearest text of more
// bytes (€ as "EUR"). What the field cannot hold is cut at a whole character
// and said with the field's name, never dropped unsaid; the writers' padding
// '~' is no text and its cut is not said.
TEST(FieldRead, ATextFieldCountsItsFilesCharactersAndSaysACut)
{
    std::string euros;
    for (int i = 0; i < 20; i++) euros += u8"\u20AC";
    const struct {
        const char* what;
        std::string word;   // as the file holds it (UTF-8)
        int size, width, longer;
        int read;
        std::string kept;   // in code page 850
        const char* cut;    // the note of Field_Cuts, "" none
    } cases[] = {
        // 32 characters, 72 bytes read: under 47 characters, so taken; the
        // field holds 47 bytes, cut after the 13th "EUR", not inside one
        {"name of 20 EUR", "Kombi~" + euros + "~Ende!", 48, 47, TEXT_REFUSE_LONGER, 1,
         "Kombi~" + std::string("EUREUREUREUREUREUREUREUREUREUREUREUREUR"),
         "Name (72 Zeichen in Codepage 850, 45 behalten)"},
        {"name of 48 characters", std::string(48, 'N'), 48, 47, TEXT_REFUSE_LONGER, 0, "", ""},
        {"name of 47 characters", std::string(47, 'N'), 48, 47, TEXT_REFUSE_LONGER, 1, std::string(47, 'N'), ""},
        // a 25-letter label holding 4 €: 33 bytes, cut to the label's 25
        {"label of 4 EUR", u8"Sonderstahl~\u20AC\u20AC\u20AC\u20AC~geprueft", 28, 25, TEXT_CUT_LONGER, 1,
         "Sonderstahl~EUREUREUREUR~", "Name (33 Zeichen in Codepage 850, 25 behalten)"},
        {"label padded", "S355~~~~~~~~~~~~~~~~~~~~~", 28, 25, TEXT_CUT_LONGER, 1, "S355~~~~~~~~~~~~~~~~~~~~~", ""},
        {"label longer than 25", std::string(26, 'L'), 28, 25, TEXT_CUT_LONGER, 1, std::string(25, 'L'),
         "Name (26 Zeichen in Codepage 850, 25 behalten)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FILE* file = Stream(c.word + " 7\n");
        ASSERT_NE(file, nullptr);
        std::string text;
        Text_850_Changes changes;
        FILE* f = Text_Stream_In_850(file, &text, nullptr, &changes);
        ASSERT_NE(f, nullptr);
        Field_Source(f, &changes);
        Field_Clear_Cuts();
        char word[64];
        EXPECT_EQ(Field_Text_Word(f, word, c.size, c.width, c.longer, "Name"), c.read) << Field_Refusal();
        if (c.read) {
            EXPECT_EQ(std::string(word), c.kept);
            int after = 0;
            EXPECT_EQ(Field_Int(f, &after, "danach"), 1);
            EXPECT_EQ(after, 7);
        } else {
            EXPECT_NE(strstr(Field_Refusal(), "ist länger als 47 Zeichen"), nullptr) << Field_Refusal();
        }
        EXPECT_STREQ(Field_Cuts(), c.cut);
        Field_Source(nullptr, nullptr);
        fclose(f);
    }
}

// The characters of a converted file (Field_Source): a letter read as its
// nearest text of more bytes is one character of the file, a letter composed
// of a base letter and its combining mark is two, the rest one byte each.
TEST(FieldRead, AConvertedStreamCountsTheCharactersOfItsFile)
{
    FILE* file = Stream(u8"a\u20ACbe\u0301c\n");
    ASSERT_NE(file, nullptr);
    std::string text;
    Text_850_Changes changes;
    FILE* f = Text_Stream_In_850(file, &text, nullptr, &changes);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(text, "aEURb\x82" "c\n");
    Field_Source(f, &changes);
    EXPECT_EQ(Field_Source_Characters(f, 0, (long)text.size()), 7);   // a € b e U+0301 c LF
    long characters = 0;
    EXPECT_EQ(Field_Source_Unit(f, 1, &characters), 3);   // "EUR"
    EXPECT_EQ(characters, 1);
    EXPECT_EQ(Field_Source_Unit(f, 5, &characters), 1);   // é
    EXPECT_EQ(characters, 2);
    EXPECT_EQ(Field_Source_Unit(f, 4, &characters), 1);   // b
    EXPECT_EQ(characters, 1);
    // another stream counts bytes
    Field_Source(nullptr, nullptr);
    EXPECT_EQ(Field_Source_Characters(f, 0, (long)text.size()), (long)text.size());
    fclose(f);
}

}  // namespace

// A subnormal number is told by its bits whatever the flush mode: the main
// program reads denormals as zero (app/kxmain.cpp), where 1e-320 == 0.0 holds
// and a reader that asks "== 0 or isnormal" takes it for 0. The smallest
// normal double is 2^-1022 (DBL_MIN); every non-zero value below it in
// magnitude is subnormal, down to 2^-1074 (IEEE 754 binary64).
TEST(FieldRead, SubnormalNumbersAreToldByTheirBitsUnderTheFlushMode)
{
    const struct {
        double value;
        int subnormal;
    } cases[] = {
        {1e-320, 1}, {-1e-320, 1}, {std::numeric_limits<double>::denorm_min(), 1},
        {std::nextafter(DBL_MIN, 0.0), 1}, {DBL_MIN, 0}, {-DBL_MIN, 0}, {0.0, 0}, {-0.0, 0},
        {1.0, 0}, {HUGE_VAL, 0}, {-HUGE_VAL, 0}, {NAN, 0},
    };
    const unsigned int csr = _mm_getcsr();
    for (const unsigned int mode : {csr, csr | 0x8040u}) {   // as is; flush to zero, denormals are zero
        _mm_setcsr(mode);
        int told[sizeof cases / sizeof cases[0]];
        for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) told[i] = Field_Subnormal(cases[i].value);
        _mm_setcsr(csr);
        for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++)
            EXPECT_EQ(told[i], cases[i].subnormal) << cases[i].value << " mode " << std::hex << mode;
    }
}
