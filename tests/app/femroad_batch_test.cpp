// The FEM road of the batch run end to end: a position whose elastic check
// takes the FE net of its section (a welded I of thin plates, an imported
// solid rectangle) is run by the built program, which writes the net, runs
// Tiverk, reads its result file and prints the largest stresses of every
// combination. Under axial force and bending alone they must be the closed
// form σ = |N/A ± M_y/W_el| at the outer fibre, and for the thin plates the
// utilisations must agree with the thin-walled road's of the same position.
// A Tiverk that is missing or answers nothing fails the check visibly.
#include "app_fixture.h"
#include "ktools/koliwrt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const double F_Y = 235.0;   // S 235, gamma_M0 = 1.0

struct Combination {
    double N;     // N (tension positive)
    double M_y;   // N mm
    double M_z;   // N mm
    double V_z;   // N
};

// A position of the FEM road: the profile block of its file, the section
// object file (imported sections) and the closed-form section values (mm).
struct Fem_Position {
    const char* label;
    int         file_id;
    bool        thin_plates;   // the thin-walled road verifies it as well
    const char* profile;   // lines 9 and 10 of the position file
    const char* imported;  // the imported block after line 15, or ""
    const char* section;   // the section object file "_NN.XPR", or null
    double      A, W_el_y, W_el_z;
    double      shear_z;   // τ_max / V_z (1/mm²): S_y / (I_y t) at the centroid of a thin-walled I
    std::vector<Combination> combinations;
};

// Welded I 400 x 200, web 8, flanges 12 (mm):
// A = 2·200·12 + 376·8 = 7808 mm², I_y = (200·400³ − 192·376³)/12, W_el,y = 2 I_y / h,
// I_z = 2·12·200³/12 + 376·8³/12, W_el,z = 2 I_z / b.
const double I_Y_WELDED = (200.0 * 400 * 400 * 400 - 192.0 * 376 * 376 * 376) / 12.0;
const double I_Z_WELDED = (2.0 * 12 * 200 * 200 * 200 + 376.0 * 8 * 8 * 8) / 12.0;

// Solid rectangle 40 mm wide, 200 mm high: A = 8000 mm², W_el,y = b h² / 6,
// W_el,z = h b² / 6. Under V_z its largest shear stress lies at the edge of
// the neutral axis, not at the centroid: Saint-Venant's flexure with
// Poisson's ratio ν = 0.3 (EN 1993-1-1 3.2.6) gives 1.0062 · 1.5 V/A there
// for b/h = 0.2 (Timoshenko and Goodier, Theory of Elasticity, §124, the
// series summed; 0.9969 · 1.5 V/A at the centroid), where the FE road reads
// the node on the face. Its polygon header is the modeller's: kind and count.
// POLYS names the index of its last polygon (0 for one); "POLYS 1" before
// announced a second polygon the block does not hold, which the record
// writer and the geometry queries took for no polygon at all, and the strict
// reading of the position refuses.
const char RECTANGLE_OBJECT[] =
    "\nOBJECT\n2 1 2\n«Rechteck 40 x 200       »\n"
    "\nNEWPOLYS\n1 4\n1 0 0 0 0\n2 4 0 0 0\n3 4 20 0 0\n4 0 20 0 0\n-1 0\n"
    "\nPOLYS 0\n4\n1 0 0 0\n2 4 0 0\n3 4 20 0\n4 0 20 0\n"
    "\nVALUES\n.A__ 80\n.EY_ 2\n.EZ_ 10\n.I11 2666.6667\n.I22 106.66667\n.ALF 0\n.IT_ 373.3\n"
    ".W1+ 266.66667\n.W1- -266.66667\n.W2+ 53.333333\n.W2- -53.333333\n"
    ".YMN 0\n.YMX 4\n.ZMN 0\n.ZMX 20\n.CM_ 0\n.YM_ 2\n.ZM_ 10\n";

// An imported thin-walled I: flanges 20 x 1.2 cm, web 0.8 cm, 40 cm between
// the flange midlines. The net fills the plates, and the VALUES block holds
// the values of the plates as the modeller integrates them (cm), so the
// closed forms are those of the solid plates:
// A = 2·200·12 + 388·8 mm², I_y = (200·412³ − 192·388³)/12, W_el,y = 2 I_y / 412,
// I_z = 2·12·200³/12 + 388·8³/12, W_el,z = 2 I_z / 200.
const char LINE_I_OBJECT[] =
    "\nOBJECT\n1 1 2\n«Import I                »\n"
    "\nNODES 6\n1 -10 0\n2 10 0\n3 0 0\n4 0 40\n5 -10 40\n6 10 40\n"
    "\nLINES 5\n1 1 3 1.2\n2 3 2 1.2\n3 3 4 0.8\n4 5 4 1.2\n5 4 6 1.2\n"
    "\nNEWLINES\n"
    "1 1 3 0 0 1.2 1.2 0 0 0 0 0 0 1 0 0 0\n"
    "2 3 2 0 0 1.2 1.2 0 0 0 0 0 0 1 0 0 0\n"
    "3 3 4 0 0 0.8 0.8 0 0 0 0 0 0 1 0 0 0\n"
    "4 5 4 0 0 1.2 1.2 0 0 0 0 0 0 1 0 0 0\n"
    "5 4 6 0 0 1.2 1.2 0 0 0 0 0 0 1 0 0 0\n"
    " -1\n"
    "\nVALUES\n.A__ 79.04\n.EY_ 0\n.EZ_ 20\n.I11 23099.832\n.I22 1601.6559\n.ALF 0\n.IT_ 29.866667\n"
    ".CM_ 640000\n.YM_ 0\n.ZM_ 20\n.YMN -10\n.YMX 10\n.ZMN -0.6\n.ZMX 40.6\n";
const double I_Y_LINE_I = (200.0 * 412 * 412 * 412 - 192.0 * 388 * 388 * 388) / 12.0;
const double I_Z_LINE_I = (2.0 * 12 * 200 * 200 * 200 + 388.0 * 8 * 8 * 8) / 12.0;

const Fem_Position POSITIONS[] = {
    {"welded I", 8, true,
     " 0 4 400.000000 8.000000 200.000000 12.000000 200.000000 12.000000 0 0.000000 0.000000 0.000000\n"
     " ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n",
     "", nullptr, 7808.0, I_Y_WELDED / 200.0, I_Z_WELDED / 100.0,
     (200.0 * 12 * 194 + 8.0 * 188 * 94) / (I_Y_WELDED * 8),
     {{0, 150e6, 0, 0}, {500e3, 100e6, 0, 0}, {-400e3, -120e6, 0, 0}, {100e3, 80e6, -10e6, 0},
      {0, 0, 0, 300e3}, {0, 260e6, 0, 0}}},
    {"imported rectangle", 9, false,
     " 2 0 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0 0.000000 0.000000 0.000000\n"
     " Rechteck~40~x~200~~~~~~~~~~~~~~~~~~~~~~\n",
     " 1 0 0 1 2\n 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n", RECTANGLE_OBJECT, 8000.0, 40.0 * 200 * 200 / 6,
     200.0 * 40 * 40 / 6, 1.0062 * 1.5 / 8000.0,
     {{0, 40e6, 0, 0}, {400e3, 20e6, 0, 0}, {-300e3, -25e6, 0, 0}, {0, 20e6, 3e6, 0}, {0, 0, 0, 300e3}}},
    {"imported thin-walled I", 10, true,
     " 2 0 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0 0.000000 0.000000 0.000000\n"
     " Import~I~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n",
     " 0 0 0 1 2\n 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n", LINE_I_OBJECT, 2.0 * 200 * 12 + 388.0 * 8,
     I_Y_LINE_I / 206.0, I_Z_LINE_I / 100.0, (200.0 * 12 * 200 + 8.0 * 194 * 97) / (I_Y_LINE_I * 8),
     {{0, 200e6, 0, 0}, {600e3, 120e6, 0, 0}, {-500e3, 150e6, 12e6, 0}, {0, 0, 0, 250e3},
      {0, 280e6, 0, 0}}},
};

class FemRoadBatchTest : public kxapp::AppTest {
protected:
    std::string err;

    std::string Name(int file_id, const char* ending) { return Position_File_Name(file_id, ending); }
    // Tiverk as the run finds it: the built program linked into EXEC.
    void Install_Tiverk()
    {
        ASSERT_EQ(symlink(KX_TIVERK_PROGRAM, Path("EXEC/tiverk").c_str()), 0);
    }
    // A stand-in Tiverk that runs the shell script body.
    void Install_Stand_In(const std::string& body)
    {
        ASSERT_TRUE(kxtest::Write_File(Path("EXEC/tiverk"), "#!/bin/sh\n" + body));
        ASSERT_EQ(chmod(Path("EXEC/tiverk").c_str(), 0700), 0);
    }
    // The position file: example 05 (elastic, IPE 300) with the profile,
    // the elastic method and the combinations of p.
    std::string Position_Text(const Fem_Position& p, int elastic_method)
    {
        const std::string example =
            kxtest::Read_All(kxapp::Source_File("examples/kx-ec3k5/ABCD0001_05.INP"));
        std::vector<std::string> lines;
        size_t start = 0;
        for (size_t end; (end = example.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(example.substr(start, end - start + 1));
        lines.push_back(example.substr(start));
        std::string text;
        for (size_t i = 0; i < lines.size(); i++) {
            const size_t number = i + 1;
            if (number == 9) text += p.profile;
            if (number == 9 || number == 10) continue;
            if (number == 16) text += p.imported;
            if (number == 17) {
                text += " 0 " + std::to_string(elastic_method) + " 0 0 0 0\n";
                continue;
            }
            if (number == 21) {
                text += " " + std::to_string(p.combinations.size()) + "\n";
                for (size_t k = 0; k < p.combinations.size(); k++) {
                    char row[160];
                    const Combination& c = p.combinations[k];
                    snprintf(row, sizeof row, " Lk~%zu\n %lf %lf %lf %lf 0 0 0 0\n", k + 1, c.N,
                             c.M_y, c.V_z, c.M_z);
                    text += row;
                }
                continue;
            }
            if (number >= 22 && number <= 25) continue;
            text += lines[i];
        }
        return text;
    }
    // Writes the position (and its section object file) and runs the batch
    // mode on it; the exit code.
    int Run_Batch(const Fem_Position& p, int elastic_method)
    {
        if (!kxtest::Write_File(Path(Name(p.file_id, ".INP")), Position_Text(p, elastic_method)))
            return -1;
        char title[32];
        snprintf(title, sizeof title, "ABCD_%02d.TXT", p.file_id);
        if (!kxtest::Write_File(Path(title), "Projekt\n12\nFEM\n")) return -1;
        if (p.section && !kxtest::Write_File(Path(Name(p.file_id, ".XPR")), p.section)) return -1;
        return Run_Program(p.file_id);
    }
    // Runs the batch mode on the position of file_id; the exit code.
    int Run_Program(int file_id) { return Run_Batch_Program(file_id, &err); }
    std::string List(const Fem_Position& p)
    {
        return kxtest::Read_All(Path(Name(p.file_id, ".VAV")), "<none>");
    }
    // The numbers that follow each occurrence of key in the text, in order.
    static std::vector<double> Numbers_After(const std::string& text, const std::string& key)
    {
        std::vector<double> numbers;
        for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1))
            numbers.push_back(atof(text.c_str() + at + key.size()));
        return numbers;
    }
    bool Exists_Beside(const std::string& name) { return access(Path(name).c_str(), F_OK) == 0; }
    static bool Has(const std::string& text, const std::string& part)
    {
        return text.find(part) != std::string::npos;
    }
};

// The closed form of the largest comparison stress of a combination. The
// sections are doubly symmetric, so the corner where N, M_y and M_z add up
// carries |N/A| + |M_y/W_el,y| + |M_z/W_el,z|; shear comes alone, its largest
// stress τ = shear_z V_z (Jourawski's V_z S_y / (I_y t) at the centroid of the
// thin-walled I's, Saint-Venant's flexure at the face of the solid rectangle)
// and σ_v = √3 τ.
double Closed_Form_Sigma(const Fem_Position& p, const Combination& c)
{
    if (c.V_z != 0) return sqrt(3.0) * fabs(c.V_z) * p.shear_z;
    return fabs(c.N / p.A) + fabs(c.M_y / p.W_el_y) + fabs(c.M_z / p.W_el_z);
}

// The largest comparison stress of each combination as each road prints it in
// its check line (the contour plots' captions name the same maximum).
const char FEM_SIGMA[] = "Nachweis:  max ╠╬\\v╬r = ";
const char THIN_WALLED_SIGMA[] = "Nachweis: ╬t╠╬\\v╬r = ";
const char FEM_U[] = "ê  U = ";
const char VERDICT_FAILED[] = "Tragfähigkeit nicht gewährleistet" OLI_NO_BREAK_SPACE "!!";
const char CALCULATION_ERROR[] = "Fehler bei der Berechnung";

TEST_F(FemRoadBatchTest, StressesOfEveryCombinationAreTheClosedForms)
{
    Install_Tiverk();
    for (const Fem_Position& p : POSITIONS) {
        SCOPED_TRACE(p.label);
        ASSERT_EQ(Run_Batch(p, 1), 1) << err;
        EXPECT_EQ(err, "");
        const std::string list = List(p);
        EXPECT_TRUE(Has(list, "Berechnung mit der FE-Methode"));
        EXPECT_FALSE(Has(list, CALCULATION_ERROR));
        const std::vector<double> sigma = Numbers_After(list, FEM_SIGMA);
        const std::vector<double> U = Numbers_After(list, FEM_U);
        ASSERT_EQ(sigma.size(), p.combinations.size()) << list;
        ASSERT_EQ(U.size(), p.combinations.size());
        double U_max = 0;
        for (size_t k = 0; k < sigma.size(); k++) {
            const double hand = Closed_Form_Sigma(p, p.combinations[k]);
            EXPECT_NEAR(sigma[k], hand, 0.005 * hand) << k;
            EXPECT_NEAR(U[k], hand / F_Y, 0.002) << k;
            U_max = std::max(U_max, U[k]);
        }
        char line[64];
        snprintf(line, sizeof line, "max U = %.3lf", U_max);
        EXPECT_TRUE(Has(list, line)) << line;
        EXPECT_EQ(Has(list, VERDICT_FAILED), U_max > 1.0);
        EXPECT_EQ(Has(list, "Nachweis erbracht"), U_max <= 1.0);
    }
}

// A catalogue tee on the FE road: the mesh generator once refused the
// outline of every tee ("Die Ränder schneiden sich!": the toe arcs at the tip
// of the tapered stem crossed), and no combination was verified. T 100 after
// EN 10055: h = b = 100, t = 11, r1 = 11, r2 = 5.5 mm; I_y = 179 cm⁴, the
// centroid e = 2.74 cm below the flange's top, so W_el,y at the stem's tip
// = 179 / (10 − 2.74) = 24.66 cm³. Under M_y = 2 kNm the largest stress is
// σ = M_y / W_el,y = 81.1 N/mm² at the tip, within the 2 % by which the
// catalogue's outline differs from the table's in I_y.
TEST_F(FemRoadBatchTest, CatalogueTeeIsVerifiedOnTheFemRoad)
{
    Install_Tiverk();
    const Fem_Position tee = {
        "T 100", 11, false,
        " 1 11 100.000000 11.000000 100.000000 11.000000 0.000000 0.000000 1 11.000000 0.000000 0.000000\n"
        " T100~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n",
        "", nullptr, 0, 0, 0, 0, {{0, 2e6, 0, 0}}};
    std::string text = Position_Text(tee, 1);
    // Line 14: the toe radius r2 of the catalogue (5.5 mm), so that no note of taken radii is made.
    size_t at = 0;
    for (int line = 1; line < 14; line++) at = text.find('\n', at) + 1;
    text.replace(at, text.find('\n', at) - at, " 5.500000 0");
    ASSERT_TRUE(kxtest::Write_File(Path(Name(tee.file_id, ".INP")), text));
    ASSERT_TRUE(kxtest::Write_File(Path("ABCD_11.TXT"), "Projekt\n12\nFEM\n"));
    ASSERT_EQ(Run_Program(tee.file_id), 1) << err;
    EXPECT_EQ(err, "");
    const std::string list = List(tee);
    EXPECT_TRUE(Has(list, "Berechnung mit der FE-Methode"));
    EXPECT_FALSE(Has(list, CALCULATION_ERROR));
    const std::vector<double> sigma = Numbers_After(list, FEM_SIGMA);
    ASSERT_EQ(sigma.size(), 1u) << list;
    const double hand = 2e6 / (179e4 / (100 - 27.4));
    EXPECT_NEAR(sigma[0], hand, 0.02 * hand);
    EXPECT_TRUE(Has(list, "Nachweis erbracht"));
}

// The line model of thin plates runs along the plates' midlines, so its
// stresses differ from the net's by the order of t/h.
// The input protocol of an imported thin-walled section holds its page: the
// extents and the drawing of the section object. The I of LINE_I_OBJECT is
// 20 cm wide and 41.2 cm high over the flanges' outer faces (its VALUES:
// y -10 to 10 cm, z -0.6 to 40.6 cm), so y from -100 to 100 mm, z from -6 to
// 406 mm, b = 200 mm and h = 412 mm.
TEST_F(FemRoadBatchTest, ImportedSectionIsPrintedInTheInputProtocol)
{
    Install_Tiverk();
    const Fem_Position& p = POSITIONS[2];   // the imported thin-walled I
    ASSERT_EQ(Run_Batch(p, 1), 1) << err;
    const std::string list = List(p);
    EXPECT_TRUE(Has(list, " Querschnittsabmessungen:  y╬\\min╬r = -100.0 mm, y╬\\max╬r = 100.0 mm, "
                          "z╬\\min╬r = -6.0 mm, z╬\\max╬r = 406.0 mm\n"))
        << list;
    EXPECT_TRUE(Has(list, " Querschnittsbreite/höhe:  b = 200.0 mm, h = 412.0 mm\n")) << list;
}

// A damaged section object file ends the batch run with exit 2 and one line
// naming the file, its line, block, field and token, and no print list: read
// as before, "LINES 1e308" became LINES 1 and the run verified a section of
// one plate. The lines are counted in LINE_I_OBJECT: NODES on line 6, the
// node 4 on line 10, LINES on line 14, VALUES on line 29, .I22 on line 34.
TEST_F(FemRoadBatchTest, DamagedSectionFileEndsTheRunWithItsLine)
{
    const struct {
        const char* from;
        const char* to;
        const char* says;
    } damages[] = {
        {"\nLINES 5\n", "\nLINES 1e308\n", "Zeile 14, Block LINES: Anzahl \"1e308\" ist keine ganze Zahl"},
        {"\nLINES 5\n", "\nLINES 1,5\n", "Zeile 14, Block LINES: Anzahl \"1,5\" ist keine ganze Zahl"},
        {"\nNODES 6\n", "\nNODES 6 7\n", "Zeile 6, Block NODES: \"7\" steht nach Anzahl, dem letzten Feld der Zeile"},
        {"\n4 0 40\n", "\n4 0 39.4O\n", "Zeile 10, Block NODES: Koordinate z \"39.4O\" ist keine Zahl"},
        {"\n.I22 1601.6559\n", "\n.I22 nan\n", "Zeile 34, Block VALUES: .I22 = nan ist keine endliche Zahl"},
        // A value lost or 0: read as 0 before, the FE road dropped every
        // bending stress and the position passed ("max σ_v = 0.00").
        {"\n.EY_ 0\n", "\n", "Zeile 29, Block VALUES: es fehlt der Wert .EY_"},
        {"\n.I11 23099.832\n", "\n", "Zeile 29, Block VALUES: es fehlt der Wert .I11"},
        {"\n.ALF 0\n", "\n", "Zeile 29, Block VALUES: es fehlt der Wert .ALF"},
        {"\n.I22 1601.6559\n", "\n.I22 0\n",
         "Zeile 34, Block VALUES: .I22 = 0 cm^4 liegt nicht zwischen 1e-16 und 1e+16 cm^4"},
        {"\n.YMN -10\n", "\n", "Zeile 29, Block VALUES: es fehlt der Wert .YMN"},
    };
    for (const auto& d : damages) {
        std::string section = LINE_I_OBJECT;
        const size_t at = section.find(d.from);
        ASSERT_NE(at, std::string::npos) << d.from;
        section.replace(at, strlen(d.from), d.to);
        Fem_Position p = POSITIONS[2];   // the imported thin-walled I
        p.section = section.c_str();
        unlink(Path(Name(p.file_id, ".VAV")).c_str());
        EXPECT_EQ(Run_Batch(p, 1), 2) << d.says << "\n" << err;
        const std::string line = "Querschnittsdatei " + Name(p.file_id, ".XPR") + ": " + d.says + "\n";
        EXPECT_TRUE(Has(err, line)) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_EQ(List(p), "<none>");
    }
}

// An imported section whose section file is gone is computed by no road: the
// list and standard error name the section and the block the run lacks.
// Before, the list ended in "Fehler in den Eingabedaten !!" and no line said
// which input, for both models.
TEST_F(FemRoadBatchTest, ImportedSectionWithoutItsFileNamesIt)
{
    Install_Tiverk();
    for (const Fem_Position& q : {POSITIONS[1], POSITIONS[2]}) {
        SCOPED_TRACE(q.label);
        Fem_Position p = q;
        p.section = nullptr;
        unlink(Path(Name(p.file_id, ".XPR")).c_str());
        EXPECT_EQ(Run_Batch(p, 1), 1) << err;
        const std::string name = q.file_id == 9 ? "Rechteck 40 x 200" : "Import I";
        const std::string what =
            "Importierter Querschnitt \"" + name + "\": Querschnittsdatei nicht gelesen, kein Block OBJECT";
        EXPECT_TRUE(Has(err, "kx-ec3k5: Fehler in den Eingabedaten: " + what + "\n")) << err;
        const std::string list = List(p);
        EXPECT_TRUE(Has(list, "Fehler in den Eingabedaten")) << list;
        EXPECT_TRUE(Has(list, " " + what)) << list;
    }
}

TEST_F(FemRoadBatchTest, ThinPlatesAgreeWithTheThinWalledRoad)
{
    Install_Tiverk();
    for (const Fem_Position& p : POSITIONS) {
        if (!p.thin_plates) continue;
        SCOPED_TRACE(p.label);
        ASSERT_EQ(Run_Batch(p, 0), 1) << err;
        const std::vector<double> thin_walled = Numbers_After(List(p), THIN_WALLED_SIGMA);
        ASSERT_EQ(Run_Batch(p, 1), 1) << err;
        const std::vector<double> fem = Numbers_After(List(p), FEM_SIGMA);
        ASSERT_EQ(thin_walled.size(), p.combinations.size());
        ASSERT_EQ(fem.size(), p.combinations.size());
        for (size_t k = 0; k < fem.size(); k++)
            EXPECT_NEAR(fem[k], thin_walled[k], 0.03 * thin_walled[k]) << k;
    }
}

// The shipped example of the FEM road: the welded I of the first position
// under M_y = 150 and 260 kNm.
TEST_F(FemRoadBatchTest, ShippedExampleRunsTheFemRoad)
{
    Install_Tiverk();
    for (const char* name : {"ABCD0001_08.INP", "ABCD_08.TXT"}) {
        const std::string text = kxtest::Read_All(kxapp::Source_File(std::string("examples/kx-ec3k5/") + name));
        ASSERT_TRUE(kxtest::Write_File(Path(name), text));
    }
    ASSERT_EQ(Run_Program(8), 1) << err;
    EXPECT_EQ(err, "");
    const std::string list = kxtest::Read_All(Path("ABCD0001_08.VAV"));
    const std::vector<double> sigma = Numbers_After(list, FEM_SIGMA);
    ASSERT_EQ(sigma.size(), 2u);
    const double W_el_y = POSITIONS[0].W_el_y;
    EXPECT_NEAR(sigma[0], 150e6 / W_el_y, 0.005 * 150e6 / W_el_y);
    EXPECT_NEAR(sigma[1], 260e6 / W_el_y, 0.005 * 260e6 / W_el_y);
    EXPECT_TRUE(Has(list, "Maximale Ausnutzung [Lk 2]"));
    EXPECT_TRUE(Has(list, VERDICT_FAILED));
}

// The FEM road of example 08 writes the section object file and then the
// result file: a symbolic link at any of these names, or at the print list's,
// is replaced and what it pointed to stays as it was. The exchange file
// XPRT.TMP is no longer written (the line model is made in memory, so that
// two positions of one folder share no file): a link at its name stays a
// link, and what it points to stays as it was.
TEST_F(FemRoadBatchTest, LinksAtTheSectionFilesAreReplacedNotFollowed)
{
    Install_Tiverk();
    for (const char* name : {"ABCD0001_08.INP", "ABCD_08.TXT"}) {
        const std::string text = kxtest::Read_All(kxapp::Source_File(std::string("examples/kx-ec3k5/") + name));
        ASSERT_TRUE(kxtest::Write_File(Path(name), text));
    }
    const char* const LINKED[] = {"ABCD0001_08.XPR", "XPRT.TMP", "ABCD0001_08.res", "ABCD0001_08.VAV"};
    for (const char* name : LINKED) {
        ASSERT_TRUE(kxtest::Write_File(Path(std::string("victim-") + name), "not the program's"));
        ASSERT_EQ(symlink(Path(std::string("victim-") + name).c_str(), Path(name).c_str()), 0);
    }
    ASSERT_EQ(Run_Program(8), 1) << err;
    EXPECT_EQ(err, "");
    for (const char* name : LINKED) {
        SCOPED_TRACE(name);
        EXPECT_EQ(kxtest::Is_Link(Path(name)), strcmp(name, "XPRT.TMP") == 0);
        EXPECT_EQ(kxtest::Read_All(Path(std::string("victim-") + name)), "not the program's");
    }
    EXPECT_TRUE(kxtest::Is_Regular_File(Path("ABCD0001_08.XPR")));
    EXPECT_TRUE(Has(kxtest::Read_All(Path("ABCD0001_08.XPR")), "\nVALUES\n"));
    EXPECT_FALSE(Numbers_After(kxtest::Read_All(Path("ABCD0001_08.VAV")), FEM_SIGMA).empty());
}

// Tiverk ending without having run, running without writing its results,
// or crashing: the check of every combination fails with the error line and
// the position with the failed verdict; the result file of an earlier good
// run of the same section stays byte for byte (it is replaced only whole,
// and its mark names this section), never taken instead: before, a failed
// road removed it. Tiverk missing is a fault of the environment, no verdict
// on the section: the run fails with exit code 2 and the previous list
// stays (before, it was replaced by one of failed checks).
TEST_F(FemRoadBatchTest, FailedSolverFailsTheCheckVisibly)
{
    struct Case {
        const char* label;
        const char* stand_in;   // script body, null: no program in EXEC
    };
    const Case CASES[] = {
        {"no program", nullptr},   // the environment's fault
        {"exits 0", "exit 0\n"},
        {"exits 1 without results", "exit 1\n"},
        {"crashes", "kill -SEGV $$\n"},
    };
    for (const Fem_Position& p : POSITIONS) {
        SCOPED_TRACE(p.label);
        Install_Tiverk();
        ASSERT_EQ(Run_Batch(p, 1), 1) << err;
        ASSERT_FALSE(Numbers_After(List(p), FEM_SIGMA).empty());
        ASSERT_TRUE(Exists_Beside(Name(p.file_id, ".res")));
        const std::string results = kxtest::Read_All(Path(Name(p.file_id, ".res")));
        for (const Case& c : CASES) {
            SCOPED_TRACE(c.label);
            remove(Path("EXEC/tiverk").c_str());
            if (c.stand_in) Install_Stand_In(c.stand_in);
            const std::string previous = List(p);
            const int code = Run_Batch(p, 1);
            const std::string list = List(p);
            if (!c.stand_in) {
                EXPECT_EQ(code, 2) << err;
                EXPECT_EQ(list, previous);
                EXPECT_TRUE(Has(err, "Druckliste und Plandatei bleiben wie zuvor")) << err;
                EXPECT_EQ(kxtest::Read_All(Path(Name(p.file_id, ".res"))), results);
                continue;
            }
            EXPECT_TRUE(code == 1 || code == 0) << code;
            EXPECT_TRUE(Has(list, CALCULATION_ERROR)) << list;
            EXPECT_TRUE(Has(list, VERDICT_FAILED));
            EXPECT_FALSE(Has(list, "Nachweis erbracht"));
            EXPECT_TRUE(Numbers_After(list, FEM_SIGMA).empty());
            EXPECT_TRUE(Has(err, "FEM-Berechnung")) << err;
            // the list names the road's failure and its reason, and the run
            // keeps it among the reasons the results page shows
            EXPECT_TRUE(Has(list, "FE-Berechnung nicht möglich: ")) << list;
            EXPECT_FALSE(Has(list, "FE-Berechnung nicht möglich: die FE-Berechnung ist fehlgeschlagen")) << list;
            EXPECT_TRUE(Has(err, "Nachweis: Lk 1: FE-Berechnung nicht m")) << err;   // (terminal: no umlaut)
            EXPECT_EQ(kxtest::Read_All(Path(Name(p.file_id, ".res"))), results);
        }
        remove(Path("EXEC/tiverk").c_str());
    }
}

// A batch run and the Tiverk it starts load no display library: the dynamic
// loader's record of both processes (LD_DEBUG=libs, one file per process)
// names neither SDL nor the X or Wayland client libraries. Before, both
// programs were linked against SDL (63 libraries for the batch run) and the
// batch run against cairo, which needs the X libraries.
TEST_F(FemRoadBatchTest, BatchRunAndTiverkLoadNoDisplayLibrary)
{
    Install_Tiverk();
    ASSERT_EQ(mkdir(Path("ld").c_str(), 0700), 0);
    setenv("LD_DEBUG", "libs", 1);
    setenv("LD_DEBUG_OUTPUT", Path("ld/trace").c_str(), 1);
    const int code = Run_Batch(POSITIONS[0], 1);
    unsetenv("LD_DEBUG");
    unsetenv("LD_DEBUG_OUTPUT");
    ASSERT_EQ(code, 1) << err;
    ASSERT_TRUE(Has(List(POSITIONS[0]), "Berechnung mit der FE-Methode"));
    int programs = 0;
    DIR* folder = opendir(Path("ld").c_str());
    ASSERT_NE(folder, nullptr);
    while (dirent* entry = readdir(folder)) {
        if (entry->d_name[0] == '.') continue;
        const std::string trace = kxtest::Read_All(Path(std::string("ld/") + entry->d_name));
        if (!Has(trace, "kx-ec3k5") && !Has(trace, "tiverk")) continue;   // the shells between them
        programs++;
        for (const char* library : {"libSDL2", "libX11", "libxcb", "libwayland", "libcairo"})
            EXPECT_FALSE(Has(trace, library)) << entry->d_name << ": " << library;
    }
    closedir(folder);
    EXPECT_EQ(programs, 2) << "the batch run and Tiverk";
}

}  // namespace
