// The batch run of the shipped example positions: each print list holds the
// whole report (title with the annex in force, input protocol, one section per
// combination, final result with its verdict, annex values, literature), and
// the utilisations of the run agree with hand calculations of the sections
// from their published values: N / (A f_y), M / (W_el f_y), M / (W_pl f_y)
// and V sqrt(3) / (A_v f_y).
#include "app/verirun.h"
#include "app_fixture.h"
#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

const double F_Y = 235.0;   // S 235, t <= 40 mm; gamma_M0 = 1.0

// The section values of the hand calculations come from the published
// tables, not from the program (mm): IPE 300 after EN 10365 (Euronorm 19-57
// dimensions) W_el,y 557.1 cm³, W_pl,y 628.4 cm³; CHS 88.9 x 5.0 after EN
// 10210-2 A 13.2 cm²; the flat bar 100 x 10 A = b t = 1000 mm² (closed form).
const double IPE300_W_EL_Y = 557.1e3, IPE300_W_PL_Y = 628.4e3;
const double CHS88_9X5_A = 13.2e2;
const double FLAT_100X10_A = 100.0 * 10.0;

struct Example {
    int         file_id;
    const char* section;      // text of the geometry echo
    const char* method;       // text of the method line
    // Hand calculation of the utilisation of a row from the published values.
    double (*utilisation)(const Load_Combination& c);
    // The share within which the run agrees with it: half a unit of the
    // table's last printed digit and what the road itself adds.
    double share;
};

double Tension(const Load_Combination& c)
{
    return c.N / (FLAT_100X10_A * F_Y);
}

// Outer fibre of a doubly symmetric I-section: the thin-walled check's line
// model is the rolled section with its root radii, so it takes the table's
// W_el,y (fillets included): example 05 gives 0.764 and 1.146 (its plates
// without fillets, W_el,y = 533.3 cm³, gave 0.798 and 1.197).
double Elastic_Bending(const Load_Combination& c)
{
    return c.M_y / (IPE300_W_EL_Y * F_Y);
}

double Plastic_Bending(const Load_Combination& c)
{
    return c.M_y / (IPE300_W_PL_Y * F_Y);
}

// Circular hollow section: A_v = 2 A / pi (EN 1993-1-1, 6.2.6(3) g).
double Plastic_Shear(const Load_Combination& c)
{
    return c.V_z * sqrt(3.0) / (2.0 * CHS88_9X5_A / M_PI * F_Y);
}

// Shares: the IPE's four printed digits are 0.01 %, and 0.1 % leaves room for
// the fillets of the program's outline; the closed form of the flat bar is
// exact; the hollow section's three digits are half a unit in 0.38 %.
const Example EXAMPLES[] = {
    {4, "IPE300", "plastischer Spannungsnachweis nach EC 3-1-1, 6.2", Plastic_Bending, 0.001},
    {5, "IPE300", "elastischer Spannungsnachweis, Berechnung als dünnwandiger Querschnitt", Elastic_Bending, 0.001},
    {6, "Flachstahl", "plastischer Spannungsnachweis nach EC 3-1-1, 6.2", Tension, 1e-9},
    {7, "R88.9X5.0", "plastischer Spannungsnachweis nach EC 3-1-1, 6.2", Plastic_Shear, 0.004},
};

class ExampleBatchTest : public kxapp::AppTest {
protected:
    std::string err;

    std::string Name(const Example& e, const char* ending) { return Position_File_Name(e.file_id, ending); }
    // Copies the example's position and title file into the component's
    // folder and runs the batch mode on it; the exit code.
    int Run_Batch(const Example& e)
    {
        char title[32];
        snprintf(title, sizeof title, "ABCD_%02d.TXT", e.file_id);
        for (const std::string& name : {Name(e, ".INP"), std::string(title)}) {
            const std::string text = kxtest::Read_All(kxapp::Source_File("examples/kx-ec3k5/" + name), "<none>");
            if (text == "<none>" || !kxtest::Write_File(Path(name), text)) return -1;
        }
        return Run_Batch_Program(e.file_id, &err);
    }
    // The example's position read and verified in this process, no print list.
    void Verify_In_Process(const Example& e)
    {
        Set_Start_Ids(e.file_id, 12);
        Set_Batch_Flag(1);
        ASSERT_EQ(Read_Position_Input(), 0);
        Run_Verification(position, nullptr);
    }
    // The position as changed in this process saved over the example's file
    // and the batch mode run on it again; the print list, "<none>" when the
    // run did not end as a run ends.
    std::string Save_And_Run_Again(const Example& e)
    {
        const int saved = Save_Position_Input();
        Position_Free(position);
        EXPECT_EQ(saved, 0);
        std::string command = "cd '" + dir + "' && QUB_BACKEND=headless ASAN_OPTIONS=detect_leaks=0 '" KX_APP_PROGRAM
                              "' ABCD0001 0 " + std::to_string(e.file_id) + " 12 -refresh 2>/dev/null";
        const int status = system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
        return kxtest::Read_All(Path(Name(e, ".VAV")), "<none>");
    }
    static bool Has(const std::string& text, const std::string& part)
    {
        return text.find(part) != std::string::npos;
    }
};

TEST_F(ExampleBatchTest, PrintListsHoldTheWholeReport)
{
    for (const Example& e : EXAMPLES) {
        SCOPED_TRACE(e.file_id);
        ASSERT_EQ(Run_Batch(e), 1) << err;
        const std::string list = kxtest::Read_All(Path(Name(e, ".VAV")), "<none>");
        EXPECT_TRUE(Has(list, "Querschnittsnachweis  ╬SEC 3-1-1")) << list;
        EXPECT_TRUE(Has(list, ", NA: Deutschland"));
        EXPECT_TRUE(Has(list, "Eingabeprotokoll"));
        EXPECT_TRUE(Has(list, e.section));
        EXPECT_TRUE(Has(list, e.method));
        // The section headings carry the combination's name in grey.
        EXPECT_TRUE(Has(list, std::string(". Lk 1: ") + Oli_Grey_Begin()));
        EXPECT_TRUE(Has(list, std::string(". Lk 2: ") + Oli_Grey_Begin()));
        EXPECT_TRUE(Has(list, "Endergebnis"));
        // The second row of every example is overloaded.
        EXPECT_TRUE(Has(list, "Maximale Ausnutzung [Lk 2]"));
        EXPECT_TRUE(Has(list, "Tragfähigkeit nicht gewährleistet" OLI_NO_BREAK_SPACE "!!"));
        EXPECT_TRUE(Has(list, "Ausgewählte Bemessungsparameter des nationalen Anhangs"));
        EXPECT_TRUE(Has(list, "Vorschriften"));
        EXPECT_TRUE(Has(list, "EN 1993-1-1, Eurocode 3"));
        EXPECT_FALSE(Has(list, "Fehler bei der Berechnung"));
        EXPECT_EQ(err, "");
    }
}

TEST_F(ExampleBatchTest, UtilisationsAgreeWithHandCalculations)
{
    for (const Example& e : EXAMPLES) {
        SCOPED_TRACE(e.file_id);
        ASSERT_EQ(Run_Batch(e), 1) << err;
        Verify_In_Process(e);
        ASSERT_EQ(position->result_count, 2);
        for (int row = 0; row < 2; row++) {
            const double hand = e.utilisation(position->combinations[row]);
            EXPECT_NEAR(position->results[row].U, hand, e.share * hand) << row;
            EXPECT_EQ(hand < 1.0, row == 0);
        }
        EXPECT_EQ(position->calculation_error, 0);
        EXPECT_EQ(position->governing_combination, 2);
        const std::string list = kxtest::Read_All(Path(Name(e, ".VAV")), "<none>");
        char line[64];
        snprintf(line, sizeof line, "max U = %.3lf", position->governing_utilisation);
        EXPECT_TRUE(Has(list, line)) << line;
        Position_Free(position);
    }
}

TEST_F(ExampleBatchTest, PassingPositionEndsWithTheProof)
{
    // The first example with its overloaded row removed from the file.
    const Example& e = EXAMPLES[0];
    ASSERT_EQ(Run_Batch(e), 1) << err;
    Verify_In_Process(e);
    position->combination_count = 1;
    const std::string list = Save_And_Run_Again(e);
    EXPECT_TRUE(Has(list, "Nachweis erbracht"));
    EXPECT_FALSE(Has(list, "Tragfähigkeit nicht gewährleistet"));
    EXPECT_FALSE(Has(list, "[Lk"));
}

// IPE 300 under T_t = 0.5 kNm alone: the thin-walled elastic check and the
// plastic check after 6.2 give the one St. Venant stress of the flange,
// tau_t = T_t t_f / I_T = 0.5e6 * 10.7 / 20.12e4 = 26.59 N/mm² with I_T of the
// section tables (the thin-walled check prints it at the flange's points,
// sigma_v = sqrt(3) tau_t = 46.06 N/mm²).
TEST_F(ExampleBatchTest, TorsionStressOfARolledSectionIsTheSameByEveryMethod)
{
    struct Method { int check, elastic, plastic; const char* line; };
    const Method methods[] = {
        {CHECK_ELASTIC, ELASTIC_THIN_WALLED, PLASTIC_EC3_6_2, "╬u   26.59╬r ╬u   46.06╬r"},
        {CHECK_PLASTIC, ELASTIC_THIN_WALLED, PLASTIC_EC3_6_2, "|T╬\\t,Ed╬r|/min W╬\\t╬r = 26.59 N/mm²"}};
    const Example& e = EXAMPLES[1];
    for (const Method& m : methods) {
        SCOPED_TRACE(m.line);
        ASSERT_EQ(Run_Batch(e), 1) << err;
        Verify_In_Process(e);
        position->check_kind = m.check;
        position->elastic_method = m.elastic;
        position->plastic_method = m.plastic;
        position->with_torsion = 1;
        for (int row = 0; row < position->combination_count; row++) {
            position->combinations[row] = Load_Combination{};
            snprintf(position->combinations[row].name, sizeof position->combinations[row].name, "Torsion");
            position->combinations[row].T_t = 0.5e6 * (row + 1);   // N mm
        }
        const std::string list = Save_And_Run_Again(e);
        EXPECT_TRUE(Has(list, m.line)) << list;
    }
}

}  // namespace
