// Every profile of the generated catalogue meshes on the FEM road: the net
// contours of its section model, at the net density the road takes for a
// catalogue profile, pass the mesh generator, whose check of crossing edges
// refuses an outline that is no simple polygon ("Die Ränder schneiden
// sich!"). The tees of EN 10055 once failed it at the tip of their tapered
// stems, whose two toe arcs were wider than the tip.
#include "fem/femrun_internal.h"
#include "fem/meshgen.h"
#include "dwqb/dwqb_model.h"
#include "profile/netcontour.h"
#include "profile/profdata.h"
#include "profile/secmodel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "net_road_fixture.h"
#include "support/kx_test_support.h"

namespace {

class CatalogueMesh : public kxfem::NetRoadTest {
protected:
    // The road's steps for one database entry (FEM_Write_Profile_Net): 1 when
    // the net file was written.
    int Mesh(const ProfilData_Entry& entry)
    {
        Section_Model* model = Section_Model_from_ProfilData(&entry);
        if (!model) return 0;
        const int areas = Build_Net_Contours(model, 2);
        Section_Model_Free(model);
        const std::string net = Path("Profil.net");
        const int meshed = areas > 0 && Generate_Net_from_Contours(net.c_str(), FEM_Net_Density_Factor(0, 0.0), 0) == 1;
        Free_Net_Contours();
        return meshed;
    }
};

// All 484 profiles of the catalogue tables (data/profiles/*.csv), family by
// family: I and H beams, channels, tees, angles, rectangular and circular
// hollow sections.
TEST_F(CatalogueMesh, EveryCatalogueProfileMeshes)
{
    const std::string path = std::string(KX_CATALOGUE_DIR) + "/ProfilData.bin";
    FILE* f = fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr) << path;
    std::map<char, int> meshed, entries;
    int total = 0;
    ProfilData_Entry e = {};
    while (ProfilData_Read_Entry(f, &e)) {
        const std::string name = e.alt_name ? e.alt_name : "";
        total++;
        entries[(char)e.shape]++;
        testing::internal::CaptureStderr();
        const int ok = Mesh(e);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(ok, 1) << name << ": " << said;
        meshed[(char)e.shape] += ok;
    }
    free(e.name);   // the memory helpers pass to the C heap
    free(e.alt_name);
    fclose(f);
    EXPECT_EQ(total, 484);
    for (char shape : {'D', 'U', 'T', 'L', 'R', 'K'}) {
        EXPECT_GT(entries[shape], 0) << shape;
        EXPECT_EQ(meshed[shape], entries[shape]) << shape;
    }
}

}  // namespace
