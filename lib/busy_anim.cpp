// busy_anim.cpp - the busy animation's state and the force-selection tool check.
// The animation keeps its run flag and position only: the pixel layer of this
// system is not safe against a second drawing thread, so no thread is started
// and no frame is drawn; the box that shows it (the progress box) is drawn in
// the calling thread. Stopping keeps the pause of 300 ms that lets a last frame
// end before the box beneath it is taken away.
#include "lib/busy_anim.h"

#include <string>
#include <unistd.h>

#include "platform/qeltwin.h"

static int s_running = 0;
static int s_x = 0, s_y = 0;

void Start_Busy_Animation(int x, int y)
{
    s_x = x < 0 ? NPIXEL_X / 2 : x;
    s_y = y < 0 ? NPIXEL_Y / 2 : y;
    s_running = 1;
}

int Stop_Busy_Animation(void)
{
    if (!s_running) return 0;
    s_running = 0;
    QUBSleep(300);
    return 1;
}

int Busy_Animation_Running(int* x, int* y)
{
    if (x != nullptr) *x = s_x;
    if (y != nullptr) *y = s_y;
    return s_running;
}

int Force_Selection_Tool_Available(void)
{
    const char* exec = QUBGetEnv("EXEC");
    if (exec == nullptr || exec[0] == '\0') return 0;
    std::string path = std::string(exec) + "/Ludrin";
    return access(path.c_str(), X_OK) == 0 ? 1 : 0;
}
