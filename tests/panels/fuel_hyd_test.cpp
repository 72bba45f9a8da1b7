// The Fuel Hyd panel: the pump pushbuttons choosing the host's fuel tank selector, the pump pictures
// read from the selector and the tank quantities, and the X FEED pushbutton.
#include <string>

#include "tests/panels/overhead_fixture.h"

namespace {

using namespace overhead_test;

class FuelHyd : public Overhead {
 protected:
  FuelHyd() : Overhead(Panel{"FCU", "Fuel Hyd"}) {}
  void Push(const char* area) { c.Click("Fuel Hyd", area); }
};

TEST_F(FuelHyd, ThePumpsChooseTheFeedAndTheCentrePumpsFollowTheWingPumps) {
  struct Step {
    const char* area;
    int selector;
    const char* why;
  };
  // The rows run on one cockpit without a reset, so each starts from the pumps the row before left
  // behind, and their order matters. Either button of a wing switches the whole wing: R TK PUMP 1
  // takes it off, R TK PUMP 2 brings it back. Centre pumps that were forced off do not return by
  // themselves: when the left wing joins the right, 3 becomes 16 and not 1.
  const Step steps[] = {
      {"CTR TK PUMP 1", 16, "both wings feed, centre pumps off"},
      {"CTR TK PUMP 2", 1, "centre pumps on again: all tanks"},
      {"CTR TK PUMP 1", 16, "the centre button alternates 1 and 16"},
      {"CTR TK PUMP 2", 1, "either centre button"},
      {"R TK PUMP 1", 2, "left only: the centre pumps are forced off"},
      {"CTR TK PUMP 1", 2, "the centre pumps cannot come on with one wing off"},
      {"CTR TK PUMP 2", 2, "however often"},
      {"L TK PUMP 2", 6, "both wings off: the centre pumps are forced on"},
      {"CTR TK PUMP 1", 6, "and stay on"},
      {"R TK PUMP 2", 3, "right only: the centre pumps off"},
      {"L TK PUMP 1", 16, "both wings, centre still off"},
      {"CTR TK PUMP 1", 1, "and on"},
  };
  for (const Step& s : steps) {
    Push(s.area);
    // The selector is sent on each push, even when the choice stays the same, as with the repeated
    // 2 and 6.
    EXPECT_EQ(c.Events(), (EventLog{{Event::SetFuelTankSelector, s.selector}})) << s.area << ": " << s.why;
    EXPECT_EQ(c.Sounds(), SoundLog{"Button_Press"});
  }
}

TEST_F(FuelHyd, APumpShowsOffWhereItsTankDoesNotFeedAndFaultWhereTheTankRunsLow) {
  struct Case {
    int selector;
    int left, centre, right; // pictures: 0 dark, 1 OFF, 2 FAULT, 3 both
  };
  // Selectors 14 and 15, which X FEED sends, and the out-of-range -7 match none of the feeding
  // positions, so the pumps show OFF for all three tanks.
  const Case cases[] = {
      {1, 0, 0, 0}, {16, 0, 1, 0}, {2, 0, 1, 1}, {3, 1, 1, 0}, {6, 1, 0, 1}, {14, 1, 1, 1}, {15, 1, 1, 1}, {-7, 1, 1, 1},
  };
  for (const Case& k : cases) {
    c.Set(Var::FuelTankSelector_enum, k.selector);
    c.Frame();
    SCOPED_TRACE("selector " + std::to_string(k.selector));
    EXPECT_EQ(Picture("Fuel Hyd", "L TK PUMP 1 pushbutton"), k.left);
    EXPECT_EQ(Picture("Fuel Hyd", "L TK PUMP 2 pushbutton"), k.left);
    EXPECT_EQ(Picture("Fuel Hyd", "CTR TK PUMP 1 pushbutton"), k.centre);
    EXPECT_EQ(Picture("Fuel Hyd", "CTR TK PUMP 2 pushbutton"), k.centre);
    EXPECT_EQ(Picture("Fuel Hyd", "R TK PUMP 1 pushbutton"), k.right);
    EXPECT_EQ(Picture("Fuel Hyd", "R TK PUMP 2 pushbutton"), k.right);
  }
  // Selector 2 feeds from the left tank only, and the low limit lies between 226.7 and 226.8
  // gallons. OFF adds 1 and FAULT adds 2: left is 0 + 2, centre 1 + 0 and right 1 + 2.
  c.Set(Var::FuelTankSelector_enum, 2);
  c.Set(Var::LeftTankQuantity_gal, 226.7);
  c.Set(Var::CentreTankQuantity_gal, 226.8);
  c.Set(Var::RightTankQuantity_gal, 0.0);
  c.Frame();
  EXPECT_EQ(Picture("Fuel Hyd", "L TK PUMP 1 pushbutton"), 2) << "feeding and low";
  EXPECT_EQ(Picture("Fuel Hyd", "CTR TK PUMP 1 pushbutton"), 1) << "226.8 gallons is not low";
  EXPECT_EQ(Picture("Fuel Hyd", "R TK PUMP 2 pushbutton"), 3) << "not feeding and empty";
}

TEST_F(FuelHyd, TheCrossFeedOpensFromTheFeedingWingAndClosingGivesEachSideItsOwnTank) {
  struct Case {
    int open;
    int selector;
    EventLog events;
  };
  // When closed, the cross-feed opens only from the one-wing selectors 2 and 3, which become 14
  // and 15. When open, the close event comes first and then 2 or 3 for the side that feeds, even
  // if the selector already stands there; 1 and 16 are left alone. The reading 5 checks that a
  // nonzero value other than 1 also counts as open.
  const Case cases[] = {
      {0, 2, {{Event::CrossFeedOpenFromLeft}, {Event::SetFuelTankSelector, 14}}},
      {0, 3, {{Event::CrossFeedOpenFromRight}, {Event::SetFuelTankSelector, 15}}},
      {0, 1, {}},
      {0, 16, {}},
      {0, 6, {}},
      {1, 14, {{Event::CrossFeedClose}, {Event::SetFuelTankSelector, 2}}},
      {1, 15, {{Event::CrossFeedClose}, {Event::SetFuelTankSelector, 3}}},
      {1, 2, {{Event::CrossFeedClose}, {Event::SetFuelTankSelector, 2}}},
      {1, 3, {{Event::CrossFeedClose}, {Event::SetFuelTankSelector, 3}}},
      {1, 1, {{Event::CrossFeedClose}}},
      {5, 16, {{Event::CrossFeedClose}}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE("cross-feed " + std::to_string(k.open) + ", selector " + std::to_string(k.selector));
    c.Set(Var::CrossFeedOpen_bool, k.open);
    c.Set(Var::FuelTankSelector_enum, k.selector);
    c.Frame();
    EXPECT_EQ(Picture("Fuel Hyd", "X FEED pushbutton"), k.open != 0 ? 1 : 0);
    Forget();
    Push("X FEED");
    EXPECT_EQ(c.Events(), k.events);
    EXPECT_EQ(c.Sounds(), SoundLog{"Button_Press"}) << "the sound plays even when nothing else happens";
  }
}

} // namespace
