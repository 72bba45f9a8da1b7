// The keyboard device as DirectInput 8 offers it: an interface object creates the system keyboard's
// device, which takes the standard 256-byte data format, cooperates with a top-level window, is
// acquired, and then gives the state of every key in one read (bit 7 of a key's byte set while the
// key is down). Calls take the arguments of the COM methods they stand for and answer with the
// same result codes, so that on Windows each becomes a pass-through.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/export.h"
#include "platform/window.h"

namespace platform {

using HRESULT = int32_t;

inline constexpr HRESULT DI_OK = 0;
inline constexpr HRESULT DI_NOEFFECT = 1; // S_FALSE: nothing to do, already so
inline constexpr HRESULT DIERR_INPUTLOST = static_cast<HRESULT>(0x8007001Eu);
inline constexpr HRESULT DIERR_NOTACQUIRED = static_cast<HRESULT>(0x8007000Cu);
inline constexpr HRESULT DIERR_ACQUIRED = static_cast<HRESULT>(0x800700AAu);
inline constexpr HRESULT DIERR_INVALIDPARAM = static_cast<HRESULT>(0x80070057u);
inline constexpr HRESULT DIERR_OTHERAPPHASPRIO = static_cast<HRESULT>(0x80070005u);
inline constexpr HRESULT DIERR_OLDDIRECTINPUTVERSION = static_cast<HRESULT>(0x8007047Eu);
inline constexpr HRESULT DIERR_DEVICENOTREG = static_cast<HRESULT>(0x80040154u);
inline constexpr HRESULT E_HANDLE = static_cast<HRESULT>(0x80070006u);

inline constexpr uint32_t DIRECTINPUT_VERSION = 0x0800;

// SetCooperativeLevel flags: one of the first pair and one of the second.
enum CooperativeLevel : uint32_t {
  DISCL_EXCLUSIVE = 0x1,
  DISCL_NONEXCLUSIVE = 0x2,
  DISCL_FOREGROUND = 0x4,
  DISCL_BACKGROUND = 0x8,
};

struct GUID {
  uint32_t data1;
  uint16_t data2, data3;
  uint8_t data4[8];
};
inline constexpr GUID IID_IDirectInput8A{0xBF798030, 0x483A, 0x4DA2, {0xAA, 0x99, 0x5D, 0x64, 0xED, 0x36, 0x97, 0x00}};
inline constexpr GUID GUID_SysKeyboard{0x6F1D2B61, 0xD5A0, 0x11CF, {0xBF, 0xC7, 0x44, 0x45, 0x53, 0x54, 0x00, 0x00}};

// The data format a device reads in; c_dfDIKeyboard is the standard keyboard's.
struct DIDATAFORMAT {
  uint32_t size, object_size, flags, data_size, object_count;
  const void* objects;
};
MIRL_PLATFORM_API extern const DIDATAFORMAT c_dfDIKeyboard;

inline constexpr uint32_t kKeyboardStateSize = 256;
inline constexpr uint8_t kKeyDown = 0x80;

// The keys by their DirectInput names: DIK_ADD, DIK_LSHIFT, DIK_PRIOR ...
#define KEY(name, code) inline constexpr uint8_t DIK_##name = code;
#include "platform/keyboard_keys.def"
#undef KEY

struct KeyName {
  const char* name; // without "DIK_"
  uint8_t code;
};
inline constexpr KeyName kKeyNames[] = {
#define KEY(name, code) {#name, code},
#include "platform/keyboard_keys.def"
#undef KEY
};

// The key state byte of a DirectInput key name ("ADD", "LSHIFT"), or 0 for a name it does not have.
constexpr uint8_t KeyCode(std::string_view name) {
  for (const KeyName& k : kKeyNames) {
    if (name == k.name) return k.code;
  }
  return 0;
}

struct IDirectInput8;
struct IDirectInputDevice8;
using ModuleHandle = void*;

// The running program's module for a null name, as the interface wants its owner.
MIRL_PLATFORM_API ModuleHandle GetModuleHandleA(const char* name);

MIRL_PLATFORM_API HRESULT DirectInput8Create(ModuleHandle instance, uint32_t version, const GUID& interface_id,
                                             IDirectInput8** out, void* outer);
MIRL_PLATFORM_API HRESULT CreateDevice(IDirectInput8* input, const GUID& device, IDirectInputDevice8** out,
                                       void* outer);
MIRL_PLATFORM_API HRESULT SetDataFormat(IDirectInputDevice8* device, const DIDATAFORMAT* format);
MIRL_PLATFORM_API HRESULT SetCooperativeLevel(IDirectInputDevice8* device, WindowHandle window, uint32_t flags);
MIRL_PLATFORM_API HRESULT Acquire(IDirectInputDevice8* device);
MIRL_PLATFORM_API HRESULT Unacquire(IDirectInputDevice8* device);
// Reads the whole key state; a device that lost its input must be acquired again.
MIRL_PLATFORM_API HRESULT GetDeviceState(IDirectInputDevice8* device, uint32_t size, void* data);
// Each returns the references left; the object is gone at 0.
MIRL_PLATFORM_API uint32_t Release(IDirectInputDevice8* device);
MIRL_PLATFORM_API uint32_t Release(IDirectInput8* input);

// For hosts: the keyboard that devices cooperating with `window` read. `acquire` answers each
// acquisition (DI_OK to grant it); `state` fills the 256 key bytes and answers DI_OK, or a failure
// such as DIERR_INPUTLOST. A window without a keyboard reads every key up.
struct KeyboardSource {
  void* context;
  HRESULT (*acquire)(void* context);
  HRESULT (*state)(void* context, uint8_t* keys, uint32_t size);
};
// Null detaches. The source must outlive its attachment.
MIRL_PLATFORM_API void AttachKeyboard(WindowHandle window, const KeyboardSource* source);

} // namespace platform
