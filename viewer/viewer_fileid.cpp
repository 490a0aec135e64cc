// viewer_fileid.cpp - whether two names are one file: the same device and
// inode after every link is followed.
#include "viewer/viewer_fileid.h"

#include <sys/stat.h>

int Viewer_Same_File(const char* a, const char* b)
{
    struct stat first, second;
    return a && b && stat(a, &first) == 0 && stat(b, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}
