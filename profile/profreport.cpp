// profreport.cpp - the report line of the profile modules.
#include "profile/profreport.h"

#include "platform/qeltwin.h"

#include <cstdarg>
#include <cstdio>
#include <string>

static std::string s_last;   // the last line without its source

void Profile_Report(const char* source, const char* file, const char* format, ...)
{
    char reason[512];
    va_list args;
    va_start(args, format);
    vsnprintf(reason, sizeof reason, format, args);
    va_end(args);
    s_last = file ? std::string(file) + ": " + reason : std::string(reason);
    QUBConsoleWrite(stderr, source);
    fputs(": ", stderr);
    if (file) fprintf(stderr, "%s: ", file);
    QUBConsoleWrite(stderr, reason);
    fputc('\n', stderr);
    fflush(stderr);
}

const char* Profile_Last_Report(void)
{
    return s_last.c_str();
}

void Profile_Forget_Report(void)
{
    s_last.clear();
}
