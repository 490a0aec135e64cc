// The text-file readers and the keyword-line search, interleaved as a data
// file's reader calls them: each round takes one byte of the input to choose
// the next reader, which then reads on from there. The strings read are fed
// to the trimming helpers, whose sizes the readers promise to respect.
#include "lib/textfile.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstring>

// Each round reads at least the choosing byte, so the rounds end with the input.
static const int MAX_ROUNDS = 4096;

static void _Trim(char* text)
{
    char copy[64];
    Copy_Trim_Pad_String(text, copy, sizeof copy, 1 | 2 | 4);
    Trimmed_Length(text);
    Blanks_To_Question_Marks(text);
    Question_Marks_To_Blanks(text);
    Trim_String(text, 1 | 2);
}

static void _Read_One(FILE* stream, int choice)
{
    char buffer[256];
    char shorter[100];
    double doubles[8];
    int ints[8];
    int number;
    switch (choice % 13) {
    case 0: Find_Keyword_Line("POINTS", stream, &number); break;
    case 1: Seek_Key_Line(stream, "<QXP", choice & 16); break;
    case 2: if (Read_Quoted_String(stream, buffer) >= 0) _Trim(buffer); break;
    case 3: if (Read_Short_Quoted_String(stream, shorter) >= 0) _Trim(shorter); break;
    case 4: if (Read_Delimited_String(stream, buffer, 1 + choice % 40, '[', ']') >= 0) _Trim(buffer); break;
    case 5: Skip_White_Space(stream); break;
    case 6: Skip_Rest_Of_Line(stream); break;
    case 7: if (Read_Text_Line(stream, buffer, 1 + choice % 80) >= 0) _Trim(buffer); break;
    case 8: if (Get_Line(buffer, 2 + choice % 80, stream)) _Trim(buffer); break;
    case 9: Read_Double_Line(stream, doubles, 1 + choice % 8); break;
    case 10: Read_Int_Line(stream, ints, 1 + choice % 8); break;
    case 11: Read_Doubles(stream, doubles, 1 + choice % 8); break;
    default: Read_Ints(stream, ints, 1 + choice % 8); break;
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FILE* stream = kxfuzz::Stream(data, size);
    if (!stream) return 0;
    for (int round = 0; round < MAX_ROUNDS; round++) {
        int choice = fgetc(stream);
        if (choice == EOF) break;
        _Read_One(stream, choice);
    }
    fclose(stream);
    return 0;
}
