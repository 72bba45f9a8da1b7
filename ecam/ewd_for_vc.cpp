// E/WD for VC: the virtual-cockpit copy of the engine and warning display. The same elements with
// the same behaviour as the E/WD (ecam/ewd.cpp), but its callback does nothing: no evaluation, no
// interface-module exchange, no flap table. It shows what the E/WD and the other gauges produce, so
// a panel that carries only this copy has no warning logic.
//
// Host variables read, events sent, sounds and state written: those of the E/WD's elements.
#include <iterator>

#include "ecam/ewd_geometry.h"
#include "ecam/ewd_updates.h"
#include "ecam/gauges.h"
#include "module/gauge_support.h"

namespace mirl::ecam {
namespace {

std::array<mirl::ElementRow, ewd::kElementCount> EwdForVcElements = ewd::ElementTable();
// clang-format off
mirl::MouseAreaRow EwdForVcAreas[] = {
    {.name = "whole display", .kind = mirl::MouseAreaKind::Parent, .x = 0, .y = 0, .w = ewd::kWidth,
     .h = ewd::kHeight, .cursor = host::CursorNone, .help_id = ewd::kHelpId},
    {.kind = mirl::MouseAreaKind::EndParent},
    {.kind = mirl::MouseAreaKind::EndList},
};
// clang-format on

} // namespace

mirl::GaugeRow EwdForVcGauge = MakeGauge("E/WD for VC", 225, EwdForVcElements.data(), EwdForVcElements.size(),
                                         EwdForVcAreas, std::size(EwdForVcAreas), NoWorkCallback);

} // namespace mirl::ecam
