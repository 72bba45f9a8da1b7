// The sound bank against a scripted sound library: load order, play with reload, volume rules, release.
#include "module/sound_bank.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/library.h"
#include "simhost/os.h"
#include "simhost/sound_backend.h"
#include "tests/harness/cockpit.h"

namespace {

using mirl::Sound;

// Stands behind the FSSound.so beside the test program, which the module code in this program loads.
struct ScriptedBackend {
  std::vector<std::string> log;
  // The file last loaded under each handle, so that later calls, which carry only a handle, can be
  // logged by file name.
  std::map<int32_t, std::string> files;
  std::set<std::string> failing_loads;
  // How many more plays of a file are to fail.
  std::map<std::string, int> failing_plays;

  // The context pointer is the script_ address that SetUp puts first in backend_.
  static ScriptedBackend& Of(void* c) { return *static_cast<ScriptedBackend*>(c); }
  static int32_t Load(void* c, int32_t handle, const char* file) {
    auto& b = Of(c);
    const bool ok = !b.failing_loads.contains(file);
    b.log.push_back(std::string("load ") + file + (ok ? "" : " failed"));
    // A failed load records no name, so a handle that never loaded appears in the log as "?".
    if (ok) b.files[handle] = file;
    return ok ? 1 : 0;
  }
  static int32_t Play(void* c, int32_t handle) {
    auto& b = Of(c);
    const std::string f = b.files.count(handle) ? b.files[handle] : "?";
    // Counts down on every play. A count of 1 fails once and then succeeds; a file not in the map
    // starts at 0 and succeeds at once, and going below zero changes nothing.
    const bool ok = b.failing_plays[f]-- <= 0;
    b.log.push_back("play " + f + (ok ? "" : " failed"));
    return ok ? 1 : 0;
  }
  static void Volume(void* c, int32_t handle, int32_t v) {
    auto& b = Of(c);
    b.log.push_back("volume " + (b.files.count(handle) ? b.files[handle] : "?") + " " + std::to_string(v));
  }
  static void Release(void* c, int32_t handle) {
    auto& b = Of(c);
    b.log.push_back("release " + (b.files.count(handle) ? b.files[handle] : "?"));
  }
};

// Installs the scripted backend in the sound library before the module code uses it. The module
// and this fixture must end up with the same loaded library, or the log would stay empty.
class SoundBankTest : public testing::Test {
 protected:
  void SetUp() override {
    // A null argument restores the default search order, undoing any folder set earlier in the
    // process.
    platform::SetDllDirectoryA(nullptr); // the FSSound.so beside this program
    const auto library = simhost::os::ProgramFolder() / kSoundLibraryFile;
    std::string why;
    handle_ = simhost::os::OpenLibrary(library, why);
    // A fatal assertion ends SetUp here, but TearDown still runs, which is why it checks the
    // handle for null.
    ASSERT_NE(handle_, nullptr) << library << ": " << why;
    backend_ = {&script_, ScriptedBackend::Load, ScriptedBackend::Play, ScriptedBackend::Volume, ScriptedBackend::Release};
    // The library keeps a pointer to backend_, so the fixture has to detach it before its members
    // are destroyed.
    reinterpret_cast<FSSoundSetBackendFn>(simhost::os::SoundBackendEntry(handle_))(&backend_);
  }
  void TearDown() override {
    if (handle_ == nullptr) return;
    // Detaches the backend while the library is still open; the entry must not be called after
    // CloseLibrary.
    reinterpret_cast<FSSoundSetBackendFn>(simhost::os::SoundBackendEntry(handle_))(nullptr);
    simhost::os::CloseLibrary(handle_);
  }
  // Returns the calls logged so far and empties the log, so each check sees only what happened
  // since the last one.
  std::vector<std::string> TakeLog() { return std::exchange(script_.log, {}); }

  ScriptedBackend script_;
  SoundBackend backend_{};
  void* handle_ = nullptr;
};

TEST_F(SoundBankTest, LoadsTheThirteenSlotsInOrder) {
  // notch is the ninth slot. Its failure must not stop the loading, so the four slots after it
  // still appear in the log.
  script_.failing_loads = {"Sound\\notch.wav"};
  mirl::LoadSoundBank();
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{
                           "load Sound\\Quon_Tesk_CLICK.wav", "load Sound\\Button_Press.wav",
                           "load Sound\\Button_Pull.wav", "load Sound\\Quon_Tesk_set_flap.wav",
                           "load Sound\\Quon_Tesk_Cavalry_Charge.wav", "load Sound\\Quon_Tesk_Clicker.wav",
                           "load Sound\\Quon_Tesk_SIGN.wav", "load Sound\\Quon_Tesk_CHIME.wav",
                           "load Sound\\notch.wav failed", "load Sound\\beep.wav", "load Sound\\beep3.wav",
                           "load Sound\\traffic.wav", "load Sound\\Quon_Tesk_Retard.wav"}));
  EXPECT_EQ(mirl::SoundBank[static_cast<int>(Sound::notch)].loaded, 0);
  EXPECT_EQ(mirl::SoundBank[static_cast<int>(Sound::CHIME)].loaded, 1);
}

TEST_F(SoundBankTest, ASlotThatFailedToLoadStaysSilent) {
  script_.failing_loads = {"Sound\\notch.wav"};
  mirl::LoadSoundBank();
  TakeLog();
  mirl::PlaySound(Sound::notch);
  // An empty log means that the library is not asked at all: no play, and no new attempt to load.
  EXPECT_TRUE(TakeLog().empty());
}

TEST_F(SoundBankTest, APlayThatFailsReloadsTheSlotAndTriesOnceMore) {
  mirl::LoadSoundBank();
  TakeLog();
  // One failure only: the first play uses it up, the slot is loaded again, and the second play
  // succeeds.
  script_.failing_plays["Sound\\Quon_Tesk_CHIME.wav"] = 1;
  mirl::PlaySound(Sound::CHIME);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"play Sound\\Quon_Tesk_CHIME.wav failed",
                                                 "load Sound\\Quon_Tesk_CHIME.wav", "play Sound\\Quon_Tesk_CHIME.wav"}));
}

TEST_F(SoundBankTest, AFailedReloadSilencesTheSlotForGood) {
  mirl::LoadSoundBank();
  TakeLog();
  // Five failures are allowed but only one is used. The reload fails too, so there is no second
  // play, and the slot is marked as not loaded, which keeps the next PlaySound away from the
  // library.
  script_.failing_plays["Sound\\beep.wav"] = 5;
  script_.failing_loads = {"Sound\\beep.wav"};
  mirl::PlaySound(Sound::beep);
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{"play Sound\\beep.wav failed", "load Sound\\beep.wav failed"}));
  mirl::PlaySound(Sound::beep);
  EXPECT_TRUE(TakeLog().empty());
}

TEST_F(SoundBankTest, VolumeFollowsForMostSlotsIsZeroForTheAlarmsAndLeavesTwoAlone) {
  script_.failing_loads = {"Sound\\beep3.wav"};
  mirl::LoadSoundBank();
  TakeLog();
  mirl::SetSoundVolume(70);
  // Ten of thirteen slots get a call. Button_Pull and Retard are the two left alone, and beep3 is
  // missing because it did not load. Cavalry_Charge and traffic get 0 whatever volume is asked
  // for.
  EXPECT_EQ(TakeLog(), (std::vector<std::string>{
                           "volume Sound\\Quon_Tesk_CLICK.wav 70", "volume Sound\\Button_Press.wav 70",
                           "volume Sound\\Quon_Tesk_set_flap.wav 70", "volume Sound\\Quon_Tesk_Cavalry_Charge.wav 0",
                           "volume Sound\\Quon_Tesk_Clicker.wav 70", "volume Sound\\Quon_Tesk_SIGN.wav 70",
                           "volume Sound\\Quon_Tesk_CHIME.wav 70", "volume Sound\\notch.wav 70",
                           "volume Sound\\beep.wav 70", "volume Sound\\traffic.wav 0"}));
}

TEST_F(SoundBankTest, ReleaseCoversEverySlotWhateverItsFlag) {
  script_.failing_loads = {"Sound\\SIGN.wav", "Sound\\Quon_Tesk_SIGN.wav"};
  mirl::LoadSoundBank();
  TakeLog();
  mirl::ReleaseSoundBank();
  const auto log = TakeLog();
  // The SIGN slot did not load but is released like the others, so the count is the full thirteen
  // and the order is that of loading.
  EXPECT_EQ(log.size(), 13u);
  EXPECT_EQ(log.front(), "release Sound\\Quon_Tesk_CLICK.wav");
  EXPECT_EQ(log.back(), "release Sound\\Quon_Tesk_Retard.wav");
}

// Through the host: the FCU gauge loads at set-up and releases at shutdown.
TEST(SoundBankOnThePanel, FcuLoadsAtSetUpAndReleasesAtShutdown) {
  harness::Cockpit c{harness::Panel{"FCU"}};
  // No frame has run, so all thirteen loads come from the gauge's set-up alone.
  auto ops = c.SoundOps();
  ASSERT_EQ(ops.size(), 13u);
  EXPECT_EQ(ops.front(), "load CLICK");
  EXPECT_EQ(ops.back(), "load Retard");
  c.Unload();
  ops = c.SoundOps();
  // SoundOps() keeps its whole history, unlike TakeLog(): the 13 loads are followed by 13
  // releases, so index 13 is the first release.
  ASSERT_EQ(ops.size(), 26u);
  EXPECT_EQ(ops[13], "release CLICK");
}

TEST(SoundBankOnThePanel, WithoutFcuOrWithoutTheLibraryTheCockpitIsSilent) {
  harness::Cockpit no_fcu{harness::Panel{"PFD", "KB", "E/WD"}};
  no_fcu.Advance(1.0);
  EXPECT_TRUE(no_fcu.SoundOps().empty());
  // Here the FCU is on the panel but the library cannot be found. Set-up, a second of frames and
  // the shutdown must all get through without it.
  harness::Cockpit no_library{harness::Panel{"FCU", "KB"}, {.sound_library = false}};
  no_library.Advance(1.0);
  no_library.Unload();
  EXPECT_TRUE(no_library.SoundOps().empty());
}

} // namespace
