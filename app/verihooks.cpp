// verihooks.cpp - the installed services of the verification run and the
// notes of a run.
#include "app/verihooks.h"

#include "platform/qeltwin.h"

#include <string>
#include <vector>

static Verify_Services s_services;
// Notes already said on standard error in this run.
static std::vector<std::string> s_noted;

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

void Note_Missing_Service(const char* what)
{
    if (!First_Verify_Note(what)) return;
    QUBReport("Nachweis: %s ist in dieser Programmversion nicht verfügbar", what);
}

void Reset_Verify_Notes(void)
{
    s_noted.clear();
}
