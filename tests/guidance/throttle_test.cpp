// The Throttle gauge: the levers follow the host's levers, or the throttle axis under autothrust, with
// the reverse travel factor; the trim scales and wheels follow the pitch trim.
#include <gtest/gtest.h>

#include <string>

#include "module/bitmaps.h"
#include "tests/harness/cockpit.h"

namespace {

using harness::Cockpit;
using harness::Panel;
using harness::Var;

TEST(Throttle, LeversFollowTheHostOrUnderAutothrustTheAxisAndReverseTravelsByTheFactor) {
  // Each row gives the gauge's parameter text, the inputs and the vertical position each lever
  // must show. The axis is in percent and the positions in units of full travel, so 70 under
  // autothrust shows as 0.7 and 101 as 1.01, not held at 1.
  struct Case {
    const char* parameter;
    bool autothrust;
    double lever1, lever2;
    int axis_percent;
    double shown1, shown2;
  };
  // A parameter of 2.5 turns -0.2 into -0.5 and -0.1 into -0.25. The rows at 4 and 4.5 pin the
  // limit: 4 still scales to -0.8, while 4.5 counts as 1 and leaves -0.2. Zero is a valid factor
  // that holds the lever at idle; -0.0 and 0.0 compare equal here.
  const Case cases[] = {
      {"", false, 0.5, 1.0, 70, 0.5, 1.0},
      {"", false, -0.2, 0.0, 70, -0.2, 0.0},
      {"2.5", false, -0.2, -0.1, 70, -0.5, -0.25},
      {"2.5", false, 0.4, 0.4, 70, 0.4, 0.4},          // forward travel is never scaled
      {"2.5", true, -0.2, 0.9, 70, 0.7, 0.7},          // the axis, both levers
      {"", true, 0.0, 0.0, 101, 1.01, 1.01},
      {"not a number", false, -0.2, 0.0, 0, -0.2, 0.0}, // an unreadable factor is 1
      {"inf", false, -0.2, 0.0, 0, -0.2, 0.0},
      // Reverse travel of at most four times the forward travel, never the wrong way.
      {"4", false, -0.2, 0.0, 0, -0.8, 0.0},
      {"4.5", false, -0.2, 0.0, 0, -0.2, 0.0},
      {"3e38", false, -0.2, 0.0, 0, -0.2, 0.0},
      {"-2", false, -0.2, 0.0, 0, -0.2, 0.0},
      {"0", false, -0.2, 0.0, 0, -0.0, 0.0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string("parameter \"") + k.parameter + "\"");
    // A new cockpit for each row, so the parameter is in place before the gauge's first frame and
    // nothing carries over from the row before.
    Cockpit c{Panel{"Throttle"}.With("Throttle", k.parameter)};
    c.Set(Var::AutothrustArmed_bool, k.autothrust ? 1 : 0);
    c.Set(Var::Engine1ThrottleLever_ratio, k.lever1);
    c.Set(Var::Engine2ThrottleLever_ratio, k.lever2);
    // Set in the rows without autothrust too, where showing 0.5 beside an axis of 70 proves the
    // axis is ignored.
    c.Host().SetState("ThrustLeverPercent", k.axis_percent);
    c.Frame();
    EXPECT_DOUBLE_EQ(c.ValueOf("Throttle", "engine 1 lever", 1), k.shown1);
    EXPECT_DOUBLE_EQ(c.ValueOf("Throttle", "engine 2 lever", 1), k.shown2);
    EXPECT_EQ(c.ValueOf("Throttle", "engine 1 lever", 0), 0.0) << "levers move only up and down";
  }
}

// At 0.05 rad the scales show -50 times the trim and the wheels -80 times, the same on both sides.
TEST(Throttle, TrimScalesAndWheelsTurnWithThePitchTrim) {
  Cockpit c{Panel{"Throttle"}};
  c.Set(Var::ElevatorTrim_rad, 0.05);
  c.Frame();
  for (const char* scale : {"left pitch trim scale", "right pitch trim scale"}) {
    EXPECT_DOUBLE_EQ(c.ValueOf("Throttle", scale, 1), -2.5) << scale;
  }
  for (const char* wheel : {"left trim wheel", "right trim wheel"}) {
    EXPECT_DOUBLE_EQ(c.ValueOf("Throttle", wheel, 1), -4.0) << wheel;
  }
}

TEST(Throttle, EveryPartSitsOnTheQuadrantWithItsTravel) {
  Cockpit c{Panel{"Throttle"}};
  struct Place {
    const char* name;
    int32_t x, y, bitmap;
    // Compared in this order with min_y and max_y, so the range runs downward from the positive
    // end. The zeros of the other parts are not compared.
    double first, second; // moving strips: the declared range
  };
  const Place places[] = {
      {"background", 0, 0, bitmap::ThrottleBackground, 0, 0},
      {"engine 1 lever", 58, 88, bitmap::ThrottleLever1, 0, 0},
      {"engine 2 lever", 104, 88, bitmap::ThrottleLever2, 0, 0},
      {"left pitch trim scale", 26, 14, bitmap::PitchTrimScaleLeft, 13.1, -13.1},
      {"right pitch trim scale", 154, 14, bitmap::PitchTrimScaleRight, 13.1, -13.1},
      {"left trim wheel", 0, 0, bitmap::TrimWheelLeft, 21, -21},
      {"right trim wheel", 178, 0, bitmap::TrimWheelRight, 21, -21},
  };
  const mirl::GaugeRow& g = *c.Host().FindGauge("Throttle");
  // With the count equal, a part added to the gauge fails here until it gets a row above.
  EXPECT_EQ(g.element_count, static_cast<int32_t>(std::size(places)));
  EXPECT_EQ(g.mouse_area_count, 0);
  for (const Place& p : places) {
    SCOPED_TRACE(p.name);
    const mirl::ElementRow& e = c.Host().Element("Throttle", p.name);
    EXPECT_EQ(e.x, p.x);
    EXPECT_EQ(e.y, p.y);
    EXPECT_EQ(e.bitmap, p.bitmap);
    // The kind decides which member of detail may be read. At -80 px per unit a lever at 0.5
    // stands 40 px up. The background is neither kind, so only its place and bitmap are checked.
    if (e.kind == mirl::ElementKind::Slider) {
      EXPECT_EQ(e.detail.slider.px_per_unit_y, -80.0) << "80 px up per unit";
    } else if (e.kind == mirl::ElementKind::MovingImage) {
      // A strip's window bitmap must directly follow the strip in the bitmap numbering.
      EXPECT_EQ(e.detail.moving.window_bitmap, p.bitmap + 1);
      EXPECT_EQ(e.detail.moving.min_y, p.first);
      EXPECT_EQ(e.detail.moving.max_y, p.second);
    }
  }
  // The trim scales follow the panel lighting; the levers and wheels do not.
  c.Host().SetState("IntegLight", 1);
  // The gauge takes up the new light state during a frame, so the flags are read only after it.
  c.Frame();
  EXPECT_TRUE(c.Host().Element("Throttle", "left pitch trim scale").flags & host::ImageUseBright);
  EXPECT_TRUE(c.Host().Element("Throttle", "right pitch trim scale").flags & host::ImageUseBright);
  EXPECT_FALSE(c.Host().Element("Throttle", "engine 1 lever").flags & host::ImageUseBright);
  EXPECT_FALSE(c.Host().Element("Throttle", "left trim wheel").flags & host::ImageUseBright);
}

} // namespace
