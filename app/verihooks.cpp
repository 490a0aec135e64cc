// verihooks.cpp - the installed services of the verification run and the
// notes of a run.
#include "app/verihooks.h"

#include "platform/qeltwin.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

static Verify_Services s_services;
// Notes already said on standard error in this run.
static std::vector<std::string> s_noted;
// Why checks of this run were not carried out, as said on standard error.
static std::vector<std::string> s_reasons;

void Set_Verify_Services(const Verify_Services* services)
{
    s_services = services ? *services : Verify_Services{};
}

const Verify_Services* Get_Verify_Services(void)
{
    return &s_services;
}

int First_Verify_Note(const char* key)
{
    for (const std::string& s : s_noted)
        if (s == key) return 0;
    s_noted.emplace_back(key);
    return 1;
}

void Report_Verify_Reason(const char* format, ...)
{
    va_list args, again;
    va_start(args, format);
    va_copy(again, args);
    const int length = vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::vector<char> text(length > 0 ? (size_t)length + 1 : 1, '\0');
    if (length > 0) vsnprintf(text.data(), text.size(), format, again);
    va_end(again);
    QUBReport("Nachweis: %s", text.data());
    s_reasons.emplace_back(text.data());
}

int Verify_Reason_Count(void)
{
    return (int)s_reasons.size();
}

const char* Verify_Reason(int index)
{
    return index >= 0 && index < (int)s_reasons.size() ? s_reasons[(size_t)index].c_str() : "";
}

void Note_Missing_Service(const char* what)
{
    if (!First_Verify_Note(what)) return;
    Report_Verify_Reason("%s ist in dieser Programmversion nicht verfügbar", what);
}

void Reset_Verify_Notes(void)
{
    s_noted.clear();
    s_reasons.clear();
}
