// qub_backend_headless.h - the headless back end: events from the event script, no window
// (qub_backend_headless.cpp).
#ifndef KX_PLATFORM_QUB_BACKEND_HEADLESS_H
#define KX_PLATFORM_QUB_BACKEND_HEADLESS_H

#include "platform/qub_gfx.h"

extern const QUB_Backend QUB_HEADLESS_BACKEND;

#endif
