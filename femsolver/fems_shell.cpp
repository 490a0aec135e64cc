// fems_shell.cpp - the frame of Tiverk: run order, counted memory, window.
// The run is one straight sequence: read the net, fit the window, number the
// equations, solve both passes, map the results onto the reference net and
// rewrite the reference file. Every block of the solver is counted here; when
// a request would pass the budget the profile solver first pages eliminated
// rows out. The window (node dots and memory meter) is drawn only while a
// graphics mode runs; without a display the run goes on headless.
#include "femsolver/fems_shell.h"

#include "femsolver/fems_net.h"
#include "femsolver/fems_number.h"
#include "femsolver/fems_profile.h"
#include "femsolver/fems_reference.h"
#include "femsolver/fems_section.h"
#include "lib/memhelp.h"
#include "lib/stdiobridge.h"
#include "platform/qeltwin.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

static const int _PATH_SIZE = 260;
static const int _WINDOW_WIDTH = 250;    // the window's drawing area in pixels
static const int _WINDOW_HEIGHT = 280;

static char   _Net_Path[_PATH_SIZE];
static char   _Exec_Directory[_PATH_SIZE];
static char   _Temp_Directory[_PATH_SIZE];
static char   _Data_Directory[_PATH_SIZE];
static int    _Finished;
static int    _Graphics;                  // a graphics mode runs
static double _Scale, _Y_Centre, _Z_Centre;
static long   _Memory_Total;
static long   _Budget = FEMS_MEMORY_BUDGET;

// Memory meter.
static int  _Meter_Ready;
static long _Meter_Capacity = 1048576;
static int  _Meter_Megabytes = 1;
static int  _Meter_Left, _Meter_Top, _Meter_Right, _Meter_Bottom;
static int  _Meter_Drawn;
static int  _Meter_Free_Colour, _Meter_Used_Colour;

static const int _DOT_RGB[FEMS_DOT_COUNT][3] = {
    { 50, 50, 50 }, { 80, 160, 50 }, { 255, 255, 0 }, { 255, 0, 0 },
    { 0, 255, 255 }, { 100, 100, 100 }, { 255, 255, 0 }
};
static int _Dot_Colour[FEMS_DOT_COUNT] = { -1, -1, -1, -1, -1, -1, -1 };

const char* FEMS_Temp_Directory(void) { return _Temp_Directory; }

void FEMS_Set_Temp_Directory(const char* directory)
{
    snprintf(_Temp_Directory, sizeof _Temp_Directory, "%s", directory ? directory : "");
}

// ---------------------------------------------------------------------------
// Counted memory and its meter
// ---------------------------------------------------------------------------

static void _Meter_Layout(void)
{
    _Meter_Ready = 1;
    _Meter_Left = 5;
    _Meter_Top = NPIXEL_Y - 12;
    _Meter_Right = NPIXEL_X - 6;
    _Meter_Bottom = NPIXEL_Y - 6;
    _Meter_Free_Colour = Nearest_RGB_Color(0, 150, 0);
    _Meter_Used_Colour = Nearest_RGB_Color(255, 0, 0);
    pxBgc(-1);
    pxCls();
    char text[32];
    snprintf(text, sizeof text, "%d MB", _Meter_Megabytes);
    Draw_Funny_Text_to_PS(5, _Meter_Top - 4, "SPEICHERBEDARF", 0x1002, 2);
    Draw_Funny_Text_to_PS(_Meter_Right - 19, _Meter_Top - 4, text, 0x1002, 2);
    Draw_Funny_Area_to_PS(2, 4, _Meter_Top - 1, _Meter_Right + 1, _Meter_Bottom + 1, 0);
    pxFgc(_Meter_Free_Colour);
    pxRect(_Meter_Left, _Meter_Top, _Meter_Right, _Meter_Bottom);
    _Meter_Drawn = 0;
}

static void _Meter_Update(void)
{
    if (!_Graphics) return;
    if (!_Meter_Ready) _Meter_Layout();
    if (_Memory_Total > _Meter_Capacity) {
        pxFgc(-1);
        pxRect(_Meter_Right - 30, _Meter_Top - 14, _Meter_Right + 1, _Meter_Top - 4);
        while (_Meter_Capacity < _Memory_Total) {
            _Meter_Capacity *= 2;
            _Meter_Megabytes *= 2;
        }
        char text[32];
        snprintf(text, sizeof text, "%d MB", _Meter_Megabytes);
        Draw_Funny_Text_to_PS(_Meter_Right - 30, _Meter_Top - 4, text, 0x1002, 2);
        pxFgc(_Meter_Free_Colour);
        pxRect(_Meter_Left, _Meter_Top, _Meter_Right, _Meter_Bottom);
        _Meter_Drawn = 0;
    }
    int length = (int)((double)_Memory_Total / (double)_Meter_Capacity * (_Meter_Right - _Meter_Left));
    if (length > _Meter_Drawn) {
        pxFgc(_Meter_Used_Colour);
        pxRect(_Meter_Left + _Meter_Drawn, _Meter_Top, _Meter_Left + length, _Meter_Bottom);
    } else if (length < _Meter_Drawn) {
        pxFgc(_Meter_Free_Colour);
        pxRect(_Meter_Left + length + 1, _Meter_Top, _Meter_Left + _Meter_Drawn, _Meter_Bottom);
    }
    _Meter_Drawn = length;
}

void* FEMS_Alloc(long n)
{
    if (n <= 0) {
        _Memory_Total += n;
        _Meter_Update();
        return nullptr;
    }
    if (_Memory_Total + n > _Budget) FEMS_Page_Out_Rows();
    void* block = n <= INT_MAX ? Mem_Calloc(__FILE__, __LINE__, "FEMS", 1, (int)n) : nullptr;
    if (!block) Memory_Shortage_Abort();
    _Memory_Total += n;
    _Meter_Update();
    return block;
}

void FEMS_Free(void* block, long n)
{
    if (!block) return;
    Mem_Free(__FILE__, __LINE__, "FEMS", block);
    FEMS_Alloc(-n);
}

long FEMS_Memory_Left(void) { return _Budget - _Memory_Total > 0 ? _Budget - _Memory_Total : 0; }
long FEMS_Memory_Total(void) { return _Memory_Total; }
void FEMS_Set_Memory_Budget(long bytes) { _Budget = bytes; }

// ---------------------------------------------------------------------------
// Window
// ---------------------------------------------------------------------------

void FEMS_Draw_Dot(int x, int y, FEMS_Dot_Colour colour)
{
    if (!_Graphics) return;
    if (_Dot_Colour[colour] < 0)
        _Dot_Colour[colour] = Nearest_RGB_Color(_DOT_RGB[colour][0], _DOT_RGB[colour][1], _DOT_RGB[colour][2]);
    pxFgc(_Dot_Colour[colour]);
    pxDot(x, y);
    pxFlsh();
}

void FEMS_Draw_Node(const FEMS_Node* node, FEMS_Dot_Colour colour)
{
    if (_Graphics) FEMS_Draw_Dot(node->screen_x, node->screen_y, colour);
}

// Truncates a screen coordinate toward zero. A point far outside the net (a
// stray reference node) stays far off screen on its own side instead of
// overflowing the int.
static int _Screen_Coordinate(double v)
{
    const double limit = 1e9;
    if (v > limit) return (int)limit;
    if (!(v > -limit)) return (int)-limit;
    return (int)v;
}

void FEMS_World_to_Screen(double y, double z, int* x, int* sy)
{
    *x = _Screen_Coordinate(NPIXEL_X / 2 - _Scale * (y - _Y_Centre));
    *sy = _Screen_Coordinate(_Scale * (z - _Z_Centre) + NPIXEL_X / 2);
}

void FEMS_Place_Window(void)
{
    QUB_Frame* frame = QUBFrameHandle();
    ShowQUBWindow(frame, 1);
    int cx, cy, cw, ch, x, y, w, h, wx, wy, ww, wh;
    QUBGetCreateWindowPos(&cx, &cy, &cw, &ch);
    QUBGetWindowPos(&x, &y, &w, &h);
    int allow_x = w - cw, allow_y = h - ch;
    QUBGetWorkArea(&wx, &wy, &ww, &wh);
    QUBSetWindowPos(wx + (ww - NPIXEL_X - allow_x) / 2, wy + (wh - NPIXEL_Y - allow_y) / 2,
                    NPIXEL_X + allow_x, NPIXEL_Y + allow_y);
    ShowQUBWindow(frame, 4);
    QUBSetMinMaxSize(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y);
}

// The net fills the square of side NPIXEL_X at the top of the drawing area; y
// grows to the left and z downwards.
void FEMS_Fit_Net_to_Window(void)
{
    double dy = FEMS_Y_Max - FEMS_Y_Min, dz = FEMS_Z_Max - FEMS_Z_Min;
    if (!(dy > 0)) dy = 0.01;
    if (!(dz > 0)) dz = 0.01;
    _Scale = dy > dz ? (NPIXEL_X - 60) / dy : (NPIXEL_Y - 60) / dz;
    _Y_Centre = 0.5 * (FEMS_Y_Max + FEMS_Y_Min);
    _Z_Centre = 0.5 * (FEMS_Z_Max + FEMS_Z_Min);
    for (int i = 0; i < FEMS_Node_Count; i++)
        FEMS_World_to_Screen(FEMS_Nodes[i].y, FEMS_Nodes[i].z, &FEMS_Nodes[i].screen_x, &FEMS_Nodes[i].screen_y);
    if (_Graphics) FEMS_Place_Window();
}

void FEMS_Draw_Nodes(void)
{
    if (!_Graphics) return;
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    pxRect(0, 0, NPIXEL_X, NPIXEL_X);
    pxFgc(Nearest_RGB_Color(50, 50, 50));
    for (int i = 0; i < FEMS_Node_Count; i++) pxDot(FEMS_Nodes[i].screen_x, FEMS_Nodes[i].screen_y);
    pxFlsh();
}

int FEMS_Close_Callback(void)
{
    if (!_Finished) return 0;
    Exit_Prop_Sheets();
    Exit_Grafik_Mode();
    return 0x8000;
}

// ---------------------------------------------------------------------------
// The run
// ---------------------------------------------------------------------------

void FEMS_Release_Run(void)
{
    FEMS_Release_Rows();
    FEMS_Release_Reference();
    FEMS_Release_Section();
    FEMS_Release_Numbering();
    FEMS_Release_Net();
}

int FEMS_Run(const char* net_path)
{
    FEMS_Release_Run();
    FEMS_Set_Net_Path(net_path);
    if (!FEMS_Read_Net(net_path)) return 0;
    FEMS_Fit_Net_to_Window();
    FEMS_Draw_Nodes();
    if (!FEMS_Renumber()) return 0;
    if (!FEMS_Solve()) return 0;
    FEMS_Map_Reference_Net();
    FILE* file = FEMS_Open_Reference_File("w");
    if (file) {
        FEMS_Write_Params(file);
        FEMS_Write_Results(file);
        fclose(file);
    }
    return 1;
}

// Copies an environment value into its buffer; 0 when it is missing or too long.
static int _Take_Environment(const char* name, char* buffer)
{
    const char* value = getenv(name);
    if (!value || strlen(value) >= (size_t)_PATH_SIZE) return 0;
    strcpy(buffer, value);
    return 1;
}

static void _Start_Graphics(void)
{
    QUBSetFrameTitle("FEM");
    QUBSetGrafikSize(_WINDOW_WIDTH, _WINDOW_HEIGHT);
    _Graphics = Init_Grafik_Mode() == 0;
    if (!_Graphics) return;
    Init_RFont();
    Init_Prop_Sheets();
    QUBSetCloseFct(FEMS_Close_Callback);
}

int FEMS_Main(int argc, char** argv)
{
    if (argc < 2 || strlen(argv[1]) >= (size_t)_PATH_SIZE) return 0;
    strcpy(_Net_Path, argv[1]);
    if (!_Take_Environment("EXEC", _Exec_Directory) || !_Take_Environment("TEMP", _Temp_Directory) ||
        !_Take_Environment("DATA", _Data_Directory))
        return 0;
    _Start_Graphics();
    Init_Stdio_Bridge();
    int ran = FEMS_Run(_Net_Path);
    _Finished = ran;
    if (_Graphics) {
        Exit_Prop_Sheets();
        Exit_Grafik_Mode();
    }
    _Graphics = 0;
    _Meter_Ready = 0;
    return ran;
}
