// section_fixture.h - what the section-model suites share: a database entry
// of a catalogue profile from its shape letter, series and values (cm), and
// a model of one straight plate.
#ifndef KX_TESTS_PROFILE_SECTION_FIXTURE_H
#define KX_TESTS_PROFILE_SECTION_FIXTURE_H

#include "profile/secmodel.h"

#include <map>

namespace kxsection {

inline ProfilData_Entry Entry(char shape, int series, const std::map<int, float>& values)
{
    ProfilData_Entry e = {};
    e.shape = shape;
    e.series = series;
    for (const auto& v : values) e.values[v.first] = v.second;
    return e;
}

// One straight plate of thickness t from (y1, z1) to (y2, z2).
inline Section_Model* Plate_Model(double y1, double z1, double y2, double z2, double t)
{
    Section_Model* m = Section_Model_New(2, 1);
    Section_Model_Set_Node(m, 0, y1, z1);
    Section_Model_Set_Node(m, 1, y2, z2);
    Section_Model_Set_Line(m, 0, 0, 1, 0, t, t, 0, 0, 0, 0, 0, 0);
    return m;
}

}  // namespace kxsection

#endif
