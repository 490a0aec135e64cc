// boltread.h - the block of an eccentric bolt group as a user writes it for
// the weld list program, read strictly (lib/fieldread), and written back.
// A line for each of: the first word SCHRAUBENGRUPPE, n (1 to 1000), y z of
// every bolt (mm), V_y V_z (N) and M_x (N·mm), the point y_0 z_0 (mm) where
// they act, F_v,Rd (N, greater than 0): the design shear resistance of one
// bolt in the shear plane; every number finite, nothing after the last field,
// and the last line ended as every other (a file cut inside its last number
// is refused).
#ifndef KX_CONNECTIONS_BOLTREAD_H
#define KX_CONNECTIONS_BOLTREAD_H

#include <cstdio>
#include <vector>

inline constexpr const char* BOLT_GROUP_WORD = "SCHRAUBENGRUPPE";
inline constexpr int BOLT_GROUP_MAX = 1000;   // bolts of one group

struct Bolt_Group_Input {
    std::vector<double> y, z;   // mm
    double v_y, v_z, m_x;       // N, N, N·mm
    double y_0, z_0;            // mm, where the loads act
    double f_v_rd;              // N, one bolt in the shear plane
};

// The bolt group block from its first word to the end of the file; null when
// read, else the reason, which names the line, the field and its token.
const char* Read_Bolt_Group(FILE* in, Bolt_Group_Input* g);

// The block as Read_Bolt_Group reads it, every number with the digits that
// give it back exactly; 0 written, 1 a write failed.
int Write_Bolt_Group(FILE* out, const Bolt_Group_Input* g);

#endif
