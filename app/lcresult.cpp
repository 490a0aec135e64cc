// lcresult.cpp - the FEM result memory of a position, the reset of its
// results and the result table.
// The table shows a force column only when a row's decision over its forces
// shows that force as verified (loadcomb.h), names below it the forces a
// row's check refused, and shows the utilisation
// columns that some result fills; the governing total utilisation carries a
// star, a failed total (above 1 once judged, Judged_Utilisation) that is not
// the governing one a "!".
#include "app/lcresult.h"

#include "app/loadcomb.h"
#include "app/posrecord.h"
#include "app/startup.h"
#include "app/verihooks.h"
#include "ktools/koliwrt.h"
#include "ktools/koliwrt_marks.h"
#include "ktools/koliwrt_verdict.h"
#include "lib/comppath.h"
#include "lib/memhelp.h"
#include "lib/texttools.h"
#include "platform/qeltgrft.h"
#include "verify/linever.h"
#include "verify/nodefile.h"
#include "verify/outlineplastic.h"
#include "verify/plastec3.h"
#include "verify/verientry.h"
#include "verify/veriopts.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>

// Manages the FEM tables and result records of a position from reset to release, and prints the
// finished results as one table. A node or net table either has its own allocation or borrows
// blocks held in kept_blocks; the free routines tell the two apart by comparing pointers, so
// tables must be detached before the kept blocks are released. Reset_Results removes the old
// stress files while the old result count still stands, then allocates one zeroed record per
// combination. Print_Result_Table derives one Table_Layout from all rows and hands it to head,
// rows and legend, which keeps their columns in step.
void Free_FEM_Node_Table(Position_Record* position)
{
    if (!position) return;
    const FEM_Kept_Blocks* kept = position->kept_blocks;
    // The node pointer alone decides for nodes and elements together, so both must come from the
    // kept blocks or neither.
    const bool in_kept = kept && position->fem_nodes && position->fem_nodes == kept->fem_nodes;
    if (!in_kept) {
        for (int i = 0; position->fem_nodes && i < position->fem_node_count; i++) {
            if (position->fem_nodes[i].values)
                Mem_Free(__FILE__, __LINE__, "null", position->fem_nodes[i].values);
        }
        if (position->fem_nodes) Mem_Free(__FILE__, __LINE__, "null", position->fem_nodes);
        if (position->fem_elements) Mem_Free(__FILE__, __LINE__, "null", position->fem_elements);
    }
    // Cleared in both cases: a borrowed table is merely detached, and a second call finds null
    // pointers and zero counts and does nothing.
    position->fem_nodes = nullptr;
    position->fem_elements = nullptr;
    position->fem_node_count = position->fem_element_count = 0;
}

// Works as Free_FEM_Node_Table does, for the net: a net borrowed from the kept blocks is detached
// with its memory left alone, any other is freed node values first, since the node array holds the
// pointers to them.
void FEM_Free_Position_Net(Position_Record* p)
{
    if (!p) return;
    const FEM_Kept_Blocks* kept = p->kept_blocks;
    const bool in_kept = kept && p->net_nodes && p->net_nodes == kept->net_nodes;
    if (!in_kept) {
        for (int i = 0; p->net_nodes && i < p->net_node_count; i++)
            if (p->net_nodes[i].values) Mem_Free(__FILE__, __LINE__, "null", p->net_nodes[i].values);
        if (p->net_nodes) Mem_Free(__FILE__, __LINE__, "null", p->net_nodes);
        if (p->net_elements) Mem_Free(__FILE__, __LINE__, "null", p->net_elements);
    }
    p->net_nodes = nullptr;
    p->net_elements = nullptr;
    p->net_node_count = p->net_element_count = 0;
}

// Creates the zeroed record on first use and returns the same one afterwards. The position must
// not be null; a memory shortage ends in Memory_Shortage_Abort.
FEM_Kept_Blocks* FEM_Kept(Position_Record* position)
{
    if (!position->kept_blocks) {
        position->kept_blocks =
            (FEM_Kept_Blocks*)Mem_Calloc(__FILE__, __LINE__, "null", 1, sizeof(FEM_Kept_Blocks));
        if (!position->kept_blocks) Memory_Shortage_Abort();
        // Set apart from the zero that calloc leaves, so that a new record cannot be taken for one
        // with a source of size 0.
        position->kept_blocks->source_size = -1;
    }
    return position->kept_blocks;
}

// Returns a block with room for count items, the first count of them zeroed. It is reused while
// the capacity suffices; otherwise it is freed and allocated anew, so old contents are lost and
// pointers into it become invalid. With capacity 100, a request for 60 clears 60 items and leaves
// the other 40 as they were; a request for 120 gets a new block.
void* FEM_Kept_Block(void** block, int* capacity, int count, int size)
{
    // A request for no items still gets a block of one, so the result is not null.
    if (count < 1) count = 1;
    // The capacity counts items, not bytes, so a block must be asked for with the same item size
    // each time.
    if (!*block || count > *capacity) {
        if (*block) Mem_Free(__FILE__, __LINE__, "null", *block);
        *capacity = 0;
        *block = Mem_Calloc(__FILE__, __LINE__, "null", count, size);
        if (!*block) Memory_Shortage_Abort();
        *capacity = count;
        return *block;
    }
    memset(*block, 0, (size_t)count * (size_t)size);
    return *block;
}

// Gives back the kept blocks and their record; without a record it does nothing, not even detach
// the tables.
void FEM_Release_Kept_Blocks(Position_Record* position)
{
    if (!position || !position->kept_blocks) return;
    // Both tables are detached while the kept pointers still stand: the comparison in the free
    // routines needs them, and a table left attached would point to freed memory.
    Free_FEM_Node_Table(position);
    FEM_Free_Position_Net(position);
    FEM_Kept_Blocks* kept = position->kept_blocks;
    void* blocks[] = {kept->net_nodes, kept->net_elements, kept->net_values, kept->fem_nodes,
                      kept->fem_elements, kept->fem_rows, kept->set_nodes, kept->node_index,
                      kept->source_text, kept->read_text};
    for (void* block : blocks)
        if (block) Mem_Free(__FILE__, __LINE__, "null", block);
    Mem_Free(__FILE__, __LINE__, "null", kept);
    position->kept_blocks = nullptr;
}

// Frees the two arrays but nothing their elements may point to. The reset to an empty set makes a
// repeated call harmless.
void Free_FEM_Result_Set(FEM_Result_Set* set)
{
    if (set->nodes) Mem_Free(__FILE__, __LINE__, "null", set->nodes);
    if (set->elements) Mem_Free(__FILE__, __LINE__, "null", set->elements);
    *set = FEM_Result_Set{};
}

// Leaves the load case number set to index; it is set before the file suffix is asked for, as
// File_Id_Suffix takes no index itself.
void Remove_Combination_Stress_Files(int index)
{
    Set_Load_Case_Number(index);
    for (const char* kind : {"e.res", "p.res"}) Remove_Node_Stress_File(File_Id_Suffix(), kind);
}

// The tables are freed here as well as in FEM_Release_Kept_Blocks, because that one returns early
// for a position without kept blocks. The FEM sets of each result go before the result array that
// holds their pointers.
void Free_Results(Position_Record* position)
{
    if (!position) return;
    Free_FEM_Node_Table(position);
    FEM_Free_Position_Net(position);
    for (int i = 0; position->results && i < position->result_count; i++) {
        Free_FEM_Result_Set(&position->results[i].fem_from_solver);
        Free_FEM_Result_Set(&position->results[i].fem_from_mesh);
    }
    if (position->results) Mem_Free(__FILE__, __LINE__, "null", position->results);
    FEM_Release_Kept_Blocks(position);
    position->results = nullptr;
    position->result_count = 0;
}

// Prepares a position for a new run: no governing combination (-1), no error, remembered section
// values and nets dropped, and zeroed results in the number of the present combinations.
void Reset_Results(Position_Record* position)
{
    if (!position) return;
    Free_FEM_Node_Table(position);
    position->governing_utilisation = 0.0;
    position->governing_stress_utilisation = 0.0;
    position->governing_ct_utilisation = 0.0;
    position->governing_combination = -1;
    position->calculation_error = 0;
    position->loaded_count = 0;
    Reset_Verify_Notes();
    Plastic_Forget_Section_Values();
    Outline_Forget_Section_Values();
    Line_Model_Forget_Nets();
    Resume_Node_Stress_Files();
    // Runs over the old result_count, so it must come before Free_Results, which sets that count
    // to 0; files of combinations deleted since would otherwise remain.
    for (int i = 0; i < position->result_count; i++) Remove_Combination_Stress_Files(i);
    // The run looks afresh which files there are, at its first removal.
    Forget_Node_Stress_Files();
    Free_Results(position);
    // A negative count is treated as none; results then stays null and the table is not printed.
    int count = position->combination_count > 0 ? position->combination_count : 0;
    position->result_count = count;
    if (count == 0) return;
    position->results = (Load_Combination_Result*)Mem_Calloc(
        __FILE__, __LINE__, "null", count, (int)sizeof(Load_Combination_Result));
    if (!position->results) Memory_Shortage_Abort();
}

// ---------------------------------------------------------------------------
// Result table
// ---------------------------------------------------------------------------

// Force columns in the order of the table.
enum { COL_N, COL_MY, COL_VZ, COL_MZ, COL_VY, COL_TT, COL_TW, COL_B, FORCE_COLUMNS };
// A value above this (display units, utilisation) is shown; a utilisation
// below its negative could not be computed.
static const double SHOWN = 0.001;
// Largest difference at which a row's total still counts as the governing one.
static const double SAME = 0.0001;

struct Table_Units {
    double factor[3];          // force, moment, bimoment
    const char* text[3];
};

// Factors from the stored N, N·mm and N·mm² to the display units. For kN and kNcm, 1 kNcm is 10000
// N·mm, hence 1e-4, and 1 kNcm² is 100000 N·mm², hence 1e-5. An unknown system prints the stored
// values with blank units.
static Table_Units _Table_Units(int unit_system)
{
    switch (unit_system) {
    case UNITS_KN_KNM: return {{0.001, 1e-6, 1e-9}, {" kN  ", "kNm  ", "kNm² "}};
    case UNITS_KN_KNCM: return {{0.001, 1e-4, 1e-5}, {" kN  ", "kNcm ", "kNcm²"}};
    case UNITS_N_NM: return {{1.0, 0.001, 1e-6}, {" N   ", " Nm  ", " Nm² "}};
    default: return {{1.0, 1.0, 1.0}, {"     ", "     ", "     "}};
    }
}

// 0 force, 1 moment, 2 bimoment.
static int _Kind_of(int column)
{
    // T_omega falls through to the moments, as does T_t.
    if (column == COL_N || column == COL_VZ || column == COL_VY) return 0;
    return column == COL_B ? 2 : 1;
}

// The list must keep the order of the column enumeration, as must FORCE_TITLES and FORCE_NAMES,
// which are indexed by the same number.
static double _Force(const Load_Combination& c, int column)
{
    const double values[FORCE_COLUMNS] = {c.N, c.M_y, c.V_z, c.M_z, c.V_y, c.T_t, c.T_w, c.B};
    return values[column];
}

// What the table shows.
struct Table_Layout {
    bool force[FORCE_COLUMNS];
    int  force_count, force_count_to_T_t;
    bool el_pl, el_ct, pl_ct, total;
    int  utilisation_count;
};

// A utilisation that is shown: a value, or one that could not be computed.
static bool _Shown_U(double u)
{
    // The negated comparison is also true for a value that is no number, so such a result opens a
    // column and shows as an error. A plain 0 opens none.
    return u > SHOWN || !(u >= -SHOWN);
}

// The total of a row: the larger of the total and the c/t utilisation; one
// that could not be computed stands for the row.
static double _Row_Total(const Load_Combination_Result& r)
{
    // Without this a failed part would hide behind the other: U = 0.8 with U_ct = -1 gives -1, not
    // 0.8. With U_ct = 0.9 the row gets 0.9.
    if (!(r.U >= -SHOWN) || !(r.U_ct >= -SHOWN)) return -1.0;
    return std::max(r.U, r.U_ct);
}

// Goes over all rows to settle the columns. A force needs one row in which its decision bit is set
// and its size in display units exceeds SHOWN: in kN, 5 N gives 0.005 and opens the column, 0.5 N
// gives 0.0005 and does not.
static Table_Layout _Layout(const Position_Record* p, const Table_Units& u)
{
    Table_Layout t = {};
    // A column for each force that some row's decision shows as verified,
    // as in the input protocol (Force_Decision_Shown): a closed hollow
    // section's T_omega is St. Venant torque. A force a row's check refused
    // is named below the table (_Print_Refusals).
    for (int k = 0; k < FORCE_COLUMNS; k++) {
        for (int i = 0; i < p->combination_count && !t.force[k]; i++)
            t.force[k] = (Force_Decision_Shown(Load_Combination_Decision(p, i)) & Force_Column_Bit(k)) &&
                         fabs(_Force(p->combinations[i], k) * u.factor[_Kind_of(k)]) > SHOWN;
        if (!t.force[k]) continue;
        t.force_count++;
        // Counts the columns up to T_t, which _Print_Table_Head needs for the position of a
        // dividing line.
        if (k <= COL_TT) t.force_count_to_T_t++;
    }
    bool el = false, pl = false;
    for (int i = 0; i < p->result_count; i++) {
        const Load_Combination_Result& r = p->results[i];
        el = el || _Shown_U(r.U_el);
        pl = pl || _Shown_U(r.U_pl);
        t.el_ct = t.el_ct || _Shown_U(r.U_el_ct);
        t.pl_ct = t.pl_ct || _Shown_U(r.U_pl_ct);
        t.total = t.total || _Shown_U(r.U) || _Shown_U(r.U_ct);
    }
    // The two stress columns appear together or not at all; with results of one kind alone, the
    // total column stands for them.
    t.el_pl = el && pl;
    t.utilisation_count = (t.el_pl ? 2 : 0) + (t.el_ct ? 1 : 0) + (t.pl_ct ? 1 : 0) + (t.total ? 1 : 0);
    return t;
}

static void _Print_Table_Heading(FILE* print, const Table_Layout& t)
{
    Para_EndText(print);
    OLI_setFlags(print, 0x280);
    Para_Printf(print, "%s╬H", Print_Line_Prefix);
    if (t.force_count) Para_Printf(print, "Schnittgrößen");
    if (t.force_count && t.utilisation_count) Para_Printf(print, " und ");
    if (t.utilisation_count) Para_Printf(print, "Ausnutzungen");
    Para_Printf(print, "\n");
    Para_EndText(print);
}

// The titles of the force columns; "%s" stands for the letter of the axis
// the forces are typed about (Position_Force_Axis_Letters: M_eta, V_zeta
// with turned principal axes).
static const char* const FORCE_TITLES[FORCE_COLUMNS] = {
    "      N╬\\Ed╬r ", "     M╬\\%s,Ed╬r", "     V╬\\%s,Ed╬r", "     M╬\\%s,Ed╬r",
    "     V╬\\%s,Ed╬r", "     T╬\\t,Ed╬r", "     T╬\\ð,Ed╬r", "     B╬\\Ed╬r  "};
// The same names without padding, for the legend. They are printf formats too, with at most one
// "%s".
static const char* const FORCE_NAMES[FORCE_COLUMNS] = {
    "N╬\\Ed╬r", "M╬\\%s,Ed╬r", "V╬\\%s,Ed╬r", "M╬\\%s,Ed╬r",
    "V╬\\%s,Ed╬r", "T╬\\t,Ed╬r", "T╬\\ð,Ed╬r", "B╬\\Ed╬r"};
// The axis letter of a column: the first moment and its shear force about y
// (eta), the second about z (zeta); none for the others.
static const char* _Column_Axis(int column, const char* y, const char* z)
{
    return column == COL_MY || column == COL_VY ? y : column == COL_MZ || column == COL_VZ ? z : "";
}

static void _Print_Table_Head(FILE* print, const Table_Layout& t, const Table_Units& u, int rows, const char* y,
                              const char* z)
{
    fprintf(print, "#SHOWTABLE\n0 0 0\n");
    fprintf(print, "1 1 -1 -1 6");
    if (t.force_count + t.utilisation_count > 9 || rows > 20) fprintf(print, " 0 0 0 0 0 0 0 %d", 2);
    const double f1 = t.force_count_to_T_t, f2 = t.force_count, n = t.utilisation_count;
    // Positions follow the character widths of the cells: 10 for a force, 8 for a utilisation,
    // after about 4.5 for the number. Five force columns up to T_t, six in all and two
    // utilisations give 54.5, 64.5, 80.4 and 80.6. A changed cell width must be changed here too.
    fprintf(print, "\n4.4 4.6 %.1lf %.1lf %.1lf %.1lf\n", 10 * f1 + 4.5, 10 * f2 + 4.5,
            10 * f2 + 8 * n + 4.4, 10 * f2 + 8 * n + 4.6);
    fprintf(print, " Lk  ");
    // Titles without "%s" get the axis letter as a surplus argument, which printf ignores.
    for (int k = 0; k < FORCE_COLUMNS; k++)
        if (t.force[k]) fprintf(print, FORCE_TITLES[k], _Column_Axis(k, y, z));
    // The order elastic, c/t, plastic, c/t, total must match _Print_Table_Row, which branches on
    // the same flags.
    if (t.el_pl) {
        fprintf(print, "   U╬\\╠el╬r ");
        if (t.el_ct) fprintf(print, "   U╬\\c/t╬r ");
        fprintf(print, "   U╬\\╠pl╬r ");
    } else if (t.el_ct) {
        fprintf(print, "   U╬\\c/t╬r ");
    }
    if (t.pl_ct) fprintf(print, "   U╬\\c/t╬r ");
    if (t.total) fprintf(print, "    U   ");
    fprintf(print, "\n --  ");
    for (int k = 0; k < FORCE_COLUMNS; k++)
        if (t.force[k]) fprintf(print, "    %5s ", u.text[_Kind_of(k)]);
    for (int k = 0; k < t.utilisation_count; k++) fprintf(print, "        ");
    fprintf(print, "\n");
}

// A utilisation cell: the value, "---" for none, the red "Fehler" for one
// that could not be computed.
static void _Print_U_Cell(FILE* print, double u)
{
    // Written as a negation so that a value that is no number lands here as well. Each branch
    // fills eight visible characters, the width the head reckons with.
    if (!(u >= -SHOWN)) fprintf(print, "%s  Fehler%s", Oli_Red_Begin(), Oli_Colour_End());
    else if (u > SHOWN) fprintf(print, "%7.3lf ", u);
    else fprintf(print, "   ---  ");
}

static void _Print_Total_Cell(FILE* print, double u, double governing)
{
    // Judged first, so that the star, the failure test and the printed number all rest on the same
    // value.
    u = Judged_Utilisation(u);
    // With a governing 0.85, a row at 0.85004 gets the star and one at 0.8502 does not; several
    // rows can carry it.
    const bool same = fabs(u - Judged_Utilisation(governing)) < SAME;
    if (!(u >= -SHOWN)) {
        _Print_U_Cell(print, u);
    } else if (!(u > SHOWN)) {
        fprintf(print, "   ---  ");
    } else if (Judged_Utilisation_Fails(u)) {
        fprintf(print, "%s%7.3lf%s%s", Oli_Red_Begin(), u, same ? "╬H*╬r" : "╬H!╬r", Oli_Colour_End());
    } else if (same) {
        fprintf(print, "%s%7.3lf╬H*╬r%s", Oli_Blue_Begin(), u, Oli_Colour_End());
    } else {
        fprintf(print, "%7.3lf %s", u, Oli_Colour_End());
    }
}

static void _Print_Table_Row(FILE* print, const Position_Record* p, int i, const Table_Layout& t,
                             const Table_Units& u)
{
    // The dash limits do not follow the unit system: up to 1 N, 1000 N·mm or 1000 N·mm² a cell
    // shows a dash, whichever units the table has.
    static const double DASH_FACTOR[3] = {0.001, 1e-6, 1e-6};
    const Load_Combination& c = p->combinations[i];
    const Load_Combination_Result& r = p->results[i];
    fprintf(print, " %-4d", i + 1);
    for (int k = 0; k < FORCE_COLUMNS; k++) {
        if (!t.force[k]) continue;
        const double v = _Force(c, k);
        if (fabs(v) * DASH_FACTOR[_Kind_of(k)] > SHOWN)
            fprintf(print, "%9.2lf ", v * u.factor[_Kind_of(k)]);
        else
            fprintf(print, "     ---  ");
    }
    if (t.el_pl) {
        _Print_U_Cell(print, r.U_el);
        if (t.el_ct) _Print_U_Cell(print, r.U_el_ct);
        _Print_U_Cell(print, r.U_pl);
    } else if (t.el_ct) {
        _Print_U_Cell(print, r.U_el_ct);
    }
    if (t.pl_ct) _Print_U_Cell(print, r.U_pl_ct);
    // Compared with the governing value of the whole position, which must be final before the
    // table is printed.
    if (t.total) _Print_Total_Cell(print, _Row_Total(r), p->governing_utilisation);
    // Held in a local so that the text from c_str() lives through the print. The name follows the
    // last column and has no title in the head.
    const Oli_Typed name = Load_Combination_Printed_Name(&c);
    if (!name.empty()) fprintf(print, "  %s", name.c_str());
    fprintf(print, "\n");
}

// The rows whose check refused given forces, each with the words of its
// refusal line (Refuse_Dropped_Forces): the table shows "---" for them.
static void _Print_Refusals(const Position_Record* p, FILE* print)
{
    for (int i = 0; i < p->result_count; i++) {
        const Dropped_Forces& refused = p->results[i].refused;
        if (!Dropped_Any(refused, ~0u)) continue;
        Para_Printf(print, "%sLk %d: nicht berücksichtigt: %s  ê  kein Nachweis %s\n", Print_Line_Prefix, i + 1,
                    Dropped_Forces_Text(refused, ~0u, false).c_str(), Oli_Mark_Error());
    }
}

static void _Print_Legend(FILE* print, const Table_Layout& t, const char* y, const char* z)
{
    // The forces line takes 0 and the later lines go on from 3, or from 0 when there is no force
    // column: forces, stress and total give 0, 3 and 4.
    int item = 0;
    if (t.force_count) {
        std::string names;
        for (int k = 0; k < FORCE_COLUMNS; k++) {
            if (!t.force[k]) continue;
            if (!names.empty()) names += ",";
            char name[32];
            // A name longer than 31 bytes would be cut, not written past the buffer.
            snprintf(name, sizeof name, FORCE_NAMES[k], _Column_Axis(k, y, z));
            names += name;
        }
        names += ": Schnittgrößen nach der Vorzeichenregel der Statik";
        Oli_List_Item(print, 0, 4, names.c_str());
        item = 3;
    }
    if (t.el_pl) Oli_List_Item(print, item++, 4, "U╬\\╠╬r: Spannungsausnutzung");
    if (t.el_ct || t.pl_ct) Oli_List_Item(print, item++, 4, "U╬\\c/t╬r: c/t-Ausnutzung");
    if (t.total) Oli_List_Item(print, item++, 4, "U: Gesamtausnutzung");
}

void Print_Result_Table(Position_Record* position, FILE* print)
{
    // Rows index combinations and results by the same number, so unequal counts, as after adding a
    // combination without a reset, print nothing at all.
    if (!position || !print || !position->results || !position->combinations ||
        position->result_count != position->combination_count)
        return;
    const Table_Units u = _Table_Units(position->unit_system);
    const Table_Layout t = _Layout(position, u);
    _Print_Table_Heading(print, t);
    // Defaults that Position_Force_Axis_Letters can replace through the pointers; head and legend
    // then use the same letters.
    const char *y = "y", *z = "z";
    Position_Force_Axis_Letters(position, &y, &z);
    _Print_Table_Head(print, t, u, position->combination_count, y, z);
    for (int i = 0; i < position->combination_count; i++) _Print_Table_Row(print, position, i, t, u);
    // Ends the block that "#SHOWTABLE" opened in the head; refusals and legend are ordinary
    // paragraphs and must come after it.
    fprintf(print, "#END_OF_TEXT\n");
    OLI_setYPositionCM(print, 1, -0.5);
    OLI_setFlags(print, 0x380);
    _Print_Refusals(position, print);
    Para_SetStyle(3);
    Para_Printf(print, "%s", Print_Line_Prefix);
    _Print_Legend(print, t, y, z);
    Para_Printf(print, "\n");
    Para_Printf(print, "╬H*╬r) maximale Ausnutzung\n");
    Para_SetStyle(4);
    Para_AddSpace(0.3);
}
