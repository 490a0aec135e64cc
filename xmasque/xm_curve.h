// xm_curve.h - curve shapes of the law segments, the law modification switch
// and the stress of a prepared law at one strain.
#ifndef KX_XMASQUE_XM_CURVE_H
#define KX_XMASQUE_XM_CURVE_H

#include "xmasque/xm_types.h"

// ---- curve shapes, law modification, prepared-law evaluation ------------------

double XM_Curve_Value(int shape, double e, double k);
double XM_Curve_Slope(int shape, double e, double k);
XM_Law_Modification* XM_Get_Law_Modification(XM_Law_Modification* out);
int    XM_Set_Law_Modification(const XM_Law_Modification* record);
// Strain factor for this strain; stress and tangent factors into the outputs.
double XM_Law_Modification_Factors(double strain, double* stress_factor, double* tangent_factor);
// Whether the law modification is on (flags set): off, every factor is 1.
int    XM_Law_Modification_Active(void);

int XM_Segment_Stress(const XM_Law_Segment* segment, double factor, double strain,
                      double* stress, double* slope);
int XM_Prepared_Law_Stress(const XM_Law_Work_Area* work, double factor, double strain,
                           double* stress, double* slope);

#endif
