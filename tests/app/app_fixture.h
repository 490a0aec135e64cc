// app_fixture.h - what the suites of the main program share: a private
// directory holding the component (its path ABCD0001 below the directory),
// DATA with the shipped annex files and the generated profile catalogue,
// DRAM, EXEC, TEMP and the private data path; the start-up state of file id 3 and
// position id 12; the annex and position state of a fresh run.
#ifndef KX_TESTS_APP_APP_FIXTURE_H
#define KX_TESTS_APP_APP_FIXTURE_H

#include "app/posfiles.h"
#include "app/position.h"
#include "app/startup.h"
#include "ktools/koliwrt.h"
#include "lib/comppath.h"
#include "lib/texttools.h"
#include "nad/nad_fixture.h"
#include "profile/profil.h"
#include "support/kx_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>

namespace kxapp {

inline std::string Source_File(const std::string& relative)
{
    return std::string(KX_SOURCE_DIR) + "/" + relative;
}

// Writes what the writer puts into a stream and returns it.
template <typename Writer>
inline std::string Written(Writer write)
{
    FILE* f = tmpfile();
    write(f);
    std::string text = kxtest::Contents(f);
    fclose(f);
    return text;
}

// A stream reading the text from its start (closed by the caller).
inline FILE* Text_Stream(const std::string& text)
{
    FILE* f = tmpfile();
    fwrite(text.data(), 1, text.size(), f);
    rewind(f);
    return f;
}

// The annex's block the program writes after the record (NAD_Write_Position),
// naming "Deutschland": a position file of the current version ends with it.
inline const char* const ANNEX_BLOCK = "\n\nACTIV_NADNAME\n«Deutschland»\n";

// The position file of the record in an older record version: the version,
// then the fields that version holds, from the blocks of the record.
inline std::string Position_File_Of_Version(Position_Record* p, int version)
{
    return Written([&](FILE* f) {
        fprintf(f, " %d\n", version);
        GammaM_Write(f, &p->gamma_m);
        fprintf(f, " %d\n", p->material_kind);
        Material_Write(f, &p->material);
        Profile_Write(f, &p->profile);
        fprintf(f, " %d %d %d %d %d %d\n", p->check_kind, p->elastic_method, p->plastic_method,
                p->with_torsion, p->with_warping, p->with_ct);
        if (version > 3)
            fprintf(f, " %lf %lf %lf %lf %lf %lf %lf %lf %lf\n", p->given_A, p->given_alpha,
                    p->given_A_vy, p->given_A_vz, p->given_W_T, p->given_I_y, p->given_I_z,
                    p->given_y, p->given_z);
        if (version > 4) fprintf(f, " %d\n", p->ct_stability);
        Write_Load_Combinations(f, p);
        Print_Control_Write(f, &p->print_control);
        fprintf(f, " %d %d %d %d", p->output_selection, p->contour_selection, p->table_selection,
                p->palette);
        if (version > 0) fprintf(f, " %d", p->large_plots);
        if (version > 1)
            fprintf(f, " %d %lf %lf %d", p->expert, p->mesh_density, p->eps_u,
                    p->warping_equilibrium);
        if (version > 2) fprintf(f, " %d", p->alu_strains_en1999);
        fprintf(f, "\n");
    });
}

class AppTest : public kxtest::TempDirTest {
protected:
    Position_Record* position = nullptr;

    void SetUp() override
    {
        TempDirTest::SetUp();
        for (const char* sub : {"DATA", "DATA/NAD", "DRAM", "EXEC", "TEMP", "PRIVATE"})
            ASSERT_EQ(mkdir(Path(sub).c_str(), 0700), 0);
        for (const char* name : {"Standard.NAD", "Deutschland.NAD", "WUSL-Tabs.def", "WUSL-Tabs.val"}) {
            std::string text = kxtest::Read_All(Source_File(std::string("data/NAD/") + name), "missing");
            ASSERT_NE(text, "missing") << name;
            ASSERT_TRUE(kxtest::Write_File(Path(std::string("DATA/NAD/") + name), text));
        }
        for (const char* name : {"ProfilData.bin", "PROFIL"}) {
            std::string bytes = kxtest::Read_All(std::string(KX_CATALOGUE_DIR) + "/" + name, "missing");
            ASSERT_NE(bytes, "missing") << name;
            ASSERT_TRUE(kxtest::Write_File(Path(std::string("DATA/") + name), bytes));
        }
        setenv("DATA", Path("DATA").c_str(), 1);
        setenv("EXEC", Path("EXEC").c_str(), 1);
        setenv("DRAM", Path("DRAM").c_str(), 1);
        setenv("TEMP", Path("TEMP").c_str(), 1);
        setenv("QUB_PRIVAT_DATAPATH", Path("PRIVATE").c_str(), 1);
        setenv("QUB_APPLICATION_NUMBER", "180", 1);
        kxnad::Reset_Annex_State();
        Set_Batch_Flag(0);
        Set_Position_Read_Kind(DATA_VERSION_INPUT);
        Reset_Position_Files_State();
        ASSERT_EQ(Set_Component_Identifier("ABCD0001"), 0);
        Set_Component_Path(Path("ABCD0001").c_str());
        Set_Start_Ids(3, 12);
        position = The_Position();
        Position_Free(position);
        Para_Reset();
    }

    void TearDown() override
    {
        Position_Free(The_Position());
        kxnad::Reset_Annex_State();
        Set_Batch_Flag(0);
        Set_Position_Read_Kind(DATA_VERSION_INPUT);
        Reset_Position_Files_State();
        for (const char* v : {"DATA", "DRAM", "EXEC", "TEMP", "QUB_PRIVAT_DATAPATH", "QUB_APPLICATION_NUMBER"})
            unsetenv(v);
        TempDirTest::TearDown();
    }

    // A fresh position of one combination (its forces zero) on a copy of the
    // profile in the grade, checked by the kind (CHECK_*) and methods with
    // the c/t check on (not "für Stabilität"), a detailed list without
    // pictures.
    void One_Combination_Position(const Profile_Record& profile, int grade, int check_kind,
                                  int elastic_method, int plastic_method)
    {
        Position_Set_Defaults(position);
        position->material.grade = grade;
        position->material.user_defined = 0;
        Profile_Copy(&profile, &position->profile);
        position->check_kind = check_kind;
        position->elastic_method = elastic_method;
        position->plastic_method = plastic_method;
        position->with_ct = 1;
        position->ct_stability = 0;
        Print_Control_Record& pc = position->print_control;
        pc.results_mode = RESULTS_DETAILED;
        pc.graphic = pc.sketches = 0;
        Alloc_Load_Combinations(position, 1);
    }

    // A position file of the component: P + _03 + ending.
    std::string File(const std::string& ending) { return Path("ABCD0001_03" + ending); }
    bool Exists(const std::string& ending) { return access(File(ending).c_str(), F_OK) == 0; }

    // The name of the component's position file of the file id: P + _NN + ending.
    static std::string Position_File_Name(int file_id, const char* ending)
    {
        char name[64];
        snprintf(name, sizeof name, "ABCD0001_%02d%s", file_id, ending);
        return name;
    }
    // Runs the batch mode of the built program on the position of file_id
    // (position id 12) in the private directory; its standard error goes to
    // err. The exit code, -1 when it did not exit.
    int Run_Batch_Program(int file_id, std::string* err)
    {
        std::string command = "cd '" + dir + "' && env";
        for (const char* v : {"DATA", "DRAM", "EXEC", "TEMP", "QUB_PRIVAT_DATAPATH"})
            command += std::string(" ") + v + "='" + getenv(v) + "'";
        command += " QUB_BACKEND=headless ASAN_OPTIONS=detect_leaks=0 '" KX_APP_PROGRAM "' ABCD0001 0 " +
                   std::to_string(file_id) + " 12 -refresh 2>'" + Path("err.txt") + "'";
        const int status = system(command.c_str());
        *err = kxtest::Read_All(Path("err.txt"));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Writes the position as the position file of file_id with its title
    // file (project, position 12, the title) and runs the batch mode on it as
    // above, its print list into list where given. The exit code, -1 when a
    // file could not be written or the program did not exit.
    int Run_Position_Batch(int file_id, const char* title, std::string* err,
                           std::string* list = nullptr)
    {
        FILE* f = fopen(Path(Position_File_Name(file_id, ".INP")).c_str(), "w");
        if (!f) return -1;
        const int written = Write_Position_Record(f, position) == 0 && fputs(ANNEX_BLOCK, f) >= 0 ? 0 : 1;
        fclose(f);
        if (written != 0) return -1;
        char name[32];
        snprintf(name, sizeof name, "ABCD_%02d.TXT", file_id);
        if (!kxtest::Write_File(Path(name), std::string("Projekt\n12\n") + title + "\n")) return -1;
        const int code = Run_Batch_Program(file_id, err);
        if (list) *list = kxtest::Read_All(Path(Position_File_Name(file_id, ".VAV")), "<none>");
        return code;
    }
};

}  // namespace kxapp

#endif
