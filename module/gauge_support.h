// Building blocks of the gauge tables: the definition record and the callbacks several gauges share.
#pragma once

#include <cstddef>
#include <cstdint>

#include "module/bitmaps.h"
#include "module/gauge_table.h"
#include "module/host_access.h"

namespace mirl {

// The row's standard routine slots; the published gauge headers carry the routines a host calls.
template <int I>
void ForwardRoutine(mirl::GaugeRow*) {}

constexpr mirl::GaugeRow MakeGauge(const char* name, int32_t width_mm, mirl::ElementRow* elements,
                                   std::size_t element_count, mirl::MouseAreaRow* areas, std::size_t area_count,
                                   mirl::GaugeCallback callback) {
  return {
      .version = static_cast<int32_t>(host::kGaugeHeaderVersion),
      .name = name,
      .elements = elements,
      .element_count = static_cast<int32_t>(element_count),
      .routines = {ForwardRoutine<0>, ForwardRoutine<1>, ForwardRoutine<2>, ForwardRoutine<3>, ForwardRoutine<4>,
                   ForwardRoutine<5>, ForwardRoutine<6>},
      .width_mm = width_mm,
      .height_mm = 0,
      .mouse_areas = areas,
      .mouse_area_count = static_cast<int32_t>(area_count),
      .callback = callback,
      .parameters = nullptr,
      .host_data = nullptr,
  };
}

template <std::size_t E, std::size_t M>
constexpr mirl::GaugeRow MakeGauge(const char* name, int32_t width_mm, mirl::ElementRow (&elements)[E],
                                   mirl::MouseAreaRow (&areas)[M], mirl::GaugeCallback callback) {
  return MakeGauge(name, width_mm, elements, E, areas, M, callback);
}

// For gauges without mouse areas.
template <std::size_t E>
constexpr mirl::GaugeRow MakeGauge(const char* name, int32_t width_mm, mirl::ElementRow (&elements)[E],
                                   mirl::GaugeCallback callback) {
  return MakeGauge(name, width_mm, elements, E, nullptr, 0, callback);
}

// The whole callback of gauges whose only per-frame work is following the panel lighting.
void LightingCallback(mirl::GaugeRow* gauge, host::ServiceNumber service, uintptr_t extra);
// The callback of gauges that do nothing on any service.
void NoWorkCallback(mirl::GaugeRow* gauge, host::ServiceNumber service, uintptr_t extra);

// The parent area over a gauge's whole face, as large as its background bitmap, that the child
// areas sit in; it carries the gauge's help id (0: none).
constexpr mirl::MouseAreaRow WholeGauge(int32_t background, int32_t help_id = 0) {
  const bitmap::Size face = bitmap::SizeOf(background);
  return {.name = "whole gauge",
          .kind = mirl::MouseAreaKind::Parent,
          .x = 0,
          .y = 0,
          .w = face.width,
          .h = face.height,
          .cursor = host::CursorNone,
          .help_id = help_id};
}

// A child mouse area over `box` (any box of design pixels: x, y, w, h). By default it takes the left
// click under the hand cursor, its handler does the work, and it has no event of its own and no help
// id; an area the host serves itself names its event with no handler.
template <typename Box>
constexpr mirl::MouseAreaRow ChildArea(const char* name, const Box& box, mirl::MouseHandler handler,
                                       int32_t cursor = host::CursorHand, uint32_t flags = host::MouseLeftClick,
                                       int32_t event = 0, int32_t help_id = 0) {
  return {.name = name,
          .kind = mirl::MouseAreaKind::Child,
          .x = box.x,
          .y = box.y,
          .w = box.w,
          .h = box.h,
          .cursor = cursor,
          .help_id = help_id,
          .mouse_flags = flags,
          .event = event,
          .handler = handler};
}

// An element hidden, or shown again: the hidden one's value is 0, the shown one's the value given.
inline double Hide(mirl::ElementRow* e) {
  e->flags |= host::ImageHidden;
  return 0.0;
}

inline double Show(mirl::ElementRow* e, double value = 0.0) {
  e->flags &= ~host::ImageHidden;
  return value;
}

inline double ShowWhile(mirl::ElementRow* e, bool shown, double value = 0.0) {
  return shown ? Show(e, value) : Hide(e);
}

// A gauge's background: the root of its element tree.
constexpr mirl::ElementRow Background(int32_t bitmap) {
  return {.name = "background", .kind = mirl::ElementKind::StaticImage, .bitmap = bitmap, .parent = mirl::kNoParent};
}

// A display's background: its legends and scales are written by the screen itself, as brightly as
// the values beside them, whatever the panel's light.
constexpr mirl::ElementRow DisplayBackground(int32_t bitmap) {
  mirl::ElementRow e = Background(bitmap);
  e.flags = host::ImageUseBright;
  return e;
}

} // namespace mirl
