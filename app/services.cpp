// services.cpp - the services of the verification run from the picture
// library and the FEM link.
#include "app/services.h"

#include "app/femresults.h"
#include "app/position.h"
#include "app/startup.h"
#include "app/verihooks.h"
#include "fem/femupdate.h"
#include "lib/stdiobridge.h"
#include "pictures/contour.h"
#include "pictures/contour_table.h"
#include "pictures/plotcol.h"
#include "pictures/polysection.h"
#include "pictures/sectcontour.h"
#include "platform/qeltwin.h"
#include "profile/profimport.h"
#include "profile/qimport.h"
#include "verify/nodefile.h"
#include "verify/sectiondata.h"
#include "verify/verientry.h"
#include "verify/veriopts.h"

// Colour indices of the run are ints; a negative one selects nothing.
static void _Select_Plot_Colour(int colour)
{
    if (colour >= 0) Select_Plot_Colour((unsigned)colour);
}

// The contour plots and point tables see the position's FEM data through a
// view of their own.
static Contour_Source _Contour_Source(const Position_Record* p)
{
    return Contour_Source{p->fem_node_count, p->fem_nodes,     p->fem_element_count, p->fem_elements,
                          p->material_kind,  p->palette,       p->large_plots};
}

static void _Print_Contour_Plots(int index, int count, Position_Record* position, int selection,
                                 FILE* print)
{
    if (!position) return;
    const Contour_Source source = _Contour_Source(position);
    Print_Contour_Plots(index, count, &source, selection, print);
}

static void _Print_Contour_Point_Tables(int index, int count, Position_Record* position,
                                        int selection, FILE* print, int results_mode)
{
    if (!position) return;
    const Contour_Source source = _Contour_Source(position);
    Print_Contour_Point_Tables(index, count, &source, selection, print, results_mode);
}

void Install_Verify_Services(void)
{
    Verify_Services services = {};
    services.init_plot_colours = Init_Plot_Colours;
    services.select_plot_colour = _Select_Plot_Colour;
    services.plot_section = Plot_Section_In_Block;
    services.sample_section_contour = Sample_Section_Contour;
    services.sample_section_arcs = Sample_Section_Contour_Arcs;
    services.get_polygon_section_points = Get_Polygon_Section_Points;
    services.print_contour_plots = _Print_Contour_Plots;
    services.print_contour_point_tables = _Print_Contour_Point_Tables;
    services.profile_update_fem_model = Profile_Update_FEM_Model;
    services.fem_model_failure = Profile_FEM_Model_Failure;
    services.fem_model_environment_fault = Profile_FEM_Model_Environment_Fault;
    services.fem_build_result_sets = FEM_Build_Result_Sets;
    services.fem_build_combination_results = FEM_Build_Combination_Results;
    Set_Verify_Services(&services);
}

void Install_Program_Services(int file_id)
{
    Init_Stdio_Bridge();
    Init_RFont();
    // The verification core: the line model of any section and the node
    // stress files of each combination, named after the file id.
    Set_Line_Model_Type(2);
    Set_Res_File_Output(1);
    Set_File_Id_Suffix_Source(File_Id_Suffix);
    // Pictures, contour plots and the FEM road of the run.
    Install_Verify_Services();
    // The exchange with KX-SEKTA: the position's conversion store, record
    // file and section object file.
    QImport_Install();
    char name[32];
    snprintf(name, sizeof name, "_%02d.XPR", file_id);
    QImport_Set_Section_Object_File(name);
    snprintf(name, sizeof name, "_%02d.GRQ", file_id);
    QImport_Set_Store_File(name);
    snprintf(name, sizeof name, "_%02d.QIN", file_id);
    QImport_Set_Record_File(name);
}
