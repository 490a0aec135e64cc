// The FEM road between the two programs: a section outline meshed by the net
// generator is solved by the solver, which rewrites the reference net. The
// formats must meet exactly, and the constants must be those of the section.
#include "fem/meshgen.h"
#include "femsolver/fems_profile.h"
#include "femsolver/fems_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "support/kx_test_support.h"

namespace {

// Rectangle b x h (cm) with a corner at the origin, as the FEM link writes it.
void Write_Rectangle(const std::string& path, double b, double h)
{
    FILE* f = fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fprintf(f, "\nPOINTS 4\n1 0 0\n2 %g 0\n3 %g %g\n4 0 %g\n", b, b, h, h);
    fprintf(f, "\nLINES 4\n1 0 1 0\n2 1 2 0\n3 2 3 0\n4 3 0 0\n");
    fprintf(f, "\nAREAS 1\n 1 4 0 0 0 0 0 0 1 0 2 0 3 0\n");
    fclose(f);
}

// The parameter block of the rewritten reference file, by key ("#IT=" ...).
std::map<std::string, double> Read_Params(const std::string& path)
{
    std::map<std::string, double> params;
    FILE* f = fopen(path.c_str(), "r");
    if (!f) return params;
    char line[256];
    while (fgets(line, sizeof line, f)) {
        if (line[0] != '#') continue;
        std::string key(line, 4);
        params[key] = atof(line + 4);
    }
    fclose(f);
    return params;
}

// Saint-Venant torsion constant of a b x h rectangle (b <= h) by its series.
double Rectangle_It(double b, double h)
{
    double sum = 0.0;
    for (int n = 1; n < 40; n += 2) sum += tanh(n * M_PI * h / (2 * b)) / pow(n, 5);
    return b * b * b * h / 3.0 * (1.0 - 192.0 / pow(M_PI, 5) * b / h * sum);
}

struct Road_Result { bool ran; std::map<std::string, double> params; };

// Both files in dir (the TEMP directory of the run), meshed and solved.
Road_Result Run_Road(const std::string& dir, double b, double h, double density)
{
    std::string net = dir + "/Profil.net", ref = dir + "/Profil.ref";
    Write_Rectangle(net, b, h);
    Write_Rectangle(ref, b, h);
    Road_Result result{false, {}};
    if (Generate_Net(ref.c_str(), 2.0, 0) != 1 || Generate_Net(net.c_str(), density, 0) != 1)
        return result;
    FEMS_Set_Temp_Directory(dir.c_str());
    result.ran = FEMS_Run(net.c_str()) == 1;
    FEMS_Release_Run();
    result.params = Read_Params(ref);
    return result;
}

class MeshRoad : public kxtest::TempDirTest {};

TEST_F(MeshRoad, GeneratedNetsGiveTheRectanglesConstants)
{
    const double b = 4.0, h = 10.0, exact = Rectangle_It(b, h);
    double previous_error = 1e9;
    for (double density : {1.0, 2.0, 4.0}) {
        std::string run_dir = Path("density-" + std::to_string((int)density));
        ASSERT_TRUE(std::filesystem::create_directory(run_dir)) << run_dir;
        Road_Result road = Run_Road(run_dir, b, h, density);
        ASSERT_TRUE(road.ran) << "density " << density;
        ASSERT_EQ(road.params.size(), 18u) << "density " << density;
        double error = fabs(road.params["#IT="] - exact) / exact;
        EXPECT_LT(error, 0.015) << "density " << density;
        EXPECT_LT(error, previous_error) << "a finer net must come closer, density " << density;
        previous_error = error;
        EXPECT_NEAR(road.params["#YM="], b / 2, 1e-3 * b) << "density " << density;
        EXPECT_NEAR(road.params["#ZM="], h / 2, 1e-3 * h) << "density " << density;
        // Shear factors A Int tau^2 / V^2 of Saint-Venant's flexure with Poisson's
        // term, nu = 0.3 (Timoshenko & Goodier §124, the series integrated): V_y
        // across the 10 wide, 4 deep bar 1.3448, V_z across the 4 wide, 10 deep
        // bar 1.2002 (Jourawski's 6/5 without the term).
        EXPECT_NEAR(road.params["#KY="], 1.3448, 0.02) << "density " << density;
        EXPECT_NEAR(road.params["#KZ="], 1.2002, 0.02) << "density " << density;
    }
}

}
