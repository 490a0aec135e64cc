// mesh_bench.cpp - speed and quality of the mesh generator against gmsh and
// Triangle.
// Meshes a rolled I-section outline (h = b = 20 cm, fillets r = 1.8 cm) and a
// plate 120 x 60 cm with eight holes of radius 5 cm at size factors giving
// about 10,000, 50,000 and 200,000 triangles, then the same geometry with
// gmsh's 2D mesher at the uniform element size that gives a net of the same
// element count over the same area, once with its default algorithm 6
// (Frontal-Delaunay) and once with algorithm 5 (Delaunay), one thread each,
// and with Triangle (J. R. Shewchuk's quality mesher, program `triangle`,
// options -pq: constrained Delaunay with a smallest angle of 20 degrees) on the
// same outline with its arcs cut into chords of that element size and the
// largest triangle area chosen so that it gives the same element count.
// Prints triangles per CPU second (ours: the whole Generate_Net call with
// reading, size control, smoothing and writing; gmsh: the CPU time of its own
// 2D meshing as its log reports it; Triangle: the CPU time of its process,
// reading and writing its files included), the smallest angle and the mean
// quality of each and the ratios of ours to each. Times are medians of RUNS
// runs (default 5); each repetition runs every mesher once, so that a change
// of the machine's load falls on all of them alike. Not part of the tests.
// Usage: mesh_bench WORKDIR [GMSH [RUNS [TRIANGLE]]]
#include "fem/meshgen.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/fem/net_check.h"

namespace {

// Outline points and lines; an arc is a quarter circle given by its centre.
struct Outline {
    std::vector<std::pair<double, double>> pts;
    struct Seg {
        int a, b;
        double rho;
        int centre;   // gmsh point of the centre, -1 straight
    };
    std::vector<Seg>              segs;
    std::vector<std::vector<int>> loops;   // segment indexes, outer first, holes clockwise
};

struct Geometry {
    std::string name;
    std::string net_input;   // our input file
    std::string geo_body;    // gmsh points, curves and surface, sizes as "h"
    Outline     outline;     // for Triangle's input, cut at the element size
};

struct Run {
    size_t     triangles;
    double     seconds;
    NetQuality quality;
    double     area;
};

// CPU seconds of this process (the generator runs in one thread).
double Cpu_Now()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return (double)t.tv_sec + 1e-9 * (double)t.tv_nsec;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : 0.5 * (v[m - 1] + v[m]);
}

// gmsh's default 2D algorithm (6) and Delaunay (5); the log names each.
const int GMSH_ALGORITHMS[] = { 6, 5 };

Geometry Make_Geometry(const std::string& name, const Outline& o)
{
    std::ostringstream net, geo;
    net << "\nPOINTS " << o.pts.size() << "\n";
    for (size_t i = 0; i < o.pts.size(); i++) {
        net << i + 1 << " " << o.pts[i].first << " " << o.pts[i].second << "\n";
        geo << "Point(" << i + 1 << ") = {" << o.pts[i].first << ", " << o.pts[i].second << ", 0, h};\n";
    }
    net << "\nLINES " << o.segs.size() << "\n";
    for (size_t i = 0; i < o.segs.size(); i++) {
        const Outline::Seg& s = o.segs[i];
        net << i + 1 << " " << s.a << " " << s.b << " " << s.rho << "\n";
        if (s.centre < 0) geo << "Line(" << i + 1 << ") = {" << s.a + 1 << ", " << s.b + 1 << "};\n";
        else geo << "Circle(" << i + 1 << ") = {" << s.a + 1 << ", " << s.centre + 1 << ", " << s.b + 1 << "};\n";
    }
    net << "\nAREAS 1\n 1 " << o.loops[0].size() << " " << o.loops.size() - 1 << " 0 0 0";
    for (int s : o.loops[0]) net << " " << s << " 0";
    for (size_t l = 1; l < o.loops.size(); l++) {
        net << " " << o.loops[l].size();
        for (int s : o.loops[l]) net << " " << s << " 0";
    }
    net << "\n";
    for (size_t l = 0; l < o.loops.size(); l++) {
        geo << "Curve Loop(" << l + 1 << ") = {";
        for (size_t k = 0; k < o.loops[l].size(); k++) geo << (k ? ", " : "") << o.loops[l][k] + 1;
        geo << "};\n";
    }
    geo << "Plane Surface(1) = {";
    for (size_t l = 0; l < o.loops.size(); l++) geo << (l ? ", " : "") << l + 1;
    geo << "};\n";
    return {name, net.str(), geo.str(), o};
}

const double QUARTER_RHO = 0.20710678118654752;   // (1 - cos 45) / (2 sin 45)

Geometry I_Section()
{
    const double H = 10, B = 10, W = 0.45, R = 1.8, Y = 8.5;
    Outline o;
    o.pts = {{-B, -H}, {B, -H}, {B, -Y}, {W + R, -Y}, {W, -Y + R}, {W, Y - R}, {W + R, Y}, {B, Y},
             {B, H}, {-B, H}, {-B, Y}, {-W - R, Y}, {-W, Y - R}, {-W, -Y + R}, {-W - R, -Y}, {-B, -Y},
             {W + R, -Y + R}, {W + R, Y - R}, {-W - R, Y - R}, {-W - R, -Y + R}};   // fillet centres
    const int centre_of[16] = {-1, -1, -1, 16, -1, 17, -1, -1, -1, -1, -1, 18, -1, 19, -1, -1};
    std::vector<int> loop;
    for (int k = 0; k < 16; k++) {
        o.segs.push_back({k, (k + 1) % 16, centre_of[k] < 0 ? 0.0 : QUARTER_RHO, centre_of[k]});
        loop.push_back(k);
    }
    o.loops.push_back(loop);
    return Make_Geometry("I-section", o);
}

Geometry Plate_With_Holes()
{
    Outline o;
    o.pts = {{0, 0}, {120, 0}, {120, 60}, {0, 60}};
    for (int k = 0; k < 4; k++) o.segs.push_back({k, (k + 1) % 4, 0.0, -1});
    o.loops.push_back({0, 1, 2, 3});
    for (double cx : {15.0, 45.0, 75.0, 105.0})
        for (double cy : {15.0, 45.0}) {
            // Four quarter arcs, clockwise: east, south, west, north.
            int p = (int)o.pts.size(), s = (int)o.segs.size();
            o.pts.insert(o.pts.end(), {{cx + 5, cy}, {cx, cy - 5}, {cx - 5, cy}, {cx, cy + 5}, {cx, cy}});
            for (int k = 0; k < 4; k++) o.segs.push_back({p + k, p + (k + 1) % 4, QUARTER_RHO, p + 4});
            o.loops.push_back({s, s + 1, s + 2, s + 3});
        }
    return Make_Geometry("plate with holes", o);
}

// One meshing of ours: its CPU seconds, or -1 when it failed.
double Mesh_Ours_Once(const Geometry& g, const std::string& path, double factor)
{
    std::ofstream(path) << g.net_input;
    double t0 = Cpu_Now();
    const int ok = Generate_Net(path.c_str(), factor, 0);
    const double seconds = Cpu_Now() - t0;
    return ok ? seconds : -1.0;
}

// The net of ours at the factor (of its last meshing) with its quality.
Run Net_Of_Ours(const Geometry& g, const std::string& path, double factor)
{
    NetFile net;
    if (!Read_Net_File(path, &net)) {
        fprintf(stderr, "%s: meshing failed at factor %g\n", g.name.c_str(), factor);
        exit(1);
    }
    std::string fault = Net_Topology_Fault(net);
    if (!fault.empty()) fprintf(stderr, "%s: %s\n", g.name.c_str(), fault.c_str());
    double area = 0.0;
    for (const NetFile::Tri& t : net.tri) area += Tri_Area(net, t);
    return {net.tri.size(), 0.0, Net_Quality(net), area};
}

// Triangles of a gmsh 2.2 mesh file, turned counter-clockwise.
int Read_Msh(const std::string& path, NetFile* net)
{
    std::ifstream in(path);
    std::string word;
    std::map<long, int> index;
    while (in >> word) {
        if (word == "$Nodes") {
            long n;
            in >> n;
            for (long i = 0; i < n; i++) {
                long id;
                double x, y, z;
                in >> id >> x >> y >> z;
                index[id] = (int)net->x.size() + 1;
                net->number.push_back((int)net->x.size() + 1);
                net->x.push_back(x);
                net->y.push_back(y);
            }
        } else if (word == "$Elements") {
            long n;
            in >> n;
            std::string line;
            std::getline(in, line);
            for (long i = 0; i < n && std::getline(in, line); i++) {
                std::istringstream s(line);
                long id, type, ntags, tag;
                s >> id >> type >> ntags;
                for (long k = 0; k < ntags; k++) s >> tag;
                if (type != 2) continue;
                long a, b, c;
                s >> a >> b >> c;
                NetFile::Tri t{(int)net->tri.size() + 1, index[a], index[b], index[c], 1};
                if (Tri_Area(*net, t) < 0) std::swap(t.b, t.c);
                net->tri.push_back(t);
            }
        }
    }
    return !net->tri.empty();
}

// gmsh's own CPU time of its 2D meshing ("Done meshing 2D (Wall 1.23s, CPU
// 1.2s)"), without its start-up and file output; -1 when the log lacks it.
// The algorithm that gmsh names in "Meshing surface 1 (Plane, Delaunay)" goes
// to *algorithm.
double Gmsh_2D_Cpu_Seconds(const std::string& log, std::string* algorithm)
{
    std::ifstream in(log);
    std::string line;
    const std::string key = "Done meshing 2D (Wall ", cpu = ", CPU ", surface = "(Plane, ";
    while (std::getline(in, line)) {
        size_t named = line.find(surface);
        if (named != std::string::npos) {
            size_t end = line.find(')', named);
            *algorithm = line.substr(named + surface.size(), end - named - surface.size());
        }
        size_t at = line.find(key);
        if (at == std::string::npos) continue;
        size_t c = line.find(cpu, at);
        if (c != std::string::npos) return atof(line.c_str() + c + cpu.size());
    }
    return -1;
}

// The gmsh command of the geometry at element size h and the algorithm.
std::string Gmsh_Command(const Geometry& g, const std::string& dir, const std::string& gmsh, double h,
                         int algorithm)
{
    const std::string geo = dir + "/g" + std::to_string(algorithm) + ".geo";
    const std::string msh = dir + "/g" + std::to_string(algorithm) + ".msh";
    std::ofstream(geo) << "h = " << h << ";\n" << g.geo_body
                       << "Mesh.CharacteristicLengthMin = h;\nMesh.CharacteristicLengthMax = h;\n"
                       << "Mesh.Algorithm = " << algorithm << ";\n";
    return gmsh + " " + geo + " -2 -nt 1 -format msh2 -o " + msh + " > " + dir + "/gmsh.log 2>&1";
}

// One meshing by gmsh: its 2D CPU seconds from its log.
double Mesh_Gmsh_Once(const Geometry& g, const std::string& dir, const std::string& command, int algorithm,
                      std::string* name)
{
    double cpu = std::system(command.c_str()) == 0 ? Gmsh_2D_Cpu_Seconds(dir + "/gmsh.log", name) : -1;
    if (cpu < 0) {
        fprintf(stderr, "gmsh failed on %s (algorithm %d)\n", g.name.c_str(), algorithm);
        exit(1);
    }
    return cpu;
}

Run Net_Of_Gmsh(const Geometry& g, const std::string& dir, int algorithm)
{
    NetFile net;
    if (!Read_Msh(dir + "/g" + std::to_string(algorithm) + ".msh", &net)) {
        fprintf(stderr, "gmsh wrote no triangles for %s\n", g.name.c_str());
        exit(1);
    }
    double area = 0.0;
    for (const NetFile::Tri& t : net.tri) area += Tri_Area(net, t);
    return {net.tri.size(), 0.0, Net_Quality(net), area};
}

// Triangle's planar straight-line graph of the outline: every arc cut into
// chords of about h, a hole point at the centre of every inner loop.
std::string Poly_Text(const Outline& o, double h)
{
    const double pi = 3.14159265358979323846;
    std::vector<std::pair<double, double>> points;
    std::vector<std::pair<int, int>> segments;
    std::vector<int> index(o.pts.size(), -1);
    auto point_of = [&](int p) {
        if (index[p] < 0) {
            index[p] = (int)points.size();
            points.push_back(o.pts[p]);
        }
        return index[p];
    };
    std::vector<std::pair<double, double>> holes;
    for (size_t l = 0; l < o.loops.size(); l++) {
        double cx = 0.0, cy = 0.0;
        for (int k : o.loops[l]) {
            const Outline::Seg& s = o.segs[k];
            const int a = point_of(s.a);
            cx += o.pts[s.a].first, cy += o.pts[s.a].second;
            if (s.centre < 0) {
                segments.push_back({a, point_of(s.b)});
                continue;
            }
            const auto& c = o.pts[s.centre];
            const double r = std::hypot(o.pts[s.a].first - c.first, o.pts[s.a].second - c.second);
            const double from = std::atan2(o.pts[s.a].second - c.second, o.pts[s.a].first - c.first);
            double sweep = std::atan2(o.pts[s.b].second - c.second, o.pts[s.b].first - c.first) - from;
            if (sweep > pi) sweep -= 2 * pi;
            if (sweep <= -pi) sweep += 2 * pi;
            const int n = std::max(1, (int)std::ceil(r * std::fabs(sweep) / h));
            int last = a;
            for (int k2 = 1; k2 < n; k2++) {
                const double t = from + sweep * k2 / n;
                points.push_back({c.first + r * std::cos(t), c.second + r * std::sin(t)});
                segments.push_back({last, (int)points.size() - 1});
                last = (int)points.size() - 1;
            }
            segments.push_back({last, point_of(s.b)});
        }
        if (l > 0) holes.push_back({cx / o.loops[l].size(), cy / o.loops[l].size()});
    }
    std::ostringstream text;
    text.precision(17);
    text << points.size() << " 2 0 0\n";
    for (size_t i = 0; i < points.size(); i++) text << i + 1 << " " << points[i].first << " " << points[i].second << "\n";
    text << segments.size() << " 0\n";
    for (size_t i = 0; i < segments.size(); i++)
        text << i + 1 << " " << segments[i].first + 1 << " " << segments[i].second + 1 << "\n";
    text << holes.size() << "\n";
    for (size_t i = 0; i < holes.size(); i++) text << i + 1 << " " << holes[i].first << " " << holes[i].second << "\n";
    return text.str();
}

// One meshing by Triangle with the largest area: the CPU seconds of its
// process (user and system), or -1 when it failed.
double Mesh_Triangle_Once(const std::string& triangle, const std::string& poly, double area)
{
    char option[64];
    snprintf(option, sizeof option, "-pqQa%.9g", area);
    fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        execl(triangle.c_str(), triangle.c_str(), option, poly.c_str(), (char*)nullptr);
        _exit(127);
    }
    int status = 0;
    rusage usage = {};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return -1.0;
    return (double)usage.ru_utime.tv_sec + 1e-6 * (double)usage.ru_utime.tv_usec +
           (double)usage.ru_stime.tv_sec + 1e-6 * (double)usage.ru_stime.tv_usec;
}

// Triangle's net (poly "x.poly" gives "x.1.node" and "x.1.ele").
Run Net_Of_Triangle(const std::string& base)
{
    NetFile net;
    std::ifstream nodes(base + ".1.node"), elements(base + ".1.ele");
    long n = 0, dim = 0, attributes = 0, markers = 0;
    nodes >> n >> dim >> attributes >> markers;
    for (long i = 0; i < n; i++) {
        long id;
        double x, y, skip;
        nodes >> id >> x >> y;
        for (long k = 0; k < attributes + markers; k++) nodes >> skip;
        net.number.push_back((int)i + 1);
        net.x.push_back(x);
        net.y.push_back(y);
    }
    long m = 0, corners = 0;
    elements >> m >> corners >> attributes;
    for (long i = 0; i < m; i++) {
        long id, a, b, c;
        double skip;
        elements >> id >> a >> b >> c;
        for (long k = 0; k < attributes; k++) elements >> skip;
        NetFile::Tri t{(int)i + 1, (int)a, (int)b, (int)c, 1};
        if (Tri_Area(net, t) < 0) std::swap(t.b, t.c);
        net.tri.push_back(t);
    }
    if (net.tri.empty()) {
        fprintf(stderr, "Triangle wrote no triangles (%s)\n", base.c_str());
        exit(1);
    }
    double area = 0.0;
    for (const NetFile::Tri& t : net.tri) area += Tri_Area(net, t);
    return {net.tri.size(), 0.0, Net_Quality(net), area};
}

void Print_Row(const Geometry& g, double target, const Run& ours, const char* peer, const Run& other)
{
    double rate = ours.triangles / ours.seconds;
    double other_rate = other.seconds > 0 ? other.triangles / other.seconds : 0.0;
    printf("%-17s %7.0f | %8zu %8.3f %9.0f %6.2f %5.3f | %-27s %8zu %8.3f %9.0f %6.2f %5.3f | %6.2f "
           "%6.2f %6.3f\n",
           g.name.c_str(), target, ours.triangles, ours.seconds, rate, ours.quality.min_angle_deg,
           ours.quality.mean_quality, peer, other.triangles, other.seconds, other_rate,
           other.quality.min_angle_deg, other.quality.mean_quality, other_rate > 0 ? rate / other_rate : 0.0,
           other.quality.min_angle_deg > 0 ? ours.quality.min_angle_deg / other.quality.min_angle_deg : 0.0,
           other.quality.mean_quality > 0 ? ours.quality.mean_quality / other.quality.mean_quality : 0.0);
    fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: mesh_bench WORKDIR [GMSH [RUNS [TRIANGLE]]]\n");
        return 2;
    }
    std::string dir = argv[1], gmsh = argc > 2 ? argv[2] : "";
    int runs = argc > 3 ? std::max(1, atoi(argv[3])) : 5;
    std::string triangle = argc > 4 ? argv[4] : "";
    printf("CPU times: medians of %d runs each, every mesher once per repetition.\n", runs);
    printf("%-17s %7s | %8s %8s %9s %6s %5s | %-27s %8s %8s %9s %6s %5s | %6s %6s %6s\n", "geometry", "target",
           "ours tri", "cpu s", "tri/s", "minang", "meanq", "peer", "peer tri", "cpu s", "tri/s",
           "minang", "meanq", "r tri/s", "r ang", "r q");
    const std::string ours_path = dir + "/ours.net", poly_base = dir + "/t", poly = poly_base + ".poly";
    for (const Geometry& g : {I_Section(), Plate_With_Holes()}) {
        if (Mesh_Ours_Once(g, ours_path, 4.0) < 0) return 1;
        const Run probe = Net_Of_Ours(g, ours_path, 4.0);
        for (double target : {10000.0, 50000.0, 200000.0}) {
            const double factor = 4.0 * std::sqrt(target / probe.triangles);
            // Untimed: our net at the factor gives the element count that the
            // peers are set to.
            if (Mesh_Ours_Once(g, ours_path, factor) < 0) return 1;
            Run ours = Net_Of_Ours(g, ours_path, factor);
            const double h = std::sqrt(4.0 * ours.area / (std::sqrt(3.0) * ours.triangles));
            std::vector<std::string> commands;
            for (int algorithm : GMSH_ALGORITHMS)
                commands.push_back(gmsh.empty() ? "" : Gmsh_Command(g, dir, gmsh, h, algorithm));
            // Triangle's largest area, twice corrected to our element count.
            double area = ours.area / ours.triangles * 1.5;
            if (!triangle.empty()) {
                std::ofstream(poly) << Poly_Text(g.outline, h);
                for (int k = 0; k < 2; k++) {
                    if (Mesh_Triangle_Once(triangle, poly, area) < 0) {
                        fprintf(stderr, "Triangle failed on %s\n", g.name.c_str());
                        return 1;
                    }
                    area *= (double)Net_Of_Triangle(poly_base).triangles / ours.triangles;
                }
            }
            std::vector<double> ours_s, triangle_s;
            std::vector<std::vector<double>> gmsh_s(commands.size());
            std::vector<std::string> names(commands.size(), "-");
            for (int r = 0; r < runs; r++) {
                ours_s.push_back(Mesh_Ours_Once(g, ours_path, factor));
                for (size_t k = 0; k < commands.size(); k++)
                    if (!commands[k].empty())
                        gmsh_s[k].push_back(Mesh_Gmsh_Once(g, dir, commands[k], GMSH_ALGORITHMS[k], &names[k]));
                if (!triangle.empty()) triangle_s.push_back(Mesh_Triangle_Once(triangle, poly, area));
            }
            ours = Net_Of_Ours(g, ours_path, factor);
            ours.seconds = Median(ours_s);
            for (size_t k = 0; k < commands.size(); k++) {
                Run other = {0, 0, {0, 0}, 0};
                if (!commands[k].empty()) {
                    other = Net_Of_Gmsh(g, dir, GMSH_ALGORITHMS[k]);
                    other.seconds = Median(gmsh_s[k]);
                }
                const std::string peer = "gmsh " + std::to_string(GMSH_ALGORITHMS[k]) + " " + names[k];
                Print_Row(g, target, ours, peer.c_str(), other);
            }
            if (!triangle.empty()) {
                Run other = Net_Of_Triangle(poly_base);
                other.seconds = Median(triangle_s);
                Print_Row(g, target, ours, "Triangle -pq", other);
            }
        }
    }
    return 0;
}
