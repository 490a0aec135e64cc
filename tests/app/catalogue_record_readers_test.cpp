// The window's readers of a catalogue section's record in ProfilData.bin:
// the line model, the FE net, the plastic check's outline, the section
// picture, the sloped-face values of the plate model and the profile's own
// check (the verification's preparation and the profile page's message).
// PROFIL and ProfilData.bin are one catalogue: a section whose record is
// removed, zeroed, doubled or holds a value no section has is computed by no
// road, and the window says so in one line naming the section; before, each
// reader took the record without a word (the line model built the plates
// without the radii, the picture and the outline drew the damaged values).
// Without the database (the file absent) the rolled section stands of its
// plates, as designed.
#include "app/profpage.h"
#include "fem/femrun.h"
#include "fem/femrun_internal.h"
#include "platform/qeltwin.h"
#include "profile/linemodel.h"
#include "profile/material.h"
#include "profile/netcontour.h"
#include "profile/profdata.h"
#include "profile/profgeom.h"
#include "profile/profil.h"
#include "profile/proflib.h"
#include "profile/profrecord.h"
#include "profile/proftable.h"
#include "profile/secmodel_draw.h"
#include "dwqb/dwqb_model.h"
#include "verify/outlineplastic.h"
#include "profile/catalogue_fixture.h"
#include "support/kx_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

namespace {

// A private DATA folder (kxcatalogue::CatalogueTest) holding the shipped
// catalogue, every cache of the catalogue and of its readers emptied.
class CatalogueRecordReaders : public kxcatalogue::CatalogueTest {
protected:
    std::string shipped;   // the shipped ProfilData.bin

    void SetUp() override
    {
        CatalogueTest::SetUp();
        shipped = kxtest::Read_All(std::string(KX_CATALOGUE_DIR) + "/ProfilData.bin", "<none>");
        ASSERT_NE(shipped, "<none>");
        ASSERT_TRUE(kxtest::Write_File(data + "/PROFIL", kxtest::Read_All(std::string(KX_CATALOGUE_DIR) + "/PROFIL")));
        Put_Database(shipped);
    }
    void TearDown() override
    {
        Reset_Readers();
        CatalogueTest::TearDown();
    }
    static void Reset_Readers()
    {
        Reset_Modules();
        Line_Model_Invalidate();
        Outline_Forget_Section_Values();
    }
    // The offset of the record whose catalogue (alternative) name is alt.
    size_t Record_Of(const std::string& alt) const
    {
        for (size_t r = 0; r + PROFILDATA_RECORD_SIZE <= shipped.size(); r += PROFILDATA_RECORD_SIZE) {
            std::string record = shipped.substr(r, PROFILDATA_RECORD_SIZE);
            FILE* f = fmemopen(&record[0], record.size(), "rb");
            ProfilData_Entry e = {};
            const bool found = f && ProfilData_Read_Entry(f, &e) && e.alt_name && alt == e.alt_name;
            if (f) fclose(f);
            free(e.name);
            free(e.alt_name);
            if (found) return r;
        }
        return std::string::npos;
    }
    // The shipped database with the record of alt damaged as what says.
    std::string Damaged(const std::string& alt, const std::string& what) const
    {
        const size_t at = Record_Of(alt);
        EXPECT_NE(at, std::string::npos) << alt;
        if (at == std::string::npos) return shipped;
        const std::string before = shipped.substr(0, at), record = shipped.substr(at, PROFILDATA_RECORD_SIZE),
                          after = shipped.substr(at + PROFILDATA_RECORD_SIZE);
        if (what == "removed") return before + after;
        if (what == "zeroed") return before + std::string(PROFILDATA_RECORD_SIZE, '\0') + after;
        if (what == "doubled") return before + record + record + after;
        // I_z (value 19, cm^4) zero: no section of plates has it.
        std::string bytes = shipped;
        const float zero = 0.0f;
        memcpy(&bytes[at + PROFILDATA_HEADER_SIZE + PROFILDATA_NAME_AREA + 4 * 19], &zero, sizeof zero);
        return bytes;
    }
    void Put_Database(const std::string& bytes)
    {
        ASSERT_TRUE(kxtest::Write_File(data + "/ProfilData.bin", bytes));
        Reset_Readers();
    }
    // The catalogue profile of the name as the profile page loads it.
    Profile_Record Rolled(const char* name)
    {
        Profile_Record p = {};
        Material_Set_Defaults(&p.material);
        Profile_Name_Ref ref = {};
        snprintf(ref.name, sizeof ref.name, "%s", name);
        Load_Library_Profile(&ref, &p);
        p.kind = PROFILE_ROLLED;
        Profile_Type_from_Family(&ref, &p.type);
        return p;
    }
};

int Build_Line_Model(const char* name)
{
    Section_Request r = {};
    r.words[REQUEST_SECTION_TYPE] = SECTION_CATALOGUE;
    r.words[REQUEST_NAME_OPTIONS] = 311;
    char text[SECTION_NAME_TEXT_SIZE];
    snprintf(text, sizeof text, "    %-35s", name);
    Section_Check_Data data = {};
    DWQB_Reset();
    DWQB_Model.outline_switch = 1;
    return Line_Model_Build(&r, text, &data, 1, nullptr, nullptr);
}

// Each reader of the catalogue section's record, with the record removed,
// zeroed, doubled or holding I_z = 0, computes nothing of it; with the
// shipped record each builds it, and without the database the line model
// and the profile's check take its plates (the note of the list says so).
TEST_F(CatalogueRecordReaders, DamagedRecordIsBuiltByNoReaderAndTheWindowSaysWhy)
{
    // the profiles as the profile page loads them from the sound catalogue
    Profile_Record ipe = Rolled("IPE300"), channel = Rolled("U200");
    ASSERT_EQ(ipe.h, 300.0);
    ASSERT_EQ(channel.h, 200.0);
    const char* const damages[] = {"removed", "zeroed", "doubled", "I_z zero"};
    struct Reader { const char* what; std::function<int(void)> computed; };
    char message[512];
    const Reader readers[] = {
        {"line model", [] { return Build_Line_Model("IPE300") == 0; }},
        {"FE net", [this] {
             const std::string path = Path("K0001_05.XPR");
             kxtest::Write_File(path, "\nOBJECT\n3 1 1\n\nPROFILNAME\nIPE300\n");
             const int code = FEM_Run_Section_File(path.c_str());
             Free_Net_Contours();
             return code != FEM_PROF_DAMAGED;
         }},
        {"plastic outline", [] {
             Outline_Region region;
             return Outline_Region_of_Catalogue("IPE300", 1, &region);
         }},
        {"section picture", [this] {
             FILE* f = fopen(Path("picture").c_str(), "w+");
             Plot_Profile_By_Name(f, "IPE300", 0, 0, 100, 100);
             const long written = ftell(f);
             fclose(f);
             return written > 0 ? 1 : 0;
         }},
        {"sloped-face values", [&channel] {
             Profile_Record p = channel;
             return Library_Sloped_Section_Values(&p);
         }},
        {"profile check", [&ipe, &message] {
             Profile_Record p = ipe;
             return Profile_Geometry_Message(&p, message) == 0 ? 1 : 0;
         }},
    };
    for (const Reader& r : readers) {
        SCOPED_TRACE(r.what);
        Put_Database(shipped);
        EXPECT_TRUE(r.computed()) << "the shipped record is built";
        for (const char* damage : damages) {
            SCOPED_TRACE(damage);
            Put_Database(Damaged(std::string(r.what) == "sloped-face values" ? "U200" : "IPE300", damage));
            EXPECT_FALSE(r.computed());
        }
    }
    // The window's line (the profile page's message, and the box of the
    // verification's preparation) names the section and why.
    Put_Database(Damaged("IPE300", "removed"));
    Profile_Record p = ipe;
    ASSERT_EQ(Profile_Geometry_Message(&p, message), 1);
    EXPECT_NE(std::string(message).find("Katalogprofil IPE300 nicht berechenbar: Profildatenbank ProfilData.bin "
                                        "beschädigt (kein eindeutiger Datensatz des Katalogprofils IPE300"),
              std::string::npos)
        << message;
    // Without the database the rolled section is its plates, as designed.
    ASSERT_EQ(unlink((data + "/ProfilData.bin").c_str()), 0);
    Reset_Readers();
    EXPECT_EQ(Build_Line_Model("IPE300"), 0);
    p = ipe;
    EXPECT_EQ(Profile_Geometry_Message(&p, message), 0) << message;
}

}  // namespace
