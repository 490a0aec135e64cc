// A section that is not there carries no force, and no road proves it. A
// road that computed with it found no stress: the stress plane of a
// parametric record of type 0 (no profile) or of an imported polygon section
// without a point gave sigma = 0, "max U = 0.000 < 1 ok" and "Nachweis
// erbracht". Every road that takes the profile's section (thin-walled line
// model, FE net, stress plane, EN 1993-1-1 6.2, partial internal forces,
// strain iteration) refuses such a section by the one decision
// (Profile_Section_Refusal), with the reason in its line, and leaves no
// utilisation: a section without a type, an imported one without its model
// (a line model without a line or with plates of no thickness, a polygon
// model without a point), and one whose area or second moment, by which
// every road divides (sigma = N/A + M_y z/I_y - M_z y/I_z), is zero or no
// finite number. The given section values bring their own and are checked
// by theirs (stressplane_test.cpp).
#include "roads_fixture.h"

#include "lib/memhelp.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

using namespace kxverifyapp;

struct Road {
    const char* label;
    int         kind, elastic, plastic;
};

const Road ROADS[] = {
    {"thin-walled", CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0},
    {"FE net", CHECK_ELASTIC, ELASTIC_FEM, 0},
    {"stress plane", CHECK_ELASTIC, ELASTIC_STRESS_PLANE, 0},
    {"EN 1993-1-1 6.2", CHECK_PLASTIC, ELASTIC_THIN_WALLED, PLASTIC_EC3_6_2},
    {"partial internal forces", CHECK_PLASTIC, ELASTIC_THIN_WALLED, PLASTIC_PARTIAL_FORCES},
    {"strain iteration", CHECK_PLASTIC, ELASTIC_THIN_WALLED, PLASTIC_STRAIN_ITERATION},
};

// The ways a section can be empty: each spoils the welded I 400 x 200 (web 8,
// flanges 12 mm) that the position holds after its preparation.
enum Empty {
    TYPE_ZERO,             // parametric record of type 0, no plates
    LINES_NONE,            // imported line model without a line
    PLATES_WITHOUT_T,      // imported line model whose plates have no thickness
    POLYGON_NONE,          // imported polygon model without a point
    POLYGON_FLAT,          // imported polygon model of three points on a line
    AREA_ZERO,             // A = 0
    AREA_NAN,              // A not a number
    I_Z_ZERO,              // I_z = 0
    I_Y_INFINITE,          // I_y infinite
    DETERMINANT_ZERO,      // I_yz² = I_y I_z: the second moments of a line, which has no area
};

struct Case {
    const char* what;
    Empty       empty;
    const char* reason;   // as the line names it
};

const Case CASES[] = {
    {"type 0", TYPE_ZERO, "kein Profil gewählt (Profiltyp 0)"},
    {"line model without a line", LINES_NONE,
     "importierter Querschnitt ohne Modell: keine Linie mit Blechdicke im Linienmodell"},
    {"line model of plates without thickness", PLATES_WITHOUT_T,
     "importierter Querschnitt ohne Modell: keine Linie mit Blechdicke im Linienmodell"},
    {"polygon model without a point", POLYGON_NONE,
     "importierter Querschnitt ohne Modell: kein Polygon mit Fläche im Polygonmodell"},
    {"polygon model on a line", POLYGON_FLAT,
     "importierter Querschnitt ohne Modell: kein Polygon mit Fläche im Polygonmodell"},
    {"A = 0", AREA_ZERO, "Querschnittswert A = 0 ist nicht positiv und endlich"},
    {"A nan", AREA_NAN, "Querschnittswert A = nan ist nicht positiv und endlich"},
    {"I_z = 0", I_Z_ZERO, "Querschnittswert I_z = 0 ist nicht positiv und endlich"},
    {"I_y inf", I_Y_INFINITE, "Querschnittswert I_y = inf ist nicht positiv und endlich"},
    {"I_yz² = I_y I_z", DETERMINANT_ZERO, "Querschnittswert I_y I_z - I_yz² = 0 ist nicht positiv und endlich"},
};

class SectionExistsTest : public InProcessRoadsTest {
protected:
    // The welded I, prepared, then emptied; its section values stay those of
    // the I unless the case spoils one of them.
    void Build(const Road& road, Empty empty)
    {
        Parametric(PROFILE_I, 400, 8, 200, 12);
        Profile_Record& p = position->profile;
        switch (empty) {
        case TYPE_ZERO:
            p.type = PROFILE_NONE;
            p.h = p.t_w = p.b_fo = p.t_fo = p.b_fu = p.t_fu = 0;
            break;
        case LINES_NONE: Imported(0, 2, 0, 1.0); break;
        case PLATES_WITHOUT_T: Imported(0, 3, 2, 0.0); break;
        case POLYGON_NONE: Imported(1, 0, 0, 0.0); break;
        case POLYGON_FLAT: Imported(1, 3, 0, 0.0); break;
        case AREA_ZERO: p.A = 0; break;
        case AREA_NAN: p.A = std::numeric_limits<double>::quiet_NaN(); break;
        case I_Z_ZERO: p.I_z = 0; break;
        case I_Y_INFINITE: p.I_y = HUGE_VAL; break;
        case DETERMINANT_ZERO: p.I_z = p.I_yz = p.I_y; break;
        }
        Methods(road.kind, road.elastic, road.plastic);
    }
    // The record becomes an imported section of the kind (0 line model, 1
    // polygon model) with nodes on a line along y 100 mm apart and lines
    // between them of thickness t.
    void Imported(int import_kind, int nodes, int lines, double t)
    {
        Profile_Record& p = position->profile;
        p.kind = PROFILE_IMPORTED;
        p.type = PROFILE_NONE;
        p.import_kind = import_kind;
        p.node_count = nodes;
        p.nodes = nodes ? (Import_Node*)Mem_Calloc(__FILE__, __LINE__, "test", nodes, (int)sizeof(Import_Node))
                        : nullptr;
        for (int i = 0; i < nodes; i++) p.nodes[i] = {i + 1, -100.0 * i, 0, 0, import_kind ? -1 : 0};
        p.line_count = lines;
        p.lines = lines ? (Import_Line*)Mem_Calloc(__FILE__, __LINE__, "test", lines, (int)sizeof(Import_Line))
                        : nullptr;
        for (int i = 0; i < lines; i++) p.lines[i] = {i + 1, i + 1, i + 2, t, t, 0, 0, 0, 0, 0};
    }
};

TEST_F(SectionExistsTest, NoRoadVerifiesASectionThatIsNotThere)
{
    for (const Road& road : ROADS) {
        for (const Case& c : CASES) {
            SCOPED_TRACE(std::string(road.label) + ", " + c.what);
            Build(road, c.empty);
            Forces(0, 100e3, 50e6);
            Clear();
            EXPECT_EQ(Verify(0, RESULTS_DETAILED), CHECK_NOT_DONE);
            EXPECT_EQ(R().U_el, 0);
            EXPECT_EQ(R().U_pl, 0);
            EXPECT_EQ(R().U, 0);
            const std::string text = Text();
            EXPECT_TRUE(Has(text, std::string("Querschnitt: ") + c.reason + "  ê  Nachweis nicht geführt")) << text;
            EXPECT_FALSE(Has(text, "Nachweis  U")) << text;
        }
    }
}

}  // namespace
