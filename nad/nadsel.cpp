// nadsel.cpp - the hooks of the annex selection sheet and of the warning
// sheet. The hooks stand below the annex set that runs them: the default
// selection (keep the active annex) is the set's own (nadset.cpp).
#include "nad/nadsel.h"

#include "nad/nadio.h"
#include "platform/qub_console.h"

#include <string>

// The line names the folder of the user's annexes that was searched.
static int _Report_Missing_Annex(const char* requested, const char* active)
{
    const std::string folder = NAD_Env_Path("DRAM", "NADS");
    NAD_Complain("NAD: Anhang \"%s\" nicht gefunden; es gilt \"%s\" (keine Anhangsdatei in %s trägt diesen Namen)",
                 requested ? requested : "", active ? active : "",
                 folder.empty() ? "DRAM/NADS, DRAM ist nicht gesetzt" : QUBFileNameText(folder.c_str()).c_str());
    return 0;
}

static NAD_Selection_Function s_selection;   // null: the default selection
static NAD_Warning_Function   s_warning   = _Report_Missing_Annex;

void NAD_Install_Selection_Sheet(NAD_Selection_Function sheet)
{
    s_selection = sheet;
}

void NAD_Install_Warning_Sheet(NAD_Warning_Function sheet)
{
    s_warning = sheet ? sheet : _Report_Missing_Annex;
}

int NAD_Selection_Sheet(void)
{
    return s_selection ? s_selection() : NAD_NO_SHEET;
}

int NAD_Warning_Sheet(const char* requested, const char* active)
{
    return s_warning(requested, active);
}
