// verirun_bench.cpp - time of the program's batch run per load combination.
// The shipped example position of IPE 300 (examples/kx-ec3k5, file id 05:
// S 235, c/t check, its print control with the cross-section picture, the
// contour plots and point tables) is read as the batch run reads it, given
// 1, 100, 1,000 and 10,000 load combinations of axial force, biaxial bending
// and shear (utilisations about 0.1 to 1.4) and a method, written back as the
// position file, and the program itself runs it: `kx-ec3k5 ABCD0001 0 5 12
// -refresh` as a child process in the component's folder, which installs its
// services, verifies every combination and writes the print list. Methods:
// the elastic thin-walled check, the plastic check after EN 1993-1-1, 6.2,
// the partial-internal-forces method and the strain iteration.
// Prints per method and count the wall time and the CPU time of the program's
// process (medians of RUNS runs, default 1; the wall time also waits for the
// disk, the print list of 10,000 elastic checks is about 1.9 GB), the CPU
// time per combination, its growth against the count before (1.0 is linear),
// its ratio to the elastic run of the same count and to the reference: a plain vectorised computation of the same elastic
// stresses, σ = N c_N + M_y c_My + M_z c_Mz + B c_B, τ = |V_y c_Vy + V_z c_Vz +
// T_t c_Tt + T_w c_Tw|, σ_v = √(σ² + 3τ²) and the largest σ_v/f_y at every
// node of the section's outline net with the unit-force coefficients of its
// node stress file, measured in the same invocation. It also times the text
// of those coefficients as the node stress file holds them ("%lf") by
// snprintf and by Format_Fixed.
// Usage: verirun_bench WORKDIR PROGRAM [RUNS [LARGEST]]; WORKDIR is the
// component's folder holding ABCD0001_05.INP and ABCD_05.TXT, PROGRAM the
// built kx-ec3k5; the environment holds DATA (annex files and the profile
// catalogue), DRAM, EXEC, TEMP and QUB_PRIVAT_DATAPATH as for the program.
// LARGEST (default 10000) leaves out the larger counts. Not part of the tests.
#include "app/posfiles.h"
#include "app/position.h"
#include "app/startup.h"
#include "app/verirun.h"
#include "lib/comppath.h"
#include "lib/fixednum.h"
#include "lib/texttools.h"
#include "profile/profimport.h"
#include "verify/nodefile.h"
#include "verify/sectiondata.h"
#include "verify/verientry.h"
#include "verify/veriopts.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const int FILE_ID = 5, POSITION_ID = 12;
const int COUNTS[] = {1, 100, 1000, 10000};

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

struct Forces {
    double N, M_y, M_z, V_y, V_z, T_t, T_w, B;
};

// Forces of row i (N, N·mm): a deterministic spread over the range of use.
Forces Row_Forces(int i)
{
    const double a = (i % 10) / 9.0, b = ((i / 10) % 10) / 9.0, d = ((i / 100) % 10) / 9.0;
    return {-(20.0 + 300.0 * a) * 1e3, (20.0 + 110.0 * b) * 1e6, (1.0 + 12.0 * d) * 1e6,
            (2.0 + 20.0 * b) * 1e3,    (10.0 + 120.0 * a) * 1e3, 0.0, 0.0, 0.0};
}

void Fill_Combinations(Position_Record* position, int count)
{
    Alloc_Load_Combinations(position, count);
    for (int i = 0; i < count; i++) {
        Load_Combination& c = position->combinations[i];
        const Forces f = Row_Forces(i);
        snprintf(c.name, sizeof c.name, "Lk %d", i + 1);
        c.N = f.N, c.M_y = f.M_y, c.M_z = f.M_z, c.V_y = f.V_y, c.V_z = f.V_z;
        c.T_t = f.T_t, c.T_w = f.T_w, c.B = f.B;
    }
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// One run of the program in the folder: its wall seconds and the CPU seconds
// of its process (user and system); wall -1 when it did not end as a batch
// run does (exit code 1).
struct Timing {
    double wall, cpu;
};

Timing Run_Program(const std::string& folder, const std::string& program)
{
    fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(folder.c_str()) != 0) _exit(127);
        if (!freopen("/dev/null", "w", stdout)) _exit(127);
        char file_id[16], position_id[16];
        snprintf(file_id, sizeof file_id, "%d", FILE_ID);
        snprintf(position_id, sizeof position_id, "%d", POSITION_ID);
        execl(program.c_str(), program.c_str(), "ABCD0001", "0", file_id, position_id, "-refresh",
              (char*)nullptr);
        _exit(127);
    }
    int status = 0;
    rusage usage = {};
    if (child < 0 || wait4(child, &status, 0, &usage) != child) return {-1.0, -1.0};
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = (double)usage.ru_utime.tv_sec + 1e-6 * (double)usage.ru_utime.tv_usec +
                       (double)usage.ru_stime.tv_sec + 1e-6 * (double)usage.ru_stime.tv_usec;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 1) return {-1.0, -1.0};
    return {wall, cpu};
}

// The unit-force coefficients of the outline net's nodes (nine per node, as
// the node stress file "e" holds them); empty when the file is not there.
std::vector<double> Read_Unit_Coefficients(const char* path)
{
    std::vector<double> c;
    FILE* f = fopen(path, "r");
    if (!f) return c;
    char word[32];
    int nodes = 0;
    while (fscanf(f, "%31s", word) == 1)
        if (strcmp(word, "NODES") == 0 && fscanf(f, "%d", &nodes) == 1) break;
    for (int i = 0; i < nodes; i++) {
        double number, y, z, v[9];
        if (fscanf(f, "%lf %lf %lf", &number, &y, &z) != 3) break;
        for (double& x : v)
            if (fscanf(f, "%lf", &x) != 1) x = 0.0;
        c.insert(c.end(), v, v + 9);
    }
    fclose(f);
    return c;
}

// Seconds per combination of the plain computation: for every combination
// the stresses at every node from the unit coefficients (forces in the file's
// units: N' = 0.01 N, M' = 0.001 M, B' = 0.0001 B) and the largest σ_v/f_y.
double Reference_Seconds(const std::vector<double>& coefficients, double f_y, double* check)
{
    const int count = 10000, nodes = (int)coefficients.size() / 9;
    std::vector<double> N(count), M_y(count), M_z(count), V_y(count), V_z(count), T_t(count),
        T_w(count), B(count), U(count);
    for (int i = 0; i < count; i++) {
        const Forces f = Row_Forces(i);
        N[i] = 0.01 * f.N, M_y[i] = 0.001 * f.M_y, M_z[i] = 0.001 * f.M_z, V_y[i] = 0.01 * f.V_y;
        V_z[i] = 0.01 * f.V_z, T_t[i] = 0.001 * f.T_t, T_w[i] = 0.001 * f.T_w, B[i] = 0.0001 * f.B;
    }
    std::vector<double> seconds;
    for (int repeat = 0; repeat < 5; repeat++) {
        const auto start = std::chrono::steady_clock::now();
        for (int n = 0; n < nodes; n++) {
            const double* c = &coefficients[(size_t)n * 9];
            for (int i = 0; i < count; i++) {
                const double sigma = N[i] * c[1] + M_y[i] * c[2] + M_z[i] * c[3] + B[i] * c[7];
                const double tau = std::fabs(V_y[i] * c[4] + V_z[i] * c[5] + T_t[i] * c[6] + T_w[i] * c[8]);
                const double u = std::sqrt(sigma * sigma + 3.0 * tau * tau) / f_y;
                U[i] = n == 0 || u > U[i] ? u : U[i];
            }
        }
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    *check = *std::max_element(U.begin(), U.end());
    return Median(seconds) / count;
}

// Nanoseconds per number of the coefficients' text with six decimals by
// snprintf("%lf") and by Format_Fixed (median of five passes); the texts
// are compared, *same is false at the first difference.
void Time_Formatters(const std::vector<double>& values, double* printf_ns, double* fixed_ns, bool* same)
{
    char a[FIXED_TEXT_SIZE], b[FIXED_TEXT_SIZE];
    *same = true;
    for (double v : values) {
        snprintf(a, sizeof a, "%lf", v);
        Format_Fixed(v, 6, b);
        if (strcmp(a, b) != 0) *same = false;
    }
    std::vector<double> by_printf, by_fixed;
    size_t sink = 0;
    for (int pass = 0; pass < 5; pass++) {
        auto start = std::chrono::steady_clock::now();
        for (int r = 0; r < 20; r++)
            for (double v : values) sink += (size_t)snprintf(a, sizeof a, "%lf", v);
        by_printf.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        start = std::chrono::steady_clock::now();
        for (int r = 0; r < 20; r++)
            for (double v : values) sink += (size_t)Format_Fixed(v, 6, b);
        by_fixed.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    const double n = 20.0 * (double)values.size();
    *printf_ns = Median(by_printf) / n * 1e9;
    *fixed_ns = Median(by_fixed) / n * 1e9;
    if (sink == 0) *same = false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        fprintf(stderr, "usage: verirun_bench WORKDIR PROGRAM [RUNS [LARGEST]]\n");
        return 2;
    }
    const std::string folder = argv[1], program = argv[2];
    const int runs = argc > 3 ? std::max(1, atoi(argv[3])) : 1;
    const int largest = argc > 4 ? atoi(argv[4]) : 10000;
    Set_Batch_Flag(1);
    if (Set_Component_Identifier("ABCD0001")) return 2;
    Set_Component_Path((folder + "/ABCD0001").c_str());
    Set_Start_Ids(FILE_ID, POSITION_ID);
    Set_Line_Model_Type(2);
    Set_Res_File_Output(1);
    Set_File_Id_Suffix_Source(File_Id_Suffix);
    QImport_Install();
    QImport_Set_Section_Object_File("_05.XPR");

    // The example as shipped, kept to start every run from.
    Position_Record* position = The_Position();
    if (Read_Position_Input()) {
        fprintf(stderr, "verirun_bench: the example position %s/ABCD0001_05.INP cannot be read\n",
                folder.c_str());
        return 1;
    }
    const std::string input = folder + "/ABCD0001_05.INP", kept = folder + "/example.INP";
    if (rename(input.c_str(), kept.c_str()) != 0) return 1;
    auto restore = [&]() {
        FILE* from = fopen(kept.c_str(), "rb");
        FILE* to = fopen(input.c_str(), "wb");
        char buffer[4096];
        size_t n;
        while (from && to && (n = fread(buffer, 1, sizeof buffer, from)) > 0) fwrite(buffer, 1, n, to);
        if (from) fclose(from);
        if (to) fclose(to);
    };
    // Prepares the position of the method with count combinations.
    auto prepare = [&](const Method& m, int count) {
        restore();
        Position_Free(position);
        if (Read_Position_Input()) return 1;
        position->check_kind = m.check_kind;
        position->elastic_method = m.elastic_method;
        position->plastic_method = m.plastic_method;
        Fill_Combinations(position, count);
        return Save_Position_Input();
    };

    // The reference: the unit coefficients of the elastic run's outline net,
    // from the node stress file of its first combination (in this process).
    if (prepare(METHODS[0], 1) || Read_Position_Input()) {
        fprintf(stderr, "verirun_bench: the position file cannot be written\n");
        return 1;
    }
    Run_Verification(position, nullptr);
    Set_Load_Case_Number(0);
    char path[1024];
    std::vector<double> coefficients;
    if (Node_Stress_File_Name(path, sizeof path, "e.res")) coefficients = Read_Unit_Coefficients(path);
    if (coefficients.empty()) {
        fprintf(stderr, "verirun_bench: no node stress file of the elastic check\n");
        return 1;
    }
    double reference_U = 0.0;
    const double f_y = position->profile.material.f_y;
    const double reference = Reference_Seconds(coefficients, f_y > 0 ? f_y : 235.0, &reference_U);
    Remove_Temp_Files();
    double printf_ns = 0.0, fixed_ns = 0.0;
    bool same = false;
    Time_Formatters(coefficients, &printf_ns, &fixed_ns, &same);

    printf("The program's batch run on the example IPE 300 (S 235, print list with picture, contour\n"
           "plots and point tables); wall and CPU time, median of %d run(s).\n", runs);
    printf("Reference: plain computation of the elastic node stresses, %d nodes: %.3f us per\n"
           "combination (largest U %.3f).\n", (int)coefficients.size() / 9, reference * 1e6, reference_U);
    printf("Six-decimal text of these %d coefficients: snprintf %.1f ns, Format_Fixed %.1f ns per\n"
           "number (ratio %.2f), texts %s.\n", (int)coefficients.size(), printf_ns, fixed_ns,
           printf_ns > 0 ? fixed_ns / printf_ns : 0.0, same ? "identical" : "DIFFERENT");
    printf("%-24s %6s %9s %9s %12s %7s %9s %12s\n", "method", "count", "wall s", "CPU s",
           "CPU ms/comb", "growth", "/elastic", "/reference");
    std::vector<double> elastic(sizeof COUNTS / sizeof *COUNTS, 0.0);
    for (const Method& m : METHODS) {
        double before = 0.0;
        for (size_t k = 0; k < sizeof COUNTS / sizeof *COUNTS; k++) {
            const int count = COUNTS[k];
            if (count > largest) break;
            if (prepare(m, count)) {
                fprintf(stderr, "verirun_bench: the position file cannot be written\n");
                return 1;
            }
            std::vector<double> wall, cpu;
            for (int r = 0; r < runs; r++) {
                const Timing t = Run_Program(folder, program);
                wall.push_back(t.wall);
                cpu.push_back(t.cpu);
            }
            const double w = Median(wall), c = Median(cpu);
            if (w < 0) {
                printf("%-24s %6d  the run failed\n", m.name, count);
                continue;
            }
            const double per = c / count;
            if (m.check_kind == CHECK_ELASTIC) elastic[k] = per;
            printf("%-24s %6d %9.3f %9.3f %12.3f %7.2f %9.2f %12.0f\n", m.name, count, w, c, per * 1e3,
                   before > 0 ? per / before : 0.0, elastic[k] > 0 ? per / elastic[k] : 0.0,
                   per / reference);
            fflush(stdout);
            before = per;
        }
    }
    restore();
    remove(kept.c_str());
    Position_Free(position);
    return 0;
}
