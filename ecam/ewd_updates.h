// The E/WD's element updates, shared by its element table (ewd.cpp), the virtual-cockpit copy
// (ewd_for_vc.cpp) and the files that compute them: ewd_engines.cpp (engine columns, thrust detent,
// fuel on board, flap indicator) and ewd_memo.cpp (title screen, messages, checklists, memos).
#pragma once

#include <array>
#include <cstdint>

#include "module/gauge_support.h"
#include "module/gauge_table.h"

namespace mirl::ecam::ewd {

// Element helpers: the text colour (Hide and Show are the core's, module/gauge_support.h).
void Colour(mirl::ElementRow* e, uint32_t bbggrr);

// Engine columns (ewd_engines.cpp); Engine is 0 or 1.
template <int Engine>
double DialFrameN1(mirl::ElementRow* e);
template <int Engine>
double DialFrameEgt(mirl::ElementRow* e);
template <int Engine>
double N1Needle(mirl::ElementRow* e);
template <int Engine>
double ThrustLeverMark(mirl::ElementRow* e);
template <int Engine>
double ThrottleAxisMark(mirl::ElementRow* e);
template <int Engine>
double N1Value(mirl::ElementRow* e);
template <int Engine>
double EgtNeedle(mirl::ElementRow* e);
template <int Engine>
double EgtValue(mirl::ElementRow* e);
template <int Engine>
double N2Value(mirl::ElementRow* e);
template <int Engine>
double FuelFlow(mirl::ElementRow* e);
template <int Engine>
double Reverser(mirl::ElementRow* e);
double FuelOnBoard(mirl::ElementRow* e);
double ThrustDetentText(mirl::ElementRow* e);
double N1LimitText(mirl::ElementRow* e);
double FlapSymbol(mirl::ElementRow* e);
double FlapConfiguration(mirl::ElementRow* e);
double FlapHandle(mirl::ElementRow* e);

// Title screen, message and memo columns (ewd_memo.cpp); Line is 0..4.
// Runs the title timer: the title shows for 3 s from the first update of the module's life.
void TitleTimer();
// The E/WD's set-up clears the title; it ends at the next update once its 3 s are over.
void RestartTitle();
template <int Line>
double MessageLine(mirl::ElementRow* e);
template <int Line>
double MemoLine(mirl::ElementRow* e);

// The element tree of both gauges; each gauge keeps its own copy, since the host writes into it.
inline constexpr int kElementCount = 39;
std::array<mirl::ElementRow, kElementCount> ElementTable();

} // namespace mirl::ecam::ewd
