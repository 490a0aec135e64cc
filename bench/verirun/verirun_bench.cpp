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
// the partial-internal-forces method, the strain iteration, and the elastic
// thin-walled check together with the plastic check after 6.2.
// The machine is shared: every time is CPU time (user and system of the
// child from wait4, CLOCK_PROCESS_CPUTIME_ID for the reference in this
// process), and each round runs every method and count, with the second
// program (OTHER, e.g. the build before a change) right beside the first in
// an order that alternates from round to round, and measures the reference
// again; the ratios are taken within a round and their median over the
// rounds is printed, so that a change of the machine's load falls on both
// sides of a ratio alike.
// Prints per method and count the median CPU time and wall time of the
// program (the wall time also waits for the disk, the print list of 10,000
// elastic checks is about 1.9 GB), the CPU time per combination, the minor
// page faults of the run (ru_minflt) and the
// medians of the per-round ratios: its growth against the count before (1.0
// is linear), against the elastic run of the same count, against the
// reference and, with OTHER, against OTHER's run (and OTHER's CPU time and
// the smallest and largest of the rounds' ratios to it). The
// reference is a plain vectorised computation of the same elastic stresses,
// σ = N c_N + M_y c_My + M_z c_Mz + B c_B, τ = |V_y c_Vy + V_z c_Vz + T_t c_Tt
// + T_w c_Tw|, σ_v = √(σ² + 3τ²) and the largest σ_v/f_y at every node of the
// section's outline net with the unit-force coefficients of its node stress
// file. It also times the text of those coefficients as the node stress file
// holds them ("%lf") by snprintf and by Format_Fixed.
// Usage: verirun_bench WORKDIR PROGRAM [RUNS [LARGEST [OTHER [SMALLEST]]]]; WORKDIR is
// the component's folder holding ABCD0001_05.INP and ABCD_05.TXT, PROGRAM
// the built kx-ec3k5; the environment holds DATA (annex files and the profile
// catalogue), DRAM, EXEC, TEMP and QUB_PRIVAT_DATAPATH as for the program.
// RUNS is the count of rounds (default 1); LARGEST (default 10000) leaves
// out the larger counts, SMALLEST (default 1, after OTHER) the smaller ones.
// verirun_bench -position WORKDIR FILE_ID METHOD COUNT writes the position
// file ABCD0001_<FILE_ID>.INP of the folder back with COUNT combinations and
// METHOD (elastic, plastic, partial, strain, both, fe: the elastic check on
// the FE road, or keep: the method as it is), for the comparison of print lists (compare.sh). Not part of the tests.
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
#include <ctime>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const int POSITION_ID = 12;
int FILE_ID = 5;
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
    {"elastic and after 6.2", CHECK_BOTH, ELASTIC_THIN_WALLED, PLASTIC_EC3_6_2},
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
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

// CPU seconds of this process (user and system, all its threads).
double Process_CPU_Seconds()
{
    timespec t = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return (double)t.tv_sec + 1e-9 * (double)t.tv_nsec;
}

// One run of the program in the folder: its wall seconds, the CPU seconds
// of its process (user and system) and its minor page faults (both from
// wait4); all -1 when it did not end as a batch run does (exit code 1).
struct Timing {
    double wall, cpu, faults;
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
    if (child < 0 || wait4(child, &status, 0, &usage) != child) return {-1.0, -1.0, -1.0};
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = (double)usage.ru_utime.tv_sec + 1e-6 * (double)usage.ru_utime.tv_usec +
                       (double)usage.ru_stime.tv_sec + 1e-6 * (double)usage.ru_stime.tv_usec;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 1) return {-1.0, -1.0, -1.0};
    return {wall, cpu, (double)usage.ru_minflt};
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
    for (int repeat = 0; repeat < 3; repeat++) {
        const double start = Process_CPU_Seconds();
        for (int n = 0; n < nodes; n++) {
            const double* c = &coefficients[(size_t)n * 9];
            for (int i = 0; i < count; i++) {
                const double sigma = N[i] * c[1] + M_y[i] * c[2] + M_z[i] * c[3] + B[i] * c[7];
                const double tau = std::fabs(V_y[i] * c[4] + V_z[i] * c[5] + T_t[i] * c[6] + T_w[i] * c[8]);
                const double u = std::sqrt(sigma * sigma + 3.0 * tau * tau) / f_y;
                U[i] = n == 0 || u > U[i] ? u : U[i];
            }
        }
        seconds.push_back(Process_CPU_Seconds() - start);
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

// The state of the example as the program reads it: the component, the
// start ids and the import of section object files, as the batch run sets
// them up.
int Set_Up_Component(const std::string& folder)
{
    Set_Batch_Flag(1);
    if (Set_Component_Identifier("ABCD0001")) return 1;
    Set_Component_Path((folder + "/ABCD0001").c_str());
    Set_Start_Ids(FILE_ID, POSITION_ID);
    Set_Line_Model_Type(2);
    Set_Res_File_Output(1);
    Set_File_Id_Suffix_Source(File_Id_Suffix);
    QImport_Install();
    char object_file[32];
    snprintf(object_file, sizeof object_file, "_%02d.XPR", FILE_ID);
    QImport_Set_Section_Object_File(object_file);
    return 0;
}

// The -position mode: the folder's position FILE_ID with count combinations
// and the method named; 0 when written.
int Write_Position(const std::string& folder, const char* method, int count)
{
    if (Set_Up_Component(folder)) return 1;
    Position_Record* position = The_Position();
    if (Read_Position_Input()) return 1;
    const Method* chosen = nullptr;
    const char* names[] = {"elastic", "plastic", "partial", "strain", "both"};
    for (int k = 0; k < 5; k++)
        if (strcmp(method, names[k]) == 0) chosen = &METHODS[k];
    // "fe": the elastic check on the FE road (tiverk), which no round runs.
    static const Method FE_ROAD = {"elastic, FE", CHECK_ELASTIC, ELASTIC_FEM, 0};
    if (strcmp(method, "fe") == 0) chosen = &FE_ROAD;
    if (!chosen && strcmp(method, "keep") != 0) return 1;
    if (chosen) {
        position->check_kind = chosen->check_kind;
        position->elastic_method = chosen->elastic_method;
        position->plastic_method = chosen->plastic_method;
    }
    Fill_Combinations(position, count);
    const int result = Save_Position_Input();
    Position_Free(position);
    return result;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 6 && strcmp(argv[1], "-position") == 0) {
        FILE_ID = atoi(argv[3]);
        if (Write_Position(argv[2], argv[4], atoi(argv[5]))) {
            fprintf(stderr, "verirun_bench: the position %s of %s cannot be written\n", argv[3], argv[2]);
            return 1;
        }
        return 0;
    }
    if (argc < 3) {
        fprintf(stderr, "usage: verirun_bench WORKDIR PROGRAM [RUNS [LARGEST [OTHER [SMALLEST]]]]\n"
                        "       verirun_bench -position WORKDIR FILE_ID METHOD COUNT\n");
        return 2;
    }
    const std::string folder = argv[1], program = argv[2];
    const int runs = argc > 3 ? std::max(1, atoi(argv[3])) : 1;
    const int largest = argc > 4 ? atoi(argv[4]) : 10000;
    const std::string other = argc > 5 ? argv[5] : "";
    const int smallest = argc > 6 ? atoi(argv[6]) : 1;
    if (Set_Up_Component(folder)) return 2;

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
    const double f_y = position->profile.material.f_y > 0 ? position->profile.material.f_y : 235.0;
    Remove_Temp_Files();
    double printf_ns = 0.0, fixed_ns = 0.0;
    bool same = false;
    Time_Formatters(coefficients, &printf_ns, &fixed_ns, &same);

    // The rounds: every method and count, both programs side by side.
    const int method_count = (int)(sizeof METHODS / sizeof *METHODS);
    std::vector<int> counts;
    for (int count : COUNTS)
        if (count >= smallest && count <= largest) counts.push_back(count);
    const size_t cells = (size_t)method_count * counts.size();
    struct Cell {
        std::vector<double> cpu, wall, faults, other_cpu, other_faults, per_reference, per_other, per_elastic,
            growth;
        bool failed = false;
    };
    std::vector<Cell> table(cells);
    std::vector<double> references;
    double reference_U = 0.0;
    for (int round = 0; round < runs; round++) {
        const double reference = Reference_Seconds(coefficients, f_y, &reference_U);
        references.push_back(reference);
        std::vector<double> per(cells, -1.0);
        for (int mi = 0; mi < method_count; mi++) {
            for (size_t k = 0; k < counts.size(); k++) {
                const int count = counts[k];
                Cell& cell = table[(size_t)mi * counts.size() + k];
                if (prepare(METHODS[mi], count)) {
                    fprintf(stderr, "verirun_bench: the position file cannot be written\n");
                    return 1;
                }
                Timing mine = {-1.0, -1.0, -1.0}, theirs = {-1.0, -1.0, -1.0};
                const bool other_first = !other.empty() && round % 2 == 1;
                if (other_first) theirs = Run_Program(folder, other);
                mine = Run_Program(folder, program);
                if (!other.empty() && !other_first) theirs = Run_Program(folder, other);
                if (mine.cpu < 0 || (!other.empty() && theirs.cpu < 0)) {
                    cell.failed = true;
                    continue;
                }
                const double p = mine.cpu / count;
                per[(size_t)mi * counts.size() + k] = p;
                cell.cpu.push_back(mine.cpu);
                cell.wall.push_back(mine.wall);
                cell.faults.push_back(mine.faults);
                cell.per_reference.push_back(p / reference);
                if (!other.empty()) {
                    cell.other_cpu.push_back(theirs.cpu);
                    cell.other_faults.push_back(theirs.faults);
                    cell.per_other.push_back(mine.cpu / theirs.cpu);
                }
                const double elastic = per[k];
                if (elastic > 0) cell.per_elastic.push_back(p / elastic);
                const double before = k > 0 ? per[(size_t)mi * counts.size() + k - 1] : -1.0;
                if (before > 0) cell.growth.push_back(p / before);
            }
        }
    }

    printf("The program's batch run on the example IPE 300 (S 235, print list with picture, contour\n"
           "plots and point tables); CPU time of the child (wait4), %d round(s), each running every\n"
           "method and count%s; medians, ratios taken within a round.\n", runs,
           other.empty() ? "" : " with the other program beside it (order alternating)");
    printf("Reference: plain computation of the elastic node stresses, %d nodes: %.3f us CPU per\n"
           "combination (median of the rounds; largest U %.3f).\n", (int)coefficients.size() / 9,
           Median(references) * 1e6, reference_U);
    printf("Six-decimal text of these %d coefficients: snprintf %.1f ns, Format_Fixed %.1f ns per\n"
           "number (ratio %.2f), texts %s.\n", (int)coefficients.size(), printf_ns, fixed_ns,
           printf_ns > 0 ? fixed_ns / printf_ns : 0.0, same ? "identical" : "DIFFERENT");
    printf("%-24s %6s %9s %9s %12s %7s %9s %11s %9s", "method", "count", "wall s", "CPU s", "CPU ms/comb",
           "growth", "/elastic", "/reference", "minflt");
    if (!other.empty()) printf(" %11s %9s %15s %12s", "other CPU s", "/other", "/other range", "other minflt");
    printf("\n");
    for (int mi = 0; mi < method_count; mi++) {
        for (size_t k = 0; k < counts.size(); k++) {
            const Cell& cell = table[(size_t)mi * counts.size() + k];
            if (cell.failed || cell.cpu.empty()) {
                printf("%-24s %6d  the run failed\n", METHODS[mi].name, counts[k]);
                continue;
            }
            const double c = Median(cell.cpu);
            printf("%-24s %6d %9.3f %9.3f %12.3f %7.2f %9.2f %11.0f %9.0f", METHODS[mi].name, counts[k],
                   Median(cell.wall), c, c / counts[k] * 1e3, Median(cell.growth), Median(cell.per_elastic),
                   Median(cell.per_reference), Median(cell.faults));
            if (!other.empty()) {
                const auto range = std::minmax_element(cell.per_other.begin(), cell.per_other.end());
                printf(" %11.3f %9.3f %7.3f-%-7.3f %12.0f", Median(cell.other_cpu), Median(cell.per_other),
                       *range.first, *range.second, Median(cell.other_faults));
            }
            printf("\n");
        }
    }
    restore();
    remove(kept.c_str());
    Position_Free(position);
    return 0;
}
