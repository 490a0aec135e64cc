// The profile library lookup: the one-time set-up, names with blanks around
// them, the transfer of a catalogue row into the profile record with its unit
// conversions and special cases, from the profile table and from the
// database, and two references looked up in turn.
#include "catalogue_fixture.h"

#include "dwqb/dwqb_model.h"

#include <cmath>
#include <string>

namespace {

using kxcatalogue::CatalogueTest;
using kxcatalogue::Record;
using kxcatalogue::Row_Bytes;

const double DEG = 180.0 / 3.14159265358979323846;

// Table values by position (cm): h, b, t_w, t_f, A, -, e_z, e_y, tan alpha,
// I_y, I_z, ..., I_1 (13), W_pl,y (16), I_2 (18), W_pl,z (21), I_T (23),
// I_w (24), r (25), r2 (26).
std::map<int, float> Angle_Values()
{
    return {{0, 15}, {1, 10}, {2, 1}, {3, 1}, {4, 24.2f}, {6, 5.04f}, {7, 2.53f}, {8, 0.442f},
            {9, 552}, {10, 198}, {13, 637}, {16, 88}, {18, 112}, {21, 40}, {23, 8.1f}, {24, 0},
            {25, 1.2f}, {26, 0.6f}};
}

class ProfileLibrary : public CatalogueTest {
protected:
    Profile_Record Loaded(const char* name)
    {
        Profile_Name_Ref ref;
        Init_Profile_Library(&ref);
        Find_Library_Profile(&ref, name);
        Profile_Record p = {};
        Load_Library_Profile(&ref, &p);
        return p;
    }
};

TEST_F(ProfileLibrary, SetUpRunsOnceAndClearsTheReference)
{
    int imports = 0;
    static int* counter;
    counter = &imports;
    Set_Profile_Library_Import_Enabler([] { ++*counter; });
    DWQB_Model.outline_switch = 0;
    DWQB_Model.thick_plate_switch = 0;
    Profile_Name_Ref ref = {"IPE300", reinterpret_cast<Profil_Table_Row*>(&ref)};
    EXPECT_EQ(Init_Profile_Library(&ref), 0);
    EXPECT_STREQ(ref.name, "");
    EXPECT_EQ(ref.row, nullptr);
    EXPECT_EQ(DWQB_Model.outline_switch, 1);
    EXPECT_EQ(DWQB_Model.thick_plate_switch, 1);
    Install_Program("Hadrun", "exit 0\n");
    EXPECT_EQ(Init_Profile_Library(nullptr), 0);   // the answer of the first call stays
    EXPECT_EQ(imports, 1);
    Set_Profile_Library_Import_Enabler(nullptr);
    Profile_Library_Reset();
    Profile_Manager_Reset();
    EXPECT_EQ(Init_Profile_Library(nullptr), 1);
}

// From the profile table (no profile manager): cm to mm, the centroid from the
// corner at the largest y, the principal angle and the product moment.
TEST_F(ProfileLibrary, LoadsARowOfTheTable)
{
    Write_Table(Row_Bytes("L150X100X10", Angle_Values(), "   L"));
    Profile_Name_Ref ref;
    Init_Profile_Library(&ref);
    Find_Library_Profile(&ref, "  L150X100X10  ");
    ASSERT_NE(ref.row, nullptr);
    EXPECT_EQ(std::string(ref.name), std::string("L150X100X10") + std::string(28, ' '));
    Profile_Record p = {};
    Load_Library_Profile(&ref, &p);
    EXPECT_EQ(p.rolled, 1);
    EXPECT_NEAR(p.h, 150, 1e-4);
    EXPECT_NEAR(p.b_fo, 100, 1e-4);
    EXPECT_NEAR(p.b_fu, 100, 1e-4);
    EXPECT_NEAR(p.t_w, 10, 1e-4);
    EXPECT_NEAR(p.t_fo, 10, 1e-4);
    EXPECT_NEAR(p.t_fu, 10, 1e-4);
    EXPECT_NEAR(p.r, 12, 1e-4);
    EXPECT_NEAR(p.r2, 6, 1e-4);
    EXPECT_NEAR(p.A, 2420, 1e-2);
    EXPECT_NEAR(p.y_s, -25.3, 1e-4);
    EXPECT_NEAR(p.z_s, 10 * (15 - 5.04), 1e-4);
    EXPECT_NEAR(p.I_y, 552e4, 1);
    EXPECT_NEAR(p.I_z, 198e4, 1);
    double alpha = atan((double)0.442f) * DEG;
    EXPECT_NEAR(p.alpha, alpha, 1e-9);
    EXPECT_NEAR(p.I_yz, 5000.0 * (637 - 112) * sin(-2 * alpha / DEG), 1);
    EXPECT_NEAR(p.I_T, 8.1e4, 1e-1);
    EXPECT_NEAR(p.W_pl_y, 88e3, 1e-1);
    EXPECT_NEAR(p.W_pl_z, 40e3, 1e-1);
    EXPECT_EQ(p.y_M, 0.0);
    EXPECT_EQ(std::string(p.name), std::string(ref.name));
}

// A root radius of 0 gives the flange thickness, a negative toe radius 0, an
// angle of at most 0.01 degrees no product moment.
TEST_F(ProfileLibrary, RadiiAndSmallAngles)
{
    std::map<int, float> v = Angle_Values();
    v[25] = 0;
    v[26] = -0.3f;
    v[8] = (float)tan(0.009 / DEG);
    Write_Table(Row_Bytes("X1", v, "   L"));
    Profile_Record p = Loaded("X1");
    EXPECT_NEAR(p.r, 10, 1e-4);
    EXPECT_EQ(p.r2, 0.0);
    EXPECT_NEAR(p.alpha, 0.009, 1e-6);
    EXPECT_EQ(p.I_yz, 0.0);
}

// The table holds its dimensions in cm as floats: IPE 300's t_f 1.07 cm is
// the float 1.07000005245. The record takes the decimals the row means, in
// mm to the bit as a file written with %lf reads them back (EN 10365:
// IPE 300 h 300, b 150, t_w 7.1, t_f 10.7, r 15; HE 280 A r 24; a root
// radius of 2.1 cm is 21 mm, not 20.999999).
TEST_F(ProfileLibrary, DimensionsAreTheDecimalsOfTheRow)
{
    struct Case {
        float h, b, t_w, t_f, r, r2;
        double mm[6];
    };
    const Case cases[] = {
        {30.0f, 15.0f, 0.71f, 1.07f, 1.5f, 0.0f, {300, 150, 7.1, 10.7, 15, 0}},
        {27.0f, 28.0f, 0.8f, 1.3f, 2.4f, 0.0f, {270, 280, 8, 13, 24, 0}},
        {50.0f, 20.0f, 1.02f, 1.6f, 2.1f, 0.85f, {500, 200, 10.2, 16, 21, 8.5}},
        {15.0f, 10.0f, 1.27f, 0.79375f, 1.905f, 0.3175f, {150, 100, 12.7, 7.9375, 19.05, 3.175}},
    };
    for (const Case& c : cases) {
        std::map<int, float> v = Angle_Values();
        v[0] = c.h, v[1] = c.b, v[2] = c.t_w, v[3] = c.t_f, v[25] = c.r, v[26] = c.r2;
        Write_Table(Row_Bytes("X1", v, "   L"));
        const Profile_Record p = Loaded("X1");
        const double got[6] = {p.h, p.b_fo, p.t_w, p.t_fo, p.r, p.r2};
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(got[k], c.mm[k]) << "row " << c.h << ", value " << k;
            // the record as a position file writes and reads it, to the bit
            char text[40];
            snprintf(text, sizeof text, "%lf", got[k]);
            EXPECT_EQ(strtod(text, nullptr), got[k]) << text;
        }
        Reset_Modules();
    }
}

// A name the catalogue does not hold: zero dimensions and values, "???".
TEST_F(ProfileLibrary, UnknownName)
{
    Write_Table(Row_Bytes("X1", Angle_Values(), "   L"));
    Profile_Record p = {};
    p.h = 5;
    p.A = 7;
    p.rolled = 1;
    Profile_Name_Ref ref;
    Init_Profile_Library(&ref);
    Find_Library_Profile(&ref, "X2");
    EXPECT_EQ(ref.row, nullptr);
    Load_Library_Profile(&ref, &p);
    EXPECT_EQ(p.rolled, 0);
    EXPECT_EQ(p.h, 0.0);
    EXPECT_EQ(p.A, 0.0);
    EXPECT_EQ(std::string(p.name), "???" + std::string(36, ' '));
    Find_Library_Profile(nullptr, "X1");
    Find_Library_Profile(&ref, nullptr);
    Load_Library_Profile(nullptr, &p);
}

// A reference that was never looked up is looked up by loading, and each
// reference loads its own profile although the lookups share one row.
TEST_F(ProfileLibrary, ReferencesLoadTheirOwnProfile)
{
    std::map<int, float> a = Angle_Values(), b = Angle_Values();
    b[0] = 20;
    b[4] = 30;
    Write_Table(Row_Bytes("A1", a, "   L") + Row_Bytes("B1", b, "   L"));
    Profile_Name_Ref first, second;
    Init_Profile_Library(&first);
    Init_Profile_Library(&second);
    Find_Library_Profile(&first, "A1");
    Find_Library_Profile(&second, "B1");
    Profile_Record p = {};
    Load_Library_Profile(&first, &p);
    EXPECT_NEAR(p.h, 150, 1e-4);
    EXPECT_NEAR(p.A, 2420, 1e-2);
    Load_Library_Profile(&second, &p);
    EXPECT_NEAR(p.h, 200, 1e-4);

    Profile_Name_Ref fresh = {};
    snprintf(fresh.name, sizeof fresh.name, "%s", "B1");
    Load_Library_Profile(&fresh, &p);
    EXPECT_NE(fresh.row, nullptr);
    EXPECT_NEAR(p.A, 3000, 1e-2);
}

// With the profile manager the database answers, by name or alternative name.
TEST_F(ProfileLibrary, LoadsFromTheDatabase)
{
    Install_Program("Hadrun", "exit 0\n");
    Record r;
    r.name = "HE 280 A";
    r.alt = "HE280A";
    r.values = {{0, 27}, {1, 28}, {2, 0.8f}, {3, 1.3f}, {4, 97.26f}, {6, 13.5f}, {7, 14}, {10, 13670},
                {11, 4763}, {17, 1112}, {22, 518.1f}, {26, 2.4f}};
    Write_Database({r});
    for (const char* name : {"HE280A", " HE 280 A "}) {
        Profile_Record p = Loaded(name);
        EXPECT_NEAR(p.h, 270, 1e-3) << name;
        EXPECT_NEAR(p.A, 9726, 0.1) << name;
        EXPECT_NEAR(p.I_y, 13670e4, 1e2) << name;
        EXPECT_NEAR(p.W_pl_y, 1112e3, 1) << name;
        EXPECT_NEAR(p.W_pl_z, 518.1e3, 1) << name;
        EXPECT_NEAR(p.r, 24, 1e-4) << name;
        EXPECT_NEAR(p.z_s, 135, 1e-4) << name;
        EXPECT_NEAR(p.y_s, -140, 1e-4) << name;
    }
}

}  // namespace
