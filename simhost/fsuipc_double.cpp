/*
 * Plays the simulator's side of the exchange from a flat, zero-filled byte array indexed by
 * offset. A message to the window reaches the instance through the window's context pointer, and
 * its buffer is walked record by record, reads filled in place and writes applied to the array.
 * Tests set up and inspect the same array directly, so both sides share one state. Each
 * transaction is also logged as index ranges into two shared record lists, which the transaction
 * views turn into spans on demand.
 */
#include "simhost/fsuipc_double.h"

#include <algorithm>
#include <cstring>

namespace simhost {
namespace {

// A version well past the oldest the module accepts, and the simulator's mark with version 8.
constexpr uint32_t kDoubleFsuipcVersion = 0x36300000;
constexpr uint32_t kDoubleSimulatorVersion = host::kSimulatorVersionMark | 8u;
constexpr uint32_t kNoPushback = 3;
constexpr uint32_t kTrafficStep = 40;
constexpr uint32_t kTrafficSlots = FsuipcDouble::kTrafficSlotCount;
// The throttle at idle, and an airliner's zero fuel weight (62 t) in pounds x 256.
constexpr int16_t kThrottleIdle = -16193;
constexpr uint32_t kZeroFuelWeight = 34991181;

// Assembles the value byte by byte, low byte first, so a record may start at any address in the
// buffer.
uint32_t Get32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

} // namespace

// These values are the starting state; every other offset reads as zero until something sets it.
// The negative throttle value goes through uint16_t so that its two's complement pattern fills
// exactly two bytes.
FsuipcDouble::FsuipcDouble() : memory_(kMemorySize, 0) {
  SetUnsigned(host::Number(host::Offset::FsuipcVersion), kDoubleFsuipcVersion, 4);
  SetUnsigned(host::Number(host::Offset::SimulatorVersion), kDoubleSimulatorVersion, 4);
  SetUnsigned(host::Number(host::Offset::PushbackState), kNoPushback, 4);
  SetUnsigned(host::Number(host::Offset::TrafficSlotStep), kTrafficStep, 2);
  SetUnsigned(host::Number(host::Offset::TrafficSlotCount), kTrafficSlots, 2);
  SetUnsigned(host::Number(host::Offset::ThrottleAxisInput), static_cast<uint16_t>(kThrottleIdle), 2);
  SetUnsigned(host::Number(host::Offset::ZeroFuelWeight), kZeroFuelWeight, 4);
}

bool FsuipcDouble::SetTrafficSlot(int slot, uint32_t identifier, float latitude_deg, float longitude_deg,
                                  float altitude_ft) {
  if (slot < 0 || static_cast<uint32_t>(slot) >= kTrafficSlots) return false;
  // Slot 2, for example, starts 2 * 40 = 80 bytes into the block.
  const uint32_t at = host::Number(host::Offset::TrafficSlots) + static_cast<uint32_t>(slot) * kTrafficStep;
  const float position[] = {latitude_deg, longitude_deg, altitude_ft};
  SetUnsigned(at, identifier, 4);
  // The three floats fill bytes 4 to 15 of the slot; the other 24 bytes of its 40 keep what they
  // held.
  SetBytes(at + 4, position, sizeof position);
  return true;
}

// The window holds this object as its context, so it must not outlive it.
FsuipcDouble::~FsuipcDouble() { SetPresent(false); }

void FsuipcDouble::SetPresent(bool present) {
  // Asking for the state it already has changes nothing, so at most one window exists per
  // instance.
  if (present && window_ == 0) window_ = platform::CreateWindowA(host::kFsuipcWindowClass, Procedure, this);
  if (!present && window_ != 0) {
    platform::DestroyWindow(window_);
    window_ = 0;
  }
}

void FsuipcDouble::SetBytes(uint32_t offset, const void* data, std::size_t size) {
  if (offset >= memory_.size() || size == 0) return; // an empty source may be a null pointer
  // Data running past the end of the array is cut off there.
  std::memcpy(memory_.data() + offset, data, std::min(size, memory_.size() - offset));
}

void FsuipcDouble::SetUnsigned(uint32_t offset, uint64_t value, int size) {
  // Stores the low byte first: 0x1234 in 2 bytes becomes 34 12.
  for (int i = 0; i < std::clamp(size, 0, 8) && offset + i < memory_.size(); ++i)
    memory_[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

void FsuipcDouble::SetText(uint32_t offset, const std::string& text, int size) {
  for (int i = 0; i < size && offset + i < memory_.size(); ++i)
    memory_[offset + i] = i < static_cast<int>(text.size()) ? static_cast<uint8_t>(text[i]) : 0;
}

uint64_t FsuipcDouble::Unsigned(uint32_t offset, int size) const {
  uint64_t v = 0;
  // Bytes past the end of the array count as zero.
  for (int i = 0; i < std::clamp(size, 0, 8) && offset + i < memory_.size(); ++i)
    v |= static_cast<uint64_t>(memory_[offset + i]) << (8 * i);
  return v;
}

std::string FsuipcDouble::Text(uint32_t offset, int size) const {
  std::string s;
  for (int i = 0; i < size && offset + i < memory_.size() && memory_[offset + i] != 0; ++i)
    s += static_cast<char>(memory_[offset + i]);
  return s;
}

intptr_t FsuipcDouble::Procedure(void* context, uint32_t message, uintptr_t wparam, intptr_t lparam) {
  // lparam carries the buffer's address and wparam its length in bytes; other messages get 0 and
  // leave no log entry.
  if (message != host::kFsuipcMessage || lparam == 0) return 0;
  return static_cast<FsuipcDouble*>(context)->Answer(reinterpret_cast<uint8_t*>(lparam), wparam);
}

std::size_t FsuipcTransactions::size() const { return owner_->log_.size(); }

FsuipcTransaction FsuipcTransactions::operator[](std::size_t i) const {
  // The spans are made afresh on each call because the record lists may move as they grow; only
  // the stored indices stay good.
  const FsuipcDouble::Logged& t = owner_->log_[i];
  const std::span<const FsuipcRecord> reads(owner_->reads_), writes(owner_->writes_);
  return {t.time_s, reads.subspan(t.reads_from, t.reads_to - t.reads_from),
          writes.subspan(t.writes_from, t.writes_to - t.writes_from), t.answer};
}

void FsuipcDouble::ClearTransactions() {
  log_.clear();
  reads_.clear();
  writes_.clear();
}

intptr_t FsuipcDouble::Answer(uint8_t* buffer, std::size_t length) {
  // Both ranges start empty at the lists' present ends; the ends are set once the walk is over.
  Logged t{clock_ ? *clock_ : 0.0, reads_.size(), reads_.size(), writes_.size(), writes_.size(), answer_};
  std::size_t at = 0;
  while (at + 4 <= length) {
    const uint32_t type = Get32(buffer + at);
    if (type == host::FsuipcRecordRead && at + host::kFsuipcReadHeader <= length) {
      const uint32_t offset = Get32(buffer + at + 4), size = Get32(buffer + at + 8);
      // Compares with the room left rather than adding size to the position, so a huge size cannot
      // wrap round; the header check above keeps the subtraction from going below zero.
      if (size > length - at - host::kFsuipcReadHeader) break;
      reads_.emplace_back(offset, static_cast<int32_t>(size));
      // With another answer the record is still logged, but its data bytes stay as they came.
      if (answer_ == 1) {
        // The bytes of the simulated memory that exist, and zeros past its end.
        uint8_t* to = buffer + at + host::kFsuipcReadHeader;
        // A 4-byte read at 0x10FFE, for example, finds 2 bytes held before the end at 0x11000 and
        // gets 2 zeros after them.
        const std::size_t held = offset < memory_.size() ? std::min<std::size_t>(size, memory_.size() - offset) : 0;
        if (held > 0) std::memcpy(to, memory_.data() + offset, held);
        if (held < size) std::memset(to + held, 0, size - held);
      }
      at += host::kFsuipcReadHeader + size;
    } else if (type == host::FsuipcRecordWrite && at + host::kFsuipcWriteHeader <= length) {
      const uint32_t offset = Get32(buffer + at + 4), size = Get32(buffer + at + 8);
      if (size > length - at - host::kFsuipcWriteHeader) break;
      writes_.emplace_back(offset, static_cast<int32_t>(size));
      // The open's handshake is taken, not stored: it would land on the upper half of the
      // simulator version just below it, and the next open would find no simulator.
      if (answer_ == 1 && offset == host::Number(host::Offset::OpenHandshake)) {
        const uint8_t* data = buffer + at + host::kFsuipcWriteHeader;
        handshake_ = size >= 2 ? static_cast<uint16_t>(data[0] | data[1] << 8) : 0;
      } else if (answer_ == 1) {
        // Applied at once, so a later read in the same transaction sees the new bytes.
        SetBytes(offset, buffer + at + host::kFsuipcWriteHeader, size);
      }
      at += host::kFsuipcWriteHeader + size;
    } else {
      // An unknown type or a header that does not fit ends the walk; the records before it stay
      // answered and logged.
      break;
    }
  }
  // Runs after the walk, so it changes what the caller receives but not the array or the logged
  // records.
  if (tamper_) tamper_(buffer, length);
  t.reads_to = reads_.size();
  t.writes_to = writes_.size();
  log_.push_back(t);
  // Called after the entry is logged, so the observer can find this transaction as the last one.
  if (observer_) observer_();
  return answer_;
}

} // namespace simhost
