// The navigation display's host-drawn elements: the table ND and ND for VC share (nd_elements.cpp),
// and the element updates it and ND Fake use (nd_elements.cpp for the compass, pointers and
// symbols, nd_texts.cpp for the text fields).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "host/gauge_interface.h"

namespace mirl::displays::nd {

// The two gauges with the full element tree differ in three element rules.
enum class NdVariant { Nd, NdForVc };

// The map layer: the root's first child, as the drawing pass finds it.
inline constexpr int32_t kMapLayerIndex = 1;
inline constexpr std::size_t kNdElementCount = 51;

std::array<host::GaugeElement, kNdElementCount> NdElementTable(NdVariant variant);

// The bearing sources along the bottom, which ND Fake shows too: pointer symbols, source texts,
// stations and distances.
inline constexpr std::size_t kBottomRowCount = 8;
std::array<host::GaugeElement, kBottomRowCount> BottomRows();

// Shared with ND Fake.
double GlideSlopeScale(host::GaugeElement* e);
double GlideSlopeDiamond(host::GaugeElement* e);
double ArcRangeLabels(host::GaugeElement* e);
double ArcOverlay(host::GaugeElement* e);
double RoseOverlay(host::GaugeElement* e);
double LeftPointerSymbol(host::GaugeElement* e);
double RightPointerSymbol(host::GaugeElement* e);
double LeftSource(host::GaugeElement* e);
double RightSource(host::GaugeElement* e);
double LeftStation(host::GaugeElement* e);
double RightStation(host::GaugeElement* e);
double LeftDistance(host::GaugeElement* e);
double RightDistance(host::GaugeElement* e);

// Texts (nd_texts.cpp).
double GroundSpeed(host::GaugeElement* e);
double TrueAirspeed(host::GaugeElement* e);
double WindDirection(host::GaugeElement* e);
double WindSpeed(host::GaugeElement* e);
double WaypointIdent(host::GaugeElement* e);
double WaypointCourse(host::GaugeElement* e);
double WaypointDistance(host::GaugeElement* e);
double ArrivalTime(host::GaugeElement* e);        // computes ClockMinutes and ActiveWaypointEta
double ArrivalTimeLastSeen(host::GaugeElement* e); // shows what an ND computed last
double VorLabel(host::GaugeElement* e);
double VorFrequency(host::GaugeElement* e);
double VorCourse(host::GaugeElement* e);
double IlsIdent(host::GaugeElement* e);
double IlsCourse(host::GaugeElement* e);
double NdChronometer(host::GaugeElement* e);
double NdForVcChronometer(host::GaugeElement* e);

// Removes blanks from the end of `text` in place; an empty text stays empty.
void TrimTrailingBlanks(char* text);

// Shows the element while `shown` holds, returning `value`; hides it and returns 0 otherwise.
double ShowWhile(host::GaugeElement* e, bool shown, double value = 0.0);

// The chronometer's shown seconds as a navigation display keeps them, one per gauge.
int32_t NextChronoElapsed(int32_t elapsed);
// "%02dH%02d" or "%02d'%02d" of the shown seconds.
void FormatChronometer(host::GaugeElement* e, int32_t elapsed);

} // namespace mirl::displays::nd
