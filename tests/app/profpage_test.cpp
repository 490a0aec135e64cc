// The profile input block of the cross-section page, driven headless by
// event scripts: the catalogue profile by name, the dimension rows of every
// parametrised type with a dimension the geometry check refuses and its
// correction, rolled and welded corners, the simple input's copied values,
// the type list and its message, the picture with the check's complaint,
// and a verification that refuses a section the check refuses.
#include "tests/app/profpage_fixture.h"

#include "app/position.h"
#include "lib/codepage.h"
#include "lib/draw_helpers.h"
#include "profile/profgeom.h"
#include "profile/profil.h"
#include "profile/profimport.h"

#include <sys/stat.h>

#include <cmath>
#include <cstring>

using kxpage::PageTest;

namespace {

const int ALL_BUT_NONE[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, -1};

class ProfilePage : public PageTest {
protected:
    Profile_Record profile;
    int detailed = 1;
    const int* allowed = ALL_BUT_NONE;
    int flags = 0;
    int bottom = 0;

    void SetUp() override
    {
        PageTest::SetUp();
        memset(&profile, 0, sizeof profile);
        Profile_Clear(&profile);
        // the block and, beside it, the section's picture, as on the page
        build = [this]() {
            int y = 20;
            bottom = Profile_Input_Page(&profile, area, 10, &y, 22, 18, 8, 1, allowed, flags, 0,
                                        detailed, 0, 1, nullptr);
            Add_Profile_Picture_to_SVA(&profile, area, 420, 40, 630, 300);
        };
    }
    void TearDown() override
    {
        Profile_Clear(&profile);
        PageTest::TearDown();
    }

    void Parametric(int type)
    {
        profile.kind = PROFILE_PARAMETRIC;
        profile.type = type;
    }

    // The reason the picture's box shows instead of the section: its red
    // lines, wrapped within the box, joined again; *first its first line.
    static std::string Reason_Shown(SVA_Item** first = nullptr)
    {
        std::string shown;
        const int red = Nearest_RGB_Color(255, 0, 0);
        for (SVA_Item* i = First(); i; i = i->next) {
            if (i->type != SVA_TEXT || !i->text || i->colour != red) continue;
            if (first && !*first) *first = i;
            std::string line = i->text;
            while (!line.empty() && line.back() == ' ') line.pop_back();
            shown += std::string(shown.empty() ? "" : " ") + line;
        }
        return shown;
    }
};

// A catalogue name typed into the name field (no profile manager installed,
// so the field is editable) loads the catalogue row. HE 200 B after EN 10365
// (the published table of data/profiles/heb.csv): h 200, b 200, t_w 9,
// t_f 15, r 18 mm.
TEST_F(ProfilePage, CatalogueProfileTypedByNameLoadsItsRow)
{
    profile.kind = PROFILE_ROLLED;
    profile.material.grade = 2;   // S355
    Draw();
    SVA_Item* name = Item_On(SVA_STRING_FIELD, profile.name);
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(Enabled(name));   // no manager: the user types the name
    Run(Type_Into(name, "HE200B", 40));
    EXPECT_EQ(profile.kind, PROFILE_ROLLED);
    // the type the name gives: an HE section is an H section, 5
    // (docs/position-file.md, "Catalogue families and their type codes";
    // before, the first allowed type of the family, 4, took every double-T)
    EXPECT_EQ(profile.type, PROFILE_H);
    // the catalogue keeps its values in single precision
    EXPECT_NEAR(profile.h, 200, 1e-4);
    EXPECT_NEAR(profile.b_fo, 200, 1e-4);
    EXPECT_NEAR(profile.t_w, 9, 1e-4);
    EXPECT_NEAR(profile.t_fo, 15, 1e-4);
    EXPECT_NEAR(profile.r, 18, 1e-4);
    char shown[PROFILE_NAME_SIZE];
    snprintf(shown, sizeof shown, "%s", profile.name);
    Remove_All_Blanks(shown);
    EXPECT_STREQ(shown, "HE200B");
    // the steel of a 15 mm flange: S355 with t <= 40 mm, f_y = 355 N/mm²
    // (EN 10025-2 Table 7, EN 1993-1-1 Table 3.1)
    EXPECT_EQ(profile.material.grade, 2);
    EXPECT_DOUBLE_EQ(profile.material.f_y, 355);
}

// A catalogue profile keeps the type code it came with, when its family
// takes it: a position naming HEB 300 as an H section (5) is written back
// with 5 (docs/position-file.md: a position written back holds it
// unchanged), though the I section (4), first in the list, takes the row too;
// each code of the family is kept, and one outside it gives way to the one
// the name gives (docs/position-file.md, "Catalogue families and their type
// codes").
TEST_F(ProfilePage, CatalogueProfileKeepsItsTypeCodeOverARefresh)
{
    struct Case {
        const char* name;
        int type, kept;
    } cases[] = {
        {"HEB 300", PROFILE_H, PROFILE_H},
        {"HEB 300", PROFILE_I, PROFILE_I},
        {"IPE300", PROFILE_H, PROFILE_H},
        {"HE280A", PROFILE_ANGLE, PROFILE_H},   // no double-T code: the name's, H
        {"IPE300", PROFILE_U, PROFILE_I},       // the name's, I
        {"U200", PROFILE_C, PROFILE_C},
        {"U200", PROFILE_NONE, PROFILE_U},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " type " + std::to_string(c.type));
        Profile_Clear(&profile);
        profile.kind = PROFILE_ROLLED;
        profile.type = c.type;
        snprintf(profile.name, sizeof profile.name, "%-39s", c.name);
        Draw();
        Draw();
        EXPECT_EQ(profile.type, c.kept);
        EXPECT_GT(profile.h, 150.0);   // the catalogue's row was loaded
    }
}

// A name the catalogue does not hold, or whose family no allowed type takes,
// is refused with the type message once; the profile keeps its last values.
TEST_F(ProfilePage, CatalogueNameOfAFamilyNotAllowedIsRefusedOnce)
{
    static const int ANGLES_ONLY[] = {3, -1};
    allowed = ANGLES_ONLY;
    profile.kind = PROFILE_ROLLED;
    snprintf(profile.name, sizeof profile.name, "%-39s", "HE280A");
    testing::internal::CaptureStderr();
    Draw();
    Draw();
    const std::string err = testing::internal::GetCapturedStderr();
    // (the console shows the message in its own character set: the part without umlauts)
    const std::string line = "Profiltyp ist in der Bibliothek nicht vorhanden.";
    size_t first = err.find(line);
    EXPECT_NE(first, std::string::npos) << err;
    EXPECT_EQ(err.find(line, first + 1), std::string::npos) << "shown twice:\n" << err;
    EXPECT_NE(err.find(" 'L' "), std::string::npos) << err;
}

// A name typed over a catalogue profile that the catalogue does not hold
// (a size between two rows, a tube size the table lacks) is not taken
// silently: a box names it and the profile that stays, whose values are
// kept (HE 300 B after EN 10365: h 300, t_f 19 mm).
TEST_F(ProfilePage, TypedNameTheCatalogueLacksIsToldInABox)
{
    for (const char* typed : {"HEB 301", "RHS 200x100x5"}) {
        SCOPED_TRACE(typed);
        Profile_Input_Page_Reset();
        profile.kind = PROFILE_ROLLED;
        snprintf(profile.name, sizeof profile.name, "%-39s", "HE300B");
        Draw();
        ASSERT_NEAR(profile.h, 300, 1e-4);
        SVA_Item* name = Item_On(SVA_STRING_FIELD, profile.name);
        ASSERT_NE(name, nullptr);
        testing::internal::CaptureStderr();
        Run(Type_Into(name, typed, 40));
        const std::string err = testing::internal::GetCapturedStderr();
        // the box (written to standard error by the headless screen) names both
        EXPECT_NE(err.find("ist im Profilkatalog nicht vorhanden."), std::string::npos) << err;
        EXPECT_NE(err.find(typed), std::string::npos) << err;
        EXPECT_NE(err.find("HE300B bleibt."), std::string::npos) << err;
        EXPECT_NEAR(profile.h, 300, 1e-4);
        EXPECT_NEAR(profile.t_fo, 19, 1e-4);
    }
}

// One case per parametrised type: valid dimensions, then one dimension that
// makes the section impossible, typed into its field; the check refuses it
// naming the rule of the type it breaks (the reader's text of the same
// dimensions, which a save's read-back names), shown in red beside the
// picture instead of the section, and the verification refuses the
// position; the corrected value takes the complaint away and brings the
// picture back. Before, the page said only "Fehler bei der
// Querschnittsbeschreibung" where the save named the rule.
struct Bad_Dimension {
    int type;
    double h, t_w, b_fo, t_fo, b_fu, t_fu, b_uo;
    double Profile_Record::*field;
    const char* bad;
    const char* good;
    const char* why;    // the geometric reason the section is impossible
    const char* rule;   // as the page and the reader say it
};

const Bad_Dimension BAD_DIMENSIONS[] = {
    {1, 100, 10, 0, 0, 0, 0, 0, &Profile_Record::t_w, "0", "10", "a flat without thickness",
     "t_w = 0 mm: das Maß fehlt, das Profil braucht t_w > 0"},
    {1, 100, 10, 0, 0, 0, 0, 0, &Profile_Record::h, "0", "100", "a flat without height",
     "h = 0 mm: das Maß fehlt, das Profil braucht h > 0"},
    {2, 50, 0, 0, 0, 0, 0, 0, &Profile_Record::h, "0", "50", "a round bar without diameter",
     "h = 0 mm: das Maß fehlt, das Profil braucht h > 0"},
    {3, 100, 10, 80, 10, 0, 0, 0, &Profile_Record::t_w, "0", "10", "a leg without thickness",
     "t_w = 0 mm: das Maß fehlt, das Profil braucht t_w > 0"},
    {4, 300, 10, 150, 15, 150, 15, 0, &Profile_Record::h, "20", "300", "h < t_fo + t_fu leaves no web",
     "h = 20 mm ist kleiner als t_fo + t_fu = 30 mm"},
    // A flange narrower than the web it carries (b_f < t_w; a box b_f < 2 t_w)
    // was widened to the web without a word and verified a section nobody meant.
    {4, 300, 10, 150, 15, 150, 15, 0, &Profile_Record::b_fo, "5", "150", "a flange narrower than the web",
     "b_fo = 5 mm ist schmaler als der Steg t_w = 10 mm"},
    {4, 300, 10, 150, 15, 150, 15, 0, &Profile_Record::t_w, "500", "10", "a web wider than the flange",
     "b_fo = 150 mm ist schmaler als der Steg t_w = 500 mm"},
    {4, 300, 10, 150, 15, 150, 15, 0, &Profile_Record::t_fo, "290", "15", "flanges deeper than the section",
     "h = 300 mm ist kleiner als t_fo + t_fu = 305 mm"},
    {6, 200, 8, 80, 12, 0, 0, 0, &Profile_Record::h, "20", "200", "h < 2 t_f leaves no web",
     "h = 20 mm ist kleiner als 2 t_fo = 24 mm"},
    {8, 200, 8, 100, 8, 0, 0, 0, &Profile_Record::b_fo, "0", "100", "a tube without width",
     "b_fo = 0 mm: das Maß fehlt, das Profil braucht b_fo > 0"},
    {9, 100, 6, 0, 0, 0, 0, 0, &Profile_Record::h, "10", "100", "d < 2 t leaves no bore",
     "h = 10 mm ist kleiner als 2 t_w = 12 mm"},
    {11, 200, 10, 150, 15, 0, 0, 0, &Profile_Record::h, "10", "200", "h < t_f leaves no web",
     "h = 10 mm ist kleiner als t_fo = 15 mm"},
    {11, 200, 10, 150, 15, 0, 0, 0, &Profile_Record::b_fo, "8", "150", "a tee's flange narrower than its web",
     "b_fo = 8 mm ist schmaler als der Steg t_w = 10 mm"},
    {12, 200, 8, 80, 12, 0, 0, 0, &Profile_Record::h, "20", "200", "h < 2 t_f leaves no web",
     "h = 20 mm ist kleiner als 2 t_fo = 24 mm"},
    {14, 200, 8, 80, 10, 0, 0, 0, &Profile_Record::b_fo, "5", "80", "a flange narrower than the web",
     "b_fo = 5 mm ist kleiner als t_w = 8 mm"},
    {16, 400, 10, 300, 20, 300, 20, 50, &Profile_Record::b_uo, "160", "50", "an overhang beyond half the flange",
     "b_fo/2 = 150 mm ist kleiner als b_uo = 160 mm"},
    {16, 1000, 10, 300, 20, 300, 20, 0, &Profile_Record::b_fo, "15", "300", "a box flange narrower than its two webs",
     "b_fo = 15 mm ist schmaler als die beiden Stege 2 t_w = 20 mm"},
    {17, 100, 10, 100, 10, 150, 0, 0, &Profile_Record::b_fu, "50", "150", "a foot narrower than the top",
     "b_fu = 50 mm ist kleiner als b_fo = 100 mm"},
};

TEST_F(ProfilePage, EveryParametrisedTypeRefusesAnImpossibleDimensionAndTakesItsCorrection)
{
    for (const Bad_Dimension& c : BAD_DIMENSIONS) {
        SCOPED_TRACE(std::string("type ") + std::to_string(c.type) + ": " + c.why);
        Profile_Clear(&profile);
        Parametric(c.type);
        profile.rolled = 1;
        profile.h = c.h, profile.t_w = c.t_w, profile.b_fo = c.b_fo, profile.t_fo = c.t_fo;
        profile.b_fu = c.b_fu, profile.t_fu = c.t_fu, profile.b_uo = c.b_uo, profile.b_uu = c.b_uo;
        Draw();
        ASSERT_EQ(Profile_Geometry_Message(&profile, nullptr), 0) << "the valid section";
        SVA_Item* field = Item_On(SVA_FLOAT_FIELD, &(profile.*c.field));
        ASSERT_NE(field, nullptr);
        Run(Type_Into(field, c.bad));
        char message[PROFILE_PAGE_MESSAGE_SIZE];
        EXPECT_EQ(Profile_Geometry_Message(&profile, message), 1);
        EXPECT_STREQ(message, c.rule);
        char read[200];
        EXPECT_EQ(Profile_Dimensions_Misfit(&profile, read, sizeof read), 1);
        EXPECT_STREQ(read, c.rule);   // the reader's refusal of the saved file
        SVA_Item* shown = nullptr;
        EXPECT_EQ(Reason_Shown(&shown), c.rule);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(Rgb(shown->colour), 0xFF0000u);
        EXPECT_GE(shown->x0, 420);   // beside the picture's place, not in the rows
        EXPECT_EQ(Count_Items(SVA_DRAW_FUNCTION), 0);
        // the verification refuses what the check refuses
        Position_Record* p = The_Position();
        Profile_Copy(&profile, &p->profile);
        EXPECT_EQ(Prepare_Position_Data(p, nullptr, 0), 1);
        // corrected
        field = Item_On(SVA_FLOAT_FIELD, &(profile.*c.field));
        ASSERT_NE(field, nullptr);
        Run(Type_Into(field, c.good));
        EXPECT_EQ(Profile_Geometry_Message(&profile, message), 0);
        EXPECT_STREQ(message, "");
        EXPECT_EQ(Reason_Shown(), "");
        EXPECT_EQ(Count_Items(SVA_DRAW_FUNCTION), 1);
        Profile_Copy(&profile, &p->profile);
        EXPECT_EQ(Prepare_Position_Data(p, nullptr, 0), 0);
    }
}

// A dimension typed into the page is judged by the reader's own bounds
// (Profile_Dimension_Within, which the position file's reader applies): a
// value beyond them is refused where it is typed, with the rule it breaks,
// and the field keeps what it held. Before, t_w 1e308 and -1 (made 0) were
// taken without a word, and only the save refused the file, calling the
// number it wrote itself "keine Zahl".
TEST_F(ProfilePage, DimensionBeyondTheReadersBoundsIsRefusedWhereItIsTyped)
{
    const struct {
        double Profile_Record::*field;
        const char* typed;
        const char* said;   // "" taken
        double      value;  // the field's value after
    } cases[] = {
        {&Profile_Record::t_w, "1e308", "t_w = 1e+308 mm liegt nicht zwischen 0 und 100000 mm", 10},
        {&Profile_Record::t_w, "-1", "t_w = -1 mm liegt nicht zwischen 0 und 100000 mm", 10},
        {&Profile_Record::t_w, "0.0005", "t_w = 0.0005 mm ist weder 0 noch mindestens 0.001 mm", 10},
        {&Profile_Record::h, "200000", "h = 200000 mm liegt nicht zwischen 0 und 100000 mm", 300},
        {&Profile_Record::r, "400", "r = 400 mm ist größer als der Querschnitt (300 mm)", 0},
        {&Profile_Record::t_w, "12", "", 12},
        {&Profile_Record::r, "27", "", 27},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Profile_Clear(&profile);
        Parametric(PROFILE_I);
        profile.rolled = 1;
        profile.h = 300, profile.t_w = 10, profile.b_fo = profile.b_fu = 150, profile.t_fo = profile.t_fu = 15;
        profile.r = 0;
        Draw();
        SVA_Item* field = Item_On(SVA_FLOAT_FIELD, &(profile.*c.field));
        ASSERT_NE(field, nullptr);
        testing::internal::CaptureStderr();
        Run(Type_Into(field, c.typed));
        std::string said = testing::internal::GetCapturedStderr();
        UTF8_To_850_In_Place(&said[0]);
        said.resize(strlen(said.c_str()));
        if (c.said[0]) {
            EXPECT_NE(said.find(c.said), std::string::npos) << said;
        } else {
            EXPECT_EQ(said.find("nicht übernommen"), std::string::npos) << said;
        }
        EXPECT_EQ(said.find("keine Zahl"), std::string::npos) << said;
        EXPECT_DOUBLE_EQ(profile.*c.field, c.value);
    }
}

// A catalogue profile without a name cannot be verified: the page says so
// with the check's message beside the picture and once on standard error,
// and the verification refuses the position.
TEST_F(ProfilePage, CatalogueProfileWithoutNameSaysWhyAndIsRefused)
{
    profile.kind = PROFILE_ROLLED;
    profile.type = PROFILE_I;
    profile.h = 300, profile.t_w = 7, profile.b_fo = profile.b_fu = 150;
    profile.t_fo = profile.t_fu = 10;
    testing::internal::CaptureStderr();
    Draw();
    Draw();
    const std::string err = testing::internal::GetCapturedStderr();
    // one line on standard error, not one per drawing
    const size_t said = err.find("Fehler bei der Profilauswahl");
    EXPECT_NE(said, std::string::npos) << err;
    EXPECT_EQ(err.find("Fehler bei der Profilauswahl", said + 1), std::string::npos) << err;
    SVA_Item* shown = Text_Item("Fehler bei der Profilauswahl");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(Rgb(shown->colour), 0xFF0000u);
    Position_Record* p = The_Position();
    Profile_Copy(&profile, &p->profile);
    EXPECT_EQ(Prepare_Position_Data(p, nullptr, 0), 1);
    // a name the catalogue holds mends it
    Run(Type_Into(Item_On(SVA_STRING_FIELD, profile.name), "IPE300", 40));
    EXPECT_EQ(Text_Item("Fehler bei der Profilauswahl"), nullptr);
    Profile_Copy(&profile, &p->profile);
    EXPECT_EQ(Prepare_Position_Data(p, nullptr, 0), 0);
}

// The rows each type shows: the labels of its dimensions, detailed and simple.
struct Type_Labels {
    int type;
    int detailed;
    std::vector<const char*> shown;
    std::vector<const char*> hidden;
};

TEST_F(ProfilePage, EachTypeShowsItsDimensionRows)
{
    const Type_Labels cases[] = {
        {1, 1, {"Höhe", "Dicke"}, {"Ausrundungsradius", "gewalztes Profil"}},
        {2, 1, {"Durchmesser"}, {"Dicke", "gewalztes Profil"}},
        {3, 1, {"Schenkellänge 1", "Schenkeldicke 1", "Schenkellänge 2", "Schenkeldicke 2"}, {"Schenkeldicke"}},
        {3, 0, {"Schenkellänge 1", "Schenkeldicke", "Schenkellänge 2"}, {"Schenkeldicke 2"}},
        {6, 1, {"Steghöhe", "Stegdicke", "Schenkellängen", "Schenkeldicken"}, {"Blechdicke"}},
        {12, 0, {"Steghöhe", "Schenkellängen", "Blechdicke"}, {"Stegdicke"}},
        {8, 1, {"Profilhöhe", "Profilbreite", "Flanschdicke", "Stegdicke", "kaltgefertigt", "warmgefertigt"},
         {"Blechdicke"}},
        {9, 1, {"Durchmesser", "Wanddicke", "kaltgefertigt", "warmgefertigt"}, {"gewalztes Profil"}},
        {11, 1, {"Profilhöhe", "Stegdicke", "Flanschbreite", "Flanschdicke"}, {}},
        {14, 1, {"Steghöhe", "Stegdicke", "Flanschbreite", "Flanschdicken"}, {}},
        // A box girder's b_fo, b_fu are its widths over the webs, the flanges
        // b_f + 2 b_ü wide (docs/position-file.md): the fields say so, not
        // "Flanschbreite", which had users write the flange width there.
        {16, 1, {"Breite ü. Stege oben", "Überstand oben", "Flanschdicke oben", "Breite ü. Stege unten",
                 "Überstand unten", "Flanschdicke unten"}, {"Überstand", "gewalztes Profil", "Flanschbreite oben"}},
        {16, 0, {"Breite ü. Stege oben", "Breite ü. Stege unten", "Überstand", "Flanschdicke"},
         {"Überstand oben", "Flanschbreite unten"}},
        {17, 1, {"Profilhöhe", "Stegdicke", "Flanschbreite", "Fußbreite", "Flanschdicke"}, {"Blechdicke"}},
        {17, 0, {"Profilhöhe", "Flanschbreite", "Fußbreite", "Blechdicke"}, {"Stegdicke"}},
        {4, 1, {"Flanschbreite oben", "Flanschdicke oben", "Flanschbreite unten", "Flanschdicke unten"},
         {"Flanschbreite"}},
        {4, 0, {"Flanschbreite", "Flanschdicke"}, {"Flanschbreite oben"}},
    };
    for (const Type_Labels& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + (c.detailed ? " detailed" : " simple"));
        Profile_Clear(&profile);
        Parametric(c.type);
        profile.rolled = 1;
        detailed = c.detailed;
        Draw();
        for (const char* label : c.shown) EXPECT_NE(Text_Item(label), nullptr) << label;
        for (const char* label : c.hidden) EXPECT_EQ(Text_Item(label), nullptr) << label;
    }
}

// The simple input shows one value for both flanges (or both plates) and
// copies it: a box girder's overhang 20 and flange thickness 12 reach both
// flanges; an I-section's flange width and thickness both flanges.
TEST_F(ProfilePage, SimpleInputCopiesTheValueItShowsToTheOneItHides)
{
    struct Copy_Case {
        int type;
        double Profile_Record::*shown;
        double Profile_Record::*copy;
        const char* value;
        double expected;
    };
    const Copy_Case cases[] = {
        {16, &Profile_Record::b_uo, &Profile_Record::b_uu, "20", 20},
        {16, &Profile_Record::t_fo, &Profile_Record::t_fu, "12", 12},
        {4, &Profile_Record::b_fo, &Profile_Record::b_fu, "180", 180},
        {4, &Profile_Record::t_fo, &Profile_Record::t_fu, "14", 14},
        {3, &Profile_Record::t_w, &Profile_Record::t_fo, "9", 9},
        {6, &Profile_Record::t_fo, &Profile_Record::t_w, "7", 7},
        {8, &Profile_Record::t_fo, &Profile_Record::t_w, "6", 6},
        {17, &Profile_Record::t_fo, &Profile_Record::t_w, "2", 2},
    };
    detailed = 0;
    for (const Copy_Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " value " + c.value);
        Profile_Clear(&profile);
        Parametric(c.type);
        Draw();
        EXPECT_EQ(Item_On(SVA_FLOAT_FIELD, &(profile.*c.copy)), nullptr) << "the copy has no field";
        Run(Type_Into(Item_On(SVA_FLOAT_FIELD, &(profile.*c.shown)), c.value));
        EXPECT_DOUBLE_EQ(profile.*c.shown, c.expected);
        EXPECT_DOUBLE_EQ(profile.*c.copy, c.expected);
    }
}

// Rolled corners: an angle has a root and a toe radius, an I-section a root
// radius only (its r2 becomes 0). Welded corners: the detailed I-section
// shows the top butt weld as "oben durchgeschweißt" and then the bottom
// welds; the tee has one pair of welds.
TEST_F(ProfilePage, RolledCornersShowTheirRadiiAndWeldedOnesTheirWelds)
{
    Parametric(3);
    profile.rolled = 1;
    Draw();
    EXPECT_NE(Item_On(SVA_FLOAT_FIELD, &profile.r), nullptr);
    EXPECT_NE(Item_On(SVA_FLOAT_FIELD, &profile.r2), nullptr);

    Profile_Clear(&profile);
    Parametric(4);
    profile.rolled = 1;
    profile.r2 = 5;
    Draw();
    EXPECT_NE(Item_On(SVA_FLOAT_FIELD, &profile.r), nullptr);
    EXPECT_EQ(Item_On(SVA_FLOAT_FIELD, &profile.r2), nullptr);
    EXPECT_EQ(profile.r2, 0);

    // the click on "geschweißtes Profil" welds the corners
    Run(Click_Box(Item_On(SVA_RADIO_BUTTON, &profile.rolled, 0)));
    EXPECT_EQ(profile.rolled, 0);
    EXPECT_EQ(Item_On(SVA_FLOAT_FIELD, &profile.r), nullptr);
    ASSERT_NE(Item_On(SVA_FLOAT_FIELD, &profile.a_o), nullptr);
    Run(Type_Into(Item_On(SVA_FLOAT_FIELD, &profile.a_o), "5"));
    EXPECT_DOUBLE_EQ(profile.a_o, 5);
    // the top flange through-welded
    Run(Click_Box(Item_On(SVA_RADIO_BUTTON, &profile.through_o, 2)));
    EXPECT_EQ(profile.through_o, 2);
    EXPECT_NE(Text_Item(" (oben durchgeschweißt)"), nullptr);
    EXPECT_EQ(Item_On(SVA_FLOAT_FIELD, &profile.a_o), nullptr);
    EXPECT_NE(Item_On(SVA_RADIO_BUTTON, &profile.through_u, 0), nullptr);
    EXPECT_NE(Item_On(SVA_FLOAT_FIELD, &profile.a_u), nullptr);

    Profile_Clear(&profile);
    Parametric(11);
    profile.rolled = 0;
    profile.through_o = 2;
    Draw();
    EXPECT_NE(Text_Item(" (durchgeschweißt)"), nullptr);
    EXPECT_EQ(Text_Item(" (oben durchgeschweißt)"), nullptr);
    EXPECT_EQ(Item_On(SVA_RADIO_BUTTON, &profile.through_u, 0), nullptr);
    EXPECT_EQ(Item_On(SVA_FLOAT_FIELD, &profile.a_u), nullptr);

    // the simple input welds both flanges alike
    Profile_Clear(&profile);
    Parametric(4);
    detailed = 0;
    profile.rolled = 0;
    profile.through_o = 2;
    profile.a_o = 4;
    Draw();
    EXPECT_EQ(profile.through_u, 2);
    EXPECT_DOUBLE_EQ(profile.a_u, 4);
}

// The list of types offers only what the block takes: the allowed types in
// the order of their codes, by family group (flat green, I-section black,
// angle brown), never "Default" (type 0), which the block refuses, nor a
// type that is not allowed, nor one no check verifies (the trapezoid, which
// the position reader refuses). Before, the list offered all 18 and refused
// "Default" and every red one when chosen. A choice stores the type's own
// code. A record that brings type 0 (a file without a type) is still refused
// with the message that names every allowed type, and the first allowed
// type is taken.
TEST_F(ProfilePage, TypeListOffersOnlyTheTypesTheBlockTakes)
{
    Parametric(4);
    Draw();
    SVA_Item* list = Item_On(SVA_CHOICE_LIST, &profile.type);
    ASSERT_EQ(list, nullptr) << "the list edits its own index, not the record's code";
    for (SVA_Item* i = First(); i && !list; i = i->next)
        if (i->type == SVA_CHOICE_LIST) list = i;
    ASSERT_NE(list, nullptr);
    // types 1 .. 16 of ALL_BUT_NONE: not the trapezoid (17), which no check
    // verifies and the position reader refuses (a save of it was lost at the
    // next open)
    ASSERT_EQ(list->extra, 16);
    const SVA_Choice_Entry* e = list->entries;
    for (int k = 0; k < 16; k++) EXPECT_STREQ(e[k].text, Profile_Type_Name(k + 1)) << k;
    EXPECT_EQ(Rgb(e[0].colour), Rgb(Nearest_RGB_Color(0, 128, 0)));    // Flachstahl
    EXPECT_EQ(Rgb(e[3].colour), Rgb(BLACK_CI));                         // I-Profil
    EXPECT_EQ(Rgb(e[2].colour), Rgb(Nearest_RGB_Color(128, 64, 0)));   // L-Profil
    EXPECT_EQ(*list->value, 3) << "the list shows the record's type, I-Profil";

    // Up four times from I-Profil stops at the list's first entry: taken, no refusal
    const int x = list->x0 + 2, y = list->y0 - 2;
    std::string script = "click " + std::to_string(x) + " " + std::to_string(y) + "\nmove " +
                         std::to_string(x) + " " + std::to_string(y) + "\n";
    for (int k = 0; k < 4; k++) script += "key Up\n";
    script += "key Enter\n";
    testing::internal::CaptureStderr();
    Run(script);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(profile.type, 1);
    EXPECT_EQ(err.find("Profiltyp"), std::string::npos) << err;

    // the list of angles alone (and I sections) offers those two; U-Profil (12) chosen by its code
    static const int FEW[] = {3, 4, 12, -1};
    allowed = FEW;
    Parametric(4);
    Draw();
    list = nullptr;
    for (SVA_Item* i = First(); i && !list; i = i->next)
        if (i->type == SVA_CHOICE_LIST) list = i;
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->extra, 3);
    EXPECT_STREQ(list->entries[2].text, Profile_Type_Name(12));
    Run("click " + std::to_string(x) + " " + std::to_string(y) + "\nmove " + std::to_string(x) + " " +
        std::to_string(y) + "\nkey Down\nkey Enter\n");
    EXPECT_EQ(profile.type, 12);

    // a record of type 0 is refused with every allowed type named
    allowed = ALL_BUT_NONE;
    Parametric(0);
    testing::internal::CaptureStderr();
    Draw();
    err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(profile.type, 1);
    // the letters in the order of the allowed list, each type once
    for (const char* line : {"Profiltyp kann nicht berechnet werden", " 'Flachstahl' ",
                             " 'Rundstahl' ", " 'Hohlkasten' ", " 'Trapezprofil' ",
                             " 'L'  'I'  'H'  'C'  'D'  'Rechteckrohr'  'Kreisrohr'  'S'  'T'  "
                             "'U'  'W'  'Z'  'I/2' "})
        EXPECT_NE(err.find(line), std::string::npos) << line << "\n" << err;
}

// A section the check refuses shows the reason in the picture's box instead
// of the picture, wrapped into lines within the box: an alloy's flanges of
// 30 mm beyond the 25 mm of 6060 T5's rows (EN 1999-1-1 Table 3.2b) give a
// reason of about 130 characters, which ran past the window's right edge on
// one line.
TEST_F(ProfilePage, ReasonInsteadOfThePictureIsWrappedWithinItsBox)
{
    Parametric(PROFILE_I);
    profile.h = 100, profile.b_fo = profile.b_fu = 60, profile.t_w = 5, profile.t_fo = profile.t_fu = 30;
    profile.rolled = 1, profile.r = 0;
    profile.material.family = MATERIAL_ALUMINIUM;
    profile.material.grade = 57;
    profile.material.user_defined = 0;
    testing::internal::CaptureStderr();
    Draw();
    testing::internal::GetCapturedStderr();
    char message[PROFILE_PAGE_MESSAGE_SIZE];
    ASSERT_NE(Profile_Geometry_Message(&profile, message), 0);
    ASSERT_NE(strstr(message, "Blechdicke t = 30.0 mm"), nullptr) << message;
    EXPECT_EQ(Reason_Shown(), message);
    const int red = Nearest_RGB_Color(255, 0, 0);
    int lines = 0;
    for (SVA_Item* i = First(); i; i = i->next) {
        if (i->type != SVA_TEXT || !i->text || i->colour != red) continue;
        std::string line = i->text;
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines++;
        EXPECT_GE(i->x0, 420);
        EXPECT_LE(i->x0 + Text_Pixel_Width_In_Font(line.c_str(), i->font), 630) << line;   // the box's right edge
    }
    EXPECT_GT(lines, 1);
}

// A single allowed type has no list: its heading stands in a green band.
TEST_F(ProfilePage, SingleAllowedTypeShowsItsHeadingInsteadOfTheList)
{
    static const int TEES[] = {11, -1};
    allowed = TEES;
    Parametric(4);
    Draw();
    EXPECT_EQ(profile.type, 11);
    EXPECT_EQ(Item_On(SVA_CHOICE_LIST, &profile.type), nullptr);
    EXPECT_NE(Text_Item("T-Profil"), nullptr);
}

// The source buttons switch between catalogue and parametrised input; a
// parametrised profile has no catalogue name.
TEST_F(ProfilePage, SourceButtonsSwitchTheInput)
{
    profile.kind = PROFILE_ROLLED;
    snprintf(profile.name, sizeof profile.name, "%-39s", "IPE300");
    Draw();
    EXPECT_EQ(profile.type, PROFILE_I);
    EXPECT_NEAR(profile.h, 300, 1e-4);   // IPE 300 after EN 10365: h 300 mm
    Run(Click_Box(Item_On(SVA_RADIO_BUTTON, &profile.kind, PROFILE_PARAMETRIC)));
    EXPECT_EQ(profile.kind, PROFILE_PARAMETRIC);
    EXPECT_NE(Item_On(SVA_FLOAT_FIELD, &profile.h), nullptr);
    EXPECT_EQ(Item_On(SVA_STRING_FIELD, profile.name), nullptr);
    char name[PROFILE_NAME_SIZE];
    snprintf(name, sizeof name, "%s", profile.name);
    EXPECT_EQ(Remove_All_Blanks(name), 0);
}

// The block with its material: the material block of the profile's steel
// follows the rows.
TEST_F(ProfilePage, MaterialFlagAddsTheMaterialBlockOfTheProfile)
{
    Parametric(4);
    flags = PROFILE_PAGE_WITH_MATERIAL;
    Draw();
    EXPECT_NE(Item_On(SVA_CHOICE_LIST, &profile.material.grade), nullptr);
    EXPECT_NE(Text_Item("Stahlsorte"), nullptr);
}

// The picture: a section the check takes is drawn, one it refuses gets the
// check's complaint instead.
TEST_F(ProfilePage, PictureOrTheComplaintBesideIt)
{
    Parametric(4);
    profile.rolled = 1;
    profile.h = 300, profile.t_w = 10, profile.b_fo = profile.b_fu = 150;
    profile.t_fo = profile.t_fu = 15, profile.r = 15;
    build = [this]() { Add_Profile_Picture_to_SVA(&profile, area, 300, 20, 600, 320); };
    Draw();
    EXPECT_EQ(Count_Items(SVA_DRAW_FUNCTION), 1);
    const uint32_t fill = Rgb(Screen_Colors.colour[SCREEN_SECTION_FILL]);
    EXPECT_GT(Count(300, 20, 600, 320, fill), 1000);
    profile.h = 20;
    Draw();
    EXPECT_EQ(Count_Items(SVA_DRAW_FUNCTION), 0);
    EXPECT_EQ(Reason_Shown(), "h = 20 mm ist kleiner als t_fo + t_fu = 30 mm");
    EXPECT_EQ(Count(300, 20, 600, 320, fill), 0);
}

}  // namespace

namespace {

// The profile manager installed (a script in EXEC that answers from its
// arguments): the button starts it with the catalogue name as default and
// the family letters of the allowed types as filter; its answer is loaded.
// The name field only shows the name while the manager chooses it.
class ManagerPage : public ProfilePage {
protected:
    void Install_Manager(const std::string& answer)
    {
        const std::string path = Path("EXEC/Hadrun");
        ASSERT_TRUE(kxtest::Write_File(path, "#!/bin/sh\necho \"$@\" > \"$TEMP/arguments\"\n"
                                             "echo '" + answer + "' > \"$TEMP/PROFIL\"\n"));
        chmod(path.c_str(), 0700);
        // the availability is asked once per run: ask again
        Profile_Manager_Reset();
        Profile_Library_Reset();
    }
    std::string Click_Manager_Button()
    {
        for (SVA_Item* i = First(); i; i = i->next)
            if (i->type == SVA_BITMAP_BUTTON) {
                const int x = (i->x0 + i->x1) / 2, y = (i->y0 + i->y1) / 2;
                return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
            }
        return "";
    }
};

TEST_F(ManagerPage, ButtonStartsTheManagerWithFilterAndLoadsItsAnswer)
{
    static const int SOME[] = {3, 4, 5, 8, -1};
    allowed = SOME;
    Install_Manager("HE200B");
    profile.kind = PROFILE_ROLLED;
    snprintf(profile.name, sizeof profile.name, "%-39s", "IPE300");
    Draw();
    EXPECT_EQ(profile.manager_available, 1);
    EXPECT_FALSE(Enabled(Item_On(SVA_STRING_FIELD, profile.name)));   // display only
    const std::string click = Click_Manager_Button();
    ASSERT_FALSE(click.empty());
    Run(click);
    const std::string arguments = kxtest::Read_All(Path("TEMP/arguments"));
    EXPECT_NE(arguments.find("TRANSFER"), std::string::npos) << arguments;
    EXPECT_NE(arguments.find("FILTER=LDR"), std::string::npos) << arguments;   // L, D (I and H once), R
    EXPECT_EQ(profile.type, PROFILE_I);
    EXPECT_NEAR(profile.h, 200, 1e-4);   // HE 200 B after EN 10365
    EXPECT_NEAR(profile.t_fo, 15, 1e-4);
}

// An answer that is no profile name (a path, say) is not used.
TEST_F(ManagerPage, AnswerThatIsNoProfileNameIsRefused)
{
    Install_Manager("../../etc/passwd");
    profile.kind = PROFILE_ROLLED;
    snprintf(profile.name, sizeof profile.name, "%-39s", "IPE300");
    Draw();
    const double h = profile.h;
    testing::internal::CaptureStderr();
    Run(Click_Manager_Button());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("kein Profilname"), std::string::npos) << err;
    EXPECT_DOUBLE_EQ(profile.h, h);
    EXPECT_EQ(profile.type, PROFILE_I);
}

// Without a profile manager its button says so and changes nothing.
TEST_F(ManagerPage, ButtonWithoutManagerSaysSo)
{
    profile.kind = PROFILE_ROLLED;
    snprintf(profile.name, sizeof profile.name, "%-39s", "IPE300");
    Draw();
    testing::internal::CaptureStderr();
    Run(Click_Manager_Button());
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Profilmanager: nicht installiert"), std::string::npos) << err;
    // and in a box on the screen, which tells where the name goes instead
    EXPECT_NE(err.find("Der Profilmanager ist nicht installiert."), std::string::npos) << err;
    EXPECT_NE(err.find("Profilname"), std::string::npos) << err;
    EXPECT_NEAR(profile.h, 300, 1e-4);   // IPE 300 kept
}

// KX-SEKTA's modeller installed: the third source; chosen, its button and
// the choice thin- or thick-walled. Without the switch the source is hidden.
TEST_F(ProfilePage, SektaSourceOnlyWhileItsModellerIsInstalled)
{
    Draw();
    EXPECT_EQ(Item_On(SVA_RADIO_BUTTON, &profile.kind, PROFILE_IMPORTED), nullptr);
    ASSERT_EQ(mkdir(Path("EXEC/KX-SEKTA").c_str(), 0700), 0);
    ASSERT_TRUE(kxtest::Write_File(Path("EXEC/KX-SEKTA/Brixtel"), "#!/bin/sh\nexit 0\n"));
    chmod(Path("EXEC/KX-SEKTA/Brixtel").c_str(), 0700);
    Profile_Manager_Reset();   // the availability is asked once per run
    Draw();
    SVA_Item* source = Item_On(SVA_RADIO_BUTTON, &profile.kind, PROFILE_IMPORTED);
    ASSERT_NE(source, nullptr);
    Run(Click_Box(source));
    EXPECT_EQ(profile.kind, PROFILE_IMPORTED);
    EXPECT_NE(Item_On(SVA_RADIO_BUTTON, &profile.import_kind, 0), nullptr);
    EXPECT_NE(Item_On(SVA_RADIO_BUTTON, &profile.import_kind, 1), nullptr);
    EXPECT_NE(Text_Item("Typ:"), nullptr);
    Set_Offer_Sekta_Source(0);
    Draw();
    EXPECT_EQ(Item_On(SVA_RADIO_BUTTON, &profile.kind, PROFILE_IMPORTED), nullptr);
}

}  // namespace

namespace {

// The KX-SEKTA button acts once at the next drawing: without KX-SEKTA's
// editor the exchange is refused (said on standard error) and the profile
// stays as it was.
TEST_F(ProfilePage, SektaButtonActsOnceAndAFailedExchangeKeepsTheProfile)
{
    ASSERT_EQ(mkdir(Path("EXEC/KX-SEKTA").c_str(), 0700), 0);
    ASSERT_TRUE(kxtest::Write_File(Path("EXEC/KX-SEKTA/Brixtel"), "#!/bin/sh\nexit 0\n"));
    chmod(Path("EXEC/KX-SEKTA/Brixtel").c_str(), 0700);
    Profile_Manager_Reset();
    ASSERT_NE(QImport_Set_Section_Object_File("_03.XPR"), nullptr);
    profile.kind = PROFILE_IMPORTED;
    Draw();
    SVA_Item* button = nullptr;
    for (SVA_Item* i = First(); i; i = i->next)
        if (i->type == SVA_HOT_AREA) button = i;
    ASSERT_NE(button, nullptr);
    const int x = (button->x0 + button->x1) / 2, y = (button->y0 + button->y1) / 2;
    testing::internal::CaptureStderr();
    Run("click " + std::to_string(x) + " " + std::to_string(y) + "\n");
    Draw();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(profile.kind, PROFILE_IMPORTED);
    EXPECT_EQ(profile.object, nullptr);
    EXPECT_EQ(profile.line_count, 0);
    // one exchange tried, and refused with its reason
    const size_t said = err.find("KX-SEKTA: ");
    ASSERT_NE(said, std::string::npos) << err;
    EXPECT_EQ(err.find("KX-SEKTA: ", said + 1), std::string::npos) << err;
    QImport_Set_Section_Object_File("");
}

}  // namespace

