// shownet.cpp - the view net and its reader, with the result view's share of
// the view net (its release and the camera of the relief picture, which every
// load sets up). Module state: the view net, the directory and name buffers
// of the result file and the camera.
// The reader takes a node from its own line only: the number, y, z and all
// values of a node stand on one line in both result files, so a short record
// ends the list instead of borrowing numbers from the next node. Counts from
// the file are bounded by the file's size before anything is allocated; blank lines between
// records are passed over.
#include "fem/shownet.h"

#include "lib/comppath.h"
#include "lib/memhelp.h"
#include "lib/textfile.h"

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

static ShowNet_View_Net s_net = {0, 0, SHOWNET_FEM_VALUES, nullptr, nullptr, {}, {}, 0, -1};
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

// The warping constant, the number of the first key that begins with
// "#IW" among the n key-value pairs of the parameter block; 0 without one.
static double _Read_Warping_Constant(FILE* f)
{
    int n = 0;
    if (!Find_Keyword_Line("PARAMS", f, &n)) return 0.0;
    for (int i = 0; i < n; i++) {
        char key[64];
        double value;
        if (fscanf(f, "%63s%lf", key, &value) != 2) break;
        if (strncmp(key, "#IW", 3) == 0) return value;
    }
    return 0.0;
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
    FILE* f = fopen(path.c_str(), "r");
    if (!f) return 0;
    const long file_size = _File_Size(f);
    const double I_w = _Read_Warping_Constant(f);
    ShowNet_Window box = {};
    _Read_Nodes(f, file_size, I_w, &box);
    // Mirrored in y and moved into the positive quadrant; the window frames
    // the nodes where they now stand.
    for (int i = 0; i < s_net.node_count; i++) {
        s_net.nodes[i].y = box.y_max - s_net.nodes[i].y;
        s_net.nodes[i].z = s_net.nodes[i].z - box.z_min;
    }
    _Read_Triangles(f, file_size);
    fclose(f);
    const ShowNet_Window moved = {0.0, box.y_max - box.y_min, 0.0, box.z_max - box.z_min};
    s_net.window = s_net.zoom_window = ShowNet_Window_With_Margin(moved);
    ShowFEM_Init_Camera();
    return s_net.node_count > 0 && s_net.triangle_count > 0 ? 1 : 0;
}
