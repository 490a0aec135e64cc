// The pictures of the annex editor pages (annex_pictures.h): the shipped files
// are exactly the drawn pictures, and on each page that draws them every
// value field stands in an empty cell of its picture (no line, label or grey
// "no value" cell under its frame) on a row that carries a label, while no
// field covers the text of a formula.
#include "nadedit/nadec0page.h"
#include "nadedit/nadpage_ec2.h"
#include "nadedit/nadpage_ec5.h"

#include "lib/draw_helpers.h"
#include "lib/sva_area.h"
#include "lib/sva_list.h"
#include "nad/nadapp.h"
#include "nad/nadfile.h"
#include "platform/qeltwin.h"
#include "tests/lib/sva_fixture.h"
#include "tests/nadedit/annex_pictures.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using annex_pictures::Picture;

std::string Shipped_Path(const char* file)
{
    return std::string(KX_SOURCE_DATA) + "/" + file;
}

std::string Read_All(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shipped files are the drawn pictures, byte for byte; KX_UPDATE_GOLDEN=1
// writes them anew.
TEST(AnnexPictures, ShippedFilesAreTheDrawnPictures)
{
    const char* update = getenv("KX_UPDATE_GOLDEN");
    for (const annex_pictures::Shipped& s : annex_pictures::SHIPPED) {
        const Picture pic = s.draw();
        const std::string drawn = annex_pictures::Bmp4(pic);
        ASSERT_FALSE(drawn.empty()) << s.file << ": more than 16 colours";
        if (update && std::string(update) == "1") {
            std::ofstream(Shipped_Path(s.file), std::ios::binary) << drawn;
            continue;
        }
        EXPECT_TRUE(Read_All(Shipped_Path(s.file)) == drawn) << Shipped_Path(s.file);
    }
}

// The sizes the pages give the pictures: the box of an EN 1990 picture, the
// heights of the EN 1992 formulas beside their values, the column of the
// EN 1995 panels.
TEST(AnnexPictures, EachPictureHasTheSizeItsPageGivesIt)
{
    const struct { const char* file; int width, height; } sizes[] = {
        {"NAD/NAD-Kbws.bmp", 519, 1500},          {"NAD/NAD_bridge_str_b.bmp", 381, 375},
        {"NAD/NAD_bridge_ausser.bmp", 381, 400},   {"NAD/NAD_bridge_erdbeben.bmp", 381, 400},
        {"NAD/NAD_bridge_gebrauch.bmp", 381, 375}, {"NAD/NAD_bridge_str_psi.bmp", 381, 400},
        {"NAD/NAD_bridge_fuss_psi.bmp", 381, 241}, {"NAD/NAD_bridge_bahn_psi.bmp", 381, 864},
        {"NAD/NAD_Func1.bmp", 176, 70},            {"NAD/NAD_Func2a.bmp", 176, 20},
        {"NAD/NAD_Func2b.bmp", 176, 32},           {"NAD/NAD_Func2c.bmp", 176, 20},
        {"NAD/NAD_Func2d.bmp", 176, 32},           {"NAD/NAD_Func3a.bmp", 176, 50},
        {"NAD/NAD_Func3b.bmp", 176, 20},           {"NAD/NAD_Func4.bmp", 176, 55},
        {"NAD/NAD_Func5.bmp", 176, 48},            {"NAD/NAD_Func6.bmp", 176, 40},
        {"NAD/NAD_Func7a.bmp", 176, 30},           {"NAD/NAD_Func7b.bmp", 176, 30},
        {"NAD/NAD_Func8.bmp", 176, 15},            {"NAD/EC5VarnoNads.bmp", 376, 1049},
    };
    ASSERT_EQ(sizeof sizes / sizeof sizes[0], sizeof annex_pictures::SHIPPED / sizeof annex_pictures::SHIPPED[0]);
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.file);
        bool found = false;
        for (const annex_pictures::Shipped& shipped : annex_pictures::SHIPPED) {
            if (std::string(shipped.file) != s.file) continue;
            found = true;
            const Picture pic = shipped.draw();
            EXPECT_EQ(pic.width, s.width);
            EXPECT_EQ(pic.height, s.height);
        }
        EXPECT_TRUE(found);
    }
}

// The page's items over the drawn pictures.
class AnnexPicturesOnPages : public SvaTest {
protected:
    int area = -1;
    NAD_Set set = {};
    std::map<std::string, Picture> pictures;
    void SetUp() override
    {
        SvaTest::SetUp();
        setenv("DATA", KX_SOURCE_DATA, 1);   // the pages read the shipped pictures
        Open();
        area = Define_Scrollable_View_Area(0, 0, 399, 299, 0, 1);
        NAD_App_Reset();
        NAD_App_Get_Selection()->app_number = 0;   // no registered application: every rule shows
        NAD_Set_Defaults(&set);
        FILE* f = fopen(Shipped_Path("NAD/Deutschland.NAD").c_str(), "rb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(NAD_Read_File(f, &set), 1);
        fclose(f);
        for (const annex_pictures::Shipped& s : annex_pictures::SHIPPED) {
            std::string name = s.file;
            pictures.emplace(name.substr(4), s.draw());   // without "NAD/"
        }
    }
    void TearDown() override
    {
        NAD_App_Get_Selection()->count = 0;
        NAD_App_Reset();
        SvaTest::TearDown();
    }
    std::vector<const SVA_Item*> Items(int type)
    {
        std::vector<const SVA_Item*> out;
        for (const SVA_Item* i = SVA_Area_Record(area)->first_item; i; i = i->next)
            if (i->type == type) out.push_back(i);
        return out;
    }
    // The frame a float field draws: x - 7 .. x + w + 7, y - 13 .. y + 5.
    static void Frame(const SVA_Item* f, int* x0, int* y0, int* x1, int* y1)
    {
        char shown[64];
        snprintf(shown, sizeof shown, f->text, *f->number);
        Pop_RFont(f->font);
        int w = Text_Pixel_Width(shown);
        Push_RFont();
        w += w & 1;
        *x0 = f->x0 - 7;
        *x1 = f->x0 + w + 7;
        *y0 = f->y0 - 13;
        *y1 = f->y0 + 5;
    }
    // A placed picture: its name without "NAD/" and its page origin.
    struct Placed { const Picture* pic; int x, y; std::string name; };
    std::vector<Placed> Bitmaps()
    {
        std::vector<Placed> out;
        for (const SVA_Item* b : Items(SVA_BITMAP)) {
            std::string name = b->text;
            for (char& c : name)
                if (c == '\\') c = '/';
            auto found = pictures.find(name.substr(4));
            EXPECT_NE(found, pictures.end()) << b->text;
            if (found != pictures.end()) out.push_back({&found->second, b->x0, b->y0, name});
        }
        return out;
    }
    // Pixels of the picture under the page box that are none of the allowed colours.
    static int Foreign(const Placed& p, int x0, int y0, int x1, int y1, std::vector<uint32_t> allowed)
    {
        int n = 0;
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++) {
                int px = x - p.x, py = y - p.y;
                if (px < 0 || py < 0 || px >= p.pic->width || py >= p.pic->height) continue;
                uint32_t c = p.pic->At(px, py);
                bool ok = false;
                for (uint32_t a : allowed) ok |= c == a;
                n += !ok;
            }
        return n;
    }
    static bool Inside(const Placed& p, int x, int y)
    {
        return x >= p.x && y >= p.y && x < p.x + p.pic->width && y < p.y + p.pic->height;
    }
};

// The platform reads the shipped files (4 bits per pixel) as the pictures
// drawn: each drawn at natural size on the screen shows the painter's pixels
// wherever they are not the key colour (the top left of the larger ones).
TEST_F(AnnexPicturesOnPages, ThePlatformShowsTheShippedFilesAsDrawn)
{
    for (const annex_pictures::Shipped& s : annex_pictures::SHIPPED) {
        SCOPED_TRACE(s.file);
        std::string name = s.file;
        name[3] = '\\';   // as the pages name them
        const Picture pic = s.draw();
        const int key = (int)pic.paper;
        pxFgc(WHITE_CI);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        ASSERT_NE(pxDrawTransparentDIB(name.c_str(), 0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 201, -1, key >> 16,
                                       key >> 8 & 255, key & 255),
                  0);
        int differ = 0, shown = 0;
        for (int y = 0; y < pic.height && y < NPIXEL_Y; y++)
            for (int x = 0; x < pic.width && x < NPIXEL_X; x++) {
                const uint32_t want = pic.At(x, y);
                if (want == pic.paper) continue;
                shown++;
                differ += Pixel(x, y) != want;
            }
        EXPECT_GT(shown, 0);
        EXPECT_EQ(differ, 0);
    }
}

// EN 1990: all 348 fields over the eight tables; each in an empty (white or
// shaded) cell of exactly one picture, with the label of its row left of it.
TEST_F(AnnexPicturesOnPages, Ec0FieldsStandInLabelledEmptyCells)
{
    NAD_EC0_Page(area, &set.ec0, 1);
    const std::vector<Placed> placed = Bitmaps();
    ASSERT_EQ(placed.size(), 8u);
    const std::vector<const SVA_Item*> fields = Items(SVA_FLOAT_FIELD);
    ASSERT_EQ(fields.size(), 348u);
    for (const SVA_Item* f : fields) {
        int x0, y0, x1, y1;
        Frame(f, &x0, &y0, &x1, &y1);
        int holders = 0;
        for (const Placed& p : placed) {
            if (!Inside(p, f->x0, f->y0)) continue;
            holders++;
            EXPECT_TRUE(Inside(p, x0, y0) && Inside(p, x1, y1)) << p.name << " " << f->x0 << ", " << f->y0;
            EXPECT_EQ(Foreign(p, x0, y0, x1, y1, {annex_pictures::WHITE, annex_pictures::SHADE}), 0)
                << p.name << ": field at " << f->x0 << ", " << f->y0 << " frame " << x0 << ".." << x1;
            // the row's label: ink in the label column on the field's line
            EXPECT_GT(Foreign(p, p.x + 2, f->y0 - 8, p.x + 200, f->y0 + 1,
                              {annex_pictures::WHITE, annex_pictures::SHADE, annex_pictures::NONE,
                               annex_pictures::RULE, annex_pictures::HEAD}),
                      0)
                << p.name << ": no label left of " << f->x0 << ", " << f->y0;
        }
        EXPECT_GE(holders, 1) << f->x0 << ", " << f->y0;
    }
}

// EN 1992: a formula beside its value; no field frame covers its ink.
TEST_F(AnnexPicturesOnPages, Ec2FieldsLeaveTheFormulasFree)
{
    set.ec2.number = 0;   // the recommended rules show every formula
    NAD_EC2_Page(area, &set.ec2, 1);
    const std::vector<Placed> placed = Bitmaps();
    ASSERT_GE(placed.size(), 10u);
    for (const SVA_Item* f : Items(SVA_FLOAT_FIELD)) {
        int x0, y0, x1, y1;
        Frame(f, &x0, &y0, &x1, &y1);
        for (const Placed& p : placed)
            EXPECT_EQ(Foreign(p, x0, y0, x1, y1, {annex_pictures::WHITE}), 0)
                << p.name << ": field at " << f->x0 << ", " << f->y0;
    }
}

// EN 1995: the fields over the panels stand on the bare paper of their panel.
TEST_F(AnnexPicturesOnPages, Ec5FieldsStandOnThePaperOfTheirPanels)
{
    NAD_EC5_Page(area, &set.ec5, 1);
    const Picture& panels = pictures.at("EC5VarnoNads.bmp");
    std::vector<Placed> tiles;
    std::vector<Picture> cut;
    cut.reserve(9);
    for (const SVA_Item* d : Items(SVA_DRAW_FUNCTION)) {
        const int tile = *(const int*)d->user_data;
        ASSERT_TRUE(tile >= 1 && tile <= 9);
        const annex_pictures::Tile_Place& t = annex_pictures::EC5_TILES[tile - 1];
        Picture one(t.width, t.height, annex_pictures::EC5_PAPER);
        for (int y = 0; y < t.height; y++)
            for (int x = 0; x < t.width; x++) one.Dot(x, y, panels.At(x, t.y + y));
        cut.push_back(one);
        tiles.push_back({&cut.back(), d->x0, d->y0, "tile " + std::to_string(tile)});
    }
    ASSERT_EQ(tiles.size(), 9u);
    int over = 0;
    for (const SVA_Item* f : Items(SVA_FLOAT_FIELD)) {
        int x0, y0, x1, y1;
        Frame(f, &x0, &y0, &x1, &y1);
        for (const Placed& p : tiles) {
            if (!Inside(p, f->x0, f->y0)) continue;
            over++;
            EXPECT_EQ(Foreign(p, x0, y0, x1, y1, {annex_pictures::EC5_PAPER}), 0)
                << p.name << ": field at " << f->x0 << ", " << f->y0 << " frame " << x0 << ".." << x1;
        }
    }
    EXPECT_EQ(over, 3 + 1 + 15 + 3 + 6 + 2 + 2);   // material, fire, k_mod, k_def, limits, k_cr, torsion
}

}   // namespace
