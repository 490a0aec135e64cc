// verdict.cpp - the final verdict of a verification run. The print list's
// "Endergebnis" and the results page both ask here, so that a page never
// shows a verified section where the print list refuses the proof.
#include "app/verdict.h"

#include "app/lcresult.h"
#include "app/loadcomb.h"
#include "app/printctl.h"

// Whether a loaded combination got a computed utilisation: its checks ran
// (none refused, none failed) and none is marked as not computable. A
// computed utilisation of 0 to 0.001 (a small real load) counts.
static bool _Any_Computed(const Position_Record* position)
{
    if (!position->results || position->result_count != position->combination_count) return false;
    for (int i = 0; i < position->result_count; i++) {
        const Load_Combination_Result& r = position->results[i];
        if (!Load_Combination_to_Check(position, i) || r.unverified) continue;
        if (r.U >= VERDICT_FAILED_LIMIT && r.U_ct >= VERDICT_FAILED_LIMIT) return true;
    }
    return false;
}

Final_Verdict Final_Verdict_Of(const Position_Record* position)
{
    Final_Verdict v{};
    const double U = position->governing_utilisation;
    const double t = position->print_control.tolerance;
    v.utilisation_error = !(U >= -0.1);
    // No loaded combination got a utilisation (every check was refused, or
    // its resistance cannot hold, or there is no load): there is no proof to
    // state.
    v.none_computed = !_Any_Computed(position);
    const bool refused = !(U >= VERDICT_FAILED_LIMIT) || U > 1.0 || position->calculation_error || v.none_computed;
    // Only a tolerance of the rule grants an excess (0 to 10 %: the reader
    // and the field refuse any other); one outside it grants none.
    const bool tolerance_of_rule = Print_Control_Tolerance_Within(t, nullptr, 0) != 0;
    v.within_tolerance = tolerance_of_rule && !position->calculation_error && U > 1.0 && U < 1.0 + t / 100.0;
    v.verified = !refused || v.within_tolerance;
    return v;
}
