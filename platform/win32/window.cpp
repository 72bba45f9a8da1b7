// Windows and their messages on Windows: the system's own. A host's window is a hidden top-level
// window of its class (a message-only window would not be found by FindWindowA on Windows), whose
// procedure hands every message to the host's procedure and its context.
#include "platform/window.h"

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#undef CreateWindowA // the system's macro for CreateWindowExA

namespace platform {
namespace {

struct Answerer {
  WindowProcedure procedure;
  void* context;
};

LRESULT CALLBACK Route(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lparam);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  const auto* answerer = reinterpret_cast<const Answerer*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  // The host's messages are its own; the system's go to the default handling.
  if (answerer != nullptr && answerer->procedure != nullptr && message >= WM_USER)
    return answerer->procedure(answerer->context, message, wparam, lparam);
  return DefWindowProcA(window, message, wparam, lparam);
}

std::vector<std::string> registeredClasses;

bool Registered(const char* class_name) {
  for (const std::string& c : registeredClasses) {
    if (c == class_name) return true;
  }
  WNDCLASSA description{};
  description.lpfnWndProc = Route;
  description.hInstance = GetModuleHandleA(nullptr);
  description.lpszClassName = class_name;
  if (RegisterClassA(&description) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) return false;
  registeredClasses.emplace_back(class_name);
  return true;
}

} // namespace

WindowHandle FindWindowA(const char* class_name, const char* title) {
  if (class_name == nullptr) return 0;
  return reinterpret_cast<WindowHandle>(::FindWindowA(class_name, title));
}

intptr_t SendMessageA(WindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam) {
  if (window == 0) return 0;
  return ::SendMessageA(reinterpret_cast<HWND>(window), message, wparam, lparam);
}

bool IsWindow(WindowHandle window) { return window != 0 && ::IsWindow(reinterpret_cast<HWND>(window)); }

WindowHandle CreateWindowA(const char* class_name, WindowProcedure procedure, void* context) {
  if (class_name == nullptr || !Registered(class_name)) return 0;
  auto* answerer = new Answerer{procedure, context};
  HWND window = CreateWindowExA(0, class_name, class_name, WS_OVERLAPPEDWINDOW, 0, 0, 64, 64, nullptr, nullptr,
                                GetModuleHandleA(nullptr), answerer);
  if (window == nullptr) {
    delete answerer;
    return 0;
  }
  return reinterpret_cast<WindowHandle>(window);
}

void DestroyWindow(WindowHandle window) {
  if (!IsWindow(window)) return;
  const HWND handle = reinterpret_cast<HWND>(window);
  auto* answerer = reinterpret_cast<Answerer*>(GetWindowLongPtrA(handle, GWLP_USERDATA));
  ::DestroyWindow(handle);
  delete answerer;
}

} // namespace platform
