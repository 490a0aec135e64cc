// verirun_bench.cpp - time of the verification run by each method.
// One position (HE 280 A, S 235, torsion off) with 1,000 load combinations of
// axial force, biaxial bending and shear, utilisations between about 0.2 and
// 0.9, is written as a position file, read back as the batch run reads it and
// verified without print list (the results only) by the elastic thin-walled
// check, the plastic check after EN 1993-1-1, 6.2, the partial-internal-forces
// method and the strain iteration. Prints the median wall time of RUNS runs
// (default 3) of each method and its ratio to the elastic run of the same
// invocation, with the governing utilisation as a plausibility figure.
// Usage: verirun_bench WORKDIR [RUNS]; WORKDIR is the component's folder, the
// environment holds DATA (annex files and the profile catalogue), DRAM, EXEC,
// TEMP and QUB_PRIVAT_DATAPATH as for the program. Not part of the tests.
#include "app/posfiles.h"
#include "app/position.h"
#include "app/startup.h"
#include "app/verirun.h"
#include "lib/comppath.h"
#include "lib/texttools.h"
#include "profile/profimport.h"
#include "verify/nodefile.h"
#include "verify/sectiondata.h"
#include "verify/verientry.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int COMBINATIONS = 1000;

struct Method {
    const char* name;
    int check_kind, elastic_method, plastic_method;
};

const Method METHODS[] = {
    {"elastic, thin-walled", CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0},
    {"plastic after 6.2", CHECK_PLASTIC, 0, PLASTIC_EC3_6_2},
    {"partial internal forces", CHECK_PLASTIC, 0, PLASTIC_PARTIAL_FORCES},
    {"strain iteration", CHECK_PLASTIC, 0, PLASTIC_STRAIN_ITERATION},
};

// Forces of row i (N, N·mm): a deterministic spread over the range of use.
void Fill_Combinations(Position_Record* position)
{
    Alloc_Load_Combinations(position, COMBINATIONS);
    for (int i = 0; i < COMBINATIONS; i++) {
        Load_Combination& c = position->combinations[i];
        const double a = (i % 10) / 9.0, b = ((i / 10) % 10) / 9.0, d = (i / 100) / 9.0;
        snprintf(c.name, sizeof c.name, "Lk %d", i + 1);
        c.N = -(100.0 + 500.0 * a) * 1e3;
        c.M_y = (30.0 + 90.0 * b) * 1e6;
        c.M_z = (5.0 + 25.0 * d) * 1e6;
        c.V_z = (20.0 + 130.0 * a) * 1e3;
        c.V_y = (5.0 + 35.0 * b) * 1e3;
    }
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: verirun_bench WORKDIR [RUNS]\n");
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
    Set_Batch_Flag(1);
    if (Set_Component_Identifier("ABCD0001")) return 2;
    Set_Component_Path((std::string(argv[1]) + "/ABCD0001").c_str());
    Set_Start_Ids(3, 12);
    Set_Line_Model_Type(2);
    Set_Res_File_Output(1);
    Set_File_Id_Suffix_Source(File_Id_Suffix);
    QImport_Install();
    QImport_Set_Section_Object_File("_03.XPR");

    Position_Record* position = The_Position();
    printf("%d load combinations on HE 280 A, S 235, results without print list; median of %d runs\n",
           COMBINATIONS, runs);
    printf("%-26s %10s %8s %12s\n", "method", "seconds", "ratio", "max U");
    double elastic = 0.0;
    for (const Method& m : METHODS) {
        Position_Set_Defaults(position);
        position->with_torsion = 0;
        position->check_kind = m.check_kind;
        position->elastic_method = m.elastic_method;
        position->plastic_method = m.plastic_method;
        Fill_Combinations(position);
        if (Save_Position_Input()) {
            fprintf(stderr, "verirun_bench: the position file cannot be written\n");
            return 1;
        }
        Position_Free(position);
        if (Read_Position_Input()) {
            fprintf(stderr, "verirun_bench: the position file cannot be read\n");
            return 1;
        }
        std::vector<double> seconds;
        for (int r = 0; r < runs; r++) {
            const auto start = std::chrono::steady_clock::now();
            Run_Verification(position, nullptr);
            seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        const double t = Median(seconds);
        if (m.check_kind == CHECK_ELASTIC) elastic = t;
        const bool same_method = position->check_kind == m.check_kind &&
                                 (m.check_kind == CHECK_ELASTIC ? position->elastic_method == m.elastic_method
                                                                : position->plastic_method == m.plastic_method);
        printf("%-26s %10.3f %8.2f %12.3f%s%s\n", m.name, t, elastic > 0.0 ? t / elastic : 0.0,
               position->governing_utilisation, position->calculation_error ? "  (calculation error)" : "",
               same_method ? "" : "  (method changed by the profile)");
        Position_Free(position);
    }
    Remove_Temp_Files();
    return 0;
}
