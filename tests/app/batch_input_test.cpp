// The batch run of position files written by hand: each fixture is the
// shipped example 04 (IPE 300, S 235, plastic after EN 1993-1-1 6.2,
// M_y = 100 and 200 kNm) with one or two lines changed as a user would
// change them. A file the run cannot verify as written ends with exit code 2,
// one line on standard error naming the field and no print list; a file that
// the run reads with an assumption says so on standard error and in the
// input protocol. No print list says "Nachweis erbracht" unless every check of
// every combination computed its utilisation.
#include "app_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <utility>
#include <vector>

namespace {

using Edits = std::vector<std::pair<int, std::string>>;   // 1-based line, new text

struct Batch_Case {
    const char* what;
    Edits edits;
    int exit_code;
    const char* error;      // part of the line on standard error ("" none)
    const char* listed;     // part of the print list, null when none is written
};

// The lines of example 04 the cases change.
enum { LINE_MATERIAL = 6, LINE_PROFILE = 9, LINE_PROFILE_NAME = 10, LINE_METHODS = 17,
       LINE_FORCES_1 = 23, LINE_FORCES_2 = 25, LINE_PRINT_CONTROL = 28, LINE_REMARKS = 29 };

const char* const PRINT_CONTROL = " 1 0 1 1 1 5.000000 1 1 1 1 1 1 0 0 ";

const Batch_Case CASES[] = {
    {"force not a number",
     {{LINE_FORCES_2, " 0.000000 nan 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000"}},
     2, "kann nicht gelesen werden: load combination 2 (Biegung", nullptr},
    {"bimoment infinite",
     {{LINE_FORCES_1, " 0.000000 100000000.000000 0.000000 0.000000 0.000000 0.000000 0.000000 -inf"}},
     2, "kann nicht gelesen werden: load combination 1 (Biegung): B = -inf is not a finite number", nullptr},
    {"check kind out of range", {{LINE_METHODS, " 7 0 1 0 0 1"}}, 2,
     "kann nicht gelesen werden: check kind 7 is not one of 0 to 2", nullptr},
    {"elastic method out of range", {{LINE_METHODS, " 0 9 1 0 0 1"}}, 2,
     "kann nicht gelesen werden: elastic method 9 is not one of 0 to 3", nullptr},
    {"plastic method out of range", {{LINE_METHODS, " 1 0 9 0 0 1"}}, 2,
     "kann nicht gelesen werden: plastic method 9 is not one of 0 to 2", nullptr},
    {"trapezoid profile",
     {{LINE_PROFILE, " 0 17 300.000000 7.100000 150.000000 10.700001 150.000000 10.700001 1 15.000000 "
                     "0.000000 0.000000"}},
     2, "kann nicht gelesen werden: profile type 17 (trapezoid profile) cannot be verified", nullptr},
    // S 235 after EN 10025-2 (the grade-list entry 0) for an index past the
    // list: M_y = 200 kNm stays overloaded.
    {"grade past the grade list",
     {{LINE_MATERIAL, " 45 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000 "
                      "235.000000 360.000000 215.000000 360.000000 215.000000 360.000000"}},
     1, "Nr. 45 nicht in der G", "Stahlgüte Nr. 45 nicht in der Güteliste, S235 angenommen"},
    {"catalogue name the catalogue lacks", {{LINE_PROFILE_NAME, " HEX999~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"}},
     1, "Katalogprofil \"HEX999\" nicht gefunden",
     "Katalogprofil \"HEX999\" nicht gefunden, die Abmessungen der Positionsdatei bleiben"},
    // U = M_y / (W_pl,y f_y) = 168.2e6 / (628.4e3 * 235) = 1.139 (IPE 300:
    // W_pl,y = 628.4 cm³ of the section table), above 1 + 10 %.
    {"tolerance of 14 %",
     {{LINE_PRINT_CONTROL, std::string(PRINT_CONTROL) + "14.000000"},
      {LINE_FORCES_2, " 0.000000 168200000.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000"}},
     1, "Toleranz im Endergebnis 14.0% nicht zwischen 0 und 10%, 10% angenommen",
     "Tragfähigkeit nicht gewährleistet"},
    {"infinite tolerance", {{LINE_PRINT_CONTROL, std::string(PRINT_CONTROL) + "inf"}}, 1,
     "Toleranz im Endergebnis inf% nicht zwischen 0 und 10%, 10% angenommen",
     "Tragfähigkeit nicht gewährleistet"},
};

class BatchInputTest : public kxapp::AppTest {
protected:
    std::string err, out;

    static std::string Example(const std::string& name)
    {
        return kxtest::Read_All(kxapp::Source_File("examples/kx-ec3k5/" + name), "<none>");
    }
    // Example 04 with its lines replaced, with LF or CR LF line ends.
    static std::string Edited(const Edits& edits, const char* end = "\n")
    {
        const std::string text = Example("ABCD0001_04.INP");
        std::string result;
        size_t start = 0;
        for (int line = 1; start < text.size(); line++) {
            size_t stop = text.find('\n', start);
            if (stop == std::string::npos) stop = text.size();
            std::string content = text.substr(start, stop - start);
            for (const auto& edit : edits)
                if (edit.first == line) content = edit.second;
            result += content + end;
            start = stop + 1;
        }
        return result;
    }
    // Runs kx-ec3k5 with the arguments in the component's folder; the exit code.
    int Run(const std::string& arguments)
    {
        std::string command = "cd '" + dir + "' && env";
        for (const char* v : {"DATA", "DRAM", "EXEC", "TEMP", "QUB_PRIVAT_DATAPATH"})
            command += std::string(" ") + v + "='" + getenv(v) + "'";
        command += " QUB_BACKEND=headless ASAN_OPTIONS=detect_leaks=0 '" KX_APP_PROGRAM "' " + arguments +
                   " >'" + Path("out.txt") + "' 2>'" + Path("err.txt") + "'";
        const int status = system(command.c_str());
        err = kxtest::Read_All(Path("err.txt"));
        out = kxtest::Read_All(Path("out.txt"));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    int Run_Batch(const std::string& position, const std::string& title)
    {
        if (!kxtest::Write_File(Path("ABCD0001_04.INP"), position) ||
            !kxtest::Write_File(Path("ABCD_04.TXT"), title))
            return -1;
        return Run("ABCD0001 0 4 12 -refresh");
    }
    std::string List() { return kxtest::Read_All(Path("ABCD0001_04.VAV"), "<none>"); }
    static bool Has(const std::string& text, const std::string& part)
    {
        return text.find(part) != std::string::npos;
    }
    static int Lines(const std::string& text)
    {
        int n = 0;
        for (char c : text) n += c == '\n';
        return n;
    }
};

TEST_F(BatchInputTest, HandWrittenPositionsAreRefusedOrNamedAndNeverProved)
{
    for (const Batch_Case& c : CASES) {
        SCOPED_TRACE(c.what);
        remove(Path("ABCD0001_04.VAV").c_str());
        EXPECT_EQ(Run_Batch(Edited(c.edits), Example("ABCD_04.TXT")), c.exit_code) << err;
        EXPECT_EQ(Lines(err), 1) << err;
        EXPECT_TRUE(Has(err, c.error)) << err;
        const std::string list = List();
        EXPECT_FALSE(Has(list, "Nachweis erbracht"));
        if (c.listed) {
            EXPECT_TRUE(Has(list, "Eingabeprotokoll"));
            EXPECT_TRUE(Has(list, c.listed));
        } else {
            EXPECT_EQ(list, "<none>");
        }
    }
}

TEST_F(BatchInputTest, MissingPositionFileLeavesThePrintListAsItWas)
{
    ASSERT_TRUE(kxtest::Write_File(Path("ABCD0001_04.VAV"), "alte Druckliste\n"));
    ASSERT_TRUE(kxtest::Write_File(Path("ABCD_04.TXT"), Example("ABCD_04.TXT")));
    EXPECT_EQ(Run("ABCD0001 0 4 12 -refresh"), 2);
    EXPECT_EQ(Lines(err), 1) << err;
    EXPECT_TRUE(Has(err, "ABCD0001_04.INP kann nicht gelesen werden: No such file or directory")) << err;
    EXPECT_EQ(List(), "alte Druckliste\n");
}

// A position and its title file copied from a system with CR LF line ends,
// with remarks of two lines: read as the LF files are, and the print list
// holds no CR.
TEST_F(BatchInputTest, CrLfFilesWithRemarksReadAsTheirLfForm)
{
    // "Erste Zeile" LF "Zweite Zeile": 24 characters.
    const Edits remarks = {{LINE_REMARKS, " 24 Erste~Zeile\nZweite~Zeile"}};
    const std::string title = "Projekt Beispielhalle\n12\nRiegel IPE 300\n";
    ASSERT_EQ(Run_Batch(Edited(remarks), title), 1) << err;
    const std::string lf_list = List();
    ASSERT_TRUE(Has(lf_list, "Zweite Zeile"));
    remove(Path("ABCD0001_04.VAV").c_str());

    std::string crlf_title;
    for (char ch : title) crlf_title += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    std::string position = Edited(remarks, "\r\n");
    // The remarks' own line end is a CR LF pair too.
    position.replace(position.find("Zeile\nZweite"), 12, "Zeile\r\nZweite");
    EXPECT_EQ(Run_Batch(position, crlf_title), 1) << err;
    EXPECT_EQ(err, "");
    const std::string list = List();
    EXPECT_TRUE(Has(list, "Erste Zeile"));
    EXPECT_TRUE(Has(list, "Zweite Zeile"));
    EXPECT_TRUE(Has(list, "Riegel IPE 300"));
    EXPECT_FALSE(Has(list, "\r"));
    EXPECT_EQ(Lines(list), Lines(lf_list));
}

}  // namespace
