// sva_demo.h - a small page of the form engine with one item of each kind,
// built as a page builds it: a framed sheet, a view area with a vertical
// slider, an escape area over the view that reports moves, the items, the
// activation, and the loop that hands the escape code to
// Edit_Scrollable_View_Area. Shared by the headless suite and the run in the
// SDL window under a virtual X server, which compare the page with one
// reference picture (tests/lib/data/sva_demo.png).
#ifndef KX_TESTS_LIB_SVA_DEMO_H
#define KX_TESTS_LIB_SVA_DEMO_H

#include "lib/sva_events.h"
#include "tests/lib/sva_fixture.h"
#include "tests/platform/sheet_fixture.h"

enum { DEMO_ESCAPE = 11, DEMO_OK = 12, DEMO_BREAK = 13 };

// The script of the demo: the pointer comes over the view, ticks the check
// box off, chooses the second radio button, and the window is closed.
static const char* const DEMO_SCRIPT =
    "move 200 200\n"
    "click 26 81\n"
    "move 200 200\n"
    "click 150 81\n"
    "close\n";

struct Demo_Page {
    int area = -1;
    int knick = 1, steel = 2, chosen = 1, hot = 0, pressed = 0, enabled = 1, off = 0;
    int choice = 1, tile = 2;
    double fy = 235.5;
    char profile[16] = "IPE 300";
    char remark[64] = "Bemerkung zur Position\n";
    std::string bitmap, tiles, buttons;

    // The picture files: a 40 x 12 bitmap of two halves, three 16 x 12
    // tiles in rows (enabled and disabled side by side) and four button
    // tiles of 40 x 20 in a row.
    void Write_Files(const std::string& dir)
    {
        std::vector<uint32_t> b(40 * 12);
        for (int y = 0; y < 12; y++)
            for (int x = 0; x < 40; x++) b[(size_t)y * 40 + x] = x < 20 ? 0x3070C0 : 0xE0A020;
        bitmap = Write_File(dir, "bitmap.bmp", Bmp24(40, 12, b));
        const uint32_t tile_colours[3] = {0xC03030, 0x30A030, 0x3030C0};
        std::vector<uint32_t> t(32 * 36);
        for (int y = 0; y < 36; y++)
            for (int x = 0; x < 32; x++) t[(size_t)y * 32 + x] = x < 16 ? tile_colours[y / 12] : 0xA0A0A0;
        tiles = Write_File(dir, "tiles.bmp", Bmp24(32, 36, t));
        const uint32_t button_colours[4] = {0xB0B0B0, 0x4080D0, 0x60A0F0, 0x205090};
        std::vector<uint32_t> u(160 * 20);
        for (int y = 0; y < 20; y++)
            for (int x = 0; x < 160; x++) u[(size_t)y * 160 + x] = (y > 4 && y < 15 && x % 40 > 8 && x % 40 < 31) ? 0xFFFFFF : button_colours[x / 40];
        buttons = Write_File(dir, "buttons.bmp", Bmp24(160, 20, u));
    }

    static std::string Write_File(const std::string& dir, const char* name, const std::string& data)
    {
        std::string path = dir + "/" + name;
        FILE* f = fopen(path.c_str(), "wb");
        fwrite(data.data(), 1, data.size(), f);
        fclose(f);
        return path;
    }

    static int Draw_Cross(int x0, int y0, int x1, int y1, void*)
    {
        pxFgc(Nearest_RGB_Color(200, 0, 0));
        pxLine(x0, y0, x1, y1);
        pxLine(x0, y1, x1, y0);
        return 0;
    }

    void Build()
    {
        static const SVA_Choice_Entry entries[] = {{0, "Biegeknicken"}, {0, "Biegedrillknicken"}, {0, "Beulen"}};
        static const unsigned char mask_bits[] = {0x18, 0x3C, 0x7E, 0xFF, 0xFF, 0x7E, 0x3C, 0x18};
        static const SVA_Mask_Image mask{8, 8, 1, mask_bits};
        static const unsigned char plane_bits[] = {0xFF, 0x81, 0x81, 0x99, 0x99, 0x81, 0x81, 0xFF};
        static const TreeView_Plane plane{8, 8, 1, plane_bits, 0};
        static const TreeView_Plane* const planes[] = {&plane};
        static int palette[] = {0};
        static const TreeView_Image image{1, palette, 0, planes};
        palette[0] = Nearest_RGB_Color(0, 120, 0);

        Init_Prop_Sheets();
        pxFgc(WHITE_CI);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        Define_Prop_Sheet(0, 0, 399, 299, 1, 0, "Formular", 40, 1);
        Set_Windows_OK_Button(DEMO_OK);
        Set_Windows_Break_Button(DEMO_BREAK);
        area = Define_Scrollable_View_Area(8, 30, 391, 291, 0, 1);
        int escape = Add_Escape_Area_to_PS(8, 30, 374, 291, 1, DEMO_ESCAPE);
        Set_Escape_Area_to_MouseMoveEvent(escape, 1);

        int blue = Nearest_RGB_Color(0, 60, 140), light = Nearest_RGB_Color(220, 230, 245);
        Add_Box_to_SVA(area, 0, 0, 366, 22, light);
        Add_Text_to_SVA(area, 8, 16, "Nachweis Querschnitt", QUB_FONT_NORMAL | SVA_FONT_BOLD, blue, 0);
        Add_Text_to_SVA(area, 358, 16, "Seite 1", QUB_FONT_SMALL | SVA_FONT_SHADOW, BLACK_CI, 1);
        Add_Line_to_SVA(area, 0, 24, 366, 24, blue);
        Add_Check_Box_to_SVA(area, 36, 50, "Knicken", QUB_FONT_NORMAL, BLACK_CI, &knick, &enabled);
        Add_Radio_Button_to_SVA(area, 136, 50, "S235", QUB_FONT_NORMAL, BLACK_CI, 1, &steel, &enabled);
        Add_Radio_Button_to_SVA(area, 216, 50, "S355", QUB_FONT_NORMAL, BLACK_CI, 2, &steel, &enabled);
        Add_Select_Text_to_SVA(area, 300, 50, "Auswahl", QUB_FONT_NORMAL, BLACK_CI, 0,
                               Nearest_RGB_Color(255, 220, 120), 1, &chosen);
        Add_Text_to_SVA(area, 16, 80, "fy =", QUB_FONT_NORMAL, BLACK_CI, 0);
        Add_Float_Field_to_SVA(area, 56, 80, &fy, "%7.1f", QUB_FONT_NORMAL, BLACK_CI, &enabled);
        Add_Text_to_SVA(area, 150, 80, "Profil", QUB_FONT_NORMAL, BLACK_CI, 0);
        Add_String_Field_to_SVA(area, 200, 80, profile, QUB_FONT_NORMAL, BLACK_CI, &off);
        Set_SVA_Field_Inactive_Text(area, "gesperrt");
        Add_Choice_List_to_SVA(area, 22, 112, entries, QUB_FONT_NORMAL, 14, 3, &choice, &enabled);
        Add_Bitmap_Choice_to_SVA(area, 200, 96, tiles.c_str(), 16, 12, 3, 0, &tile, &enabled);
        Add_Bitmap_Button_to_SVA(area, 260, 98, 40, 20, buttons.c_str(), 0, WHITE_CI, QUB_CURSOR_HAND,
                                 "Rechnen", 1, &pressed, &enabled);
        Add_Hot_Area_to_SVA(area, 310, 98, 360, 118, 5, &hot);
        Add_Group_Mark_to_SVA(area, 1);
        Add_Bitmap_to_SVA(area, bitmap.c_str(), 16, 130, 55, 141, WHITE_CI);
        Add_Mask_Image_to_SVA(area, 70, 132, &mask, blue);
        Add_TreeViewImage_to_SVA(area, &image, 90, 130, 102, 142, -1);
        Add_Draw_Function_to_SVA(area, 116, 128, 136, 144, nullptr, Draw_Cross);
        Add_Rotated_Text_to_SVA(area, 352, 230, "gedreht", QUB_FONT_SMALL, blue, 90);
        Add_Text_Editor_to_SVA(area, 16, 154, 330, 236, remark, 63, BLACK_CI, WHITE_CI, 1, &enabled);
        Add_Text_to_SVA(area, 16, 256, "Ende des Formulars", QUB_FONT_NORMAL | SVA_FONT_LIGHT_SHADOW, blue, 0);
        Add_Box_to_SVA(area, 0, 400, 10, 410, light);   // content below the view: the slider shows
        Activate_Scrollable_View_Area(area);
        Activate_Prop_Sheet();
    }

    // The page's loop: the escape code goes to the engine; the answers of the
    // engine are counted.
    int Run()
    {
        int used = 0;
        for (;;) {
            int code = Edit_Prop_Sheet();
            if (code != DEMO_ESCAPE) return used;
            used += Edit_Scrollable_View_Area(area);
        }
    }
};

#endif
