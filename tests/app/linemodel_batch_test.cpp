// The line-model road of the batch run end to end (elastic thin-walled,
// partial internal forces, strain iteration), by the built program on a
// position file made from example 05:
// an unstiffened web beyond h_w/t_w = 72 epsilon/eta (EN 1993-1-5 5.1(2))
// under shear is never verified by any of the three methods; the print list
// names the web and the reason.
#include "app_fixture.h"
#include "ktools/koliwrt_marks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

const double F_Y = 235.0;   // S 235, t <= 40 mm; gamma_M0 = 1.0
const int FILE_ID = 11;

const char VERDICT_OK[] = "Nachweis erbracht";
const char VERDICT_FAILED[] = "Tragfähigkeit nicht gewährleistet !!";

class LineModelBatchTest : public kxapp::AppTest {
protected:
    std::string err;

    std::string Name(const char* ending)
    {
        char name[64];
        snprintf(name, sizeof name, "ABCD0001_%02d%s", FILE_ID, ending);
        return name;
    }
    // Example 05 with the profile lines (9, 10), the method line (17) and the
    // combinations (from line 21) replaced; each combination is the text of
    // its force line (N, M_y, V_z, M_z, V_y, T_t, T_w, B in N, N mm).
    std::string Position_Text(const std::string& profile, const std::string& methods,
                              const std::vector<std::string>& combinations)
    {
        const std::string example =
            kxtest::Read_All(kxapp::Source_File("examples/kx-ec3k5/ABCD0001_05.INP"));
        std::string text;
        size_t start = 0, number = 0;
        for (size_t end; start < example.size(); start = end + 1) {
            end = example.find('\n', start);
            if (end == std::string::npos) end = example.size();
            const std::string line = example.substr(start, end - start + 1);
            number++;
            if (number == 9) text += profile;
            if (number == 17) text += methods;
            if (number == 21) {
                text += " " + std::to_string(combinations.size()) + "\n";
                for (size_t k = 0; k < combinations.size(); k++)
                    text += " Lk~" + std::to_string(k + 1) + "\n" + combinations[k];
            }
            if (number == 9 || number == 10 || number == 17 || (number >= 21 && number <= 25)) continue;
            text += line;
        }
        return text;
    }
    // Writes the position and its title file and runs the batch mode; the exit code.
    int Run_Batch(const std::string& position)
    {
        char title[32];
        snprintf(title, sizeof title, "ABCD_%02d.TXT", FILE_ID);
        if (!kxtest::Write_File(Path(Name(".INP")), position) ||
            !kxtest::Write_File(Path(title), "Projekt\n12\nLinienmodell\n"))
            return -1;
        std::string command = "cd '" + dir + "' && env";
        for (const char* v : {"DATA", "DRAM", "EXEC", "TEMP", "QUB_PRIVAT_DATAPATH"})
            command += std::string(" ") + v + "='" + getenv(v) + "'";
        command += " QUB_BACKEND=headless ASAN_OPTIONS=detect_leaks=0 '" KX_APP_PROGRAM "' ABCD0001 0 " +
                   std::to_string(FILE_ID) + " 12 -refresh 2>'" + Path("err.txt") + "'";
        const int status = system(command.c_str());
        err = kxtest::Read_All(Path("err.txt"));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string List() { return kxtest::Read_All(Path(Name(".VAV")), "<none>"); }
    static bool Has(const std::string& text, const std::string& part)
    {
        return text.find(part) != std::string::npos;
    }
};

// A welded I 728 x 300 (mm), flanges 20, web t_w: h_w = 728 - 2·20 = 688. In
// S 235 the limit of EN 1993-1-5 5.1(2) is 72 epsilon/eta = 72·1.0/1.2 =
// 60.00 (eta = 1.2 of the national annex in force): web 5 (h_w/t_w = 137.6)
// needs a shear buckling check, web 12 (57.33) does not. The shear force is
// 0.9 V_pl,w of the slender web, V_pl,w = h_w t_w f_y/sqrt 3 (EN 1993-1-1
// 6.2.6(2)) = 466.73 kN: every method finds U < 1 on stresses alone (0.914,
// 0.900, 0.887 before the gate), while EN 1993-1-5 5.2 and 5.3 give for the
// web alone chi_w = 0.83/lambda_w = 0.52 (lambda_w = h_w/(86.4 t_w epsilon)
// = 1.59), V_bw,Rd = 221 kN with gamma_M1 = 1.1, so the web fails by far.
TEST_F(LineModelBatchTest, WebBeyondTheShearBucklingLimitIsNeverVerified)
{
    const double V_z = 0.9 * 688 * 5 * F_Y / sqrt(3.0);   // N
    char combination[128];
    snprintf(combination, sizeof combination, " 0 0 %lf 0 0 0 0 0\n", V_z);
    struct Method {
        const char* label;
        const char* line;   // check kind, elastic, plastic method, torsion, warping, c/t
    } methods[] = {
        {"elastic thin-walled", " 0 0 0 0 0 0\n"},
        {"partial internal forces", " 1 0 0 0 0 0\n"},
        {"strain iteration", " 1 0 2 0 0 0\n"},
    };
    struct Web {
        const char* t_w;
        bool gated;
    } webs[] = {{"5.000000", true}, {"12.000000", false}};
    // The web named by its ratio, depth and thickness, the limit beside it.
    const std::string gate_line = std::string("Schubbeulen: h╬\\p╬r/t╬\\p╬r = 137.60 ") + Oli_Red_Begin() +
                                  "╬H>╬r" + Oli_Colour_End() +
                                  " 72╬/.╬r¥/┴ = 60.00,  h╬\\p╬r = 688.0 mm,  t╬\\p╬r = 5.0 mm  ê  "
                                  "genauer Nachweis erforderlich";
    for (const Method& m : methods) {
        for (const Web& w : webs) {
            SCOPED_TRACE(std::string(m.label) + ", web " + w.t_w);
            const std::string profile = std::string(" 0 4 728.000000 ") + w.t_w +
                                        " 300.000000 20.000000 300.000000 20.000000 0 0.000000 "
                                        "0.000000 0.000000\n ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n";
            ASSERT_EQ(Run_Batch(Position_Text(profile, m.line, {combination})), 1) << err;
            const std::string list = List();
            EXPECT_EQ(Has(list, VERDICT_OK), !w.gated) << list;
            EXPECT_EQ(Has(list, VERDICT_FAILED), w.gated);
            EXPECT_EQ(Has(list, "Schubbeulen: "), w.gated);
            EXPECT_EQ(Has(err, "braucht einen Schubbeulnachweis"), w.gated) << err;
            if (!w.gated) continue;
            EXPECT_TRUE(Has(list, gate_line)) << list;
            EXPECT_TRUE(Has(list, "Nachweis nicht möglich"));
            EXPECT_TRUE(Has(err, "h_w/t_w = 137.60")) << err;
        }
    }
}

}  // namespace
