// The ranges of the values a user hands in, each at its edges: the value just
// inside is read, the value just outside refused on its line with one German
// line naming the file, the line, the field and the token, as each program
// refuses a file (the batch run: exit code 2, no print list; weldlist: exit
// code 1, no print list, docs/connection-checks.md). The ranges:
// - lengths of the plates in the weld files, 0 to 100 m (docs/connection-
//   checks.md, as the profile's dimensions in docs/position-file.md);
// - forces, moments and stresses of the weld files within ±1e30 (as the
//   forces of a position and of a bolt group);
// - partial factors of a resistance, 1.0 to 2.0, of masonry and adhesive
//   bonds up to 4.0 (docs/data.md): in the position file, the annex file and
//   the profile weld file;
// - the graphic scale of the print control, 0 to 1000 (docs/position-file.md).
// A value beyond these made the list print a 309-digit thickness, lose a
// failed check or the picture, or end with exit 4 instead of the line.
#include "app_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

enum File_Kind { WELD_JOINT, PROFILE_WELD, POSITION, ANNEX };

struct Range_Edge {
    const char* what;
    File_Kind   kind;
    const char* anchor;   // the line holding it (annex), or null: line counts from 1
    int         line;
    int         token;    // of the line, from 1
    const char* value;
    const char* refusal;  // parts of the refusal line in order, split at '|' where the
                          // line has a letter beyond ASCII (the console writes UTF-8,
                          // this source CP850), or null: read
};

// examples/weldlist/fillet_joint.txt: line 5 plate 1's t, b, l; line 19
// options, force input, N_Ed, V_p,Ed, M_s,Ed, V_s,Ed, F_Ed (3), σ⊥, τ⊥, τ∥,
// F_w,Ed, σ_w,Ed, side, packing plate, M_p,Ed. profile_weld_he400a.txt: line
// 2 gamma_M2; line 4 N … M_x; line 6 the plate's t, b, l. ABCD0001_05.INP:
// line 3 the partial factors (genormt, gamma_M0, …), line 28 the print
// control (scale token 6). Deutschland.NAD: the EC3-1 factors gamma_M0,
// gamma_M1, gamma_M2 after the version; EC6 gamma_M …; EC9's eighth
// factor gamma_Ma.
const char EC3[] = " 4 1.000000 1.100000 1.250000";
const char EC6[] = " 1.500000 1.300000 1.200000 1.000000";
const char EC9[] = " 1.100000 1.100000 1.250000 1.250000 1.250000 1.100000 1.250000 3.000000 1.000000";

const Range_Edge EDGES[] = {
    {"weld joint plate t 100 m", WELD_JOINT, nullptr, 5, 1, "100000", nullptr},
    {"weld joint plate t above 100 m", WELD_JOINT, nullptr, 5, 1, "100001",
     "Zeile 5, Block Blech: t = 100001 mm liegt nicht zwischen 0 und 100000 mm"},
    {"weld joint plate t 1e308", WELD_JOINT, nullptr, 5, 1, "1e308", "t = 1e+308 mm liegt nicht zwischen"},
    // A plate without thickness is no part to be welded (it was read and the
    // joint verified).
    {"weld joint plate t 0", WELD_JOINT, nullptr, 5, 1, "0", "Zeile 5, Block Blech: Blech 1: t = 0 mm"},
    {"weld joint plate t negative", WELD_JOINT, nullptr, 5, 1, "-0.001",
     "Zeile 5, Block Blech: t = -0.001 mm liegt nicht zwischen 0 und 100000 mm"},
    {"weld joint plate b above 100 m", WELD_JOINT, nullptr, 5, 2, "100001", "Zeile 5, Block Blech: b = 100001 mm"},
    {"weld joint plate l above 100 m", WELD_JOINT, nullptr, 5, 3, "100001", "Zeile 5, Block Blech: l = 100001 mm"},
    {"packing plate t_p negative", WELD_JOINT, nullptr, 15, 1, "-1", "Zeile 15, Block Blech: t = -1 mm"},
    {"weld joint N_Ed 1e30", WELD_JOINT, nullptr, 19, 3, "1e30", nullptr},
    {"weld joint N_Ed above 1e30", WELD_JOINT, nullptr, 19, 3, "1.0001e30",
     "Zeile 19, Block Schwei|verbindung: N_Ed = 1.0001e+30 liegt nicht zwischen -1e+30 und 1e+30"},
    {"weld joint N_Ed -1e30", WELD_JOINT, nullptr, 19, 3, "-1e30", nullptr},
    {"weld joint N_Ed below -1e30", WELD_JOINT, nullptr, 19, 3, "-1.0001e30", "N_Ed = -1.0001e+30 liegt nicht"},
    {"weld joint V_s,Ed 1e308", WELD_JOINT, nullptr, 19, 6, "1e308",
     "Zeile 19, Block Schwei|verbindung: V_s,Ed = 1e+308"},
    {"weld joint F_Ed(tau_par) above", WELD_JOINT, nullptr, 19, 9, "1.0001e30", "F_Ed(tau_par) = 1.0001e+30"},
    {"weld joint sigma_w,Ed above", WELD_JOINT, nullptr, 19, 14, "-1.0001e30", "sigma_w,Ed = -1.0001e+30"},
    {"weld joint M_p,Ed above", WELD_JOINT, nullptr, 19, 17, "1.0001e30", "M_p,Ed = 1.0001e+30"},
    {"profile weld plate t 100 m", PROFILE_WELD, nullptr, 6, 1, "100000", nullptr},
    {"profile weld plate t above 100 m", PROFILE_WELD, nullptr, 6, 1, "100001", "Zeile 6, Block Blech: t = 100001 mm"},
    {"profile weld N 1e30", PROFILE_WELD, nullptr, 4, 1, "-1e30", nullptr},
    {"profile weld N above 1e30", PROFILE_WELD, nullptr, 4, 1, "-1.0001e30",
     "Zeile 4, Block Profilschwei|ung: N = -1.0001e+30 liegt nicht zwischen -1e+30 und 1e+30"},
    {"profile weld M_x above 1e30", PROFILE_WELD, nullptr, 4, 6, "1e308",
     "Zeile 4, Block Profilschwei|ung: M_x = 1e+308"},
    // EN 1993-1-8 Table 2.1: gamma_M2 = 1.25 recommended.
    {"profile weld gamma_M2 2.0", PROFILE_WELD, nullptr, 2, 1, "2.0", nullptr},
    {"profile weld gamma_M2 above 2.0", PROFILE_WELD, nullptr, 2, 1, "2.000001",
     "Zeile 2, Block Profilschwei|ung: gamma_M2 = 2.000001 ist gr|er als 2.0"},
    {"profile weld gamma_M2 1.0", PROFILE_WELD, nullptr, 2, 1, "1.0", nullptr},
    {"profile weld gamma_M2 below 1.0", PROFILE_WELD, nullptr, 2, 1, "0.999999",
     "gamma_M2 = 0.999999 ist kleiner als 1.0"},
    // The user's factors (genormt 0): EN 1993-1-1 6.1 Note 2B recommends 1.0,
    // 1.0, 1.25.
    {"position gamma_M0 2.0", POSITION, nullptr, 3, 2, "2.000000", nullptr},
    {"position gamma_M0 above 2.0", POSITION, nullptr, 3, 2, "2.000001",
     "Zeile 3, Block Teilsicherheitsbeiwerte: Teilsicherheitsbeiwert gamma_M0 = 2.000001 ist gr|er als 2.0"},
    {"position gamma_M0 1e308", POSITION, nullptr, 3, 2, "1e308", "gamma_M0 = 1e+308 ist gr|er als 2.0"},
    {"position gamma_M2 above 2.0", POSITION, nullptr, 3, 4, "2.01", "gamma_M2 = 2.01 ist gr|er als 2.0"},
    {"scale 1:1000", POSITION, nullptr, 28, 6, "1000.000000", nullptr},
    {"scale above 1:1000", POSITION, nullptr, 28, 6, "1000.001",
     "Zeile 28, Block Ausdrucksteuerung: Ma|stab = 1000.001 liegt nicht zwischen 0 und 1000"},
    {"scale 1e308", POSITION, nullptr, 28, 6, "1e308", "Ma|stab = 1e+308 liegt nicht zwischen 0 und 1000"},
    {"scale 0", POSITION, nullptr, 28, 6, "0.000000", nullptr},
    {"scale negative", POSITION, nullptr, 28, 6, "-0.001", "Ma|stab = -0.001 liegt nicht zwischen 0 und 1000"},
    {"annex gamma_M2 2.0", ANNEX, EC3, 0, 4, "2.000000", nullptr},
    {"annex gamma_M2 above 2.0", ANNEX, EC3, 0, 4, "2.000001",
     "Deutschland.NAD: Zeile 199, Block EC3-1: Teilsicherheitsbeiwert gamma_M2 = 2.000001 ist gr|er als 2.0"},
    {"annex gamma_M2 1e6", ANNEX, EC3, 0, 4, "1e6", "gamma_M2 = 1e+06 ist gr|er als 2.0"},
    // EN 1996-1-1 2.4.3: masonry up to 3.0.
    {"annex masonry gamma_M 4.0", ANNEX, EC6, 0, 1, "4.000000", nullptr},
    {"annex masonry gamma_M above 4.0", ANNEX, EC6, 0, 1, "4.000001",
     "Block EC6: Teilsicherheitsbeiwert gamma_M = 4.000001 ist gr|er als 4.0"},
    // EN 1999-1-1 Table 8.1: adhesive bonded joints 3.0.
    {"annex gamma_Ma 4.0", ANNEX, EC9, 0, 8, "4.000000", nullptr},
    {"annex gamma_Ma above 4.0", ANNEX, EC9, 0, 8, "4.000001",
     "Block EC9: Teilsicherheitsbeiwert gamma_Ma = 4.000001 ist gr|er als 4.0"},
    {"annex gamma_Mw above 2.0", ANNEX, EC9, 0, 5, "2.000001",
     "Block EC9: Teilsicherheitsbeiwert gamma_Mw = 2.000001 ist gr|er als 2.0"},
};

// Where the line (from 1) begins, npos when the text has none.
size_t Line_Start(const std::string& text, int line)
{
    size_t at = 0;
    for (int l = 1; l < line && at != std::string::npos; l++) {
        at = text.find('\n', at);
        if (at != std::string::npos) at++;
    }
    return at;
}

// The line (from 1) with its token (from 1) replaced, the rest as it stands.
std::string Replace_Token(const std::string& text, int line, int token, const std::string& with)
{
    size_t at = Line_Start(text, line);
    if (at == std::string::npos) return "";
    const size_t end = text.find('\n', at);
    for (int t = 1;; t++) {
        while (at < end && (text[at] == ' ' || text[at] == '\t')) at++;
        if (at >= end) return "";
        size_t stop = at;
        while (stop < end && !isspace((unsigned char)text[stop])) stop++;
        if (t == token) return text.substr(0, at) + with + text.substr(stop);
        at = stop;
    }
}

// The line (from 1) replaced as a whole.
std::string Replace_Line(const std::string& text, int line, const std::string& with)
{
    const size_t at = Line_Start(text, line);
    const size_t end = at == std::string::npos ? at : text.find('\n', at);
    return end == std::string::npos ? "" : text.substr(0, at) + with + text.substr(end);
}

// Each part of the pattern (split at '|') in text, one after the other.
bool Holds_In_Order(const std::string& text, const std::string& pattern)
{
    size_t at = 0, from = 0;
    while (true) {
        const size_t bar = pattern.find('|', from);
        const std::string part = pattern.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
        at = text.find(part, at);
        if (at == std::string::npos) return false;
        at += part.size();
        if (bar == std::string::npos) return true;
        from = bar + 1;
    }
}

int Line_Of(const std::string& text, const char* anchor)
{
    const size_t at = text.find(anchor);
    if (at == std::string::npos) return 0;
    int line = 1;
    for (size_t i = 0; i < at; i++) line += text[i] == '\n';
    return line;
}

class ValueRanges : public kxapp::AppTest {
protected:
    std::string err;

    static std::string Shipped(const std::string& relative)
    {
        return kxtest::Read_All(kxapp::Source_File(relative), "<none>");
    }
    // weldlist on the text: its exit code, standard error in err.
    int Run_Weldlist(const std::string& text)
    {
        const std::string in = Path("in.txt"), out = Path("out.vav");
        remove(out.c_str());
        if (!kxtest::Write_File(in, text)) return -1;
        const std::string command = "env DATA='" + Path("DATA") + "' DRAM='" + Path("DRAM") + "' '" KX_WELDLIST "' '" +
                                    in + "' '" + out + "' 2>'" + Path("err.txt") + "'";
        const int status = system(command.c_str());
        err = kxtest::Read_All(Path("err.txt"));
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The batch run of example 05 (its partial factors the user's where the
    // factor line is given).
    int Run_Example(const std::string& position)
    {
        remove(Path("ABCD0001_05.VAV").c_str());
        if (!kxtest::Write_File(Path("ABCD0001_05.INP"), position) ||
            !kxtest::Write_File(Path("ABCD_05.TXT"), Shipped("examples/kx-ec3k5/ABCD_05.TXT")))
            return -1;
        return Run_Batch_Program(5, &err);
    }
    bool List_Written(const std::string& name) { return access(Path(name).c_str(), F_OK) == 0; }
};

TEST_F(ValueRanges, EachRangeAtItsEdges)
{
    const std::string joint = Shipped("examples/weldlist/fillet_joint.txt");
    const std::string weld = Shipped("examples/weldlist/profile_weld_he400a.txt");
    // Example 05 with the user's factors of EN 1993-1-1 6.1 Note 2B.
    const std::string position = Replace_Token(Shipped("examples/kx-ec3k5/ABCD0001_05.INP"), 3, 1, "0");
    const std::string annex = kxtest::Read_All(Path("DATA/NAD/Deutschland.NAD"));
    for (const std::string* text : {&joint, &weld, &position, &annex}) ASSERT_FALSE(text->empty());
    for (const Range_Edge& e : EDGES) {
        SCOPED_TRACE(e.what);
        const int line = e.anchor ? Line_Of(annex, e.anchor) : e.line;
        ASSERT_GT(line, 0);
        int code = -1, refused_code = 0;
        std::string list;
        if (e.kind == WELD_JOINT || e.kind == PROFILE_WELD) {
            const std::string mutated = Replace_Token(e.kind == WELD_JOINT ? joint : weld, line, e.token, e.value);
            ASSERT_FALSE(mutated.empty());
            code = Run_Weldlist(mutated);
            refused_code = 1;
            list = "out.vav";
        } else {
            const std::string& source = e.kind == ANNEX ? annex : position;
            const std::string mutated = Replace_Token(source, line, e.token, e.value);
            ASSERT_FALSE(mutated.empty());
            if (e.kind == ANNEX) {
                ASSERT_TRUE(kxtest::Write_File(Path("DATA/NAD/Deutschland.NAD"), mutated));
            }
            code = Run_Example(e.kind == ANNEX ? Replace_Token(position, 3, 1, "1") : mutated);
            ASSERT_TRUE(kxtest::Write_File(Path("DATA/NAD/Deutschland.NAD"), annex));
            refused_code = 2;
            list = "ABCD0001_05.VAV";
        }
        if (e.refusal) {
            EXPECT_EQ(code, refused_code) << err;
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            EXPECT_TRUE(Holds_In_Order(err, e.refusal)) << err;
            EXPECT_FALSE(List_Written(list));
        } else {
            EXPECT_NE(code, refused_code) << err;
            EXPECT_NE(code, -1) << err;
            EXPECT_EQ(err.find("Zeile"), std::string::npos) << err;
            EXPECT_TRUE(List_Written(list)) << err;
        }
    }
}

// Every material block of every file is bounded by the position's material
// bounds (profile/material.cpp), each refusal naming the file's line, the
// field and its token: the position's material and its profile's copy
// (example 05, lines 6 and 12), the weld joint's plates and packing plate
// (fillet_joint.txt, lines 7, 12, 17), the profile weld's end plate and
// profile (profile_weld_he400a.txt, lines 8 and 14); the bolt group holds no
// material. The ultimate strain eps_u of the settings (example 05, line 30,
// token 8) lies above the yield strain of the position's material. Ranges:
// nu between 0 and 0.5 and G = E / (2 (1 + nu)) between E/3 and E/2 of the
// metals' moduli (EN 1993-1-1 3.2.6: nu = 0.3, G = 81000 N/mm²; EN 1999-1-1
// 3.2.5: 27000 N/mm²); f_u at or above f_y in every family (f_u = f_y was
// refused by the weld reader alone, an alloy's f_u below f_o raised to f_o
// without a word); a stainless steel's one pair (EN 1993-1-4 Table 2.1), its
// other bands not taken (the weld reader judged them); beta_w of a welded
// plate from 0.8 to 1.0 (EN 1993-1-8 Table 4.1); eps_u above f_y / E (S235:
// 235 / 210000 = 1.119 per mille), at most 1000 per mille, or 0 (the
// engines' 150).
struct Material_Edge {
    const char* what;
    File_Kind   kind;
    int         line;
    const char* values;   // the material's values line, or null: the token below
    int         token;
    const char* value;
    const char* refusal;  // as in Range_Edge
};

// A user's S235 (EN 1993-1-1 Table 3.1), 6082 T6 (EN 1999-1-1 Table 3.2a:
// 260/310 N/mm²) and 1.4301 (EN 1993-1-4 Table 2.1, plate: 210/520 N/mm²):
// grade, user defined, f_y, f_u, beta_w, E, nu, G, alpha_T, the three bands.
#define S235_HEAD " 0 1 0 0 0.8 210000"
#define S235_BANDS " 235 360 215 360 215 360"
const char USER_S235[] = S235_HEAD " 0.3 80769.230769 1.2" S235_BANDS;
const char USER_ALLOY[] = " 42 1 0 0 0 70000 0.3 26923.076923 2.3 260 310 260 310 260 310";

const Material_Edge MATERIAL_EDGES[] = {
    {"position S235 as the user's", POSITION, 6, USER_S235, 0, nullptr, nullptr},
    {"position nu 5", POSITION, 6, S235_HEAD " 5 80769.230769 1.2" S235_BANDS, 0, nullptr,
     "Zeile 6, Block Material: Feld nu \"5\": Querdehnzahl nu = 5 liegt nicht zwischen 0 und 0.5"},
    {"position nu 0", POSITION, 6, S235_HEAD " 0 80769.230769 1.2" S235_BANDS, 0, nullptr, "Feld nu \"0\""},
    {"position G 0", POSITION, 6, S235_HEAD " 0.3 0 1.2" S235_BANDS, 0, nullptr,
     "Zeile 6, Block Material: Feld G \"0\": Schubmodul G = 0 N/mm| liegt nicht zwischen 20000 und 115000"},
    {"position f_u = f_y", POSITION, 6, S235_HEAD " 0.3 80769.230769 1.2 235 235 215 215 215 215", 0, nullptr,
     nullptr},
    {"position alloy f_u below f_o", POSITION, 6, " 42 1 0 0 0 70000 0.3 26923.076923 2.3 260 259.5 260 310 260 310",
     0, nullptr,
     "Zeile 6, Block Material: Feld f_u1 \"259.5\": Zugfestigkeit f_u = 259.5 N/mm| ist kleiner als die "
     "0,2%-Dehngrenze f_o = 260"},
    {"profile's copy f_y 1e308", POSITION, 12, S235_HEAD " 0.3 80769.230769 1.2 1e308 360 215 360 215 360", 0, nullptr,
     "Zeile 12, Block Profil: Profil \"IPE300\", Material: Feld f_y1 \"1e308\": Streckgrenze f_y1 = 1e+308 N/mm"},
    {"profile's copy nu 5", POSITION, 12, S235_HEAD " 5 80769.230769 1.2" S235_BANDS, 0, nullptr,
     "Zeile 12, Block Profil: Profil \"IPE300\", Material: Feld nu \"5\""},
    {"profile's copy as the user's", POSITION, 12, USER_S235, 0, nullptr, nullptr},
    {"eps_u 1e308", POSITION, 30, nullptr, 8, "1e308",
     "Zeile 30, Block Einstellungen: Feld eps_u \"1e308\": Bruchdehnung eps_u = 1e+308 mm/m liegt nicht zwischen "
     "der Flie|dehnung f_y/E = 1.12 mm/m und 1000 mm/m"},
    {"eps_u 0.5", POSITION, 30, nullptr, 8, "0.5", "Feld eps_u \"0.5\": Bruchdehnung eps_u = 0.5 mm/m"},
    {"eps_u negative", POSITION, 30, nullptr, 8, "-150", "Feld eps_u \"-150\""},
    {"eps_u 1000.001", POSITION, 30, nullptr, 8, "1000.001", "Feld eps_u \"1000.001\""},
    {"eps_u 1000", POSITION, 30, nullptr, 8, "1000", nullptr},
    {"eps_u 1.12", POSITION, 30, nullptr, 8, "1.12", nullptr},
    {"eps_u 0", POSITION, 30, nullptr, 8, "0", nullptr},
    {"weld joint plate 1 nu 5", WELD_JOINT, 7, S235_HEAD " 5 80769.230769 1.2" S235_BANDS, 0, nullptr,
     "Zeile 7, Block Blech: Blech 1, Material: Feld nu \"5\": Querdehnzahl nu = 5"},
    {"weld joint plate 2 G 0", WELD_JOINT, 12, S235_HEAD " 0.3 0 1.2" S235_BANDS, 0, nullptr,
     "Zeile 12, Block Blech: Blech 2, Material: Feld G \"0\": Schubmodul G = 0 N/mm"},
    {"weld joint plate 1 f_u = f_y", WELD_JOINT, 7, S235_HEAD " 0.3 80769.230769 1.2 235 235 215 215 215 215", 0,
     nullptr, nullptr},
    {"weld joint plate 1 stainless", WELD_JOINT, 7, " 26 1 0 0 1 200000 0.3 76923.076923 1.2 210 520 0 0 0 0", 0,
     nullptr, nullptr},
    {"packing plate f_y 1e308", WELD_JOINT, 17, S235_HEAD " 0.3 80769.230769 1.2 1e308 360 215 360 215 360", 0,
     nullptr,
     "Zeile 17, Block Blech: Futterblech, Material: Feld f_y1 \"1e308\": Streckgrenze f_y1 = 1e+308 N/mm"},
    {"packing plate beta_w 0.1", WELD_JOINT, 17, " 0 1 0 0 0.1 210000 0.3 80769.230769 1.2" S235_BANDS, 0, nullptr,
     "Zeile 17, Block Blech: Futterblech, Material: Feld beta_w \"0.1\": Korrelationsbeiwert beta_w = 0.1"},
    {"packing plate as the user's", WELD_JOINT, 17, USER_S235, 0, nullptr, nullptr},
    {"end plate G 1e308", PROFILE_WELD, 8, S235_HEAD " 0.3 1e308 1.2" S235_BANDS, 0, nullptr,
     "Zeile 8, Block Blech: Blech, Material: Feld G \"1e308\""},
    {"profile nu 5", PROFILE_WELD, 14, S235_HEAD " 5 80769.230769 1.2" S235_BANDS, 0, nullptr,
     "Zeile 14, Block Profil: Profil \"HE400A\", Material: Feld nu \"5\""},
    {"profile f_u = f_y", PROFILE_WELD, 14, S235_HEAD " 0.3 80769.230769 1.2 235 235 215 215 215 215", 0, nullptr,
     nullptr},
};

TEST_F(ValueRanges, EveryMaterialBlockHasThePositionsBounds)
{
    const std::string joint = Shipped("examples/weldlist/fillet_joint.txt");
    const std::string weld = Shipped("examples/weldlist/profile_weld_he400a.txt");
    const std::string position = Shipped("examples/kx-ec3k5/ABCD0001_05.INP");
    for (const Material_Edge& e : MATERIAL_EDGES) {
        SCOPED_TRACE(e.what);
        const bool welds = e.kind != POSITION;
        std::string text = e.kind == WELD_JOINT ? joint : e.kind == PROFILE_WELD ? weld : position;
        text = e.values ? Replace_Line(text, e.line, e.values) : Replace_Token(text, e.line, e.token, e.value);
        ASSERT_FALSE(text.empty());
        // An alloy is the material of an aluminium position (material kind,
        // line 4); one within the bounds goes to the section solver, which
        // this test does not install (tests/app/position_test.cpp reads it).
        if (e.values && strncmp(e.values, USER_ALLOY, 4) == 0) text = Replace_Token(text, 4, 1, "1");
        const int code = welds ? Run_Weldlist(text) : Run_Example(text);
        const int refused_code = welds ? 1 : 2;
        if (e.refusal) {
            EXPECT_EQ(code, refused_code) << err;
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            EXPECT_TRUE(Holds_In_Order(err, e.refusal)) << err;
            EXPECT_FALSE(List_Written(welds ? "out.vav" : "ABCD0001_05.VAV"));
        } else {
            EXPECT_NE(code, refused_code) << err;
            EXPECT_NE(code, -1) << err;
            EXPECT_EQ(err.find("Zeile"), std::string::npos) << err;
            EXPECT_TRUE(List_Written(welds ? "out.vav" : "ABCD0001_05.VAV")) << err;
        }
    }
}

// No print list holds a number that is none: "nan", "-nan" or "inf" as a
// word of its own (not inside one, as in "infolge"). Each shipped example,
// the weld list's three and example 05 with the graphic scale at the edges
// of its range (1 : 1000, and 1 : 0.0011, just above the 0.001 that means
// automatic); 1 : 1e308 once put "-nan" into the picture's window and the
// viewer dropped the picture.
std::string Not_A_Number_In(const std::string& list)
{
    static const std::regex WORD("(^|[^A-Za-z])[-+]?(nan|inf)([^A-Za-z]|$)", std::regex::icase);
    std::smatch m;
    if (!std::regex_search(list, m, WORD)) return "";
    const size_t at = (size_t)m.position(0);
    return list.substr(at < 60 ? 0 : at - 60, 80);
}

TEST_F(ValueRanges, NoPrintListHoldsANumberThatIsNone)
{
    // example 08 solves its section with the built Tiverk (without it the run
    // fails for its environment and writes no list)
    ASSERT_EQ(symlink(KX_TIVERK_PROGRAM, Path("EXEC/tiverk").c_str()), 0);
    for (int file_id = 3; file_id <= 8; file_id++) {
        SCOPED_TRACE(file_id);
        char title[32];
        snprintf(title, sizeof title, "ABCD_%02d.TXT", file_id);
        const std::string input = Position_File_Name(file_id, ".INP");
        for (const std::string& name : {input, std::string(title)})
            ASSERT_TRUE(kxtest::Write_File(Path(name), Shipped("examples/kx-ec3k5/" + name)));
        EXPECT_EQ(Run_Batch_Program(file_id, &err), 1) << err;   // each example has a failing combination
        const std::string list = kxtest::Read_All(Path(Position_File_Name(file_id, ".VAV")), "");
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(Not_A_Number_In(list), "");
    }
    const std::string example = Shipped("examples/kx-ec3k5/ABCD0001_05.INP");
    for (const char* scale : {"1000.000000", "0.001100"}) {
        SCOPED_TRACE(scale);
        EXPECT_EQ(Run_Example(Replace_Token(example, 28, 6, scale)), 1) << err;
        const std::string list = kxtest::Read_All(Path("ABCD0001_05.VAV"), "");
        ASSERT_NE(list.find(std::string("stab 1:") + (scale[0] == '1' ? "1000.0" : "0.0")), std::string::npos);
        EXPECT_EQ(Not_A_Number_In(list), "");
    }
    for (const char* name : {"fillet_joint.txt", "profile_weld_he400a.txt", "bolt_group.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Run_Weldlist(Shipped(std::string("examples/weldlist/") + name)), 0) << err;
        const std::string list = kxtest::Read_All(Path("out.vav"), "");
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(Not_A_Number_In(list), "");
    }
    // The scan finds what it looks for.
    EXPECT_NE(Not_A_Number_In("Grafic 2 -nan 0.5"), "");
    EXPECT_NE(Not_A_Number_In("U = inf"), "");
    EXPECT_EQ(Not_A_Number_In("infolge Torsion, Information"), "");
}

}  // namespace
