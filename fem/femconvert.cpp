// femconvert.cpp - the solver's answer into the position's FEM result file.
// Tiverk rewrites the reference file with the section constants (PARAMS), the
// sixteen results of every reference node (RESULTS 16, NODES) and the
// triangles (ELEMENTS). The result file takes the constants and triangles as
// they are and gives every node four bending-stress coefficients in front of
// Tiverk's sixteen values. A reference file without the RESULTS 16 block, or
// with a node line short of 3 + 16 numbers, is the file of a solver that did
// not run through: no result file is written (it would hand the mesh
// generator's net to the verification as results). The result file's first
// line is the mark of the section file it was computed from (femmark.h); it
// replaces the old file whole (lib/outfile), or the old file stays.
#include "fem/femconvert.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fem/femmark.h"
#include "fem/femrun_internal.h"
#include "lib/outfile.h"
#include "lib/textfile.h"
#include "platform/qeltwin.h"
#include "platform/qub_files.h"
#include "profile/profreport.h"

static const int RESULT_COUNT = 16;

// One line into buffer (at most size − 1 characters, the rest of a longer line
// skipped, the line break dropped): 1, or 0 at the end of the file.
static int _Read_Line(FILE* stream, char* buffer, int size)
{
    if (!fgets(buffer, size, stream)) return 0;
    const size_t length = strlen(buffer);
    if (length > 0 && buffer[length - 1] == '\n') buffer[length - 1] = 0;
    else Skip_Rest_Of_Line(stream);
    return 1;
}

// Copies count lines of the reference file; 0 when it ends before.
static int _Copy_Lines(FILE* from, FILE* to, int count)
{
    char line[100];
    for (int i = 0; i < count; i++) {
        if (!_Read_Line(from, line, (int)sizeof line)) return 0;
        fprintf(to, "%s\n", line);
    }
    return 1;
}

// The bending coefficients of a node at (y, z) cm: normal stress per unit
// moment about y, about z, about principal axis 1 and axis 2 (1/cm³), from
// η, ζ, its coordinates in the principal axes through the centroid:
// σ = M_1·ζ/I_1 − M_2·η/I_2, with M_1, M_2 the principal components of M_y, M_z.
// The section values are set (FEM_Convert_Reference refuses to run without).
static void _Bending_Coefficients(double y, double z, double coefficient[4])
{
    const FEM_Section_Values* v = FEM_Get_Section_Values();
    const double dy = y - v->y_S, dz = z - v->z_S;
    const double eta = dy * v->cos_alpha + dz * v->sin_alpha;
    const double zeta = -dy * v->sin_alpha + dz * v->cos_alpha;
    coefficient[0] = eta * v->sin_alpha / v->I_2 + zeta * v->cos_alpha / v->I_1;
    coefficient[1] = zeta * v->sin_alpha / v->I_1 - eta * v->cos_alpha / v->I_2;
    coefficient[2] = zeta / v->I_1;
    coefficient[3] = -eta / v->I_2;
}

// A node line "number y z" and the sixteen results: 1, or 0 when it holds
// fewer numbers.
static int _Parse_Node_Line(const char* line, int* number, double* y, double* z, double results[RESULT_COUNT])
{
    char* end = nullptr;
    const long id = strtol(line, &end, 10);
    if (end == line) return 0;
    *number = (int)id;
    const char* p = end;
    double values[2 + RESULT_COUNT];
    for (double& value : values) {
        value = strtod(p, &end);
        if (end == p) return 0;
        p = end;
    }
    *y = values[0];
    *z = values[1];
    memcpy(results, values + 2, sizeof(double) * RESULT_COUNT);
    return 1;
}

static int _Convert_Nodes(FILE* reference, FILE* result)
{
    int count = 0;
    if (!Find_Keyword_Line("NODES", reference, &count) || count <= 0) return FEM_CONV_NO_RESULTS;
    fprintf(result, "\nNODES %d\n", count);
    char line[1024];
    for (int i = 0; i < count; i++) {
        int number = 0;
        double y = 0, z = 0, results[RESULT_COUNT], coefficient[4];
        if (!_Read_Line(reference, line, (int)sizeof line) || !_Parse_Node_Line(line, &number, &y, &z, results))
            return FEM_CONV_NO_RESULTS;
        _Bending_Coefficients(y, z, coefficient);
        fprintf(result, " %d %f %f  ", number, y, z);
        for (double value : coefficient) fprintf(result, " %.7g", value);
        for (double value : results) fprintf(result, " %.7g", value);
        fprintf(result, "\n");
    }
    return 0;
}

static int _Convert(FILE* reference, FILE* result)
{
    int count = 0;
    if (Find_Keyword_Line("PARAMS", reference, &count)) {
        fprintf(result, "PARAMS %d\n", count);
        if (count < 0 || !_Copy_Lines(reference, result, count)) return FEM_CONV_NO_RESULTS;
    }
    if (int code = _Convert_Nodes(reference, result)) return code;
    if (Find_Keyword_Line("ELEMENTS", reference, &count)) {
        fprintf(result, "\nELEMENTS %d\n", count);
        if (count < 0 || !_Copy_Lines(reference, result, count)) return FEM_CONV_NO_RESULTS;
    }
    return 0;
}

int FEM_Convert_Reference(const char* reference_path, const char* result_path, const char* section_path)
{
    // Without the centroid and principal axes every bending coefficient
    // would be 0, and the verification would find no bending stress.
    if (!FEM_Get_Section_Values()->flag) return FEM_RUN_NO_VALUES;
    FILE* reference = reference_path ? QUBOpenFile(reference_path, "r") : nullptr;
    if (!reference) return FEM_CONV_NO_REFERENCE;
    int results = 0;
    if (!Find_Keyword_Line("RESULTS", reference, &results) || results != RESULT_COUNT) {
        fclose(reference);
        return FEM_CONV_NO_RESULTS;
    }
    const std::string mark = section_path ? FEM_Section_Mark(section_path) : "";
    if (section_path && mark.empty()) {
        fclose(reference);
        return FEM_CONV_NO_RESULT_FILE;
    }
    // Output_File_Open and its commit say a failure in one line themselves.
    FILE* result = result_path ? Output_File_Open(result_path, "FE-Ergebnisdatei") : nullptr;
    if (!result) {
        fclose(reference);
        return FEM_CONV_NO_RESULT_FILE;
    }
    if (!mark.empty()) fprintf(result, "%s\n", mark.c_str());
    int code = _Convert(reference, result);
    fclose(reference);
    if (code != 0) Output_File_Abandon(result);
    else if (Output_File_Commit(result) != 0) code = FEM_CONV_NO_RESULT_FILE;
    return code;
}

int FEM_Convert_Solver_Results(const char* section_path)
{
    char path[4096];
    if (!FEM_Result_File_Name(section_path, path, (int)sizeof path)) {
        Profile_Report(FEM_Report_Source(), section_path, "der Name der Ergebnisdatei ist zu lang");
        return FEM_CONV_NO_RESULT_FILE;
    }
    if (FEM_Section_Mark(section_path).empty()) {
        Profile_Report(FEM_Report_Source(), section_path, "nicht lesbar: %s; die Ergebnisdatei bleibt, wie sie war",
                       QUBErrorText(errno));
        return FEM_CONV_NO_RESULT_FILE;
    }
    const std::string reference = FEM_Run_File("Profil.ref");
    const int code = FEM_Convert_Reference(reference.c_str(), path, section_path);
    if (code == 0) {
        remove(reference.c_str());
        remove(FEM_Run_File("Profil.net").c_str());
    }
    return code;
}
