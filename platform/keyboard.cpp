/*
 * Emulates the DirectInput keyboard on top of key sources that a host attaches to windows. A
 * device must be given a data format before it can be acquired, and must be acquired before it can
 * be read. It stores only its window, and the shared attachment list is searched at each
 * acquisition and read, so a source attached or detached later takes effect without touching the
 * device.
 */
#include "platform/keyboard.h"

#include <cstring>
#include <vector>

namespace platform {

struct IDirectInput8 {
  uint32_t references = 1;
};

struct IDirectInputDevice8 {
  uint32_t references = 1;
  bool formatted = false;
  WindowHandle window = 0;
  bool acquired = false;
};

namespace {

struct Attachment {
  WindowHandle window;
  const KeyboardSource* source;
};
// Holds at most one entry per window, because AttachKeyboard erases the old one before adding. The
// source pointers are borrowed.
std::vector<Attachment> attachments;

// Stands for the program's module; only its being there matters.
char programModule;

bool Same(const GUID& a, const GUID& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

const KeyboardSource* SourceOf(WindowHandle window) {
  for (const Attachment& a : attachments) {
    if (a.window == window) return a.source;
  }
  return nullptr;
}

} // namespace

ModuleHandle GetModuleHandleA(const char* name) { return name == nullptr ? &programModule : nullptr; }

HRESULT DirectInput8Create(ModuleHandle instance, uint32_t version, const GUID& interface_id, IDirectInput8** out,
                           void*) {
  if (out == nullptr) return DIERR_INVALIDPARAM;
  *out = nullptr;
  if (instance == nullptr) return DIERR_INVALIDPARAM;
  if (version != DIRECTINPUT_VERSION) return DIERR_OLDDIRECTINPUTVERSION;
  if (!Same(interface_id, IID_IDirectInput8A)) return DIERR_INVALIDPARAM;
  *out = new IDirectInput8;
  return DI_OK;
}

HRESULT CreateDevice(IDirectInput8* input, const GUID& device, IDirectInputDevice8** out, void*) {
  if (out == nullptr) return DIERR_INVALIDPARAM;
  *out = nullptr;
  if (input == nullptr) return DIERR_INVALIDPARAM;
  // The device keeps no link to the interface object, so either can be released first.
  if (!Same(device, GUID_SysKeyboard)) return DIERR_DEVICENOTREG;
  *out = new IDirectInputDevice8;
  return DI_OK;
}

HRESULT SetDataFormat(IDirectInputDevice8* device, const DIDATAFORMAT* format) {
  if (device == nullptr || format == nullptr || format->data_size != kKeyboardStateSize) return DIERR_INVALIDPARAM;
  // Format and window can change only while the device is not acquired; callers go through
  // Unacquire first.
  if (device->acquired) return DIERR_ACQUIRED;
  device->formatted = true;
  return DI_OK;
}

HRESULT SetCooperativeLevel(IDirectInputDevice8* device, WindowHandle window, uint32_t flags) {
  if (device == nullptr) return DIERR_INVALIDPARAM;
  const uint32_t access = flags & (DISCL_EXCLUSIVE | DISCL_NONEXCLUSIVE);
  const uint32_t focus = flags & (DISCL_FOREGROUND | DISCL_BACKGROUND);
  // Each pair needs exactly one flag. 0x6 passes as access 2 and focus 4, while 0x7 gives access
  // 3, which matches neither and is refused.
  if ((access != DISCL_EXCLUSIVE && access != DISCL_NONEXCLUSIVE) ||
      (focus != DISCL_FOREGROUND && focus != DISCL_BACKGROUND))
    return DIERR_INVALIDPARAM;
  if (!IsWindow(window)) return E_HANDLE;
  if (device->acquired) return DIERR_ACQUIRED;
  device->window = window;
  return DI_OK;
}

HRESULT Acquire(IDirectInputDevice8* device) {
  if (device == nullptr || !device->formatted) return DIERR_INVALIDPARAM;
  if (device->acquired) return DI_NOEFFECT;
  // With no source, or one without an acquire callback, the acquisition is granted.
  if (const KeyboardSource* s = SourceOf(device->window); s != nullptr && s->acquire != nullptr) {
    const HRESULT answer = s->acquire(s->context);
    // Only negative codes are failures, so a positive answer such as DI_NOEFFECT still acquires
    // and the caller gets DI_OK.
    if (answer < 0) return answer;
  }
  device->acquired = true;
  return DI_OK;
}

HRESULT Unacquire(IDirectInputDevice8* device) {
  if (device == nullptr) return DIERR_INVALIDPARAM;
  if (!device->acquired) return DI_NOEFFECT;
  device->acquired = false;
  return DI_OK;
}

HRESULT GetDeviceState(IDirectInputDevice8* device, uint32_t size, void* data) {
  if (device == nullptr || data == nullptr || size != kKeyboardStateSize) return DIERR_INVALIDPARAM;
  if (!device->acquired) return DIERR_NOTACQUIRED;
  auto* keys = static_cast<uint8_t*>(data);
  // Cleared first so that a window without a source reads as all keys up, and a source need only
  // set the keys that are down.
  std::memset(keys, 0, size);
  const KeyboardSource* s = SourceOf(device->window);
  if (s == nullptr || s->state == nullptr) return DI_OK;
  const HRESULT answer = s->state(s->context, keys, size);
  // Only lost input drops the acquisition. Later reads then answer DIERR_NOTACQUIRED until Acquire
  // succeeds; other failures leave the device acquired.
  if (answer == DIERR_INPUTLOST) device->acquired = false;
  return answer;
}

uint32_t Release(IDirectInputDevice8* device) {
  if (device == nullptr) return 0;
  if (--device->references > 0) return device->references;
  delete device;
  return 0;
}

uint32_t Release(IDirectInput8* input) {
  if (input == nullptr) return 0;
  if (--input->references > 0) return input->references;
  delete input;
  return 0;
}

void AttachKeyboard(WindowHandle window, const KeyboardSource* source) {
  // Erasing first makes a second attach replace the source, and makes a null source a plain
  // detach.
  std::erase_if(attachments, [&](const Attachment& a) { return a.window == window; });
  if (source != nullptr) attachments.push_back({window, source});
}

} // namespace platform
