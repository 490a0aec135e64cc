// qub_window.h - the graphics mode and the program's window (qub_window.cpp).
#ifndef KX_PLATFORM_QUB_WINDOW_H
#define KX_PLATFORM_QUB_WINDOW_H

// Graphics mode. Init_Grafik_Mode answers 0 on success, else the step that
// failed (1 to 4), each said in one line on standard error; Exit_Grafik_Mode
// releases the screen, the fonts, the bitmaps and the window.
int  Init_Grafik_Mode(void);
// The graphics mode of a program the user works in (kx-ec3k5's window, the
// annex editor): refused with one line and 5 when no back end is named and
// nothing would be seen (no display, no event script), since the headless
// screen would only wait out its idle limit; else Init_Grafik_Mode.
int  Init_Interactive_Grafik_Mode(void);
void Exit_Grafik_Mode(void);
// Non-zero when a graphics mode would be seen: it would show a window (the
// SDL back end: QUB_BACKEND=sdl, or DISPLAY set without QUB_BACKEND), or an
// event script (QUB_EVENT_SCRIPT) drives the headless one and may take
// screenshots. A program whose pictures only show progress need not start a
// graphics mode nobody sees.
int  QUBGraphicsSeen(void);
// Size of the drawing area for the next Init_Grafik_Mode (the program's own
// window size; it wins over the setting QUB_SCREEN).
void QUBSetGrafikSize(int width, int height);
// Writes the framebuffer as a PNG file; non-zero on success.
int  QUBScreenshot(const char* path);

void QUBSetFrameTitle(const char* title);

// Window of the program.
struct QUB_Frame;
QUB_Frame* QUBFrameHandle(void);
void ShowQUBWindow(QUB_Frame* frame, int command);   // 0 hide, 1 show, 4 show without focus
void QUBGetCreateWindowPos(int* x, int* y, int* width, int* height);
void QUBGetWindowPos(int* x, int* y, int* width, int* height);
void QUBGetWorkArea(int* x, int* y, int* width, int* height);
void QUBSetWindowPos(int x, int y, int width, int height);
void QUBSetMinMaxSize(int min_width, int min_height, int max_width, int max_height);

// Clipboard text in CP850. Get answers the number of characters copied.
int QUBGetClipboardText(char* buffer, int size);
int QUBSetClipboardText(const char* text);

#endif
