// The keyword data file reader: any bytes as a data file, read as the "#S"
// section of internal forces with names (8 values a row) and without, and as
// columns of the "#B" section.
#include "app/kwdata.h"
#include "tests/fuzz/fuzz_support.h"

enum { ROWS = 12, PER_ROW = 8, NAME_SIZE = 41 };

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FILE* stream = kxfuzz::Stream(data, size);
    if (!stream) return 0;
    // Cleared for each input: in process, rows an input does not fill must
    // not show the one before.
    double values[ROWS * PER_ROW] = {};
    char names[ROWS * NAME_SIZE] = {};
    int rows = 0;
    Read_Keyword_Section(stream, values, PER_ROW, PER_ROW, ROWS * PER_ROW, names, NAME_SIZE, 'S',
                         &rows);
    rewind(stream);
    Read_Keyword_Section(stream, values, 3, 5, ROWS * PER_ROW, nullptr, 0, 'S', &rows);
    rewind(stream);
    double y[ROWS], z[ROWS], w[ROWS];
    Read_Keyword_Columns(stream, y, z, w, 3, &rows, ROWS, 'B');
    rewind(stream);
    Read_Trimmed_Line(stream, 300);
    fclose(stream);
    return 0;
}
