// scrcolor.cpp - the screen colour scheme and the field-enable ring.
// Colours 19 and 27 share one RGB value and may come back as one index.
#include "pictures/scrcolor.h"

#include "platform/qub_screen.h"

Screen_Color_Scheme Screen_Colors;

// An RGB colour, or an environment colour (a negative code) in the red field.
struct Scheme_Entry {
    int r, g, b;
};
static const int ENVIRONMENT = -1000;   // marks an entry given by its environment code

static const Scheme_Entry SCHEME[SCREEN_COLOUR_COUNT] = {
    {160, 160, 160}, {230, 238, 230}, {255, 219, 183}, {192, 192, 214},
    {233, 233, 233}, {219, 232, 219}, {180, 180, 180}, {228, 228, 196},
    {224, 224, 224}, {255, 255, 196}, {255, 100, 100}, {255, 231, 231},
    {255, 196, 196}, {255, 231, 206}, {125, 172, 125}, {196, 217, 196},
    {213, 213, 255}, {196, 196, 255}, {ENVIRONMENT, -1, 0}, {128, 64, 0},
    {255, 128, 0},   {192, 192, 192}, {177, 99, 99},   {ENVIRONMENT, -21, 0},
    {170, 0, 0},     {0, 128, 0},     {255, 0, 0},     {128, 64, 0},
    {4, 2, 252},     {130, 130, 130}, {255, 255, 255}, {0, 0, 0}};

static const int TEXT_STYLES[SCREEN_TEXT_STYLES] = {0x1002, 0x1000, 0x11000, 0x11001};

static int s_slots[FIELD_ENABLE_SLOTS];
static int s_last_slot = -1;

void Init_Screen_Colors(void)
{
    for (int i = 0; i < SCREEN_COLOUR_COUNT; i++) {
        const Scheme_Entry& e = SCHEME[i];
        Screen_Colors.colour[i] = e.r == ENVIRONMENT ? GetQUBColor(e.g) : Nearest_RGB_Color(e.r, e.g, e.b);
    }
    Screen_Colors.disabled = 0;
    Screen_Colors.enabled = 1;
    for (int i = 0; i < SCREEN_TEXT_STYLES; i++) Screen_Colors.text_style[i] = TEXT_STYLES[i];
}

void Set_Screen_Background_Color(int colour) { Screen_Colors.colour[SCREEN_BACKGROUND] = colour; }

void Reset_Field_Enable_Slots(void)
{
    for (int& slot : s_slots) slot = 0;
    s_last_slot = -1;
}

int* Next_Field_Enable_Slot(int state)
{
    s_last_slot = (s_last_slot + 1) % FIELD_ENABLE_SLOTS;
    s_slots[s_last_slot] = state;
    return &s_slots[s_last_slot];
}
