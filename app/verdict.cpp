// verdict.cpp - the final verdict of a verification run. The print list's
// "Endergebnis" and the results page both ask here, so that a page never
// shows a verified section where the print list refuses the proof.
#include "app/verdict.h"

Final_Verdict Final_Verdict_Of(const Position_Record* position)
{
    Final_Verdict v{};
    const double U = position->governing_utilisation;
    const double t = position->print_control.tolerance;
    v.utilisation_error = !(U >= -0.1);
    // Loaded combinations, yet no check gave a utilisation (a resistance
    // that is infinite, a partial factor of 0): there is no proof to state.
    v.none_computed = U >= VERDICT_FAILED_LIMIT && U <= 0.001;
    const bool refused = !(U >= VERDICT_FAILED_LIMIT) || U > 1.0 || position->calculation_error || v.none_computed;
    v.within_tolerance = !position->calculation_error && U > 1.0 && U < 1.0 + t / 100.0;
    v.verified = !refused || v.within_tolerance;
    return v;
}
