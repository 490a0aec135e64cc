// showfem.h - the FEM result view: what the loaders of the view net need of
// it, the release of the view net and the camera of the relief picture. They
// live with the view net they work on (shownet.h, which the loader includes
// itself): this header is the view's face for its callers.
#ifndef KX_FEM_SHOWFEM_H
#define KX_FEM_SHOWFEM_H

#include "fem/shownet.h"

#endif
