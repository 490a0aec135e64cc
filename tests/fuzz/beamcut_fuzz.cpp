// The answer of the internal-force selection: the input is read as an answer
// of one cut, then as an answer of one to ten cuts (the first byte picks the
// count), and every set handed out is read back whole, as a caller copies it.
#include "lib/beamcut.h"
#include "tests/fuzz/fuzz_support.h"

static void _Read_Back(int sets)
{
    double values[BEAMCUT_MAX_VALUES];
    for (int i = 0; i < sets; i++) {
        Get_BeamCut_Values(i, values);
        Get_BeamCut_Text1(i);
        Get_BeamCut_Info5(i);
    }
    for (int cut = 0; cut < BEAMCUT_MAX_CUTS; cut++) Get_MultiCut_Set_Count(cut);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FILE* stream = kxfuzz::Stream(data, size);
    if (!stream) return 0;
    _Read_Back(Read_BeamCut_File(stream, "fuzz"));
    rewind(stream);
    int cuts = size ? 1 + data[0] % BEAMCUT_MAX_CUTS : 1;
    _Read_Back(Read_BeamCut_Multi_File(stream, "fuzz", cuts));
    Clear_BeamCut_Results();
    fclose(stream);
    return 0;
}
