// showfem.cpp - the result view's share of the view net. Module state: the
// camera of the relief picture.
#include "fem/showfem.h"

#include "fem/shownet.h"

#include <cmath>

static ShowFEM_Camera s_camera;

// Releases whatever the net holds: a net with nodes but no triangles (a
// result file whose triangle block is missing) is released as well.
void ShowFEM_Free_Net(void)
{
    ShowNet_Release_Net();
}

void ShowFEM_Init_Camera(void)
{
    const ShowNet_Window& w = ShowNet_Get_View_Net()->window;
    s_camera.a_c = 0.5 * (w.z_min + w.z_max);
    s_camera.b_c = 0.5 * (w.y_min + w.y_max);
    s_camera.L = hypot(w.y_max - w.y_min, w.z_max - w.z_min);
    s_camera.h_e = 2 * s_camera.L;
    s_camera.a_e = s_camera.a_c + 4 * s_camera.L;
    s_camera.b_e = s_camera.b_c + 2 * s_camera.L;
}

const ShowFEM_Camera* ShowFEM_Get_Camera(void)
{
    return &s_camera;
}
