// fems_reference.cpp - interpolation onto the reference net and the result file.
// A reference node takes the results of the solver triangle around its nearest
// solver node that contains it (barycentric coordinates all >= -1e-8); when none
// does, the element whose coordinates lie closest to summing to 1 over their
// positive ones extrapolates. Triangles of zero area have no barycentric
// coordinates and are passed over. The reference path is derived from the file
// name of the net path, which every caller passes: a dot in a directory name
// never counts as an extension. The file is rewritten only when its reference
// net was read and the results exist, through a temporary file beside it that
// is renamed over it: a refused or failed run leaves it as it was.
// Module state: the reference nodes and triangles; while the mapping runs, the
// bucket grid of the solver nodes that finds each nearest node.
#include "femsolver/fems_reference.h"

#include "femsolver/fems_memory.h"
#include "femsolver/fems_net.h"
#include "femsolver/fems_section.h"
#include "femsolver/fems_window.h"
#include "lib/ctools_geo.h"
#include "lib/fieldread.h"
#include "lib/textfile.h"
#include "platform/qeltwin.h"
#include "platform/qub_outputs.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

FEMS_Ref_Node*     FEMS_Ref_Nodes;
int                FEMS_Ref_Node_Count;
FEMS_Ref_Triangle* FEMS_Ref_Triangles;
int                FEMS_Ref_Triangle_Count;

static const long RESULT_BYTES = FEMS_RESULT_COUNT * (long)sizeof(double);

int FEMS_Reference_Path(const char* net_path, char* out, int size)
{
    std::string path = net_path;
    size_t name = path.rfind('/');
    name = name == std::string::npos ? 0 : name + 1;
    size_t dot = path.rfind('.');
    if (dot != std::string::npos && dot > name) path.resize(dot + 1);
    else path += '.';
    path += "ref";
    if (path.size() >= (size_t)size) return 0;
    memcpy(out, path.c_str(), path.size() + 1);
    return 1;
}

FILE* FEMS_Open_Reference_File(const char* net_path, const char* mode)
{
    char path[1024];
    if (!net_path || !FEMS_Reference_Path(net_path, path, (int)sizeof path)) {
        FEMS_Refuse("der Name der Referenzdatei ist zu lang");
        return nullptr;
    }
    return FEMS_Open_Net_File(path, mode);
}

void FEMS_Release_Reference(void)
{
    FEMS_Release_Node_Grid();
    if (FEMS_Ref_Nodes) FEMS_Free(FEMS_Ref_Nodes[0].results, RESULT_BYTES * FEMS_Ref_Node_Count);
    FEMS_Free(FEMS_Ref_Nodes, (long)FEMS_Ref_Node_Count * (long)sizeof(FEMS_Ref_Node));
    FEMS_Free(FEMS_Ref_Triangles, (long)FEMS_Ref_Triangle_Count * (long)sizeof(FEMS_Ref_Triangle));
    FEMS_Ref_Nodes = nullptr;
    FEMS_Ref_Triangles = nullptr;
    FEMS_Ref_Node_Count = FEMS_Ref_Triangle_Count = 0;
}

// The reference net is read as strictly as the net (the same writer makes
// both): a node number lost or doubled, a surplus token or a doubled line is
// refused on its line, instead of moving the results onto other nodes.
static int _Read_Ref_Nodes(FILE* stream, long file_size)
{
    int n = FEMS_Read_Block_Count("NODES", stream, file_size, FEMS_NODE_LINE_MIN);
    if (n < 0) return 0;
    if (n <= 2) return FEMS_Refuse("NODES %d: ein Netz braucht mindestens 3 Knoten", n);
    FEMS_Ref_Nodes = (FEMS_Ref_Node*)FEMS_Alloc((long)n * (long)sizeof(FEMS_Ref_Node));
    FEMS_Ref_Node_Count = n;
    // The results of all reference nodes in one block, node after node.
    double* results = (double*)FEMS_Alloc(RESULT_BYTES * n);
    for (int i = 0; i < n; i++) FEMS_Ref_Nodes[i].results = results + (long)i * FEMS_RESULT_COUNT;
    for (int i = 0; i < n; i++) {
        FEMS_Ref_Node* node = &FEMS_Ref_Nodes[i];
        if (!FEMS_Read_Node_Line(stream, &node->id, &node->y, &node->z)) return FEMS_Refused_Field();
    }
    return FEMS_Read_Block_End(stream, n);
}

static int _Read_Ref_Triangles(FILE* stream, long file_size)
{
    int m = FEMS_Read_Block_Count("ELEMENTS", stream, file_size, FEMS_ELEMENT_LINE_MIN);
    if (m < 0) return 0;
    if (m == 0) return FEMS_Refuse("ELEMENTS 0: ein Netz braucht mindestens 1 Element");
    FEMS_Ref_Triangles = (FEMS_Ref_Triangle*)FEMS_Alloc((long)m * (long)sizeof(FEMS_Ref_Triangle));
    FEMS_Ref_Triangle_Count = m;
    for (int i = 0; i < m; i++) {
        int id, corner[3], part;
        if (!FEMS_Read_Element_Line(stream, &id, corner, &part)) return FEMS_Refused_Field();
        if (part < 1 || part > m) {
            Field_Refuse(stream, "Element %d: Teilfläche %d ist keine von 1 bis %d", i + 1, part, m);
            return FEMS_Refused_Field();
        }
        for (int k = 0; k < 3; k++) {
            if (corner[k] < 1 || corner[k] > FEMS_Ref_Node_Count) {
                Field_Refuse(stream, "Element %d: Knoten %d liegt nicht in 1 bis %d", i + 1, corner[k],
                             FEMS_Ref_Node_Count);
                return FEMS_Refused_Field();
            }
            FEMS_Ref_Triangles[i].nodes[k] = &FEMS_Ref_Nodes[corner[k] - 1];
        }
    }
    return FEMS_Read_Block_End(stream, m);
}

// A file that already holds the results of a run (its parameter block) has
// no reference net left: its node lines carry results, not a net. A line
// that begins with either keyword counts, as Find_Keyword_Line finds a line
// (in pieces of 510 bytes), in one pass over the file for both keywords.
static int _Holds_Results(FILE* stream)
{
    rewind(stream);
    char piece[511];
    while (fgets(piece, sizeof piece, stream))
        if (strncmp(piece, "PARAMS", 6) == 0 || strncmp(piece, "RESULTS", 7) == 0) return 1;
    return 0;
}

int FEMS_Read_Reference_Net(const char* net_path)
{
    FEMS_Release_Reference();
    FILE* stream = FEMS_Open_Reference_File(net_path, "r");
    if (!stream) return 0;
    long file_size = FEMS_File_Size(stream);
    int ok = file_size > 0 && _Holds_Results(stream)
                 ? FEMS_Refuse("sie enthält die Ergebnisse eines früheren Laufs")
                 : _Read_Ref_Nodes(stream, file_size) && _Read_Ref_Triangles(stream, file_size);
    fclose(stream);
    if (!ok) FEMS_Release_Reference();
    return ok;
}

// Nearest solver node by a bucket grid over the solver nodes. Cells are
// squares of side cell from (origin_y, origin_z), about one node per cell over
// the nodes' bounding box; a cell lists its nodes in list order. The search
// visits rings of cells of growing Chebyshev distance k around the query's
// cell (clamped into the grid). Before ring k every node not yet seen lies in
// a cell at least k cells away, so at least k - 1 cells' width from the query
// whether the query lies inside the grid or outside; one more cell is given up
// to the rounding of the cell indexes, and the search stops once (k - 2) * cell
// exceeds the best distance. Distances are those of the plain scan
// (Point_Distance) and ties go to the node earlier in the list, so the answer
// is the plain scan's answer. The grid is taken through the counted allocator.
struct Node_Grid {
    int         nx, nz;            // cells along y and z
    double      origin_y, origin_z, cell;
    int*        start;             // nx * nz + 1 offsets into nodes
    FEMS_Node** nodes;             // by cell, list order within a cell
    int*        rank;              // list position of each entry of nodes
    int         node_count;
};

static Node_Grid s_grid;

static long _Grid_Start_Bytes(void) { return ((long)s_grid.nx * s_grid.nz + 1) * (long)sizeof(int); }

void FEMS_Release_Node_Grid(void)
{
    if (!s_grid.start) return;
    FEMS_Free(s_grid.start, _Grid_Start_Bytes());
    FEMS_Free(s_grid.nodes, (long)s_grid.node_count * (long)sizeof(FEMS_Node*));
    FEMS_Free(s_grid.rank, (long)s_grid.node_count * (long)sizeof(int));
    s_grid = Node_Grid();
}

// Cell index of a coordinate, clamped into 0 .. count - 1 before converting.
static int _Grid_Cell(double v, double origin, int count)
{
    double c = floor((v - origin) / s_grid.cell);
    if (!(c > 0)) return 0;
    if (c >= count - 1) return count - 1;
    return (int)c;
}

int FEMS_Build_Node_Grid(void)
{
    FEMS_Release_Node_Grid();
    if (FEMS_Node_Count <= 0 || !FEMS_Nodes) return 0;
    double y0 = FEMS_Nodes[0].y, y1 = y0, z0 = FEMS_Nodes[0].z, z1 = z0;
    int n = 0;
    for (FEMS_Node* node = FEMS_Nodes; node; node = node->next, n++) {
        y0 = std::min(y0, node->y);
        y1 = std::max(y1, node->y);
        z0 = std::min(z0, node->z);
        z1 = std::max(z1, node->z);
    }
    double w = y1 - y0, h = z1 - z0;
    // About one node per cell over the box, and no more than n cells along
    // a side of a flat box: at most 3 n + 1 cells.
    double cell = std::max(sqrt(w / n * h), std::max(w, h) / n);
    if (!(cell > 0)) cell = 1;
    double nx = floor(w / cell) + 1, nz = floor(h / cell) + 1;
    if (!std::isfinite(cell) || !(nx * nz <= 3.0 * n + 1)) return 0;
    s_grid.nx = (int)nx;
    s_grid.nz = (int)nz;
    s_grid.origin_y = y0;
    s_grid.origin_z = z0;
    s_grid.cell = cell;
    s_grid.node_count = n;
    s_grid.start = (int*)FEMS_Alloc(_Grid_Start_Bytes());
    s_grid.nodes = (FEMS_Node**)FEMS_Alloc((long)n * (long)sizeof(FEMS_Node*));
    s_grid.rank = (int*)FEMS_Alloc((long)n * (long)sizeof(int));
    std::vector<int> cell_of(n);
    int i = 0;
    for (FEMS_Node* node = FEMS_Nodes; node; node = node->next, i++) {
        cell_of[i] = _Grid_Cell(node->z, z0, s_grid.nz) * s_grid.nx + _Grid_Cell(node->y, y0, s_grid.nx);
        s_grid.start[cell_of[i] + 1]++;
    }
    for (int c = 0; c < s_grid.nx * s_grid.nz; c++) s_grid.start[c + 1] += s_grid.start[c];
    std::vector<int> fill(s_grid.start, s_grid.start + s_grid.nx * s_grid.nz);
    i = 0;
    for (FEMS_Node* node = FEMS_Nodes; node; node = node->next, i++) {
        int slot = fill[cell_of[i]]++;
        s_grid.nodes[slot] = node;
        s_grid.rank[slot] = i;
    }
    return 1;
}

struct Nearest {
    FEMS_Node* node;
    double     distance;
    int        rank;
};

static void _Visit_Cell(int cy, int cz, double y, double z, Nearest* best)
{
    int c = cz * s_grid.nx + cy;
    for (int e = s_grid.start[c]; e < s_grid.start[c + 1]; e++) {
        FEMS_Node* node = s_grid.nodes[e];
        double distance = Point_Distance(y, z, node->y, node->z);
        if (!best->node || distance < best->distance ||
            (distance == best->distance && s_grid.rank[e] < best->rank)) {
            best->node = node;
            best->distance = distance;
            best->rank = s_grid.rank[e];
        }
    }
}

static FEMS_Node* _Grid_Nearest(double y, double z)
{
    int cy = _Grid_Cell(y, s_grid.origin_y, s_grid.nx);
    int cz = _Grid_Cell(z, s_grid.origin_z, s_grid.nz);
    int reach = std::max(std::max(cy, s_grid.nx - 1 - cy), std::max(cz, s_grid.nz - 1 - cz));
    Nearest best = { nullptr, 0, 0 };
    for (int k = 0; k <= reach; k++) {
        if (best.node && (k - 2) * s_grid.cell > best.distance) break;
        int j0 = std::max(cz - k, 0), j1 = std::min(cz + k, s_grid.nz - 1);
        for (int j = j0; j <= j1; j++) {
            if (j == cz - k || j == cz + k) {
                for (int i = std::max(cy - k, 0); i <= std::min(cy + k, s_grid.nx - 1); i++)
                    _Visit_Cell(i, j, y, z, &best);
            } else {
                if (cy - k >= 0) _Visit_Cell(cy - k, j, y, z, &best);
                if (k > 0 && cy + k < s_grid.nx) _Visit_Cell(cy + k, j, y, z, &best);
            }
        }
    }
    return best.node;
}

// The first node in list order at the smallest distance.
FEMS_Node* FEMS_Nearest_Node(double y, double z)
{
    if (s_grid.start && std::isfinite(y) && std::isfinite(z)) return _Grid_Nearest(y, z);
    FEMS_Node* best = nullptr;
    double best_distance = 0;
    for (FEMS_Node* node = FEMS_Nodes; node; node = node->next) {
        double distance = Point_Distance(y, z, node->y, node->z);
        if (!best || distance < best_distance) {
            best = node;
            best_distance = distance;
        }
    }
    return best;
}

// Barycentric coordinates of (y, z) in the element; 0 for a triangle of zero area.
static int _Barycentric(const FEMS_Element* element, double y, double z, double l[3])
{
    const FEMS_Node* a = element->nodes[0];
    const FEMS_Node* b = element->nodes[1];
    const FEMS_Node* c = element->nodes[2];
    double d = (b->y - a->y) * (c->z - a->z) - (c->y - a->y) * (b->z - a->z);
    if (d == 0) return 0;
    l[0] = (b->y * c->z - c->y * b->z + (b->z - c->z) * y + (c->y - b->y) * z) / d;
    l[1] = (c->y * a->z - a->y * c->z + (c->z - a->z) * y + (a->y - c->y) * z) / d;
    l[2] = (a->y * b->z - b->y * a->z + (a->z - b->z) * y + (b->y - a->y) * z) / d;
    return 1;
}

static void _Blend(const FEMS_Element* element, const double l[3], double out[FEMS_RESULT_COUNT])
{
    for (int r = 0; r < FEMS_RESULT_COUNT; r++)
        out[r] = l[0] * element->nodes[0]->results[r] + l[1] * element->nodes[1]->results[r]
               + l[2] * element->nodes[2]->results[r];
}

void FEMS_Interpolate_Point(double y, double z, double out[FEMS_RESULT_COUNT])
{
    for (int r = 0; r < FEMS_RESULT_COUNT; r++) out[r] = 0;
    FEMS_Node* nearest = FEMS_Nearest_Node(y, z);
    if (!nearest) return;
    double l[3];
    for (int e = 0; e < nearest->element_count; e++) {
        const FEMS_Element* element = nearest->elements[e];
        if (_Barycentric(element, y, z, l) && l[0] >= -1e-8 && l[1] >= -1e-8 && l[2] >= -1e-8) {
            _Blend(element, l, out);
            return;
        }
    }
    const FEMS_Element* chosen = nullptr;
    double chosen_l[3] = { 0, 0, 0 }, chosen_measure = 1;
    for (int e = 0; e < nearest->element_count; e++) {
        const FEMS_Element* element = nearest->elements[e];
        if (!_Barycentric(element, y, z, l)) continue;
        double s = -1;
        for (int k = 0; k < 3; k++)
            if (l[k] > 0) s += l[k];
        double measure = fabs(s);
        if (!chosen || (measure < 1 && (chosen_measure >= 1 || measure < chosen_measure))) {
            chosen = element;
            chosen_measure = measure;
            memcpy(chosen_l, l, sizeof l);
        }
    }
    if (chosen) _Blend(chosen, chosen_l, out);
}

void FEMS_Interpolate_to_Reference_Net(void)
{
    FEMS_Build_Node_Grid();
    for (int i = 0; i < FEMS_Ref_Node_Count; i++) {
        FEMS_Ref_Node* p = &FEMS_Ref_Nodes[i];
        int x, y;
        FEMS_World_to_Screen(p->y, p->z, &x, &y);
        FEMS_Draw_Dot(x, y, FEMS_DOT_REFERENCE);
        FEMS_Interpolate_Point(p->y, p->z, p->results);
    }
    FEMS_Release_Node_Grid();
}

int FEMS_Map_Reference_Net(const char* net_path)
{
    if (!FEMS_Read_Reference_Net(net_path)) return 0;
    FEMS_Interpolate_to_Reference_Net();
    return 1;
}

// A file whose owner took every write permission away is left alone, also by
// a process that could write it all the same.
static int _Writable(const char* path)
{
    struct stat info;
    if (stat(path, &info) != 0) return FEMS_Refuse("nicht vorhanden: %s", QUBErrorText(errno));
    if ((info.st_mode & 0222) == 0) return FEMS_Refuse("sie ist schreibgeschützt");
    if (access(path, W_OK) != 0) return FEMS_Refuse("nicht beschreibbar: %s", QUBErrorText(errno));
    return 1;
}

// The new files a killed run left beside the reference file (their names carry
// the pid of a process that no longer exists) go before this run makes its own.
static void _Remove_Left_Temporaries(const char* path)
{
    const char* slash = strrchr(path, '/');
    const std::string folder = !slash ? "." : slash == path ? "/" : std::string(path, (size_t)(slash - path));
    QUBRemoveLeftTemporaries(folder.c_str(), 0);
}

int FEMS_Write_Reference_File(const char* net_path)
{
    char path[1024], temporary[1100];
    if (!net_path || !FEMS_Reference_Path(net_path, path, (int)sizeof path))
        return FEMS_Refuse("der Name der Referenzdatei ist zu lang");
    if (!_Writable(path)) return 0;
    _Remove_Left_Temporaries(path);
    FILE* file = QUBOpenReplacement(path, temporary, (int)sizeof temporary);
    int error = errno;
    if (!file) {
        FEMS_Refuse("keine neue Datei im Verzeichnis möglich: %s", QUBErrorText(error));
        errno = error;   // the caller tells a full disk from a refusal
        return 0;
    }
    FEMS_Write_Params(file);
    FEMS_Write_Results(file);
    if (QUBCloseReplacement(file, temporary, path, 1)) return 1;
    error = errno;
    FEMS_Refuse("nicht geschrieben: %s", QUBErrorText(error));
    errno = error;
    return 0;
}

// The results of a node in the order the file holds them: per unit load its
// function w and its face stresses (at a node of a free face the stress
// along the face read from the face's edges, elsewhere the node's averaged
// stresses).
static const int WRITTEN_RESULTS[16] = {
    FEMS_TP_W, FEMS_TP_FACE_TAUXY, FEMS_TP_FACE_TAUXZ, FEMS_TP_FACE_TAU,
    FEMS_VY_W, FEMS_VY_FACE_TAUXY, FEMS_VY_FACE_TAUXZ, FEMS_VY_FACE_TAU,
    FEMS_VZ_W, FEMS_VZ_FACE_TAUXY, FEMS_VZ_FACE_TAUXZ, FEMS_VZ_FACE_TAU,
    FEMS_TW_W, FEMS_TW_FACE_TAUXY, FEMS_TW_FACE_TAUXZ, FEMS_TW_FACE_TAU };

int FEMS_Results_Finite(void)
{
    for (double v : FEMS_Params)
        if (!std::isfinite(v)) return 0;
    for (int i = 0; i < FEMS_Node_Count; i++)
        for (int r : WRITTEN_RESULTS)
            if (!std::isfinite(FEMS_Nodes[i].results[r])) return 0;
    return 1;
}

// The solved net's extent widened on each side by 1 % of its larger side: a
// reference net of the same section lies within it (a node on an arc that
// the finer net cuts with chords stands outside by the chord's sagitta, far
// less), so a node beyond lies off the section, where the nearest element
// would only extrapolate.
int FEMS_Reference_Node_Outside(int* node_id, double* y, double* z)
{
    if (FEMS_Node_Count <= 0) return 0;
    double y0 = FEMS_Nodes[0].y, y1 = y0, z0 = FEMS_Nodes[0].z, z1 = z0;
    for (int i = 1; i < FEMS_Node_Count; i++) {
        y0 = std::min(y0, FEMS_Nodes[i].y);
        y1 = std::max(y1, FEMS_Nodes[i].y);
        z0 = std::min(z0, FEMS_Nodes[i].z);
        z1 = std::max(z1, FEMS_Nodes[i].z);
    }
    const double tolerance = 0.01 * std::max(y1 - y0, z1 - z0);
    for (int i = 0; i < FEMS_Ref_Node_Count; i++) {
        const FEMS_Ref_Node* p = &FEMS_Ref_Nodes[i];
        if (p->y >= y0 - tolerance && p->y <= y1 + tolerance && p->z >= z0 - tolerance && p->z <= z1 + tolerance)
            continue;
        *node_id = p->id;
        *y = p->y;
        *z = p->z;
        return 1;
    }
    return 0;
}

int FEMS_Reference_Results_Finite(int* node_id)
{
    for (int i = 0; i < FEMS_Ref_Node_Count; i++)
        for (int r : WRITTEN_RESULTS)
            if (!std::isfinite(FEMS_Ref_Nodes[i].results[r])) {
                if (node_id) *node_id = FEMS_Ref_Nodes[i].id;
                return 0;
            }
    return 1;
}

void FEMS_Write_Params(FILE* file)
{
    static const char* const formats[FEMS_PARAM_COUNT] = {
        "#YM=    %.9g\n", "#ZM=    %.9g\n", "#IT=    %.9g\n", "#IW=    %.9g\n", "#KY=    %.9g\n",
        "#KZ=    %.9g\n", "#KYZ    %.9g\n", "#K1=    %.9g\n", "#K2=    %.9g\n", "#Rsy=   %.9g\n",
        "#Rsz=   %.9g\n", "#Cs=    %.9g\n", "#im=    %.9g\n", "#reta=  %.9g\n", "#rzeta= %.9g\n",
        "#rom=   %.9g\n", "#omin=  %.9g\n", "#omax=  %.9g\n"
    };
    fprintf(file, "\nPARAMS %d\n", FEMS_PARAM_COUNT);
    for (int i = 0; i < FEMS_PARAM_COUNT; i++) fprintf(file, formats[i], FEMS_Params[i]);
}

// The text of one value at the end of a node line: printf's " %d", " %f" and
// " %.7g", each written by std::to_chars, whose formats with a precision are
// defined as printf's (the same digits, rounding and exponent form), so the
// file stays byte for byte what fprintf wrote, in a fraction of its time: the
// reference file's 16 values a node were most of a run's writing.
static char* _Put_Int(char* p, char* end, int value)
{
    *p++ = ' ';
    return std::to_chars(p, end, value).ptr;
}

static char* _Put_Real(char* p, char* end, double value, std::chars_format format, int precision)
{
    *p++ = ' ';
    return std::to_chars(p, end, value, format, precision).ptr;
}

// Powers of ten that a double holds exactly.
static const double EXACT_POWERS[23] = { 1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22 };

// a * 10^k (|k| <= 22) with one rounding: a multiplication or a division by
// an exact power, so the result lies within half a unit of its last place
// of the exact product.
static double _Scaled(double a, int k)
{
    return k >= 0 ? a * EXACT_POWERS[k] : a / EXACT_POWERS[-k];
}

// The integer nearest to the exact value of which scaled is the rounded
// image (one correctly rounded operation, scaled < 2^52): 1 and *digits; 0
// when scaled lies within margin of a halfway point n + 1/2 (the caller takes
// the exact road). Rounding is monotonic and n + 1/2 is itself a double, so
// an image on one side of it has its exact value on the same side: only an
// image on the halfway point leaves the side open. The margin, many units of
// the last place wide, is prudence beyond that.
static int _Decided_Rounding(double scaled, double margin, long* digits)
{
    double whole = floor(scaled);
    double fraction = scaled - whole;   // exact: scaled < 2^52
    if (fabs(fraction - 0.5) <= margin) return 0;
    *digits = (long)whole + (fraction > 0.5 ? 1 : 0);
    return 1;
}

// Writes the decimal digits of value (0 <= value < 10^count) with count
// digits, leading zeros included; answers the end.
static char* _Put_Digits(char* p, long value, int count)
{
    for (int k = count - 1; k >= 0; k--, value /= 10) p[k] = (char)('0' + value % 10);
    return p + count;
}

// " %.7g" of value: the seven significant digits of the exact binary value,
// rounded to nearest, in the fixed form for a decimal exponent X of the
// rounded value with -4 <= X < 7 (6 - X decimals) and the exponent form
// otherwise (d.dddddde+XX), trailing zeros and a bare point removed (C11
// 7.21.6.1, the g conversion). Where the digits follow from one scaling by an
// exact power of ten (|value| from 1e-15 to 1e21: the scaled value lies in
// [1e6, 1e7), within 1e-9 of its exact image, and not within 1e-7 of a
// halfway point) they are formed here; zero, extreme values and near-halfway
// cases take std::to_chars, which is exact everywhere.
static char* _Put_General_7(char* p, char* end, double value)
{
    double a = fabs(value);
    long digits = 0;
    int exponent = 0;
    int decided = 0;
    if (a >= 1e-15 && a < 1e21) {
        // a lies in [2^(b - 1), 2^b): its decimal exponent is that of
        // 2^(b - 1) or one more, which the scaling below finds out.
        int b = 0;
        frexp(a, &b);
        exponent = (int)floor((b - 1) * 0.30102999566398120);   // log10(2); 6 - exponent within -15 .. 22
        double scaled = _Scaled(a, 6 - exponent);
        if (scaled >= 1e7) scaled = _Scaled(a, 6 - ++exponent);
        else if (scaled < 1e6 && exponent > -16) scaled = _Scaled(a, 6 - --exponent);
        decided = scaled >= 1e6 && scaled < 1e7 && _Decided_Rounding(scaled, 1e-7, &digits);
    }
    if (!decided) return _Put_Real(p, end, value, std::chars_format::general, 7);
    if (digits == 10000000) {   // rounded up across a power of ten
        digits = 1000000;
        exponent++;
    }
    char text[7];
    _Put_Digits(text, digits, 7);
    int kept = 7;
    while (kept > 1 && text[kept - 1] == '0') kept--;
    *p++ = ' ';
    if (value < 0) *p++ = '-';
    if (exponent >= -4 && exponent < 7) {
        if (exponent >= 0) {
            for (int k = 0; k <= exponent; k++) *p++ = text[k];
            if (kept > exponent + 1) {
                *p++ = '.';
                for (int k = exponent + 1; k < kept; k++) *p++ = text[k];
            }
        } else {
            *p++ = '0';
            *p++ = '.';
            for (int k = -1; k > exponent; k--) *p++ = '0';
            for (int k = 0; k < kept; k++) *p++ = text[k];
        }
        return p;
    }
    *p++ = text[0];
    if (kept > 1) {
        *p++ = '.';
        for (int k = 1; k < kept; k++) *p++ = text[k];
    }
    *p++ = 'e';
    *p++ = exponent < 0 ? '-' : '+';
    return _Put_Digits(p, std::abs(exponent), 2);   // |exponent| <= 21 here
}

// " %f" of value: six decimals of the exact value rounded to nearest. Where
// |value| < 1e8 the scaled value a * 10^6 < 1e14 lies within 0.008 of its
// exact image, and its rounding is decided here unless it lies within 0.05 of
// a halfway point; zero and the rest take std::to_chars.
static char* _Put_Fixed_6(char* p, char* end, double value)
{
    double a = fabs(value);
    long digits = 0;
    if (!(a > 0 && a < 1e8 && _Decided_Rounding(a * 1e6, 0.05, &digits)))
        return _Put_Real(p, end, value, std::chars_format::fixed, 6);
    *p++ = ' ';
    if (value < 0) *p++ = '-';   // also where the value rounds to zero, as printf writes it
    p = std::to_chars(p, end, digits / 1000000).ptr;
    *p++ = '.';
    return _Put_Digits(p, digits % 1000000, 6);
}

void FEMS_Write_Results(FILE* file)
{
    if (FEMS_Ref_Node_Count == 0 || FEMS_Ref_Triangle_Count == 0) return;
    fprintf(file, "\nRESULTS %d\n", 16);
    fprintf(file, "\nNODES %d\n", FEMS_Ref_Node_Count);
    // " id y z   " and 16 results: at most 12 + 2 x 318 (" -" and 309 digits,
    // the point and 6 decimals of the largest double) + 3 + 16 x 15 + 1 = 892.
    char line[1024];
    char* const end = line + sizeof line - 1;
    for (int i = 0; i < FEMS_Ref_Node_Count; i++) {
        const FEMS_Ref_Node* node = &FEMS_Ref_Nodes[i];
        char* p = _Put_Int(line, end, node->id);
        p = _Put_Fixed_6(p, end, node->y);
        p = _Put_Fixed_6(p, end, node->z);
        for (int k = 0; k < 3; k++) *p++ = ' ';
        for (int r : WRITTEN_RESULTS) p = _Put_General_7(p, end, node->results[r]);
        *p++ = '\n';
        fwrite(line, 1, (size_t)(p - line), file);
    }
    fprintf(file, "\nELEMENTS %d\n", FEMS_Ref_Triangle_Count);
    for (int i = 0; i < FEMS_Ref_Triangle_Count; i++) {
        const FEMS_Ref_Triangle* t = &FEMS_Ref_Triangles[i];
        char* p = line;
        for (const FEMS_Ref_Node* corner : t->nodes) p = _Put_Int(p, end, corner->id);
        *p++ = '\n';
        fwrite(line, 1, (size_t)(p - line), file);
    }
}
