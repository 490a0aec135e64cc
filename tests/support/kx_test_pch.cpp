// kx_test_pch.cpp - the carrier of the test programs' shared precompiled header
// (tests/CMakeLists.txt, KX_TEST_PCH): the header is compiled with this empty
// unit's flags, which are the test programs' own.
