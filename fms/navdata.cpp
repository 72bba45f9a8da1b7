// NavData: the navigation database's service gauge. When the panel first draws it opens the five
// navigation data files under the simulator folder (which it asks the interface module for), and
// every 25 s of simulation time, or at once on request, it collects the navaids in a box around the
// aircraft for the navigation display. Release closes the files so the next frame opens them again.
// Host variables read: Latitude_raw, Longitude_raw, SimulationTime_s.
// Events sent: none.
// Sounds played: beep after each search while DebugBeep is set.
// State written: NearbyNavaids, NearbyNavaidCount, NavaidSearchCount, NavaidRefreshRequest (cleared when it is served),
// and the database's files, flags and search time (fms/navdb.h).
#include <cstdint>

#include "fms/gauges.h"
#include "fms/navdb.h"
#include "host/fsuipc_offsets.h"
#include "host/units.h"
#include "module/bitmaps.h"
#include "module/cockpit_state.h"
#include "module/fsuipc.h"
#include "module/gauge_support.h"
#include "module/host_access.h"
#include "module/sound_bank.h"

namespace mirl::fms {
namespace {

using host::Var;

constexpr double kSearchPeriod_s = 25.0;

mirl::ElementRow NavDataElements[] = {
    Background(bitmap::BlackPatch),
};

void OpenDatabase() {
  char folder[kSimulatorFolderSize + 1];
  const bool read = ReadSimulatorFolder(folder);
  Open(Database, read ? folder : nullptr);
}

void NearbyNavaidSearch() {
  const double latitude = Real(Var::Latitude_raw) / host::units::kLatitudeRawPerDegree;
  const double longitude = Real(Var::Longitude_raw) / host::units::kLongitudeRawPerDegree;
  const double t = SimulationTime();
  if (Database.LastSearchTime == 0.0) Database.LastSearchTime = t;
  if (!(t >= Database.LastSearchTime + kSearchPeriod_s || State.NavaidRefreshRequest)) return;
  if (Database.NavDataUnavailable) return;

  State.NavaidRefreshRequest = 0;
  Database.LastSearchTime = t;
  if (State.DebugBeep) PlaySound(Sound::beep);

  const SearchBox box = BoxAround(latitude, longitude, State.NDrangeNm * kMetresPerNauticalMile);
  State.NearbyNavaidCount = Search(Database, box, State.NearbyNavaids, kNearbyNavaidCapacity);
  State.NavaidSearchCount = State.NavaidSearchCount == INT32_MAX ? 0 : State.NavaidSearchCount + 1;
}

void MarkDatabaseForReload() {
  Close(Database);
  Database.Opened = 0;
}

void LoadAndSearch() {
  if (!Database.Opened) {
    OpenDatabase();
    Database.Opened = 1;
  }
  NearbyNavaidSearch();
}

void NavDataCallback(mirl::GaugeRow*, host::ServiceNumber service, uintptr_t) {
  switch (service) {
    case host::ServiceNumber::Release: MarkDatabaseForReload(); break;
    case host::ServiceNumber::PreDraw: LoadAndSearch(); break;
    default: break;
  }
}

} // namespace

mirl::GaugeRow NavDataGauge = MakeGauge("NavData", 10, NavDataElements, NavDataCallback);

} // namespace mirl::fms
