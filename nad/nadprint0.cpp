// nadprint0.cpp - print tables of the EN 1990 annex values.
// The four partial-factor tables of a section stand two by two side by side
// (persistent | accidental, earthquake | serviceability): a table on the
// right returns to the stored print position 4 and moves the left margin.
// Rule 0 of code 0 shows the building section, rule 1 the bridge section.
#include "nad/nadprint0.h"

#include "nad/nadapp.h"
#include "nad/nadec0.h"
#include "nad/nadset.h"
#include "nad/nadtable.h"
#include "platform/qeltgrft.h"

#include <initializer_list>

// Prints the partial factors and combination factors of EN 1990 from the annex record, for
// buildings and for bridges. Both sections write a head table, then four factor tables through
// _Four_Tables, then their psi tables. The tables pair label arrays with value arrays by index
// alone, so the order of the labels must be that of the record. The layout rests on print position
// 4: it has to be stored at the top of a row of tables before a table on the right can return to
// it, and the left margin has to be set back afterwards.
static const char END[] = "#END_OF_TEXT\n";

// Indexed by the situation, the same index that picks the factor pairs and the action list in
// _Four_Tables.
static const char* const SITUATION_HEADINGS[NAD_EC0_SITUATIONS] = {
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der ständigen und vorübergehenden "
    "Bemessungssituation\n",
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der außergewöhnlichen Bemessungssituation\n",
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der Erdbebenbemessungssituation\n",
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der Gebrauchstauglichkeits- und "
    "Ermüdungsnachweise\n",
};

// Action numbers count from 1, so action 6 is element 5, the accidental actions, and action 7 the
// earthquake.
static const char* const BUILDING_ACTIONS[NAD_EC0_BUILDING_ACTIONS] = {
    "ständige Lasten", "veränderliche Lasten", "Flüssigkeitsdruck/Maschinenlasten", "Zwang",
    "Vorspannung", "außergewöhnliche Einwirkungen", "Erdbeben",
};

// Element 11, "Bauausführung", is action 12, which the bridge tables leave out. It has to keep its
// place so that action 13 still finds the temperature.
static const char* const BRIDGE_ACTIONS[13] = {
    "ständige Lasten", "Vorspannung linear", "Vorspannung nichtlinear", "Vorspannung lokal",
    "Setzung linear", "Setzung nichtlinear", "Straßenverkehr", "Fußgängerverkehr",
    "Schienenverkehr Lastgruppe 11 bis 31", "Schienenverkehr Lastgr. 16, 17, SW/2",
    "veränderliche Lasten", "Bauausführung", "Temperatur",
};

static const char* const BUILDING_ROWS[NAD_EC0_BUILDING_ROWS] = {
    "Wohn-, Büroräume", "Versammlungs-, Verkaufsräume", "Lagerräume", "Fahrzeuge bis 30 kN",
    "Fahrzeuge bis 160 kN", "Dächer", "Schnee/Eis bis 1000 m ü.NN", "Schnee/Eis über 1000 m ü.NN",
    "Wind", "Temperatur", "Baugrundsetzungen", "sonstige Einwirkungen",
};

// Runs parallel to BUILDING_ROWS. The rows from snow onwards have no category and print a blank
// field.
static const char CATEGORIES[NAD_EC0_BUILDING_ROWS][10] = {
    "A, B", "C, D", "  E ", "  F ", "  G ", "  H ", "", "", "", "", "", "",
};

static const char* const ROAD_ROWS[NAD_EC0_ROAD_ROWS] = {
    "gr1a Doppelachse", "gr1a Gleichmäßig verteilte Last", "gr1a Geh- und Radwegbelastung",
    "gr1b (Einzelachse)", "gr2 (Horizontalkräfte", "gr3 (Gehwegbelastung)",
    "gr4 (LM4 - Menschengedränge)", "gr5 (LM5 - Spezialfahrzeuge)",
    "Wind ständige Bemessungssituation", "Temperatur", "Baugrundsetzungen", "Temperaturlasten",
    "Schneelasten (Bauzeit)", "Lasten aus Bauausführung",
};

// Each label carries one index, that is four escape bytes that take no room in print. "gr1" and
// "gr2" have a blank index and so need the same field width as the others.
static const char* const FOOT_ROWS[NAD_EC0_FOOT_ROWS] = {
    "gr1╬\\ ╬r", "Q╬\\fwk╬r", "gr2╬\\ ╬r", "F╬\\wk╬r", "T╬\\k╬r", "Q╬\\Sn,k╬r", "Q╬\\c╬r",
};

// _Rail_Row picks formats and second lines by the position in this list, so inserting or moving an
// entry means changing the numbers there too.
static const char* const RAIL_ROWS[NAD_EC0_RAIL_ROWS] = {
    "LM 71", "SW/0", "SW/2", "Unbeladener Zug", "HSLM", "Seitenstoä", "Lasten auf Dienstwege",
    "Betriebslastenzug", "Horizontaler Erddruck infolge", "Aerodynamische Einwirkungen",
    "gr11 (LM 71 + SW/0)", "gr12 (LM 71 + SW/0)", "gr13 (Bremsen/Anfahren)",
    "gr14 (Zentrifugalkraft/Seitenstoß)", "gr15 (unbeladener Zug)", "gr16 (SW/2)", "gr17 (SW/2)",
    "gr21 (LM 71 +SW/0)", "gr22 (LM 71 +SW/0)", "gr23 (Bremsen/Anfahren)",
    "gr24 (Zentrifugalkraft/Seitenstoß)", "gr26 (SW/2)", "gr27 (SW/2)", "gr31 (LM 71 +SW/0)",
    "Aerodynamische Einwirkungen", "Allgemeine Lasten aus", "F╬\\wk╬r   ", "F╬\\W╬/**   ╬r",
    "T╬\\k╬r   ", "Q╬\\Sn,k╬r (Bauausführung)   ", "Q╬\\c╬r   ",
};

// The title must bring its own line end; the annex name below it gets one here.
static void _Head_Table(FILE* file, const char* title)
{
    fputs("#SHOWTABLE\n1 1 0\n", file);
    fputs(title, file);
    fprintf(file, " %s\n", NAD_Printed_Name().c_str());
    fputs("0 0 -1 -1\n", file);
    fputs(END, file);
}

// The partial factors of one situation for the listed actions.
struct Factor_Table {
    const char*         widths;   // the column line of the table
    const char*         column;   // the column heading, with the label width
    // Used as a printf format for one string and two doubles, so a changed text must keep these
    // three conversions in order.
    const char*         row;      // a row, with the label width
    // Element 0 belongs to action 1.
    const char* const*  labels;
};

static void _Factor_Table(FILE* file, const Factor_Table& t, int situation,
                          const double (*pairs)[2], std::initializer_list<int> actions)
{
    fputs("#SHOWTABLE\n0 1 1\n", file);
    fputs(SITUATION_HEADINGS[situation], file);
    fputs(t.widths, file);
    fprintf(file, t.column, "Einwirkungsart");
    // Subtracting 1 turns the action number into the index of label and pair alike; the numbers
    // must therefore start at 1 and stay within both arrays. Element 0 of a pair stands under
    // gamma_Fsup, element 1 under gamma_Finf.
    for (int a : actions) fprintf(file, t.row, t.labels[a - 1], pairs[a - 1][0], pairs[a - 1][1]);
    fputs(END, file);
}

// The four tables two by two; the right-hand ones at the given margin.
static void _Four_Tables(FILE* file, const Factor_Table& t, const double (*const pairs[4])[2],
                         const std::initializer_list<int> actions[4], double right_margin)
{
    // Situations 0 and 2 go to the left, 1 and 3 to the right. The caller must have stored
    // position 4 for the first row, and it has to reset the margin afterwards, since the last
    // table leaves it on the right.
    for (int s = 0; s < NAD_EC0_SITUATIONS; s++) {
        // The second row starts here. Position 4 is stored anew after the space is reserved, so
        // that table 3 returns to the height of table 2 and not to the first row.
        if (s == 2) {
            OLI_setYPositionCM(file, 4, 0);
            OLI_setMarginsCM(file, 1, 0, 0);
            OLI_reserveSpaceCM(file, 5.0);
            OLI_storeYPosition(file, 4);
        }
        if (s % 2 == 1) {
            OLI_restoreYPosition(file, 4);
            OLI_setMarginsCM(file, 0x10001, right_margin, 0);
        }
        _Factor_Table(file, t, s, pairs[s], actions[s]);
    }
}

static void _Buildings(FILE* file, const NAD_EC0_Param* p)
{
    OLI_setFlags(file, 0x380);
    OLI_reserveSpaceCM(file, 6.0);
    _Head_Table(file, " Lastfaktoren (Hochbau) des nationalen Anhangs\n");
    OLI_setYPositionCM(file, 1, -0.5);
    // The second factor table returns to this position, so it is stored after the head table and
    // before _Four_Tables.
    OLI_storeYPosition(file, 4);
    OLI_setMarginsCM(file, 1, 0, 0);
    // The numbers 34 and 40 agree with the row format: a blank and the label of 33 make 34, a
    // further blank and a value of 5 make 40. A new label width has to be changed in all three
    // strings.
    const Factor_Table table = {"1 0 -1 -1 2\n 34 40\n", " %-33s  └╬\\Fsup╬r └╬\\Finf╬r\n",
                                " %-33s %5.2lf %5.2lf\n", BUILDING_ACTIONS};
    const double (*const pairs[4])[2] = {p->building_gamma[0], p->building_gamma[1],
                                         p->building_gamma[2], p->building_gamma[3]};
    // All situations list actions 1 to 5. Only the accidental one adds action 6 and only the
    // earthquake one action 7.
    const std::initializer_list<int> actions[4] = {
        {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 5}};
    _Four_Tables(file, table, pairs, actions, 9.5);

    OLI_setYPositionCM(file, 4, 0);
    OLI_setMarginsCM(file, 1, 0, 0);
    OLI_reserveSpaceCM(file, 8.0);
    fputs("#SHOWTABLE\n0 1 1\n", file);
    fputs(" ╬HKombinationsbeiwerte\n", file);
    fputs(" Die Werte in der ©╬\\2E╬r-Spalte sind die ©╬\\2╬r-Werte für die "
          "Erdbebenbemessungssituation\n",
          file);
    fputs("1 0 -1 -1 4\n 30 41 47 53\n", file);
    fprintf(file, " %-30s %-10s  ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r    ©╬\\2E╬r \n", "Einwirkung",
            "Kategorie");
    // Label, category and values share the row index: r = 2 gives "Lagerräume" with category E.
    // The four values stand under psi_0, psi_1, psi_2 and psi_2E.
    for (int r = 0; r < NAD_EC0_BUILDING_ROWS; r++) {
        const double* psi = p->building_psi[r];
        fprintf(file, " %-30s   %-5s   %5.2lf %5.2lf %5.2lf %5.2lf\n", BUILDING_ROWS[r],
                CATEGORIES[r], psi[0], psi[1], psi[2], psi[3]);
    }
    fputs(END, file);
    fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", file);
    fputs(" ╬HAnmerkung:╬r Flüssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, "
          "sonstige Einwirkungen\n",
          file);
    fputs("            sind nicht Teil der EN 1990 (Eurocode).\n", file);
    fputs(END, file);
    OLI_resetMaxMargin(file);
}

// Leaves the table open; the caller prints the rows and then END. The column text is a format that
// takes one string.
static void _Psi_Head(FILE* file, const char* title, const char* widths, const char* column)
{
    fputs("#SHOWTABLE\n0 1 0\n", file);
    fputs(title, file);
    fputs(widths, file);
    fprintf(file, column, "Einwirkung");
}

static void _Rail_Row(FILE* file, int r, const double* psi)
{
    const char* label = RAIL_ROWS[r];
    // These rows show the letter a in place of psi_1, which is explained below the table, and
    // psi[1] is not printed. The letter with its blanks takes 7 characters, as a value of 5 with a
    // blank on either side does, so psi_2 stays in its column.
    if (r == 0 || r == 1 || r == 8) {
        fprintf(file, " %-34s %5.2lf   a   %5.2lf\n", label, psi[0], psi[2]);
    } else if (r == 26 || r == 28 || r == 29 || r == 30) {
        // The field counts escape bytes that are not printed. These labels have one index with
        // four such bytes, so 34 + 4 = 38; row 27 has a third escape and needs 34 + 6 = 40.
        fprintf(file, " %-38s %5.2lf %5.2lf %5.2lf\n", label, psi[0], psi[1], psi[2]);
    } else if (r == 27) {
        fprintf(file, " %-40s %5.2lf %5.2lf %5.2lf\n", label, psi[0], psi[1], psi[2]);
    } else {
        fprintf(file, " %-34s %5.2lf %5.2lf %5.2lf\n", label, psi[0], psi[1], psi[2]);
    }
    // The labels of rows 8 and 25 run over two lines. The values stand on the first, and the
    // second holds only the rest of the text.
    if (r == 8) fprintf(file, " %-34s\n", "Überschreitung der Verkehrslasten");
    if (r == 25) fprintf(file, " %-34s\n", "Instandhaltung für Dienstgehwege");
}

static void _Bridges(FILE* file, const NAD_EC0_Param* p)
{
    OLI_setFlags(file, 0x380);
    OLI_reserveSpaceCM(file, 6.0);
    NAD_App_Current();
    // The extra title table is written only when the selection has optimise set; the head table
    // follows in either case.
    if (NAD_App_Get_Selection()->optimise) {
        fputs("#SHOWTABLE\n1 0 0\n", file);
        fputs(" Nationale Anhänge zu den Eurocodes\n", file);
        fputs("0 0 -1 -1\n", file);
        fputs(END, file);
    }
    _Head_Table(file, " Lastfaktoren (Brückenbau) des nationalen Anhangs\n");
    OLI_setYPositionCM(file, 1, -0.5);
    OLI_storeYPosition(file, 4);
    OLI_setMarginsCM(file, 1, 0, 0);
    const Factor_Table table = {"1 0 -1 -1 2\n 38 44\n", " %-37s  └╬\\Fsup╬r └╬\\Finf╬r\n",
                                " %-37s %5.2lf %5.2lf\n", BRIDGE_ACTIONS};
    const double (*const pairs[4])[2] = {p->bridge_gamma[0], p->bridge_gamma[1],
                                         p->bridge_gamma[2], p->bridge_gamma[3]};
    const std::initializer_list<int> all = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13};
    // Copying an initializer_list does not copy its numbers. The four entries refer to the array
    // behind all, which must therefore live until _Four_Tables has returned.
    const std::initializer_list<int> actions[4] = {all, all, all, all};
    _Four_Tables(file, table, pairs, actions, 9.0);

    OLI_setYPositionCM(file, 4, 0);
    OLI_setMarginsCM(file, 1, 0, 0);
    // Stored again at the top of the psi tables, because the railway table further down returns to
    // this height.
    OLI_storeYPosition(file, 4);
    OLI_reserveSpaceCM(file, 11.0);
    static const char PSI_WIDTHS[] = "1 0 -1 -1 3\n 34 40 46\n";
    static const char PSI_COLUMN[] = " %-33s   ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r \n";
    _Psi_Head(file, " ╬HKombinationsbeiwerte Straßenbrücken\n", PSI_WIDTHS, PSI_COLUMN);
    for (int r = 0; r < NAD_EC0_ROAD_ROWS; r++) {
        fprintf(file, " %-33s %5.2lf %5.2lf %5.2lf\n", ROAD_ROWS[r], p->road_psi[r][0],
                p->road_psi[r][1], p->road_psi[r][2]);
    }
    fputs(END, file);
    _Psi_Head(file, " ╬HKombinationsbeiwerte Fußgängerbrücken\n", PSI_WIDTHS, PSI_COLUMN);
    for (int r = 0; r < NAD_EC0_FOOT_ROWS; r++) {
        // The width 37 is the 33 of the road table and the four escape bytes of the index, so both
        // tables can share PSI_WIDTHS and PSI_COLUMN.
        fprintf(file, " %-37s %5.2lf %5.2lf %5.2lf\n", FOOT_ROWS[r], p->foot_psi[r][0],
                p->foot_psi[r][1], p->foot_psi[r][2]);
    }
    fputs(END, file);

    // The railway table stands on the right, beside the road and footbridge tables printed one
    // below the other on the left.
    OLI_restoreYPosition(file, 4);
    OLI_setMarginsCM(file, 0x10001, 9.0, 0);
    OLI_reserveSpaceCM(file, 12.0);
    _Psi_Head(file, " ╬HKombinationsbeiwerte Eisenbahnbrücken\n", "1 0 -1 -1 3\n 35 41 47\n",
              " %-34s   ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r \n");
    for (int r = 0; r < NAD_EC0_RAIL_ROWS; r++) _Rail_Row(file, r, p->rail_psi[r]);
    fputs(END, file);
    fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", file);
    // Explains the letter a in the psi_1 column: the factor depends on the number of loaded
    // tracks, element 0 for one, 1 for two and 2 for three or more.
    fprintf(file, " ╬Ha ╬r %4.2lf wenn nur 1 Gleis belastet wird\n", p->track_factor[0]);
    fprintf(file, "    %4.2lf wenn 2 Gleise gleichzeitg belastet werden\n", p->track_factor[1]);
    fprintf(file, "    %4.2lf wenn 3 oder mehrere Gleise gleichzeitig\n", p->track_factor[2]);
    fputs("    belastet werden\n", file);
    fputs(END, file);
    // Takes the margin back to the left, so that later output does not start beside the railway
    // table.
    OLI_setMarginsCM(file, 1, 0, 0);
    OLI_resetMaxMargin(file);
}

int NAD_Print_EC0(FILE* file)
{
    const NAD_EC0_Param* p = NAD_Get_EC0();
    if (!file || !p) return 0;
    // The two rules are independent, so both sections, one or none may be printed, buildings
    // first. The result is 0 in every case.
    if (NAD_App_Rule_Visible(0, 0)) _Buildings(file, p);
    if (NAD_App_Rule_Visible(0, 1)) _Bridges(file, p);
    return 0;
}
