// Map passes that would draw what the map layer already shows are left out, so that a map standing
// still costs next to nothing and the host takes no new picture. Two checks, the cheaper first:
//
// 1. Everything a pass draws from and writes from (its inputs, the host's flight plan, the traffic,
//    the navaid search's results, the state it overwrites) is read into a key, bit for bit as the
//    pass reads it. A pass whose key equals that of the picture shown would compute the same state
//    and draw the same picture: it is left out whole.
// 2. Otherwise the pass runs with its drawing calls recorded instead of drawn. Its state is written
//    as always; only when the calls differ from those of the picture shown are they played on the
//    surface. Equal calls on a cleared surface give equal pixels, whatever the projection in between.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "displays/nd_labels.h"
#include "displays/nd_map.h"

namespace mirl::displays::nd {

// The bytes of everything one pass reads. Bounded: a key that would not fit is never equal to any.
class PassKey {
 public:
  void Clear() {
    size_ = 0;
    overflowed_ = false;
  }
  void Add(const void* bytes, std::size_t count) {
    if (overflowed_ || count > kCapacity - size_) {
      overflowed_ = true;
      return;
    }
    std::memcpy(bytes_.data() + size_, bytes, count);
    size_ += count;
  }
  template <class T>
  void AddValue(const T& value) {
    Add(&value, sizeof value);
  }
  bool operator==(const PassKey& other) const;

 private:
  // The flight plan's 100 entries and the 96 traffic records at most, with room for the rest.
  static constexpr std::size_t kCapacity = 8192;
  std::array<unsigned char, kCapacity> bytes_{};
  std::size_t size_ = 0;
  bool overflowed_ = false;
};

// What a pass reads besides MapInputs and MapData, and the state it overwrites.
struct PassState {
  const DrawingObjects* objects;
  int32_t navaid_searches; // NavaidSearchCount: the search has written the navaids again
  int32_t traffic_alert;   // as the last pass left it, unless changed since
  int32_t flight_plan_loaded;
};

// The key of a pass over these inputs: every field of `in`, the plan copy's count, the host's plan
// as far as the copy reads it, the traffic records drawn, the navaids' count.
void ReadPassKey(PassKey& key, const MapInputs& in, const MapData& data, const PassState& state);

// The drawing calls of one pass as words, to compare with another pass's and to play on a surface.
struct RecordedCalls {
  // A busy map at a short range; a denser one is drawn directly (Recorder below).
  static constexpr std::size_t kCapacity = 1 << 15;
  std::array<uint32_t, kCapacity> words{};
  std::size_t size = 0;
  bool operator==(const RecordedCalls& other) const;
};

// Where a recording pass's calls go: into `calls` while they fit; when they no longer do, what was
// recorded is played on `target` and every later call is drawn there directly (`drawn`).
struct Recorder {
  RecordedCalls* calls = nullptr;
  platform::HDC target = nullptr;
  bool drawn = false;
  platform::POINT position{}; // where the recorded lines stand, for MoveToEx's `previous`
};

// Calls with the platform's signatures whose device context is a Recorder (RecorderDc). While they
// record, what SelectObject and the others return is not known yet: the map does not use it.
extern const DrawingCalls kRecordingCalls;
platform::HDC RecorderDc(Recorder& recorder);

// Plays recorded calls on a device context, as the pass would have drawn them: the labels from
// `labels` where it holds them (null: all by DrawTextA), knowing the fonts among `objects`.
void Play(const RecordedCalls& calls, platform::HDC dc, LabelCache* labels, const DrawingObjects& objects);

// The picture on the map layer: the key and the calls it was drawn from.
struct ShownMap {
  std::array<PassKey, 2> keys;           // the shown one's and the next pass's, in turn
  std::array<RecordedCalls, 2> recorded; // likewise
  int shown = 0;                         // index of the shown picture's key and calls
  bool known = false;                    // the surface shows a picture drawn from keys[shown]
  bool calls_known = false;              // ... and recorded[shown] holds its calls
};

} // namespace mirl::displays::nd
