// Leaving out map passes that would draw the picture already shown: the pass key and the recorder.
#include "displays/nd_map_change.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <span>

#include "host/gps_data.h"

namespace mirl::displays::nd {
namespace {

// The fields ReadPassKey reads. A new input of the pass changes the size of its struct and stops the
// build here until it joins the key.
struct KeyedFrame {
  int32_t width, height;
  double sx, sy;
  int32_t s, rx, ry, cx, cy;
  double ppx, ppy, heading_rad;
};
struct KeyedInputs {
  MapFrame frame;
  Position aircraft;
  double altitude_ft;
  NdMode mode;
  NdMapStyle style;
  bool on_ground, gps_guides;
  const char* active_waypoint;
  int32_t nav1_frequency_bcd;
  double heading_deg, magnetic_variation_deg;
  bool show_vor, show_ndb, show_airports, show_waypoints, show_plan, navaid_names, navaid_frequencies;
  int32_t plan_centre;
};
struct KeyedData {
  const void* gps_block;
  FlightPlan plan;
  std::span<const TrafficRecord> traffic;
  int32_t traffic_count;
  std::span<const NavDataRecord> navaids;
  int32_t navaid_count;
};
static_assert(sizeof(DrawingObjects) == 7 * sizeof(platform::HGDIOBJ),
              "the objects are keyed as they are, without padding");
static_assert(sizeof(MapFrame) == sizeof(KeyedFrame) && sizeof(MapInputs) == sizeof(KeyedInputs) &&
                  sizeof(MapData) == sizeof(KeyedData),
              "the map pass reads something new: add it to ReadPassKey and to the Keyed structs");

// What the pass reads of a traffic record.
constexpr std::size_t kTrafficKeyBytes = 16;

// What the map's labels are drawn with (nd_map.cpp), the format the kept labels stand for.
constexpr platform::UINT kLabelFormat = platform::DT_CENTER | platform::DT_VCENTER;

// Texts longer than this are drawn directly rather than recorded; the map's labels are a few letters.
constexpr std::size_t kMaxRecordedText = 256;

uint32_t ReadU32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// A text as far as the pass compares it, and its length, so that "AB" and "A" + "B" differ.
void AddText(PassKey& key, const char* text, std::size_t capacity) {
  const std::size_t length = text == nullptr ? 0 : strnlen(text, capacity);
  key.AddValue(length);
  if (length > 0) key.Add(text, length);
}

// The host's flight plan, exactly as far as the copy reads it (RefreshFlightPlan).
void AddHostPlan(PassKey& key, const void* gps_block, std::size_t capacity) {
  namespace gps = host::gps;
  key.AddValue(gps_block);
  if (gps_block == nullptr) return;
  const auto* block = static_cast<const uint8_t*>(gps_block);
  const uint32_t size = ReadU32(block + gps::kBlockSizeOffset);
  key.AddValue(size);
  if (size < gps::kMinimumBlockSize) return;
  const uint32_t declared = ReadU32(block + gps::kEntryCountOffset);
  const uint8_t* first = nullptr;
  std::memcpy(&first, block + gps::kEntriesOffset, sizeof first);
  key.AddValue(declared);
  key.AddValue(first);
  if (first == nullptr) return;
  const std::size_t count = std::min<std::size_t>(declared, capacity);
  for (std::size_t i = 0; i < count; ++i) {
    const uint8_t* entry = first + i * gps::kEntrySize;
    const uint32_t entry_size = ReadU32(entry + gps::kEntrySizeOffset);
    key.AddValue(entry_size);
    if (entry_size != gps::kEntrySize) continue;
    key.Add(entry + gps::kLatitudeOffset, sizeof(uint64_t));
    key.Add(entry + gps::kLongitudeOffset, sizeof(uint64_t));
    key.Add(entry + gps::kIdentifierOffset, gps::kIdentifierChars);
  }
}

// ---- The recorder ------------------------------------------------------------------------------

enum class Op : uint32_t { Select, MoveTo, LineTo, Rectangle, Ellipse, Text, TextColour, BackgroundMode };

// Words a handle takes.
constexpr std::size_t kHandleWords = (sizeof(platform::HGDIOBJ) + sizeof(uint32_t) - 1) / sizeof(uint32_t);

Recorder& Of(platform::HDC dc) { return *reinterpret_cast<Recorder*>(dc); }

uint32_t Word(int32_t v) { return static_cast<uint32_t>(v); }
int32_t Int(uint32_t w) { return static_cast<int32_t>(w); }

void Played(const RecordedCalls& c, platform::HDC dc, LabelCache* labels, const DrawingObjects& objects);

// From now on the recorder draws on its target: what it recorded is drawn there first, and the
// rest by the platform's calls.
void DrawDirectly(Recorder& r) {
  if (r.drawn) return;
  Played(*r.calls, r.target, nullptr, DrawingObjects{});
  r.drawn = true;
}

// Room for `count` more words; when there is none, the recorder draws directly. False then.
bool Room(Recorder& r, std::size_t count) {
  if (!r.drawn && r.calls->size + count <= r.calls->words.size()) return true;
  DrawDirectly(r);
  return false;
}

void Put(Recorder& r, std::initializer_list<uint32_t> words) {
  for (const uint32_t w : words) r.calls->words[r.calls->size++] = w;
}

void PutHandle(Recorder& r, platform::HGDIOBJ object) {
  uint32_t words[kHandleWords] = {};
  std::memcpy(words, &object, sizeof object);
  for (const uint32_t w : words) r.calls->words[r.calls->size++] = w;
}

platform::HGDIOBJ HandleAt(const RecordedCalls& c, std::size_t at) {
  uint32_t words[kHandleWords];
  for (std::size_t k = 0; k < kHandleWords; ++k) words[k] = c.words[at + k];
  platform::HGDIOBJ object;
  std::memcpy(&object, words, sizeof object);
  return object;
}

platform::HGDIOBJ RecordSelect(platform::HDC dc, platform::HGDIOBJ object) {
  Recorder& r = Of(dc);
  if (!Room(r, 1 + kHandleWords)) return platform::SelectObject(r.target, object);
  Put(r, {static_cast<uint32_t>(Op::Select)});
  PutHandle(r, object);
  return nullptr;
}

platform::BOOL RecordMoveTo(platform::HDC dc, int32_t x, int32_t y, platform::POINT* previous) {
  Recorder& r = Of(dc);
  if (!Room(r, 3)) return platform::MoveToEx(r.target, x, y, previous);
  if (previous != nullptr) *previous = r.position;
  r.position = {x, y};
  Put(r, {static_cast<uint32_t>(Op::MoveTo), Word(x), Word(y)});
  return 1;
}

platform::BOOL RecordLineTo(platform::HDC dc, int32_t x, int32_t y) {
  Recorder& r = Of(dc);
  if (!Room(r, 3)) return platform::LineTo(r.target, x, y);
  r.position = {x, y};
  Put(r, {static_cast<uint32_t>(Op::LineTo), Word(x), Word(y)});
  return 1;
}

platform::BOOL RecordRectangle(platform::HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  Recorder& r = Of(dc);
  if (!Room(r, 5)) return platform::Rectangle(r.target, left, top, right, bottom);
  Put(r, {static_cast<uint32_t>(Op::Rectangle), Word(left), Word(top), Word(right), Word(bottom)});
  return 1;
}

platform::BOOL RecordEllipse(platform::HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  Recorder& r = Of(dc);
  if (!Room(r, 5)) return platform::Ellipse(r.target, left, top, right, bottom);
  Put(r, {static_cast<uint32_t>(Op::Ellipse), Word(left), Word(top), Word(right), Word(bottom)});
  return 1;
}

int32_t RecordText(platform::HDC dc, const char* text, int32_t count, platform::RECT* rect, platform::UINT format) {
  Recorder& r = Of(dc);
  const std::size_t length = text == nullptr ? 0
                             : count < 0     ? strnlen(text, kMaxRecordedText + 1)
                                             : static_cast<std::size_t>(count);
  const std::size_t text_words = (length + sizeof(uint32_t) - 1) / sizeof(uint32_t);
  // What the recording cannot hold (a call the platform refuses, a long text) is drawn where it
  // goes, after everything recorded before it.
  if (text == nullptr || rect == nullptr || count < -1 || length > kMaxRecordedText) DrawDirectly(r);
  if (!Room(r, 7 + text_words)) return platform::DrawTextA(r.target, text, count, rect, format);
  Put(r, {static_cast<uint32_t>(Op::Text), static_cast<uint32_t>(length), Word(rect->left), Word(rect->top),
          Word(rect->right), Word(rect->bottom), format});
  uint32_t* at = r.calls->words.data() + r.calls->size;
  if (text_words > 0) at[text_words - 1] = 0; // the last word's unused bytes
  std::memcpy(at, text, length);
  r.calls->size += text_words;
  return 1;
}

platform::COLORREF RecordTextColour(platform::HDC dc, platform::COLORREF colour) {
  Recorder& r = Of(dc);
  if (!Room(r, 2)) return platform::SetTextColor(r.target, colour);
  Put(r, {static_cast<uint32_t>(Op::TextColour), colour});
  return 0;
}

int32_t RecordBackgroundMode(platform::HDC dc, int32_t mode) {
  Recorder& r = Of(dc);
  if (!Room(r, 2)) return platform::SetBkMode(r.target, mode);
  Put(r, {static_cast<uint32_t>(Op::BackgroundMode), Word(mode)});
  return 0;
}

} // namespace

bool PassKey::operator==(const PassKey& other) const {
  return !overflowed_ && !other.overflowed_ && size_ == other.size_ &&
         std::memcmp(bytes_.data(), other.bytes_.data(), size_) == 0;
}

void ReadPassKey(PassKey& key, const MapInputs& in, const MapData& data, const PassState& state) {
  key.Clear();
  const MapFrame& f = in.frame;
  // Numbers by their bits: two readings that compare equal but differ (0 and -0) count as different.
  for (const int32_t v : {f.width, f.height, f.s, f.rx, f.ry, f.cx, f.cy}) key.AddValue(v);
  for (const double v : {f.sx, f.sy, f.ppx, f.ppy, f.heading_rad}) key.AddValue(v);
  for (const double v :
       {in.aircraft.latitude_deg, in.aircraft.longitude_deg, in.altitude_ft, in.heading_deg, in.magnetic_variation_deg})
    key.AddValue(v);
  key.AddValue(in.mode);
  key.AddValue(in.style);
  for (const bool b : {in.on_ground, in.gps_guides, in.show_vor, in.show_ndb, in.show_airports, in.show_waypoints,
                       in.show_plan, in.navaid_names, in.navaid_frequencies})
    key.AddValue(b);
  // The flight plan's waypoints are held against it as far as their identifiers go.
  AddText(key, in.active_waypoint, sizeof(FlightPlanEntry::identifier));
  key.AddValue(in.nav1_frequency_bcd);
  key.AddValue(in.plan_centre);

  // The state the pass overwrites, so that a change made to it from outside is overwritten again.
  key.AddValue(*state.objects);
  key.AddValue(state.traffic_alert);
  key.AddValue(state.flight_plan_loaded);
  key.AddValue(data.plan.count == nullptr ? -1 : *data.plan.count);
  key.AddValue(data.plan.entries.size());
  AddHostPlan(key, data.gps_block, data.plan.entries.size());

  const auto slots =
      static_cast<std::size_t>(std::clamp<int32_t>(data.traffic_count, 0, static_cast<int32_t>(data.traffic.size())));
  key.AddValue(slots);
  // Identifier, latitude, longitude and altitude lie together at the record's start.
  static_assert(offsetof(TrafficRecord, identifier) == 0 &&
                offsetof(TrafficRecord, altitude_ft) == kTrafficKeyBytes - sizeof(float));
  for (std::size_t i = 0; i < slots; ++i) key.Add(&data.traffic[i], kTrafficKeyBytes);
  // The navaids are written only by the search, which counts its searches.
  key.AddValue(data.navaids.data());
  key.AddValue(data.navaid_count);
  key.AddValue(state.navaid_searches);
}

bool RecordedCalls::operator==(const RecordedCalls& other) const {
  return size == other.size && std::memcmp(words.data(), other.words.data(), size * sizeof(uint32_t)) == 0;
}

const DrawingCalls kRecordingCalls = {
    .select_object = RecordSelect,
    .stock_object = platform::GetStockObject,
    .move_to = RecordMoveTo,
    .line_to = RecordLineTo,
    .rectangle = RecordRectangle,
    .ellipse = RecordEllipse,
    .draw_text = RecordText,
    .text_colour = RecordTextColour,
    .background_mode = RecordBackgroundMode,
};

platform::HDC RecorderDc(Recorder& recorder) { return reinterpret_cast<platform::HDC>(&recorder); }

void Play(const RecordedCalls& c, platform::HDC dc, LabelCache* labels, const DrawingObjects& objects) {
  if (labels != nullptr) LabelTarget(*labels, dc);
  Played(c, dc, labels, objects);
  if (labels != nullptr) LabelTarget(*labels, nullptr);
}

namespace {

void Played(const RecordedCalls& c, platform::HDC dc, LabelCache* labels, const DrawingObjects& objects) {
  std::size_t i = 0;
  const auto at = [&](std::size_t k) { return Int(c.words[i + k]); };
  while (i < c.size) {
    switch (static_cast<Op>(c.words[i])) {
      case Op::Select: {
        const platform::HGDIOBJ object = HandleAt(c, i + 1);
        platform::SelectObject(dc, object);
        if (labels != nullptr && (object == objects.label_font || object == objects.navaid_font))
          NoteLabelFont(*labels, object);
        i += 1 + kHandleWords;
        break;
      }
      case Op::MoveTo:
        platform::MoveToEx(dc, at(1), at(2), nullptr);
        i += 3;
        break;
      case Op::LineTo:
        platform::LineTo(dc, at(1), at(2));
        i += 3;
        break;
      case Op::Rectangle:
        platform::Rectangle(dc, at(1), at(2), at(3), at(4));
        i += 5;
        break;
      case Op::Ellipse:
        platform::Ellipse(dc, at(1), at(2), at(3), at(4));
        i += 5;
        break;
      case Op::Text: {
        const auto length = static_cast<int32_t>(c.words[i + 1]);
        platform::RECT rect = {at(2), at(3), at(4), at(5)};
        const auto* text = reinterpret_cast<const char*>(c.words.data() + i + 7);
        const platform::UINT format = c.words[i + 6];
        if (labels == nullptr || format != kLabelFormat || !DrawLabel(*labels, dc, text, length, rect))
          platform::DrawTextA(dc, text, length, &rect, format);
        i += 7 + (static_cast<std::size_t>(length) + sizeof(uint32_t) - 1) / sizeof(uint32_t);
        break;
      }
      case Op::TextColour:
        platform::SetTextColor(dc, c.words[i + 1]);
        if (labels != nullptr) NoteLabelColour(*labels, c.words[i + 1]);
        i += 2;
        break;
      case Op::BackgroundMode:
        platform::SetBkMode(dc, at(1));
        i += 2;
        break;
      default: return; // never written
    }
  }
}

} // namespace

} // namespace mirl::displays::nd
