// dwqb_linevalues.h - the engine's transfer of point values into the tables
// of the line model (dwqb/dwqb_lmtables.h) after a calculation: 33 points
// per line with coordinates and unit stress coefficients for the principal
// axes, the unit shear flows of its 11 stations and the plate data of the
// c/t classification. Units: cm, coefficients per unit force.
#ifndef KX_DWQB_DWQB_LINEVALUES_H
#define KX_DWQB_DWQB_LINEVALUES_H

// Codes of the transfer (those of the line-model builder).
const int DWQB_TRANSFER_LINES = 10;    // a listed line is missing in the model
const int DWQB_TRANSFER_PLATES = 11;

// 0, or DWQB_TRANSFER_LINES (the tables hold the lines before the missing one).
int DWQB_Store_Model_Line_Values(void);
// 0, or DWQB_TRANSFER_PLATES.
int DWQB_Store_Model_Plate_Data(void);
// {1/A, zeta/I_1, -eta/I_2} at (y, z); zeros before the first calculation.
void DWQB_Centroid_Normal_Coefficients(double out[3], double y, double z);

#endif
