// nadsel.cpp - the hooks of the annex selection sheet and of the warning
// sheet. Every way out of a selection activates an annex, so that the set in
// force always matches the active name.
#include "nad/nadsel.h"

#include "nad/nadio.h"
#include "nad/nadset.h"

static int _Keep_Active_Annex(void)
{
    NAD_Load_List();
    return NAD_Activate();
}

static int _Report_Missing_Annex(const char* requested, const char* active)
{
    NAD_Complain("NAD: Anhang \"%s\" nicht gefunden; es gilt \"%s\"", requested ? requested : "",
                 active ? active : "");
    return 0;
}

static NAD_Selection_Function s_selection = _Keep_Active_Annex;
static NAD_Warning_Function   s_warning   = _Report_Missing_Annex;

void NAD_Install_Selection_Sheet(NAD_Selection_Function sheet)
{
    s_selection = sheet ? sheet : _Keep_Active_Annex;
}

void NAD_Install_Warning_Sheet(NAD_Warning_Function sheet)
{
    s_warning = sheet ? sheet : _Report_Missing_Annex;
}

int NAD_Selection_Sheet(void)
{
    return s_selection();
}

int NAD_Warning_Sheet(const char* requested, const char* active)
{
    return s_warning(requested, active);
}
