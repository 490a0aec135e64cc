// net_road_fixture.h - the FEM road's net steps on a clean section engine:
// the outline switch on, the road's own net density, the real mesh generator
// installed, and everything given back after the case.
#ifndef KX_TESTS_FEM_NET_ROAD_FIXTURE_H
#define KX_TESTS_FEM_NET_ROAD_FIXTURE_H

#include "dwqb/dwqb_model.h"
#include "fem/femrun_internal.h"
#include "fem/meshgen.h"
#include "profile/netcontour.h"
#include "support/kx_test_support.h"

namespace kxfem {

class NetRoadTest : public kxtest::TempDirTest {
protected:
    void SetUp() override
    {
        kxtest::TempDirTest::SetUp();
        DWQB_Reset();
        DWQB_Model.outline_switch = 1;
        FEM_Set_Net_Density(0);
        Set_Net_Mesh_Generator(Generate_Net);
    }
    void TearDown() override
    {
        Set_Net_Mesh_Generator(nullptr);
        Free_Net_Contours();
        DWQB_Reset();
        kxtest::TempDirTest::TearDown();
    }
};

}  // namespace kxfem

#endif
