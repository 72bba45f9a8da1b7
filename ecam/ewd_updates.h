// The E/WD's element updates, shared by its element table (ewd.cpp), the virtual-cockpit copy
// (ewd_for_vc.cpp) and the files that compute them: ewd_engines.cpp (engine columns, thrust detent,
// fuel on board, flap indicator) and ewd_memo.cpp (title screen, messages, checklists, memos).
#pragma once

#include <array>
#include <cstdint>

#include "host/gauge_interface.h"

namespace mirl::ecam::ewd {

// Element helpers: the hidden bit, and the text colour.
double Hide(host::GaugeElement* e);
double Unhide(host::GaugeElement* e, double value);
void Colour(host::GaugeElement* e, uint32_t bbggrr);

// Engine columns (ewd_engines.cpp); Engine is 0 or 1.
template <int Engine> double DialFrameN1(host::GaugeElement* e);
template <int Engine> double DialFrameEgt(host::GaugeElement* e);
template <int Engine> double N1Needle(host::GaugeElement* e);
template <int Engine> double ThrustLeverMark(host::GaugeElement* e);
template <int Engine> double ThrottleAxisMark(host::GaugeElement* e);
template <int Engine> double N1Value(host::GaugeElement* e);
template <int Engine> double EgtNeedle(host::GaugeElement* e);
template <int Engine> double EgtValue(host::GaugeElement* e);
template <int Engine> double N2Value(host::GaugeElement* e);
template <int Engine> double FuelFlow(host::GaugeElement* e);
template <int Engine> double Reverser(host::GaugeElement* e);
double FuelOnBoard(host::GaugeElement* e);
double ThrustDetentText(host::GaugeElement* e);
double N1LimitText(host::GaugeElement* e);
double FlapSymbol(host::GaugeElement* e);
double FlapConfiguration(host::GaugeElement* e);
double FlapHandle(host::GaugeElement* e);

// Title screen, message and memo columns (ewd_memo.cpp); Line is 0..4.
// Runs the title timer: the title shows for 3 s from the first update of the module's life.
void TitleTimer();
// The E/WD's set-up clears the title; it ends at the next update once its 3 s are over.
void RestartTitle();
template <int Line> double MessageLine(host::GaugeElement* e);
template <int Line> double MemoLine(host::GaugeElement* e);

// The element tree of both gauges; each gauge keeps its own copy, since the host writes into it.
inline constexpr int kElementCount = 39;
std::array<host::GaugeElement, kElementCount> ElementTable();

} // namespace mirl::ecam::ewd
