// NavData: the service gauge of the navigation database.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "fms/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"

namespace mirl::fms {
namespace {

host::GaugeElement NavDataElements[] = {
    Background(bitmap::NavDataImage),
};

void MarkDatabaseForReload() {}
void LoadAndSearch() {}

void NavDataCallback(host::GaugeDefinition*, host::ServiceNumber service, uintptr_t) {
  switch (service) {
    case host::ServiceNumber::Release: MarkDatabaseForReload(); break;
    case host::ServiceNumber::PreDraw: LoadAndSearch(); break;
    default: break;
  }
}

} // namespace

host::GaugeDefinition NavDataGauge = MakeGauge("NavData", 10, NavDataElements, NavDataCallback);

} // namespace mirl::fms
