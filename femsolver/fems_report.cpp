// fems_report.cpp - the solver's report channel: one line on standard error.
// The file name goes out as the file system holds it, the reason (CP850 text
// of the sources) through the console's conversion into the terminal's
// character set; the stream is flushed, so the line stands before the program
// ends, however it ends.
#include "femsolver/fems_report.h"

#include "platform/qeltwin.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>

int FEMS_Disk_Fault(int error)
{
    return error == ENOSPC || error == EDQUOT || error == EFBIG || error == EIO || error == EROFS;
}

void FEMS_Report(const char* file, const char* format, ...)
{
    char reason[512];
    va_list args;
    va_start(args, format);
    vsnprintf(reason, sizeof reason, format, args);
    va_end(args);
    fputs("tiverk: ", stderr);
    if (file) fprintf(stderr, "%s: ", file);   // the name as the file system holds it
    QUBConsoleWrite(stderr, reason);
    fputc('\n', stderr);
    fflush(stderr);
}
