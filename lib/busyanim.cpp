// busyanim.cpp - the busy animation, the program's only second thread.
// Owns the thread, its run flag (atomic: written by the GUI thread, polled by
// the animation), the screen lock and the screen kept below the animation.
// Every drawing of the thread happens under the screen lock, and the GUI
// thread takes the same lock to draw while the animation runs, so the two
// never meet inside the GUI library. Stopping clears the flag, wakes the
// thread from its pause between frames and joins it: when the stop returns,
// the thread has put the screen back and is gone (no guessed pause).
#include "lib/busyanim.h"

#include "platform/qeltwin.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

static std::thread s_thread;
static std::atomic<int> s_run{0};
static std::mutex s_screen;          // the GUI library's drawing state
static std::mutex s_pause;           // with s_wake: the pause between frames
static std::condition_variable s_wake;
static int s_x, s_y;

static const int SIZE = 84, FRAMES = 12, FRAME_STEP = 85, FRAME_MS = 100;

// One frame: the kept screen is put back and kept anew (the GUI thread may
// have drawn beside it), then frame k is drawn over it and shown.
static void _Draw_Frame(std::vector<unsigned char>& under, int k)
{
    std::lock_guard<std::mutex> hold(s_screen);
    int x1 = s_x, y1 = s_y, x2 = s_x + SIZE - 1, y2 = s_y + SIZE - 1;
    int buffering = pxBuff(-1);
    if (!under.empty()) {
        pxStRc(x1, y1, x2, y2, under.data());
        pxSvRc(x1, y1, x2, y2, under.data());
    }
    int sx = 1 + FRAME_STEP * k;
    pxDrawPartialTransparentDIB("Anima2.bmp", sx, 1, sx + SIZE - 1, SIZE, x1, y1, x2, y2, 0, 0, 255, 255, 0);
    pxFlsh();
    pxBuff(buffering);
}

static void _Animate(void)
{
    int x1 = s_x, y1 = s_y, x2 = s_x + SIZE - 1, y2 = s_y + SIZE - 1;
    std::vector<unsigned char> under;
    {
        std::lock_guard<std::mutex> hold(s_screen);
        int bytes = pxQSvR(x1, y1, x2, y2);
        if (bytes > 0) {
            under.assign((size_t)bytes, 0);
            if (!pxSvRc(x1, y1, x2, y2, under.data())) under.clear();
        }
    }
    for (int k = 0; s_run.load(); k = (k + 1) % FRAMES) {
        _Draw_Frame(under, k);
        std::unique_lock<std::mutex> pause(s_pause);
        s_wake.wait_for(pause, std::chrono::milliseconds(FRAME_MS), [] { return s_run.load() == 0; });
    }
    std::lock_guard<std::mutex> hold(s_screen);
    if (!under.empty()) pxStRc(x1, y1, x2, y2, under.data());
    pxFlsh();
}

void Start_Busy_Animation(int x, int y)
{
    if (s_thread.joinable()) return;
    if (x < 0 || y < 0) {
        x = NPIXEL_X / 2 - 41;
        y = NPIXEL_Y / 2 - 41;
    }
    s_x = x;
    s_y = y;
    s_run.store(1);
    s_thread = std::thread(_Animate);
}

int Stop_Busy_Animation(void)
{
    if (!s_thread.joinable()) return 0;
    {
        std::lock_guard<std::mutex> pause(s_pause);
        s_run.store(0);
    }
    s_wake.notify_all();
    s_thread.join();
    return 1;
}

int Busy_Animation_Running(void) { return s_thread.joinable() ? 1 : 0; }

void Lock_Busy_Animation_Screen(void) { s_screen.lock(); }

void Unlock_Busy_Animation_Screen(void) { s_screen.unlock(); }
