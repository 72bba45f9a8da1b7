// The keyboard device on Windows: DirectInput 8 itself. Our handles are the system's interfaces,
// each call the method it names; the keyboard read is the real one.
#include "platform/keyboard.h"

#define DIRECTINPUT_VERSION 0x0800
#include <dinput.h>
#include <windows.h>

#include <cstring>

// The system's names for the interfaces, spelled out: the header maps the plain names to the
// ANSI ones by macro, which would also rename ours.
#undef IDirectInput8
#undef IDirectInputDevice8

namespace platform {

namespace {

::IDirectInput8A* Real(IDirectInput8* input) { return reinterpret_cast<::IDirectInput8A*>(input); }
::IDirectInputDevice8A* Real(IDirectInputDevice8* device) { return reinterpret_cast<::IDirectInputDevice8A*>(device); }

::GUID SystemGuid(const GUID& g) {
  static_assert(sizeof(::GUID) == sizeof(GUID));
  ::GUID out;
  std::memcpy(&out, &g, sizeof out);
  return out;
}

} // namespace

ModuleHandle GetModuleHandleA(const char* name) { return reinterpret_cast<ModuleHandle>(::GetModuleHandleA(name)); }

HRESULT DirectInput8Create(ModuleHandle instance, uint32_t version, const GUID& interface_id, IDirectInput8** out,
                           void* outer) {
  if (out == nullptr) return DIERR_INVALIDPARAM;
  *out = nullptr;
  const ::GUID id = SystemGuid(interface_id);
  void* made = nullptr;
  const ::HRESULT answer =
      ::DirectInput8Create(static_cast<HINSTANCE>(instance), version, id, &made, static_cast<LPUNKNOWN>(outer));
  if (answer == DI_OK) *out = static_cast<IDirectInput8*>(made);
  return answer;
}

HRESULT CreateDevice(IDirectInput8* input, const GUID& device, IDirectInputDevice8** out, void* outer) {
  if (out == nullptr) return DIERR_INVALIDPARAM;
  *out = nullptr;
  if (input == nullptr) return DIERR_INVALIDPARAM;
  ::IDirectInputDevice8A* made = nullptr;
  const ::HRESULT answer = Real(input)->CreateDevice(SystemGuid(device), &made, static_cast<LPUNKNOWN>(outer));
  if (answer == DI_OK) *out = reinterpret_cast<IDirectInputDevice8*>(made);
  return answer;
}

HRESULT SetDataFormat(IDirectInputDevice8* device, const DIDATAFORMAT* format) {
  if (device == nullptr || format == nullptr) return DIERR_INVALIDPARAM;
  // Ours stands for the system's standard keyboard format, which the system describes itself.
  if (format != &c_dfDIKeyboard) return DIERR_INVALIDPARAM;
  return Real(device)->SetDataFormat(&::c_dfDIKeyboard);
}

HRESULT SetCooperativeLevel(IDirectInputDevice8* device, WindowHandle window, uint32_t flags) {
  if (device == nullptr) return DIERR_INVALIDPARAM;
  return Real(device)->SetCooperativeLevel(reinterpret_cast<HWND>(window), flags);
}

HRESULT Acquire(IDirectInputDevice8* device) {
  if (device == nullptr) return DIERR_INVALIDPARAM;
  return Real(device)->Acquire();
}

HRESULT Unacquire(IDirectInputDevice8* device) {
  if (device == nullptr) return DIERR_INVALIDPARAM;
  return Real(device)->Unacquire();
}

HRESULT GetDeviceState(IDirectInputDevice8* device, uint32_t size, void* data) {
  if (device == nullptr || data == nullptr) return DIERR_INVALIDPARAM;
  return Real(device)->GetDeviceState(size, data);
}

uint32_t Release(IDirectInputDevice8* device) { return device == nullptr ? 0 : Real(device)->Release(); }
uint32_t Release(IDirectInput8* input) { return input == nullptr ? 0 : Real(input)->Release(); }

// The system's keyboard is what every device reads.
void AttachKeyboard(WindowHandle, const KeyboardSource*) {}

} // namespace platform
