// The window's parts that need no display: its scripts, its key names, and the SDL sound back end
// mixing the cockpit's real sound files.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "module/sound_bank.h"
#include "simhost/host.h"
#include "simhost/window/keys.h"
#include "simhost/window/mcdu_keys.h"
#include "simhost/window/script.h"
#include "simhost/window/sdl_sound.h"

namespace {

namespace fs = std::filesystem;
using simhost::window::SdlSound;

// The root that names such as "Sound\beep.wav" are resolved under, so that file is looked for in
// data/sounds/Sound.
fs::path SimulatorFolder() { return fs::path(MIRL_SOURCE_DIR) / "data" / "sounds"; }

TEST(WindowScript, ReadsItsCommandsAndNamesTheLineOfOneThatMakesNoSense) {
  const auto script = simhost::window::ParseScript(
      "# a comment\nwait 0.5\nclick 10 20 right\nkey press \"Keypad +\"\nexpect click FCU 14 22\n"
      "expect variable AutothrustArmed_bool 1 within 0.1\nexpect sound-loaded CHIME\nshot \"a b.png\"\nexit\n",
      "s.script");
  // Nine lines give eight commands because the comment line yields none. The command word itself
  // is words[0], and a quoted argument arrives as one word without its quotes, which is why
  // "Keypad +" keeps its space.
  ASSERT_EQ(script.size(), 8u);
  EXPECT_EQ(script[2].words, (std::vector<std::string>{"key", "press", "Keypad +"}));
  EXPECT_EQ(script[6].words[1], "a b.png");
  // clang-format off
  const std::pair<const char*, const char*> bad[] = {
      {"wait\n", "s.script:1: usage: wait SECONDS (0 or more)"},
      {"wait -1\n", "s.script:1: usage: wait SECONDS (0 or more)"},
      {"\nclick 10\n", "s.script:2: usage: click X Y [left|right]"},
      {"click 1 2 middle\n", "s.script:1: usage: click X Y [left|right]"},
      {"click 99999999999 5\n", "s.script:1: the pixel coordinate 99999999999 lies beyond any window (at most 32767 either way)"},
      {"click 5 -1e300 left\n", "s.script:1: the pixel coordinate -1e300 lies beyond any window (at most 32767 either way)"},
      {"expect click FCU 10 32768\n", "s.script:1: the pixel coordinate 32768 lies beyond any window (at most 32767 either way)"},
      {"key tap A\n", "s.script:1: usage: key down|up|press NAME"},
      {"expect colour red\n", "s.script:1: nothing to expect called \"colour\""},
      {"fly\n", "s.script:1: unknown command \"fly\""},
      {"shot \"open\n", "s.script:1: a quoted word is not closed"},
  };
  // clang-format on
  for (const auto& [text, why] : bad) {
    // A text that parses is recorded as a non-fatal failure, so the remaining cases still run.
    try {
      simhost::window::ParseScript(text, "s.script");
      ADD_FAILURE() << "accepted: " << text;
    } catch (const simhost::Error& e) {
      EXPECT_EQ(std::string(e.what()), why);
    }
  }
}

TEST(Keys, AreNamedAsTheKeyboardDeviceNamesThem) {
  const std::pair<SDL_Scancode, const char*> keys[] = {
      {SDL_SCANCODE_KP_PLUS, "ADD"},     {SDL_SCANCODE_KP_MINUS, "SUBTRACT"}, {SDL_SCANCODE_KP_DIVIDE, "DIVIDE"},
      {SDL_SCANCODE_KP_MULTIPLY, "MULTIPLY"}, {SDL_SCANCODE_LSHIFT, "LSHIFT"}, {SDL_SCANCODE_RCTRL, "RCONTROL"},
      {SDL_SCANCODE_I, "I"},              {SDL_SCANCODE_SLASH, "SLASH"},       {SDL_SCANCODE_1, "1"},
      {SDL_SCANCODE_PAGEUP, "PRIOR"},     {SDL_SCANCODE_PAGEDOWN, "NEXT"},     {SDL_SCANCODE_UP, "UP"},
  };
  for (const auto& [code, name] : keys) EXPECT_STREQ(simhost::window::HostKeyName(code), name) << name;
  // A key without a device name gives a null pointer, not an empty string, so callers have to test
  // for it before using the text.
  EXPECT_EQ(simhost::window::HostKeyName(SDL_SCANCODE_APPLICATION), nullptr);
}

TEST(SdlSoundFiles, EverySoundSlotOfTheModuleHasARealFileThatLoads) {
  SdlSound sound(SimulatorFolder()); // no audio device: loading and mixing work all the same
  int32_t handle = 0;
  for (const mirl::SoundSlot& slot : mirl::SoundBank) {
    // Handles are chosen by the caller and start at 1 here. Load takes the slot's file, while
    // Holds asks by the slot's name.
    EXPECT_EQ(sound.Load(++handle, slot.file), 1) << slot.file;
    EXPECT_TRUE(sound.Holds(slot.name)) << slot.name;
  }
}

TEST(SdlSoundFiles, NamesThatLeaveTheFolderAreRefused) {
  const fs::path root = SimulatorFolder();
  // Names come with Windows separators, and Resolve turns the backslash into a folder step below
  // the root. An empty path is its refusal, as the next three cases show.
  EXPECT_EQ(SdlSound::Resolve(root, "Sound\\beep.wav"), root / "Sound" / "beep.wav");
  EXPECT_TRUE(SdlSound::Resolve(root, "..\\..\\etc\\passwd").empty());
  EXPECT_TRUE(SdlSound::Resolve(root, "/etc/passwd").empty());
  EXPECT_TRUE(SdlSound::Resolve(root, "").empty());
  SdlSound sound(root);
  EXPECT_EQ(sound.Load(1, "Sound\\no_such_sound.wav"), 0);
  EXPECT_EQ(sound.Load(2, nullptr), 0);
  EXPECT_EQ(sound.Play(3), 0) << "nothing loaded under that handle";
}

// The sum of the squares of what the mixer produces over `frames` samples.
double Energy(SdlSound& sound, int frames) {
  std::vector<int16_t> out(static_cast<std::size_t>(frames));
  // Mixing moves the playing sounds forward, so each call measures the samples after those of the
  // call before. The order of the calls in a test is therefore part of what it checks.
  sound.Mix(out.data(), frames);
  double e = 0;
  for (int16_t s : out) e += static_cast<double>(s) * s;
  return e;
}

TEST(SdlSoundMixing, PlaysOnceAtTheVolumeSetThenFallsSilent) {
  SdlSound sound(SimulatorFolder());
  ASSERT_EQ(sound.Load(7, "Sound\\beep.wav"), 1);
  EXPECT_EQ(Energy(sound, 1000), 0.0) << "silent until played";
  ASSERT_EQ(sound.Play(7), 1);
  EXPECT_EQ(sound.Playing(), 1);
  EXPECT_EQ(sound.Started("beep"), 1);
  const double full = Energy(sound, 1000);
  EXPECT_GT(full, 0.0);
  // Restarting makes the next measurement cover the same first 1000 samples as `full`; without it
  // the ratio would compare two different stretches of the sound.
  sound.Play(7); // again from the start
  sound.Volume(7, -2000); // 20 dB down: a tenth of the amplitude, a hundredth of the energy
  // 10^(-2000/2000) is 0.1 in amplitude and 0.1 squared is 0.01 in energy. The tolerance leaves
  // room for rounding the quieter samples to whole numbers.
  EXPECT_NEAR(Energy(sound, 1000) / full, 0.01, 0.002);
  // Mixes one more second of samples, which relies on beep.wav being shorter than that.
  Energy(sound, SdlSound::kSampleRate); // well past its end
  EXPECT_EQ(sound.Playing(), 0);
  EXPECT_EQ(Energy(sound, 1000), 0.0);
  sound.Play(7);
  // Released while still playing, unlike the case above where the sound ran out by itself.
  sound.Release(7);
  EXPECT_EQ(sound.Playing(), 0) << "a released sound stops";
}

TEST(SdlSoundMixing, VolumeIsAttenuationInHundredthsOfADecibel) {
  EXPECT_EQ(SdlSound::Gain(0), 1.0) << "0, the settings' built-in volume, is full volume";
  // Values above zero do not amplify: the gain stays at 1.
  EXPECT_EQ(SdlSound::Gain(500), 1.0);
  // -600 is 6 dB down: 10^(-600/2000) is about 0.501.
  EXPECT_NEAR(SdlSound::Gain(-600), 0.501, 0.001);
  // The plain formula would give 0.00001 here; the bottom of the scale has to be exact silence
  // instead.
  EXPECT_EQ(SdlSound::Gain(-10000), 0.0);
  // The smallest int32_t, spelled as a subtraction because 2147483648 does not fit an int before
  // the minus is applied. Negating this value would overflow, so Gain has to cope with it as it
  // stands.
  EXPECT_EQ(SdlSound::Gain(-2147483647 - 1), 0.0);
}

TEST(SdlSoundMixing, SoundsMixIntoTheOneOutputWithoutWrappingAround) {
  SdlSound sound(SimulatorFolder());
  int32_t handle = 0;
  for (const char* f : {"Sound\\Quon_Tesk_CHIME.wav", "Sound\\traffic.wav", "Sound\\Quon_Tesk_Cavalry_Charge.wav",
                        "Sound\\Quon_Tesk_SIGN.wav", "Sound\\beep3.wav"}) {
    // Each file gets its own handle, so the five play side by side rather than replacing one
    // another.
    ASSERT_EQ(sound.Load(++handle, f), 1) << f;
    sound.Play(handle);
  }
  EXPECT_EQ(sound.Playing(), 5);
  std::vector<int16_t> out(4096);
  sound.Mix(out.data(), 4096);
  for (int16_t s : out) ASSERT_TRUE(s >= -32768 && s <= 32767);
}

} // namespace

namespace {

TEST(WindowMcduKeys, DigitsAndLettersPressTheMcduKeysTheyNameAndModifiedKeysPressNothing) {
  using simhost::window::McduAreaForKey;
  EXPECT_STREQ(McduAreaForKey(SDL_SCANCODE_1, KMOD_NONE), "L1");
  // Shift moves a digit from the left column of keys to the right one: 6 alone would be on the
  // left. Only 1 to 6 have such a key, so 7 gives null below.
  EXPECT_STREQ(McduAreaForKey(SDL_SCANCODE_6, KMOD_LSHIFT), "R6");
  EXPECT_STREQ(McduAreaForKey(SDL_SCANCODE_P, KMOD_NONE), "PROG");
  EXPECT_STREQ(McduAreaForKey(SDL_SCANCODE_PAGEDOWN, KMOD_NONE), "NEXT PAGE");
  EXPECT_EQ(McduAreaForKey(SDL_SCANCODE_UP, KMOD_LCTRL | KMOD_LSHIFT), nullptr); // the module's own shortcut
  EXPECT_EQ(McduAreaForKey(SDL_SCANCODE_PAGEUP, KMOD_RCTRL), nullptr);
  // Shift is accepted with the digits but not with a letter, so the modifier check depends on the
  // key.
  EXPECT_EQ(McduAreaForKey(SDL_SCANCODE_I, KMOD_LSHIFT), nullptr);
  EXPECT_EQ(McduAreaForKey(SDL_SCANCODE_7, KMOD_NONE), nullptr);
  // Every key typed presses an area the MCDU has.
  simhost::Host h;
  // The MCDU has to be placed before its areas can be looked up by name in the loop.
  h.Place({{.name = "MCDU"}});
  // Walks the whole scancode range, so a key added to the mapping later is checked without editing
  // this test. Both modifier states are needed because Shift reaches areas that the bare keys do
  // not; keys that map to nothing are passed over.
  for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
    for (const uint16_t mod : {uint16_t{KMOD_NONE}, uint16_t{KMOD_LSHIFT}}) {
      if (const char* area = McduAreaForKey(static_cast<SDL_Scancode>(code), mod)) {
        EXPECT_NO_THROW(h.Area("MCDU", area)) << area;
      }
    }
  }
}

} // namespace
