// mesh_bench.cpp - speed and quality of the mesh generator against gmsh.
// Meshes a rolled I-section outline (h = b = 20 cm, fillets r = 1.8 cm) and a
// plate 120 x 60 cm with eight holes of radius 5 cm at size factors giving
// about 10,000, 50,000 and 200,000 triangles, then the same geometry with
// gmsh's 2D mesher at the uniform element size that gives a net of the same
// element count over the same area, once with its default algorithm 6
// (Frontal-Delaunay) and once with algorithm 5 (Delaunay), one thread each.
// Prints triangles per CPU second (ours: the whole Generate_Net call with
// reading, size control, smoothing and writing; gmsh: the CPU time of its own
// 2D meshing as its log reports it), the smallest angle and the mean quality of
// both and their ratios. Times are medians of RUNS runs (default 5), since the
// machine may be shared. Not part of the tests.
// Usage: mesh_bench WORKDIR [GMSH [RUNS]]
#include "fem/meshgen.h"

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

struct Geometry {
    std::string name;
    std::string net_input;   // our input file
    std::string geo_body;    // gmsh points, curves and surface, sizes as "h"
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
    return {name, net.str(), geo.str()};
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

// The median CPU time of runs meshings; the net of the last one.
Run Mesh_Ours(const Geometry& g, const std::string& dir, double factor, int runs)
{
    std::string path = dir + "/ours.net";
    std::vector<double> seconds;
    int ok = 1;
    for (int r = 0; r < runs && ok; r++) {
        std::ofstream(path) << g.net_input;
        double t0 = Cpu_Now();
        ok = Generate_Net(path.c_str(), factor, 0);
        seconds.push_back(Cpu_Now() - t0);
    }
    NetFile net;
    if (!ok || !Read_Net_File(path, &net)) {
        fprintf(stderr, "%s: meshing failed at factor %g\n", g.name.c_str(), factor);
        exit(1);
    }
    std::string fault = Net_Topology_Fault(net);
    if (!fault.empty()) fprintf(stderr, "%s: %s\n", g.name.c_str(), fault.c_str());
    double area = 0.0;
    for (const NetFile::Tri& t : net.tri) area += Tri_Area(net, t);
    return {net.tri.size(), Median(seconds), Net_Quality(net), area};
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

Run Mesh_Gmsh(const Geometry& g, const std::string& dir, const std::string& gmsh, double h, int algorithm,
              int runs, std::string* name)
{
    std::string geo = dir + "/g.geo", msh = dir + "/g.msh", log = dir + "/gmsh.log";
    std::ofstream(geo) << "h = " << h << ";\n" << g.geo_body
                       << "Mesh.CharacteristicLengthMin = h;\nMesh.CharacteristicLengthMax = h;\n"
                       << "Mesh.Algorithm = " << algorithm << ";\n";
    std::string cmd = gmsh + " " + geo + " -2 -nt 1 -format msh2 -o " + msh + " > " + log + " 2>&1";
    std::vector<double> seconds;
    for (int r = 0; r < runs; r++) {
        double cpu = std::system(cmd.c_str()) == 0 ? Gmsh_2D_Cpu_Seconds(log, name) : -1;
        if (cpu < 0) {
            fprintf(stderr, "gmsh failed on %s (algorithm %d)\n", g.name.c_str(), algorithm);
            exit(1);
        }
        seconds.push_back(cpu);
    }
    NetFile net;
    if (!Read_Msh(msh, &net)) {
        fprintf(stderr, "gmsh wrote no triangles for %s\n", g.name.c_str());
        exit(1);
    }
    double area = 0.0;
    for (const NetFile::Tri& t : net.tri) area += Tri_Area(net, t);
    return {net.tri.size(), Median(seconds), Net_Quality(net), area};
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: mesh_bench WORKDIR [GMSH [RUNS]]\n");
        return 2;
    }
    std::string dir = argv[1], gmsh = argc > 2 ? argv[2] : "";
    int runs = argc > 3 ? std::max(1, atoi(argv[3])) : 5;
    printf("CPU times: medians of %d runs each.\n", runs);
    printf("%-17s %7s | %8s %8s %9s %6s %5s | %-27s %8s %8s %9s %6s %5s | %6s %6s %6s\n", "geometry", "target",
           "ours tri", "cpu s", "tri/s", "minang", "meanq", "gmsh algorithm", "gmsh tri", "cpu s", "tri/s",
           "minang", "meanq", "r tri/s", "r ang", "r q");
    for (const Geometry& g : {I_Section(), Plate_With_Holes()}) {
        Run probe = Mesh_Ours(g, dir, 4.0, 1);
        for (double target : {10000.0, 50000.0, 200000.0}) {
            double factor = 4.0 * std::sqrt(target / probe.triangles);
            Run ours = Mesh_Ours(g, dir, factor, runs);
            double h = std::sqrt(4.0 * ours.area / (std::sqrt(3.0) * ours.triangles));
            double rate = ours.triangles / ours.seconds;
            for (int algorithm : GMSH_ALGORITHMS) {
                std::string name = "-";
                Run other = gmsh.empty() ? Run{0, 0, {0, 0}, 0}
                                         : Mesh_Gmsh(g, dir, gmsh, h, algorithm, runs, &name);
                double other_rate = other.seconds > 0 ? other.triangles / other.seconds : 0.0;
                printf("%-17s %7.0f | %8zu %8.3f %9.0f %6.2f %5.3f | %d %-25s %8zu %8.3f %9.0f %6.2f %5.3f | %6.2f "
                       "%6.2f %6.3f\n",
                       g.name.c_str(), target, ours.triangles, ours.seconds, rate, ours.quality.min_angle_deg,
                       ours.quality.mean_quality, algorithm, name.c_str(), other.triangles, other.seconds, other_rate,
                       other.quality.min_angle_deg, other.quality.mean_quality,
                       other_rate > 0 ? rate / other_rate : 0.0,
                       other.quality.min_angle_deg > 0 ? ours.quality.min_angle_deg / other.quality.min_angle_deg
                                                       : 0.0,
                       other.quality.mean_quality > 0 ? ours.quality.mean_quality / other.quality.mean_quality
                                                      : 0.0);
                fflush(stdout);
            }
        }
    }
    return 0;
}
