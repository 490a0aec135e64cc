// version_file.cpp - the version text of a program directory.
// The version text is the first line of the VERSION file of a program
// directory (at most 255 characters, without its line end). Later lines carry
// update marks: each '<' followed by two characters on its line sets the last
// two characters of the version text to them, so the last mark of the file
// wins. Marks never reach outside the text: a version text shorter than two
// characters stays as it is, and a line end never enters it.
#include "ktools/version_file.h"

#include "platform/qeltwin.h"
#include "platform/qub_files.h"

#include <cstdio>
#include <cstring>
#include <string>

static const int VERSION_TEXT_MAX = 255;
static const int UPDATE_MARK      = '<';

static char s_version_text[VERSION_TEXT_MAX + 1];

// The next character of the file; a line end written as CR LF reads as LF.
static int _Read_Char(FILE* file)
{
    int c = fgetc(file);
    if (c != '\r') return c;
    int next = fgetc(file);
    if (next == '\n') return '\n';
    if (next != EOF) ungetc(next, file);
    return c;
}

// The version text is the first line of the file, without its line end. The characters of a longer
// first line beyond the limit are read as a further line.
static void _Read_Version_Line(FILE* file)
{
    int length = 0;
    int c;
    while (length < VERSION_TEXT_MAX && (c = _Read_Char(file)) != EOF && c != '\n') {
        s_version_text[length++] = (char)c;
    }
    s_version_text[length] = 0;
}

static void _Replace_Last_Two(char first, char second)
{
    size_t length = strlen(s_version_text);
    if (length < 2) return;
    s_version_text[length - 2] = first;
    s_version_text[length - 1] = second;
}

// Update marks: every further character is looked at with the two before it on the
// same line, so a mark is found however long its line is.
static void _Apply_Update_Marks(FILE* file)
{
    char window[2] = {0, 0};
    int  seen = 0;   // characters of the current line in the window
    for (int c; (c = _Read_Char(file)) != EOF;) {
        if (c == '\n') {
            seen = 0;
            continue;
        }
        if (seen >= 2 && window[0] == UPDATE_MARK) _Replace_Last_Two(window[1], (char)c);
        window[0] = window[1];
        window[1] = (char)c;
        if (seen < 2) seen++;
    }
}

const char* Read_Version_File(const char* dir)
{
    const char* exec = QUBGetEnv("EXEC");
    if (!exec || !dir) return nullptr;
    std::string path = std::string(exec) + "/" + dir + "/VERSION";
    FILE* file = QUBOpenFile(path.c_str(), "r");
    if (!file) return nullptr;
    _Read_Version_Line(file);
    _Apply_Update_Marks(file);
    fclose(file);
    return s_version_text;
}
