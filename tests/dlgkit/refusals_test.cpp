// The refusals of the dialog kit that a caller's mistake meets are one line
// on standard error each, in German and with the program's name first, as
// every refusal the user can meet (they were English and unnamed).
#include "dlgkit/colhead.h"
#include "dlgkit/msgbox.h"
#include "dlgkit/picmenu.h"
#include "dlgkit/progpanel.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <string>

namespace {

TEST(KitRefusals, EachIsOneGermanLineNamingTheProgram)
{
    Progress_Panel_Desc rows{};
    rows.count = PROGRESS_PANEL_ROWS + 1;
    Picture_Menu menu{};
    menu.count = PICTURE_MENU_TILES + 1;
    menu.tile_width = menu.tile_height = 10;
    const struct { const char* what; std::function<int()> call; const char* said; } cases[] = {
        {"column header without a set", [] { return Add_Column_Header(nullptr, "A", "", "", "", 0, 10, 0); },
         "Spaltenkopf nicht angelegt: keine Kopfzeile"},
        {"hint without a usable name", [] { return Set_Hint_Switched_Off("a=b", 1); },
         "Hinweisschalter nicht gespeichert: der Hinweis hat keinen brauchbaren Namen"},
        {"picture menu of too many tiles", [&] { return Picture_Menu_Row(menu) == -1 ? 0 : 1; },
         "nicht angezeigt: 17 Kacheln von 10 x 10 Pixeln"},
        {"progress panel without a descriptor", [] { return Open_Progress_Panel(nullptr); },
         "Fortschrittsanzeige nicht ge"},
        {"progress panel of too many rows", [&] { return Open_Progress_Panel(&rows); },
         "6 Zeilen, sie zeigt"},
    };
    Enable_Progress_Panel();
    // the terminal's character set decides how an umlaut is written: the
    // lines are compared by their plain letters
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing::internal::CaptureStderr();
        EXPECT_EQ(c.call(), 0);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said.rfind(std::string(program_invocation_short_name) + ": ", 0), 0u) << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
    }
    Disable_Progress_Panel();
}

}  // namespace
