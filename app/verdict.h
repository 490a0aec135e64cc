// verdict.h - the final verdict of a verification run, as the print list
// states it and the results page shows it (one rule for both).
#ifndef KX_APP_VERDICT_H
#define KX_APP_VERDICT_H

#include "app/position.h"

// Below this governing utilisation a run failed (the utilisation carries an
// error code, or a check could not be computed).
static const double VERDICT_FAILED_LIMIT = -0.001;

struct Final_Verdict {
    int none_computed;      // no loaded combination got a computed utilisation: nothing is verified
    int utilisation_error;  // the governing utilisation is an error code or no number
    int verified;           // "Tragfähigkeit gewährleistet"
    int within_tolerance;   // verified only by the tolerance of the print control
};

// The verdict of the governing utilisation U, the run's error flag and the
// print control's tolerance t in per cent: verified, where a loaded
// combination got a computed utilisation, when U is a number in [-0.001, 1]
// (a computed U of 0 to 0.001 passes), or in (1, 1 + t/100) without a
// calculation error and with t within 0 to TOLERANCE_MAX (a t outside grants
// no excess: Print_Control_Tolerance_Within).
Final_Verdict Final_Verdict_Of(const Position_Record* position);

#endif
