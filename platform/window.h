// Top-level windows found by class name and synchronous window messages: how the module reaches the
// simulator's interface module. Windows here are entries in a process-wide registry.
#pragma once

#include <cstdint>

#include "platform/export.h"

namespace platform {

using WindowHandle = uintptr_t; // 0 = none
using WindowProcedure = intptr_t (*)(void* context, uint32_t message, uintptr_t wparam, intptr_t lparam);

// The most recently created window of this class that still exists, or 0.
MIRL_PLATFORM_API WindowHandle FindWindowA(const char* class_name, const char* title);
// Calls the window's procedure and returns its answer; 0 for a window that does not exist.
MIRL_PLATFORM_API intptr_t SendMessageA(WindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam);

// Whether the window exists.
MIRL_PLATFORM_API bool IsWindow(WindowHandle window);

// For hosts: a window of a class, answering through `procedure`.
MIRL_PLATFORM_API WindowHandle CreateWindowA(const char* class_name, WindowProcedure procedure, void* context);
MIRL_PLATFORM_API void DestroyWindow(WindowHandle window);

} // namespace platform
