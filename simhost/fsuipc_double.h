// The simulator's interface module as a test double: a window of class "UIPCMAIN" that answers the
// transaction message by filling read records from its offset table and applying writes. It can be
// absent, refuse, answer other than 1, or tamper with the answer, so every failure path can be driven.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "host/fsuipc_offsets.h"
#include "platform/window.h"

namespace simhost {

// A record of a transaction as the double found it: its offset and its size in bytes.
using FsuipcRecord = std::pair<uint32_t, int32_t>;

// One transaction. Its records are views into the double's log: valid until the double answers
// the next transaction or forgets what it has seen.
struct FsuipcTransaction {
  double time_s;
  std::span<const FsuipcRecord> reads;
  std::span<const FsuipcRecord> writes;
  intptr_t answer;
};

class FsuipcDouble;

// The transactions the double has seen, oldest first.
class FsuipcTransactions {
 public:
  std::size_t size() const;
  bool empty() const { return size() == 0; }
  FsuipcTransaction operator[](std::size_t i) const;

 private:
  friend class FsuipcDouble;
  explicit FsuipcTransactions(const FsuipcDouble& owner) : owner_(&owner) {}
  const FsuipcDouble* owner_;
};

class FsuipcDouble {
 public:
  // The offsets span 16 bits, and a slot block may run past the last one.
  static constexpr std::size_t kMemorySize = 0x10000 + 0x1000;
  // The traffic block it offers: this many slots, one TrafficSlotStep apart.
  static constexpr int kTrafficSlotCount = 96;

  FsuipcDouble();
  ~FsuipcDouble();
  FsuipcDouble(const FsuipcDouble&) = delete;
  FsuipcDouble& operator=(const FsuipcDouble&) = delete;

  // Present: the window exists; absent: no window of the class can be found.
  void SetPresent(bool present);
  bool Present() const { return window_ != 0; }
  // What the window answers to a transaction: 1 is success; anything else is a failed transaction.
  void SetAnswer(intptr_t answer) { answer_ = answer; }
  // Runs on the request buffer after it has been answered, to model an answer that cannot be trusted.
  void SetTamper(std::function<void(uint8_t* buffer, std::size_t length)> tamper) { tamper_ = std::move(tamper); }

  void SetBytes(uint32_t offset, const void* data, std::size_t size);
  void SetUnsigned(uint32_t offset, uint64_t value, int size); // little-endian, 1 to 8 bytes
  void SetText(uint32_t offset, const std::string& text, int size); // zero-padded to size
  uint64_t Unsigned(uint32_t offset, int size) const;
  // One slot of the traffic block (TrafficSlots, one TrafficSlotStep apart): an aircraft's
  // identifier (0 = an empty slot), latitude and longitude in degrees and altitude in feet, as the
  // interface module packs them. False for a slot past the block.
  bool SetTrafficSlot(int slot, uint32_t identifier, float latitude_deg, float longitude_deg, float altitude_ft);
  std::string Text(uint32_t offset, int size) const;

  // The value the last open wrote as its handshake (0 before any).
  uint16_t Handshake() const { return handshake_; }

  void SetClock(const double* time_s) { clock_ = time_s; }
  // Told after every transaction that reached the window.
  void SetObserver(std::function<void()> observer) { observer_ = std::move(observer); }
  FsuipcTransactions Transactions() const { return FsuipcTransactions(*this); }
  // For a caller that runs without end (a host, a fuzzer): forgets the transactions seen so far.
  // The log keeps its memory, so a steady stream of transactions allocates nothing.
  void ClearTransactions();

 private:
  static intptr_t Procedure(void* context, uint32_t message, uintptr_t wparam, intptr_t lparam);
  intptr_t Answer(uint8_t* buffer, std::size_t length);

  std::vector<uint8_t> memory_;
  platform::WindowHandle window_ = 0;
  intptr_t answer_ = 1;
  uint16_t handshake_ = 0;
  std::function<void(uint8_t*, std::size_t)> tamper_;
  const double* clock_ = nullptr;
  std::function<void()> observer_;
  // The log: every record of every transaction in two flat lists, and per transaction where its
  // records lie in them, so that answering one costs no allocation once the lists have grown.
  struct Logged {
    double time_s;
    std::size_t reads_from, reads_to;
    std::size_t writes_from, writes_to;
    intptr_t answer;
  };
  friend class FsuipcTransactions;
  std::vector<Logged> log_;
  std::vector<FsuipcRecord> reads_;
  std::vector<FsuipcRecord> writes_;
};

} // namespace simhost
