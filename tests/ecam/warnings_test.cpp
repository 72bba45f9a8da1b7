// The master warning and master caution lights: flashing, sounds, acknowledgement and its expiry,
// the caution latch, and the stall threshold parameter.
#include <string>
#include <vector>

#include "module/bitmaps.h"
#include "tests/ecam/ecam_fixture.h"

namespace {

using namespace ecam_test;

// Lights adds to the caller's log without clearing it, and its frame numbers start again at 0 with
// every call, so "@0" means the first frame of that call, not of the test.
class MasterLights : public Ecam {
 public:
  // The warning light's picture and the sounds started, over `updates` frames.
  std::string Lights(int updates, SoundLog& sounds) {
    std::string pictures;
    for (int i = 0; i < updates; ++i) {
      c.Frame();
      pictures += c.ValueOf("Warnings", "MASTER WARN light") == 1 ? '#' : '.';
      // Reading after each frame gives a sound the number of the frame that started it. This
      // relies on Sounds handing over only what is new since the last read.
      for (const std::string& s : c.Sounds()) sounds.push_back(s + "@" + std::to_string(i));
    }
    return pictures;
  }
};

TEST_F(MasterLights, AWarningFlashesNineOnNineOffAndSoundsAtTheStartOfEveryPeriod) {
  SetState("WarningActive", 1);
  SoundLog sounds;
  // The first lit stretch has 8 frames, not 9: lit 0 to 7, dark 8 to 16, lit 17 to 25, dark 26 to
  // 34, lit at 35. The second lit stretch therefore begins one frame before the second charge, at
  // 18.
  EXPECT_EQ(Lights(36, sounds), "########.........#########.........#");
  EXPECT_EQ(sounds, (SoundLog{"Cavalry_Charge@0", "Cavalry_Charge@18"}));
  EXPECT_TRUE(c.Host().Element("Warnings", "MASTER WARN light").flags & host::ImageUseBright);
  SetState("WarningActive", 0);
  sounds.clear();
  EXPECT_EQ(Lights(3, sounds), "...");
  EXPECT_EQ(sounds, SoundLog{});
  EXPECT_FALSE(c.Host().Element("Warnings", "MASTER WARN light").flags & host::ImageUseBright);
}

TEST_F(MasterLights, CloseTrafficSoundsTrafficInsteadOfTheCavalryCharge) {
  SetState("TrafficAlert", 1);
  SetState("WarningActive", 1);
  SoundLog sounds;
  Lights(19, sounds);
  EXPECT_EQ(sounds, (SoundLog{"traffic@0", "traffic@18"}));
}

TEST_F(MasterLights, EmerCancMakesItSteadyAndSilentUntil1080UpdatesHavePassed) {
  SetState("WarningActive", 1);
  SoundLog sounds;
  Lights(5, sounds);
  c.Click("Page Keys", "EMER CANC");
  // Reading the sounds and dropping the result keeps anything started up to the click out of the
  // silent stretch checked next.
  c.Sounds();
  sounds.clear();
  const std::string steady = Lights(1080, sounds);
  EXPECT_EQ(steady, std::string(1080, '#'));
  EXPECT_EQ(sounds, SoundLog{});
  EXPECT_EQ(c.State("WarningAck"), "1");
  // Update 1081 still shows the light lit although it drops the acknowledgement; flashing and
  // charge begin afresh with the next update.
  EXPECT_EQ(Lights(1, sounds), "#");
  EXPECT_EQ(c.State("WarningAck"), "0") << "re-armed after the 1081st update";
  EXPECT_EQ(sounds, SoundLog{});
  EXPECT_EQ(Lights(18, sounds), "########.........#");
  EXPECT_EQ(sounds, SoundLog{"Cavalry_Charge@0"});
}

TEST_F(MasterLights, AWarningThatEndsTakesItsAcknowledgementWithIt) {
  SetState("WarningActive", 1);
  c.Frame();
  c.Click("Page Keys", "EMER CANC");
  c.Frame();
  SetState("WarningActive", 0);
  c.Frame();
  EXPECT_EQ(c.State("WarningAck"), "0");
  c.Sounds();
  SetState("WarningActive", 1);
  SoundLog sounds;
  EXPECT_EQ(Lights(2, sounds), "##");
  EXPECT_EQ(sounds, SoundLog{"Cavalry_Charge@0"}) << "a new warning sounds at once";
}

TEST_F(MasterLights, EachCautionBeepsOnceHoweverLongItLasts) {
  std::vector<double> pictures;
  // Two runs of 1 with a 0 between them give two beeps for five lit frames; the sounds are read
  // once, after the last frame.
  for (int caution : {1, 1, 1, 0, 1, 1}) {
    SetState("CautionActive", caution);
    c.Frame();
    pictures.push_back(c.ValueOf("Warnings", "MASTER CAUT light"));
  }
  EXPECT_EQ(pictures, (std::vector<double>{1, 1, 1, 0, 1, 1}));
  EXPECT_EQ(c.Sounds(), (SoundLog{"beep3", "beep3"}));
}

TEST(WarningsGauge, TheParameterTextIsTheStallThreshold) {
  struct Case {
    const char* parameters;
    const char* threshold;
  };
  // No text, a word and an infinity fall back to 25000; a finite number, whole or with a fraction,
  // is taken.
  for (const Case& k : {Case{"", "25000"}, Case{"20000", "20000"}, Case{"18500.5", "18500.5"},
                        Case{"stall", "25000"}, Case{"inf", "25000"}}) {
    Cockpit c{Panel{"Warnings"}.With("Warnings", k.parameters)};
    EXPECT_EQ(c.State("StallThreshold"), k.threshold) << '"' << k.parameters << '"';
  }
}

TEST(WarningsGauge, TheLightsSitOnTheFace) {
  Cockpit c{Panel{"Warnings"}};
  EXPECT_EQ(c.Host().FindGauge("Warnings")->width_mm, 31);
  // The lights take no clicks: the acknowledgement comes from EMER CANC on the Page Keys gauge.
  EXPECT_EQ(c.Host().FindGauge("Warnings")->mouse_area_count, 0);
  const mirl::ElementRow& warn = c.Host().Element("Warnings", "MASTER WARN light");
  const mirl::ElementRow& caut = c.Host().Element("Warnings", "MASTER CAUT light");
  EXPECT_EQ((std::vector<int32_t>{warn.x, warn.y, warn.bitmap}), (std::vector<int32_t>{0, 0, bitmap::MasterWarningLight}));
  EXPECT_EQ((std::vector<int32_t>{caut.x, caut.y, caut.bitmap}), (std::vector<int32_t>{0, 36, bitmap::MasterCautionLight}));
}

} // namespace
