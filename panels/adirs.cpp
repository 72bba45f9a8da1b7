// ADIRS: the inertial reference panel. Its display shows the aircraft's present position; its one
// working control is the ELAC 1 pushbutton of the flight control panel beside it, which other gauges
// read through Elac1On. The keypad, mode knobs and ADR and IR buttons are drawn and do nothing.
//
// Host variables read: Latitude_raw, Longitude_raw.
// Events sent: none. Sounds: none.
// State written: Elac1On.
#include <cmath>

#include "host/units.h"
#include "module/bitmaps.h"
#include "module/cockpit_state.h"
#include "module/gauge_support.h"
#include "module/host_access.h"
#include "module/lamps.h"
#include "module/lighting.h"
#include "module/readout.h"
#include "panels/gauges.h"
#include "panels/overhead_parts.h"

namespace mirl::panels {
namespace {

using host::Var;
using namespace overhead;
using namespace overhead::adirs;

using host::units::kLatitudeDegreesPerRaw;
using host::units::kLongitudeDegreesPerRaw;

// North and east are above 0; exactly 0 counts as south and west.
double Latitude(mirl::ElementRow* e) {
  const double deg = Real(Var::Latitude_raw) * kLatitudeDegreesPerRaw;
  SHOW(e, "%8.5f %c", std::fabs(deg), deg > 0.0 ? 'N' : 'S');
  return 0.0;
}

double Longitude(mirl::ElementRow* e) {
  const double deg = Real(Var::Longitude_raw) * kLongitudeDegreesPerRaw;
  SHOW(e, "%8.5f %c", std::fabs(deg), deg > 0.0 ? 'E' : 'W');
  return 0.0;
}

// The OFF legend lights while ELAC 1 is off.
double Elac1(mirl::ElementRow* e) { return Pushbutton(e, State.Elac1On ? 0 : 1, DarkPicture::FollowsLighting); }

mirl::ElementRow AdirsElements[] = {
    Background(bitmap::AdirsBackground),
    Readout("latitude readout", kLatitude, kPositionWidth, kPositionCharacters, Latitude),
    Readout("longitude readout", kLongitude, kPositionWidth, kPositionCharacters, Longitude),
    Picture("ELAC1 pushbutton", bitmap::OffFaultPushbutton, kElac1.picture, WithLighting<Elac1>),
};

int32_t Elac1Button(mirl::MouseAreaRow*, uint32_t) {
  State.Elac1On = Toggled(State.Elac1On);
  return kHandled;
}

mirl::MouseAreaRow AdirsAreas[] = {
    WholeGauge(bitmap::AdirsBackground),
    ChildArea("ELAC1", kElac1.area, Elac1Button),
    kEndParent,
    kEndList,
};

} // namespace

mirl::GaugeRow AdirsGauge = MakeGauge("ADIRS", 264, AdirsElements, AdirsAreas, LightingCallback);

} // namespace mirl::panels
