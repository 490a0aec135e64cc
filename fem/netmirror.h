// netmirror.h - the net of a symmetric section, symmetric as the section is.
// The mesh generator's advancing front leaves a net of a symmetric outline a
// little unsymmetric (the catalogue RHS 200 x 100 x 8: its shear centre
// 1.9e-6 cm off the axis, the stresses at mirrored points apart by the net's
// irregularity). A contour set (netcontour.h, points about the centroid) that
// is its own mirror image about the vertical axis y = 0, the horizontal axis
// z = 0 or both is cut along those axes; the part on the side of y >= 0 and
// z >= 0 is meshed and the net mirrored back across each axis, its nodes on
// the axis taken once. Every other contour set is meshed whole, as before.
#ifndef KX_FEM_NETMIRROR_H
#define KX_FEM_NETMIRROR_H

enum { NET_MIRROR_Y = 1, NET_MIRROR_Z = 2 };

// The axes the current contour set is its own mirror image about: NET_MIRROR_Y
// when it maps onto itself by y -> -y (points and arc heights within a
// billionth of its extent), NET_MIRROR_Z by z -> -z; 0 for none or no set.
int Net_Contour_Symmetry(void);

// Writes the net of the current contour set to path, as
// Generate_Net_from_Contours does, but symmetric about the axes of
// Net_Contour_Symmetry: 1 when the net was written, 0 when the mesh generator
// failed (it said why) or the file could not be written. A set whose cut
// along an axis fails (a contour running along the axis) is meshed whole.
int Net_Mirror_Mesh_Contours(const char* path, double size_factor, int debug);

#endif
