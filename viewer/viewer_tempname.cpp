// viewer_tempname.cpp - the pid in the name of a temporary file or folder.
// The digits are read one by one and the number is given up as soon as it
// exceeds the largest pid, so that no overflow and no locale can make a
// foreign name look like one of ours.
#include "viewer/viewer_tempname.h"

#include <cstring>

long Viewer_Name_Pid(const char* name, const char* prefix, char separator)
{
    if (!name || !prefix) return 0;
    const size_t length = strlen(prefix);
    if (strncmp(name, prefix, length) != 0) return 0;
    const char* p = name + length;
    if (*p < '1' || *p > '9') return 0;
    long pid = 0;
    for (; *p >= '0' && *p <= '9'; p++) {
        pid = pid * 10 + (*p - '0');
        if (pid > VIEWER_PID_MAX) return 0;
    }
    if (*p != separator || strlen(p + 1) != 6) return 0;
    return pid;
}
