// posrecord.cpp - the reason why the last read of a position record was
// refused, set by the readers of the blocks of the position file.
#include "app/posrecord.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

enum { REFUSAL_SIZE = 320 };

static char s_refusal[REFUSAL_SIZE];

const char* Position_Read_Refusal(void)
{
    return s_refusal;
}

void Set_Position_Read_Refusal(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    vsnprintf(s_refusal, sizeof s_refusal, format, args);
    va_end(args);
}

void Position_Force_Axis_Letters(const Position_Record* position, const char** y, const char** z)
{
    const bool turned = position && position->principal_axes == 1 && std::fabs(position->profile.alpha) > 0.01;
    if (y) *y = turned ? "\xC1" : "y";
    if (z) *z = turned ? "\xD3" : "z";
}
