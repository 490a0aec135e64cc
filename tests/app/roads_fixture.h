// Fixture of the in-process tables that run one position on every road,
// the FE net included: the verification services installed, the line model
// of the plates' centre lines, the built Tiverk linked into EXEC as a run
// finds it, and the section object file the FE net is written from.
#pragma once

#include "verify_fixture.h"

#include "app/services.h"

#include <unistd.h>

namespace kxverifyapp {

class InProcessRoadsTest : public VerifyTest {
protected:
    void SetUp() override
    {
        VerifyTest::SetUp();
        Install_Verify_Services();
        line_model_type = Set_Line_Model_Type(2);
        ASSERT_EQ(symlink(KX_TIVERK_PROGRAM, Path("EXEC/tiverk").c_str()), 0);
        ASSERT_NE(QImport_Set_Section_Object_File("_03.XPR"), nullptr);
    }
    void TearDown() override
    {
        QImport_Set_Section_Object_File("");
        Set_Line_Model_Type(line_model_type);
        VerifyTest::TearDown();
    }

private:
    int line_model_type = 0;
};

}  // namespace kxverifyapp
