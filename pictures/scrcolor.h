// scrcolor.h - the colours and text styles of the window, and the ring of
// enable slots of the input fields that the form pages create.
// The scheme is filled once after the graphics mode is open; until then every
// colour is 0. The ring hands out int slots whose address a page gives the
// form engine as a field's enable variable; after slot 999 comes slot 0 again.
#ifndef KX_PICTURES_SCRCOLOR_H
#define KX_PICTURES_SCRCOLOR_H

enum { SCREEN_COLOUR_COUNT = 32, SCREEN_TEXT_STYLES = 4, FIELD_ENABLE_SLOTS = 1000 };

// Named slots of the scheme that the window pictures use.
enum {
    SCREEN_SECTION_FILL = 16,   // RGB 213, 213, 255
    SCREEN_BACKGROUND = 23,     // the page background of the environment
    SCREEN_AXES = 25,           // RGB 0, 128, 0
    SCREEN_GREY = 29,           // RGB 130, 130, 130: welds
    SCREEN_WHITE = 30,
    SCREEN_BLACK = 31           // lines and texts
};

struct Screen_Color_Scheme {
    int colour[SCREEN_COLOUR_COUNT];   // colour indices of the GUI library
    int disabled, enabled;             // the values of a field's enable slot
    int text_style[SCREEN_TEXT_STYLES];   // text words of the form engine; 0x10000 bold
};

extern Screen_Color_Scheme Screen_Colors;

// Fills the scheme (the graphics mode must be open).
void Init_Screen_Colors(void);
// Replaces the page background (slot 23).
void Set_Screen_Background_Color(int colour);

// Empties the ring: every slot 0, none handed out.
void Reset_Field_Enable_Slots(void);
// The next slot of the ring, set to state (the scheme's disabled or enabled value).
int* Next_Field_Enable_Slot(int state);

#endif
