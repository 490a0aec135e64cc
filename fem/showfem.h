// showfem.h - the FEM result view: what the loaders of the view net need of
// it, the release of the view net and the camera of the relief picture.
// The relief's axes: the height h, a along the view net's z and b along its
// y; the camera looks from the eye at the target at height 0 above the centre
// of the drawing window.
#ifndef KX_FEM_SHOWFEM_H
#define KX_FEM_SHOWFEM_H

struct ShowFEM_Camera {
    double h_e, a_e, b_e;      // eye
    double a_c, b_c;           // target (height 0)
    double L;                  // view size: the diagonal of the window
};

// Releases the view net (nodes with their values, triangles): counts 0,
// shown combination -1.
void ShowFEM_Free_Net(void);
// The camera for the view net's drawing window: target at the window's
// centre, L its diagonal, eye at (2L, a_c + 4L, b_c + 2L).
void ShowFEM_Init_Camera(void);
const ShowFEM_Camera* ShowFEM_Get_Camera(void);

#endif
