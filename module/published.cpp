#include "module/published.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <numbers>
#include <utility>

#include "module/bitmaps.h"
#include "module/host_access.h"

namespace mirl::published {
namespace {

// ---- Choices the simulator's documentation leaves open --------------------------------------

// Where element update callbacks go: the trailing update fields, as the published macros fill them;
// the source callbacks stay null. Every record's update field is written through these only.
// `at` is the field's offset in the record; the records are packed, so the field is written bytewise.
template <class Record, class Callback>
void SetUpdate(Record& record, std::size_t at, Callback callback) {
  std::memcpy(reinterpret_cast<char*>(&record) + at, &callback, sizeof callback);
}

// A needle's point-value pairs are points on the dial this many pixels from the pivot, so that the
// whole-pixel point keeps the angle to within a twentieth of a degree.
constexpr double kNeedlePointRadius = 1000.0;
// How far a needle may turn per frame: a whole turn, so the needle shows the value at once, as in
// the rows (which have no lag).
constexpr int32_t kNeedleDegreesPerTick = 360;

// What a gauge's callback hears of each service the simulator sends. The gauges answer 2, 3, 6, 10,
// 12 and 14, and their work "on every call" is meant for these, two a frame; the other numbers reach
// no gauge. A gauge that is killed (12) first hears 3 as well, so that it lets go of what it holds
// (drawing objects, open files) whichever order the simulator installs and kills gauges in.
struct Heard {
  int count;
  host::ServiceNumber services[2];
};
constexpr Heard HeardFor(int32_t service) {
  using S = host::ServiceNumber;
  switch (static_cast<S>(service)) {
    case S::SetUp:
    case S::Release:
    case S::PreUpdate:
    case S::PreDraw:
    case S::WindowHandover: return {1, {static_cast<S>(service)}};
    case S::Shutdown: return {2, {S::Release, S::Shutdown}};
    default: return {0, {}};
  }
}

// The art's see-through colour is black (its own black paint is a shade above), as the simulator
// treats a picture drawn with transparency: every element showing one of the module's pictures is
// drawn so. A drawing surface shows what the module drew on it, whole; strings have no picture.
constexpr uint32_t PublishedFlags(const ElementRow& row) {
  const bool picture = row.kind != ElementKind::String && !(row.flags & host::ImageCreateDibSection);
  return row.flags | (picture ? host::ImageUseTransparency : 0u);
}

// ---- Storage ---------------------------------------------------------------------------------

// What was last given to a record, so that a give writes only what the gauge code changed since.
// `head` holds the row's fields from `bitmap` to `flags`, compared in one piece.
struct Head {
  int32_t bitmap, x, y, parent;
  uint32_t flags;
};
constexpr std::size_t kHeadAt = offsetof(ElementRow, bitmap);
static_assert(offsetof(ElementRow, flags) + sizeof(uint32_t) - kHeadAt == sizeof(Head), "a row's head is contiguous");
struct Given {
  Head head;
  char* buffer;          // the host's text buffer the text went into
  StringGeometry string; // strings: the row's text, colours and highlight as given
};

// An element as the host sees it (first, so that the record's address is the wrapper's) and the row
// it comes from.
struct Element {
  union Record {
    host::ElementHeader header;
    host::StaticImageElement image;
    host::NeedleElement needle;
    host::StringElement string;
    host::SliderElement slider;
    host::IconElement icon;
    host::MovingImageElement moving;
    host::SpriteElement sprite;
  } record;
  ElementRow* row;
  struct Gauge* gauge;
  // The record's variables the host fills, with the row's source of each: `var_count` of them.
  std::array<host::ModuleVar*, kMaxSources> vars;
  std::array<ElementSource*, kMaxSources> sources;
  int32_t var_count;
  bool string;  // published as a string
  bool surface; // a static image that draws on a surface the host makes
  Given given;
};

struct Gauge {
  host::GaugeHeader header; // first, as for elements
  GaugeRow* row;
  host::ElementHeader* root; // where elements_list points
  PublishedTables tables;
  Element* first; // row->element_count wrappers from here
  int32_t element_count;
  int32_t first_rect; // index of the gauge's first mouse rectangle
  // What the host may change between two updates that no update takes: the variables of elements
  // without an update, and the surfaces. `take_count` elements from `takes`.
  Element** takes;
  int32_t take_count;
  Element* last_update; // the last element in row order with an update: the update pass ends there
  bool pass_open;       // an update ran since the gauge was last given whole
  bool pass_ran;        // an update ran since the last service 6
  bool deferred;        // what a callback did is not given yet: the host draws later
};

constexpr int kMaxElements = 1024;
constexpr int kMaxChildSlots = 2 * kMaxElements;
constexpr int kMaxMouseRects = 512;
constexpr int kMaxNeedlePointsAll = 1024;

std::array<Gauge, host::kGaugeCount> gauges{};
std::array<Element, kMaxElements> elements{};
std::array<host::ElementHeader*, kMaxElements> element_index{};
std::array<Element*, kMaxElements> take_slots{};
std::array<host::ElementHeader*, kMaxChildSlots> child_slots{};
std::array<host::MouseRect, kMaxMouseRects> mouse_rects{};
std::array<MouseAreaRow*, kMaxMouseRects> mouse_rows{};
std::array<Gauge*, kMaxMouseRects> mouse_gauges{};
std::array<host::Nonlinearity, kMaxNeedlePointsAll> needle_points{};
int gauge_count = 0;

Element* WrapperOf(void* record) { return reinterpret_cast<Element*>(record); }
Gauge* GaugeOf(host::GaugeHeader* header) { return reinterpret_cast<Gauge*>(header); }

// ---- Between rows and records ----------------------------------------------------------------
//
// The rows are what gauge code writes, anywhere and at any time it runs; the records are what the
// host reads. Each call from the host first takes into the rows what the host may have changed, and
// before it returns gives back to the records what the gauge code changed, comparing each row with
// what was last given to its record, so that a call costs what it changed and little more:
//
// * What the host reads of a record and when: the interface has an update pass (element_list_update,
//   named by services 6 and 7) apart from a drawing pass (element_list_plot, services 10 and 11).
//   While it walks the update pass the host reads of an element the variables it fills and the
//   callbacks, and the drawn fields - flags, place, picture, text, colours - when it draws; our
//   hosts read them after service 10 (the surfaces) and after the frame.
// * An element's update may change any element of its gauge, but nearly always changes only its
//   own: its own element is taken before it and given as soon as it returns. The whole gauge is
//   given when the pass ends, after the last element with an update in row order (the order in
//   which the host walks the element tree), or, should the host leave some updates out, when the
//   next service reaches the gauge. So a sibling an update hides or recolours is right before the
//   host draws it, in the same frame, without a look at every sibling after every update.
// * A gauge callback or a mouse function may change any element: the gauge is given whole after
//   it. After service 6, which comes before the update pass, the give waits for the pass's end or
//   for the drawing service, whichever comes first.
// * The host fills an element's variables just before the element's update runs; variables of
//   elements without an update and the surfaces it makes are taken before each gauge callback and
//   mouse function.
// * ImageOnScreen belongs to the host, which sets it; the gauge code only clears it, to ask for its
//   picture to be taken. A row whose bit was cleared has the record's bit cleared, and is set again
//   once the request is in the record, so that the next clear is seen.

// The variable records of a record, in the order of the row's sources.
std::array<host::ModuleVar*, kMaxSources> VariablesOf(Element& e) {
  Element::Record& r = e.record;
  switch (r.header.element_type) {
    case host::ElementType::Needle: return {&r.needle.source_var, nullptr, nullptr};
    case host::ElementType::String: return {&r.string.source_var[0], &r.string.source_var[1], &r.string.source_var[2]};
    case host::ElementType::Slider: return {&r.slider.source_var_x, &r.slider.source_var_y, nullptr};
    case host::ElementType::Icon: return {&r.icon.source_var, nullptr, nullptr};
    case host::ElementType::MovingImage: return {&r.moving.source_var_x, &r.moving.source_var_y, nullptr};
    case host::ElementType::Sprite: return {&r.sprite.source_var_x, &r.sprite.source_var_y, &r.sprite.source_var_0};
    case host::ElementType::StaticImage: break;
  }
  return {nullptr, nullptr, nullptr};
}

// What the host may have changed: the values of the variable records, the drawing surface it made.
void TakeFromHost(Element& e) {
  for (int32_t i = 0; i < e.var_count; ++i) {
    const host::ModuleVar& v = *e.vars[static_cast<std::size_t>(i)];
    ElementSource& source = *e.sources[static_cast<std::size_t>(i)];
    source.type = v.var_type;
    source.value = v.var_value;
  }
  if (e.surface) {
    ElementRow& row = *e.row;
    const host::StaticImageElement& image = e.record.image;
    const host::Image* final = image.image_data.final;
    if (image.hdc != nullptr && final != nullptr)
      row.detail.surface = {.width = final->dim.x, .height = final->dim.y, .dc = image.hdc};
    else
      row.detail.surface = {};
  }
}

// Writes the row's text into the buffer the host provides, as far as both hold.
void GiveText(host::StringElement& s, const StringGeometry& g) {
  if (s.string == nullptr) return;
  const std::size_t room = s.max_string_length;
  const std::size_t length = strnlen(g.text, std::min(room, sizeof g.text));
  std::memcpy(s.string, g.text, length);
  s.string[length] = '\0';
}

// Whether two texts of a row's size are the same up to the end of the first: a word at a time.
bool SameText(const char (&a)[kMaxTextChars + 1], const char (&b)[kMaxTextChars + 1]) {
  constexpr std::size_t kWord = sizeof(uint64_t);
  constexpr uint64_t kLow = 0x0101010101010101u, kHigh = 0x8080808080808080u;
  std::size_t at = 0;
  for (; at + kWord <= sizeof a; at += kWord) {
    uint64_t x, y;
    std::memcpy(&x, a + at, kWord);
    std::memcpy(&y, b + at, kWord);
    if (x != y) return std::strncmp(a + at, b + at, kWord) == 0 && std::memchr(a + at, '\0', kWord) != nullptr;
    if (((x - kLow) & ~x & kHigh) != 0) return true; // the text ends in this word
  }
  for (; at < sizeof a; ++at) {
    if (a[at] != b[at]) return false;
    if (a[at] == '\0') return true;
  }
  return true;
}

// The fields of a string that its record shows, the text aside.
bool SameLook(const StringGeometry& a, const StringGeometry& b) {
  return a.text_colour == b.text_colour && a.background_colour == b.background_colour &&
         a.highlight_colour == b.highlight_colour && a.highlight_first == b.highlight_first &&
         a.highlight_count == b.highlight_count && a.opaque == b.opaque;
}

// A string's text, colours and highlight.
[[gnu::noinline]] void GiveStringChange(Element& e, bool text) {
  host::StringElement& s = e.record.string;
  const StringGeometry& g = e.row->detail.string;
  Given& given = e.given;
  if (text) GiveText(s, g);
  s.fg_color = g.text_colour;
  s.bg_color = g.opaque ? g.background_colour : 0;
  s.hilite_color = g.highlight_colour;
  s.sel_str = g.highlight_count > 0 ? static_cast<int16_t>(std::clamp(g.highlight_first, 0, 32767)) : int16_t{-1};
  s.sel_end = g.highlight_count > 0 ? static_cast<int16_t>(std::clamp(g.highlight_first + g.highlight_count, 0, 32767))
                                    : int16_t{-1};
  given.buffer = s.string;
  std::memcpy(&given.string, &g, sizeof g);
}

// ... when any of them changed since they were last given; the text only when it changed.
void GiveString(Element& e) {
  const StringGeometry& g = e.row->detail.string;
  const Given& given = e.given;
  const bool text = e.record.string.string != given.buffer || !SameText(g.text, given.string.text);
  if (text || !SameLook(g, given.string)) GiveStringChange(e, text);
}

const char* HeadOf(const ElementRow& row) { return reinterpret_cast<const char*>(&row) + kHeadAt; }

// Flags, place and picture, once one of them changed.
[[gnu::noinline]] void GiveHead(Element& e) {
  ElementRow& row = *e.row;
  Head& given = e.given.head;
  host::ElementHeader& h = e.record.header;
  if (row.flags != given.flags) {
    // The host's ImageOnScreen stays, unless the row asks for a new take.
    const uint32_t on_screen = h.image_flags & row.flags & host::ImageOnScreen;
    h.image_flags = (PublishedFlags(row) & ~host::ImageOnScreen) | on_screen;
    row.flags |= host::ImageOnScreen;
  }
  h.position = {row.x, row.y};
  if (!e.string) h.resource_id = row.bitmap;
  std::memcpy(&given, HeadOf(row), sizeof given);
}

// What the module changed since the last give: flags, place, picture, and a string's text, colours
// and highlight.
inline void GiveToHost(Element& e) {
  if (std::memcmp(HeadOf(*e.row), &e.given.head, sizeof(Head)) != 0) GiveHead(e);
  if (e.string) GiveString(e);
}

void TakeGauge(Gauge& g) {
  for (int32_t i = 0; i < g.take_count; ++i) TakeFromHost(*g.takes[i]);
  g.row->parameters = g.header.parameters;
}
void GiveGauge(Gauge& g) {
  for (int32_t i = 0; i < g.element_count; ++i) GiveToHost(g.first[i]);
  g.pass_open = g.deferred = false;
}

// ---- The host's calls ----------------------------------------------------------------------

// Runs the row's update of source `k`; without one, the value is the variable's own.
double RunUpdate(Element& e, int k) {
  TakeFromHost(e);
  ElementRow& row = *e.row;
  const double value = row.sources[k].update != nullptr ? row.sources[k].update(&row) : 0.0;
  GiveToHost(e);
  Gauge& g = *e.gauge;
  g.pass_open = g.pass_ran = true;
  if (&e == g.last_update) GiveGauge(g);
  return value;
}

template <int K, class Record>
double SIMCALL UpdateThunk(Record* record) {
  return record == nullptr ? 0.0 : RunUpdate(*WrapperOf(record), K);
}

void SIMCALL GaugeCallbackThunk(host::GaugeHeader* header, int32_t service, host::ExtraWord extra) {
  if (header == nullptr) return;
  Gauge& g = *GaugeOf(header);
  using S = host::ServiceNumber;
  const auto number = static_cast<S>(service);
  const bool before_drawing = number == S::PostUpdate || number == S::PreGenerate || number == S::PostGenerate;
  // An update pass the host left before its last element; or work that waited for the drawing.
  if (g.pass_open || (g.deferred && !before_drawing && number != S::PreDraw)) GiveGauge(g);
  const Heard heard = HeardFor(service);
  if (heard.count == 0) return;
  TakeGauge(g);
  for (int i = 0; i < heard.count; ++i)
    if (g.row->callback != nullptr) g.row->callback(g.row, heard.services[i], extra);
  if (number == S::PreUpdate) {
    // Nothing is drawn before the update pass: the work reaches the records when the pass ends, or
    // with the drawing service, whichever comes first.
    g.deferred = true;
    g.pass_ran = false;
  } else if (number == S::PreDraw && !g.pass_ran && g.last_update != nullptr) {
    // A host that runs the update pass after this service (as ours do) reads the surfaces now and
    // the rest once the pass is over, when it is given whole.
    for (int32_t i = 0; i < g.take_count; ++i)
      if (g.takes[i]->surface) GiveToHost(*g.takes[i]);
    g.deferred = true;
  } else {
    GiveGauge(g);
  }
}

// One mouse function per rectangle, so that each leads to its own row.
template <int I>
int32_t SIMCALL MouseThunk(host::PixPoint*, uint32_t mouse_flags) {
  MouseAreaRow* row = mouse_rows[I];
  Gauge* g = mouse_gauges[I];
  if (row == nullptr || row->handler == nullptr || g == nullptr) return 0;
  TakeGauge(*g);
  const int32_t handled = row->handler(row, mouse_flags);
  GiveGauge(*g);
  return handled;
}

template <std::size_t... I>
constexpr std::array<host::MouseFunction, sizeof...(I)> MouseThunks(std::index_sequence<I...>) {
  return {MouseThunk<static_cast<int>(I)>...};
}
constexpr std::array<host::MouseFunction, kMaxMouseRects> kMouseThunks =
    MouseThunks(std::make_index_sequence<kMaxMouseRects>{});

// The seven standard routines: the host's element-list functions on the root element of the first
// gauge, passed on unchanged.
host::ElementHeader* FirstRoot() { return gauge_count > 0 ? gauges[0].root : nullptr; }
void SIMCALL Query() {
  if (auto* s = Services(); s && s->element_list_query) s->element_list_query(FirstRoot());
}
void SIMCALL Install(void* resources) {
  if (auto* s = Services(); s && s->element_list_install) s->element_list_install(FirstRoot(), resources);
}
void SIMCALL Initialize() {
  if (auto* s = Services(); s && s->element_list_initialize) s->element_list_initialize(FirstRoot());
}
void SIMCALL Update() {
  if (auto* s = Services(); s && s->element_list_update) s->element_list_update(FirstRoot());
}
void SIMCALL Generate(uint32_t phase) {
  if (auto* s = Services(); s && s->element_list_generate) s->element_list_generate(FirstRoot(), phase);
}
void SIMCALL Draw() {
  if (auto* s = Services(); s && s->element_list_plot) s->element_list_plot(FirstRoot());
}
void SIMCALL Kill() {
  if (auto* s = Services(); s && s->element_list_kill) s->element_list_kill(FirstRoot());
}

// ---- Derivation ------------------------------------------------------------------------------

host::ElementType TypeOf(ElementKind kind) {
  switch (kind) {
    case ElementKind::StaticImage: return host::ElementType::StaticImage;
    case ElementKind::Icon: return host::ElementType::Icon;
    case ElementKind::Needle: return host::ElementType::Needle;
    case ElementKind::Slider: return host::ElementType::Slider;
    case ElementKind::MovingImage: return host::ElementType::MovingImage;
    case ElementKind::Sprite: return host::ElementType::Sprite;
    case ElementKind::String: return host::ElementType::String;
  }
  return host::ElementType::StaticImage;
}

host::MouseRectType RectTypeOf(MouseAreaKind kind) {
  switch (kind) {
    case MouseAreaKind::Parent: return host::MouseRectType::Parent;
    case MouseAreaKind::Child: return host::MouseRectType::Child;
    case MouseAreaKind::EndParent: return host::MouseRectType::EndParent;
    case MouseAreaKind::EndList: break;
  }
  return host::MouseRectType::EndOfList;
}

// Pictures of an icon: its bitmap and the ids that follow it without a gap.
int32_t IconCount(int32_t first) {
  constexpr int32_t kMostPictures = 64;
  int32_t n = 1;
  while (n < kMostPictures && bitmap::SizeOf(first + n).width > 0) ++n;
  return n;
}

host::ModuleVar VariableOf(const ElementSource& s) { return {.id = s.variable}; }

int needle_points_used = 0;

void DeriveNeedle(host::NeedleElement& n, const ElementRow& row) {
  const NeedleGeometry& g = row.detail.needle;
  n.header.ofs = {g.pivot_x, g.pivot_y};
  n.source_var = VariableOf(row.sources[0]);
  n.max_degrees_per_tick = kNeedleDegreesPerTick;
  const int count = std::clamp(g.point_count, 0, kMaxNeedlePoints);
  if (count > 0 && needle_points_used + count <= kMaxNeedlePointsAll) {
    host::Nonlinearity* table = &needle_points[static_cast<std::size_t>(needle_points_used)];
    needle_points_used += count;
    for (int i = 0; i < count; ++i) {
      const double a = g.points[i].angle_deg * std::numbers::pi / 180.0; // clockwise, y down
      table[i] = {.pt = {row.x + static_cast<int32_t>(std::lround(kNeedlePointRadius * std::cos(a))),
                         row.y + static_cast<int32_t>(std::lround(kNeedlePointRadius * std::sin(a)))},
                  .value = g.points[i].value,
                  .degrees = 0.0};
    }
    n.nonlinearity_table = table;
    n.nonlinearity_table_size = static_cast<uint32_t>(count);
  }
  if (row.sources[0].update != nullptr)
    SetUpdate(n, offsetof(host::NeedleElement, update_cb), &UpdateThunk<0, host::NeedleElement>);
}

constexpr uint32_t DrawTextFlags(TextAlign align) {
  const uint32_t h = align == TextAlign::Centre  ? host::TextCentre
                     : align == TextAlign::Right ? host::TextRight
                                                 : host::TextLeft;
  return h | host::TextVerticalCentre | host::TextSingleLine;
}

void DeriveString(host::StringElement& s, const ElementRow& row) {
  const StringGeometry& g = row.detail.string;
  constexpr int32_t kDefaultHeight = 10;
  constexpr double kCellWidthPerHeight = 0.6;
  const int32_t height = g.height > 0 ? g.height : kDefaultHeight;
  const int32_t chars = std::clamp(g.char_count > 0 ? g.char_count : kMaxTextChars, 1, kMaxTextChars);
  const int32_t width = g.width > 0 ? g.width : static_cast<int32_t>(std::lround(chars * kCellWidthPerHeight * height));
  s.header.resource_id = -1;
  for (int k = 0; k < kMaxSources; ++k) s.source_var[k] = VariableOf(row.sources[k]);
  s.img_size = {width, height};
  if (g.font != nullptr) {
    std::strncpy(s.font_name, g.font, sizeof s.font_name - 1);
    s.font_name[sizeof s.font_name - 1] = '\0';
  }
  s.font_weight = g.weight;
  s.draw_text_flags = DrawTextFlags(g.align);
  s.max_string_length = static_cast<uint16_t>(chars);
  s.char_height = height;
  // A string's text comes from whichever source has the update.
  for (int k = 0; k < kMaxSources; ++k) {
    if (row.sources[k].update == nullptr) continue;
    static constexpr host::StringUpdate kUpdates[] = {
        UpdateThunk<0, host::StringElement>, UpdateThunk<1, host::StringElement>, UpdateThunk<2, host::StringElement>};
    SetUpdate(s, offsetof(host::StringElement, update_cb), kUpdates[k]);
    break;
  }
}

// A static image whose row has an update (one that shows or hides it) is published as an icon of
// one picture: the static image record has no update field, the icon's draws the same picture.
ElementKind PublishedKind(const ElementRow& row) {
  if (row.kind != ElementKind::StaticImage) return row.kind;
  for (const ElementSource& s : row.sources)
    if (s.update != nullptr) return ElementKind::Icon;
  return row.kind;
}

void DeriveRecord(Element& e, const ElementRow& row, Gauge& g) {
  Element::Record& r = e.record;
  const ElementKind kind = PublishedKind(row);
  r.header.element_type = TypeOf(kind);
  r.header.resource_id = row.bitmap;
  r.header.position = {row.x, row.y};
  r.header.gauge_header = &g.header;
  r.header.image_flags = PublishedFlags(row);
  switch (kind) {
    case ElementKind::StaticImage: break;
    case ElementKind::Needle: DeriveNeedle(r.needle, row); break;
    case ElementKind::String: DeriveString(r.string, row); break;
    case ElementKind::Icon:
      r.icon.source_var = VariableOf(row.sources[0]);
      r.icon.switch_type = host::IconSwitch::SetCurrent;
      r.icon.num_icons = row.kind == ElementKind::Icon ? IconCount(row.bitmap) : 1;
      if (row.sources[0].update != nullptr)
        SetUpdate(r.icon, offsetof(host::IconElement, update_cb), &UpdateThunk<0, host::IconElement>);
      break;
    case ElementKind::Slider:
      r.slider.source_var_x = VariableOf(row.sources[0]);
      r.slider.source_var_y = VariableOf(row.sources[1]);
      r.slider.scale_x = row.detail.slider.px_per_unit_x;
      r.slider.scale_y = row.detail.slider.px_per_unit_y;
      if (row.sources[0].update != nullptr)
        SetUpdate(r.slider, offsetof(host::SliderElement, update_x_cb), &UpdateThunk<0, host::SliderElement>);
      if (row.sources[1].update != nullptr)
        SetUpdate(r.slider, offsetof(host::SliderElement, update_y_cb), &UpdateThunk<1, host::SliderElement>);
      break;
    case ElementKind::MovingImage: {
      const MovingImageGeometry& m = row.detail.moving;
      r.moving.source_var_x = VariableOf(row.sources[0]);
      r.moving.source_var_y = VariableOf(row.sources[1]);
      r.moving.min_x = m.min_x;
      r.moving.max_x = m.max_x;
      r.moving.scale_x = m.px_per_unit_x;
      r.moving.min_y = m.min_y;
      r.moving.max_y = m.max_y;
      r.moving.scale_y = m.px_per_unit_y;
      if (row.sources[0].update != nullptr)
        SetUpdate(r.moving, offsetof(host::MovingImageElement, update_x_cb), &UpdateThunk<0, host::MovingImageElement>);
      if (row.sources[1].update != nullptr)
        SetUpdate(r.moving, offsetof(host::MovingImageElement, update_y_cb), &UpdateThunk<1, host::MovingImageElement>);
      break;
    }
    case ElementKind::Sprite: {
      const SpriteGeometry& sp = row.detail.sprite;
      r.sprite.header.ofs = {sp.centre_x, sp.centre_y};
      r.sprite.source_var_x = VariableOf(row.sources[0]);
      r.sprite.source_var_y = VariableOf(row.sources[1]);
      r.sprite.source_var_0 = VariableOf(row.sources[2]);
      r.sprite.scale_x = sp.factor_x;
      r.sprite.scale_y = sp.factor_y;
      r.sprite.scale_0 = sp.factor_rotation;
      r.sprite.texture_scale_x = 1.0f;
      r.sprite.texture_scale_y = 1.0f;
      if (row.sources[0].update != nullptr)
        SetUpdate(r.sprite, offsetof(host::SpriteElement, update_x_cb), &UpdateThunk<0, host::SpriteElement>);
      if (row.sources[1].update != nullptr)
        SetUpdate(r.sprite, offsetof(host::SpriteElement, update_y_cb), &UpdateThunk<1, host::SpriteElement>);
      if (row.sources[2].update != nullptr)
        SetUpdate(r.sprite, offsetof(host::SpriteElement, update_0_cb), &UpdateThunk<2, host::SpriteElement>);
      break;
    }
  }
}

int elements_used = 0, child_slots_used = 0, mouse_rects_used = 0;

void DeriveGauge(Gauge& g, GaugeRow* row) {
  g.row = row;
  g.header = {};
  g.header.gauge_header_version = host::kGaugeHeaderVersion;
  g.header.gauge_name = row->name;
  g.header.elements_list = &g.root;
  g.header.query_routine = Query;
  g.header.install_routine = Install;
  g.header.initialize_routine = Initialize;
  g.header.update_routine = Update;
  g.header.generate_routine = Generate;
  g.header.draw_routine = Draw;
  g.header.kill_routine = Kill;
  g.header.size_x_mm = static_cast<uint32_t>(std::max(row->width_mm, 0));
  g.header.size_y_mm = 0;
  g.header.gauge_callback = row->callback != nullptr ? GaugeCallbackThunk : nullptr;

  // Elements: one record each, in row order; a table that does not fit is published empty.
  const int32_t count = row->elements != nullptr ? std::max(row->element_count, 0) : 0;
  if (count == 0 || elements_used + count > kMaxElements) {
    g.element_count = 0;
  } else {
    g.first = &elements[static_cast<std::size_t>(elements_used)];
    g.element_count = count;
    g.tables.elements = &element_index[static_cast<std::size_t>(elements_used)];
    elements_used += count;
    g.takes = &take_slots[static_cast<std::size_t>(elements_used - count)];
    g.take_count = 0;
    g.last_update = nullptr;
    for (int32_t i = 0; i < count; ++i) {
      Element& e = g.first[i];
      const ElementRow& r = row->elements[i];
      e.row = &row->elements[i];
      e.gauge = &g;
      DeriveRecord(e, r, g);
      element_index[static_cast<std::size_t>(&e - elements.data())] = &e.record.header;
      const std::array<host::ModuleVar*, kMaxSources> vars = VariablesOf(e);
      e.var_count = 0;
      e.vars = {};
      e.sources = {};
      bool updates = false;
      for (std::size_t k = 0; k < kMaxSources; ++k) {
        if (vars[k] != nullptr && r.sources[k].variable != host::kNoVariable) {
          e.vars[static_cast<std::size_t>(e.var_count)] = vars[k];
          e.sources[static_cast<std::size_t>(e.var_count)] = &row->elements[i].sources[k];
          ++e.var_count;
        }
        updates = updates || r.sources[k].update != nullptr;
      }
      const bool variables = e.var_count > 0;
      e.string = e.record.header.element_type == host::ElementType::String;
      e.surface =
          e.record.header.element_type == host::ElementType::StaticImage && (r.flags & host::ImageCreateDibSection);
      if ((variables && !updates) || e.surface) g.takes[g.take_count++] = &e;
      if (updates) g.last_update = &e;
      // Nothing given yet: every field differs from what the first give brings.
      e.given = {.head = {.bitmap = ~r.bitmap, .x = ~r.x, .y = ~r.y, .parent = r.parent, .flags = ~r.flags},
                 .buffer = nullptr,
                 .string = {}};
      if (e.string) e.given.string.text_colour = ~r.detail.string.text_colour;
    }
    // Child lists from the rows' parent indexes: each parent's children in row order, then a null.
    for (int32_t p = 0; p < count; ++p) {
      int children = 0;
      for (int32_t c = p + 1; c < count; ++c) children += row->elements[c].parent == p;
      if (children == 0 || child_slots_used + children + 1 > kMaxChildSlots) continue;
      host::ElementHeader** list = &child_slots[static_cast<std::size_t>(child_slots_used)];
      child_slots_used += children + 1;
      int n = 0;
      for (int32_t c = p + 1; c < count; ++c)
        if (row->elements[c].parent == p) list[n++] = &g.first[c].record.header;
      list[n] = nullptr;
      g.first[p].record.header.next_element = list;
    }
    g.root = &g.first[0].record.header;
    GiveGauge(g); // colours and highlights as the rows start
  }

  // Mouse rectangles, without the rows' names; the list ends with its end-of-list row.
  const int32_t areas = row->mouse_areas != nullptr ? std::max(row->mouse_area_count, 0) : 0;
  if (areas > 0 && mouse_rects_used + areas <= kMaxMouseRects) {
    g.first_rect = mouse_rects_used;
    host::MouseRect* rects = &mouse_rects[static_cast<std::size_t>(mouse_rects_used)];
    for (int32_t i = 0; i < areas; ++i) {
      const MouseAreaRow& a = row->mouse_areas[i];
      const std::size_t slot = static_cast<std::size_t>(mouse_rects_used + i);
      mouse_rows[slot] = &row->mouse_areas[i];
      mouse_gauges[slot] = &g;
      rects[i] = {.rect_type = RectTypeOf(a.kind),
                  .relative_box = {a.x, a.y, a.w, a.h},
                  .cursor = a.cursor,
                  .help_id = a.help_id,
                  .mouse_flags = a.mouse_flags,
                  .event_id = a.event,
                  .mouse_function = a.handler != nullptr ? kMouseThunks[slot] : nullptr,
                  .api_data = nullptr};
    }
    mouse_rects_used += areas;
    g.header.mouse_rect = rects;
    g.tables.mouse_rects = rects;
  }
  g.tables.row = row;
}

} // namespace

void Publish(GaugeRow* const* rows, int count, host::GaugeHeader** out) {
  gauge_count = std::clamp(count, 0, host::kGaugeCount);
  for (int i = 0; i < gauge_count; ++i) {
    DeriveGauge(gauges[static_cast<std::size_t>(i)], rows[i]);
    out[i] = &gauges[static_cast<std::size_t>(i)].header;
  }
  out[gauge_count] = nullptr;
}

const PublishedTables* TablesOf(const host::GaugeHeader* gauge) {
  for (int i = 0; i < gauge_count; ++i) {
    if (&gauges[static_cast<std::size_t>(i)].header == gauge) return &gauges[static_cast<std::size_t>(i)].tables;
  }
  return nullptr;
}

} // namespace mirl::published
