// The memory a run of many combinations touches: every combination of a
// position checks the same section, so what one combination asks of the heap
// it gives back, and the next takes the same pages again. The count of minor
// page faults of the process (getrusage, ru_minflt: pages the process touched
// for the first time or again after the heap gave them back) grows per
// combination by a bounded amount, whatever the machine's load: a count of
// pages, not a time. The outline net of the line-model check (1,365 nodes on
// the IPE 300 of plain plates, 2,705 on its rolled section with the root
// radii) was triangulated anew for every combination, on the
// partial-internal-forces road without being read, in arrays grown 20
// entries at a time; the roads that built it faulted some 40 pages (partial
// internal forces) and 9 (strain iteration) a combination in the release
// build, 690 with the sanitizer's allocator.
#include "verify_fixture.h"

#include <sys/resource.h>

#include <cstdio>

namespace {

using namespace kxverifyapp;

long Minor_Faults()
{
    rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The build's allocator: AddressSanitizer keeps freed blocks in quarantine
// and hands out fresh pages, so there a combination faults in about as many
// pages as it asks of the heap; the C library's allocator takes back the
// pages the last combination gave back.
#ifdef __SANITIZE_ADDRESS__
const bool SANITIZER_HEAP = true;
#else
const bool SANITIZER_HEAP = false;
#endif

TEST_F(VerifyTest, MinorPageFaultsPerCombinationStayBounded)
{
    // Bounds in faults a combination over combinations 2 to 100 and 101 to
    // the window's end, with margin over what this run gives. Release build: at most
    // 0.01 on every road; the net built anew gave 36 to 39 on the elastic
    // road here (in the program's own batch run 44 on the partial-internal-
    // forces road and 9.3 on the strain iteration's; 0.1 to 0.2 now).
    // Sanitizer build: when each combination built the line model again, and
    // the strain iteration its plastic model too (the rolled IPE 300's four
    // root radii in 40 chords each, some 350 edges in all), that was 14 to 15
    // pages on the thin-walled and partial-internal-forces roads and 79 on
    // the strain iteration, every one of them in quarantine; with the model
    // kept for the run well below one page a combination on every road. The net built anew on this rolled section: 256 to 339
    // (elastic) and 495 to 574 (strain iteration), so each road's bound lies
    // well below its fault.
    const double release_bound = 2;
    struct Case {
        const char* method;
        int kind, elastic, plastic;
        double sanitizer_bound;
    } cases[] = {
        {"elastisch, dünnwandig", CHECK_ELASTIC, ELASTIC_THIN_WALLED, 0, 30},
        {"plastisch nach 6.2", CHECK_PLASTIC, 0, PLASTIC_EC3_6_2, 30},
        {"Teilschnittgrößen", CHECK_PLASTIC, 0, PLASTIC_PARTIAL_FORCES, 30},
        {"Dehnungsiteration", CHECK_PLASTIC, 0, PLASTIC_STRAIN_ITERATION, 160},
    };
    // The second window: 101 to 1,000 in the release build, 101 to 300 under
    // the sanitizer, where a combination takes some ten times as long; a
    // growth a combination shows in 200 combinations as well as in 900, and
    // the bound is the same fault count a combination.
    const int count = SANITIZER_HEAP ? 300 : 1000;
    for (const Case& c : cases) {
        const double bound = SANITIZER_HEAP ? c.sanitizer_bound : release_bound;
        Catalogue("IPE300", GRADE_S235, count);
        Methods(c.kind, c.elastic, c.plastic);
        // Forces of the batch-run benchmark: N 20-320 kN, M_y 20-130 kNm,
        // M_z 1-13 kNm, V_y 2-22 kN, V_z 10-130 kN (utilisations 0.1 to 1.4).
        for (int i = 0; i < count; i++) {
            const double a = (i % 10) / 9.0, b = ((i / 10) % 10) / 9.0, d = ((i / 100) % 10) / 9.0;
            Forces(i, -(20.0 + 300.0 * a) * 1e3, (20.0 + 110.0 * b) * 1e6, (1.0 + 12.0 * d) * 1e6,
                   (2.0 + 20.0 * b) * 1e3, (10.0 + 120.0 * a) * 1e3);
        }
        long faults[3] = {0, 0, 0};
        for (int i = 0; i < count; i++) {
            Verify(i, RESULTS_STANDARD, false);
            if (i == 0) faults[0] = Minor_Faults();
            if (i == 99) faults[1] = Minor_Faults();
        }
        faults[2] = Minor_Faults();
        const double first_100 = (double)(faults[1] - faults[0]) / 99;
        const double to_count = (double)(faults[2] - faults[1]) / (count - 100);
        printf("%-24s %8.2f %8.2f faults a combination (2-100, 101-%d)\n", c.method, first_100, to_count, count);
        EXPECT_LE(first_100, bound) << c.method;
        EXPECT_LE(to_count, bound) << c.method;
    }
}

}  // namespace
