#include "cockpit/keyboard.h"

#include <array>
#include <cstring>
#include <iterator>

#include "cockpit/gauges.h"
#include "module/cockpit_state.h"
#include "module/host_access.h"
#include "platform/keyboard.h"
#include "platform/window.h"

namespace mirl {
namespace {

using namespace platform;

enum class Modifiers { Neither, ShiftOnly, CtrlOnly, Both };

struct Shortcut {
  const char* keys;
  uint8_t code;
  Modifiers modifiers;
  const char* gauge;
  const char* area; // the control's mouse area, whose handler a click runs
};

// Tested in this order; the first that matches acts.
// clang-format off
constexpr Shortcut kShortcuts[] = {
    {.keys = "numeric-pad +", .code = DIK_ADD, .modifiers = Modifiers::Neither, .gauge = "MCP",
     .area = "range knob right"},
    {.keys = "numeric-pad -", .code = DIK_SUBTRACT, .modifiers = Modifiers::Neither, .gauge = "MCP",
     .area = "range knob left"},
    {.keys = "numeric-pad /", .code = DIK_DIVIDE, .modifiers = Modifiers::Neither, .gauge = "MCP",
     .area = "mode knob left"},
    {.keys = "numeric-pad *", .code = DIK_MULTIPLY, .modifiers = Modifiers::Neither, .gauge = "MCP",
     .area = "mode knob right"},
    {.keys = "Shift+I", .code = DIK_I, .modifiers = Modifiers::ShiftOnly, .gauge = "Page Keys", .area = "INTEG LT"},
    {.keys = "Shift+T", .code = DIK_T, .modifiers = Modifiers::ShiftOnly, .gauge = "Page Keys", .area = "TO CONFIG"},
    {.keys = "Shift+C", .code = DIK_C, .modifiers = Modifiers::ShiftOnly, .gauge = "Page Keys", .area = "CLR"},
    {.keys = "Ctrl+Shift+/", .code = DIK_SLASH, .modifiers = Modifiers::Both, .gauge = "Page Keys",
     .area = "EMER CANC"},
    {.keys = "Ctrl+Shift+1", .code = DIK_1, .modifiers = Modifiers::Both, .gauge = "Engine Starters",
     .area = "ENG 1 master lever"},
    {.keys = "Ctrl+Shift+2", .code = DIK_2, .modifiers = Modifiers::Both, .gauge = "Engine Starters",
     .area = "ENG 2 master lever"},
    {.keys = "Ctrl+Page Up", .code = DIK_PRIOR, .modifiers = Modifiers::CtrlOnly, .gauge = "Spoilers",
     .area = "lever up"},
    {.keys = "Ctrl+Page Down", .code = DIK_NEXT, .modifiers = Modifiers::CtrlOnly, .gauge = "Spoilers",
     .area = "lever down"},
    {.keys = "Ctrl+Shift+F", .code = DIK_F, .modifiers = Modifiers::Both, .gauge = "Radio", .area = "transfer"},
    {.keys = "Ctrl+Shift+Up", .code = DIK_UP, .modifiers = Modifiers::Both, .gauge = "MCDU", .area = "up arrow"},
    {.keys = "Ctrl+Shift+Down", .code = DIK_DOWN, .modifiers = Modifiers::Both, .gauge = "MCDU",
     .area = "down arrow"},
};
// clang-format on

// The simulator reads the same keyboard: the device shares it, and reads it only while the
// simulator's window has the focus, so keys typed into another program press nothing.
constexpr uint32_t kCooperation = DISCL_NONEXCLUSIVE | DISCL_FOREGROUND;
// A device that keeps reporting lost input is asked again this many times a call at most.
constexpr int kReacquireLimit = 4;

IDirectInput8* Input = nullptr;
IDirectInputDevice8* Keyboard = nullptr;
int32_t KeyboardReady = 0;
WindowHandle MainWindow = 0;
uint8_t Keys[kKeyboardStateSize];

bool Down(uint8_t code) { return (Keys[code] & kKeyDown) != 0; }

constexpr Modifiers ModifiersOf(bool shift, bool ctrl) {
  return shift ? (ctrl ? Modifiers::Both : Modifiers::ShiftOnly) : (ctrl ? Modifiers::CtrlOnly : Modifiers::Neither);
}

// The shortcuts of each combination of modifiers, in table order: a poll tests only those the
// modifiers held allow, as testing every row in order would find.
constexpr int kModifierCombinations = 4;
static_assert(static_cast<int>(Modifiers::Both) == kModifierCombinations - 1, "one row list per combination");
constexpr int kShortcutCount = static_cast<int>(std::size(kShortcuts));
struct ShortcutsOf {
  int count = 0;
  int rows[kShortcutCount] = {};
};
constexpr std::array<ShortcutsOf, kModifierCombinations> kShortcutsByModifiers = [] {
  std::array<ShortcutsOf, kModifierCombinations> by{};
  for (int i = 0; i < kShortcutCount; ++i) {
    ShortcutsOf& of = by[static_cast<std::size_t>(kShortcuts[i].modifiers)];
    of.rows[of.count++] = i;
  }
  return by;
}();

void ReleaseDevice() {
  if (Keyboard != nullptr) {
    Unacquire(Keyboard);
    Release(Keyboard);
    Keyboard = nullptr;
  }
}

} // namespace

void KeyboardSetUp(uintptr_t main_window) {
  if (KeyboardReady) return;
  if (MainWindow == 0) MainWindow = main_window;
  if (MainWindow == 0) return;
  if (Input == nullptr && DirectInput8Create(GetModuleHandleA(nullptr), DIRECTINPUT_VERSION, IID_IDirectInput8A, &Input,
                                             nullptr) != DI_OK) {
    Input = nullptr;
    return;
  }
  if (CreateDevice(Input, GUID_SysKeyboard, &Keyboard, nullptr) != DI_OK) {
    Keyboard = nullptr;
    return;
  }
  // A device that takes neither the format nor the window cannot be read: given back, tried again.
  if (SetDataFormat(Keyboard, &c_dfDIKeyboard) != DI_OK ||
      SetCooperativeLevel(Keyboard, MainWindow, kCooperation) != DI_OK) {
    ReleaseDevice();
    return;
  }
  // Refused now, it is asked again when a read fails.
  Acquire(Keyboard);
  KeyboardReady = 1;
}

void KeyboardPoll() {
  if (!KeyboardReady || Keyboard == nullptr) return;
  // A successful read fills every key; after a failed one the keys are not looked at.
  if (GetDeviceState(Keyboard, sizeof Keys, Keys) != DI_OK) {
    for (int tries = 0; tries < kReacquireLimit && Acquire(Keyboard) == DIERR_INPUTLOST; ++tries) {
    }
    return;
  }
  const bool shift = Down(DIK_LSHIFT) || Down(DIK_RSHIFT);
  const bool ctrl = Down(DIK_LCONTROL) || Down(DIK_RCONTROL);
  const ShortcutsOf& allowed = kShortcutsByModifiers[static_cast<std::size_t>(ModifiersOf(shift, ctrl))];
  for (int i = 0; i < allowed.count; ++i) {
    const Shortcut& s = kShortcuts[allowed.rows[i]];
    if (!Down(s.code)) continue;
    // A combination held down acts once; the next acts only after every listed one is up.
    if (!State.ShortcutHeld) PressControl(s.gauge, s.area);
    State.ShortcutHeld = 1;
    return;
  }
  State.ShortcutHeld = 0;
}

void KeyboardRelease() {
  ReleaseDevice();
  if (Input != nullptr) {
    Release(Input);
    Input = nullptr;
  }
  KeyboardReady = 0;
}

bool PressControl(const char* gauge, const char* area) {
  for (mirl::GaugeRow* const* g = mirl::GaugeRows; *g != nullptr; ++g) {
    if ((*g)->name == nullptr || std::strcmp((*g)->name, gauge) != 0) continue;
    for (int32_t i = 0; i < (*g)->mouse_area_count && (*g)->mouse_areas != nullptr; ++i) {
      mirl::MouseAreaRow& a = (*g)->mouse_areas[i];
      if (a.kind == mirl::MouseAreaKind::EndList) break;
      if (a.kind != mirl::MouseAreaKind::Child || a.name == nullptr || std::strcmp(a.name, area) != 0) continue;
      if (a.handler != nullptr)
        a.handler(&a, host::MouseLeftClick);
      else if (a.event != 0)
        Send(static_cast<host::Event>(a.event));
      else
        return false;
      return true;
    }
    return false;
  }
  return false;
}

} // namespace mirl
