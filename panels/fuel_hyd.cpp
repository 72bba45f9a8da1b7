// Fuel Hyd: the fuel and hydraulic panel. The six tank pump pushbuttons work three cockpit flags (one
// per tank) that together choose the host's fuel tank selector; the X FEED pushbutton opens and closes
// the host's cross-feed. The pump pictures show the selector: OFF where a tank does not feed, FAULT
// where it runs low. The hydraulic synoptic is drawn and does nothing.
//
// Host variables read: FuelTankSelector_enum, CrossFeedOpen_bool, LeftTankQuantity_gal,
// RightTankQuantity_gal, CentreTankQuantity_gal.
// Events sent: SetFuelTankSelector, CrossFeedOpenFromLeft, CrossFeedOpenFromRight, CrossFeedClose.
// Sounds: Button_Press. State written: LeftTankPumps, CentreTankPumps, RightTankPumps.
#include "module/bitmaps.h"
#include "module/cockpit_state.h"
#include "module/gauge_support.h"
#include "module/host_access.h"
#include "module/lamps.h"
#include "module/lighting.h"
#include "module/sound_bank.h"
#include "panels/gauges.h"
#include "panels/overhead_parts.h"

namespace mirl::panels {
namespace {

using host::Event;
using host::Var;
using namespace overhead;
using namespace overhead::fuel_hyd;

// The host's fuel tank selector codes.
enum class Feed : int32_t {
  All = 1,
  Left = 2,
  Right = 3,
  Centre = 6,
  CrossFeedFromLeft = 14,
  CrossFeedFromRight = 15,
  LeftAndRight = 16,
};

// A tank below this many US gallons lights its pumps' FAULT legend.
constexpr double kLowTankGal = 226.8;
// The OFF/FAULT pushbutton's pictures add up: OFF lit, FAULT lit.
constexpr int32_t kOffLegend = 1;
constexpr int32_t kFaultLegend = 2;

Feed Selector() { return static_cast<Feed>(Integer(Var::FuelTankSelector_enum)); }

// A tank's pumps show OFF unless the selector feeds from it, and FAULT while it is nearly empty.
template <std::size_t N>
double PumpPicture(mirl::ElementRow* e, const Feed (&feeding)[N], Var quantity) {
  const Feed now = Selector();
  bool feeds = false;
  for (Feed f : feeding) feeds = feeds || f == now;
  const int32_t picture = (feeds ? 0 : kOffLegend) + (Real(quantity) < kLowTankGal ? kFaultLegend : 0);
  return Pushbutton(e, picture, DarkPicture::Bright);
}

constexpr Feed kLeftFeeds[] = {Feed::All, Feed::LeftAndRight, Feed::Left};
constexpr Feed kRightFeeds[] = {Feed::All, Feed::LeftAndRight, Feed::Right};
constexpr Feed kCentreFeeds[] = {Feed::All, Feed::Centre};

double LeftPump(mirl::ElementRow* e) { return PumpPicture(e, kLeftFeeds, Var::LeftTankQuantity_gal); }
double RightPump(mirl::ElementRow* e) { return PumpPicture(e, kRightFeeds, Var::RightTankQuantity_gal); }
double CentrePump(mirl::ElementRow* e) { return PumpPicture(e, kCentreFeeds, Var::CentreTankQuantity_gal); }

double CrossFeed(mirl::ElementRow* e) {
  return Pushbutton(e, On(Var::CrossFeedOpen_bool) ? 1 : 0, DarkPicture::FollowsLighting);
}

mirl::ElementRow FuelHydElements[] = {
    Background(bitmap::FuelHydBackground),
    Picture("L TK PUMP 1 pushbutton", bitmap::OffFaultPushbutton, kLeftPump1.picture, WithLighting<LeftPump>),
    Picture("L TK PUMP 2 pushbutton", bitmap::OffFaultPushbutton, kLeftPump2.picture, WithLighting<LeftPump>),
    Picture("CTR TK PUMP 1 pushbutton", bitmap::OffFaultPushbutton, kCentrePump1.picture, WithLighting<CentrePump>),
    Picture("CTR TK PUMP 2 pushbutton", bitmap::OffFaultPushbutton, kCentrePump2.picture, WithLighting<CentrePump>),
    Picture("R TK PUMP 1 pushbutton", bitmap::OffFaultPushbutton, kRightPump1.picture, WithLighting<RightPump>),
    Picture("R TK PUMP 2 pushbutton", bitmap::OffFaultPushbutton, kRightPump2.picture, WithLighting<RightPump>),
    Picture("X FEED pushbutton", bitmap::XfeedPushbutton, kCrossFeed.picture, WithLighting<CrossFeed>),
};

// The fuel feed from the three pump flags. The centre pumps can be switched only while both wing pumps
// run; with both wing pumps off the centre pumps are switched on.
struct FeedRow {
  int32_t left, right;
  int32_t centre; // kAnyCentre: whatever the centre flag
  Feed feed;
  int32_t centre_after; // kAnyCentre: the flag stays
};
constexpr int32_t kAnyCentre = -1;
constexpr FeedRow kFeedTable[] = {
    {.left = 0, .right = 1, .centre = kAnyCentre, .feed = Feed::Right, .centre_after = 0},
    {.left = 1, .right = 0, .centre = kAnyCentre, .feed = Feed::Left, .centre_after = 0},
    {.left = 1, .right = 1, .centre = 1, .feed = Feed::All, .centre_after = kAnyCentre},
    {.left = 1, .right = 1, .centre = 0, .feed = Feed::LeftAndRight, .centre_after = kAnyCentre},
    {.left = 0, .right = 0, .centre = kAnyCentre, .feed = Feed::Centre, .centre_after = 1},
};

void FuelFeedUpdate() {
  for (const FeedRow& row : kFeedTable) {
    if (row.left != State.LeftTankPumps || row.right != State.RightTankPumps) continue;
    if (row.centre != kAnyCentre && row.centre != State.CentreTankPumps) continue;
    Send(Event::SetFuelTankSelector, static_cast<int32_t>(row.feed));
    if (row.centre_after != kAnyCentre) State.CentreTankPumps = row.centre_after;
    break;
  }
  PlaySound(Sound::Button_Press);
}

int32_t TogglePumps(int32_t& pumps) {
  pumps = Toggled(pumps);
  FuelFeedUpdate();
  return kHandled;
}
int32_t LeftPumps(mirl::MouseAreaRow*, uint32_t) { return TogglePumps(State.LeftTankPumps); }
int32_t CentrePumps(mirl::MouseAreaRow*, uint32_t) { return TogglePumps(State.CentreTankPumps); }
int32_t RightPumps(mirl::MouseAreaRow*, uint32_t) { return TogglePumps(State.RightTankPumps); }

// Opening the cross-feed lets the one wing tank that feeds supply both sides; closing it gives each
// side back to its own wing tank, so the selector leaves its cross-feed code.
int32_t CrossFeedButton(mirl::MouseAreaRow*, uint32_t) {
  const Feed feed = Selector();
  if (!On(Var::CrossFeedOpen_bool)) {
    if (feed == Feed::Left) {
      Send(Event::CrossFeedOpenFromLeft);
      Send(Event::SetFuelTankSelector, static_cast<int32_t>(Feed::CrossFeedFromLeft));
    } else if (feed == Feed::Right) {
      Send(Event::CrossFeedOpenFromRight);
      Send(Event::SetFuelTankSelector, static_cast<int32_t>(Feed::CrossFeedFromRight));
    }
  } else {
    Send(Event::CrossFeedClose);
    if (feed == Feed::Left || feed == Feed::CrossFeedFromLeft) {
      Send(Event::SetFuelTankSelector, static_cast<int32_t>(Feed::Left));
    } else if (feed == Feed::Right || feed == Feed::CrossFeedFromRight) {
      Send(Event::SetFuelTankSelector, static_cast<int32_t>(Feed::Right));
    }
  }
  PlaySound(Sound::Button_Press);
  return kHandled;
}

mirl::MouseAreaRow FuelHydAreas[] = {
    WholeGauge(bitmap::FuelHydBackground),
    ChildArea("L TK PUMP 1", kLeftPump1.area, LeftPumps),
    ChildArea("L TK PUMP 2", kLeftPump2.area, LeftPumps),
    ChildArea("CTR TK PUMP 1", kCentrePump1.area, CentrePumps),
    ChildArea("CTR TK PUMP 2", kCentrePump2.area, CentrePumps),
    ChildArea("R TK PUMP 1", kRightPump1.area, RightPumps),
    ChildArea("R TK PUMP 2", kRightPump2.area, RightPumps),
    ChildArea("X FEED", kCrossFeed.area, CrossFeedButton),
    kEndParent,
    kEndList,
};

} // namespace

mirl::GaugeRow FuelHydGauge = MakeGauge("Fuel Hyd", 443, FuelHydElements, FuelHydAreas, LightingCallback);

} // namespace mirl::panels
