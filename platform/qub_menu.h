// qub_menu.h - the pull-down menu (qub_menu.cpp).
#ifndef KX_PLATFORM_QUB_MENU_H
#define KX_PLATFORM_QUB_MENU_H

struct QUB_Menu;

// The handler of an entry gets the screen point just right of the chosen
// entry (the menu's right edge + 2, the entry's top), where a window that the
// choice opens (the special characters) can stand beside it.
typedef void (*QUB_Menu_Fct)(int x, int y);

// One entry: its text (null: a separator line), its state (0 disabled and
// grey, any other value enabled), its submenu (null: none), a key text that
// names the entry to its program (kept, not shown), a word 0, and the handler
// (null: none), called after the menu has closed.
struct QUB_Menu_Entry {
    const char*     text;
    int             state;
    const QUB_Menu* submenu;
    const char*     key;
    int             reserved;
    QUB_Menu_Fct    handler;
};

// A menu: the number of entries, the length of the longest text (the menu
// measures its texts itself), three words 0, and the entries.
struct QUB_Menu {
    int                   count;
    int                   text_length;
    int                   reserved[3];
    const QUB_Menu_Entry* entries;
};

// Shows the menu with its top left at the pointer (moved onto the screen) and
// lets the user choose: the pointer highlights, a click on an enabled entry
// chooses it (on an entry with a submenu opens that beside it); Up and Down
// move the highlight over the enabled entries, Enter chooses (opens), Right
// opens a submenu, Left and Esc close a submenu, Esc or a click outside every
// open menu cancels. The menus are removed (the screen put back), the button
// released, then the chosen entry's handler runs. Answers the chosen entry's
// number (from 1) in the menu it stands in, 0 when cancelled.
int Menue_Manager(const QUB_Menu* menu);

#endif
