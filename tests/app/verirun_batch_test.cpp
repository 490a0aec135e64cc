// The batch run of the shipped example positions: each print list holds the
// whole report (title with the annex in force, input protocol, one section per
// combination, final result with its verdict, annex values, literature), and
// the utilisations of the run agree with hand calculations of the sections:
// N / (A f_y), M / (W_el f_y) (the smaller W_el of table and plates), M / (W_pl f_y) and V sqrt(3) / (A_v f_y).
#include "app/verirun.h"
#include "app_fixture.h"
#include "ktools/koliwrt_marks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace {

const double F_Y = 235.0;   // S 235, t <= 40 mm; gamma_M0 = 1.0

struct Example {
    int         file_id;
    const char* section;      // text of the geometry echo
    const char* method;       // text of the method line
    // Hand calculation of the utilisation of a row from the section values.
    double (*utilisation)(const Profile_Record& p, const Load_Combination& c);
};

double Tension(const Profile_Record& p, const Load_Combination& c)
{
    return c.N / (p.A * F_Y);
}

// Outer fibre of a doubly symmetric I-section: W_el = I_y / (h / 2). The
// thin-walled check rests on the less favourable of the profile table's I_y
// (fillets included) and its plates' I_y = (b h³ - (b - t_w)(h - 2 t_f)³)/12.
double Elastic_Bending(const Profile_Record& p, const Load_Combination& c)
{
    const double h_w = p.h - 2 * p.t_fo;
    const double plates = (p.b_fo * p.h * p.h * p.h - (p.b_fo - p.t_w) * h_w * h_w * h_w) / 12;
    return c.M_y / (std::min(p.I_y, plates) / (p.h / 2.0) * F_Y);
}

double Plastic_Bending(const Profile_Record& p, const Load_Combination& c)
{
    return c.M_y / (p.W_pl_y * F_Y);
}

// Circular hollow section: A_v = 2 A / pi (EN 1993-1-1, 6.2.6(3) g).
double Plastic_Shear(const Profile_Record& p, const Load_Combination& c)
{
    return c.V_z * sqrt(3.0) / (2.0 * p.A / M_PI * F_Y);
}

const Example EXAMPLES[] = {
    {4, "IPE300", "plastischer Spannungsnachweis nach EC 3-1-1, 6.2", Plastic_Bending},
    {5, "IPE300", "elastischer Spannungsnachweis, Berechnung als dünnwandiger Querschnitt", Elastic_Bending},
    {6, "Flachstahl", "plastischer Spannungsnachweis nach EC 3-1-1, 6.2", Tension},
    {7, "R88.9X5.0", "plastischer Spannungsnachweis nach EC 3-1-1, 6.2", Plastic_Shear},
};

class ExampleBatchTest : public kxapp::AppTest {
protected:
    std::string err;

    std::string Name(const Example& e, const char* ending)
    {
        char name[64];
        snprintf(name, sizeof name, "ABCD0001_%02d%s", e.file_id, ending);
        return name;
    }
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
        EXPECT_TRUE(Has(list, "Tragfähigkeit nicht gewährleistet !!"));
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
            const double hand = e.utilisation(position->profile, position->combinations[row]);
            EXPECT_NEAR(position->results[row].U, hand, 0.01 * hand) << row;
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
    ASSERT_EQ(Save_Position_Input(), 0);
    Position_Free(position);
    std::string command = "cd '" + dir + "' && QUB_BACKEND=headless ASAN_OPTIONS=detect_leaks=0 '" KX_APP_PROGRAM
                          "' ABCD0001 0 4 12 -refresh 2>/dev/null";
    ASSERT_EQ(WEXITSTATUS(system(command.c_str())), 1);
    const std::string list = kxtest::Read_All(Path(Name(e, ".VAV")), "<none>");
    EXPECT_TRUE(Has(list, "Nachweis erbracht"));
    EXPECT_FALSE(Has(list, "Tragfähigkeit nicht gewährleistet"));
    EXPECT_FALSE(Has(list, "[Lk"));
}

}  // namespace
