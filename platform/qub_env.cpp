// placeholder until the services land
#include "platform/qeltwin.h"
#include <cstdlib>
const char* QUBGetEnv(const char* name) { return name ? getenv(name) : nullptr; }
int QUBGetUserString(const char*, char*, int) { return 0; }
