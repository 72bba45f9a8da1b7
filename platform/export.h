// The substitutes are one shared library, as the Windows pieces they stand for are shared by the
// simulator and every module it loads: a window the host creates is found by the module.
#pragma once

#define MIRL_PLATFORM_API __attribute__((visibility("default")))
