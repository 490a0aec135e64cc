// verihooks.cpp - the installed services of the verification run.
#include "app/verihooks.h"

static Verify_Services s_services;

void Set_Verify_Services(const Verify_Services* services)
{
    s_services = services ? *services : Verify_Services{};
}

const Verify_Services* Get_Verify_Services(void)
{
    return &s_services;
}
