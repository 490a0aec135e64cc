// Byte-exact report texts of the partial-internal-forces method, the line
// partial forces and the strain iteration, with values worked independently
// (closed forms of the plate model, hand-made result records).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <string>

#include "support/kx_test_support.h"
#include "verify/plonodes.h"
#include "verify/tsv.h"
#include "verify/tsvprint.h"

namespace {

const double FY = 23.5;
const double MATERIAL[2] = {0, FY};

std::string Format(const char* format, ...)
{
    char text[1000];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

template <typename Print>
std::string Printed(Print print)
{
    FILE* f = tmpfile();
    print(f);
    std::string text = kxtest::Contents(f);
    fclose(f);
    return text;
}

TEST(TSVPrintResult, PlateRoadFullText)
{
    // Welded I 300 x 150 x 7.1 x 10.7 under M_y = 80 % of M_pl.
    const double H = 30, B = 15, S = 0.71, T = 1.07, HW = H - 2 * T;
    TSV_Section_Params p = {};
    p.kind = TSV_TWO_FLANGES;
    p.z_o = -(H - T) / 2, p.z_u = (H - T) / 2, p.b_o = p.b_u = B, p.t_o = p.t_u = T, p.h_w = HW, p.t_w = S;
    const double W_pl = B * T * (H - T) + S * HW * HW / 4, M = 0.8 * FY * W_pl;
    const Section_Check_Forces f = {0, 0, 0, 0, M, 0, 0, 0};
    TSV_Result r;
    ASSERT_EQ(TSV_Partial_Forces_Check(&f, MATERIAL, &p, &r, nullptr), 1);
    const double N_f = FY * B * T, N_s = FY * S * HW;
    const std::string expected =
        "> Teilschnittgrößen Gurt oben:  V╬\\o╬r = 0.00 kN,  M╬\\xp,o╬r = 0.00 kNm,  M╬\\Sa,o╬r = 0.00 kNm\n"
        "> Teilschnittgrößen Gurt unten:  V╬\\u╬r = 0.00 kN,  M╬\\xp,u╬r = 0.00 kNm,  M╬\\Sa,u╬r = 0.00 kNm\n"
        "> Teilschnittgrößen Steg:  V╬\\s╬r = 0.00 kN,  M╬\\xp,s╬r = 0.00 kNm\n" +
        Format("> Teilschnittgrößen Hauptbiegung (Schwerpunkt):  N = 0.00 kN,  M╬\\y,s╬r = %.2f kNm\n", M * 0.01) +
        "> Ausnutzung aus Schub:  U╬\\Í,o╬r = 0.000,  U╬\\Í,u╬r = 0.000,  U╬\\Í,s╬r = 0.000  ê  U╬\\Í╬r = 0.000\n"
        "> Reduktionsfaktoren der Streckgrenzen:   ┴╬\\y,Í,o╬r = 1.000,  ┴╬\\y,Í,u╬r = 1.000,  ┴╬\\y,Í,s╬r = 1.000\n"
        "> Ausnutzung aus Gurtbiegung M╬\\Sa╬r:   U╬\\MS,o╬r = 0.000,  U╬\\MS,u╬r = 0.000  ê  U╬\\MS╬r = 0.000\n" +
        Format("> Grenznormalkräfte Gurt oben:  %.2f kN ¾ N╬\\o╬r ¾ %.2f kN\n", -N_f, N_f) +
        Format("> Grenznormalkräfte Gurt unten:  %.2f kN ¾ N╬\\u╬r ¾ %.2f kN\n", -N_f, N_f) +
        Format("> Grenznormalkräfte Steg:  %.2f kN ¾ N╬\\s╬r ¾ %.2f kN\n", -N_s, N_s) +
        Format("> Ausnutzung Normalkraft:  %.2f kN ¾ N ¾ %.2f kN  ê  U╬\\N╬r = 0.000\n", -2 * N_f - N_s,
               2 * N_f + N_s) +
        Format("> Ausnutzung y-Moment (Schwerpunkt):  %.2f kNm ¾ M╬\\y,s╬r ¾ %.2f kNm  ê  U╬\\My╬r = 0.800\n",
               -FY * W_pl * 0.01, FY * W_pl * 0.01) +
        "> Ausnutzung aus Laststeigerung der Teilschnittgrößen:  U╬\\╠,pl╬r = 0.800\n";
    EXPECT_EQ(Printed([&](FILE* s) { TSV_Print_Result(s, 0, "> ", &r); }), expected);
    EXPECT_EQ(TSV_Print_Result(nullptr, 0, "", &r), 0);
    EXPECT_EQ(TSV_Print_Result(stdout, 0, "", nullptr), 0);
}

TEST(TSVPrintResult, TSectionStoppedAtTheShearStep)
{
    // T 200 x 100, web 1 cm, flange 1 cm: V_z above the web's shear resistance.
    TSV_Section_Params p = {};
    p.kind = TSV_ONE_FLANGE;
    p.z0 = 0.5, p.z_o = -9.5, p.z_w = 0.5, p.b_o = 10, p.t_o = 1, p.h_w = 19, p.t_w = 1;
    const double V = 1.2 * 19 * FY / std::sqrt(3.0);
    const Section_Check_Forces f = {0, 0, V, 0, 0, 0, 0, 0};
    TSV_Result r;
    ASSERT_EQ(TSV_Partial_Forces_Check(&f, MATERIAL, &p, &r, nullptr), 1);
    EXPECT_EQ(r.flags, 0x500010u);
    const std::string expected =
        "Teilschnittgrößen Gurt oben:  V╬\\o╬r = 0.00 kN,  M╬\\xp,o╬r = 0.00 kNm,  M╬\\Sa,o╬r = 0.00 kNm\n" +
        Format("Teilschnittgrößen Steg:  V╬\\s╬r = %.2f kN,  M╬\\xp,s╬r = 0.00 kNm\n", V) +
        "Teilschnittgrößen Hauptbiegung (Schwerpunkt):  N = 0.00 kN,  M╬\\y,s╬r = 0.00 kNm\n"
        "Ausnutzung aus Schub:  U╬\\Í,o╬r = 0.000,  U╬\\Í,s╬r = 1.200  ê  U╬\\Í╬r = 1.200\n";
    EXPECT_EQ(Printed([&](FILE* s) { TSV_Print_Result(s, 0, nullptr, &r); }), expected);
}

TEST(TSVPrintResult, RoundRoad)
{
    TSV_Section_Params p = {};
    p.kind = TSV_ROUND_BAR, p.h_w = 4, p.t_w = 2;
    const Section_Check_Forces f = {10, 0, 0, 0, 0, 0, 0, 0};
    TSV_Result r;
    ASSERT_EQ(TSV_Partial_Forces_Check(&f, MATERIAL, &p, &r, nullptr), 1);
    const double N_pl = M_PI * FY * 4, M_R = 4.0 / 3.0 * FY * 8 * std::sin((1 - 10 / N_pl) * M_PI / 2);
    const std::string expected =
        "Ausnutzung aus Schub:  V = 0.00 kN,  M╬\\xp╬r = 0.00 kNm  ê  U╬\\Í╬r = 0.000\n"
        "Reduktionsfaktor der Streckgrenze:  ┴╬\\y,Í╬r = 1.000\n" +
        Format("Ausnutzung Normalkraft:  %.2f kN ¾ N ¾ %.2f kN,  N = 10.00 kN  ê  U╬\\N╬r = %.3f\n", -N_pl, N_pl,
               10 / N_pl) +
        Format("Ausnutzung Moment:  %.2f kNm ¾ M ¾ %.2f kNm,  M = 0.00 kNm  ê  U╬\\My╬r = %.3f\n", -M_R * 0.01,
               M_R * 0.01, 10 / N_pl) +
        Format("Ausnutzung aus Teilschnittgrößenverfahren:  U╬\\╠╬r = %.3f\n", 10 / N_pl) +
        Format("Ausnutzung aus Laststeigerung der Teilschnittgrößen:  U╬\\╠,pl╬r = %.3f\n", 10 / N_pl);
    EXPECT_EQ(Printed([&](FILE* s) { TSV_Print_Result(s, 0, "", &r); }), expected);
}

TEST(TSVPrintResult, FailureMarkIsNoUtilisation)
{
    TSV_Result r = {};
    r.flags = TSV_U_VALID;
    r.U = 2e6;
    EXPECT_EQ(Printed([&](FILE* s) { TSV_Print_Result(s, 0, "", &r); }),
              "Ausnutzung aus Laststeigerung der Teilschnittgrößen:  U╬\\╠,pl╬r nicht nachweisbar\n");
}

TEST(TSVLineForces, NoHookNoResult)
{
    Line_Forces_Result r;
    r.flags = 77;
    const double material[2] = {0, FY};
    EXPECT_EQ(TSV_Line_Forces(nullptr, material, nullptr, &r, nullptr), 0);
    EXPECT_EQ(r.flags, 0u);
    EXPECT_EQ(r.U_pl, -1.0);
    const Section_Check_Forces f = {1, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(TSV_Line_Forces(&f, material, nullptr, &r, nullptr), 0);
    EXPECT_EQ(Int_Table_Lookup(3, nullptr, 0), 5);
}

// The row table grows and keeps its rows; a count it cannot hold is refused
// without a leak of the header it made.
TEST(TSVLineTable, ReserveFindAndRefusal)
{
    Line_Forces_Table* table = TSV_Line_Table_Reserve(nullptr, 2);
    ASSERT_NE(table, nullptr);
    table->rows[0] = Line_Forces_Row{}, table->rows[1] = Line_Forces_Row{};
    table->rows[0].line = 7, table->rows[1].line = 9;
    ASSERT_EQ(TSV_Line_Table_Reserve(table, 4), table);
    EXPECT_EQ(table->count, 4);
    int index = -1;
    EXPECT_EQ(TSV_Line_Table_Find(table, 9, &index), &table->rows[1]);
    EXPECT_EQ(index, 1);
    EXPECT_EQ(TSV_Line_Table_Reserve(table, 1 << 28), nullptr);
    EXPECT_EQ(table->count, 4);
    TSV_Line_Table_Free(table);
    EXPECT_EQ(TSV_Line_Table_Reserve(nullptr, 1 << 28), nullptr);
}

TEST(TSVPrintLineForces, RowsWeldsAndTheWarpingImbalance)
{
    Line_Forces_Row rows[2] = {};
    rows[0].line = 3, rows[0].part = -1, rows[0].N = 12.5, rows[0].M_y = 250, rows[0].M_z = -100;
    rows[0].V_y = 1, rows[0].V_z = 2, rows[0].T = 300, rows[0].U_sigma = 0.5, rows[0].U_tau = 0.25, rows[0].U = 0.6;
    rows[1].line = 12, rows[1].part = 1, rows[1].kind = 1, rows[1].V_z = 4, rows[1].U = 0.125;
    const Line_Forces_Table table = {rows, 2, 2};
    Line_Forces_Result r = {};
    r.flags = LINE_FORCES_COMPUTED | LINE_FORCES_FACTOR_VALID | LINE_FORCES_NO_WARPING;
    r.f_pl = 2, r.U_pl = 0.5, r.B_R = 30000, r.V_y = 5, r.V_z = 6, r.M_y = 700, r.M_z = 800;
    const Section_Check_Forces f = {0, 0, 0, 0, 0, 0, 0, 20000};
    const std::string expected =
        "* Schnittgrößen bzgl. yz-Richtung in kN, m:  My = 7.00,  Mz = 8.00,  Vy = 5.00,  Vz = 6.00\n"
        "* Teilschnittgrößen der Linien des Querschnitts in kN, m:\n"
        "*   3:   N = 12.50,  My = 2.50,  Mz = -1.00,  Vy = 1.00,  Vz = 2.00,  T = 3.00\n"
        "*  12b:  Schweissnaht:  Vy = 0.00,  Vz = 4.00,  T = 0.00\n"
        "* Ausnutzungen der Linien des Querschnitts\n"
        "*   3:   U╬\\╠╬r = 0.500,  U╬\\Í╬r = 0.250,  U = 0.600\n"
        "*  12b:  Schweissnaht:  U╬\\Í╬r = U = 0.125\n"
        "* max. Lastfaktor (plast.): f╬\\pl╬r = 2.000\n"
        "* Verwölbungsungleichgewicht im Grenzzustand:  úB = 1.000 kNm╬/2╬r\n"
        "* Ausnutzung (ohne Verwölbungsgleichgewicht):  U╬\\pl╬r = 0.500\n";
    EXPECT_EQ(Printed([&](FILE* s) { TSV_Print_Line_Forces(s, 0, "* ", &f, &r, &table); }), expected);
    r.flags = LINE_FORCES_COMPUTED;
    EXPECT_EQ(Printed([&](FILE* s) { TSV_Print_Line_Forces(s, 0, "", &f, &r, nullptr); }),
              "Ausnutzungen der Linien des Querschnitts\n");
}

TEST(PLOPrintResult, FactorTexts)
{
    struct Case {
        uint32_t flags;
        const char* text;
    };
    const Case cases[] = {
        {0x1002000,
         "Keine Schubspannungen vorhanden.\n"
         "max. Lastfaktor der Normalspannungen (plast.): f╬\\╠,pl╬r = 2.000\n"
         "Ausnutzung:  U╬\\╠,pl╬r = 0.500\n"},
        {0x1003000,
         "Keine Schubspannungen vorhanden.\n"
         "Keine Normalspannungen vorhanden.\n"
         "Ausnutzung:  U╬\\╠,pl╬r = 0.500\n"},
        {0x1001000,
         "max. Lastfaktor der Schubspannungen (plast.): f╬\\Í,pl╬r = 4.000\n"
         "Keine Normalspannungen vorhanden.\n"
         "Ausnutzung:  U╬\\╠,pl╬r = 0.500\n"},
        {0x1030000,
         "Lastfaktor der Schubspannungen (plast.): f╬\\Í,pl╬r = 4.000\n"
         "max. Lastfaktor der Normalspannungen (plast.): f╬\\╠,pl╬r = 2.000\n"
         "Verwölbungsungleichgewicht:  úB = 0.100 kNm╬/2╬r\n"
         "Ausnutzung (ohne Verwölbungsgleichgewicht, ohne Iteration der Schubausnutzung):  U╬\\╠,pl╬r = 0.500\n"},
        {0x1020000,
         "Lastfaktor der Schubspannungen (plast.): f╬\\Í,pl╬r = 4.000\n"
         "max. Lastfaktor der Normalspannungen (plast.): f╬\\╠,pl╬r = 2.000\n"
         "Ausnutzung (ohne Iteration der Schubausnutzung):  U╬\\╠,pl╬r = 0.500\n"},
        {0x0001000, ""},
        // A limit factor of 0 gives U = 1e6, a failure mark that never prints as a value.
        {0x1002001,
         "Keine Schubspannungen vorhanden.\n"
         "max. Lastfaktor der Normalspannungen (plast.): f╬\\╠,pl╬r = 2.000\n"
         "Ausnutzung:  U╬\\╠,pl╬r nicht nachweisbar\n"},
    };
    const Section_Check_Forces f = {0, 0, 0, 0, 0, 0, 0, 1000};
    for (const Case& c : cases) {
        PLO_Result r = {};
        r.flags = c.flags, r.f_tau = 4, r.f_pl = 2, r.U_pl = c.flags & 1 ? PLO_NO_LIMIT : 0.5, r.B_R = 1000;
        EXPECT_EQ(Printed([&](FILE* s) { PLO_Print_Result(s, 0, "", &f, &r, nullptr); }), c.text) << c.flags;
    }
    // The limit state's neutral axis and twist with flag 0x10.
    PLO_Result r = {};
    r.flags = 0x10, r.y0 = 1.5, r.z0 = -2.25, r.alpha_na = M_PI / 4, r.w = 12346;
    EXPECT_EQ(Printed([&](FILE* s) { PLO_Print_Result(s, 0, "", &f, &r, nullptr); }),
              "Nulllinie der Grenzdehnungen (plast.):  y╬\\0╬r = 1.50 cm, z╬\\0╬r = -2.25 cm, ║ = 45.000 °\n"
              "Verdrillungsableitung des Grenzzustands (plast.):  ╩ = 1.235 ë/cm╬/2╬r\n");
    // The iteration may leave the axis's angle beyond a whole turn: the list
    // prints its direction within 0 to 360 degrees (435.94 deg is 75.94 deg).
    r.flags = 0x10, r.alpha_na = 435.94 * M_PI / 180;
    const std::string text = Printed([&](FILE* s) { PLO_Print_Result(s, 0, "", &f, &r, nullptr); });
    EXPECT_NE(text.find("║ = 75.940 °"), std::string::npos) << text;
}


// A section free of warping (I_w negligible against I_T: tubes, angles,
// tees) whose warping equilibrium was asked for has no bimoment to hold: the
// line says "wölbfreier Querschnitt", and the imbalance only where a
// bimoment was given (0.1 kNm² = 1000 kNcm²: B f_pl - B_R = 0.1 x 2 - 0 =
// 0.2 kNm²). Where the equilibrium was switched off the line says so, with
// the imbalance.
TEST(PLOPrintResult, WarpingFreeSectionIsNamedInsteadOfTheMissingEquilibrium)
{
    struct Case {
        const char* what;
        uint32_t flags;
        double B;   // kNcm²
        const char* text;
    } cases[] = {
        {"free, no bimoment", 0x1012000 | PLO_WARPING_FREE, 0,
         "Keine Schubspannungen vorhanden.\n"
         "max. Lastfaktor der Normalspannungen (plast.): f╬\\╠,pl╬r = 2.000\n"
         "Ausnutzung (wölbfreier Querschnitt):  U╬\\╠,pl╬r = 0.500\n"},
        {"free, bimoment given", 0x1012000 | PLO_WARPING_FREE, 1000,
         "Keine Schubspannungen vorhanden.\n"
         "max. Lastfaktor der Normalspannungen (plast.): f╬\\╠,pl╬r = 2.000\n"
         "Verwölbungsungleichgewicht:  úB = 0.200 kNm╬/2╬r\n"
         "Ausnutzung (wölbfreier Querschnitt):  U╬\\╠,pl╬r = 0.500\n"},
        {"switched off", 0x1012000, 0,
         "Keine Schubspannungen vorhanden.\n"
         "max. Lastfaktor der Normalspannungen (plast.): f╬\\╠,pl╬r = 2.000\n"
         "Verwölbungsungleichgewicht:  úB = 0.000 kNm╬/2╬r\n"
         "Ausnutzung (ohne Verwölbungsgleichgewicht):  U╬\\╠,pl╬r = 0.500\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Section_Check_Forces f = {0, 0, 0, 0, 0, 0, 0, c.B};
        PLO_Result r = {};
        r.flags = c.flags, r.f_tau = 4, r.f_pl = 2, r.U_pl = 0.5, r.B_R = 0;
        EXPECT_EQ(Printed([&](FILE* s) { PLO_Print_Result(s, 0, "", &f, &r, nullptr); }), c.text);
        // The line partial forces say the same.
        Line_Forces_Result l = {};
        l.flags = LINE_FORCES_FACTOR_VALID | LINE_FORCES_NO_WARPING;
        if (c.flags & PLO_WARPING_FREE) l.flags |= LINE_FORCES_WARPING_FREE;
        l.f_pl = 2, l.U_pl = 0.5, l.B_R = 0;
        const std::string lines = Printed([&](FILE* s) { TSV_Print_Line_Forces(s, 0, "", &f, &l, nullptr); });
        EXPECT_EQ(lines.find("Verwölbungsungleichgewicht") != std::string::npos,
                  std::string(c.text).find("Verwölbungsungleichgewicht") != std::string::npos)
            << lines;
        EXPECT_NE(lines.find(c.flags & PLO_WARPING_FREE ? "(wölbfreier Querschnitt)" : "(ohne Verwölbungsgleichgewicht)"),
                  std::string::npos)
            << lines;
    }
}

}  // namespace
