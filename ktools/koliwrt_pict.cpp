// koliwrt_pict.cpp - graphic block heads, picture elements and the
// picture-information record. The module keeps no state. An embedded picture
// is written as lowercase hexadecimal digits between "{" and "}", 64 bytes to a
// line, so the print list stays a text file whatever the picture holds.
#include "ktools/koliwrt_pict.h"

#include "ktools/ktools_text.h"
#include "lib/comppath.h"
#include "lib/textfile.h"
#include "platform/qeltwin.h"
#include "platform/qub_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

// The initialisers follow the field order of Oli_Grafic_Head, so a field added or moved there
// shifts these values. Written out, this head gives two "0 0 0" caption groups, the kind line "1"
// and the range line "0 10 0 5"; the 50 is for kind 3 and stays unwritten.
const Oli_Grafic_Head Oli_Default_Grafic_Head = {
    0, nullptr, nullptr, 1, 0.0, 10.0, 0.0, 5.0, 50.0, 0.0, 0.0, 0.0, 0.0, nullptr,
};
// With flags 0 none of the other values reaches the list; they count once a caller copies this
// record and sets flags.
const Oli_Picture_Options Oli_Default_Picture_Options = {0, 300, 1.0, 1.0, 10.0, 10.0};
const Oli_Picture_Info Oli_Default_Picture_Info = {"???", 0, 0, 300, 0.0, 0.0};

static const int QUOTE_OPEN = 0xAE;    // «
static const int QUOTE_CLOSE = 0xAF;   // »
static const char PICTURE_INFO_KEY[] = "OLI_GRAPHIC_Picture_Info";
enum { EMBED_BYTES_PER_LINE = 64 };

// A hook reports success with non-zero, the reverse of the 0 and -1 returned here. It replaces the
// default line entirely, so it must write its group with the line end.
static int _Caption_Group(FILE* stream, Oli_Para_Hook hook, void* hook_data)
{
    if (hook != nullptr) return hook(stream, hook_data) != 0 ? 0 : -1;
    return Para_Stdio()->fprintf(stream, "0 0 0\n") < 0 ? -1 : 0;
}

int Oli_Write_Grafic_Head(FILE* stream, const Oli_Grafic_Head* head)
{
    if (stream == nullptr) return -1;
    if (head == nullptr) head = &Oli_Default_Grafic_Head;
    const QUB_Stdio_Functions* io = Para_Stdio();
    if (io->fprintf(stream, "\n\n#SHOWGRAFIC\n") < 0) return -1;
    if (_Caption_Group(stream, head->caption_hook_1, head->hook_data) != 0) return -1;
    if (_Caption_Group(stream, head->caption_hook_2, head->hook_data) != 0) return -1;
    // The extension flags stand on the kind's line, before the kind.
    if (head->flags != 0 && io->fprintf(stream, "-999 %d ", (int)head->flags) < 0) return -1;
    // With OLI_GRAFIC_HEAD_FRAME alone and kind 1 the finished line reads "-999 65536 1".
    if (io->fprintf(stream, "%d\n", head->kind) < 0) return -1;
    if ((head->flags & OLI_GRAFIC_HEAD_FRAME)
        && io->fprintf(stream, "%.6g %.6g %.6g %.6g\n", head->frame_1, head->frame_2,
                       head->frame_3, head->frame_4) < 0)
        return -1;
    // %.6g keeps six significant digits: 1234567 becomes 1.23457e+06.
    if (io->fprintf(stream, "%.6g %.6g %.6g %.6g\n", head->x_1, head->x_2, head->y_1, head->y_2) < 0)
        return -1;
    if (head->kind == 3 && io->fprintf(stream, "%.6g\n", head->kind_3_value) < 0) return -1;
    return 0;
}

// Belongs after the last element of a block: the 0 stands where a further element line would begin
// with its code, such as 75.
int Oli_Write_Grafic_End(FILE* stream)
{
    if (stream == nullptr) return -1;
    return Para_Stdio()->fprintf(stream, "0\n\n") < 0 ? -1 : 0;
}

// ---------------------------------------------------------------------------
// Picture element
// ---------------------------------------------------------------------------

// An embedded picture is named by its file's extension (with the dot), which
// tells the viewer the format; a dot in a directory name is no extension.
static std::string _Embedded_Name(const char* path)
{
    const char* file = strrchr(path, '/');
    file = file != nullptr ? file + 1 : path;
    // The last dot counts, so "plan.tar.gz" gives ".gz".
    const char* dot = strrchr(file, '.');
    return dot != nullptr ? std::string(dot) : std::string();
}

static int _Write_Element_Line(FILE* stream, double x, double y, const char* name,
                               const Oli_Picture_Options* o)
{
    const QUB_Stdio_Functions* io = Para_Stdio();
    // The flags go first because they decide which optional fields follow, in the fixed order
    // resolution, scales, sizes. Flags 0x11 at 2, 3 with the default values give "75 17 2 3 300 1
    // 1 " before the name.
    if (io->fprintf(stream, "75 %d %.6g %.6g", (int)o->flags, x, y) < 0) return -1;
    if ((o->flags & OLI_PICTURE_RESOLUTION) && io->fprintf(stream, " %d", o->resolution) < 0)
        return -1;
    if ((o->flags & OLI_PICTURE_SCALES)
        && io->fprintf(stream, " %.6g %.6g", o->scale_x, o->scale_y) < 0)
        return -1;
    // One of the three bits is enough, and both sizes are then written.
    if ((o->flags & OLI_PICTURE_SIZES) && io->fprintf(stream, " %.6g %.6g", o->size_x, o->size_y) < 0)
        return -1;
    if (io->fprintf(stream, " ") < 0) return -1;
    if (Write_Delimited_String(stream, name, QUOTE_OPEN, QUOTE_CLOSE) != 0) return -1;
    return io->fprintf(stream, "\n") < 0 ? -1 : 0;
}

// The whole picture file; false with the failure told when it cannot be
// opened or read to its end.
static bool _Read_Picture(const char* path, std::string* bytes)
{
    // Binary mode keeps line-end bytes unchanged on Windows, where text mode would translate them.
    FILE* picture = QUBOpenFile(path, "rb");
    if (picture == nullptr) {
        QUBReport("Druckliste: Bild \"%s\" nicht lesbar: %s", QUBFileNameText(path).c_str(), QUBErrorText(errno));
        return false;
    }
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, picture)) > 0) bytes->append(buffer, n);
    const bool failed = ferror(picture) != 0;
    // errno is saved before fclose, which may overwrite it, so the report names the read error.
    const int reason = errno;
    fclose(picture);
    if (!failed) return true;
    QUBReport("Druckliste: Bild \"%s\" nicht lesbar: %s", QUBFileNameText(path).c_str(), QUBErrorText(reason));
    return false;
}

static int _Write_Picture_Bytes(FILE* stream, const std::string& bytes)
{
    const QUB_Stdio_Functions* io = Para_Stdio();
    if (io->fprintf(stream, "{") < 0) return -1;
    // Two digits a byte plus the terminator: the 64th byte is put at offset 126 and its terminator
    // at 128, the last of the 129 places.
    char digits[2 * EMBED_BYTES_PER_LINE + 1];
    for (size_t at = 0; at < bytes.size(); at += EMBED_BYTES_PER_LINE) {
        const size_t n = std::min(bytes.size() - at, (size_t)EMBED_BYTES_PER_LINE);
        // Where char is signed, byte 0x80 would print as ffffff80 without the cast and be cut to
        // "ff" by the size 3. Each call also ends the string anew, so a short last line shows no
        // digits of the line before.
        for (size_t i = 0; i < n; i++) snprintf(digits + 2 * i, 3, "%.2x", (unsigned char)bytes[at + i]);
        if (io->fprintf(stream, "%s", digits) < 0) return -1;
        // Only a full line gets a line end here. 65 bytes give 128 digits, a line end, then two
        // digits and "}"; exactly 64 bytes leave "}" alone on its line, and an empty picture gives
        // "{}".
        if (n == EMBED_BYTES_PER_LINE && io->fprintf(stream, "\n") < 0) return -1;
    }
    return io->fprintf(stream, "}\n") < 0 ? -1 : 0;
}

// The picture to embed is read whole before the element line is written: a
// picture that cannot be opened or read leaves no trace in the list, so the
// graphic block never holds an element without its bytes.
int Oli_Picture_Insert(FILE* stream, double x, double y, const char* path,
                       const Oli_Picture_Options* options)
{
    if (stream == nullptr || path == nullptr) return -1;
    if (options == nullptr) options = &Oli_Default_Picture_Options;
    bool embed = (options->flags & OLI_PICTURE_EMBED) != 0;
    std::string name = embed ? _Embedded_Name(path) : std::string(path);
    // The closing quote byte would end the name early and a line end would split the element line.
    // When embedding, just the extension is tested, since the rest of the path is not written.
    if (name.find_first_of("\xAF\n\r") != std::string::npos) return -1;
    std::string bytes;
    if (embed && !_Read_Picture(path, &bytes)) return -1;
    if (_Write_Element_Line(stream, x, y, name.c_str(), options) != 0) return -1;
    // A picture placed by path is not opened here, so a missing file still returns 0.
    if (!embed) return 0;
    return _Write_Picture_Bytes(stream, bytes);
}

// ---------------------------------------------------------------------------
// Picture information
// ---------------------------------------------------------------------------

int Oli_Write_Picture_Info(FILE* stream, const Oli_Picture_Info* info)
{
    if (stream == nullptr) return 0;
    if (info == nullptr) info = &Oli_Default_Picture_Info;
    const QUB_Stdio_Functions* io = Para_Stdio();
    char name[OLI_PICTURE_NAME_SIZE];
    Copy_Bounded(name, info->name, sizeof name);
    if (io->fprintf(stream, "%s\n", PICTURE_INFO_KEY) < 0) return 0;
    if (Write_Delimited_String(stream, name, QUOTE_OPEN, QUOTE_CLOSE) != 0) return 0;
    // The leading line end closes the name's line. Sizes keep four decimals, so 8.466667 is read
    // back as 8.4667.
    if (io->fprintf(stream, "\n%d %d\n%d\n%.4f %.4f\n", info->width, info->height,
                    info->resolution, info->size_x, info->size_y) < 0)
        return 0;
    return 1;
}

// Reads the fields in the order Oli_Write_Picture_Info writes them. The numbers go straight into
// the record, so input that ends after "640 480" returns 0 with the name, width and height set and
// the resolution still 300; callers must test the result.
int Oli_Read_Picture_Info(FILE* stream, Oli_Picture_Info* info)
{
    if (info == nullptr) return 0;
    *info = Oli_Default_Picture_Info;
    if (stream == nullptr) return 0;
    char word[100];
    if (fscanf(stream, "%99s", word) != 1 || strcmp(word, PICTURE_INFO_KEY) != 0) return 0;
    char name[OLI_PICTURE_NAME_SIZE];
    if (Read_Delimited_String(stream, name, sizeof name, QUOTE_OPEN, QUOTE_CLOSE) <= 0) return 0;
    memcpy(info->name, name, sizeof name);
    if (fscanf(stream, " %d %d", &info->width, &info->height) != 2) return 0;
    if (fscanf(stream, " %d", &info->resolution) != 1) return 0;
    if (fscanf(stream, " %lf %lf", &info->size_x, &info->size_y) != 2) return 0;
    return 1;
}

int Oli_Query_Picture_Info(const char* path, Oli_Picture_Info* info)
{
    // The defaults are set before the first return, so the record is defined even when the tool is
    // never started.
    if (info != nullptr) *info = Oli_Default_Picture_Info;
    if (info == nullptr || path == nullptr) return 0;
    char answer[COMP_TEMP_NAME_SIZE];
    if (Make_Temp_File_Name(answer) == nullptr) return 0;
    const char* exec = QUBGetEnv("EXEC");
    if (exec == nullptr) {
        QUBReport("Druckliste: Bildinformation nicht abfragbar: EXEC ist nicht gesetzt");
        QUBRemoveFile(answer, 0);
        return 0;
    }
    std::string tool = std::string(exec) + "/Fasmur.exe";
    const char* const argv[] = {tool.c_str(), path, answer, nullptr};
    // The call's result is not used; whether the answer file holds a complete record decides
    // success.
    QUBSpawnv(0, tool.c_str(), argv);
    int read = 0;
    FILE* file = QUBOpenFile(answer, "r");
    if (file != nullptr) {
        read = Oli_Read_Picture_Info(file, info) != 0;
        // Closed before the removal below, because Windows normally refuses to delete an open
        // file.
        fclose(file);
    }
    QUBRemoveFile(answer, 0);
    if (!read) QUBReport("Druckliste: keine Bildinformation von \"%s\" zu \"%s\"", tool.c_str(), QUBFileNameText(path).c_str());
    return read;
}
