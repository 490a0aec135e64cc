// qub_gfx.cpp - the state of the graphics mode that every module of the
// graphical half reads: whether the mode runs, its back end, the settings, the
// timer period and the close handler. qub_window opens and ends the mode and
// notes it here; the modules below it (screen, fonts, event script, input,
// message box) ask here, so that none of them needs the window module.
#include "platform/qub_gfx.h"
#include "platform/qub_env.h"

#include <cstdlib>

static const QUB_Backend* s_backend;
static int  s_active;
static int  s_timer_period;
static int  (*s_close_handler)(void);
static void (*s_exit_fct)(void);   // ends the graphics mode; installed by qub_window
static int  (*s_close_taker)(void); // a running sheet edit; installed by qub_sheet_edit

const char* QUBGfx_Setting(const char* name)
{
    const char* value = QUBGetEnv(name);
    return value && *value ? value : nullptr;
}

int QUBGfx_Active(void) { return s_active; }

const QUB_Backend* QUBGfx_Backend(void) { return s_backend; }

void QUBGfx_Set_Active(int active) { s_active = active; }

void QUBGfx_Set_Backend(const QUB_Backend* backend) { s_backend = backend; }

void QUBGfx_Set_Exit_Fct(void (*exit_fct)(void)) { s_exit_fct = exit_fct; }

// Until a graphics mode was started there is none to end.
void QUBGfx_Exit_Mode(void)
{
    if (s_exit_fct) s_exit_fct();
}

int QUBSetTimer(int milliseconds)
{
    int previous = s_timer_period;
    s_timer_period = milliseconds > 0 ? milliseconds : 0;
    return previous;
}

int QUBGfx_Timer_Period(void) { return s_timer_period; }

void QUBSetCloseFct(int (*handler)(void)) { s_close_handler = handler; }

void QUBGfx_Set_Close_Taker(int (*taker)(void)) { s_close_taker = taker; }

// A close request of the user: a sheet whose window buttons have codes takes
// it as the press of one; else, without a handler or when the handler
// answers 0x8000, the program ends as the environment would end it.
int QUBGfx_Close_Request(void)
{
    if (s_close_taker && s_close_taker()) return 1;
    int answer = s_close_handler ? s_close_handler() : 0x8000;
    if (answer != 0x8000) return 0;
    QUBGfx_Exit_Mode();
    exit(0);
}
