// The weld records: clearing, copying and comparison, the weld and joint
// blocks written and read back, the conversions of older joint blocks and the
// refusal of malformed blocks.
#include "connections/weldrec.h"

#include "lib/fieldread.h"
#include "lib/texttools.h"
#include "tests/support/kx_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Starts from Weld_Set_Defaults, so kind, full length and the 90° angle come from there and only
// the throat and the weld length differ from the defaults.
Weld_Record Fillet(double a, double l_w)
{
    Weld_Record w;
    Weld_Set_Defaults(&w);
    w.a = a;
    w.l_w = l_w;
    return w;
}

TEST(WeldRecord, ClearDefaultsAndTolerantComparison)
{
    // The record is left uninitialised on purpose of the check below: every value read afterwards
    // has to come from Weld_Set_Defaults or Weld_Init.
    Weld_Record w;
    Weld_Set_Defaults(&w);
    EXPECT_EQ(w.kind, WELD_FILLET);
    EXPECT_EQ(w.a, 4);
    EXPECT_EQ(w.full_length, 1);
    EXPECT_EQ(w.opening_angle, 90);
    Weld_Init(&w);
    EXPECT_EQ(w.a, 0);
    EXPECT_EQ(w.full_length, 0);
    // A null record must be accepted without a crash; there is no result to check.
    Weld_Init(nullptr);

    // The deltas lie on both sides of a tolerance of about 0.01: 0.009 on a and -0.01 on l still
    // count as equal, while 0.011 on l_w and -0.02 on e do not. Both signs occur, so a comparison
    // that forgot the absolute value would fail here.
    struct Case {
        // A pointer to member lets each row change one field and leave the rest of the record
        // alone.
        double Weld_Record::*field;
        double delta;
        int equal;
    } cases[] = {
        {&Weld_Record::a, 0.009, 1},   {&Weld_Record::a, 0.02, 0},
        {&Weld_Record::e, -0.02, 0},   {&Weld_Record::l_w, 0.011, 0},
        {&Weld_Record::opening_angle, 0.005, 1}, {&Weld_Record::d, 0.5, 0},
        {&Weld_Record::l, -0.01, 1},
    };
    for (const Case& c : cases) {
        // Both records are built anew for each row, so the change of one row cannot carry over
        // into the next.
        Weld_Record a = Fillet(5, 200), b = a;
        b.*c.field += c.delta;
        EXPECT_EQ(Weld_Equal(&a, &b), c.equal) << c.delta;
    }
    // Kind and full length are compared as well. Resetting b to a between the two checks keeps
    // each of them to a single difference.
    Weld_Record a = Fillet(5, 200), b = a;
    b.kind = WELD_BUTT;
    EXPECT_EQ(Weld_Equal(&a, &b), 0);
    b = a;
    b.full_length = 0;
    EXPECT_EQ(Weld_Equal(&a, &b), 0);
    EXPECT_EQ(Weld_Equal(&a, nullptr), 0);
    // The source comes first and the target second. Just before this call b differs in
    // full_length, so the equality afterwards shows that the copy took place.
    Weld_Copy(&a, &b);
    EXPECT_EQ(Weld_Equal(&a, &b), 1);
    Weld_Copy(&a, &a);   // copying onto itself keeps the weld
    EXPECT_EQ(a.a, 5);
    // A null source clears the target: the throat of b falls from 5 to 0.
    Weld_Copy(nullptr, &b);
    EXPECT_EQ(b.a, 0);
}

// A joint in which each force and stress has its own number, so two fields swapped in writing,
// reading or copying show up as a mismatch. The plates likewise have different t, b and l.
Weld_Joint Sample_Joint()
{
    Weld_Joint j;
    Init_Weld_Joint(&j);
    j.weld = Fillet(6, 250);
    j.weld.e = 1.5;
    j.side = WELD_RIGHT;
    j.plate1.t = 12, j.plate1.b = 200, j.plate1.l = 300;
    j.plate2.t = 10, j.plate2.b = 150, j.plate2.l = 250;
    j.packing_plate = 1;
    j.t_p = 4;
    // WELD_OPT_ECCENTRIC is left out here, because the round trip checks that the reader adds it.
    j.options = WELD_OPT_DIRECTIONAL;
    j.force_input = WELD_INPUT_PLATE;
    j.N_Ed = 100000, j.M_p_Ed = 2500, j.M_s_Ed = 1500, j.V_p_Ed = 30000, j.V_s_Ed = 20000;
    j.F_Ed_sigma_perp = 11, j.F_Ed_tau_perp = 12, j.F_Ed_tau_par = 13;
    j.sigma_perp = 21, j.tau_perp = 22, j.tau_par = 23, j.F_w_Ed = 24, j.sigma_w_Ed = 25;
    return j;
}

// Fixture for the block tests. It runs them in batch mode, in which the reader keeps its
// conversion notes to itself; a test that wants the notes switches the flag itself.
class WeldFile : public kxtest::StreamTest {
protected:
    void SetUp() override
    {
        kxtest::StreamTest::SetUp();
        Set_Batch_Flag(1);
    }
    void TearDown() override
    {
        // The flag is global to the program, so it is cleared even after a test has changed it;
        // otherwise later tests would run in batch mode.
        Set_Batch_Flag(0);
        kxtest::StreamTest::TearDown();
    }
    // The weld and the three plate blocks of a joint block as this program
    // writes them (they have their own versions).
    std::string Weld_and_Plates(const Weld_Joint& j)
    {
        // Uses a temporary file of its own, so the fixture's stream keeps its content and position
        // while the text is put together.
        FILE* f = tmpfile();
        Write_Weld(f, &j.weld);
        Plate_Write(f, &j.plate1);
        Plate_Write(f, &j.plate2);
        // The joint keeps only the thickness t_p of the packing plate, but the block holds a whole
        // plate for it. A fresh plate record therefore carries t_p in third place.
        Plate_Record packing;
        Plate_Init(&packing);
        packing.t = j.t_p;
        Plate_Write(f, &packing);
        std::string text = kxtest::Contents(f);
        fclose(f);
        return text;
    }
    // Reads text as a joint block into a joint that holds the sample's values
    // beforehand; returns the result of the read.
    int Read(const std::string& text, Weld_Joint* j)
    {
        Load(text);
        // The joint is initialised before each read, so switches such as verify are reset here. A
        // test that needs one set during the read has to call Read_Weld_Joint directly.
        Init_Weld_Joint(j);
        return Read_Weld_Joint(stream, j);
    }
};

TEST_F(WeldFile, WeldBlockAndItsOlderVersions)
{
    Weld_Record w = Fillet(5, 120);
    w.e = 2;
    w.d = 7, w.l = 9, w.full_penetration = 1;
    ASSERT_EQ(Write_Weld(stream, &w), 0);
    // The first line is the version. The second holds kind 0, a 5, d 7, l 9, full penetration 1, a
    // reserved 0, the angle 90, l_w 120, full length 1 and e 2. Changing this order or the format
    // breaks the reading of existing files.
    EXPECT_EQ(Written(), " 2\n 0 5.000000 7.000000 9.000000 1 0 90.000000 120.000000 1 2.000000\n");
    Weld_Record back;
    Weld_Init(&back);
    ASSERT_EQ(Read_Weld(stream, &back), 0);
    EXPECT_EQ(Weld_Equal(&w, &back), 1);
    EXPECT_EQ(back.e, 2);

    // Version 0 ends with the angle, version 1 adds weld length and full length, version 2 adds e.
    // The number before the angle (77, 0, 5) is skipped in each of them.
    struct Case {
        const char* text;
        double l_w, e;
        int full_length;
    } cases[] = {
        {" 0\n 1 3 0 0 0 77 45", 0, 0, 0},   // reserved integer ignored
        {" 1\n 1 3 0 0 0 0 45 80 1", 80, 0, 1},
        {" 2\n 1 3 0 0 0 5 45 80 1 0.5", 80, 0.5, 1},
    };
    for (const Case& c : cases) {
        Load(c.text);
        Weld_Set_Defaults(&back);
        // With e at 9 and full_length at 1 from the defaults, a zero after the read proves that
        // the reader clears fields an older version lacks instead of leaving old values there.
        back.e = 9;
        ASSERT_EQ(Read_Weld(stream, &back), 0) << c.text;
        EXPECT_EQ(back.kind, WELD_SLOT);
        EXPECT_EQ(back.a, 3);
        EXPECT_EQ(back.opening_angle, 45);
        EXPECT_EQ(back.l_w, c.l_w) << c.text;
        EXPECT_EQ(back.e, c.e) << c.text;
        EXPECT_EQ(back.full_length, c.full_length) << c.text;
    }
    EXPECT_EQ(Write_Weld(nullptr, &w), 1);
    EXPECT_EQ(Read_Weld(stream, nullptr), 1);
}

TEST_F(WeldFile, JointRoundTripSetsTheEccentricityOption)
{
    Weld_Joint j = Sample_Joint(), back;
    GammaM_Record factors;
    GammaM_Init(&factors);
    // These three are set so that their loss can be seen: they belong to a calculation, not to the
    // block, and must come back as 0 or null.
    j.verify = 1, j.gamma_m = &factors, j.l_eff = 200;
    ASSERT_EQ(Write_Weld_Joint(stream, &j), 0);
    ASSERT_EQ(Read(Written(), &back), 0);
    EXPECT_EQ(Weld_Equal(&j.weld, &back.weld), 1);
    for (auto [a, b] : {std::pair{&j.plate1, &back.plate1}, std::pair{&j.plate2, &back.plate2}}) {
        EXPECT_EQ(b->t, a->t);
        EXPECT_EQ(b->b, a->b);
        EXPECT_EQ(b->l, a->l);
        EXPECT_EQ(b->material.grade, a->material.grade);
    }
    EXPECT_EQ(back.side, WELD_RIGHT);
    EXPECT_EQ(back.packing_plate, 1);
    EXPECT_EQ(back.t_p, 4);
    // The sample sets the directional option alone; the eccentricity option is added by the
    // reader.
    EXPECT_EQ(back.options, WELD_OPT_DIRECTIONAL | WELD_OPT_ECCENTRIC);
    // One list of members serves the read and the copy. The values are whole numbers, so they
    // survive the text form and can be compared exactly. A new number in the joint should be added
    // here too.
    const double Weld_Joint::*numbers[] = {
        &Weld_Joint::N_Ed, &Weld_Joint::M_p_Ed, &Weld_Joint::M_s_Ed, &Weld_Joint::V_p_Ed,
        &Weld_Joint::V_s_Ed, &Weld_Joint::F_Ed_sigma_perp, &Weld_Joint::F_Ed_tau_perp,
        &Weld_Joint::F_Ed_tau_par, &Weld_Joint::sigma_perp, &Weld_Joint::tau_perp,
        &Weld_Joint::tau_par, &Weld_Joint::F_w_Ed, &Weld_Joint::sigma_w_Ed};
    for (auto field : numbers) EXPECT_EQ(back.*field, j.*field);
    EXPECT_EQ(back.verify, 0);
    EXPECT_EQ(back.gamma_m, nullptr);
    EXPECT_EQ(back.l_eff, 0);

    // The copy takes the same fields and leaves switches and factors clear.
    Weld_Joint copy;
    // The target is uninitialised, so the clear switches checked below must have been set by
    // Weld_Joint_Copy itself.
    Weld_Joint_Copy(&j, &copy);
    for (auto field : numbers) EXPECT_EQ(copy.*field, j.*field);
    EXPECT_EQ(copy.verify, 0);
    EXPECT_EQ(copy.gamma_m, nullptr);
    Weld_Joint_Copy(&j, &j);   // onto itself: nothing lost
    EXPECT_EQ(j.N_Ed, 100000);
}

TEST_F(WeldFile, OlderJointBlocksAreConverted)
{
    Weld_Joint j = Sample_Joint(), back;
    const std::string body = Weld_and_Plates(j);
    // options, force input, N, V_p, M_s, V_s (version 0: weld length),
    // three weld forces, five stresses.
    const std::string forces_plate = " 8 0 1000 2000 3000 400 10 20 30 1 2 3 40 5";
    // Differs from the line above only in the force input, 1 instead of 0, which makes the weld
    // forces 10, 20, 30 and 40 the input.
    const std::string forces_weld = " 8 1 1000 2000 3000 400 10 20 30 1 2 3 40 5";

    // Version 0: the fourth force is the weld length; no side.
    ASSERT_EQ(Read(" 0\n" + body + forces_plate, &back), 0);
    // The 400 in the place of V_s replaces the length 250 from the weld block, and V_s itself
    // stays 0.
    EXPECT_EQ(back.weld.l_w, 400);
    EXPECT_EQ(back.V_s_Ed, 0);
    EXPECT_EQ(back.side, WELD_TWO_SIDED);
    EXPECT_EQ(back.packing_plate, 1);   // t_p 4 > 0.1
    EXPECT_EQ(back.M_p_Ed, 0);

    // Up to version 5 the first number of the tail is a flag, 1 for two-sided and 0 for left;
    // version 6 stores the side itself, here 2 for right. Version 2 ends after this number, and
    // M_p follows the packing plate flag from version 4 on.
    struct Side {
        int version;
        const char* tail;
        int side;
    } sides[] = {
        {5, " 1 1 9", WELD_TWO_SIDED}, {5, " 0 1 9", WELD_LEFT},
        {2, " 1", WELD_TWO_SIDED},     {6, " 2 1 9", WELD_RIGHT},
    };
    for (const Side& s : sides) {
        std::string text = " " + std::to_string(s.version) + "\n" + body + forces_plate + s.tail;
        ASSERT_EQ(Read(text, &back), 0) << text;
        EXPECT_EQ(back.side, s.side) << s.version << s.tail;
        EXPECT_EQ(back.V_s_Ed, 400);
        EXPECT_EQ(back.M_p_Ed, s.version >= 4 ? 9 : 0);
    }

    // Versions up to 4 gave a two-sided weld's forces per weld.
    struct Doubling {
        int version;
        const char* tail;
        double factor;
    } doublings[] = {{3, " 1 1", 2}, {4, " 1 1 0", 2}, {5, " 1 1 0", 1}, {3, " 0 1", 1}};
    // Version 3 with two sides turns 10 N/m into 20; version 5, or a one-sided weld in version 3,
    // keeps 10. The stresses are not converted, so sigma_perp stays 1 in each row.
    for (const Doubling& d : doublings) {
        std::string text = " " + std::to_string(d.version) + "\n" + body + forces_weld + d.tail;
        ASSERT_EQ(Read(text, &back), 0) << text;
        EXPECT_EQ(back.F_Ed_sigma_perp, 10 * d.factor) << text;
        EXPECT_EQ(back.F_Ed_tau_perp, 20 * d.factor);
        EXPECT_EQ(back.F_Ed_tau_par, 30 * d.factor);
        EXPECT_EQ(back.F_w_Ed, 40 * d.factor);
        EXPECT_EQ(back.sigma_perp, 1);
    }
}

TEST_F(WeldFile, ConversionNotesOnlyOutsideTheBatchMode)
{
    Weld_Joint j = Sample_Joint(), back;
    // Two-sided with force input 1 in version 3, the combination whose forces are doubled and
    // which therefore has something to report.
    const std::string v3 = " 3\n" + Weld_and_Plates(j) + " 8 1 1000 2000 3000 400 10 20 30 1 2 3 40 5 1 1";
    const std::string v6 = " 6\n" + Weld_and_Plates(j) + " 8 0 1000 2000 3000 400 10 20 30 1 2 3 40 5 1 1 0";
    struct Case {
        const std::string* text;
        int batch, verify;
        const char* note;   // expected on the console, or null
    } cases[] = {
        {&v3, 0, 0, u8"gesamte Nahtlänge bezogen"}, {&v3, 1, 0, nullptr},
        {&v6, 0, 1, u8"Zusatzspannungen aus Lastexzentrizität"}, {&v6, 0, 0, nullptr},
        {&v6, 1, 1, nullptr},
    };
    for (const Case& c : cases) {
        Set_Batch_Flag(c.batch);
        Load(*c.text);
        Init_Weld_Joint(&back);
        // Set after the initialisation and before the read, since the reader looks at it: the
        // eccentricity note for v6 appears with verify 1 and not with 0.
        back.verify = c.verify;
        testing::internal::CaptureStderr();
        EXPECT_EQ(Read_Weld_Joint(stream, &back), 0);
        std::string err = testing::internal::GetCapturedStderr();
        if (c.note) {
            EXPECT_NE(err.find(c.note), std::string::npos) << err;
        } else {
            EXPECT_EQ(err, "");
        }
        // Checked in the silent cases too: batch mode drops the note, not the change to the
        // options.
        EXPECT_TRUE(back.options & WELD_OPT_ECCENTRIC);
    }
}

// A malformed block is refused with its reason left for the caller, who names
// the file: the line, the block, the field and its token. The block reader
// itself writes nothing on standard error (the caller's one line says it).
TEST_F(WeldFile, MalformedBlocksAreRefusedNamingLineFieldAndToken)
{
    Weld_Joint j = Sample_Joint(), back;
    const std::string body = Weld_and_Plates(j);   // lines 2 to 18
    const std::string good = " 8 0 1000 2000 3000 400 10 20 30 1 2 3 40 5 0 1 9\n";
    struct Case {
        std::string text;
        const char* reason;
    } cases[] = {
        {" 7\n" + body + good, "Zeile 1, Block Schweißverbindung: Version 7 ist neuer"},
        {" -1\n" + body + good, "Zeile 1, Block Schweißverbindung: Version -1 liegt nicht zwischen 0 und 6"},
        {" 4294967302\n" + body + good, "Version 4294967302 liegt außerhalb des Bereichs ganzer Zahlen"},
        {" 6.0\n" + body + good, "Zeile 1, Block Schweißverbindung: Version \"6.0\" ist keine ganze Zahl"},
        {" 6\n 2\n 4 5 0 0 0 0 90 100 1 0\n", "Zeile 3, Block Schweißnaht: Nahtart 4 liegt nicht zwischen 0 und 3"},
        {" 6\n 2\n 0 nan 0 0 0 0 90 100 1 0\n", "Zeile 3, Block Schweißnaht: a = nan ist keine endliche Zahl"},
        {" 6\n 2\n 0 5 0 0 0 0 90 1e999 1 0\n", "Zeile 3, Block Schweißnaht: l_w = inf ist keine endliche Zahl"},
        {" 6\n 2\n 0 -5 0 0 0 0 90 100 1 0\n", "Zeile 3, Block Schweißnaht: a = -5 liegt nicht zwischen 0 und 100000"},
        // beside the bound: the digits that put it outside and the side
        {" 6\n 2\n 0 100000.001 0 0 0 0 90 100 1 0\n",
         "Zeile 3, Block Schweißnaht: a = 100000.001 liegt nicht zwischen 0 und 100000, darf höchstens 100000 sein"},
        {" 6\n 2\n 0 5 0 0 0 0 90 100 1 0 7\n", "Zeile 3, Block Schweißnaht: \"7\" steht nach Einbrandtiefe e"},
        {" 6\n 2\n 0 5 0 0 0 0 90 100 1\n 0\n", "Zeile 3, Block Schweißnaht: die Zeile endet nach volle Nahtlänge, es fehlt Einbrandtiefe e"},
        {" 6\n" + body + " 8 3 1000 2000 3000 400 10 20 30 1 2 3 40 5 0 1 9\n",
         "Zeile 19, Block Schweißverbindung: Krafteingabe 3 liegt nicht zwischen 0 und 2"},
        {" 6\n" + body + " 8 0 inf 2000 3000 400 10 20 30 1 2 3 40 5 0 1 9\n",
         "Zeile 19, Block Schweißverbindung: N_Ed = inf ist keine endliche Zahl"},
        {" 6\n" + body + " 8 0 1000 2000 3000 400 10 20 30 1 2 3 40 5 3 1 9\n",
         "Zeile 19, Block Schweißverbindung: Nahtseite 3 liegt nicht zwischen 0 und 2"},
        {" 6\n" + body + " 8 0 1000 2000 3000 400 10 20 30 1 2 3 40 5 0 1.0 9\n",
         "Zeile 19, Block Schweißverbindung: Futterblech \"1.0\" ist keine ganze Zahl"},
        // The force N deleted: the rest would shift one field to the left
        // ("Futterblech 9 liegt nicht zwischen 0 und 1"); the line is short.
        {" 6\n" + body + " 8 0 2000 3000 400 10 20 30 1 2 3 40 5 0 1 9\n",
         "Zeile 19, Block Schweißverbindung: die Zeile endet nach Futterblech, es fehlt M_p,Ed"},
        {" 6\n" + body + " 8 0 1000 2000 3000 400 10 20 30 1 2 3 40 5 0 1 9 0\n",
         "Zeile 19, Block Schweißverbindung: \"0\" steht nach M_p,Ed, dem letzten Feld der Zeile"},
        {" 6\n" + body + " 8 0 1000 2000", "Block Schweißverbindung: die Datei endet, es fehlt M_s,Ed"},
        {"", "Block Schweißverbindung: die Datei endet, es fehlt Version"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        testing::internal::CaptureStderr();
        const int result = Read(c.text, &back);
        EXPECT_EQ(testing::internal::GetCapturedStderr().find("Zeile"), std::string::npos);
        EXPECT_EQ(result, 1);
        // Searched as a part of the message, because some rows give only its characteristic piece.
        EXPECT_NE(std::string(Field_Refusal()).find(c.reason), std::string::npos) << Field_Refusal();
        // The kind 4 and the side 3 of the refused rows must not reach the joint.
        EXPECT_EQ(back.weld.kind, WELD_FILLET);
        EXPECT_EQ(back.side, WELD_TWO_SIDED);
    }
    EXPECT_EQ(Read_Weld_Joint(nullptr, &back), 1);
    EXPECT_EQ(Write_Weld_Joint(stream, nullptr), 1);
}

}  // namespace
