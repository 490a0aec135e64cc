// The profile weld connection record: the default seam layout of every
// profile type with its clear face lengths computed here from the dimensions,
// the rule that cuts given lengths to it, the reset, the example and the text
// block of a connection (round trip, refusals, truncation).
#include "connections/profverify.h"
#include "connections/profweld.h"
#include "connections/weldprint.h"
#include "connections/weldrec.h"

#include "profile/profgeom.h"
#include "ktools/koliwrt.h"
#include "profile/profile_fixture.h"
#include "support/kx_test_support.h"
#include "tests/viewer/viewer_fixture.h"
#include "viewer/viewer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

const double PI = 3.14159265358979323846;

using kxprofile::Parametric;

// A parametrised profile with its derived values completed.
Profile_Record Checked(Profile_Record p)
{
    Profile_Check_Geometry(&p, nullptr, 0, "");
    return p;
}

// An HE400A as the catalogue gives it: h 390, t_w 11, b 300, t_f 19, r 27.
Profile_Record HE400A()
{
    return Checked(Parametric(PROFILE_H, 390, 11, 300, 19, 300, 19, 1, 27, 0));
}

struct Slot {
    int    slot;
    int    number;
    double length;
};

struct Layout_Case {
    const char*       what;
    Profile_Record    profile;
    int               count;
    std::vector<Slot> slots;   // every other slot is 0
};

void Expect_Layout(const Layout_Case& c)
{
    double lengths[PROFWELD_SLOTS];
    int numbers[PROFWELD_SLOTS];
    for (int k = 0; k < PROFWELD_SLOTS; ++k) {
        lengths[k] = -7;
        numbers[k] = -7;
    }
    EXPECT_EQ(Profile_Weld_Default_Seams(&c.profile, lengths, numbers), c.count) << c.what;
    std::vector<int> used(PROFWELD_SLOTS, 0);
    for (const Slot& s : c.slots) {
        used[s.slot] = 1;
        EXPECT_EQ(numbers[s.slot], s.number) << c.what << " slot " << s.slot;
        EXPECT_NEAR(lengths[s.slot], s.length, 1e-3) << c.what << " slot " << s.slot;
    }
    for (int k = 0; k < PROFWELD_SLOTS; ++k) {
        if (used[k]) continue;
        EXPECT_EQ(numbers[k], 0) << c.what << " slot " << k;
        EXPECT_EQ(lengths[k], 0) << c.what << " slot " << k;
    }
}

TEST(ProfileWeldDefaultSeams, LayoutOfEveryTypeWithItsClearFaceLengths)
{
    // HE400A: outstand (300 - 11)/2 - 27 = 117.5, clear web 390 - 2 (19 + 27) = 298.
    // I 200 welded with a = 5 at the top and 4 at the bottom: corner legs
    // 5 sqrt2 and 4 sqrt2, unequal flanges 200 x 12 over 160 x 10.
    Profile_Record welded_i = Parametric(PROFILE_I, 300, 8, 200, 12, 160, 10, 0, 0, 0);
    welded_i.a_o = 5;
    welded_i.a_u = 4;
    welded_i = Checked(welded_i);
    const double s2 = std::sqrt(2.0);
    const double top = (200 - 8) / 2.0 - 5 * s2, bottom = (160 - 8) / 2.0 - 4 * s2;
    const double web = 300 - 22 - 9 * s2;
    // Rolled channel with root 12 and toe 6; the bottom flange's own values
    // (100 x 20) are ignored: both flanges take the top flange's 80 x 12.
    Profile_Record channel = Parametric(PROFILE_U, 200, 8, 80, 12, 100, 20, 1, 12, 6);
    channel = Checked(channel);
    const double ch_out = channel.c_fo - 6;
    // Angle 120 x 80 x 10 x 8 (legs h, b; thicknesses t_w, t_fo), root 12, toe 6.
    Profile_Record angle = Checked(Parametric(PROFILE_ANGLE, 120, 10, 80, 8, 0, 0, 1, 12, 6));
    // T 100 x 100 x 11, root 11, toe 5.5.
    Profile_Record tee = Checked(Parametric(PROFILE_T, 100, 11, 100, 11, 0, 0, 1, 11, 5.5));
    // Z welded, 200 x 8, flanges 100 x 10, top weld a = 4.
    Profile_Record zed = Parametric(PROFILE_Z, 200, 8, 100, 10, 100, 10, 0, 0, 0);
    zed.a_o = 4;
    zed = Checked(zed);

    const std::vector<Layout_Case> cases = {
        {"HE400A", HE400A(), 12,
         {{0, 1, 300}, {1, 2, 117.5}, {5, 3, 117.5}, {2, 4, 298}, {6, 5, 298}, {4, 6, 117.5},
          {7, 7, 117.5}, {3, 8, 300}, {8, 9, 19}, {10, 10, 19}, {9, 11, 19}, {11, 12, 19}}},
        {"welded I, unequal flanges", welded_i, 12,
         {{0, 1, 200}, {1, 2, top}, {5, 3, top}, {2, 4, web}, {6, 5, web}, {4, 6, bottom},
          {7, 7, bottom}, {3, 8, 160}, {8, 9, 12}, {10, 10, 12}, {9, 11, 10}, {11, 12, 10}}},
        {"flat bar 100 x 10", Checked(Parametric(PROFILE_FLAT, 100, 10, 0, 0, 0, 0, 0, 0, 0)), 4,
         {{0, 1, 10}, {1, 2, 100}, {2, 3, 100}, {3, 4, 10}}},
        {"rolled RHS 300 x 200, r 10",
         Checked(Parametric(PROFILE_RECT_HOLLOW, 300, 10, 200, 10, 200, 10, 1, 10, 0)), 4,
         {{0, 1, 180}, {1, 2, 280}, {2, 3, 280}, {3, 4, 180}}},
        {"welded RHS 300 x 200", Checked(Parametric(PROFILE_RECT_HOLLOW, 300, 10, 200, 10, 200, 10, 0, 0, 0)),
         4, {{0, 1, 200}, {1, 2, 300}, {2, 3, 300}, {3, 4, 200}}},
        {"tube 100", Checked(Parametric(PROFILE_TUBE, 100, 5, 0, 0, 0, 0, 0, 0, 0)), 1, {{0, 1, 314.159}}},
        {"round bar 40", Checked(Parametric(PROFILE_ROUND, 40, 0, 0, 0, 0, 0, 0, 0, 0)), 1,
         {{0, 1, 40 * PI}}},
        {"channel", channel, 10,
         {{0, 1, 80}, {1, 2, ch_out}, {2, 3, 200}, {6, 4, channel.d_w}, {4, 5, ch_out}, {3, 6, 80},
          {8, 7, 6}, {9, 8, 6}}},
        {"angle", angle, 10,
         {{2, 1, 120}, {6, 2, angle.d_w - 6}, {1, 3, angle.c_fo - 6}, {0, 4, 80}, {8, 5, 2}, {9, 6, 4}}},
        {"tee", tee, 11,
         {{0, 1, 100}, {1, 2, tee.c_fo - 5.5}, {5, 3, tee.c_fo - 5.5}, {2, 4, tee.d_w}, {6, 5, tee.d_w},
          {8, 6, 5.5}, {10, 7, 5.5}, {9, 8, 11}}},
        {"Z welded", zed, 10,
         {{0, 1, 54}, {1, 2, zed.c_fo}, {2, 3, 200 - 4 * s2 - 10}, {6, 4, 200 - 4 * s2 - 10},
          {4, 5, zed.c_fo}, {3, 6, 54}, {8, 7, 10}, {9, 8, 10}}},
    };
    for (const Layout_Case& c : cases) Expect_Layout(c);

    // The derived clear lengths the cases rely on, by hand.
    EXPECT_NEAR(channel.c_fo, 80 - 8 - 12, 1e-9);
    EXPECT_NEAR(angle.c_fo, 80 - 10 - 12, 1e-9);
    EXPECT_NEAR(tee.d_w, 100 - 11 - 11, 1e-9);
    EXPECT_NEAR(zed.c_fo, (100 - 8) / 2.0 - 4 * s2, 1e-9);
}

TEST(ProfileWeldDefaultSeams, TypesWithoutLayoutGiveMinusOneAndClearedArrays)
{
    for (int type : {(int)PROFILE_NONE, (int)PROFILE_BOX, (int)PROFILE_TRAPEZOID, 18, -1}) {
        Profile_Record p = Parametric(type, 300, 10, 200, 10, 200, 10, 0, 0, 0);
        Layout_Case c{"no layout", p, -1, {}};
        Expect_Layout(c);
        Profile_Clear(&p);
    }
    double lengths[PROFWELD_SLOTS] = {5};
    EXPECT_EQ(Profile_Weld_Default_Seams(nullptr, lengths, nullptr), -1);
    EXPECT_EQ(lengths[0], 0);
    Profile_Record he = HE400A();
    EXPECT_EQ(Profile_Weld_Default_Seams(&he, nullptr, nullptr), 0);
    // The numbers are optional.
    EXPECT_EQ(Profile_Weld_Default_Seams(&he, lengths, nullptr), 12);
    EXPECT_DOUBLE_EQ(lengths[0], 300);
}

TEST(ProfileWeldLimitSeamLengths, CutsUsedSlotsToTheirDefaultLengths)
{
    Profile_Record he = HE400A();
    double lengths[PROFWELD_SLOTS] = {};
    lengths[0] = 500;   // more than b_fo = 300
    lengths[1] = 50;    // less than the outstand
    lengths[2] = 298;   // exactly the clear web
    lengths[12] = 900;  // a split half, beyond the layout: left alone
    Profile_Weld_Limit_Seam_Lengths(&he, lengths);
    EXPECT_DOUBLE_EQ(lengths[0], 300);
    EXPECT_DOUBLE_EQ(lengths[1], 50);
    EXPECT_NEAR(lengths[2], 298, 1e-9);
    EXPECT_DOUBLE_EQ(lengths[12], 900);

    // Slots the type does not use keep what they hold: a flat bar uses 0 to 3.
    Profile_Record flat = Checked(Parametric(PROFILE_FLAT, 100, 10, 0, 0, 0, 0, 0, 0, 0));
    double flat_lengths[PROFWELD_SLOTS] = {20, 150, 80, 20, 77};
    Profile_Weld_Limit_Seam_Lengths(&flat, flat_lengths);
    EXPECT_DOUBLE_EQ(flat_lengths[0], 10);
    EXPECT_DOUBLE_EQ(flat_lengths[1], 100);
    EXPECT_DOUBLE_EQ(flat_lengths[2], 80);
    EXPECT_DOUBLE_EQ(flat_lengths[3], 10);
    EXPECT_DOUBLE_EQ(flat_lengths[4], 77);

    // Ring seams and types without a layout are left as they are.
    Profile_Record tube = Checked(Parametric(PROFILE_TUBE, 100, 5, 0, 0, 0, 0, 0, 0, 0));
    double ring[PROFWELD_SLOTS] = {1000};
    Profile_Weld_Limit_Seam_Lengths(&tube, ring);
    EXPECT_DOUBLE_EQ(ring[0], 1000);
    Profile_Weld_Limit_Seam_Lengths(&he, nullptr);
    Profile_Weld_Limit_Seam_Lengths(nullptr, ring);
    EXPECT_DOUBLE_EQ(ring[0], 1000);
}

// The example and the blocks of its catalogue profile: DATA at the generated
// catalogue, and the connection's profile given back after each case.
class ProfileWeldRecord : public ::testing::Test {
protected:
    Profile_Weld_Connection c = {};
    Profile_Weld_Connection read = {};
    void SetUp() override { setenv("DATA", KX_CATALOGUE_DIR, 1); }
    void TearDown() override
    {
        Profile_Clear(&c.profile);
        Profile_Clear(&read.profile);
        unsetenv("DATA");
    }
    static std::string Block(const Profile_Weld_Connection& connection)
    {
        FILE* f = tmpfile();
        EXPECT_EQ(Write_Profile_Weld_Connection(f, &connection), 0);
        std::string text(static_cast<size_t>(ftell(f)), '\0');
        rewind(f);
        EXPECT_EQ(fread(&text[0], 1, text.size(), f), text.size());
        fclose(f);
        return text;
    }
    static int Read(const std::string& text, Profile_Weld_Connection* connection)
    {
        FILE* f = tmpfile();
        fwrite(text.data(), 1, text.size(), f);
        rewind(f);
        const int result = Read_Profile_Weld_Connection(f, connection);
        fclose(f);
        return result;
    }
};

TEST_F(ProfileWeldRecord, ExampleIsAnHE400AOnA24mmPlateWithNumberedSeams)
{
    ASSERT_EQ(Init_Example_Profile_Weld(&c), 0);
    EXPECT_EQ(c.profile.kind, PROFILE_ROLLED);
    EXPECT_EQ(c.profile.type, PROFILE_H);
    EXPECT_EQ(std::string(c.profile.name).substr(0, 7), "HE400A ");
    EXPECT_DOUBLE_EQ(c.profile.h, 390);
    EXPECT_DOUBLE_EQ(c.profile.b_fo, 300);
    EXPECT_NEAR(c.profile.c_fo, 117.5, 1e-5);   // the geometry check ran (float catalogue)
    EXPECT_DOUBLE_EQ(c.plate.t, 24);
    EXPECT_DOUBLE_EQ(c.gamma_M2, 1.25);         // recommended: no annex loaded
    EXPECT_EQ(c.task, 1);
    EXPECT_EQ(c.directional_method, 1);
    EXPECT_EQ(c.one_throat, 1);
    EXPECT_EQ(c.deduct_end_craters, 0);
    EXPECT_DOUBLE_EQ(c.opening_angle, 90);
    const double throats[PROFWELD_SLOTS] = {10, 10, 5, 10, 10};
    // The numbers of the default layout, so that the verification finds the seams.
    const int numbers[PROFWELD_SLOTS] = {1, 2, 4, 8, 6, 3, 5, 7, 9, 11, 10, 12};
    for (int k = 0; k < PROFWELD_SLOTS; ++k) {
        EXPECT_EQ(c.a[k], throats[k]) << k;
        EXPECT_EQ(c.l[k], 0) << k;
        EXPECT_EQ(c.number[k], numbers[k]) << k;
    }
    // kN and kNm given in N and N mm.
    const double forces[] = {c.N, c.M_y, c.M_z, c.V_y, c.V_z, c.M_x};
    const double expected[] = {-1190e3, 225e6, -26e6, -180e3, 370e3, 0};
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(forces[i], expected[i]) << i;
}

TEST_F(ProfileWeldRecord, ClearForgetsInputAndResults)
{
    Init_Example_Profile_Weld(&c);
    c.utilisation = 0.8;
    c.seam_utilisation[3] = 0.7;
    c.decisive[11] = 5;
    c.line_stress[2][19] = 4;
    c.through_welded = 1;
    c.distribution_mode = 2;
    EXPECT_EQ(Clear_Profile_Weld_Connection(&c), 0);
    Clear_Profile_Weld_Connection(&read);
    EXPECT_EQ(Block(c), Block(read));
    EXPECT_EQ(c.profile.type, PROFILE_NONE);
    EXPECT_DOUBLE_EQ(c.opening_angle, 90);
    EXPECT_EQ(c.utilisation, 0);
    EXPECT_EQ(c.seam_utilisation[3], 0);
    EXPECT_EQ(c.decisive[11], 0);
    EXPECT_EQ(c.line_stress[2][19], 0);
    EXPECT_EQ(c.through_welded, 0);
    EXPECT_EQ(Clear_Profile_Weld_Connection(nullptr), 0);
}

TEST_F(ProfileWeldRecord, BlockGivesBackEveryInputAndNoResult)
{
    Init_Example_Profile_Weld(&c);
    c.opening_angle = 75.5;
    c.contact_share = 0.4;
    c.weld_kind = 2;
    c.full_penetration = 1;
    c.deduct_end_craters = 1;
    c.one_throat = 0;
    c.distribution_mode = PROFWELD_SPLIT_PARALLEL_AXIS;
    c.skip_length_check = 1;
    c.skip_construction_check = 1;
    c.no_half_symmetry = 1;
    c.task = -1;
    c.directional_method = 0;
    c.M_x = 1.0 / 3.0;
    c.a[12] = 4.123456789;
    c.l[12] = 149.999;
    c.number[12] = 13;
    c.number[13] = 14;
    c.utilisation = 0.9;   // results are not stored
    c.seam_utilisation[0] = 0.9;

    // Two blocks one after the other: each read takes exactly its own block.
    Profile_Weld_Connection second = c;
    second.profile = Profile_Record{};
    Profile_Copy(&c.profile, &second.profile);
    second.N = 5;
    const std::string text = Block(c) + Block(second);
    FILE* f = tmpfile();
    fwrite(text.data(), 1, text.size(), f);
    rewind(f);
    ASSERT_EQ(Read_Profile_Weld_Connection(f, &read), 0);
    EXPECT_EQ(Block(read), Block(c));
    const double exact[][2] = {{read.gamma_M2, c.gamma_M2}, {read.M_x, c.M_x}, {read.a[12], c.a[12]},
                               {read.l[12], c.l[12]}, {read.contact_share, c.contact_share}};
    for (const auto& pair : exact) EXPECT_EQ(pair[0], pair[1]);
    // derived from the dimensions read, which are the catalogue row's to the
    // bit: floats in cm (r = 2.7 cm), within 1e-6 mm of EN 10365's figures
    EXPECT_NEAR(read.profile.c_fo, 117.5, 1e-6);
    EXPECT_EQ(read.task, -1);
    EXPECT_EQ(read.number[13], 14);
    EXPECT_EQ(read.utilisation, 0);
    EXPECT_EQ(read.seam_utilisation[0], 0);
    ASSERT_EQ(Read_Profile_Weld_Connection(f, &read), 0);
    EXPECT_DOUBLE_EQ(read.N, 5);
    EXPECT_EQ(Read_Profile_Weld_Connection(f, &read), 1);   // end of file
    fclose(f);
    Profile_Clear(&second.profile);

    EXPECT_EQ(Write_Profile_Weld_Connection(nullptr, &c), 1);
    EXPECT_EQ(Write_Profile_Weld_Connection(stdout, nullptr), 1);
    EXPECT_EQ(Read_Profile_Weld_Connection(nullptr, &read), 1);
}

// The tokens of a block's line (lines counted from the end when negative).
std::string Replace_Token(const std::string& text, int line, int token, const std::string& value)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    std::string& target = lines[line < 0 ? lines.size() + line : (size_t)line];
    std::istringstream words(target);
    std::vector<std::string> tokens;
    for (std::string w; words >> w;) tokens.push_back(w);
    tokens[(size_t)token] = value;
    target.clear();
    for (const std::string& w : tokens) target += " " + w;
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

TEST_F(ProfileWeldRecord, MalformedBlocksAreRefusedAndLeaveTheConnection)
{
    Init_Example_Profile_Weld(&c);
    const std::string text = Block(c);
    // The line of the profile's kind, type and dimensions.
    int profile_line = 0;
    {
        std::istringstream in(text);
        int n = 0;
        for (std::string l; std::getline(in, l); ++n)
            if (l.find(" 1 5 390") == 0) profile_line = n;
    }
    ASSERT_GT(profile_line, 0);
    struct Bad {
        const char* what;
        int         line, token;
        const char* value;
    };
    const Bad cases[] = {
        {"another block", 0, 0, "SCHWEISSNAHT"},
        {"newer version", 0, 1, "2"},
        {"negative version", 0, 1, "-1"},
        {"gamma_M2 not a number", 1, 0, "nan"},
        {"contact share infinite", 1, 2, "inf"},
        {"weld kind 4", 2, 0, "4"},
        {"full penetration 2", 2, 1, "2"},
        {"distribution mode 3", 2, 4, "3"},
        {"distribution mode -1", 2, 4, "-1"},
        {"method 2", 2, 9, "2"},
        {"task beyond int", 2, 8, "99999999999"},
        {"a flag as text", 2, 3, "x"},
        {"N not a number", 3, 0, "nan"},
        {"M_x infinite", 3, 5, "-inf"},
        {"profile kind 3", profile_line, 0, "3"},
        {"profile type 18", profile_line, 1, "18"},
        {"profile height not a number", profile_line, 2, "nan"},
        {"profile of no height", profile_line, 2, "0"},
        {"throat not a number", -3, 4, "nan"},
        {"length infinite", -2, 19, "inf"},
        {"seam number 21", -1, 11, "21"},
        {"seam number -1", -1, 0, "-1"},
    };
    for (const Bad& bad : cases) {
        Init_Example_Profile_Weld(&read);
        read.N = 7;
        EXPECT_EQ(Read(Replace_Token(text, bad.line, bad.token, bad.value), &read), 1) << bad.what;
        EXPECT_EQ(read.N, 7) << bad.what;
        EXPECT_EQ(read.profile.type, PROFILE_H) << bad.what;
        EXPECT_EQ(read.number[0], 1) << bad.what;
    }
    // The unchanged block and one with a 0 in a flag's place are taken.
    EXPECT_EQ(Read(Replace_Token(text, 2, 9, "0"), &read), 0);
    EXPECT_EQ(read.directional_method, 0);

    // Every block cut short after any of its tokens.
    std::vector<size_t> ends;
    for (size_t i = 1; i < text.size(); ++i)
        if (text[i] == ' ' || text[i] == '\n')
            if (text[i - 1] != ' ' && text[i - 1] != '\n') ends.push_back(i);
    ASSERT_GT(ends.size(), 100u);
    ends.pop_back();   // the whole block
    for (size_t end : ends) {
        Init_Example_Profile_Weld(&read);
        read.N = 7;
        EXPECT_EQ(Read(text.substr(0, end), &read), 1) << "cut after " << text.substr(0, end);
        EXPECT_EQ(read.N, 7);
    }
    EXPECT_EQ(Read("", &read), 1);
}

// The weld list host reads a written connection block by its first word and
// writes the same print list and result as the verification of the record it
// reads here; a file without a valid block is refused (exit 2).
class ProfileWeldList : public kxtest::TempDirTest {
protected:
    Profile_Weld_Connection c = {};
    void TearDown() override
    {
        Clear_Profile_Weld_Connection(&c);
        unsetenv("DATA");
        kxtest::TempDirTest::TearDown();
    }
    int Weldlist(const std::string& data, const std::string& list)
    {
        // DATA without annex files: the recommended values of the Eurocode.
        mkdir(Path("nodata").c_str(), 0700);
        mkdir(Path("dram").c_str(), 0700);
        const std::string command = "env DATA='" + Path("nodata") + "' DRAM='" + Path("dram") + "' '" +
                                    KX_WELDLIST + "' '" + data + "' '" + list + "' 2>/dev/null";
        const int status = system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The example connection written to a file, verified by weldlist and its
    // print list rendered by the viewer: 1, with the page count in *pages.
    bool Render_Example(int* pages)
    {
        setenv("DATA", KX_CATALOGUE_DIR, 1);
        const bool example = Init_Example_Profile_Weld(&c) == 0;
        unsetenv("DATA");
        const std::string data = Path("example.txt");
        FILE* f = example ? fopen(data.c_str(), "w") : nullptr;
        if (!f) return false;
        const bool written = Write_Profile_Weld_Connection(f, &c) == 0;
        fclose(f);
        const std::string list = Path("example.vav");
        if (!written || Weldlist(data, list) != 0) return false;
        Viewer_Result r = {0, 0};
        if (Viewer_Render_Print_List(list.c_str(), Path("example.pdf").c_str(), nullptr, &r) != 0) return false;
        *pages = r.pages;
        return true;
    }
};

TEST_F(ProfileWeldList, VerifiesAWrittenExampleAsTheRecordReadBack)
{
    setenv("DATA", KX_CATALOGUE_DIR, 1);
    ASSERT_EQ(Init_Example_Profile_Weld(&c), 0);
    unsetenv("DATA");
    const std::string data = Path("example.txt");
    FILE* f = fopen(data.c_str(), "w");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Write_Profile_Weld_Connection(f, &c), 0);
    fclose(f);

    Clear_Profile_Weld_Connection(&c);
    f = fopen(data.c_str(), "r");
    ASSERT_EQ(Read_Profile_Weld_Connection(f, &c), 0);
    fclose(f);
    const std::string here = Path("here.vav");
    FILE* list = fopen(here.c_str(), "wb");
    Para_Reset();
    // The list names the annex and the factors taken, as weldlist's does.
    Print_Weld_Annex_Line(list, c.gamma_M2);
    Print_Profile_Weld_Profile(&c, list);
    Print_Profile_Weld_Given_Forces(&c, list);
    Para_EndText(list);
    Para_AddSpace(0.3);
    const int result = Print_Profile_Weld_Verification(&c, list, 2, 1, 1, 1);
    Para_EndText(list);
    fclose(list);

    const std::string written = Path("weldlist.vav");
    EXPECT_EQ(Weldlist(data, written), result ? 4 : 0);
    EXPECT_EQ(kxtest::Read_All(written, "missing"), kxtest::Read_All(here));
}

// A catalogue name the catalogue lacks, typed with a character the print font
// draws as a sign of its own (ê the arrow), prints as typed in the note
// before the connection's verification: ê as e, ä as it stands.
TEST_F(ProfileWeldList, UnknownCatalogueNamePrintsAsTyped)
{
    setenv("DATA", KX_CATALOGUE_DIR, 1);
    ASSERT_EQ(Init_Example_Profile_Weld(&c), 0);
    unsetenv("DATA");
    snprintf(c.profile.name, sizeof c.profile.name, "%s", "Träger fenêtre");
    c.catalogue_check = CATALOGUE_NAME_UNKNOWN;
    FILE* list = tmpfile();
    ASSERT_NE(list, nullptr);
    Para_Reset();
    Print_Profile_Weld_Profile(&c, list);
    Para_EndText(list);
    const std::string text = kxtest::Contents(list);
    fclose(list);
    EXPECT_NE(text.find("Katalogprofil \"Träger fenetre\" nicht gefunden"), std::string::npos) << text;
    EXPECT_EQ(text.find("fenêtre"), std::string::npos) << text;
}

// The example connection's report (HE 400 A on a 24 mm plate, twelve seams)
// as an engineer reads it: rendered by the viewer, nothing drawn over
// anything on any page: the seam list beside the picture, the heading after
// them below both (new row, then the writer's 0.5 cm up), the lines of the
// construction limits beside their seam labels.
TEST_F(ProfileWeldList, ExampleReportDrawsNothingOverAnything)
{
    int pages = 0;
    ASSERT_TRUE(Render_Example(&pages));
    EXPECT_GE(pages, 2);
    const std::vector<Viewer_Box>& boxes = Viewer_Page_Boxes();
    EXPECT_EQ(viewer_test::Overlapping_Boxes(boxes), "");
    // The seam list stands beside the picture, from its top down.
    size_t picture = 0;
    while (picture < boxes.size() && boxes[picture].kind != VIEWER_BOX_PICTURE) picture++;
    ASSERT_LT(picture + 2, boxes.size());
    const Viewer_Box& p = boxes[picture];
    const Viewer_Box& seam_1 = boxes[picture + 2];   // after the seams' layer over the profile
    EXPECT_EQ(seam_1.page, p.page);
    EXPECT_GT(seam_1.x0, p.x1);
    EXPECT_LT(seam_1.y0, p.y1);
}

// The picture of the example as an engineer reads it: each of the twelve
// seam numbers and each of the 24 end-point indices stands clear of every
// other text of the picture (the axis labels too), of every seam line and of
// every point's circle and of the profile's outline, each the box the viewer
// drew it in. The picture's input runs from the profile's block to the first
// line of the seam list; its second layer holds the seams.
TEST_F(ProfileWeldList, ExamplePictureNumbersStandClearOfEachOtherAndTheSeams)
{
    int pages = 0;
    ASSERT_TRUE(Render_Example(&pages));
    const std::vector<Viewer_Box>& boxes = Viewer_Page_Boxes();
    size_t picture = 0;
    while (picture < boxes.size() && boxes[picture].kind != VIEWER_BOX_PICTURE) picture++;
    ASSERT_LT(picture + 2, boxes.size());
    ASSERT_EQ(boxes[picture + 1].kind, VIEWER_BOX_PICTURE);   // the seams' layer
    const int from = boxes[picture].line, seams = boxes[picture + 1].line, to = boxes[picture + 2].line;
    const std::vector<Viewer_Box>& items = Viewer_Page_Items();
    int texts = 0, lines = 0;
    for (const Viewer_Box& b : items)
        if (b.line >= seams && b.line < to) (b.kind == VIEWER_ITEM_TEXT ? texts : lines)++;
    EXPECT_EQ(texts, 12 + 24);   // the seams' numbers and their points' indices
    EXPECT_GE(lines, 12);        // the seams, and the points' circles
    EXPECT_EQ(viewer_test::Crowded_Picture_Texts(items, seams, to, from, to), "");
}

// A joint written by hand through the weld list: a full-penetration butt
// weld of two S235 plates t = 10 mm, l_w = 100 mm, under 200 kN tension has
// the resistance of the weaker part joined, f_y/γ_M0 = 235 N/mm² (EN 1993-1-8
// 4.7.1, γ_M0 = 1.0 recommended): U = 200/235 = 0.851 by the simplified and
// by the directional method alike.
TEST_F(ProfileWeldList, FullPenetrationButtJointRatedAtThePartByBothMethods)
{
    for (int options : {0, (int)WELD_OPT_DIRECTIONAL}) {
        SCOPED_TRACE(options);
        Weld_Joint joint;
        Init_Weld_Joint(&joint);
        joint.weld.kind = WELD_BUTT;
        joint.weld.a = 10;
        joint.weld.full_penetration = 1;
        joint.weld.opening_angle = 0;
        joint.weld.l_w = 100;
        joint.weld.full_length = 1;
        joint.plate1.t = joint.plate2.t = 10;
        joint.plate1.b = joint.plate2.b = 200;
        joint.plate1.l = joint.plate2.l = 300;
        joint.side = WELD_LEFT;
        joint.options = options;
        joint.N_Ed = 200e3;
        const std::string data = Path("butt.txt");
        FILE* f = fopen(data.c_str(), "w");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(Write_Weld_Joint(f, &joint), 0);
        fclose(f);
        const std::string list = Path("butt.vav");
        EXPECT_EQ(Weldlist(data, list), 0);
        const std::string text = kxtest::Read_All(list, "missing");
        EXPECT_NE(text.find("U╬\\╬r = 0.851  <  1"), std::string::npos) << text;
        EXPECT_EQ(text.find("nicht ok"), std::string::npos) << text;
    }
}

// A seam given longer than its face is verified with the face's length: the
// web seam of 500 mm on the 298 mm clear web of the HE 400 A.
TEST_F(ProfileWeldList, SeamsLongerThanTheirFacesCountWithTheFace)
{
    setenv("DATA", KX_CATALOGUE_DIR, 1);
    ASSERT_EQ(Init_Example_Profile_Weld(&c), 0);
    unsetenv("DATA");
    c.one_throat = 0;
    c.l[2] = 500;
    const std::string data = Path("long_web_seam.txt");
    FILE* f = fopen(data.c_str(), "w");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(Write_Profile_Weld_Connection(f, &c), 0);
    fclose(f);

    const std::string written = Path("long_web_seam.vav");
    EXPECT_NE(Weldlist(data, written), 2);
    const std::string text = kxtest::Read_All(written, "missing");
    EXPECT_NE(text.find("Naht 4: ╬ta╬\\w╬r = 5.0 mm╬tl╬\\w╬r = 298.0 mm"), std::string::npos);
    EXPECT_EQ(text.find("500.0 mm"), std::string::npos);
}

TEST_F(ProfileWeldList, RefusesFilesWithoutAValidBlock)
{
    const std::string corpus = std::string(KX_SOURCE_DIR) + "/tests/fuzz/corpus/";
    const std::string list = Path("refused.vav");
    for (const char* bad : {"profweld/bad_mode.txt", "profweld/nan_force.txt", "profweld/truncated.txt"})
        EXPECT_EQ(Weldlist(corpus + bad, list), 1) << bad;   // a refused file (2: a wrong call)
    // A weld joint block still goes to the joint's verification.
    EXPECT_NE(Weldlist(corpus + "weldrec/joint_v6.txt", list), 1);
    // The word alone makes no connection.
    ASSERT_TRUE(kxtest::Write_File(Path("word.txt"), "PROFILSCHWEISSUNG 1\n"));
    EXPECT_EQ(Weldlist(Path("word.txt"), list), 1);
}

// A bolt group file with a typing error: weldlist refuses it (exit 1) in one
// line that names the line of the faulty token, the field and the token
// itself (the old reader blamed a decimal comma on the next coordinate).
TEST_F(ProfileWeldList, BoltGroupTypingErrorsNameTheirLineAndToken)
{
    const std::string bolts = " -50 -70\n  50 -70\n -50   0\n  50   0\n -50  70\n  50  70\n";
    const std::string loads = " 0 60000 0\n 100 0\n 30144\n";
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    } const CASES[] = {
        {"decimal comma", "SCHRAUBENGRUPPE\n 6\n -50 -70\n  50 -70\n -50,5 0\n  50   0\n -50  70\n  50  70\n" + loads,
         "Zeile 5, Block Schraubengruppe: y der Schraube 3 \"-50,5\" ist keine Zahl"},
        {"letter in a number", "SCHRAUBENGRUPPE\n 6\n" + bolts + " 0 6OOOO 0\n 100 0\n 30144\n",
         "Zeile 9, Block Schraubengruppe: V_z \"6OOOO\" ist keine Zahl"},
        {"count a real number", "SCHRAUBENGRUPPE\n 6.0\n" + bolts + loads,
         "Zeile 2, Block Schraubengruppe: Anzahl der Schrauben \"6.0\" ist keine ganze Zahl"},
        {"count beyond the limit", "SCHRAUBENGRUPPE\n 1001\n" + bolts + loads,
         "Zeile 2, Block Schraubengruppe: Anzahl der Schrauben 1001 liegt nicht zwischen 1 und 1000"},
        {"count one too many: the loads taken for bolt 7", "SCHRAUBENGRUPPE\n 7\n" + bolts + loads,
         "Zeile 9, Block Schraubengruppe: \"0\" steht nach z der Schraube 7, dem letzten Feld der Zeile"},
        {"resistance 0", "SCHRAUBENGRUPPE\n 6\n" + bolts + " 0 60000 0\n 100 0\n 0\n",
         u8"Zeile 11, Block Schraubengruppe: F_v,Rd = 0 N ist nicht größer als 0"},
    };
    const std::string data = Path("bolts.txt"), list = Path("bolts.vav"), err = Path("err.txt");
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(kxtest::Write_File(data, c.text));
        // weldlist wants its DATA and DRAM folders before it reads a file:
        // empty ones here (a bolt group needs no annex).
        const std::string command = std::string("env DATA='") + dir + "' DRAM='" + dir + "' '" + KX_WELDLIST +
                                    "' '" + data + "' '" + list + "' 2>'" + err + "'";
        const int status = system(command.c_str());
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
        const std::string text = kxtest::Read_All(err);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        EXPECT_NE(text.find(c.reason), std::string::npos) << text;
    }
}

}  // namespace
