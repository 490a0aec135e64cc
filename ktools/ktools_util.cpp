// ktools_util.cpp - general helpers of the print-list tools.
// Owns the allocation reserve, the live-block counter, the trace and timing
// switches with their 100 start times, the stack of property-sheet callbacks
// and the remembered answer of the section-program check. Blocks come from the
// counted allocation of the program library.
#include "ktools/ktools_util.h"

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <unistd.h>

#include "lib/counted_alloc.h"
#include "lib/ctools_num.h"
#include "lib/ctools_sort.h"
#include "lib/memhelp.h"
#include "platform/qeltwin.h"

#define TIMING_SLOTS 100
#define CALLBACK_GROWTH 10

static int s_trace_on = 1;
static int s_timing_on = 0;
static clock_t s_start_times[TIMING_SLOTS];
static int s_first_start = 1;
static Sometimes_Callback* s_callbacks = nullptr;
static int s_callback_count = 0;
static int s_callback_capacity = 0;
static int s_sekta_answer = 0;
static int s_sekta_pending = 1;

// ---------------------------------------------------------------------------
// Output
// ---------------------------------------------------------------------------

int Stream_Printf(FILE* stream, const char* format, ...)
{
    if (stream == nullptr) return 0;
    va_list args;
    va_start(args, format);
    int written = vfprintf(stream, format, args);
    va_end(args);
    return written;
}

void Set_Trace_Output(const void* p)
{
    s_trace_on = p != nullptr;
}

int Trace_Printf(const char* format, ...)
{
    if (!s_trace_on) return 0;
    va_list args;
    va_start(args, format);
    int written = vprintf(format, args);
    va_end(args);
    fflush(stdout);
    return written;
}

// ---------------------------------------------------------------------------
// Run-time measurement
// ---------------------------------------------------------------------------

void Set_Timing(const void* p)
{
    if (p != nullptr) {
        Trace_Printf("\n>> Rechenzeitmessung aktiviert\n");
        s_timing_on = 1;
        return;
    }
    if (s_timing_on) Trace_Printf("\n>> Rechenzeitmessung deaktiviert\n");
    s_timing_on = 0;
}

void Start_Timing(int i)
{
    if (!s_timing_on || i < 0 || i >= TIMING_SLOTS) return;
    if (s_first_start) {
        memset(s_start_times, 0, sizeof s_start_times);
        s_first_start = 0;
    }
    s_start_times[i] = clock();
}

// Processor seconds since Start_Timing(i).
void Stop_Timing(int i, const char* label)
{
    if (!s_timing_on || i < 0 || i >= TIMING_SLOTS) return;
    double seconds = (double)(clock() - s_start_times[i]) / CLOCKS_PER_SEC;
    if (label != nullptr)
        Trace_Printf(">> Rechenzeit %2d: %10.2f sec (%s)\n", i, seconds, label);
    else
        Trace_Printf(">> Rechenzeit %2d: %10.2f sec\n", i, seconds);
}

// ---------------------------------------------------------------------------
// Callback stack
// ---------------------------------------------------------------------------

// The hand-over to the property sheets: the sheets call the callback last
// set, and keep it; what they hold is what the stack handed them.
static void _Set_Sheet_Callback(Sometimes_Callback fn)
{
    Set_CallSometimesFunc_to_PS(fn);
}

Sometimes_Callback Inquire_Sometimes_Callback(void)
{
    return QUBSheet_Sometimes_Function();
}

void Push_Sometimes_Callback(Sometimes_Callback fn)
{
    if (s_callback_count >= s_callback_capacity) {
        s_callback_capacity += CALLBACK_GROWTH;
        s_callbacks = (Sometimes_Callback*)Counted_Realloc(
            s_callbacks, s_callback_capacity * (int)sizeof(Sometimes_Callback), 0);
    }
    s_callbacks[s_callback_count++] = fn;
    _Set_Sheet_Callback(fn);
}

void Pop_Sometimes_Callback(void)
{
    int held = s_callback_count;
    if (s_callback_count > 0) s_callback_count--;
    _Set_Sheet_Callback(held >= 2 ? s_callbacks[s_callback_count - 1] : nullptr);
}

void Suspend_Sometimes_Callback(void)
{
    _Set_Sheet_Callback(nullptr);
}

void Resume_Sometimes_Callback(void)
{
    _Set_Sheet_Callback(s_callback_count > 0 ? s_callbacks[s_callback_count - 1] : nullptr);
}

void Clear_Sometimes_Callbacks(void)
{
    s_callback_count = 0;
    _Set_Sheet_Callback(nullptr);
}

// ---------------------------------------------------------------------------
// Other
// ---------------------------------------------------------------------------

// Looks once per run for KX-SEKTA/SEKTA.EXE below the directory EXEC names.
int Sekta_Program_Available(void)
{
    if (!s_sekta_pending) return s_sekta_answer;
    s_sekta_pending = 0;
    const char* exec = QUBGetEnv("EXEC");
    if (exec == nullptr) return s_sekta_answer;
    // The path is joined whole: a long EXEC directory either names the file or
    // is refused by the system, never cut to another name.
    std::string path = std::string(exec) + "/KX-SEKTA/SEKTA.EXE";
    if (path.size() < PATH_MAX && access(path.c_str(), F_OK) == 0) s_sekta_answer = 1;
    return s_sekta_answer;
}

// The polyline through the points taken in ascending x, extrapolated from the
// end intervals. Points of (nearly) the same abscissa that are neighbours keep
// their input order, so the earlier point of a vertical step comes first.
double Interpolate_Unsorted(int n, const double x[], const double y[], double xv)
{
    if (n < 1) return 0.0;
    if (n == 1) return y[0];
    int* index = (int*)Counted_Realloc(nullptr, n * (int)sizeof(int), 0);
    Sort_Index_Ascending(x, index, n);
    for (int k = 0; k < n - 1; k++) {
        if (Round_Decimals(fabs(x[index[k]] - x[index[k + 1]]), 4) == 0.0 &&
            index[k] > index[k + 1]) {
            int t = index[k];
            index[k] = index[k + 1];
            index[k + 1] = t;
        }
    }
    int k = n - 2;
    if (xv <= x[index[0]]) k = 0;
    else {
        for (int j = 0; j < n - 1; j++) {
            if (x[index[j]] <= xv && xv <= x[index[j + 1]]) { k = j; break; }
        }
    }
    int a = index[k], b = index[k + 1];
    double result;
    if (x[b] != x[a]) result = y[a] + (y[b] - y[a]) / (x[b] - x[a]) * (xv - x[a]);
    else if (y[a] != y[b]) result = xv >= 0.0 ? CT_HUGE : -CT_HUGE;
    else result = y[b];
    Counted_Free((void**)&index);
    return result;
}
