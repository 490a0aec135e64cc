// nadprint5.cpp - print tables of the EN 1995-1-1 and EN 1995-1-2 annex values.
// Rules (EC5 show flags): 0 the side-by-side layout and the lateral torsional
// buckling factor, 1 material factors, 2 k_mod, 3 k_def, 4 deflection limits,
// 5 crack factor, 6 net final deflection, 7 the chapter table, 8 torsion.
// A switch of the record counts as set when it is not 0.
#include "nad/nadprint5.h"

#include "nad/nadec5.h"
#include "nad/nadset.h"
#include "nad/nadtable.h"
#include "platform/qeltgrft.h"

// Writes the timber values of the annex in force to a print list as text blocks that start with
// #SHOWTABLE, leaving out those whose show flag is not set. NAD_Print_EC5 fetches the record and
// the flags, prints the heading and calls the table functions in a fixed order; these only read
// the record and write to the stream. That order carries the layout: with rule 0 set, the material
// table moves the print position to a right-hand column and the deflection table moves it back.
// The two _Head helpers open a block and leave its rows and its end to the caller.
static const char END[] = "#END_OF_TEXT\n";

// Prints four of the record's factors with two decimals, so 1.3 appears as 1.30. The longer list
// with boards, steel and plaster is in _Chapter_Table.
static void _Material_Factors(FILE* file, const NAD_EC5_Param* p, int side_by_side)
{
    fputs("#SHOWTABLE\n0 1 0\n", file);
    fputs(" Materialsicherheitsbeiwerte\n", file);
    fputs("1 0 -1 -1 2\n 27 45\n", file);
    fputs(" Bemessungssituation         Holzart            Wert\n", file);
    fprintf(file, " ständig und vorübergehend   Vollholz           %.2f\n", p->gamma_m_solid);
    fprintf(file, "                             Brettschichtholz   %.2f\n", p->gamma_m_glulam);
    fprintf(file, " außergewöhnlich             alle Arten         %.2f\n", p->gamma_m_accidental);
    fprintf(file, " Brandschutz                 alle Arten         %.2f\n", p->gamma_m_fire);
    fputs(END, file);
    // Goes back to the height that NAD_Print_EC5 stored in slot 4 and sets the margin to 11.0 cm,
    // so that the next tables stand beside this one. The slot is stored under the same rule 0, so
    // this step must stay tied to that flag.
    if (side_by_side) {
        OLI_restoreYPosition(file, 4);
        OLI_setMarginsCM(file, 1, 11.0, 0);
    }
}

// Leaves the table open: the caller adds the rows and writes END. The title must bring its own
// line end, because fputs adds none.
static void _Service_Class_Head(FILE* file, const char* title)
{
    fputs("#SHOWTABLE\n0 1 0\n", file);
    fputs(title, file);
    fputs("2 0 -1 -1 1\n 10\n", file);
    fputs("            Nutzungsklasse\n", file);
    fputs(" KLED        1     2     3\n", file);
}

static void _Modification_Factors(FILE* file, const NAD_EC5_Param* p)
{
    // The row label is part of each format, so the order here must match the first index of kmod:
    // 0 is the permanent load, 4 the very short one. Each format takes exactly three values, those
    // of service classes 1 to 3.
    static const char* const ROWS[5] = {" ständig    %.2f  %.2f  %.2f\n",
                                        " lange      %.2f  %.2f  %.2f\n",
                                        " mittel     %.2f  %.2f  %.2f\n",
                                        " kurz       %.2f  %.2f  %.2f\n",
                                        " sehr kurz  %.2f  %.2f  %.2f\n"};
    _Service_Class_Head(file, " Modifikationsbeiwerte\n");
    for (int i = 0; i < 5; i++) fprintf(file, ROWS[i], p->kmod[i][0], p->kmod[i][1], p->kmod[i][2]);
    fputs(END, file);
}

// One row is enough here, since kdef is indexed by the service class alone and not by the load
// duration.
static void _Deformation_Factors(FILE* file, const NAD_EC5_Param* p)
{
    _Service_Class_Head(file, " Verformungsbeiwerte\n");
    fprintf(file, " k╬\\def╬r =     %.2f  %.2f  %.2f\n", p->kdef[0], p->kdef[1], p->kdef[2]);
    fputs(END, file);
}

static void _Deflection_Limits(FILE* file, const NAD_EC5_Param* p, int side_by_side)
{
    fputs("#SHOWTABLE\n0 1 1\n", file);
    fputs(" Verformungsgrenzwerte\n", file);
    fputs(" gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2\n", file);
    fputs("1 0 -1 -1 1\n 10\n", file);
    fputs(" Nachweis     normal    Kragarm\n", file);
    // The record holds the denominator of the span ratio: 300 prints as "l/300", and 75 as "l/ 75"
    // because the number is padded to three places. The first index picks the deflection, the
    // second the normal span (0) or the cantilever (1).
    fprintf(file, " w╬\\inst╬r         l/%3.0f    l/%3.0f\n", p->deflection[0][0],
            p->deflection[0][1]);
    fprintf(file, " w╬\\fin╬r          l/%3.0f    l/%3.0f\n", p->deflection[1][0],
            p->deflection[1][1]);
    fprintf(file, " w╬\\net,fin╬r      l/%3.0f    l/%3.0f\n", p->deflection[2][0],
            p->deflection[2][1]);
    fputs(END, file);
    // Ends the side-by-side layout that _Material_Factors began. The step of -6.2 cm is a fixed
    // length that does not follow the number of rows printed, so check it whenever a table of that
    // layout gains or loses rows.
    if (side_by_side) {
        OLI_setMarginsCM(file, 1, 0, 0);
        OLI_setYPositionCM(file, 1, -6.2);
    }
}

// Shared by _Crack_Factor and _Chapter_Table, which each add one of the two sets of lines below
// and then write END.
static void _Crack_Head(FILE* file)
{
    fputs("#SHOWTABLE\n0 1 2\n", file);
    fputs(" Rissfaktor\n", file);
    fputs(" Rissfaktor k╬\\cr╬r zur Festlegung der effektiven Querschnittsbreite\n", file);
    fputs(" bei der Ermittlung der Schubspannungen aus Querkraft\n", file);
    fputs("0 0 -1 -1 0\n", file);
}

// The values are literal text and do not come from the record. The lead is the indent: empty from
// _Crack_Factor, one blank from _Chapter_Table.
static void _Crack_Lines_Fixed(FILE* file, const char* lead)
{
    fprintf(file, "%sk╬\\cr╬r = 0.67   für Voll- und Brettschichtholz\n", lead);
    fprintf(file, "%sk╬\\cr╬r = 1.00   sonst                         \n", lead);
}

// Literal text as well; the quotients are printed as formulas because fv,k is not available here.
// With fv,k = 4.0, softwood would have 2.0/4.0 = 0.50.
static void _Crack_Lines_Annex(FILE* file)
{
    fputs(" k╬\\cr╬r = 2.0/fv,k   für Nadelholz\n", file);
    fputs(" k╬\\cr╬r = 0.67       für Laubholz\n", file);
    fputs(" k╬\\cr╬r = 2.5/fv,k   für Brettschichtholz\n", file);
    fputs(" k╬\\cr╬r = 1.0        sonst\n", file);
}

static void _Crack_Factor(FILE* file, const NAD_EC5_Param* p)
{
    _Crack_Head(file);
    // Only the value 1 selects the fixed lines; 0 and every other number lead to the annex lines.
    if (p->kcr_switch == 1) {
        _Crack_Lines_Fixed(file, "");
    } else {
        _Crack_Lines_Annex(file);
    }
    fputs(END, file);
}

// States the rule for k_shape without evaluating it. With a factor of 0.15 and a maximum of 2.00,
// h/b = 3 means 1.45, while h/b = 10 would mean 2.50 and is capped at 2.00.
static void _Torsion(FILE* file, const NAD_EC5_Param* p)
{
    fputs("#SHOWTABLE\n0 2 0\n", file);
    fputs(" Abminderungsfaktor zum Nachweis der Torsionsspannungen:\n", file);
    fprintf(file, " k╬\\shape╬r = 1 + %.2f h/b, jedoch maximal %.2f\n", p->kshape_factor,
            p->kshape_max);
    fputs("0 0 0 0 0\n", file);
}

static void _Net_Deflection(FILE* file, const NAD_EC5_Param* p)
{
    fputs("#SHOWTABLE\n0 3 1\n", file);
    fputs(" Ermittlung der Netto-Enddurchbiegung nach EC5 (7.2): \n", file);
    fputs(" w╬\\net,fin╬r = w╬\\inst╬r + w╬\\creep╬r - w╬\\c╬r   mit w╬\\inst╬r aus\n", file);
    // Completes the sentence begun above with the combination that w_inst is taken from: 1 names
    // the characteristic one, any other value the quasi-permanent one.
    if (p->combination_switch == 1) {
        fputs(" charakteristischer Kombination\n", file);
        fputs(" gemäß EC5 (7.2) (2.2)...(2.5)\n", file);
    } else {
        fputs(" quasiständiger Kombination\n", file);
        fputs(" gemäß NAD Deutschland Änderung A1, (NA.A1)\n", file);
    }
    fputs("0 0 0 0 0\n", file);
}

// Hangs on rule 0, the flag that also places the tables side by side, so turning that layout off
// drops this block too.
static void _Lateral_Torsional_Buckling(FILE* file, const NAD_EC5_Param* p)
{
    fputs("#SHOWTABLE\n0 2 0\n", file);
    fputs(" Ermittlung der bezogenen Kippschlankheit beim Biegedrillknicknachweis (nur für "
          "Brettschichtholz):\n",
          file);
    fprintf(file, " Faktor gemäß NCI Zu 6.3.3(2) = %.2f\n", p->nci_factor);
    fputs("0 0 0 0 0\n", file);
}

// One chapter line " clause  <choice> text" with the choice of the switch.
static void _Chapter_Switch(FILE* file, const char* format, int on, const char* yes,
                            const char* no)
{
    // The format comes from the caller and must hold exactly one %s and no other conversion.
    // Callers pad both choices to 29 characters, so the text after them starts in the same column
    // whichever is taken.
    fprintf(file, format, on ? yes : no);
    fputs("\n", file);
}

// One of the four annex rules of 9.2.4.2, 6.1 and 8.6 with its mark.
static void _Annex_Rule(FILE* file, const char* clause, int on, const char* yes, const char* no,
                        const char* mark)
{
    fprintf(file, " %-13s%s\n", clause, on ? yes : no);
    fputs(mark, file);
}

static void _Chapter_Table(FILE* file, const NAD_EC5_Param* p, int crack_shown)
{
    // The first format carries the clause and its timber kind; the second stops before the kind,
    // which the caller must write along with the line end.
    static const char GAMMA_FIRST[] = " Tab. 2.3     └╬\\M╬r = %.2lf                     Vollholz\n";
    static const char GAMMA_NEXT[] = "              └╬\\M╬r = %.2lf                     ";
    fputs("#SHOWTABLE\n0 0 0\n", file);
    fputs("1 0 -1 -1 2\n 12 42\n", file);
    fputs(" Kapitel      Wert                          Bedeutung\n", file);
    fprintf(file,
            " 2.3.1.2(2)P  %s Zuordnung von Einwirkungen zu Klassen der Lasteinwirkungsdauer\n",
            p->na1 ? "Tabelle NA.1 anwenden        " : "Tabelle NA.1 nicht anwenden  ");
    fputs("\n", file);
    fputs(" 2.4.1                                      Teilsicherheitsbeiwerte\n", file);
    fprintf(file, GAMMA_FIRST, p->gamma_m_solid);
    // The array order is the order of the printed rows. Entries 0 to 4 of gamma_m_boards are board
    // types, but entry 5 is printed as the factor for connections.
    const struct {
        double      value;
        const char* kind;
    } gammas[] = {
        {p->gamma_m_glulam, "Brettschichtholz\n"},
        {p->gamma_m_clt, "Brettsperrholz\n"},
        {p->gamma_m_lvl, "LVL, Sperrholz, OSB\n"},
        {p->gamma_m_boards[0], "Spanplatten\n"},
        {p->gamma_m_boards[1], "Harte Faserplatten\n"},
        {p->gamma_m_boards[2], "Mittelharte Faserplatten\n"},
        {p->gamma_m_boards[3], "MDF-Faserplatten\n"},
        {p->gamma_m_boards[4], "Weiche Faserplatten\n"},
        {p->gamma_m_boards[5], "Verbindungen\n"},
        {p->gamma_m_punched, "Nagelplatten\n"},
    };
    for (const auto& g : gammas) {
        fprintf(file, GAMMA_NEXT, g.value);
        fputs(g.kind, file);
    }
    // With number 0 the table ends after the nail plate row, without the steel and plaster factors
    // and the annex switches. The crack block then follows with the fixed lines.
    if (p->number == 0) {
        fputs("\n", file);
        fputs("\n", file);
        fputs(END, file);
        _Crack_Head(file);
        _Crack_Lines_Fixed(file, " ");
        fputs(END, file);
        fputs("\n", file);
        fputs(END, file);
        return;
    }
    fprintf(file, GAMMA_NEXT, p->gamma_m_steel);
    fputs("Stahl in Verbindungen\n", file);
    fprintf(file, GAMMA_NEXT, p->gamma_m_plaster);
    fputs("Gipskarton, etc.\n", file);
    fputs("\n", file);
    _Chapter_Switch(file, " 3.1.3        %s Modifikationsbeiwerte\n", p->na4,
                    "Tabelle NA.4 anwenden        ", "Tabelle NA.4 nicht anwenden  ");
    _Chapter_Switch(file, " 8.3.2        %s f╬\\ax╬r, f╬\\head╬r für profilierte Nägel\n", p->na15,
                    "Tabelle NA.15 anwenden       ", "Tabelle NA.15 nicht anwenden ");
    _Chapter_Switch(file, " 8.3.1.2      %s Einschlagtiefen > 4 d\n", p->na11,
                    "NA.11 anwenden               ", "NA.11 nicht anwenden         ");
    _Chapter_Switch(file, " 8.5.3 (2)    %s Gewindestangen zulassen\n", p->threaded_rods,
                    "Gewindestangen nach NAD      ", "keine Gewindestangen         ");
    _Chapter_Switch(file, " 6.3.3 (7)    %s Biegedrillknicknachweis\n", p->ltb,
                    "Biegedrillknicken nach NAD   ", "Biegedrillknicken nach EC 5  ");
    _Chapter_Switch(file, " 8.2.4 (1)    %s Verbindungsmittel\n", p->fasteners,
                    "vereinfachtes Verf. nach NAD ", "Verfahren nach EC 5          ");
    _Annex_Rule(file, "9.2.4.2", p->na20, "Abminderung der Tragf.        bei hor. Stoß und kurzen Tafeln",
                "Keine Abminderung der Tragf.", " (NA.20)  \n");
    _Annex_Rule(file, "9.2.4.2", p->na21,
                "Erhöhung der char. Tragf.     bei Schwellenpressung um 20%",
                "Keine Erhöhung der char. Tragf.", " (NA.21)  \n");
    _Annex_Rule(file, "6.1", p->na816,
                "Abm. der Zugfestigkeit        bei sym. ausgeführten Zugverbindungen.",
                "keine Abm. der Zugfestigkeit      bei sym. ausgeführten Zugverbindungen.",
                " (NA.8.1.6)  \n");
    _Annex_Rule(file, "8.6", p->na7, "Bohrlochdurchmesser bei       Stahlteilen um 1mm erhöhen",
                "keine Erhöhung des Bohrlochdurchmessers bei Stahlteilen", " (NA.7)  \n");
    fputs("\n", file);
    fputs(END, file);
    // With crack_shown set, rule 5 has already put a crack block into this list, so it is added
    // here only when that flag is off.
    if (!crack_shown) {
        _Crack_Head(file);
        _Crack_Lines_Annex(file);
        fputs(END, file);
    }
    fputs("\n", file);
    fputs("\n", file);
    fputs(END, file);
}

int NAD_Print_EC5(FILE* file)
{
    // NAD_Get_EC5 activates an annex when none is active yet, so the record holds values by the
    // time it is read. This happens even for a null file, which is tested afterwards.
    const NAD_EC5_Param* p = NAD_Get_EC5();
    if (!file || !p) return 0;
    NAD_EC5_Rule_Filter();
    const int* rule = NAD_EC5_Show_Flags();
    OLI_setFlags(file, 0x380);
    OLI_setMarginsCM(file, 1, 0, 0);
    OLI_reserveSpaceCM(file, 6.0);
    int any = 0;
    for (int k = 0; k <= 7; k++) any |= rule[k];
    if (any) {
        fputs("#SHOWTABLE\n1 3 0\n", file);
        fputs(" Ausgewählte Nachweisparameter des nationalen Anhangs\n", file);
        fprintf(file, " %s\n", NAD_Printed_Name().c_str());
        fputs(" \n", file);
        fputs(" DIN EN 1995-1-1 und DIN EN 1995-1-2 (EC5)\n", file);
        fputs("0 0 0 0 0\n", file);
        OLI_setYPositionCM(file, 1, -0.5);
        // Stored after the heading, so that the right-hand column starts level with the material
        // table and not with the heading.
        if (rule[0]) OLI_storeYPosition(file, 4);
    }
    // The order of these calls matters: _Material_Factors opens the right-hand column, the next
    // two tables fill it, and _Deflection_Limits returns to the left margin.
    if (rule[1]) _Material_Factors(file, p, rule[0]);
    if (rule[2]) _Modification_Factors(file, p);
    if (rule[3]) _Deformation_Factors(file, p);
    if (rule[4]) _Deflection_Limits(file, p, rule[0]);
    if (rule[5]) _Crack_Factor(file, p);
    if (rule[8]) _Torsion(file, p);
    if (rule[6]) _Net_Deflection(file, p);
    if (rule[0]) _Lateral_Torsional_Buckling(file, p);
    if (rule[7]) _Chapter_Table(file, p, rule[5]);
    return 0;
}
