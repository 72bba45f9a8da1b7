// The substitutes are one shared library, as the Windows pieces they stand for are shared by the
// simulator and every module it loads: a window the host creates is found by the module. On Windows
// the calls are the system's own, so each program and the module carry the thin layer themselves.
#pragma once

#ifdef _WIN32
#define MIRL_PLATFORM_API
#else
#define MIRL_PLATFORM_API __attribute__((visibility("default")))
#endif
