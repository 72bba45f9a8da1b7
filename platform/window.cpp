/*
 * Keeps the created windows in one in-memory list, oldest first. Creation appends an entry under a
 * new handle, lookup by class returns that handle, and sending a message calls the entry's
 * procedure directly, on the caller's thread. Destruction removes the entry, after which its
 * handle finds nothing.
 */
#include "platform/window.h"

#include <algorithm>
#include <string>
#include <vector>

namespace platform {
namespace {

struct Window {
  WindowHandle handle;
  std::string class_name;
  WindowProcedure procedure;
  void* context;
};

std::vector<Window> windows;
WindowHandle lastHandle = 0x10000; // well away from 0 and small integers

} // namespace

WindowHandle FindWindowA(const char* class_name, const char*) {
  if (class_name == nullptr) return 0;
  for (auto w = windows.rbegin(); w != windows.rend(); ++w) {
    if (w->class_name == class_name) return w->handle;
  }
  return 0;
}

intptr_t SendMessageA(WindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam) {
  for (const Window& w : windows) {
    // The entry is not read again after the call, so a procedure may itself create or destroy
    // windows.
    if (w.handle == window) return w.procedure ? w.procedure(w.context, message, wparam, lparam) : 0;
  }
  return 0;
}

bool IsWindow(WindowHandle window) {
  return std::any_of(windows.begin(), windows.end(), [&](const Window& w) { return w.handle == window; });
}

WindowHandle CreateWindowA(const char* class_name, WindowProcedure procedure, void* context) {
  if (class_name == nullptr) return 0;
  // Counts on from the last handle, so the first is 0x10010, and a destroyed window's number is
  // not handed to the next one.
  lastHandle += 0x10;
  windows.push_back({lastHandle, class_name, procedure, context});
  return lastHandle;
}

void DestroyWindow(WindowHandle window) {
  std::erase_if(windows, [&](const Window& w) { return w.handle == window; });
}

} // namespace platform
