// Debugger: a developer's read-out of raw values.
// Host variables, events, sounds and state: none yet beyond the shared dispatch.
#include "module/gauges.h"
#include "module/gauge_support.h"
#include "resources/bitmaps.h"

namespace mirl::module {
namespace {

host::GaugeElement DebuggerElements[] = {
    Background(bitmap::DebuggerBackground),
};

} // namespace

host::GaugeDefinition DebuggerGauge = MakeGauge("Debugger", 200, DebuggerElements, NoWorkCallback);

} // namespace mirl::module
