// services.cpp - the services of the verification run from the picture
// library and the FEM link.
#include "app/services.h"

#include "app/femresults.h"
#include "app/verihooks.h"
#include "fem/femupdate.h"
#include "pictures/plotcol.h"
#include "pictures/profplot.h"

// Colour indices of the run are ints; a negative one selects nothing.
static void _Select_Plot_Colour(int colour)
{
    if (colour >= 0) Select_Plot_Colour((unsigned)colour);
}

static void _Plot_Section(const Profile_Record* profile, double ref_y, double ref_z, FILE* print,
                          int polygon, int options, int axes, int dimensions)
{
    if (polygon) return;
    Plot_Profile_In_Block(profile, ref_y, ref_z, print, options, axes, dimensions);
}

void Install_Verify_Services(void)
{
    Verify_Services services = {};
    services.init_plot_colours = Init_Plot_Colours;
    services.select_plot_colour = _Select_Plot_Colour;
    services.plot_section = _Plot_Section;
    services.profile_update_fem_model = Profile_Update_FEM_Model;
    services.fem_build_result_sets = FEM_Build_Result_Sets;
    Set_Verify_Services(&services);
}
