// shownet.cpp - the view net with its two loaders (a result file, the
// position's FEM net), the result view's share of the view net (its release
// and the camera of the relief picture, which every load sets up), the
// transforms between the net's plane and the screen, and the bare mesh
// drawing with its zoom ring and the text copies of the net files. Module
// state: the view net, the directory and name buffers of the result file,
// the camera, the transform with its orientation and the zoom ring.
// The reader takes a node from its own line only: the number, y, z and all
// values of a node stand on one line in both result files, so a short record
// ends the list instead of borrowing numbers from the next node. Counts from
// the file are bounded by the file's size before anything is allocated; blank lines between
// records are passed over.
#include "fem/shownet.h"
#include "fem/femmark.h"
#include "fem/femrun_internal.h"

#include "lib/comppath.h"
#include "lib/draw_helpers.h"
#include "lib/memhelp.h"
#include "lib/textfile.h"
#include "platform/qeltwin.h"
#include "platform/qub_files.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>

// The shortest node line " 1 2 3" and triangle line " 1 2 3" take six bytes.
enum { MIN_RECORD_BYTES = 6 };

static ShowNet_View_Net s_net = {0, 0, SHOWNET_FEM_VALUES, nullptr, nullptr, {}, {}, 0, -1, {}};
static char s_directory[COMP_PATH_SIZE];
static char s_name[COMP_PATH_SIZE];
static ShowFEM_Camera s_camera;

ShowNet_View_Net* ShowNet_Get_View_Net(void)
{
    return &s_net;
}

int ShowNet_Set_Res_File(const char* directory, const char* name)
{
    s_directory[0] = s_name[0] = 0;
    if (!directory || !name || !name[0]) return 0;
    if (strlen(directory) >= sizeof s_directory || strlen(name) >= sizeof s_name) return 0;
    strcpy(s_directory, directory);
    strcpy(s_name, name);
    return 1;
}

int ShowNet_Set_Values_Per_Node(int count)
{
    if (count != SHOWNET_FEM_VALUES && count != SHOWNET_MESH_VALUES) return 0;
    s_net.values_per_node = count;
    return 1;
}

void ShowNet_Release_Net(void)
{
    for (int i = 0; s_net.nodes && i < s_net.node_count; i++)
        if (s_net.nodes[i].values) Mem_Free(__FILE__, __LINE__, "null", s_net.nodes[i].values);
    if (s_net.nodes) Mem_Free(__FILE__, __LINE__, "null", s_net.nodes);
    if (s_net.triangles) Mem_Free(__FILE__, __LINE__, "null", s_net.triangles);
    s_net.nodes = nullptr;
    s_net.triangles = nullptr;
    s_net.node_count = s_net.triangle_count = 0;
    s_net.shown_combination = -1;
    s_net.shear_centre = FEM_Net_Shear_Centre{};
}

// Releases whatever the net holds: a net with nodes but no triangles (a
// result file whose triangle block is missing) is released as well.
void ShowFEM_Free_Net(void)
{
    ShowNet_Release_Net();
}

void ShowFEM_Init_Camera(void)
{
    const ShowNet_Window& w = ShowNet_Get_View_Net()->window;
    s_camera.a_c = 0.5 * (w.z_min + w.z_max);
    s_camera.b_c = 0.5 * (w.y_min + w.y_max);
    s_camera.L = hypot(w.y_max - w.y_min, w.z_max - w.z_min);
    s_camera.h_e = 2 * s_camera.L;
    s_camera.a_e = s_camera.a_c + 4 * s_camera.L;
    s_camera.b_e = s_camera.b_c + 2 * s_camera.L;
}

const ShowFEM_Camera* ShowFEM_Get_Camera(void)
{
    return &s_camera;
}

void ShowFEM_Set_Camera(const ShowFEM_Camera* camera)
{
    if (camera) s_camera = *camera;
}

ShowNet_Window ShowNet_Window_With_Margin(ShowNet_Window box)
{
    const double margin = std::max(box.y_max - box.y_min, box.z_max - box.z_min) / 15.0;
    return {box.y_min - margin, box.y_max + margin, box.z_min - margin, box.z_max + margin};
}

// ---------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------

// The rest of the current line (without its end); false at the end of the file.
static bool _Read_Line(FILE* f, std::string* line)
{
    line->clear();
    int c;
    while ((c = fgetc(f)) != EOF && c != '\n') line->push_back((char)c);
    return c != EOF || !line->empty();
}

// A count from the file that the bytes of the file can hold, else 0.
static int _Bounded_Count(int count, long file_size)
{
    if (count <= 0 || count > file_size / MIN_RECORD_BYTES) return 0;
    return count;
}

static long _File_Size(FILE* f)
{
    if (fseek(f, 0, SEEK_END) != 0) return 0;
    const long size = ftell(f);
    rewind(f);
    return size > 0 ? size : 0;
}

// The constants of the parameter block that the reader takes: the warping
// constant and the shear centre (the net's units and axes, from its origin).
struct Net_Params {
    double I_w;                // 0 without one
    double y_M, z_M;
    bool   has_y_M, has_z_M;   // a finite number was given
};

// Of the n key-value pairs of the parameter block, the first whose key
// begins with "#IW", "#YM", "#ZM"; the pairs end where one breaks off.
static Net_Params _Read_Params(FILE* f)
{
    Net_Params params = {};
    bool has_I_w = false;
    int n = 0;
    if (!Find_Keyword_Line("PARAMS", f, &n)) return params;
    for (int i = 0; i < n && !(has_I_w && params.has_y_M && params.has_z_M); i++) {
        char key[64];
        double value;
        if (fscanf(f, "%63s%lf", key, &value) != 2) break;
        if (!has_I_w && strncmp(key, "#IW", 3) == 0) {
            params.I_w = value;
            has_I_w = true;
        } else if (!params.has_y_M && strncmp(key, "#YM", 3) == 0 && std::isfinite(value)) {
            params.y_M = value;
            params.has_y_M = true;
        } else if (!params.has_z_M && strncmp(key, "#ZM", 3) == 0 && std::isfinite(value)) {
            params.z_M = value;
            params.has_z_M = true;
        }
    }
    return params;
}

// The shear centre of the net read about its centroid: the area-weighted
// mean of its triangles' centres (each triangle's area taken positive,
// whichever way its corners run), found where the nodes now stand and moved
// back to the file's axes (y = y_max - y', z = z' + z_min); none without
// the block's YM and ZM or without area.
static FEM_Net_Shear_Centre _Shear_Centre(const Net_Params& params, const ShowNet_Window& box)
{
    if (!params.has_y_M || !params.has_z_M) return {};
    double area = 0, moment_y = 0, moment_z = 0;
    for (int i = 0; i < s_net.triangle_count; i++) {
        const ShowNet_Triangle& t = s_net.triangles[i];
        if (!t.corners[0] || !t.corners[1] || !t.corners[2]) continue;
        const ShowNet_Node &a = *t.corners[0], &b = *t.corners[1], &c = *t.corners[2];
        const double A = 0.5 * fabs((b.y - a.y) * (c.z - a.z) - (c.y - a.y) * (b.z - a.z));
        area += A;
        moment_y += A * (a.y + b.y + c.y) / 3;
        moment_z += A * (a.z + b.z + c.z) / 3;
    }
    if (!(area > 0) || !std::isfinite(moment_y) || !std::isfinite(moment_z)) return {};
    const double y_c = box.y_max - moment_y / area, z_c = moment_z / area + box.z_min;
    return {params.y_M - y_c, params.z_M - z_c, 1};
}

// Reads an int from *p; false when none stands there or it is out of range.
static bool _Parse_Int(const char** p, int* value)
{
    char* end = nullptr;
    errno = 0;
    const long number = strtol(*p, &end, 10);
    if (end == *p || errno == ERANGE || number < INT_MIN || number > INT_MAX) return false;
    *value = (int)number;
    *p = end;
    return true;
}

static bool _Parse_Double(const char** p, double* value)
{
    char* end = nullptr;
    *value = strtod(*p, &end);
    if (end == *p) return false;
    *p = end;
    return true;
}

static bool _Blank(const std::string& line)
{
    return line.find_first_not_of(" \t\r") == std::string::npos;
}

// Parses a node line: number, y, z and the node's values; false when the
// record breaks off.
static bool _Parse_Node(const std::string& line, ShowNet_Node* node, int value_count)
{
    const char* p = line.c_str();
    if (!_Parse_Int(&p, &node->number) || !_Parse_Double(&p, &node->y) ||
        !_Parse_Double(&p, &node->z))
        return false;
    for (int k = 0; k < value_count; k++)
        if (!_Parse_Double(&p, &node->values[k])) return false;
    return true;
}

// The node list with its box; the nodes read.
static int _Read_Nodes(FILE* f, long file_size, double I_w, ShowNet_Window* box)
{
    int n = 0;
    if (!Find_Keyword_Line("NODES", f, &n)) return 0;
    n = _Bounded_Count(n, file_size);
    if (n == 0) return 0;
    const int values = s_net.values_per_node;
    s_net.nodes = (ShowNet_Node*)Mem_Calloc(__FILE__, __LINE__, "null", n, sizeof(ShowNet_Node));
    if (!s_net.nodes) Memory_Shortage_Abort();
    std::string line;
    int count = 0;
    while (count < n && _Read_Line(f, &line)) {
        if (_Blank(line)) continue;
        ShowNet_Node* node = &s_net.nodes[count];
        node->values = (double*)Mem_Calloc(__FILE__, __LINE__, "null", values, sizeof(double));
        if (!node->values) Memory_Shortage_Abort();
        if (!_Parse_Node(line, node, values)) {
            Mem_Free(__FILE__, __LINE__, "null", node->values);
            *node = ShowNet_Node{};
            break;
        }
        if (I_w != 0.0 && values > 4) node->values[4] /= I_w;
        if (count == 0) *box = {node->y, node->y, node->z, node->z};
        box->y_min = std::min(box->y_min, node->y);
        box->y_max = std::max(box->y_max, node->y);
        box->z_min = std::min(box->z_min, node->z);
        box->z_max = std::max(box->z_max, node->z);
        s_net.node_count = ++count;
    }
    return count;
}

// The triangles, their corners found by node number (the first node
// that bears it).
static int _Read_Triangles(FILE* f, long file_size)
{
    int m = 0;
    if (!Find_Keyword_Line("ELEMENTS", f, &m)) return 0;
    m = _Bounded_Count(m, file_size);
    if (m == 0) return 0;
    s_net.triangles =
        (ShowNet_Triangle*)Mem_Calloc(__FILE__, __LINE__, "null", m, sizeof(ShowNet_Triangle));
    if (!s_net.triangles) Memory_Shortage_Abort();
    std::unordered_map<int, ShowNet_Node*> by_number;
    for (int i = s_net.node_count - 1; i >= 0; i--)
        by_number[s_net.nodes[i].number] = &s_net.nodes[i];
    std::string line;
    int count = 0;
    while (count < m && _Read_Line(f, &line)) {
        if (_Blank(line)) continue;
        const char* p = line.c_str();
        int corner[3];
        if (!_Parse_Int(&p, &corner[0]) || !_Parse_Int(&p, &corner[1]) ||
            !_Parse_Int(&p, &corner[2]))
            break;
        ShowNet_Triangle* t = &s_net.triangles[count];
        t->number = count + 1;
        for (int k = 0; k < 3; k++) {
            const auto it = by_number.find(corner[k]);
            t->corners[k] = it == by_number.end() ? nullptr : it->second;
        }
        s_net.triangle_count = ++count;
    }
    return count;
}

int ShowNet_Read_Res(void)
{
    ShowFEM_Free_Net();
    if (!s_name[0]) return 0;
    std::string path = s_directory;
    if (!path.empty() && path.back() != '/') path += '/';
    path += s_name;
    path += ".res";
    FILE* f = QUBOpenFile(path.c_str(), "r");
    if (!f) return 0;
    // A FEM result file is read only beside the section file it was computed
    // from: a road that failed, or was killed, between writing the section
    // file and its results leaves another section's results there.
    std::string why;
    if (s_net.values_per_node == SHOWNET_FEM_VALUES && !FEM_Result_Matches_Section(f, s_directory, &why)) {
        fclose(f);
        Profile_Report(FEM_Report_Source(), path.c_str(), "nicht verwendet: %s", why.c_str());
        return 0;
    }
    const long file_size = _File_Size(f);
    const Net_Params params = _Read_Params(f);
    ShowNet_Window box = {};
    _Read_Nodes(f, file_size, params.I_w, &box);
    // Mirrored in y and moved into the positive quadrant; the window frames
    // the nodes where they now stand.
    for (int i = 0; i < s_net.node_count; i++) {
        s_net.nodes[i].y = box.y_max - s_net.nodes[i].y;
        s_net.nodes[i].z = s_net.nodes[i].z - box.z_min;
    }
    _Read_Triangles(f, file_size);
    fclose(f);
    if (s_net.values_per_node == SHOWNET_FEM_VALUES) s_net.shear_centre = _Shear_Centre(params, box);
    const ShowNet_Window moved = {0.0, box.y_max - box.y_min, 0.0, box.z_max - box.z_min};
    s_net.window = s_net.zoom_window = ShowNet_Window_With_Margin(moved);
    ShowFEM_Init_Camera();
    return s_net.node_count > 0 && s_net.triangle_count > 0 ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Loading from the position's FEM net
// ---------------------------------------------------------------------------

int ShowNet_Load_Net(const FEM_Net_Node* nodes, int node_count, const FEM_Net_Element* elements,
                     int element_count, double scale)
{
    ShowFEM_Free_Net();
    if (!nodes || !elements || node_count <= 0 || element_count <= 0) return 0;
    const int values = s_net.values_per_node;
    s_net.nodes =
        (ShowNet_Node*)Mem_Calloc(__FILE__, __LINE__, "null", node_count, sizeof(ShowNet_Node));
    if (!s_net.nodes) Memory_Shortage_Abort();
    ShowNet_Window box = {};
    for (int i = 0; i < node_count; i++) {
        ShowNet_Node* v = &s_net.nodes[i];
        v->values = (double*)Mem_Calloc(__FILE__, __LINE__, "null", values, sizeof(double));
        if (!v->values) Memory_Shortage_Abort();
        v->number = nodes[i].number;
        v->y = nodes[i].y * scale;
        v->z = nodes[i].z * scale;
        const int given = nodes[i].values ? std::min(values, nodes[i].value_count) : 0;
        for (int k = 0; k < given; k++) v->values[k] = nodes[i].values[k];
        if (i == 0) box = {v->y, v->y, v->z, v->z};
        box.y_min = std::min(box.y_min, v->y);
        box.y_max = std::max(box.y_max, v->y);
        box.z_min = std::min(box.z_min, v->z);
        box.z_max = std::max(box.z_max, v->z);
        s_net.node_count = i + 1;
    }
    s_net.window = s_net.zoom_window = ShowNet_Window_With_Margin(box);
    s_net.triangles = (ShowNet_Triangle*)Mem_Calloc(__FILE__, __LINE__, "null", element_count,
                                                    sizeof(ShowNet_Triangle));
    if (!s_net.triangles) Memory_Shortage_Abort();
    std::unordered_map<int, ShowNet_Node*> by_number;
    for (int i = s_net.node_count - 1; i >= 0; i--) by_number[s_net.nodes[i].number] = &s_net.nodes[i];
    for (int i = 0; i < element_count; i++) {
        ShowNet_Triangle* t = &s_net.triangles[i];
        t->number = elements[i].number;
        for (int k = 0; k < 3; k++) {
            const auto it = by_number.find(elements[i].corners[k]);
            t->corners[k] = it == by_number.end() ? nullptr : it->second;
        }
        s_net.triangle_count = i + 1;
    }
    ShowFEM_Init_Camera();
    return 1;
}

// ---------------------------------------------------------------------------
// Screen transforms
// ---------------------------------------------------------------------------

static ShowNet_Transform s_transform = {1.0, 0.0, 0.0, 0.0, 0.0};
static int s_orientation = 0;

void ShowNet_Fit_Window(const ShowNet_Window* w, int x0, int y0, int x1, int y1)
{
    const double dy = w->y_max - w->y_min > 0 ? w->y_max - w->y_min : 1.0;
    const double dz = w->z_max - w->z_min > 0 ? w->z_max - w->z_min : 1.0;
    s_transform.s = std::min((x1 - x0) / dy, (y1 - y0) / dz);
    s_transform.c_y = 0.5 * (w->y_min + w->y_max);
    s_transform.c_z = 0.5 * (w->z_min + w->z_max);
    s_transform.p_x = 0.5 * (x0 + x1);
    s_transform.p_y = 0.5 * (y0 + y1);
}

void ShowNet_Set_Transform(const ShowNet_Transform* transform)
{
    if (transform) s_transform = *transform;
}

const ShowNet_Transform* ShowNet_Get_Transform(void)
{
    return &s_transform;
}

int ShowNet_Set_Orientation(int orientation)
{
    if (orientation < 0 || orientation > 3) return 0;
    s_orientation = orientation;
    return 1;
}

int ShowNet_Get_Orientation(void)
{
    return s_orientation;
}

// The signs of the world axes on the screen: +1 where the orientation keeps
// the axis, -1 where it mirrors it; 0 for an orientation outside 0..3.
static int _Sign_Y(void)
{
    return s_orientation == 0 || s_orientation == 3 ? 1 : s_orientation == 1 || s_orientation == 2 ? -1 : 0;
}

static int _Sign_Z(void)
{
    return s_orientation == 0 || s_orientation == 1 ? 1 : s_orientation == 2 || s_orientation == 3 ? -1 : 0;
}

int ShowNet_Screen_X(double y, double z)
{
    (void)z;
    if (!_Sign_Y()) return 0;
    return (int)(s_transform.p_x + _Sign_Y() * (y - s_transform.c_y) * s_transform.s);
}

int ShowNet_Screen_Y(double y, double z)
{
    (void)y;
    if (!_Sign_Z()) return 0;
    return (int)(s_transform.p_y + _Sign_Z() * (z - s_transform.c_z) * s_transform.s);
}

double ShowNet_World_Y(int X, int Y)
{
    (void)Y;
    if (!_Sign_Y() || s_transform.s == 0.0) return 0.0;
    return s_transform.c_y + _Sign_Y() * (X - s_transform.p_x) / s_transform.s;
}

double ShowNet_World_Z(int X, int Y)
{
    (void)X;
    if (!_Sign_Z() || s_transform.s == 0.0) return 0.0;
    return s_transform.c_z + _Sign_Z() * (Y - s_transform.p_y) / s_transform.s;
}

// ---------------------------------------------------------------------------
// The bare mesh and its zoom
// ---------------------------------------------------------------------------

static ShowNet_Window s_ring[SHOWNET_RING_SIZE];
static int s_ring_index = 0;
static int s_ring_wrapped = 0;

void ShowNet_Reset_Window(void)
{
    s_net.zoom_window = s_net.window;
}

void ShowNet_Push_Window(void)
{
    s_ring[s_ring_index] = s_net.zoom_window;
    if (++s_ring_index == SHOWNET_RING_SIZE) {
        s_ring_index = 0;
        s_ring_wrapped = 1;
    }
}

int ShowNet_Pop_Window(void)
{
    if (s_ring_index == 0) {
        if (!s_ring_wrapped) return 0;
        s_ring_wrapped = 0;
        s_ring_index = SHOWNET_RING_SIZE;
    }
    s_net.zoom_window = s_ring[--s_ring_index];
    return 1;
}

void ShowNet_Clear_Ring(void)
{
    s_ring_index = 0;
    s_ring_wrapped = 0;
}

int ShowNet_Zoom_Rectangle(void)
{
    ShowNet_Push_Window();
    SetCrossCursorRectangle(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    SetCrossCursorColor(BLACK_CI);
    SetCrossCursorActivity(1);
    while (!M_LEFT)
        if (Get_Mouse_Event() == 0) break;   // nothing more can come
    SetCrossCursorActivity(0);
    if (!M_LEFT) return 0;
    const int x1 = M_XPOS, y1 = M_YPOS;
    int x2 = x1, y2 = y1;
    Drag_Rubber_Rectangle(x1, y1, &x2, &y2);
    if (x1 == x2 || y1 == y2) return 0;
    const double wy1 = ShowNet_World_Y(x1, y1), wy2 = ShowNet_World_Y(x2, y2);
    const double wz1 = ShowNet_World_Z(x1, y1), wz2 = ShowNet_World_Z(x2, y2);
    s_net.zoom_window = {std::min(wy1, wy2), std::max(wy1, wy2), std::min(wz1, wz2),
                         std::max(wz1, wz2)};
    return 1;
}

// Half the side of a node mark in pixels.
enum { NODE_MARK = 2 };

void ShowNet_Frame_And_Clip(int x0, int y0, int x1, int y1)
{
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(x0, y0, x1, y1);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    pxLine(x0, y0, x1, y0);
    pxLine(x1, y0, x1, y1);
    pxLine(x1, y1, x0, y1);
    pxLine(x0, y1, x0, y0);
    pxView(x0 + 1, y0 + 1, x1 - 1, y1 - 1);
}

void ShowNet_Draw_Net(int x0, int y0, int x1, int y1)
{
    ShowNet_Fit_Window(&s_net.zoom_window, x0, y0, x1, y1);
    int vx0, vy0, vx1, vy1;
    pxQVwp(&vx0, &vy0, &vx1, &vy1);
    ShowNet_Frame_And_Clip(x0, y0, x1, y1);
    const int fill = Nearest_RGB_Color(210, 250, 210), edge = Nearest_RGB_Color(110, 150, 110);
    for (int i = 0; i < s_net.triangle_count; i++) {
        const ShowNet_Triangle& t = s_net.triangles[i];
        if (!t.corners[0] || !t.corners[1] || !t.corners[2]) continue;
        int xs[3], ys[3];
        for (int k = 0; k < 3; k++) {
            xs[k] = ShowNet_Screen_X(t.corners[k]->y, t.corners[k]->z);
            ys[k] = ShowNet_Screen_Y(t.corners[k]->y, t.corners[k]->z);
        }
        pxFgc(fill);
        pxFill(3, xs, ys);
        pxFgc(edge);
        for (int k = 0; k < 3; k++) pxLine(xs[k], ys[k], xs[(k + 1) % 3], ys[(k + 1) % 3]);
    }
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    for (int i = 0; i < s_net.node_count; i++) {
        const ShowNet_Node& n = s_net.nodes[i];
        if (!n.marks[0]) continue;
        const int X = ShowNet_Screen_X(n.y, n.z), Y = ShowNet_Screen_Y(n.y, n.z);
        pxRect(X - NODE_MARK, Y - NODE_MARK, X + NODE_MARK, Y + NODE_MARK);
    }
    pxView(vx0, vy0, vx1, vy1);
    pxFlsh();
}

// ---------------------------------------------------------------------------
// Text copies of the net files
// ---------------------------------------------------------------------------

// The environment variable, then the user setting, that name the text viewer.
static const char TEXT_VIEWER_VARIABLE[] = "KX_TEXT_VIEWER";
static const char TEXT_VIEWER_SETTING[] = "TextViewer";

// One line on standard error, and the message box while a graphics mode runs.
static void _Report(const std::string& text)
{
    QUBConsoleWrite(stderr, text.c_str());
    fputc('\n', stderr);
    if (QUBFrameHandle()) PrintMessage("%s", text.c_str());
}

// The text viewer's path; empty when none is set.
static std::string _Text_Viewer(void)
{
    const char* from_environment = QUBGetEnv(TEXT_VIEWER_VARIABLE);
    if (from_environment && from_environment[0]) return from_environment;
    char setting[COMP_PATH_SIZE];
    if (QUBGetUserString(TEXT_VIEWER_SETTING, setting, sizeof setting) && setting[0]) return setting;
    return "";
}

// Copies "<dir>/<name><ending>" to "<dir>/<name> (<tag>).txt" and starts the
// text viewer on the copy.
static int _Show_Text_Copy(const char* ending, const char* tag)
{
    std::string base = s_directory;
    if (!base.empty() && base.back() != '/') base += '/';
    base += s_name;
    const std::string source = base + ending;
    const std::string copy = base + " (" + tag + ").txt";
    if (!s_name[0] || !QUBCopyFile(source.c_str(), copy.c_str(), 0)) {
        _Report("Die Datei " + source + " kann nicht kopiert werden.");
        return 0;
    }
    const std::string viewer = _Text_Viewer();
    if (viewer.empty()) {
        _Report(std::string("Kein Programm zum Anzeigen von Textdateien eingestellt (") +
                TEXT_VIEWER_VARIABLE + " oder Einstellung " + TEXT_VIEWER_SETTING + "): " + copy);
        return 0;
    }
    const char* const argv[] = {viewer.c_str(), copy.c_str(), nullptr};
    if (QUBSpawnv(1, viewer.c_str(), argv) < 0) {
        _Report("Das Programm " + viewer + " kann nicht gestartet werden.");
        return 0;
    }
    return 1;
}

int ShowNet_Show_Net_Text(void)
{
    return _Show_Text_Copy(".net", "NET");
}

int ShowNet_Show_FEM_Text(void)
{
    return _Show_Text_Copy(".fem", "FEM");
}
