// nadprint2.cpp - print tables of the EN 1992 annex values.
// Many parameters exist in two forms, chosen by the record's form switches: 1
// the annex fixes a value, otherwise it fixes a factor in the formula of the
// standard, and an annex with national rules (number not 0) may point to its
// own text ("s. NA-DE"). Rule 30 selects the gamma_c, gamma_s set A and the
// rows that belong to it; rule 31 adds the bridge values.
#include "nad/nadprint2.h"

#include "nad/nadapp.h"
#include "nad/nadec2.h"
#include "nad/nadnorm.h"
#include "nad/nadset.h"
#include "nad/nadtable.h"
#include "platform/qeltgrft.h"

// Prints the concrete annex values held in one NAD_EC2_Param record as German text tables, each
// closed by the end marker. NAD_Print_EC2 writes the annex head, runs the rule filter, prints the
// buildings table, and then adds the fire and bridge tables if their flags are on. The section
// helpers take the record and the flag array and write rows in clause order, so the order of the
// calls is the order on paper. Rows with two forms go through _Form or choose between two format
// strings. Helpers for rows shared by buildings and bridges take plain values and, where the
// number differs, the clause text.
static const char END[] = "#END_OF_TEXT\n";
// Names for three positions in the flag array from NAD_EC2_Show_Flags; the other positions are
// used as plain numbers. The highest index read here is 32, so the array needs at least 33
// entries.
enum { SET_A = 30, BRIDGES = 31, FIRE = 27 };

// Writes the first text for a form switch of 1, else the national text when
// the annex has national rules and one is given, else the formula text; the
// value goes into the chosen format.
static void _Form(FILE* file, int form, int national, double value, const char* fixed,
                  const char* national_text, const char* formula)
{
    // A form of 1 wins even if the annex has national rules. With form 2, national set and a text
    // given, the text is printed; with form 2 and a null text, the formula is printed. Both fixed
    // and formula must hold exactly one conversion for a double, because they are used as printf
    // formats with this single value.
    if (form == 1) {
        fprintf(file, fixed, value);
    } else if (national && national_text) {
        // The national text is written as it stands, so the value does not appear in it and a
        // percent sign would need no doubling.
        fputs(national_text, file);
    } else {
        fprintf(file, formula, value);
    }
}

// Prints the partial factors of concrete and steel by design situation. The index order is
// persistent, fatigue, seismic, accidental, and it must be the same in the concrete and steel
// arrays because each row takes one entry from both.
static void _Gamma_Pairs(FILE* file, const NAD_EC2_Param* p, const int* rule)
{
    // Concrete and steel test the same flag, so a row cannot mix a factor of set A with one of set
    // B.
    const double* gc = rule[SET_A] ? p->gamma_c_a : p->gamma_c_b;
    const double* gs = rule[SET_A] ? p->gamma_s_a : p->gamma_s_b;
    // The closing %s takes the description together with its newline, so each text passed in has
    // to end the row itself. A factor of 1.5 fills its five columns as "1.50 ", which keeps the
    // second factor in line.
    static const char PAIR[] = "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        %s";
    fputs(" 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für Beton und "
          "Betonstahl\n",
          file);
    fprintf(file, PAIR, gc[0], gs[0], "ständige und vorübergehende Bemessungssituation\n");
    // One flag switches the fatigue, seismic and accidental rows together; the persistent row
    // above and the serviceability row below are printed without it.
    if (rule[1]) {
        fprintf(file, PAIR, gc[1], gs[1], "Bemessungssituation für Ermüdung\n");
        fprintf(file, PAIR, gc[2], gs[2], "Bemessungssituation für Erdbeben\n");
        fprintf(file, PAIR, gc[3], gs[3], "außergewöhnliche Bemessungssituation\n");
    }
    fprintf(file, " 2.4.2.4(2)   └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        Grenzzustand der "
                  "Gebrauchstauglichkeit\n",
            p->gamma_c_ser, p->gamma_s_ser);
    // These rows need two flags, since the caller enters this function only if rule 0 is on. The
    // record keeps both upper values first and then both lower ones, so a row pairs entry 0 with
    // 2, or 1 with 3.
    if (rule[BRIDGES]) {
        fputs(" 5.10.9(1)P                                 Streuung der Vorspannkraft\n", file);
        fprintf(file, "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Sofortiger oder ohne "
                      "Verbund\n",
                p->prestress[0], p->prestress[2]);
        fprintf(file, "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Nachträglicher "
                      "Verbund\n",
                p->prestress[1], p->prestress[3]);
    }
}

// Serves both the buildings and the bridge table. The caller passes clause texts padded to 14
// characters, which keeps the symbols in one column for " 3.1.6(1)P    " as well as for "
// 3.1.6(101)P  ", and it decides on its own conditions which of the two rows appear.
static void _Alpha_cc_ct(FILE* file, const char* clauses[2], double cc, double ct, int show_cc,
                         int show_ct)
{
    if (show_cc) {
        fprintf(file, "%sÓ╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert für die "
                      "Betondruckfestigkeit\n",
                clauses[0], cc);
    }
    if (show_ct) {
        fprintf(file, "%sÓ╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert für die "
                      "Betonzugfestigkeit\n",
                clauses[1], ct);
    }
}

// Prints one row per exposure class with two covers side by side, followed by the single cover
// values for stainless steel, added protection and the allowance in design.
static void _Cover(FILE* file, const NAD_EC2_Param* p)
{
    fputs(" 4.4.1.2(5)   Exp.Kl.  C╬\\min,dur╬r  úc╬\\dur,└╬r    Mindestbetondeckung in "
          "Abhängigkeit von der\n",
          file);
    // Rows 0 and 1 also carry the descriptions of the two value columns, and row 1 carries the
    // clause number of the second one. The remaining rows hold just the name and values.
    for (int k = 0; k < NAD_EC2_EXPOSURE_CLASSES; k++) {
        const char* format =
            k == 0 ? "              %5s      %-5.2lf     %-5.2lf    Expositionsklasse "
                     "C╬\\min,dur╬r [cm]\n"
            : k == 1 ? " 4.4.1.2(6)   %5s      %-5.2lf     %-5.2lf    Mindestbetondeckung: "
                       "additives Sicherheitselement úc╬\\dur,└╬r [cm]\n"
                     : "              %5s      %-5.2lf     %-5.2lf    \n";
        // The format is picked at run time, so all three variants must take a string and two
        // doubles in this order. A name such as XC1 is set right-aligned in five columns, with two
        // blanks before it.
        fprintf(file, format, p->exposure_name[k], p->c_min_dur[k], p->dc_dur_gamma[k]);
    }
    fprintf(file, " 4.4.1.2(7)   úc╬\\dur,st╬r  = %-5.2lf             Mindestbetondeckung: "
                  "Verwendung von rostfreiem Stahl [cm]\n",
            p->dc_dur_st);
    fprintf(file, " 4.4.1.2(8)   úc╬\\dur,add╬r = %-5.2lf             Mindestbetondeckung: Beton "
                  "mit zusätzlichem Schutz [cm]\n",
            p->dc_dur_add);
    fprintf(file, " 4.4.1.3(1)P  úc╬\\dev╬r     = %-5.2lf             Vorhaltemaß für die "
                  "Betondeckung [cm]\n",
            p->dc_dev);
}

// Prints k_1 to k_6 from an array that starts at 0, so k_2 is k[1] and k_6 is k[5]. Just k_2 and
// k_4 have a form switch; the other four are plain numbers.
static void _Redistribution(FILE* file, const NAD_EC2_Param* p)
{
    // The formats in this group take the subscript as an int first and then the value as a double.
    // The two switched ones end without a newline, because the caller adds the rest of the row.
    static const char K_FORMULA[] = "              k╬\\%d╬r = %-5.2lf(0.6+0.0014/¥╬\\cu2╬r)   ";
    static const char K_FIXED[] = "              k╬\\%d╬r = %-5.2lf                    ";
    static const char K_PLAIN[] = "              k╬\\%d╬r = %-5.2lf                                \n";
    const double* k = p->k_redistribution;
    fprintf(file, " 5.5(4)       k╬\\1╬r = %-5.2lf                    Umlagerung: Beiwerte zur "
                  "Ermittlung des erlaubten\n",
            k[0]);
    // With form 1 a value of 1.25 is printed alone; with another form it becomes the factor in
    // 1.25(0.6+0.0014/eps_cu2). The description is written separately afterwards, so both forms
    // share it.
    fprintf(file, p->form_k2 == 1 ? K_FIXED : K_FORMULA, 2, k[1]);
    fputs("            Umlagerungsverhältnisses\n", file);
    fprintf(file, K_PLAIN, 3, k[2]);
    fprintf(file, p->form_k4 == 1 ? K_FIXED : K_FORMULA, 4, k[3]);
    fputs("            \n", file);
    fprintf(file, K_PLAIN, 5, k[4]);
    fprintf(file, K_PLAIN, 6, k[5]);
}

// The shear lines of 6.2.2 and 6.2.3 that buildings and bridges share: the
// formula factor of v_min, the cot theta limits and nu_1.
static void _V_Min(FILE* file, int form, double factor)
{
    // National is passed as 0 with a null text, so there are two outcomes here: the fixed value or
    // the formula. The formula has four decimals, which shows a factor such as 0.0525 in full,
    // while the fixed value is given with three. Both formats bring their own newline.
    _Form(file, form, 0, factor, "              Ã╬\\min╬r = %-5.3lf                  \n", nullptr,
          "              Ã╬\\min╬r = %6.4lf/└╬\\c╬r k╬/3/2╬r f╬\\ck╬r╬/1/2╬r  \n");
}

// Takes the lower limit first. The limits have no form switch and are printed as plain numbers,
// for example 1.00 and 2.50.
static void _Cot_Theta(FILE* file, double lower, double upper)
{
    fprintf(file, " 6.2.3(2)     min cot ░ = %-5.2lf             untere Grenze der "
                  "Druckstrebenneigung\n",
            lower);
    fprintf(file, "              max cot ░ = %-5.2lf             obere Grenze der "
                  "Druckstrebenneigung\n",
            upper);
}

static void _Nu_1(FILE* file, int form, double nu1)
{
    // Both formats leave the row open and are padded for the description that follows. With a
    // value of 0.6 the formula form reads 0.600(1 - f_ck/250), the fixed form just 0.600.
    _Form(file, form, 0, nu1, "              Ã╬\\1╬r = %-5.3lf                    ", nullptr,
          "              Ã╬\\1╬r = %-5.3lf(1 - f╬\\ck╬r/250)       ");
    fputs("Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n", file);
}

static void _Alpha_cw(FILE* file, const char* clause, double alpha_cw)
{
    fprintf(file, "%sÓ╬\\cw╬r = %-5.2lf                   Beiwert zur Berücksichtigung des "
                  "Spannungszustands im Druckgurt\n",
            clause, alpha_cw);
}

static void _Fatigue_k1(FILE* file, const char* clause, double k1)
{
    fprintf(file, "%sk╬\\1╬r = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung der "
                  "Bemessungsfestigkeit des\n",
            clause, k1);
    fputs("                                                      Betons\n", file);
}

// Prints the minimum column reinforcement on one or two lines. Neither format of the first part
// ends the line, so the description always lands behind the last part written and closes the row.
static void _Column_Minimum(FILE* file, int form, double factor, double second)
{
    _Form(file, form, 0, factor, " 9.5.2(2)     A╬\\s,min╬r = %-5.2lf        ", nullptr,
          " 9.5.2(2)     A╬\\s,min╬r = %5.3lf N╬\\Ed╬r/f╬\\yd╬r");
    // A second value of zero means that there is no further limit, and the small threshold treats
    // tiny remainders as zero too. With 0.1 and 0.002 the formula form gives 0.100 N_Ed/f_yd and,
    // on the next line, the limit 0.002 A_c.
    if (second > 0.0001) fprintf(file, "\n                     ‗ %-5.3lf A╬\\c╬r     ", second);
    fputs("        Mindestbewehrung für Stützen [cm²]\n", file);
}

// Prints the shear, torsion and joint rows. Rule 10 is the main switch for shear, and rows that
// depend on set A test that flag as well; torsion depends on rule 11 alone.
static void _Shear(FILE* file, const NAD_EC2_Param* p, const int* rule)
{
    const int a = rule[SET_A];
    if (rule[10] && a) {
        fprintf(file, " 6.2.2(1)     C╬\\Rd,c╬r = %5.2lf / └╬\\c╬r            Beiwerte zur Ermittlung "
                      "des Querkraftwiderstandes\n",
                p->c_rdc_factor);
        _V_Min(file, p->form_v_min, p->v_min_factor);
        fprintf(file, "              k╬\\1╬r = %-5.2lf                    \n", p->k1_shear);
    }
    // Opened again without the set A test, because this strength reduction row is printed for
    // either set, and it has to stay between the 6.2.2(1) and 6.3.2(4) rows.
    if (rule[10]) {
        _Form(file, p->form_nu, 0, p->nu, " 6.2.2(6)     Ã╬\\V╬r = %-5.3lf                    ",
              nullptr, " 6.2.2(6)     Ã╬\\V╬r = %-5.3lf(1 - f╬\\ck╬r/250)       ");
        fputs("Festigkeitsabminderungsbeiwert für Querkraft\n", file);
    }
    if (rule[11]) {
        // Torsion has its own value but shares the form switch with shear, so both rows appear as
        // fixed values or both as formulas.
        _Form(file, p->form_nu, 0, p->nu_t, " 6.3.2(4)     Ã╬\\T╬r = %-5.3lf                    ",
              nullptr, " 6.3.2(4)     Ã╬\\T╬r = %-5.3lf(1 - f╬\\ck╬r/250)       ");
        fputs("Festigkeitsabminderungsbeiwert für Torsion\n", file);
    }
    if (rule[10] && a) {
        _Cot_Theta(file, p->cot_theta_min, p->cot_theta_max);
        _Alpha_cw(file, " 6.2.3(3)     ", p->alpha_cw);
        _Nu_1(file, p->form_nu1, p->nu1);
    }
    // The flange rows need the general shear flag as well as their own, so switching off rule 10
    // removes them too.
    if (rule[10] && rule[15]) {
        fprintf(file, " 6.2.4(4)     cot ░╬\\fz╬r = %-5.2lf               Anschlüsse: "
                      "Druckstrebenneigung für Zuggurte\n",
                p->cot_theta_f_tension);
        fprintf(file, "              cot ░╬\\fd╬r = %-5.2lf               Anschlüsse: "
                      "Druckstrebenneigung für Druckgurte\n",
                p->cot_theta_f_compression);
        fprintf(file, " 6.2.4(6)     k = %-5.2lf                     Anschlüsse: Beiwert für die "
                      "aufnehmbare Zugspannung ohne\n",
                p->k_joint);
        fputs("                                                        Anschlussbewehrung\n", file);
    }
    if (rule[10] && rule[16]) {
        // The first joint row carries the clause and the description. The stored name is a word
        // stem to which the format adds the German ending, so "glatt" would print as "glatte
        // Fugen". Both formats must take three doubles and a string.
        for (int j = 0; j < NAD_EC2_JOINTS; j++) {
            fprintf(file,
                    j == 0 ? " 6.2.5(1)     c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf  Fugen: "
                             "Rauhigkeitsbeiwerte für %se Fugen\n"
                           : "              c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf         %se "
                             "Fugen\n",
                    p->joint_c[j], p->joint_mu[j], p->joint_nu[j], p->joint_name[j]);
        }
    }
}

// Prints the fatigue, crack width, slenderness and bar spacing rows, each group under its own
// flag.
static void _Serviceability(FILE* file, const NAD_EC2_Param* p, const int* rule)
{
    if (rule[17]) {
        fprintf(file, " 6.8.4(1)     └╬\\F,fat╬r = %-5.2lf                Ermüdung: "
                      "Sicherheitsbeiwert für die Einwirkungen\n",
                p->gamma_f_fat);
    }
    // The load factor above needs rule 17 only, while this row needs set A too. The bridge table
    // prints its own row through the same helper without asking for set A.
    if (rule[17] && rule[SET_A]) _Fatigue_k1(file, " 6.8.7(1)     ", p->k1_fatigue);
    if (rule[18]) {
        static const char MORE[] = "                                                   "
                                   "abgeschlossenem Rissbild\n";
        fprintf(file, " 7.3.4(3)     k╬\\3╬r = %-5.2lf                    Risse: Beiwert zur "
                      "Ermittlung des maximalen Rissabstands bei\n",
                p->k3_crack);
        fputs(MORE, file);
        fprintf(file, "              k╬\\4╬r = %-5.3lf                    Risse: Beiwert zur "
                      "Ermittlung des maximalen Rissabstands bei\n",
                p->k4_crack);
        fputs(MORE, file);
    }
    if (rule[19]) {
        // The order of the names has to match the order of k_system in the record, since one index
        // picks both.
        static const char* const SYSTEMS[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke",
                                               "Kragträger"};
        // The width and precision of 11 pad short names and cut long ones, so the equals signs
        // line up: "Einfeld" gets four blanks. The first two rows are written outside the loop
        // because they carry the description.
        fprintf(file, " 7.4.2(2)     K╬\\%-11.11s╬r = %-5.2lf          Verformungen ohne direkte "
                      "Berechnung (Biegeschlankheit):\n",
                SYSTEMS[0], p->k_system[0]);
        fprintf(file, "              K╬\\%-11.11s╬r = %-5.2lf          Beiwert zur "
                      "Berücksichtigung des statischen Systems\n",
                SYSTEMS[1], p->k_system[1]);
        for (int i = 2; i < 5; i++) {
            fprintf(file, "              K╬\\%-11.11s╬r = %-5.2lf\n", SYSTEMS[i], p->k_system[i]);
        }
    }
    if (rule[20]) {
        fprintf(file, " 8.2(2)       k╬\\1╬r = %-5.2lf                    Stababstände: Beiwert für "
                      "den lichten Abstand zwischen\n",
                p->k1_bar_spacing);
        fputs("                                                          parallelen Betonstählen "
              "oder Stahllagen\n",
              file);
    }
}

// Prints the minimum reinforcement and support rows. The beam, shear and wall minimums can be
// replaced by a pointer to the national text; the column minimum has no such variant and needs set
// A.
static void _Detailing(FILE* file, const NAD_EC2_Param* p, const int* rule, int national)
{
    if (rule[21]) {
        // The formula text spans two lines and leaves the second open, so the description follows
        // the lower bound. With a factor of 0.26 the first line shows 0.26 f_ctm/f_yk b_t d; the
        // 0.0013 on the second is fixed text and does not follow the record.
        _Form(file, p->form_as_min, national, p->as_min_factor,
              " 9.2.1.1(1)   A╬\\s,min╬r = %-5.2lf cm²            ",
              " 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE               ",
              " 9.2.1.1(1)   A╬\\s,min╬r = %5.2lf f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d\n"
              "                     ‗ 0.0013 b╬\\t╬r d          ");
        fputs("Mindestbewehrung für Balken und Platten [cm²]\n", file);
    }
    if (rule[22]) {
        fprintf(file, " 9.2.1.2(1)   ╗╬\\1╬r = %-5.2lf                    Mindeststützmomente an "
                      "gelenkigen Endauflagern:\n",
                p->beta1);
        fputs("                                            Anteil des größten Feldmoments am "
              "Stützmoment\n",
              file);
    }
    if (rule[23]) {
        fprintf(file, " 9.2.1.4(1)   ╗╬\\2╬r = %-5.2lf                    Verankerung der unteren "
                      "Bewehrung an Endauflagern:\n",
                p->beta2);
        fputs("                                            Mindestanteil der größten "
              "Feldbewehrung an der unteren Bew.\n",
              file);
    }
    if (rule[24]) {
        _Form(file, p->form_rho_w_min, national, p->rho_w_min_factor,
              " 9.2.2(5)     ╦╬\\w,min╬r = %-5.3lf                ",
              " 9.2.2(5)     ╦╬\\w,min╬r s. NA-DE               ",
              " 9.2.2(5)     ╦╬\\w,min╬r = %5.3lf f╬\\ck╬r╬/1/2╬r / f╬\\yk╬r   ");
        fputs("Mindestbewehrungsgrad der Querkraftbewehrung\n", file);
    }
    if (rule[25] && rule[SET_A]) {
        _Column_Minimum(file, p->form_as_min_col, p->as_min_col_factor, p->as_min_col_factor2);
    }
    if (rule[26]) {
        _Form(file, p->form_as_vmin, national, p->as_vmin_factor,
              " 9.6.2(1)     A╬\\s,vmin╬r = %-5.2lf               ",
              " 9.6.2(1)     A╬\\s,vmin╬r s. NA-DE              ",
              " 9.6.2(1)     A╬\\s,vmin╬r = %5.3lf A╬\\c╬r            ");
        fputs("Vertikale Mindestbewehrung für Wände [cm²]\n", file);
    }
}

// Prints the lightweight concrete rows. Strength factors, shear and torsion have separate flags,
// and national rules play no part here.
static void _Lightweight(FILE* file, const NAD_EC2_Param* p, const int* rule)
{
    if (rule[4]) {
        fprintf(file, " 11.3.5(1)    Ó╬\\lcc╬r = %-5.2lf                  Leichtbeton: "
                      "Abminderungsbeiwert für die Betondruckfestigkeit\n",
                p->alpha_lcc);
        fprintf(file, " 11.3.5(2)    Ó╬\\lct╬r = %-5.2lf                  Leichtbeton: "
                      "Abminderungsbeiwert für die Betonzugfestigkeit\n",
                p->alpha_lct);
    }
    // These two formats hold neither clause nor newline, because the shear row and the torsion row
    // both use them after writing their own beginning. One switch, form_nu_l, selects the format
    // for both rows.
    static const char NU_L_FIXED[] = "Ã╬\\l╬r = %-5.3lf ┴╬\\1╬r                 ";
    static const char NU_L_FORMULA[] = "Ã╬\\l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250)  ";
    if (rule[14]) {
        fprintf(file, " 11.6.1(1)    C╬\\lRd,c╬r = %4.2lf / └╬\\c╬r            Leichtbeton: Beiwerte "
                      "zur Ermittlung des Querkraftwiderstandes\n",
                p->c_lrdc_factor);
        _Form(file, p->form_vl_min, 0, p->vl_min_factor,
              "              Ã╬\\l,min╬r = %-5.3lf                ", nullptr,
              "              Ã╬\\l,min╬r = %6.4lf k╬/3/2╬r f╬\\lck╬r╬/1/2╬r  ");
        fputs("             \n", file);
        fprintf(file, "              k╬\\l1╬r = %4.2lf                                 \n", p->kl1);
        fputs(" 11.6.1(2)    ", file);
        fprintf(file, p->form_nu_l == 1 ? NU_L_FIXED : NU_L_FORMULA, p->nu_l);
        fputs("Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft\n", file);
    }
    if (rule[12]) {
        fputs("              ", file);
        fprintf(file, p->form_nu_l == 1 ? NU_L_FIXED : NU_L_FORMULA, p->nu_l_torsion);
        fputs("Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion\n", file);
    }
    // Rule 14 is tested a second time so that the torsion row, which has its own flag, can stand
    // between the shear rows of 11.6.1 and 11.6.2.
    if (rule[14]) {
        _Form(file, p->form_nu1_l, 0, p->nu1_l,
              " 11.6.2(1)    Ã╬\\1l╬r = %-5.3lf ┴╬\\1╬r                ", nullptr,
              " 11.6.2(1)    Ã╬\\1l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250) ");
        fputs("Leichtbeton: Beiwert zur Ermittlung der maximalen\n", file);
        fputs("                                                         Querkrafttragfähigkeit\n",
              file);
    }
}

// Prints the plain concrete rows: the strength factors under rule 5 and the shear factor under
// rule 13.
static void _Plain_Concrete(FILE* file, const NAD_EC2_Param* p, const int* rule, int national)
{
    if (rule[5]) {
        fprintf(file, " 12.3.1(1)    Ó╬\\cc,pl╬r = %-5.2lf                unbew.Beton: "
                      "Abminderungsbeiwert für die Betondruckfestigkeit\n",
                p->alpha_cc_pl);
        fprintf(file, "              Ó╬\\ct,pl╬r = %-5.2lf                unbew.Beton: "
                      "Abminderungsbeiwert für die Betonzugfestigkeit\n",
                p->alpha_ct_pl);
    }
    if (rule[13]) {
        // This row has no form switch. National rules alone decide, and then the record's kp is
        // not printed; the second description line below belongs to both variants.
        if (national) {
            fputs(" 12.6.3(2)    k╬\\p╬r s. NA-DE                   unbew.Beton: Beiwert zur "
                  "Ermittlung der Bemessungsspannung\n",
                  file);
        } else {
            fprintf(file, " 12.6.3(2)    k╬\\p╬r = %-5.2lf                    unbew.Beton: Beiwert "
                          "zur Ermittlung der Bemessungsspannung\n",
                    p->kp);
        }
        fputs("                                                         bei der "
              "Querkraftbemessung\n",
              file);
    }
}

// Prints the main table, calling the section helpers in clause order. It runs the rule filter
// itself, so it can be called without NAD_Print_EC2. A null file or a null record prints nothing,
// and the result is 0 on every path.
int NAD_Print_EC2_Buildings(FILE* file)
{
    const NAD_EC2_Param* p = NAD_Get_EC2();
    if (!file || !p) return 0;
    // The filter runs before the flags are fetched, and this single flag array is then passed to
    // every section.
    NAD_EC2_Rule_Filter();
    const int* rule = NAD_EC2_Show_Flags();
    const int national = p->number != 0;
    NAD_Print_Title_Table(file, NORM_EN_1992_1_1, 1);
    NAD_Print_Value_Head(file);
    if (rule[0]) _Gamma_Pairs(file, p, rule);
    const char* clauses[2] = {" 3.1.6(1)P    ", " 3.1.6(2)P    "};
    // In the buildings table both strength factors depend on set A in addition to their own flags;
    // the bridge table asks for the own flags only.
    _Alpha_cc_ct(file, clauses, p->alpha_cc, p->alpha_ct, rule[2] && rule[SET_A],
                 rule[3] && rule[SET_A]);
    if (rule[6]) _Cover(file, p);
    if (rule[32]) {
        // The record stores the denominator of the inclination, so 200 is printed as 1/200.
        // Decimals are rounded away.
        fprintf(file, " 5.2(6)       ░╬\\0╬r = 1/%-5.0lf                  Imperfektion: Grundwert "
                      "der Schiefstellung\n",
                p->theta0_denominator);
    }
    if (rule[7]) _Redistribution(file, p);
    if (rule[8]) {
        _Form(file, p->form_lambda_lim, national, p->lambda_lim_factor,
              " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf                  ",
              " 5.8.3.1(1)   ┼╬\\lim╬r s. NA-DE                 ",
              " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf / n╬/1/2╬r           ");
        fputs("Grenzwert der Schlankheit für Einzeldruckglieder\n", file);
    }
    if (rule[9]) {
        fprintf(file, " 5.8.6(3)     └╬\\cE╬r = %-5.2lf                   Teilsicherheitsbeiwert "
                      "für den E-Modul beim Nachweis\n",
                p->gamma_ce);
        fputs("                                            der Knicksicherheit (Th. II. O. im "
              "Zust. 2)\n",
              file);
    }
    _Shear(file, p, rule);
    _Serviceability(file, p, rule);
    _Detailing(file, p, rule, national);
    _Lightweight(file, p, rule);
    _Plain_Concrete(file, p, rule, national);
    fputs(END, file);
    return 0;
}

// Prints the fire design table. The caller has already tested the fire flag and the record, so
// neither is checked here; rules 28 and 29 add the high-strength concrete rows.
static void _Fire(FILE* file, const NAD_EC2_Param* p, const int* rule)
{
    OLI_reserveSpaceCM(file, 4.0);
    NAD_Print_Title_Table(file, NORM_EN_1992_1_2, 0);
    OLI_setMarginsCM(file, 1, 0, 0);
    NAD_Print_Value_Head(file);
    // Both class texts are 16 characters long and fill the field exactly. A class other than 1 is
    // shown as class N.
    fprintf(file, " 3.2.3(5)     Klasse %16s       Betonstahl-Klasse zur Beschreibung der "
                  "Spannungs-Dehnungs-\n",
            p->steel_class_fire == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)");
    fputs("                                            beziehung bei erhöhten Temperaturen\n", file);
    // With a switch of 1 the conductivity is one of the two limit curves and the row refers to the
    // design options. Otherwise the factor interpolates between them: 0 gives the lower limit, 1
    // the upper and 0.5 the middle.
    if (p->thermal_switch == 1) {
        fputs(" 3.3.3(1)     ┼╬\\c╬r = ┼╬\\co╬r oder ┼╬\\cu╬r             ", file);
        fputs("thermische Leitfähigkeit des Betons\n", file);
        fputs("              s. Bemessungsoptionen         ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r "
              "unterer Grenzwert n. 3.3.3(2)\n",
              file);
    } else {
        fprintf(file, " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\cu╬r + %5.3lf (┼╬\\co╬r-┼╬\\cu╬r)    ",
                p->lambda_c_factor);
        fputs("thermische Leitfähigkeit des Betons\n", file);
        fputs("                                            ┼╬\\co╬r oberer Grenzwert, ┼╬\\cu╬r "
              "unterer Grenzwert n. 3.3.3(2)\n",
              file);
    }
    fprintf(file, " 6.1(5)       Klasse %1d (Tabelle 6.1N)       hochfester Beton: Beton-Klasse zur "
                  "Beschreibung der\n",
            p->concrete_class_fire);
    fputs("                                                              Festigkeitsreduktion\n",
          file);
    if (rule[28]) {
        fprintf(file, " 6.4.2.1(3)   k = %-5.3lf                     hochfester Beton: Beiwert für "
                      "die Querschnittsreduktion\n",
                p->k_fire);
    }
    if (rule[29]) {
        fprintf(file, " 6.4.2.2(2)   k╬\\m╬r = %-5.3lf                    hochfester Beton: Beiwert "
                      "für die Momententragfähigkeit\n",
                p->km_fire);
        fputs("                                                              bei "
              "Brandbeanspruchung in der Zugzone\n",
              file);
    }
    fputs(END, file);
}

// Prints the bridge table from the record's bridge fields, reusing the row helpers of the
// buildings table. It tests the bridge flag itself but does not run the rule filter, so it works
// with the flags as they stand when it is called.
int NAD_Print_EC2_Bridges(FILE* file)
{
    const NAD_EC2_Param* p = NAD_Get_EC2();
    if (!file || !p) return 0;
    const int* rule = NAD_EC2_Show_Flags();
    if (!rule[BRIDGES]) return 0;
    const double* b = p->bridge;   // alpha_cc, alpha_ct, C_Rd,c, v_min, k1, cot min, max, alpha_cw, nu1, k1 fat
    OLI_reserveSpaceCM(file, 4.0);
    NAD_Print_Title_Table(file, NORM_EN_1992_2, 0);
    OLI_setMarginsCM(file, 1, 0, 0);
    NAD_Print_Value_Head(file);
    const char* clauses[2] = {" 3.1.6(101)P  ", " 3.1.6(102)P  "};
    _Alpha_cc_ct(file, clauses, b[0], b[1], rule[2], rule[3]);
    if (rule[10]) {
        fprintf(file, " 6.2.2(101)   C╬\\Rd,c╬r = %5.2lf / └╬\\c╬r            Beiwerte zur "
                      "Ermittlung des Querkraftwiderstandes\n",
                b[2]);
        // The bridge values have form switches of their own, so v_min can be a fixed value here
        // while the buildings table shows the formula.
        _V_Min(file, p->form_bridge_v_min, b[3]);
        fprintf(file, "              k╬\\1╬r = %-5.2lf                    \n", b[4]);
        _Cot_Theta(file, b[5], b[6]);
        _Alpha_cw(file, " 6.2.3(103)   ", b[7]);
        _Nu_1(file, p->form_bridge_nu1, b[8]);
    }
    if (rule[17]) _Fatigue_k1(file, " 6.8.7(101)   ", b[9]);
    // This flag also controls the alpha_cc row above. The stress factors k_1 to k_5 are stored
    // from index 0, so k_3 for the steel stress is k[2].
    if (rule[2]) {
        const double* k = p->k_stress;
        fprintf(file, " 7.2(102)     k╬\\1╬r = %-5.2lf                    Beiwert zur Ermittlung der "
                      "zul. Betondruckspannung\n",
                k[0]);
        fprintf(file, " 7.2(3)       k╬\\2╬r = %-5.2lf                    Beiwert zur Ermittlung der "
                      "Betondruckspannung für\n",
                k[1]);
        fputs("                                                        lineares Kriechen\n", file);
        fprintf(file, " 7.2(3)       k╬\\3╬r = %-5.2lf                    Beiwert zur Ermittlung der "
                      "Stahlspannung\n",
                k[2]);
        fprintf(file, " 7.2(3)       k╬\\4╬r = %-5.2lf                    Beiwert zur Ermittlung der "
                      "Stahlspannung für\n",
                k[3]);
        fputs("                                                        indirekte Einwirkungen\n",
              file);
        fprintf(file, " 7.2(3)       k╬\\5╬r = %-5.2lf                    Beiwert zur Ermittlung der "
                      "Spannstahlspannung\n",
                k[4]);
    }
    if (rule[25]) {
        _Column_Minimum(file, p->form_bridge_as_min_col, p->bridge_as_min[0], p->bridge_as_min[1]);
    }
    fputs(END, file);
    return 0;
}

// Prints the whole chapter: annex head, buildings, then fire and bridges on demand. Each table
// writes its own end marker, so one run can produce up to three.
int NAD_Print_EC2(FILE* file)
{
    if (!file) return 0;
    OLI_setFlags(file, 0x380);
    OLI_reserveSpaceCM(file, 6.0);
    NAD_Print_Annex_Head(file);
    OLI_setYPositionCM(file, 1, -0.5);
    NAD_EC2_Rule_Filter();
    NAD_Print_EC2_Buildings(file);
    const int* rule = NAD_EC2_Show_Flags();
    const NAD_EC2_Param* p = NAD_Get_EC2();
    // The record is tested here because _Fire reads it straight away; the buildings and bridge
    // functions fetch and test it themselves.
    if (rule[FIRE] && p) _Fire(file, p, rule);
    if (rule[BRIDGES]) NAD_Print_EC2_Bridges(file);
    return 0;
}
