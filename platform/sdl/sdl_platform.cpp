#include "platform/sdl/sdl_platform.h"

std::unique_ptr<TPlatform> CreateSdlPlatform(const char*) { return nullptr; }
