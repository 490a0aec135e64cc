// qub_backend_sdl.h - the SDL window back end (qub_backend_sdl.cpp).
#ifndef KX_PLATFORM_QUB_BACKEND_SDL_H
#define KX_PLATFORM_QUB_BACKEND_SDL_H

#include "platform/qub_gfx.h"

extern const QUB_Backend QUB_SDL_BACKEND;

#endif
