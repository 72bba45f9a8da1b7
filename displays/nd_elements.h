// The navigation display's host-drawn elements: the table ND and ND for VC share (nd_elements.cpp),
// and the element updates it and ND Fake use (nd_elements.cpp for the compass, pointers and
// symbols, nd_texts.cpp for the text fields).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "module/gauge_support.h"
#include "module/gauge_table.h"

namespace mirl::displays::nd {

// The two gauges with the full element tree differ in three element rules.
enum class NdVariant { Nd, NdForVc };

// The map layer: the root's first child, as the drawing pass finds it.
inline constexpr int32_t kMapLayerIndex = 1;
inline constexpr std::size_t kNdElementCount = 51;

std::array<mirl::ElementRow, kNdElementCount> NdElementTable(NdVariant variant);

// The bearing sources along the bottom, which ND Fake shows too: pointer symbols, source texts,
// stations and distances.
inline constexpr std::size_t kBottomRowCount = 8;
std::array<mirl::ElementRow, kBottomRowCount> BottomRows();

// Shared with ND Fake.
double GlideSlopeScale(mirl::ElementRow* e);
double GlideSlopeDiamond(mirl::ElementRow* e);
double ArcRangeLabels(mirl::ElementRow* e);
double ArcOverlay(mirl::ElementRow* e);
double RoseOverlay(mirl::ElementRow* e);
double LeftPointerSymbol(mirl::ElementRow* e);
double RightPointerSymbol(mirl::ElementRow* e);
double LeftSource(mirl::ElementRow* e);
double RightSource(mirl::ElementRow* e);
double LeftStation(mirl::ElementRow* e);
double RightStation(mirl::ElementRow* e);
double LeftDistance(mirl::ElementRow* e);
double RightDistance(mirl::ElementRow* e);

// Texts (nd_texts.cpp).
double GroundSpeed(mirl::ElementRow* e);
double TrueAirspeed(mirl::ElementRow* e);
double WindDirection(mirl::ElementRow* e);
double WindSpeed(mirl::ElementRow* e);
double WaypointIdent(mirl::ElementRow* e);
double WaypointCourse(mirl::ElementRow* e);
double WaypointDistance(mirl::ElementRow* e);
double ArrivalTime(mirl::ElementRow* e);         // computes ClockMinutes and ActiveWaypointEta
double ArrivalTimeLastSeen(mirl::ElementRow* e); // shows what an ND computed last
double VorLabel(mirl::ElementRow* e);
double VorFrequency(mirl::ElementRow* e);
double VorCourse(mirl::ElementRow* e);
double IlsIdent(mirl::ElementRow* e);
double IlsCourse(mirl::ElementRow* e);
double NdChronometer(mirl::ElementRow* e);
double NdForVcChronometer(mirl::ElementRow* e);

// Removes blanks from the end of `text` in place; an empty text stays empty.
void TrimTrailingBlanks(char* text);

// The chronometer's shown seconds as a navigation display keeps them, one per gauge.
int32_t NextChronoElapsed(int32_t elapsed);
// "%02dH%02d" or "%02d'%02d" of the shown seconds.
void FormatChronometer(mirl::ElementRow* e, int32_t elapsed);

} // namespace mirl::displays::nd
