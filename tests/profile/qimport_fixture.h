// qimport_fixture.h - what the suites of imported sections share: a position
// in a private directory (component path <dir>/ABCD0001, EXEC and TEMP beside
// it), objects made from texts, a fake KX-SEKTA that answers with a prepared
// exchange file, and two small sections as object texts (cm).
#ifndef KX_TESTS_PROFILE_QIMPORT_FIXTURE_H
#define KX_TESTS_PROFILE_QIMPORT_FIXTURE_H

#include "support/kx_test_support.h"
#include "lib/comppath.h"
#include "profile/profmanager.h"
#include "profile/qimport.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

namespace kxqimport {

// A thin-walled tee: flange 1-2 (t 1 cm) over the web 3-4 (t 0.5 cm); the
// NEWLINES block has a second record of kind 1 that the profile skips.
// The name framed as an object text holds it: blank-padded and cut to 24.
inline std::string Framed(const std::string& name)
{
    char framed[64];
    snprintf(framed, sizeof framed, "«%-24.24s»", name.c_str());
    return framed;
}

// A thin-walled tee: a flange 10 x 1 cm and a web 10 x 0.5 cm with fillets
// and cut ends. Its VALUES are those its model gives (the plates integrated
// exactly over their outline, the fillets as arcs, as the import checks
// them: QImport_Check_Formed_Values), the shear centre where flange and web
// meet. The cut ends and the fillets at them have no hand closed form: the
// area is near the plates' 10 + 9.5 x 0.5 = 14.75 cm2 and the root fillets'
// (1 - pi/4)(0.1² + 0.2²) = 0.011 cm2.
inline std::string Tee_Text(const std::string& name = "Probe T")
{
    return std::string("\nOBJECT\n1 1000 1001\n") + Framed(name) +
           "\n\nNODES 4\n1 5 0\n2 -5 0\n3 0 0\n4 0 10\n"
           "\nLINES 2\n1 1 2 1\n2 3 4 0.5\n"
           "\nNEWLINES\n"
           "1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n"
           "7 1 3 0 0 2 2 0 1 0 0 0 0 1 0 0 0\n"
           "2 3 4 0 0 0.5 0.5 0 0 0.1 0.2 0.3 0.4 1 30 -45 0\n"
           " -1\n"
           "\nFEMVALUES\n10 1.5 2.5 0 0 3 4 5 6 7 8\n"
           "\nVALUES\n.A__ 14.87631\n.EY_ -0.0002189495\n.EZ_ 1.604272\n.I11 118.023\n.I22 83.43415\n"
           ".ALF -0.0006484385\n.IT_ 0.75\n.CM_ 12\n.YM_ 0\n.ZM_ 0\n.YMN -5\n.YMX 5\n.ZMN -0.5\n.ZMX 10\n";
}

// A VALUES block with every key the import takes (its numbers are those of
// no particular section: for tests of other blocks).
inline std::string Import_Values()
{
    return "\nVALUES\n.A__ 10\n.EY_ 0\n.EZ_ 0\n.I11 100\n.I22 50\n.ALF 0\n.IT_ 1\n.CM_ 0\n.YM_ 0\n.ZM_ 0\n"
           ".YMN -5\n.YMX 5\n.ZMN -1\n.ZMX 1\n";
}

// A thick-walled rectangle 4 x 2 cm with a hole, in both polygon forms. Its
// values are the closed forms of the rectangle less the right triangle of
// legs 1 cm at (1, 0.5): A = 8 - 0.5, centroid (2.04444, 1.01111), I_y =
// 2.624074, I_z = 10.401852, I_yz = -0.045370 cm4 about it, principal I_11 =
// 2.623809 at alpha = -0.005833 rad and I_22 = 10.40212 cm4.
inline std::string Plate_Text(const std::string& name = "Platte")
{
    return std::string("\nOBJECT\n2 1 2\n") + Framed(name) +
           "\n\nNEWPOLYS\n1 4\n1 0 0 0 0\n2 4 0 0 0\n3 4 2 0 0\n4 0 2 0 0\n"
           "0 3\n5 1 0.5 0 0\n6 2 0.5 0 0\n7 1 1.5 0 0\n-1 0\n"
           "\nPOLYS 1\n4\n1 0 0 0\n2 4 0 0\n3 4 2 0\n4 0 2 0\n3\n5 1 0.5 0\n6 2 0.5 0\n7 1 1.5 0\n"
           "\nVALUES\n.A__ 7.5\n.ALF -0.005833\n.I11 2.623809\n.I22 10.40212\n.W1+ 2.5\n.W1- -2.5\n.YMN 0\n.YMX 4\n"
           ".ZMN 0\n.ZMX 2\n.EY_ 2.04444\n.EZ_ 1.01111\n.IT_ 0\n.CM_ 0\n.YM_ 0\n.ZM_ 0\n";
}

class QImportTest : public kxtest::TempDirTest {
protected:
    void SetUp() override
    {
        kxtest::TempDirTest::SetUp();
        exec = Path("exec");
        temp = Path("temp");
        mkdir(exec.c_str(), 0700);
        mkdir(temp.c_str(), 0700);
        setenv("EXEC", exec.c_str(), 1);
        setenv("TEMP", temp.c_str(), 1);
        Set_Component_Path(Path("ABCD0001").c_str());
        QImport_Reset();
        Profile_Manager_Reset();
    }
    void TearDown() override
    {
        QImport_Reset();
        Profile_Manager_Reset();
        Set_Component_Path("");
        unsetenv("EXEC");
        unsetenv("TEMP");
        kxtest::TempDirTest::TearDown();
    }

    static QImport_Object* Object(const std::string& text, int kind = 1, const char* name = "Probe T")
    {
        return QImport_Append_Object(kind, name, text.c_str(), (int)text.size() + 1);
    }
    static std::string Text(const QImport_Object* o)
    {
        return o && o->text ? std::string(o->text, (size_t)o->text_length - 1) : std::string();
    }

    // EXEC/<relative> running the shell script body.
    void Install(const std::string& relative, const std::string& body)
    {
        std::string path = exec + "/" + relative;
        size_t slash = relative.rfind('/');
        if (slash != std::string::npos) mkdir((exec + "/" + relative.substr(0, slash)).c_str(), 0700);
        ASSERT_TRUE(kxtest::Write_File(path, "#!/bin/sh\n" + body));
        chmod(path.c_str(), 0700);
    }
    // KX-SEKTA that writes its arguments to TEMP/args, what it was handed to
    // TEMP/handed, and answers with TEMP/answer when that exists.
    void Fake_Sekta(const std::string& directory = "KX-SEKTA")
    {
        Install(directory + "/SEKTA.EXE",
                "for a in \"$0\" \"$@\"; do echo \"$a\"; done > \"$TEMP/args\"\n"
                "if [ -f \"$2\" ]; then cp \"$2\" \"$TEMP/handed\"; else rm -f \"$TEMP/handed\"; fi\n"
                "rm -f \"$2\"\n"
                "if [ -f \"$TEMP/answer\" ]; then cp \"$TEMP/answer\" \"$2\"; fi\n");
    }
    void Answer(const std::string& text) { ASSERT_TRUE(kxtest::Write_File(temp + "/answer", text)); }

    std::string exec, temp;
};

}  // namespace kxqimport

#endif
