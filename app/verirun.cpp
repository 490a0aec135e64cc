// verirun.cpp - the verification run: title, remarks, input protocol and the
// preparation of the position; the checks of the combinations are installed.
#include "app/verirun.h"

#include "app/position.h"
#include "ktools/koliwrt.h"
#include "ktools/koliwrt_head.h"
#include "ktools/koliwrt_marks.h"
#include "app/printhead.h"
#include "lib/texttools.h"
#include "nad/nadnorm.h"
#include "nad/nadset.h"
#include "platform/qeltgrft.h"
#include "profile/profprint.h"

static Verify_Combinations_Fn s_verify_combinations;


void Set_Verify_Combinations(Verify_Combinations_Fn function)
{
    s_verify_combinations = function;
}

static void _Print_Title(Position_Record* position, FILE* print)
{
    const bool aluminium = position->material_kind == MATERIAL_KIND_ALUMINIUM;
    Para_Printf(print, "Querschnittsnachweis");
    const char* norm = Norm_Designation(aluminium ? NORM_EN_1999_1_1 : NORM_EN_1993_1_1, 1, 1);
    const char* annex = NAD_Get_Display_Name();
    Para_Printf(print, "  ╬S%s, NA: %s", norm ? norm : "", annex ? annex : "");
    Para_Printf(print, "\n");
    Para_AddSpace(0.3);
    Oli_Preliminary_Remarks(print, position->print_control.remarks);
}

static void _Print_Input_Protocol(Position_Record* position, FILE* print)
{
    const Print_Control_Record& pc = position->print_control;
    if (!pc.input_parameters) return;
    Para_EndText(print);
    OLI_reserveSpaceCM(print, 3.0);
    Oli_Heading(print, 1, 0, "Eingabeprotokoll");
    Para_AddSpace(0.3);
    const bool aluminium = position->material_kind == MATERIAL_KIND_ALUMINIUM;
    Para_Printf(print, "%s╬H%s\n", Print_Line_Prefix, aluminium ? "Aluminium" : "Stahl");
    Material_Print(&position->material, print, 5, pc.additional, "");
    if (pc.partial_factors) {
        Para_Printf(print, "%s╬HMaterialsicherheitsbeiwert\n", Print_Line_Prefix);
        GammaM_Print(&position->gamma_m, print, 4);
    }
    Para_Printf(print, "%s╬HGeometrie\n", Print_Line_Prefix);
    Profile_Print_Parameters(&position->profile, print, pc.results_mode, pc.additional, 0);
    Check_Profile_Methods(position, print, 0);
    if (pc.results_mode != RESULTS_TABLE) Print_Load_Combinations(position, print, pc.results_mode);
}

int Run_Verification(Position_Record* position, FILE* print)
{
    if (!position) return 1;
    Reset_Results(position);
    if (print) {
        OLI_setFlags(print, 0x380);
        _Print_Title(position, print);
    }
    position->loaded_count = 0;
    for (int i = 0; i < position->combination_count; i++)
        position->loaded_count += Load_Combination_Has_Loads(position, i);
    if (print) _Print_Input_Protocol(position, print);

    int result = 0;
    if (Prepare_Position_Data(position, print, Get_Batch_Flag() ? 0 : 1)) {
        position->calculation_error = 1;
        result = 1;
        if (print) {
            Para_AddSpace(0.3);
            Para_Printf(print, "%s╬HFehler in den Eingabedaten %s\n", Print_Line_Prefix,
                        Oli_Mark_Error());
            Para_AddSpace(0.3);
        }
    } else if (position->loaded_count == 0) {
        if (print) {
            Para_Printf(print, "%skeine Belastung vorhanden  ê  Nachweise werden nicht geführt %s\n",
                        Print_Line_Prefix, Oli_Mark_Note());
            Para_AddSpace(0.3);
        }
    } else if (s_verify_combinations) {
        s_verify_combinations(position, print);
    }
    if (print) {
        Para_EndText(print);
        Para_Reset();
    }
    return result;
}
