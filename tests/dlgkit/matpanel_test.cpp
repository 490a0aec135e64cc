// matpanel_test.cpp - the material panels and the free-definition dialogs,
// driven by event scripts on the headless screen: a grade chosen in the
// panel fills the record with the grade's values, a free definition typed
// and cancelled leaves the record as it was, the link mode, and the pictures
// of the two dialogs.
#include "tests/dlgkit/kit_fixture.h"

#include <cmath>
#include <string>

#include "dlgkit/kit_dialog.h"
#include "dlgkit/kit_fields.h"
#include "dlgkit/matpanel.h"
#include "tests/dlgkit/material_pictures.h"

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

Concrete_Class s_concrete;
Rebar_Steel s_steel;
Grade_List* s_concrete_list = nullptr;
Grade_List* s_steel_list = nullptr;
int s_concrete_selection = 0;
int s_steel_selection = 0;

void Build_Panels(int area, int)
{
    Add_Concrete_Material_Panel(area, 80, 20, &s_concrete, s_concrete_list, &s_concrete_selection);
    Add_Steel_Material_Panel(area, 5, 60, &s_steel, s_steel_list, &s_steel_selection);
}

class MaterialPanelTest : public KitTest {
protected:
    Kit_Dialog dialog;
    Kit_Page page;

    void SetUp() override
    {
        KitTest::SetUp();
        release = Release_Kit_Fields_of_Area;
        memset(&s_concrete, 0, sizeof s_concrete);
        memset(&s_steel, 0, sizeof s_steel);
        s_concrete_list = Make_Concrete_Grade_List(1, 7);
        s_steel_list = Make_Steel_Grade_List(1);
        Init_Kit_Dialog(&dialog);
        Init_Kit_Pages(1, &page);
        page.build = Build_Panels;
        Set_Material_Link_Mode(0);
    }
    void TearDown() override
    {
        Free_Grade_List(s_concrete_list);
        Free_Grade_List(s_steel_list);
        Set_Material_Link_Mode(0);
        KitTest::TearDown();
    }
    // A wider screen for the free-definition dialogs (440 px of content).
    void Open_Wide(const std::string& script)
    {
        setenv("QUB_SCREEN", "640x480", 1);
        Write("settings.txt", "");
        Start(script);
        Init_Prop_Sheets();
        pxFgc(WHITE_CI);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        ASSERT_EQ(Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 40, 1), 1);
    }
    void Expect_Shot_Is_Reference(const char* name)
    {
        std::string shot = dir + "/" + name;
        const char* update = getenv("KX_UPDATE_GOLDEN");
        if (update && std::string(update) == "1") {
            std::filesystem::copy_file(shot, Reference_Path(name),
                                       std::filesystem::copy_options::overwrite_existing);
            return;
        }
        Png reference, now;
        ASSERT_TRUE(Read_Png(Reference_Path(name), reference)) << name;
        ASSERT_TRUE(Read_Png(shot, now));
        ASSERT_EQ(now.width, reference.width);
        ASSERT_EQ(now.height, reference.height);
        size_t differ = 0;
        for (size_t i = 0; i < now.pixels.size(); i++) differ += now.pixels[i] != reference.pixels[i];
        EXPECT_EQ(differ, 0u) << name;
    }
};

// The one-page dialog of 200 x 150 content, centred on the 640 x 480 screen
// (every dialog of the suite runs on it: the runner keeps the centre of the
// last dialog), has its area from (220, 168); a content point on the screen.
std::string At(int x, int y) { return std::to_string(220 + x) + " " + std::to_string(168 + y); }

std::string Choose(int x, int y, int downs)
{
    std::string s = "click " + At(x, y) + "\nmove " + At(x, y) + "\n";
    for (int i = 0; i < downs; i++) s += "key Down\n";
    return s + "key Enter\n";
}

TEST_F(MaterialPanelTest, SeparatorSelectionMovesUpAndLinkModeShowsTheLinkOnly)
{
    Open_Area();
    int selection = 21;   // the separator after C100/115
    Set_Kit_Text_Colour(BLACK_CI);
    Add_Grade_Choice(10, 20, s_concrete_list, &selection, nullptr);
    EXPECT_EQ(selection, 20);
    Set_Material_Link_Mode(1);
    selection = 34;   // "frei"
    size_t before = Items().size();
    EXPECT_EQ(Add_Concrete_Material_Panel(area, 80, 20, &s_concrete, s_concrete_list, &selection), 23);
    std::vector<SVA_Item*> items = Items();
    int links = 0, texts = 0;
    for (size_t i = before; i < items.size(); i++) {
        links += items[i]->type == SVA_HOT_AREA;
        if (items[i]->type == SVA_TEXT && items[i]->text && strstr(items[i]->text, "Betonparameter")) {
            texts++;
            EXPECT_EQ(items[i]->colour, Nearest_Color_Index(0, 0, 255));
        }
    }
    EXPECT_EQ(links, 1);
    EXPECT_EQ(texts, 1);
    Set_Material_Link_Mode(0);
    EXPECT_EQ(Add_Concrete_Material_Panel(area, 80, 20, &s_concrete, s_concrete_list, &selection), 183);
}

// With the automatic-modulus flag the Ecm field is read-only and follows fck
// (DIN 1045-1 Table 9: C50/60 E_cm 34 300 MN/m²).
TEST_F(MaterialPanelTest, AutomaticModulusFollowsStrength)
{
    Open_Area();
    Concrete_Class c;
    memset(&c, 0, sizeof c);
    c.fck = 50000.0;
    c.auto_modulus = 1;
    Put_Concrete_Parameters(area, 20, 0, &c);
    EXPECT_EQ(Material_Panel_State()->modulus, -1);
    EXPECT_NEAR(c.ecm / 1000.0, 34300.0, 50.0);
    c.auto_modulus = 0;
    c.ecm = 12345.0;
    Put_Concrete_Parameters(area, 20, 0, &c);
    EXPECT_EQ(Material_Panel_State()->modulus, 1);
    EXPECT_EQ(c.ecm, 12345.0);
}

// The free-definition dialogs, 440 x 220 and 470 x 170 of content on the
// 640 x 480 screen: the fck field of the concrete page and the fyk field of
// the steel page; typed over, then cancelled or accepted.
const std::string TYPE_OVER = "key End\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\n"
                              "key Backspace\nkey Backspace\nkey Backspace\nkey Backspace\n";

TEST_F(MaterialPanelTest, CancelledFreeDefinitionKeepsTheEarlierFreeValues)
{
    struct Case { const char* end; int result; double fck, fyk; };
    // Earlier free values 47 and 612 MN/m²; typed 42 and 555.
    // Esc asks before it drops the typed values; "j" drops them.
    const Case cases[] = {{"move 5 5\nkey Esc\nkey j\n", 0, 47000.0, 612000.0},
                          {"move 5 5\nkey Enter\n", 1, 42000.0, 555000.0}};
    for (const Case& c : cases) {
        Concrete_Class concrete;
        memset(&concrete, 0, sizeof concrete);
        snprintf(concrete.name, sizeof concrete.name, "frei");
        concrete.fck = 47000.0;
        concrete.density = 2400.0;
        concrete.n = 1.75;
        Rebar_Steel steel;
        memset(&steel, 0, sizeof steel);
        steel.fyk = 612000.0;
        steel.es = 195000000.0;
        Open_Wide("click 210 233\nmove 210 233\n" + TYPE_OVER + "type 42\nkey Enter\nkey Esc\n" + c.end +
                  "click 200 188\nmove 200 188\n" + TYPE_OVER + "type 555\nkey Enter\nkey Esc\n" + c.end);
        EXPECT_EQ(Define_Free_Concrete(&concrete), c.result);
        EXPECT_EQ(Define_Free_Steel(&steel), c.result);
        EXPECT_DOUBLE_EQ(concrete.fck, c.fck);
        EXPECT_DOUBLE_EQ(steel.fyk, c.fyk);
        if (!c.result) {
            EXPECT_STREQ(concrete.name, "frei");
            EXPECT_DOUBLE_EQ(concrete.density, 2400.0);
            EXPECT_DOUBLE_EQ(steel.es, 195000000.0);
        }
        EXPECT_EQ(Kit_Level(), 0);
        Undefine_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
        GfxTest::TearDown();
        GfxTest::SetUp();
    }
}

std::string Shipped_Picture(const char* name)
{
    const char* data = getenv("KX_TEST_DATA");
    return std::string(data ? data : "tests/dlgkit/data") + "/../../../data/tools/" + name;
}

std::string Read_All(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The shipped pictures of the panels are those material_pictures.h draws.
TEST(MaterialPictures, ShippedFilesAreTheDrawnPictures)
{
    const struct { const char* name; int w, h; std::vector<uint32_t> pixels; } pictures[] = {
        {"bemop_fcd.bmp", 220, 192, material_pictures::Concrete()},
        {"bemop_fyk.bmp", 216, 141, material_pictures::Steel()}};
    for (const auto& p : pictures) {
        std::string drawn = Bmp24(p.w, p.h, p.pixels);
        const char* update = getenv("KX_UPDATE_GOLDEN");
        if (update && std::string(update) == "1") {
            std::ofstream(Shipped_Picture(p.name), std::ios::binary) << drawn;
            continue;
        }
        EXPECT_TRUE(Read_All(Shipped_Picture(p.name)) == drawn) << Shipped_Picture(p.name);
    }
}

TEST_F(MaterialPanelTest, PicturesOfTheFreeDefinitionDialogs)
{
    // The dialogs find their pictures below the working directory.
    std::filesystem::create_directories(dir + "/tools");
    std::ofstream(dir + "/tools/bemop_fcd.bmp", std::ios::binary) << Bmp24(220, 192, material_pictures::Concrete());
    std::ofstream(dir + "/tools/bemop_fyk.bmp", std::ios::binary) << Bmp24(216, 141, material_pictures::Steel());
    std::string here = std::filesystem::current_path().string();
    std::string reference_dir = std::filesystem::absolute(Reference_Path("")).string();
    setenv("KX_TEST_DATA", reference_dir.c_str(), 1);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    Open_Wide("move 5 5\nscreenshot free_concrete.png\nkey Esc\nmove 5 5\nscreenshot free_steel.png\nkey Esc\n");
    Concrete_Class concrete;
    Rebar_Steel steel;
    memset(&concrete, 0, sizeof concrete);
    memset(&steel, 0, sizeof steel);
    EXPECT_EQ(Define_Free_Concrete(&concrete), 0);
    EXPECT_EQ(Define_Free_Steel(&steel), 0);
    ASSERT_EQ(chdir(here.c_str()), 0);
    Expect_Shot_Is_Reference("free_concrete.png");
    Expect_Shot_Is_Reference("free_steel.png");
}

// A grade chosen in the panel's popup: the record takes the grade's values.
// Oracles: EN 1992-1-1 Table 3.1 (C30/37: f_ck 30, f_cm = f_ck + 8 = 38,
// f_ctm 2.9 MN/m²); DIN 1045-1 Table 9 (C30/37: E_cm 28 300 MN/m², the
// modulus the library derives, alpha_i E_c0m); DIN 1045 (7.88) Table 11
// (B25: E_b 30 000 MN/m²); DIN 1045 (7.88) Table 6 (BSt 420 S: beta_S 420
// MN/m², E_s 210 000 MN/m²); EN 1992-1-1 3.2.2 and 3.2.7(4) (B500B: f_yk
// 500 MN/m², E_s 200 000 MN/m²).
TEST_F(MaterialPanelTest, ChosenGradeFillsTheRecord)
{
    struct Case {
        int concrete_start, concrete_downs, steel_start, steel_downs;
        const char* concrete_name;
        double fck, fcm, fctm, ecm;   // MN/m²; fck < 0: not checked
        const char* steel_name;
        double fyk, es;               // MN/m²
    };
    const Case cases[] = {
        {6, 4, 4, 1, "C30/37", 30.0, 38.0, 2.9, 28300.0, "BSt 500 (B)", 500.0, 200000.0},
        {0, 1, 0, 1, "B25", -1, 0, 0, 30000.0, "BSt 420 S", 420.0, 210000.0}};
    for (const Case& c : cases) {
        s_concrete_selection = c.concrete_start;
        s_steel_selection = c.steel_start;
        memset(&s_concrete, 0, sizeof s_concrete);
        memset(&s_steel, 0, sizeof s_steel);
        // Each popup is opened by its click (Enter in the concrete popup
        // does not drop the steel list down by itself).
        Open_Wide(Choose(90, 15, c.concrete_downs) + Choose(90, 55, c.steel_downs) + "move 5 5\nkey Enter\n");
        EXPECT_EQ(Run_Kit_Dialog(&dialog, &page), 1);
        EXPECT_EQ(strncmp(s_concrete.name, c.concrete_name, strlen(c.concrete_name)), 0) << s_concrete.name;
        EXPECT_EQ(strncmp(s_steel.name, c.steel_name, strlen(c.steel_name)), 0) << s_steel.name;
        if (c.fck > 0) {
            EXPECT_DOUBLE_EQ(s_concrete.fck / 1000.0, c.fck);
            EXPECT_DOUBLE_EQ(s_concrete.fck / 1000.0 + 8.0, c.fcm);
            EXPECT_NEAR(Concrete_Tensile_Strength_Mean(s_concrete.fck, s_concrete.density) / 1000.0,
                        c.fctm, 0.05);
        }
        EXPECT_NEAR(s_concrete.ecm / 1000.0, c.ecm, 50.0) << c.concrete_name;
        EXPECT_DOUBLE_EQ(s_steel.fyk / 1000.0, c.fyk);
        EXPECT_DOUBLE_EQ(s_steel.es / 1000.0, c.es);
        Undefine_All_Scrollable_View_Areas();
        Exit_Prop_Sheets();
        GfxTest::TearDown();
        GfxTest::SetUp();
    }
}

}  // namespace
