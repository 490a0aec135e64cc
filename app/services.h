// services.h - the section pictures, the contour plots and the FEM road
// installed as the services of the verification run, and the program's
// start-up of its services.
#ifndef KX_APP_SERVICES_H
#define KX_APP_SERVICES_H

// Installs every service the program has (replacing what was installed).
void Install_Verify_Services(void);
// The start-up of the program's services for a position of file_id: the
// stdio bridge, the plot font, the verification core's settings, the
// services above and the exchange files of the section editor ("_NN.XPR",
// "_NN.GRQ", "_NN.QIN"). main calls it, and so does the verification's fuzz
// harness.
void Install_Program_Services(int file_id);

#endif
