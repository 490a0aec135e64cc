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
// Times are CPU times: ours CLOCK_PROCESS_CPUTIME_ID around the whole
// Generate_Net call (reading, size control, smoothing, writing the net file),
// made in a new process of this program for every timed run so that, like
// Triangle's process, it finds no pages of an earlier run to use again (the
// same call repeated in this process, "warm", is shown beside it);
// gmsh the CPU time of its own 2D meshing as its log reports it; Triangle the
// user + system time of its process from wait4 (reading the .poly file and
// writing .node and .ele included, as for ours, but also its start: exec,
// loading, exit). So that the start does not count against Triangle, every
// round also runs it on a triangle of three corners (a net of one element):
// that process's CPU time is Triangle's start, and a second ratio takes it off
// Triangle's time (the ratio most favourable to Triangle). Each round runs
// every mesher once, the order turned round from round to round (ours first,
// then last), so that a change of the machine's load falls on all alike; a
// ratio is formed in each round and the table gives the median of the RUNS
// per-round ratios (default 7) beside the medians of the times. Ratios are
// ours / peer in triangles per CPU second: above 1 ours is faster. Not part of
// the tests.
// Usage: mesh_bench WORKDIR [GMSH [RUNS [TRIANGLE]]]   (GMSH "" or "-": none)
#include "fem/meshgen.h"

#include <spawn.h>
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

extern char** environ;   // the environment handed to the spawned meshers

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

// Page faults of the last meshing (ours in-call, Triangle's whole process):
// pages that glibc kept from an earlier call of ours are not faulted again,
// which a new process of Triangle's never has; the table shows both counts.
long s_last_faults;

// One meshing of ours: its CPU seconds, or -1 when it failed.
double Mesh_Ours_Once(const Geometry& g, const std::string& path, double factor)
{
    std::ofstream(path) << g.net_input;
    rusage before = {}, after = {};
    getrusage(RUSAGE_SELF, &before);
    double t0 = Cpu_Now();
    const int ok = Generate_Net(path.c_str(), factor, 0);
    const double seconds = Cpu_Now() - t0;
    getrusage(RUSAGE_SELF, &after);
    s_last_faults = after.ru_minflt - before.ru_minflt;
    return ok ? seconds : -1.0;
}

// One meshing of ours in a new process of this program (mode --once), so
// that it pays for its memory's first touch as Triangle's process does: the
// CPU time of the Generate_Net call inside that process (its start and end
// not counted), -1 when it failed. The child writes "seconds faults" to a file.
double Mesh_Ours_Fresh(const Geometry& g, const std::string& path, double factor, const std::string& self)
{
    std::ofstream(path) << g.net_input;
    const std::string result = path + ".time";
    char factor_text[32];
    snprintf(factor_text, sizeof factor_text, "%.17g", factor);
    char* const args[] = {const_cast<char*>(self.c_str()), const_cast<char*>("--once"), const_cast<char*>(path.c_str()),
                          factor_text, const_cast<char*>(result.c_str()), nullptr};
    pid_t child = -1;
    int status = 0;
    fflush(stdout);
    if (posix_spawn(&child, self.c_str(), nullptr, nullptr, args, environ) != 0 ||
        waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1.0;
    double seconds = -1.0;
    std::ifstream(result) >> seconds >> s_last_faults;
    return seconds;
}

// The child of Mesh_Ours_Fresh: meshes the input file in place.
int Once(const char* path, double factor, const char* result)
{
    rusage before = {}, after = {};
    getrusage(RUSAGE_SELF, &before);
    const double t0 = Cpu_Now();
    const int ok = Generate_Net(path, factor, 0);
    const double seconds = Cpu_Now() - t0;
    getrusage(RUSAGE_SELF, &after);
    FILE* f = fopen(result, "w");
    if (!f) return 1;
    fprintf(f, "%.9f %ld\n", seconds, after.ru_minflt - before.ru_minflt);
    return fclose(f) != 0 || !ok;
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

// One meshing by Triangle with the largest area (none when 0): the CPU
// seconds of its process (user and system, from wait4), or -1 when it failed.
double Mesh_Triangle_Once(const std::string& triangle, const std::string& poly, double area)
{
    char option[64];
    if (area > 0) snprintf(option, sizeof option, "-pqQa%.9g", area);
    else snprintf(option, sizeof option, "-pqQ");   // no area bound: the start-up run
    // posix_spawn, not fork: a fork would mark every page of this process
    // copy-on-write, and our next meshing would pay a fault on each page it
    // writes, a cost of the measurement and not of our generator.
    char* const args[] = {const_cast<char*>(triangle.c_str()), option, const_cast<char*>(poly.c_str()), nullptr};
    pid_t child = -1;
    if (posix_spawn(&child, triangle.c_str(), nullptr, nullptr, args, environ) != 0) return -1.0;
    int status = 0;
    rusage usage = {};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return -1.0;
    s_last_faults = usage.ru_minflt;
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

// One peer's row: its net, the medians of its and our times and of the
// per-round ratios (ours / peer, triangles per CPU second); for Triangle also
// the ratio with its start taken off its time.
void Print_Row(const Geometry& g, double target, const Run& ours, double ours_s, const char* peer,
               const Run& other, double other_s, double ratio, double ratio_net_of_start)
{
    printf("%-17s %7.0f | %8zu %8.3f %9.0f %6.2f %5.3f | %-27s %8zu %8.3f %9.0f %6.2f %5.3f | %6.2f ",
           g.name.c_str(), target, ours.triangles, ours_s, ours.triangles / ours_s, ours.quality.min_angle_deg,
           ours.quality.mean_quality, peer, other.triangles, other_s, other_s > 0 ? other.triangles / other_s : 0.0,
           other.quality.min_angle_deg, other.quality.mean_quality, ratio);
    if (ratio_net_of_start > 0) printf("%6.2f ", ratio_net_of_start);
    else printf("%6s ", "-");
    printf("%6.2f %6.3f\n", other.quality.min_angle_deg > 0 ? ours.quality.min_angle_deg / other.quality.min_angle_deg : 0.0,
           other.quality.mean_quality > 0 ? ours.quality.mean_quality / other.quality.mean_quality : 0.0);
    fflush(stdout);
}

// Our rate over the peer's in one round.
double Rate_Ratio(size_t ours_n, double ours_s, size_t peer_n, double peer_s)
{
    return (ours_n / ours_s) / (peer_n / peer_s);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::string(argv[1]) == "--once") return Once(argv[2], atof(argv[3]), argv[4]);
    if (argc < 2) {
        fprintf(stderr, "usage: mesh_bench WORKDIR [GMSH [RUNS [TRIANGLE]]]\n");
        return 2;
    }
    char self[4096];
    const ssize_t self_length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (self_length <= 0) return 1;
    self[self_length] = 0;
    std::string dir = argv[1], gmsh = argc > 2 ? argv[2] : "";
    if (gmsh == "-") gmsh = "";
    int runs = argc > 3 ? std::max(1, atoi(argv[3])) : 7;
    std::string triangle = argc > 4 ? argv[4] : "";
    printf("CPU times: medians of %d rounds, every mesher once per round, the order turned each round;\n"
           "ratios ours / peer in triangles per CPU second, medians of the per-round ratios\n"
           "(r start-: Triangle's start, a one-element run in the same round, taken off its time).\n", runs);
    printf("%-17s %7s | %8s %8s %9s %6s %5s | %-27s %8s %8s %9s %6s %5s | %6s %6s %6s %6s\n", "geometry", "target",
           "ours tri", "cpu s", "tri/s", "minang", "meanq", "peer", "peer tri", "cpu s", "tri/s",
           "minang", "meanq", "r tri/s", "r start-", "r ang", "r q");
    const std::string ours_path = dir + "/ours.net", poly_base = dir + "/t", poly = poly_base + ".poly";
    const std::string start_poly = dir + "/start.poly";
    std::ofstream(start_poly) << "3 2 0 0\n1 0 0\n2 1 0\n3 0 1\n3 0\n1 1 2\n2 2 3\n3 3 1\n0\n";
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
            size_t triangle_n = 0;
            if (!triangle.empty()) {
                std::ofstream(poly) << Poly_Text(g.outline, h);
                for (int k = 0; k < 2; k++) {
                    if (Mesh_Triangle_Once(triangle, poly, area) < 0) {
                        fprintf(stderr, "Triangle failed on %s\n", g.name.c_str());
                        return 1;
                    }
                    area *= (double)Net_Of_Triangle(poly_base).triangles / ours.triangles;
                }
                if (Mesh_Triangle_Once(triangle, poly, area) < 0) return 1;
                triangle_n = Net_Of_Triangle(poly_base).triangles;
            }
            std::vector<size_t> gmsh_n(commands.size(), 0);
            std::vector<std::string> names(commands.size(), "-");
            for (size_t k = 0; k < commands.size(); k++)
                if (!commands[k].empty()) {
                    Mesh_Gmsh_Once(g, dir, commands[k], GMSH_ALGORITHMS[k], &names[k]);
                    gmsh_n[k] = Net_Of_Gmsh(g, dir, GMSH_ALGORITHMS[k]).triangles;
                }
            std::vector<double> ours_s, triangle_s, start_s, triangle_r, triangle_r_net, ours_f, triangle_f;
            std::vector<double> warm_s, warm_r, warm_f;
            std::vector<std::vector<double>> gmsh_s(commands.size()), gmsh_r(commands.size());
            for (int r = 0; r < runs; r++) {
                double t_ours = 0.0, t_triangle = 0.0, t_start = 0.0;
                std::vector<double> t_gmsh(commands.size(), 0.0);
                // Ours first in even rounds, last in odd ones.
                for (int slot = 0; slot < 2; slot++) {
                    if ((slot == 0) == (r % 2 == 0)) {
                        t_ours = Mesh_Ours_Fresh(g, ours_path, factor, self);
                        if (t_ours < 0) return 1;
                        ours_f.push_back((double)s_last_faults);
                        warm_s.push_back(Mesh_Ours_Once(g, ours_path, factor));
                        if (warm_s.back() < 0) return 1;
                        warm_f.push_back((double)s_last_faults);
                        continue;
                    }
                    for (size_t k = 0; k < commands.size(); k++)
                        if (!commands[k].empty())
                            t_gmsh[k] = Mesh_Gmsh_Once(g, dir, commands[k], GMSH_ALGORITHMS[k], &names[k]);
                    if (!triangle.empty()) {
                        t_triangle = Mesh_Triangle_Once(triangle, poly, area);
                        triangle_f.push_back((double)s_last_faults);
                        t_start = Mesh_Triangle_Once(triangle, start_poly, 0.0);
                        if (t_triangle < 0 || t_start < 0) return 1;
                    }
                }
                ours_s.push_back(t_ours);
                for (size_t k = 0; k < commands.size(); k++)
                    if (!commands[k].empty()) {
                        gmsh_s[k].push_back(t_gmsh[k]);
                        gmsh_r[k].push_back(Rate_Ratio(ours.triangles, t_ours, gmsh_n[k], t_gmsh[k]));
                    }
                if (!triangle.empty()) {
                    triangle_s.push_back(t_triangle);
                    start_s.push_back(t_start);
                    triangle_r.push_back(Rate_Ratio(ours.triangles, t_ours, triangle_n, t_triangle));
                    warm_r.push_back(Rate_Ratio(ours.triangles, warm_s.back(), triangle_n, t_triangle));
                    // A start as long as the run itself (a clock tick apart) leaves nothing to compare.
                    triangle_r_net.push_back(t_triangle > t_start
                                                 ? Rate_Ratio(ours.triangles, t_ours, triangle_n, t_triangle - t_start)
                                                 : 0.0);
                }
            }
            ours = Net_Of_Ours(g, ours_path, factor);
            for (size_t k = 0; k < commands.size(); k++) {
                if (commands[k].empty()) continue;
                Run other = Net_Of_Gmsh(g, dir, GMSH_ALGORITHMS[k]);
                const std::string peer = "gmsh " + std::to_string(GMSH_ALGORITHMS[k]) + " " + names[k];
                Print_Row(g, target, ours, Median(ours_s), peer.c_str(), other, Median(gmsh_s[k]), Median(gmsh_r[k]),
                          0.0);
            }
            if (!triangle.empty()) {
                Run other = Net_Of_Triangle(poly_base);
                Print_Row(g, target, ours, Median(ours_s), "Triangle -pq", other, Median(triangle_s),
                          Median(triangle_r), Median(triangle_r_net));
                printf("%-17s %7.0f   Triangle's start (one-element run) %.4f CPU s; page faults: ours %.0f, Triangle's"
                       " process %.0f; ours warm (again in this process) %.3f CPU s, %.0f faults, ratio %.2f\n",
                       g.name.c_str(), target, Median(start_s), Median(ours_f), Median(triangle_f), Median(warm_s),
                       Median(warm_f), Median(warm_r));
            }
        }
    }
    return 0;
}
