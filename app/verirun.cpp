// verirun.cpp - the verification run of a position: every load combination is
// checked, the governing values are found and, with an open print list, the
// whole report body is written (input protocol and picture, one section per
// combination, result table, final result, annex values, literature).
// The results live in the position record; the run keeps only the picture's
// plan file and the numbers of the combinations whose check was not carried
// out or failed, which its final result names.
// Utilisations: a value below -0.001, and a NaN, mean "could not be computed"
// and are carried as a failure through the governing values to the verdict.
#include "app/verirun.h"

#include "app/lcparts.h"
#include "app/lcresult.h"
#include "app/lcverify.h"
#include "app/loadcomb.h"
#include "app/position.h"
#include "app/printhead.h"
#include "app/startup.h"
#include "app/verdict.h"
#include "app/verihooks.h"
#include "ktools/koliplan.h"
#include "ktools/koliplot.h"
#include "ktools/koliplot_arc.h"
#include "ktools/koliplot_line.h"
#include "ktools/koliplot_text.h"
#include "ktools/koliwrt.h"
#include "ktools/koliwrt_head.h"
#include "ktools/koliwrt_marks.h"
#include "ktools/koliwrt_verdict.h"
#include "ktools/ktools_util.h"
#include "ktools/ravo.h"
#include "lib/comppath.h"
#include "lib/ctools_geo.h"
#include "lib/outfile.h"
#include "lib/texttools.h"
#include "nad/nadlit.h"
#include "nad/nadnorm.h"
#include "nad/nadprint.h"
#include "nad/nadset.h"
#include "nad/nadtable.h"
#include "pictures/profplot.h"
#include "platform/qeltgrft.h"
#include "platform/qub_console.h"
#include "profile/alhaz.h"
#include "profile/material.h"
#include "profile/profgeom.h"
#include "profile/profprint.h"
#include "profile/qimport_print.h"
#include "verify/buckling.h"
#include "verify/nodefile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Colours of the cross-section picture: light blue for the section, black for
// texts and dimensions, green for the axis cross.
enum { PICTURE_COLOUR = 5, TEXT_COLOUR = 0, AXIS_COLOUR = 10 };

static Combination_Check_Fn s_combination_check;
// The plan file of the section picture, whole and held open until it takes
// its place together with the print list; s_plan_refused: the plan file of
// the picture could not be opened (the line is on standard error).
static FILE* s_plan;
static bool  s_plan_refused;

// The combinations of the run whose check gave a code other than "done"
// (not carried out, or failed): how many, and the numbers (1-based) of the
// first of them, which the final result names.
enum { UNVERIFIED_LISTED = 8 };
struct Unverified_Rows {
    int count;
    int row[UNVERIFIED_LISTED];
};
static Unverified_Rows s_unverified;

void Set_Combination_Check(Combination_Check_Fn check)
{
    s_combination_check = check;
}

static int _Check_Combination(Position_Record* position, int index, FILE* print, int mode)
{
    if (s_combination_check) return s_combination_check(position, index, print, mode);
    return Verify_Load_Combination(position, index, print, mode);
}

static bool _Aluminium(const Position_Record* position)
{
    return position->material_kind == MATERIAL_KIND_ALUMINIUM;
}

static bool _Imported(const Profile_Record& profile)
{
    return profile.kind == PROFILE_IMPORTED;
}

// A utilisation as the governing values read it: NaN is a failed value.
static double _Utilisation(double value)
{
    return std::isnan(value) ? -1.0 : value;
}

static void _Level_Down(void)
{
    Set_Verify_Heading_Level(Get_Verify_Heading_Level() - 1);
}

// A main section of the print list: heading at level 1, content at level 2.
static void _Main_Heading(FILE* print, const char* text)
{
    Para_EndText(print);
    OLI_reserveSpaceCM(print, 3.0);
    Set_Verify_Heading_Level(1);
    Oli_Heading(print, Get_Verify_Heading_Level(), 0, "%s", text);
    Set_Verify_Heading_Level(2);
}

// One line saying that a service of a later program part is missing.
static void _Service_Missing(FILE* print, const char* what)
{
    Para_Printf(print, "%s%s: in dieser Programmversion nicht verfügbar %s\n", Print_Line_Prefix,
                what, Oli_Mark_Note());
}

static void _Init_Plot_Colours(void)
{
    if (Get_Verify_Services()->init_plot_colours) Get_Verify_Services()->init_plot_colours();
}

static void _Select_Plot_Colour(int colour)
{
    if (Get_Verify_Services()->select_plot_colour) Get_Verify_Services()->select_plot_colour(colour);
}

// ---------------------------------------------------------------------------
// Title
// ---------------------------------------------------------------------------

static void _Print_Title(Position_Record* position, FILE* print)
{
    const int code = _Aluminium(position) ? NORM_EN_1999_1_1 : NORM_EN_1993_1_1;
    const char* norm = Norm_Designation(code, 1, 1);
    const char* annex = NAD_Get_Display_Name();
    Para_Printf(print, "Querschnittsnachweis");
    Para_Printf(print, "  ╬S%s, NA: %s", norm ? norm : "", Oli_Typed_Text(annex).c_str());
    Para_Printf(print, "\n");
    // The annex's file lacks sections: the values taken in their place.
    NAD_Print_Missing_Sections_Note(print);
    // The user's annex files that are not in the list, with why.
    NAD_Print_Unlisted_Annexes_Note(print);
    // The annex the position named is not the one in force (not found, with
    // the folder searched, or not loaded): said under the heading too.
    const char* replaced = NAD_Replaced_Annex_Note();
    if (replaced[0]) Para_Printf(print, "%s%s\n", Print_Line_Prefix, Oli_Typed_Text(replaced).c_str());
    Para_AddSpace(0.3);
    Oli_Preliminary_Remarks(print, position->print_control.remarks);
}

// ---------------------------------------------------------------------------
// Cross-section picture
// ---------------------------------------------------------------------------

struct Picture_Frame {
    double u, v;            // extent of the section, mm
    double room_w, room_h;  // room of the picture, cm
    double angle;           // turn of the block, rad
};

// Extent of the section and room of its picture; false for nothing to draw.
static bool _Picture_Extent(const Profile_Record& p, Picture_Frame* frame)
{
    *frame = Picture_Frame{0.0, 0.0, 16.0, 22.0, 0.0};
    if (_Imported(p)) {
        if (p.import_kind == 0) {
            frame->u = p.width_imp;
            frame->v = p.height_imp;
            return true;
        }
        if (p.node_count < 1 || !p.nodes) return false;
        double y0 = p.nodes[0].y, y1 = y0, z0 = p.nodes[0].z, z1 = z0;
        for (int i = 1; i < p.node_count; i++) {
            y0 = fmin(y0, p.nodes[i].y), y1 = fmax(y1, p.nodes[i].y);
            z0 = fmin(z0, p.nodes[i].z), z1 = fmax(z1, p.nodes[i].z);
        }
        frame->u = y1 - y0;
        frame->v = z1 - z0;
        return true;
    }
    frame->v = p.h;
    switch (p.type) {
    case PROFILE_FLAT: frame->u = p.t_w; frame->room_h = 16.0; break;
    case PROFILE_ROUND:
    case PROFILE_TUBE: frame->u = p.h; break;
    case PROFILE_ANGLE:
        // the drawing lays leg 1 (h) along y and leg 2 (b_fo) along z (the
        // block turned a quarter): the window of an unequal angle took its
        // height from the other leg and the picture ran over the page head
        frame->u = p.h;
        frame->v = p.b_fo;
        frame->room_w = 22.0;
        frame->room_h = 16.0;
        frame->angle = M_PI / 2.0;
        break;
    case PROFILE_I: case PROFILE_H: case PROFILE_DIL: case PROFILE_S: case PROFILE_W:
    case PROFILE_TRAPEZOID:
        frame->u = fmax(p.b_fo, p.b_fu);
        break;
    case PROFILE_C: case PROFILE_U:
        frame->u = p.b_fo + (fabs(p.y_M) > 0.1 ? p.y_s + p.y_M : 0.0);
        break;
    case PROFILE_RECT_HOLLOW: case PROFILE_T: case PROFILE_Z: case PROFILE_HALF_I:
        frame->u = p.b_fo;
        break;
    case PROFILE_BOX: frame->u = fmax(2.0 * p.b_uo + p.b_fo, 2.0 * p.b_uu + p.b_fu); break;
    default: return false;
    }
    return true;
}

// Reference point of the picture: where the profile's origin is put.
static void _Picture_Reference(const Profile_Record& p, const Picture_Frame& f, double* y, double* z)
{
    *y = f.u / 2.0;
    *z = 0.0;
    if (_Imported(p)) {
        *y = 0.0;
    } else if (p.type == PROFILE_FLAT) {
        *y = f.u / 2.0 - p.t_w / 2.0;
    } else if (p.type == PROFILE_ANGLE) {
        *y = f.u / 2.0 - p.h / 2.0;
    } else if (p.type == PROFILE_C || p.type == PROFILE_U) {
        *y = fabs(p.y_M) > 0.1 ? p.y_s + p.y_M : 0.0;
        *z = p.h / 2.0;
    }
}

// The extras of an angle: its two leg dimensions, the axis cross at the
// centroid and the leg numbers at the middle of the legs. The heel lies at
// the reference point, leg 1 (h) along y, leg 2 (b_fo) along z; the record's
// centroid offsets enter crosswise (z_s from the end of leg 1, -y_s from the
// heel across leg 2, the record's y running against the picture's z), as the
// section drawing takes them.
static void _Draw_Angle_Extras(const Profile_Record& p, double y0, double z0, double m)
{
    _Select_Plot_Colour(TEXT_COLOUR);
    Grafic_Dimension_Line(y0, z0 - 0.6 * m, y0 + p.h, z0 - 0.6 * m, 0.1, 0);
    Grafic_Dimension_Line(y0 - 0.6 * m, z0 + p.b_fo, y0 - 0.6 * m, z0, 0.1, 0);
    _Select_Plot_Colour(AXIS_COLOUR);
    // Leg 1 runs along the block's x: the section's z, downward on the paper;
    // the arrows as long as every other family's, clear of the dimensions.
    const double sy = y0 + p.h - p.z_s, sz = z0 - p.y_s;
    Grafic_Axis_Cross(sy, sz, "z", "y", 0.5, M_PI);
    // The centroid S as every other family shows it: its dot, and its letter
    // upright to the upper right, in the free corner between the legs (the
    // block's +z is right on the paper, its +y up).
    Grafic_Set_Filling(64);
    Grafic_Filled_Circle(sy, sz, 0.1 * m);
    const double axis_text_angle = Grafic_Get_Text_Angle();
    Grafic_Set_Text_Angle(-M_PI / 2.0);
    Grafic_Printf_Rotated(sy + 0.15 * m, sz + 0.15 * m, 0, 3, "S");
    Grafic_Set_Text_Angle(axis_text_angle);
    _Select_Plot_Colour(TEXT_COLOUR);
    const double text_angle = Grafic_Get_Text_Angle();
    Grafic_Set_Text_Angle(-M_PI / 2.0);
    Grafic_Printf_Rotated(y0 + p.h / 2.0, z0 + p.t_fo + 0.2 * m, 0, 4, "1");
    Grafic_Printf_Rotated(y0 + p.t_w + 0.2 * m, z0 + p.b_fo / 2.0, 4, 3, "2");
    Grafic_Set_Text_Angle(text_angle);
    _Select_Plot_Colour(PICTURE_COLOUR);
}

static void _Print_Section_Picture(Position_Record* position, FILE* print)
{
    const Profile_Record& p = position->profile;
    const Verify_Services* services = Get_Verify_Services();
    Para_EndText(print);
    if (!services->plot_section) {
        _Service_Missing(print, "Querschnittsbild");
        return;
    }
    const double s = position->print_control.graphic_scale;
    _Init_Plot_Colours();
    Picture_Frame f;
    if (!_Picture_Extent(p, &f) || f.u < 1.0 || f.v < 1.0) return;
    const bool given_scale = s > 0.001;
    const double below = Plot_Dimension_Below(&p) ? 1.0 : 0.4;   // cm under the outline
    double ref_y, ref_z;
    _Picture_Reference(p, f, &ref_y, &ref_z);
    // The drawing's extent (mm): the outline, and the markers S and M of the
    // families whose picture draws them, which may lie outside the outline
    // (a trapezoid's shear centre above its open top); the window's margin
    // of 1 cm holds a marker's circle and letter.
    double lo_u = 0.0, hi_u = f.u, lo_v = 0.0, hi_v = f.v;
    if (!_Imported(p) && p.type != PROFILE_ANGLE) {
        double sy, sz, my, mz;
        Profile_Block_Marker_Points(&p, ref_y, ref_z, &sy, &sz, &my, &mz);
        const bool shear_centre = fabs(p.y_M) > 0.1 || fabs(p.z_M) > 0.1;
        for (const double y : {sy, shear_centre ? my : sy}) lo_u = fmin(lo_u, y), hi_u = fmax(hi_u, y);
        for (const double z : {sz, shear_centre ? mz : sz}) lo_v = fmin(lo_v, z), hi_v = fmax(hi_v, z);
    }
    const double factor = given_scale ? 0.1 / s
                                      : Choose_Drawing_Scale(hi_u - lo_u, hi_v - lo_v, f.room_w - 2.0,
                                                             f.room_h - 1.4, 1);
    const double m = 1.0 / factor;
    Grafic_Open_Block(print, lo_u - m, hi_v + below * m, hi_u + m, lo_v - m, factor, factor, f.angle, nullptr);
    Grafic_Set_Colour_Mode(1);
    Grafic_Begin_Group();

    std::string plan_path = std::string(Get_Component_Dir()) + "/" + Get_Plan_File_Name();
    FILE* plan = Output_File_Open(plan_path.c_str(), "Plandatei");   // committed with the print list
    if (plan)
        Plan_Open(plan, lo_u - m, hi_v + below * m, hi_u + 0.4 * m, lo_v - m, factor, f.angle, "%s: %s",
                  Oli_Typed_Text(Get_Position_Number()).c_str(), Oli_Typed_Text(Get_Position_Title()).c_str());
    else
        s_plan_refused = true;
    FILE* stream = Grafic_Get_Stream();
    Grafic_Code_8(6);
    Grafic_Code_7(9);
    Grafic_Set_Pen(1);
    Stream_Printf(stream, " 38 %d %s %d\n", 0, " ", 0);
    Grafic_Set_Dimension_Style(DIMENSION_DOT_MARKS);
    _Select_Plot_Colour(PICTURE_COLOUR);
    if (plan) {
        Plan_Set_Font(0);
        Plan_Set_Layer(0);
        Plan_Set_Linetype(0);
        Plan_Set_Pen(0);
        Plan_Set_Filling(-1);
    }
    const bool angle = !_Imported(p) && p.type == PROFILE_ANGLE;
    if (given_scale) {
        _Select_Plot_Colour(TEXT_COLOUR);
        // The note stands over the picture's top left corner with its foot
        // 0.7 cm above the top edge, clear of the witness lines of a width
        // dimension 0.24 cm above the top, which reach 0.4 cm beyond it.
        // Tees, half I sections and trapezoids carry their width 0.48 cm
        // above the top, their witness lines reach the window's top edge:
        // there the note stands under the picture, 0.15 cm below its foot,
        // clear of the height dimension's line (0.1 cm beyond the foot).
        const bool high_width = !_Imported(p) && (Profile_Is_Tee(p.type) || p.type == PROFILE_TRAPEZOID);
        if (angle) {
            // The angle's block is turned a quarter: the paper's top is the
            // block's largest x, its left the smallest y. The note is a
            // turned text, upright, over the top left corner like the others.
            const double note_angle = Grafic_Get_Text_Angle();
            Grafic_Set_Text_Angle(-M_PI / 2.0);
            Grafic_Printf_Rotated(hi_u + 0.3 * m, lo_v - 0.6 * m, 0, 3, "Maßstab 1:%.1lf", s);
            Grafic_Set_Text_Angle(note_angle);
        } else if (high_width)
            Grafic_Printf(lo_u - 0.6 * m, hi_v + 0.15 * m, 2, 3, "Maßstab 1:%.1lf", s);
        else
            Grafic_Printf(lo_u - 0.6 * m, lo_v - 0.7 * m, 0, 3, "Maßstab 1:%.1lf", s);
        _Select_Plot_Colour(PICTURE_COLOUR);
        if (plan) Plan_Set_Pen(1);
    }
    if (_Imported(p))
        services->plot_section(&p, ref_y, ref_z, print, 1, position->print_control.additional ? 1 : 5,
                               1, 1);
    else if (angle)
        services->plot_section(&p, ref_y, ref_z, print, 0, 0, 0, 0);
    else
        services->plot_section(&p, ref_y, ref_z, print, 0, 1, 1, 1);
    if (angle) _Draw_Angle_Extras(p, ref_y, ref_z, m);
    Grafic_End_Group();
    Grafic_End_Block();
    if (plan) {
        Output_File_Abandon(s_plan);   // a second picture of one run replaces the first
        s_plan = Plan_Detach();
    }
    OLI_setYPositionCM(print, 1, -0.5);
}

// ---------------------------------------------------------------------------
// Material and method echo, notes
// ---------------------------------------------------------------------------

static void _Print_Given_Values(Position_Record* position, FILE* print)
{
    const bool turned = fabs(position->given_alpha) > 0.01;
    const char* y = turned ? "┴" : "y";
    const char* z = turned ? "Ë" : "z";
    Para_Printf(print, "%s╬HQuerschnittswerte\n", Print_Line_Prefix);
    Para_Printf(print, "%sQuerschnittsfläche A = %.2lf cm²\n", Print_Line_Prefix,
                position->given_A * 0.01);
    Para_Printf(print, turned ? "%sHauptträgheitsmoment " : "%sFlächenträgheitsmoment ",
                Print_Line_Prefix);
    const char* separator = "";
    const double I_y = position->given_I_y * 1.0e-4, I_z = position->given_I_z * 1.0e-4;
    if (I_y > 0.001) Para_Printf(print, "I╬\\%s╬r = %.2lf cm╬/4╬r", y, I_y), separator = ",  ";
    if (I_z > 0.001) Para_Printf(print, "%sI╬\\%s╬r = %.2lf cm╬/4╬r", separator, z, I_z), separator = ",  ";
    if (turned) Para_Printf(print, "%sHauptachsendrehwinkel ║ = %.2lf°", separator, position->given_alpha);
    Para_Printf(print, "\n");
    Para_Printf(print, "%sKoordinaten des maßgebenden Querschnittspunkts %s = %.1lf mm,  %s = %.1lf mm\n",
                Print_Line_Prefix, y, position->given_y, z, position->given_z);
    Para_Printf(print, "%swirksame Schubfläche ", Print_Line_Prefix);
    separator = "";
    const double A_vy = position->given_A_vy * 0.01, A_vz = position->given_A_vz * 0.01;
    if (A_vy > 0.001) Para_Printf(print, "A╬\\vy╬r = %.2lf cm²", A_vy), separator = ",  ";
    if (A_vz > 0.001) Para_Printf(print, "%sA╬\\vz╬r = %.2lf cm²", separator, A_vz);
    Para_Printf(print, "\n");
    const double W_T = position->given_W_T * 0.001;
    if (W_T > 0.001)
        Para_Printf(print, "%sTorsionswiderstandsmoment W╬\\T╬r = %.2lf cm╬/3╬r\n", Print_Line_Prefix, W_T);
}

static void _Print_Geometry(Position_Record* position, FILE* print)
{
    Profile_Record& p = position->profile;
    const Print_Control_Record& pc = position->print_control;
    Para_Printf(print, "%s╬HGeometrie\n", Print_Line_Prefix);
    if (!_Imported(p) || p.import_kind != 0) {
        Profile_Print_Parameters(&p, print, pc.results_mode, pc.additional, 0);
    } else if (p.line_count < 1) {
        Para_Printf(print, "%sQuerschnitt nicht vorhanden\n", Print_Line_Prefix);
    } else {
        Para_EndText(print);
        // The pages print the marked objects only: the position's own section
        // alone, whatever else the object list holds.
        QImport_Clear_Print_Marks();
        QImport_Mark_for_Print(p.object);
        QImport_Print_Sections(print, position->with_torsion && position->with_warping ? 15 : 13);
        if (pc.additional)
            Profile_Print_Polygon_Table(p.nodes, p.node_count, p.lines, p.line_count, print);
        OLI_setFlags(print, 0x380);
    }
}

static const char* const ELASTIC_METHOD_TEXT[] = {
    ", Berechnung als dünnwandiger Querschnitt", ", Berechnung mit der FE-Methode",
    ", Berechnung mit der Spannungsebene (ohne Schub)", ", Berechnung mit vorgebenen Querschnittswerten"};
static const char* const PLASTIC_METHOD_TEXT[] = {
    " mit Teilschnittgrößen", " nach EC 3-1-1, 6.2", " mit Dehnungsiteration"};

// Whether a road of the position classifies the section: every road does
// where the c/t check is asked for and covers the section, but the given
// section values, which know no plates.
static bool _CT_Check_Made(const Position_Record* position)
{
    if (!CT_Check_Requested(position)) return false;
    return !(position->check_kind == CHECK_ELASTIC && position->elastic_method == ELASTIC_GIVEN);
}

static void _Print_Method(Position_Record* position, FILE* print)
{
    const int kind = position->check_kind;
    const int elastic = position->elastic_method;
    const bool with_elastic = kind == CHECK_ELASTIC || kind == CHECK_BOTH;
    const bool with_plastic = kind == CHECK_PLASTIC || kind == CHECK_BOTH;
    Para_Printf(print, "%s╬HTragfähigkeit\n", Print_Line_Prefix);
    Para_Printf(print, "%s", Print_Line_Prefix);
    if (with_elastic && elastic >= 0 && elastic <= ELASTIC_GIVEN) {
        if (elastic != ELASTIC_GIVEN) Para_Printf(print, "elastischer ");
        Para_Printf(print, "Spannungsnachweis%s", ELASTIC_METHOD_TEXT[elastic]);
        // The file asked for the given section values, which its reader
        // takes as the FE road: the line says so (the note says why).
        if (Given_Method_Read_as_FEM(position))
            Para_Printf(print, " statt mit vorgegebenen Querschnittswerten (siehe Hinweise)");
        // A road the section does not take: the line names the one asked for.
        else if (Position_Elastic_Method_Asked(position) == ELASTIC_THIN_WALLED)
            Para_Printf(print, " statt als dünnwandiger Querschnitt (siehe Hinweise)");
        if (elastic == ELASTIC_THIN_WALLED || kind == CHECK_BOTH) Para_Printf(print, "\n%s", Print_Line_Prefix);
    }
    // A plastic road asked for that the section does not take: the line
    // names the road taken instead, or that none is (the note says why).
    const int asked = Position_Plastic_Method_Asked(position);
    if (with_plastic && position->plastic_method >= 0 && position->plastic_method <= PLASTIC_STRAIN_ITERATION) {
        Para_Printf(print, "plastischer Spannungsnachweis%s", PLASTIC_METHOD_TEXT[position->plastic_method]);
        if (asked >= 0) Para_Printf(print, " statt%s (siehe Hinweise)", PLASTIC_METHOD_TEXT[asked]);
    } else if (asked >= 0) {
        if (!(elastic == ELASTIC_THIN_WALLED || kind == CHECK_BOTH)) Para_Printf(print, "\n%s", Print_Line_Prefix);
        Para_Printf(print, "plastischer Spannungsnachweis%s nicht möglich (siehe Hinweise)", PLASTIC_METHOD_TEXT[asked]);
    }
    Para_Printf(print, "\n");
    if (_CT_Check_Made(position))
        Para_Printf(print, "%seinschl. c/t-Nachweis%s\n", Print_Line_Prefix,
                    position->ct_stability ? " für Stabilität" : "");
    if (!with_elastic) return;
    const double gamma = position->gamma_m.gamma_M0;
    const double f_y = Section_Resistance_Strength(&position->profile, gamma);
    const double sigma_rd = Design_Strength(f_y, gamma);
    const double tau_rd = Design_Shear_Strength(f_y, gamma);
    // The given section values check the equivalent stress against sigma_Rd
    // for every material (no factor C of EN 1999-1-1 6.2.1(5)).
    const bool given = elastic == ELASTIC_GIVEN;
    const double sigma_v_rd = Equivalent_Design_Strength(f_y, gamma, _Aluminium(position) && !given);
    const bool plane = elastic == ELASTIC_STRESS_PLANE;
    // The stress plane has no shear: its line names the normal stress alone,
    // and the line ends there.
    Para_Printf(print, "%szul. Normal%sspannung: ╠╬\\x,Rd╬r = %.1lf N/mm²", Print_Line_Prefix,
                plane ? "" : "-, Schub-, Vergleichs", sigma_rd);
    if (!plane)
        Para_Printf(print, ",  Í╬\\Rd╬r = %.1lf N/mm²,  ╠╬\\v,Rd╬r = %.1lf N/mm²", tau_rd, sigma_v_rd);
    Para_Printf(print, "\n");
}

static void _Print_Material_And_Method(Position_Record* position, FILE* print)
{
    const Print_Control_Record& pc = position->print_control;
    Para_Printf(print, "%s╬H%s\n", Print_Line_Prefix, _Aluminium(position) ? "Aluminium" : "Stahl");
    Material_Print(&position->material, print, 5, pc.additional, "");
    Material_Print_Plate_Rows(&position->material, &position->profile, print);
    if (pc.partial_factors) {
        Para_Printf(print, "%s╬HMaterialsicherheitsbeiwert\n", Print_Line_Prefix);
        GammaM_Print(&position->gamma_m, print, 4);
    }
    const bool with_elastic = position->check_kind == CHECK_ELASTIC || position->check_kind == CHECK_BOTH;
    if (position->elastic_method == ELASTIC_GIVEN && with_elastic)
        _Print_Given_Values(position, print);
    else
        _Print_Geometry(position, print);
    _Print_Method(position, print);
    // The reduced strengths of a welded alloy's heat-affected zones, which
    // every check of the position rests on.
    Alu_HAZ_Record haz;
    if (Alu_HAZ_of(&position->profile, position->gamma_m.gamma_M0, &haz)) Alu_HAZ_Print(&position->profile, &haz, print);
}

// Whether the shear-buckling gate measures a plate of the position's
// section: a web (or a closed section's flange) of a family the gate knows,
// on a road that asks the gate (every road but the given section values).
static bool _Shear_Gated(const Position_Record* position)
{
    if (position->check_kind == CHECK_ELASTIC && position->elastic_method == ELASTIC_GIVEN) return false;
    double ratio = 0;
    Check_Web_Shear_Buckling(&position->profile, 1.0, 1.0, nullptr, 0, &ratio);
    return ratio > 0;
}

// The annex the position named is not the one whose values were used: the
// notes and the final result say so, not the title alone.
static void _Print_Replaced_Annex(FILE* print)
{
    const char* replaced = NAD_Replaced_Annex_Note();
    if (replaced[0]) Para_Printf(print, "%s%s %s\n", Print_Line_Prefix, Oli_Typed_Text(replaced).c_str(), Oli_Mark_Note());
}

static void _Print_Notes(Position_Record* position, FILE* print)
{
    Para_AddSpace(0.3);
    Para_Printf(print, "%s╬_Hinweise\n", Print_Line_Prefix);
    if (_Aluminium(position))
        Para_Printf(print, "%sQuerschnitte aus Aluminiumlegierungen müssen sich mindestens in Klasse 3 befinden.\n",
                    Print_Line_Prefix);
    // No road computes a buckling resistance, yet every road but the given
    // section values refuses a web beyond the limit of an unstiffened web
    // under shear (EN 1993-1-5 5.1(2)); where the section has such plates the
    // note says both, so that it does not read against a refusal below.
    if (_Shear_Gated(position))
        Para_Printf(print, "%sBeulen wird nicht untersucht; Stege über der Schubbeulgrenze werden "
                           "unter Querkraft nicht nachgewiesen.\n",
                    Print_Line_Prefix);
    else
        Para_Printf(print, "%sBeulen wird nicht untersucht.\n", Print_Line_Prefix);
    if (!_CT_Check_Made(position))
        Para_Printf(print, "%sDer c/t-Nachweis wird nicht geführt.\n", Print_Line_Prefix);
    for (int n = 0; const char* assumed = Position_Assumption(position, n); n++)
        Para_Printf(print, "%s%s %s\n", Print_Line_Prefix, Oli_Typed_Text(assumed).c_str(), Oli_Mark_Note());
    for (int n = 0; const char* letters = Position_Letters_Note(position, n); n++)
        Para_Printf(print, "%s%s %s\n", Print_Line_Prefix, Oli_Typed_Text(letters).c_str(), Oli_Mark_Note());
    _Print_Replaced_Annex(print);
}

static void _Print_Input_Protocol(Position_Record* position, FILE* print)
{
    const Print_Control_Record& pc = position->print_control;
    if (pc.input_parameters) {
        _Main_Heading(print, "Eingabeprotokoll");
        Para_AddSpace(0.3);
    }
    if (pc.graphic && (position->profile.type != PROFILE_NONE || _Imported(position->profile)))
        _Print_Section_Picture(position, print);
    if (pc.input_parameters) {
        _Print_Material_And_Method(position, print);
        Check_Profile_Methods(position, print, 0);
        if (pc.results_mode != RESULTS_TABLE) Print_Load_Combinations(position, print, pc.results_mode);
        _Level_Down();
    }
    _Print_Notes(position, print);
}

// ---------------------------------------------------------------------------
// The loop over the load combinations
// ---------------------------------------------------------------------------

// The forces of the row as verified, by the one decision over the given
// forces as the run stored it (Load_Combination_Decision): torsion and
// warping only when switched on, the St. Venant torque of the total-torsion
// flag and of a tube's T_omega, the warping forces only on a section that
// carries them; with the principal-axes flag moments and shear forces turn
// by the principal-axis angle.
static void _Set_Result_Forces(Position_Record* position, int row)
{
    const Load_Combination& c = position->combinations[row];
    const Profile_Record& p = position->profile;
    Load_Combination_Result& r = position->results[row];
    const Force_Decision d = Load_Combination_Decision(position, row);
    r.N = c.N;
    r.M_y = c.M_y;
    r.M_z = c.M_z;
    r.V_y = c.V_y;
    r.V_z = c.V_z;
    r.T_t = d.torque;
    r.T_w = d.T_w;
    r.B = d.B;
    r.alpha = p.alpha * M_PI / 180.0;
    r.y_s = p.y_s;
    r.z_s = p.z_s;
    r.y_M = p.y_M;
    r.z_M = p.z_M;
    const double angle = Position_Force_Axes_Angle(position);
    Turn_to_Section_Axes(angle, &r.M_y, &r.M_z);
    Turn_to_Section_Axes(angle, &r.V_y, &r.V_z);
}

// The heading of a combination's section: "Lk n", in the loop with the
// row's name in grey, for the chosen combination with its suffix.
static void _Combination_Heading(Position_Record* position, FILE* print, int row, bool chosen,
                                 const char* suffix)
{
    std::string text = "Lk " + std::to_string(row + 1) + suffix;
    if (!chosen) {
        const Oli_Typed name = Load_Combination_Printed_Name(&position->combinations[row]);
        if (!name.empty()) text += std::string(": ") + Oli_Grey_Text(name.c_str());
    }
    Para_EndText(print);
    if (chosen) OLI_reserveSpaceCM(print, 3.0);
    Set_Verify_Heading_Level(1);
    OLI_setBookmark(print, 19, nullptr);
    Oli_Heading(print, Get_Verify_Heading_Level(), 16, "%s", text.c_str());
    Set_Verify_Heading_Level(2);
    Para_AddSpace(0.3);
}

// A combination (0-based row) whose check was not carried out or failed.
static void _Note_Unverified(int row)
{
    if (s_unverified.count < UNVERIFIED_LISTED) s_unverified.row[s_unverified.count] = row + 1;
    s_unverified.count++;
}

// The end of a combination's section in the list: its text, its bookmarks
// and the heading level it opened.
static void _End_Combination_Section(FILE* print)
{
    if (!print) return;
    Para_EndText(print);
    OLI_setBookmark(print, 17, nullptr);
    _Level_Down();
    OLI_setBookmark(print, 20, nullptr);
}

// The rows from start; the first pass checks all loaded rows and writes their
// headings, the second (a chosen combination) only the row at start. A row
// whose forces all lie below the negligible limits (Force_Counts) is no load
// (docs/verification-scope.md): it gets no section of its own, the first row
// as any other, and the final result names it (_Print_Unloaded_Rows); chosen
// for the second pass, its heading says so.
static void _Verify_Rows(Position_Record* position, FILE* print, int start, bool first_pass, int mode)
{
    for (int row = start; row < position->combination_count; row++) {
        const bool loaded = Load_Combination_to_Check(position, row) != 0;
        if (!loaded && first_pass) continue;
        if (!loaded) {
            if (print)
                Para_Printf(print, "%sSchnittgrößen unter den Grenzen vernachlässigbarer Kräfte  ê  kein Nachweis %s\n",
                            Print_Line_Prefix, Oli_Mark_Note());
            _End_Combination_Section(print);
            return;
        }
        if (print && first_pass) _Combination_Heading(position, print, row, false, "");
        if (position->result_count == position->combination_count) _Set_Result_Forces(position, row);
        const int code = _Check_Combination(position, row, print, mode);
        // the results page marks the combination as without proof
        if (position->result_count == position->combination_count) position->results[row].unverified = code != CHECK_DONE;
        if (code != CHECK_DONE) {
            // a refusal of the road's scope is said as such, not as a fault
            if (code == CHECK_NOT_DONE) Oli_Line_Outside_Scope(print, "Querschnittstragfähigkeit");
            else Oli_Line_Calculation_Error(print, "der Querschnittstragfähigkeit");
            if (print) Para_AddSpace(0.3);
            position->calculation_error = 1;
            if (first_pass) _Note_Unverified(row);
        }
        _End_Combination_Section(print);
        if (!first_pass) return;
    }
}

// ---------------------------------------------------------------------------
// Governing values and final result
// ---------------------------------------------------------------------------

// The largest value of the field over the results; the first failed one is
// taken and ends the search.
static double _Governing_Of(const Position_Record* position, double Load_Combination_Result::*field)
{
    double governing = 0.0;
    for (int i = 0; i < position->result_count; i++) {
        const double value = _Utilisation(position->results[i].*field);
        if (value < VERDICT_FAILED_LIMIT) return value;
        if (value > governing) governing = value;
    }
    return governing;
}

// The governing combination holds the largest stored utilisation; where two
// hold the same after the 1.001 rule (both stored as 1), the larger value
// before it names the governing one.
static void _Find_Governing_Values(Position_Record* position)
{
    position->governing_utilisation = 0.0;
    position->governing_combination = -1;
    double unrounded = 0.0;
    bool failed = false;
    for (int i = 0; i < position->result_count && !failed; i++) {
        const Load_Combination_Result& r = position->results[i];
        for (double value : {r.U, r.U_ct}) {
            value = _Utilisation(value);
            if (value < VERDICT_FAILED_LIMIT) {
                position->governing_utilisation = value;
                position->governing_combination = i + 1;
                failed = true;
                break;
            }
            const bool tie = value > 0 && value == position->governing_utilisation && r.U_unrounded > unrounded;
            if (value > position->governing_utilisation || tie) {
                position->governing_utilisation = value;
                position->governing_combination = i + 1;
                unrounded = r.U_unrounded;
            }
        }
    }
    position->governing_stress_utilisation = _Governing_Of(position, &Load_Combination_Result::U);
    position->governing_ct_utilisation = _Governing_Of(position, &Load_Combination_Result::U_ct);
    if (position->governing_combination == -1) position->governing_combination = 1;
}

// The contour plots and point tables of the maximum over all combinations
// (elastic check by the FE method).
static void _Print_Fem_Maximum(Position_Record* position, FILE* print)
{
    const Verify_Services* services = Get_Verify_Services();
    const Print_Control_Record& pc = position->print_control;
    Para_EndText(print);
    const bool plots = pc.sketches != 0;
    if ((plots && !services->print_contour_plots) || !services->print_contour_point_tables) {
        _Service_Missing(print, "Ergebnisbilder und Punkttabellen der FE-Berechnung");
        return;
    }
    const int output = position->output_selection;
    if (plots)
        services->print_contour_plots(
            -1, position->combination_count, position,
            (output & position->contour_selection & SELECT_MAX_U) ? 0x85 : 0, print);
    int tables = (output & position->table_selection & SELECT_MAX_U) ? 0x86 : 0;
    if (pc.optimised_table) tables |= 0x200;
    services->print_contour_point_tables(-1, position->combination_count, position, tables, print,
                                         pc.results_mode);
}

// The maximum lines above speak of the combinations that were checked; the
// combinations whose check was not carried out or failed are named below
// them, so that no list reads "ok" above a verdict that it does not explain.
static void _Print_Unverified_Rows(FILE* print)
{
    Para_AddSpace(0.3);
    Para_Printf(print, "%sNachweise nicht vollständig geführt  ê  ohne Nachweis: ", Print_Line_Prefix);
    const int listed = s_unverified.count < UNVERIFIED_LISTED ? s_unverified.count : UNVERIFIED_LISTED;
    for (int i = 0; i < listed; i++) Para_Printf(print, "%sLk %d", i ? ", " : "", s_unverified.row[i]);
    if (s_unverified.count > listed) Para_Printf(print, " und %d weitere", s_unverified.count - listed);
    Para_Printf(print, " %s\n", Oli_Mark_Error());
}

// The c/t check covers the section and the user switched it off: the
// program verified the gross section, whose class (EN 1993-1-1 5.5, 6.2.2.5)
// nobody checked. Not so where the road of EN 1993-1-1 6.2 takes part,
// whose own gate refuses a section above class 2 whatever the switch, nor
// with given section values alone, which know no plates.
static bool _CT_Switched_Off(const Position_Record* position)
{
    if (!CT_Check_Applies(position) || CT_Check_Requested(position)) return false;
    const int kind = position->check_kind;
    const bool plastic = kind == CHECK_PLASTIC || kind == CHECK_BOTH;
    if (plastic && position->plastic_method == PLASTIC_EC3_6_2) return false;
    return !(kind == CHECK_ELASTIC && position->elastic_method == ELASTIC_GIVEN);
}

// The combinations whose forces all lie below the negligible limits: no
// load and no section, named here so that none leaves the list unsaid.
static void _Print_Unloaded_Rows(const Position_Record* position, FILE* print)
{
    int count = 0;
    for (int row = 0; row < position->combination_count; row++) {
        if (Load_Combination_to_Check(position, row)) continue;
        if (count == 0) {
            Para_AddSpace(0.3);
            Para_Printf(print, "%sohne Belastung (Schnittgrößen unter den Grenzen vernachlässigbarer Kräfte): ",
                        Print_Line_Prefix);
        }
        if (count < UNVERIFIED_LISTED) Para_Printf(print, "%sLk %d", count ? ", " : "", row + 1);
        count++;
    }
    if (count == 0) return;
    if (count > UNVERIFIED_LISTED) Para_Printf(print, " und %d weitere", count - UNVERIFIED_LISTED);
    Para_Printf(print, "  ê  kein Nachweis %s\n", Oli_Mark_Note());
}

static void _Write_Final_Result(Position_Record* position, FILE* print)
{
    const Print_Control_Record& pc = position->print_control;
    const double U = position->governing_utilisation;
    _Main_Heading(print, "Endergebnis");
    Para_AddSpace(0.3);
    const char* bold = pc.results_mode == RESULTS_MINIMAL ? "" : "╬H";
    const Final_Verdict verdict = Final_Verdict_Of(position);
    // A computed utilisation of 0 to 0.001 (a small real load) is a proof
    // too, and its line stands above the verdict as any other's does.
    if (U > 0.001 || (U >= 0 && !verdict.none_computed)) {
        if (U > 0.001 && position->check_kind == CHECK_ELASTIC && position->elastic_method == ELASTIC_FEM &&
            pc.results_mode >= RESULTS_STANDARD)
            _Print_Fem_Maximum(position, print);
        // The tab stops of the block lie 23 and 34 steps of 0.3 cm from the margin.
        const double positions[2] = {23 * 0.3, 34 * 0.3};   // cm
        Para_SetTabs(2, nullptr, positions, 2);
        Para_Printf(print, "%s%sMaximale Ausnutzung", Print_Line_Prefix, bold);
        if (position->combination_count > 1) Para_Printf(print, " [Lk %d]", position->governing_combination);
        Para_Printf(print, ":╬r ");
        const double stress = position->governing_stress_utilisation;
        const double ct = position->governing_ct_utilisation;
        if (ct > 0.001) {
            Para_Printf(print, "╬tSpannung  ╬tmax U╬\\╠╬r = %.3lf  %s  1  %s\n", stress,
                        Compare_Sign((float)stress, 1.0f), Oli_Mark_Utilisation(stress));
            Para_Printf(print, "╬tc/t-Verhältnis ╬tmax U╬\\c/t╬r = %.3lf  %s  1  %s\n", ct,
                        Compare_Sign((float)ct, 1.0f), Oli_Mark_Utilisation(ct));
        }
        Para_Printf(print, "╬tTragfähigkeit  ╬tmax U = %.3lf  %s  1  %s\n", U,
                    Compare_Sign((float)U, 1.0f), Oli_Mark_Utilisation(U));
        Para_ClearTabs();
    }
    if (verdict.utilisation_error) Oli_Line_Calculation_Error(print, "der maximalen Ausnutzung");
    if (verdict.none_computed) {
        Para_AddSpace(0.3);
        Para_Printf(print, "%skeine Ausnutzung berechnet  ê  Nachweise nicht geführt %s\n",
                    Print_Line_Prefix, Oli_Mark_Error());
    } else if (s_unverified.count > 0) {
        _Print_Unverified_Rows(print);
    }
    _Print_Unloaded_Rows(position, print);
    if (_CT_Switched_Off(position))
        Para_Printf(print, "%sDer c/t-Nachweis wurde nicht geführt (Querschnittsklasse nicht geprüft) %s\n",
                    Print_Line_Prefix, Oli_Mark_Note());
    _Print_Replaced_Annex(print);
    if (!verdict.verified || verdict.within_tolerance) {
        Para_AddSpace(0.3);
        if (verdict.within_tolerance)
            Para_Printf(print, "%s╬B%s╬r  (%.0lf%% Toleranz)\n", Print_Line_Prefix, Oli_Verdict_Ok(), pc.tolerance);
        else
            Para_Printf(print, "%s╬B%s\n", Print_Line_Prefix, Oli_Verdict_Failed());
    } else if (pc.results_mode >= RESULTS_STANDARD) {
        Para_AddSpace(0.3);
        Para_Printf(print, "%s╬B%s\n", Print_Line_Prefix, Oli_Verdict_Ok());
    }
}

// The height a written run of paragraph blocks asks for on one page: each
// text line at most 0.5 cm, each block's space before or after as written.
static double _Block_Height_CM(const char* text, size_t size)
{
    double cm = 0.0;
    bool in_para = false, space_next = false;
    const char* end = text + size;
    for (const char* line = text; line < end;) {
        const char* eol = (const char*)memchr(line, '\n', (size_t)(end - line));
        if (!eol) eol = end;
        const std::string l(line, (size_t)(eol - line));
        if (l == "#SHOWPARA") in_para = true;
        else if (l == "#END_OF_TEXT") in_para = false;
        else if (in_para && !l.empty() && l[0] == ' ') cm += 0.5;
        else if (space_next && l.rfind("2 ", 0) == 0) cm += atof(l.c_str() + 2);
        space_next = !in_para && l.rfind("0x", 0) == 0 && (strtoul(l.c_str(), nullptr, 16) & 0x1000);
        line = eol + 1;
    }
    return cm;
}

// The final result and its verdict are one block at a page break: written
// aside first, then asked for as one height (the heading's 3 cm at least, a
// page's 24 cm at most) and copied into the list.
static void _Print_Final_Result(Position_Record* position, FILE* print)
{
    Para_EndText(print);
    char* buffer = nullptr;
    size_t size = 0;
    FILE* aside = open_memstream(&buffer, &size);
    if (!aside) {
        _Write_Final_Result(position, print);
        return;
    }
    _Write_Final_Result(position, aside);
    Para_EndText(aside);
    Para_Forget_Stream(aside);
    fclose(aside);
    OLI_reserveSpaceCM(print, std::min(24.0, std::max(3.0, 1.0 + _Block_Height_CM(buffer, size))));
    fwrite(buffer, 1, size, print);
    free(buffer);
}

// ---------------------------------------------------------------------------
// Annex values and literature
// ---------------------------------------------------------------------------

static void _Print_Literature_Group(FILE* print, int group)
{
    Norm_Literature literature{};
    const int count = Get_Norm_Literature(group, &literature);
    for (int i = 0; i < count && i < NORM_LITERATURE_LINES; i++)
        if (literature.line[i]) Para_Printf(print, "%s%s\n", Print_Line_Prefix, literature.line[i]);
    if (count > 0) Para_AddSpace(0.3);
}

// A stainless member checked with the partial factors that follow the annex
// takes gamma_M0 and gamma_M1 of EN 1993-1-4 5.1(2), not the annex's for
// structural steel: the annex table shows the ones the check used.
static bool _Stainless_By_Annex(const Position_Record* position)
{
    return Material_Is_Stainless(&position->material) && position->gamma_m.genormt;
}

static void _Print_Annex_And_Literature(Position_Record* position, FILE* print)
{
    const Print_Control_Record& pc = position->print_control;
    if (pc.input_parameters) _Level_Down();
    if (pc.nad_parameters) {
        _Main_Heading(print, "Ausgewählte Bemessungsparameter des nationalen Anhangs");
        if (_Aluminium(position))
            NAD_Print_EC9(print);
        else if (_Stainless_By_Annex(position))
            NAD_Print_EC3_1_Stainless(print, position->gamma_m.gamma_M0, position->gamma_m.gamma_M1);
        else
            NAD_Print_EC3_1(print);
    }
    if (!pc.rules) return;
    _Main_Heading(print, "Vorschriften");
    Para_AddSpace(0.3);
    _Print_Literature_Group(print, NORM_EN_1990);
    if (_Aluminium(position)) {
        _Print_Literature_Group(print, NORM_EN_1999_1_1);
    } else {
        _Print_Literature_Group(print, NORM_EN_1993_1_1);
        // the material line names EN 1993-1-4 for its strengths
        if (Material_Is_Stainless(&position->material)) _Print_Literature_Group(print, NORM_EN_1993_1_4);
        if ((position->check_kind == CHECK_ELASTIC && position->elastic_method == ELASTIC_THIN_WALLED) ||
            (position->check_kind == CHECK_PLASTIC && position->plastic_method == PLASTIC_PARTIAL_FORCES)) {
            Para_Printf(print,
                        "%sLehrbuch: Elastische und plastische Querschnittstragfähigkeit, "
                        "Grundlagen, Verfahren und Beispiele\n",
                        Print_Line_Prefix);
            Para_AddSpace(0.3);
        }
    }
    Para_EndText(print);
}

// ---------------------------------------------------------------------------
// The chosen combination of results modes 3, 4 and 5
// ---------------------------------------------------------------------------

// 1-based number of the combination printed after the run, 0 for none.
static int _Chosen_Combination(const Position_Record* position, int mode, int detail)
{
    int chosen = 0;
    if ((mode == RESULTS_TABLE && detail >= 1) || mode == RESULTS_GOVERNING)
        chosen = position->governing_combination;
    else if ((mode == RESULTS_TABLE || mode == RESULTS_PREVIEW) && detail < 0)
        chosen = -detail;
    return chosen >= 1 && chosen <= position->combination_count ? chosen : 0;
}

static void _Print_Chosen_Combination(Position_Record* position, FILE* print, int mode)
{
    Print_Control_Record& pc = position->print_control;
    const int chosen = _Chosen_Combination(position, mode, pc.detail);
    if (!chosen) return;
    _Combination_Heading(position, print, chosen - 1, true, pc.detail >= 1 ? " (maßgebend)" : "");
    pc.results_mode = mode == RESULTS_PREVIEW ? RESULTS_DETAILED : RESULTS_STANDARD;
    _Verify_Rows(position, print, chosen - 1, false, pc.results_mode);
}

// ---------------------------------------------------------------------------
// The run
// ---------------------------------------------------------------------------

int Commit_Verification_Outputs(FILE* print)
{
    if (!print) return 1;
    Para_EndText(print);
    FILE* outputs[2] = {print, s_plan};
    const int count = s_plan || s_plan_refused ? 2 : 1;
    s_plan = nullptr;
    s_plan_refused = false;
    // A list without what its print control asked for is no result of the
    // run: neither it nor its plan file takes the place of the previous ones.
    // Nor is a list whose FE road failed for the environment (a full disk,
    // a folder at a file's name, the solver not run): it says nothing of
    // the section, and the previous list stays.
    if (FE_Environment_Fault()[0]) {
        QUBConsolePrintf(stderr, "kx-ec3k5: FE-Berechnung nicht möglich (%s): Druckliste und Plandatei bleiben wie zuvor\n",
                         FE_Environment_Fault());
        for (int i = 0; i < count; i++) Output_File_Abandon(outputs[i]);
        return 1;
    }
    const char* missing = Node_Output_Missing();
    if (missing[0]) {
        QUBConsolePrintf(stderr, "kx-ec3k5: Druckliste unvollständig, ohne %s (die Knotenspannungen konnten nicht geschrieben werden): Druckliste und Plandatei bleiben wie zuvor\n",
                         missing);
        for (int i = 0; i < count; i++) Output_File_Abandon(outputs[i]);
        return 1;
    }
    return Output_Files_Commit(outputs, count);
}

// A print stream that is no file of its own (a test's, a preview's) has no
// print list to wait for: the plan takes its place at once.
static void _Commit_Lone_Plan(FILE* print)
{
    if (!print || Output_File_Target(print) || !s_plan) return;
    if (Output_File_Commit(s_plan)) s_plan_refused = true;
    s_plan = nullptr;
}

// The decision over the forces of every row stored with its result, and the
// count of the rows to check by it.
static void _Decide_Forces(Position_Record* position)
{
    Store_Force_Decisions(position);
    position->loaded_count = 0;
    for (int i = 0; i < position->combination_count; i++)
        position->loaded_count += Load_Combination_to_Check(position, i);
}

int Run_Verification(Position_Record* position, FILE* print)
{
    if (!position) return 1;
    // What an earlier run left uncommitted is not this run's.
    Output_File_Abandon(s_plan);
    s_plan = nullptr;
    s_plan_refused = false;
    s_unverified = Unverified_Rows{};
    Forget_FE_Environment_Fault();
    Print_Control_Record& pc = position->print_control;
    const int mode = pc.results_mode;
    Reset_Results(position);
    if (print) {
        OLI_setFlags(print, 0x380);
        if (pc.graphic || pc.sketches) _Init_Plot_Colours();
        _Print_Title(position, print);
    }
    // The methods fitted to the profile and material before the input
    // protocol names them, so that its method lines name the roads that are
    // computed (a flat bar has no line model, an aluminium alloy takes the FE
    // net for the thin-walled road); the preparation below reports.
    if (print) Prepare_Position_Data(position, nullptr, 0);
    // The decision over the forces of every row, made with the switches the
    // preparation fitted to the section: what the input protocol shows, the
    // roads verify, the result table and the refusal lines name, and what
    // counts as loaded. A run without a list prepares below: it decides
    // there again, as the same preparation leaves the same decision.
    _Decide_Forces(position);
    if (print) _Print_Input_Protocol(position, print);

    int result = 0;
    const bool summary_only = mode == RESULTS_TABLE || mode == RESULTS_GOVERNING || mode == RESULTS_PREVIEW;
    const int prepared = Prepare_Position_Data(position, print, Get_Batch_Flag() ? 0 : 1);
    _Decide_Forces(position);
    if (prepared) {
        position->calculation_error = 1;
        result = 1;
        if (print) {
            Para_AddSpace(0.3);
            Para_Printf(print, "%s╬HFehler in den Eingabedaten %s\n", Print_Line_Prefix, Oli_Mark_Error());
            // The batch run's user reads standard error: the refusal, by name
            // where the section's check gave one.
            if (Get_Batch_Flag())
                QUBConsolePrintf(stderr, "kx-ec3k5: Fehler in den Eingabedaten: %s\n",
                                 Profile_Check_Refusal()[0] ? Profile_Check_Refusal() : "siehe Druckliste");
            Para_AddSpace(0.3);
            // Faulty input: no combination is verified, not even a chosen one.
            _Print_Annex_And_Literature(position, print);
        }
    } else if (position->loaded_count == 0) {
        // No load is no proof either: the list ends with its final result
        // and a verdict, as every list does (the results page agrees, with
        // no utilisation computed).
        if (print) {
            _Main_Heading(print, "Endergebnis");
            Para_AddSpace(0.3);
            Para_Printf(print, "%skeine Belastung vorhanden  ê  Nachweise werden nicht geführt %s\n",
                        Print_Line_Prefix, Oli_Mark_Note());
            _Print_Unloaded_Rows(position, print);
            Para_AddSpace(0.3);
            Para_Printf(print, "%s╬B%s\n", Print_Line_Prefix, Oli_Verdict_Not_Checked());
            Para_AddSpace(0.3);
        }
    } else {
        _Verify_Rows(position, summary_only ? nullptr : print, 0, true, mode);
        _Find_Governing_Values(position);
        if (print) {
            if (mode == RESULTS_TABLE) {
                _Main_Heading(print, "Ergebnistabelle");
                OLI_setYPositionCM(print, 1, 0.3);
                Print_Result_Table(position, print);
            }
            _Print_Final_Result(position, print);
            _Print_Annex_And_Literature(position, print);
            _Print_Chosen_Combination(position, print, mode);
        }
    }
    pc.results_mode = mode;
    if (print) {
        Para_EndText(print);
        Para_Reset();
    }
    _Commit_Lone_Plan(print);
    return result;
}
