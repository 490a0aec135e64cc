// dlgkit_fixture.h - what the dialog-kit suites share: a data file written by
// a function and read back from its text, and the message of a refused version.
#ifndef KX_TESTS_DLGKIT_DLGKIT_FIXTURE_H
#define KX_TESTS_DLGKIT_DLGKIT_FIXTURE_H

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "dlgkit/datafile.h"
#include "support/kx_test_support.h"

namespace kxdlg {

// The CP850 bytes of the message a newer version is refused with.
inline const std::string REFUSED = "Alte Programmversion -> kann Daten nicht lesen!";

// A data file on the stream of kxtest::StreamTest: Start() begins writing a
// new one, Text() is all that was written, Reread() makes it the reader's
// input and Open(text) reads a given text.
class DataFileTest : public kxtest::StreamTest {
protected:
    void Start(double version = 1.0)
    {
        Load("");
        ASSERT_EQ(Open_Data_Write(stream, version), 0);
    }

    std::string Text() { return kxtest::Contents(stream); }

    // The result of opening the file for reading.
    int Reread(double program_version = 1.0)
    {
        fflush(stream);
        rewind(stream);
        return Open_Data_Read(stream, program_version);
    }

    int Open(const std::string& text, double program_version = 1.0)
    {
        Load(text);
        return Open_Data_Read(stream, program_version);
    }
};

}  // namespace kxdlg

#endif
