// The navigation display's geometry, in design pixels of its 200 x 209 map (the background is
// 212 x 209): what the element table, the map drawing, the art and the tests all place by.
// Plain constants, so the art generator may include it.
#pragma once

#include <cstdint>

namespace mirl::displays::nd {

// The map, and the two layouts it is drawn in.
inline constexpr int32_t kMapWidth = 200, kMapHeight = 209;
inline constexpr int32_t kBackgroundWidth = 212;
inline constexpr int32_t kRoseRadius = 79; // rose and plan
inline constexpr int32_t kRoseCentreX = 100, kRoseCentreY = 109;
inline constexpr int32_t kArcRadius = 139;
inline constexpr int32_t kArcCentreX = 100, kArcCentreY = 178;
inline constexpr double kSymbolSize = 3.0; // times the horizontal scale

// Map symbols and labels.
inline constexpr double kTrafficLabelCharWidth = 7.0; // times the horizontal scale, per character
inline constexpr double kTrafficLabelHeight = 14.0;   // times the vertical scale
inline constexpr int32_t kNavaidLabelCharWidth = 5, kNavaidLabelHeight = 8;
inline constexpr int32_t kNavaidLabelGap = 2;        // pixels right of the symbol
inline constexpr int32_t kNavaidFrequencyDrop = 7;   // the frequency label below the name
inline constexpr double kAirportDiagonal = 1.414;    // the airport symbol's diagonal reach, times s
inline constexpr double kWaypointLabelGap = 2.0;     // times the horizontal scale

// Map fonts and traffic bands.
inline constexpr const char* kLabelFace = "Tahoma";
inline constexpr int32_t kLabelFontHeight = 12;
inline constexpr const char* kNavaidFace = "Zedoz Ireru";
inline constexpr int32_t kNavaidFontHeight = 10;
inline constexpr double kTrafficNearNm = 10.0, kTrafficAlertNm = 5.0, kTrafficBandFt = 1000.0;

// Compass artwork and pointers.
inline constexpr int32_t kCompassCardSize = 200;    // rose card and plan compass, square
inline constexpr int32_t kArcCardSize = 352;        // arc card and the arc pointers' textures, square
inline constexpr int32_t kPlanCompassY = 9;
inline constexpr int32_t kArcRangeLabelsX = 8, kArcRangeLabelsY = 123;
inline constexpr int32_t kArcRangeLabelsWidth = 184, kArcRangeLabelsHeight = 31;
inline constexpr int32_t kRoseRangeLabelsX = 47, kRoseRangeLabelsY = 128;
inline constexpr int32_t kRoseRangeLabelsWidth = 40, kRoseRangeLabelsHeight = 35;
inline constexpr int32_t kRosePointerLength = 160;  // bearing pointers across the rose, pivot at the centre
inline constexpr int32_t kRoseMarkerLength = 87;    // heading target and track on the rose, pivot at the centre
inline constexpr int32_t kRoseMarkerHeight = 7;
inline constexpr int32_t kCoursePointerWidth = 156, kCoursePointerHeight = 91;
inline constexpr int32_t kDeviationBarSize = 155;
inline constexpr int32_t kDeviationBarX = 22, kDeviationBarY = 31;
inline constexpr double kDeviationPixelsPerUnit = -43.0;
inline constexpr int32_t kWindArrowX = 10, kWindArrowY = 30;
inline constexpr int32_t kWindArrowWidth = 8, kWindArrowHeight = 15;
inline constexpr int32_t kGlideSlopeScaleX = 201, kGlideSlopeScaleY = 56;
inline constexpr int32_t kGlideSlopeDiamondX = 200, kGlideSlopeDiamondY = 110;
inline constexpr double kGlideSlopePixelsPerUnit = 50.0;
inline constexpr int32_t kPointerSymbolLeftX = 0, kPointerSymbolRightX = 193, kPointerSymbolY = 180;
// Compass rings the art draws on: the map radius, and the outer tick ring of each card.
inline constexpr double kRoseCardOuterRadius = 94.0;
inline constexpr double kArcCardOuterRadius = 160.0;

} // namespace mirl::displays::nd
