// verihooks.h - the services of the section pictures, the contour plots and
// the FEM road that the verification run calls. Their libraries install them
// at start-up (Set_Verify_Services); the run asks Get_Verify_Services for each
// one and, when a service is not installed, writes its print list without it
// and says so in one line (Note_Missing_Service, once per run). A check that
// needs a missing service is reported as not carried out: the run never
// prints a verdict it did not compute.
#ifndef KX_APP_VERIHOOKS_H
#define KX_APP_VERIHOOKS_H

#include <cstdio>

struct Position_Record;
struct Profile_Record;

struct Verify_Services {
    // The print-list colours of the pictures: the palette is set up once per
    // picture, then a colour index is chosen.
    void (*init_plot_colours)(void);
    void (*select_plot_colour)(int colour);
    // The picture of a parametric or catalogue profile (polygon 0) or of an
    // imported section (polygon 1) into the open graphic block of the print
    // list, its reference point (ref_y across, ref_z up, mm) at the origin of
    // the block; options, axes and dimensions as the picture library reads
    // them (1, 1, 1 for standard profiles, 0, 0, 0 for L profiles; 5 or 1, 1, 1
    // for imported ones).
    void (*plot_section)(const Profile_Record* profile, double ref_y, double ref_z, FILE* print,
                         int polygon, int options, int axes, int dimensions);
    // The outline points of the thin-walled engine's current model (cm);
    // their number, at most max_points.
    int (*sample_section_contour)(double* y, double* z, int max_points);
    // The arcs among those outline points, three points each (first end,
    // middle, second end, cm); their number, at most max_arcs.
    int (*sample_section_arcs)(double* y, double* z, int max_arcs);
    // The points of an imported polygon section, arcs broken into chords, at
    // most POLYGON_SECTION_MAX_POINTS of them (ids and numbers may be null).
    int (*get_polygon_section_points)(const Profile_Record* profile, double* y, double* z, int* ids,
                                      int* numbers);
    // Contour plots and point tables of the FEM node results of one
    // combination (index, count 0) or of the maximum over all (-1, count).
    void (*print_contour_plots)(int index, int count, Position_Record* position, int selection,
                                FILE* print);
    void (*print_contour_point_tables)(int index, int count, Position_Record* position,
                                       int selection, FILE* print, int results_mode);
    // Writes the section object file and runs the FEM solver when the profile
    // changed; 0 when the results are there.
    int (*profile_update_fem_model)(Profile_Record* profile, int force);
    // Loads the FEM net and node values of the position into its node table
    // and one result set per combination (variant 0 elastic, 1 plastic); 0 on
    // success.
    int (*fem_build_result_sets)(Position_Record* position, int variant);
    // The same for the one combination the run checks (its node table row);
    // when missing, the run takes fem_build_result_sets.
    int (*fem_build_combination_results)(Position_Record* position, int variant, int combination);
    // Why the last profile_update_fem_model failed, as its step said ("" when
    // it did not); when missing, the run names the failure without its reason.
    const char* (*fem_model_failure)(void);
    // 1 when that failure was a fault of the environment (a full disk, a
    // folder at a file's name, the solver missing or not run): the run has
    // no verdict to give, and its outputs stay as they were.
    int (*fem_model_environment_fault)(void);
};

// Installs the services (copied; null members stay missing); null clears them.
void Set_Verify_Services(const Verify_Services* services);
// The installed services; never null (all members null before any install).
const Verify_Services* Get_Verify_Services(void);

// The notes of a run on standard error, each said once per run:
// Note_Missing_Service says that a check needs a part of the program that
// this version does not hold; First_Verify_Note is 1 the first time in a run
// that its key is noted (and notes it), else 0. Reset_Verify_Notes starts a
// run.
void Note_Missing_Service(const char* what);
int  First_Verify_Note(const char* key);
void Reset_Verify_Notes(void);
// A check of the run not carried out: the reason (printf form, without the
// leading "Nachweis: ") on standard error, kept until the next run starts so
// that the results page can show it; the kept reasons, oldest first.
void        Report_Verify_Reason(const char* format, ...) __attribute__((format(printf, 1, 2)));
int         Verify_Reason_Count(void);
const char* Verify_Reason(int index);

#endif
