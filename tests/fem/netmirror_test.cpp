// The net of a symmetric section is symmetric as the section is: the contour
// set's axes of symmetry, the net's nodes and triangles mirrored onto
// themselves, the shear centre on the axes (a doubly symmetric section's is
// its centroid), the net as fine as the whole section's, and an unsymmetric
// section meshed whole as before.
#include "fem/netmirror.h"
#include "femsolver/fems_profile.h"
#include "femsolver/fems_run.h"
#include "femsolver/fems_section.h"
#include "profile/secmodel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/kx_test_support.h"
#include "tests/fem/net_road_fixture.h"
#include "tests/profile/section_fixture.h"

namespace {

const double PI = 3.14159265358979323846;

using kxsection::Entry;

// The nodes (as written, to a millionth) and the triangles of a net file.
struct Net_File {
    std::vector<std::pair<long, long>> nodes;
    std::vector<std::vector<int>> triangles;   // three corners and the part
};

Net_File Read_Net_File(const std::string& path)
{
    Net_File net;
    std::istringstream in(kxtest::Read_All(path));
    std::string word;
    int count = 0;
    in >> word >> count;
    for (int i = 0; i < count; i++) {
        int id;
        double y, z;
        in >> id >> y >> z;
        net.nodes.push_back({ std::lround(y * 1e6), std::lround(z * 1e6) });
    }
    in >> word >> count;
    for (int e = 0; e < count; e++) {
        std::vector<int> t(5);
        for (int& v : t) in >> v;
        net.triangles.push_back({ t[1], t[2], t[3], t[4] });
    }
    return net;
}

// 1 when the mirror image of every node and every triangle is one of the net's.
bool Mirrored_Onto_Itself(const Net_File& net, bool about_y)
{
    std::map<std::pair<long, long>, int> index;
    for (size_t i = 0; i < net.nodes.size(); i++) index[net.nodes[i]] = (int)i + 1;
    auto image = [&](int node) {
        std::pair<long, long> p = net.nodes[(size_t)node - 1];
        if (about_y) p.first = -p.first;
        else p.second = -p.second;
        auto found = index.find(p);
        return found == index.end() ? 0 : found->second;
    };
    std::set<std::vector<int>> triangles;
    for (const std::vector<int>& t : net.triangles) {
        std::vector<int> c = { t[0], t[1], t[2] };
        std::sort(c.begin(), c.end());
        triangles.insert(c);
    }
    for (const std::vector<int>& t : net.triangles) {
        std::vector<int> c = { image(t[0]), image(t[1]), image(t[2]) };
        if (!c[0] || !c[1] || !c[2]) return false;
        std::sort(c.begin(), c.end());
        if (!triangles.count(c)) return false;
    }
    return true;
}

class NetMirror : public kxfem::NetRoadTest {
protected:
    void SetUp() override
    {
        kxfem::NetRoadTest::SetUp();
        FEMS_Set_Temp_Directory(dir.c_str());
    }
    void TearDown() override
    {
        FEMS_Release_Run();
        kxfem::NetRoadTest::TearDown();
    }
    // The contours of the model (freed), in the arc mode of the road.
    void Contours(Section_Model* model)
    {
        ASSERT_GT(Build_Net_Contours(model, 2), 0);
        Section_Model_Free(model);
    }
};

struct Symmetric_Case {
    const char* name;
    Section_Model* (*model)();
    int axes;
};

// RHS 200 x 100 x 8 (EN 10210-2, corners r_o = 12, r_i = 8), CHS 219.1 x 8
// (two half circles, the vertical axis through the middle of each), IPE 300
// with its root radii, UPE 200 (the horizontal axis only), a tee 200 x 200 x
// 10/14 (the vertical axis only), a flat bar 100 x 10 (the axes along its
// length and across it).
const Symmetric_Case SYMMETRIC[] = {
    { "RHS 200 x 100 x 8",
      [] {
          ProfilData_Entry e = Entry('R', 27, { { 0, 20 }, { 1, 10 }, { 2, 0.8f }, { 3, 0.8f }, { 26, 1.2f }, { 27, 0.8f } });
          return Section_Model_from_ProfilData(&e);
      },
      NET_MIRROR_Y | NET_MIRROR_Z },
    { "CHS 219.1 x 8",
      [] {
          ProfilData_Entry e = Entry('K', 24, { { 0, 21.91f }, { 2, 0.8f } });
          return Section_Model_from_ProfilData(&e);
      },
      NET_MIRROR_Y | NET_MIRROR_Z },
    { "IPE 300",
      [] {
          ProfilData_Entry e = Entry('D', 1, { { 0, 30 }, { 1, 15 }, { 2, 0.71f }, { 3, 1.07f }, { 26, 1.5f } });
          return Section_Model_from_ProfilData(&e);
      },
      NET_MIRROR_Y | NET_MIRROR_Z },
    { "channel 200 x 80", [] { return Section_Model_Channel(20, 8, 1.0, 0.8); }, NET_MIRROR_Z },
    { "tee 200 x 200", [] { return Section_Model_Tee(20, 20, 1.4, 1.0); }, NET_MIRROR_Y },
    { "flat bar 100 x 10", [] { return Section_Model_Flat(10, 1); }, NET_MIRROR_Y | NET_MIRROR_Z },
};

// Each net mirrors onto itself about the section's axes; the solver finds
// the net's area the outline's (Net_Total_Area, the arcs' segments
// included) within the chords' 0.5 %, and the shear centre on every axis of
// symmetry (Trefftz: it lies on an axis of symmetry) within 1e-9 cm, where
// the net of the whole section left it off by up to 1e-6 cm.
TEST_F(NetMirror, SymmetricSectionGetsAMirrorSymmetricNet)
{
    for (const Symmetric_Case& c : SYMMETRIC) {
        SCOPED_TRACE(c.name);
        Contours(c.model());
        EXPECT_EQ(Net_Contour_Symmetry(), c.axes);
        const double area = Net_Total_Area();
        const std::string net = Path("Profil.net"), ref = Path("Profil.ref");
        ASSERT_EQ(Net_Mirror_Mesh_Contours(ref.c_str(), 2.0, 0), 1);
        ASSERT_EQ(Net_Mirror_Mesh_Contours(net.c_str(), 3.0, 0), 1);
        Free_Net_Contours();
        for (const std::string& path : { net, ref }) {
            const Net_File file = Read_Net_File(path);
            ASSERT_FALSE(file.triangles.empty());
            if (c.axes & NET_MIRROR_Y) {
                EXPECT_TRUE(Mirrored_Onto_Itself(file, true)) << path;
            }
            if (c.axes & NET_MIRROR_Z) {
                EXPECT_TRUE(Mirrored_Onto_Itself(file, false)) << path;
            }
        }
        ASSERT_EQ(FEMS_Run(net.c_str()), 1);
        EXPECT_NEAR(FEMS_Pass1_Record(0)->A, area, 0.005 * area);
        if (c.axes & NET_MIRROR_Y) {
            EXPECT_NEAR(FEMS_Params[FEMS_P_YM], 0.0, 1e-9);
        }
        if (c.axes & NET_MIRROR_Z) {
            EXPECT_NEAR(FEMS_Params[FEMS_P_ZM], 0.0, 1e-9);
        }
        FEMS_Release_Run();
    }
}

// The part cut along a plate's midline is meshed as finely as the whole
// (the element sizes of the whole section): the welded I 400 x 200 x 8 x 12,
// whose web the vertical axis halves, keeps within 10 % of the nodes of its
// whole net (the part's own sizes, the web's half width, gave 2.6 times as
// many), and the CHS's torsion constant is the thick ring's 2 I = π (D⁴ −
// d⁴)/32 within 0.2 %.
TEST_F(NetMirror, MirroredNetIsAsFineAsTheWholeSectionsNet)
{
    const std::string net = Path("Profil.net");
    auto node_count = [&](bool mirrored) {
        Contours(Section_Model_I_Unequal(40, 20, 20, 1.2, 1.2, 0.8));
        const int ok = mirrored ? Net_Mirror_Mesh_Contours(net.c_str(), 3.0, 0)
                                : Generate_Net_from_Contours(net.c_str(), 3.0, 0);
        Free_Net_Contours();
        EXPECT_EQ(ok, 1);
        return Read_Net_File(net).nodes.size();
    };
    const double whole = (double)node_count(false), part = (double)node_count(true);
    EXPECT_NEAR(part, whole, 0.1 * whole);
    ProfilData_Entry tube = Entry('K', 24, { { 0, 21.91f }, { 2, 0.8f } });
    Contours(Section_Model_from_ProfilData(&tube));
    ASSERT_EQ(Net_Mirror_Mesh_Contours(Path("Profil.ref").c_str(), 2.0, 0), 1);
    ASSERT_EQ(Net_Mirror_Mesh_Contours(net.c_str(), 2.0, 0), 1);
    Free_Net_Contours();
    ASSERT_EQ(FEMS_Run(net.c_str()), 1);
    const double D = 21.91, d = D - 1.6;
    const double I_T = PI * (pow(D, 4) - pow(d, 4)) / 32;
    EXPECT_NEAR(FEMS_Params[FEMS_P_IT], I_T, 0.002 * I_T);
}

// An angle has no axis of symmetry parallel to y or z: it is meshed whole,
// the net the generator makes of its contours.
TEST_F(NetMirror, UnsymmetricSectionIsMeshedWhole)
{
    const std::string mirrored = Path("mirrored.net"), whole = Path("whole.net");
    Contours(Section_Model_Angle(15, 9, 1, 1));
    EXPECT_EQ(Net_Contour_Symmetry(), 0);
    ASSERT_EQ(Net_Mirror_Mesh_Contours(mirrored.c_str(), 2.0, 0), 1);
    ASSERT_EQ(Generate_Net_from_Contours(whole.c_str(), 2.0, 0), 1);
    EXPECT_EQ(kxtest::Read_All(mirrored), kxtest::Read_All(whole));
}

}  // namespace
