// services.h - the section pictures, the contour plots and the FEM road
// installed as the services of the verification run.
#ifndef KX_APP_SERVICES_H
#define KX_APP_SERVICES_H

// Installs every service the program has (replacing what was installed).
void Install_Verify_Services(void);

#endif
