// Text form of a Querschnitt: round trip of items, numbers and references,
// resultants of the section read back, extern lines, parameter counts, base
// lines, bounded names and keys, and refusal of broken input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "lib/fieldread.h"
#include "xmasque/xm_integrate.h"
#include "xmasque/xmasque.h"

namespace {

// Text written by one writer call, captured in memory.
template <typename Writer>
std::string Written(Writer write, int* result = nullptr)
{
    char* buffer = nullptr;
    size_t size = 0;
    FILE* stream = open_memstream(&buffer, &size);
    const int rc = write(stream);
    // The stream is closed before buffer and size are read, because open_memstream brings both up
    // to date only at a flush or a close. Read earlier, they could still be null and 0.
    fclose(stream);
    if (result) *result = rc;
    std::string text(buffer, size);
    // The memory stream allocated the buffer with malloc and leaves it to the caller, so it is
    // freed here once the text has been copied by its length.
    free(buffer);
    return text;
}

// A read stream over a text.
struct Input {
    explicit Input(const std::string& text) : data(text)
    {
        // The stream reads from the object's own string, not from the argument, so a temporary
        // text may be passed. The object has to stay in place as long as the stream is read; its
        // destructor closes the stream before the string goes.
        stream = fmemopen(&data[0], data.size(), "r");
    }
    ~Input() { fclose(stream); }
    std::string data;
    FILE* stream = nullptr;
};

// A duplicate of a built-in line, added to the section.
Spannungsdehnungslinie* Add_Builtin_Line(Querschnitt* q, const char* name)
{
    // The table's line stays untouched: the section gets its own duplicate, and the returned
    // pointer serves to attach groups. Callers free only the section.
    Spannungsdehnungslinie* line = XM_Duplicate_Stress_Strain_Line(XM_Find_Builtin_Line(name));
    XM_Add_Stress_Strain_Line(q, line);
    return line;
}

// A new line added to the section.
Spannungsdehnungslinie* Add_Line(Querschnitt* q, int id, unsigned int type, const char* name,
                                 const XM_Law_Parameters& p)
{
    Spannungsdehnungslinie* line = XM_New_Stress_Strain_Line(id, type, name, &p);
    XM_Add_Stress_Strain_Line(q, line);
    return line;
}

// Bilinear steel without hardening, E and f in N/mm2.
XM_Law_Parameters Bilinear_Steel(double E, double f)
{
    XM_Law_Parameters p;
    // Strengths come out in kN/m2 and strains in mm/m: E = 210000 and f = 235 give 235000 and 235
    // / 210000 * 1000 = 1.11905, as the written text further down shows.
    XM_Steel_Law_Parameters(E, f, 0, 0, &p);
    return p;
}

// Rectangle 0.3 x 0.5 of C30/37 with two bars, a round bar and a plate of steel
// whose stresses are superposed on a base line.
Querschnitt* Build_Section()
{
    Querschnitt* q = XM_New_Querschnitt(77, 0);
    const double corners[4][2] = {{0, 0}, {0.3, 0}, {0.3, 0.5}, {0, 0.5}};
    Querschnittsknoten* nodes[4];
    for (int i = 0; i < 4; i++) {
        nodes[i] = XM_New_Node(100 + i, corners[i][0], corners[i][1]);
        XM_Add_Node(q, nodes[i]);
    }
    Querschnittsknoten* bar1 = XM_New_Node(201, 0.05, 0.45);
    Querschnittsknoten* bar2 = XM_New_Node(202, 0.25, 0.45);
    Querschnittsknoten* centre = XM_New_Node(203, 0.15, 0.05);
    XM_Add_Node(q, bar1);
    XM_Add_Node(q, bar2);
    XM_Add_Node(q, centre);
    Querschnittskante* edges[4];
    for (int i = 0; i < 4; i++) {
        // The modulo closes the outline: edge 303 runs from node 103 back to node 100.
        edges[i] = XM_New_Edge(300 + i, nodes[i], nodes[(i + 1) % 4], 0);
        XM_Add_Edge(q, edges[i]);
    }
    // The sagitta of 0.01 makes this edge an arc. It is the fifth edge of the section, index 4,
    // and is kept out of the edges array so that the area group below takes the four sides alone.
    Querschnittskante* plate = XM_New_Edge(310, bar1, bar2, 0.01);
    XM_Add_Edge(q, plate);

    Spannungsdehnungslinie* concrete = Add_Builtin_Line(q, "C30/37");
    // 500 / 200000 gives a strain of 2.5 mm/m, which survives the six significant digits of the
    // text. With a value such as 1.11905..., the copy would differ from the original and the
    // resultants would not agree within the tight tolerance of the round trip.
    const XM_Law_Parameters p = Bilinear_Steel(200000, 500);
    Spannungsdehnungslinie* steel = Add_Line(q, 2, 2, "Betonstahl", p);
    Spannungsdehnungslinie* based = Add_Line(q, 3, 2, "mit Basis", p);
    // Both lines are already in the section here. The base is written by its internal number,
    // which an item gets when it is added, so a base set before that leaves base_number at 0 and
    // is lost in the text.
    XM_Set_Base_Line(based, steel, 0.5);

    Querschnittsgruppe* area = XM_New_Area_Group(1, concrete);
    for (Querschnittskante* e : edges) XM_Add_Edge_To_Area(area, e);
    XM_Add_Group(q, area);
    Querschnittsgruppe* bars = XM_New_Point_Group(2, steel);
    XM_Add_Point(bars, bar1, 0.000314);
    XM_Add_Point(bars, bar2, 0.000314);
    XM_Add_Group(q, bars);
    XM_Add_Group(q, XM_New_Circle_Group(3, steel, centre, 0.01));
    Querschnittsgruppe* lines = XM_New_Line_Group(4, based);
    XM_Add_Line_Item(lines, plate, 0.002);
    XM_Add_Group(q, lines);
    return q;
}

template <typename Get>
void Expect_Same_Headers(const Querschnitt* a, const Querschnitt* b, int count, Get get)
{
    for (int i = 0; i < count; i++) {
        // The getters return different item types, so the pointer goes through void* to the
        // header. This relies on the header being the first member of every item passed in.
        const XM_Item_Header* x = static_cast<const XM_Item_Header*>((void*)get(a, i));
        const XM_Item_Header* y = static_cast<const XM_Item_Header*>((void*)get(b, i));
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with its
        // next comparison.
        ASSERT_NE(y, nullptr);
        EXPECT_EQ(x->kind, y->kind);
        EXPECT_EQ(x->id, y->id);
        EXPECT_EQ(x->number, y->number);
        // A duplicate of a built-in line starts with the table's one reference;
        // read back it starts from none.
        const bool builtin = x->kind == &XM_Kind_Spannungsdehnungslinie &&
                             (static_cast<const Spannungsdehnungslinie*>((const void*)x)->type &
                              XM_LINE_EXTERN);
        EXPECT_EQ(x->references, y->references + (builtin ? 1 : 0));
    }
}

TEST(TextFormat, RoundTripKeepsItemsReferencesAndResultants)
{
    Querschnitt* original = Build_Section();
    int ok = 0;
    const std::string text =
        Written([&](FILE* s) { return XM_Write_Querschnitt(s, original); }, &ok);
    // Everything up to the group count is asserted, not merely expected: the comparisons after it
    // index both sections and would otherwise follow null pointers or run past the copy's items.
    ASSERT_EQ(ok, 1);
    Input in(text);
    Querschnitt* copy = XM_Read_Querschnitt(in.stream);
    ASSERT_NE(copy, nullptr) << text;

    EXPECT_EQ(copy->header.id, 77);
    ASSERT_EQ(XM_Count_Nodes(copy), XM_Count_Nodes(original));
    ASSERT_EQ(XM_Count_Edges(copy), XM_Count_Edges(original));
    ASSERT_EQ(XM_Count_Stress_Strain_Lines(copy), 3);
    ASSERT_EQ(XM_Count_Groups(copy), 4);
    Expect_Same_Headers(original, copy, XM_Count_Nodes(original), XM_Get_Node);
    Expect_Same_Headers(original, copy, XM_Count_Edges(original), XM_Get_Edge);
    Expect_Same_Headers(original, copy, 3, XM_Get_Stress_Strain_Line);
    Expect_Same_Headers(original, copy, 4, XM_Get_Group);
    // Items are numbered from 1 as they are added, so 7 nodes, 5 edges, 3 lines and 4 groups give
    // 19. The copy has to reach the same value from the numbers it has read.
    EXPECT_EQ(copy->largest_number, original->largest_number);
    EXPECT_EQ(XM_Get_Edge(copy, 4)->arc, 1);
    EXPECT_EQ(XM_Get_Edge(copy, 4)->sagitta, 0.01);

    const Spannungsdehnungslinie* concrete = XM_Get_Stress_Strain_Line(copy, 0);
    // 0x8000 marks a built-in line and 1 is its type. The text carries just the name of such a
    // line, so the 30000 kN/m2 checked below must have come from the table again.
    EXPECT_EQ(concrete->type, 0x8001u);
    EXPECT_STREQ(concrete->name, "C30/37");
    EXPECT_EQ(concrete->params.betaD, 30000.0);
    const Spannungsdehnungslinie* based = XM_Get_Stress_Strain_Line(copy, 2);
    EXPECT_STREQ(based->name, "mit Basis");
    EXPECT_EQ(based->base, XM_Get_Stress_Strain_Line(copy, 1));
    EXPECT_EQ(based->base_factor, 0.5);
    EXPECT_EQ(based->params.epsZ, 2.5);
    EXPECT_EQ(XM_Get_Group(copy, 2)->radius, 0.01);
    EXPECT_EQ(XM_Get_Point(XM_Get_Group(copy, 1), 1)->area, 0.000314);
    EXPECT_EQ(XM_Get_Line_Item(XM_Get_Group(copy, 3), 0)->thickness, 0.002);

    // Angle, strain, curvature and warping: a gradient along y, an oblique one, and uniform
    // compression, where the angle has no effect. Together they exercise the geometry and laws of
    // the copy, which comparing single fields does not.
    const XM_Strain_State states[] = {
        {0.0, -1.0, 5.0, 0.0},
        {0.7, 0.5, 12.0, 0.0},
        {3.0, -2.0, 0.0, 0.0},
    };
    for (const XM_Strain_State& state : states) {
        double r1[4], r2[4];
        ASSERT_EQ(XM_Calc_Resultants(original, &state, 1.0, r1), 1);
        ASSERT_EQ(XM_Calc_Resultants(copy, &state, 1.0, r2), 1);
        // The tolerance is relative with an absolute floor: a resultant of 1000 may differ by
        // about 1e-6, one of 0 by 1e-9. The check after the loop makes sure that the normal force
        // is not zero, since two empty results would agree as well.
        for (int i = 0; i < 4; i++) EXPECT_NEAR(r1[i], r2[i], 1e-9 * (1.0 + fabs(r1[i])));
        EXPECT_NE(r1[0], 0.0);
    }
    XM_Free_Querschnitt(copy);
    XM_Free_Querschnitt(original);
}

TEST(TextFormat, ExternLineIsWrittenByName)
{
    Spannungsdehnungslinie* line = XM_Duplicate_Stress_Strain_Line(XM_Find_Builtin_Line("B25"));
    // The line belongs to no section, so nothing has numbered it and the test does so itself. The
    // number is the last entry of the first written row.
    XM_Set_Item_Number(line, 1);
    const std::string text = Written([&](FILE* s) { return XM_Write_Stress_Strain_Line(s, line); });
    // 4227073 is 0x408001: the type 0x8001 plus bit 0x400000, which exists only in the text and is
    // removed on reading. No parameters follow the name, so 17500 and -3.5 below can only be the
    // table's values.
    EXPECT_EQ(text, "M -25 1\n4227073 «B25»\n");
    XM_Free_Stress_Strain_Line(line);
    Input in(text);
    Spannungsdehnungslinie* back = XM_Read_Stress_Strain_Line(in.stream, nullptr);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->type, 0x8001u);
    EXPECT_EQ(back->params.betaD, 17500.0);
    EXPECT_EQ(back->params.epsu, -3.5);
    EXPECT_EQ(back->header.number, 1);
    XM_Free_Stress_Strain_Line(back);
}

TEST(TextFormat, ParameterCounts)
{
    struct Row { const char* text; double first, last_kept; };
    // Bit 0x400000 announces a parameter count after the name. Missing values become 0, and of
    // sixteen values the fourteenth is the last one kept, in spare[1], while 15 and 16 are
    // dropped. The last row lacks the bit: its first number is betaD itself, not a count, and
    // spare[1] stays 0 although eleven values are given.
    const Row rows[] = {
        {"M 1 1 0x400002 «S» 3 10 20 -1", 10, 0},
        {"M 1 1 0x400002 «S» 16 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16", 1, 14},
        {"M 1 1 0x400002 «S» 0", 0, 0},
        {"M 1 1 2 «S» 1 2 3 4 5 6 7 8 9 10 99", 1, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        Input in(r.text);
        Spannungsdehnungslinie* line = XM_Read_Stress_Strain_Line(in.stream, nullptr);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->type, 2u);
        EXPECT_EQ(line->params.betaD, r.first);
        EXPECT_EQ(line->params.spare[1], r.last_kept);
        XM_Free_Stress_Strain_Line(line);
    }
    Input three("M 1 1 0x400002 «S» 3 10 20 -1");
    Spannungsdehnungslinie* line = XM_Read_Stress_Strain_Line(three.stream, nullptr);
    EXPECT_EQ(line->params.epsD, -1.0);
    EXPECT_EQ(line->params.epsZ, 0.0);
    XM_Free_Stress_Strain_Line(line);
}

TEST(TextFormat, BaseLineMustExist)
{
    Querschnitt* q = XM_New_Querschnitt(1, 0);
    // Bit 0x800000 in 0xC00002 announces a base after the parameters. Here there are 0 parameters,
    // then the factor 0.5 and the internal number 9, which no line in the empty section has.
    Input missing("M 1 5 0xC00002 «S» 0 0.5 9");
    EXPECT_EQ(XM_Read_Stress_Strain_Line(missing.stream, q), nullptr);
    Input without_section("M 1 5 0xC00002 «S» 0 0.5 9");
    EXPECT_EQ(XM_Read_Stress_Strain_Line(without_section.stream, nullptr), nullptr);
    // Number 0 means no base and is accepted, with the factor kept. A line read with a section is
    // added to it, so the count of 1 below also shows that the refused line left nothing behind,
    // and freeing the section frees this line.
    Input no_base("M 1 5 0xC00002 «S» 0 0.5 0");
    Spannungsdehnungslinie* line = XM_Read_Stress_Strain_Line(no_base.stream, q);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->base, nullptr);
    EXPECT_EQ(line->base_factor, 0.5);
    EXPECT_EQ(XM_Count_Stress_Strain_Lines(q), 1);
    XM_Free_Querschnitt(q);
}

TEST(TextFormat, BaseSetBeforeAddingIsNotWritten)
{
    XM_Law_Parameters p = {};
    Spannungsdehnungslinie* base = XM_New_Stress_Strain_Line(1, 2, "B", &p);
    Spannungsdehnungslinie* line = XM_New_Stress_Strain_Line(2, 2, "L", &p);
    XM_Set_Base_Line(line, base, 1.0);
    EXPECT_EQ(line->base_number, 0);
    const std::string text = Written([&](FILE* s) { return XM_Write_Stress_Strain_Line(s, line); });
    EXPECT_EQ(text.find("12582914"), std::string::npos);   // 0xC00002: no base flag
    EXPECT_NE(text.find("4194306 «L»"), std::string::npos);
    // The line goes first because it still refers to its base.
    XM_Free_Stress_Strain_Line(line);
    XM_Free_Stress_Strain_Line(base);
}

TEST(TextFormat, NamesAndKeysAreBounded)
{
    const std::string name99(99, 'x');
    const std::string name100(100, 'x');
    Input fits("M 1 1 0x400002 «" + name99 + "» 0");
    Spannungsdehnungslinie* line = XM_Read_Stress_Strain_Line(fits.stream, nullptr);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(std::string(line->name), name99);
    Input too_long("M 1 1 0x400002 «" + name100 + "» 0");
    EXPECT_EQ(XM_Read_Stress_Strain_Line(too_long.stream, nullptr), nullptr);
    Input empty("M 1 1 0x400002 «» 0");
    EXPECT_EQ(XM_Read_Stress_Strain_Line(empty.stream, nullptr), nullptr);
    // An overlong key word has to be refused like a wrong one, without running over the space kept
    // for it.
    Input long_key(std::string(200, 'N') + " 1 1 0 0");
    EXPECT_EQ(XM_Read_Node(long_key.stream, nullptr), nullptr);
    Input wrong_letter("E 1 1 0 0");
    EXPECT_EQ(XM_Read_Node(wrong_letter.stream, nullptr), nullptr);

    XM_Free_Stress_Strain_Line(line);

    // A name the reader could not take back is refused by the writer: one holding
    // the closing mark, one too long, and the empty name, which would be written
    // as «» and then fail the reading of the whole section.
    const XM_Law_Parameters p = {};
    // With the first name, a reader would stop at the inner mark, take "ab" as the name and 14 as
    // the parameter count.
    for (const std::string& name : {std::string("ab» 14 1 2"), name100, std::string()}) {
        SCOPED_TRACE(name);
        Spannungsdehnungslinie* unreadable = XM_New_Stress_Strain_Line(1, 2, name.c_str(), &p);
        int ok = 1;
        Written([&](FILE* s) { return XM_Write_Stress_Strain_Line(s, unreadable); }, &ok);
        EXPECT_EQ(ok, 0);
        XM_Free_Stress_Strain_Line(unreadable);
    }
}

// A token lost, given as a real, non-finite or beyond every number is refused
// where it stands, the reason naming line, item, field and token: read with
// "%d" and "%lf", a lost sagitta took the line count's place and a "2.0"
// node count left ".0" to be read as the next node's key word.
TEST(TextFormat, MutatedTokensAreRefusedNamingLineFieldAndToken)
{
    const std::string good = "Q 1 0\n2\nN 1 1\n0 0\nN 2 2\n1 0\n1\nE 3 3\n0 1 2 0.5\n"
                             "1\nM 4 4\n4194306 «S» 2 235000 1\n1\nG 5 5\n3 4\n1\n3 0.01\n";
    struct Case { const char* what; const char* from; const char* to; const char* reason; };
    // A fault may show only further on. Without the sagitta, the edge takes the line count 1 from
    // row 10, and "M" in row 11 stands where the count should. With the surplus 7, the node
    // becomes (7, 1), the next 0 and 1 pass as edge and line counts, and "E" in row 8 meets the
    // line reader.
    const Case cases[] = {
        {"deleted sagitta", "0 1 2 0.5\n", "0 1 2\n",
         "Zeile 11, Block Querschnitt: Linienanzahl \"M\" ist keine ganze Zahl"},
        {"real count", "Q 1 0\n2\n", "Q 1 0\n2.0\n",
         "Zeile 2, Block Querschnitt: Knotenanzahl \"2.0\" ist keine ganze Zahl"},
        {"coordinate nan", "1 0\n1\n", "1 nan\n1\n",
         "Zeile 6, Block Querschnittsknoten: z = nan ist keine endliche Zahl"},
        {"parameter beyond any number", "2 235000 1", "2 1e999 1",
         "Zeile 12, Block Spannungsdehnungslinie: Parameter = inf ist keine endliche Zahl"},
        {"surplus token", "N 2 2\n", "N 2 2 7\n",
         "Zeile 8, Block Spannungsdehnungslinie: Kennbuchstabe \"E\" statt M"},
        {"unknown node", "0 1 2 0.5", "0 1 9 0.5",
         "Zeile 9, Block Querschnittskante: Knoten mit der internen Nummer 9 ist nicht (vorher) gelesen"},
    };
    {
        // The unchanged text must be readable first, otherwise a refusal below would say nothing
        // about the mutation.
        Input in(good);
        Querschnitt* q = XM_Read_Querschnitt(in.stream);
        ASSERT_NE(q, nullptr) << Field_Refusal();
        XM_Free_Querschnitt(q);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = good;
        // Only the first match is replaced, so each pattern has to be long enough to hit the
        // intended place: "1 0" alone would already match in the first row.
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, strlen(c.from), c.to);
        Input in(text);
        EXPECT_EQ(XM_Read_Querschnitt(in.stream), nullptr);
        EXPECT_STREQ(Field_Refusal(), c.reason);
    }
}

TEST(TextFormat, BrokenSectionsAreRefusedWhole)
{
    const char* texts[] = {
        "Q 1 0\n1\nN 1 1\n0 0\n1\nE 1 2\n0 1 9 0\n0\n0\n",                     // unknown node
        "Q 1 0\n1\nN 1 1\n0 0\n0\n1\nM 1 2 0x400002 «S» 0\n1\nG 1 3\n7 2\n",            // unknown group type
        "Q 1 0\n1\nN 1 1\n0 0\n0\n1\nM 1 2 0x400002 «S» 0\n1\nG 1 3\n0 5\n0\n",         // unknown line
        "Q 1 0\n1\nN 1 1\n0 0\n0\n1\nM 1 2 0x400002 «S» 0\n1\nG 1 3\n0 2\n2\n1 0.1\n",  // points run out
        "Q 1 0\n-1\n",                                                          // negative count
        "Q 1 0\n2\nN 1 1\n0 0\n",                                               // truncated
        "N 1 0\n0\n",                                                           // wrong key
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Input in(text);
        EXPECT_EQ(XM_Read_Querschnitt(in.stream), nullptr);
    }
    // This is the text of the refused case with too few points, its count lowered from 2 to 1, so
    // the missing point alone caused that refusal. The node's single reference comes from the
    // point group.
    Input good("Q 1 0\n1\nN 1 1\n0 0\n0\n1\nM 1 2 0x400002 «S» 0\n1\nG 1 3\n0 2\n1\n1 0.1\n");
    Querschnitt* q = XM_Read_Querschnitt(good.stream);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(XM_Get_Node(q, 0)->header.references, 1);
    XM_Free_Querschnitt(q);
}

// Three nodes, an arc and a straight edge, a built-in line, a steel line and an
// unnamed line on the steel line as base, and one group of every type.
Querschnitt* Build_Small_Section()
{
    Querschnitt* q = XM_New_Querschnitt(9, 0);
    Querschnittsknoten* a = XM_New_Node(11, 0, 0.1);
    Querschnittsknoten* b = XM_New_Node(12, 0.25, -0.125);
    // These coordinates show the number format at its limits: 123456789 is written as 1.23457e+08
    // and so does not survive exactly. This section therefore serves for comparing texts, not
    // resultants.
    Querschnittsknoten* c = XM_New_Node(13, 1e-7, 123456789);
    XM_Add_Node(q, a);
    XM_Add_Node(q, b);
    XM_Add_Node(q, c);
    Querschnittskante* arc = XM_New_Edge(21, a, b, 0.01);
    Querschnittskante* straight = XM_New_Edge(22, b, c, 0);
    XM_Add_Edge(q, arc);
    XM_Add_Edge(q, straight);
    Spannungsdehnungslinie* concrete = Add_Builtin_Line(q, "B25");
    const XM_Law_Parameters p = Bilinear_Steel(210000, 235);
    Spannungsdehnungslinie* steel = Add_Line(q, 31, 2, "DWQB", p);
    Spannungsdehnungslinie* unnamed = Add_Line(q, 32, (7u << XM_LINE_FKT_SHIFT) | 1u, nullptr, p);
    XM_Set_Base_Line(unnamed, steel, -1.5);
    Querschnittsgruppe* points = XM_New_Point_Group(41, steel);
    XM_Add_Point(points, a, 3.14e-4);
    XM_Add_Group(q, points);
    Querschnittsgruppe* area = XM_New_Area_Group(42, concrete);
    XM_Add_Edge_To_Area(area, arc);
    XM_Add_Edge_To_Area(area, straight);
    XM_Add_Group(q, area);
    XM_Add_Group(q, XM_New_Circle_Group(43, unnamed, c, 0.02));
    Querschnittsgruppe* lines = XM_New_Line_Group(44, steel);
    XM_Add_Line_Item(lines, arc, 0.008);
    XM_Add_Group(q, lines);
    return q;
}

// Numbers run from 1 to 12 through nodes, edges, lines and groups, and each item refers only to
// smaller ones, so a single pass can resolve them. 130023425 is 7 << 24, plus 0xC00000 for count
// and base, plus type 1; the base follows the parameters as factor and number 7. A group row gives
// the type (0 points, 1 area, 2 circle, 3 lines) and the number of its line.
const char SMALL_SECTION_TEXT[] =
    "Q 9 0\n"
    "3\n"
    "N 11 1\n0 0.1\n"
    "N 12 2\n0.25 -0.125\n"
    "N 13 3\n1e-07 1.23457e+08\n"
    "2\n"
    "E 21 4\n1 1 2 0.01\n"
    "E 22 5\n0 2 3 0\n"
    "3\n"
    "M -25 6\n4227073 «B25»\n"
    "M 31 7\n4194306 «DWQB»\n"
    " 14 235000 235000 -1.11905 1.11905 150 0 1 0 0 0 0 0 0 0\n"
    "M 32 8\n130023425 «???»\n"
    " 14 235000 235000 -1.11905 1.11905 150 0 1 0 0 0 0 0 0 0\n"
    " -1.500000 7\n"
    "4\n"
    "G 41 9\n0 7\n1\n1 0.000314\n"
    "G 42 10\n1 6\n2\n4\n5\n"
    "G 43 11\n2 8\n3 0.02\n"
    "G 44 12\n3 7\n1\n4 0.008\n";

TEST(TextFormat, WriterOutputByteForByte)
{
    Querschnitt* q = Build_Small_Section();
    int ok = 0;
    const std::string text = Written([&](FILE* s) { return XM_Write_Querschnitt(s, q); }, &ok);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(text, SMALL_SECTION_TEXT);
    // The name marks are the code-page-850 bytes of « and ».
    const char name_open = '\xAE';
    const char name_close = '\xAF';
    // Escaped bytes do not depend on how the source is saved. If this file and the writer were
    // both converted to another encoding, the comparison above could still agree, but this one
    // would fail.
    EXPECT_NE(text.find(std::string(1, name_open) + "DWQB" + name_close), std::string::npos);
    XM_Free_Querschnitt(q);
}

TEST(TextFormat, ReadingAndWritingAgainGivesTheSameText)
{
    // Starting from the text makes the result exact: rounding happened at the first writing, and
    // 1.23457e+08 reads back to a number that prints the same again.
    Input in(SMALL_SECTION_TEXT);
    Querschnitt* q = XM_Read_Querschnitt(in.stream);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->largest_number, 12);
    const Spannungsdehnungslinie* unnamed = XM_Get_Stress_Strain_Line(q, 2);
    EXPECT_STREQ(unnamed->name, "???");
    EXPECT_EQ(unnamed->type, (7u << XM_LINE_FKT_SHIFT) | 1u);
    EXPECT_EQ(unnamed->base, XM_Get_Stress_Strain_Line(q, 1));
    EXPECT_EQ(unnamed->base_factor, -1.5);
    EXPECT_EQ(XM_Get_Stress_Strain_Line(q, 1)->header.references, 3);   // base, two groups
    EXPECT_EQ(XM_Get_Edge(q, 0)->header.references, 2);
    EXPECT_EQ(Written([&](FILE* s) { return XM_Write_Querschnitt(s, q); }), SMALL_SECTION_TEXT);
    XM_Free_Querschnitt(q);
}

TEST(TextFormat, DumpOfLinesAndGroupsByteForByte)
{
    Querschnitt* q = Build_Small_Section();
    EXPECT_EQ(Written([&](FILE* s) { return XM_Dump_Stress_Strain_Line(s, XM_Get_Stress_Strain_Line(q, 2)); }),
              " Spannungsdehnungslinie 32 (8, R1)\n"
              "     typ = 1, fkt = 7 (intern)\n"
              "     name = ???\n"
              "     betaD = 235000 (Druckfestigkeit in kN/m2)\n"
              "     betaZ = 235000 (Zugfestigkeit in kN/m2)\n"
              "     epsD = -1.11905 (Dehnung bei Erreichen der Druckfestigkeit in mm/m)\n"
              "     epsZ = 1.11905 (Dehnung bei Erreichen der Zugfestigkeit in mm/m)\n"
              "     epsu = 150 (Grenzdehnung in mm/m)\n"
              "     epsV = 0 (Vordehnung in mm/m)\n"
              "     exponent = 1 (Exponent bis zum Erreichen der Rechenfestigkeit)\n"
              "     steigung = 0 (Steigung ftd/fyk)\n");
    std::string groups;
    for (int i = 0; i < XM_Count_Groups(q); i++)
        groups += Written([&](FILE* s) { return XM_Dump_Group(s, XM_Get_Group(q, i)); });
    // The R values count who refers to an item. Line -25 has 2, one from the table's duplicate and
    // one from the area; edge 21 has 2, from the area and the line group; node 13 has 2, from edge
    // 22 and the circle. Groups have 0, as nothing refers to them.
    EXPECT_EQ(groups,
              " Querschnittsgruppe 41 (9, R0)\n"
              " Spannungsdehnungslinie 31 (7, R3)\n"
              " Querschnittspunktgruppe mit 1 Punkten:\n"
              " Flaeche 0.000314 bei  Querschnittsknoten 11 (1, R2)\n"
              " Querschnittsgruppe 42 (10, R0)\n"
              " Spannungsdehnungslinie -25 (6, R2)\n"
              " Querschnittsflaeche mit 2 Kanten:\n"
              " Querschnittskante 21 (4, R2)\n"
              " Querschnittskante 22 (5, R1)\n"
              " Querschnittsgruppe 43 (11, R0)\n"
              " Spannungsdehnungslinie 32 (8, R1)\n"
              " Querschnittskreis mit Radius 0.02 und  Querschnittsknoten 13 (3, R2)\n"
              " Querschnittsgruppe 44 (12, R0)\n"
              " Spannungsdehnungslinie 31 (7, R3)\n"
              " Querschnittsliniengruppe mit 1 Linien:\n"
              " Dicke 0.008 bei  Querschnittskante 21 (4, R2)\n");
    const std::string dump = Written([&](FILE* s) { return XM_Dump_Querschnitt(s, q); });
    // Only the part before the first edge is compared. The id 21 in the search text keeps it from
    // matching the heading with the number of edges.
    EXPECT_EQ(dump.substr(0, dump.find(" Querschnittskante 21")),
              " Querschnitt 9 (0, R0)\n"
              " Groesste interne Elementnummer: 12\n"
              " *** 3 Querschnittsknoten ***\n"
              " Querschnittsknoten 11 (1, R2)\n     y = 0, z = 0.1\n"
              " Querschnittsknoten 12 (2, R2)\n     y = 0.25, z = -0.125\n"
              " Querschnittsknoten 13 (3, R2)\n     y = 1e-07, z = 1.23457e+08\n"
              " *** 2 Querschnittskanten ***\n");
    XM_Free_Querschnitt(q);
}

TEST(TextFormat, EdgeDumpShowsExternalIds)
{
    Querschnittsknoten* a = XM_New_Node(10, 0, 0);
    Querschnittsknoten* b = XM_New_Node(20, 1, 0);
    XM_Set_Item_Number(a, 1);
    XM_Set_Item_Number(b, 2);
    Querschnittskante* edge = XM_New_Edge(5, a, b, 0);
    XM_Set_Item_Number(edge, 3);
    // Ids and internal numbers differ on purpose: the dump names the end nodes by their ids 10 and
    // 20, whereas the written form below uses the numbers 1 and 2, by which the reader finds them.
    EXPECT_EQ(Written([&](FILE* s) { return XM_Dump_Edge(s, edge); }),
              " Querschnittskante 5 (3, R0)\n     type = 0, anf = 10, end = 20, stich = 0\n");
    EXPECT_EQ(Written([&](FILE* s) { return XM_Write_Edge(s, edge); }), "E 5 3\n0 1 2 0\n");
    // The edge refers to both nodes and is therefore freed before them.
    XM_Free_Edge(edge);
    XM_Free_Node(a);
    XM_Free_Node(b);
}

TEST(TextFormat, DumpOfAWholeSection)
{
    Querschnitt* q = Build_Section();
    int ok = 0;
    const std::string text = Written([&](FILE* s) { return XM_Dump_Querschnitt(s, q); }, &ok);
    EXPECT_EQ(ok, 1);
    // Four corners, two bars and the centre of the round bar make seven nodes. The "extern" row
    // further down comes from the built-in concrete, the one line here taken from the table.
    EXPECT_NE(text.find(" *** 7 Querschnittsknoten ***\n"), std::string::npos);
    EXPECT_NE(text.find(" Querschnittskreis mit Radius 0.01 und "), std::string::npos);
    EXPECT_NE(text.find("     typ = 1, fkt = 0 (extern)\n"), std::string::npos);
    XM_Free_Querschnitt(q);
}

}  // namespace
