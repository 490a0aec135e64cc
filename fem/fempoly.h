// fempoly.h - the polygon writer of the FEM road and the arcs of its sides.
// Stands on the road's floor (femrun_internal.h) and the mesh generator.
#ifndef KX_FEM_FEMPOLY_H
#define KX_FEM_FEMPOLY_H

#include <cstdio>

// One circular side of a polygon, from point a to its ring successor b, with
// the relative arc height r = h/c and its discretisation (n points, ends
// included; y and z owned).
struct FEM_Arc {
    int     side;            // 1 when the sagitta h is positive
    int     n;
    double  a[2], b[2];
    double  mid[2], normal[2];
    double  c, h;
    double  centre[2];
    double  radius, phi;     // phi in radians
    double  relative;        // h/c as read
    double  phi_degrees;
    double* y;
    double* z;
};

// The writer of polygon objects: the open section object file in, both nets
// meshed in the run directory and the solver run; 0 or its code.
int  FEM_Write_Polygon_Net(FILE* stream);

// The arc of the side from a to b with relative height r (non-zero): fills arc
// and its points (released by FEM_Free_Arc). 0 when the chord has no length.
int  FEM_Arc_Points(FEM_Arc* arc, double y_a, double z_a, double y_b, double z_b, double r);
void FEM_Free_Arc(FEM_Arc* arc);

#endif
