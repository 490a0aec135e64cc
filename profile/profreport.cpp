// profreport.cpp - the report line of the profile modules.
// Owns the last line reported and, while reports are held, the lines held
// (each with its source, file and reason, written as a report writes them).
#include "profile/profreport.h"

#include "platform/qeltwin.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

struct Held_Report {
    std::string source, file, reason;
    bool has_file;
};

static std::string s_last;   // the last line without its source
static bool s_holding;
static std::vector<Held_Report> s_held;

static void _Write(const Held_Report& report)
{
    QUBConsoleWrite(stderr, report.source.c_str());
    fputs(": ", stderr);
    if (report.has_file) fprintf(stderr, "%s: ", report.file.c_str());
    QUBConsoleWrite(stderr, report.reason.c_str());
    fputc('\n', stderr);
    fflush(stderr);
}

void Profile_Report(const char* source, const char* file, const char* format, ...)
{
    char reason[512];
    va_list args;
    va_start(args, format);
    vsnprintf(reason, sizeof reason, format, args);
    va_end(args);
    s_last = file ? std::string(file) + ": " + reason : std::string(reason);
    const Held_Report report = {source ? source : "", file ? file : "", reason, file != nullptr};
    if (s_holding) s_held.push_back(report);
    else _Write(report);
}

const char* Profile_Last_Report(void)
{
    return s_last.c_str();
}

void Profile_Forget_Report(void)
{
    s_last.clear();
}

void Profile_Hold_Reports(void)
{
    s_holding = true;
    s_held.clear();
}

void Profile_Release_Reports(int write)
{
    s_holding = false;
    if (write)
        for (const Held_Report& report : s_held) _Write(report);
    s_held.clear();
}
